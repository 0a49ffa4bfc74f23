// Private-profile files: reading and in-place editing of INI texts.
#include "Win/Profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Win/CodePage.h"
#include "Win/FileBytes.h"
#include "Win/FileSystem.h"
#include "Win/Numbers.h"

namespace {

// Treats an INI file as a list of byte spans, one per line, that are decoded and classified one at
// a time when needed. A read loads the file into its own Document, scans it for the section and
// key, and copies the result into the caller's buffer. A write runs the same scan, turns its
// findings into a single Edit, and renders the whole file again with the untouched lines copied as
// raw bytes. Because the Document belongs to the call, only work on the file itself needs the
// shared mutex.
constexpr std::size_t kMaxFileBytes = 4u << 20;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::mutex g_profileMutex;

enum class Encoding { kAnsi, kUtf8, kUtf16 };

// Offsets and lengths count bytes in Document::bytes, not characters: a UTF-16 line of three
// characters has len 6.
struct Span {
  std::size_t pos;
  std::size_t len;
};

// A file's bytes split into lines (without their line ends).
struct Document {
  Encoding encoding = Encoding::kAnsi;
  std::size_t bodyStart = 0;  // bytes of the byte-order mark
  std::string bytes;
  std::vector<Span> lines;
};

// kMissing and kFailed are kept apart for the writer. It creates a missing file, but must refuse
// one it could not read, or the old content would be replaced by the new entry alone.
enum class Load { kOk, kMissing, kFailed };

// kOther is a line with no '=' and no leading ';' or '['. It is never found as a key, but it
// counts as non-blank when the place for a new key is chosen.
enum class Kind { kBlank, kComment, kSection, kEntry, kOther };

struct Parsed {
  Kind kind = Kind::kOther;
  std::wstring_view name;   // section or key name, trimmed
  std::wstring_view value;  // entry value, trimmed and unquoted
};

// Lines in a section's range, as one pass over the file finds them.
struct SectionScan {
  bool found = false;
  std::size_t header = kNone;
  // Exclusive; equals lines.size() when the section runs to the end of the file.
  std::size_t end = kNone;           // first line after the section
  std::size_t lastNonBlank = kNone;  // header or last non-blank line in it
  std::size_t key = kNone;           // first entry of the key asked for
};

// Replaces lines [from, to) by new texts.
struct Edit {
  // Equal from and to insert before that line, empty texts delete the range, and from equal to the
  // number of lines appends.
  std::size_t from = 0;
  std::size_t to = 0;
  std::vector<std::wstring> texts;
};

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f'; }

std::wstring_view Trim(std::wstring_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Letters outside ASCII stay as they are, so names that differ only in the case of an accented
// letter are different names.
wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool SameName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

// Gives equal strings exactly where SameName gives true, so a hash set of folded names finds the
// same duplicates.
std::wstring FoldedName(std::wstring_view s) {
  std::wstring r(s);
  for (auto& c : r) c = FoldAscii(c);
  return r;
}

bool NativeFile(LPCWSTR file, std::string& out) {
  if (!file || !*file) return false;
  out = vplat::ToNativePath(file);
  return true;
}


// The caller makes sure that a whole unit starts at i. In UTF-16 the high byte must be zero too,
// otherwise a character such as U+010A (bytes 0A 01) would pass for a line feed.
bool IsUnit(const std::string& b, std::size_t i, char c, std::size_t unit) {
  return b[i] == c && (unit == 1 || b[i + 1] == '\0');
}

void SplitLines(Document& doc) {
  const std::string& b = doc.bytes;
  const std::size_t unit = doc.encoding == Encoding::kUtf16 ? 2 : 1;
  std::size_t start = doc.bodyStart;
  // Moves in whole units from the end of the byte-order mark, so a UTF-16 low byte is never paired
  // with the wrong high byte. An odd last byte is not tested and falls into the last line.
  for (std::size_t i = start; i + unit <= b.size(); i += unit) {
    if (!IsUnit(b, i, '\n', unit)) continue;
    std::size_t end = i;
    // The length test keeps an empty line from looking back past its own start. For "a\r\nb" the
    // line feed is at 2, the end moves back to 1, and the spans are {0,1} and {3,1}.
    if (end >= start + unit && IsUnit(b, end - unit, '\r', unit)) end -= unit;
    doc.lines.push_back({start, end - start});
    start = i + unit;
  }
  // Only text after the last line end makes another line. A file that ends in a line break gets no
  // empty extra line, so repeated writes do not make it grow.
  if (start < b.size()) doc.lines.push_back({start, b.size() - start});
}

Load LoadDocument(const std::string& native, Document& doc) {
  struct stat st;
  // Checked before reading because the result of ReadFileBytes is a plain yes or no, which cannot
  // tell a missing file from one that may not be read.
  if (::stat(native.c_str(), &st) != 0) return (errno == ENOENT || errno == ENOTDIR) ? Load::kMissing : Load::kFailed;
  if (!vplat::ReadFileBytes(native, doc.bytes, kMaxFileBytes)) return Load::kFailed;
  const std::string& b = doc.bytes;
  if (b.size() >= 2 && b[0] == '\xFF' && b[1] == '\xFE') {
    doc.encoding = Encoding::kUtf16;
    doc.bodyStart = 2;
  } else if (b.size() >= 3 && b.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    doc.encoding = Encoding::kUtf8;
    doc.bodyStart = 3;
  }
  SplitLines(doc);
  return Load::kOk;
}

std::wstring Decode(std::string_view raw, Encoding e) {
  const std::size_t unit = e == Encoding::kUtf16 ? 2 : 1;
  // Pure ASCII is widened directly, without the converters. An odd byte count in UTF-16 fails this
  // test and goes to the converter.
  bool ascii = raw.size() % unit == 0;
  for (std::size_t i = 0; ascii && i < raw.size(); i += unit) {
    ascii = static_cast<unsigned char>(raw[i]) < 0x80 && (unit == 1 || raw[i + 1] == '\0');
  }
  if (ascii) {
    std::wstring out;
    out.reserve(raw.size() / unit);
    for (std::size_t i = 0; i < raw.size(); i += unit) out += static_cast<wchar_t>(raw[i]);
    return out;
  }
  switch (e) {
    case Encoding::kUtf16: return vplat::Utf16LeToWide(raw);
    case Encoding::kUtf8: return vplat::Utf8ToWide(raw);
    default: return vplat::AnsiToWide(raw);
  }
}

std::string Encode(std::wstring_view text, Encoding e) {
  switch (e) {
    case Encoding::kUtf16: return vplat::WideToUtf16Le(text);
    case Encoding::kUtf8: return vplat::WideToUtf8(text);
    default: return vplat::WideToAnsi(text);
  }
}

// The result must be kept in a variable while a Parsed made from it is in use, since Classify
// returns views into it.
std::wstring LineText(const Document& doc, std::size_t i) {
  const Span s = doc.lines[i];
  return Decode(std::string_view(doc.bytes).substr(s.pos, s.len), doc.encoding);
}

// The length test stops a lone quote from matching itself. One pair is removed, so ""a"" keeps its
// inner quotes, and since trimming came earlier, blanks inside the quotes survive.
std::wstring_view Unquote(std::wstring_view v) {
  if (v.size() >= 2 && (v.front() == L'"' || v.front() == L'\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// Views into `text`, which must outlive the result.
Parsed Classify(const std::wstring& text) {
  Parsed p;
  const std::wstring_view t = Trim(text);
  if (t.empty()) {
    p.kind = Kind::kBlank;
  } else if (t.front() == L';') {
    p.kind = Kind::kComment;
  } else if (t.front() == L'[') {
    p.kind = Kind::kSection;
    const std::size_t close = t.find(L']');
    // Text after the ']' is ignored, and without a ']' the rest of the line is the name. In "[ab]"
    // the bracket is at 3, so close - 1 takes the two characters from position 1.
    p.name = Trim(t.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1));
  } else if (const std::size_t eq = t.find(L'='); eq != std::wstring_view::npos) {
    p.kind = Kind::kEntry;
    // Splits at the first '=', so "a=b=c" is key "a" with value "b=c".
    p.name = Trim(t.substr(0, eq));
    p.value = Unquote(Trim(t.substr(eq + 1)));
  }
  return p;
}

// Finds the first section named `section` and in it the first entry `key`
// (no key search when `key` is empty).
SectionScan ScanSection(const Document& doc, std::wstring_view section, std::wstring_view key) {
  SectionScan s;
  for (std::size_t i = 0; i < doc.lines.size(); ++i) {
    const std::wstring text = LineText(doc, i);
    const Parsed p = Classify(text);
    if (p.kind == Kind::kSection) {
      // The next header ends the section even when it repeats the same name, so entries under a
      // second section of that name are not reached.
      if (s.found) {
        s.end = i;
        return s;
      }
      if (SameName(p.name, section)) {
        s.found = true;
        // Starting lastNonBlank at the header puts the first key of an empty section directly
        // below it.
        s.header = s.lastNonBlank = i;
      }
      continue;
    }
    if (!s.found) continue;
    // The pass continues after the key is found, because end and lastNonBlank are not settled
    // until the section is over. Comments count here as well.
    if (p.kind != Kind::kBlank) s.lastNonBlank = i;
    // The empty test matters because a line such as "=x" is an entry with an empty name and would
    // match an empty key.
    if (p.kind == Kind::kEntry && s.key == kNone && !key.empty() && SameName(p.name, key)) s.key = i;
  }
  if (s.found) s.end = doc.lines.size();
  return s;
}

// An entry with nothing after '=' is found and gives "", so the string read returns an empty text
// there and not the default. On false the value is left alone.
bool FindValue(const Document& doc, std::wstring_view section, std::wstring_view key, std::wstring& value) {
  const SectionScan s = ScanSection(doc, section, key);
  if (s.key == kNone) return false;
  const std::wstring text = LineText(doc, s.key);
  value = std::wstring(Classify(text).value);
  return true;
}

// Section names (section empty) or the keys of one section, each once.
std::vector<std::wstring> ListNames(const Document& doc, const wchar_t* section) {
  std::vector<std::wstring> names;
  std::unordered_set<std::wstring> seen;
  // A null section asks for the section names, while an empty string is a real name that matches a
  // "[]" header.
  const std::wstring_view wanted = section ? Trim(section) : std::wstring_view();
  bool inSection = false;
  for (std::size_t i = 0; i < doc.lines.size(); ++i) {
    const std::wstring text = LineText(doc, i);
    const Parsed p = Classify(text);
    if (p.kind == Kind::kSection) {
      // The first spelling is the one listed: "[Main]" followed by "[MAIN]" gives "Main".
      if (!section && seen.insert(FoldedName(p.name)).second) names.emplace_back(p.name);
      // Stops at the header after the wanted section, so the list holds the same entries that a
      // lookup can find.
      if (section && inSection) break;
      inSection = section && SameName(p.name, wanted);
      continue;
    }
    if (inSection && p.kind == Kind::kEntry && seen.insert(FoldedName(p.name)).second) names.emplace_back(p.name);
  }
  return names;
}

DWORD CopyValue(const std::wstring& value, LPWSTR buffer, DWORD size) {
  // Needs size of at least 1, or size - 1 would wrap; the public function checks that. Five
  // characters into a buffer of 4 copy three and a NUL, and the result is 3.
  const std::size_t n = value.size() < size ? value.size() : size - 1;
  value.copy(buffer, n);
  buffer[n] = L'\0';
  return static_cast<DWORD>(n);
}

DWORD CopyList(const std::vector<std::wstring>& names, LPWSTR buffer, DWORD size) {
  std::wstring all;
  for (const auto& n : names) {
    all += n;
    all += L'\0';
  }
  // "ab" and "c" make five characters with their NULs and need a size of 6 for the closing one;
  // the result is then 5.
  if (all.size() + 1 <= size) {
    all.copy(buffer, all.size());
    buffer[all.size()] = L'\0';
    // An empty list has no name whose NUL could be the first of the closing pair, so both are
    // written here if there is room.
    if (all.empty() && size > 1) buffer[1] = L'\0';
    return static_cast<DWORD>(all.size());
  }
  // With a size of 1, size - 2 below would wrap to a huge count.
  if (size < 2) {
    buffer[0] = L'\0';
    return 0;
  }
  // With size 5, "ab" and "c" are cut to "ab" and its NUL, two more NULs follow, and the result is
  // 3.
  all.copy(buffer, size - 2);
  buffer[size - 2] = L'\0';
  buffer[size - 1] = L'\0';
  return size - 2;
}

bool HasLineBreak(const wchar_t* s) {
  for (; s && *s; ++s) {
    if (*s == L'\r' || *s == L'\n') return true;
  }
  return false;
}

// Whether the texts can be written so that they read back as the same names.
bool Writable(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  // A null text counts as having no line break, so deletions pass this test.
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  // The section must not be null here, as a view cannot be made from a null pointer.
  if (std::wstring_view(section).find(L']') != std::wstring_view::npos) return false;
  if (!key) return true;
  // The key is judged as reading will see it, trimmed: " ;a" would come back as a comment.
  const std::wstring_view k = Trim(key);
  return !k.empty() && k.find(L'=') == std::wstring_view::npos && k.front() != L'[' && k.front() != L';';
}

// The change a write makes; false when it changes nothing.
bool PlanEdit(const Document& doc, const wchar_t* section, const wchar_t* key, const wchar_t* value, Edit& edit) {
  const SectionScan s = ScanSection(doc, Trim(section), key ? Trim(key) : std::wstring_view());
  if (!key) {
    if (!s.found) return false;
    // The range runs to the next header, so comments and blank lines at the end of the section go
    // with it.
    edit = {s.header, s.end, {}};
    return true;
  }
  if (!value) {
    if (s.key == kNone) return false;
    edit = {s.key, s.key + 1, {}};
    return true;
  }
  // The search used trimmed names, but the entry is written with the key and value as given.
  const std::wstring entry = std::wstring(key) + L"=" + value;
  if (s.key != kNone) {
    // Compares the whole line, so an identical entry leaves the file untouched, while "a = 1" is
    // still rewritten as "a=1".
    if (LineText(doc, s.key) == entry) return false;
    edit = {s.key, s.key + 1, {entry}};
  } else if (s.found) {
    // Blank lines before the next header stay there. With the header at 0, an entry at 1 and a
    // blank at 2, the new entry goes in at 2, above the blank.
    edit = {s.lastNonBlank + 1, s.lastNonBlank + 1, {entry}};
  } else {
    const std::size_t n = doc.lines.size();
    edit = {n, n, {L"[" + std::wstring(section) + L"]", entry}};
  }
  return true;
}

std::string Render(const Document& doc, const Edit& edit) {
  const std::string eol = Encode(L"\r\n", doc.encoding);
  const std::size_t unit = doc.encoding == Encoding::kUtf16 ? 2 : 1;
  std::string out = doc.bytes.substr(0, doc.bodyStart);
  out.reserve(doc.bytes.size() + 256);
  auto emitNew = [&]() {
    for (const auto& t : edit.texts) out += Encode(t, doc.encoding) + eol;
  };
  for (std::size_t i = 0; i < doc.lines.size(); ++i) {
    // New text comes out before the skip test. A replacement thus takes the place of the old
    // lines, and with from equal to to nothing is skipped and line i follows the insertion.
    if (i == edit.from) emitNew();
    if (i >= edit.from && i < edit.to) continue;
    if (unit == 2 && doc.lines[i].len % 2 != 0) {
      out += Encode(LineText(doc, i), doc.encoding);  // a stray last byte: write what it reads as
    } else {
      out.append(doc.bytes, doc.lines[i].pos, doc.lines[i].len);
    }
    // Each kept line gets CR LF, including one that ended in LF alone and a last line without an
    // end, so appended text starts on its own line.
    out += eol;
  }
  // An append position is never reached in the loop; this also covers a new file, which has no
  // lines.
  if (edit.from >= doc.lines.size()) emitNew();
  return out;
}





}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName) {
  // CopyValue and CopyList rely on this check: both write at least one character.
  if (!buffer || size == 0) return 0;
  Document doc;
  std::string native;
  bool loaded = false;
  {
    // The lock covers loading only; the scan below works on this call's own copy.
    std::lock_guard<std::mutex> lock(g_profileMutex);
    loaded = NativeFile(fileName, native) && LoadDocument(native, doc) == Load::kOk;
  }
  if (!section || !key) return CopyList(loaded ? ListNames(doc, section) : std::vector<std::wstring>(), buffer, size);
  std::wstring value;
  // The default is copied as given, without the trimming and unquoting that a value from the file
  // gets.
  if (!loaded || !FindValue(doc, Trim(section), Trim(key), value)) value = defaultValue ? defaultValue : L"";
  return CopyValue(value, buffer, size);
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName) {
  if (!section || !key) return static_cast<UINT>(defaultValue);
  Document doc;
  std::string native;
  {
    std::lock_guard<std::mutex> lock(g_profileMutex);
    if (!NativeFile(fileName, native) || LoadDocument(native, doc) != Load::kOk) return static_cast<UINT>(defaultValue);
  }
  std::wstring value;
  // An empty value counts as missing here, unlike in the string read. A value without a number,
  // such as "abc", gives 0 and not the default.
  if (!FindValue(doc, Trim(section), Trim(key), value) || value.empty()) return static_cast<UINT>(defaultValue);
  return static_cast<UINT>(_wtoi(value.c_str()));
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
  std::string native;
  // The null test has to come before Writable, which makes a view of the section.
  if (!section || !NativeFile(fileName, native) || !Writable(section, key, value)) return FALSE;
  // Held from loading to replacing, so that two writers in this process cannot both start from the
  // same old content and lose one of the edits.
  std::lock_guard<std::mutex> lock(g_profileMutex);
  if (vplat::IsReadOnlyFile(native)) return FALSE;  // also when the write would change nothing
  Document doc;
  const Load loaded = LoadDocument(native, doc);
  if (loaded == Load::kFailed) return FALSE;
  Edit edit;
  // Deleting from a missing file ends here as a success, without creating the file.
  if (!PlanEdit(doc, section, key, value, edit)) return TRUE;
  const std::string bytes = Render(doc, edit);
  return (loaded == Load::kOk ? vplat::ReplaceFileBytes(native, bytes) : vplat::WriteNewFileBytes(native, bytes)) ? TRUE : FALSE;
}
