// Turns fuzzer input bytes into a memory filer of typed values (header-only:
// the fuzz targets link only the system library).
//
// Layout: a sequence of values, each one kind byte (its value modulo 6 picks
// UInt32, Int32, Int16, Bool, Double, String) followed by its payload:
// 4, 4, 2, 1 or 8 little-endian bytes, or for a String one length byte n and
// n bytes, each one character (below 0x80 ASCII, else a CJK character).
// A value whose payload is cut short ends the sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Arx/AcDbMemFiler.h"

namespace vtest {

inline AcDbFilerValueList DecodeFuzzValues(const std::uint8_t* data, std::size_t size) {
  AcDbFilerValueList values;
  std::size_t pos = 0;
  auto take = [&](std::size_t n, std::uint64_t& out) {
    if (size - pos < n) return false;
    out = 0;
    for (std::size_t i = 0; i < n; ++i) out |= static_cast<std::uint64_t>(data[pos + i]) << (8 * i);
    pos += n;
    return true;
  };
  while (pos < size) {
    const int kind = data[pos++] % 6;
    std::uint64_t raw = 0;
    switch (kind) {
      case AcDbFilerValue::kUInt32:
        if (!take(4, raw)) return values;
        values.emplace_back(static_cast<Adesk::UInt32>(raw));
        break;
      case AcDbFilerValue::kInt32:
        if (!take(4, raw)) return values;
        values.emplace_back(static_cast<Adesk::Int32>(static_cast<std::uint32_t>(raw)));
        break;
      case AcDbFilerValue::kInt16:
        if (!take(2, raw)) return values;
        values.emplace_back(static_cast<Adesk::Int16>(static_cast<std::uint16_t>(raw)));
        break;
      case AcDbFilerValue::kBool:
        if (!take(1, raw)) return values;
        values.emplace_back(raw != 0);
        break;
      case AcDbFilerValue::kDouble: {
        if (!take(8, raw)) return values;
        double d = 0;
        std::memcpy(&d, &raw, sizeof d);
        values.emplace_back(d);
        break;
      }
      default: {
        if (!take(1, raw) || size - pos < raw) return values;
        std::wstring text;
        for (std::size_t i = 0; i < raw; ++i) {
          const std::uint8_t c = data[pos + i];
          text += c < 0x80 ? static_cast<wchar_t>(c) : static_cast<wchar_t>(0x4E00 + c);
        }
        pos += raw;
        values.emplace_back(CString(text));
        break;
      }
    }
  }
  return values;
}

// Reads the values into a fresh record of every listed class, each from the
// first value; the readers' results are of no interest to a fuzz target.
template <class... Records>
void ReadIntoEach(const AcDbFilerValueList& values) {
  AcDbMemFiler filer(values);
  ((filer.setValues(values), static_cast<void>(Records().DwgInFields(&filer))), ...);
}

// A filer holding the decoded values, positioned at the first.
inline AcDbMemFiler FuzzFiler(const std::uint8_t* data, std::size_t size) {
  return AcDbMemFiler(DecodeFuzzValues(data, size));
}

}  // namespace vtest
