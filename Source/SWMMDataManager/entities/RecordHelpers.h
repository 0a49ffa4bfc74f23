// Small value helpers shared by the record families: the tolerance
// comparison of doubles and trimmed texts. The helpers of the two persistent
// forms are in DwgFields.h (drawing records) and PxFields.h (property
// exchange).
#pragma once

#include <cmath>

#include "Mfc/CString.h"

namespace SysEntity {

// Doubles of the records compare equal within 0.001; a NaN never does.
inline bool NearlyEqual(double a, double b) { return std::fabs(a - b) <= 0.001; }

// `text` without the ASCII white space at both ends (an empty text stays empty).
inline CString TrimmedText(CString text) {
  text.Trim();
  return text;
}

}  // namespace SysEntity
