// Transects of irregular channels.
#include "entities/TransSection.h"

#include <algorithm>

#include "entities/FieldList.h"

namespace SysEntity {

CEDTransSection::CEDTransSection() { eType = eTranSecttion; }

CEDTransSection::CEDTransSection(const CEDTransSection& other) = default;
CEDTransSection& CEDTransSection::operator=(const CEDTransSection& other) = default;
CEDTransSection::~CEDTransSection() = default;

int CEDTransSection::GetSiteArr(AcArray<double>& stations, AcArray<double>& elevations) const {
  // SetSiteArr keeps the lists at one length, but loading fills each on its own, so a mismatch can
  // still arise and is caught here.
  if (SiteArr.length() != ElevArr.length()) return 0;
  stations = SiteArr;
  elevations = ElevArr;
  return SiteArr.length();
}

bool CEDTransSection::SetSiteArr(const AcArray<double>& stations, const AcArray<double>& elevations) {
  // Tested before either list is assigned, so a refusal cannot leave new stations beside old
  // elevations.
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
  // Elevations 3, 1 and 4.5 give 4.5 - 1 = 3.5.
  return GetDepthRange(low, high) ? high - low : 0.0;
}

double CEDTransSection::GetWide() const {
  // Uses the stored order, not the smallest and largest station: 0, 5, 12 gives 12, while 12, 5, 0
  // gives -12.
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
  // The lists come last here but first in Fields, which rules the drawing block. A new field must
  // therefore be added in both places to be kept by both forms of storage.
  PX_DoubleList(px, L"SiteArr", SiteArr);
  PX_DoubleList(px, L"ElevArr", ElevArr);
  return 1;
}

Acad::ErrorStatus CEDTransSection::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDTransSection::DwgInFields(AcDbDwgFiler* filer) {
  // Reads in the order of Fields, which must stay the order that DwgOutFields writes.
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

// The base part is not compared.
bool CEDTransSection::operator==(const CEDTransSection& other) const { return FieldList::Equal(*this, other); }

}  // namespace SysEntity
