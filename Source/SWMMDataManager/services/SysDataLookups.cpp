// Model-record questions answered from the system data library.
#include "services/SysDataLookups.h"

#include <cmath>
#include <vector>

#include "entities/LidControl.h"
#include "entities/LidEdit.h"
#include "entities/Subcatch.h"
#include "entities/TraditionUnderlyingSurface.h"
#include "entities/UnderlyingSurfaceEdit.h"
#include "services/SysData.h"

namespace {

using SysEntity::CEDLidControl;

constexpr double kM2PerHa = 10000.0;
constexpr double kCoverTolerance = 0.01;   // whole-subcatchment test, m2 or percent
constexpr double kShareTolerance = 0.00001;  // LID share over a surface share, percent
constexpr double kRestTolerance = 0.001;   // part of a land use left without LID, percent

// The working LID control of that name (ignoring case); null when the
// library has none.
const CEDLidControl* FindWorkingLidControl(const CString& name) {
  const CSysData* lib = AfxGetSysData();
  if (!lib) return nullptr;
  const int index = SysEntity::FindLidControlByName(lib->m_arrLidControl, name);
  return index < 0 ? nullptr : &lib->m_arrLidControl[index];
}

// The storage height in metres of the working LID control of that name:
// false when there is no such control or its height is not positive, since
// no volume can then be turned into an area.
bool StorageHeightMetres(const CString& name, double& metres) {
  const CEDLidControl* control = FindWorkingLidControl(name);
  if (!control) return false;
  const double height = control->GetStorage().Gethight() / 1000.0;
  if (!(height > 0.0)) return false;
  metres = height;
  return true;
}

// The LID control names of a surface type.
CStringArray LidNames(const SysEntity::CEDTraditionUnderlyingSurface& surface) {
  CStringArray names;
  surface.GetLidCtrlAry(names);
  return names;
}

}  // namespace

namespace SysEntity {

int CEDTraditionUnderlyingSurfaceEdit::GetTradUnderSurface(CEDTraditionUnderlyingSurface& surface) const {
  const CSysData* lib = AfxGetSysData();
  if (!lib) return 0;
  for (const CEDTraditionUnderlyingSurface& candidate : lib->m_arrUnderSurface) {
    if (candidate.GetId().CompareNoCase(sUnderSurfaceName) != 0) continue;
    surface = candidate;
    return 1;
  }
  return 0;
}

bool CEDLidEdit::GetLidArea(const double& subcatchArea, double& lidArea) const {
  lidArea = 0.0;
  double area = 0.0;  // m2; for a percentage, that percentage of the subcatchment
  switch (bRecArea) {
    case eLidUnitArea: area = nRepUnits * dUnitArea; break;
    case eLidUnitPercent: area = nRepUnits * dUnitArea / 100.0 * subcatchArea * kM2PerHa; break;
    case eLidUnitVolume: {
      double height = 0.0;
      if (!StorageHeightMetres(sLidcontrl, height)) return false;
      area = dUnitArea / height * nRepUnits;
      break;
    }
    default: break;
  }
  lidArea = area / kM2PerHa;
  return true;
}

bool CEDLidEdit::IsLidFullSubCatch(const double& area) {
  switch (bRecArea) {
    case eLidUnitArea: return std::fabs(nRepUnits * dUnitArea - area) <= kCoverTolerance;
    case eLidUnitPercent: return std::fabs(nRepUnits * dUnitArea - 100.0) <= kCoverTolerance;
    case eLidUnitVolume: {
      double height = 0.0;
      if (!StorageHeightMetres(sLidcontrl, height)) return false;
      return std::fabs(dUnitArea / height * nRepUnits - area) <= kCoverTolerance;
    }
    default: return true;
  }
}

int CEDLidEdit::GetlidType(LidTypes& type) {
  const CEDLidControl* control = FindWorkingLidControl(sLidcontrl);
  if (!control) return 0;
  type = control->GetlidType();
  return 1;
}

int CEDLidEdit::GetLidCtrl(CEDLidControl& control) {
  const CEDLidControl* found = FindWorkingLidControl(sLidcontrl);
  if (!found) return 0;
  control = *found;
  return 1;
}

double CEDSubcatch::GetLidPrecent(CString lidName) const {
  if (lidEditArr.IsEmpty()) return 0.0;
  if (area <= 0.0) return 100.0;
  double percent = 0.0;
  for (const CEDLidEdit& usage : lidEditArr) {
    if (!lidName.IsEmpty() && usage.GetsLidcontrl().CompareNoCase(lidName) != 0) continue;
    const double amount = usage.GetnRepUnits() * usage.GetdUnitArea();
    switch (usage.GetIsRecArea()) {
      case eLidUnitArea: percent += amount * 0.01 / area; break;
      case eLidUnitVolume: {
        double height = 1.0;  // a control the library lacks leaves the volume as it is
        StorageHeightMetres(usage.GetsLidcontrl(), height);
        percent += amount / height * 0.01 / area;
        break;
      }
      default: percent += amount; break;
    }
  }
  return percent;
}

int CEDSubcatch::CheckLidCtrlOverAreaUnderSurface() {
  if (lidEditArr.IsEmpty() || UnderSurfaceEditArr.IsEmpty()) return 0;
  // Shares are taken of the plot's own area; a plot without area is taken as 10 ha.
  const double reference = area > 0.0 ? area : 10.0;
  std::vector<double> sums(static_cast<size_t>(UnderSurfaceEditArr.GetSize()), 0.0);  // LID percent per surface usage
  for (const CEDLidEdit& usage : lidEditArr) {
    // A control that no surface type lists has the category "", which goes
    // to a surface usage without surface name.
    CString category;
    DMPub::GetUnderSurfaceCategory(usage.GetsLidcontrl(), category);
    for (INT_PTR i = 0; i < UnderSurfaceEditArr.GetSize(); ++i) {
      if (UnderSurfaceEditArr[i].GetUnderSurfaceName().CompareNoCase(category) != 0) continue;
      double lidArea = 0.0;
      usage.GetLidArea(reference, lidArea);
      sums[static_cast<size_t>(i)] += lidArea / reference * 100.0;
      break;
    }
  }
  for (INT_PTR i = 0; i < UnderSurfaceEditArr.GetSize(); ++i) {
    if (sums[static_cast<size_t>(i)] > UnderSurfaceEditArr[i].GetPercent() + kShareTolerance) return 1;
  }
  return 0;
}

}  // namespace SysEntity

