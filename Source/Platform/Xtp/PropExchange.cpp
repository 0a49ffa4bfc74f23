// The property exchange over pugixml documents.
#include "Xtp/PropExchange.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "Win/CodePage.h"
#include "Win/FileBytes.h"
#include "Win/FileSystem.h"
#include "Win/Numbers.h"
#include "Xtp/MadeTree.h"
#include "Xtp/NameIndex.h"
#include "Xtp/XmlText.h"

using vplat::IsNull;
using vplat::IsXmlName;
using vplat::MadeElement;
using vplat::MadeTree;
using vplat::NameIndex;
using vplat::NameText;
using vplat::Xml10Writer;

namespace {

// Blocks of `Size` bytes that a thread freed, kept for its next allocations
// (at most kKept of them; the rest go back to the heap, and so do all when
// the thread ends).
template <std::size_t Size>
class BlockCache {
 public:
  static void* Take() {
    List& list = t_list;
    if (Block* b = list.head) {
      list.head = b->next;
      --list.count;
      return b;
    }
    return ::operator new(Size);
  }

  static void Give(void* p) noexcept {
    List& list = t_list;
    if (list.gone || list.count >= kKept) {
      ::operator delete(p);
      return;
    }
    if (!list.armed) {
      list.armed = true;
      static thread_local Reaper reaper;  // empties the list when the thread ends
      (void)reaper;
    }
    auto* b = static_cast<Block*>(p);
    b->next = list.head;
    list.head = b;
    ++list.count;
  }

 private:
  static constexpr int kKept = 256;
  struct Block {
    Block* next;
  };
  struct List {
    Block* head;
    int count;
    bool armed;
    bool gone;  // the thread is ending: blocks go straight back
  };
  struct Reaper {
    ~Reaper() {
      List& list = t_list;
      list.gone = true;
      while (Block* b = list.head) {
        list.head = b->next;
        ::operator delete(b);
      }
      list.count = 0;
    }
  };
  static_assert(Size >= sizeof(Block), "a block holds the list's link");
  // Trivial, so it stays usable after the reaper ran; the libraries are
  // loaded with the program, so their thread storage is static.
  __attribute__((tls_model("initial-exec"))) static thread_local List t_list;
};

template <std::size_t Size>
__attribute__((tls_model("initial-exec"))) thread_local typename BlockCache<Size>::List BlockCache<Size>::t_list{};

// One document shared by its root and every section taken from it. `live`
// lists the sections that point into it, so that removing elements can
// detach the sections inside them instead of leaving them dangling.
// A document a storing root starts is made in a tree of the exchange's own
// (`made`), which takes a value in a few steps and writes itself out
// directly; the first use that needs more (loading from it, the element of
// a section) copies it into the pugixml document, which holds it from then
// on. A loaded document is a pugixml one from the start.
// The exchange changes a document in two ways only: it appends children and
// attributes at the end, and it removes all children (or attributes) of an
// element. `removals` counts the second kind, so the name indexes below know
// when the items they point to may be gone.
struct Doc {
  int refs = 1;  // see vplat::CountedRef
  // The text a loaded document was parsed in (before xml, which points into
  // it): a file's bytes as read, or a text given or decoded.
  vplat::FileBuffer file;
  std::string source;
  pugi::xml_document xml;
  CXTPPropExchange::Impl* live = nullptr;  // the first of the sections' list
  std::uint64_t removals = 0;
  // The deepest level of any node (the root element is at 1): the document's
  // own when it was loaded (-1 until measured) or made here, raised as the
  // exchange adds nodes.
  int deepest = 0;
  // Whether saving must look at every byte (see Xml10Writer): a loaded
  // document may hold anything; one made here only a CR of a stored text.
  bool needsFilter = false;
  std::string scratch;  // the UTF-8 of a text being stored
  std::unique_ptr<MadeTree> made;  // the document while it is made by storing

