// The base of every named model object (network objects, gages, subcatchments
// and the library's data definitions): drawing object, SWMM name, description,
// tag and model kind, with their two persistent forms.
#pragma once

#include "Arx/AcDbCore.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/TypeInfo.h"

class AcDbDatabase;
class CXTPPropExchange;

namespace SysEntity {

// The database whose objects the handle texts of loaded records name: the
// one of the innermost live CHandleDatabaseScope, else the host's working
// database (null when there is none).
AcDbDatabase* HandleDatabase();
// The object that the handle text (blanks around it allowed) names in `db`,
// HandleDatabase() when `db` is null; the null id when it names none.
AcDbObjectId HandleTextToObjectId(const CString& handle, AcDbDatabase* db = nullptr);

// While it lives, records loaded through DoExchange resolve their handles in
// `db` (null: the host's working database). Scopes nest.
class CHandleDatabaseScope {
 public:
  explicit CHandleDatabaseScope(AcDbDatabase* db);
  ~CHandleDatabaseScope();
  CHandleDatabaseScope(const CHandleDatabaseScope&) = delete;
  CHandleDatabaseScope& operator=(const CHandleDatabaseScope&) = delete;

 private:
  AcDbDatabase* m_previous;
  bool m_previousSet;
};

class SWMMDM_API CEntDataBase {
 public:
  // Null object id, empty texts, kind -1.
  CEntDataBase();
  CEntDataBase(const CEntDataBase& other);
  CEntDataBase& operator=(const CEntDataBase& other);
  virtual ~CEntDataBase();

  // Getters
  AcDbObjectId GetObjectId() const { return objectId; }
  CString GetId() const { return ID; }
  // The ID where it is kept, for lookups that compare many IDs.
  const CString& IdRef() const { return ID; }
  CString GetDesc() const { return sDesc; }
  CString GetTag() const { return sTag; }
  ZelTypeDef GetType() const { return eType; }

  // Setters
  // Clears the id, then keeps `id` only when it is valid; false (id null) otherwise.
  bool SetObjectId(AcDbObjectId id);
  // Trailing white space removed; stored only when something is left. Returns
  // whether the record has a non-empty ID afterwards (an empty argument keeps
  // an earlier ID and returns true).
  bool SetId(CString id);
  // Trailing white space removed, stored; always true.
  bool SetDesc(CString desc);
  bool SetTag(CString tag);
  // -1 is refused (false, kind unchanged); any other kind is stored.
  bool SetType(ZelTypeDef type);

  // Persistence
  // Keys "ID", "sDesc", "sTag" (each trimmed on both sides after its exchange,
  // in both directions) and "AcadHandle" (the object's handle text; on loading
  // resolved in HandleDatabase(), null when it names nothing).
  // The kind is not exchanged. 0 for a null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, String ID, String description, String tag, Int32 kind;
  // returns the filer's status.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block. The stored ID is read and not taken (a drawn object's ID
  // comes from its drawing object); description and tag are taken as read,
  // the kind from the Int32. A version word above 100010 gives
  // eInvalidDwgVersion and reads nothing further; a failed version read
  // returns its status; otherwise the filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Same object id and kind; ID, description and tag equal ignoring case.
  bool operator==(const CEntDataBase& other) const;
  bool operator!=(const CEntDataBase& other) const { return !(*this == other); }

 protected:
  // As DwgInFields, except that the stored ID is taken as read too: for
  // records kept inside another record's block rather than on a drawing
  // object of their own (the series of a city's rain data).
  Acad::ErrorStatus DwgInFieldsWithStoredId(AcDbDwgFiler* filer);

  AcDbObjectId objectId;  // drawing object carrying this model object; null for data definitions
  CString ID;             // SWMM name of the object
  CString sDesc;          // free text (may hold line breaks)
  CString sTag;           // free text
  ZelTypeDef eType = kNoType;  // model kind; -1 for none (derived constructors set theirs)

 private:
  // The block reader behind both public forms.
  Acad::ErrorStatus ReadBlock(AcDbDwgFiler* filer, bool takeStoredId);
};

}  // namespace SysEntity
