// Model-record questions answered from the system data library: the surface
// type of a surface usage, the control, type and area of a LID usage, the LID
// shares of a subcatchment, the surface a LID control belongs to and the
// imperviousness of a land use. The record operations are declared with
// their records; the DMPub helpers are declared here (CalcNoLIDFracImperv
// beside the land use).
#pragma once

#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/Landuse.h"

namespace DMPub {

// The ID of the first library surface type (in array order) whose LID
// control names hold `lidName` ignoring case: 1 and the ID in `category`;
// 0 and `category` untouched when no surface type lists it.
SWMMDM_API int GetUnderSurfaceCategory(const CString& lidName, CString& category);

}  // namespace DMPub
