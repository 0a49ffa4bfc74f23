// Control rules and control schemes.
#include "entities/CtrlScheme.h"

#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// The last version written with the older scheme layout (free text only).
constexpr Adesk::UInt32 kDwgVersion100006 = 100006;

// "PRIORITY n": the keyword is added unless the text already starts with it.
CString PriorityLine(const CString& priority) {
  // Left(8) takes as many characters as the keyword has, and a shorter text is compared whole:
  // "priority 3" keeps its own keyword and case, while "3" becomes "PRIORITY 3".
  if (priority.Left(8).CompareNoCase(L"PRIORITY") == 0) return priority + L"\n";
  return L"PRIORITY " + priority + L"\n";
}

}  // namespace

// ---------------------------------------------------------------- CEDCtrlRule

int CEDCtrlRule::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  // The third parameter has a default because Fields passes kExact with RuleName but only two
  // arguments with the four clauses; the same visitor must accept both calls.
  auto trimAll = [this] { Fields(*this, [](LPCTSTR, CString& text, unsigned = 0) { text.Trim(); }); };
  const bool storing = px->IsStoring();
  if (storing) trimAll();
  bool exchanged = true;  // false from the first text the exchange could not take
  Fields(*this, [&](LPCTSTR key, CString& text, unsigned = 0) {
    // Fields cannot be left early, so it still visits the remaining texts after a failure; the &&
    // then skips ExchangeString for them and they keep their old values.
    exchanged = exchanged && px->ExchangeString(key, text);
  });
  // Leaving here on a failed load skips the trimming, so the texts already taken stay exactly as
  // read.
  if (!exchanged) return 0;
  if (!storing) trimAll();
  return 1;
}

Acad::ErrorStatus CEDCtrlRule::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  Acad::ErrorStatus es = Acad::eOk;  // the first failed text write ends the writing
  Fields(*this, [&](LPCTSTR, const CString& text, unsigned = 0) {
    if (es == Acad::eOk) es = filer->writeString(text);
  });
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus CEDCtrlRule::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadVersioned(filer, *this); }

bool CEDCtrlRule::operator==(const CEDCtrlRule& other) const { return FieldList::Equal(*this, other); }

// ---------------------------------------------------------------- CEDCtrlScheme

CEDCtrlScheme::CEDCtrlScheme() { eType = eCtrlStr; }

CEDCtrlScheme::CEDCtrlScheme(const wchar_t* name) : CEDCtrlScheme() { SetName(name); }

CEDCtrlScheme::~CEDCtrlScheme() = default;

void CEDCtrlScheme::SetName(const wchar_t* name) { ID = name ? name : L""; }

void CEDCtrlScheme::SetCtrlStr(CString text) { CtrlStr = text; }

CString CEDCtrlScheme::GetCtrlStr() const {
  // The free text is only hidden by rules, not erased: once the last rule is removed, the stored
  // CtrlStr is returned again.
  if (Rules.IsEmpty()) return CtrlStr;
  CString text;
  for (const CEDCtrlRule& rule : Rules) {
    const CString ifText = TrimmedText(rule.GetIFStatement());
    const CString thenText = TrimmedText(rule.GetTHENStatement());
    // The test follows the trimming, so a clause of blanks counts as missing. The rule is left out
    // of the text only; it stays in the list.
    if (ifText.IsEmpty() || thenText.IsEmpty()) continue;
    const CString elseText = TrimmedText(rule.GetELSEStatement());
    const CString priority = TrimmedText(rule.GetPRIORITYStatement());
    // A rule R1 with IF "NODE N1 DEPTH > 2", THEN "PUMP P1 STATUS = ON", no ELSE and priority "3"
    // gives four lines: "RULE R1", "IF NODE N1 DEPTH > 2", "THEN PUMP P1 STATUS = ON" and
    // "PRIORITY 3".
    text += L"RULE " + rule.GetName() + L"\n";
    text += L"IF " + ifText + L"\n";
    text += L"THEN " + thenText + L"\n";
    if (!elseText.IsEmpty()) text += L"ELSE " + elseText + L"\n";
    if (!priority.IsEmpty()) text += PriorityLine(priority);
  }
  return text;
}

int CEDCtrlScheme::Find(const wchar_t* name) const {
  const CString wanted = name ? name : L"";
  for (INT_PTR i = 0; i < Rules.GetSize(); ++i) {
    if (Rules[i].GetName() == wanted) return static_cast<int>(i);
  }
  return -1;
}

int CEDCtrlScheme::Find(const CEDCtrlRule& rule) const {
  for (INT_PTR i = 0; i < Rules.GetSize(); ++i) {
    // This compares the clauses as well as the name, so a rule that shares only its name is not
    // found here, although the search by name finds it.
    if (Rules[i] == rule) return static_cast<int>(i);
  }
  return -1;
}

INT_PTR CEDCtrlScheme::Add(const wchar_t* name) {
  // Null and "" are the same name, so a second unnamed rule is refused. The check covers adding
  // only: a rule renamed through GetAt or operator[] can still duplicate a name.
  if (Find(name) >= 0) return -1;
  CEDCtrlRule rule;
  rule.SetName(name ? name : L"");
  return Rules.Add(rule);
}

