// AcDbDictionary: named entries of object ids, as the named-object
// dictionary and the extension dictionaries keep them.
//
// Entries stay in the order they were added; keys compare ignoring ASCII case
// and keep the spelling they were first given. The dictionary owns its
// entries: an entry is an object of the same database whose owner is the
// dictionary. Reading needs no open; changing needs the dictionary open for
// write (or not yet in a database).
#pragma once

#include <memory>
#include <vector>

#include "Arx/AcDbObject.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcRxDerived<AcDbDictionary, AcDbObject> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbDictionary";

  // Lookups; eKeyNotFound (the id left as it was) when there is no such entry.
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;
  // Opens the entry of that key; the open's status, or eKeyNotFound.
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode) const;
  bool has(const ACHAR* key) const;
  bool has(AcDbObjectId id) const;
  // The key of an entry; eKeyNotFound when the id is no entry.
  Acad::ErrorStatus nameAt(AcDbObjectId id, CString& key) const;
  Adesk::UInt32 numEntries() const { return static_cast<Adesk::UInt32>(m_entries.size()); }

  // Sets the entry `key` to `value`: an object not in a database is added to
  // the dictionary's database and left open for write (the caller closes it);
  // an object of the same database is taken as it is. An entry of that key
  // already there keeps its place and name and gets the new object, and its
  // old object is erased. `id` receives the value's id.
  // Failures change nothing, and a new value then still belongs to the caller:
  // eInvalidInput (empty key), eNullObjectPointer, eNotOpenForWrite,
  // eNoDatabase (the dictionary is in none), eWrongDatabase, and a status
  // injected for the key (AcDbDatabase::setStoreFault).
  Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* value, AcDbObjectId& id);
  // Removes the entry from the dictionary without erasing its object (whose
  // owner becomes null); eKeyNotFound when there is none.
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& id);
  Acad::ErrorStatus remove(AcDbObjectId id);

  // Walks the entries present when it is made, in order; the caller owns it.
  std::unique_ptr<AcDbDictionaryIterator> newIterator() const;

 private:
  friend class AcDbObject;

  struct Entry {
    CString key;
    AcDbObjectId id;
  };

  std::vector<Entry>::iterator find(const ACHAR* key);
  std::vector<Entry>::const_iterator find(const ACHAR* key) const;
  std::vector<Entry>::iterator find(AcDbObjectId id);
  std::vector<Entry>::const_iterator find(AcDbObjectId id) const;
  // An entry's object was erased / unerased.
  void entryErased(AcDbObjectId id);
  Acad::ErrorStatus entryUnerased(AcDbObjectId id);

  std::vector<Entry> m_entries;
  std::vector<Entry> m_erasedEntries;  // entries left by erasing, for unerasing
};

// A snapshot of a dictionary's entries, walked in order.
class AcDbDictionaryIterator {
 public:
  bool done() const { return m_pos >= m_entries.size(); }
  // Steps to the next entry; false when there is none.
  bool next();
  // The current entry's key and id ("" and the null id when done).
  CString name() const;
  AcDbObjectId objectId() const;
  // Opens the current entry; eInvalidIndex when done.
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode, bool openErased = false) const;

 private:
  friend class AcDbDictionary;
  struct Entry {
    CString key;
    AcDbObjectId id;
  };
  std::vector<Entry> m_entries;
  std::size_t m_pos = 0;
};
