// Builds drawings for tests: pipe networks, plot and rain-gage blocks with
// their boundaries, lines, XData marks and links, stored records, and the
// faults the system must survive. Every object the builder opens it closes
// again, so a freshly built drawing has nothing open.
//
//   vtest::DrawingBuilder b;                 // owns a new database
//   b.MakeWorking();                         // the host's working database
//   AcDbObjectId sys = b.SurfaceDrainageSystem();
//   AcDbObjectId j1 = b.PipeNode(L"J1", {0, 0, 0}, sys);
//   AcDbObjectId j2 = b.StructureNode(L"O1", 13, {10, 0, 0});
//   AcDbObjectId c1 = b.CircularPipe(j1, j2, 500, 50, b.Material(L"PE", 0.011));
//   b.SetProperty(j1, 0x20171a, 12.5);
//   auto plot = b.StormPlot({{L"DHSMJ", L"2.0"}, {L"BLOCKBH", L"S1"}}, {{0, 0}, {10, 0}, {10, 10}});
//
// Builder steps that fail report a test failure (ADD_FAILURE) and give the
// null id, so a broken fixture shows where it broke.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Arx/AcDbCurves.h"
#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbMemFiler.h"
#include "Arx/AcDbXData.h"
#include "Arx/AcGe.h"
#include "Mfc/CString.h"

namespace vtest {

// One attribute of a block reference, in the reference's order.
struct BlockAttr {
  CString tag;
  CString text;
  bool erased = false;
};

// A plot block and its boundary polyline.
struct PlotIds {
  AcDbObjectId block;
  AcDbObjectId boundary;
};

// A polyline vertex with the bulge of the segment that leaves it.
struct Vertex {
  double x = 0.0;
  double y = 0.0;
  double bulge = 0.0;
};

class DrawingBuilder {
 public:
  // The texts of the system that drawings carry.
  static constexpr const ACHAR* kStormPlotBlock = L"YSSJLLModelBlock";
  static constexpr const ACHAR* kSewagePlotBlock = L"WSSJLLModelBlock";
  static constexpr const ACHAR* kRainGageBlock = L"VOSWMMRainGageBlock";
  static constexpr const ACHAR* kSurfaceDrainage = L"地表排水通道";
  static constexpr const ACHAR* kDrainageRoad = L"排水道路";
  static constexpr const ACHAR* kRecordKey = L"VOSWMMWKDATA";
  static constexpr const ACHAR* kBoundaryLinkApp = L"connRefEnt";
  static constexpr const ACHAR* kOutletApp = L"CivilOutlet";
  static constexpr const ACHAR* kFlowDirApp = L"FLOW_DIR";

  // Builds into a database of its own (first handle as given).
  explicit DrawingBuilder(Adesk::UInt64 firstHandle = AcDbDatabase::kDefaultFirstHandle);
  // Builds into `db`, which the caller keeps.
  explicit DrawingBuilder(AcDbDatabase& db);
  // Gives back the working database it replaced, if it is still the working one.
  ~DrawingBuilder();
  DrawingBuilder(const DrawingBuilder&) = delete;
  DrawingBuilder& operator=(const DrawingBuilder&) = delete;

  AcDbDatabase* db() const { return m_db; }
  // Makes the database the host's working database until the builder goes.
  DrawingBuilder& MakeWorking();

  // ---- Pipe network -------------------------------------------------------
  AcDbObjectId PipingSystem(const CString& name);
  // The piping system "地表排水通道".
  AcDbObjectId SurfaceDrainageSystem() { return PipingSystem(kSurfaceDrainage); }
  AcDbObjectId Material(const CString& name, double roughness);

  AcDbObjectId PipeNode(const CString& name, const AcGePoint3d& position = AcGePoint3d::kOrigin,
                        AcDbObjectId system = AcDbObjectId());
  // A structure node of that kind (13 outfall, 31 storage, 32 divider, ...).
  AcDbObjectId StructureNode(const CString& name, int kind, const AcGePoint3d& position = AcGePoint3d::kOrigin,
                             AcDbObjectId system = AcDbObjectId());

  // Pipe lines from `start` to `end` (either may be null). Each line joins
  // the connected lines of its start node, then of its end node.
  AcDbObjectId CircularPipe(AcDbObjectId start, AcDbObjectId end, double diameter, double wallThickness,
                            AcDbObjectId material = AcDbObjectId(), AcDbObjectId system = AcDbObjectId());
  AcDbObjectId BoxPipe(AcDbObjectId start, AcDbObjectId end, double width, double height,
                       AcDbObjectId system = AcDbObjectId());
  // A line of neither section kind.
  AcDbObjectId Pipeline(AcDbObjectId start, AcDbObjectId end, AcDbObjectId system = AcDbObjectId());

  // Changes of pipe objects.
  void SetPipingSystem(AcDbObjectId member, AcDbObjectId system);
  void SetProperty(AcDbObjectId member, Adesk::UInt32 propertyId, double value);
  // GetProperties of the member fails with `status`.
  void FailProperties(AcDbObjectId member, int status = 1);
  void SetTypeName(AcDbObjectId line, const CString& typeName);
  // The type name "排水道路".
  void MakeDrainageRoad(AcDbObjectId line) { SetTypeName(line, kDrainageRoad); }
  void SetDoublePipe(AcDbObjectId line, bool doublePipe = true);
  void SetElevation(AcDbObjectId line, double elevation, int code = 4);
  // "CivilOutlet" XData whose first text (1000) is `mark`.
  void MarkOutlet(AcDbObjectId node, const CString& mark = L"Y");

