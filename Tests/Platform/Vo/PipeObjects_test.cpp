// The package's pipe objects: typed opens by class, connected lines in
// order, numbered property sets, piping-system names.
#include <gtest/gtest.h>

#include <functional>

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbCurves.h"
#include "Arx/AcDbDatabase.h"
#include "Support/DrawingBuilder.h"
#include "Support/Printers.h"
#include "Vo/PipeObjects.h"

namespace {

// Builds small drawings in memory and checks how the pipe classes answer when their objects are
// opened by id. Every test makes its objects through the shared builder b, which hands out ids;
// the test then opens an id as some class, queries the object and closes it. Opens and closes must
// balance, because TearDown fails the test if the builder still counts an open object.
class PipeObjectsTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(b.OpenCount(), 0); }

  // Opens the object as T and gives back only the status. A successful open is closed at once, so
  // callers can try many classes on one object without keeping it open.
  template <class T>
  Acad::ErrorStatus OpenAs(AcDbObjectId id) {
    T* obj = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForRead);
    // The pointer and the status must agree: an object exactly when the status is eOk, and still
    // null after a refusal.
    EXPECT_EQ(es == Acad::eOk, obj != nullptr);
    if (obj) obj->close();
    return es;
  }

  vtest::DrawingBuilder b;
};

