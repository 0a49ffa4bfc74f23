// The drawing filer: a flat sequence of typed values that records write and
// read back. Every call reports a status; once a read or write has failed,
// filerStatus() stays failed.
#pragma once

#include "Arx/AcDbCore.h"

class AcDbDwgFiler {
 public:
  virtual ~AcDbDwgFiler() = default;

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual void resetFilerStatus() = 0;

  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 v) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 v) = 0;
  virtual Acad::ErrorStatus writeBool(Adesk::Boolean v) = 0;
  virtual Acad::ErrorStatus writeDouble(double v) = 0;
  virtual Acad::ErrorStatus writeString(const ACHAR* v) = 0;
  Acad::ErrorStatus writeString(const CString& v) { return writeString(v.GetString()); }

  // Each read leaves its output untouched when it fails.
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* v) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32* v) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16* v) = 0;
  virtual Acad::ErrorStatus readBool(Adesk::Boolean* v) = 0;
  virtual Acad::ErrorStatus readDouble(double* v) = 0;
  // On success *v is a new buffer that the caller frees with acutDelString.
  virtual Acad::ErrorStatus readString(ACHAR** v) = 0;
  virtual Acad::ErrorStatus readString(CString& v) = 0;

  // How many values are still to be read (bounds list counts of damaged records).
  virtual long remainingValues() const = 0;
};

// Frees a string handed out by AcDbDwgFiler::readString.
void acutDelString(ACHAR*& s);
