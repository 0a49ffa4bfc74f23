// The injectable clock and local-time breakdown.
#include "Win/Clock.h"

#include <mutex>

namespace vplat {
namespace {

// Reads the time from one replaceable source and breaks it into calendar fields. Each reading goes
// through ClockNow, which calls the function held in g_clock, or the system clock when that is
// empty. Split then parts the time point into seconds and microseconds for the local and the UTC
// breakdown. g_clock is shared between threads and is touched only under g_clockMutex.
std::mutex g_clockMutex;
ClockFn g_clock;

using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::seconds;

// Whole seconds and the microseconds of the second (0..999999), also before 1970.
void Split(TimePoint when, std::time_t& secs, long& micros) {
  const auto us = duration_cast<microseconds>(when.time_since_epoch()).count();
  long long s = us / 1000000;
  long long r = us % 1000000;
  // Division truncates towards zero, so a time before 1970 can leave a negative remainder;
  // borrowing one second makes it positive. For -1 microsecond, s = 0 and r = -1 become s = -1 and
  // r = 999999.
  if (r < 0) {
    r += 1000000;
    --s;
  }
  secs = static_cast<std::time_t>(s);
  micros = static_cast<long>(r);
}

}  // namespace

SYSTEMTIME SystemTimeFromTm(const std::tm& tm, long micros) {
  SYSTEMTIME st;
  st.wYear = static_cast<WORD>(tm.tm_year + 1900);
  st.wMonth = static_cast<WORD>(tm.tm_mon + 1);
  st.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  st.wDay = static_cast<WORD>(tm.tm_mday);
  st.wHour = static_cast<WORD>(tm.tm_hour);
  st.wMinute = static_cast<WORD>(tm.tm_min);
  st.wSecond = static_cast<WORD>(tm.tm_sec);
  st.wMilliseconds = static_cast<WORD>(micros / 1000);
  return st;
}

void SetClock(ClockFn clock) {
  std::lock_guard<std::mutex> lock(g_clockMutex);
  g_clock = std::move(clock);
}

void ResetClock() { SetClock(ClockFn()); }

TimePoint ClockNow() {
  ClockFn clock;
  {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    // The function is copied under the lock but called after its release, so a clock that itself
    // calls SetClock does not deadlock.
    clock = g_clock;
  }
  return clock ? clock() : std::chrono::system_clock::now();
}

std::time_t Now() {
  std::time_t secs;
  long micros;
  Split(ClockNow(), secs, micros);
  return secs;
}

SYSTEMTIME ToLocalSystemTime(TimePoint when, long* microseconds) {
  std::time_t secs;
  long micros;
  Split(when, secs, micros);
  // Written before the conversion, so the caller gets the fraction even when localtime_r fails and
  // the result is all zeros.
  if (microseconds) *microseconds = micros;
  tzset();  // follow a TZ changed while the process runs
  std::tm tm{};
  if (!localtime_r(&secs, &tm)) return SYSTEMTIME{};
  return SystemTimeFromTm(tm, micros);
}

SYSTEMTIME LocalNow(long* microseconds) { return ToLocalSystemTime(ClockNow(), microseconds); }

std::time_t LocalMkTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = dst < 0 ? -1 : (dst > 0 ? 1 : 0);
  return std::mktime(&tm);
}

TimePoint LocalTimePoint(int year, int month, int day, int hour, int minute, int second, long micros) {
  const std::time_t t = LocalMkTime(year, month, day, hour, minute, second);
  return std::chrono::system_clock::from_time_t(t) + std::chrono::microseconds(micros);
}

}  // namespace vplat

void GetLocalTime(SYSTEMTIME* st) {
  if (st) *st = vplat::LocalNow();
}

void GetSystemTime(SYSTEMTIME* st) {
  if (!st) return;
  std::time_t secs;
  long micros;
  // Seconds and milliseconds come from one clock reading and so belong to the same instant.
  vplat::Split(vplat::ClockNow(), secs, micros);
  std::tm tm{};
  *st = gmtime_r(&secs, &tm) ? vplat::SystemTimeFromTm(tm, micros) : SYSTEMTIME{};
}
