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

// The conversion to CString happens here, since the temporary folder hands out its path as a
// std::wstring.
CString SandboxFolder::Win() const { return CString(m_folder.Win()); }

Sandbox::Sandbox() {
  for (const CString& folder : {UserData(), Install(), Project()}) vplat::CreateFolder(folder.str());
  vplat::SetEnvironmentFolders(UserData(), Install(), Project());
  vplat::SetCurrentProjectFolder(Project());
}

// This body runs before m_root is destroyed, so the settings stop naming the folders before they
// are removed.
Sandbox::~Sandbox() {
  vplat::SetEnvironmentFolders(CString(), CString(), CString());
  vplat::SetCurrentProjectFolder(CString());
}

void Sandbox::SetCurrentProject(const CString& folder) { vplat::SetCurrentProjectFolder(folder); }

// The setter takes all three folders at once, so the other two are passed again unchanged. The
// current project folder is a separate setting and stays as it was.
void Sandbox::SetEnvironmentProject(const CString& folder) {
  vplat::SetEnvironmentFolders(UserData(), Install(), folder);
}

bool WriteFileBytes(const CString& path, const std::string& bytes) {
  std::ofstream out(vplat::ToNativePath(path.str()), std::ios::binary | std::ios::trunc);
  out << bytes;
  // A failed open leaves the stream in a failed state, so a missing folder also gives false.
  return static_cast<bool>(out);
}

std::string ReadFileBytes(const CString& path) { return ReadBytes(vplat::ToNativePath(path.str())); }

}  // namespace vtest
