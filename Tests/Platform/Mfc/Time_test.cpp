// CTime construction rules, local fields, Format and spans (TZ=Asia/Shanghai).
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "Mfc/Exceptions.h"
#include "Mfc/Time.h"
#include "Win/Clock.h"

namespace {

// Checks CTime and CTimeSpan against dates worked out by hand for one fixed time zone. SetUp sets
// that zone before each test, because both building a CTime from fields and reading its fields
// back depend on local time. Times are compared as fields, as formatted text and as seconds since
// 1970 in UTC.
class CTimeTest : public ::testing::Test {
 protected:
  // The cases below are worked out for UTC+8 without daylight saving.
  void SetUp() override {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
  }
};

TEST_F(CTimeTest, DayBeyondMonthEndRollsOver) {
  // Day 31 is accepted for a month of 30 days and carried over, so 31 April becomes 1 May.
  const CTime t(2020, 4, 31, 8, 30, 0);
  EXPECT_EQ(t.GetMonth(), 5);
  EXPECT_EQ(t.GetDay(), 1);
  EXPECT_EQ(t.Format(L"%Y-%m-%d %H:%M:%S"), L"2020-05-01 08:30:00");
}

TEST_F(CTimeTest, OutOfRangeFieldsThrowAndTryMakeRefuses) {
  struct Case {
    int y, mo, d, h, mi, s;
  } cases[] = {
      {2020, 13, 1, 0, 0, 0}, {2020, 0, 1, 0, 0, 0},  {1899, 12, 31, 0, 0, 0}, {2020, 1, 0, 0, 0, 0},
      {2020, 1, 32, 0, 0, 0}, {2020, 1, 1, 24, 0, 0}, {2020, 1, 1, -1, 0, 0},  {2020, 1, 1, 0, 60, 0},
      {2020, 1, 1, 0, 0, 60}, {1970, 1, 1, 5, 0, 0},  // local, but 1969-12-31 21:00 UTC
      {1969, 12, 31, 23, 0, 0}, {3001, 1, 2, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s);
    EXPECT_THROW(CTime(c.y, c.mo, c.d, c.h, c.mi, c.s), CInvalidArgException);
    // The value 42 is a marker: a refused TryMake must leave its output alone.
    CTime out(42);
    EXPECT_FALSE(CTime::TryMake(c.y, c.mo, c.d, c.h, c.mi, c.s, out));
    EXPECT_EQ(out.GetTime(), 42);
  }
  CTime epoch;
  // Local 08:00 at UTC+8 is midnight UTC, second 0, the earliest time accepted here.
  ASSERT_TRUE(CTime::TryMake(1970, 1, 1, 8, 0, 0, epoch));
  EXPECT_EQ(epoch.GetTime(), 0);
  EXPECT_EQ(CTime(0).GetHour(), 8);
}

TEST_F(CTimeTest, FieldsFormatAndArithmetic) {
  const CTime t(2020, 1, 5, 8, 5, 9);
  EXPECT_EQ(t.GetTime(), 1578182709);
  EXPECT_EQ(t.GetYear(), 2020);
  EXPECT_EQ(t.GetHour(), 8);
  EXPECT_EQ(t.GetMinute(), 5);
  EXPECT_EQ(t.GetSecond(), 9);
  EXPECT_EQ(t.GetDayOfWeek(), 1);  // Sunday
  EXPECT_EQ(t.Format(L"'%Y-%m-%d %H:%M:%S'"), L"'2020-01-05 08:05:09'");
  // The # flag drops leading zeros: month 01 prints as 1 and hour 08 as 8.
  EXPECT_EQ(t.Format(L"%#m/%#d %#H:%M"), L"1/5 8:05");
  EXPECT_EQ(t.Format(L"%A %B"), L"Sunday January");  // C locale names
  EXPECT_EQ(t.Format(L""), L"");
  EXPECT_EQ(t.FormatGmt(L"%H:%M"), L"00:05");

  const CTime later = t + CTimeSpan(1, 2, 3, 4);
  const CTimeSpan d = later - t;
  // 86400 + 7200 + 180 + 4 = 93784 seconds. GetHours, GetMinutes and GetSeconds give what is left
  // below the next larger unit, whereas GetTotalMinutes is the whole span, 93784 / 60 rounded down
  // to 1563.
  EXPECT_EQ(d.GetTotalSeconds(), 93784);
  EXPECT_EQ(d.GetDays(), 1);
  EXPECT_EQ(d.GetHours(), 2);
  EXPECT_EQ(d.GetMinutes(), 3);
  EXPECT_EQ(d.GetSeconds(), 4);
  EXPECT_EQ(d.GetTotalMinutes(), 1563);
  EXPECT_EQ(d.Format(L"%D %H:%M:%S %%"), L"1 02:03:04 %");
  EXPECT_LT(t, later);
  EXPECT_EQ(later - CTimeSpan(93784), t);
}

TEST_F(CTimeTest, CurrentTimeComesFromTheClock) {
  vplat::SetClock([] { return vplat::LocalTimePoint(2023, 6, 1, 12, 0, 0); });
  const CTime now = CTime::GetCurrentTime();
  // The clock is shared by the process, so it is restored before a check can fail.
  vplat::ResetClock();
  EXPECT_EQ(now, CTime(2023, 6, 1, 12, 0, 0));
}

}  // namespace
