// The property exchange over pugixml documents.
#include "Xtp/PropExchange.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "Win/CodePage.h"
#include "Win/FileBytes.h"
#include "Win/FileSystem.h"

namespace {

// One document shared by its root and every section taken from it. `live`
// lists the sections that point into it, so that removing elements can
// detach the sections inside them instead of leaving them dangling.
struct Doc {
  pugi::xml_document xml;
  std::unordered_set<CXTPPropExchange::Impl*> live;

  void DetachInside(pugi::xml_node parent);
};

// Parse options: keep a blank-only text when it is an element's only child
// (so "<ID>  </ID>" reads back "  "), keep comments and processing
// instructions so that a rewritten file loses nothing; DOCTYPEs are skipped.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi;

std::string Utf8(LPCTSTR text) { return text ? pugi::as_utf8(text) : std::string(); }

// Whether the text can be an element or attribute name in the file; an empty
// name or one holding blanks or markup characters would make a document that
// cannot be read back.
bool IsXmlName(const std::string& name) {
  if (name.empty()) return false;
  const auto first = static_cast<unsigned char>(name[0]);
  if (first == '-' || first == '.' || (first >= '0' && first <= '9')) return false;
  for (unsigned char c : name) {
    if (c >= 0x80 || c == '_' || c == ':' || c == '-' || c == '.') continue;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) continue;
    return false;
  }
  return true;
}

// The first child element of that name (processing instructions have names too).
pugi::xml_node FirstElement(pugi::xml_node parent, const char* name) {
  for (pugi::xml_node c = parent.child(name); c; c = c.next_sibling(name)) {
    if (c.type() == pugi::node_element) return c;
  }
  return pugi::xml_node();
}

pugi::xml_node NextElement(pugi::xml_node node, const char* name) {
  for (pugi::xml_node c = node.next_sibling(name); c; c = c.next_sibling(name)) {
    if (c.type() == pugi::node_element) return c;
  }
  return pugi::xml_node();
}

bool HasChildElement(pugi::xml_node node) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) return true;
  }
  return false;
}

// The text of an element: its direct text and CDATA children joined.
std::string TextOf(pugi::xml_node element) {
  std::string out;
  for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  }
  return out;
}

std::string_view TrimBlanks(std::string_view s) {
  const char* blanks = " \t\r\n";
  const size_t b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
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

template <class T>
std::string NumberText(T v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest exact form for floating point
  return std::string(buf, r.ptr);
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

// Collects the saved bytes. Only texts set by the exchange can hold a raw CR
// (loading turns every line end into LF and pugixml escapes CRs in
// attributes); writing it as a character reference keeps it on reload.
struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override {
    const char* p = static_cast<const char*>(data);
    const char* end = p + size;
    while (p < end) {
      const void* cr = std::memchr(p, '\r', static_cast<size_t>(end - p));
      const char* stop = cr ? static_cast<const char*>(cr) : end;
      out.append(p, stop);
      if (!cr) break;
      out += "&#13;";
      p = stop + 1;
    }
  }
};

constexpr int kMaxIndentDepth = 64;

// Whether some element lies more than `limit` levels below the document.
bool DeeperThan(const pugi::xml_document& xml, int limit) {
  int depth = 0;
  pugi::xml_node n = xml.first_child();
  while (n) {
    if (n.first_child()) {
      n = n.first_child();
      if (++depth > limit) return true;
      continue;
    }
    while (n && !n.next_sibling()) {
      n = n.parent();
      --depth;
    }
    if (n) n = n.next_sibling();
  }
  return false;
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

// Parses file bytes. pugixml reads the Unicode encodings and Latin-1 itself;
// any other declared encoding is decoded through iconv first.
pugi::xml_parse_result ParseBytes(pugi::xml_document& xml, const std::string& bytes) {
  const std::string declared = DeclaredEncoding(bytes);
  const bool pugiReads =
      declared.empty() || IsEncodingName(declared, {"utf-8", "utf8", "utf-16", "utf-16le", "utf-16be", "utf-32",
                                                    "utf-32le", "utf-32be", "iso-8859-1", "latin1", "us-ascii",
                                                    "ascii"});
  if (pugiReads) return xml.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_auto);
  if (!IconvKnows(declared)) {
    pugi::xml_parse_result bad;
    bad.status = pugi::status_io_error;
    return bad;
  }
  const std::string utf8 = pugi::as_utf8(vplat::MultiByteToWide(bytes, declared));
  return xml.load_buffer(utf8.data(), utf8.size(), kParseOptions, pugi::encoding_utf8);
}




}  // namespace

// ---------------------------------------------------------------------------
// Sections

struct CXTPPropExchange::Impl {
  std::shared_ptr<Doc> doc;
  pugi::xml_node node;   // a section's element; null once detached
  std::string rootName;  // the root only: the name of its element (UTF-8)
  bool isRoot = false;
  bool loading = true;
  bool compact = false;

