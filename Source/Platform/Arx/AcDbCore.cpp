// Handles and object ids.
#include "Arx/AcDbCore.h"

#include "Arx/AcDbDatabase.h"

// Turns handles into hex text and back, and resolves object ids to databases and objects. An id
// holds its database's serial number, not a pointer, so each query looks the database up afresh
// and has to allow for finding none.
const AcDbObjectId AcDbObjectId::kNull;

CString AcDbHandle::getIntoAsciiBuffer() const {
  static const wchar_t kHex[] = L"0123456789ABCDEF";
  if (m_value == 0) return CString(L"0");
  std::wstring text;
  // Takes the lowest four bits first and puts each digit in front of the text: 0x2A gives "A",
  // then "2A".
  for (Adesk::UInt64 v = m_value; v != 0; v >>= 4) text.insert(text.begin(), kHex[v & 0xF]);
  return CString(text);
}

bool AcDbHandle::fromText(const ACHAR* text, AcDbHandle& handle) {
  if (!text) return false;
  const wchar_t* p = text;
  while (vplat::IsAsciiSpace(*p)) ++p;
  Adesk::UInt64 value = 0;
  int digits = 0;
  for (; *p; ++p, ++digits) {
    int d = -1;
    if (*p >= L'0' && *p <= L'9') d = *p - L'0';
    else if (*p >= L'A' && *p <= L'F') d = *p - L'A' + 10;
    else if (*p >= L'a' && *p <= L'f') d = *p - L'a' + 10;
    if (d < 0) break;
    if (value >> 60) return false;  // a further digit would overflow
    value = (value << 4) | static_cast<Adesk::UInt64>(d);
  }
  while (vplat::IsAsciiSpace(*p)) ++p;
  if (digits == 0 || *p) return false;
  handle = AcDbHandle(value);
  return true;
}

AcDbObjectId::AcDbObjectId(AcDbDatabase* db, AcDbHandle handle) {
  if (!db || handle.isNull()) return;
  m_serial = db->serialNumber();
  m_handle = handle;
}

AcDbDatabase* AcDbObjectId::database() const { return AcDbDatabase::fromSerialNumber(m_serial); }

bool AcDbObjectId::isValid() const {
  const AcDbDatabase* db = database();
  return db && db->objectAt(m_handle);
}

bool AcDbObjectId::isErased() const {
  const AcDbDatabase* db = database();
  const AcDbObject* obj = db ? db->objectAt(m_handle) : nullptr;
  // An id that leads to no object also gives false, so false alone does not show that the object
  // exists.
  return obj && obj->isErased();
}
