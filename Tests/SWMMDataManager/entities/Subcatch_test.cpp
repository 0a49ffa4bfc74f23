// Storm-water subcatchments and their land factors: defaults, setters and
// list accessors, copying, the exchange with its boundary keys and list
// sections, and the drawing block with its four layouts and damaged parts.
#include <gtest/gtest.h>

#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/WorkingDatabase.h"
#include "SubRecordSamples.h"
#include "entities/Subcatch.h"

using namespace SysEntity;
using namespace rectest;
using vtest::FilerSeq;
using CLandFactor = CEDSubcatch::CLandFactor;

namespace {

CNamedArray Buildup(const wchar_t* name, double value) {
  CNamedArray b;
  b.AddOne(name, value);
  return b;
}

CEDLidEdit SampleLidEdit(const wchar_t* control = L"BC1") {
  CEDLidEdit u;
  u.SetId(L"U1");
  u.SetsLidcontrl(control);
  u.SetnRepUnits(3);
  return u;
}

CLandFactor SampleLandFactor(const wchar_t* name = L"LU1") {
  CLandFactor f;
  f.SetName(name);
  f.SetFraction(40);
  f.SetPollutbuildupArr(Buildup(L"TSS", 2.5));
  return f;
}

// The subcatchment's own numbers differ from their defaults, and the two control rates (75 and 85)
// also from each other, though both default to 70, so a skipped or swapped field shows. Tests that
// need a boundary entity add one from a working database.
CEDSubcatch SampleSubcatch() {
  CEDSubcatch s;
  s.SetId(L"S1");
  s.SetDesc(L"d");
  s.SetTag(L"t");
  s.SetLandType(L"居住区");
  s.SetGage(L"RG1");
  s.SetOutNode(L"J1");
  s.SetArea(2.5);
  s.SetWidth(300);
  s.SetExtInflow(0.1);
  s.SetRunOffCoef(0.8);
  s.SetYearRunOffCtlRate(75);
  s.SetMaxYearRunOffCtlRate(85);
  s.SetBounds(SampleBounds());
  s.SetSCData(SampleSubCatchData());
  s.SetGrdWat(SampleGroundwater());
  s.SetlidEditArr(One(SampleLidEdit()));
  s.SetTraditionUnderSurfaceEditArr(One(SampleSurfaceEdit()));
  s.SetPollutInitbuildup(Buildup(L"BOD", 1.5));
  s.SetLandFactorArr(One(SampleLandFactor()));
  return s;
}

FilerSeq LandFactorBlock(const CLandFactor& f, Adesk::UInt32 version = 100010) {
  CNamedArray buildup;
  f.GetPollutbuildupArr(buildup);
  return FilerSeq().u32(version).str(f.GetName()).dbl(f.GetFraction()).seq(BlockOf(buildup));
}

// The 12 is the kind that a subcatchment writes when its type was left at the default.
FilerSeq BaseBlock(Adesk::UInt32 version = 100010) {
  return FilerSeq().u32(version).str(L"S1").str(L"d").str(L"t").i32(12);
}

// The subcatchment block in a stored layout: values marked "new" differ from
// those of OldRecord, so what a reader takes shows.
struct Layout {
  // The version table further down fixes when each part appears: the land type is absent in 100001
  // and present in 100003, the two control rates come with 100005 and the surface usages with
  // 100006.
  bool landType, controlRates, surfaceUsages;
};

// Optional parts sit at fixed places: the land type before the gage, the control rates after the
// runoff coefficient, the surface usages at the very end. A reader that misjudges one of the first
// two takes every later value from the wrong position.
FilerSeq LayoutBlock(Adesk::UInt32 version, const Layout& layout) {
  FilerSeq s = FilerSeq().u32(version).seq(BaseBlock());
  if (layout.landType) s.str(L"LU-NEW");
  s.str(L"RG-NEW").str(L"J-NEW").dbl(5).dbl(600).dbl(0.3).dbl(0.4);
  if (layout.controlRates) s.dbl(60).dbl(90);
  s.seq(BlockOf(SampleSubCatchData())).seq(BlockOf(SampleGroundwater()));
  s.i32(1).seq(BlockOf(SampleLidEdit(L"BC-NEW")));
  s.seq(BlockOf(Buildup(L"BOD", 1.5)));
  s.i32(1).seq(LandFactorBlock(SampleLandFactor(L"LF-NEW")));
  if (layout.surfaceUsages) s.i32(1).seq(BlockOf(SampleSurfaceEdit(2)));
  return s;
}

// The record a layout is read into.
CEDSubcatch OldRecord() {
  // Names and numbers differ from those in LayoutBlock, so each getter tells whether a value was
  // read or kept. The record holds no LID units or land factors; a test that needs old ones adds
  // them.
  CEDSubcatch s;
  s.SetLandType(L"LU-OLD");
  s.SetGage(L"RG-OLD");
  s.SetOutNode(L"J-OLD");
  s.SetArea(9);
  s.SetWidth(100);
  s.SetExtInflow(0.9);
  s.SetRunOffCoef(0.9);
  s.SetYearRunOffCtlRate(11);
  s.SetMaxYearRunOffCtlRate(12);
  CEDTraditionUnderlyingSurfaceEdit old;
  old.SetUnderSurfaceName(L"OLD");
  s.SetTraditionUnderSurfaceEditArr(One(old));
  return s;
}

// The getter fills the list and returns its size, so the first item is touched just when there is
// one. An empty list gives "(none)", which makes a readable mismatch instead of an index out of
// range.
CString FirstLid(const CEDSubcatch& s) {
  CArray<CEDLidEdit> lids;
  return s.GetlidEditArr(lids) > 0 ? lids[0].GetsLidcontrl() : CString(L"(none)");
}

CString FirstSurface(const CEDSubcatch& s) {
  CArray<CEDTraditionUnderlyingSurfaceEdit> edits;
  return s.GetTraditionUnderSurfaceEditArr(edits) > 0 ? edits[0].GetUnderSurfaceName() : CString(L"(none)");
}

CString FirstLandFactor(const CEDSubcatch& s) {
  CArray<CLandFactor> factors;
  return s.GetLandFactorArr(factors) > 0 ? factors[0].GetName() : CString(L"(none)");
}

// The current layout with one part replaced, for the damaged records below.
FilerSeq OneSurface() { return FilerSeq().i32(1).seq(BlockOf(SampleSurfaceEdit(2))); }

FilerSeq CurrentWith(const FilerSeq& lidPart, const FilerSeq& landFactorPart, Adesk::UInt32 baseVersion = 100010,
                     Adesk::UInt32 runoffBaseVersion = 100010, const FilerSeq& surfacePart = OneSurface()) {
  // The runoff data is written out normally and then a single entry of the value list is replaced,
  // which damages the nested block without spelling it out. With the default of 100010 the block
  // stays a valid one.
  CEDSubCatchData runoff = SampleSubCatchData();
  AcDbFilerValueList runoffValues = vtest::Written(runoff);
  runoffValues[1] = AcDbFilerValue(runoffBaseVersion);  // the runoff data's base block version
  return FilerSeq()
      .u32(100010)
      .seq(BaseBlock(baseVersion))
      .str(L"LU-NEW").str(L"RG-NEW").str(L"J-NEW").dbl(5).dbl(600).dbl(0.3).dbl(0.4).dbl(60).dbl(90)
      .seq(FilerSeq(runoffValues))
      .seq(BlockOf(SampleGroundwater()))
      .seq(lidPart)
      .seq(BlockOf(Buildup(L"BOD", 1.5)))
      .seq(landFactorPart)
      .seq(surfacePart);
}

FilerSeq OneLid() { return FilerSeq().i32(1).seq(BlockOf(SampleLidEdit(L"BC-NEW"))); }
FilerSeq OneLandFactor(Adesk::UInt32 version = 100010) {
  return FilerSeq().i32(1).seq(LandFactorBlock(SampleLandFactor(L"LF-NEW"), version));
}

// ---------------------------------------------------------------- values

TEST(Subcatch, Defaults) {
  const CEDSubcatch s;
  EXPECT_EQ(s.GetType(), eSubcatch);
  EXPECT_EQ(s.GetLandType(), L"");
  // A gage or outlet node that was never set reads "*", not an empty text, whereas the sewage
  // plot's outlet node starts empty.
  EXPECT_EQ(s.GetGage(), L"*");
  EXPECT_EQ(s.GetOutNode(), L"*");
  EXPECT_EQ(s.GetArea(), 0.0);
  EXPECT_EQ(s.GetWidth(), 500.0);
  EXPECT_EQ(s.GetExtInflow(), 0.0);
  EXPECT_EQ(s.GetRunOffCoef(), 1.0);
  EXPECT_EQ(s.GetYearRunOffCtlRate(), 70.0);
  EXPECT_EQ(s.GetMaxYearRunOffCtlRate(), 70.0);
  EXPECT_TRUE(s.GetRefBoundEnt().isNull());
  EXPECT_TRUE(s.GetSCData() == CEDSubCatchData());
  EXPECT_EQ(State(s.GetGrdWat()), State(CEDGroundwater()));
  AcArray<AcGePoint3d> points;
  CArray<CEDLidEdit> lids;
  CArray<CEDTraditionUnderlyingSurfaceEdit> edits;
  CNamedArray buildup;
  CArray<CLandFactor> factors;
  // Sizes cannot be negative, so one sum of 0 proves all five lists empty.
  EXPECT_EQ(s.GetBounds(points) + s.GetlidEditArr(lids) + s.GetTraditionUnderSurfaceEditArr(edits) +
                s.GetPollutInitbuildup(buildup) + s.GetLandFactorArr(factors),
            0);

  const CLandFactor f;
  EXPECT_EQ(f.GetName(), L"");
  EXPECT_EQ(f.GetFraction(), 0.0);
  EXPECT_EQ(f.GetPollutbuildupArr(buildup), 0);
}

TEST(Subcatch, NameSettersTrimTheirTexts) {
  CEDSubcatch s;
  EXPECT_TRUE(s.SetLandType(L" 居住区\t"));
  EXPECT_TRUE(s.SetGage(L"  RG1 "));
  EXPECT_TRUE(s.SetOutNode(L"\tJ1"));
  EXPECT_EQ(s.GetLandType(), L"居住区");
  EXPECT_EQ(s.GetGage(), L"RG1");
  EXPECT_EQ(s.GetOutNode(), L"J1");
  // Blank text is accepted and trimmed to an empty one; it is neither refused nor turned back into
  // the default "*".
  EXPECT_TRUE(s.SetGage(L"  "));
  EXPECT_EQ(s.GetGage(), L"");

  CLandFactor f;
  EXPECT_TRUE(f.SetName(L" LU "));
  EXPECT_EQ(f.GetName(), L" LU ");  // kept as given; the exchange trims it
}

TEST(Subcatch, ListGettersReplaceTheCallersList) {
  const CEDSubcatch s = SampleSubcatch();
  // The targets start with other contents, so appending would be visible: two LID units plus the
  // sample's one would give 3 instead of 1.
  CArray<CEDLidEdit> lids;
  lids.Add(SampleLidEdit(L"X"));
  lids.Add(SampleLidEdit(L"Y"));
  EXPECT_EQ(s.GetlidEditArr(lids), 1);
  ASSERT_EQ(lids.GetSize(), 1);
  EXPECT_EQ(lids[0].GetsLidcontrl(), L"BC1");

  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(9, 9, 9));
  EXPECT_EQ(s.GetBounds(points), 2);
  EXPECT_TRUE(points == SampleBounds());

