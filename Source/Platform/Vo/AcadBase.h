// The package's CAD base library (VoAcadBase): memory filers, records kept
// on drawing objects under a key or as XData, handle texts, point and colour
// exchange, the environment's folders, the XData holder, and named objects.
//
// Statuses are Acad::ErrorStatus values: eOk (0) on success, a distinct
// non-zero code otherwise.
#pragma once

#include <vector>

#include "Arx/AcCmColor.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcDbMemFiler.h"
#include "Arx/AcDbObject.h"
#include "Arx/AcDbXData.h"
#include "Arx/AcGe.h"
#include "Vo/AcadCurveSampler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Win/WinTypes.h"

class CXTPPropExchange;

namespace VoAcadBase {

// ---------------------------------------------------------------------------
// Memory filers

// A new, empty memory filer (an AcDbMemFiler) on the heap; the caller
// deletes it. The second form is made for the database of the objects it
// serves.
AcDbDwgFiler* CreateMemFiler();
AcDbDwgFiler* CreateMemFiler(AcDbDatabase* db);

// The text reader: reads a text that the filer's string writer wrote.
// On failure `text` is left as it was and the filer's status returned.
Acad::ErrorStatus ReadString(AcDbDwgFiler* filer, CString& text);

// ---------------------------------------------------------------------------
// Records under a key
//
// A record is a memory filer's value list kept in an AcDbXrecord entry named
// by the key: in the named-object dictionary when the object is that
// dictionary, else in the object's extension dictionary. Keys compare
// ignoring ASCII case.

// Stores all the filer's values (whatever its read position) on `obj`, which
// must be open for write. A record already under the key takes the values in
// place (the database's object count stays as it was); an earlier entry of
// another kind is replaced (and erased). The extension dictionary is made when missing (and released again
// when the store fails). Nothing changes on failure: eNullObjectPointer,
// eInvalidInput (empty key, or a filer that is not a memory filer), the
// filer's own failed status, eNotOpenForWrite, eNoDatabase, or the status of
// the dictionary's refusal (an injected store fault, for one).
Acad::ErrorStatus WriteObjectData(AcDbObject* obj, const ACHAR* key, AcDbDwgFiler* filer);
// Fills `filer` (a memory filer) with the values stored on `obj` under the
// key, positioned at their start with a clean status: eOk. eKeyNotFound when
// there is no such entry (no extension dictionary, or no entry of that key),
// eNotThatKindOfClass when the entry holds no record, eNullObjectPointer,
// eInvalidInput, or the status of a failed open; the filer is then untouched.
Acad::ErrorStatus ReadObjectData(const AcDbObject* obj, const ACHAR* key, AcDbDwgFiler* filer);

// ---------------------------------------------------------------------------
// Records as XData
//
// Layout under the application: 1001 name; 1070 layout number 1; 1071 value
// count; then 1004 chunks of at most 127 bytes carrying the values in order,
// each a kind byte (AcDbFilerValue::Kind) and its little-endian payload:
// UInt32/Int32 4 bytes, Int16 2, Bool 1 (0 or 1), Double 8 (IEEE bits),
// String a UInt32 character count then 4 bytes per character.

// Stores the filer's values on `obj` (open for write) as XData of the
// application, replacing what it held. eNullObjectPointer, eInvalidInput
// (empty application name, not a memory filer), the filer's failed status,
// or setXData's status (eNotOpenForWrite); nothing changes on failure.
Acad::ErrorStatus WriteXDataRecord(AcDbObject* obj, const ACHAR* appName, AcDbDwgFiler* filer);
// Fills the memory filer from that XData, positioned at its start: eOk.
// eKeyNotFound when the object has no XData of the application, eFilerError
// when it does not hold a whole record of the layout above; the filer is
// then untouched.
Acad::ErrorStatus ReadXDataRecord(const AcDbObject* obj, const ACHAR* appName, AcDbDwgFiler* filer);
// The two halves of the layout above. Decoding takes one application's list
// (1001 item first) and fails with eFilerError, leaving `values` untouched,
// for anything but a whole record.
AcDbXDataList EncodeXDataRecord(const ACHAR* appName, const AcDbFilerValueList& values);
Acad::ErrorStatus DecodeXDataRecord(const AcDbXDataList& list, AcDbFilerValueList& values);

// ---------------------------------------------------------------------------
// Handles

// The handle text of the id: upper-case hex without leading zeros ("1A");
// "0" for the null id.
CString IdToHandleText(const AcDbObjectId& id);
// The id of the object (erased or not) that the handle text names in `db`:
// eOk. The text may have either case and blanks around it. Otherwise `id` is
// null and the status non-zero: eNoDatabase, eInvalidInput (no hex number),
// eUnknownHandle (no such object). `reserved` is kept for the host's form.
Acad::ErrorStatus HandleTextToId(AcDbDatabase* db, const ACHAR* text, AcDbObjectId& id, int reserved = 0);

// ---------------------------------------------------------------------------
// Point and colour exchange (both directions)
//
// Like the exchange's own values: loading a missing key leaves the value and
// succeeds; a text that does not parse fails and leaves the value. A null
// exchange or key fails.

// "x,y,z": each coordinate in the shortest decimal form that reads back
// exactly (C locale); blanks around the numbers are allowed on load.
bool PX_Point(CXTPPropExchange* px, LPCTSTR key, AcGePoint3d& point);
// The colour index as a decimal integer (0 by block, 256 by layer); an index
// outside 0..256 fails on load.
bool PX_Color(CXTPPropExchange* px, LPCTSTR key, AcCmColor& color);
// A 32-bit colour value as a decimal integer.
bool PX_Color(CXTPPropExchange* px, LPCTSTR key, Adesk::UInt32& color);

// ---------------------------------------------------------------------------
// Environment: the package's folders, each a Windows-form text ending in
// "\" or empty. Every call reads the current settings.

class CAcadEnvironment {
 public:
  CString GetUserDataFolder() const;
  CString GetInstallFolder() const;
  // The project folder the environment holds (see also GetProjectFolder).
  CString GetProjectFolder() const;
};

const CAcadEnvironment& GetEnvironment();
// The package's current project folder, possibly empty.
CString GetProjectFolder();

// ---------------------------------------------------------------------------
// XData applications

// The names of the object's XData applications in order; empty for null.
void GetXDataAppNames(const AcDbObject* obj, CStringArray& names);

// ---------------------------------------------------------------------------
// Named objects

// Adds `obj` (in no database yet) to the named-object dictionary of `db`
// under `name` and leaves it open for write (the caller closes it): eOk and
// its id. eDuplicateKey when the name is taken; eNoDatabase, eInvalidInput
// (empty name), eNullObjectPointer, eAlreadyInDb, or the dictionary's refusal
// otherwise; on failure the caller keeps the object.
Acad::ErrorStatus AddNamedObject(AcDbDatabase* db, const ACHAR* name, AcDbObject* obj, AcDbObjectId& id);
// Registers the object's id together with a value (a later registration of
// the id replaces the value): eOk, or eUnknownHandle for an invalid id.
Acad::ErrorStatus RegisterObjectId(const AcDbObjectId& id, const CString& value);
// The value registered with the id; false when there is none.
bool GetRegisteredValue(const AcDbObjectId& id, CString& value);
// The first registered object of `db` (in id order) whose value equals
// `value` exactly; false (id left as it was) when there is none.
bool FindRegisteredObjectId(AcDbDatabase* db, const CString& value, AcDbObjectId& id);

// The curve sampler, SampleCurve, is declared in Vo/AcadCurveSampler.h (included above).

}  // namespace VoAcadBase

