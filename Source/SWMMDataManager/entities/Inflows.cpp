// The inflow records of a node.
#include "entities/Inflows.h"

#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// "无": no series or pattern.
constexpr const wchar_t* kNone = L"无";

}  // namespace

// ---------------------------------------------------------------- CExtInflow

CExtInflow::CExtInflow() { eType = eFileExtInflow; }

// The texts start empty, not "无": a copy of a placeholder keeps them so.
CExtInflow::CExtInflow(const CExtInflow& other) : CDBase(), tSeries(), basePat() { *this = other; }

CExtInflow::CExtInflow(CExtInflow&& other) noexcept = default;

// The copy constructor also runs through here, so the all-or-nothing rule holds for both ways of
// copying.
CExtInflow& CExtInflow::operator=(const CExtInflow& other) {
  FieldList::AssignWhole<CDBase>(*this, other);
  return *this;
}

// An empty name is stored as empty and not turned into "无"; HasExtInflow treats both as no series.
bool CExtInflow::SetTseries(CString name) {
  tSeries = TrimmedText(name);
  return true;
}

bool CExtInflow::SetBasePat(CString name) {
  basePat = TrimmedText(name);
  return true;
}

// With baseline 0 and scale factor 1, the series "无" gives false and a series "R1" gives true;
// with baseline 0.5 the answer is true whatever the series.
bool CExtInflow::HasExtInflow() const {
  if (baseline > 0) return true;
  // The empty test is needed beside the "无" test, because a copied placeholder or a setter given
  // blanks leaves the text empty.
  return sFactor > 0 && !tSeries.IsEmpty() && tSeries.CompareNoCase(kNone) != 0;
}

int CExtInflow::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CDBase>(px, *this); }

// Fields marks directIn as kNotInDrawing, which keeps it out of this block while DoExchange still
// carries it.
Acad::ErrorStatus CExtInflow::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

// Reading into a fresh record leaves the constant inflow at 0; reading into one already in use
// leaves its earlier figure.
Acad::ErrorStatus CExtInflow::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CDBase>(filer, *this);
}

// ---------------------------------------------------------------- CDwfInflow

CDwfInflow::CDwfInflow() { eType = eFileDwfInflow; }

// A source with flag 0 leaves the copy with average 0, empty patterns and the base's kind -1
// instead of 4.
CDwfInflow::CDwfInflow(const CDwfInflow& other) : CDBase() { *this = other; }

CDwfInflow::CDwfInflow(CDwfInflow&& other) noexcept = default;

CDwfInflow& CDwfInflow::operator=(const CDwfInflow& other) {
  FieldList::AssignWhole<CDBase>(*this, other);
  return *this;
}

// No pattern is an empty text in this record, not the "无" that CExtInflow starts with.
bool CDwfInflow::setPattern1(CString name) {
  Pattern1 = TrimmedText(name);
  return true;
}

bool CDwfInflow::setPattern2(CString name) {
  Pattern2 = TrimmedText(name);
  return true;
}

bool CDwfInflow::setPattern3(CString name) {
  Pattern3 = TrimmedText(name);
  return true;
}

bool CDwfInflow::setPattern4(CString name) {
  Pattern4 = TrimmedText(name);
  return true;
}

int CDwfInflow::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CDBase>(px, *this); }

Acad::ErrorStatus CDwfInflow::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

// The four patterns are told apart only by their place in the block, so their order in Fields must
// stay as it is.
Acad::ErrorStatus CDwfInflow::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CDBase>(filer, *this);
}

// ---------------------------------------------------------------- CRdiiInflow

CRdiiInflow::CRdiiInflow() { eType = eFileRdiiInflow; }

CRdiiInflow::CRdiiInflow(const CRdiiInflow& other) : CDBase() { *this = other; }

CRdiiInflow::CRdiiInflow(CRdiiInflow&& other) noexcept = default;

CRdiiInflow& CRdiiInflow::operator=(const CRdiiInflow& other) {
  FieldList::AssignWhole<CDBase>(*this, other);
  return *this;
}

// Trimming happens only here: Fields lists unitHyd without kTrimmed, so a name loaded through the
// exchange or a drawing is not trimmed by that list.
bool CRdiiInflow::SetUnitHyd(CString name) {
  unitHyd = TrimmedText(name);
  return true;
}

int CRdiiInflow::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CDBase>(px, *this); }

Acad::ErrorStatus CRdiiInflow::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

Acad::ErrorStatus CRdiiInflow::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CDBase>(filer, *this);
}

}  // namespace SysEntity
