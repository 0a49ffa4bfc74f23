// Terminal storage tanks before a run: subcatchments their tanks cover in
// part are split into a source and a zero-rain subcatchment holding the
// tanks, tanks that drain nowhere get a junction and a conduit into the
// virtual storage at free points; and the whole pre-run processing of units
// and tanks undone by the undo copy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbEntity.h"
#include "AutoDataManager.h"
#include "DataManager.h"
#include "DataManagerTesting.h"
#include "Support/Captures.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "TerminalReservoir.h"
#include "TerminalStorage.h"
#include "entities/EntLookup.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;
using dmtest::Ids;
using dmtest::Record;

// Ids under which the splitting creates its gage in the model and the gage's time series in the
// library. They are fixed, so a later run can replace the earlier pair instead of adding a second
// one.
constexpr const wchar_t* kZeroGage = L"雨量计0-末端蓄水池";
constexpr const wchar_t* kZeroSeries = L"雨量数据0-末端蓄水池";

// A LID usage of `units` units of `area` m2 each.
CEDLidEdit AreaUsage(const wchar_t* control, double area, int units = 1) {
  CEDLidEdit usage;
  usage.SetsLidcontrl(control);
  usage.SetnRepUnits(units);
  // The unit decides how the number is read. This helper gives square metres; other usages below
  // give a percentage of the subcatchment, or a volume that is divided by the control's storage
  // height.
  usage.SetdUnitArea(area, eLidUnitArea);
  return usage;
}

// The returned array is a copy. A test that changes a usage has to hand the whole array back with
// SetlidEditArr, or the subcatchment keeps its old drains.
CArray<CEDLidEdit> UsagesOf(const CEDSubcatch& sub) {
  CArray<CEDLidEdit> usages;
  sub.GetlidEditArr(usages);
  return usages;
}

// "control:drain" of each usage.
std::wstring Drains(const CEDSubcatch& sub) {
  // A usage without a drain shows as nothing after the colon: "Bio:,Swale:ditch" means that Bio
  // drains nowhere and Swale into ditch.
  std::wstring out;
  for (const CEDLidEdit& u : UsagesOf(sub)) {
    out += (out.empty() ? L"" : L",") + u.GetsLidcontrl().str() + L":" + u.GetDrainTo().str();
  }
  return out;
}

AcGePoint3dArray BoundsOf(const CEDSubcatch& sub) {
  AcGePoint3dArray points;
  sub.GetBounds(points);
  return points;
}

// The process library carries the LID controls the drain helpers look up.
class TerminalReservoirTest : public testing::Test {
 protected:
  // The library is shared by the whole process, so it is emptied here and again in TearDown.
  // Otherwise controls, series and curves of one test would be found by the next.
  void SetUp() override {
    m_lib->CleanData();
    m_dm.SetSysData(m_lib);
    // The height counts when a usage is given by volume: 1000 m3 over Tank's 500 mm make 2000 m2,
    // while over FlatTank's height of 0 no area can be derived.
    AddControl(L"Tank", eLidTerminalTank, 500.0);
    AddControl(L"FlatTank", eLidTerminalTank, 0.0);
    AddControl(L"Bio", eLidBioRetention, 300.0);
    AddControl(L"Swale", eLidVegSwale, 0.0);
    CEDGage gage = Record<CEDGage>(L"G1");
    // The zero-rain gage is placed on a circle of radius 10 around this point, so with free
    // surroundings it is expected at (110, 100).
    gage.SetPtPosi(AcGePoint3d(100, 100, 0));
    m_dm.m_arrGage.Add(gage);
    m_dm.m_Options.DefaultGageName = L"G1";
  }
  void TearDown() override { m_lib->CleanData(); }

  void AddControl(const wchar_t* id, LidTypes type, double height) {
    CEDLidControl control = Record<CEDLidControl>(id);
    control.SetlidType(type);
    CEDLidControl::CStorage storage;
    storage.Sethight(height);
    control.SetStorage(storage);
    m_lib->m_arrLidControl.Add(control);
  }

