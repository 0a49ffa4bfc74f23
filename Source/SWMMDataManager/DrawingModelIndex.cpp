// Look-ups over one data manager's model for the drawing exchanges.
#include "DrawingModelIndex.h"

#include "DataManagerKinds.h"
#include "entities/RecordArrays.h"
#include "services/DMPubDrawing.h"

using namespace SysEntity;

namespace {

// FindNode tries the kinds in this order, so a name held by both an outfall and a divider gives
// the outfall.
constexpr ZelTypeDef kNodeFamily[] = {eNode, eOutfall, eStorage, eDivider};

// Relies on the four node kinds being consecutive values; m_nodesByName has slots only up to
// eDivider, so other kinds must be kept from indexing it.
bool IsNodeKind(ZelTypeDef kind) { return kind >= eNode && kind <= eDivider; }

// Whether a kind has an array of records in the model.
bool HasArray(ZelTypeDef kind) { return kind >= eNode && kind <= eSubcatchJS && kind != eConduit && kind != eSubarea; }

// A drawing object's model name as records store it: trailing white space
// cut; ASCII letters folded for comparing.
std::wstring ObjectNameKey(CString name) {
  name.TrimRight();
  return FoldedId(name);
}

}  // namespace

// The caller must pass a kind that has an array, as FindRecord checks. Because emplace leaves an
// existing key alone, records 2 and 7 drawn by one object give 2.
CDrawingModelIndex::ById& CDrawingModelIndex::RecordsById(ZelTypeDef kind) {
  std::optional<ById>& index = m_byId[kind];
  if (!index) {
    index.emplace();
    VisitKindArray(m_dm, kind, [&](const auto& records) {
      for (INT_PTR i = 0; i < records.GetSize(); ++i) index->emplace(records[i].GetObjectId(), static_cast<int>(i));
    });
  }
  return *index;
}

CDrawingModelIndex::ByName& CDrawingModelIndex::NodesByName(ZelTypeDef kind) {
  std::optional<ByName>& index = m_nodesByName[kind];
  if (!index) {
    index.emplace();
    VisitKindArray(m_dm, kind, [&](const auto& records) {
      for (INT_PTR i = 0; i < records.GetSize(); ++i) index->emplace(FoldedId(records[i].GetId()), static_cast<int>(i));
    });
  }
  return *index;
}

CNodeRef CDrawingModelIndex::FindNode(const CString& name) {
  const std::wstring key = FoldedId(name);
  for (ZelTypeDef kind : kNodeFamily) {
    // A kind's index is built only when the search gets this far: a name found among the junctions
    // builds nothing for the outfalls.
    const ByName& names = NodesByName(kind);
    const auto found = names.find(key);
    if (found != names.end()) return {kind, found->second};
  }
  return {};
}

CNodeRef CDrawingModelIndex::FindNode(const AcDbObjectId& id) {
  // Records without a drawing object are indexed under the null id, so a null id would otherwise
  // find the first of them.
  if (id.isNull()) return {};
  for (ZelTypeDef kind : kNodeFamily) {
    const int index = FindRecord(kind, id);
    if (index >= 0) return {kind, index};
  }
  return {};
}

int CDrawingModelIndex::FindRecord(ZelTypeDef kind, const AcDbObjectId& id) {
  if (!HasArray(kind)) return -1;
  const ById& records = RecordsById(kind);
  const auto found = records.find(id);
  return found == records.end() ? -1 : found->second;
}

// Call this once the record is in the array, as its id and name are read from there. An index not
// built yet is left alone, since its first use will read the new record too. A name already at
// index 4 stays there when index 9 repeats it.
void CDrawingModelIndex::Appended(ZelTypeDef kind, int index) {
  if (!HasArray(kind)) return;
  VisitKindArray(m_dm, kind, [&](const auto& records) {
    if (m_byId[kind]) m_byId[kind]->emplace(records[index].GetObjectId(), index);
    // The kind test must come first, because m_nodesByName has no slot for the later kinds.
    if (IsNodeKind(kind) && m_nodesByName[kind]) m_nodesByName[kind]->emplace(FoldedId(records[index].GetId()), index);
  });
}

