// The node sections: which nodes are written, the rows of each node kind by
// its type, the "none" names, the byte-wide name columns and the surcharge
// field of storage units.
#include <gtest/gtest.h>

#include <functional>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "inputfile/NodeSections.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::LinkOf;
using vtest::Named;

namespace {

// A node is written only if flow can reach it, so the tests add a link with Reach and then look at
// the rows of a single writer. Each test has its own fixture and starts with empty lists.
class NodeSectionsTest : public testing::Test {
 protected:
  // A conduit into `node`, so that the file writes it.
  void Reach(const wchar_t* node) { Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P", L"J0", node)); }
  // The 3 agrees with the three heading lines that start with ";;" in these sections; what comes
  // back is the data rows alone, each with its line end.
  std::wstring Rows(InpSectionWriter write) const { return vtest::InpSectionRows(m_dm, write, 3); }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
};

// Goes through three states: no junction gives no section, an unreached junction gives the header
// alone, and a reached one gives its row.
TEST_F(NodeSectionsTest, JunctionsReachedByNoFlowLeaveOnlyTheHeader) {
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteNode}), L"");
  CEDNode j = Named<CEDNode>(L"J1");
  Append(m_dm.m_arrNode, j);
  const std::wstring head =
      L"\n[JUNCTIONS]\n"
      L";;                Invert      Max         Init        Surcharge   Ponded     \n"
      L";;Name            Elev.       Depth       Depth       Depth       Area       \n"
      L";;--------------- ----------- ----------- ----------- ----------- -----------\n";
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteNode}), head);

  // Comes out as 12.346 in the invert column.
  m_dm.m_arrNode[0].SetInvertElev(12.3456);
  // The 250 characters are split into comment rows of 100, 100 and 50, each with its own
  // semicolon. Without one, the engine would read the rest of the text as a junction.
  m_dm.m_arrNode[0].SetDesc(CString(L'长', 250));
  Append(m_dm.m_arrNode, Named<CEDNode>(L"J2"));  // still reached by nothing
  // The start node of the conduit, J0, is not defined in the model, so it adds no row.
  Reach(L"J1");
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteNode}),
            head + L";" + std::wstring(100, L'长') + L"\n;" + std::wstring(100, L'长') + L"\n;" + std::wstring(50, L'长') +
                L"\n"
                L"J1                12.346      3           0           0           10000      \n");
}

