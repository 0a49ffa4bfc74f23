// The package's pipe objects (VoPipeBase, VoPipeObject2d): piping systems and
// their members, pipe nodes and structure nodes, pipe lines of circular and
// box section, pipe materials, the numbered property sets the objects fill,
// and the flow direction of pipe objects.
//
// Every class plugs into the drawing's class descriptors (Arx/AcRxClass.h),
// so typed opens (acdbOpenObject<CCivilDbPipeNode>) refuse objects of another
// class. Setters need the object open for write (or not yet in a database)
// and answer eNotOpenForWrite otherwise.
#pragma once

#include <map>
#include <vector>

#include "Arx/AcArray.h"
#include "Arx/AcDbEntity.h"
#include "Arx/AcDbObject.h"
#include "Arx/AcGe.h"
#include "Mfc/CString.h"

namespace Pipe {

// The flow direction of a pipe object. Only kAlongDrawn has a fixed meaning
// (the flow follows the drawn direction); stored values may be any int.
enum FlowDirection : int {
  kFlowUnknown = 0,
  kAlongDrawn = 1,
  kAgainstDrawn = 2,
};

}  // namespace Pipe

// ---------------------------------------------------------------------------
// Numbered properties

// One property value, read as a number.
class CPropertyValue {
 public:
  CPropertyValue() = default;
  explicit CPropertyValue(double value) : m_value(value), m_empty(false) {}

  bool IsEmpty() const { return m_empty; }
  // The number; 0.0 for an empty value.
  double AsDouble() const { return m_value; }
  void SetDouble(double value) {
    m_value = value;
    m_empty = false;
  }

 private:
  double m_value = 0.0;
  bool m_empty = true;
};

// The numbered properties of one object, by 32-bit property id.
class CPropertySet {
 public:
  CPropertySet() = default;

  int GetCount() const { return static_cast<int>(m_values.size()); }
  void RemoveAll() { m_values.clear(); }
  // Sets (or replaces) the value of a property.
  void Set(Adesk::UInt32 id, const CPropertyValue& value) { m_values[id] = value; }
  // True, with `value` filled, when the set holds the id; else false and
  // `value` untouched.
  bool Find(Adesk::UInt32 id, CPropertyValue& value) const;

 private:
  std::map<Adesk::UInt32, CPropertyValue> m_values;
};

// ---------------------------------------------------------------------------
// Piping systems and their members

// A piping system (drainage, sewage, "地表排水通道" ...), kept by name.
class CCivilDbPipeSystemDef : public AcRxDerived<CCivilDbPipeSystemDef, AcDbObject> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbPipeSystemDef";

  CCivilDbPipeSystemDef() = default;
  explicit CCivilDbPipeSystemDef(const CString& name) : m_name(name) {}

  virtual CString GetName() const { return m_name; }
  Acad::ErrorStatus SetName(const CString& name);

 private:
  CString m_name;
};

// The base of pipe nodes and pipe lines: membership in a piping system, and
// the numbered properties the object reports.
class CCivilDbPipingServiceMember : public AcRxDerived<CCivilDbPipingServiceMember, AcDbEntity> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbPipingServiceMember";

  // The piping system's id; null when the member belongs to none.
  AcDbObjectId GetPipingSystemId() const { return m_systemId; }
  Acad::ErrorStatus SetPipingSystemId(const AcDbObjectId& systemId);
  // The name of the member's piping system, opened for read for the
  // question; "" when there is none or it does not open.
  virtual CString GetPipingSystemName() const;

  // Fills `set` with the object's numbered properties, in place of what it
  // held: 0. The coordinate-system ids are accepted for the host's form
  // (values are kept in drawing coordinates). When a failure was injected
  // (SetPropertiesFault) its status is returned and `set` is untouched.
  int GetProperties(const AcDbObjectId& coordSystemId, const AcDbObjectId& coordSystemId2, CPropertySet& set) const;

  // The values GetProperties reports.
  Acad::ErrorStatus SetProperty(Adesk::UInt32 id, double value);
  Acad::ErrorStatus RemoveProperty(Adesk::UInt32 id);
  // For tests: GetProperties answers `status` (0 clears the fault).
  Acad::ErrorStatus SetPropertiesFault(int status);

 private:
  AcDbObjectId m_systemId;
  std::map<Adesk::UInt32, double> m_properties;
  int m_propertiesFault = 0;
};

// ---------------------------------------------------------------------------
// Pipe nodes

// A drawn pipe node (the symbol of a junction, outfall, storage or divider):
// its name, its insertion point and the pipe lines connected to it, in the
// order they were connected.
class CCivilDbPipeNode : public AcRxDerived<CCivilDbPipeNode, CCivilDbPipingServiceMember> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbPipeNode";

  CCivilDbPipeNode() = default;
  CCivilDbPipeNode(const CString& name, const AcGePoint3d& position) : m_name(name), m_position(position) {}

  CString GetName() const { return m_name; }
  Acad::ErrorStatus SetName(const CString& name);
  AcGePoint3d GetPosition() const { return m_position; }
  Acad::ErrorStatus SetPosition(const AcGePoint3d& position);

  // Replaces `lines` by the connected pipe lines in the node's order and
  // gives their number. With `skipErased` lines that are erased, or no longer
  // exist, are left out; without it every connected id is given.
  virtual int GetConnectedPipelines(AcDbObjectIdArray& lines, bool skipErased = true) const;
  // Appends a line (an id already connected is not added twice).
  Acad::ErrorStatus AddConnectedPipeline(const AcDbObjectId& line);
  Acad::ErrorStatus RemoveConnectedPipeline(const AcDbObjectId& line);

 private:
  CString m_name;
  AcGePoint3d m_position;
  std::vector<AcDbObjectId> m_lines;
};