  // A storm-water subcatchment of `hectares` draining to O1, with a drawing
  // object when `handle` is given and one boundary point at `corner` when
  // `bounded`.
  CEDSubcatch Sub(const wchar_t* id, double hectares, std::vector<CEDLidEdit> usages, Adesk::UInt64 handle = 0,
                  bool bounded = true, AcGePoint3d corner = AcGePoint3d(500, 500, 0)) {
    CEDSubcatch sub = Record<CEDSubcatch>(id);
    // The area is in hectares while the tank usages are in square metres: against 1.0 here, a tank
    // of 10000 covers the whole subcatchment and one of 3000 covers 0.3 of it.
    sub.SetArea(hectares);
    sub.SetOutNode(L"O1");
    sub.SetGage(L"G1");
    CArray<CEDLidEdit> list;
    for (CEDLidEdit& u : usages) list.Add(u);
    sub.SetlidEditArr(list);
    // The handle of the drawing object becomes part of the name of a split-off subcatchment: 0x2F
    // leads to "2F-末端蓄水池". Without a handle the subcatchment's own id is used.
    if (handle) sub.SetObjectId(m_db.addObject(new AcDbEntity(), AcDbHandle(handle)));
    if (bounded) {
      // Two points 50 apart. The first one matters for a split, since the new subcatchment's own
      // point is expected 10 beside it.
      AcGePoint3dArray bounds;
      bounds.append(corner);
      bounds.append(corner + AcGeVector3d(50, 0, 0));
      sub.SetBounds(bounds);
    }
    return sub;
  }
  void AddSub(CEDSubcatch sub) { m_dm.m_arrSubcatchYS.Add(sub); }
  // The result is 0 when at least one subcatchment was split and -1 when none was, even if tanks
  // were linked to the virtual storage in that call. A new CTerminalReservoir is made each time,
  // so what one call passes to the next lies in the model and the library.
  int Deal(bool onlySplit = false) {
    CTerminalReservoir reservoir(&m_dm);
    reservoir.SetIsOnlyDiv(onlySplit);
    return reservoir.DealReservoir();
  }
  const CEDSubcatch& SubAt(const wchar_t* id) const {
    // An unknown id fails the test but still yields a reference, to the first record, which
    // requires a non-empty array. The reference points into the model's array and should not be
    // kept across a Deal(), which may rearrange it.
    const int i = FindEntByName(m_dm.m_arrSubcatchYS, id);
    EXPECT_GE(i, 0) << id;
    return m_dm.m_arrSubcatchYS[i < 0 ? 0 : i];
  }
  // The junction and conduit made for subcatchment `id`, checked in full.
  void ExpectLinked(const wchar_t* id) {
    // The names build on each other: S1 leads to the junction Node_S1 and to the conduit
    // Node_S1-巨大蓄水池, which runs from that junction to the virtual storage.
    const CString node = CString(L"Node_") + id;
    const int n = FindEntByName(m_dm.m_arrNode, node);
    ASSERT_GE(n, 0) << node;
    const CEDNode& junction = m_dm.m_arrNode[n];
    EXPECT_EQ(junction.GetInvertElev(), 2.0);
    EXPECT_EQ(junction.GetFullDepth(), 3.0);
    // One sum checks both depths, as neither is expected to be negative.
    EXPECT_EQ(junction.GetInitDepth() + junction.GetSurDepth(), 0.0);
    EXPECT_EQ(junction.GetPondedArea(), 10000.0);
    const int c = FindEntByName(m_dm.m_arrLink, node + L"-巨大蓄水池");
    ASSERT_GE(c, 0);
    const CEDLink& conduit = m_dm.m_arrLink[c];
    EXPECT_EQ(conduit.GetStNode(), node);
    EXPECT_EQ(conduit.GetEndNode(), L"巨大蓄水池");
    EXPECT_EQ(conduit.GetLength(), 2000.0);
    EXPECT_EQ(conduit.GetRoughness(), 0.014);
    EXPECT_EQ(conduit.GetxsectClass().GetShapeType(), eXsectCircular);
    EXPECT_EQ(conduit.GetxsectClass().GetGeom1(), 2.0);
    EXPECT_EQ(conduit.GetxsectClass().GetBarrels(), 1);
    // The conduit's far end has to exist as a storage unit in the model, and that unit's curve in
    // the library. One of each serves all the junctions.
    EXPECT_GE(FindEntByName(m_dm.m_arrStorage, L"巨大蓄水池"), 0);
    EXPECT_GE(FindEntByName(m_lib->m_arrCurveStore, L"巨大蓄水池曲线"), 0);
  }

