// What a section writer of the input file works with: the model it reads,
// its library, the name table of the file and the file's writer.
#pragma once

#include <initializer_list>

#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "entities/TypeInfo.h"
#include "inputfile/InpNames.h"
#include "inputfile/InpWriter.h"

class CDataManager;
class CSysData;

struct CInpContext {
  CInpContext(const CDataManager& model, const CSysData* library, const CInpNames& fileNames, CInpWriter& file,
              const CString& path = CString())
      : dm(model), lib(library), names(fileNames), out(file), inputPath(path) {}

  const CDataManager& dm;   // the model; writers only read it
  const CSysData* lib;      // its library; null when none is attached
  const CInpNames& names;   // what every definition and reference is written as
  CInpWriter& out;          // the file
  CString inputPath;        // the input file's path as the caller gave it; "" when not known

  // The text of a reference that must name a defined object. When `name` is
  // the model's "none" ("*", "无" or empty), or names nothing the file
  // defines, the model is in error and the writer cannot mend it: `item`,
  // `field` (and the name) are logged, and the text comes back as it is (an
  // empty name cell is then written "").
  CString Required(InpSpace space, const CString& name, const CString& item, const wchar_t* field) const;
  // As above, for a reference to whichever of the spaces defines the name first.
  CString Required(std::initializer_list<InpSpace> spaces, const CString& name, const CString& item,
                   const wchar_t* field) const;

  // Calls visit(item, text) for every item of `items` the file defines, in
  // array order, `text` being its name in the file; `kind` names the array
  // as CInpNames::Definition takes it.
  template <class T, class ARG, class Visit>
  void ForEachDefined(SysEntity::ZelTypeDef kind, const CArray<T, ARG>& items, Visit visit) const {
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
      if (const CString* text = names.Definition(kind, i)) visit(items[i], *text);
    }
  }
};
