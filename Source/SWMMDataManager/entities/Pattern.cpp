// Time patterns.
#include "entities/Pattern.h"

#include "entities/FieldList.h"

namespace SysEntity {

// Builds, copies and persists a time pattern; the exchange and both drawing methods handle the
// base part first, then walk the class's one Fields list.
CEDPattern::CEDPattern() { eType = ePattern; }
CEDPattern::CEDPattern(const CEDPattern& other) = default;
CEDPattern& CEDPattern::operator=(const CEDPattern& other) = default;
CEDPattern::~CEDPattern() = default;

int CEDPattern::GetfactorArr(AcArray<double>& factors) const {
  factors = factorArr;
  return factors.length();
}

// The count is not tied to patType: a new pattern switched to ePatternDaily still holds twelve
// factors until seven are set here.
bool CEDPattern::SetfactorArr(const AcArray<double>& factors) {
  factorArr = factors;
  return true;
}

int CEDPattern::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CEntDataBase>(px, *this); }

Acad::ErrorStatus CEDPattern::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDPattern::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

}  // namespace SysEntity