TEST_F(PipeObjectsTest, TypedOpensRefuseObjectsOfAnotherClass) {
  const AcDbObjectId node = b.PipeNode(L"J1");
  const AcDbObjectId outfall = b.StructureNode(L"O1", 13);
  const AcDbObjectId circular = b.CircularPipe(node, outfall, 500, 50);
  const AcDbObjectId box = b.BoxPipe(node, outfall, 2000, 1500);
  const AcDbObjectId material = b.Material(L"PE", 0.011);
  const AcDbObjectId system = b.PipingSystem(L"雨水");
  const AcDbObjectId line = b.Line({0, 0, 0}, {1, 0, 0});
  const AcDbObjectId block = b.Block(L"YSSJLLModelBlock", {});

  struct Case {
    const char* name;
    AcDbObjectId id;
    std::function<Acad::ErrorStatus(AcDbObjectId)> open;
    bool opens;
  };
  // Each lambda fixes the class for OpenAs, so that one table can hold opens of different types
  // behind the same signature.
  auto node_ = [this](AcDbObjectId id) { return OpenAs<CCivilDbPipeNode>(id); };
  auto structure = [this](AcDbObjectId id) { return OpenAs<CCivilDbStructureNode>(id); };
  auto member = [this](AcDbObjectId id) { return OpenAs<CCivilDbPipingServiceMember>(id); };
  auto pipeline = [this](AcDbObjectId id) { return OpenAs<CCivilDbPipeline>(id); };
  auto circle = [this](AcDbObjectId id) { return OpenAs<CCivilDbCircularPipe>(id); };
  auto boxed = [this](AcDbObjectId id) { return OpenAs<CCivilDbBoxPipe>(id); };
  auto mat = [this](AcDbObjectId id) { return OpenAs<CCivilDbPipeMaterial>(id); };
  auto curve = [this](AcDbObjectId id) { return OpenAs<AcDbCurve>(id); };
  auto lineAs = [this](AcDbObjectId id) { return OpenAs<AcDbLine>(id); };
  auto entity = [this](AcDbObjectId id) { return OpenAs<AcDbEntity>(id); };
  // An open succeeds for the object's own class and for its base classes. A structure node is also
  // a pipe node, nodes and pipe lines are both piping members, and circular and box pipes are both
  // pipe lines. Siblings refuse each other, and so does a base object opened as a derived class: a
  // plain pipe node is no structure node.
  const Case cases[] = {
      {"structure node as pipe node", outfall, node_, true},
      {"pipe node as structure node", node, structure, false},
      {"node as piping member", node, member, true},
      {"line as piping member", circular, member, true},
      {"circular pipe as pipe line", circular, pipeline, true},
      {"box pipe as pipe line", box, pipeline, true},
      {"box pipe as circular pipe", box, circle, false},
      {"circular pipe as box pipe", circular, boxed, false},
      {"pipe line as pipe node", circular, node_, false},
      {"pipe node as pipe line", node, pipeline, false},
      {"material as material", material, mat, true},
      {"pipe line as material", circular, mat, false},
      {"piping system as piping member", system, member, false},
      {"material as entity", material, entity, false},
      {"line as curve", line, curve, true},
      {"block as curve", block, curve, false},
      {"pipe line as AcDbLine", circular, lineAs, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.open(c.id), c.opens ? Acad::eOk : Acad::eNotThatKindOfClass);
    // Checked after each case as well as in TearDown, so that an object left open is reported
    // under the name of the case that caused it.
    EXPECT_EQ(b.OpenCount(), 0);
  }

  // The two section kinds are told apart by their descriptors.
  AcDbEntity* ent = nullptr;
  // Opened through the general entity class, so the pointer's type says nothing about the section
  // and only the run-time class can tell.
  ASSERT_EQ(acdbOpenAcDbEntity(ent, circular, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(ent->isKindOf(CircularPipeDesc()));
  EXPECT_FALSE(ent->isKindOf(BoxPipeDesc()));
  EXPECT_TRUE(ent->isKindOf(CCivilDbPipeline::desc()));
  ent->close();
}

TEST_F(PipeObjectsTest, NodesListConnectedLinesInTheOrderTheyWereConnected) {
  const AcDbObjectId j1 = b.PipeNode(L"J1");
  const AcDbObjectId j2 = b.PipeNode(L"J2");
  const AcDbObjectId j3 = b.StructureNode(L"S3", 31);
  const AcDbObjectId a = b.CircularPipe(j1, j2, 300, 30);  // J2 at its end
  const AcDbObjectId c = b.BoxPipe(j2, j3, 1000, 800);     // J2 at its start
  const AcDbObjectId d = b.Pipeline(j3, j2);
  const AcDbObjectId loop = b.Pipeline(j2, j2);  // both ends at J2: listed once
  // Erased after all four lines are connected, so the node still knows of d and the flag below
  // decides whether it is listed.
  b.Erase(d);

  CCivilDbPipeNode* node = nullptr;
  ASSERT_EQ(acdbOpenObject(node, j2, AcDb::kForRead), Acad::eOk);
  AcDbObjectIdArray lines;
  lines.append(j1);  // replaced, not appended to
  // With true, erased lines are skipped: a, c and loop remain, which makes 3. With false, d comes
  // back in its old place between c and loop, which makes 4. The result is the number of ids
  // placed in the array.
  EXPECT_EQ(node->GetConnectedPipelines(lines, true), 3);
  EXPECT_EQ(lines, AcDbObjectIdArray({a, c, loop}));
  EXPECT_EQ(node->GetConnectedPipelines(lines, false), 4);
  EXPECT_EQ(lines, AcDbObjectIdArray({a, c, d, loop}));
  node->close();

  CCivilDbPipeline* pipe = nullptr;
  ASSERT_EQ(acdbOpenObject(pipe, c, AcDb::kForRead), Acad::eOk);
  // The order of the builder's arguments sets the direction: c was made from j2 to j3.
  EXPECT_EQ(pipe->GetStartNode(), j2);
  EXPECT_EQ(pipe->GetEndNode(), j3);
  pipe->close();
}

TEST_F(PipeObjectsTest, PropertySetsReportHitsAndMisses) {
  const AcDbObjectId scs = b.MeasurementCoordSystem();
  const AcDbObjectId node = b.PipeNode(L"J1");
  b.SetProperty(node, 0x20171a, 12.5);
  b.SetProperty(node, 0x20171c, 15.0);
  const AcDbObjectId failing = b.PipeNode(L"J2");
  b.SetProperty(failing, 0x20171a, 1.0);
  // Makes GetProperties on this node return 7, although the node does hold a property.
  b.FailProperties(failing, 7);

  CCivilDbPipeNode* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, node, AcDb::kForRead), Acad::eOk);
  CPropertySet set;
  set.Set(0x201714, CPropertyValue(99.0));  // a stale value goes
  // 0 means success. The set is replaced and not merged: the node has two properties, so the count
  // below is 2 and the stale third id is gone.
  ASSERT_EQ(obj->GetProperties(scs, scs, set), 0);
  obj->close();
  EXPECT_EQ(set.GetCount(), 2);

  // Starts at a number that no property holds, so a Find that reports a hit without storing
  // anything would show.
  CPropertyValue value(-1.0);
  EXPECT_TRUE(set.Find(0x20171a, value));
  EXPECT_EQ(value.AsDouble(), 12.5);
  EXPECT_TRUE(set.Find(0x20171c, value));
  EXPECT_EQ(value.AsDouble(), 15.0);
  // A miss leaves the value as it was.
  value = CPropertyValue(-1.0);
  EXPECT_FALSE(set.Find(0x201714, value));
  EXPECT_EQ(value.AsDouble(), -1.0);
  EXPECT_FALSE(set.Find(0x201705, value));
  EXPECT_TRUE(CPropertyValue().IsEmpty());

  // A set that cannot be filled is left as it was.
  ASSERT_EQ(acdbOpenObject(obj, failing, AcDb::kForRead), Acad::eOk);
  // The set still holds the two values of the first node. Had the failing call cleared it the
  // count would be 0, and had it filled it the count would be 1.
  EXPECT_EQ(obj->GetProperties(scs, scs, set), 7);
  obj->close();
  EXPECT_EQ(set.GetCount(), 2);
}

