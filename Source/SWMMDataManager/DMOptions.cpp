// The SWMM run options of one drawing.
#include "DMOptions.h"

#include "Vo/FndBase.h"
#include "Win/Clock.h"
#include "Win/Numbers.h"
#include "entities/DwgFields.h"
#include "services/CivilTime.h"
#include "services/DMPubFolders.h"

namespace {

// Today as "M/D/YYYY" without leading zeros, from the local clock.
CString TodayText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  CString text;
  // The format gives the month-first, slash-separated text that ReadInstant later splits: 5 March
  // 2024 becomes "3/5/2024".
  text.Format(L"%d/%d/%d", now.wMonth, now.wDay, now.wYear);
  return text;
}

// The simulation clock starts on 1 January 1980 when the dates are left out.
constexpr int kTimeOnlyYear = 1980;

// Splits `text` at `separator` into three integers; false unless it gives
// exactly three parts.
bool ReadThree(const CString& text, const wchar_t* separator, int values[3]) {
  CStringArray parts;
  // The count is tested before anything is stored, so on failure `values` keeps what the caller
  // put there.
  if (VoFndBaseU::SplitText(text, separator, parts) != 3) return false;
  // _wtoi stops at the first character that is no digit and gives 0 when there is no number, so
  // "05" reads as 5 and "x" as 0. Ranges are left to the caller.
  for (int i = 0; i < 3; ++i) values[i] = _wtoi(parts[i]);
  return true;
}

// A value out of range is replaced, not clamped: month 13 with the range 1 to 12 and fallback 1
// gives 1, not 12.
int InRangeOr(int value, int low, int high, int fallback) { return value >= low && value <= high ? value : fallback; }

// The instant of a "M/D/Y" date (empty: 1 January 1980) and a "H:M:S" time, in
// seconds on the civil calendar; false when a text does not split in three.
bool ReadInstant(const CString& date, const CString& time, std::int64_t& seconds) {
  // These values stand only when the date is empty, since ReadThree is then skipped.
  int ymd[3] = {1, 1, kTimeOnlyYear};  // month, day, year
  if (!date.IsEmpty() && !ReadThree(date, L"/", ymd)) return false;
  int hms[3];
  // A time has no default, unlike the date. `hms` starts without values and is read only once this
  // split has succeeded.
  if (!ReadThree(time, L":", hms)) return false;
  // The year goes first here although the array holds it last, and it is passed on without a range
  // check. For example "13/5/2024" with "25:30:00" becomes 5 January 2024, 0:30:00.
  seconds = CivilTime::Seconds(ymd[2], InRangeOr(ymd[0], 1, 12, 1), InRangeOr(ymd[1], 1, 31, 1),
                               InRangeOr(hms[0], 0, 23, 0), InRangeOr(hms[1], 0, 59, 0), InRangeOr(hms[2], 0, 59, 0));
  return true;
}

}  // namespace

// Members are initialized in the order the class declares them, so StartDate and StartTime must
// stay declared ahead of the fields copied from them. Copying StartDate also reads the clock just
// once, which keeps the three dates equal even around midnight. The default period runs from
// 0:00:00 to 2:00:00 on one day, 7200 seconds. The default gage name and both control scheme names
// are not listed and start empty.
CDMOptions::CDMOptions()
    : FlowUnit(3),
      SubCatchCalcWay(1),
      Infiltration(0),
      FlowRouting(2),
      LinkOffSet(0),
      FMEquation(0),
      bAnalogyRainFall(TRUE),
      bAnalogySnowMelt(FALSE),
      bAnalogyGroundWater(FALSE),
      bAnalogyRouting(TRUE),
      bAnalogyQuality(FALSE),
      bAllowPonding(TRUE),
      bSteadyState(TRUE),
      ReviseLowStorage(FALSE),
      StartDate(TodayText()),
      StartTime(L"0:00:00"),
      EndDate(StartDate),
      EndTime(L"2:00:00"),
      RptStartDate(StartDate),
      RptStartTime(StartTime),
      SweepStartData(L"1/1"),
      SweepEndData(L"12/31"),
      nDryDay(0),
      ReportStep(L"0:1:00"),
      WetStep(L"0:01:00"),
      DryStep(L"0:01:00"),
      RoutingStep(L"0.5"),
      LengtheningStep(L"0"),
      VariableStep(L"0.75"),
      InertialDamping(1),
      NFlowLimIted(2),
      NodeMinSurface(0.0),
      PipeMinSlope(0.0),
      TmpWorkDir(DMPub::GetSWMMProjPath(1)),
      RptGetTotalInput(FALSE),
      RptContinuityChk(TRUE),
      RptFlowStats(TRUE),
      RptCtrls(FALSE),
      RptSubCatchNames(L"NONE"),
      RptNodeNames(L"NONE"),
      RptLinkNames(L"NONE"),
      FCLidMode(static_cast<FloodLidMode>(0)),
      MultiProj(0),
      DataSourceType(eTideCurve),
      ChangeStep(2),
      ShowProjNum(1) {}

