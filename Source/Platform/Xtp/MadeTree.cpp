// The tree of a document made by storing, and its writing.
#include "Xtp/MadeTree.h"

#include <algorithm>
#include <cstring>

namespace vplat {
namespace {

constexpr std::size_t kBlockSize = std::size_t{64} << 10;
// A piece above this size leaves the partly filled shared block in use. For smaller pieces it
// bounds the loss: a new shared block starts only when fewer than 8 KB are left in the old one.
constexpr std::size_t kOwnBlock = std::size_t{8} << 10;  // a larger piece gets a block of its own

// The bytes pugixml writes as references, in attribute values and in texts.
struct Special {
  bool attribute[256];
  bool text[256];
  constexpr Special() : attribute(), text() {
    for (int c = 0; c < 0x20; ++c) {
      attribute[c] = true;
      // An XML reader turns a bare tab, LF or CR in an attribute value into a blank, so only there
      // must they be references to survive a reload.
      text[c] = c != '\t' && c != '\n' && c != '\r';
    }
    attribute['&'] = attribute['<'] = attribute['"'] = true;
    text['&'] = text['<'] = text['>'] = true;
  }
};
constexpr Special kSpecial{};

// Collects the output in pieces of 32 KB for the writer.
class Output {
 public:
  explicit Output(pugi::xml_writer& w) : m_w(w) {}
  // Writes the last, partly filled piece; MadeTree::Write relies on this when it returns from
  // inside its loop.
  ~Output() { Flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void Put(const char* p, std::size_t n) {
    if (m_n + n > sizeof m_buf) Flush();
    // What cannot fit even an empty buffer goes straight to the writer. The flush above has run by
    // then, so the order of the output holds.
    if (n > sizeof m_buf) {
      m_w.write(p, n);
      return;
    }
    std::memcpy(m_buf + m_n, p, n);
    m_n += n;
  }
  void Put(char c) {
    if (m_n == sizeof m_buf) Flush();
    m_buf[m_n++] = c;
  }
  // A line's indentation and '<' or "</" (a document nested more deeply
  // than the blanks reach is written without indentation).
  void Open(int depth, bool formatted, bool closing) {
    static const std::string_view kBlanks(
        "                                                                "
        "                                                                ");
    const std::size_t blanks = formatted ? std::min<std::size_t>(2 * std::size_t(depth), kBlanks.size()) : 0;
    Put(kBlanks.data(), blanks);
    Put(closing ? "</" : "<", closing ? 2 : 1);
  }
  // The rest of a closing tag: the name, '>' and the line's end.
  void Close(const MadeElement* e, bool formatted) {
    Put(e->name, e->nameLength);
    Put(formatted ? ">\n" : ">", formatted ? 2 : 1);
  }
  // A text with the references pugixml writes: in an attribute value '&',
  // '<', '"' and every control character; in element text '&', '<', '>' and
  // the control characters but tab, LF and CR.
  void Escaped(const char* p, std::size_t n, bool attribute) {
    const char* end = p + n;
    // The table decides what reaches the branches below: '>' gets there only from element text and
    // '"' only from an attribute value.
    const bool* special = attribute ? kSpecial.attribute : kSpecial.text;
    while (p < end) {
      const char* run = p;
      while (p < end && !special[static_cast<unsigned char>(*p)]) ++p;
      Put(run, static_cast<std::size_t>(p - run));
      if (p == end) break;
      const auto c = static_cast<unsigned char>(*p++);
      if (c == '&') Put("&amp;", 5);
      else if (c == '<') Put("&lt;", 4);
      else if (c == '>') Put("&gt;", 4);
      else if (c == '"') Put("&quot;", 6);
      else Reference(c);
    }
  }
  void Flush() {
    if (m_n) m_w.write(m_buf, m_n);
    m_n = 0;
  }

 private:
  void Reference(unsigned char c) {
    // Two digits are enough because only bytes below 32 get here: a tab (9) gives "&#09;", 31
    // gives "&#31;".
    const char ref[5] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
    Put(ref, 5);
  }

  pugi::xml_writer& m_w;
  char m_buf[std::size_t{32} << 10];
  std::size_t m_n = 0;
};

// Whether two texts kept in whole 8-byte words (see NameText::padded) are the same.
bool SameWords(const char* a, const char* b, std::size_t words) {
  // Both sides must be readable for `words` * 8 bytes, and the bytes after the NUL count too, so
  // they have to be zeros on both. The copies through memcpy allow any alignment.
  for (std::size_t i = 0; i < words; ++i) {
    std::uint64_t x, y;
    std::memcpy(&x, a + 8 * i, 8);
    std::memcpy(&y, b + 8 * i, 8);
    if (x != y) return false;
  }
  return true;
}

// The text up to its first NUL, where pugixml's texts end.
std::string_view UpToNul(std::string_view s) {
  const void* nul = std::memchr(s.data(), '\0', s.size());
  return nul ? s.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - s.data())) : s;
}

}  // namespace

