// The exchanges between records and their drawing objects: node names,
// positions, direct inflows, elevations and depths; link ends, sections and
// offsets; plot outlines and block values; gage block texts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BranchTesting.h"
#include "DrawingTesting.h"
#include "Support/Printers.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;
using namespace drawtest;
using namespace branchtest;

// The fixture's helpers put a drawing object in place and, where a test needs it, the record of
// the same object in dm. The two are separate on purpose: an object that only b has made is known
// to the drawing but not to the model, and many cases below turn on that difference.
class ExchangeTest : public DrawingTest {
 protected:
  // A storm-water subcatchment of the model with that inflow (m3/s).
  AcDbObjectId ModelPlot(double inflow) {
    // The drawing object comes first, because the record is built from its id. The id is returned
    // so that branch entries can name the plot.
    const AcDbObjectId id = b.StormPlot({}).block;
    CEDSubcatch plot = Drawn<CEDSubcatch>(id);
    plot.SetExtInflow(inflow);
    dm.m_arrSubcatchYS.Add(plot);
    return id;
  }
  // Each call makes one new branch. An entry pairs a subcatchment with what it drains to, while
  // members are the ids the branch holds. With members left out, the branch holds no node, so its
  // entries must not count even when they point at one.
  void AddBranch(const std::vector<CSubwatershed>& entries, const Ids& members = {}) {
    CDataBranch branch;
    branch.m_arrMemberIds = ToArray(members);
    for (const CSubwatershed& e : entries) AddEntry(branch, e);
    dm.m_arrDataBranch.Add(branch);
  }
  // A junction of the model with its invert and full depth.
  template <class T = CEDNode>
  AcDbObjectId ModelNode(CArray<T, T&>& records, const CString& name, double invert, double depth = 1.0) {
    // T follows from the array passed in, so handing over the outfall or storage array yields a
    // record of that kind. The invert and depth go onto the record only; the drawing object gets
    // no such properties here.
    const AcDbObjectId id = b.PipeNode(name);
    T node = Drawn<T>(id, name);
    node.SetInvertElev(invert);
    // The branch is dropped at compile time for outfalls, so their type needs no SetFullDepth. A
    // depth passed for an outfall is ignored.
    if constexpr (!std::is_same_v<T, CEDOutfall>) node.SetFullDepth(depth);
    records.Add(node);
    return id;
  }
  // Copies the inflows into a vector, so that the tests can use size, empty and an index on the
  // result.
  static std::vector<CExtInflow> Inflows(const CNode& node) {
    CArray<CExtInflow> inflows;
    node.GetExtInflowArr(inflows);
    return std::vector<CExtInflow>(inflows.begin(), inflows.end());
  }
};

// ---------------------------------------------------------------------------
// Node base

TEST_F(ExchangeTest, ANodeTakesItsPositionNameAndTheInflowOfItsSubcatchments) {
  // The trailing blank in the name is deliberate: the record must end up with "J1", so the
  // exchange has to trim it.
  const AcDbObjectId j = b.PipeNode(L"J1 ", {3, 4, 0});
  const AcDbObjectId other = b.PipeNode(L"J9");
  const AcDbObjectId a = ModelPlot(0.035);
  const AcDbObjectId upstream = ModelPlot(0.015);  // drains onto a
  // The large inflow makes a mistake obvious: counted by error, it would lift the sum from 0.05 to
  // 1.05.
  const AcDbObjectId elsewhere = ModelPlot(1.0);
  const AcDbObjectId notInModel = b.StormPlot({}).block;
  // Two of the four entries count. The first gives 0.035 directly, the second adds 0.015 because
  // it drains onto a, which drains to the node. The third ends at another node, and the last has a
  // drawing block but no record to supply an inflow.
  AddBranch({Entry(a, j), Entry(upstream, a), Entry(elsewhere, other), Entry(notInModel, j)}, {j});
  AddBranch({Entry(a, j)}, {j});     // a second branch holding the node and a: counted once
  AddBranch({Entry(elsewhere, j)});  // does not hold the node

  CEDNode node = Drawn<CEDNode>(j);
  EXPECT_EQ(Run(node), 1);
  EXPECT_EQ(node.GetId(), L"J1");
  EXPECT_EQ(node.GetPtPosi(), AcGePoint3d(3, 4, 0));
  const std::vector<CExtInflow> inflows = Inflows(node);
  ASSERT_EQ(inflows.size(), 1u);
  EXPECT_EQ(inflows[0].GetId(), L"FLOW");
  EXPECT_EQ(inflows[0].GetInflowType(), eInflowFlow);
  // The value is a sum of 0.035 and 0.015, which binary fractions do not hold exactly, hence the
  // tolerance.
  EXPECT_NEAR(inflows[0].GetDirectIn(), 0.05, 1e-12);
  // Only the direct inflow is filled in; the time series must stay as a new inflow has it.
  EXPECT_EQ(inflows[0].GetTseries(), CExtInflow().GetTseries());
}

