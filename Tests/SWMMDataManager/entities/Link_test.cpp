// The link records: defaults, setter rules and copying, the exchange keys with
// the cross-section section, and the drawing blocks with the values the pipe
// line owns, the older cross-section layout and refused versions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/WorkingDatabase.h"
#include "SubRecordSamples.h"
#include "entities/Link.h"

using namespace SysEntity;
using rectest::ChildNames;
using rectest::KeyOrder;
using rectest::State;
using vtest::FilerSeq;
using Xsect = CEDLink::CEDXsect;

namespace {

// ---------------------------------------------------------------- samples

FilerSeq BaseBlock(const wchar_t* id, int kind, Adesk::UInt32 version = 100010) {
  // Five values. The texts d and t are the ones FillLink sets, so written samples can be compared
  // directly. A version of 100011 turns this into a block the reader refuses.
  return FilerSeq().u32(version).str(id).str(L"d").str(L"t").i32(kind);
}

// The link block: its version word, the base block and the two end nodes.
FilerSeq LinkBlock(const wchar_t* id, int kind, Adesk::UInt32 baseVersion = 100010) {
  // Eight values in all. Only the base block's version can be varied here, because the link
  // block's own word is not compared on reading.
  return FilerSeq().u32(100010).seq(BaseBlock(id, kind, baseVersion)).str(L"N1").str(L"N2");
}

// Fills the part all link records share with the texts that BaseBlock and LinkBlock expect; a
// change here must be made there too.
template <class T>
void FillLink(T& link, const wchar_t* id) {
  link.SetId(id);
  link.SetDesc(L"d");
  link.SetTag(L"t");
  link.SetStNode(L"N1");
  link.SetEndNode(L"N2");
}

// An irregular section with every value away from its default.
Xsect SampleXsect() {
  Xsect x;
  // Also turns the shape to irregular, which is why no SetShapeType call is needed; the drawing
  // block stores that shape as 22.
  x.SetTransSect(L"TR1");
  x.SetGeom1(2);
  x.SetGeom2(3);
  x.SetGeom3(4);
  x.SetGeom4(5);
  x.SetBarrels(2);
  x.SetCurShape(L"SH");
  x.SetDeposThick(0.1);
  return x;
}

// The cross-section block; `deposit` false gives the layout without the deposit.
FilerSeq XsectBlock(int shape, const wchar_t* transect, bool deposit = true, Adesk::UInt32 version = 100010) {
  // Ten values with the deposit, nine without. The sizes 2 to 5, the two barrels and SH match
  // SampleXsect, so only shape and transect vary. This version word decides refusal, while the
  // layout follows the conduit's own version.
  FilerSeq s = FilerSeq().u32(version).i32(shape).dbl(2).dbl(3).dbl(4).dbl(5).i32(2).str(L"SH").str(transect);
  if (deposit) s.dbl(0.1);
  return s;
}

CEDLink SampleConduit() {
  CEDLink c;
  FillLink(c, L"C1");
  c.SetxsectClass(SampleXsect());
  c.SetLength(120);
  c.SetRoughness(0.013);
  c.SetOffset1(0.2);
  c.SetOffset2(0.3);
  c.SetQ0(0.4);
  c.SetQLimit(5);
  c.SetCLossInlet(0.5);
  c.SetCLossOutlet(0.6);
  c.SetCLossAvg(0.7);
  c.SetHasFlapGate(1);
  c.SetCulvertCode(L"4");
  return c;
}

// The conduit's own values after the cross-section block.
FilerSeq ConduitTail() {
  // Eleven values, q0 fifth and the culvert code last. FailedReadsKeepTheFields counts back from
  // the end to hit q0, so a value added behind q0 moves its target.
  return FilerSeq().dbl(120).dbl(0.013).dbl(0.2).dbl(0.3).dbl(0.4).dbl(5).dbl(0.5).dbl(0.6).dbl(0.7).i32(1).str(L"4");
}

FilerSeq ConduitBlock(Adesk::UInt32 version, const FilerSeq& xsect) {
  // 1 + 8 + 10 + 11 = 30 values with a current cross-section. The version given here is the
  // conduit's own word, the one that tells the reader whether the section holds a deposit.
  return FilerSeq().u32(version).seq(LinkBlock(L"C1", 4)).seq(xsect).seq(ConduitTail());
}

CEDPump SamplePump() {
  CEDPump p;
  FillLink(p, L"P1");
  p.SetPumpCurve(L"PC1");
  p.SetInitStatus(0);
  p.SetYOn(1.5);
  p.SetYOff(0.5);
  return p;
}

CEDOrifice SampleOrifice() {
  CEDOrifice o;
  FillLink(o, L"O1");
  o.SetOrificeType(eOrificeBottom);
  o.SetShape(eXsectRectClosed);
  o.SetHight(0.8);
  o.SetWidth(1.2);
  o.SetOffset(0.3);
  o.SetCDisch(0.6);
  o.SetHasFlapGate(1);
  o.SetOrate(0.25);
  return o;
}

CEDWeir SampleWeir() {
  CEDWeir w;
  FillLink(w, L"W1");
  w.SetWeirType(eWeirTrapezoidal);
  w.SetHight(0.9);
  w.SetLength(2.5);
  w.SetSlope(0.5);
  w.SetOffset(0.4);
  w.SetCDisch1(3.1);
  w.SetHasFlapGate(1);
  w.SetEndCon(2);
  w.SetCDisch2(2.9);
  return w;
}

CEDOutlet SampleOutlet() {
  CEDOutlet o;
  FillLink(o, L"U1");
  o.SetOffset(0.7);
  o.SetHasFlapGate(1);
  // The rating type goes into the drawing as this plain text, not as a number.
  o.SetCurveType(L"TABULAR/DEPTH");
  o.SetQCoeff(8);
  o.SetQExpon(0.4);
  o.SetQCurve(L"RC1");
  return o;
}

// The whole state of a cross-section, as the XML of its exchange.
std::string XsectState(Xsect x) { return vtest::StoreRecordXml(x); }

// ---------------------------------------------------------------- defaults and setters

TEST(Link, Defaults) {
  const CLink link;
  // -1 is also the kind written into a plain link's base block.
  EXPECT_EQ(link.GetType(), -1);
  EXPECT_EQ(link.GetStNode(), L"");
  EXPECT_EQ(link.GetEndNode(), L"");

  const CEDLink c;
  // Each derived record sets its own type on construction; the drawing blocks hold 4 for a
  // conduit, 6 for a pump, 7 for an orifice, 8 for a weir and 9 for an outlet.
  EXPECT_EQ(c.GetType(), eLink);
  EXPECT_EQ(c.GetLength(), 400.0);
  EXPECT_EQ(c.GetRoughness(), 0.01);
  for (double v : {c.GetOffset1(), c.GetOffset2(), c.GetQ0(), c.GetQLimit(), c.GetCLossInlet(),
                   c.GetCLossOutlet(), c.GetCLossAvg()}) {
    EXPECT_EQ(v, 0.0);
  }
  EXPECT_EQ(c.GetHasFlapGate(), 0);
  EXPECT_EQ(c.GetCulvertCode(), L"");
  const Xsect x = c.GetxsectClass();
  EXPECT_EQ(x.GetShapeType(), eXsectCircular);
  EXPECT_EQ(x.GetGeom1(), 1.0);
  for (double v : {x.GetGeom2(), x.GetGeom3(), x.GetGeom4(), x.GetDeposThick()}) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(x.GetBarrels(), 1);
  EXPECT_EQ(x.GetCurShape(), L"");
  EXPECT_EQ(x.GetTransSect(), L"");

  const CEDPump p;
  EXPECT_EQ(p.GetType(), ePump);
  // The default is the text *, not an empty one, yet SetPumpCurve can still store an empty text
  // afterwards.
  EXPECT_EQ(p.GetPumpCurve(), L"*");
  EXPECT_EQ(p.GetInitStatus(), 1);
  EXPECT_EQ(p.GetYOn(), 0.0);
  EXPECT_EQ(p.GetYOff(), 0.0);

  const CEDOrifice o;
  EXPECT_EQ(o.GetType(), eOrifice);
  EXPECT_EQ(o.GetOrificeType(), eOrificeSide);
  EXPECT_EQ(o.GetShape(), eXsectCircular);
  EXPECT_EQ(o.GetHight(), 1.0);
  EXPECT_EQ(o.GetWidth(), 1.0);
  EXPECT_EQ(o.GetOffset(), 0.0);
  EXPECT_EQ(o.GetCDisch(), 0.65);
  EXPECT_EQ(o.GetHasFlapGate(), 0);
  EXPECT_EQ(o.GetOrate(), 0.0);

  const CEDWeir w;
  EXPECT_EQ(w.GetType(), eWeir);
  EXPECT_EQ(w.GetWeirType(), eWeirTransverse);
  EXPECT_EQ(w.GetHight(), 1.0);
  EXPECT_EQ(w.GetLength(), 1.0);
  EXPECT_EQ(w.GetSlope(), 0.0);
  EXPECT_EQ(w.GetOffset(), 0.0);
  EXPECT_EQ(w.GetCDisch1(), 3.33);
  EXPECT_EQ(w.GetHasFlapGate(), 0);
  EXPECT_EQ(w.GetEndCon(), 0);
  EXPECT_EQ(w.GetCDisch2(), 0.0);

  const CEDOutlet u;
  EXPECT_EQ(u.GetType(), eTOutlet);
  EXPECT_EQ(u.GetOffset(), 0.0);
  EXPECT_EQ(u.GetHasFlapGate(), 0);
  EXPECT_EQ(u.GetCurveType(), L"FUNCTIONAL/DEPTH");
  EXPECT_EQ(u.GetQCoeff(), 10.0);
  EXPECT_EQ(u.GetQExpon(), 0.5);
  EXPECT_EQ(u.GetQCurve(), L"*");
}

TEST(Link, SetterTextRules) {
  CLink link;
  CEDLink conduit;
  Xsect xsect;
  CEDPump pump;
  CEDOutlet outlet;
  struct {
    const char* label;
    // The lambdas capture the records above by reference, so rows act on shared objects in table
    // order: the last row replaces the PC that an earlier row gave the pump.
    std::function<bool()> set;
    std::function<CString()> get;
    const wchar_t* expected;
  } const cases[] = {
      // trimmed on both sides
      {"culvert code", [&] { return conduit.SetCulvertCode(L" 4 "); }, [&] { return conduit.GetCulvertCode(); }, L"4"},
      {"pump curve", [&] { return pump.SetPumpCurve(L" PC "); }, [&] { return pump.GetPumpCurve(); }, L"PC"},
      {"rating curve", [&] { return outlet.SetQCurve(L" RC "); }, [&] { return outlet.GetQCurve(); }, L"RC"},
      {"shape curve", [&] { return xsect.SetCurShape(L" SH "); }, [&] { return xsect.GetCurShape(); }, L"SH"},
      {"transect", [&] { return xsect.SetTransSect(L" TR "); }, [&] { return xsect.GetTransSect(); }, L"TR"},
      // stored as given
      {"start node", [&] { return link.SetStNode(L" N1 "); }, [&] { return link.GetStNode(); }, L" N1 "},
      {"end node", [&] { return link.SetEndNode(L" N2 "); }, [&] { return link.GetEndNode(); }, L" N2 "},
      {"rating type", [&] { return outlet.SetCurveType(L" FUNCTIONAL/HEAD "); }, [&] { return outlet.GetCurveType(); },
       L" FUNCTIONAL/HEAD "},
      // an empty text is stored too
      {"empty pump curve", [&] { return pump.SetPumpCurve(L"  "); }, [&] { return pump.GetPumpCurve(); }, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(c.set());
    EXPECT_EQ(c.get(), c.expected);
  }
}

TEST(Link, SetTransSectMakesTheSectionIrregular) {
  Xsect x;
  // Starts from a shape that is neither circular nor irregular, so the change can only come from
  // the transect setter.
  x.SetShapeType(eXsectRectClosed);
  EXPECT_TRUE(x.SetTransSect(L""));  // also for an empty name
  EXPECT_EQ(x.GetShapeType(), eXsectIrregular);
  EXPECT_EQ(x.GetTransSect(), L"");

  CEDLink c;
  EXPECT_TRUE(c.SetxsectClass(SampleXsect()));  // replaces the whole section
  EXPECT_EQ(XsectState(c.GetxsectClass()), XsectState(SampleXsect()));
}

// Copy construction and assignment take the base part and every own field;
// assigning a record to itself changes nothing.
template <class T>
void ExpectCopies(T sample, const AcDbObjectId& id) {
  ASSERT_TRUE(sample.SetObjectId(id));
  const std::string expected = State(sample);

  const T copied(sample);
  EXPECT_EQ(State(copied), expected);
  EXPECT_EQ(copied.GetObjectId(), id);
  EXPECT_EQ(copied.GetType(), sample.GetType());

  T assigned;
  assigned = sample;
  EXPECT_EQ(State(assigned), expected);
  EXPECT_EQ(assigned.GetObjectId(), id);

  // Assigning through a reference reaches the self-assignment case; an operator that cleared its
  // fields before copying would lose them here.
  T& self = assigned;
  assigned = self;
  EXPECT_EQ(State(assigned), expected);
}

TEST(Link, CopyAndAssignmentTakeEveryField) {
  // Supplies a real object whose ID the records carry, and is declared first so that it outlives
  // them.
  vtest::WorkingDatabase wdb;
  const AcDbObjectId id = wdb.AddObject();
  {
    SCOPED_TRACE("link");
    CLink link;
    FillLink(link, L"L1");
    ExpectCopies(link, id);
  }
  {
    SCOPED_TRACE("conduit");
    ExpectCopies(SampleConduit(), id);
  }
  {
    SCOPED_TRACE("pump");
    ExpectCopies(SamplePump(), id);
  }
  {
    SCOPED_TRACE("orifice");
    ExpectCopies(SampleOrifice(), id);
  }
  {
    SCOPED_TRACE("weir");
    ExpectCopies(SampleWeir(), id);
  }
  {
    SCOPED_TRACE("outlet");
    ExpectCopies(SampleOutlet(), id);
  }
  const Xsect x(SampleXsect());
  EXPECT_EQ(XsectState(x), XsectState(SampleXsect()));
}

// ---------------------------------------------------------------- property exchange

TEST(Link, ExchangeKeyOrder) {
  const std::string link = "ID sDesc sTag AcadHandle sStNode sEndNode";
  // Derived records write these shared keys first and their own after them.
  EXPECT_EQ(KeyOrder(CLink()), link);
  EXPECT_EQ(KeyOrder(CEDLink()), link +
                                     " length roughness offset1 offset2 q0 qLimit cLossInlet cLossOutlet cLossAvg"
                                     " hasFlapGate culvertCode xsectClass");
  EXPECT_EQ(ChildNames(XsectState(Xsect())), "ShapeType Geom1 Geom2 Geom3 Geom4 Barrels CurShape TransSect DepositThick");
  EXPECT_EQ(KeyOrder(CEDPump()), link + " pumpCurve initStatus yOn yOff");
  // hight is the key's spelling in the stored form; a different spelling would not find the values
  // in files already written.
  EXPECT_EQ(KeyOrder(CEDOrifice()), link + " type shape hight width offset cDisch hasFlapGate orate");
  EXPECT_EQ(KeyOrder(CEDWeir()), link + " type hight length slope offset cDisch1 hasFlapGate endCon cDisch2");
  EXPECT_EQ(KeyOrder(CEDOutlet()), link + " offset hasFlapGate curveType qCoeff qExpon qCurve");
}

TEST(Link, ExchangeRoundTrip) {
  CEDLink c = SampleConduit();
  // Compared with a fresh sample and not with c, so a store that altered its source would show as
  // well. Unlike the drawing reader, the XML load also restores ID, end nodes and length.
  EXPECT_EQ(State(vtest::RoundTripXml(c)), State(SampleConduit()));
  CEDPump p = SamplePump();
  EXPECT_EQ(State(vtest::RoundTripXml(p)), State(SamplePump()));
  CEDOrifice o = SampleOrifice();
  EXPECT_EQ(State(vtest::RoundTripXml(o)), State(SampleOrifice()));
  CEDWeir w = SampleWeir();
  EXPECT_EQ(State(vtest::RoundTripXml(w)), State(SampleWeir()));
  CEDOutlet u = SampleOutlet();
  EXPECT_EQ(State(vtest::RoundTripXml(u)), State(SampleOutlet()));
}

TEST(Link, ExchangeTrimsTextsOnLoad) {
  CEDLink c;
  // SetStNode and SetEndNode keep surrounding blanks, as SetterTextRules shows, so the trimming
  // here belongs to the load. The nested section is loaded through the same call.
  ASSERT_EQ(vtest::LoadRecordXml(c, "<Root><sStNode> N1 </sStNode><sEndNode> N2 </sEndNode>"
                                    "<culvertCode> 4 </culvertCode><xsectClass><CurShape> SH </CurShape>"
                                    "<TransSect> TR </TransSect></xsectClass></Root>"),
            1);
  EXPECT_EQ(c.GetStNode(), L"N1");
  EXPECT_EQ(c.GetEndNode(), L"N2");
  EXPECT_EQ(c.GetCulvertCode(), L"4");
  EXPECT_EQ(c.GetxsectClass().GetCurShape(), L"SH");
  EXPECT_EQ(c.GetxsectClass().GetTransSect(), L"TR");

  CEDOutlet u;
  ASSERT_EQ(vtest::LoadRecordXml(u, "<Root><curveType> FUNCTIONAL/HEAD </curveType><qCurve> R </qCurve></Root>"), 1);
  // The rating type is another text that its setter stores as given but a load trims.
  EXPECT_EQ(u.GetCurveType(), L"FUNCTIONAL/HEAD");
  EXPECT_EQ(u.GetQCurve(), L"R");
}

TEST(Link, ExchangeYesNoDefaults) {
  // A flag missing from the file loads as its default: the pump on, no flap gates.
  CEDPump p;
  // Each flag is first set against its default, so only the load can bring the expected value.
  p.SetInitStatus(0);
  CEDLink c;
  c.SetHasFlapGate(1);
  CEDOrifice o;
  o.SetHasFlapGate(1);
  CEDWeir w;
  w.SetHasFlapGate(1);
  CEDOutlet u;
  u.SetHasFlapGate(1);
  ASSERT_EQ(vtest::LoadRecordXml(p, "<Root/>"), 1);
  ASSERT_EQ(vtest::LoadRecordXml(c, "<Root/>"), 1);
  ASSERT_EQ(vtest::LoadRecordXml(o, "<Root/>"), 1);
  ASSERT_EQ(vtest::LoadRecordXml(w, "<Root/>"), 1);
  ASSERT_EQ(vtest::LoadRecordXml(u, "<Root/>"), 1);
  EXPECT_EQ(p.GetInitStatus(), 1);
  EXPECT_EQ(c.GetHasFlapGate(), 0);
  EXPECT_EQ(o.GetHasFlapGate(), 0);
  EXPECT_EQ(w.GetHasFlapGate(), 0);
  EXPECT_EQ(u.GetHasFlapGate(), 0);
}

TEST(Link, ConduitExchangeWithoutSectionKeepsTheCrossSection) {
  CEDLink c = SampleConduit();
  // A missing xsectClass node leaves the section alone, whereas a missing flag key resets its flag
  // to the default.
  ASSERT_EQ(vtest::LoadRecordXml(c, "<Root><q0>2.5</q0></Root>"), 1);
  EXPECT_EQ(c.GetQ0(), 2.5);
  EXPECT_EQ(XsectState(c.GetxsectClass()), XsectState(SampleXsect()));
}

TEST(Link, NullExchange) {
  CEDLink c = SampleConduit();
  CEDPump p = SamplePump();
  CEDOrifice o = SampleOrifice();
  CEDWeir w = SampleWeir();
  CEDOutlet u = SampleOutlet();
  CLink link;
  EXPECT_EQ(link.DoExchange(nullptr), 0);
  EXPECT_EQ(c.DoExchange(nullptr), 0);
  EXPECT_EQ(p.DoExchange(nullptr), 0);
  EXPECT_EQ(o.DoExchange(nullptr), 0);
  EXPECT_EQ(w.DoExchange(nullptr), 0);
  EXPECT_EQ(u.DoExchange(nullptr), 0);
  EXPECT_EQ(State(c), State(SampleConduit()));
  EXPECT_EQ(State(u), State(SampleOutlet()));
  // The cross-section is always handed a section: without one it answers 1 and changes nothing.
  Xsect x = SampleXsect();
  EXPECT_EQ(x.DoExchange(nullptr), 1);
  EXPECT_EQ(XsectState(x), XsectState(SampleXsect()));
}

// ---------------------------------------------------------------- drawing blocks

TEST(Link, DrawingBlocks) {
  CLink link;
  FillLink(link, L"L1");
  EXPECT_TRUE(vtest::SameValues(vtest::Written(link), LinkBlock(L"L1", -1)));
  // The section sits between the link block and the conduit's tail, and its irregular shape is
  // stored as 22.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleConduit()), ConduitBlock(100010, XsectBlock(22, L"TR1"))));
  // A pump has 13 values: its version, eight of the link block, then curve, status, yOn and yOff.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SamplePump()),
                                FilerSeq().u32(100010).seq(LinkBlock(L"P1", 6)).str(L"PC1").i32(0).dbl(1.5).dbl(0.5)));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleOrifice()), FilerSeq()
                                                                      .u32(100010)
                                                                      .seq(LinkBlock(L"O1", 7))
                                                                      .i32(1).i32(3)
                                                                      .dbl(0.8).dbl(1.2).dbl(0.3).dbl(0.6)
                                                                      .i32(1)
                                                                      .dbl(0.25)));
  // The integers between the two discharge values are hasFlapGate and endCon, so cDisch2 comes
  // last, apart from cDisch1.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleWeir()), FilerSeq()
                                                                   .u32(100010)
                                                                   .seq(LinkBlock(L"W1", 8))
                                                                   .i32(3)
                                                                   .dbl(0.9).dbl(2.5).dbl(0.5).dbl(0.4).dbl(3.1)
                                                                   .i32(1).i32(2)
                                                                   .dbl(2.9)));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleOutlet()), FilerSeq()
                                                                     .u32(100010)
                                                                     .seq(LinkBlock(L"U1", 9))
                                                                     .dbl(0.7).i32(1).str(L"TABULAR/DEPTH")
                                                                     .dbl(8).dbl(0.4).str(L"RC1")));

  // A failing base block ends the write after the link block's status check.
  AcDbMemFiler failing = vtest::FilerFailingAt(4);
  EXPECT_EQ(SampleConduit().DwgOutFields(&failing), Acad::eFilerError);
  // Only the three version words got through: conduit, link and base. The ID is the fourth value
  // and fails, and that status ends the conduit's write before the section.
  EXPECT_EQ(failing.values().size(), 3u);
}

