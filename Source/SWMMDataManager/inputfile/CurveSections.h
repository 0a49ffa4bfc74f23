// The library's tables in the input file: [CURVES], [TIMESERIES] and
// [PATTERNS]. Each item the file defines (control curves and patterns all,
// the other curves and the series where the model references them) is
// written after its description lines and followed by an empty line.
#pragma once

#include "inputfile/InpContext.h"

namespace InpSections {

// [CURVES]: the control, diversion, pump, rating, storage and tidal curves,
// then the shape curves of custom cross-sections; one row per point, the
// curve's keyword on its first row. 0 without a library or without curves.
int WriteCurves(CInpContext& ctx);
// [TIMESERIES]: the rainfall, direct-inflow, temperature and evaporation
// series; one row per entry (date when it has one, time, value). 0 without
// a library or without series.
int WriteTimeSeries(CInpContext& ctx);
// [PATTERNS]: the time patterns, then the soil-recovery patterns; six
// factors to a row (seven for a daily pattern), the keyword on the first.
// 0 without a library or without patterns.
int WritePattern(CInpContext& ctx);

}  // namespace InpSections