// The exchange must add to an existing list without disturbing it. In the first case the list
// keeps its three inflows and the one at index 1 takes the value, while the later flow inflow Q2
// stays at 0. In the second it grows from one to two, and the new one at index 1 takes it.
TEST_F(ExchangeTest, TheDirectInflowGoesToTheFirstFlowInflow) {
  const AcDbObjectId j = b.PipeNode(L"J1");
  AddBranch({Entry(ModelPlot(0.02), j)}, {j});
  const auto inflow = [](const wchar_t* name, InflowType type) {
    CExtInflow e;
    e.SetId(name);
    e.SetInflowType(type);
    return e;
  };
  const struct {
    std::vector<CExtInflow> before;
    size_t count;   // inflows afterwards
    size_t taking;  // the one that takes 0.02
  } cases[] = {
      {{inflow(L"COD", eInflowConcen), inflow(L"FLOW", eInflowFlow), inflow(L"Q2", eInflowFlow)}, 3, 1},
      // Inflows but none of flow: "FLOW" is appended all the same.
      {{inflow(L"COD", eInflowConcen)}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // A new record for each case, so that the inflows set in one case do not carry over to the
    // next.
    CEDNode node = Drawn<CEDNode>(j);
    CArray<CExtInflow> before;
    for (const CExtInflow& e : c.before) before.Add(const_cast<CExtInflow&>(e));
    node.SetExtInflowArr(before);
    ASSERT_EQ(Run(node), 1);
    const std::vector<CExtInflow> after = Inflows(node);
    ASSERT_EQ(after.size(), c.count);
    // Exact comparison works here because 0.02 comes from a single plot and is not a sum. Checking
    // the others for 0 shows that the value is neither spread nor repeated.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].GetDirectIn(), i == c.taking ? 0.02 : 0.0) << i;
    EXPECT_EQ(after[c.taking].GetId(), L"FLOW");
  }
}

TEST_F(ExchangeTest, ASmallOrAbsentInflowLeavesTheInflows) {
  const AcDbObjectId j = b.PipeNode(L"J1");
  CEDNode node = Drawn<CEDNode>(j);
  EXPECT_EQ(Run(node), 1);  // no branch at all
  EXPECT_TRUE(Inflows(node).empty());
  // Together the two plots give 0.0006 + 0.0004 = 0.001, which is the limit itself. The same
  // record runs again, so its list is still the empty one from the first run.
  AddBranch({Entry(ModelPlot(0.0006), j), Entry(ModelPlot(0.0004), j)}, {j});
  EXPECT_EQ(Run(node), 1);  // 0.001 does not count
  EXPECT_TRUE(Inflows(node).empty());
}

// ---------------------------------------------------------------------------
// Node elevations

// A surface node S (own depth 2) and the junction P it is directly linked to
// (initial depth 0.3, full depth 1, top 13): the lower invert wins for both
// (a drainage road always the partner's, an unset partner invert never),
// and the depth reaches from the shared invert to the partner's top.
TEST_F(ExchangeTest, ASurfaceNodeSharesTheLowerInvertWithItsPartner) {
  const AcDbObjectId surface = b.SurfaceDrainageSystem();
  // With a valid partner on the surface the depth is 13 less the shared invert: 13 - 9 = 4, 13 -
  // 10 = 3, and 13 - 11 = 2 for the road. Where nothing is shared, the node keeps its own 10 and 2
  // with an initial depth of 0, and the partner stays at 9 and 1.
  const struct {
    const char* what;
    bool onSurface;
    bool road;
    double own;      // kUnset: no invert property
    double partner;  // the partner's invert; kUnset: never set
    bool partnered;  // the link names a node of the model
    double invert, depth, initDepth, partnerInvert, partnerDepth;
  } cases[] = {
      {"not on the surface", false, false, 10, 9, true, 10, 2, 0, 9, 1},
      {"partner lower", true, false, 10, 9, true, 9, 4, 0.3, 9, 4},
      {"partner higher", true, false, 10, 11, true, 10, 3, 0.3, 10, 3},
      {"road takes the partner's", true, true, 10, 11, true, 11, 2, 0.3, 11, 2},
      {"unset partner does not count", true, false, 10, kUnset, true, 10, 3, 0.3, 10, 3},
      {"only the partner's", true, false, kUnset, 9, true, 9, 4, 0.3, 9, 4},
      {"partner not in the model", true, false, 10, 9, false, 10, 2, 0, 9, 1},
  };
  // The drawing keeps the objects of earlier cases, as only the records and links in dm are
  // cleared. Numbered names (S0, P0, S1, P1 and so on) keep a case from matching a node of an
  // earlier one.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the records also makes index 0 the partner of the current case, which the lines
    // below rely on.
    dm.m_arrNode.RemoveAll();
    dm.m_mapDirectLinkEnts.RemoveAll();
    const CString name = CString(L"S") + std::to_wstring(n).c_str();
    const CString partnerName = CString(L"P") + std::to_wstring(n++).c_str();
    const AcDbObjectId s = Node(name, c.own, 2, c.onSurface ? surface : AcDbObjectId());
    // The node counts as part of a road through a line that starts at it and is marked as a
    // drainage road. X is only the far end that line needs.
    if (c.road) b.MakeDrainageRoad(b.Pipeline(s, b.PipeNode(L"X", {}, surface), surface));
    const AcDbObjectId p = ModelNode(dm.m_arrNode, partnerName, c.partner);
    // The top is a property of the partner's drawing object, not of its record, so the shared
    // depth needs both sources: 13 from the drawing and the invert from the model.
    b.SetProperty(p, kTop, 13);
    // The initial depth lives on the partner's record. The surface node must show 0.3 when it
    // shares and 0 when it does not.
    dm.m_arrNode[0].SetInitDepth(0.3);
    // Links go by name, not by object id. "nobody" is a link that leads to no record, and the node
    // must then behave as if it had no partner.
    dm.m_mapDirectLinkEnts.SetAt(name, c.partnered ? partnerName : CString(L"nobody"));

    CEDNode node = Drawn<CEDNode>(s);
    ASSERT_EQ(Run(node), 1);
    EXPECT_EQ(node.GetInvertElev(), c.invert);
    EXPECT_EQ(node.GetFullDepth(), c.depth);
    EXPECT_EQ(node.GetInitDepth(), c.initDepth);
    // The exchange of one node also writes to the record of its partner, so both sides are checked
    // after a single run.
    EXPECT_EQ(dm.m_arrNode[0].GetInvertElev(), c.partner == kUnset && !c.partnered ? kUnset : c.partnerInvert);
    EXPECT_EQ(dm.m_arrNode[0].GetFullDepth(), c.partnerDepth);
  }
}

