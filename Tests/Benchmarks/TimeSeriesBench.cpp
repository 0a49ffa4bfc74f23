// A long time series through the property exchange: storing a series of
// dated values into a document and loading it back must take time linear in
// its length. The "per_value" counter is the time per value; from 1,000 to
// 100,000 values it may not grow by more than 20%.
//
// The C library keeps freed memory in the process (Support/BenchmarkMain.h).
#include <benchmark/benchmark.h>

#include <string>

#include "Support/BenchmarkMain.h"
#include "Support/PropXml.h"
#include "entities/TimeSeries.h"

namespace {

// Five-minute values over consecutive days: every entry has its own date and
// time texts, each of one length whatever the series' length.
SysEntity::CEDTimeSeries DatedSeries(int count) {
  CStringArray dates, times;
  AcArray<double> values;
  for (int i = 0; i < count; ++i) {
    const int minutes = i * 5;
    const int day = minutes / (24 * 60);
    CString date, time;
    date.Format(L"%02d/%02d/%04d", 1 + day / 28 % 12, 1 + day % 28, 2000 + day / 336 % 30);
    time.Format(L"%02d:%02d", minutes / 60 % 24, minutes % 60);
    dates.Add(date);
    times.Add(time);
    values.append(0.125 * (i % 97));
  }
  SysEntity::CEDTimeSeries series;
  series.SetId(L"RAIN");
  series.SetDateArr(dates);
  series.SetTimeArr(times);
  series.SetValueArr(values);
  return series;
}

void PerValue(benchmark::State& state, int count) { vtest::TimePerItem(state, "per_value", count); }

void BM_StoreTimeSeries(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  SysEntity::CEDTimeSeries series = DatedSeries(count);
  for (auto _ : state) {
    const std::string xml = vtest::StoreRecordXml(series);
    benchmark::DoNotOptimize(xml.size());
  }
  PerValue(state, count);
}

void BM_LoadTimeSeries(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  SysEntity::CEDTimeSeries source = DatedSeries(count);
  const std::string xml = vtest::StoreRecordXml(source);
  AcArray<double> values;
  for (auto _ : state) {
    SysEntity::CEDTimeSeries loaded;
    vtest::LoadRecordXml(loaded, xml);
    benchmark::DoNotOptimize(loaded.GetValueArr(values));
  }
  CStringArray dates;
  SysEntity::CEDTimeSeries check;
  vtest::LoadRecordXml(check, xml);
  if (check.GetDateArr(dates) != count || check.GetValueArr(values) != count) {
    state.SkipWithError("series did not load back whole");
  }
  PerValue(state, count);
}

}  // namespace

BENCHMARK(BM_StoreTimeSeries)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTimeSeries)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return vtest::RunBenchmarks(argc, argv); }