  CNamedArray buildup = Buildup(L"A", 1);
  buildup.AddOne(L"B", 2);
  EXPECT_EQ(s.GetPollutInitbuildup(buildup), 1);
  EXPECT_EQ(buildup.GetValue(L"BOD"), 1.5);

  CArray<CLandFactor> factors;
  factors.Add(SampleLandFactor(L"X"));
  factors.Add(SampleLandFactor(L"Y"));
  EXPECT_EQ(s.GetLandFactorArr(factors), 1);
  EXPECT_EQ(factors[0].GetName(), L"LU1");
}

TEST(Subcatch, CopiesTakeEveryFieldAndTheBoundary) {
  vtest::WorkingDatabase wdb;
  CEDSubcatch source = SampleSubcatch();
  source.SetObjectId(wdb.AddObject());
  source.SetRefBoundEnt(wdb.AddObject());
  const CEDSubcatch copy(source);
  // Starts from OldRecord, so the assignment has to overwrite fields that already hold other
  // values, which the copy constructor above never meets.
  CEDSubcatch assigned = OldRecord();
  assigned = source;
  for (const CEDSubcatch* s : {&copy, static_cast<const CEDSubcatch*>(&assigned)}) {
    EXPECT_EQ(s->GetObjectId(), source.GetObjectId());
    EXPECT_EQ(s->GetRefBoundEnt(), source.GetRefBoundEnt());
    EXPECT_EQ(State(*s), State(source));
  }
}

