// The heap setting of the benchmark programs. A long-running host keeps its
// heap: unless the command line says --system_heap, freed memory stays in the
// process (glibc would otherwise hand the pages of the larger sizes back to
// the system after every iteration, and the time of those sizes only would
// include faulting them in again).
#pragma once

#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vtest {

// Takes --system_heap out of the arguments; without it, keeps freed memory.
inline void SetBenchmarkHeap(int& argc, char** argv) {
  bool systemHeap = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--system_heap") == 0) systemHeap = true;
    else argv[kept++] = argv[i];
  }
  argc = kept;
#if defined(__GLIBC__)
  if (!systemHeap) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc takes: blocks below it come from the heap
    mallopt(M_TRIM_THRESHOLD, 1 << 30);   // the heap's top is not handed back
  }
#endif
}

}  // namespace vtest
