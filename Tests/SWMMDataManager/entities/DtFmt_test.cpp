// Value texts: the texts each constructor makes, the readers, and the times.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Mfc/Exceptions.h"
#include "Support/Printers.h"
#include "Vo/FndBase.h"
#include "Win/Numbers.h"
#include "entities/DtFmt.h"

namespace {

// Add keeps empty items, which the cases with L"" at the start, in the middle or at the end depend
// on.
CStringArray Strings(std::initializer_list<const wchar_t*> items) {
  CStringArray a;
  for (const wchar_t* s : items) a.Add(s);
  return a;
}

TEST(DtFmt, ConstructorTexts) {
  struct {
    CDtFmt value;
    const wchar_t* text;
  } const cases[] = {
      {CDtFmt(), L""},
      {CDtFmt(CString(L" \t x y \r\n")), L"x y"},
      {CDtFmt(42), L"42"},
      {CDtFmt(-7), L"-7"},
      // doubles are tidied: trailing zeros of the fraction go, whole numbers keep theirs
      {CDtFmt(2.5, 3), L"2.5"},
      {CDtFmt(2.5, -1), L"2.5"},
      {CDtFmt(100.0, 0), L"100"},
      {CDtFmt(100.0, 2), L"100"},
      {CDtFmt(0.0), L"0"},
      {CDtFmt(-0.126, 2), L"-0.13"},
      {CDtFmt(1.0 / 3.0), L"0.333333"},
      // points are not tidied
      {CDtFmt(AcGePoint3d(1, 2, 3), 2), L"1.00,2.00,3.00"},
      {CDtFmt(AcGePoint3d(1, 2, 3)), L"1.000000,2.000000,3.000000"},
      {CDtFmt(AcGePoint2d(1.5, -2), 1), L"1.5,-2.0"},
      {CDtFmt(AcGePoint2d(1.5, -2)), L"1.500000,-2.000000"},
      {CDtFmt(CTime(2021, 10, 25, 8, 30, 15)), L"'2021-10-25 08:30:15'"},
      {CDtFmt(AcArray<double>{1, 2.5}), L"1.000000,2.500000"},
      {CDtFmt(AcArray<double>{}), L""},
      {CDtFmt(AcArray<int>{1, -2, 3}), L"1,-2,3"},
      {CDtFmt(AcArray<int>{}), L""},
      {CDtFmt(Strings({L"a", L"", L"b"})), L"a^^b"},
      {CDtFmt(Strings({L"a", L"b", L""})), L"a^b"},  // trailing empty items vanish
      {CDtFmt(Strings({L"", L""})), L""},
      {CDtFmt(Strings({L" a ", L"中文"})), L" a ^中文"},  // items are not trimmed
      {CDtFmt(AcArray<AcGePoint3d>{AcGePoint3d(1, 2, 3), AcGePoint3d(-4, 5.5, 0)}),
       L"1.000000,2.000000,3.000000^-4.000000,5.500000,0.000000"},
      {CDtFmt(AcArray<AcGePoint3d>{}), L""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].value.GetStr(), cases[i].text);
  }
}

