// Dictionaries of named entries.
#include "Arx/AcDbDictionary.h"

#include <algorithm>

#include "Arx/AcDbDatabase.h"

namespace {

// A null key compares as "", which matches no entry because setAt refuses empty keys.
bool SameKey(const CString& a, const ACHAR* b) { return vplat::CompareNoCaseAscii(a.str(), b ? b : L"") == 0; }

}  // namespace

// A linear scan in entry order. setAt reuses the entry of a matching key and entryUnerased refuses
// a taken one, so the first match is the only one.
std::vector<AcDbDictionary::Entry>::iterator AcDbDictionary::find(const ACHAR* key) {
  return std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return SameKey(e.key, key); });
}

std::vector<AcDbDictionary::Entry>::const_iterator AcDbDictionary::find(const ACHAR* key) const {
  return std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return SameKey(e.key, key); });
}

std::vector<AcDbDictionary::Entry>::iterator AcDbDictionary::find(AcDbObjectId id) {
  return std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
}

std::vector<AcDbDictionary::Entry>::const_iterator AcDbDictionary::find(AcDbObjectId id) const {
  return std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const {
  auto it = find(key);
  if (it == m_entries.end()) return Acad::eKeyNotFound;
  id = it->id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getAt(key, id)) return es;
  // Erased objects are not asked for, so an entry whose object is erased gives eWasErased and a
  // null pointer.
  return acdbOpenAcDbObject(obj, id, mode, false);
}

bool AcDbDictionary::has(const ACHAR* key) const { return find(key) != m_entries.end(); }

bool AcDbDictionary::has(AcDbObjectId id) const { return !id.isNull() && find(id) != m_entries.end(); }

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, CString& key) const {
  auto it = find(id);
  if (id.isNull() || it == m_entries.end()) return Acad::eKeyNotFound;
  key = it->key;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* value, AcDbObjectId& id) {
  if (!key || !*key) return Acad::eInvalidInput;
  if (!value) return Acad::eNullObjectPointer;
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  AcDbDatabase* db = database();
  if (!db) return Acad::eNoDatabase;
  if (value->database() && value->database() != db) return Acad::eWrongDatabase;
  if (value == this) return Acad::eInvalidInput;
  // Asked after the argument checks because the question counts as a store: a call refused above
  // must not use up a pass of a one-time fault.
  if (Acad::ErrorStatus es = db->storeFault(key)) return es;

  auto it = find(key);
  // Setting the same object again must stop here. Otherwise the code below would drop its entry as
  // held under another key and append it anew, losing its place and first spelling.
  if (it != m_entries.end() && it->id == value->objectId()) {
    id = it->id;
    return Acad::eOk;
  }
  if (!value->database()) {
    AcDbObjectId added;
    // Done before any entry is touched, so running out of handles leaves the dictionary unchanged
    // and the value with the caller.
    if (Acad::ErrorStatus es = db->addAcDbObject(added, value)) return es;
  }
  // A value held under another key of this dictionary moves to this one.
  auto held = find(value->objectId());
  // With A holding X and B holding Y, setting B to X drops A, gives B the object X and erases Y.
  // The erase invalidates iterators, so the key is looked up again.
  if (held != m_entries.end()) {
    m_entries.erase(held);
    it = find(key);
  }
  if (it != m_entries.end()) {
    // Fetched before the entry's id is overwritten, since that id is the only link to the old
    // object here.
    AcDbObject* old = db->objectAt(it->id.handle());
    it->id = value->objectId();
    if (old && !old->isErased()) {
      old->m_ownerId.setNull();
      old->setErasedFlag(true);
    }
  } else {
    // Only a new key is appended; a replaced entry keeps its position and its stored spelling.
    m_entries.push_back(Entry{CString(key), value->objectId()});
  }
  value->m_ownerId = objectId();
  id = value->objectId();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId ignored;
  return remove(key, ignored);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& id) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  auto it = find(key);
  if (it == m_entries.end()) return Acad::eKeyNotFound;
  id = it->id;
  // The object stays in the database, not erased but without an owner.
  if (AcDbObject* obj = database() ? database()->objectAt(id.handle()) : nullptr) obj->m_ownerId.setNull();
  m_entries.erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
  CString key;
  if (Acad::ErrorStatus es = nameAt(id, key)) return es;
  // Removal by key does the write check, so an id that is no entry gives eKeyNotFound even when
  // the dictionary is not open for write.
  return remove(key.GetString());
}

// Moves the entry, key included, to the erased list so that entryUnerased can restore it under its
// name. The copy is made before the erase invalidates the iterator.
void AcDbDictionary::entryErased(AcDbObjectId id) {
  auto it = find(id);
  if (it == m_entries.end()) return;
  m_erasedEntries.push_back(*it);
  m_entries.erase(it);
}

Acad::ErrorStatus AcDbDictionary::entryUnerased(AcDbObjectId id) {
  auto it = std::find_if(m_erasedEntries.begin(), m_erasedEntries.end(),
                         [id](const Entry& e) { return e.id == id; });
  // No record means the object did not leave this dictionary by erasing, so there is nothing to
  // restore and that is no error.
  if (it == m_erasedEntries.end()) return Acad::eOk;
  // The key may have been given to another object meanwhile; the record is kept, so a later
  // attempt can succeed once the key is free.
  if (has(it->key.GetString())) return Acad::eDuplicateKey;
  // Restored at the end, not in its old place: erasing and unerasing A in A, B, C gives B, C, A.
  m_entries.push_back(*it);
  m_erasedEntries.erase(it);
  return Acad::eOk;
}

// Copies keys and ids, so later changes to the dictionary neither disturb the walk nor show up in
// it.
std::unique_ptr<AcDbDictionaryIterator> AcDbDictionary::newIterator() const {
  auto iter = std::unique_ptr<AcDbDictionaryIterator>(new AcDbDictionaryIterator());
  for (const Entry& e : m_entries) iter->m_entries.push_back(AcDbDictionaryIterator::Entry{e.key, e.id});
  return iter;
}

// The iterator starts on the first entry, so read before stepping. With two entries the first call
// returns true, the second false, and further calls leave the position at the end.
bool AcDbDictionaryIterator::next() {
  if (done()) return false;
  ++m_pos;
  return !done();
}

CString AcDbDictionaryIterator::name() const { return done() ? CString() : m_entries[m_pos].key; }

AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId() : m_entries[m_pos].id; }

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode, bool openErased) const {
  obj = nullptr;
  if (done()) return Acad::eInvalidIndex;
  // The snapshot may hold an object erased since it was made; opening that gives eWasErased unless
  // openErased is set.
  return acdbOpenAcDbObject(obj, m_entries[m_pos].id, mode, openErased);
}
