// The input file's name table over a growing network: building it (used
// sets, readable names, suffixes, references) must take time linear in the
// model's size. The "per_item" counter should stay flat from 1,000 to 100,000
// nodes; half the names collide so that the suffix rule is exercised.
#include <benchmark/benchmark.h>

#include "DataManager.h"
#include "Support/InpSectionRun.h"
#include "Support/Sandbox.h"
#include "inputfile/InpNames.h"

namespace {

void Network(CDataManager& dm, int count) {
  for (int i = 0; i < count; ++i) {
    CString node, link;
    node.Format(i % 2 ? L"J %d" : L"j_%d", i / 2);  // "J 7" and "j_7" are one name once readable
    link.Format(L"P%d", i);
    vtest::Append(dm.m_arrNode, vtest::Named<SysEntity::CEDNode>(node));
    vtest::Append(dm.m_arrLink, vtest::LinkOf<SysEntity::CEDLink>(link, node, L"OUT"));
  }
  vtest::Append(dm.m_arrOutfall, vtest::Named<SysEntity::CEDOutfall>(L"OUT"));
}

void BM_NameTable(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  vtest::Sandbox sandbox;
  CDataManager dm;
  Network(dm, count);
  for (auto _ : state) {
    const CInpNames names(dm);
    benchmark::DoNotOptimize(names.Reference(InpSpace::kNode, L"J 1"));
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_item"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NameTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
