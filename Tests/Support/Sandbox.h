// Sandbox folders: a fresh temporary folder per test, removed with its content
// afterwards, optionally handed to the environment object as the user data,
// installation and project folders (Windows form, trailing backslash).
#pragma once

#include <string>

#include "Mfc/CString.h"
#include "Support/TempFolder.h"

namespace vtest {

// A fresh, empty folder that lives as long as the object.
class SandboxFolder {
 public:
  SandboxFolder() = default;

  // The folder in Windows form with a trailing backslash ("\tmp\vswmm-ab12cd\").
  CString Win() const;
  // A name inside the folder ("a\b.ini" may hold backslashes), Windows form.
  CString Win(const CString& name) const { return Win() + name; }
  // The operating system's form of a name inside the folder.
  std::string Native(const CString& name = CString()) const { return m_folder.Native(name.str()); }

 private:
  TempFolder m_folder;
};

// Three sandbox folders ("UserData\", "Install\", "Project\" inside one
// sandbox) set as the environment's folders while it lives; the current
// project folder is the project one too. On destruction every folder setting
// is emptied and the folders are removed.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  CString UserData() const { return m_root.Win(L"UserData\\"); }
  CString Install() const { return m_root.Win(L"Install\\"); }
  CString Project() const { return m_root.Win(L"Project\\"); }
  const SandboxFolder& Root() const { return m_root; }
  // Changes the current project folder (an empty text for none).
  void SetCurrentProject(const CString& folder);
  // Changes the environment's project folder (an empty text for none).
  void SetEnvironmentProject(const CString& folder);

 private:
  SandboxFolder m_root;
};

// Writes bytes to a file (Windows or native form), replacing it; makes no folder.
bool WriteFileBytes(const CString& path, const std::string& bytes);
// A whole file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const CString& path);

}  // namespace vtest
