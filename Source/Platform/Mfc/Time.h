// CTime and CTimeSpan: MFC's seconds-since-1970 time and its differences.
//
// A CTime holds a time_t. Construction from calendar fields works in local
// time through mktime, daylight saving decided by the system unless the
// caller says otherwise; the field getters use localtime_r. Format writes
// strftime texts in the C locale.
#pragma once

#include <ctime>

#include "Mfc/CString.h"
#include "Win/WinTypes.h"

class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(std::time_t seconds) : m_span(seconds) {}
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : m_span(((static_cast<std::time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

  // Whole parts: GetDays and the Total* getters count the whole span,
  // GetHours (0..23), GetMinutes and GetSeconds (0..59) the remainder.
  LONGLONG GetDays() const { return m_span / (24 * 3600); }
  LONGLONG GetTotalHours() const { return m_span / 3600; }
  LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
  LONGLONG GetTotalMinutes() const { return m_span / 60; }
  LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
  LONGLONG GetTotalSeconds() const { return m_span; }
  LONG GetSeconds() const { return static_cast<LONG>(GetTotalSeconds() - GetTotalMinutes() * 60); }
  std::time_t GetTimeSpan() const { return m_span; }

  // "%D" days, "%H" hours, "%M" minutes, "%S" seconds (two digits for the
  // last three), "%%" a percent sign; other characters are copied.
  CString Format(LPCWSTR format) const;

  CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_span + other.m_span); }
  CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_span - other.m_span); }
  CTimeSpan& operator+=(CTimeSpan other) { m_span += other.m_span; return *this; }
  CTimeSpan& operator-=(CTimeSpan other) { m_span -= other.m_span; return *this; }
  friend bool operator==(CTimeSpan a, CTimeSpan b) { return a.m_span == b.m_span; }
  friend bool operator!=(CTimeSpan a, CTimeSpan b) { return a.m_span != b.m_span; }
  friend bool operator<(CTimeSpan a, CTimeSpan b) { return a.m_span < b.m_span; }
  friend bool operator>(CTimeSpan a, CTimeSpan b) { return a.m_span > b.m_span; }
  friend bool operator<=(CTimeSpan a, CTimeSpan b) { return a.m_span <= b.m_span; }
  friend bool operator>=(CTimeSpan a, CTimeSpan b) { return a.m_span >= b.m_span; }

 private:
  std::time_t m_span = 0;
};

class CTime {
 public:
  CTime() = default;
  CTime(std::time_t time) : m_time(time) {}
  // Local calendar time; `dst` is -1 (the system decides), 0 or 1. Throws
  // CInvalidArgException for a field out of range (year < 1900, month outside
  // 1..12, day outside 1..31, hour outside 0..23, minute or second outside
  // 0..59) and for a time before 1970-01-01 00:00 UTC or after 3000-12-31
  // 23:59:59 UTC. A day beyond the month's end rolls over (31 April is 1 May).
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
  // The same from a SYSTEMTIME (milliseconds ignored).
  explicit CTime(const SYSTEMTIME& st, int dst = -1);

  // As the field constructor, without throwing: false (and `out` unchanged)
  // where the constructor would throw.
  static bool TryMake(int year, int month, int day, int hour, int minute, int second, CTime& out, int dst = -1);
  // The time of the platform clock (vplat::SetClock).
  static CTime GetCurrentTime();

  std::time_t GetTime() const { return m_time; }
  // Local fields. A time the C library cannot break down gives 0 for all.
  int GetYear() const;
  int GetMonth() const;       // 1..12
  int GetDay() const;         // 1..31
  int GetHour() const;        // 0..23
  int GetMinute() const;      // 0..59
  int GetSecond() const;      // 0..59
  int GetDayOfWeek() const;   // 1 = Sunday .. 7 = Saturday
  // Local time as a SYSTEMTIME (milliseconds 0); FALSE when it cannot be broken down.
  BOOL GetAsSystemTime(SYSTEMTIME& st) const;

  // strftime formats in the C locale ("%Y-%m-%d %H:%M:%S"); MSVC's "%#d"
  // style (no leading zero) is understood. An empty format gives "".
  CString Format(LPCWSTR format) const;
  // As Format, in UTC.
  CString FormatGmt(LPCWSTR format) const;

  CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTimeSpan()); }
  CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTimeSpan()); }
  CTimeSpan operator-(CTime other) const { return CTimeSpan(m_time - other.m_time); }
  CTime& operator+=(CTimeSpan span) { m_time += span.GetTimeSpan(); return *this; }
  CTime& operator-=(CTimeSpan span) { m_time -= span.GetTimeSpan(); return *this; }
  friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }
  friend bool operator!=(CTime a, CTime b) { return a.m_time != b.m_time; }
  friend bool operator<(CTime a, CTime b) { return a.m_time < b.m_time; }
  friend bool operator>(CTime a, CTime b) { return a.m_time > b.m_time; }
  friend bool operator<=(CTime a, CTime b) { return a.m_time <= b.m_time; }
  friend bool operator>=(CTime a, CTime b) { return a.m_time >= b.m_time; }

 private:
  bool LocalFields(std::tm& tm) const;
  std::time_t m_time = 0;
};
