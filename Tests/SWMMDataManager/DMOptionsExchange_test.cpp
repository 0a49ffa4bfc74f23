// The run options in the project file: their three sections, switches that
// a file lacks, trimmed texts and the fields that never travel.
#include <gtest/gtest.h>

#include <vector>

#include "DMOptions.h"
#include "Support/FixedClock.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/Sandbox.h"

namespace {

// Every field as the test sees it: ints, switches, doubles and texts in
// declaration order.
std::wstring Fields(const CDMOptions& o) {
  std::wstring out;
  for (int v : {o.FlowUnit, o.SubCatchCalcWay, o.Infiltration, o.FlowRouting, o.LinkOffSet, o.FMEquation,
                o.bAnalogyRainFall, o.bAnalogySnowMelt, o.bAnalogyGroundWater, o.bAnalogyRouting,
                o.bAnalogyQuality, o.bAllowPonding, o.bSteadyState, o.ReviseLowStorage, o.nDryDay,
                o.InertialDamping, o.NFlowLimIted, o.RptGetTotalInput, o.RptContinuityChk, o.RptFlowStats,
                o.RptCtrls, static_cast<int>(o.FCLidMode), o.MultiProj, static_cast<int>(o.DataSourceType),
                o.ChangeStep, o.ShowProjNum}) {
    out += std::to_wstring(v) + L",";
  }
  out += std::to_wstring(o.NodeMinSurface) + L"," + std::to_wstring(o.PipeMinSlope);
  for (const CString* t : {&o.StartDate, &o.StartTime, &o.EndDate, &o.EndTime, &o.RptStartDate, &o.RptStartTime,
                           &o.SweepStartData, &o.SweepEndData, &o.ReportStep, &o.WetStep, &o.DryStep,
                           &o.RoutingStep, &o.LengtheningStep, &o.VariableStep, &o.TmpWorkDir,
                           &o.RptSubCatchNames, &o.RptNodeNames, &o.RptLinkNames, &o.DefaultGageName,
                           &o.DefaultCtrlSchemeName}) {
    out += L"|" + t->str();
  }
  return out;
}

// The switches of the options, in declaration order.
std::vector<BOOL*> Switches(CDMOptions& o) {
  return {&o.bAnalogyRainFall, &o.bAnalogySnowMelt, &o.bAnalogyGroundWater, &o.bAnalogyRouting,
          &o.bAnalogyQuality,  &o.bAllowPonding,    &o.bSteadyState,        &o.ReviseLowStorage,
          &o.RptGetTotalInput, &o.RptContinuityChk, &o.RptFlowStats,        &o.RptCtrls};
}

// Every field off its default: each int its own number, every switch
// flipped, texts padded with blanks.
CDMOptions Changed() {
  CDMOptions o;
  int n = 10;
  for (int* v : {&o.FlowUnit, &o.SubCatchCalcWay, &o.Infiltration, &o.FlowRouting, &o.LinkOffSet, &o.FMEquation,
                 &o.nDryDay, &o.InertialDamping, &o.NFlowLimIted, &o.MultiProj, &o.ChangeStep, &o.ShowProjNum}) {
    *v = n++;
  }
  for (BOOL* b : Switches(o)) *b = !*b;
  o.FCLidMode = CDMOptions::FloodLidMode(3);
  o.DataSourceType = static_cast<enum CDMOptions::DataSourceType>(2);
  o.NodeMinSurface = 1.25;
  o.PipeMinSlope = 0.001;
  int t = 0;
  for (CString* s : {&o.StartDate, &o.StartTime, &o.EndDate, &o.EndTime, &o.RptStartDate, &o.RptStartTime,
                     &o.SweepStartData, &o.SweepEndData, &o.ReportStep, &o.WetStep, &o.DryStep, &o.RoutingStep,
                     &o.LengtheningStep, &o.VariableStep, &o.TmpWorkDir, &o.RptSubCatchNames, &o.RptNodeNames,
                     &o.RptLinkNames, &o.DefaultGageName, &o.DefaultCtrlSchemeName}) {
    s->Format(L" text %d\t", t++);
  }
  return o;
}

TEST(DMOptionsExchange, EveryFieldTravelsTrimmed) {
  vtest::Sandbox sandbox;
  vtest::FixedClock clock(2021, 3, 7);
  EXPECT_EQ(CDMOptions().DoExchange(nullptr), 0);

  CDMOptions source = Changed();
  source.DefaultCtrlSchemeNameBak = L"memory only";
  int result = -1;
  const std::string xml = vtest::StoreRecordXml(source, L"Root", &result);
  EXPECT_EQ(result, 1);
  // Saving writes the texts as they stood and trims them in memory.
  EXPECT_NE(xml.find("<CONTENT><FlowUnit>10</FlowUnit>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<TIME><StartDate> text 0\t</StartDate>"), std::string::npos);
  EXPECT_NE(xml.find("<DefaultCtrlSchemeName> text 19\t</DefaultCtrlSchemeName><MultiProj>"), std::string::npos);
  EXPECT_EQ(xml.find("memory only"), std::string::npos);
  EXPECT_EQ(source.StartDate, L"text 0");

  CDMOptions loaded;
  loaded.DefaultCtrlSchemeNameBak = L"kept";
  EXPECT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  EXPECT_EQ(Fields(loaded), Fields(source));
  EXPECT_EQ(loaded.DefaultCtrlSchemeNameBak, L"kept");
}

// Keys a file lacks: switches are on, every other field keeps its value; a
// switch that does not read keeps its value too.
TEST(DMOptionsExchange, MissingKeys) {
  vtest::Sandbox sandbox;
  vtest::FixedClock clock(2021, 3, 7);
  CDMOptions o;
  for (BOOL* b : Switches(o)) *b = 0;
  o.nDryDay = 5;
  o.NodeMinSurface = 2.5;
  o.StartDate = L"1/2/2020";
  o.DefaultGageName = L"G1";
  EXPECT_EQ(vtest::LoadRecordXml(o, "<Root><CONTENT><FlowUnit>4</FlowUnit><bAnalogyQuality>abc</bAnalogyQuality>"
                                    "</CONTENT><TIME/></Root>"),
            1);
  EXPECT_EQ(o.FlowUnit, 4);
  std::vector<BOOL> switches;
  for (BOOL* b : Switches(o)) switches.push_back(*b);
  EXPECT_EQ(switches, (std::vector<BOOL>{1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(o.nDryDay, 5);
  EXPECT_EQ(o.NodeMinSurface, 2.5);
  EXPECT_EQ(o.StartDate, L"1/2/2020");
  EXPECT_EQ(o.DefaultGageName, L"G1");
}

}  // namespace
