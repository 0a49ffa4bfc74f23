// The storm-water subcatchment of the drainage model. GetLidPrecent and
// CheckLidCtrlOverAreaUnderSurface are defined with the library lookups.
#include "entities/Subcatch.h"

#include <utility>

#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// The last versions written with the older subcatchment layouts.
constexpr Adesk::UInt32 kDwgVersion100001 = 100001;  // no land use, control rates or surface usages
// An upper bound rather than an exact match: versions 100002 and 100003 are read with this layout
// too.
constexpr Adesk::UInt32 kDwgVersion100004 = 100004;  // with the land use
constexpr Adesk::UInt32 kDwgVersion100005 = 100005;  // also with the control rates

}  // namespace

// ---------------------------------------------------------------- CLandFactor

CEDSubcatch::CLandFactor::CLandFactor() = default;
CEDSubcatch::CLandFactor::CLandFactor(const CLandFactor& other) = default;
CEDSubcatch::CLandFactor& CEDSubcatch::CLandFactor::operator=(const CLandFactor& other) = default;
CEDSubcatch::CLandFactor::~CLandFactor() = default;

int CEDSubcatch::CLandFactor::GetPollutbuildupArr(CNamedArray& buildup) const {
  buildup = Pollutbuildup;
  return buildup.GetSize();
}

bool CEDSubcatch::CLandFactor::SetPollutbuildupArr(const CNamedArray& buildup) {
  Pollutbuildup = buildup;
  return true;
}

// The null test stands here because the class has no base exchange to make it.
int CEDSubcatch::CLandFactor::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CEDSubcatch::CLandFactor::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CEDSubcatch::CLandFactor::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}

// ---------------------------------------------------------------- CEDSubcatch

CEDSubcatch::CEDSubcatch() { eType = eSubcatch; }

// Delegating first sets the kind and builds default nested records, which must exist because the
// assignment may leave SCData or GrdWat untouched.
CEDSubcatch::CEDSubcatch(const CEDSubcatch& other) : CEDSubcatch() { *this = other; }

CEDSubcatch::~CEDSubcatch() = default;

// The runoff data and the groundwater by their own rules; the lists item by
// item onto default items.
CEDSubcatch& CEDSubcatch::operator=(const CEDSubcatch& other) = default;

// `other` is an lvalue inside the body, so std::move is needed to reach the move assignment.
// SCData declares no move assignment and is still copied by its own rule.
CEDSubcatch::CEDSubcatch(CEDSubcatch&& other) : CEDSubcatch() { *this = std::move(other); }

CEDSubcatch& CEDSubcatch::operator=(CEDSubcatch&& other) = default;

int CEDSubcatch::GetBounds(AcArray<AcGePoint3d>& points) const {
  points = PntsSubCatchBound;
  return points.length();
}

int CEDSubcatch::GetlidEditArr(CArray<CEDLidEdit>& lidEdits) const {
  lidEdits = lidEditArr;
  return static_cast<int>(lidEdits.GetSize());
}

int CEDSubcatch::GetTraditionUnderSurfaceEditArr(CArray<CEDTraditionUnderlyingSurfaceEdit>& surfaceEdits) const {
  surfaceEdits = UnderSurfaceEditArr;
  return static_cast<int>(surfaceEdits.GetSize());
}

int CEDSubcatch::GetPollutInitbuildup(CNamedArray& buildup) const {
  buildup = PollutInitbuildup;
  return buildup.GetSize();
}

int CEDSubcatch::GetLandFactorArr(CArray<CLandFactor>& landFactors) const {
  landFactors = LandFactor;
  return static_cast<int>(landFactors.GetSize());
}

// Trim works on the by-value parameter, so the caller's text is unchanged. A blank name is stored
// as "", not as "*".
bool CEDSubcatch::SetLandType(CString name) {
  LandType = name.Trim();
  return true;
}

bool CEDSubcatch::SetGage(CString name) {
  gage = name.Trim();
  return true;
}

// A name set here survives copying and the property exchange, but a drawing read drops the stored
// outlet and keeps the one the object already has.
bool CEDSubcatch::SetOutNode(CString name) {
  outNode = name.Trim();
  return true;
}

// Only the outline changes; area and IdRefBound keep their values and are set separately.
bool CEDSubcatch::SetBounds(const AcArray<AcGePoint3d>& points) {
  PntsSubCatchBound = points;
  return true;
}

// Returns true even when the source is a placeholder and the assignment changed nothing.
bool CEDSubcatch::SetSCData(const CEDSubCatchData& data) {
  SCData = data;
  return true;
}

bool CEDSubcatch::SetGrdWat(const CEDGroundwater& groundwater) {
  GrdWat = groundwater;
  return true;
}

bool CEDSubcatch::SetlidEditArr(const CArray<CEDLidEdit>& lidEdits) {
  lidEditArr = lidEdits;
  return true;
}

