// The link sections: conduit rows and the host's initial flows, pump curves
// and status, orifice and weir keywords, outlet ratings, and which conduits
// have a [LOSSES] row.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "inputfile/LinkSections.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::LinkOf;

namespace {

class LinkSectionsTest : public testing::Test {
 protected:
  // Gives the rows without the heading; `comments` is the number of ";;" lines under the section
  // name. It must match the section: most here have 3, but [LOSSES] has 2, and with the default
  // its first row would be taken for a heading line.
  std::wstring Rows(InpSectionWriter write, int comments = 3) const { return vtest::InpSectionRows(m_dm, write, comments); }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
};

TEST_F(LinkSectionsTest, ConduitsTakeTheHostsInitialFlowByExactName) {
  // An empty project must give no heading either, for both writers.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteLink, WriteLosses}), L"");
  // The blank in "J 1" comes out as an underscore, "J_1". The engine splits rows at blanks, so an
  // unchanged name would be read as two fields and shift all that follow.
  CEDLink p1 = LinkOf<CEDLink>(L"P1", L"J 1", L"雨水井");
  p1.SetLength(52.5);
  p1.SetRoughness(0.0125);
  p1.SetOffset1(0.3);
  p1.SetQLimit(1.5);
  // The description becomes a comment line of its own directly above the row of P1. P2 has none
  // and gets no line.
  p1.SetDesc(L"主干管");
  Append(m_dm.m_arrLink, p1);
  CEDLink p2 = LinkOf<CEDLink>(L"P2", L"J2", L"J3");
  p2.SetQ0(0.1);
  Append(m_dm.m_arrLink, p2);
  // The host's value goes into the initial flow column of P1 in place of the conduit's own.
  m_dm.m_mapPipeInitFlow[L"P1"] = 0.25;
  m_dm.m_mapPipeInitFlow[L"p2"] = 0.5;  // another name: P2 keeps its own
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteLink}),
            L"\n[CONDUITS]\n"
            L";;                Inlet             Outlet                              Manning     Inlet       Outlet      Init.       Max.       \n"
            L";;Name            Node              Node              Length            N           Offset      Offset      Flow        Flow       \n"
            L";;--------------  ----------------  ----------------  ----------------  ----------  ----------  ----------  ----------  ---------- \n"
            L";主干管\n"
            L"P1                J_1               雨水井               52.5              0.0125      0.3         0           0.25        1.5        \n"
            L"P2                J2                J3                400               0.01        0           0           0.1         0          \n");
  // Looking up P2 must not change the host's map. Reading it with the index operator would add an
  // entry for P2, and the size would be 3.
  EXPECT_EQ(m_dm.m_mapPipeInitFlow.size(), 2u);
}

TEST_F(LinkSectionsTest, PumpCurvesAndStatus) {
  CEDPump pump = LinkOf<CEDPump>(L"PU1", L"J1", L"J2");
  pump.SetYOn(1.5);
  pump.SetYOff(0.5);
  Append(m_dm.m_arrPump, pump);  // no curve: the ideal pump
  // The same object is changed and appended again. The array holds copies, so PU1 keeps its
  // missing curve, written as "*", and its ON status, while PU2 gets a curve and OFF.
  pump.SetId(L"PU2");
  pump.SetPumpCurve(L"泵曲线");
  pump.SetInitStatus(0);
  Append(m_dm.m_arrPump, pump);
  EXPECT_EQ(Rows(WritePump),
            L"PU1               J1                J2                *                 ON      1.5       0.5      \n"
            L"PU2               J1                J2                泵曲线            OFF     1.5       0.5      \n");
  // the curve column takes 17 bytes
  EXPECT_NE(vtest::InpSectionBytes(m_dm, {WritePump}).find(" \xB1\xC3\xC7\xFA\xCF\xDF            OFF "), std::string::npos);
}

TEST_F(LinkSectionsTest, OrificeAndWeirKeywords) {
  const wchar_t* const kIds[] = {L"T0", L"T1", L"T2"};
  // The ids are indexed by the type number, so the list needs entries for 4 and 5 although the
  // loop below leaves those types out.
  const wchar_t* const kWeirIds[] = {L"W0", L"W1", L"W2", L"W3", L"W4", L"W5", L"W6"};
  // Type 2 has no keyword of its own and is written as SIDE, the same as type 0. The gate is set
  // for type 1 alone, so the YES can come from only one orifice.
  for (int type : {0, 1, 2}) {
    CEDOrifice orifice = LinkOf<CEDOrifice>(kIds[type], L"J1", L"J2");
    orifice.SetOrificeType(static_cast<OrificeType>(type));
    orifice.SetHasFlapGate(type == 1);
    Append(m_dm.m_arrOrifice, orifice);
  }
  EXPECT_EQ(Rows(WriteOrifice),
            L"T0                J1                J2                SIDE          0           0.65        NO    0          \n"
            L"T1                J1                J2                BOTTOM        0           0.65        YES   0          \n"
            L"T2                J1                J2                SIDE          0           0.65        NO    0          \n");
  // Type 6 stands for a number without a keyword and falls back to TRANSVERSE, so the row stays
  // readable for the engine.
  for (int type : {0, 1, 2, 3, 6}) {
    CEDWeir weir = LinkOf<CEDWeir>(kWeirIds[type], L"J1", L"J2");
    weir.SetWeirType(static_cast<WeirType>(type));
    // Only the trapezoidal weir gets end contractions, which ties the 2 in the expected text to
    // W3.
    weir.SetEndCon(type == 3 ? 2 : 0);
    Append(m_dm.m_arrWeir, weir);
  }
  EXPECT_EQ(Rows(WriteWeir),
            L"W0                J1                J2                TRANSVERSE    0           3.33        NO    0         0          \n"
            L"W1                J1                J2                SIDEFLOW      0           3.33        NO    0         0          \n"
            L"W2                J1                J2                V-NOTCH       0           3.33        NO    0         0          \n"
            L"W3                J1                J2                TRAPEZOIDAL   0           3.33        NO    2         0          \n"
            L"W6                J1                J2                TRANSVERSE    0           3.33        NO    0         0          \n");
}

