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
  // Counted in words from 0, the volume is column 5, the one the reading test asks for. The other
  // figures are fixed fillers, so a row differs only in node and volume. The node name must hold
  // no blank, or every later column would shift by one.
  CString row;
  row.Format(L"  %-20s %7s %10s %6s %6s %11s %9s\n", node.c_str(), L"0.25", L"0.012", L"0", L"01:10", volume.c_str(),
             L"0.000");
  return row.str();
}

// Joins ready-made rows under the table's head and adds no rule after them. The rows therefore end
// only at whatever follows, which is the star line of the next title when OutfallLoading comes
// next.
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
  // The volume is column 4 here, one word earlier than in the flooding rows, because this table
  // has no day and time columns.
  CString row;
  row.Format(L"  %-20s %7s %9s %9s %11s\n", node.c_str(), L"98.21", L"0.012", L"0.045", volume.c_str());
  return row.str();
}

// Kept apart from OutfallLoading so that tests can put odd rows straight under the head or cut the
// head off before its second rule.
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

// A table to follow the outfall loading, so that reading has to stop inside a longer report. Its
// C1 row has enough words to be taken for a row of another table if the reader ran on.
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
  // Line ends are widened before the conversion, while each character is still one unit. Text
  // passed in must use a bare \n, since a \r\n would come out as \r\r\n.
  std::wstring crlf;
  for (const wchar_t c : text) crlf += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
  return vplat::WideToMultiByte(crlf, "CP936");
}

// Copies into a standard vector so that a whole list can be compared in one expectation, order and
// length included.
std::vector<std::wstring> Items(const CStringArray& texts) {
  std::vector<std::wstring> out;
  for (const CString& text : texts) out.push_back(text.str());
  return out;
}

// Gives each test a data manager working in a sandbox folder, plus helpers that fill the two
// sources of the coefficient: series go to the shared library, gages and subcatchments to the
// manager. The report is a real file, written by WriteReport and read back by the code under test.
class ResultsTest : public testing::Test {
 protected:
  // The solution folder has to exist before WriteReport can put a file there. A failed assertion
  // here makes GoogleTest skip the test body.
  void SetUp() override {
    dm.SetSysData(&lib);
    ASSERT_TRUE(VoFndBaseU::CreateFolder(sandbox.Project() + L"方案一"));
    dm.SetCurWorkSoluPath(sandbox.Project() + L"方案一");
  }
  // The library is reached through a global accessor and is not owned by the fixture, so series
  // and aquifers added by one test would otherwise still be there for the next.
  void TearDown() override { lib.CleanData(); }

  // Replaces the previous report, so a test can call it repeatedly. A failed write ends only this
  // helper, not the calling test, though the test is still marked as failed.
  void WriteReport(const std::wstring& text) { ASSERT_TRUE(vtest::WriteFileBytes(dm.GetReportFilePath(), Gbk(text))); }
  // Outfalls of 0.5 and 0.3 million litres: an outflow of 800 cubic metres.
  void WriteOutflow800() {
    // One million litres is 1000 cubic metres, so 0.500 + 0.300 gives 800. The tests divide this
    // figure by their rain volume.
    WriteReport(kHeader + OutfallLoading({OutfallRow(L"O1", L"0.500"), OutfallRow(L"O2", L"0.300")}) + kLinkFlow);
  }
  // Runs several times in one test, so CreateFolder has to succeed for a folder that is already
  // there.
  void WriteUserConfig(const std::string& ini) {
    ASSERT_TRUE(VoFndBaseU::CreateFolder(sandbox.UserData() + L"SWMMUser"));
    ASSERT_TRUE(vtest::WriteFileBytes(sandbox.UserData() + L"SWMMUser\\UserConfig.ini", ini));
  }

