// The time series and the city rain data: defaults, the measures, the
// comparison's date-list rule, the exchange (evaporation times, default
// flags), the drawing blocks with damaged counts, and the city's merge,
// exchange and drawing block whose series keep their IDs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/Sandbox.h"
#include "SubRecordSamples.h"
#include "entities/TimeSeries.h"

using namespace SysEntity;
using rectest::ChildNames;
using rectest::KeyOrder;
using rectest::State;
using vtest::FilerSeq;

namespace {

// Builds the date and time lists. An empty list gives an array without entries, which the tests
// keep apart from an array holding one empty text.
CStringArray Texts(std::initializer_list<const wchar_t*> items) {
  CStringArray a;
  for (const wchar_t* s : items) a.Add(s);
  return a;
}

// Blank entries stay visible as neighbouring bars: four dates with two blanks in the middle give
// "1/1/2020|||1/2/2020". An array with no entries and one with a single empty text both give "",
// so tests that care about the difference check the size.
std::string Joined(const CStringArray& a) {
  std::string text;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) text += (i ? "|" : "") + vplat::WideToUtf8(a[i].str());
  return text;
}

// The three lists may differ in length; the time bounds cases depend on that.
CEDTimeSeries Series(const wchar_t* id, std::initializer_list<const wchar_t*> dates,
                     std::initializer_list<const wchar_t*> times, AcArray<double> values) {
  CEDTimeSeries s;
  s.SetId(id);
  s.SetDateArr(Texts(dates));
  s.SetTimeArr(Texts(times));
  s.SetValueArr(values);
  return s;
}

// The flags and the separation time differ from the defaults (1 against 0, 0 against 1, 00:10
// against 00:05), so a field lost in storing or loading shows up as a difference. The external
// file name stays empty, since its setter accepts only a file that exists.
CEDTimeSeries Sample(const wchar_t* id = L"TS1") {
  CEDTimeSeries s = Series(id, {L"01/15/2020", L"01/16/2020"}, {L"08:00", L"09:00"}, {1.5, 2});
  s.SetDesc(L"d");
  s.SetbIsUseExtFile(1);
  s.SetbIsInputData(0);
  s.SetRainSepMin(L"00:10");
  return s;
}

// The block of Sample(id) after its version word and base block.
FilerSeq SampleFields() {
  // Field order: external-file flag, file name, input-data flag, separation time, then dates,
  // times and values, each list led by its own count.
  return FilerSeq()
      .i32(1).str(L"").i32(0).str(L"00:10")
      .i32(2).str(L"01/15/2020").str(L"01/16/2020")
      .i32(2).str(L"08:00").str(L"09:00")
      .i32(2).dbl(1.5).dbl(2);
}

// Two version words come first, the series' own and that of the base block; the base block goes on
// with the ID, the description, an empty text and the type. The ID can be chosen so that tests can
// store one that differs from the reader's.
FilerSeq SampleBlock(const wchar_t* id = L"TS1") {
  return FilerSeq().u32(100010).u32(100010).str(id).str(L"d").str(L"").i32(eTimeSeries).seq(SampleFields());
}

// Starts from a new array because GetRecordNameArray appends to the one it is given.
std::string Names(const CEDCityRainData& city) {
  CStringArray names;
  city.GetRecordNameArray(names);
  return Joined(names);
}

// The series differ only in their IDs, so a list of names is enough to tell which ones a city
// holds.
CEDCityRainData City(const wchar_t* name, std::initializer_list<const wchar_t*> ids) {
  CEDCityRainData city;
  city.SetName(name);
  CArray<CEDTimeSeries> series;
  for (const wchar_t* id : ids) series.Add(Sample(id));
  city.SetTimeSeriesArray(series);
  return city;
}

}  // namespace

// ---------------------------------------------------------------- the series

