// The memory filer: an AcDbDwgFiler that keeps the typed values a record
// writes and hands them back to a reader, with fault injection for tests.
//
// Values are of six kinds (UInt32, Int32, Int16, Bool, Double, String) and a
// read takes only a value of its own kind. A read of another kind, a read past
// the end and an injected fault fail: the output is left untouched, the value
// is not consumed, and the filer's status becomes the failure. Once failed,
// the filer stays failed until resetFilerStatus(), rewind() or setValues():
// every later read or write fails with the same status and changes nothing.
// An Int16 holds 16 bits: what a caller narrows to Int16 reads back
// sign-extended.
#pragma once

#include <variant>
#include <vector>

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"

// One typed value of a filer.
class AcDbFilerValue {
 public:
  enum Kind { kUInt32, kInt32, kInt16, kBool, kDouble, kString };

  AcDbFilerValue() : m_value(Adesk::UInt32(0)) {}
  AcDbFilerValue(Adesk::UInt32 v) : m_value(v) {}
  AcDbFilerValue(Adesk::Int32 v) : m_value(v) {}
  AcDbFilerValue(Adesk::Int16 v) : m_value(v) {}
  AcDbFilerValue(bool v) : m_value(v) {}
  AcDbFilerValue(double v) : m_value(v) {}
  AcDbFilerValue(const CString& v) : m_value(v) {}
  AcDbFilerValue(const ACHAR* v) : m_value(CString(v)) {}

  Kind kind() const { return static_cast<Kind>(m_value.index()); }
  // The value when it is of kind T (Adesk::UInt32, ..., CString), else null.
  template <class T>
  const T* get() const {
    return std::get_if<T>(&m_value);
  }

  friend bool operator==(const AcDbFilerValue& a, const AcDbFilerValue& b) { return a.m_value == b.m_value; }
  friend bool operator!=(const AcDbFilerValue& a, const AcDbFilerValue& b) { return !(a == b); }

 private:
  std::variant<Adesk::UInt32, Adesk::Int32, Adesk::Int16, bool, double, CString> m_value;
};

using AcDbFilerValueList = std::vector<AcDbFilerValue>;

class AcDbDatabase;

class AcDbMemFiler : public AcDbDwgFiler {
 public:
  AcDbMemFiler() = default;
  // A filer made for a database (the one whose objects it serves).
  explicit AcDbMemFiler(AcDbDatabase* db) : m_db(db) {}
  // A filer holding `values`, positioned at its start.
  explicit AcDbMemFiler(AcDbFilerValueList values) : m_values(std::move(values)) {}

  AcDbDatabase* database() const { return m_db; }

  Acad::ErrorStatus filerStatus() const override { return m_status; }
  void resetFilerStatus() override { m_status = Acad::eOk; }

  // Writes append at the end, wherever the read position is.
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override { return write(v); }
  Acad::ErrorStatus writeInt32(Adesk::Int32 v) override { return write(v); }
  Acad::ErrorStatus writeInt16(Adesk::Int16 v) override { return write(v); }
  Acad::ErrorStatus writeBool(Adesk::Boolean v) override { return write(v); }
  Acad::ErrorStatus writeDouble(double v) override { return write(v); }
  // A null text is written as "".
  Acad::ErrorStatus writeString(const ACHAR* v) override { return write(CString(v)); }
  using AcDbDwgFiler::writeString;

  Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override { return read(v); }
  Acad::ErrorStatus readInt32(Adesk::Int32* v) override { return read(v); }
  Acad::ErrorStatus readInt16(Adesk::Int16* v) override { return read(v); }
  Acad::ErrorStatus readBool(Adesk::Boolean* v) override { return read(v); }
  Acad::ErrorStatus readDouble(double* v) override { return read(v); }
  // On success *v is a new NUL-terminated buffer (free it with acutDelString);
  // on failure *v is left as it was.
  Acad::ErrorStatus readString(ACHAR** v) override;
  Acad::ErrorStatus readString(CString& v) override { return read(&v); }

  long remainingValues() const override { return static_cast<long>(m_values.size() - m_pos); }

  // Position and content
  // Back to the first value; also clears a failed status.
  void rewind();
  long position() const { return static_cast<long>(m_pos); }
  const AcDbFilerValueList& values() const { return m_values; }
  // Replaces the content, positioned at its start with a clean status.
  void setValues(AcDbFilerValueList values);
  void clear() { setValues(AcDbFilerValueList()); }

  // Fault injection: reading or writing the n-th value (1 for the first)
  // fails with `status`, every time it is reached; 0 clears the fault.
  void failAtValue(long n, Acad::ErrorStatus status = Acad::eFilerError);

 private:
  template <class T>
  Acad::ErrorStatus write(const T& v);
  template <class T>
  Acad::ErrorStatus read(T* v);
  // eOk, or the status that an access to the value at `index` fails with.
  Acad::ErrorStatus check(std::size_t index);

  AcDbDatabase* m_db = nullptr;
  AcDbFilerValueList m_values;
  std::size_t m_pos = 0;  // next value to read
  Acad::ErrorStatus m_status = Acad::eOk;
  long m_faultAt = 0;  // 1-based value index that fails; 0 for none
  Acad::ErrorStatus m_faultStatus = Acad::eFilerError;
};