// The invert of a surface node falls back to two further properties; other
// nodes have only the first.
TEST_F(ExchangeTest, InvertFallbacksOfSurfaceNodes) {
  const AcDbObjectId surface = b.SurfaceDrainageSystem();
  // The first fallback wins when both are present (5 over 4), and the second is used only when the
  // first is absent. Off the surface both are ignored, so the invert stays unset although 5 and 4
  // are there.
  const struct {
    bool onSurface;
    double first, second;  // kUnset: absent
    double invert;
  } cases[] = {
      {true, 5, 4, 5},
      {true, kUnset, 4, 4},
      {true, kUnset, kUnset, kUnset},
      {false, 5, 4, kUnset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.onSurface << " " << c.first << " " << c.second);
    const AcDbObjectId id = Node(L"S", kUnset, kUnset, c.onSurface ? surface : AcDbObjectId());
    // An absent value is left out altogether instead of being stored as kUnset, so the exchange
    // meets a missing property.
    if (c.first != kUnset) b.SetProperty(id, kInvertFallback1, c.first);
    if (c.second != kUnset) b.SetProperty(id, kInvertFallback2, c.second);
    CEDNode node = Drawn<CEDNode>(id);
    ASSERT_EQ(Run(node), 1);
    EXPECT_EQ(node.GetInvertElev(), c.invert);
  }
}

// A storage unit or divider keeps an invert it holds and reaches up to its
// top; a junction always takes the drawing's.
TEST_F(ExchangeTest, AStoredInvertStaysForStorageUnitsAndDividers) {
  // The numbers tell the two sources of the depth apart: the drawing's own depth is 3, while its
  // top less its invert would be 11.5 - 8 = 3.5. An expected 3 therefore means that the depth
  // property was used.
  const AcDbObjectId id = Node(L"ST", 8, 3);
  b.SetProperty(id, kTop, 11.5);
  // All three kinds of record run on the same drawing object, so any difference in the results
  // comes from the kind of record alone.
  for (const double held : {kUnset, 7.0}) {
    SCOPED_TRACE(held);
    CEDStorage storage = Drawn<CEDStorage>(id);
    storage.SetInvertElev(held);
    CEDDivider divider = Drawn<CEDDivider>(id);
    divider.SetInvertElev(held);
    CEDNode junction = Drawn<CEDNode>(id);
    junction.SetInvertElev(held);
    ASSERT_EQ(Run(storage), 1);
    ASSERT_EQ(Run(divider), 1);
    ASSERT_EQ(Run(junction), 1);
    EXPECT_EQ(storage.GetInvertElev(), held == kUnset ? 8 : 7);
    // With a held invert of 7 the depth is 11.5 - 7 = 4.5, so that the node still ends at its top.
    // Using the drawing's 3 would leave it ending at 10.
    EXPECT_EQ(storage.GetFullDepth(), held == kUnset ? 3 : 4.5);
    EXPECT_EQ(divider.GetInvertElev(), storage.GetInvertElev());
    EXPECT_EQ(divider.GetFullDepth(), storage.GetFullDepth());
    // In the second pass the junction held 7 as well, and 8 must replace it.
    EXPECT_EQ(junction.GetInvertElev(), 8);
    EXPECT_EQ(junction.GetFullDepth(), 3);
  }
}

