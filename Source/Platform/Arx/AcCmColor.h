// AcCmColor: an entity colour by layer, by block or as an index of the
// 255-colour palette, with a 32-bit value form for storage.
//
// The 32-bit value is the method in the top byte and the index in the low
// bits: 0xC0000100 by layer, 0xC1000000 by block, 0xC3000000 | index for a
// palette index 1 to 255. A new colour is palette index 1.
#pragma once

#include "Arx/AcDbCore.h"

class AcCmColor {
 public:
  enum ColorMethod : Adesk::UInt8 { kByLayer = 0xC0, kByBlock = 0xC1, kByACI = 0xC3 };
  static constexpr Adesk::UInt16 kACIbyBlock = 0;
  static constexpr Adesk::UInt16 kACIbyLayer = 256;

  AcCmColor() = default;

  ColorMethod colorMethod() const { return m_method; }
  // 0 by block, 256 by layer, else the palette index.
  Adesk::UInt16 colorIndex() const;
  // 0 sets by block, 256 by layer, 1 to 255 a palette index; any other value
  // gives eInvalidInput and changes nothing.
  Acad::ErrorStatus setColorIndex(int index);
  bool isByLayer() const { return m_method == kByLayer; }
  bool isByBlock() const { return m_method == kByBlock; }

  // The 32-bit value form (see above).
  Adesk::UInt32 color() const;
  // Takes a 32-bit value form; one that no colour gives yields eInvalidInput
  // and changes nothing.
  Acad::ErrorStatus setColor(Adesk::UInt32 value);

  friend bool operator==(const AcCmColor& a, const AcCmColor& b) {
    return a.m_method == b.m_method && a.m_index == b.m_index;
  }
  friend bool operator!=(const AcCmColor& a, const AcCmColor& b) { return !(a == b); }

 private:
  ColorMethod m_method = kByACI;
  Adesk::UInt16 m_index = 1;  // palette index when the method is kByACI
};
