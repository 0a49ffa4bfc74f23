// Reading helpers shared by every drawing-record reader (DwgInFields).
//
// Rules for readers built on them:
// 1. A field is set only from a read that succeeded. After a failed read the
//    field keeps its value and the reader may go on; the filer's status (which
//    stays failed) reports the failure at the end. Use ReadValue / ReadInt32As /
//    ReadInt16As for every field, never a raw filer read into the field.
// 2. A nested block (the base's block, a nested record, a list item) that
//    returns a bad status ends the reader, which returns that status at once
//    (ReadNested, ReadInOrder).
// 3. Lists are an Int32 (or UInt32) count followed by the items. A negative
//    count is refused (eFilerError). The count is never used to reserve memory:
//    items are read and appended one by one, the reading stops at the first
//    item that fails (its status is returned; the failed item is not appended),
//    and it stops with eEndOfFile when the filer holds no value for the next
//    item. So a damaged count can neither allocate nor loop beyond the values
//    actually present (ReadList, ReadItems).
// 4. The version word comes first: ReadVersionWord returns the failed read's
//    status; the base blocks refuse a word above their newest version with
//    eInvalidDwgVersion (ReadVersionWordUpTo).
#pragma once

#include <utility>

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"

namespace SysEntity {

// The current data-format version of the drawing records.
constexpr Adesk::UInt32 kDwgVersion100010 = 100010;

// One value into a field; the field changes only when the read succeeds.
// Each returns the read's status.
Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, Adesk::UInt32& field);
Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, Adesk::Int32& field);
Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, Adesk::Int16& field);
Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, bool& field);
Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, double& field);
Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, CString& field);

// A stored text that the reader does not keep (for example the ID of a drawn
// object, which comes from its drawing object). Returns the read's status.
Acad::ErrorStatus SkipString(AcDbDwgFiler* filer);
// `count` stored doubles that the reader does not keep. Every read is tried
// (a failed one leaves the filer's status failed); returns the first bad
// status, eOk otherwise (also for a count of 0 or less).
Acad::ErrorStatus SkipDoubles(AcDbDwgFiler* filer, int count = 1);

// An Int32 / Int16 into a field of another integer or enumeration type (any
// value is taken as stored; enumerations here have an int underlying type).
template <class T>
Acad::ErrorStatus ReadInt32As(AcDbDwgFiler* filer, T& field) {
  Adesk::Int32 v = 0;
  const Acad::ErrorStatus es = filer->readInt32(&v);
  if (es == Acad::eOk) field = static_cast<T>(v);
  return es;
}
template <class T>
Acad::ErrorStatus ReadInt16As(AcDbDwgFiler* filer, T& field) {
  Adesk::Int16 v = 0;
  const Acad::ErrorStatus es = filer->readInt16(&v);
  if (es == Acad::eOk) field = static_cast<T>(v);
  return es;
}

// The version word; on a failed read `version` is unchanged and the status returned.
Acad::ErrorStatus ReadVersionWord(AcDbDwgFiler* filer, Adesk::UInt32& version);
// As ReadVersionWord, and eInvalidDwgVersion when the word is above `newest`.
Acad::ErrorStatus ReadVersionWordUpTo(AcDbDwgFiler* filer, Adesk::UInt32& version,
                                      Adesk::UInt32 newest = kDwgVersion100010);

// A nested record's whole block (anything with DwgInFields(AcDbDwgFiler*)).
template <class Record>
Acad::ErrorStatus ReadNested(AcDbDwgFiler* filer, Record& record) {
  return record.DwgInFields(filer);
}
// Nested blocks in order; stops at the first bad status and returns it, else eOk.
template <class... Records>
Acad::ErrorStatus ReadInOrder(AcDbDwgFiler* filer, Records&... records) {
  Acad::ErrorStatus es = Acad::eOk;
  ((es = (es == Acad::eOk ? ReadNested(filer, records) : es)), ...);
  return es;
}

// Reads `count` items with readOne(filer), which reads one item and keeps it
// (appends it) when it succeeds, returning its status. Stops at the first bad
// status and returns it; eEndOfFile when the filer has no value left for the
// next item or an item read consumed nothing; eFilerError for a negative count.
template <class ReadOne>
Acad::ErrorStatus ReadItems(AcDbDwgFiler* filer, long long count, ReadOne&& readOne) {
  if (count < 0) return Acad::eFilerError;
  for (long long i = 0; i < count; ++i) {
    const long before = filer->remainingValues();
    if (before <= 0) return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : Acad::eEndOfFile;
    const Acad::ErrorStatus es = readOne(filer);
    if (es != Acad::eOk) return es;
    if (filer->remainingValues() >= before) return Acad::eEndOfFile;
  }
  return Acad::eOk;
}

// An Int32 count, then that many items read by readItem(filer, item), each
// into a freshly built item that is appended when its read succeeded. The
// list is not emptied first. Returns the count read's status, ReadItems' result
// otherwise.
template <class T, class ARG, class ReadItem>
Acad::ErrorStatus ReadList(AcDbDwgFiler* filer, CArray<T, ARG>& list, ReadItem&& readItem) {
  Adesk::Int32 count = 0;
  const Acad::ErrorStatus es = filer->readInt32(&count);
  if (es != Acad::eOk) return es;
  return ReadItems(filer, count, [&](AcDbDwgFiler* f) {
    T item{};
    const Acad::ErrorStatus itemStatus = readItem(f, item);
    if (itemStatus == Acad::eOk) list.Add(item);
    return itemStatus;
  });
}

// As ReadList for lists whose items are whole record blocks (DwgInFields).
template <class T, class ARG>
Acad::ErrorStatus ReadRecordList(AcDbDwgFiler* filer, CArray<T, ARG>& list) {
  return ReadList(filer, list, [](AcDbDwgFiler* f, T& item) { return item.DwgInFields(f); });
}

}  // namespace SysEntity
