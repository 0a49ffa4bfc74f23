// The exchanges between each kind of record and its drawing object: names,
// positions, direct inflows, elevations and depths of nodes, end nodes,
// sections, lengths, roughness and offsets of links, plot outlines and block
// values, rain-gage block texts.
#include "DataManagerExchange.h"

#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbCurves.h"
#include "DataManagerKinds.h"
#include "Vo/AcadCurveSampler.h"
#include "Win/Numbers.h"
#include "entities/EntLookup.h"
#include "services/DMPubBlockAttr.h"
#include "services/DMPubDrawing.h"
#include "services/DMPubPlotReaders.h"
#include "services/DMPubPointList.h"
#include "services/OpenedObject.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace {

// The numbered survey properties read.
constexpr Adesk::UInt32 kNodeInvert = 0x20171a;           // pipe node: invert elevation
constexpr Adesk::UInt32 kNodeInvertFallback1 = 0x201705;  // surface pipe node: invert, first fallback
constexpr Adesk::UInt32 kNodeInvertFallback2 = 0x201704;  // surface pipe node: invert, second fallback
constexpr Adesk::UInt32 kNodeDepth = 0x201714;            // pipe node: full depth
constexpr Adesk::UInt32 kNodeTop = 0x20171c;              // pipe node: top elevation
constexpr Adesk::UInt32 kLineLength = 0x201023;           // pipe line: conduit length
constexpr Adesk::UInt32 kLineStartElevation = 0x20100d;   // pipe line: elevation at its drawn start
constexpr Adesk::UInt32 kLineEndElevation = 0x201013;     // pipe line: elevation at its drawn end

constexpr double kUnsetInvert = -99999.0;    // a node's invert that was never set
constexpr double kInflowThreshold = 0.001;   // a smaller direct inflow changes nothing
constexpr double kBoxPipeRoughness = 0.014;  // Manning roughness of a box pipe
constexpr double kMillimetres = 1000.0;      // pipe sizes are given in mm
constexpr wchar_t kFlowInflowName[] = L"FLOW";

using Value = std::optional<double>;

// The numbered properties of a pipe object in the measurement coordinate
// system; false when the object cannot fill the set.
bool ReadSurveyProperties(const CCivilDbPipingServiceMember* member, CDrawingModelIndex& index, CPropertySet& set) {
  const AcDbObjectId scs = index.ScsId();
  return member && member->GetProperties(scs, scs, set) == 0;
}

Value PropertyOf(const CPropertySet& set, Adesk::UInt32 id) {
  CPropertyValue value;
  if (!set.Find(id, value)) return std::nullopt;
  return value.AsDouble();
}

// Whether a node record keeps depths (every node kind but the outfall).
template <class Record>
constexpr bool kHasDepths = std::is_base_of_v<CNode, Record> && !std::is_same_v<Record, CEDOutfall>;

// Calls visit(record) with the node record `ref` names.
template <class Visit>
void VisitNode(CDataManager& dm, const CNodeRef& ref, Visit&& visit) {
  VisitKindArray(dm, ref.kind, [&](auto& records) {
    using Record = std::decay_t<decltype(records[0])>;
    if constexpr (std::is_base_of_v<CNode, Record>) visit(records[ref.index]);
  });
}

double InvertOf(CDataManager& dm, const CNodeRef& ref) {
  double invert = 0.0;
  VisitNode(dm, ref, [&](const auto& node) { invert = node.GetInvertElev(); });
  return invert;
}

// The elevation a link meets a node at when the line gives none: the top of
// a node with depths, an outfall's invert.
double TopOf(CDataManager& dm, const CNodeRef& ref) {
  double top = 0.0;
  VisitNode(dm, ref, [&](const auto& node) {
    top = node.GetInvertElev();
    if constexpr (kHasDepths<std::decay_t<decltype(node)>>) top += node.GetFullDepth();
  });
  return top;
}