// A pipe node built as a structure (manhole, outfall, tank ...), with the
// structure kind number the package gives it: 13 outfall, 31 storage,
// 32 divider, others for the rest.
class CCivilDbStructureNode : public AcRxDerived<CCivilDbStructureNode, CCivilDbPipeNode> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbStructureNode";
  static constexpr int kOutfallStructure = 13;
  static constexpr int kStorageStructure = 31;
  static constexpr int kDividerStructure = 32;

  CCivilDbStructureNode() = default;
  CCivilDbStructureNode(const CString& name, const AcGePoint3d& position, int kind)
      : AcRxDerived(name, position), m_kind(kind) {}

  int GetStructureKind() const { return m_kind; }
  Acad::ErrorStatus SetStructureKind(int kind);

 private:
  int m_kind = 0;
};

// ---------------------------------------------------------------------------
// Pipe lines

// A drawn pipe line between two pipe nodes. The section kinds are the
// subclasses CCivilDbCircularPipe and CCivilDbBoxPipe (CircularPipeDesc,
// BoxPipeDesc); a plain CCivilDbPipeline has no section.
class CCivilDbPipeline : public AcRxDerived<CCivilDbPipeline, CCivilDbPipingServiceMember> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbPipeline";
  // The elevation code of the line's control elevation (orifice or weir crest).
  static constexpr int kControlElevation = 4;

  CCivilDbPipeline() = default;
  CCivilDbPipeline(const AcDbObjectId& startNode, const AcDbObjectId& endNode)
      : m_startNode(startNode), m_endNode(endNode) {}

  // The nodes at the line's start and end, as drawn; null when unset.
  AcDbObjectId GetStartNode() const { return m_startNode; }
  AcDbObjectId GetEndNode() const { return m_endNode; }
  Acad::ErrorStatus SetStartNode(const AcDbObjectId& node);
  Acad::ErrorStatus SetEndNode(const AcDbObjectId& node);

  // The line's type name as the package keeps it ("排水道路" for a drainage
  // road); "" by default.
  CString GetTypeName() const { return m_typeName; }
  Acad::ErrorStatus SetTypeName(const CString& name);

  // Whether the line is laid as a double pipe.
  bool IsDoublePipe() const { return m_doublePipe; }
  Acad::ErrorStatus SetDoublePipe(bool doublePipe);

  // Elevations by code. HasElevation is true when the line carries one of
  // that code; GetElevation gives it, or 0.0 when it carries none.
  bool HasElevation(int code = kControlElevation) const { return m_elevations.count(code) != 0; }
  double GetElevation(int code = kControlElevation) const;
  Acad::ErrorStatus SetElevation(int code, double elevation);
  Acad::ErrorStatus RemoveElevation(int code);

 private:
  AcDbObjectId m_startNode;
  AcDbObjectId m_endNode;
  CString m_typeName;
  bool m_doublePipe = false;
  std::map<int, double> m_elevations;
};

// A pipe line of circular section: diameter and wall thickness in mm, and
// its pipe material.
class CCivilDbCircularPipe : public AcRxDerived<CCivilDbCircularPipe, CCivilDbPipeline> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbCircularPipe";

  using AcRxDerived::AcRxDerived;

  double GetDiameter() const { return m_diameter; }
  double GetWallThickness() const { return m_wallThickness; }
  Acad::ErrorStatus SetSection(double diameter, double wallThickness);
  // The id of the line's CCivilDbPipeMaterial; null when none is set.
  AcDbObjectId GetMaterial() const { return m_material; }
  Acad::ErrorStatus SetMaterial(const AcDbObjectId& material);

 private:
  double m_diameter = 0.0;
  double m_wallThickness = 0.0;
  AcDbObjectId m_material;
};

// A pipe line of box (closed rectangular) section: width and height in mm.
class CCivilDbBoxPipe : public AcRxDerived<CCivilDbBoxPipe, CCivilDbPipeline> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbBoxPipe";

  using AcRxDerived::AcRxDerived;

  // The two section sizes, width first.
  double GetWidth() const { return m_width; }
  double GetHeight() const { return m_height; }
  Acad::ErrorStatus SetSection(double width, double height);

 private:
  double m_width = 0.0;
  double m_height = 0.0;
};

// The class descriptors of the two pipe-line kinds.
const AcRxClass* CircularPipeDesc();
const AcRxClass* BoxPipeDesc();

// ---------------------------------------------------------------------------
// Pipe materials

// A pipe material: its name and Manning roughness.
class CCivilDbPipeMaterial : public AcRxDerived<CCivilDbPipeMaterial, AcDbObject> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbPipeMaterial";

  CCivilDbPipeMaterial() = default;
  CCivilDbPipeMaterial(const CString& name, double roughness) : m_name(name), m_roughness(roughness) {}

  CString GetName() const { return m_name; }
  double GetRoughness() const { return m_roughness; }
  Acad::ErrorStatus SetName(const CString& name);
  Acad::ErrorStatus SetRoughness(double roughness);

 private:
  CString m_name;
  double m_roughness = 0.013;
};

// The material's Manning roughness; 0.0 for a null material.
double GetMaterialRoughness(const CCivilDbPipeMaterial* material);
