// Kind marks on drawing entities and the clearing of their model data.
#include "services/DictOpera2.h"

#include <memory>
#include <vector>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbDictionary.h"
#include "Arx/AcDbEntity.h"
#include "Vo/AcadBase.h"
#include "services/EntDataIO.h"
#include "services/OpenedObject.h"

namespace {

// The entity opened for read; false (nothing open) for an invalid id or an
// object that is not an entity.
bool OpenEntityForRead(const AcDbObjectId& id, COpenedObject<AcDbEntity>& ent) {
  if (!id.isValid()) return false;
  return ent.Open(id, AcDb::kForRead) == Acad::eOk;
}

// Upgrades the entity's read open for the length of one change and
// downgrades it again afterwards when it was this object that upgraded it.
class WriteAccess {
 public:
  explicit WriteAccess(AcDbObject* obj) : m_obj(obj) {
    const Acad::ErrorStatus es = obj->upgradeOpen();
    m_upgraded = es == Acad::eOk;
    m_granted = m_upgraded || es == Acad::eWasOpenForWrite;
  }
  ~WriteAccess() {
    if (m_upgraded) m_obj->downgradeOpen();
  }
  WriteAccess(const WriteAccess&) = delete;
  WriteAccess& operator=(const WriteAccess&) = delete;

  bool granted() const { return m_granted; }

 private:
  AcDbObject* m_obj;
  bool m_upgraded = false;
  bool m_granted = false;
};

// The names of the entity's applications that contain "VOZEL" ignoring case,
// upper-cased.
std::vector<CString> KindMarkApps(const AcDbEntity* ent) {
  CStringArray names;
  VoAcadBase::GetXDataAppNames(ent, names);
  std::vector<CString> marks;
  for (CString name : names) {
    name.MakeUpper();
    if (name.Find(CDictOpera2::kKindMarkPrefix) >= 0) marks.push_back(name);
  }
  return marks;
}

// Removes every kind mark: 1 when the last removal succeeded, 0 when there
// was none or the entity could not be changed.
int ClearKindMarks(AcDbEntity* ent) {
  const std::vector<CString> marks = KindMarkApps(ent);
  if (marks.empty()) return 0;
  WriteAccess access(ent);
  if (!access.granted()) return 0;
  int result = 0;
  for (const CString& app : marks) {
    AcDbXDataList list = ent->xData(app.GetString());
    list.truncate(1);  // the application-name item alone removes the application
    result = !list.isEmpty() && ent->setXData(list) == Acad::eOk ? 1 : 0;
  }
  return result;
}

// Erases the entity's stored model record and releases an extension
// dictionary left empty. `result` becomes 1 when the record was erased, 0
// when it was found but not erased; it stays when there was no record.
void ClearModelRecord(AcDbEntity* ent, int& result) {
  const AcDbObjectId extId = ent->extensionDictionary();
  if (extId.isNull()) return;
  {
    COpenedObject<AcDbDictionary> dict(extId, AcDb::kForRead);
    if (dict) {
      for (auto it = dict->newIterator(); !it->done(); it->next()) {
        if (it->name().CompareNoCase(kEntDataKey) != 0) continue;
        result = 0;
        COpenedObject<AcDbObject> entry(it->objectId(), AcDb::kForWrite);
        if (entry) result = entry->erase() == Acad::eOk ? 1 : 0;
        break;
      }
    }
  }
  WriteAccess access(ent);
  if (access.granted()) ent->releaseExtensionDictionary();  // keeps a dictionary that still has entries
}

}  // namespace

namespace CDictOpera2 {

int RecordSetEntType(const AcDbObjectId& id, SysEntity::ZelTypeDef type) {
  const CString typeString = DMPub::GetTypeString(type);
  if (typeString.IsEmpty()) return 0;
  RecordClearEntData(id, 1, 1);

  COpenedObject<AcDbEntity> ent;
  if (!OpenEntityForRead(id, ent)) return 0;
  CXDataReader mark(CString(kKindMarkPrefix) + typeString, ent->database());
  mark.AddValue(AcDb::kDxfXdAsciiString, L"", 0);
  WriteAccess access(ent.get());
  return access.granted() && mark.Write(ent.get()) == Acad::eOk ? 1 : 0;
}

int RecordGetEntType(const AcDbObjectId& id, SysEntity::ZelTypeDef& type) {
  COpenedObject<AcDbEntity> ent;
  if (!OpenEntityForRead(id, ent)) return 0;
  for (const AcDbXDataItem& item : ent->xData()) {
    if (item.restype() != AcDb::kDxfRegAppName) continue;
    CString name = item.textValue();
    const int at = name.Find(kKindMarkPrefix);  // case counts here
    if (at < 0) continue;
    name.Delete(at, 5);
    name.TrimRight();
    if (name.IsEmpty()) return 0;
    type = DMPub::GetTypeEnum(name);
    return 1;
  }
  return 0;
}

int RecordClearEntData(AcDbObjectId id, int bMarks, int bRecord) {
  COpenedObject<AcDbEntity> ent;
  if (!OpenEntityForRead(id, ent)) return 0;
  int result = 0;
  if (bMarks) result = ClearKindMarks(ent.get());
  if (bRecord) ClearModelRecord(ent.get(), result);
  return result;
}

}  // namespace CDictOpera2
