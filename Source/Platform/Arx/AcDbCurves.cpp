// Lines, arcs and polylines, and the explode of a polyline.
#include "Arx/AcDbCurves.h"

#include <cmath>

namespace {

// Holds the geometry of lines, arcs and bulged polylines. Setters check for write access before
// they look at their arguments or change anything, and arc angles pass through NormalizedAngle on
// their way in. A polyline's explode goes through numSegments and segmentEnds to get each segment,
// then asks ArcOfBulge whether it is an arc; a false answer makes it a line. The pieces are new
// objects handed over through the caller's array.
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kStraightBulge = 1e-12;

// The angle in [0, 2*pi).
double NormalizedAngle(double angle) {
  if (!std::isfinite(angle)) return 0.0;
  // fmod keeps the sign of its first argument, so a negative angle needs one turn added: -pi/2
  // becomes 3*pi/2.
  double a = std::fmod(angle, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  // Adding a turn to a tiny negative remainder such as -1e-20 rounds to kTwoPi itself, which must
  // become 0 to keep the range half open.
  return a >= kTwoPi ? 0.0 : a;
}

}  // namespace

namespace vplat {

bool ArcOfBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcGePoint3d& center,
                double& radius, double& startAngle, double& sweep) {
  if (!std::isfinite(bulge) || std::fabs(bulge) < kStraightBulge) return false;
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  const double chord = std::hypot(dx, dy);
  // Also keeps the divisions by chord below from dividing by zero.
  if (chord <= AcGeContext::gTol.equalPoint()) return false;
  // The centre lies on the chord's perpendicular bisector, at a signed
  // distance chord * (1 - b^2) / (4 b) to the left of the chord.
  const double offset = chord * (1.0 - bulge * bulge) / (4.0 * bulge);
  const double mx = (start.x + end.x) / 2.0;
  const double my = (start.y + end.y) / 2.0;
  // (-dy, dx) / chord is the unit vector to the left of the chord. A negative offset therefore
  // puts the centre on the right.
  center = AcGePoint3d(mx - dy / chord * offset, my + dx / chord * offset, start.z);
  radius = std::hypot(start.x - center.x, start.y - center.y);
  startAngle = std::atan2(start.y - center.y, start.x - center.x);
  // The bulge is the tangent of a quarter of the angle, so the sweep keeps its sign: bulge 1 gives
  // pi, bulge -1 gives -pi.
  sweep = 4.0 * std::atan(bulge);
  return true;
}

}  // namespace vplat

// ---------------------------------------------------------------------------
// AcDbCurve

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d&) const { return Acad::eNotApplicable; }

// ---------------------------------------------------------------------------
// AcDbLine

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_start = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_end = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const {
  point = m_start;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const {
  point = m_end;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// AcDbArc

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : m_center(center),
      m_radius(radius < 0.0 ? 0.0 : radius),
      m_startAngle(NormalizedAngle(startAngle)),
      m_endAngle(NormalizedAngle(endAngle)) {}

double AcDbArc::totalAngle() const {
  const double sweep = m_endAngle - m_startAngle;
  // An arc that crosses angle 0 has its end below its start: from 3*pi/2 to pi/2 the difference is
  // -pi, and one turn more gives pi. A difference of 0 becomes the full circle.
  return sweep > 0.0 ? sweep : sweep + kTwoPi;
}

AcGePoint3d AcDbArc::pointAtAngle(double angle) const {
  return AcGePoint3d(m_center.x + m_radius * std::cos(angle), m_center.y + m_radius * std::sin(angle), m_center.z);
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_center = center;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Written as a negated >= so that NaN, which fails every ordered comparison, is refused along
  // with negative values; the second test refuses infinity.
  if (!(radius >= 0.0) || !std::isfinite(radius)) return Acad::eInvalidInput;
  m_radius = radius;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_startAngle = NormalizedAngle(angle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_endAngle = NormalizedAngle(angle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& point) const {
  point = pointAtAngle(m_startAngle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& point) const {
  point = pointAtAngle(m_endAngle);
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// AcDbPolyline

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  point = m_vertices[index].point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  point.set(m_vertices[index].point.x, m_vertices[index].point.y, m_elevation);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  bulge = m_vertices[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  if (index > numVerts()) return Acad::eInvalidIndex;
  m_vertices.insert(m_vertices.begin() + index, Vertex{point, bulge});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  if (index >= numVerts()) return Acad::eInvalidIndex;
  m_vertices.erase(m_vertices.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  if (index >= numVerts()) return Acad::eInvalidIndex;
  m_vertices[index].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setClosed(bool closed) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_closed = closed;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setElevation(double elevation) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_elevation = elevation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& point) const { return getPointAt(0, point); }

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& point) const {
  if (m_vertices.empty()) return Acad::eInvalidIndex;
  // The empty case has to be ruled out first, since numVerts() - 1 is unsigned and would wrap
  // round to a huge index.
  return getPointAt(m_closed ? 0 : numVerts() - 1, point);
}

unsigned int AcDbPolyline::numSegments() const {
  // A single vertex has no segment even when closed, and for an empty open polyline the
  // subtraction below would wrap.
  if (m_vertices.size() < 2) return 0;
  return m_closed ? numVerts() : numVerts() - 1;
}

// Indexes wrap round the vertex count: with 4 vertices, segment 3 runs from vertex 3 to vertex 0.
// This happens for an open polyline too, so callers must keep the index below numSegments().
// Without vertices the outputs stay as they were, which also avoids a modulo by zero.
void AcDbPolyline::segmentEnds(unsigned int index, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const {
  const unsigned int n = numVerts();
  if (n == 0) return;
  const unsigned int i = index % n;
  const unsigned int j = (i + 1) % n;
  getPointAt(i, start);
  getPointAt(j, end);
  bulge = m_vertices[i].bulge;
}

Acad::ErrorStatus AcDbPolyline::explode(AcDbVoidPtrArray& pieces) const {
  if (m_vertices.size() < 2) return Acad::eCannotExplodeEntity;
  for (unsigned int k = 0; k < numSegments(); ++k) {
    AcGePoint3d start;
    AcGePoint3d end;
    double bulge = 0.0;
    segmentEnds(k, start, end, bulge);
    // Tested before ArcOfBulge, which also gives false for coincident ends; the fallback would
    // then add a line of no length.
    if (start.isEqualTo(end)) continue;
    AcGePoint3d center;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;
    if (!vplat::ArcOfBulge(start, end, bulge, center, radius, startAngle, sweep)) {
      // Cast before the pointer becomes void*, because the caller turns it back into an
      // AcDbEntity* and must get the same pointer type that went in.
      pieces.append(static_cast<AcDbEntity*>(new AcDbLine(start, end)));
      continue;
    }
    // Arcs run counter-clockwise: a clockwise segment starts at its end.
    const double from = sweep > 0.0 ? startAngle : startAngle + sweep;
    // For (0,0) to (2,0) with bulge -1, startAngle is pi and the sweep -pi, so the arc is stored
    // from 0 to pi about (1,0) and begins at the segment's end, (2,0). The constructor brings both
    // angles into range.
    pieces.append(static_cast<AcDbEntity*>(new AcDbArc(center, radius, from, from + std::fabs(sweep))));
  }
  return Acad::eOk;
}
