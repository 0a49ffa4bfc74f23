// The sewage and water-supply plots and their plot data.
#include "entities/SubcatchPlots.h"

#include "Vo/FndBase.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordArrays.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

// ---------------------------------------------------------------- CEDWSFlowData

CEDWSFlowData::CEDWSFlowData() = default;
CEDWSFlowData::CEDWSFlowData(const CEDWSFlowData& other) = default;
CEDWSFlowData& CEDWSFlowData::operator=(const CEDWSFlowData& other) = default;
CEDWSFlowData::~CEDWSFlowData() = default;

double CEDWSFlowData::GetGdLL(double area) const {
  switch (CalcMethod) {
    case eCalcByPopulation:
      return Parm2 * Parm1 * area / 86400;
    case eCalcByAreaIndex:
    case eCalcByAreaIndexGivenKz:
      return Parm1 * 1000.0 * Parm2 * area / 86400;
  }
  return 0.0;
}

int CEDWSFlowData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;
  VoFndBaseU::ExchangeYesNo(px, L"bUseJSPercent", bUseJSPercent, 0);
  PX_Double(px, L"WSPercent", WSPercent);
  PX_Enum(px, L"CalcMethod", CalcMethod);
  PX_Double(px, L"Parm1", Parm1);
  PX_Double(px, L"Parm2", Parm2);
  return 1;
}

Acad::ErrorStatus CEDWSFlowData::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeInt32(bUseJSPercent);
  filer->writeDouble(WSPercent);
  filer->writeInt32(CalcMethod);
  filer->writeDouble(Parm1);
  filer->writeDouble(Parm2);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDWSFlowData::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, bUseJSPercent);
  ReadValue(filer, WSPercent);
  ReadInt32As(filer, CalcMethod);
  ReadValue(filer, Parm1);
  ReadValue(filer, Parm2);
  return filer->filerStatus();
}

bool CEDWSFlowData::operator==(const CEDWSFlowData& other) const {
  return bUseJSPercent == other.bUseJSPercent && CalcMethod == other.CalcMethod &&
         NearlyEqual(WSPercent, other.WSPercent) && NearlyEqual(Parm1, other.Parm1) &&
         NearlyEqual(Parm2, other.Parm2);
}

// ---------------------------------------------------------------- CEDWSVarietyData

CEDWSVarietyData::CEDWSVarietyData() = default;
CEDWSVarietyData::CEDWSVarietyData(const CEDWSVarietyData& other) = default;
CEDWSVarietyData& CEDWSVarietyData::operator=(const CEDWSVarietyData& other) = default;
CEDWSVarietyData::~CEDWSVarietyData() = default;

int CEDWSVarietyData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;
  PX_String(px, L"Type", ObjectName);
  PX_String(px, L"MONTHLY", MONTHLY);
  PX_String(px, L"DAILY", DAILY);
  PX_String(px, L"HOURLY", HOURLY);
  PX_String(px, L"WEEKEND", WEEKEND);
  return 1;
}

Acad::ErrorStatus CEDWSVarietyData::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  for (const CString* text : {&ObjectName, &MONTHLY, &DAILY, &HOURLY, &WEEKEND}) filer->writeString(*text);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDWSVarietyData::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  for (CString* text : {&ObjectName, &MONTHLY, &DAILY, &HOURLY, &WEEKEND}) ReadValue(filer, *text);
  return filer->filerStatus();
}

bool CEDWSVarietyData::operator==(const CEDWSVarietyData& other) const {
  return ObjectName.CompareNoCase(other.ObjectName) == 0 && MONTHLY.CompareNoCase(other.MONTHLY) == 0 &&
         DAILY.CompareNoCase(other.DAILY) == 0 && HOURLY.CompareNoCase(other.HOURLY) == 0 &&
         WEEKEND.CompareNoCase(other.WEEKEND) == 0;
}

bool IsWSVarietyArrayEqual(const CArray<CEDWSVarietyData>& a, const CArray<CEDWSVarietyData>& b) {
  return IsArrayEqual(a, b);
}

bool IsWashoffArrayEqual(const CArray<CEDWashoff>& a, const CArray<CEDWashoff>& b) { return IsArrayEqual(a, b); }

// ---------------------------------------------------------------- CEDWSData

CEDWSData::CEDWSData() = default;
CEDWSData::CEDWSData(const CEDWSData& other) = default;
CEDWSData& CEDWSData::operator=(const CEDWSData& other) = default;
CEDWSData::~CEDWSData() = default;

bool CEDWSData::GetWSFlowData(CEDWSFlowData& flow) const {
  flow = WSFlowData;
  return true;
}

bool CEDWSData::SetWSFlowData(const CEDWSFlowData& flow) {
  WSFlowData = flow;
  return true;
}

bool CEDWSData::GetWSVarietyDataArray(CArray<CEDWSVarietyData>& varieties) const {
  varieties = WSVarietyDataArr;
  return true;
}

bool CEDWSData::SetWSVarietyDataArray(const CArray<CEDWSVarietyData>& varieties) {
  WSVarietyDataArr = varieties;
  return true;
}

bool CEDWSData::GetWashoffArray(CArray<CEDWashoff>& washoffs) const {
  washoffs = WashoffArr;
  return true;
}

bool CEDWSData::SetWashoffArray(const CArray<CEDWashoff>& washoffs) {
  WashoffArr = washoffs;
  return true;
}

