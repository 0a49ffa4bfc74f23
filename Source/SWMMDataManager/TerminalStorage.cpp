// Pre-run processing of terminal storage units, and the shared virtual storage.
#include "TerminalStorage.h"

#include <cmath>
#include <string>

#include "DataManager.h"
#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Win/Numbers.h"
#include "entities/EntLookup.h"
#include "entities/RecordArrays.h"
#include "services/CivilTime.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace {

constexpr const wchar_t* kPumpSuffix = L"-巨大蓄水池";
constexpr const wchar_t* kPumpCurveSuffix = L"-水泵曲线";
constexpr const wchar_t* kRuleSchemeName = L"虚拟水泵控制规则默认方案";

constexpr double kSecondsPerHour = 3600.0;
constexpr double kDryValue = 0.001;      // rain at most this (either sign) counts as dry
constexpr double kOnPointDepth = 0.001;  // a depth this close to a curve point sits on it
// Times of more hours than this are refused: no rainfall record spans them,
// and their seconds stay exact in a double.
constexpr double kMaxHours = 1.0e7;

// ---------------------------------------------------------------------------
// Dates and times of the series and the options, read as the engine reads
// them: a date is "M/D/Y"; a time is decimal hours or "h[:m[:s]]" with hours
// not limited to a day.

int InRangeOr(int value, int low, int high, int fallback) { return value >= low && value <= high ? value : fallback; }

