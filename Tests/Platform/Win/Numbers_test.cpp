// _wtof and friends: C-locale parsing that stops at the first bad character.
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <locale.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Win/Numbers.h"

namespace {

// Checks number reading and writing against tables of known results and against the standard
// library as a reference. Random inputs come from fixed seeds, so a failing value comes back on
// the next run. Where the sign of zero matters, doubles are compared by their bytes, since ==
// takes -0.0 and 0.0 as equal. The fast short-decimal reader may refuse a text, but what it
// accepts must match std::from_chars exactly.
TEST(Numbers, IntegerParsing) {
  struct Case {
    const wchar_t* text;
    int want;
  } cases[] = {
      {L" 1", 1},         {L"12abc", 12},          {L"", 0},        {nullptr, 0},
      {L"abc", 0},        {L"\t-0012", -12},       {L"+7", 7},      {L"- 5", 0},
      {L"3.9", 3},        {L"1e3", 1},             {L"\u3000" L"5", 0},  // only ASCII blanks are skipped
      {L"99999999999", INT_MAX}, {L"-99999999999", INT_MIN},  // saturate as MSVC
      {L"2147483647", INT_MAX},  {L"-2147483648", INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : L"(null)");
    EXPECT_EQ(_wtoi(c.text), c.want);
    // _wtol must give the same 32-bit results: 99999999999 yields INT_MAX even where long has 64
    // bits.
    EXPECT_EQ(_wtol(c.text), c.want);
  }
  // The value is beyond 32 bits, and the next two texts lie one past either 64-bit limit, so they
  // saturate.
  EXPECT_EQ(_wtoi64(L"-9000000000x"), -9000000000LL);
  EXPECT_EQ(_wtoi64(L"9223372036854775808"), LLONG_MAX);
  EXPECT_EQ(_wtoi64(L"-9223372036854775809"), LLONG_MIN);
}

TEST(Numbers, FloatingParsing) {
  struct Case {
    const wchar_t* text;
    double want;
  } cases[] = {
      {L" 1", 1.0},   {L"12abc", 12.0}, {L"", 0.0},     {nullptr, 0.0}, {L"-3.5e2x", -350.0},
      {L" .5", 0.5},  {L"1,5", 1.0},    {L"abc", 0.0},  {L"-", 0.0},    {L"2.", 2.0},
      {L"1e", 1.0},   {L"  +0.125;", 0.125},
  };
  // The longest valid prefix counts: "-3.5e2x" gives -350, while "1e" gives 1 because an exponent
  // without digits is not part of the number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : L"(null)");
    EXPECT_DOUBLE_EQ(_wtof(c.text), c.want);
  }
}

TEST(Numbers, IntegerText) {
  EXPECT_EQ(vplat::IntToWide(-42), L"-42");
  EXPECT_EQ(vplat::IntToWide(INT_MIN), L"-2147483648");
  // In base 16 the number is written as its unsigned 32-bit pattern, so -1 becomes ffffffff and
  // not a text with a minus sign.
  EXPECT_EQ(vplat::IntToWide(255, 16), L"ff");
  EXPECT_EQ(vplat::IntToWide(-1, 16), L"ffffffff");
  EXPECT_EQ(vplat::Int64ToWide(LLONG_MIN), L"-9223372036854775808");
  // Base 1 has no digits to write with and gives an empty text.
  EXPECT_EQ(vplat::IntToWide(5, 1), L"");
}

// Usual number texts are read without wcstod: every text must read as
// wcstod reads it, to the last bit.
TEST(Numbers, FloatingParsingIsWhatWcstodReads) {
  std::mt19937_64 random(777);
  const std::wstring pieces[] = {L"-", L"+", L"0", L"1", L"7", L"9", L"00", L"123456789", L"9999999999999999999",
                                 L".", L"e", L"E", L"e-", L"e+", L"-3", L"308", L"400", L"x", L"0x1A", L"inf",
                                 L"nan", L" ", L",", L"5", L"2", L"4"};
  std::vector<std::wstring> texts = {L"1e-310", L"1e-400", L"1e309", L"-0", L"0x10", L"infinity", L".e5", L"1.e5",
                                     L"4.9406564584124654e-324", L"2.2250738585072011e-308", L"0.1", L"500000.000000",
                                     std::wstring(80, L'1') + L".5"};
  for (int i = 0; i < 40000; ++i) {
    std::wstring t;
    // Joins one to six pieces, which yields valid numbers, broken ones and numbers followed by
    // other text.
    for (int k = 1 + static_cast<int>(random() % 6); k > 0; --k) t += pieces[random() % std::size(pieces)];
    texts.push_back(t);
  }
  // The reference reads in an explicit C locale, so its decimal point doesn't depend on the
  // process locale.
  locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  for (const std::wstring& t : texts) {
    const wchar_t* p = t.c_str();
    while (*p == L' ') ++p;
    wchar_t* end = nullptr;
    const double want = wcstod_l(p, &end, c);
    // wcstod leaves end at the start when it finds no number; 0 is expected then.
    const double expected = end == p ? 0.0 : want;
    const double got = _wtof(t.c_str());
    // Comparing bytes tells -0 from 0. Two NaNs may differ in their bits and still count as equal.
    ASSERT_EQ(std::memcmp(&got, &expected, sizeof got) == 0 || (std::isnan(got) && std::isnan(expected)), true)
        << std::string(t.begin(), t.end()) << ": " << got << " vs " << expected;
  }
  freelocale(c);
}

