// The whole model in the drawing: loading the drawn arrays from the model's
// drawing objects and the records stored on them, writing the records back,
// revising the branches' outlets after direct links changed, and listing the
// objects that make up the model.
#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbCurves.h"
#include "DataManagerExchange.h"
#include "DataManagerKinds.h"
#include "Vo/AcadBase.h"
#include "Win/Numbers.h"
#include "entities/EntLookup.h"
#include "entities/RecordArrays.h"
#include "services/DMPubBlockAttr.h"
#include "services/DMPubDrawing.h"
#include "services/DMPubPlotReaders.h"
#include "services/DictOpera2.h"
#include "services/EntDataIO.h"
#include "services/ItemValue.h"
#include "services/Log.h"
#include "services/OpenedObject.h"
#include "services/ParamBlock.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace {

// The XData application of a line that names its flow-direction object.
constexpr const wchar_t* kFlowDirXDataApp = L"FLOW_DIR";
constexpr int kHandleGroupCode = 1005;

CString HandleOf(const AcDbObjectId& id) { return VoAcadBase::IdToHandleText(id); }

// ---------------------------------------------------------------------------
// Loading

// The model's objects by the way they load: storm-water subcatchments,
// sewage plots, nodes (and gages) and lines.
struct SortedObjects {
  std::vector<AcDbObjectId> storm;
  std::vector<AcDbObjectId> sewage;
  std::vector<AcDbObjectId> nodes;
  std::vector<AcDbObjectId> lines;
};

// Objects that do not open as entities are left out (and logged). The node
// list holds the other objects in reverse order, then the surface objects in
// list order, so that a surface node loads after every other node.
SortedObjects SortObjects(const AcDbObjectIdArray& ids) {
  SortedObjects sorted;
  std::vector<AcDbObjectId> surface;
  for (const AcDbObjectId& id : ids) {
    if (id.isNull()) continue;
    COpenedObject<AcDbEntity> ent;
    if (const Acad::ErrorStatus es = ent.Open(id, AcDb::kForRead)) {
      LogInfo(L"图元 %s 打不开（%d），不载入", HandleOf(id), static_cast<int>(es));
      continue;
    }
    if (CCivilDbPipeline::cast(ent.get())) {
      sorted.lines.push_back(id);
    } else if (DMPub::CheckIsSubCatchEnt(ent.get())) {
      sorted.storm.push_back(id);
    } else if (DMPub::CheckIsSubCatchWSEnt(ent.get())) {
      sorted.sewage.push_back(id);
    } else if (DMPub::IsSurfaceEntity(CCivilDbPipingServiceMember::cast(ent.get()))) {
      surface.push_back(id);
    } else {
      sorted.nodes.push_back(id);
    }
  }
  std::reverse(sorted.nodes.begin(), sorted.nodes.end());
  sorted.nodes.insert(sorted.nodes.end(), surface.begin(), surface.end());
  return sorted;
}

// Whether the object's model kind is `kind`.
bool IsOfKind(const AcDbObjectId& id, ZelTypeDef kind) {
  ZelTypeDef found = kNoType;
  return DMPub::GetEntityTypeDef(id, found) && found == kind;
}

// Reads the record stored on the open object into `record`: true when it was
// read whole. A record that cannot be read is logged; one that is absent is not.
template <class T>
bool ReadStored(T& record, const AcDbObject* obj) {
  const Acad::ErrorStatus es = ReadEntData(record, obj);
  if (es == Acad::eOk) return true;
  if (es != Acad::eKeyNotFound) {
    LogInfo(L"图元 %s 的模型记录读取失败（%d），按图形取值", HandleOf(obj->objectId()), static_cast<int>(es));
  }
  return false;
}

// Appends a record to its array and to the index: 1.
template <class T, class A>
int Append(CArray<T, A>& records, T& record, ZelTypeDef kind, CDrawingModelIndex& index) {
  const INT_PTR at = records.Add(record);
  index.Appended(kind, static_cast<int>(at));
  return 1;
}

// The model name of the node a plot drains to: a referencing storage unit
// stands for its base unit (when `baseStorage`); an object without a name of
// its own is named by the plot kind's display name and its handle.
CString OutletName(const CDataManager& dm, AcDbObjectId node, ZelTypeDef plotKind, bool baseStorage) {
  if (baseStorage) {
    const auto base = dm.m_mapStoRefToBase.find(node);
    if (base != dm.m_mapStoRefToBase.end()) node = base->second;
  }
  CString name = DMPub::GetPipeObjName(node, kNoType);
  name.TrimRight();
  if (name.IsEmpty()) name = DMPub::GetPipeObjName(node, plotKind);
  name.Trim();
  return name;
}

