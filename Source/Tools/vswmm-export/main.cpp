// vswmm-export: writes the SWMM 5 input file of one solution folder, as a host
// module does on the typical request. As the host, it sets up the platform
// itself: it points the environment at an installation folder, a user data
// folder and a project folder, sets the log file and the receivers of the
// host's messages, builds a data manager with the process-wide library
// loaded, loads the solution's project file, and inside one undo copy runs
// the pre-run processing of terminal storage units and tanks and the
// input-file writer.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "AutoDataManager.h"
#include "DataManager.h"
#include "TerminalReservoir.h"
#include "TerminalStorage.h"
#include "WriteInputFile.h"
#include "Vo/AcadBase.h"
#include "Win/CodePage.h"
#include "Win/FileSystem.h"
#include "Win/Sinks.h"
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
    "input file (by default the folder's own .inp file, with its LID报告 folder of\n"
    "LID report files beside it) in the GBK code page. The pre-run changes are\n"
    "undone afterwards; the project file is not changed.\n"
    "\n"
    "options:\n"
    "  -o FILE          write the input file to FILE\n"
    "  --install DIR    installation folder holding UserDataCache/SWMMUser/ and\n"
    "                   Data/Calculation/ (default: the sample installation)\n"
    "  --user DIR       user data folder; its SWMMUser/ folder is seeded from the\n"
    "                   installation on first use and it keeps the log of the last\n"
    "                   run, vswmm-export.log (default: $XDG_DATA_HOME/vswmm-export,\n"
    "                   else ~/.local/share/vswmm-export)\n"
    "  --project DIR    project folder: its VOSWMM/ folder keeps the project's copies\n"
    "                   of the library files (VOSWMM/Param/) and its defaults, the\n"
    "                   city and the land-use and LID solutions it uses\n"
    "                   (VOSWMM/年径流地域参数.jl). Default: the folder above VOSWMM/\n"
    "                   when the solution folder lies in a VOSWMM/ folder, as the\n"
    "                   package lays projects out; else the user data folder's\n"
    "                   project/ folder\n"
    "  --no-prerun      leave terminal storage units and tanks as they are\n"
    "  --progress       show the progress of the terminal-tank processing (shown\n"
    "                   anyway for models of 1,000 subcatchments or more)\n"
    "  -h, --help       show this text\n"
    "\n"
    "It prints where the input file is and how many data rows each section holds;\n"
    "the steps and the progress go to standard error. Model problems that the\n"
    "writer or the pre-run processing had to work around (an object named but not\n"
    "defined, a value it had to change, a terminal storage unit it could not\n"
    "handle) are warnings on standard error naming the item; the file is still\n"
    "written and the exit status is 0. The exit status is 1, with a one-line\n"
    "reason, when the solution or installation folder does not exist, the folder\n"
    "holds no project file, its project file does not load, or the input file\n"
    "cannot be written; 2 for wrong arguments.\n";

// Models with this many storm-water subcatchments show the progress of the
// terminal-tank processing without being asked.
constexpr long long kLongModel = 1000;

struct Options {
  std::string solution;
  std::string output;
  std::string install = VSWMM_SAMPLE_INSTALL_DIR;
  std::string user;
  std::string project;
  bool prerun = true;
  bool progress = false;
};

std::string Utf8(const std::wstring& text) { return vplat::WideToUtf8(text); }
// A path of the system (folders joined with "\") as the operating system names it.
std::string Native(const CString& path) { return vplat::ToNativePath(path.GetString()); }
// A path of the operating system in the Windows form the system keeps its paths in.
CString SystemPath(const std::string& native) {
  std::wstring path = vplat::Utf8ToWide(native);
  for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
  return CString(path.c_str());
}

int Fail(const std::string& reason) {
  std::fprintf(stderr, "vswmm-export: %s\n", reason.c_str());
  return 1;
}

void Step(const std::string& text) { std::fprintf(stderr, "vswmm-export: %s\n", text.c_str()); }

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

// An existing path made absolute and plain; others made absolute as they stand.
std::string Absolute(const std::string& path) {
  if (path.empty()) return path;
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    std::string out(resolved);
    std::free(resolved);
    return out;
  }
  if (path[0] == '/') return path;
  char* here = ::getcwd(nullptr, 0);
  const std::string out = here ? std::string(here) + "/" + path : path;
  std::free(here);
  return out;
}

