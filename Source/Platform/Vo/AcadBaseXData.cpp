// Records kept as XData, the XData holder and the XData application names.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "Vo/AcadBase.h"
#include "Win/CodePage.h"

namespace VoAcadBase {

namespace {

// Packs typed filer values into XData chunks and unpacks them, and holds one application's XData
// items for reading or building. Writing flattens the values through PutValue into one byte
// stream, which is then cut into chunks; reading joins the chunks and lets ValueReader walk the
// stream. PutValue and ValueReader::read must therefore stay mirror images, kind by kind. The
// holder does no packing: it keeps the items as they are and checks each added value against its
// group code.
constexpr Adesk::Int16 kRecordLayout = 1;
constexpr std::size_t kChunkBytes = 127;  // the largest 1004 chunk the host allows

// Writes the low `count` bytes, least significant first, whatever the machine's byte order: 258 in
// 4 bytes gives 2, 1, 0, 0.
void PutBytes(std::vector<Adesk::UInt8>& out, Adesk::UInt64 v, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<Adesk::UInt8>(v >> (8 * i)));
}

// The leading kind byte tells the reader how long the payload is. A new kind needs a case here and
// in ValueReader::read; without one here, the kind byte would go out with no payload.
void PutValue(std::vector<Adesk::UInt8>& out, const AcDbFilerValue& value) {
  out.push_back(static_cast<Adesk::UInt8>(value.kind()));
  switch (value.kind()) {
    case AcDbFilerValue::kUInt32:
      PutBytes(out, *value.get<Adesk::UInt32>(), 4);
      break;
    case AcDbFilerValue::kInt32:
      // A negative number travels as its 32-bit pattern: -2 becomes FE FF FF FF.
      PutBytes(out, static_cast<Adesk::UInt32>(*value.get<Adesk::Int32>()), 4);
      break;
    case AcDbFilerValue::kInt16:
      PutBytes(out, static_cast<Adesk::UInt16>(*value.get<Adesk::Int16>()), 2);
      break;
    case AcDbFilerValue::kBool:
      out.push_back(*value.get<bool>() ? 1 : 0);
      break;
    case AcDbFilerValue::kDouble: {
      Adesk::UInt64 bits = 0;
      const double d = *value.get<double>();
      // memcpy carries the exact bits over, so the sign of a zero survives too, and no aliasing
      // rule is broken.
      std::memcpy(&bits, &d, sizeof bits);
      PutBytes(out, bits, 8);
      break;
    }
    case AcDbFilerValue::kString: {
      const std::wstring& s = value.get<CString>()->str();
      // The length counts characters, not bytes: "ab" takes 1 + 4 + 8 = 13 bytes with its kind
      // byte.
      PutBytes(out, static_cast<Adesk::UInt32>(s.size()), 4);
      for (wchar_t c : s) PutBytes(out, static_cast<Adesk::UInt32>(c), 4);
      break;
    }
  }
}

// Reads the values of a byte stream; false for anything but whole values.
class ValueReader {
 public:
  explicit ValueReader(const std::vector<Adesk::UInt8>& bytes) : m_bytes(bytes) {}

  bool done() const { return m_pos == m_bytes.size(); }

  // `value` is assigned only once it has been read whole. After a failure the position may already
  // be past the kind byte, so reading must not go on from there.
  bool read(AcDbFilerValue& value) {
    Adesk::UInt64 kind = 0;
    if (!take(1, kind)) return false;
    Adesk::UInt64 v = 0;
    switch (kind) {
      case AcDbFilerValue::kUInt32:
        if (!take(4, v)) return false;
        value = AcDbFilerValue(static_cast<Adesk::UInt32>(v));
        return true;
      case AcDbFilerValue::kInt32:
        if (!take(4, v)) return false;
        // Narrowing to 32 unsigned bits before the signed cast restores the sign: FF FF FF FF
        // becomes -1.
        value = AcDbFilerValue(static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(v)));
        return true;
      case AcDbFilerValue::kInt16:
        if (!take(2, v)) return false;
        value = AcDbFilerValue(static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(v)));
        return true;
      case AcDbFilerValue::kBool:
        if (!take(1, v) || v > 1) return false;
        value = AcDbFilerValue(v == 1);
        return true;
      case AcDbFilerValue::kDouble: {
        if (!take(8, v)) return false;
        double d = 0;
        std::memcpy(&d, &v, sizeof d);
        value = AcDbFilerValue(d);
        return true;
      }
      case AcDbFilerValue::kString:
        return readString(value);
      default:
        return false;
    }
  }

 private:
  bool take(std::size_t count, Adesk::UInt64& v) {
    // m_pos never passes the size, so this subtraction cannot wrap.
    if (m_bytes.size() - m_pos < count) return false;
    v = 0;
    for (std::size_t i = 0; i < count; ++i) v |= static_cast<Adesk::UInt64>(m_bytes[m_pos + i]) << (8 * i);
    m_pos += count;
    return true;
  }

  bool readString(AcDbFilerValue& value) {
    Adesk::UInt64 length = 0;
    if (!take(4, length)) return false;
    if (length > (m_bytes.size() - m_pos) / 4) return false;  // never allocate beyond the bytes present
    std::wstring s;
    s.reserve(static_cast<std::size_t>(length));
    for (Adesk::UInt64 i = 0; i < length; ++i) {
      Adesk::UInt64 c = 0;
      // Cannot fail, as the length check has shown that 4 bytes are present for each character.
      take(4, c);
      s += static_cast<wchar_t>(static_cast<Adesk::UInt32>(c));
    }
    value = AcDbFilerValue(CString(std::move(s)));
    return true;
  }

  // Held by reference: the byte vector must outlive the reader and stay unchanged meanwhile.
  const std::vector<Adesk::UInt8>& m_bytes;
  std::size_t m_pos = 0;
};

