// Model records on drawing objects: save and load through the record
// templates on built drawings, on every failure path, with nothing left open.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DMOptions.h"
#include "Support/DrawingBuilder.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "entities/Climate.h"
#include "entities/Gage.h"
#include "entities/Link.h"
#include "services/EntDataIO.h"

namespace {

using vtest::DrawingBuilder;
using vtest::FilerSeq;
using vtest::SameValues;
using vtest::Written;

// Sets texts, an enum and a number, two of the texts with Chinese characters, so that the round
// trip compares more than default values.
SysEntity::CEDGage SampleGage() {
  SysEntity::CEDGage gage;
  gage.SetId(L"RG1");
  gage.SetDesc(L"雨量计");
  gage.SetTag(L"north");
  gage.SetTseriesName(L"TS-2年");
  gage.SetStaID(L"ST9");
  gage.SetRainFType(SysEntity::eRainCumulative);
  gage.SetRainInterVal(L"00:05");
  gage.SetSnowFactor(1.25);
  return gage;
}

// Climates from here differ only in the rate, which is how a test tells which of two saves is the
// one stored.
CSwmmClimate SampleClimate(double rate) {
  CSwmmClimate climate;
  CSwmmEvaporation evaporation;
  evaporation.SetEvaporationRate(rate);
  climate.SetEvaporation(evaporation);
  return climate;
}

// Writes a few values and then reports that the write failed.
struct FailingWriter {
  // A save needs no more of a record than this method. One value is written before the error, so a
  // partly filled list exists that must not reach the drawing.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt32(100010);
    return Acad::eFilerError;
  }
};

// Reading throws half-way, as a collection's invalid-argument error would.
struct ThrowingReader {
  // The first value is read normally, so the exception leaves in the middle of a load, while the
  // object is still open. Only cleanup during unwinding can close it then.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt32 v = 0;
    filer->readUInt32(&v);
    throw std::runtime_error("broken record");
  }
};

class EntDataIOTest : public testing::Test {
 protected:
  // The count is checked after each test, which makes the failure paths below leak tests too.
  void TearDown() override { EXPECT_EQ(b.OpenCount(), 0) << "an object was left open"; }

  AcDbObjectId Nod() const { return b.db()->namedObjectsDictionaryId(); }
  AcDbFilerValueList Stored(AcDbObjectId id, const CString& key = kEntDataKey) const {
    AcDbFilerValueList values;
    // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function that
    // returns a value. After a failure the list is returned as it is.
    EXPECT_TRUE(b.StoredRecord(id, values, key)) << "nothing stored under the key";
    return values;
  }

  DrawingBuilder b;
};

TEST_F(EntDataIOTest, EntityRecordRoundTripKeepsTheIdOfTheDrawingObject) {
  const AcDbObjectId gageId = b.RainGage(L"RG1", L"TS-2年");
  const SysEntity::CEDGage saved = SampleGage();
  ASSERT_EQ(SaveEntData(saved, gageId), Acad::eOk);
  // Compares the raw stored values before anything is loaded. A save and a load that erred in the
  // same way would otherwise cancel out.
  EXPECT_TRUE(SameValues(Stored(gageId), Written(saved)));

  SysEntity::CEDGage loaded;
  loaded.SetId(L"FromBlock");
  ASSERT_EQ(LoadEntData(loaded, gageId), Acad::eOk);
  EXPECT_EQ(loaded.GetId(), CString(L"FromBlock"));  // the ID is the drawing object's
  // The load left the ID alone, so it is made equal by hand and the comparison is then about the
  // other fields.
  loaded.SetId(saved.GetId());
  EXPECT_TRUE(SameValues(Written(loaded), Written(saved)));
}

TEST_F(EntDataIOTest, LinkRecordIsStoredAsItsWholeBlock) {
  const AcDbObjectId pipe = b.CircularPipe(b.PipeNode(L"J1"), b.PipeNode(L"J2"), 500, 50);
  SysEntity::CEDLink link;
  link.SetId(L"C1");
  link.SetQLimit(2.5);
  link.SetHasFlapGate(1);
  ASSERT_EQ(SaveEntData(link, pipe), Acad::eOk);
  EXPECT_TRUE(SameValues(Stored(pipe), Written(link)));

  SysEntity::CEDLink loaded;
  ASSERT_EQ(LoadEntData(loaded, pipe), Acad::eOk);
  EXPECT_DOUBLE_EQ(loaded.GetQLimit(), 2.5);
  EXPECT_EQ(loaded.GetHasFlapGate(), 1);
}

