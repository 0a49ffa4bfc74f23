// The run options: defaults, copying and the simulated duration.
#include <gtest/gtest.h>

#include "DMOptions.h"
#include "Support/Captures.h"
#include "Support/FixedClock.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Win/FileSystem.h"

namespace {

// The clock is fixed before the object is built because the constructor takes the three dates from
// it. The 15:30 must not show up: the period starts at 0:00:00 and ends at 2:00:00 whatever the
// time of day.
TEST(DMOptions, Defaults) {
  vtest::Sandbox sandbox;
  vtest::FixedClock clock(2021, 3, 7, 15, 30);
  const CDMOptions o;

  // The position in this list is the only link to the expected value, so a field added here needs
  // its number at the same place below. The enum members convert to int.
  const int ints[] = {o.FlowUnit, o.SubCatchCalcWay, o.Infiltration, o.FlowRouting, o.LinkOffSet, o.FMEquation,
                      o.bAnalogyRainFall, o.bAnalogySnowMelt, o.bAnalogyGroundWater, o.bAnalogyRouting,
                      o.bAnalogyQuality, o.bAllowPonding, o.bSteadyState, o.ReviseLowStorage, o.nDryDay,
                      o.InertialDamping, o.NFlowLimIted, o.RptGetTotalInput, o.RptContinuityChk, o.RptFlowStats,
                      o.RptCtrls, o.FCLidMode, o.MultiProj, o.DataSourceType, o.ChangeStep, o.ShowProjNum};
  // Read by position: the leading 3 is FlowUnit, the closing 2 and 1 are ChangeStep and
  // ShowProjNum.
  const std::vector<int> expectedInts = {3, 1, 0, 2, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0,
                                         1, 2, 0, 1, 1, 0, 0, 0, 0, 2, 1};
  EXPECT_EQ(std::vector<int>(std::begin(ints), std::end(ints)), expectedInts);

  const CString texts[] = {o.StartDate, o.StartTime, o.EndDate, o.EndTime, o.RptStartDate, o.RptStartTime,
                           o.SweepStartData, o.SweepEndData, o.ReportStep, o.WetStep, o.DryStep, o.RoutingStep,
                           o.LengtheningStep, o.VariableStep, o.RptSubCatchNames, o.RptNodeNames,
                           o.RptLinkNames, o.DefaultGageName, o.DefaultCtrlSchemeName,
                           o.DefaultCtrlSchemeNameBak};
  // Compared as text, not as times, so padding counts: ReportStep is 0:1:00 while WetStep and
  // DryStep are 0:01:00.
  const CString expectedTexts[] = {L"3/7/2021", L"0:00:00", L"3/7/2021", L"2:00:00", L"3/7/2021", L"0:00:00",
                                   L"1/1", L"12/31", L"0:1:00", L"0:01:00", L"0:01:00", L"0.5", L"0", L"0.75",
                                   L"NONE", L"NONE", L"NONE", L"", L"", L""};
  // The length of the first array bounds the walk over both, so the two must stay equally long.
  // The traced index names the field that differs.
  for (size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i], expectedTexts[i]);
  }
  EXPECT_EQ(o.NodeMinSurface, 0.0);
  EXPECT_EQ(o.PipeMinSlope, 0.0);

  // The working folder is the project data folder, made by the constructor.
  EXPECT_EQ(o.TmpWorkDir, sandbox.Project() + L"VOSWMM\\");
  EXPECT_TRUE(vplat::FolderExists(o.TmpWorkDir.str()));
}

TEST(DMOptions, WorkingFolderWithoutACurrentProject) {
  vtest::Sandbox sandbox;
  // The folder is worked out in the constructor, so each expectation builds a new temporary after
  // the setting has changed. Only when both project settings are empty does the folder become
  // empty.
  sandbox.SetCurrentProject(L"");
  EXPECT_EQ(CDMOptions().TmpWorkDir, sandbox.Project() + L"VOSWMM\\");  // the environment's project folder
  sandbox.SetEnvironmentProject(L"");
  EXPECT_EQ(CDMOptions().TmpWorkDir, L"");
}

TEST(DMOptions, DatesHaveNoLeadingZeros) {
  vtest::Sandbox sandbox;
  // One second before the new year: the start date must still be the day the clock shows.
  vtest::FixedClock clock(2021, 12, 31, 23, 59, 59);
  EXPECT_EQ(CDMOptions().StartDate, L"12/31/2021");
}

// Assignment keeps the target's default names and undo copy; a copy takes them.
TEST(DMOptions, AssignmentKeepsTheDefaultNames) {
  vtest::Sandbox sandbox;
  // The three names differ between source and target, so a kept value can be told from a copied
  // one.
  CDMOptions source;
  source.FlowUnit = 5;
  source.RptNodeNames = L"J1 J2";
  source.DefaultGageName = L"G1";
  source.DefaultCtrlSchemeName = L"S1";
  source.DefaultCtrlSchemeNameBak = L"B1";
  CDMOptions target;
  target.DefaultGageName = L"G2";
  target.DefaultCtrlSchemeName = L"S2";
  target.DefaultCtrlSchemeNameBak = L"B2";

  // This runs the assignment operator on an object that already has names of its own. FlowUnit and
  // RptNodeNames stand for the fields it does take over.
  target = source;
  EXPECT_EQ(target.FlowUnit, 5);
  EXPECT_EQ(target.RptNodeNames, L"J1 J2");
  EXPECT_EQ(target.DefaultGageName, L"G2");
  EXPECT_EQ(target.DefaultCtrlSchemeName, L"S2");
  EXPECT_EQ(target.DefaultCtrlSchemeNameBak, L"B2");

  // This runs the copy constructor. The new object has no earlier names to keep, so it takes those
  // of the source, the undo copy included.
  const CDMOptions copy(source);
  EXPECT_EQ(copy.FlowUnit, 5);
  EXPECT_EQ(copy.DefaultGageName, L"G1");
  EXPECT_EQ(copy.DefaultCtrlSchemeName, L"S1");
  EXPECT_EQ(copy.DefaultCtrlSchemeNameBak, L"B1");
}