void CEDSubcatch::SetTraditionUnderSurfaceEditArr(const CArray<CEDTraditionUnderlyingSurfaceEdit>& surfaceEdits) {
  UnderSurfaceEditArr = surfaceEdits;
}

bool CEDSubcatch::SetPollutInitbuildup(const CNamedArray& buildup) {
  PollutInitbuildup = buildup;
  return true;
}

bool CEDSubcatch::SetLandFactorArr(const CArray<CLandFactor>& landFactors) {
  LandFactor = landFactors;
  return true;
}

int CEDSubcatch::DoExchange(CXTPPropExchange* px) {
  // This must come first: it turns away a null exchange, which PX_Boundary and PX_Records would
  // dereference untested.
  if (FieldList::ExchangeAfterBase<CEntDataBase>(px, *this) == 0) return 0;
  PX_Boundary(px, PntsSubCatchBound, IdRefBound);
  PX_ChildSection(px, L"SUBCATCHDATA", [this](CXTPPropExchange* s) { SCData.DoExchange(s); });
  PX_ChildSection(px, L"PollutInitbuildup", [this](CXTPPropExchange* s) { PollutInitbuildup.DoExchange(s); });
  PX_ChildSection(px, L"GRDWAT", [this](CXTPPropExchange* s) { GrdWat.DoExchange(s); });
  // Loading appends to the three lists, so an object already holding 2 items that reads 3 ends
  // with 5; load into a fresh object to get just the stored ones.
  PX_Records(px, L"LLIDEDIT", lidEditArr);
  PX_Records(px, L"LandFactor", LandFactor);
  PX_Records(px, L"UnderSurfaceEdit", UnderSurfaceEditArr);
  return 1;
}

// Writes the current layout whatever version the object was read from, so saving upgrades an older
// record. Values that reading drops are written too, which keeps their places in the block.
Acad::ErrorStatus CEDSubcatch::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDSubcatch::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  // The version word and base block precede the own values, so they are consumed before a layout
  // can be chosen.
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  // The tests must run in ascending order, since each bound also admits the older versions: 100003
  // fails this one, passes the next and is read with the land use but no control rates.
  if (version <= kDwgVersion100001) return DwgInFieldsV100001(filer);
  if (version <= kDwgVersion100004) return DwgInFieldsV100004(filer);
  if (version <= kDwgVersion100005) return DwgInFieldsV100005(filer);
  return DwgInFieldsCurrent(filer);
}

Acad::ErrorStatus CEDSubcatch::DwgInFieldsV100001(AcDbDwgFiler* filer) {
  // The flags follow the member order of Layout: landType, then controlRates.
  return ReadFieldsAfterBase(filer, Layout{false, false});
}

Acad::ErrorStatus CEDSubcatch::DwgInFieldsV100004(AcDbDwgFiler* filer) {
  return ReadFieldsAfterBase(filer, Layout{true, false});
}

Acad::ErrorStatus CEDSubcatch::DwgInFieldsV100005(AcDbDwgFiler* filer) {
  return ReadFieldsAfterBase(filer, Layout{true, true});
}

// Follows the order of Fields, so reordering or adding a field there changes the stored block and
// needs a new version bound here.
Acad::ErrorStatus CEDSubcatch::DwgInFieldsCurrent(AcDbDwgFiler* filer) { return FieldList::Read(filer, *this); }

// The block has no keys, so each stored value must be consumed in its written order, even an
// unwanted one; a missed skip would shift everything after it. A failure midway rolls nothing
// back: fields and lists read before it keep their new values.
Acad::ErrorStatus CEDSubcatch::ReadFieldsAfterBase(AcDbDwgFiler* filer, const Layout& layout) {
  if (layout.landType) ReadValue(filer, LandType);
  ReadValue(filer, gage);
  SkipString(filer);  // outNode
  SkipDoubles(filer);  // area
  ReadValue(filer, width);
  // With area and width before them and both rates after, version 100005 holds six doubles here;
  // older layouts hold four.
  SkipDoubles(filer, 2);  // SubCExtInflow, SubCRunOffCoef
  if (layout.controlRates) {
    ReadValue(filer, SubCYearRunOffCtlRate);
    ReadValue(filer, SubCMaxYearRunOffCtlRate);
  }
  Acad::ErrorStatus es = ReadInOrder(filer, SCData, GrdWat);
  if (es != Acad::eOk) return es;
  // From here the lists follow in drawing order, which differs from the order in DoExchange.
  // UnderSurfaceEditArr is not in these layouts and keeps its contents.
  es = ReadRecordBlocks(filer, lidEditArr);
  if (es != Acad::eOk) return es;
  es = PollutInitbuildup.DwgInFields(filer);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, LandFactor);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

}  // namespace SysEntity
