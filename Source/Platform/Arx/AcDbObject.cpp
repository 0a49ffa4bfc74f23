// Drawing objects: open state, erasing, XData and extension dictionaries.
#include "Arx/AcDbObject.h"

#include <algorithm>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbDictionary.h"

namespace {

// A null name counts as the empty name here, so callers can pass a raw pointer unchecked.
bool SameName(const CString& a, const ACHAR* b) { return vplat::CompareNoCaseAscii(a.str(), b ? b : L"") == 0; }

}  // namespace

Acad::ErrorStatus AcDbObject::checkWriteEnabled() const {
  return isWriteEnabled() ? Acad::eOk : Acad::eNotOpenForWrite;
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId owner) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_ownerId = owner;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Open state

bool AcDbObject::isReadEnabled() const { return !m_db || !m_opens.empty(); }

// One write level anywhere in the stack is enough, so an object opened for write and then again
// for read can still be changed.
bool AcDbObject::isWriteEnabled() const {
  return !m_db || std::find(m_opens.begin(), m_opens.end(), AcDb::kForWrite) != m_opens.end();
}

// Any mode other than kForWrite is stored as kForRead, so the other methods meet just two values.
// The database's level count rises here and falls in close(), and the two must stay paired.
void AcDbObject::pushOpen(AcDb::OpenMode mode) {
  m_opens.push_back(mode == AcDb::kForWrite ? AcDb::kForWrite : AcDb::kForRead);
  if (m_db) ++m_db->m_openLevels;
}

Acad::ErrorStatus AcDbObject::close() {
  if (!m_db) return Acad::eNotInDatabase;
  if (m_opens.empty()) return Acad::eNotOpenForRead;
  m_opens.pop_back();
  --m_db->m_openLevels;
  return Acad::eOk;
}

// With no write level present, the innermost one must be a read, so it is changed in place and the
// depth stays the same. Levels read, read become read, write, and the next close() leaves a single
// read.
Acad::ErrorStatus AcDbObject::upgradeOpen() {
  if (!m_db) return Acad::eNotInDatabase;
  if (m_opens.empty()) return Acad::eNotOpenForRead;
  if (isWriteEnabled()) return Acad::eWasOpenForWrite;
  m_opens.back() = AcDb::kForWrite;
  return Acad::eOk;
}

// This looks at the innermost level alone. Levels write, write become write, read, and the object
// stays write-enabled through the outer one.
Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (!m_db) return Acad::eNotInDatabase;
  if (m_opens.empty()) return Acad::eNotOpenForRead;
  if (m_opens.back() != AcDb::kForWrite) return Acad::eWasOpenForRead;
  m_opens.back() = AcDb::kForRead;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Erasing