// The simulated duration, counted on the civil calendar without a time zone.
TEST(DMOptions, SimulatedDuration) {
  vtest::Sandbox sandbox;
  const struct {
    const wchar_t* startDate;
    const wchar_t* startTime;
    const wchar_t* endDate;
    const wchar_t* endTime;
    // End minus start, negative when the end comes first. For the unreadable fields below,
    // a/b/2021 counts as 1 January and " 1:x:7" as 1:00:07, so up to 2:00:00 it is 7200 - 3600 - 7
    // = 3593 seconds.
    long long seconds;
  } cases[] = {
      {L"1/1/2021", L"23:00:00", L"1/2/2021", L"1:00:00", 7200},
      {L"1/2/2021", L"1:00:00", L"1/1/2021", L"23:00:00", -7200},  // the end before the start
      {L"3/1/2020", L"0:00:00", L"3/1/2021", L"0:00:00", 365 * 86400LL},
      {L"2/1/2020", L"0:00:00", L"3/1/2020", L"0:00:00", 29 * 86400LL},  // a leap year
      // Out of range: a month or day counts as 1, a clock field as 0.
      {L"1/1/2021", L"25:00:00", L"1/1/2021", L"2:00:00", 7200},
      {L"13/1/2021", L"0:00:00", L"1/2/2021", L"0:00:00", 86400},
      {L"1/0/2021", L"0:00:00", L"1/32/2021", L"0:0:60", 0},
      {L"1/1/2021", L"0:-5:00", L"1/1/2021", L"0:00:-1", 0},
      {L"a/b/2021", L" 1:x:7", L"1/1/2021", L"+2:0:0", 7200 - 3600 - 7},
      // A day past the month's end rolls over.
      {L"2/30/2021", L"0:00:00", L"3/2/2021", L"0:00:00", 0},
      // Daylight saving ended here on 11 September 1988: no hour is added.
      {L"9/11/1988", L"0:00:00", L"9/11/1988", L"6:00:00", 21600},
      // Before 1970 and far from it.
      {L"12/31/1969", L"23:00:00", L"1/1/1970", L"1:00:00", 7200},
      {L"1/1/1900", L"0:00:00", L"1/1/1901", L"0:00:00", 365 * 86400LL},
      {L"1/1/0", L"0:00:00", L"1/2/0", L"0:00:00", 86400},
      {L"12/31/2147483647", L"0:00:00", L"12/31/2147483647", L"23:59:59", 86399},
      // Without both dates only the clock times count.
      {L"1/1/2021", L"1:00:00", L"", L"3:30:00", 9000},
      {L"", L"3:30:00", L"1/1/2021", L"1:00:00", -9000},
      {L"10/5", L"1:00:00", L"", L"3:30:00", 9000},
      // A text that does not split in three.
      {L"10/5", L"0:00:00", L"10/6/2021", L"0:00:00", 0},
      {L"10/5/2021", L"0:00:00", L"10/6/2021/1", L"0:00:00", 0},
      {L"1/1/2021", L"1:00", L"1/1/2021", L"3:00:00", 0},
      {L"1/1/2021", L"1:00:00", L"1/1/2021", L"", 0},
      {L"", L"1:00:00", L"", L"3:00", 0},
  };
  // One instance serves all cases. Each turn sets all four texts, so nothing carries over from the
  // case before.
  CDMOptions o;
  // The calculation also writes a trace text, whose wording is checked in the next test.
  const vtest::TraceCapture trace;
  for (const auto& c : cases) {
    // The message stream takes narrow text, so the wide literals are converted to UTF-8 first.
    SCOPED_TRACE(testing::Message() << vplat::WideToUtf8(c.startDate) << " " << vplat::WideToUtf8(c.startTime)
                                    << " - " << vplat::WideToUtf8(c.endDate) << " " << vplat::WideToUtf8(c.endTime));
    o.StartDate = c.startDate;
    o.StartTime = c.startTime;
    o.EndDate = c.endDate;
    o.EndTime = c.endTime;
    EXPECT_EQ(o.GetAnalogOverTime(), c.seconds);
  }
}

TEST(DMOptions, DurationOfADefaultInstanceAndItsTrace) {
  vtest::Sandbox sandbox;
  vtest::FixedClock clock(2021, 3, 7, 15, 30);
  CDMOptions o;
  // A distant date and a text that is no time would change the result if the calculation used
  // them.
  o.RptStartDate = L"1/1/2000";  // the report period plays no part
  o.RptStartTime = L"x";
  vtest::TraceCapture trace;
  EXPECT_EQ(o.GetAnalogOverTime(), 7200);
  EXPECT_EQ(trace.Text(), L"\n计算开始时间：if   2021-03-07 00:00:00 VOLL::计算结束时间：if  2021-03-07 02:00:00 ");

  // Without this the second comparison would see the first text as well.
  trace.Clear();
  // With one date missing, neither is used: the trace shows 1980-01-01 for both ends, and the
  // clock times alone still give 2:00:00 - 0:00:00 = 7200.
  o.EndDate.Empty();
  EXPECT_EQ(o.GetAnalogOverTime(), 7200);
  EXPECT_EQ(trace.Text(), L"\n计算开始时间：if   1980-01-01 00:00:00 VOLL::计算结束时间：if  1980-01-01 02:00:00 ");
}

}  // namespace
