// Writes the example project shipped in examples/ through the library's own
// savers: the project defaults of the project (the city and the land-use and
// LID solutions it uses) and the project file of its one solution folder, a
// small but complete drainage model. The checked-in files are exactly what it
// writes (a test compares them); Tests/Tools/write_example_solution writes
// them again after a record's file layout changed.
#pragma once

#include <string>

namespace vtest {

// The names of the example, as the export command and the tests use them.
namespace example {
inline constexpr const char* kProject = "示例项目";          // the project folder
inline constexpr const char* kSolution = "示例方案";         // the solution folder
inline constexpr const char* kSolutionPath = "VOSWMM/示例方案";  // the solution folder in the project
}  // namespace example

// Writes the example project into `nativeProjectFolder` (made when missing):
// VOSWMM/年径流地域参数.jl and VOSWMM/示例方案/示例方案.swdt, each replacing a
// file of that name; nothing else in the folder is touched. The library it
// starts from is the sample installation's (Tests/Data/Install), loaded as
// the export command loads it. False, with what failed in `error`, when a
// file could not be written.
bool WriteExampleSolution(const std::string& nativeProjectFolder, std::string& error);

}  // namespace vtest
