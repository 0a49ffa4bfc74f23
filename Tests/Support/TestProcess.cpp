// Settings of every test process: the time zone is pinned to Asia/Shanghai
// when the environment sets none (ctest sets it; a binary run by hand gets it
// here), and locales are looked up in the build tree, where the build makes
// the ones the tests set (LOCPATH, unless the environment names a folder).
// The library's link options keep this object in every test program.
#include <cstdlib>
#include <ctime>

extern "C" void vtest_ProcessInitAnchor() {}

namespace {

struct ProcessSettings {
  ProcessSettings() {
    if (!std::getenv("TZ")) setenv("TZ", "Asia/Shanghai", 0);
    tzset();
#ifdef VSWMM_TEST_LOCALE_DIR
    setenv("LOCPATH", VSWMM_TEST_LOCALE_DIR, 0);
#endif
  }
};

const ProcessSettings processSettings;

}  // namespace
