// Files and folders: the Windows file functions the system calls, over POSIX.
//
// Paths arrive in the Windows form the system keeps ("C:\\dir\\name" or
// "dir/name"; both separators are accepted). At the operating system '\\'
// becomes '/' and the wide text becomes UTF-8. A drive prefix has no meaning
// here and is passed on unchanged. An empty path, or one holding a NUL
// character, names nothing: every test answers false and every action fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Win/WinTypes.h"

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01u;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10u;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80u;

namespace vplat {

// The UTF-8 POSIX form of a path: every '\\' becomes '/', nothing else changes.
std::string ToNativePath(std::wstring_view path);
// The wide form of a native (UTF-8) path; bytes that are not UTF-8 become U+FFFD.
std::wstring FromNativePath(std::string_view native);

// True when something of that name exists (file, folder or other).
bool PathExists(std::wstring_view path);
// True when the path names an existing regular file; a folder, a named pipe
// or a device is none (reading one would fail or wait).
bool FileExists(std::wstring_view path);
// True when the path names an existing folder (a trailing separator is fine).
bool FolderExists(std::wstring_view path);
// Creates one folder whose parent exists; true when the folder exists
// afterwards (also when it was there already), false otherwise.
bool CreateFolder(std::wstring_view path);
// Creates a folder and every missing parent; true when the folder exists afterwards.
bool CreateFolderTree(std::wstring_view path);

struct FolderEntry {
  std::wstring name;             // name only, without the folder
  bool isFolder = false;         // a folder (or a link to one)
  unsigned long long size = 0;   // bytes of a file, 0 for folders
};

// The entries of a folder, without "." and "..", sorted by name. Returns false
// (and leaves `entries` empty) when the path is not a readable folder.
bool ListFolder(std::wstring_view folder, std::vector<FolderEntry>& entries);

}  // namespace vplat

// True when a file or folder of that name exists.
BOOL PathFileExistsW(LPCWSTR path);
// True when the path names an existing folder.
BOOL PathIsDirectoryW(LPCWSTR path);
// Creates one folder. FALSE when it exists already or its parent is missing.
// The security attributes are ignored.
BOOL CreateDirectoryW(LPCWSTR path, void* securityAttributes = nullptr);
// Copies a file. With `failIfExists` an existing target makes it fail;
// otherwise the target is replaced. A folder as source or target fails.
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
// Deletes a file; FALSE for a folder or a missing file.
BOOL DeleteFileW(LPCWSTR path);
// Renames or moves a file or folder; FALSE when the target exists. A file is
// also moved between file systems (copied, then the source deleted).
BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1u;
constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2u;

// Renames or moves a file as MoveFileW does; with MOVEFILE_REPLACE_EXISTING
// an existing file at the target is replaced in one step (a folder there
// still fails), and only with MOVEFILE_COPY_ALLOWED is a file moved between
// file systems. Other flags are ignored.
BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
// Removes an empty folder; FALSE when it is missing, not empty or a file.
BOOL RemoveDirectoryW(LPCWSTR path);
// FILE_ATTRIBUTE_DIRECTORY for a folder; for a file FILE_ATTRIBUTE_READONLY
// when the owner may not write it, else FILE_ATTRIBUTE_NORMAL; and
// INVALID_FILE_ATTRIBUTES when nothing of that name exists.
DWORD GetFileAttributesW(LPCWSTR path);