// Midnight of a "M/D/Y" date in seconds on the civil calendar: years outside
// 1970 to 2035 count as 1970, months outside 1 to 12 and days outside 1 to 31
// as 1, a day past the month's end rolls over. An empty date or one of fewer
// than three parts is 1 January 1980.
double DateSeconds(CString date) {
  int month = 1, day = 1, year = 1980;
  date.TrimRight();
  CStringArray parts;
  if (!date.IsEmpty() && VoFndBaseU::SplitText(date, L"/", parts) >= 3) {
    month = InRangeOr(_wtoi(parts[0]), 1, 12, 1);
    day = InRangeOr(_wtoi(parts[1]), 1, 31, 1);
    year = InRangeOr(_wtoi(parts[2]), 1970, 2035, 1970);
  }
  return static_cast<double>(CivilTime::Seconds(year, month, day, 0, 0, 0));
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Whether the whole text is one decimal number: a sign, digits with at most
// one point (a digit on either side), an optional exponent.
bool IsPlainDecimal(const std::wstring& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == L'.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == L'e' || s[i] == L'E')) {
    ++i;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// An integer at `pos` as "%d" reads one (blanks, a sign, digits); false
// without digits or beyond the hours' limit.
bool ReadClockPart(const std::wstring& s, size_t& pos, double& value) {
  while (pos < s.size() && (s[pos] == L' ' || s[pos] == L'\t')) ++pos;
  bool negative = false;
  if (pos < s.size() && (s[pos] == L'+' || s[pos] == L'-')) negative = s[pos++] == L'-';
  if (pos >= s.size() || !IsDigit(s[pos])) return false;
  value = 0.0;
  while (pos < s.size() && IsDigit(s[pos])) {
    value = value * 10.0 + (s[pos++] - L'0');
    if (value > kMaxHours * kSecondsPerHour) return false;
  }
  if (negative) value = -value;
  return true;
}

// Hours of a time text: empty is 0; decimal hours ("7", "1.5"); or
// "h[:m[:s]]" with parts not below 0 ("36:00", "25:70" is 26 h 10 min).
// False for any other text and for times beyond the limit.
bool TimeHours(CString time, double& hours) {
  time.Trim();
  const std::wstring& s = time.str();
  if (s.empty()) {
    hours = 0.0;
    return true;
  }
  if (IsPlainDecimal(s)) {
    hours = _wtof(s.c_str());
    return std::isfinite(hours) && std::fabs(hours) <= kMaxHours;
  }
  double parts[3] = {0.0, 0.0, 0.0};  // hours, minutes, seconds
  size_t pos = 0;
  if (!ReadClockPart(s, pos, parts[0])) return false;
  for (int k = 1; k < 3 && pos < s.size() && s[pos] == L':'; ++k) {
    ++pos;
    if (!ReadClockPart(s, pos, parts[k])) break;  // "7:" reads as 7:00
  }
  if (parts[0] < 0.0 || parts[1] < 0.0 || parts[2] < 0.0) return false;
  hours = parts[0] + parts[1] / 60.0 + parts[2] / kSecondsPerHour;
  return hours <= kMaxHours;
}

// ---------------------------------------------------------------------------
// Storage curve geometry: depths D against areas A, depths rising.

struct CurvePoints {
  AcArray<double> depth;
  AcArray<double> area;
  int Count() const { return depth.length(); }
};

// Whether the points are finite with depths strictly rising.
bool IsUsableCurve(const CurvePoints& c) {
  for (int i = 0; i < c.Count(); ++i) {
    if (!std::isfinite(c.depth[i]) || !std::isfinite(c.area[i])) return false;
    if (i > 0 && !(c.depth[i] > c.depth[i - 1])) return false;
  }
  return c.Count() > 0;
}

// Area on the line through the origin and the first point.
double AreaByFirstPoint(const CurvePoints& c, double z) { return c.area[0] / c.depth[0] * z; }

// Area on the last segment, extended.
double AreaByLastSegment(const CurvePoints& c, double z) {
  const int n = c.Count();
  const double k = (c.area[n - 1] - c.area[n - 2]) / (c.depth[n - 1] - c.depth[n - 2]);
  return k * z + (c.area[n - 1] - k * c.depth[n - 1]);
}

struct Located {
  int index = -1;         // the point z sits on, or the segment it lies in
  bool onPoint = false;
  double area = 0.0;      // the area at z
};

// Where depth z lies on the curve: on the first point within 0.001 of it, or
// inside a segment (area interpolated); index -1 when neither.
Located Locate(const CurvePoints& c, double z) {
  Located at;
  const int n = c.Count();
  for (int i = 0; i < n; ++i) {
    if (std::fabs(z - c.depth[i]) <= kOnPointDepth) {
      at.index = i;
      at.onPoint = true;
      at.area = c.area[i];
      return at;
    }
    if (i < n - 1 && c.depth[i] < z && z < c.depth[i + 1]) {
      at.index = i;
      at.area = c.area[i] + (c.area[i + 1] - c.area[i]) * (z - c.depth[i]) / (c.depth[i + 1] - c.depth[i]);
      return at;
    }
  }
  return at;
}

// Appends curve points first..last (none when last < first).
void AppendPoints(const CurvePoints& c, int first, int last, CurvePoints& run) {
  for (int i = first; i <= last; ++i) {
    run.depth.append(c.depth[i]);
    run.area.append(c.area[i]);
  }
}

void AppendPoint(double depth, double area, CurvePoints& run) {
  run.depth.append(depth);
  run.area.append(area);
}

// The last curve point before F's end of the run: the one before F when F
// sits on a point, else the start of F's segment.
int LastBefore(const Located& f) { return f.onPoint ? f.index - 1 : f.index; }

// The depth/area run from the initial depth I to the full depth F over the
// curve, the curve's ends extended; false when a depth cannot be placed.
bool DrawDownRun(const CurvePoints& c, double initial, double full, CurvePoints& run) {
  const int n = c.Count();
  if (n == 1 || full <= c.depth[0]) {
    AppendPoint(initial, AreaByFirstPoint(c, initial), run);
    AppendPoint(full, AreaByFirstPoint(c, full), run);
    return true;
  }
  if (c.depth[n - 1] <= initial) {
    AppendPoint(initial, AreaByLastSegment(c, initial), run);
    AppendPoint(full, AreaByLastSegment(c, full), run);
    return true;
  }
  const bool belowFirst = initial < c.depth[0];
  const bool aboveLast = c.depth[n - 1] < full;
  if (belowFirst) {
    AppendPoint(initial, AreaByFirstPoint(c, initial), run);
  } else {
    const Located i = Locate(c, initial);
    if (i.index < 0) return false;
    AppendPoint(initial, i.area, run);
  }
  const int first = belowFirst ? 0 : Locate(c, initial).index + 1;
  if (aboveLast) {
    AppendPoints(c, first, n - 1, run);
    AppendPoint(full, AreaByLastSegment(c, full), run);
    return true;
  }
  const Located f = Locate(c, full);
  if (f.index < 0) return false;
  AppendPoints(c, first, LastBefore(f), run);
  AppendPoint(full, f.area, run);
  return true;
}

// The name of a unit's pump curve: the handle text of its drawing object, or
// for a unit without one its ID, so that every unit's curve has its own name.
CString PumpCurveName(const CEDStorage& unit) {
  const AcDbObjectId id = unit.GetObjectId();
  CString name = (id.isNull() ? unit.GetId() : VoAcadBase::IdToHandleText(id)) + kPumpCurveSuffix;
  name.Trim();
  return name;
}

CString PumpName(const CEDStorage& unit) { return unit.GetId() + kPumpSuffix; }

bool EndsInLineBreak(const CString& text) {
  const int n = text.GetLength();
  return n > 0 && (text[n - 1] == L'\n' || text[n - 1] == L'\r');
}

}  // namespace

// ---------------------------------------------------------------------------
// The virtual storage

namespace HugeStorage {

bool FillStorage(CEDStorage& storage) {
  storage.SetId(kStorageName);
  storage.SetPtPosi(AcGePoint3d(2000.0, 0.0, 0.0));
  storage.SetInvertElev(0.0);
  storage.SetFullDepth(10000.0);
  storage.SetInitDepth(0.0);
  storage.SetPondedArea(0.0);
  storage.SetFEvap(0.0);
  storage.SetStoType(eStorageTabular);
  storage.SetACurve(kCurveName);
  CGrnAmpt seepage = storage.Getinfil();
  seepage.SetS(0.0);
  seepage.SetKs(0.0);
  seepage.SetInitLoss(0.0);
  seepage.SetInited(1);
  storage.Setinfil(seepage);
  return true;
}

bool FillCurve(CEDPumpCurveEdit& curve) {
  curve.SetId(kCurveName);
  AcArray<double> depths, areas;
  depths.append(0.0);
  depths.append(10000.0);
  areas.append(1000000.0);
  areas.append(1000000.0);
  curve.SetXYData(depths, areas);
  return true;
}

int Ensure(CDataManager& dm, bool* storageAdded) {
  if (storageAdded) *storageAdded = false;
  if (FindEntByName(dm.m_arrStorage, kStorageName) < 0) {
    CEDStorage storage;
    FillStorage(storage);
    dm.m_arrStorage.Add(storage);
    if (storageAdded) *storageAdded = true;
  }
  CSysData* lib = dm.GetSysData();
  if (lib && FindEntByName(lib->m_arrCurveStore, kCurveName) < 0) {
    CEDPumpCurveEdit curve;
    FillCurve(curve);
    lib->m_arrCurveStore.Add(curve);
  }
  return 1;
}

}  // namespace HugeStorage

// ---------------------------------------------------------------------------
// CTerminalStorage

CTerminalStorage::CTerminalStorage(CDataManager* pDataMgr) { m_pDataMgr = pDataMgr; }

CTerminalStorage::CTerminalStorage(const CTerminalStorage& other) = default;

CTerminalStorage& CTerminalStorage::operator=(const CTerminalStorage& other) = default;

CTerminalStorage::~CTerminalStorage() = default;

bool CTerminalStorage::Init() { return m_pDataMgr != nullptr; }

bool CTerminalStorage::DealStorage() {
  if (!m_pDataMgr) return false;
  CDataManager& dm = *m_pDataMgr;
  m_nDryPeriodsRead = 0;
  m_bStorageCurvesIndexed = false;
  bool hugeStorageMade = false;
  bool allDone = true;
  bool anyRules = false;
  CString rules;  // the rules of every unit, stored once after the last
  // The length is read on every pass: the virtual storage appended below is
  // visited too (it is not terminal).
  for (INT_PTR i = 0; i < dm.m_arrStorage.GetSize(); ++i) {
    CEDStorage unit = dm.m_arrStorage[i];
    if (!unit.GetIsLastStorage()) continue;
    if (!dm.GetSysData()) {
      // Its curves and rules would have nowhere to go.
      LogWarn(L"数据管理器没有系统数据库, 末端蓄水单元\"%s\"未处理", unit.GetId());
      allDone = false;
      continue;
    }
    if (!hugeStorageMade) hugeStorageMade = CreateHugeStoAndCurve() != 0;

    CEDPumpCurveEdit curve;
    if (!CreatePumpCurve(unit, curve)) {
      LogWarn(L"末端蓄水单元\"%s\"的水泵曲线无法生成, 未加水泵", unit.GetId());
      allDone = false;
      continue;
    }
    CEDPump pump;
    CreatePump(unit, pump);
    dm.m_arrPump.Add(pump);
    dm.GetSysData()->m_arrCurvePump.Add(curve);

    CString unitRules;
    if (!CreateCtlRule(unit, unitRules)) {
      LogWarn(L"末端蓄水单元\"%s\"的控制规则无法生成: 默认雨量计的雨量数据缺失或无法读取", unit.GetId());
      continue;
    }
    rules += unitRules;
    anyRules = true;
  }
  if (anyRules) DealPumpCtlRules(rules);
  return allDone;
}

int CTerminalStorage::CreateHugeStoAndCurve() { return m_pDataMgr ? HugeStorage::Ensure(*m_pDataMgr) : 0; }

bool CTerminalStorage::CreateHugeStorage(CEDStorage& storage) { return HugeStorage::FillStorage(storage); }

bool CTerminalStorage::CreateHugeStorageCurve(CEDPumpCurveEdit& curve) { return HugeStorage::FillCurve(curve); }

bool CTerminalStorage::CreatePump(const CEDStorage& unit, CEDPump& pump) {
  pump.SetId(PumpName(unit));
  pump.SetStNode(unit.GetId());
  pump.SetEndNode(HugeStorage::kStorageName);
  pump.SetPumpCurve(PumpCurveName(unit));
  pump.SetInitStatus(0);
  pump.SetYOn(0.0);
  pump.SetYOff(0.0);
  return true;
}

bool CTerminalStorage::CreatePumpCurve(CEDStorage& unit, CEDPumpCurveEdit& curve) {
  curve.SetId(PumpCurveName(unit));
  curve.SetPumpType(ePumpCurve2);
  const double full = unit.GetFullDepth();
  // The curve's depths must rise from 0 to the full depth.
  if (!(full > 0.0) || !std::isfinite(full)) return false;
  double flow = 0.0;
  switch (unit.GetUsingSpeedType()) {
    case eUseBySpeed:
      flow = unit.GetSpeedOrTime() / 1000.0;
      break;
    case eUseByTime:
      if (!GetStoUseSpeed(unit, flow)) return false;
      break;
    default:
      return false;
  }
  if (!(flow > 0.0) || !std::isfinite(flow)) return false;
  AcArray<double> depths, flows;
  depths.append(0.0);
  depths.append(full);
  flows.append(flow);
  flows.append(flow);
  return curve.SetXYData(depths, flows);
}

bool CTerminalStorage::GetStoUseSpeed(CEDStorage& unit, double& rate) {
  CSysData* lib = m_pDataMgr ? m_pDataMgr->GetSysData() : nullptr;
  if (!lib) return false;
  if (!m_bStorageCurvesIndexed) {
    m_mapStorageCurves.clear();
    for (INT_PTR i = 0; i < lib->m_arrCurveStore.GetSize(); ++i) {
      m_mapStorageCurves.emplace(FoldedId(lib->m_arrCurveStore[i].GetId()), i);
    }
    m_bStorageCurvesIndexed = true;
  }
  const auto found = m_mapStorageCurves.find(FoldedId(unit.GetACurve()));
  if (found == m_mapStorageCurves.end()) return false;
  CurvePoints curve;
  if (lib->m_arrCurveStore[found->second].GetXYData(curve.depth, curve.area) <= 0) return false;
  if (!IsUsableCurve(curve)) return false;
  const double initial = unit.GetInitDepth();
  const double full = unit.GetFullDepth();
  const double hours = unit.GetSpeedOrTime();
  if (!std::isfinite(initial) || !(full > initial) || !(hours > 0.0) || !std::isfinite(hours)) return false;
  CurvePoints run;
  if (!DrawDownRun(curve, initial, full, run)) return false;
  const double result = CalcUseSpeed(run.depth, run.area, hours);
  if (!(result > 0.0) || !std::isfinite(result)) return false;
  rate = result;
  return true;
}

double CTerminalStorage::CalcUseSpeed(const AcArray<double>& depths, const AcArray<double>& areas,
                                      const double& hours) {
  double volume = 0.0;
  for (int i = 0; i + 1 < depths.length(); ++i) {
    volume += (depths[i + 1] - depths[i]) * (areas[i] + areas[i + 1]) * 0.5;
  }
  return volume / (hours * kSecondsPerHour);
}

bool CTerminalStorage::ParseStringToTime(CString time, CString date, double& instant) {
  double hours = 0.0;
  if (!TimeHours(time, hours)) return false;
  instant = DateSeconds(date) + hours * kSecondsPerHour;
  return true;
}

bool CTerminalStorage::ReadDryPeriods() {
  m_mapDryPeriods.clear();
  m_bDryPeriodsOpen = false;
  CDataManager& dm = *m_pDataMgr;
  CSysData* lib = dm.GetSysData();
  const CString gageName = dm.GetDefaultGage();
  const int gage = FindEntByName(dm.m_arrGage, gageName);
  if (gage < 0 || !lib) return false;
  const CString seriesName = dm.m_arrGage[gage].GetTseriesName();
  const int found = FindEntByName(lib->m_arrTimeSeries, seriesName);
  if (found < 0) {
    LogWarn(L"雨量计\"%s\"的雨量数据\"%s\"不在雨量数据中", gageName, seriesName);
    return false;
  }
  const CEDTimeSeries& series = lib->m_arrTimeSeries[found];
  CStringArray dates, times;
  AcArray<double> values;
  series.GetDateArr(dates);
  series.GetTimeArr(times);
  series.GetValueArr(values);
  if (times.GetSize() != values.length()) {
    LogWarn(L"雨量数据\"%s\"的时间与数值个数不同", seriesName);
    return false;
  }
  const CDMOptions& options = dm.m_Options;
  if (!ParseStringToTime(options.StartTime, options.StartDate, m_dSimStart) ||
      !ParseStringToTime(options.EndTime, options.EndDate, m_dSimEnd)) {
    LogWarn(L"模拟起止时间无法读取: %s %s - %s %s", options.StartDate, options.StartTime, options.EndDate,
            options.EndTime);
    return false;
  }
  // A time counts from the last date given before it, or from the
  // simulation start while no date has been given.
  bool dated = false;
  double lastDate = 0.0;
  double openStart = 0.0;
  for (int i = 0; i < values.length(); ++i) {
    CString date = i < dates.GetSize() ? dates[i] : CString();
    date.TrimRight();
    if (!date.IsEmpty()) {
      dated = true;
      lastDate = DateSeconds(date);
    }
    double hours = 0.0;
    if (!TimeHours(times[i], hours)) {
      LogWarn(L"雨量数据\"%s\"的时间\"%s\"无法读取", seriesName, times[i]);
      m_mapDryPeriods.clear();
      m_bDryPeriodsOpen = false;
      return false;
    }
    const double instant = (dated ? lastDate : m_dSimStart) + hours * kSecondsPerHour;
    const bool dry = std::fabs(values[i]) <= kDryValue;
    if (dry && !m_bDryPeriodsOpen) {
      m_bDryPeriodsOpen = true;
      openStart = instant;
    } else if (!dry && m_bDryPeriodsOpen) {
      m_bDryPeriodsOpen = false;
      m_mapDryPeriods.emplace(openStart, instant);
    }
  }
  m_dOpenDryStart = openStart;
  return true;
}

bool CTerminalStorage::CreateCtlRule(CEDStorage& unit, CString& text) {
  if (!m_pDataMgr) return false;
  if (m_nDryPeriodsRead == 0) m_nDryPeriodsRead = ReadDryPeriods() ? 1 : -1;
  if (m_nDryPeriodsRead < 0) return false;
  const double delay = unit.GetDelayTime();
  if (!std::isfinite(delay)) return false;
  const CString pump = PumpName(unit);
  int priority = 0;
  for (const auto& period : m_mapDryPeriods) {
    if (!(delay <= (period.second - period.first) / kSecondsPerHour)) continue;
    const double on = delay + (period.first - m_dSimStart) / kSecondsPerHour;
    const double off = (period.second - m_dSimStart) / kSecondsPerHour;
    text += GetPumpCtlRuleStr(pump, on, off, priority, 0);
    priority += 2;
  }
  if (m_bDryPeriodsOpen && delay <= (m_dSimEnd - m_dOpenDryStart) / kSecondsPerHour) {
    const double on = delay + (m_dOpenDryStart - m_dSimStart) / kSecondsPerHour;
    text += GetPumpCtlRuleStr(pump, on, 0.0, priority, 1);
  }
  return true;
}

CString CTerminalStorage::GetPumpCtlRuleStr(const CString& pump, double on, double off, int priority,
                                            int bOpenEnded) {
  CString text;
  text.AppendFormat(L"RULE 水泵%s开启(%.2f-%.2f)\n", pump, on, off);
  text.AppendFormat(L"IF SIMULATION TIME >= %lf\n", on);
  if (!bOpenEnded) text.AppendFormat(L"AND SIMULATION TIME < %lf\n", off);
  text.AppendFormat(L"THEN PUMP %s STATUS = ON\n", pump);
  text.AppendFormat(L"PRIORITY %d\n", priority);
  if (bOpenEnded) return text;
  text.AppendFormat(L"RULE 水泵%s关闭(%.2f)\n", pump, off);
  text.AppendFormat(L"IF SIMULATION TIME >= %lf\n", off);
  text.AppendFormat(L"THEN PUMP %s STATUS = OFF\n", pump);
  text.AppendFormat(L"PRIORITY %d\n", priority + 1);
  return text;
}

int CTerminalStorage::DealPumpCtlRules(const CString& text) {
  CDataManager& dm = *m_pDataMgr;
  CSysData* lib = dm.GetSysData();
  if (!lib) return 1;
  CArray<CEDCtrlScheme>& schemes = lib->m_arrCtrlScheme;
  CEDCtrlScheme* current = dm.GetDefaultCtrl();
  if (!current) {
    // A scheme left under the rules' own name would be found before a new
    // one of that name: the new one takes its place.
    CEDCtrlScheme scheme(kRuleSchemeName);
    scheme.SetCtrlStr(text);
    const int stale = FindEntByName(schemes, kRuleSchemeName);
    if (stale >= 0) {
      schemes[stale] = scheme;
    } else {
      schemes.Add(scheme);
    }
    dm.m_Options.DefaultCtrlSchemeName = kRuleSchemeName;
    return 1;
  }
  CString joined = current->GetCtrlStr();
  if (!joined.IsEmpty() && !text.IsEmpty() && !EndsInLineBreak(joined)) joined += L"\n";
  joined += text;
  CEDCtrlScheme updated = *current;
  updated.SetCtrlStr(joined);
  updated.ClearAll();
  for (INT_PTR i = 0; i < schemes.GetSize(); ++i) {
    if (schemes[i].GetId().CompareNoCase(updated.GetId()) == 0) schemes[i] = updated;
  }
  return 1;
}
