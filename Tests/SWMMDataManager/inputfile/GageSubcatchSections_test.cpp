// The rain gage and subcatchment sections: gage rows by source, and the
// subcatchment, subarea and infiltration rows by calculation way, the
// imperviousness rules and the values stored on drawing objects.
#include "inputfile/GageSubcatchSections.h"

#include <gtest/gtest.h>

#include <functional>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Support/WorkingDatabase.h"
#include "entities/SwmmXData.h"
#include "services/SysData.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::Named;

namespace {

// The line of a section's text that starts with `start` ("" when none).
std::wstring LineOf(const std::wstring& text, const std::wstring& start) {
  // The leading line feed ties the match to the start of a line, so "S1 " inside another row is
  // not taken. The first line of the text can't be found this way, which suits sections that open
  // with a line feed.
  const size_t at = text.find(L"\n" + start);
  if (at == std::wstring::npos) return L"";
  // In "\nS1 a\n" the match is at 0 and the next line feed at 5, so 5 - 0 - 1 = 4 characters, "S1
  // a", are taken. On a last line with no line feed the count stays huge and substr stops at the
  // end.
  return text.substr(at + 1, text.find(L'\n', at + 1) - at - 1);
}

// The blank-separated fields of a line.
std::vector<std::wstring> Fields(const std::wstring& line) {
  // Runs of blanks give no empty field, so a column left blank vanishes and the later ones move
  // up. A quoted text with a blank in it would be split in two.
  std::vector<std::wstring> fields;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == L' ') {
      ++i;
      continue;
    }
    const size_t end = line.find(L' ', i);
    fields.push_back(line.substr(i, end == std::wstring::npos ? std::wstring::npos : end - i));
    i = end == std::wstring::npos ? line.size() : end;
  }
  return fields;
}

// The percent is out of 100, as the imperviousness column is: a share of 30.0 comes out as "30".
CEDTraditionUnderlyingSurfaceEdit SurfaceShare(const wchar_t* name, double percent) {
  CEDTraditionUnderlyingSurfaceEdit share;
  share.SetUnderSurfaceName(name);
  share.SetPercent(percent);
  return share;
}

CEDLidEdit LidShare(double areaPercent) {
  CEDLidEdit usage;
  usage.SetsLidcontrl(L"BC1");
  usage.SetdAreaPercent(areaPercent);
  return usage;
}

class GageSubcatchSectionsTest : public testing::Test {
 protected:
  // The body runs once the members are built, so the address of m_lib is valid although m_lib is
  // declared last.
  GageSubcatchSectionsTest() {
    m_dm.m_pSysData = &m_lib;
    m_dm.m_Options.SubCatchCalcWay = 1;
    // Model 0 gives the Horton columns, MaxRate to MaxInfil.
    m_dm.m_Options.Infiltration = 0;
    // G0 differs from the G1 that AddSubcatch sets, so a G0 in a row can only come from the
    // fallback.
    m_dm.m_Options.DefaultGageName = L"G0";
  }
  // Returns the array's own element, so setters called on it afterwards change what the writer
  // reads. Another call may grow the array and move its elements; finish with one reference before
  // adding the next subcatchment.
  CEDSubcatch& AddSubcatch(const wchar_t* id) {
    CEDSubcatch sc = Named<CEDSubcatch>(id);
    sc.SetGage(L"G1");
    sc.SetOutNode(L"J1");
    sc.SetArea(2.5);
    sc.SetWidth(100.0);
    Append(m_dm.m_arrSubcatchYS, sc);
    return m_dm.m_arrSubcatchYS[m_dm.m_arrSubcatchYS.GetSize() - 1];
  }
  // Reads the data, changes it and stores it back, so fields that the callback leaves alone keep
  // their values and several calls can build on one another.
  void ChangeData(CEDSubcatch& sc, const std::function<void(CEDSubCatchData&)>& change) {
    CEDSubCatchData data = sc.GetSCData();
    change(data);
    sc.SetSCData(data);
  }
  // This one writer produces [SUBCATCHMENTS], [SUBAREAS] and [INFILTRATION], in that order. It
  // runs anew on each call, so options changed between two calls take effect.
  std::wstring Sections() const { return vtest::InpSectionText(m_dm, {WriteSubcatch}); }
  // The imperviousness written for the first subcatchment.
  std::wstring Imperviousness() const { return Fields(LineOf(Sections(), L"S1 "))[4]; }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
  CSysData m_lib;
};

