// Date and time texts of the data manager.
#include "services/DMPubTime.h"

#include "Vo/FndBase.h"
#include "Win/Numbers.h"
#include "Win/VariantTime.h"

namespace DMPub {

namespace {

constexpr double kMinutesPerDay = 24.0 * 60.0;

// The six fields of a date and time text, with the defaults of a text that
// holds only a time.
struct TimeFields {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// "y/m/d" (yearFirst) or "m/d/y" into the date fields; false unless the text
// has exactly three parts and the fields are in range.
bool ReadDate(const CString& text, int yearFirst, TimeFields& fields) {
  CStringArray parts;
  if (VoFndBaseU::SplitText(text, L"/", parts) != 3) return false;
  const int first = _wtoi(parts[0]);
  const int second = _wtoi(parts[1]);
  const int third = _wtoi(parts[2]);
  fields.year = yearFirst ? first : third;
  fields.month = yearFirst ? second : first;
  fields.day = yearFirst ? third : second;
  return fields.year >= 1970 && fields.year <= 2030 && fields.month >= 1 && fields.month <= 12 && fields.day >= 1 &&
         fields.day <= 31;
}

// "h[:m[:s]]" into the time fields (missing pieces 0, an empty text
// midnight); false when a field is out of range.
bool ReadClock(const CString& text, TimeFields& fields) {
  if (text.IsEmpty()) return true;
  CStringArray parts;
  const int count = VoFndBaseU::SplitText(text, L":", parts);
  fields.hour = count > 0 ? _wtoi(parts[0]) : 0;
  fields.minute = count > 1 ? _wtoi(parts[1]) : 0;
  fields.second = count > 2 ? _wtoi(parts[2]) : 0;
  return fields.hour >= 0 && fields.hour <= 23 && fields.minute >= 0 && fields.minute <= 59 && fields.second >= 0 &&
         fields.second <= 59;
}

// The local time `minutes` after the OLE date `start`; the time 0 when the
// sum is no date of 1900 or later that the time type can hold.
CTime TimeAfter(DATE start, long long minutes) {
  SYSTEMTIME st;
  if (!VariantTimeToSystemTime(start + static_cast<double>(minutes) / kMinutesPerDay, &st)) return CTime(0);
  if (st.wYear < 1900) return CTime(0);
  CTime result(0);
  CTime::TryMake(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, result);
  return result;
}

}  // namespace

int ConvertTimeFromStr(const CString& text, CTime& time, int bYearFirst) {
  CString trimmed = text;
  trimmed.Trim();
  CStringArray parts;
  const int count = VoFndBaseU::SplitText(trimmed, L" ", parts, VoFndBaseU::kSplitWords);
  if (count < 1 || count > 2) return 0;
  TimeFields fields;
  if (count == 2 && !ReadDate(parts[0], bYearFirst, fields)) return 0;
  const CString& clock = parts[count - 1];
  // A date alone ("2020/1/5" or "1/5/2020") is no time.
  if (count == 1 && clock.Find(L'/') >= 0) return 0;
  if (!ReadClock(clock, fields)) return 0;
  CTime made;
  if (!CTime::TryMake(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second, made)) {
    return 0;
  }
  time = made;
  return 1;
}

CString ConvertTimeToStr(const CTime& time, int bDate, int bSeconds, int bYearFirst) {
  CString text;
  if (bDate) {
    if (bYearFirst) {
      text.Format(L"%d/%d/%d ", time.GetYear(), time.GetMonth(), time.GetDay());
    } else {
      text.Format(L"%d/%d/%d ", time.GetMonth(), time.GetDay(), time.GetYear());
    }
  }
  if (bSeconds) {
    text.AppendFormat(L"%d:%d:%d", time.GetHour(), time.GetMinute(), time.GetSecond());
  } else {
    text.AppendFormat(L"%d:%d", time.GetHour(), time.GetMinute());
  }
  return text;
}

int CreateTimeSeries(const CTime& start, double hours, int stepMinutes, CStringArray& times) {
  if (stepMinutes <= 0) return 1;
  const double entries = hours * 60.0 / stepMinutes;
  if (!(entries >= 1.0) || entries >= 2147483648.0) return 1;
  const int count = static_cast<int>(entries);
  SYSTEMTIME local;
  DATE startDate = 0;
  const bool known = start.GetAsSystemTime(local) && SystemTimeToVariantTime(&local, &startDate);
  for (int k = 0; k < count; ++k) {
    const CTime entry = known ? TimeAfter(startDate, static_cast<long long>(k) * stepMinutes) : CTime(0);
    times.Add(ConvertTimeToStr(entry, 0, 0, 0));
  }
  return 1;
}

}  // namespace DMPub