// With width 7, "1.5" takes four blanks and "22.25" two, so the next value starts in its column.
// "1234567" already fills the seven places and would run into its neighbour, hence the single
// blank.
TEST(DtFmt, FixedWidthColumns) {
  struct {
    AcArray<double> values;
    int width;
    const wchar_t* format;
    const wchar_t* text;
  } const cases[] = {
      {{1.5, 22.25, 3.5}, 7, L"%-7s", L"1.5    22.25  3.5"},
      // a text as wide as the column or wider gets one blank instead
      {{1234567, 1234567.5, 2}, 7, L"%-7s", L"1234567 1234567.5 2"},
      {{0.5, 1, 2}, 1, L"%-1s", L"0.5 1 2"},
      {{3.25}, 7, L"%-7s", L"3.25"},  // the last value stands bare
      {AcArray<double>(), 7, L"%-7s", L""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // Width and format are passed separately and must agree: each case pairs 7 with %-7s or 1 with
    // %-1s.
    EXPECT_EQ(CDtFmt(cases[i].values, cases[i].width, cases[i].format).GetStr(), cases[i].text);
  }
}

TEST(DtFmt, ScalarReaders) {
  // Scalar readers take the number at the start of the text and ignore what follows it; a text
  // that starts with no number reads as 0 and reports no error.
  EXPECT_EQ(CDtFmt(L" 2.5x").GetDouble(), 2.5);
  EXPECT_EQ(CDtFmt(L"abc").GetDouble(), 0.0);
  EXPECT_EQ(CDtFmt(L"-1e3").GetDouble(), -1000.0);
  EXPECT_EQ(CDtFmt(L"12abc").GetInt(), 12);
  EXPECT_EQ(CDtFmt(L"").GetInt(), 0);

  CDtFmt text;
  // SetStr trims both ends just as construction from a string does.
  text.SetStr(L"  7  ");
  EXPECT_EQ(text.GetStr(), L"7");

  struct {
    const wchar_t* text;
    double x, y, z;
  } const points[] = {
      {L"1,2,3", 1, 2, 3},
      {L" 1.5, -2 ,3e1", 1.5, -2, 30},
      {L"1,2", 1, 2, 0},  // missing pieces leave 0
      {L"", 0, 0, 0},
      {L"a,b,c,d", 0, 0, 0},
      {L"1,2,3,4", 1, 2, 3},
  };
  // One text goes through both point readers. They agree on x and y, and pieces past the last
  // coordinate are ignored, so "1,2,3,4" gives (1,2,3) and (1,2).
  for (const auto& c : points) {
    SCOPED_TRACE(c.text);
    const AcGePoint3d p = CDtFmt(c.text).GetPt3d();
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.z, c.z);
    const AcGePoint2d q = CDtFmt(c.text).GetPt2d();
    EXPECT_EQ(q.x, c.x);
    EXPECT_EQ(q.y, c.y);
  }
}

TEST(DtFmt, ArrayReaders) {
  // The arrays start with other contents to show that the readers replace what is there and do not
  // append. DwgInDoubleArray, by contrast, appends.
  AcArray<double> doubles{9, 9};
  EXPECT_EQ(CDtFmt(L"1, 2,3").GetDblArr(doubles), 3);
  EXPECT_EQ(doubles, (AcArray<double>{1, 2, 3}));
  // An empty piece keeps its place, so the 4 stays at index 3 and the count is 4.
  EXPECT_EQ(CDtFmt(L"1,,x,4").GetDblArr(doubles), 4);  // empty and non-number pieces read 0
  EXPECT_EQ(doubles, (AcArray<double>{1, 0, 0, 4}));

  AcArray<int> ints{9};
  EXPECT_EQ(CDtFmt(L"3,-4, 5").GetIntArr(ints), 3);
  EXPECT_EQ(ints, (AcArray<int>{3, -4, 5}));

  CStringArray items = Strings({L"old"});
  EXPECT_EQ(CDtFmt(L"a^^b").GetStrArr(items), 3);
  ASSERT_EQ(items.GetSize(), 3);
  EXPECT_EQ(items[0], L"a");
  EXPECT_EQ(items[1], L"");
  EXPECT_EQ(items[2], L"b");

  AcArray<AcGePoint3d> points{AcGePoint3d(9, 9, 9)};
  // Points are split at ^ first and at commas afterwards. Blanks around ^ do no harm, and "4,5"
  // lacks a third piece, so its z is 0.
  EXPECT_EQ(CDtFmt(L"1,2,3 ^ 4,5").GetPntArr(points), 2);
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0], AcGePoint3d(1, 2, 3));
  EXPECT_EQ(points[1], AcGePoint3d(4, 5, 0));

  // An empty text reads back as an empty array, whatever the array held.
  const CDtFmt empty(L"");
  // The arrays still hold the results of the reads above, so the empty checks below prove that a
  // text without pieces clears them.
  EXPECT_EQ(empty.GetDblArr(doubles), 0);
  EXPECT_EQ(empty.GetIntArr(ints), 0);
  EXPECT_EQ(empty.GetStrArr(items), 0);
  EXPECT_EQ(empty.GetPntArr(points), 0);
  EXPECT_TRUE(doubles.isEmpty());
  EXPECT_TRUE(ints.isEmpty());
  EXPECT_TRUE(items.IsEmpty());
  EXPECT_TRUE(points.isEmpty());
}

