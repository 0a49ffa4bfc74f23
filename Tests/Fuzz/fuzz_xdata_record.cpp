// Decodes arbitrary bytes laid out as a record kept in XData; what decodes must encode back the same.
#include "Vo/AcadBase.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  if (size < 3) return 0;
  const size_t chunk = data[0] % 127 + 1;  // the chunk length, 1 to 127
  AcDbXDataList list{AcDbXDataItem::appName(L"App"), AcDbXDataItem::int16(data[1] % 3),
                     AcDbXDataItem::int32(data[2] % 16)};
  for (size_t at = 3; at < size; at += chunk) {
    const size_t end = at + chunk < size ? at + chunk : size;
    list.append(AcDbXDataItem::binary(std::vector<Adesk::UInt8>(data + at, data + end)));
  }
  AcDbFilerValueList values, again;
  if (VoAcadBase::DecodeXDataRecord(list, values) != Acad::eOk) return 0;
  const AcDbXDataList encoded = VoAcadBase::EncodeXDataRecord(L"App", values);
  const bool same = VoAcadBase::DecodeXDataRecord(encoded, again) == Acad::eOk &&
                    VoAcadBase::EncodeXDataRecord(L"App", again) == encoded;
  return same ? 0 : (__builtin_trap(), 0);
}
