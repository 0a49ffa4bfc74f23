// Value types of the drawing library: arrays, geometry and colours.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>

#include "Arx/AcArray.h"
#include "Arx/AcCmColor.h"
#include "Arx/AcGe.h"
#include "Mfc/CString.h"
#include "Support/Printers.h"

namespace {

// The array holds two elements, so index 2 is already out of range for reading and removing. Six
// of the calls work on the same array, and the length check at the end shows that none of them
// changed it before throwing. Appending an array to itself is refused in the same way.
TEST(AcArray, BadIndicesAndLengthsThrow) {
  AcArray<int> a;
  a.append(1);
  a.append(2);
  const std::function<void()> bad[] = {
      [&] { (void)a[2]; },          [&] { (void)a.at(-1); },     [&] { a.removeAt(2); },
      [&] { a.insertAt(3, 0); },    [&] { a.setLogicalLength(-1); }, [&] { a.append(a); },
      [] { AcArray<int>().last(); },
  };
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THROW(bad[i](), CInvalidArgException);
  }
  EXPECT_EQ(a.length(), 2);
}

TEST(AcArray, KeepsElementsWithMembersAcrossInsertsAndCopies) {
  struct Item {
    // Both members manage storage of their own, so the array must copy and move elements through
    // their constructors and assignments, not as raw bytes.
    CString name;
    AcArray<double> values;
    bool operator==(const Item& o) const { return name == o.name && values == o.values; }
  };
  AcArray<Item> items;
  items.append(Item{L"b", {2.0}});
  items.insertAt(0, Item{L"a", {1.0, 1.5}});
  AcArray<Item> copy(items);
  // Changing the source after the copy shows that the two arrays share no elements.
  items[0].name = L"changed";
  EXPECT_EQ(copy[0].name, CString(L"a"));
  EXPECT_EQ(copy[0].values.length(), 2);
  EXPECT_EQ(copy.find(Item{L"b", {2.0}}), 1);
  // The second argument is the index where the search starts; the item sits at 0, so a search from
  // 1 misses it.
  EXPECT_FALSE(copy.contains(Item{L"a", {1.0, 1.5}}, 1));
  copy = copy;
  EXPECT_EQ(copy.length(), 2);
}

TEST(Geometry, RotateByTurnsCounterClockwiseAboutTheAxis) {
  const double quarter = std::acos(-1.0) / 2;
  struct Case {
    AcGeVector3d v;
    double angle;
    AcGeVector3d axis;
    AcGeVector3d expected;
  } cases[] = {
      {AcGeVector3d::kXAxis, quarter, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis},
      {AcGeVector3d(2, 0, 0), -quarter, AcGeVector3d(0, 0, 5), AcGeVector3d(0, -2, 0)},
      {AcGeVector3d(1, 0, 3), 2 * quarter, AcGeVector3d::kZAxis, AcGeVector3d(-1, 0, 3)},
      {AcGeVector3d::kYAxis, quarter, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis},
      {AcGeVector3d(1, 2, 3), 1.0, AcGeVector3d(), AcGeVector3d(1, 2, 3)},
  };
  for (const Case& c : cases) {
    AcGeVector3d v = c.v;
    // The axis need not have unit length: turning (2,0,0) about (0,0,5) keeps the length 2. The
    // part along the axis stays as it is, as z = 3 does in the half turn, and a zero axis leaves
    // the vector unchanged.
    v.rotateBy(c.angle, c.axis);
    EXPECT_NEAR(v.x, c.expected.x, 1e-12);
    EXPECT_NEAR(v.y, c.expected.y, 1e-12);
    EXPECT_NEAR(v.z, c.expected.z, 1e-12);
  }
}

TEST(Geometry, SegmentDistanceIsToTheNearestPointOfTheSegment) {
  const AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  struct Case {
    AcGePoint3d p;
    double distance;
  } cases[] = {
      {AcGePoint3d(5, 3, 0), 3.0},  {AcGePoint3d(-3, 4, 0), 5.0}, {AcGePoint3d(13, 0, 4), 5.0},
      {AcGePoint3d(10, 0, 0), 0.0}, {AcGePoint3d(2, 0, 0), 0.0},
  };
  // Beyond an end the distance is to that end: (-3,4,0) gives sqrt(9 + 16) = 5, where the endless
  // line would give 4.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(seg.distanceTo(c.p), c.distance);
  // A segment of zero length has no direction to project on and must act as a point.
  const AcGeLineSeg3d point(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1));
  EXPECT_DOUBLE_EQ(point.distanceTo(AcGePoint3d(1, 1, 3)), 2.0);
}

TEST(Geometry, PointsAreEqualWithinTheDefaultTolerance) {
  const AcGePoint3d p(1, 2, 3);
  // Half the tolerance of 1e-10 still counts as equal, while 1e-9 is ten times too far.
  EXPECT_EQ(p, p + AcGeVector3d(0, 0, 0.5e-10));
  EXPECT_NE(p, p + AcGeVector3d(0, 0, 1e-9));
  EXPECT_EQ((p + AcGeVector3d(1, 0, 0)) - p, AcGeVector3d::kXAxis);
  EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-10);
}

TEST(Color, IndexAndValueFormsRoundTripAndBadOnesChangeNothing) {
  AcCmColor color;
  EXPECT_EQ(color.colorIndex(), 1);
  // 0 and 256 are the ends of the accepted index range; 257 and -1 below lie just outside it.
  for (int index : {0, 7, 255, 256}) {
    AcCmColor c;
    ASSERT_EQ(c.setColorIndex(index), Acad::eOk);
    AcCmColor back;
    ASSERT_EQ(back.setColor(c.color()), Acad::eOk);
    EXPECT_EQ(back, c);
    EXPECT_EQ(back.colorIndex(), index);
  }
  for (Adesk::UInt32 bad : {0u, 0xC3000000u, 0xC3000100u, 0xC0000005u, 0xC2FF0000u}) {
    EXPECT_EQ(color.setColor(bad), Acad::eInvalidInput);
  }
  EXPECT_EQ(color.setColorIndex(257), Acad::eInvalidInput);
  EXPECT_EQ(color.setColorIndex(-1), Acad::eInvalidInput);
  // The rejected calls were all made on this one object, so it must still equal a default colour.
  EXPECT_EQ(color, AcCmColor());
}

}  // namespace
