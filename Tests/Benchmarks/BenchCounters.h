// Item names of a realistic length for the benchmark programs (the time per
// item is Support/BenchmarkMain.h's TimePerItem).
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

}  // namespace vbench
