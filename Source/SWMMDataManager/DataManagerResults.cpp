// The data manager's reading of run results: one column of a summary table
// of the engine's report, the total runoff coefficient and the run summary
// shown to the user.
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

// The report's tables that are read, and the column of each.
constexpr wchar_t kOutfallLoadingTitle[] = L"排放口负荷总结";
constexpr int kOutfallVolumeColumn = 4;  // total volume (10^6 litres)
constexpr wchar_t kNodeFloodingTitle[] = L"节点洪流总结";
constexpr int kFloodVolumeColumn = 5;  // total flood volume (10^6 litres, that is 1000 m3)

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

constexpr double kLitresMillionToCubicMetres = 1000.0;
constexpr double kSquareMetresPerHectare = 10000.0;
constexpr double kMetresPerMillimetre = 0.001;
constexpr double kDefaultFloodThreshold = 0.005;  // 1000 m3
constexpr double kFloodThresholdCeiling = 10.0;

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
double ReportNumber(const CString& text) {
  const double value = _wtof(text);
  return std::isfinite(value) ? value : 0.0;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool IsDigits(const CString& text) {
  const std::wstring_view digits(text.GetString());
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
}

// Digits with at most one '.' among them ("2", "0.25", ".5").
bool IsPlainDecimal(const CString& text) {
  const std::wstring_view chars(text.GetString());
  const auto digits = std::count_if(chars.begin(), chars.end(), IsDigit);
  const auto dots = std::count(chars.begin(), chars.end(), L'.');
  return digits > 0 && dots <= 1 && static_cast<size_t>(digits + dots) == chars.size();
}

// A recording interval in hours as the engine reads it: decimal hours
// ("0.25") or hours:minutes[:seconds] ("0:15"); false unless it reads as a
// time above 0.
bool ReadIntervalHours(CString text, double& hours) {
  text.Trim();
  CStringArray parts;
  const int count = VoFndBaseU::SplitText(text, L":", parts);
  hours = 0.0;
  if (count == 1 && IsPlainDecimal(text)) {
    hours = _wtof(text);
  } else if ((count == 2 || count == 3) && std::all_of(parts.begin(), parts.end(), IsDigits)) {
    hours = _wtof(parts[0]) + _wtof(parts[1]) / 60.0 + (count == 3 ? _wtof(parts[2]) / 3600.0 : 0.0);
  }
  return hours > 0.0 && std::isfinite(hours);
}

double IntervalHours(const CEDGage& gage) {
  double hours = 0.0;
  if (ReadIntervalHours(gage.GetRainInterVal(), hours)) return hours;
  LogInfo(L"雨量计 %s 的记录间隔 %s 无法读取，按 1 小时计", gage.GetId(), gage.GetRainInterVal());
  return 1.0;
}

// The rain depth (millimetres) of a gage's series values, read as the
// gage's rain type says: volumes add up, intensities (also any type the
// writer writes as intensity) add up over the recording interval, and a
// cumulative series ends at its total.
double RainDepth(const CEDGage& gage, const AcArray<double>& values) {
  double sum = 0.0;
  for (const double v : values) sum += v;
  switch (gage.GetRainFType()) {
    case eRainVolume: return sum;
    case eRainCumulative: return values.last();
    default: return sum * IntervalHours(gage);
  }
}

// The rain depth of each of the model's gages, by name ignoring case (the
// first gage of a name); empty for a gage whose series the library lacks or
// holds without values.
class CGageRain {
 public:
  explicit CGageRain(const CDataManager& dm) {
    std::unordered_map<std::wstring, const CEDTimeSeries*> series;
    if (dm.m_pSysData) {
      for (const CEDTimeSeries& s : dm.m_pSysData->m_arrTimeSeries) series.emplace(FoldedId(s.GetId()), &s);
    }
    for (const CEDGage& gage : dm.m_arrGage) {
      const std::wstring name = FoldedId(gage.GetId());
      if (m_depths.count(name) != 0) continue;
      std::optional<double>& depth = m_depths[name];
      const auto found = series.find(FoldedId(gage.GetTseriesName()));
      if (found == series.end()) continue;
      AcArray<double> values;
      if (found->second->GetValueArr(values) > 0) depth = RainDepth(gage, values);
    }
  }

  // The depth of the gage of that name; empty when there is none to give.
  std::optional<double> Depth(const CString& gage) const {
    const auto found = m_depths.find(FoldedId(gage));
    return found == m_depths.end() ? std::nullopt : found->second;
  }

 private:
  std::unordered_map<std::wstring, std::optional<double>> m_depths;
};

// Cubic metres of rain on the storm-water subcatchments (area in hectares,
// depth in millimetres).
double RainfallVolume(CDataManager& dm) {
  const CGageRain rain(dm);
  const double defaultDepth = rain.Depth(dm.GetDefaultGage()).value_or(0.0);
  double volume = 0.0;
  for (const CEDSubcatch& subcatch : dm.m_arrSubcatchYS) {
    CString gage = subcatch.GetGage();
    gage.TrimRight();
    const double depth = gage == L"*" ? defaultDepth : rain.Depth(gage).value_or(defaultDepth);
    volume += subcatch.GetArea() * kSquareMetresPerHectare * depth * kMetresPerMillimetre;
  }
  return volume;
}

// The constant inflow of the nodes of one array: each node's first external
// inflow of the constituent FLOW.
template <class T, class ARG>
double ConstantInflow(const CArray<T, ARG>& nodes) {
  double flow = 0.0;
  for (const T& node : nodes) {
    CArray<CExtInflow> inflows;
    node.GetExtInflowArr(inflows);
    const auto first = std::find_if(inflows.begin(), inflows.end(),
                                    [](const CExtInflow& inflow) { return inflow.GetId().CompareNoCase(L"FLOW") == 0; });
    if (first != inflows.end()) flow += first->GetDirectIn();
  }
  return flow;
}

double FloodThreshold() {
  const double threshold = _wtof(DMPub::GetSysConfig(L"MainCalc", L"MinFloodWaterNode"));
  return threshold > 0.0 && threshold < kFloodThresholdCeiling ? threshold : kDefaultFloodThreshold;
}

CString InfiltrationName(int model) {
  switch (model) {
    case 0: return L"HORTON";
    case 1: return L"GREEN_AMPT";
    case 2: return L"CURVE_NUMBER";
    default: return CString();
  }
}

CString RoutingName(int method) {
  switch (method) {
    case 0: return L"恒定流（STEADY）";
    case 1: return L"运动波（KINWAVE）";
    case 2: return L"动态波（DYNWAVE）";
    default: return CString();
  }
}

// Counts are INT_PTR in the model and int in the summary's formats.
template <class T, class ARG>
int Count(const CArray<T, ARG>& records) {
  return static_cast<int>(records.GetSize());
}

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

double CDataManager::GetTotalRunOffCoef() {
  const double rainfall = RainfallVolume(*this);
  const double inflow = ConstantInflow(m_arrNode) + ConstantInflow(m_arrOutfall) + ConstantInflow(m_arrStorage) +
                        ConstantInflow(m_arrDivider);
  const double seconds = static_cast<double>(m_Options.GetAnalogOverTime());

  CString report = GetReportFilePath();
  if (!VoFndBaseU::IsFileExist(report)) return -1.0;
  CStringArray outfalls;
  CStringArray volumes;
  if (!ReportGetData(report, kOutfallLoadingTitle, kOutfallVolumeColumn, outfalls, volumes)) return -1.0;
  double outflow = 0.0;
  for (const CString& volume : volumes) outflow += ReportNumber(volume) * kLitresMillionToCubicMetres;
  if (!(rainfall > 0.0)) return -1.0;
  return (outflow - inflow * seconds) / rainfall;
}

CString CDataManager::GetReportData(CString lineEnd) {
  double area = 0.0;
  for (const CEDSubcatch& subcatch : m_arrSubcatchYS) area += subcatch.GetArea();
  const int aquifers = m_pSysData ? Count(m_pSysData->m_arrAquifer) : 0;
  const int unitHydrographs = m_pSysData ? Count(m_pSysData->m_arrUnitHyd) : 0;

  CString text;
  text.AppendFormat(L"          统计结果%s", lineEnd);
  text.AppendFormat(L"雨量计                 %d%s", Count(m_arrGage), lineEnd);
  text.AppendFormat(L"汇水区域               %d%s", Count(m_arrSubcatchYS), lineEnd);
  text.AppendFormat(L"含水层                 %d%s", aquifers, lineEnd);
  text.AppendFormat(L"RDII水文过程线         %d%s", unitHydrographs, lineEnd);
  text.AppendFormat(L"渗入                   %s%s", InfiltrationName(m_Options.Infiltration), lineEnd);
  text.AppendFormat(L" ---------------------%s", lineEnd);
  text.AppendFormat(L"连接节点               %d%s", Count(m_arrNode), lineEnd);
  text.AppendFormat(L"排放口节点             %d%s", Count(m_arrOutfall), lineEnd);
  text.AppendFormat(L"分流器节点             %d%s", Count(m_arrDivider), lineEnd);
  text.AppendFormat(L"蓄水设施节点           %d%s", Count(m_arrStorage), lineEnd);
  text.AppendFormat(L" ---------------------%s", lineEnd);
  text.AppendFormat(L"渠道管段               %d%s", Count(m_arrLink), lineEnd);
  text.AppendFormat(L"水泵管段               %d%s", Count(m_arrPump), lineEnd);
  text.AppendFormat(L"孔口管段               %d%s", Count(m_arrOrifice), lineEnd);
  text.AppendFormat(L"堰管段                 %d%s", Count(m_arrWeir), lineEnd);
  text.AppendFormat(L" ---------------------%s", lineEnd);
  text.AppendFormat(L"汇水区域总面积         %.3f(ha)%s", area, lineEnd);
  text.AppendFormat(L"总径流系数             %.3f%s", GetTotalRunOffCoef(), lineEnd);
  text.AppendFormat(L" ---------------------%s", lineEnd);
  text.AppendFormat(L"流量单位               立方米/秒（CMS）%s", lineEnd);
  text.AppendFormat(L"流量演算               %s%s", RoutingName(m_Options.FlowRouting), lineEnd);

  const double threshold = FloodThreshold();
  CString report = GetReportFilePath();
  CStringArray nodes;
  CStringArray volumes;
  if (!ReportGetData(report, kNodeFloodingTitle, kFloodVolumeColumn, nodes, volumes)) return text;

  // Largest volume first, equal volumes in the report's order.
  std::vector<std::pair<CString, double>> flooded;
  flooded.reserve(static_cast<size_t>(nodes.GetSize()));
  for (INT_PTR i = 0; i < nodes.GetSize(); ++i) flooded.emplace_back(nodes[i], ReportNumber(volumes[i]));
  std::stable_sort(flooded.begin(), flooded.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

  text.AppendFormat(L"%s ---------------------%s", lineEnd, lineEnd);
  text.AppendFormat(L"积水节点               最大积水容积(千立方米)%s", lineEnd);
  for (const auto& [node, volume] : flooded) {
    if (volume < threshold) break;
    text.AppendFormat(L"%-18s     %.3f%s", node, volume, lineEnd);
  }
  return text;
}