// What the records keep as one text reads back as it was (to six decimals).
TEST(DtFmt, ArraysRoundTrip) {
  const AcArray<double> doubles{0.5, -3, 1e6, 123.456789};
  AcArray<double> doublesBack;
  EXPECT_EQ(CDtFmt(CDtFmt(doubles).GetStr()).GetDblArr(doublesBack), 4);
  ASSERT_EQ(doublesBack.length(), 4);
  // The text holds six decimals, so equality is asked for only within 1e-6.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(doublesBack[i], doubles[i], 1e-6);

  const AcArray<int> ints{0, -1, 2147483647};
  AcArray<int> intsBack;
  CDtFmt(ints).GetIntArr(intsBack);
  EXPECT_EQ(intsBack, ints);

  // The empty item sits in the middle because trailing ones vanish from the text; at the end it
  // would be lost and only two items would come back.
  const CStringArray items = Strings({L"雨量", L"", L"a b"});
  CStringArray itemsBack;
  CDtFmt(items).GetStrArr(itemsBack);
  ASSERT_EQ(itemsBack.GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(itemsBack[i], items[i]);

  // These coordinates are exact in binary and within six decimals, so the points can be compared
  // with plain equality.
  const AcArray<AcGePoint3d> points{AcGePoint3d(1.25, -2, 3), AcGePoint3d(0, 0, 0)};
  AcArray<AcGePoint3d> pointsBack;
  CDtFmt(points).GetPntArr(pointsBack);
  EXPECT_EQ(pointsBack, points);
}

// The texts made and read the general way: the format engine for every
// number, and every text split into strings before a number is read.
namespace general {

// Always six decimals, trailing zeros included; callers that need the tidied form pass the result
// to TrimNumberText.
CString Fixed(double v) {
  CString text;
  text.Format(L"%f", v);
  return text;
}

// A separator follows every item, and TrimRight then removes all of them at the end, not just one.
// "a", "b", "" first gives "a^b^^" and ends as "a^b", the same loss of trailing empty items that
// CDtFmt shows.
CString Join(const CStringArray& items, wchar_t separator) {
  CString text;
  for (const CString& item : items) text += item + separator;
  return text.TrimRight(separator);
}

CString PointsText(const AcArray<AcGePoint3d>& points) {
  CStringArray items;
  for (const AcGePoint3d& p : points) {
    CString item;
    item.Format(L"%f,%f,%f", p.x, p.y, p.z);
    items.Add(item);
  }
  return Join(items, L'^');
}

CString DoublesText(const AcArray<double>& values) {
  CStringArray items;
  for (double v : values) items.Add(Fixed(v));
  return Join(items, L',');
}

// atLeast pads missing pieces with 0 so that a caller may index the coordinates directly; extra
// pieces are kept. With 0 the result has exactly as many numbers as the text has pieces.
std::vector<double> Numbers(const CString& text, int atLeast) {
  CStringArray pieces;
  VoFndBaseU::SplitText(text, L",", pieces);
  std::vector<double> numbers;
  for (const CString& piece : pieces) numbers.push_back(_wtof(piece));
  if (static_cast<int>(numbers.size()) < atLeast) numbers.resize(static_cast<size_t>(atLeast), 0.0);
  return numbers;
}

AcArray<AcGePoint3d> Points(const CString& text) {
  CStringArray pieces;
  VoFndBaseU::SplitText(text, L"^", pieces);
  AcArray<AcGePoint3d> points;
  // Not const, because Trim changes the piece in place before it is split at the commas.
  for (CString& piece : pieces) {
    const std::vector<double> c = Numbers(piece.Trim(), 3);
    // The padding to three makes these indexes valid even for an empty piece, which becomes
    // (0,0,0); a fourth or later number is dropped.
    points.append(AcGePoint3d(c[0], c[1], c[2]));
  }
  return points;
}

}  // namespace general

// Comparing with == would treat -0.0 and 0.0 as equal and a NaN as different from itself.
// Comparing the bits tells the zeros apart and lets equal NaNs match. memcpy reads the bits
// without breaking the aliasing rules.
std::uint64_t Bits(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

void ExpectSameBits(const std::vector<double>& expected, const std::vector<double>& actual) {
  // Must come first and must be an ASSERT: it leaves the helper before the loop could index past
  // the shorter list. The calling test still goes on.
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Bits(expected[i]), Bits(actual[i])) << "coordinate " << i;
}

// Lays the points out flat, so "coordinate i" in a failure message is point i / 3, with i % 3
// choosing x, y or z.
std::vector<double> Coordinates(const AcArray<AcGePoint3d>& points) {
  std::vector<double> c;
  for (const AcGePoint3d& p : points) c.insert(c.end(), {p.x, p.y, p.z});
  return c;
}

// The value texts are read in place, piece by piece, exactly as splitting
// them into strings and reading each string reads them.
TEST(DtFmt, ReadersMatchSplitting) {
  // 74 characters whose value stands at the very end: a reader that cut long pieces short would
  // return 0 where 1.25 is due.
  const std::wstring longNumber = std::wstring(70, L'0') + L"1.25";
  // The text with \0 needs its length, 9, spelled out, because built from the pointer alone it
  // would end after "1,2". The pieces of 62, 63 and 64 digits differ by one character each, to
  // catch a length limit that is off by one.
  const std::wstring texts[] = {
      L"", L"^", L"^^", L",", L"1,2,3^^4,5,6", L"1,2,3^", L"^1,2,3", L" 1 , 2 ,3 ", L" 1 , 2 ,3 ^ 4 ,5 , 6 ",
      L"\t1,\v2,\f3\r\n^\n4 ,5", L"1,2", L"1", L",,", L",,,", L"1,2,3,4,5", L"a,b,c", L"1x,2y,3z", L"1 2,3",
      L"1e5,-1e5,1E+5", L"1e,2e+,3e-1", L"-0,+0,-0.0", L".5,-.5,5.", L"1e300,-1e300,1e-300",
      L"1e400,-1e400,1e-400", L"1e-7,0.0000005,2.5e-7", L"1.0000005,0.1234565,123456789.123456789",
      L"nan,inf,-infinity", L"0x1p3,0X10,0x", L"１,２,３", L"\u30001,\u00a02,3", L"中文^1,2,3",
      std::wstring(L"1,2\0" L"9,3^4", 9), longNumber + L"," + longNumber + L"^" + longNumber,
      std::wstring(62, L'1') + L"," + std::wstring(63, L'2') + L"," + std::wstring(64, L'3'),
      L"  -12.5  ,  7  ^  ,  ^ 1 ",
  };
  for (const std::wstring& raw : texts) {
    SCOPED_TRACE(testing::PrintToString(CString(raw)));
    const CString text(raw);
    const CDtFmt value(text);  // trimmed as the records make it
    // The expected values are taken from the trimmed text, so both ways of reading start from the
    // same characters.
    const CString trimmed = value.GetStr();

    AcArray<AcGePoint3d> points{AcGePoint3d(9, 9, 9)};
    EXPECT_EQ(value.GetPntArr(points), general::Points(trimmed).length());
    ExpectSameBits(Coordinates(general::Points(trimmed)), Coordinates(points));

    // Padded to three because the point readers leave missing coordinates at 0.
    const std::vector<double> c = general::Numbers(trimmed, 3);
    const AcGePoint3d p = value.GetPt3d();
    const AcGePoint2d q = value.GetPt2d();
    ExpectSameBits({c[0], c[1], c[2]}, {p.x, p.y, p.z});
    ExpectSameBits({c[0], c[1]}, {q.x, q.y});

    AcArray<double> doubles{9};
    value.GetDblArr(doubles);
    // No padding here: the array must have one number per piece, so "1,2" gives two and not three.
    ExpectSameBits(general::Numbers(trimmed, 0), std::vector<double>(doubles.begin(), doubles.end()));

    CStringArray pieces;
    VoFndBaseU::SplitText(trimmed, L",", pieces);
    AcArray<int> ints{9};
    // The count has to match before the loop indexes pieces by the positions of ints.
    ASSERT_EQ(value.GetIntArr(ints), pieces.GetSize());
    // Integers are read from the piece itself and not by way of a double: "1e5" is 1 here, though
    // GetDblArr reads it as 100000.
    for (int i = 0; i < ints.length(); ++i) EXPECT_EQ(ints[i], _wtoi(pieces[i]));
  }
}

// Numbers are written as the format engine writes "%f", byte for byte, and
// the point texts read back as the general reading reads them.
TEST(DtFmt, FixedTextsMatchFormatEngine) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> values = {
      0.0, -0.0, 1, -1, 0.5, 1e-7, -1e-7, 5e-7, -5e-7, 0.0000005, 2.5e-7, 1.0000005, 0.0000015, 2.0000025,
      0.0078125, 0.0234375, -1.0078125, 1e5, 1e15 + 0.3, 9007199254740993.0, 123456789.123456789, 1e300, -1e300,
      DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), inf, -inf, nan, -nan,
  };
  // The fixed seed brings the same values on the next run, so a failure can be repeated.
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> coordinate(-2e7, 2e7);
  std::uniform_int_distribution<int> eighths(-8000000, 8000000);
  for (int i = 0; i < 1500; ++i) {
    values.push_back(coordinate(random));
    // Dividing by 128 is exact in binary. An odd numerator gives seven decimals ending in 5, such
    // as 3 / 128 = 0.0234375, which lies exactly halfway between two six-decimal texts, so the
    // rounding of ties is put to the test.
    values.push_back(eighths(random) / 128.0);  // ties at the sixth decimal
    const std::uint64_t bits = random();        // any double: huge, tiny, NaN
    double any;
    std::memcpy(&any, &bits, sizeof any);
    values.push_back(any);
  }

  AcArray<AcGePoint3d> points;
  // Takes the values three at a time and stops before an incomplete triple. Up to two values at
  // the end may be left out of the points; the loop over single doubles below covers them all.
  for (size_t i = 0; i + 2 < values.size(); i += 3) {
    const AcGePoint3d p(values[i], values[i + 1], values[i + 2]);
    points.append(p);
    CString text;
    text.Format(L"%f,%f,%f", p.x, p.y, p.z);
    // Compared as text and not as numbers, since different texts such as "0.000000" and
    // "-0.000000" would count as equal numbers.
    ASSERT_EQ(CDtFmt(p).GetStr(), text) << i;
    text.Format(L"%f,%f", p.x, p.y);
    ASSERT_EQ(CDtFmt(AcGePoint2d(p.x, p.y)).GetStr(), text) << i;
  }
  AcArray<double> doubles;
  for (double v : values) {
    doubles.append(v);
    // A single double is tidied by its constructor, so the reference text has to be tidied too.
    // The list built from the same values is not, and is compared below without it.
    ASSERT_EQ(CDtFmt(v).GetStr(), VoFndBaseU::TrimNumberText(general::Fixed(v))) << v;
  }
  EXPECT_EQ(CDtFmt(doubles).GetStr(), general::DoublesText(doubles));

  const CString text = CDtFmt(points).GetStr();
  ASSERT_EQ(text, general::PointsText(points));
  AcArray<AcGePoint3d> back;
  CDtFmt(text).GetPntArr(back);
  // Compared with the general reading of the same text and not with the original points, because
  // six decimals lose digits: 1e-7 is written as 0.000000 and reads back as 0.
  ExpectSameBits(Coordinates(general::Points(text)), Coordinates(back));
}

