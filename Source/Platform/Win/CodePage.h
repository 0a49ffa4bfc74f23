// Text conversions between wide texts and byte encodings.
//
// The process has one "ANSI code page" (CP936, GBK, by default) used for the
// files the system writes in the Windows ANSI encoding. Conversions never
// fail: a character the target lacks becomes '?', an invalid byte U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "Win/WinTypes.h"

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

constexpr UINT CP_ACP = 0;       // the ANSI code page
constexpr UINT CP_UTF8 = 65001;  // UTF-8

// Windows' conversion of a wide text into a code page (CP_ACP, CP_UTF8 or a
// code page number such as 936). `length` -1 takes the text up to its NUL and
// counts the NUL too. With `outSize` 0 it returns the bytes the result needs
// and writes nothing; otherwise it writes the result into `out` and returns
// its size, or 0 (nothing written) when `outSize` is too small. 0 also for a
// null text or a length below -1. Characters the code page lacks become '?'
// (`defaultChar` is not used); `usedDefault`, when given, tells whether any
// did. `flags` are ignored.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, BOOL* usedDefault);
