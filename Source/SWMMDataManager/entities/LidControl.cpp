// LID controls, their layers and removals, and solutions of controls.
#include "entities/LidControl.h"

#include <array>
#include <cmath>

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/EntLookup.h"
#include "entities/PxFields.h"
#include "entities/RecordArrays.h"

namespace SysEntity {

namespace {

// The last versions written with the older control layouts.
constexpr Adesk::UInt32 kDwgVersion100005 = 100005;  // without coefficient and removals
constexpr Adesk::UInt32 kDwgVersion100008 = 100008;  // without removals

// A control's storage has seepage when its rate is more than 0.001 away from 0.
bool HasSeepage(const CEDLidControl& control) {
  return std::fabs(control.GetStorage().Gettransmissivity()) > 0.001;
}

// A layer's keys and doubles in stored order, exchanged; 0 for a null exchange.
template <class Layer>
int ExchangeLayer(CXTPPropExchange* px, Layer& layer) {
  if (!px) return 0;
  Layer::Fields(layer, [px](LPCTSTR key, double& v) { PX_Double(px, key, v); });
  return 1;
}

// The block of a layer: its version word, then its doubles.
template <class Layer>
Acad::ErrorStatus WriteLayer(AcDbDwgFiler* filer, const Layer& layer) {
  filer->writeUInt32(kDwgVersion100010);
  Layer::Fields(layer, [filer](LPCTSTR, double v) { filer->writeDouble(v); });
  return filer->filerStatus();
}

// Reads a layer block; a version above 100010 is refused before any double.
template <class Layer>
Acad::ErrorStatus ReadLayer(AcDbDwgFiler* filer, Layer& layer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  Layer::Fields(layer, [filer](LPCTSTR, double& v) { ReadValue(filer, v); });
  return filer->filerStatus();
}

// True when every item of `a` has an equal one somewhere in `b`.
template <class T>
bool EachFoundIn(const CArray<T>& a, const CArray<T>& b) {
  for (const T& mine : a) {
    bool found = false;
    for (const T& theirs : b) found = found || mine == theirs;
    if (!found) return false;
  }
  return true;
}

// Lists of one length where every item of each has an equal one in the
// other: order and repetitions do not count, and the test is symmetric.
template <class T>
bool SameItemsInAnyOrder(const CArray<T>& a, const CArray<T>& b) {
  return a.GetSize() == b.GetSize() && EachFoundIn(a, b) && EachFoundIn(b, a);
}

// Every field exactly equal.
template <class Layer>
bool LayerEqual(const Layer& a, const Layer& b) {
  std::array<double, 8> values{};  // a layer has at most 7 fields
  size_t n = 0;
  Layer::Fields(a, [&](LPCTSTR, double v) { values[n++] = v; });
  size_t i = 0;
  bool equal = true;
  Layer::Fields(b, [&](LPCTSTR, double v) { equal = equal && values[i++] == v; });
  return equal;
}

}  // namespace

// ---------------------------------------------------------------- CPollutRemovePercent

int CPollutRemovePercent::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  PX_String(px, L"Name", Name);
  PX_Double(px, L"RemovePercent", RemovePercent);
  return 1;
}

Acad::ErrorStatus CPollutRemovePercent::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeString(Name);
  filer->writeDouble(RemovePercent);
  return filer->filerStatus();
}

Acad::ErrorStatus CPollutRemovePercent::DwgInFields(AcDbDwgFiler* filer) {
  ReadValue(filer, Name);
  ReadValue(filer, RemovePercent);
  return filer->filerStatus();
}

bool CPollutRemovePercent::operator==(const CPollutRemovePercent& other) const {
  return Name.CompareNoCase(other.Name) == 0 && RemovePercent == other.RemovePercent;
}

// ---------------------------------------------------------------- layers

int CEDLidControl::CSurface::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CSurface::DwgOutFields(AcDbDwgFiler* filer) const { return WriteLayer(filer, *this); }
Acad::ErrorStatus CEDLidControl::CSurface::DwgInFields(AcDbDwgFiler* filer) { return ReadLayer(filer, *this); }
bool CEDLidControl::CSurface::operator==(const CSurface& other) const { return LayerEqual(*this, other); }

