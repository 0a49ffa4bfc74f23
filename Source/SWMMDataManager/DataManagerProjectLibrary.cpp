// The library definitions in the project file (section "CalcEnt"): saved from
// the process-wide library, merged back into it on loading.
#include <string>
#include <unordered_map>

#include "DMTemplate.h"
#include "DataManager.h"
#include "DataManagerProjectFile.h"
#include "entities/PxFields.h"
#include "Xtp/PropExchange.h"
#include "entities/RecordArrays.h"
#include "entities/TypeInfo.h"
#include "services/DefValueXRecord.h"
#include "services/SysData.h"

namespace {

using SysEntity::ZelTypeDef;

// The first position of each name in a list, folded as CompareNoCase folds,
// kept up to date as items are appended: merging n items into a list of m
// costs n + m lookups.
template <class T, class ARG, class NameOf>
class CNameIndex {
 public:
  CNameIndex(const CArray<T, ARG>& list, NameOf nameOf) : m_nameOf(nameOf) {
    m_firstAt.reserve(static_cast<size_t>(list.GetSize()));
    for (INT_PTR i = 0; i < list.GetSize(); ++i) m_firstAt.emplace(SysEntity::FoldedId(m_nameOf(list[i])), i);
  }

  // The position of the first item named `name` (ignoring case), or -1.
  INT_PTR Find(const CString& name) const {
    const auto found = m_firstAt.find(SysEntity::FoldedId(name));
    return found == m_firstAt.end() ? -1 : found->second;
  }

  // Appends `item` to the list the index was built on.
  void Append(CArray<T, ARG>& list, T& item) {
    const INT_PTR at = list.Add(item);
    m_firstAt.emplace(SysEntity::FoldedId(m_nameOf(item)), at);
  }

 private:
  NameOf m_nameOf;
  std::unordered_map<std::wstring, INT_PTR> m_firstAt;
};

template <class T, class ARG, class NameOf>
CNameIndex<T, ARG, NameOf> MakeNameIndex(const CArray<T, ARG>& list, NameOf nameOf) {
  return CNameIndex<T, ARG, NameOf>(list, nameOf);
}

// A list kind: one "Property" per definition. Loading reads each into a
// definition of the kind and puts it in place of the library's definition of
// its ID (ignoring case), or appends it.
template <class T, class ARG>
void ExchangeListKind(CXTPPropExchange* parent, ZelTypeDef kind, CArray<T, ARG>& list) {
  std::unique_ptr<CXTPPropExchange> section = parent->AddSection(DMPub::GetTypeString(kind));
  if (!section) return;
  if (section->IsStoring()) {
    DMTemplateDetail::StoreRecordList(*section, projfile::kItem, list, false);
    return;
  }
  auto index = MakeNameIndex(list, [](const T& item) { return item.GetId(); });
  SysEntity::ForEachElement(section.get(), projfile::kItem, 0, [&](CXTPPropExchange* child, INT_PTR) {
    T record;
    record.SetType(kind);
    record.DoExchange(child);
    const INT_PTR at = index.Find(record.GetId());
    if (at >= 0) {
      list[at] = record;
    } else {
      index.Append(list, record);
    }
  });
}

// A solution kind: the section of the kind holds the section of its
// solutions. Saving writes only the solution the project defaults name
// (`defaultName`, as `lookup` finds it in the library). Loading merges every
// solution of the file into `solutions` by name (ignoring case, through the
// solution's own Merge). True when loading found the sections and
// `solutions` then holds one named `defaultName`: the working array is to
// follow it.
template <class T, class ARG, class Lookup>
bool ExchangeSolutionKind(CXTPPropExchange* parent, ZelTypeDef kind, CArray<T, ARG>& solutions,
                          const CString& defaultName, Lookup&& lookup) {
  std::unique_ptr<CXTPPropExchange> section = parent->AddSection(DMPub::GetTypeString(kind));
  if (!section) return false;
  std::unique_ptr<CXTPPropExchange> collection = section->AddSection(DMPub::GetSlnsVariantDispString(kind));
  if (!collection) return false;
  const CString element = DMPub::GetSlnVariantDispString(kind);
  if (collection->IsStoring()) {
    T solution;
    if (!lookup(defaultName, solution)) return false;
    if (std::unique_ptr<CXTPPropExchange> child = collection->AddSection(element)) solution.DoExchange(child.get());
    return false;
  }
  auto index = MakeNameIndex(solutions, [](const T& item) { return item.GetName(); });
  SysEntity::ForEachElement(collection.get(), element, 0, [&](CXTPPropExchange* child, INT_PTR) {
    T solution;
    solution.DoExchange(child);
    const INT_PTR at = index.Find(solution.GetName());
    if (at >= 0) {
      solutions[at].Merge(solution);
    } else {
      index.Append(solutions, solution);
    }
  });
  return !defaultName.IsEmpty() && index.Find(defaultName) >= 0;
}

}  // namespace

