// The link sections of the input file: [CONDUITS], [PUMPS], [ORIFICES],
// [WEIRS], [OUTLETS] and [LOSSES]. Every link of the model is written (links
// have no used filter), after its description lines ([LOSSES] has none).
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [CONDUITS]: end nodes, length, roughness, offsets, initial flow (the host's
// initial flow of the conduit's name when it has one), maximum flow. 0
// without conduits.
int WriteLink(CInpContext& ctx);
// [PUMPS]: end nodes, curve ("*": an ideal pump), initial status, start-up
// and shut-off depths. 0 without pumps.
int WritePump(CInpContext& ctx);
// [ORIFICES]: end nodes, SIDE or BOTTOM, crest height, discharge
// coefficient, flap gate, open/close time. 0 without orifices.
int WriteOrifice(CInpContext& ctx);
// [WEIRS]: end nodes, weir keyword, crest height, discharge coefficient,
// flap gate, end contractions, end coefficient. 0 without weirs.
int WriteWeir(CInpContext& ctx);
// [OUTLETS]: end nodes, outflow height, rating keyword with coefficient and
// exponent or rating curve, flap gate. 0 without outlets.
int WriteOutlet(CInpContext& ctx);
// [LOSSES]: entry, exit and average loss and flap gate of every conduit that
// has a loss or a flap gate. 0 without conduits.
int WriteLosses(CInpContext& ctx);

}  // namespace InpSections
