// Thinning outlines and the points of polylines.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Arx/AcDbCurves.h"
#include "services/DMPubPointList.h"

namespace {

using Points = std::vector<AcGePoint3d>;

// Builds the array type the functions under test take, so the tables can hold plain vectors with
// brace-initialised points.
AcGePoint3dArray ToArray(const Points& points) {
  AcGePoint3dArray arr;
  for (const AcGePoint3d& p : points) arr.append(p);
  return arr;
}

Points ToVector(const AcGePoint3dArray& arr) {
  Points points;
  for (int i = 0; i < arr.length(); ++i) points.push_back(arr[i]);
  return points;
}

// Exact comparison: the points kept are the list's own, not recomputed.
void ExpectSamePoints(const Points& actual, const Points& expected) {
  // Stops the helper before the loop when the counts differ, since the loop indexes expected by
  // the size of actual. An ASSERT ends only this function; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].x, expected[i].x);
    EXPECT_EQ(actual[i].y, expected[i].y);
    EXPECT_EQ(actual[i].z, expected[i].z);
  }
}

TEST(SimplifyPline, Table) {
  const struct {
    const char* what;
    Points in;
    double tolerance;
    Points out;
  } cases[] = {
      {"empty", {}, 0.001, {}},
      {"one point", {{1, 2, 3}}, 0.001, {{1, 2, 3}}},
      {"two equal points keep the second", {{1, 1, 0}, {1, 1.0005, 0}}, 0.001, {{1, 1.0005, 0}}},
      {"repeats inside keep the earlier one", {{0, 0, 0}, {5, 0, 0}, {5, 0.0004, 0}, {5, 7, 0}}, 0.001,
       {{0, 0, 0}, {5, 0, 0}, {5, 7, 0}}},
      {"repeats at the end keep the last", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}}, 0.001,
       {{0, 0, 0}, {5, 0, 0}}},
      {"points count as repeats within 0.001 at most", {{0, 0, 0}, {0, 0.002, 0}}, 1.0, {{0, 0, 0}, {0, 0.002, 0}}},
      {"a collinear run keeps its ends", {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 0, 2}}, 0.001,
       {{0, 0, 2}, {3, 0, 2}}},
      {"a point exactly the tolerance away goes", {{0, 0, 0}, {5, 0.001, 0}, {10, 0, 0}}, 0.001,
       {{0, 0, 0}, {10, 0, 0}}},
      {"a point farther away stays", {{0, 0, 0}, {5, 0.0011, 0}, {10, 0, 0}}, 0.001,
       {{0, 0, 0}, {5, 0.0011, 0}, {10, 0, 0}}},
      {"corners stay", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 0.001,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
      {"reach stops at the first point off the segment", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 5, 0}, {2, 10, 0}},
       0.001, {{0, 0, 0}, {2, 0, 0}, {2, 10, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // SimplifyPline thins the list in place, so each row works on its own copy.
    AcGePoint3dArray points = ToArray(c.in);
    DMPub::SimplifyPline(points, c.tolerance);
    ExpectSamePoints(ToVector(points), c.out);
  }
}

// The outline holds both kinds of removable point: (5, 0.0009) lies just under the tolerance off
// its segment, and (10, 0.0002) nearly repeats (10, 0). Both must be judged alike near the origin
// and far from it.
TEST(SimplifyPline, ResultDoesNotDependOnWhereTheOutlineLies) {
  const Points outline = {{0, 0, 0}, {5, 0.0009, 0}, {10, 0, 0}, {10, 0.0002, 0}, {10, 8, 0}, {3, 8.5, 0}};
  AcGePoint3dArray here = ToArray(outline);
  DMPub::SimplifyPline(here, 0.001);

  // Doubles of this size are about 5e-10 apart, so the shift blurs the small offsets far less than
  // the 0.0001 that separates 0.0009 from the tolerance.
  const AcGeVector3d far(2.5e6, -3.75e6, 0);
  Points moved;
  for (const AcGePoint3d& p : outline) moved.push_back(p + far);
  AcGePoint3dArray there = ToArray(moved);
  DMPub::SimplifyPline(there, 0.001);

  // Equal lengths are required first because the loop below indexes both lists by the length of
  // one.
  ASSERT_EQ(there.length(), here.length());
  for (int i = 0; i < here.length(); ++i) EXPECT_TRUE(there[i].isEqualTo(here[i] + far)) << i;
}

