// The library files: reading one kind's list of records from a library XML
// file (root "ZelData") and writing it back, in the three section layouts the
// files use.
//
// Plain section (ExchangeEntsXml):
//   ZelData / <type string> / DefItem, Records / Record ...
// Versioned section (LoadSlnsFromXml, SaveSlnsToXml, ExchangeSlnsXml):
//   ZelData[ProductVersion] / <type string> / <collection> / <solution> ...
//   ("LidControlSolutions"/"LidControlSolution" for kind 24,
//    "Citys"/"City" for 32, "LandUseSolutions"/"LandUseSolution" for 34)
// Control-scheme section (ExchangeCtrlSchemesXml):
//   ZelData / ControlRuleSolution / DefItem, Solutions / Solution ...
// Every value below the root is a child element; "ProductVersion" is the
// root's one attribute. Kinds that share a file keep one section each, and a
// save replaces only its own section (control schemes excepted: their save
// rewrites the whole file).
//
// Every function returns 1 when done and 0 when not. A failure never changes
// the caller's list: a missing file when loading, a file that does not load
// or has another root, a refused version, a kind without section names, and
// a save that cannot be written. A save into a file that exists but does not
// load leaves that file as it is, since it may hold other kinds' sections.
// Loading replaces the list by the file's records, in document order.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Xtp/PropExchange.h"
#include "entities/CtrlScheme.h"
#include "entities/PxFields.h"
#include "entities/TypeInfo.h"

namespace DMTemplateDetail {

// The root "ZelData" of a library file, ready for one exchange; null when the
// file cannot serve. Loading: the file must exist, load and have that root.
// Storing with `keepFile`: an existing file must load with that root (its
// sections are kept); a missing file gives a new, empty document. Storing
// without `keepFile`: always a new, empty document. The root is in element
// form.
std::unique_ptr<CXTPPropExchangeXMLNode> OpenLibraryRoot(const CString& path, bool loading, bool keepFile);

// Saves the document to the file; false when it cannot be written.
bool SaveLibraryRoot(CXTPPropExchangeXMLNode& root, const CString& path);

// Exchanges "ProductVersion" as the root's attribute and writes a DEBUG line
// with the version text. Storing writes the kind's version; loading reads the
// file's ("" when it has none). Returns the version text; the root is left in
// element form.
CString ExchangeProductVersion(CXTPPropExchange& root, SysEntity::ZelTypeDef kind);

// The three names of a kind's versioned section.
struct SolutionNames {
  explicit SolutionNames(SysEntity::ZelTypeDef kind);
  // False when any of the three names is empty (a kind without solutions).
  bool IsComplete() const { return !kindSection.IsEmpty() && !collection.IsEmpty() && !element.IsEmpty(); }

  CString kindSection;  // the kind's type string
  CString collection;   // the section holding the solutions
  CString element;      // the element of one solution
};

// Names met so far, compared exactly (case counts).
class NameSet {
 public:
  // True when the name was new (and is now known).
  bool Insert(const CString& name) { return m_names.insert(name.str()).second; }

