// Arbitrary bytes as a LID structure layer file, read by its loader.
#include <unistd.h>
#include <fstream>
#include "services/LidStructureLayerFile.h"
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static const std::string file = "/tmp/fuzz_layerfile_" + std::to_string(::getpid()) + ".xml";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  DMPub::StructureLayerArray layers;
  return DMPub::LoadLIDStructureLayerData(CString(file.c_str()), layers) * 0;  // libFuzzer wants 0
}
