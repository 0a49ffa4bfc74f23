// Polylines exploding into lines and arcs, and the curve sampler.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Arx/AcDbCurves.h"
#include "Vo/AcadCurveSampler.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<AcDbPolyline> MakePolyline(const std::vector<std::vector<double>>& vertices, bool closed) {
  auto pline = std::make_unique<AcDbPolyline>();
  for (const auto& v : vertices) pline->addVertexAt(pline->numVerts(), AcGePoint2d(v[0], v[1]), v.size() > 2 ? v[2] : 0.0);
  pline->setClosed(closed);
  return pline;
}

::testing::AssertionResult Near(const AcGePoint3d& a, const AcGePoint3d& b) {
  if (a.distanceTo(b) < 1e-9) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// Deletes the pieces of an explode.
struct Pieces {
  AcDbVoidPtrArray items;
  ~Pieces() {
    for (void* p : items) delete static_cast<AcDbEntity*>(p);
  }
  AcDbEntity* at(int i) const { return static_cast<AcDbEntity*>(items[i]); }
};

// A counter-clockwise square (0,0) (10,0) (10,10) (0,10), closed: straight,
// bulged outwards (semicircle), bulged inwards, straight.
TEST(DrawnPolyline, ExplodesIntoLinesAndArcsInSegmentOrder) {
  auto pline = MakePolyline({{0, 0}, {10, 0, 1.0}, {10, 10, -0.5}, {0, 10}}, true);
  Pieces pieces;
  ASSERT_EQ(pline->explode(pieces.items), Acad::eOk);
  ASSERT_EQ(pieces.items.length(), 4);
  // Exact classes, as callers test them.
  EXPECT_EQ(pieces.at(0)->isA(), AcDbLine::desc());
  EXPECT_EQ(pieces.at(1)->isA(), AcDbArc::desc());
  EXPECT_EQ(pieces.at(2)->isA(), AcDbArc::desc());
  EXPECT_EQ(pieces.at(3)->isA(), AcDbLine::desc());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pieces.at(i)->database(), nullptr) << i;

  AcGePoint3d s;
  AcGePoint3d e;
  AcDbCurve::cast(pieces.at(0))->getStartPoint(s);
  AcDbCurve::cast(pieces.at(0))->getEndPoint(e);
  EXPECT_TRUE(Near(s, {0, 0, 0}));
  EXPECT_TRUE(Near(e, {10, 0, 0}));

  // Positive bulge: counter-clockwise from the segment's start, bulging out to x = 15.
  const AcDbArc* outward = AcDbArc::cast(pieces.at(1));
  EXPECT_TRUE(Near(outward->center(), {10, 5, 0}));
  EXPECT_NEAR(outward->radius(), 5.0, 1e-12);
  outward->getStartPoint(s);
  outward->getEndPoint(e);
  EXPECT_TRUE(Near(s, {10, 0, 0}));
  EXPECT_TRUE(Near(e, {10, 10, 0}));
  EXPECT_NEAR(outward->totalAngle(), kPi, 1e-12);

  // Negative bulge: the arc still runs counter-clockwise, so it starts at the
  // segment's end (0,10) and ends at its start (10,10), dipping to y = 7.5.
  const AcDbArc* inward = AcDbArc::cast(pieces.at(2));
  EXPECT_TRUE(Near(inward->center(), {5, 13.75, 0}));
  EXPECT_NEAR(inward->radius(), 6.25, 1e-12);
  inward->getStartPoint(s);
  inward->getEndPoint(e);
  EXPECT_TRUE(Near(s, {0, 10, 0}));
  EXPECT_TRUE(Near(e, {10, 10, 0}));
  EXPECT_TRUE(Near(inward->pointAtAngle(inward->startAngle() + inward->totalAngle() / 2), {5, 7.5, 0}));

  AcDbCurve::cast(pieces.at(3))->getStartPoint(s);
  AcDbCurve::cast(pieces.at(3))->getEndPoint(e);
  EXPECT_TRUE(Near(s, {0, 10, 0}));
  EXPECT_TRUE(Near(e, {0, 0, 0}));
}

