// The drawing builder for tests.
#include "Support/DrawingBuilder.h"

#include <gtest/gtest.h>

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbDictionary.h"
#include "Vo/AcadBase.h"
#include "Vo/CivilBase.h"
#include "Vo/PipeObjects.h"

namespace vtest {

namespace {

// Lifts an injected open fault of the id while it lives, so that the
// builder itself can still change and inspect such an object.
class LiftOpenFault {
 public:
  explicit LiftOpenFault(AcDbObjectId id) : m_id(id), m_db(id.database()) {
    // An id without a database counts as having no fault. The destructor then finds eOk and never
    // touches the null m_db.
    m_fault = m_db ? m_db->openFault(id.handle()) : Acad::eOk;
    if (m_fault != Acad::eOk) m_db->setOpenFault(id, Acad::eOk);
  }
  ~LiftOpenFault() {
    // Puts the same status back, so the code under test still meets the fault after the builder
    // has finished its step.
    if (m_fault != Acad::eOk) m_db->setOpenFault(m_id, m_fault);
  }
  LiftOpenFault(const LiftOpenFault&) = delete;
  LiftOpenFault& operator=(const LiftOpenFault&) = delete;

 private:
  AcDbObjectId m_id;
  AcDbDatabase* m_db;
  Acad::ErrorStatus m_fault = Acad::eOk;
};

// Opens the object as T for write (erased objects and ids with an injected
// open fault included), runs `change` on it and closes it. A failure is
// reported as a test failure naming `what`.
template <class T, class Change>
bool Modify(AcDbObjectId id, const char* what, Change change) {
  // Declared before the object is opened, so the fault returns only after the object has been
  // closed again.
  LiftOpenFault lift(id);
  T* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite, true);
  if (es == Acad::eOk) {
    // The callback's status becomes the result of the whole step, and the object is closed whether
    // the change succeeded or not. The callback must therefore return a status and must not close
    // the object itself.
    es = change(*obj);
    obj->close();
  }
  if (es != Acad::eOk) ADD_FAILURE() << "DrawingBuilder: " << what << " failed with status " << es;
  return es == Acad::eOk;
}

// The application name has to come first, because in XData the items that follow a name belong to
// that application. The items keep the order in which they are given.
AcDbXDataList AppList(const CString& app, std::initializer_list<AcDbXDataItem> items) {
  AcDbXDataList list{AcDbXDataItem::appName(app)};
  for (const AcDbXDataItem& item : items) list.append(item);
  return list;
}

}  // namespace

// m_db can be taken from m_owned here because m_owned is declared first in the class and so is
// initialized first. Swapping the two members would read the pointer before it is set.
DrawingBuilder::DrawingBuilder(Adesk::UInt64 firstHandle)
    : m_owned(std::make_unique<AcDbDatabase>(firstHandle)), m_db(m_owned.get()) {}

// m_owned stays empty, so the caller's database outlives the builder.
DrawingBuilder::DrawingBuilder(AcDbDatabase& db) : m_db(&db) {}

DrawingBuilder::~DrawingBuilder() {
  // Restores the earlier database only while this one is still the working one, so a later choice
  // by the test is kept. This body runs before m_owned is destroyed, so the host does not keep a
  // pointer to a database the builder deletes.
  if (m_madeWorking && acdbHostApplicationServices()->workingDatabase() == m_db) {
    acdbHostApplicationServices()->setWorkingDatabase(m_previousWorking);
  }
}

DrawingBuilder& DrawingBuilder::MakeWorking() {
  AcDbHostApplicationServices* host = acdbHostApplicationServices();
  // Only the first call remembers the previous database. A second call would otherwise record m_db
  // itself, and the destructor would restore the very database that is going away.
  if (!m_madeWorking) m_previousWorking = host->workingDatabase();
  host->setWorkingDatabase(m_db);
  m_madeWorking = true;
  return *this;
}

