// The treatment of one pollutant at a node.
#include "entities/Treatment.h"

#include "entities/FieldList.h"

namespace SysEntity {

CTreatment::CTreatment() { eType = eFileTreatment; }

// The members first take their defaults, and these stay in place when the assignment copies
// nothing because the source's initialised flag is 0.
CTreatment::CTreatment(const CTreatment& other) : CDBase() { *this = other; }

CTreatment::CTreatment(CTreatment&& other) noexcept = default;

CTreatment& CTreatment::operator=(const CTreatment& other) {
  FieldList::AssignWhole<CDBase>(*this, other);
  return *this;
}

bool CTreatment::SetPollut(CString name) {
  // The name is passed by value, so trimming leaves the caller's string alone: " TSS " is stored
  // as "TSS", while a name of blanks is refused before sPollut changes.
  name.Trim();
  if (name.IsEmpty()) return false;
  sPollut = name;
  return true;
}

int CTreatment::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CDBase>(px, *this); }

Acad::ErrorStatus CTreatment::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

Acad::ErrorStatus CTreatment::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CDBase>(filer, *this);
}

}  // namespace SysEntity