// Takes the branches as they are at the first call; later changes to them are not picked up.
// m_firstEntry points into the branches' own entries, so these must stay in place while the index
// is used.
void CDrawingModelIndex::IndexBranches() {
  if (m_branchesIndexed) return;
  m_branchesIndexed = true;
  const auto& branches = m_dm.m_arrDataBranch;
  m_upstream.reserve(static_cast<size_t>(branches.GetSize()));
  for (INT_PTR b = 0; b < branches.GetSize(); ++b) {
    const int branch = static_cast<int>(b);
    // Every object the branch holds (CDataBranch::IsHaveId), each branch listed once.
    const auto hold = [&](const AcDbObjectId& id) {
      std::vector<int>& held = m_branchesOf[id];
      // Branches are visited in rising order, so comparing with the last number is enough: an
      // object that is both outlet and member of branch 3 lists 3 once.
      if (held.empty() || held.back() != branch) held.push_back(branch);
    };
    for (const AcDbObjectId& id : branches[b].m_arrOutletIds) hold(id);
    for (const AcDbObjectId& id : branches[b].m_arrMemberIds) hold(id);
    for (const CSubwatershed& entry : branches[b].m_arrSubwatersheds) {
      hold(entry.m_idSubcatch);
      m_firstEntry.emplace(entry.m_idSubcatch, &entry);
    }
    // One element per branch, in order, so that a branch number from m_branchesOf also indexes
    // m_upstream.
    m_upstream.push_back(branches[b].IndexUpstream());
  }
}

double CDrawingModelIndex::SubcatchInflowTo(const AcDbObjectId& node) {
  IndexBranches();
  const auto held = m_branchesOf.find(node);
  if (held == m_branchesOf.end()) return 0.0;
  // Shared by all branches of the node: a block with inflow 2.5 found upstream in two of them adds
  // 2.5, not 5.
  std::unordered_set<AcDbObjectId> counted;
  double sum = 0.0;
  for (const int branch : held->second) {
    CDataBranch::VisitUpstream(m_upstream[branch], node, [&](const AcDbObjectId& block) {
      if (!counted.insert(block).second) return;
      const int index = FindRecord(eSubcatch, block);
      // Blocks without a storm-water record add nothing. The inflow is read from the record at
      // each call, so a changed value counts at once.
      if (index >= 0) sum += m_dm.m_arrSubcatchYS[index].GetExtInflow();
    });
  }
  return sum;
}

const CSubwatershed* CDrawingModelIndex::FirstEntry(const AcDbObjectId& block) {
  IndexBranches();
  const auto found = m_firstEntry.find(block);
  return found == m_firstEntry.end() ? nullptr : found->second;
}

bool CDrawingModelIndex::ConnectNodeName(const CString& name, CString& partner) {
  // The exact key goes first because the folded index can answer differently. With pairs A to B,
  // then B to C, "B" gives C here, while "b" gives A below, as the first pair already claimed that
  // name.
  if (m_dm.m_mapDirectLinkEnts.Lookup(name, partner)) return true;
  if (!m_linkPartners) {
    // In the map's order, each pair's key before its value: the first to come decides.
    m_linkPartners.emplace();
    POSITION pos = m_dm.m_mapDirectLinkEnts.GetStartPosition();
    while (pos) {
      CString key;
      CString value;
      m_dm.m_mapDirectLinkEnts.GetNextAssoc(pos, key, value);
      m_linkPartners->emplace(FoldedId(key), value);
      m_linkPartners->emplace(FoldedId(value), key);
    }
  }
  const auto found = m_linkPartners->find(FoldedId(name));
  if (found == m_linkPartners->end()) return false;
  partner = found->second;
  return true;
}

bool CDrawingModelIndex::BaseStorageName(const CString& name, CString& baseName) {
  // Returning before the index is built lets pairs added to an empty map still be indexed later.
  if (m_dm.m_mapStoRefToBase.empty()) return false;
  if (!m_refStorages) {
    m_refStorages.emplace();
    for (const auto& [referencing, base] : m_dm.m_mapStoRefToBase) {
      const std::wstring key = ObjectNameKey(DMPub::GetPipeObjName(referencing, eStorage));
      // A referencing object that yields no name is left out, so an empty name cannot match it.
      if (!key.empty()) m_refStorages->emplace(key, base);
    }
  }
  const auto found = m_refStorages->find(FoldedId(name));
  if (found == m_refStorages->end()) return false;
  // The base is looked up at each call, so a storage unit reported through Appended after the
  // names were indexed is still found.
  const int index = FindRecord(eStorage, found->second);
  if (index < 0) return false;
  baseName = m_dm.m_arrStorage[index].GetId();
  return true;
}

AcDbObjectId CDrawingModelIndex::ScsId() {
  // The optional records that the id was fetched, so even a null id is kept and not fetched again.
  if (!m_scsId) m_scsId = DMPub::GetScsId();
  return *m_scsId;
}
