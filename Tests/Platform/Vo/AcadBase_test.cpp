// The CAD base library: records under a key and as XData, handle texts,
// point and colour exchange, the XData holder, folders and named objects.
#include <gtest/gtest.h>

#include <memory>

#include "Arx/Arx.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Vo/AcadBase.h"

namespace {

// Checks that data stored through the VoAcadBase helpers reads back unchanged, and that a refused
// store leaves the object as it was. The record tests share a fixture with one database and one
// entity: Store and Load open an object, move values between it and a memory filer, and close it
// again. Points and colours travel through XML text instead, with the same exchange function
// storing and loading. This record mixes value types and includes empty text, negative numbers and
// non-ASCII text.
const AcDbFilerValueList kRecord = {Adesk::UInt32(100010), CString(L"J1"), CString(L""), Adesk::Int32(-4),
                                    Adesk::Int16(-2),      true,             0.1,          CString(L"雨量计")};

// Each test starts with a new database, made the working one, that holds a single entity. A test
// must close what it opens, because TearDown requires that no object is left open, and the working
// database is reset before the member it points to is destroyed.
class AcadBaseTest : public testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    entityId = db.addObject(new AcDbEntity());
  }
  void TearDown() override {
    EXPECT_EQ(db.numOpenObjects(), 0);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  // Opens, stores `values` under `key`, closes; the store's status.
  Acad::ErrorStatus Store(AcDbObjectId id, const ACHAR* key, const AcDbFilerValueList& values) {
    AcDbObject* obj = nullptr;
    // eOk is zero, so the condition is true only for a failure, and then there is no open object
    // to close.
    if (Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, AcDb::kForWrite)) return es;
    AcDbMemFiler filer(values);
    const Acad::ErrorStatus es = VoAcadBase::WriteObjectData(obj, key, &filer);
    obj->close();
    return es;
  }

  // Opens for read, reads `key` into `filer`, closes; the read's status.
  Acad::ErrorStatus Load(AcDbObjectId id, const ACHAR* key, AcDbMemFiler& filer) {
    AcDbObject* obj = nullptr;
    if (Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, AcDb::kForRead)) return es;
    const Acad::ErrorStatus es = VoAcadBase::ReadObjectData(obj, key, &filer);
    obj->close();
    return es;
  }

  AcDbDatabase db;
  // Kept as an id, not a pointer, so that each step can open the entity in the mode it needs.
  AcDbObjectId entityId;
};

TEST_F(AcadBaseTest, MemFilersAreNewAndEmpty) {
  std::unique_ptr<AcDbDwgFiler> plain(VoAcadBase::CreateMemFiler());
  std::unique_ptr<AcDbDwgFiler> onDb(VoAcadBase::CreateMemFiler(&db));
  EXPECT_EQ(plain->remainingValues(), 0);
  EXPECT_EQ(dynamic_cast<AcDbMemFiler*>(onDb.get())->database(), &db);
  onDb->writeString(L"名称");
  CString text;
  // Writing leaves the position behind the text, so the filer goes back to its start before the
  // read.
  dynamic_cast<AcDbMemFiler*>(onDb.get())->rewind();
  EXPECT_EQ(VoAcadBase::ReadString(onDb.get(), text), Acad::eOk);
  EXPECT_EQ(text, CString(L"名称"));
}

