// Land uses of the water-quality model and their named solutions.
#include "entities/Landuse.h"

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

namespace {

// The last versions written with the older land-use layouts.
constexpr Adesk::UInt32 kDwgVersion100001 = 100001;  // sweeping, build-ups, wash-offs
constexpr Adesk::UInt32 kDwgVersion100004 = 100004;  // with runoff data and LID usages
constexpr Adesk::UInt32 kDwgVersion100005 = 100005;  // with control rate and runoff coefficient
constexpr Adesk::UInt32 kDwgVersion100006 = 100006;  // with surface usages
constexpr Adesk::UInt32 kDwgVersion100007 = 100007;  // with the LID sizing rules

}  // namespace

// ---------------------------------------------------------------- CEDLidAutoCalcRuleData

CEDLidAutoCalcRuleData::CEDLidAutoCalcRuleData() = default;

CEDLidAutoCalcRuleData::CEDLidAutoCalcRuleData(const CEDLidAutoCalcRuleData& other) { *this = other; }

CEDLidAutoCalcRuleData& CEDLidAutoCalcRuleData::operator=(const CEDLidAutoCalcRuleData& other) {
  if (this == &other) return *this;
  IgnorSoilabst = other.IgnorSoilabst;
  SoilInitSatPer = other.SoilInitSatPer;
  SaveToEndSto = other.SaveToEndSto;
  LidAddRule = other.LidAddRule;
  LidAddStep = other.LidAddStep;
  CalcType = other.CalcType;
  PermeTime = other.PermeTime;
  return *this;
}

int CEDLidAutoCalcRuleData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // always handed a section by its owner
  VoFndBaseU::ExchangeYesNo(px, L"IgnorSoilabst", IgnorSoilabst, 1);
  PX_Double(px, L"SoilInitSatPer", SoilInitSatPer);
  VoFndBaseU::ExchangeYesNo(px, L"SaveToEndSto", SaveToEndSto, 1);
  PX_Int(px, L"LidAddRule", LidAddRule);
  PX_Double(px, L"LidAddStep", LidAddStep);
  PX_String(px, L"CalcType", CalcType);
  PX_Double(px, L"PermeTime", PermeTime);
  return 1;
}

Acad::ErrorStatus CEDLidAutoCalcRuleData::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeInt32(IgnorSoilabst);
  filer->writeDouble(SoilInitSatPer);
  filer->writeInt32(SaveToEndSto);
  filer->writeInt32(LidAddRule);
  filer->writeDouble(LidAddStep);
  filer->writeString(CalcType);
  filer->writeDouble(PermeTime);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLidAutoCalcRuleData::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, IgnorSoilabst);
  ReadValue(filer, SoilInitSatPer);
  ReadValue(filer, SaveToEndSto);
  ReadValue(filer, LidAddRule);
  ReadValue(filer, LidAddStep);
  ReadValue(filer, CalcType);
  ReadValue(filer, PermeTime);
  return filer->filerStatus();
}

bool CEDLidAutoCalcRuleData::operator==(const CEDLidAutoCalcRuleData& other) const {
  return IgnorSoilabst == other.IgnorSoilabst && SaveToEndSto == other.SaveToEndSto &&
         LidAddRule == other.LidAddRule && CalcType.CompareNoCase(other.CalcType) == 0 &&
         NearlyEqual(SoilInitSatPer, other.SoilInitSatPer) && NearlyEqual(LidAddStep, other.LidAddStep) &&
         NearlyEqual(PermeTime, other.PermeTime);
}

// ---------------------------------------------------------------- CEDLanduse

CEDLanduse::CEDLanduse() { eType = eLandUse; }

CEDLanduse::CEDLanduse(const CEDLanduse& other) : CEntDataBase() { *this = other; }

CEDLanduse::~CEDLanduse() = default;

CEDLanduse& CEDLanduse::operator=(const CEDLanduse& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  SweepInterval = other.SweepInterval;
  SweepRemoval = other.SweepRemoval;
  SweepDays0 = other.SweepDays0;
  BuildUpFunc = other.BuildUpFunc;
  WashoffFunc = other.WashoffFunc;
  SCData = other.SCData;
  lidEditArr = other.lidEditArr;
  TraditionUnderSurfaceEditArr = other.TraditionUnderSurfaceEditArr;
  LidAutoCalcRuleData = other.LidAutoCalcRuleData;
  YearJLCtlRate = other.YearJLCtlRate;
  RunOff = other.RunOff;
  WSData = other.WSData;
  JSData = other.JSData;
  return *this;
}

