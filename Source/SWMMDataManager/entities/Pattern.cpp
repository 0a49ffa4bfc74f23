// Time patterns.
#include "entities/Pattern.h"

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

namespace {

constexpr int kMonths = 12;

}  // namespace

CEDPattern::CEDPattern() {
  eType = ePattern;
  for (int i = 0; i < kMonths; ++i) factorArr.append(1.0);
}

CEDPattern::CEDPattern(const CEDPattern& other) : CEDPattern() { *this = other; }

CEDPattern::~CEDPattern() = default;

CEDPattern& CEDPattern::operator=(const CEDPattern& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  patType = other.patType;
  factorArr = other.factorArr;
  return *this;
}

int CEDPattern::GetfactorArr(AcArray<double>& factors) const {
  factors = factorArr;
  return factors.length();
}

bool CEDPattern::SetfactorArr(const AcArray<double>& factors) {
  factorArr = factors;
  return true;
}

int CEDPattern::DoExchange(CXTPPropExchange* px) {
  if (!CEntDataBase::DoExchange(px)) return 0;
  PX_Enum(px, L"PatternType", patType);
  PX_DoubleList(px, L"CoefficientDataArr", factorArr);
  return 1;
}

Acad::ErrorStatus CEDPattern::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(patType);
  WriteDoubleList(filer, factorArr);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDPattern::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, patType);
  es = ReadDoubleList(filer, factorArr);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

}  // namespace SysEntity