CString NameOf(CDataManager& dm, const CNodeRef& ref) {
  CString name;
  VisitNode(dm, ref, [&](const auto& node) { name = node.GetId(); });
  return name;
}

// The direct inflow goes to the first flow inflow, appended as "FLOW" when
// the node has none.
void SetDirectInflow(CNode& node, double inflow) {
  CArray<CExtInflow> inflows;
  node.GetExtInflowArr(inflows);
  for (CExtInflow& existing : inflows) {
    if (existing.GetInflowType() != eInflowFlow) continue;
    existing.SetDirectIn(inflow);
    node.SetExtInflowArr(inflows);
    return;
  }
  CExtInflow added;
  added.SetId(kFlowInflowName);
  added.SetInflowType(eInflowFlow);
  added.SetDirectIn(inflow);
  inflows.Add(added);
  node.SetExtInflowArr(inflows);
}

// What a node's survey properties give: its invert and full depth.
template <class Record>
void ReadNodeElevations(const CCivilDbPipeNode* pipeNode, bool surface, const Record& node, CDrawingModelIndex& index,
                        Value& invert, Value& depth) {
  CPropertySet set;
  if (!ReadSurveyProperties(pipeNode, index, set)) return;
  invert = PropertyOf(set, kNodeInvert);
  if (!invert && surface) invert = PropertyOf(set, kNodeInvertFallback1);
  if (!invert && surface) invert = PropertyOf(set, kNodeInvertFallback2);
  if constexpr (kHasDepths<Record>) depth = PropertyOf(set, kNodeDepth);
  // A storage unit or divider keeps the invert it holds; its depth reaches up to the top.
  if constexpr (std::is_same_v<Record, CEDStorage> || std::is_same_v<Record, CEDDivider>) {
    if (node.GetInvertElev() == kUnsetInvert) return;
    invert = node.GetInvertElev();
    if (const Value top = PropertyOf(set, kNodeTop)) depth = *top - *invert;
  }
}

// The top elevation of the pipe node drawn by `id`, from its survey properties.
Value TopElevationOf(const AcDbObjectId& id, CDrawingModelIndex& index) {
  COpenedObject<CCivilDbPipeNode> node(id, AcDb::kForRead);
  CPropertySet set;
  if (!node || !ReadSurveyProperties(node.get(), index, set)) return std::nullopt;
  return PropertyOf(set, kNodeTop);
}

// The node elevations of every node kind, after the node base.
template <class Record>
int ExchangeNode(CDataManager& dm, CDrawingModelIndex& index, Record& node, AcDbEntity* ent, int bDwgToData) {
  CCivilDbPipeNode* pipeNode = CCivilDbPipeNode::cast(ent);
  if (!pipeNode) return 0;
  if (!bDwgToData) return 1;
  DrawingExchange::PipeNodeBase(dm, index, node, pipeNode, 1);

  const bool surface = DMPub::IsSurfaceEntity(pipeNode) != 0;
  Value invert;
  Value depth;
  ReadNodeElevations(pipeNode, surface, node, index, invert, depth);

  // A surface node and the node it is directly linked to share the lower invert.
  CString partnerName;
  const CNodeRef partner =
      surface && dm.m_mapDirectLinkEnts.Lookup(node.GetId(), partnerName) ? index.FindNode(partnerName) : CNodeRef();
  Value partnerInvert;
  Value partnerInitDepth;
  AcDbObjectId partnerObject;
  VisitNode(dm, partner, [&](const auto& other) {
    partnerObject = other.GetObjectId();
    if (other.GetInvertElev() != kUnsetInvert) partnerInvert = other.GetInvertElev();
    if constexpr (kHasDepths<Record> && kHasDepths<std::decay_t<decltype(other)>>) {
      partnerInitDepth = other.GetInitDepth();
    }
  });
  // The lower invert wins, a drainage road always takes the partner's.
  if (partnerInvert && (!invert || *invert > *partnerInvert || DMPub::IsSurfaceDrainageRoad(pipeNode))) {
    invert = partnerInvert;
  }
  if (partner) {
    if constexpr (kHasDepths<Record>) {
      const Value top = invert ? TopElevationOf(partnerObject, index) : std::nullopt;
      if (top) depth = *top - *invert;
    }
    VisitNode(dm, partner, [&](auto& other) {
      if (invert) other.SetInvertElev(*invert);
      if constexpr (kHasDepths<Record> && kHasDepths<std::decay_t<decltype(other)>>) {
        if (depth) other.SetFullDepth(*depth);
      }
    });
  }

  if (invert) node.SetInvertElev(*invert);
  if constexpr (kHasDepths<Record>) {
    if (partnerInitDepth) node.SetInitDepth(*partnerInitDepth);
    if (depth) node.SetFullDepth(*depth);
  }
  return 1;
}

