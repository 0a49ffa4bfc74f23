// Dictionaries, extension dictionaries and XData on objects.
#include <gtest/gtest.h>

#include "Arx/Arx.h"
#include "Support/Printers.h"

namespace {

// Checks the keyed data that hangs on drawing objects: records in dictionaries, and XData lists
// filed under application names. DictionaryTest keeps the named objects dictionary open for write
// from SetUp to TearDown, and its helpers store records and list the keys in iteration order.
// XDataTest likewise keeps one entity open. Both fixtures end by demanding that nothing in the
// database is still open, so records and dictionaries opened within a test must be closed there.
class DictionaryTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(acdbOpenObject(nod, db.namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk); }
  void TearDown() override {
    if (nod) nod->close();
    EXPECT_EQ(db.numOpenObjects(), 0);
  }

  // Sets a new record as the entry `key` of the dictionary and closes it.
  AcDbObjectId Set(AcDbDictionary* dict, const ACHAR* key, Adesk::Int32 value) {
    auto* record = new AcDbXrecord();
    record->setValues({value});
    AcDbObjectId id;
    // setAt leaves the new record open, so it has to be closed here or TearDown would count it.
    EXPECT_EQ(dict->setAt(key, record, id), Acad::eOk);
    record->close();
    return id;
  }

  std::vector<CString> Keys(const AcDbDictionary* dict) {
    std::vector<CString> keys;
    for (auto it = dict->newIterator(); !it->done(); it->next()) keys.push_back(it->name());
    return keys;
  }

  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
};

TEST_F(DictionaryTest, SetAtReplacesTheEntryOfAKeyInAnyCaseInPlace) {
  const AcDbObjectId first = Set(nod, L"VOSWMMWKDATA", 1);
  Set(nod, L"VOSWMMClimateData", 2);
  // The same key in other letters replaces the record: the entry keeps its first spelling and its
  // place before the climate key, and the old record is erased.
  const AcDbObjectId second = Set(nod, L"voswmmwkdata", 3);

  EXPECT_EQ(nod->numEntries(), 2u);
  EXPECT_EQ(Keys(nod), (std::vector<CString>{L"VOSWMMWKDATA", L"VOSWMMClimateData"}));
  AcDbObjectId found;
  ASSERT_EQ(nod->getAt(L"VoSwmmWkData", found), Acad::eOk);
  EXPECT_EQ(found, second);
  EXPECT_TRUE(first.isErased());
  EXPECT_EQ(nod->getAt(L"missing", found), Acad::eKeyNotFound);
  // A failed lookup leaves the id as it was, so callers must go by the status and not by the id.
  EXPECT_EQ(found, second);
}

