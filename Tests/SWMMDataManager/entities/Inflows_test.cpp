// The inflow and treatment records of a node: their tests, text setters,
// exchange keys and trimming, and drawing blocks.
#include <gtest/gtest.h>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"

using namespace SysEntity;
using namespace rectest;
using vtest::FilerSeq;

namespace {

// A positive baseline is enough on its own. Without one, the record needs both a scale factor
// above 0 and a series name that is neither empty nor 无, the word for "none".
TEST(Inflows, HasExtInflow) {
  struct {
    double baseline;
    double sFactor;
    const wchar_t* series;
    double directIn;
    bool expected;
  } const cases[] = {
      {0, 1.0, L"无", 0, false},   // no series
      {0, 1.0, L"TS1", 0, true},   // a real series
      {0, 1.0, L"", 0, false},     // an empty series name
      {0, 0.0, L"TS1", 0, false},  // scale factor 0
      {0, -1.0, L"TS1", 0, false},
      {0.5, 0.0, L"", 0, true},    // a baseline, whatever the series
      {0, 1.0, L"无", 5.0, false},  // the constant inflow plays no part
      {-0.5, 1.0, L"TS1", 0, true},
  };
  for (const auto& c : cases) {
    // The trace prints the three numbers but not the series, so the first three rows all show as
    // "0 1 0".
    SCOPED_TRACE(testing::Message() << c.baseline << " " << c.sFactor << " " << c.directIn);
    CExtInflow r;
    r.SetBaseline(c.baseline);
    r.SetSfactor(c.sFactor);
    r.SetTseries(c.series);
    r.SetDirectIn(c.directIn);
    EXPECT_EQ(r.HasExtInflow(), c.expected);
  }

  // The dry-weather check is simply whether the average is above zero: a new record and -1 give
  // false, 0.01 gives true.
  CDwfInflow dwf;
  EXPECT_FALSE(dwf.HasDwfInflow());
  dwf.setAvgValue(0.01);
  EXPECT_TRUE(dwf.HasDwfInflow());
  dwf.setAvgValue(-1);
  EXPECT_FALSE(dwf.HasDwfInflow());
}

TEST(Inflows, TextSetters) {
  CExtInflow ext;
  // Only the outer blanks go; the one inside "TS 1" belongs to the name.
  EXPECT_TRUE(ext.SetTseries(L"  TS 1  "));
  EXPECT_EQ(ext.GetTseries(), L"TS 1");
  EXPECT_TRUE(ext.SetBasePat(L"   "));  // an empty result is stored
  EXPECT_EQ(ext.GetBasePat(), L"");

  // The four patterns get different texts, so a setter that wrote into a neighbouring field would
  // show up. Tabs are stripped like blanks, and a text of blanks alone ends up empty.
  CDwfInflow dwf;
  EXPECT_TRUE(dwf.setPattern1(L" P1"));
  EXPECT_TRUE(dwf.setPattern2(L"P2 "));
  EXPECT_TRUE(dwf.setPattern3(L"\tP3\t"));
  EXPECT_TRUE(dwf.setPattern4(L" "));
  EXPECT_EQ(dwf.GetPattern1(), L"P1");
  EXPECT_EQ(dwf.GetPattern2(), L"P2");
  EXPECT_EQ(dwf.GetPattern3(), L"P3");
  EXPECT_EQ(dwf.GetPattern4(), L"");

  CRdiiInflow rdii;
  EXPECT_TRUE(rdii.SetUnitHyd(L" UH1 "));
  EXPECT_EQ(rdii.GetUnitHyd(), L"UH1");

  // The pollutant is the one text here that may not become empty. The base pattern accepts a blank
  // text, while SetPollut returns false for it.
  CTreatment tr;
  EXPECT_TRUE(tr.SetPollut(L" BOD "));
  EXPECT_EQ(tr.GetPollut(), L"BOD");
  EXPECT_FALSE(tr.SetPollut(L"  "));  // refused, the pollutant kept
  EXPECT_EQ(tr.GetPollut(), L"BOD");
  EXPECT_TRUE(tr.SetMathExpr(L"  R = 0.5  "));  // stored with its blanks
  EXPECT_EQ(tr.GetMathExpr(), L"  R = 0.5  ");
}

// The three base keys come first in all four records, followed by the record's own. Loading finds
// values by these names, as the XML in the next test shows, so a renamed key would no longer pick
// up what existing files hold.
TEST(Inflows, ExchangeKeyOrder) {
  EXPECT_EQ(KeyOrder(CExtInflow()), "sName bInited eType tSeries basePat type sFactor baseline cFactor directIn");
  EXPECT_EQ(KeyOrder(CDwfInflow()), "sName bInited eType avgValue Pattern1 Pattern2 Pattern3 Pattern4 type");
  EXPECT_EQ(KeyOrder(CRdiiInflow()), "sName bInited eType unitHyd area");
  EXPECT_EQ(KeyOrder(CTreatment()), "sName bInited eType TreatmentPollut TreatmentTreatType TreatmentMathExpr");
}

// Which texts an exchange trims: series, patterns yes; the unit hydrograph
// and the treatment texts no.
TEST(Inflows, ExchangeTrimming) {
  CExtInflow ext;
  // Most keys are missing here and the load still returns 1, so a partial record counts as loaded.
  ASSERT_EQ(vtest::LoadRecordXml(ext, "<Root><tSeries> TS1 </tSeries><basePat> P1 </basePat>"
                                      "<type>6</type><directIn>2.5</directIn></Root>"),
            1);
  EXPECT_EQ(ext.GetTseries(), L"TS1");
  EXPECT_EQ(ext.GetBasePat(), L"P1");
  // The kind of inflow is stored as its number, and 6 reads back as eInflowConcen.
  EXPECT_EQ(ext.GetInflowType(), eInflowConcen);
  EXPECT_EQ(ext.GetDirectIn(), 2.5);  // kept in files

  CDwfInflow dwf;
  ASSERT_EQ(vtest::LoadRecordXml(dwf, "<Root><Pattern1> D1 </Pattern1><Pattern4> D4</Pattern4></Root>"), 1);
  EXPECT_EQ(dwf.GetPattern1(), L"D1");
  EXPECT_EQ(dwf.GetPattern4(), L"D4");

  // SetUnitHyd would strip these blanks, but loading keeps them. A loaded record can therefore
  // hold a name that the setter would never leave behind.
  CRdiiInflow rdii;
  ASSERT_EQ(vtest::LoadRecordXml(rdii, "<Root><unitHyd> UH1 </unitHyd><area>3</area></Root>"), 1);
  EXPECT_EQ(rdii.GetUnitHyd(), L" UH1 ");
  EXPECT_EQ(rdii.GetArea(), 3.0);

  CTreatment tr;
  ASSERT_EQ(vtest::LoadRecordXml(tr, "<Root><TreatmentPollut> BOD </TreatmentPollut>"
                                     "<TreatmentMathExpr> R = 0.5 </TreatmentMathExpr></Root>"),
            1);
  // The same split applies to the treatment: SetPollut would have cut this text to "BOD".
  EXPECT_EQ(tr.GetPollut(), L" BOD ");
  EXPECT_EQ(tr.GetMathExpr(), L" R = 0.5 ");

  // Stored names keep what the setters left; a round trip keeps everything.
  CExtInflow sample = SampleExtInflow();
  // The expected side is a freshly built sample, so a change made to the record while storing it
  // could not hide on both sides.
  EXPECT_EQ(State(vtest::RoundTripXml(sample)), State(SampleExtInflow()));
  CTreatment treatment = SampleTreatment();
  EXPECT_EQ(State(vtest::RoundTripXml(treatment)), State(SampleTreatment()));
}

// A drawing block has no keys, so the order and type of its values are the format itself. Each
// block opens with its own version word, then the base block, then the fields of the record.
TEST(Inflows, DrawingBlocks) {
  // The constant inflow is not written.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleExtInflow()), FilerSeq()
                                                                       .u32(100010)
                                                                       .seq(SubRecordBaseBlock(L"TSS", 1, 3))
                                                                       .str(L"TS1")
                                                                       .str(L"P1")
                                                                       .i32(7)
                                                                       .dbl(3)
                                                                       .dbl(1.5)
                                                                       .dbl(4)));
  // The average comes first, then the four patterns and the type as an integer, the same order as
  // the exchange keys.
  EXPECT_TRUE(vtest::SameValues(
      vtest::Written(SampleDwfInflow()),
      FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"FLOW", 1, 4)).dbl(1.2)
          .str(L"D1").str(L"D2").str(L"D3").str(L"D4").i32(6)));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleRdiiInflow()),
                                FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"RDII", 1, 5)).str(L"UH1").dbl(13)));
  // Pollutant, treatment type and expression also follow their key order.
  EXPECT_TRUE(vtest::SameValues(
      vtest::Written(SampleTreatment()),
      FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"TR", 1, 10)).str(L"BOD").i32(2).str(L"C = BOD * 0.5")));
}

