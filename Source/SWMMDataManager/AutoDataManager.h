// Classes that work on one data manager they are given and own nothing of it:
// the common base, and the scoped undo copy of the model.
#pragma once

#include "SWMMExport.h"

class CDataManager;

// Base of the classes that work on one data manager: the input-file writer,
// the pre-run processing and the undo copy.
class SWMMDM_API CDataMgrDecorator {
 public:
  CDataMgrDecorator() = default;
  CDataMgrDecorator(const CDataMgrDecorator&) = default;
  CDataMgrDecorator& operator=(const CDataMgrDecorator&) = default;
  virtual ~CDataMgrDecorator() = default;

  // Whether a data manager is attached.
  virtual bool Init() = 0;

  CDataManager* m_pDataMgr = nullptr;  // the data manager worked on (not owned)
};
