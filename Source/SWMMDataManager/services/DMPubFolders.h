// Where the user's and the project's files lie, and the INI settings kept in
// them: UserConfig.ini in the user configuration folder, 年径流地域参数.jl and
// Param\DefSolution.ini in the project data folder.
//
// Every folder text ends with a backslash; "" means that the folder is not
// available. Nothing is cached: each call asks the CAD base library afresh.
#pragma once

#include "Mfc/CString.h"
#include "SWMMExport.h"

// The user data folder and the installation folder that the CAD base
// library's environment reports ("" when it reports none). For the library's
// own use.
CString GetUserDataRoot();
CString GetInstallRoot();

namespace DMPub {

// Folders
// User data folder + "SWMMUser\\"; "" without a user data folder.
SWMMDM_API CString GetUserConfigPath();
// User configuration folder + "UserConfig.ini"; "" without a user data folder.
SWMMDM_API CString GetSysConfigFile();
// The current project folder (else the environment's project folder) without
// trailing backslashes + "\\VOSWMM\\", made when `bCreate` is non-zero; ""
// when there is no project folder (then nothing is made).
SWMMDM_API CString GetSWMMProjPath(int bCreate);
// Project data folder + "Param\\", made when `bCreate` is non-zero; "" when
// there is no project folder.
SWMMDM_API CString GetSWMMProjParamPath(int bCreate);
// Project data folder (made when missing) + "年径流地域参数.jl"; "" when there
// is no project folder.
SWMMDM_API CString GetParamConfigFile();

// INI settings. Section and key must both be non-empty.
// A value of UserConfig.ini (at most 254 characters, trailing white space
// removed); "" when the file is missing.
SWMMDM_API CString GetSysConfig(const CString& section, const CString& key);
// Writes a value into UserConfig.ini; non-zero on success, 0 when the file is
// missing (it is never made here) or the write fails.
SWMMDM_API int SetSysConfig(const CString& section, const CString& key, const CString& value);
// As GetSysConfig on 年径流地域参数.jl.
SWMMDM_API CString GetParamConfig(const CString& section, const CString& key);
// Writes a value into 年径流地域参数.jl, making the file; 0 without a project
// folder or when the write fails.
SWMMDM_API int SetParamConfig(const CString& section, const CString& key, const CString& value);
// Reads a value of Param\DefSolution.ini (at most 511 characters, not trimmed)
// into `value` and returns its length; 0 and `value` unchanged when the file
// or the project folder is missing.
SWMMDM_API unsigned long GetDefaultProject(const CString& section, const CString& key, CString& value);
// Writes a value into Param\DefSolution.ini, making the file but not the Param
// folder; non-zero on success, 0 without a project folder or when the write
// fails.
SWMMDM_API int SetDefaultProject(const CString& section, const CString& key, const CString& value);

}  // namespace DMPub