MadeTree::MadeTree() = default;
MadeTree::~MadeTree() = default;

// Hands out memory that is given back only when the tree is destroyed; reuse happens through the
// free lists instead. Pieces never move, so pointers to elements, names and texts stay good while
// the tree grows.
void* MadeTree::Allocate(std::size_t size) {
  // Rounding up to 8 keeps the next piece aligned for the pointers in elements and attributes.
  size = (size + 7) & ~std::size_t{7};
  if (size > kOwnBlock) {
    m_blocks.emplace_back(new char[size]);
    return m_blocks.back().get();
  }
  if (size > m_left) {
    m_blocks.emplace_back(new char[kBlockSize]);
    m_at = m_blocks.back().get();
    m_left = kBlockSize;
  }
  void* p = m_at;
  m_at += size;
  m_left -= size;
  return p;
}

// Returns the tree's single copy of a name, added at first sight, so that elements of the same
// name share it.
const char* MadeTree::Intern(const NameText& name, std::uint32_t& length) {
  const std::string_view text = name.view();
  // Grows at three quarters full, before the search, so that a free slot always ends the probing
  // and the slot found stays valid. With 64 slots, the call that finds 48 names kept doubles the
  // table to 128. Sizes stay powers of two, which the masks need.
  if ((m_nameCount + 1) * 4 > m_names.size() * 3) {
    std::vector<Name> old(std::max<std::size_t>(64, m_names.size() * 2), Name{nullptr, 0, 0});
    old.swap(m_names);
    for (const Name& n : old) {
      if (!n.text) continue;
      std::size_t i = n.hash & (m_names.size() - 1);
      while (m_names[i].text) i = (i + 1) & (m_names.size() - 1);
      m_names[i] = n;
    }
  }
  const std::size_t mask = m_names.size() - 1;
  std::size_t i = name.hash() & mask;
  length = static_cast<std::uint32_t>(text.size());
  // A text of 5 bytes takes one word, one of 8 takes two, as the NUL needs room as well.
  const std::size_t words = text.size() / 8 + 1;  // the text, its NUL and zeros to the word's end
  for (; m_names[i].text; i = (i + 1) & mask) {
    const Name& n = m_names[i];
    if (n.hash != name.hash() || n.length != text.size()) continue;
    if (name.padded() ? SameWords(n.text, text.data(), words) : std::memcmp(n.text, text.data(), text.size()) == 0) {
      return n.text;
    }
  }
  // Kept in whole words, zeros after the NUL.
  char* kept = static_cast<char*>(Allocate(words * 8));
  std::memcpy(kept, text.data(), text.size());
  std::memset(kept + text.size(), 0, words * 8 - text.size());
  m_names[i] = Name{kept, static_cast<std::uint32_t>(text.size()), name.hash()};
  ++m_nameCount;
  return kept;
}

// The caller must set every field but `text` and `room`: a reused item still holds its old links
// and lengths, and a new one holds nothing defined there.
template <class T>
T* MadeTree::Take(T*& freeList) {
  if (T* item = freeList) {
    freeList = item->next;
    return item;  // with the room of its last text
  }
  T* item = static_cast<T*>(Allocate(sizeof(T)));
  item->text = nullptr;
  item->room = 0;
  return item;
}

