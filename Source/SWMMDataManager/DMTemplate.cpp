// The library files: opening, versions and the control-scheme section.
#include "DMTemplate.h"

#include "Vo/FndBase.h"
#include "services/Log.h"

namespace {

constexpr const wchar_t* kRootName = L"ZelData";
constexpr const wchar_t* kVersionKey = L"ProductVersion";
constexpr const wchar_t* kCtrlSchemeSection = L"ControlRuleSolution";

// Shared body of the two public overloads, whose array types differ only in how elements are
// passed; ARG is deduced from the caller's array.
template <class ARG>
int ExchangeCtrlSchemes(const CString& path, SysEntity::ZelTypeDef kind, CArray<SysEntity::CEDCtrlScheme, ARG>& schemes,
                        CString& defItem, int bLoad) {
  const bool loading = bLoad != 0;
  // The file is read only when loading: a save rewrites it whole.
  auto root = DMTemplateDetail::OpenLibraryRoot(path, loading, false);
  if (!root) return 0;
  // The last argument drops repeated scheme IDs in both directions, where ExchangeEntsXml passes
  // false and keeps them.
  return DMTemplateDetail::ExchangeSectionList(*root, path, kCtrlSchemeSection, L"Solutions", L"Solution", kind,
                                               schemes, defItem, loading, true);
}

}  // namespace

namespace DMTemplateDetail {

std::unique_ptr<CXTPPropExchangeXMLNode> OpenLibraryRoot(const CString& path, bool loading, bool keepFile) {
  if (path.IsEmpty()) return nullptr;
  const bool exists = VoFndBaseU::IsFileExist(path);
  if (loading && !exists) return nullptr;
  auto root = std::make_unique<CXTPPropExchangeXMLNode>(loading ? TRUE : FALSE, nullptr, kRootName);
  // When storing, a missing file skips the load and goes on with the empty document. An existing
  // one that fails to load ends here, before anything could be written over it.
  if ((loading || keepFile) && exists && !root->LoadFromFile(path)) return nullptr;
  if (!root->OnBeforeExchange()) return nullptr;
  root->SetCompactMode(FALSE);
  return root;
}

bool SaveLibraryRoot(CXTPPropExchangeXMLNode& root, const CString& path) {
  return root.SaveToFile(path, TRUE) != FALSE;
}

CString ExchangeProductVersion(CXTPPropExchange& root, SysEntity::ZelTypeDef kind) {
  // Loading starts from an empty text, so a file without the attribute cannot pass for the current
  // version in LoadSlnsFromXml.
  CString version = root.IsLoading() ? CString() : DMPub::GetTypeVersion(kind);
  // Compact mode makes the value an attribute. It must be switched off again below, or values
  // exchanged on the root afterwards would become attributes too.
  root.SetCompactMode(TRUE);
  root.ExchangeString(kVersionKey, version);
  root.SetCompactMode(FALSE);
  LogDebug(L"%s", version);
  return version;
}

// A kind the lookups have no names for is not refused here; callers must ask IsComplete before
// using the names.
SolutionNames::SolutionNames(SysEntity::ZelTypeDef kind)
    : kindSection(DMPub::GetTypeString(kind)),
      collection(DMPub::GetSlnsVariantDispString(kind)),
      element(DMPub::GetSlnVariantDispString(kind)) {}

}  // namespace DMTemplateDetail

int ExchangeCtrlSchemesXml(CString path, SysEntity::ZelTypeDef kind,
                           CArray<SysEntity::CEDCtrlScheme, SysEntity::CEDCtrlScheme&>& schemes, CString& defItem,
                           int bLoad) {
  return ExchangeCtrlSchemes(path, kind, schemes, defItem, bLoad);
}

int ExchangeCtrlSchemesXml(CString path, SysEntity::ZelTypeDef kind, CArray<SysEntity::CEDCtrlScheme>& schemes,
                           CString& defItem, int bLoad) {
  return ExchangeCtrlSchemes(path, kind, schemes, defItem, bLoad);
}
