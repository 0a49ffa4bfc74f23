// The links of the drainage network.
#include "entities/Link.h"

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

namespace {

// The last conduit version written with the cross-section block without the deposit.
constexpr Adesk::UInt32 kDwgVersion100003 = 100003;

}  // namespace

// ---------------------------------------------------------------- CLink

CLink::CLink() = default;

CLink::CLink(const CLink& other) : CEntDataBase() { *this = other; }

CLink::~CLink() = default;

CLink& CLink::operator=(const CLink& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  sStNode = other.sStNode;
  sEndNode = other.sEndNode;
  return *this;
}

int CLink::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  PX_TrimmedString(px, L"sStNode", sStNode);
  PX_TrimmedString(px, L"sEndNode", sEndNode);
  return 1;
}

Acad::ErrorStatus CLink::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(sStNode);
  filer->writeString(sEndNode);
  return filer->filerStatus();
}

Acad::ErrorStatus CLink::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  // The end nodes come from the pipe line.
  SkipString(filer);
  SkipString(filer);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDLink::CEDXsect

CEDLink::CEDXsect::CEDXsect() = default;

CEDLink::CEDXsect::CEDXsect(const CEDXsect& other) { *this = other; }

CEDLink::CEDXsect::~CEDXsect() = default;

CEDLink::CEDXsect& CEDLink::CEDXsect::operator=(const CEDXsect& other) {
  if (this == &other) return *this;
  ShapeType = other.ShapeType;
  Geom1 = other.Geom1;
  Geom2 = other.Geom2;
  Geom3 = other.Geom3;
  Geom4 = other.Geom4;
  Barrels = other.Barrels;
  CurShape = other.CurShape;
  TransSect = other.TransSect;
  DepositThick = other.DepositThick;
  return *this;
}

bool CEDLink::CEDXsect::SetCurShape(CString name) {
  CurShape = TrimmedText(name);
  return true;
}

bool CEDLink::CEDXsect::SetTransSect(CString name) {
  TransSect = TrimmedText(name);
  ShapeType = eXsectIrregular;
  return true;
}

int CEDLink::CEDXsect::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  PX_Enum(px, L"ShapeType", ShapeType);
  PX_Double(px, L"Geom1", Geom1);
  PX_Double(px, L"Geom2", Geom2);
  PX_Double(px, L"Geom3", Geom3);
  PX_Double(px, L"Geom4", Geom4);
  PX_Int(px, L"Barrels", Barrels);
  PX_TrimmedString(px, L"CurShape", CurShape);
  PX_TrimmedString(px, L"TransSect", TransSect);
  PX_Double(px, L"DepositThick", DepositThick);
  return 1;
}

Acad::ErrorStatus CEDLink::CEDXsect::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeInt32(ShapeType);
  for (double v : {Geom1, Geom2, Geom3, Geom4}) filer->writeDouble(v);
  filer->writeInt32(Barrels);
  filer->writeString(CurShape);
  filer->writeString(TransSect);
  filer->writeDouble(DepositThick);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLink::CEDXsect::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  return ReadFields(filer, true);
}