// One end of a line: the model node drawn there, else the pipe node's own
// name and the kind its object shows. False when that kind cannot be told.
struct LineEnd {
  CString name;
  ZelTypeDef kind = kNoType;
};

bool NameLineEnd(CDataManager& dm, CDrawingModelIndex& index, const AcDbObjectId& id, LineEnd& end) {
  if (!id.isValid()) return true;
  if (const CNodeRef ref = index.FindNode(id)) {
    end.name = NameOf(dm, ref);
    end.kind = ref.kind;
    return true;
  }
  {
    COpenedObject<CCivilDbPipeNode> node(id, AcDb::kForRead);
    if (node) end.name = node->GetName();
  }
  return DMPub::GetEntityTypeDef(id, end.kind) != 0;
}

// Where the end of a line really leads: a storage unit a node outside the
// surface system is directly linked to, the node a surface node is linked
// to, and the base unit of a referencing storage unit.
void FollowLinks(CDataManager& dm, CDrawingModelIndex& index, bool surfaceLine, LineEnd& end) {
  CString partner;
  if (end.kind != eStorage) {
    if (!surfaceLine) {
      if (index.ConnectNodeName(end.name, partner) && index.FindNode(partner).kind == eStorage) end.name = partner;
    } else if (dm.m_mapDirectLinkEnts.Lookup(end.name, partner)) {
      end.name = partner;
    }
  }
  CString base;
  if (index.BaseStorageName(end.name, base)) end.name = base;
}

bool IsReversed(CDataManager& dm, const CEntDataBase& record) {
  AcDbObjectId id = record.GetObjectId();
  return dm.IsLinkReversed(id) != 0;
}

// Both end nodes of a link as model records; false when either is none.
bool FindEndNodes(CDrawingModelIndex& index, const CLink& link, CNodeRef& start, CNodeRef& end) {
  start = index.FindNode(link.GetStNode());
  end = index.FindNode(link.GetEndNode());
  return start && end;
}

// The section of a circular or box pipe (a line of neither kind keeps the
// record's): sizes in m, a box's height first as SWMM's rectangles take it;
// the depth of a library transect that the old section named as Geom1.
void TakeSection(CDataManager& dm, CEDLink& link, CCivilDbPipeline* line) {
  const bool box = line->isKindOf(BoxPipeDesc());
  if (!box && !line->isKindOf(CircularPipeDesc())) return;
  const CEDLink::CEDXsect old = link.GetxsectClass();
  XsectType shape = old.GetShapeType();
  double size1 = old.GetGeom1() * kMillimetres;
  double size2 = old.GetGeom2() * kMillimetres;
  int barrels = old.GetBarrels();
  if (!DMPub::GetPipeLineDnSize(line, shape, size1, size2, barrels)) return;
  if (box) std::swap(size1, size2);  // reported width first
  CEDLink::CEDXsect section;
  section.SetShapeType(shape);
  section.SetGeom1(size1 / kMillimetres);
  section.SetGeom2(size2 / kMillimetres);
  section.SetGeom3(0.0);
  section.SetGeom4(0.0);
  section.SetBarrels(barrels);
  section.SetDeposThick(0.0);
  if (!old.GetTransSect().IsEmpty() && dm.m_pSysData) {
    const int found = FindEntByName(dm.m_pSysData->m_arrTransSection, old.GetTransSect());
    if (found >= 0 && dm.m_pSysData->m_arrTransSection[found].GetDepth() >= 0) {
      section.SetGeom1(dm.m_pSysData->m_arrTransSection[found].GetDepth());
    }
  }
  link.SetxsectClass(section);
}

