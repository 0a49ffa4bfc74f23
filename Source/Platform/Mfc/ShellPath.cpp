// Shell path helpers on CString.
#include "Mfc/ShellPath.h"

#include <string>
#include <string_view>

namespace {

bool IsSep(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

bool HasDrive(std::wstring_view s) { return s.size() >= 2 && s[1] == L':' && IsAsciiLetter(s[0]); }

// Length of the part that PathRemoveFileSpecW never removes.
std::size_t RootLength(std::wstring_view s) {
  // "C:\a" gives 3 and "C:a" gives 2, so the separator belongs to the root only when it directly
  // follows the colon.
  if (HasDrive(s)) return s.size() >= 3 && IsSep(s[2]) ? 3 : 2;
  // For "\\srv" both leading separators are kept; the single-separator rule below would let one be
  // cut.
  if (s.size() >= 2 && IsSep(s[0]) && IsSep(s[1])) return 2;
  return !s.empty() && IsSep(s[0]) ? 1 : 0;
}

// Index of the extension's '.', or npos.
std::size_t ExtensionStart(std::wstring_view s) {
  std::size_t ext = std::wstring_view::npos;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == L'.') {
      ext = i;
    } else if (IsSep(s[i]) || s[i] == L' ') {
      // A dot before a separator or blank is forgotten: "a.b\c" has no extension, while "a.tar.gz"
      // yields 5, the last dot.
      ext = std::wstring_view::npos;
    }
  }
  return ext;
}

}  // namespace

BOOL PathAppendW(CString& path, LPCWSTR more) {
  if (!more) return FALSE;
  std::wstring_view m(more);
  if (HasDrive(m)) {
    path = CString(more);
    return TRUE;
  }
  while (!m.empty() && IsSep(m.front())) m.remove_prefix(1);
  if (m.empty()) return TRUE;
  // `s` is the string inside `path`, edited before `m` is read, and `m` only views the caller's
  // text, so `more` must not point into `path`.
  std::wstring& s = path.str();
  if (s.empty()) {
    s.assign(m);
    return TRUE;
  }
  std::size_t n = s.size();
  while (n > 0 && IsSep(s[n - 1])) --n;
  s.resize(n);
  s += L'\\';
  s += m;
  return TRUE;
}

CString PathFindFileNameW(LPCWSTR path) {
  if (!path) return CString();
  const wchar_t* name = path;
  for (const wchar_t* p = path; *p; ++p) {
    // The test of `p[1]` skips a trailing separator, and in "a\\b" it skips the first of the two,
    // so the name is "b".
    if ((IsSep(*p) || *p == L':') && p[1] && !IsSep(p[1])) name = p + 1;
  }
  return CString(name);
}

CString PathFindExtensionW(LPCWSTR path) {
  if (!path) return CString();
  const std::wstring_view s(path);
  const std::size_t ext = ExtensionStart(s);
  return ext == std::wstring_view::npos ? CString() : CString(s.substr(ext));
}

BOOL PathRemoveFileSpecW(CString& path) {
  std::wstring& s = path.str();
  const std::size_t root = RootLength(s);
  std::size_t sep = s.size();
  while (sep > 0 && !IsSep(s[sep - 1])) --sep;
  // `sep` is now one past the last separator, or 0 when there is none.
  std::size_t keep = sep == 0 ? 0 : sep - 1;
  // For "C:\a" `sep` is 3 and `keep` 2, which the root raises to 3, leaving "C:\". For "C:\"
  // itself `keep` then equals the size, so nothing is removed.
  if (keep < root) keep = root;
  if (keep >= s.size()) return FALSE;
  s.resize(keep);
  return TRUE;
}

BOOL PathRemoveExtensionW(CString& path) {
  const std::size_t ext = ExtensionStart(path.str());
  if (ext == std::wstring_view::npos) return FALSE;
  // Cutting at the dot's index removes the dot too: "a." becomes "a", and ".cfg" becomes empty.
  path.str().resize(ext);
  return TRUE;
}

BOOL PathAddBackslashW(CString& path) {
  std::wstring& s = path.str();
  // The empty test must come first, because back() on an empty string is undefined.
  if (s.empty() || IsSep(s.back())) return FALSE;
  s += L'\\';
  return TRUE;
}
