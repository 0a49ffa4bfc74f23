// The groundwater link of a subcatchment.
#include "entities/Groundwater.h"

#include "entities/FieldList.h"

namespace SysEntity {

CEDGroundwater::CEDGroundwater() { eType = eFileGroundwater; }

// The base part by its own rule (nothing from a placeholder), the own fields always.
CEDGroundwater::CEDGroundwater(const CEDGroundwater& other) = default;
CEDGroundwater& CEDGroundwater::operator=(const CEDGroundwater& other) = default;
CEDGroundwater::CEDGroundwater(CEDGroundwater&& other) noexcept = default;

bool CEDGroundwater::SetAquifer(CString name) {
  aquifer = name.Trim();
  return true;
}

bool CEDGroundwater::SetNode(CString name) {
  node = name.Trim();
  return true;
}

int CEDGroundwater::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CDBase>(px, *this); }

Acad::ErrorStatus CEDGroundwater::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

Acad::ErrorStatus CEDGroundwater::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CDBase>(filer, *this);
}

}  // namespace SysEntity
