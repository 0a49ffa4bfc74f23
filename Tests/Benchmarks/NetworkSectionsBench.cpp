// The network sections of the input file over a growing network: junctions,
// conduits, cross-sections and losses (with the host's initial flows) must
// take time linear in the model's size. The "per_item" counter should stay
// flat from 1,000 to 50,000 conduits.
#include <benchmark/benchmark.h>

#include "DataManager.h"
#include "Support/InpSectionRun.h"
#include "Support/Sandbox.h"
#include "inputfile/LinkSections.h"
#include "inputfile/NodeSections.h"
#include "inputfile/XsectSections.h"

namespace {

void Network(CDataManager& dm, int count) {
  for (int i = 0; i < count; ++i) {
    CString node, next, link;
    node.Format(L"J%d", i);
    next.Format(L"J%d", i + 1);
    link.Format(L"P%d", i);
    vtest::Append(dm.m_arrNode, vtest::Named<SysEntity::CEDNode>(node));
    SysEntity::CEDLink conduit = vtest::LinkOf<SysEntity::CEDLink>(link, node, i + 1 < count ? next : CString(L"OUT"));
    conduit.SetCLossInlet(i % 2 ? 0.5 : 0.0);
    vtest::Append(dm.m_arrLink, conduit);
    dm.m_mapPipeInitFlow[link] = 0.01;
  }
  vtest::Append(dm.m_arrOutfall, vtest::Named<SysEntity::CEDOutfall>(L"OUT"));
}

void BM_NetworkSections(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  vtest::Sandbox sandbox;
  CDataManager dm;
  Network(dm, count);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vtest::InpSectionBytes(
        dm, {InpSections::WriteNode, InpSections::WriteOutfall, InpSections::WriteLink, InpSections::WriteXsections,
             InpSections::WriteLosses}));
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_item"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NetworkSections)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
