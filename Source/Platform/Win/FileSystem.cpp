// Windows file functions over POSIX and <filesystem>.
#include "Win/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "Win/CodePage.h"

namespace fs = std::filesystem;

namespace {

// The native form, or false when the path is empty or holds a NUL.
bool Native(std::wstring_view path, std::string& out) {
  // The C calls behind these functions stop at the first NUL, so "a\0b" would silently act on "a";
  // such a path is refused before it gets there.
  if (path.empty() || path.find(L'\0') != std::wstring_view::npos) return false;
  out = vplat::ToNativePath(path);
  return true;
}

// The null test must come first, because a view cannot be built from a null pointer.
bool Native(LPCWSTR path, std::string& out) { return path && Native(std::wstring_view(path), out); }

// stat follows links, so the tests built on this judge a link by what it points to. `st` holds
// nothing usable when this returns false.
bool StatOf(const std::string& native, struct stat& st) { return ::stat(native.c_str(), &st) == 0; }

bool IsFolder(const std::string& native) {
  struct stat st;
  return StatOf(native, st) && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& native) {
  struct stat st;
  return StatOf(native, st);
}

// Removes trailing '/' but keeps a lone root.
std::string WithoutTrailingSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  // "a/b//" comes out as "a/b", and "//" as "/".
  return s;
}

}  // namespace

namespace vplat {

std::string ToNativePath(std::wstring_view path) {
  std::wstring s(path);
  // L"C:\\a\\b" becomes "C:/a/b", which has no leading '/' and so is relative to the working
  // directory.
  std::replace(s.begin(), s.end(), L'\\', L'/');
  return WideToUtf8(s);
}

std::wstring FromNativePath(std::string_view native) { return Utf8ToWide(native); }

bool PathExists(std::wstring_view path) {
  std::string n;
  return Native(path, n) && Exists(n);
}

bool FileExists(std::wstring_view path) {
  std::string n;
  struct stat st;
  return Native(path, n) && StatOf(n, st) && S_ISREG(st.st_mode);
}

bool FolderExists(std::wstring_view path) {
  std::string n;
  return Native(path, n) && IsFolder(n);
}

bool CreateFolder(std::wstring_view path) {
  std::string n;
  if (!Native(path, n)) return false;
  n = WithoutTrailingSlash(n);
  if (::mkdir(n.c_str(), 0777) == 0) return true;
  // EEXIST is also reported when a file has the name, hence the folder test. errno is read first,
  // since the stat inside IsFolder may change it.
  return errno == EEXIST && IsFolder(n);
}

bool CreateFolderTree(std::wstring_view path) {
  std::string n;
  if (!Native(path, n)) return false;
  std::error_code ec;
  fs::create_directories(fs::path(WithoutTrailingSlash(n)), ec);
  // The final state decides, not the call's result: create_directories also returns false when
  // there was nothing to create. `ec` keeps it from throwing.
  return IsFolder(n);
}

bool ListFolder(std::wstring_view folder, std::vector<FolderEntry>& entries) {
  // Cleared before the first return, so that a failure leaves nothing from an earlier call.
  entries.clear();
  std::string n;
  if (!Native(folder, n) || !IsFolder(n)) return false;
  std::error_code ec;
  fs::directory_iterator it(fs::path(n), ec);
  if (ec) return false;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    FolderEntry e;
    e.name = FromNativePath(it->path().filename().string());
    // Kept apart from `ec`, which steers the loop: an entry that cannot be examined, such as a
    // broken link, is still listed, as a non-folder of size 0.
    std::error_code ec2;
    e.isFolder = it->is_directory(ec2);
    if (!e.isFolder && it->is_regular_file(ec2)) {
      const auto size = it->file_size(ec2);
      e.size = ec2 ? 0 : size;
    }
    entries.push_back(std::move(e));
  }
  // Directory order is unspecified. Names compare by character value, so "B" comes before "a".
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return true;
}

}  // namespace vplat

