// The transect: defaults, the paired point lists, the depth and width
// measures, copying lists of unequal length, comparison, the exchange keys
// and the drawing block.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "Mfc/Array.h"
#include "entities/TransSection.h"

using namespace SysEntity;
using rectest::KeyOrder;
using rectest::State;
using vtest::FilerSeq;

namespace {

using List = AcArray<double>;

// Both lists must be of one length, since the setter refuses others. The result is checked here so
// that a refusal fails the calling test instead of passing on a transect without points.
CEDTransSection WithPoints(const List& stations, const List& elevations) {
  CEDTransSection t;
  EXPECT_TRUE(t.SetSiteArr(stations, elevations));
  return t;
}

// A transect whose stored lists differ in length, as a file may hold it.
CEDTransSection Uneven() {
  // The setter turns down lists of unequal length, so this state can only be reached here by
  // loading: three stations (0, 10, 25) against two elevations (5, 1). The load must report 1 for
  // the transect to count as read.
  CEDTransSection t;
  t.SetId(L"X1");
  EXPECT_EQ(vtest::LoadRecordXml(t, "<Root><dChannel>0.03</dChannel><SiteArr>0,10,25</SiteArr>"
                                    "<ElevArr>5,1</ElevArr></Root>"),
            1);
  return t;
}

// The eight single values differ from one another and from the defaults of 0.01 and 0, so a field
// that is skipped or swapped in a copy, an exchange or a drawing block shows up in the comparison.
CEDTransSection Sample() {
  CEDTransSection t = WithPoints({0, 10, 25}, {5, 1, 4});
  t.SetId(L"T1");
  t.SetdLeftCoast(0.02);
  t.SetdRightCoast(0.03);
  t.SetdChannel(0.04);
  t.SetdLeft(10);
  t.SetdRight(20);
  t.SetdSt(1.5);
  t.SetdElev(2.5);
  t.SetdCurve(1.1);
  return t;
}

}  // namespace

TEST(TransSection, Defaults) {
  const CEDTransSection t;
  EXPECT_EQ(t.GetType(), eTranSecttion);
  EXPECT_EQ(t.GetdLeftCoast(), 0.01);
  EXPECT_EQ(t.GetdRightCoast(), 0.01);
  EXPECT_EQ(t.GetdChannel(), 0.01);
  for (double v : {t.GetdLeft(), t.GetdRight(), t.GetdSt(), t.GetdElev(), t.GetdCurve()}) EXPECT_EQ(v, 0.0);
  // The lists start with a value each, to show that an empty transect clears what the caller
  // passed in.
  List s({1}), e({2});
  EXPECT_EQ(t.GetSiteArr(s, e), 0);
  EXPECT_TRUE(s.isEmpty() && e.isEmpty());
}

TEST(TransSection, PointListsGoTogether) {
  CEDTransSection t = WithPoints({0, 10}, {3, 1});
  // Three stations against two elevations are refused as a whole: the two points set before must
  // still be there afterwards.
  EXPECT_FALSE(t.SetSiteArr({0, 10, 25}, {3, 1}));
  List s, e;
  EXPECT_EQ(t.GetSiteArr(s, e), 2);
  EXPECT_TRUE(s == List({0, 10}) && e == List({3, 1}));

  // Lists of unequal length are not handed out.
  List keptS({9}), keptE({8});
  // A return of 0 has two forms: an empty transect empties the caller's lists, while a transect
  // with uneven lists leaves them as they were. A caller has to go by the count and not by the
  // lists.
  EXPECT_EQ(Uneven().GetSiteArr(keptS, keptE), 0);
  EXPECT_TRUE(keptS == List({9}) && keptE == List({8}));
}

TEST(TransSection, Measures) {
  // NaN marks arguments that must stay untouched. It is unequal to itself, so the check below uses
  // isnan and not a comparison.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    List elevations;
    bool found;
    double low, high, depth;
  };
  // Depth is the highest elevation less the lowest: 105 - 100 = 5, 3 - (-2) = 5, -1 - (-4) = 3.
  // The all-positive row catches a minimum that starts from 0, and the all-negative row catches a
  // maximum that does. One point has a range but no depth.
  const Case cases[] = {
      {{100, 102, 105}, true, 100, 105, 5},  // 0 does not take part
      {{-2, 3}, true, -2, 3, 5},
      {{-4, -1}, true, -4, -1, 3},
      {{7}, true, 7, 7, 0},
      {List(), false, nan, nan, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.elevations.length()));
    List stations;
    // The stations are just the indexes 0, 1, 2 and so on. They do not affect the depth, but the
    // setter needs as many of them as there are elevations.
    for (int i = 0; i < c.elevations.length(); ++i) stations.append(i);
    const CEDTransSection t = WithPoints(stations, c.elevations);
    double low = nan, high = nan;
    EXPECT_EQ(t.GetDepthRange(low, high), c.found);
    if (c.found) {
      EXPECT_DOUBLE_EQ(low, c.low);
      EXPECT_DOUBLE_EQ(high, c.high);
    } else {
      EXPECT_TRUE(std::isnan(low) && std::isnan(high)) << "arguments untouched";
    }
    EXPECT_DOUBLE_EQ(t.GetDepth(), c.depth);
  }

  // Width is the distance between the end stations and not the last station itself: {5, 12} gives
  // 12 - 5 = 7. One point or none gives 0.
  EXPECT_DOUBLE_EQ(WithPoints({0, 10, 25}, {1, 2, 3}).GetWide(), 25);
  EXPECT_DOUBLE_EQ(WithPoints({5, 12}, {1, 2}).GetWide(), 7);
  EXPECT_DOUBLE_EQ(WithPoints({4}, {1}).GetWide(), 0);
  EXPECT_DOUBLE_EQ(CEDTransSection().GetWide(), 0);
}

