// CMap and the MFC string maps: hashed maps that iterate in insertion order.
//
// Setting a key that is already there keeps its place; removing a key and
// setting it again puts it at the end. Lookups, inserts and removals take
// constant time on average. Positions stay valid until their own entry is
// removed, so the MFC loop that removes the entry GetNextAssoc just returned
// is safe. Unlike MFC the maps are copyable values.
#pragma once

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "Mfc/CString.h"
#include "Win/WinTypes.h"

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASH = std::hash<KEY>>
class CMap {
 public:
  CMap() = default;
  explicit CMap(INT_PTR blockSize) { (void)blockSize; }
  CMap(const CMap& other) { CopyFrom(other); }
  CMap(CMap&& other) noexcept { Swap(other); }
  CMap& operator=(const CMap& other) {
    if (this != &other) {
      CMap copy(other);
      Swap(copy);
    }
    return *this;
  }
  CMap& operator=(CMap&& other) noexcept {
    if (this != &other) {
      RemoveAll();
      Swap(other);
    }
    return *this;
  }
  virtual ~CMap() = default;

  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_table.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  bool IsEmpty() const { return m_table.empty(); }
  // The hash table grows by itself; the size hint only reserves room.
  void InitHashTable(UINT hashSize, BOOL allocNow = TRUE) {
    (void)allocNow;
    m_table.reserve(hashSize);
  }
  UINT GetHashTableSize() const { return static_cast<UINT>(m_table.bucket_count()); }

  // Copies the value of `key` into `value`; FALSE (value unchanged) when missing.
  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    const auto it = m_table.find(AsKey(key));
    if (it == m_table.end()) return FALSE;
    value = it->second.value;
    return TRUE;
  }
  // The value of `key`, added at the end with a default value when missing.
  VALUE& operator[](ARG_KEY key) { return Find(AsKey(key))->second.value; }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  // FALSE when the key was not there.
  BOOL RemoveKey(ARG_KEY key) {
    const auto it = m_table.find(AsKey(key));
    if (it == m_table.end()) return FALSE;
    Unlink(&*it);
    m_table.erase(it);
    return TRUE;
  }
  void RemoveAll() {
    m_table.clear();
    m_head = m_tail = nullptr;
  }

  // Null when the map is empty.
  POSITION GetStartPosition() const { return ToPosition(m_head); }
  // Gives the entry at `pos` and moves `pos` to the next one (null after the
  // last). A null `pos` leaves the arguments unchanged.
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    const Node* node = FromPosition(pos);
    if (!node) return;
    key = node->first;
    value = node->second.value;
    pos = ToPosition(node->second.next);
  }

 private:
  struct Entry;
  using Node = std::pair<const KEY, Entry>;
  struct Entry {
    VALUE value{};
    Node* prev = nullptr;
    Node* next = nullptr;
  };

  // The key itself when the argument already is one, else a KEY made of it.
  template <class A>
  static decltype(auto) AsKey(const A& key) {
    if constexpr (std::is_same_v<std::decay_t<A>, KEY>) {
      return static_cast<const KEY&>(key);
    } else {
      return KEY(key);
    }
  }

  static POSITION ToPosition(const Node* node) { return reinterpret_cast<POSITION>(const_cast<Node*>(node)); }
  static const Node* FromPosition(POSITION pos) { return reinterpret_cast<const Node*>(pos); }

  // The node of `key`, linked in at the end when it is new. The table's nodes
  // keep their addresses when it rehashes.
  Node* Find(const KEY& key) {
    auto [it, inserted] = m_table.try_emplace(key);
    Node* node = &*it;
    if (inserted) {
      node->second.prev = m_tail;
      if (m_tail) m_tail->second.next = node;
      else m_head = node;
      m_tail = node;
    }
    return node;
  }

  void Unlink(Node* node) {
    Node* prev = node->second.prev;
    Node* next = node->second.next;
    (prev ? prev->second.next : m_head) = next;
    (next ? next->second.prev : m_tail) = prev;
  }

  void CopyFrom(const CMap& other) {
    m_table.reserve(other.m_table.size());
    for (const Node* n = other.m_head; n; n = n->second.next) Find(n->first)->second.value = n->second.value;
  }

  void Swap(CMap& other) noexcept {
    m_table.swap(other.m_table);
    std::swap(m_head, other.m_head);
    std::swap(m_tail, other.m_tail);
  }

  std::unordered_map<KEY, Entry, HASH> m_table;
  Node* m_head = nullptr;
  Node* m_tail = nullptr;
};

class CMapStringToString : public CMap<CString, LPCWSTR, CString, LPCWSTR> {};
class CMapStringToPtr : public CMap<CString, LPCWSTR, void*, void*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