TEST_F(AcadBaseTest, RecordUnderAKeyReadsBackFromItsStart) {
  const AcDbObjectId nodId = db.namedObjectsDictionaryId();
  for (AcDbObjectId id : {entityId, nodId}) {
    SCOPED_TRACE(id == nodId ? "named-object dictionary" : "entity");
    ASSERT_EQ(Store(id, L"VOSWMMWKDATA", kRecord), Acad::eOk);
    AcDbMemFiler filer(AcDbFilerValueList{Adesk::Int32(1)});
    filer.readUInt32(nullptr);  // leaves the filer failed: the read must start it afresh
    // The key differs from the stored one in case only and must still be found.
    ASSERT_EQ(Load(id, L"voswmmwkdata", filer), Acad::eOk);
    EXPECT_EQ(filer.values(), kRecord);
    // The filer comes back positioned at the first value, so a caller can read at once without a
    // rewind.
    EXPECT_EQ(filer.position(), 0);
    EXPECT_EQ(filer.filerStatus(), Acad::eOk);
  }
  // The entity's record is in its extension dictionary, the dictionary's its own entry.
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, entityId, AcDb::kForRead), Acad::eOk);
  AcDbDictionary* ext = nullptr;
  ASSERT_EQ(acdbOpenObject(ext, ent->extensionDictionary(), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(ext->has(L"VOSWMMWKDATA"));
  ext->close();
  ent->close();
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(acdbOpenObject(nod, nodId, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(nod->has(L"VOSWMMWKDATA"));
  nod->close();
}

TEST_F(AcadBaseTest, StoringTwiceLeavesOneRecordTheSecond) {
  const AcDbFilerValueList second = {Adesk::UInt32(100010), CString(L"second")};
  ASSERT_EQ(Store(db.namedObjectsDictionaryId(), L"VOSWMMClimateData", kRecord), Acad::eOk);
  // The two keys differ only in case and name the same entry, so this store replaces the first
  // record and the dictionary keeps one entry.
  ASSERT_EQ(Store(db.namedObjectsDictionaryId(), L"VOSWMMCLIMATEDATA", second), Acad::eOk);
  AcDbMemFiler filer;
  ASSERT_EQ(Load(db.namedObjectsDictionaryId(), L"VOSWMMClimateData", filer), Acad::eOk);
  EXPECT_EQ(filer.values(), second);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(acdbOpenObject(nod, db.namedObjectsDictionaryId(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(nod->numEntries(), 1u);
  nod->close();
}

TEST_F(AcadBaseTest, StoringOverARecordReplacesItInPlace) {
  const AcDbFilerValueList second = {Adesk::UInt32(100010), CString(L"second")};
  for (AcDbObjectId id : {entityId, db.namedObjectsDictionaryId()}) {
    ASSERT_EQ(Store(id, L"VOSWMMWKDATA", kRecord), Acad::eOk);
    // Counted after the first store, because that one does add objects: the record and, for the
    // entity, its extension dictionary.
    const int objects = db.numObjects();
    for (int round = 0; round < 3; ++round) {
      // Rounds 0, 1 and 2 store second, kRecord and second again, so the record read back
      // afterwards is second.
      ASSERT_EQ(Store(id, L"voswmmwkdata", round % 2 ? kRecord : second), Acad::eOk);
      EXPECT_EQ(db.numObjects(), objects);  // no erased record left behind per store
    }
    AcDbMemFiler filer;
    ASSERT_EQ(Load(id, L"VOSWMMWKDATA", filer), Acad::eOk);
    EXPECT_EQ(filer.values(), second);
  }
  // An injected refusal of the key still holds for a record already there.
  db.setStoreFault(L"VOSWMMWKDATA");
  EXPECT_EQ(Store(entityId, L"VOSWMMWKDATA", kRecord), Acad::eLockViolation);
  // The fault is lifted before loading, to show that the refused store left the older values in
  // place.
  db.clearFaults();
  AcDbMemFiler filer;
  ASSERT_EQ(Load(entityId, L"VOSWMMWKDATA", filer), Acad::eOk);
  EXPECT_EQ(filer.values(), second);
}

TEST_F(AcadBaseTest, ReadingAMissingKeyFailsAndLeavesTheFiler) {
  AcDbMemFiler filer(AcDbFilerValueList{CString(L"defaults")});
  EXPECT_EQ(Load(entityId, L"VOSWMMWKDATA", filer), Acad::eKeyNotFound);  // no extension dictionary
  // A record under another key gives the entity an extension dictionary, so the next load fails on
  // the missing entry and not on a missing dictionary.
  ASSERT_EQ(Store(entityId, L"OTHER", kRecord), Acad::eOk);
  EXPECT_EQ(Load(entityId, L"VOSWMMWKDATA", filer), Acad::eKeyNotFound);
  EXPECT_EQ(Load(db.namedObjectsDictionaryId(), L"VOSWMMWKDATA", filer), Acad::eKeyNotFound);
  EXPECT_EQ(filer.values(), AcDbFilerValueList{CString(L"defaults")});
}

TEST_F(AcadBaseTest, AFailedStoreChangesNothing) {
  AcDbMemFiler failed(kRecord);
  // The read below runs into the planned failure. The filer still holds its values, but its failed
  // state alone must make the store refuse it.
  failed.failAtValue(1);
  Adesk::UInt32 v = 0;
  failed.readUInt32(&v);
  db.setStoreFault(L"FAULTY");

  struct Case {
    const char* what;
    AcDb::OpenMode mode;
    const ACHAR* key;
    // Null means that the row uses the sound filer made in the loop, so that only the named
    // condition can cause the refusal.
    AcDbDwgFiler* filer;
    Acad::ErrorStatus expected;
  } cases[] = {
      {"open for read", AcDb::kForRead, L"VOSWMMWKDATA", nullptr, Acad::eNotOpenForWrite},
      {"failed filer", AcDb::kForWrite, L"VOSWMMWKDATA", &failed, Acad::eFilerError},
      {"empty key", AcDb::kForWrite, L"", nullptr, Acad::eInvalidInput},
      {"refused key", AcDb::kForWrite, L"faulty", nullptr, Acad::eLockViolation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbMemFiler good(kRecord);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, entityId, c.mode), Acad::eOk);
    EXPECT_EQ(VoAcadBase::WriteObjectData(obj, c.key, c.filer ? c.filer : &good), c.expected);
    EXPECT_TRUE(obj->extensionDictionary().isNull());  // not even an empty one is left
    obj->close();
  }
}

TEST_F(AcadBaseTest, XDataRecordReadsBackWhole) {
  AcDbFilerValueList big = kRecord;
  big.push_back(CString(std::wstring(300, L'长')));  // spans several chunks
  // The records go to the same entity and application in turn. The empty one comes after the
  // longest, so chunks left over from it would show up as extra values.
  const AcDbFilerValueList records[] = {kRecord, big, {}};
  for (const AcDbFilerValueList& values : records) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, entityId, AcDb::kForWrite), Acad::eOk);
    AcDbMemFiler out(values);
    EXPECT_EQ(VoAcadBase::WriteXDataRecord(ent, L"VOSWMMWXData", &out), Acad::eOk);
    // Starts with an unrelated value, which a successful read must discard, even when the stored
    // record is empty.
    AcDbMemFiler in(AcDbFilerValueList{Adesk::Int32(5)});
    EXPECT_EQ(VoAcadBase::ReadXDataRecord(ent, L"voswmmwxdata", &in), Acad::eOk);
    EXPECT_EQ(in.values(), values);
    EXPECT_EQ(in.position(), 0);
    ent->close();
  }
}

TEST_F(AcadBaseTest, MissingOrDamagedXDataRecordIsRefused) {
  // The good list has the application name at index 0, the layout number at 1, the count of
  // values, here 2, at 2, and the binary chunk with the values at 3. The cases below rely on these
  // positions.
  const AcDbXDataList good = VoAcadBase::EncodeXDataRecord(L"App", {CString(L"ab"), true});
  // Copies the good list with one item exchanged, so that a case differs from a valid record in a
  // single place.
  auto with = [&](int index, const AcDbXDataItem& item) {
    AcDbXDataList list;
    for (int i = 0; i < good.length(); ++i) list.append(i == index ? item : good[i]);
    return list;
  };
  AcDbXDataList extra = good;
  extra.append(AcDbXDataItem::string(L"x"));
  std::vector<Adesk::UInt8> bytes = good[3].binaryValue();
  auto chunk = [&](std::vector<Adesk::UInt8> b) { return with(3, AcDbXDataItem::binary(b)); };
  // The record ends with the bool, so dropping the last byte cuts that value off, while setting it
  // to 2 below gives a bool that is neither 0 nor 1.
  std::vector<Adesk::UInt8> truncated(bytes.begin(), bytes.end() - 1);
  std::vector<Adesk::UInt8> badBool = bytes;
  badBool.back() = 2;
  std::vector<Adesk::UInt8> hugeString = {5, 0xFF, 0xFF, 0xFF, 0x7F};

  // The count has to agree with the bytes exactly. With two values stored, 3 asks for one that is
  // not there and 1 leaves bytes unread, and both are refused.
  const struct {
    const char* what;
    AcDbXDataList list;
  } cases[] = {
      {"layout number", with(1, AcDbXDataItem::int16(2))},
      {"count above the values", with(2, AcDbXDataItem::int32(3))},
      {"count below the values", with(2, AcDbXDataItem::int32(1))},
      {"negative count", with(2, AcDbXDataItem::int32(-1))},
      {"foreign item", extra},
      {"truncated value", chunk(truncated)},
      {"bool out of range", chunk(badBool)},
      {"unknown kind", chunk({9})},
      {"string longer than the bytes",
       AcDbXDataList{good[0], good[1], AcDbXDataItem::int32(1), AcDbXDataItem::binary(hugeString)}},
      {"header only", AcDbXDataList{AcDbXDataItem::appName(L"App")}},
  };
  // The 7 must survive each refusal, so decoded values may reach the caller only once the whole
  // record has proved valid.
  AcDbFilerValueList values = {Adesk::Int32(7)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VoAcadBase::DecodeXDataRecord(c.list, values), Acad::eFilerError);
    EXPECT_EQ(values, AcDbFilerValueList{Adesk::Int32(7)});
  }

  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, entityId, AcDb::kForWrite), Acad::eOk);
  AcDbMemFiler filer(AcDbFilerValueList{CString(L"kept")});
  // An application without data gives eKeyNotFound, and data that cannot be decoded gives
  // eFilerError, so callers can tell a missing record from a damaged one.
  EXPECT_EQ(VoAcadBase::ReadXDataRecord(ent, L"App", &filer), Acad::eKeyNotFound);
  ent->setXData(chunk(truncated));
  EXPECT_EQ(VoAcadBase::ReadXDataRecord(ent, L"App", &filer), Acad::eFilerError);
  EXPECT_EQ(filer.values(), AcDbFilerValueList{CString(L"kept")});
  ent->close();
}

