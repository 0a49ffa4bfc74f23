// The name table of an input file: what is defined, the "_2" suffix rule
// within each name space, and how references are written.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Mfc/StdioFile.h"
#include "inputfile/InpContext.h"
#include "inputfile/InpNames.h"
#include "services/SysData.h"

using namespace SysEntity;
using vtest::Append;
using vtest::LinkOf;
using vtest::Named;

namespace {

// Checks the table that maps each item of a network to the name it is written with, and each
// reference to the name it must use. Every test fills the network and library first and builds the
// table afterwards, then asks for definitions by kind and index or for references by name space
// and text. Links or outlets decide which nodes are defined at all, so tests that need a node must
// also connect it. The library counts only when it is attached to the data manager.
class InpNamesTest : public testing::Test {
 protected:
  // The text item `index` of the kind is defined with, or "<none>".
  CString Def(const CInpNames& names, ZelTypeDef kind, INT_PTR index) const {
    // A null pointer means the item is not defined, which differs from an item defined with an
    // empty name; the marker text keeps the two apart in comparisons.
    const CString* text = names.Definition(kind, index);
    return text ? *text : CString(L"<none>");
  }
  void Connect(const wchar_t* from, const wchar_t* to) {
    CString id;
    // Numbering from the current link count gives P1, P2 and so on without repeats. The cast
    // matches %d, as the size may be wider than an int.
    id.Format(L"P%d", static_cast<int>(m_dm.m_arrLink.GetSize() + 1));
    Append(m_dm.m_arrLink, LinkOf<CEDLink>(id, from, to));
  }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
  CSysData m_lib;
};

// Nodes, outfalls and storage units share one space, and letter case is ignored. "J 1" becomes
// "J_1", so the outfall already called "J_1" moves to "J_1_2". The outfall "a" clashes with "A",
// and "a_2" would clash with "A_2", so it gets "a_3".
TEST_F(InpNamesTest, LaterNamesOfOneSpaceGetSuffixesSkippingNamesInUse) {
  Append(m_dm.m_arrNode, Named<CEDNode>(L"J 1"));
  Append(m_dm.m_arrNode, Named<CEDNode>(L"A"));
  Append(m_dm.m_arrOutfall, Named<CEDOutfall>(L"J_1"));
  Append(m_dm.m_arrOutfall, Named<CEDOutfall>(L"a"));
  Append(m_dm.m_arrStorage, Named<CEDStorage>(L"A_2"));
  // Every node is made the end of a link, since an unreached one would have no definition to
  // check.
  for (const wchar_t* n : {L"J 1", L"A", L"J_1", L"a", L"A_2"}) Connect(n, L"A");
  Append(m_dm.m_arrPump, Named<CEDPump>(L"a"));  // links are a space of their own
  // Renames are logged while the table is built, so the capture has to exist before it.
  vtest::LogCapture log;
  const CInpNames names(m_dm);

  EXPECT_EQ(Def(names, eNode, 0), L"J_1");
  EXPECT_EQ(Def(names, eNode, 1), L"A");
  EXPECT_EQ(Def(names, eOutfall, 0), L"J_1_2");
  EXPECT_EQ(Def(names, eOutfall, 1), L"a_3");  // "A_2" is a storage unit's name
  EXPECT_EQ(Def(names, eStorage, 0), L"A_2");
  EXPECT_EQ(Def(names, ePump, 0), L"a");

  // references take the text of the first definition of their name
  EXPECT_EQ(names.Reference(InpSpace::kNode, L"J 1"), L"J_1");
  // Lookup goes by the stored name, not the written one: "j_1" finds the outfall stored as "J_1",
  // although the text "J_1" now belongs to "J 1".
  EXPECT_EQ(names.Reference(InpSpace::kNode, L"j_1"), L"J_1_2");
  EXPECT_EQ(names.Reference(InpSpace::kNode, L"a"), L"A");
  EXPECT_EQ(names.Reference(InpSpace::kLink, L"A"), L"a");
  // a name the file does not define is only made readable; "none" texts stay
  EXPECT_EQ(names.Reference(InpSpace::kNode, L"X 9;"), L"X_9_");
  EXPECT_EQ(names.Reference(InpSpace::kCurve, L"*"), L"*");
  EXPECT_EQ(names.Reference(InpSpace::kPattern, L"无"), L"无");
  EXPECT_EQ(names.Reference(InpSpace::kNode, L""), L"");

  // each changed name is logged once
  const std::wstring text = log.Text();
  EXPECT_NE(text.find(L"节点\"J 1\"写为\"J_1\""), std::wstring::npos);
  EXPECT_NE(text.find(L"节点\"a\"写为\"a_3\""), std::wstring::npos);
  EXPECT_EQ(text.find(L"\"A_2\"写为"), std::wstring::npos);
  // The first and last match being at the same position proves there is a single message.
  EXPECT_EQ(text.find(L"节点\"J 1\""), text.rfind(L"节点\"J 1\""));
}

// Both pattern lists share one space. The third name matches the first by its bytes, and its "_2"
// form would match the second's, hence "_3". References still tell the two characters apart, so
// each finds its own definition. No reference is needed for patterns to be defined.
TEST_F(InpNamesTest, NamesTheEngineCannotTellApartAreSuffixed) {
  m_dm.m_pSysData = &m_lib;
  Append(m_lib.m_arrPattern, Named<CEDPattern>(L"丄"));
  Append(m_lib.m_arrPattern, Named<CEDPattern>(L"丄"));         // the same name twice
  Append(m_lib.m_arrRecoveryPattern, Named<CEDPattern>(L"乤"));  // the same bytes ignoring ASCII case
  const CInpNames names(m_dm);
  EXPECT_EQ(Def(names, ePattern, 0), L"丄");
  EXPECT_EQ(Def(names, ePattern, 1), L"丄_2");
  EXPECT_EQ(Def(names, eRecoveryPattern, 0), L"乤_3");
  EXPECT_EQ(names.Reference(InpSpace::kPattern, L"乤"), L"乤_3");
  EXPECT_EQ(names.Reference(InpSpace::kPattern, L"丄"), L"丄");
}

TEST_F(InpNamesTest, OnlyReachedNodesAndReferencedLibraryItemsAreDefined) {
  m_dm.m_pSysData = &m_lib;
  Append(m_dm.m_arrNode, Named<CEDNode>(L"J1"));
  Append(m_dm.m_arrNode, Named<CEDNode>(L"J2"));  // nothing reaches it
  Append(m_dm.m_arrOutfall, Named<CEDOutfall>(L"OUT"));
  Append(m_dm.m_arrPump, LinkOf<CEDPump>(L"PU1", L"j1", L"out"));  // other letter case
  CEDPump& pump = m_dm.m_arrPump[0];
  // Refers to PC1 in another letter case. PC2 has no reference and therefore gets no definition.
  pump.SetPumpCurve(L"pc1");
  Append(m_lib.m_arrCurvePump, Named<CEDPumpCurveEdit>(L"PC1"));
  Append(m_lib.m_arrCurvePump, Named<CEDPumpCurveEdit>(L"PC2"));
  Append(m_lib.m_arrCurveCtrl, Named<CEDPumpCurveEdit>(L"CC"));  // control curves are all written
  Append(m_lib.m_arrCurveShape, Named<CEDPumpCurveEdit>(L"SH"));  // shape curves never
  // one joined set for every kind of series
  CEDGage gage = Named<CEDGage>(L"G1");
  // The gage's series is found among the temperature series, whatever its kind, and the reference
  // is written with the series' own spelling, "rain".
  gage.SetTseriesName(L"RAIN");
  Append(m_dm.m_arrGage, gage);
  Append(m_lib.m_arrTSTemperature, Named<CEDTimeSeries>(L"rain"));
  Append(m_lib.m_arrTSFlowGross, Named<CEDTimeSeries>(L"FLOW"));
  const CInpNames names(m_dm);

  EXPECT_EQ(Def(names, eNode, 0), L"J1");
  EXPECT_EQ(Def(names, eNode, 1), L"<none>");
  EXPECT_EQ(Def(names, eOutfall, 0), L"OUT");
  EXPECT_EQ(Def(names, eCurvePump, 0), L"PC1");
  EXPECT_EQ(Def(names, eCurvePump, 1), L"<none>");
  EXPECT_EQ(Def(names, eCurveCtrl, 0), L"CC");
  EXPECT_EQ(Def(names, eCurveShape, 0), L"<none>");
  EXPECT_EQ(Def(names, eTSTemperature, 0), L"rain");
  EXPECT_EQ(Def(names, eTSFlowGross, 0), L"<none>");
  EXPECT_EQ(names.Reference(InpSpace::kNode, L"j1"), L"J1");
  EXPECT_EQ(names.Reference(InpSpace::kSeries, L"RAIN"), L"rain");
  // out of range and unknown kinds define nothing
  EXPECT_EQ(names.Definition(eNode, 2), nullptr);
  EXPECT_EQ(names.Definition(eNode, -1), nullptr);
  EXPECT_EQ(names.Definition(eCtrlStr, 0), nullptr);
}

// The pattern sits in a library that is never attached, so it is not seen, while the gage, held by
// the data manager itself, is still defined.
TEST_F(InpNamesTest, WithoutALibraryNoLibraryItemIsDefined) {
  Append(m_lib.m_arrPattern, Named<CEDPattern>(L"P"));
  Append(m_dm.m_arrGage, Named<CEDGage>(L"G1"));
  const CInpNames names(m_dm);
  EXPECT_EQ(names.Definition(ePattern, 0), nullptr);
  EXPECT_EQ(Def(names, eGage, 0), L"G1");
}

// With several spaces given, they are searched in order: "S1" matches the outfall "s1" before the
// subcatchment "S1", and "s2" falls through to the subcatchments.
TEST_F(InpNamesTest, OutletsFindNodesThenSubcatchments) {
  Append(m_dm.m_arrSubcatchYS, Named<CEDSubcatch>(L"S1"));
  Append(m_dm.m_arrSubcatchYS, Named<CEDSubcatch>(L"S2"));
  Append(m_dm.m_arrOutfall, Named<CEDOutfall>(L"s1"));
  m_dm.m_arrSubcatchYS[1].SetOutNode(L"S1");
  const CInpNames names(m_dm);
  EXPECT_EQ(Def(names, eOutfall, 0), L"s1");  // reached by the outlet alone; subcatchments are another space
  EXPECT_EQ(names.Reference({InpSpace::kNode, InpSpace::kSubcatch}, L"S1"), L"s1");
  EXPECT_EQ(names.Reference({InpSpace::kNode, InpSpace::kSubcatch}, L"s2"), L"S2");
}

// Two empty names are not treated as duplicates: neither gets a suffix.
TEST_F(InpNamesTest, AnEmptyNameIsDefinedEmptyAndLogged) {
  Append(m_dm.m_arrGage, CEDGage());
  Append(m_dm.m_arrGage, CEDGage());
  vtest::LogCapture log;
  const CInpNames names(m_dm);
  EXPECT_EQ(Def(names, eGage, 0), L"");
  EXPECT_EQ(Def(names, eGage, 1), L"");
  EXPECT_NE(log.Text().find(L"雨量计没有名称"), std::wstring::npos);
}

TEST_F(InpNamesTest, RequiredReferencesThatAreNoneAreLogged) {
  Append(m_dm.m_arrGage, Named<CEDGage>(L"RG 1"));
  const CInpNames names(m_dm);
  vtest::TempFolder folder;
  CStdioFile file;
  // The writer needs an open file, so a failed open ends the test here.
  ASSERT_TRUE(file.Open(folder.Win(L"x.inp").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
  CInpWriter out(file);
  const CInpContext ctx{m_dm, nullptr, names, out};
  vtest::LogCapture log;
  // A reference that resolves returns its written name and logs nothing; the empty log checked
  // next ensures that the later message comes from the "none" texts, which are returned unchanged.
  EXPECT_EQ(ctx.Required(InpSpace::kGage, L"rg 1", L"S1", L"雨量计"), L"RG_1");
  EXPECT_TRUE(log.Text().empty());
  for (const wchar_t* none : {L"*", L"无", L""}) EXPECT_EQ(ctx.Required(InpSpace::kGage, none, L"S1", L"雨量计"), none);
  EXPECT_NE(log.Text().find(L"S1的雨量计未指定"), std::wstring::npos);
}

}  // namespace
