// Folders of the user and the project, and the INI settings in them, in a
// sandbox of test folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Support/Printers.h"
#include "Support/TempFolder.h"
#include "Vo/AcadBase.h"
#include "services/DMPubFolders.h"

namespace {

// The environment points into a fresh test folder: user data "user\\",
// installation "inst\\" and the current project "proj\\".
class FoldersTest : public testing::Test {
 protected:
  // Makes the user configuration folder and the bare project folder only. VOSWMM, Param and the
  // INI files are left out, because the tests check which calls create them.
  void SetUp() override {
    std::filesystem::create_directories(m_root.Native(L"user/SWMMUser"));
    std::filesystem::create_directories(m_root.Native(L"proj"));
    // The third folder is the environment's project, left empty so that the project can only come
    // from SetCurrentProjectFolder.
    vplat::SetEnvironmentFolders(m_root.Win(L"user"), m_root.Win(L"inst"), CString());
    vplat::SetCurrentProjectFolder(m_root.Win(L"proj"));
  }
  // These settings live outside the fixture, so they are cleared to keep a later test from
  // resolving paths into a folder of this one.
  void TearDown() override {
    vplat::SetEnvironmentFolders(CString(), CString(), CString());
    vplat::SetCurrentProjectFolder(CString());
  }
  // Both sources of the project folder must be empty, since the environment's is used when the
  // current one is not set. User data stays available, so a failure can only be due to the
  // project.
  void NoProject() {
    vplat::SetEnvironmentFolders(m_root.Win(L"user"), m_root.Win(L"inst"), CString());
    vplat::SetCurrentProjectFolder(CString());
  }
  // Reads the raw file, so that a test can check the encoding and line ends that the INI functions
  // would hide.
  std::string Bytes(const std::wstring& name) const { return vtest::ReadBytes(m_root.Native(name)); }