BOOL PathFileExistsW(LPCWSTR path) {
  std::string n;
  return Native(path, n) && Exists(n) ? TRUE : FALSE;
}

BOOL PathIsDirectoryW(LPCWSTR path) {
  std::string n;
  return Native(path, n) && IsFolder(n) ? TRUE : FALSE;
}

BOOL CreateDirectoryW(LPCWSTR path, void* securityAttributes) {
  (void)securityAttributes;
  std::string n;
  if (!Native(path, n)) return FALSE;
  return ::mkdir(WithoutTrailingSlash(n).c_str(), 0777) == 0 ? TRUE : FALSE;
}

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  std::string src, dst;
  if (!Native(from, src) || !Native(to, dst)) return FALSE;
  if (IsFolder(src) || IsFolder(dst)) return FALSE;
  std::error_code ec;
  const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  return fs::copy_file(fs::path(src), fs::path(dst), options, ec) && !ec ? TRUE : FALSE;
}

BOOL DeleteFileW(LPCWSTR path) {
  std::string n;
  // A link to a folder counts as a folder here and is not deleted.
  if (!Native(path, n) || IsFolder(n)) return FALSE;
  return ::unlink(n.c_str()) == 0 ? TRUE : FALSE;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
  std::string src, dst;
  if (!Native(from, src) || !Native(to, dst)) return FALSE;
  // With a '/' left at its end, a file's name would be taken for a folder's, and stat and rename
  // would fail.
  src = WithoutTrailingSlash(src);
  dst = WithoutTrailingSlash(dst);
  struct stat st;
  // rename would silently replace an existing file, so a taken target is refused beforehand.
  if (!StatOf(src, st) || Exists(dst)) return FALSE;
  if (::rename(src.c_str(), dst.c_str()) == 0) return TRUE;
  // EXDEV means two file systems, where only a copy can help, and copy_file takes no folders. No
  // call may come between rename and this test, or errno could be lost.
  if (errno != EXDEV || S_ISDIR(st.st_mode)) return FALSE;
  std::error_code ec;
  if (!fs::copy_file(fs::path(src), fs::path(dst), fs::copy_options::none, ec) || ec) return FALSE;
  if (::unlink(src.c_str()) == 0) return TRUE;
  ::unlink(dst.c_str());  // keep the source as the only copy
  return FALSE;
}

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  std::string src, dst;
  if (!Native(from, src) || !Native(to, dst)) return FALSE;
  src = WithoutTrailingSlash(src);
  dst = WithoutTrailingSlash(dst);
  struct stat st;
  // A folder at the target is refused whatever the flags say; rename itself would let a folder
  // replace an empty one.
  if (!StatOf(src, st) || IsFolder(dst)) return FALSE;
  const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
  // What exists here is no folder. It gives way only to a file, and only with the replace flag.
  if (Exists(dst) && (!replace || S_ISDIR(st.st_mode))) return FALSE;
  if (::rename(src.c_str(), dst.c_str()) == 0) return TRUE;
  if (errno != EXDEV || S_ISDIR(st.st_mode) || !(flags & MOVEFILE_COPY_ALLOWED)) return FALSE;
  std::error_code ec;
  const auto how = replace ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  if (!fs::copy_file(fs::path(src), fs::path(dst), how, ec) || ec) return FALSE;
  // Unlike in MoveFileW, the copy stays when the source cannot be deleted; removing it would not
  // bring back a file it replaced.
  return ::unlink(src.c_str()) == 0 ? TRUE : FALSE;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  std::string n;
  if (!Native(path, n)) return FALSE;
  return ::rmdir(WithoutTrailingSlash(n).c_str()) == 0 ? TRUE : FALSE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
  std::string n;
  struct stat st;
  if (!Native(path, n) || !StatOf(n, st)) return INVALID_FILE_ATTRIBUTES;
  if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  // Only the owner's bit counts: mode 0644 gives NORMAL, 0444 and 0464 both give READONLY.
  return (st.st_mode & S_IWUSR) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}
