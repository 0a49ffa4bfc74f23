// Sewage and water-supply plots and their plot data: defaults, the design
// sewage flow, comparison tolerances, both persistent forms, and the readers
// that pass over the drawing's values or meet damaged blocks.
#include <gtest/gtest.h>

#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/WorkingDatabase.h"
#include "SubRecordSamples.h"
#include "entities/SubcatchPlots.h"

using namespace SysEntity;
using namespace rectest;
using vtest::FilerSeq;

namespace {

// Every value differs from the constructor's defaults (0, 80, by population, 800, 120), so a field
// that a writer, reader or copy skips shows as a difference. FlowBlock spells out the same numbers
// and has to change together with them.
CEDWSFlowData SampleFlow() {
  CEDWSFlowData f;
  f.SetUseJSPercent(1);
  f.SetdPercent(90);
  f.SetWSFlowCalcMethod(CEDWSFlowData::eCalcByAreaIndex);
  f.SetdParm1(0.5);
  f.SetdParm2(1.5);
  return f;
}

CEDWSVarietyData SampleVariety(const wchar_t* name = L"TSS") {
  CEDWSVarietyData v;
  v.SetObjectName(name);
  v.SetMonthly(L"M1");
  v.SetDaily(L"D1");
  v.SetHourly(L"H1");
  v.SetWeekend(L"W1");
  return v;
}

CEDWashoff SampleWashoff(const wchar_t* pollut = L"TSS") {
  CEDWashoff w;
  w.SetPollut(pollut);
  w.SetFuncType(CEDWashoff::eWashoffEmc);
  w.SetCoeff(2.5);
  return w;
}

// Holds exactly one variety and one wash-off. The list tests depend on that: after a failed read a
// size of 1 means that the old list was kept, and 0 that it was replaced.
CEDWSData SampleWSData() {
  CEDWSData d;
  d.SetWSFlowData(SampleFlow());
  d.SetWSVarietyDataArray(One(SampleVariety()));
  d.SetWashoffArray(One(SampleWashoff()));
  return d;
}

CEDJSData SampleJSData() {
  CEDJSData d;
  d.SetJSFlowCalcMethod(CEDJSData::eCalcByAreaIndexGivenKz);
  d.SetdParm1(30);
  d.SetdParm2(1.3);
  return d;
}

CEDSubcatchWS SampleWSPlot() {
  CEDSubcatchWS p;
  p.SetId(L"W1");
  p.SetDesc(L"d");
  p.SetTag(L"t");
  p.SetLandType(L"居住区");
  p.SetOutNode(L"J1");
  p.SetArea(2.5);
  p.SetBounds(SampleBounds());
  p.SetWSData(SampleWSData());
  return p;
}

CEDSubcatchJS SampleJSPlot() {
  CEDSubcatchJS p;
  p.SetId(L"G1");
  p.SetDesc(L"d");
  p.SetTag(L"t");
  p.SetLandType(L"商业区");
  p.SetArea(3.5);
  p.SetBounds(SampleBounds());
  p.SetJSData(SampleJSData());
  return p;
}

// The stored order is version word, share flag, share, method, then the two parameters. It is
// written out by hand rather than taken from the writer, so a changed order fails. Passing 100011
// gives a block that the reader refuses.
FilerSeq FlowBlock(Adesk::UInt32 version = 100010) {
  return FilerSeq().u32(version).i32(1).dbl(90).i32(1).dbl(0.5).dbl(1.5);
}
FilerSeq VarietyBlock(Adesk::UInt32 version = 100010) {
  return FilerSeq().u32(version).str(L"TSS").str(L"M1").str(L"D1").str(L"H1").str(L"W1");
}
FilerSeq JSBlock(Adesk::UInt32 version = 100010) { return FilerSeq().u32(version).i32(2).dbl(30).dbl(1.3); }
// The sewage data has no version word of its own: it starts straight with the flow block. Each
// list follows as a 32-bit count and that many blocks, here one each.
FilerSeq WSDataBlock() {
  return FilerSeq().seq(FlowBlock()).i32(1).seq(VarietyBlock()).i32(1).seq(BlockOf(SampleWashoff()));
}

// A kind of -1 is what a plot without a type writes. This block follows the plot's own version
// word, so a plot starts with two version words, and the parameter here sets the inner one.
FilerSeq PlotBase(const wchar_t* id, int kind = -1, Adesk::UInt32 version = 100010) {
  return FilerSeq().u32(version).str(id).str(L"d").str(L"t").i32(kind);
}

// ---------------------------------------------------------------- values

TEST(PlotData, Defaults) {
  const CEDWSFlowData flow;
  EXPECT_EQ(flow.GetUseJSPercent(), 0);
  EXPECT_EQ(flow.GetdPercent(), 80.0);
  EXPECT_EQ(flow.GetWSFlowCalcMethod(), CEDWSFlowData::eCalcByPopulation);
  EXPECT_EQ(flow.GetdParm1(), 800.0);
  EXPECT_EQ(flow.GetdParm2(), 120.0);

  const CEDWSVarietyData variety;
  EXPECT_EQ(variety.GetObjectName(), L"FLOW");
  for (const CString& pattern : {variety.GetMonthly(), variety.GetDaily(), variety.GetHourly(), variety.GetWeekend()}) {
    EXPECT_EQ(pattern, L"无");
  }

  const CEDWSData data;
  // All three targets start with sample contents, so the getters must overwrite them for the
  // checks to hold; default targets would pass even if a getter did nothing.
  CEDWSFlowData gotFlow = SampleFlow();
  CArray<CEDWSVarietyData> varieties = One(SampleVariety());
  CArray<CEDWashoff> washoffs = One(SampleWashoff());
  EXPECT_TRUE(data.GetWSFlowData(gotFlow));
  EXPECT_TRUE(data.GetWSVarietyDataArray(varieties));
  EXPECT_TRUE(data.GetWashoffArray(washoffs));
  EXPECT_TRUE(gotFlow == CEDWSFlowData());
  EXPECT_EQ(varieties.GetSize() + washoffs.GetSize(), 0);  // the getters replace the caller's lists

  const CEDJSData js;
  EXPECT_EQ(js.GetJSFlowCalcMethod(), CEDJSData::eCalcByPopulation);
  EXPECT_EQ(js.GetdParm1(), 800.0);
  EXPECT_EQ(js.GetdParm2(), 120.0);

  const CEDSubcatchWS ws;
  EXPECT_EQ(ws.GetType(), kNoType);
  EXPECT_EQ(ws.GetLandType(), L"");
  EXPECT_EQ(ws.GetOutNode(), L"");
  EXPECT_EQ(ws.GetArea(), 0.0);
  EXPECT_TRUE(ws.GetRefBoundEnt().isNull());
  EXPECT_TRUE(ws.GetWSData() == CEDWSData());

  const CEDSubcatchJS jsPlot;
  EXPECT_EQ(jsPlot.GetType(), kNoType);
  EXPECT_EQ(jsPlot.GetArea(), 0.0);
  AcArray<AcGePoint3d> points;
  EXPECT_EQ(jsPlot.GetBounds(points) + ws.GetBounds(points), 0);
  EXPECT_TRUE(jsPlot.GetJSData() == CEDJSData());
}

TEST(PlotData, DesignSewageFlow) {
  // Method 0 multiplies both parameters by the area and divides by the seconds of a day: 120 * 800
  // * 2 / 86400 = 2.2222. Methods 1 and 2 divide by 86.4 instead: 0.5 * 1.5 * 2 / 86.4 = 0.017361.
  // The method numbers 3 and -1, and an area of 0, give a flow of 0.
  struct {
    int method;
    double parm1, parm2, area, litresPerSecond;
  } const cases[] = {
      {0, 800, 120, 2, 120.0 * 800 * 2 / 86400},  // 2.2222
      {1, 0.5, 1.5, 2, 0.017361},
      {2, 0.5, 1.5, 2, 0.017361},
      {3, 800, 120, 2, 0.0},
      {-1, 800, 120, 2, 0.0},
      {0, 800, 120, 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    for (int useShare : {0, 1}) {  // the water-supply share does not enter
      CEDWSFlowData f;
      f.SetWSFlowCalcMethod(static_cast<CEDWSFlowData::WSFlowCalcMethod>(c.method));
      f.SetdParm1(c.parm1);
      f.SetdParm2(c.parm2);
      f.SetUseJSPercent(useShare);
      // Each case runs with flag and share at (0, 80) and at (1, 50) against one expected value,
      // so a formula that starts to use either of them fails.
      f.SetdPercent(useShare ? 50 : 80);
      EXPECT_NEAR(f.GetGdLL(c.area), c.litresPerSecond, 1e-6);
    }
  }
}

TEST(PlotData, ComparisonsUseTheirTolerances) {
  const CEDWSFlowData flow = SampleFlow();
  // Changes one field on a copy of the base flow, so an unequal result can be traced to that
  // field.
  auto flowWith = [&](auto change) {
    CEDWSFlowData f = flow;
    change(f);
    return f;
  };
  struct {
    const char* what;
    CEDWSFlowData other;
    bool equal;
  } const flowCases[] = {
      {"Parm1 by 0.0005", flowWith([](CEDWSFlowData& f) { f.SetdParm1(0.5005); }), true},
      {"Parm1 by 0.002", flowWith([](CEDWSFlowData& f) { f.SetdParm1(0.502); }), false},
      {"Parm2 by 0.002", flowWith([](CEDWSFlowData& f) { f.SetdParm2(1.502); }), false},
      {"share by 0.0009", flowWith([](CEDWSFlowData& f) { f.SetdPercent(90.0009); }), true},
      {"share by 0.01", flowWith([](CEDWSFlowData& f) { f.SetdPercent(90.01); }), false},
      {"flag", flowWith([](CEDWSFlowData& f) { f.SetUseJSPercent(0); }), false},
      {"method", flowWith([](CEDWSFlowData& f) { f.SetWSFlowCalcMethod(CEDWSFlowData::eCalcByAreaIndexGivenKz); }),
       false},
  };
  for (const auto& c : flowCases) {
    SCOPED_TRACE(c.what);
    // The table brackets the tolerances. A first parameter off by 0.0005 still counts as equal and
    // one off by 0.002 does not; for the share the limit lies between 0.0009 and 0.01. Both
    // operators are checked so that they stay opposites.
    EXPECT_EQ(flow == c.other, c.equal);
    EXPECT_EQ(flow != c.other, !c.equal);
  }

  // Names and patterns compare without regard to case, so "tss" with "m1" equals "TSS" with "M1".
  CEDWSVarietyData upper = SampleVariety(L"tss");
  upper.SetMonthly(L"m1");
  EXPECT_TRUE(upper == SampleVariety());
  CEDWSVarietyData otherWeekend = SampleVariety();
  otherWeekend.SetWeekend(L"W2");
  EXPECT_TRUE(otherWeekend != SampleVariety());

  CEDJSData js = SampleJSData();
  js.SetdParm1(30.0005);
  EXPECT_TRUE(js == SampleJSData());
  // The first parameter is still 30.0005, which was just accepted as equal to 30, so the mismatch
  // comes from 1.302 against 1.3.
  js.SetdParm2(1.302);
  EXPECT_FALSE(js == SampleJSData());
  CEDJSData method = SampleJSData();
  method.SetJSFlowCalcMethod(CEDJSData::eCalcByAreaIndex);
  EXPECT_TRUE(method != SampleJSData());
}

TEST(PlotData, ListComparisonsFollowTheOrder) {
  CArray<CEDWashoff> ab, ba, a;
  ab.Add(SampleWashoff(L"A"));
  ab.Add(SampleWashoff(L"B"));
  ba.Add(SampleWashoff(L"B"));
  ba.Add(SampleWashoff(L"A"));
  a.Add(SampleWashoff(L"A"));
  EXPECT_TRUE(IsWashoffArrayEqual(ab, ab));
  EXPECT_FALSE(IsWashoffArrayEqual(ab, ba));
  // The shorter list is a prefix of the longer one, so the comparison has to look at the sizes and
  // not just at the items that both have.
  EXPECT_FALSE(IsWashoffArrayEqual(ab, a));
  EXPECT_TRUE(IsWashoffArrayEqual(CArray<CEDWashoff>(), CArray<CEDWashoff>()));

  CArray<CEDWSVarietyData> v1 = One(SampleVariety(L"TSS")), v2 = One(SampleVariety(L"tss"));
  EXPECT_TRUE(IsWSVarietyArrayEqual(v1, v2));
  v2.Add(SampleVariety());
  EXPECT_FALSE(IsWSVarietyArrayEqual(v1, v2));

  CEDWSData data = SampleWSData();
  EXPECT_TRUE(data == SampleWSData());
  data.SetWashoffArray(ba);
  EXPECT_TRUE(data != SampleWSData());
}

TEST(PlotSetters, TrimAndCopy) {
  CEDSubcatchWS ws;
  EXPECT_TRUE(ws.SetLandType(L" 居住区 "));
  ws.SetOutNode(L" J1 ");
  EXPECT_EQ(ws.GetLandType(), L"居住区");
  // The outlet node keeps its spaces here, while the land type is trimmed. The storm-water
  // subcatchment's setter of the same name does trim, so the two do not behave alike.
  EXPECT_EQ(ws.GetOutNode(), L" J1 ");
  CEDSubcatchJS js;
  EXPECT_TRUE(js.SetLandType(L"\t商业区"));
  EXPECT_EQ(js.GetLandType(), L"商业区");

  vtest::WorkingDatabase wdb;
  CEDSubcatchWS source = SampleWSPlot();
  source.SetObjectId(wdb.AddObject());
  source.SetRefBoundEnt(wdb.AddObject());
  CEDSubcatchWS assigned;
  assigned = source;
  const CEDSubcatchWS copy(source);
  // The cast gives both entries the type const CEDSubcatchWS*, because a braced list in a
  // range-for needs a single type.
  for (const CEDSubcatchWS* p : {&copy, static_cast<const CEDSubcatchWS*>(&assigned)}) {
    EXPECT_EQ(p->GetObjectId(), source.GetObjectId());
    EXPECT_EQ(p->GetRefBoundEnt(), source.GetRefBoundEnt());
    EXPECT_EQ(State(*p), State(source));
  }

  CEDSubcatchJS jsSource = SampleJSPlot();
  jsSource.SetRefBoundEnt(wdb.AddObject());
  CEDSubcatchJS jsCopy;
  jsCopy = jsSource;
  AcArray<AcGePoint3d> points;
  EXPECT_EQ(jsCopy.GetBounds(points), 2);
  EXPECT_EQ(jsCopy.GetRefBoundEnt(), jsSource.GetRefBoundEnt());
  // Drawing values are compared here because this class exchanges no keys, so an XML comparison
  // would not notice a lost field. The bounds and the boundary entity are not in the drawing block
  // either, hence their own checks above.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(jsCopy), vtest::Written(jsSource)));
}

// ---------------------------------------------------------------- exchange

TEST(PlotExchange, KeysInOrder) {
  EXPECT_EQ(KeyOrder(SampleFlow()), "bUseJSPercent WSPercent CalcMethod Parm1 Parm2");
  EXPECT_EQ(KeyOrder(SampleVariety()), "Type MONTHLY DAILY HOURLY WEEKEND");
  EXPECT_EQ(KeyOrder(SampleWSData()), "WSVolume WSVariety WashoffFunc");
  EXPECT_EQ(KeyOrder(SampleJSData()), "CalcMethod Parm1 Parm2");
  EXPECT_EQ(KeyOrder(SampleWSPlot()),
            "ID sDesc sTag AcadHandle LandType outNode area SubCExtInflow PntsSubCatchBound IdRefBound "
            "SUBCATCHWSDATA");
  for (int r : {CEDWSFlowData().DoExchange(nullptr), CEDWSVarietyData().DoExchange(nullptr),
                CEDWSData().DoExchange(nullptr), CEDJSData().DoExchange(nullptr)}) {
    EXPECT_EQ(r, 1);
  }
  EXPECT_EQ(CEDSubcatchWS().DoExchange(nullptr), 0);
}

TEST(PlotExchange, SewagePlotRoundTrip) {
  vtest::WorkingDatabase wdb;
  CEDSubcatchWS source = SampleWSPlot();
  source.SetObjectId(wdb.AddObject());
  source.SetRefBoundEnt(wdb.AddObject(0x4C));
  const std::string xml = vtest::StoreRecordXml(source);
  // Points are stored as x,y,z with six decimals and joined by ^, and the entity as its
  // hexadecimal handle, so 0x4C becomes 4C. Searching for both elements as one string also fixes
  // that they are adjacent.
  EXPECT_NE(xml.find("<PntsSubCatchBound>1.000000,2.000000,0.000000^3.500000,4.000000,0.000000</PntsSubCatchBound>"
                     "<IdRefBound>4C</IdRefBound>"),
            std::string::npos)
      << xml;
  CEDSubcatchWS loaded;
  ASSERT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  EXPECT_EQ(State(loaded), State(source));
  EXPECT_TRUE(loaded.GetWSData() == SampleWSData());
  EXPECT_EQ(loaded.GetOutNode(), L"J1");
  EXPECT_EQ(loaded.GetRefBoundEnt(), source.GetRefBoundEnt());
}

TEST(PlotExchange, PlotDataListsAppendOnLoad) {
  CEDWSData source = SampleWSData();
  const std::string xml = vtest::StoreRecordXml(source);
  CEDWSData target;
  // Loading adds to a list, unlike the getters and the drawing reader, which replace it. The
  // target therefore ends with EARLIER and then TSS, and loading into a used record makes its
  // lists grow.
  target.SetWashoffArray(One(SampleWashoff(L"EARLIER")));
  ASSERT_EQ(vtest::LoadRecordXml(target, xml), 1);
  CArray<CEDWashoff> washoffs;
  target.GetWashoffArray(washoffs);
  ASSERT_EQ(washoffs.GetSize(), 2);
  EXPECT_EQ(washoffs[0].GetPollut(), L"EARLIER");
  EXPECT_EQ(washoffs[1].GetPollut(), L"TSS");

  // The bUseJSPercent default applies to a missing key; texts are not trimmed.
  CEDWSData partial = SampleWSData();
  // Starts from a filled record to show what a missing key does: the flag falls from 1 to 0, the
  // second parameter keeps 1.5, and the new variety has 无 for the patterns that its record lacks.
  ASSERT_EQ(vtest::LoadRecordXml(partial, "<Root><WSVolume><Parm1>7</Parm1></WSVolume><WSVariety><Record>"
                                          "<Type> COD </Type></Record></WSVariety></Root>"),
            1);
  CEDWSFlowData flow;
  partial.GetWSFlowData(flow);
  EXPECT_EQ(flow.GetUseJSPercent(), 0);
  EXPECT_EQ(flow.GetdParm1(), 7.0);
  EXPECT_EQ(flow.GetdParm2(), 1.5);
  CArray<CEDWSVarietyData> varieties;
  partial.GetWSVarietyDataArray(varieties);
  ASSERT_EQ(varieties.GetSize(), 2);
  EXPECT_EQ(varieties[1].GetObjectName(), L" COD ");
  EXPECT_EQ(varieties[1].GetMonthly(), L"无");
}

TEST(PlotExchange, WaterSupplyPlotExchangesNothing) {
  CEDSubcatchJS source = SampleJSPlot();
  // Starts at -1 so that the 1 must have come from the call. The stored text equals a document
  // written with an empty callback, and loading reports 1 too, although the keys it is given are
  // ignored.
  int stored = -1;
  EXPECT_EQ(vtest::StoreRecordXml(source, L"Root", &stored), vtest::StoreXml([](CXTPPropExchange*) {}));
  EXPECT_EQ(stored, 1);
  CEDSubcatchJS loaded;
  EXPECT_EQ(vtest::LoadRecordXml(loaded, "<Root><ID>G9</ID><LandType>X</LandType><area>5</area></Root>"), 1);
  EXPECT_EQ(loaded.GetId(), L"");
  EXPECT_EQ(loaded.GetLandType(), L"");
  EXPECT_EQ(loaded.GetArea(), 0.0);
  EXPECT_EQ(loaded.DoExchange(nullptr), 1);
}

// ---------------------------------------------------------------- drawing

TEST(PlotDwg, GoldenBlocks) {
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleFlow()), FlowBlock()));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleVariety()), VarietyBlock()));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleJSData()), JSBlock()));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleWSData()), WSDataBlock()));
  // The plot writes its own version word, the base block, land type, outlet node, area, external
  // inflow and the nested data. The water-supply plot below follows the same pattern without the
  // node.
  EXPECT_TRUE(vtest::SameValues(
      vtest::Written(SampleWSPlot()),
      FilerSeq().u32(100010).seq(PlotBase(L"W1")).str(L"居住区").str(L"J1").dbl(2.5).dbl(0).seq(WSDataBlock())));
  EXPECT_TRUE(vtest::SameValues(
      vtest::Written(SampleJSPlot()),
      FilerSeq().u32(100010).seq(PlotBase(L"G1")).str(L"商业区").dbl(3.5).dbl(0).seq(JSBlock())));
}