TEST(Subcatch, AssignedListsAreFreshCopiesWhateverTheTargetHeld) {
  // A stored usage that is not initialised stays so when read in place; a
  // copy of it has the base defaults, and must not be assigned over the
  // usage that the target held at that place (which would keep its name).
  CEDLidEdit placeholder = SampleLidEdit(L"P");
  placeholder.SetId(L"PLACEHOLDER");
  placeholder.SetInited(0);
  CEDSubcatch source;
  AcDbMemFiler filer = CurrentWith(FilerSeq().i32(1).seq(BlockOf(placeholder)), OneLandFactor()).Filer();
  ASSERT_EQ(source.DwgInFields(&filer), Acad::eOk);
  // Checks the precondition: read from the drawing, the unit still carries its name and the flag
  // 0. If the reader reset them, the rest of the test would prove nothing.
  ASSERT_NE(State(source).find("<LLIDEDIT><Record><sName>PLACEHOLDER</sName><bInited>0</bInited>"),
            std::string::npos);

  CEDSubcatch target;
  CEDLidEdit old = SampleLidEdit(L"OLD");
  old.SetId(L"OLDNAME");
  target.SetlidEditArr(One(old));
  target = source;

  CArray<CEDLidEdit> lids;
  ASSERT_EQ(target.GetlidEditArr(lids), 1);
  EXPECT_EQ(lids[0].GetsLidcontrl(), L"P");
  // The unit's own value P arrives, while its name is neither PLACEHOLDER nor OLDNAME: the
  // target's list holds a fresh copy, whose base part has the defaults and counts as initialised.
  EXPECT_EQ(lids[0].GetId(), L"");
  EXPECT_EQ(lids[0].Inited(), 1);
}

