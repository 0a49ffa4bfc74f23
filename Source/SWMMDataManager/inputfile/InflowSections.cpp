// The inflow sections of the input file.
#include "inputfile/InflowSections.h"

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "inputfile/SectionTools.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace InpSections {
namespace {

// In the name fields of inflow records "无" stands for none, like "".
bool IsNoneText(const CString& name) { return name.IsEmpty() || name.CompareNoCase(L"无") == 0; }

// The constituent of an inflow: FLOW, or a pollutant the file defines;
// nothing (logged) for another name.
std::optional<CString> Constituent(const CInpContext& ctx, const CString& name, const CString& node) {
  if (name.CompareNoCase(L"FLOW") == 0) return name;
  return DefinedReference(ctx, InpSpace::kPollutant, name, node);
}

// ---- [INFLOWS]

// Format: NODE PARAMETER SERIES (17 wide each) TYPE UNITSFACTOR SCALEFACTOR BASELINE PATTERN (9 wide each)
const CInpLayout kInflowRow({17, 17, 17, 9, 9, 9, 9, 9});

// The parameter type keyword of an inflow record. A pollutant is given as a
// concentration or a mass (another type is taken as a concentration,
// logged: the engine refuses FLOW for a pollutant).
const wchar_t* InflowTypeKeyword(const CExtInflow& inflow, bool flow, const CString& node) {
  static const wchar_t* const kTypes[] = {L"FLOW", L"CONCEN", L"MASS"};
  const int code = inflow.GetInflowType() - eInflowFlow;
  if (flow) return KeywordOf(kTypes, code, L"FLOW");
  if (inflow.GetInflowType() == eInflowConcen || inflow.GetInflowType() == eInflowMass) return kTypes[code];
  LogWarn(L"输入文件: 节点%s的污染物%s外部入流类型%d不明, 按浓度写入", node, inflow.GetId(),
          static_cast<int>(inflow.GetInflowType()));
  return L"CONCEN";
}

void WriteExtInflowRows(CInpContext& ctx, const CNode& node, const CString& id) {
  CArray<CExtInflow> inflows;
  node.GetExtInflowArr(inflows);
  for (const CExtInflow& inflow : inflows) {
    if (!inflow.Inited()) continue;
    const std::optional<CString> constituent = Constituent(ctx, inflow.GetId(), id);
    if (!constituent) continue;
    const bool flow = inflow.GetId().CompareNoCase(L"FLOW") == 0;
    const wchar_t* type = InflowTypeKeyword(inflow, flow, id);
    // The engine applies the units factor to mass inflows only: elsewhere it
    // goes into the scale factor.
    const bool mass = !flow && inflow.GetInflowType() == eInflowMass;
    const double units = mass ? inflow.GetCfactor() : 1.0;
    const double scale = mass ? inflow.GetSfactor() : inflow.GetSfactor() * inflow.GetCfactor();
    const CString series =
        IsNoneText(inflow.GetTseries()) ? CString() : ctx.names.Reference(InpSpace::kSeries, inflow.GetTseries());
    const CString pattern =
        IsNoneText(inflow.GetBasePat()) ? CString() : ctx.names.Reference(InpSpace::kPattern, inflow.GetBasePat());
    ctx.out.Row(kInflowRow, {CInpCell::Name(id), CInpCell::Name(*constituent), CInpCell::Name(series), type,
                             CInpCell::Number(units), CInpCell::Number(scale),
                             CInpCell::Number(inflow.GetBaseline() + inflow.GetDirectIn()), CInpCell::Name(pattern)});
  }
}

// ---- [DWF]

// Format: NODE PARAMETER (17 wide each) AVERAGE "PATTERN1" ... "PATTERN4" (11 wide each)
const CInpLayout kDwfRow({17, 17, 11, 11, 11, 11, 11});

// A pattern of a dry-weather inflow between double quotes ("" for none).
CInpCell QuotedPattern(const CInpContext& ctx, const CString& pattern) {
  const CString text = IsNoneText(pattern) ? CString() : ctx.names.Reference(InpSpace::kPattern, pattern);
  return CInpCell(L"\"" + text + L"\"");
}

void WriteDwfRows(CInpContext& ctx, const CNode& node, const CString& id) {
  CArray<CDwfInflow> inflows;
  node.GetDwfInflowArr(inflows);
  for (const CDwfInflow& dwf : inflows) {
    const std::optional<CString> constituent = Constituent(ctx, dwf.GetId(), id);
    if (!constituent) continue;
    ctx.out.Row(kDwfRow, {CInpCell::Name(id), CInpCell::Name(*constituent), CInpCell::Number(dwf.GetAvgValue()),
                          QuotedPattern(ctx, dwf.GetPattern1()), QuotedPattern(ctx, dwf.GetPattern2()),
                          QuotedPattern(ctx, dwf.GetPattern3()), QuotedPattern(ctx, dwf.GetPattern4())});
  }
}

// ---- [HYDROGRAPHS] and [RDII]

// Format: NAME (17 bytes) GAGE, or MONTH RESPONSE R T K IA_MAX IA_REC IA_INI (9 wide each)
const CInpLayout kHydrographRow = CInpLayout({17, 9, 9, 9, 9, 9, 9, 9, 9}).Bytes(0);
const CInpLayout kHydrographTitles1({17, 6, 9, 9, 9, 9, 9, 9, 9});
const CInpLayout kHydrographTitles2({15, 8, 7, 9, 9, 9, 9, 9, 9});
const wchar_t* const kDash9 = L"---------";

// The month text of a record: 1 to 12 January to December, 13 all months;
// null for another month.
const wchar_t* MonthText(int month) {
  static const wchar_t* const kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul",
                                           L"Aug", L"Sep", L"Oct", L"Nov", L"Dec", L"All"};
  return KeywordOf(kMonths, month - 1, nullptr);
}

