// Named numbers and texts: copies, the property exchange, the drawing block
// and the XData kept on drawing objects.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Support/Captures.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/WorkingDatabase.h"
#include "Vo/AcadBase.h"
#include "entities/SwmmXData.h"

using SysEntity::CSwmmXData;
using vtest::FilerSeq;

namespace {

using Numbers = std::vector<std::pair<std::wstring, double>>;
using Texts = std::vector<std::pair<std::wstring, std::wstring>>;

// Fills a record in the order of the given lists: numbers go in through AddOne and texts through
// SetAt. The tests below compare whole vectors, so this order is part of what they check.
CSwmmXData Make(const Numbers& numbers, const Texts& texts) {
  CSwmmXData data;
  for (const auto& [name, value] : numbers) data.GetNamedArray().AddOne(name.c_str(), value);
  for (const auto& [name, text] : texts) data.GetNamedTexts().SetAt(name.c_str(), text.c_str());
  return data;
}

// Asks for no count: the loop ends when GetAt returns false for the first index past the end. With
// two numbers, indexes 0 and 1 are taken and index 2 stops it.
Numbers NumbersOf(const CSwmmXData& data) {
  Numbers numbers;
  CString name;
  double value = 0;
  for (int i = 0; data.GetNamedArray().GetAt(i, name, value); ++i) numbers.emplace_back(name.str(), value);
  return numbers;
}

// GetNextAssoc hands out one pair and moves pos on; a null pos after the last pair ends the loop,
// and an empty record skips it. Since the result is compared as a vector, the order of the walk
// counts as well as the content.
Texts TextsOf(const CSwmmXData& data) {
  Texts texts;
  CString name, text;
  for (POSITION pos = data.GetNamedTexts().GetStartPosition(); pos;) {
    data.GetNamedTexts().GetNextAssoc(pos, name, text);
    texts.emplace_back(name.str(), text.str());
  }
  return texts;
}

// A record with numbers and texts, and its drawing block.
const Numbers kNumbers{{L"SC_SCFracImperv", 35.5}, {L"SC_SCPerSto", 2}};
// Picked for the edge cases of the map: "k" and "K" must stay two entries, so names are
// case-sensitive here; "K" has an empty text and must still survive as an entry; the Chinese pair
// checks text outside ASCII.
const Texts kTexts{{L"k", L"v"}, {L"名称", L"地块1"}, {L"K", L""}};
// The layout spelled out by hand: the record's version word, then the whole number block with a
// version word and count of its own, then the text count and the name/text pairs. Writer and
// reader are both checked against it, so a change made alike in both would still be noticed.
const FilerSeq kBlock = FilerSeq()
                            .u32(100010)
                            .seq(FilerSeq().u32(100010).i32(2).str(L"SC_SCFracImperv").dbl(35.5).str(L"SC_SCPerSto").dbl(2))
                            .i32(3)
                            .str(L"k")
                            .str(L"v")
                            .str(L"名称")
                            .str(L"地块1")
                            .str(L"K")
                            .str(L"");

TEST(SwmmXData, CopyClearAndRemove) {
  const CSwmmXData source = Make(kNumbers, kTexts);
  // The target starts with other content, so that the comparisons below also prove that assignment
  // drops what was there.
  CSwmmXData target = Make({{L"old", 1}}, {{L"old", L"x"}});
  target = source;
  EXPECT_EQ(NumbersOf(target), kNumbers);
  EXPECT_EQ(TextsOf(target), kTexts);
  // Assigning a record to itself must keep its content; a copy that emptied the target before
  // reading the source would lose the texts here.
  target = target;
  EXPECT_EQ(TextsOf(target), kTexts);
  const CSwmmXData copy(source);
  EXPECT_EQ(TextsOf(copy), kTexts);

  CSwmmXData cleared = Make({{L"x", 1.5}}, {{L"k", L"v"}});
  // ClearValue keeps the names and resets only what they carry: x goes from 1.5 to 0 and k from
  // "v" to an empty text. RemoveAll, further down, drops the entries themselves.
  cleared.ClearValue();
  EXPECT_EQ(NumbersOf(cleared), (Numbers{{L"x", 0}}));
  EXPECT_EQ(TextsOf(cleared), (Texts{{L"k", L""}}));
  cleared.RemoveAll();
  EXPECT_TRUE(NumbersOf(cleared).empty());
  EXPECT_TRUE(TextsOf(cleared).empty());
}

TEST(SwmmXData, ExchangeRoundTrip) {
  CSwmmXData data = Make(kNumbers, kTexts);
  const std::string xml = vtest::StoreRecordXml(data);
  // Pins the element names and their nesting, which a round trip alone would not notice if storing
  // and loading changed together.
  EXPECT_NE(xml.find("<RecordsStrs><Record><RecName>k</RecName><RecVal>v</RecVal></Record>"), std::string::npos) << xml;
  const CSwmmXData loaded = vtest::RoundTripXml(data);
  EXPECT_EQ(NumbersOf(loaded), kNumbers);
  EXPECT_EQ(TextsOf(loaded), kTexts);

  // Loading replaces the texts; a later pair of a name replaces an earlier one.
  CSwmmXData target = Make({}, {{L"stale", L"1"}});
  EXPECT_EQ(vtest::LoadRecordXml(target,
                                 "<Root><RecordsStrs>"
                                 "<Record><RecName>a</RecName><RecVal>1</RecVal></Record>"
                                 "<Record><RecName>b</RecName><RecVal>2</RecVal></Record>"
                                 "<Record><RecName>a</RecName><RecVal>3</RecVal></Record>"
                                 "</RecordsStrs></Root>"),
            1);
  // The repeated name a keeps its first place but takes the later value: a=1, b=2, a=3 loads as
  // a=3, b=2. The stale entry is gone.
  EXPECT_EQ(TextsOf(target), (Texts{{L"a", L"3"}, {L"b", L"2"}}));
  EXPECT_EQ(target.DoExchange(nullptr), 0);
}

TEST(SwmmXData, DrawingBlock) {
  const CSwmmXData data = Make(kNumbers, kTexts);
  Acad::ErrorStatus es = Acad::eNotApplicable;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(data, &es), kBlock));
  EXPECT_EQ(es, Acad::eOk);

  AcDbMemFiler in = kBlock.Filer();
  // Stale entries of both kinds show that reading replaces the content instead of adding to it.
  CSwmmXData loaded = Make({{L"stale", 1}}, {{L"stale", L"1"}});
  EXPECT_EQ(loaded.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(NumbersOf(loaded), kNumbers);
  EXPECT_EQ(TextsOf(loaded), kTexts);

  // The writer goes on after a failed inner block and reports the failure.
  AcDbMemFiler out = vtest::FilerFailingAt(3);
  // Only the fact of a failure is checked, not which status comes back.
  EXPECT_NE(data.DwgOutFields(&out), Acad::eOk);
}

