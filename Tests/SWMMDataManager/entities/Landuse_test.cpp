// Land uses, their LID sizing rules and land-use solutions: defaults, copy,
// comparison, the array helpers and both persistent forms with every older
// drawing layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/DtFmt.h"
#include "entities/Landuse.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

// ---------------------------------------------------------------- samples

template <class T>
CArray<T> List(std::initializer_list<T> items) {
  // The land-use setters take a CArray, which cannot be filled from a braced list, so the samples
  // build theirs here. Items keep the order of the list.
  CArray<T> list;
  for (const T& item : items) list.Add(item);
  return list;
}

// The seed reaches only the maximum days and the initial build-up: seed 1 gives 4 and 1.
// Normalizer, function and coefficients are the same for every seed.
CEDBuildup SampleBuildup(const wchar_t* pollut, double seed) {
  CEDBuildup b;
  b.SetPollut(pollut);
  b.SetNormalizer(eNormalizerCurb);
  b.SetFuncType(CEDBuildup::eBuildupPow);
  CStringArray coeffs;
  // Coefficients are held as text, so "2" and "2.0" would be different entries in the array.
  for (const wchar_t* c : {L"1.5", L"2", L"0.5"}) coeffs.Add(c);
  b.SetDblcoeff(coeffs);
  b.SetMaxDays(3 + seed);
  b.SetInitbuildup(seed);
  return b;
}

// The seed moves the coefficient and the BMP efficiency; seed 1 gives 1.2 and 21.
CEDWashoff SampleWashoff(const wchar_t* pollut, double seed) {
  CEDWashoff w;
  w.SetPollut(pollut);
  w.SetFuncType(CEDWashoff::eWashoffRc);
  w.SetCoeff(0.2 + seed);
  w.SetExpon(1.5);
  w.SetSweepEffic(10);
  w.SetBmpEffic(20 + seed);
  return w;
}

// The unit area alone follows the seed, 51 for seed 1. The drain-to is left unset on purpose of
// the drawing test, which expects it to be empty after a read.
CEDLidEdit SampleLidEdit(double seed) {
  CEDLidEdit e;
  e.SetId(L"LE");
  e.SetsLidcontrl(L"雨水花园");
  e.SetnRepUnits(2);
  e.SetdUnitArea(50 + seed, eLidUnitArea);
  e.SetdWidth(10);
  e.SetbSw(1);
  e.SetdStradRainFall(30);
  e.SetbOut(1);
  return e;
}

// Both switches are 0 because their default is 1; a value lost in storage would otherwise look
// right. Seed 1 gives a saturation of 21 and a time of 2.
CEDLidAutoCalcRuleData SampleRules(double seed) {
  CEDLidAutoCalcRuleData r;
  r.SetIgnorSoilabst(0);
  r.SetSoilInitSatPer(20 + seed);
  r.SetSaveToEndSto(0);
  r.SetLidAddRule(2);
  r.SetLidAddStep(2.5);
  r.SetCalcType(L"规范B");
  r.SetPermeTime(1 + seed);
  return r;
}

// One flow record, one variety and one wash-off, so each nested part has something to store. The
// seed reaches the first flow parameter and the wash-off.
CEDWSData SampleWSData(double seed) {
  CEDWSFlowData flow;
  flow.SetUseJSPercent(1);
  flow.SetdPercent(90);
  flow.SetWSFlowCalcMethod(CEDWSFlowData::eCalcByAreaIndex);
  flow.SetdParm1(30 + seed);
  flow.SetdParm2(2);
  CEDWSVarietyData variety;
  variety.SetObjectName(L"COD");
  variety.SetMonthly(L"M1");
  CEDWSData data;
  data.SetWSFlowData(flow);
  data.SetWSVarietyDataArray(List({variety}));
  data.SetWashoffArray(List({SampleWashoff(L"COD", seed)}));
  return data;
}

// The first parameter carries the seed, 6 for seed 1 and 7 for seed 2, which is enough to make two
// samples unequal.
CEDJSData SampleJSData(double seed) {
  CEDJSData data;
  data.SetJSFlowCalcMethod(CEDJSData::eCalcByAreaIndexGivenKz);
  data.SetdParm1(5 + seed);
  data.SetdParm2(1.5);
  return data;
}

