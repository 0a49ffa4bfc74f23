// The base of every named model object.
#include "entities/EntDataBase.h"

#include "Arx/AcDbDatabase.h"
#include "Vo/AcadBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

namespace {

// The database of the innermost live scope.
AcDbDatabase* g_handleDb = nullptr;
// Kept apart from the pointer because null is a legitimate scope value: a scope opened when the
// host has no working database must still count as set.
bool g_handleDbSet = false;

}  // namespace

AcDbDatabase* HandleDatabase() {
  return g_handleDbSet ? g_handleDb : acdbHostApplicationServices()->workingDatabase();
}

AcDbObjectId HandleTextToObjectId(const CString& handle, AcDbDatabase* db) {
  if (!db) db = HandleDatabase();
  CString text = handle;
  text.Trim();
  AcDbObjectId id;
  // A failed lookup may have touched the id, so it is nulled explicitly and callers need to test
  // only for null.
  if (VoAcadBase::HandleTextToId(db, text, id, 0) != Acad::eOk) id.setNull();
  return id;
}

// The initialisers save the outer scope's pair before the body overwrites it. A null argument is
// resolved here, once, so a later change of working database does not affect a live scope.
CHandleDatabaseScope::CHandleDatabaseScope(AcDbDatabase* db) : m_previous(g_handleDb), m_previousSet(g_handleDbSet) {
  g_handleDb = db ? db : acdbHostApplicationServices()->workingDatabase();
  g_handleDbSet = true;
}

// Puts back the pair saved at construction, so nested scopes must end in reverse order of their
// creation.
CHandleDatabaseScope::~CHandleDatabaseScope() {
  g_handleDb = m_previous;
  g_handleDbSet = m_previousSet;
}

CEntDataBase::CEntDataBase() = default;

CEntDataBase::CEntDataBase(const CEntDataBase& other) = default;

CEntDataBase& CEntDataBase::operator=(const CEntDataBase& other) = default;

CEntDataBase::~CEntDataBase() = default;

bool CEntDataBase::SetObjectId(AcDbObjectId id) {
  objectId.setNull();
  if (!id.isValid()) return false;
  objectId = id;
  return true;
}

bool CEntDataBase::SetId(CString id) {
  // Only the right side is trimmed: " P1 " is kept as " P1", whereas DoExchange trims both sides.
  id.TrimRight();
  if (!id.IsEmpty()) ID = id;
  return !ID.IsEmpty();
}

bool CEntDataBase::SetDesc(CString desc) {
  sDesc = desc.TrimRight();
  return true;
}

bool CEntDataBase::SetTag(CString tag) {
  sTag = tag.TrimRight();
  return true;
}

bool CEntDataBase::SetType(ZelTypeDef type) {
  if (type == kNoType) return false;
  eType = type;
  return true;
}

int CEntDataBase::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  PX_TrimmedString(px, L"ID", ID);
  PX_TrimmedString(px, L"sDesc", sDesc);
  PX_TrimmedString(px, L"sTag", sTag);
  if (px->IsStoring()) {
    // The handle is stored as text because an object id holds only for the current session.
    // Returning here keeps objectId untouched by a save.
    CString handle = VoAcadBase::IdToHandleText(objectId);
    PX_String(px, L"AcadHandle", handle);
    return 1;
  }
  CString handle;
  PX_TrimmedString(px, L"AcadHandle", handle);
  // Replaces any earlier id, even with null when the handle names nothing; the result is still 1.
  objectId = HandleTextToObjectId(handle);
  return 1;
}

Acad::ErrorStatus CEntDataBase::DwgOutFields(AcDbDwgFiler* filer) const {
  // The order and types here must match ReadBlock, which reads by position.
  filer->writeUInt32(kDwgVersion100010);
  filer->writeString(ID);
  filer->writeString(sDesc);
  filer->writeString(sTag);
  filer->writeInt32(eType);
  return filer->filerStatus();
}

Acad::ErrorStatus CEntDataBase::DwgInFields(AcDbDwgFiler* filer) { return ReadBlock(filer, false); }

Acad::ErrorStatus CEntDataBase::DwgInFieldsWithStoredId(AcDbDwgFiler* filer) { return ReadBlock(filer, true); }

Acad::ErrorStatus CEntDataBase::ReadBlock(AcDbDwgFiler* filer, bool takeStoredId) {
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version); es != Acad::eOk) return es;
  // A drawn object's ID comes from its drawing object, so the stored one is
  // taken only when asked.
  if (takeStoredId) ReadValue(filer, ID);
  else SkipString(filer);
  // These statuses can be ignored because a failed read leaves the filer's status failed, and that
  // is returned below.
  ReadValue(filer, sDesc);
  ReadValue(filer, sTag);
  ReadInt32As(filer, eType);
  return filer->filerStatus();
}

// Two records without a drawing object can be equal: null ids match, and "P1" equals "p1".
bool CEntDataBase::operator==(const CEntDataBase& other) const {
  return objectId == other.objectId && eType == other.eType && ID.CompareNoCase(other.ID) == 0 &&
         sDesc.CompareNoCase(other.sDesc) == 0 && sTag.CompareNoCase(other.sTag) == 0;
}

}  // namespace SysEntity
