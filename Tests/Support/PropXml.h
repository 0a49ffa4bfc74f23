// Property exchanges stored to and loaded from XML text, for tests of the
// records' DoExchange, and the shape of such text read with the XML library.
#pragma once

#include <functional>
#include <string>

#include "Xtp/PropExchange.h"

namespace vtest {

// Stores through `exchange` into a fresh document whose root is `root` and
// gives the document's XML text (unformatted unless asked).
std::string StoreXml(const std::function<void(CXTPPropExchange*)>& exchange, const wchar_t* root = L"Root",
                     bool formatted = false);
// Loads `xml` and runs `exchange` on its root `root`; false when the text does
// not parse or its root has another name (exchange is then not run).
bool LoadXml(const std::string& xml, const std::function<void(CXTPPropExchange*)>& exchange,
             const wchar_t* root = L"Root");

// The names of the child elements, in document order and joined by blanks
// ("sName bInited eType"), of the root element of `xml` or, with `path`
// ("Records", "A/B"), of the element that path names below the root (each
// step the first child of that name); "" when the text does not parse or
// there is no such element.
std::string ChildNames(const std::string& xml, const char* path = "");

// A record's DoExchange stored into the root; its result goes to *result when given.
template <class Record>
std::string StoreRecordXml(Record& record, const wchar_t* root = L"Root", int* result = nullptr) {
  return StoreXml([&](CXTPPropExchange* px) {
    const int r = record.DoExchange(px);
    if (result) *result = r;
  }, root);
}

// A record's DoExchange loaded from the root of `xml`; the DoExchange result,
// or -1 when the text could not be loaded.
template <class Record>
int LoadRecordXml(Record& record, const std::string& xml, const wchar_t* root = L"Root") {
  int result = -1;
  LoadXml(xml, [&](CXTPPropExchange* px) { result = record.DoExchange(px); }, root);
  return result;
}

// Store into XML, then load a fresh copy of Record from that text.
template <class Record>
Record RoundTripXml(Record& source, const wchar_t* root = L"Root") {
  const std::string xml = StoreRecordXml(source, root);
  Record loaded;
  LoadRecordXml(loaded, xml, root);
  return loaded;
}

}  // namespace vtest
