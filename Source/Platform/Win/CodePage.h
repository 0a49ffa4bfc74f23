// Text conversions between wide texts and byte encodings.
//
// The process has one "ANSI code page" (CP936, GBK, by default) used for the
// files the system writes in the Windows ANSI encoding. Conversions never
// fail: a character the target lacks becomes '?', an invalid byte U+FFFD
// (one per bad code unit: a byte, or two or four in UTF-16 and UTF-32).
// UTF-8, UTF-16LE and UTF-32LE are converted without iconv; every other code
// page goes through iconv descriptors that stay open: CodePageConverter for
// one user (a file), and a few per thread behind the functions below.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Win/WinTypes.h"

namespace vplat {

// Converts texts from and to one code page (an iconv name) for as many
// texts as its user has, opening its iconv descriptors once. One thread at a
// time may use it.
class CodePageConverter {
 public:
  explicit CodePageConverter(std::string codePage);
  ~CodePageConverter();
  CodePageConverter(CodePageConverter&&) noexcept;
  CodePageConverter& operator=(CodePageConverter&&) noexcept;

  const std::string& codePage() const;
  std::wstring ToWide(std::string_view bytes);
  std::string FromWide(std::wstring_view text);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The iconv name of the ANSI code page ("CP936" unless set otherwise).
std::string GetAnsiCodePage();
// Sets the ANSI code page; returns false (and keeps the old one) when iconv lacks it.
bool SetAnsiCodePage(const std::string& iconvName);

std::wstring Utf8ToWide(std::string_view bytes);
std::string WideToUtf8(std::wstring_view text);
// As Utf8ToWide and WideToUtf8, appending to `out`.
void AppendUtf8AsWide(std::string_view bytes, std::wstring& out);
void AppendWideAsUtf8(std::wstring_view text, std::string& out);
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
