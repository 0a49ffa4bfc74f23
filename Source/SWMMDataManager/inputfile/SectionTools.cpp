// Small pieces the section writers share.
#include "inputfile/SectionTools.h"

#include "services/Log.h"

namespace InpSections {

std::optional<CString> DefinedReference(const CInpContext& ctx, InpSpace space, const CString& name,
                                        const CString& item) {
  if (ctx.names.Defines(space, name)) return ctx.names.Reference(space, name);
  // Nothing is returned after this warning, so the caller has to test the result and drop the
  // whole row, not write an empty cell.
  LogWarn(L"输入文件: %s所引用的%s不在输入文件中, 不写这一行", item, name);
  return std::nullopt;
}

}  // namespace InpSections
