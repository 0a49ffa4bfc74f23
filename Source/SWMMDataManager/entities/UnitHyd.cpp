// RDII unit hydrographs.
#include "entities/UnitHyd.h"

#include <utility>

#include "entities/FieldList.h"

namespace SysEntity {

// ---------------------------------------------------------------- CUnitHydData

int CEDUnitHyd::CUnitHydData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CEDUnitHyd::CUnitHydData::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CEDUnitHyd::CUnitHydData::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}

// ---------------------------------------------------------------- CEDUnitHyd

CEDUnitHyd::CEDUnitHyd() { eType = eUnitHyd; }

CEDUnitHyd::CEDUnitHyd(const CEDUnitHyd& other) = default;
CEDUnitHyd& CEDUnitHyd::operator=(const CEDUnitHyd& other) = default;
CEDUnitHyd::~CEDUnitHyd() = default;

int CEDUnitHyd::GetDataArr(AcArray<CUnitHydData>& records) const {
  records = dataArr;
  return records.length();
}

bool CEDUnitHyd::SetDataArr(const AcArray<CUnitHydData>& records) {
  dataArr = records;
  return true;
}

int CEDUnitHyd::DoExchange(CXTPPropExchange* px) {
  // The base call also screens out a null exchange, so px can be used below without another test.
  if (!CEntDataBase::DoExchange(px)) return 0;
  PX_TrimmedString(px, L"rainGage", rainGage);
  auto section = px->GetSection(L"UnitHydData");
  if (!section) return 1;  // an older file without month records: keep them
  const bool storing = px->IsStoring();
  // One callback serves both directions: storing writes record i from the list, loading appends. A
  // list of 2 records that loads 3 elements therefore ends with 5.
  ForEachElement(section.get(), L"SWData", dataArr.length(), [&](CXTPPropExchange* element, INT_PTR i) {
    if (storing) {
      dataArr[static_cast<int>(i)].DoExchange(element);
      return;
    }
    // A fresh record for each element keeps values of the previous month from carrying over.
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
  // The count goes ahead of the records because DwgInFields needs it to know how many blocks
  // follow.
  filer->writeInt32(dataArr.length());
  // Each record writes its own version word before its values, so the reader can check every block
  // separately.
  for (const CUnitHydData& record : dataArr) record.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDUnitHyd::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  // The reads must follow the order of DwgOutFields, since the values carry no names here.
  ReadValue(filer, rainGage);
  Adesk::Int32 count = 0;
  es = filer->readInt32(&count);
  if (es != Acad::eOk) return es;
  // Records collect in a local list, so a failure at the third of five leaves dataArr as it was.
  // The base part and rain gage have already been read by then and are not rolled back.
  AcArray<CUnitHydData> read;
  es = ReadItems(filer, count, [&read](AcDbDwgFiler* f) {
    CUnitHydData record;
    const Acad::ErrorStatus recordStatus = record.DwgInFields(f);
    // Only a completely read record joins the list; any other status goes back to ReadItems and
    // ends the read.
    if (recordStatus == Acad::eOk) read.append(record);
    return recordStatus;
  });
  if (es != Acad::eOk) return es;
  dataArr = std::move(read);
  return filer->filerStatus();
}

}  // namespace SysEntity
