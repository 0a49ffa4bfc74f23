// Reading and writing helpers shared by every drawing record.
#include "entities/DwgFields.h"

namespace SysEntity {

namespace {

// Reads into a temporary and takes it only on success, whatever the filer
// does with its output on failure.
template <class T, class Read>
Acad::ErrorStatus ReadInto(T& field, Read read) {
  T v{};
  const Acad::ErrorStatus es = read(&v);
  if (es == Acad::eOk) field = v;
  return es;
}

}  // namespace

Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, Adesk::UInt32& field) {
  return ReadInto(field, [filer](Adesk::UInt32* v) { return filer->readUInt32(v); });
}

// The overload is picked by the exact type of the field, so ReadStoredAs in the header chooses the
// stored width through its local of type Stored.
Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, Adesk::Int32& field) {
  return ReadInto(field, [filer](Adesk::Int32* v) { return filer->readInt32(v); });
}

Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, Adesk::Int16& field) {
  return ReadInto(field, [filer](Adesk::Int16* v) { return filer->readInt16(v); });
}

Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, bool& field) {
  return ReadInto(field, [filer](bool* v) { return filer->readBool(v); });
}

Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, double& field) {
  return ReadInto(field, [filer](double* v) { return filer->readDouble(v); });
}

Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, CString& field) {
  // The filer hands the text out in a buffer of its own: copy it, then release it.
  ACHAR* buffer = nullptr;
  const Acad::ErrorStatus es = filer->readString(&buffer);
  // A successful read that hands out no buffer sets the field to an empty text; a failed read
  // leaves it alone.
  if (es == Acad::eOk) field = buffer ? CString(buffer) : CString();
  // Tested apart from the status, so a buffer handed out by a failed read is released too.
  if (buffer) acutDelString(buffer);
  return es;
}

Acad::ErrorStatus SkipString(AcDbDwgFiler* filer) {
  // Read as a real text, so the filer moves past it and its buffer is released.
  CString ignored;
  return ReadValue(filer, ignored);
}

Acad::ErrorStatus SkipDoubles(AcDbDwgFiler* filer, int count) {
  Acad::ErrorStatus first = Acad::eOk;
  for (int i = 0; i < count; ++i) {
    double ignored = 0.0;
    const Acad::ErrorStatus es = ReadValue(filer, ignored);
    // Keeps the earliest failure while the loop goes on: with count 3 and a bad second read, the
    // third is still tried and the second's status is returned.
    if (first == Acad::eOk) first = es;
  }
  return first;
}

Acad::ErrorStatus ReadVersionWord(AcDbDwgFiler* filer, Adesk::UInt32& version) {
  return ReadValue(filer, version);
}

Acad::ErrorStatus ReadVersionWordUpTo(AcDbDwgFiler* filer, Adesk::UInt32& version, Adesk::UInt32 newest) {
  Adesk::UInt32 word = 0;
  const Acad::ErrorStatus es = ReadVersionWord(filer, word);
  if (es != Acad::eOk) return es;
  // Set before the check, so a caller given eInvalidDwgVersion still sees the word, for example
  // 100011 against a newest of 100010.
  version = word;
  return word > newest ? Acad::eInvalidDwgVersion : Acad::eOk;
}

Acad::ErrorStatus DwgInDoubleArray(AcDbDwgFiler* filer, AcArray<double>& values) {
  Adesk::UInt32 count = 0;
  const Acad::ErrorStatus es = ReadValue(filer, count);
  if (es != Acad::eOk) return es;
  // The unsigned count widens to long long, so it cannot turn negative here. Values go straight
  // into the caller's array and stay there on failure: a count of 5 with three doubles left
  // appends three, then returns eEndOfFile.
  return ReadItems(filer, count, [&values](AcDbDwgFiler* f) {
    double v = 0.0;
    const Acad::ErrorStatus itemStatus = ReadValue(f, v);
    if (itemStatus == Acad::eOk) values.append(v);
    return itemStatus;
  });
}

}  // namespace SysEntity
