// Pre-run processing of terminal storage tanks (LID controls of type 6): the
// tanks that cover a subcatchment in part move into a new subcatchment that
// receives no rain and takes its source's runoff; tanks whose underdrain
// goes nowhere drain through a new junction and conduit into the virtual
// storage.
#pragma once

#include <memory>

#include "Arx/AcGe.h"
#include "AutoDataManager.h"
#include "Mfc/Array.h"
#include "SWMMExport.h"
#include "entities/Curve.h"
#include "entities/Node.h"
#include "entities/Subcatch.h"

class CDataManager;
class COccupiedPoints;

// Rearranges the storm-water subcatchments of one data manager around their
// terminal tanks. Meant to run inside the data manager's undo copy
// (CAutoDataManager): everything it changes lies in what the copy restores.
class SWMMDM_API CTerminalReservoir : public CDataMgrDecorator {
 public:
  // Works on `pDataMgr` (not owned); the only-split flag is off.
  explicit CTerminalReservoir(CDataManager* pDataMgr);
  // Copy the data manager pointer and the only-split flag.
  CTerminalReservoir(const CTerminalReservoir& other);
  CTerminalReservoir& operator=(const CTerminalReservoir& other);
  ~CTerminalReservoir() override;

  // Whether a data manager is attached.
  bool Init() override;

  // The whole preparation: 0 when subcatchments were split; -1 when none
  // needed splitting (the wholly covered ones are linked all the same), also
  // without a data manager; -111, with "创建0雨量计失败!" on the command line
  // and every subcatchment back at its place, when the zero-rain gage could
  // not be made.
  int DealReservoir();
  // With `bOnly` true, subcatchments wholly covered by tanks stay as they are
  // and split-off ones get no drain handling. 1.
  int SetIsOnlyDiv(bool bOnly);

 private:
  // 1 when the tanks cover at least 0.1 m2 of the subcatchment and differ
  // from its area by more than 0.001 m2; else 0.
  int IsNeedDivSubCatch(const SysEntity::CEDSubcatch& sub);
  // 1 when the tanks cover the subcatchment within 0.001 m2; else 0.
  int IsEndStoSubCatch(const SysEntity::CEDSubcatch& sub);
  // Splits every source: appends to `result` the changed source, then its
  // new subcatchment, source by source. 1.
  int DivAndCreateNewSubcatch(CArray<SysEntity::CEDSubcatch, SysEntity::CEDSubcatch&>& sources,
                              CArray<SysEntity::CEDSubcatch, SysEntity::CEDSubcatch&>& result);
  // The zero-rain gage (replacing one of its name) and its series (likewise
  // in the library): 1; 0 without a library, the gage made all the same.
  int Create0RainGage();
  // The virtual storage and its curve, when missing. 1.
  int CreateHugeStoAndCurve();
  int CreateHugeStorage(SysEntity::CEDStorage& storage);
  int CreateHugeStorageCurve(SysEntity::CEDPumpCurveEdit& curve);
  // The junction and conduit that lead the subcatchment's LID underdrains
  // into the virtual storage. 1.
  int CreateNodeAndLink(SysEntity::CEDSubcatch& sub);
  // A point on the circle of radius 10 around `base` at least 2.0 from every
  // model point; the last one tried when none is free. `base` without a data
  // manager.
  AcGePoint3d GetVirtualEntPos(CDataManager* pDataMgr, const AcGePoint3d& base);
  // Likewise on the circle of radius 2000 around the virtual storage,
  // starting at the origin; the origin without a data manager.
  AcGePoint3d GetVirHugeStoStartNodePos(CDataManager* pDataMgr);
  // 1 when a point of `points` lies within `tolerance` of `point`; 0 else.
  int FindPnt(const AcGePoint3d& point, const AcGePoint3dArray& points, double& tolerance);

  // The tank area of a subcatchment in m2, with its area in m2.
  double TankArea(const SysEntity::CEDSubcatch& sub, double& area) const;
  // Forgets the working state of a DealReservoir call.
  void EndCall();
  // Where a search around one circle stood: the offset and the angle summed
  // so far at the candidate it gave, and the model's point removals then.
  struct CircleSearch {
    AcGeVector3d offset;
    double turned = 0.0;
    long long removals = -1;  // -1: no search yet
  };
  // The free point on a circle around `centre`, the first candidate at
  // `centre` + `offset`, turning by running sums of `step`. With `resume`,
  // a search after one that found its candidate and with only points added
  // since starts at that candidate: the ones before it are still occupied.
  AcGePoint3d FreePointAround(CDataManager* pDataMgr, const AcGePoint3d& centre, const AcGeVector3d& offset,
                              double step, CircleSearch* resume = nullptr);

  bool m_bIsOnlyDiv = false;  // only split: no linking of wholly covered ones, no drain handling
  // The model's points during one DealReservoir, kept up to date with what
  // it adds and removes; null outside it.
  std::unique_ptr<COccupiedPoints> m_pOccupied;
  bool m_bHugeStorageMade = false;  // the virtual storage is known to exist in this call
  CircleSearch m_storageCircle;      // the last search around the virtual storage in this call
};
