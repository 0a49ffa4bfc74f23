// The record questions answered from the library: surface types, LID
// controls, LID areas and shares, and the imperviousness of land uses.
#include <gtest/gtest.h>

#include "DMPub.h"
#include "Support/Printers.h"
#include "entities/Subcatch.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;

// The storage layer is edited as a local copy, so it has to be set back; without SetStorage the
// control would keep its default height. `storageHeight` is in millimetres and matters only to
// usages entered as a volume.
CEDLidControl Control(const wchar_t* id, LidTypes type, double storageHeight) {
  CEDLidControl c;
  c.SetId(id);
  c.SetlidType(type);
  CEDLidControl::CStorage storage = c.GetStorage();
  storage.Sethight(storageHeight);
  c.SetStorage(storage);
  return c;
}

// `permeable` is 1 or 0, and only surfaces with 0 add to the imperviousness of a land use. The
// names in `lids` are plain text and need no control behind them: the fixture lists Pave and Cell
// without adding such controls.
CEDTraditionUnderlyingSurface Surface(const wchar_t* id, int permeable, std::initializer_list<const wchar_t*> lids) {
  CEDTraditionUnderlyingSurface s;
  s.SetId(id);
  s.SetPermeate(permeable);
  CStringArray names;
  for (const wchar_t* lid : lids) names.Add(lid);
  s.SetLidCtrlAry(names);
  return s;
}

// `type` decides how `unitValue` is read: m2 per unit for eLidUnitArea, percent per unit for
// eLidUnitPercent, m3 per unit for eLidUnitVolume. The total is always scaled by `units`.
CEDLidEdit Usage(const wchar_t* control, LidUnitInputType type, int units, double unitValue) {
  CEDLidEdit e;
  e.SetsLidcontrl(control);
  e.SetnRepUnits(units);
  e.SetdUnitArea(unitValue, type);
  return e;
}

// The surface is held by name only and is looked up in the library when a question is asked, so a
// usage may name a surface that does not exist.
CEDTraditionUnderlyingSurfaceEdit SurfaceUse(const wchar_t* surface, double percent) {
  CEDTraditionUnderlyingSurfaceEdit e;
  e.SetUnderSurfaceName(surface);
  e.SetPercent(percent);
  return e;
}

// The process's library holding a few LID controls and surface types.
class LibraryLookupTest : public testing::Test {
 protected:
  // The records take no library argument and search the process's own one, so the test data has to
  // go there and not into a local CSysData.
  void SetUp() override {
    CSysData* lib = AfxGetSysData();
    lib->m_arrLidControl.Add(Control(L"Swale", eLidVegSwale, 0.0));
    lib->m_arrLidControl.Add(Control(L"Barrel", eLidRainBarrel, 300.0));
    lib->m_arrLidControl.Add(Control(L"Flat", eLidRainBarrel, 0.0));  // no storage height
    // The order of the surfaces counts: Road and Green both list the swale, and the category
    // lookup reports the first match, so swapping them would change the expected category to
    // Green.
    lib->m_arrUnderSurface.Add(Surface(L"Roof", 0, {L"Barrel"}));
    lib->m_arrUnderSurface.Add(Surface(L"Road", 0, {L"Pave", L"Swale"}));
    lib->m_arrUnderSurface.Add(Surface(L"Green", 1, {L"Cell", L"swale"}));
  }
  // The library outlives each test. Without this, the records would pile up from test to test and
  // LibraryLookupEmpty below, which has no fixture, could find them.
  void TearDown() override { AfxGetSysData()->CleanData(); }
};

