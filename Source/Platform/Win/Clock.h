// "Now" for the whole platform: one injectable clock behind GetLocalTime,
// vplat::Now and CTime::GetCurrentTime, so tests can fix the time.
//
// Local times follow the process time zone (TZ), daylight saving decided by
// the C library.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>

#include "Win/WinTypes.h"

namespace vplat {

using TimePoint = std::chrono::system_clock::time_point;
using ClockFn = std::function<TimePoint()>;

// Replaces the clock; an empty function restores the system clock.
void SetClock(ClockFn clock);
// Restores the system clock.
void ResetClock();
// The clock's current time point.
TimePoint ClockNow();
// The clock's current time in whole seconds since 1970-01-01 00:00 UTC.
std::time_t Now();

// A time point broken into local time; `microseconds` (if given) gets the
// fraction of the second, 0 to 999999. wMilliseconds is that fraction / 1000.
SYSTEMTIME ToLocalSystemTime(TimePoint when, long* microseconds = nullptr);
// The fields of broken-down time `tm` (its wday, 0 for Sunday, as wDayOfWeek),
// wMilliseconds being micros / 1000.
SYSTEMTIME SystemTimeFromTm(const std::tm& tm, long micros = 0);
// The clock's local time, with the microseconds of the second if asked for.
SYSTEMTIME LocalNow(long* microseconds = nullptr);
// The time point of a local wall-clock time (daylight saving left to the
// system; out-of-range fields roll over as mktime rolls them). Meant for
// fixing the clock in tests.
// mktime of local fields (dst < 0: the system decides daylight saving); -1 on error.
std::time_t LocalMkTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
TimePoint LocalTimePoint(int year, int month, int day, int hour, int minute, int second, long microseconds = 0);

}  // namespace vplat

// The clock's local time, milliseconds included.
void GetLocalTime(SYSTEMTIME* st);
// The clock's time in UTC, milliseconds included.
void GetSystemTime(SYSTEMTIME* st);
