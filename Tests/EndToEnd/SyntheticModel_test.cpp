// The synthetic models the whole-model benchmark measures are whole models:
// loaded from their drawing, processed and written, they give an input file
// that the engine's rules read cleanly, with every kind in its proportion.
#include <gtest/gtest.h>

#include "AutoDataManager.h"
#include "Support/Captures.h"
#include "Support/InpSectionRun.h"
#include "Support/Sandbox.h"
#include "Support/SyntheticModel.h"
#include "TerminalReservoir.h"
#include "TerminalStorage.h"
#include "Win/FileSystem.h"
#include "WriteInputFile.h"

namespace {

TEST(SyntheticModel, OfAThousandJunctionsIsAWholeModel) {
  vtest::ProgressCapture progress;
  vtest::TraceCapture traces;
  vtest::SyntheticModel model(1000);
  CDataManager& dm = model.dm;
  EXPECT_EQ(dm.m_arrNode.GetSize(), 1000);
  EXPECT_EQ(dm.m_arrLink.GetSize(), 1000);
  EXPECT_EQ(dm.m_arrSubcatchYS.GetSize(), 500);
  EXPECT_EQ(dm.m_arrOutfall.GetSize(), 5);
  EXPECT_EQ(dm.m_arrStorage.GetSize(), 10);
  EXPECT_EQ(dm.m_arrOrifice.GetSize(), 10);
  EXPECT_EQ(dm.m_arrPump.GetSize(), 5);
  EXPECT_EQ(dm.m_arrGage.GetSize(), 2);
  EXPECT_EQ(model.DrawnObjects(), 2532);
  EXPECT_EQ(model.Items(), 2532 + 100 + 200 + 125);  // inflows, dry-weather flows, LID usages
  EXPECT_EQ(model.drawing.OpenCount(), 0);

  vtest::SandboxFolder folder;
  const CString input = folder.Win(L"model.inp");
  {
    CAutoDataManager guard(&dm);
    EXPECT_TRUE(CTerminalStorage(&dm).DealStorage());
    EXPECT_EQ(CTerminalReservoir(&dm).DealReservoir(), 0);
    EXPECT_EQ(dm.m_arrSubcatchYS.GetSize(), 525);  // a plot split off per tank
    EXPECT_EQ(CWriteInputFile(&dm).SaveInp(input), 1);
  }
  EXPECT_EQ(dm.m_arrSubcatchYS.GetSize(), 500);
  EXPECT_EQ(vtest::InpCheck(vplat::ToNativePath(input.GetString())), "");
}

}  // namespace
