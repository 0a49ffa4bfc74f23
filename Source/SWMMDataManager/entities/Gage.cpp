// The rain gage of the drainage model.
#include "entities/Gage.h"

#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

CEDGage::CEDGage() { eType = eGage; }

CEDGage::CEDGage(const CEDGage& other) = default;

CEDGage& CEDGage::operator=(const CEDGage& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  ptPosi = other.ptPosi;
  dataSource = other.dataSource;
  fname = other.fname;
  Tseries = other.Tseries;
  staID = other.staID;
  rainType = other.rainType;
  rainInterval = other.rainInterval;
  rainUnits = other.rainUnits;
  snowFactor = other.snowFactor;
  return *this;
}

CEDGage::~CEDGage() = default;

bool CEDGage::SetFileName(CString path) {
  if (!VoFndBaseU::IsFileExist(path)) return false;
  fname = path;
  return true;
}

bool CEDGage::SetTseriesName(CString name) {
  Tseries = name.Trim();
  return true;
}

int CEDGage::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  VoAcadBase::PX_Point(px, L"ptPosi", ptPosi);
  PX_Enum(px, L"dataSource", dataSource);
  PX_TrimmedString(px, L"fname", fname);
  PX_TrimmedString(px, L"Tseries", Tseries);
  PX_TrimmedString(px, L"staID", staID);
  PX_Enum(px, L"rainType", rainType);
  PX_TrimmedString(px, L"rainInterval", rainInterval);
  PX_Enum(px, L"rainUnits", rainUnits);
  PX_Double(px, L"snowFactor", snowFactor);
  return 1;
}

Acad::ErrorStatus CEDGage::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(dataSource);
  filer->writeString(fname);
  filer->writeString(Tseries);
  filer->writeString(staID);
  filer->writeInt32(rainType);
  filer->writeString(rainInterval);
  filer->writeInt32(rainUnits);
  filer->writeDouble(snowFactor);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDGage::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, dataSource);
  ReadValue(filer, fname);
  ReadValue(filer, Tseries);
  ReadValue(filer, staID);
  ReadInt32As(filer, rainType);
  ReadValue(filer, rainInterval);
  ReadInt32As(filer, rainUnits);
  ReadValue(filer, snowFactor);
  return filer->filerStatus();
}

}  // namespace SysEntity
