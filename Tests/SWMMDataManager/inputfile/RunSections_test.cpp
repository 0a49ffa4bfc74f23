// The run sections: option keywords and their fallbacks, the evaporation and
// temperature lines by source, and what needs a climate file.
#include <gtest/gtest.h>

#include <functional>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "inputfile/RunSections.h"
#include "services/SysData.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::Named;

namespace {

AcArray<double> Values(int count, double value) {
  AcArray<double> values;
  for (int i = 0; i < count; ++i) values.append(value);
  return values;
}

class RunSectionsTest : public testing::Test {
 protected:
  // The value written after `key` in [OPTIONS] ("" when the key is absent).
  std::wstring Option(const wchar_t* key) const {
    const std::wstring text = vtest::InpSectionText(m_dm, {WriteOption});
    const std::wstring line = std::wstring(L"\n") + key + L" ";
    const size_t at = text.find(line);
    if (at == std::wstring::npos) return L"";
    const size_t value = text.find_first_not_of(L' ', at + line.size());
    return text.substr(value, text.find(L'\n', value) - value);
  }
  void SetTemperature(TemperatureDataSource source, const wchar_t* file) {
    CSwmmTemperature t;
    t.SetTemperatureDataSource(source);
    t.SetClimateFile(file);
    m_dm.m_Climate.SetTemperature(t);
  }
  void SetEvaporation(EvaporationDataSource source, std::function<void(CSwmmEvaporation&)> more = nullptr) {
    CSwmmEvaporation e;
    e.SetEvaporationDataSource(source);
    if (more) more(e);
    m_dm.m_Climate.SetEvaporation(e);
  }
  void SetWind(WindSpeedDataSource source, int months) {
    CSwmmWindSpeed w;
    w.SetWindSpeedDataSource(source);
    w.SetMonthlyWindSpeedArr(Values(months, 1.5));
    m_dm.m_Climate.SetWindSpeed(w);
  }
  std::wstring Evaporation() const { return vtest::InpSectionText(m_dm, {WriteEvaporation}); }
  std::wstring Temperature() const { return vtest::InpSectionText(m_dm, {WriteTemperature}); }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
};

TEST_F(RunSectionsTest, OptionKeywordsAndFallbacks) {
  struct Case {
    std::function<void(CDMOptions&)> set;
    const wchar_t* key;
    const wchar_t* value;
  };
  const Case cases[] = {
      {[](CDMOptions& o) { o.FlowUnit = 7; }, L"FLOW_UNITS", L"MLD"},
      {[](CDMOptions& o) { o.FlowUnit = 5; }, L"FLOW_UNITS", L"MLD"},
      {[](CDMOptions& o) { o.FlowUnit = 4; }, L"FLOW_UNITS", L"LPS"},
      // the model's lengths are metres: US units are written as their metric twins
      {[](CDMOptions& o) { o.FlowUnit = 0; }, L"FLOW_UNITS", L"CMS"},
      {[](CDMOptions& o) { o.FlowUnit = 1; }, L"FLOW_UNITS", L"LPS"},
      {[](CDMOptions& o) { o.FlowUnit = 2; }, L"FLOW_UNITS", L"MLD"},
      {[](CDMOptions& o) { o.Infiltration = 2; }, L"INFILTRATION", L"CURVE_NUMBER"},
      {[](CDMOptions& o) { o.Infiltration = 2; o.SubCatchCalcWay = 0; }, L"INFILTRATION", L"HORTON"},
      {[](CDMOptions& o) { o.Infiltration = 8; }, L"INFILTRATION", L"HORTON"},
      {[](CDMOptions& o) { o.FlowRouting = 3; }, L"FLOW_ROUTING", L"KINWAVE"},
      {[](CDMOptions& o) { o.FlowRouting = 0; }, L"FLOW_ROUTING", L"STEADY"},
      {[](CDMOptions& o) { o.NFlowLimIted = 5; }, L"NORMAL_FLOW_LIMITED", L"BOTH"},
      {[](CDMOptions& o) { o.NFlowLimIted = 0; }, L"NORMAL_FLOW_LIMITED", L"SLOPE"},
      {[](CDMOptions& o) { o.InertialDamping = -1; }, L"INERTIAL_DAMPING", L"NONE"},
      {[](CDMOptions& o) { o.FMEquation = 2; }, L"FORCE_MAIN_EQUATION", L"H-W"},
      {[](CDMOptions& o) { o.LinkOffSet = 2; }, L"LINK_OFFSETS", L"DEPTH"},
      {[](CDMOptions& o) { o.bAnalogySnowMelt = TRUE; }, L"IGNORE_SNOWMELT", L"YES"},
      {[](CDMOptions& o) { o.bAnalogyRainFall = FALSE; }, L"IGNORE_RAINFALL", L"YES"},
      {[](CDMOptions& o) { o.bSteadyState = FALSE; o.RptContinuityChk = TRUE; }, L"SKIP_STEADY_STATE", L"NO"},
      {[](CDMOptions& o) { o.PipeMinSlope = 0.0005; }, L"MIN_SLOPE", L"0.0005"},
      {[](CDMOptions& o) { o.StartDate = L"7/8/2023"; }, L"START_DATE", L"7/8/2023"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(std::wstring(c.key) + L" " + c.value));
    m_dm.m_Options = CDMOptions();
    c.set(m_dm.m_Options);
    EXPECT_EQ(Option(c.key), c.value);
  }
  // 31 lines after the header
  const std::wstring text = vtest::InpSectionText(m_dm, {WriteOption});
  EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 33);
}

