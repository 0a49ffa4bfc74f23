// A small model's rain gage, subcatchment, LID, groundwater, water-quality
// and inflow sections, byte for byte in the file's code page, and read by the
// engine's rules. The file's network, series and pattern lines come from a
// fixed stand-in section here, so that the file is a whole model.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/LibraryItems.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Win/CodePage.h"
#include "WriteInputFile.h"
#include "inputfile/GageSubcatchSections.h"
#include "inputfile/InflowSections.h"
#include "inputfile/LidSections.h"
#include "inputfile/QualitySections.h"
#include "inputfile/RunSections.h"
#include "services/SysData.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::LinkOf;
using vtest::Named;

namespace {

// The network, series and pattern lines the model below needs.
const wchar_t* const kNetworkLines =
    L"\n[JUNCTIONS]\n"
    L"J1 10 3 0 0 0\n"
    L"\n[OUTFALLS]\n"
    L"OUT1 9 FREE NO\n"
    L"\n[CONDUITS]\n"
    L"C1 J1 OUT1 100 0.013 0 0 0 0\n"
    L"\n[XSECTIONS]\n"
    L"C1 CIRCULAR 1 0 0 0 1\n"
    L"\n[TIMESERIES]\n"
    L"TS1 0:00 0\n"
    L"TS1 1:00 10\n"
    L"TS2 0:00 0.1\n"
    L"TS2 1:00 0.2\n"
    L"TS3 0:00 1\n"
    L"TS3 1:00 2\n"
    L"\n[PATTERNS]\n"
    L"P1 MONTHLY 1 1 1 1 1 1 1 1 1 1 1 1\n";

// Cuts the constant at its line feeds and passes on the pieces without them. The text begins with
// a line feed, so the first piece is empty and gives the blank line before [JUNCTIONS]. Anything
// after the last line feed would be dropped, so the constant must end with one.
int WriteNetworkLines(CInpContext& ctx) {
  const std::wstring lines = kNetworkLines;
  // The condition sets end before the body reads it, and the next piece starts one past the line
  // feed. For "\nA\n" the pieces are 0 to 0, empty, and 1 to 2, "A".
  for (size_t start = 0, end; (end = lines.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
    ctx.out.Line(lines.substr(start, end - start).c_str());
  }
  return 1;
}

// The writer of this file: the options, the sections under test in the
// file's order, and the stand-in network lines.
class GoldenWriter : public CWriteInputFile {
 public:
  using CWriteInputFile::CWriteInputFile;

 protected:
  // The order of this list is the order of the sections in the file. Moving an entry means moving
  // its block in the expected text too. Some writers produce several sections: WriteSubcatch
  // three, WriteLidControl the controls and their usage, WriteAquifer the aquifers and the
  // groundwater rows.
  const std::vector<CInpSectionEntry>& Sections() const override {
    // Static, because a reference is returned: the list is built on the first call and outlives
    // it.
    static const std::vector<CInpSectionEntry> kSections = {
        {WriteTitle, nullptr},
        {WriteOption, nullptr},
        {WriteGage, nullptr},
        {WriteSubcatch, nullptr},
        {WriteLidControl, nullptr},
        {WriteAquifer, nullptr},
        {WriteNetworkLines, nullptr},
        {WritePollut, nullptr},
        {WriteLandUse, nullptr},
        {WriteLandUseInSubCatch, nullptr},
        {WriteInitBuildInSubCatch, nullptr},
        {WriteBuildUpOfLandUse, nullptr},
        {WriteWashOffOfLandUse, nullptr},
        {WritePollutTreatMent, nullptr},
        {WriteExtInflow, nullptr},
        {WriteDwfInflow, nullptr},
        {WriteUnitHyd, nullptr},
        {WriteRdiiInflow, nullptr},
    };
    return kSections;
  }
};

class HydrologyQualityGoldenTest : public testing::Test {
 protected:
  // The member initializers have already run here, so the file paths that the builders use are
  // ready.
  HydrologyQualityGoldenTest() {
    m_dm.m_pSysData = &m_lib;
    CDMOptions& o = m_dm.m_Options;
    o.FlowUnit = 4;
    o.SubCatchCalcWay = 1;
    // Model 1 gives the infiltration columns Suction, HydCon and IMDmax, filled from the record's
    // defaults.
    o.Infiltration = 1;
    // S2 sets no gage of its own and is written with this one.
    o.DefaultGageName = L"G1";
    BuildRain();
    BuildLibrary();
    BuildSubcatchments();
    BuildNodes();
  }

  // One gage of each source: G1 reads a time series from the model, the second an outside file.
  void BuildRain() {
    CEDGage g1 = Named<CEDGage>(L"G1");
    g1.SetTseriesName(L"TS1");
    g1.SetRainFType(eRainIntensity);
    g1.SetRainInterVal(L"0:05");
    // A description becomes a comment line of its own above the row, ";城北雨量站".
    g1.SetDesc(L"城北雨量站");
    Append(m_dm.m_arrGage, g1);
    // A Chinese name shows that padding counts bytes of the code page: four characters fill 8 of
    // the 21 columns. The gage sets neither type, interval nor units, and its row shows the
    // defaults VOLUME, 00:01 and MM.
    CEDGage g2 = Named<CEDGage>(L"雨量计二");
    g2.SetDataType(eGageFile);
    // The checker looks for this file, so it must really exist. EXPECT records a failure and lets
    // the building go on.
    EXPECT_TRUE(vtest::WriteFileBytes(m_rainFile, "rain"));
    EXPECT_TRUE(g2.SetFileName(m_rainFile));
    // The station follows the file name, before the units. The path is expected without quotes, so
    // it must contain no blank.
    g2.SetStaID(L"58362");
    Append(m_dm.m_arrGage, g2);
  }

  // The library holds more than the model uses, so that the expected text also shows what is left
  // out: the control UNUSED and the aquifer AQ2 appear nowhere in it.
  void BuildLibrary() {
    // TSS comes first because rows follow the array, and the next pollutant names it as its
    // co-pollutant.
    Append(m_lib.m_arrPollut, Named<CEDPollut>(L"TSS"));
    CEDPollut tn = Named<CEDPollut>(L"总氮");
    // The three values set here land in the columns Co-Pollut Name, Co-Pollut Fraction and DWF
    // Concen. TSS sets none of them and shows *, 0 and 0.
    tn.SetcoPollut(L"TSS");
    tn.SetcoFraction(0.1);
    tn.SetdwfConcen(2.0);
    Append(m_lib.m_arrPollut, tn);

    // Its type is left at the default, written as BC. The surface is untouched too, hence the
    // slope 0 in its SURFACE row where the controls below show 1.
    CEDLidControl bc = Named<CEDLidControl>(L"BC1");
    CPollutRemovePercent removal;
    // This gives BC1 the only REMOVALS row of the file, "TSS 60".
    removal.SetPollutName(L"TSS");
    removal.SetRemovePercent(60.0);
    CArray<CPollutRemovePercent> removals;
    removals.Add(removal);
    bc.SetPollutRemovePercentArray(removals);
    Append(m_lib.m_arrLidControl, bc);
    // The numbers are the type codes. Codes 1 to 4 are written as IT, PP, RB and VS. Codes 5 and 7
    // both come out as BC and 6 as RB, the same names as other types have.
    const std::pair<const wchar_t*, int> others[] = {{L"IT1", 1},  {L"透水铺装", 2}, {L"RB1", 3}, {L"VS1", 4},
                                                     {L"BC5", 5},  {L"TANK", 6},     {L"BC7", 7}};
    for (const auto& [id, type] : others) {
      // Only name, type and slope are set. The SOIL, STORAGE and DRAIN rows of BC5 and BC7, such
      // as a soil layer of 3000 with porosity 0.99, differ from those of BC1, so the writer fills
      // these layers by type.
      CEDLidControl control = Named<CEDLidControl>(id);
      control.SetlidType(static_cast<LidTypes>(type));
      CEDLidControl::CSurface surface;
      surface.SetsurSlope(1.0);  // a swale needs a slope
      // The slope shows only where a SURFACE row is written; RB1 and TANK have none.
      control.SetSurface(surface);
      Append(m_lib.m_arrLidControl, control);
    }
    // No subcatchment uses it, so it must not be written.
    Append(m_lib.m_arrLidControl, Named<CEDLidControl>(L"UNUSED"));

    // AQ1 is named by the groundwater of the first subcatchment and is written. AQ2 is named by
    // none and is left out.
    Append(m_lib.m_arrAquifer, Named<CEDAquifer>(L"AQ1"));
    Append(m_lib.m_arrAquifer, Named<CEDAquifer>(L"AQ2"));

    CEDLanduse homes = Named<CEDLanduse>(L"居住区");
    homes.SetSweepInterval(7.0);
    homes.SetSweepRemoval(0.5);
    CArray<CEDBuildup> buildups;
    // Runs through the build-up functions: 0 to 4 are written as NONE, POW, EXP, SAT and EXT. Odd
    // numbers go to 总氮 and even ones to TSS, so f = 3 gives the row "总氮 SAT 50 0.5 2".
    for (int f = 0; f <= 4; ++f) {
      CEDBuildup b;
      b.SetPollut(f % 2 ? L"总氮" : L"TSS");
      b.SetFuncType(static_cast<CEDBuildup::BuildupType>(f));
      // The coefficients are texts because the third may be a name: for the external function it
      // is the series TS3, otherwise "2".
      b.SetDblcoeff(vtest::TextArray({L"50", L"0.5", f == 4 ? L"TS3" : L"2"}));
      buildups.Add(b);
    }
    homes.SetBuildUpFunc(buildups);
    CArray<CEDWashoff> washoffs;
    // The same for the wash-off functions, 0 to 3: NONE, EXP, RC and EMC.
    for (int f = 0; f <= 3; ++f) {
      CEDWashoff w;
      w.SetPollut(f % 2 ? L"总氮" : L"TSS");
      w.SetFuncType(static_cast<CEDWashoff::WashoffType>(f));
      // These three fill Coeff1, Coeff2 and Cleaning Effic. BMP Effic is not set and is written as
      // 0.
      w.SetCoeff(0.5);
      w.SetExpon(1.2);
      w.SetSweepEffic(10.0);
      washoffs.Add(w);
    }
    homes.SetWashoffFunc(washoffs);
    Append(m_lib.m_arrLanduse, homes);
    // Has neither build-up nor wash-off, so it gets rows in [LANDUSES] and [COVERAGES] only.
    Append(m_lib.m_arrLanduse, Named<CEDLanduse>(L"Road"));

    // Two entries are written as 2 * 4 = 8 rows: for each, a row with the gage and then the short,
    // medium and long responses.
    CEDUnitHyd uh = Named<CEDUnitHyd>(L"UH1");
    uh.SetRainGage(L"G1");
    AcArray<CEDUnitHyd::CUnitHydData> months;
    CEDUnitHyd::CUnitHydData january;
    // Month 1 is written as Jan. Only the short response is set, R 0.05, T 1.5 and K 2, and the
    // other two rows hold zeros.
    january.SetNMoth(1);
    january.SetDSR(0.05);
    january.SetDST(1.5);
    january.SetDSK(2.0);
    months.append(january);
    // No month is set here, and the entry is written as All.
    CEDUnitHyd::CUnitHydData all;
    all.SetDLR(0.02);
    all.SetDLT(10.0);
    all.SetDLK(3.0);
    // Goes to the IA_max column of the long response, beside R 0.02, T 10 and K 3.
    all.SetDLMax(25.0);
    months.append(all);
    uh.SetDataArr(months);
    Append(m_lib.m_arrUnitHyd, uh);
  }

  // The first subcatchment carries the many-sided case: all kinds of usage, groundwater, land
  // shares and a starting load. The second shows defaults, routing between subcatchments and a
  // second user of BC1.
  void BuildSubcatchments() {
    CEDSubcatch s1 = Named<CEDSubcatch>(L"子区1");
    s1.SetGage(L"G1");
    s1.SetOutNode(L"J1");
    // The area also feeds the usage rows: 10 percent of 2 hectares, or 20000 square metres, gives
    // the 2000 written for BC1.
    s1.SetArea(2.0);
    s1.SetWidth(150.0);
    s1.SetDesc(L"居住小区");
    CEDLidEdit bc = vtest::LidUsage(L"BC1", eLidUnitPercent, 10.0);
    // Fills the DrainTo column; the other usages leave it blank.
    bc.SetDrainTo(L"J1");
    // An area given directly is written unchanged, 300.
    CEDLidEdit pave = vtest::LidUsage(L"透水铺装", eLidUnitArea, 300.0);
    EXPECT_TRUE(vtest::WriteFileBytes(m_ownReport, ""));
    // A usage with its own report file keeps that path, and it takes no number in the generated
    // names: BC1 gets "子区1-1-BC1.txt" and the next generated one is "子区1-2-IT1.txt".
    EXPECT_TRUE(pave.SetsRetFile(m_ownReport));
    CArray<CEDLidEdit> usages;
    usages.Add(bc);
    usages.Add(pave);
    // Usage rows keep the order of this array, while the control rows follow the library. That is
    // why TANK stands after BC7 in [LID_USAGE] but before it in [LID_CONTROLS].
    for (const wchar_t* id : {L"IT1", L"RB1", L"VS1", L"BC5", L"BC7"}) usages.Add(vtest::LidUsage(id, eLidUnitArea, 100.0));
    // A volume is turned into an area through the height of the storage layer: 30 cubic metres
    // over 300 mm is 30 / 0.3 = 100, the area written.
    usages.Add(vtest::LidUsage(L"TANK", eLidUnitVolume, 30.0));
    s1.SetlidEditArr(usages);
    // Only this subcatchment has groundwater, so [GROUNDWATER] has one row. Coefficients that are
    // not set, A2, B2 and A3, are written as 0.
    CEDGroundwater gw;
    gw.SetAquifer(L"AQ1");
    gw.SetNode(L"J1");
    gw.SetSurfElev(12.0);
    gw.SetA1(0.1);
    gw.SetB1(1.0);
    // Lands in the last column, under "GW Elev"; the fixed depth before it stays 0.
    gw.SetNodeElev(8.0);
    s1.SetGrdWat(gw);
    CArray<CEDSubcatch::CLandFactor> shares;
    // The first element is spelled out as std::pair so that the braced second one can take its
    // type. The shares add up to 100.
    for (auto [name, percent] : {std::pair{L"居住区", 70.0}, {L"Road", 30.0}}) {
      shares.Add(vtest::LandShare(name, percent));
    }
    s1.SetLandFactorArr(shares);
    CNamedArray buildup;
    // A starting load for TSS alone gives the single row of [LOADINGS].
    buildup.AddOne(L"TSS", 1.5);
    s1.SetPollutInitbuildup(buildup);
    Append(m_dm.m_arrSubcatchYS, s1);

    CEDSubcatch s2 = Named<CEDSubcatch>(L"S2");
    // The outlet is a subcatchment here, not a node, and is written by name in the same column.
    s2.SetOutNode(L"子区1");  // gage "*": the default gage
    // The width is not set, so the row shows the default 500.
    s2.SetArea(1.5);
    CEDSubCatchData data = s2.GetSCData();
    // With this route the percentage below is written as well, "IMPERVIOUS 50". The imperviousness
    // stays at its default 70, which is not 0 and so needs no minimum share.
    data.SetSubCalType(eRouteToImpervious);
    data.SetFraCal(50.0);
    s2.SetSCData(data);
    CArray<CEDLidEdit> one;
    // BC1 is used by both subcatchments yet its control rows are written once. Report numbers
    // start again for each subcatchment, hence "S2-1-BC1.txt".
    one.Add(vtest::LidUsage(L"BC1", eLidUnitArea, 50.0));
    s2.SetlidEditArr(one);
    Append(m_dm.m_arrSubcatchYS, s2);
  }

  void BuildNodes() {
    CEDNode j1 = Named<CEDNode>(L"J1");
    CArray<CExtInflow> inflows;
    // The flow row gets type FLOW and both factors 1, with the baseline 0.01 and its pattern P1
    // from here.
    CExtInflow flow;
    flow.SetId(L"FLOW");
    flow.SetTseries(L"TS2");
    flow.SetBasePat(L"P1");
    flow.SetBaseline(0.01);
    inflows.Add(flow);
    CExtInflow concen;
    concen.SetId(L"TSS");
    concen.SetInflowType(eInflowConcen);
    // The text "无" stands for no series and is written as an empty pair of quotes, which keeps the
    // later columns in place.
    concen.SetTseries(L"无");
    concen.SetBaseline(20.0);
    inflows.Add(concen);
    CExtInflow mass;
    mass.SetId(L"总氮");
    mass.SetInflowType(eInflowMass);
    mass.SetTseries(L"TS2");
    // Goes to the Units Factor column of the MASS row; the scale factor beside it stays 1.
    mass.SetCfactor(1000.0);
    inflows.Add(mass);
    j1.SetExtInflowArr(inflows);
    CArray<CDwfInflow> dwfs;
    // The row has four pattern fields. P1 is written in quotes; the second, set to "无", and the
    // two never set all become empty quotes.
    CDwfInflow dwf;
    dwf.SetId(L"FLOW");
    dwf.setAvgValue(0.002);
    dwf.setPattern1(L"P1");
    dwf.setPattern2(L"无");
    dwfs.Add(dwf);
    j1.SetDwfInflowArr(dwfs);
    CRdiiInflow rdii;
    // UH1 must be in the library: its rows are written to [HYDROGRAPHS] and this one to [RDII]
    // refers to them by name.
    rdii.SetUnitHyd(L"UH1");
    rdii.SetArea(2.5);
    j1.SetRdiiInflow(rdii);
    CArray<CTreatment> treatments;
    CTreatment t;
    t.SetPollut(L"TSS");
    // The expression is written as it stands, blanks included.
    t.SetMathExpr(L"R = 0.3");
    treatments.Add(t);
    j1.SetTreatmentArr(treatments);
    Append(m_dm.m_arrNode, j1);
    Append(m_dm.m_arrOutfall, Named<CEDOutfall>(L"OUT1"));
    Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"C1", L"J1", L"OUT1"));
  }

