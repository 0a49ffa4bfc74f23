// The run sections of the input file.
#include "inputfile/RunSections.h"

#include <iterator>

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "services/Log.h"

using namespace SysEntity;
using InpText::Keyword;

namespace InpSections {
namespace {

// Writes the sections that steer a run: title, options, climate and report. Option codes become
// keywords through tables indexed by the code, with a fallback for codes outside them. The climate
// part is written as [EVAPORATION] and then [TEMPERATURE], and both ask ClimateFileWritten about
// the same temperature settings, so that no line relies on a climate file that [TEMPERATURE] does
// not name. Settings that cannot be written as stored are replaced, padded or left out, in many
// cases with a warning in the log.
CString Trimmed(CString text) {
  text.Trim();
  return text;
}

// ---- [OPTIONS]

// Format: KEY (21 wide) VALUE
const CInpLayout kOptionRow({21, 0});

// The model's lengths and areas are metric: a US flow unit would make the
// engine read them as feet and acres, so its metric counterpart is written.
const wchar_t* FlowUnitKeyword(int unit) {
  // The order carries meaning twice: the index is the unit code, and each US unit stands three
  // places before its metric counterpart. Code 1, GPM, is therefore written as kUnits[4], LPS.
  static const wchar_t* const kUnits[] = {L"CFS", L"GPM", L"MGD", L"CMS", L"LPS", L"MLD"};
  if (unit >= 0 && unit <= 2) {
    LogWarn(L"输入文件: 流量单位%s按公制单位%s写入", kUnits[unit], kUnits[unit + 3]);
    return kUnits[unit + 3];
  }
  // Codes 3 to 5 are metric already and pass unchanged; a code outside the table gives MLD.
  return Keyword(kUnits, unit, L"MLD");
}

// IGNORE_x is the opposite of "simulate x".
CInpCell Ignore(BOOL simulated) { return CInpCell::YesNo(!simulated); }

// ---- [EVAPORATION] and [TEMPERATURE]

// Format: KEYWORD (13 wide)VALUES
const CInpLayout kClimateRow = CInpLayout({13, 0}).Tight(0);
// Format: SUBKEY (11 wide)VALUES, inside the value of a climate row
const CInpLayout kClimateSubRow = CInpLayout({11, 0}).Tight(0);
// Format: SNOWMELT (23 wide)VALUES
const CInpLayout kSnowmeltRow = CInpLayout({23, 0}).Tight(0);

// The engine takes the evaporation FILE and TEMPERATURE sources and the
// wind speed FILE source only together with a climate file.
bool ClimateFileWritten(const CSwmmTemperature& t) {
  // Both conditions are needed: a file name left in the settings while the source is a time series
  // does not count, since WriteTemperature then writes no FILE row.
  return t.TemperatureDataSource() == eTempSrcFile && !Trimmed(t.ClimateFile()).IsEmpty();
}

void LogNoClimateFile(const wchar_t* line) { LogWarn(L"输入文件: 没有气候文件, 不写%s行", line); }

// Twelve monthly values: missing months get `fill` (logged), extra values go.
AcArray<double> Months(AcArray<double> values, double fill, const wchar_t* line) {
  // The check comes before the loop because the loop changes the length it reports. Ten values
  // with a fill of 0 are logged and get two zeros appended. The array is a by-value parameter, so
  // the climate settings are not touched.
  if (values.length() < 12) LogWarn(L"输入文件: %s只有%d个月的值, 其余月份写为%g", line, values.length(), fill);
  while (values.length() < 12) values.append(fill);
  // Cuts a longer list to its first twelve values, without a log entry.
  values.setLogicalLength(12);
  return values;
}

void WriteAdcLine(CInpWriter& out, const wchar_t* surface, const AcArray<double>& curve) {
  constexpr int kAdcValues = 10;  // the engine reads ten depletion fractions
  if (curve.length() < kAdcValues) {
    // An empty curve means none was given and is passed over silently; only one with 1 to 9 values
    // is logged.
    if (curve.length() > 0) LogWarn(L"输入文件: ADC %s只有%d个值, 不写", surface, curve.length());
    return;
  }
  // The inner Compose lays out the surface name and the numbers as one text, which then becomes
  // the value cell of the ADC row.
  out.Row(kClimateRow, {L"ADC", kClimateSubRow.Compose({surface, InpText::NumberList(curve, 1)})});
}

// ---- [REPORT]

// Format: KEY (14 wide) VALUE (5 wide)
const CInpLayout kReportRow({14, 5});

}  // namespace

int WriteTitle(CInpContext& ctx) {
  ctx.out.Header(L"TITLE", false);
  ctx.out.FreeText(ctx.dm.m_sProjDesc);
  return 1;
}

int WriteOption(CInpContext& ctx) {
  static const wchar_t* const kInfiltration[] = {L"HORTON", L"GREEN_AMPT", L"CURVE_NUMBER"};
  static const wchar_t* const kRouting[] = {L"STEADY", L"KINWAVE", L"DYNWAVE"};
  static const wchar_t* const kDamping[] = {L"NONE", L"PARTIAL", L"FULL"};
  static const wchar_t* const kFlowLimited[] = {L"SLOPE", L"FROUDE"};
  const CDMOptions& o = ctx.dm.m_Options;
  CInpWriter& out = ctx.out;
  const auto option = [&out](const wchar_t* key, const CInpCell& value) { out.Row(kOptionRow, {key, value}); };

  out.Header(L"OPTIONS");
  option(L"FLOW_UNITS", FlowUnitKeyword(o.FlowUnit));
  // The stored infiltration code counts only when SubCatchCalcWay is not 0. With 0, code 0 is
  // forced and HORTON is written whatever Infiltration holds.
  option(L"INFILTRATION", Keyword(kInfiltration, o.SubCatchCalcWay != 0 ? o.Infiltration : 0, L"HORTON"));
  option(L"FLOW_ROUTING", Keyword(kRouting, o.FlowRouting, L"KINWAVE"));
  // The dates, times and steps are written as the options hold them; no format or range is checked
  // here.
  option(L"START_DATE", o.StartDate);
  option(L"START_TIME", o.StartTime);
  option(L"REPORT_START_DATE", o.RptStartDate);
  option(L"REPORT_START_TIME", o.RptStartTime);
  option(L"END_DATE", o.EndDate);
  option(L"END_TIME", o.EndTime);
  option(L"SWEEP_START", o.SweepStartData);
  option(L"SWEEP_END", o.SweepEndData);
  option(L"DRY_DAYS", CInpCell::Int(o.nDryDay));
  option(L"REPORT_STEP", o.ReportStep);
  option(L"WET_STEP", o.WetStep);
  option(L"DRY_STEP", o.DryStep);
  option(L"ROUTING_STEP", o.RoutingStep);
  option(L"ALLOW_PONDING", CInpCell::YesNo(o.bAllowPonding));
  option(L"INERTIAL_DAMPING", Keyword(kDamping, o.InertialDamping, L"NONE"));
  option(L"VARIABLE_STEP", o.VariableStep);
  option(L"LENGTHENING_STEP", o.LengtheningStep);
  option(L"MIN_SURFAREA", CInpCell::Number(o.NodeMinSurface));
  // BOTH is a regular setting here, not just a fallback: the table covers codes 0 and 1, and every
  // other code gives BOTH.
  option(L"NORMAL_FLOW_LIMITED", Keyword(kFlowLimited, o.NFlowLimIted, L"BOTH"));
  option(L"SKIP_STEADY_STATE", CInpCell::YesNo(o.bSteadyState));
  option(L"FORCE_MAIN_EQUATION", o.FMEquation == 1 ? L"D-W" : L"H-W");
  option(L"LINK_OFFSETS", o.LinkOffSet == 1 ? L"ELEVATION" : L"DEPTH");
  option(L"MIN_SLOPE", CInpCell::Number(o.PipeMinSlope));
  option(L"IGNORE_RAINFALL", Ignore(o.bAnalogyRainFall));
  option(L"IGNORE_GROUNDWATER", Ignore(o.bAnalogyGroundWater));
  option(L"IGNORE_ROUTING", Ignore(o.bAnalogyRouting));
  // Fixed, not taken from the options: the engine does no snowmelt calculation even though
  // WriteTemperature writes SNOWMELT and ADC lines.
  option(L"IGNORE_SNOWMELT", L"YES");
  option(L"IGNORE_QUALITY", Ignore(o.bAnalogyQuality));
  return 1;
}

int WriteClimate(CInpContext& ctx) {
  WriteEvaporation(ctx);
  WriteTemperature(ctx);
  return 1;
}

int WriteEvaporation(CInpContext& ctx) {
  const CSwmmEvaporation e = ctx.dm.m_Climate.Evaporation();
  // Taken from the temperature settings, not the evaporation ones, because the climate file is
  // named in [TEMPERATURE].
  const bool climateFile = ClimateFileWritten(ctx.dm.m_Climate.Temperature());
  CInpWriter& out = ctx.out;
  out.Header(L"EVAPORATION");
  out.Row(kClimateSubRow, {L";;类型", L"参数"});
  out.Row(kClimateRow, {L";;-----------", L"----------"});
  switch (e.EvaporationDataSource()) {
    case eEvapSrcConstant:
      out.Row(kClimateRow, {L"CONSTANT", CInpCell::Number6(e.EvaporationRate())});
      break;
    case eEvapSrcTimeSeries: {
      const CString series = Trimmed(e.EvaporationCurve());
      // With a blank series name no source row is written, but the rows after the switch still
      // are.
      if (!series.IsEmpty()) out.Row(kClimateRow, {L"TIMESERIES", CInpCell::Name(ctx.names.Reference(InpSpace::kSeries, series))});
      break;
    }
    case eEvapSrcFile:
      if (!climateFile) {
        LogNoClimateFile(L"EVAPORATION FILE");
        break;
      }
      // Missing pan coefficients become 1.0, a factor that leaves the file's evaporation
      // unchanged; missing monthly rates below become 0.0, no evaporation.
      out.Row(kClimateRow, {L"FILE", InpText::NumberList(Months(e.PanCoeffArr(), 1.0, L"EVAPORATION FILE"), 7)});
      break;
    case eEvapSrcTemperature:
      if (!climateFile) {
        LogNoClimateFile(L"EVAPORATION TEMPERATURE");
        break;
      }
      // This source has no value to go with its keyword, so it is written as a plain line.
      out.Line(L"TEMPERATURE");
      break;
    case eEvapSrcMonthly:
      out.Row(kClimateRow, {L"MONTHLY", InpText::NumberList(Months(e.MonthlyEvapArr(), 0.0, L"EVAPORATION MONTHLY"), 7)});
      break;
    default:
      break;
  }
  const CString recovery = Trimmed(e.RecoveryPattern());
  if (!recovery.IsEmpty()) out.Row(kClimateRow, {L"RECOVERY", CInpCell::Name(ctx.names.Reference(InpSpace::kPattern, recovery))});
  out.Row(kClimateRow, {L"DRY_ONLY", CInpCell::YesNo(e.IsDryOnly())});
  return 1;
}

int WriteTemperature(CInpContext& ctx) {
  const CSwmmClimate& climate = ctx.dm.m_Climate;
  const CSwmmTemperature t = climate.Temperature();
  // Without a temperature source the whole section is left out, including any wind, snowmelt and
  // ADC settings, and the result is still 1.
  if (t.TemperatureDataSource() == eTempSrcNone) return 1;
  const bool climateFile = ClimateFileWritten(t);
  CInpWriter& out = ctx.out;
  out.Header(L"TEMPERATURE");
  if (t.TemperatureDataSource() == eTempSrcTimeSeries) {
    const CString series = Trimmed(t.TemperatureCurve());
    if (!series.IsEmpty()) out.Row(kClimateRow, {L"TIMESERIES", CInpCell::Name(ctx.names.Reference(InpSpace::kSeries, series))});
  } else if (climateFile) {
    CString value = InpText::Text(Trimmed(t.ClimateFile()));
    const CString date = Trimmed(t.StartReadFileDate());
    // The start date needs both its flag and a non-blank text. It joins the file name in the same
    // cell, separated by one blank.
    if (t.IsSetReadFileDate() && !date.IsEmpty()) value += L" " + date;
    out.Row(kClimateRow, {L"FILE", value});
  }

  const CSwmmWindSpeed wind = climate.WindSpeed();
  const AcArray<double> speeds = wind.MonthlyWindSpeedArr();
  if (wind.WindSpeedDataSource() == eWindSrcFile) {
    if (climateFile) {
      out.Row(kClimateRow, {L"WINDSPEED", L"FILE"});
    } else {
      LogNoClimateFile(L"WINDSPEED FILE");
    }
  } else if (wind.WindSpeedDataSource() == eWindSrcMonthly && speeds.length() == 12) {
    out.Row(kClimateRow, {L"WINDSPEED", kClimateSubRow.Compose({L"MONTHLY", InpText::NumberList(speeds, 1)})});
  }

  const CSwmmSnowmelt s = climate.Snowmelt();
  AcArray<double> snow;
  // The engine tells these six values apart by position only, so their order must stay as it is.
  for (double v : {s.Snowtmp(), s.ATI(), s.Rnm(), s.Elev(), s.Anglat(), s.Dtlong()}) snow.append(v);
  out.Row(kSnowmeltRow, {L"SNOWMELT", InpText::NumberList(snow, 1)});

  const CSwmmAreaDeficit adc = climate.AreaDeficit();
  WriteAdcLine(out, L"IMPERVIOUS", adc.ImperviousArr());
  WriteAdcLine(out, L"PERVIOUS", adc.PerviousArr());
  return 1;
}

int WriteReport(CInpContext& ctx) {
  const CDMOptions& o = ctx.dm.m_Options;
  CInpWriter& out = ctx.out;
  out.Header(L"REPORT");
  out.Row(kReportRow, {L"INPUT", CInpCell::YesNo(o.RptGetTotalInput)});
  out.Row(kReportRow, {L"CONTINUITY", CInpCell::YesNo(o.RptContinuityChk)});
  out.Row(kReportRow, {L"FLOWSTATS", CInpCell::YesNo(o.RptFlowStats)});
  out.Row(kReportRow, {L"CONTROLS", CInpCell::YesNo(o.RptCtrls)});
  // The three object lists are fixed to ALL; only the four switches above come from the options.
  out.Row(kReportRow, {L"SUBCATCHMENTS", L"ALL"});
  out.Row(kReportRow, {L"NODES", L"ALL"});
  out.Row(kReportRow, {L"LINKS", L"ALL"});
  return 1;
}

}  // namespace InpSections
