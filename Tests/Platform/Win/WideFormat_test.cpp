// MSVC-style wide formatting: string arguments, run-time built widths,
// numbers, and the C locale whatever the process locale.
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

TEST(WideFormat, RunTimeFieldsAreBoundedAndOddNumbersConvertSafely) {
  // A width or precision taken from the arguments is bounded as a written one is.
  const std::size_t widest = vplat::FormatW(L"%99999999d", 1).size();
  EXPECT_LE(widest, 100000u);
  EXPECT_EQ(vplat::FormatW(L"%*d", INT_MAX, 1).size(), widest);
  const std::wstring leftMost = vplat::FormatW(L"%*d|", INT_MIN, 7);  // INT_MIN: left-justified, bounded
  EXPECT_EQ(leftMost.size(), widest + 1);
  EXPECT_EQ(leftMost.substr(0, 2), L"7 ");
  EXPECT_EQ(vplat::FormatW(L"%*d|", -3, 7), L"7  |");
  EXPECT_LE(vplat::FormatW(L"%.*f", INT_MAX, 1.0).size(), widest + 2);
  EXPECT_EQ(vplat::FormatW(L"%.*f", INT_MIN, 0.5), L"0.500000");  // a negative precision is none

  // Doubles given to integer conversions: NaN is 0, others saturate.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(vplat::FormatW(L"%d %d %d %d", nan, 2.9, -2.9, 1e300), L"0 2 -2 9223372036854775807");
  EXPECT_EQ(vplat::FormatW(L"%d %u", -inf, nan), L"-9223372036854775808 0");
  EXPECT_EQ(vplat::FormatW(L"[%*d]", nan, 5), L"[5]");  // a NaN width is none
}

// The process locale as it was, set again at the end of the scope.
struct LocaleRestorer {
  std::string saved = std::setlocale(LC_ALL, nullptr) ? std::setlocale(LC_ALL, nullptr) : "C";
  ~LocaleRestorer() { std::setlocale(LC_ALL, saved.c_str()); }
};

// Fixed-point conversions are written without the C library's printf; they
// must give its bytes for every value, rounding of exact halves included.
TEST(WideFormat, FixedPointIsWhatTheCLibraryWrites) {
  std::mt19937_64 random(2024);
  std::vector<double> values = {0.5, 1.5, 2.5, -2.5, 0.125, 0.375, -0.0, 0.0, 1e-7, 5e-324, 1e308, -1.7976931348623157e308,
                                500000.0, 3010007.25, 0.1, 1.0 / 3};
  for (int i = 0; i < 6000; ++i) {
    const std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any)) values.push_back(any);
    const auto n = static_cast<long long>(random() % 2000000000001ULL) - 1000000000000LL;
    values.push_back(static_cast<double>(n) / static_cast<double>(1ULL << (random() % 24)));  // halves and quarters
    values.push_back(static_cast<double>(n % 100000000) / 1000.0);
  }
  const char* formats[] = {"%f", "%.0f", "%.1f", "%.2f", "%.3f", "%.10f", "%.17f", "%12f", "%-12.2f", "%3.1f"};
  for (double v : values) {
    for (const char* f : formats) {
      char want[512];
      std::snprintf(want, sizeof want, f, v);
      const std::wstring wide(f, f + std::strlen(f));
      ASSERT_EQ(vplat::FormatW(wide.c_str(), v), std::wstring(want, want + std::strlen(want))) << f << " " << want;
    }
  }
}

// The build makes the locale in its tree, where the test process looks.
TEST(WideFormat, NumbersIgnoreACommaLocale) {
  const LocaleRestorer restorer;
  const char* folder = std::getenv("LOCPATH");
  ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"))
      << "the de_DE.UTF-8 locale did not load from " << (folder ? folder : "(no LOCPATH)")
      << " (the build makes it there; install the locales package)";
  ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));  // the locale really writes commas
  EXPECT_EQ(vplat::FormatW(L"%.3f|%g|%f|%.2e", 1.5, 0.25, 2.0, 1250.0), L"1.500|0.25|2.000000|1.25e+03");
  EXPECT_DOUBLE_EQ(_wtof(L"1.5"), 1.5);
  EXPECT_DOUBLE_EQ(_wtof(L"2,5"), 2.0);  // a comma ends the number
}

}  // namespace