  // Series belong to the library, not to the data manager. A gage finds its series by name, so a
  // manager without a library has no rain at all.
  void AddSeries(const wchar_t* name, const AcArray<double>& values) {
    CEDTimeSeries series;
    series.SetId(name);
    series.SetValueArr(values);
    lib.m_arrTimeSeries.Add(series);
  }
  // The defaults suit volume gages, whose depth is the plain sum of the series values. The
  // interval matters only for intensity gages.
  void AddGage(const wchar_t* name, const wchar_t* series, RainfallType type = eRainVolume,
               const wchar_t* interval = L"0:01") {
    CEDGage gage;
    gage.SetId(name);
    gage.SetTseriesName(series);
    gage.SetRainFType(type);
    gage.SetRainInterVal(interval);
    dm.m_arrGage.Add(gage);
  }
  // Fills only the YS array, the one these tests draw their rain areas from. One millimetre on one
  // hectare is 10 cubic metres.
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
    // The order of the pairs is kept, which matters because only the first FLOW entry of a node
    // counts. The template serves the four node classes, which share SetExtInflowArr.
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
    // Start and end fall on the same day, so the period is 01:00:00 less 00:00:00, or 3600
    // seconds. A constant inflow of 0.01 cubic metres a second then brings 36 cubic metres.
    dm.m_Options.StartDate = dm.m_Options.EndDate = L"6/1/2024";
    dm.m_Options.StartTime = L"00:00:00";
    dm.m_Options.EndTime = L"01:00:00";
  }

  vtest::TraceCapture trace;              // the simulated period's trace
  vtest::CommandLineCapture commandLine;  // reports that do not open
  // Members are built in this order and destroyed in reverse, so the captures and the sandbox are
  // in place before the data manager exists and outlast it.
  vtest::Sandbox sandbox;
  CDataManager dm;
  // A reference to the shared library, the same object SetUp hands to the manager. Series added
  // here are visible to the manager at once.
  CSysData& lib = *AfxGetSysData();
};

// ---------------------------------------------------------------------------
// Reading a table

TEST_F(ResultsTest, ReadsOneColumnOfTheNamedTable) {
  // The J3 row has only three words. It is dropped when column 5 is asked for but kept for column
  // 0, and the cases below use the same table for both.
  const std::wstring flooding =
      Flooding({FloodRow(L"J1", L"0.200"), FloodRow(L"节点2", L"0.001"), L"  J3  0.25  0.012\n"});
  const std::wstring outfalls = OutfallLoading({OutfallRow(L"O1", L"0.500"), OutfallRow(L"出口2", L"0.300")});
  // The column is a word index from 0, with the node or link name as word 0. Empty expected lists
  // stand for a return value of 0. The row of 30000 extra characters checks that its unread rest
  // is skipped and not taken for a new row, and the cut row "O2 98.2" lacks column 4 and is
  // dropped.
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
  // Both arrays are new in each pass because ReportGetData appends. Names and values are compared
  // separately, so a name added without its value would show.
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

// The return value must speak of this call alone. With "before" already in the arrays, a result
// worked out from the array size would wrongly give 1 for the report without the table.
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
  // Neither the folder nor the file exists, so opening fails. The message on the command line must
  // carry the full path, and the arrays must stay empty.
  CString path = sandbox.Project() + L"无此方案\\无此方案.rpt";
  CStringArray names;
  CStringArray values;
  EXPECT_EQ(CDataManager::ReportGetData(path, L"排放口负荷总结", 4, names, values), 0);
  EXPECT_EQ(commandLine.Text(), L"打开文件失败 " + path.str() + L" !");
  EXPECT_EQ(names.GetSize(), 0);
}

// ---------------------------------------------------------------------------
// The runoff coefficient

