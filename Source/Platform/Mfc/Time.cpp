// CTime over mktime/localtime_r and wcsftime in the C locale.
#include "Mfc/Time.h"

#include <locale.h>
#include <wchar.h>

#include <string>
#include <vector>

#include "Mfc/Exceptions.h"
#include "Win/Clock.h"

namespace {

// Turns calendar fields into seconds since 1970 and back, and renders times and spans as text.
// Fields pass a range check, then the platform's mktime wrapper, whose result must lie in
// 0..kLatest; the throwing constructor and TryMake share that path. The getters and Format go the
// other way, breaking m_time down anew on each call, so no fields are cached. Format strings have
// MSVC's flags rewritten to glibc's before wcsftime_l sees them.
constexpr std::time_t kLatest = 32535215999;  // 3000-12-31 23:59:59 UTC

// Fields are checked one by one, not against each other, so day 31 passes for a 30-day month and
// is left to LocalMkTime. A leap second, 60, is refused.
bool FieldsValid(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23 &&
         minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

bool MakeLocal(int year, int month, int day, int hour, int minute, int second, int dst, std::time_t& out) {
  if (!FieldsValid(year, month, day, hour, minute, second)) return false;
  const std::time_t t = vplat::LocalMkTime(year, month, day, hour, minute, second, dst);
  // mktime's -1 is its error; it is also a pre-1970 time, refused all the same.
  if (t < 0 || t > kLatest) return false;
  out = t;
  return true;
}

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

bool IsNumericConversion(wchar_t c) { return std::wstring_view(L"dHIjmMSUwWyY").find(c) != std::wstring_view::npos; }

// MSVC's '#' flag: no leading zeros on numbers (glibc's '-'), ignored elsewhere.
std::wstring GlibcFormat(const wchar_t* format) {
  std::wstring out;
  for (const wchar_t* p = format; *p; ++p) {
    out += *p;
    if (*p != L'%' || !p[1]) continue;
    if (p[1] == L'#') {
      ++p;
      // "%#d" becomes "%-d", while "%#x" just loses its '#' and becomes "%x".
      if (p[1] && IsNumericConversion(p[1])) out += L'-';
    }
    // Consuming the conversion character here keeps the second '%' of "%%" from opening a new
    // conversion.
    if (p[1]) out += *++p;
  }
  return out;
}

CString FormatTm(const std::tm& tm, const wchar_t* format) {
  if (!format || !*format) return CString();
  const std::wstring f = GlibcFormat(format);
  const std::size_t limit = 1024 + f.size() * 128;
  // wcsftime returns 0 both for a buffer too small and for a text that is really empty, so the
  // doubling needs a limit. A two-character format tries 136, 272, 544 and 1088, then stops at the
  // limit of 1280.
  for (std::size_t size = 128 + f.size() * 4; size <= limit; size *= 2) {
    std::vector<wchar_t> buf(size);
    const std::size_t n = wcsftime_l(buf.data(), buf.size(), f.c_str(), &tm, CLocale());
    if (n > 0) return CString(std::wstring(buf.data(), n));
  }
  return CString();
}

}  // namespace

// 93784 seconds with "%D %H:%M:%S" gives "1 02:03:04". A null format gives an empty text.
CString CTimeSpan::Format(LPCWSTR format) const {
  CString out;
  for (const wchar_t* p = format; p && *p; ++p) {
    if (*p != L'%' || !p[1]) {
      out += *p;
      continue;
    }
    switch (*++p) {
      case L'D': out += CString(vplat::FormatW(L"%lld", GetDays())); break;
      case L'H': out += CString(vplat::FormatW(L"%02ld", GetHours())); break;
      case L'M': out += CString(vplat::FormatW(L"%02ld", GetMinutes())); break;
      case L'S': out += CString(vplat::FormatW(L"%02ld", GetSeconds())); break;
      case L'%': out += L'%'; break;
      // An unknown letter keeps its '%', so "%Y" comes out as "%Y".
      default: out += L'%'; out += *p; break;
    }
  }
  return out;
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  if (!MakeLocal(year, month, day, hour, minute, second, dst, m_time)) AfxThrowInvalidArgException();
}

CTime::CTime(const SYSTEMTIME& st, int dst)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, dst) {}

bool CTime::TryMake(int year, int month, int day, int hour, int minute, int second, CTime& out, int dst) {
  std::time_t t;
  if (!MakeLocal(year, month, day, hour, minute, second, dst, t)) return false;
  out = CTime(t);
  return true;
}

CTime CTime::GetCurrentTime() { return CTime(vplat::Now()); }

bool CTime::LocalFields(std::tm& tm) const {
  // POSIX does not require localtime_r to read TZ, unlike localtime.
  tzset();  // follow a TZ changed while the process runs
  return localtime_r(&m_time, &tm) != nullptr;
}

// tm_year counts from 1900, tm_mon and tm_wday from 0, hence the offsets in these getters.
int CTime::GetYear() const { std::tm tm{}; return LocalFields(tm) ? tm.tm_year + 1900 : 0; }
int CTime::GetMonth() const { std::tm tm{}; return LocalFields(tm) ? tm.tm_mon + 1 : 0; }
int CTime::GetDay() const { std::tm tm{}; return LocalFields(tm) ? tm.tm_mday : 0; }
int CTime::GetHour() const { std::tm tm{}; return LocalFields(tm) ? tm.tm_hour : 0; }
int CTime::GetMinute() const { std::tm tm{}; return LocalFields(tm) ? tm.tm_min : 0; }
int CTime::GetSecond() const { std::tm tm{}; return LocalFields(tm) ? tm.tm_sec : 0; }
int CTime::GetDayOfWeek() const { std::tm tm{}; return LocalFields(tm) ? tm.tm_wday + 1 : 0; }

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const {
  std::tm tm{};
  if (!LocalFields(tm)) return FALSE;
  st = vplat::SystemTimeFromTm(tm);
  return TRUE;
}

CString CTime::Format(LPCWSTR format) const {
  std::tm tm{};
  return LocalFields(tm) ? FormatTm(tm, format) : CString();
}

CString CTime::FormatGmt(LPCWSTR format) const {
  std::tm tm{};
  return gmtime_r(&m_time, &tm) ? FormatTm(tm, format) : CString();
}
