// Civil dates and times counted without a time zone.
#include <gtest/gtest.h>

#include "Support/Printers.h"
#include "services/CivilTime.h"

namespace {

// Runs both directions over one table: fields to a signed count, then that count back to text.
TEST(CivilTime, SecondsAndTheirText) {
  const struct {
    // These need not be valid calendar fields: month 0 of 2021 means December 2020, and hour 24 of
    // its 1st rolls on to the 2nd.
    int year, month, day, hour, minute, second;
    // Needs 64 bits, since the row for year 1 holds -62135596800.
    long long seconds;
    const wchar_t* text;
  } cases[] = {
      {1970, 1, 1, 0, 0, 0, 0, L"1970-01-01 00:00:00"},
      {1969, 12, 31, 23, 59, 59, -1, L"1969-12-31 23:59:59"},
      {2000, 2, 29, 12, 0, 0, 951825600, L"2000-02-29 12:00:00"},
      {2021, 3, 7, 15, 30, 5, 1615131005, L"2021-03-07 15:30:05"},
      {1900, 3, 1, 0, 0, 0, -2203891200, L"1900-03-01 00:00:00"},  // 1900 has no leap day
      {1, 1, 1, 0, 0, 0, -62135596800, L"0001-01-01 00:00:00"},
      // Fields past their range carry on.
      {2021, 2, 30, 0, 0, 0, 1614643200, L"2021-03-02 00:00:00"},
      {2020, 13, 1, 0, 0, 0, 1609459200, L"2021-01-01 00:00:00"},
      {2021, 1, 1, 0, 0, -1, 1609459199, L"2020-12-31 23:59:59"},
      {2021, 0, 1, 24, 0, 0, 1606867200, L"2020-12-02 00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.text));
    const long long seconds = CivilTime::Seconds(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(seconds, c.seconds);
    // Formats the computed count, so overflowing input must come back as a normalised date.
    EXPECT_EQ(CivilTime::Format(seconds), c.text);
  }
}

}  // namespace
