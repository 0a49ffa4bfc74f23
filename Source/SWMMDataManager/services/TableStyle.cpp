// The table styles and their file.
#include "services/TableStyle.h"

#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "services/DMPubFolders.h"

namespace {

// Loads and saves one table style as a section of a shared XML file. Both directions check the
// table kind and the file, load the whole document, then run the same field list in
// DoExchangeData; saving also writes the document back. The flag given to the exchange's
// constructor, TRUE for loading and FALSE for storing, decides which way the values move.
constexpr const wchar_t* kRootName = L"TableStyle";
constexpr const wchar_t* kFileName = L"表格样式配置.xml";

}  // namespace

CString CTableStyle::GetStrSign() const {
  switch (m_eTableType) {
    case SysEntity::eAnnualCtrlRateTable:
      return L"AnnualCtrlRateTable";
    case SysEntity::ePollutRemoveTable:
      return L"PollutRemoveTable";
  }
  // The empty name doubles as the mark of an unknown kind, which HasKnownType tests, so a new kind
  // needs its case here before it can be loaded or saved.
  return CString();
}

bool CTableStyle::HasKnownType() const { return !GetStrSign().IsEmpty(); }

CString CTableStyle::StyleFilePath() {
  const CString folder = DMPub::GetUserConfigPath();
  // The name is appended without a separator, so the folder has to end in one.
  return folder.IsEmpty() ? CString() : folder + kFileName;
}

int CTableStyle::DoExchangeData(CXTPPropExchange* px) {
  if (!px) return 0;
  auto section = px->GetSection(GetStrSign());
  // Not a failure: on loading, the fields simply keep their present values.
  if (!section) return 1;
  CXTPPropExchange* s = section.get();
  // The section gets the compact form as well as the root; loading and saving share this line, so
  // both use the same layout.
  s->SetCompactMode(TRUE);
  // A missing "HasTitle" keeps the flag: its own value is the default.
  VoFndBaseU::ExchangeYesNo(s, L"HasTitle", HasTitle, HasTitle);
  PX_String(s, L"TitleText", TitleText);
  PX_Double(s, L"TitleRowHeight", TitleRowHeight);
  PX_Double(s, L"DataRowHeight", DataRowHeight);
  PX_Double(s, L"HeaderColWidth", HeaderColWidth);
  PX_Double(s, L"DataColWidth", DataColWidth);
  PX_String(s, L"TitleTextStyleName", TitleTextStyleName);
  VoAcadBase::PX_Color(s, L"TitleTextColor", TitleTextColor);
  PX_Double(s, L"TitleTextHeight", TitleTextHeight);
  PX_String(s, L"HeaderTextStyleName", HeaderTextStyleName);
  VoAcadBase::PX_Color(s, L"HeaderTextColor", HeaderTextColor);
  PX_Double(s, L"HeaderTextHeight", HeaderTextHeight);
  PX_String(s, L"DataTextStyleName", DataTextStyleName);
  VoAcadBase::PX_Color(s, L"DataTextColor", DataTextColor);
  PX_Double(s, L"DataTextHeight", DataTextHeight);
  PX_Int(s, L"Precision", Precision);
  return 1;
}

int CTableStyle::LoadConfFromFile() {
  if (!HasKnownType()) return 0;
  const CString path = StyleFilePath();
  if (path.IsEmpty() || !VoFndBaseU::IsFileExist(path)) return 0;
  CXTPPropExchangeXMLNode root(TRUE, nullptr, kRootName);
  // The document must be loaded before OnBeforeExchange, and both must succeed before a section is
  // opened.
  if (!root.LoadFromFile(path) || !root.OnBeforeExchange()) return 0;
  root.SetCompactMode(TRUE);
  DoExchangeData(&root);
  return 1;
}

int CTableStyle::SaveConfToFile() {
  if (!HasKnownType()) return 0;
  const CString path = StyleFilePath();
  if (path.IsEmpty() || !VoFndBaseU::IsFileExist(path)) return 0;
  // The existing file is loaded first, so that the other kind's section stays.
  CXTPPropExchangeXMLNode root(FALSE, nullptr, kRootName);
  if (!root.LoadFromFile(path) || !root.OnBeforeExchange()) return 0;
  root.SetCompactMode(TRUE);
  DoExchangeData(&root);
  return root.SaveToFile(path, TRUE) ? 1 : 0;
}
