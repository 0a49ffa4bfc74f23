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

}  // namespace
