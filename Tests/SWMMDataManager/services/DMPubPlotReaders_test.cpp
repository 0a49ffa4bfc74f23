// Plots, rain gages and pipe sections read from built drawings; the default
// surface data in sandbox folders.
#include <gtest/gtest.h>

#include <vector>

#include "Support/DrawingBuilder.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "SWMMDataManager/services/SurfaceFile.h"
#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Win/CodePage.h"
#include "services/DMPubFolders.h"
#include "services/DMPubPlotReaders.h"
#include "services/EntDataIO.h"

namespace {

using SysEntity::CEDSubcatch;
using vtest::DrawingBuilder;

// Copies the points into a std::vector so that tests can use its size and indexes. A plot without
// points gives an empty vector.
std::vector<AcGePoint3d> Bounds(const CEDSubcatch& plot) {
  AcArray<AcGePoint3d> points;
  plot.GetBounds(points);
  return std::vector<AcGePoint3d>(points.asArrayPtr(), points.asArrayPtr() + points.length());
}

class PlotReaderTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(b.OpenCount(), 0) << "an object was left open"; }

  CString UserConfig() const { return DMPub::GetUserConfigPath(); }
  // Passing 1 creates the folder, so a test can write a surface file there at once.
  CString ProjectParam() const { return DMPub::GetSWMMProjParamPath(1); }
  // The data starts with -1, and the result of the read is ignored. A return of -1 therefore means
  // that nothing was read, provided the file under test does not hold -1 itself.
  double DefaultWidthScale() const {
    SysEntity::CEDSubCatchData data;
    data.SetLHScale(-1.0);
    DMPub::GetSubCatchDataDefault(data);
    return data.GetLHScale();
  }

  // Declared before the drawing, so it is constructed first and destroyed last, and the folders
  // stay redirected for the drawing's whole lifetime.
  vtest::Sandbox sandbox;
  DrawingBuilder b;
};

// The project's own file is used if there is one; otherwise the user's file is copied into the
// project first. Later changes to the user's file do not reach a project that already has its
// copy.
TEST_F(PlotReaderTest, DefaultSurfaceDataIsCopiedOnceAndNeverReplaced) {
  SysEntity::CEDSubCatchData data;
  data.SetLHScale(-1.0);
  EXPECT_EQ(DMPub::GetSubCatchDataDefault(data), 0) << "no file anywhere";
  EXPECT_EQ(data.GetLHScale(), -1.0);

  // Two records, of which only the first supplies the default, hence 2.0 and not 3.0.
  ASSERT_TRUE(vtest::WriteSurfaceFile(UserConfig(), {2.0, 3.0}));
  EXPECT_EQ(DefaultWidthScale(), 2.0) << "the first record";
  EXPECT_TRUE(VoFndBaseU::IsFileExist(ProjectParam() + L"SurfaceManager_Def.XML"));

  ASSERT_TRUE(vtest::WriteSurfaceFile(UserConfig(), {7.0}));
  EXPECT_EQ(DefaultWidthScale(), 2.0) << "the project's copy stays";
  // Written over the project's copy. The new value must appear at once, so results may not be
  // cached between calls.
  ASSERT_TRUE(vtest::WriteSurfaceFile(ProjectParam(), {5.0}));
  EXPECT_EQ(DefaultWidthScale(), 5.0) << "read afresh on every call";
}

TEST_F(PlotReaderTest, DefaultSurfaceDataRefusals) {
  // The last argument leaves out the Records section, while the next file has the section with no
  // record in it. Both leave the caller's data as it was.
  ASSERT_TRUE(vtest::WriteSurfaceFile(ProjectParam(), {}, false));
  EXPECT_EQ(DefaultWidthScale(), -1.0) << "no Records section";
  ASSERT_TRUE(vtest::WriteSurfaceFile(ProjectParam(), {}));
  EXPECT_EQ(DefaultWidthScale(), -1.0) << "no record";
  // Cut off in the middle of a tag, so the XML cannot be parsed.
  ASSERT_TRUE(vtest::WriteFileBytes(ProjectParam() + L"SurfaceManager_Def.XML", "<ZelData><DBase"));
  EXPECT_EQ(DefaultWidthScale(), -1.0) << "does not load";

  // Without a project folder nothing is read or copied, not even in the
  // process's current folder.
  ASSERT_TRUE(vtest::WriteSurfaceFile(UserConfig(), {2.0}));
  // Both project sources are cleared, because an empty current project alone would fall back to
  // the environment's.
  sandbox.SetCurrentProject(L"");
  sandbox.SetEnvironmentProject(L"");
  EXPECT_EQ(DefaultWidthScale(), -1.0);
  // A relative name refers to the process's current folder, where a copy would end up if an empty
  // project path were used as it is.
  EXPECT_FALSE(VoFndBaseU::IsFileExist(L"SurfaceManager_Def.XML"));
}

