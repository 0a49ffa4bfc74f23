// The folder "LID报告" beside the input file that receives the LID report
// files of a run, and the default names of those files.
#pragma once

#include "Mfc/CString.h"

namespace InpSections {

// Prepares the report folder of the input file at `inputPath` ("\" and "/"
// both separate folders) and returns the text the default report names
// start with:
// - the report folder "LID报告" beside the file, with a trailing backslash:
//   it is made when missing, and its plain files are deleted (its
//   sub-folders and their content stay; nothing outside it is touched);
// - the input file's own folder when the report folder cannot be made
//   (logged; nothing is deleted);
// - the whole path when it names no folder before the file name (nothing is
//   made or deleted).
CString PrepareLidReportFolder(const CString& inputPath);

// The default report file of one LID usage, prefix + "<subcatchment>-<n>-
// <control>.txt". In the subcatchment and control names "\", "/", ":", "*",
// "?", double quotes, "<", ">", "|" and ";" become "_", and a name that is
// empty, "." or ".." is written "_", so that the file stays in the folder
// of the prefix and on the engine's line.
CString LidReportFileName(const CString& prefix, const CString& subcatchment, int number, const CString& control);

}  // namespace InpSections