int CEDLidControl::CSoil::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CSoil::DwgOutFields(AcDbDwgFiler* filer) const { return WriteLayer(filer, *this); }
Acad::ErrorStatus CEDLidControl::CSoil::DwgInFields(AcDbDwgFiler* filer) { return ReadLayer(filer, *this); }
bool CEDLidControl::CSoil::operator==(const CSoil& other) const { return LayerEqual(*this, other); }

int CEDLidControl::CStorage::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CStorage::DwgOutFields(AcDbDwgFiler* filer) const { return WriteLayer(filer, *this); }
Acad::ErrorStatus CEDLidControl::CStorage::DwgInFields(AcDbDwgFiler* filer) { return ReadLayer(filer, *this); }
bool CEDLidControl::CStorage::operator==(const CStorage& other) const { return LayerEqual(*this, other); }

int CEDLidControl::CDrain::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CDrain::DwgOutFields(AcDbDwgFiler* filer) const { return WriteLayer(filer, *this); }
Acad::ErrorStatus CEDLidControl::CDrain::DwgInFields(AcDbDwgFiler* filer) { return ReadLayer(filer, *this); }
bool CEDLidControl::CDrain::operator==(const CDrain& other) const { return LayerEqual(*this, other); }

int CEDLidControl::CPavement::DoExchange(CXTPPropExchange* px) { return ExchangeLayer(px, *this); }
Acad::ErrorStatus CEDLidControl::CPavement::DwgOutFields(AcDbDwgFiler* filer) const { return WriteLayer(filer, *this); }
Acad::ErrorStatus CEDLidControl::CPavement::DwgInFields(AcDbDwgFiler* filer) { return ReadLayer(filer, *this); }
bool CEDLidControl::CPavement::operator==(const CPavement& other) const { return LayerEqual(*this, other); }

// ---------------------------------------------------------------- CEDLidControl

CEDLidControl::CEDLidControl() { eType = eLidControl; }

CEDLidControl::CEDLidControl(const CEDLidControl& other) : CEDLidControl() { *this = other; }

CEDLidControl::~CEDLidControl() = default;

CEDLidControl& CEDLidControl::operator=(const CEDLidControl& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  lidType = other.lidType;
  RunOffCoeff = other.RunOffCoeff;
  PollutRemove = other.PollutRemove;
  surface = other.surface;
  soil = other.soil;
  storage = other.storage;
  drain = other.drain;
  pave = other.pave;
  return *this;
}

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
      return 1;
  }
}

int CEDLidControl::CheckCELLData(CString& message) const {
  if (lidType != eLidBioRetention && lidType != eLidBioRetention5 && lidType != eLidBioRetention7) return 1;
  if (soil.Getporosity() > soil.Getwater() && soil.Getwater() > soil.Getblight()) return 1;
  message = L"土壤层的孔隙率应该大于产水能力，产水能力应该大于枯萎点!";
  return 0;
}

bool CEDLidControl::GetPollutRemoveByPollutName(const CString& name, double& percent) const {
  percent = 0;
  for (const CPollutRemovePercent& removal : PollutRemove) {
    if (removal.GetPollutName().CompareNoCase(name) != 0) continue;
    percent = removal.GetRemovePercent();
    break;
  }
  return true;
}

int CEDLidControl::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  PX_Enum(px, L"lidType", lidType);
  PX_Double(px, L"RunOffCoeff", RunOffCoeff);
  PX_Records(px, L"PollutRemove", PollutRemove);
  PX_ChildSection(px, L"surface", [this](CXTPPropExchange* s) { surface.DoExchange(s); });
  PX_ChildSection(px, L"soil", [this](CXTPPropExchange* s) { soil.DoExchange(s); });
  PX_ChildSection(px, L"storage", [this](CXTPPropExchange* s) { storage.DoExchange(s); });
  PX_ChildSection(px, L"drain", [this](CXTPPropExchange* s) { drain.DoExchange(s); });
  PX_ChildSection(px, L"pave", [this](CXTPPropExchange* s) { pave.DoExchange(s); });
  return 1;
}

