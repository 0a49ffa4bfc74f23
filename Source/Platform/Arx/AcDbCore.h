// Core types of the drawing database stand-in: statuses, integer types, object
// ids and handles.
#pragma once

#include <cstdint>
#include <functional>

#include "Mfc/CString.h"

namespace Adesk {
using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Boolean = bool;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
}  // namespace Adesk

using ACHAR = wchar_t;

namespace Acad {
// The values 0, 1, 3, 37 and 83 are the host's; the others are ours, distinct.
enum ErrorStatus : int {
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eInvalidDwgVersion = 37,
  eWasOpenForWrite = 83,
  eNullObjectId = 1001,
  eWasErased = 1002,
  eNotThatKindOfClass = 1003,
  eKeyNotFound = 1004,
  eEndOfFile = 1005,
  eWasOpenForRead = 1006,
  eNotOpenForWrite = 1007,
  eUnknownHandle = 1008,
  eInvalidIndex = 1009,
  eFilerError = 1010,
  eCannotBeErasedByCaller = 1011,
  eAlreadyInDb = 1012,
  eNullObjectPointer = 1013,
  eDuplicateKey = 1014,
  eCannotExplodeEntity = 1015,
  eNoDatabase = 1016,
  eNotOpenForRead = 1017,     // closing or changing the open of an object that is not open
  eNotInDatabase = 1018,      // the object does not belong to a database
  eLockViolation = 1019,      // the default status of an injected open failure
  eHandleInUse = 1020,        // an explicit handle that names an object already
  eContainerNotEmpty = 1021,  // releasing an extension dictionary that still has entries
  eWrongDatabase = 1022,      // an object of another database
  eOutOfHandles = 1023,       // no handle is left above the one asked for
};
}  // namespace Acad

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
}  // namespace AcDb

class AcDbDatabase;

// A handle: a number unique in its database, written as upper-case hex.
class AcDbHandle {
 public:
  AcDbHandle() = default;
  explicit AcDbHandle(Adesk::UInt64 value) : m_value(value) {}
  bool isNull() const { return m_value == 0; }
  Adesk::UInt64 value() const { return m_value; }
  // Upper-case hex without leading zeros; "0" for the null handle.
  CString getIntoAsciiBuffer() const;
  // Reads hex digits of either case, blanks allowed around them; false (and
  // `handle` unchanged) for anything else, an empty text or more than 64 bits.
  static bool fromText(const ACHAR* text, AcDbHandle& handle);
  friend bool operator==(AcDbHandle a, AcDbHandle b) { return a.m_value == b.m_value; }
  friend bool operator!=(AcDbHandle a, AcDbHandle b) { return a.m_value != b.m_value; }
  friend bool operator<(AcDbHandle a, AcDbHandle b) { return a.m_value < b.m_value; }

 private:
  Adesk::UInt64 m_value = 0;
};

// Names one object of one database. Ids order by (database serial, handle),
// so maps keyed by ids iterate in the same order on every run.
// An id made with a null database or a null handle is the null id; ids of a
// database that no longer exists stay comparable but are no longer valid.
class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  AcDbObjectId(AcDbDatabase* db, AcDbHandle handle);
  static const AcDbObjectId kNull;

  bool isNull() const { return m_serial == 0; }
  // Non-null and naming an object that exists in a live database (erased or not).
  bool isValid() const;
  bool isErased() const;
  // The database the id was made for; null for the null id and for an id
  // whose database no longer exists.
  AcDbDatabase* database() const;
  // The serial number of the id's database (0 for the null id).
  Adesk::UInt32 databaseSerial() const { return m_serial; }
  AcDbHandle handle() const { return m_handle; }
  void setNull() { *this = AcDbObjectId(); }

  friend bool operator==(const AcDbObjectId& a, const AcDbObjectId& b) {
    return a.m_serial == b.m_serial && a.m_handle == b.m_handle;
  }
  friend bool operator!=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(a == b); }
  friend bool operator<(const AcDbObjectId& a, const AcDbObjectId& b) {
    return a.m_serial != b.m_serial ? a.m_serial < b.m_serial : a.m_handle < b.m_handle;
  }

 private:
  Adesk::UInt32 m_serial = 0;  // AcDbDatabase::serialNumber(), unique in the process
  AcDbHandle m_handle;
};

namespace std {
template <>
struct hash<AcDbObjectId> {
  size_t operator()(const AcDbObjectId& id) const noexcept {
    return hash<Adesk::UInt32>()(id.databaseSerial()) ^ (hash<Adesk::UInt64>()(id.handle().value()) << 1);
  }
};
}  // namespace std
