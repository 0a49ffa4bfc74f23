// The SWMM 5 input-file writer: writes the model of one data manager and the
// library it points to as the engine's input file, section by section.
#pragma once

#include <vector>

#include "AutoDataManager.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "inputfile/InpSections.h"

class SWMMDM_API CWriteInputFile : public CDataMgrDecorator {
 public:
  // Works on `dm` (not owned); the writer never changes it.
  explicit CWriteInputFile(CDataManager* dm) { m_pDataMgr = dm; }
  CWriteInputFile(const CWriteInputFile&) = default;
  CWriteInputFile& operator=(const CWriteInputFile&) = default;

  // Writes the whole input file at `path`, in the ANSI code page with CR LF
  // line ends: into a temporary file beside it that replaces `path` only
  // once every section is written. 1 when written; 0 (logged) when there is
  // no data manager, `path` is a folder or a read-only file, or the file
  // cannot be opened or written, an exception of a section writer included:
  // the file at `path` is then as it was and no temporary file is left.
  int SaveInp(CString path);

  // The number text of every section (see InpText::Number): three decimals,
  // or six with `threeDecimals` false; trailing zeros and point removed.
  static CString FormatNumber(double value, bool threeDecimals);
  // How many bytes the text's code-page form is longer than its characters.
  static int DoubleByteCount(CString text);

 protected:
  // True when a data manager is attached.
  bool Init() override { return m_pDataMgr != nullptr; }
  // The section writers in file order (InpSectionTable); a writer that
  // returns 0 has its trace text sent to the trace output.
  virtual const std::vector<CInpSectionEntry>& Sections() const;
};
