// Small helpers shared by the record families: the tolerance comparison of
// doubles, typed property-exchange values (enumerations, trimmed texts) and the
// opening steps of a versioned drawing block.
#pragma once

#include <cmath>
#include <type_traits>

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgRead.h"

namespace SysEntity {

// Doubles of the records compare equal within 0.001; a NaN never does.
inline bool NearlyEqual(double a, double b) { return std::fabs(a - b) <= 0.001; }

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

}  // namespace SysEntity
