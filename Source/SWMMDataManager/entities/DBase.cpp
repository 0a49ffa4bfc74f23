// The base of the sub-records of one model object.
#include "entities/DBase.h"

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

CDBase::CDBase() : bInited(1), eType(eFileTypeNone) {}

CDBase::CDBase(const CDBase& other) : CDBase() { *this = other; }

CDBase& CDBase::operator=(const CDBase& other) {
  if (this == &other || other.bInited == 0) return *this;
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  return *this;
}

CDBase::~CDBase() = default;

bool CDBase::SetId(CString name) {
  name.Trim();
  if (name.IsEmpty()) return false;
  sName = name;
  return true;
}

int CDBase::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  PX_TrimmedString(px, L"sName", sName);
  VoFndBaseU::ExchangeYesNo(px, L"bInited", bInited, 1);
  int type = eType;
  PX_Int(px, L"eType", type);
  eType = static_cast<ZelFileTypeDef>(type);
  return 1;
}

Acad::ErrorStatus CDBase::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeString(sName);
  filer->writeInt32(bInited);
  filer->writeInt32(eType);
  return filer->filerStatus();
}

Acad::ErrorStatus CDBase::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version); es != Acad::eOk) return es;
  ReadValue(filer, sName);
  ReadValue(filer, bInited);
  ReadInt32As(filer, eType);
  // An inflow without a constituent name is the flow itself.
  if (eType == eFileExtInflow || eType == eFileDwfInflow) {
    sName.Trim();
    if (sName.IsEmpty()) sName = L"FLOW";
  }
  return filer->filerStatus();
}

bool CDBase::operator==(const CDBase& other) const {
  return sName.CompareNoCase(other.sName) == 0 && eType == other.eType;
}

}  // namespace SysEntity
