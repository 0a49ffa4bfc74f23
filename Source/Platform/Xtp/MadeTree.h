// The tree of a document the exchange makes by storing: elements with their
// texts and attributes, kept in blocks of the tree, and written out byte for
// byte as pugixml writes the same document. Storing appends elements and
// attributes, sets texts and empties elements; anything else (loading, for
// one) works on a pugixml copy of the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "Xtp/NameIndex.h"
#include "Xtp/NameText.h"

namespace vplat {

struct MadeAttr {
  const char* name;  // kept by the tree, NUL-terminated
  std::uint32_t nameLength;
  MadeAttr* next;
  char* text;  // the value: `length` bytes; room for `room`
  std::uint32_t length;
  std::uint32_t room;
};

// An element. Its text stands before its child elements; an element holds
// both only when a child was added after its text was set.
struct MadeElement {
  const char* name;  // kept by the tree, NUL-terminated
  std::uint32_t nameLength;
  std::uint32_t nameHash;  // as NameText hashes it
  MadeElement* parent;
  MadeElement* first;  // child elements
  MadeElement* last;
  MadeElement* next;
  MadeAttr* firstAttr;
  MadeAttr* lastAttr;
  char* text;  // `length` bytes; room for `room`
  std::uint32_t length;
  std::uint32_t room;
  pugi::xml_node_struct* copy;  // its element in the last pugixml copy
};

// A handle in the form the name indexes take (one pointer, null for none).
template <class T>
struct MadeRef {
  T* p = nullptr;
  const char* name() const { return p->name; }
};
using MadeElementRef = MadeRef<MadeElement>;
using MadeAttrRef = MadeRef<MadeAttr>;

// The named items of a made element, for NameIndex: its child elements
// (from `first`) or its attributes (from `firstAttr`), linked by `next`.
template <class T, T* MadeElement::*kFirst>
struct MadeItems : HashFilter {
  using Parent = MadeElementRef;
  using Item = MadeRef<T>;
  static Item First(Parent e) { return {e.p->*kFirst}; }
  static Item Next(Item i) { return {i.p->next}; }
  static bool Named(Item) { return true; }
};
using MadeChildren = MadeItems<MadeElement, &MadeElement::first>;
using MadeAttributes = MadeItems<MadeAttr, &MadeElement::firstAttr>;

class MadeTree {
 public:
  MadeTree();
  ~MadeTree();
  MadeTree(const MadeTree&) = delete;
  MadeTree& operator=(const MadeTree&) = delete;

  // The document's element (null until made).
  MadeElement* Root() const { return m_root; }
  MadeElement* MakeRoot(const NameText& name);
  // Appends a child element, one named as `like` (an element of this
  // tree), or an attribute (no value yet).
  MadeElement* Append(MadeElement* parent, const NameText& name);
  MadeElement* AppendLike(MadeElement* parent, const MadeElement* like);
  MadeAttr* AppendAttr(MadeElement* element, const NameText& name);
  // Sets a text or a value; a NUL character ends it.
  void SetText(MadeElement* element, std::string_view text);
  void SetValue(MadeAttr* attr, std::string_view value);
  // Removes the element's child elements and text, or its attributes. Their
  // room is used again by what is added later.
  void RemoveChildren(MadeElement* element);
  void RemoveAttributes(MadeElement* element);

  // About the size of the written document (formatted, without references).
  std::size_t SizeHint() const { return m_sizeHint; }
  // Writes the document as pugixml's save with format_no_declaration and
  // either format_indent (indent of two blanks) or format_raw. A mixed
  // document is written by way of a pugixml copy.
  void Write(pugi::xml_writer& out, bool formatted);
  // Builds the document in `doc` (empty), noting each element's copy.
  void CopyInto(pugi::xml_document& doc);

 private:
  void* Allocate(std::size_t size);
  const char* Intern(const NameText& name, std::uint32_t& length);
  // An element or attribute from the free list, or a new one.
  template <class T>
  T* Take(T*& freeList);
  // Sets the text of an element or attribute.
  template <class T>
  void SetChars(T* item, std::string_view text);
  MadeElement* NewElement(MadeElement* parent, const char* name, std::uint32_t length, std::uint32_t hash);
  void Link(MadeElement* parent, MadeElement* child);
  void Release(MadeElement* element);

  std::vector<std::unique_ptr<char[]>> m_blocks;
  char* m_at = nullptr;
  std::size_t m_left = 0;
  struct Name {
    const char* text;
    std::uint32_t length;
    std::uint32_t hash;
  };
  std::vector<Name> m_names;  // open addressing by hash
  std::size_t m_nameCount = 0;
  MadeElement* m_root = nullptr;
  MadeElement* m_freeElements = nullptr;  // linked through `next`
  MadeAttr* m_freeAttrs = nullptr;
  bool m_mixed = false;  // some element holds a text and child elements
  std::size_t m_sizeHint = 0;
};

}  // namespace vplat
