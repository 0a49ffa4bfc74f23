// The drawing database: adding, opening, nesting, erasing, ids and handles.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Arx/Arx.h"
#include "Support/Captures.h"
#include "Support/Printers.h"

namespace {

// Checks how a drawing database hands out its objects. The fixture's tests add entities, open them
// by id and close them again, and TearDown demands an open count of zero, so a test that leaves an
// open behind fails. DbPipeNode is the derived class that the typed-open test tells apart from its
// base. The later tests build their own databases to compare ids across two of them, and to follow
// the working database, which is shared by the whole process and decides what a variable lookup
// answers.
class DbPipeNode : public AcRxDerived<DbPipeNode, AcDbEntity> {
 public:
  static constexpr const ACHAR* kRxClassName = L"DbPipeNode";
};

// gtest builds the fixture anew for each test, so handles and open counts never carry over from
// one test to the next.
class DatabaseTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(db.numOpenObjects(), 0); }

  // addObject leaves the entity closed, unlike addAcDbObject, which hands it back open for write.
  AcDbObjectId AddEntity() { return db.addObject(new AcDbEntity()); }

  AcDbDatabase db;
};

TEST_F(DatabaseTest, OpenFailuresAreDistinctAndLeaveNothingOpen) {
  const AcDbObjectId erased = AddEntity();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, erased, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(obj->erase(), Acad::eOk);
  obj->close();
  const AcDbObjectId faulty = AddEntity();
  // From here on an open of this id answers eLockViolation, until the fault is set to eOk further
  // down.
  db.setOpenFault(faulty);
  AcDbObjectId deadDbId;
  {
    // The database dies at the end of this block while the id it gave out lives on; opening that
    // id must fail with a status.
    AcDbDatabase gone;
    deadDbId = gone.addObject(new AcDbEntity());
  }

  struct Case {
    const char* what;
    AcDbObjectId id;
    bool openErased;
    Acad::ErrorStatus expected;
  } cases[] = {
      {"null id", AcDbObjectId(), false, Acad::eNullObjectId},
      {"unknown handle", AcDbObjectId(&db, AcDbHandle(0xFFFF)), false, Acad::eUnknownHandle},
      {"destroyed database", deadDbId, false, Acad::eUnknownHandle},
      {"erased", erased, false, Acad::eWasErased},
      {"erased, asked for", erased, true, Acad::eOk},
      {"injected", faulty, false, Acad::eLockViolation},
  };
  AcDbEntity unrelated;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pointer starts at some other object, so finding it null after a failure proves that the
    // open itself cleared it.
    obj = &unrelated;
    const Acad::ErrorStatus es = acdbOpenAcDbObject(obj, c.id, AcDb::kForRead, c.openErased);
    EXPECT_EQ(es, c.expected);
    if (es == Acad::eOk) {
      obj->close();
    } else {
      EXPECT_EQ(obj, nullptr);
    }
    EXPECT_EQ(db.numOpenObjects(), 0);
  }
  EXPECT_FALSE(deadDbId.isValid());
  db.setOpenFault(faulty, Acad::eOk);
  ASSERT_EQ(acdbOpenAcDbObject(obj, faulty, AcDb::kForRead), Acad::eOk);
  obj->close();
}

