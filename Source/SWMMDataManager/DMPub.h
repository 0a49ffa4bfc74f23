// The free helpers of the data manager (namespace DMPub). They are declared
// in the header of the area they belong to; this header gathers them so that
// callers include one file. Add each new area's header here.
#pragma once

#include "entities/TypeInfo.h"
#include "services/DMPubFolders.h"
#include "services/DMPubText.h"
#include "services/DMPubTime.h"
#include "services/DMPubBlockAttr.h"
#include "services/DMPubDrawing.h"
#include "services/DMPubPlotReaders.h"
#include "services/DMPubPointList.h"
#include "services/ItemValue.h"
#include "services/LidStructureLayerFile.h"
#include "services/ParamBlock.h"
#include "services/SysDataLookups.h"