// The folder that holds `path` ("/" for a folder at the root).
std::string Parent(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LastName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The project folder of a solution laid out as the package lays projects
// out, PROJECT/VOSWMM/SOLUTION; "" for a solution folder elsewhere.
std::string ProjectOfSolution(const std::string& solution) {
  const std::string parent = Parent(solution);
  std::string name = LastName(parent);
  for (char& c : name) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return name == "VOSWMM" && parent != "/" ? Parent(parent) : std::string();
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

// The warning and error lines the log collected, as "warning: message" and
// "error: message"; each log line is "time | LEVEL | source:line | message"
// in the ANSI code page.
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
    const std::string level = fields[1].substr(0, fields[1].find(' '));
    const char* kind = level == "WARN" ? "warning" : "error";
    problems.push_back(std::string(kind) + ": " + Utf8(vplat::AnsiToWide(line.substr(at))));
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
bool CanWriteAt(const std::string& path) { return !IsFolder(path) && IsFolder(Parent(path)); }

// The host's message windows, on standard error. The command line's texts
// are shown line by line; the foundation trace (a debugger's output in the
// host) is not shown; the progress dialog shows its text and how far it is,
// every tenth of the way.
class CHostMessages {
 public:
  CHostMessages() {
    vplat::SetSink(vplat::SinkKind::kCommandLine, [](const std::wstring& text) { ShowLines(text); });
    vplat::SetSink(vplat::SinkKind::kMessageBox, [](const std::wstring& text) { ShowLines(text); });
    vplat::SetSink(vplat::SinkKind::kTrace, [](const std::wstring&) {});
    vplat::SetSink(vplat::SinkKind::kProgress, [this](const std::wstring& call) { Progress(call); });
  }
  ~CHostMessages() {
    for (vplat::SinkKind kind : {vplat::SinkKind::kCommandLine, vplat::SinkKind::kMessageBox,
                                 vplat::SinkKind::kTrace, vplat::SinkKind::kProgress}) {
      vplat::SetSink(kind, nullptr);
    }
  }
  CHostMessages(const CHostMessages&) = delete;
  CHostMessages& operator=(const CHostMessages&) = delete;

 private:
  static void ShowLines(const std::wstring& text) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find(L'\n', start);
      if (end == std::wstring::npos) end = text.size();
      const std::wstring line = text.substr(start, end - start);
      if (line.find_first_not_of(L" \t\r") != std::wstring::npos) Step(Utf8(line));
      start = end + 1;
    }
  }

  // The dialog's calls: SetRange("text", lower, upper) and SetPos("text", pos).
  void Progress(const std::wstring& call) {
    const size_t open = call.find(L"(\"");
    const size_t close = call.rfind(L"\", ");
    if (open == std::wstring::npos || close == std::wstring::npos || close < open) return;
    const std::wstring verb = call.substr(0, open);
    const std::wstring text = call.substr(open + 2, close - open - 2);
    const std::wstring numbers = call.substr(close + 3);
    if (verb == L"SetRange") {
      const size_t comma = numbers.find(L',');
      m_lower = std::wcstol(numbers.c_str(), nullptr, 10);
      m_upper = comma == std::wstring::npos ? m_lower : std::wcstol(numbers.c_str() + comma + 1, nullptr, 10);
      if (!text.empty()) m_text = Utf8(text);
      m_shownTenth = -1;
      Show(m_lower);
    } else if (verb == L"SetPos") {
      Show(std::wcstol(numbers.c_str(), nullptr, 10) + 1);  // positions count from 0: the one done
    }
  }

  void Show(long done) {
    if (m_upper <= m_lower) return;
    const long tenth = (done - m_lower) * 10 / (m_upper - m_lower);
    if (tenth <= m_shownTenth) return;
    m_shownTenth = tenth;
    Step(m_text + " " + std::to_string(tenth * 10) + "%");
  }

  std::string m_text;
  long m_lower = 0;
  long m_upper = 0;
  long m_shownTenth = -1;
};

int Export(const Options& options) {
  const std::string solution = Absolute(options.solution);
  if (!IsFolder(solution)) return Fail("no such solution folder: " + options.solution);
  const std::string install = Absolute(options.install);
  if (install.empty() || !IsFolder(install)) return Fail("no such installation folder: " + options.install);
  const std::string user = Absolute(options.user.empty() ? DefaultUserFolder() : options.user);
  if (!MakeFolders(user)) return Fail("the user data folder cannot be made: " + user);
  std::string project = Absolute(options.project);
  if (project.empty()) project = ProjectOfSolution(solution);
  if (project.empty()) project = user + "/project";
  if (!MakeFolders(project)) return Fail("the project folder cannot be made: " + project);

  vplat::SetEnvironmentFolders(SystemPath(user), SystemPath(install), SystemPath(project));
  vplat::SetCurrentProjectFolder(SystemPath(project));
  CHostMessages messages;

  // Warnings of the library go to a log of this run, read back at the end.
  const std::string logPath = user + "/vswmm-export.log";
  std::remove(logPath.c_str());
  CLog* log = AfxGetCLog();
  log->SetLogFilePath(SystemPath(logPath));
  log->SetLogLevel(CLog::kWarn);
  if (log->GetLogFile().IsEmpty()) Step("warning: the log path is too long; model warnings are not shown: " + logPath);

  CDataManager dm(0, 1);
  dm.SetCurWorkSoluPath(SystemPath(solution));
  const CString projectFile = dm.GetProjFilePath();
  if (!IsFile(Native(projectFile))) return Fail("no project file in the solution folder: " + Native(projectFile));
  Step("loading " + Native(projectFile));
  if (!dm.LoadFromProjectFile(projectFile, 0, 0)) return Fail("the project file does not load: " + Native(projectFile));
  dm.SetProgressBar(options.progress || dm.m_arrSubcatchYS.GetSize() >= kLongModel ? 1 : 0);

  const CString output = options.output.empty() ? dm.GetInputFilePath() : SystemPath(Absolute(options.output));
  const std::string outputText = Native(output);
  if (!CanWriteAt(outputText)) return Fail("the input file cannot be written: " + outputText);

  bool unitsHandled = true;
  int tanks = -1;
  int written = 0;
  {
    CAutoDataManager undo(&dm);
    if (options.prerun) {
      Step("pre-run processing of terminal storage units and tanks");
      unitsHandled = CTerminalStorage(&dm).DealStorage();
      tanks = CTerminalReservoir(&dm).DealReservoir();
    }
    Step("writing " + outputText);
    written = CWriteInputFile(&dm).SaveInp(output);
  }
  log->SetLogFilePath(CString());

  for (const std::string& problem : LoggedProblems(logPath)) std::fprintf(stderr, "%s\n", problem.c_str());
  if (!unitsHandled) std::fprintf(stderr, "warning: a terminal storage unit could not be handled (see above)\n");
  if (tanks == -111) {
    std::fprintf(stderr, "warning: the zero-rain gage could not be made: terminal storage tanks were not split off\n");
  }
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
