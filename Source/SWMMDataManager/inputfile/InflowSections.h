// The inflow sections of the input file: [INFLOWS], [DWF] and [RDII] from the
// nodes the file defines (junctions, outfalls, dividers, storage units, in
// that order), and [HYDROGRAPHS] from the library's unit hydrographs that
// the nodes reference.
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [INFLOWS]: one row per external inflow record that is set. 1.
int WriteExtInflow(CInpContext& ctx);
// [DWF]: one row per dry-weather inflow record. 1.
int WriteDwfInflow(CInpContext& ctx);
// [HYDROGRAPHS]: per month record a gage row and the short, medium and long
// response rows. 0 (nothing written) without a library or without unit
// hydrographs in it, else 1.
int WriteUnitHyd(CInpContext& ctx);
// [RDII]: one row per node whose RDII record names a unit hydrograph. 1.
int WriteRdiiInflow(CInpContext& ctx);

}  // namespace InpSections