TEST(PlotDwg, PlotReadersPassOverTheDrawingsValues) {
  CEDSubcatchWS ws;
  ws.SetId(L"FROM-DRAWING");
  ws.SetOutNode(L"J-OLD");
  ws.SetArea(9);
  // The stored values that get dropped differ from what the record holds: J-NEW, 5 and 0.7 against
  // J-OLD, 9 and 0. They still have to be read from the filer, or the nested sewage data behind
  // them would be taken from the wrong position.
  AcDbMemFiler wsFiler =
      FilerSeq().u32(100010).seq(PlotBase(L"W1", 13)).str(L"居住区").str(L"J-NEW").dbl(5).dbl(0.7).seq(WSDataBlock())
          .Filer();
  EXPECT_EQ(ws.DwgInFields(&wsFiler), Acad::eOk);
  EXPECT_EQ(ws.GetId(), L"FROM-DRAWING");
  EXPECT_EQ(ws.GetType(), eSubcatchWS);  // the base block's kind is taken
  EXPECT_EQ(ws.GetLandType(), L"居住区");
  EXPECT_EQ(ws.GetOutNode(), L"J-OLD");
  EXPECT_EQ(ws.GetArea(), 9.0);
  EXPECT_TRUE(ws.GetWSData() == SampleWSData());
  EXPECT_NE(State(ws).find("<SubCExtInflow>0</SubCExtInflow>"), std::string::npos);

  CEDSubcatchJS js;
  js.SetArea(9);
  AcDbMemFiler jsFiler =
      FilerSeq().u32(100010).seq(PlotBase(L"G1")).str(L"商业区").dbl(5).dbl(6).seq(JSBlock()).Filer();
  // The record has no id and does not take the stored G1, so the block written back below has an
  // empty id, while its description and tag are the stored ones.
  EXPECT_EQ(js.DwgInFields(&jsFiler), Acad::eOk);
  EXPECT_EQ(js.GetLandType(), L"商业区");
  EXPECT_EQ(js.GetArea(), 9.0);
  EXPECT_TRUE(js.GetJSData() == SampleJSData());
  // The second value was dropped too: the record writes its default again.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(js), FilerSeq().u32(100010).seq(PlotBase(L"", -1)).str(L"商业区")
                                                        .dbl(9).dbl(0).seq(JSBlock())));
}

