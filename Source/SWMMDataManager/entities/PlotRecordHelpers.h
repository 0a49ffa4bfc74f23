// Helpers of the plot records (subcatchments, sewage and water-supply plots
// and their plot data): the lists of records they hold, in both persistent
// forms (a list section of one "Record" element per item in the property
// exchange; an Int32 count followed by the items' whole blocks in a drawing
// record), and the boundary keys of the property exchange.
#pragma once

#include <utility>

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcGe.h"
#include "Mfc/Array.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgRead.h"

namespace SysEntity {

// The list section `key`. Storing writes one "Record" element per item in
// list order. Loading visits the "Record" elements in document order; each is
// read by a record built with its defaults, which is then appended (the
// array assigns it onto a default item, so the item's own copy rules apply).
// The list is not emptied first. A section missing on load is skipped.
template <class T, class ARG>
void PX_RecordList(CXTPPropExchange* px, LPCTSTR key, CArray<T, ARG>& list) {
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
    list.Add(loaded);  // a default item, then assigned
  }
}

// An Int32 count, then each item's whole block. The items' own statuses are
// left to the filer's final status.
template <class T, class ARG>
void WriteRecordList(AcDbDwgFiler* filer, const CArray<T, ARG>& list) {
  filer->writeInt32(static_cast<Adesk::Int32>(list.GetSize()));
  for (const T& record : list) record.DwgOutFields(filer);
}

// An Int32 count, then that many blocks, each read in place into a record
// built with its defaults (a stored record that is not initialised stays so).
// `list` is replaced only when every item was read; otherwise it is kept and
// the failing status returned: the count's read, a negative count
// (eFilerError), an item's bad status (37 for a newer item block), or
// eEndOfFile when the filer runs out of values before the count is reached.
// The count never reserves memory.
template <class T, class ARG>
Acad::ErrorStatus ReadWholeRecordList(AcDbDwgFiler* filer, CArray<T, ARG>& list) {
  Adesk::Int32 count = 0;
  const Acad::ErrorStatus es = filer->readInt32(&count);
  if (es != Acad::eOk) return es;
  CArray<T, ARG> read;
  const Acad::ErrorStatus itemsStatus = ReadItems(filer, count, [&read](AcDbDwgFiler* f) {
    T fresh;
    const INT_PTR i = read.Add(fresh);
    const Acad::ErrorStatus itemStatus = read[i].DwgInFields(f);
    if (itemStatus != Acad::eOk) read.RemoveAt(i);
    return itemStatus;
  });
  if (itemsStatus != Acad::eOk) return itemsStatus;
  list = std::move(read);
  return Acad::eOk;
}

// The boundary of a plot: "PntsSubCatchBound", the points as one text
// ("%f,%f,%f" each, joined by "^"), and "IdRefBound", the handle text of the
// outlining object. Loading trims the points' text and replaces the points by
// it (a key missing on load keeps them); the handle is trimmed and resolved in
// the host's working database, and an empty, missing or unknown handle gives
// the null id.
void PX_Boundary(CXTPPropExchange* px, AcArray<AcGePoint3d>& points, AcDbObjectId& boundId);

}  // namespace SysEntity
