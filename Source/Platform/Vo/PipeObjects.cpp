// The package's pipe objects.
#include "Vo/PipeObjects.h"

#include <algorithm>

#include "Arx/AcDbDatabase.h"

// ---------------------------------------------------------------------------
// Numbered properties

bool CPropertySet::Find(Adesk::UInt32 id, CPropertyValue& value) const {
  auto it = m_values.find(id);
  // A miss leaves `value` as it was, so a caller must look at the result or preset a default.
  if (it == m_values.end()) return false;
  value = it->second;
  return true;
}

// ---------------------------------------------------------------------------
// Piping systems and their members

Acad::ErrorStatus CCivilDbPipeSystemDef::SetName(const CString& name) {
  // The same guard opens the other setters below: eOk is zero, so any other status returns before
  // a field changes.
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_name = name;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipingServiceMember::SetPipingSystemId(const AcDbObjectId& systemId) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Only the id is stored, with no check that it names a piping system; a wrong one shows up when
  // GetPipingSystemName tries to open it.
  m_systemId = systemId;
  return Acad::eOk;
}

CString CCivilDbPipingServiceMember::GetPipingSystemName() const {
  CCivilDbPipeSystemDef* system = nullptr;
  // Any failed open gives an empty text, which a caller cannot tell from a system with an empty
  // name.
  if (acdbOpenObject(system, m_systemId, AcDb::kForRead) != Acad::eOk) return CString();
  // The name is copied while the object is open, since the pointer must not be used after close.
  const CString name = system->GetName();
  system->close();
  return name;
}

int CCivilDbPipingServiceMember::GetProperties(const AcDbObjectId&, const AcDbObjectId&, CPropertySet& set) const {
  // A stored fault returns before `set` is cleared, so the caller's set still holds its earlier
  // contents; test the result before reading it.
  if (m_propertiesFault != 0) return m_propertiesFault;
  // Clearing first keeps values read from another member from mixing with this one's. The two id
  // arguments are unnamed and have no influence.
  set.RemoveAll();
  for (const auto& [id, value] : m_properties) set.Set(id, CPropertyValue(value));
  return 0;
}

Acad::ErrorStatus CCivilDbPipingServiceMember::SetProperty(Adesk::UInt32 id, double value) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Adds the property or overwrites the value already held under this id.
  m_properties[id] = value;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipingServiceMember::RemoveProperty(Adesk::UInt32 id) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Removing an id that is not there also counts as success.
  m_properties.erase(id);
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipingServiceMember::SetPropertiesFault(int status) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Any non-zero status makes GetProperties fail with it until 0 is set again; the stored
  // properties are kept meanwhile.
  m_propertiesFault = status;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Pipe nodes

Acad::ErrorStatus CCivilDbPipeNode::SetName(const CString& name) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_name = name;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipeNode::SetPosition(const AcGePoint3d& position) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Only the node moves; the lines connected to it are not touched here.
  m_position = position;
  return Acad::eOk;
}

int CCivilDbPipeNode::GetConnectedPipelines(AcDbObjectIdArray& lines, bool skipErased) const {
  lines.removeAll();
  for (const AcDbObjectId& id : m_lines) {
    // Filters the result, not the stored list, so ids of erased lines stay in m_lines and are
    // returned when `skipErased` is false.
    if (skipErased && (!id.isValid() || id.isErased())) continue;
    lines.append(id);
  }
  return lines.length();
}

Acad::ErrorStatus CCivilDbPipeNode::AddConnectedPipeline(const AcDbObjectId& line) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Tested after write access, so an object not open for writing reports that even for a null id.
  if (line.isNull()) return Acad::eNullObjectId;
  // Keeps each line in the list once, in the order added; adding it again changes nothing and
  // still returns eOk.
  if (std::find(m_lines.begin(), m_lines.end(), line) == m_lines.end()) m_lines.push_back(line);
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipeNode::RemoveConnectedPipeline(const AcDbObjectId& line) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // std::remove only shifts the kept ids forward, in order, and erase then cuts off the tail. A
  // line that is not listed leaves the list unchanged.
  m_lines.erase(std::remove(m_lines.begin(), m_lines.end(), line), m_lines.end());
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbStructureNode::SetStructureKind(int kind) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_kind = kind;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Pipe lines

Acad::ErrorStatus CCivilDbPipeline::SetStartNode(const AcDbObjectId& node) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Sets the line's side of the link only. The node's own list changes through
  // AddConnectedPipeline and RemoveConnectedPipeline, so a caller that relinks a line has to
  // update both.
  m_startNode = node;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipeline::SetEndNode(const AcDbObjectId& node) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // As with the start node, the id is stored unchecked and the node's list is not updated.
  m_endNode = node;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipeline::SetTypeName(const CString& name) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_typeName = name;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipeline::SetDoublePipe(bool doublePipe) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_doublePipe = doublePipe;
  return Acad::eOk;
}

double CCivilDbPipeline::GetElevation(int code) const {
  auto it = m_elevations.find(code);
  // A code without an entry reads as 0.0, the same as a stored elevation of zero. Using find keeps
  // the lookup from inserting an entry, which a const method could not do.
  return it == m_elevations.end() ? 0.0 : it->second;
}

Acad::ErrorStatus CCivilDbPipeline::SetElevation(int code, double elevation) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_elevations[code] = elevation;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipeline::RemoveElevation(int code) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // GetElevation gives 0.0 for the code afterwards; an absent code is no error.
  m_elevations.erase(code);
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbCircularPipe::SetSection(double diameter, double wallThickness) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Both sizes change under one access check, so a refused call cannot leave a new diameter with
  // an old wall thickness. The values are stored without a range check.
  m_diameter = diameter;
  m_wallThickness = wallThickness;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbCircularPipe::SetMaterial(const AcDbObjectId& material) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // The material is held by id, so its roughness has to be read by opening that object.
  m_material = material;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbBoxPipe::SetSection(double width, double height) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Width comes first, then height; swapped arguments would go unnoticed, since both are plain
  // doubles.
  m_width = width;
  m_height = height;
  return Acad::eOk;
}

const AcRxClass* CircularPipeDesc() { return CCivilDbCircularPipe::desc(); }

const AcRxClass* BoxPipeDesc() { return CCivilDbBoxPipe::desc(); }

// ---------------------------------------------------------------------------
// Pipe materials

Acad::ErrorStatus CCivilDbPipeMaterial::SetName(const CString& name) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_name = name;
  return Acad::eOk;
}

Acad::ErrorStatus CCivilDbPipeMaterial::SetRoughness(double roughness) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  // Stored as given, with no range check or unit conversion.
  m_roughness = roughness;
  return Acad::eOk;
}

double GetMaterialRoughness(const CCivilDbPipeMaterial* material) {
  // A null material reads as 0.0, just like one whose roughness is zero, so callers that divide by
  // the result must check it.
  return material ? material->GetRoughness() : 0.0;
}
