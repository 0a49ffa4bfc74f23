// A traditional underlying surface type of the library.
#include "entities/TraditionUnderlyingSurface.h"

#include "entities/FieldList.h"

namespace SysEntity {

// The kind is a member of the base class, so it is assigned in the body; the other defaults come
// from the member initializers.
CEDTraditionUnderlyingSurface::CEDTraditionUnderlyingSurface() { eType = eUnderSurface; }

CEDTraditionUnderlyingSurface::CEDTraditionUnderlyingSurface(const CEDTraditionUnderlyingSurface& other) = default;
CEDTraditionUnderlyingSurface& CEDTraditionUnderlyingSurface::operator=(const CEDTraditionUnderlyingSurface& other) =
    default;
CEDTraditionUnderlyingSurface::~CEDTraditionUnderlyingSurface() = default;

void CEDTraditionUnderlyingSurface::GetLidCtrlAry(CStringArray& names) const {
  // Appending means a caller's list of 2 names grows to 5 when the surface has 3.
  for (const CString& name : LidNameArray) names.Add(name);
}

void CEDTraditionUnderlyingSurface::SetLidCtrlAry(const CStringArray& names) { LidNameArray = names; }

int CEDTraditionUnderlyingSurface::DoExchange(CXTPPropExchange* px) {
  // Keys, drawing block and comparison all follow the one list in Fields, so changing its order
  // also changes the layout of stored drawings.
  return FieldList::ExchangeAfterBase<CEntDataBase>(px, *this);
}

Acad::ErrorStatus CEDTraditionUnderlyingSurface::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDTraditionUnderlyingSurface::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

bool CEDTraditionUnderlyingSurface::operator==(const CEDTraditionUnderlyingSurface& other) const {
  // The coefficient is marked exact, so 0.9 and 0.9005 count as different.
  return CEntDataBase::operator==(other) && FieldList::Equal(*this, other);
}

}  // namespace SysEntity
