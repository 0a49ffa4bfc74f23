// CFile and CStdioFile: binary files and text files in the Windows manner.
//
// CStdioFile writes texts in a code page (the ANSI code page unless set
// otherwise) with "\n" written as CR LF (in binary mode, typeBinary, as a
// bare LF, as MFC does) and no byte-order mark, and reads them line by line.
// Each file converts through one converter of its code page, opened once. Open reports failure by its result (and fills the
// caller's CFileException); a failed write or final flush throws
// CFileException by value and also leaves HasWriteError() true until the next
// Open. The share flags are accepted and have no effect here.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "Mfc/CString.h"
#include "Mfc/Exceptions.h"
#include "Win/WinTypes.h"

namespace vplat {
class CodePageConverter;
}  // namespace vplat

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens at once; a failure throws CFileException.
  CFile(LPCTSTR path, UINT flags);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  // Closes an open file; errors are only recorded (HasWriteError).
  virtual ~CFile();

  // modeCreate makes or empties the file (modeNoTruncate keeps an existing
  // one); without it the file must exist. FALSE on failure, with the cause and
  // the path in `error` when given; also FALSE when a file is open already.
  // Reading takes only a regular file: a named pipe or a device fails as
  // missing (fileNotFound), at once. Writing refuses a read-only file
  // (accessDenied) before anything of it changes. No open waits on a pipe.
  virtual BOOL Open(LPCTSTR path, UINT flags, CFileException* error = nullptr);
  // Flushes and closes; a failed flush throws CFileException (the file is
  // closed all the same). Closing a closed file does nothing.
  virtual void Close();
  // Closes without throwing.
  void Abort();

  // Reads up to `count` bytes; the number read, 0 at the end or on error.
  UINT Read(void* buffer, UINT count);
  // Writes all bytes or throws CFileException.
  void Write(const void* buffer, UINT count);
  // Throws CFileException when buffered bytes cannot be written.
  void Flush();
  // Size in bytes and position; 0 when closed.
  ULONGLONG GetLength() const;
  ULONGLONG GetPosition() const;
  // Moves the position; throws CFileException on failure.
  ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }

  bool IsOpen() const { return m_file != nullptr; }
  // The flags of the last successful Open.
  UINT openFlags() const { return m_flags; }
  // True once a write, flush or close failed since the last Open.
  bool HasWriteError() const { return m_writeError; }
  // The path as given to Open, its file-name part, and that without extension.
  CString GetFilePath() const { return m_path; }
  CString GetFileName() const;
  CString GetFileTitle() const;

 protected:
  // Records the failure and throws CFileException for it.
  [[noreturn]] void ThrowWriteError(int osError);
  std::FILE* m_file = nullptr;

 private:
  CString m_path;
  UINT m_flags = 0;
  bool m_writeError = false;
};

class CStdioFile : public CFile {
 public:
  CStdioFile();
  // Opens at once; a failure throws CFileException.
  CStdioFile(LPCTSTR path, UINT flags);
  ~CStdioFile() override;

  // Writes the text in the file's code page, each "\n" as CR LF (a bare LF
  // in binary mode); other characters, a lone CR too, pass unchanged. Characters the code page lacks
  // become '?'. Throws CFileException when the bytes cannot be written.
  virtual void WriteString(LPCTSTR text);
  // The next line, without its LF and a CR just before it, decoded from the
  // file's code page (invalid bytes become U+FFFD). FALSE at the end of the
  // file (or when it is not open), `line` then empty.
  virtual BOOL ReadString(CString& line);
  // The next piece of a line into `buffer`: at most nMax - 1 characters,
  // ending after the line's LF when it fits (a CR just before it dropped);
  // a longer line comes on in the following calls. Never splits a character
  // of the code page. Always NUL-terminated; nullptr at the end of the file
  // (nothing read), when it is not open, or for a null buffer or nMax 0.
  virtual LPTSTR ReadString(LPTSTR buffer, UINT nMax);

  // The iconv name of the code page for WriteString and ReadString; empty
  // (the default) means the ANSI code page at the time of each call. Code
  // pages whose line feed is not the single byte 0x0A (UTF-16) do not work.
  void SetCodePage(const std::string& iconvName) { m_codePage = iconvName; }
  const std::string& GetCodePage() const { return m_codePage; }

 private:
  // The converter of the code page in force, made again only when it changes.
  vplat::CodePageConverter& Converter();

  std::string m_codePage;
  std::unique_ptr<vplat::CodePageConverter> m_converter;
};
