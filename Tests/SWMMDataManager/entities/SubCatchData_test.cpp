// The subcatchment runoff data: nested infiltration records in copying,
// comparison, the exchange's child sections and the drawing block.
#include <gtest/gtest.h>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"

using namespace SysEntity;
using namespace rectest;
using vtest::FilerSeq;

namespace {

// The drawing block of SampleSubCatchData(1).
FilerSeq SampleBlock() {
  return FilerSeq()
      .u32(100010)
      .seq(SubRecordBaseBlock(L"SD", 1, 9))
      .dbl(3).dbl(2).dbl(51).dbl(1.02).dbl(1.3).dbl(3).dbl(7).dbl(21)
      .i32(2)
      .dbl(81)
      .u32(100010).seq(SubRecordBaseBlock(L"HT", 1, 1)).dbl(61).dbl(3).dbl(6).dbl(9).dbl(10)
      .u32(100010).seq(SubRecordBaseBlock(L"GA", 1, 0)).dbl(11).dbl(21).dbl(1.3)
      .u32(100010).seq(SubRecordBaseBlock(L"CN", 1, -1)).i32(71).dbl(3.3).dbl(7);
}

// Positions in SampleBlock (from 0): the Horton block starts at 15 with its
// own version word, its base's follows; the Green-Ampt block starts at 25,
// its base's flag stands at 28.
constexpr size_t kHortonBaseVersion = 16;
constexpr size_t kGrnAmptFlag = 28;

TEST(SubCatchData, DrawingBlockHoldsTheNestedBlocksInOrder) {
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleSubCatchData()), SampleBlock()));
}

// A nested block that is refused ends the read with its status, so the
// values after it are not read out of step.
TEST(SubCatchData, RefusedNestedBlockEndsTheRead) {
  AcDbFilerValueList values = SampleBlock().Values();
  ASSERT_EQ(values[kHortonBaseVersion], AcDbFilerValue(Adesk::UInt32(100010)));
  values[kHortonBaseVersion] = Adesk::UInt32(100011);
  AcDbMemFiler filer(values);
  CEDSubCatchData sd;
  EXPECT_EQ(sd.DwgInFields(&filer), Acad::eInvalidDwgVersion);
  EXPECT_EQ(sd.GetFraCal(), 81.0);  // the own values before it are read
  EXPECT_TRUE(sd.GetHortonInfil() == CHorton());
  EXPECT_TRUE(sd.GetGrnAmptinfil() == CGrnAmpt());
  EXPECT_TRUE(sd.GetCurveinfil() == CCURVE_NUMBER());
}

TEST(SubCatchData, NestedPlaceholderIsNotCopied) {
  // A stored Green-Ampt placeholder is read as one...
  AcDbFilerValueList values = SampleBlock().Values();
  ASSERT_EQ(values[kGrnAmptFlag], AcDbFilerValue(Adesk::Int32(1)));
  values[kGrnAmptFlag] = Adesk::Int32(0);
  AcDbMemFiler filer(values);
  CEDSubCatchData source;
  ASSERT_EQ(source.DwgInFields(&filer), Acad::eOk);

  // ...and assigning the record leaves the target's Green-Ampt record alone,
  // while the other values and nested records come over.
  CEDSubCatchData target = SampleSubCatchData(5);
  target = source;
  EXPECT_TRUE(target.GetGrnAmptinfil() == SampleGrnAmpt(5));
  EXPECT_TRUE(target.GetHortonInfil() == SampleHorton(1));
  EXPECT_TRUE(target.GetCurveinfil() == SampleCurveNumber(1));
  EXPECT_EQ(target.GetFraCal(), 81.0);

  // The nested setters follow the same rule and still say true.
  CGrnAmpt placeholder = SampleGrnAmpt(9);
  placeholder.SetInited(0);
  CEDSubCatchData data = SampleSubCatchData(5);
  EXPECT_TRUE(data.SetGrnAmptinfil(placeholder));
  EXPECT_TRUE(data.GetGrnAmptinfil() == SampleGrnAmpt(5));
}

TEST(SubCatchData, Comparison) {
  struct {
    const char* label;
    void (*change)(CEDSubCatchData&);
    bool equal;
  } const cases[] = {
      {"imperviousness +0.0005", [](CEDSubCatchData& r) { r.SetFracImperv(r.GetFracImperv() + 0.0005); }, true},
      {"imperviousness +0.002", [](CEDSubCatchData& r) { r.SetFracImperv(r.GetFracImperv() + 0.002); }, false},
      {"routing", [](CEDSubCatchData& r) { r.SetSubCalType(eRouteToImpervious); }, false},
      {"nested Horton", [](CEDSubCatchData& r) { r.SetHortonInfil(SampleHorton(3)); }, false},
      {"nested curve number", [](CEDSubCatchData& r) { r.SetCurveinfil(SampleCurveNumber(3)); }, false},
      {"name case", [](CEDSubCatchData& r) { r.SetId(L"sd"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CEDSubCatchData changed = SampleSubCatchData();
    c.change(changed);
    EXPECT_EQ(changed == SampleSubCatchData(), c.equal);
    EXPECT_EQ(changed != SampleSubCatchData(), !c.equal);
  }
}

TEST(SubCatchData, ExchangeSectionsAndRoundTrip) {
  EXPECT_EQ(KeyOrder(CEDSubCatchData()),
            "sName bInited eType LHScale slope fracImperv ImperN perN ImperSto perSto fracNoSto subCalType fraCal "
            "GrnAmptinfil Hortoninfil Curveinfil");
  CEDSubCatchData sample = SampleSubCatchData();
  EXPECT_TRUE(vtest::RoundTripXml(sample) == SampleSubCatchData());
}

TEST(SubCatchData, MissingSectionKeepsTheNestedRecord) {
  CEDSubCatchData data = SampleSubCatchData();
  ASSERT_EQ(vtest::LoadRecordXml(data, "<Root><slope>4</slope><Hortoninfil><fmax>99</fmax></Hortoninfil></Root>"), 1);
  EXPECT_EQ(data.GetSlope(), 4.0);
  EXPECT_EQ(data.GetHortonInfil().GetFmax(), 99.0);
  EXPECT_TRUE(data.GetCurveinfil() == SampleCurveNumber());
  EXPECT_TRUE(data.GetGrnAmptinfil() == SampleGrnAmpt());
}

}  // namespace
