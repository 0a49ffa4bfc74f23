// Value texts of long series: formatting a series into one text and reading it
// back must take time linear in its length. The "per_value" counter is the
// time per value; it should stay flat from 1,000 to 100,000 values.
#include <benchmark/benchmark.h>

#include "Support/BenchmarkMain.h"
#include "entities/DtFmt.h"

namespace {

// Values and names of one size whatever the series' length, so that the time
// per value measures the length alone.
AcArray<double> Series(int count) {
  AcArray<double> values;
  for (int i = 0; i < count; ++i) values.append(10.0 + (i * 7919 % 10007) * 0.001);
  return values;
}

CStringArray Names(int count) {
  CStringArray names;
  for (int i = 0; i < count; ++i) {
    CString name;
    name.Format(L"J%05d", i % 100000);
    names.Add(name);
  }
  return names;
}

void PerValue(benchmark::State& state, int count) { vtest::TimePerItem(state, "per_value", count); }

void BM_DoubleSeries(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const AcArray<double> values = Series(count);
  AcArray<double> back;
  for (auto _ : state) {
    const CDtFmt text(values);
    benchmark::DoNotOptimize(text.GetDblArr(back));
  }
  if (back.length() != count) state.SkipWithError("series did not read back whole");
  PerValue(state, count);
}

void BM_StringSeries(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const CStringArray names = Names(count);
  CStringArray back;
  for (auto _ : state) {
    const CDtFmt text(names);
    benchmark::DoNotOptimize(text.GetStrArr(back));
  }
  if (back.GetSize() != count) state.SkipWithError("series did not read back whole");
  PerValue(state, count);
}

void BM_MonthlyColumns(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const AcArray<double> values = Series(count);
  for (auto _ : state) {
    const CDtFmt text(values, 7, L"%-7s");
    benchmark::DoNotOptimize(text.GetStr().GetLength());
  }
  PerValue(state, count);
}

}  // namespace

BENCHMARK(BM_DoubleSeries)->RangeMultiplier(10)->Range(1000, 100000)->Arg(30000);
BENCHMARK(BM_StringSeries)->RangeMultiplier(10)->Range(1000, 100000)->Arg(30000);
BENCHMARK(BM_MonthlyColumns)->RangeMultiplier(10)->Range(1000, 100000);

BENCHMARK_MAIN();
