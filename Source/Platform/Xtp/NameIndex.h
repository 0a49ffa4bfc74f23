// Finding the values and sections of the property exchange by name: the
// index that finds the first item of a name among an element's children or
// attributes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "Xtp/NameText.h"

namespace vplat {

// The key of a name in an index's filter: the cheap FilterKey for the
// elements of a loaded document (looked up by keys that are compared, not
// converted), the hash for the items an index learns of by name.
struct CheapFilter {
  static std::uint32_t Filter(const NameText& name) { return name.filter(); }
  static std::uint32_t Filter(std::string_view name) { return FilterKey(name); }
};
struct HashFilter {
  static std::uint32_t Filter(const NameText& name) { return name.hash(); }
  static std::uint32_t Filter(std::string_view name) { return HashName(name); }
};

// The children of an element that have names: its child elements, or its attributes.
struct ChildElements : CheapFilter {
  using Parent = pugi::xml_node;
  using Item = pugi::xml_node;
  static Item First(pugi::xml_node e) { return e.first_child(); }
  static Item Next(Item i) { return i.next_sibling(); }
  static bool Named(Item i) { return i.type() == pugi::node_element; }
};

struct Attributes : HashFilter {
  using Parent = pugi::xml_node;
  using Item = pugi::xml_attribute;
  static Item First(pugi::xml_node e) { return e.first_attribute(); }
  static Item Next(Item i) { return i.next_attribute(); }
  static bool Named(Item) { return true; }
};

// Finds the first item of a name among one element's items in time
// independent of how many there are, keeping "the first match wins".
//
// The index reads the items once, in document order, up to the last one a
// lookup needed (the read part). Every name of the read part is in a small
// Bloom filter, which never misses a name that is there. The usual lookups
// need nothing more: a record's values are read in the order they were
// written, so the item after the read part is the one asked for, and it is
// the first of its name when the filter does not know the name; the same
// key asked again is the item found last; and a value stored into a section
// made for it is new when the whole element has been read and the filter
// does not know its name. Any other lookup builds a hash table of the read
// part once and reads on from there, adding to it.
// Items are only ever appended after the read part by the exchange; the
// index starts over when its element, its document or the document's count
// of removals changes.
template <class Traits>
class NameIndex {
 public:
  using Parent = typename Traits::Parent;
  using Item = typename Traits::Item;

  void Clear() {
    m_document = nullptr;
    m_element = Parent();
    m_lastName = nullptr;
    m_bloomUsed = false;
    if (!m_anyRead && !m_hashed) return;  // nothing read: the table is empty
    m_read = Item();
    m_anyRead = false;
    m_slots.clear();
    m_count = 0;
    m_hashed = false;
  }

  // The first item named `name` (null when there is none).
  Item Find(Parent element, const NameText& name, const void* document, std::uint64_t removals) {
    Follow(element, document, removals);
    const std::uint32_t key = Traits::Filter(name);
    if (m_lastName && m_lastKey == key && IsNamed(m_lastName, name.view())) return m_last;
    if (!m_hashed) {
      const Item next = NextNamed();
      const bool none = IsNull(next);
      if (!MayHave(key)) {
        if (none) return Item();  // all read, and never that name
        const char* nextName = next.name();
        if (IsNamed(nextName, name.view())) {
          Add(next, key, name.hash());
          return Hit(next, nextName, key);
        }
      }
    }
    return FindFurther(name);
  }

  // The usual lookup of a value being read, before its key is converted:
  // the item after the read part when its ASCII name is `key` and no item
  // of the read part has that name; null otherwise, when the caller looks
  // the key up with Find. (A name the library read or made is a name the
  // file can hold, and so is a key equal to it.)
  Item FindNext(Parent element, LPCTSTR key, const void* document, std::uint64_t removals) {
    Follow(element, document, removals);
    if (m_hashed) return Item();
    const Item next = NextNamed();
    if (IsNull(next)) return Item();
    const char* name = next.name();
    std::size_t n = 0;
    if (!ReadsAs(key, name, n) || n == 0) return Item();
    const std::uint32_t filter = Traits::Filter(std::string_view(name, n));
    if (MayHave(filter)) return Item();
    Add(next, filter, 0);  // no table yet, so no hash needed
    return Hit(next, name, filter);
  }

  // The first item named `name`, or the one `append()` adds at the end when
  // there is none (which the index then knows without reading it again).
  template <class Append>
  Item FindOrAppend(Parent element, const NameText& name, const void* document, std::uint64_t removals,
                    Append&& append) {
    if (Item found = Find(element, name, document, removals); !IsNull(found)) return found;
    const Item added = append();  // after a miss everything was read: it follows the read part
    if (!IsNull(added)) Add(added, Traits::Filter(name), name.hash());
    return added;
  }


  // Whether an item of a name with that filter key may be among the read part.
  bool MayHave(std::uint32_t filter) const {
    if (!m_bloomUsed) return false;
    for (int k = 0; k < kProbes; ++k) {
      const std::uint32_t bit = BloomBit(filter, k);
      if (!(m_bloom[bit / 64] & (std::uint64_t(1) << (bit % 64)))) return false;
    }
    return true;
  }

 private:
  struct Slot {
    Item item;  // null: a free slot
    std::uint32_t hash = 0;
    std::uint32_t length = 0;
  };