int CEDLanduse::GetBuildUpFunc(CArray<CEDBuildup>& out) const {
  out = BuildUpFunc;
  return static_cast<int>(out.GetSize());
}

int CEDLanduse::GetWashoffFunc(CArray<CEDWashoff>& out) const {
  out = WashoffFunc;
  return static_cast<int>(out.GetSize());
}

int CEDLanduse::GetlidEditArr(CArray<CEDLidEdit>& out) const {
  out = lidEditArr;
  return static_cast<int>(out.GetSize());
}

int CEDLanduse::GetTraditionUnderSurfaceEditArr(CArray<CEDTraditionUnderlyingSurfaceEdit>& out) const {
  out = TraditionUnderSurfaceEditArr;
  return static_cast<int>(out.GetSize());
}

bool CEDLanduse::SetBuildUpFunc(const CArray<CEDBuildup>& list) {
  BuildUpFunc = list;
  return true;
}

bool CEDLanduse::SetWashoffFunc(const CArray<CEDWashoff>& list) {
  WashoffFunc = list;
  return true;
}

bool CEDLanduse::SetSCData(const CEDSubCatchData& data) {
  SCData = data;
  return true;
}

bool CEDLanduse::SetlidEditArr(const CArray<CEDLidEdit>& list) {
  lidEditArr = list;
  return true;
}

void CEDLanduse::SetTraditionUnderSurfaceEditArr(const CArray<CEDTraditionUnderlyingSurfaceEdit>& list) {
  TraditionUnderSurfaceEditArr = list;
}

bool CEDLanduse::SetLidAutoCalcRuleData(const CEDLidAutoCalcRuleData& rules) {
  LidAutoCalcRuleData = rules;
  return true;
}

bool CEDLanduse::SetWSData(const CEDWSData& data) {
  WSData = data;
  return true;
}

bool CEDLanduse::SetJSData(const CEDJSData& data) {
  JSData = data;
  return true;
}

int CEDLanduse::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  PX_Double(px, L"LanduseSweepInterval", SweepInterval);
  PX_Double(px, L"LanduseSweepRemoval", SweepRemoval);
  PX_Double(px, L"LanduseSweepDays0", SweepDays0);
  PX_Double(px, L"LanduseYearJLCtlRate", YearJLCtlRate);
  PX_Double(px, L"LanduseRunOff", RunOff);
  PX_Records(px, L"BuildUpFunc", BuildUpFunc);
  PX_Records(px, L"WashoffFunc", WashoffFunc);
  PX_ChildSection(px, L"SUBCATCHDATA", [this](CXTPPropExchange* s) { SCData.DoExchange(s); });
  PX_Records(px, L"LLIDEDIT", lidEditArr);
  PX_Records(px, L"UnderSurfaceEdit", TraditionUnderSurfaceEditArr);
  PX_ChildSection(px, L"LidAutoCalcRuleData", [this](CXTPPropExchange* s) { LidAutoCalcRuleData.DoExchange(s); });
  PX_ChildSection(px, L"WSDATA", [this](CXTPPropExchange* s) { WSData.DoExchange(s); });
  PX_ChildSection(px, L"JSDATA", [this](CXTPPropExchange* s) { JSData.DoExchange(s); });
  return 1;
}

Acad::ErrorStatus CEDLanduse::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  for (double v : {SweepInterval, SweepRemoval, SweepDays0, YearJLCtlRate, RunOff}) filer->writeDouble(v);
  WriteRecordBlocks(filer, BuildUpFunc);
  WriteRecordBlocks(filer, WashoffFunc);
  SCData.DwgOutFields(filer);
  WriteRecordBlocks(filer, lidEditArr);
  WriteRecordBlocks(filer, TraditionUnderSurfaceEditArr);
  LidAutoCalcRuleData.DwgOutFields(filer);
  WSData.DwgOutFields(filer);
  JSData.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLanduse::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  if (version <= kDwgVersion100001) return DwgInFieldsV100001(filer);
  if (version <= kDwgVersion100004) return DwgInFieldsV100004(filer);
  if (version <= kDwgVersion100005) return DwgInFieldsV100005(filer);
  if (version <= kDwgVersion100006) return DwgInFieldsV100006(filer);
  if (version <= kDwgVersion100007) return DwgInFieldsV100007(filer);
  return ReadLayout(filer, {true, true, true, true, true});
}

Acad::ErrorStatus CEDLanduse::DwgInFieldsV100001(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {false, false, false, false, false});
}

Acad::ErrorStatus CEDLanduse::DwgInFieldsV100004(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {false, true, false, false, false});
}

