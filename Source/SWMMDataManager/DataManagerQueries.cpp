// The data manager's queries: listing and finding items by kind, name and
// drawing object, checking and changing names, the default rain gage and
// control scheme, and the id lists and maps kept for the drawing side.
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "DataManager.h"
#include "DataManagerKinds.h"
#include "entities/EntLookup.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace {

// The stored flow direction of a pipe object that follows its drawn direction.
constexpr int kFlowAlongDrawn = 1;

// The first entry of each subcatchment block, in branch order and then entry order.
using FirstEntries = std::unordered_map<AcDbObjectId, const CSubwatershed*>;

FirstEntries IndexFirstEntries(const CArray<CDataBranch, CDataBranch&>& branches) {
  FirstEntries first;
  for (const CDataBranch& branch : branches) {
    for (const CSubwatershed& entry : branch.m_arrSubwatersheds) first.emplace(entry.m_idSubcatch, &entry);
  }
  return first;
}

const CSubwatershed* FindFirstEntry(const CArray<CDataBranch, CDataBranch&>& branches, const AcDbObjectId& block) {
  for (const CDataBranch& branch : branches) {
    for (const CSubwatershed& entry : branch.m_arrSubwatersheds) {
      if (entry.m_idSubcatch == block) return &entry;
    }
  }
  return nullptr;
}

// Appends the name and object id of every record `take` accepts, in order.
template <class Array, class Take>
void ListRecords(const Array& records, const Take& take, CStringArray& names, AcDbObjectIdArray& ids) {
  for (const auto& record : records) {
    const AcDbObjectId id = record.GetObjectId();
    if (!take(id)) continue;
    names.Add(record.GetId());
    ids.append(id);
  }
}

// The kinds whose items ChangeEntName renames: the plots and the conventional
// surface types keep their names.
bool IsRenamableKind(ZelTypeDef kind) { return kind != eSubcatchWS && kind != eSubcatchJS && kind != eUnderSurface; }

// Rainfall series and direct-inflow series share one name space (SWMM keeps
// all series in one section).
bool SharesSeriesNames(ZelTypeDef kind) { return kind == eTimeSeries || kind == eTSFlowGross; }

// Where a kind's own names lie in its name space: [begin, end).
struct NameRange {
  INT_PTR begin = 0;
  INT_PTR end = 0;
};

// Lists the kind's name space into `names` (32's names then 35's for either
// of the two series kinds); the range of the kind's own names in it.
NameRange ListNameSpace(const CDataManager& dm, ZelTypeDef kind, CStringArray& names) {
  if (!SharesSeriesNames(kind)) {
    dm.GetTypeEnts(kind, names);
    return {0, names.GetSize()};
  }
  dm.GetTypeEnts(eTimeSeries, names);
  const INT_PTR rainfall = names.GetSize();
  CStringArray inflow;
  dm.GetTypeEnts(eTSFlowGross, inflow);
  names.Append(inflow);
  return kind == eTimeSeries ? NameRange{0, rainfall} : NameRange{rainfall, names.GetSize()};
}

// The first position in [range) whose name equals `name` ignoring case; -1 when none.
int FindName(const CStringArray& names, const CString& name, NameRange range) {
  for (INT_PTR i = range.begin; i < range.end; ++i) {
    if (names[i].CompareNoCase(name) == 0) return static_cast<int>(i);
  }
  return -1;
}

// Whether no name of the list but the one at `nSelf` equals `name` ignoring case.
bool IsNameFree(const CStringArray& names, const CString& name, int nSelf) {
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    if (i != nSelf && names[i].CompareNoCase(name) == 0) return false;
  }
  return true;
}

// Tries the arrays of a family in order; `find(array)` gives an index or -1.
// The first hit's index, with its kind in `kind`; -1 and kind -1 when none.
template <class Family, class Find>
int FindInFamily(const CDataManager& dm, const Family& family, ZelTypeDef& kind, const Find& find) {
  for (ZelTypeDef member : family) {
    int index = -1;
    VisitKindArray(dm, member, [&](const auto& records) { index = find(records); });
    if (index >= 0) {
      kind = member;
      return index;
    }
  }
  kind = kNoType;
  return -1;
}

