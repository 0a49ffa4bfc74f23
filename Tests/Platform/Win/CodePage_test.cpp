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

TEST(CodePage, UnicodeFormsRefuseWhatTheyCannotCarry) {
  // Malformed UTF-8: one replacement per byte that starts no whole character.
  EXPECT_EQ(vplat::Utf8ToWide("\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80|\xF0\x9F\x98\x80"),
            L"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD|\U0001F600");
  // Characters no Unicode form holds (a lone surrogate, beyond U+10FFFF) are written as '?',
  // one whole code unit in UTF-16 and UTF-32, so the text after them stays in step.
  const std::wstring odd = std::wstring(L"a") + wchar_t(0xD800) + wchar_t(0x110000) + L"b";
  EXPECT_EQ(vplat::WideToUtf8(odd), "a??b");
  EXPECT_EQ(vplat::WideToUtf16Le(odd), std::string("a\0?\0?\0b\0", 8));
  EXPECT_EQ(vplat::WideToMultiByte(odd, "UTF-32LE"), std::string("a\0\0\0?\0\0\0?\0\0\0b\0\0\0", 16));
  EXPECT_EQ(vplat::Utf16LeToWide(std::string("\x00\xD8" "a\0" "b", 5)), L"\uFFFDa\uFFFD");  // lone surrogate, odd byte
}

TEST(CodePage, OneConverterServesManyTexts) {
  vplat::CodePageConverter gbk("CP936");
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(gbk.FromWide(L"名称\u0E01a"), "\xC3\xFB\xB3\xC6?a");
    EXPECT_EQ(gbk.ToWide("\xC3\xFB\xFF\xB3\xC6"), L"名\uFFFD称");
    EXPECT_EQ(gbk.ToWide("plain"), L"plain");
  }
  vplat::CodePageConverter unknown("NO-SUCH-CODE-PAGE");
  EXPECT_EQ(unknown.FromWide(L"a名"), "a?");
  EXPECT_EQ(unknown.ToWide("a\xC3"), L"a\uFFFD");
}

}  // namespace
