// Entity colours.
#include "Arx/AcCmColor.h"

// Converts a colour between its method-and-index pair, the 0 to 256 index form and the packed
// 32-bit value. setColor checks the packed form itself, then leaves the change of both fields to
// setColorIndex.
Adesk::UInt16 AcCmColor::colorIndex() const {
  switch (m_method) {
    case kByLayer:
      return kACIbyLayer;
    case kByBlock:
      return kACIbyBlock;
    case kByACI:
      break;
  }
  return m_index;
}

Acad::ErrorStatus AcCmColor::setColorIndex(int index) {
  if (index < 0 || index > kACIbyLayer) return Acad::eInvalidInput;
  if (index == kACIbyLayer) {
    m_method = kByLayer;
    // Zeroed because operator== compares m_index too: two by-layer colours must be equal whatever
    // palette index either held before.
    m_index = 0;
  } else if (index == kACIbyBlock) {
    m_method = kByBlock;
    m_index = 0;
  } else {
    m_method = kByACI;
    m_index = static_cast<Adesk::UInt16>(index);
  }
  return Acad::eOk;
}

Adesk::UInt32 AcCmColor::color() const {
  return (static_cast<Adesk::UInt32>(m_method) << 24) | colorIndex();
}

Acad::ErrorStatus AcCmColor::setColor(Adesk::UInt32 value) {
  const Adesk::UInt32 method = value >> 24;
  const Adesk::UInt32 low = value & 0xFFFFFFu;
  if (method == kByLayer && low == kACIbyLayer) return setColorIndex(kACIbyLayer);
  if (method == kByBlock && low == kACIbyBlock) return setColorIndex(kACIbyBlock);
  if (method == kByACI && low >= 1 && low <= 255) return setColorIndex(static_cast<int>(low));
  return Acad::eInvalidInput;
}
