// Folders of the user and the project, and the INI settings kept in them.
#include "services/DMPubFolders.h"

#include "Mfc/ShellPath.h"
#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Win/Profile.h"

namespace {

constexpr DWORD kConfigBufferLength = 255;       // characters, terminator included
constexpr DWORD kDefaultProjectBufferLength = 512;

// Reads a value through a buffer of `length` characters ("" by default).
CString ReadProfile(const CString& file, const CString& section, const CString& key, DWORD length) {
  CString value;
  const DWORD count = GetPrivateProfileStringW(section, key, L"", value.GetBuffer(static_cast<int>(length)), length,
                                               file);
  value.ReleaseBuffer(static_cast<int>(count));
  return value;
}

// A value of an existing INI file, trailing white space removed; "" when the
// file is missing or the section or the key is empty.
CString ReadConfig(const CString& file, const CString& section, const CString& key) {
  if (section.IsEmpty() || key.IsEmpty() || !VoFndBaseU::IsFileExist(file)) return CString();
  CString value = ReadProfile(file, section, key, kConfigBufferLength);
  value.TrimRight();
  return value;
}

// The Windows write result; 0 when there is no file or the section or the
// key is empty.
int WriteConfig(const CString& file, const CString& section, const CString& key, const CString& value) {
  if (file.IsEmpty() || section.IsEmpty() || key.IsEmpty()) return 0;
  return WritePrivateProfileStringW(section, key, value, file);
}

// Param\DefSolution.ini in the project data folder (made when missing); ""
// when there is no project folder.
CString DefaultProjectFile() {
  CString file = DMPub::GetSWMMProjPath(1);
  if (file.IsEmpty()) return file;
  PathAppendW(file, L"Param\\DefSolution.ini");
  return file;
}

void CreateFolderIf(int bCreate, const CString& folder) {
  if (bCreate) VoFndBaseU::CreateFolder(folder);
}

}  // namespace

CString GetUserDataRoot() { return VoAcadBase::GetEnvironment().GetUserDataFolder(); }

CString GetInstallRoot() { return VoAcadBase::GetEnvironment().GetInstallFolder(); }

namespace DMPub {

CString GetUserConfigPath() {
  const CString root = GetUserDataRoot();
  if (root.IsEmpty()) return CString();
  return root + L"SWMMUser\\";
}

CString GetSysConfigFile() {
  const CString folder = GetUserConfigPath();
  if (folder.IsEmpty()) return CString();
  return folder + L"UserConfig.ini";
}

CString GetSWMMProjPath(int bCreate) {
  CString folder = VoAcadBase::GetProjectFolder();
  if (folder.IsEmpty()) folder = VoAcadBase::GetEnvironment().GetProjectFolder();
  if (folder.IsEmpty()) return CString();
  folder.TrimRight(L'\\');
  folder += L"\\VOSWMM\\";
  CreateFolderIf(bCreate, folder);
  return folder;
}

CString GetSWMMProjParamPath(int bCreate) {
  CString folder = GetSWMMProjPath(bCreate);
  folder.TrimRight();
  if (folder.IsEmpty()) return folder;
  folder += L"Param\\";
  CreateFolderIf(bCreate, folder);
  return folder;
}

CString GetParamConfigFile() {
  const CString folder = GetSWMMProjPath(1);
  if (folder.IsEmpty()) return CString();
  return folder + L"年径流地域参数.jl";
}

CString GetSysConfig(const CString& section, const CString& key) {
  return ReadConfig(GetSysConfigFile(), section, key);
}

int SetSysConfig(const CString& section, const CString& key, const CString& value) {
  const CString file = GetSysConfigFile();
  if (!VoFndBaseU::IsFileExist(file)) return 0;
  return WriteConfig(file, section, key, value);
}

CString GetParamConfig(const CString& section, const CString& key) {
  return ReadConfig(GetParamConfigFile(), section, key);
}

int SetParamConfig(const CString& section, const CString& key, const CString& value) {
  return WriteConfig(GetParamConfigFile(), section, key, value);
}

unsigned long GetDefaultProject(const CString& section, const CString& key, CString& value) {
  const CString file = DefaultProjectFile();
  if (section.IsEmpty() || key.IsEmpty() || !VoFndBaseU::IsFileExist(file)) return 0;
  value = ReadProfile(file, section, key, kDefaultProjectBufferLength);
  return static_cast<unsigned long>(value.GetLength());
}

int SetDefaultProject(const CString& section, const CString& key, const CString& value) {
  return WriteConfig(DefaultProjectFile(), section, key, value);
}

}  // namespace DMPub
