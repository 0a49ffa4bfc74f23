// The property exchange: one interface that both stores records into and
// loads them from the sections of an XML document.
//
// A section is one XML element. Values are child elements (element form) or
// attributes of the section's element (compact form), chosen per section.
// Typed values: a key missing on load leaves the value unchanged and counts as
// success; a text that does not parse as the type fails and leaves the value.
// Numbers are written and read in the C locale: integers in decimal, doubles
// in the shortest form that reads back exactly; surrounding blanks are allowed
// on load, anything else after the number fails ("1.5abc"). Texts are kept
// exactly, blanks at either end and line ends included (only a NUL character
// ends a text); an empty text is written as an empty element or attribute.
// Saved documents are XML 1.0 whatever their texts hold: a character XML 1.0
// cannot carry (a control character other than tab, LF and CR; U+FFFE and
// U+FFFF; a lone surrogate; a value beyond U+10FFFF; a byte of a loaded file
// that is no UTF-8) is stored and saved as U+FFFD, the replacement
// character, and loads back as that.
// Keys and section names must be XML names: an empty one, or one holding
// blanks, markup characters or characters XML cannot carry, or starting with
// a digit, fails the value and gives a null section. Keys and sections are
// found in time independent of how many a section holds (the first of a name
// wins), and a value read with a default is looked up once.
// Sections are handed out as owned objects; destroying one releases it. A
// section keeps its document alive, so it may outlive the root (a section
// taken before the root loads again stays on the old document). A section
// whose element was removed by EmptySection of an ancestor is detached: its
// values fail and it hands out no sections.
// A new section takes its parent's loading mode and starts in element form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Mfc/CString.h"
#include "Win/WinTypes.h"
#include "Xtp/NameText.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class CXTPPropExchangeEnumerator;

namespace vplat {

// A counted reference to an object that keeps its own count (`refs`, 1 for
// the reference that made it); the last reference deletes the object. One
// thread at a time uses a document and its sections, so the count is a plain
// one.
template <class T>
class CountedRef {
 public:
  CountedRef() = default;
  explicit CountedRef(T* adopted) noexcept : m_p(adopted) {}
  CountedRef(const CountedRef& other) noexcept : m_p(other.m_p) {
    if (m_p) ++m_p->refs;
  }
  CountedRef(CountedRef&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
  CountedRef& operator=(CountedRef other) noexcept {
    std::swap(m_p, other.m_p);
    return *this;
  }
  ~CountedRef() {
    if (m_p && --m_p->refs == 0) delete m_p;
  }
  T* get() const noexcept { return m_p; }
  T* operator->() const noexcept { return m_p; }
  T& operator*() const noexcept { return *m_p; }
  explicit operator bool() const noexcept { return m_p != nullptr; }
  void reset() noexcept { CountedRef().swap(*this); }
  void swap(CountedRef& other) noexcept { std::swap(m_p, other.m_p); }

 private:
  T* m_p = nullptr;
};

}  // namespace vplat

class CXTPPropExchange {
 public:
  struct Impl;
  // The state of a section, which the section shares with the enumerators
  // taken from it.
  using ImplRef = vplat::CountedRef<Impl>;
  explicit CXTPPropExchange(ImplRef impl);
  virtual ~CXTPPropExchange();
  CXTPPropExchange(const CXTPPropExchange&) = delete;
  CXTPPropExchange& operator=(const CXTPPropExchange&) = delete;

  // Mode
  BOOL IsLoading() const;
  BOOL IsStoring() const { return !IsLoading(); }
  // Switches this exchange (and sections taken from it later) between loading and storing.
  void SetLoading(BOOL loading);
  // Compact form: this section's values are attributes of its element.
  void SetCompactMode(BOOL compact);
  BOOL IsCompactMode() const;
  // Kept for callers that set it; it changes nothing.
  void SetStoreOption(int option) { (void)option; }

  // Sections
  // Loading: the first child element of that name, or null when there is none.
  // Storing: the first child element of that name, made when there is none.
  std::unique_ptr<CXTPPropExchange> GetSection(LPCTSTR name);
  // Storing: always appends a new child element. Loading: as GetSection.
  std::unique_ptr<CXTPPropExchange> AddSection(LPCTSTR name);
  // Removes every child element and attribute of this section (storing only).
  void EmptySection();
  // Visits the child elements of one name: see CXTPPropExchangeEnumerator.
  std::unique_ptr<CXTPPropExchangeEnumerator> GetEnumerator(LPCTSTR name);
  // The element's name.
  CString GetSectionName() const;

  // Typed values; the result says whether the value was exchanged.
  bool ExchangeString(LPCTSTR key, CString& value);
  bool ExchangeInt(LPCTSTR key, int& value);
  bool ExchangeLong(LPCTSTR key, long& value);
  bool ExchangeDWord(LPCTSTR key, DWORD& value);
  bool ExchangeDouble(LPCTSTR key, double& value);
  bool ExchangeFloat(LPCTSTR key, float& value);
  // Yes/no: stored "1"/"0"; loads "1"/"0" and "true"/"false" ignoring case.
  bool ExchangeBool(LPCTSTR key, bool& value);
  // Whether the key is present in this section (loading); false when storing.
  bool HasValue(LPCTSTR key) const;
  // For the platform's own value helpers: a text of printable ASCII
  // exchanged without wide conversion. Storing sets the key's text (false
  // for one holding anything else); loading looks the key up once and gives
  // its text, `found` telling whether the key is there (a missing key leaves
  // `text`). False when the section has no element or the key is no name.
  bool ExchangeAscii(LPCTSTR key, std::string& text, bool& found);