// The drawing node carries a depth too, but an outfall record is checked only for its name and
// invert.
TEST_F(ExchangeTest, AnOutfallTakesOnlyItsInvert) {
  const AcDbObjectId id = Node(L"O1", 6, 3, AcDbObjectId(), 13);
  CEDOutfall outfall = Drawn<CEDOutfall>(id);
  EXPECT_EQ(Run(outfall), 1);
  EXPECT_EQ(outfall.GetId(), L"O1");
  EXPECT_EQ(outfall.GetInvertElev(), 6);
}

// The name does not depend on the properties and still arrives. The result stays 1, so a caller
// cannot tell from it that the elevations were not read: the invert keeps its 5 and the depth its
// initial value.
TEST_F(ExchangeTest, UnreadablePropertiesLeaveTheElevations) {
  const AcDbObjectId id = Node(L"J1", 8, 3);
  b.FailProperties(id);
  CEDNode node = Drawn<CEDNode>(id);
  node.SetInvertElev(5);
  EXPECT_EQ(Run(node), 1);
  EXPECT_EQ(node.GetId(), L"J1");
  EXPECT_EQ(node.GetInvertElev(), 5);
  EXPECT_EQ(node.GetFullDepth(), CEDNode().GetFullDepth());
}

// ---------------------------------------------------------------------------
// Link ends

