// The sample installation shipped with the tests (Tests/Data/Install): its
// UserDataCache\SWMMUser\ library files and Data\Calculation\雨量数据.scsi,
// copied into a sandbox for the library's start-up.
#pragma once

#include <string>

#include "Mfc/CString.h"
#include "Support/Sandbox.h"

namespace vtest {

// The names the sample's library files hold, for the tests that load them.
namespace sample {
inline constexpr const wchar_t* kLidSolution = L"海绵城市方案";        // LID solution with six controls
inline constexpr const wchar_t* kLidSolution2 = L"老城区改造方案";     // LID solution with two controls
inline constexpr const wchar_t* kLanduseSolution = L"新区规划";         // land-use solution with three land uses
inline constexpr const wchar_t* kLanduseSolution2 = L"老城区现状";     // land-use solution with one land use
inline constexpr const wchar_t* kCity = L"北京";                        // the first installed city
inline constexpr const wchar_t* kCity2 = L"上海";                       // the second installed city
}  // namespace sample

// The sample installation folder in the operating system's form.
std::string SampleInstallFolder();
// Copies the whole sample installation into the sandbox's installation
// folder; false when something could not be copied.
bool CopySampleInstall(const Sandbox& sandbox);
// Copies every file of the sample's UserDataCache\SWMMUser\ into `folder`
// (Windows form, made when missing), replacing files of the same name: a user
// configuration folder that holds every library file.
bool CopySampleUserFiles(const CString& folder);
// Copies one file of the sample's UserDataCache\SWMMUser\ into `folder`
// (made when missing), replacing a file of that name.
bool CopySampleUserFile(const CString& name, const CString& folder);

}  // namespace vtest
