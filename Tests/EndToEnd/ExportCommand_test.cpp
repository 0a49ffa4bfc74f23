// The export command run as a program on a copy of the example project: what
// it writes and prints, the model problems it reports as warnings, and the
// failures with their exit status and one-line reason.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Support/ExampleSolutionWriter.h"
#include "Support/InpSectionRun.h"
#include "Support/Sandbox.h"
#include "Win/CodePage.h"

#ifndef VSWMM_EXPORT_COMMAND
#define VSWMM_EXPORT_COMMAND ""
#endif
#ifndef VSWMM_EXAMPLES_DIR
#define VSWMM_EXAMPLES_DIR ""
#endif

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;  // the exit status; -1 when it did not exit
  std::string out;  // standard output
  std::string err;  // standard error
};

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The last line of a text, without its line break.
std::string LastLine(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  const size_t at = text.rfind('\n');
  return at == std::string::npos ? text : text.substr(at + 1);
}

// A copy of the example project (its checked-in files only) in a sandbox,
// and the command run on it.
class ExportCommandTest : public testing::Test {
 protected:
  ExportCommandTest() {
    const fs::path source = fs::path(VSWMM_EXAMPLES_DIR) / vtest::example::kProject;
    fs::create_directories(Solution());
    fs::copy_file(source / vtest::example::kSolutionPath / (std::string(vtest::example::kSolution) + ".swdt"),
                  ProjectFile());
    fs::copy_file(source / "VOSWMM" / "年径流地域参数.jl", Project() / "VOSWMM" / "年径流地域参数.jl");
  }

  fs::path Root() const { return fs::path(m_root.Native()).parent_path(); }
  fs::path Project() const { return Root() / vtest::example::kProject; }
  fs::path Solution() const { return Project() / vtest::example::kSolutionPath; }
  fs::path ProjectFile() const { return Solution() / (std::string(vtest::example::kSolution) + ".swdt"); }
  fs::path InputFile() const { return Solution() / (std::string(vtest::example::kSolution) + ".inp"); }

  // Runs the command with `args`, its user data folder in the sandbox.
  Result Run(const std::vector<std::string>& args, bool withUserFolder = true) const {
    std::string command = Quoted(VSWMM_EXPORT_COMMAND);
    if (withUserFolder) command += " --user " + Quoted((Root() / "user").string());
    for (const std::string& arg : args) command += " " + Quoted(arg);
    const std::string out = (Root() / "stdout.txt").string();
    const std::string err = (Root() / "stderr.txt").string();
    command += " >" + Quoted(out) + " 2>" + Quoted(err);
    Result result;
    const int status = std::system(command.c_str());
    if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.out = vtest::ReadBytes(out);
    result.err = vtest::ReadBytes(err);
    return result;
  }

  // The project file with `from` replaced by `to` (once; the text must be there).
  void EditProjectFile(const std::string& from, const std::string& to) const {
    std::string xml = vtest::ReadBytes(ProjectFile().string());
    const size_t at = xml.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    xml.replace(at, from.size(), to);
    vtest::WriteBytes(ProjectFile().string(), xml);
  }

  // The data rows the command's report gives a section; -1 when it lists none.
  static int Rows(const std::string& report, const std::string& section) {
    const size_t at = report.find("\n  " + section + " ");
    return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + 3 + section.size());
  }

  static std::string Text(const fs::path& file) { return vplat::WideToUtf8(vplat::AnsiToWide(vtest::ReadBytes(file.string()))); }

  vtest::SandboxFolder m_root;
};