  void DetachInside(pugi::xml_node parent);
  void DetachInside(const MadeElement* parent);
  // Removes every child of the element (detaching the sections inside it).
  void RemoveChildren(pugi::xml_node element);
  void RemoveChildren(MadeElement* element);
  // Moves a made document into `xml` and every section onto its copy.
  void Materialize();
};

using DocRef = vplat::CountedRef<Doc>;

// A document for a root: one a storing root makes, or an empty pugixml one.
DocRef NewDoc(bool made = false) {
  DocRef doc(new Doc);
  if (made) doc->made = std::make_unique<MadeTree>();
  return doc;
}

// Parse options: keep a blank-only text when it is an element's only child
// (so "<ID>  </ID>" reads back "  "), keep comments and processing
// instructions so that a rewritten file loses nothing; DOCTYPEs are skipped.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi;

// The first child element of that name (processing instructions have names too).
pugi::xml_node FirstElement(pugi::xml_node parent, const char* name) {
  for (pugi::xml_node c = parent.child(name); !IsNull(c); c = c.next_sibling(name)) {
    if (c.type() == pugi::node_element) return c;
  }
  return pugi::xml_node();
}

pugi::xml_node NextElement(pugi::xml_node node, const char* name) {
  for (pugi::xml_node c = node.next_sibling(name); !IsNull(c); c = c.next_sibling(name)) {
    if (c.type() == pugi::node_element) return c;
  }
  return pugi::xml_node();
}

bool HasChildElement(pugi::xml_node node) {
  for (pugi::xml_node c = node.first_child(); !IsNull(c); c = c.next_sibling()) {
    if (c.type() == pugi::node_element) return true;
  }
  return false;
}

bool IsText(pugi::xml_node n) {
  const pugi::xml_node_type type = n.type();
  return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// The text of an element: its direct text and CDATA children joined. A
// single text child is read where it stands; several are joined in `joined`.
std::string_view TextOf(pugi::xml_node element, std::string& joined) {
  const pugi::xml_node first = element.first_child();
  if (IsNull(first)) return {};
  if (IsNull(first.next_sibling()) && IsText(first)) return first.value();
  joined.clear();
  for (pugi::xml_node c = first; !IsNull(c); c = c.next_sibling()) {
    if (IsText(c)) joined += c.value();
  }
  return joined;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Drops one '+' that stands before a digit or '.', which from_chars refuses.
std::string_view WithoutPlus(std::string_view s) {
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') return s.substr(1);
  return s;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const std::string_view s = WithoutPlus(TrimBlanks(text));
  if (s.empty()) return false;
  T v{};
  if constexpr (std::is_same_v<T, double>) {
    if (vplat::ReadShortDecimal(s, out)) return true;
  }
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  } else {
    r = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  }
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

// Writes a number into `buf` (64 bytes); returns its length.
template <class T>
std::size_t WriteNumber(char* buf, T v) {
  if constexpr (std::is_same_v<T, double>) return static_cast<std::size_t>(vplat::WriteShortestDouble(buf, v) - buf);
  const auto r = std::to_chars(buf, buf + 64, v);  // shortest exact form for floating point
  return static_cast<std::size_t>(r.ptr - buf);
}

bool ParseBool(std::string_view text, bool& out) {
  const std::string_view s = TrimBlanks(text);
  auto is = [&](const char* word) {
    const size_t n = std::strlen(word);
    if (s.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
      char c = s[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (is("1") || is("true")) {
    out = true;
    return true;
  }
  if (is("0") || is("false")) {
    out = false;
    return true;
  }
  return false;
}

constexpr int kMaxIndentDepth = 64;

// The level of the deepest node below the document (its root element is at
// 1), read no further than `limit` + 1.
int DeepestUpTo(const pugi::xml_document& xml, int limit) {
  int depth = xml.first_child() ? 1 : 0;
  int deepest = depth;
  pugi::xml_node n = xml.first_child();
  while (n) {
    if (n.first_child()) {
      n = n.first_child();
      deepest = std::max(deepest, ++depth);
      if (depth > limit) return depth;
      continue;
    }
    while (n && !n.next_sibling()) {
      n = n.parent();
      --depth;
    }
    if (n) n = n.next_sibling();
  }
  return deepest;
}

bool IsEncodingName(std::string_view declared, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    const size_t len = std::strlen(n);
    if (declared.size() != len) continue;
    bool same = true;
    for (size_t i = 0; i < len && same; ++i) {
      char c = declared[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = c == n[i];
    }
    if (same) return true;
  }
  return false;
}

// The encoding a leading ASCII declaration names, or "" when there is none.
std::string DeclaredEncoding(std::string_view bytes) {
  if (bytes.substr(0, 5) != "<?xml") return {};
  const std::string_view head = bytes.substr(0, std::min<size_t>(bytes.size(), 512));
  const size_t close = head.find("?>");
  if (close == std::string_view::npos) return {};
  const std::string_view decl = head.substr(0, close);
  size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return {};
  at = decl.find_first_of("\"'", at);
  if (at == std::string_view::npos) return {};
  const size_t end = decl.find(decl[at], at + 1);
  if (end == std::string_view::npos) return {};
  return std::string(decl.substr(at + 1, end - at - 1));
}

bool IconvKnows(const std::string& name) {
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(cd);
  return true;
}

// Parses a text the document keeps.
pugi::xml_parse_result ParseKept(Doc& doc, std::string text, pugi::xml_encoding encoding) {
  doc.source = std::move(text);
  return doc.xml.load_buffer_inplace(doc.source.data(), doc.source.size(), kParseOptions, encoding);
}

// Parses bytes the document keeps (its file or its source): pugixml parses
// them where they stand. pugixml reads the Unicode encodings and Latin-1
// itself; any other declared encoding is decoded through iconv first.
pugi::xml_parse_result ParseBytes(Doc& doc, char* data, std::size_t size) {
  const std::string_view bytes(data, size);
  const std::string declared = DeclaredEncoding(bytes);
  const bool pugiReads =
      declared.empty() || IsEncodingName(declared, {"utf-8", "utf8", "utf-16", "utf-16le", "utf-16be", "utf-32",
                                                    "utf-32le", "utf-32be", "iso-8859-1", "latin1", "us-ascii",
                                                    "ascii"});
  if (pugiReads) return doc.xml.load_buffer_inplace(data, size, kParseOptions, pugi::encoding_auto);
  if (!IconvKnows(declared)) {
    pugi::xml_parse_result bad;
    bad.status = pugi::status_io_error;
    return bad;
  }
  return ParseKept(doc, vplat::WideToUtf8(vplat::MultiByteToWide(bytes, declared)), pugi::encoding_utf8);
}

}  // namespace

static std::string Utf8(LPCTSTR text) { return text ? vplat::WideToUtf8(text) : std::string(); }

// ---------------------------------------------------------------------------
// Sections

struct CXTPPropExchange::Impl {
  // What a lookup of a key found while loading.
  enum class Lookup { kNoElement, kBadKey, kMissing, kFound };

  int refs = 1;  // see vplat::CountedRef
  DocRef doc;
  pugi::xml_node node;   // a section's element; null once detached
  std::string rootName;  // the root only: the name of its element (UTF-8)
  bool isRoot = false;
  bool loading = true;
  bool compact = false;
  int depth = 1;  // the level of the section's element
  MadeElement* made = nullptr;  // a made document's section: its element; null once detached
  // A made section: the element expected to be made next, by the like-named
  // element made before this section's (see Predict); null when none is.
  mutable const MadeElement* model = nullptr;
  mutable NameIndex<vplat::ChildElements> children;
  mutable std::unique_ptr<NameIndex<vplat::Attributes>> attributes;  // made for compact form
  mutable NameIndex<vplat::MadeChildren> madeChildren;  // the same for a made document
  mutable std::unique_ptr<NameIndex<vplat::MadeAttributes>> madeAttributes;
  Impl* prevLive = nullptr;  // the document's list of sections (not the root)
  Impl* nextLive = nullptr;

  Impl(DocRef d, pugi::xml_node n, bool load, int level)
      : doc(std::move(d)), node(n), loading(load), depth(level) {
    Join();
  }
  Impl(DocRef d, MadeElement* e, const MadeElement* m, bool load, int level)
      : doc(std::move(d)), loading(load), depth(level), made(e), model(m) {
    Join();
  }
  void Join() {
    nextLive = doc->live;
    if (nextLive) nextLive->prevLive = this;
    doc->live = this;
  }
  Impl(DocRef d, std::string root, bool load)
      : doc(std::move(d)), rootName(std::move(root)), isRoot(true), loading(load) {}
  ~Impl() {
    if (isRoot) return;
    if (prevLive) prevLive->nextLive = nextLive;
    else doc->live = nextLive;
    if (nextLive) nextLive->prevLive = prevLive;
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  static void* operator new(std::size_t size) {
    return size == sizeof(Impl) ? BlockCache<sizeof(Impl)>::Take() : ::operator new(size);
  }
  static void operator delete(void* p, std::size_t size) noexcept {
    if (size == sizeof(Impl)) BlockCache<sizeof(Impl)>::Give(p);
    else ::operator delete(p);
  }

  // The section's element. The root looks its element up in the document
  // (which a load replaces) and, when `make` is set, creates it.
  pugi::xml_node Element(bool make) const { return isRoot ? RootElement(make) : node; }
  pugi::xml_node RootElement(bool make) const {
    pugi::xml_node e = FirstElement(doc->xml, rootName.c_str());
    if (!e && make && IsXmlName(rootName) && !doc->xml.document_element()) {
      e = doc->xml.append_child(rootName.c_str());
      Grew(1);
    }
    return e;
  }

  // Notes that the exchange added a node at that level.
  void Grew(int level) const {
    if (doc->deepest >= 0 && level > doc->deepest) doc->deepest = level;
  }

  // The first child element `name` of `e` (the section's element), or a new
  // one appended when there is none.
  pugi::xml_node ChildOrNew(pugi::xml_node e, const NameText& name) const {
    return children.FindOrAppend(e, name, doc.get(), doc->removals, [&] {
      Grew(depth + 1);
      return e.append_child(name.c_str());
    });
  }

  void ForgetIndexes() {
    children.Clear();
    madeChildren.Clear();
    model = nullptr;
    attributes.reset();
    madeAttributes.reset();
  }

  // A made document: see Doc.
  bool Made() const { return doc->made != nullptr; }
  MadeTree& Tree() const { return *doc->made; }

  // Storing: whether the section has its element, made when missing, in
  // either form of document.
  bool MakeElement() const { return Made() ? MadeElem(true) != nullptr : !IsNull(Element(true)); }

  // A made document's element of the section; as Element.
  MadeElement* MadeElem(bool make) const { return isRoot ? MadeRoot(make) : made; }
  MadeElement* MadeRoot(bool make) const {
    MadeElement* e = Tree().Root();
    if (!e && make && IsXmlName(rootName)) {
      e = Tree().MakeRoot(NameText(rootName));
      Grew(1);
    }
    return e;
  }

  // Appends a child element `name` to the made element `e` (the section's),
  // named as `like` when that is given.
  MadeElement* MadeAppend(MadeElement* e, const NameText& name, const MadeElement* like = nullptr) const {
    Grew(depth + 1);
    return like ? Tree().AppendLike(e, like) : Tree().Append(e, name);
  }

  MadeElement* MadeChildOrNew(MadeElement* e, const NameText& name, const MadeElement* like = nullptr) const {
    return madeChildren.FindOrAppend({e}, name, doc.get(), doc->removals, [&] {
      return vplat::MadeElementRef{MadeAppend(e, name, like)};
    }).p;
  }

  // Records are stored one after the other with the same keys in the same
  // order: a made section follows the like-named element made before its
  // own, whose next child is the model of the next child made here. When
  // `name` is the model's name, the model is returned (its name, checked
  // and hashed before, is taken without converting `name`) and the next
  // child becomes the model; otherwise there is none from then on.
  const MadeElement* Predict(LPCTSTR name) const {
    const MadeElement* m = model;
    if (!m || !made || !name) return nullptr;
    std::size_t length = 0;
    const bool same = vplat::ReadsAs(name, m->name, length);
    model = same ? m->next : nullptr;
    return same ? m : nullptr;
  }

  static NameText KnownName(const MadeElement* like) {
    return NameText(NameText::Known{}, std::string_view(like->name, like->nameLength), like->nameHash);
  }

  // The model of a new section of the made child `c`: the first child of
  // the element it was named after, or of its like-named older sibling
  // `before` (the parent's last child before `c` was appended).
  static const MadeElement* ModelOf(const MadeElement* c, const MadeElement* like, const MadeElement* before) {
    if (like) return like->first;
    return before && before != c && before->name == c->name ? before->first : nullptr;
  }

  // Storing into a made document; as Store.
  bool StoreMade(const NameText& key, std::string_view text, const MadeElement* like = nullptr) const {
    MadeElement* e = MadeElem(true);
    if (!e || !key.valid()) return false;
    MadeTree& tree = Tree();
    if (compact) {
      if (!madeAttributes) madeAttributes = std::make_unique<NameIndex<vplat::MadeAttributes>>();
      vplat::MadeAttr* a = madeAttributes->FindOrAppend({e}, key, doc.get(), doc->removals, [&] {
        return vplat::MadeAttrRef{tree.AppendAttr(e, key)};
      }).p;
      tree.SetValue(a, text);
      return true;
    }
    MadeElement* c = MadeChildOrNew(e, key, like);
    if (c->first) doc->RemoveChildren(c);
    if (!text.empty()) Grew(depth + 2);
    tree.SetText(c, text);
    return true;
  }

  std::unique_ptr<CXTPPropExchange> Section(MadeElement* element, const MadeElement* elementModel) const {
    return std::make_unique<CXTPPropExchange>(ImplRef(new Impl(doc, element, elementModel, loading, depth + 1)));
  }

  // A new section of the made element `c`, appended to `e` after `before`.
  std::unique_ptr<CXTPPropExchange> AppendedSection(MadeElement* e, const NameText& name) const {
    const MadeElement* before = e->last;
    MadeElement* c = MadeAppend(e, name);
    return Section(c, ModelOf(c, nullptr, before));
  }

  NameIndex<vplat::Attributes>& Attributes() const {
    if (!attributes) attributes = std::make_unique<NameIndex<vplat::Attributes>>();
    return *attributes;
  }

  // The first child element of that name of the section's element `e`.
  pugi::xml_node Child(pugi::xml_node e, const NameText& name) const {
    return children.Find(e, name, doc.get(), doc->removals);
  }

  // A section of a child element of this one.
  std::unique_ptr<CXTPPropExchange> Section(pugi::xml_node element) const {
    return std::make_unique<CXTPPropExchange>(ImplRef(new Impl(doc, element, loading, depth + 1)));
  }

  // Loading: looks the key up once; `text` views the document (or `joined`).
  Lookup Find(const NameText& key, std::string_view& text, std::string& joined) const {
    if (Made()) doc->Materialize();  // a made document is only read through its copy
    const pugi::xml_node e = Element(false);
    if (IsNull(e)) return Lookup::kNoElement;
    if (!key.valid()) return Lookup::kBadKey;
    if (compact) {
      const pugi::xml_attribute a = Attributes().Find(e, key, doc.get(), doc->removals);
      if (IsNull(a)) return Lookup::kMissing;
      text = a.value();
    } else {
      const pugi::xml_node c = Child(e, key);
      if (IsNull(c)) return Lookup::kMissing;
      text = TextOf(c, joined);
    }
    return Lookup::kFound;
  }

  // Storing: replaces the value of that key or adds it at the end.
  bool Store(const NameText& key, std::string_view text) const {
    if (Made()) return StoreMade(key, text);
    pugi::xml_node e = Element(true);
    if (IsNull(e) || !key.valid()) return false;
    if (compact) {
      pugi::xml_attribute a =
          Attributes().FindOrAppend(e, key, doc.get(), doc->removals, [&] { return e.append_attribute(key.c_str()); });
      return a.set_value(text.data(), text.size());
    }
    bool added = false;
    pugi::xml_node c = children.FindOrAppend(e, key, doc.get(), doc->removals, [&] {
      added = true;
      Grew(depth + 1);
      return e.append_child(key.c_str());
    });
    if (IsNull(c)) return false;
    if (!added) {
      pugi::xml_node only = c.first_child();
      if (only && only.type() == pugi::node_pcdata && !only.next_sibling() && !text.empty()) {
        return only.set_value(text.data(), text.size());  // the usual value: replaced where it stands
      }
      doc->RemoveChildren(c);
    }
    if (text.empty()) return true;
    Grew(depth + 2);
    return c.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
  }

  // Find and Store for a key as the caller gives it. Every typed value
  // goes through these two, so that the code of a lookup is there once.
  [[gnu::noinline]] Lookup FindKey(LPCTSTR key, std::string_view& text, std::string& joined) const {
    if (!compact) {
      if (const pugi::xml_node c = NextChild(key); !IsNull(c)) {
        text = TextOf(c, joined);
        return Lookup::kFound;
      }
    }
    return Find(NameText(key), text, joined);
  }

  // Loading: the child element `name` when it is the one after those read
  // (values and sections are mostly read in the order of the file); null
  // when the name has to be looked up.
  pugi::xml_node NextChild(LPCTSTR name) const {
    if (!loading || !name || Made()) return pugi::xml_node();
    const pugi::xml_node e = Element(false);
    return IsNull(e) ? e : children.FindNext(e, name, doc.get(), doc->removals);
  }
  [[gnu::noinline]] bool StoreKey(LPCTSTR key, std::string_view text) const {
    if (!compact && Made()) {
      if (const MadeElement* like = Predict(key)) return StoreMade(KnownName(like), text, like);
    }
    return Store(NameText(key), text);
  }

  // Loading a value: parses a present key's text into `value`; a missing
  // key takes `*def` when given and otherwise leaves the value.
  template <class T, class Parse>
  bool LoadValue(LPCTSTR key, T& value, const T* def, Parse&& parse) const {
    std::string_view text;
    std::string joined;
    switch (FindKey(key, text, joined)) {
      case Lookup::kNoElement: return false;
      case Lookup::kBadKey: return def ? (value = *def, true) : false;
      case Lookup::kMissing:
        if (def) value = *def;
        return true;
      case Lookup::kFound: break;
    }
    return parse(text, value);
  }

  template <class T>
  bool ExchangeNumber(LPCTSTR key, T& value, const T* def = nullptr) const {
    if (!loading) {
      char buf[64];
      return StoreKey(key, std::string_view(buf, WriteNumber(buf, value)));
    }
    return LoadValue(key, value, def, [](std::string_view text, T& v) { return ParseNumber(text, v); });
  }

  bool ExchangeString(LPCTSTR key, CString& value, const CString* def = nullptr) const {
    if (!loading) {
      bool hasCr = false;
      std::string& text = doc->scratch;
      text.clear();
      vplat::AppendXmlUtf8(value.str(), text, hasCr);
      if (hasCr) doc->needsFilter = true;
      return StoreKey(key, text);
    }
    return LoadValue(key, value, def, [](std::string_view text, CString& v) {
      v.str().clear();
      vplat::AppendUtf8AsWide(text, v.str());
      return true;
    });
  }

  bool ExchangeBool(LPCTSTR key, bool& value, const bool* def = nullptr) const {
    if (!loading) return StoreKey(key, value ? "1" : "0");
    return LoadValue(key, value, def, [](std::string_view text, bool& v) { return ParseBool(text, v); });
  }
};

void Doc::DetachInside(pugi::xml_node parent) {
  for (CXTPPropExchange::Impl* s = live; s; s = s->nextLive) {
    for (pugi::xml_node n = s->node.parent(); !IsNull(n); n = n.parent()) {
      if (n == parent) {
        s->node = pugi::xml_node();
        break;
      }
    }
  }
}

void Doc::RemoveChildren(pugi::xml_node element) {
  if (!element.first_child()) return;
  if (HasChildElement(element)) DetachInside(element);
  element.remove_children();
  ++removals;
}

void Doc::DetachInside(const MadeElement* parent) {
  for (CXTPPropExchange::Impl* s = live; s; s = s->nextLive) {
    for (const MadeElement* e = s->made ? s->made->parent : nullptr; e; e = e->parent) {
      if (e == parent) {
        s->made = nullptr;
        break;
      }
    }
  }
}

void Doc::RemoveChildren(MadeElement* element) {
  if (!element->first && !element->length) return;
  if (element->first) DetachInside(element);
  made->RemoveChildren(element);
  ++removals;
}

void Doc::Materialize() {
  if (!made) return;
  made->CopyInto(xml);
  for (CXTPPropExchange::Impl* s = live; s; s = s->nextLive) {
    if (s->made) s->node = pugi::xml_node(s->made->copy);
    s->made = nullptr;
    s->ForgetIndexes();
  }
  made.reset();
}

CXTPPropExchange::CXTPPropExchange(ImplRef impl) : m_impl(std::move(impl)) {}
CXTPPropExchange::~CXTPPropExchange() = default;

void* CXTPPropExchange::operator new(std::size_t size) {
  return size == sizeof(CXTPPropExchange) ? BlockCache<sizeof(CXTPPropExchange)>::Take() : ::operator new(size);
}

void CXTPPropExchange::operator delete(void* p, std::size_t size) noexcept {
  if (size == sizeof(CXTPPropExchange)) BlockCache<sizeof(CXTPPropExchange)>::Give(p);
  else ::operator delete(p);
}

BOOL CXTPPropExchange::IsLoading() const { return m_impl->loading ? TRUE : FALSE; }
void CXTPPropExchange::SetLoading(BOOL loading) {
  m_impl->loading = loading != FALSE;
  if (m_impl->loading) m_impl->doc->Materialize();  // loading reads pugixml documents
}
void CXTPPropExchange::SetCompactMode(BOOL compact) { m_impl->compact = compact != FALSE; }
BOOL CXTPPropExchange::IsCompactMode() const { return m_impl->compact ? TRUE : FALSE; }

std::unique_ptr<CXTPPropExchange> CXTPPropExchange::GetSection(LPCTSTR name) {
  if (const pugi::xml_node next = m_impl->NextChild(name); !IsNull(next)) return m_impl->Section(next);
  if (m_impl->Made()) {
    const MadeElement* like = m_impl->Predict(name);
    const NameText n = like ? Impl::KnownName(like) : NameText(name);
    MadeElement* e = m_impl->MadeElem(true);
    if (!e || !n.valid()) return nullptr;
    const MadeElement* before = e->last;
    MadeElement* c = m_impl->MadeChildOrNew(e, n, like);
    return m_impl->Section(c, Impl::ModelOf(c, like, before));
  }
  const NameText n(name);
  pugi::xml_node e = m_impl->Element(!m_impl->loading);
  if (IsNull(e) || !n.valid()) return nullptr;
  const pugi::xml_node c = m_impl->loading ? m_impl->Child(e, n) : m_impl->ChildOrNew(e, n);
  if (IsNull(c)) return nullptr;
  return m_impl->Section(c);
}

std::unique_ptr<CXTPPropExchange> CXTPPropExchange::AddSection(LPCTSTR name) {
  if (m_impl->loading) return GetSection(name);
  const NameText n(name);
  if (m_impl->Made()) {
    MadeElement* e = m_impl->MadeElem(true);
    if (!e || !n.valid()) return nullptr;
    return m_impl->AppendedSection(e, n);
  }
  pugi::xml_node e = m_impl->Element(true);
  if (IsNull(e) || !n.valid()) return nullptr;
  m_impl->Grew(m_impl->depth + 1);
  return m_impl->Section(e.append_child(n.c_str()));
}

void CXTPPropExchange::EmptySection() {
  if (m_impl->loading) return;
  if (m_impl->Made()) {
    MadeElement* e = m_impl->MadeElem(true);
    if (!e) return;
    m_impl->doc->RemoveChildren(e);
    if (e->firstAttr) {
      m_impl->Tree().RemoveAttributes(e);
      ++m_impl->doc->removals;
    }
    return;
  }
  pugi::xml_node e = m_impl->Element(true);
  if (!e) return;
  m_impl->doc->RemoveChildren(e);
  if (e.first_attribute()) {
    e.remove_attributes();
    ++m_impl->doc->removals;
  }
}

std::unique_ptr<CXTPPropExchangeEnumerator> CXTPPropExchange::GetEnumerator(LPCTSTR name) {
  return std::make_unique<CXTPPropExchangeEnumerator>(this, name);
}

CString CXTPPropExchange::GetSectionName() const {
  if (m_impl->isRoot) return CString(vplat::Utf8ToWide(m_impl->rootName));
  if (m_impl->Made()) return CString(vplat::Utf8ToWide(m_impl->made ? m_impl->made->name : ""));
  return CString(vplat::Utf8ToWide(m_impl->node.name()));
}

bool CXTPPropExchange::ExchangeString(LPCTSTR key, CString& value) { return m_impl->ExchangeString(key, value); }
bool CXTPPropExchange::ExchangeInt(LPCTSTR key, int& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeLong(LPCTSTR key, long& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeDWord(LPCTSTR key, DWORD& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeDouble(LPCTSTR key, double& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeFloat(LPCTSTR key, float& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeBool(LPCTSTR key, bool& value) { return m_impl->ExchangeBool(key, value); }

bool CXTPPropExchange::HasValue(LPCTSTR key) const {
  if (!m_impl->loading) return false;
  std::string_view text;
  std::string joined;
  return m_impl->FindKey(key, text, joined) == Impl::Lookup::kFound;
}

bool CXTPPropExchange::ExchangeAscii(LPCTSTR key, std::string& text, bool& found) {
  found = false;
  if (!m_impl->loading) {
    const bool printable =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    return printable && m_impl->StoreKey(key, text);
  }
  std::string_view value;
  std::string joined;
  switch (m_impl->FindKey(key, value, joined)) {
    case Impl::Lookup::kNoElement:
    case Impl::Lookup::kBadKey: return false;
    case Impl::Lookup::kMissing: return true;
    case Impl::Lookup::kFound: break;
  }
  text.assign(value);
  found = true;
  return true;
}

pugi::xml_node CXTPPropExchange::Node() const {
  m_impl->doc->Materialize();
  return m_impl->Element(false);
}

// ---------------------------------------------------------------------------
// Enumerator

CXTPPropExchangeEnumerator::CXTPPropExchangeEnumerator(CXTPPropExchange* parent, LPCTSTR name)
    : m_parent(parent ? parent->impl() : CXTPPropExchange::ImplRef()), m_name(name) {}

CXTPPropExchangeEnumerator::~CXTPPropExchangeEnumerator() = default;

POSITION CXTPPropExchangeEnumerator::GetPosition(DWORD count) {
  (void)count;
  m_cursor.reset();
  if (!m_parent || !m_name.valid()) return nullptr;
  if (!m_parent->loading) {
    return m_parent->MakeElement() ? reinterpret_cast<POSITION>(this) : nullptr;
  }
  const pugi::xml_node parent = m_parent->Element(false);
  // An element without children (an empty list) needs no lookup.
  const bool any = !IsNull(parent) && !IsNull(parent.first_child());
  const pugi::xml_node first = any ? m_parent->Child(parent, m_name) : pugi::xml_node();
  if (IsNull(first)) return nullptr;
  m_cursor = CXTPPropExchange::ImplRef(new CXTPPropExchange::Impl(m_parent->doc, first, true, m_parent->depth + 1));
  return reinterpret_cast<POSITION>(first.internal_object());
}

std::unique_ptr<CXTPPropExchange> CXTPPropExchangeEnumerator::GetNext(POSITION& pos) {
  if (!pos || !m_parent) {
    pos = nullptr;
    return nullptr;
  }
  if (!m_parent->loading && m_parent->Made()) {
    MadeElement* e = m_parent->MadeElem(true);
    if (!e || !m_name.valid()) {
      pos = nullptr;
      return nullptr;
    }
    return m_parent->AppendedSection(e, m_name);
  }
  if (!m_parent->loading) {
    pugi::xml_node e = m_parent->Element(true);
    if (!e || !m_name.valid()) {
      pos = nullptr;
      return nullptr;
    }
    m_parent->Grew(m_parent->depth + 1);
    return m_parent->Section(e.append_child(m_name.c_str()));
  }
  if (!m_cursor || IsNull(m_cursor->node)) {
    pos = nullptr;
    return nullptr;
  }
  const pugi::xml_node current = m_cursor->node;
  const pugi::xml_node next = NextElement(current, m_name.c_str());
  m_cursor->node = next;
  pos = IsNull(next) ? nullptr : reinterpret_cast<POSITION>(next.internal_object());
  return m_parent->Section(current);
}

// ---------------------------------------------------------------------------
// The document root

CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(BOOL loading, CXTPPropExchangeXMLNode* parent, LPCTSTR rootName)
    : CXTPPropExchange(ImplRef(new Impl(NewDoc(loading == FALSE), Utf8(rootName), loading != FALSE))) {
  (void)parent;
}

CXTPPropExchangeXMLNode::~CXTPPropExchangeXMLNode() = default;

namespace {

// Takes a parsed document as the root's new document. A storing root refuses
// a document whose root element has another name.
bool TakeDocument(CXTPPropExchange::Impl& root, DocRef fresh, bool parsed) {
  bool ok = parsed && fresh->xml.document_element();
  if (ok && !root.loading) ok = root.rootName == fresh->xml.document_element().name();
  if (ok) {
    fresh->deepest = -1;  // measured when first saved
    fresh->needsFilter = true;
  }
  root.doc = ok ? std::move(fresh) : NewDoc(!root.loading);
  root.ForgetIndexes();  // a new document may stand where the old one stood
  return ok;
}

}  // namespace

BOOL CXTPPropExchangeXMLNode::LoadFromFile(LPCTSTR path) {
  DocRef fresh = NewDoc();
  vplat::FileBuffer& bytes = fresh->file;
  const bool read = path && *path && vplat::ReadFileBytes(vplat::ToNativePath(path), bytes);
  const bool parsed = read && ParseBytes(*fresh, bytes.data(), bytes.size());
  return TakeDocument(*m_impl, std::move(fresh), parsed) ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::LoadFromString(const std::string& utf8Xml) {
  DocRef fresh = NewDoc();
  fresh->source = utf8Xml;
  const bool parsed = ParseBytes(*fresh, fresh->source.data(), fresh->source.size());
  return TakeDocument(*m_impl, std::move(fresh), parsed) ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::LoadFromString(const CString& xml) {
  DocRef fresh = NewDoc();
  const bool parsed = ParseKept(*fresh, vplat::WideToUtf8(xml.str()), pugi::encoding_utf8);
  return TakeDocument(*m_impl, std::move(fresh), parsed) ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::OnBeforeExchange() {
  if (m_impl->loading) {
    const pugi::xml_node e = m_impl->doc->xml.document_element();
    return e && m_impl->rootName == e.name() ? TRUE : FALSE;
  }
  return m_impl->MakeElement() ? TRUE : FALSE;
}

namespace {

// Writes the root's document through a writer made by `make` from the
// declaration and the filter switch, and returns what `finish` gives of it.
template <class Make, class Finish>
auto SaveDocument(CXTPPropExchange::Impl& root, bool formatted, Make make, Finish finish) {
  if (!root.loading) root.MakeElement();
  // Indentation grows with the depth, so a deeply nested document would
  // become quadratic in size: it is written without indentation.
  Doc& doc = *root.doc;
  if (formatted && doc.deepest < 0) doc.deepest = DeepestUpTo(doc.xml, kMaxIndentDepth);
  formatted = formatted && doc.deepest <= kMaxIndentDepth;
  Xml10Writer w = make(formatted ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                       doc.needsFilter);
  if (doc.made) {
    w.Reserve(doc.made->SizeHint());
    doc.made->Write(w, formatted);
  } else {
    const unsigned flags = (formatted ? pugi::format_indent : pugi::format_raw) | pugi::format_no_declaration;
    doc.xml.save(w, "  ", flags, pugi::encoding_utf8);
  }
  return finish(w);
}

}  // namespace

std::string CXTPPropExchangeXMLNode::SaveToString(BOOL formatted) const {
  return SaveDocument(
      *m_impl, formatted != FALSE, [](const char* start, bool filter) { return Xml10Writer(start, filter); },
      [](Xml10Writer& w) { return w.Finish(); });
}

BOOL CXTPPropExchangeXMLNode::SaveToFile(LPCTSTR path, BOOL formatted) {
  if (!path || !*path) return FALSE;
  // The text goes to the file as it is made: a large model's document is
  // never held twice.
  const auto produce = [this, formatted](const vplat::ByteSink& sink) {
    return SaveDocument(
        *m_impl, formatted != FALSE,
        [&sink](const char* start, bool filter) { return Xml10Writer(start, filter, sink); },
        [](Xml10Writer& w) { return w.FinishToSink(); });
  };
  return vplat::ReplaceFileWith(vplat::ToNativePath(path), produce) ? TRUE : FALSE;
}

CString CXTPPropExchangeXMLNode::GetRootName() const { return CString(vplat::Utf8ToWide(m_impl->rootName)); }

// ---------------------------------------------------------------------------
// Value helpers

bool PX_String(CXTPPropExchange* px, LPCTSTR key, CString& value) { return px && px->ExchangeString(key, value); }

bool PX_String(CXTPPropExchange* px, LPCTSTR key, CString& value, LPCTSTR def) {
  if (!px) return false;
  const CString d(def);
  return px->impl()->ExchangeString(key, value, &d);
}

bool PX_Int(CXTPPropExchange* px, LPCTSTR key, int& value) { return px && px->ExchangeInt(key, value); }

bool PX_Int(CXTPPropExchange* px, LPCTSTR key, int& value, int def) {
  return px && px->impl()->ExchangeNumber(key, value, &def);
}

bool PX_Long(CXTPPropExchange* px, LPCTSTR key, long& value) { return px && px->ExchangeLong(key, value); }
bool PX_DWord(CXTPPropExchange* px, LPCTSTR key, DWORD& value) { return px && px->ExchangeDWord(key, value); }
bool PX_Double(CXTPPropExchange* px, LPCTSTR key, double& value) { return px && px->ExchangeDouble(key, value); }

bool PX_Double(CXTPPropExchange* px, LPCTSTR key, double& value, double def) {
  return px && px->impl()->ExchangeNumber(key, value, &def);
}

bool PX_Float(CXTPPropExchange* px, LPCTSTR key, float& value) { return px && px->ExchangeFloat(key, value); }
bool PX_Bool(CXTPPropExchange* px, LPCTSTR key, bool& value) { return px && px->ExchangeBool(key, value); }

bool PX_Bool(CXTPPropExchange* px, LPCTSTR key, BOOL& value, BOOL def) {
  if (!px) return false;
  bool b = value != FALSE;
  const bool d = def != FALSE;
  if (!px->impl()->ExchangeBool(key, b, &d)) return false;
  value = b ? TRUE : FALSE;
  return true;
}
