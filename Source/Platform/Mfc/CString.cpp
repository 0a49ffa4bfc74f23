// CString members that are not inline.
#include "Mfc/CString.h"

#include <algorithm>
#include <cwchar>

#include "Mfc/Exceptions.h"
#include "Win/CodePage.h"

namespace vplat {

// Edits, searches, slices and compares the single std::wstring that a CString holds, with the
// ASCII-only case and white space rules kept in free functions that the members call. Reading or
// writing one character throws on a bad index, whereas slices and insertions clamp their positions
// and searches answer -1. Both trimming directions run through a template that takes a predicate,
// so each overload only supplies its test. Direct writes into the text go through GetBuffer or
// GetBufferSetLength first and ReleaseBuffer afterwards, which settles the final length.
wchar_t AsciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

static wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// Folding goes to lower case, which also fixes the order against the characters between Z and a:
// "a_" sorts before "aB", because '_' (95) is less than 'b' (98).
int CompareNoCaseAscii(std::wstring_view a, std::wstring_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const wchar_t x = AsciiLower(a[i]);
    const wchar_t y = AsciiLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // With an equal common part the shorter text comes first, so "ab" precedes "ABC".
  return a.size() < b.size() ? -1 : 1;
}

bool IsAsciiSpace(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}

}  // namespace vplat