TEST_F(GageSubcatchSectionsTest, GageRowsBySource) {
  CEDGage chinese = Named<CEDGage>(L"雨量计一");
  // The type is set explicitly because a gage left alone is written as VOLUME, as G2 and G4 show.
  chinese.SetRainFType(static_cast<RainfallType>(5));  // unknown: INTENSITY
  chinese.SetTseriesName(L"");                         // none: "*", logged
  chinese.SetDesc(L"北区");
  Append(m_dm.m_arrGage, chinese);
  CEDGage volume = Named<CEDGage>(L"G2");
  volume.SetTseriesName(L"TS1");
  volume.SetSnowFactor(0.85);
  // The interval is written as the text given, "0:05", while the gages that set none show "00:01".
  volume.SetRainInterVal(L"0:05");
  Append(m_dm.m_arrGage, volume);
  // a rain file: FILE, file name (quoted with its blank), station and units
  ASSERT_TRUE(vtest::WriteFileBytes(m_sandbox.Root().Win(L"rain 1.dat"), "x"));
  CEDGage inches = Named<CEDGage>(L"G3");
  inches.SetDataType(eGageFile);
  ASSERT_TRUE(inches.SetFileName(m_sandbox.Root().Win(L"rain 1.dat")));
  inches.SetStaID(L"STA1");
  // Code 0 is written as IN. It differs from MM, which a file gage gets when no units are set.
  inches.SetrainUnits(static_cast<UnitsType>(0));
  inches.SetRainFType(eRainCumulative);
  Append(m_dm.m_arrGage, inches);
  CEDGage odd = Named<CEDGage>(L"G4");
  odd.SetDataType(eGageFile);  // no file: "*", logged; units code 7: MM, logged
  odd.SetrainUnits(static_cast<UnitsType>(7));
  Append(m_dm.m_arrGage, odd);

  // Capturing starts after the gages are built and before the section is written, because the
  // messages looked for below arise during the writing.
  vtest::LogCapture log;
  const std::wstring file = m_sandbox.Root().Win(L"rain 1.dat").GetString();
  // The whole section is compared, padding included. A Chinese character counts as two columns:
  // the four of the first name take 8 and 13 blanks follow, while G2 takes 2 and 19 follow, 21 in
  // both cases.
  EXPECT_EQ(
      vtest::InpSectionText(m_dm, {WriteGage}),
      L"\n[RAINGAGES]\n"
      L";;名称               降雨类型             时间间隔             降雪捕获             数据源头                                 \n"
      L";;---------------    ---------------      ---------------      ---------------      ---------------                          \n"
      L";北区\n"
      L"雨量计一             INTENSITY            00:01                1                    TIMESERIES           *                   \n"
      L"G2                   VOLUME               0:05                 0.85                 TIMESERIES           TS1                 \n"
      L"G3                   CUMULATIVE           00:01                1                    FILE                 \"" +
          file +
          L"\" STA1 IN\n"
          L"G4                   VOLUME               00:01                1                    FILE                 *                    * MM\n");
  const std::wstring logged = log.Text();
  // A missing or unknown value is reported, yet the row is still written with a placeholder or a
  // default. The log is only searched, so other messages don't fail the test.
  EXPECT_NE(logged.find(L"雨量计一的时间序列未指定"), std::wstring::npos);
  EXPECT_NE(logged.find(L"雨量计G4的雨量文件未指定"), std::wstring::npos);
  EXPECT_NE(logged.find(L"雨量计G4的雨量单位7不明"), std::wstring::npos);
}

