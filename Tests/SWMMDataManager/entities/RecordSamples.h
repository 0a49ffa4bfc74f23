// Samples of every model record with every stored value set away from its
// default, built through the records' public setters only (so that a field a
// record's own lists leave out still shows); `seed` makes two samples of one
// class differ from each other too. The sub-records' samples are those of
// SubRecordSamples.h.
#pragma once

#include <initializer_list>

#include "Arx/AcArray.h"
#include "Arx/AcCmColor.h"
#include "Arx/AcGe.h"
#include "Mfc/Array.h"
#include "SubRecordSamples.h"
#include "entities/Aquifer.h"
#include "entities/BuildupWashoff.h"
#include "entities/Climate.h"
#include "entities/CtrlScheme.h"
#include "entities/Curve.h"
#include "entities/Gage.h"
#include "entities/Landuse.h"
#include "entities/LidControl.h"
#include "entities/LidDetailDef.h"
#include "entities/LidEdit.h"
#include "entities/Link.h"
#include "entities/NamedArray.h"
#include "entities/Node.h"
#include "entities/Pattern.h"
#include "entities/Pollut.h"
#include "entities/Subcatch.h"
#include "entities/SubcatchPlots.h"
#include "entities/TimeSeries.h"
#include "entities/TraditionUnderlyingSurface.h"
#include "entities/TransSection.h"
#include "entities/UnitHyd.h"

