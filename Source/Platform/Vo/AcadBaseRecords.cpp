// Memory filers and records kept under a key on drawing objects.
#include <memory>

#include "Arx/AcDbDictionary.h"
#include "Arx/AcDbXrecord.h"
#include "Vo/AcadBase.h"

namespace VoAcadBase {

namespace {

bool IsNamedObjectsDictionary(const AcDbObject* obj) {
  const AcDbDatabase* db = obj->database();
  return db && obj->objectId() == db->namedObjectsDictionaryId();
}

// Gives the record entry `key` of the dictionary (open for write) the
// values. A record already under the key takes them in place, so repeated
// stores leave no erased records behind; any other entry is replaced by a
// new record. Refusals of the key apply to both.
Acad::ErrorStatus SetRecordEntry(AcDbDictionary* dict, const ACHAR* key, const AcDbFilerValueList& values) {
  if (!dict->isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!dict->database()) return Acad::eNoDatabase;
  AcDbObjectId entryId;
  AcDbXrecord* held = nullptr;
  if (dict->getAt(key, entryId) == Acad::eOk && acdbOpenObject(held, entryId, AcDb::kForWrite) == Acad::eOk) {
    Acad::ErrorStatus es = dict->database()->storeFault(key);  // setAt asks it for a new entry
    if (es == Acad::eOk) es = held->setValues(values);
    held->close();
    return es;
  }
  auto record = std::make_unique<AcDbXrecord>();
  record->setValues(values);
  AcDbObjectId id;
  if (Acad::ErrorStatus es = dict->setAt(key, record.get(), id)) return es;
  record.release()->close();  // the database owns it now
  return Acad::eOk;
}

Acad::ErrorStatus WriteToExtensionDictionary(AcDbObject* obj, const ACHAR* key, const AcDbFilerValueList& values) {
  const bool created = obj->extensionDictionary().isNull();
  if (created) {
    if (Acad::ErrorStatus es = obj->createExtensionDictionary()) return es;
  }
  AcDbDictionary* dict = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dict, obj->extensionDictionary(), AcDb::kForWrite);
  if (es == Acad::eOk) {
    es = SetRecordEntry(dict, key, values);
    dict->close();
  }
  if (es != Acad::eOk && created) obj->releaseExtensionDictionary();
  return es;
}

// The id of the entry `key` where the object's records lie; eKeyNotFound when there is none.
Acad::ErrorStatus FindRecordEntry(const AcDbObject* obj, const ACHAR* key, AcDbObjectId& entryId) {
  if (IsNamedObjectsDictionary(obj)) return static_cast<const AcDbDictionary*>(obj)->getAt(key, entryId);
  const AcDbObjectId dictId = obj->extensionDictionary();
  if (dictId.isNull()) return Acad::eKeyNotFound;
  AcDbDictionary* dict = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(dict, dictId, AcDb::kForRead)) return es;
  const Acad::ErrorStatus es = dict->getAt(key, entryId);
  dict->close();
  return es;
}

}  // namespace

AcDbDwgFiler* CreateMemFiler() { return new AcDbMemFiler(); }

AcDbDwgFiler* CreateMemFiler(AcDbDatabase* db) { return new AcDbMemFiler(db); }

Acad::ErrorStatus ReadString(AcDbDwgFiler* filer, CString& text) {
  if (!filer) return Acad::eNullObjectPointer;
  return filer->readString(text);
}

Acad::ErrorStatus WriteObjectData(AcDbObject* obj, const ACHAR* key, AcDbDwgFiler* filer) {
  if (!obj || !filer) return Acad::eNullObjectPointer;
  const auto* mem = dynamic_cast<const AcDbMemFiler*>(filer);
  if (!key || !*key || !mem) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = mem->filerStatus()) return es;
  if (!obj->isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!obj->database()) return Acad::eNoDatabase;

  if (IsNamedObjectsDictionary(obj)) return SetRecordEntry(static_cast<AcDbDictionary*>(obj), key, mem->values());
  return WriteToExtensionDictionary(obj, key, mem->values());
}

Acad::ErrorStatus ReadObjectData(const AcDbObject* obj, const ACHAR* key, AcDbDwgFiler* filer) {
  if (!obj || !filer) return Acad::eNullObjectPointer;
  auto* mem = dynamic_cast<AcDbMemFiler*>(filer);
  if (!key || !*key || !mem) return Acad::eInvalidInput;

  AcDbObjectId entryId;
  if (Acad::ErrorStatus es = FindRecordEntry(obj, key, entryId)) return es;
  AcDbXrecord* record = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(record, entryId, AcDb::kForRead)) return es;
  mem->setValues(record->values());
  record->close();
  return Acad::eOk;
}

}  // namespace VoAcadBase