// Returns the null id after reporting a failure, so a caller that goes on to change the object, as
// Block and AddLine do, has to test the id first.
AcDbObjectId DrawingBuilder::Add(AcDbObject* obj) {
  const AcDbObjectId id = m_db->addObject(obj);
  if (id.isNull()) ADD_FAILURE() << "DrawingBuilder: adding an object failed";
  return id;
}

// ---------------------------------------------------------------------------
// Pipe network

AcDbObjectId DrawingBuilder::PipingSystem(const CString& name) { return Add(new CCivilDbPipeSystemDef(name)); }

AcDbObjectId DrawingBuilder::Material(const CString& name, double roughness) {
  return Add(new CCivilDbPipeMaterial(name, roughness));
}

AcDbObjectId DrawingBuilder::PipeNode(const CString& name, const AcGePoint3d& position, AcDbObjectId system) {
  auto* node = new CCivilDbPipeNode(name, position);
  // Set before Add, while the new node can still be changed directly, without opening it by id.
  node->SetPipingSystemId(system);
  return Add(node);
}

AcDbObjectId DrawingBuilder::StructureNode(const CString& name, int kind, const AcGePoint3d& position,
                                           AcDbObjectId system) {
  auto* node = new CCivilDbStructureNode(name, position, kind);
  node->SetPipingSystemId(system);
  return Add(node);
}

// Shared last step of the three pipe builders, which set the section and material beforehand.
// `line` must be a CCivilDbPipeline or derived from it, since the cast result is used at once. The
// line is added before its nodes are touched because they record its id. If both ends are the same
// node, that node gets two AddConnectedPipeline calls.
AcDbObjectId DrawingBuilder::AddLine(AcDbObject* line, AcDbObjectId start, AcDbObjectId end, AcDbObjectId system) {
  auto* pipe = CCivilDbPipeline::cast(line);
  pipe->SetStartNode(start);
  pipe->SetEndNode(end);
  pipe->SetPipingSystemId(system);
  const AcDbObjectId id = Add(line);
  for (const AcDbObjectId& node : {start, end}) {
    // Ends that are no pipe nodes (for failure cases) are left as they are.
    if (id.isNull() || !node.isValid()) continue;
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, node, AcDb::kForRead, true) != Acad::eOk) continue;
    // The kind is tested first because Modify would report a test failure for an end that is some
    // other object, while failure cases use such ends on purpose.
    const bool isNode = obj->isKindOf(CCivilDbPipeNode::desc());
    // Closed before Modify opens the same node for write, since an object that is open for read
    // cannot be opened for write.
    obj->close();
    if (isNode) {
      Modify<CCivilDbPipeNode>(node, "connecting a line", [&](CCivilDbPipeNode& n) { return n.AddConnectedPipeline(id); });
    }
  }
  return id;
}

AcDbObjectId DrawingBuilder::CircularPipe(AcDbObjectId start, AcDbObjectId end, double diameter,
                                          double wallThickness, AcDbObjectId material, AcDbObjectId system) {
  auto* pipe = new CCivilDbCircularPipe();
  pipe->SetSection(diameter, wallThickness);
  pipe->SetMaterial(material);
  return AddLine(pipe, start, end, system);
}

AcDbObjectId DrawingBuilder::BoxPipe(AcDbObjectId start, AcDbObjectId end, double width, double height,
                                     AcDbObjectId system) {
  auto* pipe = new CCivilDbBoxPipe();
  pipe->SetSection(width, height);
  return AddLine(pipe, start, end, system);
}

AcDbObjectId DrawingBuilder::Pipeline(AcDbObjectId start, AcDbObjectId end, AcDbObjectId system) {
  return AddLine(new CCivilDbPipeline(), start, end, system);
}

void DrawingBuilder::SetPipingSystem(AcDbObjectId member, AcDbObjectId system) {
  // The id must name a piping service member. An object of another kind does not open as one, and
  // Modify reports that as a test failure.
  Modify<CCivilDbPipingServiceMember>(member, "SetPipingSystem",
                                      [&](CCivilDbPipingServiceMember& m) { return m.SetPipingSystemId(system); });
}