TEST_F(AcadBaseTest, HandleTextsNameObjectsOfTheirDatabase) {
  const AcDbObjectId big = db.addObject(new AcDbEntity(), AcDbHandle(0x1A2B));
  // Handles are unique only within a database. This object makes 7777 a real handle, but not one
  // that db can resolve.
  AcDbDatabase other;
  const AcDbObjectId foreign = other.addObject(new AcDbEntity(), AcDbHandle(0x7777));
  EXPECT_EQ(VoAcadBase::IdToHandleText(big), CString(L"1A2B"));
  EXPECT_EQ(VoAcadBase::IdToHandleText(AcDbObjectId()), CString(L"0"));

  // The text is read as one whole hexadecimal number: outer blanks, leading zeros and letter case
  // do not matter, but an inner blank or a 0x prefix makes it invalid. "0" is the text of a null
  // id and names no object.
  struct Case {
    const ACHAR* text;
    AcDbObjectId expected;  // null: not found
  } cases[] = {
      {L"1A2B", big},   {L"1a2b", big},  {L"  1A2B\t", big}, {L"01A2B", big}, {L"1A2B0", AcDbObjectId()},
      {L"", AcDbObjectId()}, {L"0", AcDbObjectId()}, {L"1A 2B", AcDbObjectId()}, {L"0x1A2B", AcDbObjectId()},
      {L"7777", AcDbObjectId()},  // an object of another database
      {L"FFFFFFFFFFFFFFFFF", AcDbObjectId()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.text));
    // Starts as a valid id, so that a failed lookup has to be seen setting it to null; otherwise a
    // caller could go on with a stale object.
    AcDbObjectId id = entityId;
    const Acad::ErrorStatus es = VoAcadBase::HandleTextToId(&db, c.text, id, 0);
    EXPECT_EQ(es == Acad::eOk, !c.expected.isNull());
    EXPECT_EQ(id, c.expected);
  }
  AcDbObjectId id;
  EXPECT_EQ(VoAcadBase::HandleTextToId(&other, L"7777", id), Acad::eOk);
  EXPECT_EQ(id, foreign);
  EXPECT_EQ(VoAcadBase::HandleTextToId(nullptr, L"7777", id), Acad::eNoDatabase);
  EXPECT_TRUE(id.isNull());
  // Every id's text names it again.
  AcDbObjectId back;
  ASSERT_EQ(VoAcadBase::HandleTextToId(&db, VoAcadBase::IdToHandleText(entityId), back), Acad::eOk);
  EXPECT_EQ(back, entityId);
}

