// The map sections of the input file.
#include "inputfile/MapSections.h"

#include "DataManager.h"

using namespace SysEntity;

namespace InpSections {
namespace {

// Writes the map sections: tags, node coordinates, link vertices, subcatchment outlines and rain
// gage symbols. Each writer emits its header and title rows first, then lets ctx.ForEachDefined
// pass it the objects with the ID to use in the file, and turns positions into one row per point.
// The four node arrays go through one shared template, as do all tagged arrays. The writers only
// read the model and append to ctx.out, so the order of calls decides the order in the file.
const wchar_t* const kDash15 = L";;---------------";
const wchar_t* const kDash19 = L"-------------------";

// Format: KIND (10 wide) ID (20 wide) TAG (20 wide)
const CInpLayout kTagRow({10, 20, 20});
// Format: ID (17 wide) X (19 wide) Y (19 wide); [COORDINATES] and [VERTICES]
const CInpLayout kXYTitles({15, 17, 17});
const CInpLayout kXYRow({17, 19, 19});
// Format: ID (17 bytes) X (19 wide) Y (19 wide)
const CInpLayout kPolygonTitles({12, 17, 17});
const CInpLayout kPolygonRow = CInpLayout({17, 19, 19}).Bytes(0);
// Format: ID (20 bytes) X (20 wide) Y (20 wide)
const CInpLayout kSymbolTitles({17, 18, 18});
const CInpLayout kSymbolRow = CInpLayout({20, 20, 20}).Bytes(0);

template <class T, class ARG>
void WriteTagsOf(CInpContext& ctx, ZelTypeDef kind, const CArray<T, ARG>& items, const wchar_t* word) {
  ctx.ForEachDefined(kind, items, [&ctx, word](const T& item, const CString& id) {
    // The tag is trimmed in a local copy, so the model keeps its text and a tag of blanks only
    // counts as empty and gets no row.
    CString tag = item.GetTag();
    tag.Trim();
    if (!tag.IsEmpty()) ctx.out.Row(kTagRow, {word, CInpCell::Name(id), CInpCell::Text(tag)});
  });
}

template <class T, class ARG>
void WriteNodePoints(CInpContext& ctx, ZelTypeDef kind, const CArray<T, ARG>& nodes) {
  ctx.ForEachDefined(kind, nodes, [&ctx](const T& node, const CString& id) {
    const AcGePoint3d p = node.GetPtPosi();
    ctx.out.Row(kXYRow, {CInpCell::Name(id), CInpCell::Number(p.x), CInpCell::Number(p.y)});
  });
}

}  // namespace

int WriteTags(CInpContext& ctx) {
  const CDataManager& dm = ctx.dm;
  ctx.out.Header(L"TAGS");
  WriteTagsOf(ctx, eGage, dm.m_arrGage, L"Gage");
  WriteTagsOf(ctx, eSubcatch, dm.m_arrSubcatchYS, L"Subcatch");
  // Junctions, outfalls, dividers and storage units are separate arrays here but one object class
  // in the file, so all four use the word "Node"; the five link kinds below share "Link" in the
  // same way. The kind argument must still match the array, because it goes to ForEachDefined
  // along with it.
  WriteTagsOf(ctx, eNode, dm.m_arrNode, L"Node");
  WriteTagsOf(ctx, eOutfall, dm.m_arrOutfall, L"Node");
  WriteTagsOf(ctx, eDivider, dm.m_arrDivider, L"Node");
  WriteTagsOf(ctx, eStorage, dm.m_arrStorage, L"Node");
  WriteTagsOf(ctx, eLink, dm.m_arrLink, L"Link");
  WriteTagsOf(ctx, ePump, dm.m_arrPump, L"Link");
  WriteTagsOf(ctx, eOrifice, dm.m_arrOrifice, L"Link");
  WriteTagsOf(ctx, eWeir, dm.m_arrWeir, L"Link");
  WriteTagsOf(ctx, eTOutlet, dm.m_arrOutlet, L"Link");
  return 1;
}

int WriteNodeXY(CInpContext& ctx) {
  const CDataManager& dm = ctx.dm;
  ctx.out.Header(L"COORDINATES");
  ctx.out.Row(kXYTitles, {L";;节点", L"X坐标", L"Y坐标"});
  ctx.out.Row(kXYRow, {kDash15, kDash19, kDash19});
  WriteNodePoints(ctx, eNode, dm.m_arrNode);
  WriteNodePoints(ctx, eOutfall, dm.m_arrOutfall);
  WriteNodePoints(ctx, eDivider, dm.m_arrDivider);
  WriteNodePoints(ctx, eStorage, dm.m_arrStorage);
  return 1;
}

int WriteLinkXY(CInpContext& ctx) {
  ctx.out.Header(L"VERTICES");
  ctx.out.Row(kXYTitles, {L";;管段", L"X坐标", L"Y坐标"});
  ctx.out.Row(kXYRow, {kDash15, kDash19, kDash19});
  return 1;
}

int WriteSubCatchXY(CInpContext& ctx) {
  // Returning before Header leaves the section out of the file altogether. The test counts the
  // stored subcatchments, not the rows that will follow.
  if (ctx.dm.m_arrSubcatchYS.GetSize() == 0) return 0;
  ctx.out.Header(L"Polygons");
  ctx.out.Row(kPolygonTitles, {L";;子汇水面积", L"X坐标", L"Y坐标"});
  ctx.out.Row(kXYRow, {kDash15, kDash19, kDash19});
  // One array serves all subcatchments, so GetBounds has to replace its contents; points left from
  // the previous outline would be written again under the next ID.
  AcGePoint3dArray bounds;
  ctx.ForEachDefined(eSubcatch, ctx.dm.m_arrSubcatchYS, [&ctx, &bounds](const CEDSubcatch& sc, const CString& id) {
    sc.GetBounds(bounds);
    // The ID is repeated on each point's row, so an outline of four points gives four rows, in
    // stored order.
    for (int i = 0; i < bounds.length(); ++i) {
      ctx.out.Row(kPolygonRow, {CInpCell::Name(id), CInpCell::Number(bounds[i].x), CInpCell::Number(bounds[i].y)});
    }
  });
  return 1;
}

int WriteRainGageXY(CInpContext& ctx) {
  if (ctx.dm.m_arrGage.GetSize() == 0) return 0;
  ctx.out.Header(L"SYMBOLS");
  ctx.out.Row(kSymbolTitles, {L";;雨量计", L"X坐标", L"Y坐标"});
  ctx.out.Row(kSymbolRow, {kDash15, kDash19, kDash19});
  ctx.ForEachDefined(eGage, ctx.dm.m_arrGage, [&ctx](const CEDGage& gage, const CString& id) {
    const AcGePoint3d p = gage.GetPtPosi();
    ctx.out.Row(kSymbolRow, {CInpCell::Name(id), CInpCell::Number(p.x), CInpCell::Number(p.y)});
  });
  return 1;
}

}  // namespace InpSections
