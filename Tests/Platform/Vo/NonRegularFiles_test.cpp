// Every file reader and writer of the platform, side by side, on the files a
// user's folder may hold besides plain writable files: a named pipe reads as
// a missing file at once (never waits for a writer), and a read-only file is
// never written over (the write fails and the file keeps its bytes).
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Mfc/StdioFile.h"
#include "Support/TempFolder.h"
#include "Vo/FndBase.h"
#include "Win/FileBytes.h"
#include "Win/FileSystem.h"
#include "Win/Profile.h"
#include "Xtp/PropExchange.h"

namespace {

enum class Outcome { kTrue, kFalse, kHung };

std::ostream& operator<<(std::ostream& out, Outcome o) {
  return out << (o == Outcome::kTrue ? "true" : o == Outcome::kFalse ? "false" : "hung");
}

// Runs `call` in a child process so that a call that blocks for ever fails
// the test instead of stopping the run; a call that returns after a second
// counts as hung.
Outcome RunGuarded(const std::function<bool()>& call) {
  const pid_t child = ::fork();
  if (child == 0) _exit(call() ? 0 : 1);
  if (child < 0) return Outcome::kHung;
  int status = 0;
  for (int waited = 0; waited < 100; ++waited) {
    if (::waitpid(child, &status, WNOHANG) == child) {
      if (!WIFEXITED(status)) return Outcome::kHung;
      return WEXITSTATUS(status) == 0 ? Outcome::kTrue : Outcome::kFalse;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return Outcome::kHung;
}

TEST(NonRegularFiles, ANamedPipeReadsAsMissingWithoutWaiting) {
  vtest::TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.Native(L"pipe.xml").c_str(), 0644), 0);
  const std::wstring pipe = dir.Win(L"pipe.xml");
  const std::string native = dir.Native(L"pipe.xml");

  struct Case {
    const char* what;
    std::function<bool()> call;  // true when the reader answered as for a missing file
  } cases[] = {
      {"IsFileExist", [&] { return !VoFndBaseU::IsFileExist(pipe.c_str()); }},
      {"FileExists", [&] { return !vplat::FileExists(pipe); }},
      {"ReadFileBytes", [&] {
         std::string bytes;
         return !vplat::ReadFileBytes(native, bytes);
       }},
      {"GetPrivateProfileString", [&] {
         wchar_t buffer[16];
         return GetPrivateProfileStringW(L"S", L"k", L"dflt", buffer, 16, pipe.c_str()) == 4 &&
                std::wstring(buffer) == L"dflt";
       }},
      {"GetPrivateProfileInt", [&] { return GetPrivateProfileIntW(L"S", L"k", 7, pipe.c_str()) == 7; }},
      {"LoadFromFile", [&] {
         CXTPPropExchangeXMLNode root(TRUE, nullptr, L"ZelData");
         return !root.LoadFromFile(pipe.c_str());
       }},
      {"CStdioFile", [&] {
         CStdioFile f;
         CFileException error;
         return !f.Open(pipe.c_str(), CFile::modeRead | CFile::typeText, &error) &&
                error.m_cause == CFileException::fileNotFound;
       }},
      {"ReadTextFile", [&] {
         CStringArray lines;
         lines.Add(L"kept");
         return !VoFndBaseU::ReadTextFile(pipe.c_str(), lines, L";", false) && lines.GetSize() == 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunGuarded(c.call), Outcome::kTrue);
  }
  EXPECT_TRUE(VoFndBaseU::IsPathExist(pipe.c_str()));  // something of that name is there
}

TEST(NonRegularFiles, AReadOnlyFileIsNeverWrittenOver) {
  vtest::TempFolder dir;
  const std::string before = "[S]\r\nk=old\r\n";
  struct Case {
    const wchar_t* name;
    std::function<bool(const std::wstring&)> write;  // true when the write reported success
  } cases[] = {
      {L"a.ini", [](const std::wstring& p) { return WritePrivateProfileStringW(L"S", L"k", L"new", p.c_str()) != FALSE; }},
      {L"b.ini", [](const std::wstring& p) { return WritePrivateProfileStringW(L"S", L"k", L"old", p.c_str()) != FALSE; }},
      {L"c.ini", [](const std::wstring& p) { return WritePrivateProfileStringW(L"S", nullptr, nullptr, p.c_str()) != FALSE; }},
      {L"d.xml", [](const std::wstring& p) {
         CXTPPropExchangeXMLNode root(FALSE, nullptr, L"ZelData");
         return root.SaveToFile(p.c_str()) != FALSE;
       }},
      {L"e.txt", [](const std::wstring& p) {
         CStringArray lines;
         lines.Add(L"new");
         return VoFndBaseU::WriteTextFile(p.c_str(), lines, VoFndBaseU::kWriteReplace);
       }},
      {L"f.txt", [](const std::wstring& p) {
         CStringArray lines;
         lines.Add(L"new");
         return VoFndBaseU::WriteTextFile(p.c_str(), lines, VoFndBaseU::kWriteAppend);
       }},
      {L"g.inp", [](const std::wstring& p) {
         CStdioFile f;
         CFileException error;
         return f.Open(p.c_str(), CFile::modeCreate | CFile::modeWrite, &error) != FALSE ||
                error.m_cause != CFileException::accessDenied;
       }},
      {L"h.bin", [](const std::wstring& p) { return vplat::ReplaceFileBytes(vplat::ToNativePath(p), "new"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.name));
    const std::string native = dir.Native(c.name);
    vtest::WriteBytes(native, before);
    ASSERT_EQ(::chmod(native.c_str(), 0444), 0);
    EXPECT_EQ(GetFileAttributesW(dir.Win(c.name).c_str()), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(c.write(dir.Win(c.name)));
    EXPECT_EQ(vtest::ReadBytes(native), before);
    struct stat st;
    ASSERT_EQ(::stat(native.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
  }
}

TEST(NonRegularFiles, WritesNeverReplaceWhatIsNoRegularFile) {
  vtest::TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.Native(L"pipe.ini").c_str(), 0644), 0);
  const std::wstring pipe = dir.Win(L"pipe.ini");
  EXPECT_EQ(RunGuarded([&] { return WritePrivateProfileStringW(L"S", L"k", L"v", pipe.c_str()) != FALSE; }),
            Outcome::kFalse);
  EXPECT_EQ(RunGuarded([&] { return vplat::ReplaceFileBytes(vplat::ToNativePath(pipe), "x"); }), Outcome::kFalse);
  struct stat st;
  ASSERT_EQ(::lstat(dir.Native(L"pipe.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));  // still the pipe
}

}  // namespace