TEST(PointExchange, StoredPointsLoadBackExactly) {
  const AcGePoint3d points[] = {AcGePoint3d(0.1, -2.5, 0), AcGePoint3d(1e-300, 123456789.125, -0.0),
                                AcGePoint3d(3.141592653589793, 1e21, -7)};
  for (const AcGePoint3d& p : points) {
    // PX_Point stores and loads through the same reference parameter, so it needs a copy that may
    // be changed.
    AcGePoint3d stored = p;
    const std::string xml = vtest::StoreXml([&](CXTPPropExchange* px) { VoAcadBase::PX_Point(px, L"ptPosi", stored); });
    AcGePoint3d loaded;
    bool ok = false;
    ASSERT_TRUE(vtest::LoadXml(xml, [&](CXTPPropExchange* px) { ok = VoAcadBase::PX_Point(px, L"ptPosi", loaded); }));
    EXPECT_TRUE(ok);
    // Compared for exact equality, so the stored text must carry enough digits to restore each
    // double, such as 0.1 or 1e-300.
    EXPECT_EQ(loaded.x, p.x);
    EXPECT_EQ(loaded.y, p.y);
    EXPECT_EQ(loaded.z, p.z);
  }
  // Pins the text form itself, three numbers with commas and no blanks, which a round trip alone
  // would not notice changing.
  EXPECT_NE(vtest::StoreXml([](CXTPPropExchange* px) {
              AcGePoint3d p(0.5, 2, -3);
              VoAcadBase::PX_Point(px, L"ptPosi", p);
            }).find("0.5,2,-3"),
            std::string::npos);
}

