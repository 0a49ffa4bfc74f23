// CFileFind: the MFC search loop over a folder, wildcards and dots.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mfc/FileFind.h"
#include "Support/TempFolder.h"
#include "Win/FileSystem.h"

namespace {

// Runs the CFileFind loop over real files in a temporary folder and compares what it reports.
// FindAll turns a wildcard pattern into a list of Found records, one per match, and operator==
// compares their four fields, so one EXPECT_EQ checks a whole listing with its order. The end of
// the first test drives a finder by hand, to see its state before, at and after the last match.
struct Found {
  std::wstring name, path;
  bool folder, dots;
  bool operator==(const Found& o) const {
    return name == o.name && path == o.path && folder == o.folder && dots == o.dots;
  }
};

// FindFile only tells whether there is a match. FindNextFile makes the next match current and
// returns whether another follows it, so the entry is recorded even after a FALSE; testing the
// result first would lose the last match.
std::vector<Found> FindAll(const std::wstring& pattern) {
  std::vector<Found> out;
  CFileFind finder;
  for (BOOL more = finder.FindFile(pattern.c_str()); more;) {
    more = finder.FindNextFile();
    out.push_back({finder.GetFileName().str(), finder.GetFilePath().str(), finder.IsDirectory() != FALSE,
                   finder.IsDots() != FALSE});
  }
  return out;
}

TEST(CFileFind, ListsMatchesInOrder) {
  vtest::TempFolder dir;
  const std::wstring root = dir.Win(L"LID报告\\");
  ASSERT_TRUE(vplat::CreateFolderTree(root + L"sub"));
  vtest::WriteBytes(dir.Native(L"LID报告\\b.TXT"), "12");
  vtest::WriteBytes(dir.Native(L"LID报告\\a.rpt"), "1");
  vtest::WriteBytes(dir.Native(L"LID报告\\noext"), "");

  // The order is by name, not by creation: b.TXT was written before a.rpt but follows it.
  EXPECT_EQ(FindAll(root + L"*.*"), (std::vector<Found>{{L".", root + L".", true, true},
                                                        {L"..", root + L"..", true, true},
                                                        {L"a.rpt", root + L"a.rpt", false, false},
                                                        {L"b.TXT", root + L"b.TXT", false, false},
                                                        {L"noext", root + L"noext", false, false},
                                                        {L"sub", root + L"sub", true, false}}));
  EXPECT_EQ(FindAll(root + L"*.txt"), (std::vector<Found>{{L"b.TXT", root + L"b.TXT", false, false}}));
  EXPECT_EQ(FindAll(root + L"?.rpt").size(), 1u);
  EXPECT_EQ(FindAll(root + L"noext.*").size(), 1u);  // ".*" also matches no extension
  EXPECT_TRUE(FindAll(root + L"*.xml").empty());
  EXPECT_TRUE(FindAll(dir.Win(L"none\\*.*")).empty());
  // The pattern ends in a backslash, so it holds no name to match.
  EXPECT_TRUE(FindAll(root).empty());

  CFileFind finder;
  ASSERT_TRUE(finder.FindFile((root + L"b.txt").c_str()));
  EXPECT_EQ(finder.GetFileName(), L"");  // nothing before the first FindNextFile
  EXPECT_FALSE(finder.FindNextFile());   // the only match is also the last
  EXPECT_EQ(finder.GetLength(), 2u);
  EXPECT_EQ(finder.GetFileTitle(), L"b");
  EXPECT_FALSE(finder.FindNextFile());
  EXPECT_EQ(finder.GetFileName(), L"b.TXT");
  finder.Close();
  EXPECT_EQ(finder.GetFileName(), L"");
}

TEST(CFileFind, StarPatternsDoNotBlowUp) {
  vtest::TempFolder dir;
  vtest::WriteBytes(dir.Native(std::wstring(200, L'a')), "");
  // A matcher that retries each star at each position would practically never finish here, since
  // the missing b shows only at the end.
  EXPECT_TRUE(FindAll(dir.Win(L"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b")).empty());
  EXPECT_EQ(FindAll(dir.Win(L"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a")).size(), 1u);
}

}  // namespace
