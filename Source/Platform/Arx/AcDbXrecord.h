// AcDbXrecord: a dictionary entry holding a record's typed filer values,
// as stored under a key in the named-object or an extension dictionary.
#pragma once

#include "Arx/AcDbMemFiler.h"
#include "Arx/AcDbObject.h"

class AcDbXrecord : public AcRxDerived<AcDbXrecord, AcDbObject> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbXrecord";

  const AcDbFilerValueList& values() const { return m_values; }
  // Needs write access.
  Acad::ErrorStatus setValues(AcDbFilerValueList values) {
    if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
    m_values = std::move(values);
    return Acad::eOk;
  }

 private:
  AcDbFilerValueList m_values;
};