// A missing key counts as success and keeps the caller's value as the default, whereas a key with
// unusable text is a failure. An empty element belongs to the second kind.
TEST(PointExchange, MissingKeyKeepsThePointAndBadTextFails) {
  struct Case {
    const char* xml;
    bool ok;
  } cases[] = {
      {"<Root/>", true},
      {"<Root><ptPosi>1,2</ptPosi></Root>", false},
      {"<Root><ptPosi>1,2,3,4</ptPosi></Root>", false},
      {"<Root><ptPosi>1,2,z</ptPosi></Root>", false},
      {"<Root><ptPosi></ptPosi></Root>", false},
      {"<Root><ptPosi>1,,3</ptPosi></Root>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    AcGePoint3d p(9, 9, 9);
    // Starts as the opposite of what is expected, so the check also fails if the callback never
    // runs.
    bool ok = !c.ok;
    ASSERT_TRUE(vtest::LoadXml(c.xml, [&](CXTPPropExchange* px) { ok = VoAcadBase::PX_Point(px, L"ptPosi", p); }));
    EXPECT_EQ(ok, c.ok);
    // "1,2,z" holds two good numbers before the bad one, so the point may change only after the
    // whole text has been accepted.
    EXPECT_EQ(p.x, 9);
    EXPECT_EQ(p.z, 9);
  }
  AcGePoint3d p;
  // Blanks around the numbers and exponents are accepted: -3e2 loads as -300.
  ASSERT_TRUE(vtest::LoadXml("<Root><ptPosi> 1 , 2.5 ,-3e2 </ptPosi></Root>",
                             [&](CXTPPropExchange* px) { EXPECT_TRUE(VoAcadBase::PX_Point(px, L"ptPosi", p)); }));
  EXPECT_EQ(p.y, 2.5);
  EXPECT_EQ(p.z, -300);
}

TEST(ColorExchange, BothFormsLoadBackAndBadIndicesFail) {
  AcCmColor color;
  // Index 256 has to survive the round trip, while 300 further down is out of range and leaves the
  // colour unchanged.
  color.setColorIndex(256);
  // The argument type picks the overload: this one stores a plain 32-bit value, which is not held
  // to the range of a colour index.
  Adesk::UInt32 value = 0xFF8000u;
  const std::string xml = vtest::StoreXml([&](CXTPPropExchange* px) {
    VoAcadBase::PX_Color(px, L"LayerColor", color);
    VoAcadBase::PX_Color(px, L"TitleTextColor", value);
  });
  AcCmColor loadedColor;
  Adesk::UInt32 loadedValue = 0;
  ASSERT_TRUE(vtest::LoadXml(xml, [&](CXTPPropExchange* px) {
    EXPECT_TRUE(VoAcadBase::PX_Color(px, L"LayerColor", loadedColor));
    EXPECT_TRUE(VoAcadBase::PX_Color(px, L"TitleTextColor", loadedValue));
  }));
  EXPECT_EQ(loadedColor, color);
  EXPECT_EQ(loadedValue, 0xFF8000u);

  AcCmColor kept;
  ASSERT_TRUE(vtest::LoadXml("<Root><C>300</C></Root>",
                             [&](CXTPPropExchange* px) { EXPECT_FALSE(VoAcadBase::PX_Color(px, L"C", kept)); }));
  EXPECT_EQ(kept, AcCmColor());
}

TEST_F(AcadBaseTest, XDataHolderWritesAndReadsOneApplication) {
  const AcDbObjectId border = db.addObject(new AcDbEntity());
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, entityId, AcDb::kForWrite), Acad::eOk);
  CXDataReader writer(L"connRefEnt", &db);
  EXPECT_TRUE(writer.AddValue(1000, L"Y"));
  EXPECT_TRUE(writer.AddValue(1005, border.handle()));
  EXPECT_TRUE(writer.AddValue(1000, CString(L"second")));
  // The text is converted to a number for this integer code, so it reads back as 12 without the
  // blanks.
  EXPECT_TRUE(writer.AddValue(1070, L" 12 "));
  // Code 1070 holds a 16-bit integer, at most 32767, so 70000 does not fit.
  EXPECT_FALSE(writer.AddValue(1070, 70000));
  EXPECT_FALSE(writer.AddValue(1005, L"not hex"));
  // Code 1001 is the application name that begins a block of XData, so it cannot be one of the
  // values inside it.
  EXPECT_FALSE(writer.AddValue(1001, L"another application"));
  // 999 lies below the XData codes, which begin at 1000.
  EXPECT_FALSE(writer.AddValue(999, L"x"));
  ASSERT_EQ(writer.Write(ent), Acad::eOk);

  CXDataReader reader(L"CONNREFENT", &db);
  ASSERT_TRUE(reader.Read(ent));
  CString text(L"unchanged");
  EXPECT_TRUE(reader.GetString(1005, text, 0));
  EXPECT_EQ(text, VoAcadBase::IdToHandleText(border));
  // The index counts from 0 among values of the same code only. Index 1 skips the handle stored in
  // between and finds "second", and index 2 finds nothing.
  EXPECT_TRUE(reader.GetString(1000, text, 1));
  EXPECT_EQ(text, CString(L"second"));
  EXPECT_TRUE(reader.GetString(1070, text));
  EXPECT_EQ(text, CString(L"12"));
  text = L"unchanged";
  EXPECT_FALSE(reader.GetString(1000, text, 2));
  EXPECT_FALSE(reader.GetString(1040, text));
  EXPECT_EQ(text, CString(L"unchanged"));

  CXDataReader mark(L"VOZELeNode", &db);
  // One empty text is enough to make the application appear on the entity.
  mark.AddValue(1000, L"");
  ASSERT_EQ(mark.Write(ent), Acad::eOk);
  CStringArray names;
  VoAcadBase::GetXDataAppNames(ent, names);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], CString(L"connRefEnt"));
  EXPECT_EQ(names[1], CString(L"VOZELeNode"));

  // An empty holder removes its application.
  CXDataReader(L"connRefEnt", &db).Write(ent);
  EXPECT_FALSE(reader.Read(ent));
  // A failed Read also drops the values that the reader held from its earlier success.
  EXPECT_EQ(reader.GetCount(), 0);
  ent->close();
}