CDMOptions& CDMOptions::operator=(const CDMOptions& other) {
  if (this == &other) return *this;
  // The default gage and control-scheme names and the scheme's undo copy belong
  // to the target and keep their values.
  const CString gage = DefaultGageName;
  const CString scheme = DefaultCtrlSchemeName;
  const CString schemeBak = DefaultCtrlSchemeNameBak;
  // The copy constructor is defaulted and picks up a new field by itself; this list does not, so a
  // field added to the class needs a line here too.
  FlowUnit = other.FlowUnit;
  SubCatchCalcWay = other.SubCatchCalcWay;
  Infiltration = other.Infiltration;
  FlowRouting = other.FlowRouting;
  LinkOffSet = other.LinkOffSet;
  FMEquation = other.FMEquation;
  bAnalogyRainFall = other.bAnalogyRainFall;
  bAnalogySnowMelt = other.bAnalogySnowMelt;
  bAnalogyGroundWater = other.bAnalogyGroundWater;
  bAnalogyRouting = other.bAnalogyRouting;
  bAnalogyQuality = other.bAnalogyQuality;
  bAllowPonding = other.bAllowPonding;
  bSteadyState = other.bSteadyState;
  ReviseLowStorage = other.ReviseLowStorage;
  StartDate = other.StartDate;
  StartTime = other.StartTime;
  EndDate = other.EndDate;
  EndTime = other.EndTime;
  RptStartDate = other.RptStartDate;
  RptStartTime = other.RptStartTime;
  SweepStartData = other.SweepStartData;
  SweepEndData = other.SweepEndData;
  nDryDay = other.nDryDay;
  ReportStep = other.ReportStep;
  WetStep = other.WetStep;
  DryStep = other.DryStep;
  RoutingStep = other.RoutingStep;
  LengtheningStep = other.LengtheningStep;
  VariableStep = other.VariableStep;
  InertialDamping = other.InertialDamping;
  NFlowLimIted = other.NFlowLimIted;
  NodeMinSurface = other.NodeMinSurface;
  PipeMinSlope = other.PipeMinSlope;
  TmpWorkDir = other.TmpWorkDir;
  RptGetTotalInput = other.RptGetTotalInput;
  RptContinuityChk = other.RptContinuityChk;
  RptFlowStats = other.RptFlowStats;
  RptCtrls = other.RptCtrls;
  RptSubCatchNames = other.RptSubCatchNames;
  RptNodeNames = other.RptNodeNames;
  RptLinkNames = other.RptLinkNames;
  FCLidMode = other.FCLidMode;
  MultiProj = other.MultiProj;
  DataSourceType = other.DataSourceType;
  ChangeStep = other.ChangeStep;
  ShowProjNum = other.ShowProjNum;
  DefaultGageName = gage;
  DefaultCtrlSchemeName = scheme;
  DefaultCtrlSchemeNameBak = schemeBak;
  return *this;
}

LONGLONG CDMOptions::GetAnalogOverTime() const {
  // Without both dates only the clock times count.
  const bool withDates = !StartDate.IsEmpty() && !EndDate.IsEmpty();
  std::int64_t start = 0;
  // One missing date blanks both. Otherwise one end would fall in 1980 and the other on its real
  // date, and the difference would span decades.
  if (!ReadInstant(withDates ? StartDate : CString(), StartTime, start)) return 0;
  VoFndBaseU::Trace(L"\n计算开始时间：if   %s", CivilTime::Format(start) + L" ");
  std::int64_t end = 0;
  if (!ReadInstant(withDates ? EndDate : CString(), EndTime, end)) return 0;
  VoFndBaseU::Trace(L"VOLL::计算结束时间：if  %s", CivilTime::Format(end) + L" ");
  // From 3/5/2024 23:00:00 to 3/6/2024 1:30:00 this is 9000; with a date missing, the same times
  // give 5400 - 82800 = -77400. Equal instants give 0, the same result as a text that does not
  // split.
  return end - start;
}

Acad::ErrorStatus CDMOptions::DwgOutFields(AcDbDwgFiler* filer) const {
  // The record carries no field tags, so a value is known only by its position. DwgInFields picks
  // the layout from this word, and ReadLayout must read in exactly the order written below; a
  // changed order or an added field needs a new version and layout.
  filer->writeUInt32(SysEntity::kDwgVersion100010);
  // Methods and process switches.
  for (const int v : {FlowUnit, SubCatchCalcWay, Infiltration, FlowRouting, LinkOffSet, FMEquation,
                      bAnalogyRainFall, bAnalogySnowMelt, bAnalogyGroundWater, bAnalogyRouting,
                      bAnalogyQuality, bAllowPonding, bSteadyState, ReviseLowStorage}) {
    filer->writeInt32(v);
  }
  // Period and steps.
  for (const CString* s : {&StartDate, &StartTime, &EndDate, &EndTime, &RptStartDate, &RptStartTime,
                           &SweepStartData, &SweepEndData}) {
    // The list holds pointers because a braced list of CString values would copy each text.
    filer->writeString(*s);
  }
  filer->writeInt32(nDryDay);
  for (const CString* s : {&ReportStep, &WetStep, &DryStep, &RoutingStep, &LengtheningStep, &VariableStep}) {
    filer->writeString(*s);
  }
  // Dynamic wave.
  filer->writeInt32(InertialDamping);
  filer->writeInt32(NFlowLimIted);
  filer->writeDouble(NodeMinSurface);
  filer->writeDouble(PipeMinSlope);
  filer->writeString(TmpWorkDir);
  // Report switches and names.
  for (const int v : {RptGetTotalInput, RptContinuityChk, RptFlowStats, RptCtrls}) filer->writeInt32(v);
  for (const CString* s : {&RptSubCatchNames, &RptNodeNames, &RptLinkNames}) filer->writeString(*s);
  // Host settings; the default control scheme comes last, its undo copy is not stored.
  filer->writeInt32(FCLidMode);
  filer->writeString(DefaultGageName);
  // The cast gives the braced list a single element type; an int beside an enumeration would not
  // let the loop deduce one.
  for (const int v : {MultiProj, static_cast<int>(DataSourceType), ChangeStep, ShowProjNum}) filer->writeInt32(v);
  // Kept at the end so that everything before it matches layout 100006, which differs only in
  // lacking this name.
  filer->writeString(DefaultCtrlSchemeName);
  return filer->filerStatus();
}