// A number that fills the whole text (blanks around it allowed), C locale.
template <class T>
bool ParseNumber(const CString& text, T& value) {
  CString trimmed(text);
  trimmed.Trim();
  const std::string narrow = vplat::WideToUtf8(trimmed.str());
  if (narrow.empty()) return false;
  T v{};
  // from_chars takes no leading plus, so "+5" fails. "5x" fails as well, because the parse stops
  // before the end of the text.
  const auto r = std::from_chars(narrow.data(), narrow.data() + narrow.size(), v);
  if (r.ec != std::errc() || r.ptr != narrow.data() + narrow.size()) return false;
  value = v;
  return true;
}

}  // namespace

AcDbXDataList EncodeXDataRecord(const ACHAR* appName, const AcDbFilerValueList& values) {
  std::vector<Adesk::UInt8> bytes;
  for (const AcDbFilerValue& value : values) PutValue(bytes, value);
  AcDbXDataList list;
  list.append(AcDbXDataItem::appName(appName));
  list.append(AcDbXDataItem::int16(kRecordLayout));
  // The count exposes a chunk lost exactly at a value boundary, which the bytes alone would not
  // show.
  list.append(AcDbXDataItem::int32(static_cast<Adesk::Int32>(values.size())));
  // The cut ignores value boundaries: 300 bytes become chunks of 127, 127 and 46. No values means
  // no chunk, just the three header items, which decoding accepts.
  for (std::size_t at = 0; at < bytes.size(); at += kChunkBytes) {
    const std::size_t n = std::min(kChunkBytes, bytes.size() - at);
    list.append(AcDbXDataItem::binary(std::vector<Adesk::UInt8>(bytes.begin() + at, bytes.begin() + at + n)));
  }
  return list;
}

Acad::ErrorStatus DecodeXDataRecord(const AcDbXDataList& list, AcDbFilerValueList& values) {
  if (list.length() < 3) return Acad::eFilerError;
  if (list[0].restype() != AcDb::kDxfRegAppName) return Acad::eFilerError;
  if (list[1].restype() != AcDb::kDxfXdInteger16 || list[1].integerValue() != kRecordLayout) return Acad::eFilerError;
  if (list[2].restype() != AcDb::kDxfXdInteger32 || list[2].integerValue() < 0) return Acad::eFilerError;
  std::vector<Adesk::UInt8> bytes;
  for (int i = 3; i < list.length(); ++i) {
    if (list[i].restype() != AcDb::kDxfXdBinaryChunk) return Acad::eFilerError;
    const std::vector<Adesk::UInt8>& chunk = list[i].binaryValue();
    // Joined before decoding, because a value may begin in one chunk and end in the next.
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  }
  const long long count = list[2].integerValue();
  AcDbFilerValueList decoded;
  ValueReader reader(bytes);
  while (!reader.done()) {
    // More bytes than the promised values need make the record invalid; the test after the loop
    // catches too few values.
    if (static_cast<long long>(decoded.size()) >= count) return Acad::eFilerError;
    AcDbFilerValue value;
    if (!reader.read(value)) return Acad::eFilerError;
    decoded.push_back(std::move(value));
  }
  if (static_cast<long long>(decoded.size()) != count) return Acad::eFilerError;
  values = std::move(decoded);
  return Acad::eOk;
}

Acad::ErrorStatus WriteXDataRecord(AcDbObject* obj, const ACHAR* appName, AcDbDwgFiler* filer) {
  if (!obj || !filer) return Acad::eNullObjectPointer;
  const auto* mem = dynamic_cast<const AcDbMemFiler*>(filer);
  if (!appName || !*appName || !mem) return Acad::eInvalidInput;
  // A filer already in a failed state may hold an incomplete list, so its values are not stored.
  if (Acad::ErrorStatus es = mem->filerStatus()) return es;
  return obj->setXData(EncodeXDataRecord(appName, mem->values()));
}

