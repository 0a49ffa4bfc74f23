// Date and time texts (the test process runs in Asia/Shanghai).
#include <gtest/gtest.h>

#include <vector>

#include "Support/Printers.h"
#include "services/DMPubTime.h"

namespace {

struct ReadCase {
  const wchar_t* text;
  int yearFirst;
  bool ok;
  int fields[6];  // year, month, day, hour, minute, second when ok
};

TEST(ConvertTimeFromStr, ReadsDateAndTimeTexts) {
  const ReadCase cases[] = {
      // both date orders
      {L"2020/1/5 8:30", 1, true, {2020, 1, 5, 8, 30, 0}},
      {L"1/5/2020 8:30", 0, true, {2020, 1, 5, 8, 30, 0}},
      {L"  2020/1/5   8:30:15 ", 1, true, {2020, 1, 5, 8, 30, 15}},
      // a time alone falls on 1 January 2000
      {L"8:30", 1, true, {2000, 1, 1, 8, 30, 0}},
      {L"23", 0, true, {2000, 1, 1, 23, 0, 0}},
      // the day is not checked against the month
      {L"2021/4/31 0:00", 1, true, {2021, 5, 1, 0, 0, 0}},
      // a date alone is no time, in either order
      {L"2020/1/5", 1, false, {}},
      {L"1/15/2020", 0, false, {}},
      // ranges
      {L"2031/1/1 0:00", 1, false, {}},
      {L"1969/12/31 23:00", 1, false, {}},
      {L"2020/13/1 0:00", 1, false, {}},
      {L"2020/0/1 0:00", 1, false, {}},
      {L"2020/1/32 0:00", 1, false, {}},
      {L"2020/1/5 24:00", 1, false, {}},
      {L"2020/1/5 8:60", 1, false, {}},
      {L"2020/1/5 8:30:60", 1, false, {}},
      {L"2020/1/5 -1:00", 1, false, {}},
      // shapes
      {L"2020/1 8:00", 1, false, {}},
      {L"2020/1/5/6 8:00", 1, false, {}},
      {L"a b c", 1, false, {}},
      {L"", 1, false, {}},
      {L"   ", 1, false, {}},
      // before 1970-01-01 00:00 UTC (05:00 in Shanghai is 21:00 UTC the day
      // before): the time type cannot hold it, so the text fails
      {L"1970/1/1 5:00", 1, false, {}},
  };
  const CTime untouched(1234567890);
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.text));
    CTime time = untouched;
    const int result = DMPub::ConvertTimeFromStr(c.text, time, c.yearFirst);
    EXPECT_EQ(result, c.ok ? 1 : 0);
    if (!c.ok) {
      EXPECT_EQ(time, untouched);
      continue;
    }
    const int* f = c.fields;
    EXPECT_EQ(time, CTime(f[0], f[1], f[2], f[3], f[4], f[5]));
  }
}

TEST(ConvertTimeToStr, WritesWithoutLeadingZeros) {
  const CTime time(2020, 1, 5, 8, 5, 9);
  EXPECT_EQ(DMPub::ConvertTimeToStr(time, 1, 1, 1), CString(L"2020/1/5 8:5:9"));
  EXPECT_EQ(DMPub::ConvertTimeToStr(time, 1, 1, 0), CString(L"1/5/2020 8:5:9"));
  EXPECT_EQ(DMPub::ConvertTimeToStr(time, 1, 0, 1), CString(L"2020/1/5 8:5"));
  EXPECT_EQ(DMPub::ConvertTimeToStr(time, 0, 1, 1), CString(L"8:5:9"));
  EXPECT_EQ(DMPub::ConvertTimeToStr(time, 0, 0, 0), CString(L"8:5"));
}

TEST(ConvertTimeToStr, ReadsBackWhatItWrites) {
  const CTime time(2024, 12, 31, 23, 59, 58);
  for (int yearFirst = 0; yearFirst <= 1; ++yearFirst) {
    CTime back;
    ASSERT_EQ(DMPub::ConvertTimeFromStr(DMPub::ConvertTimeToStr(time, 1, 1, yearFirst), back, yearFirst), 1);
    EXPECT_EQ(back, time);
  }
}

std::vector<CString> Entries(const CStringArray& times) {
  std::vector<CString> entries;
  for (INT_PTR i = 0; i < times.GetSize(); ++i) entries.push_back(times[i]);
  return entries;
}

TEST(CreateTimeSeries, AppendsClockTextsOfThePeriod) {
  struct SeriesCase {
    double hours;
    int step;
    std::vector<CString> expected;
  };
  const std::vector<CString> fromHalfPastEleven = {L"23:30", L"23:45", L"0:0", L"0:15"};
  const SeriesCase cases[] = {
      {1.0, 15, fromHalfPastEleven},
      {1.1, 15, fromHalfPastEleven},  // the count is truncated
      {0.5, 7, {L"23:30", L"23:37", L"23:44", L"23:51"}},
      {0.2, 15, {}},
      {-1.0, 15, {}},
      {1.0, 0, {}},
      {1.0, -15, {}},
      {1e12, 1, {}},  // a count beyond the int range
  };
  const CTime start(2020, 1, 5, 23, 30, 0);
  for (const SeriesCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hours << " h by " << c.step << " min");
    CStringArray times;
    times.Add(L"kept");
    EXPECT_EQ(DMPub::CreateTimeSeries(start, c.hours, c.step, times), 1);
    std::vector<CString> expected = {L"kept"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Entries(times), expected);
  }
}

TEST(CreateTimeSeries, LongPeriodsKeepEveryStep) {
  // A day in steps of 5 minutes: rounding of the OLE dates must not lose a
  // minute anywhere.
  CStringArray times;
  DMPub::CreateTimeSeries(CTime(2020, 6, 1, 0, 0, 0), 24.0, 5, times);
  ASSERT_EQ(times.GetSize(), 288);
  for (int k = 0; k < 288; ++k) {
    const int minutes = k * 5;
    EXPECT_EQ(times[k], vplat::FormatW(L"%d:%d", minutes / 60, minutes % 60)) << k;
  }
}

}  // namespace