// The block has no place for the constant inflow, so reading leaves the record's own value alone.
// The written record had 2.5, yet the new one stays at 0 and the other keeps its 7.
TEST(Inflows, DrawingReaderKeepsTheConstantInflow) {
  CExtInflow written = SampleExtInflow();
  written.SetDirectIn(2.5);
  AcDbMemFiler filer(vtest::Written(written));
  CExtInflow fresh;
  ASSERT_EQ(fresh.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(fresh.GetDirectIn(), 0.0);

  // The first filer has been read to its end, so the second read needs one of its own.
  AcDbMemFiler again(vtest::Written(written));
  CExtInflow kept;
  kept.SetDirectIn(7);
  ASSERT_EQ(kept.DwgInFields(&again), Acad::eOk);
  EXPECT_EQ(kept.GetDirectIn(), 7.0);
}

// A blank constituent of an external or dry-weather inflow reads as "FLOW";
// other records keep the stored name as it stands.
TEST(Inflows, BlankConstituentReadsAsFlow) {
  // The block is put together by hand to get a blank stored name. Two blanks here and an empty
  // text for the dry-weather record cover both forms.
  AcDbMemFiler ext = FilerSeq()
                         .u32(100010)
                         .seq(SubRecordBaseBlock(L"  ", 1, 3))
                         .str(L"TS1")
                         .str(L"无")
                         .i32(5)
                         .dbl(1)
                         .dbl(0)
                         .dbl(1)
                         .Filer();
  CExtInflow e;
  ASSERT_EQ(e.DwgInFields(&ext), Acad::eOk);
  EXPECT_EQ(e.GetId(), L"FLOW");

  AcDbMemFiler dwf = FilerSeq()
                         .u32(100010)
                         .seq(SubRecordBaseBlock(L"", 1, 4))
                         .dbl(1)
                         .str(L"")
                         .str(L"")
                         .str(L"")
                         .str(L"")
                         .i32(0)
                         .Filer();
  CDwfInflow d;
  ASSERT_EQ(d.DwgInFields(&dwf), Acad::eOk);
  EXPECT_EQ(d.GetId(), L"FLOW");

  // The outer blanks of " R " must survive: this record neither trims the stored name nor replaces
  // it.
  AcDbMemFiler rdii = FilerSeq().u32(100010).seq(SubRecordBaseBlock(L" R ", 1, 5)).str(L"").dbl(0).Filer();
  CRdiiInflow r;
  ASSERT_EQ(r.DwgInFields(&rdii), Acad::eOk);
  EXPECT_EQ(r.GetId(), L" R ");
}

}  // namespace
