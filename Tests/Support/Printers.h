// How test failures show the platform's value types: texts as UTF-8, object
// ids by their handle. Include it in tests that compare such values.
#pragma once

#include <ostream>

#include "Arx/AcDbCore.h"
#include "Mfc/CString.h"
#include "Win/CodePage.h"

inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << vplat::WideToUtf8(s.str()) << '"'; }

inline void PrintTo(const AcDbObjectId& id, std::ostream* os) {
  if (id.isNull()) {
    *os << "null id";
    return;
  }
  *os << "id " << vplat::WideToUtf8(id.handle().getIntoAsciiBuffer().str()) << " of db " << id.database();
}