  // The member order matters at destruction: m_dm goes first, then m_db with the drawing objects
  // that its subcatchments refer to.
  CSysData* m_lib = AfxGetSysData();
  AcDbDatabase m_db;
  CDataManager m_dm;
};

// Tanks that cover the full area leave no remainder to split off, so the subcatchments stay as
// they are and just get a junction and a conduit each.
TEST_F(TerminalReservoirTest, WhollyCoveredSubcatchmentsDrainIntoTheVirtualStorage) {
  AddSub(Sub(L"S1", 1.0, {AreaUsage(L"Tank", 10000.0)}));
  // The two tanks of 5000 m2 add up to the full 10000 although one is written "tank": the areas
  // are summed and the control name is matched without regard to case. If either failed, this
  // subcatchment would be split.
  AddSub(Sub(L"S2", 1.0, {AreaUsage(L"Tank", 5000.0), AreaUsage(L"tank", 5000.0), AreaUsage(L"Swale", 10.0)}));
  CEDSubcatch drained = Sub(L"S3", 1.0, {AreaUsage(L"Tank", 10000.0)});
  CArray<CEDLidEdit> usages = UsagesOf(drained);
  usages[0].SetDrainTo(L"N9");
  drained.SetlidEditArr(usages);
  AddSub(drained);

  EXPECT_EQ(Deal(), -1) << "nothing split";
  EXPECT_EQ(Ids(m_dm.m_arrSubcatchYS), L"S1,S2,S3");
  EXPECT_EQ(Drains(SubAt(L"S1")), L"Tank:Node_S1");
  EXPECT_EQ(Drains(SubAt(L"S2")), L"Tank:Node_S2,tank:Node_S2,Swale:") << "types 4 and 5 keep their own";
  EXPECT_EQ(SubAt(L"S1").GetOutNode(), L"O1");
  EXPECT_EQ(Drains(SubAt(L"S3")), L"Tank:N9") << "already drains somewhere";
  ExpectLinked(L"S1");
  ExpectLinked(L"S2");
  // S3 is visited first but needs no junction, its tank having a drain already; S2 and then S1
  // follow.
  EXPECT_EQ(Ids(m_dm.m_arrNode), L"Node_S2,Node_S1") << "walked from the last";
  EXPECT_EQ(Ids(m_dm.m_arrStorage), L"巨大蓄水池");
  EXPECT_EQ(Ids(m_dm.m_arrGage), L"G1") << "no zero-rain gage";
  // The first junction takes the origin; the second, the origin being a
  // model point by then, the next free point of the circle around the storage.
  EXPECT_EQ(m_dm.m_arrNode[0].GetPtPosi(), AcGePoint3d::kOrigin);
  const AcGePoint3d second = m_dm.m_arrNode[1].GetPtPosi();
  EXPECT_GT(second.distanceTo(AcGePoint3d::kOrigin), 2.0);
  // The circle of radius 2000 around (2000, 0) passes through the origin. One step on it is 0.1
  // degree, about 3.49 in length, so the second junction is clear of the first by more than the
  // 2.0 checked above.
  EXPECT_NEAR(second.distanceTo(AcGePoint3d(2000, 0, 0)), 2000.0, 1e-9);
  EXPECT_NEAR(std::atan2(-second.y, 2000.0 - second.x), 0.0017453292519943296, 1e-12) << "one step on";
}

// The same subcatchment as S1 in the test before. With the only-splitting switch its tank keeps an
// empty drain, and the summed counts show that no junction, conduit or storage was made.
TEST_F(TerminalReservoirTest, OnlySplittingLeavesWhollyCoveredOnesAlone) {
  AddSub(Sub(L"S1", 1.0, {AreaUsage(L"Tank", 10000.0)}));
  EXPECT_EQ(Deal(true), -1);
  EXPECT_EQ(Drains(SubAt(L"S1")), L"Tank:");
  EXPECT_EQ(m_dm.m_arrNode.GetSize() + m_dm.m_arrLink.GetSize() + m_dm.m_arrStorage.GetSize(), 0);
}

