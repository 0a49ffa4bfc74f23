// The in-memory drawing database and the opening of objects.
#include "Arx/AcDbDatabase.h"

namespace {

// Live databases by serial number.
std::map<Adesk::UInt32, AcDbDatabase*>& LiveDatabases() {
  // Built on the first call, so a database with static lifetime finds the map ready in its
  // constructor and still alive in its destructor.
  static std::map<Adesk::UInt32, AcDbDatabase*> live;
  return live;
}

Adesk::UInt32 NextSerial() {
  static Adesk::UInt32 next = 0;
  // Counts before returning, so the first serial is 1 and 0 stays free to mean "no database" in
  // fromSerialNumber.
  return ++next;
}

// Folds a key as the fault table stores it: null becomes "", and "Pipe1" and "PIPE1" give one
// entry, matching how dictionaries compare keys.
std::wstring FoldKey(const ACHAR* key) {
  std::wstring folded = key ? key : L"";
  for (wchar_t& c : folded) c = vplat::AsciiUpper(c);
  return folded;
}

}  // namespace

AcDbDatabase::AcDbDatabase(Adesk::UInt64 firstHandle)
    : m_serial(NextSerial()), m_nextHandle(isUsableHandle(firstHandle) ? firstHandle : kDefaultFirstHandle) {
  LiveDatabases()[m_serial] = this;
  acdbHostApplicationServices();  // made before any database, so it outlives them all
  // The counter is passed by value and insert then advances it: by default the dictionary takes
  // 0x10 and the next object 0x11. Nothing is opened here, so there is no level to close.
  m_nodId = insert(std::make_unique<AcDbDictionary>(), m_nextHandle);
}

AcDbDatabase::~AcDbDatabase() {
  // Unregistered first, so the serial number already finds nothing while the objects below are
  // being destroyed.
  LiveDatabases().erase(m_serial);
  if (acdbHostApplicationServices()->workingDatabase() == this) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  // Cleared by hand rather than left to member destruction, so object destructors run while the
  // other members of the database still exist.
  m_objects.clear();
}

AcDbDatabase* AcDbDatabase::fromSerialNumber(Adesk::UInt32 serial) {
  if (serial == 0) return nullptr;
  auto it = LiveDatabases().find(serial);
  return it == LiveDatabases().end() ? nullptr : it->second;
}

AcDbObjectId AcDbDatabase::insert(std::unique_ptr<AcDbObject> obj, Adesk::UInt64 handle) {
  AcDbObject* p = obj.get();
  p->m_db = this;
  p->m_id = AcDbObjectId(this, AcDbHandle(handle));
  // Assigning to a taken handle would destroy the object stored there, so addAcDbObject checks
  // that the handle is free before it calls.
  m_objects[handle] = std::move(obj);
  // Only a handle at or above the counter moves it: with the counter at 0x11, adding at 0x20 makes
  // it 0x21, and adding at 0x15 afterwards leaves it there.
  if (handle >= m_nextHandle) m_nextHandle = handle + 1;
  return p->m_id;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj, AcDbHandle handle) {
  if (!obj) return Acad::eNullObjectPointer;
  if (obj->database()) return Acad::eAlreadyInDb;
  const Adesk::UInt64 value = handle.isNull() ? m_nextHandle : handle.value();
  // The counter itself can reach the highest value, once the handle below it is taken; this check
  // then stops the add before insert could wrap the counter to 0.
  if (!isUsableHandle(value)) return Acad::eOutOfHandles;
  if (m_objects.count(value)) return Acad::eHandleInUse;
  // Ownership passes here, after the last check, so each failure above leaves the object with the
  // caller.
  id = insert(std::unique_ptr<AcDbObject>(obj), value);
  obj->pushOpen(AcDb::kForWrite);
  return Acad::eOk;
}

