// The curve, series and pattern sections: blocks and their filters, points
// and keywords, series entries with and without dates, pattern rows by
// kind, names the engine would join, and the byte-wide name column.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Lists.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/Sandbox.h"
#include "inputfile/CurveSections.h"
#include "services/SysData.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::Doubles;
using vtest::LinkOf;
using vtest::Named;
using vtest::Texts;

namespace {

// These heads are compared character by character, including the empty line in front. They are
// shared by the tests below, so a change in a column title is made here once.
const std::wstring kCurvesHead =
    L"\n[CURVES]\n"
    L";;名称            类型        X值         Y值        \n"
    L";;--------------- ----------- ----------- -----------\n";
const std::wstring kSeriesHead =
    L"\n[TIMESERIES]\n"
    L";;名称            日期        时间        数值       \n"
    L";;--------------- ----------- ----------- -----------\n";
const std::wstring kPatternsHead =
    L"\n[PATTERNS]\n"
    L";;名称            类型        乘子       \n"
    L";;--------------- ----------- ------------\n";

// The lists must be of one length here. A curve with uneven lists is loaded from XML instead.
CEDPumpCurveEdit Curve(const wchar_t* id, std::initializer_list<double> x, std::initializer_list<double> y) {
  CEDPumpCurveEdit curve = Named<CEDPumpCurveEdit>(id);
  EXPECT_TRUE(curve.SetXYData(Doubles(x), Doubles(y)));
  return curve;
}

class CurveSectionsTest : public testing::Test {
 protected:
  // The data manager is given the address of the library and not a copy, so tests can fill the
  // library afterwards and can take it away again by setting the pointer to null.
  void SetUp() override { m_dm.m_pSysData = &m_lib; }

  // Members are built in the order they are declared, so the sandbox and the fixed clock are in
  // place before the data manager is constructed.
  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
  CSysData m_lib;
};

TEST_F(CurveSectionsTest, NoLibraryOrNoItemsLeaveTheSectionsOut) {
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteCurves, WriteTimeSeries, WritePattern}), L"");
  // One item for each of the three sections, so that nothing but the missing library can explain
  // the empty result further down.
  Append(m_lib.m_arrPattern, Named<CEDPattern>(L"P"));
  Append(m_lib.m_arrTSEvaporation, Named<CEDTimeSeries>(L"E"));
  Append(m_lib.m_arrCurveTide, Named<CEDPumpCurveEdit>(L"T"));
  m_dm.m_pSysData = nullptr;
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteCurves, WriteTimeSeries, WritePattern}), L"");
  // a library of shape curves that no section uses: the frame of [CURVES] alone
  m_lib.m_arrCurveTide.RemoveAll();
  Append(m_lib.m_arrCurveShape, Curve(L"SH", {0, 1}, {0, 1}));
  m_dm.m_pSysData = &m_lib;
  // The five line ends come from the empty blocks: there are seven kinds of curve, and each block
  // but the last two ends with an empty line.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteCurves}), kCurvesHead + L"\n\n\n\n\n");
}