// The XData holder: the items of one application, read from an object or
// built up and written onto one.
class CXDataReader {
 public:
  // A holder for the application `appName` of database `db` (may be null).
  CXDataReader(const CString& appName, AcDbDatabase* db = nullptr);

  const CString& GetAppName() const { return m_appName; }
  AcDbDatabase* GetDatabase() const { return m_db; }
  // The items held (without the 1001 item).
  const AcDbXDataList& GetItems() const { return m_items; }
  int GetCount() const { return m_items.length(); }
  void Clear() { m_items.removeAll(); }

  // Loads the object's XData of the application in place of the items held;
  // false (and no items) for a null object or one without such XData.
  bool Read(const AcDbObject* obj);
  // The text (AcDbXDataItem::asText) of the n-th item of that group code, 0
  // for the first; false (value left as it was) when there is none.
  bool GetString(int groupCode, CString& value, int n = 0) const;

  // Appends a value of the group code; false, adding nothing, when it does
  // not suit the code. A text is taken as it is by the text codes and read as
  // hex by 1005, as a number by the real and integer codes (1070 within
  // 16 bits). `flag` is kept for the host's form.
  bool AddValue(int groupCode, const CString& value, int flag = 0);
  bool AddValue(int groupCode, const ACHAR* value, int flag = 0) { return AddValue(groupCode, CString(value), flag); }
  bool AddValue(int groupCode, double value, int flag = 0);
  bool AddValue(int groupCode, int value, int flag = 0);
  bool AddValue(int groupCode, AcDbHandle value, int flag = 0);

  // Sets the application's XData on the object (open for write) to the items
  // held; with no items that removes the application's XData. The status of
  // setXData, eNullObjectPointer, or eInvalidInput for an empty name.
  Acad::ErrorStatus Write(AcDbObject* obj) const;

 private:
  CString m_appName;
  AcDbDatabase* m_db;
  AcDbXDataList m_items;
};

namespace vplat {

// Sets the folders the environment reports; a non-empty folder gets a
// trailing "\" (a trailing "/" becomes "\"). For tests and the host.
void SetEnvironmentFolders(const CString& userDataFolder, const CString& installFolder,
                           const CString& projectFolder);
// Sets the current project folder (VoAcadBase::GetProjectFolder), likewise.
void SetCurrentProjectFolder(const CString& folder);

}  // namespace vplat
