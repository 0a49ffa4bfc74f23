// A drawing object opened by id for the length of a scope: the drawing-access
// helpers open what they look at through it, so that every path closes what
// it opened.
#pragma once

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbObject.h"

namespace DMPubDetail {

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

}  // namespace DMPubDetail