TEST_F(PipeObjectsTest, PipingSystemNamesAndMaterials) {
  const AcDbObjectId surface = b.SurfaceDrainageSystem();
  const AcDbObjectId gone = b.PipingSystem(L"污水");
  const AcDbObjectId inSurface = b.PipeNode(L"J1", AcGePoint3d::kOrigin, surface);
  const AcDbObjectId inGone = b.PipeNode(L"J2", AcGePoint3d::kOrigin, gone);
  const AcDbObjectId inNone = b.PipeNode(L"J3");
  const AcDbObjectId material = b.Material(L"HDPE", 0.009);
  const AcDbObjectId pipe = b.CircularPipe(inSurface, inGone, 600, 50, material);
  // Erased only after J2 was made a member, so J2 still refers to a system that is no longer
  // there.
  b.Erase(gone);

  struct Case {
    AcDbObjectId member;
    const ACHAR* name;
  };
  // An erased system and no system at all look the same to the caller: both give an empty name and
  // no error.
  const Case cases[] = {{inSurface, L"地表排水通道"}, {inGone, L""}, {inNone, L""}};
  for (const Case& c : cases) {
    CCivilDbPipingServiceMember* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, c.member, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(m->GetPipingSystemName(), CString(c.name));
    m->close();
  }

  CCivilDbCircularPipe* circular = nullptr;
  ASSERT_EQ(acdbOpenObject(circular, pipe, AcDb::kForRead), Acad::eOk);
  CCivilDbPipeMaterial* mat = nullptr;
  // The pipe gives only the id of its material, which needs an open of its own. Both objects are
  // open at once here, and each needs its own close.
  ASSERT_EQ(acdbOpenObject(mat, circular->GetMaterial(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(GetMaterialRoughness(mat), 0.009);
  mat->close();
  circular->close();
  // A null material is accepted and gives a roughness of 0.
  EXPECT_EQ(GetMaterialRoughness(nullptr), 0.0);
}

}  // namespace
