// The shape and control sections of the input file.
#include "inputfile/XsectSections.h"

#include <iterator>
#include <vector>

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace InpSections {
namespace {

// ---- [XSECTIONS]

// Format: Link (17) Shape (13) Geom1 (17 bytes) Geom2 (11 bytes) Geom3 Geom4 Barrels Culvert (11 each)
const CInpLayout kXsectTitles({17, 13, 17, 11, 11, 11, 11, 11});
// Columns 2 and 3, Geom1 and Geom2 counted from 0, are measured in bytes for data rows because
// they can hold names: a transect in Geom1, a shape curve in Geom2.
const CInpLayout kXsectRow = kXsectTitles.Bytes(2).Bytes(3);

// The engine's shape keywords, in the order of the shape codes (XsectType).
const wchar_t* const kShapes[] = {
    L"DUMMY",        L"CIRCULAR",        L"FILLED_CIRCULAR", L"RECT_CLOSED",  L"RECT_OPEN",
    L"TRAPEZOIDAL",  L"TRIANGULAR",      L"PARABOLIC",       L"POWER",        L"RECT_TRIANGULAR",
    L"RECT_ROUND",   L"MODBASKETHANDLE", L"HORIZ_ELLIPSE",   L"VERT_ELLIPSE", L"ARCH",
    L"EGG",          L"HORSESHOE",       L"GOTHIC",          L"CATENARY",     L"SEMIELLIPTICAL",
    L"BASKETHANDLE", L"SEMICIRCULAR",    L"IRREGULAR",       L"CUSTOM",       L"FORCE_MAIN"};
// ConduitShape indexes this table by shape code. The check catches a missing or extra keyword but
// not two in the wrong order, so a new code must go in at the same place in both lists.
static_assert(std::size(kShapes) == eXsectForceMain + 1, "one keyword per shape code");

// Shape keyword and the four size cells of a conduit's cross-section.
std::vector<CInpCell> ConduitShape(const CInpContext& ctx, const CEDLink::CEDXsect& x, const CString& id) {
  // Only the circular and closed rectangular cases below use the deposit thickness; for the other
  // shapes it has no effect on the row.
  const double deposit = x.GetDeposThick();
  const int code = x.GetShapeType();
  switch (code) {
    case eXsectCircular:
      // A deposit changes the keyword, not the diameter: Geom1 1.0 with deposit 0.1 gives
      // FILLED_CIRCULAR 1.0 0.1 0 0, and without deposit CIRCULAR 1.0 0.0 0 0.
      if (deposit > 0.0) {
        return {L"FILLED_CIRCULAR", CInpCell::Number(x.GetGeom1()), CInpCell::Number(deposit), L"0", L"0"};
      }
      return {L"CIRCULAR", CInpCell::Number(x.GetGeom1()), L"0.0", L"0", L"0"};
    case eXsectRectClosed:
      // No filled variant is written for this shape, so the deposit is taken off the height
      // instead: 1.5 high with 0.2 of deposit is written as 1.3.
      return {L"RECT_CLOSED", CInpCell::Number(deposit > 0.0 ? x.GetGeom1() - deposit : x.GetGeom1()),
              CInpCell::Number(x.GetGeom2()), L"0", L"0"};
    case eXsectRectOpen:
      return {L"RECT_OPEN", CInpCell::Number(x.GetGeom1()), CInpCell::Number(x.GetGeom2()), L"0", L"0"};
    case eXsectIrregular:
      // This only warns; WriteXsections still puts the stored barrel count in the row.
      if (x.GetBarrels() > 1) LogWarn(L"输入文件: 管段%s为不规则断面, 引擎只按1个管道计算 (%d个)", id, x.GetBarrels());
      return {L"IRREGULAR",
              CInpCell::Name(ctx.Required(InpSpace::kTransect, x.GetTransSect(), L"管段" + id, L"横断面")), L"0", L"0",
              L"0"};
    case eXsectCustom:
      // The curve name takes the Geom2 cell, and Geom1 stays the full height that the curve is
      // scaled to.
      return {L"CUSTOM", CInpCell::Number(x.GetGeom1()),
              CInpCell::Name(ctx.Required(InpSpace::kCurve, x.GetCurShape(), L"管段" + id, L"形状曲线")), L"0", L"0"};
    default:
      break;
  }
  // This test must come before the table lookup below, which would otherwise read outside kShapes.
  // The row is still written, with empty size cells, so the conduit does not vanish from the
  // section.
  if (code < 0 || code > eXsectForceMain) {
    LogWarn(L"输入文件: 管段%s的断面形状代码%d无效, 写为CIRCULAR且无尺寸", id, code);
    return {L"CIRCULAR", L"", L"", L"0", L"0"};
  }
  return {kShapes[code], CInpCell::Number(x.GetGeom1()), CInpCell::Number(x.GetGeom2()), CInpCell::Number(x.GetGeom3()),
          CInpCell::Number(x.GetGeom4())};
}

// The opening of a weir: a V-notch is a triangle as high as the weir whose
// top width follows from the side slope (horizontal to vertical).
std::vector<CInpCell> WeirShape(const CEDWeir& weir, const CString& id) {
  const CInpCell height = CInpCell::Number(weir.GetHight());
  const CInpCell slope = CInpCell::Number(weir.GetSlope());
  switch (weir.GetWeirType()) {
    case eWeirVnotch: {
      // Each side runs out by height times slope, hence the factor 2: a notch 0.5 high with slope
      // 1 is 1.0 wide at the top.
      const double top = 2.0 * weir.GetHight() * weir.GetSlope();
      // Written as a negated comparison so that a NaN is reported too, not just zero and negative
      // widths. The row is written all the same.
      if (!(top > 0.0)) {
        LogWarn(L"输入文件: V形堰%s的顶宽为%g (高%g, 边坡%g), 引擎不接受", id, top, weir.GetHight(), weir.GetSlope());
      }
      return {L"TRIANGULAR", height, CInpCell::Number(top), slope, slope};
    }
    case eWeirTrapezoidal:
      // The weir's length is the base width here, and the one slope serves both sides.
      return {L"TRAPEZOIDAL", height, CInpCell::Number(weir.GetLength()), slope, slope};
    default:
      return {L"RECT_OPEN", height, CInpCell::Number(weir.GetLength()), slope, slope};
  }
}

// Takes exactly five cells in `shape`, the keyword and four sizes. With the name in front and
// barrels and culvert behind, that makes the eight columns of kXsectRow. The vector is passed by
// value because it is extended here.
void WriteXsectRow(CInpWriter& out, const CString& id, std::vector<CInpCell> shape, const CInpCell& barrels,
                   const CInpCell& culvert) {
  shape.insert(shape.begin(), CInpCell::Name(id));
  shape.push_back(barrels);
  shape.push_back(culvert);
  out.Row(kXsectRow, shape);
}

// ---- [TRANSECTS]

// Format: Keyword (3) then ten fields (9 each)
const CInpLayout kTransectRow({3, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
// Each point takes two fields, so five points fill the ten fields after the GR keyword.
constexpr int kPointsPerLine = 5;

void WriteTransect(CInpWriter& out, const CEDTransSection& t, const CString& id) {
  // The engine keeps the roughness of the last NC line for the transects that follow, so each
  // transect writes its own before its X1 line and inherits nothing from the one above.
  out.Row(kTransectRow, {L"NC", CInpCell::Number(t.GetdLeftCoast()), CInpCell::Number(t.GetdRightCoast()),
                         CInpCell::Number(t.GetdChannel())});
  // lists of different lengths give no points
  AcArray<double> stations, elevations;
  // The count goes into the X1 line and also bounds the GR loop, so the two agree. With 0 points
  // the X1 line is still written and no GR line follows.
  const int count = t.GetSiteArr(stations, elevations);
  // X1 name stations left right 0 0 0 meander station-factor elevation-offset
  out.Row(kTransectRow, {L"X1", CInpCell::Name(id), CInpCell::Int(count), CInpCell::Number(t.GetdLeft()),
                         CInpCell::Number(t.GetdRight()), L"0.0", L"0.0", L"0.0", CInpCell::Number(t.GetdCurve()),
                         CInpCell::Number(t.GetdSt()), CInpCell::Number(t.GetdElev())});
  // Twelve points give three GR lines of 5, 5 and 2 points; the inner loop's second test ends the
  // short last line.
  for (int first = 0; first < count; first += kPointsPerLine) {
    std::vector<CInpCell> cells = {L"GR"};
    for (int i = first; i < first + kPointsPerLine && i < count; ++i) {
      // The engine reads each GR pair as elevation, then station, the reverse of the order in
      // which GetSiteArr returns the lists.
      cells.push_back(CInpCell::Number(elevations[i]));
      cells.push_back(CInpCell::Number(stations[i]));
    }
    out.Row(kTransectRow, cells);
  }
  out.EmptyLine();
}

}  // namespace

int WriteXsections(CInpContext& ctx) {
  const CDataManager& dm = ctx.dm;
  // This looks at the arrays, not at what the file defines, so the section can consist of its
  // titles alone when no element in them is defined.
  if (dm.m_arrLink.GetSize() == 0 && dm.m_arrOrifice.GetSize() == 0 && dm.m_arrWeir.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  const CInpCell dash11 = CInpCell::Dashes(11);
  out.Section(L"XSECTIONS", kXsectTitles,
              {{L";;Link", L"Shape", L"Geom1", L"Geom2", L"Geom3", L"Geom4", L"Barrels", L"涵洞"},
               {kInpDashLead, CInpCell::Dashes(13), CInpCell::Dashes(17), dash11, dash11, dash11, dash11, dash11}});
  ctx.ForEachDefined(eLink, dm.m_arrLink, [&ctx, &out](const CEDLink& conduit, const CString& id) {
    const CEDLink::CEDXsect x = conduit.GetxsectClass();
    WriteXsectRow(out, id, ConduitShape(ctx, x, id), CInpCell::Int(x.GetBarrels()),
                  CInpCell::Text(conduit.GetCulvertCode()));
  });
  ctx.ForEachDefined(eOrifice, dm.m_arrOrifice, [&out](const CEDOrifice& orifice, const CString& id) {
    const CInpCell height = CInpCell::Number(orifice.GetHight());
    WriteXsectRow(out, id,
                  orifice.GetShape() == eXsectRectClosed
                      ? std::vector<CInpCell>{L"RECT_CLOSED", height, CInpCell::Number(orifice.GetWidth()), L"0", L"0"}
                      : std::vector<CInpCell>{L"CIRCULAR", height, L"0", L"0", L"0"},
                  L"", L"");
  });
  ctx.ForEachDefined(eWeir, dm.m_arrWeir, [&out](const CEDWeir& weir, const CString& id) {
    WriteXsectRow(out, id, WeirShape(weir, id), L"", L"");
  });
  return 1;
}

int WriteTransects(CInpContext& ctx) {
  if (!ctx.lib || ctx.lib->m_arrTransSection.GetSize() == 0) return 0;
  ctx.out.Header(L"TRANSECTS");
  // Transects that the file does not define are passed over, so a library without used ones leaves
  // just the header.
  ctx.ForEachDefined(eTranSecttion, ctx.lib->m_arrTransSection,
                     [&ctx](const CEDTransSection& t, const CString& id) { WriteTransect(ctx.out, t, id); });
  return 1;
}

int WriteControls(CInpContext& ctx) {
  if (!ctx.lib || ctx.lib->m_arrCtrlScheme.GetSize() == 0) return 0;
  ctx.out.Header(L"CONTROLS");
  // The header is already out at this point, so a model without a default scheme still returns 1.
  const CEDCtrlScheme* scheme = ctx.dm.GetDefaultCtrl();
  if (!scheme) return 1;
  CString name = scheme->GetId();
  // The name goes into a comment line. A line break inside it would push the rest onto a line of
  // its own, which the engine would read as rule text.
  name.Remove(L'\r');
  name.Remove(L'\n');
  ctx.out.FreeText(L";" + name);
  ctx.out.FreeText(scheme->GetCtrlStr());
  return 1;
}

}  // namespace InpSections
