// Helpers of the plot records (subcatchments, sewage and water-supply plots
// and their plot data): the boundary keys of the property exchange. The lists
// of records they hold use the shared list helpers of RecordHelpers.h.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcGe.h"
#include "Xtp/PropExchange.h"

namespace SysEntity {

// The boundary of a plot: "PntsSubCatchBound", the points as one text
// ("%f,%f,%f" each, joined by "^"), and "IdRefBound", the handle text of the
// outlining object. Loading trims the points' text and replaces the points by
// it (a key missing on load keeps them); the handle is trimmed and resolved in
// the host's working database, and an empty, missing or unknown handle gives
// the null id.
void PX_Boundary(CXTPPropExchange* px, AcArray<AcGePoint3d>& points, AcDbObjectId& boundId);

}  // namespace SysEntity
