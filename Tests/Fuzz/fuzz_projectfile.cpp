// Arbitrary bytes as a project file, loaded into a data manager with a
// library and a drawing whose first objects the file's handles may name.
#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbXrecord.h"
#include "DataManager.h"
#include "Support/FuzzInputFile.h"
#include "services/SysData.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static const vtest::FuzzInputFile file("fuzz_projectfile");
  static AcDbDatabase* drawing = [] {
    auto* db = new AcDbDatabase();
    for (int i = 0; i < 8; ++i) db->addObject(new AcDbXrecord());
    return db;
  }();
  static CSysData library;
  library.CleanData();  // the merges of one input do not pile up
  CDataManager dm;
  dm.SetSysData(&library);
  dm.SetWorkDb(drawing);
  return dm.LoadFromProjectFile(file.Write(data, size), 0, 0) * 0;  // libFuzzer wants 0
}
