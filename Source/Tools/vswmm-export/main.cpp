// vswmm-export: writes the SWMM 5 input file of one solution folder, as a host
// module does on the typical request. As the host, it sets up the platform
// (folders, log) itself. It points the platform's environment at
// an installation folder and a user data folder, builds a data manager with
// the process-wide library loaded, loads the solution's project file, and
// inside one undo copy runs the pre-run processing of terminal storage units
// and tanks and the input-file writer.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "AutoDataManager.h"
#include "DataManager.h"
#include "TerminalReservoir.h"
#include "TerminalStorage.h"
#include "WriteInputFile.h"
#include "Vo/AcadBase.h"
#include "Win/CodePage.h"
#include "Win/FileSystem.h"
#include "services/Log.h"

#ifndef VSWMM_SAMPLE_INSTALL_DIR
#define VSWMM_SAMPLE_INSTALL_DIR ""
#endif

namespace {

const char kUsage[] =
    "usage: vswmm-export [options] SOLUTION_FOLDER\n"
    "\n"
    "Writes the SWMM 5 input file of the solution folder SOLUTION_FOLDER: loads the\n"
    "folder's project file (named after the folder, extension .swdt) into a data\n"
    "manager with the library of the installation loaded, turns terminal storage\n"
    "units into virtual pumps with their dry-weather control rules and splits\n"
    "terminal storage tanks off into their own subcatchments, then writes the\n"
    "input file (by default the folder's own .inp file) in the GBK code page. The\n"
    "pre-run changes are undone afterwards; the project file is not changed.\n"
    "\n"
    "options:\n"
    "  -o FILE          write the input file to FILE\n"
    "  --install DIR    installation folder holding UserDataCache/SWMMUser/ and\n"
    "                   Data/Calculation/ (default: the sample installation)\n"
    "  --user DIR       user data folder; its SWMMUser/ folder is seeded from the\n"
    "                   installation on first use (default:\n"
    "                   $XDG_DATA_HOME/vswmm-export, else ~/.local/share/vswmm-export)\n"
    "  --project DIR    project folder; the library files of the project are kept\n"
    "                   in its VOSWMM/ folder (default: the user data folder's\n"
    "                   project/ folder)\n"
    "  --no-prerun      leave terminal storage units and tanks as they are\n"
    "  --progress       show the progress of the terminal-tank processing\n"
    "  -h, --help       show this text\n"
    "\n"
    "It prints where the input file is and how many rows each section holds.\n"
    "Model problems the writer or the pre-run processing had to work around (an\n"
    "object named but not defined, a value it had to change, a terminal storage\n"
    "unit it could not handle) are warnings on standard error naming the item;\n"
    "the file is still written and the exit status is 0. The exit status is 1,\n"
    "with a one-line reason, when the folder does not exist, holds no project\n"
    "file, its project file does not load, or the input file cannot be written;\n"
    "2 for wrong arguments.\n";

struct Options {
  std::string solution;
  std::string output;
  std::string install = VSWMM_SAMPLE_INSTALL_DIR;
  std::string user;
  std::string project;
  bool prerun = true;
  bool progress = false;
};

std::string Utf8(const CString& text) { return vplat::WideToUtf8(text.GetString()); }
// A path of the library (folders joined with "\") as the system names it.
std::string Native(const CString& path) { return vplat::ToNativePath(path.GetString()); }
CString Wide(const std::string& utf8) { return CString(vplat::Utf8ToWide(utf8).c_str()); }
CString AnsiToWide(const std::string& bytes) { return CString(vplat::AnsiToWide(bytes).c_str()); }

int Fail(const std::string& reason) {
  std::fprintf(stderr, "vswmm-export: %s\n", reason.c_str());
  return 1;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Makes the folder and its parents; false when it is not a folder afterwards.
bool MakeFolders(const std::string& path) {
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '/') ::mkdir(path.substr(0, at).c_str(), 0755);
  }
  return IsFolder(path);
}

std::string DefaultUserFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/vswmm-export";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vswmm-export";
  return "vswmm-export-user";
}

std::string Absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  std::string out(resolved);
  std::free(resolved);
  return out;
}

// 0 when the arguments were read; 2 for wrong ones; -1 after --help.
int ParseArgs(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      return -1;
    }
    if (arg == "--no-prerun") {
      options.prerun = false;
    } else if (arg == "--progress") {
      options.progress = true;
    } else if ((arg == "-o" || arg == "--install" || arg == "--user" || arg == "--project") && hasValue) {
      const std::string value = argv[++i];
      if (arg == "-o") options.output = value;
      if (arg == "--install") options.install = value;
      if (arg == "--user") options.user = value;
      if (arg == "--project") options.project = value;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "vswmm-export: unknown or incomplete option %s (see --help)\n", arg.c_str());
      return 2;
    } else if (options.solution.empty()) {
      options.solution = arg;
    } else {
      std::fprintf(stderr, "vswmm-export: one solution folder only (see --help)\n");
      return 2;
    }
  }
  if (options.solution.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return 0;
}

