// Civil dates and times counted without a time zone.
#include "services/CivilTime.h"

namespace CivilTime {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Floor division, for counts before the epoch.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to year/month/1 (month 1 to 12), after H. Hinnant's
// days-from-civil: years start on 1 March, so the leap day comes last.
std::int64_t DaysToMonthStart(std::int64_t year, std::int64_t month) {
  year -= month <= 2;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;                           // 0 to 399
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;  // 0 to 365
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct Date {
  std::int64_t year;
  int month;
  int day;
};

// The civil date of a day count from 1970-01-01.
Date DateOfDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t dayOfEra = days - era * 146097;                                              // 0 to 146096
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0 to 365
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;                                         // 0 to 11
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

}  // namespace

std::int64_t Seconds(int year, int month, int day, int hour, int minute, int second) {
  // Every count is an int, so no sum below leaves the 64-bit range.
  const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
  const std::int64_t years = year + FloorDiv(monthIndex, 12);
  const std::int64_t days = DaysToMonthStart(years, monthIndex - FloorDiv(monthIndex, 12) * 12 + 1) +
                            (static_cast<std::int64_t>(day) - 1);
  return days * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 +
         second;
}

CString Format(std::int64_t seconds) {
  const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const std::int64_t ofDay = seconds - days * kSecondsPerDay;
  const Date date = DateOfDays(days);
  CString text;
  text.Format(L"%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(date.year), date.month, date.day,
              static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
  return text;
}

}  // namespace CivilTime
