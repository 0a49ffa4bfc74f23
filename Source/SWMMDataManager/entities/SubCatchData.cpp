// The subarea and infiltration data of a subcatchment.
#include "entities/SubCatchData.h"

#include "entities/FieldList.h"

namespace SysEntity {

CEDSubCatchData::CEDSubCatchData() { eType = eFileSubCatchData; }

CEDSubCatchData::CEDSubCatchData(const CEDSubCatchData& other) : CDBase() { *this = other; }

// The base part by its own rule (nothing from a placeholder), the numbers
// always, each nested record by its own rule.
CEDSubCatchData& CEDSubCatchData::operator=(const CEDSubCatchData& other) = default;

CEDSubCatchData::CEDSubCatchData(CEDSubCatchData&& other) noexcept = default;

int CEDSubCatchData::DoExchange(CXTPPropExchange* px) {
  if (FieldList::ExchangeAfterBase<CDBase>(px, *this) == 0) return 0;
  PX_ChildSection(px, L"GrnAmptinfil", [this](CXTPPropExchange* s) { GrnAmptinfil.DoExchange(s); });
  PX_ChildSection(px, L"Hortoninfil", [this](CXTPPropExchange* s) { Hortoninfil.DoExchange(s); });
  PX_ChildSection(px, L"Curveinfil", [this](CXTPPropExchange* s) { Curveinfil.DoExchange(s); });
  return 1;
}

Acad::ErrorStatus CEDSubCatchData::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

Acad::ErrorStatus CEDSubCatchData::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CDBase>(filer, *this);
}

bool CEDSubCatchData::operator==(const CEDSubCatchData& other) const {
  return CDBase::operator==(other) && FieldList::Equal(*this, other);
}

}  // namespace SysEntity
