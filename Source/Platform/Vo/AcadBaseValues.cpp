// Handle texts and the point and colour exchange.
#include <charconv>
#include <string>

#include "Vo/AcadBase.h"
#include "Win/CodePage.h"
#include "Xtp/PropExchange.h"

namespace VoAcadBase {

namespace {

// The shortest decimal form that reads back as the same double, C locale.
std::wstring RealText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::wstring(buf, r.ptr);
}

// One double filling the whole text (blanks around it allowed).
bool ParseReal(std::wstring_view text, double& value) {
  while (!text.empty() && vplat::IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && vplat::IsAsciiSpace(text.back())) text.remove_suffix(1);
  const std::string narrow = vplat::WideToUtf8(text);
  if (narrow.empty()) return false;
  double v = 0;
  const auto r = std::from_chars(narrow.data(), narrow.data() + narrow.size(), v);
  if (r.ec != std::errc() || r.ptr != narrow.data() + narrow.size()) return false;
  value = v;
  return true;
}

// "x,y,z"; false for any other shape.
bool ParsePoint(const CString& text, AcGePoint3d& point) {
  const std::wstring& s = text.str();
  const std::size_t c1 = s.find(L',');
  const std::size_t c2 = c1 == std::wstring::npos ? c1 : s.find(L',', c1 + 1);
  if (c2 == std::wstring::npos || s.find(L',', c2 + 1) != std::wstring::npos) return false;
  const std::wstring_view v(s);
  AcGePoint3d p;
  if (!ParseReal(v.substr(0, c1), p.x) || !ParseReal(v.substr(c1 + 1, c2 - c1 - 1), p.y) ||
      !ParseReal(v.substr(c2 + 1), p.z)) {
    return false;
  }
  point = p;
  return true;
}

}  // namespace

CString IdToHandleText(const AcDbObjectId& id) { return id.handle().getIntoAsciiBuffer(); }

Acad::ErrorStatus HandleTextToId(AcDbDatabase* db, const ACHAR* text, AcDbObjectId& id, int /*reserved*/) {
  id.setNull();
  if (!db) return Acad::eNoDatabase;
  AcDbHandle handle;
  if (!AcDbHandle::fromText(text, handle) || handle.isNull()) return Acad::eInvalidInput;
  return db->getAcDbObjectId(id, handle);
}

bool PX_Point(CXTPPropExchange* px, LPCTSTR key, AcGePoint3d& point) {
  if (!px || !key) return false;
  if (px->IsStoring()) {
    CString text(RealText(point.x) + L"," + RealText(point.y) + L"," + RealText(point.z));
    return px->ExchangeString(key, text);
  }
  if (!px->HasValue(key)) return true;
  CString text;
  if (!px->ExchangeString(key, text)) return false;
  return ParsePoint(text, point);
}

bool PX_Color(CXTPPropExchange* px, LPCTSTR key, AcCmColor& color) {
  if (!px || !key) return false;
  int index = color.colorIndex();
  if (!px->ExchangeInt(key, index)) return false;
  return px->IsStoring() || color.setColorIndex(index) == Acad::eOk;
}

bool PX_Color(CXTPPropExchange* px, LPCTSTR key, Adesk::UInt32& color) {
  if (!px || !key) return false;
  return px->ExchangeDWord(key, color);
}

}  // namespace VoAcadBase