// The material's roughness for a circular pipe, 0.014 for a box pipe.
void TakeRoughness(CEDLink& link, CCivilDbPipeline* line) {
  if (line->isKindOf(BoxPipeDesc())) {
    link.SetRoughness(kBoxPipeRoughness);
    return;
  }
  const CCivilDbCircularPipe* pipe = CCivilDbCircularPipe::cast(line);
  if (!pipe) return;
  COpenedObject<CCivilDbPipeMaterial> material(pipe->GetMaterial(), AcDb::kForRead);
  if (material) link.SetRoughness(GetMaterialRoughness(material.get()));
}

// An orifice's or weir's base and offset (the direction is not looked at).
template <class Record>
int ExchangeControlOffset(CDataManager& dm, CDrawingModelIndex& index, Record& link, AcDbEntity* ent) {
  if (!DrawingExchange::PipeLineBase(dm, index, link, ent, 1)) return 0;
  const CCivilDbPipeline* line = CCivilDbPipeline::cast(ent);
  if (!line->HasElevation(CCivilDbPipeline::kControlElevation)) return 0;
  CNodeRef start;
  CNodeRef end;
  if (!FindEndNodes(index, link, start, end)) return 0;
  link.SetOffset(line->GetElevation(CCivilDbPipeline::kControlElevation) - InvertOf(dm, start));
  return 1;
}

// The outline of a plot block: its boundary curve's points, thinned, else
// the block's insertion point.
template <class Plot>
void TakeOutline(Plot& plot, const AcDbBlockReference* block) {
  AcGePoint3dArray points;
  if (plot.GetRefBoundEnt().isValid()) {
    COpenedObject<AcDbCurve> curve(plot.GetRefBoundEnt(), AcDb::kForRead);
    if (curve) VoAcadBase::SampleCurve(curve.get(), points, 10.0, 1.0, 0.0, 0.0);
    DMPub::SimplifyPline(points, DMPub::kOutlineTolerance);
  }
  if (points.isEmpty()) points.append(block->position());
  plot.SetBounds(points);
}

// The values of a storm-water subcatchment's block attributes (tags as written).
void TakeStormAttributes(CEDSubcatch& plot, AcDbBlockReference* block) {
  DMPub::CAttrMap attrs;
  if (!DMPub::GetBlockAttr(block, attrs)) return;
  CString text;
  if (attrs.Lookup(DMPub::PlotTag::kStormArea, text)) {
    plot.SetArea(_wtof(text));
    const double scale = plot.GetSCData().GetLHScale();
    if (std::fabs(scale) > 0.00001 && plot.GetArea() / scale > 0)
      plot.SetWidth(std::sqrt(plot.GetArea() / scale) * 100.0);
  }
  if (attrs.Lookup(DMPub::PlotTag::kStormInflow, text)) plot.SetExtInflow(_wtof(text) / 1000.0);
  if (attrs.Lookup(DMPub::PlotTag::kStormRunoffCoef, text)) plot.SetRunOffCoef(_wtof(text));
  if (attrs.Lookup(DMPub::PlotTag::kStormControlRate, text)) plot.SetYearRunOffCtlRate(_wtof(text));
}

