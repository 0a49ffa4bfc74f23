// The whole model in the drawing: loading the drawn arrays, writing the
// records back, revising outlets after direct links changed, and the lists
// of the model's drawing objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BranchTesting.h"
#include "DataManagerTesting.h"
#include "DrawingTesting.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Vo/AcadBase.h"
#include "Win/CodePage.h"
#include "services/Log.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;
using namespace drawtest;
using namespace branchtest;

// Makes the protected writer reachable.
class DrawingProbe : public CDataManager {
 public:
  using CDataManager::GetLinkLineFlowFlag;
  int SaveEnts() { return SaveEntsData(); }
};

// Everything the log receives while it lives, read back as text.
class LogCapture {
 public:
  LogCapture() : m_level(AfxGetCLog()->GetLogLevel()) {
    AfxGetCLog()->SetLogLevel(CLog::kDebug);
    AfxGetCLog()->SetLogFile(L"%s", m_folder.Win(L"swmm.log"));
  }
  ~LogCapture() {
    AfxGetCLog()->SetLogFile(L"");
    AfxGetCLog()->SetLogLevel(m_level);
  }
  std::wstring Text() const { return vplat::AnsiToWide(vtest::ReadFileBytes(m_folder.Win(L"swmm.log"))); }

 private:
  vtest::SandboxFolder m_folder;
  int m_level;
};