Acad::ErrorStatus CEDLanduse::DwgInFieldsV100005(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {true, true, false, false, false});
}

Acad::ErrorStatus CEDLanduse::DwgInFieldsV100006(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {true, true, true, false, false});
}

Acad::ErrorStatus CEDLanduse::DwgInFieldsV100007(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {true, true, true, true, false});
}

Acad::ErrorStatus CEDLanduse::ReadLayout(AcDbDwgFiler* filer, const Layout& layout) {
  for (double* v : {&SweepInterval, &SweepRemoval, &SweepDays0}) ReadValue(filer, *v);
  if (layout.rates) {
    ReadValue(filer, YearJLCtlRate);
    ReadValue(filer, RunOff);
  }
  Acad::ErrorStatus es = ReadRecordBlocks(filer, BuildUpFunc);
  if (es == Acad::eOk) es = ReadRecordBlocks(filer, WashoffFunc);
  if (es == Acad::eOk && layout.runoffData) es = ReadNested(filer, SCData);
  if (es == Acad::eOk && layout.runoffData) es = ReadRecordBlocks(filer, lidEditArr);
  if (es == Acad::eOk && layout.surfaces) es = ReadRecordBlocks(filer, TraditionUnderSurfaceEditArr);
  if (es == Acad::eOk && layout.rules) es = ReadNested(filer, LidAutoCalcRuleData);
  if (es == Acad::eOk && layout.plotData) es = ReadInOrder(filer, WSData, JSData);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

bool CEDLanduse::operator==(const CEDLanduse& other) const {
  return CEntDataBase::operator==(other) && NearlyEqual(SweepInterval, other.SweepInterval) &&
         NearlyEqual(SweepRemoval, other.SweepRemoval) && NearlyEqual(SweepDays0, other.SweepDays0) &&
         SCData == other.SCData && LidAutoCalcRuleData == other.LidAutoCalcRuleData && WSData == other.WSData &&
         JSData == other.JSData && IsArrayEqual(BuildUpFunc, other.BuildUpFunc) &&
         IsArrayEqual(lidEditArr, other.lidEditArr) &&
         IsArrayEqual(TraditionUnderSurfaceEditArr, other.TraditionUnderSurfaceEditArr) &&
         IsWashoffArrayEqual(WashoffFunc, other.WashoffFunc);
}

// ---------------------------------------------------------------- CEDLanduseSln

CEDLanduseSln::CEDLanduseSln() = default;

CEDLanduseSln::CEDLanduseSln(const CEDLanduseSln& other) { *this = other; }

CEDLanduseSln& CEDLanduseSln::operator=(const CEDLanduseSln& other) {
  if (this == &other) return *this;
  m_Name = other.m_Name;
  m_arrLanduse = other.m_arrLanduse;
  return *this;
}

void CEDLanduseSln::GetLanduseArr(CArray<CEDLanduse>& out) const {
  if (&out == &m_arrLanduse) return;
  for (const CEDLanduse& landuse : m_arrLanduse) out.Add(landuse);
}

void CEDLanduseSln::GetRecordNameArray(CStringArray& names) const {
  for (const CEDLanduse& landuse : m_arrLanduse) names.Add(landuse.GetId());
}

void CEDLanduseSln::SetLanduseArr(const CArray<CEDLanduse>& list) { m_arrLanduse = list; }

int CEDLanduseSln::Merge(const CEDLanduseSln& other) {
  if (m_Name.CompareNoCase(other.m_Name) != 0) return 0;
  if (m_arrLanduse.IsEmpty()) {
    const CArray<CEDLanduse> copies = other.m_arrLanduse;  // `other` may be this solution
    for (const CEDLanduse& landuse : copies) m_arrLanduse.Add(landuse);
    return 1;
  }
  return MergeArrayById(other.m_arrLanduse, m_arrLanduse);
}

int CEDLanduseSln::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // always handed a section by its owner
  PX_String(px, L"SolutionName", m_Name);
  PX_Records(px, L"Records", m_arrLanduse);
  return 1;
}

Acad::ErrorStatus CEDLanduseSln::DwgOutFields(AcDbDwgFiler* filer) const { return filer->filerStatus(); }

Acad::ErrorStatus CEDLanduseSln::DwgInFields(AcDbDwgFiler* filer) { return filer->filerStatus(); }

bool CEDLanduseSln::operator==(const CEDLanduseSln& other) const {
  return m_Name.CompareNoCase(other.m_Name) == 0 && IsArrayEqual(m_arrLanduse, other.m_arrLanduse);
}

}  // namespace SysEntity
