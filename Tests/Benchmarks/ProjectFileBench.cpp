// The project file of a large model: saving and loading a model of n
// junctions, n conduits and n/2 subcatchments, each on a drawing object,
// must take time linear in n, and no more than three times what pugixml
// alone takes to write and to parse the same document. The "per_item"
// counter is the time per model item (2.5 n items); from 1,000 to 100,000
// it may not grow by more than 20%. BM_PugiWrite and BM_PugiParse measure
// pugixml on the file the save wrote, in the same run.
//
// Freed memory is kept in the heap (Support/BenchmarkMain.h; run with
// --system_heap to see the difference).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include <pugixml.hpp>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbXrecord.h"
#include "DataManager.h"
#include "Support/BenchmarkMain.h"
#include "Support/Sandbox.h"

namespace {

// A drawing with one object per model item and the model on them.
struct LargeModel {
  explicit LargeModel(int n) {
    const auto add = [this](auto& records, const wchar_t* prefix, int count) {
      records.SetSize(0, count);
      for (int i = 0; i < count; ++i) {
        typename std::decay_t<decltype(records[0])> record;
        CString id;
        id.Format(L"%s%d", prefix, i);
        record.SetId(id);
        record.SetObjectId(db.addObject(new AcDbXrecord));
        records.Add(record);
      }
    };
    add(dm.m_arrNode, L"J", n);
    add(dm.m_arrLink, L"C", n);
    add(dm.m_arrSubcatchYS, L"S", n / 2);
    dm.SetWorkDb(&db);
  }
  int Items() const {
    return static_cast<int>(dm.m_arrNode.GetSize() + dm.m_arrLink.GetSize() + dm.m_arrSubcatchYS.GetSize());
  }

  AcDbDatabase db;
  CDataManager dm;
};

// One model and its saved file per size, made on first use.
struct Fixture {
  explicit Fixture(int n) : model(n), path(folder.Win(L"model.swdt")), native(folder.Native(L"model.swdt")) {
    saved = model.dm.saveToProjectFile(path) == 1;
  }
  vtest::SandboxFolder folder;
  LargeModel model;
  CString path;
  std::string native;
  bool saved = false;
};

// The fixtures made so far. They are destroyed at the end of main, before
// the program's statics (the drawings' bookkeeping among them) go.
std::map<int, std::unique_ptr<Fixture>>& Fixtures() {
  static auto* fixtures = new std::map<int, std::unique_ptr<Fixture>>();
  return *fixtures;
}

Fixture& FixtureOf(int n) {
  std::unique_ptr<Fixture>& f = Fixtures()[n];
  if (!f) f = std::make_unique<Fixture>(n);
  return *f;
}

void PerItem(benchmark::State& state, int items) { vtest::TimePerItem(state, "per_item", items); }

void BM_SaveProjectFile(benchmark::State& state) {
  Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
  if (!f.saved) state.SkipWithError("the project file could not be written");
  for (auto _ : state) benchmark::DoNotOptimize(f.model.dm.saveToProjectFile(f.path));
  PerItem(state, f.model.Items());
}

void BM_LoadProjectFile(benchmark::State& state) {
  Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
  CDataManager dm;
  dm.SetWorkDb(&f.model.db);
  for (auto _ : state) benchmark::DoNotOptimize(dm.LoadFromProjectFile(f.path, 0, 0));
  if (dm.m_arrSubcatchYS.GetSize() != f.model.dm.m_arrSubcatchYS.GetSize() ||
      dm.m_arrNode[0].GetObjectId() != f.model.dm.m_arrNode[0].GetObjectId()) {
    state.SkipWithError("the model did not load back whole");
  }
  PerItem(state, f.model.Items());
}

void BM_PugiWrite(benchmark::State& state) {
  Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
  pugi::xml_document doc;
  if (!doc.load_file(f.native.c_str())) state.SkipWithError("pugixml could not read the file");
  const std::string out = f.native + ".pugi";
  for (auto _ : state) benchmark::DoNotOptimize(doc.save_file(out.c_str(), "  "));
  PerItem(state, f.model.Items());
}

void BM_PugiParse(benchmark::State& state) {
  Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_file(f.native.c_str()));
  }
  PerItem(state, f.model.Items());
}

}  // namespace

BENCHMARK(BM_SaveProjectFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProjectFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const int result = vtest::RunBenchmarks(argc, argv);
  Fixtures().clear();  // the models and their files
  return result;
}
