// Copies of the sample installation for tests.
#include "Support/SampleInstall.h"

#include <filesystem>

#include "Win/FileSystem.h"

namespace vtest {

namespace {

namespace fs = std::filesystem;

// Locates the sample installation under the compiled-in test data folder and copies all or part of
// it with one helper. The public functions differ only in source and target, and turn Windows-form
// paths into native ones first.
std::string SampleUserFolder() { return SampleInstallFolder() + "/UserDataCache/SWMMUser"; }

bool CopyInto(const fs::path& from, const std::string& nativeFolder) {
  std::error_code ec;
  fs::create_directories(nativeFolder, ec);
  // A source folder's contents land directly in nativeFolder, while a single file lands there
  // under its own name, so both kinds of copy can share this call.
  fs::copy(from, nativeFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  return !ec;
}

}  // namespace

std::string SampleInstallFolder() { return std::string(VSWMM_TEST_DATA_DIR) + "/Install"; }

bool CopySampleInstall(const Sandbox& sandbox) {
  return CopyInto(SampleInstallFolder(), vplat::ToNativePath(sandbox.Install().str()));
}

bool CopySampleUserFiles(const CString& folder) {
  return CopyInto(SampleUserFolder(), vplat::ToNativePath(folder.str()));
}

bool CopySampleUserFile(const CString& name, const CString& folder) {
  return CopyInto(fs::path(SampleUserFolder()) / vplat::ToNativePath(name.str()), vplat::ToNativePath(folder.str()));
}

}  // namespace vtest
