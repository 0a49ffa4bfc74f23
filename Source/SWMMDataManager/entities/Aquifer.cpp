// The aquifers of the groundwater model.
#include "entities/Aquifer.h"

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"

namespace SysEntity {

CEDAquifer::CEDAquifer() { eType = eAquifer; }

CEDAquifer::CEDAquifer(const CEDAquifer& other) : CEDAquifer() { *this = other; }

CEDAquifer::~CEDAquifer() = default;

CEDAquifer& CEDAquifer::operator=(const CEDAquifer& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  porosity = other.porosity;
  wiltingPoint = other.wiltingPoint;
  fieldCapacity = other.fieldCapacity;
  conductivity = other.conductivity;
  conductSlope = other.conductSlope;
  tensionSlope = other.tensionSlope;
  upperEvapFrac = other.upperEvapFrac;
  lowerEvapDepth = other.lowerEvapDepth;
  lowerLossCoeff = other.lowerLossCoeff;
  bottomElev = other.bottomElev;
  waterTableElev = other.waterTableElev;
  upperMoisture = other.upperMoisture;
  return *this;
}

int CEDAquifer::DoExchange(CXTPPropExchange* px) {
  if (!CEntDataBase::DoExchange(px)) return 0;
  PX_Double(px, L"porosity", porosity);
  PX_Double(px, L"wiltingPoint", wiltingPoint);
  PX_Double(px, L"fieldCapacity", fieldCapacity);
  PX_Double(px, L"conductivity", conductivity);
  PX_Double(px, L"conductSlope", conductSlope);
  PX_Double(px, L"tensionSlope", tensionSlope);
  PX_Double(px, L"upperEvapFrac", upperEvapFrac);
  PX_Double(px, L"lowerEvapDepth", lowerEvapDepth);
  PX_Double(px, L"lowerLossCoeff", lowerLossCoeff);
  PX_Double(px, L"bottomElev", bottomElev);
  PX_Double(px, L"waterTableElev", waterTableElev);
  PX_Double(px, L"upperMoisture", upperMoisture);
  return 1;
}

Acad::ErrorStatus CEDAquifer::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  for (double v : {porosity, wiltingPoint, fieldCapacity, conductivity, conductSlope, tensionSlope, upperEvapFrac,
                   lowerEvapDepth, lowerLossCoeff, bottomElev, waterTableElev, upperMoisture}) {
    filer->writeDouble(v);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CEDAquifer::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  for (double* v : {&porosity, &wiltingPoint, &fieldCapacity, &conductivity, &conductSlope, &tensionSlope,
                    &upperEvapFrac, &lowerEvapDepth, &lowerLossCoeff, &bottomElev, &waterTableElev, &upperMoisture}) {
    ReadValue(filer, *v);
  }
  return filer->filerStatus();
}

}  // namespace SysEntity