AcDbObjectId AcDbDatabase::addObject(AcDbObject* obj, AcDbHandle handle) {
  AcDbObjectId id;
  if (!obj || obj->database()) return id;  // an object of a database stays with it
  if (addAcDbObject(id, obj, handle) != Acad::eOk) {
    // The failed add did not take the object, so it must be freed here to keep the promise that
    // the database takes it.
    delete obj;
    return AcDbObjectId();
  }
  obj->close();
  return id;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, AcDbHandle handle) const {
  if (!objectAt(handle)) return Acad::eUnknownHandle;
  id = AcDbObjectId(const_cast<AcDbDatabase*>(this), handle);
  return Acad::eOk;
}

// Looks only at the handle table: erased objects are found too, and injected open faults and open
// levels play no part.
AcDbObject* AcDbDatabase::objectAt(AcDbHandle handle) const {
  auto it = m_objects.find(handle.value());
  return it == m_objects.end() ? nullptr : it->second.get();
}

void AcDbDatabase::setOpenFault(AcDbObjectId id, Acad::ErrorStatus status) {
  if (status == Acad::eOk) {
    m_openFaults.erase(id.handle().value());
  } else {
    m_openFaults[id.handle().value()] = status;
  }
}

void AcDbDatabase::setStoreFault(const ACHAR* key, Acad::ErrorStatus status) {
  if (status == Acad::eOk) {
    m_storeFaults.erase(FoldKey(key));
  } else {
    m_storeFaults[FoldKey(key)] = StoreFault{status, -1};
  }
}

// With afterStores 0 the next store of the key fails; with 2, two pass and the third fails. A
// negative count clears the fault instead of making it permanent.
void AcDbDatabase::setStoreFault(const ACHAR* key, Acad::ErrorStatus status, int afterStores) {
  if (status == Acad::eOk || afterStores < 0) {
    m_storeFaults.erase(FoldKey(key));
  } else {
    m_storeFaults[FoldKey(key)] = StoreFault{status, afterStores};
  }
}

void AcDbDatabase::clearFaults() {
  m_openFaults.clear();
  m_storeFaults.clear();
}

Acad::ErrorStatus AcDbDatabase::openFault(AcDbHandle handle) const {
  auto it = m_openFaults.find(handle.value());
  return it == m_openFaults.end() ? Acad::eOk : it->second;
}

// Not const because asking uses up a pass: for a fault set with afterStores 2, successive calls
// give eOk, eOk, the status, then eOk again.
Acad::ErrorStatus AcDbDatabase::storeFault(const ACHAR* key) {
  auto it = m_storeFaults.find(FoldKey(key));
  if (it == m_storeFaults.end()) return Acad::eOk;
  StoreFault& fault = it->second;
  if (fault.passes < 0) return fault.status;
  if (fault.passes > 0) {
    --fault.passes;
    return Acad::eOk;
  }
  // Copied out first, because erasing the entry leaves the reference dangling.
  const Acad::ErrorStatus status = fault.status;
  m_storeFaults.erase(it);
  return status;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
  static AcDbHostApplicationServices services;
  return &services;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  obj = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  AcDbDatabase* db = id.database();
  AcDbObject* found = db ? db->objectAt(id.handle()) : nullptr;
  if (!found) return Acad::eUnknownHandle;
  // An injected fault is reported before the erased check, so it shows even for an erased object,
  // but not for a handle that names nothing.
  if (Acad::ErrorStatus es = db->openFault(id.handle())) return es;
  if (found->isErased() && !openErased) return Acad::eWasErased;
  found->pushOpen(mode);
  obj = found;
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 const AcRxClass* cls) {
  if (Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased)) return es;
  if (cls && !obj->isKindOf(cls)) {
    // The object was opened before its class could be tested, so that level is released here; the
    // pointer is nulled so the caller does not close it again.
    obj->close();
    obj = nullptr;
    return Acad::eNotThatKindOfClass;
  }
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  // An AcDbEntity pointer selects the template overload, which passes AcDbEntity's class
  // descriptor and so rejects objects that are not entities.
  return acdbOpenObject(ent, id, mode, openErased);
}
