// Junctions, conduits and subcatchments through the property exchange, laid
// out as the library files keep them (ZelData / <kind> / Records / Record),
// against pugixml's own parse and save of the same document.
//
// Each iteration saves the records through the exchange into a text, loads
// them back from it (the timed part), then parses and saves that text with
// pugixml alone. Times are the thread's processor time, so that other work
// on the machine does not count. Counters:
//   per_record  the exchange's time (save and load) per record;
//   vs_pugixml  the exchange's time over pugixml's parse and save;
//   save_share  the part of the exchange's time spent saving.
// The goals: vs_pugixml at most 3, and per_record at 100,000 records within
// 20% of its value at 1,000.
//
// Freed memory stays in the process (Support/BenchmarkMain.h); --system_heap
// turns that off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>


#include <pugixml.hpp>

#include "DMTemplate.h"
#include "Support/BenchmarkMain.h"
#include "Xtp/PropExchange.h"
#include "entities/Link.h"
#include "entities/Node.h"
#include "entities/Subcatch.h"

namespace {

// The thread's processor time: the machine's other work does not count.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<Clock, duration>;
  static time_point now() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return time_point(duration(static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec));
  }
};

CString Name(const wchar_t* prefix, int i) {
  CString name;
  name.Format(L"%s%d", prefix, i);
  return name;
}

void Fill(SysEntity::CEDNode& node, int i) {
  node.SetId(Name(L"J", i));
  node.SetDesc(L"检查井");
  node.SetPtPosi(AcGePoint3d(500123.25 + i * 3.5, 3012345.125 - i * 0.75, 12.5));
  node.SetInvertElev(10.125 + i % 17);
  node.SetFullDepth(2.5);
  node.SetInitDepth(0.0);
  node.SetSurDepth(0.5);
  node.SetPondedArea(i % 3 * 12.5);
}

void Fill(SysEntity::CEDLink& link, int i) {
  link.SetId(Name(L"C", i));
  link.SetDesc(L"管道");
  link.SetStNode(Name(L"J", i));
  link.SetEndNode(Name(L"J", i + 1));
  link.SetLength(40.0 + i % 23 * 1.25);
  link.SetRoughness(0.013);
  link.SetCLossInlet(0.5);
  link.SetCLossOutlet(1.0);
}

void Fill(SysEntity::CEDSubcatch& subcatch, int i) {
  subcatch.SetId(Name(L"S", i));
  subcatch.SetDesc(L"汇水区");
  subcatch.SetGage(L"RG1");
  subcatch.SetOutNode(Name(L"J", i));
  subcatch.SetArea(1.5 + i % 7 * 0.25);
  subcatch.SetWidth(120.0 + i % 11);
  subcatch.SetRunOffCoef(0.65);
  AcArray<AcGePoint3d> bounds;
  const double x = 500000.0 + i * 10.0, y = 3010000.0;
  for (const auto& offset : {AcGePoint3d(0, 0, 0), AcGePoint3d(8.5, 0, 0), AcGePoint3d(8.5, 7.25, 0),
                             AcGePoint3d(0, 7.25, 0)}) {
    bounds.append(AcGePoint3d(x + offset.x, y + offset.y, 0));
  }
  subcatch.SetBounds(bounds);
}

template <class T>
CArray<T> Records(int count) {
  CArray<T> records;
  records.SetSize(count);
  for (int i = 0; i < count; ++i) Fill(records[i], i);
  return records;
}

template <class T>
std::string SaveThroughExchange(SysEntity::ZelTypeDef kind, CArray<T>& records) {
  CXTPPropExchangeXMLNode root(FALSE, nullptr, L"ZelData");
  root.OnBeforeExchange();
  auto section = root.GetSection(DMPub::GetTypeString(kind));
  CString defItem = records.IsEmpty() ? CString() : records[0].GetId();
  section->ExchangeString(L"DefItem", defItem);
  auto list = section->GetSection(L"Records");
  DMTemplateDetail::StoreRecordList(*list, L"Record", records, false);
  return root.SaveToString(TRUE);
}

template <class T>
int LoadThroughExchange(SysEntity::ZelTypeDef kind, const std::string& xml, CArray<T>& records) {
  CXTPPropExchangeXMLNode root(TRUE, nullptr, L"ZelData");
  if (!root.LoadFromString(xml) || !root.OnBeforeExchange()) return -1;
  auto section = root.GetSection(DMPub::GetTypeString(kind));
  CString defItem;
  if (section) section->ExchangeString(L"DefItem", defItem);
  auto list = section ? section->GetSection(L"Records") : nullptr;
  DMTemplateDetail::LoadRecordList(list.get(), L"Record", kind, records, false);
  return static_cast<int>(records.GetSize());
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// pugixml alone: parse the text, save it again.
std::size_t PugixmlParseAndSave(const std::string& xml) {
  pugi::xml_document doc;
  doc.load_buffer(xml.data(), xml.size());
  StringWriter w;
  doc.save(w, "  ");
  return w.out.size();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class T>
void BM_Exchange(benchmark::State& state, SysEntity::ZelTypeDef kind) {
  const int count = static_cast<int>(state.range(0));
  CArray<T> records = Records<T>(count);
  double exchange = 0, pugixml = 0, saveT = 0;
  std::size_t bytes = 0;
  {
    // Once before the timing, so that the heap holds what the runs need: at
    // 100,000 records a run is timed once or twice, and a cold one would
    // count the first touch of fresh memory as the exchange's time.
    CArray<T> warm;
    const std::string xml = SaveThroughExchange(kind, records);
    LoadThroughExchange(kind, xml, warm);
    benchmark::DoNotOptimize(PugixmlParseAndSave(xml));
  }
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const std::string xml = SaveThroughExchange(kind, records);
    const auto tm = Clock::now();
    CArray<T> loaded;
    const int n = LoadThroughExchange(kind, xml, loaded);
    const auto t1 = Clock::now();
    saveT += Seconds(tm - t0);
    benchmark::DoNotOptimize(PugixmlParseAndSave(xml));
    const auto t2 = Clock::now();
    if (n != count || loaded[count - 1].GetId() != records[count - 1].GetId()) {
      state.SkipWithError("the records did not load back whole");
      break;
    }
    exchange += Seconds(t1 - t0);
    pugixml += Seconds(t2 - t1);
    bytes = xml.size();
    state.SetIterationTime(Seconds(t1 - t0));
  }
  state.counters["per_record"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["vs_pugixml"] = pugixml > 0 ? exchange / pugixml : 0;
  state.counters["save_share"] = saveT / exchange;
  state.counters["bytes_per_record"] = static_cast<double>(bytes) / count;
}

void BM_Junctions(benchmark::State& state) { BM_Exchange<SysEntity::CEDNode>(state, SysEntity::eNode); }
void BM_Conduits(benchmark::State& state) { BM_Exchange<SysEntity::CEDLink>(state, SysEntity::eConduit); }
void BM_Subcatchments(benchmark::State& state) { BM_Exchange<SysEntity::CEDSubcatch>(state, SysEntity::eSubcatch); }

}  // namespace

BENCHMARK(BM_Junctions)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conduits)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Subcatchments)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  DMPub::InitTypeInfoMap();
  return vtest::RunBenchmarks(argc, argv);
}