// Month-day-year dates and times in local time (the test process pins TZ).
TEST(DtFmt, GetTime) {
  struct {
    const wchar_t* text;
    int timeOnly;
    int year, month, day, hour, minute, second;
  } const cases[] = {
      {L"10-25-2021 08:30:15", 0, 2021, 10, 25, 8, 30, 15},
      {L"  10-25-2021 08:30:15  ", 1, 2021, 10, 25, 8, 30, 15},
      {L"08:30:15", 1, 2010, 1, 1, 8, 30, 15},
      {L"10-25-2021", 0, 2021, 10, 25, 0, 0, 0},
      {L"10-25-2021", 1, 2010, 1, 1, 0, 0, 0},  // taken as a time: fewer than three pieces
      {L"", 0, 2010, 1, 1, 0, 0, 0},
      {L"10-25 08:30", 0, 2010, 1, 1, 0, 0, 0},  // short date and time keep the start
      {L"10-25-2021 08:30:15 extra", 0, 2021, 10, 25, 8, 30, 15},
      {L"2-29-2020 23:59:59", 0, 2020, 2, 29, 23, 59, 59},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CDtFmt value{CString(c.text)};
    EXPECT_EQ(value.GetTime(c.timeOnly), CTime(c.year, c.month, c.day, c.hour, c.minute, c.second));
  }
}

TEST(DtFmt, GetTimeOutOfRangeThrows) {
  // One field at a time is out of range: month 13, day 32, hour 24, a year before CTime can begin,
  // minute 60. The exception reaches the caller, so whoever reads such texts must be ready for it.
  for (const wchar_t* text : {L"13-01-2021 00:00:00", L"01-32-2021", L"01-01-2021 24:00:00", L"01-01-1800",
                              L"01-01-2021 00:60:00"}) {
    SCOPED_TRACE(text);
    // The braces matter: with parentheses, CDtFmt value(CString(text)) would declare a function
    // and not create an object.
    CDtFmt value{CString(text)};
    EXPECT_THROW(value.GetTime(0), CInvalidArgException);
  }
}

}  // namespace
