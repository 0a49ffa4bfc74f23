// Geometry of the drawing library.
#include "Arx/AcGe.h"

#include <cmath>

// Defines the shared default tolerance and constants, and computes distances, tolerant
// comparisons, rotations and nearest points. Points are compared by distance against equalPoint()
// and vectors by length against equalVector(), with the limit itself counting as equal. Calls
// given no tolerance read gTol when they run, so changing it affects them all.
AcGeTol AcGeContext::gTol;

const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);
const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

double AcGePoint2d::distanceTo(const AcGePoint2d& other) const { return std::hypot(x - other.x, y - other.y); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& other, const AcGeTol& tol) const {
  return distanceTo(other) <= tol.equalPoint();
}

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  AcGeVector3d v(*this);
  return v.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  // Leaving a zero-length vector alone avoids dividing by zero, so the result is not certain to
  // have length 1.
  if (isZeroLength(tol)) return *this;
  const double len = length();
  x /= len;
  y /= len;
  z /= len;
  return *this;
}

AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const {
  return AcGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
}

// Turning (1,0,0) by pi/2 about the z axis gives (0,1,0) up to rounding: the cosine and k . v
// terms vanish and k x v remains.
AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  if (axis.isZeroLength()) return *this;
  // Rodrigues: v cos + (k x v) sin + k (k . v)(1 - cos), k the unit axis.
  const AcGeVector3d k = axis.normal();
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
  return *this;
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& other, const AcGeTol& tol) const {
  return (*this - other).length() <= tol.equalVector();
}

double AcGePoint3d::distanceTo(const AcGePoint3d& other) const { return (*this - other).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& other, const AcGeTol& tol) const {
  return distanceTo(other) <= tol.equalPoint();
}

AcGePoint3d AcGeLineSeg3d::closestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const {
  const AcGeVector3d dir = m_end - m_start;
  const double len2 = dir.lengthSqrd();
  // Also keeps the division below away from a zero len2.
  if (std::sqrt(len2) <= tol.equalPoint()) return m_start;
  // t is the position along the segment, 0 at the start and 1 at the end. From (0,0,0) to
  // (10,0,0), the point (3,4,0) gives 30/100 = 0.3, hence (3,0,0); (12,0,0) gives 1.2, cut to 1,
  // the end point.
  double t = (point - m_start).dotProduct(dir) / len2;
  if (t < 0.0) t = 0.0;
  if (t > 1.0) t = 1.0;
  return m_start + dir * t;
}

double AcGeLineSeg3d::distanceTo(const AcGePoint3d& point, const AcGeTol& tol) const {
  return point.distanceTo(closestPointTo(point, tol));
}
