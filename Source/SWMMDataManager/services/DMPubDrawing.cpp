// Object tests, model kinds and names of drawing objects, handle lists, the
// measurement coordinate system and plot outlines.
#include "services/DMPubDrawing.h"

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbDatabase.h"
#include "Vo/AcadBase.h"
#include "Vo/CivilBase.h"
#include "Vo/FndBase.h"
#include "services/DMPubBlockAttr.h"
#include "services/DictOpera2.h"
#include "services/OpenedObject.h"

namespace {

bool IsBlockNamed(const AcDbEntity* ent, const wchar_t* blockName) {
  // The cast gives null for a null entity and for one that is not a block reference, so both
  // answer false.
  const AcDbBlockReference* ref = AcDbBlockReference::cast(ent);
  return ref && ref->blockName().CompareNoCase(blockName) == 0;
}

bool IsBlockNamed(const AcDbObjectId& id, const wchar_t* blockName) {
  COpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
  return ent && IsBlockNamed(ent.get(), blockName);
}

// The first text (1000) of the object's XData of `app`; false when it has none.
bool FirstXDataText(const AcDbObject* obj, const wchar_t* app, int groupCode, CString& text) {
  CXDataReader reader(app, obj->database());
  return reader.Read(obj) && reader.GetString(groupCode, text);
}

bool IsOutletNode(const CCivilDbPipeNode* node) {
  CString mark;
  // A mark of "Y" makes a node an outlet whatever its structure kind. A different mark does not
  // rule it out: the structure kind below is still asked.
  if (FirstXDataText(node, DMPub::kOutletXDataApp, AcDb::kDxfXdAsciiString, mark) && mark.CompareNoCase(L"Y") == 0) {
    return true;
  }
  const CCivilDbStructureNode* structure = CCivilDbStructureNode::cast(node);
  return structure && structure->GetStructureKind() == CCivilDbStructureNode::kOutfallStructure;
}

SysEntity::ZelTypeDef NodeKind(const CCivilDbPipeNode* node) {
  // Asked first so that the mark outranks the structure kind: a storage structure marked "Y" is an
  // outfall, not a storage unit.
  if (IsOutletNode(node)) return SysEntity::eOutfall;
  const CCivilDbStructureNode* structure = CCivilDbStructureNode::cast(node);
  if (!structure) return SysEntity::eNode;
  switch (structure->GetStructureKind()) {
    case CCivilDbStructureNode::kStorageStructure:
      return SysEntity::eStorage;
    case CCivilDbStructureNode::kDividerStructure:
      return SysEntity::eDivider;
    default:
      return SysEntity::eNode;
  }
}

// The object that the "connRefEnt" handle of `obj` names in its database.
bool LinkedObject(const AcDbObject* obj, AcDbObjectId& target) {
  CString handle;
  if (!FirstXDataText(obj, DMPub::kBoundaryLinkXDataApp, AcDb::kDxfXdHandle, handle)) return false;
  // True means that the handle turned into an id, not that the object can be opened;
  // GetSubCatchRefBorder checks that itself.
  return VoAcadBase::HandleTextToId(obj->database(), handle, target) == Acad::eOk;
}

// Whether a line runs between the two nodes, in either direction.
bool JoinsNodes(const AcDbObjectId& lineId, const AcDbObjectId& a, const AcDbObjectId& b) {
  COpenedObject<CCivilDbPipeline> line(lineId, AcDb::kForRead);
  if (!line) return false;
  const AcDbObjectId s = line->GetStartNode();
  const AcDbObjectId e = line->GetEndNode();
  return (s == a && e == b) || (s == b && e == a);
}

// "J10-J2" for a line between J2 and J10, "#k" added among parallel lines.
CString PipelineName(const CCivilDbPipeline* line) {
  const AcDbObjectId startId = line->GetStartNode();
  const AcDbObjectId endId = line->GetEndNode();
  COpenedObject<CCivilDbPipeNode> start(startId, AcDb::kForRead);
  COpenedObject<CCivilDbPipeNode> end(endId, AcDb::kForRead);
  // Without both end nodes there is no name, and GetPipeObjName passes the empty text on without
  // falling back to the handle.
  if (!start || !end) return CString();
  const CString a = start->GetName();
  const CString b = end->GetName();
  CString name;
  // The smaller name goes first, so the name does not depend on the direction the line was drawn
  // in. The comparison is by characters, not by number: "J10" comes before "J2" because '1' is
  // less than '2'.
  if (b.Compare(a) < 0) {
    name.Format(L"%s-%s", b, a);
  } else {
    name.Format(L"%s-%s", a, b);
  }

  AcDbObjectIdArray connected;
  // With fewer than two lines at the start node there can be no parallel one, so the lines need
  // not be opened.
  if (start->GetConnectedPipelines(connected, true) < 2) return name;
  AcDbObjectIdArray parallel;
  for (int i = 0; i < connected.length(); ++i) {
    // The line itself passes this test too, so a list of one means that it has no parallel.
    if (JoinsNodes(connected[i], startId, endId)) parallel.append(connected[i]);
  }
  const int k = parallel.find(line->objectId());
  if (parallel.length() < 2 || k < 0) return name;
  CString numbered;
  // The number is the line's place among the parallel ones, counted from 1: index 1 between J2 and
  // J10 gives "J10-J2#2". It follows the order of the node's list, so adding or removing a
  // parallel line can renumber the others.
  numbered.Format(L"%s#%d", name, k + 1);
  return numbered;
}

// A block reference's non-empty "BLOCKBH" text (exact tag), else "".
CString BlockNumber(AcDbBlockReference* ref) {
  DMPub::CAttrMap attrs;
  CString text;
  DMPub::GetBlockAttr(ref, attrs);
  // Lookup leaves the text empty when the tag is not there. It is case-sensitive, unlike the tag
  // matching in the attribute writers.
  attrs.Lookup(DMPub::kBlockNumberTag, text);
  return text;
}

}  // namespace