TEST_F(CurveSectionsTest, CurveBlocksAndTheirFilters) {
  // control curves are written whole, the others where the model names them
  Append(m_lib.m_arrCurveCtrl, Curve(L"CC", {0, 1, 2}, {0, 0.5, 1}));
  // No divider names this curve, so it is left out, but its empty block still adds a line to the
  // expected text.
  Append(m_lib.m_arrCurveDistri, Curve(L"UNUSED", {0, 1}, {0, 1}));
  // The name has three characters but takes six bytes in the file. The column of 17 bytes adds 11
  // spaces and one more separates the columns, which gives the 12 spaces in front of PUMP1.
  CEDPumpCurveEdit pump = Curve(L"泵曲线", {1, 2}, {0.1, 0.2});
  pump.SetPumpType(static_cast<PumpCurveType>(7));
  pump.SetDesc(L"二号泵");
  Append(m_lib.m_arrCurvePump, pump);
  CEDPumpCurveEdit uneven = Named<CEDPumpCurveEdit>(L"RC");
  // Three x values against two y values. The curve is selected, but it has no points to write.
  ASSERT_EQ(vtest::LoadRecordXml(uneven, "<Root><XDataArr>0,1,2</XDataArr><YDataArr>4,5</YDataArr></Root>"), 1);
  Append(m_lib.m_arrCurveProperty, uneven);
  Append(m_lib.m_arrCurveStore, Curve(L"SC", {0, 3}, {100, 150}));
  Append(m_lib.m_arrCurveTide, Curve(L"TC", {0, 12}, {1.5, 2}));
  Append(m_lib.m_arrCurveShape, Curve(L"SH", {0, 0.5, 1}, {0, 1, 0}));
  Append(m_lib.m_arrCurveShape, Curve(L"SH2", {0, 1}, {0, 1}));  // only on a circular conduit

  Append(m_dm.m_arrPump, LinkOf<CEDPump>(L"PU", L"J1", L"J2"));
  m_dm.m_arrPump[0].SetPumpCurve(L"泵曲线");
  CEDOutlet outlet = LinkOf<CEDOutlet>(L"OU", L"J1", L"J2");
  // The case differs from the curve's RC on purpose. Selection is visible only through the empty
  // lines: four follow the pump curve, for the pump curve, its block, this curve and its block.
  // Were RC not matched, there would be three.
  outlet.SetQCurve(L"rc");
  Append(m_dm.m_arrOutlet, outlet);
  CEDStorage storage = Named<CEDStorage>(L"ST");
  storage.SetACurve(L"SC");
  Append(m_dm.m_arrStorage, storage);
  CEDOutfall outfall = Named<CEDOutfall>(L"OF");
  outfall.SetTideCurve(L"TC");
  Append(m_dm.m_arrOutfall, outfall);
  CEDLink conduit = LinkOf<CEDLink>(L"C1", L"J1", L"J2");
  CEDLink::CEDXsect xs = conduit.GetxsectClass();
  // A shape curve counts as used only where the cross-section is of the custom type; the name
  // alone is not enough, as the second conduit shows.
  xs.SetShapeType(eXsectCustom);
  xs.SetCurShape(L"SH");
  // The cross-section was fetched into a local object, so it has to be set back for the conduit to
  // take the change.
  conduit.SetxsectClass(xs);
  Append(m_dm.m_arrLink, conduit);
  conduit.SetId(L"C2");
  // The same two objects are reused for the second conduit. It names SH2 but is circular, so SH2
  // must not be written, while the first conduit has to keep its custom type for SH to appear.
  xs.SetShapeType(eXsectCircular);
  xs.SetCurShape(L"SH2");
  conduit.SetxsectClass(xs);
  Append(m_dm.m_arrLink, conduit);

  // a pump curve of an unknown type is PUMP1; uneven lists give no points;
  // an empty line after every curve and after each block but the last two
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteCurves}),
            kCurvesHead +
                L"CC                CONTROL     0           0          \n"
                L"CC                            1           0.5        \n"
                L"CC                            2           1          \n"
                L"\n"
                L"\n"
                L"\n"
                L";二号泵\n"
                L"泵曲线            PUMP1       1           0.1        \n"
                L"泵曲线                        2           0.2        \n"
                L"\n"
                L"\n"
                L"\n"
                L"\n"
                L"SC                STORAGE     0           100        \n"
                L"SC                            3           150        \n"
                L"\n"
                L"\n"
                L"TC                TIDAL       0           1.5        \n"
                L"TC                            12          2          \n"
                L"\n"
                L"SH                SHAPE       0           0          \n"
                L"SH                            0.5         1          \n"
                L"SH                            1           0          \n"
                L"\n");
  // the name column takes 17 bytes
  EXPECT_NE(vtest::InpSectionBytes(m_dm, {WriteCurves}).find("\r\n\xB1\xC3\xC7\xFA\xCF\xDF            PUMP1 "), std::string::npos);
}