void DrawingBuilder::SetProperty(AcDbObjectId member, Adesk::UInt32 propertyId, double value) {
  Modify<CCivilDbPipingServiceMember>(member, "SetProperty", [&](CCivilDbPipingServiceMember& m) {
    return m.SetProperty(propertyId, value);
  });
}

void DrawingBuilder::FailProperties(AcDbObjectId member, int status) {
  // This fault is kept on the member itself, not in the database as with FailOpen, so
  // LiftOpenFault does not lift it.
  Modify<CCivilDbPipingServiceMember>(member, "FailProperties",
                                      [&](CCivilDbPipingServiceMember& m) { return m.SetPropertiesFault(status); });
}

void DrawingBuilder::SetTypeName(AcDbObjectId line, const CString& typeName) {
  Modify<CCivilDbPipeline>(line, "SetTypeName", [&](CCivilDbPipeline& p) { return p.SetTypeName(typeName); });
}

void DrawingBuilder::SetDoublePipe(AcDbObjectId line, bool doublePipe) {
  Modify<CCivilDbPipeline>(line, "SetDoublePipe", [&](CCivilDbPipeline& p) { return p.SetDoublePipe(doublePipe); });
}

void DrawingBuilder::SetElevation(AcDbObjectId line, double elevation, int code) {
  // The order of the arguments changes here: the builder takes the elevation first, the pipeline
  // takes the code first.
  Modify<CCivilDbPipeline>(line, "SetElevation", [&](CCivilDbPipeline& p) { return p.SetElevation(code, elevation); });
}

void DrawingBuilder::MarkOutlet(AcDbObjectId node, const CString& mark) {
  SetXData(node, AppList(kOutletApp, {AcDbXDataItem::string(mark)}));
}

// ---------------------------------------------------------------------------
// Blocks

AcDbObjectId DrawingBuilder::Block(const CString& blockName, const std::vector<BlockAttr>& attrs,
                                   const AcGePoint3d& position) {
  const AcDbObjectId id = Add(new AcDbBlockReference(position, blockName));
  // Stops here so that one failed add is not followed by a further failure for every attribute.
  if (id.isNull()) return id;
  for (const BlockAttr& a : attrs) {
    // The reference is opened and closed anew for each attribute. One that fails is reported, and
    // the loop goes on with the next.
    Modify<AcDbBlockReference>(id, "appending an attribute", [&](AcDbBlockReference& ref) {
      auto* attr = new AcDbAttribute(a.tag, a.text);
      AcDbObjectId attrId;
      const Acad::ErrorStatus es = ref.appendAttribute(attrId, attr);
      if (es != Acad::eOk) {
        // The reference did not take the attribute, so it still belongs to this function.
        delete attr;
        return es;
      }
      // The attribute is still open after it was appended. The erase status is held in a variable
      // so that the attribute is closed before returning, even if erasing failed. Appending first
      // gives an erased attribute its place in the order.
      const Acad::ErrorStatus erased = a.erased ? attr->erase() : Acad::eOk;
      attr->close();
      return erased;
    });
  }
  return id;
}

PlotIds DrawingBuilder::Plot(const ACHAR* blockName, const std::vector<BlockAttr>& attrs,
                             const std::vector<Vertex>& boundary, const AcGePoint3d& position) {
  PlotIds ids;
  ids.block = Block(blockName, attrs, position);
  // The boundary id stays null here and nothing is linked, so the block carries no boundary XData.
  if (boundary.empty()) return ids;
  ids.boundary = Polyline(boundary, true);
  LinkBoundary(ids.block, ids.boundary);
  return ids;
}

PlotIds DrawingBuilder::StormPlot(const std::vector<BlockAttr>& attrs, const std::vector<Vertex>& boundary,
                                  const AcGePoint3d& position) {
  return Plot(kStormPlotBlock, attrs, boundary, position);
}

PlotIds DrawingBuilder::SewagePlot(const std::vector<BlockAttr>& attrs, const std::vector<Vertex>& boundary,
                                   const AcGePoint3d& position) {
  return Plot(kSewagePlotBlock, attrs, boundary, position);
}