AcDbDictionary* AcDbObject::ownerDictionary() const {
  // The owner is looked up by handle in this object's own database, so an owner id with another
  // database's serial must be turned away first.
  if (!m_db || m_ownerId.isNull() || m_ownerId.databaseSerial() != m_db->serialNumber()) return nullptr;
  AcDbDictionary* dict = AcDbDictionary::cast(m_db->objectAt(m_ownerId.handle()));
  // Being owned by a dictionary is not the same as being its entry: a dictionary also owns its
  // extension dictionary, which is not listed among its entries.
  return dict && dict->has(m_id) ? dict : nullptr;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (!m_db) return Acad::eNotInDatabase;
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  if (erasing) {
    if (m_erased) return Acad::eWasErased;
    if (AcDbDictionary* dict = ownerDictionary()) dict->entryErased(m_id);
    m_erased = true;
    return Acad::eOk;
  }
  if (!m_erased) return Acad::eOk;
  // ownerDictionary() would not do here, since its has() test expects an entry that is still
  // listed, and this one left when it was erased.
  if (!m_ownerId.isNull() && m_ownerId.databaseSerial() == m_db->serialNumber()) {
    if (AcDbDictionary* dict = AcDbDictionary::cast(m_db->objectAt(m_ownerId.handle()))) {
      if (Acad::ErrorStatus es = dict->entryUnerased(m_id)) return es;
    }
  }
  // Cleared last, so that a refusal by the dictionary leaves the object erased.
  m_erased = false;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// XData

std::vector<AcDbObject::AppData>::iterator AcDbObject::findApp(const ACHAR* name) {
  return std::find_if(m_xdata.begin(), m_xdata.end(), [name](const AppData& a) { return SameName(a.name, name); });
}

std::vector<AcDbObject::AppData>::const_iterator AcDbObject::findApp(const ACHAR* name) const {
  return std::find_if(m_xdata.begin(), m_xdata.end(), [name](const AppData& a) { return SameName(a.name, name); });
}

AcDbXDataList AcDbObject::xData(const ACHAR* appName) const {
  AcDbXDataList list;
  const bool all = !appName || !*appName;
  for (const AppData& app : m_xdata) {
    if (!all && !SameName(app.name, appName)) continue;
    // The 1001 item is rebuilt from the stored name. Data first set under "Pipe" and asked for as
    // "PIPE" therefore starts with "Pipe".
    list.append(AcDbXDataItem::appName(app.name));
    list.append(app.items);
    // setXData() keeps one entry per name, so the first match is the whole answer.
    if (!all) break;
  }
  return list;
}

std::vector<CString> AcDbObject::xDataApplications() const {
  std::vector<CString> names;
  for (const AppData& app : m_xdata) names.push_back(app.name);
  return names;
}

// Works in two passes: the list is split and checked, then applied. For 1001 "A", 1070 5, 1001
// "B", the first pass yields A with one item and B with none; the second stores A and removes B.
Acad::ErrorStatus AcDbObject::setXData(const AcDbXDataList& list) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Split into applications first, so that a bad list changes nothing.
  std::vector<AppData> given;
  for (const AcDbXDataItem& item : list) {
    if (!item.isValid()) return Acad::eInvalidInput;
    if (item.restype() == AcDb::kDxfRegAppName) {
      if (item.textValue().IsEmpty()) return Acad::eInvalidInput;
      given.push_back(AppData{item.textValue(), AcDbXDataList()});
      continue;
    }
    if (given.empty()) return Acad::eInvalidInput;
    given.back().items.append(item);
  }
  if (given.empty()) return Acad::eInvalidInput;
  for (AppData& app : given) {
    // Looked up afresh on each turn, because erasing or adding an entry invalidates iterators. An
    // application given twice finds its earlier result, so the later one wins.
    auto it = findApp(app.name.GetString());
    if (app.items.isEmpty()) {
      if (it != m_xdata.end()) m_xdata.erase(it);
    } else if (it != m_xdata.end()) {
      // Only the items are replaced; the entry keeps its position and its first spelling.
      it->items = std::move(app.items);
    } else {
      m_xdata.push_back(std::move(app));
    }
  }
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Extension dictionary

AcDbObjectId AcDbObject::extensionDictionary() const {
  // An erased dictionary is reported as none, which lets createExtensionDictionary() put a new one
  // in its place.
  return m_extDictId.isErased() ? AcDbObjectId() : m_extDictId;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  if (!m_db) return Acad::eNoDatabase;
  if (extensionDictionary().isValid()) return Acad::eAlreadyInDb;
  if (!AcDbDatabase::isUsableHandle(m_db->m_nextHandle)) return Acad::eOutOfHandles;
  auto dict = std::make_unique<AcDbDictionary>();
  // The owner is set before the insert, since the move leaves `dict` empty.
  dict->m_ownerId = m_id;
  m_extDictId = m_db->insert(std::move(dict), m_db->m_nextHandle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  const AcDbObjectId dictId = extensionDictionary();
  AcDbDictionary* dict = m_db && dictId.isValid() ? AcDbDictionary::cast(m_db->objectAt(dictId.handle())) : nullptr;
  if (!dict) {
    // Also drops a stored id whose dictionary has been erased.
    m_extDictId.setNull();
    return Acad::eOk;
  }
  if (dict->numEntries() > 0) return Acad::eContainerNotEmpty;
  // The flag is set directly because erase() would demand that the dictionary itself be open for
  // write.
  dict->setErasedFlag(true);
  m_extDictId.setNull();
  return Acad::eOk;
}