TEST_F(EntDataIOTest, NamedObjectDictionaryKeepsOptionsAndClimateUnderTheirKeys) {
  const CDMOptions options;
  ASSERT_EQ(SaveEntData(options, Nod()), Acad::eOk);
  ASSERT_EQ(SaveEntData(SampleClimate(3.0), Nod(), kClimateDataKey), Acad::eOk);
  // The options were saved without a key. Reading them under the literal name pins the default key
  // as it stands in drawings, where a changed constant would lose existing records.
  EXPECT_TRUE(SameValues(Stored(Nod(), L"VOSWMMWKDATA"), Written(options)));

  // the climate's key is its own also when not given
  CSwmmClimate byDefaultKey;
  // Both records now sit in the same dictionary. Loading the options' entry here would not give
  // the climate, so the default key has to follow from the record's type.
  ASSERT_EQ(LoadEntData(byDefaultKey, Nod()), Acad::eOk);
  EXPECT_TRUE(SameValues(Written(byDefaultKey), Written(SampleClimate(3.0))));
}

TEST_F(EntDataIOTest, SavingTwiceLeavesOneRecordTheSecond) {
  AcDbDictionary* nod = AcDbDictionary::cast(b.db()->objectAt(Nod().handle()));
  ASSERT_NE(nod, nullptr);
  // Counted beforehand because a new drawing's dictionary may already hold entries. Only the
  // growth matters: one entry after two saves.
  const Adesk::UInt32 before = nod->numEntries();
  ASSERT_EQ(SaveEntData(SampleClimate(3.0), Nod(), kClimateDataKey), Acad::eOk);
  ASSERT_EQ(SaveEntData(SampleClimate(7.5), Nod(), kClimateDataKey), Acad::eOk);
  EXPECT_EQ(nod->numEntries(), before + 1);
  EXPECT_TRUE(SameValues(Stored(Nod(), kClimateDataKey), Written(SampleClimate(7.5))));

  const AcDbObjectId gageId = b.RainGage(L"RG1");
  SysEntity::CEDGage second = SampleGage();
  second.SetStaID(L"ST10");
  ASSERT_EQ(SaveEntData(SampleGage(), gageId), Acad::eOk);
  ASSERT_EQ(SaveEntData(second, gageId), Acad::eOk);
  EXPECT_TRUE(SameValues(Stored(gageId), Written(second)));
}

TEST_F(EntDataIOTest, MissingEntryLeavesTheRecordAtItsDefaults) {
  const AcDbObjectId gageId = b.RainGage(L"RG1");
  SysEntity::CEDGage loaded;
  // A missing entry is reported by its own status and the record is not touched, so a caller can
  // go on with the defaults.
  EXPECT_EQ(LoadEntData(loaded, gageId), Acad::eKeyNotFound);
  EXPECT_TRUE(SameValues(Written(loaded), Written(SysEntity::CEDGage())));

  // another key's record is not this one
  b.StoreRecord(gageId, Written(SampleGage()), L"OtherKey");
  // A well-formed gage record is on the object, but under OtherKey. The lookup must go by key and
  // not take whatever record it finds.
  EXPECT_EQ(LoadEntData(loaded, gageId), Acad::eKeyNotFound);
  CSwmmClimate climate;
  EXPECT_EQ(LoadEntData(climate, Nod()), Acad::eKeyNotFound);
}