// The flow method that a sewage block's "TYPE" stands for.
CEDWSFlowData::WSFlowCalcMethod SewageMethod(int type) {
  switch (type) {
    case 0: return CEDWSFlowData::eCalcByPopulation;
    case 3: return CEDWSFlowData::eCalcByAreaIndex;
    default: return CEDWSFlowData::eCalcByAreaIndexGivenKz;
  }
}

// The area and the sewage flow values that a sewage plot's block attributes
// give (tags ignoring case).
void TakeSewageBlockValues(CEDSubcatchWS& plot, AcDbBlockReference* block) {
  DMPub::CAttrMap attrs;
  DMPub::GetBlockAttr(block, attrs);
  CEDWSData data = plot.GetWSData();
  CEDWSFlowData flow;
  data.GetWSFlowData(flow);
  CString text;
  if (DMPub::LookUp(attrs, DMPub::PlotTag::kSewageType, text)) flow.SetWSFlowCalcMethod(SewageMethod(_wtoi(text)));
  if (DMPub::LookUp(attrs, DMPub::PlotTag::kSewageArea, text)) plot.SetArea(_wtof(text));
  if (DMPub::LookUp(attrs, DMPub::PlotTag::kSewageParam1, text)) flow.SetdParm1(_wtof(text));
  if (DMPub::LookUp(attrs, DMPub::PlotTag::kSewageParam2, text)) flow.SetdParm2(_wtof(text));
  data.SetWSFlowData(flow);
  plot.SetWSData(data);
}

// Loads the storm-water subcatchments, each from its block, its stored
// record and its place in the branches: the default surface data, the
// stored record when it reads whole, then the block's name, values and
// outline (a stored record keeps its width).
int LoadStormPlots(CDataManager& dm, CDrawingModelIndex& index, const std::vector<AcDbObjectId>& ids) {
  CEDSubCatchData runoff;
  DMPub::GetSubCatchDataDefault(runoff);
  int loaded = 0;
  for (const AcDbObjectId& id : ids) {
    if (index.FindRecord(eSubcatch, id) >= 0 || !IsOfKind(id, eSubcatch)) continue;
    COpenedObject<AcDbBlockReference> block(id, AcDb::kForRead);
    if (!block) continue;
    CEDSubcatch fresh;
    fresh.SetObjectId(id);
    fresh.SetSCData(runoff);
    CEDSubcatch stored(fresh);
    const bool read = ReadStored(stored, block.get());
    CEDSubcatch& plot = read ? stored : fresh;
    AcDbObjectId border;
    DMPub::GetSubCatchRefBorder(id, border);
    plot.SetRefBoundEnt(border);
    const double width = plot.GetWidth();
    dm.DoExchangeSubcatchData(plot, block.get(), 1);
    if (read) plot.SetWidth(width);
    block.Close();

    const CSubwatershed* entry = index.FirstEntry(id);
    if (entry && entry->GetOutlet().isValid()) plot.SetOutNode(OutletName(dm, entry->GetOutlet(), eSubcatch, true));
    if (entry && entry->GetDrainTo().isValid()) {
      const CString drainTo = OutletName(dm, entry->GetDrainTo(), eSubcatch, true);
      LogInfo(L"地块 %s， Drainto %s", HandleOf(id), drainTo);
      DMPub::SetSubCatchLidDrainFlow(drainTo, plot);
    }
    loaded += Append(dm.m_arrSubcatchYS, plot, eSubcatch, index);
  }
  return loaded;
}

