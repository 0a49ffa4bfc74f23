// The infiltration records: comparison, exchange keys and drawing blocks.
#include <gtest/gtest.h>

#include <limits>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"

using namespace SysEntity;
using namespace rectest;
using vtest::FilerSeq;

namespace {

// Each case makes one change to one of two equal Green-Ampt records. Numbers are equal within a
// tolerance in both directions: 0.0009 passes, 0.002 does not. The name, ignoring case, and the
// record kind count, but the initialised flag does not. NaN must come out unequal; since every
// ordered comparison with NaN is false, a test written as "difference too large" would miss it.
TEST(Infiltration, ComparisonTolerancesAndBase) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct {
    const char* label;
    // A plain function pointer, so the lambdas cannot capture anything and receive the amount as
    // an argument. Cases that need no amount ignore it.
    void (*change)(CGrnAmpt&, double);
    double value;
    bool equal;
  } const cases[] = {
      {"suction head +0.0009", [](CGrnAmpt& r, double v) { r.SetS(r.GetS() + v); }, 0.0009, true},
      {"suction head -0.0009", [](CGrnAmpt& r, double v) { r.SetS(r.GetS() + v); }, -0.0009, true},
      {"suction head +0.002", [](CGrnAmpt& r, double v) { r.SetS(r.GetS() + v); }, 0.002, false},
      {"conductivity NaN", [](CGrnAmpt& r, double v) { r.SetKs(v); }, nan, false},
      {"initial loss +0.002", [](CGrnAmpt& r, double v) { r.SetInitLoss(r.GetInitLoss() + v); }, 0.002, false},
      {"name in other case", [](CGrnAmpt& r, double) { r.SetId(L"ga"); }, 0, true},
      {"other name", [](CGrnAmpt& r, double) { r.SetId(L"GB"); }, 0, false},
      {"flag only", [](CGrnAmpt& r, double) { r.SetInited(0); }, 0, true},
      {"record kind", [](CGrnAmpt& r, double) { r.SetFileType(CDBase::eFileHorton); }, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Both records are made anew for each case, so no change carries over to the next one.
    const CGrnAmpt a = SampleGrnAmpt();
    CGrnAmpt b = SampleGrnAmpt();
    c.change(b, c.value);
    EXPECT_EQ(a == b, c.equal);
    EXPECT_EQ(a != b, !c.equal);
  }

  CHorton h = SampleHorton();
  // The same step of 0.002 that separates two Green-Ampt records must separate these.
  h.SetMaxArea(h.GetMaxArea() + 0.002);
  EXPECT_FALSE(h == SampleHorton());
  CCURVE_NUMBER cn = SampleCurveNumber();
  cn.SetCurveNum(cn.GetCurveNum() + 1);  // integers compare exactly
  EXPECT_TRUE(cn != SampleCurveNumber());
}

// The exchange finds values by key and the drawing block finds them by position, so the two orders
// are independent and are pinned separately.
TEST(Infiltration, ExchangeKeyOrderAndRoundTrip) {
  EXPECT_EQ(KeyOrder(CGrnAmpt()), "sName bInited eType S Ks InitLoss");
  EXPECT_EQ(KeyOrder(CHorton()), "sName bInited eType fmax fmin decay HTdryTime maxArea");
  // The dry time is exchanged before the conductivity.
  EXPECT_EQ(KeyOrder(CCURVE_NUMBER()), "sName bInited eType CurveNum CNDryTime CNTransmissivity");

  CGrnAmpt ga = SampleGrnAmpt();
  EXPECT_TRUE(vtest::RoundTripXml(ga) == SampleGrnAmpt());
  CHorton ht = SampleHorton();
  EXPECT_TRUE(vtest::RoundTripXml(ht) == SampleHorton());
  CCURVE_NUMBER cn = SampleCurveNumber();
  const CCURVE_NUMBER cnBack = vtest::RoundTripXml(cn);
  EXPECT_TRUE(cnBack == SampleCurveNumber());
  // The curve number record has the kind -1, and a load must bring that back unchanged.
  EXPECT_EQ(cnBack.GetFileType(), -1);
}

TEST(Infiltration, ExchangeLoadsTheConductivity) {
  // The conductivity has no accessor: it shows in the drawing block.
  CCURVE_NUMBER cn;
  // Only this key is present, so the 3 and the 4 in the expected block are a new record's curve
  // number and dry time. The 9.5 lands between them, which shows that it reached the conductivity
  // and not the dry time.
  ASSERT_EQ(vtest::LoadRecordXml(cn, "<Root><CNTransmissivity>9.5</CNTransmissivity></Root>"), 1);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(cn),
                                FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"", 1, -1)).i32(3).dbl(9.5).dbl(4)));
}

TEST(Infiltration, DrawingBlocks) {
  // The own values follow the base block in the order suction head, conductivity, initial loss.
  // Changing that order would make blocks already stored in drawings load into the wrong fields.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleGrnAmpt()),
                                FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"GA", 1, 0)).dbl(11).dbl(21).dbl(1.3)));
  EXPECT_TRUE(vtest::SameValues(
      vtest::Written(SampleHorton()),
      FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"HT", 1, 1)).dbl(61).dbl(3).dbl(6).dbl(9).dbl(10)));
  // The curve number writes its values in declared order: conductivity, then dry time.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleCurveNumber()),
                                FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"CN", 1, -1)).i32(71).dbl(3.3).dbl(7)));
}

TEST(Infiltration, DrawingReaderTakesTheStoredFlag) {
  // A Green-Ampt record read from a block keeps the stored flag (only copying forces 1).
  AcDbMemFiler filer = FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"GA", 2, 0)).dbl(1).dbl(2).dbl(3).Filer();
  CGrnAmpt ga;
  ASSERT_EQ(ga.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(ga.Inited(), 2);
  EXPECT_EQ(ga.GetS(), 1.0);
  EXPECT_EQ(ga.GetInitLoss(), 3.0);
}

}  // namespace
