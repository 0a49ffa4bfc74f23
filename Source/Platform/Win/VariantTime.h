// OLE automation dates (DATE): days since 1899-12-30 00:00 as a double, the
// fraction being the time of day. Before that day the integer part counts
// back and the fraction still runs forward (-1.25 is 1899-12-29 06:00).
#pragma once

#include "Win/WinTypes.h"

// The DATE of a calendar date and time (no time zone involved; the
// milliseconds are ignored). Returns FALSE and leaves `out` alone for a null
// pointer or an invalid field: year outside 100..9999, month outside 1..12,
// a day the month lacks, hour > 23, minute or second > 59.
INT SystemTimeToVariantTime(const SYSTEMTIME* st, DATE* out);
// The calendar date and time of a DATE, rounded to the nearest second
// (wMilliseconds is 0, wDayOfWeek is set). Returns FALSE and leaves `st` alone
// for a null pointer, NaN, or a value outside 100-01-01 .. 9999-12-31 23:59:59.
INT VariantTimeToSystemTime(DATE value, SYSTEMTIME* st);
