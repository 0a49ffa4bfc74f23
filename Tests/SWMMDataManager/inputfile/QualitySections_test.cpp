// The water-quality sections: which are absent, pollutant and land-use rows,
// coverages and loadings of subcatchments, build-up and wash-off functions
// and node treatments.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/LibraryItems.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/Sandbox.h"
#include "inputfile/QualitySections.h"
#include "services/SysData.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::LinkOf;
using vtest::Named;

namespace {

CEDBuildup Buildup(const wchar_t* pollutant, int function, int normalizer) {
  CEDBuildup b;
  b.SetPollut(pollutant);
  b.SetFuncType(static_cast<CEDBuildup::BuildupType>(function));
  b.SetNormalizer(static_cast<NormalizerType>(normalizer));
  b.SetDblcoeff(vtest::TextArray({L"10", L"0.5", L"1"}));
  return b;
}

CEDWashoff Washoff(const wchar_t* pollutant, int function) {
  CEDWashoff w;
  w.SetPollut(pollutant);
  w.SetFuncType(static_cast<CEDWashoff::WashoffType>(function));
  w.SetCoeff(0.1);
  w.SetExpon(1.5);
  return w;
}

CTreatment Treatment(const wchar_t* pollutant, const wchar_t* expression) {
  CTreatment t;
  t.SetPollut(pollutant);
  t.SetMathExpr(expression);
  return t;
}

class QualitySectionsTest : public testing::Test {
 protected:
  QualitySectionsTest() {
    m_dm.m_pSysData = &m_lib;
    CEDPollut phosphorus = Named<CEDPollut>(L"总磷");
    phosphorus.Setunits(eConcUgPerL);
    phosphorus.SetpptConcen(0.5);
    phosphorus.SetkDecay(0.1);
    phosphorus.SetIsSnowOnly(2);
    phosphorus.SetcoPollut(L"悬浮物");
    phosphorus.SetcoFraction(0.2);
    phosphorus.SetdwfConcen(1.0);
    Append(m_lib.m_arrPollut, phosphorus);
    CEDPollut solids = Named<CEDPollut>(L"悬浮物");
    solids.Setunits(static_cast<ConcUnitsType>(5));  // unknown: MG/L
    Append(m_lib.m_arrPollut, solids);
    CEDPollut nitrogen = Named<CEDPollut>(L"TN");
    nitrogen.Setunits(eConcCountPerL);
    nitrogen.SetcoPollut(L"");  // an empty cell would shift the columns: "*"
    Append(m_lib.m_arrPollut, nitrogen);
    CEDPollut lead = Named<CEDPollut>(L"PB");
    lead.SetcoPollut(L"GONE");  // not in the file: "*", logged
    Append(m_lib.m_arrPollut, lead);
  }
  // A section's rows after its header and its 2 comment rows.
  std::wstring Rows(InpSectionWriter writer) const { return vtest::InpSectionRows(m_dm, writer, 2); }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
  CSysData m_lib;
};

TEST_F(QualitySectionsTest, SectionsWithoutSourceAreAbsent) {
  struct Case {
    InpSectionWriter writer;
    const char* what;
  };
  const Case cases[] = {{WritePollut, "pollutants"},          {WriteLandUse, "land uses"},
                        {WriteLandUseInSubCatch, "coverages"}, {WriteInitBuildInSubCatch, "loadings"},
                        {WriteBuildUpOfLandUse, "build-up"},   {WriteWashOffOfLandUse, "wash-off"},
                        {WritePollutTreatMent, "treatment"}};
  m_dm.m_pSysData = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(vtest::InpSectionText(m_dm, {c.writer}), L"");
  }
  // land uses without functions still give the headers of both sections
  m_dm.m_pSysData = &m_lib;
  Append(m_lib.m_arrLanduse, Named<CEDLanduse>(L"L1"));
  EXPECT_EQ(Rows(WriteBuildUpOfLandUse), L"");
  EXPECT_EQ(Rows(WriteWashOffOfLandUse), L"");
  EXPECT_NE(vtest::InpSectionText(m_dm, {WriteBuildUpOfLandUse}).find(L"[BUILDUP]"), std::wstring::npos);
}

