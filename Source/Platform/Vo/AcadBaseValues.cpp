// Handle texts and the point and colour exchange.
#include <charconv>
#include <string>

#include "Vo/AcadBase.h"
#include "Win/Numbers.h"
#include "Xtp/PropExchange.h"

namespace VoAcadBase {

namespace {

// The shortest decimal form that reads back as the same double, C locale.
void AppendReal(std::string& out, double v) {
  char buf[vplat::kShortestDoubleChars];
  out.append(buf, vplat::WriteShortestDouble(buf, v));
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One double filling the whole text (ASCII blanks around it allowed).
bool ParseReal(std::string_view text, double& value) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return false;
  if (vplat::ReadShortDecimal(text, value)) return true;  // the usual coordinates, read exactly without the general reading
  double v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end) return false;
  value = v;
  return true;
}

// "x,y,z"; false for any other shape.
bool ParsePoint(std::string_view s, AcGePoint3d& point) {
  const std::size_t c1 = s.find(',');
  const std::size_t c2 = c1 == std::string_view::npos ? c1 : s.find(',', c1 + 1);
  if (c2 == std::string_view::npos || s.find(',', c2 + 1) != std::string_view::npos) return false;
  AcGePoint3d p;
  if (!ParseReal(s.substr(0, c1), p.x) || !ParseReal(s.substr(c1 + 1, c2 - c1 - 1), p.y) ||
      !ParseReal(s.substr(c2 + 1), p.z)) {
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
  std::string text;
  bool found = false;
  if (px->IsStoring()) {
    AppendReal(text, point.x);
    text += ',';
    AppendReal(text, point.y);
    text += ',';
    AppendReal(text, point.z);
    return px->ExchangeAscii(key, text, found);
  }
  px->ExchangeAscii(key, text, found);  // a key that is not there leaves the point
  return !found || ParsePoint(text, point);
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
