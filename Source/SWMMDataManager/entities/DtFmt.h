// One text value made from a number, a point, a time or an array, and read
// back: numbers are joined by ",", texts and points by "^". Records keep their
// arrays in project and library files this way; the input-file writer uses the
// fixed-width form for lines of monthly values.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcGe.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Mfc/Time.h"
#include "SWMMExport.h"

class SWMMDM_API CDtFmt {
 public:
  // Constructors: each builds the text once.

  // "".
  CDtFmt();
  // The text, trimmed of white space on both sides.
  CDtFmt(CString text);
  // "%d".
  CDtFmt(int value);
  // "%f" when prec is below 0, else prec decimals; then the trailing zeros of
  // the fraction are removed ("2.5" for 2.5 with prec 3 or -1, "100" for 100).
  CDtFmt(double value, int prec = -1);
  // "x,y,z" ("%f" or prec decimals each); not tidied.
  CDtFmt(const AcGePoint3d& point, int prec = -1);
  // "x,y" likewise.
  CDtFmt(const AcGePoint2d& point, int prec = -1);
  // The local time as "'%Y-%m-%d %H:%M:%S'", single quotes included.
  CDtFmt(const CTime& time);
  // Each value "%f", joined by ","; an empty array gives "".
  CDtFmt(const AcArray<double>& values);
  // Fixed-width columns: each value "%f" tidied; every value but the last is
  // formatted with `format` (which receives the value's text as its one string
  // argument, e.g. "%-7s") when shorter than `width`, else followed by one
  // blank; the last value stands bare. An empty array gives "".
  CDtFmt(const AcArray<double>& values, int width, const CString& format);
  // Each value "%d", joined by ",".
  CDtFmt(const AcArray<int>& values);
  // The items joined by "^"; trailing empty items vanish ("a", "b", "" gives "a^b").
  CDtFmt(const CStringArray& items);
  // Each point "%f,%f,%f", joined by "^".
  CDtFmt(const AcArray<AcGePoint3d>& points);

  // Readers. A piece that is not a number reads as 0; none of them fails.

  CString GetStr() const { return m_text; }
  // Stores the text trimmed on both sides.
  void SetStr(CString text);
  // The text as a decimal number (_wtof): leading blanks skipped, reading
  // stops where the number ends, no number gives 0.0.
  double GetDouble() const;
  // Likewise as an integer (_wtoi).
  int GetInt() const;
  // "x,y": pieces split at ","; a missing piece leaves its coordinate 0.0.
  AcGePoint2d GetPt2d() const;
  // "x,y,z" likewise.
  AcGePoint3d GetPt3d() const;
  // Trims the text in place and reads "month-day-year hour:minute:second"
  // into a local time, starting from 2010-01-01 00:00:00: a date or a time
  // with fewer than three pieces keeps its start value. With one part, the
  // part is the time when `timeOnly` is non-zero, else the date.
  // Throws CInvalidArgException for a field out of the time type's range
  // (month 13, hour 24, a year before 1970 ...), as building the time would.
  CTime GetTime(int timeOnly);
  // Each fills the emptied array from the text's pieces and returns the count:
  // numbers split at ",", texts at "^", points at "^" (each piece trimmed and
  // read as GetPt3d reads). An empty text gives an empty array.
  int GetDblArr(AcArray<double>& values) const;
  int GetIntArr(AcArray<int>& values) const;
  int GetStrArr(CStringArray& items) const;
  int GetPntArr(AcArray<AcGePoint3d>& points) const;

 private:
  CString m_text;  // the value text
};
