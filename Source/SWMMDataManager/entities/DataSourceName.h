// Names of the host's data-source types (CDMOptions::DataSourceType).
#pragma once

#include "DMOptions.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"

namespace SysEntity {

// The data-source type named by a text: 0 for any text.
SWMMDM_API enum CDMOptions::DataSourceType DataSourceTypeByName(const CString& name);
// The name of a data-source type: "潮水曲线" for any value.
SWMMDM_API CString DataSourceTypeToName(const enum CDMOptions::DataSourceType& type);

}  // namespace SysEntity