TEST_F(TerminalReservoirTest, TanksCoveringPartMoveIntoANewZeroRainSubcatchment) {
  // The two Tank usages cover 3000 + 3000 = 6000 of 10000 m2, hence the 0.6 hectares expected
  // below. They are merged into one usage that fills the new subcatchment to 100 percent.
  AddSub(Sub(L"S1", 1.0,
             {AreaUsage(L"Tank", 3000.0), AreaUsage(L"Bio", 100.0), AreaUsage(L"Tank", 3000.0),
              AreaUsage(L"Unknown", 5.0)},
             0x2F));
  EXPECT_EQ(Deal(), 0);

  EXPECT_EQ(Ids(m_dm.m_arrSubcatchYS), L"S1,2F-末端蓄水池");
  const CEDSubcatch& source = m_dm.m_arrSubcatchYS[0];
  // The source keeps its full hectare; the 0.6 of the new subcatchment is not taken off it. The
  // zero-rain gage fits this: the new one gets no rain of its own and is fed by the source's
  // runoff, so the rain over that area is not counted twice.
  EXPECT_EQ(source.GetArea(), 1.0);
  EXPECT_EQ(source.GetOutNode(), L"2F-末端蓄水池") << "its runoff goes to the tanks";
  EXPECT_EQ(Drains(source), L"Bio:") << "tanks moved, the unknown control dropped";
  EXPECT_EQ(source.GetGage(), L"G1");

  const CEDSubcatch& added = m_dm.m_arrSubcatchYS[1];
  EXPECT_NEAR(added.GetArea(), 0.6, 1e-12);
  EXPECT_EQ(added.GetGage(), kZeroGage);
  // The new subcatchment takes over the source's former outlet, which makes the chain S1, then
  // 2F-末端蓄水池, then O1. The tanks' own drain leaves this chain and goes to the new junction.
  EXPECT_EQ(added.GetOutNode(), L"O1");
  EXPECT_EQ(added.GetObjectId(), source.GetObjectId());
  const CArray<CEDLidEdit> merged = UsagesOf(added);
  ASSERT_EQ(merged.GetSize(), 1);
  EXPECT_EQ(merged[0].GetsLidcontrl(), L"Tank");
  EXPECT_EQ(merged[0].GetnRepUnits(), 1);
  EXPECT_EQ(merged[0].GetIsRecArea(), eLidUnitPercent);
  EXPECT_EQ(merged[0].GetdUnitArea(), 100.0);
  EXPECT_EQ(merged[0].GetDrainTo(), L"Node_2F-末端蓄水池");
  ExpectLinked(L"2F-末端蓄水池");
  const AcGePoint3dArray bounds = BoundsOf(added);
  // The source has two boundary points, the new subcatchment gets a single one.
  ASSERT_EQ(bounds.length(), 1);
  EXPECT_EQ(bounds[0], AcGePoint3d(510, 500, 0)) << "10 beside the source's first point";

  // The zero-rain gage beside the default gage, and its series.
  ASSERT_EQ(Ids(m_dm.m_arrGage), std::wstring(L"G1,") + kZeroGage);
  const CEDGage& gage = m_dm.m_arrGage[1];
  EXPECT_EQ(gage.GetTseriesName(), kZeroSeries);
  // The interval matches the series below, whose two zero values stand at 0:0 and 0:5. The series
  // carries no dates.
  EXPECT_EQ(gage.GetRainInterVal(), L"0:05");
  EXPECT_EQ(gage.GetPtPosi(), AcGePoint3d(110, 100, 0));
  ASSERT_EQ(Ids(m_lib->m_arrTimeSeries), kZeroSeries);
  CStringArray dates, times;
  AcArray<double> values;
  m_lib->m_arrTimeSeries[0].GetDateArr(dates);
  m_lib->m_arrTimeSeries[0].GetTimeArr(times);
  m_lib->m_arrTimeSeries[0].GetValueArr(values);
  EXPECT_EQ(dates.GetSize(), 0);
  ASSERT_EQ(times.GetSize(), 2);
  EXPECT_EQ(times[0], L"0:0");
  EXPECT_EQ(times[1], L"0:5");
  ASSERT_EQ(values.length(), 2);
  EXPECT_EQ(values[0] + values[1], 0.0);
}