 private:
  std::set<std::wstring> m_names;
};

// Loading: the list becomes one record per element `name` of `parent`, each
// built with its defaults, given `kind` (-1 keeps the constructor's kind) and
// read by its DoExchange. With `unique`, a record whose ID came before is
// skipped (the first stays).
template <class T, class ARG>
void LoadRecordList(CXTPPropExchange* parent, LPCTSTR name, SysEntity::ZelTypeDef kind, CArray<T, ARG>& items,
                    bool unique) {
  items.RemoveAll();
  NameSet seen;
  SysEntity::ForEachElement(parent, name, 0, [&](CXTPPropExchange* element, INT_PTR) {
    T record;
    if (kind != SysEntity::kNoType) record.SetType(kind);
    record.DoExchange(element);
    if (unique && !seen.Insert(record.GetId())) return;
    items.Add(record);
  });
}

// Storing: one element `name` appended to `parent` per record of the list,
// in order, written by the record's DoExchange. With `unique`, a record whose
// ID came before is not written.
template <class T, class ARG>
void StoreRecordList(CXTPPropExchange& parent, LPCTSTR name, CArray<T, ARG>& items, bool unique) {
  NameSet seen;
  for (T& record : items) {
    if (unique && !seen.Insert(record.GetId())) continue;
    if (auto element = parent.AddSection(name)) record.DoExchange(element.get());
  }
}

// The list of a plain or control-scheme section: the section `sectionName`
// of the root with its "DefItem" and the list section `listName` of
// `elementName` elements. Storing empties the section first. `defItem` is
// trimmed on both sides after its exchange, also when loading a file without
// the section (an empty list then). 1, or 0 when the storing side cannot be
// made or the save fails.
template <class T, class ARG>
int ExchangeSectionList(CXTPPropExchangeXMLNode& root, const CString& path, LPCTSTR sectionName, LPCTSTR listName,
                        LPCTSTR elementName, SysEntity::ZelTypeDef kind, CArray<T, ARG>& items, CString& defItem,
                        bool loading, bool unique) {
  auto section = root.GetSection(sectionName);
  if (!loading && !section) return 0;
  if (!loading) section->EmptySection();
  if (section) section->ExchangeString(L"DefItem", defItem);
  defItem.Trim();
  auto list = section ? section->GetSection(listName) : nullptr;
  if (loading) {
    LoadRecordList(list.get(), elementName, kind, items, unique);
    return 1;
  }
  if (!list) return 0;
  StoreRecordList(*list, elementName, items, unique);
  return SaveLibraryRoot(root, path) ? 1 : 0;
}

// Loading the solutions of a versioned section into the list: each element
// read by a solution built with its defaults, a name that came before (exact
// comparison) skipped. A file without the section gives an empty list.
template <class T, class ARG>
void LoadSolutionList(CXTPPropExchange& root, const SolutionNames& names, CArray<T, ARG>& solutions) {
  auto kindSection = root.GetSection(names.kindSection);
  auto collection = kindSection ? kindSection->GetSection(names.collection) : nullptr;
  solutions.RemoveAll();
  NameSet seen;
  SysEntity::ForEachElement(collection.get(), names.element, 0, [&](CXTPPropExchange* element, INT_PTR) {
    T solution;
    solution.DoExchange(element);
    if (seen.Insert(solution.GetName())) solutions.Add(solution);
  });
}

// Storing the solutions into the kind's section, emptied first; a repeated
// name (exact comparison) is written once, the first. The caller's list is
// not touched: each solution is written from a copy. False when the sections
// cannot be made.
template <class T, class ARG>
bool StoreSolutionList(CXTPPropExchange& root, const SolutionNames& names, const CArray<T, ARG>& solutions) {
  auto kindSection = root.GetSection(names.kindSection);
  if (!kindSection) return false;
  kindSection->EmptySection();
  auto collection = kindSection->GetSection(names.collection);
  if (!collection) return false;
  NameSet seen;
  for (const T& solution : solutions) {
    if (!seen.Insert(solution.GetName())) continue;
    T copy(solution);
    if (auto element = collection->AddSection(names.element)) copy.DoExchange(element.get());
  }
  return true;
}

}  // namespace DMTemplateDetail

// Reads (bLoad non-zero) or writes (bLoad 0) the plain section of `kind` in
// the library file at `path`. Loading replaces `items` by the file's records
// (two of one ID both stay), each given the kind `kind`, and `defItem` by the
// section's default item; a file with the root but without the kind's
// section gives an empty list and 1, `defItem` staying. Saving keeps the
// file's other sections and replaces the kind's records and default item.
// `defItem` comes back trimmed on both sides. 0 (list and file untouched)
// for a kind without type string, a missing file when loading, a file that
// does not load or has another root, or a save that fails.
template <class T, class ARG>
int ExchangeEntsXml(CString path, SysEntity::ZelTypeDef kind, CArray<T, ARG>& items, CString& defItem, int bLoad) {
  const CString sectionName = DMPub::GetTypeString(kind);
  if (sectionName.IsEmpty()) return 0;
  const bool loading = bLoad != 0;
  auto root = DMTemplateDetail::OpenLibraryRoot(path, loading, true);
  if (!root) return 0;
  return DMTemplateDetail::ExchangeSectionList(*root, path, sectionName, L"Records", L"Record", kind, items, defItem,
                                               loading, false);
}

