// What the input-file writer asks of the model: the used-name sets, the area
// of LID usages, the merged terminal-tank usage and every drawn position.
#include <gtest/gtest.h>

#include <set>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "services/SysData.h"

using namespace SysEntity;
using vtest::Append;
using vtest::LinkOf;
using vtest::Named;

namespace {

using CUsedMap = CMap<CString, LPCWSTR, CString, LPCWSTR>;

// The keys in insertion order.
std::vector<CString> Keys(const CUsedMap& used) {
  std::vector<CString> keys;
  CString key, value;
  // GetNextAssoc moves pos on and sets it to null after the last pair. An empty map starts with a
  // null pos, so the loop is skipped and the result is empty.
  for (POSITION pos = used.GetStartPosition(); pos;) {
    used.GetNextAssoc(pos, key, value);
    // The map serves as a set: the names are the keys and the values must stay empty. EXPECT
    // rather than ASSERT lets the remaining keys still be collected.
    EXPECT_EQ(value, L"");
    keys.push_back(key);
  }
  return keys;
}

// Each test gets a fresh fixture, so models never carry over. The library is not attached here;
// tests that need it set m_pSysData themselves.
class InputServicesTest : public testing::Test {
 protected:
  // Starts from an empty map, so the result holds just what this one kind adds, in the order it
  // was added.
  std::vector<CString> Used(ZelTypeDef kind) const {
    CUsedMap used;
    m_dm.GetUsedTypeEnts(kind, used);
    return Keys(used);
  }

