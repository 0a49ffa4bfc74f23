// Model kinds, object tests, names, handle lists, the measurement coordinate
// system and plot outlines, on built drawings.
#include <gtest/gtest.h>

#include <functional>

#include "Support/DrawingBuilder.h"
#include "Support/Printers.h"
#include "Vo/AcadBase.h"
#include "services/DMPubDrawing.h"

namespace {

using SysEntity::ZelTypeDef;
using vtest::DrawingBuilder;

// Preset for the output parameter. Rows with the result 0 expect it back, which shows that a
// failed lookup does not write the kind.
constexpr ZelTypeDef kUntouched = static_cast<ZelTypeDef>(99);

class DrawingTest : public testing::Test {
 protected:
  // Counts the objects of b only. A test that builds a second drawing has to check that one
  // itself.
  void TearDown() override { EXPECT_EQ(b.OpenCount(), 0) << "an object was left open"; }

  // Handles are assigned when objects are made, so expected names that contain one are put
  // together at run time.
  CString Handle(AcDbObjectId id) const { return VoAcadBase::IdToHandleText(id); }

  DrawingBuilder b;
};

// The kind comes from several sources with a fixed precedence: an explicit mark is taken before
// the object's class, and for nodes the outlet mark and the structure number refine the plain node
// kind. Blocks are told apart by their name.
TEST_F(DrawingTest, GetEntityTypeDef) {
  const AcDbObjectId j1 = b.PipeNode(L"J1");
  const AcDbObjectId j2 = b.PipeNode(L"J2");
  // Without its mark this line would be an eLink, so the eWeir result can only come from the mark.
  const AcDbObjectId marked = b.Pipeline(j1, j2);
  b.KindMark(marked, L"eWeir");
  // A mark that cannot be read as a kind does not fall back to eNode. The call still returns 1,
  // with kNoType, so callers must test the kind as well as the result.
  const AcDbObjectId unknownMark = b.PipeNode(L"J3");
  b.KindMark(unknownMark, L"eNoSuchKind");
  const AcDbObjectId outletByMark = b.PipeNode(L"O1");
  b.MarkOutlet(outletByMark, L"y");
  const AcDbObjectId notOutlet = b.PipeNode(L"J4");
  b.MarkOutlet(notOutlet, L"N");
  const AcDbObjectId unopenable = b.PipeNode(L"J5");
  b.FailOpen(unopenable);

  const struct {
    const char* what;
    AcDbObjectId id;
    int result;
    ZelTypeDef kind;
  } cases[] = {
      {"invalid id", AcDbObjectId(), 0, kUntouched},
      {"a kind mark wins", marked, 1, SysEntity::eWeir},
      {"a mark naming no kind", unknownMark, 1, SysEntity::kNoType},
      {"pipe line", b.CircularPipe(j1, j2, 500, 50), 1, SysEntity::eLink},
      {"pipe node", j1, 1, SysEntity::eNode},
      {"CivilOutlet y", outletByMark, 1, SysEntity::eOutfall},
      {"CivilOutlet N", notOutlet, 1, SysEntity::eNode},
      {"structure 13", b.StructureNode(L"O2", 13), 1, SysEntity::eOutfall},
      {"structure 31", b.StructureNode(L"S1", 31), 1, SysEntity::eStorage},
      {"structure 32", b.StructureNode(L"D1", 32), 1, SysEntity::eDivider},
      {"structure 7", b.StructureNode(L"M1", 7), 1, SysEntity::eNode},
      {"storm plot", b.StormPlot({}).block, 1, SysEntity::eSubcatch},
      {"sewage plot, name in any case", b.Block(L"wssjllmodelblock", {}), 1, SysEntity::eSubcatchWS},
      {"another block", b.Block(L"Other", {}), 0, kUntouched},
      {"a line", b.Line({0, 0, 0}, {1, 0, 0}), 0, kUntouched},
      {"does not open", unopenable, 0, kUntouched},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for each row, or the kind found by an earlier row could hide a missing write.
    ZelTypeDef kind = kUntouched;
    EXPECT_EQ(DMPub::GetEntityTypeDef(c.id, kind), c.result);
    EXPECT_EQ(kind, c.kind);
  }
}

TEST_F(DrawingTest, ObjectTests) {
  // The mixed case shows that the block name is compared without regard to case.
  const AcDbObjectId storm = b.Block(L"yssjllMODELblock", {});
  const AcDbObjectId sewage = b.SewagePlot({}).block;
  EXPECT_TRUE(DMPub::CheckIsSubCatchEnt(storm));
  EXPECT_FALSE(DMPub::CheckIsSubCatchEnt(sewage));
  EXPECT_TRUE(DMPub::CheckIsSubCatchWSEnt(sewage));
  EXPECT_FALSE(DMPub::CheckIsSubCatchWSEnt(b.PipeNode(L"J1")));
  // The cast picks the pointer overload, which must accept null and answer false.
  EXPECT_FALSE(DMPub::CheckIsSubCatchEnt(static_cast<AcDbEntity*>(nullptr)));
  // The same block passed the test above, so only the failed open can turn the answer to false.
  b.FailOpen(storm);
  EXPECT_FALSE(DMPub::CheckIsSubCatchEnt(storm));

  EXPECT_TRUE(DMPub::CheckIsOutlet(b.StructureNode(L"O1", 13)));
  EXPECT_FALSE(DMPub::CheckIsOutlet(b.StructureNode(L"S1", 31)));
  EXPECT_FALSE(DMPub::CheckIsOutlet(sewage)) << "not a pipe node";
}

// A drainage road needs two things at once: membership in the surface drainage system and the road
// mark. The other lines each lack one of them.
TEST_F(DrawingTest, SurfaceDrainage) {
  const AcDbObjectId surface = b.SurfaceDrainageSystem();
  const AcDbObjectId other = b.PipingSystem(L"雨水");
  const AcDbObjectId n1 = b.PipeNode(L"N1", {0, 0, 0}, surface);
  const AcDbObjectId n2 = b.PipeNode(L"N2", {9, 0, 0}, surface);
  const AcDbObjectId road = b.Pipeline(n1, n2, surface);
  b.MakeDrainageRoad(road);
  // This line carries the road mark and ends at n2, a node of the surface system. It is still
  // refused because the line's own system counts, not that of its nodes.
  const AcDbObjectId foreignRoad = b.Pipeline(b.PipeNode(L"N3", {0, 0, 0}, other), n2, other);
  b.MakeDrainageRoad(foreignRoad);
  // In the surface system but without the road mark, the opposite case to foreignRoad.
  const AcDbObjectId channel = b.Pipeline(n2, b.PipeNode(L"N4"), surface);

  EXPECT_EQ(DMPub::IsSurfaceEntity(road), 1);
  EXPECT_EQ(DMPub::IsSurfaceEntity(foreignRoad), 0);
  EXPECT_EQ(DMPub::IsSurfaceEntity(b.Block(L"X", {})), 0) << "no piping member";
  EXPECT_EQ(DMPub::IsSurfaceDrainageRoad(road), 1);
  EXPECT_EQ(DMPub::IsSurfaceDrainageRoad(foreignRoad), 0) << "not in the surface system";
  EXPECT_EQ(DMPub::IsSurfaceDrainageRoad(channel), 0);
  // The road is the only line at n1, so the node takes over its answer. A node without lines has
  // nothing to ask and gives 0.
  EXPECT_EQ(DMPub::IsSurfaceDrainageRoad(n1), 1) << "a node answers for its first line";
  EXPECT_EQ(DMPub::IsSurfaceDrainageRoad(b.PipeNode(L"N5", {0, 0, 0}, surface)), 0) << "no line";
}

// Names are ordered as text, not by number: "J10" sorts before "J2" because '1' comes before '2'.
// The drawing direction of the line has no influence, as both passes expect the same name.
TEST_F(DrawingTest, LineNamesPutTheLowerNodeFirst) {
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    // Each pass needs its own drawing. In a shared one the two lines would be parallel and get
    // number suffixes.
    DrawingBuilder d;
    const AcDbObjectId j2 = d.PipeNode(L"J2");
    const AcDbObjectId j10 = d.PipeNode(L"J10");
    const AcDbObjectId line = reversed ? d.CircularPipe(j10, j2, 300, 30) : d.CircularPipe(j2, j10, 300, 30);
    d.CircularPipe(j2, d.PipeNode(L"J3"), 300, 30);  // another line of the start node, not parallel
    EXPECT_EQ(DMPub::GetPipeObjName(line, SysEntity::eLink), L"J10-J2");
  }
}