TEST(DrawnPolyline, ExplodeEdgeCases) {
  // A repeated vertex gives no piece; an open polyline has no closing segment.
  auto repeated = MakePolyline({{0, 0}, {0, 0}, {5, 0}}, false);
  Pieces pieces;
  ASSERT_EQ(repeated->explode(pieces.items), Acad::eOk);
  EXPECT_EQ(pieces.items.length(), 1);

  // Fewer than two vertices cannot be exploded; nothing is appended.
  Pieces none;
  EXPECT_EQ(MakePolyline({{1, 1}}, true)->explode(none.items), Acad::eCannotExplodeEntity);
  EXPECT_EQ(AcDbPolyline().explode(none.items), Acad::eCannotExplodeEntity);
  EXPECT_TRUE(none.items.isEmpty());
}

// Checks that `points` run along the circle (center, radius) from `from` to
// `to`, each chord spanning at most 10 degrees, in `points - 1` equal chords.
void ExpectArcPoints(const AcGePoint3dArray& points, const AcGePoint3d& center, double radius,
                     const AcGePoint3d& from, const AcGePoint3d& to, int count) {
  ASSERT_EQ(points.length(), count);
  EXPECT_TRUE(Near(points.first(), from));
  EXPECT_TRUE(Near(points.last(), to));
  const double chordLimit = 2.0 * radius * std::sin(10.0 * kPi / 360.0) + 1e-9;
  for (int i = 0; i < points.length(); ++i) {
    EXPECT_NEAR(points[i].distanceTo(center), radius, 1e-9) << i;
    if (i == 0) continue;
    EXPECT_LE(points[i].distanceTo(points[i - 1]), chordLimit) << i;
    EXPECT_NEAR(points[i].distanceTo(points[i - 1]), points[1].distanceTo(points[0]), 1e-9) << i;
  }
}

