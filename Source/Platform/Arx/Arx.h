// The whole drawing-library stand-in in one include.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcCmColor.h"
#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcDbCurves.h"
#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbDictionary.h"
#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcDbEntity.h"
#include "Arx/AcDbMemFiler.h"
#include "Arx/AcDbObject.h"
#include "Arx/AcDbXData.h"
#include "Arx/AcDbXrecord.h"
#include "Arx/AcEdHost.h"
#include "Arx/AcGe.h"
#include "Arx/AcRxClass.h"
