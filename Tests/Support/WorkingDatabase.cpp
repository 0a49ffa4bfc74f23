// A drawing database that is the host's working database while it lives.
#include "Support/WorkingDatabase.h"

namespace vtest {

WorkingDatabase::WorkingDatabase(Adesk::UInt64 firstHandle)
    : m_db(firstHandle), m_previous(acdbHostApplicationServices()->workingDatabase()) {
  acdbHostApplicationServices()->setWorkingDatabase(&m_db);
}

WorkingDatabase::~WorkingDatabase() { acdbHostApplicationServices()->setWorkingDatabase(m_previous); }

AcDbObjectId WorkingDatabase::AddObjectTo(AcDbDatabase& db, Adesk::UInt64 handle) {
  return db.addObject(new AcDbXrecord, AcDbHandle(handle));
}

}  // namespace vtest
