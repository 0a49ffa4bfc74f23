// The aquifers of the groundwater model.
#include "entities/Aquifer.h"

#include "entities/FieldList.h"

namespace SysEntity {

// Persists aquifer records by handing the three storage methods to FieldList, which deals with the
// base part first and then walks the single Fields list, so exchange keys and drawing values share
// one order.
CEDAquifer::CEDAquifer() { eType = eAquifer; }

CEDAquifer::CEDAquifer(const CEDAquifer& other) = default;
CEDAquifer& CEDAquifer::operator=(const CEDAquifer& other) = default;
CEDAquifer::~CEDAquifer() = default;

int CEDAquifer::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CEntDataBase>(px, *this); }

Acad::ErrorStatus CEDAquifer::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDAquifer::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

}  // namespace SysEntity
