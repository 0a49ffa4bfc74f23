// Land uses of the water-quality model and their named solutions.
#include "entities/Landuse.h"

#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// The last versions written with the older land-use layouts.
constexpr Adesk::UInt32 kDwgVersion100001 = 100001;  // sweeping, build-ups, wash-offs
// Versions are compared with <=, so 100002 and 100003 are read with this layout as well.
constexpr Adesk::UInt32 kDwgVersion100004 = 100004;  // with runoff data and LID usages
constexpr Adesk::UInt32 kDwgVersion100005 = 100005;  // with control rate and runoff coefficient
constexpr Adesk::UInt32 kDwgVersion100006 = 100006;  // with surface usages
// Anything above this is read through the current field list, so a change to that list needs a
// further constant and layout here.
constexpr Adesk::UInt32 kDwgVersion100007 = 100007;  // with the LID sizing rules

}  // namespace

// ---------------------------------------------------------------- CEDLidAutoCalcRuleData

CEDLidAutoCalcRuleData::CEDLidAutoCalcRuleData() = default;
CEDLidAutoCalcRuleData::CEDLidAutoCalcRuleData(const CEDLidAutoCalcRuleData& other) = default;
CEDLidAutoCalcRuleData& CEDLidAutoCalcRuleData::operator=(const CEDLidAutoCalcRuleData& other) = default;

int CEDLidAutoCalcRuleData::DoExchange(CXTPPropExchange* px) {
  // A null exchange counts as success here, whereas the records built on a base return 0 for it.
  if (!px) return 1;  // always handed a section by its owner
  FieldList::Exchange(px, *this);
  return 1;
}

// Uses the versioned form without a base block; the land use stores this record nested inside its
// own block.
Acad::ErrorStatus CEDLidAutoCalcRuleData::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CEDLidAutoCalcRuleData::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}

bool CEDLidAutoCalcRuleData::operator==(const CEDLidAutoCalcRuleData& other) const {
  return FieldList::Equal(*this, other);
}

// ---------------------------------------------------------------- CEDLanduse

CEDLanduse::CEDLanduse() { eType = eLandUse; }

// Members start from their defaults and are then assigned, so a sub-record whose assignment
// refuses a source keeps its default values.
CEDLanduse::CEDLanduse(const CEDLanduse& other) : CEntDataBase() { *this = other; }

CEDLanduse::~CEDLanduse() = default;

// The sub-records by their own rules; the lists item by item onto default items.
CEDLanduse& CEDLanduse::operator=(const CEDLanduse& other) = default;

// Replaces whatever the caller's array held and returns the new count, unlike
// CEDLanduseSln::GetLanduseArr, which appends.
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

// The given list replaces the old one as a whole; nothing is merged or checked.
bool CEDLanduse::SetBuildUpFunc(const CArray<CEDBuildup>& list) {
  BuildUpFunc = list;
  return true;
}

bool CEDLanduse::SetWashoffFunc(const CArray<CEDWashoff>& list) {
  WashoffFunc = list;
  return true;
}

// What is taken follows the assignment rule of CEDSubCatchData, and the result is true in every
// case.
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

// ReadLayout never touches WSData or JSData, so after reading a drawing of version 100007 or older
// both keep what they held before.
bool CEDLanduse::SetWSData(const CEDWSData& data) {
  WSData = data;
  return true;
}

bool CEDLanduse::SetJSData(const CEDJSData& data) {
  JSData = data;
  return true;
}

int CEDLanduse::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CEntDataBase>(px, *this); }

Acad::ErrorStatus CEDLanduse::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

// The version word and the base block come first, and the version then selects the layout. The
// tests must run from oldest to newest, as each is only an upper bound: 100003 fails the first and
// stops at the second, but would be caught by the 100007 test if that came first.
Acad::ErrorStatus CEDLanduse::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  // On a bad status the land use's own fields have not been touched yet.
  if (es != Acad::eOk) return es;
  if (version <= kDwgVersion100001) return DwgInFieldsV100001(filer);
  if (version <= kDwgVersion100004) return DwgInFieldsV100004(filer);
  if (version <= kDwgVersion100005) return DwgInFieldsV100005(filer);
  if (version <= kDwgVersion100006) return DwgInFieldsV100006(filer);
  if (version <= kDwgVersion100007) return DwgInFieldsV100007(filer);
  return FieldList::Read(filer, *this);
}

// The four flags stand for rates, runoff data, surfaces and rules, in that order; this oldest
// layout has only the sweeping values, build-ups and wash-offs.
Acad::ErrorStatus CEDLanduse::DwgInFieldsV100001(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {false, false, false, false});
}

Acad::ErrorStatus CEDLanduse::DwgInFieldsV100004(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {false, true, false, false});
}

