// The whole request of a host, from a drawing to the input file: the network
// drawn, loaded into a data manager and saved as the solution's project
// file; a fresh data manager loads that file and, inside one undo copy, runs
// the pre-run processing and writes the input file. Afterwards the model and
// the library are as they were before the copy, and the file is the golden
// one byte for byte in its code page and is read cleanly by the engine's
// rules.
#include <gtest/gtest.h>

#include <string>

#include "AutoDataManager.h"
#include "DataManager.h"
#include "SWMMDataManager/BranchTesting.h"
#include "SWMMDataManager/DrawingTesting.h"
#include "Support/Captures.h"
#include "Support/InpSectionRun.h"
#include "Support/LibraryItems.h"
#include "Support/PropXml.h"
#include "Support/SampleInstall.h"
#include "TerminalReservoir.h"
#include "TerminalStorage.h"
#include "Win/CodePage.h"
#include "Win/FileSystem.h"
#include "WriteInputFile.h"
#include "services/DefValueXRecord.h"
#include "services/SysData.h"

#ifndef VSWMM_TEST_DATA_DIR
#define VSWMM_TEST_DATA_DIR ""
#endif
#ifndef VSWMM_TEST_OUTPUT_DIR
#define VSWMM_TEST_OUTPUT_DIR ""
#endif

namespace {

using namespace SysEntity;
using namespace drawtest;
using namespace branchtest;

// Every record's XML of an array, one after the other.
template <class Array>
std::string RecordsXml(const Array& records) {
  std::string out;
  for (INT_PTR i = 0; i < records.GetSize(); ++i) {
    auto record = records[i];
    out += vtest::StoreRecordXml(record) + "\n";
  }
  return out;
}

// The model and the library as text: the project file of the model, the
// plots it leaves out, and every array of the library (solutions, cities and
// working arrays).
std::string ModelAndLibrary(CDataManager& dm, const vtest::SandboxFolder& folder) {
  const CString path = folder.Win(L"state.swdt");
  EXPECT_EQ(dm.saveToProjectFile(path), 1);
  std::string out = vtest::ReadFileBytes(path) + RecordsXml(dm.m_arrSubcatchWS) + RecordsXml(dm.m_arrSubcatchJS);
  CSysData& lib = *dm.GetSysData();
  for (int kind = ePollut; kind <= eRecoveryPattern; ++kind) {
    VisitLibraryArray(lib, static_cast<ZelTypeDef>(kind), [&out](auto& items) { out += RecordsXml(items); });
  }
  return out + RecordsXml(lib.m_arrLidControlSln) + RecordsXml(lib.m_arrLanduseSln) +
         RecordsXml(lib.m_arrCityRainData);
}

// A shower from 0:10 to 1:00 in 10-minute steps, then dry until 6:00.
CEDTimeSeries Shower() {
  AcArray<double> values;
  for (double v : {3.0, 9.0, 18.0, 9.0, 3.0}) values.append(v);
  while (values.length() < 36) values.append(0.0);
  return vtest::Series(L"试验降雨", eTimeSeries, L"一场短历时降雨", vtest::Clock(36, 10), values, L"00:10");
}

// The drawing: a sewer J1-J2-J3-J4 to the outfall O1 with a side sewer from
// J5 into J2, an overflow weir from J3 into the storage unit ST1, three
// storm-water plots and a rain gage, all in one drainage branch.
class EndToEndTest : public DrawingTest {
 protected:
  EndToEndTest() {
    EXPECT_TRUE(vtest::CopySampleInstall(sandbox));
    // The project defaults, kept in the drawing as the host keeps them.
    CSWMMDefValueXRecordReadWriter defaults;
    defaults.SetCurArea(vtest::sample::kCity);
    defaults.SetDefLanduseSln(vtest::sample::kLanduseSolution);
    defaults.SetDefLidCtrlSln(vtest::sample::kLidSolution2);
    defaults.SetAnnualCtrlRate(80.0);
    defaults.SaveParam();
  }

  AcDbObjectId Pipe(AcDbObjectId from, AcDbObjectId to, double diameter, double length, double start, double end) {
    const AcDbObjectId line = b.CircularPipe(from, to, diameter, 50);
    b.SetProperty(line, kLength, length);
    b.SetProperty(line, kStartElevation, start);
    b.SetProperty(line, kEndElevation, end);
    return line;
  }

  vtest::PlotIds Plot(const wchar_t* name, const wchar_t* area, double x, double y) {
    return b.StormPlot({{L"BLOCKBH", name}, {L"DHSMJ", area}}, {{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}},
                       {x + 50, y + 50, 0});
  }

