// Shared pieces of the data manager tests: id lists as vectors, and
// subwatershed entries built in one call.
#pragma once

#include <vector>

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "DataBranch.h"

namespace branchtest {

using Ids = std::vector<AcDbObjectId>;

inline Ids ToIds(const AcDbObjectIdArray& ids) { return Ids(ids.begin(), ids.end()); }

inline AcDbObjectIdArray ToArray(const Ids& ids) {
  AcDbObjectIdArray out;
  for (const AcDbObjectId& id : ids) out.append(id);
  return out;
}

inline CSubwatershed Entry(AcDbObjectId block, AcDbObjectId outlet, AcDbObjectId drainTo = AcDbObjectId(),
                           AcDbObjectId refLine = AcDbObjectId(), AcDbObjectId fifth = AcDbObjectId()) {
  CSubwatershed e;
  e.m_idOutlet = outlet;
  e.m_idDrainTo = drainTo;
  e.m_idSubcatch = block;
  e.m_idRefLine = refLine;
  e.m_idFifth = fifth;
  return e;
}

inline void AddEntry(CDataBranch& br, CSubwatershed e) { br.m_arrSubwatersheds.Add(e); }

}  // namespace branchtest