INT_PTR CEDCtrlScheme::Add(const CEDCtrlRule& rule) {
  const CEDCtrlRule copy = rule;  // `rule` may live in Rules, which may move as it grows
  if (Find(copy.GetName()) >= 0) return -1;
  return Rules.Add(copy);
}

void CEDCtrlScheme::RemoveAt(INT_PTR i) { Rules.RemoveAt(i); }

void CEDCtrlScheme::Remove(const wchar_t* name) {
  const CString wanted = name ? name : L"";
  // Walking from the end keeps the indexes still to be visited valid. With names A, B, B, index 2
  // goes first, then 1; a forward walk would skip the second B after it moved down to index 1.
  for (INT_PTR i = Rules.GetUpperBound(); i >= 0; --i) {
    if (Rules[i].GetName() == wanted) Rules.RemoveAt(i);
  }
}

void CEDCtrlScheme::Remove(const CEDCtrlRule& rule) {
  const CEDCtrlRule copy = rule;  // `rule` may be one of Rules, shifted by a removal
  for (INT_PTR i = Rules.GetUpperBound(); i >= 0; --i) {
    if (Rules[i] == copy) Rules.RemoveAt(i);
  }
}

int CEDCtrlScheme::DoExchange(CXTPPropExchange* px) {
  // The base must give 0 for a null exchange, because px is used right below without a test of its
  // own.
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  if (px->IsStoring()) {
    // The exchange works on a named CString, so the composed text goes through a local and storing
    // leaves CtrlStr as it was.
    CString text = GetCtrlStr();
    px->ExchangeString(L"CtrlStr", text);
  } else {
    px->ExchangeString(L"CtrlStr", CtrlStr);
  }

  auto section = px->GetSection(L"Rules");
  if (px->IsStoring()) {
    if (!section) return 1;
    // Without this, elements from an earlier store with more rules could remain and come back at
    // the next load.
    section->EmptySection();
    ForEachElement(section.get(), L"Rule", Rules.GetSize(),
                   [this](CXTPPropExchange* element, INT_PTR i) { Rules[i].DoExchange(element); });
    return 1;
  }
  // Emptied before the section is tested, so a document without "Rules" leaves no old rules to
  // hide the free text just loaded.
  Rules.RemoveAll();
  if (!section) return 1;
  ForEachElement(section.get(), L"Rule", 0, [this](CXTPPropExchange* element, INT_PTR) {
    CEDCtrlRule rule;
    // Appends to the array directly instead of through the scheme's own Add, so rules with equal
    // names in the document are all kept.
    if (rule.DoExchange(element) != 0) Rules.Add(rule);
  });
  return 1;
}

Acad::ErrorStatus CEDCtrlScheme::DwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  // The text directly follows the base block in both layouts, and the count must precede the rule
  // blocks because the reader takes it to know how many follow.
  filer->writeString(GetCtrlStr());
  es = filer->writeUInt32(static_cast<Adesk::UInt32>(Rules.GetSize()));
  if (es != Acad::eOk) return es;
  for (const CEDCtrlRule& rule : Rules) {
    es = rule.DwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CEDCtrlScheme::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  // The older layout ends after the free text, so reading a rule count there would take a value
  // that belongs to whatever comes next. Version 100006 itself still goes this way.
  if (version <= kDwgVersion100006) return DwgInFieldsV100006(filer);

  ReadValue(filer, CtrlStr);
  Rules.RemoveAll();
  Adesk::UInt32 count = 0;
  es = ReadValue(filer, count);
  if (es != Acad::eOk) return es;
  es = ReadItems(filer, count, [this](AcDbDwgFiler* f) {
    CEDCtrlRule rule;
    const Acad::ErrorStatus ruleStatus = rule.DwgInFields(f);
    // A rule is appended only after its whole block was read, so a failure never leaves a
    // half-filled rule in the list.
    if (ruleStatus == Acad::eOk) Rules.Add(rule);
    return ruleStatus;
  });
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus CEDCtrlScheme::DwgInFieldsV100006(AcDbDwgFiler* filer) {
  ReadValue(filer, CtrlStr);
  return filer->filerStatus();
}

bool CEDCtrlScheme::operator==(const CEDCtrlScheme& other) const {
  if (!CEntDataBase::operator==(other) || ID != other.ID) return false;
  if (CtrlStr.CompareNoCase(other.CtrlStr) != 0 || Rules.GetSize() != other.Rules.GetSize()) return false;
  for (const CEDCtrlRule& rule : Rules) {
    if (other.Find(rule) < 0) return false;
  }
  // With duplicates one direction is not enough: for rules A, A against A, B the first loop finds
  // everything, and only this one notices that B is missing.
  for (const CEDCtrlRule& rule : other.Rules) {
    if (Find(rule) < 0) return false;
  }
  return true;
}

}  // namespace SysEntity
