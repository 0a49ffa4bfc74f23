// Drainage branches: the drawing objects of one part of the pipe network (its
// outlet nodes, its other members and the places of its subcatchments), and a
// small owning table of text rows offered to hosts beside them.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Mfc/Array.h"
#include "SWMMExport.h"

// Where one subcatchment sits in the network.
class SWMMDM_API CSubwatershed {
 public:
  AcDbObjectId m_idOutlet;      // the node the subcatchment connects to
  AcDbObjectId m_idDrainTo;     // drain-to node (counts only beside a valid outlet)
  AcDbObjectId m_idSubcatch;    // the subcatchment block
  AcDbObjectId m_idRefLine;     // reference line
  AcDbObjectId m_idFifth;       // fifth member object
};

// One drainage branch.
class SWMMDM_API CDataBranch {
 public:
  AcDbObjectIdArray m_arrOutletIds;           // the branch's outfall nodes
  CArray<CSubwatershed, CSubwatershed&> m_arrSubwatersheds;
  AcDbObjectIdArray m_arrMemberIds;           // every other object of the branch
};
