// The wide text type of the system, with the members of MFC's CString.
//
// Characters are wchar_t. Trimming without arguments removes ASCII white space
// (space, tab, CR, LF, VT, FF). CompareNoCase folds ASCII letters only, so
// Chinese texts compare by code unit. Format takes the MSVC wide formats.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Win/WideFormat.h"
#include "Win/WinTypes.h"

class CString {
 public:
  using XCHAR = wchar_t;

  CString() = default;
  CString(const wchar_t* s) : m_s(s ? s : L"") {}
  CString(const wchar_t* s, int length) : m_s(s ? std::wstring(s, length > 0 ? static_cast<size_t>(length) : 0) : std::wstring()) {}
  CString(wchar_t ch, int repeat = 1) : m_s(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}
  CString(std::wstring s) : m_s(std::move(s)) {}
  CString(std::wstring_view s) : m_s(s) {}
  // Narrow texts are taken as UTF-8 (the encoding of our sources).
  explicit CString(const char* utf8);

  // Size and access
  int GetLength() const { return static_cast<int>(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  // The character at `i`; a bad index raises CInvalidArgException.
  wchar_t GetAt(int i) const;
  void SetAt(int i, wchar_t ch);
  wchar_t operator[](int i) const { return GetAt(i); }
  const wchar_t* GetString() const { return m_s.c_str(); }
  operator const wchar_t*() const { return m_s.c_str(); }
  const std::wstring& str() const { return m_s; }
  std::wstring& str() { return m_s; }

  // A writable buffer of at least `minLength` characters; ReleaseBuffer(-1)
  // takes the text up to the first NUL.
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  // Comparison
  int Compare(const wchar_t* s) const;
  int CompareNoCase(const wchar_t* s) const;
  friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
  friend bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CString& a, const CString& b) { return a.m_s != b.m_s; }
  friend bool operator!=(const CString& a, const wchar_t* b) { return a.Compare(b) != 0; }
  friend bool operator!=(const wchar_t* a, const CString& b) { return b.Compare(a) != 0; }
  friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
  friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
  friend bool operator<=(const CString& a, const CString& b) { return a.m_s <= b.m_s; }
  friend bool operator>=(const CString& a, const CString& b) { return a.m_s >= b.m_s; }

  // Concatenation
  CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
  CString& operator+=(const wchar_t* s) { if (s) m_s += s; return *this; }
  CString& operator+=(wchar_t ch) { m_s += ch; return *this; }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
  friend CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
  friend CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
  friend CString operator+(wchar_t a, const CString& b) { CString r(a); r += b; return r; }
  void Append(const wchar_t* s) { *this += s; }
  void AppendChar(wchar_t ch) { m_s += ch; }

  // Trimming: without an argument ASCII white space, else the given characters.
  CString& Trim() { TrimRight(); return TrimLeft(); }
  CString& Trim(wchar_t ch) { TrimRight(ch); return TrimLeft(ch); }
  CString& Trim(const wchar_t* set) { TrimRight(set); return TrimLeft(set); }
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* set);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* set);

  // Searching: indices or -1.
  int Find(const wchar_t* sub, int start = 0) const;
  int Find(wchar_t ch, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* set) const;

  // Slicing; counts and starts are clamped as MFC clamps them.
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString SpanIncluding(const wchar_t* set) const;
  CString SpanExcluding(const wchar_t* set) const;
  // Next token after `start` separated by any of `set`; `start` becomes -1 at the end.
  CString Tokenize(const wchar_t* set, int& start) const;

  // Editing; counts of replacements or of removed characters.
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  int Replace(const wchar_t* oldText, const wchar_t* newText);
  int Replace(wchar_t oldCh, wchar_t newCh);
  int Remove(wchar_t ch);
  int Insert(int index, const wchar_t* s);
  int Insert(int index, wchar_t ch);
  int Delete(int index, int count = 1);

  // Formatting with the MSVC wide formats; CString arguments are passed as texts.
  template <class... A>
  void Format(const wchar_t* fmt, const A&... args) {
    m_s = vplat::FormatW(fmt ? fmt : L"", args...);
  }
  template <class... A>
  void AppendFormat(const wchar_t* fmt, const A&... args) {
    m_s += vplat::FormatW(fmt ? fmt : L"", args...);
  }

 private:
  std::wstring m_s;
};

// Lets a CString pass straight into the formatting functions.
inline vplat::FmtArg MakeFmtArg(const CString& s) { return vplat::MakeFmtArg(s.GetString()); }

namespace std {
template <>
struct hash<CString> {
  size_t operator()(const CString& s) const noexcept { return hash<wstring>()(s.str()); }
};
}  // namespace std

namespace vplat {
// Upper-case form of ASCII letters only.
wchar_t AsciiUpper(wchar_t c);
// Compares ignoring the case of ASCII letters; <0, 0, >0.
int CompareNoCaseAscii(std::wstring_view a, std::wstring_view b);
bool IsAsciiSpace(wchar_t c);
}  // namespace vplat