  static constexpr int kProbes = 2;
  static constexpr int kBloomBits = 1024;

  // Starts over when the element, its document or the document's count of
  // removals is not the one the index knows.
  void Follow(Parent element, const void* document, std::uint64_t removals) {
    if (HandleOf(element) == HandleOf(m_element) && document == m_document && removals == m_removals) return;
    Clear();
    m_element = element;
    m_document = document;
    m_removals = removals;
  }

  Item Hit(Item item, const char* name, std::uint32_t filter) {
    m_last = item;
    m_lastName = name;
    m_lastKey = filter;
    return item;
  }

  // Find beyond the usual cases: through the hash table, made first.
  [[gnu::noinline]] Item FindFurther(const NameText& name) {
    if (!m_hashed) HashReadPart();
    if (Item found = Lookup(name.view(), name.hash()); !IsNull(found)) return Hit(found, found.name(), Traits::Filter(name));
    for (Item next = NextItem(); !IsNull(next); next = NextItem()) {
      SetRead(next);
      if (!Traits::Named(next)) continue;
      const std::string_view itemName = next.name();
      const bool asked = itemName == name.view();
      const std::uint32_t itemHash = asked ? name.hash() : HashName(itemName);
      if (!IsNull(Lookup(itemName, itemHash))) continue;  // a later one of a name already known
      Add(next, Traits::Filter(itemName), itemHash);
      if (asked) return Hit(next, itemName.data(), Traits::Filter(name));
    }
    return Item();
  }

  Item NextItem() const { return m_anyRead ? Traits::Next(m_read) : Traits::First(m_element); }

  // The next named item after the read part; the unnamed ones before it join the read part.
  Item NextNamed() {
    Item next = NextItem();
    while (!IsNull(next) && !Traits::Named(next)) {
      SetRead(next);
      next = Traits::Next(next);
    }
    return next;
  }

  void SetRead(Item item) {
    m_read = item;
    m_anyRead = true;
  }

  // Whether the NUL-terminated `item` name is `name`; the usual names are a
  // few characters long, which a loop compares sooner than strcmp. Nothing
  // of `item` beyond its NUL is read: a shorter one differs there.
  static bool IsNamed(const char* item, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (item[i] != name[i]) return false;
    }
    return item[name.size()] == '\0';
  }

  static std::uint32_t BloomBit(std::uint32_t filter, int k) { return (filter >> (10 * k)) & (kBloomBits - 1); }

  // Makes `item`, the first of its name and right after the read part, part
  // of it: its filter key goes into the filter, its hash into the table.
  void Add(Item item, std::uint32_t filter, std::uint32_t hash) {
    SetRead(item);
    if (!m_bloomUsed) {
      m_bloom = {};
      m_bloomUsed = true;
    }
    for (int k = 0; k < kProbes; ++k) {
      const std::uint32_t bit = BloomBit(filter, k);
      m_bloom[bit / 64] |= std::uint64_t(1) << (bit % 64);
    }
    if (m_hashed) Insert(item, hash, std::strlen(item.name()));
  }

  // Builds the hash table of the read part (its first item of each name).
  void HashReadPart() {
    m_hashed = true;
    if (!m_anyRead) return;
    for (Item i = Traits::First(m_element);; i = Traits::Next(i)) {
      if (Traits::Named(i)) {
        const std::string_view itemName = i.name();
        const std::uint32_t itemHash = HashName(itemName);
        if (IsNull(Lookup(itemName, itemHash))) Insert(i, itemHash, itemName.size());
      }
      if (HandleOf(i) == HandleOf(m_read)) break;
    }
  }

  Item Lookup(std::string_view name, std::uint32_t hash) const {
    if (m_count == 0) return Item();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& s = m_slots[i];
      if (IsNull(s.item)) return Item();
      if (s.hash == hash && s.length == name.size() && name == s.item.name()) return s.item;
    }
  }

  void Insert(Item item, std::uint32_t hash, std::size_t length) {
    if ((m_count + 1) * 4 > m_slots.size() * 3) Grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (!IsNull(m_slots[i].item)) i = (i + 1) & mask;
    m_slots[i] = Slot{item, hash, static_cast<std::uint32_t>(length)};
    ++m_count;
  }

  void Grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.resize(old.empty() ? 64 : old.size() * 2);
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& s : old) {
      if (IsNull(s.item)) continue;
      std::size_t i = s.hash & mask;
      while (!IsNull(m_slots[i].item)) i = (i + 1) & mask;
      m_slots[i] = s;
    }
  }

  Parent m_element;
  const void* m_document = nullptr;
  std::uint64_t m_removals = 0;
  Item m_read;                           // the last item of the read part
  bool m_anyRead = false;                // whether the read part holds any item
  bool m_hashed = false;                 // the table below holds the read part
  Item m_last;                           // the item found last, its name and the name's filter key
  const char* m_lastName = nullptr;      // null: none yet
  std::uint32_t m_lastKey = 0;
  // The names of the read part; cleared when the first name goes in, so
  // that an index that finds nothing (or is never used) costs nothing.
  std::array<std::uint64_t, kBloomBits / 64> m_bloom;
  bool m_bloomUsed = false;
  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
};

}  // namespace vplat
