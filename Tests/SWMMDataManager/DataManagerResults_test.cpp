// The data manager's run results: reading summary tables of the engine's
// report, the total runoff coefficient and the run summary.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DataManager.h"
#include "Support/Captures.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Vo/FndBase.h"
#include "Win/CodePage.h"
#include "Win/FileSystem.h"
#include "services/Log.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;

// ---------------------------------------------------------------------------
// Reports in the engine's layout: each table a title between star lines, a
// dashed rule, the column heads, a second rule and the rows; blank lines
// between tables; the tables in the engine's order (node flooding, whose
// rows have no closing rule, comes before the outfall loading).

const std::wstring kHeader =
    L"\n"
    L"  EPA STORM WATER MANAGEMENT MODEL - VERSION 5.2 (Build 5.2.4)\n"
    L"  --------------------------------------------------------------\n"
    L"\n"
    L"  *********************************************************\n"
    L"  NOTE: The summary statistics displayed in this report are\n"
    L"  based on results found at every computational time step,  \n"
    L"  not just on results from each reporting time step.\n"
    L"  *********************************************************\n";

// Node, hours flooded, maximum rate, days, hr:min, total flood volume, ponded depth.
std::wstring FloodRow(const std::wstring& node, const std::wstring& volume) {
  CString row;
  row.Format(L"  %-20s %7s %10s %6s %6s %11s %9s\n", node.c_str(), L"0.25", L"0.012", L"0", L"01:10", volume.c_str(),
             L"0.000");
  return row.str();
}

std::wstring Flooding(const std::vector<std::wstring>& rows) {
  std::wstring text =
      L"\n"
      L"  ********************\n"
      L"  节点洪流总结\n"
      L"  ********************\n"
      L"\n"
      L"  Flooding refers to all water that overflows a node, whether it ponds or not.\n"
      L"  --------------------------------------------------------------------------\n"
      L"                                                             Total   Maximum\n"
      L"                                 Maximum   Time of Max       Flood    Ponded\n"
      L"                        Hours       Rate    Occurrence      Volume     Depth\n"
      L"  Node                 Flooded       CMS   days hr:min    10^6 ltr    Meters\n"
      L"  --------------------------------------------------------------------------\n";
  for (const std::wstring& row : rows) text += row;
  return text;
}

// Outfall, flow frequency, average flow, maximum flow, total volume.
std::wstring OutfallRow(const std::wstring& node, const std::wstring& volume) {
  CString row;
  row.Format(L"  %-20s %7s %9s %9s %11s\n", node.c_str(), L"98.21", L"0.012", L"0.045", volume.c_str());
  return row.str();
}

const std::wstring kOutfallHead =
    L"\n"
    L"\n"
    L"  ***********************\n"
    L"  排放口负荷总结\n"
    L"  ***********************\n"
    L"\n"
    L"  -----------------------------------------------------------\n"
    L"                         Flow       Avg       Max       Total\n"
    L"                         Freq      Flow      Flow      Volume\n"
    L"  Outfall Node           Pcnt       CMS       CMS    10^6 ltr\n"
    L"  -----------------------------------------------------------\n";

std::wstring OutfallLoading(const std::vector<std::wstring>& rows) {
  std::wstring text = kOutfallHead;
  for (const std::wstring& row : rows) text += row;
  return text +
         L"  -----------------------------------------------------------\n"
         L"  System                 98.21     0.020     0.075       0.800\n";
}

const std::wstring kLinkFlow =
    L"\n"
    L"\n"
    L"  ********************\n"
    L"  管段流量总结\n"
    L"  ********************\n"
    L"\n"
    L"  -----------------------------------------------------------------------------\n"
    L"                                 Maximum  Time of Max   Maximum    Max/    Max/\n"
    L"                                  |Flow|   Occurrence   |Veloc|    Full    Full\n"
    L"  Link                 Type          CMS  days hr:min    m/sec     Flow   Depth\n"
    L"  -----------------------------------------------------------------------------\n"
    L"  C1                   CONDUIT     0.045     0  01:05     0.83     0.12    0.25\n"
    L"  -----------------------------------------------------------------------------\n"
    L"\n"
    L"\n"
    L"  Analysis begun on:  Mon Mar  4 10:00:00 2024\n";

