// The use of one conventional underlying surface type. GetTradUnderSurface
// lives with the library's lookups.
#include "entities/UnderlyingSurfaceEdit.h"

#include "entities/FieldList.h"

namespace SysEntity {

CEDTraditionUnderlyingSurfaceEdit::CEDTraditionUnderlyingSurfaceEdit() { eType = eFileTradSurfaceEdit; }

// The base part by its own rule (nothing from a placeholder), the own fields always.
CEDTraditionUnderlyingSurfaceEdit::CEDTraditionUnderlyingSurfaceEdit(const CEDTraditionUnderlyingSurfaceEdit& other) =
    default;
CEDTraditionUnderlyingSurfaceEdit& CEDTraditionUnderlyingSurfaceEdit::operator=(
    const CEDTraditionUnderlyingSurfaceEdit& other) = default;
CEDTraditionUnderlyingSurfaceEdit::CEDTraditionUnderlyingSurfaceEdit(CEDTraditionUnderlyingSurfaceEdit&& other) noexcept =
    default;

int CEDTraditionUnderlyingSurfaceEdit::DoExchange(CXTPPropExchange* px) {
  return FieldList::ExchangeAfterBase<CDBase>(px, *this);
}

Acad::ErrorStatus CEDTraditionUnderlyingSurfaceEdit::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

Acad::ErrorStatus CEDTraditionUnderlyingSurfaceEdit::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CDBase>(filer, *this);
}

bool CEDTraditionUnderlyingSurfaceEdit::operator==(const CEDTraditionUnderlyingSurfaceEdit& other) const {
  return CDBase::operator==(other) && FieldList::Equal(*this, other);
}

}  // namespace SysEntity