  // ---- Blocks ---------------------------------------------------------------
  // A reference of block `blockName` with the attributes in order; an erased
  // attribute is erased after it was added.
  AcDbObjectId Block(const CString& blockName, const std::vector<BlockAttr>& attrs,
                     const AcGePoint3d& position = AcGePoint3d::kOrigin);
  // Storm ("YSSJLLModelBlock") and sewage ("WSSJLLModelBlock") plots. With
  // boundary vertices, a closed boundary polyline is made and linked both
  // ways by "connRefEnt"; without, there is no boundary (null id).
  PlotIds StormPlot(const std::vector<BlockAttr>& attrs, const std::vector<Vertex>& boundary = {},
                    const AcGePoint3d& position = AcGePoint3d::kOrigin);
  PlotIds SewagePlot(const std::vector<BlockAttr>& attrs, const std::vector<Vertex>& boundary = {},
                     const AcGePoint3d& position = AcGePoint3d::kOrigin);
  // A rain-gage block with the attributes "名称" and "雨量数据".
  AcDbObjectId RainGage(const CString& name, const CString& series = L"",
                        const AcGePoint3d& position = AcGePoint3d::kOrigin);

  // ---- Curves ---------------------------------------------------------------
  AcDbObjectId Line(const AcGePoint3d& start, const AcGePoint3d& end);
  AcDbObjectId Arc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbObjectId Polyline(const std::vector<Vertex>& vertices, bool closed, double elevation = 0.0);
  // An AcDbLine whose "FLOW_DIR" XData names `flowObject` by handle.
  AcDbObjectId FlowLine(const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectId flowObject);

  // ---- XData ----------------------------------------------------------------
  // Sets XData on the object (a list of one or more applications).
  void SetXData(AcDbObjectId id, const AcDbXDataList& list);
  // Application `app` holding one handle item (1005).
  void SetHandleXData(AcDbObjectId id, const CString& app, AcDbHandle handle);
  // Both objects name each other in "connRefEnt".
  void LinkBoundary(AcDbObjectId plot, AcDbObjectId boundary);
  // Only `from` names `to`.
  void LinkOneWay(AcDbObjectId from, AcDbObjectId to);
  // `from` names a handle that no object of the database has.
  void LinkDangling(AcDbObjectId from);
  // The kind mark: application "VOZEL" + typeString holding one 1000 item "".
  void KindMark(AcDbObjectId id, const CString& typeString);

  // ---- Stored records -------------------------------------------------------
  // Stores the values under `key` on the object (its extension dictionary;
  // the named-object dictionary's own entry when `id` is that dictionary).
  void StoreRecord(AcDbObjectId id, const AcDbFilerValueList& values, const CString& key = kRecordKey);
  // As StoreRecord, on the named-object dictionary.
  void StoreNamedRecord(const CString& key, const AcDbFilerValueList& values);
  // Stores the values as XData of `app` (the CAD base library's layout).
  void StoreXDataRecord(AcDbObjectId id, const CString& app, const AcDbFilerValueList& values);
  // The values stored under `key`; false when there are none.
  bool StoredRecord(AcDbObjectId id, AcDbFilerValueList& values, const CString& key = kRecordKey) const;

  // ---- Coordinate systems ---------------------------------------------------
  // Adds the coordinate system "测量坐标系" (or `name`), registered as the
  // civil base library registers a new one.
  AcDbObjectId MeasurementCoordSystem(const CString& name = L"测量坐标系");

  // ---- Faults ---------------------------------------------------------------
  // Opening the id fails with `status` (for everyone but the builder).
  void FailOpen(AcDbObjectId id, Acad::ErrorStatus status = Acad::eLockViolation);
  // Storing an entry of `key` in any dictionary of the database fails.
  void FailStore(const CString& key = kRecordKey, Acad::ErrorStatus status = Acad::eLockViolation);
  // Fails one store of the key only: the one after `afterStores` stores of
  // it have succeeded (0: the next one); later stores succeed.
  void FailStoreOnce(int afterStores, const CString& key = kRecordKey, Acad::ErrorStatus status = Acad::eLockViolation);
  void Erase(AcDbObjectId id);

  // ---- Inspection -----------------------------------------------------------
  // Inspection (like every builder step) also reaches objects that are
  // erased or carry an injected open fault.
  // The open levels held on objects of the database (0 when all are closed).
  int OpenCount() const { return m_db->numOpenObjects(); }
  // A block's attributes in order as (tag, text), erased ones left out.
  std::vector<std::pair<CString, CString>> Attributes(AcDbObjectId block) const;
  AcDbXDataList XData(AcDbObjectId id, const CString& app) const;

 private:
  AcDbObjectId Add(AcDbObject* obj);
  AcDbObjectId AddLine(AcDbObject* line, AcDbObjectId start, AcDbObjectId end, AcDbObjectId system);
  PlotIds Plot(const ACHAR* blockName, const std::vector<BlockAttr>& attrs, const std::vector<Vertex>& boundary,
               const AcGePoint3d& position);

  std::unique_ptr<AcDbDatabase> m_owned;
  AcDbDatabase* m_db;
  bool m_madeWorking = false;
  AcDbDatabase* m_previousWorking = nullptr;
};

}  // namespace vtest