TEST_F(ResultsTest, CoefficientIsOutflowLessConstantInflowOverRainfall) {
  // The depth is the sum, 20 + 30 = 50 mm. On 2 ha, or 20000 square metres, that makes 1000 cubic
  // metres, and 800 / 1000 gives 0.8. The lower-case "r50" and "g1" check that series and gages
  // are found whatever the case.
  AddSeries(L"R50", {20.0, 30.0});  // 50 mm
  AddGage(L"G1", L"r50");
  AddSubcatch(L"S1", L"g1", 2.0);  // 2 ha: 1000 m3 of rain
  WriteOutflow800();
  EXPECT_DOUBLE_EQ(dm.GetTotalRunOffCoef(), 0.8);

  // The first FLOW inflow of each node counts, over the simulated hour:
  // (0.01 + 0.02 + 0.03 + 0.04) m3/s * 3600 s = 360 m3.
  RunOneHour();
  CEDNode junction;
  // TSS is not a flow and is passed over, although it comes first. Of the two flow entries only
  // 0.01 counts; adding the 0.5 would take off another 1800 cubic metres.
  SetInflows(junction, {{L"TSS", 9.0}, {L"FLOW", 0.01}, {L"flow", 0.5}});
  dm.m_arrNode.Add(junction);
  CEDOutfall outfall;
  SetInflows(outfall, {{L"Flow", 0.02}});
  dm.m_arrOutfall.Add(outfall);
  CEDStorage storage;
  SetInflows(storage, {{L"FLOW", 0.03}});
  dm.m_arrStorage.Add(storage);
  CEDDivider divider;
  SetInflows(divider, {{L"FLOW", 0.04}});
  dm.m_arrDivider.Add(divider);
  // One node of each of the four classes contributes, so leaving out a class changes the result.
  // The expected value is 440 / 1000 = 0.44, with a tolerance for rounding in the sums.
  EXPECT_NEAR(dm.GetTotalRunOffCoef(), (800.0 - 360.0) / 1000.0, 1e-12);
}

TEST_F(ResultsTest, SubcatchmentsWithoutRainOfTheirOwnTakeTheDefaultGages) {
  AddSeries(L"R10", {10.0});
  AddSeries(L"R30", {10.0, 20.0});
  // A gage can lack rain in two ways: its series is in the library but has no values, or the
  // series it names is not there. Both must lead to the default gage.
  AddSeries(L"EMPTY", AcArray<double>());
  AddGage(L"G10", L"R10");
  AddGage(L"G30", L"R30");
  AddGage(L"G-EMPTY", L"EMPTY");
  AddGage(L"G-NOSERIES", L"MISSING");
  dm.m_Options.DefaultGageName = L"G30";
  WriteOutflow800();
  // 1 ha takes 10 m3 per millimetre.
  AddSubcatch(L"OWN", L"G10", 1.0);          // 100 m3
  AddSubcatch(L"STAR", L"*", 1.0);           // 300 m3
  AddSubcatch(L"UNKNOWN", L"G-NONE", 1.0);   // 300 m3
  AddSubcatch(L"EMPTY", L"G-EMPTY", 1.0);    // 300 m3
  AddSubcatch(L"NOSERIES", L"G-NOSERIES", 1.0);  // 300 m3
  // The rain is 100 + 4 * 300 = 1300 cubic metres. OWN keeps its 10 mm, which shows that the
  // default gage does not replace rain a subcatchment already has.
  EXPECT_NEAR(dm.GetTotalRunOffCoef(), 800.0 / 1300.0, 1e-12);

  // Without a default gage of its own the rain of those is 0.
  dm.m_Options.DefaultGageName = L"NO SUCH GAGE";
  // Only OWN's 100 cubic metres remain, so 800 / 100 gives 8. A coefficient above 1 is returned as
  // it is, not capped.
  EXPECT_NEAR(dm.GetTotalRunOffCoef(), 8.0, 1e-12);
}

