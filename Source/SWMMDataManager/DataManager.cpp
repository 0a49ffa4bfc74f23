// Construction, reset, clearing and copying of the model store, its per-kind
// accessors and the solution folder's file names.
#include "DataManager.h"

CDataManager::CDataManager() : m_mapDirectLinkEnts(10) { m_mapDirectLinkEnts.InitHashTable(17); }

CDataManager::~CDataManager() = default;