// Lines count as parallel when they join the same two nodes, whatever their direction or section:
// the second runs from J10 to J2 and is a box. A lone line has no suffix, so adding a parallel one
// changes the name of the first from "J10-J2" to "J10-J2#1".
TEST_F(DrawingTest, ParallelLinesAreNumberedInTheStartNodesOrder) {
  const AcDbObjectId j2 = b.PipeNode(L"J2");
  const AcDbObjectId j10 = b.PipeNode(L"J10");
  const AcDbObjectId first = b.CircularPipe(j2, j10, 300, 30);
  const AcDbObjectId second = b.BoxPipe(j10, j2, 800, 600);
  const AcDbObjectId third = b.Pipeline(j2, j10);
  EXPECT_EQ(DMPub::GetPipeObjName(first, SysEntity::eLink), L"J10-J2#1");
  EXPECT_EQ(DMPub::GetPipeObjName(second, SysEntity::eLink), L"J10-J2#2");
  EXPECT_EQ(DMPub::GetPipeObjName(third, SysEntity::eLink), L"J10-J2#3");
}

TEST_F(DrawingTest, OtherNames) {
  const AcDbObjectId node = b.PipeNode(L" J1 ");
  const AcDbObjectId unopenableNode = b.PipeNode(L"J9");
  b.FailOpen(unopenableNode);
  // Two tags that differ only in case, with the wrong one first, so a comparison that ignores case
  // would return "lower".
  const AcDbObjectId numbered = b.Block(L"YSSJLLModelBlock", {{L"blockbh", L"lower"}, {L"BLOCKBH", L"S-1"}});
  // An empty number is treated like a missing one, and the name is made from a prefix and the
  // handle, which keeps unnumbered plots distinct within a drawing.
  const AcDbObjectId unnumbered = b.Block(L"YSSJLLModelBlock", {{L"BLOCKBH", L""}});
  const AcDbObjectId line = b.Line({0, 0, 0}, {1, 1, 0});

  const struct {
    const char* what;
    AcDbObjectId id;
    // The caller states the kind and the name rule follows it. With kNoType the result is empty
    // even though the object itself is valid.
    ZelTypeDef kind;
    CString name;
  } cases[] = {
      {"a node's name, untrimmed", node, SysEntity::eNode, L" J1 "},
      {"an end node that does not open", b.Pipeline(node, unopenableNode), SysEntity::eLink, L""},
      {"a line without end node", b.Pipeline(node, AcDbObjectId()), SysEntity::eLink, L""},
      {"the BLOCKBH text (exact tag)", numbered, SysEntity::eSubcatch, L"S-1"},
      {"an empty BLOCKBH", unnumbered, SysEntity::eSubcatch, CString(L"汇水区域") + Handle(unnumbered)},
      {"any other object", line, SysEntity::eLink, CString(L"管渠") + Handle(line)},
      {"kind -1", line, SysEntity::kNoType, L""},
      {"invalid id", AcDbObjectId(), SysEntity::eNode, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DMPub::GetPipeObjName(c.id, c.kind), c.name);
  }
}

