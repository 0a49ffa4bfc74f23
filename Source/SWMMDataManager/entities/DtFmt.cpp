// One text value made from numbers, points, times and arrays, and read back.
#include "entities/DtFmt.h"

#include "Vo/FndBase.h"
#include "Win/Numbers.h"

namespace {

// Every split of a value text uses the same options: the pieces as they
// stand, empty ones included; an empty text gives no pieces.
int Split(const CString& text, const wchar_t* separator, CStringArray& pieces) {
  return VoFndBaseU::SplitText(text, separator, pieces, VoFndBaseU::kSplitKeepAll);
}

// "%f" of the value, without the trailing zeros of its fraction.
CString TidyNumber(double value) {
  CString text;
  text.Format(L"%f", value);
  return VoFndBaseU::TrimNumberText(text);
}

// The piece at `i` read as a number; 0.0 when there is no such piece.
double PieceAsDouble(const CStringArray& pieces, int i) {
  return i < pieces.GetSize() ? _wtof(pieces[i]) : 0.0;
}

// Appends each item's text and `separator` to one text, then removes every
// trailing separator.
template <class Array, class Write>
CString Join(const Array& items, wchar_t separator, Write write) {
  CString text;
  for (const auto& item : items) {
    write(text, item);
    text += separator;
  }
  text.TrimRight(separator);
  return text;
}

}  // namespace

CDtFmt::CDtFmt() = default;

CDtFmt::CDtFmt(CString text) : m_text(text.Trim()) {}

CDtFmt::CDtFmt(int value) { m_text.Format(L"%d", value); }

CDtFmt::CDtFmt(double value, int prec) {
  if (prec < 0) m_text.Format(L"%f", value);
  else m_text.Format(L"%.*f", prec, value);
  m_text = VoFndBaseU::TrimNumberText(m_text);
}

CDtFmt::CDtFmt(const AcGePoint3d& point, int prec) {
  if (prec < 0) m_text.Format(L"%f,%f,%f", point.x, point.y, point.z);
  else m_text.Format(L"%.*f,%.*f,%.*f", prec, point.x, prec, point.y, prec, point.z);
}

CDtFmt::CDtFmt(const AcGePoint2d& point, int prec) {
  if (prec < 0) m_text.Format(L"%f,%f", point.x, point.y);
  else m_text.Format(L"%.*f,%.*f", prec, point.x, prec, point.y);
}

CDtFmt::CDtFmt(const CTime& time) : m_text(time.Format(L"'%Y-%m-%d %H:%M:%S'")) {}

CDtFmt::CDtFmt(const AcArray<double>& values)
    : m_text(Join(values, L',', [](CString& text, double v) { text.AppendFormat(L"%f", v); })) {}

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
    : m_text(Join(values, L',', [](CString& text, int v) { text.AppendFormat(L"%d", v); })) {}

CDtFmt::CDtFmt(const CStringArray& items)
    : m_text(Join(items, L'^', [](CString& text, const CString& item) { text += item; })) {}

CDtFmt::CDtFmt(const AcArray<AcGePoint3d>& points)
    : m_text(Join(points, L'^', [](CString& text, const AcGePoint3d& p) {
        text.AppendFormat(L"%f,%f,%f", p.x, p.y, p.z);
      })) {}

void CDtFmt::SetStr(CString text) { m_text = text.Trim(); }

double CDtFmt::GetDouble() const { return _wtof(m_text); }

int CDtFmt::GetInt() const { return _wtoi(m_text); }

AcGePoint2d CDtFmt::GetPt2d() const {
  CStringArray pieces;
  Split(m_text, L",", pieces);
  return AcGePoint2d(PieceAsDouble(pieces, 0), PieceAsDouble(pieces, 1));
}

AcGePoint3d CDtFmt::GetPt3d() const {
  CStringArray pieces;
  Split(m_text, L",", pieces);
  return AcGePoint3d(PieceAsDouble(pieces, 0), PieceAsDouble(pieces, 1), PieceAsDouble(pieces, 2));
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
  CStringArray pieces;
  Split(m_text, L",", pieces);
  for (const CString& piece : pieces) values.append(_wtof(piece));
  return values.length();
}

int CDtFmt::GetIntArr(AcArray<int>& values) const {
  values.removeAll();
  CStringArray pieces;
  Split(m_text, L",", pieces);
  for (const CString& piece : pieces) values.append(_wtoi(piece));
  return values.length();
}

int CDtFmt::GetStrArr(CStringArray& items) const {
  items.RemoveAll();
  Split(m_text, L"^", items);
  return static_cast<int>(items.GetSize());
}

int CDtFmt::GetPntArr(AcArray<AcGePoint3d>& points) const {
  points.removeAll();
  CStringArray pieces;
  Split(m_text, L"^", pieces);
  for (CString& piece : pieces) points.append(CDtFmt(piece).GetPt3d());
  return points.length();
}