namespace rectest {

// ---------------------------------------------------------------- small values

inline AcArray<double> Doubles(std::initializer_list<double> values) {
  // Keeps the order and any duplicates; an empty brace list gives an empty array.
  AcArray<double> list;
  for (double v : values) list.append(v);
  return list;
}

inline CStringArray Texts(std::initializer_list<const wchar_t*> texts) {
  CStringArray list;
  for (const wchar_t* t : texts) list.Add(t);
  return list;
}

// A list of copies of the items.
template <class T>
CArray<T> ListOf(std::initializer_list<T> items) {
  // T is deduced from the braced items, so they must all have one type. The result is the array
  // type that the records' list setters are given.
  CArray<T> list;
  for (const T& item : items) list.Add(item);
  return list;
}

// The texts every named record carries besides its ID.
template <class Record>
void Name(Record& r, const wchar_t* id) {
  // Works on any class with these three setters, without a common base. The description is not
  // ASCII, so a form that loses wide characters shows up.
  r.SetId(id);
  r.SetDesc(L"描述");
  r.SetTag(L"tag");
}

// With seed 1 the amounts are 11 and 21, with seed 2 they are 12 and 22. The names and their order
// stay the same.
inline SysEntity::CNamedArray SampleNamedArray(double seed = 1) {
  SysEntity::CNamedArray a;
  a.AddOne(L"TSS", 10 + seed);
  a.AddOne(L"COD", 20 + seed);
  return a;
}

// A LID usage without a drain-to, as usages read from a drawing block or a
// file are (the drain-to is set at run time only).
inline SysEntity::CEDLidEdit SampleStoredLidEdit(double seed = 1) {
  // Subcatchment and land use samples take this variant, because a drain-to would not survive
  // being stored and read back.
  SysEntity::CEDLidEdit r;
  r.SetId(L"LE");
  r.SetsLidcontrl(L"BC1");
  // The cast cuts off fractions: seed 1 gives 4 and seed 2 gives 5, but seed 1.5 gives 4 again.
  // Use whole seeds to tell samples apart.
  r.SetnRepUnits(3 + static_cast<int>(seed));
  r.SetbIs(1);
  r.SetbSw(1);
  // The unit is passed together with the number, in a single call.
  r.SetdUnitArea(25 + seed, SysEntity::eLidUnitVolume);
  r.SetdPercent(5 + seed);
  r.SetdWidth(10 + seed);
  r.SetdStradRainFall(30 + seed);
  r.SetdInitPercent(15 + seed);
  r.SetdAreaPercent(40 + seed);
  r.SetbOut(1);
  return r;
}

inline SysEntity::CEDLidEdit SampleLidEdit(double seed = 1) {
  // Built on the stored variant, so the two can differ in the drain-to only, and a new field needs
  // to be added in one place.
  SysEntity::CEDLidEdit r = SampleStoredLidEdit(seed);
  r.SetDrainTo(L"J9");
  return r;
}

// ---------------------------------------------------------------- nodes

template <class Node>
void FillNode(Node& n, const wchar_t* id, double seed) {
  // The part shared by the four node samples; each sets its own fields afterwards. As a template
  // it calls the setters of the concrete class.
  Name(n, id);
  // Only x moves with the seed: (2, 2, 3) for seed 1 and (3, 2, 3) for seed 2.
  n.SetPtPosi(AcGePoint3d(1 + seed, 2, 3));
  n.SetInvertElev(12 + seed);
  // The inflow and treatment lists hold one item each, built with the same seed, so a difference
  // between two nodes reaches down into their sub-records.
  n.SetExtInflowArr(One(SampleExtInflow(seed)));
  n.SetDwfInflowArr(One(SampleDwfInflow(seed)));
  n.SetRdiiInflow(SampleRdiiInflow(seed));
  n.SetTreatmentArr(One(SampleTreatment(seed)));
}

inline SysEntity::CEDNode SampleJunction(double seed = 1) {
  SysEntity::CEDNode n;
  FillNode(n, L"J1", seed);
  // The bases differ, so the four values stay distinct under any one seed: 5, 1.5, 1.25 and 201
  // for seed 1.
  n.SetFullDepth(4 + seed);
  n.SetInitDepth(0.5 + seed);
  n.SetSurDepth(0.25 + seed);
  n.SetPondedArea(200 + seed);
  return n;
}

inline SysEntity::CEDOutfall SampleOutfall(double seed = 1) {
  SysEntity::CEDOutfall n;
  FillNode(n, L"O1", seed);
  n.SetHasFlapGate(1);
  // The type is tidal, yet the fixed stage and the stage series are filled too: a sample has to
  // show every stored value, not just those its type uses.
  n.SetOutallType(SysEntity::eOutfallTidal);
  n.SetFixedStage(3 + seed);
  n.SetTideCurve(L"TC1");
  n.SetStageSeries(L"SS1");
  return n;
}

inline SysEntity::CEDDivider SampleDivider(double seed = 1) {
  SysEntity::CEDDivider n;
  FillNode(n, L"D1", seed);
  n.SetFullDepth(2 + seed);
  n.SetInitDepth(0.1 + seed);
  n.SetSurDepth(0.2 + seed);
  n.SetPondedArea(30 + seed);
  n.Setlink(L"C9");
  // A weir divider that also gets a cutoff flow and a flow curve, for the same reason as the
  // outfall's extra values.
  n.SetDividerType(SysEntity::eDividerWeir);
  n.SetCutFlow(0.4 + seed);
  n.SetFlowCurve(L"DC1");
  n.SetqMin(0.05 + seed);
  n.SetdhMax(1.5 + seed);
  n.SetcWeir(3.3 + seed);
  return n;
}

inline SysEntity::CEDStorage SampleStorage(double seed = 1) {
  SysEntity::CEDStorage n;
  FillNode(n, L"S1", seed);
  n.SetFullDepth(5 + seed);
  n.SetInitDepth(1 + seed);
  n.SetPondedArea(50 + seed);
  n.SetFEvap(0.5 + seed);
  // The infiltration is a sub-record of its own and takes the seed along.
  n.Setinfil(SampleGrnAmpt(seed));
  // Functional storage with its three coefficients, and a curve name besides, so that neither form
  // of the area data can be lost unnoticed.
  n.SetStoType(SysEntity::eStorageFunctional);
  n.SetACoeff(900 + seed);
  n.SetAExpon(0.5 + seed);
  n.SetAConst(10 + seed);
  n.SetACurve(L"SC1");
  n.SetIsLastStorage(1);
  n.SetUsingSpeedType(SysEntity::eUseByTime);
  n.SetSpeedOrTime(12 + seed);
  n.SetDelayTime(3 + seed);
  return n;
}

// ---------------------------------------------------------------- links

template <class Link>
void FillLink(Link& l, const wchar_t* id) {
  // The end nodes are fixed names and need not exist anywhere. Samples of one link class therefore
  // differ only in what the caller sets from the seed.
  Name(l, id);
  l.SetStNode(L"N1");
  l.SetEndNode(L"N2");
}

inline SysEntity::CEDLink::CEDXsect SampleXsect(double seed = 1) {
  SysEntity::CEDLink::CEDXsect x;
  x.SetTransSect(L"TR1");  // irregular, so that a reader takes every value
  x.SetGeom1(2 + seed);
  x.SetGeom2(3 + seed);
  x.SetGeom3(4 + seed);
  x.SetGeom4(5 + seed);
  // A whole number again: 3 barrels for seed 1 and 4 for seed 2.
  x.SetBarrels(2 + static_cast<int>(seed));
  x.SetCurShape(L"SH");
  x.SetDeposThick(0.1 + seed);
  return x;
}

inline SysEntity::CLink SampleBareLink(double seed = 1) {
  SysEntity::CLink l;
  // A bare link has no numbers to vary, so the seed can only show in the ID. Seeds 2 and 3 give
  // equal links.
  FillLink(l, seed > 1 ? L"L2" : L"L1");
  return l;
}

inline SysEntity::CEDLink SampleConduit(double seed = 1) {
  SysEntity::CEDLink c;
  FillLink(c, L"C1");
  // The cross section is built completely first and then handed over as one value, with the
  // conduit's own seed.
  c.SetxsectClass(SampleXsect(seed));
  c.SetLength(120 + seed);
  c.SetRoughness(0.013 + seed);
  c.SetOffset1(0.2 + seed);
  c.SetOffset2(0.3 + seed);
  c.SetQ0(0.4 + seed);
  c.SetQLimit(5 + seed);
  c.SetCLossInlet(0.5 + seed);
  c.SetCLossOutlet(0.6 + seed);
  c.SetCLossAvg(0.7 + seed);
  c.SetHasFlapGate(1);
  // The culvert code is a text, even though it looks like a number.
  c.SetCulvertCode(L"4");
  return c;
}

inline SysEntity::CEDPump SamplePump(double seed = 1) {
  SysEntity::CEDPump p;
  FillLink(p, L"P1");
  p.SetPumpCurve(L"PC1");
  // Flags must be given the value that is not the default, so do not change this to 1 merely to
  // match the other samples.
  p.SetInitStatus(0);
  // The switch-on depth stays 1 above the switch-off depth for every seed: 2.5 and 1.5 for seed 1.
  p.SetYOn(1.5 + seed);
  p.SetYOff(0.5 + seed);
  return p;
}

inline SysEntity::CEDOrifice SampleOrifice(double seed = 1) {
  SysEntity::CEDOrifice o;
  FillLink(o, L"OR1");
  o.SetOrificeType(SysEntity::eOrificeBottom);
  // The orifice keeps its shape and size itself and uses no cross-section record as the conduit
  // does.
  o.SetShape(SysEntity::eXsectRectClosed);
  o.SetHight(0.8 + seed);
  o.SetWidth(1.2 + seed);
  o.SetOffset(0.3 + seed);
  o.SetCDisch(0.6 + seed);
  o.SetHasFlapGate(1);
  o.SetOrate(0.25 + seed);
  return o;
}

inline SysEntity::CEDWeir SampleWeir(double seed = 1) {
  SysEntity::CEDWeir w;
  FillLink(w, L"W1");
  w.SetWeirType(SysEntity::eWeirTrapezoidal);
  w.SetHight(0.9 + seed);
  w.SetLength(2.5 + seed);
  w.SetSlope(0.5 + seed);
  w.SetOffset(0.4 + seed);
  // Both discharge coefficients are set, and from different bases, so a mix-up shows: 4.1 and 3.9
  // for seed 1.
  w.SetCDisch1(3.1 + seed);
  w.SetHasFlapGate(1);
  w.SetEndCon(2);
  w.SetCDisch2(2.9 + seed);
  return w;
}

inline SysEntity::CEDOutlet SampleOutlet(double seed = 1) {
  SysEntity::CEDOutlet o;
  FillLink(o, L"U1");
  o.SetOffset(0.7 + seed);
  o.SetHasFlapGate(1);
  // The curve type is a text here, while the other link types in this header are enumeration
  // values.
  o.SetCurveType(L"TABULAR/DEPTH");
  o.SetQCoeff(8 + seed);
  o.SetQExpon(0.4 + seed);
  o.SetQCurve(L"RC1");
  return o;
}

// ---------------------------------------------------------------- gages, subcatchments, plots

inline SysEntity::CEDGage SampleGage(double seed = 1) {
  SysEntity::CEDGage g;
  Name(g, L"G1");
  g.SetPtPosi(AcGePoint3d(5 + seed, 6, 0));
  // A file gage that also names a time series, so that both sources are stored.
  g.SetDataType(SysEntity::eGageFile);
  g.SetTseriesName(L"TS1");
  g.SetStaID(L"ST1");
  g.SetRainFType(SysEntity::eRainCumulative);
  g.SetRainInterVal(L"00:15");
  // Cast from a plain number and independent of the seed.
  g.SetrainUnits(static_cast<SysEntity::UnitsType>(3));
  g.SetSnowFactor(1.5 + seed);
  return g;
}

inline SysEntity::CEDSubcatch::CLandFactor SampleLandFactor(double seed = 1) {
  SysEntity::CEDSubcatch::CLandFactor f;
  f.SetName(L"LU1");
  f.SetFraction(35 + seed);
  // Nested two levels below a subcatchment: the subcatchment holds land factors, and each of these
  // holds a named array.
  f.SetPollutbuildupArr(SampleNamedArray(seed));
  return f;
}

inline SysEntity::CEDSubcatch SampleSubcatch(double seed = 1) {
  SysEntity::CEDSubcatch s;
  Name(s, L"SC1");
  s.SetLandType(L"居住");
  s.SetGage(L"G1");
  s.SetOutNode(L"J1");
  s.SetArea(2.5 + seed);
  s.SetWidth(120 + seed);
  s.SetExtInflow(0.3 + seed);
  s.SetRunOffCoef(0.6 + seed);
  s.SetYearRunOffCtlRate(75 + seed);
  s.SetMaxYearRunOffCtlRate(85 + seed);
  // The outline takes no seed, so two samples share it. The area is set by itself and is not meant
  // to match it.
  s.SetBounds(SampleBounds());
  s.SetSCData(SampleSubCatchData(seed));
  s.SetGrdWat(SampleGroundwater(seed));
  // Must be the variant without a drain-to, or a stored and reread subcatchment would not match
  // its sample.
  s.SetlidEditArr(One(SampleStoredLidEdit(seed)));
  s.SetTraditionUnderSurfaceEditArr(One(SampleSurfaceEdit(seed)));
  // The same named array also sits inside the land factor below. Both get one seed, so their
  // contents are equal.
  s.SetPollutInitbuildup(SampleNamedArray(seed));
  s.SetLandFactorArr(One(SampleLandFactor(seed)));
  return s;
}

inline SysEntity::CEDWSFlowData SampleWSFlow(double seed = 1) {
  SysEntity::CEDWSFlowData f;
  // The percentage and the calculation method with its two parameters are all filled, whichever of
  // them the flag selects.
  f.SetUseJSPercent(1);
  f.SetdPercent(70 + seed);
  f.SetWSFlowCalcMethod(SysEntity::CEDWSFlowData::eCalcByAreaIndex);
  f.SetdParm1(150 + seed);
  f.SetdParm2(2.5 + seed);
  return f;
}

inline SysEntity::CEDWSVarietyData SampleWSVariety(double seed = 1) {
  SysEntity::CEDWSVarietyData v;
  // The seed is visible in the name only, and the four pattern names are constant, so there are
  // just two different samples: up to seed 1 and above it.
  v.SetObjectName(seed > 1 ? L"COD" : L"TSS");
  v.SetMonthly(L"M1");
  v.SetDaily(L"D1");
  v.SetHourly(L"H1");
  v.SetWeekend(L"W1");
  return v;
}

inline SysEntity::CEDWashoff SampleWashoff(double seed = 1) {
  SysEntity::CEDWashoff w;
  // Chosen by the same test as in the buildup sample, so both name the same pollutant when a land
  // use combines them.
  w.SetPollut(seed > 1 ? L"COD" : L"TSS");
  w.SetFuncType(SysEntity::CEDWashoff::eWashoffRc);
  w.SetCoeff(0.5 + seed);
  w.SetExpon(1.2 + seed);
  w.SetSweepEffic(20 + seed);
  w.SetBmpEffic(30 + seed);
  return w;
}

inline SysEntity::CEDBuildup SampleBuildup(double seed = 1) {
  SysEntity::CEDBuildup b;
  b.SetPollut(seed > 1 ? L"COD" : L"TSS");
  b.SetNormalizer(SysEntity::eNormalizerCurb);
  b.SetFuncType(SysEntity::CEDBuildup::eBuildupSat);
  // The coefficients are texts, not numbers. Only the middle one varies: "2" up to seed 1 and
  // "2.5" above it.
  b.SetDblcoeff(Texts({L"1.5", seed > 1 ? L"2.5" : L"2", L"3"}));
  b.SetMaxDays(7 + seed);
  b.SetInitbuildup(4 + seed);
  return b;
}

inline SysEntity::CEDWSData SampleWSData(double seed = 1) {
  SysEntity::CEDWSData d;
  d.SetWSFlowData(SampleWSFlow(seed));
  // Flow, variety and washoff all get the same seed, so the variety and the washoff name the same
  // pollutant.
  d.SetWSVarietyDataArray(One(SampleWSVariety(seed)));
  d.SetWashoffArray(One(SampleWashoff(seed)));
  return d;
}

inline SysEntity::CEDJSData SampleJSData(double seed = 1) {
  SysEntity::CEDJSData d;
  // Unlike the other plot data this is one flat record: a method and its two parameters, 41 and
  // 2.3 for seed 1.
  d.SetJSFlowCalcMethod(SysEntity::CEDJSData::eCalcByAreaIndexGivenKz);
  d.SetdParm1(40 + seed);
  d.SetdParm2(1.3 + seed);
  return d;
}

inline SysEntity::CEDSubcatchWS SampleWSPlot(double seed = 1) {
  SysEntity::CEDSubcatchWS p;
  Name(p, L"WS1");
  p.SetLandType(L"工业");
  p.SetOutNode(L"J2");
  p.SetArea(1.5 + seed);
  p.SetBounds(SampleBounds());
  // The sub-records are complete values built before the call, so the plot's setter receives
  // finished data.
  p.SetWSData(SampleWSData(seed));
  return p;
}

inline SysEntity::CEDSubcatchJS SampleJSPlot(double seed = 1) {
  SysEntity::CEDSubcatchJS p;
  Name(p, L"JS1");
  p.SetLandType(L"商业");
  p.SetArea(0.5 + seed);
  p.SetBounds(SampleBounds());
  p.SetJSData(SampleJSData(seed));
  return p;
}

// ---------------------------------------------------------------- LID

inline SysEntity::CPollutRemovePercent SampleRemoval(double seed = 1) {
  SysEntity::CPollutRemovePercent r;
  // Seeds 1 and 2 are used side by side in a LID control's list, which is why the name changes
  // along with the percentage: TSS 61 and TN 62.
  r.SetPollutName(seed > 1 ? L"TN" : L"TSS");
  r.SetRemovePercent(60 + seed);
  return r;
}

inline SysEntity::CEDLidControl::CSurface SampleSurfaceLayer(double seed = 1) {
  SysEntity::CEDLidControl::CSurface l;
  l.SetstoHight(150 + seed);
  // The numbers need not make physical sense: a cover of 0.2 becomes 1.2 for seed 1. Range checks
  // added to such setters would break these samples.
  l.SetvegeCover(0.2 + seed);
  l.SetsurRough(0.1 + seed);
  l.SetsurSlope(1.5 + seed);
  l.SetbottomLandSlope(4 + seed);
  return l;
}

inline SysEntity::CEDLidControl::CSoil SampleSoilLayer(double seed = 1) {
  SysEntity::CEDLidControl::CSoil l;
  // The seven values differ from one another (401, 1.5, 1.2, 1.1, 6, 13 and 91 for seed 1), so
  // fields stored in the wrong order are noticed.
  l.Setthick(400 + seed);
  l.Setporosity(0.5 + seed);
  l.Setwater(0.2 + seed);
  l.Setblight(0.1 + seed);
  l.Settransmissivity(5 + seed);
  l.SettransmissivitySlope(12 + seed);
  l.SetsuctionHead(90 + seed);
  return l;
}

inline SysEntity::CEDLidControl::CStorage SampleStorageLayer(double seed = 1) {
  SysEntity::CEDLidControl::CStorage l;
  l.Sethight(250 + seed);
  l.SetporosityRatio(0.75 + seed);
  l.Settransmissivity(12.5 + seed);
  l.SetstoppageFac(2 + seed);
  return l;
}

inline SysEntity::CEDLidControl::CDrain SampleDrainLayer(double seed = 1) {
  SysEntity::CEDLidControl::CDrain l;
  l.SetdeWaterFac(1.5 + seed);
  l.SetdeWaterExp(0.6 + seed);
  l.Setoffset(10 + seed);
  l.SetdeWaterLag(3 + seed);
  return l;
}

inline SysEntity::CEDLidControl::CPavement SamplePaveLayer(double seed = 1) {
  SysEntity::CEDLidControl::CPavement l;
  l.Setthick(100 + seed);
  l.SetporosityRatio(0.15 + seed);
  l.SetimperviousSur(0.05 + seed);
  l.Setpermeability(500 + seed);
  l.SetstoppageFac(100 + seed);
  return l;
}

inline SysEntity::CEDLidControl SampleLidControl(double seed = 1) {
  SysEntity::CEDLidControl c;
  // "BC1" is also the control that the LID usage samples refer to.
  Name(c, seed > 1 ? L"BC2" : L"BC1");
  c.SetlidType(SysEntity::eLidPermPavement);
  c.SetRunOffCoefficient(0.35 + seed);
  // This list is fixed and does not follow the seed; the runoff coefficient and the layers do.
  c.SetPollutRemovePercentArray(ListOf({SampleRemoval(1), SampleRemoval(2)}));
  // All five layers are filled whatever the type, since the record stores them all.
  c.SetSurface(SampleSurfaceLayer(seed));
  c.SetSoil(SampleSoilLayer(seed));
  c.SetStorage(SampleStorageLayer(seed));
  c.SetDrain(SampleDrainLayer(seed));
  c.SetPave(SamplePaveLayer(seed));
  return c;
}

inline SysEntity::CEDLidControlSln SampleLidControlSln(double seed = 1) {
  SysEntity::CEDLidControlSln s;
  s.SetName(seed > 1 ? L"方案2" : L"方案1");
  // Holds the same two controls for every seed, so two solutions differ in their names only.
  s.SetLidControlArray(ListOf({SampleLidControl(1), SampleLidControl(2)}));
  return s;
}

inline CSwmmLIDStructureLayerDef SampleStructureLayer(double seed = 1) {
  CSwmmLIDStructureLayerDef l;
  l.SetID(seed > 1 ? L"砾石层" : L"种植土");
  l.SetDesc(L"层");
  // The casts set plain numbers, so this sample does not depend on the names of the enumerators.
  l.SetStructureLayerType(static_cast<CSwmmLIDStructureLayerDef::StructureLayerType>(2));
  l.SetCalcTypeStructureLayer(static_cast<CSwmmLIDStructureLayerDef::CalcTypeStructureLayer>(3));
  l.SetIsDrawHatch(1);
  l.SetHatchName(L"ANSI31");
  AcCmColor color;
  color.setColorIndex(5);
  l.SetColor(color);
  l.SetHatchScale(2.5 + seed);
  l.SetIsDrawTree(1);
  l.SetTreeName(L"树2");
  l.SetArrangeMode(static_cast<CSwmmLIDStructureLayerDef::ArrangeMode>(1));
  // Together with the hatch scale and the ID this is what tells two layers apart; the rest is
  // constant.
  l.SetHeight(300 + seed);
  return l;
}

inline CSwmmLIDDetailDef SampleLidDetail(double seed = 1) {
  CSwmmLIDDetailDef d;
  d.SetName(seed > 1 ? L"详图2" : L"详图1");
  d.SetLidType(SysEntity::eLidVegSwale);
  d.SetGreenRoof(1);
  // The parameter blocks are plain structures filled field by field and then passed whole. Every
  // LID type's block is filled, though the detail itself is of one type.
  GreenRoofDetailParm roof;
  roof.Width = 800 + seed;
  roof.Slope = 0.3 + seed;
  roof.SustainType = 2;
  d.SetGreenRoofParam(roof);
  PerviousPavementDetailParm pave;
  pave.Width = 700 + seed;
  d.SetPerviousPavementParam(pave);
  GrassSwaleDetailParm swale;
  swale.Shape = 1;
  swale.Width = 600 + seed;
  swale.Slope = 2 + seed;
  d.SetGrassSwaleParam(swale);
  TreePoolDetailParm pool;
  pool.Shape = 1;
  pool.Width = 500 + seed;
  pool.Slope = 3 + seed;
  // The kerb is switched off, yet its height and width are set: they are stored independently of
  // the flag.
  pool.HasKerb = 0;
  pool.KerbHeight = 600 + seed;
  pool.KerbWidth = 120 + seed;
  pool.UpRoadHei = 90 + seed;
  d.SetTreePoolParam(pool);
  PipeParm pipe;
  pipe.HasPipe = 0;
  pipe.Size = 150 + seed;
  // Names the second layer of the list below, whose ID comes from SampleStructureLayer(2). Change
  // both together.
  pipe.StructureLayer = L"砾石层";
  d.SetPipeParam(pipe);
  d.SetStruLayerData(ListOf({SampleStructureLayer(1), SampleStructureLayer(2)}));
  return d;
}

// ---------------------------------------------------------------- water quality

inline SysEntity::CEDPollut SamplePollut(double seed = 1) {
  SysEntity::CEDPollut p;
  Name(p, L"TSS");
  p.Setunits(SysEntity::eConcUgPerL);
  // The numeric fields all move with the seed; units, co-pollutant and the snow flag do not.
  p.Setmcf(2 + seed);
  p.SetdwfConcen(10 + seed);
  p.SetpptConcen(20 + seed);
  p.SetgwConcen(30 + seed);
  p.SetrdiiConcen(40 + seed);
  p.SetkDecay(0.5 + seed);
  p.SetcoPollut(L"COD");
  p.SetcoFraction(0.25 + seed);
  p.SetIsSnowOnly(1);
  return p;
}

inline SysEntity::CEDLidAutoCalcRuleData SampleLidRules(double seed = 1) {
  SysEntity::CEDLidAutoCalcRuleData r;
  // Two switches are given as 0 here; as elsewhere, a sample value must differ from the record's
  // default to be of use.
  r.SetIgnorSoilabst(0);
  r.SetSoilInitSatPer(30 + seed);
  r.SetSaveToEndSto(0);
  r.SetLidAddRule(2);
  r.SetLidAddStep(2.5 + seed);
  r.SetCalcType(L"其他标准");
  r.SetPermeTime(4 + seed);
  return r;
}

inline SysEntity::CEDLanduse SampleLanduse(double seed = 1) {
  SysEntity::CEDLanduse l;
  Name(l, seed > 1 ? L"LU2" : L"LU1");
  l.SetSweepInterval(7 + seed);
  l.SetSweepRemoval(0.6 + seed);
  l.SetSweepDays0(2 + seed);
  // Buildup and washoff are one-item lists that share the seed and thus the pollutant name.
  l.SetBuildUpFunc(One(SampleBuildup(seed)));
  l.SetWashoffFunc(One(SampleWashoff(seed)));
  l.SetSCData(SampleSubCatchData(seed));
  l.SetlidEditArr(One(SampleStoredLidEdit(seed)));
  l.SetTraditionUnderSurfaceEditArr(One(SampleSurfaceEdit(seed)));
  l.SetLidAutoCalcRuleData(SampleLidRules(seed));
  l.SetYearJLCtlRate(60 + seed);
  l.SetRunOff(0.45 + seed);
  // Contains a washoff list as well, equal to the one set above, since both are built from the
  // same seed.
  l.SetWSData(SampleWSData(seed));
  l.SetJSData(SampleJSData(seed));
  return l;
}

inline SysEntity::CEDLanduseSln SampleLanduseSln(double seed = 1) {
  SysEntity::CEDLanduseSln s;
  s.SetName(seed > 1 ? L"方案2" : L"方案1");
  // As with the LID solution, the content is constant and only the name follows the seed.
  s.SetLanduseArr(ListOf({SampleLanduse(1), SampleLanduse(2)}));
  return s;
}

inline SysEntity::CEDTraditionUnderlyingSurface SampleTradSurface(double seed = 1) {
  SysEntity::CEDTraditionUnderlyingSurface s;
  Name(s, seed > 1 ? L"屋面" : L"绿地");
  s.SetPermeate(1);
  s.SetRunOffCoef(0.15 + seed);
  // Names of LID controls, kept as texts; nothing here requires that they exist.
  s.SetLidCtrlAry(Texts({L"BC1", L"PP1"}));
  return s;
}

// ---------------------------------------------------------------- data definitions

inline SysEntity::CEDPumpCurveEdit SampleCurve(double seed = 1) {
  SysEntity::CEDPumpCurveEdit c;
  Name(c, L"PC1");
  c.SetPumpType(SysEntity::ePumpCurve3);
  // Both lists are passed in one call and must have the same length. Only the middle point follows
  // the seed: (2, 5) for seed 1 and (3, 6) for seed 2.
  c.SetXYData(Doubles({0, 1 + seed, 2}), Doubles({5, 4 + seed, 3}));
  return c;
}

inline SysEntity::CEDPattern SamplePattern(double seed = 1) {
  SysEntity::CEDPattern p;
  Name(p, L"PT1");
  p.SetPatType(SysEntity::ePatternDaily);
  // Seven factors to go with the daily type. Only the second one varies, 2 for seed 1.
  p.SetfactorArr(Doubles({0.5, 1 + seed, 1.5, 1, 1, 0.8, 0.7}));
  return p;
}

inline SysEntity::CEDAquifer SampleAquifer(double seed = 1) {
  SysEntity::CEDAquifer a;
  Name(a, L"AQ1");
  a.SetPorosity(0.4 + seed);
  a.SetWiltingPoint(0.1 + seed);
  a.SetFieldCapacity(0.25 + seed);
  a.SetConductivity(4 + seed);
  a.SetConductSlope(9 + seed);
  a.SetTensionSlope(14 + seed);
  a.SetUpperEvapFrac(0.3 + seed);
  a.SetLowerEvapDepth(12 + seed);
  a.SetlowerLossCoeff(0.001 + seed);
  a.SetBottomElev(2 + seed);
  a.SetWaterTableElev(8 + seed);
  a.SetUpperMoisture(0.2 + seed);
  return a;
}

inline SysEntity::CEDUnitHyd::CUnitHydData SampleUnitHydMonth(double seed = 1) {
  SysEntity::CEDUnitHyd::CUnitHydData d;
  // The month is a whole number: 4 for seed 1 and 5 for seed 2.
  d.SetNMoth(3 + static_cast<int>(seed));
  // The nine values of the first group run from 2 to 10 for seed 1 and the nine of the second from
  // 1.1 to 1.9, so no two are equal and a swapped pair is found.
  d.SetDSMax(1 + seed);
  d.SetDSDrec(2 + seed);
  d.SetDSDo(3 + seed);
  d.SetDMMax(4 + seed);
  d.SetDMDrec(5 + seed);
  d.SetDMDo(6 + seed);
  d.SetDLMax(7 + seed);
  d.SetDLDrec(8 + seed);
  d.SetDLDo(9 + seed);
  d.SetDSR(0.1 + seed);
  d.SetDST(0.2 + seed);
  d.SetDSK(0.3 + seed);
  d.SetDMR(0.4 + seed);
  d.SetDMT(0.5 + seed);
  d.SetDMK(0.6 + seed);
  d.SetDLR(0.7 + seed);
  d.SetDLT(0.8 + seed);
  d.SetDLK(0.9 + seed);
  return d;
}

inline SysEntity::CEDUnitHyd SampleUnitHyd(double seed = 1) {
  SysEntity::CEDUnitHyd u;
  Name(u, L"UH1");
  u.SetRainGage(L"G1");
  AcArray<SysEntity::CEDUnitHyd::CUnitHydData> months;
  months.append(SampleUnitHydMonth(seed));
  // The second entry uses the next seed, so it has another month and other values: months 4 and 5
  // for seed 1.
  months.append(SampleUnitHydMonth(seed + 1));
  u.SetDataArr(months);
  return u;
}

inline SysEntity::CEDTransSection SampleTransect(double seed = 1) {
  SysEntity::CEDTransSection t;
  Name(t, L"TR1");
  // The two lists describe the same three points and go in together; only the middle point depends
  // on the seed.
  t.SetSiteArr(Doubles({0, 5 + seed, 10}), Doubles({3, 1 + seed, 3}));
  t.SetdLeftCoast(0.02 + seed);
  t.SetdRightCoast(0.03 + seed);
  t.SetdChannel(0.04 + seed);
  t.SetdLeft(1 + seed);
  t.SetdRight(9 + seed);
  t.SetdSt(1.1 + seed);
  t.SetdElev(0.5 + seed);
  t.SetdCurve(1.2 + seed);
  return t;
}

inline SysEntity::CEDTimeSeries SampleTimeSeries(double seed = 1) {
  SysEntity::CEDTimeSeries s;
  Name(s, seed > 1 ? L"TS2" : L"TS1");
  s.SetbIsUseExtFile(1);
  s.SetbIsInputData(0);
  s.SetRainSepMin(L"00:10");
  // Dates, times and values are parallel lists: entry 1 is 01/02/2020, 00:10 with the value 2.
  // Keep their lengths equal when adding one.
  s.SetDateArr(Texts({L"01/02/2020", L"01/02/2020"}));
  s.SetTimeArr(Texts({L"00:00", L"00:10"}));
  s.SetValueArr(Doubles({1 + seed, 2}));
  return s;
}

inline SysEntity::CEDCityRainData SampleCityRain(double seed = 1) {
  SysEntity::CEDCityRainData c;
  c.SetName(seed > 1 ? L"上海" : L"北京");
  // Two series with different names, TS1 and TS2, the same for every seed.
  c.SetTimeSeriesArray(ListOf({SampleTimeSeries(1), SampleTimeSeries(2)}));
  return c;
}

inline SysEntity::CEDCtrlRule SampleCtrlRule(double seed = 1) {
  SysEntity::CEDCtrlRule r;
  r.SetName(seed > 1 ? L"R2" : L"R1");
  // The statements are given without their leading keywords, which the field itself stands for;
  // the scheme's control text below spells them out.
  r.SetIFStatement(L"NODE J1 DEPTH > 2");
  r.SetTHENStatement(L"PUMP P1 STATUS = ON");
  r.SetELSEStatement(L"PUMP P1 STATUS = OFF");
  r.SetPRIORITYStatement(L"3");
  return r;
}

inline SysEntity::CEDCtrlScheme SampleCtrlScheme(double seed = 1) {
  // The name goes in through the constructor, so the helper for named records is not used here.
  SysEntity::CEDCtrlScheme s(seed > 1 ? L"CS2" : L"CS1");
  s.SetDesc(L"描述");
  s.SetTag(L"tag");
  // The text carries a rule R0 while the list gets R1 and R2, so it stays visible which of the two
  // a reader filled.
  s.SetCtrlStr(L"RULE R0\nIF NODE J1 DEPTH > 1\nTHEN PUMP P1 STATUS = ON\n");
  s.Add(SampleCtrlRule(1));
  s.Add(SampleCtrlRule(2));
  return s;
}

// ---------------------------------------------------------------- climate

inline CSwmmTemperature SampleTemperature(double seed = 1) {
  CSwmmTemperature t;
  t.SetTemperatureDataSource(SysEntity::eTempSrcFile);
  t.SetTemperatureCurve(L"TT1");
  // The one value that follows the seed; the source, curve and dates are constant.
  t.SetClimateFile(seed > 1 ? L"c2.dat" : L"c1.dat");
  t.SetIsSetReadFileDate(true);
  t.SetStartReadFileDate(L"01/01/2020");
  return t;
}

inline CSwmmEvaporation SampleEvaporation(double seed = 1) {
  CSwmmEvaporation e;
  e.SetEvaporationDataSource(SysEntity::eEvapSrcMonthly);
  e.SetEvaporationRate(2 + seed);
  e.SetEvaporationCurve(L"EV1");
  // A list of two, while the monthly list below has twelve: the sample shows that the lengths are
  // stored as given. The last entry of each follows the seed.
  e.SetPanCoeffArr(Doubles({0.7, 0.8 + seed}));
  e.SetMonthlyEvapArr(Doubles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 + seed}));
  e.SetIsDryOnly(true);
  e.SetRecoveryPattern(L"RP1");
  return e;
}

