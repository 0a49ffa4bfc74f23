// Curve sampling: lines, arcs and polylines as point lists.
#include "Vo/AcadCurveSampler.h"

#include <cmath>

namespace {

// Turns a curve into a point list in which arcs become chords of a bounded angle. SampleCurve
// clears the caller's array, works out the chord angle in radians once, and passes both to one of
// three samplers picked by the curve's runtime class. The arc and polyline samplers share
// AppendArcPoints, which adds chord ends but not the start, so its callers must append the start
// point first. A status other than eOk empties the array again.
constexpr double kPi = 3.14159265358979323846264338327950288;
constexpr double kDefaultChordAngle = 10.0;

// The chord angle in radians, within the bounds the header states.
double ChordAngle(double degrees) {
  // This test has to come before the clamps: NaN compares false with everything and would pass
  // through both. Infinity also becomes 10 here, not 180.
  if (!std::isfinite(degrees) || degrees <= 0.0) degrees = kDefaultChordAngle;
  // The floor bounds the point count: a full turn at 0.01 degrees gives 36000 chords.
  if (degrees < 0.01) degrees = 0.01;
  if (degrees > 180.0) degrees = 180.0;
  return degrees * kPi / 180.0;
}

// The number of equal chords that keep each within `chord` radians.
int ChordCount(double sweep, double chord) {
  // The small slack absorbs rounding, so 90 degrees at 10 stays at 9 chords even if the quotient
  // lands just above 9; 95 degrees gives 10. The sweep is negative for clockwise arcs, hence fabs.
  const double n = std::ceil(std::fabs(sweep) / chord - 1e-9);
  // A zero sweep still counts as one chord, so the division by n in AppendArcPoints is never by
  // zero.
  return n < 1.0 ? 1 : static_cast<int>(n);
}

// Appends the chord ends after the start of the arc around `center`, from
// `startAngle` through the signed `sweep`; the last one is `end` exactly.
void AppendArcPoints(const AcGePoint3d& center, double radius, double startAngle, double sweep,
                     const AcGePoint3d& end, double chord, AcGePoint3dArray& points) {
  const int n = ChordCount(sweep, chord);
  for (int k = 1; k < n; ++k) {
    // Each angle is computed from the start rather than by adding steps, so rounding errors do not
    // build up along the arc.
    const double a = startAngle + sweep * k / n;
    points.append(AcGePoint3d(center.x + radius * std::cos(a), center.y + radius * std::sin(a), center.z));
  }
  // The given end point is used instead of a computed one, so neighbouring segments meet without a
  // gap.
  points.append(end);
}

Acad::ErrorStatus SampleArc(const AcDbArc& arc, double chord, AcGePoint3dArray& points) {
  AcGePoint3d start;
  AcGePoint3d end;
  arc.getStartPoint(start);
  arc.getEndPoint(end);
  points.append(start);
  AppendArcPoints(arc.center(), arc.radius(), arc.startAngle(), arc.totalAngle(), end, chord, points);
  return Acad::eOk;
}

Acad::ErrorStatus SamplePolyline(const AcDbPolyline& pline, double chord, AcGePoint3dArray& points) {
  AcGePoint3d first;
  if (Acad::ErrorStatus es = pline.getStartPoint(first)) return es;
  points.append(first);
  for (unsigned int k = 0; k < pline.numSegments(); ++k) {
    AcGePoint3d start;
    AcGePoint3d end;
    double bulge = 0.0;
    pline.segmentEnds(k, start, end, bulge);
    // Skipped before the arc computation, which would have no chord to work from.
    if (start.isEqualTo(end)) continue;
    AcGePoint3d center;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;
    // A false result is taken as a straight segment, for which the end vertex is enough.
    if (vplat::ArcOfBulge(start, end, bulge, center, radius, startAngle, sweep)) {
      AppendArcPoints(center, radius, startAngle, sweep, end, chord, points);
    } else {
      points.append(end);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus SampleEnds(const AcDbCurve& curve, AcGePoint3dArray& points) {
  AcGePoint3d start;
  AcGePoint3d end;
  if (Acad::ErrorStatus es = curve.getStartPoint(start)) return es;
  if (Acad::ErrorStatus es = curve.getEndPoint(end)) return es;
  points.append(start);
  points.append(end);
  return Acad::eOk;
}

}  // namespace

namespace VoAcadBase {

Acad::ErrorStatus SampleCurve(const AcDbCurve* curve, AcGePoint3dArray& points, double maxChordAngle, double, double,
                              double) {
  points.removeAll();
  if (!curve) return Acad::eNullObjectPointer;
  const double chord = ChordAngle(maxChordAngle);
  Acad::ErrorStatus es = Acad::eOk;
  if (const AcDbArc* arc = AcDbArc::cast(curve)) {
    es = SampleArc(*arc, chord, points);
  } else if (const AcDbPolyline* pline = AcDbPolyline::cast(curve)) {
    es = SamplePolyline(*pline, chord, points);
  } else {
    es = SampleEnds(*curve, points);
  }
  if (es != Acad::eOk) points.removeAll();
  return es;
}

}  // namespace VoAcadBase
