// Pre-run processing of terminal units and tanks on models of 100 and 10,000
// of them. The "per_unit" counter is the time per terminal unit (or per
// split subcatchment); it stays flat when the processing is linear: the
// rules of all units are stored in one go, the units' storage curves and
// the model's points are indexed once per call. Each iteration runs inside
// the undo copy, which is taken and restored outside the timing.
#include <benchmark/benchmark.h>

#include "Benchmarks/BenchCounters.h"
#include "Support/BenchmarkMain.h"

#include "AutoDataManager.h"
#include "Support/Captures.h"
#include "DataManager.h"
#include "TerminalReservoir.h"
#include "TerminalStorage.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;

using vbench::NameOf;

// Runs `process` once per iteration inside the data manager's undo copy,
// timing the processing only.
template <class Process>
void TimeInsideUndoCopy(benchmark::State& state, CDataManager& dm, int count, Process process) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      CAutoDataManager guard(&dm);
      state.ResumeTiming();
      process();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  vtest::TimePerItem(state, "per_unit", count);
}

// A day of 5-minute rain with three dry spells, on the default gage.
void AddRain(CDataManager& dm, CSysData& lib) {
  CEDTimeSeries series;
  series.SetId(L"Rain");
  CStringArray times;
  AcArray<double> values;
  for (int i = 0; i < 288; ++i) {
    CString time;
    time.Format(L"%d:%02d", i / 12, i % 12 * 5);
    times.Add(time);
    values.append((i / 48) % 2 == 0 ? 0.0 : 1.5);
  }
  series.SetTimeArr(times);
  series.SetValueArr(values);
  lib.m_arrTimeSeries.Add(series);
  CEDGage gage;
  gage.SetId(L"G1");
  gage.SetTseriesName(L"Rain");
  dm.m_arrGage.Add(gage);
  dm.m_Options.DefaultGageName = L"G1";
  dm.m_Options.StartTime = L"0:00:00";
  dm.m_Options.EndTime = L"23:00:00";
  dm.m_Options.EndDate = dm.m_Options.StartDate;
}

// Units drawn down over storage curves of their own, half by rate, half by time.
void BM_DealStorage(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CSysData lib;
  CDataManager dm;
  dm.SetSysData(&lib);
  AddRain(dm, lib);
  for (int i = 0; i < count; ++i) {
    CEDPumpCurveEdit curve;
    curve.SetId(NameOf(L"Curve", i));
    AcArray<double> depths, areas;
    for (int k = 0; k < 5; ++k) {
      depths.append(k * 0.5);
      areas.append(100.0 + 10.0 * k);
    }
    curve.SetXYData(depths, areas);
    lib.m_arrCurveStore.Add(curve);
    CEDStorage unit;
    unit.SetId(NameOf(L"Unit", i));
    unit.SetIsLastStorage(1);
    unit.SetUsingSpeedType(i % 2 ? eUseByTime : eUseBySpeed);
    unit.SetFullDepth(2.5);
    unit.SetInitDepth(0.2);
    unit.SetACurve(curve.GetId());
    dm.m_arrStorage.Add(unit);
  }
  TimeInsideUndoCopy(state, dm, count, [&dm] { benchmark::DoNotOptimize(CTerminalStorage(&dm).DealStorage()); });
}
BENCHMARK(BM_DealStorage)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Subcatchments on a grid, each split by a tank covering 30 percent, their
// tanks drained through junctions into the virtual storage.
void BM_DealReservoir(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  vtest::ProgressCapture progress;  // the progress dialog's calls stay out of the output
  CSysData& lib = *AfxGetSysData();
  lib.CleanData();
  CEDLidControl tank;
  tank.SetId(L"Tank");
  tank.SetlidType(eLidTerminalTank);
  lib.m_arrLidControl.Add(tank);
  CDataManager dm;
  dm.SetSysData(&lib);
  AddRain(dm, lib);
  for (int i = 0; i < count; ++i) {
    CEDSubcatch sub;
    sub.SetId(NameOf(L"Sub", i));
    sub.SetArea(1.0);
    sub.SetOutNode(L"O1");
    CArray<CEDLidEdit> usages;
    CEDLidEdit usage;
    usage.SetsLidcontrl(L"Tank");
    usage.SetnRepUnits(1);
    usage.SetdUnitArea(3000.0, eLidUnitArea);
    usages.Add(usage);
    sub.SetlidEditArr(usages);
    const AcGePoint3d corner((i % 100) * 150.0, (i / 100) * 150.0, 0.0);
    AcGePoint3dArray bounds;
    bounds.append(corner);
    bounds.append(corner + AcGeVector3d(100, 0, 0));
    bounds.append(corner + AcGeVector3d(100, 100, 0));
    bounds.append(corner + AcGeVector3d(0, 100, 0));
    sub.SetBounds(bounds);
    dm.m_arrSubcatchYS.Add(sub);
  }
  TimeInsideUndoCopy(state, dm, count, [&] {
    benchmark::DoNotOptimize(CTerminalReservoir(&dm).DealReservoir());
    progress.Clear();
  });
  lib.CleanData();
}
BENCHMARK(BM_DealReservoir)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return vtest::RunBenchmarks(argc, argv); }