TEST_F(DrawingTest, HandleLists) {
  // Text handles carry no drawing with them, so the drawing has to be the working one before they
  // are turned back into ids.
  b.MakeWorking();
  const AcDbObjectId a = b.PipeNode(L"A");
  const AcDbObjectId c = b.PipeNode(L"C");
  AcDbObjectIdArray ids;
  ids.append(a);
  ids.append(c);
  const CString text = DMPub::IdArrToHandleStr(ids);
  EXPECT_EQ(text, Handle(a) + L";" + Handle(c));
  EXPECT_EQ(DMPub::IdArrToHandleStr(AcDbObjectIdArray()), L"");

  AcDbObjectIdArray back;
  // A leftover entry shows that the array is emptied before it is filled, not appended to.
  back.append(AcDbObjectId());
  // The extra parts are a handle that names no object, an empty part, text that is no hexadecimal
  // number, and white space. The result counts the ids found, here 2.
  EXPECT_EQ(DMPub::HandleStrToIdArr(text + L";FFFFF;;zz; \t", back), 2) << "parts naming nothing are skipped";
  EXPECT_EQ(back, ids);
  EXPECT_EQ(DMPub::HandleStrToIdArr(L"", back), 0);
  // Empty text also clears what the previous call left in the array.
  EXPECT_TRUE(back.isEmpty());
}

