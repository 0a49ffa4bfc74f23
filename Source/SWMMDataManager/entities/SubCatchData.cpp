// The subarea and infiltration data of a subcatchment.
#include "entities/SubCatchData.h"

#include <utility>

#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

CEDSubCatchData::CEDSubCatchData() { eType = eFileSubCatchData; }

CEDSubCatchData::CEDSubCatchData(const CEDSubCatchData& other) : CDBase() { *this = other; }

CEDSubCatchData::CEDSubCatchData(CEDSubCatchData&& other) noexcept
    : CDBase(),
      Hortoninfil(std::move(other.Hortoninfil)),
      GrnAmptinfil(std::move(other.GrnAmptinfil)),
      Curveinfil(std::move(other.Curveinfil)) {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CEDSubCatchData& CEDSubCatchData::operator=(const CEDSubCatchData& other) {
  if (this == &other) return *this;
  CDBase::operator=(other);  // takes nothing from a placeholder
  CopyFields(other);
  // Each nested record by its own rule: a placeholder leaves ours unchanged.
  Hortoninfil = other.Hortoninfil;
  GrnAmptinfil = other.GrnAmptinfil;
  Curveinfil = other.Curveinfil;
  return *this;
}

void CEDSubCatchData::CopyFields(const CEDSubCatchData& other) {
  LHScale = other.LHScale;
  slope = other.slope;
  fracImperv = other.fracImperv;
  ImperN = other.ImperN;
  perN = other.perN;
  ImperSto = other.ImperSto;
  perSto = other.perSto;
  fracNoSto = other.fracNoSto;
  subCalType = other.subCalType;
  fraCal = other.fraCal;
}

int CEDSubCatchData::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_Double(px, L"LHScale", LHScale);
  PX_Double(px, L"slope", slope);
  PX_Double(px, L"fracImperv", fracImperv);
  PX_Double(px, L"ImperN", ImperN);
  PX_Double(px, L"perN", perN);
  PX_Double(px, L"ImperSto", ImperSto);
  PX_Double(px, L"perSto", perSto);
  PX_Double(px, L"fracNoSto", fracNoSto);
  PX_Enum(px, L"subCalType", subCalType);
  PX_Double(px, L"fraCal", fraCal);
  PX_ChildSection(px, L"GrnAmptinfil", [this](CXTPPropExchange* s) { GrnAmptinfil.DoExchange(s); });
  PX_ChildSection(px, L"Hortoninfil", [this](CXTPPropExchange* s) { Hortoninfil.DoExchange(s); });
  PX_ChildSection(px, L"Curveinfil", [this](CXTPPropExchange* s) { Curveinfil.DoExchange(s); });
  return 1;
}

Acad::ErrorStatus CEDSubCatchData::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  for (double v : {LHScale, slope, fracImperv, ImperN, perN, ImperSto, perSto, fracNoSto}) filer->writeDouble(v);
  filer->writeInt32(subCalType);
  filer->writeDouble(fraCal);
  Hortoninfil.DwgOutFields(filer);
  GrnAmptinfil.DwgOutFields(filer);
  Curveinfil.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDSubCatchData::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  for (double* v : {&LHScale, &slope, &fracImperv, &ImperN, &perN, &ImperSto, &perSto, &fracNoSto}) {
    ReadValue(filer, *v);
  }
  ReadInt32As(filer, subCalType);
  ReadValue(filer, fraCal);
  const Acad::ErrorStatus nested = ReadInOrder(filer, Hortoninfil, GrnAmptinfil, Curveinfil);
  if (nested != Acad::eOk) return nested;
  return filer->filerStatus();
}

bool CEDSubCatchData::operator==(const CEDSubCatchData& other) const {
  return CDBase::operator==(other) && NearlyEqual(LHScale, other.LHScale) && NearlyEqual(slope, other.slope) &&
         NearlyEqual(fracImperv, other.fracImperv) && NearlyEqual(ImperN, other.ImperN) &&
         NearlyEqual(perN, other.perN) && NearlyEqual(ImperSto, other.ImperSto) &&
         NearlyEqual(perSto, other.perSto) && NearlyEqual(fracNoSto, other.fracNoSto) &&
         subCalType == other.subCalType && NearlyEqual(fraCal, other.fraCal) && Hortoninfil == other.Hortoninfil &&
         GrnAmptinfil == other.GrnAmptinfil && Curveinfil == other.Curveinfil;
}

}  // namespace SysEntity