// As ExchangeEntsXml for the control schemes, in the section
// "ControlRuleSolution" whatever the kind. Loading gives each scheme the kind
// `kind` (33 when it is -1) and skips a scheme whose ID (case counts) came
// before. Saving starts from an empty document, so it rewrites the whole file
// with this one section, and writes a repeated ID once (the first).
int ExchangeCtrlSchemesXml(CString path, SysEntity::ZelTypeDef kind,
                           CArray<SysEntity::CEDCtrlScheme, SysEntity::CEDCtrlScheme&>& schemes, CString& defItem,
                           int bLoad);
int ExchangeCtrlSchemesXml(CString path, SysEntity::ZelTypeDef kind, CArray<SysEntity::CEDCtrlScheme>& schemes,
                           CString& defItem, int bLoad);

// Reads the solutions of `kind` (24, 32 or 34) from the versioned section of
// the library file. The file's "ProductVersion" must equal the kind's
// version ignoring case; a file without it is refused. A solution whose name
// (case counts) came before is skipped. 0 (list untouched) for a missing
// file, a file that does not load or has another root, another version, or a
// kind without solutions; else 1.
template <class T, class ARG>
int LoadSlnsFromXml(const CString& path, const SysEntity::ZelTypeDef& kind, CArray<T, ARG>& solutions) {
  const DMTemplateDetail::SolutionNames names(kind);
  if (!names.IsComplete()) return 0;
  auto root = DMTemplateDetail::OpenLibraryRoot(path, true, true);
  if (!root) return 0;
  const CString version = DMTemplateDetail::ExchangeProductVersion(*root, kind);
  if (version.CompareNoCase(DMPub::GetTypeVersion(kind)) != 0) return 0;
  DMTemplateDetail::LoadSolutionList(*root, names, solutions);
  return 1;
}

// Writes the solutions of `kind` (24, 32 or 34) into the versioned section of
// the library file, keeping its other sections, and sets the root's
// "ProductVersion" to the kind's version. A repeated name (case counts) is
// written once, the first. 1 when the file was written; 0 for a kind without
// solutions, an existing file that does not load (left as it is) or a save
// that fails.
template <class T, class ARG>
int SaveSlnsToXml(const CString& path, const SysEntity::ZelTypeDef& kind, const CArray<T, ARG>& solutions) {
  const DMTemplateDetail::SolutionNames names(kind);
  if (!names.IsComplete()) return 0;
  auto root = DMTemplateDetail::OpenLibraryRoot(path, false, true);
  if (!root) return 0;
  DMTemplateDetail::ExchangeProductVersion(*root, kind);
  if (!DMTemplateDetail::StoreSolutionList(*root, names, solutions)) return 0;
  return DMTemplateDetail::SaveLibraryRoot(*root, path) ? 1 : 0;
}

// Loading (bLoad non-zero) as LoadSlnsFromXml but without comparing the
// version: a file of any version, or of none, loads. Saving (bLoad 0) as
// SaveSlnsToXml.
template <class T, class ARG>
int ExchangeSlnsXml(const CString& path, const SysEntity::ZelTypeDef& kind, CArray<T, ARG>& solutions, int bLoad) {
  if (!bLoad) return SaveSlnsToXml(path, kind, solutions);
  const DMTemplateDetail::SolutionNames names(kind);
  if (!names.IsComplete()) return 0;
  auto root = DMTemplateDetail::OpenLibraryRoot(path, true, true);
  if (!root) return 0;
  DMTemplateDetail::ExchangeProductVersion(*root, kind);
  DMTemplateDetail::LoadSolutionList(*root, names, solutions);
  return 1;
}
