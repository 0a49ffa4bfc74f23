// The rain gage of the drainage model.
#include "entities/Gage.h"

#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "entities/FieldList.h"

namespace SysEntity {

// Only the record kind is set here, because eType belongs to the base; the other defaults come
// from the member initialisers.
CEDGage::CEDGage() { eType = eGage; }

CEDGage::CEDGage(const CEDGage& other) = default;
CEDGage& CEDGage::operator=(const CEDGage& other) = default;
CEDGage::~CEDGage() = default;

bool CEDGage::SetFileName(CString path) {
  // Tested before storing, so a failed call leaves the old name in place.
  if (!VoFndBaseU::IsFileExist(path)) return false;
  fname = path;
  return true;
}

bool CEDGage::SetTseriesName(CString name) {
  Tseries = name.Trim();
  return true;
}

int CEDGage::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  // Exchanged by hand because Fields leaves the position out; listing it there would also add it
  // to the drawing block.
  VoAcadBase::PX_Point(px, L"ptPosi", ptPosi);
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CEDGage::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDGage::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

}  // namespace SysEntity