  // The sandbox and the clock are declared before the data manager, so they are in place when it
  // is constructed and outlive it.
  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
  CSysData m_lib;
};

using Names = std::vector<CString>;

// The expected order is that of first appearance. P1 gives J1 and J2, P2 repeats J2 and adds the
// empty name, W1 adds J3, and then S1 adds its outlet, groundwater node and LID drain.
TEST_F(InputServicesTest, NodesAreLinkEndsAndWhatSubcatchmentsDrainTo) {
  Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P1", L"J1", L"J2"));
  Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P2", L"J2", L""));  // empty ends count too
  Append(m_dm.m_arrWeir, LinkOf<CEDWeir>(L"W1", L"J2", L"J3"));
  // an outfall that only a subcatchment drains to
  CEDSubcatch sc = Named<CEDSubcatch>(L"S1");
  sc.SetOutNode(L"OUT1");
  CEDGroundwater gw;
  gw.SetAquifer(L"AQ");
  gw.SetNode(L"GWN");
  sc.SetGrdWat(gw);
  // One usage feeds two different sets: its drain target DR counts as a node, its control L1 as a
  // LID control.
  CEDLidEdit lid;
  lid.SetsLidcontrl(L"L1");
  lid.SetDrainTo(L"DR");
  CArray<CEDLidEdit> lids;
  lids.Add(lid);
  sc.SetlidEditArr(lids);
  Append(m_dm.m_arrSubcatchYS, sc);
  CEDSubcatch none = Named<CEDSubcatch>(L"S2");  // outlet "*", groundwater without aquifer
  CEDGroundwater noAquifer;
  // A groundwater node counts only together with an aquifer. The exact comparison below would show
  // this name if it slipped in.
  noAquifer.SetNode(L"NOT_USED");
  none.SetGrdWat(noAquifer);
  Append(m_dm.m_arrSubcatchYS, none);

  const Names expected = {L"J1", L"J2", L"", L"J3", L"OUT1", L"GWN", L"DR"};
  // All four node kinds give the same set, because a reference holds a name without saying which
  // kind of node bears it.
  for (ZelTypeDef kind : {eNode, eOutfall, eStorage, eDivider}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(Used(kind), expected);
  }
  EXPECT_EQ(Used(eLidControl), Names({L"L1"}));
  EXPECT_EQ(Used(eAquifer), Names({L"AQ"}));
  EXPECT_EQ(Used(eLink), Names());  // links are written whole
}

TEST_F(InputServicesTest, AMapKeepsItsKeysAndCountsThem) {
  Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P1", L"J1", L"OLD"));
  CUsedMap used;
  used.SetAt(L"OLD", L"");
  used.SetAt(L"X", L"");
  // OLD is both preset and an end of P1, so J1 is the one new key: 2 + 1 = 3. The return value is
  // the size of the map, not the number of names added.
  EXPECT_EQ(m_dm.GetUsedTypeEnts(eNode, used), 3);
  EXPECT_EQ(Keys(used), Names({L"OLD", L"X", L"J1"}));
  CUIntArray kinds;
  kinds.Add(eGage);
  kinds.Add(eCurvePump);
  EXPECT_EQ(m_dm.GetUsedTypeEnts(kinds, used), 4);  // the default gage, empty
}

TEST_F(InputServicesTest, GagesAreTheDefaultAndThoseOfSubcatchments) {
  EXPECT_EQ(Used(eGage), Names({L""}));  // no default gage: the empty name
  m_dm.m_Options.DefaultGageName = L"G0";
  // Neither "*" nor the empty text names a gage, and the second G1 falls on the key of the first.
  // That leaves G1 after the default G0.
  for (const wchar_t* gage : {L"G1", L"*", L"", L"G1"}) {
    CEDSubcatch sc = Named<CEDSubcatch>(L"S");
    sc.SetGage(gage);
    Append(m_dm.m_arrSubcatchYS, sc);
  }
  EXPECT_EQ(Used(eGage), Names({L"G0", L"G1"}));
}

TEST_F(InputServicesTest, LibraryDefinitionsTheModelReferences) {
  m_dm.m_pSysData = &m_lib;
  CEDDivider divider = Named<CEDDivider>(L"D1");
  divider.SetFlowCurve(L"DC");
  Append(m_dm.m_arrDivider, divider);
  CEDPump pump = Named<CEDPump>(L"PU");
  pump.SetPumpCurve(L"PC");
  Append(m_dm.m_arrPump, pump);
  CEDOutlet outlet = Named<CEDOutlet>(L"O1");
  outlet.SetQCurve(L"RC");
  Append(m_dm.m_arrOutlet, outlet);
  CEDStorage storage = Named<CEDStorage>(L"ST");
  storage.SetACurve(L"SC");
  Append(m_dm.m_arrStorage, storage);
  CEDOutfall outfall = Named<CEDOutfall>(L"OF");
  outfall.SetTideCurve(L"TC");
  outfall.SetStageSeries(L"STAGE");
  Append(m_dm.m_arrOutfall, outfall);
  CEDGage gage = Named<CEDGage>(L"G");
  gage.SetTseriesName(L"RAIN");
  Append(m_dm.m_arrGage, gage);
  CEDLink conduit = Named<CEDLink>(L"C1");
  // The section is worked on as a local copy and must be set back on the conduit. The copy is used
  // again for the next two conduits, so all three carry TR, which is still listed once.
  CEDLink::CEDXsect xs = conduit.GetxsectClass();
  xs.SetTransSect(L"TR");
  conduit.SetxsectClass(xs);
  Append(m_dm.m_arrLink, conduit);
  // the shape curve of a custom section; a curve name left on another shape is not used
  xs.SetShapeType(eXsectCustom);
  xs.SetCurShape(L"SH");
  conduit.SetxsectClass(xs);
  Append(m_dm.m_arrLink, conduit);
  xs.SetShapeType(eXsectCircular);
  xs.SetCurShape(L"SH2");
  conduit.SetxsectClass(xs);
  Append(m_dm.m_arrLink, conduit);
  // RDII unit hydrographs of all four node kinds
  CEDNode junction = Named<CEDNode>(L"J");
  CRdiiInflow rdii;
  rdii.SetUnitHyd(L"UH1");
  junction.SetRdiiInflow(rdii);
  Append(m_dm.m_arrNode, junction);
  rdii.SetUnitHyd(L"UH2");
  m_dm.m_arrOutfall[0].SetRdiiInflow(rdii);
  // external inflow series, in node-array order
  CExtInflow inflow;
  inflow.SetTseries(L"IN1");
  CArray<CExtInflow> inflows;
  inflows.Add(inflow);
  // The storage gets its series before the junction does, yet IN0 is expected first, which shows
  // that the order of the arrays decides. Changing inflows[0] afterwards must not alter the
  // storage's IN1.
  m_dm.m_arrStorage[0].SetExtInflowArr(inflows);
  inflows[0].SetTseries(L"IN0");
  m_dm.m_arrNode[0].SetExtInflowArr(inflows);
  // a land use's build-up read from an external series
  CEDLanduse landuse = Named<CEDLanduse>(L"LU");
  CEDBuildup ext;
  ext.SetFuncType(CEDBuildup::eBuildupExt);
  CStringArray coeffs;
  // For an external build-up the third coefficient is the name of a series. The first two are
  // numbers and must not turn up among the names.
  for (const wchar_t* c : {L"1", L"2", L"BU"}) coeffs.Add(c);
  ext.SetDblcoeff(coeffs);
  CArray<CEDBuildup> buildups;
  buildups.Add(ext);
  landuse.SetBuildUpFunc(buildups);
  m_lib.m_arrLanduse.Add(landuse);

  EXPECT_EQ(Used(eCurveDistri), Names({L"DC"}));
  EXPECT_EQ(Used(eCurvePump), Names({L"PC"}));
  EXPECT_EQ(Used(eCurveProperty), Names({L"RC"}));
  EXPECT_EQ(Used(eCurveStore), Names({L"SC"}));
  EXPECT_EQ(Used(eCurveTide), Names({L"TC"}));
  EXPECT_EQ(Used(eCurveShape), Names({L"SH"}));
  // Gages come first, then outfalls, then land uses. IN0 and IN1 are missing here because inflow
  // series are reported under eTSFlowGross.
  EXPECT_EQ(Used(eTimeSeries), Names({L"RAIN", L"STAGE", L"BU"}));
  EXPECT_EQ(Used(eTranSecttion), Names({L"TR"}));
  EXPECT_EQ(Used(eUnitHyd), Names({L"UH1", L"UH2"}));
  EXPECT_EQ(Used(eTSFlowGross), Names({L"IN0", L"IN1"}));
  EXPECT_EQ(Used(eCurveCtrl), Names());
}

TEST_F(InputServicesTest, ClimateSeriesOnlyFromTheirTimeSeriesSource) {
  CSwmmTemperature t;
  t.SetTemperatureCurve(L"T1");
  t.SetTemperatureDataSource(eTempSrcFile);
  CSwmmEvaporation e;
  e.SetEvaporationCurve(L"E1");
  CSwmmClimate climate;
  climate.SetTemperature(t);
  climate.SetEvaporation(e);
  m_dm.m_Climate = climate;
  // Both curve names are set, but a name alone is not a reference: the data source must be the
  // time series. The evaporation source is still at its default here.
  EXPECT_EQ(Used(eTSTemperature), Names());
  EXPECT_EQ(Used(eTSEvaporation), Names());
  t.SetTemperatureDataSource(eTempSrcTimeSeries);
  e.SetEvaporationDataSource(eEvapSrcTimeSeries);
  // m_Climate was assigned by value, so changing t and e does not reach it. Both parts are set
  // again and the whole climate is assigned once more.
  climate.SetTemperature(t);
  climate.SetEvaporation(e);
  m_dm.m_Climate = climate;
  EXPECT_EQ(Used(eTSTemperature), Names({L"T1"}));
  EXPECT_EQ(Used(eTSEvaporation), Names({L"E1"}));
}

// The meaning of value depends on kind: a percentage of the subcatchment's area, an area per unit
// or a volume per unit.
CEDLidEdit Usage(const wchar_t* control, int units, double value, LidUnitInputType kind) {
  CEDLidEdit u;
  u.SetsLidcontrl(control);
  u.SetnRepUnits(units);
  u.SetdUnitArea(value, kind);
  return u;
}

TEST_F(InputServicesTest, LidArea) {
  CArray<CEDLidEdit> usages;
  usages.Add(Usage(L"bc", 2, 25.0, eLidUnitPercent));
  const double area = 10000.0;
  // Even a percentage, which needs no data from the control, gives no area while the control
  // cannot be looked up.
  EXPECT_EQ(m_dm.GetLidArea(usages, area), 0.0);  // no library

  m_dm.m_pSysData = &m_lib;
  CEDLidControl bc = Named<CEDLidControl>(L"BC");
  CEDLidControl::CStorage layer = bc.GetStorage();
  layer.Sethight(300.0);
  bc.SetStorage(layer);
  m_lib.m_arrLidControl.Add(bc);
  CEDLidControl flat = Named<CEDLidControl>(L"FLAT");
  layer.Sethight(0.0);
  flat.SetStorage(layer);
  m_lib.m_arrLidControl.Add(flat);

  struct Case {
    CEDLidEdit usage;
    double area;
  };
  // Percent: 10000 * 25 / 100 * 2 units = 5000, with "bc" finding BC regardless of case. Area: 3 *
  // 12.5 = 37.5. Volume: 6 / (300 / 1000) = 20, the height being divided by 1000. A missing
  // control or an unknown input kind gives 0.
  const Case cases[] = {
      {Usage(L"bc", 2, 25.0, eLidUnitPercent), 5000.0},
      {Usage(L"BC", 3, 12.5, eLidUnitArea), 37.5},
      {Usage(L"BC", 1, 6.0, eLidUnitVolume), 20.0},
      {Usage(L"MISSING", 1, 6.0, eLidUnitArea), 0.0},
      {Usage(L"BC", 1, 6.0, static_cast<LidUnitInputType>(7)), 0.0},
      {Usage(L"FLAT", 1, 6.0, eLidUnitVolume), 0.0},  // no storage height: nothing, not inf
      {Usage(L"FLAT", 2, 5.0, eLidUnitArea), 10.0},    // the height matters for volumes only
  };
  double total = 0.0;
  for (const Case& c : cases) {
    CArray<CEDLidEdit> one;
    one.Add(const_cast<CEDLidEdit&>(c.usage));
    EXPECT_DOUBLE_EQ(m_dm.GetLidArea(one, area), c.area);
    usages.Add(const_cast<CEDLidEdit&>(c.usage));
    total += c.area;
  }
  // The list already held one usage of 5000 before the loop. The cases add 5067.5, so the sum is
  // 10067.5, and the usages that give 0 do not stop the later ones from counting.
  EXPECT_DOUBLE_EQ(m_dm.GetLidArea(usages, area), 5000.0 + total);
}

TEST_F(InputServicesTest, ALidVolumeOnAControlWithoutStorageHeightIsLogged) {
  m_dm.m_pSysData = &m_lib;
  CEDLidControl flat = Named<CEDLidControl>(L"FLAT");
  CEDLidControl::CStorage layer = flat.GetStorage();
  // A negative height must be handled like zero; dividing by it would give an area of -6000.
  layer.Sethight(-1.0);
  flat.SetStorage(layer);
  m_lib.m_arrLidControl.Add(flat);
  CArray<CEDLidEdit> usages;
  usages.Add(Usage(L"FLAT", 1, 6.0, eLidUnitVolume));
  // The capture has to exist before the call, or the message would be missed. The test asks only
  // for the control's name in it, not for the exact wording.
  vtest::LogCapture log;
  EXPECT_EQ(m_dm.GetLidArea(usages, 1.0), 0.0);
  EXPECT_NE(log.Text().find(L"FLAT"), std::wstring::npos);
}

TEST_F(InputServicesTest, MergeEndStoLid) {
  CArray<CEDLidEdit> usages, merged;
  merged.Add(Usage(L"OLD", 1, 1.0, eLidUnitArea));
  // With no usages the call returns 0 and does not clear the output, so a caller has to check the
  // result before using merged.
  EXPECT_EQ(m_dm.MergeEndStoLid(usages, merged), 0);
  EXPECT_EQ(merged.GetSize(), 1);  // untouched

  // Units, value, input kind and bOut are all set to something other than the merged result, so
  // each check below proves that the field was overwritten.
  CEDLidEdit first = Usage(L"TANK", 5, 40.0, eLidUnitVolume);
  first.SetbOut(1);
  first.SetDrainTo(L"J9");
  usages.Add(first);
  usages.Add(Usage(L"B", 2, 2.0, eLidUnitArea));
  usages.Add(Usage(L"C", 3, 3.0, eLidUnitArea));
  // A successful call replaces OLD instead of appending to it, hence the size of 1.
  EXPECT_EQ(m_dm.MergeEndStoLid(usages, merged), 1);
  ASSERT_EQ(merged.GetSize(), 1);
  // Only the first usage counts: it supplies the control and the drain target. The other checked
  // fields are fixed at one unit covering 100 percent, and B and C leave no trace.
  const CEDLidEdit& m = merged[0];
  EXPECT_EQ(m.GetsLidcontrl(), L"TANK");
  EXPECT_EQ(m.GetDrainTo(), L"J9");
  EXPECT_EQ(m.GetnRepUnits(), 1);
  EXPECT_EQ(m.GetbIs(), 1);
  EXPECT_EQ(m.GetbOut(), 0);
  EXPECT_EQ(m.GetdUnitArea(), 100.0);
  EXPECT_EQ(m.GetIsRecArea(), eLidUnitPercent);
}

TEST_F(InputServicesTest, AllDrawnPositions) {
  CEDGage gage = Named<CEDGage>(L"G");
  gage.SetPtPosi(AcGePoint3d(1, 1, 0));
  Append(m_dm.m_arrGage, gage);
  CEDSubcatch sc = Named<CEDSubcatch>(L"S");
  AcGePoint3dArray bounds;
  for (int i = 0; i < 4; ++i) bounds.append(AcGePoint3d(10 + i, 20, 0));
  sc.SetBounds(bounds);
  Append(m_dm.m_arrSubcatchYS, sc);
  CEDNode node = Named<CEDNode>(L"J");
  node.SetPtPosi(AcGePoint3d(5, 6, 7));
  Append(m_dm.m_arrNode, node);
  // The link adds no point of its own; its ends are already covered by the node.
  Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P", L"J", L"J"));

  AcGePoint3dArray points;
  // This point must be gone afterwards, since the array is emptied before it is filled.
  points.append(AcGePoint3d(99, 99, 99));
  EXPECT_EQ(m_dm.GetAllEntsPosArr(points), 1);
  // One gage, four boundary vertices and one node make 6, in that order. The vertices fill indexes
  // 1 to 4, and the node keeps its elevation of 7.
  ASSERT_EQ(points.length(), 6);
  EXPECT_EQ(points[0], AcGePoint3d(1, 1, 0));
  EXPECT_EQ(points[1], AcGePoint3d(10, 20, 0));
  EXPECT_EQ(points[4], AcGePoint3d(13, 20, 0));
  EXPECT_EQ(points[5], AcGePoint3d(5, 6, 7));
}

}  // namespace