// Names match without regard to case but are not trimmed: ROAD finds Road, while "Road " with its
// trailing blank finds nothing. A miss returns 0 and leaves the caller's record as it was.
TEST_F(LibraryLookupTest, SurfaceTypeOfAUsage) {
  CEDTraditionUnderlyingSurface found;
  EXPECT_EQ(SurfaceUse(L"ROAD", 10).GetTradUnderSurface(found), 1);
  EXPECT_EQ(found.GetId(), CString(L"Road"));
  CEDTraditionUnderlyingSurface untouched = Surface(L"mine", 1, {});
  EXPECT_EQ(SurfaceUse(L"Road ", 10).GetTradUnderSurface(untouched), 0);
  EXPECT_EQ(SurfaceUse(L"", 10).GetTradUnderSurface(untouched), 0);
  EXPECT_EQ(untouched.GetId(), CString(L"mine"));
}

TEST_F(LibraryLookupTest, CategoryOfALidControl) {
  CString category = L"untouched";
  EXPECT_EQ(DMPub::GetUnderSurfaceCategory(L"SWALE", category), 1);
  EXPECT_EQ(category, CString(L"Road"));  // the first surface listing it
  // Cell is found although the library has no such control, because the search goes through the
  // name lists of the surfaces and not through the controls.
  EXPECT_EQ(DMPub::GetUnderSurfaceCategory(L"cell", category), 1);
  EXPECT_EQ(category, CString(L"Green"));
  category = L"untouched";
  EXPECT_EQ(DMPub::GetUnderSurfaceCategory(L"Tank", category), 0);
  EXPECT_EQ(category, CString(L"untouched"));
}

TEST_F(LibraryLookupTest, TypeAndControlOfAUsage) {
  // No control of the fixture has this type, so a changed value proves that the lookup wrote it,
  // and an unchanged one that a miss did not.
  LidTypes type = eLidPermPavement;
  EXPECT_EQ(Usage(L"barrel", eLidUnitArea, 1, 1).GetlidType(type), 1);
  EXPECT_EQ(type, eLidRainBarrel);
  type = eLidPermPavement;
  EXPECT_EQ(Usage(L"Tank", eLidUnitArea, 1, 1).GetlidType(type), 0);
  EXPECT_EQ(type, eLidPermPavement);

  CEDLidControl control;
  EXPECT_EQ(Usage(L"SWALE", eLidUnitArea, 1, 1).GetLidCtrl(control), 1);
  EXPECT_EQ(control.GetId(), CString(L"Swale"));
  EXPECT_EQ(control.GetlidType(), eLidVegSwale);
  CEDLidControl untouched = Control(L"mine", eLidInfilTrench, 1.0);
  EXPECT_EQ(Usage(L"Tank", eLidUnitArea, 1, 1).GetLidCtrl(untouched), 0);
  EXPECT_EQ(untouched.GetId(), CString(L"mine"));
}

TEST_F(LibraryLookupTest, LidAreaAndWholeSubcatchmentCover) {
  const struct {
    const char* label;
    CEDLidEdit usage;
    double subcatchHa;
    bool areaOk;
    double areaHa;
    double coverM2;  // the area handed to IsLidFullSubCatch
    bool full;
  } cases[] = {
      // A percentage: of the subcatchment's area, whatever area IsLidFullSubCatch gets.
      {"percent 100", Usage(L"x", eLidUnitPercent, 1, 100.0), 3.5, true, 3.5, 1.0, true},
      {"percent 2x50", Usage(L"x", eLidUnitPercent, 2, 50.0), 3.5, true, 3.5, 7.0, true},
      {"percent 50", Usage(L"x", eLidUnitPercent, 1, 50.0), 3.5, true, 1.75, 35000.0, false},
      // Units times the unit area in m2.
      {"area 3x50", Usage(L"x", eLidUnitArea, 3, 50.0), 1.0, true, 0.015, 150.0, true},
      {"area 3x50 other ha", Usage(L"x", eLidUnitArea, 3, 50.0), 20.0, true, 0.015, 150.005, true},
      {"area 3x50 not whole", Usage(L"x", eLidUnitArea, 3, 50.0), 1.0, true, 0.015, 150.02, false},
      // Volumes over the storage height (300 mm).
      {"volume 2x30", Usage(L"barrel", eLidUnitVolume, 2, 30.0), 1.0, true, 0.02, 200.0, true},
      {"volume 2x30 not whole", Usage(L"barrel", eLidUnitVolume, 2, 30.0), 1.0, true, 0.02, 201.0, false},
      {"volume missing control", Usage(L"Tank", eLidUnitVolume, 2, 30.0), 1.0, false, 0.0, 200.0, false},
      {"volume zero height", Usage(L"Flat", eLidUnitVolume, 2, 30.0), 1.0, false, 0.0, 200.0, false},
      // Another input type.
      {"type 9", Usage(L"x", static_cast<LidUnitInputType>(9), 2, 30.0), 1.0, true, 0.0, 5.0, true},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.label);
    // Starting at -1 shows that GetLidArea writes its output even when it fails: the two failing
    // volume cases expect 0, unlike the type and control lookups, which leave theirs alone.
    double area = -1.0;
    EXPECT_EQ(c.usage.GetLidArea(c.subcatchHa, area), c.areaOk);
    EXPECT_NEAR(area, c.areaHa, 1e-12);
    EXPECT_EQ(c.usage.IsLidFullSubCatch(c.coverM2), c.full);
  }
}

