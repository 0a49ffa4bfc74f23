// The id lists, maps and drainage branches in the project file: drawing
// objects travel as handle texts, one "Property" per entry.
#include "DMTemplate.h"
#include "DataManager.h"
#include "DataManagerProjectFile.h"
#include "entities/PxFields.h"
#include "services/DMPubDrawing.h"

namespace {

using projfile::kItem;
using projfile::PX_Handle;

// The section `name` of `parent` (storing: a new one); null when it cannot be given.
std::unique_ptr<CXTPPropExchange> Section(CXTPPropExchange* parent, LPCTSTR name) {
  return parent ? parent->AddSection(name) : nullptr;
}

// Storing: one new "Property" child of `section` per entry of `entries`,
// filled by store(child, entry).
template <class Entries, class Store>
void StoreEach(CXTPPropExchange& section, const Entries& entries, Store&& store) {
  for (const auto& entry : entries) {
    if (std::unique_ptr<CXTPPropExchange> child = section.AddSection(kItem)) store(child.get(), entry);
  }
}

// Loading: load(child) for every "Property" child of `section`, in file order.
template <class Load>
void LoadEach(CXTPPropExchange* section, Load&& load) {
  SysEntity::ForEachElement(section, kItem, 0, [&load](CXTPPropExchange* child, INT_PTR) { load(child); });
}

// A list of objects, one handle per "Property" under `key`; loading appends
// (a handle that names nothing gives the null id).
void ExchangeIdList(CXTPPropExchange* parent, LPCTSTR name, LPCTSTR key, AcDbObjectIdArray& ids, AcDbDatabase* db) {
  std::unique_ptr<CXTPPropExchange> section = Section(parent, name);
  if (!section) return;
  if (section->IsStoring()) {
    StoreEach(*section, ids, [&](CXTPPropExchange* child, AcDbObjectId id) { PX_Handle(child, key, id, db); });
    return;
  }
  LoadEach(section.get(), [&](CXTPPropExchange* child) {
    AcDbObjectId id;
    PX_Handle(child, key, id, db);
    ids.append(id);
  });
}

// A map from object to object, one pair of handles per "Property"; loading
// inserts, so a key already present keeps its value.
void ExchangeIdMap(CXTPPropExchange* parent, LPCTSTR name, LPCTSTR keyName, LPCTSTR valueName,
                   std::map<AcDbObjectId, AcDbObjectId>& map, AcDbDatabase* db) {
  std::unique_ptr<CXTPPropExchange> section = Section(parent, name);
  if (!section) return;
  if (section->IsStoring()) {
    StoreEach(*section, map, [&](CXTPPropExchange* child, std::pair<AcDbObjectId, AcDbObjectId> entry) {
      PX_Handle(child, keyName, entry.first, db);
      PX_Handle(child, valueName, entry.second, db);
    });
    return;
  }
  LoadEach(section.get(), [&](CXTPPropExchange* child) {
    AcDbObjectId key, value;
    PX_Handle(child, keyName, key, db);
    PX_Handle(child, valueName, value, db);
    map.emplace(key, value);
  });
}

// "MapRefEnts": per entry "Ent"/"Property"/"AcadIdHandle" and "RefEntArr"
// with one "Property"/"AcadRefEnt" per referenced object.
void ExchangeRefEnts(CXTPPropExchange* parent, std::map<AcDbObjectId, AcDbObjectIdArray>& map, AcDbDatabase* db) {
  std::unique_ptr<CXTPPropExchange> section = Section(parent, L"MapRefEnts");
  if (!section) return;
  const auto exchangeKey = [db](CXTPPropExchange* child, AcDbObjectId& key) {
    std::unique_ptr<CXTPPropExchange> ent = Section(child, L"Ent");
    std::unique_ptr<CXTPPropExchange> item = Section(ent.get(), kItem);
    if (item) PX_Handle(item.get(), L"AcadIdHandle", key, db);
  };
  if (section->IsStoring()) {
    StoreEach(*section, map, [&](CXTPPropExchange* child, const auto& entry) {
      AcDbObjectId key = entry.first;
      exchangeKey(child, key);
      AcDbObjectIdArray refs = entry.second;
      ExchangeIdList(child, L"RefEntArr", L"AcadRefEnt", refs, db);
    });
    return;
  }
  LoadEach(section.get(), [&](CXTPPropExchange* child) {
    AcDbObjectId key;
    exchangeKey(child, key);
    AcDbObjectIdArray refs;
    ExchangeIdList(child, L"RefEntArr", L"AcadRefEnt", refs, db);
    map.emplace(key, refs);
  });
}

// "MapDirectLinkEnts": "sKey" and "sVal" texts; loading trims both and sets
// the value, replacing an earlier one of the key.
void ExchangeDirectLinks(CXTPPropExchange* parent, CMap<CString, LPCWSTR, CString, LPCWSTR>& map) {
  std::unique_ptr<CXTPPropExchange> section = Section(parent, L"MapDirectLinkEnts");
  if (!section) return;
  if (section->IsStoring()) {
    for (POSITION pos = map.GetStartPosition(); pos;) {
      CString key, value;
      map.GetNextAssoc(pos, key, value);
      if (std::unique_ptr<CXTPPropExchange> child = section->AddSection(kItem)) {
        PX_String(child.get(), L"sKey", key);
        PX_String(child.get(), L"sVal", value);
      }
    }
    return;
  }
  LoadEach(section.get(), [&](CXTPPropExchange* child) {
    CString key, value;
    PX_String(child, L"sKey", key);
    PX_String(child, L"sVal", value);
    map.SetAt(key.Trim(), value.Trim());
  });
}

// "MapPipeDirect": a pipe's handle and its flow direction; loading inserts,
// and an entry without direction runs along the drawn direction.
void ExchangePipeDirections(CXTPPropExchange* parent, std::map<AcDbObjectId, Pipe::FlowDirection>& map,
                            AcDbDatabase* db) {
  std::unique_ptr<CXTPPropExchange> section = Section(parent, L"MapPipeDirect");
  if (!section) return;
  if (section->IsStoring()) {
    StoreEach(*section, map, [&](CXTPPropExchange* child, std::pair<AcDbObjectId, Pipe::FlowDirection> entry) {
      PX_Handle(child, L"AcadPipeHandle", entry.first, db);
      int direction = entry.second;
      PX_Int(child, L"PipeDirect", direction);
    });
    return;
  }
  LoadEach(section.get(), [&](CXTPPropExchange* child) {
    AcDbObjectId pipe;
    PX_Handle(child, L"AcadPipeHandle", pipe, db);
    int direction = Pipe::kAlongDrawn;
    PX_Int(child, L"PipeDirect", direction);
    map.emplace(pipe, static_cast<Pipe::FlowDirection>(direction));
  });
}

// One branch: "OutFall"/"Property"/"AcadOutFallHandle" (the outlets' handles
// joined by ";"), "SubCatchArr" (one "Property" per subwatershed) and
// "PipeNodesArr" (one "Property"/"AcadHandle" per member).
void ExchangeBranch(CXTPPropExchange* px, CDataBranch& branch, AcDbDatabase* db) {
  if (std::unique_ptr<CXTPPropExchange> outfall = Section(px, L"OutFall")) {
    if (std::unique_ptr<CXTPPropExchange> item = Section(outfall.get(), kItem)) {
      CString handles;
      if (item->IsStoring()) handles = DMPub::IdArrToHandleStr(branch.m_arrOutletIds);
      PX_String(item.get(), L"AcadOutFallHandle", handles);
      // Outlets that name nothing are left out.
      if (item->IsLoading()) DMPub::HandleStrToIdArr(handles, branch.m_arrOutletIds, db);
    }
  }
  if (std::unique_ptr<CXTPPropExchange> subcatchments = Section(px, L"SubCatchArr")) {
    const auto exchange = [db](CXTPPropExchange* child, CSubwatershed& entry) {
      PX_Handle(child, L"AcadParentHandle", entry.m_idOutlet, db);
      PX_Handle(child, L"AcadBlockHandle", entry.m_idSubcatch, db);
      PX_Handle(child, L"AcadRefLineHandle", entry.m_idRefLine, db);
      PX_Handle(child, L"AcadDrainToHandle", entry.m_idDrainTo, db);
      PX_Handle(child, L"AcadFifthHandle", entry.m_idFifth, db);
    };
    if (subcatchments->IsStoring()) {
      StoreEach(*subcatchments, branch.m_arrSubwatersheds, [&](CXTPPropExchange* child, CSubwatershed entry) {
        exchange(child, entry);
      });
    } else {
      LoadEach(subcatchments.get(), [&](CXTPPropExchange* child) {
        CSubwatershed entry;
        exchange(child, entry);
        branch.m_arrSubwatersheds.Add(entry);
      });
    }
  }
  ExchangeIdList(px, L"PipeNodesArr", L"AcadHandle", branch.m_arrMemberIds, db);
}

}  // namespace