// Each case reads a damaged block into a record that holds one number and one text, then checks
// the status and what is left. A newer version word, outer or inner, changes nothing. Past that
// point the reader replaces content as it goes, so pairs read whole before the damage stay: in
// "texts cut short" the pair a=1 is kept, while b, whose text is absent, is not added.
TEST(SwmmXData, DamagedDrawingBlocks) {
  const Numbers numbers{{L"keep", 1}};
  const Texts texts{{L"keep", L"t"}};
  struct {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
    // Content expected after the failed read. The section where reading broke off may be partly
    // filled; in "inner block cut short" the numbers are already replaced by a=1, but the texts,
    // not reached yet, keep their old entry.
    Numbers numbersAfter;
    Texts textsAfter;
  } const cases[] = {
      {"newer version", FilerSeq().u32(100011), Acad::eInvalidDwgVersion, numbers, texts},
      // the inner block's refusal ends the reading at once: its values are not taken for texts
      {"newer inner version", FilerSeq().u32(100010).u32(100011).i32(1).str(L"a").str(L"b"), Acad::eInvalidDwgVersion,
       numbers, texts},
      {"inner block cut short", FilerSeq().u32(100010).u32(100010).i32(2).str(L"a").dbl(1), Acad::eEndOfFile,
       {{L"a", 1}}, texts},
      {"texts cut short", FilerSeq().u32(100010).u32(100010).i32(0).i32(2).str(L"a").str(L"1").str(L"b"),
       Acad::eEndOfFile, {}, {{L"a", L"1"}}},
      {"negative text count", FilerSeq().u32(100010).u32(100010).i32(0).i32(-5), Acad::eFilerError, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each case, because a failed read can leave changes behind that would spoil
    // the next one.
    CSwmmXData data = Make(numbers, texts);
    AcDbMemFiler in = c.block.Filer();
    EXPECT_EQ(data.DwgInFields(&in), c.status);
    EXPECT_EQ(NumbersOf(data), c.numbersAfter);
    EXPECT_EQ(TextsOf(data), c.textsAfter);
  }
}

TEST(SwmmXData, DebugPrint) {
  const CSwmmXData data = Make({{L"a", 1.5}}, {{L"k", L"v"}, {L"k2", L"w"}});
  vtest::CommandLineCapture cmd;
  // With 1 a heading with the length goes before each list; with 0, below, only the entries are
  // printed. Numbers show five decimals, and the index starts again at 0 for the texts.
  data.DebugPrint(1);
  EXPECT_EQ(cmd.Text(),
            L"\n NamedArray Len=1  List: \n 0: a=1.50000"
            L"\n NameStrAry Len=2  List: \n 0: k=v\n 1: k2=w");
  cmd.Clear();
  data.DebugPrint(0);
  EXPECT_EQ(cmd.Text(), L"\n 0: a=1.50000\n 0: k=v\n 1: k2=w");
}

class SwmmXDataOnObject : public ::testing::Test {
 protected:
  vtest::WorkingDatabase wdb;
  // Must stay declared after wdb: members are initialized in declaration order, and this
  // initializer already calls into wdb.
  AcDbObjectId id = wdb.AddObject();
};

TEST_F(SwmmXDataOnObject, StoredRecordReadsBackWhole) {
  const CSwmmXData data = Make(kNumbers, kTexts);
  EXPECT_EQ(CSwmmXData::SWSetObjectXData(id, data, L"VOSWMMWXData"), Acad::eOk);
  // The call opens the object by its ID, so it must also close it; an object left open would show
  // up in this count.
  EXPECT_EQ(wdb.db()->numOpenObjects(), 0);

  CSwmmXData loaded;
  EXPECT_EQ(CSwmmXData::SWGetObjectXData(id, loaded, L"vosWmmWXdata"), Acad::eOk);  // names ignore case
  EXPECT_EQ(NumbersOf(loaded), kNumbers);
  EXPECT_EQ(TextsOf(loaded), kTexts);
  EXPECT_EQ(wdb.db()->numOpenObjects(), 0);

  // The same from an object the caller holds open; it stays open.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  CSwmmXData fromOpen;
  EXPECT_EQ(CSwmmXData::SWReadXDataFromFiler(object, fromOpen, L"VOSWMMWXData"), Acad::eOk);
  EXPECT_EQ(TextsOf(fromOpen), kTexts);
  EXPECT_EQ(NumbersOf(fromOpen), kNumbers);
  // The level is still the one from the open above, so the read neither closed the object nor left
  // a second open on it.
  EXPECT_EQ(object->openLevels(), 1);
  EXPECT_EQ(CSwmmXData::SWReadXDataFromFiler(object, fromOpen, L""), Acad::eInvalidInput);
  EXPECT_NE(CSwmmXData::SWReadXDataFromFiler(object, fromOpen, L"OTHER"), Acad::eOk);
  // Closed before the next write by ID, which has to open the same object itself.
  object->close();
  EXPECT_EQ(CSwmmXData::SWReadXDataFromFiler(nullptr, fromOpen, L"VOSWMMWXData"), Acad::eNullObjectPointer);

  // An empty record replaces the stored one.
  EXPECT_EQ(CSwmmXData::SWSetObjectXData(id, CSwmmXData(), L"VOSWMMWXData"), Acad::eOk);
  // loaded still holds the numbers and texts of the first read, so finding it empty proves that an
  // empty stored record overwrites the caller's content.
  EXPECT_EQ(CSwmmXData::SWGetObjectXData(id, loaded, L"VOSWMMWXData"), Acad::eOk);
  EXPECT_TRUE(NumbersOf(loaded).empty());
  EXPECT_TRUE(TextsOf(loaded).empty());
}

TEST_F(SwmmXDataOnObject, Failures) {
  CSwmmXData data = Make({{L"x", 1}}, {});
  // An empty application name is refused before the object is opened.
  wdb.db()->setOpenFault(id, Acad::eLockViolation);
  // The open fault set above would give eLockViolation; getting eInvalidInput instead proves that
  // the name is checked first.
  EXPECT_EQ(CSwmmXData::SWSetObjectXData(id, data, L""), Acad::eInvalidInput);
  EXPECT_EQ(CSwmmXData::SWGetObjectXData(id, data, L""), Acad::eInvalidInput);
  // Otherwise the open's status.
  EXPECT_EQ(CSwmmXData::SWSetObjectXData(id, data, L"APP"), Acad::eLockViolation);
  EXPECT_EQ(CSwmmXData::SWGetObjectXData(id, data, L"APP"), Acad::eLockViolation);
  wdb.db()->clearFaults();
  // A default-built ID is null, and its own status comes back instead of a missing-key one.
  EXPECT_EQ(CSwmmXData::SWGetObjectXData(AcDbObjectId(), data, L"APP"), Acad::eNullObjectId);

  // No XData of that application; the record is untouched.
  EXPECT_EQ(CSwmmXData::SWGetObjectXData(id, data, L"APP"), Acad::eKeyNotFound);
  EXPECT_EQ(NumbersOf(data), (Numbers{{L"x", 1}}));

  // XData of the application that holds a newer record is refused.
  AcDbMemFiler newer = FilerSeq().u32(100011).Filer();
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
  // Writes the raw record directly, because CSwmmXData itself stores version 100010 and could not
  // produce the newer 100011 needed here.
  ASSERT_EQ(VoAcadBase::WriteXDataRecord(object, L"APP", &newer), Acad::eOk);
  object->close();
  EXPECT_EQ(CSwmmXData::SWGetObjectXData(id, data, L"APP"), Acad::eInvalidDwgVersion);
  // The refused read must have closed the object too, not just the successful ones.
  EXPECT_EQ(wdb.db()->numOpenObjects(), 0);
}

TEST_F(SwmmXDataOnObject, ClearIsNotAvailable) {
  const CSwmmXData data = Make({{L"x", 1}}, {});
  ASSERT_EQ(CSwmmXData::SWSetObjectXData(id, data, L"APP"), Acad::eOk);
  vtest::MessageBoxCapture box;
  EXPECT_EQ(CSwmmXData::SWClearObjectXData(id, L"APP"), Acad::eNotImplementedYet);
  EXPECT_EQ(box.Text(), L"\n本函数尚未实现，请直接设置一个空数据即可！");
  // Starts empty, so the x found below can only come from the drawing object.
  CSwmmXData loaded;
  EXPECT_EQ(CSwmmXData::SWGetObjectXData(id, loaded, L"APP"), Acad::eOk);  // still there
  EXPECT_EQ(NumbersOf(loaded), (Numbers{{L"x", 1}}));
}

}  // namespace
