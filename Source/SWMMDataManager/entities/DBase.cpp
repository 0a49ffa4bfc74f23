// The base of the sub-records of one model object.
#include "entities/DBase.h"

#include "entities/FieldList.h"

namespace SysEntity {

CDBase::CDBase() = default;

// The default constructor runs first because the assignment may return without copying; a copy of
// a record whose bInited is 0 then holds the defaults.
CDBase::CDBase(const CDBase& other) : CDBase() { *this = other; }

CDBase::CDBase(CDBase&& other) noexcept = default;

CDBase& CDBase::operator=(const CDBase& other) {
  // A source with bInited 0 is ignored, so the target keeps its present values.
  if (this == &other || other.bInited == 0) return *this;
  FieldList::Copy(*this, other);
  return *this;
}

CDBase::~CDBase() = default;

bool CDBase::SetId(CString name) {
  // Only the by-value parameter is trimmed; a name of blanks is refused and sName keeps its old
  // value.
  name.Trim();
  if (name.IsEmpty()) return false;
  sName = name;
  return true;
}

int CDBase::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CDBase::DwgOutFields(AcDbDwgFiler* filer) const { return FieldList::WriteVersioned(filer, *this); }

Acad::ErrorStatus CDBase::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version); es != Acad::eOk) return es;
  FieldList::Read(filer, *this);
  // An inflow without a constituent name is the flow itself.
  if (eType == eFileExtInflow || eType == eFileDwfInflow) {
    // For these two kinds "  " becomes "FLOW" and " TSS " becomes "TSS"; other kinds keep the name
    // as read, even when empty.
    sName.Trim();
    if (sName.IsEmpty()) sName = L"FLOW";
  }
  return filer->filerStatus();
}

bool CDBase::operator==(const CDBase& other) const { return FieldList::Equal(*this, other); }

}  // namespace SysEntity
