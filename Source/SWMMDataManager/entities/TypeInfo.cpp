// The model-kind registry and its lookups.
#include "entities/TypeInfo.h"

#include "Mfc/Map.h"

using SysEntity::ZelTypeDef;

namespace {

using TypeInfoMap = CMap<ZelTypeDef, ZelTypeDef, CTypeInfo, CTypeInfo>;

// The registry: empty at start, filled once by InitTypeInfoMap, kept until the
// module unloads. Filled without a lock: the host calls from one thread.
TypeInfoMap& Registry() {
  static TypeInfoMap registry;
  return registry;
}

// The library-file data version: kinds 24, 32 and 34 each carry their own
// constant, every other kind the shared one.
constexpr const wchar_t* kDataVersion = L"3.0";
constexpr const wchar_t* kLidControlDataVersion = L"3.0";
constexpr const wchar_t* kTimeSeriesDataVersion = L"3.0";
constexpr const wchar_t* kLandUseDataVersion = L"3.0";

// Looks a kind up after making sure the registry is filled; false when absent.
bool FindInfo(ZelTypeDef type, CTypeInfo& info) {
  DMPub::InitTypeInfoMap();
  return Registry().Lookup(type, info) != FALSE;
}

}  // namespace

namespace DMPub {

void InitTypeInfoMap() {
  TypeInfoMap& registry = Registry();
  if (!registry.IsEmpty()) return;
  for (const SysEntity::ZelTypeRow& row : SysEntity::kTypeTable) {
    registry.SetAt(row.kind, CTypeInfo(row.typeString, row.showName, row.visible));
  }
}

CString GetTypeString(ZelTypeDef type) {
  CTypeInfo info;
  return FindInfo(type, info) ? info.sTypeString : CString();
}

CString GetTypeShowName(ZelTypeDef type) {
  CTypeInfo info;
  return FindInfo(type, info) ? info.sShowName : CString();
}

ZelTypeDef GetTypeEnum(CString typeString) {
  InitTypeInfoMap();
  const TypeInfoMap& registry = Registry();
  POSITION pos = registry.GetStartPosition();
  while (pos) {
    ZelTypeDef kind = SysEntity::kNoType;
    CTypeInfo info;
    registry.GetNextAssoc(pos, kind, info);
    if (info.sTypeString.CompareNoCase(typeString) == 0) return kind;
  }
  return SysEntity::kNoType;
}

SysEntity::ZelVType GetTypeVisiable(ZelTypeDef type) {
  CTypeInfo info;
  if (!FindInfo(type, info)) return SysEntity::eVTypeUnknown;
  return info.nVisible != 0 ? SysEntity::eVTypeVisible : SysEntity::eVTypeHidden;
}

CString GetTypeVersion(ZelTypeDef type) {
  switch (type) {
    case SysEntity::eLidControl:
      return kLidControlDataVersion;
    case SysEntity::eTimeSeries:
      return kTimeSeriesDataVersion;
    case SysEntity::eLandUse:
      return kLandUseDataVersion;
    default:
      return kDataVersion;
  }
}

CString GetSlnsVariantDispString(const ZelTypeDef& type) {
  switch (type) {
    case SysEntity::eLidControl:
      return L"LidControlSolutions";
    case SysEntity::eTimeSeries:
      return L"Citys";
    case SysEntity::eLandUse:
      return L"LandUseSolutions";
    default:
      return CString();
  }
}

CString GetSlnVariantDispString(const ZelTypeDef& type) {
  switch (type) {
    case SysEntity::eLidControl:
      return L"LidControlSolution";
    case SysEntity::eTimeSeries:
      return L"City";
    case SysEntity::eLandUse:
      return L"LandUseSolution";
    default:
      return CString();
  }
}

CString GetSlnNameVariantDispString(const ZelTypeDef& type) {
  switch (type) {
    case SysEntity::eLidControl:
    case SysEntity::eLandUse:
      return L"SolutionName";
    case SysEntity::eTimeSeries:
      return L"CityName";
    default:
      return CString();
  }
}

}  // namespace DMPub