template <class T>
void MadeTree::SetChars(T* item, std::string_view text) {
  text = UpToNul(text);
  if (text.size() > item->room) {
    // At least doubling the room keeps a text that grows step by step from taking a new piece each
    // time: with room for 10, a text of 12 gets 20 and one of 50 gets 50. The old piece stays
    // unused in its block.
    const std::size_t wanted = std::max<std::size_t>(text.size(), std::size_t{item->room} * 2);
    item->room = static_cast<std::uint32_t>(std::min<std::size_t>(wanted, UINT32_MAX));
    item->text = static_cast<char*>(Allocate(item->room));
  }
  if (!text.empty()) std::memcpy(item->text, text.data(), text.size());
  // Only growth is counted: going from 4 bytes to 10 adds 6, going from 10 to 4 adds nothing. The
  // hint therefore never shrinks, and `length` must be set before the first call.
  m_sizeHint += text.size() - std::min<std::size_t>(item->length, text.size());
  item->length = static_cast<std::uint32_t>(text.size());
}

MadeElement* MadeTree::NewElement(MadeElement* parent, const char* name, std::uint32_t length, std::uint32_t hash) {
  MadeElement* e = Take(m_freeElements);
  e->name = name;
  e->nameLength = length;
  e->nameHash = hash;
  // Its two tags, an indentation and the line end.
  m_sizeHint += 2 * std::size_t{length} + 16;
  e->parent = parent;
  e->first = e->last = e->next = nullptr;
  e->firstAttr = e->lastAttr = nullptr;
  e->length = 0;
  e->copy = nullptr;
  return e;
}

// A root that exists is returned whatever `name` says.
MadeElement* MadeTree::MakeRoot(const NameText& name) {
  if (m_root) return m_root;
  std::uint32_t length = 0;
  const char* kept = Intern(name, length);
  m_root = NewElement(nullptr, kept, length, name.hash());
  return m_root;
}

void MadeTree::Link(MadeElement* parent, MadeElement* child) {
  if (parent->last) parent->last->next = child;
  else parent->first = child;
  parent->last = child;
  // Once set, the flag stays for the life of the tree, even if the element is emptied later.
  if (parent->length) m_mixed = true;
}

MadeElement* MadeTree::Append(MadeElement* parent, const NameText& name) {
  std::uint32_t length = 0;
  const char* kept = Intern(name, length);
  MadeElement* e = NewElement(parent, kept, length, name.hash());
  Link(parent, e);
  return e;
}

// Shares the name and hash of `like`, which saves the search in Intern. The name lives in the
// blocks of its tree, hence `like` must belong to this one.
MadeElement* MadeTree::AppendLike(MadeElement* parent, const MadeElement* like) {
  MadeElement* e = NewElement(parent, like->name, like->nameLength, like->nameHash);
  Link(parent, e);
  return e;
}

MadeAttr* MadeTree::AppendAttr(MadeElement* element, const NameText& name) {
  MadeAttr* a = Take(m_freeAttrs);
  a->name = Intern(name, a->nameLength);
  // The 4 bytes are the blank, the '=' and the two quotes.
  m_sizeHint += a->nameLength + 4;
  a->next = nullptr;
  a->length = 0;
  if (element->lastAttr) element->lastAttr->next = a;
  else element->firstAttr = a;
  element->lastAttr = a;
  return a;
}

void MadeTree::SetText(MadeElement* element, std::string_view text) {
  SetChars(element, text);
  if (element->length && element->first) m_mixed = true;
}

void MadeTree::SetValue(MadeAttr* attr, std::string_view value) { SetChars(attr, value); }

