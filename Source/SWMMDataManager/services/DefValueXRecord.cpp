// The project defaults: drawing record "VOSWMMCityParam" and section
// "Parameter" of the regional parameter file.
#include "services/DefValueXRecord.h"

#include "Arx/AcDbDatabase.h"
#include "Vo/FndBase.h"
#include "Win/Numbers.h"
#include "entities/DwgFields.h"
#include "services/DMPubFolders.h"
#include "services/EntDataIO.h"

namespace {

using SysEntity::ReadValue;
using Self = CSWMMDefValueXRecordReadWriter;

// The named-object dictionary of the host's working database; null without one.
AcDbObjectId WorkingNamedObjects() {
  const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db ? db->namedObjectsDictionaryId() : AcDbObjectId();
}

// A key of the regional parameter file, trimmed on both sides ("" when the
// file or the key is missing).
CString ParamText(const wchar_t* key) {
  CString text = DMPub::GetParamConfig(Self::kSection, key);
  text.Trim();
  return text;
}

}  // namespace

void CSWMMDefValueXRecordReadWriter::Clear() { *this = CSWMMDefValueXRecordReadWriter(); }

// ---------------------------------------------------------------------------
// Drawing record

Acad::ErrorStatus CSWMMDefValueXRecordReadWriter::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kVersion100010);
  filer->writeString(m_curArea);
  filer->writeDouble(m_annualCtrlRate);
  filer->writeString(m_defLanduseSln);
  filer->writeString(m_defLidCtrlSln);
  filer->writeInt32(m_ignoreDrainRunOff);
  return filer->filerStatus();
}

Acad::ErrorStatus CSWMMDefValueXRecordReadWriter::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (Acad::ErrorStatus es = SysEntity::ReadVersionWord(filer, version)) return es;
  if (version > kVersion100010) return Acad::eInvalidDwgVersion;
  if (version <= kVersion100008) return DwgInFieldsV100008(filer);
  if (version == kVersion100009) return DwgInFieldsV100009(filer);
  return DwgInFieldsV100010(filer);
}

// City and rate; the rate was kept as a fraction.
Acad::ErrorStatus CSWMMDefValueXRecordReadWriter::DwgInFieldsV100008(AcDbDwgFiler* filer) {
  ReadValue(filer, m_curArea);
  double fraction = 0.0;
  if (ReadValue(filer, fraction) == Acad::eOk) m_annualCtrlRate = fraction * 100.0;
  return filer->filerStatus();
}

Acad::ErrorStatus CSWMMDefValueXRecordReadWriter::DwgInFieldsV100009(AcDbDwgFiler* filer) {
  ReadValue(filer, m_curArea);
  ReadValue(filer, m_annualCtrlRate);
  ReadValue(filer, m_defLanduseSln);
  ReadValue(filer, m_defLidCtrlSln);
  return filer->filerStatus();
}

Acad::ErrorStatus CSWMMDefValueXRecordReadWriter::DwgInFieldsV100010(AcDbDwgFiler* filer) {
  DwgInFieldsV100009(filer);
  SysEntity::ReadInt32As(filer, m_ignoreDrainRunOff);
  return filer->filerStatus();
}

// ---------------------------------------------------------------------------
// Drawing and regional parameter file together

int CSWMMDefValueXRecordReadWriter::AutoLoadParam() {
  // A missing or refused record leaves the fields as they are; the file fills the gaps.
  LoadEntData(*this, WorkingNamedObjects());
  if (!m_curArea.IsEmpty() && !m_defLanduseSln.IsEmpty() && !m_defLidCtrlSln.IsEmpty()) return 1;

  const CString city = ParamText(kKeyCity);
  const CString rate = ParamText(kKeyCtrlRate);
  const CString ignore = ParamText(kKeyIgnoreDrainRunOff);
  const CString landuse = ParamText(kKeyLanduseSln);
  const CString lid = ParamText(kKeyLidCtrlSln);
  if (!city.IsEmpty()) m_curArea = city;
  if (!rate.IsEmpty()) m_annualCtrlRate = _wtof(rate.GetString());
  if (!ignore.IsEmpty()) m_ignoreDrainRunOff = _wtoi(ignore.GetString());
  if (!landuse.IsEmpty()) m_defLanduseSln = landuse;
  if (!lid.IsEmpty()) m_defLidCtrlSln = lid;
  const bool complete = !city.IsEmpty() && !rate.IsEmpty() && !ignore.IsEmpty() && !landuse.IsEmpty() &&
                        !lid.IsEmpty();
  return complete ? 1 : 0;
}

int CSWMMDefValueXRecordReadWriter::SaveParam() {
  const bool stored = SaveEntData(*this, WorkingNamedObjects()) == Acad::eOk;
  if (DMPub::GetParamConfigFile().IsEmpty()) return 0;  // no project folder: no file to write

  CString rate;
  rate.Format(L"%.3lf", m_annualCtrlRate);
  CString ignore;
  ignore.Format(L"%d", m_ignoreDrainRunOff);
  bool written = DMPub::SetParamConfig(kSection, kKeyCity, m_curArea) != 0;
  written = DMPub::SetParamConfig(kSection, kKeyCtrlRate, VoFndBaseU::TrimNumberText(rate)) != 0 && written;
  written = DMPub::SetParamConfig(kSection, kKeyIgnoreDrainRunOff, ignore) != 0 && written;
  written = DMPub::SetParamConfig(kSection, kKeyLanduseSln, m_defLanduseSln) != 0 && written;
  written = DMPub::SetParamConfig(kSection, kKeyLidCtrlSln, m_defLidCtrlSln) != 0 && written;
  return stored && written ? 1 : 0;
}
