// The water-quality sections of the input file.
#include "inputfile/QualitySections.h"

#include <initializer_list>
#include <vector>

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "inputfile/SectionTools.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace InpSections {
namespace {

const wchar_t* const kDash15 = L"---------------";

// The dash row of `columns` columns.
std::vector<CInpCell> Dashes(size_t columns) {
  std::vector<CInpCell> cells = {kDashFirst};
  cells.resize(columns, kDash15);
  return cells;
}

// The section header, its title row and its dash row of `columns` columns.
void Head(CInpWriter& out, const wchar_t* section, const CInpLayout& titleLayout,
          std::initializer_list<CInpCell> titles, const CInpLayout& dashLayout, size_t columns) {
  out.Header(section);
  out.Row(titleLayout, titles);
  out.Row(dashLayout, Dashes(columns));
}

// A keyword of the entities' tables, or `fallback` for a code outside it.
CInpCell KeywordOr(const wchar_t* keyword, const wchar_t* fallback) { return *keyword ? keyword : fallback; }

// ---- [POLLUTANTS]

// Format: NAME (17 bytes) UNITS CRAIN CGW CRDII KDECAY SNOWONLY (17 wide each)
//         COPOLLUT (17 bytes) COFRACTION (20) CDWF (17)
const CInpLayout kPollutTitles({17, 17, 17, 17, 17, 17, 17, 17, 20, 17});
const CInpLayout kPollutRow = CInpLayout({17, 17, 17, 17, 17, 17, 17, 17, 20, 17}).Bytes(0).Bytes(7);

// The co-pollutant cell: "*" for none, and for a pollutant the file does not
// define (logged): an empty cell would be read as the co-fraction's column.
CString CoPollutant(const CInpContext& ctx, const CEDPollut& p, const CString& id) {
  const CString co = p.GetcoPollut();
  if (InpText::IsNone(co)) return L"*";
  if (ctx.names.Defines(InpSpace::kPollutant, co)) return ctx.names.Reference(InpSpace::kPollutant, co);
  LogWarn(L"输入文件: 污染物%s的伴随污染物%s不在输入文件中, 写为*", id, co);
  return L"*";
}

// ---- [LANDUSES], [COVERAGES], [LOADINGS]

// Format: NAME (17 bytes) SWEEPINTERVAL AVAILABLE LASTSWEPT (17 wide each)
const CInpLayout kLanduseTitles({15, 13, 13, 11});
const CInpLayout kLanduseRow = CInpLayout({17, 17, 17, 17}).Bytes(0);
// Format: NAME NAME (17 bytes each) VALUE (17); [COVERAGES], [LOADINGS], [TREATMENT]
const CInpLayout kPairRow = CInpLayout({17, 17, 17}).Bytes(0).Bytes(1);
const CInpLayout kCoverageTitles({12, 13, 14});
const CInpLayout kLoadingTitles({12, 14, 15});
const CInpLayout kTreatmentTitles({15, 14, 15});

// ---- [BUILDUP], [WASHOFF]

// Format: LANDUSE POLLUTANT (17 bytes each) FUNCTION and four values (17 wide each)
const CInpLayout kFunctionTitles({17, 17, 17, 17, 17, 17, 17});
const CInpLayout kFunctionRow = CInpLayout({17, 17, 17, 17, 17, 17, 17}).Bytes(0).Bytes(1);

// The three coefficients of a build-up function as stored ("0.0" three
// times, logged, when it does not hold exactly three); the third one of an
// external function names a time series.
std::vector<CInpCell> BuildupCoefficients(const CInpContext& ctx, const CEDBuildup& b, const CString& landuse) {
  CStringArray coeffs;
  const int count = b.GetDblcoeff(coeffs);
  if (count != 3) {
    LogWarn(L"输入文件: 土地利用%s对%s的累积函数系数有%d个, 写为0.0", landuse, b.GetPollut(), count);
    return {L"0.0", L"0.0", L"0.0"};
  }
  const CString third =
      b.GetFuncType() == CEDBuildup::eBuildupExt ? ctx.names.Reference(InpSpace::kSeries, coeffs[2]) : coeffs[2];
  return {coeffs[0], coeffs[1], third};
}

void WriteBuildups(CInpContext& ctx, const CEDLanduse& landuse, const CString& id) {
  CArray<CEDBuildup> buildups;
  landuse.GetBuildUpFunc(buildups);
  bool curbLogged = false;
  for (const CEDBuildup& b : buildups) {
    const std::optional<CString> pollutant = DefinedReference(ctx, InpSpace::kPollutant, b.GetPollut(), id);
    if (!pollutant) continue;
    if (b.GetNormalizer() == eNormalizerCurb && !curbLogged) {
      // the subcatchments are written with a curb length of 0
      LogWarn(L"输入文件: 土地利用%s的累积按边石长度计, 子汇水面积的边石长度为0, 其累积为0", id);
      curbLogged = true;
    }
    std::vector<CInpCell> cells = {CInpCell::Name(id), CInpCell::Name(*pollutant),
                                   KeywordOr(CEDBuildup::FuncKeyword(b.GetFuncType()), L"NONE")};
    for (CInpCell& c : BuildupCoefficients(ctx, b, id)) cells.push_back(std::move(c));
    cells.push_back(b.GetNormalizer() == eNormalizerCurb ? L"CURB" : L"AREA");
    ctx.out.Row(kFunctionRow, cells);
  }
}

void WriteWashoffs(CInpContext& ctx, const CEDLanduse& landuse, const CString& id) {
  CArray<CEDWashoff> washoffs;
  landuse.GetWashoffFunc(washoffs);
  for (const CEDWashoff& w : washoffs) {
    const std::optional<CString> pollutant = DefinedReference(ctx, InpSpace::kPollutant, w.GetPollut(), id);
    if (!pollutant) continue;
    ctx.out.Row(kFunctionRow, {CInpCell::Name(id), CInpCell::Name(*pollutant),
                               KeywordOr(CEDWashoff::FuncKeyword(w.GetFuncType()), L"NONE"),
                               CInpCell::Number(w.GetCoeff()), CInpCell::Number(w.GetExpon()),
                               CInpCell::Number(w.GetSweepEffic()), CInpCell::Number(w.GetBmpEffic())});
  }
}

// ---- [TREATMENT]

// A treatment expression on one line: trimmed, its line breaks as blanks.
CString OneLine(CString text) {
  text.Replace(L"\r", L" ");
  text.Replace(L"\n", L" ");
  text.Trim();
  return text;
}

void WriteTreatments(CInpContext& ctx, const CNode& node, const CString& id) {
  CArray<CTreatment> treatments;
  node.GetTreatmentArr(treatments);
  for (const CTreatment& t : treatments) {
    const CString expression = OneLine(t.GetMathExpr());
    if (expression.IsEmpty()) continue;
    const std::optional<CString> pollutant = DefinedReference(ctx, InpSpace::kPollutant, t.GetPollut(), id);
    if (!pollutant) continue;
    // a long expression is cut to what the engine reads as one line
    ctx.out.FreeText(kPairRow.Compose({CInpCell::Name(id), CInpCell::Name(*pollutant), expression}));
  }
}

}  // namespace

