// The LID report folder beside the input file: made, emptied of its plain
// files only, a folder that cannot be made, and names that would leave it.
#include "inputfile/LidReportFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"

using namespace InpSections;

namespace {

// Exists and Touch take names relative to the sandbox folder. m_input is built from m_folder, so
// it must stay declared after it: members are initialised in declaration order.
class LidReportFolderTest : public testing::Test {
 protected:
  bool Exists(const CString& name) const { return std::filesystem::exists(m_folder.Native(name)); }
  // A failed ASSERT in this void helper ends only the helper. The calling test is marked as failed
  // but runs on.
  void Touch(const CString& name) const { ASSERT_TRUE(vtest::WriteFileBytes(m_folder.Win(name), "x")); }

  vtest::SandboxFolder m_folder;
  CString m_input = m_folder.Win(L"方案.inp");
};

TEST_F(LidReportFolderTest, MadeBesideTheInputFile) {
  EXPECT_EQ(PrepareLidReportFolder(m_input), m_folder.Win(L"LID报告\\"));
  EXPECT_TRUE(std::filesystem::is_directory(m_folder.Native(L"LID报告")));
  // "/" separates folders too
  CString slashed = m_input;
  slashed.Replace(L"\\", L"/");
  // The expected folder keeps everything up to the last "/" as it was given, and only the added
  // part ends in a backslash.
  EXPECT_EQ(PrepareLidReportFolder(slashed), slashed.Left(slashed.ReverseFind(L'/') + 1) + L"LID报告\\");
}

TEST_F(LidReportFolderTest, OnlyItsOwnPlainFilesAreDeleted) {
  ASSERT_TRUE(std::filesystem::create_directories(m_folder.Native(L"LID报告/旧")));
  Touch(L"LID报告\\S1-1-BC.txt");
  Touch(L"LID报告\\notes");
  Touch(L"LID报告\\旧\\keep.txt");
  Touch(L"方案.inp");
  Touch(L"other.txt");
  EXPECT_EQ(PrepareLidReportFolder(m_input), m_folder.Win(L"LID报告\\"));
  EXPECT_FALSE(Exists(L"LID报告\\S1-1-BC.txt"));
  EXPECT_FALSE(Exists(L"LID报告\\notes"));
  // sub-folders and what they hold stay, and so does everything beside the folder
  EXPECT_TRUE(Exists(L"LID报告\\旧\\keep.txt"));
  EXPECT_TRUE(Exists(L"方案.inp"));
  EXPECT_TRUE(Exists(L"other.txt"));
}

TEST_F(LidReportFolderTest, AFolderThatCannotBeMadeSendsTheReportsBesideTheInputFile) {
  Touch(L"LID报告");  // a file stands in the way
  Touch(L"other.txt");
  vtest::LogCapture log;
  // The fallback is the folder that holds the input file. The emptying step must not run there, or
  // it would delete the user's own files; other.txt below checks that.
  EXPECT_EQ(PrepareLidReportFolder(m_input), m_folder.Win());
  EXPECT_TRUE(Exists(L"LID报告"));
  EXPECT_TRUE(Exists(L"other.txt"));
  EXPECT_NE(log.Text().find(L"无法创建"), std::wstring::npos);
}

TEST_F(LidReportFolderTest, APathWithoutFolderMakesNothing) {
  EXPECT_EQ(PrepareLidReportFolder(L"方案.inp"), L"方案.inp");
  EXPECT_EQ(PrepareLidReportFolder(L"\\方案.inp"), L"\\方案.inp");
  EXPECT_EQ(PrepareLidReportFolder(L""), L"");
  // A relative name is looked up in the current directory, which is where a folder would land if
  // the missing folder part were ignored.
  EXPECT_FALSE(std::filesystem::exists("LID报告"));
}

TEST_F(LidReportFolderTest, ReportNamesStayInTheFolder) {
  struct Case {
    const wchar_t* subcatchment;
    const wchar_t* control;
    const wchar_t* name;
  };
  // Characters that cannot stand in a file name become one underscore each, so the seven in the
  // third case give seven underscores. Dots survive inside a longer name, but a name that is empty
  // or made of dots alone becomes a single underscore. The number between the names is the index
  // passed in the call below.
  const Case cases[] = {
      {L"S1", L"生物滞留", L"F\\S1-2-生物滞留.txt"},
      {L"..\\..\\x", L"a/b", L"F\\.._.._x-2-a_b.txt"},
      {L"C:", L"*?\"<>|;", L"F\\C_-2-_______.txt"},
      {L"..", L".", L"F\\_-2-_.txt"},
      {L"", L"BC", L"F\\_-2-BC.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LidReportFileName(L"F\\", c.subcatchment, 2, c.control), c.name);
  }
}

}  // namespace
