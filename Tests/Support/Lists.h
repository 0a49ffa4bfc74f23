// Lists of values for building records in tests: AcArray<double> and
// CStringArray from braced lists.
#pragma once

#include <initializer_list>

#include "Arx/AcArray.h"
#include "Mfc/Array.h"

namespace vtest {

inline AcArray<double> Doubles(std::initializer_list<double> values) {
  AcArray<double> out;
  for (double v : values) out.append(v);
  return out;
}

inline CStringArray Texts(std::initializer_list<const wchar_t*> values) {
  CStringArray out;
  for (const wchar_t* v : values) out.Add(v);
  return out;
}

}  // namespace vtest
