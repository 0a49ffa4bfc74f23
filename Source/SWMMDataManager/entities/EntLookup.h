// Lookups over arrays of model records: by drawing object id, by name
// (ignoring case), and merging a named record into an array.
#pragma once

#include <type_traits>
#include <utility>

#include "Arx/AcDbCore.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"

namespace SysEntity {

namespace lookup_detail {

template <class T, class = void>
struct HasIdRef : std::false_type {};
template <class T>
struct HasIdRef<T, std::void_t<decltype(std::declval<const T&>().IdRef())>> : std::true_type {};

template <class T, class = void>
struct HasNameRef : std::false_type {};
template <class T>
struct HasNameRef<T, std::void_t<decltype(std::declval<const T&>().NameRef())>> : std::true_type {};

// A record's ID (GetId) and name (GetName) as a scan compares them: where
// the record keeps them when it lends them (IdRef, NameRef), so that a scan
// copies no text; otherwise the getter's copy.
template <class T>
decltype(auto) IdOf(const T& record) {
  if constexpr (HasIdRef<T>::value) {
    return record.IdRef();
  } else {
    return record.GetId();
  }
}
template <class T>
decltype(auto) NameOf(const T& record) {
  if constexpr (HasNameRef<T>::value) {
    return record.NameRef();
  } else {
    return record.GetName();
  }
}

}  // namespace lookup_detail

// The index of the first element whose object id equals `id` (a null id
// matches the first element whose id is null), with `name` set to that
// element's ID; -1 and `name` "" when none does (an empty array included).
template <class T, class ARG>
int FindEntById(const CArray<T, ARG>& arr, AcDbObjectId id, CString& name) {
  name = L"";
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    if (arr[i].GetObjectId() != id) continue;
    name = arr[i].GetId();
    return static_cast<int>(i);
  }
  return -1;
}

// The index of the first element whose ID equals `name` ignoring case
// (neither side trimmed), with `id` set to its object id; -1 and a null `id`
// when none does.
template <class T, class ARG>
int FindEntByName(const CArray<T, ARG>& arr, CString name, AcDbObjectId& id) {
  id.setNull();
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    if (lookup_detail::IdOf(arr[i]).CompareNoCase(name) != 0) continue;
    id = arr[i].GetObjectId();
    return static_cast<int>(i);
  }
  return -1;
}

// As above, without the object id.
template <class T, class ARG>
int FindEntByName(const CArray<T, ARG>& arr, CString name) {
  AcDbObjectId ignored;
  return FindEntByName(arr, name, ignored);
}

// Merges `item` into the first element whose name (GetName) equals the
// item's ignoring case, through that element's Merge(item); appends a copy of
// the item when none does (an empty array included).
template <class T, class ARG>
void MergeOrAddEnt(const T& item, CArray<T, ARG>& arr) {
  const CString name = item.GetName();
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    if (lookup_detail::NameOf(arr[i]).CompareNoCase(name) != 0) continue;
    arr[i].Merge(item);
    return;
  }
  T copy(item);  // the array's Add may take a non-const reference
  arr.Add(copy);
}

}  // namespace SysEntity