AcDbObjectId DrawingBuilder::RainGage(const CString& name, const CString& series, const AcGePoint3d& position) {
  // With an empty series the second attribute still exists and has an empty text.
  return Block(kRainGageBlock, {{L"名称", name}, {L"雨量数据", series}}, position);
}

// ---------------------------------------------------------------------------
// Curves

AcDbObjectId DrawingBuilder::Line(const AcGePoint3d& start, const AcGePoint3d& end) {
  return Add(new AcDbLine(start, end));
}

AcDbObjectId DrawingBuilder::Arc(const AcGePoint3d& center, double radius, double startAngle, double endAngle) {
  return Add(new AcDbArc(center, radius, startAngle, endAngle));
}

AcDbObjectId DrawingBuilder::Polyline(const std::vector<Vertex>& vertices, bool closed, double elevation) {
  auto* pline = new AcDbPolyline();
  // The current vertex count is the index just past the end, so each vertex is appended: the third
  // one goes in at index 2. A bulge is the tangent of a quarter of the arc's angle, so 0 gives a
  // straight segment and 1 a half circle.
  for (const Vertex& v : vertices) pline->addVertexAt(pline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
  pline->setClosed(closed);
  pline->setElevation(elevation);
  return Add(pline);
}

AcDbObjectId DrawingBuilder::FlowLine(const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectId flowObject) {
  const AcDbObjectId id = Line(start, end);
  // Takes the handle from the id without opening the flow object, so that object may be erased or
  // carry an open fault.
  SetHandleXData(id, kFlowDirApp, flowObject.handle());
  return id;
}

// ---------------------------------------------------------------------------
// XData

void DrawingBuilder::SetXData(AcDbObjectId id, const AcDbXDataList& list) {
  Modify<AcDbObject>(id, "SetXData", [&](AcDbObject& obj) { return obj.setXData(list); });
}

void DrawingBuilder::SetHandleXData(AcDbObjectId id, const CString& app, AcDbHandle handle) {
  SetXData(id, AppList(app, {AcDbXDataItem::handle(handle)}));
}

void DrawingBuilder::LinkBoundary(AcDbObjectId plot, AcDbObjectId boundary) {
  // The two objects are changed one after the other, so neither is open while its partner is being
  // written.
  LinkOneWay(plot, boundary);
  LinkOneWay(boundary, plot);
}

void DrawingBuilder::LinkOneWay(AcDbObjectId from, AcDbObjectId to) {
  SetHandleXData(from, kBoundaryLinkApp, to.handle());
}

void DrawingBuilder::LinkDangling(AcDbObjectId from) {
  // The seed is the next handle the database will give out. Going 0xFFFFF beyond it, from 0x100 to
  // 0x1000FF for example, keeps the link dangling even if the test adds many more objects
  // afterwards.
  SetHandleXData(from, kBoundaryLinkApp, AcDbHandle(m_db->handseed().value() + 0xFFFFF));
}

void DrawingBuilder::KindMark(AcDbObjectId id, const CString& typeString) {
  SetXData(id, AppList(CString(L"VOZEL") + typeString, {AcDbXDataItem::string(L"")}));
}

// ---------------------------------------------------------------------------
// Stored records

void DrawingBuilder::StoreRecord(AcDbObjectId id, const AcDbFilerValueList& values, const CString& key) {
  // Only an open fault is lifted for this step. A store fault set for the key stays in force, so
  // records a fixture needs should be stored before FailStore or FailStoreOnce is called.
  Modify<AcDbObject>(id, "StoreRecord", [&](AcDbObject& obj) {
    AcDbMemFiler filer(values);
    return VoAcadBase::WriteObjectData(&obj, key, &filer);
  });
}

void DrawingBuilder::StoreNamedRecord(const CString& key, const AcDbFilerValueList& values) {
  StoreRecord(m_db->namedObjectsDictionaryId(), values, key);
}

void DrawingBuilder::StoreXDataRecord(AcDbObjectId id, const CString& app, const AcDbFilerValueList& values) {
  Modify<AcDbObject>(id, "StoreXDataRecord", [&](AcDbObject& obj) {
    AcDbMemFiler filer(values);
    return VoAcadBase::WriteXDataRecord(&obj, app, &filer);
  });
}

// Unlike the building steps, this reports no test failure when the object cannot be opened or the
// record cannot be read, so a test can check that a record is absent. `values` is assigned only on
// success and otherwise keeps its content.
bool DrawingBuilder::StoredRecord(AcDbObjectId id, AcDbFilerValueList& values, const CString& key) const {
  LiftOpenFault lift(id);
  AcDbObject* obj = nullptr;
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, true) != Acad::eOk) return false;
  AcDbMemFiler filer;
  const Acad::ErrorStatus es = VoAcadBase::ReadObjectData(obj, key, &filer);
  obj->close();
  if (es != Acad::eOk) return false;
  values = filer.values();
  return true;
}

