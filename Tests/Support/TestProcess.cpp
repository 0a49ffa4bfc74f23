// Settings of every test process: the time zone is pinned to Asia/Shanghai
// when the environment sets none (ctest sets it; a binary run by hand gets it
// here). The library's link options keep this object in every test program.
#include <cstdlib>
#include <ctime>

extern "C" void vtest_ProcessInitAnchor() {}

namespace {

struct PinTimeZone {
  PinTimeZone() {
    if (!std::getenv("TZ")) setenv("TZ", "Asia/Shanghai", 0);
    tzset();
  }
};

const PinTimeZone pinTimeZone;

}  // namespace
