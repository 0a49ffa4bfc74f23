// The sewage and water-supply plots and their plot data.
#include "entities/SubcatchPlots.h"

#include "entities/FieldList.h"

namespace SysEntity {

// ---------------------------------------------------------------- CEDWSFlowData

CEDWSFlowData::CEDWSFlowData() = default;
CEDWSFlowData::CEDWSFlowData(const CEDWSFlowData& other) = default;
CEDWSFlowData& CEDWSFlowData::operator=(const CEDWSFlowData& other) = default;
CEDWSFlowData::~CEDWSFlowData() = default;

double CEDWSFlowData::GetGdLL(double area) const {
  switch (CalcMethod) {
    case eCalcByPopulation:
      // Spreads the daily volume over the 86400 seconds of a day. With the default 800 persons/ha
      // and 120 L each, 10 ha give 120 * 800 * 10 / 86400 = 11.1 L/s; no variation coefficient
      // enters.
      return Parm2 * Parm1 * area / 86400;
    case eCalcByAreaIndex:
    case eCalcByAreaIndexGivenKz:
      // The 1000 turns tonnes of water into litres: an index of 50 with a coefficient of 1.5 on 10
      // ha gives 50 * 1000 * 1.5 * 10 / 86400 = 8.7 L/s. Both methods take Parm2 as stored;
      // nothing is worked out from the mean flow here.
      return Parm1 * 1000.0 * Parm2 * area / 86400;
  }
  // Reached when CalcMethod holds a number outside the enum, which SetWSFlowCalcMethod does not
  // stop.
  return 0.0;
}

int CEDWSFlowData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CEDWSFlowData::DwgOutFields(AcDbDwgFiler* filer) const {
  // Drawing values carry no names, so the order of the visits in Fields is the record layout;
  // reordering them would load saved drawings into the wrong fields.
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CEDWSFlowData::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadVersioned(filer, *this); }

// The tolerance makes equality non-transitive: Parm1 of 800.0 equals 800.0008, and that equals
// 800.0016, but 800.0 does not equal 800.0016.
bool CEDWSFlowData::operator==(const CEDWSFlowData& other) const { return FieldList::Equal(*this, other); }

// ---------------------------------------------------------------- CEDWSVarietyData

CEDWSVarietyData::CEDWSVarietyData() = default;
CEDWSVarietyData::CEDWSVarietyData(const CEDWSVarietyData& other) = default;
CEDWSVarietyData& CEDWSVarietyData::operator=(const CEDWSVarietyData& other) = default;
CEDWSVarietyData::~CEDWSVarietyData() = default;

int CEDWSVarietyData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CEDWSVarietyData::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CEDWSVarietyData::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}

bool CEDWSVarietyData::operator==(const CEDWSVarietyData& other) const { return FieldList::Equal(*this, other); }

bool IsWSVarietyArrayEqual(const CArray<CEDWSVarietyData>& a, const CArray<CEDWSVarietyData>& b) {
  // Compares by position, so FLOW then COD differs from COD then FLOW.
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
  // Replaces the whole list; to add one function, get the list, append to the copy and set it
  // back.
  WashoffArr = washoffs;
  return true;
}

int CEDWSData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;
  // Loading appends to both lists, so an object that already holds 2 varieties and loads 3 ends
  // with 5. Load into a fresh object to get just the stored ones.
  FieldList::Exchange(px, *this);
  return 1;
}

// No version word of its own.
Acad::ErrorStatus CEDWSData::DwgOutFields(AcDbDwgFiler* filer) const {
  // The version words sit in the flow block and in the list items, so a field added to this class
  // itself would shift the record without any version telling the reader.
  FieldList::Write(filer, *this);
  return filer->filerStatus();
}

// The lists are replaced one after the other, so a bad wash-off item leaves the new varieties
// beside the old wash-off functions.
Acad::ErrorStatus CEDWSData::DwgInFields(AcDbDwgFiler* filer) { return FieldList::Read(filer, *this); }

bool CEDWSData::operator==(const CEDWSData& other) const { return FieldList::Equal(*this, other); }

// ---------------------------------------------------------------- CEDJSData

CEDJSData::CEDJSData() = default;
CEDJSData::CEDJSData(const CEDJSData& other) = default;
CEDJSData& CEDJSData::operator=(const CEDJSData& other) = default;
CEDJSData::~CEDJSData() = default;

int CEDJSData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CEDJSData::DwgOutFields(AcDbDwgFiler* filer) const { return FieldList::WriteVersioned(filer, *this); }

Acad::ErrorStatus CEDJSData::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadVersioned(filer, *this); }

bool CEDJSData::operator==(const CEDJSData& other) const { return FieldList::Equal(*this, other); }

// ---------------------------------------------------------------- CEDSubcatchWS

CEDSubcatchWS::CEDSubcatchWS() = default;
CEDSubcatchWS::CEDSubcatchWS(const CEDSubcatchWS& other) = default;
CEDSubcatchWS& CEDSubcatchWS::operator=(const CEDSubcatchWS& other) = default;
CEDSubcatchWS::~CEDSubcatchWS() = default;

int CEDSubcatchWS::GetBounds(AcArray<AcGePoint3d>& points) const {
  points = PntsSubCatchBound;
  // Zero means the plot has no outline.
  return points.length();
}

bool CEDSubcatchWS::SetBounds(const AcArray<AcGePoint3d>& points) {
  PntsSubCatchBound = points;
  return true;
}

bool CEDSubcatchWS::SetLandType(CString name) {
  // Trim changes the by-value copy, not the caller's text: "  R2 " is stored as "R2".
  LandType = name.Trim();
  return true;
}

int CEDSubcatchWS::DoExchange(CXTPPropExchange* px) {
  // A null exchange leaves here, before px is used below.
  if (FieldList::ExchangeAfterBase<CEntDataBase>(px, *this) == 0) return 0;
  PX_Boundary(px, PntsSubCatchBound, IdRefBound);
  // Fields marks the sewage data as not exchanged, so the pass above skips it and it is handled
  // just once, here.
  PX_ChildSection(px, L"SUBCATCHWSDATA", [this](CXTPPropExchange* s) { WSData.DoExchange(s); });
  return 1;
}

Acad::ErrorStatus CEDSubcatchWS::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDSubcatchWS::DwgInFields(AcDbDwgFiler* filer) {
  // The receiving node, area and inflow must still be read to reach the sewage block behind them.
  // A plot with area 2.5 reading a record with 4.0 keeps 2.5.
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

// ---------------------------------------------------------------- CEDSubcatchJS

CEDSubcatchJS::CEDSubcatchJS() = default;
CEDSubcatchJS::CEDSubcatchJS(const CEDSubcatchJS& other) = default;
CEDSubcatchJS& CEDSubcatchJS::operator=(const CEDSubcatchJS& other) = default;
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
  // Reports success even for a null exchange, where the sewage plot returns 0.
  return 1;
}

Acad::ErrorStatus CEDSubcatchJS::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDSubcatchJS::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

}  // namespace SysEntity
