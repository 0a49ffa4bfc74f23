// A drawing made by the test builder: what it holds, and that reading every
// object of it leaves nothing open.
#include <gtest/gtest.h>

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbCurves.h"
#include "Arx/AcDbDatabase.h"
#include "Support/DrawingBuilder.h"
#include "Support/Printers.h"
#include "Vo/AcadBase.h"
#include "Vo/AcadCurveSampler.h"
#include "Vo/CivilBase.h"
#include "Vo/PipeObjects.h"

namespace {

// Opens every object of the database (erased ones too) and reads it the way
// the system does: attributes one by one, curves sampled, pipe objects'
// properties, systems and connected lines. Gives the number of objects read.
int ReadEverything(AcDbDatabase* db) {
  int read = 0;
  for (Adesk::UInt64 h = 1; h < db->handseed().value(); ++h) {
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, AcDbHandle(h)) != Acad::eOk) continue;
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, true) != Acad::eOk) continue;
    ++read;
    if (auto* ref = AcDbBlockReference::cast(obj)) {
      for (auto it = ref->attributeIterator(); !it->done(); it->step()) {
        AcDbAttribute* attr = nullptr;
        if (acdbOpenObject(attr, it->objectId(), AcDb::kForRead) == Acad::eOk) attr->close();
      }
    }
    if (auto* curve = AcDbCurve::cast(obj)) {
      AcGePoint3dArray points;
      VoAcadBase::SampleCurve(curve, points, 10.0, 1.0, 0.0, 0.0);
    }
    if (auto* member = CCivilDbPipingServiceMember::cast(obj)) {
      CPropertySet set;
      member->GetProperties(AcDbObjectId(), AcDbObjectId(), set);
      member->GetPipingSystemName();
    }
    if (auto* node = CCivilDbPipeNode::cast(obj)) {
      AcDbObjectIdArray lines;
      node->GetConnectedPipelines(lines, true);
    }
    AcDbMemFiler filer;
    VoAcadBase::ReadObjectData(obj, L"VOSWMMWKDATA", &filer);
    obj->close();
  }
  return read;
}

AcDbXDataList App(const ACHAR* name, std::initializer_list<AcDbXDataItem> items) {
  AcDbXDataList list{AcDbXDataItem::appName(name)};
  for (const AcDbXDataItem& item : items) list.append(item);
  return list;
}

class DrawnBuilderTest : public testing::Test {
 protected:
  void SetUp() override {
    b.MakeWorking();
    surface = b.SurfaceDrainageSystem();
    j1 = b.PipeNode(L"J1", {0, 0, 0}, surface);
    o1 = b.StructureNode(L"O1", 13, {50, 0, 0});
    b.MarkOutlet(o1, L"y");
    c1 = b.CircularPipe(j1, o1, 500, 50, b.Material(L"PE", 0.011), surface);
    b.MakeDrainageRoad(c1);
    b.SetDoublePipe(c1);
    b.SetElevation(c1, 3.25);
    b.SetProperty(j1, 0x20171a, 12.5);
    storm = b.StormPlot({{L"DHSMJ", L"2.0"}, {L"BLOCKBH", L"S1"}}, {{0, 0}, {10, 0, 0.5}, {10, 10}}, {5, 5, 0});
    sewage = b.SewagePlot({{L"TYPE", L"3"}}, {{20, 0}, {30, 0}, {30, 10}});
    b.LinkOneWay(sewage.boundary, storm.block);  // the boundary names another plot
    dangling = b.StormPlot({{L"BLOCKBH", L"S3"}});
    b.LinkDangling(dangling.block);
    gage = b.RainGage(L"RG1", L"TS1", {1, 2, 0});
    b.KindMark(gage, L"eGage");
    flow = b.FlowLine({0, 0, 0}, {50, 0, 0}, c1);
    b.StoreRecord(j1, {Adesk::UInt32(100010), CString(L"J1")});
    b.StoreNamedRecord(L"VOSWMMCityParam", {Adesk::UInt32(100001), 2.5});
    scs = b.MeasurementCoordSystem();
    erased = b.Line({0, 0, 0}, {1, 1, 0});
    b.Erase(erased);
    b.FailOpen(o1);
  }

  vtest::DrawingBuilder b;
  AcDbObjectId surface, j1, o1, c1, gage, flow, scs, erased;
  vtest::PlotIds storm, sewage, dangling;
};

TEST_F(DrawnBuilderTest, ReadingEverythingLeavesNothingOpen) {
  EXPECT_EQ(b.OpenCount(), 0);
  EXPECT_GT(ReadEverything(b.db()), 20);
  EXPECT_EQ(b.OpenCount(), 0);
}

