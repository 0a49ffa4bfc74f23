// AcDbDatabase: an in-memory drawing that owns its objects, its handle table
// and its named-object dictionary; the host's working database; and the
// functions that open objects by id.
//
// Several databases may live at once; each has a serial number unique in the
// process, by which object ids order and by which an id of a destroyed
// database is told apart from any later one. Handles are unique in their
// database and are handed out increasing from the database's first handle;
// the named-object dictionary takes the first one. The counter never wraps:
// the highest 64-bit value is no handle (no handle could follow it), so once
// an object holds the one below it no further object can be added
// (eOutOfHandles) and nothing is ever stored under the null handle.
//
// Opening: acdbOpenAcDbObject fails with eNullObjectId for the null id,
// eUnknownHandle for an id that names no object of a live database,
// eWasErased for an erased object unless openErased is set, and with a status
// injected for the id (setOpenFault). On failure the pointer is null.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "Arx/AcDbCore.h"
#include "Arx/AcDbDictionary.h"
#include "Arx/AcDbEntity.h"
#include "Arx/AcDbObject.h"
#include "Mfc/CString.h"

class AcDbDatabase {
 public:
  static constexpr Adesk::UInt64 kDefaultFirstHandle = 0x10;

  // A first handle of 0 or of the highest value starts at the default one.
  explicit AcDbDatabase(Adesk::UInt64 firstHandle = kDefaultFirstHandle);
  // Destroys every object of the database (pointers to them die with it);
  // when it was the working database there is none afterwards.
  ~AcDbDatabase();
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  Adesk::UInt32 serialNumber() const { return m_serial; }
  // The live database of that serial number, or null.
  static AcDbDatabase* fromSerialNumber(Adesk::UInt32 serial);

  // Adding objects
  // Adds an object that belongs to no database and leaves it open for write
  // (the caller closes it); the database owns it from then on. A null handle
  // takes the next free one; an explicit handle must be free (eHandleInUse),
  // and later handles are handed out above it. On failure (eNullObjectPointer,
  // eAlreadyInDb, eHandleInUse, eOutOfHandles) the caller keeps the object.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj, AcDbHandle handle = AcDbHandle());
  // As addAcDbObject, but the object is left closed and the database takes
  // it: one that cannot be added is deleted and the null id returned (an
  // object already in a database stays there, also with the null id). For
  // building drawings in tests.
  AcDbObjectId addObject(AcDbObject* obj, AcDbHandle handle = AcDbHandle());

  // Looking up
  // The id of the object with that handle, erased or not; eUnknownHandle otherwise.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, AcDbHandle handle) const;
  // The object with that handle without opening it, or null. For the
  // platform's own use and for inspection in tests.
  AcDbObject* objectAt(AcDbHandle handle) const;
  int numObjects() const { return static_cast<int>(m_objects.size()); }
  // The handle the next added object gets.
  AcDbHandle handseed() const { return AcDbHandle(m_nextHandle); }

  AcDbObjectId namedObjectsDictionaryId() const { return m_nodId; }

  // The drawing's file name (the system variable DWGNAME), kept as given.
  const CString& dwgName() const { return m_dwgName; }
  void setDwgName(const CString& name) { m_dwgName = name; }

  // The number of open levels held on objects of this database; 0 once
  // everything opened has been closed.
  int numOpenObjects() const { return m_openLevels; }

  // Fault injection for tests. Opening the id fails with `status` (eOk
  // clears it); setting an entry of that key in any dictionary of this
  // database fails with `status` (eOk clears it; keys ignore ASCII case):
  // every time, or with `afterStores` given, only once, after that many
  // stores of the key have succeeded.
  void setOpenFault(AcDbObjectId id, Acad::ErrorStatus status = Acad::eLockViolation);
  void setStoreFault(const ACHAR* key, Acad::ErrorStatus status = Acad::eLockViolation);
  void setStoreFault(const ACHAR* key, Acad::ErrorStatus status, int afterStores);
  void clearFaults();
  Acad::ErrorStatus openFault(AcDbHandle handle) const;
  // The status a store of the key gives now (a one-time fault counts the
  // store, so this is asked once per store).
  Acad::ErrorStatus storeFault(const ACHAR* key);

 private:
  friend class AcDbObject;

  // Whether an object may take that handle: any but the null one and the
  // highest value, after which the counter would wrap.
  static bool isUsableHandle(Adesk::UInt64 handle) { return handle != 0 && handle != ~Adesk::UInt64(0); }
  // Adds without opening; the object's fields are set, the id returned. The
  // handle must be usable and free.
  AcDbObjectId insert(std::unique_ptr<AcDbObject> obj, Adesk::UInt64 handle);

  Adesk::UInt32 m_serial;
  Adesk::UInt64 m_nextHandle;
  // By handle, hashed: an open costs the same in a drawing of any size.
  std::unordered_map<Adesk::UInt64, std::unique_ptr<AcDbObject>> m_objects;
  AcDbObjectId m_nodId;
  CString m_dwgName = L"Drawing1.dwg";
  int m_openLevels = 0;
  std::map<Adesk::UInt64, Acad::ErrorStatus> m_openFaults;
  struct StoreFault {
    Acad::ErrorStatus status;
    int passes;  // stores still let through before the fault; -1: the fault hits every store
  };
  std::map<std::wstring, StoreFault> m_storeFaults;  // by upper-case key
};

// The host's services: the working database, null until one is set.
class AcDbHostApplicationServices {
 public:
  AcDbDatabase* workingDatabase() const { return m_working; }
  void setWorkingDatabase(AcDbDatabase* db) { m_working = db; }

 private:
  AcDbDatabase* m_working = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();

// Opening objects (see the top of this file). Each successful open adds one
// open level that close() releases.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased);
// As acdbOpenAcDbObject, and eNotThatKindOfClass when the object is not of
// class `cls` (or derived from it); then nothing is left open.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 const AcRxClass* cls);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

// Opens as class T: eNotThatKindOfClass, with nothing left open, for an object
// of another class; on any failure the pointer is null.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false) {
  obj = nullptr;
  AcDbObject* opened = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased, T::desc());
  if (es == Acad::eOk) obj = static_cast<T*>(opened);
  return es;
}
