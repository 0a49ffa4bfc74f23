// Drawing objects opened by id for the length of a scope, and the memory
// filers their records travel through: every part of the library opens what
// it looks at through COpenedObject, so that every path closes what it
// opened, and makes its filers with MakeMemFiler.
#pragma once

#include <memory>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcDbObject.h"
#include "Vo/AcadBase.h"

// Holds one open level of an object of class T (or derived from it) and
// releases it when it goes out of scope.
template <class T>
class COpenedObject {
 public:
  COpenedObject() = default;
  COpenedObject(const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased = false) { Open(id, mode, openErased); }
  ~COpenedObject() { Close(); }
  COpenedObject(const COpenedObject&) = delete;
  COpenedObject& operator=(const COpenedObject&) = delete;

  // Opens the object (closing what was held first); the open's status, with
  // nothing held on failure (also for an object of another class).
  Acad::ErrorStatus Open(const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased = false) {
    Close();
    return acdbOpenObject(m_obj, id, mode, openErased);
  }
  void Close() {
    if (m_obj) m_obj->close();
    m_obj = nullptr;
  }

  T* get() const { return m_obj; }
  T* operator->() const { return m_obj; }
  explicit operator bool() const { return m_obj != nullptr; }

 private:
  T* m_obj = nullptr;
};

// A new, empty memory filer of the CAD base library, made for `db`, or for
// the host's working database when `db` is null (an object that belongs to
// no database). Null when the library makes none; deleted through its
// virtual destructor.
inline std::unique_ptr<AcDbDwgFiler> MakeMemFiler(AcDbDatabase* db) {
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  return std::unique_ptr<AcDbDwgFiler>(VoAcadBase::CreateMemFiler(db));
}
// The filer for the records of `obj` (null: as an object of no database).
inline std::unique_ptr<AcDbDwgFiler> MakeMemFiler(const AcDbObject* obj) {
  return MakeMemFiler(obj ? obj->database() : nullptr);
}