TEST_F(ResultsTest, RainfallFollowsTheGagesRainType) {
  // Volume adds the values to 80 mm, and cumulative takes the total reached, 40 mm. Intensity
  // multiplies the sum by the interval in hours: 0:15 gives 80 * 0.25 = 20 mm, and 1:30:00 gives
  // 120 mm. A plain number is read as hours. An interval that does not read, or is not above zero,
  // counts as one hour and gives 80 mm.
  AddSeries(L"R", {10.0, 30.0, 40.0});
  WriteOutflow800();
  // One gage on 1 ha: the coefficient is 80 / depth (mm).
  const struct {
    RainfallType type;
    const wchar_t* interval;
    double depth;
  } cases[] = {
      {eRainVolume, L"0:15", 80.0},
      {eRainCumulative, L"0:15", 40.0},
      {eRainIntensity, L"0:15", 20.0},
      {eRainIntensity, L" 00:30 ", 40.0},
      {eRainIntensity, L"1:30:00", 120.0},
      {eRainIntensity, L"0.25", 20.0},
      {eRainIntensity, L"2", 160.0},
      {static_cast<RainfallType>(5), L"0:30", 40.0},  // written as intensity
      {eRainIntensity, L"abc", 80.0},                 // 1 hour
      {eRainIntensity, L"0:00", 80.0},
      {eRainIntensity, L"", 80.0},
      {eRainIntensity, L"-0.5", 80.0},
      {eRainIntensity, L"1:x", 80.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << vplat::WideToUtf8(c.interval));
    // Clears the records of the previous case. Each case reuses the names G and S, and a leftover
    // gage G could be found in place of the new one.
    dm.m_arrGage.RemoveAll();
    dm.m_arrSubcatchYS.RemoveAll();
    AddGage(L"G", L"R", c.type, c.interval);
    AddSubcatch(L"S", L"G", 1.0);
    EXPECT_NEAR(dm.GetTotalRunOffCoef(), 80.0 / c.depth, 1e-12);
    // The default gage's rain follows its own type alike.
    dm.m_arrSubcatchYS[0].SetGage(L"*");
    // The subcatchment now reaches the same gage only through the default, so the depth, and with
    // it the coefficient, must not change.
    dm.m_Options.DefaultGageName = L"G";
    EXPECT_NEAR(dm.GetTotalRunOffCoef(), 80.0 / c.depth, 1e-12);
  }
}

TEST_F(ResultsTest, AnIntervalThatDoesNotReadIsLogged) {
  vtest::SandboxFolder logs;
  // The path goes in as an argument to "%s", so a percent sign in it is not taken for a format.
  AfxGetCLog()->SetLogFile(L"%s", logs.Win(L"swmm.log"));
  AddSeries(L"R", {10.0});
  AddGage(L"G-BAD", L"R", eRainIntensity, L"1h");
  AddSubcatch(L"S1", L"G-BAD", 1.0);
  AddSubcatch(L"S2", L"G-BAD", 1.0);
  WriteOutflow800();
  // "1h" does not read and counts as one hour, so the depth is 10 mm. Two subcatchments of 1 ha
  // take 200 cubic metres, and 800 / 200 gives 4.
  EXPECT_NEAR(dm.GetTotalRunOffCoef(), 4.0, 1e-12);
  // The log is shared and would otherwise keep pointing into a folder that goes away with this
  // test.
  AfxGetCLog()->SetLogFile(L"");
  const std::wstring log = vplat::AnsiToWide(vtest::ReadFileBytes(logs.Win(L"swmm.log")));
  // The interval text has to come after the gage's name. A second mention of the name fails the
  // test, although two subcatchments use the gage.
  const size_t first = log.find(L"G-BAD");
  ASSERT_NE(first, std::wstring::npos) << vplat::WideToUtf8(log);
  EXPECT_NE(log.find(L"1h", first), std::wstring::npos);
  EXPECT_EQ(log.find(L"G-BAD", first + 1), std::wstring::npos);  // once per gage
}

