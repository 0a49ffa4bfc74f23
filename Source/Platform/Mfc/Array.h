// The MFC array templates over std::vector.
//
// A bad index, a negative size and copying or appending an array onto itself
// raise CInvalidArgException, as MFC does; so does a range or size beyond
// what an array can hold (the checks never overflow). Elements keep MFC's semantics: a new
// element is default-constructed and then assigned, and inserting or removing
// moves the others without copying them (each element lives in its own slot).
// Unlike MFC the arrays are copyable values (copying works as Copy does;
// assigning an array to itself changes nothing).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Mfc/CString.h"
#include "Mfc/Exceptions.h"
#include "Win/WinTypes.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
  using Slot = std::unique_ptr<TYPE>;
  using Slots = std::vector<Slot>;

  // Iterator over the elements (the slots are never null).
  template <class It, class Ref>
  class Iter {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = TYPE;
    using difference_type = std::ptrdiff_t;
    using pointer = std::remove_reference_t<Ref>*;
    using reference = Ref;
    Iter() = default;
    explicit Iter(It it) : m_it(it) {}
    Ref operator*() const { return **m_it; }
    pointer operator->() const { return m_it->get(); }
    Iter& operator++() { ++m_it; return *this; }
    Iter operator++(int) { Iter r = *this; ++m_it; return r; }
    Iter& operator--() { --m_it; return *this; }
    Iter& operator+=(difference_type n) { m_it += n; return *this; }
    Iter operator+(difference_type n) const { return Iter(m_it + n); }
    Iter operator-(difference_type n) const { return Iter(m_it - n); }
    difference_type operator-(const Iter& o) const { return m_it - o.m_it; }
    Ref operator[](difference_type n) const { return *m_it[n]; }
    bool operator==(const Iter& o) const { return m_it == o.m_it; }
    bool operator!=(const Iter& o) const { return m_it != o.m_it; }
    bool operator<(const Iter& o) const { return m_it < o.m_it; }

   private:
    It m_it{};
  };

 public:
  using value_type = TYPE;
  using iterator = Iter<typename Slots::iterator, TYPE&>;
  using const_iterator = Iter<typename Slots::const_iterator, const TYPE&>;

  CArray() = default;
  virtual ~CArray() = default;
  // Copies as MFC's Copy does: default elements, then assignment from each.
  CArray(const CArray& other) { Assign(other); }
  CArray(CArray&&) noexcept = default;
  CArray& operator=(const CArray& other) {
    if (this != &other) Assign(other);
    return *this;
  }
  CArray& operator=(CArray&&) noexcept = default;

  // Size
  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_data.empty(); }
  // Resizes; new elements are default-constructed. A negative size, or one
  // larger than an array can hold, throws.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    CheckCount(newSize);
    const size_t n = static_cast<size_t>(newSize);
    if (n < m_data.size()) {
      m_data.resize(n);
      return;
    }
    Reserve(n);
    while (m_data.size() < n) m_data.push_back(std::make_unique<TYPE>());
  }
  void RemoveAll() { m_data.clear(); }
  void FreeExtra() { m_data.shrink_to_fit(); }

  // Element access; a bad index throws.
  const TYPE& GetAt(INT_PTR i) const { return *m_data[Check(i)]; }
  TYPE& GetAt(INT_PTR i) { return *m_data[Check(i)]; }
  TYPE& ElementAt(INT_PTR i) { return *m_data[Check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return *m_data[Check(i)]; }
  const TYPE& operator[](INT_PTR i) const { return *m_data[Check(i)]; }
  TYPE& operator[](INT_PTR i) { return *m_data[Check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE v) { *m_data[Check(i)] = v; }

  // Growing. As in MFC a new element is default-constructed and then assigned,
  // so records whose assignment copies nothing from some sources keep their
  // own defaults. Add returns the new element's index.
  INT_PTR Add(ARG_TYPE v) {
    m_data.push_back(Made(v));
    return GetSize() - 1;
  }
  void SetAtGrow(INT_PTR i, ARG_TYPE v) {
    CheckCount(i);
    CheckCount(i + 1);
    if (static_cast<size_t>(i) >= m_data.size()) {
      Slot made = Made(v);
      SetSize(i);
      m_data.push_back(std::move(made));
      return;
    }
    *m_data[static_cast<size_t>(i)] = v;
  }
  // Appends a copy of `src`; returns the index of its first element there.
  INT_PTR Append(const CArray& src) {
    if (&src == this) AfxThrowInvalidArgException();
    const INT_PTR first = GetSize();
    Reserve(m_data.size() + src.m_data.size());
    for (const Slot& s : src.m_data) m_data.push_back(Made(*s));
    return first;
  }
  void Copy(const CArray& src) {
    if (&src == this) AfxThrowInvalidArgException();
    Assign(src);
  }
  // Inserts `count` copies at `i` (0 to GetSize()); beyond the end grows.
  // Elements already there move without being copied.
  void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1) {
    CheckCount(i);
    CheckCount(count);
    CheckCount(std::max(i, GetSize()) + count);  // each at most half the range: no overflow
    Slots made;
    made.reserve(static_cast<size_t>(count));
    for (INT_PTR k = 0; k < count; ++k) made.push_back(Made(v));
    if (static_cast<size_t>(i) > m_data.size()) SetSize(i);
    m_data.insert(m_data.begin() + i, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
  }
  void InsertAt(INT_PTR start, const CArray* src) {
    if (!src || src == this || start < 0) AfxThrowInvalidArgException();
    Slots made;
    made.reserve(src->m_data.size());
    for (const Slot& s : src->m_data) made.push_back(Made(*s));
    if (static_cast<size_t>(start) > m_data.size()) SetSize(start);
    m_data.insert(m_data.begin() + start, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
  }
  // Removes `count` elements from `i`; a range outside the array throws.
  // The elements after them move without being copied.
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count < 0 || i > GetSize() || count > GetSize() - i) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
  }

  // Iteration, for range-for and the standard algorithms.
  iterator begin() { return iterator(m_data.begin()); }
  iterator end() { return iterator(m_data.end()); }
  const_iterator begin() const { return const_iterator(m_data.begin()); }
  const_iterator end() const { return const_iterator(m_data.end()); }

  friend bool operator==(const CArray& a, const CArray& b) {
    if (a.GetSize() != b.GetSize()) return false;
    for (size_t k = 0; k < a.m_data.size(); ++k) {
      if (!(*a.m_data[k] == *b.m_data[k])) return false;
    }
    return true;
  }

 private:
  // Room for `n` elements, grown geometrically as MFC grows by a share of
  // the size: an array grown a few elements at a time stays linear.
  void Reserve(size_t n) {
    if (n > m_data.capacity()) m_data.reserve(std::max(n, std::min(m_data.capacity() * 2, static_cast<size_t>(MaxCount()))));
  }
  // The largest element count: what a vector of slots can hold.
  static INT_PTR MaxCount() {
    return static_cast<INT_PTR>(std::min<size_t>(Slots().max_size(), static_cast<size_t>(PTRDIFF_MAX) / 2));
  }
  // A count (or index) from 0 to MaxCount(); anything else throws.
  static void CheckCount(INT_PTR n) {
    if (n < 0 || n > MaxCount()) AfxThrowInvalidArgException();
  }
  size_t Check(INT_PTR i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_data.size()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }
  static Slot Made(const TYPE& v) {
    Slot s = std::make_unique<TYPE>();
    *s = v;
    return s;
  }
  void Assign(const CArray& src) {
    Slots copy;
    copy.reserve(src.m_data.size());
    for (const Slot& s : src.m_data) copy.push_back(Made(*s));
    m_data.swap(copy);
  }

  Slots m_data;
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
