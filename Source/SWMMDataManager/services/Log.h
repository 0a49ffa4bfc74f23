// The library's levelled log writer (CLog, reached through AfxGetCLog) and
// the logging front end (LogDebug ... LogFatal) that passes the caller's
// source file and line.
//
// A line is "<local time>.<usec> | <LEVEL> | <source>:<line> | <message>\r\n",
// at most 1024 characters, appended to the log file in the ANSI code page
// (936, GBK, unless the host sets another).
// Nothing is written until the host sets a log file. Formats are always the
// caller's own literals: outside text goes in as a "%s" argument, never as a
// format.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "Mfc/CString.h"
#include "SWMMExport.h"

class SWMMDM_API CLog {
 public:
  // Levels; a line is written when its level is at least the set level.
  static constexpr int kDebug = 0;
  static constexpr int kInfo = 1;
  static constexpr int kWarn = 2;
  static constexpr int kError = 3;
  static constexpr int kFatal = 4;

  static constexpr std::size_t kMaxPathLength = 255;    // characters of the log file path
  static constexpr std::size_t kLineCapacity = 1024;    // characters of one line, "\r\n" included
  static constexpr long kMaxDumpCount = 40960;          // elements of one dump
  static constexpr std::size_t kDumpCapacity = 40960;   // characters of one dump

  // Level 0, no log file.
  CLog();
  ~CLog();
  CLog(const CLog&) = delete;
  CLog& operator=(const CLog&) = delete;

  // The library's one instance, made on first use.
  static CLog* GetInstance();

  // Settings
  // Sets the log file path to the formatted text. No folder or file is made.
  // A path longer than 255 characters is refused and the old path kept; an
  // empty text switches writing off.
  template <class... A>
  void SetLogFile(const wchar_t* format, const A&... args) {
    SetLogFilePath(Formatted(format, args...));
  }
  // As SetLogFile with the path already formatted.
  void SetLogFilePath(const CString& path);
  // The lowest level written: 0 writes everything, above 4 nothing.
  void SetLogLevel(int level);
  int GetLogLevel() const { return m_level.load(); }
  // The current log file path ("" when none is set).
  CString GetLogFile() const;

  // Lines. Each returns 0, whatever happened. A level outside 0 to 4 writes
  // nothing.
  template <class... A>
  int WriteLog(int level, const wchar_t* file, long line, const wchar_t* format, const A&... args) {
    if (!Passes(level)) return 0;
    return WriteLogBase(level, file, line, Formatted(format, args...));
  }
  template <class... A>
  int FatalLog(const wchar_t* file, long line, const wchar_t* format, const A&... args) {
    return WriteLog(kFatal, file, line, format, args...);
  }
  template <class... A>
  int ErrorLog(const wchar_t* file, long line, const wchar_t* format, const A&... args) {
    return WriteLog(kError, file, line, format, args...);
  }
  template <class... A>
  int WarnLog(const wchar_t* file, long line, const wchar_t* format, const A&... args) {
    return WriteLog(kWarn, file, line, format, args...);
  }
  template <class... A>
  int InfoLog(const wchar_t* file, long line, const wchar_t* format, const A&... args) {
    return WriteLog(kInfo, file, line, format, args...);
  }
  template <class... A>
  int DebugLog(const wchar_t* file, long line, const wchar_t* format, const A&... args) {
    return WriteLog(kDebug, file, line, format, args...);
  }

