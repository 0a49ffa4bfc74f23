// The scoped undo copy of a data manager.
#include "AutoDataManager.h"

#include "DataManager.h"

CAutoDataManager::CAutoDataManager(CDataManager* pDataMgr) {
  m_pDataMgr = pDataMgr;
  if (m_pDataMgr) m_pDataMgr->BackUpDataManager();
}

CAutoDataManager::~CAutoDataManager() {
  if (m_pDataMgr) m_pDataMgr->RecoverDataManager();
}

bool CAutoDataManager::Init() { return m_pDataMgr != nullptr; }
