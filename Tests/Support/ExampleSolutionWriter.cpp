// The example project written through the library's savers.
#include "Support/ExampleSolutionWriter.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "DataManager.h"
#include "Support/InpSectionRun.h"
#include "Support/LibraryItems.h"
#include "Support/Lists.h"
#include "Support/SampleInstall.h"
#include "Support/Sandbox.h"
#include "Win/CodePage.h"
#include "services/DefValueXRecord.h"
#include "services/SysData.h"

namespace vtest {

namespace {

using namespace SysEntity;

CString Wide(const std::string& utf8) { return CString(vplat::Utf8ToWide(utf8).c_str()); }

// ---------------------------------------------------------------------------
// The library: the sample installation's, with what the model adds

constexpr const wchar_t* kPumpCurve = L"提升泵分级";
constexpr const wchar_t* kStorageCurve = L"调蓄池容积";
constexpr const wchar_t* kInflowSeries = L"上游来水";
constexpr const wchar_t* kDwfPattern = L"居民用水日变化";
constexpr const wchar_t* kTank = L"调蓄池";
constexpr const wchar_t* kControlScheme = L"泵站控制方案";
constexpr const wchar_t* kMeasuredRain = L"城东站实测降雨";

// The lift pump by the wet well's depth and the gate of the storage unit by
// the depth at its junction.
CEDCtrlScheme PumpStationScheme() {
  CEDCtrlScheme scheme(kControlScheme);
  scheme.SetDesc(L"按集水井水位启停提升泵, 按干管水位开启调蓄池闸门");
  scheme.Add(Rule(L"P1_ON", L"NODE WW1 DEPTH > 1.5", L"PUMP P1 STATUS = ON", L"", L"2"));
  scheme.Add(Rule(L"P1_OFF", L"NODE WW1 DEPTH < 0.5", L"PUMP P1 STATUS = OFF", L"", L"1"));
  scheme.Add(Rule(L"G1_OPEN", L"NODE J10 DEPTH > 1.2", L"ORIFICE G1 SETTING = 1.0", L"ORIFICE G1 SETTING = 0.2",
                  L""));
  return scheme;
}

// A terminal storage tank of the LID solution the project uses.
CEDLidControl TerminalTank() { return LidControl(kTank, eLidTerminalTank, 3000.0, L"地块末端调蓄池"); }

// Two showers in 10-minute steps, 0:10 to 1:30 and 6:00 to 6:50, dry in
// between and after: the dry spells the terminal storage unit is used in.
CEDTimeSeries MeasuredRain() {
  const double showers[] = {2.4, 6.0, 12.5, 20.8, 14.2, 8.6, 4.8, 2.2, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                            0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                            0.0, 0.0, 0.0, 3.0, 7.5, 10.2, 6.4, 2.8, 1.2, 0.0};
  AcArray<double> values;
  for (double v : showers) values.append(v);
  for (int i = values.length(); i < 72; ++i) values.append(0.0);
  return Series(kMeasuredRain, eTimeSeries, L"2024年6月1日实测", Clock(72, 10), values, L"00:10");
}

void AddLibraryItems(CSysData& lib) {
  // The measured rain joins the working rainfall series and, through them, the city.
  lib.m_arrTimeSeries.Add(MeasuredRain());
  lib.SyncCityRainData(sample::kCity, 0);
  lib.m_arrCurvePump.Add(Curve(kPumpCurve, eCurvePump, L"水深-流量", {0.5, 1.5, 2.5}, {0.1, 0.25, 0.4}, ePumpCurve2));
  lib.m_arrCurveStore.Add(Curve(kStorageCurve, eCurveStore, L"水深-面积", {0.0, 1.0, 2.0, 3.0},
                                {800.0, 850.0, 900.0, 950.0}));
  lib.m_arrTSFlowGross.Add(Series(kInflowSeries, eTSFlowGross, L"上游管网入流过程", Clock(6, 60),
                                  Doubles({0.02, 0.06, 0.11, 0.08, 0.04, 0.02})));
  lib.m_arrCtrlScheme.Add(PumpStationScheme());
  // The tank joins the working LID controls and, through them, their solution.
  lib.m_arrLidControl.Add(TerminalTank());
  lib.SyncLidSln(sample::kLidSolution, 0);
}

// ---------------------------------------------------------------------------
// The network: a trunk sewer from J01 to the outfall, a northern branch into
// J06, a southern branch into a wet well lifted into J09, and a gate from J10
// and an overflow weir from J11 into a terminal storage unit.

struct NodeAt {
  const wchar_t* id;
  double x, y;
  double invert;
};

CEDNode Junction(const NodeAt& at, double depth) {
  CEDNode node;
  node.SetId(at.id);
  node.SetPtPosi(AcGePoint3d(at.x, at.y, 0.0));
  node.SetInvertElev(at.invert);
  node.SetFullDepth(depth);
  return node;
}

CEDLink Conduit(const CString& id, const CString& from, const CString& to, double diameter, double length) {
  CEDLink link;
  link.SetId(id);
  link.SetStNode(from);
  link.SetEndNode(to);
  link.SetLength(length);
  link.SetRoughness(0.013);
  CEDLink::CEDXsect xsect = link.GetxsectClass();
  xsect.SetShapeType(eXsectCircular);
  xsect.SetGeom1(diameter);
  link.SetxsectClass(xsect);
  return link;
}

CString Numbered(const wchar_t* prefix, int n) {
  CString id;
  id.Format(L"%s%02d", prefix, n);
  return id;
}

// Junctions `first` to `last` on a straight line, each `step` from the one
// before, their inverts falling by `fall`; each joined to the next.
void Branch(CDataManager& dm, int first, int last, AcGePoint3d start, AcGeVector3d step, double invert, double fall,
            double diameter) {
  for (int n = first; n <= last; ++n) {
    const AcGePoint3d at = start + step * (n - first);
    const CString id = Numbered(L"J", n);
    CEDNode node = Junction({id.GetString(), at.x, at.y, invert - fall * (n - first)}, 3.0);
    node.SetDesc(n == first ? L"支线起点检查井" : L"");
    dm.m_arrNode.Add(node);
    if (n < last) {
      CEDLink link = Conduit(Numbered(L"C", n), id, Numbered(L"J", n + 1), diameter, step.length());
      dm.m_arrLink.Add(link);
    }
  }
}

void AddNetwork(CDataManager& dm) {
  Branch(dm, 1, 12, {0, 500, 0}, {100, 0, 0}, 24.0, 0.4, 0.8);  // trunk
  Branch(dm, 13, 20, {500, 1300, 0}, {0, -100, 0}, 25.5, 0.3, 0.5);  // north
  Branch(dm, 21, 30, {800, -500, 0}, {0, 100, 0}, 22.0, 0.2, 0.6);  // south
  for (INT_PTR i = 6; i < 11; ++i) {  // the trunk widens below the northern branch
    CEDLink::CEDXsect xsect = dm.m_arrLink[i].GetxsectClass();
    xsect.SetGeom1(1.0);
    dm.m_arrLink[i].SetxsectClass(xsect);
  }

  CEDOutfall outfall;
  outfall.SetId(L"OUT1");
  outfall.SetDesc(L"入河排放口");
  outfall.SetPtPosi(AcGePoint3d(1200, 500, 0));
  outfall.SetInvertElev(18.8);
  outfall.SetOutallType(eOutfallFree);
  dm.m_arrOutfall.Add(outfall);

  CEDLink toOutfall = Conduit(L"C12", L"J12", L"OUT1", 1.0, 100.0);
  CEDLink northJoin = Conduit(L"C20", L"J20", L"J06", 0.5, 100.0);
  CEDLink toWetWell = Conduit(L"C30", L"J30", L"WW1", 0.6, 50.0);
  dm.m_arrLink.Add(toOutfall);
  dm.m_arrLink.Add(northJoin);
  dm.m_arrLink.Add(toWetWell);

  CEDStorage wetWell;
  wetWell.SetId(L"WW1");
  wetWell.SetDesc(L"泵站集水井");
  wetWell.SetPtPosi(AcGePoint3d(850, 430, 0));
  wetWell.SetInvertElev(18.5);
  wetWell.SetFullDepth(4.0);
  wetWell.SetStoType(eStorageFunctional);
  wetWell.SetACoeff(0.0);
  wetWell.SetAConst(50.0);
  dm.m_arrStorage.Add(wetWell);

  CEDStorage unit;
  unit.SetId(L"ST1");
  unit.SetDesc(L"末端调蓄池, 雨后12小时内排空");
  unit.SetPtPosi(AcGePoint3d(900, 650, 0));
  unit.SetInvertElev(19.0);
  unit.SetFullDepth(3.0);
  unit.SetInitDepth(0.2);
  unit.SetStoType(eStorageTabular);
  unit.SetACurve(kStorageCurve);
  unit.SetIsLastStorage(1);
  unit.SetUsingSpeedType(eUseByTime);
  unit.SetSpeedOrTime(12.0);
  unit.SetDelayTime(2.0);
  dm.m_arrStorage.Add(unit);

  CEDPump pump;
  pump.SetId(L"P1");
  pump.SetDesc(L"提升泵");
  pump.SetStNode(L"WW1");
  pump.SetEndNode(L"J09");
  pump.SetPumpCurve(kPumpCurve);
  pump.SetYOn(1.5);
  pump.SetYOff(0.5);
  dm.m_arrPump.Add(pump);

  CEDOrifice gate;
  gate.SetId(L"G1");
  gate.SetDesc(L"调蓄池进水闸门");
  gate.SetStNode(L"J10");
  gate.SetEndNode(L"ST1");
  gate.SetOrificeType(eOrificeSide);
  gate.SetShape(eXsectCircular);
  gate.SetHight(0.5);
  gate.SetOffset(0.5);
  dm.m_arrOrifice.Add(gate);

  CEDWeir weir;
  weir.SetId(L"W1");
  weir.SetDesc(L"溢流堰");
  weir.SetStNode(L"J11");
  weir.SetEndNode(L"ST1");
  weir.SetHight(1.0);
  weir.SetLength(2.0);
  weir.SetOffset(1.5);
  weir.SetCDisch1(1.84);
  dm.m_arrWeir.Add(weir);

  // Dry-weather flow of the housing upstream and water from the network above.
  CArray<CDwfInflow> dwf;
  for (const auto& [what, value] : {std::pair{L"FLOW", 0.005}, {L"TSS", 180.0}, {L"COD", 350.0}}) {
    CDwfInflow d;
    d.SetId(what);
    d.setAvgValue(value);
    d.setPattern1(kDwfPattern);
    dwf.Add(d);
  }
  dm.m_arrNode[0].SetDwfInflowArr(dwf);
  CArray<CExtInflow> inflow;
  CExtInflow upstream;
  upstream.SetId(L"FLOW");
  upstream.SetTseries(kInflowSeries);
  upstream.SetSfactor(1.0);
  inflow.Add(upstream);
  dm.m_arrNode[12].SetExtInflowArr(inflow);
}

// ---------------------------------------------------------------------------
// Rain and subcatchments

void AddGages(CDataManager& dm) {
  const struct {
    const wchar_t* id;
    const wchar_t* series;
    double x, y;
    const wchar_t* desc;
    const wchar_t* interval;
  } gages[] = {{L"G1", kMeasuredRain, 300, 1000, L"北片雨量计", L"0:10"},
               {L"G2", L"北京5年一遇", 1000, -200, L"南片雨量计", L"0:05"}};
  for (const auto& g : gages) {
    CEDGage gage;
    gage.SetId(g.id);
    gage.SetDesc(g.desc);
    gage.SetPtPosi(AcGePoint3d(g.x, g.y, 0));
    gage.SetDataType(eGageTimeSeries);
    gage.SetTseriesName(g.series);
    gage.SetRainFType(eRainIntensity);
    gage.SetRainInterVal(g.interval);
    dm.m_arrGage.Add(gage);
  }
  dm.m_Options.DefaultGageName = L"G1";
}

void AddSubcatchments(CDataManager& dm) {
  const struct {
    int outlet;        // the junction it drains to
    double area;       // ha
    double imperv;     // percent
    double residential, commercial;  // percent of the area, the rest park
  } plots[] = {{1, 1.6, 65, 70, 20},  {3, 2.2, 70, 60, 30},  {5, 1.8, 75, 40, 50}, {7, 2.5, 60, 80, 0},
               {13, 1.4, 55, 50, 0}, {15, 2.0, 65, 70, 10}, {17, 1.2, 80, 30, 60}, {19, 1.9, 60, 60, 20},
               {21, 2.8, 50, 40, 0}, {24, 1.5, 70, 70, 20}, {27, 2.5, 65, 60, 20}, {29, 1.7, 60, 50, 30}};
  int n = 0;
  for (const auto& p : plots) {
    ++n;
    CEDSubcatch sub;
    sub.SetId(Numbered(L"S", n));
    sub.SetGage(n <= 6 ? L"G1" : L"G2");
    sub.SetOutNode(Numbered(L"J", p.outlet));
    sub.SetArea(p.area);
    sub.SetWidth(std::sqrt(p.area * 10000.0));
    CEDSubCatchData data = sub.GetSCData();
    data.SetFracImperv(p.imperv);
    data.SetSlope(0.8);
    sub.SetSCData(data);
    // A square of the plot's area beside its junction.
    const CEDNode& outlet = dm.m_arrNode[p.outlet - 1];
    const AcGePoint3d corner = outlet.GetPtPosi() + AcGeVector3d(15, 15, 0);
    const double side = std::sqrt(p.area * 10000.0);
    AcGePoint3dArray bounds;
    for (const AcGeVector3d& v : {AcGeVector3d(0, 0, 0), AcGeVector3d(side, 0, 0), AcGeVector3d(side, side, 0),
                                  AcGeVector3d(0, side, 0)}) {
      bounds.append(corner + v);
    }
    sub.SetBounds(bounds);
    CArray<CEDSubcatch::CLandFactor> shares;
    shares.Add(LandShare(L"居住用地", p.residential));
    if (p.commercial > 0) shares.Add(LandShare(L"商业用地", p.commercial));
    shares.Add(LandShare(L"公园绿地", 100.0 - p.residential - p.commercial));
    sub.SetLandFactorArr(shares);
    dm.m_arrSubcatchYS.Add(sub);
  }
  // LID usages: a sunken green, pavement, a bio-retention cell, and a
  // terminal tank that takes part of S11.
  const struct {
    int plot;
    const wchar_t* control;
    double value;
    LidUnitInputType kind;
  } usages[] = {{2, L"下凹式绿地", 10.0, eLidUnitPercent},
                {6, L"透水铺装", 800.0, eLidUnitArea},
                {8, L"生物滞留池", 6.0, eLidUnitPercent},
                {11, kTank, 3000.0, eLidUnitArea}};
  for (const auto& u : usages) {
    CArray<CEDLidEdit> list;
    list.Add(LidUsage(u.control, u.kind, u.value));
    dm.m_arrSubcatchYS[u.plot - 1].SetlidEditArr(list);
  }
}

void SetOptions(CDMOptions& o) {
  o.FlowUnit = 3;  // CMS
  o.Infiltration = 0;
  o.StartDate = L"6/1/2024";
  o.StartTime = L"0:00:00";
  o.EndDate = L"6/1/2024";
  o.EndTime = L"12:00:00";
  o.RptStartDate = L"6/1/2024";
  o.RptStartTime = L"0:00:00";
  o.ReportStep = L"0:05:00";
  o.bAnalogyQuality = TRUE;
  o.DefaultCtrlSchemeName = kControlScheme;
  // The project data folder the model was made in: nothing reads it back, and
  // left empty it keeps the file the same wherever it is written.
  o.TmpWorkDir.Empty();
}

// Collects the first failure.
bool Step(bool ok, const std::string& what, std::string& error) {
  if (!ok && error.empty()) error = "could not write " + what;
  return error.empty();
}

// The project defaults the example uses.
CSWMMDefValueXRecordReadWriter ProjectDefaults() {
  CSWMMDefValueXRecordReadWriter defaults;
  defaults.SetCurArea(sample::kCity);
  defaults.SetAnnualCtrlRate(75.0);
  defaults.SetDefLanduseSln(sample::kLanduseSolution);
  defaults.SetDefLidCtrlSln(sample::kLidSolution);
  return defaults;
}

}  // namespace

bool WriteExampleSolution(const std::string& nativeProjectFolder, std::string& error) {
  namespace fs = std::filesystem;
  error.clear();
  const fs::path project(nativeProjectFolder);
  const fs::path solution = project / "VOSWMM" / example::kSolution;
  std::error_code ec;
  fs::create_directories(solution, ec);
  if (!Step(fs::is_directory(solution), "the folders of " + nativeProjectFolder, error)) return false;

  // The library starts as the export command finds it: the sample
  // installation seeded into a fresh user folder, in a project whose
  // defaults name the solutions.
  Sandbox sandbox;
  if (!Step(CopySampleInstall(sandbox), "the sample installation into a sandbox", error)) return false;
  const CSWMMDefValueXRecordReadWriter defaults = ProjectDefaults();
  CSWMMDefValueXRecordReadWriter(defaults).SaveParam();  // no drawing here: only the file is written
  AfxGetSysData()->CleanData();  // nothing of an earlier use of the process's library
  CDataManager dm(0, 1);
  CSysData& lib = *dm.GetSysData();
  AddLibraryItems(lib);

  dm.SetProjDesc(L"城东排水片区示例");
  SetOptions(dm.m_Options);
  AddNetwork(dm);
  AddGages(dm);
  AddSubcatchments(dm);

  dm.SetCurWorkSoluPath(Wide(solution.string()));
  if (!Step(dm.saveToProjectFile(dm.GetProjFilePath()) == 1, "the project file", error)) return false;
  // The project's defaults, in the project's regional parameter file.
  sandbox.SetCurrentProject(Wide(project.string()));
  CSWMMDefValueXRecordReadWriter(defaults).SaveParam();
  return Step(fs::is_regular_file(project / "VOSWMM" / "年径流地域参数.jl"), "年径流地域参数.jl", error);
}

}  // namespace vtest