TEST(Subcatch, PlaceholderRunoffDataKeepsTheTargetsBasePart) {
  // The argument 5 yields a slope of 6, as the default argument yields 2. With the flag at 0 the
  // assignment skips the base part, so the target keeps its empty id and its flag of 1 but still
  // takes the slope.
  CEDSubCatchData placeholder = SampleSubCatchData(5);
  placeholder.SetInited(0);
  CEDSubcatch source;
  source.SetSCData(placeholder);  // assigned by the runoff data's own rule
  EXPECT_EQ(source.GetSCData().GetId(), L"");
  EXPECT_EQ(source.GetSCData().Inited(), 1);
  EXPECT_EQ(source.GetSCData().GetSlope(), 6.0);  // the own values are taken
}

// ---------------------------------------------------------------- exchange

TEST(SubcatchExchange, KeysInOrder) {
  // This order is not that of the drawing block, where the groundwater comes right after the
  // runoff data and the LID units precede the initial build-up. Each form has its own fixed order.
  EXPECT_EQ(KeyOrder(SampleSubcatch()),
            "ID sDesc sTag AcadHandle LandType gage outNode area width SubCExtInflow SubCRunOffCoef "
            "SubCYearRunOffCtlRate SubCMaxYearRunOffCtlRate PntsSubCatchBound IdRefBound SUBCATCHDATA "
            "PollutInitbuildup GRDWAT LLIDEDIT LandFactor UnderSurfaceEdit");
  EXPECT_EQ(KeyOrder(SampleLandFactor()), "sLandUseName dFraction Pollutbuildup");
  CEDSubcatch s;
  CLandFactor f;
  EXPECT_EQ(s.DoExchange(nullptr), 0);
  EXPECT_EQ(f.DoExchange(nullptr), 0);
}