TEST(Numbers, ShortestDoublesAreWhatToCharsWrites) {
  std::mt19937_64 random(12345);
  const double tens[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
  std::vector<double> values = {0.0, -0.0, 0.1, 1.0 / 3, 100000, 1e-5, 0.0001, 123456789012345.6, 1e15, -2.5,
                                5e-324, 1e300, std::numeric_limits<double>::infinity()};
  for (int i = 0; i < 200000; ++i) {
    const auto n = static_cast<long long>(random() % 2000000000000000ULL) - 1000000000000000LL;
    // The integer division drops up to 15 digits to vary the length, then a power of ten sets the
    // point: 123456789012345 / 10^10 is 12345, and / 100 gives 123.45.
    values.push_back(static_cast<double>(n / static_cast<long long>(std::pow(10, random() % 16))) / tens[random() % 8]);
    const std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    // Random bit patterns also bring in infinities, NaNs and very small or large exponents.
    values.push_back(any);
  }
  for (double v : values) {
    char want[64], got[vplat::kShortestDoubleChars];
    const std::string expected(want, std::to_chars(want, want + sizeof want, v).ptr);
    // Neither writer's text is taken to end with a NUL; the return value bounds it. The buffer has
    // exactly kShortestDoubleChars places, so the longest text must fit them.
    ASSERT_EQ(std::string(got, vplat::WriteShortestDouble(got, v)), expected);
  }
}

// Every text the short reading takes gives what from_chars gives; the rest is
// refused, so that the general reading sees it.
TEST(Numbers, ShortDecimalsReadAsFromCharsReads) {
  const auto fromChars = [](const std::string& t) {
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // A text that is only partly a number becomes NaN, so a short reading that accepted it would
    // fail the comparison.
    return r.ec == std::errc() && r.ptr == t.data() + t.size() ? v : std::nan("");
  };
  for (const char* refused : {"", "-", ".", "-.5", ".5", "5.", "+5", "1e5", "1.2.3", " 1", "1 ", "inf", "nan",
                              "1234567890123456", "0.1234567890123456", "1.00000000000000000000001", "--1", "0x10"}) {
    double v = 7;
    EXPECT_FALSE(vplat::ReadShortDecimal(refused, v)) << refused;
    // A refusal must leave the caller's value alone, hence the 7 set before.
    EXPECT_EQ(v, 7);
  }
  std::vector<std::string> texts = {"0", "-0", "-0.0", "00.5", "40", "0.500000", "0.013", "123456789012345",
                                    "0.000000000000000000001", "999999999999999", "-99999999.9999999"};
  std::mt19937_64 random(777);
  for (int i = 0; i < 200000; ++i) {
    std::string t = random() % 2 ? "-" : "";
    // One to ten whole digits and up to eleven decimals make 21 digits at most, so some texts pass
    // the 15-digit limit and are skipped below.
    const int whole = 1 + static_cast<int>(random() % 10), decimals = static_cast<int>(random() % 12);
    for (int k = 0; k < whole; ++k) t += static_cast<char>('0' + random() % 10);
    if (decimals) t += '.';
    for (int k = 0; k < decimals; ++k) t += static_cast<char>('0' + random() % 10);
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    double got = 0;
    const bool read = vplat::ReadShortDecimal(t, got);
    const double want = fromChars(t);
    if (!read) continue;  // more than 15 digits
    ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << t << ": " << got << " vs " << want;
  }
  double v = 0;
  ASSERT_TRUE(vplat::ReadShortDecimal("-0", v));
  // -0 == 0 holds, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(v));
}

}  // namespace
