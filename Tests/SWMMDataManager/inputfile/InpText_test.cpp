// The text rules of the input file: number texts, code-page widths, names,
// other texts, free-text lines and description comment lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "WriteInputFile.h"
#include "inputfile/InpText.h"

namespace {

TEST(InpText, FormatNumber) {
  struct Case {
    double value;
    bool three;
    const wchar_t* text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {100.0, true, L"100"},
      {0.0, true, L"0"},
      {2.5, true, L"2.5"},
      {1.23456, true, L"1.235"},
      {1.23456, false, L"1.23456"},
      {12.3456, true, L"12.346"},
      {12.3456, false, L"12.3456"},
      {1000000.0, true, L"1000000"},
      {-2.5, true, L"-2.5"},
      // below 0.1 six decimals keep small coefficients and slopes
      {0.0125, true, L"0.0125"},
      {0.0005, true, L"0.0005"},
      {0.0004, true, L"0.0004"},
      {-0.0004, true, L"-0.0004"},
      {-0.0001, true, L"-0.0001"},
      {0.0999996, true, L"0.1"},
      {0.1, true, L"0.1"},
      {0.12345, true, L"0.123"},
      {1e-7, true, L"0"},
      {-1e-7, true, L"-0"},
      // never inf or nan
      {inf, true, L"0"},
      {-inf, false, L"0"},
      {std::nan(""), true, L"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CWriteInputFile::FormatNumber(c.value, c.three), CString(c.text));
  }
}

TEST(InpText, NonFiniteNumbersAreLogged) {
  vtest::LogCapture log;
  CWriteInputFile::FormatNumber(std::numeric_limits<double>::infinity(), true);
  EXPECT_NE(log.Text().find(L"不是有限数"), std::wstring::npos);
}

TEST(InpText, DoubleByteCount) {
  EXPECT_EQ(CWriteInputFile::DoubleByteCount(L""), 0);
  EXPECT_EQ(CWriteInputFile::DoubleByteCount(L"J-12_a"), 0);
  EXPECT_EQ(CWriteInputFile::DoubleByteCount(L"雨量计"), 3);
  EXPECT_EQ(CWriteInputFile::DoubleByteCount(L"名称a1"), 2);
  EXPECT_EQ(CWriteInputFile::DoubleByteCount(L"a\u0E01"), 0);  // not in the code page: one '?'
}

TEST(InpText, NamesStayOneTokenAndNeverOpenASection) {
  const std::vector<std::pair<CString, CString>> cases = {
      {L"J1", L"J1"},         {L"管 1", L"管_1"},    {L"a\tb", L"a_b"},  {L"a;b", L"a_b"},
      {L"a\"b\"", L"a_b_"},   {L"a\r\nb", L"ab"},    {L"[FILES]", L"_FILES]"},
      {L"x[1]", L"x[1]"},     {L"", L""},           {L" ", L"_"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(name.str()));
    EXPECT_EQ(InpText::Name(name), text);
  }
}

TEST(InpText, EngineKeyComparesBytesIgnoringAsciiCase) {
  EXPECT_EQ(InpText::EngineKey(L"Node1"), InpText::EngineKey(L"NODE1"));
  EXPECT_NE(InpText::EngineKey(L"名1"), InpText::EngineKey(L"称1"));
  // 丄 and 乤 differ only in a trail byte that is an ASCII letter: one name for the engine
  EXPECT_EQ(InpText::EngineKey(L"丄"), InpText::EngineKey(L"乤"));
}

TEST(InpText, OtherTextsAreQuotedWhenTheyHoldBlanks) {
  EXPECT_EQ(InpText::Text(L"D:\\气象\\climate.dat"), L"D:\\气象\\climate.dat");
  EXPECT_EQ(InpText::Text(L"C:\\Program Files\\a.dat"), L"\"C:\\Program Files\\a.dat\"");
  EXPECT_EQ(InpText::Text(L"a;b \"c\"\r\n"), L"\"a_b _c_\"");
  EXPECT_EQ(InpText::Text(L""), L"");
}

TEST(InpText, FreeLines) {
  using Lines = std::vector<CString>;
  EXPECT_EQ(InpText::FreeLines(L""), Lines({L""}));
  EXPECT_EQ(InpText::FreeLines(L"a\nb\n"), Lines({L"a", L"b", L""}));
  // a line that would start a section for the engine is written behind ";"
  EXPECT_EQ(InpText::FreeLines(L"道路\n[FILES]\n  [OPTIONS]\n\"[X]\"\nx[1]"),
            Lines({L"道路", L";[FILES]", L";  [OPTIONS]", L";\"[X]\"", L"x[1]"}));
}

TEST(InpText, FreeLinesAreCutAtACharacterBoundary) {
  const CString ascii(L'a', 1500);
  EXPECT_EQ(InpText::FreeLines(ascii)[0], CString(L'a', 1000));
  const CString chinese(L'名', 600);  // 1200 bytes
  EXPECT_EQ(InpText::FreeLines(chinese)[0], CString(L'名', 500));
  // 999 bytes, then a character of two that would pass 1000
  const CString mixed = CString(L'a', 999) + L"名b";
  EXPECT_EQ(InpText::FreeLines(mixed)[0], CString(L'a', 999));
  // the ";" put before a section line counts
  const CString section = L"[" + CString(L'x', 999);
  EXPECT_EQ(InpText::FreeLines(section)[0], L";[" + CString(L'x', 998));
}

TEST(InpText, DescriptionLines) {
  using Lines = std::vector<CString>;
  EXPECT_EQ(InpText::DescriptionLines(CString(L'd', 100)), Lines({L";" + CString(L'd', 100)}));
  EXPECT_EQ(InpText::DescriptionLines(CString(L'd', 101)), Lines({L";" + CString(L'd', 100), L";d"}));
  EXPECT_EQ(InpText::DescriptionLines(CString(L'名', 250)).size(), 3u);  // characters, not bytes
  EXPECT_TRUE(InpText::DescriptionLines(L" \t  ").empty());
  EXPECT_TRUE(InpText::DescriptionLines(L"").empty());
  // a line break starts another comment line
  EXPECT_EQ(InpText::DescriptionLines(L" 雨水\n[FILES] \n"), Lines({L";雨水\n;[FILES] \n;"}));
}

TEST(InpText, NumberListKeepsWidthOrBlank) {
  AcArray<double> values;
  for (double v : {0.5, 1234567.25, 0.0, 2.0}) values.append(v);
  EXPECT_EQ(InpText::NumberList(values, 7), L"0.5    1234567.25 0      2");
  EXPECT_EQ(InpText::NumberList(values, 1), L"0.5 1234567.25 0 2");
  EXPECT_EQ(InpText::NumberList(AcArray<double>(), 7), L"");
}

}  // namespace
