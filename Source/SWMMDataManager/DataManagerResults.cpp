// The data manager's reading of run results: one column of a summary table
// of the engine's report.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Arx/AcEdHost.h"
#include "DataManager.h"
#include "Mfc/StdioFile.h"
#include "Vo/FndBase.h"
#include "Win/Numbers.h"
#include "entities/RecordArrays.h"
#include "entities/TimeSeries.h"
#include "services/DMPubFolders.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace {

// How the report's tables are drawn.
constexpr wchar_t kStarRule[] = L"*********";
constexpr wchar_t kDashRule[] = L"--------------------------";
constexpr int kLastStarRule = 2;   // the star line after the title's: the next table
constexpr int kLastDashRule = 3;   // the rule under the data lines
constexpr int kDataDashRules = 2;  // data lines follow the column heads' rules

// White space inside a line that separates words as a blank does.
constexpr wchar_t kInnerSpaces[] = {L'\t', L'\r', L'\v', L'\f'};

// Characters kept of one report line; the rest of a longer line is skipped.
constexpr UINT kReportLineChars = 8192;

// One piece of a report line into `buffer`; false at the end of the file.
bool ReadPiece(CStdioFile& file, std::vector<wchar_t>& buffer) {
  return file.ReadString(buffer.data(), static_cast<UINT>(buffer.size())) != nullptr;
}

bool EndsLine(std::wstring_view piece) { return !piece.empty() && piece.back() == L'\n'; }

// One line of the report without its line end, at most the buffer's size
// less one of it (the rest of a longer line is read past); false at the end
// of the file.
bool ReadReportLine(CStdioFile& file, std::vector<wchar_t>& buffer, CString& line) {
  if (!ReadPiece(file, buffer)) return false;
  const std::wstring_view piece(buffer.data());
  bool ended = EndsLine(piece);
  line = CString(piece.data(), static_cast<int>(piece.size()) - (ended ? 1 : 0));
  while (!ended && ReadPiece(file, buffer)) ended = EndsLine(buffer.data());
  return true;
}

// A number of the report; text that is no number, and a number that is not
// finite, counts as 0.0.
}  // namespace

int CDataManager::ReportGetData(CString& reportPath, CString title, int column, CStringArray& names,
                                CStringArray& values) {
  CStdioFile file;
  if (!file.Open(reportPath, CFile::modeRead | CFile::typeText)) {
    acutPrintf(L"打开文件失败 %s !", reportPath);
    return 0;
  }
  if (column < 0) return 0;
  const INT_PTR before = names.GetSize();
  std::vector<wchar_t> buffer(kReportLineChars + 1);
  bool titleSeen = false;
  int starRules = 0;
  int dashRules = 0;
  CString line;
  CStringArray words;
  while (ReadReportLine(file, buffer, line)) {
    line.Trim();
    if (line.IsEmpty()) continue;
    if (line.CompareNoCase(title) == 0) {
      titleSeen = true;
      continue;
    }
    if (!titleSeen) continue;
    if (line.Find(kStarRule) >= 0) {
      if (++starRules == kLastStarRule) break;
      continue;
    }
    if (line.Find(kDashRule) >= 0) {
      if (++dashRules == kLastDashRule) break;
      continue;
    }
    if (dashRules != kDataDashRules) continue;
    for (const wchar_t space : kInnerSpaces) line.Replace(space, L' ');
    if (VoFndBaseU::SplitText(line, L" ", words, VoFndBaseU::kSplitWords) <= column) continue;
    names.Add(words[0]);
    values.Add(words[column]);
  }
  file.Close();
  return names.GetSize() > before ? 1 : 0;
}

