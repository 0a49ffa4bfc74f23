// Paths of a solution's files.
#include "services/ProjectUtils.h"

#include <cwchar>

#include "Mfc/ShellPath.h"

namespace ProjectUtils {

namespace {

// The extensions of a solution's files, in the order they are looked for.
constexpr const wchar_t* kSolutionExtensions[] = {L".inp", L".rpt", L".out", L".swdt"};

// The sibling of a solution file with the extension `target` (see
// ConvertToOutFilePath).
CString ConvertToSibling(const CString& path, const wchar_t* target) {
  CString trimmed = path;
  trimmed.Trim();
  if (trimmed.GetLength() < 5) return CString();
  for (const wchar_t* extension : kSolutionExtensions) {
    const int length = static_cast<int>(std::wcslen(extension));
    if (trimmed.Right(length).CompareNoCase(extension) != 0) continue;
    if (CString(extension) == target) return trimmed;
    return trimmed.Left(trimmed.GetLength() - length) + target;
  }
  return CString();
}

}  // namespace

CString GetSwdtFileAbsPath(const CString& path) { return path; }

CString GetProjectNameByFile(const CString& path) {
  const CString name = PathFindFileNameW(path);
  const int dot = name.ReverseFind(L'.');
  if (dot < 0) return CString();
  return name.Left(dot);
}

CString ConvertToOutFilePath(const CString& path) { return ConvertToSibling(path, L".out"); }

CString ConvertToRptFilePath(const CString& path) { return ConvertToSibling(path, L".rpt"); }

}  // namespace ProjectUtils
