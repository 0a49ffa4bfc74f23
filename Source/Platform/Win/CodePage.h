// Text conversions between wide texts and byte encodings.
//
// The process has one "ANSI code page" (CP936, GBK, by default) used for the
// files the system writes in the Windows ANSI encoding. Conversions never
// fail: a character the target lacks becomes '?', an invalid byte U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace vplat {

// The iconv name of the ANSI code page ("CP936" unless set otherwise).
std::string GetAnsiCodePage();
// Sets the ANSI code page; returns false (and keeps the old one) when iconv lacks it.
bool SetAnsiCodePage(const std::string& iconvName);

std::wstring Utf8ToWide(std::string_view bytes);
std::string WideToUtf8(std::wstring_view text);
std::wstring MultiByteToWide(std::string_view bytes, const std::string& codePage);
std::string WideToMultiByte(std::wstring_view text, const std::string& codePage);
std::wstring AnsiToWide(std::string_view bytes);
std::string WideToAnsi(std::wstring_view text);
std::wstring Utf16LeToWide(std::string_view bytes);
std::string WideToUtf16Le(std::wstring_view text);

}  // namespace vplat