TEST(SubcatchExchange, BoundaryIsOnePointTextAndAHandle) {
  vtest::WorkingDatabase wdb;
  CEDSubcatch source = SampleSubcatch();
  source.SetRefBoundEnt(wdb.AddObject(0x3B));
  const std::string xml = vtest::StoreRecordXml(source);
  EXPECT_NE(xml.find("<PntsSubCatchBound>1.000000,2.000000,0.000000^3.500000,4.000000,0.000000</PntsSubCatchBound>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<IdRefBound>3B</IdRefBound>"), std::string::npos) << xml;

  CEDSubcatch loaded;
  ASSERT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  EXPECT_EQ(loaded.GetRefBoundEnt(), source.GetRefBoundEnt());
  AcArray<AcGePoint3d> points;
  EXPECT_EQ(loaded.GetBounds(points), 2);
  EXPECT_TRUE(points == SampleBounds());

  CEDSubcatch unknown;
  // The entity is set beforehand to show that loading a handle with no object behind it clears the
  // reference instead of keeping the old one. The point text also shows that spaces at its ends
  // are tolerated and that a single point needs no separator.
  unknown.SetRefBoundEnt(source.GetRefBoundEnt());
  ASSERT_EQ(vtest::LoadRecordXml(unknown, "<Root><PntsSubCatchBound> 5,6,7 </PntsSubCatchBound>"
                                          "<IdRefBound>7777</IdRefBound></Root>"),
            1);
  EXPECT_TRUE(unknown.GetRefBoundEnt().isNull());
  EXPECT_EQ(unknown.GetBounds(points), 1);
  EXPECT_TRUE(points[0] == AcGePoint3d(5, 6, 7));
}

TEST(SubcatchExchange, RoundTripRestoresEveryField) {
  vtest::WorkingDatabase wdb;
  CEDSubcatch source = SampleSubcatch();
  source.SetObjectId(wdb.AddObject());
  source.SetRefBoundEnt(wdb.AddObject());
  const CEDSubcatch loaded = vtest::RoundTripXml(source);
  EXPECT_EQ(State(loaded), State(source));
  EXPECT_EQ(FirstLid(loaded), L"BC1");
  EXPECT_EQ(FirstLandFactor(loaded), L"LU1");
  EXPECT_EQ(FirstSurface(loaded), L"绿地");
  EXPECT_EQ(loaded.GetSCData().GetSlope(), 2.0);
}

TEST(SubcatchExchange, LoadingTrimsAndAppendsToTheLists) {
  CEDSubcatch source = SampleSubcatch();
  const std::string xml = vtest::StoreRecordXml(source);
  CEDSubcatch target;
  // The lists grow on load: EARLIER stays first and the stored unit follows, so loading the same
  // text twice into one record would double its items.
  target.SetlidEditArr(One(SampleLidEdit(L"EARLIER")));
  ASSERT_EQ(vtest::LoadRecordXml(target, xml), 1);
  CArray<CEDLidEdit> lids;
  ASSERT_EQ(target.GetlidEditArr(lids), 2);
  EXPECT_EQ(lids[0].GetsLidcontrl(), L"EARLIER");
  EXPECT_EQ(lids[1].GetsLidcontrl(), L"BC1");

  CEDSubcatch trimmed;
  ASSERT_EQ(vtest::LoadRecordXml(trimmed, "<Root><gage> RG2 </gage><LandFactor><Record>"
                                          "<sLandUseName> LU </sLandUseName></Record></LandFactor></Root>"),
            1);
  EXPECT_EQ(trimmed.GetGage(), L"RG2");
  EXPECT_EQ(FirstLandFactor(trimmed), L"LU");
  EXPECT_EQ(trimmed.GetOutNode(), L"*");  // missing keys keep their values
}

// ---------------------------------------------------------------- drawing

TEST(SubcatchDwg, WritesTheGoldenCurrentLayout) {
  const CEDSubcatch s = SampleSubcatch();
  // The land factor is spelled out value by value instead of through LandFactorBlock, so its
  // place, count first and version word next, is fixed here independently. The boundary has no
  // part in this block.
  const FilerSeq expected = FilerSeq()
                                .u32(100010)
                                .seq(BaseBlock())
                                .str(L"居住区").str(L"RG1").str(L"J1")
                                .dbl(2.5).dbl(300).dbl(0.1).dbl(0.8).dbl(75).dbl(85)
                                .seq(BlockOf(SampleSubCatchData()))
                                .seq(BlockOf(SampleGroundwater()))
                                .i32(1).seq(BlockOf(SampleLidEdit()))
                                .seq(BlockOf(Buildup(L"BOD", 1.5)))
                                .i32(1).u32(100010).str(L"LU1").dbl(40).seq(BlockOf(Buildup(L"TSS", 2.5)))
                                .i32(1).seq(BlockOf(SampleSurfaceEdit()));
  // Starts with a status other than eOk, so the last check proves that the writer's result was
  // passed out.
  Acad::ErrorStatus es = Acad::eNotImplementedYet;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(s, &es), expected));
  EXPECT_EQ(es, Acad::eOk);
}

