// Synthetic whole models of any size for the benchmarks: a drawing of N pipe
// nodes, N pipe lines and N/2 storm-water plots (with outfalls, storage
// units, pumps, orifices and rain gages in proportion) in drainage branches,
// loaded into a data manager the way a host loads it, then completed the way
// a host's dialogs complete it: run options, rain series and gages, inflows,
// land uses, LID usages with terminal tanks, terminal storage units and the
// library items they name.
//
//   vtest::SyntheticModel model(10000);   // builds the drawing and the model
//   model.dm.saveToProjectFile(path);
#pragma once

#include "Arx/AcDbCore.h"
#include "DataManager.h"
#include "Support/DrawingBuilder.h"
#include "services/SysData.h"

namespace vtest {

class SyntheticModel {
 public:
  // Per N junctions of the model: one outfall per 200, a storage unit per 100
  // (every other one terminal, the rest pumped on), an orifice per 100 into
  // the storage units, a pump per 200, a rain gage and its series per 500, a
  // drainage branch per 1,000; a direct inflow on every 10th junction and a
  // dry-weather flow on every 5th; of the N/2 plots every 4th carries a LID
  // usage and every 20th a terminal tank on 30 percent of it. Every count is
  // at least 1.
  explicit SyntheticModel(int junctions);
  SyntheticModel(const SyntheticModel&) = delete;
  SyntheticModel& operator=(const SyntheticModel&) = delete;

  // The objects of the drawing the model holds (nodes, links, plots, gages).
  int DrawnObjects() const;
  // The model's items: its drawn objects plus the inflows and LID usages.
  int Items() const { return m_items; }

  // The records of the model stored on the drawing's objects again (what a
  // host's save does); how many were written.
  int SaveToDrawing();
  // A data manager on the same drawing and library, with the branches and
  // lists that name the drawing's objects but no records: the model's state
  // before a load from the drawing.
  void CopyListsTo(CDataManager& other) const;

  // A data manager whose writer of the drawing's records is reachable.
  class CModelStore : public CDataManager {
   public:
    int SaveEnts() { return SaveEntsData(); }
  };

  int size;                 // N
  DrawingBuilder drawing;   // the drawing, the host's working database
  CSysData lib;             // the model's library
  CModelStore dm;           // the model, on the drawing and the library

 private:
  void Draw();
  void Complete();

  int m_items = 0;
};

}  // namespace vtest
