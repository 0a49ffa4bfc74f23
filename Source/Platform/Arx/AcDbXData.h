// Extended entity data (XData): group-coded values kept on a drawing object
// per application, as a value-type list.
//
// A list holds one or more applications, each an application-name item (code
// 1001) followed by that application's items. The group code fixes the kind
// of value an item carries:
//   1000 text, 1001 application name, 1002 control text ("{" or "}"),
//   1003 layer name                                     -> text
//   1004 binary chunk                                   -> bytes
//   1005 database handle                                -> handle
//   1010 to 1013 points                                 -> point
//   1040 real, 1041 distance, 1042 scale factor         -> real
//   1070 16-bit integer                                 -> integer
//   1071 32-bit integer                                 -> integer
#pragma once

#include <vector>

#include "Arx/AcDbCore.h"
#include "Arx/AcGe.h"
#include "Mfc/CString.h"

namespace AcDb {
enum XDataCode : int {
  kDxfXdAsciiString = 1000,
  kDxfRegAppName = 1001,
  kDxfXdControlString = 1002,
  kDxfXdLayerName = 1003,
  kDxfXdBinaryChunk = 1004,
  kDxfXdHandle = 1005,
  kDxfXdXCoord = 1010,
  kDxfXdWorldXCoord = 1011,
  kDxfXdWorldXDisp = 1012,
  kDxfXdWorldXDir = 1013,
  kDxfXdReal = 1040,
  kDxfXdDist = 1041,
  kDxfXdScale = 1042,
  kDxfXdInteger16 = 1070,
  kDxfXdInteger32 = 1071,
};
}  // namespace AcDb

// One group-coded value.
class AcDbXDataItem {
 public:
  enum Kind { kText, kBinary, kHandle, kPoint, kReal, kInteger, kInvalid };

  // The kind that items of a group code carry; kInvalid for codes outside XData.
  static Kind kindOfCode(int code);

  // Makers; each gives an item of that code, or an item of kind kInvalid when
  // the code does not carry that kind of value.
  static AcDbXDataItem text(int code, const CString& value);
  static AcDbXDataItem appName(const CString& name) { return text(AcDb::kDxfRegAppName, name); }
  static AcDbXDataItem string(const CString& value) { return text(AcDb::kDxfXdAsciiString, value); }
  static AcDbXDataItem binary(const std::vector<Adesk::UInt8>& bytes);
  static AcDbXDataItem handle(AcDbHandle value);
  static AcDbXDataItem point(int code, const AcGePoint3d& value);
  static AcDbXDataItem real(int code, double value);
  static AcDbXDataItem int16(Adesk::Int16 value);
  static AcDbXDataItem int32(Adesk::Int32 value);

  AcDbXDataItem() = default;  // an item of kind kInvalid

  int restype() const { return m_code; }
  Kind kind() const { return kindOfCode(m_code); }
  bool isValid() const { return kind() != kInvalid; }

  // The value of the item's kind; the others give their empty value.
  const CString& textValue() const { return m_text; }
  const std::vector<Adesk::UInt8>& binaryValue() const { return m_bytes; }
  AcDbHandle handleValue() const { return m_handle; }
  const AcGePoint3d& pointValue() const { return m_point; }
  double realValue() const { return m_real; }
  Adesk::Int32 integerValue() const { return m_integer; }

  // The value as text: texts as they are, handles in upper-case hex, numbers
  // in their shortest exact decimal form, points as "x,y,z", bytes as
  // upper-case hex pairs.
  CString asText() const;

  friend bool operator==(const AcDbXDataItem& a, const AcDbXDataItem& b);
  friend bool operator!=(const AcDbXDataItem& a, const AcDbXDataItem& b) { return !(a == b); }

 private:
  int m_code = 0;
  CString m_text;
  std::vector<Adesk::UInt8> m_bytes;
  AcDbHandle m_handle;
  AcGePoint3d m_point;
  double m_real = 0.0;
  Adesk::Int32 m_integer = 0;
};

// A list of XData items (see the top of this file).
class AcDbXDataList {
 public:
  using const_iterator = std::vector<AcDbXDataItem>::const_iterator;

  AcDbXDataList() = default;
  AcDbXDataList(std::initializer_list<AcDbXDataItem> items) : m_items(items) {}

  int length() const { return static_cast<int>(m_items.size()); }
  bool isEmpty() const { return m_items.empty(); }
  // The item at `i`; a bad index raises CInvalidArgException.
  const AcDbXDataItem& at(int i) const;
  const AcDbXDataItem& operator[](int i) const { return at(i); }
  void append(const AcDbXDataItem& item) { m_items.push_back(item); }
  void append(const AcDbXDataList& other);
  void removeAll() { m_items.clear(); }
  // Keeps the first `n` items (all of them when n is beyond the length, none below 0).
  void truncate(int n);

  // The application names of the list's 1001 items, in order.
  std::vector<CString> appNames() const;

  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }
  const std::vector<AcDbXDataItem>& items() const { return m_items; }

  friend bool operator==(const AcDbXDataList& a, const AcDbXDataList& b) { return a.m_items == b.m_items; }
  friend bool operator!=(const AcDbXDataList& a, const AcDbXDataList& b) { return !(a == b); }

 private:
  std::vector<AcDbXDataItem> m_items;
};
