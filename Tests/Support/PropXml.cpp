// Property exchanges stored to and loaded from XML text.
#include "Support/PropXml.h"

namespace vtest {

std::string StoreXml(const std::function<void(CXTPPropExchange*)>& exchange, const wchar_t* root, bool formatted) {
  CXTPPropExchangeXMLNode px(FALSE, nullptr, root);
  if (!px.OnBeforeExchange()) return std::string();
  exchange(&px);
  return px.SaveToString(formatted ? TRUE : FALSE);
}

bool LoadXml(const std::string& xml, const std::function<void(CXTPPropExchange*)>& exchange, const wchar_t* root) {
  CXTPPropExchangeXMLNode px(TRUE, nullptr, root);
  if (!px.LoadFromString(xml) || !px.OnBeforeExchange()) return false;
  exchange(&px);
  return true;
}

}  // namespace vtest
