// Kind marks on drawing entities and the clearing of their model data, on
// built drawings.
#include <gtest/gtest.h>

#include <vector>

#include "Support/DrawingBuilder.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "services/DictOpera2.h"

namespace {

using namespace CDictOpera2;
using SysEntity::ZelTypeDef;
using vtest::DrawingBuilder;
using vtest::FilerSeq;

// Only the record's presence matters in these tests: HasRecord reads the values and drops them.
const AcDbFilerValueList kRecord = FilerSeq().u32(100010).str(L"J1").Values();

class DictOpera2Test : public testing::Test {
 protected:
  // Runs after each test, so the refusal cases also prove that every object opened on the way was
  // closed again.
  void TearDown() override { EXPECT_EQ(b.OpenCount(), 0) << "an object was left open"; }

  std::vector<CString> Apps(AcDbObjectId id) const { return b.db()->objectAt(id.handle())->xDataApplications(); }
  bool HasRecord(AcDbObjectId id, const CString& key = DrawingBuilder::kRecordKey) const {
    AcDbFilerValueList values;
    return b.StoredRecord(id, values, key);
  }
  // A null id means that the object has no extension dictionary.
  AcDbObjectId ExtDict(AcDbObjectId id) const { return b.db()->objectAt(id.handle())->extensionDictionary(); }