TEST_F(CurveSectionsTest, ACurveNameIsWrittenOnceAcrossAllKinds) {
  Append(m_lib.m_arrCurveCtrl, Curve(L"C", {0, 1}, {0, 1}));
  // The name differs from the control curve's only in case and belongs to a later block.
  Append(m_lib.m_arrCurveStore, Curve(L"c", {0, 1}, {5, 6}));
  CEDStorage storage = Named<CEDStorage>(L"ST");
  // The storage names the curve, so it passes the filter for storage curves. What keeps it out is
  // that the name has already been written.
  storage.SetACurve(L"c");
  Append(m_dm.m_arrStorage, storage);
  // The capture has to exist before the section is written, since the message is logged during the
  // writing.
  vtest::LogCapture log;
  // Six line ends follow the two rows: one after the curve and five for the blocks. The repeated
  // curve adds neither rows nor an empty line of its own.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteCurves}),
            kCurvesHead +
                L"C                 CONTROL     0           0          \n"
                L"C                             1           1          \n"
                L"\n\n\n\n\n\n");
  // The message gives the name as the repeated curve spells it, which helps to find the one that
  // was dropped.
  EXPECT_NE(log.Text().find(L"曲线\"c\"重复定义, 只写第一个"), std::wstring::npos);
}

TEST_F(CurveSectionsTest, SeriesEntriesAndTheJoinedFilter) {
  // five entries, the first two dated
  CEDTimeSeries dated = Named<CEDTimeSeries>(L"雨量");
  // Two dates for five entries: the first two rows carry a date and the others leave the column
  // blank. The spaces around the second date are trimmed in the output.
  dated.SetDateArr(Texts({L"5/1/2024", L" 5/2/2024 "}));
  dated.SetTimeArr(Texts({L"0:00", L"0:05", L"0:10", L"0:15", L"0:20"}));
  // The last value must come out as 0.0004 and not be rounded to 0.
  dated.SetValueArr(Doubles({0.5, 1.25, 2, 0, 0.0004}));
  dated.SetDesc(L"设计暴雨");
  Append(m_lib.m_arrTimeSeries, dated);
  // Neither a gage nor the climate names this series, so it is left out without a trace: unlike
  // the curves, it adds no empty line.
  Append(m_lib.m_arrTimeSeries, Named<CEDTimeSeries>(L"UNUSED"));
  // four times and six values: four entries; selected by a rainfall name of another case
  CEDTimeSeries temperature = Named<CEDTimeSeries>(L"temp");
  temperature.SetTimeArr(Texts({L"0:00", L"6:00", L"12:00", L"18:00"}));
  // Entries are written while both lists have one, so four times and six values give four rows and
  // the 9 and 8 are dropped.
  temperature.SetValueArr(Doubles({10, 12, 20, 15, 9, 8}));
  Append(m_lib.m_arrTSTemperature, temperature);
  // the same name again: the engine would join the two
  CEDTimeSeries repeat = Named<CEDTimeSeries>(L"TEMP");
  // With a row of its own, this series would be visible in the output if it were written.
  repeat.SetTimeArr(Texts({L"0:00"}));
  repeat.SetValueArr(Doubles({1}));
  Append(m_lib.m_arrTSEvaporation, repeat);

  CEDGage gage = Named<CEDGage>(L"G1");
  // The same gage object is added twice with different series names, so the names used by the
  // model are the rainfall series and TEMP.
  gage.SetTseriesName(L"雨量");
  Append(m_dm.m_arrGage, gage);
  gage.SetTseriesName(L"TEMP");
  Append(m_dm.m_arrGage, gage);
  CSwmmEvaporation e;
  // The evaporation is set to take its data from a time series and names TEMP, so the repeated
  // series is one the model really uses. It is dropped for its name and not for lack of use.
  e.SetEvaporationDataSource(eEvapSrcTimeSeries);
  e.SetEvaporationCurve(L"TEMP");
  m_dm.m_Climate.SetEvaporation(e);

  vtest::LogCapture log;
  // The series come in the order rainfall, temperature, evaporation, each closed by an empty line,
  // and a description goes in front as a comment row. The two-character name takes four bytes, so
  // 14 spaces follow it up to the date column at 18.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteTimeSeries}),
            kSeriesHead +
                L";设计暴雨\n"
                L"雨量              5/1/2024    0:00        0.5        \n"
                L"雨量              5/2/2024    0:05        1.25       \n"
                L"雨量                          0:10        2          \n"
                L"雨量                          0:15        0          \n"
                L"雨量                          0:20        0.0004     \n"
                L"\n"
                L"temp                          0:00        10         \n"
                L"temp                          6:00        12         \n"
                L"temp                          12:00       20         \n"
                L"temp                          18:00       15         \n"
                L"\n");
  EXPECT_NE(log.Text().find(L"时间序列\"TEMP\"重复定义, 只写第一个"), std::wstring::npos);
  // the name column takes 17 bytes
  EXPECT_NE(vtest::InpSectionBytes(m_dm, {WriteTimeSeries}).find("\r\n\xD3\xEA\xC1\xBF              5/1/2024 "), std::string::npos);
}