// Loads the sewage plots: the stored record when it reads whole, then the
// block's name, outline and sewage values.
int LoadSewagePlots(CDataManager& dm, CDrawingModelIndex& index, const std::vector<AcDbObjectId>& ids) {
  int loaded = 0;
  for (const AcDbObjectId& id : ids) {
    if (index.FindRecord(eSubcatchWS, id) >= 0 || !IsOfKind(id, eSubcatchWS)) continue;
    COpenedObject<AcDbBlockReference> block(id, AcDb::kForRead);
    if (!block) continue;
    CEDSubcatchWS fresh;
    fresh.SetObjectId(id);
    CEDSubcatchWS stored(fresh);
    CEDSubcatchWS& plot = ReadStored(stored, block.get()) ? stored : fresh;
    AcDbObjectId border;
    DMPub::GetSubCatchRefBorder(id, border);
    plot.SetRefBoundEnt(border);
    const CSubwatershed* entry = index.FirstEntry(id);
    if (entry && entry->GetOutlet().isValid()) plot.SetOutNode(OutletName(dm, entry->GetOutlet(), eSubcatchWS, false));
    dm.DoExchangeSubcatchWSData(plot, block.get(), 1);
    TakeSewageBlockValues(plot, block.get());
    loaded += Append(dm.m_arrSubcatchWS, plot, eSubcatchWS, index);
  }
  return loaded;
}

// A node record of `kind`: its stored record read whole (else the defaults),
// then what its pipe node gives.
template <class T, class A>
int LoadNode(CDataManager& dm, CDrawingModelIndex& index, AcDbEntity* ent, CArray<T, A>& records, ZelTypeDef kind) {
  const AcDbObjectId id = ent->objectId();
  if (index.FindRecord(kind, id) >= 0) return 0;
  if (!CCivilDbPipeNode::cast(ent)) {
    LogInfo(L"图元 %s 不是管道节点，不载入", HandleOf(id));
    return 0;
  }
  T fresh;
  fresh.SetObjectId(id);
  T stored(fresh);
  T& node = ReadStored(stored, ent) ? stored : fresh;
  DrawingExchange::Exchange(dm, index, node, ent, 1);
  return Append(records, node, kind, index);
}

int LoadGage(CDataManager& dm, CDrawingModelIndex& index, AcDbEntity* ent) {
  const AcDbObjectId id = ent->objectId();
  if (index.FindRecord(eGage, id) >= 0) return 0;
  if (!AcDbBlockReference::cast(ent)) {
    LogInfo(L"图元 %s 不是雨量计图块，不载入", HandleOf(id));
    return 0;
  }
  CEDGage fresh;
  fresh.SetObjectId(id);
  DMPub::GetRainGageBaseData(fresh, ent);
  CEDGage stored(fresh);
  return Append(dm.m_arrGage, ReadStored(stored, ent) ? stored : fresh, eGage, index);
}

int LoadNodes(CDataManager& dm, CDrawingModelIndex& index, const std::vector<AcDbObjectId>& ids) {
  int loaded = 0;
  for (const AcDbObjectId& id : ids) {
    COpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
    ZelTypeDef kind = kNoType;
    if (!ent || !DMPub::GetEntityTypeDef(id, kind)) continue;
    CString partner;
    // An outfall symbol that is directly linked to another node is a junction.
    if (kind == eOutfall && index.ConnectNodeName(DMPub::GetPipeObjName(id, eOutfall), partner)) kind = eNode;
    switch (kind) {
      case eNode: loaded += LoadNode(dm, index, ent.get(), dm.m_arrNode, kind); break;
      case eOutfall: loaded += LoadNode(dm, index, ent.get(), dm.m_arrOutfall, kind); break;
      case eStorage:
        // A storage unit that refers to another one stands for its base unit.
        if (!dm.m_mapStoRefToBase.count(id)) loaded += LoadNode(dm, index, ent.get(), dm.m_arrStorage, kind);
        break;
      case eDivider: loaded += LoadNode(dm, index, ent.get(), dm.m_arrDivider, kind); break;
      case eGage: loaded += LoadGage(dm, index, ent.get()); break;
      default: break;
    }
  }
  return loaded;
}

// A link record of `kind`. Orifices and weirs read their stored record
// first, so that the drawing's offset wins; the others take the drawing
// first and their stored record over it (whose readers pass over the name,
// end nodes and, for conduits, the length, roughness, offsets and section).
template <class T, class A>
int LoadLine(CDataManager& dm, CDrawingModelIndex& index, AcDbEntity* ent, CArray<T, A>& records, ZelTypeDef kind) {
  const AcDbObjectId id = ent->objectId();
  if (index.FindRecord(kind, id) >= 0) return 0;
  constexpr bool kRecordFirst = std::is_same_v<T, CEDOrifice> || std::is_same_v<T, CEDWeir>;
  T fresh;
  fresh.SetObjectId(id);
  if constexpr (!kRecordFirst) DrawingExchange::Exchange(dm, index, fresh, ent, 1);
  T stored(fresh);
  T& link = ReadStored(stored, ent) ? stored : fresh;
  if constexpr (kRecordFirst) DrawingExchange::Exchange(dm, index, link, ent, 1);
  if (link.GetStNode().IsEmpty() || link.GetEndNode().IsEmpty()) {
    LogInfo(L"管线 %s（%s）缺少端点节点名", link.GetId(), HandleOf(id));
  }
  return Append(records, link, kind, index);
}

