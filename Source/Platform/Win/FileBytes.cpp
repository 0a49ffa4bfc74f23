// Whole-file reads and safe writes.
#include "Win/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vplat {
namespace {

bool WriteFd(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteFd(int fd, const std::string& bytes) { return WriteFd(fd, bytes.data(), bytes.size()); }

// False when something stands at the path that a writer must leave alone:
// a read-only file, or anything but a regular file.
bool MayWriteOver(const std::string& native) {
  struct stat st;
  if (::stat(native.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && !IsReadOnlyFile(native);
}

// Rewrites a file in place; the fallback when its folder takes no new files.
bool OverwriteFile(const std::string& native, const std::string& bytes) {
  const int fd = ::open(native.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = WriteFd(fd, bytes);
  return ::close(fd) == 0 && ok;
}

}  // namespace

int OpenWithoutWaiting(const std::string& native, int flags, bool regularOnly) {
  const int fd = ::open(native.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return -1;
  struct stat st;
  int error = 0;
  if (::fstat(fd, &st) != 0) error = errno;
  else if (S_ISDIR(st.st_mode)) error = EISDIR;
  else if (regularOnly && !S_ISREG(st.st_mode)) error = ENOENT;
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
  if (error == 0) return fd;
  ::close(fd);
  errno = error;
  return -1;
}

int OpenRegularFileForRead(const std::string& native) { return OpenWithoutWaiting(native, O_RDONLY, true); }

bool IsReadOnlyFile(const std::string& native) {
  struct stat st;
  if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.c_str(), W_OK) != 0;
}

namespace {

// Reads the whole file into `out` (a std::string or a FileBuffer).
template <class Buffer>
bool ReadWhole(const std::string& native, Buffer& out, std::size_t maxBytes) {
  const int fd = OpenRegularFileForRead(native);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && static_cast<unsigned long long>(st.st_size) <= maxBytes;
  out.clear();
  // Read straight into the text, sized as the file is (and a byte more, to
  // see its end); a file that grows meanwhile is read on to its end.
  std::size_t have = 0;
  if (ok) out.resize(static_cast<std::size_t>(st.st_size) + 1);
  while (ok) {
    if (have == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    have += static_cast<std::size_t>(n);
    if (have > maxBytes) ok = false;
  }
  out.resize(ok ? have : 0);
  ::close(fd);
  return ok;
}

}  // namespace

void FileBuffer::resize(std::size_t size) {
  if (size > m_capacity) {
    std::unique_ptr<char[]> bigger(new char[size]);
    if (m_size) std::memcpy(bigger.get(), m_bytes.get(), m_size);
    m_bytes = std::move(bigger);
    m_capacity = size;
  }
  m_size = size;
}

bool ReadFileBytes(const std::string& native, std::string& out, std::size_t maxBytes) {
  return ReadWhole(native, out, maxBytes);
}

bool ReadFileBytes(const std::string& native, FileBuffer& out, std::size_t maxBytes) {
  return ReadWhole(native, out, maxBytes);
}

bool ReplaceFileBytes(const std::string& native, const std::string& bytes) {
  return ReplaceFileWith(native, [&bytes](const ByteSink& sink) { return sink(bytes.data(), bytes.size()); });
}

bool ReplaceFileWith(const std::string& native, const std::function<bool(const ByteSink&)>& produce) {
  std::string target = native;
  if (char* real = ::realpath(native.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  if (!MayWriteOver(target)) return false;
  const std::size_t slash = target.rfind('/');
  std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".~tmp.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    // The folder takes no new file: the bytes are made whole first, so that
    // the file is only rewritten once they all are there.
    std::string bytes;
    const auto collect = [&bytes](const char* data, std::size_t size) {
      bytes.append(data, size);
      return true;
    };
    return errno == EACCES && produce(collect) && OverwriteFile(native, bytes);
  }
  struct stat st;
  ::fchmod(fd, ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  bool written = true;
  const auto sink = [fd, &written](const char* data, std::size_t size) {
    written = written && WriteFd(fd, data, size);
    return written;
  };
  bool ok = produce(sink) && written;
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temp.c_str(), target.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

bool WriteNewFileBytes(const std::string& native, const std::string& bytes) {
  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool ok = WriteFd(fd, bytes);
  if (::close(fd) == 0 && ok) return true;
  ::unlink(native.c_str());
  return false;
}

bool AppendFileBytes(const std::string& native, const std::string& bytes) {
  if (!MayWriteOver(native)) return false;
  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = WriteFd(fd, bytes);
  return ::close(fd) == 0 && ok;
}

}  // namespace vplat
