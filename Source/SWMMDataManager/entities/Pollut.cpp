// A pollutant of the water-quality model.
#include "entities/Pollut.h"

#include "entities/FieldList.h"

namespace SysEntity {

// Gives the keyword of a concentration unit, and persists and compares pollutants by the base part
// followed by the shared Fields list.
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

CEDPollut::CEDPollut(const CEDPollut& other) = default;
CEDPollut& CEDPollut::operator=(const CEDPollut& other) = default;
CEDPollut::~CEDPollut() = default;

int CEDPollut::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CEntDataBase>(px, *this); }

// Values are written by position, without names, so reordering Fields would make existing drawings
// load into the wrong members.
Acad::ErrorStatus CEDPollut::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDPollut::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

// The tolerance makes equality non-transitive: kDecay 0 matches 0.0008 and 0.0008 matches 0.0016,
// yet 0 and 0.0016 differ.
bool CEDPollut::operator==(const CEDPollut& other) const {
  return CEntDataBase::operator==(other) && FieldList::Equal(*this, other);
}

}  // namespace SysEntity
