// The base of named model objects: setters, copies, comparison and both
// persistent forms.
#include <gtest/gtest.h>

#include <iterator>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/WorkingDatabase.h"
#include "entities/EntDataBase.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

// The bases' data-format version.
constexpr Adesk::UInt32 kVersion = 100010;

// The setters' results are ignored, so their rules apply unseen: trailing blanks of the texts are
// cut, leading ones stay, and an object id that names nothing leaves the record with a null id.
// Tests that need an id must therefore pass one of an existing object.
CEntDataBase MakeRecord(AcDbObjectId id, const wchar_t* name, const wchar_t* desc, const wchar_t* tag,
                        ZelTypeDef type) {
  CEntDataBase r;
  r.SetObjectId(id);
  r.SetId(name);
  r.SetDesc(desc);
  r.SetTag(tag);
  r.SetType(type);
  return r;
}

TEST(EntDataBase, Defaults) {
  const CEntDataBase r;
  EXPECT_TRUE(r.GetObjectId().isNull());
  EXPECT_EQ(r.GetId(), L"");
  EXPECT_EQ(r.GetDesc(), L"");
  EXPECT_EQ(r.GetTag(), L"");
  // kNoType exists only as this starting value; SetType refuses it later.
  EXPECT_EQ(r.GetType(), kNoType);
}