// Each pair is a vertex and the bulge of the segment that starts there; a bulge is the tangent of
// a quarter of the arc's angle, so 0 is straight and 1 a half circle. The last vertex's bulge
// matters only when the polyline is closed.
std::unique_ptr<AcDbPolyline> MakePolyline(const std::vector<std::pair<AcGePoint2d, double>>& vertices,
                                           bool closed) {
  auto pline = std::make_unique<AcDbPolyline>();
  for (const auto& v : vertices) pline->addVertexAt(pline->numVerts(), v.first, v.second);
  pline->setClosed(closed);
  return pline;
}

TEST(GetPlinePntArr, StraightPolylines) {
  const struct {
    const char* what;
    std::vector<std::pair<AcGePoint2d, double>> vertices;
    bool closed;
    // What the list holds before the call. In the appending row (10, 0) is already present, so
    // only (0, 0) is added and the result does not follow the polyline's own order.
    Points before;
    Points after;
  } cases[] = {
      {"open", {{{0, 0}, 0}, {{10, 0}, 0}, {{10, 5}, 0}}, false, {}, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}},
      {"closed: the way back adds nothing", {{{0, 0}, 0}, {{4, 0}, 0}, {{4, 4}, 0}, {{0, 4}, 0}}, true, {},
       {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}},
      {"appends, without points the list has", {{{0, 0}, 0}, {{10, 0}, 0}}, false, {{7, 7, 0}, {10, 0, 0}},
       {{7, 7, 0}, {10, 0, 0}, {0, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto pline = MakePolyline(c.vertices, c.closed);
    AcGePoint3dArray points = ToArray(c.before);
    EXPECT_EQ(DMPub::GetPlinePntArr(pline.get(), points), 1);
    ExpectSamePoints(ToVector(points), c.after);
  }
}

// A single vertex has no segment to explode. In both failing cases the point already in the list
// must survive.
TEST(GetPlinePntArr, NullOrUnexplodablePolylineGivesZero) {
  AcGePoint3dArray points = ToArray({{1, 1, 0}});
  EXPECT_EQ(DMPub::GetPlinePntArr(nullptr, points), 0);
  auto single = MakePolyline({{{3, 3}, 0}}, false);
  EXPECT_EQ(DMPub::GetPlinePntArr(single.get(), points), 0);
  EXPECT_EQ(points.length(), 1);
}

TEST(GetPlinePntArr, ArcsAreSampledAndContinueFromTheSharedPoint) {
  // A half circle (bulge 1) sampled at 10 degrees: 18 chords.
  auto half = MakePolyline({{{0, 0}, 1.0}, {{10, 0}, 0}}, false);
  AcGePoint3dArray points;
  ASSERT_EQ(DMPub::GetPlinePntArr(half.get(), points), 1);
  // Eighteen chords joined end to end have 19 points, both ends of the arc included.
  ASSERT_EQ(points.length(), 19);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(points[18].isEqualTo(AcGePoint3d(10, 0, 0)));

  // A bulge of -1 explodes into an arc from (10,0) to (0,0); after the line
  // ending at (0,0) it is turned round so that the list runs on from there.
  auto turned = MakePolyline({{{-5, 0}, 0}, {{0, 0}, -1.0}, {{10, 0}, 0}}, false);
  // The function appends and skips points already present, so leftovers of the first arc would
  // swallow the shared point and the end point.
  points.removeAll();
  ASSERT_EQ(DMPub::GetPlinePntArr(turned.get(), points), 1);
  // One start point of the line, the shared point (0, 0), and 18 more along the arc.
  ASSERT_EQ(points.length(), 20);
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(0, 0, 0)));
  // Ten degrees along a radius of 5 from (0, 0) gives x = 5 - 5 cos 10° = 0.08 or so. Without the
  // turn the next point would lie near (10, 0), at x of about 9.92.
  EXPECT_LT(points[2].x, 1.0) << "the arc's points follow on from the shared point";
  EXPECT_GT(points[2].y, 0.0) << "a negative bulge bends to the left of the way";
  EXPECT_TRUE(points[19].isEqualTo(AcGePoint3d(10, 0, 0)));
}

}  // namespace