Acad::ErrorStatus CEDLink::CEDXsect::DwgInFieldsV100003(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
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
  ReadValue(filer, CurShape);
  CString transect;
  const bool transectRead = ReadValue(filer, transect) == Acad::eOk;
  if (transectRead) TransSect = transect;
  if (withDeposit) ReadValue(filer, DepositThick);
  // Only an irregular section takes its shape from the record; the others
  // keep what the owner set from the pipe line.
  if (transectRead && !transect.IsEmpty()) {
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

CEDLink::CEDLink(const CEDLink& other) : CLink() { *this = other; }

CEDLink::~CEDLink() = default;

CEDLink& CEDLink::operator=(const CEDLink& other) {
  if (this == &other) return *this;
  CLink::operator=(other);
  CopyFields(other);
  return *this;
}

void CEDLink::CopyFields(const CEDLink& other) {
  xsectClass = other.xsectClass;
  length = other.length;
  roughness = other.roughness;
  offset1 = other.offset1;
  offset2 = other.offset2;
  q0 = other.q0;
  qLimit = other.qLimit;
  cLossInlet = other.cLossInlet;
  cLossOutlet = other.cLossOutlet;
  cLossAvg = other.cLossAvg;
  hasFlapGate = other.hasFlapGate;
  culvertCode = other.culvertCode;
}

bool CEDLink::SetCulvertCode(CString code) {
  culvertCode = TrimmedText(code);
  return true;
}

int CEDLink::DoExchange(CXTPPropExchange* px) {
  if (CLink::DoExchange(px) == 0) return 0;
  PX_Double(px, L"length", length);
  PX_Double(px, L"roughness", roughness);
  PX_Double(px, L"offset1", offset1);
  PX_Double(px, L"offset2", offset2);
  PX_Double(px, L"q0", q0);
  PX_Double(px, L"qLimit", qLimit);
  PX_Double(px, L"cLossInlet", cLossInlet);
  PX_Double(px, L"cLossOutlet", cLossOutlet);
  PX_Double(px, L"cLossAvg", cLossAvg);
  VoFndBaseU::ExchangeYesNo(px, L"hasFlapGate", hasFlapGate, 0);
  PX_TrimmedString(px, L"culvertCode", culvertCode);
  PX_ChildSection(px, L"xsectClass", [this](CXTPPropExchange* s) { xsectClass.DoExchange(s); });
  return 1;
}

Acad::ErrorStatus CEDLink::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CLink>(filer, *this);
  if (es != Acad::eOk) return es;
  xsectClass.DwgOutFields(filer);
  for (double v : {length, roughness, offset1, offset2, q0, qLimit, cLossInlet, cLossOutlet, cLossAvg}) {
    filer->writeDouble(v);
  }
  filer->writeInt32(hasFlapGate);
  filer->writeString(culvertCode);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLink::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CLink>(filer, *this, version);
  if (es != Acad::eOk) return es;
  es = version <= kDwgVersion100003 ? xsectClass.DwgInFieldsV100003(filer) : xsectClass.DwgInFields(filer);
  // A refused or damaged cross-section ends the read: what follows it would
  // be read out of place.
  if (es != Acad::eOk) return es;
  // Length, roughness and offsets come from the pipe line.
  SkipDoubles(filer, 4);
  for (double* v : {&q0, &qLimit, &cLossInlet, &cLossOutlet, &cLossAvg}) ReadValue(filer, *v);
  ReadInt32As(filer, hasFlapGate);
  ReadValue(filer, culvertCode);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDPump

CEDPump::CEDPump() : pumpCurve(L"*") { eType = ePump; }

CEDPump::CEDPump(const CEDPump& other) : CLink() { *this = other; }

CEDPump::~CEDPump() = default;

CEDPump& CEDPump::operator=(const CEDPump& other) {
  if (this == &other) return *this;
  CLink::operator=(other);
  CopyFields(other);
  return *this;
}

void CEDPump::CopyFields(const CEDPump& other) {
  pumpCurve = other.pumpCurve;
  initStatus = other.initStatus;
  yOn = other.yOn;
  yOff = other.yOff;
}

bool CEDPump::SetPumpCurve(CString name) {
  pumpCurve = TrimmedText(name);
  return true;
}

int CEDPump::DoExchange(CXTPPropExchange* px) {
  if (CLink::DoExchange(px) == 0) return 0;
  PX_TrimmedString(px, L"pumpCurve", pumpCurve);
  VoFndBaseU::ExchangeYesNo(px, L"initStatus", initStatus, 1);
  PX_Double(px, L"yOn", yOn);
  PX_Double(px, L"yOff", yOff);
  return 1;
}

Acad::ErrorStatus CEDPump::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CLink>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(pumpCurve);
  filer->writeInt32(initStatus);
  filer->writeDouble(yOn);
  filer->writeDouble(yOff);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDPump::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CLink>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, pumpCurve);
  ReadInt32As(filer, initStatus);
  ReadValue(filer, yOn);
  ReadValue(filer, yOff);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDOrifice

CEDOrifice::CEDOrifice() { eType = eOrifice; }

CEDOrifice::CEDOrifice(const CEDOrifice& other) : CLink() { *this = other; }

CEDOrifice::~CEDOrifice() = default;

CEDOrifice& CEDOrifice::operator=(const CEDOrifice& other) {
  if (this == &other) return *this;
  CLink::operator=(other);
  CopyFields(other);
  return *this;
}

void CEDOrifice::CopyFields(const CEDOrifice& other) {
  type = other.type;
  shape = other.shape;
  hight = other.hight;
  width = other.width;
  offset = other.offset;
  cDisch = other.cDisch;
  hasFlapGate = other.hasFlapGate;
  orate = other.orate;
}

int CEDOrifice::DoExchange(CXTPPropExchange* px) {
  if (CLink::DoExchange(px) == 0) return 0;
  PX_Enum(px, L"type", type);
  PX_Enum(px, L"shape", shape);
  PX_Double(px, L"hight", hight);
  PX_Double(px, L"width", width);
  PX_Double(px, L"offset", offset);
  PX_Double(px, L"cDisch", cDisch);
  VoFndBaseU::ExchangeYesNo(px, L"hasFlapGate", hasFlapGate, 0);
  PX_Double(px, L"orate", orate);
  return 1;
}

Acad::ErrorStatus CEDOrifice::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CLink>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(type);
  filer->writeInt32(shape);
  for (double v : {hight, width, offset, cDisch}) filer->writeDouble(v);
  filer->writeInt32(hasFlapGate);
  filer->writeDouble(orate);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDOrifice::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CLink>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, type);
  ReadInt32As(filer, shape);
  for (double* v : {&hight, &width, &offset, &cDisch}) ReadValue(filer, *v);
  ReadInt32As(filer, hasFlapGate);
  ReadValue(filer, orate);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDWeir

CEDWeir::CEDWeir() { eType = eWeir; }

CEDWeir::CEDWeir(const CEDWeir& other) : CLink() { *this = other; }

CEDWeir::~CEDWeir() = default;

CEDWeir& CEDWeir::operator=(const CEDWeir& other) {
  if (this == &other) return *this;
  CLink::operator=(other);
  CopyFields(other);
  return *this;
}

void CEDWeir::CopyFields(const CEDWeir& other) {
  type = other.type;
  hight = other.hight;
  length = other.length;
  slope = other.slope;
  offset = other.offset;
  cDisch1 = other.cDisch1;
  hasFlapGate = other.hasFlapGate;
  endCon = other.endCon;
  cDisch2 = other.cDisch2;
}

int CEDWeir::DoExchange(CXTPPropExchange* px) {
  if (CLink::DoExchange(px) == 0) return 0;
  PX_Enum(px, L"type", type);
  PX_Double(px, L"hight", hight);
  PX_Double(px, L"length", length);
  PX_Double(px, L"slope", slope);
  PX_Double(px, L"offset", offset);
  PX_Double(px, L"cDisch1", cDisch1);
  VoFndBaseU::ExchangeYesNo(px, L"hasFlapGate", hasFlapGate, 0);
  PX_Int(px, L"endCon", endCon);
  PX_Double(px, L"cDisch2", cDisch2);
  return 1;
}

Acad::ErrorStatus CEDWeir::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CLink>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(type);
  for (double v : {hight, length, slope, offset, cDisch1}) filer->writeDouble(v);
  filer->writeInt32(hasFlapGate);
  filer->writeInt32(endCon);
  filer->writeDouble(cDisch2);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDWeir::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CLink>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, type);
  for (double* v : {&hight, &length, &slope, &offset, &cDisch1}) ReadValue(filer, *v);
  ReadInt32As(filer, hasFlapGate);
  ReadInt32As(filer, endCon);
  ReadValue(filer, cDisch2);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDOutlet

CEDOutlet::CEDOutlet() : curveType(L"FUNCTIONAL/DEPTH"), qCurve(L"*") { eType = eTOutlet; }

CEDOutlet::CEDOutlet(const CEDOutlet& other) : CLink() { *this = other; }

CEDOutlet::~CEDOutlet() = default;

CEDOutlet& CEDOutlet::operator=(const CEDOutlet& other) {
  if (this == &other) return *this;
  CLink::operator=(other);
  CopyFields(other);
  return *this;
}

void CEDOutlet::CopyFields(const CEDOutlet& other) {
  offset = other.offset;
  hasFlapGate = other.hasFlapGate;
  curveType = other.curveType;
  qCoeff = other.qCoeff;
  qExpon = other.qExpon;
  qCurve = other.qCurve;
}

bool CEDOutlet::SetQCurve(CString name) {
  qCurve = TrimmedText(name);
  return true;
}

int CEDOutlet::DoExchange(CXTPPropExchange* px) {
  if (CLink::DoExchange(px) == 0) return 0;
  PX_Double(px, L"offset", offset);
  VoFndBaseU::ExchangeYesNo(px, L"hasFlapGate", hasFlapGate, 0);
  PX_TrimmedString(px, L"curveType", curveType);
  PX_Double(px, L"qCoeff", qCoeff);
  PX_Double(px, L"qExpon", qExpon);
  PX_TrimmedString(px, L"qCurve", qCurve);
  return 1;
}

Acad::ErrorStatus CEDOutlet::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CLink>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeDouble(offset);
  filer->writeInt32(hasFlapGate);
  filer->writeString(curveType);
  filer->writeDouble(qCoeff);
  filer->writeDouble(qExpon);
  filer->writeString(qCurve);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDOutlet::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CLink>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, offset);
  ReadInt32As(filer, hasFlapGate);
  ReadValue(filer, curveType);
  ReadValue(filer, qCoeff);
  ReadValue(filer, qExpon);
  ReadValue(filer, qCurve);
  return filer->filerStatus();
}

}  // namespace SysEntity