TEST_F(LinkSectionsTest, OutletRatingKeywords) {
  struct Case {
    const wchar_t* stored;
    const wchar_t* rating;  // the cells from the keyword to the gate
    bool logged;
  };
  // The expected cells include their padding. A functional rating writes two numbers, 10 and 0.5;
  // a tabular one writes the curve name and leaves the second cell blank, so the gate stays in its
  // column.
  const Case cases[] = {
      {L"FUNCTIONAL/DEPTH", L"FUNCTIONAL/DEPTH  10                0.5         NO   ", false},
      {L"FUNCTIONAL/HEAD", L"FUNCTIONAL/HEAD   10                0.5         NO   ", false},
      // compared trimmed and ignoring case; the engine's keyword is written
      {L" functional/depth ", L"FUNCTIONAL/DEPTH  10                0.5         NO   ", false},
      {L"Tabular/Head", L"TABULAR/HEAD      出流                          NO   ", false},
      {L"TABULAR/DEPTH", L"TABULAR/DEPTH     出流                          NO   ", false},
      // anything else is a rating curve on depth
      {L"", L"TABULAR/DEPTH     出流                          NO   ", true},
      {L"RATING", L"TABULAR/DEPTH     出流                          NO   ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    CEDOutlet outlet = LinkOf<CEDOutlet>(L"OU", L"J1", L"J2");
    outlet.SetCurveType(c.stored);
    // The curve is set in every case, also for the functional ratings, whose rows must not show
    // it.
    outlet.SetQCurve(L"出流");
    m_dm.m_arrOutlet.RemoveAll();
    Append(m_dm.m_arrOutlet, outlet);
    // A new capture in each round keeps a message of an earlier case from counting for this one.
    vtest::LogCapture log;
    EXPECT_EQ(Rows(WriteOutlet),
              std::wstring(L"OU                J1                J2                0           ") + c.rating + L"\n");
    EXPECT_EQ(log.Text().find(L"出水口OU的出流类型") != std::wstring::npos, c.logged);
  }
  // a tabular outlet without its curve names "*", logged
  m_dm.m_arrOutlet[0].SetQCurve(L"");
  vtest::LogCapture log;
  EXPECT_EQ(Rows(WriteOutlet),
            L"OU                J1                J2                0           TABULAR/DEPTH     *                             NO   \n");
  EXPECT_NE(log.Text().find(L"出水口OU的出流曲线未指定"), std::wstring::npos);
}

TEST_F(LinkSectionsTest, LossRowsOnlyForConduitsWithALossOrAGate) {
  struct Conduit {
    const wchar_t* id;
    double entry, exit, average;
    int gate;
  };
  // Whether a row is needed depends on how the coefficients read once written. 0.0000001 comes out
  // as "0" and counts as no loss, while -0.0004 keeps its digits and gets a row, so a test for
  // values above zero would be wrong. A gate is enough by itself, as GATE shows.
  const Conduit conduits[] = {
      {L"NONE", 0.0, 0.0, 0.0, 0},
      {L"TINY", 0.0, 0.0000001, 0.0, 0},  // reads "0": nothing to say
      {L"SMALL", 0.0004, 0.0, 0.0, 0},    // small coefficients keep their digits
      {L"NEG", 0.0, -0.0004, 0.0, 0},
      {L"GATE", 0.0, 0.0, 0.0, 1},
      {L"ALL", 0.5, 1.0, 0.25, 0},
  };
  for (const Conduit& c : conduits) {
    CEDLink link = LinkOf<CEDLink>(c.id, L"J1", L"J2");
    link.SetCLossInlet(c.entry);
    link.SetCLossOutlet(c.exit);
    link.SetCLossAvg(c.average);
    link.SetHasFlapGate(c.gate);
    // Conduit rows put the description above themselves; loss rows must not repeat it, and the
    // expected text has no such line.
    link.SetDesc(L"不写说明");
    Append(m_dm.m_arrLink, link);
  }
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteLosses}),
            L"\n[LOSSES]\n"
            L";;管段            进水口      出水口      平均        拍门       \n"
            L";;--------------- ----------- ----------- ----------- -----------\n"
            L"SMALL             0.0004      0           0           NO         \n"
            L"NEG               0           -0.0004     0           NO         \n"
            L"GATE              0           0           0           YES        \n"
            L"ALL               0.5         1           0.25        NO         \n");
  // Shrinking the array keeps its first two entries, NONE and TINY, and neither gives a row.
  // Conduits alone are therefore not enough to fill this section.
  m_dm.m_arrLink.SetSize(2);
  EXPECT_EQ(Rows(WriteLosses, 2), L"");
}

}  // namespace
