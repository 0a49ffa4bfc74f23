// The undo copy of the model store: the part of the model that temporary
// edits change (conduits, junctions, sewage plots, subcatchments, rain gages,
// storage units, pumps, the default control-scheme name and the library's
// backed-up lists), taken and put back.
#include "Arx/AcEdHost.h"
#include "DataManager.h"
#include "services/SysData.h"

namespace {

// Calls visit(array, twin) for every array of the undo copy.
template <class Visit>
void ForEachUndoTwin(CDataManager& dm, Visit&& visit) {
  visit(dm.m_arrLink, dm.m_arrLinkBak);
  visit(dm.m_arrNode, dm.m_arrNodeBak);
  visit(dm.m_arrSubcatchWS, dm.m_arrSubcatchWSBak);
  visit(dm.m_arrSubcatchYS, dm.m_arrSubcatchYSBak);
  visit(dm.m_arrGage, dm.m_arrGageBak);
  visit(dm.m_arrStorage, dm.m_arrStorageBak);
  visit(dm.m_arrPump, dm.m_arrPumpBak);
}

}  // namespace

int CDataManager::BackUpDataManager() {
  m_bBackedUp = 1;
  m_bUndoCopyTaken = true;
  ForEachUndoTwin(*this, [](const auto& array, auto& twin) { twin = array; });
  m_Options.DefaultCtrlSchemeNameBak = m_Options.DefaultCtrlSchemeName;
  if (m_pSysData) m_pSysData->BackupSysData();
  return 1;
}

int CDataManager::RecoverDataManager() {
  if (!m_bBackedUp) {
    acutPrintf(L"\nDataManager恢复多次!\n");
    return 0;
  }
  m_bBackedUp = 0;
  ForEachUndoTwin(*this, [](auto& array, const auto& twin) { array = twin; });
  m_Options.DefaultCtrlSchemeName = m_Options.DefaultCtrlSchemeNameBak;
  if (m_pSysData) m_pSysData->RestoreSysData();
  return 1;
}

int CDataManager::ForceRecoverDataManager() {
  // Without a copy the twins are empty: restoring them would wipe the model.
  if (!m_bUndoCopyTaken) return 0;
  m_bBackedUp = 1;
  return RecoverDataManager();
}