TEST_F(EntDataIOTest, ObjectsThatDoNotOpenAreNeitherReadNorWritten) {
  const AcDbObjectId erased = b.RainGage(L"RG1");
  // Stored before the erasing, so that a load which wrongly opened the erased object would find
  // something to read.
  b.StoreRecord(erased, Written(SampleGage()));
  b.Erase(erased);
  const AcDbObjectId refusing = b.RainGage(L"RG2");
  b.StoreRecord(refusing, Written(SampleGage()));
  b.FailOpen(refusing, Acad::eLockViolation);

  const struct {
    const char* what;
    AcDbObjectId id;
    // The status of the failed open is expected to reach the caller unchanged, from the load as
    // well as from the save.
    Acad::ErrorStatus status;
  } cases[] = {
      {"null id", AcDbObjectId(), Acad::eNullObjectId},
      {"erased object", erased, Acad::eWasErased},
      {"open refused", refusing, Acad::eLockViolation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SysEntity::CEDGage record;
    // The stored gage has ST9 here, so a load that went through would replace this text.
    record.SetStaID(L"kept");
    EXPECT_EQ(LoadEntData(record, c.id), c.status);
    EXPECT_EQ(record.GetStaID(), CString(L"kept"));
    EXPECT_EQ(SaveEntData(record, c.id), c.status);
  }
  AcDbFilerValueList values;
  // The builder can still read the record although opening is refused. Its values must be the
  // sample's and not those with "kept", so nothing was saved.
  ASSERT_TRUE(b.StoredRecord(refusing, values));
  EXPECT_TRUE(SameValues(values, Written(SampleGage())));
}

TEST_F(EntDataIOTest, NewerRecordIsRefusedThroughTheTemplates) {
  // a gage whose base block is newer, and a climate block that is newer itself
  const AcDbObjectId gageId = b.RainGage(L"RG1");
  // The first block number, 100010, is accepted and the 100011 behind it is refused. The
  // description "d" follows only after that, so the loaded gage must still say "kept".
  b.StoreRecord(gageId, FilerSeq().u32(100010).u32(100011).str(L"RG9").str(L"d").str(L"t").i32(10).Values());
  SysEntity::CEDGage gage;
  gage.SetDesc(L"kept");
  EXPECT_EQ(LoadEntData(gage, gageId), Acad::eInvalidDwgVersion);
  EXPECT_EQ(gage.GetDesc(), CString(L"kept"));

  AcDbFilerValueList newer = Written(SampleClimate(4.0));
  // Only the leading version is replaced and the rest stays a complete record with rate 4.0. The
  // refusal can therefore rest on that number alone.
  newer[0] = AcDbFilerValue(Adesk::UInt32(100011));
  b.StoreNamedRecord(kClimateDataKey, newer);
  CSwmmClimate climate;
  EXPECT_EQ(LoadEntData(climate, Nod(), kClimateDataKey), Acad::eInvalidDwgVersion);
  // The rate 4.0 must not have come through: a refused climate equals a freshly built one.
  EXPECT_TRUE(SameValues(Written(climate), Written(CSwmmClimate())));
}

TEST_F(EntDataIOTest, FailedWriteOrStoreKeepsTheRecordStoredBefore) {
  const AcDbObjectId gageId = b.RainGage(L"RG1");
  ASSERT_EQ(SaveEntData(SampleGage(), gageId), Acad::eOk);

  // The writer fails before its values are handed to the drawing, so the record from the first
  // save has to survive whole.
  EXPECT_EQ(SaveEntData(FailingWriter(), gageId), Acad::eFilerError);
  EXPECT_TRUE(SameValues(Stored(gageId), Written(SampleGage())));

  // Here the record writes well and the store itself is refused. The old entry must not have been
  // removed in advance to make room for the new one.
  b.FailStore(kEntDataKey, Acad::eLockViolation);
  EXPECT_EQ(SaveEntData(SysEntity::CEDGage(), gageId), Acad::eLockViolation);
  EXPECT_TRUE(SameValues(Stored(gageId), Written(SampleGage())));

  // nothing at all is stored on an object that had no record
  const AcDbObjectId fresh = b.RainGage(L"RG2");
  // Without an earlier record a failed save must not leave an entry behind, neither an empty nor a
  // partly written one.
  EXPECT_EQ(SaveEntData(FailingWriter(), fresh), Acad::eFilerError);
  AcDbFilerValueList values;
  EXPECT_FALSE(b.StoredRecord(fresh, values));
}

TEST_F(EntDataIOTest, ReaderThatThrowsLeavesNothingOpen) {
  const AcDbObjectId gageId = b.RainGage(L"RG1");
  b.StoreRecord(gageId, Written(SampleGage()));
  ThrowingReader reader;
  // The exception passes through to the caller, and TearDown then checks that the gage was closed
  // on the way out.
  EXPECT_THROW(LoadEntData(reader, gageId), std::runtime_error);
}

TEST_F(EntDataIOTest, ReadAndWriteOnAnOpenObject) {
  const AcDbObjectId gageId = b.RainGage(L"RG1");
  SysEntity::CEDGage gage;
  // These two take an open object instead of an id, so null gives eNullObjectPointer where
  // LoadEntData reports eNullObjectId.
  EXPECT_EQ(ReadEntData(gage, nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(WriteEntData(gage, nullptr), Acad::eNullObjectPointer);

  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, gageId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(WriteEntData(SampleGage(), obj), Acad::eNotOpenForWrite);  // a read open does not store
  // Turns the same open into a write open, so a single close is still enough at the end.
  ASSERT_EQ(obj->upgradeOpen(), Acad::eOk);
  EXPECT_EQ(WriteEntData(SampleGage(), obj), Acad::eOk);
  // Reads within the same open, which shows that the value just stored is visible before the
  // object is closed.
  EXPECT_EQ(ReadEntData(gage, obj), Acad::eOk);
  // Closing is left to the caller: ReadEntData and WriteEntData leave the object open, as its use
  // between the calls shows.
  obj->close();
  EXPECT_EQ(gage.GetStaID(), CString(L"ST9"));
}

}  // namespace
