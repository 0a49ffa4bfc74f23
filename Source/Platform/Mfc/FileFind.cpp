// CFileFind over the folder listing of the platform.
#include "Mfc/FileFind.h"

#include <string_view>

#include "Mfc/ShellPath.h"

namespace {

// Finds the entries of one folder whose names fit a wildcard pattern and steps through them.
// FindFile collects all matches at once in m_found, FindNextFile moves the position, and the
// getters read the entry that Current returns. FindNextFile must therefore run once before the
// first entry can be read; until then the getters give empty, zero or FALSE results. Its FALSE
// also accompanies the last entry, so a loop has to process the entry before testing the result.
wchar_t Fold(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// Wildcard match in linear-times-backtrack steps (no exponential cases).
bool Glob(std::wstring_view pat, std::wstring_view name) {
  std::size_t p = 0, n = 0, starP = std::wstring_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pat.size() && pat[p] == L'*') {
      starP = p++;
      starN = n;
    } else if (p < pat.size() && (pat[p] == L'?' || Fold(pat[p]) == Fold(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::wstring_view::npos) {
      // On a mismatch the latest star takes one more character and matching restarts behind it.
      // For "*ab" on "aab", 'b' fails at index 1, the star absorbs the first 'a', and "ab" then
      // fits.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == L'*') ++p;
  return p == pat.size();
}

// Windows reads a trailing ".*" as "any extension or none".
bool Matches(std::wstring_view pat, std::wstring_view name) {
  if (pat == L"*" || pat == L"*.*") return true;
  if (Glob(pat, name)) return true;
  // Dropping the suffix lets "readme.*" match "readme", which has no dot.
  return pat.size() >= 2 && pat.substr(pat.size() - 2) == L".*" && Glob(pat.substr(0, pat.size() - 2), name);
}

}  // namespace

BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD flags) {
  (void)flags;
  Close();
  const std::wstring_view pat = pattern ? pattern : L"*.*";
  const std::size_t sep = pat.find_last_of(L"\\/");
  // The separator stays in m_root, so GetFilePath can simply join it and the name.
  m_root = sep == std::wstring_view::npos ? CString() : CString(pat.substr(0, sep + 1));
  const std::wstring_view namePattern = sep == std::wstring_view::npos ? pat : pat.substr(sep + 1);
  // A pattern ending in a separator names no entry and fails without listing the folder.
  if (namePattern.empty()) return FALSE;
  std::vector<vplat::FolderEntry> entries;
  if (!vplat::ListFolder(m_root.IsEmpty() ? std::wstring_view(L".") : std::wstring_view(m_root.str()), entries)) {
    return FALSE;
  }
  for (const wchar_t* dots : {L".", L".."}) {
    // The dot entries pass the same filter: "*" includes them, so it succeeds even in an empty
    // folder, while "*.txt" leaves them out.
    if (Matches(namePattern, dots)) m_found.push_back({dots, true, 0});
  }
  for (auto& e : entries) {
    if (Matches(namePattern, e.name)) m_found.push_back(std::move(e));
  }
  return m_found.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (m_next >= m_found.size()) return FALSE;
  m_hasCurrent = true;
  ++m_next;
  // m_next is already one past the current entry, so this tells whether another follows.
  return m_next < m_found.size() ? TRUE : FALSE;
}

void CFileFind::Close() {
  m_root.Empty();
  m_found.clear();
  m_next = 0;
  m_hasCurrent = false;
}

const vplat::FolderEntry* CFileFind::Current() const { return m_hasCurrent ? &m_found[m_next - 1] : nullptr; }

CString CFileFind::GetFileName() const {
  const auto* e = Current();
  return e ? CString(e->name) : CString();
}

CString CFileFind::GetFilePath() const {
  const auto* e = Current();
  return e ? m_root + CString(e->name) : CString();
}

CString CFileFind::GetFileTitle() const {
  CString title = GetFileName();
  PathRemoveExtensionW(title);
  return title;
}

ULONGLONG CFileFind::GetLength() const {
  const auto* e = Current();
  return e ? e->size : 0;
}

BOOL CFileFind::IsDirectory() const {
  const auto* e = Current();
  return e && e->isFolder ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const {
  const auto* e = Current();
  return e && e->isFolder && (e->name == L"." || e->name == L"..") ? TRUE : FALSE;
}
