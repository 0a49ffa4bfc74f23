// The sample installation written through the library's savers.
#include "Support/SampleInstallWriter.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "Support/LibraryItems.h"
#include "Support/Lists.h"
#include "Support/SampleInstall.h"
#include "Support/Sandbox.h"
#include "Win/CodePage.h"
#include "Win/FileSystem.h"
#include "Xtp/PropExchange.h"
#include "services/SysData.h"
#include "services/TableStyle.h"

namespace vtest {

namespace {

using namespace SysEntity;

// Fills a CSysData with sample records and saves it as the files of an installation folder. Small
// builders make the records, FillLibrary assembles them, and WriteSampleInstall writes the library
// files, rain data, surface data, configuration and table styles in turn. Records refer to each
// other by name: land uses name surfaces and LID controls, surfaces name LID controls, and
// buildup, washoff and removal entries name pollutants, so a renamed record has to be renamed
// wherever it is used. One Steps object runs through the writing and keeps the message of the
// first failure.
template <class T>
CArray<T> ArrayOf(std::initializer_list<T> items) {
  CArray<T> out;
  for (const T& item : items) out.Add(item);
  return out;
}

// ---------------------------------------------------------------------------
// LID controls and their solutions, aquifers

CPollutRemovePercent Removal(const wchar_t* pollutant, double percent) {
  CPollutRemovePercent r;
  r.SetPollutName(pollutant);
  r.SetRemovePercent(percent);
  return r;
}

// The controls of the first LID solution. Each layer is read as a copy, changed and set back;
// leaving out the set would lose the change without any error. Layers not touched here keep what
// the record's constructor and LidControl gave them.
CArray<CEDLidControl> SpongeCityControls() {
  CEDLidControl sunken = LidControl(L"下凹式绿地", eLidBioRetention, 300.0, L"下沉 150 mm 的绿地");
  CEDLidControl::CSurface surface = sunken.GetSurface();
  surface.SetstoHight(150.0);
  surface.SetvegeCover(0.1);
  sunken.SetSurface(surface);
  sunken.SetRunOffCoefficient(0.15);
  sunken.SetPollutRemovePercentArray(ArrayOf({Removal(L"TSS", 60.0), Removal(L"COD", 40.0)}));

  CEDLidControl pavement = LidControl(L"透水铺装", eLidPermPavement, 200.0, L"透水砖铺装");
  CEDLidControl::CPavement pave = pavement.GetPave();
  pave.Setthick(80.0);
  pave.SetporosityRatio(0.15);
  pavement.SetPave(pave);
  pavement.SetRunOffCoefficient(0.3);
  pavement.SetPollutRemovePercentArray(ArrayOf({Removal(L"TSS", 80.0)}));

  CEDLidControl barrel = LidControl(L"雨水桶", eLidRainBarrel, 1200.0, L"屋面雨水收集桶");
  CEDLidControl::CDrain drain = barrel.GetDrain();
  drain.SetdeWaterFac(1.0);
  drain.SetdeWaterExp(0.5);
  barrel.SetDrain(drain);

  // The storage height is 0.0 here, and the swale gets its 200 mm on the surface layer instead.
  CEDLidControl swale = LidControl(L"植草沟", eLidVegSwale, 0.0, L"转输型植草沟");
  CEDLidControl::CSurface swaleSurface = swale.GetSurface();
  swaleSurface.SetstoHight(200.0);
  swaleSurface.SetsurSlope(1.0);
  swaleSurface.SetbottomLandSlope(5.0);
  swale.SetSurface(swaleSurface);
  swale.SetPollutRemovePercentArray(ArrayOf({Removal(L"TSS", 50.0)}));

  CEDLidControl trench = LidControl(L"渗透渠", eLidInfilTrench, 900.0, L"碎石渗透渠");
  // Starting from GetStorage rather than a new CStorage carries the 900 mm height set by
  // LidControl through to SetStorage.
  CEDLidControl::CStorage trenchStorage = trench.GetStorage();
  trenchStorage.SetporosityRatio(0.4);
  trenchStorage.Settransmissivity(12.7);
  trench.SetStorage(trenchStorage);

  CEDLidControl cell = LidControl(L"生物滞留池", eLidBioRetention5, 450.0, L"带排水层的生物滞留池");
  CEDLidControl::CSoil soil = cell.GetSoil();
  soil.Setthick(600.0);
  soil.Setporosity(0.45);
  soil.Setwater(0.2);
  soil.Setblight(0.1);
  cell.SetSoil(soil);
  cell.SetPollutRemovePercentArray(ArrayOf({Removal(L"TSS", 85.0), Removal(L"TP", 60.0), Removal(L"TN", 40.0)}));

  return ArrayOf({sunken, pavement, barrel, swale, trench, cell});
}

// 透水铺装 also occurs in the first solution, with 200 mm of storage instead of 150 mm, so the name
// alone does not identify a control across solutions.
CArray<CEDLidControl> OldTownControls() {
  CEDLidControl pavement = LidControl(L"透水铺装", eLidPermPavement, 150.0, L"透水沥青");
  CEDLidControl tank = LidControl(L"调蓄池", eLidTerminalTank, 3000.0, L"末端调蓄池");
  return ArrayOf({pavement, tank});
}

CEDLidControlSln LidSolution(const wchar_t* name, const CArray<CEDLidControl>& controls) {
  CEDLidControlSln s;
  s.SetName(name);
  s.SetLidControlArray(controls);
  return s;
}

// The arguments are what differs between the two sample aquifers; the rest is fixed. The fixed
// wilting point 0.1 lies below the field capacity 0.3, and both porosities passed, 0.45 and 0.35,
// lie above it. A porosity under 0.3 would break that order, and the upper moisture of 0.3 would
// no longer fit in the pores.
CEDAquifer Aquifer(const wchar_t* id, double porosity, double conductivity, double bottom, double table) {
  CEDAquifer a;
  a.SetId(id);
  a.SetPorosity(porosity);
  a.SetWiltingPoint(0.1);
  a.SetFieldCapacity(0.3);
  a.SetConductivity(conductivity);
  a.SetConductSlope(10.0);
  a.SetTensionSlope(15.0);
  a.SetUpperEvapFrac(0.35);
  a.SetLowerEvapDepth(4.0);
  a.SetlowerLossCoeff(0.002);
  a.SetBottomElev(bottom);
  a.SetWaterTableElev(table);
  a.SetUpperMoisture(0.3);
  return a;
}

// ---------------------------------------------------------------------------
// Pollutants, surfaces and land uses

CEDPollut Pollutant(const wchar_t* id, const wchar_t* desc, double rain, double dwf, double decay) {
  CEDPollut p;
  p.SetId(id);
  p.SetDesc(desc);
  p.Setunits(eConcMgPerL);
  p.SetpptConcen(rain);
  p.SetdwfConcen(dwf);
  p.SetkDecay(decay);
  return p;
}

// `permeable` is a number used as a flag: 1 for the green space, 0 for the roofs, roads and
// paving. `lids` holds names of LID controls, and an empty list is allowed.
CEDTraditionUnderlyingSurface Surface(const wchar_t* id, int permeable, double runoff,
                                      std::initializer_list<const wchar_t*> lids) {
  CEDTraditionUnderlyingSurface s;
  s.SetId(id);
  s.SetPermeate(permeable);
  s.SetRunOffCoef(runoff);
  s.SetLidCtrlAry(Texts(lids));
  return s;
}

CEDBuildup Buildup(const wchar_t* pollutant, const wchar_t* maxBuildup, const wchar_t* rate) {
  CEDBuildup b;
  b.SetPollut(pollutant);
  b.SetFuncType(CEDBuildup::eBuildupExp);
  // The coefficients are handed over as texts, in the order maximum buildup, rate, and a third one
  // fixed at "0".
  b.SetDblcoeff(Texts({maxBuildup, rate, L"0"}));
  b.SetMaxDays(10.0);
  return b;
}

CEDWashoff Washoff(const wchar_t* pollutant, double coeff, double expon, double sweep) {
  CEDWashoff w;
  w.SetPollut(pollutant);
  w.SetFuncType(CEDWashoff::eWashoffExp);
  w.SetCoeff(coeff);
  w.SetExpon(expon);
  w.SetSweepEffic(sweep);
  return w;
}

CEDTraditionUnderlyingSurfaceEdit SurfaceUse(const wchar_t* surface, double percent) {
  CEDTraditionUnderlyingSurfaceEdit e;
  e.SetUnderSurfaceName(surface);
  e.SetPercent(percent);
  return e;
}

// A LID usage given as a percent of the land use.
CEDLidEdit LidUse(const wchar_t* control, double percent) {
  CEDLidEdit e;
  e.SetsLidcontrl(control);
  e.SetnRepUnits(1);
  e.SetdUnitArea(percent, eLidUnitPercent);
  return e;
}

// Each land use built here gets the same buildup and washoff entries for TSS and COD; only
// sweeping, surfaces and LID usages vary. TN and TP are in the pollutant list but have no entries
// here.
CEDLanduse Landuse(const wchar_t* id, double sweepInterval, const CArray<CEDTraditionUnderlyingSurfaceEdit>& surfaces,
                   const CArray<CEDLidEdit>& lids) {
  CEDLanduse l;
  l.SetId(id);
  l.SetSweepInterval(sweepInterval);
  // An interval of 0 means no sweeping, so the removal is 0 as well: the park passes 0.0 and gets
  // 0.0, the residential use passes 7.0 and gets 0.6.
  l.SetSweepRemoval(sweepInterval > 0 ? 0.6 : 0.0);
  l.SetBuildUpFunc(ArrayOf({Buildup(L"TSS", L"120", L"0.5"), Buildup(L"COD", L"80", L"0.4")}));
  l.SetWashoffFunc(ArrayOf({Washoff(L"TSS", 0.08, 1.2, 60.0), Washoff(L"COD", 0.06, 1.1, 40.0)}));
  l.SetTraditionUnderSurfaceEditArr(surfaces);
  l.SetlidEditArr(lids);
  return l;
}

CEDLanduseSln LanduseSolution(const wchar_t* name, const CArray<CEDLanduse>& landuses) {
  CEDLanduseSln s;
  s.SetName(name);
  s.SetLanduseArr(landuses);
  return s;
}

// ---------------------------------------------------------------------------
// Curves, patterns, transects, series, control schemes

// A two-hour Chicago design storm in 5-minute steps, intensity in mm/h, from
// the storm intensity formula i = A (1 + C lg P) / (t + b)^n (mm/min) with
// the peak at 40 % of the duration.
CEDTimeSeries DesignStorm(const wchar_t* id, const wchar_t* desc, double a, double c, double b, double n,
                          double years) {
  // 24 steps of 5 minutes make 120 minutes, which puts the peak at 0.4 × 120 = 48 minutes.
  // Changing the step length means changing the 5.0 factors, the Clock call and the "00:05" text
  // together.
  const int steps = 24;
  const double ratio = 0.4;
  const double peak = ratio * steps * 5.0;
  // Everything in the formula that does not depend on time. For 11.98, 0.811 and a 2-year return
  // period it is 11.98 × (1 + 0.811 × 0.301), about 14.90.
  const double scale = a * (1.0 + c * std::log10(years));
  AcArray<double> values;
  for (int i = 0; i < steps; ++i) {
    // Each value is taken at the middle of its step, so the first one is at 2.5 minutes.
    const double t = (i + 0.5) * 5.0;
    // Distance from the peak, stretched so that either side spans the whole duration: at 0 minutes
    // it is 48 / 0.4 = 120, at 120 minutes 72 / 0.6 = 120. The formula's average intensity can
    // then be used on both sides.
    const double tb = t < peak ? (peak - t) / ratio : (t - peak) / (1.0 - ratio);
    // The formula gives the average over a duration; this is the derivative of average times
    // duration, the intensity at one moment. For the 2-year Beijing storm at 47.5 minutes, tb is
    // 0.5 / 0.4 = 1.25 and the result is about 2.77 mm/min.
    const double perMinute = scale * ((1.0 - n) * tb + b) / std::pow(tb + b, n + 1.0);
    // Minutes to hours, then rounded to two decimals: about 2.77 mm/min becomes about 166.2 mm/h.
    values.append(std::round(perMinute * 60.0 * 100.0) / 100.0);
  }
  // The texts run from 00:05 to 02:00 and mark the end of each step, one for each of the 24
  // values.
  return Series(id, eTimeSeries, desc, Clock(steps, 5), values, L"00:05");
}

CEDCityRainData City(const wchar_t* name, const CArray<CEDTimeSeries>& series) {
  CEDCityRainData city;
  city.SetName(name);
  city.SetTimeSeriesArray(series);
  return city;
}

// The pump starts above a depth of 2.0 and stops below 0.5. In between neither condition holds and
// no ELSE is set, so the pump keeps its state instead of switching around a single level.
CEDCtrlScheme PumpStationScheme() {
  CEDCtrlScheme scheme(L"泵站控制方案");
  scheme.SetDesc(L"按调蓄池水位启停水泵");
  // Add returns the new rule's index, through which its clauses are then filled in.
  const INT_PTR on = scheme.Add(L"P1_ON");
  scheme[on].SetIFStatement(L"NODE ST1 DEPTH > 2.0");
  scheme[on].SetTHENStatement(L"PUMP P1 STATUS = ON");
  scheme[on].SetPRIORITYStatement(L"2");
  const INT_PTR off = scheme.Add(L"P1_OFF");
  scheme[off].SetIFStatement(L"NODE ST1 DEPTH < 0.5");
  scheme[off].SetTHENStatement(L"PUMP P1 STATUS = OFF");
  scheme[off].SetPRIORITYStatement(L"1");
  return scheme;
}

CEDCtrlScheme GateScheme() {
  CEDCtrlScheme scheme(L"闸门调度方案");
  const INT_PTR open = scheme.Add(L"G1_OPEN");
  scheme[open].SetIFStatement(L"SIMULATION TIME > 1.0");
  scheme[open].SetTHENStatement(L"ORIFICE G1 SETTING = 1.0");
  // With an ELSE clause the rule acts at both outcomes: setting 0.5 up to hour 1.0, and 1.0 after
  // it.
  scheme[open].SetELSEStatement(L"ORIFICE G1 SETTING = 0.5");
  return scheme;
}

// ---------------------------------------------------------------------------
// The library, filled

void FillLibrary(CSysData& lib) {
  // The solution names come from the sample constants, by which tests find them; the other names
  // are literals repeated wherever they are referred to.
  lib.m_arrLidControlSln.Add(LidSolution(vtest::sample::kLidSolution, SpongeCityControls()));
  lib.m_arrLidControlSln.Add(LidSolution(vtest::sample::kLidSolution2, OldTownControls()));
  lib.m_arrAquifer.Add(Aquifer(L"浅层含水层", 0.45, 12.0, 0.0, 8.0));
  lib.m_arrAquifer.Add(Aquifer(L"深层含水层", 0.35, 3.0, -20.0, 2.0));

  lib.m_arrPollut.Add(Pollutant(L"TSS", L"悬浮物", 20.0, 200.0, 0.0));
  lib.m_arrPollut.Add(Pollutant(L"COD", L"化学需氧量", 30.0, 400.0, 0.1));
  lib.m_arrPollut.Add(Pollutant(L"TN", L"总氮", 2.0, 40.0, 0.0));
  lib.m_arrPollut.Add(Pollutant(L"TP", L"总磷", 0.2, 5.0, 0.0));

  // The list may draw on both LID solutions: 雨水桶 is defined in the first, 调蓄池 in the second.
  lib.m_arrUnderSurface.Add(Surface(L"屋面", 0, 0.9, {L"雨水桶", L"调蓄池"}));
  lib.m_arrUnderSurface.Add(Surface(L"道路", 0, 0.9, {L"透水铺装", L"植草沟"}));
  lib.m_arrUnderSurface.Add(Surface(L"硬质铺装", 0, 0.85, {}));
  lib.m_arrUnderSurface.Add(Surface(L"绿地", 1, 0.15, {L"下凹式绿地", L"生物滞留池", L"渗透渠"}));

  // The surface shares of each land use add up to 100, here 30 + 20 + 15 + 35. The LID usages are
  // percentages of the land use too, but are not counted in that sum.
  const CEDLanduse residential = Landuse(
      L"居住用地", 7.0,
      ArrayOf({SurfaceUse(L"屋面", 30.0), SurfaceUse(L"道路", 20.0), SurfaceUse(L"硬质铺装", 15.0),
               SurfaceUse(L"绿地", 35.0)}),
      ArrayOf({LidUse(L"下凹式绿地", 10.0), LidUse(L"透水铺装", 5.0)}));
  const CEDLanduse commercial = Landuse(
      L"商业用地", 3.0,
      ArrayOf({SurfaceUse(L"屋面", 40.0), SurfaceUse(L"道路", 30.0), SurfaceUse(L"硬质铺装", 20.0),
               SurfaceUse(L"绿地", 10.0)}),
      ArrayOf({LidUse(L"透水铺装", 8.0)}));
  const CEDLanduse park = Landuse(
      L"公园绿地", 0.0, ArrayOf({SurfaceUse(L"绿地", 85.0), SurfaceUse(L"道路", 10.0), SurfaceUse(L"硬质铺装", 5.0)}),
      ArrayOf({LidUse(L"下凹式绿地", 5.0)}));
  const CEDLanduse oldTown = Landuse(
      L"旧城居住区", 14.0,
      ArrayOf({SurfaceUse(L"屋面", 45.0), SurfaceUse(L"道路", 25.0), SurfaceUse(L"硬质铺装", 20.0),
               SurfaceUse(L"绿地", 10.0)}),
      CArray<CEDLidEdit>());
  lib.m_arrLanduseSln.Add(LanduseSolution(vtest::sample::kLanduseSolution, ArrayOf({residential, commercial, park})));
  lib.m_arrLanduseSln.Add(LanduseSolution(vtest::sample::kLanduseSolution2, ArrayOf({oldTown})));

  // The number of factors has to fit the pattern type: 24 for an hourly pattern, 12 for the
  // monthly ones below.
  lib.m_arrPattern.Add(Pattern(L"居民用水日变化", ePattern, ePatternHourly,
                               Doubles({0.5, 0.4, 0.35, 0.35, 0.4, 0.6, 1.1, 1.5, 1.4, 1.2, 1.1, 1.2,
                                        1.3, 1.1, 1.0, 1.0, 1.1, 1.3, 1.5, 1.4, 1.2, 1.0, 0.8, 0.6})));
  lib.m_arrPattern.Add(Pattern(L"月用水系数", ePattern, ePatternMonthly,
                               Doubles({0.9, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.15, 1.05, 1.0, 0.95, 0.9})));
  lib.m_arrRecoveryPattern.Add(Pattern(L"土壤恢复", eRecoveryPattern, ePatternMonthly,
                                       Doubles({0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.2, 1.0, 0.9, 0.8, 0.6})));

  lib.m_arrTransSection.Add(Transect(L"天然河道", 0.035, 0.035, 0.03, {0, 5, 10, 12, 18, 20, 25, 30},
                                     {3.0, 2.0, 1.2, 0.0, 0.0, 1.2, 2.0, 3.0}));
  // Stations rise from one bank to the other and pair with the elevations by position: the bed
  // falls from 2.0 at station 0 to 0.0 at 2, is flat up to 6 and climbs back to 2.0 at 8.
  lib.m_arrTransSection.Add(Transect(L"梯形明渠", 0.025, 0.025, 0.017, {0, 2, 6, 8}, {2.0, 0.0, 0.0, 2.0}));

  // In every curve below the x values ascend and have one y each. Only the pump curves pass a pump
  // type; the others take the default argument.
  lib.m_arrCurveCtrl.Add(Curve(L"闸门开度控制", eCurveCtrl, L"水位-开度", {0.0, 1.0, 2.0, 3.0}, {0.0, 0.3, 0.7, 1.0}));
  lib.m_arrCurveDistri.Add(Curve(L"分流井分流", eCurveDistri, L"来流-分流流量", {0.0, 0.5, 1.0, 2.0},
                                 {0.0, 0.1, 0.4, 1.2}));
  // x is the head and y the flow, so the flow falls from 0.5 to 0.12 as the head rises from 4 to
  // 16. The next pump curve is by water depth, and its flow rises.
  lib.m_arrCurvePump.Add(Curve(L"潜水泵QH", eCurvePump, L"扬程-流量", {4.0, 8.0, 12.0, 16.0}, {0.5, 0.42, 0.3, 0.12},
                               ePumpCurve3));
  lib.m_arrCurvePump.Add(Curve(L"提升泵分级", eCurvePump, L"水深-流量", {0.5, 1.5, 2.5}, {0.1, 0.25, 0.4},
                               ePumpCurve2));
  lib.m_arrCurveProperty.Add(Curve(L"出水堰水位流量", eCurveProperty, L"水头-出流", {0.0, 0.2, 0.5, 1.0},
                                   {0.0, 0.05, 0.3, 0.9}));
  lib.m_arrCurveShape.Add(Curve(L"马蹄形断面", eCurveShape, L"相对深度-相对宽度", {0.0, 0.25, 0.5, 0.75, 1.0},
                                {0.6, 0.95, 1.0, 0.9, 0.0}));
  lib.m_arrCurveStore.Add(Curve(L"调蓄池容积", eCurveStore, L"水深-面积", {0.0, 1.0, 2.0, 3.0},
                                {800.0, 850.0, 900.0, 950.0}));
  // The level at hour 24 equals that at hour 0, both 1.2, so one day can follow another without a
  // jump.
  lib.m_arrCurveTide.Add(Curve(L"半日潮", eCurveTide, L"时刻-潮位",
                               {0, 3, 6, 9, 12, 15, 18, 21, 24}, {1.2, 2.4, 1.3, 0.2, 1.2, 2.4, 1.3, 0.2, 1.2}));

  // Clock's step and the interval text have to agree: 60 minutes goes with the default "01:00",
  // 240 with "04:00" and 1440 with "24:00". Clock's count has to equal the number of values.
  lib.m_arrTSFlowGross.Add(Series(L"上游来水", eTSFlowGross, L"上游管网入流过程", Clock(6, 60),
                                  Doubles({0.2, 0.6, 1.1, 0.8, 0.4, 0.2})));
  lib.m_arrTSTemperature.Add(Series(L"日平均气温", eTSTemperature, L"典型日气温", Clock(6, 240),
                                    Doubles({18.0, 17.0, 22.0, 28.0, 26.0, 21.0}), L"04:00"));
  lib.m_arrTSEvaporation.Add(Series(L"日蒸发量", eTSEvaporation, L"逐日蒸发", Clock(3, 1440),
                                    Doubles({3.2, 4.1, 3.6}), L"24:00"));

  lib.m_arrCtrlScheme.Add(PumpStationScheme());
  lib.m_arrCtrlScheme.Add(GateScheme());

  // Storms of one city share the formula's constants and differ in the return period, which scales
  // the whole storm: before rounding, the 5-year values are about 1.26 times the 2-year ones.
  lib.m_arrCityRainData.Add(City(vtest::sample::kCity, ArrayOf({
      DesignStorm(L"北京2年一遇", L"芝加哥雨型 P=2a 历时120min", 11.98, 0.811, 8.0, 0.711, 2.0),
      DesignStorm(L"北京5年一遇", L"芝加哥雨型 P=5a 历时120min", 11.98, 0.811, 8.0, 0.711, 5.0)})));
  lib.m_arrCityRainData.Add(City(vtest::sample::kCity2, ArrayOf({
      DesignStorm(L"上海2年一遇", L"芝加哥雨型 P=2a 历时120min", 9.58, 0.846, 7.0, 0.656, 2.0),
      DesignStorm(L"上海3年一遇", L"芝加哥雨型 P=3a 历时120min", 9.58, 0.846, 7.0, 0.656, 3.0)})));
}

// The default surface data of new plots (and the surface library) in the
// library-file layout: ZelData / DBaseData / Records / Record.
bool WriteSurfaceData(const CString& path, std::initializer_list<double> imperviousness) {
  CXTPPropExchangeXMLNode root(FALSE, nullptr, L"ZelData");
  root.SetCompactMode(FALSE);
  auto records = root.GetSection(L"DBaseData")->GetSection(L"Records");
  for (double imperv : imperviousness) {
    CEDSubCatchData data;
    data.SetFracImperv(imperv);
    // AddSection makes a separate Record for each value, in list order. The section it returns
    // lasts until the end of this statement, long enough for DoExchange to use the raw pointer.
    data.DoExchange(records->AddSection(L"Record").get());
  }
  return root.SaveToFile(path);
}

// Written out byte for byte, so the UTF-8 byte order mark and the CRLF line ends are part of the
// text and have to be kept when entries are added.
const char kUserConfig[] =
    "\xEF\xBB\xBF"
    "; 用户配置\r\n"
    "[PreSysData]\r\n"
    "; 1: 新建项目时把该库文件复制到项目参数文件夹\r\n"
    "InitTSection=1\r\nInitCControl=1\r\nInitCDistri=1\r\nInitCPump=1\r\nInitCProperty=1\r\n"
    "InitCShape=1\r\nInitCStore=1\r\nInitCTide=1\r\nInitTSeries=1\r\nInitPattern=1\r\n"
    "InitLidCtrl=1\r\nInitUnderSurface=1\r\nInitPollut=1\r\n"
    "[MainCalc]\r\n"
    "; 节点积水报告的最小积水量\r\n"
    "MinFloodWaterNode=0.005\r\n";

// Collects the first failure of a run of steps.
class Steps {
 public:
  // Holds a reference, so the caller's string has to outlive this object. It also has to be empty
  // at the start, since any text in it counts as a failure.
  explicit Steps(std::string& error) : m_error(error) {}
  // False (and nothing more is tried by the callers) once a step failed.
  bool Do(bool ok, const std::string& what) {
    // A later failure does not replace the first message. `ok` is computed before Do is entered,
    // so Do cannot hold back a step; callers have to return or short-circuit on false.
    if (!ok && m_error.empty()) m_error = "could not write " + what;
    return m_error.empty();
  }

