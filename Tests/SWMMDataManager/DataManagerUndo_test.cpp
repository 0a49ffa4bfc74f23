// The undo copy of the model store and its scoped guard: what the copy
// covers, restoring once, the forced restore, and guards on null pointers
// and copied guards.
#include <gtest/gtest.h>

#include <memory>

#include "AutoDataManager.h"
#include "DataManagerTesting.h"
#include "Support/Captures.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;
using dmtest::Ids;
using dmtest::Record;


// The library lists the undo copy covers, as "schemes|pump|storage|tide|rain".
std::wstring LibraryIds(const CSysData& lib) {
  return Ids(lib.m_arrCtrlScheme) + L"|" + Ids(lib.m_arrCurvePump) + L"|" + Ids(lib.m_arrCurveStore) + L"|" +
         Ids(lib.m_arrCurveTide) + L"|" + Ids(lib.m_arrTimeSeries);
}

// A data manager with a model, a default control scheme and its own library.
class UndoTest : public testing::Test {
 protected:
  void SetUp() override {
    dmtest::FillModel(m_dm);
    m_dm.m_Options.DefaultCtrlSchemeName = L"CS1";
    m_lib.m_arrCtrlScheme.Add(Record<CEDCtrlScheme>(L"CS1"));
    m_lib.m_arrCurvePump.Add(Record<CEDPumpCurveEdit>(L"PC1"));
    m_lib.m_arrCurveStore.Add(Record<CEDPumpCurveEdit>(L"SC1"));
    m_lib.m_arrCurveTide.Add(Record<CEDPumpCurveEdit>(L"TC1"));
    m_lib.m_arrTimeSeries.Add(Record<CEDTimeSeries>(L"R1"));
    m_lib.m_arrPollut.Add(Record<CEDPollut>(L"TSS"));
    m_dm.SetSysData(&m_lib);
  }

  // Changes every array and list inside and outside the undo copy.
  void ChangeEverything() {
    m_dm.m_arrLink[0].SetLength(123.0);
    dmtest::AddRecords(m_dm.m_arrNode, L"J+");
    m_dm.m_arrSubcatchWS.RemoveAt(0);
    m_dm.m_arrSubcatchYS[1].SetId(L"YS2x");
    m_dm.m_arrGage.RemoveAll();
    dmtest::AddRecords(m_dm.m_arrStorage, L"巨大蓄水池");
    dmtest::AddRecords(m_dm.m_arrPump, L"T1-巨大蓄水池");
    m_dm.m_Options.DefaultCtrlSchemeName = L"CS+";
    m_lib.m_arrCtrlScheme.Add(Record<CEDCtrlScheme>(L"CS+"));
    m_lib.m_arrCurvePump.Add(Record<CEDPumpCurveEdit>(L"PC+"));
    m_lib.m_arrCurveStore.Add(Record<CEDPumpCurveEdit>(L"巨大蓄水池曲线"));
    m_lib.m_arrCurveTide.RemoveAll();
    m_lib.m_arrTimeSeries.Add(Record<CEDTimeSeries>(L"R+"));
    // Outside the copy.
    dmtest::AddRecords(m_dm.m_arrOutfall, L"O+");
    m_dm.m_arrDivider.RemoveAll();
    dmtest::AddRecords(m_dm.m_arrOrifice, L"R+");
    dmtest::AddRecords(m_dm.m_arrWeir, L"W+");
    dmtest::AddRecords(m_dm.m_arrOutlet, L"T+");
    dmtest::AddRecords(m_dm.m_arrSubcatchJS, L"JS+");
    m_lib.m_arrPollut.Add(Record<CEDPollut>(L"COD"));
  }

  static constexpr const wchar_t* kChanged =
      L"O1,O2,O+||R1,R2,R+|W1,W2,W+|T1,T2,T+||YS1,YS2x|WS2|JS1,JS2,JS+|J1,J2,J+|C1,C2|P1,P2,T1-巨大蓄水池|"
      L"S1,S2,巨大蓄水池";
  // The copy undone: what lies outside it keeps the change.
  static constexpr const wchar_t* kUndone =
      L"O1,O2,O+||R1,R2,R+|W1,W2,W+|T1,T2,T+|G1,G2|YS1,YS2|WS1,WS2|JS1,JS2,JS+|J1,J2|C1,C2|P1,P2|S1,S2";

  CSysData m_lib;
  CDataManager m_dm;
};

TEST_F(UndoTest, RestoreBringsBackWhatTheCopyCovers) {
  EXPECT_EQ(m_dm.BackUpDataManager(), 1);
  EXPECT_EQ(m_dm.m_bBackedUp, 1);
  ChangeEverything();
  ASSERT_EQ(dmtest::NetworkIds(m_dm), kChanged);

  vtest::CommandLineCapture commandLine;
  EXPECT_EQ(m_dm.RecoverDataManager(), 1);
  EXPECT_EQ(m_dm.m_bBackedUp, 0);
  EXPECT_EQ(dmtest::NetworkIds(m_dm), kUndone);
  EXPECT_EQ(m_dm.m_arrLink[0].GetLength(), 400.0);
  EXPECT_EQ(m_dm.m_Options.DefaultCtrlSchemeName, L"CS1");
  EXPECT_EQ(LibraryIds(m_lib), L"CS1|PC1|SC1|TC1|R1");
  EXPECT_EQ(Ids(m_lib.m_arrPollut), L"TSS,COD");
  EXPECT_EQ(commandLine.Text(), L"");
  // The twins keep their copies; the water-supply twin is never filled.
  EXPECT_EQ(dmtest::TwinIds(m_dm), L"G1,G2|YS1,YS2|WS1,WS2|JS-bak|J1,J2|C1,C2|P1,P2|S1,S2");
  EXPECT_EQ(m_dm.m_Options.DefaultCtrlSchemeNameBak, L"CS1");
}