TEST(SubcatchDwg, EachLayoutTakesOnlyWhatItHoldsAndNeverTheDrawingsValues) {
  struct Case {
    Adesk::UInt32 version;
    Layout layout;
  } const cases[] = {
      {100000, {false, false, false}}, {100001, {false, false, false}}, {100003, {true, false, false}},
      {100004, {true, false, false}},  {100005, {true, true, false}},   {100006, {true, true, true}},
      {100010, {true, true, true}},    {100011, {true, true, true}},  // the own word is not compared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // A part that a layout lacks leaves the old value: at 100004 the rates stay 11 and 12, at
    // 100005 they become 60 and 90. An own version word of 100011 is read as the current layout,
    // though a nested land factor or base block with that number is refused.
    CEDSubcatch s = OldRecord();
    AcDbMemFiler filer = LayoutBlock(c.version, c.layout).Filer();
    EXPECT_EQ(s.DwgInFields(&filer), Acad::eOk);
    // Values that are dropped must still be consumed. A reader that takes one value too few leaves
    // it here, even if the fields checked below look right.
    EXPECT_EQ(filer.remainingValues(), 0);
    EXPECT_EQ(s.GetLandType(), c.layout.landType ? L"LU-NEW" : L"LU-OLD");
    EXPECT_EQ(s.GetGage(), L"RG-NEW");
    EXPECT_EQ(s.GetWidth(), 600.0);
    EXPECT_EQ(s.GetYearRunOffCtlRate(), c.layout.controlRates ? 60.0 : 11.0);
    EXPECT_EQ(s.GetMaxYearRunOffCtlRate(), c.layout.controlRates ? 90.0 : 12.0);
    EXPECT_EQ(FirstSurface(s), c.layout.surfaceUsages ? L"绿地" : L"OLD");
    // The drawing's values.
    EXPECT_EQ(s.GetOutNode(), L"J-OLD");
    EXPECT_EQ(s.GetArea(), 9.0);
    EXPECT_EQ(s.GetExtInflow(), 0.9);
    EXPECT_EQ(s.GetRunOffCoef(), 0.9);
    // Every layout's sub-records.
    EXPECT_EQ(s.GetSCData().GetSlope(), 2.0);
    EXPECT_EQ(s.GetGrdWat().GetAquifer(), L"AQ1");
    EXPECT_EQ(FirstLid(s), L"BC-NEW");
    EXPECT_EQ(FirstLandFactor(s), L"LF-NEW");
    CNamedArray buildup;
    EXPECT_EQ(s.GetPollutInitbuildup(buildup), 1);
  }
}

TEST(SubcatchDwg, RoundTripKeepsTheId) {
  CEDSubcatch source = SampleSubcatch();
  AcDbMemFiler filer;
  ASSERT_EQ(source.DwgOutFields(&filer), Acad::eOk);
  CEDSubcatch read;
  read.SetId(L"FROM-DRAWING");
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(read.GetId(), L"FROM-DRAWING");
  // From here the test sets by hand what a drawing read leaves alone: id, outlet node, area,
  // external inflow, runoff coefficient, and the boundary, which the block does not hold. If the
  // reader drops one more field, the final comparison fails.
  read.SetId(L"S1");
  // The drawing's values and the boundary are the only differences.
  read.SetOutNode(L"J1");
  read.SetArea(2.5);
  read.SetExtInflow(0.1);
  read.SetRunOffCoef(0.8);
  read.SetBounds(SampleBounds());
  EXPECT_EQ(State(read), State(source));
}

