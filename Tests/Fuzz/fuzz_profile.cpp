// Private-profile files of arbitrary bytes: reads, lists and a write that must read back.
#include <unistd.h>
#include <fstream>
#include <string>
#include "Win/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static const std::wstring path = L"/tmp/fuzz_profile_" + std::to_wstring(getpid()) + L".ini";
  const std::string native(path.begin(), path.end());
  std::ofstream(native, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<long>(size));
  wchar_t buf[64];
  GetPrivateProfileStringW(nullptr, nullptr, L"", buf, 64, path.c_str());
  GetPrivateProfileStringW(L"S", nullptr, L"", buf, 64, path.c_str());
  if (WritePrivateProfileStringW(L"s", L"K", L"值", path.c_str()) &&
      (GetPrivateProfileStringW(L"S", L"k", L"", buf, 64, path.c_str()) != 1 || buf[0] != L'值')) __builtin_trap();
  WritePrivateProfileStringW(L"S", nullptr, nullptr, path.c_str());
  unlink(native.c_str());
  return 0;
}
