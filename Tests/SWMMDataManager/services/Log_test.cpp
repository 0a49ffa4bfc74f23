// The levelled log writer: line layout, level filter, limits, dumps and the
// bytes of the log file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Support/FixedClock.h"
#include "Support/Printers.h"
#include "Support/TempFolder.h"
#include "services/Log.h"

namespace {

namespace fs = std::filesystem;

// The prefix of every line written at the fixed clock below.
const std::string kStamp = "2024-03-05 14:03:07.123000";

// Members are initialised in the order of declaration: the folder must come before m_path, which
// is built from it. The fixed clock lives as long as the test, so a line written at any moment of
// it carries kStamp.
class LogTest : public testing::Test {
 protected:
  // The path goes in as an argument of "%s", because SetLogFile takes a format: a percent sign in
  // a folder name would otherwise be read as a conversion.
  void SetUp() override { m_log.SetLogFile(L"%s", m_folder.Win(L"swmm.log")); }

  // The log file's bytes; "" when it does not exist.
  std::string Bytes() const { return vtest::ReadBytes(m_path); }
  bool FileExists() const { return fs::exists(m_path); }

  // The last argument, 123456, shows up as 123000 in kStamp: the stamp keeps the first three
  // digits of the fraction and pads with zeros.
  vtest::FixedClock m_clock{2024, 3, 5, 14, 3, 7, 123456};
  vtest::TempFolder m_folder;
  std::string m_path = m_folder.Native(L"swmm.log");
  CLog m_log;
};

TEST_F(LogTest, WritesTheGoldenLine) {
  // The source text loses its first "..\" and keeps the second, as the cut is made at the first
  // backslash only.
  EXPECT_EQ(m_log.DebugLog(L"..\\..\\Source\\SWMMDataManager\\DMPub", 120, L"%s", L"3.0"), 0);
  EXPECT_EQ(Bytes(), kStamp + " | DEBUG | ..\\Source\\SWMMDataManager\\DMPub:120 | 3.0\r\n");
}

TEST_F(LogTest, SourceTextFollowsTheFirstBackslash) {
  // A name without a backslash stays whole. In the long case "a\" and 300 letters make 302
  // characters; the first 255 are kept and the two before the cut go, which leaves 253.
  const struct {
    std::wstring file;
    std::string source;
  } cases[] = {
      {L"main", "main"},
      {L"a\\b\\c", "b\\c"},
      {L"\\x", "x"},
      {L"", ""},
      // only the first 255 characters count
      {L"a\\" + std::wstring(300, L'f'), std::string(253, 'f')},
  };
  for (const auto& c : cases) {
    // In the first round there is no file to remove. The overload with an error_code does not
    // throw, so that round needs no special treatment.
    std::error_code ignored;
    fs::remove(m_path, ignored);
    m_log.InfoLog(c.file.c_str(), 7, L"m");
    EXPECT_EQ(Bytes(), kStamp + " | INFO  | " + c.source + ":7 | m\r\n") << c.source;
  }
  fs::remove(m_path);
  // A null file name is written like an empty one: nothing stands before the colon.
  m_log.InfoLog(nullptr, 7, L"m");
  EXPECT_EQ(Bytes(), kStamp + " | INFO  | :7 | m\r\n");
}

TEST_F(LogTest, LevelFilter) {
  // The levels run from 0 for debug to 4 for fatal, and a line passes when its level is at least
  // the setting. With 2, debug and info are dropped before the file is even created.
  m_log.SetLogLevel(2);
  m_log.DebugLog(L"f", 1, L"debug");
  m_log.InfoLog(L"f", 1, L"info");
  EXPECT_FALSE(FileExists());
  m_log.WarnLog(L"f", 1, L"warn");
  m_log.ErrorLog(L"f", 1, L"error");
  m_log.FatalLog(L"f", 1, L"fatal");
  // levels outside 0 to 4 write nothing, whatever the setting
  m_log.WriteLog(5, L"f", 1, L"five");
  // At setting 0 the filter lets the five real levels through, so the missing line for -1 is due
  // to the range check.
  m_log.SetLogLevel(0);
  m_log.WriteLog(-1, L"f", 1, L"minus");
  EXPECT_EQ(Bytes(), kStamp + " | WARN  | f:1 | warn\r\n" + kStamp + " | ERROR | f:1 | error\r\n" + kStamp +
                         " | FATAL | f:1 | fatal\r\n");

  fs::remove(m_path);
  m_log.SetLogLevel(5);  // above 4: nothing at all
  m_log.FatalLog(L"f", 1, L"fatal");
  m_log.FatalHexLog(L"f", 1, L"ab", 2, L"dump");
  EXPECT_FALSE(FileExists());
}

TEST_F(LogTest, MessageThatDoesNotFitIsDroppedAndTheLineStillEnds) {
  const std::string prefix = kStamp + " | DEBUG | f:1 | ";
  // 2000 characters: the message is left out
  m_log.DebugLog(L"f", 1, L"%s", std::wstring(2000, L'x'));
  EXPECT_EQ(Bytes(), prefix + "\r\n");

  // the longest message that fits still leaves room for the line break
  fs::remove(m_path);
  // The capacity covers prefix, message and the two characters of the line break. The text is
  // plain ASCII, so characters and bytes agree and the file size equals kLineCapacity exactly.
  const std::size_t fits = CLog::kLineCapacity - prefix.size() - 2;
  m_log.DebugLog(L"f", 1, L"%s", std::wstring(fits, L'y'));
  const std::string whole = Bytes();
  EXPECT_EQ(whole.size(), CLog::kLineCapacity);
  EXPECT_EQ(whole, prefix + std::string(fits, 'y') + "\r\n");

  fs::remove(m_path);
  // One character more and the whole message goes; it is not shortened to fit.
  m_log.DebugLog(L"f", 1, L"%s", std::wstring(fits + 1, L'y'));
  EXPECT_EQ(Bytes(), prefix + "\r\n");
}

TEST_F(LogTest, OutsideTextIsAnArgumentNeverAFormat) {
  // The first argument holds conversions of its own. They come out unchanged, and the 5 goes to
  // the %d of the format.
  m_log.InfoLog(L"f", 1, L"%s|%d", L"%s%n%d", 5);
  EXPECT_EQ(Bytes(), kStamp + " | INFO  | f:1 | %s%n%d|5\r\n");
}

TEST_F(LogTest, FileIsGbkWithOneCrLfPerLine) {
  m_log.InfoLog(L"f", 1, L"%s", L"中文");
  // Here the Chinese text is the format itself, so the conversion to GBK has to cover the format
  // as well as the arguments. The exact bytes also show that the carriage return is not doubled,
  // as a text-mode stream on Windows could do.
  m_log.InfoLog(L"f", 2, L"第二行");
  EXPECT_EQ(Bytes(), kStamp + " | INFO  | f:1 | \xD6\xD0\xCE\xC4\r\n" + kStamp +
                         " | INFO  | f:2 | \xB5\xDA\xB6\xFE\xD0\xD0\r\n");
}

TEST_F(LogTest, NoPathNoFile) {
  CLog fresh;
  EXPECT_EQ(fresh.GetLogFile(), CString());
  // The result is 0 here just as for a line that was written, so it cannot be used to detect a
  // lost line.
  EXPECT_EQ(fresh.FatalLog(L"f", 1, L"lost"), 0);
  EXPECT_EQ(fresh.FatalHexLog(L"f", 1, L"ab", 2, L"lost"), 0);
  EXPECT_FALSE(FileExists());

  // an empty path switches writing off again
  m_log.SetLogFile(L"");
  m_log.FatalLog(L"f", 1, L"lost");
  EXPECT_FALSE(FileExists());
}

TEST_F(LogTest, PathThatDoesNotFitIsRefused) {
  const CString kept = m_log.GetLogFile();
  // The limit is 255 characters. At 256 the earlier path stays in force instead of a shortened
  // one, which would send the log to a different file.
  m_log.SetLogFile(L"%s", std::wstring(256, L'p'));
  EXPECT_EQ(m_log.GetLogFile(), kept);
  m_log.SetLogFile(L"%s", std::wstring(255, L'p'));
  EXPECT_EQ(m_log.GetLogFile(), CString(std::wstring(255, L'p')));
  m_log.SetLogFile(L"%s\\%d.log", L"D:\\logs", 7);
  EXPECT_EQ(m_log.GetLogFile(), CString(L"D:\\logs\\7.log"));
}

TEST_F(LogTest, MissingFolderLosesTheLineOnly) {
  // The path is accepted although its folder is missing; the loss shows only on writing, and the
  // folder is not created. A later change to a usable path makes the log write again.
  m_log.SetLogFile(L"%s", m_folder.Win(L"missing\\x.log"));
  EXPECT_EQ(m_log.ErrorLog(L"f", 1, L"lost"), 0);
  EXPECT_FALSE(m_folder.Exists(L"missing"));
  m_log.SetLogFile(L"%s", m_folder.Win(L"swmm.log"));
  m_log.ErrorLog(L"f", 1, L"kept");
  EXPECT_EQ(Bytes(), kStamp + " | ERROR | f:1 | kept\r\n");
}

// The columns follow the rows: 13 characters for the offset, 16 cells of three, two blanks, then
// 16 text characters.
const std::string kHeader =
    "             0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F    0123456789ABCDEF\r\n";

TEST_F(LogTest, DumpsTwentyElements) {
  // The values 0x01, 0x7F and 0x100 appear as dots in the text column, while the blank and the
  // tilde stay. 0x100 needs three digits, so its cell is one wider and shifts the rest of that
  // row.
  const wchar_t data[] = L"ABCDEFGHIJ\x01\x7F\x100~ KLMNO";  // 20 elements and the NUL
  m_log.WarnHexLog(L"a\\dump", 9, data, 20, L"%d elements", 20);
  // The second row has 4 of 16 elements. The 12 missing cells are filled with three blanks each,
  // and the text column is padded by 12, so the row keeps its full width.
  const std::string expected = kStamp + " | WARN  | dump:9 | 20 elements\r\n" + kHeader +
                               "0x00000000   41 42 43 44 45 46 47 48 49 4A 01 7F 100 7E 20 4B   ABCDEFGHIJ...~ K\r\n"
                               "0x00000010   4C 4D 4E 4F " +
                               std::string(12 * 3, ' ') + "  LMNO" + std::string(12, ' ') + "\r\n";
  EXPECT_EQ(Bytes(), expected);
}

TEST_F(LogTest, DumpLimits) {
  const wchar_t data[] = L"ab";
  // a count of 0 still writes the header and one blank row
  m_log.DebugHexLog(L"f", 1, data, 0, L"none");
  EXPECT_EQ(Bytes(), kStamp + " | DEBUG | f:1 | none\r\n" + kHeader + "0x00000000   " + std::string(16 * 3, ' ') +
                         "  " + std::string(16, ' ') + "\r\n");

  // bad counts and a null pointer write nothing at all, not even the message
  fs::remove(m_path);
  m_log.DebugHexLog(L"f", 1, data, -1, L"bad");
  // The count has to be refused before the data is touched: the array has only three elements, and
  // reading on would run past its end.
  m_log.DebugHexLog(L"f", 1, data, CLog::kMaxDumpCount + 1, L"bad");
  // A null pointer is refused even with a count of 0, which is accepted for valid data.
  m_log.DebugHexLog(L"f", 1, nullptr, 0, L"bad");
  m_log.DebugHexLog(L"f", 1, nullptr, 16, L"bad");
  m_log.WriteHexLog(5, L"f", 1, data, 2, L"bad");
  EXPECT_FALSE(FileExists());
}

TEST_F(LogTest, LongDumpIsCutAtTheCapacity) {
  const std::wstring data(CLog::kMaxDumpCount, L'Z');
  // The count is passed separately, so the dump does not depend on a terminating NUL.
  m_log.InfoHexLog(L"f", 1, data.data(), static_cast<long>(data.size()), L"big");
  const std::string bytes = Bytes();
  const std::string line = kStamp + " | INFO  | f:1 | big\r\n";
  // An assertion, because the dump is split off below by the length of this line.
  ASSERT_EQ(bytes.compare(0, line.size(), line), 0);
  const std::string dump = bytes.substr(line.size());
  EXPECT_LE(dump.size(), CLog::kDumpCapacity);
  EXPECT_GT(dump.size(), CLog::kDumpCapacity - 20);  // nothing but the last piece is missing
  EXPECT_EQ(dump.compare(0, kHeader.size(), kHeader), 0);
  // The cut falls inside a line break: the carriage return still fits and the line feed does not.
  EXPECT_EQ(dump.back(), '\r');
  // whole rows up to the cut
  const std::string row = "0x00000010   " + std::string() + [] {
    std::string cells;
    for (int i = 0; i < 16; ++i) cells += "5A ";
    return cells;
  }() + "  " + std::string(16, 'Z') + "\r\n";
  // The row at offset 0x10 is the second one; finding it complete shows that the cut affects the
  // end alone.
  EXPECT_NE(dump.find(row), std::string::npos);
}

TEST_F(LogTest, LinesFromThreadsNeverMix) {
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < kLines; ++i) m_log.InfoLog(L"f", t, L"%s", std::wstring(100, static_cast<wchar_t>(L'a' + t)));
    });
  }
  // The file is read after the joins, when no thread can still be writing.
  for (std::thread& thread : threads) thread.join();
  std::istringstream lines(Bytes());
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    // getline takes away the line feed but leaves the carriage return. 100 letters and that
    // character make 101, and the last letter sits at size - 2.
    ASSERT_GE(line.size(), 101u);
    const char letter = line[line.size() - 2];
    const int t = letter - 'a';
    ASSERT_EQ(line, kStamp + " | INFO  | f:" + std::to_string(t) + " | " + std::string(100, letter) + "\r");
  }
  // 4 x 200 = 800 lines; a lost or split line would change the count.
  EXPECT_EQ(count, kThreads * kLines);
}