inline CSwmmWindSpeed SampleWindSpeed(double seed = 1) {
  CSwmmWindSpeed w;
  w.SetWindSpeedDataSource(SysEntity::eWindSrcFile);
  w.SetMonthlyWindSpeedArr(Doubles({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6 + seed}));
  return w;
}

inline CSwmmSnowmelt SampleSnowmelt(double seed = 1) {
  CSwmmSnowmelt s;
  s.SetSnowtmp(1 + seed);
  s.SetATI(0.6 + seed);
  s.SetRnm(0.7 + seed);
  s.SetElev(100 + seed);
  // Keep the named variable: a parameter taken by non-const reference could not bind to the
  // expression 40 + seed.
  double latitude = 40 + seed;
  s.SetAnglat(latitude);
  // The base is negative, so the sign gets tested too: -4 for seed 1.
  s.SetDtlong(-5 + seed);
  return s;
}

inline CSwmmAreaDeficit SampleAreaDeficit(double seed = 1) {
  CSwmmAreaDeficit a;
  // The ratio list and the two lists below have three entries each. The impervious one is
  // constant, while the other two change in the middle.
  a.SetDepthRatio(Doubles({0, 0.5 + seed, 1}));
  a.SetImperviousCurveType(static_cast<SysEntity::AreaDeficitCurveType>(1));
  a.SetImperviousArr(Doubles({0, 0.4, 1}));
  a.SetPerviousCurveType(static_cast<SysEntity::AreaDeficitCurveType>(2));
  a.SetPerviousArr(Doubles({0, 0.3 + seed, 1}));
  return a;
}

inline CSwmmClimate SampleClimate(double seed = 1) {
  CSwmmClimate c;
  // One seed is passed to all five parts, so two climates with seeds 1 and 2 differ in every part.
  c.SetTemperature(SampleTemperature(seed));
  c.SetEvaporation(SampleEvaporation(seed));
  c.SetWindSpeed(SampleWindSpeed(seed));
  c.SetSnowmelt(SampleSnowmelt(seed));
  c.SetAreaDeficit(SampleAreaDeficit(seed));
  return c;
}

}  // namespace rectest
