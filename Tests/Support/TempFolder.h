// A fresh folder for one test, removed with its content afterwards, plus
// whole-file byte helpers. Paths are handed out in the Windows form.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Win/CodePage.h"

namespace vtest {

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vplat-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) m_native = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!m_native.empty()) std::filesystem::remove_all(m_native, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder with a trailing backslash, e.g. "\\tmp\\vplat-ab12cd\\".
  std::wstring Win() const { return ToWin(m_native) + L"\\"; }
  // A name (which may hold "\\") inside the folder, Windows form.
  std::wstring Win(const std::wstring& name) const { return Win() + name; }
  bool Exists(const std::wstring& name) const { return std::filesystem::exists(Native(name)); }
  // The native form of a name inside the folder ("\\" in it becomes "/").
  std::string Native(const std::wstring& name = std::wstring()) const {
    std::wstring n = name;
    for (auto& c : n) c = c == L'\\' ? L'/' : c;
    return m_native + "/" + vplat::WideToUtf8(n);
  }

 private:
  static std::wstring ToWin(const std::string& native) {
    std::wstring w = vplat::Utf8ToWide(native);
    for (auto& c : w) c = c == L'/' ? L'\\' : c;
    return w;
  }
  std::string m_native;
};

inline std::string ReadBytes(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& native, const std::string& bytes) {
  std::ofstream(native, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace vtest