 private:
  std::string& m_error;
};

// A library kind and the name of the item saved as its default. A name given here has to match a
// record added by FillLibrary.
struct DefaultItem {
  ZelTypeDef kind;
  const wchar_t* item;
};

// The library files and their default items, in the order they are written.
const DefaultItem kLibraryFiles[] = {
    {eAquifer, L"浅层含水层"}, {eLidControl, L""}, {ePollut, L"TSS"}, {eLandUse, L""}, {eUnderSurface, L"屋面"},
    {ePattern, L"居民用水日变化"}, {eRecoveryPattern, L"土壤恢复"}, {eTranSecttion, L"天然河道"},
    {eCurveCtrl, L"闸门开度控制"}, {eCurveDistri, L"分流井分流"}, {eCurvePump, L"潜水泵QH"},
    {eCurveProperty, L"出水堰水位流量"}, {eCurveShape, L"马蹄形断面"}, {eCurveStore, L"调蓄池容积"},
    {eCurveTide, L"半日潮"}, {eTSFlowGross, L"上游来水"}, {eTSTemperature, L"日平均气温"},
    {eTSEvaporation, L"日蒸发量"}, {eCtrlStr, L"泵站控制方案"},
};

// The path's narrow string is read as UTF-8, which matters for Chinese file names such as
// 暴雨符号.dwg.
CString WinPath(const std::filesystem::path& p) { return CString(vplat::Utf8ToWide(p.string())); }

// The table styles, written by the style record into the sandbox's user
// configuration folder and copied from there.
bool WriteTableStyles(const Sandbox& sandbox, const std::filesystem::path& user, Steps& steps) {
  // A bare TableStyle document is put in place first, and the loop then saves the styles.
  // SaveConfToFile takes no path, so the output folder cannot be passed to it and the finished
  // file is copied there afterwards.
  const CString styles = sandbox.UserData() + L"SWMMUser\\表格样式配置.xml";
  if (!steps.Do(WriteFileBytes(styles, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TableStyle/>\n"),
                "the table styles")) {
    return false;
  }
  for (SysEntity::TableType type : {SysEntity::eAnnualCtrlRateTable, SysEntity::ePollutRemoveTable}) {
    CTableStyle style;
    style.SetTableType(type);
    // Only the pollutant removal table gets its own title, column width and precision; the annual
    // control rate table is saved with the record's defaults.
    if (type == SysEntity::ePollutRemoveTable) {
      style.TitleText = L"LID设施污染物去除率一览表";
      style.HeaderColWidth = 50.0;
      style.Precision = 1;
    }
    if (!steps.Do(style.SaveConfToFile() == 1, "a table style")) return false;
  }
  std::error_code ec;
  // Copied after the loop so that both styles are in the file; overwriting lets the writer run
  // again on the same folder.
  std::filesystem::copy_file(sandbox.Root().Native(L"UserData\\SWMMUser\\表格样式配置.xml"), user / "表格样式配置.xml",
                             std::filesystem::copy_options::overwrite_existing, ec);
  return steps.Do(!ec, "表格样式配置.xml");
}

}  // namespace

// Writes the steps in order and returns false at the first failure, with its message in `error`;
// files written before that stay in the folder.
bool WriteSampleInstall(const std::string& nativeFolder, std::string& error) {
  namespace fs = std::filesystem;
  // Text left from an earlier call would make the first Do report a failure.
  error.clear();
  Steps steps(error);
  const fs::path out(nativeFolder);
  const fs::path user = out / "UserDataCache" / "SWMMUser";
  const fs::path calc = out / "Data" / "Calculation";
  std::error_code ec;
  fs::create_directories(user, ec);
  fs::create_directories(calc, ec);
  // Success is judged by whether both folders exist, not by `ec`, so folders that were already
  // there are fine.
  if (!steps.Do(fs::is_directory(user) && fs::is_directory(calc), "the folders of " + nativeFolder)) return false;

  CSysData lib;
  FillLibrary(lib);
  // The file names of the kinds are those of a sandbox's user configuration folder.
  Sandbox sandbox;
  if (!steps.Do(vplat::CreateFolder((sandbox.UserData() + L"SWMMUser\\").str()),
                "the sandbox's user configuration folder")) {
    return false;
  }
  for (const DefaultItem& k : kLibraryFiles) {
    // Only the file name is taken from this path, and it is joined to the output folder, so the
    // library file goes there and not into the sandbox. Without a backslash ReverseFind gives -1,
    // and Mid(0) keeps the whole text.
    const CString file = CSysData::GetTypeCalcEntsFile(k.kind, 0);
    const CString name = file.Mid(file.ReverseFind(L'\\') + 1);
    CString defItem = k.item;
    // The name is tested first, so a kind without a file name fails here before the saver is given
    // a bare folder path. The saver's result counts as success only when it is 1.
    if (!steps.Do(!name.IsEmpty() && lib.SaveCalcEntsToFile(k.kind, defItem, WinPath(user) + L"/" + name) == 1,
                  "the library file of kind " + std::to_string(k.kind))) {
      return false;
    }
  }
  CString none;
  // The rain data goes to the calculation folder, the two surface files to the user folder. The ||
  // chain stops at the first failure, so later files are not attempted. SurfaceManager_Def.XML
  // gets one record, SurfaceManager.XML three.
  if (!steps.Do(lib.SaveCalcEntsToFile(eTimeSeries, none, WinPath(calc) + L"/雨量数据.scsi") == 1, "雨量数据.scsi") ||
      !steps.Do(WriteSurfaceData(WinPath(user) + L"/SurfaceManager_Def.XML", {65.0}), "SurfaceManager_Def.XML") ||
      !steps.Do(WriteSurfaceData(WinPath(user) + L"/SurfaceManager.XML", {90.0, 65.0, 15.0}), "SurfaceManager.XML")) {
    return false;
  }
  const struct {
    const char* name;
    std::string bytes;
  } plainFiles[] = {{"UserConfig.ini", kUserConfig}, {"暴雨符号.dwg", ""}, {"RoadPlateScheme.xml", ""}};
  for (const auto& f : plainFiles) {
    if (!steps.Do(WriteFileBytes(WinPath(user / f.name), f.bytes), f.name)) return false;
  }
  // This step needs the sandbox still in place, because the styles are first written into its user
  // configuration folder.
  return WriteTableStyles(sandbox, user, steps);
}

}  // namespace vtest