// Puts `top` and all below it on the free lists, without recursion, so deep nesting costs no call
// stack. It does not unlink `top` from its parent, and it overwrites `next`, so the caller must
// read that first.
void MadeTree::Release(MadeElement* top) {
  // The elements still to free form a stack linked through `next`.
  top->next = nullptr;
  MadeElement* pending = top;
  while (MadeElement* e = pending) {
    pending = e->next;
    for (MadeElement* c = e->first; c;) {
      MadeElement* after = c->next;
      c->next = pending;
      pending = c;
      c = after;
    }
    RemoveAttributes(e);
    e->first = e->last = nullptr;
    // The element keeps its `text` and `room`, which Take hands on to the next user.
    e->next = m_freeElements;
    m_freeElements = e;
  }
}

// The element's attributes stay. Pointers to the removed elements must not be used afterwards,
// since the same memory soon serves as other elements; a NameIndex has to be given a changed count
// of removals for this reason.
void MadeTree::RemoveChildren(MadeElement* element) {
  for (MadeElement* c = element->first; c;) {
    MadeElement* after = c->next;
    Release(c);
    c = after;
  }
  element->first = element->last = nullptr;
  element->length = 0;
}

void MadeTree::RemoveAttributes(MadeElement* element) {
  if (!element->firstAttr) return;
  // The whole list goes in front of the free list in one step, however long it is.
  element->lastAttr->next = m_freeAttrs;
  m_freeAttrs = element->firstAttr;
  element->firstAttr = element->lastAttr = nullptr;
}

void MadeTree::Write(pugi::xml_writer& w, bool formatted) {
  // The loop below passes over the text of an element that has children, so a tree that may hold
  // both is left to pugixml.
  if (m_mixed) {
    pugi::xml_document doc;
    CopyInto(doc);
    doc.save(w, "  ", (formatted ? pugi::format_indent : pugi::format_raw) | pugi::format_no_declaration,
             pugi::encoding_utf8);
    return;
  }
  if (!m_root) return;
  Output out(w);
  int depth = 0;
  // Walks the tree in document order by its links. A root "r" with one empty child "a" gives,
  // formatted, "<r>", then "  <a />", then "</r>" from the climb at the end, each on its own line.
  for (MadeElement* e = m_root;;) {
    out.Open(depth, formatted, false);
    out.Put(e->name, e->nameLength);
    for (const MadeAttr* a = e->firstAttr; a; a = a->next) {
      out.Put(' ');
      out.Put(a->name, a->nameLength);
      out.Put("=\"", 2);
      out.Escaped(a->text, a->length, true);
      out.Put('"');
    }
    if (e->first) {
      out.Put(formatted ? ">\n" : ">", formatted ? 2 : 1);
      e = e->first;
      ++depth;
      continue;
    }
    if (e->length) {
      out.Put('>');
      out.Escaped(e->text, e->length, false);
      out.Put("</", 2);
      out.Close(e, formatted);
    } else {
      out.Put(formatted ? " />\n" : "/>", formatted ? 4 : 2);
    }
    // After a last child, each ancestor is closed until one has a next sibling; climbing past the
    // root ends the document.
    while (!e->next) {
      e = e->parent;
      if (!e) return;
      --depth;
      out.Open(depth, formatted, true);
      out.Close(e, formatted);
    }
    e = e->next;
  }
}

void MadeTree::CopyInto(pugi::xml_document& doc) {
  for (MadeElement* e = m_root; e;) {
    // Parents are visited before their children, so the parent's `copy` is already set for this
    // document.
    pugi::xml_node parent = e->parent ? pugi::xml_node(e->parent->copy) : pugi::xml_node(doc);
    pugi::xml_node n = parent.append_child(e->name);
    // The pointer is good only as long as `doc` lives.
    e->copy = n.internal_object();
    for (const MadeAttr* a = e->firstAttr; a; a = a->next) n.append_attribute(a->name).set_value(a->text, a->length);
    // Added before the walk goes down to the children, so the text comes first in the copy as
    // well.
    if (e->length) n.append_child(pugi::node_pcdata).set_value(e->text, e->length);
    if (e->first) {
      e = e->first;
      continue;
    }
    while (e && !e->next) e = e->parent;
    if (e) e = e->next;
  }
}

}  // namespace vplat