// Whether a month record is written.
bool Written(const CEDUnitHyd::CUnitHydData& record) {
  return record.GetBInited() != 0 && MonthText(record.GetNMoth());
}

// Whether a unit hydrograph writes any row.
bool HasRows(const CEDUnitHyd& hydrograph) {
  AcArray<CEDUnitHyd::CUnitHydData> records;
  hydrograph.GetDataArr(records);
  for (int i = 0; i < records.length(); ++i) {
    if (Written(records[i])) return true;
  }
  return false;
}

void WriteHydrograph(CInpContext& ctx, const CEDUnitHyd& hydrograph, const CString& id) {
  AcArray<CEDUnitHyd::CUnitHydData> records;
  hydrograph.GetDataArr(records);
  const CInpCell gage = CInpCell::Name(ctx.Required(InpSpace::kGage, hydrograph.GetRainGage(), L"单位水文过程线" + id, L"雨量计"));
  for (int i = 0; i < records.length(); ++i) {
    const CEDUnitHyd::CUnitHydData& r = records[i];
    if (!r.GetBInited()) continue;
    const wchar_t* month = MonthText(r.GetNMoth());
    if (!month) {
      // its parameters would stand for the month of the record before it
      LogWarn(L"输入文件: 单位水文过程线%s的月份%d不在1到13之间, 不写这一组", id, r.GetNMoth());
      continue;
    }
    const CInpCell name = CInpCell::Name(id);
    ctx.out.Row(kHydrographRow, {name, gage});
    const auto response = [&](const wchar_t* term, double rr, double t, double k, double max, double rec, double ini) {
      ctx.out.Row(kHydrographRow, {name, month, term, CInpCell::Number(rr), CInpCell::Number(t), CInpCell::Number(k),
                                   CInpCell::Number(max), CInpCell::Number(rec), CInpCell::Number(ini)});
    };
    response(L"Short", r.GetDSR(), r.GetDST(), r.GetDSK(), r.GetDSMax(), r.GetDSDrec(), r.GetDSDo());
    response(L"Medium", r.GetDMR(), r.GetDMT(), r.GetDMK(), r.GetDMMax(), r.GetDMDrec(), r.GetDMDo());
    response(L"Long", r.GetDLR(), r.GetDLT(), r.GetDLK(), r.GetDLMax(), r.GetDLDrec(), r.GetDLDo());
  }
}

