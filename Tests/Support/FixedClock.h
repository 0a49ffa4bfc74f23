// A fixed "now" for the platform's clock, for the time a FixedClock lives.
#pragma once

#include "Win/Clock.h"

namespace vtest {

// Fixes the clock at a local wall-clock time (the test process's TZ); on
// destruction the clock of the enclosing FixedClock, or the system clock,
// comes back. FixedClocks nest.
class FixedClock {
 public:
  FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, long microseconds = 0);
  explicit FixedClock(vplat::TimePoint when);
  ~FixedClock();
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

  // Moves the fixed time on (or back).
  void Set(vplat::TimePoint when);
  void Advance(std::chrono::microseconds by) { Set(m_when + by); }
  vplat::TimePoint When() const { return m_when; }

 private:
  void Install();

  vplat::TimePoint m_when;
  FixedClock* m_previous;
};

}  // namespace vtest