  void Draw() {
    const AcDbObjectId j1 = b.PipeNode(L"J1", {0, 0, 0});
    const AcDbObjectId j2 = b.PipeNode(L"J2", {50, 0, 0});
    const AcDbObjectId j3 = b.PipeNode(L"J3", {100, 0, 0});
    const AcDbObjectId j4 = b.PipeNode(L"J4", {150, 0, 0});
    const AcDbObjectId j5 = b.PipeNode(L"J5", {50, 60, 0});
    const AcDbObjectId o1 = b.StructureNode(L"O1", 13, {200, 0, 0});
    const AcDbObjectId st1 = b.StructureNode(L"ST1", 31, {100, -40, 0});
    const struct {
      AcDbObjectId id;
      double invert, depth;
    } nodes[] = {{j1, 10.0, 2.5}, {j2, 9.6, 2.5}, {j3, 9.2, 2.8}, {j4, 8.8, 3.0}, {j5, 10.2, 2.0}, {o1, 8.0, 2.0}};
    for (const auto& n : nodes) {
      b.SetProperty(n.id, kInvert, n.invert);
      b.SetProperty(n.id, kDepth, n.depth);
    }
    b.SetProperty(st1, kInvert, 7.5);
    b.SetProperty(st1, kDepth, 3.5);
    const AcDbObjectId c1 = Pipe(j1, j2, 600, 50, 10.0, 9.6);
    const AcDbObjectId c2 = Pipe(j5, j2, 400, 60, 10.2, 9.7);
    const AcDbObjectId c3 = Pipe(j2, j3, 800, 50, 9.6, 9.2);
    const AcDbObjectId c4 = Pipe(j3, j4, 800, 50, 9.2, 8.8);
    const AcDbObjectId c5 = Pipe(j4, o1, 1000, 50, 8.8, 8.0);
    const AcDbObjectId weir = b.Pipeline(j3, st1);
    b.KindMark(weir, L"eWeir");
    b.SetElevation(weir, 10.4);
    const vtest::PlotIds ys1 = Plot(L"YS1", L"1.5", -120, 10);
    const vtest::PlotIds ys2 = Plot(L"YS2", L"2", 0, 80);
    const vtest::PlotIds ys3 = Plot(L"YS3", L"1", 110, 10);
    const AcDbObjectId gage = b.RainGage(L"G1", L"", {0, 250, 0});
    b.KindMark(gage, L"eGage");

    CDataBranch branch;
    branch.m_arrOutletIds.append(o1);
    branch.m_arrMemberIds = ToArray({j1, j2, j3, j4, j5, st1, c1, c2, c3, c4, c5, weir});
    AddEntry(branch, Entry(ys1.block, j1));
    AddEntry(branch, Entry(ys2.block, j5));
    AddEntry(branch, Entry(ys3.block, j3));
    dm.m_arrDataBranch.Add(branch);
    dm.m_arrGageEnts = ToArray({gage});
  }

  // What the host's dialogs add to the loaded model: the run options, the
  // gage's series, the terminal storage unit, LID usages and land uses, and
  // the library items they name.
  void Edit() {
    dm.SetProjDesc(L"试验片区 (由图纸导出)");
    CSysData& lib = *dm.GetSysData();
    lib.m_arrTimeSeries.Add(Shower());
    lib.SyncCityRainData(vtest::sample::kCity, 0);
    lib.m_arrCurveStore.Add(vtest::Curve(L"调蓄池容积", eCurveStore, L"水深-面积", {0.0, 1.0, 2.0, 3.5},
                                         {300.0, 320.0, 340.0, 360.0}));
    CDMOptions& o = dm.m_Options;
    o.StartDate = L"7/15/2024";
    o.EndDate = L"7/15/2024";
    o.RptStartDate = L"7/15/2024";
    o.EndTime = L"6:00:00";
    o.ReportStep = L"0:05:00";
    o.TmpWorkDir.Empty();  // the sandbox's folder would name the run

    ASSERT_EQ(dm.m_arrGage.GetSize(), 1);
    dm.m_arrGage[0].SetTseriesName(L"试验降雨");
    dm.m_arrGage[0].SetRainInterVal(L"0:10");
    ASSERT_EQ(dm.m_arrStorage.GetSize(), 1);
    CEDStorage& unit = dm.m_arrStorage[0];
    unit.SetStoType(eStorageTabular);
    unit.SetACurve(L"调蓄池容积");
    unit.SetIsLastStorage(1);
    unit.SetUsingSpeedType(eUseByTime);
    unit.SetSpeedOrTime(8.0);
    unit.SetDelayTime(1.5);
    ASSERT_EQ(dm.m_arrSubcatchYS.GetSize(), 3);
    for (CEDSubcatch& sub : dm.m_arrSubcatchYS) {
      CArray<CEDSubcatch::CLandFactor> shares;
      shares.Add(vtest::LandShare(L"居住用地", 100.0));
      sub.SetLandFactorArr(shares);
    }
    const auto uses = [](const wchar_t* control, double value, LidUnitInputType kind) {
      CArray<CEDLidEdit> list;
      list.Add(vtest::LidUsage(control, kind, value));
      return list;
    };
    dm.m_arrSubcatchYS[0].SetlidEditArr(uses(L"透水铺装", 8.0, eLidUnitPercent));
    dm.m_arrSubcatchYS[1].SetlidEditArr(uses(L"调蓄池", 2500.0, eLidUnitArea));
  }