TEST(LogFrontEnd, PassesTheCallersFileAndLine) {
  EXPECT_EQ(AfxGetCLog(), CLog::GetInstance());
  const CLogSite site(L"x");
  // Must stay directly below the construction of site, since the expected number is this line's
  // minus one.
  const int line = __LINE__ - 1;
  EXPECT_EQ(site.Line(), line);
  const std::wstring file = site.File();
  EXPECT_EQ(file.find(L'/'), std::wstring::npos);
  // Only the end of the path is compared, because the folders above depend on where the sources
  // are built.
  const std::wstring tail = L"services\\Log_test.cpp";
  ASSERT_GE(file.size(), tail.size());
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
}

// AfxGetCLog returns the one instance of the process, so path and level set here would outlast the
// test.
TEST_F(LogTest, FrontEndWritesThroughTheLibrarysLog) {
  CLog* log = AfxGetCLog();
  log->SetLogFile(L"%s", m_folder.Win(L"swmm.log"));
  log->SetLogLevel(1);
  LogDebug(L"lost %d", 1);
  // Must stay directly above the LogWarn call, whose line it works out as its own plus one.
  const int line = __LINE__ + 1;
  LogWarn(L"%s=%d", CString(L"节点"), 3);
  // The reset comes before the first ASSERT, which would leave the test early and carry the path
  // and level 1 into later tests.
  log->SetLogFile(L"");
  log->SetLogLevel(0);
  const std::string bytes = Bytes();
  // The expected text is formed in wide characters and then converted, because the file holds GBK
  // bytes. Head and tail are compared separately: the path between them varies with the build.
  const std::string tail = vplat::WideToMultiByte(vplat::FormatW(L"Log_test.cpp:%d | 节点=3\r\n", line), "CP936");
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  const std::string head = kStamp + " | WARN  | ";
  EXPECT_EQ(bytes.compare(0, head.size(), head), 0);
  EXPECT_EQ(bytes.find("lost"), std::string::npos);
}

}  // namespace