TEST_F(NodeSectionsTest, OutfallRowsByType) {
  // The type is a plain int so that the table can also hold a value outside the enum.
  struct Case {
    int type;
    std::function<void(CEDOutfall&)> set;
    const wchar_t* row;
  };
  // The last case, type 9, falls back to FREE and leaves the stage column blank although a fixed
  // stage is set. A missing curve or series name is written as "*", which keeps the column filled
  // and the gate in its place.
  const Case cases[] = {
      {eOutfallFree, nullptr, L"OF                0           FREE                           NO  "},
      {eOutfallNormal, [](CEDOutfall& o) { o.SetHasFlapGate(1); }, L"OF                0           NORMAL                         YES "},
      {eOutfallFixed, [](CEDOutfall& o) { o.SetFixedStage(1.25); }, L"OF                0           FIXED       1.25               NO  "},
      {eOutfallTidal, [](CEDOutfall& o) { o.SetTideCurve(L"TIDE 1"); }, L"OF                0           TIDAL       TIDE_1             NO  "},
      {eOutfallTidal, nullptr, L"OF                0           TIDAL       *                  NO  "},
      {eOutfallTimeSeries, [](CEDOutfall& o) { o.SetStageSeries(L"水位"); }, L"OF                0           TIMESERIES  水位               NO  "},
      {eOutfallTimeSeries, nullptr, L"OF                0           TIMESERIES  *                  NO  "},
      {9, [](CEDOutfall& o) { o.SetFixedStage(1.25); }, L"OF                0           FREE                           NO  "},
  };
  // Once is enough: the link refers to the outfall by name, so it still reaches each new OF that
  // the loop puts in.
  Reach(L"OF");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    CEDOutfall outfall = Named<CEDOutfall>(L"OF");
    outfall.SetInvertElev(0.0);
    outfall.SetOutallType(static_cast<OutfallType>(c.type));
    // Cases that need no setup hold an empty function, and calling that would throw.
    if (c.set) c.set(outfall);
    // The list is emptied so that the writer sees exactly one outfall per case.
    m_dm.m_arrOutfall.RemoveAll();
    Append(m_dm.m_arrOutfall, outfall);
    // Made anew in each pass, so a message from an earlier case cannot satisfy the check below.
    vtest::LogCapture log;
    EXPECT_EQ(Rows(WriteOutfall), std::wstring(c.row) + L"\n");
    // a tidal or time-series outfall without its curve or series, or naming
    // one the file does not define (none is defined here), is the model's error
    const bool needsOne = c.type == eOutfallTidal || c.type == eOutfallTimeSeries;
    // Checks both directions: the message must appear when a curve or series is needed and must be
    // absent for the other types.
    EXPECT_EQ(log.Text().find(L"排放口OF的") != std::wstring::npos, needsOne);
  }
  // the stage column takes 17 bytes whatever its characters: the gate stays in place
  m_dm.m_arrOutfall[0].SetOutallType(eOutfallTimeSeries);
  // The list still holds the outfall of the last case. An empty name has to give the same "*" as a
  // name that was never set.
  m_dm.m_arrOutfall[0].SetStageSeries(L"");
  const std::string bytes = vtest::InpSectionBytes(m_dm, {WriteOutfall});
  EXPECT_NE(bytes.find("TIMESERIES  *                  NO  \r\n"), std::string::npos);
  m_dm.m_arrOutfall[0].SetStageSeries(L"水位");
  // The two characters take four bytes, so three blanks fewer follow them than follow the one-byte
  // "*" above.
  EXPECT_NE(vtest::InpSectionBytes(m_dm, {WriteOutfall}).find("TIMESERIES  \xCB\xAE\xCE\xBB               NO  \r\n"),
            std::string::npos);
}

TEST_F(NodeSectionsTest, DividerRowsByType) {
  struct Case {
    int type;
    const wchar_t* row;
  };
  // The fields 2, 0.1, 0, 0 close each row; what stands between the type and them depends on the
  // type: one flow, one curve name, three weir values, or nothing. The unknown type 7 is written
  // as a cutoff divider with its 0.5.
  const Case cases[] = {
      {eDividerCutoff, L"D1                1           C2                CUTOFF      0.5         2           0.1         0           0          "},
      {eDividerTabular, L"D1                1           C2                TABULAR    分流              2           0.1         0           0          "},
      {eDividerWeir, L"D1                1           C2                WEIR        0.2         0.3         1.5         2           0.1         0           0          "},
      {eDividerOverflow, L"D1                1           C2                OVERFLOW    2           0.1         0           0          "},
      {7, L"D1                1           C2                CUTOFF      0.5         2           0.1         0           0          "},
  };
  Reach(L"D1");
  // One divider carries the values of all types at once, so a row shows whether the writer picks
  // only those that belong to its type.
  CEDDivider divider = Named<CEDDivider>(L"D1");
  divider.SetInvertElev(1.0);
  divider.Setlink(L"C2");
  divider.SetCutFlow(0.5);
  divider.SetFlowCurve(L"分流");
  divider.SetqMin(0.2);
  divider.SetdhMax(0.3);
  divider.SetcWeir(1.5);
  divider.SetFullDepth(2.0);
  divider.SetInitDepth(0.1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    divider.SetDividerType(static_cast<DividerType>(c.type));
    // The changed divider replaces the previous one, which keeps the result to a single row.
    m_dm.m_arrDivider.RemoveAll();
    Append(m_dm.m_arrDivider, divider);
    EXPECT_EQ(Rows(WriteDivider), std::wstring(c.row) + L"\n");
  }
  // the curve column is 17 bytes wide
  m_dm.m_arrDivider[0].SetDividerType(eDividerTabular);
  EXPECT_NE(vtest::InpSectionBytes(m_dm, {WriteDivider}).find("TABULAR    \xB7\xD6\xC1\xF7              2 "), std::string::npos);

  // without a curve the column keeps its place as "", without a link the row says "*"; both logged
  m_dm.m_arrDivider[0].SetFlowCurve(L"");
  m_dm.m_arrDivider[0].Setlink(L"");
  // Created before the rows are written, because the messages arise during writing.
  vtest::LogCapture log;
  EXPECT_EQ(Rows(WriteDivider),
            L"D1                1           *                 TABULAR    \"\"                2           0.1         0           0          \n");
  EXPECT_NE(log.Text().find(L"分流器D1的分流曲线未指定"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"分流器D1的分流管段未指定"), std::wstring::npos);
}