TEST_F(PlotReaderTest, StormPlotsTakeTheirBlocksValues) {
  ASSERT_TRUE(vtest::WriteSurfaceFile(UserConfig(), {2.0}));
  const auto plot = b.StormPlot(
      {{L"BLOCKBH", L"S-1 "}, {L"DHSMJ", L"2.0"}, {L"DJZLL", L"1500"}, {L"DJLXS", L"0.7"}, {L"JLKZL", L"85"},
       {L"dhsmj", L"9"}},
      {}, {3, 4, 0});

  CEDSubcatch sub;
  ASSERT_EQ(DMPub::GetEDSubCatch(plot.block, sub), 1);
  EXPECT_EQ(sub.GetObjectId(), plot.block);
  // The block text "S-1 " loses its trailing space here, whereas GetPipeObjName returns a node's
  // name untrimmed.
  EXPECT_EQ(sub.GetId(), L"S-1");
  EXPECT_DOUBLE_EQ(sub.GetArea(), 2.0) << "tags are matched exactly";
  // The block's 1500 is divided by 1000 on reading.
  EXPECT_DOUBLE_EQ(sub.GetExtInflow(), 1.5);
  EXPECT_DOUBLE_EQ(sub.GetRunOffCoef(), 0.7);
  EXPECT_DOUBLE_EQ(sub.GetYearRunOffCtlRate(), 85.0);
  EXPECT_DOUBLE_EQ(sub.GetSCData().GetLHScale(), 2.0) << "starts from the default surface data";
  EXPECT_DOUBLE_EQ(sub.GetWidth(), 100.0) << "sqrt(2.0 / 2.0) x 100 without a stored record";
  const std::vector<AcGePoint3d> bounds = Bounds(sub);
  ASSERT_EQ(bounds.size(), 1u) << "no outline: the insertion point";
  EXPECT_TRUE(bounds[0].isEqualTo(AcGePoint3d(3, 4, 0)));
}

