// Civil dates and times counted without a time zone: the proleptic Gregorian
// calendar with days of 86,400 seconds, as the SWMM engine counts its
// simulation clock (no daylight saving, no lower year limit).
#pragma once

#include <cstdint>

#include "Mfc/CString.h"

namespace CivilTime {

// Seconds from 1 January 1970 00:00:00 to the civil date and time; negative
// before it. `month` counts from 1 (values outside 1 to 12 carry into the
// year); `day`, `hour`, `minute` and `second` are counted on from the
// month's first day at midnight, so 30 February rolls over into March and
// 25:00 into the next day.
std::int64_t Seconds(int year, int month, int day, int hour, int minute, int second);

// The civil date and time of such a second count as "%Y-%m-%d %H:%M:%S"
// (the year with at least four digits, a sign before years below 0).
CString Format(std::int64_t seconds);

}  // namespace CivilTime