TEST(TimeSeries, Defaults) {
  const CEDTimeSeries s;
  EXPECT_EQ(s.GetType(), eTimeSeries);
  EXPECT_EQ(s.GetRainSepMin(), L"00:05");
  EXPECT_EQ(s.GetbIsInputData(), 1);
  EXPECT_EQ(s.GetbIsUseExtFile(), 0);
  EXPECT_EQ(s.GetsExtFileName(), L"");
  // The entry held beforehand must disappear: GetDateArr empties the caller's array even when
  // there are no dates, and returns the count 0.
  CStringArray held = Texts({L"x"});
  EXPECT_EQ(s.GetDateArr(held), 0);
  EXPECT_EQ(held.GetSize(), 0);
}

TEST(TimeSeries, ExternalFileMustExist) {
  vtest::SandboxFolder folder;
  const CString path = folder.Win(L"rain.dat");
  CEDTimeSeries s;
  EXPECT_FALSE(s.SetsExtFileName(path));
  EXPECT_EQ(s.GetsExtFileName(), L"");
  // The stream is a temporary, closed at the end of this statement, so the file exists by the time
  // the path is set again.
  std::ofstream(folder.Native(L"rain.dat")) << "1\n";
  EXPECT_TRUE(s.SetsExtFileName(path));
  // A refused path leaves the accepted one in place, as the next line checks.
  EXPECT_FALSE(s.SetsExtFileName(folder.Win(L"none.dat")));
  EXPECT_EQ(s.GetsExtFileName(), path);
}

TEST(TimeSeries, ValueMeasures) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    AcArray<double> values;
    double low, high, average, total;
  };
  // The all-negative case catches bounds that start from 0: for -3 and -1 the highest value must
  // be -1, not 0. The all-zero case makes sure that a result of 0 still counts as success.
  const Case cases[] = {
      {{0, 0, 0}, 0, 0, 0, 0},
      {{-3, -1}, -3, -1, -2, -4},
      {{2, 4, 9}, 2, 9, 5, 15},
  };
  for (const Case& c : cases) {
    CEDTimeSeries s;
    s.SetValueArr(c.values);
    // NaN equals nothing, itself included, so an output that the call forgot to set fails the
    // comparisons below.
    double low = nan, high = nan, average = nan, total = nan;
    EXPECT_EQ(s.GetValueBounds(low, high), 1);
    EXPECT_EQ(s.GetAverageValue(average), 1);
    EXPECT_EQ(s.GetTotalValue(total), 1);
    EXPECT_DOUBLE_EQ(low, c.low);
    EXPECT_DOUBLE_EQ(high, c.high);
    EXPECT_DOUBLE_EQ(average, c.average);
    EXPECT_DOUBLE_EQ(total, c.total);
  }
  const CEDTimeSeries empty;
  double low = nan, high = nan, average = nan, total = nan;
  // Without values the calls return 0 and leave the outputs alone, which is why all four must
  // still be NaN.
  EXPECT_EQ(empty.GetValueBounds(low, high), 0);
  EXPECT_EQ(empty.GetAverageValue(average), 0);
  EXPECT_EQ(empty.GetTotalValue(total), 0);
  EXPECT_TRUE(std::isnan(low) && std::isnan(high) && std::isnan(average) && std::isnan(total));
}

