// CFile and CStdioFile over POSIX files and stdio buffering.
#include "Mfc/StdioFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Mfc/ShellPath.h"
#include "Win/CodePage.h"
#include "Win/FileBytes.h"
#include "Win/FileSystem.h"

namespace {

// Codes not listed become genericException, among them the EBADF that the write methods pass for a
// closed file.
int CauseOf(int osError) {
  switch (osError) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return CFileException::accessDenied;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT: return CFileException::diskFull;
    case EIO: return CFileException::hardIO;
    default: return CFileException::genericException;
  }
}

// A missing folder reads as a bad path, a missing file in an existing one as "not found".
int OpenCause(int osError, const std::wstring& path) {
  // Only ENOENT is ambiguous: the system reports it for a missing file and for a missing folder
  // alike.
  if (osError != ENOENT) return CauseOf(osError);
  const std::size_t sep = path.find_last_of(L"\\/");
  // Without a folder part, or with the root as folder, only the file itself can be missing. For
  // "dir\sub\a.txt" `sep` is 7, so "dir\sub" is checked below.
  if (sep == std::wstring::npos || sep == 0) return CFileException::fileNotFound;
  return vplat::FolderExists(std::wstring_view(path).substr(0, sep)) ? CFileException::fileNotFound
                                                                    : CFileException::badPath;
}

}  // namespace

CFile::CFile(LPCTSTR path, UINT flags) {
  CFileException error;
  // A virtual call in a constructor stays in this class, so an Open overridden in a derived class
  // is not used here.
  if (!Open(path, flags, &error)) throw error;
}

// Abort rather than Close, because Close can throw and an exception leaving a destructor ends the
// program.
CFile::~CFile() { Abort(); }

BOOL CFile::Open(LPCTSTR path, UINT flags, CFileException* error) {
  const std::wstring wpath = path ? path : L"";
  // Each failure returns before a member is assigned, so a refused Open leaves an already open
  // file, its path, flags and error state as they were.
  auto fail = [&](int cause) {
    if (error) *error = CFileException(cause, wpath);
    return FALSE;
  };
  if (m_file) return fail(CFileException::genericException);
  if (wpath.empty() || wpath.find(L'\0') != std::wstring::npos) return fail(CFileException::badPath);
  const UINT access = flags & 0x3;
  int oflags = (access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY);
  if (flags & modeCreate) oflags |= O_CREAT | ((flags & modeNoTruncate) ? 0 : O_TRUNC);
  const std::string native = vplat::ToNativePath(wpath);
  // A read-only file is refused before the open could empty it.
  if (access != modeRead && vplat::IsReadOnlyFile(native)) return fail(CFileException::accessDenied);
  // Reading takes only a regular file: a pipe or a device reads as missing.
  const int fd = vplat::OpenWithoutWaiting(native, oflags, access == modeRead);
  if (fd < 0) return fail(errno == EISDIR ? CFileException::accessDenied : OpenCause(errno, wpath));
  // The stream mode has to agree with the descriptor's access. Unlike with fopen, "wb" does not
  // truncate here; O_TRUNC above alone decides that, so modeNoTruncate holds.
  std::FILE* file = ::fdopen(fd, access == modeWrite ? "wb" : access == modeReadWrite ? "r+b" : "rb");
  if (!file) {
    // Saved first, since close may overwrite errno.
    const int e = errno;
    ::close(fd);
    return fail(CauseOf(e));
  }
  m_file = file;
  m_flags = flags;
  m_path = CString(wpath);
  m_writeError = false;
  return TRUE;
}

void CFile::Close() {
  if (!m_file) return;
  std::FILE* file = m_file;
  // Cleared before fclose, which releases the stream even when it fails. The throw below then
  // leaves the object closed, and the destructor cannot close the stream twice.
  m_file = nullptr;
  if (std::fclose(file) != 0) ThrowWriteError(errno);
}

void CFile::Abort() {
  if (!m_file) return;
  if (std::fclose(m_file) != 0) m_writeError = true;
  m_file = nullptr;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (!m_file || !buffer || count == 0) return 0;
  return static_cast<UINT>(std::fread(buffer, 1, count, m_file));
}