TEST_F(CurveSectionsTest, PatternRowsByKind) {
  // The type is passed as a plain number so that a value outside the enumeration can be used too.
  // The factors run 1.01, 1.02 and so on, so each one shows its position in the list.
  const auto pattern = [](const wchar_t* id, int type, int count) {
    CEDPattern p = Named<CEDPattern>(id);
    p.SetPatType(static_cast<PatternType>(type));
    AcArray<double> factors;
    for (int i = 1; i <= count; ++i) factors.append(1.0 + i / 100.0);
    p.SetfactorArr(factors);
    return p;
  };
  // The monthly pattern is cut to twelve factors, so 1.13 must not appear. Its one-character name
  // is followed by 17 spaces, the same as for D, which is what counting characters instead of
  // bytes means.
  Append(m_lib.m_arrPattern, pattern(L"月", ePatternMonthly, 13));  // one factor too many
  // Seven factors stay on one row here, while the other kinds break after six.
  Append(m_lib.m_arrPattern, pattern(L"D", ePatternDaily, 7));
  // Twenty-four factors at six to a row make four rows. The type stands on the first row and the
  // name is repeated on each.
  Append(m_lib.m_arrPattern, pattern(L"H", ePatternHourly, 24));
  // Eight factors give a row of six and a row of two. The second row is filled with spaces to the
  // full width of six columns.
  Append(m_lib.m_arrPattern, pattern(L"SHORT", ePatternWeekend, 8));
  // A type of 5 has no keyword, so none of the twelve factors is written. The description and the
  // closing empty line still are.
  CEDPattern unknown = pattern(L"X", 5, 12);
  unknown.SetDesc(L"未知类型");
  Append(m_lib.m_arrPattern, unknown);
  // Recovery patterns go into the same section, after the ordinary ones. The model here names none
  // of these patterns, so unlike curves and series they are written without a filter.
  Append(m_lib.m_arrRecoveryPattern, pattern(L"R", ePatternMonthly, 12));
  vtest::LogCapture log;
  // the name column counts characters here
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WritePattern}),
            kPatternsHead +
                L"月                 MONTHLY     1.01        1.02        1.03        1.04        1.05        1.06       \n"
                L"月                             1.07        1.08        1.09        1.1         1.11        1.12       \n"
                L"\n"
                L"D                 DAILY       1.01        1.02        1.03        1.04        1.05        1.06        1.07       \n"
                L"\n"
                L"H                 HOURLY      1.01        1.02        1.03        1.04        1.05        1.06       \n"
                L"H                             1.07        1.08        1.09        1.1         1.11        1.12       \n"
                L"H                             1.13        1.14        1.15        1.16        1.17        1.18       \n"
                L"H                             1.19        1.2         1.21        1.22        1.23        1.24       \n"
                L"\n"
                // a short list: only the factors it holds (the engine keeps 1.0 for the rest)
                L"SHORT             WEEKEND     1.01        1.02        1.03        1.04        1.05        1.06       \n"
                L"SHORT                         1.07        1.08                                                       \n"
                L"\n"
                L";未知类型\n"
                L"\n"
                L"R                 MONTHLY     1.01        1.02        1.03        1.04        1.05        1.06       \n"
                L"R                             1.07        1.08        1.09        1.1         1.11        1.12       \n"
                L"\n");
  EXPECT_NE(log.Text().find(L"时间模式SHORT只有8个乘子"), std::wstring::npos);
  // Too many factors are cut without a message; a list that is too short is reported.
  EXPECT_EQ(log.Text().find(L"时间模式月"), std::wstring::npos);
}

}  // namespace
