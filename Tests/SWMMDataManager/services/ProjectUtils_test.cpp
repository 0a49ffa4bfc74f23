// Paths of a solution's files.
#include <gtest/gtest.h>

#include "Support/Printers.h"
#include "services/ProjectUtils.h"

namespace {

struct PathCase {
  const wchar_t* path;
  const wchar_t* expected;
};

// The name runs from the last backslash to the last dot after it, so Plan.v2.swdt gives Plan.v2.
// In D:\S.d\Plan the only dot belongs to the folder, and the result is empty rather than Plan.
TEST(PathHelpers, GetProjectNameByFileCutsTheLastExtension) {
  const PathCase cases[] = {
      {L"D:\\S\\Plan.swdt", L"Plan"},
      {L"D:\\S\\Plan.v2.swdt", L"Plan.v2"},
      {L"D:\\S.d\\Plan", L""},
      {L"Plan.swdt", L"Plan"},
      {L"", L""},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.path));
    EXPECT_EQ(ProjectUtils::GetProjectNameByFile(c.path), CString(c.expected));
  }
  // The path comes back exactly as given, leading space included, whereas the two converters below
  // trim theirs.
  EXPECT_EQ(ProjectUtils::GetSwdtFileAbsPath(L" a\\b.swdt"), CString(L" a\\b.swdt"));
}

// An empty `out` or `rpt` means that the path is refused.
struct SiblingCase {
  const wchar_t* path;
  const wchar_t* out;
  const wchar_t* rpt;
};

// The length counts after trimming: "  .inp  " has eight characters but only four are left, so it
// is refused, while .swdt with five passes. Extensions match in either case.
TEST(PathHelpers, ConvertsBetweenSolutionFiles) {
  const SiblingCase cases[] = {
      {L"D:\\S\\S.swdt", L"D:\\S\\S.out", L"D:\\S\\S.rpt"},
      {L" D:\\S\\S.INP ", L"D:\\S\\S.out", L"D:\\S\\S.rpt"},
      // already the target: the trimmed path unchanged, case kept
      {L"D:\\S\\S.out", L"D:\\S\\S.out", L"D:\\S\\S.rpt"},
      {L"D:\\S\\S.RPT", L"D:\\S\\S.out", L"D:\\S\\S.RPT"},
      // five characters are enough
      {L"a.inp", L"a.out", L"a.rpt"},
      {L".swdt", L".out", L".rpt"},
      // too short or another extension
      {L".inp", L"", L""},
      {L"  .inp  ", L"", L""},
      {L"D:\\S\\S.txt", L"", L""},
      {L"D:\\S\\Sinp", L"", L""},
      {L"", L"", L""},
  };
  for (const SiblingCase& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.path));
    EXPECT_EQ(ProjectUtils::ConvertToOutFilePath(c.path), CString(c.out));
    EXPECT_EQ(ProjectUtils::ConvertToRptFilePath(c.path), CString(c.rpt));
  }
}

}  // namespace
