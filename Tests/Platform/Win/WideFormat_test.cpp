// MSVC-style wide formatting: string arguments, run-time built widths,
// numbers, and the C locale whatever the process locale.
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "Mfc/CString.h"
#include "Win/Numbers.h"
#include "Win/WideFormat.h"

namespace {

CString Fmt(const wchar_t* f, const CString& arg) {
  CString s;
  s.Format(f, arg);
  return s;
}

TEST(WideFormat, Conversions) {
  const CString name(L"名称");
  CString built15, builtNeg;
  built15.Format(L"%s-%ds ", L"%", 15);
  builtNeg.Format(L"%s-%ds ", L"%", -3);
  EXPECT_EQ(built15, L"%-15s ");
  EXPECT_EQ(builtNeg, L"%--3s ");

  struct Case {
    std::wstring got, want;
  } cases[] = {
      {Fmt(L"[%s]", name).str(), L"[名称]"},                   // a CString through %s
      {Fmt(built15, L"J1").str(), L"J1             " L" "},   // left-justified, width 15
      {Fmt(builtNeg, L"ab").str(), L"ab  "},                  // "--" still one left flag
      {Fmt(builtNeg, L"abcd").str(), L"abcd "},               // wider than the field
      {vplat::FormatW(L"%.*f", 2, 3.14159), L"3.14"},
      {vplat::FormatW(L"%.*lf", 0, 2.5), L"2"},
      {vplat::FormatW(L".%06ld", 123 * 1000L), L".123000"},
      {vplat::FormatW(L"%06ld", 42L), L"000042"},
      {vplat::FormatW(L"%02X", 10), L"0A"},
      {vplat::FormatW(L"%02X ", 0x1F600), L"1F600 "},          // never cut
      {vplat::FormatW(L"%08X", 0xBEEFu), L"0000BEEF"},
      {vplat::FormatW(L"%08X", -1), L"FFFFFFFF"},              // 32-bit as MSVC
      {vplat::FormatW(L"%c%c", L'名', L'a'), L"名a"},
      {vplat::FormatW(L"%d%%", 5), L"5%"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].got, cases[i].want);
  }
}

TEST(WideFormat, NumbersIgnoreACommaLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE")) {
    GTEST_SKIP() << "no de_DE locale on this machine";
  }
  EXPECT_EQ(vplat::FormatW(L"%.3f|%g|%f", 1.5, 0.25, 2.0), L"1.500|0.25|2.000000");
  EXPECT_DOUBLE_EQ(_wtof(L"1.5"), 1.5);
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