TEST_F(QualitySectionsTest, PollutantRows) {
  vtest::LogCapture log;
  EXPECT_EQ(
      vtest::InpSectionText(m_dm, {WritePollut}),
      L"\n[POLLUTANTS]\n"
      L";;Name            Mass Units        Rain Concen       GW Concen         I&I Concen        Decay Coeff       Snow Only         Co-Pollut Name    Co-Pollut Fraction   DWF Concen       \n"
      L";;--------------- ---------------   ---------------   ---------------   ---------------   ---------------   ---------------   ---------------   ---------------      ---------------  \n"
      L"总磷              UG/L              0.5               0                 0                 0.1               YES               悬浮物            0.2                  1                \n"
      L"悬浮物            MG/L              0                 0                 0                 0                 NO                *                 0                    0                \n"
      L"TN                #/L               0                 0                 0                 0                 NO                *                 0                    0                \n"
      L"PB                MG/L              0                 0                 0                 0                 NO                *                 0                    0                \n");
  EXPECT_NE(log.Text().find(L"伴随污染物GONE不在输入文件中"), std::wstring::npos);
}

TEST_F(QualitySectionsTest, LandUsesCoveragesAndLoadings) {
  CEDLanduse home = Named<CEDLanduse>(L"居住区");
  home.SetSweepInterval(7.0);
  home.SetSweepRemoval(0.5);
  home.SetSweepDays0(3.0);
  Append(m_lib.m_arrLanduse, home);
  Append(m_lib.m_arrLanduse, Named<CEDLanduse>(L"Road"));
  CEDSubcatch sc = Named<CEDSubcatch>(L"S1");
  CArray<CEDSubcatch::CLandFactor> shares;
  for (auto [name, percent] : {std::pair{L"居住区", 60.0}, {L"road", 40.0}, {L"荒地", 10.0}}) {
    shares.Add(vtest::LandShare(name, percent));
  }
  sc.SetLandFactorArr(shares);
  CNamedArray buildup;
  CStringArray names = vtest::TextArray({L"总磷", L"TN", L"铅", L"TSS"});
  AcArray<double> values;
  for (double v : {1.5, 0.0, 2.0}) values.append(v);
  buildup.SetData(names, values, 0);  // four names, three values: three pairs
  sc.SetPollutInitbuildup(buildup);
  Append(m_dm.m_arrSubcatchYS, sc);

  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteLandUse}),
            L"\n[LANDUSES]\n"
            L";;名称            清扫间隔          可用分数          最后一次清扫     \n"
            L";;--------------- ---------------   ---------------   ---------------  \n"
            L"居住区            7                 0.5               3                \n"
            L"Road              0                 0                 0                \n");
  // a share of a land use in other letter case is written as the land use's
  // name; one of a land use the library lacks is no coverage
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteLandUseInSubCatch}),
            L"\n[COVERAGES]\n"
            L";;子汇水面积      土地利用          百分比           \n"
            L";;--------------- ---------------   ---------------  \n"
            L"S1                居住区            60               \n"
            L"S1                Road              40               \n");
  vtest::LogCapture log;
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteInitBuildInSubCatch}),
            L"\n[LOADINGS]\n"
            L";;子汇水面积      污染物            负荷             \n"
            L";;--------------- ---------------   ---------------  \n"
            L"S1                总磷              1.5              \n"
            L"S1                TN                0                \n");
  EXPECT_NE(log.Text().find(L"S1所引用的铅不在输入文件中"), std::wstring::npos);
}

