// Curves of the drawing: AcDbCurve (the base: start and end points, closed
// or not), AcDbLine, AcDbArc and AcDbPolyline (vertices with bulges, closed or
// open, exploding into lines and arcs). Everything lies in planes parallel to
// the XY plane (normal +Z).
#pragma once

#include <vector>

#include "Arx/AcArray.h"
#include "Arx/AcDbEntity.h"
#include "Arx/AcGe.h"

// Entities handed out by an explode: heap objects in no database, which the
// caller deletes (as AcDbEntity*).
using AcDbVoidPtrArray = AcArray<void*>;

class AcDbCurve : public AcRxDerived<AcDbCurve, AcDbEntity> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbCurve";

  // The base answers eNotApplicable and leaves the point as it was.
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  virtual bool isClosed() const { return false; }
};

class AcDbLine : public AcRxDerived<AcDbLine, AcDbCurve> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbLine";

  AcDbLine() = default;
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

  AcGePoint3d startPoint() const { return m_start; }
  AcGePoint3d endPoint() const { return m_end; }
  // Need write access.
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);

  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;

 private:
  AcGePoint3d m_start;
  AcGePoint3d m_end;
};

// A circular arc running counter-clockwise (seen from +Z) from its start
// angle to its end angle, angles in radians from the X axis. Equal angles
// make a full circle.
class AcDbArc : public AcRxDerived<AcDbArc, AcDbCurve> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbArc";

  AcDbArc() = default;
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);

  AcGePoint3d center() const { return m_center; }
  double radius() const { return m_radius; }
  // Angles are kept in [0, 2*pi).
  double startAngle() const { return m_startAngle; }
  double endAngle() const { return m_endAngle; }
  // The angle swept from start to end, in (0, 2*pi].
  double totalAngle() const;
  // The point at `angle` (radians) on the arc's circle.
  AcGePoint3d pointAtAngle(double angle) const;

  // Need write access; a negative radius gives eInvalidInput.
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  Acad::ErrorStatus setRadius(double radius);
  Acad::ErrorStatus setStartAngle(double angle);
  Acad::ErrorStatus setEndAngle(double angle);

  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;

 private:
  AcGePoint3d m_center;
  double m_radius = 0.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
};

// A lightweight polyline: 2D vertices at one elevation, each with the bulge
// of the segment that leaves it (tan of a quarter of the segment's included
// angle; positive turns counter-clockwise, 0 is straight). A closed polyline
// has a last segment from its last vertex back to its first.
class AcDbPolyline : public AcRxDerived<AcDbPolyline, AcDbCurve> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbPolyline";

  // Vertex access; an index past the last vertex gives eInvalidIndex and
  // leaves the output as it was.
  unsigned int numVerts() const { return static_cast<unsigned int>(m_vertices.size()); }
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  double elevation() const { return m_elevation; }

  // Need write access. addVertexAt inserts before `index` (numVerts()
  // appends); a larger index gives eInvalidIndex.
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus setClosed(bool closed);
  Acad::ErrorStatus setElevation(double elevation);

  bool isClosed() const override { return m_closed; }
  // The first vertex; the end point is the last vertex, or the first one for
  // a closed polyline. eInvalidIndex for a polyline without vertices.
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;

  // Appends one piece per segment, in order: an AcDbLine for a straight
  // segment, an AcDbArc for a bulged one (an arc runs counter-clockwise, so a
  // segment of negative bulge gives an arc that starts at the segment's end).
  // Segments whose two vertices coincide give no piece. The pieces are the
  // caller's to delete. eCannotExplodeEntity, appending nothing, for a
  // polyline of fewer than two vertices.
  Acad::ErrorStatus explode(AcDbVoidPtrArray& pieces) const;

  // Segment geometry shared with the curve sampler: segment `index` runs from
  // vertex index to the next one (the first again after the last of a closed
  // polyline). numSegments() counts them.
  unsigned int numSegments() const;
  void segmentEnds(unsigned int index, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const;

 private:
  struct Vertex {
    AcGePoint2d point;
    double bulge = 0.0;
  };

  std::vector<Vertex> m_vertices;
  bool m_closed = false;
  double m_elevation = 0.0;
};

namespace vplat {

// The arc of a bulged segment: its centre (at the ends' z), its radius, the
// angle of the segment's start seen from the centre, and the signed angle
// swept from start to end (positive counter-clockwise). False, with the
// outputs untouched, for a straight segment (|bulge| below 1e-12), a bulge
// that is not finite, or coincident ends.
bool ArcOfBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcGePoint3d& center,
                double& radius, double& startAngle, double& sweep);

}  // namespace vplat
