// A fixed "now" for the platform's clock.
#include "Support/FixedClock.h"

namespace vtest {

namespace {
FixedClock*& Current() {
  static FixedClock* current = nullptr;
  return current;
}
}  // namespace

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second, long microseconds)
    : FixedClock(vplat::LocalTimePoint(year, month, day, hour, minute, second, microseconds)) {}

// m_previous has to be read before Install() makes this object the current one, or the link to the
// enclosing clock is lost.
FixedClock::FixedClock(vplat::TimePoint when) : m_when(when), m_previous(Current()) { Install(); }

FixedClock::~FixedClock() {
  Current() = m_previous;
  if (m_previous) {
    m_previous->Install();
  } else {
    vplat::ResetClock();
  }
}

void FixedClock::Set(vplat::TimePoint when) {
  m_when = when;
  // An enclosing clock only stores its new time here; it takes effect once the inner clock's
  // destructor installs it again.
  if (Current() == this) Install();
}

void FixedClock::Install() {
  Current() = this;
  vplat::SetClock([this] { return m_when; });
}

}  // namespace vtest
