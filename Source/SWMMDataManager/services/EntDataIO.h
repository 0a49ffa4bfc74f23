// Model records on drawing objects: the one way a record travels between its
// class and the drawing. A drawn model object keeps its record in its
// extension dictionary under "VOSWMMWKDATA"; the named-object dictionary keeps
// the run options (same key), the climate ("VOSWMMClimateData") and the
// project defaults ("VOSWMMCityParam").
//
// Any record type with DwgOutFields(AcDbDwgFiler*) const and
// DwgInFields(AcDbDwgFiler*) returning Acad::ErrorStatus can be stored. Every
// function returns eOk (0) when the record was read or stored whole; each
// opens what it needs, makes one memory filer and leaves nothing open or
// allocated behind it, on every path (exceptions included).
//
// Storing under a key replaces what the key held, so a writer never erases
// the old record first: a record that cannot be written or stored leaves the
// record stored before in place.
#pragma once

#include <memory>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcDbObject.h"
#include "Vo/AcadBase.h"
#include "services/OpenedObject.h"

class CSwmmClimate;
class CSWMMDefValueXRecordReadWriter;

// The keys under which records are stored.
inline constexpr const wchar_t* kEntDataKey = L"VOSWMMWKDATA";        // entity records, run options
inline constexpr const wchar_t* kClimateDataKey = L"VOSWMMClimateData";  // the climate record
inline constexpr const wchar_t* kCityParamKey = L"VOSWMMCityParam";      // the project defaults

// The key a record type is stored under when none is given.
template <class T>
struct EntDataKey {
  static constexpr const wchar_t* value = kEntDataKey;
};
template <>
struct EntDataKey<CSwmmClimate> {
  static constexpr const wchar_t* value = kClimateDataKey;
};
template <>
struct EntDataKey<CSWMMDefValueXRecordReadWriter> {
  static constexpr const wchar_t* value = kCityParamKey;
};

// Reads the record stored on `obj` (open for read) under `key` into `record`.
// eNullObjectPointer for a null object; when the object holds no record under
// the key, the CAD base library's status (eKeyNotFound) and `record` is
// untouched; otherwise the record's DwgInFields status (37 for a record newer
// than the reader knows; which fields were taken then is the record's rule).
template <class T>
Acad::ErrorStatus ReadEntData(T& record, const AcDbObject* obj, const wchar_t* key) {
  if (!obj) return Acad::eNullObjectPointer;
  const std::unique_ptr<AcDbDwgFiler> filer = MakeMemFiler(obj);
  if (!filer) return Acad::eNullObjectPointer;
  if (Acad::ErrorStatus es = VoAcadBase::ReadObjectData(obj, key, filer.get())) return es;
  return record.DwgInFields(filer.get());
}
template <class T>
Acad::ErrorStatus ReadEntData(T& record, const AcDbObject* obj) {
  return ReadEntData(record, obj, EntDataKey<T>::value);
}

// Stores `record` on `obj` (open for write) under `key`, replacing what the
// key held. When DwgOutFields fails its status is returned and nothing is
// stored; otherwise the store's status (a failed store changes nothing).
template <class T>
Acad::ErrorStatus WriteEntData(const T& record, AcDbObject* obj, const wchar_t* key) {
  if (!obj) return Acad::eNullObjectPointer;
  const std::unique_ptr<AcDbDwgFiler> filer = MakeMemFiler(obj);
  if (!filer) return Acad::eNullObjectPointer;
  if (Acad::ErrorStatus es = record.DwgOutFields(filer.get())) return es;
  return VoAcadBase::WriteObjectData(obj, key, filer.get());
}
template <class T>
Acad::ErrorStatus WriteEntData(const T& record, AcDbObject* obj) {
  return WriteEntData(record, obj, EntDataKey<T>::value);
}

// Opens the object for read and reads its record (ReadEntData). When the
// open fails (null or unknown id, erased object, any refusal of the database)
// its status is returned and `record` is untouched.
template <class T>
Acad::ErrorStatus LoadEntData(T& record, const AcDbObjectId& id, const wchar_t* key) {
  COpenedObject<AcDbObject> obj;
  if (Acad::ErrorStatus es = obj.Open(id, AcDb::kForRead)) return es;
  return ReadEntData(record, obj.get(), key);
}
template <class T>
Acad::ErrorStatus LoadEntData(T& record, const AcDbObjectId& id) {
  return LoadEntData(record, id, EntDataKey<T>::value);
}

// Opens the object for write and stores the record on it (WriteEntData).
// When the open fails its status is returned and nothing is stored.
template <class T>
Acad::ErrorStatus SaveEntData(const T& record, const AcDbObjectId& id, const wchar_t* key) {
  COpenedObject<AcDbObject> obj;
  if (Acad::ErrorStatus es = obj.Open(id, AcDb::kForWrite)) return es;
  return WriteEntData(record, obj.get(), key);
}
template <class T>
Acad::ErrorStatus SaveEntData(const T& record, const AcDbObjectId& id) {
  return SaveEntData(record, id, EntDataKey<T>::value);
}