// A conduit as its owner fills it from the pipe line before reading the record.
CEDLink DrawnConduit() {
  // The values differ from those of ConduitBlock, 50 against 120 for the length, so a test can
  // tell which side won. q0 and the culvert code stay at their defaults, which lets
  // RefusedVersions see that the tail was not read.
  CEDLink c;
  c.SetId(L"P7");
  c.SetStNode(L"A");
  c.SetEndNode(L"B");
  c.SetLength(50);
  c.SetRoughness(0.02);
  c.SetOffset1(1);
  c.SetOffset2(2);
  // Without a transect the shape stays circular and the barrels stay 1, the values expected when
  // the pipe line wins.
  Xsect x;
  x.SetGeom1(0.6);
  x.SetDeposThick(0.25);
  c.SetxsectClass(x);
  return c;
}

TEST(Link, ConduitReaderKeepsWhatThePipeLineOwns) {
  struct {
    const char* label;
    const wchar_t* transect;
    // An empty transect in the record is what makes the reader keep the pipe line's shape, sizes
    // and barrels. Shape curve, transect and deposit come from the record in both cases.
    bool shapeFromRecord;
  } const cases[] = {
      {"irregular section: shape, sizes and barrels from the record", L"TR1", true},
      {"section without transect: shape, sizes and barrels from the pipe line", L"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Shape 3 is stored beside the transect TR1. SetTransSect alone would make the section
    // irregular, so the reader has to leave the stored shape standing; the closed rectangle is
    // checked below.
    AcDbMemFiler filer = ConduitBlock(100010, XsectBlock(3, c.transect)).Filer();
    CEDLink read = DrawnConduit();
    ASSERT_EQ(read.DwgInFields(&filer), Acad::eOk);
    // Values the pipe line owns are still read from the record and dropped; leaving one unread
    // would shift everything behind it.
    EXPECT_EQ(filer.remainingValues(), 0);
    // Owned by the pipe line.
    EXPECT_EQ(read.GetId(), L"P7");
    EXPECT_EQ(read.GetStNode(), L"A");
    EXPECT_EQ(read.GetEndNode(), L"B");
    EXPECT_EQ(read.GetLength(), 50.0);
    EXPECT_EQ(read.GetRoughness(), 0.02);
    EXPECT_EQ(read.GetOffset1(), 1.0);
    EXPECT_EQ(read.GetOffset2(), 2.0);
    // Taken from the record.
    EXPECT_EQ(read.GetDesc(), L"d");
    EXPECT_EQ(read.GetTag(), L"t");
    EXPECT_EQ(read.GetType(), eLink);
    EXPECT_EQ(read.GetQ0(), 0.4);
    EXPECT_EQ(read.GetQLimit(), 5.0);
    EXPECT_EQ(read.GetCLossInlet(), 0.5);
    EXPECT_EQ(read.GetCLossOutlet(), 0.6);
    EXPECT_EQ(read.GetCLossAvg(), 0.7);
    EXPECT_EQ(read.GetHasFlapGate(), 1);
    EXPECT_EQ(read.GetCulvertCode(), L"4");
    const Xsect x = read.GetxsectClass();
    EXPECT_EQ(x.GetCurShape(), L"SH");
    EXPECT_EQ(x.GetTransSect(), c.transect);
    EXPECT_EQ(x.GetDeposThick(), 0.1);
    if (c.shapeFromRecord) {
      EXPECT_EQ(x.GetShapeType(), eXsectRectClosed);
      EXPECT_EQ(x.GetGeom1(), 2.0);
      EXPECT_EQ(x.GetGeom4(), 5.0);
      EXPECT_EQ(x.GetBarrels(), 2);
    } else {
      EXPECT_EQ(x.GetShapeType(), eXsectCircular);
      EXPECT_EQ(x.GetGeom1(), 0.6);
      EXPECT_EQ(x.GetGeom4(), 0.0);
      EXPECT_EQ(x.GetBarrels(), 1);
    }
  }
}

TEST(Link, ConduitOlderCrossSectionLayout) {
  struct {
    // The conduit's own version word. The section's word stays 100010 in every row, so it is not
    // what selects the layout.
    Adesk::UInt32 version;
    bool deposit;  // the block holds DepositThick
    double expectedDeposit;
  } const cases[] = {
      {100002, false, 0.25},  // older layouts keep the deposit the conduit had
      {100003, false, 0.25},
      {100004, true, 0.1},  // the current layout from here on
      {100010, true, 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    AcDbMemFiler filer = ConduitBlock(c.version, XsectBlock(22, L"TR1", c.deposit)).Filer();
    CEDLink read = DrawnConduit();
    ASSERT_EQ(read.DwgInFields(&filer), Acad::eOk);
    // If the reader expected a deposit in the 100003 layout, it would take the length 120 for it
    // and be out of step from there on.
    EXPECT_EQ(filer.remainingValues(), 0);
    EXPECT_EQ(read.GetxsectClass().GetDeposThick(), c.expectedDeposit);
    EXPECT_EQ(read.GetxsectClass().GetGeom2(), 3.0);
    EXPECT_EQ(read.GetCulvertCode(), L"4");
  }
}

TEST(Link, OtherLinksReadBackTheirOwnFields) {
  // End nodes and ID stay as the owner set them; every own field comes back.
  auto check = [](auto sample, auto read) {
    // The input comes from the writer itself, whose layout DrawingBlocks fixes, so this checks
    // that reader and writer agree.
    AcDbMemFiler filer(vtest::Written(sample));
    read.SetId(L"X");
    ASSERT_EQ(read.DwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read.GetId(), L"X");
    EXPECT_EQ(read.GetStNode(), L"");
    // The owner's part is filled in by hand, which leaves the State comparison to judge the
    // description, the tag and the own fields.
    read.SetId(sample.GetId());
    read.SetStNode(sample.GetStNode());
    read.SetEndNode(sample.GetEndNode());
    EXPECT_EQ(State(read), State(sample));
  };
  check(SamplePump(), CEDPump());
  check(SampleOrifice(), CEDOrifice());
  check(SampleWeir(), CEDWeir());
  check(SampleOutlet(), CEDOutlet());
}

TEST(Link, RefusedVersions) {
  // A base block newer than 100010 is refused and nothing is taken.
  auto refusedBase = [](auto record, const FilerSeq& own, int kind) {
    const std::string before = State(record);
    // Only the base block is one version too new. Its ID Z and names such as PC9 differ from the
    // samples, so a partly taken record would change the state.
    AcDbMemFiler filer = FilerSeq().u32(100010).seq(LinkBlock(L"Z", kind, 100011)).seq(own).Filer();
    EXPECT_EQ(record.DwgInFields(&filer), Acad::eInvalidDwgVersion);
    EXPECT_EQ(State(record), before);
  };
  refusedBase(SampleConduit(), XsectBlock(22, L"TR9").seq(ConduitTail()), 4);
  refusedBase(SamplePump(), FilerSeq().str(L"PC9").i32(1).dbl(9).dbl(9), 6);
  refusedBase(SampleOrifice(), FilerSeq().i32(0).i32(1).dbl(9).dbl(9).dbl(9).dbl(9).i32(0).dbl(9), 7);
  refusedBase(SampleWeir(), FilerSeq().i32(0).dbl(9).dbl(9).dbl(9).dbl(9).dbl(9).i32(0).i32(0).dbl(9), 8);
  refusedBase(SampleOutlet(), FilerSeq().dbl(9).i32(0).str(L"T").dbl(9).dbl(9).str(L"C"), 9);

  // The records' own version words and the link block's are not compared.
  AcDbMemFiler newer = FilerSeq().u32(100011).u32(100011).seq(BaseBlock(L"P1", 6)).str(L"N1").str(L"N2")
                           .str(L"PC1").i32(0).dbl(1.5).dbl(0.5).Filer();
  CEDPump pump;
  EXPECT_EQ(pump.DwgInFields(&newer), Acad::eOk);
  EXPECT_EQ(pump.GetPumpCurve(), L"PC1");

  // A refused cross-section block ends the conduit's read: nothing after it is taken.
  AcDbMemFiler filer = ConduitBlock(100010, XsectBlock(22, L"TR9", true, 100011)).Filer();
  CEDLink read = DrawnConduit();
  const std::string before = XsectState(read.GetxsectClass());
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eInvalidDwgVersion);
  EXPECT_EQ(XsectState(read.GetxsectClass()), before);
  // The record holds 0.4 here and 4 as culvert code; the defaults show that the read stopped
  // before the tail.
  EXPECT_EQ(read.GetQ0(), 0.0);
  EXPECT_EQ(read.GetCulvertCode(), L"");
  // A refusal is not a rollback: what earlier blocks delivered stays in the record, so a caller
  // that needs the old state must keep a copy.
  EXPECT_EQ(read.GetDesc(), L"d");  // the link block before it was read
}

TEST(Link, FailedReadsKeepTheFields) {
  // Numbers too change only from a read that succeeded; the failure is the result.
  const FilerSeq conduit = ConduitBlock(100010, XsectBlock(22, L"TR1"));
  // Positions count from 1. Of 30 values, 30 - 6 = 24: one version, eight link values, ten for the
  // section, then length, roughness, two offsets and q0.
  AcDbMemFiler filer = conduit.FilerFailingAt(static_cast<long>(conduit.Values().size()) - 6);  // q0
  CEDLink c = DrawnConduit();
  // 7 and 8 match neither the defaults nor the record's 0.4 and 0.7, so a kept value is
  // recognisable.
  c.SetQ0(7);
  c.SetCLossAvg(8);
  EXPECT_EQ(c.DwgInFields(&filer), Acad::eFilerError);
  EXPECT_EQ(c.GetQ0(), 7.0);
  // cLossAvg lies behind the failed value, so it shows that later fields are not taken either.
  EXPECT_EQ(c.GetCLossAvg(), 8.0);
  EXPECT_EQ(c.GetxsectClass().GetTransSect(), L"TR1");  // read before the failure

  // A failure inside the cross-section: the sizes read aside are not taken.
  AcDbMemFiler inXsect = conduit.FilerFailingAt(13);  // Geom2
  // The 13th value follows one version, eight link values, the section's version, its shape and
  // Geom1. Geom1 was already read as 2 when the failure came, yet DrawnConduit's 0.6 must remain.
  CEDLink d = DrawnConduit();
  EXPECT_EQ(d.DwgInFields(&inXsect), Acad::eFilerError);
  EXPECT_EQ(XsectState(d.GetxsectClass()), XsectState(DrawnConduit().GetxsectClass()));

  const AcDbFilerValueList pumpValues = vtest::Written(SamplePump());
  // 13 values less 1 gives position 12: nine before the pump's own fields, then curve, status and
  // yOn.
  AcDbMemFiler pumpFiler = FilerSeq(pumpValues).FilerFailingAt(static_cast<long>(pumpValues.size()) - 1);  // yOn
  CEDPump p;
  p.SetYOn(3);
  EXPECT_EQ(p.DwgInFields(&pumpFiler), Acad::eFilerError);
  EXPECT_EQ(p.GetYOn(), 3.0);
  // Curve and status came before the failure and are kept, so a failed read leaves a mix of new
  // and old fields.
  EXPECT_EQ(p.GetPumpCurve(), L"PC1");
  EXPECT_EQ(p.GetInitStatus(), 0);
}

}  // namespace