int LoadLines(CDataManager& dm, CDrawingModelIndex& index, const std::vector<AcDbObjectId>& ids) {
  int loaded = 0;
  for (const AcDbObjectId& id : ids) {
    COpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
    ZelTypeDef kind = kNoType;
    if (!ent || !DMPub::GetEntityTypeDef(id, kind)) continue;
    switch (kind) {
      case eLink: loaded += LoadLine(dm, index, ent.get(), dm.m_arrLink, kind); break;
      case ePump: loaded += LoadLine(dm, index, ent.get(), dm.m_arrPump, kind); break;
      case eOrifice: loaded += LoadLine(dm, index, ent.get(), dm.m_arrOrifice, kind); break;
      case eWeir: loaded += LoadLine(dm, index, ent.get(), dm.m_arrWeir, kind); break;
      case eTOutlet: loaded += LoadLine(dm, index, ent.get(), dm.m_arrOutlet, kind); break;
      default: break;
    }
  }
  return loaded;
}

// ---------------------------------------------------------------------------
// Saving

// Writes one record onto its object, replacing what it stored: 1 when
// written, else 0 with the failure counted.
template <class T>
int Write(const T& record, int& nFailed) {
  if (SaveEntData(record, record.GetObjectId()) == Acad::eOk) return 1;
  ++nFailed;
  return 0;
}

// Whether the record's object opens for write; the object is closed again.
bool OpensForWrite(const AcDbObjectId& id) {
  COpenedObject<AcDbObject> obj(id, AcDb::kForWrite);
  return static_cast<bool>(obj);
}

// The records of a kind that is marked: mark, then write (also when the
// mark fails, which may already have erased the record stored before).
template <class T, class A>
int SaveMarked(const CArray<T, A>& records, ZelTypeDef kind, int& nFailed) {
  int written = 0;
  for (const T& record : records) {
    if (!OpensForWrite(record.GetObjectId())) continue;
    CDictOpera2::RecordSetEntType(record.GetObjectId(), kind);
    written += Write(record, nFailed);
  }
  return written;
}

// The records that are refreshed from their open object first
// (exchange(record, entity)), then written once the object is closed again.
template <class T, class A, class Exchange>
int SaveExchanged(CArray<T, A>& records, int& nFailed, Exchange&& exchange) {
  int written = 0;
  for (T& record : records) {
    {
      COpenedObject<AcDbObject> obj(record.GetObjectId(), AcDb::kForWrite);
      if (!obj) continue;
      exchange(record, AcDbEntity::cast(obj.get()));
    }
    written += Write(record, nFailed);
  }
  return written;
}

// ---------------------------------------------------------------------------
// Revising outlets

// Follows direct links from `name` while the name is a key, stopping before
// a name already met: the last name reached.
CString FollowDirectLinks(const CMap<CString, LPCWSTR, CString, LPCWSTR>& links, CString name) {
  std::unordered_set<std::wstring> met{name.str()};
  CString next;
  while (links.Lookup(name, next) && met.insert(next.str()).second) name = next;
  return name;
}

AcDbObjectId ObjectIdOf(const CDataManager& dm, const CNodeRef& ref) {
  AcDbObjectId id;
  VisitKindArray(dm, ref.kind, [&](const auto& records) { id = records[ref.index].GetObjectId(); });
  return id;
}

}  // namespace

