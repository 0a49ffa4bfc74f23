// The foundation library's operations over the platform's files, code pages
// and property exchange.
#include "Vo/FndBase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "Win/CodePage.h"
#include "Win/FileBytes.h"
#include "Win/FileSystem.h"
#include "Xtp/PropExchange.h"

namespace {

// Provides text and file helpers that do their parsing on wide strings and leave disk access and
// code pages to the vplat functions. Reading and writing text files are not mirror images: reading
// picks the encoding from a byte-order mark, while writing converts to the ANSI code page.
// Splitting and list access share the trimming helper, and list access also relies on the
// parenthesis matcher to step over nested groups. No state is kept between calls.
bool Blank(wchar_t c) { return vplat::IsAsciiSpace(c); }

std::wstring Trimmed(const std::wstring& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && Blank(s[b])) ++b;
  while (e > b && Blank(s[e - 1])) --e;
  // For all-blank text b has reached e at the end of the string, where substr is still valid and
  // gives an empty text.
  return s.substr(b, e - b);
}

bool Native(LPCTSTR path, std::string& out) {
  if (!path || !*path) return false;
  out = vplat::ToNativePath(path);
  return true;
}





// Decodes text-file bytes: UTF-8 or UTF-16 after a byte-order mark, else ANSI.
std::wstring DecodeText(const std::string& bytes) {
  auto starts = [&](const char* bom, size_t n) { return bytes.size() >= n && bytes.compare(0, n, bom, n) == 0; };
  // The mark is cut off before decoding; left in, it would become the first character of the first
  // line and hide a comment mark there.
  if (starts("\xEF\xBB\xBF", 3)) return vplat::Utf8ToWide(std::string_view(bytes).substr(3));
  if (starts("\xFF\xFE", 2)) return vplat::Utf16LeToWide(std::string_view(bytes).substr(2));
  if (starts("\xFE\xFF", 2)) return vplat::MultiByteToWide(std::string_view(bytes).substr(2), "UTF-16BE");
  return vplat::AnsiToWide(bytes);
}

// Index of the ')' that closes the '(' at `open`, or npos.
size_t MatchingParen(const std::wstring& s, size_t open) {
  int depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    if (s[i] == L'(') ++depth;
    // The depth drops only on a ')', because && stops earlier for other characters. For "(a (b)
    // c)" from 0 it runs 1, 2, 1, 0 and the result is 8.
    if (s[i] == L')' && --depth == 0) return i;
  }
  return std::wstring::npos;
}

}  // namespace

