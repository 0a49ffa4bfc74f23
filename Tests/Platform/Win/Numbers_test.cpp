// _wtof and friends: C-locale parsing that stops at the first bad character.
#include <climits>

#include <gtest/gtest.h>

#include "Win/Numbers.h"

namespace {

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
    EXPECT_EQ(_wtol(c.text), c.want);
  }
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : L"(null)");
    EXPECT_DOUBLE_EQ(_wtof(c.text), c.want);
  }
}

TEST(Numbers, IntegerText) {
  EXPECT_EQ(vplat::IntToWide(-42), L"-42");
  EXPECT_EQ(vplat::IntToWide(INT_MIN), L"-2147483648");
  EXPECT_EQ(vplat::IntToWide(255, 16), L"ff");
  EXPECT_EQ(vplat::IntToWide(-1, 16), L"ffffffff");
  EXPECT_EQ(vplat::Int64ToWide(LLONG_MIN), L"-9223372036854775808");
  EXPECT_EQ(vplat::IntToWide(5, 1), L"");
}

}  // namespace