TEST_F(TerminalReservoirTest, WhatSplitsAndWhatDoesNot) {
  struct Case {
    const char* what;
    std::vector<CEDLidEdit> usages;
    int result;
  };
  // Two units of 25 percent each cover half the subcatchment, so the number of units has to be
  // multiplied in.
  CEDLidEdit percent;
  percent.SetsLidcontrl(L"Tank");
  percent.SetnRepUnits(2);
  percent.SetdUnitArea(25.0, eLidUnitPercent);
  CEDLidEdit volume = AreaUsage(L"Tank", 1000.0);
  // Replaces both the number and the unit set by AreaUsage. The 2000 m2 are 0.2 hectares, which
  // the end of this test checks as the area of the new subcatchment.
  volume.SetdUnitArea(1000.0, eLidUnitVolume);  // 1000 m3 at 0.5 m: 2000 m2
  CEDLidEdit flatVolume = volume;
  // The same volume over a height of 0 must lead to no split, not to a division by zero.
  flatVolume.SetsLidcontrl(L"FlatTank");
  const std::vector<Case> cases = {
      {"no LID usages", {}, -1},
      {"a tiny tank", {AreaUsage(L"Tank", 0.05)}, -1},
      {"no tank at all", {AreaUsage(L"Bio", 5000.0)}, -1},
      {"a control the library lacks", {AreaUsage(L"Gone", 5000.0)}, -1},
      {"a volume over no storage height", {flatVolume}, -1},
      {"half the area by percent", {percent}, 0},
      {"by volume over the storage height", {volume}, 0},
      {"tanks larger than the subcatchment", {AreaUsage(L"Tank", 20000.0)}, 0},
  };
  // A tank of 20000 m2 on a subcatchment of 10000 is split, whereas an exact fit counts as wholly
  // covered in the tests above. A tank of 0.05 m2 is too small to cause a split.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the pair left by the row before, so the size below is 2 for a split (source and new
    // subcatchment) and 1 otherwise. The zero-rain gage and series of earlier rows remain.
    m_dm.m_arrSubcatchYS.RemoveAll();
    AddSub(Sub(L"S1", 1.0, c.usages));
    EXPECT_EQ(Deal(true), c.result);
    EXPECT_EQ(m_dm.m_arrSubcatchYS.GetSize(), c.result == 0 ? 2 : 1);
  }
  m_dm.m_arrSubcatchYS.RemoveAll();
  AddSub(Sub(L"S1", 1.0, {volume}));
  EXPECT_EQ(Deal(true), 0);
  EXPECT_NEAR(m_dm.m_arrSubcatchYS[1].GetArea(), 0.2, 1e-12);
}

TEST_F(TerminalReservoirTest, SplitPairsCloseTheArrayLastSourceFirst) {
  const std::vector<const wchar_t*> ids = {L"A0", L"A1", L"A", L"A3", L"A4", L"B", L"A6"};
  for (const wchar_t* id : ids) {
    // Comparing with a std::wstring compares the text; two wide literals alone would be compared
    // by address. A and B get a tank of 3000 m2 and are split, the others hold no tank.
    const bool source = id == std::wstring(L"A") || id == std::wstring(L"B");
    AddSub(Sub(id, 1.0, {AreaUsage(source ? L"Tank" : L"Bio", 3000.0)}, 0, false));
  }
  vtest::ProgressCapture progress;
  m_dm.SetProgressBar(1);
  EXPECT_EQ(Deal(true), 0);
  // Unsplit subcatchments keep their order and close up. The walk goes from the end, so B and its
  // new partner are appended before A and its partner, each source directly in front of the
  // subcatchment that takes its tanks.
  EXPECT_EQ(Ids(m_dm.m_arrSubcatchYS), L"A0,A1,A3,A4,A6,B,B-末端蓄水池,A,A-末端蓄水池")
      << "sources without drawing objects name the new one by their ID";
  EXPECT_EQ(BoundsOf(m_dm.m_arrSubcatchYS[6]).length(), 0) << "no boundary, none made";
  EXPECT_EQ(m_dm.m_arrNode.GetSize(), 0) << "only splitting";
  // The range ends at 2 because two subcatchments are to be split, not at the seven in the array;
  // the positions 0 and 1 count those two.
  EXPECT_EQ(progress.Messages(),
            (std::vector<std::wstring>{L"CShowProgressDlg()", L"SetEnableCancel(0)", L"SetWatchWnd(null)",
                                       L"SetRange(\"末端蓄水池处理中...\", 0, 2)", L"SetPos(\"\", 0)",
                                       L"SetPos(\"\", 1)", L"~CShowProgressDlg()"}));

  // Without the progress bar only the dialog's life shows.
  progress.Clear();
  m_dm.SetProgressBar(0);
  // C is the one subcatchment left to split. The earlier sources have lost their tanks, and their
  // partners are wholly covered.
  AddSub(Sub(L"C", 1.0, {AreaUsage(L"Tank", 3000.0)}));
  EXPECT_EQ(Deal(true), 0);
  EXPECT_EQ(progress.Messages(), (std::vector<std::wstring>{L"CShowProgressDlg()", L"~CShowProgressDlg()"}));
}

