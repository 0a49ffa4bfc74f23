// Geometry of the drawing library: tolerances, 2D and 3D points, 3D vectors
// and line segments, with the default tolerance AcGeContext::gTol.
//
// Points compare equal when they lie within the tolerance's equal-point
// distance (1e-10 by default), as `==` does with the default tolerance.
#pragma once

#include "Arx/AcArray.h"

class AcGeTol {
 public:
  AcGeTol() = default;
  double equalPoint() const { return m_equalPoint; }
  double equalVector() const { return m_equalVector; }
  void setEqualPoint(double value) { m_equalPoint = value; }
  void setEqualVector(double value) { m_equalVector = value; }

 private:
  double m_equalPoint = 1e-10;
  double m_equalVector = 1e-12;
};

struct AcGeContext {
  // The default tolerance of every comparison that is given none.
  static AcGeTol gTol;
};

class AcGeVector3d;

class AcGePoint2d {
 public:
  AcGePoint2d() = default;
  constexpr AcGePoint2d(double px, double py) : x(px), y(py) {}
  static const AcGePoint2d kOrigin;

  double distanceTo(const AcGePoint2d& other) const;
  bool isEqualTo(const AcGePoint2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGePoint2d& set(double px, double py) {
    x = px;
    y = py;
    return *this;
  }
  friend bool operator==(const AcGePoint2d& a, const AcGePoint2d& b) { return a.isEqualTo(b); }
  friend bool operator!=(const AcGePoint2d& a, const AcGePoint2d& b) { return !a.isEqualTo(b); }

  double x = 0.0;
  double y = 0.0;
};

class AcGeVector3d {
 public:
  AcGeVector3d() = default;
  constexpr AcGeVector3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
  static const AcGeVector3d kIdentity;  // the zero vector
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  double length() const;
  double lengthSqrd() const { return x * x + y * y + z * z; }
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  // The unit vector of the same direction; a zero-length vector gives itself.
  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const;
  // Turns the vector by `angle` radians counter-clockwise about `axis` (seen
  // from the axis' tip). A zero-length axis leaves the vector as it is.
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  bool isEqualTo(const AcGeVector3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d& set(double px, double py, double pz) {
    x = px;
    y = py;
    z = pz;
    return *this;
  }

  friend AcGeVector3d operator+(const AcGeVector3d& a, const AcGeVector3d& b) {
    return AcGeVector3d(a.x + b.x, a.y + b.y, a.z + b.z);
  }
  friend AcGeVector3d operator-(const AcGeVector3d& a, const AcGeVector3d& b) {
    return AcGeVector3d(a.x - b.x, a.y - b.y, a.z - b.z);
  }
  friend AcGeVector3d operator-(const AcGeVector3d& a) { return AcGeVector3d(-a.x, -a.y, -a.z); }
  friend AcGeVector3d operator*(const AcGeVector3d& a, double s) { return AcGeVector3d(a.x * s, a.y * s, a.z * s); }
  friend AcGeVector3d operator*(double s, const AcGeVector3d& a) { return a * s; }
  friend bool operator==(const AcGeVector3d& a, const AcGeVector3d& b) { return a.isEqualTo(b); }
  friend bool operator!=(const AcGeVector3d& a, const AcGeVector3d& b) { return !a.isEqualTo(b); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

class AcGePoint3d {
 public:
  AcGePoint3d() = default;
  constexpr AcGePoint3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
  static const AcGePoint3d kOrigin;

  double distanceTo(const AcGePoint3d& other) const;
  bool isEqualTo(const AcGePoint3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d asVector() const { return AcGeVector3d(x, y, z); }
  AcGePoint3d& set(double px, double py, double pz) {
    x = px;
    y = py;
    z = pz;
    return *this;
  }

  friend AcGePoint3d operator+(const AcGePoint3d& p, const AcGeVector3d& v) {
    return AcGePoint3d(p.x + v.x, p.y + v.y, p.z + v.z);
  }
  friend AcGePoint3d operator-(const AcGePoint3d& p, const AcGeVector3d& v) {
    return AcGePoint3d(p.x - v.x, p.y - v.y, p.z - v.z);
  }
  friend AcGeVector3d operator-(const AcGePoint3d& a, const AcGePoint3d& b) {
    return AcGeVector3d(a.x - b.x, a.y - b.y, a.z - b.z);
  }
  AcGePoint3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
  AcGePoint3d& operator-=(const AcGeVector3d& v) { return *this = *this - v; }
  friend bool operator==(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b); }
  friend bool operator!=(const AcGePoint3d& a, const AcGePoint3d& b) { return !a.isEqualTo(b); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// The straight segment between two points.
class AcGeLineSeg3d {
 public:
  AcGeLineSeg3d() = default;
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

  const AcGePoint3d& startPoint() const { return m_start; }
  const AcGePoint3d& endPoint() const { return m_end; }
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end) {
    m_start = start;
    m_end = end;
    return *this;
  }
  double length() const { return m_start.distanceTo(m_end); }
  // The nearest point of the segment (its ends included); a segment shorter
  // than the tolerance counts as its start point.
  AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  // Distance from `point` to the nearest point of the segment.
  double distanceTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint3d m_start;
  AcGePoint3d m_end;
};

using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
