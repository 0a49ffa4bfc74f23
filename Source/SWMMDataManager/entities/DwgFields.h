// Reading and writing helpers shared by every drawing record (DwgInFields,
// DwgOutFields): typed fields, version words and the opening of a derived
// record's block, nested blocks, and count-prefixed lists of values and of
// records.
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

#include <type_traits>
#include <utility>

#include "Arx/AcArray.h"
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
template <class Stored, class T>
Acad::ErrorStatus ReadStoredAs(AcDbDwgFiler* filer, T& field) {
  Stored v = 0;
  const Acad::ErrorStatus es = ReadValue(filer, v);
  if (es == Acad::eOk) field = static_cast<T>(v);
  return es;
}
template <class T>
Acad::ErrorStatus ReadInt32As(AcDbDwgFiler* filer, T& field) {
  return ReadStoredAs<Adesk::Int32>(filer, field);
}
template <class T>
Acad::ErrorStatus ReadInt16As(AcDbDwgFiler* filer, T& field) {
  return ReadStoredAs<Adesk::Int16>(filer, field);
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

// ---------------------------------------------------------------------------
// Writing and the openings of derived records

// The opening of a derived record's block: its version word, then the block
// of its direct base `Base` (named explicitly), then one status check.
// Returns the filer's status; a caller stops on anything but eOk.
template <class Base, class Self>
Acad::ErrorStatus WriteVersionAndBase(AcDbDwgFiler* filer, const Self& self) {
  static_assert(std::is_base_of_v<Base, Self> && !std::is_same_v<Base, Self>, "name the base class");
  filer->writeUInt32(kDwgVersion100010);
  self.Base::DwgOutFields(filer);
  return filer->filerStatus();
}

// The opening of a derived record's reader: its version word (a failed read
// returns its status, `version` unchanged), then the reader of its direct base
// `Base`, whose bad status is returned.
template <class Base, class Self>
Acad::ErrorStatus ReadVersionAndBase(AcDbDwgFiler* filer, Self& self, Adesk::UInt32& version) {
  static_assert(std::is_base_of_v<Base, Self> && !std::is_same_v<Base, Self>, "name the base class");
  const Acad::ErrorStatus es = ReadVersionWord(filer, version);
  if (es != Acad::eOk) return es;
  return self.Base::DwgInFields(filer);
}

// ---------------------------------------------------------------------------
// Count-prefixed lists of values

// Drawing lists: an Int32 count, then each value.
inline void WriteDoubleList(AcDbDwgFiler* filer, const AcArray<double>& values) {
  filer->writeInt32(values.length());
  for (double v : values) filer->writeDouble(v);
}
inline void WriteTextList(AcDbDwgFiler* filer, const CStringArray& items) {
  filer->writeInt32(static_cast<Adesk::Int32>(items.GetSize()));
  for (const CString& item : items) filer->writeString(item);
}

// Reads an Int32 count and that many values under the shared reading rule.
// The list is replaced only when the count and every value were read;
// otherwise it is kept and the failing status returned (the count's read, a
// negative count, a failed value, or fewer values present than counted).
inline Acad::ErrorStatus ReadDoubleList(AcDbDwgFiler* filer, AcArray<double>& values) {
  Adesk::Int32 count = 0;
  Acad::ErrorStatus es = filer->readInt32(&count);
  if (es != Acad::eOk) return es;
  AcArray<double> read;
  es = ReadItems(filer, count, [&read](AcDbDwgFiler* f) {
    double v = 0.0;
    const Acad::ErrorStatus itemStatus = f->readDouble(&v);
    if (itemStatus == Acad::eOk) read.append(v);
    return itemStatus;
  });
  if (es == Acad::eOk) values = std::move(read);
  return es;
}
inline Acad::ErrorStatus ReadTextList(AcDbDwgFiler* filer, CStringArray& items) {
  CStringArray read;
  const Acad::ErrorStatus es =
      ReadList(filer, read, [](AcDbDwgFiler* f, CString& text) { return ReadValue(f, text); });
  if (es == Acad::eOk) items = std::move(read);
  return es;
}

// A UInt32 count, then each value as a Double.
inline void WriteDoubleArray(AcDbDwgFiler* filer, const AcArray<double>& values) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(values.length()));
  for (const double v : values) filer->writeDouble(v);
}
// Reads a UInt32 count and then that many Doubles, appending each to `values`
// (which is not emptied first), under the shared reading rule. Returns eOk,
// the failed read's status, or eEndOfFile when the filer holds fewer values
// than the count says.
Acad::ErrorStatus DwgInDoubleArray(AcDbDwgFiler* filer, AcArray<double>& values);

// ---------------------------------------------------------------------------
// Count-prefixed lists of records

// An Int32 count, then each record's whole block. The blocks' own statuses
// are left to the filer's final status.
template <class T, class ARG>
void WriteRecordBlocks(AcDbDwgFiler* filer, const CArray<T, ARG>& list) {
  filer->writeInt32(static_cast<Adesk::Int32>(list.GetSize()));
  for (const T& record : list) record.DwgOutFields(filer);
}

// An Int32 count, then that many record blocks, each read in place into a
// record built with its defaults (so a stored placeholder stays one). `list`
// is replaced only when every record was read; otherwise it is kept and the
// failing status returned (the count's read, a negative count, a bad block, or the filer
// running out of values before the count is reached).
template <class T, class ARG>
Acad::ErrorStatus ReadRecordBlocks(AcDbDwgFiler* filer, CArray<T, ARG>& list) {
  Adesk::Int32 count = 0;
  const Acad::ErrorStatus es = filer->readInt32(&count);
  if (es != Acad::eOk) return es;
  CArray<T, ARG> read;
  const Acad::ErrorStatus itemsStatus = ReadItems(filer, count, [&read](AcDbDwgFiler* f) {
    const INT_PTR i = read.Add(T());
    const Acad::ErrorStatus itemStatus = read[i].DwgInFields(f);
    if (itemStatus != Acad::eOk) read.RemoveAt(i);
    return itemStatus;
  });
  if (itemsStatus != Acad::eOk) return itemsStatus;
  list = std::move(read);
  return Acad::eOk;
}

}  // namespace SysEntity