// The share is the LID area over the plot area: 10 x 20 m2 on 20000 m2 is 1 percent. An empty name
// takes all usages. With usages present, a plot area of zero or less gives 100 before the name
// filter matters, as "zzz" shows. A volume whose control is missing is divided by 1 m here, so 60
// m3 on 1 ha gives 0.6, where GetLidArea would fail.
TEST_F(LibraryLookupTest, LidShareOfAPlot) {
  const auto plot = [](double areaHa, std::initializer_list<CEDLidEdit> usages) {
    CEDSubcatch s;
    s.SetArea(areaHa);
    CArray<CEDLidEdit> list;
    for (const CEDLidEdit& u : usages) list.Add(u);
    s.SetlidEditArr(list);
    return s;
  };
  const struct {
    const char* label;
    CEDSubcatch plot;
    const wchar_t* lid;
    double percent;
  } cases[] = {
      {"no usages", plot(2.0, {}), L"", 0.0},
      {"no area", plot(0.0, {Usage(L"a", eLidUnitArea, 10, 20.0)}), L"", 100.0},
      {"negative area", plot(-1.0, {Usage(L"a", eLidUnitArea, 10, 20.0)}), L"zzz", 100.0},
      {"10 x 20 m2 on 2 ha", plot(2.0, {Usage(L"a", eLidUnitArea, 10, 20.0)}), L"", 1.0},
      {"percent as given", plot(2.0, {Usage(L"a", eLidUnitPercent, 2, 3.0)}), L"", 6.0},
      {"volume over 0.3 m", plot(1.0, {Usage(L"Barrel", eLidUnitVolume, 2, 30.0)}), L"", 2.0},
      {"volume of a missing control over 1 m", plot(1.0, {Usage(L"Tank", eLidUnitVolume, 2, 30.0)}), L"", 0.6},
      {"filtered by name ignoring case",
       plot(2.0, {Usage(L"a", eLidUnitArea, 10, 20.0), Usage(L"B", eLidUnitPercent, 1, 7.0)}), L"b", 7.0},
      {"every usage", plot(2.0, {Usage(L"a", eLidUnitArea, 10, 20.0), Usage(L"B", eLidUnitPercent, 1, 7.0)}), L"",
       8.0},
      {"name matching none", plot(2.0, {Usage(L"a", eLidUnitArea, 10, 20.0)}), L"c", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NEAR(c.plot.GetLidPrecent(c.lid), c.percent, 1e-12);
  }
}

// Each LID usage goes to the first surface listing its control, and the sum per surface is
// compared with that surface's percent. Swale 3 and Pave 2 both belong to Road and make 5, which
// is over 4. Only a larger sum counts, so 4 against 4 gives 0.
TEST_F(LibraryLookupTest, LidOverTheShareOfItsSurface) {
  const auto plot = [](double areaHa, std::initializer_list<CEDLidEdit> usages,
                       std::initializer_list<CEDTraditionUnderlyingSurfaceEdit> surfaces) {
    CEDSubcatch s;
    s.SetArea(areaHa);
    CArray<CEDLidEdit> lids;
    for (const CEDLidEdit& u : usages) lids.Add(u);
    s.SetlidEditArr(lids);
    CArray<CEDTraditionUnderlyingSurfaceEdit> list;
    for (const auto& e : surfaces) list.Add(e);
    s.SetTraditionUnderSurfaceEditArr(list);
    return s;
  };
  const struct {
    const char* label;
    CEDSubcatch plot;
    int over;
  } cases[] = {
      {"no LID usage", plot(1.0, {}, {SurfaceUse(L"Road", 4.0)}), 0},
      {"no surface usage", plot(1.0, {Usage(L"Swale", eLidUnitPercent, 1, 50.0)}, {}), 0},
      // Percents are compared with the surface's percent.
      {"percent over", plot(1.0, {Usage(L"Swale", eLidUnitPercent, 1, 5.0)}, {SurfaceUse(L"road", 4.0)}), 1},
      {"percent equal", plot(1.0, {Usage(L"Swale", eLidUnitPercent, 1, 4.0)}, {SurfaceUse(L"Road", 4.0)}), 0},
      {"percents add up",
       plot(1.0, {Usage(L"Swale", eLidUnitPercent, 1, 3.0), Usage(L"Pave", eLidUnitPercent, 1, 2.0)},
            {SurfaceUse(L"Roof", 50.0), SurfaceUse(L"Road", 4.0)}),
       1},
      // 5000 m2 is half of a 1 ha plot, a quarter percent of 200 ha; a plot
      // without area is taken as 10 ha.
      {"5000 m2 on 1 ha", plot(1.0, {Usage(L"Swale", eLidUnitArea, 1, 5000.0)}, {SurfaceUse(L"Road", 40.0)}), 1},
      {"5000 m2 on 200 ha", plot(200.0, {Usage(L"Swale", eLidUnitArea, 1, 5000.0)}, {SurfaceUse(L"Road", 4.0)}), 0},
      {"5000 m2 without area", plot(0.0, {Usage(L"Swale", eLidUnitArea, 1, 5000.0)}, {SurfaceUse(L"Road", 4.0)}), 1},
      // A LID control of no surface has the category "": it counts on a
      // surface usage without surface name, else nowhere, as does one of a
      // surface the plot does not use.
      {"no category, unnamed surface usage",
       plot(1.0, {Usage(L"Tank", eLidUnitPercent, 1, 90.0)}, {SurfaceUse(L"Road", 95.0), SurfaceUse(L"", 4.0)}), 1},
      {"no category", plot(1.0, {Usage(L"Tank", eLidUnitPercent, 1, 90.0)}, {SurfaceUse(L"Road", 4.0)}), 0},
      {"surface not used", plot(1.0, {Usage(L"Cell", eLidUnitPercent, 1, 90.0)}, {SurfaceUse(L"Road", 4.0)}), 0},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.plot.CheckLidCtrlOverAreaUnderSurface(), c.over);
  }
}