constexpr ZelTypeDef kNodeFamily[] = {eNode, eOutfall, eStorage, eDivider};
constexpr ZelTypeDef kLinkFamily[] = {eLink, ePump, eOrifice, eWeir, eTOutlet};

// Appends what belongs to one object (see GetRefEnts); `firstEntry(block)`
// gives the block's first branch entry or null.
template <class FirstEntry>
void AppendRefEnts(const CDataManager& dm, ZelTypeDef kind, const AcDbObjectId& id, const FirstEntry& firstEntry,
                   AcDbObjectIdArray& out) {
  if (kind == eStorage) {
    const auto base = dm.m_mapStoRefToBase.find(id);
    if (base != dm.m_mapStoRefToBase.end()) out.append(base->second);
    return;
  }
  if (kind == eSubcatch) {
    const CSubwatershed* entry = firstEntry(id);
    if (!entry) return;
    for (const AcDbObjectId& member : {entry->m_idRefLine, entry->m_idFifth}) {
      if (!member.isNull()) out.append(member);
    }
    return;
  }
  const auto refs = dm.m_mapRefEnts.find(id);
  if (refs == dm.m_mapRefEnts.end()) return;
  for (const AcDbObjectId& member : refs->second) out.append(member);
}

}  // namespace

// ---------------------------------------------------------------------------
// Listing and finding

int CDataManager::GetTypeEnts(ZelTypeDef kind, CStringArray& names, AcDbObjectIdArray& ids, int nBranch) const {
  names.RemoveAll();
  ids.removeAll();
  const bool everyBranch = nBranch < 0;
  std::unordered_set<AcDbObjectId> held;  // stays empty for an index past the branches
  if (!everyBranch && nBranch < m_arrDataBranch.GetSize()) held = m_arrDataBranch[nBranch].HeldIds();
  const auto take = [&](const AcDbObjectId& id) {
    if (kind == eStorage && m_mapStoRefToBase.count(id)) return false;  // a referencing storage
    return everyBranch || held.count(id) > 0;
  };
  if (VisitKindArray(*this, kind, [&](const auto& records) { ListRecords(records, take, names, ids); })) {
    return static_cast<int>(names.GetSize());
  }
  if (!m_pSysData) return 0;
  m_pSysData->GetTypeEnts(kind, names);
  for (INT_PTR i = 0; i < names.GetSize(); ++i) ids.append(AcDbObjectId());
  return static_cast<int>(names.GetSize());
}

int CDataManager::GetTypeEnts(ZelTypeDef kind, CStringArray& names, int nBranch) const {
  AcDbObjectIdArray ids;
  return GetTypeEnts(kind, names, ids, nBranch);
}

int CDataManager::GetTypeEnt(ZelTypeDef kind, const CString& name, AcDbObjectId& id) const {
  CStringArray names;
  AcDbObjectIdArray ids;
  GetTypeEnts(kind, names, ids, -1);
  const int index = FindName(names, name, {0, names.GetSize()});
  id = index < 0 ? AcDbObjectId() : ids[index];
  return index;
}

int CDataManager::FindNodeGroupEnt(CString name, AcDbObjectId& id, ZelTypeDef& kind) const {
  return FindInFamily(*this, kNodeFamily, kind, [&](const auto& records) { return FindEntByName(records, name, id); });
}

int CDataManager::FindNodeGroupEnt(CString name, AcDbObjectId& id) const {
  ZelTypeDef kind = kNoType;
  return FindNodeGroupEnt(name, id, kind);
}

int CDataManager::FindNodeGroupEnt(AcDbObjectId id, CString& name, ZelTypeDef& kind) const {
  return FindInFamily(*this, kNodeFamily, kind, [&](const auto& records) { return FindEntById(records, id, name); });
}

int CDataManager::FindNodeGroupEnt(AcDbObjectId id, CString& name) const {
  ZelTypeDef kind = kNoType;
  return FindNodeGroupEnt(id, name, kind);
}

int CDataManager::FindPipeGroupEnt(CString name, AcDbObjectId& id, ZelTypeDef& kind) const {
  return FindInFamily(*this, kLinkFamily, kind, [&](const auto& records) { return FindEntByName(records, name, id); });
}

