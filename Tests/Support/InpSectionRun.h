// Runs input-file section writers for a model and hands back what they wrote,
// and captures what the library logs, for the input-file tests.
#pragma once

#include <initializer_list>
#include <string>

#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Support/TempFolder.h"
#include "entities/LidEdit.h"
#include "inputfile/InpSections.h"

class CDataManager;

namespace vtest {

// A record of type T with the given ID.
template <class T>
T Named(const wchar_t* id) {
  T item;
  item.SetId(id);
  return item;
}

// A link of type T with the given ID and end nodes.
template <class T>
T LinkOf(const wchar_t* id, const wchar_t* from, const wchar_t* to) {
  T link = Named<T>(id);
  link.SetStNode(from);
  link.SetEndNode(to);
  return link;
}

// A LID usage of `control` whose unit value `unit` is read as `kind`.
inline SysEntity::CEDLidEdit LidUsage(const wchar_t* control, SysEntity::LidUnitInputType kind, double unit) {
  SysEntity::CEDLidEdit usage;
  usage.SetsLidcontrl(control);
  usage.SetdUnitArea(unit, kind);
  return usage;
}

// The texts as a string array.
inline CStringArray TextArray(std::initializer_list<const wchar_t*> texts) {
  CStringArray out;
  for (const wchar_t* t : texts) out.Add(t);
  return out;
}

// Appends a copy of `item` (the model's arrays take only lvalues).
template <class T, class ARG>
void Append(CArray<T, ARG>& items, T item) {
  items.Add(item);
}

// The file bytes (ANSI code page, CR LF) that `writers` write for `dm`, in
// order, through one name table built for the model as it stands; the
// writers are told that the file is `inputPath` (by default none).
std::string InpSectionBytes(const CDataManager& dm, std::initializer_list<InpSectionWriter> writers,
                            const CString& inputPath = CString());
// The same decoded, with CR LF as "\n", for readable comparisons.
std::wstring InpSectionText(const CDataManager& dm, std::initializer_list<InpSectionWriter> writers,
                            const CString& inputPath = CString());
// The text `writer` writes for `dm` after its header line and its first
// `commentRows` lines (the comment rows); "" when it writes no more.
std::wstring InpSectionRows(const CDataManager& dm, InpSectionWriter writer, size_t commentRows);
// The bytes of a file in the ANSI code page decoded, CR LF as "\n".
std::wstring AnsiText(const std::string& bytes);
// The other way round: a text's bytes in the ANSI code page, "\n" as CR LF.
std::string AnsiFileBytes(const std::wstring& text);

// What the input-file checker (the engine's reading rules) says of a file:
// "" when it accepts the file or when the checker is not installed.
std::string InpCheck(const std::string& nativePath);

// Sends the library's log to a file of its own while it lives (every level);
// afterwards the log is switched off again.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Every line logged so far, decoded.
  std::wstring Text() const;

 private:
  TempFolder m_folder;
  int m_level;
};

}  // namespace vtest