namespace VoFndBaseU {

bool IsFileExist(LPCTSTR path) { return path && vplat::FileExists(path); }
bool IsFolderExist(LPCTSTR path) { return path && vplat::FolderExists(path); }
bool IsPathExist(LPCTSTR path) { return path && vplat::PathExists(path); }
bool CreateFolder(LPCTSTR path) { return path && vplat::CreateFolderTree(path); }

bool ExchangeYesNo(CXTPPropExchange* px, LPCTSTR key, int& flag, int def) { return PX_Bool(px, key, flag, def); }
bool ExchangeYesNo(CXTPPropExchange* px, LPCTSTR key, bool& value) { return PX_Bool(px, key, value); }

int SplitText(const CString& text, const CString& separator, CStringArray& pieces, unsigned flags) {
  pieces.RemoveAll();
  const std::wstring& s = text.str();
  const std::wstring& sep = separator.str();
  // Without this return an empty text would yield one empty piece.
  if (s.empty()) return 0;
  // The pieces are gathered first and moved into elements made in one go.
  std::vector<std::wstring> found;
  auto add = [&](std::wstring piece) {
    // Trimming comes first so that pieces of blanks only are dropped too when both flags are set.
    if (flags & kSplitTrim) piece = Trimmed(piece);
    if ((flags & kSplitDropEmpty) && piece.empty()) return;
    found.push_back(std::move(piece));
  };
  if (sep.empty()) {
    add(s);
  } else {
    size_t from = 0;
    for (size_t at = s.find(sep); at != std::wstring::npos; at = s.find(sep, from)) {
      add(s.substr(from, at - from));
      // The search resumes after the whole separator, so matches do not overlap: "aaa" split at
      // "aa" gives "" and "a".
      from = at + sep.size();
    }
    // The rest after the last separator; it is empty when the text ends with one.
    add(s.substr(from));
  }
  pieces.SetSize(static_cast<INT_PTR>(found.size()));
  for (size_t i = 0; i < found.size(); ++i) pieces[static_cast<INT_PTR>(i)].str() = std::move(found[i]);
  return static_cast<int>(pieces.GetSize());
}

CString TrimNumberText(const CString& text) {
  std::wstring s = text.str();
  const size_t dot = s.find(L'.');
  if (dot == std::wstring::npos) return text;
  auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
  size_t i = 0;
  while (i < dot && s[i] == L' ') ++i;
  if (i < dot && (s[i] == L'-' || s[i] == L'+')) ++i;
  for (; i < s.size(); ++i) {
    // Only the first '.' is exempt, so a second one or an exponent returns the text unchanged.
    if (i != dot && !digit(s[i])) return text;
  }
  size_t end = s.size();
  while (end > dot + 1 && s[end - 1] == L'0') --end;
  // The zero scan stops just after the '.', so zeros of the whole part survive: "100.000" shrinks
  // to length 4, "100.", and the point is then dropped to give "100".
  if (end == dot + 1) end = dot;
  s.resize(end);
  // Restores a digit when none is left at the end: ".000" becomes "0" and "-.0" becomes "-0".
  if (s.empty() || !digit(s.back())) s += L'0';
  return CString(std::move(s));
}

bool ReadTextFile(LPCTSTR path, CStringArray& entries, LPCTSTR commentMark, bool keepComments) {
  std::string native;
  std::string bytes;
  if (!Native(path, native) || vplat::FolderExists(path) || !vplat::ReadFileBytes(native, bytes)) return false;
  const std::wstring text = DecodeText(bytes);
  const std::wstring mark = commentMark ? commentMark : L"";
  CStringArray lines;
  auto add = [&](size_t from, size_t to) {
    std::wstring line = text.substr(from, to - from);
    // The mark counts only at the very start of a line; an indented one is kept as text.
    if (!keepComments && !mark.empty() && line.compare(0, mark.size(), mark) == 0) return;
    lines.Add(CString(std::move(line)));
  };
  size_t from = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r' && text[i] != L'\n') continue;
    add(from, i);
    // Takes CR LF as one line end; otherwise each pair would add an empty line.
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    from = i + 1;
  }
  // Adds a last line without an end; "a\n" gives one entry, not two.
  if (from < text.size()) add(from, text.size());
  entries = lines;
  return true;
}

bool WriteTextFile(LPCTSTR path, const CStringArray& entries, unsigned mode) {
  std::string native;
  if (!Native(path, native) || vplat::FolderExists(path)) return false;
  std::wstring text;
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    // No break goes before the first entry, so when appending it continues the file's last line if
    // that has no line end.
    if (i > 0 && !(mode & kWriteLineEnds)) text += L"\r\n";
    text += entries[i].str();
    if (mode & kWriteLineEnds) text += L"\r\n";
  }
  // The whole text is built and converted before the file is touched.
  const std::string bytes = vplat::WideToAnsi(text);
  return (mode & kWriteReplace) ? vplat::ReplaceFileBytes(native, bytes) : vplat::AppendFileBytes(native, bytes);
}

CString GetListItem(const CString& list, int index) {
  if (index < 0) return CString();
  std::wstring s = Trimmed(list.str());
  if (!s.empty() && s[0] == L'(') {
    // The outer pair is removed only if it spans the whole text: in "(a) (b)" the first group
    // closes at 2, so both groups stay as items.
    const size_t close = MatchingParen(s, 0);
    if (close == std::wstring::npos) {
      s.erase(0, 1);
    } else if (close + 1 == s.size()) {
      s = s.substr(1, close - 1);
    }
  }
  const size_t n = s.size();
  size_t i = 0;
  // The loop needs no end condition: after the skip, i stands on a character that starts an item,
  // so each pass moves forward until the index or the end is reached.
  for (int k = 0;; ++k) {
    while (i < n && (Blank(s[i]) || s[i] == L')')) ++i;
    if (i >= n) return CString();
    const size_t start = i;
    if (s[i] == L'(') {
      const size_t close = MatchingParen(s, i);
      i = close == std::wstring::npos ? n : close + 1;
    } else {
      while (i < n && !Blank(s[i]) && s[i] != L'(' && s[i] != L')') ++i;
    }
    // For "((5 2.3) (15 2.0))" and index 1, the stripped text has item 0 at 0 to 6 and item 1 from
    // 8, giving "(15 2.0)".
    if (k == index) return CString(s.substr(start, i - start));
  }
}

}  // namespace VoFndBaseU