TEST(Environment, FoldersEndInABackslashOrAreEmpty) {
  // A missing backslash is added, a final forward slash is replaced by one, and an empty folder
  // stays empty instead of becoming a lone backslash, which would mean the root.
  vplat::SetEnvironmentFolders(L"C:\\Users\\me\\VoData", L"/opt/vo/", L"");
  vplat::SetCurrentProjectFolder(L"D:\\项目\\");
  // The reference stays usable while the settings change: the last check reads the new, empty
  // folder through it.
  const VoAcadBase::CAcadEnvironment& env = VoAcadBase::GetEnvironment();
  EXPECT_EQ(env.GetUserDataFolder(), CString(L"C:\\Users\\me\\VoData\\"));
  EXPECT_EQ(env.GetInstallFolder(), CString(L"/opt/vo\\"));
  EXPECT_EQ(env.GetProjectFolder(), CString(L""));
  // This function follows the current project set separately, so it has a value while the
  // environment's own project folder is empty.
  EXPECT_EQ(VoAcadBase::GetProjectFolder(), CString(L"D:\\项目\\"));
  // These settings outlive the test, so they are cleared for the tests that follow.
  vplat::SetEnvironmentFolders(L"", L"", L"");
  vplat::SetCurrentProjectFolder(L"");
  EXPECT_EQ(env.GetUserDataFolder(), CString(L""));
}

