// One text value made from numbers, points, times and arrays, and read back.
#include "entities/DtFmt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>

#include "Vo/FndBase.h"
#include "Win/Numbers.h"

namespace {

// Every split into strings uses the same options: the pieces as they stand,
// empty ones included; an empty text gives no pieces.
int Split(const CString& text, const wchar_t* separator, CStringArray& pieces) {
  return VoFndBaseU::SplitText(text, separator, pieces, VoFndBaseU::kSplitKeepAll);
}

CString ToCString(const std::wstring& text) { return CString(text.c_str(), static_cast<int>(text.size())); }

// Appends the characters of [begin, end), each widened.
void AppendNarrow(std::wstring& text, const char* begin, const char* end) {
  const size_t at = text.size();
  text.resize(at + static_cast<size_t>(end - begin));
  std::copy(begin, end, text.begin() + static_cast<std::ptrdiff_t>(at));
}

// Room for "%f" of any finite double: a sign, 309 digits, the point and six
// decimals.
constexpr int kFixedChars = 320;

// Appends "%f" of the value. A finite value is written by std::to_chars,
// which rounds as printf does; the infinities and NaN keep the text of the
// format engine.
void AppendFixed(std::wstring& text, double value) {
  if (!std::isfinite(value)) {
    CString special;
    special.Format(L"%f", value);
    text.append(special.GetString(), static_cast<size_t>(special.GetLength()));
    return;
  }
  char digits[kFixedChars];
  AppendNarrow(text, digits, std::to_chars(digits, digits + kFixedChars, value, std::chars_format::fixed, 6).ptr);
}

// Appends "%f" of each value, joined by ",".
void AppendFixedList(std::wstring& text, std::initializer_list<double> values) {
  const wchar_t* separator = L"";
  for (double value : values) {
    text += separator;
    AppendFixed(text, value);
    separator = L",";
  }
}

CString FixedList(std::initializer_list<double> values) {
  std::wstring text;
  AppendFixedList(text, values);
  return ToCString(text);
}

// "%f" of the value, without the trailing zeros of its fraction.
CString TidyNumber(double value) { return VoFndBaseU::TrimNumberText(FixedList({value})); }

// Appends each item's text and `separator` to one text, then removes every
// trailing separator. `room` is a guess of the text's length.
template <class Array, class Write>
CString Join(const Array& items, wchar_t separator, size_t room, Write write) {
  std::wstring text;
  text.reserve(room);
  for (const auto& item : items) {
    write(text, item);
    text += separator;
  }
  while (!text.empty() && text.back() == separator) text.pop_back();
  return ToCString(text);
}

// The white space CString::Trim removes.
bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}

// Calls `take(begin, end)` for each piece of [begin, end) between two
// `separator`s, in order, as Split splits: empty pieces included, none for an
// empty text.
template <class Take>
void ForEachPiece(const wchar_t* begin, const wchar_t* end, wchar_t separator, Take take) {
  if (begin == end) return;
  for (const wchar_t* from = begin;; ) {
    const wchar_t* at = std::find(from, end, separator);
    take(from, at);
    if (at == end) return;
    from = at + 1;
  }
}

template <class Take>
void ForEachPiece(const CString& text, wchar_t separator, Take take) {
  ForEachPiece(text.GetString(), text.GetString() + text.GetLength(), separator, take);
}

// [begin, end) read by `read` (_wtof, _wtoi) as a text of its own. A short
// piece is copied to the stack and ended there; a longer one gets a string.
template <class Read>
auto ReadPiece(const wchar_t* begin, const wchar_t* end, Read read) {
  wchar_t local[64];
  const size_t length = static_cast<size_t>(end - begin);
  if (length >= std::size(local)) return read(CString(begin, static_cast<int>(length)));
  std::copy(begin, end, local);
  local[length] = L'\0';
  return read(local);
}

// The first `count` pieces of [begin, end) split at ",", each read as a
// number; a missing piece reads 0.0.
void ReadCoordinates(const wchar_t* begin, const wchar_t* end, double* coords, int count) {
  std::fill(coords, coords + count, 0.0);
  int i = 0;
  ForEachPiece(begin, end, L',', [&](const wchar_t* b, const wchar_t* e) {
    if (i < count) coords[i] = ReadPiece(b, e, _wtof);
    ++i;
  });
}

void ReadCoordinates(const CString& text, double* coords, int count) {
  ReadCoordinates(text.GetString(), text.GetString() + text.GetLength(), coords, count);
}

}  // namespace

CDtFmt::CDtFmt() = default;

CDtFmt::CDtFmt(CString text) : m_text(text.Trim()) {}

CDtFmt::CDtFmt(int value) { m_text.Format(L"%d", value); }

CDtFmt::CDtFmt(double value, int prec) {
  if (prec < 0) {
    m_text = TidyNumber(value);
    return;
  }
  m_text.Format(L"%.*f", prec, value);
  m_text = VoFndBaseU::TrimNumberText(m_text);
}

