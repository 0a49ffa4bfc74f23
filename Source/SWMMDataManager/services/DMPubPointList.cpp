// Thinning point lists and the points of polylines.
#include "services/DMPubPointList.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Vo/AcadCurveSampler.h"

namespace {

// The list and its shifted copies, removed from in step.
class ShiftedPoints {
 public:
  // Needs at least one point, which SimplifyPline ensures. Moving the first point to x = y = 0
  // keeps the numbers small in the distance tests, where large drawing coordinates would cost
  // precision; z stays. The caller's own list is held by reference and keeps its real coordinates.
  explicit ShiftedPoints(AcGePoint3dArray& points) : m_points(points) {
    const AcGeVector3d shift(-points[0].x, -points[0].y, 0.0);
    for (int i = 0; i < points.length(); ++i) m_shifted.push_back(points[i] + shift);
  }

  int size() const { return static_cast<int>(m_shifted.size()); }
  const AcGePoint3d& operator[](int i) const { return m_shifted[static_cast<std::size_t>(i)]; }
  // Removes the points first .. last (inclusive).
  void Remove(int first, int last) {
    // From the back, so that a removal does not shift the indices still to come. Both lists must
    // lose the same range, or an index would mean different points in each.
    for (int i = last; i >= first; --i) m_points.removeAt(i);
    m_shifted.erase(m_shifted.begin() + first, m_shifted.begin() + last + 1);
  }

 private:
  AcGePoint3dArray& m_points;
  std::vector<AcGePoint3d> m_shifted;
};

void RemoveRepeatedPoints(ShiftedPoints& pts, double tolerance) {
  AcGeTol tol;
  // The tolerance is capped: 0.5 becomes 0.001, while 0.0001 stays.
  tol.setEqualPoint(std::min(0.001, tolerance));
  for (int i = 0; i + 1 < pts.size();) {
    if (!pts[i].isEqualTo(pts[i + 1], tol)) {
      ++i;
      continue;
    }
    // With 5 points and i = 3 the pair is 3 and 4, so 3 goes and the end point survives. Otherwise
    // the later point goes and i stays, to be compared with its new neighbour.
    const int removed = i + 1 == pts.size() - 1 ? i : i + 1;  // the last point stays
    pts.Remove(removed, removed);
  }
}

// Whether the points after `anchor` up to `last` lie within the tolerance of
// the segment from the anchor to the point after `last`.
bool WithinSegment(const ShiftedPoints& pts, int anchor, int last, double tolerance) {
  // Reads the point after `last`, so last + 1 must be a valid index; the caller's loop checks
  // that.
  const AcGeLineSeg3d segment(pts[anchor], pts[last + 1]);
  for (int k = anchor + 1; k <= last; ++k) {
    if (segment.distanceTo(pts[k]) > tolerance) return false;
  }
  return true;
}

void RemoveReachedPoints(ShiftedPoints& pts, double tolerance) {
  for (int anchor = 0; anchor + 1 < pts.size(); ++anchor) {
    // m ends as the farthest point reached by a straight segment from the anchor. If 0-2 passes
    // and 0-3 fails, m is 2, point 1 is removed and old point 2 becomes the next anchor. The last
    // point is never removed.
    int m = anchor + 1;
    while (m + 1 < pts.size() && WithinSegment(pts, anchor, m, tolerance)) ++m;
    if (m > anchor + 1) pts.Remove(anchor + 1, m - 1);
  }
}

bool Contains(const AcGePoint3dArray& points, const AcGePoint3d& point) {
  for (int i = 0; i < points.length(); ++i) {
    if (points[i].isEqualTo(point)) return true;
  }
  return false;
}

void AddNew(AcGePoint3dArray& points, const AcGePoint3d& point) {
  // Looks through the whole list, not just its end, so a closed square gives 4 points: the return
  // to the start is not added again.
  if (!Contains(points, point)) points.append(point);
}

// The pieces of an explode, deleted with the holder.
struct Pieces {
  // The entities made by explode belong to the caller; the destructor frees them on every return.
  // The cast is needed because the list holds void pointers.
  ~Pieces() {
    for (int i = 0; i < list.length(); ++i) delete static_cast<AcDbEntity*>(list[i]);
  }
  AcDbVoidPtrArray list;
};

}  // namespace

namespace DMPub {

void SimplifyPline(AcGePoint3dArray& points, double tolerance) {
  if (points.length() < 2) return;
  ShiftedPoints pts(points);
  RemoveRepeatedPoints(pts, tolerance);
  RemoveReachedPoints(pts, tolerance);
}

int GetPlinePntArr(AcDbPolyline* pline, AcGePoint3dArray& points) {
  if (!pline) return 0;
  Pieces pieces;
  if (pline->explode(pieces.list) != Acad::eOk) return 0;
  for (int i = 0; i < pieces.list.length(); ++i) {
    const auto* piece = static_cast<const AcDbEntity*>(pieces.list[i]);
    // isA matches the exact class, which makes the static cast below valid; pieces of other
    // classes are skipped.
    if (piece->isA() == AcDbLine::desc()) {
      const auto* line = static_cast<const AcDbLine*>(piece);
      AddNew(points, line->startPoint());
      AddNew(points, line->endPoint());
    } else if (piece->isA() == AcDbArc::desc()) {
      AcGePoint3dArray arcPoints;
      VoAcadBase::SampleCurve(static_cast<const AcDbArc*>(piece), arcPoints, 10.0, 1.0, 0, 0);
      if (arcPoints.isEmpty()) continue;
      // An arc may be sampled against the direction of the polyline. When its end meets the last
      // point so far, it is turned round, and AddNew then drops the shared point.
      if (!points.isEmpty() && points.last().isEqualTo(arcPoints.last())) arcPoints.reverse();
      for (int k = 0; k < arcPoints.length(); ++k) AddNew(points, arcPoints[k]);
    }
  }
  return 1;
}

}  // namespace DMPub