// A land use with every value away from its default; `seed` makes two
// samples differ in every part.
CEDLanduse SampleLanduse(double seed = 1, const wchar_t* id = L"居住区") {
  CEDLanduse lu;
  lu.SetId(id);
  lu.SetDesc(L"描述");
  lu.SetSweepInterval(7 + seed);
  lu.SetSweepRemoval(0.3 + seed);
  lu.SetSweepDays0(2 + seed);
  // The second build-up uses the next seed, so the two differ in their values as well as in the
  // pollutant. Seed 1 gives TSS with 1 and COD with 2, and the comparison test rebuilds exactly
  // these in reverse order.
  lu.SetBuildUpFunc(List({SampleBuildup(L"TSS", seed), SampleBuildup(L"COD", seed + 1)}));
  lu.SetWashoffFunc(List({SampleWashoff(L"TSS", seed)}));
  lu.SetSCData(rectest::SampleSubCatchData(seed));
  lu.SetlidEditArr(List({SampleLidEdit(seed)}));
  lu.SetTraditionUnderSurfaceEditArr(List({rectest::SampleSurfaceEdit(seed)}));
  lu.SetLidAutoCalcRuleData(SampleRules(seed));
  // Seed 1 gives 76 here and 0.6 for the runoff coefficient; both numbers are written out in the
  // exchange and drawing tests.
  lu.SetYearJLCtlRate(75 + seed);
  lu.SetRunOff(0.5 + seed / 10);
  lu.SetWSData(SampleWSData(seed));
  lu.SetJSData(SampleJSData(seed));
  return lu;
}

// The parts of a land use, each compared by its own rule.
struct LanduseParts {
  // Takes copies of everything, so the parts stay as they were when the land use is changed later.
  // Plain values and nested records are set in the initializer list; the arrays follow in the body
  // because their getters fill an array passed in by the caller.
  explicit LanduseParts(const CEDLanduse& lu)
      : sweep{lu.GetSweepInterval(), lu.GetSweepRemoval(), lu.GetSweepDays0()},
        rates{lu.GetYearJLCtlRate(), lu.GetRunOff()},
        scData(lu.GetSCData()),
        rules(lu.GetLidAutoCalcRuleData()),
        wsData(lu.GetWSData()),
        jsData(lu.GetJSData()) {
    lu.GetBuildUpFunc(buildups);
    lu.GetWashoffFunc(washoffs);
    lu.GetlidEditArr(lidEdits);
    lu.GetTraditionUnderSurfaceEditArr(surfaces);
  }
  double sweep[3];
  double rates[2];
  CArray<CEDBuildup> buildups;
  CArray<CEDWashoff> washoffs;
  CEDSubCatchData scData;
  CArray<CEDLidEdit> lidEdits;
  CArray<CEDTraditionUnderlyingSurfaceEdit> surfaces;
  CEDLidAutoCalcRuleData rules;
  CEDWSData wsData;
  CEDJSData jsData;

  // Compared exactly, without the tolerance of the land use's own comparison, because stored
  // doubles must come back unchanged.
  bool SameSweep(const LanduseParts& o) const {
    return sweep[0] == o.sweep[0] && sweep[1] == o.sweep[1] && sweep[2] == o.sweep[2];
  }
  // The comparison of land uses leaves the two rates out, so tests that care about them need this
  // check.
  bool SameRates(const LanduseParts& o) const { return rates[0] == o.rates[0] && rates[1] == o.rates[1]; }
};

// Which optional parts a stored layout holds.
struct Layout {
  // The tables fill these flags by position, so their order matters. runoffData covers the
  // subcatchment data together with the LID usages, and plotData covers the sewage and the
  // water-supply data.
  bool rates, runoffData, surfaces, rules, plotData;
};
constexpr Layout kCurrentLayout{true, true, true, true, true};

template <class T>
FilerSeq ListBlock(const CArray<T>& list) {
  // The number of items comes first, then the block of each item with its own version word. An
  // empty list is stored as a single 0.
  FilerSeq block;
  block.i32(static_cast<Adesk::Int32>(list.GetSize()));
  for (const T& item : list) block.seq(rectest::BlockOf(item));
  return block;
}

// A stored land use of `version` with the parts that `layout` holds, each
// part's block as its own writer writes it.
FilerSeq StoredLanduse(Adesk::UInt32 version, const Layout& layout, const CEDLanduse& lu) {
  // The rates sit between the sweep values and the build-ups, not at the end. In a layout without
  // them, everything after the sweep values moves up by two, so a reader must decide by version
  // before it goes on.
  const LanduseParts p(lu);
  FilerSeq block;
  // Only the outer version word follows the argument; the nested blocks carry the version their
  // own writers give them. The cast selects the base part alone, which has a block of its own.
  block.u32(version).seq(rectest::BlockOf(static_cast<const CEntDataBase&>(lu)));
  block.dbl(p.sweep[0]).dbl(p.sweep[1]).dbl(p.sweep[2]);
  if (layout.rates) block.dbl(p.rates[0]).dbl(p.rates[1]);
  block.seq(ListBlock(p.buildups)).seq(ListBlock(p.washoffs));
  if (layout.runoffData) block.seq(rectest::BlockOf(p.scData)).seq(ListBlock(p.lidEdits));
  if (layout.surfaces) block.seq(ListBlock(p.surfaces));
  if (layout.rules) block.seq(rectest::BlockOf(p.rules));
  if (layout.plotData) block.seq(rectest::BlockOf(p.wsData)).seq(rectest::BlockOf(p.jsData));
  return block;
}