TEST_F(AcadBaseTest, NamedObjectsAreAddedOnceAndFoundByTheirRegisteredValue) {
  auto* cs = new AcDbObject();
  AcDbObjectId id;
  ASSERT_EQ(VoAcadBase::AddNamedObject(&db, L"测量坐标系", cs, id), Acad::eOk);
  // On success the object belongs to the database and is still open for write, so the caller has
  // to close it.
  EXPECT_TRUE(cs->isWriteEnabled());
  EXPECT_EQ(VoAcadBase::RegisterObjectId(id, L"SurveyCS"), Acad::eOk);
  cs->close();

  auto* again = new AcDbObject();
  AcDbObjectId second;
  EXPECT_EQ(VoAcadBase::AddNamedObject(&db, L"测量坐标系", again, second), Acad::eDuplicateKey);
  // A duplicate name leaves the new object outside the database. The caller still owns it and must
  // delete it, not close it.
  EXPECT_EQ(again->database(), nullptr);
  delete again;

  AcDbObjectId found;
  EXPECT_TRUE(VoAcadBase::FindRegisteredObjectId(&db, L"SurveyCS", found));
  EXPECT_EQ(found, id);
  AcDbDatabase other;
  // The value is looked up per database, so the same text finds nothing in another one.
  EXPECT_FALSE(VoAcadBase::FindRegisteredObjectId(&other, L"SurveyCS", found));
  CString value;
  EXPECT_TRUE(VoAcadBase::GetRegisteredValue(id, value));
  EXPECT_EQ(value, CString(L"SurveyCS"));
  // A null id has no object to carry the value and is refused.
  EXPECT_EQ(VoAcadBase::RegisterObjectId(AcDbObjectId(), L"x"), Acad::eUnknownHandle);
}

}  // namespace
