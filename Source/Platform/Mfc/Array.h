// The MFC array templates over std::vector.
//
// A bad index, a negative size and copying or appending an array onto itself
// raise CInvalidArgException, as MFC does. Unlike MFC the arrays are copyable
// values (assignment of an array to itself changes nothing).
#pragma once

#include <utility>
#include <vector>

#include "Mfc/CString.h"
#include "Mfc/Exceptions.h"
#include "Win/WinTypes.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  using value_type = TYPE;

  CArray() = default;
  virtual ~CArray() = default;
  CArray(const CArray&) = default;
  CArray(CArray&&) noexcept = default;
  CArray& operator=(const CArray& other) {
    if (this != &other) m_data = other.m_data;
    return *this;
  }
  CArray& operator=(CArray&&) noexcept = default;

  // Size
  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_data.empty(); }
  // Resizes; new elements are default-constructed. A negative size throws.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    if (newSize < 0) AfxThrowInvalidArgException();
    m_data.resize(static_cast<size_t>(newSize));
  }
  void RemoveAll() { m_data.clear(); }
  void FreeExtra() { m_data.shrink_to_fit(); }

  // Element access; a bad index throws.
  const TYPE& GetAt(INT_PTR i) const { return m_data[Check(i)]; }
  TYPE& GetAt(INT_PTR i) { return m_data[Check(i)]; }
  TYPE& ElementAt(INT_PTR i) { return m_data[Check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return m_data[Check(i)]; }
  const TYPE& operator[](INT_PTR i) const { return m_data[Check(i)]; }
  TYPE& operator[](INT_PTR i) { return m_data[Check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE v) { m_data[Check(i)] = v; }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }

  // Growing; Add returns the new element's index.
  INT_PTR Add(ARG_TYPE v) {
    m_data.push_back(v);
    return GetSize() - 1;
  }
  void SetAtGrow(INT_PTR i, ARG_TYPE v) {
    if (i < 0) AfxThrowInvalidArgException();
    if (static_cast<size_t>(i) >= m_data.size()) m_data.resize(static_cast<size_t>(i) + 1);
    m_data[static_cast<size_t>(i)] = v;
  }
  // Appends a copy of `src`; returns the index of its first element there.
  INT_PTR Append(const CArray& src) {
    if (&src == this) AfxThrowInvalidArgException();
    const INT_PTR first = GetSize();
    m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    return first;
  }
  void Copy(const CArray& src) {
    if (&src == this) AfxThrowInvalidArgException();
    m_data = src.m_data;
  }
  // Inserts `count` copies at `i` (0 to GetSize()); beyond the end grows.
  void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1) {
    if (i < 0 || count < 0) AfxThrowInvalidArgException();
    if (static_cast<size_t>(i) > m_data.size()) m_data.resize(static_cast<size_t>(i));
    m_data.insert(m_data.begin() + i, static_cast<size_t>(count), v);
  }
  void InsertAt(INT_PTR start, const CArray* src) {
    if (!src || src == this || start < 0) AfxThrowInvalidArgException();
    if (static_cast<size_t>(start) > m_data.size()) m_data.resize(static_cast<size_t>(start));
    m_data.insert(m_data.begin() + start, src->m_data.begin(), src->m_data.end());
  }
  // Removes `count` elements from `i`; a range outside the array throws.
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count < 0 || i + count > GetSize()) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
  }

  // Iteration, for range-for.
  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }
  std::vector<TYPE>& vec() { return m_data; }
  const std::vector<TYPE>& vec() const { return m_data; }

 private:
  size_t Check(INT_PTR i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_data.size()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }

  std::vector<TYPE> m_data;
};

class CStringArray : public CArray<CString, const CString&> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};

// Tags for the base of CTypedPtrArray; the elements are plain pointers that
// the owner deletes.
class CObArray {};
class CPtrArray {};

template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public CArray<TYPE, TYPE> {};
