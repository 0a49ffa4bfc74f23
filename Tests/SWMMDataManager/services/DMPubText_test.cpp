// Ordering of model names, path elements, unit names and error messages.
#include <gtest/gtest.h>

#include "Support/FixedClock.h"
#include "Support/Printers.h"
#include "Support/TempFolder.h"
#include "services/Log.h"
#include "services/DMPubText.h"

namespace {

struct CompareCase {
  const wchar_t* a;
  const wchar_t* b;
  int expected;
};

TEST(StringCompare, OrdersNamesByNumberRunsAndCodeUnits) {
  const CompareCase cases[] = {
      // digit runs compare by value
      {L"J2", L"J10", -8},
      {L"J10", L"J9", 1},
      {L"J10", L"J10", 0},
      {L"10", L"9", 1},
      // other characters by code unit; case counts
      {L"abc", L"abd", -1},
      {L"A", L"a", -32},
      {L"节点2", L"节点10", -8},
      // a prefix compares equal
      {L"J1", L"J1a", 0},
      {L"", L"J1", 0},
      // equal numbers move on by the digits of the number: "0" meets "y"
      {L"J007x", L"J7y", L'0' - L'y'},
      // a digit meets a letter
      {L"J1", L"JA", L'1' - L'A'},
      // runs beyond the int range saturate and still move on
      {L"J99999999999x", L"J99999999999y", -1},
      {L"J2147483648", L"J2147483647", 0},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(testing::Message() << vplat::WideToUtf8(c.a) << " vs " << vplat::WideToUtf8(c.b));
    EXPECT_EQ(DMPub::StringCompare(c.a, c.b), c.expected);
  }
}

struct PathCase {
  const wchar_t* path;
  const wchar_t* expected;
};

TEST(PathHelpers, GetPathDirNameGivesTheLastElement) {
  const PathCase cases[] = {
      {L"C:\\Work\\Plan1\\", L"Plan1"},
      {L"C:\\Work\\Plan1", L"Plan1"},
      {L"C:\\a\\b\\\\", L"b"},
      {L"C:\\a\\b.txt", L"b.txt"},
      {L"C:/Work/方案", L"方案"},
      {L"name", L""},
      {L"\\\\", L""},
      {L"", L""},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.path));
    EXPECT_EQ(DMPub::GetPathDirName(c.path), CString(c.expected));
  }
}

TEST(TextHelpers, UnitNamesAndErrorMessages) {
  EXPECT_EQ(DMPub::ConcUnitsTypeToString(0), CString(L"MG/L"));
  EXPECT_EQ(DMPub::ConcUnitsTypeToString(1), CString(L"UG/L"));
  EXPECT_EQ(DMPub::ConcUnitsTypeToString(2), CString());
  EXPECT_EQ(DMPub::ConcUnitsTypeToString(-1), CString());
  EXPECT_DOUBLE_EQ(DMPub::GetPMScale(), 1000.0);

  struct MessageCase {
    int code;
    const wchar_t* message;
  };
  const MessageCase messages[] = {
      {16, L"参数块汇流关系构成环路."}, {17, L"参数块汇流关系不正确."}, {256, L"生成降雨数据失败."},
      {257, L"保存Inp失败."},          {258, L"SWMM模型计算失败."},    {18, L"x"},
      {0, L"x"},
  };
  for (const MessageCase& c : messages) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(GetErrorMessage(c.code, L"x"), CString(c.message));
  }
}

