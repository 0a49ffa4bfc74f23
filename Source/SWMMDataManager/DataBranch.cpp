// Subwatershed entries, drainage branches and the owning table of text rows.
#include "DataBranch.h"


// ---------------------------------------------------------------------------
// CSubwatershed

void CSubwatershed::GetIds(AcDbObjectIdArray& ids) const {
  for (const AcDbObjectId& id : {m_idSubcatch, m_idRefLine, m_idFifth}) {
    if (id.isValid()) ids.append(id);
  }
}

AcDbObjectId CSubwatershed::GetOutlet() const {
  if (m_idOutlet.isValid()) return m_idOutlet;
  // The fallback needs field 1 to be null, not merely invalid: an id that is set but invalid
  // blocks it, and the result is null.
  if (m_idOutlet.isNull() && m_idDrainTo.isValid()) return m_idDrainTo;
  return AcDbObjectId();
}

// The tests run in the same order as in GetOutlet, so a valid id set here is the one GetOutlet
// gives next. Writing a null id into field 1 makes a valid drain-to id the outlet from then on.
void CSubwatershed::UpdateOutlet(const AcDbObjectId& id) {
  if (m_idOutlet.isValid()) {
    m_idOutlet = id;
  } else if (m_idOutlet.isNull() && m_idDrainTo.isValid()) {
    m_idDrainTo = id;
  }
}

AcDbObjectId CSubwatershed::GetDrainTo() const {
  return m_idOutlet.isValid() && m_idDrainTo.isValid() ? m_idDrainTo : AcDbObjectId();
}

void CSubwatershed::UpdateDrainTo(const AcDbObjectId& id) {
  if (m_idOutlet.isValid() && m_idDrainTo.isValid()) m_idDrainTo = id;
}

// ---------------------------------------------------------------------------
// CDataBranch

int CDataBranch::IsHaveId(const AcDbObjectId& id) const {
  // Ids are compared without a validity test, so a null id is found when an entry has no
  // subcatchment block. HeldIds inserts the same ids unfiltered, which keeps the two answers
  // equal.
  if (m_arrOutletIds.contains(id) || m_arrMemberIds.contains(id)) return 1;
  for (const CSubwatershed& entry : m_arrSubwatersheds) {
    if (entry.m_idSubcatch == id) return 1;
  }
  return 0;
}

std::unordered_set<AcDbObjectId> CDataBranch::HeldIds() const {
  std::unordered_set<AcDbObjectId> held(m_arrOutletIds.begin(), m_arrOutletIds.end());
  held.insert(m_arrMemberIds.begin(), m_arrMemberIds.end());
  for (const CSubwatershed& entry : m_arrSubwatersheds) held.insert(entry.m_idSubcatch);
  return held;
}

int CDataBranch::ContainsOutLet(AcDbObjectId id) const { return m_arrOutletIds.contains(id) ? 1 : 0; }

void CDataBranch::Combine(const CDataBranch& other) {
  // Appending an array to itself would double every entry.
  if (&other == this) return;
  m_arrOutletIds.append(other.m_arrOutletIds);
  m_arrSubwatersheds.Append(other.m_arrSubwatersheds);
  m_arrMemberIds.append(other.m_arrMemberIds);
}

int CDataBranch::GetRefSubCatchEnts(AcDbObjectId node, AcDbObjectIdArray& subcatchments) const {
  subcatchments.removeAll();
  // The index is rebuilt on each call; to ask about many nodes, build it once and call
  // VisitUpstream directly.
  VisitUpstream(IndexUpstream(), node, [&](const AcDbObjectId& block) { subcatchments.append(block); });
  return 1;
}

CDataBranch::Upstream CDataBranch::IndexUpstream() const {
  Upstream upstream;
  for (const CSubwatershed& entry : m_arrSubwatersheds) {
    const AcDbObjectId outlet = entry.GetOutlet();
    // Entries without an outlet are left out, otherwise a search from a null node would list them
    // all.
    if (!outlet.isNull()) upstream[outlet].push_back(entry.m_idSubcatch);
  }
  return upstream;
}

// ---------------------------------------------------------------------------
// CStringMatrix

CStringMatrix::~CStringMatrix() {
  // Remembers the rows already deleted, since the same pointer may stand at several indexes.
  std::unordered_set<CStringArray*> deleted;
  for (CStringArray* row : *this) {
    if (!row || !deleted.insert(row).second) continue;  // a row added twice goes once
    row->RemoveAll();
    delete row;
  }
  // Drops the pointers, which no longer point to live rows, before the base class is destroyed.
  RemoveAll();
}

INT_PTR CStringMatrix::Add(CStringArray* row) { return CTypedPtrArray::Add(row); }

INT_PTR CStringMatrix::GetCount() const { return CTypedPtrArray::GetCount(); }

CStringArray* CStringMatrix::GetAt(INT_PTR index) const { return CTypedPtrArray::GetAt(index); }