// The report's bytes as the engine writes them: CP936, CR LF line ends.
std::string Gbk(const std::wstring& text) {
  std::wstring crlf;
  for (const wchar_t c : text) crlf += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
  return vplat::WideToMultiByte(crlf, "CP936");
}

std::vector<std::wstring> Items(const CStringArray& texts) {
  std::vector<std::wstring> out;
  for (const CString& text : texts) out.push_back(text.str());
  return out;
}

class ResultsTest : public testing::Test {
 protected:
  void SetUp() override {
    dm.SetSysData(&lib);
    ASSERT_TRUE(VoFndBaseU::CreateFolder(sandbox.Project() + L"方案一"));
    dm.SetCurWorkSoluPath(sandbox.Project() + L"方案一");
  }
  void TearDown() override { lib.CleanData(); }

  void WriteReport(const std::wstring& text) { ASSERT_TRUE(vtest::WriteFileBytes(dm.GetReportFilePath(), Gbk(text))); }
  // Outfalls of 0.5 and 0.3 million litres: an outflow of 800 cubic metres.
  void WriteOutflow800() {
    WriteReport(kHeader + OutfallLoading({OutfallRow(L"O1", L"0.500"), OutfallRow(L"O2", L"0.300")}) + kLinkFlow);
  }
  void WriteUserConfig(const std::string& ini) {
    ASSERT_TRUE(VoFndBaseU::CreateFolder(sandbox.UserData() + L"SWMMUser"));
    ASSERT_TRUE(vtest::WriteFileBytes(sandbox.UserData() + L"SWMMUser\\UserConfig.ini", ini));
  }

  void AddSeries(const wchar_t* name, const AcArray<double>& values) {
    CEDTimeSeries series;
    series.SetId(name);
    series.SetValueArr(values);
    lib.m_arrTimeSeries.Add(series);
  }
  void AddGage(const wchar_t* name, const wchar_t* series, RainfallType type = eRainVolume,
               const wchar_t* interval = L"0:01") {
    CEDGage gage;
    gage.SetId(name);
    gage.SetTseriesName(series);
    gage.SetRainFType(type);
    gage.SetRainInterVal(interval);
    dm.m_arrGage.Add(gage);
  }
  void AddSubcatch(const wchar_t* name, const wchar_t* gage, double hectares) {
    CEDSubcatch subcatch;
    subcatch.SetId(name);
    subcatch.SetGage(gage);
    subcatch.SetArea(hectares);
    dm.m_arrSubcatchYS.Add(subcatch);
  }
  // External inflows of the given constituents and constant flows.
  template <class T>
  static void SetInflows(T& node, const std::vector<std::pair<const wchar_t*, double>>& inflows) {
    CArray<CExtInflow> list;
    for (const auto& [constituent, flow] : inflows) {
      CExtInflow inflow;
      inflow.SetId(constituent);
      inflow.SetDirectIn(flow);
      list.Add(inflow);
    }
    node.SetExtInflowArr(list);
  }
  // A simulated hour.
  void RunOneHour() {
    dm.m_Options.StartDate = dm.m_Options.EndDate = L"6/1/2024";
    dm.m_Options.StartTime = L"00:00:00";
    dm.m_Options.EndTime = L"01:00:00";
  }

  vtest::TraceCapture trace;              // the simulated period's trace
  vtest::CommandLineCapture commandLine;  // reports that do not open
  vtest::Sandbox sandbox;
  CDataManager dm;
  CSysData& lib = *AfxGetSysData();
};

// ---------------------------------------------------------------------------
// Reading a table

