// Writes the sample installation of the tests (Tests/Data/Install) through
// the library's own savers: the library files, the default surface data and
// the surface library, the table styles, the user settings and the design
// storms of the installation's data folder. The checked-in files are exactly
// what it writes (a test compares them); Tests/Tools/write_sample_install
// writes them again after a record's file layout changed.
#pragma once

#include <string>

namespace vtest {

// Writes the sample installation into `nativeFolder` (the operating system's
// form; made when missing): its UserDataCache/SWMMUser/ and
// Data/Calculation/ files, each replacing a file of that name. Nothing else
// in the folder is touched. False, with what failed in `error`, when a file
// could not be written.
bool WriteSampleInstall(const std::string& nativeFolder, std::string& error);

}  // namespace vtest