// The result says whether the record has an ID after the call, not whether the argument was
// stored: a blank text returns true over "J1" and false over an empty ID.
TEST(EntDataBase, SetIdKeepsAnEarlierIdAndCutsOnlyTrailingBlanks) {
  struct {
    const wchar_t* before;
    const wchar_t* arg;
    bool result;
    const wchar_t* after;
  } const cases[] = {
      {L"J1", L"  ", true, L"J1"},  // nothing to store, the earlier ID stands
      {L"", L"  ", false, L""},
      {L"", L"", false, L""},
      {L"J1", L"J2  ", true, L"J2"},
      {L"", L"  J3", true, L"  J3"},  // leading blanks stay (DoExchange trims them)
      {L"", L"\tJ4\r\n", true, L"\tJ4"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(i);
    CEntDataBase r;
    r.SetId(c.before);
    EXPECT_EQ(r.SetId(c.arg), c.result);
    EXPECT_EQ(r.GetId(), c.after);
  }
}

TEST(EntDataBase, OtherSetters) {
  vtest::WorkingDatabase wdb;
  // A real object is needed, since SetObjectId accepts only ids that name one.
  const AcDbObjectId obj = wdb.AddObject();
  CEntDataBase r;

  EXPECT_TRUE(r.SetDesc(L"  a  "));
  EXPECT_EQ(r.GetDesc(), L"  a");
  EXPECT_TRUE(r.SetTag(L"t \t"));
  EXPECT_EQ(r.GetTag(), L"t");

  EXPECT_TRUE(r.SetObjectId(obj));
  EXPECT_EQ(r.GetObjectId(), obj);
  EXPECT_FALSE(r.SetObjectId(AcDbObjectId()));  // refused, and the earlier id is gone
  EXPECT_TRUE(r.GetObjectId().isNull());
  // Set again so that the next refusal has an id to clear; after the null id the record was
  // already empty.
  EXPECT_TRUE(r.SetObjectId(obj));
  EXPECT_FALSE(r.SetObjectId(AcDbObjectId(wdb.db(), AcDbHandle(0x7777))));  // names nothing
  EXPECT_TRUE(r.GetObjectId().isNull());

  EXPECT_TRUE(r.SetType(eGage));
  // A refused kind leaves the earlier one in place, whereas a refused object id wipes it.
  EXPECT_FALSE(r.SetType(kNoType));
  EXPECT_EQ(r.GetType(), eGage);
}

TEST(EntDataBase, CopiesTakeEveryField) {
  vtest::WorkingDatabase wdb;
  const CEntDataBase source = MakeRecord(wdb.AddObject(), L"J1", L"d", L"t", eNode);

  const CEntDataBase copy(source);
  CEntDataBase assigned;
  assigned = source;
  // The cast gives both list elements the type const CEntDataBase*. &assigned alone is a non-const
  // pointer, and the loop could not deduce one element type from the two.
  for (const CEntDataBase* r : {&copy, static_cast<const CEntDataBase*>(&assigned)}) {
    EXPECT_EQ(r->GetObjectId(), source.GetObjectId());
    EXPECT_EQ(r->GetId(), L"J1");
    EXPECT_EQ(r->GetDesc(), L"d");
    EXPECT_EQ(r->GetTag(), L"t");
    EXPECT_EQ(r->GetType(), eNode);
  }
  CEntDataBase self = source;
  // Source and target are the same object, so the assignment must not clear a text before it has
  // read it.
  self = *&self;
  EXPECT_EQ(self.GetId(), L"J1");
}

TEST(EntDataBase, EqualityIgnoresTheCaseOfTextsOnly) {
  vtest::WorkingDatabase wdb;
  // Two existing objects are needed: ids that named nothing would both be stored as null and would
  // compare equal.
  const AcDbObjectId a = wdb.AddObject();
  const AcDbObjectId b = wdb.AddObject();
  const CEntDataBase base = MakeRecord(a, L"J1", L"Desc", L"Tag", eNode);
  struct {
    const char* what;
    CEntDataBase other;
    bool equal;
  } const cases[] = {
      {"same", MakeRecord(a, L"J1", L"Desc", L"Tag", eNode), true},
      {"case of texts", MakeRecord(a, L"j1", L"DESC", L"tag", eNode), true},
      {"object id", MakeRecord(b, L"J1", L"Desc", L"Tag", eNode), false},
      {"no object id", MakeRecord(AcDbObjectId(), L"J1", L"Desc", L"Tag", eNode), false},
      {"kind", MakeRecord(a, L"J1", L"Desc", L"Tag", eOutfall), false},
      {"ID", MakeRecord(a, L"J2", L"Desc", L"Tag", eNode), false},
      {"description", MakeRecord(a, L"J1", L"Desc2", L"Tag", eNode), false},
      {"tag", MakeRecord(a, L"J1", L"Desc", L"", eNode), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both operators are checked in each case so that they cannot drift apart.
    EXPECT_EQ(base == c.other, c.equal);
    EXPECT_EQ(base != c.other, !c.equal);
  }
}

// --- Property exchange ------------------------------------------------------

TEST(EntDataBaseExchange, RoundTripTrimsTextsAndResolvesTheHandle) {
  // The database has to outlive the load below, because the record stores only the handle text,
  // and loading looks that handle up in the working database to get the id back.
  vtest::WorkingDatabase wdb;
  const AcDbObjectId obj = wdb.AddObject(0x2A);
  // The setters already cut the blank after line2. The leading blanks and the tab are still there,
  // so their absence later is the work of the exchange; the line break inside the description must
  // survive.
  CEntDataBase source = MakeRecord(obj, L"  J1", L" line1\r\nline2 ", L"\tt", eNode);

  int stored = -1;
  const std::string xml = vtest::StoreRecordXml(source, L"Root", &stored);
  EXPECT_EQ(stored, 1);
  // Keys in order; the kind is not exchanged.
  const size_t id = xml.find("ID"), desc = xml.find("sDesc"), tag = xml.find("sTag"),
               handle = xml.find("AcadHandle");
  ASSERT_NE(handle, std::string::npos) << xml;
  EXPECT_LT(id, desc);
  EXPECT_LT(desc, tag);
  EXPECT_LT(tag, handle);
  EXPECT_EQ(xml.find("eType"), std::string::npos) << xml;
  // The handle is written as hexadecimal digits, 0x2A as "2A".
  EXPECT_NE(xml.find("2A"), std::string::npos) << xml;
  // Storing trims the record in memory too.
  EXPECT_EQ(source.GetId(), L"J1");
  EXPECT_EQ(source.GetTag(), L"t");

  CEntDataBase loaded;
  EXPECT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  EXPECT_EQ(loaded.GetId(), L"J1");
  EXPECT_EQ(loaded.GetDesc(), L"line1\r\nline2");
  EXPECT_EQ(loaded.GetTag(), L"t");
  EXPECT_EQ(loaded.GetObjectId(), obj);
  // The kind is not among the keys, so a loaded record keeps the one it had; here that is the
  // default.
  EXPECT_EQ(loaded.GetType(), kNoType);
}

TEST(EntDataBaseExchange, HandlesResolveInTheWorkingDatabaseOnly) {
  vtest::WorkingDatabase wdb;
  const AcDbObjectId here = wdb.AddObject(0x30);
  AcDbDatabase other;
  // The id is valid but belongs to the other database. Handle 40 means nothing in the working one,
  // so loading it gives a null id.
  const AcDbObjectId elsewhere = vtest::WorkingDatabase::AddObjectTo(other, 0x40);

  struct {
    const char* what;
    std::string xml;
    AcDbObjectId expected;
  } const cases[] = {
      {"known handle, padded", "<Root><ID>J</ID><AcadHandle> 30 </AcadHandle></Root>", here},
      {"handle of another database", "<Root><ID>J</ID><AcadHandle>40</AcadHandle></Root>", AcDbObjectId()},
      {"unknown handle", "<Root><ID>J</ID><AcadHandle>FFFF</AcadHandle></Root>", AcDbObjectId()},
      {"not a handle", "<Root><ID>J</ID><AcadHandle>xyz</AcadHandle></Root>", AcDbObjectId()},
      {"no handle key", "<Root><ID>J</ID></Root>", AcDbObjectId()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CEntDataBase r = MakeRecord(elsewhere, L"old", L"", L"", eNode);  // the old id never survives loading
    // Loading succeeds even when the handle is unknown, malformed or missing. Callers cannot learn
    // this from the result and have to look for a null object id.
    ASSERT_EQ(vtest::LoadRecordXml(r, c.xml), 1);
    EXPECT_EQ(r.GetObjectId(), c.expected);
    EXPECT_EQ(r.GetId(), L"J");
  }
}

TEST(EntDataBaseExchange, NullExchangeDoesNothing) {
  CEntDataBase r = MakeRecord(AcDbObjectId(), L" J ", L"", L"", eNode);
  EXPECT_EQ(r.DoExchange(nullptr), 0);
  // SetId cut the trailing blank when the record was made. The leading one, which an exchange
  // would trim, is still there and shows that nothing ran.
  EXPECT_EQ(r.GetId(), L" J");
}

// --- Drawing block ------------------------------------------------------------

TEST(EntDataBaseDwg, WritesItsBlock) {
  vtest::WorkingDatabase wdb;
  const CEntDataBase r = MakeRecord(wdb.AddObject(), L"J1", L"d", L"t", eOutfall);
  Acad::ErrorStatus es = Acad::eNotApplicable;
  // The block holds version, ID, description, tag and kind. The object id is not part of it,
  // unlike in the property exchange.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(r, &es),
                                FilerSeq().u32(kVersion).str(L"J1").str(L"d").str(L"t").i32(eOutfall)));
  EXPECT_EQ(es, Acad::eOk);

  AcDbMemFiler failing = vtest::FilerFailingAt(3);
  // A write that fails part way must come back as the status, so that the caller does not take the
  // block for complete.
  EXPECT_NE(r.DwgOutFields(&failing), Acad::eOk);
}

TEST(EntDataBaseDwg, ReadingKeepsTheIdAndTakesTheRest) {
  CEntDataBase r = MakeRecord(AcDbObjectId(), L"J1", L"old", L"old", eNode);
  // The "J9" is read past but not taken. It must still be consumed, or the description would
  // receive the ID's text and every later field would shift by one.
  AcDbMemFiler in = FilerSeq().u32(kVersion).str(L"J9").str(L"  d  ").str(L"").i32(eStorage).Filer();
  EXPECT_EQ(r.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(r.GetId(), L"J1");
  EXPECT_EQ(r.GetDesc(), L"  d  ");  // taken as read, not trimmed
  EXPECT_EQ(r.GetTag(), L"");
  EXPECT_EQ(r.GetType(), eStorage);
  // Nothing may be left over, since whatever follows this block in the drawing is read from this
  // position.
  EXPECT_EQ(in.remainingValues(), 0);

  // Write and read back.
  AcDbMemFiler io;
  ASSERT_EQ(r.DwgOutFields(&io), Acad::eOk);
  CEntDataBase back;
  // Reads from the filer just written. The blanks around "d" return as well, because neither
  // direction trims.
  EXPECT_EQ(back.DwgInFields(&io), Acad::eOk);
  EXPECT_EQ(back.GetDesc(), L"  d  ");
  EXPECT_EQ(back.GetType(), eStorage);
}

// Damaged or newer blocks: the status reports it and every field that was not
// read successfully keeps its value.
TEST(EntDataBaseDwg, DamagedAndNewerBlocks) {
  // Counting reads from 1, the tag is the fourth, after version, ID and description. Failing there
  // keeps the new "d" and the old tag.
  const FilerSeq good = FilerSeq().u32(kVersion).str(L"J9").str(L"d").str(L"t").i32(eStorage);
  struct {
    const char* what;
    AcDbMemFiler filer;
    Acad::ErrorStatus status;
    const wchar_t* desc;
    const wchar_t* tag;
    ZelTypeDef type;
  } cases[] = {
      {"newer version", FilerSeq().u32(100011).str(L"J9").str(L"d").str(L"t").i32(1).Filer(),
       Acad::eInvalidDwgVersion, L"old", L"old", eNode},
      {"empty", FilerSeq().Filer(), Acad::eEndOfFile, L"old", L"old", eNode},
      {"version of another kind", FilerSeq().i32(100010).Filer(), Acad::eFilerError, L"old", L"old", eNode},
      {"tag read fails", good.FilerFailingAt(4), Acad::eFilerError, L"d", L"old", eNode},
      {"cut after the tag", FilerSeq().u32(kVersion).str(L"J9").str(L"d").str(L"t").Filer(), Acad::eEndOfFile,
       L"d", L"t", eNode},
      {"kind stored as text", FilerSeq().u32(kVersion).str(L"J9").str(L"d").str(L"t").str(L"3").Filer(),
       Acad::eFilerError, L"d", L"t", eNode},
  };
  // Not const, since reading moves the filer's position.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The old texts and kind differ from those in the blocks, so each expected value tells whether
    // that field was reached. Fields are stored one by one and not undone: a block cut after the
    // tag leaves "d" and "t" beside the old kind eNode.
    CEntDataBase r = MakeRecord(AcDbObjectId(), L"J1", L"old", L"old", eNode);
    EXPECT_EQ(r.DwgInFields(&c.filer), c.status);
    EXPECT_EQ(r.GetId(), L"J1");
    EXPECT_EQ(r.GetDesc(), c.desc);
    EXPECT_EQ(r.GetTag(), c.tag);
    EXPECT_EQ(r.GetType(), c.type);
  }
}

}  // namespace
