// The links of the drainage network.
#include "entities/Link.h"

#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// The last conduit version written with the cross-section block without the deposit.
constexpr Adesk::UInt32 kDwgVersion100003 = 100003;

}  // namespace

// ---------------------------------------------------------------- CLink

CLink::CLink() = default;
CLink::CLink(const CLink& other) = default;
CLink& CLink::operator=(const CLink& other) = default;
CLink::~CLink() = default;

int CLink::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CEntDataBase>(px, *this); }

Acad::ErrorStatus CLink::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

// The stored node names are still taken from the filer although they are dropped, because the
// fields of a derived link follow them directly.
Acad::ErrorStatus CLink::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

// ---------------------------------------------------------------- CEDLink::CEDXsect

CEDLink::CEDXsect::CEDXsect() = default;
CEDLink::CEDXsect::CEDXsect(const CEDXsect& other) = default;
CEDLink::CEDXsect& CEDLink::CEDXsect::operator=(const CEDXsect& other) = default;
CEDLink::CEDXsect::~CEDXsect() = default;

bool CEDLink::CEDXsect::SetCurShape(CString name) {
  CurShape = TrimmedText(name);
  return true;
}

// Order matters for callers: a SetShapeType after this call replaces the irregular shape, while
// one before it is lost. Going back to a circular pipe therefore takes SetShapeType last, as
// clearing the transect name sets shape 22 again.
bool CEDLink::CEDXsect::SetTransSect(CString name) {
  TransSect = TrimmedText(name);
  ShapeType = eXsectIrregular;
  return true;
}

int CEDLink::CEDXsect::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  FieldList::Exchange(px, *this);
  return 1;
}

// A section has no base block, but it carries its own version word inside the conduit's record,
// apart from the conduit's version.
Acad::ErrorStatus CEDLink::CEDXsect::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CEDLink::CEDXsect::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  // The section's version word only serves to refuse newer records. Whether a deposit follows is
  // decided by the caller's choice of reader, which CEDLink makes from the conduit's version.
  return ReadFields(filer, true);
}

Acad::ErrorStatus CEDLink::CEDXsect::DwgInFieldsV100003(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  // Asking for a deposit here would consume the next double of the record, the conduit's length,
  // and shift all later fields by one value.
  return ReadFields(filer, false);
}

Acad::ErrorStatus CEDLink::CEDXsect::ReadFields(AcDbDwgFiler* filer, bool withDeposit) {
  // Shape, sizes and barrels are read aside, starting from the current
  // values, so that each one changes only from a read that succeeded.
  XsectType shape = ShapeType;
  double geom[4] = {Geom1, Geom2, Geom3, Geom4};
  int barrels = Barrels;
  ReadInt32As(filer, shape);
  for (double& g : geom) ReadValue(filer, g);
  ReadInt32As(filer, barrels);
  // The curve name goes straight into the member, so unlike the shape and sizes it is replaced for
  // a section without a transect too.
  ReadValue(filer, CurShape);
  CString transect;
  const bool transectRead = ReadValue(filer, transect) == Acad::eOk;
  // An empty name that was read successfully clears the old transect; after a failed read the old
  // one stays.
  if (transectRead) TransSect = transect;
  // The deposit is read before the decision below, so the filer ends at the same position whether
  // or not the shape is taken.
  if (withDeposit) ReadValue(filer, DepositThick);
  // Only an irregular section takes its shape from the record; the others
  // keep what the owner set from the pipe line.
  if (transectRead && !transect.IsEmpty()) {
    // The transect name decides, not the stored code. With shape 22, Geom1 2.0 and transect "T1"
    // the stored values replace the current ones; with shape 3, Geom1 2.0 and an empty name, a
    // circular section of Geom1 1.0 stays as it was.
    ShapeType = shape;
    Geom1 = geom[0];
    Geom2 = geom[1];
    Geom3 = geom[2];
    Geom4 = geom[3];
    Barrels = barrels;
  }
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDLink

CEDLink::CEDLink() { eType = eLink; }
CEDLink::CEDLink(const CEDLink& other) = default;
CEDLink& CEDLink::operator=(const CEDLink& other) = default;
CEDLink::~CEDLink() = default;

bool CEDLink::SetCulvertCode(CString code) {
  culvertCode = TrimmedText(code);
  return true;
}

int CEDLink::DoExchange(CXTPPropExchange* px) {
  // The field list marks xsectClass as not exchanged, so this call covers the link keys and the
  // plain values only. Its 0 for a null exchange also keeps px from reaching the child section
  // below.
  if (FieldList::ExchangeAfterBase<CLink>(px, *this) == 0) return 0;
  PX_ChildSection(px, L"xsectClass", [this](CXTPPropExchange* s) { xsectClass.DoExchange(s); });
  return 1;
}

Acad::ErrorStatus CEDLink::DwgOutFields(AcDbDwgFiler* filer) const {
  // Here the cross-section comes before the length, since the drawing block follows the field
  // list; in the exchange it comes last.
  return FieldList::WriteAfterBase<CLink>(filer, *this);
}

Acad::ErrorStatus CEDLink::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CLink>(filer, *this, version);
  if (es != Acad::eOk) return es;
  // Version 100004 is read through the current field list, cross-section included; 100003 goes on
  // to the older section layout below.
  if (version > kDwgVersion100003) return FieldList::Read(filer, *this);
  // A refused or damaged cross-section ends the read: what follows it would
  // be read out of place.
  es = xsectClass.DwgInFieldsV100003(filer);
  if (es != Acad::eOk) return es;
  // Reading resumes with the field behind xsectClass, the length. Starting the list from its
  // beginning would read a second cross-section that the record does not hold. Length, roughness
  // and both offsets are consumed but not kept.
  return FieldList::ReadAfter(filer, *this, xsectClass);
}

