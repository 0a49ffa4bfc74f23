// Whole-file reads and safe writes on native (operating-system) paths.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace vplat {

// Opens with open(2) `flags` without waiting on a named pipe (that has no
// writer, or no reader); the descriptor is blocking once open. A folder
// fails with errno EISDIR; with `regularOnly` anything else that is no
// regular file (a pipe, a device) fails with errno ENOENT, as if missing.
int OpenWithoutWaiting(const std::string& native, int flags, bool regularOnly);
// An existing regular file opened for reading, as OpenWithoutWaiting does.
int OpenRegularFileForRead(const std::string& native);
// True when a regular file stands at the path that must not be written: none
// of its write permission bits is set (the read-only attribute, which binds
// every user, an administrator too) or the process may not write it.
bool IsReadOnlyFile(const std::string& native);

// Bytes in one heap block that is not cleared when it grows, so that a large
// file is read into memory that nothing touched before.
class FileBuffer {
 public:
  char* data() { return m_bytes.get(); }
  const char* data() const { return m_bytes.get(); }
  std::size_t size() const { return m_size; }
  // Keeps the first bytes; new ones are undefined until written.
  void resize(std::size_t size);
  void clear() { m_size = 0; }

 private:
  std::unique_ptr<char[]> m_bytes;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};

// Reads a whole file; false when it cannot be opened, is not a regular file,
// cannot be read or holds more than `maxBytes` (then `out` is unspecified).
// Never waits on a named pipe or a device.
bool ReadFileBytes(const std::string& native, std::string& out,
                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
bool ReadFileBytes(const std::string& native, FileBuffer& out,
                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// Writes a file through a temporary file in its folder renamed over it, so a
// failed write leaves an existing file as it was; creates a missing file but
// never a missing folder. Keeps an existing file's permissions. Fails,
// changing nothing, when what stands at the path is a read-only file or no
// regular file at all (a folder, a pipe, a device).
bool ReplaceFileBytes(const std::string& native, const std::string& bytes);
// Takes a file's bytes piece by piece; false when they could not be written.
using ByteSink = std::function<bool(const char* data, std::size_t size)>;
// ReplaceFileBytes with the bytes handed piece by piece to the sink by
// `produce` (called once), so that a large file never stands whole in
// memory. When `produce` returns false the write fails and an existing file
// is left as it was.
bool ReplaceFileWith(const std::string& native, const std::function<bool(const ByteSink&)>& produce);
// Creates a file that must not exist yet; a failed write removes it again.
bool WriteNewFileBytes(const std::string& native, const std::string& bytes);
// Appends to a file, creating it when missing; fails, changing nothing, as
// ReplaceFileBytes does for a read-only file or one that is no regular file.
bool AppendFileBytes(const std::string& native, const std::string& bytes);

}  // namespace vplat