TEST(UpDateDataOnFile, WritesAndReadsTheWholeText) {
  vtest::TempFolder folder;
  const CString path = folder.Win(L"note.txt");
  CString text = L"第一行";
  EXPECT_EQ(DMPub::UpDateDataOnFile(path, text, 1), 1);
  EXPECT_EQ(vtest::ReadBytes(folder.Native(L"note.txt")), "\xB5\xDA\xD2\xBB\xD0\xD0\r\n");

  // an existing file is replaced, not extended
  text = L"a";
  EXPECT_EQ(DMPub::UpDateDataOnFile(path, text, 1), 1);
  EXPECT_EQ(vtest::ReadBytes(folder.Native(L"note.txt")), "a\r\n");

  // reading gives every line followed by "\r\n", comment lines included
  vtest::WriteBytes(folder.Native(L"note.txt"), "x=1\n;kept\r\n\xD6\xD0");
  text = L"old";
  EXPECT_EQ(DMPub::UpDateDataOnFile(path, text, 0), 1);
  EXPECT_EQ(text, CString(L"x=1\r\n;kept\r\n中\r\n"));

  // failures
  text = L"old";
  EXPECT_EQ(DMPub::UpDateDataOnFile(folder.Win(L"missing.txt"), text, 0), 0);
  EXPECT_EQ(DMPub::UpDateDataOnFile(folder.Win(L"no\\such.txt"), text, 1), 0);
  EXPECT_FALSE(folder.Exists(L"no"));
}

// A text read from a file writes the file back unchanged, cycle after cycle.
TEST(UpDateDataOnFile, ReadThenWriteGivesTheSameBytes) {
  vtest::TempFolder folder;
  const CString path = folder.Win(L"note.txt");
  const std::string files[] = {
      "a\r\nb\r\n",
      "x=1\r\n;kept\r\n\r\n\xD6\xD0\r\n",  // an empty line and a comment inside
      "\r\n",                                // one empty line
      "",                                    // nothing at all
  };
  for (const std::string& bytes : files) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    vtest::WriteBytes(folder.Native(L"note.txt"), bytes);
    for (int cycle = 0; cycle < 2; ++cycle) {
      CString text;
      ASSERT_EQ(DMPub::UpDateDataOnFile(path, text, 0), 1);
      ASSERT_EQ(DMPub::UpDateDataOnFile(path, text, 1), 1);
      EXPECT_EQ(vtest::ReadBytes(folder.Native(L"note.txt")), bytes);
    }
  }
}

TEST(GetEntDataFileVersion, ReadsTheRootVersionAndLogsIt) {
  vtest::TempFolder folder;
  vtest::FixedClock clock(2024, 3, 5, 14, 3, 7);
  CLog* log = AfxGetCLog();
  log->SetLogFile(L"%s", folder.Win(L"swmm.log"));
  const struct {
    const wchar_t* name;
    std::string xml;
    const wchar_t* version;
  } cases[] = {
      {L"lib.xml", "<?xml version=\"1.0\"?><ZelData ProductVersion=\"3.0\"><eLidControl/></ZelData>", L"3.0"},
      // the version text goes into the log as an argument, never as a format
      {L"pct.xml", "<ZelData ProductVersion=\"%s%n\"/>", L"%s%n"},
      {L"none.xml", "<ZelData/>", L""},
      // not a library file, not XML at all
      {L"other.xml", "<Other ProductVersion=\"3.0\"/>", L""},
      {L"bad.xml", "<ZelData ProductVersion=\"3.0\"", L""},
  };
  for (const auto& c : cases) {
    vtest::WriteBytes(folder.Native(c.name), c.xml);
    EXPECT_EQ(DMPub::GetEntDataFileVersion(folder.Win(c.name)), CString(c.version)) << c.xml;
  }
  EXPECT_EQ(DMPub::GetEntDataFileVersion(folder.Win(L"missing.xml")), CString());
  log->SetLogFile(L"");

  // one DEBUG line per file that loaded, the version as its message
  const std::string bytes = vtest::ReadBytes(folder.Native(L"swmm.log"));
  int lines = 0;
  for (std::size_t at = bytes.find(" | DEBUG | "); at != std::string::npos; at = bytes.find(" | DEBUG | ", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 3);
  EXPECT_NE(bytes.find(" | 3.0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(" | %s%n\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(" | DEBUG | ..\\Source\\SWMMDataManager\\services\\DMPubText.cpp:"), std::string::npos);
}

}  // namespace
