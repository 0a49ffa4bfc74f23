// The water-quality sections of the input file: [POLLUTANTS], [LANDUSES],
// [BUILDUP] and [WASHOFF] from the library (written whole), [COVERAGES] and
// [LOADINGS] from the storm-water subcatchments, [TREATMENT] from the nodes
// the file defines.
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [POLLUTANTS]: one row per pollutant of the library. 0 (nothing written)
// without a library or without pollutants in it, else 1.
int WritePollut(CInpContext& ctx);
// [LANDUSES]: one row per land use of the library. 0 without a library or
// without land uses in it, else 1.
int WriteLandUse(CInpContext& ctx);
// [COVERAGES]: the land-use shares of the subcatchments that name a land use
// of the library. 0 without storm-water subcatchments, else 1.
int WriteLandUseInSubCatch(CInpContext& ctx);
// [LOADINGS]: the initial build-up of the subcatchments, for pollutants of
// the library. 0 without storm-water subcatchments, else 1.
int WriteInitBuildInSubCatch(CInpContext& ctx);
// [BUILDUP]: the build-up functions of the land uses. 0 without a library or
// without land uses in it, else 1.
int WriteBuildUpOfLandUse(CInpContext& ctx);
// [WASHOFF]: the wash-off functions of the land uses. 0 without a library or
// without land uses in it, else 1.
int WriteWashOffOfLandUse(CInpContext& ctx);
// [TREATMENT]: the treatments of the nodes the file defines, with a
// non-blank expression. 0 when the model has no nodes at all, else 1.
int WritePollutTreatMent(CInpContext& ctx);

}  // namespace InpSections
