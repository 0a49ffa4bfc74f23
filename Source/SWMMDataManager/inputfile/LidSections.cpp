// The LID and groundwater sections of the input file.
#include "inputfile/LidSections.h"

#include <iterator>
#include <vector>

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "inputfile/LidReportFolder.h"
#include "inputfile/SectionTools.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace InpSections {
namespace {

// ---- [LID_CONTROLS]

// Format: NAME (17 bytes) TYPE/LAYER and seven parameters (11 wide each)
const CInpLayout kLidTitles({17, 11, 11});
// A parameter row has nine fields, the name, the keyword and up to seven values, while the title
// rows fill only three. Bytes returns a copy, so only this layout measures its first field in file
// bytes, and a Chinese name does not push the values out of their columns.
const CInpLayout kLidRow = CInpLayout({17, 11, 11, 11, 11, 11, 11, 11, 11}).Bytes(0);
const wchar_t* const kDash11 = L"-----------";

// The enumerators' values index kWords in LayerKeyword, so a layer added or moved here must take
// the same position there.
enum class Layer { kSurface, kSoil, kPavement, kStorage, kDrain };

// The type line's keyword of each LID type and the layer lines after it.
struct LidTypeRow {
  const wchar_t* keyword;
  std::vector<Layer> layers;
  bool fixedLayers;  // soil, storage and drain written with the fixed values of a simple bio-retention cell
};
// The row is picked by the number GetlidType() returns, so the order of rows matters. Several
// types share a keyword: BC stands at indexes 0, 5 and 7, RB at 3 and 6.
const LidTypeRow kLidTypes[] = {
    {L"BC", {Layer::kSurface, Layer::kSoil, Layer::kStorage, Layer::kDrain}, false},
    {L"IT", {Layer::kSurface, Layer::kStorage, Layer::kDrain}, false},
    {L"PP", {Layer::kSurface, Layer::kPavement, Layer::kStorage, Layer::kDrain}, false},
    {L"RB", {Layer::kStorage, Layer::kDrain}, false},
    {L"VS", {Layer::kSurface}, false},
    {L"BC", {Layer::kSurface, Layer::kSoil, Layer::kStorage, Layer::kDrain}, true},
    {L"RB", {Layer::kStorage, Layer::kDrain}, false},
    {L"BC", {Layer::kSurface, Layer::kSoil, Layer::kStorage, Layer::kDrain}, true},
};
// This stops the build when the row count and the last type's value drift apart. It checks only
// the count, so two swapped rows would still compile.
static_assert(std::size(kLidTypes) == eLidBioRetention7 + 1, "one row per LID type");

// Returns a row of the static table, or null for a number outside it. WriteControl and
// WriteLidEdit both ask here, so a control that gets no type line gets no usage row either.
const LidTypeRow* LidTypeOf(const CEDLidControl& control) {
  const int type = control.GetlidType();
  return type >= 0 && static_cast<size_t>(type) < std::size(kLidTypes) ? &kLidTypes[type] : nullptr;
}

// The values of a layer record in the order of its line.
template <class TLayer>
std::vector<CInpCell> ValuesOf(const TLayer& layer) {
  std::vector<CInpCell> cells;
  // The order in which Fields visits the members becomes the order of the values on the line, so
  // reordering it there moves parameters to other columns. The visitor uses only the value and
  // ignores the name and whatever else is passed.
  TLayer::Fields(layer, [&cells](const wchar_t*, const double& v, auto...) { cells.push_back(CInpCell::Number(v)); });
  return cells;
}

// Gives the cells that follow the name and the layer keyword. With `fixed` set, the soil, storage
// and drain values are constants, but the surface layer still comes from the control.
std::vector<CInpCell> LayerValues(const CEDLidControl& c, Layer layer, bool fixed) {
  switch (layer) {
    case Layer::kSurface:
      return ValuesOf(c.GetSurface());
    case Layer::kSoil:
      // Seven texts fill the seven parameter fields exactly. They are plain cells, so they appear
      // as typed here and skip the rounding of CInpCell::Number.
      if (fixed) return {L"3000", L"0.99", L"0.232", L"0.116", L"3.302", L"10.0", L"88.9"};
      return ValuesOf(c.GetSoil());
    case Layer::kPavement:
      return ValuesOf(c.GetPave());
    case Layer::kStorage:
      // The third value, the transmissivity, is the one storage value still taken from the
      // control.
      if (fixed) return {L"0.1", L"10", CInpCell::Number(c.GetStorage().Gettransmissivity()), L"0"};
      return ValuesOf(c.GetStorage());
    case Layer::kDrain:
      if (fixed) return {L"0.0", L"0.5", L"0.0", L"6.0"};
      return ValuesOf(c.GetDrain());
  }
  return {};
}

// The enumerator is used as an index without a range check, so kWords needs one word per Layer.
const wchar_t* LayerKeyword(Layer layer) {
  static const wchar_t* const kWords[] = {L"SURFACE", L"SOIL", L"PAVEMENT", L"STORAGE", L"DRAIN"};
  return kWords[static_cast<int>(layer)];
}

// The control's pollutant removals as the engine's REMOVALS line: pairs of
// a pollutant the file defines and a percentage of 0 to 100 (others logged
// and left out); no line without such a pair.
void WriteRemovals(CInpContext& ctx, const CEDLidControl& control, const CString& id) {
  CArray<CPollutRemovePercent> removals;
  control.GetPollutRemovePercentArray(removals);
  // The line starts with two cells and each accepted pair adds two more, all on one row. With four
  // pairs there are ten cells, one more than kLidRow has fields, and the tenth is appended after
  // one blank.
  std::vector<CInpCell> cells = {CInpCell::Name(id), L"REMOVALS"};
  for (const CPollutRemovePercent& r : removals) {
    if (!ctx.names.Defines(InpSpace::kPollutant, r.GetPollutName())) {
      LogWarn(L"输入文件: LID控制%s的去除率所指污染物%s不在输入文件中, 不写", id, r.GetPollutName());
      continue;
    }
    // The test is written as a negated range so that a NaN, which fails both comparisons, is
    // rejected too. The limits 0 and 100 themselves pass.
    if (!(r.GetRemovePercent() >= 0.0 && r.GetRemovePercent() <= 100.0)) {
      LogWarn(L"输入文件: LID控制%s对%s的去除率%g不在0到100之间, 不写", id, r.GetPollutName(), r.GetRemovePercent());
      continue;
    }
    cells.push_back(CInpCell::Name(ctx.names.Reference(InpSpace::kPollutant, r.GetPollutName())));
    cells.push_back(CInpCell::Number(r.GetRemovePercent()));
  }
  // More than two cells means that at least one pair was accepted.
  if (cells.size() > 2) ctx.out.Row(kLidRow, cells);
}

// A control's type line, layer lines and removals; a control of an unknown
// type writes nothing. Every control ends with an empty line.
void WriteControl(CInpContext& ctx, const CEDLidControl& control, const CString& id) {
  if (const LidTypeRow* type = LidTypeOf(control)) {
    ctx.out.Row(kLidRow, {CInpCell::Name(id), type->keyword});
    for (Layer layer : type->layers) {
      // Each layer line repeats the control's name. A control of type 0 therefore gives five rows:
      // BC, SURFACE, SOIL, STORAGE and DRAIN, then perhaps REMOVALS.
      std::vector<CInpCell> cells = {CInpCell::Name(id), LayerKeyword(layer)};
      for (CInpCell& v : LayerValues(control, layer, type->fixedLayers)) cells.push_back(std::move(v));
      ctx.out.Row(kLidRow, cells);
    }
    WriteRemovals(ctx, control, id);
  }
  ctx.out.EmptyLine();
}

// ---- [LID_USAGE]

// Format: SUBCATCHMENT LID (17 bytes each) NUMBER (8) AREA WIDTH INITSAT FROMIMP TOPERV (11 wide each)
//         REPORTFILE (17) DRAINTO (11)
const CInpLayout kUsageTitles({17, 17, 8, 11, 11, 11, 11, 11, 17, 11});
// Both leading fields hold names that may contain Chinese characters, so both count file bytes.
// The title layout has the same widths in characters.
const CInpLayout kUsageRow = CInpLayout({17, 17, 8, 11, 11, 11, 11, 11, 17, 11}).Bytes(0).Bytes(1);

// The area of one unit in square metres: a percentage of the subcatchment
// (hectares), a volume over the control's storage height (millimetres; a
// height of 0 or less counts as one metre, logged), or the area as given.
double UnitArea(const CEDLidEdit& u, const CEDLidControl& control, double subcatchmentHectares) {
  const double value = u.GetdUnitArea();
  switch (u.GetIsRecArea()) {
    case eLidUnitPercent:
      // For example, 5 percent of a subcatchment of 2 hectares is 5 * 0.01 * 2 * 10000 = 1000
      // square metres.
      return value * 0.01 * subcatchmentHectares * 10000.0;
    case eLidUnitVolume: {
      const double height = control.GetStorage().Gethight();
      // The height is in millimetres, so a volume of 30 over a height of 300 gives 30 / 0.3 = 100.
      // The test above keeps a zero height out of the division.
      if (height > 0) return value / (height / 1000.0);
      LogWarn(L"输入文件: LID控制%s的蓄水层高度不大于0, 其容积按1米深换算面积", control.GetId());
      return value / 1.0;
    }
    default:
      return value;
  }
}

// ---- [AQUIFERS] and [GROUNDWATER]

// Format: NAME (17 bytes) and twelve parameters (7 wide each)
const CInpLayout kAquiferTitles({17, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
const CInpLayout kAquiferRow = CInpLayout({17, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}).Bytes(0);
// Format: SUBCATCHMENT AQUIFER (17 bytes each) NODE (17) and eight parameters (7 wide each)
const CInpLayout kGroundwaterTitles({17, 17, 17, 7, 7, 7, 7, 7, 7, 7, 7});
// Widths count characters, and a Chinese character usually takes two columns, so each field is
// narrowed by its title's Chinese characters. The first title has five (17 - 5 = 12), the second
// three (14) and the third two (15).
const CInpLayout kGroundwaterChineseTitles({12, 14, 15, 7, 7, 7, 7, 7, 7, 7, 7});
const CInpLayout kGroundwaterRow = CInpLayout({17, 17, 17, 7, 7, 7, 7, 7, 7, 7, 7}).Bytes(0).Bytes(1);
const wchar_t* const kDash7 = L"-------";
const wchar_t* const kDash8 = L"--------";
const wchar_t* const kDash17 = L"-----------------";

}  // namespace

int WriteLidControl(CInpContext& ctx) {
  if (!ctx.lib || ctx.lib->m_arrLidControl.GetSize() == 0) return 0;
  const CDMOptions& o = ctx.dm.m_Options;
  // This leaves before either header is written. Way 1 with mode 1 goes on, and WriteLidEdit then
  // drops the roof controls; mode 2 matters only together with way 1.
  if (o.SubCatchCalcWay == 0 || (o.SubCatchCalcWay == 1 && o.FCLidMode == 2)) return 1;
  CInpWriter& out = ctx.out;
  out.Header(L"LID_CONTROLS");
  out.Row(kLidTitles, {L";;", L"Type/Layer", L"Parameters"});
  out.Row(kLidTitles, {kDashFirst, kDash11, kDash11});
  ctx.ForEachDefined(eLidControl, ctx.lib->m_arrLidControl,
                     [&ctx](const CEDLidControl& control, const CString& id) { WriteControl(ctx, control, id); });
  // The usage section must follow directly: its header brings no empty line of its own, because
  // WriteControl ends each control with one.
  WriteLidEdit(ctx);
  return 1;
}

int WriteLidEdit(CInpContext& ctx) {
  CInpWriter& out = ctx.out;
  out.Header(L"LID_USAGE", false);
  out.Row(kUsageTitles, {L";;Subcatchment", L"LID Process", L"Number", L"Area", L"Width", L"InitSatur", L"FromImprv",
                         L"ToPerv", L"Report File", L"DrainTo"});
  out.Row(kUsageTitles,
          {kDashFirst, kDash17, L"--------", kDash11, kDash11, kDash11, kDash11, kDash11, kDash17, L"------------"});
  // Called once, before any row, because it deletes the plain files left in the report folder. The
  // returned text is the start of each default report name below.
  const CString reportPrefix = PrepareLidReportFolder(ctx.inputPath);
  // The library is tested again because this function is also declared in the header and can be
  // called without the check in WriteLidControl.
  const CFirstById<CEDLidControl, const CEDLidControl&> controls(ctx.lib ? &ctx.lib->m_arrLidControl : nullptr);
  const bool skipRoofs = ctx.dm.m_Options.FCLidMode == 1;
  CArray<CEDLidEdit> usages;
  ctx.ForEachDefined(eSubcatch, ctx.dm.m_arrSubcatchYS, [&](const CEDSubcatch& sc, const CString& id) {
    // The array is shared by all subcatchments and emptied for each, so no usage carries over from
    // the one before.
    usages.RemoveAll();
    sc.GetlidEditArr(usages);
    int report = 1;  // the number of the next default report file of this subcatchment
    for (const CEDLidEdit& u : usages) {
      const CString name = u.GetsLidcontrl();
      // The name is tested for the word for "roof" before the control is looked up, so a skipped
      // roof usage leaves no warning in the log.
      if (skipRoofs && name.Find(L"屋顶") >= 0) continue;
      const CEDLidControl* control = controls.Find(name);
      if (!control || !LidTypeOf(*control)) {
        LogWarn(L"输入文件: 子汇水面积%s所用LID控制%s不在输入文件中, 不写这一行", id, name);
        continue;
      }
      const CString lid = ctx.names.Reference(InpSpace::kLid, name);
      // A report name of blanks alone becomes empty here and so gets a default name.
      const CString ownReport = TrimmedRight(u.GetsRetFile());
      // The number advances only when a default name is built: usages with no name, an own name
      // and no name get 1, none and 2. It keeps the names apart when a subcatchment uses one
      // control twice, as in S1-1-A.txt and S1-2-A.txt. The quotes keep a path with blanks one
      // token.
      const CInpCell reportCell = ownReport.IsEmpty()
                                      ? CInpCell(L"\"" + LidReportFileName(reportPrefix, id, report++, lid) + L"\"")
                                      : CInpCell::Text(ownReport);
      out.Row(kUsageRow, {CInpCell::Name(id), CInpCell::Name(lid), CInpCell::Int(u.GetnRepUnits()),
                          CInpCell::Number6(UnitArea(u, *control, sc.GetArea())), CInpCell::Number(u.GetdWidth()),
                          CInpCell::Number(u.GetdInitPercent()), CInpCell::Number(u.GetdAreaPercent()),
                          CInpCell::Int(u.GetbOut()), reportCell,
                          CInpCell::Name(ctx.names.Reference({InpSpace::kNode, InpSpace::kSubcatch}, u.GetDrainTo()))});
    }
  });
  return 1;
}

int WriteAquifer(CInpContext& ctx) {
  // This check covers both sections: without aquifers in the library, [GROUNDWATER] is not written
  // either.
  if (!ctx.lib || ctx.lib->m_arrAquifer.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Header(L"AQUIFERS");
  out.Row(kAquiferTitles, {L";;", L"Por-", L"Wilt", L"Field", L"Hyd", L"Cond", L"Tens", L"Upper", L"Lower", L"Lower",
                           L"Bottom", L"Water", L"Upper"});
  out.Row(kAquiferTitles, {L";;Name", L"osity", L"Point", L"Capac", L"Cond", L"Slope", L"Slope", L"Evap", L"Evap",
                           L"Loss", L"Elev", L"Table", L"Moist"});
  out.Row(kAquiferTitles,
          {kDashFirst, kDash7, kDash7, kDash7, kDash8, kDash8, kDash8, kDash7, kDash7, kDash7, kDash7, kDash7, kDash7});
  ctx.ForEachDefined(eAquifer, ctx.lib->m_arrAquifer, [&out](const CEDAquifer& a, const CString& id) {
    std::vector<CInpCell> cells = {CInpCell::Name(id)};
    // The order of this list is the column order of the title rows above. All getters must return
    // double, since a braced list of mixed types does not compile in a range-for.
    for (double v : {a.GetPorosity(), a.GetWiltingPoint(), a.GetFieldCapacity(), a.GetConductivity(),
                     a.GetConductSlope(), a.GetTensionSlope(), a.GetUpperEvapFrac(), a.GetLowerEvapDepth(),
                     a.GetlowerLossCoeff(), a.GetBottomElev(), a.GetWaterTableElev(), a.GetUpperMoisture()}) {
      cells.push_back(CInpCell::Number(v));
    }
    out.Row(kAquiferRow, cells);
  });
  WriteGroundwater(ctx);
  return 1;
}

int WriteGroundwater(CInpContext& ctx) {
  CInpWriter& out = ctx.out;
  out.Header(L"GROUNDWATER");
  out.Row(kGroundwaterTitles, {L";;", L"", L"", L"Surf", L"", L"", L"", L"", L"", L"Fixed", L"GW"});
  out.Row(kGroundwaterChineseTitles,
          {L";;子汇水面积", L"含水层", L"节点", L"Elev", L"A1", L"B1", L"A2", L"B2", L"A3", L"Depth", L"Elev"});
  out.Row(kGroundwaterTitles,
          {kDashFirst, kDash17, kDash17, kDash7, kDash7, kDash7, kDash7, kDash7, kDash7, kDash7, kDash7});
  ctx.ForEachDefined(eSubcatch, ctx.dm.m_arrSubcatchYS, [&ctx, &out](const CEDSubcatch& sc, const CString& id) {
    const CEDGroundwater gw = sc.GetGrdWat();
    // An empty aquifer name means the subcatchment has no groundwater, so it is passed over before
    // any reference is checked.
    if (gw.GetAquifer().IsEmpty()) return;
    const std::optional<CString> aquifer = DefinedReference(ctx, InpSpace::kAquifer, gw.GetAquifer(), id);
    if (!aquifer) return;
    // Only an undefined aquifer drops the row. The node is resolved through Required, which is
    // given the subcatchment and the role of the reference.
    std::vector<CInpCell> cells = {CInpCell::Name(id), CInpCell::Name(*aquifer),
                                   CInpCell::Name(ctx.Required(InpSpace::kNode, gw.GetNode(), L"子汇水面积" + id, L"地下水节点"))};
    // Eight values in the order of the title columns, from the surface elevation to the
    // groundwater elevation.
    for (double v : {gw.GetSurfElev(), gw.GetA1(), gw.GetB1(), gw.GetA2(), gw.GetB2(), gw.GetA3(), gw.GetFixedDepth(),
                     gw.GetNodeElev()}) {
      cells.push_back(CInpCell::Number(v));
    }
    out.Row(kGroundwaterRow, cells);
  });
  return 1;
}

}  // namespace InpSections