// The two rates came later than the runoff data but are stored ahead of all the lists, so this
// layout is not simply the previous one with values added at the end.
Acad::ErrorStatus CEDLanduse::DwgInFieldsV100005(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {true, true, false, false});
}

Acad::ErrorStatus CEDLanduse::DwgInFieldsV100006(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {true, true, true, false});
}

Acad::ErrorStatus CEDLanduse::DwgInFieldsV100007(AcDbDwgFiler* filer) {
  return ReadLayout(filer, {true, true, true, true});
}

// Reads the blocks of all five older layouts, with the flags switching the optional parts. The
// order of the reads is the stored order, so moving one would shift every value after it.
Acad::ErrorStatus CEDLanduse::ReadLayout(AcDbDwgFiler* filer, const Layout& layout) {
  // These values are read without a check in between; the filer's status is asked for at the end.
  for (double* v : {&SweepInterval, &SweepRemoval, &SweepDays0}) ReadValue(filer, *v);
  if (layout.rates) {
    ReadValue(filer, YearJLCtlRate);
    ReadValue(filer, RunOff);
  }
  // From here each step runs only while the status is good. After the first failure the later
  // members keep their earlier values, and that status is returned.
  Acad::ErrorStatus es = ReadRecordBlocks(filer, BuildUpFunc);
  if (es == Acad::eOk) es = ReadRecordBlocks(filer, WashoffFunc);
  if (es == Acad::eOk && layout.runoffData) es = ReadNested(filer, SCData);
  // The LID usages share a flag with the runoff data because both belong to the same layouts, from
  // 100002 on.
  if (es == Acad::eOk && layout.runoffData) es = ReadRecordBlocks(filer, lidEditArr);
  if (es == Acad::eOk && layout.surfaces) es = ReadRecordBlocks(filer, TraditionUnderSurfaceEditArr);
  if (es == Acad::eOk && layout.rules) es = ReadNested(filer, LidAutoCalcRuleData);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

// The base part is compared first, and the fields only when it matches.
bool CEDLanduse::operator==(const CEDLanduse& other) const {
  return CEntDataBase::operator==(other) && FieldList::Equal(*this, other);
}

// ---------------------------------------------------------------- CEDLanduseSln

CEDLanduseSln::CEDLanduseSln() = default;
CEDLanduseSln::CEDLanduseSln(const CEDLanduseSln& other) = default;
CEDLanduseSln& CEDLanduseSln::operator=(const CEDLanduseSln& other) = default;

// Appends to the caller's array without clearing it, so a reused array keeps its earlier items.
void CEDLanduseSln::GetLanduseArr(CArray<CEDLanduse>& out) const {
  // Without this guard the loop would add to the very list it is walking through.
  if (&out == &m_arrLanduse) return;
  for (const CEDLanduse& landuse : m_arrLanduse) out.Add(landuse);
}

// Names are appended in list order, so they match the positions of GetLanduseArr when both arrays
// start empty.
void CEDLanduseSln::GetRecordNameArray(CStringArray& names) const {
  for (const CEDLanduse& landuse : m_arrLanduse) names.Add(landuse.GetId());
}

void CEDLanduseSln::SetLanduseArr(const CArray<CEDLanduse>& list) { m_arrLanduse = list; }

// Takes in the land uses of a solution with the same name, ignoring case: "Plan A" accepts "PLAN
// A", while "Plan B" returns 0 and changes nothing.
int CEDLanduseSln::Merge(const CEDLanduseSln& other) {
  if (m_Name.CompareNoCase(other.m_Name) != 0) return 0;
  // An empty solution takes over every land use as it stands, without going by id, and returns 1
  // even when the other list is empty too.
  if (m_arrLanduse.IsEmpty()) {
    const CArray<CEDLanduse> copies = other.m_arrLanduse;  // `other` may be this solution
    for (const CEDLanduse& landuse : copies) m_arrLanduse.Add(landuse);
    return 1;
  }
  // The source comes first and the target second; swapping them would aim the merge at the other
  // solution.
  return MergeArrayById(other.m_arrLanduse, m_arrLanduse);
}

int CEDLanduseSln::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // always handed a section by its owner
  FieldList::Exchange(px, *this);
  return 1;
}

// Nothing is written to the drawing; the land uses are kept through DoExchange only. The status is
// passed on so that an earlier filer error is not hidden.
Acad::ErrorStatus CEDLanduseSln::DwgOutFields(AcDbDwgFiler* filer) const { return filer->filerStatus(); }

// Must consume nothing as long as DwgOutFields writes nothing, or whatever follows in the stream
// would be misread.
Acad::ErrorStatus CEDLanduseSln::DwgInFields(AcDbDwgFiler* filer) { return filer->filerStatus(); }

bool CEDLanduseSln::operator==(const CEDLanduseSln& other) const { return FieldList::Equal(*this, other); }

}  // namespace SysEntity