Acad::ErrorStatus CEDLidControl::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(lidType);
  filer->writeDouble(RunOffCoeff);
  WriteRecordBlocks(filer, PollutRemove);
  surface.DwgOutFields(filer);
  soil.DwgOutFields(filer);
  storage.DwgOutFields(filer);
  drain.DwgOutFields(filer);
  pave.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLidControl::DwgInFields(AcDbDwgFiler* filer) { return ReadBlock(filer, false); }

Acad::ErrorStatus CEDLidControl::DwgInFieldsWithId(AcDbDwgFiler* filer) { return ReadBlock(filer, true); }

Acad::ErrorStatus CEDLidControl::ReadBlock(AcDbDwgFiler* filer, bool takeStoredId) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionWord(filer, version);
  if (es != Acad::eOk) return es;
  es = takeStoredId ? DwgInFieldsWithStoredId(filer) : CEntDataBase::DwgInFields(filer);
  if (es != Acad::eOk) return es;
  if (version <= kDwgVersion100005) return DwgInFieldsV100005(filer);
  if (version <= kDwgVersion100008) return DwgInFieldsV100008(filer);
  return DwgInFieldsCurrent(filer);
}

Acad::ErrorStatus CEDLidControl::DwgInFieldsV100005(AcDbDwgFiler* filer) {
  ReadInt32As(filer, lidType);
  return ReadLayers(filer);
}

Acad::ErrorStatus CEDLidControl::DwgInFieldsV100008(AcDbDwgFiler* filer) {
  ReadInt32As(filer, lidType);
  ReadValue(filer, RunOffCoeff);
  return ReadLayers(filer);
}

Acad::ErrorStatus CEDLidControl::DwgInFieldsCurrent(AcDbDwgFiler* filer) {
  ReadInt32As(filer, lidType);
  ReadValue(filer, RunOffCoeff);
  const Acad::ErrorStatus es = ReadRecordBlocks(filer, PollutRemove);
  if (es != Acad::eOk) return es;
  return ReadLayers(filer);
}

Acad::ErrorStatus CEDLidControl::ReadLayers(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = ReadInOrder(filer, surface, soil, storage, drain, pave);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

bool CEDLidControl::operator==(const CEDLidControl& other) const {
  if (!CEntDataBase::operator==(other)) return false;
  if (lidType != other.lidType || RunOffCoeff != other.RunOffCoeff) return false;
  if (!SameItemsInAnyOrder(PollutRemove, other.PollutRemove)) return false;
  return surface == other.surface && soil == other.soil && storage == other.storage && drain == other.drain &&
         pave == other.pave;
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
  MergeLidControlArray(other.m_arrLidControl, m_arrLidControl);
  return 1;
}

int CEDLidControlSln::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  PX_String(px, L"SolutionName", m_Name);
  PX_Records(px, L"Records", m_arrLidControl);
  return 1;
}

Acad::ErrorStatus CEDLidControlSln::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeString(m_Name);
  WriteRecordBlocks(filer, m_arrLidControl);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLidControlSln::DwgInFields(AcDbDwgFiler* filer) {
  ReadValue(filer, m_Name);
  CArray<CEDLidControl> read;
  const Acad::ErrorStatus es =
      ReadList(filer, read, [](AcDbDwgFiler* f, CEDLidControl& control) { return control.DwgInFieldsWithId(f); });
  if (es != Acad::eOk) return es;
  m_arrLidControl = std::move(read);
  return filer->filerStatus();
}

bool CEDLidControlSln::operator==(const CEDLidControlSln& other) const {
  return m_Name.CompareNoCase(other.m_Name) == 0 && SameItemsInAnyOrder(m_arrLidControl, other.m_arrLidControl);
}

// ---------------------------------------------------------------- free functions

bool GetLIDCategory(CEDLidControl control, LIDCategory& category) {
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
  return true;
}

int FindLidControlByName(const CArray<CEDLidControl>& controls, CString name, AcDbObjectId& id) {
  return FindEntByName(controls, name, id);
}

int FindLidControlByName(const CArray<CEDLidControl>& controls, CString name) { return FindEntByName(controls, name); }

int MergeLidControlArray(const CArray<CEDLidControl>& source, CArray<CEDLidControl>& target) {
  return MergeArrayById(source, target);
}

}  // namespace SysEntity
