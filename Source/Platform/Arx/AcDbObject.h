// AcDbObject: the base of every object a drawing database holds, with its
// identity, its open state, erasing, XData and extension dictionary.
//
// Open state. An object of a database is changed only while it is open for
// write; an object not yet added to a database may be changed freely. Opens
// nest: an object may be opened again while it is open, in any mode, and each
// close() releases one level. The object is write-enabled while any of its
// levels is a write open. upgradeOpen() turns the innermost level from read to
// write and answers eWasOpenForWrite (83), changing nothing, when the object is
// write-enabled already; downgradeOpen() turns the innermost level from write
// to read and answers eWasOpenForRead, changing nothing, when that level is a
// read open.
//
// XData. Applications are kept in the order they were first set, each under
// the name it was first given; names compare ignoring ASCII case.
//
// Subclasses join with one line (see Arx/AcRxClass.h):
//   class AcDbLine : public AcRxDerived<AcDbLine, AcDbCurve> { ...kRxClassName... };
// and their setters start with `if (auto es = checkWriteEnabled()) return es;`.
#pragma once

#include <utility>
#include <vector>

#include "Arx/AcDbCore.h"
#include "Arx/AcDbXData.h"
#include "Arx/AcRxClass.h"
#include "Mfc/CString.h"

class AcDbDictionary;
class AcDbObject;

// Opens an object by id (see Arx/AcDbDatabase.h).
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

class AcDbObject : public AcRxDerived<AcDbObject, AcRxObject> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbObject";

  AcDbObject() = default;
  ~AcDbObject() override = default;
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;

  // Identity: null id and database until the object is added to a database.
  AcDbObjectId objectId() const { return m_id; }
  AcDbHandle objectHandle() const { return m_id.handle(); }
  AcDbDatabase* database() const { return m_db; }
  AcDbObjectId ownerId() const { return m_ownerId; }
  // Needs write access. The owner is the object that holds this one (a
  // dictionary holding its entry, an object holding its extension dictionary).
  Acad::ErrorStatus setOwnerId(AcDbObjectId owner);

  // Open state (see the top of this file). An object not in a database
  // counts as read- and write-enabled and cannot be closed (eNotInDatabase).
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  // The number of open levels held on the object.
  int openLevels() const { return static_cast<int>(m_opens.size()); }
  // Releases one level; eNotOpenForRead when the object is not open.
  Acad::ErrorStatus close();
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();

  // Erasing: needs write access. Erasing an erased object gives eWasErased;
  // unerasing (erase(false)) one that is not erased does nothing. An entry of
  // a dictionary leaves it when erased and returns at its end when unerased,
  // unless its name was taken meanwhile (eDuplicateKey, and it stays erased).
  bool isErased() const { return m_erased; }
  Acad::ErrorStatus erase(bool erasing = true);

  // XData. xData(app) gives the application's list starting with its 1001
  // item, or an empty list; xData() (null or empty name) gives every
  // application's list in order.
  AcDbXDataList xData(const ACHAR* appName = nullptr) const;
  // The application names in order, as first given.
  std::vector<CString> xDataApplications() const;
  // Needs write access. `list` holds one or more applications, each a 1001
  // item and its items; each replaces that application's data in place (a new
  // one goes to the end), and one given by its 1001 item alone is removed. A
  // list that is empty, starts with another item, holds an invalid item or an
  // empty application name gives eInvalidInput and changes nothing.
  Acad::ErrorStatus setXData(const AcDbXDataList& list);

  // Extension dictionary: the null id when there is none.
  AcDbObjectId extensionDictionary() const;
  // Needs write access and a database; eAlreadyInDb when there is one,
  // eOutOfHandles when the database has no handle left.
  Acad::ErrorStatus createExtensionDictionary();
  // Needs write access. Erases the extension dictionary when it has no
  // entries (eOk, also when there is none); eContainerNotEmpty otherwise.
  Acad::ErrorStatus releaseExtensionDictionary();

 protected:
  // eOk when the object may be changed (not in a database, or write-enabled),
  // else eNotOpenForWrite.
  Acad::ErrorStatus checkWriteEnabled() const;

 private:
  friend class AcDbDatabase;
  friend class AcDbDictionary;
  friend Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);

  struct AppData {
    CString name;
    AcDbXDataList items;  // without the 1001 item
  };

  void pushOpen(AcDb::OpenMode mode);
  void setErasedFlag(bool erased) { m_erased = erased; }
  AcDbDictionary* ownerDictionary() const;
  std::vector<AppData>::iterator findApp(const ACHAR* name);
  std::vector<AppData>::const_iterator findApp(const ACHAR* name) const;

  AcDbDatabase* m_db = nullptr;
  AcDbObjectId m_id;
  AcDbObjectId m_ownerId;
  AcDbObjectId m_extDictId;
  bool m_erased = false;
  std::vector<AcDb::OpenMode> m_opens;  // innermost open last
  std::vector<AppData> m_xdata;
};
