// Property-exchange helpers shared by every record's DoExchange: typed
// values (enumerations, trimmed texts), child sections, the like-named
// elements of a section, lists kept as one text, the lists of records a
// record holds, and the boundary keys of the plot records. Yes/no values and
// points go through the host's own exchanges (VoFndBaseU::ExchangeYesNo,
// VoAcadBase::PX_Point).
#pragma once


#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcGe.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DtFmt.h"

namespace SysEntity {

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
// exchange cannot give (absent on load) is skipped. 0 for a null exchange,
// else 1.
template <class Exchange>
int PX_ChildSection(CXTPPropExchange* px, LPCTSTR key, Exchange&& exchange) {
  if (!px) return 0;
  auto section = px->GetSection(key);
  if (section) exchange(section.get());
  return 1;
}

// The like-named child elements `name` of `section`, each handed to
// visit(element, index) with the index counting from 0: storing makes `count`
// new elements in order; loading visits the elements there are, in document
// order (the count is then only passed on to the enumerator). Nothing for a
// null section.
template <class Visit>
void ForEachElement(CXTPPropExchange* section, LPCTSTR name, INT_PTR count, Visit&& visit) {
  if (!section) return;
  const bool storing = section->IsStoring();
  if (storing && count <= 0) return;  // nothing to make
  CXTPPropExchangeEnumerator elements(section, name);
  POSITION pos = elements.GetPosition(static_cast<DWORD>(count));
  for (INT_PTR i = 0; pos && (!storing || i < count); ++i) {
    auto element = elements.GetNext(pos);
    if (element) visit(element.get(), i);
  }
}

// Replaces `values` by the numbers of a text joined by ",", as CDtFmt reads
// them (each piece as _wtof reads it, a piece that is no number giving 0;
// an empty text no values).
inline void ReadNumberList(const CString& text, AcArray<double>& values) { CDtFmt(text).GetDblArr(values); }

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

// The list section `key`, one "Record" element per item. Storing writes the
// items in list order. Loading appends, for every "Record" element in
// document order, a record built with its defaults and read from it (the
// array assigns it onto a default item, so the item's own copy rules apply);
// the list is not emptied first. A section missing on load is skipped.
template <class T, class ARG>
void PX_Records(CXTPPropExchange* px, LPCTSTR key, CArray<T, ARG>& list) {
  auto section = px->GetSection(key);
  if (!section) return;
  const bool storing = px->IsStoring();
  ForEachElement(section.get(), L"Record", list.GetSize(), [&](CXTPPropExchange* element, INT_PTR i) {
    if (storing) {
      list[i].DoExchange(element);
      return;
    }
    T loaded;
    loaded.DoExchange(element);
    list.Add(loaded);
  });
}

// The boundary of a plot: "PntsSubCatchBound", the points as one text
// ("%f,%f,%f" each, joined by "^"), and "IdRefBound", the handle text of the
// outlining object. Loading trims the points' text and replaces the points by
// it (a key missing on load keeps them); the handle is trimmed and resolved in
// the host's working database, and an empty, missing or unknown handle gives
// the null id.
void PX_Boundary(CXTPPropExchange* px, AcArray<AcGePoint3d>& points, AcDbObjectId& boundId);

}  // namespace SysEntity