  // A message line followed by a hex dump of `count` elements at `data`:
  // a header row, then per 16 elements the first index, the values as
  // "%02X " cells and the printable characters (32 to 126, else '.').
  // A null `data`, or a count below 0 or above 40960, writes nothing at all.
  // A dump longer than 40960 characters is cut at its last whole piece and
  // ends in a carriage return. Each returns 0.
  template <class... A>
  int WriteHexLog(int level, const wchar_t* file, long line, const wchar_t* data, long count,
                  const wchar_t* format, const A&... args) {
    if (!Passes(level)) return 0;
    return WriteHexLogBase(level, file, line, data, count, Formatted(format, args...));
  }
  template <class... A>
  int FatalHexLog(const wchar_t* file, long line, const wchar_t* data, long count, const wchar_t* format,
                  const A&... args) {
    return WriteHexLog(kFatal, file, line, data, count, format, args...);
  }
  template <class... A>
  int ErrorHexLog(const wchar_t* file, long line, const wchar_t* data, long count, const wchar_t* format,
                  const A&... args) {
    return WriteHexLog(kError, file, line, data, count, format, args...);
  }
  template <class... A>
  int WarnHexLog(const wchar_t* file, long line, const wchar_t* data, long count, const wchar_t* format,
                 const A&... args) {
    return WriteHexLog(kWarn, file, line, data, count, format, args...);
  }
  template <class... A>
  int InfoHexLog(const wchar_t* file, long line, const wchar_t* data, long count, const wchar_t* format,
                 const A&... args) {
    return WriteHexLog(kInfo, file, line, data, count, format, args...);
  }
  template <class... A>
  int DebugHexLog(const wchar_t* file, long line, const wchar_t* data, long count, const wchar_t* format,
                  const A&... args) {
    return WriteHexLog(kDebug, file, line, data, count, format, args...);
  }

 private:
  // Whether a line of `level` is written at the current setting.
  bool Passes(int level) const { return level >= kDebug && level <= kFatal && level >= m_level.load(); }
  // The caller's format (its own literal) with the arguments, as
  // CString::Format makes it.
  template <class... A>
  static CString Formatted(const wchar_t* format, const A&... args) {
    CString text;
    text.Format(format ? format : L"", args...);
    return text;
  }
  // Composes one line around the formatted message and appends it to the log file.
  int WriteLogBase(int level, const wchar_t* file, long line, const CString& message);
  // The message line through WriteLogBase, then the dump.
  int WriteHexLogBase(int level, const wchar_t* file, long line, const wchar_t* data, long count,
                      const CString& message);
  // Appends a composed text to the log file (lost when no path is set).
  // Call with the writers' mutex held.
  void AppendToFile(const std::wstring& text) const;

  std::atomic<int> m_level;  // lowest level written
  std::wstring m_path;       // log file path, at most 255 characters; read and set under the mutex
};

// The library's one log writer.
SWMMDM_API CLog* AfxGetCLog();

// Where a log call stands: the format and the caller's source file and line,
// filled in by the compiler at the call. The source file keeps '\\' as its
// separator, as the log's source text expects.
class CLogSite {
 public:
  CLogSite(const wchar_t* format, const char* file = __builtin_FILE(), long line = __builtin_LINE());
  const wchar_t* Format() const { return m_format; }
  const wchar_t* File() const { return m_file.c_str(); }
  long Line() const { return m_line; }

 private:
  const wchar_t* m_format;
  std::wstring m_file;
  long m_line;
};

// The logging front end: LogInfo(L"读取 %s", name) writes an INFO line to
// AfxGetCLog() with the caller's file and line. Each returns 0.
template <class... A>
int LogDebug(const CLogSite& site, const A&... args) {
  return AfxGetCLog()->DebugLog(site.File(), site.Line(), site.Format(), args...);
}
template <class... A>
int LogInfo(const CLogSite& site, const A&... args) {
  return AfxGetCLog()->InfoLog(site.File(), site.Line(), site.Format(), args...);
}
template <class... A>
int LogWarn(const CLogSite& site, const A&... args) {
  return AfxGetCLog()->WarnLog(site.File(), site.Line(), site.Format(), args...);
}
template <class... A>
int LogError(const CLogSite& site, const A&... args) {
  return AfxGetCLog()->ErrorLog(site.File(), site.Line(), site.Format(), args...);
}
template <class... A>
int LogFatal(const CLogSite& site, const A&... args) {
  return AfxGetCLog()->FatalLog(site.File(), site.Line(), site.Format(), args...);
}