// Format: NODE UNITHYD (17 wide each) AREA (11 wide)
const CInpLayout kRdiiTitles({15, 10, 7});
const CInpLayout kRdiiRow({17, 17, 11});

}  // namespace

int WriteExtInflow(CInpContext& ctx) {
  CInpWriter& out = ctx.out;
  out.Header(L"INFLOWS");
  out.Row(kInflowRow, {L";;", L"", L"", L"Param", L"Units", L"Scale", L"Baseline", L"Baseline"});
  out.Row(kInflowRow, {L";;Node", L"Parameter", L"Time Series", L"Type", L"Factor", L"Factor", L"Value", L"Pattern"});
  out.Row(kInflowRow, {kDashFirst, L"-----------------", L"-----------------", kDash9, kDash9, kDash9, kDash9, kDash9});
  ForEachDefinedNode(ctx, [&ctx](const CNode& node, const CString& id) { WriteExtInflowRows(ctx, node, id); });
  return 1;
}

int WriteDwfInflow(CInpContext& ctx) {
  CInpWriter& out = ctx.out;
  out.Header(L"DWF");
  out.Row(kDwfRow, {L";;", L"", L"Average", L"Time", L"", L"", L""});
  out.Row(kDwfRow, {L";;Node", L"Parameter", L"Value", L"Patterns", L"", L"", L""});
  out.Row(kDwfRow, {kDashFirst, L"-----------------", L"-----------", L"-----------", L"", L"", L""});
  ForEachDefinedNode(ctx, [&ctx](const CNode& node, const CString& id) { WriteDwfRows(ctx, node, id); });
  return 1;
}

int WriteUnitHyd(CInpContext& ctx) {
  if (!ctx.lib || ctx.lib->m_arrUnitHyd.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Header(L"HYDROGRAPHS");
  out.Row(kHydrographTitles1, {L";;", L"雨量计/", L"", L"", L"", L"", L"", L"", L""});
  out.Row(kHydrographTitles2, {L";;名称", L"月", L"响应", L"R", L"T", L"K", L"IA_max", L"IA_rec", L"IA_ini"});
  out.Row(kHydrographRow, {kDashFirst, kDash9, kDash9, kDash9, kDash9, kDash9, kDash9, kDash9, kDash9});
  ctx.ForEachDefined(eUnitHyd, ctx.lib->m_arrUnitHyd,
                     [&ctx](const CEDUnitHyd& hydrograph, const CString& id) { WriteHydrograph(ctx, hydrograph, id); });
  return 1;
}

int WriteRdiiInflow(CInpContext& ctx) {
  CInpWriter& out = ctx.out;
  out.Header(L"RDII");
  out.Row(kRdiiTitles, {L";;节点", L"单位水文过程线", L"排水面积"});
  out.Row(kRdiiRow, {kDashFirst, L"-----------------", L"-----------"});
  const CFirstById<CEDUnitHyd, const CEDUnitHyd&> hydrographs(ctx.lib ? &ctx.lib->m_arrUnitHyd : nullptr);
  ForEachDefinedNode(ctx, [&](const CNode& node, const CString& id) {
    const CRdiiInflow rdii = node.GetRdiiInflow();
    const CString name = TrimmedRight(rdii.GetUnitHyd());
    if (name.IsEmpty()) return;
    // a unit hydrograph without a written month names nothing in the file
    const CEDUnitHyd* hydrograph = hydrographs.Find(name);
    if (!hydrograph || !HasRows(*hydrograph)) {
      LogWarn(L"输入文件: 节点%s的单位水文过程线%s不在输入文件中, 不写这一行", id, name);
      return;
    }
    out.Row(kRdiiRow, {CInpCell::Name(id), CInpCell::Name(ctx.names.Reference(InpSpace::kUnitHyd, name)),
                       CInpCell::Number(rdii.GetArea())});
  });
  return 1;
}

}  // namespace InpSections