// The tanks already drain to N, so the full run, not limited to splitting, makes no junction,
// conduit or storage. Bio drained to the same N and loses that drain, while Swale keeps its ditch.
TEST_F(TerminalReservoirTest, AnExistingDrainMovesToTheTanks) {
  CEDSubcatch sub = Sub(L"S1", 1.0, {AreaUsage(L"Bio", 100.0), AreaUsage(L"Tank", 3000.0), AreaUsage(L"Swale", 10.0)});
  CArray<CEDLidEdit> usages = UsagesOf(sub);
  usages[0].SetDrainTo(L"N");
  usages[1].SetDrainTo(L"N");
  usages[2].SetDrainTo(L"ditch");
  sub.SetlidEditArr(usages);
  AddSub(sub);
  EXPECT_EQ(Deal(), 0);
  EXPECT_EQ(Drains(SubAt(L"S1")), L"Bio:,Swale:ditch");
  EXPECT_EQ(Drains(SubAt(L"S1-末端蓄水池")), L"Tank:N");
  EXPECT_EQ(m_dm.m_arrNode.GetSize() + m_dm.m_arrLink.GetSize() + m_dm.m_arrStorage.GetSize(), 0);
}

TEST_F(TerminalReservoirTest, ARunAfterARunReplacesTheZeroRainGageAndSeries) {
  AddSub(Sub(L"S1", 1.0, {AreaUsage(L"Tank", 3000.0)}));
  EXPECT_EQ(Deal(), 0);
  // After the first run S1 holds no tank, and its partner is covered to 100 percent with a drain
  // to its own junction. Neither gives the second run anything to do.
  EXPECT_EQ(Deal(), -1) << "the split pair is settled";
  // The new tank forces a split and with it a new zero-rain gage and series. The checks below
  // expect one of each, so the earlier ones have to be removed by id.
  AddSub(Sub(L"S2", 1.0, {AreaUsage(L"Tank", 3000.0)}, 0, true, AcGePoint3d(900, 900, 0)));
  EXPECT_EQ(Deal(), 0);
  EXPECT_EQ(Ids(m_dm.m_arrGage), std::wstring(L"G1,") + kZeroGage);
  EXPECT_EQ(Ids(m_lib->m_arrTimeSeries), kZeroSeries);
  EXPECT_EQ(Ids(m_dm.m_arrStorage), L"巨大蓄水池");
  EXPECT_EQ(Ids(m_dm.m_arrNode), L"Node_S1-末端蓄水池,Node_S2-末端蓄水池");
  // The gage keeps its spot: its own old point no longer occupies it.
  EXPECT_EQ(m_dm.m_arrGage[1].GetPtPosi(), AcGePoint3d(110, 100, 0));
}

