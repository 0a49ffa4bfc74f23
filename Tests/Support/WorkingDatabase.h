// A drawing database that is the host's working database while it lives.
#pragma once

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbXrecord.h"

namespace vtest {

// Owns a fresh database and makes it the working database; on destruction the
// previous working database comes back.
class WorkingDatabase {
 public:
  explicit WorkingDatabase(Adesk::UInt64 firstHandle = AcDbDatabase::kDefaultFirstHandle);
  ~WorkingDatabase();
  WorkingDatabase(const WorkingDatabase&) = delete;
  WorkingDatabase& operator=(const WorkingDatabase&) = delete;

  AcDbDatabase* db() { return &m_db; }
  // Adds a plain object (an Xrecord), closed; an explicit handle must be free.
  AcDbObjectId AddObject(Adesk::UInt64 handle = 0) { return AddObjectTo(m_db, handle); }
  static AcDbObjectId AddObjectTo(AcDbDatabase& db, Adesk::UInt64 handle = 0);

 private:
  AcDbDatabase m_db;
  AcDbDatabase* m_previous;
};

}  // namespace vtest