// Without a stored record the width is sqrt(area / width scale) x 100. A scale of 0 would divide
// by zero, and area 2.0 with scale -2.0 gives -1, which has no real root. In both cases the
// default of 500 stays.
TEST_F(PlotReaderTest, StormPlotWidth) {
  const struct {
    const char* what;
    double widthScale;
    bool stored;
    double width;
  } cases[] = {
      {"from area and width scale", 2.0, false, 100.0},
      {"a stored record keeps its width", 2.0, true, 321.0},
      {"width scale 0 leaves the default", 0.0, false, 500.0},
      {"a negative quotient leaves the default", -2.0, false, 500.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Writes the project's file directly, replacing the one of the previous row. A user file would
    // be ignored once the project has a copy.
    ASSERT_TRUE(vtest::WriteSurfaceFile(ProjectParam(), {c.widthScale}));
    const AcDbObjectId block = b.StormPlot({{L"DHSMJ", L"2.0"}}).block;
    // The record must be on the block before it is read. Its 321 differs from the 100 that area
    // and scale would give, so it is clear which one was used.
    if (c.stored) {
      CEDSubcatch record;
      record.SetWidth(321.0);
      ASSERT_EQ(SaveEntData(record, block), Acad::eOk);
    }
    CEDSubcatch sub;
    ASSERT_EQ(DMPub::GetEDSubCatch(block, sub), 1);
    EXPECT_DOUBLE_EQ(sub.GetWidth(), c.width);
  }
}

TEST_F(PlotReaderTest, StormPlotOutlineAndName) {
  const auto plot = b.StormPlot({}, {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
  CEDSubcatch sub;
  // The object filled by the reader also carries the outline's id into the call.
  sub.SetRefBoundEnt(plot.boundary);
  ASSERT_EQ(DMPub::GetEDSubCatch(plot.block, sub), 1);
  const std::vector<AcGePoint3d> bounds = Bounds(sub);
  // Four corners and the start point repeated at the end make five. The point (5, 0) lies on the
  // straight side from (0, 0) to (10, 0), so it adds nothing to the shape.
  ASSERT_EQ(bounds.size(), 5u) << "sampled and thinned: the midpoint of the first side goes";
  EXPECT_TRUE(bounds[1].isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(bounds[4].isEqualTo(AcGePoint3d(0, 0, 0)));
  // The block has no BLOCKBH text, so the name is made from the prefix and the handle.
  EXPECT_EQ(sub.GetId(), CString(L"汇水区域") + VoAcadBase::IdToHandleText(plot.block));
}

TEST_F(PlotReaderTest, StormPlotThatDoesNotOpen) {
  const AcDbObjectId block = b.StormPlot({{L"DHSMJ", L"2.0"}}).block;
  b.FailOpen(block);
  CEDSubcatch sub;
  EXPECT_EQ(DMPub::GetEDSubCatch(block, sub), 0);
  // The id is stored even though the read fails, so a set id does not prove that the other values
  // were read. Callers must look at the result.
  EXPECT_EQ(sub.GetObjectId(), block);
  EXPECT_TRUE(Bounds(sub).empty());
  EXPECT_EQ(DMPub::GetEDSubCatch(AcDbObjectId(), sub), 0);
  // A null id replaces the one left by the call before.
  EXPECT_TRUE(sub.GetObjectId().isNull());
}

// Types 1 and 2 share one calculation method, and a text that is no known type is treated like
// type 0.
TEST_F(PlotReaderTest, SewagePlotTypes) {
  const struct {
    const wchar_t* type;
    SysEntity::CEDWSFlowData::WSFlowCalcMethod method;
  } cases[] = {
      {L"0", SysEntity::CEDWSFlowData::eCalcByPopulation},
      {L"1", SysEntity::CEDWSFlowData::eCalcByAreaIndexGivenKz},
      {L"2", SysEntity::CEDWSFlowData::eCalcByAreaIndexGivenKz},
      {L"3", SysEntity::CEDWSFlowData::eCalcByAreaIndex},
      {L"x", SysEntity::CEDWSFlowData::eCalcByPopulation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.type));
    const AcDbObjectId block =
        b.SewagePlot({{L"type", c.type}, {L"DFUWUMJ", L"1.25"}, {L"ncapmidu", L"300"}, {L"DWSDINGE", L"150"}}).block;
    // Made anew for each row, so a method or value left by the previous type cannot pass for the
    // current one.
    SysEntity::CEDSubcatchWS plot;
    ASSERT_EQ(DMPub::GetEDSubCatchWS(block, plot), 1);
    SysEntity::CEDWSFlowData flow;
    plot.GetWSData().GetWSFlowData(flow);
    EXPECT_EQ(flow.GetWSFlowCalcMethod(), c.method);
    EXPECT_DOUBLE_EQ(flow.GetdParm1(), 300.0);
    EXPECT_DOUBLE_EQ(flow.GetdParm2(), 150.0);
    EXPECT_DOUBLE_EQ(plot.GetArea(), 1.25);
    // As with storm plots, a missing number gives a prefix and the handle, with a prefix of its
    // own.
    EXPECT_EQ(plot.GetId(), CString(L"污水地块") + VoAcadBase::IdToHandleText(block));
  }
}

TEST_F(PlotReaderTest, WaterSupplyPlotTakesTheFirstAreaTag) {
  // In key order "AREA" comes before "Area" and "area".
  const AcDbObjectId block = b.Block(L"GSBlock", {{L"area", L"3"}, {L"BLOCKBH", L"G1"}, {L"AREA", L"2"}}, {1, 1, 0});
  SysEntity::CEDSubcatchJS plot;
  ASSERT_EQ(DMPub::GetEDSubCatchJS(block, plot), 1);
  // Two tags match apart from case. AREA was added to the block last but sorts first, so its 2 is
  // taken and not the 3.
  EXPECT_DOUBLE_EQ(plot.GetArea(), 2.0);
  EXPECT_EQ(plot.GetId(), L"G1");
}

TEST_F(PlotReaderTest, RainGages) {
  const AcDbObjectId block = b.RainGage(L"RG1", L"TS-old", {7, 8, 0});
  SysEntity::CEDGage gage;
  // The result does not tell success from failure. A caller has to check whether the ID was
  // filled, as the pipe node below shows.
  EXPECT_EQ(DMPub::GetRainGageBaseData(gage, block), 0) << "always 0";
  EXPECT_EQ(gage.GetId(), L"RG1");
  EXPECT_TRUE(gage.GetPtPosi().isEqualTo(AcGePoint3d(7, 8, 0)));

  SysEntity::CEDGage other;
  EXPECT_EQ(DMPub::GetRainGageBaseData(other, b.PipeNode(L"J1")), 0);
  EXPECT_TRUE(other.GetId().IsEmpty());

  // Writing goes the other way: ID and series name replace the texts of the two block attributes.
  gage.SetId(L"RG2");
  gage.SetTseriesName(L"TS-new");
  EXPECT_EQ(DMPub::SetRainGageBaseData(gage, block), 1);
  EXPECT_EQ(b.Attributes(block), (std::vector<std::pair<CString, CString>>{{L"名称", L"RG2"}, {L"雨量数据", L"TS-new"}}));
  // This gage still has an empty ID from the read of the pipe node, and it must not overwrite the
  // block's name with nothing.
  EXPECT_EQ(DMPub::SetRainGageBaseData(other, block), 0) << "no ID";
  EXPECT_EQ(DMPub::SetRainGageBaseData(gage, b.PipeNode(L"J2")), 0);
}

// The expected circular size is the clear inner diameter: 500 outside less a wall of 50 on both
// sides gives 400. The second size is set to 0 there, not left as it was.
TEST_F(PlotReaderTest, PipeLineSections) {
  const AcDbObjectId j1 = b.PipeNode(L"J1");
  const AcDbObjectId j2 = b.PipeNode(L"J2");
  const AcDbObjectId box = b.BoxPipe(j1, j2, 800, 600);
  // Doubles the number of barrels only; the sizes remain those of a single box.
  b.SetDoublePipe(box);
  const struct {
    const char* what;
    AcDbObjectId line;
    SysEntity::XsectType shape;
    double size1, size2;
    int barrels;
  } cases[] = {
      {"circular", b.CircularPipe(j1, j2, 500, 50), SysEntity::eXsectCircular, 400, 0, 1},
      {"double box", box, SysEntity::eXsectRectClosed, 800, 600, 2},
      {"neither: shape and sizes as given", b.Pipeline(j1, j2), SysEntity::eXsectTrapezoidal, 9, 8, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CCivilDbPipeline* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, c.line, AcDb::kForRead), Acad::eOk);
    // Presets that differ from the circular and box results. For a line that is neither, shape and
    // sizes must come back unchanged, while the barrel count is still set to 1.
    SysEntity::XsectType shape = SysEntity::eXsectTrapezoidal;
    double size1 = 9, size2 = 8;
    int barrels = 0;
    EXPECT_EQ(DMPub::GetPipeLineDnSize(line, shape, size1, size2, barrels), 1);
    // The caller opened the line and has to close it, as the reader leaves it open. Without this
    // the fixture's open count would fail.
    line->close();
    EXPECT_EQ(shape, c.shape);
    EXPECT_DOUBLE_EQ(size1, c.size1);
    EXPECT_DOUBLE_EQ(size2, c.size2);
    EXPECT_EQ(barrels, c.barrels);
  }
  SysEntity::XsectType shape = SysEntity::eXsectDummy;
  double size = 0;
  int barrels = 0;
  // A null line is refused with 0.
  EXPECT_EQ(DMPub::GetPipeLineDnSize(nullptr, shape, size, size, barrels), 0);
}

}  // namespace
