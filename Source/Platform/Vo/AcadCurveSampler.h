// The CAD base library's curve sampler: a drawn curve as a list of points.
#pragma once

#include "Arx/AcDbCurves.h"
#include "Arx/AcGe.h"

namespace VoAcadBase {

// Replaces `points` by points along `curve` from its start to its end, in
// curve order, and returns eOk:
// - a line gives its start and end points;
// - an arc is split into equal chords, as few as keep every chord within
//   `maxChordAngle` degrees of the arc (a 90-degree arc at 10 gives 9 chords,
//   10 points);
// - a polyline gives its first vertex and then, segment by segment, the end
//   vertex of a straight segment or the chord ends of a bulged one (split as
//   an arc, in the segment's own direction); a closed polyline ends with its
//   first vertex again; segments whose ends coincide add nothing;
// - any other curve gives its start and end points, when it has them.
// A `maxChordAngle` that is not a finite number above 0 counts as 10; it is
// kept within 0.01 to 180 so that the number of points stays bounded. The
// other three values are accepted for the host's form and change nothing.
// A null curve gives eNullObjectPointer, a polyline without vertices
// eInvalidIndex, a curve without end points the curve's status; `points` is
// then empty.
Acad::ErrorStatus SampleCurve(const AcDbCurve* curve, AcGePoint3dArray& points, double maxChordAngle = 10.0,
                              double chordHeight = 1.0, double reserved1 = 0.0, double reserved2 = 0.0);

}  // namespace VoAcadBase
