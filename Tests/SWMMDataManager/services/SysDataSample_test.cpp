// The sample installation of the tests (Tests/Data/Install) is exactly what
// the library's own savers write: a change of a record's file layout shows
// here until the files are written again (Tests/Tools/write_sample_install).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Support/SampleInstall.h"
#include "Support/SampleInstallWriter.h"
#include "Support/Sandbox.h"
#include "Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The files below `root`, as paths relative to it.
std::set<std::string> FilesBelow(const fs::path& root) {
  std::set<std::string> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files.insert(fs::relative(e.path(), root).string());
  }
  return files;
}

TEST(SampleInstall, CheckedInFilesAreWhatTheSaversWrite) {
  vtest::SandboxFolder out;
  std::string error;
  ASSERT_TRUE(vtest::WriteSampleInstall(out.Native(), error)) << error;

  const fs::path checkedIn(vtest::SampleInstallFolder());
  const std::set<std::string> files = FilesBelow(checkedIn);
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(FilesBelow(out.Native()), files);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(vtest::ReadBytes(out.Native() + "/" + file), vtest::ReadBytes((checkedIn / file).string()));
  }
}

TEST(SampleInstall, TheWriterLeavesOtherFilesAlone) {
  vtest::SandboxFolder out;
  vtest::WriteBytes(out.Native(L"keep.txt"), "mine");
  std::string error;
  ASSERT_TRUE(vtest::WriteSampleInstall(out.Native(), error)) << error;
  EXPECT_EQ(vtest::ReadBytes(out.Native(L"keep.txt")), "mine");
}

}  // namespace