TEST_F(ExportCommandTest, WritesTheExamplesInputFile) {
  const std::string projectFile = vtest::ReadBytes(ProjectFile().string());
  const Result r = Run({Solution().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // Where the file is, then each section with its data rows.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "wrote " + InputFile().string());
  EXPECT_EQ(Rows(r.out, "[JUNCTIONS]"), 31) << r.out;      // with the tank's drain node
  EXPECT_EQ(Rows(r.out, "[PUMPS]"), 2) << r.out;           // with the unit's pump
  EXPECT_EQ(Rows(r.out, "[SUBCATCHMENTS]"), 13) << r.out;  // with the split-off plot
  EXPECT_EQ(Rows(r.out, "[LID_USAGE]"), 4) << r.out;
  EXPECT_EQ(Rows(r.out, "[CONTROLS]"), 25) << r.out;       // the scheme's rules and the unit's
  // The steps on standard error, and no model problem.
  EXPECT_NE(r.err.find("vswmm-export: loading " + ProjectFile().string() + "\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("vswmm-export: writing " + InputFile().string() + "\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("warning"), std::string::npos) << r.err;

  const std::string inp = Text(InputFile());
  EXPECT_NE(inp.find("RULE 水泵ST1-巨大蓄水池开启"), std::string::npos);  // the unit's dry-weather rules
  EXPECT_NE(inp.find("S11-末端蓄水池"), std::string::npos);                // the tank's own plot
  EXPECT_TRUE(fs::is_directory(Solution() / "LID报告"));
  EXPECT_EQ(vtest::InpCheck(InputFile().string()), "");
  EXPECT_EQ(vtest::ReadBytes(ProjectFile().string()), projectFile);  // the pre-run changes are not kept
}

TEST_F(ExportCommandTest, WithoutPreRunProcessingToAFileOfItsOwn) {
  const fs::path output = Root() / "其他.inp";
  const Result r = Run({"--no-prerun", "-o", output.string(), Solution().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "wrote " + output.string());
  EXPECT_FALSE(fs::exists(InputFile()));
  const std::string inp = Text(output);
  EXPECT_EQ(inp.find("巨大蓄水池"), std::string::npos);
  EXPECT_EQ(Rows(r.out, "[PUMPS]"), 1) << r.out;
  EXPECT_EQ(vtest::InpCheck(output.string()), "");
}

TEST_F(ExportCommandTest, ProgressOfTheTankProcessingOnRequest) {
  const Result quiet = Run({Solution().string()});
  EXPECT_EQ(quiet.err.find("%"), std::string::npos) << quiet.err;
  const Result r = Run({"--progress", Solution().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("vswmm-export: 末端蓄水池处理中... 0%\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("vswmm-export: 末端蓄水池处理中... 100%\n"), std::string::npos) << r.err;
}

TEST_F(ExportCommandTest, ModelProblemsAreWarningsThatNameTheItem) {
  // A plot drains to a junction the model lacks; the terminal unit's storage
  // curve is gone, so no pump can be made for it.
  EditProjectFile("<outNode>J01</outNode>", "<outNode>J99</outNode>");
  EditProjectFile("<aCurve>调蓄池容积</aCurve>", "<aCurve>无此曲线</aCurve>");
  const Result r = Run({Solution().string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("wrote "), std::string::npos);
  const std::string err = r.err;
  EXPECT_NE(err.find("warning: 输入文件: 子汇水面积S01的出水口\"J99\"不在输入文件中"), std::string::npos) << err;
  EXPECT_NE(err.find("warning: 末端蓄水单元\"ST1\"的水泵曲线无法生成"), std::string::npos) << err;
  EXPECT_NE(err.find("warning: a terminal storage unit could not be handled"), std::string::npos) << err;
  EXPECT_TRUE(fs::exists(InputFile()));
}

TEST_F(ExportCommandTest, FailuresGiveTheirStatusAndAOneLineReason) {
  fs::create_directories(Root() / "空方案");
  fs::create_directories(Root() / "坏方案");
  vtest::WriteBytes((Root() / "坏方案" / "坏方案.swdt").string(), "<ZelProjData><ProjParam>");
  const std::string solution = Solution().string();
  const struct {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string lastLine;  // of standard error
  } cases[] = {
      {"no such folder", {(Root() / "无").string()}, 1, "vswmm-export: no such solution folder: " + (Root() / "无").string()},
      {"no project file", {(Root() / "空方案").string()}, 1,
       "vswmm-export: no project file in the solution folder: " + (Root() / "空方案" / "空方案.swdt").string()},
      {"a project file that does not load", {(Root() / "坏方案").string()}, 1,
       "vswmm-export: the project file does not load: " + (Root() / "坏方案" / "坏方案.swdt").string()},
      {"a file in a missing folder", {"-o", (Root() / "无" / "x.inp").string(), solution}, 1,
       "vswmm-export: the input file cannot be written: " + (Root() / "无" / "x.inp").string()},
      {"a folder as the file", {"-o", Root().string(), solution}, 1,
       "vswmm-export: the input file cannot be written: " + Root().string()},
      {"no such installation", {"--install", (Root() / "无").string(), solution}, 1,
       "vswmm-export: no such installation folder: " + (Root() / "无").string()},
      {"an unknown option", {"--fast", solution}, 2, "vswmm-export: unknown or incomplete option --fast (see --help)"},
      {"an option without its value", {solution, "-o"}, 2, "vswmm-export: unknown or incomplete option -o (see --help)"},
      {"two folders", {solution, solution}, 2, "vswmm-export: one solution folder only (see --help)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(LastLine(r.err), c.lastLine);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(fs::exists(InputFile()));
  // No folder at all: the usage on standard error.
  const Result none = Run({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err.rfind("usage: vswmm-export", 0), 0u) << none.err;
}

TEST_F(ExportCommandTest, HelpSaysWhatItDoes) {
  const Result r = Run({"--help"}, false);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("usage: vswmm-export [options] SOLUTION_FOLDER\n", 0), 0u);
  for (const char* option : {"-o FILE", "--install DIR", "--user DIR", "--project DIR", "--no-prerun", "--progress",
                             "--help", "warnings", "exit status"}) {
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