int CDataManager::DoExchangeOtherEnt(CXTPPropExchange* px) {
  if (!px) return 0;
  AcDbDatabase* db = projfile::ModelDatabase(*this);
  ExchangeIdList(px, L"ArrGage", L"AcadGageHandle", m_arrGageEnts, db);
  ExchangeRefEnts(px, m_mapRefEnts, db);
  ExchangeDirectLinks(px, m_mapDirectLinkEnts);
  ExchangePipeDirections(px, m_mapPipeDirect, db);
  ExchangeIdList(px, L"ShowEnts", L"AcadShowEnts", m_arrShowEnts, db);
  ExchangeIdMap(px, L"MapStoRefToBase", L"AcadRefStoHandle", L"AcadBaseStoHandle", m_mapStoRefToBase, db);
  return 1;
}

int CDataManager::DoExchangeBranch(CXTPPropExchange* px) {
  if (!px) return 1;
  AcDbDatabase* db = projfile::ModelDatabase(*this);
  if (px->IsStoring()) {
    StoreEach(*px, m_arrDataBranch, [db](CXTPPropExchange* child, CDataBranch branch) {
      ExchangeBranch(child, branch, db);
    });
    return 1;
  }
  LoadEach(px, [&](CXTPPropExchange* child) {
    CDataBranch branch;
    ExchangeBranch(child, branch, db);
    m_arrDataBranch.Add(branch);
  });
  return 1;
}
