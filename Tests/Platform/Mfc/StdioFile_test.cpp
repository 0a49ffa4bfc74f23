// Text files: code page, CR LF, line reading, and how failures are reported.
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mfc/StdioFile.h"
#include "Support/TempFolder.h"
#include "Win/FileSystem.h"

namespace {

// Writes and reads small files through CStdioFile and compares the raw bytes on disk with the wide
// text. Writing converts to the code page and, in text mode, turns line feeds into CR LF; reading
// undoes both. The later tests follow failures, which Open reports as a result, while the opening
// constructor, WriteString and Close throw CFileException. HasWriteError keeps a write failure
// visible until the next Open.
TEST(CStdioFile, WritesAnsiWithCrLfAndNoBom) {
  vtest::TempFolder dir;
  const std::wstring path = dir.Win(L"模型.inp");
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    EXPECT_EQ(f.GetFileName(), L"模型.inp");
    EXPECT_EQ(f.GetFileTitle(), L"模型");
    EXPECT_EQ(f.GetFilePath(), path.c_str());
    // Only the line feed is expanded, so "\n\r" becomes "\r\n\r" and a carriage return already
    // there is kept. The Thai letter U+0E01 has no place in the code page and is written as a
    // question mark.
    f.WriteString(L"[TITLE]\n名称\u0E01\n\r;rule\n\r");
    f.WriteString(L"");
  }  // the destructor closes
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"模型.inp")),
            "[TITLE]\r\n\xC3\xFB\xB3\xC6?\r\n\r;rule\r\n\r");

  CStdioFile again;
  ASSERT_TRUE(again.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
  // modeNoTruncate keeps the old bytes but does not move to their end; without this call the x
  // would overwrite the start.
  again.SeekToEnd();
  again.WriteString(L"x");
  again.Close();
  EXPECT_FALSE(again.HasWriteError());
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"模型.inp")), "[TITLE]\r\n\xC3\xFB\xB3\xC6?\r\n\r;rule\r\n\rx");

  ASSERT_TRUE(again.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));  // truncates
  again.Close();
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"模型.inp")), "");
}

TEST(CStdioFile, BinaryModeWritesBareLineFeeds) {
  vtest::TempFolder dir;
  CStdioFile f;
  ASSERT_TRUE(f.Open(dir.Win(L"b.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
  // Binary mode still converts characters to the code page; it only leaves the line ends alone, so
  // "\r\n" does not grow a second carriage return.
  f.WriteString(L"a\n名\r\n");
  f.Close();
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"b.txt")), "a\n\xC3\xFB\r\n");
  ASSERT_TRUE(f.Open(dir.Win(L"t.txt").c_str(), CFile::modeCreate | CFile::modeWrite));  // text is the default
  f.WriteString(L"a\n");
  f.Close();
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"t.txt")), "a\r\n");
}

TEST(CStdioFile, ReadsLinesInTheCodePage) {
  vtest::TempFolder dir;
  // Covers both line ends, an empty line, an invalid byte, a lone carriage return inside a line,
  // and a last line without an end, which still counts as a line.
  vtest::WriteBytes(dir.Native(L"r.rpt"), "a\r\nb\n\xC3\xFB\xB3\xC6\r\n\r\nbad\xFF\rx\nlast");
  CStdioFile f;
  ASSERT_TRUE(f.Open(dir.Win(L"r.rpt").c_str(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeText));
  std::vector<std::wstring> lines;
  CString line;
  while (f.ReadString(line)) lines.push_back(line.str());
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"a", L"b", L"名称", L"", L"bad\uFFFD\rx", L"last"}));
  // The read that fails at the end of the file empties the string, so the last line must be used
  // before the next call.
  EXPECT_EQ(line, L"");

  vtest::WriteBytes(dir.Native(L"u.txt"), "\xE5\x90\x8D\n");
  CStdioFile u;
  // The code page is chosen before Open, ahead of the first read.
  u.SetCodePage("UTF-8");
  ASSERT_TRUE(u.Open(dir.Win(L"u.txt").c_str(), CFile::modeRead));
  ASSERT_TRUE(u.ReadString(line));
  EXPECT_EQ(line, L"名");
}

TEST(CStdioFile, OpenFailureIsAResult) {
  vtest::TempFolder dir;
  struct Case {
    std::wstring path;
    UINT flags;
    int cause;
  } cases[] = {
      {dir.Win(L"none.rpt"), CFile::modeRead, CFileException::fileNotFound},
      {dir.Win(L"no\\x.inp"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
      {dir.Win(), CFile::modeRead, CFileException::accessDenied},  // a folder
      {L"", CFile::modeRead, CFileException::badPath},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.path));
    CStdioFile f;
    CFileException error;
    EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &error));
    EXPECT_EQ(error.m_cause, c.cause);
    EXPECT_EQ(error.m_strFileName, c.path);
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(f.Open(c.path.c_str(), c.flags));  // no exception object needed
  }
  // The failed create must not have made the missing folder on its way.
  EXPECT_FALSE(vplat::FolderExists(dir.Win(L"no")));
  // A constructor has no result to return, so here the same failure is thrown.
  EXPECT_THROW(CStdioFile(dir.Win(L"none.rpt").c_str(), CFile::modeRead), CFileException);
}

TEST(CStdioFile, WriteFailureThrowsAndStaysVisible) {
  // On Linux, writes to this device fail as if the disk were full.
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  CStdioFile f;
  ASSERT_TRUE(f.Open(L"\\dev\\full", CFile::modeCreate | CFile::modeWrite | CFile::typeText));
  try {
    // Long enough not to stay in the buffer, so the failure appears in WriteString and not first
    // in Close.
    f.WriteString(std::wstring(100000, L'x').c_str());
    ADD_FAILURE() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::diskFull);
    EXPECT_EQ(e.m_strFileName, L"\\dev\\full");
  }
  EXPECT_TRUE(f.HasWriteError());
  f.Abort();
  EXPECT_TRUE(f.HasWriteError());  // until the next Open

  ASSERT_TRUE(f.Open(L"/dev/full", CFile::modeCreate | CFile::modeWrite));
  EXPECT_FALSE(f.HasWriteError());
  f.WriteString(L"buffered\n");                // only buffered so far
  EXPECT_THROW(f.Close(), CFileException);      // the final flush fails
  // Close throws but still releases the file, so the object can be opened again.
  EXPECT_FALSE(f.IsOpen());
  EXPECT_TRUE(f.HasWriteError());

  CStdioFile closed;
  EXPECT_THROW(closed.WriteString(L"x"), CFileException);
  EXPECT_TRUE(closed.HasWriteError());
  CString line = L"kept?";
  // Reading a file that is not open is an ordinary FALSE, unlike writing, and it empties the
  // string too.
  EXPECT_FALSE(closed.ReadString(line));
  EXPECT_EQ(line, L"");
}

}  // namespace
