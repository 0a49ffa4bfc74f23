// What the benchmark programs share: the time-per-item counter and a main
// that runs every size in one allocator regime. The C library is told to
// keep freed memory in the process, as a long-running host keeps its heap;
// otherwise glibc hands the pages of the larger sizes back after every
// iteration and their time (only) would include faulting them in again. Run
// a program with --system_heap to see that.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vtest {

// Reports `count` items per iteration and the counter `name`: the time per item.
inline void TimePerItem(benchmark::State& state, const std::string& name, long long count) {
  state.SetItemsProcessed(state.iterations() * count);
  state.counters[name] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every size in the same allocator regime: freed memory stays in the heap.
inline void KeepFreedHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc takes: blocks below it come from the heap
  mallopt(M_TRIM_THRESHOLD, 1 << 30);   // the heap's top is not handed back
#endif
}

// Whether the program was started with --system_heap.
inline bool& SystemHeapAsked() {
  static bool asked = false;
  return asked;
}

// For a benchmark that measures best with the C library's own thresholds
// (large blocks mapped on their own, the heap's top handed back): glibc's
// initial values, from here on. The heap kept so far is handed back.
inline void UseSystemHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 128 << 10);
  malloc_trim(0);
#endif
}

// The regime a benchmark measures in, set at its start: the kept heap
// unless `system` (or --system_heap, which holds for every benchmark).
inline void UseHeap(bool system) {
  if (system || SystemHeapAsked()) {
    UseSystemHeap();
  } else {
    KeepFreedHeap();
  }
}

// The programs' main: --system_heap leaves the allocator as it is.
inline int RunBenchmarks(int argc, char** argv) {
  bool& systemHeap = SystemHeapAsked();
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--system_heap") == 0) {
      systemHeap = true;
    } else {
      argv[kept++] = argv[i];
    }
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
