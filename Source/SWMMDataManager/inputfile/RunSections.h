// The run sections of the input file: [TITLE], [OPTIONS], [EVAPORATION],
// [TEMPERATURE] and [REPORT], from the data manager's description, run
// options and climate record.
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// "[TITLE]" as the file's first line, then the project description as free
// text. 1.
int WriteTitle(CInpContext& ctx);
// [OPTIONS]: 31 lines "%-21s %s". 1.
int WriteOption(CInpContext& ctx);
// [EVAPORATION] then [TEMPERATURE]. 1.
int WriteClimate(CInpContext& ctx);
// [EVAPORATION]: the source line, RECOVERY when set, DRY_ONLY. 1.
int WriteEvaporation(CInpContext& ctx);
// [TEMPERATURE]: nothing at all when the temperature source is "none";
// else the source line, wind speed, SNOWMELT and the ADC lines. 1.
int WriteTemperature(CInpContext& ctx);
// [REPORT]: INPUT, CONTINUITY, FLOWSTATS, CONTROLS, then all subcatchments,
// nodes and links. 1.
int WriteReport(CInpContext& ctx);

}  // namespace InpSections