  vtest::TempFolder m_root;
};

TEST_F(FoldersTest, FoldersResolveFromTheEnvironment) {
  // The folder was set without a trailing backslash and comes back with one, so callers can append
  // a file name directly.
  EXPECT_EQ(GetUserDataRoot(), m_root.Win(L"user\\"));
  EXPECT_EQ(GetInstallRoot(), m_root.Win(L"inst\\"));
  EXPECT_EQ(DMPub::GetUserConfigPath(), m_root.Win(L"user\\SWMMUser\\"));
  EXPECT_EQ(DMPub::GetSysConfigFile(), m_root.Win(L"user\\SWMMUser\\UserConfig.ini"));

  // asking without bCreate makes nothing
  EXPECT_EQ(DMPub::GetSWMMProjPath(0), m_root.Win(L"proj\\VOSWMM\\"));
  // With 0 the call only builds the path text. With 1, below, it also creates the folder together
  // with its missing parent VOSWMM.
  EXPECT_EQ(DMPub::GetSWMMProjParamPath(0), m_root.Win(L"proj\\VOSWMM\\Param\\"));
  EXPECT_FALSE(m_root.Exists(L"proj\\VOSWMM"));
  EXPECT_EQ(DMPub::GetSWMMProjParamPath(1), m_root.Win(L"proj\\VOSWMM\\Param\\"));
  EXPECT_TRUE(m_root.Exists(L"proj\\VOSWMM\\Param"));

  // the parameter file's folder is made on asking
  std::filesystem::remove_all(m_root.Native(L"proj/VOSWMM"));
  EXPECT_EQ(DMPub::GetParamConfigFile(), m_root.Win(L"proj\\VOSWMM\\年径流地域参数.jl"));
  EXPECT_TRUE(m_root.Exists(L"proj\\VOSWMM"));
}

TEST_F(FoldersTest, ProjectFolderFallsBackToTheEnvironmentAndLosesTrailingBackslashes) {
  // Three backslashes follow "proj" here. They are removed before the separator is added, so the
  // path does not end up with doubled ones.
  vplat::SetCurrentProjectFolder(m_root.Win(L"proj\\\\\\"));
  EXPECT_EQ(DMPub::GetSWMMProjPath(0), m_root.Win(L"proj\\VOSWMM\\"));
  vplat::SetCurrentProjectFolder(CString());
  vplat::SetEnvironmentFolders(m_root.Win(L"user"), m_root.Win(L"inst"), m_root.Win(L"envproj"));
  // The folder envproj was never created: resolving the path does not require it to exist.
  EXPECT_EQ(DMPub::GetSWMMProjPath(0), m_root.Win(L"envproj\\VOSWMM\\"));
}

// An empty root must stop each call. If a file name were simply appended to it, the path would be
// relative and the file would land in the process's current folder.
TEST_F(FoldersTest, WithoutAProjectNothingResolvesAndNothingIsWritten) {
  NoProject();
  const std::filesystem::path here = std::filesystem::current_path();
  // Asked with 1, so even a request to create the folder must give an empty path.
  EXPECT_EQ(DMPub::GetSWMMProjPath(1), CString());
  EXPECT_EQ(DMPub::GetSWMMProjParamPath(1), CString());
  EXPECT_EQ(DMPub::GetParamConfigFile(), CString());
  EXPECT_EQ(DMPub::GetParamConfig(L"Parameter", L"City"), CString());
  EXPECT_EQ(DMPub::SetParamConfig(L"Parameter", L"City", L"北京"), 0);
  CString value = L"untouched";
  EXPECT_EQ(DMPub::GetDefaultProject(L"Solution", L"LastWorkSoluDir", value), 0ul);
  EXPECT_EQ(value, CString(L"untouched"));
  EXPECT_EQ(DMPub::SetDefaultProject(L"Solution", L"LastWorkSoluDir", L"D:\\S"), 0);
  // no relative file next to the process either
  EXPECT_FALSE(std::filesystem::exists(here / "年径流地域参数.jl"));
  EXPECT_FALSE(std::filesystem::exists(here / "Param"));
  EXPECT_FALSE(std::filesystem::exists(here / "VOSWMM"));
}

// User configuration has no fallback: with no user data folder, reads give empty text and writes
// return 0.
TEST_F(FoldersTest, WithoutAUserDataFolderTheUserConfigurationIsUnavailable) {
  vplat::SetEnvironmentFolders(CString(), CString(), CString());
  EXPECT_EQ(GetUserDataRoot(), CString());
  EXPECT_EQ(DMPub::GetUserConfigPath(), CString());
  EXPECT_EQ(DMPub::GetSysConfigFile(), CString());
  EXPECT_EQ(DMPub::GetSysConfig(L"PreSysData", L"InitPollut"), CString());
  EXPECT_EQ(DMPub::SetSysConfig(L"PreSysData", L"InitPollut", L"1"), 0);
}

// Unlike the project's parameter file, this one is not created by a write. It must already be
// there, or SetSysConfig returns 0.
TEST_F(FoldersTest, SysConfigReadsAndWritesOnlyAnExistingFile) {
  const std::wstring file = L"user\\SWMMUser\\UserConfig.ini";
  EXPECT_EQ(DMPub::GetSysConfig(L"PreSysData", L"InitPollut"), CString());
  EXPECT_EQ(DMPub::SetSysConfig(L"PreSysData", L"InitPollut", L"1"), 0);
  EXPECT_FALSE(m_root.Exists(file));

  // Raw bytes set up three awkward values: a space after the equals sign, a quoted value ending in
  // white space, and one of 300 characters.
  vtest::WriteBytes(m_root.Native(file), "[PreSysData]\r\nInitPollut= 1\r\nInitPattern=\"0 \t\"\r\n[MainCalc]\r\n"
                                           "MinFloodWaterNode=" + std::string(300, '7') + "\r\n");
  EXPECT_EQ(DMPub::GetSysConfig(L"PreSysData", L"InitPollut"), CString(L"1"));
  EXPECT_EQ(DMPub::GetSysConfig(L"presysdata", L"InitPattern"), CString(L"0"));  // trailing white space removed
  // Only 254 of the 300 characters come back, and nothing in the result tells the caller that the
  // value was cut.
  EXPECT_EQ(DMPub::GetSysConfig(L"MainCalc", L"MinFloodWaterNode"), CString(std::wstring(254, L'7')));
  EXPECT_EQ(DMPub::GetSysConfig(L"PreSysData", L"Missing"), CString());
  EXPECT_EQ(DMPub::GetSysConfig(L"", L"InitPollut"), CString());
  EXPECT_EQ(DMPub::GetSysConfig(L"PreSysData", L""), CString());

  EXPECT_NE(DMPub::SetSysConfig(L"PreSysData", L"InitTSeries", L"1"), 0);
  EXPECT_EQ(DMPub::GetSysConfig(L"PreSysData", L"InitTSeries"), CString(L"1"));
  EXPECT_EQ(DMPub::SetSysConfig(L"", L"InitTSeries", L"0"), 0);
  EXPECT_EQ(DMPub::SetSysConfig(L"PreSysData", L"", L"0"), 0);
  // The refused writes with an empty section or key must leave the stored 1 in place.
  EXPECT_EQ(DMPub::GetSysConfig(L"PreSysData", L"InitTSeries"), CString(L"1"));
}

TEST_F(FoldersTest, ParamConfigMakesItsFileOnTheFirstWrite) {
  EXPECT_EQ(DMPub::GetParamConfig(L"Parameter", L"City"), CString());
  // Reading a missing parameter gives empty text and does not create the file.
  EXPECT_FALSE(m_root.Exists(L"proj\\VOSWMM\\年径流地域参数.jl"));
  EXPECT_NE(DMPub::SetParamConfig(L"Parameter", L"City", L"北京"), 0);
  EXPECT_NE(DMPub::SetParamConfig(L"Parameter", L"YearJLCtrlRate", L"0.75"), 0);
  EXPECT_EQ(DMPub::GetParamConfig(L"Parameter", L"City"), CString(L"北京"));
  EXPECT_EQ(DMPub::GetParamConfig(L"Parameter", L"YearJLCtrlRate"), CString(L"0.75"));
  // a new file is written in the ANSI code page
  EXPECT_EQ(Bytes(L"proj\\VOSWMM\\年径流地域参数.jl"),
            "[Parameter]\r\nCity=\xB1\xB1\xBE\xA9\r\nYearJLCtrlRate=0.75\r\n");
  EXPECT_EQ(DMPub::SetParamConfig(L"Parameter", L"", L"x"), 0);
}

// Three outcomes have to be told apart: without the file the caller's value stays, a missing key
// sets it to empty text, and a found key returns its length. The first two both return 0.
TEST_F(FoldersTest, DefaultProjectNeedsTheParamFolder) {
  CString value = L"untouched";
  EXPECT_EQ(DMPub::GetDefaultProject(L"Solution", L"LastWorkSoluDir", value), 0ul);
  EXPECT_EQ(value, CString(L"untouched"));
  // the Param folder is not made here, so the write fails
  EXPECT_EQ(DMPub::SetDefaultProject(L"Solution", L"LastWorkSoluDir", L"D:\\S"), 0);
  // The failed write has still created VOSWMM, but not the Param folder below it.
  EXPECT_TRUE(m_root.Exists(L"proj\\VOSWMM"));
  EXPECT_FALSE(m_root.Exists(L"proj\\VOSWMM\\Param"));

  // Called for its side effect: with 1 it creates the folder that SetDefaultProject needs.
  DMPub::GetSWMMProjParamPath(1);
  // The quotes protect the trailing space in the INI file and are dropped on reading, which leaves
  // 6 characters: the drive, colon and backslash, two Chinese characters and the space.
  EXPECT_NE(DMPub::SetDefaultProject(L"Solution", L"LastWorkSoluDir", L"\"D:\\方案 \""), 0);
  EXPECT_TRUE(m_root.Exists(L"proj\\VOSWMM\\Param\\DefSolution.ini"));
  EXPECT_EQ(DMPub::GetDefaultProject(L"Solution", L"LastWorkSoluDir", value), 6ul);
  EXPECT_EQ(value, CString(L"D:\\方案 "));  // not trimmed

  // a missing key reads as "" with the count 0; empty names read nothing
  EXPECT_EQ(DMPub::GetDefaultProject(L"Solution", L"Other", value), 0ul);
  EXPECT_EQ(value, CString());
  // Preset again because the missing key has just emptied it.
  value = L"untouched";
  EXPECT_EQ(DMPub::GetDefaultProject(L"", L"LastWorkSoluDir", value), 0ul);
  EXPECT_EQ(value, CString(L"untouched"));
  EXPECT_EQ(DMPub::SetDefaultProject(L"Solution", L"", L"x"), 0);

  // the buffer holds 511 characters
  EXPECT_NE(DMPub::SetDefaultProject(L"Solution", L"LastWorkSoluDir", CString(std::wstring(600, L'd'))), 0);
  // A count of 511 can therefore also mean that a longer value was cut, here from 600 characters.
  EXPECT_EQ(DMPub::GetDefaultProject(L"Solution", L"LastWorkSoluDir", value), 511ul);
  EXPECT_EQ(value, CString(std::wstring(511, L'd')));
}

}  // namespace
