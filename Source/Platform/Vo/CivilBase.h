// The package's civil base library (VoCivilBase): coordinate-system objects
// of a drawing, among them the measurement coordinate system "测量坐标系",
// kept as entries of the named-object dictionary under their names.
#pragma once

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbObject.h"
#include "Arx/AcGe.h"
#include "Mfc/CString.h"

// A coordinate system of the drawing: its origin and the rotation of its
// axes (radians, counter-clockwise) in drawing coordinates.
class CCivilDbCoordSystem : public AcRxDerived<CCivilDbCoordSystem, AcDbObject> {
 public:
  static constexpr const ACHAR* kRxClassName = L"CCivilDbCoordSystem";

  AcGePoint3d GetOrigin() const { return m_origin; }
  double GetRotation() const { return m_rotation; }
  // Need write access.
  Acad::ErrorStatus SetOrigin(const AcGePoint3d& origin);
  Acad::ErrorStatus SetRotation(double rotation);

 private:
  AcGePoint3d m_origin;
  double m_rotation = 0.0;
};

namespace VoCivilBase {

// The name of the measurement coordinate system.
constexpr const ACHAR* kMeasurementCoordSystemName = L"测量坐标系";

// The coordinate system kept under `name` (ASCII case ignored) in the
// named-object dictionary of `db` (null: the working database): eOk and its
// id. Otherwise `id` is untouched and the status non-zero: eNoDatabase,
// eInvalidInput (empty name), eKeyNotFound (no such entry), eNotThatKindOfClass
// (the entry is another kind of object), or the status of a failed open.
// Nothing is left open.
Acad::ErrorStatus FindCoordSystem(AcDbDatabase* db, const CString& name, AcDbObjectId& id);

// A new coordinate system at the origin, in no database; the caller adds it
// to a drawing (VoAcadBase::AddNamedObject) or deletes it.
CCivilDbCoordSystem* CreateCoordSystem();

// The value a new coordinate system is registered with
// (VoAcadBase::RegisterObjectId); never empty.
CString GetCoordSystemRegValue();

}  // namespace VoCivilBase