CDtFmt::CDtFmt(const AcGePoint3d& point, int prec) {
  if (prec < 0) m_text = FixedList({point.x, point.y, point.z});
  else m_text.Format(L"%.*f,%.*f,%.*f", prec, point.x, prec, point.y, prec, point.z);
}

CDtFmt::CDtFmt(const AcGePoint2d& point, int prec) {
  if (prec < 0) m_text = FixedList({point.x, point.y});
  else m_text.Format(L"%.*f,%.*f", prec, point.x, prec, point.y);
}

CDtFmt::CDtFmt(const CTime& time) : m_text(time.Format(L"'%Y-%m-%d %H:%M:%S'")) {}

CDtFmt::CDtFmt(const AcArray<double>& values)
    : m_text(Join(values, L',', 12 * static_cast<size_t>(values.length()), AppendFixed)) {}

CDtFmt::CDtFmt(const AcArray<double>& values, int width, const CString& format) {
  const int count = values.length();
  for (int i = 0; i < count; ++i) {
    CString text = TidyNumber(values[i]);
    if (i + 1 < count) {
      if (text.GetLength() < width) text.Format(format, text);
      else text += L' ';
    }
    m_text += text;
  }
}

CDtFmt::CDtFmt(const AcArray<int>& values)
    : m_text(Join(values, L',', 0, [](std::wstring& text, int v) {
        char digits[16];  // "%d"
        AppendNarrow(text, digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
      })) {}

CDtFmt::CDtFmt(const CStringArray& items)
    : m_text(Join(items, L'^', 0, [](std::wstring& text, const CString& item) {
        text.append(item.GetString(), static_cast<size_t>(item.GetLength()));
      })) {}

CDtFmt::CDtFmt(const AcArray<AcGePoint3d>& points)
    : m_text(Join(points, L'^', 40 * static_cast<size_t>(points.length()),
                  [](std::wstring& text, const AcGePoint3d& p) { AppendFixedList(text, {p.x, p.y, p.z}); })) {}

void CDtFmt::SetStr(CString text) { m_text = text.Trim(); }

double CDtFmt::GetDouble() const { return _wtof(m_text); }

int CDtFmt::GetInt() const { return _wtoi(m_text); }

AcGePoint2d CDtFmt::GetPt2d() const {
  double c[2];
  ReadCoordinates(m_text, c, 2);
  return AcGePoint2d(c[0], c[1]);
}

AcGePoint3d CDtFmt::GetPt3d() const {
  double c[3];
  ReadCoordinates(m_text, c, 3);
  return AcGePoint3d(c[0], c[1], c[2]);
}

CTime CDtFmt::GetTime(int timeOnly) {
  m_text.Trim();
  int year = 2010, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  CStringArray parts;
  const int count = Split(m_text, L" ", parts);
  CString datePart, timePart;
  if (count == 1) {
    (timeOnly ? timePart : datePart) = parts[0];
  } else if (count >= 2) {
    datePart = parts[0];
    timePart = parts[1];
  }

  CStringArray pieces;
  if (Split(datePart, L"-", pieces) >= 3) {
    month = _wtoi(pieces[0]);
    day = _wtoi(pieces[1]);
    year = _wtoi(pieces[2]);
  }
  if (Split(timePart, L":", pieces) >= 3) {
    hour = _wtoi(pieces[0]);
    minute = _wtoi(pieces[1]);
    second = _wtoi(pieces[2]);
  }
  return CTime(year, month, day, hour, minute, second);
}

int CDtFmt::GetDblArr(AcArray<double>& values) const {
  values.removeAll();
  ForEachPiece(m_text, L',', [&](const wchar_t* b, const wchar_t* e) { values.append(ReadPiece(b, e, _wtof)); });
  return values.length();
}

int CDtFmt::GetIntArr(AcArray<int>& values) const {
  values.removeAll();
  ForEachPiece(m_text, L',', [&](const wchar_t* b, const wchar_t* e) { values.append(ReadPiece(b, e, _wtoi)); });
  return values.length();
}

int CDtFmt::GetStrArr(CStringArray& items) const {
  items.RemoveAll();
  Split(m_text, L"^", items);
  return static_cast<int>(items.GetSize());
}

int CDtFmt::GetPntArr(AcArray<AcGePoint3d>& points) const {
  points.removeAll();
  const wchar_t* text = m_text.GetString();
  const wchar_t* end = text + m_text.GetLength();
  if (text != end) points.setPhysicalLength(1 + static_cast<int>(std::count(text, end, L'^')));
  // Each piece trimmed on both sides as CDtFmt trims its text.
  ForEachPiece(text, end, L'^', [&](const wchar_t* b, const wchar_t* e) {
    while (b != e && IsBlank(*b)) ++b;
    while (e != b && IsBlank(e[-1])) --e;
    double c[3];
    ReadCoordinates(b, e, c, 3);
    points.append(AcGePoint3d(c[0], c[1], c[2]));
  });
  return points.length();
}
