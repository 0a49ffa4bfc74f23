// Damaged drawing records: every record reader on one decoded value sequence.
#include <cstddef>
#include <cstdint>

#include "Support/FuzzFiler.h"
#include "entities/Groundwater.h"
#include "entities/Node.h"
#include "entities/SubCatchData.h"
#include "entities/SwmmXData.h"
#include "entities/UnderlyingSurfaceEdit.h"

using namespace SysEntity;

struct DoubleArray {  // the count-prefixed double array, read as a record
  AcArray<double> v;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* f) { return DwgInDoubleArray(f, v); }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vtest::ReadIntoEach<CEntDataBase, CDBase, CGrnAmpt, CHorton, CCURVE_NUMBER, CExtInflow, CDwfInflow, CRdiiInflow,
                      CTreatment, CEDGroundwater, CEDTraditionUnderlyingSurfaceEdit, CEDSubCatchData, CNode,
                      CEDNode, CEDOutfall, CEDDivider, CEDStorage, CNamedArray, CSwmmXData,
                      DoubleArray>(vtest::DecodeFuzzValues(data, size));
  return 0;
}
