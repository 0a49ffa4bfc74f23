// The injectable clock and OLE dates.
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "Win/Clock.h"
#include "Win/VariantTime.h"
#include "Win/WideFormat.h"

namespace {

// Tests a clock that can be replaced and the conversion between calendar fields and OLE dates,
// where a double counts days from 1899-12-30. Make builds a SYSTEMTIME from plain numbers without
// checking them, so impossible dates can be passed in as well. Text turns one into a fixed-width
// string for comparing. The clock tests first set the time zone, since their local times hold only
// there.
SYSTEMTIME Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  SYSTEMTIME st;
  st.wYear = static_cast<WORD>(y);
  st.wMonth = static_cast<WORD>(mo);
  st.wDay = static_cast<WORD>(d);
  st.wHour = static_cast<WORD>(h);
  st.wMinute = static_cast<WORD>(mi);
  st.wSecond = static_cast<WORD>(s);
  return st;
}

// Milliseconds and the day of the week are not part of this text, so tests that care check them
// separately.
std::wstring Text(const SYSTEMTIME& st) {
  return vplat::FormatW(L"%04d-%02d-%02d %02d:%02d:%02d", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute,
                        st.wSecond);
}

// The expected texts are worked out for UTC+8 without daylight saving.
class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "Asia/Shanghai", 1);
    // The C library takes over the changed TZ through tzset; without it, conversions could go on
    // using the old zone.
    tzset();
  }
};

TEST_F(Clock, FixedClockDrivesLocalTime) {
  const auto when = vplat::LocalTimePoint(2024, 2, 29, 23, 59, 58, 123456);
  // The time is captured by value. All readings are taken before ResetClock, so the checks below
  // run with the real clock back in place.
  vplat::SetClock([when] { return when; });
  long micros = -1;
  const SYSTEMTIME st = vplat::LocalNow(&micros);
  SYSTEMTIME viaWindows;
  GetLocalTime(&viaWindows);
  SYSTEMTIME utc;
  GetSystemTime(&utc);
  const std::time_t now = vplat::Now();
  vplat::ResetClock();

  EXPECT_EQ(Text(st), L"2024-02-29 23:59:58");
  EXPECT_EQ(micros, 123456);
  // Milliseconds are the microseconds cut down: 123456 / 1000 gives 123.
  EXPECT_EQ(st.wMilliseconds, 123);
  EXPECT_EQ(st.wDayOfWeek, 4);  // Thursday
  EXPECT_EQ(Text(viaWindows), Text(st));
  EXPECT_EQ(Text(utc), L"2024-02-29 15:59:58");  // TZ=Asia/Shanghai, UTC+8
  EXPECT_EQ(now, 1709222398);
  EXPECT_NE(vplat::Now(), now);  // the system clock is back
}

TEST_F(Clock, MicrosecondsBefore1970AreNotNegative) {
  long micros = -1;
  const SYSTEMTIME st = vplat::ToLocalSystemTime(vplat::TimePoint(std::chrono::microseconds(-1)), &micros);
  // The split rounds down: -1 microsecond is second -1 plus 999999. Dividing towards zero would
  // give second 0 and a negative rest.
  EXPECT_EQ(micros, 999999);
  EXPECT_EQ(Text(st), L"1970-01-01 07:59:59");
}

TEST(VariantTime, QuarterHourStepsRoundToTheSecond) {
  DATE start = 0;
  const SYSTEMTIME first = Make(2020, 1, 5, 23, 30);
  ASSERT_TRUE(SystemTimeToVariantTime(&first, &start));
  const wchar_t* want[] = {L"2020-01-05 23:30:00", L"2020-01-05 23:45:00", L"2020-01-06 00:00:00",
                           L"2020-01-06 00:15:00"};
  for (int k = 0; k < 4; ++k) {
    SYSTEMTIME st;
    // A quarter of an hour is 15 / 1440 of a day, which the sum can't hold exactly. Without
    // rounding to the second, 23:45:00 could come out as 23:44:59.
    ASSERT_TRUE(VariantTimeToSystemTime(start + k * 15 / 1440.0, &st));
    EXPECT_EQ(Text(st), want[k]);
    EXPECT_EQ(st.wMilliseconds, 0);
  }
  // A year of one-minute steps never drifts off the minute.
  for (int k = 0; k < 366 * 1440; k += 7) {
    SYSTEMTIME st;
    ASSERT_TRUE(VariantTimeToSystemTime(start + k / 1440.0, &st));
    ASSERT_EQ(st.wSecond, 0) << k;
    // The start 23:30 is minute 1410 of the day. For k = 35 the expected minute is 1445 % 1440 =
    // 5, that is 00:05 of a later day.
    ASSERT_EQ((st.wHour * 60 + st.wMinute) % 1440, (23 * 60 + 30 + k) % 1440) << k;
  }
}

TEST(VariantTime, KnownDatesAndLimits) {
  struct Case {
    SYSTEMTIME st;
    DATE date;
  } cases[] = {
      {Make(1899, 12, 30), 0.0},
      {Make(1899, 12, 30, 6), 0.25},
      {Make(1899, 12, 29, 6), -1.25},  // before day 0 the fraction still runs forward
      {Make(1900, 1, 1), 2.0},
      {Make(2000, 2, 29, 12), 36585.5},
      {Make(100, 1, 1), -657434.0},
      {Make(9999, 12, 31), 2958465.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text(c.st));
    DATE d = -9;
    ASSERT_TRUE(SystemTimeToVariantTime(&c.st, &d));
    EXPECT_DOUBLE_EQ(d, c.date);
    SYSTEMTIME back;
    ASSERT_TRUE(VariantTimeToSystemTime(c.date, &back));
    EXPECT_EQ(Text(back), Text(c.st));
  }
  SYSTEMTIME st;
  ASSERT_TRUE(VariantTimeToSystemTime(36585.5, &st));
  EXPECT_EQ(st.wDayOfWeek, 2);  // Tuesday
  // The fraction 0.9999999 is 86399.99 seconds. It rounds up to a full 86400, so the carry has to
  // reach the date.
  ASSERT_TRUE(VariantTimeToSystemTime(-1.9999999, &st));  // 1899-12-29 23:59:59.99 rounds up
  EXPECT_EQ(Text(st), L"1899-12-30 00:00:00");

  DATE d = -9;
  for (const SYSTEMTIME& bad : {Make(2020, 13, 1), Make(2021, 2, 29), Make(2020, 1, 0), Make(99, 1, 1),
                                Make(2020, 1, 1, 24), Make(2020, 1, 1, 0, 60)}) {
    EXPECT_FALSE(SystemTimeToVariantTime(&bad, &d)) << Text(bad);
  }
  // d is shared by the failing calls above and must still hold its starting value.
  EXPECT_EQ(d, -9);
  // The accepted days run from -657434 up to, but not including, 2958466; NaN must be caught as
  // well, since it fails any range comparison.
  EXPECT_FALSE(VariantTimeToSystemTime(2958466.0, &st));
  EXPECT_FALSE(VariantTimeToSystemTime(-657435.0, &st));
  EXPECT_FALSE(VariantTimeToSystemTime(std::nan(""), &st));
}

}  // namespace