int CDataManager::FindPipeGroupEnt(CString name, AcDbObjectId& id) const {
  ZelTypeDef kind = kNoType;
  return FindPipeGroupEnt(name, id, kind);
}

int CDataManager::FindPipeGroupEnt(AcDbObjectId id, CString& name, ZelTypeDef& kind) const {
  return FindInFamily(*this, kLinkFamily, kind, [&](const auto& records) { return FindEntById(records, id, name); });
}

int CDataManager::FindPipeGroupEnt(AcDbObjectId id, CString& name) const {
  ZelTypeDef kind = kNoType;
  return FindPipeGroupEnt(id, name, kind);
}

// ---------------------------------------------------------------------------
// Names

int CDataManager::CheckIsValidName(ZelTypeDef kind, CString name, int nSelf) const {
  name.TrimRight();  // names are stored without trailing white space
  CStringArray names;
  ListNameSpace(*this, kind, names);
  return IsNameFree(names, name, nSelf) ? 1 : 0;
}

int CDataManager::ChangeEntName(ZelTypeDef kind, CString oldName, CString newName) {
  if (!m_pSysData) return 0;
  newName.TrimRight();  // as SetId will store it
  CStringArray names;
  const NameRange own = ListNameSpace(*this, kind, names);
  if (!IsNameFree(names, newName, FindName(names, oldName, own))) return 0;
  const auto rename = [&](auto& records) {
    const int index = FindEntByName(records, oldName);
    if (index >= 0) records[index].SetId(newName);
  };
  if (IsRenamableKind(kind) && !VisitKindArray(*this, kind, rename)) VisitLibraryArray(*m_pSysData, kind, rename);
  return 1;
}

// ---------------------------------------------------------------------------
// Defaults

CString CDataManager::GetDefaultGage() { return m_Options.DefaultGageName; }

int CDataManager::SetDefaultGage(CString name) {
  name.TrimRight();
  const int index = FindEntByName(m_arrGage, name);
  if (index < 0) return 0;
  m_Options.DefaultGageName = m_arrGage[index].GetId();
  return 1;
}

CString CDataManager::GetDefaultCtrlName() const { return m_Options.DefaultCtrlSchemeName; }

void CDataManager::SetDefaultCtrl(const wchar_t* name) { m_Options.DefaultCtrlSchemeName = CString(name); }

CEDCtrlScheme* CDataManager::GetDefaultCtrl() const {
  const CString& name = m_Options.DefaultCtrlSchemeName;
  if (name.IsEmpty() || !m_pSysData) return nullptr;
  const int index = FindEntByName(m_pSysData->m_arrCtrlScheme, name);
  return index < 0 ? nullptr : &m_pSysData->m_arrCtrlScheme[index];
}

int CDataManager::setCtrlStrArr(const CArray<CEDCtrlScheme>& arr) {
  if (!m_pSysData) return 0;
  m_pSysData->m_arrCtrlScheme = arr;  // the library's own array stays as it is
  return 1;
}

// ---------------------------------------------------------------------------
// Shown objects and rain-gage objects

int CDataManager::SetShowEnts(const AcDbObjectIdArray& ids) {
  m_arrShowEnts = ids;
  return 1;
}

int CDataManager::GetShowEnts(AcDbObjectIdArray& out) {
  out = m_arrShowEnts;
  return out.length();
}

void CDataManager::AddShowEnts(const AcDbObjectIdArray& ids) {
  const AcDbObjectIdArray added(ids);  // `ids` may be the list itself
  m_arrShowEnts.append(added);
}

int CDataManager::ClearArrShowEnts() {
  m_arrShowEnts.removeAll();
  return 1;
}

int CDataManager::setGageEnts(const AcDbObjectIdArray& ids) {
  m_arrGageEnts = ids;
  m_arrGage.RemoveAll();
  return m_arrGageEnts.length();
}

// ---------------------------------------------------------------------------
// Referenced objects

int CDataManager::InsertMapRefEnt(const AcDbObjectId& id, const AcDbObjectIdArray& ids) {
  m_mapRefEnts.emplace(id, ids);
  return 1;
}

int CDataManager::ClearMapRefEnts() {
  m_mapRefEnts.clear();
  return 1;
}

