// Conversions between wide texts and the ANSI code page (GBK by default).
#include <string>

#include <gtest/gtest.h>

#include "Win/CodePage.h"

namespace {

TEST(CodePage, GbkRoundTripAndReplacement) {
  ASSERT_EQ(vplat::GetAnsiCodePage(), "CP936");
  const std::string gbk = vplat::WideToAnsi(L"中文名称a");
  EXPECT_EQ(gbk, "\xD6\xD0\xCE\xC4\xC3\xFB\xB3\xC6" "a");
  EXPECT_EQ(vplat::AnsiToWide(gbk), L"中文名称a");

  EXPECT_EQ(vplat::WideToAnsi(L"a\u0E01b"), "a?b");             // Thai is not in GBK
  EXPECT_EQ(vplat::AnsiToWide("a\xFF" "b"), L"a\uFFFDb");       // not a GBK byte
  EXPECT_EQ(vplat::AnsiToWide("a\xD6"), L"a\uFFFD");            // cut double-byte character
  EXPECT_EQ(vplat::Utf8ToWide("\xE4\xB8"), L"\uFFFD\uFFFD");    // cut UTF-8 sequence
}

TEST(CodePage, DoubleByteCountOfMixedText) {
  const std::wstring text = L"名称a";
  EXPECT_EQ(vplat::WideToAnsi(text).size() - text.size(), 2u);
}

TEST(CodePage, Utf16KeepsCharactersBeyondTheBmp) {
  const std::wstring text = L"a名\U0001F600";
  const std::string bytes = vplat::WideToUtf16Le(text);
  EXPECT_EQ(bytes.size(), 8u);  // a, 名, and a surrogate pair
  EXPECT_EQ(vplat::Utf16LeToWide(bytes), text);
}

TEST(CodePage, WideCharToMultiByteSizesAndWrites) {
  const wchar_t* text = L"名称a";
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr), 6);  // NUL counted
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 3, nullptr, 0, nullptr, nullptr), 5);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, 3, nullptr, 0, nullptr, nullptr), 7);
  EXPECT_EQ(WideCharToMultiByte(936, 0, L"ab", 2, nullptr, 0, nullptr, nullptr), 2);

  char buf[8] = {};
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 3, buf, 4, nullptr, nullptr), 0);  // too small
  EXPECT_EQ(buf[0], 0);
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 3, buf, sizeof buf, nullptr, nullptr), 5);
  EXPECT_EQ(std::string(buf, 5), "\xC3\xFB\xB3\xC6" "a");

  BOOL used = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"a\u0E01", 2, buf, sizeof buf, nullptr, &used), 2);
  EXPECT_EQ(std::string(buf, 2), "a?");
  EXPECT_TRUE(used);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, nullptr, -1, nullptr, 0, nullptr, nullptr), 0);
}

}  // namespace
