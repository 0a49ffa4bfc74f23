// Builds a one-junction model through the installed headers and writes its
// input file to the path given: exit status 0 when the file was written.
#include <cstdio>

#include "DataManager.h"
#include "WriteInputFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: consumer OUTPUT.inp\n");
    return 2;
  }
  CDataManager dm;
  SysEntity::CEDNode junction;
  junction.SetId(L"J1");
  dm.m_arrNode.Add(junction);
  CWriteInputFile writer(&dm);
  const CString path(argv[1]);
  if (!writer.SaveInp(path)) return 1;
  std::printf("wrote %s with %d junction(s)\n", argv[1], static_cast<int>(dm.GetEDNodeSize()));
  return 0;
}