// ---------------------------------------------------------------- CEDPump

CEDPump::CEDPump() { eType = ePump; }
CEDPump::CEDPump(const CEDPump& other) = default;
CEDPump& CEDPump::operator=(const CEDPump& other) = default;
CEDPump::~CEDPump() = default;

// The name is not looked up, so a curve that does not exist is accepted; "*" stands for none.
bool CEDPump::SetPumpCurve(CString name) {
  pumpCurve = TrimmedText(name);
  return true;
}

int CEDPump::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CLink>(px, *this); }

Acad::ErrorStatus CEDPump::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CLink>(filer, *this);
}

// Only the node names of the link block are dropped; the pump's own four fields are replaced by
// the stored ones.
Acad::ErrorStatus CEDPump::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadAfterBase<CLink>(filer, *this); }

// ---------------------------------------------------------------- CEDOrifice

CEDOrifice::CEDOrifice() { eType = eOrifice; }
CEDOrifice::CEDOrifice(const CEDOrifice& other) = default;
CEDOrifice& CEDOrifice::operator=(const CEDOrifice& other) = default;
CEDOrifice::~CEDOrifice() = default;

int CEDOrifice::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CLink>(px, *this); }

Acad::ErrorStatus CEDOrifice::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CLink>(filer, *this);
}

// Unlike a conduit, an orifice takes its shape, sizes and offset from the record, as none of its
// own fields is marked as dropped on read.
Acad::ErrorStatus CEDOrifice::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CLink>(filer, *this);
}

// ---------------------------------------------------------------- CEDWeir

CEDWeir::CEDWeir() { eType = eWeir; }
CEDWeir::CEDWeir(const CEDWeir& other) = default;
CEDWeir& CEDWeir::operator=(const CEDWeir& other) = default;
CEDWeir::~CEDWeir() = default;

int CEDWeir::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CLink>(px, *this); }

Acad::ErrorStatus CEDWeir::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CLink>(filer, *this);
}

// The length here is the weir's crest and is kept from the record, whereas a conduit's length is
// read and dropped.
Acad::ErrorStatus CEDWeir::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadAfterBase<CLink>(filer, *this); }

// ---------------------------------------------------------------- CEDOutlet

CEDOutlet::CEDOutlet() { eType = eTOutlet; }
CEDOutlet::CEDOutlet(const CEDOutlet& other) = default;
CEDOutlet& CEDOutlet::operator=(const CEDOutlet& other) = default;
CEDOutlet::~CEDOutlet() = default;

// Naming a curve leaves curveType alone, unlike SetTransSect, which also switches the shape. A
// tabular rating therefore needs SetCurveType as well; with the initial "FUNCTIONAL/DEPTH" the
// coefficient and exponent still apply.
bool CEDOutlet::SetQCurve(CString name) {
  qCurve = TrimmedText(name);
  return true;
}

// The exchange trims curveType although its setter stores the text as given, so spaces around it
// do not survive a trip through the project file.
int CEDOutlet::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CLink>(px, *this); }

Acad::ErrorStatus CEDOutlet::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CLink>(filer, *this);
}

Acad::ErrorStatus CEDOutlet::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CLink>(filer, *this);
}

}  // namespace SysEntity
