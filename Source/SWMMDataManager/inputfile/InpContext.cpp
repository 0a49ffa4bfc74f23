// What a section writer of the input file works with.
#include "inputfile/InpContext.h"

#include "inputfile/InpText.h"
#include "services/Log.h"

// Resolves references to the text the name table holds for them; a name that is none or undefined
// is logged, and a text comes back either way.
CString CInpContext::Required(InpSpace space, const CString& name, const CString& item, const wchar_t* field) const {
  return Required({space}, name, item, field);
}

CString CInpContext::Required(std::initializer_list<InpSpace> spaces, const CString& name, const CString& item,
                              const wchar_t* field) const {
  if (InpText::IsNone(name)) {
    LogWarn(L"输入文件: %s的%s未指定, 引擎不接受这一行", item, field);
    return name;
  }
  bool defined = false;
  for (InpSpace space : spaces) defined = defined || names.Defines(space, name);
  // The first space that defines the name is enough; Reference then searches the spaces in the
  // same order.
  if (!defined) LogWarn(L"输入文件: %s的%s\"%s\"不在输入文件中, 引擎不接受这一行", item, field, name);
  return names.Reference(spaces, name);
}
