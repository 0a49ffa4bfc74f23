// The SWMM 5 input-file writer.
#include "WriteInputFile.h"

#include "DataManager.h"
#include "Mfc/StdioFile.h"
#include "Vo/FndBase.h"
#include "Win/FileSystem.h"
#include "inputfile/InpText.h"
#include "services/Log.h"

namespace {

// Writes every section into the open file; exceptions pass.
void WriteSections(const CDataManager& dm, const CString& path, CStdioFile& file,
                   const std::vector<CInpSectionEntry>& sections) {
  const CInpNames names(dm);
  CInpWriter out(file);
  CInpContext ctx{dm, dm.m_pSysData, names, out, path};
  // A section that returns 0 leaves at most a trace line and the rest still run; only an exception
  // stops the loop.
  for (const CInpSectionEntry& section : sections) {
    if (section.write(ctx) == 0 && section.trace) VoFndBaseU::Trace(L"%s", section.trace);
  }
}

}  // namespace

int CWriteInputFile::SaveInp(CString path) {
  if (!m_pDataMgr) return 0;
  // A path that does not exist yet gives INVALID_FILE_ATTRIBUTES, which has every bit set, so it
  // is ruled out before the flags are tested.
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    LogError(L"输入文件%s不可写", path);
    return 0;
  }
  // For a.inp the text goes to a.inp.tmp in the same folder, so a failed write leaves an earlier
  // a.inp as it was.
  const CString temp = path + L".tmp";
  CStdioFile file;
  if (!file.Open(temp, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    LogError(L"输入文件%s无法创建", temp);
    return 0;
  }
  try {
    WriteSections(*m_pDataMgr, path, file, Sections());
    // Closed inside the try because flushing the last buffered text can throw too.
    file.Close();
  } catch (...) {
    // Abort closes without throwing, and the file must be closed before it can be deleted.
    file.Abort();
    DeleteFileW(temp);
    LogError(L"输入文件%s写入失败", path);
    return 0;
  }
  if (!MoveFileExW(temp, path, MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(temp);
    LogError(L"输入文件%s无法替换", path);
    return 0;
  }
  return 1;
}

CString CWriteInputFile::FormatNumber(double value, bool threeDecimals) {
  const CString text = InpText::Number(value, threeDecimals);
  double first = 0.0;
  if (InpText::TakeNonFinite(first) > 0) LogWarn(L"输入文件: 数值%g不是有限数, 写为0", first);
  return text;
}

int CWriteInputFile::DoubleByteCount(CString text) { return InpText::DoubleByteCount(text); }

const std::vector<CInpSectionEntry>& CWriteInputFile::Sections() const { return InpSectionTable(); }