Acad::ErrorStatus ReadXDataRecord(const AcDbObject* obj, const ACHAR* appName, AcDbDwgFiler* filer) {
  if (!obj || !filer) return Acad::eNullObjectPointer;
  auto* mem = dynamic_cast<AcDbMemFiler*>(filer);
  if (!appName || !*appName || !mem) return Acad::eInvalidInput;
  const AcDbXDataList list = obj->xData(appName);
  if (list.isEmpty()) return Acad::eKeyNotFound;
  // Decoded into a local list, so that the filer changes only after the whole record has proved
  // readable.
  AcDbFilerValueList values;
  if (Acad::ErrorStatus es = DecodeXDataRecord(list, values)) return es;
  mem->setValues(std::move(values));
  return Acad::eOk;
}

void GetXDataAppNames(const AcDbObject* obj, CStringArray& names) {
  names.RemoveAll();
  if (!obj) return;
  for (const CString& name : obj->xDataApplications()) names.Add(name);
}

}  // namespace VoAcadBase

CXDataReader::CXDataReader(const CString& appName, AcDbDatabase* db) : m_appName(appName), m_db(db) {}

bool CXDataReader::Read(const AcDbObject* obj) {
  m_items.removeAll();
  if (!obj || m_appName.IsEmpty()) return false;
  const AcDbXDataList list = obj->xData(m_appName.GetString());
  if (list.isEmpty()) return false;
  // Starts at 1 to skip the 1001 item, which Write puts back from m_appName.
  for (int i = 1; i < list.length(); ++i) m_items.append(list[i]);
  return true;
}

bool CXDataReader::GetString(int groupCode, CString& value, int n) const {
  if (n < 0) return false;
  for (const AcDbXDataItem& item : m_items) {
    if (item.restype() != groupCode) continue;
    // n counts down over matching items alone: with codes 1000, 1070, 1000 and n = 1, the third
    // item is taken.
    if (n-- == 0) {
      value = item.asText();
      return true;
    }
  }
  return false;
}

// Parses the text according to the kind of its group code, then hands numbers and handles to the
// typed overloads, which make the final check of the code.
bool CXDataReader::AddValue(int groupCode, const CString& value, int /*flag*/) {
  switch (AcDbXDataItem::kindOfCode(groupCode)) {
    case AcDbXDataItem::kText:
      if (groupCode == AcDb::kDxfRegAppName) return false;  // the holder has one application
      m_items.append(AcDbXDataItem::text(groupCode, value));
      return true;
    case AcDbXDataItem::kHandle: {
      AcDbHandle h;
      if (!AcDbHandle::fromText(value.GetString(), h)) return false;
      return AddValue(groupCode, h);
    }
    case AcDbXDataItem::kReal: {
      double d = 0;
      return VoAcadBase::ParseNumber(value, d) && AddValue(groupCode, d);
    }
    case AcDbXDataItem::kInteger: {
      long long i = 0;
      // Parsing as long long lets "3000000000" be read in full and refused, instead of being cut
      // down by the cast below.
      if (!VoAcadBase::ParseNumber(value, i) || i < INT32_MIN || i > INT32_MAX) return false;
      // The 16-bit limit is applied in the int overload: 40000 passes here but is refused there
      // for 1070.
      return AddValue(groupCode, static_cast<int>(i));
    }
    default:
      return false;
  }
}

bool CXDataReader::AddValue(int groupCode, double value, int /*flag*/) {
  if (AcDbXDataItem::kindOfCode(groupCode) != AcDbXDataItem::kReal) return false;
  m_items.append(AcDbXDataItem::real(groupCode, value));
  return true;
}

bool CXDataReader::AddValue(int groupCode, int value, int /*flag*/) {
  switch (groupCode) {
    case AcDb::kDxfXdInteger16:
      if (value < INT16_MIN || value > INT16_MAX) return false;
      m_items.append(AcDbXDataItem::int16(static_cast<Adesk::Int16>(value)));
      return true;
    case AcDb::kDxfXdInteger32:
      m_items.append(AcDbXDataItem::int32(value));
      return true;
    default:
      if (AcDbXDataItem::kindOfCode(groupCode) != AcDbXDataItem::kReal) return false;
      // An int given for a real code is stored as a real, so callers may pass 5 for 5.0.
      m_items.append(AcDbXDataItem::real(groupCode, value));
      return true;
  }
}

bool CXDataReader::AddValue(int groupCode, AcDbHandle value, int /*flag*/) {
  if (groupCode != AcDb::kDxfXdHandle) return false;
  m_items.append(AcDbXDataItem::handle(value));
  return true;
}

Acad::ErrorStatus CXDataReader::Write(AcDbObject* obj) const {
  if (!obj) return Acad::eNullObjectPointer;
  if (m_appName.IsEmpty()) return Acad::eInvalidInput;
  AcDbXDataList list;
  list.append(AcDbXDataItem::appName(m_appName));
  // With no items held the list is the 1001 item alone, the form that makes setXData remove the
  // application's data.
  list.append(m_items);
  return obj->setXData(list);
}
