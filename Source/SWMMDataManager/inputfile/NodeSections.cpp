// The node sections of the input file.
#include "inputfile/NodeSections.h"

#include <vector>

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "services/Log.h"

using namespace SysEntity;
using InpText::Keyword;
using InpText::StarIfEmpty;

namespace InpSections {
namespace {

// Writes the four node sections: junctions, outfalls, dividers and storage units. Each writer
// returns 0 without output when its array is empty; otherwise it writes the titles and then, for
// each object ForEachDefined passes, a description and one row. Cells are matched to layout
// columns by position, so the rows whose shape depends on a type code pick the layout together
// with the cells. Names of curves, time series and links go through ctx.Required, which also gets
// the owner and the field as text.
const CInpCell kDash9 = CInpCell::Dashes(9);
const CInpCell kDash11 = CInpCell::Dashes(11);

// ---- [JUNCTIONS]

// Format: Name (17) Elev MaxDepth InitDepth SurDepth PondedArea (11 each)
const CInpLayout kJunctionRow({17, 11, 11, 11, 11, 11});

// ---- [OUTFALLS]

// Format: Name (17) Elev (11) Type (11) Stage/Curve/Series (17 bytes)  Gate (4)
const CInpLayout kOutfallTitles({17, 11, 11, 17, 4});
// Column indexes count from 0, so both calls change the fourth column, the stage or table name.
// They work on a copy: kOutfallTitles is const and still lays out the title and dash rows.
const CInpLayout kOutfallRow = kOutfallTitles.Bytes(3).Gap(3, 2);

// The outfall type code is the index into this table, so the order must follow the codes; swapping
// two entries would write a wrong keyword without any compile error.
const wchar_t* const kOutfallTypes[] = {L"FREE", L"NORMAL", L"FIXED", L"TIDAL", L"TIMESERIES"};

// Gives the one cell whose meaning depends on the outfall type: a number for a fixed stage, a
// curve name for a tidal one, a series name for a time series. The keyword cell beside it comes
// from the same type code, so a new type needs a change both here and in kOutfallTypes.
CInpCell OutfallStage(const CInpContext& ctx, const CEDOutfall& outfall, const CString& id) {
  switch (outfall.GetOutfallType()) {
    case eOutfallFixed:
      return CInpCell::Number(outfall.GetFixedStage());
    case eOutfallTidal:
      return CInpCell::Name(
          ctx.Required(InpSpace::kCurve, StarIfEmpty(outfall.GetTideCurve()), L"排放口" + id, L"潮汐曲线"));
    case eOutfallTimeSeries:
      return CInpCell::Name(
          ctx.Required(InpSpace::kSeries, StarIfEmpty(outfall.GetStageSeries()), L"排放口" + id, L"水位时间序列"));
    default:
      // Free and normal outfalls have no stage data. The blank cell still takes its place in the
      // row, so the gate value stays in the fifth column.
      return CInpCell(L"");
  }
}

// ---- [DIVIDERS]

// Format: Name (17) Elev (11) Link (17) Type (11) Parameters... (11 each)
const CInpLayout kDividerTitles({17, 11, 17, 11, 11});
// ... CUTOFF CutFlow, then MaxDepth InitDepth SurDepth PondedArea
const CInpLayout kCutoffRow({17, 11, 17, 11, 11, 11, 11, 11, 11});
// ... TABULAR(11, no blank)Curve (17 bytes), then the four depths
const CInpLayout kTabularDividerRow = CInpLayout({17, 11, 17, 11, 17, 11, 11, 11, 11}).Tight(3).Bytes(4);
// ... WEIR Qmin Hmax Cw, then the four depths
const CInpLayout kWeirDividerRow({17, 11, 17, 11, 11, 11, 11, 11, 11, 11, 11});
// ... OVERFLOW, then the four depths
const CInpLayout kOverflowRow({17, 11, 17, 11, 11, 11, 11, 11});

// ---- [STORAGE]

// Format: Name (17) Elev MaxDepth InitDepth (9 each) Shape (11) Curve or
// A1 A2 A0, SurDepth, Fevap, Psi Ksat IMD (9 each)
const CInpLayout kStorageRow({17, 9, 9, 9, 11, 9, 9, 9, 9, 9, 9, 9, 9});
// Twelve columns instead of thirteen: the last two, 13 wide each, carry the words "Infiltration
// Parameters" across the three 9 wide seepage columns of kStorageRow.
const CInpLayout kStorageTitles2({17, 9, 9, 9, 11, 9, 9, 9, 9, 9, 13, 13});
// ... TABULAR (11)  Curve (9 bytes) ...
const CInpLayout kTabularStorageRow = kStorageRow.Gap(4, 2).Bytes(5);

// The field after the shape's curve or coefficients: SWMM 5.2 reads it as
// the surcharge depth, so the storage unit's ponded area cannot go there.
CInpCell StorageSurchargeDepth(const CEDStorage& storage) {
  // A ponded area of 50, say, is logged and the cell is still 0; only the warning depends on the
  // value.
  if (storage.GetPondedArea() != 0.0) {
    LogWarn(L"输入文件: 蓄水设施%s的积水面积%g不写入 (该列为超载深度), 写为0", storage.GetId(),
            storage.GetPondedArea());
  }
  return CInpCell::Number(0.0);
}

// Psi Ksat IMD of the seepage, or three blanks when Ksat is 0 (no seepage).
void AppendSeepage(std::vector<CInpCell>& cells, const CGrnAmpt& seepage) {
  if (seepage.GetKs() == 0.0) {
    // The blanks keep the cell count at the thirteen columns of the storage layouts.
    cells.insert(cells.end(), 3, CInpCell(L""));
    return;
  }
  cells.push_back(CInpCell::Number(seepage.GetS()));
  cells.push_back(CInpCell::Number(seepage.GetKs()));
  cells.push_back(CInpCell::Number(seepage.GetInitLoss()));
}

}  // namespace

int WriteNode(CInpContext& ctx) {
  const auto& junctions = ctx.dm.m_arrNode;
  if (junctions.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Section(L"JUNCTIONS", kJunctionRow,
              {{L";;", L"Invert", L"Max", L"Init", L"Surcharge", L"Ponded"},
               {L";;Name", L"Elev.", L"Depth", L"Depth", L"Depth", L"Area"},
               {kInpDashLead, kDash11, kDash11, kDash11, kDash11, kDash11}});
  ctx.ForEachDefined(eNode, junctions, [&out](const CEDNode& node, const CString& id) {
    out.Description(node.GetDesc());
    out.Row(kJunctionRow, {CInpCell::Name(id), CInpCell::Number(node.GetInvertElev()),
                           CInpCell::Number(node.GetFullDepth()), CInpCell::Number(node.GetInitDepth()),
                           CInpCell::Number(node.GetSurDepth()), CInpCell::Number(node.GetPondedArea())});
  });
  return 1;
}

int WriteOutfall(CInpContext& ctx) {
  const auto& outfalls = ctx.dm.m_arrOutfall;
  if (outfalls.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Section(L"OUTFALLS", kOutfallTitles,
              {{L";;", L"Invert", L"Outfall", L"Stage/Table", L"Tide"},
               {L";;Name", L"Elev.", L"Type", L"Time Series", L"Gate"},
               {kInpDashLead, kDash11, kDash11, CInpCell::Dashes(17), CInpCell::Dashes(5)}});
  ctx.ForEachDefined(eOutfall, outfalls, [&ctx, &out](const CEDOutfall& outfall, const CString& id) {
    out.Description(outfall.GetDesc());
    // An unknown type code falls back to FREE, and OutfallStage returns a blank for it, so the two
    // cells agree.
    out.Row(kOutfallRow, {CInpCell::Name(id), CInpCell::Number(outfall.GetInvertElev()),
                          Keyword(kOutfallTypes, outfall.GetOutfallType(), L"FREE"), OutfallStage(ctx, outfall, id),
                          CInpCell::YesNo(outfall.GetHasFlapGate() != 0)});
  });
  return 1;
}

int WriteDivider(CInpContext& ctx) {
  const auto& dividers = ctx.dm.m_arrDivider;
  if (dividers.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Section(L"DIVIDERS", kDividerTitles,
              {{L";;", L"Invert", L"Diverted", L"Divider", L""},
               {L";;Name", L"Elev.", L"Link", L"Type", L"Parameters"},
               {kInpDashLead, kDash11, CInpCell::Dashes(17), kDash11, kDash11}});
  ctx.ForEachDefined(eDivider, dividers, [&ctx, &out](const CEDDivider& divider, const CString& id) {
    const CString item = L"分流器" + id;
    // These three cells open every divider row; the switch adds the keyword and its parameters,
    // and the loop after it the last four values.
    std::vector<CInpCell> cells = {
        CInpCell::Name(id), CInpCell::Number(divider.GetInvertElev()),
        CInpCell::Name(ctx.Required(InpSpace::kLink, StarIfEmpty(divider.Getlink()), item, L"分流管段"))};
    // The layout must have as many columns as the cells its case collects: CUTOFF 3 + 2 + 4 = 9,
    // TABULAR 3 + 2 + 4 = 9, WEIR 3 + 4 + 4 = 11, OVERFLOW 3 + 1 + 4 = 8. A parameter added to a
    // case needs a column in its layout too.
    const CInpLayout* layout = &kCutoffRow;
    switch (divider.GetDividerType()) {
      case eDividerTabular:
        layout = &kTabularDividerRow;
        cells.push_back(L"TABULAR");
        cells.push_back(CInpCell::Name(ctx.Required(InpSpace::kCurve, divider.GetFlowCurve(), item, L"分流曲线")));
        break;
      case eDividerWeir:
        layout = &kWeirDividerRow;
        cells.push_back(L"WEIR");
        cells.push_back(CInpCell::Number(divider.GetqMin()));
        cells.push_back(CInpCell::Number(divider.GetdhMax()));
        cells.push_back(CInpCell::Number(divider.GetcWeir()));
        break;
      case eDividerOverflow:
        layout = &kOverflowRow;
        cells.push_back(L"OVERFLOW");
        break;
      // Cutoff dividers and unknown type codes both end here, which is why layout starts out as
      // kCutoffRow.
      default:
        cells.push_back(L"CUTOFF");
        cells.push_back(CInpCell::Number(divider.GetCutFlow()));
        break;
    }
    // The order is fixed by the row format: maximum, initial and surcharge depth, then the ponded
    // area, which is an area despite the loop variable's name.
    for (double depth :
         {divider.GetFullDepth(), divider.GetInitDepth(), divider.GetSurDepth(), divider.GetPondedArea()}) {
      cells.push_back(CInpCell::Number(depth));
    }
    // The description has to go out directly before the row it belongs to.
    out.Description(divider.GetDesc());
    out.Row(*layout, cells);
  });
  return 1;
}

int WriteStorage(CInpContext& ctx) {
  const auto& units = ctx.dm.m_arrStorage;
  if (units.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  // Section takes a single layout for its title rows, but the second title row here has its own,
  // so the header and the three rows are written one by one.
  out.Header(L"STORAGE");
  out.Row(kStorageRow,
          {L";;", L"Invert", L"Max.", L"Init.", L"Storage", L"Curve", L"", L"", L"Ponded", L"Evap.", L"", L"", L""});
  out.Row(kStorageTitles2, {L";;Name", L"Elev.", L"Depth", L"Depth", L"Curve", L"Params", L"", L"", L"Area", L"Frac.",
                            L"Infiltration", L"Parameters"});
  out.Row(kStorageRow, {kInpDashLead, kDash9, kDash9, kDash9, kDash11, kDash9, kDash9, kDash9, kDash9, kDash9, kDash9,
                        kDash9, kDash9});
  ctx.ForEachDefined(eStorage, units, [&ctx, &out](const CEDStorage& storage, const CString& id) {
    std::vector<CInpCell> cells = {CInpCell::Name(id), CInpCell::Number(storage.GetInvertElev()),
                                   CInpCell::Number(storage.GetFullDepth()), CInpCell::Number(storage.GetInitDepth())};
    // Any shape code other than tabular is written as FUNCTIONAL. The flag is kept because the
    // layout chosen at the end must agree with the cells collected here.
    const bool tabular = storage.GetStoType() == eStorageTabular;
    if (tabular) {
      cells.push_back(L"TABULAR");
      cells.push_back(CInpCell::Name(
          ctx.Required(InpSpace::kCurve, StarIfEmpty(storage.GetACurve()), L"蓄水设施" + id, L"面积曲线")));
      // A curve fills one cell where the functional shape fills three. With the two blanks both
      // shapes have eight cells at this point, and the surcharge depth is the ninth in either
      // case.
      cells.insert(cells.end(), 2, CInpCell(L""));
    } else {
      cells.push_back(L"FUNCTIONAL");
      // The order is A1, A2, A0, for a surface area of A1 * depth^A2 + A0: with 10, 1 and 50, a
      // depth of 2 gives an area of 70.
      cells.push_back(CInpCell::Number(storage.GetACoeff()));
      cells.push_back(CInpCell::Number(storage.GetAExpon()));
      cells.push_back(CInpCell::Number(storage.GetAConst()));
    }
    cells.push_back(StorageSurchargeDepth(storage));
    cells.push_back(CInpCell::Number(storage.GetFEvap()));
    AppendSeepage(cells, storage.Getinfil());
    out.Description(storage.GetDesc());
    out.Row(tabular ? kTabularStorageRow : kStorageRow, cells);
  });
  return 1;
}

}  // namespace InpSections