TEST_F(GageSubcatchSectionsTest, EmptyArraysWriteNothing) {
  // Not even the section titles are written when there are no records.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteGage, WriteSubcatch}), L"");
}

TEST_F(GageSubcatchSectionsTest, CalculationWayOneWritesTheRecordsOwnValues) {
  CEDSubcatch& sc = AddSubcatch(L"子区一");
  sc.SetDesc(L"说明");
  ChangeData(sc, [](CEDSubCatchData& d) {
    // The routed percentage is written only beside a route to a surface: this row ends in
    // "PERVIOUS 40", while S2, left on OUTLET, has a blank last column.
    d.SetSubCalType(eRouteToPervious);
    d.SetFraCal(40.0);
  });
  CEDSubcatch& second = AddSubcatch(L"S2");
  second.SetGage(L"*");  // the default gage instead
  // This model holds no gages or nodes and no subcatchment S1. The names are written as they stand
  // all the same.
  second.SetOutNode(L"S1");
  vtest::LogCapture log;
  // Beyond area, width, names and routing these numbers are the record's defaults, such as 70 for
  // imperviousness and 0.5 for slope, so a changed default shows up here.
  EXPECT_EQ(Sections(),
            L"\n[SUBCATCHMENTS]\n"
            L";;名称            雨量计            出水口            总面积            不渗透百分比      宽度              坡度百分比        边石长度          积雪             \n"
            L";;--------------- ----------------- ----------------- ---------         ---------         ---------         ---------         ---------         ---------        \n"
            L";说明\n"
            L"子区一            G1                J1                2.5               70                100               0.5               0                                  \n"
            L"S2                G0                S1                2.5               70                100               0.5               0                                  \n"
            L"\n[SUBAREAS]\n"
            L";;子汇水面积      N-Imperv    N-Perv      S-Imperv    S-Perv      PctZero     RouteTo     PctRouted  \n"
            L";;--------------  ----------  ----------  ----------  ----------  ----------  ----------  ---------- \n"
            L"子区一            0.01        0.24        1.27        5           25          PERVIOUS    40         \n"
            L"S2                0.01        0.24        1.27        5           25          OUTLET                 \n"
            L"\n[INFILTRATION]\n"
            L";;子汇水面积      MaxRate     MinRate     Decay       DryTime     MaxInfil   \n"
            L";;--------------  ----------  ----------  ----------  ----------  ---------- \n"
            L"子区一            51          3.3         4           7           0          \n"
            L"S2                51          3.3         4           7           0          \n");
  EXPECT_NE(log.Text().find(L"地块数目：2"), std::wstring::npos);
}

TEST_F(GageSubcatchSectionsTest, CoefficientModeScalesAreaAndWidthAndDropsStorage) {
  m_dm.m_Options.SubCatchCalcWay = 0;
  m_dm.m_Options.Infiltration = 1;  // not read in coefficient mode: Horton
  CEDSubcatch& sc = AddSubcatch(L"S1");
  sc.SetRunOffCoef(0.6);
  // With a coefficient of 0.6 the area becomes 2.5 * 0.6 = 1.5 and the width 100 * 0.6 = 60. Both
  // depression storages and both infiltration rates are written as 0, while the decay 4 and the
  // drying time 7 stay.
  const std::wstring text = Sections();
  const std::vector<std::wstring> row = Fields(LineOf(text, L"S1 "));
  // Eight fields for nine columns, since the snow pack is blank. The assertion stops the test
  // before a short row could be indexed out of range.
  ASSERT_EQ(row.size(), 8u);
  EXPECT_EQ(row[3], L"1.5");
  EXPECT_EQ(row[5], L"60");
  // An S1 row stands in all three sections and LineOf returns the first, so the text is cut at the
  // section's title beforehand.
  EXPECT_EQ(LineOf(text.substr(text.find(L"[SUBAREAS]")), L"S1 "),
            L"S1                0.01        0.24        0           0           25          OUTLET                 ");
  EXPECT_EQ(LineOf(text.substr(text.find(L"[INFILTRATION]")), L"S1 "),
            L"S1                0           0           4           7           0          ");
}

