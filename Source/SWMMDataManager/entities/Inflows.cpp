// The inflow records of a node.
#include "entities/Inflows.h"

#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

namespace {

// "无": no series or pattern.
constexpr const wchar_t* kNone = L"无";

}  // namespace

// ---------------------------------------------------------------- CExtInflow

CExtInflow::CExtInflow() : tSeries(kNone), basePat(kNone) { eType = eFileExtInflow; }

CExtInflow::CExtInflow(const CExtInflow& other) : CDBase() { *this = other; }

CExtInflow::CExtInflow(CExtInflow&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CExtInflow& CExtInflow::operator=(const CExtInflow& other) {
  if (this == &other || other.bInited == 0) return *this;
  CDBase::operator=(other);
  CopyFields(other);
  return *this;
}

void CExtInflow::CopyFields(const CExtInflow& other) {
  tSeries = other.tSeries;
  basePat = other.basePat;
  type = other.type;
  sFactor = other.sFactor;
  baseline = other.baseline;
  cFactor = other.cFactor;
  directIn = other.directIn;
}

bool CExtInflow::SetTseries(CString name) {
  tSeries = TrimmedText(name);
  return true;
}

bool CExtInflow::SetBasePat(CString name) {
  basePat = TrimmedText(name);
  return true;
}

bool CExtInflow::HasExtInflow() const {
  if (baseline > 0) return true;
  return sFactor > 0 && !tSeries.IsEmpty() && tSeries.CompareNoCase(kNone) != 0;
}

int CExtInflow::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_TrimmedString(px, L"tSeries", tSeries);
  PX_TrimmedString(px, L"basePat", basePat);
  PX_Enum(px, L"type", type);
  PX_Double(px, L"sFactor", sFactor);
  PX_Double(px, L"baseline", baseline);
  PX_Double(px, L"cFactor", cFactor);
  PX_Double(px, L"directIn", directIn);
  return 1;
}

Acad::ErrorStatus CExtInflow::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(tSeries);
  filer->writeString(basePat);
  filer->writeInt32(type);
  filer->writeDouble(sFactor);
  filer->writeDouble(baseline);
  filer->writeDouble(cFactor);
  return filer->filerStatus();
}

Acad::ErrorStatus CExtInflow::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, tSeries);
  ReadValue(filer, basePat);
  ReadInt32As(filer, type);
  ReadValue(filer, sFactor);
  ReadValue(filer, baseline);
  ReadValue(filer, cFactor);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CDwfInflow

CDwfInflow::CDwfInflow() { eType = eFileDwfInflow; }

CDwfInflow::CDwfInflow(const CDwfInflow& other) : CDBase() { *this = other; }

CDwfInflow::CDwfInflow(CDwfInflow&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CDwfInflow& CDwfInflow::operator=(const CDwfInflow& other) {
  if (this == &other || other.bInited == 0) return *this;
  CDBase::operator=(other);
  CopyFields(other);
  return *this;
}

void CDwfInflow::CopyFields(const CDwfInflow& other) {
  avgValue = other.avgValue;
  Pattern1 = other.Pattern1;
  Pattern2 = other.Pattern2;
  Pattern3 = other.Pattern3;
  Pattern4 = other.Pattern4;
  type = other.type;
}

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

int CDwfInflow::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_Double(px, L"avgValue", avgValue);
  PX_TrimmedString(px, L"Pattern1", Pattern1);
  PX_TrimmedString(px, L"Pattern2", Pattern2);
  PX_TrimmedString(px, L"Pattern3", Pattern3);
  PX_TrimmedString(px, L"Pattern4", Pattern4);
  PX_Enum(px, L"type", type);
  return 1;
}

Acad::ErrorStatus CDwfInflow::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeDouble(avgValue);
  filer->writeString(Pattern1);
  filer->writeString(Pattern2);
  filer->writeString(Pattern3);
  filer->writeString(Pattern4);
  filer->writeInt32(type);
  return filer->filerStatus();
}

Acad::ErrorStatus CDwfInflow::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, avgValue);
  ReadValue(filer, Pattern1);
  ReadValue(filer, Pattern2);
  ReadValue(filer, Pattern3);
  ReadValue(filer, Pattern4);
  ReadInt32As(filer, type);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CRdiiInflow

CRdiiInflow::CRdiiInflow() { eType = eFileRdiiInflow; }

CRdiiInflow::CRdiiInflow(const CRdiiInflow& other) : CDBase() { *this = other; }

CRdiiInflow::CRdiiInflow(CRdiiInflow&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CRdiiInflow& CRdiiInflow::operator=(const CRdiiInflow& other) {
  if (this == &other || other.bInited == 0) return *this;
  CDBase::operator=(other);
  CopyFields(other);
  return *this;
}

void CRdiiInflow::CopyFields(const CRdiiInflow& other) {
  unitHyd = other.unitHyd;
  area = other.area;
}

bool CRdiiInflow::SetUnitHyd(CString name) {
  unitHyd = TrimmedText(name);
  return true;
}

int CRdiiInflow::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_String(px, L"unitHyd", unitHyd);
  PX_Double(px, L"area", area);
  return 1;
}

Acad::ErrorStatus CRdiiInflow::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(unitHyd);
  filer->writeDouble(area);
  return filer->filerStatus();
}

Acad::ErrorStatus CRdiiInflow::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, unitHyd);
  ReadValue(filer, area);
  return filer->filerStatus();
}

}  // namespace SysEntity
