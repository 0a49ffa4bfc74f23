// Arbitrary bytes as a LID structure layer file, read by its loader.
#include "Support/FuzzInputFile.h"
#include "services/LidStructureLayerFile.h"
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static const vtest::FuzzInputFile file("fuzz_layerfile");
  DMPub::StructureLayerArray layers;
  return DMPub::LoadLIDStructureLayerData(file.Write(data, size), layers) * 0;  // libFuzzer wants 0
}
