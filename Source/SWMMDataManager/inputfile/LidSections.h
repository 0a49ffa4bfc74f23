// The LID and groundwater sections of the input file: [LID_CONTROLS] and
// [LID_USAGE] (with the LID report folder beside the file), [AQUIFERS] and
// [GROUNDWATER], from the library's LID controls and aquifers that the model
// references and the storm-water subcatchments' usages and groundwater.
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [LID_CONTROLS] then [LID_USAGE]. 0 (nothing written) without a library or
// without LID controls in it. 1 with nothing written (the report folder
// untouched) when the run computes subcatchments by runoff coefficients, or
// by calculation way 1 in flood-LID mode 2; else both sections and 1.
int WriteLidControl(CInpContext& ctx);
// [LID_USAGE], header without an empty line before it; first prepares the
// report folder (PrepareLidReportFolder). 1.
int WriteLidEdit(CInpContext& ctx);
// [AQUIFERS] then [GROUNDWATER]. 0 (nothing written) without a library or
// without aquifers in it, else 1.
int WriteAquifer(CInpContext& ctx);
// [GROUNDWATER]: a row for each storm-water subcatchment whose groundwater
// names an aquifer the file defines. 1.
int WriteGroundwater(CInpContext& ctx);

}  // namespace InpSections
