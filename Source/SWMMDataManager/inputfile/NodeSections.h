// The node sections of the input file: [JUNCTIONS], [OUTFALLS], [DIVIDERS]
// and [STORAGE], one row for each node some flow reaches (the file's name
// table leaves the others out), after the node's description lines.
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [JUNCTIONS]: invert, maximum, initial and surcharge depth, ponded area.
// 0 without junctions; 1 otherwise, also when no junction is reached.
int WriteNode(CInpContext& ctx);
// [OUTFALLS]: invert, boundary keyword, stage / curve / series, flap gate.
// 0 without outfalls.
int WriteOutfall(CInpContext& ctx);
// [DIVIDERS]: invert, diverted link, divider keyword with its parameters,
// the four depths. 0 without dividers.
int WriteDivider(CInpContext& ctx);
// [STORAGE]: invert, depths, TABULAR curve or FUNCTIONAL coefficients,
// surcharge depth 0, evaporation factor, seepage. 0 without storage units.
int WriteStorage(CInpContext& ctx);

}  // namespace InpSections