TEST_F(ExchangeTest, ALineTakesItsEndsFromTheDrawingAndTheLinks) {
  const AcDbObjectId surface = b.SurfaceDrainageSystem();
  const AcDbObjectId j1 = ModelNode(dm.m_arrNode, L"J1", 10);
  const AcDbObjectId j2 = ModelNode(dm.m_arrNode, L"J2", 9);
  const AcDbObjectId n1 = ModelNode(dm.m_arrNode, L"N1", 9);
  const AcDbObjectId n2 = ModelNode(dm.m_arrNode, L"N2", 9);
  ModelNode(dm.m_arrStorage, L"ST1", 5);
  const AcDbObjectId st1 = dm.m_arrStorage[0].GetObjectId();
  const AcDbObjectId st2 = b.StructureNode(L"ST2", 31);  // refers to ST1
  // The map leads from the id of the referring storage unit to that of its base, so a line that
  // ends at ST2 must name ST1.
  dm.m_mapStoRefToBase[st2] = st1;
  const AcDbObjectId x = b.PipeNode(L"X");  // not in the model
  const AcDbObjectId s1 = b.PipeNode(L"S1", {}, surface);
  // The first link takes effect for a line on the surface: S1 is replaced by its partner J2. For
  // lines off the surface only a storage partner replaces the end, as the next two links show.
  dm.m_mapDirectLinkEnts.SetAt(L"S1", L"J2");
  // The key is "n1" and the node is called N1, so the lookup has to ignore case.
  dm.m_mapDirectLinkEnts.SetAt(L"n1", L"ST1");  // a storage partner, named in other case
  dm.m_mapDirectLinkEnts.SetAt(L"N2", L"J1");   // not a storage
  const struct {
    const char* what;
    AcDbObjectId line;
    const wchar_t *start, *end;
  } cases[] = {
      {"model nodes", b.Pipeline(j1, j2), L"J1", L"J2"},
      {"a pipe node outside the model", b.Pipeline(x, j1), L"X", L"J1"},
      {"a referencing storage", b.Pipeline(j1, st2), L"J1", L"ST1"},
      {"a surface line's linked end", b.Pipeline(s1, j1, surface), L"J2", L"J1"},
      {"a link to a storage unit", b.Pipeline(n1, j2), L"ST1", L"J2"},
      {"a link to a junction", b.Pipeline(n2, j2), L"N2", L"J2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A pump serves here because its exchange is checked for the ends alone, without a section or
    // offsets.
    CEDPump pump = Drawn<CEDPump>(c.line);
    EXPECT_EQ(Run(pump), 1);
    EXPECT_EQ(pump.GetStNode(), c.start);
    EXPECT_EQ(pump.GetEndNode(), c.end);
  }
  // A reversed line swaps its ends.
  const AcDbObjectId reversed = b.Pipeline(j1, j2);
  // The direction is kept in dm under the line's id and not on the line itself, so it has to be
  // set before the exchange runs.
  dm.m_mapPipeDirect[reversed] = Pipe::kAgainstDrawn;
  CEDOutlet outlet = Drawn<CEDOutlet>(reversed);
  EXPECT_EQ(Run(outlet), 1);
  EXPECT_EQ(outlet.GetId(), L"J1-J2#2");  // the second line between the two
  // Only the ends swap. The name above still runs from J1 to J2, the way the line is drawn, and
  // its number counts the first case of the table, which already joined the two nodes.
  EXPECT_EQ(outlet.GetStNode(), L"J2");
  EXPECT_EQ(outlet.GetEndNode(), L"J1");
}

// One missing end holds back everything: J1 could be found, yet the start keeps "old1" too. A node
// that is merely outside the model differs from this, since it still opens in the drawing and
// supplies its name.
TEST_F(ExchangeTest, ALineWithoutAnEndNodeKeepsItsEnds) {
  const AcDbObjectId j1 = ModelNode(dm.m_arrNode, L"J1", 10);
  const AcDbObjectId x = b.PipeNode(L"X");
  const AcDbObjectId line = b.Pipeline(j1, x);
  b.Erase(x);  // the end names no node of the model nor one that opens
  CEDPump pump = Drawn<CEDPump>(line);
  pump.SetId(L"P1");
  pump.SetStNode(L"old1");
  pump.SetEndNode(L"old2");
  EXPECT_EQ(Run(pump), 0);
  EXPECT_EQ(pump.GetId(), L"P1");  // the line has no name without its end node
  EXPECT_EQ(pump.GetStNode(), L"old1");
  EXPECT_EQ(pump.GetEndNode(), L"old2");
}

// ---------------------------------------------------------------------------
// Conduits

TEST_F(ExchangeTest, AConduitTakesTheSectionLengthAndRoughnessOfItsPipe) {
  const AcDbObjectId j1 = ModelNode(dm.m_arrNode, L"J1", 10);
  const AcDbObjectId j2 = ModelNode(dm.m_arrNode, L"J2", 9);
  const AcDbObjectId doubleBox = b.BoxPipe(j1, j2, 1000, 800);
  b.SetDoublePipe(doubleBox);
  // Pipe sizes are in millimetres and the section in metres. The circular pipe loses its wall on
  // both sides: 500 - 2 x 50 = 400, so 0.4. The box of 1000 by 800 gives 0.8 and then 1.0, and
  // doubling it changes only the barrels, not the size.
  const struct {
    const char* what;
    AcDbObjectId line;
    XsectType shape;
    double geom1, geom2;
    int barrels;
    double roughness;
  } cases[] = {
      {"circular", b.CircularPipe(j1, j2, 500, 50, b.Material(L"PE", 0.011)), eXsectCircular, 0.4, 0, 1, 0.011},
      {"box: height first", b.BoxPipe(j1, j2, 1000, 800), eXsectRectClosed, 0.8, 1.0, 1, 0.014},
      {"double box", doubleBox, eXsectRectClosed, 0.8, 1.0, 2, 0.014},
      {"neither kind keeps its section", b.Pipeline(j1, j2), eXsectTrapezoidal, 2, 3, 1, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    b.SetProperty(c.line, kLength, 12.5);
    CEDLink link = Drawn<CEDLink>(c.line);
    // The record starts with a section that matches no pipe of the table. The third measure and
    // the curve name would show up as leftovers: they must be cleared for round and box pipes, and
    // kept for a line that is neither.
    CEDLink::CEDXsect old;
    old.SetShapeType(eXsectTrapezoidal);
    old.SetGeom1(2);
    old.SetGeom2(3);
    old.SetGeom3(4);
    old.SetCurShape(L"curve");
    link.SetxsectClass(old);
    ASSERT_EQ(Run(link), 1);
    const CEDLink::CEDXsect section = link.GetxsectClass();
    EXPECT_EQ(section.GetShapeType(), c.shape);
    EXPECT_DOUBLE_EQ(section.GetGeom1(), c.geom1);
    EXPECT_DOUBLE_EQ(section.GetGeom2(), c.geom2);
    EXPECT_EQ(section.GetGeom3(), c.shape == eXsectTrapezoidal ? 4 : 0);
    EXPECT_EQ(section.GetCurShape(), c.shape == eXsectTrapezoidal ? L"curve" : L"");
    EXPECT_EQ(section.GetBarrels(), c.barrels);
    EXPECT_EQ(link.GetRoughness(), c.roughness);
    // The length comes from the line's property, so it is taken even when the section is not.
    EXPECT_EQ(link.GetLength(), 12.5);
  }
}

// The transect is as deep as its highest less its lowest elevation, 3.0 - 0.5 = 2.5. That must win
// over the pipe's 0.4, while the shape still comes from the pipe.
TEST_F(ExchangeTest, ATransectsDepthStaysTheHeight) {
  CSysData lib;
  CEDTransSection transect;
  transect.SetId(L"T1");
  AcArray<double> stations, elevations;
  // Stations and elevations belong together by position, so both lists need the same number of
  // values.
  for (double v : {0.0, 5.0, 10.0}) stations.append(v);
  for (double v : {3.0, 0.5, 2.0}) elevations.append(v);
  transect.SetSiteArr(stations, elevations);
  lib.m_arrTransSection.Add(transect);
  // dm receives the address of a local object, so lib must live until the exchange has run.
  dm.SetSysData(&lib);
  const AcDbObjectId j1 = ModelNode(dm.m_arrNode, L"J1", 10);
  const AcDbObjectId j2 = ModelNode(dm.m_arrNode, L"J2", 9);
  CEDLink link = Drawn<CEDLink>(b.CircularPipe(j1, j2, 500, 50));
  CEDLink::CEDXsect old;
  // The section names the transect "t1" while the library has "T1": this lookup ignores case as
  // well.
  old.SetTransSect(L"t1");
  link.SetxsectClass(old);
  ASSERT_EQ(Run(link), 1);
  EXPECT_EQ(link.GetxsectClass().GetGeom1(), 2.5);
  EXPECT_EQ(link.GetxsectClass().GetShapeType(), eXsectCircular);
}

// Offsets above the end nodes' inverts: J1 (invert 10, depth 2), J2 (9, 4),
// the outfall O1 (8). A missing line elevation, and every elevation of a
// drainage road, is the node's top; a reversed line swaps its two
// elevations, never the nodes' tops.
TEST_F(ExchangeTest, ConduitOffsets) {
  const AcDbObjectId surface = b.SurfaceDrainageSystem();
  const AcDbObjectId j1 = ModelNode(dm.m_arrNode, L"J1", 10, 2);
  const AcDbObjectId j2 = ModelNode(dm.m_arrNode, L"J2", 9, 4);
  const AcDbObjectId o1 = ModelNode(dm.m_arrOutfall, L"O1", 8);
  // Along: 10.5 - 10 = 0.5 and 9.7 - 9 = 0.7. Reversed, the link starts at J2, so the elevations
  // must change places with the nodes: 9.7 - 9 = 0.7 comes first. A missing end gives J2's top, 9
  // + 4 = 13, less 9, so 4. The outfall has no depth, so its top is its invert and the offset 0.
  const struct {
    const char* what;
    AcDbObjectId to;
    bool road, reversed;
    double start, end;  // the line's elevations; kUnset: absent
    double offset1, offset2;
  } cases[] = {
      {"along", j2, false, false, 10.5, 9.7, 0.5, 0.7},
      {"reversed", j2, false, true, 10.5, 9.7, 0.7, 0.5},
      {"no end elevation", j2, false, false, 10.5, kUnset, 0.5, 4},
      {"road", j2, true, false, 10.5, 9.7, 2, 4},
      {"reversed road", j2, true, true, 10.5, 9.7, 4, 2},
      {"outfall end", o1, false, false, 10.5, kUnset, 0.5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId line = b.CircularPipe(j1, c.to, 500, 50, AcDbObjectId(), c.road ? surface : AcDbObjectId());
    // The road cases still get elevations of 10.5 and 9.7. They must be ignored, leaving the full
    // depths 2 and 4 as offsets.
    if (c.road) b.MakeDrainageRoad(line);
    if (c.reversed) dm.m_mapPipeDirect[line] = Pipe::kAgainstDrawn;
    // Skipping kUnset keeps the property absent, which is what the fallback to the node's top
    // depends on.
    if (c.start != kUnset) b.SetProperty(line, kStartElevation, c.start);
    if (c.end != kUnset) b.SetProperty(line, kEndElevation, c.end);
    CEDLink link = Drawn<CEDLink>(line);
    ASSERT_EQ(Run(link), 1);
    // 9.7 - 9 is not exactly 0.7 in binary, hence the tolerance.
    EXPECT_NEAR(link.GetOffset1(), c.offset1, 1e-12);
    EXPECT_NEAR(link.GetOffset2(), c.offset2, 1e-12);
  }
}

TEST_F(ExchangeTest, AConduitStopsWhereTheDrawingLacksWhatItNeeds) {
  const AcDbObjectId j1 = ModelNode(dm.m_arrNode, L"J1", 10);
  // Without survey properties: the section only, 1.
  const AcDbObjectId plain = b.CircularPipe(j1, ModelNode(dm.m_arrNode, L"J2", 9), 500, 50);
  // The section does not come from these properties, so it still arrives as 0.4, while the length
  // keeps its initial value.
  b.FailProperties(plain);
  CEDLink link = Drawn<CEDLink>(plain);
  EXPECT_EQ(Run(link), 1);
  EXPECT_EQ(link.GetxsectClass().GetGeom1(), 0.4);
  EXPECT_EQ(link.GetLength(), CEDLink().GetLength());
  // An end that names no node of the model: 0, the length taken.
  const AcDbObjectId loose = b.CircularPipe(j1, b.PipeNode(L"X"), 500, 50);
  b.SetProperty(loose, kLength, 7);
  // Above J1's invert of 10 this would make an offset of 1. The start node is in the model, yet
  // the offset must stay 0, because the exchange stops once either end has no record.
  b.SetProperty(loose, kStartElevation, 11);
  CEDLink outside = Drawn<CEDLink>(loose);
  EXPECT_EQ(Run(outside), 0);
  // The end name is still taken from the drawing, although the result is 0.
  EXPECT_EQ(outside.GetEndNode(), L"X");
  EXPECT_EQ(outside.GetLength(), 7);
  EXPECT_EQ(outside.GetOffset1(), 0);
}

// ---------------------------------------------------------------------------
// Orifices and weirs

TEST_F(ExchangeTest, AnOrificeOrWeirOffsetIsItsControlElevationAboveTheStart) {
  // The offset is 10.75 - 10 = 0.75, measured from the start node J1. J2's invert of 9 would give
  // 1.75.
  const AcDbObjectId j1 = ModelNode(dm.m_arrNode, L"J1", 10);
  const AcDbObjectId j2 = ModelNode(dm.m_arrNode, L"J2", 9);
  const AcDbObjectId line = b.Pipeline(j1, j2);
  b.SetElevation(line, 10.75);
  // Both directions must give the same result for these two kinds, unlike the conduit, which
  // returns 0 for direction 0. New records in each pass keep the second from passing on values
  // left by the first.
  for (const int direction : {1, 0}) {
    CEDOrifice orifice = Drawn<CEDOrifice>(line);
    CEDWeir weir = Drawn<CEDWeir>(line);
    EXPECT_EQ(Run(orifice, direction), 1);
    EXPECT_EQ(Run(weir, direction), 1);
    EXPECT_EQ(orifice.GetOffset(), 0.75);
    EXPECT_EQ(weir.GetOffset(), 0.75);
    EXPECT_EQ(weir.GetStNode(), L"J1");
  }
  // This line has no elevation, so the exchange reports 0 and leaves the offset it found.
  CEDOrifice without = Drawn<CEDOrifice>(b.Pipeline(j1, j2));
  without.SetOffset(3);
  EXPECT_EQ(Run(without), 0);
  EXPECT_EQ(without.GetOffset(), 3);
}

// ---------------------------------------------------------------------------
// Plots and gages

TEST_F(ExchangeTest, APlotTakesItsNameOutlineAndBlockValues) {
  const vtest::PlotIds plot =
      b.StormPlot({{L"BLOCKBH", L"YS1"}, {L"DHSMJ", L"2"}, {L"DJZLL", L"35"}, {L"DJLXS", L"0.6"}, {L"JLKZL", L"80"}},
                  {{0, 0}, {10, 0}, {10, 10}}, {5, 5, 0});
  CEDSubcatch storm = Drawn<CEDSubcatch>(plot.block);
  CEDSubCatchData data;
  // The ratio must be on the record before the exchange, because the width is worked out from it:
  // an area of 2 ha is 20000 m2, 20000 / 2 = 10000, and its root is 100.
  data.SetLHScale(2);
  storm.SetSCData(data);
  // The outline is read through this reference. Area and width do not come from it: the triangle
  // covers only 50, while the block value of 2 is what counts.
  storm.SetRefBoundEnt(plot.boundary);
  EXPECT_EQ(Run(storm), 1);
  EXPECT_EQ(storm.GetId(), L"YS1");
  EXPECT_EQ(storm.GetArea(), 2);
  EXPECT_EQ(storm.GetWidth(), 100);
  // The block holds litres per second and the record cubic metres per second: 35 / 1000 = 0.035.
  EXPECT_DOUBLE_EQ(storm.GetExtInflow(), 0.035);
  EXPECT_EQ(storm.GetRunOffCoef(), 0.6);
  EXPECT_EQ(storm.GetYearRunOffCtlRate(), 80);
  AcGePoint3dArray points;
  storm.GetBounds(points);
  // Only a minimum is required, so an outline that repeats its first point at the end passes as
  // well.
  EXPECT_GE(points.length(), 3);
  EXPECT_EQ(points[1], AcGePoint3d(10, 0, 0));

  // Without its boundary object: the insertion point. A sewage plot takes no block values.
  const vtest::PlotIds sewage = b.SewagePlot({{L"BLOCKBH", L"WS1"}, {L"DFUWUMJ", L"3"}}, {}, {7, 8, 0});
  CEDSubcatchWS ws = Drawn<CEDSubcatchWS>(sewage.block);
  EXPECT_EQ(Run(ws), 1);
  EXPECT_EQ(ws.GetId(), L"WS1");
  EXPECT_EQ(ws.GetArea(), 0);
  ws.GetBounds(points);
  // The array still held the storm plot's outline, so a length of 1 also shows that GetBounds
  // replaces the contents instead of adding to them.
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0], AcGePoint3d(7, 8, 0));

  // The other direction changes nothing.
  CEDSubcatch untouched = Drawn<CEDSubcatch>(plot.block);
  EXPECT_EQ(Run(untouched, 0), 1);
  EXPECT_EQ(untouched.GetId(), L"");
}

TEST_F(ExchangeTest, AGageExchangesItsBlockTexts) {
  const AcDbObjectId id = b.RainGage(L"G1", L"TS0");
  CEDGage gage = Drawn<CEDGage>(id);
  EXPECT_EQ(Run(gage), 1);
  EXPECT_EQ(gage.GetId(), L"G1");
  gage.SetId(L"G2");
  gage.SetTseriesName(L"TS9");
  // Direction 0 runs the other way: the changed name and time series on the record are written
  // into the block.
  EXPECT_EQ(Run(gage, 0), 1);
  const auto attrs = b.Attributes(id);
  // The texts are found by their place in the block: the name first, then the time series.
  ASSERT_EQ(attrs.size(), 2u);
  EXPECT_EQ(attrs[0].second, L"G2");
  EXPECT_EQ(attrs[1].second, L"TS9");
}

// What each exchange gives for a null object, and for the direction 0.
TEST_F(ExchangeTest, ResultsForANullObjectAndTheDirectionZero) {
  CEDNode node;
  CEDOutfall outfall;
  CEDStorage storage;
  CEDDivider divider;
  CEDLink link;
  CEDOrifice orifice;
  CEDWeir weir;
  CEDPump pump;
  CEDOutlet outlet;
  CEDGage gage;
  CEDSubcatch storm;
  CEDSubcatchWS sewage;
  // A braced list is evaluated from left to right, so the results line up with the expected list
  // below: 0 for the two base exchanges and for the nodes and links, 1 for the gage and both
  // plots.
  const int nulls[] = {dm.DoExchangePipeNodeBaseData(node, nullptr, 1),
                       dm.DoExchangePipeLineBaseData(link, nullptr, 1),
                       Exchange(dm, node, nullptr, 1),
                       Exchange(dm, outfall, nullptr, 1),
                       Exchange(dm, storage, nullptr, 1),
                       Exchange(dm, divider, nullptr, 1),
                       Exchange(dm, link, nullptr, 1),
                       Exchange(dm, orifice, nullptr, 1),
                       Exchange(dm, weir, nullptr, 1),
                       Exchange(dm, pump, nullptr, 1),
                       Exchange(dm, outlet, nullptr, 1),
                       Exchange(dm, gage, nullptr, 1),
                       Exchange(dm, storm, nullptr, 1),
                       Exchange(dm, sewage, nullptr, 1)};
  // Comparing whole vectors shows all the results at once on a failure. The parentheses around the
  // expected one keep the macro from splitting it at its commas.
  EXPECT_EQ(std::vector<int>(std::begin(nulls), std::end(nulls)),
            (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));

  // Direction 0: junction 1, outfall 0, storage 1, divider 1, conduit 0;
  // all but the storage unit leave their object open for write.
  const AcDbObjectId j1 = ModelNode(dm.m_arrNode, L"J1", 10);
  const AcDbObjectId j2 = ModelNode(dm.m_arrNode, L"J2", 9);
  const AcDbObjectId line = b.CircularPipe(j1, j2, 500, 50);
  // The object is opened for read only, so being writable afterwards proves that the exchange
  // upgraded it. The caller closes it. A failed ASSERT leaves just this lambda, and the remaining
  // calls still run.
  const auto direction0 = [&](auto record, AcDbObjectId id, int result, bool upgraded) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
    record.SetObjectId(id);
    EXPECT_EQ(Exchange(dm, record, ent, 0), result);
    EXPECT_EQ(ent->isWriteEnabled(), upgraded);
    ent->close();
  };
  direction0(CEDNode(), j1, 1, true);
  // The outfall and storage records are run on a junction's object: the type of the record selects
  // the exchange, not the object behind it.
  direction0(CEDOutfall(), j1, 0, true);
  direction0(CEDStorage(), j1, 1, false);
  direction0(CEDDivider(), j1, 1, true);
  direction0(CEDLink(), line, 0, true);
  // Each object opened in this test must be closed again by now, including those that were
  // upgraded for write.
  EXPECT_EQ(b.OpenCount(), 0);
}

}  // namespace