// The result is the impervious percents less the LID on them, divided by 100 less all LID counted.
// For the swale, 2 x 5 counts as 10 percent on Road and again on Green: (40 - 10) / (100 - 20)
// gives 37.5. The divisor starts from 100 and not from the sum of known surfaces, so Roof 30
// beside the unknown Lake stays 30.
TEST_F(LibraryLookupTest, ImperviousnessOfTheLandUseLeftWithoutLid) {
  const auto landuse = [](std::initializer_list<CEDTraditionUnderlyingSurfaceEdit> surfaces,
                          std::initializer_list<CEDLidEdit> usages) {
    CEDLanduse l;
    CArray<CEDTraditionUnderlyingSurfaceEdit> s;
    for (const auto& e : surfaces) s.Add(e);
    l.SetTraditionUnderSurfaceEditArr(s);
    CArray<CEDLidEdit> u;
    for (const auto& e : usages) u.Add(e);
    l.SetlidEditArr(u);
    CEDSubCatchData data = l.GetSCData();
    // A value that none of the computed cases yields, so finding it afterwards proves that the
    // stored figure was kept when the result is 0.
    data.SetFracImperv(55.0);
    l.SetSCData(data);
    return l;
  };
  const struct {
    const char* label;
    CEDLanduse landuse;
    int result;
    double fracImperv;
  } cases[] = {
      // Impervious road 40 % holding a pavement of 10 %, permeable green 60 %: 30 / 90.
      {"pavement on the road", landuse({SurfaceUse(L"Road", 40.0), SurfaceUse(L"Green", 60.0)},
                                       {Usage(L"PAVE", eLidUnitPercent, 1, 10.0)}), 1, 30.0 / 90.0 * 100.0},
      // Green lists the swale too: a name listed on two surfaces counts on both.
      {"swale counted on both", landuse({SurfaceUse(L"Road", 40.0), SurfaceUse(L"Green", 60.0)},
                                        {Usage(L"Swale", eLidUnitArea, 2, 5.0)}), 1, 30.0 / 80.0 * 100.0},
      {"no LID", landuse({SurfaceUse(L"Roof", 70.0), SurfaceUse(L"Green", 30.0)}, {}), 1, 70.0},
      {"LID takes all", landuse({SurfaceUse(L"Road", 100.0)}, {Usage(L"Swale", eLidUnitPercent, 1, 100.0)}), 1, 0.0},
      {"unknown surface counts for nothing",
       landuse({SurfaceUse(L"Roof", 30.0), SurfaceUse(L"Lake", 70.0)}, {}), 1, 30.0},
      // More LID than its surface: kept within 0 to 100.
      {"LID over its surface", landuse({SurfaceUse(L"Road", 10.0), SurfaceUse(L"Green", 20.0)},
                                       {Usage(L"Pave", eLidUnitPercent, 1, 30.0)}), 1, 0.0},
      {"over 100", landuse({SurfaceUse(L"Roof", 150.0)}, {}), 1, 100.0},
      // Nothing to compute from: the stored value stays.
      {"no surface usage", landuse({}, {Usage(L"Swale", eLidUnitPercent, 1, 10.0)}), 0, 55.0},
      {"no known surface", landuse({SurfaceUse(L"Lake", 100.0)}, {}), 0, 55.0},
  };
  // The calculation writes into the land use it is given, so each case is copied out of the const
  // table first.
  for (auto c : cases) {
    SCOPED_TRACE(c.label);
    // Read before the call, since the call may replace the runoff data as a whole.
    const double slope = c.landuse.GetSCData().GetSlope();
    EXPECT_EQ(DMPub::CalcNoLIDFracImperv(c.landuse), c.result);
    EXPECT_NEAR(c.landuse.GetSCData().GetFracImperv(), c.fracImperv, 1e-9);
    EXPECT_EQ(c.landuse.GetSCData().GetSlope(), slope);  // the rest of the runoff data is kept
  }
}

TEST(LibraryLookupEmpty, AnEmptyLibraryFindsNothing) {
  CEDTraditionUnderlyingSurface surface;
  EXPECT_EQ(SurfaceUse(L"Road", 1).GetTradUnderSurface(surface), 0);
  LidTypes type = eLidVegSwale;
  EXPECT_EQ(Usage(L"Swale", eLidUnitVolume, 1, 1).GetlidType(type), 0);
  double area = 1.0;
  // A volume needs the control's storage height, which an empty library cannot supply, so the call
  // fails and sets the area from 1 to 0. Usages entered as an area or a percent do not need the
  // control.
  EXPECT_FALSE(Usage(L"Swale", eLidUnitVolume, 1, 1).GetLidArea(1.0, area));
  EXPECT_EQ(area, 0.0);
  CString category;
  EXPECT_EQ(DMPub::GetUnderSurfaceCategory(L"Swale", category), 0);
}

}  // namespace