TEST_F(ResultsTest, CoefficientIsMinusOneWithoutAReadableOutflowOrRain) {
  AddSeries(L"R50", {50.0});
  AddGage(L"G1", L"R50");
  AddSubcatch(L"S1", L"G1", 2.0);
  const struct {
    const char* what;
    const wchar_t* report;  // null: no report file
  } cases[] = {
      {"no report", nullptr},
      {"a report without the outfall loading table", L"\n  ERROR 200: one or more errors in input file.\n"},
      {"an empty report", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the report left by the case before, so a case with a null report really runs without
    // a file whatever the order of the cases. The result is ignored, since there may be nothing to
    // remove.
    std::remove(vplat::ToNativePath(dm.GetReportFilePath().str()).c_str());
    if (c.report) WriteReport(c.report);
    EXPECT_EQ(dm.GetTotalRunOffCoef(), -1.0);
  }

  WriteOutflow800();
  // With no area there is no rain volume to divide by, so the result is the marker -1 and not an
  // infinity.
  dm.m_arrSubcatchYS[0].SetArea(0.0);
  EXPECT_EQ(dm.GetTotalRunOffCoef(), -1.0);
  // Putting the area back brings 0.8 again. This shows that the data copied into the second
  // manager below is complete and that only the library makes the difference.
  dm.m_arrSubcatchYS[0].SetArea(2.0);
  EXPECT_DOUBLE_EQ(dm.GetTotalRunOffCoef(), 0.8);
  CDataManager bare;  // no library: no series, no rain
  bare.m_arrSubcatchYS.Append(dm.m_arrSubcatchYS);
  bare.m_arrGage.Append(dm.m_arrGage);
  // Both managers work in the same folder, so the outflow can be read here too and the -1 comes
  // from the missing rain.
  bare.SetCurWorkSoluPath(dm.GetCurWorkSoluPath());
  EXPECT_EQ(bare.GetTotalRunOffCoef(), -1.0);
}

TEST_F(ResultsTest, OutflowNumbersThatDoNotReadCountAsZero) {
  AddSeries(L"R50", {50.0});
  AddGage(L"G1", L"R50");
  AddSubcatch(L"S1", L"G1", 2.0);
  // The sum is 0.5 + 0 + 0 + 0 + 0.3. The texts "nan" and "inf" are accepted by the C library's
  // number parsing, and a single one let through would spoil the whole total. The exponent form
  // 0.3e0 is a normal number and counts.
  WriteReport(kHeader + OutfallLoading({OutfallRow(L"O1", L"0.500"), OutfallRow(L"O2", L"n/a"),
                                        OutfallRow(L"O3", L"nan"), OutfallRow(L"O4", L"inf"),
                                        OutfallRow(L"O5", L"0.3e0")}));
  EXPECT_DOUBLE_EQ(dm.GetTotalRunOffCoef(), 0.8);
}

// ---------------------------------------------------------------------------
// The run summary

// The summary's 22 lines for a model of 1 gage, 2 subcatchments (1.5 and
// 2.25 ha), a library of 1 aquifer and no unit hydrograph, and 3 junctions,
// 1 outfall, 0 dividers, 2 storage units, 4 conduits, 1 pump, 0 orifices,
// 2 weirs (outlets are not counted).
std::wstring SummaryLines(const std::wstring& end, const std::wstring& infiltration, const std::wstring& coefficient,
                          const std::wstring& routing) {
  // Only the line end, the two method names and the coefficient vary. The counts and the area, 1.5
  // + 2.25 = 3.750, are written out and must be changed together with SummaryTest::SetUp.
  return L"          统计结果" + end + L"雨量计                 1" + end + L"汇水区域               2" + end +
         L"含水层                 1" + end + L"RDII水文过程线         0" + end + L"渗入                   " +
         infiltration + end + L" ---------------------" + end + L"连接节点               3" + end +
         L"排放口节点             1" + end + L"分流器节点             0" + end + L"蓄水设施节点           2" + end +
         L" ---------------------" + end + L"渠道管段               4" + end + L"水泵管段               1" + end +
         L"孔口管段               0" + end + L"堰管段                 2" + end + L" ---------------------" + end +
         L"汇水区域总面积         3.750(ha)" + end + L"总径流系数             " + coefficient + end +
         L" ---------------------" + end + L"流量单位               立方米/秒（CMS）" + end +
         L"流量演算               " + routing + end;
}

// Adds a model with known counts to the results fixture, together with builders for the expected
// flooding block. Tests compare the complete summary text, so blanks, line ends and line order all
// count.
class SummaryTest : public ResultsTest {
 protected:
  void SetUp() override {
    // The base part comes first, as it connects the library and sets the working folder that the
    // steps below and the reports rely on.
    ResultsTest::SetUp();
    // 40 mm on 3.75 ha is 1500 cubic metres of rain. An outfall volume of 0.750 million litres
    // then gives the coefficient 0.500.
    AddSeries(L"R", {40.0});
    AddGage(L"G1", L"R");
    AddSubcatch(L"S1", L"G1", 1.5);
    AddSubcatch(L"S2", L"G1", 2.25);
    lib.m_arrAquifer.Add(CEDAquifer());
    // Only the number of records matters, so default ones without IDs will do. The counts differ
    // where possible, so that mixed-up arrays show in the text.
    dm.m_arrNode.SetSize(3);
    dm.m_arrOutfall.SetSize(1);
    dm.m_arrStorage.SetSize(2);
    dm.m_arrLink.SetSize(4);
    dm.m_arrPump.SetSize(1);
    dm.m_arrWeir.SetSize(2);
    dm.m_arrOutlet.SetSize(5);
  }
  // The node flooding table of these nodes and volumes, before the outfall loading.
  void WriteFlooding(const std::vector<std::pair<std::wstring, std::wstring>>& nodes) {
    std::vector<std::wstring> rows;
    for (const auto& [node, volume] : nodes) rows.push_back(FloodRow(node, volume));
    // The outfall volume stays at 0.750 whatever the flooding, so the coefficient line reads 0.500
    // in all tests that use this helper.
    WriteReport(kHeader + Flooding(rows) + OutfallLoading({OutfallRow(L"O1", L"0.750")}) + kLinkFlow);
  }
  // A listed node: its name in at least 18 characters, five blanks, the volume.
  static std::wstring FloodLine(const std::wstring& node, const std::wstring& volume) {
    // J1 gets 16 blanks of padding and then the fixed five. The length is checked before
    // subtracting because the sizes are unsigned and would wrap for a longer name. Characters are
    // counted, not their display width, so 节点3 gets 15 blanks.
    return node + std::wstring(node.size() < 18 ? 18 - node.size() : 0, L' ') + L"     " + volume;
  }
  std::wstring FloodBlock(const std::wstring& end, const std::vector<std::wstring>& rows) {
    // SummaryLines already ends its last line, so the line end in front makes a blank line between
    // the two parts.
    std::wstring block = end + L" ---------------------" + end + L"积水节点               最大积水容积(千立方米)" + end;
    for (const std::wstring& row : rows) block += row + end;
    return block;
  }
};

TEST_F(SummaryTest, ListsCountsMethodsAreaAndCoefficient) {
  dm.m_Options.Infiltration = 1;
  // 7 is no known routing method. The line keeps its label and has no name after it.
  dm.m_Options.FlowRouting = 7;
  // No report: coefficient -1, no flooded nodes.
  EXPECT_EQ(dm.GetReportData(L"\r\n").str(), SummaryLines(L"\r\n", L"GREEN_AMPT", L"-1.000", L""));

  // 0.75 million litres of 1500 m3 of rain; the report floods nothing.
  WriteReport(kHeader + OutfallLoading({OutfallRow(L"O1", L"0.750")}) + kLinkFlow);
  const struct {
    int infiltration, routing;
    const wchar_t *infiltrationName, *routingName;
  } methods[] = {
      {0, 0, L"HORTON", L"恒定流（STEADY）"},
      {2, 1, L"CURVE_NUMBER", L"运动波（KINWAVE）"},
      {3, 2, L"", L"动态波（DYNWAVE）"},
      {-1, -1, L"", L""},
  };
  // Codes outside the known range, 3 and -1, leave the name empty but keep the line. The bare \n
  // here, against \r\n above, shows that the caller's line end is used throughout.
  for (const auto& m : methods) {
    dm.m_Options.Infiltration = m.infiltration;
    dm.m_Options.FlowRouting = m.routing;
    EXPECT_EQ(dm.GetReportData(L"\n").str(), SummaryLines(L"\n", m.infiltrationName, L"0.500", m.routingName));
  }
}

TEST_F(SummaryTest, ListsFloodedNodesLargestFirstDownToTheThreshold) {
  dm.m_Options.Infiltration = 0;
  dm.m_Options.FlowRouting = 2;
  const std::wstring lines = SummaryLines(L"\r\n", L"HORTON", L"0.500", L"动态波（DYNWAVE）");
  // The rows are out of order on purpose. 节点3 and J4 flood equally and must keep the report's
  // order, and J5 must move ahead of the smaller J2, which is then left out. So the threshold in
  // force here lies above 0.001 and not above 0.005.
  WriteFlooding({{L"J1", L"0.200"}, {L"J2", L"0.001"}, {L"节点3", L"0.050"}, {L"J4", L"0.050"}, {L"J5", L"0.005"}});
  const std::wstring listed = lines + FloodBlock(L"\r\n", {FloodLine(L"J1", L"0.200"), FloodLine(L"节点3", L"0.050"),
                                                           FloodLine(L"J4", L"0.050"), FloodLine(L"J5", L"0.005")});
  EXPECT_EQ(dm.GetReportData(L"\r\n").str(), listed);

  // The configured threshold counts only between 0 and 10 (both excluded).
  const struct {
    std::string ini;
    bool lists0001;
    bool lists0005;
  } thresholds[] = {
      {"[MainCalc]\r\nMinFloodWaterNode=0.001\r\n", true, true},
      {"[MainCalc]\r\nMinFloodWaterNode=0.01\r\n", false, false},
      {"[MainCalc]\r\nMinFloodWaterNode=12\r\n", false, true},
      {"[MainCalc]\r\nMinFloodWaterNode=10\r\n", false, true},
      {"[MainCalc]\r\nMinFloodWaterNode=0\r\n", false, true},
      {"[MainCalc]\r\nMinFloodWaterNode=-1\r\n", false, true},
      {"[MainCalc]\r\nMinFloodWaterNode=much\r\n", false, true},
      {"[Other]\r\nMinFloodWaterNode=0.001\r\n", false, true},
  };
  for (const auto& t : thresholds) {
    SCOPED_TRACE(t.ini);
    // The file changes between calls on the same manager, so the threshold has to be read again
    // for each summary.
    WriteUserConfig(t.ini);
    std::vector<std::wstring> rows = {FloodLine(L"J1", L"0.200"), FloodLine(L"节点3", L"0.050"),
                                      FloodLine(L"J4", L"0.050")};
    // J5 goes in before J2 because the list runs from the largest volume down.
    if (t.lists0005) rows.push_back(FloodLine(L"J5", L"0.005"));
    if (t.lists0001) rows.push_back(FloodLine(L"J2", L"0.001"));
    EXPECT_EQ(dm.GetReportData(L"\r\n").str(), lines + FloodBlock(L"\r\n", rows));
  }

  // A long name keeps its whole text; the volume follows after five blanks.
  WriteUserConfig("");
  // The name has 23 characters, more than the 18 of the column, so it gets no padding. The volume
  // 1.5 comes out as 1.500, which shows that it is formatted anew and not copied from the report.
  WriteFlooding({{L"A-very-long-node-name-1", L"1.5"}});
  EXPECT_EQ(dm.GetReportData(L"\r\n").str(), lines + FloodBlock(L"\r\n", {FloodLine(L"A-very-long-node-name-1", L"1.500")}));
}

TEST_F(SummaryTest, LeavesOutTheFloodedNodesWithoutATable) {
  dm.m_Options.Infiltration = 0;
  dm.m_Options.FlowRouting = 1;
  const std::wstring lines = SummaryLines(L"\n", L"HORTON", L"0.500", L"运动波（KINWAVE）");
  // "No nodes were flooded." stands where the engine writes no table.
  WriteReport(kHeader + L"\n  ********************\n  节点洪流总结\n  ********************\n\n  No nodes were flooded.\n" +
              OutfallLoading({OutfallRow(L"O1", L"0.750")}) + kLinkFlow);
  EXPECT_EQ(dm.GetReportData(L"\n").str(), lines);
  // Flooded nodes all below the threshold: the block comes without rows.
  WriteFlooding({{L"J1", L"0.001"}});
  EXPECT_EQ(dm.GetReportData(L"\n").str(), lines + FloodBlock(L"\n", {}));
}

}  // namespace