  DrawingBuilder b;
};

TEST_F(DictOpera2Test, MarkingWritesTheMarkAndErasesTheStoredRecord) {
  const AcDbObjectId node = b.PipeNode(L"J1");
  b.StoreRecord(node, kRecord);
  // Data of a second application sits beside the mark, to show that marking replaces only the mark
  // and not the entity's whole XData.
  b.SetXData(node, {AcDbXDataItem::appName(L"OtherApp"), AcDbXDataItem::string(L"keep")});

  ASSERT_EQ(RecordSetEntType(node, SysEntity::eNode), 1);
  EXPECT_EQ(b.XData(node, L"VOZELeNode"),
            AcDbXDataList({AcDbXDataItem::appName(L"VOZELeNode"), AcDbXDataItem::string(L"")}));
  EXPECT_FALSE(HasRecord(node));
  // The record was the dictionary's only entry, so erasing it has to take the dictionary along.
  // Clearing covers the case where another entry holds it in place.
  EXPECT_TRUE(ExtDict(node).isNull()) << "the emptied extension dictionary stays";
  EXPECT_EQ(b.XData(node, L"OtherApp").length(), 2) << "other applications are kept";

  ZelTypeDef kind = SysEntity::kNoType;
  EXPECT_EQ(RecordGetEntType(node, kind), 1);
  EXPECT_EQ(kind, SysEntity::eNode);
}

TEST_F(DictOpera2Test, RemarkingLeavesOnlyTheLastMark) {
  const AcDbObjectId node = b.StructureNode(L"O1", 13);
  // ReadingMarks shows that a lower-case prefix is not read as a mark. Marking still has to remove
  // such an entry, so the erasing match is wider than the reading one.
  b.SetXData(node, {AcDbXDataItem::appName(L"vozeleStorage"), AcDbXDataItem::string(L"")});  // any case goes
  ASSERT_EQ(RecordSetEntType(node, SysEntity::eNode), 1);
  ASSERT_EQ(RecordSetEntType(node, SysEntity::eOutfall), 1);
  // Comparing the whole application list proves that both the hand-written mark and the first
  // eNode mark are gone, not merely that the last one is found first.
  EXPECT_EQ(Apps(node), std::vector<CString>{L"VOZELeOutfall"});
  ZelTypeDef kind = SysEntity::kNoType;
  EXPECT_EQ(RecordGetEntType(node, kind), 1);
  EXPECT_EQ(kind, SysEntity::eOutfall);
}

TEST_F(DictOpera2Test, ReadingMarks) {
  const struct {
    const char* what;
    std::vector<CString> apps;  // in order, each with one empty text
    // 1 means that a mark was found, even one whose suffix names no kind: VOZELeNoSuchKind gives 1
    // with kNoType. 0 means that no mark was found.
    int result;
    ZelTypeDef kind;  // kNoType-1 stands for "untouched"
  } cases[] = {
      {"a known kind", {L"VOZELeSubcatchWS"}, 1, SysEntity::eSubcatchWS},
      {"type string in another case", {L"VOZELESUBCATCH"}, 1, SysEntity::eSubcatch},
      {"trailing blanks trimmed", {L"VOZELeGage  "}, 1, SysEntity::eGage},
      {"unknown suffix", {L"VOZELeNoSuchKind"}, 1, SysEntity::kNoType},
      {"the first mark wins", {L"Other", L"VOZELeWeir", L"VOZELePump"}, 1, SysEntity::eWeir},
      {"nothing after the prefix", {L"VOZEL"}, 0, static_cast<ZelTypeDef>(99)},
      {"prefix in another case", {L"vozeleNode"}, 0, static_cast<ZelTypeDef>(99)},
      {"no mark", {L"CivilOutlet"}, 0, static_cast<ZelTypeDef>(99)},
      {"no XData", {}, 0, static_cast<ZelTypeDef>(99)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId id = b.PipeNode(L"J");
    // One call per application, so several marks sit side by side on the entity. The case with
    // eWeir before ePump depends on their order.
    for (const CString& app : c.apps) b.SetXData(id, {AcDbXDataItem::appName(app), AcDbXDataItem::string(L"")});
    // 99 is put in before each read. The cases with result 0 expect it back, which shows that a
    // read without a mark leaves the caller's variable alone.
    ZelTypeDef kind = static_cast<ZelTypeDef>(99);
    EXPECT_EQ(RecordGetEntType(id, kind), c.result);
    EXPECT_EQ(kind, c.kind);
  }
}

TEST_F(DictOpera2Test, ObjectsThatAreNoEntitiesOrDoNotOpenAreLeftAlone) {
  const AcDbObjectId nod = b.db()->namedObjectsDictionaryId();
  // Gives the dictionary a record that a clearing could remove. It can be opened but is no entity,
  // and that alone must stop the calls.
  b.StoreNamedRecord(DrawingBuilder::kRecordKey, kRecord);
  const AcDbObjectId refusing = b.PipeNode(L"J1");
  b.StoreRecord(refusing, kRecord);
  b.KindMark(refusing, L"eNode");
  b.FailOpen(refusing);
  const AcDbObjectId erased = b.PipeNode(L"J2");
  b.Erase(erased);

  for (const AcDbObjectId& id : {nod, refusing, erased, AcDbObjectId()}) {
    SCOPED_TRACE(testing::PrintToString(id));
    EXPECT_EQ(RecordClearEntData(id, 1, 1), 0);
    EXPECT_EQ(RecordSetEntType(id, SysEntity::eNode), 0);
    // Differs from the eNode mark on the refusing node, so a read that got through would show in
    // the check after the call.
    ZelTypeDef kind = SysEntity::eLink;
    EXPECT_EQ(RecordGetEntType(id, kind), 0);
    EXPECT_EQ(kind, SysEntity::eLink);
  }
  EXPECT_TRUE(HasRecord(nod));
  EXPECT_TRUE(HasRecord(refusing));
  EXPECT_EQ(Apps(refusing), std::vector<CString>{L"VOZELeNode"});
}

TEST_F(DictOpera2Test, KindWithoutTypeStringMarksNothingAndKeepsTheRecord) {
  const AcDbObjectId node = b.PipeNode(L"J1");
  b.StoreRecord(node, kRecord);
  b.KindMark(node, L"eNode");
  // Marking normally erases the stored record, so a kind without a type string has to be turned
  // down before anything is erased. The record and the old mark below prove that order.
  EXPECT_EQ(RecordSetEntType(node, static_cast<ZelTypeDef>(40)), 0);
  EXPECT_EQ(RecordSetEntType(node, SysEntity::kNoType), 0);
  EXPECT_TRUE(HasRecord(node));
  EXPECT_EQ(Apps(node), std::vector<CString>{L"VOZELeNode"});
}

TEST_F(DictOpera2Test, Clearing) {
  struct Case {
    const char* what;
    bool mark, record, otherEntry;
    // The two switches handed to RecordClearEntData. The result is 1 when at least one thing asked
    // for was really removed, and 0 when nothing was there or nothing was asked.
    int bMarks, bRecord;
    int result;
  };
  const Case cases[] = {
      {"neither present", false, false, false, 1, 1, 0},
      {"nothing asked", true, true, false, 0, 0, 0},
      {"marks only", true, true, false, 1, 0, 1},
      {"record only", true, true, false, 0, 1, 1},
      {"both", true, true, false, 1, 1, 1},
      {"mark present, record asked too but absent", true, false, false, 1, 1, 1},
      {"record absent, other entry kept", false, false, true, 0, 1, 0},
      {"record beside another entry", false, true, true, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId id = b.PipeNode(L"J");
    // Foreign XData of two items, the application name and one number. Its length is checked at
    // the end of each case to show that no switch touches it.
    b.SetXData(id, {AcDbXDataItem::appName(L"Keep"), AcDbXDataItem::int16(7)});
    if (c.mark) b.KindMark(id, L"eDivider");
    if (c.record) b.StoreRecord(id, kRecord);
    if (c.otherEntry) b.StoreRecord(id, kRecord, L"OtherKey");

    EXPECT_EQ(RecordClearEntData(id, c.bMarks, c.bRecord), c.result);
    // What was there stays unless its own switch was on. For "marks only" this gives markLeft
    // false and recordLeft true, so the dictionary must remain as well.
    const bool markLeft = c.mark && !c.bMarks;
    const bool recordLeft = c.record && !c.bRecord;
    EXPECT_EQ(b.XData(id, L"VOZELeDivider").isEmpty(), !markLeft);
    EXPECT_EQ(HasRecord(id), recordLeft);
    EXPECT_EQ(HasRecord(id, L"OtherKey"), c.otherEntry);
    // The dictionary may go only together with its last entry: "both" leaves none, while "record
    // beside another entry" still holds OtherKey.
    EXPECT_EQ(ExtDict(id).isNull(), !recordLeft && !c.otherEntry);
    EXPECT_EQ(b.XData(id, L"Keep").length(), 2);
  }
}

TEST_F(DictOpera2Test, RecordKeyAndMarksMatchIgnoringCase) {
  const AcDbObjectId id = b.PipeNode(L"J1");
  b.StoreRecord(id, kRecord, L"voswmmwkdata");
  // Two marks in different spellings are on the entity at once, and a single clearing has to
  // remove both.
  b.SetXData(id, {AcDbXDataItem::appName(L"VoZeLeLink"), AcDbXDataItem::string(L"")});
  b.KindMark(id, L"eConduit");
  EXPECT_EQ(RecordClearEntData(id, 1, 1), 1);
  EXPECT_TRUE(Apps(id).empty());
  EXPECT_FALSE(HasRecord(id));
}

}  // namespace
