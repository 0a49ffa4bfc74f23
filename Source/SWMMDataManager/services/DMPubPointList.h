// Outlines as point lists: thinning a list of points and turning a polyline
// into its points.
#pragma once

#include "Arx/AcDbCurves.h"
#include "Arx/AcGe.h"
#include "SWMMExport.h"

namespace DMPub {

// The tolerance with which the library thins every outline.
inline constexpr double kOutlineTolerance = 0.001;

// Thins the list in place; lists of fewer than 2 points are left alone.
// First repeated points go: of two neighbours within min(0.001, tolerance)
// of each other the later one goes, except that the last point of the list
// always stays. Then, from each point onwards, the points that lie within
// `tolerance` of the segment from it to a point further on are removed, as
// far ahead as every point between stays within it. Comparisons are made on
// copies shifted by the first point's x and y, so that the result does not
// depend on where the outline lies; the points kept are not changed.
SWMMDM_API void SimplifyPline(AcGePoint3dArray& points, double tolerance);

// Appends the polyline's points, piece by piece of its explode: a line its
// start and end, an arc its sampled points (reversed when the list so far
// ends at the arc's last point); a point equal to one already in the list is
// not added again. Pieces of other classes are skipped. 0 for a null
// polyline or one that does not explode (the list unchanged), else 1.
SWMMDM_API int GetPlinePntArr(AcDbPolyline* pline, AcGePoint3dArray& points);

}  // namespace DMPub