namespace {

// wcschr also finds the terminating NUL, so without the `c != 0` test an embedded NUL would belong
// to every set. A null set contains nothing.
bool InSet(const wchar_t* set, wchar_t c) { return set && c != 0 && std::wcschr(set, c) != nullptr; }

template <class Pred>
void TrimLeftIf(std::wstring& s, Pred p) {
  size_t i = 0;
  while (i < s.size() && p(s[i])) ++i;
  s.erase(0, i);
}

template <class Pred>
void TrimRightIf(std::wstring& s, Pred p) {
  size_t n = s.size();
  while (n > 0 && p(s[n - 1])) --n;
  s.resize(n);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

CString::CString(const char* utf8) : m_s(vplat::Utf8ToWide(utf8 ? utf8 : "")) {}

wchar_t CString::GetAt(int i) const {
  if (i < 0 || i >= GetLength()) AfxThrowInvalidArgException();
  return m_s[static_cast<size_t>(i)];
}

void CString::SetAt(int i, wchar_t ch) {
  if (i < 0 || i >= GetLength()) AfxThrowInvalidArgException();
  m_s[static_cast<size_t>(i)] = ch;
}

wchar_t* CString::GetBuffer(int minLength) {
  // This only grows the text, filling with NULs: GetBuffer(10) on "abc" makes the length 10 until
  // ReleaseBuffer() cuts it back to 3.
  if (minLength > GetLength()) m_s.resize(static_cast<size_t>(minLength));
  return m_s.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  m_s.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // Scanning c_str() is bounded by the string's own terminator, even when the caller filled the
    // whole buffer.
    m_s.resize(std::wcslen(m_s.c_str()));
  } else if (static_cast<size_t>(newLength) <= m_s.size()) {
    // A length greater than the current one is ignored, so no characters are added here.
    m_s.resize(static_cast<size_t>(newLength));
  }
}

int CString::Compare(const wchar_t* s) const {
  // Null compares as an empty text. The result is reduced to -1, 0 or 1 because std::wstring
  // promises only a sign.
  const int r = m_s.compare(s ? s : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* s) const { return vplat::CompareNoCaseAscii(m_s, s ? s : L""); }

CString& CString::TrimLeft() { TrimLeftIf(m_s, vplat::IsAsciiSpace); return *this; }
CString& CString::TrimLeft(wchar_t ch) { TrimLeftIf(m_s, [ch](wchar_t c) { return c == ch; }); return *this; }
CString& CString::TrimLeft(const wchar_t* set) { TrimLeftIf(m_s, [set](wchar_t c) { return InSet(set, c); }); return *this; }
CString& CString::TrimRight() { TrimRightIf(m_s, vplat::IsAsciiSpace); return *this; }
CString& CString::TrimRight(wchar_t ch) { TrimRightIf(m_s, [ch](wchar_t c) { return c == ch; }); return *this; }
CString& CString::TrimRight(const wchar_t* set) { TrimRightIf(m_s, [set](wchar_t c) { return InSet(set, c); }); return *this; }

int CString::Find(const wchar_t* sub, int start) const {
  // A start equal to the length is accepted, so an empty `sub` is found at the very end; the
  // character overload has nothing to find there and rejects it.
  if (!sub || start < 0 || start > GetLength()) return -1;
  const size_t p = m_s.find(sub, static_cast<size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const size_t p = m_s.find(ch, static_cast<size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(wchar_t ch) const {
  const size_t p = m_s.rfind(ch);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const wchar_t* set) const {
  if (!set) return -1;
  const size_t p = m_s.find_first_of(set);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

CString CString::Left(int count) const {
  count = Clamp(count, 0, GetLength());
  return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  count = Clamp(count, 0, GetLength());
  return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

// The whole length is a deliberate overestimate that the two-argument form cuts to what remains.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = Clamp(first, 0, GetLength());
  // Limiting the count to what follows `first` avoids adding the two, which could overflow. Mid(2,
  // 100) on "abcde" becomes first 2, count 3 and gives "cde".
  count = Clamp(count, 0, GetLength() - first);
  return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* set) const {
  size_t n = 0;
  while (n < m_s.size() && InSet(set, m_s[n])) ++n;
  return CString(m_s.substr(0, n));
}

CString CString::SpanExcluding(const wchar_t* set) const {
  // A null set stops nothing, so the whole text is returned; SpanIncluding returns an empty one in
  // that case.
  size_t n = 0;
  while (n < m_s.size() && !InSet(set, m_s[n])) ++n;
  return CString(m_s.substr(0, n));
}

// `start` is the cursor between calls. On "a,,b" with "," the calls give "a" (start 2), "b" (start
// 4), then an empty text with start -1. Runs of separators are skipped, so empty fields are not
// reported, and the last token comes back before `start` turns negative.
CString CString::Tokenize(const wchar_t* set, int& start) const {
  if (start < 0) return CString();
  size_t i = static_cast<size_t>(start);
  while (i < m_s.size() && InSet(set, m_s[i])) ++i;
  if (i >= m_s.size()) {
    start = -1;
    return CString();
  }
  size_t j = i;
  while (j < m_s.size() && !InSet(set, m_s[j])) ++j;
  start = static_cast<int>(j < m_s.size() ? j + 1 : j);
  return CString(m_s.substr(i, j - i));
}

CString& CString::MakeUpper() {
  for (auto& c : m_s) c = vplat::AsciiUpper(c);
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : m_s) c = vplat::AsciiLower(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
  // An empty search text would match at each position without advancing, so the loop below would
  // not end.
  if (!oldText || !*oldText) return 0;
  const std::wstring from(oldText);
  const std::wstring to(newText ? newText : L"");
  std::wstring out;
  int n = 0;
  size_t i = 0;
  // The search runs over the old text and resumes after each match, so inserted text is not
  // searched again: replacing "aa" by "a" in "aaa" gives "aa" and returns 1.
  for (size_t p; (p = m_s.find(from, i)) != std::wstring::npos; i = p + from.size(), ++n) {
    out.append(m_s, i, p - i);
    out += to;
  }
  if (n == 0) return 0;
  out.append(m_s, i, std::wstring::npos);
  m_s.swap(out);
  return n;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
  int n = 0;
  for (auto& c : m_s) {
    if (c == oldCh) {
      c = newCh;
      ++n;
    }
  }
  return n;
}

int CString::Remove(wchar_t ch) {
  const size_t before = m_s.size();
  m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
  return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, const wchar_t* s) {
  index = Clamp(index, 0, GetLength());
  if (s) m_s.insert(static_cast<size_t>(index), s);
  return GetLength();
}

int CString::Insert(int index, wchar_t ch) {
  index = Clamp(index, 0, GetLength());
  m_s.insert(static_cast<size_t>(index), 1, ch);
  return GetLength();
}

int CString::Delete(int index, int count) {
  // A negative index moves to 0 without shortening the count, so Delete(-2, 3) removes the first
  // three characters. A count past the end is cut by erase.
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}
