// The MFC exception family, thrown and caught by value.
#pragma once

#include <exception>
#include <string>

class CException : public std::exception {
 public:
  CException() = default;
  ~CException() override = default;
  const char* what() const noexcept override { return "CException"; }
};

// Raised for a bad index, a negative size, copying an array onto itself and
// an invalid time.
class CInvalidArgException : public CException {
 public:
  const char* what() const noexcept override { return "CInvalidArgException"; }
};

class CFileException : public CException {
 public:
  enum Cause {
    none = 0,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };
  explicit CFileException(int cause = none, std::wstring fileName = std::wstring())
      : m_cause(cause), m_strFileName(std::move(fileName)) {}
  const char* what() const noexcept override { return "CFileException"; }

  int m_cause;
  std::wstring m_strFileName;
};

[[noreturn]] inline void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
[[noreturn]] inline void AfxThrowFileException(int cause, const std::wstring& fileName = std::wstring()) {
  throw CFileException(cause, fileName);
}
