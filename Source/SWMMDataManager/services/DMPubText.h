// Text helpers of the data manager: path elements, the ordering of model
// names, unit names, error messages, whole-file texts and library-file
// versions.
#pragma once

#include "Mfc/CString.h"
#include "SWMMExport.h"

namespace DMPub {

// The last element of a path, trailing separators ignored: "C:\\a\\b\\" and
// "C:\\a\\b" give "b"; a path without any separator gives "".
SWMMDM_API CString GetPathDirName(const CString& path);

// The ordering of model names: runs of digits at the same position compare
// by value ("J2" before "J10"), other characters by code unit, case counts.
// Stops at the shorter length, so a prefix compares equal ("J1" and "J1a").
// Negative, 0 or positive (the difference of the first unequal numbers or
// characters). Digit runs beyond the int range saturate.
SWMMDM_API int StringCompare(const CString& a, const CString& b);

// "MG/L" for 0, "UG/L" for 1, "" otherwise.
SWMMDM_API CString ConcUnitsTypeToString(int units);

// The scale of the plan measure: always 1000.0.
SWMMDM_API double GetPMScale();

// With `bWrite`, writes `text` as the whole content of the file at `path`,
// followed by "\r\n" unless it is empty or already ends in a line end (so a
// text read here writes the file back byte for byte); without, replaces
// `text` by the file's lines, each followed by "\r\n". 1 on success, 0 on
// failure (a missing file when reading).
SWMMDM_API int UpDateDataOnFile(const CString& path, CString& text, int bWrite);

// The "ProductVersion" of a library file (an XML document with the root
// "ZelData"); writes a DEBUG log line with it. "" for a missing file or one
// that does not load.
SWMMDM_API CString GetEntDataFileVersion(const CString& path);

}  // namespace DMPub

// The message of a calculation error code (16, 17, 256, 257, 258), else
// `defaultText`.
SWMMDM_API CString GetErrorMessage(int code, const CString& defaultText);