TEST_F(GageSubcatchSectionsTest, InfiltrationRowsFollowTheModel) {
  CEDSubcatch& sc = AddSubcatch(L"S1");
  // The record holds the parameters of the different models side by side and the option picks
  // which are written. Only the curve number values are changed here; the other rows show
  // defaults.
  ChangeData(sc, [](CEDSubCatchData& d) {
    CCURVE_NUMBER cn;
    cn.SetCurveNum(75);
    cn.SetDryTime(5.5);
    d.SetCurveinfil(cn);
  });
  struct Case {
    int way, model;
    const wchar_t* titles;
    const wchar_t* row;
  };
  // The pair 1, 2 and the pair 2, 2 expect the same row, so the calculation way must not influence
  // the choice of model.
  const Case cases[] = {
      {1, 1, L";;子汇水面积      Suction     HydCon      IMDmax     ",
       L"S1                88.9        3.3         0.116      "},
      {1, 2, L";;子汇水面积      CurveNum    HydCon      DryTime    ",
       L"S1                75          0           5.5        "},
      {2, 2, L";;子汇水面积      CurveNum    HydCon      DryTime    ",
       L"S1                75          0           5.5        "},
      // a code outside the three models is Horton, as [OPTIONS] names it
      {1, 3, L";;子汇水面积      MaxRate     MinRate     Decay       DryTime     MaxInfil   ",
       L"S1                51          3.3         4           7           0          "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    m_dm.m_Options.SubCatchCalcWay = c.way;
    m_dm.m_Options.Infiltration = c.model;
    const std::wstring text = Sections();
    // The title line of [SUBAREAS] also starts with ";;子汇水面积", so without this cut the search
    // would return the wrong titles.
    const std::wstring infiltration = text.substr(text.find(L"[INFILTRATION]"));
    EXPECT_EQ(LineOf(infiltration, L";;子汇水面积"), c.titles);
    EXPECT_EQ(LineOf(infiltration, L"S1 "), c.row);
  }
}

TEST_F(GageSubcatchSectionsTest, ImperviousnessRules) {
  // The roof keeps its default permeability and counts as impervious; the lawn is marked permeable
  // below.
  CEDTraditionUnderlyingSurface roof = Named<CEDTraditionUnderlyingSurface>(L"屋面");
  Append(m_lib.m_arrUnderSurface, roof);
  CEDTraditionUnderlyingSurface lawn = Named<CEDTraditionUnderlyingSurface>(L"绿地");
  lawn.SetPermeate(1);
  Append(m_lib.m_arrUnderSurface, lawn);
  struct Case {
    const char* what;
    std::function<void(CDataManager&, CEDSubcatch&)> set;
    const wchar_t* imperviousness;
  };
  // The shares add up to 30 + 60 + 10 = 100, of which only the roof's 30 is impervious. The area
  // is set last and replaces the 2.5 from AddSubcatch.
  const auto surfaces = [](CEDSubcatch& sc, double area) {
    CArray<CEDTraditionUnderlyingSurfaceEdit> shares;
    shares.Add(SurfaceShare(L"屋面", 30.0));
    shares.Add(SurfaceShare(L"绿地", 60.0));
    shares.Add(SurfaceShare(L"未知", 10.0));  // not in the library: permeable
    sc.SetTraditionUnderSurfaceEditArr(shares);
    sc.SetArea(area);
  };
  // The first usage treats nothing, so the rule has to look past it to the second. With both at 0
  // no minimum share applies.
  const auto routedToImpervious = [this](CEDSubcatch& sc, double fracImperv, double lidPercent) {
    ChangeData(sc, [fracImperv](CEDSubCatchData& d) {
      d.SetFracImperv(fracImperv);
      d.SetSubCalType(eRouteToImpervious);
    });
    CArray<CEDLidEdit> usages;
    usages.Add(LidShare(0.0));
    usages.Add(LidShare(lidPercent));
    sc.SetlidEditArr(usages);
  };
  const Case cases[] = {
      {"mode 2: the impervious share of the surfaces",
       [&](CDataManager& dm, CEDSubcatch& sc) {
         dm.m_Options.FCLidMode = static_cast<CDMOptions::FloodLidMode>(2);
         surfaces(sc, 2.5);
       },
       L"30"},
      {"mode 2 on a subcatchment of no area",
       [&](CDataManager& dm, CEDSubcatch& sc) {
         dm.m_Options.FCLidMode = static_cast<CDMOptions::FloodLidMode>(2);
         // An area of 0 must still give 30: the result rests on the percentages, not on a division
         // by the area.
         surfaces(sc, 0.0);
       },
       L"30"},
      {"mode 2 without surfaces: the record's value, no minimum share",
       [&](CDataManager& dm, CEDSubcatch& sc) {
         dm.m_Options.FCLidMode = static_cast<CDMOptions::FloodLidMode>(2);
         // The same settings outside mode 2 give 0.1, so the 0 expected here shows that this mode
         // skips the minimum.
         routedToImpervious(sc, 0.0, 10.0);
       },
       L"0"},
      {"surfaces outside mode 2 count for nothing", [&](CDataManager&, CEDSubcatch& sc) { surfaces(sc, 2.5); }, L"70"},
      {"minimum share for LID controls on impervious runoff",
       [&](CDataManager&, CEDSubcatch& sc) { routedToImpervious(sc, 0.0, 10.0); }, L"0.1"},
      {"a text that reads as 0", [&](CDataManager&, CEDSubcatch& sc) { routedToImpervious(sc, 0.0000001, 10.0); },
       L"0.1"},
      {"no usage treats impervious runoff", [&](CDataManager&, CEDSubcatch& sc) { routedToImpervious(sc, 0.0, 0.0); },
       L"0"},
      {"routed to the outlet",
       [&](CDataManager&, CEDSubcatch& sc) {
         routedToImpervious(sc, 0.0, 10.0);
         // Only the route changes; the fraction 0 and the usages from the line before remain,
         // which singles out the route as the cause of the 0.
         ChangeData(sc, [](CEDSubCatchData& d) { d.SetSubCalType(eRouteToOutlet); });
       },
       L"0"},
      {"calculation way 2 applies no rule",
       [&](CDataManager& dm, CEDSubcatch& sc) {
         dm.m_Options.SubCatchCalcWay = 2;
         routedToImpervious(sc, 0.0, 10.0);
       },
       L"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases change the options and the subcatchment, so both are reset before each one. Otherwise
    // mode 2 or way 2 would carry over into the next case.
    m_dm.m_arrSubcatchYS.RemoveAll();
    m_dm.m_Options.SubCatchCalcWay = 1;
    m_dm.m_Options.FCLidMode = static_cast<CDMOptions::FloodLidMode>(0);
    c.set(m_dm, AddSubcatch(L"S1"));
    EXPECT_EQ(Imperviousness(), c.imperviousness);
  }
}

TEST_F(GageSubcatchSectionsTest, ValuesStoredOnTheDrawingObject) {
  vtest::WorkingDatabase wdb;
  const AcDbObjectId stored = wdb.AddObject();
  CSwmmXData data;
  data.GetNamedArray().AddOne(L"sc_scFracImperv", 42.0);  // names compare ignoring case
  data.GetNamedArray().AddOne(L"SC_SCImperSto", 2.5);
  // The writer finds the values again only under this application name.
  ASSERT_EQ(CSwmmXData::SWSetObjectXData(stored, data, L"VOSWMMWXData"), Acad::eOk);
  const AcDbObjectId bare = wdb.AddObject();  // no stored values: the record's own
  // This option switches the stored values on; the end of the test turns it off and gets the
  // record's 70 back.
  m_dm.m_Options.ReviseLowStorage = TRUE;
  m_dm.m_Options.SubCatchCalcWay = 0;  // the stored storages hold in coefficient mode too
  AddSubcatch(L"S1").SetObjectId(stored);
  CEDSubcatch& second = AddSubcatch(L"S2");
  second.SetObjectId(bare);
  // The settings that earn the 0.1 minimum in the rules test. Here the attached object, although
  // empty, keeps the 0.
  ChangeData(second, [](CEDSubCatchData& d) {
    d.SetFracImperv(0.0);
    d.SetSubCalType(eRouteToImpervious);
  });
  CArray<CEDLidEdit> usages;
  usages.Add(LidShare(10.0));
  second.SetlidEditArr(usages);

  std::wstring subareas = Sections();
  subareas = subareas.substr(subareas.find(L"[SUBAREAS]"));
  // Field 3 is the impervious storage, where the stored 2.5 beats the 0 of coefficient mode. The
  // pervious storage in field 4 has no stored value and stays 0.
  EXPECT_EQ(Fields(LineOf(subareas, L"S1 "))[3], L"2.5");
  EXPECT_EQ(Fields(LineOf(subareas, L"S1 "))[4], L"0");
  EXPECT_EQ(Fields(LineOf(subareas, L"S2 "))[3], L"0");
  // Objects opened to read their values must be closed again by the time the writer returns.
  EXPECT_EQ(wdb.db()->numOpenObjects(), 0);

  m_dm.m_Options.SubCatchCalcWay = 1;
  const std::wstring text = Sections();
  EXPECT_EQ(Fields(LineOf(text, L"S1 "))[4], L"42");
  EXPECT_EQ(Fields(LineOf(text, L"S2 "))[4], L"0");  // an object that holds nothing stops the rules
  EXPECT_EQ(Fields(LineOf(text.substr(text.find(L"[SUBAREAS]")), L"S1 "))[3], L"2.5");
  m_dm.m_Options.ReviseLowStorage = FALSE;
  EXPECT_EQ(Imperviousness(), L"70");
}

TEST_F(GageSubcatchSectionsTest, MissingGageAndOutletAreLoggedAndKeepTheColumns) {
  // With no default gage either, "*" has nothing to fall back on.
  m_dm.m_Options.DefaultGageName = L"";
  CEDSubcatch& sc = AddSubcatch(L"S1");
  sc.SetGage(L"*");
  sc.SetOutNode(L"*");
  vtest::LogCapture log;
  // The placeholders "" and * hold their places. Without one the row would have seven fields and
  // the area would be read as an outlet.
  EXPECT_EQ(Fields(LineOf(Sections(), L"S1 ")),
            std::vector<std::wstring>({L"S1", L"\"\"", L"*", L"2.5", L"70", L"100", L"0.5", L"0"}));
  EXPECT_NE(log.Text().find(L"S1的雨量计未指定"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"S1的出水口未指定"), std::wstring::npos);
}

TEST_F(GageSubcatchSectionsTest, AGageOrOutletTheFileLacksIsLoggedByName) {
  CEDSubcatch& sc = AddSubcatch(L"S1");
  // A gage that is named but absent is not replaced by the default G0; the name is written and
  // logged.
  sc.SetGage(L"G9");
  sc.SetOutNode(L"J9");
  vtest::LogCapture log;
  EXPECT_EQ(Fields(LineOf(Sections(), L"S1 ")),
            std::vector<std::wstring>({L"S1", L"G9", L"J9", L"2.5", L"70", L"100", L"0.5", L"0"}));
  EXPECT_NE(log.Text().find(L"子汇水面积S1的雨量计\"G9\"不在输入文件中"), std::wstring::npos) << log.Text();
  EXPECT_NE(log.Text().find(L"子汇水面积S1的出水口\"J9\"不在输入文件中"), std::wstring::npos) << log.Text();
}

}  // namespace