TEST_F(QualitySectionsTest, BuildupAndWashoffFunctions) {
  CEDLanduse home = Named<CEDLanduse>(L"居住区");
  // two coefficients (only a stored record can hold them): "0.0" three times, logged
  CEDBuildup shortOne = Buildup(L"总磷", 0, 0);
  std::string xml = vtest::StoreRecordXml(shortOne);
  const size_t at = xml.find("10^0.5^1");
  ASSERT_NE(at, std::string::npos);
  xml.replace(at, 8, "10^0.5");
  ASSERT_EQ(vtest::LoadRecordXml(shortOne, xml), 1);
  CArray<CEDBuildup> buildups;
  buildups.Add(shortOne);
  buildups.Add(Buildup(L"总磷", 1, 1));  // per curb length: logged once for the land use
  buildups.Add(Buildup(L"TN", 2, 2));    // another normalizer: AREA
  buildups.Add(Buildup(L"TN", 3, 0));
  CEDBuildup external = Buildup(L"TN", 4, 0);
  external.SetDblcoeff(vtest::TextArray({L"10", L"0.5", L"TS1"}));  // the series of the external function
  buildups.Add(external);
  buildups.Add(Buildup(L"TN", 7, 1));
  buildups.Add(Buildup(L"铅", 1, 0));  // no such pollutant: left out
  home.SetBuildUpFunc(buildups);
  CArray<CEDWashoff> washoffs;
  CEDWashoff none = Washoff(L"总磷", 0);
  none.SetCoeff(1.0);
  none.SetExpon(2.0);
  none.SetSweepEffic(3.0);
  none.SetBmpEffic(4.0);
  washoffs.Add(none);
  for (int f : {1, 2, 3, 9}) washoffs.Add(Washoff(f == 1 ? L"总磷" : L"TN", f));
  home.SetWashoffFunc(washoffs);
  Append(m_lib.m_arrLanduse, home);

  vtest::LogCapture log;
  EXPECT_EQ(
      vtest::InpSectionText(m_dm, {WriteBuildUpOfLandUse}),
      L"\n[BUILDUP]\n"
      L";;LandUse         Pollutant         Function          Coeff1            Coeff2            Coeff3            Normalizer       \n"
      L";;--------------- ---------------   ---------------   ---------------   ---------------   ---------------   ---------------  \n"
      L"居住区            总磷              NONE              0.0               0.0               0.0               AREA             \n"
      L"居住区            总磷              POW               10                0.5               1                 CURB             \n"
      L"居住区            TN                EXP               10                0.5               1                 AREA             \n"
      L"居住区            TN                SAT               10                0.5               1                 AREA             \n"
      L"居住区            TN                EXT               10                0.5               TS1               AREA             \n"
      L"居住区            TN                NONE              10                0.5               1                 CURB             \n");
  const std::wstring logged = log.Text();
  EXPECT_NE(logged.find(L"系数有2个"), std::wstring::npos);
  EXPECT_EQ(logged.find(L"按边石长度计"), logged.rfind(L"按边石长度计"));
  EXPECT_NE(logged.find(L"按边石长度计"), std::wstring::npos);
  EXPECT_NE(logged.find(L"居住区所引用的铅不在输入文件中"), std::wstring::npos);

  EXPECT_EQ(
      vtest::InpSectionText(m_dm, {WriteWashOffOfLandUse}),
      L"\n[WASHOFF]\n"
      L";;LandUse         Pollutant         Function          Coeff1            Coeff2            Cleaning Effic    BMP Effic        \n"
      L";;--------------- ---------------   ---------------   ---------------   ---------------   ---------------   ---------------  \n"
      L"居住区            总磷              NONE              1                 2                 3                 4                \n"
      L"居住区            总磷              EXP               0.1               1.5               0                 0                \n"
      L"居住区            TN                RC                0.1               1.5               0                 0                \n"
      L"居住区            TN                EMC               0.1               1.5               0                 0                \n"
      L"居住区            TN                NONE              0.1               1.5               0                 0                \n");
}

TEST_F(QualitySectionsTest, TreatmentsOfTheNodesTheFileDefines) {
  Append(m_dm.m_arrNode, Named<CEDNode>(L"J1"));
  Append(m_dm.m_arrOutfall, Named<CEDOutfall>(L"OUT1"));
  Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P1", L"J1", L"OUT1"));
  CArray<CTreatment> treatments;
  treatments.Add(Treatment(L"总磷", L"  R = 0.5 * R_TN  "));
  treatments.Add(Treatment(L"TN", L"   "));            // blank: no row
  treatments.Add(Treatment(L"铅", L"R = 0.1"));        // no such pollutant: left out
  m_dm.m_arrNode[0].SetTreatmentArr(treatments);
  CArray<CTreatment> outfall;
  outfall.Add(Treatment(L"TN", L"C = 2\r\n[FILES]"));  // a line break stays on the row
  m_dm.m_arrOutfall[0].SetTreatmentArr(outfall);
  CEDStorage lonely = Named<CEDStorage>(L"ST1");  // no link reaches it
  lonely.SetTreatmentArr(outfall);
  Append(m_dm.m_arrStorage, lonely);
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WritePollutTreatMent}),
            L"\n[TREATMENT]\n"
            L";;节点            污染物            函数             \n"
            L";;--------------- ---------------   ---------------  \n"
            L"J1                总磷              R = 0.5 * R_TN   \n"
            L"OUT1              TN                C = 2  [FILES]   \n");
}

}  // namespace
