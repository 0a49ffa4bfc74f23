// Look-ups over one data manager's model for the drawing exchanges, built
// once and kept up to date while a whole-model load appends records, so that
// loading and saving stay linear in the model's size: nodes by name and by
// object, records of every drawn kind by object, the subcatchments that
// drain to each node, the first branch entry of each subcatchment, direct
// links either way, the names of referencing storage units and the
// measurement coordinate system. Each index is built on first use.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Arx/AcDbCore.h"
#include "DataManager.h"
#include "Mfc/CString.h"
#include "entities/TypeInfo.h"

// A node record: its kind (junction, outfall, storage unit, divider) and its
// index in that kind's array; -1 when there is none.
struct CNodeRef {
  SysEntity::ZelTypeDef kind = SysEntity::kNoType;
  int index = -1;
  explicit operator bool() const { return index >= 0; }
};

class CDrawingModelIndex {
 public:
  // The model indexed. It must outlive the index; records are appended to
  // it only through Appended.
  explicit CDrawingModelIndex(const CDataManager& dm) : m_dm(dm) {}
  CDrawingModelIndex(const CDrawingModelIndex&) = delete;
  CDrawingModelIndex& operator=(const CDrawingModelIndex&) = delete;

  // The node named `name` ignoring case, or drawn by `id`, searched in the
  // junctions, outfalls, storage units and dividers in that order (the first
  // record of a name or object in each); none for a null id.
  CNodeRef FindNode(const CString& name);
  CNodeRef FindNode(const AcDbObjectId& id);
  // The index of the first record of a drawn kind (0 to 4, 6 to 10, 12 to
  // 14) drawn by `id`; -1 when none is, and for any other kind.
  int FindRecord(SysEntity::ZelTypeDef kind, const AcDbObjectId& id);
  // A record was appended to the array of `kind` at `index`.
  void Appended(SysEntity::ZelTypeDef kind, int index);

  // The sum of the inflows of the storm-water subcatchments of the model
  // that drain to the node, directly or through one another, in any branch
  // holding it; each subcatchment counted once.
  double SubcatchInflowTo(const AcDbObjectId& node);
  // The first branch entry (in branch order, then entry order) whose
  // subcatchment block is `block`; null when none is.
  const CSubwatershed* FirstEntry(const AcDbObjectId& block);
  // The direct-link partner of a name (CDataManager::GetConnectNodeName with
  // bExactOnly 0): the name's value as a key, else the first pair whose key
  // (partner: its value) or value (partner: its key) equals it ignoring case.
  bool ConnectNodeName(const CString& name, CString& partner);
  // When a referencing storage unit is named `name` ignoring case (the first
  // in key order) and its base storage unit is in the model: true and the
  // base unit's name.
  bool BaseStorageName(const CString& name, CString& baseName);
  // The measurement coordinate system the survey properties are read in.
  AcDbObjectId ScsId();

 private:
  using ByName = std::unordered_map<std::wstring, int>;
  using ById = std::unordered_map<AcDbObjectId, int>;

  ById& RecordsById(SysEntity::ZelTypeDef kind);
  ByName& NodesByName(SysEntity::ZelTypeDef kind);
  void IndexBranches();

  const CDataManager& m_dm;
  std::array<std::optional<ById>, SysEntity::eSubcatchJS + 1> m_byId;
  std::array<std::optional<ByName>, SysEntity::eDivider + 1> m_nodesByName;
  bool m_branchesIndexed = false;
  std::unordered_map<AcDbObjectId, std::vector<int>> m_branchesOf;  // object to the branches holding it
  std::vector<CDataBranch::Upstream> m_upstream;                    // per branch
  std::unordered_map<AcDbObjectId, const CSubwatershed*> m_firstEntry;
  std::optional<std::unordered_map<std::wstring, CString>> m_linkPartners;      // folded name to its partner
  std::optional<std::unordered_map<std::wstring, AcDbObjectId>> m_refStorages;  // folded name to base object
  std::optional<AcDbObjectId> m_scsId;
};
