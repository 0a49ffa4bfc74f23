// The run options and the climate kept on the drawing's named-object
// dictionary.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "Support/DrawingBuilder.h"
#include "Support/FilerSeq.h"
#include "Support/FixedClock.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"

namespace {

// Makes the protected writer reachable.
class CalcEntProbe : public CDataManager {
 public:
  using CDataManager::SaveCalcEntData;
};

class CalcEntTest : public testing::Test {
 protected:
  CalcEntTest() { b.MakeWorking(); }

  // Options that differ from the defaults in a few fields of each kind.
  static void Change(CDMOptions& o) {
    o.FlowUnit = 4;
    o.bAnalogyQuality = 1;
    o.StartDate = L"6/1/2020";
    o.PipeMinSlope = 0.002;
    o.ShowProjNum = 0;
    o.DefaultGageName = L"G1";
    o.DefaultCtrlSchemeName = L"S1";
  }
  static CSwmmClimate Climate(double elevation) {
    CSwmmClimate climate;
    CSwmmSnowmelt snow;
    snow.SetElev(elevation);
    climate.SetSnowmelt(snow);
    return climate;
  }

  vtest::Sandbox sandbox;
  vtest::FixedClock clock{2021, 3, 7, 15, 30};
  vtest::DrawingBuilder b;
};

TEST_F(CalcEntTest, WhatIsSavedLoadsBackButTheDefaultNames) {
  CalcEntProbe saved;
  Change(saved.m_Options);
  saved.m_Climate = Climate(120);
  EXPECT_EQ(saved.SaveCalcEntData(), 2);
  EXPECT_EQ(saved.SaveDataToCurrDwg(0, 1), 1);

  CDataManager loaded;
  loaded.m_Options.DefaultGageName = L"mine";
  EXPECT_EQ(loaded.LoadCalcEntData(), 1);
  EXPECT_EQ(loaded.m_Options.FlowUnit, 4);
  EXPECT_EQ(loaded.m_Options.bAnalogyQuality, 1);
  EXPECT_EQ(loaded.m_Options.StartDate, L"6/1/2020");
  EXPECT_EQ(loaded.m_Options.PipeMinSlope, 0.002);
  EXPECT_EQ(loaded.m_Options.ShowProjNum, 0);
  EXPECT_EQ(loaded.m_Options.DefaultGageName, L"mine");  // written, not read back
  EXPECT_EQ(loaded.m_Options.DefaultCtrlSchemeName, L"");
  EXPECT_EQ(loaded.m_Climate.Snowmelt().Elev(), 120);
  EXPECT_EQ(b.OpenCount(), 0);
}

// The options are taken only from a record read whole; the climate is read
// whatever became of them.
TEST_F(CalcEntTest, AMissingDamagedOrNewerOptionsRecordLeavesTheOptions) {
  CalcEntProbe saved;
  Change(saved.m_Options);
  saved.m_Climate = Climate(80);
  ASSERT_EQ(saved.SaveCalcEntData(), 2);
  AcDbFilerValueList full;
  ASSERT_TRUE(b.StoredRecord(b.db()->namedObjectsDictionaryId(), full));
  AcDbFilerValueList cut(full.begin(), full.begin() + 30);
  AcDbFilerValueList newer = full;
  newer[0] = AcDbFilerValue(Adesk::UInt32(100011));
  AcDbFilerValueList older(full.begin(), full.begin() + 44);  // a 100005 record: up to the default gage name
  older[0] = AcDbFilerValue(Adesk::UInt32(100005));

  const struct {
    const char* what;
    const AcDbFilerValueList* record;  // null: none stored
    int result;
  } cases[] = {{"cut", &cut, 0}, {"newer", &newer, 0}, {"older", &older, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    b.StoreNamedRecord(L"VOSWMMWKDATA", *c.record);
    CDataManager dm;
    dm.m_Options.ShowProjNum = 7;
    EXPECT_EQ(dm.LoadCalcEntData(), c.result);
    EXPECT_EQ(dm.m_Options.FlowUnit, c.result ? 4 : 3);
    // An older layout lacks the host settings: they take the defaults of a fresh instance.
    EXPECT_EQ(dm.m_Options.ShowProjNum, c.result ? 1 : 7);
    EXPECT_EQ(dm.m_Climate.Snowmelt().Elev(), 80);
  }
}

TEST_F(CalcEntTest, WithoutAnOptionsRecordTheClimateIsStillRead) {
  CalcEntProbe working;
  ASSERT_EQ(working.SaveCalcEntData(), 2);  // the working drawing has both records
  vtest::DrawingBuilder other;
  other.StoreNamedRecord(L"VOSWMMClimateData", vtest::Written(Climate(66)));
  CDataManager dm;
  dm.SetWorkDb(other.db());  // the work database wins over the working one
  dm.m_Options.FlowUnit = 5;
  EXPECT_EQ(dm.LoadCalcEntData(), 0);
  EXPECT_EQ(dm.m_Options.FlowUnit, 5);
  EXPECT_EQ(dm.m_Climate.Snowmelt().Elev(), 66);
}

TEST_F(CalcEntTest, FailedWritesAndNoDrawing) {
  CalcEntProbe dm;
  b.FailStore(L"VOSWMMWKDATA");
  EXPECT_EQ(dm.SaveCalcEntData(), 1);  // the climate only
  EXPECT_EQ(dm.SaveDataToCurrDwg(0, 1), 0);
  EXPECT_EQ(dm.SaveDataToCurrDwg(0, 0), 1);  // nothing asked
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(dm.SaveCalcEntData(), 0);
  EXPECT_EQ(dm.LoadCalcEntData(), 0);
}

}  // namespace