namespace DMPub {

int GetUnderSurfaceCategory(const CString& lidName, CString& category) {
  const CSysData* lib = AfxGetSysData();
  if (!lib) return 0;
  for (const SysEntity::CEDTraditionUnderlyingSurface& surface : lib->m_arrUnderSurface) {
    const CStringArray names = LidNames(surface);
    for (const CString& name : names) {
      if (name.CompareNoCase(lidName) != 0) continue;
      category = surface.GetId();
      return 1;
    }
  }
  return 0;
}

int CalcNoLIDFracImperv(SysEntity::CEDLanduse& landuse) {
  CArray<SysEntity::CEDTraditionUnderlyingSurfaceEdit> surfaces;
  if (landuse.GetTraditionUnderSurfaceEditArr(surfaces) == 0) return 0;
  CArray<SysEntity::CEDLidEdit> usages;
  landuse.GetlidEditArr(usages);

  bool resolved = false;  // some surface usage names a surface type of the library
  double lidTotal = 0.0;
  double impervious = 0.0;
  for (const SysEntity::CEDTraditionUnderlyingSurfaceEdit& surfaceUsage : surfaces) {
    SysEntity::CEDTraditionUnderlyingSurface surface;
    if (!surfaceUsage.GetTradUnderSurface(surface)) continue;
    resolved = true;
    double lidShare = 0.0;
    for (const CString& name : LidNames(surface)) {
      for (const SysEntity::CEDLidEdit& usage : usages) {
        if (usage.GetsLidcontrl().CompareNoCase(name) == 0) lidShare += usage.GetnRepUnits() * usage.GetdUnitArea();
      }
    }
    lidTotal += lidShare;
    if (!surface.IsPermeate()) impervious += surfaceUsage.GetPercent() - lidShare;
  }
  // Without any known surface type there is nothing to compute from: keep the stored value.
  if (!resolved) return 0;

  const double rest = 100.0 - lidTotal;
  double fracImperv = std::fabs(rest) <= kRestTolerance ? 0.0 : impervious / rest * 100.0;
  // SWMM takes an imperviousness of 0 to 100 only.
  if (!(fracImperv >= 0.0)) fracImperv = 0.0;
  if (fracImperv > 100.0) fracImperv = 100.0;
  SysEntity::CEDSubCatchData data = landuse.GetSCData();
  data.SetFracImperv(fracImperv);
  landuse.SetSCData(data);
  return 1;
}

}  // namespace DMPub