// ---------------------------------------------------------------------------
// Coordinate systems

AcDbObjectId DrawingBuilder::MeasurementCoordSystem(const CString& name) {
  CCivilDbCoordSystem* system = VoCivilBase::CreateCoordSystem();
  AcDbObjectId id;
  // Adds the system under its name instead of going through Add. On success the object is left
  // open and must be closed below; on failure it still belongs to this function and is deleted.
  // Registration comes last because it needs the id that this call fills in.
  const Acad::ErrorStatus es = VoAcadBase::AddNamedObject(m_db, name, system, id);
  if (es != Acad::eOk) {
    delete system;
    ADD_FAILURE() << "DrawingBuilder: adding the coordinate system failed with status " << es;
    return AcDbObjectId();
  }
  system->close();
  VoAcadBase::RegisterObjectId(id, VoCivilBase::GetCoordSystemRegValue());
  return id;
}

// ---------------------------------------------------------------------------
// Faults

void DrawingBuilder::FailOpen(AcDbObjectId id, Acad::ErrorStatus status) { m_db->setOpenFault(id, status); }

void DrawingBuilder::FailStore(const CString& key, Acad::ErrorStatus status) { m_db->setStoreFault(key, status); }

void DrawingBuilder::FailStoreOnce(int afterStores, const CString& key, Acad::ErrorStatus status) {
  // With `afterStores` 2, two stores of the key succeed, the third fails and the fourth succeeds
  // again.
  m_db->setStoreFault(key, status, afterStores);
}

void DrawingBuilder::Erase(AcDbObjectId id) {
  // The object stays reachable for later builder steps, because Modify also opens erased objects.
  Modify<AcDbObject>(id, "Erase", [](AcDbObject& obj) { return obj.erase(); });
}

// ---------------------------------------------------------------------------
// Inspection

std::vector<std::pair<CString, CString>> DrawingBuilder::Attributes(AcDbObjectId block) const {
  std::vector<std::pair<CString, CString>> attrs;
  LiftOpenFault lift(block);
  AcDbBlockReference* ref = nullptr;
  if (acdbOpenObject(ref, block, AcDb::kForRead) != Acad::eOk) return attrs;
  for (auto it = ref->attributeIterator(); !it->done(); it->step()) {
    AcDbAttribute* attr = nullptr;
    // Opened without the flag that admits erased objects, so an erased attribute fails to open and
    // is skipped.
    if (acdbOpenObject(attr, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    attrs.emplace_back(attr->tagConst(), attr->textStringConst());
    attr->close();
  }
  ref->close();
  return attrs;
}

AcDbXDataList DrawingBuilder::XData(AcDbObjectId id, const CString& app) const {
  LiftOpenFault lift(id);
  AcDbObject* obj = nullptr;
  // An object that cannot be opened gives an empty list and no test failure, so a wrong id looks
  // the same as missing XData.
  if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, true) != Acad::eOk) return AcDbXDataList();
  AcDbXDataList list = obj->xData(app);
  obj->close();
  return list;
}

}  // namespace vtest