TEST_F(RunSectionsTest, AUsFlowUnitIsLogged) {
  m_dm.m_Options.FlowUnit = 0;
  vtest::LogCapture log;
  Option(L"FLOW_UNITS");
  EXPECT_NE(log.Text().find(L"流量单位CFS按公制单位CMS写入"), std::wstring::npos);
}

TEST_F(RunSectionsTest, EvaporationLinesBySource) {
  const std::wstring head = L"\n[EVAPORATION]\n;;类型       参数\n;;---------------------\n";
  struct Case {
    EvaporationDataSource source;
    std::function<void(CSwmmEvaporation&)> more;
    const wchar_t* lines;  // between the comment rows and DRY_ONLY
  };
  const Case cases[] = {
      {eEvapSrcConstant, [](CSwmmEvaporation& e) { e.SetEvaporationRate(3.25); }, L"CONSTANT     3.25\n"},
      {eEvapSrcTimeSeries, [](CSwmmEvaporation& e) { e.SetEvaporationCurve(L"  "); }, L""},
      {eEvapSrcTimeSeries, [](CSwmmEvaporation& e) { e.SetEvaporationCurve(L" 蒸发 1 "); }, L"TIMESERIES   蒸发_1\n"},
      // twelve monthly values: missing months are 0, extra values are not written
      {eEvapSrcMonthly, [](CSwmmEvaporation& e) { e.SetMonthlyEvapArr(Values(11, 2.0)); },
       L"MONTHLY      2      2      2      2      2      2      2      2      2      2      2      0\n"},
      {eEvapSrcMonthly, [](CSwmmEvaporation& e) { e.SetMonthlyEvapArr(Values(13, 0.125)); },
       L"MONTHLY      0.125  0.125  0.125  0.125  0.125  0.125  0.125  0.125  0.125  0.125  0.125  0.125\n"},
      // the climate-file sources need the [TEMPERATURE] FILE line
      {eEvapSrcFile, nullptr, L""},
      {eEvapSrcTemperature, nullptr, L""},
      {static_cast<EvaporationDataSource>(9), nullptr, L""},
      {eEvapSrcConstant, [](CSwmmEvaporation& e) { e.SetRecoveryPattern(L" 恢复 "); },
       L"CONSTANT     0\nRECOVERY     恢复\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.lines));
    SetEvaporation(c.source, c.more);
    EXPECT_EQ(Evaporation(), head + c.lines + L"DRY_ONLY     NO\n");
  }
}

TEST_F(RunSectionsTest, ClimateFileSourcesNeedTheClimateFile) {
  vtest::LogCapture log;
  SetEvaporation(eEvapSrcFile, [](CSwmmEvaporation& e) { e.SetPanCoeffArr(Values(3, 0.5)); });
  SetTemperature(eTempSrcFile, L"  ");
  SetWind(eWindSrcFile, 0);
  EXPECT_EQ(Evaporation().find(L"\nFILE"), std::wstring::npos);
  EXPECT_EQ(Temperature(), L"\n[TEMPERATURE]\nSNOWMELT               0 0.5 0.6 0 50 0\n");
  EXPECT_NE(log.Text().find(L"没有气候文件, 不写EVAPORATION FILE行"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"不写WINDSPEED FILE行"), std::wstring::npos);

  SetTemperature(eTempSrcFile, L"clim.dat");
  EXPECT_NE(Evaporation().find(L"\nFILE         0.5    0.5    0.5    1      1      1      1      1      1      1      1      1\n"),
            std::wstring::npos);  // missing pan coefficients are 1
  EXPECT_NE(log.Text().find(L"EVAPORATION FILE只有3个月的值"), std::wstring::npos);
  EXPECT_EQ(Temperature(), L"\n[TEMPERATURE]\nFILE         clim.dat\nWINDSPEED    FILE\nSNOWMELT               0 0.5 0.6 0 50 0\n");
  SetEvaporation(eEvapSrcTemperature);
  EXPECT_NE(Evaporation().find(L"\nTEMPERATURE\nDRY_ONLY"), std::wstring::npos);
}

TEST_F(RunSectionsTest, TemperatureLines) {
  EXPECT_EQ(Temperature(), L"");  // no temperature source: not even the header
  SetTemperature(eTempSrcTimeSeries, L"");
  EXPECT_EQ(Temperature(),
            L"\n[TEMPERATURE]\nWINDSPEED    MONTHLY    0 0 0 0 0 0 0 0 0 0 0 0\nSNOWMELT               0 0.5 0.6 0 50 0\n");

  CSwmmTemperature t;
  t.SetTemperatureDataSource(eTempSrcTimeSeries);
  t.SetTemperatureCurve(L" 气温 ");
  m_dm.m_Climate.SetTemperature(t);
  SetWind(eWindSrcMonthly, 11);  // not twelve: no line
  CSwmmAreaDeficit adc;
  adc.SetImperviousArr(Values(9, 0.5));  // fewer than the engine's ten
  adc.SetPerviousArr(Values(11, 1.0));
  m_dm.m_Climate.SetAreaDeficit(adc);
  vtest::LogCapture log;
  EXPECT_EQ(Temperature(),
            L"\n[TEMPERATURE]\nTIMESERIES   气温\nSNOWMELT               0 0.5 0.6 0 50 0\n"
            L"ADC          PERVIOUS   1 1 1 1 1 1 1 1 1 1 1\n");
  EXPECT_NE(log.Text().find(L"ADC IMPERVIOUS只有9个值"), std::wstring::npos);

  SetWind(eWindSrcMonthly, 12);
  EXPECT_NE(Temperature().find(L"\nWINDSPEED    MONTHLY    1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5\n"),
            std::wstring::npos);
  // a file start date only when asked for
  t.SetTemperatureDataSource(eTempSrcFile);
  t.SetClimateFile(L"c.dat");
  t.SetStartReadFileDate(L"2/3/2021");
  m_dm.m_Climate.SetTemperature(t);
  EXPECT_NE(Temperature().find(L"\nFILE         c.dat\n"), std::wstring::npos);
  t.SetIsSetReadFileDate(true);
  m_dm.m_Climate.SetTemperature(t);
  EXPECT_NE(Temperature().find(L"\nFILE         c.dat 2/3/2021\n"), std::wstring::npos);
}

TEST_F(RunSectionsTest, ClimateSeriesAreWrittenAsTheirDefinitions) {
  CSysData lib;
  m_dm.m_pSysData = &lib;
  Append(lib.m_arrTSTemperature, Named<CEDTimeSeries>(L"Temp 1"));
  Append(lib.m_arrPattern, Named<CEDPattern>(L"REC"));
  CSwmmTemperature t;
  t.SetTemperatureDataSource(eTempSrcTimeSeries);
  t.SetTemperatureCurve(L"temp 1");
  m_dm.m_Climate.SetTemperature(t);
  SetEvaporation(eEvapSrcConstant, [](CSwmmEvaporation& e) { e.SetRecoveryPattern(L"rec"); });
  EXPECT_NE(Temperature().find(L"\nTIMESERIES   Temp_1\n"), std::wstring::npos);
  EXPECT_NE(Evaporation().find(L"\nRECOVERY     REC\n"), std::wstring::npos);
}

TEST_F(RunSectionsTest, ClimateWritesEvaporationThenTemperature) {
  SetTemperature(eTempSrcTimeSeries, L"");
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteClimate}), Evaporation() + Temperature());
}

TEST_F(RunSectionsTest, TitleIsTheDescription) {
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteTitle}), L"[TITLE]\n\n");
  m_dm.m_sProjDesc = L" 项目\n\n";  // as stored: not trimmed
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteTitle}), L"[TITLE]\n 项目\n\n\n");
}

}  // namespace
