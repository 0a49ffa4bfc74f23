// Shared pieces of the benchmark programs: item names of a realistic length
// and the counter of the time spent per item.
#pragma once

#include <benchmark/benchmark.h>

#include "Mfc/CString.h"

namespace vbench {

// "prefix-000042": longer than any short-text buffer.
inline CString NameOf(const wchar_t* prefix, int i) {
  CString name;
  name.Format(L"%s-%06d", prefix, i);
  return name;
}

// Items per second, and the counter `name` as the time per item, for a run
// that handles `count` items per iteration.
inline void PerItem(benchmark::State& state, int count, const char* name) {
  state.SetItemsProcessed(state.iterations() * count);
  state.counters[name] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace vbench
