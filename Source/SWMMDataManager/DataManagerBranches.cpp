// The data manager's drainage branches: reading, adding, replacing, removing,
// finding, building and merging them.
#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

#include "DataManager.h"
#include "Mfc/Exceptions.h"
#include "services/DMPubDrawing.h"

// On 0 the index was out of range and `branch` keeps its old value.
int CDataManager::GetBranchAt(int index, CDataBranch& branch) {
  if (index < 0 || index >= m_arrDataBranch.GetSize()) return 0;
  branch = m_arrDataBranch[index];
  return 1;
}

int CDataManager::AddDataBranch(CDataBranch& branch) {
  m_arrDataBranch.Add(branch);
  return 1;
}

// The result is 1 even when the index is out of range and nothing is stored, so it does not show
// whether a branch was replaced.
int CDataManager::SetDataBranchAt(const int& index, const CDataBranch& branch) {
  if (index < 0 || index >= m_arrDataBranch.GetSize()) return 1;
  m_arrDataBranch[index] = branch;
  return 1;
}

// Drops the branch alone; its entries in m_mapRefEnts stay, unlike in RemoveBranchAt.
void CDataManager::EraseBranchAt(int index) {
  if (index < m_arrDataBranch.GetSize()) m_arrDataBranch.RemoveAt(index);
}

void CDataManager::RemoveBranchAt(int index) {
  if (index >= m_arrDataBranch.GetSize()) return;
  const CDataBranch& branch = m_arrDataBranch.GetAt(index);  // a negative index throws here
  // getPipeEnts lists every object still held in m_mapRefEnts, so entries left behind would stay
  // part of the model. They go before RemoveAt because `branch` refers to the element being
  // removed.
  for (const AcDbObjectId& id : branch.m_arrMemberIds) m_mapRefEnts.erase(id);
  for (const AcDbObjectId& id : branch.m_arrOutletIds) m_mapRefEnts.erase(id);
  m_arrDataBranch.RemoveAt(index);
}

int CDataManager::ClearDataBranchArr() {
  m_arrDataBranch.RemoveAll();
  return 1;
}

int CDataManager::FindInBranch(const AcDbObjectId& id) {
  for (INT_PTR i = 0; i < m_arrDataBranch.GetSize(); ++i) {
    if (m_arrDataBranch[i].IsHaveId(id)) return static_cast<int>(i);
  }
  return -1;
}

// Yields at most one index, since FindInBranch stops at the first branch that has the id; empty
// when none does.
void CDataManager::DistributeBranchStatistics(const AcDbObjectId& id, AcArray<int>& branches) {
  branches.removeAll();
  const int index = FindInBranch(id);
  if (index >= 0) branches.append(index);
}

int CDataManager::MakeOneBaranch(CDataBranch& branch, const AcDbObjectIdArray& members,
                                 const AcDbObjectIdArray& nodes) {
  const AcDbObjectIdArray nodeIds(nodes);  // either argument may be one of the branch's own arrays
  const AcDbObjectIdArray memberIds(members);
  // Adds to what the branch already holds, without checking for duplicates; nodes that are not
  // outlets come before `members`.
  for (const AcDbObjectId& id : nodeIds) {
    (DMPub::CheckIsOutlet(id) ? branch.m_arrOutletIds : branch.m_arrMemberIds).append(id);
  }
  branch.m_arrMemberIds.append(memberIds);
  return 1;
}

void CDataManager::CombineBranchs(const AcArray<int>& indices) {
  if (indices.length() < 2) return;
  const AcArray<int> order(indices);
  // All indices are checked before the first merge, so a bad one throws with the branches
  // unchanged.
  for (int index : order) {
    if (index < 0 || index >= m_arrDataBranch.GetSize()) AfxThrowInvalidArgException();
  }
  const int target = order[0];
  // Positions merged, each once, from the last listed to the second.
  std::vector<int> merged;
  // Starting with the target keeps a repeat of it from being merged into itself and then removed.
  std::unordered_set<int> seen{target};
  for (int k = order.length() - 1; k >= 1; --k) {
    const int index = order[k];
    if (!seen.insert(index).second) continue;
    m_arrDataBranch[target].Combine(m_arrDataBranch[index]);
    merged.push_back(index);
  }
  // Removed from the highest position down, so the others keep theirs.
  std::sort(merged.begin(), merged.end(), std::greater<int>());
  // For {2, 5, 0, 5}, branches 5 and then 0 are merged into 2 and removed in that order, which
  // leaves the result at position 1.
  for (int index : merged) m_arrDataBranch.RemoveAt(index);
}
