// The map sections of the input file: [TAGS], [COORDINATES], [VERTICES],
// [Polygons] and [SYMBOLS], from the plan positions and tags of the model's
// drawn objects (x and y; z is not written).
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [TAGS]: "Gage", "Subcatch", "Node" or "Link", the ID and the tag of every
// object the file defines whose tag is not blank. 1.
int WriteTags(CInpContext& ctx);
// [COORDINATES]: the position of every node the file defines. 1.
int WriteNodeXY(CInpContext& ctx);
// [VERTICES]: header and comment rows only (link vertices are not kept). 1.
int WriteLinkXY(CInpContext& ctx);
// [Polygons]: every boundary point of every subcatchment; 0 without
// subcatchments.
int WriteSubCatchXY(CInpContext& ctx);
// [SYMBOLS]: the position of every rain gage; 0 without gages.
int WriteRainGageXY(CInpContext& ctx);

}  // namespace InpSections
