// The use of one conventional underlying surface type. GetTradUnderSurface
// lives with the library's lookups.
#include "entities/UnderlyingSurfaceEdit.h"

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

CEDTraditionUnderlyingSurfaceEdit::CEDTraditionUnderlyingSurfaceEdit() { eType = eFileTradSurfaceEdit; }

CEDTraditionUnderlyingSurfaceEdit::CEDTraditionUnderlyingSurfaceEdit(const CEDTraditionUnderlyingSurfaceEdit& other)
    : CDBase() {
  *this = other;
}

CEDTraditionUnderlyingSurfaceEdit::CEDTraditionUnderlyingSurfaceEdit(CEDTraditionUnderlyingSurfaceEdit&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CEDTraditionUnderlyingSurfaceEdit& CEDTraditionUnderlyingSurfaceEdit::operator=(const CEDTraditionUnderlyingSurfaceEdit& other) {
  if (this == &other) return *this;
  CDBase::operator=(other);  // takes nothing from a placeholder
  CopyFields(other);
  return *this;
}

void CEDTraditionUnderlyingSurfaceEdit::CopyFields(const CEDTraditionUnderlyingSurfaceEdit& other) {
  sUnderSurfaceName = other.sUnderSurfaceName;
  dPercent = other.dPercent;
}

int CEDTraditionUnderlyingSurfaceEdit::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_String(px, L"sUnderSurfaceName", sUnderSurfaceName);
  PX_Double(px, L"dPercent", dPercent);
  return 1;
}

Acad::ErrorStatus CEDTraditionUnderlyingSurfaceEdit::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(sUnderSurfaceName);
  filer->writeDouble(dPercent);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDTraditionUnderlyingSurfaceEdit::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, sUnderSurfaceName);
  ReadValue(filer, dPercent);
  return filer->filerStatus();
}

bool CEDTraditionUnderlyingSurfaceEdit::operator==(const CEDTraditionUnderlyingSurfaceEdit& other) const {
  return CDBase::operator==(other) && sUnderSurfaceName.CompareNoCase(other.sUnderSurfaceName) == 0 &&
         NearlyEqual(dPercent, other.dPercent);
}

}  // namespace SysEntity
