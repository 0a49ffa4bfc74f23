// The groundwater link and the surface usage: setters, comparison, exchange
// keys and trimming, and drawing blocks.
#include <gtest/gtest.h>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"

using namespace SysEntity;
using namespace rectest;
using vtest::FilerSeq;

namespace {

TEST(Groundwater, SettersTrimAndExchangeTrims) {
  CEDGroundwater gw;
  EXPECT_TRUE(gw.SetAquifer(L" AQ 1 "));
  // A name made only of blanks is accepted and becomes empty, which clears the node.
  EXPECT_TRUE(gw.SetNode(L" "));
  EXPECT_EQ(gw.GetAquifer(), L"AQ 1");
  EXPECT_EQ(gw.GetNode(), L"");

  // The keys shared by the sub-records (name, flag and kind) come before the record's own.
  EXPECT_EQ(KeyOrder(CEDGroundwater()),
            "sName bInited eType aquifer node surfElev a1 b1 a2 b2 a3 fixedDepth nodeElev");
  CEDGroundwater loaded;
  // Loading trims the names just as the setters do.
  ASSERT_EQ(vtest::LoadRecordXml(loaded, "<Root><aquifer> A </aquifer><node> J9 </node><a3>0.25</a3></Root>"), 1);
  EXPECT_EQ(loaded.GetAquifer(), L"A");
  EXPECT_EQ(loaded.GetNode(), L"J9");
  EXPECT_EQ(loaded.GetA3(), 0.25);

  CEDGroundwater sample = SampleGroundwater();
  // The comparison is with a newly made sample, not with the object that was stored, so a change
  // made to that object while storing it would show up too.
  EXPECT_EQ(State(vtest::RoundTripXml(sample)), State(SampleGroundwater()));
}

TEST(Groundwater, DrawingBlock) {
  // The record's own version comes first, then the sub-record base block with name, flag and kind,
  // then the two names and eight numbers. Each number is different, so two swapped fields would
  // make the blocks differ.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleGroundwater()),
                                FilerSeq()
                                    .u32(100010)
                                    .seq(SubRecordBaseBlock(L"GW", 1, 7))
                                    .str(L"AQ1")
                                    .str(L"J1")
                                    .dbl(101).dbl(2).dbl(3).dbl(4).dbl(5).dbl(6).dbl(7).dbl(8)));
}

// The name is stored with its blanks and they count in a comparison, so "Roof " is not "Roof",
// while upper and lower case are equal. Percentages may differ by a small tolerance: 30.0008 is
// 0.0008 away from 30 and equal, 30.002 is 0.002 away and not.
TEST(SurfaceEdit, SettersKeepTextAndComparisonIgnoresCase) {
  CEDTraditionUnderlyingSurfaceEdit us;
  us.SetUnderSurfaceName(L" Roof ");
  EXPECT_EQ(us.GetUnderSurfaceName(), L" Roof ");

  struct {
    const char* label;
    const wchar_t* name;
    double percent;
    bool equal;
  } const cases[] = {
      {"same", L"Roof", 30, true},
      {"name case", L"ROOF", 30, true},
      {"name with blank", L"Roof ", 30, false},
      {"percent within 0.001", L"Roof", 30.0008, true},
      {"percent beyond", L"Roof", 30.002, false},
  };
  CEDTraditionUnderlyingSurfaceEdit base;
  base.SetUnderSurfaceName(L"Roof");
  base.SetPercent(30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CEDTraditionUnderlyingSurfaceEdit other;
    other.SetUnderSurfaceName(c.name);
    other.SetPercent(c.percent);
    EXPECT_EQ(other == base, c.equal);
    // Both operators are checked in each case so that they cannot drift apart.
    EXPECT_EQ(other != base, !c.equal);
  }
}

TEST(SurfaceEdit, ExchangeAndDrawingBlock) {
  EXPECT_EQ(KeyOrder(CEDTraditionUnderlyingSurfaceEdit()), "sName bInited eType sUnderSurfaceName dPercent");
  CEDTraditionUnderlyingSurfaceEdit loaded;
  // The blanks around the name are deliberate: this record keeps them on loading, whereas the
  // groundwater names lose them.
  ASSERT_EQ(vtest::LoadRecordXml(loaded, "<Root><sUnderSurfaceName> 绿地 </sUnderSurfaceName>"
                                         "<dPercent>12.5</dPercent></Root>"),
            1);
  EXPECT_EQ(loaded.GetUnderSurfaceName(), L" 绿地 ");  // not trimmed
  EXPECT_EQ(loaded.GetPercent(), 12.5);

  // The block stores the name as text and the percentage as a double, right after the base block.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleSurfaceEdit()),
                                FilerSeq().u32(100010).seq(SubRecordBaseBlock(L"US", 1, 11)).str(L"绿地").dbl(31)));
}

}  // namespace
