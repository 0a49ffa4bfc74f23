// Drainage branches: the drawing objects of one part of the pipe network (its
// outlet nodes, its other members and the places of its subcatchments), and a
// small owning table of text rows offered to hosts beside them.
#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Mfc/Array.h"
#include "SWMMExport.h"

// Where one subcatchment sits in the network. The outlet is field 1 when it is
// a valid id; an entry whose field 1 is null uses a valid drain-to id as its
// outlet instead. The drain-to id counts only while both ids are valid.
class SWMMDM_API CSubwatershed {
 public:
  // Every id null.
  CSubwatershed() = default;
  CSubwatershed(const CSubwatershed&) = default;
  CSubwatershed& operator=(const CSubwatershed&) = default;
  ~CSubwatershed() = default;

  // Appends the subcatchment block, the reference line and the fifth member,
  // each only when it is a valid id; `ids` is not emptied.
  void GetIds(AcDbObjectIdArray& ids) const;
  // Field 1 when valid; else a valid drain-to id when field 1 is null; else null.
  AcDbObjectId GetOutlet() const;
  // Sets whichever id GetOutlet gives (field 1 when valid, else the drain-to
  // id when field 1 is null and the drain-to id valid); nothing otherwise.
  void UpdateOutlet(const AcDbObjectId& id);
  // The drain-to id while field 1 and it are both valid; else null.
  AcDbObjectId GetDrainTo() const;
  // Sets the drain-to id while field 1 and it are both valid.
  void UpdateDrainTo(const AcDbObjectId& id);

  AcDbObjectId m_idOutlet;      // the node the subcatchment connects to
  AcDbObjectId m_idDrainTo;     // drain-to node (counts only beside a valid outlet)
  AcDbObjectId m_idSubcatch;    // the subcatchment block
  AcDbObjectId m_idRefLine;     // reference line
  AcDbObjectId m_idFifth;       // fifth member object
};

// One drainage branch.
class SWMMDM_API CDataBranch {
 public:
  // Three empty arrays.
  CDataBranch() = default;
  CDataBranch(const CDataBranch&) = default;
  // Each array becomes a copy of the other's; assigning to itself changes nothing.
  CDataBranch& operator=(const CDataBranch&) = default;
  ~CDataBranch() = default;

  // 1 when `id` is an outlet, a member or the subcatchment block of a
  // subwatershed (looked for in that order); else 0.
  int IsHaveId(const AcDbObjectId& id) const;
  // The ids IsHaveId answers 1 for, for tests over many ids at once.
  std::unordered_set<AcDbObjectId> HeldIds() const;
  // 1 when `id` is one of the outlets; else 0.
  int ContainsOutLet(AcDbObjectId id) const;
  // Appends the other branch's outlets, subwatersheds and members, in that
  // order, duplicates kept; combining a branch with itself changes nothing.
  void Combine(const CDataBranch& other);
  // Empties `subcatchments`, then lists the subcatchment blocks that drain to
  // `node`, directly or through other subcatchments: breadth first, each
  // entry whose outlet (GetOutlet) is the node or a block already listed
  // adds its block, in entry order. Each block is listed once, so outlets
  // that run in a cycle end the search; null blocks are left out. Returns 1.
  int GetRefSubCatchEnts(AcDbObjectId node, AcDbObjectIdArray& subcatchments) const;

  // The blocks of the entries draining onto each outlet (GetOutlet), in
  // entry order, for asking GetRefSubCatchEnts' question of many nodes.
  using Upstream = std::unordered_map<AcDbObjectId, std::vector<AcDbObjectId>>;
  Upstream IndexUpstream() const;
  // Calls visit(block) with each block GetRefSubCatchEnts lists for `node`,
  // in its order, from the branch's index.
  template <class Visit>
  static void VisitUpstream(const Upstream& upstream, const AcDbObjectId& node, Visit&& visit);

  AcDbObjectIdArray m_arrOutletIds;           // the branch's outfall nodes
  CArray<CSubwatershed, CSubwatershed&> m_arrSubwatersheds;
  AcDbObjectIdArray m_arrMemberIds;           // every other object of the branch
};

template <class Visit>
void CDataBranch::VisitUpstream(const Upstream& upstream, const AcDbObjectId& node, Visit&& visit) {
  std::unordered_set<AcDbObjectId> reached{node};
  std::deque<AcDbObjectId> pending{node};
  while (!pending.empty()) {
    const auto found = upstream.find(pending.front());
    pending.pop_front();
    if (found == upstream.end()) continue;
    for (const AcDbObjectId& block : found->second) {
      if (!block.isValid() || !reached.insert(block).second) continue;
      visit(block);
      pending.push_back(block);
    }
  }
}

// A table of text rows that owns them: destroying it deletes every row once.
// It cannot be copied (the copy would delete the rows a second time).
class SWMMDM_API CStringMatrix : public CTypedPtrArray<CObArray, CStringArray*> {
 public:
  CStringMatrix() = default;
  CStringMatrix(const CStringMatrix&) = delete;
  CStringMatrix& operator=(const CStringMatrix&) = delete;
  ~CStringMatrix() override;

  // Appends the row, which the table now owns; its index.
  INT_PTR Add(CStringArray* row);
  INT_PTR GetCount() const;
  // The row at `index`; an index outside the rows raises the invalid-argument exception.
  CStringArray* GetAt(INT_PTR index) const;
};
