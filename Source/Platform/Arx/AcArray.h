// AcArray: the drawing library's growable array of values, over std::vector.
//
// Elements are copied as values (copy constructors and assignments run), so
// any class may be held. A bad index, a negative length and appending an
// array to itself raise CInvalidArgException, as the MFC arrays do; assigning
// an array to itself changes nothing. The growth length is accepted for the
// host's form and has no effect.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "Arx/AcDbCore.h"
#include "Mfc/Exceptions.h"

template <class T>
class AcArray {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  explicit AcArray(int physicalLength = 0, int growLength = 8) {
    (void)growLength;
    if (physicalLength < 0) AfxThrowInvalidArgException();
    m_data.reserve(static_cast<std::size_t>(physicalLength));
  }
  AcArray(std::initializer_list<T> values) : m_data(values) {}
  AcArray(const AcArray&) = default;
  AcArray(AcArray&&) noexcept = default;
  AcArray& operator=(const AcArray& other) {
    if (this != &other) m_data = other.m_data;
    return *this;
  }
  AcArray& operator=(AcArray&&) noexcept = default;
  ~AcArray() = default;

  // Size
  int length() const { return static_cast<int>(m_data.size()); }
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(m_data.capacity()); }
  bool isEmpty() const { return m_data.empty(); }
  // Shortens, or grows with default-constructed elements; negative throws.
  AcArray& setLogicalLength(int n) {
    if (n < 0) AfxThrowInvalidArgException();
    m_data.resize(static_cast<std::size_t>(n));
    return *this;
  }
  AcArray& setPhysicalLength(int n) {
    if (n < 0) AfxThrowInvalidArgException();
    if (static_cast<std::size_t>(n) < m_data.size()) m_data.resize(static_cast<std::size_t>(n));
    m_data.reserve(static_cast<std::size_t>(n));
    return *this;
  }
  int growLength() const { return 8; }
  AcArray& setGrowLength(int) { return *this; }
  AcArray& removeAll() {
    m_data.clear();
    return *this;
  }

  // Element access; a bad index throws.
  T& operator[](int i) { return m_data[check(i)]; }
  const T& operator[](int i) const { return m_data[check(i)]; }
  T& at(int i) { return m_data[check(i)]; }
  const T& at(int i) const { return m_data[check(i)]; }
  T& first() { return at(0); }
  const T& first() const { return at(0); }
  T& last() { return at(length() - 1); }
  const T& last() const { return at(length() - 1); }
  AcArray& setAt(int i, const T& value) {
    m_data[check(i)] = value;
    return *this;
  }
  const T* asArrayPtr() const { return m_data.data(); }
  T* asArrayPtr() { return m_data.data(); }

  // Growing and shrinking. append gives the new element's index.
  int append(const T& value) {
    m_data.push_back(value);
    return length() - 1;
  }
  // Appends a copy of `other`; `other` being this array throws.
  AcArray& append(const AcArray& other) {
    if (&other == this) AfxThrowInvalidArgException();
    m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
    return *this;
  }
  // Inserts before index i (0 to length()); any other index throws.
  AcArray& insertAt(int i, const T& value) {
    if (i < 0 || i > length()) AfxThrowInvalidArgException();
    m_data.insert(m_data.begin() + i, value);
    return *this;
  }
  AcArray& removeAt(int i) {
    m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(check(i)));
    return *this;
  }
  // Removes the first element equal to `value`; false when there is none.
  bool remove(const T& value, int start = 0) {
    int i = -1;
    if (!find(value, i, start)) return false;
    removeAt(i);
    return true;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(length() - 1); }
  AcArray& reverse() {
    std::reverse(m_data.begin(), m_data.end());
    return *this;
  }

  // Searching from `start` (a start outside the array finds nothing).
  bool find(const T& value, int& foundAt, int start = 0) const {
    if (start < 0) return false;
    for (std::size_t i = static_cast<std::size_t>(start); i < m_data.size(); ++i) {
      if (m_data[i] == value) {
        foundAt = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
  int find(const T& value) const {
    int i = -1;
    return find(value, i) ? i : -1;
  }
  bool contains(const T& value, int start = 0) const {
    int i = -1;
    return find(value, i, start);
  }

  friend bool operator==(const AcArray& a, const AcArray& b) { return a.m_data == b.m_data; }
  friend bool operator!=(const AcArray& a, const AcArray& b) { return !(a == b); }

  iterator begin() { return m_data.begin(); }
  iterator end() { return m_data.end(); }
  const_iterator begin() const { return m_data.begin(); }
  const_iterator end() const { return m_data.end(); }

 private:
  std::size_t check(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_data.size()) AfxThrowInvalidArgException();
    return static_cast<std::size_t>(i);
  }

  std::vector<T> m_data;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
using AcDbIntArray = AcArray<int>;
using AcGeDoubleArray = AcArray<double>;