  // The element behind this section, for the platform's own extensions.
  pugi::xml_node Node() const;
  const ImplRef& impl() const { return m_impl; }

  // Sections come and go by the hundred thousand: their objects are kept
  // for reuse by the thread that frees them.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

 protected:
  ImplRef m_impl;
};

// Enumerator of like-named children. Loading: GetPosition gives a position on
// the first such child (null when there is none) and GetNext hands out the
// children in document order, setting the position to null after the last.
// Storing: GetPosition gives a non-null position and every GetNext appends a
// new child of that name; the caller's count ends the loop.
// The position is a token: the enumerator keeps its own place, so each step
// costs the same however many children there are. A null position, a null
// parent or an empty name give null sections. The enumerator keeps the
// parent's document alive and may outlive the parent object.
class CXTPPropExchangeEnumerator {
 public:
  CXTPPropExchangeEnumerator(CXTPPropExchange* parent, LPCTSTR name);
  ~CXTPPropExchangeEnumerator();
  CXTPPropExchangeEnumerator(const CXTPPropExchangeEnumerator&) = delete;
  CXTPPropExchangeEnumerator& operator=(const CXTPPropExchangeEnumerator&) = delete;
  POSITION GetPosition(DWORD count = 0);
  std::unique_ptr<CXTPPropExchange> GetNext(POSITION& pos);

 private:
  CXTPPropExchange::ImplRef m_parent;
  vplat::NameText m_name;
  CXTPPropExchange::ImplRef m_cursor;  // loading: the next child to hand out
};

// The root of an XML document. Files are written in UTF-8 with a declaration;
// no DTD or external entity is ever resolved.
class CXTPPropExchangeXMLNode : public CXTPPropExchange {
 public:
  // `parent` is accepted for the host's form and must be null.
  CXTPPropExchangeXMLNode(BOOL loading, CXTPPropExchangeXMLNode* parent, LPCTSTR rootName);
  ~CXTPPropExchangeXMLNode() override;

  // Loads a document; false (and an empty document) when it cannot be read or
  // parsed. The encoding comes from a byte-order mark or the declaration
  // (UTF-8/16/32, Latin-1, and any other name iconv knows, such as GB2312);
  // UTF-8 otherwise. Raw line ends in a file read as "\n", as XML wants (a CR
  // in a text is saved as a character reference, so it reads back). DOCTYPEs
  // are skipped and entities other than the five XML ones and character
  // references stay as they stand. When storing, a document whose root
  // element has another name counts as a failed load too; after a failed
  // load a storing root starts over with an empty root element.
  // Sections taken before a load stay on the old document.
  BOOL LoadFromFile(LPCTSTR path);
  // The bytes as a file would hold them (any encoding, as LoadFromFile).
  BOOL LoadFromString(const std::string& utf8Xml);
  // An already decoded text; an encoding in its declaration is ignored.
  BOOL LoadFromString(const CString& xml);
  // Makes sure of the root element: storing creates it when missing; loading
  // fails when the document's root element has another name or is missing.
  BOOL OnBeforeExchange();
  // Saves the document in UTF-8 with a declaration; false when the file
  // cannot be written (the folder is never made). The file is replaced only
  // once the new one is complete, so a failed save leaves the old file.
  // Formatted output indents by two blanks (texts never get blanks added); a
  // document nested more than 64 levels deep is written without indentation.
  BOOL SaveToFile(LPCTSTR path, BOOL formatted = TRUE);
  std::string SaveToString(BOOL formatted = TRUE) const;
  CString GetRootName() const;
};

// Value helpers in the host's form; see the typed values above.
bool PX_String(CXTPPropExchange* px, LPCTSTR key, CString& value);
// Loading a missing key gives `def`.
bool PX_String(CXTPPropExchange* px, LPCTSTR key, CString& value, LPCTSTR def);
bool PX_Int(CXTPPropExchange* px, LPCTSTR key, int& value);
bool PX_Int(CXTPPropExchange* px, LPCTSTR key, int& value, int def);
bool PX_Long(CXTPPropExchange* px, LPCTSTR key, long& value);
bool PX_DWord(CXTPPropExchange* px, LPCTSTR key, DWORD& value);
bool PX_Double(CXTPPropExchange* px, LPCTSTR key, double& value);
bool PX_Double(CXTPPropExchange* px, LPCTSTR key, double& value, double def);
bool PX_Float(CXTPPropExchange* px, LPCTSTR key, float& value);
// Stored "1"/"0"; loads "1"/"0" and "true"/"false" ignoring case.
bool PX_Bool(CXTPPropExchange* px, LPCTSTR key, bool& value);
bool PX_Bool(CXTPPropExchange* px, LPCTSTR key, BOOL& value, BOOL def);