// Around a crowded centre every candidate is occupied: the search gives the
// last one it tried, half a turn from the first.
TEST_F(TerminalReservoirTest, ACrowdedCircleGivesTheLastCandidate) {
  // A grid of 19 by 19 junctions, 1.5 apart, around the default gage. Any point on the circle of
  // radius 10 lies inside it and within about 1.06 of a junction, which is what makes each
  // candidate count as occupied. The steps are exact in binary, so both loops do reach 13.5.
  for (double dx = -13.5; dx <= 13.5; dx += 1.5) {
    for (double dy = -13.5; dy <= 13.5; dy += 1.5) {
      CEDNode node = Record<CEDNode>(L"J");
      node.SetPtPosi(AcGePoint3d(100 + dx, 100 + dy, 0));
      m_dm.m_arrNode.Add(node);
    }
  }
  AddSub(Sub(L"S1", 1.0, {AreaUsage(L"Tank", 3000.0)}));
  EXPECT_EQ(Deal(true), 0);
  const AcGePoint3d gage = m_dm.m_arrGage[1].GetPtPosi();
  // The first candidate would be (110, 100); half a turn on is (90, 100). The gage is placed there
  // although the spot is occupied too, so a crowded drawing does not stop the split.
  EXPECT_NEAR(gage.x, 90.0, 1e-9);
  EXPECT_NEAR(gage.y, 100.0, 1e-9);
}

// Junctions made one after another take the candidates around the virtual
// storage in turn, at 0, 1, 3, 6 ... steps of 0.1 degree from the origin.
TEST_F(TerminalReservoirTest, JunctionsTakeTheCandidatesInTurn) {
  // The tanks cover their subcatchments fully, so this run makes 60 junctions and splits nothing,
  // which is why Deal() gives -1.
  constexpr int kCount = 60;
  for (int i = 0; i < kCount; ++i) {
    CString id;
    id.Format(L"S%d", i);
    AddSub(Sub(id, 1.0, {AreaUsage(L"Tank", 10000.0)}, 0, false));
  }
  EXPECT_EQ(Deal(), -1);
  ASSERT_EQ(m_dm.m_arrNode.GetSize(), kCount);
  for (int k = 0; k < kCount; ++k) {
    SCOPED_TRACE(k);
    // The gaps between junctions grow by one step each time, giving k(k+1)/2 steps in all: k = 3
    // stands at step 6. The last one, k = 59, is at step 1770 or 177 degrees, just short of half a
    // turn. The integer division is exact because one of two neighbouring numbers is even.
    const double angle = k * (k + 1) / 2 * 0.0017453292519943296;
    // The point on the circle of radius 2000 around (2000, 0), measured from the side facing the
    // origin: an angle of 0 gives the origin itself.
    const AcGePoint3d expected(2000.0 - 2000.0 * std::cos(angle), -2000.0 * std::sin(angle), 0.0);
    EXPECT_LT(m_dm.m_arrNode[k].GetPtPosi().distanceTo(expected), 1e-6);
  }
}

// Every array of the model and every list of the library as text.
template <class T, class A>
std::string Dump(const CArray<T, A>& records) {
  std::string out;
  // Iterating by value hands StoreRecordXml a copy, so writing a record out cannot alter the
  // model. The line break after each record keeps neighbouring texts apart.
  for (T record : records) out += vtest::StoreRecordXml(record) + "\n";
  return out;
}

// The default control-scheme name, as a scheme's text.
std::string DefaultSchemeName(const CDataManager& dm) {
  // The name is a plain string without a record of its own. A scheme built from it gives it the
  // same text form as the other entries of the snapshot.
  CEDCtrlScheme holder(dm.m_Options.DefaultCtrlSchemeName);
  return vtest::StoreRecordXml(holder);
}

std::vector<std::string> Snapshot(const CDataManager& dm, const CSysData& lib) {
  // One text per list in a fixed order, so two snapshots compare in one step and the position of a
  // difference tells which list changed. Lists outside the undo copy, such as the outfalls and
  // pollutants, are included: a change made there would survive the restore and has to show. A new
  // list in the model or library needs an entry here.
  return {Dump(dm.m_arrNode), Dump(dm.m_arrOutfall), Dump(dm.m_arrStorage), Dump(dm.m_arrDivider),
          Dump(dm.m_arrLink), Dump(dm.m_arrPump), Dump(dm.m_arrOrifice), Dump(dm.m_arrWeir),
          Dump(dm.m_arrOutlet), Dump(dm.m_arrGage), Dump(dm.m_arrSubcatchYS), Dump(dm.m_arrSubcatchWS),
          Dump(dm.m_arrSubcatchJS), DefaultSchemeName(dm),
          Dump(lib.m_arrAquifer), Dump(lib.m_arrUnitHyd), Dump(lib.m_arrLidControl),
          Dump(lib.m_arrLidControlSln), Dump(lib.m_arrCtrlScheme), Dump(lib.m_arrPollut),
          Dump(lib.m_arrLanduse), Dump(lib.m_arrLanduseSln), Dump(lib.m_arrTransSection),
          Dump(lib.m_arrCurveCtrl), Dump(lib.m_arrCurveDistri), Dump(lib.m_arrCurvePump),
          Dump(lib.m_arrCurveProperty), Dump(lib.m_arrCurveShape), Dump(lib.m_arrCurveStore),
          Dump(lib.m_arrCurveTide), Dump(lib.m_arrTSTemperature), Dump(lib.m_arrTSEvaporation),
          Dump(lib.m_arrTimeSeries), Dump(lib.m_arrTSFlowGross), Dump(lib.m_arrPattern),
          Dump(lib.m_arrRecoveryPattern), Dump(lib.m_arrCityRainData)};
}

