// The table styles: defaults, section names, and the style file with one
// section per table kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Vo/AcadBase.h"
#include "Win/FileSystem.h"
#include "services/DMPubFolders.h"
#include "services/TableStyle.h"

namespace {

// Both sections as a host would have left them.
const std::string kBothSections =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<TableStyle>\n"
    "  <AnnualCtrlRateTable HasTitle=\"0\" TitleText=\"年径流\" TitleRowHeight=\"20\" Precision=\"3\" "
    "TitleTextColor=\"7\"/>\n"
    "  <PollutRemoveTable HasTitle=\"1\" TitleText=\"污染物\" Precision=\"1\"/>\n"
    "</TableStyle>\n";

// Gives each test its own sandbox with an empty user configuration folder, so a style file written
// by one test is not seen by the next.
class TableStyleTest : public testing::Test {
 protected:
  // Makes the folder but no style file, so that each test decides for itself whether there is one
  // and what it holds.
  void SetUp() override { vplat::CreateFolder((m_sandbox.UserData() + L"SWMMUser\\").str()); }
  CString StyleFile() const { return DMPub::GetUserConfigPath() + L"表格样式配置.xml"; }
  // Reads the file anew on each call, so the result shows the state after the latest save.
  std::string Bytes() const { return vtest::ReadFileBytes(StyleFile()); }
  bool FileExists() const { return std::filesystem::exists(vplat::ToNativePath(StyleFile().str())); }

