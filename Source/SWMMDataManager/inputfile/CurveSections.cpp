// The library's tables in the input file.
#include "inputfile/CurveSections.h"

#include <algorithm>
#include <vector>

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace InpSections {
namespace {

const CInpCell kDash11 = CInpCell::Dashes(11);

// Format: Name (17 bytes) then three fields (11 each); [CURVES] and [TIMESERIES]
const CInpLayout kTableDashes({17, 11, 11, 11});
// Field 0 is counted in bytes here, as the format above states, while the dash row keeps the plain
// layout; the widths of both come from one definition, so they stay in step.
const CInpLayout kTableRow = kTableDashes.Bytes(0);

// ---- [CURVES]

// Format: Name (17 bytes) Type X-Value Y-Value (11 each)
const CInpLayout kCurveTitles({15, 9, 10, 10});

// Indexed by GetPumpType(), so the order of the entries must follow the pump type codes.
const wchar_t* const kPumpCurveTypes[] = {L"PUMP1", L"PUMP2", L"PUMP3", L"PUMP4"};

// One block of [CURVES]: the curves of one library list.
struct CCurveBlock {
  ZelTypeDef kind;
  // A pointer to member, so one function can serve every list; it is applied to ctx.lib, which
  // must not be null by then.
  CArray<CEDPumpCurveEdit> CSysData::*curves;
  const wchar_t* keyword;  // null: the pump curve's own type
  // Adds one more empty line after the whole block, besides the one that follows each curve, even
  // when the block wrote no curve.
  bool emptyLineAfter;
};

// The order here is the order of the blocks in the section. WriteCurves uses this table both to
// test for curves and to write them, so a new list needs only a new entry.
const CCurveBlock kCurveBlocks[] = {
    {eCurveCtrl, &CSysData::m_arrCurveCtrl, L"CONTROL", true},
    {eCurveDistri, &CSysData::m_arrCurveDistri, L"DIVERSION", true},
    {eCurvePump, &CSysData::m_arrCurvePump, nullptr, true},
    {eCurveProperty, &CSysData::m_arrCurveProperty, L"RATING", true},
    {eCurveStore, &CSysData::m_arrCurveStore, L"STORAGE", true},
    {eCurveTide, &CSysData::m_arrCurveTide, L"TIDAL", false},
    {eCurveShape, &CSysData::m_arrCurveShape, L"SHAPE", false},  // only those of custom cross-sections
};

void WriteCurveBlock(CInpContext& ctx, const CCurveBlock& block) {
  ctx.ForEachDefined(
      block.kind, ctx.lib->*block.curves, [&ctx, &block](const CEDPumpCurveEdit& curve, const CString& id) {
        const wchar_t* keyword =
            block.keyword ? block.keyword : InpText::Keyword(kPumpCurveTypes, curve.GetPumpType(), L"PUMP1");
        ctx.out.Description(curve.GetDesc());
        // lists of different lengths give no points
        AcArray<double> x, y;
        const int count = curve.GetXYData(x, y);
        // A storage curve of three points gives three rows with STORAGE on the first and a blank
        // type on the others. With a count of 0 only the description and the empty line are
        // written.
        for (int i = 0; i < count; ++i) {
          ctx.out.Row(kTableRow,
                      {CInpCell::Name(id), i == 0 ? keyword : L"", CInpCell::Number(x[i]), CInpCell::Number(y[i])});
        }
        ctx.out.EmptyLine();
      });
  if (block.emptyLineAfter) ctx.out.EmptyLine();
}

// ---- [TIMESERIES]

// Format: Name (17 bytes) Date Time Value (11 each)
const CInpLayout kSeriesTitles({15, 9, 9, 9});

// A date or time text as one token (blank when empty).
CInpCell TimeText(CString text) {
  // The parameter is a copy, so trimming leaves the caller's array as it was.
  text.Trim();
  return CInpCell(InpText::Text(text));
}

void WriteSeries(CInpWriter& out, const CEDTimeSeries& series, const CString& id) {
  CStringArray dates, times;
  AcArray<double> values;
  series.GetDateArr(dates);
  series.GetTimeArr(times);
  series.GetValueArr(values);
  // A row needs both a time and a value, so the shorter list sets the count, and dates do not
  // limit it: 5 values, 4 times and 2 dates give 4 rows, the last two with a blank date.
  const int count = std::min(values.length(), static_cast<int>(times.GetSize()));
  out.Description(series.GetDesc());
  for (int i = 0; i < count; ++i) {
    out.Row(kTableRow, {CInpCell::Name(id), i < dates.GetSize() ? TimeText(dates[i]) : CInpCell(L""),
                        TimeText(times[i]), CInpCell::Number(values[i])});
  }
  out.EmptyLine();
}

// ---- [PATTERNS]

// Format: Name (17) Type (11) six or seven factors (11 each)
const CInpLayout kPatternTitles({15, 9, 9});
const CInpLayout kPatternDashes({17, 11, 11});
// Name and type, then six factor fields; the last row of a short pattern passes fewer cells than
// the layout has fields.
const CInpLayout kPatternRow6({17, 11, 11, 11, 11, 11, 11, 11});
const CInpLayout kPatternRow7({17, 11, 11, 11, 11, 11, 11, 11, 11});

// The rows of a kind of pattern (PatternType order).
struct CPatternForm {
  const wchar_t* keyword;
  int rows;
  int perRow;
  // Refers to a layout at namespace scope, which lives as long as the table does.
  const CInpLayout& layout;
};
const CPatternForm kPatternForms[] = {
    {L"MONTHLY", 2, 6, kPatternRow6},
    {L"DAILY", 1, 7, kPatternRow7},
    {L"HOURLY", 4, 6, kPatternRow6},
    {L"WEEKEND", 4, 6, kPatternRow6},
};

// The pattern's factors, six (or seven) to a row, as far as its list goes
// (the engine keeps 1.0 for the factors not given); a short list is logged.
void WritePatternRows(CInpWriter& out, const CEDPattern& pattern, const CString& id) {
  const int type = pattern.GetPatType();
  // A type outside the table has no row form, so no factor row is written; WritePatterns still
  // writes the description and the empty line.
  if (type < 0 || type >= static_cast<int>(std::size(kPatternForms))) return;
  const CPatternForm& form = kPatternForms[type];
  AcArray<double> factors;
  const int stored = pattern.GetfactorArr(factors);
  const int full = form.rows * form.perRow;
  if (stored < full) {
    LogWarn(L"输入文件: 时间模式%s只有%d个乘子 (%s需要%d个), 其余按1.0计", id, stored, form.keyword, full);
  }
  // Factors beyond the full number are ignored: a DAILY pattern with 9 stored writes 7.
  const int count = std::min(stored, full);
  for (int row = 0; row < form.rows; ++row) {
    const int first = row * form.perRow;
    // An HOURLY pattern with 8 factors writes factors 0 to 5, then 6 and 7, and stops at row 2,
    // whose first index 12 is past the end. Row 0 is exempt, so a pattern without factors still
    // gets its name and keyword.
    if (row > 0 && first >= count) break;
    std::vector<CInpCell> cells = {CInpCell::Name(id), row == 0 ? form.keyword : L""};
    for (int i = first; i < std::min(first + form.perRow, count); ++i) cells.push_back(CInpCell::Number(factors[i]));
    out.Row(form.layout, cells);
  }
}

// ARG is left open so that lists declared with different CArray argument types can both be passed.
template <class ARG>
void WritePatterns(CInpContext& ctx, ZelTypeDef kind, const CArray<CEDPattern, ARG>& patterns) {
  ctx.ForEachDefined(kind, patterns, [&ctx](const CEDPattern& pattern, const CString& id) {
    ctx.out.Description(pattern.GetDesc());
    WritePatternRows(ctx.out, pattern, id);
    ctx.out.EmptyLine();
  });
}

}  // namespace

int WriteCurves(CInpContext& ctx) {
  if (!ctx.lib) return 0;
  // Tests the sizes of the library lists, before ForEachDefined selects curves; a library whose
  // curves are all left out therefore still gets the header and title rows.
  const bool any = std::any_of(std::begin(kCurveBlocks), std::end(kCurveBlocks),
                               [&ctx](const CCurveBlock& b) { return (ctx.lib->*b.curves).GetSize() > 0; });
  if (!any) return 0;
  ctx.out.Header(L"CURVES");
  ctx.out.Row(kCurveTitles, {L";;名称", L"类型", L"X值", L"Y值"});
  ctx.out.Row(kTableDashes, {kInpDashLead, kDash11, kDash11, kDash11});
  for (const CCurveBlock& block : kCurveBlocks) WriteCurveBlock(ctx, block);
  return 1;
}

int WriteTimeSeries(CInpContext& ctx) {
  const CSysData* lib = ctx.lib;
  // These must be the same four lists as are written below: one missing here would be dropped
  // whenever it is the only list with entries.
  if (!lib || (lib->m_arrTimeSeries.GetSize() == 0 && lib->m_arrTSFlowGross.GetSize() == 0 &&
               lib->m_arrTSTemperature.GetSize() == 0 && lib->m_arrTSEvaporation.GetSize() == 0)) {
    return 0;
  }
  ctx.out.Header(L"TIMESERIES");
  ctx.out.Row(kSeriesTitles, {L";;名称", L"日期", L"时间", L"数值"});
  ctx.out.Row(kTableDashes, {kInpDashLead, kDash11, kDash11, kDash11});
  const auto write = [&ctx](const CEDTimeSeries& series, const CString& id) { WriteSeries(ctx.out, series, id); };
  // Each kind must be paired with its own list, since ForEachDefined takes the two together to
  // supply the id of each item.
  ctx.ForEachDefined(eTimeSeries, lib->m_arrTimeSeries, write);
  ctx.ForEachDefined(eTSFlowGross, lib->m_arrTSFlowGross, write);
  ctx.ForEachDefined(eTSTemperature, lib->m_arrTSTemperature, write);
  ctx.ForEachDefined(eTSEvaporation, lib->m_arrTSEvaporation, write);
  return 1;
}

int WritePattern(CInpContext& ctx) {
  const CSysData* lib = ctx.lib;
  // One non-empty list is enough to open the section; the call for the other then adds nothing.
  if (!lib || (lib->m_arrPattern.GetSize() == 0 && lib->m_arrRecoveryPattern.GetSize() == 0)) return 0;
  ctx.out.Header(L"PATTERNS");
  ctx.out.Row(kPatternTitles, {L";;名称", L"类型", L"乘子"});
  ctx.out.Row(kPatternDashes, {kInpDashLead, kDash11, CInpCell::Dashes(12)});
  WritePatterns(ctx, ePattern, lib->m_arrPattern);
  WritePatterns(ctx, eRecoveryPattern, lib->m_arrRecoveryPattern);
  return 1;
}

}  // namespace InpSections
