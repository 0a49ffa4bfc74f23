// Arbitrary bytes as a library file, read by the library-file loaders of a few kinds.
#include "DMTemplate.h"
#include "Support/FuzzInputFile.h"
#include "entities/Aquifer.h"
#include "entities/LidControl.h"
#include "entities/TimeSeries.h"
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static const vtest::FuzzInputFile file("fuzz_libfile");
  const CString path = file.Write(data, size);
  CString def;
  CArray<SysEntity::CEDAquifer> aquifers; CArray<SysEntity::CEDCtrlScheme> schemes;
  CArray<SysEntity::CEDLidControlSln> lids; CArray<SysEntity::CEDCityRainData> cities;
  ExchangeEntsXml(path, SysEntity::eAquifer, aquifers, def, 1);
  ExchangeCtrlSchemesXml(path, SysEntity::kNoType, schemes, def, 1);
  LoadSlnsFromXml(path, SysEntity::eLidControl, lids);
  return ExchangeSlnsXml(path, SysEntity::eTimeSeries, cities, 1) * 0;  // libFuzzer wants 0
}
