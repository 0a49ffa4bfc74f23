// The run options in the project file: three sections of the parameter part.
#include "DMOptions.h"

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/PxFields.h"

namespace {

// A text exchanged under `key`; the field is trimmed afterwards, in both
// directions.
void ExchangeText(CXTPPropExchange* px, LPCTSTR key, CString& field) { SysEntity::PX_TrimmedString(px, key, field); }

// A switch; a key missing on load switches it on.
void ExchangeSwitch(CXTPPropExchange* px, LPCTSTR key, BOOL& field) { VoFndBaseU::ExchangeYesNo(px, key, field, 1); }

// Runs exchange(section) on the child section `name`, released before the
// next one is asked for; a section that cannot be given is skipped.
template <class Exchange>
void InSection(CXTPPropExchange* px, LPCTSTR name, Exchange&& exchange) {
  // The pointer owns the section node and frees it when this function returns, so the callback
  // must not keep the raw pointer it is given.
  std::unique_ptr<CXTPPropExchange> section = px->AddSection(name);
  // A null section leaves its fields at the values they already hold, and nothing reports the skip
  // to the caller.
  if (section) exchange(section.get());
}

}  // namespace

// One body serves both loading and storing, with the direction carried by px, so a key added here
// is read and written alike. The key strings are the file format: after a rename, values stored
// under the old key are no longer found.
int CDMOptions::DoExchange(CXTPPropExchange* px) {
  // A null exchange is the only case that gives 0; a skipped section still ends in 1.
  if (!px) return 0;
  // The lambda runs inside InSection, before it returns, so capturing this and borrowing the
  // section pointer are enough.
  InSection(px, L"CONTENT", [this](CXTPPropExchange* s) {
    PX_Int(s, L"FlowUnit", FlowUnit);
    PX_Int(s, L"SubCatchCalcWay", SubCatchCalcWay);
    PX_Int(s, L"Infiltration", Infiltration);
    PX_Int(s, L"FlowRouting", FlowRouting);
    PX_Int(s, L"LinkOffSet", LinkOffSet);
    PX_Int(s, L"FMEquation", FMEquation);
    // A project without "bAllowPonding", for example, loads with 1 in that field whatever it held
    // before. A switch added to this group therefore starts switched on in files that lack its
    // key.
    ExchangeSwitch(s, L"bAnalogyRainFall", bAnalogyRainFall);
    ExchangeSwitch(s, L"bAnalogySnowMelt", bAnalogySnowMelt);
    ExchangeSwitch(s, L"bAnalogyGroundWater", bAnalogyGroundWater);
    ExchangeSwitch(s, L"bAnalogyRouting", bAnalogyRouting);
    ExchangeSwitch(s, L"bAnalogyQuality", bAnalogyQuality);
    ExchangeSwitch(s, L"bAllowPonding", bAllowPonding);
    ExchangeSwitch(s, L"bSteadyState", bSteadyState);
    ExchangeSwitch(s, L"ReviseLowStorage", ReviseLowStorage);
    ExchangeSwitch(s, L"RptGetTotalInput", RptGetTotalInput);
    ExchangeSwitch(s, L"RptContinuityChk", RptContinuityChk);
    ExchangeSwitch(s, L"RptFlowStats", RptFlowStats);
    ExchangeSwitch(s, L"RptCtrls", RptCtrls);
  });
  InSection(px, L"TIME", [this](CXTPPropExchange* s) {
    // Dates, times and steps travel as plain text and are not parsed here, so a malformed value
    // passes through with only its outer blanks removed.
    ExchangeText(s, L"StartDate", StartDate);
    ExchangeText(s, L"StartTime", StartTime);
    ExchangeText(s, L"EndDate", EndDate);
    ExchangeText(s, L"EndTime", EndTime);
    ExchangeText(s, L"RptStartDate", RptStartDate);
    ExchangeText(s, L"RptStartTime", RptStartTime);
    ExchangeText(s, L"SweepStartData", SweepStartData);
    ExchangeText(s, L"SweepEndData", SweepEndData);
    // The one number of this section; it is exchanged as an integer and not trimmed.
    PX_Int(s, L"nDryDay", nDryDay);
    ExchangeText(s, L"ReportStep", ReportStep);
    ExchangeText(s, L"WetStep", WetStep);
    ExchangeText(s, L"DryStep", DryStep);
    ExchangeText(s, L"RoutingStep", RoutingStep);
    ExchangeText(s, L"LengtheningStep", LengtheningStep);
    ExchangeText(s, L"VariableStep", VariableStep);
  });
  InSection(px, L"ASSERT", [this](CXTPPropExchange* s) {
    PX_Int(s, L"InertialDamping", InertialDamping);
    PX_Int(s, L"NFlowLimIted", NFlowLimIted);
    PX_Double(s, L"NodeMinSurface", NodeMinSurface);
    PX_Double(s, L"PipeMinSlope", PipeMinSlope);
    ExchangeText(s, L"TmpWorkDir", TmpWorkDir);
    ExchangeText(s, L"RptSubCatchNames", RptSubCatchNames);
    ExchangeText(s, L"RptNodeNames", RptNodeNames);
    ExchangeText(s, L"RptLinkNames", RptLinkNames);
    SysEntity::PX_Enum(s, L"FCLidMode", FCLidMode);
    ExchangeText(s, L"DefaultGageName", DefaultGageName);
    ExchangeText(s, L"DefaultCtrlSchemeName", DefaultCtrlSchemeName);
    PX_Int(s, L"MultiProj", MultiProj);
    SysEntity::PX_Enum(s, L"DataSourceType", DataSourceType);
    PX_Int(s, L"ChangeStep", ChangeStep);
    PX_Int(s, L"ShowProjNum", ShowProjNum);
  });
  return 1;
}
