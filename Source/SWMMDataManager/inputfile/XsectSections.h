// The shape and control sections of the input file: [XSECTIONS] (the
// cross-section of every conduit, orifice and weir), [TRANSECTS] (the
// library's transects that conduits use) and [CONTROLS] (the rules of the
// default control scheme). None of them writes description lines.
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [XSECTIONS]: one row per conduit, then per orifice, then per weir: shape
// keyword, four sizes (a transect or shape curve in place of sizes where
// the shape takes one), barrels and culvert code of conduits. 0 when the
// model has no conduit, orifice or weir.
int WriteXsections(CInpContext& ctx);
// [TRANSECTS]: the NC, X1 and GR lines of every transect a conduit names,
// then an empty line. 0 without a library or without transects in it.
int WriteTransects(CInpContext& ctx);
// [CONTROLS]: ";" and the default scheme's name, then its rule text as free
// text; the header alone when there is no default scheme. 0 without a
// library or without control schemes in it.
int WriteControls(CInpContext& ctx);

}  // namespace InpSections