  Impl(std::shared_ptr<Doc> d, pugi::xml_node n, bool load) : doc(std::move(d)), node(n), loading(load) {
    doc->live.insert(this);
  }
  Impl(std::shared_ptr<Doc> d, std::string root, bool load)
      : doc(std::move(d)), rootName(std::move(root)), isRoot(true), loading(load) {}
  ~Impl() {
    if (!isRoot) doc->live.erase(this);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // The section's element. The root looks its element up in the document
  // (which a load replaces) and, when `make` is set, creates it.
  pugi::xml_node Element(bool make) const {
    if (!isRoot) return node;
    pugi::xml_node e = FirstElement(doc->xml, rootName.c_str());
    if (!e && make && IsXmlName(rootName) && !doc->xml.document_element()) e = doc->xml.append_child(rootName.c_str());
    return e;
  }

  std::unique_ptr<CXTPPropExchange> Section(pugi::xml_node element) const {
    return std::make_unique<CXTPPropExchange>(std::make_shared<Impl>(doc, element, loading));
  }

  // Loading: `found` tells whether the key is there; false when there is no element.
  bool Load(const std::string& key, std::string& text, bool& found) const {
    found = false;
    const pugi::xml_node e = Element(false);
    if (!e || !IsXmlName(key)) return false;
    if (compact) {
      const pugi::xml_attribute a = e.attribute(key.c_str());
      if (!a) return true;
      text = a.value();
    } else {
      const pugi::xml_node c = FirstElement(e, key.c_str());
      if (!c) return true;
      text = TextOf(c);
    }
    found = true;
    return true;
  }

  // Storing: replaces the value of that key or adds it at the end.
  bool Store(const std::string& key, const std::string& text) const {
    pugi::xml_node e = Element(true);
    if (!e || !IsXmlName(key)) return false;
    if (compact) {
      pugi::xml_attribute a = e.attribute(key.c_str());
      if (!a) a = e.append_attribute(key.c_str());
      return a.set_value(text.c_str());
    }
    pugi::xml_node c = FirstElement(e, key.c_str());
    if (c) {
      if (HasChildElement(c)) doc->DetachInside(c);
      c.remove_children();
    } else {
      c = e.append_child(key.c_str());
    }
    if (!c) return false;
    if (text.empty()) return true;
    return c.append_child(pugi::node_pcdata).set_value(text.c_str());
  }

  template <class T>
  bool ExchangeNumber(LPCTSTR key, T& value) const {
    const std::string k = Utf8(key);
    if (!loading) return Store(k, NumberText(value));
    std::string text;
    bool found = false;
    if (!Load(k, text, found)) return false;
    return !found || ParseNumber(text, value);
  }
};

void Doc::DetachInside(pugi::xml_node parent) {
  for (CXTPPropExchange::Impl* s : live) {
    for (pugi::xml_node n = s->node.parent(); n; n = n.parent()) {
      if (n == parent) {
        s->node = pugi::xml_node();
        break;
      }
    }
  }
}

CXTPPropExchange::CXTPPropExchange(std::shared_ptr<Impl> impl) : m_impl(std::move(impl)) {}
CXTPPropExchange::~CXTPPropExchange() = default;

BOOL CXTPPropExchange::IsLoading() const { return m_impl->loading ? TRUE : FALSE; }
void CXTPPropExchange::SetLoading(BOOL loading) { m_impl->loading = loading != FALSE; }
void CXTPPropExchange::SetCompactMode(BOOL compact) { m_impl->compact = compact != FALSE; }
BOOL CXTPPropExchange::IsCompactMode() const { return m_impl->compact ? TRUE : FALSE; }

std::unique_ptr<CXTPPropExchange> CXTPPropExchange::GetSection(LPCTSTR name) {
  const std::string n = Utf8(name);
  pugi::xml_node e = m_impl->Element(!m_impl->loading);
  if (!e || !IsXmlName(n)) return nullptr;
  pugi::xml_node c = FirstElement(e, n.c_str());
  if (!c && !m_impl->loading) c = e.append_child(n.c_str());
  if (!c) return nullptr;
  return m_impl->Section(c);
}

std::unique_ptr<CXTPPropExchange> CXTPPropExchange::AddSection(LPCTSTR name) {
  if (m_impl->loading) return GetSection(name);
  const std::string n = Utf8(name);
  pugi::xml_node e = m_impl->Element(true);
  if (!e || !IsXmlName(n)) return nullptr;
  return m_impl->Section(e.append_child(n.c_str()));
}

void CXTPPropExchange::EmptySection() {
  if (m_impl->loading) return;
  pugi::xml_node e = m_impl->Element(true);
  if (!e) return;
  m_impl->doc->DetachInside(e);
  e.remove_children();
  e.remove_attributes();
}

std::unique_ptr<CXTPPropExchangeEnumerator> CXTPPropExchange::GetEnumerator(LPCTSTR name) {
  return std::make_unique<CXTPPropExchangeEnumerator>(this, name);
}

CString CXTPPropExchange::GetSectionName() const {
  if (m_impl->isRoot) return CString(pugi::as_wide(m_impl->rootName));
  return CString(pugi::as_wide(m_impl->node.name()));
}

bool CXTPPropExchange::ExchangeString(LPCTSTR key, CString& value) {
  const std::string k = Utf8(key);
  if (!m_impl->loading) return m_impl->Store(k, pugi::as_utf8(value.str()));
  std::string text;
  bool found = false;
  if (!m_impl->Load(k, text, found)) return false;
  if (found) value = CString(pugi::as_wide(text));
  return true;
}

bool CXTPPropExchange::ExchangeInt(LPCTSTR key, int& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeLong(LPCTSTR key, long& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeDWord(LPCTSTR key, DWORD& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeDouble(LPCTSTR key, double& value) { return m_impl->ExchangeNumber(key, value); }
bool CXTPPropExchange::ExchangeFloat(LPCTSTR key, float& value) { return m_impl->ExchangeNumber(key, value); }

bool CXTPPropExchange::ExchangeBool(LPCTSTR key, bool& value) {
  const std::string k = Utf8(key);
  if (!m_impl->loading) return m_impl->Store(k, value ? "1" : "0");
  std::string text;
  bool found = false;
  if (!m_impl->Load(k, text, found)) return false;
  return !found || ParseBool(text, value);
}

bool CXTPPropExchange::HasValue(LPCTSTR key) const {
  if (!m_impl->loading) return false;
  std::string text;
  bool found = false;
  return m_impl->Load(Utf8(key), text, found) && found;
}

pugi::xml_node CXTPPropExchange::Node() const { return m_impl->Element(false); }

// ---------------------------------------------------------------------------
// Enumerator

CXTPPropExchangeEnumerator::CXTPPropExchangeEnumerator(CXTPPropExchange* parent, LPCTSTR name)
    : m_parent(parent ? parent->impl() : nullptr), m_name(Utf8(name)) {}

CXTPPropExchangeEnumerator::~CXTPPropExchangeEnumerator() = default;

POSITION CXTPPropExchangeEnumerator::GetPosition(DWORD count) {
  (void)count;
  m_cursor.reset();
  if (!m_parent || !IsXmlName(m_name)) return nullptr;
  if (!m_parent->loading) return m_parent->Element(true) ? reinterpret_cast<POSITION>(this) : nullptr;
  const pugi::xml_node first = FirstElement(m_parent->Element(false), m_name.c_str());
  if (!first) return nullptr;
  m_cursor = std::make_shared<CXTPPropExchange::Impl>(m_parent->doc, first, true);
  return reinterpret_cast<POSITION>(first.internal_object());
}

std::unique_ptr<CXTPPropExchange> CXTPPropExchangeEnumerator::GetNext(POSITION& pos) {
  if (!pos || !m_parent) {
    pos = nullptr;
    return nullptr;
  }
  if (!m_parent->loading) {
    pugi::xml_node e = m_parent->Element(true);
    if (!e || !IsXmlName(m_name)) {
      pos = nullptr;
      return nullptr;
    }
    return m_parent->Section(e.append_child(m_name.c_str()));
  }
  if (!m_cursor || !m_cursor->node) {
    pos = nullptr;
    return nullptr;
  }
  const pugi::xml_node current = m_cursor->node;
  const pugi::xml_node next = NextElement(current, m_name.c_str());
  m_cursor->node = next;
  pos = next ? reinterpret_cast<POSITION>(next.internal_object()) : nullptr;
  return m_parent->Section(current);
}

// ---------------------------------------------------------------------------
// The document root

CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(BOOL loading, CXTPPropExchangeXMLNode* parent, LPCTSTR rootName)
    : CXTPPropExchange(std::make_shared<Impl>(std::make_shared<Doc>(), Utf8(rootName), loading != FALSE)) {
  (void)parent;
}

CXTPPropExchangeXMLNode::~CXTPPropExchangeXMLNode() = default;

namespace {

// Takes a parsed document as the root's new document. A storing root refuses
// a document whose root element has another name.
bool TakeDocument(CXTPPropExchange::Impl& root, std::shared_ptr<Doc> fresh, bool parsed) {
  bool ok = parsed && fresh->xml.document_element();
  if (ok && !root.loading) ok = root.rootName == fresh->xml.document_element().name();
  root.doc = ok ? std::move(fresh) : std::make_shared<Doc>();
  return ok;
}

}  // namespace

BOOL CXTPPropExchangeXMLNode::LoadFromFile(LPCTSTR path) {
  std::string bytes;
  const bool read = path && *path && vplat::ReadFileBytes(vplat::ToNativePath(path), bytes);
  auto fresh = std::make_shared<Doc>();
  const bool parsed = read && ParseBytes(fresh->xml, bytes);
  return TakeDocument(*m_impl, std::move(fresh), parsed) ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::LoadFromString(const std::string& utf8Xml) {
  auto fresh = std::make_shared<Doc>();
  const bool parsed = ParseBytes(fresh->xml, utf8Xml);
  return TakeDocument(*m_impl, std::move(fresh), parsed) ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::LoadFromString(const CString& xml) {
  auto fresh = std::make_shared<Doc>();
  const std::string utf8 = pugi::as_utf8(xml.str());
  const bool parsed = fresh->xml.load_buffer(utf8.data(), utf8.size(), kParseOptions, pugi::encoding_utf8);
  return TakeDocument(*m_impl, std::move(fresh), parsed) ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::OnBeforeExchange() {
  if (m_impl->loading) {
    const pugi::xml_node e = m_impl->doc->xml.document_element();
    return e && m_impl->rootName == e.name() ? TRUE : FALSE;
  }
  return m_impl->Element(true) ? TRUE : FALSE;
}

std::string CXTPPropExchangeXMLNode::SaveToString(BOOL formatted) const {
  if (!m_impl->loading) m_impl->Element(true);
  // Indentation grows with the depth, so a deeply nested document would
  // become quadratic in size: it is written without indentation.
  formatted = formatted && !DeeperThan(m_impl->doc->xml, kMaxIndentDepth);
  StringWriter w;
  w.out = formatted ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const unsigned flags = (formatted ? pugi::format_indent : pugi::format_raw) | pugi::format_no_declaration;
  m_impl->doc->xml.save(w, "  ", flags, pugi::encoding_utf8);
  return w.out;
}

BOOL CXTPPropExchangeXMLNode::SaveToFile(LPCTSTR path, BOOL formatted) {
  if (!path || !*path) return FALSE;
  return vplat::ReplaceFileBytes(vplat::ToNativePath(path), SaveToString(formatted)) ? TRUE : FALSE;
}

CString CXTPPropExchangeXMLNode::GetRootName() const { return CString(pugi::as_wide(m_impl->rootName)); }

// ---------------------------------------------------------------------------
// Value helpers

namespace {

// Loading a key that a section lacks: sets the default and says so.
template <class T, class D>
bool TakeDefault(CXTPPropExchange* px, LPCTSTR key, T& value, const D& def) {
  if (!px->IsLoading() || !px->Node() || px->HasValue(key)) return false;
  value = def;
  return true;
}

}  // namespace

bool PX_String(CXTPPropExchange* px, LPCTSTR key, CString& value) { return px && px->ExchangeString(key, value); }

bool PX_String(CXTPPropExchange* px, LPCTSTR key, CString& value, LPCTSTR def) {
  if (!px) return false;
  if (TakeDefault(px, key, value, CString(def))) return true;
  return px->ExchangeString(key, value);
}

bool PX_Int(CXTPPropExchange* px, LPCTSTR key, int& value) { return px && px->ExchangeInt(key, value); }

bool PX_Int(CXTPPropExchange* px, LPCTSTR key, int& value, int def) {
  if (!px) return false;
  if (TakeDefault(px, key, value, def)) return true;
  return px->ExchangeInt(key, value);
}

bool PX_Long(CXTPPropExchange* px, LPCTSTR key, long& value) { return px && px->ExchangeLong(key, value); }
bool PX_DWord(CXTPPropExchange* px, LPCTSTR key, DWORD& value) { return px && px->ExchangeDWord(key, value); }
bool PX_Double(CXTPPropExchange* px, LPCTSTR key, double& value) { return px && px->ExchangeDouble(key, value); }

bool PX_Double(CXTPPropExchange* px, LPCTSTR key, double& value, double def) {
  if (!px) return false;
  if (TakeDefault(px, key, value, def)) return true;
  return px->ExchangeDouble(key, value);
}

bool PX_Float(CXTPPropExchange* px, LPCTSTR key, float& value) { return px && px->ExchangeFloat(key, value); }
bool PX_Bool(CXTPPropExchange* px, LPCTSTR key, bool& value) { return px && px->ExchangeBool(key, value); }

bool PX_Bool(CXTPPropExchange* px, LPCTSTR key, BOOL& value, BOOL def) {
  if (!px) return false;
  if (TakeDefault(px, key, value, def)) return true;
  bool b = value != FALSE;
  if (!px->ExchangeBool(key, b)) return false;
  value = b ? TRUE : FALSE;
  return true;
}
