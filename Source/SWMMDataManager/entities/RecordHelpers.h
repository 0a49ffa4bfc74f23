// Small helpers shared by the record families: the tolerance comparison of
// doubles, typed property-exchange values (enumerations, trimmed texts, lists
// kept as one text), the opening steps of a versioned drawing block, the
// count-prefixed lists of numbers and texts in drawing blocks, and the lists
// of records a record holds.
#pragma once

#include <cmath>
#include <cwchar>
#include <type_traits>
#include <utility>

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "Vo/FndBase.h"
#include "Win/Numbers.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgRead.h"
#include "entities/DtFmt.h"

namespace SysEntity {

// Doubles of the records compare equal within 0.001; a NaN never does.
inline bool NearlyEqual(double a, double b) { return std::fabs(a - b) <= 0.001; }

// `text` without the ASCII white space at both ends (an empty text stays empty).
inline CString TrimmedText(CString text) {
  text.Trim();
  return text;
}

// An enumeration (or another int-like field) exchanged as an integer; a value
// missing or unreadable on load leaves the field as it was.
template <class E>
void PX_Enum(CXTPPropExchange* px, LPCTSTR key, E& field) {
  int v = static_cast<int>(field);
  if (px->ExchangeInt(key, v)) field = static_cast<E>(v);
}

// A text exchanged and then trimmed on both sides, in both directions.
inline void PX_TrimmedString(CXTPPropExchange* px, LPCTSTR key, CString& field) {
  px->ExchangeString(key, field);
  field.Trim();
}

// Runs exchange(section) on the child section `key`; a section that the
// exchange cannot give (absent on load) is skipped.
template <class Exchange>
void PX_ChildSection(CXTPPropExchange* px, LPCTSTR key, Exchange&& exchange) {
  auto section = px->GetSection(key);
  if (section) exchange(section.get());
}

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

// Replaces `values` by the numbers of a text joined by ",", read as CDtFmt
// reads them (each piece as _wtof reads it, a piece that is no number giving
// 0; an empty text no values), without making a text of every piece: a
// number never holds a ",", so each read stops at its piece's end.
inline void ReadNumberList(const CString& text, AcArray<double>& values) {
  values.removeAll();
  if (text.IsEmpty()) return;
  for (const wchar_t* piece = text.GetString();; ++piece) {
    values.append(_wtof(piece));
    piece = std::wcschr(piece, L',');
    if (!piece) return;
  }
}

// A list of numbers exchanged as one text, the values joined by ",". Loading
// trims the text and replaces the list by its values; a key missing on load
// keeps the list.
inline void PX_DoubleList(CXTPPropExchange* px, LPCTSTR key, AcArray<double>& values) {
  CString text;
  if (px->IsStoring()) {
    text = CDtFmt(values).GetStr();
    px->ExchangeString(key, text);
    return;
  }
  if (!px->HasValue(key) || !px->ExchangeString(key, text)) return;
  text.Trim();
  ReadNumberList(text, values);
}

// A list of texts exchanged as one text joined by "^" (trailing empty texts
// are not written). Loading trims the text, empties the list and fills it
// with the pieces, empty ones between separators included; a key missing on
// load keeps the list.
inline void PX_TextList(CXTPPropExchange* px, LPCTSTR key, CStringArray& items) {
  CString text;
  if (px->IsStoring()) {
    text = CDtFmt(items).GetStr();
    px->ExchangeString(key, text);
    return;
  }
  if (!px->HasValue(key) || !px->ExchangeString(key, text)) return;
  // CDtFmt's reading of a text list, without copying a long text once more.
  text.Trim();
  VoFndBaseU::SplitText(text, L"^", items, VoFndBaseU::kSplitKeepAll);
}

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

// Lists of records held by a record, in both persistent forms.

// The list section `key`, one "Record" element per item. Storing writes the
// items in list order. Loading appends, for every "Record" element in
// document order, a record built with its defaults and read from it (the
// array assigns it onto a default item, so the item's own copy rules apply);
// the list is not emptied first. A section missing on load is skipped.
template <class T, class ARG>
void PX_Records(CXTPPropExchange* px, LPCTSTR key, CArray<T, ARG>& list) {
  auto section = px->GetSection(key);
  if (!section) return;
  auto records = section->GetEnumerator(L"Record");
  POSITION pos = records->GetPosition(static_cast<DWORD>(list.GetSize()));
  if (px->IsStoring()) {
    for (T& record : list) {
      auto element = records->GetNext(pos);
      if (element) record.DoExchange(element.get());
    }
    return;
  }
  while (pos) {
    auto element = records->GetNext(pos);
    if (!element) continue;
    T loaded;
    loaded.DoExchange(element.get());
    list.Add(loaded);
  }
}

// An Int32 count, then each record's whole block. The blocks' own statuses
// are left to the filer's final status.
template <class T, class ARG>
void WriteRecordBlocks(AcDbDwgFiler* filer, const CArray<T, ARG>& list) {
  filer->writeInt32(static_cast<Adesk::Int32>(list.GetSize()));
  for (const T& record : list) record.DwgOutFields(filer);
}

// An Int32 count, then that many record blocks, each read in place into a
// record built with its defaults (so a stored placeholder stays one). `list`
// is replaced
// only when every record was read; otherwise it is kept and the failing status
// returned (the count's read, a negative count, a bad block, or the filer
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
