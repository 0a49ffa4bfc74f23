// The rain gage and subcatchment sections of the input file: [RAINGAGES],
// [SUBCATCHMENTS], [SUBAREAS] and [INFILTRATION], from the rain gages and the
// storm-water subcatchments (sewage and water-supply plots are not written).
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [RAINGAGES]: one row per rain gage, after its description lines. 0
// (nothing written) without gages, else 1.
int WriteGage(CInpContext& ctx);
// [SUBCATCHMENTS] (with description lines), [SUBAREAS] and [INFILTRATION]:
// one row per storm-water subcatchment in each. 0 (nothing written) without
// subcatchments, else 1.
int WriteSubcatch(CInpContext& ctx);

}  // namespace InpSections
