// Comparing and merging whole arrays of model records: position by position
// equality, and merging one array into another by record ID.
#pragma once

#include "Mfc/Array.h"
#include "Mfc/CString.h"

namespace SysEntity {

// True when both arrays hold the same number of records and the records at
// every position are equal by the record's operator== (two empty arrays are
// equal; the order counts).
template <class T, class ARG>
bool IsArrayEqual(const CArray<T, ARG>& a, const CArray<T, ARG>& b) {
  if (a.GetSize() != b.GetSize()) return false;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

// Merges `source` into `target` by ID (GetId, ignoring case): each source
// record, in order, is assigned over the first target record of its ID,
// which keeps its place; the source records whose ID the target lacks are
// appended afterwards in source order (two of one absent ID are both
// appended). Returns 1. `source` may be `target` itself.
template <class T, class ARG>
int MergeArrayById(const CArray<T, ARG>& source, CArray<T, ARG>& target) {
  const CArray<T, ARG> incoming(source);  // `source` may be `target`
  CArray<T, ARG> added;
  for (const T& record : incoming) {
    const CString id = record.GetId();
    INT_PTR at = -1;
    for (INT_PTR i = 0; i < target.GetSize() && at < 0; ++i) {
      if (target[i].GetId().CompareNoCase(id) == 0) at = i;
    }
    if (at >= 0) {
      target[at] = record;
    } else {
      added.Add(record);
    }
  }
  for (const T& record : added) target.Add(record);
  return 1;
}

}  // namespace SysEntity
