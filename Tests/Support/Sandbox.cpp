// Sandbox folders for tests.
#include "Support/Sandbox.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Vo/AcadBase.h"
#include "Win/CodePage.h"
#include "Win/FileSystem.h"

namespace vtest {

namespace {

CString ToWin(const std::string& native) {
  std::wstring w = vplat::Utf8ToWide(native);
  for (wchar_t& c : w) c = c == L'/' ? L'\\' : c;
  return CString(w);
}

}  // namespace

SandboxFolder::SandboxFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vswmm-XXXXXX").string();
  if (::mkdtemp(tmpl.data())) m_native = tmpl;
}

SandboxFolder::~SandboxFolder() {
  std::error_code ec;
  if (!m_native.empty()) std::filesystem::remove_all(m_native, ec);
}

CString SandboxFolder::Win() const { return ToWin(m_native) + L"\\"; }

std::string SandboxFolder::Native(const CString& name) const { return vplat::ToNativePath((Win() + name).str()); }

Sandbox::Sandbox() {
  for (const CString& folder : {UserData(), Install(), Project()}) vplat::CreateFolder(folder.str());
  vplat::SetEnvironmentFolders(UserData(), Install(), Project());
  vplat::SetCurrentProjectFolder(Project());
}

Sandbox::~Sandbox() {
  vplat::SetEnvironmentFolders(CString(), CString(), CString());
  vplat::SetCurrentProjectFolder(CString());
}

void Sandbox::SetCurrentProject(const CString& folder) { vplat::SetCurrentProjectFolder(folder); }

void Sandbox::SetEnvironmentProject(const CString& folder) {
  vplat::SetEnvironmentFolders(UserData(), Install(), folder);
}

bool WriteFileBytes(const CString& path, const std::string& bytes) {
  std::ofstream out(vplat::ToNativePath(path.str()), std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

std::string ReadFileBytes(const CString& path) {
  std::ifstream in(vplat::ToNativePath(path.str()), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vtest
