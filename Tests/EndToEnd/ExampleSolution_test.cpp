// The example project in examples/ is what the library's savers write: the
// generator run again into a sandbox gives the checked-in files byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Support/ExampleSolutionWriter.h"
#include "Support/Sandbox.h"

#ifndef VSWMM_EXAMPLES_DIR
#define VSWMM_EXAMPLES_DIR ""
#endif

namespace {

namespace fs = std::filesystem;

// The files below `root`, relative to it, except what the export command
// writes beside them (the input file, its LID report folder and the
// project's copies of the library files).
std::set<std::string> ExampleFiles(const fs::path& root) {
  std::set<std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name == "Param" || name == "LID报告")) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && it->path().extension() != ".inp") {
      files.insert(fs::relative(it->path(), root).generic_string());
    }
  }
  return files;
}

TEST(ExampleSolution, CheckedInFilesAreWhatTheSaversWrite) {
  vtest::SandboxFolder out;
  std::string error;
  ASSERT_TRUE(vtest::WriteExampleSolution(out.Native(), error)) << error;

  const fs::path checkedIn = fs::path(VSWMM_EXAMPLES_DIR) / vtest::example::kProject;
  const std::set<std::string> files = ExampleFiles(checkedIn);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(ExampleFiles(out.Native()), files);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(vtest::ReadBytes(out.Native() + "/" + file), vtest::ReadBytes((checkedIn / file).string()));
  }
}

}  // namespace