int CDataManager::LoadEntsData() {
  const CString previousGage = m_Options.DefaultGageName;
  CleanData(1, 0, 0);  // the drawn arrays and the default rain gage

  AcDbObjectIdArray ids;
  if (getPipeEnts(ids, 1) == 0) return 0;
  const SortedObjects sorted = SortObjects(ids);
  // Nodes sum the subcatchments loaded before them; lines use the nodes.
  CDrawingModelIndex index(*this);
  int loaded = LoadStormPlots(*this, index, sorted.storm);
  loaded += LoadSewagePlots(*this, index, sorted.sewage);
  loaded += LoadNodes(*this, index, sorted.nodes);
  loaded += LoadLines(*this, index, sorted.lines);

  if (!m_arrGage.IsEmpty()) {
    const bool kept = !previousGage.IsEmpty() && FindEntByName(m_arrGage, previousGage) >= 0;
    m_Options.DefaultGageName = kept ? previousGage : m_arrGage[0].GetId();
  }
  return loaded;
}

int CDataManager::SaveDataToCurrDwg(int bSaveEnts, int bSaveCalc) {
  int failed = 0;
  if (bSaveEnts) SaveEntsData(failed);
  if (bSaveCalc && SaveCalcEntData() < 2) ++failed;
  return failed ? 0 : 1;
}

int CDataManager::SaveEntsData() {
  int failed = 0;
  return SaveEntsData(failed);
}

int CDataManager::SaveEntsData(int& nFailed) {
  int written = SaveNodeEntData(nFailed) + SaveOutfallEntData(nFailed) + SaveStorageEntData(nFailed) +
                SaveDividerEntData(nFailed);
  CDrawingModelIndex index(*this);
  // Each refreshed from the drawing: names, ends and offsets, the gage blocks' texts.
  const auto exchange = [&](auto& record, AcDbEntity* ent) { DrawingExchange::Exchange(*this, index, record, ent, 0); };
  written += SaveExchanged(m_arrLink, nFailed, exchange);
  written += SaveExchanged(m_arrPump, nFailed, exchange);
  written += SaveExchanged(m_arrOrifice, nFailed, exchange);
  written += SaveExchanged(m_arrWeir, nFailed, exchange);
  written += SaveExchanged(m_arrOutlet, nFailed, exchange);
  written +=
      SaveExchanged(m_arrGage, nFailed, [](CEDGage& gage, AcDbEntity* ent) { DMPub::SetRainGageBaseData(gage, ent); });
  written += SaveExchanged(m_arrSubcatchYS, nFailed, [](CEDSubcatch&, AcDbEntity*) {});
  written += SaveSubCatchWSData(nFailed);
  return written;
}

int CDataManager::SaveNodeEntData(int& nFailed) { return SaveMarked(m_arrNode, eNode, nFailed); }

int CDataManager::SaveOutfallEntData(int& nFailed) { return SaveMarked(m_arrOutfall, eOutfall, nFailed); }

int CDataManager::SaveStorageEntData(int& nFailed) { return SaveMarked(m_arrStorage, eStorage, nFailed); }

int CDataManager::SaveDividerEntData(int& nFailed) { return SaveMarked(m_arrDivider, eDivider, nFailed); }

int CDataManager::SaveSubCatchWSData(int& nFailed) {
  // The library's land uses by name, ignoring case (the first of a name).
  std::unordered_map<std::wstring, INT_PTR> landuses;
  if (m_pSysData) {
    for (INT_PTR i = 0; i < m_pSysData->m_arrLanduse.GetSize(); ++i) {
      landuses.emplace(FoldedId(m_pSysData->m_arrLanduse[i].GetId()), i);
    }
  }
  int opened = 0;
  for (CEDSubcatchWS& plot : m_arrSubcatchWS) {
    const AcDbObjectId id = plot.GetObjectId();
    if (!OpensForWrite(id)) continue;
    ++opened;
    const auto landuse = plot.GetLandType().IsEmpty() ? landuses.end() : landuses.find(FoldedId(plot.GetLandType()));
    if (landuse == landuses.end()) {
      CDictOpera2::RecordSetEntType(id, eSubcatchWS);
      Write(plot, nFailed);
    } else if (!DMPub::UpdateParamToWSBlock(m_pSysData->m_arrLanduse[landuse->second], id, plot)) {
      ++nFailed;
    }
  }
  return opened;
}