int CDataManager::GetRefEnts(ZelTypeDef kind, AcDbObjectId id, AcDbObjectIdArray& out) {
  out.removeAll();
  const auto firstEntry = [&](const AcDbObjectId& block) { return FindFirstEntry(m_arrDataBranch, block); };
  AppendRefEnts(*this, kind, id, firstEntry, out);
  return out.isEmpty() ? 0 : 1;
}

int CDataManager::GetRefEnts(ZelTypeDef kind, const AcDbObjectIdArray& ids, AcDbObjectIdArray& out) {
  const AcDbObjectIdArray asked(ids);  // `ids` may be `out`
  out.removeAll();
  // Indexed once for the whole list.
  const FirstEntries entries = kind == eSubcatch ? IndexFirstEntries(m_arrDataBranch) : FirstEntries();
  const auto firstEntry = [&](const AcDbObjectId& block) -> const CSubwatershed* {
    const auto found = entries.find(block);
    return found == entries.end() ? nullptr : found->second;
  };
  for (const AcDbObjectId& id : asked) AppendRefEnts(*this, kind, id, firstEntry, out);
  return out.isEmpty() ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Direct links

int CDataManager::SetDirectLinkEnts(const CMap<CString, LPCWSTR, CString, LPCWSTR>& map) {
  if (&map == &m_mapDirectLinkEnts) return 1;
  m_mapDirectLinkEnts.RemoveAll();
  POSITION pos = map.GetStartPosition();
  while (pos) {
    CString key;
    CString value;
    map.GetNextAssoc(pos, key, value);
    m_mapDirectLinkEnts.SetAt(key, value);
  }
  return 1;
}

int CDataManager::GetConnectNodeName(CString name, CString& partner, int bExactOnly) {
  if (m_mapDirectLinkEnts.Lookup(name, partner)) return 1;
  if (bExactOnly) return 0;
  POSITION pos = m_mapDirectLinkEnts.GetStartPosition();
  while (pos) {
    CString key;
    CString value;
    m_mapDirectLinkEnts.GetNextAssoc(pos, key, value);
    if (key.CompareNoCase(name) == 0) {
      partner = value;
      return 1;
    }
    if (value.CompareNoCase(name) == 0) {
      partner = key;
      return 1;
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Pipe flow directions

int CDataManager::SetMapPipeDirect(const std::map<AcDbObjectId, Pipe::FlowDirection>& map) {
  m_mapPipeDirect = map;
  return 1;
}

int CDataManager::IsLinkReversed(AcDbObjectId& id) {
  const auto found = m_mapPipeDirect.find(id);
  return found != m_mapPipeDirect.end() && static_cast<int>(found->second) != kFlowAlongDrawn ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Storage references

int CDataManager::setMapStoRef(std::map<AcDbObjectId, AcDbObjectIdArray>& map) {
  std::map<AcDbObjectId, AcDbObjectId> rebuilt;
  for (const auto& [base, referencing] : map) {
    for (const AcDbObjectId& storage : referencing) rebuilt.emplace(storage, base);  // the first base stays
  }
  m_mapStoRefToBase = std::move(rebuilt);
  return 1;
}

int CDataManager::getMapStorageRefToBase(std::map<AcDbObjectId, AcDbObjectId>& out) {
  out = m_mapStoRefToBase;
  return 0;
}

int CDataManager::GetRefStoIdArr(AcDbObjectIdArray& out) {
  out.removeAll();
  for (const auto& pair : m_mapStoRefToBase) out.append(pair.first);
  return out.length();
}

// ---------------------------------------------------------------------------
// Subcatchments in the branches

int CDataManager::GetSubCatchConnectNode(AcDbObjectId subcatch, AcDbObjectId& node) {
  node.setNull();
  if (const CSubwatershed* entry = FindFirstEntry(m_arrDataBranch, subcatch)) node = entry->GetOutlet();
  return node.isValid() ? 1 : 0;
}

int CDataManager::GetSubCatchDrainTo(AcDbObjectId subcatch, AcDbObjectId& node) {
  node.setNull();
  if (const CSubwatershed* entry = FindFirstEntry(m_arrDataBranch, subcatch)) node = entry->GetDrainTo();
  return node.isValid() ? 1 : 0;
}
