// Paths of a solution's files: the project file, its name and the SWMM
// output and report files beside it.
#pragma once

#include "Mfc/CString.h"
#include "SWMMExport.h"

namespace ProjectUtils {

// The project file path as given (kept for the host's callers).
SWMMDM_API CString GetSwdtFileAbsPath(const CString& path);
// The file name of `path` cut before its last "." ("D:\\S\\Plan.swdt" gives
// "Plan"); "" when the file name holds no ".".
SWMMDM_API CString GetProjectNameByFile(const CString& path);
// The sibling of a solution file (".inp", ".rpt", ".out" or ".swdt", any
// case) with the extension ".out"; the trimmed path itself when it already
// ends in ".out"; "" for a trimmed path shorter than five characters or with
// another extension.
SWMMDM_API CString ConvertToOutFilePath(const CString& path);
// As ConvertToOutFilePath with the extension ".rpt".
SWMMDM_API CString ConvertToRptFilePath(const CString& path);

}  // namespace ProjectUtils