TEST(DrawnSampler, ArcsAreSplitIntoChordsOfAtMostTenDegrees) {
  struct Case {
    const char* name;
    double startDeg, endDeg;
    int points;
  };
  const Case cases[] = {
      {"quarter: exactly 9 chords", 0, 90, 10},
      {"95 degrees: 10 chords", 0, 95, 11},
      {"crossing angle 0 runs counter-clockwise the short way", 350, 20, 4},
      {"small arc: one chord", 10, 12, 2},
      {"nearly a full circle", 1, 0, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcGePoint3d center(100, 50, 3);
    AcDbArc arc(center, 10.0, c.startDeg * kPi / 180, c.endDeg * kPi / 180);
    AcGePoint3d from;
    AcGePoint3d to;
    arc.getStartPoint(from);
    arc.getEndPoint(to);
    AcGePoint3dArray points;
    ASSERT_EQ(VoAcadBase::SampleCurve(&arc, points, 10.0, 1.0, 0.0, 0.0), Acad::eOk);
    ExpectArcPoints(points, center, 10.0, from, to, c.points);
    // Counter-clockwise: every step turns left around the centre.
    for (int i = 1; i < points.length(); ++i) {
      const AcGeVector3d a = points[i - 1] - center;
      const AcGeVector3d b = points[i] - center;
      EXPECT_GT(a.x * b.y - a.y * b.x, 0.0) << i;
    }
  }
}

TEST(DrawnSampler, StraightPiecesGiveTheirEndPoints) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<AcDbCurve>()> make;
    std::vector<AcGePoint3d> expected;
  };
  const std::vector<Case> cases = {
      {"line", [] { return std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)); },
       {{1, 2, 3}, {4, 5, 6}}},
      {"open polyline: its vertices",
       [] { return MakePolyline({{0, 0}, {5, 0}, {5, 5}, {9, 5}}, false); },
       {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {9, 5, 0}}},
      {"closed polyline repeats its first vertex",
       [] { return MakePolyline({{0, 0}, {4, 0}, {4, 3}}, true); },
       {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 0, 0}}},
      {"closed polyline whose last vertex is its first",
       [] { return MakePolyline({{0, 0}, {4, 0}, {4, 3}, {0, 0}}, true); },
       {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 0, 0}}},
      {"repeated vertices add nothing",
       [] { return MakePolyline({{0, 0}, {0, 0}, {2, 0}, {2, 0}}, false); },
       {{0, 0, 0}, {2, 0, 0}}},
      {"polyline at an elevation",
       [] {
         auto p = MakePolyline({{0, 0}, {1, 0}}, false);
         p->setElevation(7.5);
         return p;
       },
       {{0, 0, 7.5}, {1, 0, 7.5}}},
      {"one vertex", [] { return MakePolyline({{3, 4}}, false); }, {{3, 4, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto curve = c.make();
    AcGePoint3dArray points;
    points.append(AcGePoint3d(99, 99, 99));  // replaced, not appended to
    ASSERT_EQ(VoAcadBase::SampleCurve(curve.get(), points, 10.0, 1.0, 0.0, 0.0), Acad::eOk);
    ASSERT_EQ(points.length(), static_cast<int>(c.expected.size()));
    for (int i = 0; i < points.length(); ++i) EXPECT_TRUE(Near(points[i], c.expected[i])) << i;
  }
}

TEST(DrawnSampler, BulgedPolylineSegmentsKeepTheSegmentDirection) {
  // The same square as the explode test: the inward arc is sampled from
  // (10,10) to (0,10), not in the counter-clockwise direction of its piece.
  auto pline = MakePolyline({{0, 0}, {10, 0, 1.0}, {10, 10, -0.5}, {0, 10}}, true);
  AcGePoint3dArray points;
  ASSERT_EQ(VoAcadBase::SampleCurve(pline.get(), points, 10.0, 1.0, 0.0, 0.0), Acad::eOk);
  // Start, line end, 18 chords of the semicircle, 11 of the 106.26-degree arc, closing line end.
  ASSERT_EQ(points.length(), 1 + 1 + 18 + 11 + 1);
  EXPECT_TRUE(Near(points[0], {0, 0, 0}));
  EXPECT_TRUE(Near(points[1], {10, 0, 0}));
  EXPECT_TRUE(Near(points[10], {15, 5, 0}));  // the semicircle's middle
  EXPECT_TRUE(Near(points[19], {10, 10, 0}));
  for (int i = 20; i < 30; ++i) {
    EXPECT_NEAR(points[i].distanceTo({5, 13.75, 0}), 6.25, 1e-9) << i;
    EXPECT_LT(points[i].x, points[i - 1].x) << i;  // running from x = 10 towards x = 0
  }
  EXPECT_TRUE(Near(points[30], {0, 10, 0}));
  EXPECT_TRUE(Near(points[31], {0, 0, 0}));
}

TEST(DrawnSampler, Failures) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(1, 1, 1));
  EXPECT_EQ(VoAcadBase::SampleCurve(nullptr, points, 10.0, 1.0, 0.0, 0.0), Acad::eNullObjectPointer);
  EXPECT_TRUE(points.isEmpty());

  points.append(AcGePoint3d(1, 1, 1));
  AcDbPolyline empty;
  EXPECT_NE(VoAcadBase::SampleCurve(&empty, points, 10.0, 1.0, 0.0, 0.0), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());

  // A chord angle that is no positive number counts as 10 degrees.
  AcDbArc quarter(AcGePoint3d::kOrigin, 1.0, 0.0, kPi / 2);
  for (double angle : {0.0, -5.0, std::nan("")}) {
    ASSERT_EQ(VoAcadBase::SampleCurve(&quarter, points, angle, 1.0, 0.0, 0.0), Acad::eOk);
    EXPECT_EQ(points.length(), 10) << angle;
  }
}

}  // namespace