// ---------------------------------------------------------------- LID sizing rules

TEST(LidAutoCalcRuleData, DefaultsComparisonAndExchange) {
  const CEDLidAutoCalcRuleData r;
  EXPECT_EQ(r.GetIgnorSoilabst(), 1);
  EXPECT_EQ(r.GetSoilInitSatPer(), 0.0);
  EXPECT_EQ(r.GetSaveToEndSto(), 1);
  EXPECT_EQ(r.GetLidAddRule(), 0);
  EXPECT_EQ(r.GetLidAddStep(), 5.0);
  EXPECT_EQ(r.GetCalcType(), L"海绵城市建设指南");
  EXPECT_EQ(r.GetPermeTime(), 2.0);

  // Each row changes one value of the seed 1 sample. The standard is compared without regard to
  // case and the numbers with a tolerance: a step of 2.5008 against 2.5 is off by 0.0008 and still
  // equal.
  struct {
    const char* label;
    std::function<void(CEDLidAutoCalcRuleData&)> change;
    bool equal;
  } const cases[] = {
      {"standard in other case", [](auto& x) { x.SetCalcType(L"规范b"); }, true},
      {"step within 0.001", [](auto& x) { x.SetLidAddStep(2.5008); }, true},
      {"saturation", [](auto& x) { x.SetSoilInitSatPer(30); }, false},
      {"time", [](auto& x) { x.SetPermeTime(9); }, false},
      {"rule", [](auto& x) { x.SetLidAddRule(3); }, false},
      {"ignore flag", [](auto& x) { x.SetIgnorSoilabst(1); }, false},
      {"storage flag", [](auto& x) { x.SetSaveToEndSto(1); }, false},
      {"standard", [](auto& x) { x.SetCalcType(L"规范C"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CEDLidAutoCalcRuleData changed = SampleRules(1);
    c.change(changed);
    EXPECT_EQ(changed == SampleRules(1), c.equal);
    // Both operators are checked, so they cannot drift apart.
    EXPECT_EQ(changed != SampleRules(1), !c.equal);
  }

  CEDLidAutoCalcRuleData sample = SampleRules(1);
  EXPECT_EQ(rectest::KeyOrder(sample), "IgnorSoilabst SoilInitSatPer SaveToEndSto LidAddRule LidAddStep CalcType PermeTime");
  EXPECT_TRUE(vtest::RoundTripXml(sample) == sample);
  // The standard is not trimmed; missing switches load as yes.
  EXPECT_EQ(vtest::LoadRecordXml(sample, "<Root><CalcType> 规范 </CalcType></Root>"), 1);
  EXPECT_EQ(sample.GetCalcType(), L" 规范 ");
  // The sample had both switches at 0, so these ones come from the load and not from the record.
  EXPECT_EQ(sample.GetIgnorSoilabst(), 1);
  EXPECT_EQ(sample.GetSaveToEndSto(), 1);
  // A missing rule number, unlike a missing switch, leaves the value the record already had.
  EXPECT_EQ(sample.GetLidAddRule(), 2);
  // Without an exchange this record reports 1, whereas a land use reports 0 for the same call.
  EXPECT_EQ(sample.DoExchange(nullptr), 1);
}

TEST(LidAutoCalcRuleData, DrawingBlock) {
  // Written out as numbers, not taken from the getters, so that the layout is pinned: 21 is 20
  // plus the seed, and the final 2 is 1 plus the seed.
  const FilerSeq block =
      FilerSeq().u32(100010).i32(0).dbl(21).i32(0).i32(2).dbl(2.5).str(L"规范B").dbl(2);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleRules(1)), block));
  AcDbMemFiler filer = block.Filer();
  CEDLidAutoCalcRuleData read;
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(read == SampleRules(1));

  // One above the current version is enough for a refusal. Two values follow the version word so
  // that the remaining count can show where the read stopped.
  AcDbMemFiler newer = FilerSeq().u32(100011).i32(0).dbl(21).Filer();
  CEDLidAutoCalcRuleData untouched;
  EXPECT_EQ(untouched.DwgInFields(&newer), Acad::eInvalidDwgVersion);
  EXPECT_TRUE(untouched == CEDLidAutoCalcRuleData());
  EXPECT_EQ(newer.remainingValues(), 2);  // nothing after the version word was read
}

// ---------------------------------------------------------------- land use in memory