  vtest::Sandbox m_sandbox;
};

// The kind alone is set and the style values keep their defaults. The kind chooses the section
// that loading and saving work on.
CTableStyle StyleOf(SysEntity::TableType type) {
  CTableStyle style;
  style.SetTableType(type);
  return style;
}

TEST_F(TableStyleTest, Defaults) {
  const CTableStyle s;
  EXPECT_EQ(s.HasTitle, 1);
  EXPECT_EQ(s.TitleText, L"年径流总量控制率与设计降雨量对应一览表");
  EXPECT_DOUBLE_EQ(s.TitleRowHeight, 18.0);
  EXPECT_DOUBLE_EQ(s.DataRowHeight, 15.0);
  EXPECT_DOUBLE_EQ(s.HeaderColWidth, 40.0);
  EXPECT_DOUBLE_EQ(s.DataColWidth, 20.0);
  EXPECT_DOUBLE_EQ(s.TitleTextHeight, 8.0);
  EXPECT_DOUBLE_EQ(s.HeaderTextHeight, 6.0);
  EXPECT_DOUBLE_EQ(s.DataTextHeight, 5.0);
  EXPECT_EQ(s.Precision, 2);
  for (const CString& style : {s.TitleTextStyleName, s.HeaderTextStyleName, s.DataTextStyleName}) {
    EXPECT_EQ(style, L"VoStandard");
  }
  EXPECT_EQ(s.TitleTextColor + s.HeaderTextColor + s.DataTextColor, 0u);
  // A new style belongs to the annual table until another kind is set, which is why some tests
  // below load and save without calling SetTableType.
  EXPECT_EQ(s.GetStrSign(), L"AnnualCtrlRateTable");
}

TEST_F(TableStyleTest, SectionNameOfEachKind) {
  EXPECT_EQ(StyleOf(SysEntity::eAnnualCtrlRateTable).GetStrSign(), L"AnnualCtrlRateTable");
  EXPECT_EQ(StyleOf(SysEntity::ePollutRemoveTable).GetStrSign(), L"PollutRemoveTable");
  // Values on either side of the two known kinds give an empty section name, and loading and
  // saving then refuse to work.
  EXPECT_EQ(StyleOf(static_cast<SysEntity::TableType>(2)).GetStrSign(), L"");
  EXPECT_EQ(StyleOf(static_cast<SysEntity::TableType>(-1)).GetStrSign(), L"");
}

TEST_F(TableStyleTest, LoadTakesTheKindsSection) {
  ASSERT_TRUE(vtest::WriteFileBytes(StyleFile(), kBothSections));
  // Both sections are in the file and hold different values, for instance a precision of 3 and of
  // 1, so reading the wrong section would show.
  CTableStyle annual = StyleOf(SysEntity::eAnnualCtrlRateTable);
  ASSERT_EQ(annual.LoadConfFromFile(), 1);
  EXPECT_EQ(annual.HasTitle, 0);
  EXPECT_EQ(annual.TitleText, L"年径流");
  EXPECT_DOUBLE_EQ(annual.TitleRowHeight, 20.0);
  EXPECT_EQ(annual.TitleTextColor, 7u);
  EXPECT_EQ(annual.Precision, 3);
  EXPECT_DOUBLE_EQ(annual.DataRowHeight, 15.0);  // not in the section: kept

  CTableStyle pollut = StyleOf(SysEntity::ePollutRemoveTable);
  ASSERT_EQ(pollut.LoadConfFromFile(), 1);
  EXPECT_EQ(pollut.TitleText, L"污染物");
  EXPECT_EQ(pollut.Precision, 1);
}

TEST_F(TableStyleTest, SavingOneKindKeepsTheOther) {
  ASSERT_TRUE(vtest::WriteFileBytes(StyleFile(), kBothSections));
  CTableStyle pollut = StyleOf(SysEntity::ePollutRemoveTable);
  pollut.TitleText = L"污染物去除率";
  // A value that needs more than 16 bits checks that the colour is written and read at full width.
  pollut.DataTextColor = 0xFF00FFu;
  pollut.HasTitle = 0;
  ASSERT_EQ(pollut.SaveConfToFile(), 1);

  const std::string bytes = Bytes();
  // The other kind's section keeps its attributes, their values and their order. The file is
  // written out again as a whole, though, so the spacing may change: the section now ends with a
  // space before the slash.
  EXPECT_NE(bytes.find("<AnnualCtrlRateTable HasTitle=\"0\" TitleText=\"年径流\" TitleRowHeight=\"20\" Precision=\"3\" "
                       "TitleTextColor=\"7\" />"),
            std::string::npos)
      << bytes;
  CTableStyle back = StyleOf(SysEntity::ePollutRemoveTable);
  ASSERT_EQ(back.LoadConfFromFile(), 1);
  EXPECT_EQ(back.TitleText, L"污染物去除率");
  EXPECT_EQ(back.DataTextColor, 0xFF00FFu);
  EXPECT_EQ(back.HasTitle, 0);
  // The section had no text style name before the save. Saving writes the default along with the
  // changed values, so it is there when read back.
  EXPECT_EQ(back.DataTextStyleName, L"VoStandard");
  CTableStyle annual = StyleOf(SysEntity::eAnnualCtrlRateTable);
  ASSERT_EQ(annual.LoadConfFromFile(), 1);
  EXPECT_EQ(annual.TitleText, L"年径流");

  // a file with the root alone gains the section
  ASSERT_TRUE(vtest::WriteFileBytes(StyleFile(), "<TableStyle/>"));
  // The kind is left at its default, so the save has to add the annual section. The expected text
  // also fixes the order of the attributes and the number format: 18.0 is written as 18.
  CTableStyle fresh;
  ASSERT_EQ(fresh.SaveConfToFile(), 1);
  EXPECT_NE(Bytes().find("<AnnualCtrlRateTable HasTitle=\"1\" TitleText=\"年径流总量控制率与设计降雨量对应一览表\" "
                         "TitleRowHeight=\"18\" DataRowHeight=\"15\" HeaderColWidth=\"40\" DataColWidth=\"20\" "
                         "TitleTextStyleName=\"VoStandard\" TitleTextColor=\"0\" TitleTextHeight=\"8\" "
                         "HeaderTextStyleName=\"VoStandard\" HeaderTextColor=\"0\" HeaderTextHeight=\"6\" "
                         "DataTextStyleName=\"VoStandard\" DataTextColor=\"0\" DataTextHeight=\"5\" "
                         "Precision=\"2\" />"),
            std::string::npos)
      << Bytes();
}

TEST_F(TableStyleTest, FilesThatCannotServeTouchNothing) {
  const struct {
    const char* what;
    bool write;
    std::string bytes;
  } cases[] = {
      {"no file", false, ""},
      {"not xml", true, "<TableStyle><Annual"},
      {"another root", true, "<ZelData><AnnualCtrlRateTable Precision=\"5\"/></ZelData>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has to start without the file of the case before it. Removing a file that does not
    // exist is no error.
    std::filesystem::remove(vplat::ToNativePath(StyleFile().str()));
    if (c.write) {
      ASSERT_TRUE(vtest::WriteFileBytes(StyleFile(), c.bytes));
    }
    CTableStyle style;
    // The value 4 differs from the default 2 and from the 5 under the foreign root, so either a
    // reset or a wrong read would show.
    style.Precision = 4;
    EXPECT_EQ(style.LoadConfFromFile(), 0);
    EXPECT_EQ(style.Precision, 4);
    // Saving needs a readable file with the TableStyle root. It neither creates a missing file nor
    // overwrites one it cannot use, so in the first case there is still no file afterwards.
    EXPECT_EQ(style.SaveConfToFile(), 0);
    EXPECT_EQ(FileExists(), c.write);
    if (c.write) {
      EXPECT_EQ(Bytes(), c.bytes);
    }
  }
}

TEST_F(TableStyleTest, AnUnknownKindTouchesNothing) {
  ASSERT_TRUE(vtest::WriteFileBytes(StyleFile(), kBothSections));
  CTableStyle style = StyleOf(static_cast<SysEntity::TableType>(2));
  style.Precision = 4;
  EXPECT_EQ(style.LoadConfFromFile(), 0);
  EXPECT_EQ(style.Precision, 4);
  EXPECT_EQ(style.SaveConfToFile(), 0);
  // The comparison covers the whole file, so the refused save may not even rewrite it with
  // different spacing.
  EXPECT_EQ(Bytes(), kBothSections);
}

TEST_F(TableStyleTest, NoUserConfigurationFolderMeansNoFile) {
  // a style file in the working folder is not taken for the user's
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(m_sandbox.Root().Native());
  ASSERT_TRUE(vtest::WriteFileBytes(L"表格样式配置.xml", kBothSections));
  // With an empty user data folder there is no configuration path. The bare file name would then
  // point to the file just written in the working folder, which must not be used.
  vplat::SetEnvironmentFolders(CString(), m_sandbox.Install(), m_sandbox.Project());
  CTableStyle style;
  EXPECT_EQ(style.LoadConfFromFile(), 0);
  EXPECT_EQ(style.SaveConfToFile(), 0);
  // The annual section of that file has a precision of 3, so the default 2 shows that it was not
  // read.
  EXPECT_EQ(style.Precision, 2);
  EXPECT_EQ(vtest::ReadFileBytes(L"表格样式配置.xml"), kBothSections);
  std::filesystem::current_path(previous);
}

}  // namespace
