// Shared pieces of the system data library tests: a sandbox holding the
// sample installation, the project defaults, and arrays shown as ID lists.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Support/Printers.h"
#include "Support/SampleInstall.h"
#include "Support/Sandbox.h"
#include "services/DMPubFolders.h"
#include "services/DefValueXRecord.h"
#include "services/SysData.h"

namespace systest {

// "a,b,c" of the items' IDs.
template <class T>
std::wstring Ids(const CArray<T>& items) {
  std::wstring out;
  for (const T& item : items) out += (out.empty() ? L"" : L",") + item.GetId().str();
  return out;
}

// "a,b,c" of the items' names.
template <class T>
std::wstring Names(const CArray<T>& items) {
  std::wstring out;
  for (const T& item : items) out += (out.empty() ? L"" : L",") + item.GetName().str();
  return out;
}

inline std::wstring Joined(const CStringArray& names) {
  std::wstring out;
  for (const CString& name : names) out += (out.empty() ? L"" : L",") + name.str();
  return out;
}

// A sandbox with the sample installation in its installation folder.
class SampleSandboxTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(vtest::CopySampleInstall(m_sandbox)); }
  void TearDown() override { AfxGetSysData()->CleanData(); }

  CString UserFolder() const { return m_sandbox.UserData() + L"SWMMUser\\"; }
  CString ParamFolder() const { return m_sandbox.Project() + L"VOSWMM\\Param\\"; }
  CString InstallUserFolder() const { return m_sandbox.Install() + L"UserDataCache\\SWMMUser\\"; }
  CString InstalledRainFile() const { return m_sandbox.Install() + L"Data\\Calculation\\雨量数据.scsi"; }
  CString UserRainFile() const { return m_sandbox.UserData() + L"Data\\Calculation\\雨量数据.scsi"; }

  // The project defaults, kept in the regional parameter file of the project.
  static void SetProjectDefaults(const CString& city, const CString& lidSolution, const CString& landuseSolution) {
    using Defaults = CSWMMDefValueXRecordReadWriter;
    ASSERT_TRUE(DMPub::SetParamConfig(Defaults::kSection, Defaults::kKeyCity, city));
    ASSERT_TRUE(DMPub::SetParamConfig(Defaults::kSection, Defaults::kKeyLidCtrlSln, lidSolution));
    ASSERT_TRUE(DMPub::SetParamConfig(Defaults::kSection, Defaults::kKeyLanduseSln, landuseSolution));
  }

  vtest::Sandbox m_sandbox;
};

}  // namespace systest