TEST_F(DrawingTest, MeasurementCoordinateSystemIsMadeOnce) {
  // Has to come before MakeWorking, as the coordinate system is looked for and created in the
  // working drawing.
  EXPECT_TRUE(DMPub::GetScsId().isNull()) << "no working database";
  b.MakeWorking();
  const AcDbObjectId made = DMPub::GetScsId();
  ASSERT_TRUE(made.isValid());
  CString value;
  EXPECT_TRUE(VoAcadBase::GetRegisteredValue(made, value));
  // The second call must find the object made by the first, or each call would add another one to
  // the drawing.
  EXPECT_EQ(DMPub::GetScsId(), made);

  DrawingBuilder other;
  other.MakeWorking();
  // Made before the first call in this drawing, so the lookup must return the existing object
  // instead of creating its own.
  const AcDbObjectId existing = other.MeasurementCoordSystem();
  EXPECT_EQ(DMPub::GetScsId(), existing);
  // The fixture's check does not cover this second drawing.
  EXPECT_EQ(other.OpenCount(), 0);
}

// An outline counts only if plot and outline refer to each other and both can be opened. An erased
// outline is still accepted, so a caller that needs a live one has to test for that itself.
TEST_F(DrawingTest, PlotOutlines) {
  const auto twoWay = b.StormPlot({}, {{0, 0}, {10, 0}, {10, 10}});
  const AcDbObjectId oneWayPlot = b.StormPlot({}).block;
  b.LinkOneWay(oneWayPlot, b.Polyline({{0, 0}, {5, 5}}, false));
  const AcDbObjectId danglingPlot = b.StormPlot({}).block;
  b.LinkDangling(danglingPlot);
  const auto erasedOutline = b.StormPlot({}, {{0, 0}, {3, 0}, {3, 3}});
  // Erased after linking, so the links of both sides are in place and only the erased state
  // differs from the first case.
  b.Erase(erasedOutline.boundary);
  const auto unopenablePlot = b.StormPlot({}, {{0, 0}, {4, 0}, {4, 4}});
  b.FailOpen(unopenablePlot.block);
  const auto unopenableOutline = b.StormPlot({}, {{0, 0}, {6, 0}, {6, 6}});
  b.FailOpen(unopenableOutline.boundary);

  const struct {
    const char* what;
    AcDbObjectId plot;
    int result;
    AcDbObjectId border;
  } cases[] = {
      {"linked both ways", twoWay.block, 1, twoWay.boundary},
      {"an erased outline still counts", erasedOutline.block, 1, erasedOutline.boundary},
      {"one way only", oneWayPlot, 0, AcDbObjectId()},
      {"dangling handle", danglingPlot, 0, AcDbObjectId()},
      {"no link", b.StormPlot({}).block, 0, AcDbObjectId()},
      {"invalid id", AcDbObjectId(), 0, AcDbObjectId()},
      {"a plot that does not open", unopenablePlot.block, 0, AcDbObjectId()},
      {"an outline that does not open", unopenableOutline.block, 0, AcDbObjectId()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A valid id is preset so that the failing rows prove the output is reset to null. This
    // differs from GetEntityTypeDef, which leaves its output alone on failure.
    AcDbObjectId border = twoWay.boundary;  // what the caller had
    EXPECT_EQ(DMPub::GetSubCatchRefBorder(c.plot, border), c.result);
    EXPECT_EQ(border, c.border);
  }
}

}  // namespace