TEST_F(DictionaryTest, AnErasedEntryLeavesAndReturnsAtTheEnd) {
  const AcDbObjectId a = Set(nod, L"A", 1);
  Set(nod, L"B", 2);
  AcDbObject* entry = nullptr;
  ASSERT_EQ(nod->getAt(L"a", entry, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(entry->erase(), Acad::eOk);
  EXPECT_FALSE(nod->has(L"A"));
  EXPECT_EQ(nod->numEntries(), 1u);
  // The record is still open although erased, so it can be brought back through the same pointer.
  // Its entry then goes behind B, not back to its old place.
  ASSERT_EQ(entry->erase(false), Acad::eOk);
  entry->close();
  EXPECT_EQ(Keys(nod), (std::vector<CString>{L"B", L"A"}));
  EXPECT_TRUE(nod->has(a));
}

TEST_F(DictionaryTest, AnInjectedStoreFaultChangesNothing) {
  Set(nod, L"VOSWMMWKDATA", 1);
  // The fault is set in lower case and must still hit the key in capitals, as the dictionary's own
  // lookups do.
  db.setStoreFault(L"voswmmwkdata");
  auto* record = new AcDbXrecord();
  AcDbObjectId id;
  EXPECT_EQ(nod->setAt(L"VOSWMMWKDATA", record, id), Acad::eLockViolation);
  EXPECT_EQ(record->database(), nullptr);  // still the caller's
  delete record;
  AcDbObject* kept = nullptr;
  ASSERT_EQ(nod->getAt(L"VOSWMMWKDATA", kept, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(*AcDbXrecord::cast(kept)->values()[0].get<Adesk::Int32>(), 1);
  kept->close();
}

TEST_F(DictionaryTest, AnExtensionDictionaryIsReleasedOnlyWhenEmpty) {
  // This test does without the fixture's dictionary; the pointer is set to null so that TearDown
  // does not close it a second time.
  nod->close();
  nod = nullptr;
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, db.addObject(new AcDbEntity()), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(ent->createExtensionDictionary(), Acad::eOk);
  EXPECT_EQ(ent->createExtensionDictionary(), Acad::eAlreadyInDb);
  const AcDbObjectId dictId = ent->extensionDictionary();
  AcDbDictionary* ext = nullptr;
  ASSERT_EQ(acdbOpenObject(ext, dictId, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(ext->ownerId(), ent->objectId());
  Set(ext, L"VOSWMMWKDATA", 1);

  // One entry still stands, so the release is refused and the entity keeps its dictionary.
  EXPECT_EQ(ent->releaseExtensionDictionary(), Acad::eContainerNotEmpty);
  EXPECT_EQ(ent->extensionDictionary(), dictId);
  AcDbObject* entry = nullptr;
  ASSERT_EQ(ext->getAt(L"VOSWMMWKDATA", entry, AcDb::kForWrite), Acad::eOk);
  // Erasing the record takes its entry out of the dictionary, which leaves it empty and lets the
  // release below succeed.
  entry->erase();
  entry->close();
  ext->close();
  EXPECT_EQ(ent->releaseExtensionDictionary(), Acad::eOk);
  EXPECT_TRUE(ent->extensionDictionary().isNull());
  EXPECT_TRUE(dictId.isErased());
  EXPECT_EQ(ent->releaseExtensionDictionary(), Acad::eOk);  // nothing left to release
  ent->close();
}

// The entity is held open for write throughout because setXData refuses a read open.
class XDataTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(acdbOpenObject(ent, db.addObject(new AcDbEntity()), AcDb::kForWrite), Acad::eOk);
  }
  void TearDown() override {
    ent->close();
    EXPECT_EQ(db.numOpenObjects(), 0);
  }

  AcDbDatabase db;
  AcDbEntity* ent = nullptr;
};

TEST_F(XDataTest, ApplicationsAreFoundIgnoringCaseAndKeepOrderAndSpelling) {
  ASSERT_EQ(ent->setXData({AcDbXDataItem::appName(L"VOZELeNode"), AcDbXDataItem::string(L"")}), Acad::eOk);
  ASSERT_EQ(ent->setXData({AcDbXDataItem::appName(L"CivilOutlet"), AcDbXDataItem::string(L"Y")}), Acad::eOk);
  // This replaces the data of the first application: the value becomes 2, while the name keeps its
  // spelling and its place ahead of CivilOutlet.
  ASSERT_EQ(ent->setXData({AcDbXDataItem::appName(L"VOZELENODE"), AcDbXDataItem::string(L"2")}), Acad::eOk);

  EXPECT_EQ(ent->xDataApplications(), (std::vector<CString>{L"VOZELeNode", L"CivilOutlet"}));
  const AcDbXDataList mark = ent->xData(L"vozelenode");
  EXPECT_EQ(mark, (AcDbXDataList{AcDbXDataItem::appName(L"VOZELeNode"), AcDbXDataItem::string(L"2")}));
  // Two applications with a name and one string each make 4 items.
  EXPECT_EQ(ent->xData().length(), 4);
  EXPECT_TRUE(ent->xData(L"connRefEnt").isEmpty());
}

TEST_F(XDataTest, AListOfTheApplicationNameAloneRemovesIt) {
  ent->setXData({AcDbXDataItem::appName(L"A"), AcDbXDataItem::string(L"1"), AcDbXDataItem::appName(L"B"),
                 AcDbXDataItem::int16(2)});
  AcDbXDataList list = ent->xData(L"a");
  // Only the name item is left, which asks for the removal of A; B, set in the same call, stays.
  list.truncate(1);
  ASSERT_EQ(ent->setXData(list), Acad::eOk);
  EXPECT_EQ(ent->xDataApplications(), (std::vector<CString>{L"B"}));
}

TEST_F(XDataTest, AMalformedListChangesNothing) {
  const AcDbXDataList before{AcDbXDataItem::appName(L"A"), AcDbXDataItem::string(L"1")};
  ASSERT_EQ(ent->setXData(before), Acad::eOk);
  const AcDbXDataList bad[] = {
      {},
      {AcDbXDataItem::string(L"no application")},
      {AcDbXDataItem::appName(L"")},
      {AcDbXDataItem::appName(L"A"), AcDbXDataItem::text(1071, L"text under an integer code")},
      {AcDbXDataItem::appName(L"B"), AcDbXDataItem::string(L"2"), AcDbXDataItem()},
  };
  for (const AcDbXDataList& list : bad) {
    EXPECT_EQ(ent->setXData(list), Acad::eInvalidInput);
    // All the XData is compared, not just that of A: the last bad list opens with a sound part for
    // B, which must not be stored before the blank item is met.
    EXPECT_EQ(ent->xData(), before);
  }
}

}  // namespace