TEST(TransSection, CopyKeepsUnevenListsWhole) {
  const CEDTransSection source = Uneven();
  // The target starts with three elevations and other values, so anything left over from before
  // the assignment would differ from the source, which has two.
  CEDTransSection assigned = Sample();
  assigned = source;
  EXPECT_EQ(State(assigned), State(source));
  EXPECT_EQ(assigned.GetId(), L"X1");
  EXPECT_EQ(assigned.GetdChannel(), 0.03);

  const CEDTransSection copy(source);
  EXPECT_EQ(State(copy), State(source));
  // Adding a second item may make the array grow and move the first, so the first one is checked
  // after both are in.
  CArray<CEDTransSection> list;
  list.Add(source);
  list.Add(Sample());
  EXPECT_EQ(State(list[0]), State(source)) << "an array keeps the points too";
}

TEST(TransSection, Comparison) {
  CEDTransSection a = Sample();
  CEDTransSection b = Sample();
  b.SetId(L"OTHER");
  b.SetDesc(L"other");
  // Half the tolerance of 0.001, so the two still count as equal. The ID and the description
  // differ as well and must not matter.
  b.SetdChannel(a.GetdChannel() + 0.0005);
  EXPECT_TRUE(a == b) << "within 0.001, whatever the IDs";
  // Twice the tolerance. This one field is enough to make the transects unequal.
  b.SetdCurve(a.GetdCurve() + 0.002);
  EXPECT_FALSE(a == b);

  CEDTransSection c = Sample();
  // The station moves by 0.0001, well inside the tolerance for the single values, yet the
  // transects must differ.
  c.SetSiteArr({0, 10, 25.0001}, {5, 1, 4});
  EXPECT_FALSE(a == c) << "points compare exactly";
  c.SetSiteArr({0, 10}, {5, 1});
  EXPECT_TRUE(a != c);
}

TEST(TransSection, Exchange) {
  // The key order is part of what is tested: a key that is renamed, added or moved fails here. The
  // two point lists come last.
  EXPECT_EQ(KeyOrder(CEDTransSection()),
            "ID sDesc sTag AcadHandle dLeftCoast dRightCoast dChannel dLeft dRight dSt dElev dCurve SiteArr ElevArr");
  CEDTransSection source = Sample();
  const CEDTransSection back = vtest::RoundTripXml(source);
  EXPECT_EQ(State(back), State(source));
  EXPECT_TRUE(back == source);
}

TEST(TransSection, DrawingBlock) {
  // The layout is two version numbers, the ID with two empty texts, the kind, then each list
  // behind its own count, then the eight single values in the order of the exchange keys. Reading
  // goes by position, so this order must not change.
  const FilerSeq block = FilerSeq()
                             .u32(100010)
                             .u32(100010).str(L"T1").str(L"").str(L"").i32(eTranSecttion)
                             .i32(3).dbl(0).dbl(10).dbl(25)
                             .i32(3).dbl(5).dbl(1).dbl(4)
                             .dbl(0.02).dbl(0.03).dbl(0.04).dbl(10).dbl(20).dbl(1.5).dbl(2.5).dbl(1.1);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(Sample()), block));
  AcDbMemFiler in = block.Filer();
  CEDTransSection read;
  // The ID is given by hand before the read, to match the sample that the result is compared with.
  read.SetId(L"T1");
  ASSERT_EQ(read.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(State(read), State(Sample()));

  // Uneven lists are written and read back as they stand.
  const CEDTransSection uneven = Uneven();
  AcDbMemFiler unevenIn(vtest::Written(uneven));
  CEDTransSection unevenRead;
  unevenRead.SetId(L"X1");
  ASSERT_EQ(unevenRead.DwgInFields(&unevenIn), Acad::eOk);
  EXPECT_EQ(State(unevenRead), State(uneven));

  // A damaged elevation count ends the read and keeps the elevations.
  const FilerSeq damaged = FilerSeq()
                               .u32(100010)
                               .u32(100010).str(L"T1").str(L"").str(L"").i32(eTranSecttion)
                               .i32(1).dbl(7)
                               .i32(-3).dbl(0.02);
  AcDbMemFiler damagedIn = damaged.Filer();
  // The record starts with three stations and three elevations. The block supplies one station (7)
  // and then a count of -3, so one station stands against three old elevations and no points are
  // handed out.
  CEDTransSection kept = Sample();
  EXPECT_EQ(kept.DwgInFields(&damagedIn), Acad::eFilerError);
  List s, e;
  EXPECT_EQ(kept.GetSiteArr(s, e), 0) << "the stations were read, the elevations kept";
  EXPECT_EQ(kept.GetdLeftCoast(), 0.02);
}