// A plot's name and outline; a storm-water subcatchment's block values too.
template <class Plot>
int ExchangePlot(Plot& plot, AcDbEntity* ent, int bDwgToData, ZelTypeDef kind) {
  AcDbBlockReference* block = AcDbBlockReference::cast(ent);
  if (!block || !bDwgToData) return 1;
  plot.SetId(DMPub::GetPipeObjName(plot.GetObjectId(), kind));
  TakeOutline(plot, block);
  if constexpr (std::is_same_v<Plot, CEDSubcatch>) TakeStormAttributes(plot, block);
  return 1;
}

}  // namespace

namespace DrawingExchange {

int PipeNodeBase(CDataManager& dm, CDrawingModelIndex& index, CNode& node, CCivilDbPipeNode* pNode, int bDwgToData) {
  (void)dm;
  if (!pNode) return 0;
  if (!bDwgToData) return 1;
  node.SetPtPosi(pNode->GetPosition());
  node.SetId(DMPub::GetPipeObjName(node.GetObjectId(), node.GetType()));
  const double inflow = index.SubcatchInflowTo(node.GetObjectId());
  if (std::fabs(inflow) > kInflowThreshold) SetDirectInflow(node, inflow);
  return 1;
}

int PipeLineBase(CDataManager& dm, CDrawingModelIndex& index, CLink& link, AcDbEntity* pEnt, int bDwgToData) {
  CCivilDbPipeline* line = CCivilDbPipeline::cast(pEnt);
  if (!line) return 0;
  if (!bDwgToData) return 1;
  link.SetId(DMPub::GetPipeObjName(link.GetObjectId(), link.GetType()));
  LineEnd ends[2];
  if (!NameLineEnd(dm, index, line->GetStartNode(), ends[0]) || !NameLineEnd(dm, index, line->GetEndNode(), ends[1])) {
    return 0;
  }
  if (ends[0].name.IsEmpty() || ends[1].name.IsEmpty()) return 0;
  const bool surfaceLine = DMPub::IsSurfaceEntity(line) != 0;
  for (LineEnd& end : ends) FollowLinks(dm, index, surfaceLine, end);
  if (IsReversed(dm, link)) std::swap(ends[0], ends[1]);
  link.SetStNode(ends[0].name);
  link.SetEndNode(ends[1].name);
  return 1;
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDNode& node, AcDbEntity* pEnt, int bDwgToData) {
  if (!pEnt) return 0;
  if (!bDwgToData && pEnt->upgradeOpen() == Acad::eOk) {
    // What the pipe node reports is read and not kept (values go nowhere into the drawing).
    CPropertySet set;
    ReadSurveyProperties(CCivilDbPipeNode::cast(pEnt), index, set);
  }
  return ExchangeNode(dm, index, node, pEnt, bDwgToData);
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDOutfall& outfall, AcDbEntity* pEnt, int bDwgToData) {
  if (!pEnt) return 0;
  if (!bDwgToData) {
    pEnt->upgradeOpen();
    return 0;
  }
  return ExchangeNode(dm, index, outfall, pEnt, bDwgToData);
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDStorage& storage, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeNode(dm, index, storage, pEnt, bDwgToData);
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDDivider& divider, AcDbEntity* pEnt, int bDwgToData) {
  if (pEnt && !bDwgToData) pEnt->upgradeOpen();
  return ExchangeNode(dm, index, divider, pEnt, bDwgToData);
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDLink& link, AcDbEntity* pEnt, int bDwgToData) {
  if (!PipeLineBase(dm, index, link, pEnt, 1)) return 0;
  if (!bDwgToData) {
    pEnt->upgradeOpen();
    return 0;
  }
  CCivilDbPipeline* line = CCivilDbPipeline::cast(pEnt);
  TakeSection(dm, link, line);
  CPropertySet set;
  if (!ReadSurveyProperties(line, index, set)) return 1;
  if (const Value length = PropertyOf(set, kLineLength)) link.SetLength(*length);
  TakeRoughness(link, line);
  CNodeRef start;
  CNodeRef end;
  if (!FindEndNodes(index, link, start, end)) return 0;
  Value upper;
  Value lower;
  if (!DMPub::IsSurfaceDrainageRoad(line)) {
    upper = PropertyOf(set, kLineStartElevation);
    lower = PropertyOf(set, kLineEndElevation);
  }
  // The line's own elevations follow its ends; a missing one is the node's top at that end.
  if (IsReversed(dm, link)) std::swap(upper, lower);
  link.SetOffset1(upper.value_or(TopOf(dm, start)) - InvertOf(dm, start));
  link.SetOffset2(lower.value_or(TopOf(dm, end)) - InvertOf(dm, end));
  return 1;
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDOrifice& orifice, AcDbEntity* pEnt, int) {
  return ExchangeControlOffset(dm, index, orifice, pEnt);
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDWeir& weir, AcDbEntity* pEnt, int) {
  return ExchangeControlOffset(dm, index, weir, pEnt);
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDPump& pump, AcDbEntity* pEnt, int) {
  return PipeLineBase(dm, index, pump, pEnt, 1);
}

int Exchange(CDataManager& dm, CDrawingModelIndex& index, CEDOutlet& outlet, AcDbEntity* pEnt, int) {
  return PipeLineBase(dm, index, outlet, pEnt, 1);
}

}  // namespace DrawingExchange