TEST_F(DatabaseTest, NestedOpensAreCountedAndReleasedOneByOne) {
  const AcDbObjectId id = AddEntity();
  AcDbObject* outer = nullptr;
  AcDbObject* inner = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(outer, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(acdbOpenAcDbObject(inner, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(outer, inner);
  // The count is of opens, not of objects: one entity opened twice gives 2, and each close takes
  // off one.
  EXPECT_EQ(db.numOpenObjects(), 2);
  EXPECT_TRUE(inner->isWriteEnabled());  // the outer write open still holds
  EXPECT_EQ(inner->close(), Acad::eOk);
  EXPECT_EQ(db.numOpenObjects(), 1);
  EXPECT_TRUE(outer->isWriteEnabled());
  EXPECT_EQ(outer->close(), Acad::eOk);
  EXPECT_EQ(db.numOpenObjects(), 0);
  EXPECT_FALSE(outer->isReadEnabled());
  // One close too many is refused, and the count stays at 0 instead of going below it.
  EXPECT_EQ(outer->close(), Acad::eNotOpenForRead);
  EXPECT_EQ(db.numOpenObjects(), 0);
}

TEST_F(DatabaseTest, UpgradeOfAWriteOpenAnswers83AndChangesNothing) {
  const AcDbObjectId id = AddEntity();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(obj->upgradeOpen(), Acad::eWasOpenForWrite);
  // The number is pinned as well as the name, so renumbering the enum fails here.
  EXPECT_EQ(static_cast<int>(Acad::eWasOpenForWrite), 83);
  EXPECT_EQ(db.numOpenObjects(), 1);

  // A read open nested in a write open: upgrading and downgrading it leave
  // the outer write open in force.
  AcDbObject* inner = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(inner, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(inner->upgradeOpen(), Acad::eWasOpenForWrite);
  EXPECT_EQ(inner->downgradeOpen(), Acad::eWasOpenForRead);
  EXPECT_TRUE(inner->isWriteEnabled());
  inner->close();
  obj->close();

  // A read open upgraded and downgraded again.
  ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
  // The same list is refused under a read open and taken after the upgrade, so the status depends
  // on the access and not on the data.
  EXPECT_EQ(obj->setXData({AcDbXDataItem::appName(L"A"), AcDbXDataItem::string(L"x")}), Acad::eNotOpenForWrite);
  EXPECT_EQ(obj->upgradeOpen(), Acad::eOk);
  EXPECT_EQ(obj->setXData({AcDbXDataItem::appName(L"A"), AcDbXDataItem::string(L"x")}), Acad::eOk);
  EXPECT_EQ(obj->downgradeOpen(), Acad::eOk);
  EXPECT_FALSE(obj->isWriteEnabled());
  EXPECT_EQ(obj->erase(), Acad::eNotOpenForWrite);
  obj->close();
}

TEST_F(DatabaseTest, TypedOpenOfAnotherClassIsRefusedAndNotLeftOpen) {
  const AcDbObjectId entity = AddEntity();
  const AcDbObjectId node = db.addObject(new DbPipeNode());

  AcDbDictionary* dict = nullptr;
  // The caller gets no pointer it could close, so a refused open must not stay in the count.
  EXPECT_EQ(acdbOpenObject(dict, entity, AcDb::kForRead), Acad::eNotThatKindOfClass);
  EXPECT_EQ(dict, nullptr);
  EXPECT_EQ(db.numOpenObjects(), 0);
  DbPipeNode* pipeNode = nullptr;
  EXPECT_EQ(acdbOpenObject(pipeNode, entity, AcDb::kForWrite), Acad::eNotThatKindOfClass);
  EXPECT_EQ(db.numOpenObjects(), 0);

  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, node, AcDb::kForRead), Acad::eOk);  // a derived class opens as its base
  EXPECT_TRUE(ent->isKindOf(AcDbEntity::desc()));
  EXPECT_EQ(ent->isA(), DbPipeNode::desc());
  EXPECT_EQ(DbPipeNode::cast(ent), ent);
  EXPECT_EQ(AcDbDictionary::cast(ent), nullptr);
  ent->close();
  EXPECT_EQ(acrxFindClass(L"DbPipeNode"), DbPipeNode::desc());
}

TEST_F(DatabaseTest, HandlesAreUniqueAndIncrease) {
  const AcDbObjectId a = AddEntity();
  const AcDbObjectId b = AddEntity();
  EXPECT_LT(a.handle().value(), b.handle().value());
  // The named objects dictionary has its handle before the first entity is added, so it is the
  // lowest of the three.
  EXPECT_LT(db.namedObjectsDictionaryId().handle().value(), a.handle().value());

  AcDbObjectId explicitId;
  auto* third = new AcDbEntity();
  ASSERT_EQ(db.addAcDbObject(explicitId, third, AcDbHandle(0x500)), Acad::eOk);
  EXPECT_TRUE(third->isWriteEnabled());  // left open for write
  third->close();
  EXPECT_EQ(explicitId.handle(), AcDbHandle(0x500));

  AcDbObjectId clash;
  auto* taken = new AcDbEntity();
  // A refused add leaves the entity in no database and still owned by the caller, who has to
  // delete it.
  EXPECT_EQ(db.addAcDbObject(clash, taken, AcDbHandle(0x500)), Acad::eHandleInUse);
  EXPECT_EQ(taken->database(), nullptr);
  delete taken;
  // An explicit handle pushes the counter on: after 0x500 the next automatic handle lies above it,
  // so the two kinds cannot collide.
  EXPECT_GT(AddEntity().handle().value(), 0x500u);
}

TEST_F(DatabaseTest, TheHandleCounterNeverWraps) {
  constexpr Adesk::UInt64 kTop = ~Adesk::UInt64(0);
  AcDbObjectId id;
  auto* top = new AcDbEntity();
  EXPECT_EQ(db.addAcDbObject(id, top, AcDbHandle(kTop)), Acad::eOutOfHandles);  // no handle would follow it
  delete top;
  // The highest handle that can be given is 2^64 - 2; taking it uses up the counter.
  const AcDbObjectId last = db.addObject(new AcDbEntity(), AcDbHandle(kTop - 1));
  EXPECT_EQ(last.handle(), AcDbHandle(kTop - 1));
  const int count = db.numObjects();
  auto* more = new AcDbEntity();
  // A null handle asks for the next free one, and none is left.
  EXPECT_EQ(db.addAcDbObject(id, more, AcDbHandle()), Acad::eOutOfHandles);
  EXPECT_EQ(more->database(), nullptr);
  delete more;
  EXPECT_TRUE(db.addObject(new AcDbEntity()).isNull());
  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(opened, last, AcDb::kForWrite), Acad::eOk);
  // An extension dictionary is an object with a handle of its own, so it cannot be created either,
  // and the entity must not keep an id for it.
  EXPECT_EQ(opened->createExtensionDictionary(), Acad::eOutOfHandles);
  EXPECT_TRUE(opened->extensionDictionary().isNull());
  opened->close();
  EXPECT_EQ(db.numObjects(), count);
  EXPECT_EQ(db.objectAt(AcDbHandle()), nullptr);  // nothing under the null handle

  // Even a database told to begin at the very top must have room for its named objects dictionary
  // and one more object.
  AcDbDatabase startsAtTheTop(kTop);
  EXPECT_FALSE(startsAtTheTop.namedObjectsDictionaryId().isNull());
  EXPECT_FALSE(startsAtTheTop.addObject(new AcDbEntity()).isNull());
}

TEST(ObjectId, OrdersByDatabaseThenHandle) {
  AcDbDatabase first;
  AcDbDatabase second;
  // Handles are given out of order on purpose. The sorted map must run null, 0x25, 0x30, then
  // 0x11, 0x20: b1 has the smallest handle but comes after both ids of the first database.
  const AcDbObjectId b2 = second.addObject(new AcDbEntity(), AcDbHandle(0x20));
  const AcDbObjectId a3 = first.addObject(new AcDbEntity(), AcDbHandle(0x30));
  const AcDbObjectId b1 = second.addObject(new AcDbEntity(), AcDbHandle(0x11));
  const AcDbObjectId a2 = first.addObject(new AcDbEntity(), AcDbHandle(0x25));

  std::map<AcDbObjectId, int> byId{{b2, 4}, {a3, 2}, {AcDbObjectId(), 0}, {b1, 3}, {a2, 1}};
  int expected = 0;
  for (const auto& entry : byId) EXPECT_EQ(entry.second, expected++);
  // With a null handle the database does not matter: the id equals the default one.
  EXPECT_EQ(AcDbObjectId(), AcDbObjectId(&first, AcDbHandle()));
  EXPECT_NE(AcDbObjectId(&first, AcDbHandle(0x30)), AcDbObjectId(&second, AcDbHandle(0x30)));
  EXPECT_EQ(a3, AcDbObjectId(&first, AcDbHandle(0x30)));
}

TEST(HostServices, DwgNameIsKeptPerDatabase) {
  CString name(L"unchanged");
  {
    AcDbDatabase one;
    AcDbDatabase two;
    one.setDwgName(L"C:\\dwg\\一.dwg");
    two.setDwgName(L"two.dwg");
    acdbHostApplicationServices()->setWorkingDatabase(&one);
    EXPECT_EQ(acedGetVar(L"dwgname", name), RTNORM);
    EXPECT_EQ(name, CString(L"C:\\dwg\\一.dwg"));
    // The lookup follows the working database at the time of the call, and finds the variable in
    // either case.
    acdbHostApplicationServices()->setWorkingDatabase(&two);
    EXPECT_EQ(acedGetVar(L"DWGNAME", name), RTNORM);
    EXPECT_EQ(name, CString(L"two.dwg"));
    EXPECT_EQ(acedGetVar(L"CLAYER", name), RTERROR);
  }
  // The working database died with its scope.
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
  // With no working database the lookup fails and leaves the caller's text as it was, here the
  // name from the last success.
  EXPECT_EQ(acedGetVar(L"DWGNAME", name), RTERROR);
  EXPECT_EQ(name, CString(L"two.dwg"));
  EXPECT_EQ(acedGetAcadFrame()->GetSafeHwnd(), nullptr);  // a frame without a window
}

TEST(HostServices, PrintfWritesTheCommandLine) {
  vtest::CommandLineCapture capture;
  const CString file(L"a.rpt");
  // The CString goes to %s as it is, without a cast to a character pointer.
  acutPrintf(L"打开文件失败 %s !", file);
  acutPrintf(L"\n %d: %s=%.5f", 2, L"x", 1.5);
  EXPECT_EQ(capture.Text(), L"打开文件失败 a.rpt !\n 2: x=1.50000");
}

}  // namespace