TEST(SubcatchDwg, DamagedPartsAreRefusedInOrder) {
  const Acad::ErrorStatus kNewer = Acad::eInvalidDwgVersion;
  // The flags follow the reading order: runoff data, LID units, land factors. A refusal keeps what
  // was read before it and leaves the rest old, so the record is not rolled back. The count
  // 0x7FFFFFFF has no LID blocks behind it, just the next parts, and gives eFilerError, not
  // eEndOfFile.
  struct Case {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
    bool runoffRead, lidRead, landFactorRead;
  } const cases[] = {
      {"newer base block", CurrentWith(OneLid(), OneLandFactor(), 100011), kNewer, false, false, false},
      {"newer runoff data", CurrentWith(OneLid(), OneLandFactor(), 100010, 100011), kNewer, false, false, false},
      {"negative LID count", CurrentWith(FilerSeq().i32(-1), OneLandFactor()), Acad::eFilerError, true, false,
       false},
      {"LID count past the LID blocks", CurrentWith(FilerSeq().i32(0x7FFFFFFF), OneLandFactor()), Acad::eFilerError,
       true, false, false},
      {"newer land factor", CurrentWith(OneLid(), OneLandFactor(100011)), kNewer, true, true, false},
      {"negative land-factor count", CurrentWith(OneLid(), FilerSeq().i32(-5)), Acad::eFilerError, true, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CEDSubcatch s = OldRecord();
    // OldRecord has neither list, so old items are added here; otherwise a list that was kept
    // could not be told from one that was emptied.
    s.SetlidEditArr(One(SampleLidEdit(L"BC-OLD")));
    s.SetLandFactorArr(One(SampleLandFactor(L"LF-OLD")));
    AcDbMemFiler filer = c.block.Filer();
    EXPECT_EQ(s.DwgInFields(&filer), c.status);
    EXPECT_EQ(s.GetSCData().GetSlope() == 2.0, c.runoffRead);
    EXPECT_EQ(FirstLid(s), c.lidRead ? L"BC-NEW" : L"BC-OLD");
    EXPECT_EQ(FirstLandFactor(s), c.landFactorRead ? L"LF-NEW" : L"LF-OLD");
    EXPECT_EQ(FirstSurface(s), L"OLD");  // the read stopped before the surface usages
  }

  // A count beyond the values that the filer still holds: the list is kept.
  CEDSubcatch s = OldRecord();
  // The surface usages are the last part, so a count of 1000000 with one block behind it runs into
  // the end of the filer. The land factors read before that stay new, although the call as a whole
  // fails.
  AcDbMemFiler filer =
      CurrentWith(OneLid(), OneLandFactor(), 100010, 100010,
                  FilerSeq().i32(1000000).seq(BlockOf(SampleSurfaceEdit(2))))
          .Filer();
  EXPECT_EQ(s.DwgInFields(&filer), Acad::eEndOfFile);
  EXPECT_EQ(FirstLandFactor(s), L"LF-NEW");
  EXPECT_EQ(FirstSurface(s), L"OLD");
}

TEST(SubcatchDwg, WriterStopsAfterAFailedBaseBlock) {
  // The fourth value is the description: the subcatchment's version word, the base block's version
  // word and the id go through, then the write fails. Exactly three values show that the writer
  // gave up there and did not go on with its own fields.
  AcDbMemFiler filer = vtest::FilerFailingAt(4);
  EXPECT_EQ(SampleSubcatch().DwgOutFields(&filer), Acad::eFilerError);
  EXPECT_EQ(filer.values().size(), 3u);
}

TEST(LandFactorDwg, GoldenBlockAndNewerVersion) {
  const CLandFactor f = SampleLandFactor();
  EXPECT_TRUE(vtest::SameValues(vtest::Written(f), LandFactorBlock(f)));
  CLandFactor read;
  AcDbMemFiler filer = LandFactorBlock(f).Filer();
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(State(read), State(f));

  // Unlike the subcatchment's own version word, the land factor's is compared, and a refusal
  // leaves the record at its defaults.
  CLandFactor refused;
  AcDbMemFiler newer = LandFactorBlock(f, 100011).Filer();
  EXPECT_EQ(refused.DwgInFields(&newer), Acad::eInvalidDwgVersion);
  EXPECT_EQ(State(refused), State(CLandFactor()));
}

}  // namespace