int WritePollut(CInpContext& ctx) {
  if (!ctx.lib || ctx.lib->m_arrPollut.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  Head(out, L"POLLUTANTS", kPollutTitles,
       {L";;Name", L"Mass Units", L"Rain Concen", L"GW Concen", L"I&I Concen", L"Decay Coeff", L"Snow Only",
        L"Co-Pollut Name", L"Co-Pollut Fraction", L"DWF Concen"},
       kPollutTitles, 10);
  ctx.ForEachDefined(ePollut, ctx.lib->m_arrPollut, [&ctx, &out](const CEDPollut& p, const CString& id) {
    out.Row(kPollutRow,
            {CInpCell::Name(id), KeywordOr(ConcUnitsKeyword(p.Getunits()), L"MG/L"), CInpCell::Number(p.GetpptConcen()),
             CInpCell::Number(p.GetgwConcen()), CInpCell::Number(p.GetrdiiConcen()), CInpCell::Number(p.GetkDecay()),
             CInpCell::YesNo(p.GetIsSnowOnly() != 0), CInpCell::Name(CoPollutant(ctx, p, id)),
             CInpCell::Number(p.GetcoFraction()), CInpCell::Number(p.GetdwfConcen())});
  });
  return 1;
}

int WriteLandUse(CInpContext& ctx) {
  if (!ctx.lib || ctx.lib->m_arrLanduse.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  Head(out, L"LANDUSES", kLanduseTitles, {L";;名称", L"清扫间隔", L"可用分数", L"最后一次清扫"}, kLanduseRow, 4);
  ctx.ForEachDefined(eLandUse, ctx.lib->m_arrLanduse, [&out](const CEDLanduse& l, const CString& id) {
    out.Row(kLanduseRow, {CInpCell::Name(id), CInpCell::Number(l.GetSweepInterval()),
                          CInpCell::Number(l.GetSweepRemoval()), CInpCell::Number(l.GetSweepDays0())});
  });
  return 1;
}

int WriteLandUseInSubCatch(CInpContext& ctx) {
  if (ctx.dm.m_arrSubcatchYS.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  Head(out, L"COVERAGES", kCoverageTitles, {L";;子汇水面积", L"土地利用", L"百分比"}, kPairRow, 3);
  CArray<CEDSubcatch::CLandFactor> shares;
  ctx.ForEachDefined(eSubcatch, ctx.dm.m_arrSubcatchYS, [&](const CEDSubcatch& sc, const CString& id) {
    sc.GetLandFactorArr(shares);
    for (const CEDSubcatch::CLandFactor& share : shares) {
      // a share of a land use the library does not hold is no coverage
      if (!ctx.names.Defines(InpSpace::kLanduse, share.GetName())) continue;
      out.Row(kPairRow, {CInpCell::Name(id), CInpCell::Name(ctx.names.Reference(InpSpace::kLanduse, share.GetName())),
                         CInpCell::Number(share.GetFraction())});
    }
  });
  return 1;
}

int WriteInitBuildInSubCatch(CInpContext& ctx) {
  if (ctx.dm.m_arrSubcatchYS.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  Head(out, L"LOADINGS", kLoadingTitles, {L";;子汇水面积", L"污染物", L"负荷"}, kPairRow, 3);
  ctx.ForEachDefined(eSubcatch, ctx.dm.m_arrSubcatchYS, [&](const CEDSubcatch& sc, const CString& id) {
    CNamedArray buildup;
    sc.GetPollutInitbuildup(buildup);
    for (int i = 0; i < buildup.GetSize(); ++i) {
      CString name;
      double value = 0.0;
      buildup.GetAt(i, name, value);
      const std::optional<CString> pollutant = DefinedReference(ctx, InpSpace::kPollutant, name, id);
      if (pollutant) out.Row(kPairRow, {CInpCell::Name(id), CInpCell::Name(*pollutant), CInpCell::Number(value)});
    }
  });
  return 1;
}

int WriteBuildUpOfLandUse(CInpContext& ctx) {
  if (!ctx.lib || ctx.lib->m_arrLanduse.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  Head(out, L"BUILDUP", kFunctionTitles,
       {L";;LandUse", L"Pollutant", L"Function", L"Coeff1", L"Coeff2", L"Coeff3", L"Normalizer"}, kFunctionRow, 7);
  ctx.ForEachDefined(eLandUse, ctx.lib->m_arrLanduse,
                     [&ctx](const CEDLanduse& l, const CString& id) { WriteBuildups(ctx, l, id); });
  return 1;
}

int WriteWashOffOfLandUse(CInpContext& ctx) {
  if (!ctx.lib || ctx.lib->m_arrLanduse.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  Head(out, L"WASHOFF", kFunctionTitles,
       {L";;LandUse", L"Pollutant", L"Function", L"Coeff1", L"Coeff2", L"Cleaning Effic", L"BMP Effic"}, kFunctionRow,
       7);
  ctx.ForEachDefined(eLandUse, ctx.lib->m_arrLanduse,
                     [&ctx](const CEDLanduse& l, const CString& id) { WriteWashoffs(ctx, l, id); });
  return 1;
}

int WritePollutTreatMent(CInpContext& ctx) {
  const CDataManager& dm = ctx.dm;
  if (dm.m_arrNode.GetSize() + dm.m_arrOutfall.GetSize() + dm.m_arrDivider.GetSize() + dm.m_arrStorage.GetSize() == 0) {
    return 0;
  }
  CInpWriter& out = ctx.out;
  Head(out, L"TREATMENT", kTreatmentTitles, {L";;节点", L"污染物", L"函数"}, kPairRow, 3);
  ForEachDefinedNode(ctx, [&ctx](const CNode& node, const CString& id) { WriteTreatments(ctx, node, id); });
  return 1;
}

}  // namespace InpSections