void CFile::Write(const void* buffer, UINT count) {
  // Tested before the file, so writing zero bytes succeeds even when closed.
  if (count == 0) return;
  if (!m_file || !buffer) ThrowWriteError(EBADF);
  // Success means only that the stream took the bytes. They may still be buffered, so a full disk
  // can first show up in Flush or Close.
  if (std::fwrite(buffer, 1, count, m_file) != count) ThrowWriteError(errno);
}

void CFile::Flush() {
  if (m_file && std::fflush(m_file) != 0) ThrowWriteError(errno);
}

ULONGLONG CFile::GetLength() const {
  if (!m_file) return 0;
  // fstat sees only what has reached the system; without the flush, bytes just written could be
  // missing from the size.
  std::fflush(m_file);
  struct stat st;
  return ::fstat(::fileno(m_file), &st) == 0 ? static_cast<ULONGLONG>(st.st_size) : 0;
}

ULONGLONG CFile::GetPosition() const {
  if (!m_file) return 0;
  const long long pos = ::ftello(m_file);
  return pos < 0 ? 0 : static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  // An unknown `from` counts as begin.
  const int whence = from == end ? SEEK_END : from == current ? SEEK_CUR : SEEK_SET;
  // In modeReadWrite, stdio needs a Seek between reading and writing (a Flush also serves from
  // writing to reading). A failed seek throws without setting the write-error flag.
  if (!m_file || ::fseeko(m_file, static_cast<off_t>(offset), whence) != 0) {
    throw CFileException(CFileException::badSeek, m_path.str());
  }
  return GetPosition();
}

CString CFile::GetFileName() const { return PathFindFileNameW(m_path); }

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  PathRemoveExtensionW(name);
  return name;
}

void CFile::ThrowWriteError(int osError) {
  // Set before the throw, so HasWriteError still tells of the failure after a caller has caught
  // it.
  m_writeError = true;
  throw CFileException(CauseOf(osError), m_path.str());
}

void CStdioFile::WriteString(LPCTSTR text) {
  // Checked before the text, so unlike an empty Write, an empty text on a closed file throws.
  if (!m_file) ThrowWriteError(EBADF);
  if (!text || !*text) return;
  std::wstring wide;
  const bool binary = (openFlags() & typeBinary) != 0;
  for (const wchar_t* p = text; *p; ++p) {
    // A CR already in front is not taken into account: "a\r\n" goes out as "a\r\r\n", and
    // ReadString, which drops one CR, gives back "a\r".
    if (*p == L'\n' && !binary) wide += L'\r';
    wide += *p;
  }
  const std::string bytes = Converter().FromWide(wide);
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

BOOL CStdioFile::ReadString(CString& line) {
  line.Empty();
  if (!m_file) return FALSE;
  std::string bytes;
  // `c` is an int so that the byte 0xFF stays distinct from EOF.
  int c = 0;
  while ((c = std::getc(m_file)) != EOF && c != '\n') bytes += static_cast<char>(c);
  // A last line without LF still counts: "a\nb" yields "a", "b", then FALSE. An empty line ends on
  // LF, not EOF, and returns TRUE.
  if (c == EOF && bytes.empty()) return FALSE;
  // Only a CR directly before an LF is dropped; one at the end of the file stays in the line.
  if (c == '\n' && !bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  line = CString(Converter().ToWide(bytes));
  return TRUE;
}

vplat::CodePageConverter& CStdioFile::Converter() {
  // Looked up on each call, so a changed code page takes effect with the next line. The returned
  // reference is valid only until the converter is replaced.
  std::string codePage = m_codePage.empty() ? vplat::GetAnsiCodePage() : m_codePage;
  if (!m_converter || m_converter->codePage() != codePage) {
    m_converter = std::make_unique<vplat::CodePageConverter>(std::move(codePage));
  }
  return *m_converter;
}

CStdioFile::CStdioFile() = default;
CStdioFile::CStdioFile(LPCTSTR path, UINT flags) : CFile(path, flags) {}
// Defined here, where the converter's type is complete, as unique_ptr needs to delete it; the
// header only declares that type.
CStdioFile::~CStdioFile() = default;