TEST_F(NodeSectionsTest, StorageRowsTabularAndFunctional) {
  // Stays in force for both halves of the test, since the unit below is changed in place and keeps
  // its name.
  Reach(L"ST");
  CEDStorage storage = Named<CEDStorage>(L"ST");
  storage.SetInvertElev(5.0);
  storage.SetFullDepth(4.0);
  storage.SetACurve(L"库容");
  storage.SetFEvap(0.5);
  CGrnAmpt seepage;
  seepage.SetKs(0.0);  // no seepage: blank fields, whatever S and IMD hold
  storage.Setinfil(seepage);
  Append(m_dm.m_arrStorage, storage);
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteStorage}),
            L"\n[STORAGE]\n"
            L";;                Invert    Max.      Init.     Storage     Curve                         Ponded    Evap.                                  \n"
            L";;Name            Elev.     Depth     Depth     Curve       Params                        Area      Frac.     Infiltration  Parameters   \n"
            L";;--------------- --------- --------- --------- ----------- --------- --------- --------- --------- --------- --------- --------- ---------\n"
            L"ST                5         4         0         TABULAR      库容                          0         0.5                                    \n");
  // the curve column takes 9 bytes
  EXPECT_NE(vtest::InpSectionBytes(m_dm, {WriteStorage}).find("TABULAR      \xBF\xE2\xC8\xDD                          0 "),
            std::string::npos);

  // any type but tabular is functional; seepage is written when Ks is not 0;
  // the ponded area cannot be written where SWMM 5.2 reads a surcharge depth
  CEDStorage& unit = m_dm.m_arrStorage[0];
  // The value lies outside the enum, and the unit is written as FUNCTIONAL with 100, 0.5 and 20 in
  // place of the curve name that is still set.
  unit.SetStoType(static_cast<StorageType>(5));
  unit.SetACoeff(100.0);
  unit.SetAExpon(0.5);
  unit.SetAConst(20.0);
  // The 300 must not reach the file: the field after the three shape values stays 0, and the log
  // tells the user about the loss.
  unit.SetPondedArea(300.0);
  // A default CGrnAmpt has a conductivity other than 0, so the three seepage fields appear: 88.9,
  // 3.3 and 0.116.
  unit.Setinfil(CGrnAmpt());
  // Lives to the end of the test and therefore collects the messages of both writes that follow.
  vtest::LogCapture log;
  EXPECT_EQ(Rows(WriteStorage),
            L"ST                5         4         0         FUNCTIONAL  100       0.5       20        0         0.5       88.9      3.3       0.116    \n");
  EXPECT_NE(log.Text().find(L"蓄水设施ST的积水面积300不写入"), std::wstring::npos);
  // The area is left out of the file only; writing must not change the model.
  EXPECT_EQ(m_dm.m_arrStorage[0].GetPondedArea(), 300.0);

  // a tabular unit without a curve names "*" and is logged
  unit.SetStoType(eStorageTabular);
  unit.SetACurve(L"");
  // The first 63 characters reach just past the "*". The rest of the row is not compared, as its
  // fields are covered by the rows above.
  EXPECT_EQ(Rows(WriteStorage).substr(0, 63), L"ST                5         4         0         TABULAR      * ");
  EXPECT_NE(log.Text().find(L"蓄水设施ST的面积曲线未指定"), std::wstring::npos);
}

}  // namespace
