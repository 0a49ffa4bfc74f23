// LID controls, their layers and removals, and solutions of controls.
#include "entities/LidControl.h"

#include <cmath>

#include "entities/EntLookup.h"
#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// The last versions written with the older control layouts.
constexpr Adesk::UInt32 kDwgVersion100005 = 100005;  // without coefficient and removals
// The bound is inclusive: 100006 to 100008 fall between the two constants, and 100009 onward is
// read as the current layout.
constexpr Adesk::UInt32 kDwgVersion100008 = 100008;  // without removals

// A control's storage has seepage when its rate is more than 0.001 away from 0.
bool HasSeepage(const CEDLidControl& control) {
  // The comparison is strict and ignores the sign: a rate of exactly 0.001 counts as no seepage,
  // while -0.5 counts as seepage. A default storage layer has a rate of 500, so a new control has
  // seepage.
  return std::fabs(control.GetStorage().Gettransmissivity()) > 0.001;
}

// A layer's fields exchanged; 0 for a null exchange.
template <class Layer>
int ExchangeLayer(CXTPPropExchange* px, Layer& layer) {
  if (!px) return 0;
  FieldList::Exchange(px, layer);
  // Tells the caller only that an exchange was given, not that the keys were found.
  return 1;
}

}  // namespace

// ---------------------------------------------------------------- CPollutRemovePercent

int CPollutRemovePercent::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  FieldList::Exchange(px, *this);
  return 1;
}

// No version word of its own.
Acad::ErrorStatus CPollutRemovePercent::DwgOutFields(AcDbDwgFiler* filer) const {
  // With no version stored here, a field added to Fields would shift every value read after it
  // from existing drawings. Only the version word of the enclosing control can tell two removal
  // layouts apart.
  FieldList::Write(filer, *this);
  return filer->filerStatus();
}

Acad::ErrorStatus CPollutRemovePercent::DwgInFields(AcDbDwgFiler* filer) { return FieldList::Read(filer, *this); }

bool CPollutRemovePercent::operator==(const CPollutRemovePercent& other) const {
  return FieldList::Equal(*this, other);
}

// ---------------------------------------------------------------- layers

int CEDLidControl::CSurface::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CSurface::DwgOutFields(AcDbDwgFiler* filer) const {
  // Writing, reading and comparing each walk the layer's Fields list, so reordering the visits
  // there changes the stored block too, and blocks already kept under 100010 would be read into
  // the wrong fields.
  return FieldList::WriteVersioned(filer, *this);
}
Acad::ErrorStatus CEDLidControl::CSurface::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}
bool CEDLidControl::CSurface::operator==(const CSurface& other) const { return FieldList::Equal(*this, other); }

int CEDLidControl::CSoil::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CSoil::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}
Acad::ErrorStatus CEDLidControl::CSoil::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}
bool CEDLidControl::CSoil::operator==(const CSoil& other) const { return FieldList::Equal(*this, other); }

int CEDLidControl::CStorage::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CStorage::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}
Acad::ErrorStatus CEDLidControl::CStorage::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}
bool CEDLidControl::CStorage::operator==(const CStorage& other) const { return FieldList::Equal(*this, other); }

int CEDLidControl::CDrain::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CDrain::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}
Acad::ErrorStatus CEDLidControl::CDrain::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}
bool CEDLidControl::CDrain::operator==(const CDrain& other) const { return FieldList::Equal(*this, other); }

int CEDLidControl::CPavement::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CPavement::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}
Acad::ErrorStatus CEDLidControl::CPavement::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}
bool CEDLidControl::CPavement::operator==(const CPavement& other) const { return FieldList::Equal(*this, other); }

// ---------------------------------------------------------------- CEDLidControl

CEDLidControl::CEDLidControl() { eType = eLidControl; }

// Memberwise, so a field added to the class is copied without a change here; the base part follows
// the copy rule of CEntDataBase.
CEDLidControl::CEDLidControl(const CEDLidControl& other) = default;
CEDLidControl& CEDLidControl::operator=(const CEDLidControl& other) = default;
CEDLidControl::~CEDLidControl() = default;

int CEDLidControl::GetPollutRemovePercentArray(CArray<CPollutRemovePercent>& arr) const {
  arr = PollutRemove;
  return static_cast<int>(arr.GetSize());
}

