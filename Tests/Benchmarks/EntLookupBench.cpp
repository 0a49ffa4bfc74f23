// Name lookups over record arrays: finding a record by name and merging a
// named solution into a list scan the whole array when the name is last or
// absent. The "per_record" counter is the time per scanned record; it shows
// whether the scan copies each record's name (an allocation per record) or
// compares it where it is stored.
#include <benchmark/benchmark.h>

#include "Benchmarks/BenchCounters.h"
#include "Support/BenchmarkMain.h"

#include "Mfc/Array.h"
#include "entities/EntLookup.h"
#include "entities/Node.h"
#include "entities/TimeSeries.h"

namespace {

using vbench::NameOf;

void PerRecord(benchmark::State& state, int count) { vtest::TimePerItem(state, "per_record", count); }

void BM_FindEntByName(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CArray<SysEntity::CEDNode, SysEntity::CEDNode&> nodes;
  for (int i = 0; i < count; ++i) {
    SysEntity::CEDNode node;
    node.SetId(NameOf(L"Junction", i));
    nodes.Add(node);
  }
  const CString last = NameOf(L"JUNCTION", count - 1);  // found last, case folded
  for (auto _ : state) {
    AcDbObjectId id;
    benchmark::DoNotOptimize(SysEntity::FindEntByName(nodes, last, id));
  }
  PerRecord(state, count);
}
BENCHMARK(BM_FindEntByName)->Arg(1000)->Arg(100000);

void BM_MergeOrAddEnt(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CArray<SysEntity::CEDCityRainData, SysEntity::CEDCityRainData&> cities;
  for (int i = 0; i < count; ++i) {
    SysEntity::CEDCityRainData city;
    city.SetName(NameOf(L"City", i));
    cities.Add(city);
  }
  SysEntity::CEDCityRainData last;
  last.SetName(NameOf(L"CITY", count - 1));  // merged into the last city
  for (auto _ : state) {
    SysEntity::MergeOrAddEnt(last, cities);
  }
  benchmark::DoNotOptimize(cities.GetSize());
  PerRecord(state, count);
}
BENCHMARK(BM_MergeOrAddEnt)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
