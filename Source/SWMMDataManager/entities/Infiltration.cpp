// The infiltration parameter records.
#include "entities/Infiltration.h"

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

// ---------------------------------------------------------------- CGrnAmpt

CGrnAmpt::CGrnAmpt() { eType = eFileGrnAmpt; }

CGrnAmpt::CGrnAmpt(const CGrnAmpt& other) : CDBase() { *this = other; }

CGrnAmpt::CGrnAmpt(CGrnAmpt&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CGrnAmpt& CGrnAmpt::operator=(const CGrnAmpt& other) {
  if (this == &other || other.bInited == 0) return *this;
  CDBase::operator=(other);
  CopyFields(other);
  bInited = 1;  // a copied Green-Ampt record always counts as initialised
  return *this;
}

void CGrnAmpt::CopyFields(const CGrnAmpt& other) {
  S = other.S;
  Ks = other.Ks;
  InitLoss = other.InitLoss;
}

int CGrnAmpt::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_Double(px, L"S", S);
  PX_Double(px, L"Ks", Ks);
  PX_Double(px, L"InitLoss", InitLoss);
  return 1;
}

Acad::ErrorStatus CGrnAmpt::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeDouble(S);
  filer->writeDouble(Ks);
  filer->writeDouble(InitLoss);
  return filer->filerStatus();
}

Acad::ErrorStatus CGrnAmpt::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, S);
  ReadValue(filer, Ks);
  ReadValue(filer, InitLoss);
  return filer->filerStatus();
}

bool CGrnAmpt::operator==(const CGrnAmpt& other) const {
  return CDBase::operator==(other) && NearlyEqual(S, other.S) && NearlyEqual(Ks, other.Ks) &&
         NearlyEqual(InitLoss, other.InitLoss);
}

// ---------------------------------------------------------------- CHorton

CHorton::CHorton() { eType = eFileHorton; }

CHorton::CHorton(const CHorton& other) : CDBase() { *this = other; }

CHorton::CHorton(CHorton&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CHorton& CHorton::operator=(const CHorton& other) {
  if (this == &other || other.bInited == 0) return *this;
  CDBase::operator=(other);
  CopyFields(other);
  return *this;
}

void CHorton::CopyFields(const CHorton& other) {
  fmax = other.fmax;
  fmin = other.fmin;
  decay = other.decay;
  HTdryTime = other.HTdryTime;
  maxArea = other.maxArea;
}

int CHorton::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_Double(px, L"fmax", fmax);
  PX_Double(px, L"fmin", fmin);
  PX_Double(px, L"decay", decay);
  PX_Double(px, L"HTdryTime", HTdryTime);
  PX_Double(px, L"maxArea", maxArea);
  return 1;
}

Acad::ErrorStatus CHorton::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeDouble(fmax);
  filer->writeDouble(fmin);
  filer->writeDouble(decay);
  filer->writeDouble(HTdryTime);
  filer->writeDouble(maxArea);
  return filer->filerStatus();
}

Acad::ErrorStatus CHorton::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, fmax);
  ReadValue(filer, fmin);
  ReadValue(filer, decay);
  ReadValue(filer, HTdryTime);
  ReadValue(filer, maxArea);
  return filer->filerStatus();
}

bool CHorton::operator==(const CHorton& other) const {
  return CDBase::operator==(other) && NearlyEqual(fmax, other.fmax) && NearlyEqual(fmin, other.fmin) &&
         NearlyEqual(decay, other.decay) && NearlyEqual(HTdryTime, other.HTdryTime) &&
         NearlyEqual(maxArea, other.maxArea);
}

// ---------------------------------------------------------------- CCURVE_NUMBER

// The record kind stays at the base's -1.
CCURVE_NUMBER::CCURVE_NUMBER() = default;

CCURVE_NUMBER::CCURVE_NUMBER(const CCURVE_NUMBER& other) : CDBase() { *this = other; }

CCURVE_NUMBER::CCURVE_NUMBER(CCURVE_NUMBER&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CCURVE_NUMBER& CCURVE_NUMBER::operator=(const CCURVE_NUMBER& other) {
  if (this == &other || other.bInited == 0) return *this;
  CDBase::operator=(other);
  CopyFields(other);
  return *this;
}

void CCURVE_NUMBER::CopyFields(const CCURVE_NUMBER& other) {
  CurveNum = other.CurveNum;
  CNTransmissivity = other.CNTransmissivity;
  CNDryTime = other.CNDryTime;
}

int CCURVE_NUMBER::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_Int(px, L"CurveNum", CurveNum);
  PX_Double(px, L"CNDryTime", CNDryTime);
  PX_Double(px, L"CNTransmissivity", CNTransmissivity);
  return 1;
}

Acad::ErrorStatus CCURVE_NUMBER::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(CurveNum);
  filer->writeDouble(CNTransmissivity);
  filer->writeDouble(CNDryTime);
  return filer->filerStatus();
}

Acad::ErrorStatus CCURVE_NUMBER::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, CurveNum);
  ReadValue(filer, CNTransmissivity);
  ReadValue(filer, CNDryTime);
  return filer->filerStatus();
}

bool CCURVE_NUMBER::operator==(const CCURVE_NUMBER& other) const {
  return CDBase::operator==(other) && CurveNum == other.CurveNum &&
         NearlyEqual(CNTransmissivity, other.CNTransmissivity) && NearlyEqual(CNDryTime, other.CNDryTime);
}

}  // namespace SysEntity