int CDataManager::ReviseEntsData() {
  if (m_arrDataBranch.IsEmpty()) return 0;
  // Node names by drawing object: each array from its last record to its
  // first, an object keeping the first name it was given.
  std::unordered_map<AcDbObjectId, CString> names;
  const auto nameAll = [&names](const auto& records) {
    for (INT_PTR i = records.GetSize() - 1; i >= 0; --i) names.emplace(records[i].GetObjectId(), records[i].GetId());
  };
  LogInfo(L"Node size = %d", static_cast<int>(m_arrNode.GetSize()));
  nameAll(m_arrNode);
  LogInfo(L"Outfall size = %d", static_cast<int>(m_arrOutfall.GetSize()));
  nameAll(m_arrOutfall);
  LogInfo(L"Storage size = %d", static_cast<int>(m_arrStorage.GetSize()));
  nameAll(m_arrStorage);
  LogInfo(L"Divider size = %d", static_cast<int>(m_arrDivider.GetSize()));
  nameAll(m_arrDivider);

  CDrawingModelIndex index(*this);
  // The node a directly linked node leads to: its name and object, when the
  // chain of links ends at a node of the model.
  const auto linkedNode = [&](const AcDbObjectId& node, CString& name, AcDbObjectId& found) {
    const auto named = names.find(node);
    CString partner;
    if (named == names.end() || !m_mapDirectLinkEnts.Lookup(named->second, partner)) return false;
    name = FollowDirectLinks(m_mapDirectLinkEnts, named->second);
    const CNodeRef ref = index.FindNode(name);
    if (!ref) return false;
    found = ObjectIdOf(*this, ref);
    return true;
  };
  std::map<AcDbObjectId, CString> outlets;
  std::map<AcDbObjectId, CString> drainTos;
  for (CDataBranch& branch : m_arrDataBranch) {
    for (CSubwatershed& entry : branch.m_arrSubwatersheds) {
      CString name;
      AcDbObjectId found;
      if (linkedNode(entry.GetOutlet(), name, found)) {
        entry.UpdateOutlet(found);
        outlets.emplace(entry.m_idSubcatch, name);
      }
      if (entry.GetDrainTo().isValid() && linkedNode(entry.GetDrainTo(), name, found)) {
        entry.UpdateDrainTo(found);
        drainTos.emplace(entry.m_idSubcatch, name);
      }
    }
  }
  for (const auto& [block, name] : outlets) {
    const int at = index.FindRecord(eSubcatch, block);
    if (at >= 0) m_arrSubcatchYS[at].SetOutNode(name);
  }
  for (const auto& [block, name] : drainTos) {
    const int at = index.FindRecord(eSubcatch, block);
    if (at >= 0) DMPub::SetSubCatchLidDrainFlow(name, m_arrSubcatchYS[at]);
  }
  return 0;
}

int CDataManager::getPipeEnts(AcDbObjectIdArray& ids, int bBlocksOnly) {
  AcDbObjectIdArray listed;
  for (const CDataBranch& branch : m_arrDataBranch) {
    listed.append(branch.m_arrOutletIds);
    listed.append(branch.m_arrMemberIds);
    for (const CSubwatershed& entry : branch.m_arrSubwatersheds) {
      listed.append(entry.m_idSubcatch);
      if (bBlocksOnly) continue;
      if (!entry.m_idRefLine.isNull()) listed.append(entry.m_idRefLine);
      if (!entry.m_idFifth.isNull()) listed.append(entry.m_idFifth);
    }
  }
  listed.append(m_arrGageEnts);
  for (const auto& refs : m_mapRefEnts) listed.append(refs.second);
  ids = listed;
  return ids.length();
}

void CDataManager::GetLinkLineFlowFlag(const AcDbObjectIdArray& lines, AcDbObjectIdArray& flowObjects) {
  const AcDbObjectIdArray asked(lines);  // `lines` may be `flowObjects`
  for (const AcDbObjectId& id : asked) {
    COpenedObject<AcDbLine> line(id, AcDb::kForRead);
    if (!line) continue;
    CXDataReader reader(kFlowDirXDataApp, line->database());
    CString handle;
    if (!reader.Read(line.get()) || !reader.GetString(kHandleGroupCode, handle, 0)) continue;
    AcDbObjectId flow;
    if (VoAcadBase::HandleTextToId(line->database(), handle, flow, 0) == Acad::eOk && flow.isValid()) {
      flowObjects.append(flow);
    }
  }
}

int CDataManager::GetAllShowEnts(AcDbObjectIdArray& ids) {
  AcDbObjectIdArray collected;
  getPipeEnts(collected, 0);
  collected.append(m_arrShowEnts);
  GetLinkLineFlowFlag(collected, collected);
  ids = collected;
  return ids.length();
}