  // Must stay above the path members, whose initializers call it; members are initialized in the
  // order of declaration.
  vtest::Sandbox m_sandbox;
  // The run sections are generated twice, once in the file and once for the expected text. A fixed
  // clock keeps whatever they take from the date equal.
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
  CSysData m_lib;
  CString m_input = m_sandbox.Root().Win(L"方案1.inp");
  // the checker looks for the rain file beside the input file or at a native path
  CString m_rainFile = CString(vplat::Utf8ToWide(m_sandbox.Root().Native(L"rain.dat")).c_str());
  // The blank in the name makes the quotes around the path in the usage row necessary.
  CString m_ownReport = m_sandbox.Root().Win(L"my report.txt");
};

TEST_F(HydrologyQualityGoldenTest, SmallModel) {
  // Saves through GoldenWriter, so the list of sections above decides what is written. The
  // assertion ends the test here if saving fails, as there would be nothing to compare.
  ASSERT_EQ(GoldenWriter(&m_dm).SaveInp(m_input), 1);
  const std::string bytes = vtest::ReadFileBytes(m_input);
  // Generated report names are put in this folder beside the input file. The trailing backslash
  // lets the expected rows append the file name directly.
  const std::wstring reports = m_sandbox.Root().Win(L"LID报告\\").GetString();
  const std::wstring own = m_ownReport.GetString();
  const std::wstring rain = m_rainFile.GetString();
  // clang-format off
  const std::wstring expected =
      // the run sections have their own tests
      vtest::InpSectionText(m_dm, {WriteTitle, WriteOption}) +
      L"\n"
      L"[RAINGAGES]\n"
      L";;名称               降雨类型             时间间隔             降雪捕获             数据源头                                 \n"
      L";;---------------    ---------------      ---------------      ---------------      ---------------                          \n"
      L";城北雨量站\n"
      L"G1                   INTENSITY            0:05                 1                    TIMESERIES           TS1                 \n"
      L"雨量计二             VOLUME               00:01                1                    FILE                 " + rain + L" 58362 MM\n"
      L"\n"
      L"[SUBCATCHMENTS]\n"
      L";;名称            雨量计            出水口            总面积            不渗透百分比      宽度              坡度百分比        边石长度          积雪             \n"
      L";;--------------- ----------------- ----------------- ---------         ---------         ---------         ---------         ---------         ---------        \n"
      L";居住小区\n"
      L"子区1             G1                J1                2                 70                150               0.5               0                                  \n"
      L"S2                G1                子区1               1.5               70                500               0.5               0                                  \n"
      L"\n"
      L"[SUBAREAS]\n"
      L";;子汇水面积      N-Imperv    N-Perv      S-Imperv    S-Perv      PctZero     RouteTo     PctRouted  \n"
      L";;--------------  ----------  ----------  ----------  ----------  ----------  ----------  ---------- \n"
      L"子区1             0.01        0.24        1.27        5           25          OUTLET                 \n"
      L"S2                0.01        0.24        1.27        5           25          IMPERVIOUS  50         \n"
      L"\n"
      L"[INFILTRATION]\n"
      L";;子汇水面积      Suction     HydCon      IMDmax     \n"
      L";;--------------  ----------  ----------  ---------- \n"
      L"子区1             88.9        3.3         0.116      \n"
      L"S2                88.9        3.3         0.116      \n"
      L"\n"
      L"[LID_CONTROLS]\n"
      L";;                Type/Layer  Parameters \n"
      L";;--------------- ----------- -----------\n"
      L"BC1               BC                                                                                             \n"
      L"BC1               SURFACE     300         0.1         0.24        0           5                                  \n"
      L"BC1               SOIL        500         0.463       0.232       0.116       3.302       10          88.9       \n"
      L"BC1               STORAGE     300         0.5         500         0                                              \n"
      L"BC1               DRAIN       12          0.5         0           6                                              \n"
      L"BC1               REMOVALS    TSS         60                                                                     \n"
      L"\n"
      L"IT1               IT                                                                                             \n"
      L"IT1               SURFACE     300         0.1         0.24        1           5                                  \n"
      L"IT1               STORAGE     300         0.5         500         0                                              \n"
      L"IT1               DRAIN       12          0.5         0           6                                              \n"
      L"\n"
      L"透水铺装          PP                                                                                             \n"
      L"透水铺装          SURFACE     300         0.1         0.24        1           5                                  \n"
      L"透水铺装          PAVEMENT    150         0.2         0           720         180                                \n"
      L"透水铺装          STORAGE     300         0.5         500         0                                              \n"
      L"透水铺装          DRAIN       12          0.5         0           6                                              \n"
      L"\n"
      L"RB1               RB                                                                                             \n"
      L"RB1               STORAGE     300         0.5         500         0                                              \n"
      L"RB1               DRAIN       12          0.5         0           6                                              \n"
      L"\n"
      L"VS1               VS                                                                                             \n"
      L"VS1               SURFACE     300         0.1         0.24        1           5                                  \n"
      L"\n"
      L"BC5               BC                                                                                             \n"
      L"BC5               SURFACE     300         0.1         0.24        1           5                                  \n"
      L"BC5               SOIL        3000        0.99        0.232       0.116       3.302       10.0        88.9       \n"
      L"BC5               STORAGE     0.1         10          500         0                                              \n"
      L"BC5               DRAIN       0.0         0.5         0.0         6.0                                            \n"
      L"\n"
      L"TANK              RB                                                                                             \n"
      L"TANK              STORAGE     300         0.5         500         0                                              \n"
      L"TANK              DRAIN       12          0.5         0           6                                              \n"
      L"\n"
      L"BC7               BC                                                                                             \n"
      L"BC7               SURFACE     300         0.1         0.24        1           5                                  \n"
      L"BC7               SOIL        3000        0.99        0.232       0.116       3.302       10.0        88.9       \n"
      L"BC7               STORAGE     0.1         10          500         0                                              \n"
      L"BC7               DRAIN       0.0         0.5         0.0         6.0                                            \n"
      L"\n"
      L"[LID_USAGE]\n"
      L";;Subcatchment    LID Process       Number   Area        Width       InitSatur   FromImprv   ToPerv      Report File       DrainTo    \n"
      L";;--------------- ----------------- -------- ----------- ----------- ----------- ----------- ----------- ----------------- ------------\n"
      L"子区1             BC1               1        2000        200         0           0           0           \"" + reports + L"子区1-1-BC1.txt\" J1         \n"
      L"子区1             透水铺装          1        300         200         0           0           0           \"" + own + L"\"            \n"
      L"子区1             IT1               1        100         200         0           0           0           \"" + reports + L"子区1-2-IT1.txt\"            \n"
      L"子区1             RB1               1        100         200         0           0           0           \"" + reports + L"子区1-3-RB1.txt\"            \n"
      L"子区1             VS1               1        100         200         0           0           0           \"" + reports + L"子区1-4-VS1.txt\"            \n"
      L"子区1             BC5               1        100         200         0           0           0           \"" + reports + L"子区1-5-BC5.txt\"            \n"
      L"子区1             BC7               1        100         200         0           0           0           \"" + reports + L"子区1-6-BC7.txt\"            \n"
      L"子区1             TANK              1        100         200         0           0           0           \"" + reports + L"子区1-7-TANK.txt\"            \n"
      L"S2                BC1               1        50          200         0           0           0           \"" + reports + L"S2-1-BC1.txt\"            \n"
      L"\n"
      L"[AQUIFERS]\n"
      L";;                Por-    Wilt    Field   Hyd     Cond    Tens    Upper   Lower   Lower   Bottom  Water   Upper  \n"
      L";;Name            osity   Point   Capac   Cond    Slope   Slope   Evap    Evap    Loss    Elev    Table   Moist  \n"
      L";;--------------- ------- ------- ------- -------- -------- -------- ------- ------- ------- ------- ------- -------\n"
      L"AQ1               0.5     0.15    0.3     5       10      15      0.35    14      0.002   0       10      0.3    \n"
      L"\n"
      L"[GROUNDWATER]\n"
      L";;                                                    Surf                                            Fixed   GW     \n"
      L";;子汇水面积      含水层            节点              Elev    A1      B1      A2      B2      A3      Depth   Elev   \n"
      L";;--------------- ----------------- ----------------- ------- ------- ------- ------- ------- ------- ------- -------\n"
      L"子区1             AQ1               J1                12      0.1     1       0       0       0       0       8      \n"
      L"\n"
      L"[JUNCTIONS]\n"
      L"J1 10 3 0 0 0\n"
      L"\n"
      L"[OUTFALLS]\n"
      L"OUT1 9 FREE NO\n"
      L"\n"
      L"[CONDUITS]\n"
      L"C1 J1 OUT1 100 0.013 0 0 0 0\n"
      L"\n"
      L"[XSECTIONS]\n"
      L"C1 CIRCULAR 1 0 0 0 1\n"
      L"\n"
      L"[TIMESERIES]\n"
      L"TS1 0:00 0\n"
      L"TS1 1:00 10\n"
      L"TS2 0:00 0.1\n"
      L"TS2 1:00 0.2\n"
      L"TS3 0:00 1\n"
      L"TS3 1:00 2\n"
      L"\n"
      L"[PATTERNS]\n"
      L"P1 MONTHLY 1 1 1 1 1 1 1 1 1 1 1 1\n"
      L"\n"
      L"[POLLUTANTS]\n"
      L";;Name            Mass Units        Rain Concen       GW Concen         I&I Concen        Decay Coeff       Snow Only         Co-Pollut Name    Co-Pollut Fraction   DWF Concen       \n"
      L";;--------------- ---------------   ---------------   ---------------   ---------------   ---------------   ---------------   ---------------   ---------------      ---------------  \n"
      L"TSS               MG/L              0                 0                 0                 0                 NO                *                 0                    0                \n"
      L"总氮              MG/L              0                 0                 0                 0                 NO                TSS               0.1                  2                \n"
      L"\n"
      L"[LANDUSES]\n"
      L";;名称            清扫间隔          可用分数          最后一次清扫     \n"
      L";;--------------- ---------------   ---------------   ---------------  \n"
      L"居住区            7                 0.5               0                \n"
      L"Road              0                 0                 0                \n"
      L"\n"
      L"[COVERAGES]\n"
      L";;子汇水面积      土地利用          百分比           \n"
      L";;--------------- ---------------   ---------------  \n"
      L"子区1             居住区            70               \n"
      L"子区1             Road              30               \n"
      L"\n"
      L"[LOADINGS]\n"
      L";;子汇水面积      污染物            负荷             \n"
      L";;--------------- ---------------   ---------------  \n"
      L"子区1             TSS               1.5              \n"
      L"\n"
      L"[BUILDUP]\n"
      L";;LandUse         Pollutant         Function          Coeff1            Coeff2            Coeff3            Normalizer       \n"
      L";;--------------- ---------------   ---------------   ---------------   ---------------   ---------------   ---------------  \n"
      L"居住区            TSS               NONE              50                0.5               2                 AREA             \n"
      L"居住区            总氮              POW               50                0.5               2                 AREA             \n"
      L"居住区            TSS               EXP               50                0.5               2                 AREA             \n"
      L"居住区            总氮              SAT               50                0.5               2                 AREA             \n"
      L"居住区            TSS               EXT               50                0.5               TS3               AREA             \n"
      L"\n"
      L"[WASHOFF]\n"
      L";;LandUse         Pollutant         Function          Coeff1            Coeff2            Cleaning Effic    BMP Effic        \n"
      L";;--------------- ---------------   ---------------   ---------------   ---------------   ---------------   ---------------  \n"
      L"居住区            TSS               NONE              0.5               1.2               10                0                \n"
      L"居住区            总氮              EXP               0.5               1.2               10                0                \n"
      L"居住区            TSS               RC                0.5               1.2               10                0                \n"
      L"居住区            总氮              EMC               0.5               1.2               10                0                \n"
      L"\n"
      L"[TREATMENT]\n"
      L";;节点            污染物            函数             \n"
      L";;--------------- ---------------   ---------------  \n"
      L"J1                TSS               R = 0.3          \n"
      L"\n"
      L"[INFLOWS]\n"
      L";;                                                    Param     Units     Scale     Baseline  Baseline \n"
      L";;Node            Parameter         Time Series       Type      Factor    Factor    Value     Pattern  \n"
      L";;--------------- ----------------- ----------------- --------- --------- --------- --------- ---------\n"
      L"J1                FLOW              TS2               FLOW      1         1         0.01      P1       \n"
      L"J1                TSS               \"\"                CONCEN    1         1         20                 \n"
      L"J1                总氮                TS2               MASS      1000      1         0                  \n"
      L"\n"
      L"[DWF]\n"
      L";;                                  Average     Time                                           \n"
      L";;Node            Parameter         Value       Patterns                                       \n"
      L";;--------------- ----------------- ----------- -----------                                    \n"
      L"J1                FLOW              0.002       \"P1\"        \"\"          \"\"          \"\"         \n"
      L"\n"
      L"[HYDROGRAPHS]\n"
      L";;                雨量计/                                                                        \n"
      L";;名称            月        响应      R         T         K         IA_max    IA_rec    IA_ini   \n"
      L";;--------------- --------- --------- --------- --------- --------- --------- --------- ---------\n"
      L"UH1               G1                                                                             \n"
      L"UH1               Jan       Short     0.05      1.5       2         0         0         0        \n"
      L"UH1               Jan       Medium    0         0         0         0         0         0        \n"
      L"UH1               Jan       Long      0         0         0         0         0         0        \n"
      L"UH1               G1                                                                             \n"
      L"UH1               All       Short     0         0         0         0         0         0        \n"
      L"UH1               All       Medium    0         0         0         0         0         0        \n"
      L"UH1               All       Long      0.02      10        3         25        0         0        \n"
      L"\n"
      L"[RDII]\n"
      L";;节点            单位水文过程线    排水面积   \n"
      L";;--------------- ----------------- -----------\n"
      L"J1                UH1               2.5        \n";
  // clang-format on
  EXPECT_EQ(vtest::AnsiText(bytes), expected);
  // The comparison above it shows a readable difference in text. This one holds the bytes
  // themselves, so a change in encoding or line ends that the conversion to text would hide still
  // fails.
  EXPECT_EQ(bytes, vtest::AnsiFileBytes(expected));
  // the report folder is made beside the file
  EXPECT_TRUE(std::filesystem::is_directory(m_sandbox.Root().Native(L"LID报告")));
  // The checker takes an external build-up's third coefficient for a number;
  // the engine reads it as the name of a time series.
  const std::string check = vtest::InpCheck(m_sandbox.Root().Native(L"方案1.inp"));
  if (!check.empty()) {  // "" when the checker is not installed
    // The whole message is compared, with the line number 185 of the external build-up row in
    // front. Adding or removing a row above that one, also in the run sections, means changing the
    // number.
    EXPECT_EQ(check, "185: [BUILDUP] invalid number 'TS3' (engine error 211)\n");
  }
}

}  // namespace
