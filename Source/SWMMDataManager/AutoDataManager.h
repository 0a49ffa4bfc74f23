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

// The scoped undo copy: takes the data manager's undo copy when built and
// puts it back when destroyed, so that temporary edits made meanwhile (the
// virtual items of the pre-run processing) disappear. Copies share the
// pointer but not the copy: the second of two destructors finds nothing
// pending and the data manager says so on the command line.
class SWMMDM_API CAutoDataManager : public CDataMgrDecorator {
 public:
  // Takes the undo copy of a non-null data manager.
  explicit CAutoDataManager(CDataManager* pDataMgr);
  // Share the pointer; no copy is taken or restored.
  CAutoDataManager(const CAutoDataManager& other) = default;
  CAutoDataManager& operator=(const CAutoDataManager& other) = default;
  // Puts the undo copy back on a non-null data manager.
  ~CAutoDataManager() override;

  // Whether a data manager is attached.
  bool Init() override;
};
