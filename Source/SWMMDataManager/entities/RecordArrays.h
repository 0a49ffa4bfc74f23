// Comparing and merging whole arrays of model records: position by position
// equality, and merging one array into another by record ID.
#pragma once

#include <string>
#include <unordered_map>

#include "Mfc/Array.h"
#include "Mfc/CString.h"

namespace SysEntity {

// An ID with ASCII letters folded to lower case: two IDs fold alike exactly
// when CString::CompareNoCase finds them equal.
inline std::wstring FoldedId(const CString& id) {
  std::wstring folded = id.str();
  for (wchar_t& c : folded) c = (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
  return folded;
}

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

// True when every record of `a` has an equal one somewhere in `b`.
template <class T, class ARG>
bool EachFoundIn(const CArray<T, ARG>& a, const CArray<T, ARG>& b) {
  for (const T& mine : a) {
    bool found = false;
    for (const T& theirs : b) found = found || mine == theirs;
    if (!found) return false;
  }
  return true;
}

// Arrays of one length where every record of each has an equal one in the
// other: order and repetitions do not count, and the test is symmetric.
// Quadratic in the length: for the short lists that a record holds.
template <class T, class ARG>
bool SameItemsInAnyOrder(const CArray<T, ARG>& a, const CArray<T, ARG>& b) {
  return a.GetSize() == b.GetSize() && EachFoundIn(a, b) && EachFoundIn(b, a);
}

// Merges `source` into `target` by ID (GetId, ignoring case): each source
// record, in order, is assigned over the first target record of its ID,
// which keeps its place; the source records whose ID the target lacks are
// appended afterwards in source order (two of one absent ID are both
// appended). Returns 1. `source` may be `target` itself. Linear in the two
// sizes (the target's IDs are indexed once).
template <class T, class ARG>
int MergeArrayById(const CArray<T, ARG>& source, CArray<T, ARG>& target) {
  const CArray<T, ARG> incoming(source);  // `source` may be `target`
  // First position of each ID in the target, folded as CompareNoCase folds.
  std::unordered_map<std::wstring, INT_PTR> firstAt;
  firstAt.reserve(static_cast<size_t>(target.GetSize()));
  for (INT_PTR i = 0; i < target.GetSize(); ++i) firstAt.emplace(FoldedId(target[i].GetId()), i);
  CArray<T, ARG> added;
  for (const T& record : incoming) {
    const auto found = firstAt.find(FoldedId(record.GetId()));
    if (found != firstAt.end()) {
      target[found->second] = record;
    } else {
      added.Add(record);
    }
  }
  for (const T& record : added) target.Add(record);
  return 1;
}

}  // namespace SysEntity
