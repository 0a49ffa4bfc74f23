// Private-profile files of arbitrary bytes: reads, lists and a write that must read back.
#include "Support/FuzzInputFile.h"
#include "Win/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static const vtest::FuzzInputFile file("fuzz_profile");
  const CString path = file.Write(data, size);
  wchar_t buf[64];
  GetPrivateProfileStringW(nullptr, nullptr, L"", buf, 64, path);
  GetPrivateProfileStringW(L"S", nullptr, L"", buf, 64, path);
  if (WritePrivateProfileStringW(L"s", L"K", L"值", path) &&
      (GetPrivateProfileStringW(L"S", L"k", L"", buf, 64, path) != 1 || buf[0] != L'值')) __builtin_trap();
  WritePrivateProfileStringW(L"S", nullptr, nullptr, path);
  return 0;
}
