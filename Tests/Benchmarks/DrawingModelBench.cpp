// Loading the whole model from a drawing and saving it back must take time
// linear in the model's size. The drawing holds N pipe nodes, N pipe lines
// and N/2 storm-water subcatchments in one drainage branch, with survey
// properties and stored records; the "per_object" counter is the time per
// drawn object. From N = 1,000 to N = 100,000 it may not grow by more than
// 20%. BM_OpenObjects gives the drawing's own cost of one open at each size.
//
// The C library keeps freed memory in the process (Support/BenchmarkMain.h).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "DataManager.h"
#include "Support/BenchmarkMain.h"
#include "Support/DrawingBuilder.h"

namespace {

constexpr Adesk::UInt32 kInvert = 0x20171a;
constexpr Adesk::UInt32 kDepth = 0x201714;
constexpr Adesk::UInt32 kLength = 0x201023;
constexpr Adesk::UInt32 kStartElevation = 0x20100d;
constexpr Adesk::UInt32 kEndElevation = 0x201013;

// Makes the protected writer reachable.
class CModelProbe : public CDataManager {
 public:
  int SaveEnts() { return SaveEntsData(); }
};

// One drawing of a size and the data manager that lists its objects. The
// lines join the nodes in a ring; subcatchment k drains to node 2k.
struct CModelDrawing {
  explicit CModelDrawing(int n) : size(n) {
    builder.MakeWorking();
    const AcDbObjectId material = builder.Material(L"PE", 0.011);
    std::vector<AcDbObjectId> nodes;
    nodes.reserve(static_cast<size_t>(n));
    CDataBranch branch;
    for (int i = 0; i < n; ++i) {
      CString name;
      name.Format(L"J%d", i);
      const AcDbObjectId id = builder.PipeNode(name, {i * 10.0, 0, 0});
      builder.SetProperty(id, kInvert, 100.0 - i * 0.001);
      builder.SetProperty(id, kDepth, 2.0);
      nodes.push_back(id);
      branch.m_arrMemberIds.append(id);
    }
    for (int i = 0; i < n; ++i) {
      const AcDbObjectId line = builder.CircularPipe(nodes[i], nodes[(i + 1) % n], 500, 50, material);
      builder.SetProperty(line, kLength, 10.0);
      builder.SetProperty(line, kStartElevation, 100.5 - i * 0.001);
      builder.SetProperty(line, kEndElevation, 100.4 - i * 0.001);
      branch.m_arrMemberIds.append(line);
    }
    for (int k = 0; k < n / 2; ++k) {
      CString name;
      name.Format(L"YS%d", k);
      const AcDbObjectId block =
          builder.StormPlot({{L"BLOCKBH", name}, {L"DHSMJ", L"1.5"}, {L"DJZLL", L"20"}}, {}, {k * 20.0, 5, 0}).block;
      CSubwatershed entry;
      entry.m_idSubcatch = block;
      entry.m_idOutlet = nodes[2 * k];
      branch.m_arrSubwatersheds.Add(entry);
    }
    model.m_arrDataBranch.Add(branch);
    // The records are stored once, as a saved drawing holds them.
    model.LoadEntsData();
    model.SaveEnts();
  }

  int Objects() const {
    return static_cast<int>(model.m_arrNode.GetSize() + model.m_arrLink.GetSize() + model.m_arrSubcatchYS.GetSize());
  }

  int size;
  vtest::DrawingBuilder builder;
  CModelProbe model;
};

// The drawing of a size, built once for the benchmarks of that size, which
// run one after the other; the drawing of the size before is destroyed
// first, so that only one drawing is in memory at a time.
std::unique_ptr<CModelDrawing>& CurrentDrawing() {
  static std::unique_ptr<CModelDrawing> drawing;
  return drawing;
}

CModelDrawing& DrawingOf(int n) {
  std::unique_ptr<CModelDrawing>& drawing = CurrentDrawing();
  if (!drawing || drawing->size != n) {
    drawing.reset();
    drawing = std::make_unique<CModelDrawing>(n);
  }
  drawing->builder.MakeWorking();
  return *drawing;
}

void PerObject(benchmark::State& state, int objects) { vtest::TimePerItem(state, "per_object", objects); }

void BM_LoadModel(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CModelDrawing& drawing = DrawingOf(n);
  CModelProbe dm;
  dm.m_arrDataBranch = drawing.model.m_arrDataBranch;
  int loaded = 0;
  for (auto _ : state) {
    loaded = dm.LoadEntsData();
    benchmark::DoNotOptimize(loaded);
  }
  if (loaded != n + n + n / 2) state.SkipWithError("the model did not load whole");
  PerObject(state, loaded);
}

void BM_SaveModel(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CModelDrawing& drawing = DrawingOf(n);
  int written = 0;
  for (auto _ : state) {
    written = drawing.model.SaveEnts();
    benchmark::DoNotOptimize(written);
  }
  if (written != drawing.Objects()) state.SkipWithError("the model was not written whole");
  PerObject(state, drawing.Objects());
}

// For comparison: what opening and closing one drawn object costs the
// drawing itself at each size (the load opens every object several times).
void BM_OpenObjects(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CModelDrawing& drawing = DrawingOf(n);
  const AcDbObjectIdArray& ids = drawing.model.m_arrDataBranch[0].m_arrMemberIds;
  for (auto _ : state) {
    for (const AcDbObjectId& id : ids) {
      AcDbObject* obj = nullptr;
      if (acdbOpenAcDbObject(obj, id, AcDb::kForRead) == Acad::eOk) obj->close();
    }
  }
  PerObject(state, ids.length());
}

}  // namespace

// Size by size, each size's three benchmarks together.
BENCHMARK(BM_OpenObjects)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadModel)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveModel)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenObjects)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadModel)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveModel)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenObjects)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadModel)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveModel)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const int result = vtest::RunBenchmarks(argc, argv);
  CurrentDrawing().reset();  // before the drawing's own registries go at exit
  return result;
}
