// The use of one LID control on a subcatchment or land use.
#include "entities/LidEdit.h"

#include "Vo/FndBase.h"
#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// The last versions written with the older usage layouts.
constexpr Adesk::UInt32 kDwgVersion100007 = 100007;  // without bSw, rainfall and drain-to
constexpr Adesk::UInt32 kDwgVersion100009 = 100009;  // without drain-to

}  // namespace

CEDLidEdit::CEDLidEdit() { eType = eFileLidEdit; }

CEDLidEdit::CEDLidEdit(const CEDLidEdit& other) = default;
CEDLidEdit& CEDLidEdit::operator=(const CEDLidEdit& other) = default;
CEDLidEdit::CEDLidEdit(CEDLidEdit&& other) noexcept = default;

bool CEDLidEdit::SetsLidcontrl(CString name) {
  sLidcontrl = name.Trim();
  return true;
}

bool CEDLidEdit::SetsRetFile(CString path) {
  // The check guards this setter only: DoExchange and the drawing readers fill sRetFile directly,
  // so a loaded usage can name a file that does not exist.
  if (!VoFndBaseU::IsFileExist(path)) return false;
  sRetFile = path;
  return true;
}

bool CEDLidEdit::SetDrainTo(CString name) {
  sDrainTo = name.Trim();
  return true;
}

int CEDLidEdit::DoExchange(CXTPPropExchange* px) {
  // The base call goes first because its 0 for a null exchange stops the method before px is
  // handed to the calls below.
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_TrimmedString(px, L"sLidcontrl", sLidcontrl);
  PX_Int(px, L"nRepUnits", nRepUnits);
  // The default for this key is yes, while a newly built usage starts with bIs 0; the same holds
  // for bSw.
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
  // An empty local takes the place of sDrainTo: storing writes its empty text, and loading fills a
  // variable that is then thrown away.
  PX_String(px, L"sDrainTo", drainTo);
  return 1;
}

Acad::ErrorStatus CEDLidEdit::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CDBase>(filer, *this);
}

Acad::ErrorStatus CEDLidEdit::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  // The lower bound must be tested first. Version 100008 fails here and passes the next test, but
  // 100007 would pass both, and the second layout would read two values its record does not hold.
  if (version <= kDwgVersion100007) return DwgInFieldsV100007(filer);
  if (version <= kDwgVersion100009) return DwgInFieldsV100009(filer);
  return FieldList::Read(filer, *this);
}

// The order of the calls is the stored order, with the input type ahead of the unit value, the
// reverse of DoExchange. Single results are not checked here; the callers return the filer's
// status once they are done.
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
  // bSw, dStardRainFall and sDrainTo are not touched, so they keep whatever the object held before
  // the read.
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
  return CDBase::operator==(other) && FieldList::Equal(*this, other);
}

}  // namespace SysEntity