TEST_F(ResultsTest, ReadsOneColumnOfTheNamedTable) {
  const std::wstring flooding =
      Flooding({FloodRow(L"J1", L"0.200"), FloodRow(L"节点2", L"0.001"), L"  J3  0.25  0.012\n"});
  const std::wstring outfalls = OutfallLoading({OutfallRow(L"O1", L"0.500"), OutfallRow(L"出口2", L"0.300")});
  const struct {
    const char* what;
    std::wstring report;
    const wchar_t* title;
    int column;
    std::vector<std::wstring> names, values;
  } cases[] = {
      {"one outfall; the totals row is not read", kHeader + OutfallLoading({OutfallRow(L"O1", L"0.500")}) + kLinkFlow,
       L"排放口负荷总结", 4, {L"O1"}, {L"0.500"}},
      {"several outfalls", kHeader + flooding + outfalls + kLinkFlow, L"排放口负荷总结", 4, {L"O1", L"出口2"},
       {L"0.500", L"0.300"}},
      {"a short row is skipped", kHeader + flooding + outfalls + kLinkFlow, L"节点洪流总结", 5, {L"J1", L"节点2"},
       {L"0.200", L"0.001"}},
      {"rows without a closing rule end at the next title's stars", kHeader + flooding + outfalls, L"节点洪流总结", 0,
       {L"J1", L"节点2", L"J3"}, {L"J1", L"节点2", L"J3"}},
      {"any column; the title ignoring case",
       kHeader + L"\n  ********************\n  Link Flow Summary\n  ********************\n" + kLinkFlow.substr(kLinkFlow.find(L"\n\n  ---")),
       L"LINK FLOW SUMMARY", 1, {L"C1"}, {L"CONDUIT"}},
      {"tabs separate words too", kOutfallHead + L"O1\t98.21\t0.012 \t0.045\t0.500\n", L"排放口负荷总结", 4,
       {L"O1"}, {L"0.500"}},
      {"only the start of a very long row is read, the next row is whole",
       kOutfallHead + L"O1 98.21 0.012 0.045 0.500 " + std::wstring(30000, L'x') + L"\n" +
           OutfallRow(L"O2", L"0.300"),
       L"排放口负荷总结", 4, {L"O1", L"O2"}, {L"0.500", L"0.300"}},
      {"a report cut short inside the rows", kHeader + kOutfallHead + OutfallRow(L"O1", L"0.500") + L"  O2   98.2",
       L"排放口负荷总结", 4, {L"O1"}, {L"0.500"}},
      {"a report cut short before the rows", kHeader + kOutfallHead.substr(0, kOutfallHead.rfind(L"  ---")),
       L"排放口负荷总结", 4, {}, {}},
      {"a report without the table", kHeader + kLinkFlow, L"排放口负荷总结", 4, {}, {}},
      {"a report of a failed run", L"\n  ERROR 200: one or more errors in input file.\n", L"排放口负荷总结", 4, {},
       {}},
      {"an empty file", L"", L"排放口负荷总结", 4, {}, {}},
      {"a column past every row", kHeader + outfalls, L"排放口负荷总结", 5, {}, {}},
      {"a negative column", kHeader + outfalls, L"排放口负荷总结", -1, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteReport(c.report);
    CString path = dm.GetReportFilePath();
    CStringArray names;
    CStringArray values;
    EXPECT_EQ(CDataManager::ReportGetData(path, c.title, c.column, names, values), c.names.empty() ? 0 : 1);
    EXPECT_EQ(Items(names), c.names);
    EXPECT_EQ(Items(values), c.values);
  }
}

TEST_F(ResultsTest, AppendsAndSaysWhetherThisCallTookALine) {
  CStringArray names;
  CStringArray values;
  names.Add(L"before");
  values.Add(L"1");
  WriteReport(kHeader + kLinkFlow);
  CString path = dm.GetReportFilePath();
  EXPECT_EQ(CDataManager::ReportGetData(path, L"排放口负荷总结", 4, names, values), 0);
  WriteOutflow800();
  EXPECT_EQ(CDataManager::ReportGetData(path, L"排放口负荷总结", 4, names, values), 1);
  EXPECT_EQ(Items(names), (std::vector<std::wstring>{L"before", L"O1", L"O2"}));
  EXPECT_EQ(Items(values), (std::vector<std::wstring>{L"1", L"0.500", L"0.300"}));
}

TEST_F(ResultsTest, AReportThatDoesNotOpenIsReported) {
  CString path = sandbox.Project() + L"无此方案\\无此方案.rpt";
  CStringArray names;
  CStringArray values;
  EXPECT_EQ(CDataManager::ReportGetData(path, L"排放口负荷总结", 4, names, values), 0);
  EXPECT_EQ(commandLine.Text(), L"打开文件失败 " + path.str() + L" !");
  EXPECT_EQ(names.GetSize(), 0);
}

}  // namespace
