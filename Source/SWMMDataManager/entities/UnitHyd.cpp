// RDII unit hydrographs.
#include "entities/UnitHyd.h"

#include <utility>

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

// ---------------------------------------------------------------- CUnitHydData

template <class Self, class Visit>
void CEDUnitHyd::CUnitHydData::ForEachParameter(Self& self, Visit&& visit) {
  visit(L"dSMax", self.dSMax);
  visit(L"dSDrec", self.dSDrec);
  visit(L"dSDo", self.dSDo);
  visit(L"dMMax", self.dMMax);
  visit(L"dMDrec", self.dMDrec);
  visit(L"dMDo", self.dMDo);
  visit(L"dLMax", self.dLMax);
  visit(L"dLDrec", self.dLDrec);
  visit(L"dLDo", self.dLDo);
  visit(L"dSR", self.dSR);
  visit(L"dST", self.dST);
  visit(L"dSK", self.dSK);
  visit(L"dMR", self.dMR);
  visit(L"dMT", self.dMT);
  visit(L"dMK", self.dMK);
  visit(L"dLR", self.dLR);
  visit(L"dLT", self.dLT);
  visit(L"dLK", self.dLK);
}

int CEDUnitHyd::CUnitHydData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  PX_Int(px, L"nMoth", nMoth);
  VoFndBaseU::ExchangeYesNo(px, L"bInited", bInited, 1);
  ForEachParameter(*this, [px](LPCTSTR key, double& v) { PX_Double(px, key, v); });
  return 1;
}

Acad::ErrorStatus CEDUnitHyd::CUnitHydData::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeInt32(nMoth);
  filer->writeInt32(bInited);
  ForEachParameter(*this, [filer](LPCTSTR, double v) { filer->writeDouble(v); });
  return filer->filerStatus();
}

Acad::ErrorStatus CEDUnitHyd::CUnitHydData::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, nMoth);
  ReadInt32As(filer, bInited);
  ForEachParameter(*this, [filer](LPCTSTR, double& v) { ReadValue(filer, v); });
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDUnitHyd

CEDUnitHyd::CEDUnitHyd() { eType = eUnitHyd; }

CEDUnitHyd::CEDUnitHyd(const CEDUnitHyd& other) : CEDUnitHyd() { *this = other; }

CEDUnitHyd::~CEDUnitHyd() = default;

CEDUnitHyd& CEDUnitHyd::operator=(const CEDUnitHyd& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  rainGage = other.rainGage;
  dataArr = other.dataArr;
  return *this;
}

int CEDUnitHyd::GetDataArr(AcArray<CUnitHydData>& records) const {
  records = dataArr;
  return records.length();
}

bool CEDUnitHyd::SetDataArr(const AcArray<CUnitHydData>& records) {
  dataArr = records;
  return true;
}

int CEDUnitHyd::DoExchange(CXTPPropExchange* px) {
  if (!CEntDataBase::DoExchange(px)) return 0;
  PX_TrimmedString(px, L"rainGage", rainGage);
  auto section = px->GetSection(L"UnitHydData");
  if (!section) return 1;  // an older file without month records: keep them
  const bool storing = px->IsStoring();
  ForEachElement(section.get(), L"SWData", dataArr.length(), [&](CXTPPropExchange* element, INT_PTR i) {
    if (storing) {
      dataArr[static_cast<int>(i)].DoExchange(element);
      return;
    }
    CUnitHydData record;
    record.DoExchange(element);
    dataArr.append(record);
  });
  return 1;
}

Acad::ErrorStatus CEDUnitHyd::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(rainGage);
  filer->writeInt32(dataArr.length());
  for (const CUnitHydData& record : dataArr) record.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDUnitHyd::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, rainGage);
  Adesk::Int32 count = 0;
  es = filer->readInt32(&count);
  if (es != Acad::eOk) return es;
  AcArray<CUnitHydData> read;
  es = ReadItems(filer, count, [&read](AcDbDwgFiler* f) {
    CUnitHydData record;
    const Acad::ErrorStatus recordStatus = record.DwgInFields(f);
    if (recordStatus == Acad::eOk) read.append(record);
    return recordStatus;
  });
  if (es != Acad::eOk) return es;
  dataArr = std::move(read);
  return filer->filerStatus();
}

}  // namespace SysEntity
