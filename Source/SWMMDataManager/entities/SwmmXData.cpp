// Named numbers and texts, and their XData on drawing objects.
#include "entities/SwmmXData.h"

#include <memory>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbObject.h"
#include "Arx/AcEdHost.h"
#include "Mfc/MessageBox.h"
#include "Vo/AcadBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "services/OpenedObject.h"

namespace SysEntity {

CSwmmXData::CSwmmXData() = default;

// Goes through the assignment, so a new member needs copying there only.
CSwmmXData::CSwmmXData(const CSwmmXData& other) : CSwmmXData() { *this = other; }

CSwmmXData& CSwmmXData::operator=(const CSwmmXData& other) {
  // Without this check, self-assignment would empty the texts below before the loop could copy
  // them.
  if (this == &other) return *this;
  m_namedNumbers = other.m_namedNumbers;
  // Emptied first so that names missing from the other object do not survive; the pairs are then
  // copied one by one.
  m_namedTexts.RemoveAll();
  CString name, text;
  for (POSITION pos = other.m_namedTexts.GetStartPosition(); pos;) {
    other.m_namedTexts.GetNextAssoc(pos, name, text);
    m_namedTexts.SetAt(name, text);
  }
  return *this;
}

CSwmmXData::~CSwmmXData() = default;

void CSwmmXData::RemoveAll() {
  m_namedNumbers.RemoveAll();
  m_namedTexts.RemoveAll();
}

void CSwmmXData::ClearValue() {
  m_namedNumbers.ClearValue();
  CString name, text;
  for (POSITION pos = m_namedTexts.GetStartPosition(); pos;) {
    m_namedTexts.GetNextAssoc(pos, name, text);
    // The name already exists, so this replaces its value and adds no entry, and pos has already
    // moved on to the next pair. Names stay, unlike in RemoveAll.
    m_namedTexts.SetAt(name, L"");
  }
}

int CSwmmXData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  m_namedNumbers.DoExchange(px);

  std::unique_ptr<CXTPPropExchange> texts = px->GetSection(L"RecordsStrs");
  // The numbers are already exchanged at this point; without the section the texts in memory stay
  // as they are.
  if (!texts) return 1;
  const bool storing = px->IsStoring();
  // Loading replaces the texts rather than merging them, but only once the section is known to
  // exist.
  if (!storing) m_namedTexts.RemoveAll();
  POSITION at = m_namedTexts.GetStartPosition();
  // When storing, the position advances by one pair per record, so the number of records has to
  // match the map's count.
  ForEachElement(texts.get(), L"Record", m_namedTexts.GetCount(), [&](CXTPPropExchange* record, INT_PTR) {
    CString name, text;
    if (storing) m_namedTexts.GetNextAssoc(at, name, text);
    PX_String(record, L"RecName", name);
    PX_String(record, L"RecVal", text);
    // When a name occurs twice, the later record wins: a=1 followed by a=2 leaves the single entry
    // a=2.
    if (!storing) m_namedTexts.SetAt(name, text);
  });
  return 1;
}

Acad::ErrorStatus CSwmmXData::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  m_namedNumbers.DwgOutFields(filer);
  // The count tells the reader how many pairs follow: two texts give a 2 and then four strings,
  // name before value. Pairs come in map order, which does not matter since loading files them by
  // name.
  filer->writeInt32(static_cast<Adesk::Int32>(m_namedTexts.GetCount()));
  CString name, text;
  for (POSITION pos = m_namedTexts.GetStartPosition(); pos;) {
    m_namedTexts.GetNextAssoc(pos, name, text);
    filer->writeString(name);
    filer->writeString(text);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CSwmmXData::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  // A refused version word returns before the numbers or texts are touched.
  if (es != Acad::eOk) return es;
  // A refused or broken number block would leave the filer inside it.
  es = ReadNested(filer, m_namedNumbers);
  if (es != Acad::eOk) return es;

  // The old texts go before the count is read, so a failure from here on leaves at most the pairs
  // stored so far.
  m_namedTexts.RemoveAll();
  Adesk::Int32 count = 0;
  es = ReadValue(filer, count);
  if (es != Acad::eOk) return es;
  es = ReadItems(filer, count, [this](AcDbDwgFiler* f) {
    CString name, text;
    Acad::ErrorStatus itemStatus = ReadValue(f, name);
    if (itemStatus == Acad::eOk) itemStatus = ReadValue(f, text);
    // Stored only when both strings were read, so a record that breaks off after a name adds no
    // half pair.
    if (itemStatus == Acad::eOk) m_namedTexts.SetAt(name, text);
    return itemStatus;
  });
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

void CSwmmXData::DebugPrint(int header) const {
  m_namedNumbers.DebugPrint(header);
  // A header of 0 drops only this heading line; the pairs below are printed either way, numbered
  // from 0.
  if (header) acutPrintf(L"\n NameStrAry Len=%d  List: ", static_cast<int>(m_namedTexts.GetCount()));
  int index = 0;
  CString name, text;
  for (POSITION pos = m_namedTexts.GetStartPosition(); pos; ++index) {
    m_namedTexts.GetNextAssoc(pos, name, text);
    acutPrintf(L"\n %d: %s=%s", index, name, text);
  }
}

Acad::ErrorStatus CSwmmXData::SWSetObjectXData(AcDbObjectId id, const CSwmmXData& data, CString application) {
  if (application.IsEmpty()) return Acad::eInvalidInput;
  COpenedObject<AcDbObject> object;
  if (const Acad::ErrorStatus es = object.Open(id, AcDb::kForWrite)) return es;

  std::unique_ptr<AcDbDwgFiler> filer = MakeMemFiler(object.get());
  if (!filer) return Acad::eNullObjectPointer;
  // The data is first written to memory, so a failure here returns before the object's own record
  // is changed.
  const Acad::ErrorStatus written = data.DwgOutFields(filer.get());
  if (written != Acad::eOk) return written;
  return VoAcadBase::WriteXDataRecord(object.get(), application, filer.get());
}

Acad::ErrorStatus CSwmmXData::SWGetObjectXData(AcDbObjectId id, CSwmmXData& data, CString application) {
  if (application.IsEmpty()) return Acad::eInvalidInput;
  COpenedObject<AcDbObject> object;
  if (const Acad::ErrorStatus es = object.Open(id, AcDb::kForRead)) return es;
  return SWReadXDataFromFiler(object.get(), data, application);
}

// Serves callers that already hold the object open. The data is filled by the last call only, so
// an empty application name, a null object or a failed record read leaves it unchanged.
Acad::ErrorStatus CSwmmXData::SWReadXDataFromFiler(AcDbObject* object, CSwmmXData& data, CString application) {
  if (application.IsEmpty()) return Acad::eInvalidInput;
  if (!object) return Acad::eNullObjectPointer;
  std::unique_ptr<AcDbDwgFiler> filer = MakeMemFiler(object);
  if (!filer) return Acad::eNullObjectPointer;
  const Acad::ErrorStatus es = VoAcadBase::ReadXDataRecord(object, application, filer.get());
  if (es != Acad::eOk) return es;
  return data.DwgInFields(filer.get());
}

Acad::ErrorStatus CSwmmXData::SWClearObjectXData(AcDbObjectId id, CString application) {
  (void)id;
  (void)application;
  AfxMessageBox(L"\n本函数尚未实现，请直接设置一个空数据即可！");
  return Acad::eNotImplementedYet;
}

}  // namespace SysEntity
