// Synthetic whole models: the drawing, its load and the host's completion.
#include "Support/SyntheticModel.h"

#include <algorithm>
#include <vector>

#include "Support/InpSectionRun.h"
#include "Support/LibraryItems.h"
#include "Support/Lists.h"
#include "Win/Numbers.h"
#include "services/DefValueXRecord.h"

namespace vtest {

namespace {

using namespace SysEntity;

// The survey properties of the package's pipe objects.
constexpr Adesk::UInt32 kInvert = 0x20171a;
// Draw() sets this and the invert on junctions, outfalls and storage units alike. The three
// properties below go on the pipes.
constexpr Adesk::UInt32 kDepth = 0x201714;
constexpr Adesk::UInt32 kLength = 0x201023;
constexpr Adesk::UInt32 kStartElevation = 0x20100d;
constexpr Adesk::UInt32 kEndElevation = 0x201013;

constexpr int kChain = 200;         // junctions per sewer, each ending in an outfall
constexpr int kPerStorage = 100;    // junctions per storage unit (and orifice into it)
constexpr int kPerGage = 500;       // junctions per rain gage and series
constexpr int kPerBranch = 1000;    // junctions per drainage branch
constexpr int kPerFlowSeries = 1000;  // junctions per direct-inflow series

constexpr const wchar_t* kCity = L"合成城市";
constexpr const wchar_t* kLidSolution = L"合成LID方案";
constexpr const wchar_t* kLanduseSolution = L"合成用地方案";
constexpr const wchar_t* kPumpCurve = L"提升泵";
constexpr const wchar_t* kStorageCurve = L"调蓄池容积";
constexpr const wchar_t* kPattern = L"日变化";
const wchar_t* const kLanduses[] = {L"居住", L"商业", L"绿地"};
const wchar_t* const kLidControls[] = {L"生物滞留", L"透水铺装"};
constexpr const wchar_t* kTank = L"末端调蓄池";

CString Name(const wchar_t* prefix, int i) {
  CString name;
  name.Format(L"%s%d", prefix, i);
  return name;
}

// Integer division gives 0 for a small model (400 / 1000), while the code after it needs at least
// one branch, gage or series to index.
int AtLeastOne(int count) { return std::max(1, count); }

// A day of 10-minute rain: two showers with dry spells around them.
CEDTimeSeries Rain(int gage) {
  // 72 values 10 minutes apart span 12 hours. Steps 2 to 9 and 40 to 45 are wet, with values from
  // 2 to 8. The gage number shifts the cycle of seven: step 6 gives 8.0 for gage 0 but 2.0 for
  // gage 1, so neighbouring gages differ.
  AcArray<double> values;
  for (int i = 0; i < 72; ++i) {
    const bool wet = (i >= 2 && i < 10) || (i >= 40 && i < 46);
    values.append(wet ? 2.0 + (i + gage) % 7 : 0.0);
  }
  return Series(Name(L"雨量", gage), eTimeSeries, L"", Clock(72, 10), values, L"00:10");
}

// The library items the model names, and the project defaults (in the
// drawing) that name its city and solutions.
void FillLibrary(CSysData& lib, int gages, int flowSeries) {
  // The ids and names set in this function are the keys by which Complete() refers to the items,
  // so both sides use the same constants or the same prefix and number.
  CEDPollut tss;
  tss.SetId(L"TSS");
  lib.m_arrPollut.Add(tss);
  CEDPollut cod;
  cod.SetId(L"COD");
  lib.m_arrPollut.Add(cod);

  CEDLanduseSln landuses;
  landuses.SetName(kLanduseSolution);
  CArray<CEDLanduse> uses;
  for (const wchar_t* id : kLanduses) {
    CEDLanduse use;
    use.SetId(id);
    uses.Add(use);
  }
  landuses.SetLanduseArr(uses);
  lib.m_arrLanduseSln.Add(landuses);

  CEDLidControlSln lids;
  lids.SetName(kLidSolution);
  CArray<CEDLidControl> controls;
  controls.Add(LidControl(kLidControls[0], eLidBioRetention, 300.0));
  controls.Add(LidControl(kLidControls[1], eLidPermPavement, 200.0));
  // Unlike the two controls before it, this one is used by area rather than percent, on every 20th
  // plot.
  controls.Add(LidControl(kTank, eLidTerminalTank, 3000.0));
  lids.SetLidControlArray(controls);
  lib.m_arrLidControlSln.Add(lids);

  CEDCityRainData city;
  city.SetName(kCity);
  CArray<CEDTimeSeries> rain;
  for (int g = 0; g < gages; ++g) rain.Add(Rain(g));
  city.SetTimeSeriesArray(rain);
  lib.m_arrCityRainData.Add(city);

  for (int s = 0; s < flowSeries; ++s) {
    lib.m_arrTSFlowGross.Add(Series(Name(L"来水", s), eTSFlowGross, L"", Clock(6, 60),
                                    Doubles({0.01, 0.03, 0.05, 0.04, 0.02, 0.01})));
  }
  lib.m_arrPattern.Add(Pattern(kPattern, ePattern, ePatternDaily, Doubles({1.0, 1.1, 1.2, 1.1, 1.0, 0.9, 0.7})));
  lib.m_arrCurvePump.Add(Curve(kPumpCurve, eCurvePump, L"", {0.5, 1.5, 2.5}, {0.1, 0.2, 0.3}, ePumpCurve2));
  lib.m_arrCurveStore.Add(Curve(kStorageCurve, eCurveStore, L"", {0.0, 1.0, 2.0, 3.0}, {500, 520, 540, 560}));

  // The three names must be those of the city and the solutions added above, which the Sync calls
  // below name again.
  CSWMMDefValueXRecordReadWriter defaults;
  defaults.SetCurArea(kCity);
  defaults.SetDefLanduseSln(kLanduseSolution);
  defaults.SetDefLidCtrlSln(kLidSolution);
  defaults.SaveParam();  // in the drawing (no project folder: no file)
  lib.SyncCityRainData(kCity, 1);
  lib.SyncLanduseSln(kLanduseSolution, 1);
  lib.SyncLidSln(kLidSolution, 1);
}

}  // namespace

// Each step needs the one before: Draw() puts objects into the working drawing and their ids into
// the branches, the load turns these into records, and Complete() edits those records. Before the
// load the record lists are empty and its loops would do nothing.
SyntheticModel::SyntheticModel(int junctions) : size(junctions) {
  drawing.MakeWorking();
  // The manager gets a pointer to the member, not a copy, so what Complete() later adds to the
  // library is seen through it.
  dm.SetSysData(&lib);
  Draw();
  dm.LoadEntsData();
  Complete();
  SaveToDrawing();  // a saved drawing holds the records
}

// Counts the manager's records, not the entities in the drawing, so the result means something
// only after the load.
int SyntheticModel::DrawnObjects() const {
  return static_cast<int>(dm.m_arrNode.GetSize() + dm.m_arrOutfall.GetSize() + dm.m_arrStorage.GetSize() +
                          dm.m_arrLink.GetSize() + dm.m_arrPump.GetSize() + dm.m_arrOrifice.GetSize() +
                          dm.m_arrSubcatchYS.GetSize() + dm.m_arrGage.GetSize());
}

int SyntheticModel::SaveToDrawing() { return dm.SaveEnts(); }

// The library and the database are shared by pointer, so this model must outlive the other
// manager's use of them. The branch and gage lists are assigned.
void SyntheticModel::CopyListsTo(CDataManager& other) const {
  other.SetSysData(dm.GetSysData());
  other.SetWorkDb(dm.GetWorkDb());
  other.m_arrDataBranch = dm.m_arrDataBranch;
  other.m_arrGageEnts = dm.m_arrGageEnts;
}

// Each name is a prefix and a number (J, O, ST, S, G). Complete() reads the number back from the
// name to find an object's place in the model, so a changed prefix length must be changed there
// too.
void SyntheticModel::Draw() {
  const int n = size;
  const AcDbObjectId material = drawing.Material(L"PE", 0.011);
  const int branches = AtLeastOne(n / kPerBranch);
  dm.m_arrDataBranch.SetSize(branches);
  const auto branchOf = [&](int junction) -> CDataBranch& {
    // The count of branches is rounded down, so the last one also takes the remainder: with 2,500
    // junctions there are 2 branches, and junction 2400 gives 2, which is capped to index 1.
    return dm.m_arrDataBranch[std::min(junction / kPerBranch, branches - 1)];
  };
  const auto node = [&](const CString& name, int kind, AcGePoint3d at, double invert, double depth) {
    // Kind 0 draws a plain pipe node, used for junctions; outfalls pass 13 and storage units 31.
    const AcDbObjectId id = kind ? drawing.StructureNode(name, kind, at) : drawing.PipeNode(name, at);
    drawing.SetProperty(id, kInvert, invert);
    drawing.SetProperty(id, kDepth, depth);
    return id;
  };

  // Junction i lies in sewer i / 200 at place i % 200, 50 m from the one before.
  std::vector<AcDbObjectId> junctions(static_cast<size_t>(n));
  std::vector<double> inverts(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Sewers run along x and lie 100 m apart in y: junction 250 is place 50 of sewer 1, at (2500,
    // 100).
    const AcGePoint3d at((i % kChain) * 50.0, (i / kChain) * 100.0, 0.0);
    // A fall of 0.05 over 50 m. Each sewer starts again at 30.0, and its 200th junction lies at
    // 20.05.
    inverts[i] = 30.0 - (i % kChain) * 0.05;
    junctions[i] = node(Name(L"J", i), 0, at, inverts[i], 2.5);
    branchOf(i).m_arrMemberIds.append(junctions[i]);
  }
  // Pipes need a second pass because the pipe from junction i ends at junction i + 1, whose id and
  // invert must exist already.
  for (int i = 0; i < n; ++i) {
    CDataBranch& branch = branchOf(i);
    // The second test ends a sewer that the model's size cuts short and keeps i + 1 inside the
    // arrays. With 250 junctions, J199 drains to O0 and J249 to O1.
    const bool last = i % kChain == kChain - 1 || i == n - 1;
    AcDbObjectId to;
    double toInvert = inverts[i] - 0.05;
    if (last) {
      const AcGePoint3d at((i % kChain + 1) * 50.0, (i / kChain) * 100.0, 0.0);
      to = node(Name(L"O", i / kChain), 13, at, toInvert, 2.0);
      // An outfall is listed as an outlet of its branch and not among the members.
      branch.m_arrOutletIds.append(to);
    } else {
      to = junctions[i + 1];
      toInvert = inverts[i + 1];
    }
    const AcDbObjectId pipe = drawing.CircularPipe(junctions[i], to, 600, 50, material);
    drawing.SetProperty(pipe, kLength, 50.0);
    // Both pipe ends lie at the inverts of their nodes, so the pipe has no offset at either end.
    drawing.SetProperty(pipe, kStartElevation, inverts[i]);
    drawing.SetProperty(pipe, kEndElevation, toInvert);
    branch.m_arrMemberIds.append(pipe);
  }
  // A storage unit beside every 100th junction, fed through an orifice; every
  // other one is pumped on to the next junction, the rest are terminal.
  for (int s = 0; s * kPerStorage + kPerStorage / 2 < n; ++s) {
    // The units sit at junctions 50, 150, 250 and so on; a model of 50 junctions or fewer has
    // none.
    const int i = s * kPerStorage + kPerStorage / 2;
    CDataBranch& branch = branchOf(i);
    const AcGePoint3d at((i % kChain) * 50.0, (i / kChain) * 100.0 + 30.0, 0.0);
    // The bottom lies 1.0 below the junction and the orifice 0.5 above the junction's invert, so
    // the orifice enters 1.5 above the bottom.
    const AcDbObjectId storage = node(Name(L"ST", s), 31, at, inverts[i] - 1.0, 3.0);
    const AcDbObjectId orifice = drawing.Pipeline(junctions[i], storage);
    // Orifices and pumps are drawn by the same call; the mark is what tells them apart.
    drawing.KindMark(orifice, L"eOrifice");
    drawing.SetElevation(orifice, inverts[i] + 0.5);
    branch.m_arrMemberIds.append(storage);
    branch.m_arrMemberIds.append(orifice);
    // Odd units sit at place 150 of a sewer, so the next junction is in the same sewer if it
    // exists. Complete() makes the even units terminal and must keep to the same parity.
    if (s % 2 == 1 && i + 1 < n) {
      const AcDbObjectId pump = drawing.Pipeline(storage, junctions[i + 1]);
      drawing.KindMark(pump, L"ePump");
      branch.m_arrMemberIds.append(pump);
    }
  }
  // Plot k drains to junction 2k: a 40 m square beside it.
  for (int k = 0; 2 * k < n; ++k) {
    const int i = 2 * k;
    const double x = (i % kChain) * 50.0 - 20.0;
    const double y = (i / kChain) * 100.0 + 5.0;
    // The 40 m square covers 1,600 square metres, which is 0.16 hectares; a change of its sides
    // must change this text and the tank area in Complete().
    const PlotIds plot = drawing.StormPlot({{L"BLOCKBH", Name(L"S", k)}, {L"DHSMJ", L"0.16"}},
                                           {{x, y}, {x + 40, y}, {x + 40, y + 40}, {x, y + 40}},
                                           AcGePoint3d(x + 20, y + 20, 0));
    CSubwatershed entry;
    // This entry ties the plot to its junction; the plot's own drawing data does not name an
    // outlet.
    entry.m_idSubcatch = plot.block;
    entry.m_idOutlet = junctions[i];
    branchOf(i).m_arrSubwatersheds.Add(entry);
  }
  const int gages = AtLeastOne(n / kPerGage);
  for (int g = 0; g < gages; ++g) {
    // Gages belong to no branch, so they are listed separately.
    const AcDbObjectId gage = drawing.RainGage(Name(L"G", g), L"", AcGePoint3d(g * 1000.0, -200.0, 0.0));
    drawing.KindMark(gage, L"eGage");
    dm.m_arrGageEnts.append(gage);
  }
}

// Runs once the records are loaded. The gage and series counts are worked out as in Draw(), so
// every name set below has its item in the library.
void SyntheticModel::Complete() {
  const int n = size;
  const int gages = AtLeastOne(n / kPerGage);
  const int flowSeries = AtLeastOne(n / kPerFlowSeries);
  FillLibrary(lib, gages, flowSeries);
  m_items = 0;

  CDMOptions& o = dm.m_Options;
  o.StartDate = L"6/1/2024";
  o.EndDate = L"6/1/2024";
  o.RptStartDate = L"6/1/2024";
  o.EndTime = L"12:00:00";
  o.ReportStep = L"0:05:00";
  o.bAnalogyQuality = TRUE;
  o.TmpWorkDir.Empty();
  for (CEDGage& gage : dm.m_arrGage) {
    // Mid(1) drops the prefix letter, so G3 gets rain series 3.
    const int g = _wtoi(gage.GetId().Mid(1).GetString());
    gage.SetTseriesName(Name(L"雨量", g));
    gage.SetRainInterVal(L"0:10");
  }
  // At least one gage is always drawn, so G0 exists at any size.
  dm.SetDefaultGage(L"G0");

  for (INT_PTR i = 0; i < dm.m_arrNode.GetSize(); ++i) {
    CEDNode& junction = dm.m_arrNode[i];
    // The number comes from the name and not from i, so the order of the loaded list does not
    // matter.
    const int index = _wtoi(junction.GetId().Mid(1).GetString());
    if (index % 10 == 0) {
      CArray<CExtInflow> inflows;
      CExtInflow flow;
      flow.SetId(L"FLOW");
      // Takes the series in turn: with three of them J0, J10, J20 and J30 get 0, 1, 2 and 0.
      flow.SetTseries(Name(L"来水", (index / 10) % flowSeries));
      inflows.Add(flow);
      junction.SetExtInflowArr(inflows);
      ++m_items;
    }
    // Every 10th junction passes this test as well, so it carries both inflows and counts twice in
    // m_items.
    if (index % 5 == 0) {
      CArray<CDwfInflow> dwf;
      CDwfInflow d;
      d.SetId(L"FLOW");
      d.setAvgValue(0.001);
      d.setPattern1(kPattern);
      dwf.Add(d);
      junction.SetDwfInflowArr(dwf);
      ++m_items;
    }
  }
  for (CEDStorage& unit : dm.m_arrStorage) {
    // The storage prefix has two letters, hence Mid(2).
    const int s = _wtoi(unit.GetId().Mid(2).GetString());
    unit.SetStoType(eStorageTabular);
    unit.SetACurve(kStorageCurve);
    if (s % 2 == 0) {
      unit.SetIsLastStorage(1);
      unit.SetUsingSpeedType(eUseByTime);
      unit.SetSpeedOrTime(10.0);
      unit.SetDelayTime(2.0);
    }
  }
  for (CEDPump& pump : dm.m_arrPump) pump.SetPumpCurve(kPumpCurve);

  for (INT_PTR i = 0; i < dm.m_arrSubcatchYS.GetSize(); ++i) {
    CEDSubcatch& plot = dm.m_arrSubcatchYS[i];
    const int k = _wtoi(plot.GetId().Mid(1).GetString());
    // Plot k drains to junction 2k and takes the gage of that junction's group of 500. The cap
    // covers the remainder: with 1,250 junctions there are 2 gages, and plot 600 gives 2, capped
    // to G1.
    plot.SetGage(Name(L"G", std::min(2 * k / kPerGage, gages - 1)));
    CArray<CEDSubcatch::CLandFactor> shares;
    // The shares are 50, 25 and 25, which add up to 100 percent.
    for (int u = 0; u < 3; ++u) shares.Add(LandShare(kLanduses[u], u == 0 ? 50.0 : 25.0));
    plot.SetLandFactorArr(shares);
    CArray<CEDLidEdit> usages;
    // Must be tested before the multiples of 4, which include those of 20. Plots 0 and 20 get the
    // tank, 4 and 12 the second control, 8 and 16 the first.
    if (k % 20 == 0) {
      usages.Add(LidUsage(kTank, eLidUnitArea, 480.0));  // 30 percent of the plot
    } else if (k % 4 == 0) {
      usages.Add(LidUsage(kLidControls[(k / 4) % 2], eLidUnitPercent, 10.0));
    }
    if (usages.GetSize() > 0) {
      plot.SetlidEditArr(usages);
      ++m_items;
    }
  }
  m_items += DrawnObjects();
}

}  // namespace vtest
