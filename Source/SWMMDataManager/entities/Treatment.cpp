// The treatment of one pollutant at a node.
#include "entities/Treatment.h"

#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

CTreatment::CTreatment() { eType = eFileTreatment; }

CTreatment::CTreatment(const CTreatment& other) : CDBase() { *this = other; }

CTreatment::CTreatment(CTreatment&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CTreatment& CTreatment::operator=(const CTreatment& other) {
  if (this == &other || other.bInited == 0) return *this;
  CDBase::operator=(other);
  CopyFields(other);
  return *this;
}

void CTreatment::CopyFields(const CTreatment& other) {
  sPollut = other.sPollut;
  eTreatType = other.eTreatType;
  sMathExpr = other.sMathExpr;
}

bool CTreatment::SetPollut(CString name) {
  name.Trim();
  if (name.IsEmpty()) return false;
  sPollut = name;
  return true;
}

int CTreatment::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_String(px, L"TreatmentPollut", sPollut);
  PX_Enum(px, L"TreatmentTreatType", eTreatType);
  PX_String(px, L"TreatmentMathExpr", sMathExpr);
  return 1;
}

Acad::ErrorStatus CTreatment::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(sPollut);
  filer->writeInt32(eTreatType);
  filer->writeString(sMathExpr);
  return filer->filerStatus();
}

Acad::ErrorStatus CTreatment::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, sPollut);
  ReadInt32As(filer, eTreatType);
  ReadValue(filer, sMathExpr);
  return filer->filerStatus();
}

}  // namespace SysEntity
