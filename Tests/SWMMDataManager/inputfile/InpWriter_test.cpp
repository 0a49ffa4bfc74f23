// The row and column writer: fields, byte-wide columns with Chinese names,
// empty token cells, and the lines the writer puts in the file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Mfc/StdioFile.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/TempFolder.h"
#include "Win/CodePage.h"
#include "inputfile/InpText.h"
#include "inputfile/InpWriter.h"

namespace {

TEST(InpLayout, PadsFieldsAndSeparatesThemByOneBlank) {
  const CInpLayout layout({17, 11, 11});
  EXPECT_EQ(layout.Compose({L"J1", L"2.5", L"3"}), L"J1                2.5         3          ");
  // a cell as wide as its field or wider is written whole and shifts the rest
  EXPECT_EQ(layout.Compose({L"ABCDEFGHIJKLMNOPQRS", L"1", L"2"}), L"ABCDEFGHIJKLMNOPQRS 1           2          ");
  // missing cells are blanks of their width
  EXPECT_EQ(layout.Compose({L"J1"}), CString(L"J1") + CString(L' ', 15 + 1 + 11 + 1 + 11));
  // a bare last field and a tight field
  EXPECT_EQ(CInpLayout({21, 0}).Compose({L"FLOW_UNITS", L"CMS"}), L"FLOW_UNITS            CMS");
  EXPECT_EQ(CInpLayout({11, 0}).Tight(0).Compose({L";;类型", L"参数"}), L";;类型       参数");
}

TEST(InpLayout, ByteColumnsKeepTheFileColumnsWithChineseNames) {
  const CInpLayout layout = CInpLayout({20, 20}).Bytes(0);
  // four Chinese characters take 8 bytes: 12 blanks fill the field, then the separator
  const CString row = layout.Compose({L"北区雨量", L"1.5"});
  EXPECT_EQ(row, L"北区雨量" + CString(L' ', 12) + L" 1.5" + CString(L' ', 17));
  const std::string bytes = vplat::WideToAnsi(row.str());
  EXPECT_EQ(bytes.find("1.5"), 21u);
  // a name of W bytes or more is written whole, followed by the one blank
  const CString wide(L'名', 11);
  EXPECT_EQ(layout.Compose({wide, L"1"}), wide + L" 1" + CString(L' ', 19));
  // a plain column counts characters
  EXPECT_EQ(CInpLayout({6, 1}).Compose({L"名称", L"x"}), L"名称     x");
}

TEST(InpLayout, AnEmptyTokenBeforeOtherCellsIsWrittenAsEmptyQuotes) {
  const CInpLayout layout({4, 4, 4});
  EXPECT_EQ(layout.Compose({CInpCell::Name(L""), L"1", L"2"}), L"\"\"   1    2   ");
  // a plain empty cell keeps its blanks, and so does a trailing empty token
  EXPECT_EQ(layout.Compose({L"", L"1", L""}), L"     1        ");
  EXPECT_EQ(layout.Compose({L"a", L"1", CInpCell::Name(L"")}), L"a    1        ");
  EXPECT_EQ(layout.Compose({L"a", CInpCell::Text(L""), L"2"}), L"a    \"\"   2   ");
  EXPECT_EQ(layout.Compose({CInpCell::Text(L"C:\\a b.dat"), L"1"}), L"\"C:\\a b.dat\" 1        ");
}

TEST(InpWriter, WritesHeadersRowsAndTextsWithCrLf) {
  vtest::TempFolder folder;
  const std::wstring path = folder.Win(L"w.inp");
  {
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    CInpWriter out(file);
    out.Header(L"TITLE", false);
    out.FreeText(L"项目\n[FILES]");
    out.Header(L"JUNCTIONS");
    out.Description(L"检查井\n第二行");
    out.Row(CInpLayout({4, 0}), {L"J1", CInpCell::Number(0.0125)});
    out.EmptyLine();
    file.Close();
  }
  EXPECT_EQ(vtest::ReadBytes(folder.Native(L"w.inp")),
            "[TITLE]\r\n"
            "\xCF\xEE\xC4\xBF\r\n"
            ";[FILES]\r\n"
            "\r\n[JUNCTIONS]\r\n"
            ";\xBC\xEC\xB2\xE9\xBE\xAE\r\n"
            ";\xB5\xDA\xB6\xFE\xD0\xD0\r\n"
            "J1   0.0125\r\n"
            "\r\n");
}

TEST(InpWriter, NonFiniteNumbersAreLoggedWithTheirSectionAndItem) {
  vtest::TempFolder folder;
  vtest::LogCapture log;
  {
    CStdioFile file;
    ASSERT_TRUE(file.Open(folder.Win(L"w.inp").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    CString before = InpText::Number(std::nan(""), true);  // made before the file: not one of its lines
    CInpWriter out(file);
    out.Header(L"CONDUITS");
    out.Row(CInpLayout({4, 4, 4}), {L"C1", CInpCell::Number(1.0), CInpCell::Number(2.0)});
    out.Row(CInpLayout({4, 4, 4}),
            {L"C2", CInpCell::Number(std::numeric_limits<double>::infinity()), CInpCell::Number(std::nan(""))});
    file.Close();
  }
  EXPECT_EQ(vtest::ReadBytes(folder.Native(L"w.inp")), "\r\n[CONDUITS]\r\nC1   1    2   \r\nC2   0    0   \r\n");
  const std::wstring logged = log.Text();
  EXPECT_NE(logged.find(L"输入文件: [CONDUITS] C2: 2个数值不是有限数 (如inf), 写为0"), std::wstring::npos) << logged;
  EXPECT_EQ(logged.find(L"C1"), std::wstring::npos);
  EXPECT_EQ(logged.find(L"nan"), std::wstring::npos);
}

}  // namespace