  // The golden file's bytes with the sandbox's folder in place of @FOLDER@.
  std::string Golden(const char* name) const {
    std::string bytes = vtest::ReadBytes(std::string(VSWMM_TEST_DATA_DIR) + "/EndToEnd/" + name);
    const std::string folder = vplat::WideToAnsi(sandbox.Root().Win().str());
    for (size_t at; (at = bytes.find("@FOLDER@")) != std::string::npos;) bytes.replace(at, 8, folder);
    return bytes;
  }
};

TEST_F(EndToEndTest, FromTheDrawingToTheInputFile) {
  vtest::ProgressCapture progress;  // the host's windows stay out of the test's output
  vtest::TraceCapture traces;
  AfxGetSysData()->CleanData();  // nothing of an earlier use of the process's library
  dm.SetSysData(CSysData::GetInstance(1));
  Draw();
  ASSERT_EQ(dm.LoadEntsData(), 17);  // 7 nodes, 6 links, 3 plots, 1 gage
  Edit();
  dm.SetCurWorkSoluPath(sandbox.Root().Win(L"方案1"));
  ASSERT_TRUE(vplat::CreateFolder(dm.GetCurWorkSoluPath().str()));
  ASSERT_EQ(dm.saveToProjectFile(dm.GetProjFilePath()), 1);
  EXPECT_EQ(b.OpenCount(), 0);

  // A fresh data manager on a freshly loaded library, as in a new session.
  AfxGetSysData()->CleanData();
  CDataManager fresh(0, 1);
  fresh.SetCurWorkSoluPath(dm.GetCurWorkSoluPath());
  ASSERT_EQ(fresh.LoadFromProjectFile(fresh.GetProjFilePath(), 0, 0), 1);
  vtest::SandboxFolder scratch;
  const std::string before = ModelAndLibrary(fresh, scratch);
  {
    CAutoDataManager guard(&fresh);
    EXPECT_TRUE(CTerminalStorage(&fresh).DealStorage());
    EXPECT_EQ(CTerminalReservoir(&fresh).DealReservoir(), 0);
    EXPECT_EQ(fresh.m_arrPump.GetSize(), 1);         // the terminal unit's pump
    EXPECT_EQ(fresh.m_arrSubcatchYS.GetSize(), 4);   // the tank's split-off plot
    ASSERT_EQ(CWriteInputFile(&fresh).SaveInp(fresh.GetInputFilePath()), 1);
  }
  EXPECT_EQ(ModelAndLibrary(fresh, scratch), before);

  const std::string written = vtest::ReadFileBytes(fresh.GetInputFilePath());
  const std::string golden = Golden("drawing-model.inp");
  if (written != golden) {
    // What was written, for a look (and, once checked, for the golden file):
    // the sandbox's folder as @FOLDER@.
    std::string shown = written;
    const std::string folder = vplat::WideToAnsi(sandbox.Root().Win().str());
    for (size_t at; (at = shown.find(folder)) != std::string::npos;) shown.replace(at, folder.size(), "@FOLDER@");
    const std::string actual = std::string(VSWMM_TEST_OUTPUT_DIR) + "/drawing-model.inp";
    vtest::WriteBytes(actual, shown);
    ADD_FAILURE() << "the input file differs from Tests/Data/EndToEnd/drawing-model.inp; written to " << actual;
  }
  EXPECT_EQ(vtest::InpCheck(vplat::ToNativePath(fresh.GetInputFilePath().GetString())), "");
}

}  // namespace