// One drawing holding a few objects of every drawn kind: junctions (J1 with
// a stored record), an outfall, a storage unit and one that refers to it, a
// divider, two surface nodes directly linked to J1 and J2 on a drainage
// road, an outfall symbol directly linked to another node, a circular pipe,
// a double box pipe, a reversed pipe, a pump, an orifice, an outlet, three
// storm-water subcatchments (one draining onto another, one onto the
// referencing storage unit), a sewage plot and two rain gages; two branches
// that both hold J1 and its subcatchment.
class DrawnModelTest : public DrawingTest {
 protected:
  DrawnModelTest() {
    const AcDbObjectId sys = b.SurfaceDrainageSystem();
    J1 = Node(L"J1", 10, 2);
    b.SetProperty(J1, kTop, 12.5);
    J2 = Node(L"J2", 9.5, 2.5);
    b.SetProperty(J2, kTop, 12);
    O1 = Node(L"O1", 9, kUnset, AcDbObjectId(), 13);
    ST1 = Node(L"ST1", 8, 3, AcDbObjectId(), 31);
    b.SetProperty(ST1, kTop, 11);
    ST2 = b.StructureNode(L"ST2", 31);
    D1 = Node(L"D1", 9.8, 1.5, AcDbObjectId(), 32);
    S1 = Node(L"S1", 11, 1, sys);
    S2 = Node(L"S2", 9, 1.5, sys);
    OL = Node(L"OL", 7, kUnset, AcDbObjectId(), 13);

    R1 = b.Pipeline(S1, S2, sys);
    b.MakeDrainageRoad(R1);
    C1 = b.CircularPipe(J1, J2, 500, 50, b.Material(L"PE", 0.011));
    Props(C1, 12, 10.2, 9.8);
    C2 = b.BoxPipe(J2, O1, 1000, 800);
    b.SetDoublePipe(C2);
    Props(C2, 20, 9.6, 9.1);
    C3 = b.CircularPipe(ST1, J2, 600, 50);
    Props(C3, 30, 8.5, 9.7);
    P1 = b.Pipeline(J2, ST2);
    b.KindMark(P1, L"ePump");
    OR1 = b.Pipeline(J1, D1);
    b.KindMark(OR1, L"eOrifice");
    b.SetElevation(OR1, 10.5);
    T1 = b.Pipeline(D1, O1);
    b.KindMark(T1, L"eTOutlet");

    YS1 = b.StormPlot({{L"BLOCKBH", L"YS1"}, {L"DHSMJ", L"2"}, {L"DJZLL", L"35"}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                      {5, 5, 0});
    YS2 = b.StormPlot({{L"BLOCKBH", L"YS2"}, {L"DJZLL", L"15"}}).block;
    YS3 = b.StormPlot({{L"BLOCKBH", L"YS3"}}).block;
    WS1 = b.SewagePlot({{L"BLOCKBH", L"WS1"}, {L"DFUWUMJ", L"3"}}, {{0, 0}, {4, 0}, {4, 4}});
    G1 = b.RainGage(L"G1", L"TS1");
    G2 = b.RainGage(L"G2");
    b.KindMark(G1, L"eGage");
    b.KindMark(G2, L"eGage");

    // Stored records: J1's depths, C1's flows, OR1's coefficient.
    CEDNode j1 = Drawn<CEDNode>(J1, L"J1");
    j1.SetInitDepth(0.3);
    j1.SetSurDepth(0.7);
    b.StoreRecord(J1, vtest::Written(j1));
    CEDLink c1 = Drawn<CEDLink>(C1, L"C1");
    c1.SetQ0(0.2);
    c1.SetCulvertCode(L"5");
    c1.SetLength(999);
    b.StoreRecord(C1, vtest::Written(c1));
    CEDOrifice or1 = Drawn<CEDOrifice>(OR1, L"OR1");
    or1.SetOffset(7);
    or1.SetCDisch(0.5);
    b.StoreRecord(OR1, vtest::Written(or1));

    CDataBranch a;
    a.m_arrOutletIds.append(O1);
    a.m_arrMemberIds = ToArray({J1, J2, ST1, ST2, D1, S1, S2, OL, R1, C1, C2, C3, P1, OR1, T1});
    AddEntry(a, Entry(YS1.block, J1));
    AddEntry(a, Entry(YS2, YS1.block));
    AddEntry(a, Entry(YS3, ST2, J2));
    AddEntry(a, Entry(WS1.block, J2));
    dm.m_arrDataBranch.Add(a);
    CDataBranch second;
    second.m_arrMemberIds.append(J1);
    AddEntry(second, Entry(YS1.block, J1));
    dm.m_arrDataBranch.Add(second);
    dm.m_arrGageEnts = ToArray({G1, G2});
    dm.m_mapRefEnts[C1] = ToArray({J1});  // J1 listed once more
    dm.m_mapDirectLinkEnts.SetAt(L"S1", L"J1");
    dm.m_mapDirectLinkEnts.SetAt(L"S2", L"J2");
    dm.m_mapDirectLinkEnts.SetAt(L"OL", L"J1");
    dm.m_mapPipeDirect[C3] = Pipe::kAgainstDrawn;
    dm.m_mapPipeDirect[C1] = Pipe::kAlongDrawn;
    dm.m_mapStoRefToBase[ST2] = ST1;
  }

  void Props(AcDbObjectId line, double length, double start, double end) {
    b.SetProperty(line, kLength, length);
    b.SetProperty(line, kStartElevation, start);
    b.SetProperty(line, kEndElevation, end);
  }
  // "ID:start>end" of each link.
  template <class T, class A>
  static std::wstring Ends(const CArray<T, A>& links) {
    std::wstring out;
    for (const T& l : links) {
      out += (out.empty() ? L"" : L",") + l.GetId().str() + L":" + l.GetStNode().str() + L">" + l.GetEndNode().str();
    }
    return out;
  }

  AcDbObjectId J1, J2, O1, ST1, ST2, D1, S1, S2, OL, R1, C1, C2, C3, P1, OR1, T1, YS2, YS3, G1, G2;
  vtest::PlotIds YS1, WS1;
};

// ---------------------------------------------------------------------------
// Loading

TEST_F(DrawnModelTest, LoadsEveryKindInItsOrder) {
  EXPECT_EQ(dm.LoadEntsData(), 21);
  // Nodes: the list's other objects in reverse order, then the surface nodes;
  // the outfall symbol with a direct link is a junction; the referencing
  // storage unit has no record; objects listed twice load once.
  EXPECT_EQ(dmtest::Ids(dm.m_arrNode), L"J1,OL,J2,S1,S2");
  EXPECT_EQ(dmtest::Ids(dm.m_arrOutfall), L"O1");
  EXPECT_EQ(dmtest::Ids(dm.m_arrStorage), L"ST1");
  EXPECT_EQ(dmtest::Ids(dm.m_arrDivider), L"D1");
  EXPECT_EQ(dmtest::Ids(dm.m_arrGage), L"G2,G1");
  EXPECT_EQ(dmtest::Ids(dm.m_arrSubcatchYS), L"YS1,YS2,YS3");
  EXPECT_EQ(dmtest::Ids(dm.m_arrSubcatchWS), L"WS1");
  EXPECT_EQ(Ends(dm.m_arrLink), L"S1-S2:J1>J2,J1-J2:J1>J2,J2-O1:J2>O1,J2-ST1:J2>ST1");
  EXPECT_EQ(Ends(dm.m_arrPump), L"J2-ST2:J2>ST1");
  EXPECT_EQ(Ends(dm.m_arrOrifice), L"D1-J1:J1>D1");
  EXPECT_EQ(Ends(dm.m_arrOutlet), L"D1-O1:D1>O1");
  EXPECT_EQ(dm.GetDefaultGage(), L"G2");  // the first gage
  EXPECT_EQ(b.OpenCount(), 0);
}

TEST_F(DrawnModelTest, NodesTakeTheDrawingAndTheirStoredRecord) {
  ASSERT_EQ(dm.LoadEntsData(), 21);
  const CEDNode& j1 = dm.m_arrNode[0];
  EXPECT_EQ(j1.GetInvertElev(), 10);
  EXPECT_EQ(j1.GetFullDepth(), 2.5);  // from S1's exchange: down from J1's top to the shared invert
  EXPECT_EQ(j1.GetInitDepth(), 0.3);  // stored
  EXPECT_EQ(j1.GetSurDepth(), 0.7);
  CArray<CExtInflow> inflows;
  j1.GetExtInflowArr(inflows);
  ASSERT_EQ(inflows.GetSize(), 1);
  EXPECT_NEAR(inflows[0].GetDirectIn(), 0.05, 1e-12);  // YS1 and YS2, YS1 once for two branches
  const CEDNode& s1 = dm.m_arrNode[3];
  EXPECT_EQ(s1.GetInvertElev(), 10);
  EXPECT_EQ(s1.GetFullDepth(), 2.5);
  EXPECT_EQ(s1.GetInitDepth(), 0.3);
  EXPECT_EQ(dm.m_arrNode[2].GetInvertElev(), 9.5);  // J2: S2 on the road takes its invert
  EXPECT_EQ(dm.m_arrNode[4].GetInvertElev(), 9.5);
  EXPECT_EQ(dm.m_arrStorage[0].GetInvertElev(), 8);
  EXPECT_EQ(dm.m_arrStorage[0].GetFullDepth(), 3);
  EXPECT_EQ(dm.m_arrDivider[0].GetFullDepth(), 1.5);
  EXPECT_EQ(dm.m_arrOutfall[0].GetInvertElev(), 9);
}

TEST_F(DrawnModelTest, LinksTakeTheDrawingOverTheirStoredRecord) {
  ASSERT_EQ(dm.LoadEntsData(), 21);
  const CEDLink& road = dm.m_arrLink[0];
  EXPECT_EQ(road.GetOffset1(), 2.5);  // the full depths of its end junctions
  EXPECT_EQ(road.GetOffset2(), 2.5);
  const CEDLink& c1 = dm.m_arrLink[1];
  EXPECT_EQ(c1.GetLength(), 12);  // the drawing's, not the stored 999
  EXPECT_EQ(c1.GetRoughness(), 0.011);
  EXPECT_EQ(c1.GetQ0(), 0.2);  // stored
  EXPECT_EQ(c1.GetCulvertCode(), L"5");
  EXPECT_NEAR(c1.GetOffset1(), 0.2, 1e-12);
  EXPECT_NEAR(c1.GetOffset2(), 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(c1.GetxsectClass().GetGeom1(), 0.4);
  const CEDLink& box = dm.m_arrLink[2];
  EXPECT_EQ(box.GetxsectClass().GetShapeType(), eXsectRectClosed);
  EXPECT_EQ(box.GetxsectClass().GetGeom1(), 0.8);
  EXPECT_EQ(box.GetxsectClass().GetGeom2(), 1.0);
  EXPECT_EQ(box.GetxsectClass().GetBarrels(), 2);
  EXPECT_EQ(box.GetRoughness(), 0.014);
  const CEDLink& reversed = dm.m_arrLink[3];
  EXPECT_NEAR(reversed.GetOffset1(), 0.2, 1e-12);  // J2's end of the line
  EXPECT_NEAR(reversed.GetOffset2(), 0.5, 1e-12);
  EXPECT_EQ(dm.m_arrOrifice[0].GetOffset(), 0.5);  // the drawing's, not the stored 7
  EXPECT_EQ(dm.m_arrOrifice[0].GetCDisch(), 0.5);  // stored
}

TEST_F(DrawnModelTest, PlotsTakeTheirBlocksOutlinesAndOutlets) {
  LogCapture log;
  ASSERT_EQ(dm.LoadEntsData(), 21);
  const CEDSubcatch& ys1 = dm.m_arrSubcatchYS[0];
  EXPECT_EQ(ys1.GetArea(), 2);
  EXPECT_DOUBLE_EQ(ys1.GetExtInflow(), 0.035);
  EXPECT_EQ(ys1.GetOutNode(), L"J1");
  EXPECT_EQ(ys1.GetRefBoundEnt(), YS1.boundary);
  AcGePoint3dArray points;
  EXPECT_EQ(ys1.GetBounds(points), 5);                    // the closed boundary's points, not the insertion point
  EXPECT_EQ(dm.m_arrSubcatchYS[1].GetOutNode(), L"YS1");  // drains onto YS1
  EXPECT_EQ(dm.m_arrSubcatchYS[2].GetOutNode(), L"ST1");  // the referencing unit's base
  const CEDSubcatchWS& ws1 = dm.m_arrSubcatchWS[0];
  EXPECT_EQ(ws1.GetOutNode(), L"J2");
  EXPECT_EQ(ws1.GetArea(), 3);
  EXPECT_EQ(ws1.GetBounds(points), 4);
  EXPECT_NE(log.Text().find(L"地块 " + VoAcadBase::IdToHandleText(YS3).str() + L"， Drainto J2"), std::wstring::npos);
}

TEST_F(DrawnModelTest, TheDefaultGageStaysWhenAGageBearsIt) {
  dm.m_Options.DefaultGageName = L"g1";
  dm.LoadEntsData();
  EXPECT_EQ(dm.GetDefaultGage(), L"g1");
  dm.m_Options.DefaultGageName = L"gone";
  dm.LoadEntsData();
  EXPECT_EQ(dm.GetDefaultGage(), L"G2");
}

TEST(DrawnModelEmpty, AModelWithoutObjectsLoadsNothing) {
  vtest::Sandbox sandbox;
  CDataManager dm;
  dmtest::FillModel(dm);
  dm.m_Options.DefaultGageName = L"G1";
  EXPECT_EQ(dm.LoadEntsData(), 0);
  EXPECT_EQ(dmtest::NetworkIds(dm), L"||||||||||||");
  EXPECT_EQ(dm.GetDefaultGage(), L"");
}

// Objects that do not open, damaged records: the rest of the model loads.
TEST_F(DrawnModelTest, LoadingNeverTrustsTheDrawing) {
  b.FailOpen(D1);
  const AcDbObjectId stray = b.Line({0, 0, 0}, {1, 1, 0});  // marked as a junction, but no pipe node
  b.KindMark(stray, L"eNode");
  dm.m_arrDataBranch[0].m_arrMemberIds.append(stray);
  b.StoreRecord(J1, vtest::FilerSeq().u32(100010).str(L"J1").Values());  // cut short
  b.StoreRecord(YS2, vtest::FilerSeq().u32(100011).Values());            // newer
  AcDbFilerValueList c1;
  ASSERT_TRUE(b.StoredRecord(C1, c1));
  c1.resize(c1.size() - 3);
  b.StoreRecord(C1, c1);
  LogCapture log;
  EXPECT_EQ(dm.LoadEntsData(), 20);
  EXPECT_EQ(dmtest::Ids(dm.m_arrDivider), L"");
  EXPECT_EQ(dm.m_arrNode[0].GetInitDepth(), 0);  // the cut record is not taken
  EXPECT_EQ(dm.m_arrNode[0].GetSurDepth(), 0);
  EXPECT_EQ(dm.m_arrLink[1].GetQ0(), 0);
  EXPECT_EQ(dm.m_arrSubcatchYS[1].GetId(), L"YS2");
  EXPECT_DOUBLE_EQ(dm.m_arrSubcatchYS[1].GetExtInflow(), 0.015);
  // The orifice and outlet lose their names and ends with the divider; they are kept.
  EXPECT_EQ(Ends(dm.m_arrOrifice), L":>");
  EXPECT_EQ(Ends(dm.m_arrOutlet), L":>");
  const std::wstring text = log.Text();
  EXPECT_NE(text.find(VoAcadBase::IdToHandleText(D1).str()), std::wstring::npos) << vplat::WideToUtf8(text);
  EXPECT_NE(text.find(VoAcadBase::IdToHandleText(J1).str()), std::wstring::npos);
  EXPECT_NE(text.find(VoAcadBase::IdToHandleText(stray).str() + L" 不是管道节点"), std::wstring::npos);
  EXPECT_EQ(b.OpenCount(), 0);
}

// ---------------------------------------------------------------------------
// Saving

TEST_F(DrawnModelTest, WhatIsSavedLoadsBackTheSame) {
  ASSERT_EQ(dm.LoadEntsData(), 21);
  DrawingProbe saver;
  static_cast<CDataManager&>(saver) = dm;
  EXPECT_EQ(saver.SaveEnts(), 21);
  EXPECT_EQ(saver.SaveDataToCurrDwg(1, 0), 1);
  EXPECT_EQ(b.OpenCount(), 0);
  // Node kinds and sewage plots carry their kind marks.
  EXPECT_FALSE(b.XData(J1, L"VOZELeNode").isEmpty());
  EXPECT_FALSE(b.XData(OL, L"VOZELeNode").isEmpty());
  EXPECT_FALSE(b.XData(ST1, L"VOZELeStorage").isEmpty());
  EXPECT_FALSE(b.XData(WS1.block, L"VOZELeSubcatchWS").isEmpty());

  CDataManager reloaded(dm);
  ASSERT_EQ(reloaded.LoadEntsData(), 21);
  EXPECT_EQ(dmtest::NetworkIds(reloaded), dmtest::NetworkIds(dm));
  const auto same = [](const auto& a, const auto& b) {
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
      SCOPED_TRACE(a[i].GetId().str());
      EXPECT_TRUE(vtest::SameValues(vtest::Written(a[i]), vtest::Written(b[i])));
    }
  };
  same(reloaded.m_arrNode, dm.m_arrNode);
  same(reloaded.m_arrOutfall, dm.m_arrOutfall);
  same(reloaded.m_arrStorage, dm.m_arrStorage);
  same(reloaded.m_arrDivider, dm.m_arrDivider);
  same(reloaded.m_arrLink, dm.m_arrLink);
  same(reloaded.m_arrPump, dm.m_arrPump);
  same(reloaded.m_arrOrifice, dm.m_arrOrifice);
  same(reloaded.m_arrOutlet, dm.m_arrOutlet);
  same(reloaded.m_arrGage, dm.m_arrGage);
  same(reloaded.m_arrSubcatchYS, dm.m_arrSubcatchYS);
  same(reloaded.m_arrSubcatchWS, dm.m_arrSubcatchWS);
  for (INT_PTR i = 0; i < dm.m_arrLink.GetSize(); ++i) {
    EXPECT_EQ(reloaded.m_arrLink[i].GetOffset1(), dm.m_arrLink[i].GetOffset1());  // not in the record
  }
}

// A failed store leaves a link's old record; a failed mark still writes.
TEST_F(DrawnModelTest, FailedWritesAndMarks) {
  ASSERT_EQ(dm.LoadEntsData(), 21);
  AcDbFilerValueList before;
  ASSERT_TRUE(b.StoredRecord(C1, before));
  b.FailStore();
  DrawingProbe saver;
  static_cast<CDataManager&>(saver) = dm;
  EXPECT_EQ(saver.SaveDataToCurrDwg(1, 0), 0);
  EXPECT_EQ(saver.SaveEnts(), 1);  // the sewage plot counts as its object opened
  AcDbFilerValueList after;
  ASSERT_TRUE(b.StoredRecord(C1, after));
  EXPECT_TRUE(vtest::SameValues(after, before));

  b.FailStore(L"VOSWMMWKDATA", Acad::eOk);
  DrawingProbe marks;
  const AcDbObjectId material = b.Material(L"not an entity", 0.01);
  CEDNode onMaterial = Drawn<CEDNode>(material, L"J9");
  marks.m_arrNode.Add(onMaterial);
  b.FailOpen(J1);
  CEDNode closed = Drawn<CEDNode>(J1, L"J1");  // does not open: passed over
  marks.m_arrNode.Add(closed);
  EXPECT_EQ(marks.SaveEnts(), 1);
  AcDbFilerValueList written;
  EXPECT_TRUE(b.StoredRecord(material, written));
}

// A sewage plot whose land use the library holds goes through its parameter
// block; any other is marked and written.
TEST_F(DrawingTest, SewagePlotsAreSavedThroughTheirLandUse) {
  CSysData lib;
  CEDLanduse landuse;
  landuse.SetId(L"Res");
  CEDWSData sewage = landuse.GetWSData();
  CEDWSFlowData flow;
  sewage.GetWSFlowData(flow);
  flow.SetdParm1(500);
  sewage.SetWSFlowData(flow);
  landuse.SetWSData(sewage);
  lib.m_arrLanduse.Add(landuse);
  DrawingProbe probe;
  probe.SetSysData(&lib);
  const auto plot = [&](const wchar_t* landType) {
    const AcDbObjectId id = b.SewagePlot({{L"BLOCKBH", L"W"},
                                          {L"TYPE", L"0"},
                                          {L"DFUWUMJ", L"2"},
                                          {L"NCAPMIDU", L"1"},
                                          {L"DWSDINGE", L"1"},
                                          {L"DJZLL", L"0"}})
                                .block;
    CEDSubcatchWS record = Drawn<CEDSubcatchWS>(id, L"W");
    record.SetLandType(landType);
    probe.m_arrSubcatchWS.Add(record);
    return id;
  };
  const AcDbObjectId known = plot(L"res");
  const AcDbObjectId unknown = plot(L"Industry");
  EXPECT_EQ(probe.SaveEnts(), 2);  // the plots whose objects opened
  EXPECT_EQ(probe.m_arrSubcatchWS[0].GetLandType(), L"Res");
  EXPECT_EQ(probe.m_arrSubcatchWS[0].GetArea(), 2);
  EXPECT_TRUE(b.XData(known, L"VOZELeSubcatchWS").isEmpty());
  EXPECT_EQ(b.Attributes(known)[3].second, L"500");
  EXPECT_FALSE(b.XData(unknown, L"VOZELeSubcatchWS").isEmpty());
  AcDbFilerValueList stored;
  EXPECT_TRUE(b.StoredRecord(known, stored));
  EXPECT_TRUE(b.StoredRecord(unknown, stored));
}

// ---------------------------------------------------------------------------
// Revising outlets

TEST_F(DrawingTest, RevisingFollowsDirectLinksToTheirEnd) {
  const auto junction = [&](const wchar_t* name) {
    const AcDbObjectId id = b.PipeNode(name);
    CEDNode node = Drawn<CEDNode>(id, name);
    dm.m_arrNode.Add(node);
    return id;
  };
  const AcDbObjectId j1 = junction(L"J1");
  const AcDbObjectId j2 = junction(L"J2");
  const AcDbObjectId j3 = junction(L"J3");
  const AcDbObjectId a = b.StormPlot({}).block;
  const AcDbObjectId c = b.StormPlot({}).block;
  const AcDbObjectId d = b.StormPlot({}).block;
  for (const AcDbObjectId& plot : {a, c, d}) {
    CEDSubcatch subcatch = Drawn<CEDSubcatch>(plot);
    dm.m_arrSubcatchYS.Add(subcatch);
  }
  EXPECT_EQ(dm.ReviseEntsData(), 0);  // no branch: nothing
  CDataBranch branch;
  AddEntry(branch, Entry(a, j1));
  AddEntry(branch, Entry(c, j3));                               // not linked
  AddEntry(branch, Entry(d, j3, j1));                           // its drain-to node is
  AddEntry(branch, Entry(AcDbObjectId(), AcDbObjectId(), j1));  // the drain-to node serves as the outlet
  dm.m_arrDataBranch.Add(branch);
  dm.m_mapDirectLinkEnts.SetAt(L"J1", L"J2");
  dm.m_mapDirectLinkEnts.SetAt(L"J2", L"J1");  // back again: the chain ends at J2

  EXPECT_EQ(dm.ReviseEntsData(), 0);
  const CArray<CSubwatershed, CSubwatershed&>& entries = dm.m_arrDataBranch[0].m_arrSubwatersheds;
  EXPECT_EQ(entries[0].m_idOutlet, j2);
  EXPECT_EQ(entries[1].m_idOutlet, j3);
  EXPECT_EQ(entries[2].m_idOutlet, j3);
  EXPECT_EQ(entries[2].m_idDrainTo, j2);
  EXPECT_EQ(entries[3].m_idDrainTo, j2);
  EXPECT_EQ(dm.m_arrSubcatchYS[0].GetOutNode(), L"J2");
  EXPECT_EQ(dm.m_arrSubcatchYS[1].GetOutNode(), L"*");  // unchanged
  EXPECT_EQ(dm.m_arrSubcatchYS[2].GetOutNode(), L"*");
}

// ---------------------------------------------------------------------------
// Lists of the model's objects

TEST_F(DrawingTest, TheModelsObjectsInListOrder) {
  const AcDbObjectId o = b.PipeNode(L"O"), m = b.PipeNode(L"M"), block = b.StormPlot({}).block;
  const AcDbObjectId ref = b.Line({0, 0, 0}, {1, 0, 0}), fifth = b.Line({0, 0, 0}, {2, 0, 0});
  const AcDbObjectId gage = b.RainGage(L"G"), r1 = b.PipeNode(L"R1"), r2 = b.PipeNode(L"R2");
  CDataBranch branch;
  branch.m_arrOutletIds.append(o);
  branch.m_arrMemberIds.append(m);
  AddEntry(branch, Entry(block, m, AcDbObjectId(), ref, fifth));
  AddEntry(branch, Entry(block, m));
  dm.m_arrDataBranch.Add(branch);
  dm.m_arrGageEnts.append(gage);
  dm.m_mapRefEnts[r2] = ToArray({r2});
  dm.m_mapRefEnts[r1] = ToArray({r1, m});
  AcDbObjectIdArray ids = ToArray({gage});
  EXPECT_EQ(dm.getPipeEnts(ids, 1), 8);
  EXPECT_EQ(ToIds(ids), (Ids{o, m, block, block, gage, r1, m, r2}));
  EXPECT_EQ(dm.getPipeEnts(ids, 0), 10);
  EXPECT_EQ(ToIds(ids), (Ids{o, m, block, ref, fifth, block, gage, r1, m, r2}));

  // The shown objects and the flow-direction objects of the lines follow.
  const AcDbObjectId arrow = b.Line({0, 0, 0}, {0, 1, 0});
  const AcDbObjectId flow = b.FlowLine({0, 0, 0}, {1, 1, 0}, arrow);
  dm.m_arrShowEnts = ToArray({flow});
  EXPECT_EQ(dm.GetAllShowEnts(ids), 12);
  EXPECT_EQ(ToIds(ids), (Ids{o, m, block, ref, fifth, block, gage, r1, m, r2, flow, arrow}));
  DrawingProbe probe;
  AcDbObjectIdArray flows = ToArray({o});
  probe.GetLinkLineFlowFlag(ToArray({flow, ref, flow}), flows);
  EXPECT_EQ(ToIds(flows), (Ids{o, arrow, arrow}));
}

}  // namespace
