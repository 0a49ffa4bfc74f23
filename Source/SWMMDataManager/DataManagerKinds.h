// The model store's kind-to-array table: reaching the array of records that
// holds a drawn network kind.
#pragma once

#include "DataManager.h"
#include "entities/TypeInfo.h"

// Calls visit(array) with the data manager's array of `kind` (0 to 4, 6 to 10,
// 12 to 14) and returns true; false, without a call, for every other kind
// (those the library holds). `Manager` is CDataManager or const CDataManager.
template <class Manager, class Visit>
bool VisitKindArray(Manager& dm, SysEntity::ZelTypeDef kind, Visit&& visit) {
  using namespace SysEntity;
  switch (kind) {
    case eNode: visit(dm.m_arrNode); return true;
    case eOutfall: visit(dm.m_arrOutfall); return true;
    case eStorage: visit(dm.m_arrStorage); return true;
    case eDivider: visit(dm.m_arrDivider); return true;
    case eLink: visit(dm.m_arrLink); return true;
    case ePump: visit(dm.m_arrPump); return true;
    case eOrifice: visit(dm.m_arrOrifice); return true;
    case eWeir: visit(dm.m_arrWeir); return true;
    case eTOutlet: visit(dm.m_arrOutlet); return true;
    case eGage: visit(dm.m_arrGage); return true;
    case eSubcatch: visit(dm.m_arrSubcatchYS); return true;
    case eSubcatchWS: visit(dm.m_arrSubcatchWS); return true;
    case eSubcatchJS: visit(dm.m_arrSubcatchJS); return true;
    default: return false;
  }
}
