// Transects of irregular channels.
#include "entities/TransSection.h"

#include <algorithm>

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

namespace {

// Same length and every value exactly equal.
bool SameValues(const AcArray<double>& a, const AcArray<double>& b) {
  return a.length() == b.length() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

CEDTransSection::CEDTransSection() { eType = eTranSecttion; }

CEDTransSection::CEDTransSection(const CEDTransSection& other) : CEDTransSection() { *this = other; }

CEDTransSection::~CEDTransSection() = default;

CEDTransSection& CEDTransSection::operator=(const CEDTransSection& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  SiteArr = other.SiteArr;
  ElevArr = other.ElevArr;
  dLeftCoast = other.dLeftCoast;
  dRightCoast = other.dRightCoast;
  dChannel = other.dChannel;
  dLeft = other.dLeft;
  dRight = other.dRight;
  dSt = other.dSt;
  dElev = other.dElev;
  dCurve = other.dCurve;
  return *this;
}

int CEDTransSection::GetSiteArr(AcArray<double>& stations, AcArray<double>& elevations) const {
  if (SiteArr.length() != ElevArr.length()) return 0;
  stations = SiteArr;
  elevations = ElevArr;
  return SiteArr.length();
}

bool CEDTransSection::SetSiteArr(const AcArray<double>& stations, const AcArray<double>& elevations) {
  if (stations.length() != elevations.length()) return false;
  SiteArr = stations;
  ElevArr = elevations;
  return true;
}

bool CEDTransSection::GetDepthRange(double& low, double& high) const {
  if (ElevArr.isEmpty()) return false;
  const auto [lowest, highest] = std::minmax_element(ElevArr.begin(), ElevArr.end());
  low = *lowest;
  high = *highest;
  return true;
}

double CEDTransSection::GetDepth() const {
  double low = 0.0, high = 0.0;
  return GetDepthRange(low, high) ? high - low : 0.0;
}

double CEDTransSection::GetWide() const {
  return SiteArr.length() < 2 ? 0.0 : SiteArr.last() - SiteArr.first();
}

int CEDTransSection::DoExchange(CXTPPropExchange* px) {
  if (!CEntDataBase::DoExchange(px)) return 0;
  PX_Double(px, L"dLeftCoast", dLeftCoast);
  PX_Double(px, L"dRightCoast", dRightCoast);
  PX_Double(px, L"dChannel", dChannel);
  PX_Double(px, L"dLeft", dLeft);
  PX_Double(px, L"dRight", dRight);
  PX_Double(px, L"dSt", dSt);
  PX_Double(px, L"dElev", dElev);
  PX_Double(px, L"dCurve", dCurve);
  PX_DoubleList(px, L"SiteArr", SiteArr);
  PX_DoubleList(px, L"ElevArr", ElevArr);
  return 1;
}

Acad::ErrorStatus CEDTransSection::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  WriteDoubleList(filer, SiteArr);
  WriteDoubleList(filer, ElevArr);
  for (double v : {dLeftCoast, dRightCoast, dChannel, dLeft, dRight, dSt, dElev, dCurve}) filer->writeDouble(v);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDTransSection::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  for (AcArray<double>* list : {&SiteArr, &ElevArr}) {
    es = ReadDoubleList(filer, *list);
    if (es != Acad::eOk) return es;
  }
  for (double* v : {&dLeftCoast, &dRightCoast, &dChannel, &dLeft, &dRight, &dSt, &dElev, &dCurve}) {
    ReadValue(filer, *v);
  }
  return filer->filerStatus();
}

bool CEDTransSection::operator==(const CEDTransSection& other) const {
  return NearlyEqual(dLeftCoast, other.dLeftCoast) && NearlyEqual(dRightCoast, other.dRightCoast) &&
         NearlyEqual(dChannel, other.dChannel) && NearlyEqual(dLeft, other.dLeft) &&
         NearlyEqual(dRight, other.dRight) && NearlyEqual(dSt, other.dSt) && NearlyEqual(dElev, other.dElev) &&
         NearlyEqual(dCurve, other.dCurve) && SameValues(SiteArr, other.SiteArr) &&
         SameValues(ElevArr, other.ElevArr);
}

}  // namespace SysEntity
