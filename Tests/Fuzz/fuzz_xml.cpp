// Loads arbitrary bytes as an XML document and walks its sections, records and values.
#include <string>

#include "Xtp/PropExchange.h"

static void Walk(CXTPPropExchange* px, int depth) {
  CString text;
  double d = 0;
  if (depth > 4 || !PX_String(px, L"ID", text) || !PX_Double(px, L"d", d)) return;
  auto en = px->GetEnumerator(L"Record");
  for (POSITION pos = en->GetPosition(0); pos;) Walk(en->GetNext(pos).get(), depth + 1);
  if (auto records = px->GetSection(L"Records")) Walk(records.get(), depth + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"ZelData");
  if (px.LoadFromString(std::string(reinterpret_cast<const char*>(data), size)) && px.OnBeforeExchange()) Walk(&px, 0);
  return px.SaveToString(TRUE).empty();  // never empty (the declaration at least): always 0
}