// ---------------------------------------------------------------------------
// The members: each indexes what it needs for its one call.

int CDataManager::DoExchangePipeNodeBaseData(CNode& node, CCivilDbPipeNode* pNode, int bDwgToData) {
  CDrawingModelIndex index(*this);
  return DrawingExchange::PipeNodeBase(*this, index, node, pNode, bDwgToData);
}

int CDataManager::DoExchangePipeLineBaseData(CLink& link, AcDbEntity* pEnt, int bDwgToData) {
  CDrawingModelIndex index(*this);
  return DrawingExchange::PipeLineBase(*this, index, link, pEnt, bDwgToData);
}

namespace {

template <class Record>
int ExchangeOnce(CDataManager& dm, Record& record, AcDbEntity* pEnt, int bDwgToData) {
  CDrawingModelIndex index(dm);
  return DrawingExchange::Exchange(dm, index, record, pEnt, bDwgToData);
}

}  // namespace

int CDataManager::DoExchangeNodeData(CEDNode& node, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, node, pEnt, bDwgToData);
}

int CDataManager::DoExchangeOutfallData(CEDOutfall& outfall, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, outfall, pEnt, bDwgToData);
}

int CDataManager::DoExchangeStorageData(CEDStorage& storage, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, storage, pEnt, bDwgToData);
}

int CDataManager::DoExchangeDividerData(CEDDivider& divider, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, divider, pEnt, bDwgToData);
}

int CDataManager::DoExchangeLinkData(CEDLink& link, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, link, pEnt, bDwgToData);
}

int CDataManager::DoExchangeOrificeData(CEDOrifice& orifice, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, orifice, pEnt, bDwgToData);
}

int CDataManager::DoExchangeWeirData(CEDWeir& weir, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, weir, pEnt, bDwgToData);
}

int CDataManager::DoExchangePumpData(CEDPump& pump, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, pump, pEnt, bDwgToData);
}

int CDataManager::DoExchangeOutletData(CEDOutlet& outlet, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangeOnce(*this, outlet, pEnt, bDwgToData);
}

int CDataManager::DoExchangeGageData(CEDGage& gage, AcDbEntity* pEnt, int bDwgToData) {
  if (bDwgToData) {
    DMPub::GetRainGageBaseData(gage, pEnt);
  } else {
    DMPub::SetRainGageBaseData(gage, pEnt);
  }
  return 1;
}

int CDataManager::DoExchangeSubcatchData(CEDSubcatch& subcatch, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangePlot(subcatch, pEnt, bDwgToData, eSubcatch);
}

int CDataManager::DoExchangeSubcatchWSData(CEDSubcatchWS& plot, AcDbEntity* pEnt, int bDwgToData) {
  return ExchangePlot(plot, pEnt, bDwgToData, eSubcatchWS);
}