TEST_F(UndoTest, ASecondBackupReplacesTheFirst) {
  m_dm.BackUpDataManager();
  dmtest::AddRecords(m_dm.m_arrNode, L"J3");
  m_dm.BackUpDataManager();
  m_dm.m_arrNode.RemoveAll();
  EXPECT_EQ(m_dm.RecoverDataManager(), 1);
  EXPECT_EQ(Ids(m_dm.m_arrNode), L"J1,J2,J3");
}

TEST_F(UndoTest, RestoringTwiceSaysSoOnce) {
  m_dm.BackUpDataManager();
  vtest::CommandLineCapture commandLine;
  EXPECT_EQ(m_dm.RecoverDataManager(), 1);
  m_dm.m_arrNode.RemoveAll();
  EXPECT_EQ(m_dm.RecoverDataManager(), 0);
  EXPECT_EQ(Ids(m_dm.m_arrNode), L"");
  EXPECT_EQ(commandLine.Messages(), std::vector<std::wstring>{L"\nDataManager恢复多次!\n"});
}

TEST_F(UndoTest, WithoutALibraryOnlyTheModelIsCopied) {
  CDataManager dm;
  dmtest::FillModel(dm);
  dm.BackUpDataManager();
  dm.m_arrPump.RemoveAll();
  EXPECT_EQ(dm.RecoverDataManager(), 1);
  EXPECT_EQ(Ids(dm.m_arrPump), L"P1,P2");
}

TEST_F(UndoTest, ForcedRestoreNeedsACopy) {
  // Never copied: nothing changes (the empty twins would wipe the model).
  ChangeEverything();
  vtest::CommandLineCapture commandLine;
  EXPECT_EQ(m_dm.ForceRecoverDataManager(), 0);
  EXPECT_EQ(dmtest::NetworkIds(m_dm), kChanged);
  EXPECT_EQ(m_dm.m_Options.DefaultCtrlSchemeName, L"CS+");
  EXPECT_EQ(LibraryIds(m_lib), L"CS1,CS+|PC1,PC+|SC1,巨大蓄水池曲线||R1,R+");
  EXPECT_EQ(m_dm.m_bBackedUp, 0);

  // Copied and restored already: the copy is put back again.
  m_dm.BackUpDataManager();
  m_dm.RecoverDataManager();
  m_dm.m_arrNode.RemoveAll();
  m_dm.m_arrPump.RemoveAll();
  EXPECT_EQ(m_dm.ForceRecoverDataManager(), 1);
  EXPECT_EQ(m_dm.m_bBackedUp, 0);
  EXPECT_EQ(Ids(m_dm.m_arrNode), L"J1,J2,J+");
  EXPECT_EQ(Ids(m_dm.m_arrPump), L"P1,P2,T1-巨大蓄水池");
  EXPECT_EQ(commandLine.Text(), L"");
}

TEST_F(UndoTest, ResetDropsAPendingCopy) {
  vtest::Sandbox sandbox;
  m_dm.BackUpDataManager();
  m_dm.ResetDataManager(0);
  m_dm.SetSysData(&m_lib);
  vtest::CommandLineCapture commandLine;
  EXPECT_EQ(m_dm.RecoverDataManager(), 0);
  EXPECT_EQ(m_dm.ForceRecoverDataManager(), 1);  // the copy is still there
  AfxGetSysData()->CleanData();
}

TEST_F(UndoTest, AGuardUndoesTheChangesOfItsScope) {
  {
    const CAutoDataManager guard(&m_dm);
    EXPECT_EQ(m_dm.m_bBackedUp, 1);
    ChangeEverything();
  }
  EXPECT_EQ(m_dm.m_bBackedUp, 0);
  EXPECT_EQ(dmtest::NetworkIds(m_dm), kUndone);
  EXPECT_EQ(m_dm.m_Options.DefaultCtrlSchemeName, L"CS1");
  EXPECT_EQ(LibraryIds(m_lib), L"CS1|PC1|SC1|TC1|R1");
}

TEST_F(UndoTest, GuardsOnNullAndCopiedGuards) {
  vtest::CommandLineCapture commandLine;
  {
    CAutoDataManager none(nullptr);
    EXPECT_FALSE(none.Init());
    CAutoDataManager attached(&m_dm);
    EXPECT_TRUE(attached.Init());
    none = attached;  // the pointer only: no copy taken, none restored
    EXPECT_TRUE(none.Init());
    EXPECT_EQ(m_dm.m_bBackedUp, 1);
    m_dm.m_arrNode.RemoveAll();
  }
  // Both restored; the second found nothing pending.
  EXPECT_EQ(Ids(m_dm.m_arrNode), L"J1,J2");
  EXPECT_EQ(commandLine.Messages(), std::vector<std::wstring>{L"\nDataManager恢复多次!\n"});

  commandLine.Clear();
  {
    const CAutoDataManager first(&m_dm);
    const CAutoDataManager copy(first);  // no second copy taken
    m_dm.m_arrPump.RemoveAll();
  }
  EXPECT_EQ(Ids(m_dm.m_arrPump), L"P1,P2");
  EXPECT_EQ(commandLine.Messages().size(), 1u);

  // A decorator handled through its base.
  commandLine.Clear();
  std::unique_ptr<CDataMgrDecorator> held = std::make_unique<CAutoDataManager>(&m_dm);
  EXPECT_EQ(held->m_pDataMgr, &m_dm);
  held.reset();
  EXPECT_EQ(m_dm.m_bBackedUp, 0);
  EXPECT_EQ(commandLine.Text(), L"");
}

}  // namespace