namespace DMPub {

bool CheckIsSubCatchEnt(AcDbEntity* ent) { return IsBlockNamed(ent, kStormPlotBlockName); }
bool CheckIsSubCatchEnt(const AcDbObjectId& id) { return IsBlockNamed(id, kStormPlotBlockName); }
bool CheckIsSubCatchWSEnt(AcDbEntity* ent) { return IsBlockNamed(ent, kSewagePlotBlockName); }
bool CheckIsSubCatchWSEnt(const AcDbObjectId& id) { return IsBlockNamed(id, kSewagePlotBlockName); }

bool CheckIsOutlet(const AcDbObjectId& id) {
  COpenedObject<CCivilDbPipeNode> node(id, AcDb::kForRead);
  return node && IsOutletNode(node.get());
}

int IsSurfaceEntity(CCivilDbPipingServiceMember* member) {
  if (!member) return 0;
  COpenedObject<CCivilDbPipeSystemDef> system(member->GetPipingSystemId(), AcDb::kForRead);
  // A member whose system cannot be opened counts as not on the surface.
  return system && system->GetName().CompareNoCase(kSurfaceDrainageSystem) == 0 ? 1 : 0;
}

int IsSurfaceEntity(AcDbObjectId id) {
  COpenedObject<CCivilDbPipingServiceMember> member(id, AcDb::kForRead);
  return member ? IsSurfaceEntity(member.get()) : 0;
}

int IsSurfaceDrainageRoad(AcDbEntity* ent) {
  // This form looks at the entity's type alone; the id form below also asks for the surface
  // drainage system.
  if (const CCivilDbPipeline* line = CCivilDbPipeline::cast(ent)) {
    return line->GetTypeName().CompareNoCase(kDrainageRoadType) == 0 ? 1 : 0;
  }
  if (const CCivilDbPipeNode* node = CCivilDbPipeNode::cast(ent)) {
    AcDbObjectIdArray lines;
    // Both the count and the list are tested because the first element is read next.
    if (node->GetConnectedPipelines(lines, true) == 0 || lines.isEmpty()) return 0;
    // A node is judged by its first connected line alone. The call goes to the id form, so that
    // line must also belong to the surface system, and the recursion ends there because a line
    // takes the first branch.
    return IsSurfaceDrainageRoad(lines[0]);
  }
  return 0;
}

int IsSurfaceDrainageRoad(AcDbObjectId id) {
  if (!IsSurfaceEntity(id)) return 0;
  COpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
  return ent ? IsSurfaceDrainageRoad(ent.get()) : 0;
}

int GetEntityTypeDef(AcDbObjectId id, SysEntity::ZelTypeDef& kind) {
  if (!id.isValid()) return 0;
  SysEntity::ZelTypeDef marked = SysEntity::kNoType;
  // A type recorded on the object outranks what its class or block name would say. It is read into
  // a local so that `kind` changes only on success.
  if (CDictOpera2::RecordGetEntType(id, marked)) {
    kind = marked;
    return 1;
  }
  COpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
  if (!ent) return 0;
  if (CCivilDbPipeline::cast(ent.get())) {
    kind = SysEntity::eLink;
    return 1;
  }
  if (const CCivilDbPipeNode* node = CCivilDbPipeNode::cast(ent.get())) {
    // NodeKind has an answer for every node, falling back to eNode, so a node never reaches the
    // block tests.
    kind = NodeKind(node);
    return 1;
  }
  if (IsBlockNamed(ent.get(), kStormPlotBlockName)) {
    kind = SysEntity::eSubcatch;
    return 1;
  }
  if (IsBlockNamed(ent.get(), kSewagePlotBlockName)) {
    kind = SysEntity::eSubcatchWS;
    return 1;
  }
  return 0;
}

CString GetPipeObjName(AcDbObjectId id, SysEntity::ZelTypeDef kind) {
  if (!id.isValid()) return CString();
  {
    COpenedObject<AcDbObject> obj(id, AcDb::kForRead);
    if (!obj) return CString();
    if (const CCivilDbPipeNode* node = CCivilDbPipeNode::cast(obj.get())) return node->GetName();
    if (const CCivilDbPipeline* line = CCivilDbPipeline::cast(obj.get())) return PipelineName(line);
    if (AcDbBlockReference* ref = AcDbBlockReference::cast(obj.get())) {
      const CString number = BlockNumber(ref);
      // A block without a number falls through to the type name and handle. Nodes and lines return
      // above even when their name is empty.
      if (!number.IsEmpty()) return number;
    }
  }
  // The fallback needs a type name in front of the handle, so without a kind the result is empty.
  if (kind == SysEntity::kNoType) return CString();
  return GetTypeShowName(kind) + VoAcadBase::IdToHandleText(id);
}

CString IdArrToHandleStr(const AcDbObjectIdArray& ids) {
  CString text;
  for (int i = 0; i < ids.length(); ++i) text += VoAcadBase::IdToHandleText(ids[i]) + L";";
  // Each handle is added with its separator, and the last one is cut off here: "2A;2B;" becomes
  // "2A;2B". No ids give an empty text.
  text.TrimRight(L';');
  return text;
}

int HandleStrToIdArr(CString text, AcDbObjectIdArray& ids, AcDbDatabase* db) {
  text.TrimRight();
  CStringArray parts;
  VoFndBaseU::SplitText(text, L";", parts, VoFndBaseU::kSplitTrim | VoFndBaseU::kSplitDropEmpty);
  ids.removeAll();
  // A handle has meaning only within one drawing, so a caller with ids from a drawing other than
  // the working one has to pass its database.
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
    AcDbObjectId id;
    // Handles that do not resolve are skipped without notice, so the result can be shorter than
    // the text and positions in the two need not match.
    if (VoAcadBase::HandleTextToId(db, parts[i], id) == Acad::eOk) ids.append(id);
  }
  return ids.length();
}

