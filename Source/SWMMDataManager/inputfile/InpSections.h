// The ordered table of section writers that CWriteInputFile::SaveInp walks.
#pragma once

#include <vector>

#include "inputfile/InpContext.h"

// A section writer: writes its sections and returns 1, or returns 0 without
// writing anything (not even the header) when its source is empty.
using InpSectionWriter = int (*)(CInpContext& ctx);

struct CInpSectionEntry {
  InpSectionWriter write;
  const wchar_t* trace;  // traced when the writer returns 0; null when its result is not examined
};

// The section writers in the order of the file.
const std::vector<CInpSectionEntry>& InpSectionTable();
