// XData items and lists.
#include "Arx/AcDbXData.h"

#include <charconv>

#include "Mfc/Exceptions.h"

namespace {

// The shortest decimal form that reads back as the same double, C locale.
CString RealText(double v) {
  // The longest shortest-form double takes 24 characters, as in -2.2250738585072014e-308, so the
  // buffer cannot run out. to_chars writes no terminating null, so the text ends at r.ptr.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return CString(std::wstring(buf, r.ptr));
}

}  // namespace

// An item stores no kind of its own; kind() derives it from the code through this table. Code 0 of
// a default item falls to kInvalid, and a new code must be listed here before a maker or
// setXData() accepts it.
AcDbXDataItem::Kind AcDbXDataItem::kindOfCode(int code) {
  switch (code) {
    case AcDb::kDxfXdAsciiString:
    case AcDb::kDxfRegAppName:
    case AcDb::kDxfXdControlString:
    case AcDb::kDxfXdLayerName:
      return kText;
    case AcDb::kDxfXdBinaryChunk:
      return kBinary;
    case AcDb::kDxfXdHandle:
      return kHandle;
    case AcDb::kDxfXdXCoord:
    case AcDb::kDxfXdWorldXCoord:
    case AcDb::kDxfXdWorldXDisp:
    case AcDb::kDxfXdWorldXDir:
      return kPoint;
    case AcDb::kDxfXdReal:
    case AcDb::kDxfXdDist:
    case AcDb::kDxfXdScale:
      return kReal;
    case AcDb::kDxfXdInteger16:
    case AcDb::kDxfXdInteger32:
      return kInteger;
    default:
      return kInvalid;
  }
}

AcDbXDataItem AcDbXDataItem::text(int code, const CString& value) {
  AcDbXDataItem item;
  // On a mismatch the untouched default item goes back, so text(1040, ...) gives an invalid item
  // with code 0 and no text.
  if (kindOfCode(code) != kText) return item;
  item.m_code = code;
  item.m_text = value;
  return item;
}

AcDbXDataItem AcDbXDataItem::binary(const std::vector<Adesk::UInt8>& bytes) {
  AcDbXDataItem item;
  item.m_code = AcDb::kDxfXdBinaryChunk;
  item.m_bytes = bytes;
  return item;
}

AcDbXDataItem AcDbXDataItem::handle(AcDbHandle value) {
  AcDbXDataItem item;
  item.m_code = AcDb::kDxfXdHandle;
  item.m_handle = value;
  return item;
}

AcDbXDataItem AcDbXDataItem::point(int code, const AcGePoint3d& value) {
  AcDbXDataItem item;
  if (kindOfCode(code) != kPoint) return item;
  item.m_code = code;
  item.m_point = value;
  return item;
}

AcDbXDataItem AcDbXDataItem::real(int code, double value) {
  AcDbXDataItem item;
  if (kindOfCode(code) != kReal) return item;
  item.m_code = code;
  item.m_real = value;
  return item;
}

AcDbXDataItem AcDbXDataItem::int16(Adesk::Int16 value) {
  AcDbXDataItem item;
  item.m_code = AcDb::kDxfXdInteger16;
  // Both integer widths share one 32-bit member; the code alone tells them apart, so int16(5) and
  // int32(5) are not equal.
  item.m_integer = value;
  return item;
}

AcDbXDataItem AcDbXDataItem::int32(Adesk::Int32 value) {
  AcDbXDataItem item;
  item.m_code = AcDb::kDxfXdInteger32;
  item.m_integer = value;
  return item;
}

// The kind selects which member is formatted. The point (1, 2.5, 0) becomes "1,2.5,0", and an
// invalid item gives an empty text, the same as an empty string item.
CString AcDbXDataItem::asText() const {
  switch (kind()) {
    case kText:
      return m_text;
    case kHandle:
      return m_handle.getIntoAsciiBuffer();
    case kReal:
      return RealText(m_real);
    case kInteger:
      return CString(std::to_wstring(m_integer));
    case kPoint:
      return RealText(m_point.x) + L"," + RealText(m_point.y) + L"," + RealText(m_point.z);
    case kBinary: {
      static const wchar_t kHex[] = L"0123456789ABCDEF";
      std::wstring s;
      for (Adesk::UInt8 b : m_bytes) {
        // The high half of the byte goes first, so 0x3F becomes "3F" and every byte takes two
        // digits.
        s += kHex[b >> 4];
        s += kHex[b & 0xF];
      }
      return CString(s);
    }
    case kInvalid:
      break;
  }
  return CString();
}

// Once the codes match, the kinds match too, so comparing the one member in use is enough.
bool operator==(const AcDbXDataItem& a, const AcDbXDataItem& b) {
  if (a.m_code != b.m_code) return false;
  switch (a.kind()) {
    case AcDbXDataItem::kText:
      return a.m_text == b.m_text;
    case AcDbXDataItem::kBinary:
      return a.m_bytes == b.m_bytes;
    case AcDbXDataItem::kHandle:
      return a.m_handle == b.m_handle;
    case AcDbXDataItem::kPoint:  // exact, unlike point equality under a tolerance
      return a.m_point.x == b.m_point.x && a.m_point.y == b.m_point.y && a.m_point.z == b.m_point.z;
    case AcDbXDataItem::kReal:
      // A NaN differs from itself, so an item holding one is unequal even to its own copy, and so
      // is a list containing it.
      return a.m_real == b.m_real;
    case AcDbXDataItem::kInteger:
      return a.m_integer == b.m_integer;
    case AcDbXDataItem::kInvalid:
      break;
  }
  // Reached by two invalid items, which count as equal.
  return true;
}

const AcDbXDataItem& AcDbXDataList::at(int i) const {
  // The sign is tested before the cast, which would turn -1 into a huge unsigned index.
  if (i < 0 || i >= length()) AfxThrowInvalidArgException();
  return m_items[static_cast<std::size_t>(i)];
}

void AcDbXDataList::append(const AcDbXDataList& other) {
  // vector::insert must not be given a range from the vector it is growing, so appending a list to
  // itself goes through a copy. A list of 3 items ends up with 6.
  if (&other == this) {
    const std::vector<AcDbXDataItem> copy = other.m_items;
    m_items.insert(m_items.end(), copy.begin(), copy.end());
    return;
  }
  m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
}

void AcDbXDataList::truncate(int n) {
  if (n < 0) n = 0;
  // Only ever shrinks; resizing to a larger n would pad the list with invalid items.
  if (n < length()) m_items.resize(static_cast<std::size_t>(n));
}

// A name that occurs twice in the list is returned twice.
std::vector<CString> AcDbXDataList::appNames() const {
  std::vector<CString> names;
  for (const AcDbXDataItem& item : m_items) {
    if (item.restype() == AcDb::kDxfRegAppName) names.push_back(item.textValue());
  }
  return names;
}
