// OLE date conversions over a proleptic Gregorian day count.
#include "Win/VariantTime.h"

#include <cmath>

namespace {

// Converts between calendar fields and OLE dates through a whole day count from 1970-01-01,
// shifted by kOleEpoch. One direction checks the fields first, so the day arithmetic sees only
// real dates. The other checks the range before it casts, then splits the value into a day and a
// number of seconds. In both, the time is a magnitude added away from zero, so negative days have
// it subtracted.
constexpr long long kSecondsPerDay = 86400;

bool IsLeap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(long long y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 of a civil date (H. Hinnant's algorithm).
constexpr long long DaysFromCivil(long long y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last in
  // the year.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
  // gives 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, long long& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March, so 10 and 11 are January and February, and the next line moves
  // those to the following year.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

// Day number of 1899-12-30, the OLE day 0, counted from 1970-01-01.
constexpr long long kOleEpoch = DaysFromCivil(1899, 12, 30);
// kOleEpoch is -25569, which makes the two bounds -657434 and 2958465.
constexpr long long kFirstDay = DaysFromCivil(100, 1, 1) - kOleEpoch;
constexpr long long kLastDay = DaysFromCivil(9999, 12, 31) - kOleEpoch;

}  // namespace

INT SystemTimeToVariantTime(const SYSTEMTIME* st, DATE* out) {
  if (!st || !out) return FALSE;
  if (st->wYear < 100 || st->wYear > 9999 || st->wMonth < 1 || st->wMonth > 12) return FALSE;
  if (st->wDay < 1 || st->wDay > DaysInMonth(st->wYear, st->wMonth)) return FALSE;
  if (st->wHour > 23 || st->wMinute > 59 || st->wSecond > 59) return FALSE;
  const long long day = DaysFromCivil(st->wYear, st->wMonth, st->wDay) - kOleEpoch;
  const double fraction = (st->wHour * 3600.0 + st->wMinute * 60.0 + st->wSecond) / kSecondsPerDay;
  *out = day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
  return TRUE;
}

INT VariantTimeToSystemTime(DATE value, SYSTEMTIME* st) {
  if (!st || std::isnan(value)) return FALSE;
  // The limits lie one day outside the bounds because the first and last day carry a time:
  // -657434.75 is still 18:00 on the first day. They also keep the cast below in range.
  if (value <= static_cast<double>(kFirstDay) - 1.0 || value >= static_cast<double>(kLastDay) + 1.0) return FALSE;
  // The integer part is the day (towards zero), the fraction's magnitude the time.
  long long day = static_cast<long long>(std::trunc(value));
  long long secs = std::llround(std::fabs(value - static_cast<double>(day)) * kSecondsPerDay);
  // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes day 2 at 00:00.
  if (secs >= kSecondsPerDay) {
    secs -= kSecondsPerDay;
    ++day;
  }
  // The carry above can step past the last day.
  if (day < kFirstDay || day > kLastDay) return FALSE;
  long long y;
  int m, d;
  const long long unixDay = day + kOleEpoch;
  CivilFromDays(unixDay, y, m, d);
  st->wYear = static_cast<WORD>(y);
  st->wMonth = static_cast<WORD>(m);
  st->wDay = static_cast<WORD>(d);
  // The remainder is negative for days before 1970, and adding 11 keeps the sum positive. Day 0
  // gives 4 and day -1 gives 3, with Sunday as 0.
  st->wDayOfWeek = static_cast<WORD>(((unixDay % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  st->wHour = static_cast<WORD>(secs / 3600);
  st->wMinute = static_cast<WORD>(secs / 60 % 60);
  st->wSecond = static_cast<WORD>(secs % 60);
  st->wMilliseconds = 0;
  return TRUE;
}
