// Release of the texts that filers hand out.
#include "Arx/AcDbDwgFiler.h"

void acutDelString(ACHAR*& s) {
  delete[] s;
  s = nullptr;
}