TEST_F(DrawnBuilderTest, HoldsWhatTheSystemReads) {
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), b.db());

  // Links: the storm plot and its boundary name each other; the sewage
  // boundary names the storm plot instead; the dangling link names nothing.
  EXPECT_EQ(b.XData(storm.block, L"connRefEnt"), App(L"connRefEnt", {AcDbXDataItem::handle(storm.boundary.handle())}));
  EXPECT_EQ(b.XData(storm.boundary, L"CONNREFENT"), App(L"connRefEnt", {AcDbXDataItem::handle(storm.block.handle())}));
  EXPECT_EQ(b.XData(sewage.boundary, L"connRefEnt"), App(L"connRefEnt", {AcDbXDataItem::handle(storm.block.handle())}));
  EXPECT_TRUE(dangling.boundary.isNull());
  CXDataReader reader(L"connRefEnt", b.db());
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, dangling.block, AcDb::kForRead), Acad::eOk);
  ASSERT_TRUE(reader.Read(obj));
  obj->close();
  CString text;
  ASSERT_TRUE(reader.GetString(1005, text));
  AcDbObjectId none;
  EXPECT_NE(VoAcadBase::HandleTextToId(b.db(), text, none, 0), Acad::eOk);

  // Marks and XData.
  EXPECT_EQ(b.XData(gage, L"VOZELeGage"), App(L"VOZELeGage", {AcDbXDataItem::string(L"")}));
  EXPECT_EQ(b.XData(o1, L"CivilOutlet"), App(L"CivilOutlet", {AcDbXDataItem::string(L"y")}));
  EXPECT_EQ(b.XData(flow, L"FLOW_DIR"), App(L"FLOW_DIR", {AcDbXDataItem::handle(c1.handle())}));

  // Pipe line settings.
  CCivilDbPipeline* pipe = nullptr;
  ASSERT_EQ(acdbOpenObject(pipe, c1, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(pipe->GetTypeName(), CString(L"排水道路"));
  EXPECT_TRUE(pipe->IsDoublePipe());
  EXPECT_TRUE(pipe->HasElevation());
  EXPECT_EQ(pipe->GetElevation(4), 3.25);
  EXPECT_FALSE(pipe->HasElevation(1));
  EXPECT_EQ(pipe->GetPipingSystemName(), CString(L"地表排水通道"));
  pipe->close();

  // Stored records read back; the named-object dictionary holds its own.
  AcDbFilerValueList values;
  ASSERT_TRUE(b.StoredRecord(j1, values));
  EXPECT_EQ(values, AcDbFilerValueList({Adesk::UInt32(100010), CString(L"J1")}));
  ASSERT_TRUE(b.StoredRecord(b.db()->namedObjectsDictionaryId(), values, L"VOSWMMCityParam"));
  EXPECT_EQ(values, AcDbFilerValueList({Adesk::UInt32(100001), 2.5}));
  EXPECT_FALSE(b.StoredRecord(o1, values));
  EXPECT_FALSE(b.StoredRecord(gage, values));

  // The measurement coordinate system is found by name and registered.
  AcDbObjectId found;
  ASSERT_EQ(VoCivilBase::FindCoordSystem(nullptr, L"测量坐标系", found), Acad::eOk);
  EXPECT_EQ(found, scs);
  CString registered;
  ASSERT_TRUE(VoAcadBase::GetRegisteredValue(scs, registered));
  EXPECT_EQ(registered, VoCivilBase::GetCoordSystemRegValue());
  EXPECT_EQ(VoCivilBase::FindCoordSystem(b.db(), L"其他坐标系", found), Acad::eKeyNotFound);
  // An entry of another kind under the name is no coordinate system.
  EXPECT_EQ(VoCivilBase::FindCoordSystem(b.db(), L"VOSWMMCityParam", found), Acad::eNotThatKindOfClass);
  EXPECT_EQ(b.OpenCount(), 0);
}

TEST_F(DrawnBuilderTest, FaultsAndWorkingDatabases) {
  // An injected open fault and an erased object refuse to open.
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenAcDbObject(obj, o1, AcDb::kForRead), Acad::eLockViolation);
  EXPECT_EQ(acdbOpenAcDbObject(obj, erased, AcDb::kForRead), Acad::eWasErased);
  // The builder can still change the object that fails to open.
  b.SetProperty(o1, 0x20171a, 1.0);
  EXPECT_EQ(acdbOpenAcDbObject(obj, o1, AcDb::kForRead), Acad::eLockViolation);

  // A store fault refuses the record under that key only.
  b.FailStore(L"vosWmmWkData");
  ASSERT_EQ(acdbOpenAcDbObject(obj, c1, AcDb::kForWrite), Acad::eOk);
  AcDbMemFiler filer(AcDbFilerValueList{Adesk::Int32(1)});
  EXPECT_NE(VoAcadBase::WriteObjectData(obj, L"VOSWMMWKDATA", &filer), Acad::eOk);
  EXPECT_EQ(VoAcadBase::WriteObjectData(obj, L"OTHER", &filer), Acad::eOk);
  obj->close();
  AcDbFilerValueList values;
  EXPECT_FALSE(b.StoredRecord(c1, values));

  // A second drawing can be made working and gives the first one back.
  {
    vtest::DrawingBuilder other;
    other.MakeWorking();
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), other.db());
  }
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), b.db());
  EXPECT_EQ(b.OpenCount(), 0);
}

}  // namespace