TEST(Landuse, Defaults) {
  const CEDLanduse lu;
  const LanduseParts p(lu);
  EXPECT_EQ(lu.GetType(), eLandUse);
  EXPECT_EQ(p.sweep[0], 0.0);
  EXPECT_EQ(p.sweep[1], 0.0);
  EXPECT_EQ(p.sweep[2], 0.0);
  EXPECT_EQ(lu.GetYearJLCtlRate(), 80.0);
  EXPECT_EQ(lu.GetRunOff(), 0.65);
  EXPECT_TRUE(p.buildups.IsEmpty());
  EXPECT_TRUE(p.washoffs.IsEmpty());
  EXPECT_TRUE(p.lidEdits.IsEmpty());
  EXPECT_TRUE(p.surfaces.IsEmpty());
  // Compared through the exchanged values, so a mismatch shows which one differs.
  EXPECT_EQ(rectest::State(p.scData), rectest::State(CEDSubCatchData()));
  EXPECT_TRUE(p.rules == CEDLidAutoCalcRuleData());
  // The comparison above ignores case and small differences, so these defaults are also checked
  // exactly.
  EXPECT_EQ(p.rules.GetCalcType(), L"海绵城市建设指南");
  EXPECT_EQ(p.rules.GetLidAddStep(), 5.0);
  EXPECT_EQ(p.rules.GetPermeTime(), 2.0);
  EXPECT_TRUE(p.wsData == CEDWSData());
  EXPECT_TRUE(p.jsData == CEDJSData());
}

TEST(Landuse, ListGettersReplaceTheCallersListAndCopiesCarryEverything) {
  const CEDLanduse sample = SampleLanduse();
  // The caller's list starts with three items and ends with the two of the land use: the getter
  // clears it first and returns the new count.
  CArray<CEDBuildup> buildups = List({SampleBuildup(L"X", 9), SampleBuildup(L"Y", 9), SampleBuildup(L"Z", 9)});
  EXPECT_EQ(sample.GetBuildUpFunc(buildups), 2);
  ASSERT_EQ(buildups.GetSize(), 2);
  EXPECT_EQ(buildups[0].GetPollut(), L"TSS");
  // A land use without LID usages must empty the caller's list too, not leave it as it was.
  CArray<CEDLidEdit> edits = List({CEDLidEdit(), CEDLidEdit()});
  EXPECT_EQ(CEDLanduse().GetlidEditArr(edits), 0);
  EXPECT_TRUE(edits.IsEmpty());

  CEDLanduse assigned;
  assigned = sample;
  const CEDLanduse constructed(sample);
  // A braced list in a range-for needs one common type. `assigned` is not const and `constructed`
  // is, hence the cast on the first pointer.
  for (const CEDLanduse* copy : {static_cast<const CEDLanduse*>(&assigned), &constructed}) {
    // The exchange holds every value, the two rates and the sizing rules included.
    EXPECT_EQ(rectest::State(*copy), rectest::State(sample));
    // This alone would miss a lost rate, since the comparison does not look at the two rates.
    EXPECT_TRUE(*copy == sample);
  }
  CEDLanduse self = sample;
  // Assigning through the reference avoids the compiler's self-assignment warning. An assignment
  // that cleared its lists before reading the source would lose them here.
  const CEDLanduse& alias = self;
  self = alias;
  EXPECT_EQ(rectest::State(self), rectest::State(sample));
}

