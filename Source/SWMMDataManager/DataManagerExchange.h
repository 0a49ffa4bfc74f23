// The exchanges between records and their drawing objects, over a model
// index that a whole-model load or save builds once (CDataManager's
// DoExchange... members build one for a single call). One overload per
// record class; the arguments and results are those of the members.
#pragma once

#include "Arx/AcDbEntity.h"
#include "DataManager.h"
#include "DrawingModelIndex.h"
#include "Vo/PipeObjects.h"

namespace DrawingExchange {

int PipeNodeBase(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CNode& node, CCivilDbPipeNode* pNode,
                 int bDwgToData);
int PipeLineBase(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CLink& link, AcDbEntity* pEnt, int bDwgToData);

int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDNode& node, AcDbEntity* pEnt, int bDwgToData);
int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDOutfall& outfall, AcDbEntity* pEnt,
             int bDwgToData);
int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDStorage& storage, AcDbEntity* pEnt,
             int bDwgToData);
int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDDivider& divider, AcDbEntity* pEnt,
             int bDwgToData);
int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDLink& link, AcDbEntity* pEnt, int bDwgToData);
int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDOrifice& orifice, AcDbEntity* pEnt,
             int bDwgToData);
int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDWeir& weir, AcDbEntity* pEnt, int bDwgToData);
int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDPump& pump, AcDbEntity* pEnt, int bDwgToData);
int Exchange(CDataManager& dm, CDrawingModelIndex& index, SysEntity::CEDOutlet& outlet, AcDbEntity* pEnt,
             int bDwgToData);

}  // namespace DrawingExchange