int CDataManager::DoExchangeCalcEnt(CXTPPropExchange* px) {
  if (!px || !m_pSysData) return 0;
  using namespace SysEntity;
  CSysData& lib = *m_pSysData;
  CSWMMDefValueXRecordReadWriter defaults;
  defaults.AutoLoadParam();
  const CString lidName = defaults.GetDefLidCtrlSln();
  const CString city = defaults.GetCurArea();
  const CString landuseName = defaults.GetDefLanduseSln();
  ExchangeListKind(px, eAquifer, lib.m_arrAquifer);
  ExchangeListKind(px, eUnitHyd, lib.m_arrUnitHyd);

  // Each working array follows the named solution once the file's solutions
  // are in; a name that no solution bears leaves the working array.
  const auto findLid = [&lib](const CString& name, CEDLidControlSln& out) { return lib.GetLidSlnByName(name, out); };
  if (ExchangeSolutionKind(px, eLidControl, lib.m_arrLidControlSln, lidName, findLid)) lib.SyncLidSln(lidName, 1);

  // The cities are merged on a copy that then replaces the library's list.
  const bool loading = px->IsLoading();
  CArray<CEDCityRainData> cities;
  if (loading) lib.GetEDCityRainData(cities);
  const auto findCity = [&lib](const CString& name, CEDCityRainData& out) {
    return lib.GetCityRainDataByName(name, out);
  };
  const bool followCity = ExchangeSolutionKind(px, eTimeSeries, cities, city, findCity);
  if (loading) lib.SetEDCityRainData(cities);
  if (followCity) lib.SyncCityRainData(city, 1);

  ExchangeListKind(px, ePattern, lib.m_arrPattern);
  ExchangeListKind(px, eRecoveryPattern, lib.m_arrRecoveryPattern);
  ExchangeListKind(px, eCurveCtrl, lib.m_arrCurveCtrl);
  ExchangeListKind(px, eCurveDistri, lib.m_arrCurveDistri);
  ExchangeListKind(px, eCurvePump, lib.m_arrCurvePump);
  ExchangeListKind(px, eCurveProperty, lib.m_arrCurveProperty);
  ExchangeListKind(px, eCurveShape, lib.m_arrCurveShape);
  ExchangeListKind(px, eCurveStore, lib.m_arrCurveStore);
  ExchangeListKind(px, eCurveTide, lib.m_arrCurveTide);
  ExchangeListKind(px, eCtrlStr, lib.m_arrCtrlScheme);
  ExchangeListKind(px, ePollut, lib.m_arrPollut);

  const auto findLanduse = [&lib](const CString& name, CEDLanduseSln& out) {
    return lib.GetLanduseSlnByName(name, out);
  };
  if (ExchangeSolutionKind(px, eLandUse, lib.m_arrLanduseSln, landuseName, findLanduse)) {
    lib.SyncLanduseSln(landuseName, 1);
  }

  ExchangeListKind(px, eTranSecttion, lib.m_arrTransSection);
  ExchangeListKind(px, eTSFlowGross, lib.m_arrTSFlowGross);
  ExchangeListKind(px, eTSTemperature, lib.m_arrTSTemperature);
  ExchangeListKind(px, eTSEvaporation, lib.m_arrTSEvaporation);
  return 1;
}