TEST(PlotDwg, SewageDataListCounts) {
  // Lists are read one after the other. A negative variety count leaves both at one item; a
  // negative wash-off count comes after the varieties were already replaced by none, giving 0 and
  // 1. A count of 100000 with one block behind it runs out of values and keeps the old wash-offs.
  struct {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
    int varieties, washoffs;  // afterwards, starting from one of each
  } const cases[] = {
      {"zero counts", FilerSeq().seq(FlowBlock()).i32(0).i32(0), Acad::eOk, 0, 0},
      {"negative variety count", FilerSeq().seq(FlowBlock()).i32(-1).i32(0), Acad::eFilerError, 1, 1},
      {"negative wash-off count", FilerSeq().seq(FlowBlock()).i32(0).i32(-1), Acad::eFilerError, 0, 1},
      {"count beyond the values", FilerSeq().seq(FlowBlock()).i32(0).i32(100000).seq(BlockOf(SampleWashoff())),
       Acad::eEndOfFile, 0, 1},
      {"two of each", FilerSeq().seq(FlowBlock()).i32(2).seq(VarietyBlock()).seq(VarietyBlock())
                          .i32(2).seq(BlockOf(SampleWashoff())).seq(BlockOf(SampleWashoff())),
       Acad::eOk, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CEDWSData d = SampleWSData();
    AcDbMemFiler filer = c.block.Filer();
    EXPECT_EQ(d.DwgInFields(&filer), c.status);
    CArray<CEDWSVarietyData> varieties;
    CArray<CEDWashoff> washoffs;
    d.GetWSVarietyDataArray(varieties);
    d.GetWashoffArray(washoffs);
    EXPECT_EQ(varieties.GetSize(), c.varieties);
    EXPECT_EQ(washoffs.GetSize(), c.washoffs);
  }
}

TEST(PlotDwg, NewerNestedBlocksAreRefusedAndStopTheRead) {
  const Acad::ErrorStatus kNewer = Acad::eInvalidDwgVersion;
  {
    SCOPED_TRACE("newer flow block");
    CEDWSData d;
    AcDbMemFiler filer = FilerSeq().seq(FlowBlock(100011)).i32(1).seq(VarietyBlock()).i32(0).Filer();
    EXPECT_EQ(d.DwgInFields(&filer), kNewer);
    EXPECT_TRUE(d == CEDWSData());
  }
  {
    // Neither the refused variety nor the valid wash-off behind it reaches the record, so one sum
    // of 0 covers both lists.
    SCOPED_TRACE("newer variety block");
    CEDWSData d;
    AcDbMemFiler filer =
        FilerSeq().seq(FlowBlock()).i32(1).seq(VarietyBlock(100011)).i32(1).seq(BlockOf(SampleWashoff())).Filer();
    EXPECT_EQ(d.DwgInFields(&filer), kNewer);
    CArray<CEDWSVarietyData> varieties;
    CArray<CEDWashoff> washoffs;
    d.GetWSVarietyDataArray(varieties);
    d.GetWashoffArray(washoffs);
    EXPECT_EQ(varieties.GetSize() + washoffs.GetSize(), 0);
  }
  {
    // The plot must hand on the status of the nested read; returning eOk here would pass off a
    // half-read plot as complete.
    SCOPED_TRACE("newer sewage flow inside a plot");
    CEDSubcatchWS ws;
    AcDbMemFiler filer = FilerSeq().u32(100010).seq(PlotBase(L"W1")).str(L"LU").str(L"J").dbl(1).dbl(0)
                             .seq(FlowBlock(100011)).i32(0).i32(0).Filer();
    EXPECT_EQ(ws.DwgInFields(&filer), kNewer);
  }
  {
    SCOPED_TRACE("newer water-supply block inside a plot");
    CEDSubcatchJS js;
    AcDbMemFiler filer = FilerSeq().u32(100010).seq(PlotBase(L"G1")).str(L"LU").dbl(1).dbl(0).seq(JSBlock(100011))
                             .Filer();
    EXPECT_EQ(js.DwgInFields(&filer), kNewer);
    EXPECT_TRUE(js.GetJSData() == CEDJSData());
  }
  {
    // The plot's own version word is current and the base block's is not. The land type stays
    // empty because the base block comes first and its failure ends the read.
    SCOPED_TRACE("newer base block of a plot");
    CEDSubcatchJS js;
    AcDbMemFiler filer = FilerSeq().u32(100010).seq(PlotBase(L"G1", -1, 100011)).str(L"LU").dbl(1).dbl(0)
                             .seq(JSBlock()).Filer();
    EXPECT_EQ(js.DwgInFields(&filer), kNewer);
    EXPECT_EQ(js.GetLandType(), L"");
  }
}

}  // namespace