int CEDWSData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;
  PX_ChildSection(px, L"WSVolume", [this](CXTPPropExchange* s) { WSFlowData.DoExchange(s); });
  PX_Records(px, L"WSVariety", WSVarietyDataArr);
  PX_Records(px, L"WashoffFunc", WashoffArr);
  return 1;
}

Acad::ErrorStatus CEDWSData::DwgOutFields(AcDbDwgFiler* filer) const {
  WSFlowData.DwgOutFields(filer);
  WriteRecordBlocks(filer, WSVarietyDataArr);
  WriteRecordBlocks(filer, WashoffArr);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDWSData::DwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = WSFlowData.DwgInFields(filer);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, WSVarietyDataArr);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, WashoffArr);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

bool CEDWSData::operator==(const CEDWSData& other) const {
  return WSFlowData == other.WSFlowData && IsWSVarietyArrayEqual(WSVarietyDataArr, other.WSVarietyDataArr) &&
         IsWashoffArrayEqual(WashoffArr, other.WashoffArr);
}

// ---------------------------------------------------------------- CEDJSData

CEDJSData::CEDJSData() = default;
CEDJSData::CEDJSData(const CEDJSData& other) = default;
CEDJSData& CEDJSData::operator=(const CEDJSData& other) = default;
CEDJSData::~CEDJSData() = default;

int CEDJSData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;
  PX_Enum(px, L"CalcMethod", CalcMethod);
  PX_Double(px, L"Parm1", Parm1);
  PX_Double(px, L"Parm2", Parm2);
  return 1;
}

Acad::ErrorStatus CEDJSData::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeInt32(CalcMethod);
  filer->writeDouble(Parm1);
  filer->writeDouble(Parm2);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDJSData::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, CalcMethod);
  ReadValue(filer, Parm1);
  ReadValue(filer, Parm2);
  return filer->filerStatus();
}

bool CEDJSData::operator==(const CEDJSData& other) const {
  return CalcMethod == other.CalcMethod && NearlyEqual(Parm1, other.Parm1) && NearlyEqual(Parm2, other.Parm2);
}

// ---------------------------------------------------------------- CEDSubcatchWS

CEDSubcatchWS::CEDSubcatchWS() = default;
CEDSubcatchWS::CEDSubcatchWS(const CEDSubcatchWS& other) = default;

CEDSubcatchWS& CEDSubcatchWS::operator=(const CEDSubcatchWS& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  LandType = other.LandType;
  outNode = other.outNode;
  area = other.area;
  SubCExtInflow = other.SubCExtInflow;
  PntsSubCatchBound = other.PntsSubCatchBound;
  IdRefBound = other.IdRefBound;
  WSData = other.WSData;
  return *this;
}

CEDSubcatchWS::~CEDSubcatchWS() = default;

int CEDSubcatchWS::GetBounds(AcArray<AcGePoint3d>& points) const {
  points = PntsSubCatchBound;
  return points.length();
}

bool CEDSubcatchWS::SetBounds(const AcArray<AcGePoint3d>& points) {
  PntsSubCatchBound = points;
  return true;
}

bool CEDSubcatchWS::SetLandType(CString name) {
  LandType = name.Trim();
  return true;
}

int CEDSubcatchWS::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  PX_TrimmedString(px, L"LandType", LandType);
  PX_TrimmedString(px, L"outNode", outNode);
  PX_Double(px, L"area", area);
  PX_Double(px, L"SubCExtInflow", SubCExtInflow);
  PX_Boundary(px, PntsSubCatchBound, IdRefBound);
  PX_ChildSection(px, L"SUBCATCHWSDATA", [this](CXTPPropExchange* s) { WSData.DoExchange(s); });
  return 1;
}

Acad::ErrorStatus CEDSubcatchWS::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(LandType);
  filer->writeString(outNode);
  filer->writeDouble(area);
  filer->writeDouble(SubCExtInflow);
  WSData.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDSubcatchWS::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, LandType);
  SkipString(filer);  // outNode
  SkipDoubles(filer, 2);  // area, SubCExtInflow
  es = WSData.DwgInFields(filer);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDSubcatchJS

CEDSubcatchJS::CEDSubcatchJS() = default;
CEDSubcatchJS::CEDSubcatchJS(const CEDSubcatchJS& other) = default;

CEDSubcatchJS& CEDSubcatchJS::operator=(const CEDSubcatchJS& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  LandType = other.LandType;
  area = other.area;
  dSecondValue = other.dSecondValue;
  PntsSubCatchBound = other.PntsSubCatchBound;
  IdRefBound = other.IdRefBound;
  JSData = other.JSData;
  return *this;
}

CEDSubcatchJS::~CEDSubcatchJS() = default;

int CEDSubcatchJS::GetBounds(AcArray<AcGePoint3d>& points) const {
  points = PntsSubCatchBound;
  return points.length();
}

bool CEDSubcatchJS::SetBounds(const AcArray<AcGePoint3d>& points) {
  PntsSubCatchBound = points;
  return true;
}

bool CEDSubcatchJS::SetLandType(CString name) {
  LandType = name.Trim();
  return true;
}

int CEDSubcatchJS::DoExchange(CXTPPropExchange* px) {
  (void)px;  // water-supply plots are not kept in the project file
  return 1;
}

Acad::ErrorStatus CEDSubcatchJS::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(LandType);
  filer->writeDouble(area);
  filer->writeDouble(dSecondValue);
  JSData.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDSubcatchJS::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, LandType);
  SkipDoubles(filer, 2);  // area, second value
  es = JSData.DwgInFields(filer);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

}  // namespace SysEntity
