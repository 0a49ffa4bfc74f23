// A fresh folder for one test of the services, removed with its content
// afterwards, and whole-file byte helpers.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Mfc/CString.h"
#include "Win/CodePage.h"

namespace svctest {

class TestFolder {
 public:
  TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vswmm-svc-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_native = pattern;
  }
  ~TestFolder() {
    std::error_code ignored;
    if (!m_native.empty()) std::filesystem::remove_all(m_native, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // The folder in the system's form, ending with a backslash, plus `name`
  // (which may hold backslashes).
  CString Win(const std::wstring& name = std::wstring()) const {
    std::wstring text = vplat::Utf8ToWide(m_native) + L"\\" + name;
    for (wchar_t& ch : text) ch = ch == L'/' ? L'\\' : ch;
    return CString(text);
  }
  // The native path of a name inside the folder.
  std::string Native(const std::wstring& name = std::wstring()) const {
    std::wstring text = name;
    for (wchar_t& ch : text) ch = ch == L'\\' ? L'/' : ch;
    return m_native + "/" + vplat::WideToUtf8(text);
  }
  bool Exists(const std::wstring& name) const { return std::filesystem::exists(Native(name)); }

 private:
  std::string m_native;
};

// A file's bytes; "" when it cannot be read.
inline std::string ReadBytes(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& native, const std::string& bytes) {
  std::ofstream(native, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace svctest
