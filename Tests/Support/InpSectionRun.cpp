// Runs input-file section writers for a model, and captures the log.
#include "Support/InpSectionRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "DataManager.h"
#include "Mfc/StdioFile.h"
#include "Win/CodePage.h"
#include "services/Log.h"

namespace vtest {

std::string InpSectionBytes(const CDataManager& dm, std::initializer_list<InpSectionWriter> writers,
                            const CString& inputPath) {
  // The folder has to outlive the read in the return statement, so it is declared outside the
  // inner block.
  TempFolder folder;
  const std::wstring path = folder.Win(L"section.inp");
  {
    CStdioFile file;
    // EXPECT_TRUE is used because the fatal ASSERT_TRUE compiles only in functions returning void.
    EXPECT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    const CInpNames names(dm);
    CInpWriter out(file);
    CInpContext ctx{dm, dm.m_pSysData, names, out, inputPath};
    for (InpSectionWriter write : writers) write(ctx);
    // Closing comes before ReadBytes so that buffered output has reached the file.
    file.Close();
  }
  return ReadBytes(folder.Native(L"section.inp"));
}

std::wstring AnsiText(const std::string& bytes) {
  std::wstring text = vplat::AnsiToWide(bytes);
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before LF is dropped; a lone CR stays, so a stray one still shows up in a
    // comparison.
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    out += text[i];
  }
  return out;
}

std::string AnsiFileBytes(const std::wstring& text) {
  std::wstring crlf;
  for (wchar_t c : text) {
    // Each LF gets a CR even when one already precedes it: "\r\n" would become "\r\r\n", so pass
    // text with plain "\n".
    if (c == L'\n') crlf += L'\r';
    crlf += c;
  }
  return vplat::WideToAnsi(crlf);
}

std::wstring InpSectionText(const CDataManager& dm, std::initializer_list<InpSectionWriter> writers,
                            const CString& inputPath) {
  return AnsiText(InpSectionBytes(dm, writers, inputPath));
}

std::wstring InpSectionRows(const CDataManager& dm, InpSectionWriter writer, size_t commentRows) {
  const std::wstring text = InpSectionText(dm, {writer});
  // The header is taken to end at the first "]" that closes a line; adding 2 steps over both
  // characters.
  size_t at = text.find(L"]\n");
  if (at == std::wstring::npos) return L"";
  at += 2;
  for (size_t i = 0; i < commentRows && at < text.size(); ++i) {
    const size_t end = text.find(L'\n', at);
    // A last row without a line end moves to the end of the text, where substr still gives "".
    at = end == std::wstring::npos ? text.size() : end + 1;
  }
  return text.substr(at);
}

std::string InpCheck(const std::string& nativePath) {
  const char* checker = VSWMM_INPCHECK;
  if (!std::filesystem::exists(checker)) return "";
  // Standard error is joined to the output, so a Python traceback also counts as a complaint.
  const std::string command = std::string("python3 ") + checker + " '" + nativePath + "' 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "the checker cannot be run";
  std::string output;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe)) output += buf;
  const int status = ::pclose(pipe);
  // An empty result means acceptance, so a silent failure needs a text of its own.
  if (status != 0 && output.empty()) output = "the checker failed";
  return output;
}

// The level is saved in the initializer, before the body changes it, for the destructor to put
// back.
LogCapture::LogCapture() : m_level(AfxGetCLog()->GetLogLevel()) {
  AfxGetCLog()->SetLogLevel(CLog::kDebug);
  AfxGetCLog()->SetLogFile(L"%s", m_folder.Win(L"test.log"));
}

LogCapture::~LogCapture() {
  // The log lets go of its file here, before the folder member is destroyed after this body.
  AfxGetCLog()->SetLogFile(L"");
  AfxGetCLog()->SetLogLevel(m_level);
}

std::wstring LogCapture::Text() const { return vplat::MultiByteToWide(ReadBytes(m_folder.Native(L"test.log")), "CP936"); }

}  // namespace vtest
