// Small pieces the section writers share: keyword tables with a fallback,
// the first record of each name of a record array, the walk over the nodes
// the file defines, and trimmed texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "DataManager.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "entities/RecordArrays.h"
#include "inputfile/InpContext.h"

namespace InpSections {

// The first cell of every dash row: two semicolons and fifteen hyphens.
constexpr const wchar_t* kDashFirst = L";;---------------";

// The keyword of a code, or `fallback` for a code outside the list.
template <std::size_t N>
const wchar_t* KeywordOf(const wchar_t* const (&words)[N], int code, const wchar_t* fallback) {
  return code >= 0 && static_cast<std::size_t>(code) < N ? words[code] : fallback;
}

// The first record of each ID of an array, found ignoring case as the
// model's lookups find names; indexed once, so that each lookup is constant
// time. The array must not change while the index lives. A null array gives
// an index that finds nothing.
template <class T, class ARG>
class CFirstById {
 public:
  explicit CFirstById(const CArray<T, ARG>* items) {
    if (!items) return;
    m_first.reserve(static_cast<std::size_t>(items->GetSize()));
    for (INT_PTR i = 0; i < items->GetSize(); ++i)
      m_first.emplace(SysEntity::FoldedId((*items)[i].GetId()), &(*items)[i]);
  }
  // The first record whose ID equals `id` ignoring case; null when none.
  const T* Find(const CString& id) const {
    const auto it = m_first.find(SysEntity::FoldedId(id));
    return it == m_first.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<std::wstring, const T*> m_first;
};

// Calls visit(node, text) for every node the file defines: junctions,
// outfalls, dividers, then storage units, each in array order, `node` as a
// SysEntity::CNode and `text` its name in the file.
template <class Visit>
void ForEachDefinedNode(const CInpContext& ctx, Visit visit) {
  const CDataManager& dm = ctx.dm;
  ctx.ForEachDefined(SysEntity::eNode, dm.m_arrNode,
                     [&visit](const SysEntity::CNode& n, const CString& id) { visit(n, id); });
  ctx.ForEachDefined(SysEntity::eOutfall, dm.m_arrOutfall,
                     [&visit](const SysEntity::CNode& n, const CString& id) { visit(n, id); });
  ctx.ForEachDefined(SysEntity::eDivider, dm.m_arrDivider,
                     [&visit](const SysEntity::CNode& n, const CString& id) { visit(n, id); });
  ctx.ForEachDefined(SysEntity::eStorage, dm.m_arrStorage,
                     [&visit](const SysEntity::CNode& n, const CString& id) { visit(n, id); });
}

// The text of a reference to `name` in `space` when the file defines that
// name; otherwise nothing, and the row of `item` that would name it is
// logged as left out (the engine refuses a file that names an undefined
// object).
std::optional<CString> DefinedReference(const CInpContext& ctx, InpSpace space, const CString& name,
                                        const CString& item);

// The text without white space at its end / at both ends.
inline CString TrimmedRight(CString text) {
  text.TrimRight();
  return text;
}
inline CString Trimmed(CString text) {
  text.Trim();
  return text;
}

}  // namespace InpSections
