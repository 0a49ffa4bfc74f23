// Shell path helpers: separators, roots and long paths.
#include <string>

#include <gtest/gtest.h>

#include "Mfc/ShellPath.h"

namespace {

// Runs the path helpers over tables of paths with their expected results, then over a few single
// cases. The helpers that change a path work in place on a CString and return whether they
// succeeded or changed it, so both the text and the result are checked. The paths mix drive roots,
// bare drives, forward slashes and empty text.
TEST(ShellPath, Append) {
  struct Case {
    const wchar_t *path, *more, *want;
  } cases[] = {
      {L"C:\\Proj\\VOSWMM\\", L"Param\\DefSolution.ini", L"C:\\Proj\\VOSWMM\\Param\\DefSolution.ini"},
      {L"C:\\Proj\\VOSWMM", L"Param", L"C:\\Proj\\VOSWMM\\Param"},
      {L"C:\\Proj\\\\", L"\\\\x", L"C:\\Proj\\x"},   // exactly one separator
      {L"/tmp/p/", L"x", L"/tmp/p\\x"},
      {L"C:\\", L"x", L"C:\\x"},
      {L"C:", L"x", L"C:\\x"},
      {L"\\", L"x", L"\\x"},
      {L"", L"\\x", L"x"},
      {L"C:\\a", L"", L"C:\\a"},
      {L"C:\\a", L"\\", L"C:\\a"},
      {L"C:\\a", L"D:\\b", L"D:\\b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    CString p = c.path;
    EXPECT_TRUE(PathAppendW(p, c.more));
    EXPECT_EQ(p, c.want);
  }
  CString p = L"a";
  EXPECT_FALSE(PathAppendW(p, nullptr));
  EXPECT_EQ(p, L"a");

  CString longPath = CString(std::wstring(300, L'd').c_str());  // never cut at MAX_PATH
  EXPECT_TRUE(PathAppendW(longPath, std::wstring(300, L'f').c_str()));
  // 300 characters, one separator and 300 more make 601.
  EXPECT_EQ(longPath.GetLength(), 601);
}

TEST(ShellPath, TakingPathsApart) {
  // The extension is empty when the last dot belongs to a folder, as in dir.x\file, or when a
  // space follows it, as in "a.b c".
  struct Case {
    const wchar_t *path, *name, *ext, *folder;
  } cases[] = {
      {L"C:\\Work\\Plan1\\方案.swdt", L"方案.swdt", L".swdt", L"C:\\Work\\Plan1"},
      {L"C:\\Work/a.b.inp", L"a.b.inp", L".inp", L"C:\\Work"},
      {L"C:\\dir\\", L"dir\\", L"", L"C:\\dir"},
      {L"C:\\a", L"a", L"", L"C:\\"},
      {L"C:\\", L"C:\\", L"", L"C:\\"},
      {L"C:name.txt", L"name.txt", L".txt", L"C:"},
      {L"\\a", L"a", L"", L"\\"},
      {L"name", L"name", L"", L""},
      {L"dir.x\\file", L"file", L"", L"dir.x"},
      {L"a.b c", L"a.b c", L"", L""},
      {L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(PathFindFileNameW(c.path), c.name);
    EXPECT_EQ(PathFindExtensionW(c.path), c.ext);
    CString s = c.path;
    const bool removed = PathRemoveFileSpecW(s) != FALSE;
    // The result must be TRUE exactly when the text got shorter: "C:\dir\" goes from 7 to 6
    // characters, while the root "C:\" stays whole and gives FALSE.
    EXPECT_EQ(removed, s.GetLength() < static_cast<int>(std::wcslen(c.path)));
    EXPECT_EQ(s, c.folder);
  }
  EXPECT_EQ(PathFindFileNameW(nullptr), L"");

  CString e = L"C:\\a\\b.rpt";
  EXPECT_TRUE(PathRemoveExtensionW(e));
  EXPECT_EQ(e, L"C:\\a\\b");
  // The path no longer has an extension, so a second call changes nothing and says so.
  EXPECT_FALSE(PathRemoveExtensionW(e));
  EXPECT_TRUE(PathAddBackslashW(e));
  EXPECT_FALSE(PathAddBackslashW(e));
  EXPECT_EQ(e, L"C:\\a\\b\\");
}

}  // namespace
