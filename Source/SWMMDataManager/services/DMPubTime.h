// Date and time texts of the data manager: "year/month/day hour:minute:second"
// in local time, without leading zeros, and the clock texts of a period.
#pragma once

#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Mfc/Time.h"
#include "SWMMExport.h"

namespace DMPub {

// Reads "[date ]time" into `time`: the date is "y/m/d" with `bYearFirst`,
// else "m/d/y" (year 1970 to 2030, month 1 to 12, day 1 to 31, a day past the
// month's end rolling over); the time is "h[:m[:s]]" (0-23, 0-59, 0-59); a
// text without a date means 1 January 2000. Returns 1 and sets `time`, or 0
// and leaves `time` as it was: for a malformed or out-of-range text, a date
// without a time, or a local time the time type cannot hold (before
// 1970-01-01 00:00 UTC).
SWMMDM_API int ConvertTimeFromStr(const CString& text, CTime& time, int bYearFirst);

// The date "y/m/d " (with `bYearFirst`) or "m/d/y " when `bDate`, then
// "h:m:s" with `bSeconds` or "h:m" without; no leading zeros:
// "2020/1/5 8:5:9", or "8:5" without date and seconds.
SWMMDM_API CString ConvertTimeToStr(const CTime& time, int bDate, int bSeconds, int bYearFirst);

// Appends to `times` the clock texts "h:m" of the period of `hours` from
// `start` in steps of `stepMinutes`: hours * 60 / stepMinutes entries
// (truncated), the first at `start`. Appends nothing for fewer than one
// entry, a step of 0 or less, or a count beyond the int range. Returns 1.
SWMMDM_API int CreateTimeSeries(const CTime& start, double hours, int stepMinutes, CStringArray& times);

}  // namespace DMPub