// Every row makes one change to the default sample. The sweep days go from 3 to 3.0005 and stay
// within the tolerance, while an interval of 8.01 against 8 does not. Lists are compared position
// by position, so the same two build-ups in the other order count as a difference.
TEST(Landuse, Comparison) {
  struct {
    const char* label;
    std::function<void(CEDLanduse&)> change;
    bool equal;
  } const cases[] = {
      {"same", [](CEDLanduse&) {}, true},
      {"annual control rate (not compared)", [](auto& lu) { lu.SetYearJLCtlRate(10); }, true},
      {"runoff coefficient (not compared)", [](auto& lu) { lu.SetRunOff(0.99); }, true},
      {"sweep days within 0.001", [](auto& lu) { lu.SetSweepDays0(3.0005); }, true},
      {"ID", [](auto& lu) { lu.SetId(L"商业区"); }, false},
      {"sweep interval", [](auto& lu) { lu.SetSweepInterval(8.01); }, false},
      {"sweep removal", [](auto& lu) { lu.SetSweepRemoval(0.5); }, false},
      {"build-ups in other order",
       [](auto& lu) { lu.SetBuildUpFunc(List({SampleBuildup(L"COD", 2), SampleBuildup(L"TSS", 1)})); }, false},
      {"one build-up fewer", [](auto& lu) { lu.SetBuildUpFunc(List({SampleBuildup(L"TSS", 1)})); }, false},
      {"wash-off", [](auto& lu) { lu.SetWashoffFunc(List({SampleWashoff(L"TSS", 2)})); }, false},
      {"wash-off pollutant case (counts)", [](auto& lu) { lu.SetWashoffFunc(List({SampleWashoff(L"tss", 1)})); },
       false},
      {"runoff data", [](auto& lu) { lu.SetSCData(rectest::SampleSubCatchData(2)); }, false},
      {"LID usages", [](auto& lu) { lu.SetlidEditArr(CArray<CEDLidEdit>()); }, false},
      {"surface usages", [](auto& lu) { lu.SetTraditionUnderSurfaceEditArr(List({rectest::SampleSurfaceEdit(2)})); },
       false},
      {"sizing rules", [](auto& lu) { lu.SetLidAutoCalcRuleData(SampleRules(2)); }, false},
      {"sewage data", [](auto& lu) { lu.SetWSData(SampleWSData(2)); }, false},
      {"water-supply data", [](auto& lu) { lu.SetJSData(SampleJSData(2)); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CEDLanduse changed = SampleLanduse();
    c.change(changed);
    EXPECT_EQ(changed == SampleLanduse(), c.equal);
    EXPECT_EQ(changed != SampleLanduse(), !c.equal);
  }
}

// ---------------------------------------------------------------- ID lists

CStringArray Ids(const CArray<CEDLanduse>& list) {
  // IDs come in list order and repeated ones are kept, which the tests for appending rely on.
  CStringArray ids;
  for (const CEDLanduse& lu : list) ids.Add(lu.GetId());
  return ids;
}

// The IDs are joined with "^" and turned into UTF-8, so a whole list can be checked against one
// narrow literal such as "P^Q".
std::string Joined(const CStringArray& ids) { return vplat::WideToUtf8(CDtFmt(ids).GetStr().str()); }

// ---------------------------------------------------------------- land use, project file

TEST(Landuse, PropertyExchange) {
  CEDLanduse sample = SampleLanduse();
  EXPECT_EQ(rectest::KeyOrder(sample),
            "ID sDesc sTag AcadHandle LanduseSweepInterval LanduseSweepRemoval LanduseSweepDays0 "
            "LanduseYearJLCtlRate LanduseRunOff BuildUpFunc WashoffFunc SUBCATCHDATA LLIDEDIT UnderSurfaceEdit "
            "LidAutoCalcRuleData WSDATA JSDATA");
  const std::string xml = vtest::StoreRecordXml(sample);
  // A list is one section with a Record child for each item, here the two build-ups.
  EXPECT_EQ(rectest::ChildNames(xml, "BuildUpFunc"), "Record Record");

  const CEDLanduse loaded = vtest::RoundTripXml(sample);
  EXPECT_EQ(rectest::State(loaded), rectest::State(sample));
  // The rates are checked by number: 75 + 1 here, and 0.5 + 1/10 for the runoff coefficient.
  EXPECT_EQ(loaded.GetYearJLCtlRate(), 76.0);
  EXPECT_EQ(loaded.GetRunOff(), 0.6);

  // Loading appends to the lists the record already holds.
  CEDLanduse holder = SampleLanduse(3);
  // The holder has two build-ups and the file two more, which makes four; the other lists go from
  // one to two. To get just the lists of the file, load into a new land use.
  EXPECT_EQ(vtest::LoadRecordXml(holder, xml), 1);
  const LanduseParts p(holder);
  EXPECT_EQ(p.buildups.GetSize(), 4);
  EXPECT_EQ(p.washoffs.GetSize(), 2);
  EXPECT_EQ(p.lidEdits.GetSize(), 2);
  EXPECT_EQ(p.surfaces.GetSize(), 2);
  // Index 2 is the first item from the file, because the holder's own two stay in front.
  EXPECT_TRUE(p.buildups[2] == SampleBuildup(L"TSS", 1));

  // Missing sections are skipped.
  CEDLanduse bare = SampleLanduse();
  EXPECT_EQ(vtest::LoadRecordXml(bare, "<Root><ID>x</ID></Root>"), 1);
  EXPECT_EQ(bare.GetId(), L"x");
  // With the ID put back, the full comparison shows that the load changed nothing else, lists
  // included.
  bare.SetId(L"居住区");
  EXPECT_EQ(rectest::State(bare), rectest::State(sample));

  // Without an exchange a land use reports 0, not 1 like its sizing rules.
  EXPECT_EQ(sample.DoExchange(nullptr), 0);
}

// ---------------------------------------------------------------- land use, drawing

TEST(Landuse, DrawingBlockGoldenAndRoundTrip) {
  CEDLanduse sample = SampleLanduse();
  // Starts as an error, so a status that was never set cannot pass for success.
  Acad::ErrorStatus es = Acad::eNotImplementedYet;
  const AcDbFilerValueList written = vtest::Written(sample, &es);
  EXPECT_EQ(es, Acad::eOk);
  // The expected block uses the same nested writers, so this checks which parts are written and in
  // what order. The literal head below pins actual values.
  EXPECT_TRUE(vtest::SameValues(written, StoredLanduse(100010, kCurrentLayout, sample)));
  // The head of the block, value by value.
  const FilerSeq head = FilerSeq()
                            .u32(100010)
                            .u32(100010)
                            .str(L"居住区")
                            .str(L"描述")
                            .str(L"")
                            .i32(eLandUse)
                            .dbl(8)
                            .dbl(1.3)
                            .dbl(3)
                            .dbl(76)
                            .dbl(0.6)
                            .i32(2);
  // Must stop the test when it fails: the range taken below would otherwise run past the end of
  // the written values.
  ASSERT_GT(written.size(), head.Values().size());
  // Twelve values: the outer version, the five of the base block, the three sweep values, the two
  // rates and the number of build-ups. With seed 1 the sweep values are 7 + 1, 0.3 + 1 and 2 + 1.
  EXPECT_TRUE(vtest::SameValues(AcDbFilerValueList(written.begin(), written.begin() + head.Values().size()), head));

  // Read back: everything but the ID (it comes from the drawing object) and
  // a LID usage's drain-to (set only at run time).
  CArray<CEDLidEdit> edits;
  // The getter hands out a copy, so the edited list has to be set again for the drain-to to reach
  // the land use.
  sample.GetlidEditArr(edits);
  edits[0].SetDrainTo(L"J1");
  sample.SetlidEditArr(edits);
  AcDbMemFiler filer(vtest::Written(sample));
  CEDLanduse read;
  // Set by hand because the read does not restore it; the comparison below would otherwise fail on
  // the ID alone.
  read.SetId(L"居住区");
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(filer.remainingValues(), 0);
  EXPECT_EQ(rectest::State(read), rectest::State(SampleLanduse()));
  EXPECT_EQ(LanduseParts(read).lidEdits[0].GetDrainTo(), L"");

  // A solution puts nothing into a drawing block and reads nothing back, and both calls still
  // report success.
  CEDLanduseSln sln;
  AcDbMemFiler none;
  EXPECT_EQ(sln.DwgOutFields(&none), Acad::eOk);
  EXPECT_EQ(sln.DwgInFields(&none), Acad::eOk);
  EXPECT_TRUE(none.values().empty());
}

// The record starts with the seed 1 values and the block holds those of seed 2, so the source of
// each part can be told afterwards. A part in the layout must come from the block; one that is
// absent must keep what the record had.
TEST(Landuse, EveryStoredLayout) {
  const CEDLanduse before = SampleLanduse(1);
  const CEDLanduse stored = SampleLanduse(2);
  // The runoff data appears at 100002, the rates at 100005, the surfaces at 100006, the sizing
  // rules at 100007 and the plot data at 100008. Versions between these repeat the layout before
  // them.
  struct {
    Adesk::UInt32 version;
    Layout layout;
  } const cases[] = {
      {100000, {false, false, false, false, false}},
      {100001, {false, false, false, false, false}},
      {100002, {false, true, false, false, false}},
      {100004, {false, true, false, false, false}},
      {100005, {true, true, false, false, false}},
      {100006, {true, true, true, false, false}},
      {100007, {true, true, true, true, false}},
      {100008, kCurrentLayout},
      {100010, kCurrentLayout},
      {100011, kCurrentLayout},  // no version of its own is refused
  };
  const LanduseParts was(before);
  const LanduseParts now(stored);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    AcDbMemFiler filer = StoredLanduse(c.version, c.layout, stored).Filer();
    CEDLanduse read = before;
    ASSERT_EQ(read.DwgInFields(&filer), Acad::eOk);
    // A wrong guess about the layout would leave values over or run out of them.
    EXPECT_EQ(filer.remainingValues(), 0);
    const LanduseParts got(read);
    // Each part is expected from `now` if the layout holds it and from `was` if not. For 100005
    // the rates and runoff data are new, while surfaces, rules and plot data stay old.
    const auto& rates = c.layout.rates ? now : was;
    const auto& runoff = c.layout.runoffData ? now : was;
    const auto& surfaces = c.layout.surfaces ? now : was;
    const auto& rules = c.layout.rules ? now : was;
    const auto& plot = c.layout.plotData ? now : was;
    EXPECT_TRUE(got.SameSweep(now));
    // The list is replaced, not extended: the result equals the stored one although the record
    // already held two build-ups. Loading from XML appends instead.
    EXPECT_TRUE(IsArrayEqual(got.buildups, now.buildups));
    EXPECT_TRUE(IsWashoffArrayEqual(got.washoffs, now.washoffs));
    EXPECT_TRUE(got.SameRates(rates));
    EXPECT_TRUE(got.scData == runoff.scData);
    EXPECT_TRUE(IsArrayEqual(got.lidEdits, runoff.lidEdits));
    EXPECT_TRUE(IsArrayEqual(got.surfaces, surfaces.surfaces));
    EXPECT_TRUE(got.rules == rules.rules);
    EXPECT_TRUE(got.wsData == plot.wsData);
    EXPECT_TRUE(got.jsData == plot.jsData);
  }
}

// A damaged part ends the read with its status: the parts before it are
// taken, it and the parts after it keep their values.
TEST(Landuse, DamagedPartsEndTheReadInOrder) {
  // Different seeds again, so a part that was taken can be told from one that was kept.
  const CEDLanduse before = SampleLanduse(1);
  const CEDLanduse stored = SampleLanduse(2);
  const LanduseParts was(before);
  const LanduseParts now(stored);
  const FilerSeq good = StoredLanduse(100010, kCurrentLayout, stored);
  const AcDbFilerValueList& values = good.Values();
  // Positions: version 1, base block 2-6, five doubles 7-11, build-up count 12.
  const size_t buildupCount = 11;
  // Indices count from zero, so position 12 is index 11, and the first build-up block starts with
  // its version word at index 12.
  const size_t firstBuildupVersion = 12;

  struct {
    const char* label;
    std::function<void(AcDbFilerValueList&)> damage;
    Acad::ErrorStatus status;
    // Also decides what is expected of the subcatchment data, which comes after the build-ups but
    // before the sizing rules.
    bool buildupsTaken;
  } const cases[] = {
      {"negative build-up count", [&](auto& v) { v[buildupCount] = AcDbFilerValue(Adesk::Int32(-1)); },
       Acad::eFilerError, false},
      {"build-up count beyond the values present (the filer ends after two)",
       [&](auto& v) {
         // The count claims two billion entries but the values stop after the second. Both
         // readable build-ups must be dropped as well, since the list is taken whole or not at
         // all.
         v[buildupCount] = AcDbFilerValue(Adesk::Int32(2000000000));
         // The end is index 12 plus the lengths of the two build-up blocks, so the cut falls
         // exactly between items.
         size_t end = firstBuildupVersion;
         for (const CEDBuildup& b : now.buildups) end += vtest::Written(b).size();
         v.resize(end);
       },
       Acad::eEndOfFile, false},
      {"newer build-up block", [&](auto& v) { v[firstBuildupVersion] = AcDbFilerValue(Adesk::UInt32(100011)); },
       Acad::eInvalidDwgVersion, false},
      {"newer sizing-rules block",
       [&](auto& v) {
         // How far in the sizing rules start depends on the lengths of all parts before them, so
         // the block is found by its content.
         const AcDbFilerValueList rules = vtest::Written(now.rules);
         const auto at = std::search(v.begin(), v.end(), rules.begin(), rules.end());
         // Guards the write below, which would otherwise go through the end iterator. It leaves
         // only this lambda, not the test.
         ASSERT_NE(at, v.end());
         *at = AcDbFilerValue(Adesk::UInt32(100011));
       },
       Acad::eInvalidDwgVersion, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    AcDbFilerValueList damaged = values;
    c.damage(damaged);
    AcDbMemFiler filer(damaged);
    CEDLanduse read = before;
    EXPECT_EQ(read.DwgInFields(&filer), c.status);
    const LanduseParts got(read);
    // The sweep values come before every damaged place, so they are the new ones in all rows.
    EXPECT_TRUE(got.SameSweep(now));
    EXPECT_TRUE(IsArrayEqual(got.buildups, c.buildupsTaken ? now.buildups : was.buildups));
    EXPECT_TRUE(got.scData == (c.buildupsTaken ? now : was).scData);
    // In the last row the rules are the damaged part and in the others the read ends before them,
    // so they and the plot data keep the old values throughout.
    EXPECT_TRUE(got.rules == was.rules);
    EXPECT_TRUE(got.wsData == was.wsData);
    EXPECT_TRUE(got.jsData == was.jsData);
  }
}

// ---------------------------------------------------------------- land-use solutions

CEDLanduseSln MakeSln(const wchar_t* name, std::initializer_list<CEDLanduse> landuses) {
  CEDLanduseSln sln;
  sln.SetName(name);
  sln.SetLanduseArr(List(landuses));
  return sln;
}

TEST(LanduseSln, AppendingGettersAndComparison) {
  // Both land uses have the same seed and differ only by ID, so the lists below can be followed by
  // name.
  const CEDLanduseSln sln = MakeSln(L"方案", {SampleLanduse(1, L"P"), SampleLanduse(1, L"Q")});
  // These getters add to the caller's list, unlike those of a land use, which replace it. X and Y
  // stay in front; callers who want only the solution's entries must pass an empty list.
  CArray<CEDLanduse> list = List({SampleLanduse(1, L"X"), SampleLanduse(1, L"Y")});
  sln.GetLanduseArr(list);
  EXPECT_EQ(Joined(Ids(list)), "X^Y^P^Q");
  CStringArray names;
  names.Add(L"N");
  sln.GetRecordNameArray(names);
  EXPECT_EQ(Joined(names), "N^P^Q");

  // IDs are compared without regard to case, so "p" equals "P". The solution's name behaves the
  // same way in the next check, but the order and number of land uses do count.
  EXPECT_TRUE(sln == MakeSln(L"方案", {SampleLanduse(1, L"p"), SampleLanduse(1, L"Q")}));
  EXPECT_TRUE(MakeSln(L"Abc", {}) == MakeSln(L"aBC", {}));
  EXPECT_TRUE(sln != MakeSln(L"方案2", {SampleLanduse(1, L"P"), SampleLanduse(1, L"Q")}));
  EXPECT_TRUE(sln != MakeSln(L"方案", {SampleLanduse(1, L"Q"), SampleLanduse(1, L"P")}));
  EXPECT_TRUE(sln != MakeSln(L"方案", {SampleLanduse(1, L"P")}));

  const CEDLanduseSln copy(sln);
  EXPECT_TRUE(copy == sln);
  // Starts with a land use of its own, which would remain as an extra entry if assignment added to
  // the list.
  CEDLanduseSln assigned = MakeSln(L"other", {SampleLanduse(1, L"Z")});
  assigned = sln;
  EXPECT_TRUE(assigned == sln);
}

TEST(LanduseSln, Merge) {
  CEDLanduseSln target = MakeSln(L"a", {SampleLanduse(1, L"P"), SampleLanduse(1, L"Q")});
  // The names "a" and "A" match, so the merge goes ahead. "q" takes the place of "Q" without
  // moving, "R" is new and goes to the end, and the target keeps its own name.
  EXPECT_EQ(target.Merge(MakeSln(L"A", {SampleLanduse(2, L"q"), SampleLanduse(1, L"R")})), 1);
  CStringArray names;
  target.GetRecordNameArray(names);
  EXPECT_EQ(Joined(names), "P^q^R");
  EXPECT_EQ(target.GetName(), L"a");

  // A solution with another name is turned down with 0, and the list stays as it was.
  EXPECT_EQ(target.Merge(MakeSln(L"B", {SampleLanduse(1, L"S")})), 0);
  names.RemoveAll();
  target.GetRecordNameArray(names);
  EXPECT_EQ(Joined(names), "P^q^R");

  CEDLanduseSln empty = MakeSln(L"A", {});
  EXPECT_EQ(empty.Merge(target), 1);
  // The seeds show whose values won: "q" has seed 2, so the earlier merge replaced the whole land
  // use and not just its ID.
  EXPECT_TRUE(empty == MakeSln(L"A", {SampleLanduse(1, L"P"), SampleLanduse(2, L"q"), SampleLanduse(1, L"R")}));
  EXPECT_EQ(empty.Merge(empty), 1);  // merging a solution into itself changes nothing
  names.RemoveAll();
  empty.GetRecordNameArray(names);
  EXPECT_EQ(Joined(names), "P^q^R");
}

TEST(LanduseSln, PropertyExchange) {
  // The two land uses have seeds 1 and 2, which lets the loop below compute the expected sample
  // from the index.
  CEDLanduseSln sln = MakeSln(L" 方案 ", {SampleLanduse(1, L"P"), SampleLanduse(2, L"Q")});
  EXPECT_EQ(rectest::KeyOrder(sln), "SolutionName Records");
  const std::string xml = vtest::StoreRecordXml(sln);
  CEDLanduseSln loaded;
  EXPECT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  EXPECT_EQ(loaded.GetName(), L" 方案 ");  // not trimmed
  CArray<CEDLanduse> landuses;
  loaded.GetLanduseArr(landuses);
  ASSERT_EQ(landuses.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(landuses[i].GetType(), eLandUse);
    // Everything comes back, the sizing rules and the two rates included.
    EXPECT_EQ(rectest::State(landuses[i]), rectest::State(SampleLanduse(1.0 + i, i ? L"Q" : L"P")));
    EXPECT_TRUE(landuses[i].GetLidAutoCalcRuleData() == SampleRules(1.0 + i));
  }
  // Loading again appends.
  EXPECT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  // Loading does not match IDs the way Merge does, so each land use is now in the list twice.
  CStringArray names;
  loaded.GetRecordNameArray(names);
  EXPECT_EQ(Joined(names), "P^Q^P^Q");
  EXPECT_EQ(sln.DoExchange(nullptr), 1);
}

}  // namespace