AcDbObjectId GetScsId() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  // An existing system is returned as it is; the steps below run only the first time a drawing
  // needs one.
  if (VoCivilBase::FindCoordSystem(db, VoCivilBase::kMeasurementCoordSystemName, id) == Acad::eOk) return id;
  CCivilDbCoordSystem* system = VoCivilBase::CreateCoordSystem();
  if (VoAcadBase::AddNamedObject(db, VoCivilBase::kMeasurementCoordSystemName, system, id) != Acad::eOk) {
    // After a failed add the database does not own the object, so it is freed here. After a
    // successful add the database owns it, and it must be closed, not deleted.
    delete system;
    return AcDbObjectId();
  }
  VoAcadBase::RegisterObjectId(id, VoCivilBase::GetCoordSystemRegValue());
  system->close();
  return id;
}

int GetSubCatchRefBorder(const AcDbObjectId& plot, AcDbObjectId& border) {
  // Cleared first, so every early return leaves a null border and not the caller's old value.
  border.setNull();
  if (!plot.isValid()) return 0;
  AcDbObjectId linked;
  {
    COpenedObject<AcDbObject> obj(plot, AcDb::kForRead, true);
    if (!obj || !LinkedObject(obj.get(), linked)) return 0;
  }
  if (!linked.isValid()) return 0;
  COpenedObject<AcDbObject> outline(linked, AcDb::kForRead, true);
  AcDbObjectId back;
  // The link has to hold in both directions. If plot Q names outline B but B names plot P, asking
  // for Q gives 0 and only P gets B as its border.
  if (!outline || !LinkedObject(outline.get(), back) || back != plot) return 0;
  border = linked;
  return 1;
}

}  // namespace DMPub
