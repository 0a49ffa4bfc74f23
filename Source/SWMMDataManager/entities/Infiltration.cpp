// The infiltration parameter records.
#include "entities/Infiltration.h"

#include "entities/FieldList.h"

namespace SysEntity {

// ---------------------------------------------------------------- CGrnAmpt

CGrnAmpt::CGrnAmpt() { eType = eFileGrnAmpt; }

// The base is built by its default constructor, so assignment alone decides what is taken. The
// kind is not set here: a copy of a source with flag 0 ends with kind -1, not 0.
CGrnAmpt::CGrnAmpt(const CGrnAmpt& other) : CDBase() { *this = other; }

CGrnAmpt::CGrnAmpt(CGrnAmpt&& other) noexcept = default;

// AssignWhole reports whether it copied, and the flag is raised only then; a refused source leaves
// the target's flag as it was.
CGrnAmpt& CGrnAmpt::operator=(const CGrnAmpt& other) {
  // A copied Green-Ampt record always counts as initialised.
  if (FieldList::AssignWhole<CDBase>(*this, other)) bInited = 1;
  return *this;
}

int CGrnAmpt::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CDBase>(px, *this); }

Acad::ErrorStatus CGrnAmpt::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

Acad::ErrorStatus CGrnAmpt::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadAfterBase<CDBase>(filer, *this); }

// The tolerance makes this unfit for sorting or hashing: Ks 3.3 equals 3.3008 and 3.3008 equals
// 3.3016, yet 3.3 and 3.3016 differ.
bool CGrnAmpt::operator==(const CGrnAmpt& other) const {
  return CDBase::operator==(other) && FieldList::Equal(*this, other);
}

// ---------------------------------------------------------------- CHorton

CHorton::CHorton() { eType = eFileHorton; }

CHorton::CHorton(const CHorton& other) : CDBase() { *this = other; }

CHorton::CHorton(CHorton&& other) noexcept = default;

// The result of AssignWhole is not needed, since the source's flag comes along unchanged, unlike
// in CGrnAmpt.
CHorton& CHorton::operator=(const CHorton& other) {
  FieldList::AssignWhole<CDBase>(*this, other);
  return *this;
}

int CHorton::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CDBase>(px, *this); }

Acad::ErrorStatus CHorton::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

// Values are taken in the order of Fields, so reordering that list would misread drawings already
// stored.
Acad::ErrorStatus CHorton::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadAfterBase<CDBase>(filer, *this); }

bool CHorton::operator==(const CHorton& other) const {
  return CDBase::operator==(other) && FieldList::Equal(*this, other);
}

// ---------------------------------------------------------------- CCURVE_NUMBER

// The record kind stays at the base's -1.
CCURVE_NUMBER::CCURVE_NUMBER() = default;

CCURVE_NUMBER::CCURVE_NUMBER(const CCURVE_NUMBER& other) : CDBase() { *this = other; }

CCURVE_NUMBER::CCURVE_NUMBER(CCURVE_NUMBER&& other) noexcept = default;

CCURVE_NUMBER& CCURVE_NUMBER::operator=(const CCURVE_NUMBER& other) {
  FieldList::AssignWhole<CDBase>(*this, other);
  return *this;
}

// The keys are listed by hand, so a field added to Fields reaches the drawing block and the
// comparison but not this exchange until it is named here too.
int CCURVE_NUMBER::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_Int(px, L"CurveNum", CurveNum);
  PX_Double(px, L"CNDryTime", CNDryTime);
  PX_Double(px, L"CNTransmissivity", CNTransmissivity);
  return 1;
}

Acad::ErrorStatus CCURVE_NUMBER::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

Acad::ErrorStatus CCURVE_NUMBER::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CDBase>(filer, *this);
}

bool CCURVE_NUMBER::operator==(const CCURVE_NUMBER& other) const {
  return CDBase::operator==(other) && FieldList::Equal(*this, other);
}

}  // namespace SysEntity