TEST_F(TerminalReservoirTest, UnitsAndTanksTwiceInARowLeaveNothingBehindTheUndoCopy) {
  m_dm.m_Options.DefaultCtrlSchemeName = L"CS";
  CEDCtrlScheme scheme(L"CS");
  scheme.SetCtrlStr(L"RULE A\nIF NODE J1 DEPTH > 1\nTHEN PUMP P1 STATUS = ON\n");
  m_lib->m_arrCtrlScheme.Add(scheme);
  CEDTimeSeries rain = Record<CEDTimeSeries>(L"R1");
  CStringArray times;
  times.Add(L"0");
  times.Add(L"1");
  AcArray<double> values;
  values.append(0.0);
  values.append(1.0);
  rain.SetTimeArr(times);
  rain.SetValueArr(values);
  m_lib->m_arrTimeSeries.Add(rain);
  m_dm.m_arrGage[0].SetTseriesName(L"R1");
  CEDStorage unit = Record<CEDStorage>(L"T1");
  // Marks T1 as a last storage unit, which gives DealStorage its work: each pass over it adds a
  // pump.
  unit.SetIsLastStorage(1);
  unit.SetDelayTime(0.5);
  m_dm.m_arrStorage.Add(unit);
  dmtest::AddRecords(m_dm.m_arrNode, L"J1");
  // One subcatchment for each outcome: S1 is covered in part and split, S2 is covered wholly and
  // linked to the virtual storage, and S3 has no tank and is left alone.
  AddSub(Sub(L"S1", 1.0, {AreaUsage(L"Tank", 3000.0)}));
  AddSub(Sub(L"S2", 1.0, {AreaUsage(L"Tank", 10000.0)}));
  AddSub(Sub(L"S3", 1.0, {AreaUsage(L"Bio", 100.0)}));
  const std::vector<std::string> before = Snapshot(m_dm, *m_lib);

  // The second round starts from the restored state and must behave like the first. Anything left
  // behind would change the results of its first pass or the counts below.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    {
      // Takes the undo copy before the processing starts and restores it at the closing brace. The
      // snapshot is therefore compared after the inner block; inside it the model still holds the
      // processed state.
      CAutoDataManager guard(&m_dm);
      for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(CTerminalStorage(&m_dm).DealStorage());
        // The second pass finds S1 already split and S2 already drained, so it gives -1. It runs
        // on the processed model, since the guard restores after both passes.
        EXPECT_EQ(CTerminalReservoir(&m_dm).DealReservoir(), pass == 0 ? 0 : -1);
      }
      EXPECT_EQ(Ids(m_dm.m_arrStorage), L"T1,巨大蓄水池") << "one virtual storage for both";
      EXPECT_EQ(Ids(m_lib->m_arrCurveStore), L"巨大蓄水池曲线");
      EXPECT_EQ(m_dm.m_arrPump.GetSize(), 2) << "a second pass adds a second pump";
      // S1 moves to the end together with its new partner, and the two unsplit subcatchments close
      // up in front. A second pass leaves this order as it is.
      EXPECT_EQ(Ids(m_dm.m_arrSubcatchYS), L"S2,S3,S1,S1-末端蓄水池");
    }
    EXPECT_EQ(Snapshot(m_dm, *m_lib), before);
  }
}

}  // namespace