// The start comes from the first entry and the end from the last one that all lists can supply.
// With two dates, three times and three values, the last is the second entry, 01/16/2020 09:00. A
// single date serves all times, and with no dates the day is 2000-01-01.
TEST(TimeSeries, TimeBounds) {
  // A moment that no case yields, so an output left unset can be recognized.
  const CTime untouched(2001, 2, 3, 4, 5, 6);
  struct Case {
    const char* what;
    CEDTimeSeries series;
    int result;
    // On failure these show how far the call got: the start is set before the last entry is read,
    // so an unreadable last time leaves a valid start and an untouched end.
    CTime start, end;
  };
  const Case cases[] = {
      {"two dates limit the last entry",
       Series(L"a", {L"01/15/2020", L"01/16/2020"}, {L"08:00", L"09:00", L"10:00"}, {1, 2, 3}), 1,
       CTime(2020, 1, 15, 8, 0, 0), CTime(2020, 1, 16, 9, 0, 0)},
      {"values limit the last entry", Series(L"a", {L"01/15/2020", L"01/16/2020", L"01/17/2020"},
                                             {L"08:00", L"09:00", L"10:00"}, {1, 2}),
       1, CTime(2020, 1, 15, 8, 0, 0), CTime(2020, 1, 16, 9, 0, 0)},
      {"one date serves every entry", Series(L"a", {L"03/01/2021"}, {L"00:05", L"23:55"}, {1, 2}), 1,
       CTime(2021, 3, 1, 0, 5, 0), CTime(2021, 3, 1, 23, 55, 0)},
      {"no dates", Series(L"a", {}, {L"08:00", L"10:30"}, {1, 2}), 1, CTime(2000, 1, 1, 8, 0, 0),
       CTime(2000, 1, 1, 10, 30, 0)},
      {"no values", Series(L"a", {}, {L"08:00"}, AcArray<double>()), 0, untouched, untouched},
      {"no times", Series(L"a", {L"01/15/2020"}, {}, {1}), 0, untouched, untouched},
      {"unreadable first entry", Series(L"a", {L"13/45/2020"}, {L"08:00"}, {1}), 0, untouched, untouched},
      {"unreadable last entry", Series(L"a", {}, {L"08:00", L"25:00"}, {1, 2}), 0, CTime(2000, 1, 1, 8, 0, 0),
       untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTime start = untouched, end = untouched;
    EXPECT_EQ(c.series.GetTimeBounds(start, end), c.result);
    EXPECT_EQ(start.GetTime(), c.start.GetTime());
    EXPECT_EQ(end.GetTime(), c.end.GetTime());
  }
}

// Date lists of equal length are compared entry by entry. If the lengths differ, the entries no
// longer count, only whether both lists are empty or both are not; a list whose first entry is ""
// counts as empty. So two dates against one other date are equal, but one date against no dates is
// not.
TEST(TimeSeries, ComparisonDateListRule) {
  struct Case {
    std::initializer_list<const wchar_t*> a, b;
    bool equal;
  };
  const Case cases[] = {
      {{L"1/1/2020", L"1/2/2020"}, {L"1/1/2020", L"1/2/2020"}, true},
      {{L"1/1/2020"}, {L"1/2/2020"}, false},
      {{L"1/1/2020", L"1/2/2020"}, {L"1/5/2020"}, true},  // lengths differ, neither empty
      {{}, {L""}, true},                                  // lengths differ, both empty
      {{L"", L"1/2/2020"}, {}, true},                     // a first entry "" counts as empty
      {{L"1/1/2020"}, {}, false},                         // exactly one empty
      {{L"1/1/2020", L"1/2/2020"}, {L""}, false},
  };
  for (const Case& c : cases) {
    // Both start as the same sample, so the date lists alone decide the result.
    CEDTimeSeries a = Sample(), b = Sample();
    a.SetDateArr(Texts(c.a));
    b.SetDateArr(Texts(c.b));
    EXPECT_EQ(a == b, c.equal) << Joined(Texts(c.a)) << " / " << Joined(Texts(c.b));
  }

  CEDTimeSeries a = Sample(), b = Sample();
  b.SetId(L"ts1");
  b.SetRainSepMin(L"00:10");
  b.SetTimeArr(Texts({L"08:00", L"09:00"}));
  // 1.5005 differs from 1.5 by 0.0005, inside the tolerance of 0.001. The ID differs only in case,
  // and the other setters repeat the sample's values.
  b.SetValueArr({1.5005, 2});
  EXPECT_TRUE(a == b) << "IDs ignoring case, values within 0.001";
  // The first two values match; the extra third one alone makes the series unequal.
  b.SetValueArr({1.5, 2, 3});
  EXPECT_FALSE(a == b);
  // Reset before each further change, so that a single difference is tested at a time.
  b = Sample();
  b.SetTimeArr(Texts({L"08:00"}));
  EXPECT_FALSE(a == b);
  b = Sample();
  b.SetbIsInputData(1);
  EXPECT_FALSE(a == b);
}

TEST(TimeSeries, ExchangeKeysAndDefaults) {
  // Pins the names and the order of the stored keys; the base keys come before those of the
  // series.
  EXPECT_EQ(KeyOrder(CEDTimeSeries()),
            "ID sDesc sTag AcadHandle bIsUseExtFile nMinSepTime sExtFileName bIsInputData DateArr TimeArr ValueArr");
  CEDTimeSeries source = Sample();
  const CEDTimeSeries back = vtest::RoundTripXml(source);
  // Compared by State as well, because == accepts some date lists that differ.
  EXPECT_EQ(State(back), State(source));
  EXPECT_TRUE(back == source);

  // A file without the flags loads them as 0: input data included.
  CEDTimeSeries older;
  ASSERT_EQ(vtest::LoadRecordXml(older, "<Root><ID>R</ID></Root>"), 1);
  // A new series has this flag at 1, so the 0 shows that a missing key overwrites the default. The
  // separation time, missing too, is still 00:05.
  EXPECT_EQ(older.GetbIsInputData(), 0);
  EXPECT_EQ(older.GetbIsUseExtFile(), 0);
  EXPECT_EQ(older.GetRainSepMin(), L"00:05");
  EXPECT_EQ(CEDTimeSeries().DoExchange(nullptr), 0);
}

TEST(TimeSeries, ExchangeLists) {
  struct Case {
    const char* what;
    ZelTypeDef kind;
    const char* xml;
    const char* dates;
    const char* times;
  };
  // Lists are stored as one text with ^ between the entries. For evaporation the number of times
  // survives but not their content: two times load as two 00:00 entries. Spaces around the whole
  // text are trimmed, while blanks between separators are kept as entries, so a later date keeps
  // its position.
  const Case cases[] = {
      {"evaporation times carry nothing", eTSEvaporation, "<TimeArr>08:00^09:30</TimeArr>", "", "00:00|00:00"},
      {"rain keeps its times", eTimeSeries, "<TimeArr>08:00^09:30</TimeArr>", "", "08:00|09:30"},
      {"blank repeated dates stay aligned", eTimeSeries, "<DateArr> 1/1/2020^^^1/2/2020 </DateArr>",
       "1/1/2020|||1/2/2020", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CEDTimeSeries s;
    // The kind has to be set before loading, because it decides how the times are treated.
    s.SetType(c.kind);
    ASSERT_EQ(vtest::LoadRecordXml(s, std::string("<Root>") + c.xml + "</Root>"), 1);
    CStringArray dates, times;
    s.GetDateArr(dates);
    s.GetTimeArr(times);
    EXPECT_EQ(Joined(dates), c.dates);
    EXPECT_EQ(Joined(times), c.times);
  }

  // Trailing empty texts are not written, so they do not come back.
  CEDTimeSeries trailing;
  trailing.SetDateArr(Texts({L"1/1/2020", L"", L""}));
  EXPECT_NE(vtest::StoreRecordXml(trailing).find("<DateArr>1/1/2020</DateArr>"), std::string::npos);
  CStringArray dates;
  // Three dates went in, two of them empty at the end; only "1/1/2020" is written, so one comes
  // back.
  EXPECT_EQ(vtest::RoundTripXml(trailing).GetDateArr(dates), 1);
}

TEST(TimeSeries, DrawingBlock) {
  EXPECT_TRUE(vtest::SameValues(vtest::Written(Sample()), SampleBlock()));
  AcDbMemFiler in = SampleBlock(L"STORED").Filer();
  CEDTimeSeries read;
  // The reader's own ID differs from the stored "STORED" and must remain, which makes the state
  // equal to that of Sample().
  read.SetId(L"TS1");
  ASSERT_EQ(read.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(State(read), State(Sample())) << "the stored ID is not taken";

  struct Case {
    const char* what;
    FilerSeq fields;
    Acad::ErrorStatus status;
    const char* dates;
  };
  // The date list is taken over only once it has been read whole. A negative count, a count of
  // 90000 with a single text behind it, and a number in place of the second date all leave the
  // earlier two dates standing.
  const Case cases[] = {
      {"negative date count", FilerSeq().i32(0).str(L"").i32(1).str(L"").i32(-1), Acad::eFilerError,
       "01/15/2020|01/16/2020"},
      {"date count beyond the values", FilerSeq().i32(0).str(L"").i32(1).str(L"").i32(90000).str(L"1/1/2020"),
       Acad::eEndOfFile, "01/15/2020|01/16/2020"},
      {"a date of the wrong kind", FilerSeq().i32(0).str(L"").i32(1).str(L"").i32(2).str(L"1/1/2020").dbl(1),
       Acad::eFilerError, "01/15/2020|01/16/2020"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The version words and the base block are intact, so the reader gets as far as the damaged
    // fields.
    AcDbMemFiler damaged =
        FilerSeq().u32(100010).u32(100010).str(L"X").str(L"").str(L"").i32(eTimeSeries).seq(c.fields).Filer();
    CEDTimeSeries kept = Sample();
    EXPECT_EQ(kept.DwgInFields(&damaged), c.status);
    CStringArray dates;
    kept.GetDateArr(dates);
    EXPECT_EQ(Joined(dates), c.dates);
    // The sample has 0 here and the damaged blocks hold 1, so the flag must have come from the
    // block.
    EXPECT_EQ(kept.GetbIsInputData(), 1) << "values before the damage are read";
  }
}

// ---------------------------------------------------------------- the city

TEST(CityRainData, AccessorsAndComparison) {
  const CEDCityRainData city = City(L"CityA", {L"a", L"b"});
  EXPECT_EQ(Names(city), "a|b");
  CStringArray names;
  city.GetRecordNameArray(names);
  // Returns the number of series, 2, not the length of the array, which has grown to 4 after the
  // second call.
  EXPECT_EQ(city.GetRecordNameArray(names), 2);
  EXPECT_EQ(names.GetSize(), 4) << "the names are appended";

  CArray<CEDTimeSeries> series;
  series.Add(Sample(L"old"));
  // Unlike the name getter, this one replaces the array's content: "old" is gone and the city's
  // two series are left.
  EXPECT_EQ(city.GetTimeSeriesArray(series), 1);
  ASSERT_EQ(series.GetSize(), 2);
  EXPECT_EQ(series[0].GetId(), L"a");

  // Cities compare by name, ignoring case; the series play no part, so a city without any equals
  // one with two.
  EXPECT_TRUE(city == City(L"citya", {}));
  EXPECT_FALSE(city == City(L"CityB", {L"a", L"b"}));
}

// Merging needs city names that match, ignoring case. A series whose ID is already present, again
// ignoring case, is replaced where it stands, and the others are appended: A, B merged with b, C
// gives A, b, C.
TEST(CityRainData, Merge) {
  CEDCityRainData target = City(L"citya", {L"A", L"B"});
  CEDCityRainData source = City(L"CityA", {L"b", L"C"});
  CArray<CEDTimeSeries> series;
  source.GetTimeSeriesArray(series);
  // Gives b a separation time of its own, so that the check after the merge shows the whole series
  // was replaced and not just its ID.
  series[0].SetRainSepMin(L"00:15");
  source.SetTimeSeriesArray(series);

  EXPECT_EQ(target.Merge(source), 1);
  EXPECT_EQ(Names(target), "A|b|C");
  target.GetTimeSeriesArray(series);
  EXPECT_EQ(series[1].GetRainSepMin(), L"00:15");
  EXPECT_EQ(target.GetName(), L"citya");

  CEDCityRainData other = City(L"CityB", {L"X"});
  // Another city's data is refused with 0, and the target keeps its series.
  EXPECT_EQ(target.Merge(other), 0);
  EXPECT_EQ(Names(target), "A|b|C");

  CEDCityRainData empty = City(L"CITYA", {});
  EXPECT_EQ(empty.Merge(source), 1);
  EXPECT_EQ(Names(empty), "b|C");
}

TEST(CityRainData, Exchange) {
  CEDCityRainData city = City(L"北京", {L"a", L"b"});
  const std::string xml = vtest::StoreRecordXml(city);
  // The name is stored before the section with the series, which holds one Record for each of
  // them.
  EXPECT_EQ(ChildNames(xml), "CityName Records");
  EXPECT_EQ(ChildNames(xml, "Records"), "Record Record");

  CEDCityRainData back;
  ASSERT_EQ(vtest::LoadRecordXml(back, xml), 1);
  EXPECT_EQ(back.GetName(), L"北京");
  EXPECT_EQ(Names(back), "a|b");
  CArray<CEDTimeSeries> series;
  back.GetTimeSeriesArray(series);
  EXPECT_TRUE(series[1] == Sample(L"b"));
  EXPECT_EQ(series[1].GetType(), eTimeSeries);

  // Loading appends; without the section the series stay.
  ASSERT_EQ(vtest::LoadRecordXml(back, xml), 1);
  // Series loaded again under the same IDs are not matched with the present ones, unlike in Merge:
  // two and two give four.
  EXPECT_EQ(Names(back), "a|b|a|b");
  ASSERT_EQ(vtest::LoadRecordXml(back, "<Root><CityName>x</CityName></Root>"), 1);
  EXPECT_EQ(Names(back), "a|b|a|b");
}

TEST(CityRainData, DrawingBlockKeepsTheSeriesIds) {
  // The city puts no version word of its own in front: name, count, then complete series blocks,
  // each with its version words and its ID.
  const FilerSeq block = FilerSeq().str(L"CityA").i32(2).seq(SampleBlock(L"a")).seq(SampleBlock(L"b"));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(City(L"CityA", {L"a", L"b"})), block));
  AcDbMemFiler in = block.Filer();
  CEDCityRainData read;
  ASSERT_EQ(read.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.GetName(), L"CityA");
  // A series read alone keeps the ID it had, but here the IDs must come from the stored blocks, as
  // the new city has no series to take them from.
  EXPECT_EQ(Names(read), "a|b");
  CArray<CEDTimeSeries> series;
  read.GetTimeSeriesArray(series);
  EXPECT_TRUE(series[0] == Sample(L"a"));

  struct Case {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
  };
  // The series' own version word is the current one; it is the base block's word, 100011, that
  // gets this series refused.
  FilerSeq newerSeries = FilerSeq().u32(100010).u32(100011).str(L"n").str(L"").str(L"").i32(32);
  const Case cases[] = {
      {"negative count", FilerSeq().str(L"C").i32(-1), Acad::eFilerError},
      {"count beyond the values", FilerSeq().str(L"C").i32(70000).seq(SampleBlock(L"z")), Acad::eEndOfFile},
      {"newer second series", FilerSeq().str(L"C").i32(2).seq(SampleBlock(L"z")).seq(newerSeries),
       Acad::eInvalidDwgVersion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbMemFiler damaged = c.block.Filer();
    CEDCityRainData kept = City(L"CityA", {L"a", L"b"});
    EXPECT_EQ(kept.DwgInFields(&damaged), c.status);
    // The old series remain unless the whole list can be read. In the last case the first stored
    // series, z, is sound, yet it is not taken over because the second one fails.
    EXPECT_EQ(Names(kept), "a|b");
  }
}