// The messages of the warning and error lines the log collected: each log
// line is "time | LEVEL | source:line | message".
std::vector<std::string> LoggedProblems(const std::string& logPath) {
  std::vector<std::string> problems;
  std::ifstream in(logPath, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t at = 0;
    std::vector<std::string> fields;
    for (int k = 0; k < 3; ++k) {
      const size_t bar = line.find(" | ", at);
      if (bar == std::string::npos) break;
      fields.push_back(line.substr(at, bar - at));
      at = bar + 3;
    }
    if (fields.size() < 3) continue;
    problems.push_back(Utf8(AnsiToWide(line.substr(at))));
  }
  return problems;
}

// The sections of the written file in their order, with their data rows
// (lines that are neither empty nor comments).
std::vector<std::pair<std::string, int>> SectionRows(const std::string& path) {
  std::vector<std::pair<std::string, int>> sections;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == ';') continue;
    if (line[first] == '[') {
      sections.emplace_back(line.substr(first), 0);
    } else if (!sections.empty()) {
      ++sections.back().second;
    }
  }
  return sections;
}

// Whether the file can be made or replaced where it is asked for: its folder
// exists and it is not a folder itself.
bool CanWriteAt(const std::string& path) {
  if (IsFolder(path)) return false;
  const size_t slash = path.rfind('/');
  return IsFolder(slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash)));
}

int Export(const Options& options) {
  const std::string solution = Absolute(options.solution);
  if (!IsFolder(solution)) return Fail("no such solution folder: " + options.solution);
  const std::string install = Absolute(options.install);
  if (install.empty() || !IsFolder(install)) return Fail("no such installation folder: " + options.install);
  const std::string user = Absolute(options.user.empty() ? DefaultUserFolder() : options.user);
  if (!MakeFolders(user)) return Fail("the user data folder cannot be made: " + user);
  const std::string project = Absolute(options.project.empty() ? user + "/project" : options.project);
  if (!MakeFolders(project)) return Fail("the project folder cannot be made: " + project);

  vplat::SetEnvironmentFolders(Wide(user), Wide(install), Wide(project));
  vplat::SetCurrentProjectFolder(Wide(project));

  // Warnings of the library go to a log of this run, read back at the end.
  const std::string logPath = user + "/vswmm-export.log";
  std::remove(logPath.c_str());
  CLog* log = AfxGetCLog();
  log->SetLogFilePath(Wide(logPath));
  log->SetLogLevel(CLog::kWarn);

  CDataManager dm(0, 1);
  dm.SetCurWorkSoluPath(Wide(solution));
  const CString projectFile = dm.GetProjFilePath();
  if (!IsFile(Native(projectFile))) return Fail("no project file in the solution folder: " + Native(projectFile));
  if (!dm.LoadFromProjectFile(projectFile, 0, 0)) return Fail("the project file does not load: " + Native(projectFile));
  dm.SetProgressBar(options.progress ? 1 : 0);

  const CString output = options.output.empty() ? dm.GetInputFilePath() : Wide(Absolute(options.output));
  const std::string outputText = Native(output);
  if (!CanWriteAt(outputText)) return Fail("the input file cannot be written: " + outputText);

  bool unitsHandled = true;
  int written = 0;
  {
    CAutoDataManager undo(&dm);
    if (options.prerun) {
      std::fprintf(stderr, "vswmm-export: pre-run processing of terminal storage units and tanks\n");
      unitsHandled = CTerminalStorage(&dm).DealStorage();
      CTerminalReservoir(&dm).DealReservoir();
    }
    std::fprintf(stderr, "vswmm-export: writing %s\n", outputText.c_str());
    written = CWriteInputFile(&dm).SaveInp(output);
  }
  log->SetLogFilePath(CString());

  for (const std::string& problem : LoggedProblems(logPath)) std::fprintf(stderr, "warning: %s\n", problem.c_str());
  if (!unitsHandled) std::fprintf(stderr, "warning: a terminal storage unit could not be handled (see above)\n");
  if (!written) return Fail("the input file cannot be written: " + outputText);

  std::printf("wrote %s\n", outputText.c_str());
  for (const auto& [section, rows] : SectionRows(outputText)) std::printf("  %-16s %d\n", section.c_str(), rows);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const int parsed = ParseArgs(argc, argv, options);
  if (parsed == -1) return 0;
  if (parsed != 0) return parsed;
  return Export(options);
}
