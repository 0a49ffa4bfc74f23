// The LID report folder beside the input file and the default report names.
#include "inputfile/LidReportFolder.h"

#include <algorithm>
#include <cwchar>

#include "Mfc/FileFind.h"
#include "Vo/FndBase.h"
#include "Win/FileSystem.h"
#include "services/Log.h"

namespace InpSections {
namespace {

const wchar_t* const kReportFolder = L"LID报告";

// Deletes the plain files of `folder` (a text ending with a separator); its
// sub-folders and what they hold stay.
void DeletePlainFiles(const CString& folder) {
  CFileFind find;
  BOOL more = find.FindFile(folder + L"*.*");
  while (more) {
    more = find.FindNextFile();
    if (find.IsDots() || find.IsDirectory()) continue;
    if (!DeleteFileW(find.GetFilePath())) LogWarn(L"输入文件: LID报告文件%s无法删除", find.GetFilePath());
  }
}

// A name as one part of a report file's name.
CString FileNamePart(const CString& name) {
  CString part = name;
  for (int i = 0; i < part.GetLength(); ++i) {
    if (wcschr(L"\\/:*?\"<>|;", part[i])) part.SetAt(i, L'_');
  }
  if (part.IsEmpty() || part == L"." || part == L"..") return L"_";
  return part;
}

}  // namespace

CString PrepareLidReportFolder(const CString& inputPath) {
  const int separator = std::max(inputPath.ReverseFind(L'\\'), inputPath.ReverseFind(L'/'));
  if (separator <= 0) return inputPath;
  const CString beside = inputPath.Left(separator + 1);
  const CString folder = beside + kReportFolder + L"\\";
  if (!VoFndBaseU::CreateFolder(folder)) {
    LogWarn(L"输入文件: 文件夹%s无法创建, LID报告文件写在输入文件旁", folder);
    return beside;
  }
  DeletePlainFiles(folder);
  return folder;
}

CString LidReportFileName(const CString& prefix, const CString& subcatchment, int number, const CString& control) {
  CString name;
  name.Format(L"%s%s-%d-%s.txt", prefix, FileNamePart(subcatchment), number, FileNamePart(control));
  return name;
}

}  // namespace InpSections
