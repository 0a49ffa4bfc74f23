// The use of one LID control on a subcatchment or land use.
#include "entities/LidEdit.h"

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

namespace {

// The last versions written with the older usage layouts.
constexpr Adesk::UInt32 kDwgVersion100007 = 100007;  // without bSw, rainfall and drain-to
constexpr Adesk::UInt32 kDwgVersion100009 = 100009;  // without drain-to

}  // namespace

CEDLidEdit::CEDLidEdit() { eType = eFileLidEdit; }

CEDLidEdit::CEDLidEdit(const CEDLidEdit& other) : CDBase() { *this = other; }

CEDLidEdit::CEDLidEdit(CEDLidEdit&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CEDLidEdit& CEDLidEdit::operator=(const CEDLidEdit& other) {
  if (this == &other) return *this;
  CDBase::operator=(other);  // takes nothing from a placeholder
  CopyFields(other);
  return *this;
}

void CEDLidEdit::CopyFields(const CEDLidEdit& other) {
  sLidcontrl = other.sLidcontrl;
  nRepUnits = other.nRepUnits;
  bIs = other.bIs;
  bSw = other.bSw;
  bRecArea = other.bRecArea;
  dUnitArea = other.dUnitArea;
  dPercent = other.dPercent;
  dWidth = other.dWidth;
  dStardRainFall = other.dStardRainFall;
  dInitPercent = other.dInitPercent;
  dAreaPercent = other.dAreaPercent;
  bOut = other.bOut;
  sRetFile = other.sRetFile;
  sDrainTo = other.sDrainTo;
}

bool CEDLidEdit::SetsLidcontrl(CString name) {
  sLidcontrl = name.Trim();
  return true;
}

bool CEDLidEdit::SetsRetFile(CString path) {
  if (!VoFndBaseU::IsFileExist(path)) return false;
  sRetFile = path;
  return true;
}

bool CEDLidEdit::SetDrainTo(CString name) {
  sDrainTo = name.Trim();
  return true;
}

int CEDLidEdit::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_TrimmedString(px, L"sLidcontrl", sLidcontrl);
  PX_Int(px, L"nRepUnits", nRepUnits);
  VoFndBaseU::ExchangeYesNo(px, L"bIs", bIs, 1);
  VoFndBaseU::ExchangeYesNo(px, L"bSw", bSw, 1);
  PX_Double(px, L"dUnitArea", dUnitArea);
  PX_Enum(px, L"bRecArea", bRecArea);
  PX_Double(px, L"dPercent", dPercent);
  PX_Double(px, L"dWidth", dWidth);
  PX_Double(px, L"dStardRainFall", dStardRainFall);
  PX_Double(px, L"dInitPercent", dInitPercent);
  PX_Double(px, L"dAreaPercent", dAreaPercent);
  VoFndBaseU::ExchangeYesNo(px, L"bOut", bOut, 0);
  PX_TrimmedString(px, L"sRetFile", sRetFile);
  // The drain-to never passes through the project file.
  CString drainTo;
  PX_String(px, L"sDrainTo", drainTo);
  return 1;
}

Acad::ErrorStatus CEDLidEdit::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(sLidcontrl);
  filer->writeInt32(nRepUnits);
  filer->writeInt32(bIs);
  filer->writeInt32(bRecArea);
  filer->writeDouble(dUnitArea);
  filer->writeDouble(dPercent);
  filer->writeDouble(dWidth);
  filer->writeDouble(dInitPercent);
  filer->writeDouble(dAreaPercent);
  filer->writeInt32(bOut);
  filer->writeString(sRetFile);
  filer->writeInt32(bSw);
  filer->writeDouble(dStardRainFall);
  filer->writeString(sDrainTo);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLidEdit::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  if (version <= kDwgVersion100007) return DwgInFieldsV100007(filer);
  if (version <= kDwgVersion100009) return DwgInFieldsV100009(filer);
  DwgInFieldsV100009(filer);
  SkipString(filer);  // the drain-to is set at run time, never by a load
  return filer->filerStatus();
}

void CEDLidEdit::ReadCommonFields(AcDbDwgFiler* filer) {
  ReadValue(filer, sLidcontrl);
  ReadValue(filer, nRepUnits);
  ReadValue(filer, bIs);
  ReadInt32As(filer, bRecArea);
  ReadValue(filer, dUnitArea);
  ReadValue(filer, dPercent);
  ReadValue(filer, dWidth);
  ReadValue(filer, dInitPercent);
  ReadValue(filer, dAreaPercent);
  ReadValue(filer, bOut);
  ReadValue(filer, sRetFile);
}

Acad::ErrorStatus CEDLidEdit::DwgInFieldsV100007(AcDbDwgFiler* filer) {
  ReadCommonFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDLidEdit::DwgInFieldsV100009(AcDbDwgFiler* filer) {
  ReadCommonFields(filer);
  ReadValue(filer, bSw);
  ReadValue(filer, dStardRainFall);
  return filer->filerStatus();
}

bool CEDLidEdit::operator==(const CEDLidEdit& other) const {
  return CDBase::operator==(other) && sLidcontrl.CompareNoCase(other.sLidcontrl) == 0 &&
         nRepUnits == other.nRepUnits && bIs == other.bIs && bSw == other.bSw && bRecArea == other.bRecArea &&
         bOut == other.bOut && sRetFile.CompareNoCase(other.sRetFile) == 0 &&
         NearlyEqual(dUnitArea, other.dUnitArea) && NearlyEqual(dPercent, other.dPercent) &&
         NearlyEqual(dWidth, other.dWidth) && NearlyEqual(dStardRainFall, other.dStardRainFall) &&
         NearlyEqual(dInitPercent, other.dInitPercent) && NearlyEqual(dAreaPercent, other.dAreaPercent) &&
         sDrainTo.CompareNoCase(other.sDrainTo) == 0;
}

}  // namespace SysEntity