void CEDLidControl::SetPollutRemovePercentArray(const CArray<CPollutRemovePercent>& arr) { PollutRemove = arr; }

bool CEDLidControl::IsOverflowLid() const {
  switch (lidType) {
    case eLidPermPavement:
    case eLidVegSwale:
      return true;
    case eLidBioRetention:
      // Only type 0 depends on its layers: the default seepage of 500 gives false, and setting it
      // to 0 turns the same control into an overflow one. Types 5 and 7 stay false whatever their
      // storage holds.
      return !HasSeepage(*this);
    default:
      return false;
  }
}

int CEDLidControl::IsInfiltrationLidCtrl() const {
  switch (lidType) {
    case eLidPermPavement:
    case eLidRainBarrel:
    case eLidVegSwale:
    case eLidTerminalTank:
      return 0;
    case eLidBioRetention:
      return HasSeepage(*this) ? 1 : 0;
    default:
      // Covers types 1, 5 and 7, but also any number outside the enum, such as 9. A new type that
      // does not infiltrate therefore needs its own case above.
      return 1;
  }
}

int CEDLidControl::CheckCELLData(CString& message) const {
  if (lidType != eLidBioRetention && lidType != eLidBioRetention5 && lidType != eLidBioRetention7) return 1;
  // Both comparisons are strict. The default soil passes with 0.463 > 0.232 > 0.116; raising the
  // wilting point to 0.232 makes the second test fail.
  if (soil.Getporosity() > soil.Getwater() && soil.Getwater() > soil.Getblight()) return 1;
  message = L"土壤层的孔隙率应该大于产水能力，产水能力应该大于枯萎点!";
  return 0;
}

bool CEDLidControl::GetPollutRemoveByPollutName(const CString& name, double& percent) const {
  // Cleared first so that an unlisted pollutant does not leave the caller's earlier number in
  // place. A listed removal of 0 gives the same result as a missing one.
  percent = 0;
  for (const CPollutRemovePercent& removal : PollutRemove) {
    // The first match wins: with "TSS" at 60 followed by "tss" at 40, the answer is 60.
    if (removal.GetPollutName().CompareNoCase(name) != 0) continue;
    percent = removal.GetRemovePercent();
    break;
  }
  return true;
}

int CEDLidControl::DoExchange(CXTPPropExchange* px) {
  return FieldList::ExchangeAfterBase<CEntDataBase>(px, *this);
}

Acad::ErrorStatus CEDLidControl::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDLidControl::DwgInFields(AcDbDwgFiler* filer) { return ReadBlock(filer, false); }

Acad::ErrorStatus CEDLidControl::DwgInFieldsWithId(AcDbDwgFiler* filer) { return ReadBlock(filer, true); }

Acad::ErrorStatus CEDLidControl::ReadBlock(AcDbDwgFiler* filer, bool takeStoredId) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionWord(filer, version);
  // After a failed read the version may still be 0, which would pass the first test below and be
  // taken for the oldest layout.
  if (es != Acad::eOk) return es;
  // The flag chooses only the base reader; the version dispatch is shared. Controls in a solution
  // need the stored ID, since lookups and merges match on it.
  es = takeStoredId ? DwgInFieldsWithStoredId(filer) : CEntDataBase::DwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The older bound must be tested first. Version 100004 satisfies both tests, and the second
  // reader would take the start of the surface block for a coefficient, shifting everything after
  // it.
  if (version <= kDwgVersion100005) return DwgInFieldsV100005(filer);
  if (version <= kDwgVersion100008) return DwgInFieldsV100008(filer);
  return DwgInFieldsCurrent(filer);
}

Acad::ErrorStatus CEDLidControl::DwgInFieldsV100005(AcDbDwgFiler* filer) {
  // This layout has no coefficient or removals, so both keep what the control held before: 0 and
  // none in a new control, the old values in one being reused.
  ReadInt32As(filer, lidType);
  return ReadLayers(filer);
}

Acad::ErrorStatus CEDLidControl::DwgInFieldsV100008(AcDbDwgFiler* filer) {
  ReadInt32As(filer, lidType);
  ReadValue(filer, RunOffCoeff);
  return ReadLayers(filer);
}

