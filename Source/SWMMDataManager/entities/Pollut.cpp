// A pollutant of the water-quality model.
#include "entities/Pollut.h"

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

const wchar_t* ConcUnitsKeyword(ConcUnitsType units) {
  switch (units) {
    case eConcMgPerL:
      return L"MG/L";
    case eConcUgPerL:
      return L"UG/L";
    case eConcCountPerL:
      return L"#/L";
  }
  return L"";
}

CEDPollut::CEDPollut() { eType = ePollut; }

CEDPollut::CEDPollut(const CEDPollut& other) : CEntDataBase() { *this = other; }

CEDPollut::~CEDPollut() = default;

CEDPollut& CEDPollut::operator=(const CEDPollut& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  units = other.units;
  mcf = other.mcf;
  dwfConcen = other.dwfConcen;
  pptConcen = other.pptConcen;
  gwConcen = other.gwConcen;
  rdiiConcen = other.rdiiConcen;
  kDecay = other.kDecay;
  coPollut = other.coPollut;
  coFraction = other.coFraction;
  SnowOnly = other.SnowOnly;
  return *this;
}

int CEDPollut::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  PX_Enum(px, L"Pollutunits", units);
  PX_Double(px, L"Pollutmcf", mcf);
  PX_Double(px, L"PollutdwfConcen", dwfConcen);
  PX_Double(px, L"PollutpptConcen", pptConcen);
  PX_Double(px, L"PollutgwConcen", gwConcen);
  PX_Double(px, L"PollutrdiiConcen", rdiiConcen);
  PX_Double(px, L"PollutkDecay", kDecay);
  PX_TrimmedString(px, L"PollutcoPollut", coPollut);
  PX_Double(px, L"PollutcoFraction", coFraction);
  PX_Int(px, L"PollutSnowOnly", SnowOnly);
  return 1;
}

Acad::ErrorStatus CEDPollut::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(units);
  for (double v : {mcf, dwfConcen, pptConcen, gwConcen, rdiiConcen, kDecay}) filer->writeDouble(v);
  filer->writeString(coPollut);
  filer->writeDouble(coFraction);
  filer->writeInt32(SnowOnly);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDPollut::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, units);
  for (double* v : {&mcf, &dwfConcen, &pptConcen, &gwConcen, &rdiiConcen, &kDecay}) ReadValue(filer, *v);
  ReadValue(filer, coPollut);
  ReadValue(filer, coFraction);
  ReadValue(filer, SnowOnly);
  return filer->filerStatus();
}

bool CEDPollut::operator==(const CEDPollut& other) const {
  return CEntDataBase::operator==(other) && units == other.units && SnowOnly == other.SnowOnly &&
         NearlyEqual(mcf, other.mcf) && NearlyEqual(dwfConcen, other.dwfConcen) &&
         NearlyEqual(pptConcen, other.pptConcen) && NearlyEqual(gwConcen, other.gwConcen) &&
         NearlyEqual(rdiiConcen, other.rdiiConcen) && NearlyEqual(kDecay, other.kDecay) &&
         coPollut.CompareNoCase(other.coPollut) == 0 && NearlyEqual(coFraction, other.coFraction);
}

}  // namespace SysEntity
