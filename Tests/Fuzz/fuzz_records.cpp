// Damaged drawing records: every record reader on one decoded value sequence
// (the readers are listed in Support/FuzzRecordReaders.h).
#include <cstddef>
#include <cstdint>

#include "Support/FuzzRecordReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vtest::ReadEveryRecord(vtest::DecodeFuzzValues(data, size));
  return 0;
}
