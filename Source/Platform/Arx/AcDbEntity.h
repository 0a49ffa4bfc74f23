// AcDbEntity: the base of the objects drawn in a drawing (block references,
// lines, arcs, polylines, the package's pipe objects), all of which derive
// from it with one line each (see Arx/AcDbObject.h).
#pragma once

#include "Arx/AcCmColor.h"
#include "Arx/AcDbObject.h"

class AcDbEntity : public AcRxDerived<AcDbEntity, AcDbObject> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbEntity";

  AcCmColor color() const { return m_color; }
  Acad::ErrorStatus setColor(const AcCmColor& color) {
    if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
    m_color = color;
    return Acad::eOk;
  }

 private:
  AcCmColor m_color;
};
