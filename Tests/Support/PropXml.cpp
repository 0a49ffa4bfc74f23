// Property exchanges stored to and loaded from XML text.
#include "Support/PropXml.h"

#include <pugixml.hpp>

namespace vtest {

// Runs a caller's exchange function against an XML property exchange, storing or loading by the
// constructor's first argument, and lists element names with pugixml. The exchange object lives
// only for the call, so `exchange` must not keep its pointer.
std::string StoreXml(const std::function<void(CXTPPropExchange*)>& exchange, const wchar_t* root, bool formatted) {
  CXTPPropExchangeXMLNode px(FALSE, nullptr, root);
  if (!px.OnBeforeExchange()) return std::string();
  exchange(&px);
  return px.SaveToString(formatted ? TRUE : FALSE);
}

bool LoadXml(const std::string& xml, const std::function<void(CXTPPropExchange*)>& exchange, const wchar_t* root) {
  CXTPPropExchangeXMLNode px(TRUE, nullptr, root);
  // The text has to be parsed before OnBeforeExchange can look for the root in it.
  if (!px.LoadFromString(xml) || !px.OnBeforeExchange()) return false;
  exchange(&px);
  return true;
}

std::string ChildNames(const std::string& xml, const char* path) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return std::string();
  pugi::xml_node element = doc.document_element();
  // An unmatched path gives a null node, which has no children, so the result is empty without a
  // check.
  if (path && *path) element = element.first_element_by_path(path);
  std::string names;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    names += (names.empty() ? "" : " ") + std::string(child.name());
  }
  return names;
}

}  // namespace vtest