// Follows Fields, so adding a visit there also needs a new version bound and a separate reader for
// the layout it replaces.
Acad::ErrorStatus CEDLidControl::DwgInFieldsCurrent(AcDbDwgFiler* filer) { return FieldList::Read(filer, *this); }

Acad::ErrorStatus CEDLidControl::ReadLayers(AcDbDwgFiler* filer) {
  // The arguments are in stored order and must stay so. If the storage block fails, surface and
  // soil already hold the new values while drain and pavement keep the old ones.
  const Acad::ErrorStatus es = ReadInOrder(filer, surface, soil, storage, drain, pave);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

bool CEDLidControl::operator==(const CEDLidControl& other) const {
  // Fields lists only this class's own members, so the base operator has to compare the rest.
  return CEntDataBase::operator==(other) && FieldList::Equal(*this, other);
}

// ---------------------------------------------------------------- CEDLidControlSln

void CEDLidControlSln::GetRecordNameArray(CStringArray& names) const {
  for (const CEDLidControl& control : m_arrLidControl) names.Add(control.GetId());
}

int CEDLidControlSln::Merge(const CEDLidControlSln& other) {
  if (m_Name.CompareNoCase(other.m_Name) != 0) return 0;
  if (m_arrLidControl.IsEmpty()) {
    const CArray<CEDLidControl> copies = other.m_arrLidControl;  // `other` may be this solution
    for (const CEDLidControl& control : copies) m_arrLidControl.Add(control);
    return 1;
  }
  // With A and B here and b and C in the other solution, B is assigned from b in its place and C
  // goes to the end, giving three controls.
  MergeLidControlArray(other.m_arrLidControl, m_arrLidControl);
  return 1;
}

int CEDLidControlSln::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  FieldList::Exchange(px, *this);
  return 1;
}

// No version word of its own.
Acad::ErrorStatus CEDLidControlSln::DwgOutFields(AcDbDwgFiler* filer) const {
  FieldList::Write(filer, *this);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLidControlSln::DwgInFields(AcDbDwgFiler* filer) {
  ReadValue(filer, m_Name);
  // Collected apart from the member, so a failure at the third of five controls leaves the old
  // list whole. The name read just before is not held back in this way.
  CArray<CEDLidControl> read;
  const Acad::ErrorStatus es =
      ReadList(filer, read, [](AcDbDwgFiler* f, CEDLidControl& control) { return control.DwgInFieldsWithId(f); });
  if (es != Acad::eOk) return es;
  m_arrLidControl = std::move(read);
  return filer->filerStatus();
}

bool CEDLidControlSln::operator==(const CEDLidControlSln& other) const { return FieldList::Equal(*this, other); }

// ---------------------------------------------------------------- free functions

bool GetLIDCategory(CEDLidControl control, LIDCategory& category) {
  // For types 0 to 7 the result agrees with IsOverflowLid and IsInfiltrationLidCtrl, and the
  // storage types are those for which both say no. A change to one switch has to be carried into
  // the others.
  switch (control.GetlidType()) {
    case eLidBioRetention:
      category = HasSeepage(control) ? eLidCategoryInfiltration : eLidCategoryOverflow;
      break;
    case eLidInfilTrench:
    case eLidBioRetention5:
    case eLidBioRetention7:
      category = eLidCategoryInfiltration;
      break;
    case eLidPermPavement:
    case eLidVegSwale:
      category = eLidCategoryOverflow;
      break;
    case eLidRainBarrel:
    case eLidTerminalTank:
      category = eLidCategoryStorage;
      break;
    default:
      break;  // not a LID type: the category stays
  }
  // Also returned when no category was set, so a caller that may pass an unknown type has to
  // initialise the category itself.
  return true;
}

int FindLidControlByName(const CArray<CEDLidControl>& controls, CString name, AcDbObjectId& id) {
  return FindEntByName(controls, name, id);
}

int FindLidControlByName(const CArray<CEDLidControl>& controls, CString name) { return FindEntByName(controls, name); }

int MergeLidControlArray(const CArray<CEDLidControl>& source, CArray<CEDLidControl>& target) {
  // Repeating the same merge adds nothing: IDs appended the first time are found in the target the
  // second time and assigned in place.
  return MergeArrayById(source, target);
}

}  // namespace SysEntity
