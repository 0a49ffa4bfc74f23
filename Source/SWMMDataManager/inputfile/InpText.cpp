// How texts and numbers must look for the SWMM 5 engine's input reader.
#include "inputfile/InpText.h"

#include <cmath>

#include "Win/CodePage.h"
#include "services/Log.h"

namespace InpText {
namespace {

// The text in the file's code page.
std::string FileForm(const CString& text) {
  const int n = WideCharToMultiByte(CP_ACP, 0, text.GetString(), text.GetLength(), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, text.GetString(), text.GetLength(), bytes.data(), n, nullptr, nullptr);
  return bytes;
}

bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }
// What the reader takes as a separator between tokens.
bool IsSeparator(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\f' || c == L'\v'; }
bool IsBlank(wchar_t c) { return IsSeparator(c) || IsLineBreak(c); }

// A line whose first token begins with "[": the reader would start a section
// there (quotes around the token are dropped before it looks).
bool StartsSection(const CString& line) {
  int i = 0;
  while (i < line.GetLength() && IsBlank(line[i])) ++i;
  if (i < line.GetLength() && line[i] == L'"') ++i;
  return i < line.GetLength() && line[i] == L'[';
}

// The longest start of the line whose code-page form fits kMaxLineBytes.
CString CutToFit(const CString& line) {
  if (FileBytes(line) <= kMaxLineBytes) return line;
  int bytes = 0;
  int keep = 0;
  for (; keep < line.GetLength(); ++keep) {
    const int width = FileBytes(CString(line[keep]));
    if (bytes + width > kMaxLineBytes) break;
    bytes += width;
  }
  LogWarn(L"输入文件: 超过%d字节的行被截断: %s", kMaxLineBytes, line.Left(40));
  return line.Left(keep);
}

}  // namespace

int FileBytes(const CString& text) { return static_cast<int>(FileForm(text).size()); }

int DoubleByteCount(const CString& text) { return FileBytes(text) - text.GetLength(); }

CString Name(const CString& name) {
  CString out;
  for (int i = 0; i < name.GetLength(); ++i) {
    const wchar_t c = name[i];
    if (IsLineBreak(c)) continue;
    const bool bad = IsSeparator(c) || c == L';' || c == L'"' || (c == L'[' && out.IsEmpty());
    out += bad ? L'_' : c;
  }
  return out;
}

bool IsNone(const CString& name) { return name.IsEmpty() || name == L"*" || name == L"无"; }

std::string EngineKey(const CString& name) {
  std::string key = FileForm(name);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

CString Text(const CString& text) {
  CString out;
  bool blank = false;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (IsLineBreak(c)) continue;
    blank = blank || IsSeparator(c);
    out += (c == L';' || c == L'"') ? L'_' : c;
  }
  return blank ? L"\"" + out + L"\"" : out;
}

std::vector<CString> FreeLines(const CString& text) {
  std::vector<CString> lines;
  int start = 0;
  for (;;) {
    const int end = text.Find(L'\n', start);
    CString line = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
    if (StartsSection(line)) line = L";" + line;
    lines.push_back(CutToFit(line));
    if (end < 0) break;
    start = end + 1;
  }
  return lines;
}

std::vector<CString> DescriptionLines(const CString& desc) {
  constexpr int kPiece = 100;
  CString text = desc;
  text.Replace(L"\n", L"\n;");
  text.Trim();
  std::vector<CString> lines;
  for (int i = 0; i < text.GetLength(); i += kPiece) lines.push_back(L";" + text.Mid(i, kPiece));
  return lines;
}

namespace {
// The values Number wrote as "0" since TakeNonFinite last ran (one writer
// works at a time: every operation runs on the caller's thread).
int g_nonFinite = 0;
double g_firstNonFinite = 0.0;
}  // namespace

CString Number(double value, bool threeDecimals) {
  if (!std::isfinite(value)) {
    if (g_nonFinite++ == 0) g_firstNonFinite = value;
    return L"0";
  }
  CString text;
  text.Format(threeDecimals && std::fabs(value) >= 0.1 ? L"%.3f" : L"%f", value);
  text.TrimRight(L'0');
  text.TrimRight(L'.');
  return text;
}

int TakeNonFinite(double& first) {
  const int count = g_nonFinite;
  first = g_firstNonFinite;
  g_nonFinite = 0;
  return count;
}

CString NumberList(const AcArray<double>& values, int width) {
  CString text;
  for (int i = 0; i < values.length(); ++i) {
    const CString number = Number(values[i], false);
    text += number;
    if (i + 1 == values.length()) break;
    if (number.GetLength() < width) {
      text += CString(L' ', width - number.GetLength());
    } else {
      text += L' ';
    }
  }
  return text;
}

}  // namespace InpText
