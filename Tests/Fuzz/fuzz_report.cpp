// Arbitrary bytes as the engine's report, read by the summary-table reader:
// every entry it takes is a pair of whole words.
#include "DataManager.h"
#include "Support/FuzzInputFile.h"

namespace {

bool IsWord(const CString& text) { return !text.IsEmpty() && text.FindOneOf(L" \t\r\n\v\f") < 0; }

void ReadTable(CString& path, const wchar_t* title, int column) {
  CStringArray names;
  CStringArray values;
  const int taken = CDataManager::ReportGetData(path, title, column, names, values);
  if ((taken == 1) != (names.GetSize() > 0) || names.GetSize() != values.GetSize()) __builtin_trap();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    if (!IsWord(names[i]) || !IsWord(values[i])) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static const vtest::FuzzInputFile file("fuzz_report");
  CString path = file.Write(data, size);
  ReadTable(path, L"排放口负荷总结", 4);
  ReadTable(path, L"节点洪流总结", 5);
  return 0;
}
