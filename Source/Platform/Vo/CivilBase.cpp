// Coordinate-system objects and their lookup by name.
#include "Vo/CivilBase.h"

#include "Arx/AcDbDictionary.h"

// Changes coordinate-system objects and finds them by name in a drawing's named-object dictionary.
// The setters ask for write access before touching a field, so a refused call changes nothing.
// FindCoordSystem opens the dictionary, then the entry, and closes each one before going on.
Acad::ErrorStatus CCivilDbCoordSystem::SetOrigin(const AcGePoint3d& origin) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_origin = origin;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbCoordSystem::SetRotation(double rotation) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_rotation = rotation;
  return Acad::eOk;
}

namespace VoCivilBase {

Acad::ErrorStatus FindCoordSystem(AcDbDatabase* db, const CString& name, AcDbObjectId& id) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return Acad::eNoDatabase;
  if (name.IsEmpty()) return Acad::eInvalidInput;
  AcDbDictionary* nod = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(nod, db->namedObjectsDictionaryId(), AcDb::kForRead)) return es;
  AcDbObjectId entry;
  const Acad::ErrorStatus found = nod->getAt(name, entry);
  // Closed before the lookup result is tested, so a missing key does not leave the dictionary
  // open.
  nod->close();
  if (found != Acad::eOk) return found;
  CCivilDbCoordSystem* system = nullptr;
  // This open serves only as a class check on the entry; the id is handed out after it succeeds.
  if (Acad::ErrorStatus es = acdbOpenObject(system, entry, AcDb::kForRead)) return es;
  system->close();
  id = entry;
  return Acad::eOk;
}

CCivilDbCoordSystem* CreateCoordSystem() { return new CCivilDbCoordSystem(); }

CString GetCoordSystemRegValue() { return CString(L"VoCivilBase.CoordSystem"); }

}  // namespace VoCivilBase
