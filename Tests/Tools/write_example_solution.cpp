// Writes the example project through the library's own savers into the
// folder named on the command line, for a record whose file layout changed;
// commit what it writes to examples/示例项目:
//   build/Tests/write_example_solution examples/示例项目
// Files of the same names are replaced and nothing else is touched. It runs
// only when asked: ctest never starts it, and without a folder it refuses.
#include <cstdio>
#include <string>

#include "Support/ExampleSolutionWriter.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty()) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n  writes the example project into OUTPUT_FOLDER\n",
                 argc > 0 ? argv[0] : "write_example_solution");
    return 2;
  }
  std::string error;
  if (!vtest::WriteExampleSolution(argv[1], error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
