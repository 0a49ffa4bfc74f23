// The main function of the benchmark programs. Freed memory is kept in the
// process, as a long-running host keeps its heap: otherwise glibc hands the
// pages of the larger sizes back to the system after every iteration, and the
// time of those sizes (only) would include faulting them in again. Run with
// --system_heap to see that. Header-only: only the benchmarks include it.
#pragma once

#include <benchmark/benchmark.h>

#include <climits>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vtest {

// Every size in the same allocator regime: freed memory stays in the heap.
inline void KeepFreedHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc takes: blocks below it come from the heap
  mallopt(M_TRIM_THRESHOLD, INT_MAX);   // the heap's top is not handed back (large models too)
#endif
}

// Runs the registered benchmarks with Google Benchmark's arguments and
// --system_heap.
inline int RunBenchmarks(int argc, char** argv) {
  bool systemHeap = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--system_heap") == 0) systemHeap = true;
    else argv[kept++] = argv[i];
  }
  argc = kept;
  if (!systemHeap) KeepFreedHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace vtest
