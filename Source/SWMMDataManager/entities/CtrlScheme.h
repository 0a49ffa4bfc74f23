// Control schemes: named sets of SWMM control rules, the text that the input
// file's [CONTROLS] section receives. A scheme holds a list of rules, each
// kept as its clauses, or, while that list is empty, one free rule text.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// One control rule: its name and its clauses, each without its keyword.
// Nothing derives from it (its destructor is not virtual).
class SWMMDM_API CEDCtrlRule final {
 public:
  // Every text "".
  CEDCtrlRule() = default;
  CEDCtrlRule(const CEDCtrlRule& other) = default;
  CEDCtrlRule& operator=(const CEDCtrlRule& other) = default;

  // Getters
  CString GetName() const { return RuleName; }
  CString GetIFStatement() const { return IF; }
  CString GetTHENStatement() const { return THEN; }
  CString GetELSEStatement() const { return ELSE; }
  CString GetPRIORITYStatement() const { return PRIORITY; }

  // Setters: the text is stored unchanged.
  void SetName(CString name) { RuleName = name; }
  void SetIFStatement(CString text) { IF = text; }
  void SetTHENStatement(CString text) { THEN = text; }
  void SetELSEStatement(CString text) { ELSE = text; }
  void SetPRIORITYStatement(CString text) { PRIORITY = text; }

  // Persistence
  // Keys "RuleName", "IF", "THEN", "ELSE", "PRIORITY". Storing trims the five
  // texts in the rule first; loading trims them afterwards. 0 at the first
  // value the exchange could not exchange (the texts before it keep their new
  // values) and for a null exchange; else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010 and the five texts as Strings in the order above. Returns
  // at once the bad status of a text write, else the filer's status.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block: a version word above 100010 gives eInvalidDwgVersion
  // and reads nothing further; each text is replaced only by a read that
  // succeeded. Returns the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Names equal exactly (case counts); IF, THEN, ELSE and PRIORITY equal
  // ignoring case.
  bool operator==(const CEDCtrlRule& other) const;
  bool operator!=(const CEDCtrlRule& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h). The exchange trims them before
  // storing and gives up at the first it cannot exchange, and the writer
  // stops at the first failed write: both walk the list themselves.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"RuleName", self.RuleName, kExact);
    visit(L"IF", self.IF);
    visit(L"THEN", self.THEN);
    visit(L"ELSE", self.ELSE);
    visit(L"PRIORITY", self.PRIORITY);
  }

  CString RuleName;  // the name after RULE
  CString IF;        // condition clause
  CString THEN;      // action clause
  CString ELSE;      // alternative action clause; may be empty
  CString PRIORITY;  // priority text; may be empty
};

// A named control scheme (kind 33); its ID is the scheme's name.
class SWMMDM_API CEDCtrlScheme : public CEntDataBase {
 public:
  // Base defaults, kind 33, no free text and no rules.
  CEDCtrlScheme();
  // As above, the ID set to `name` as given (a null name gives "").
  explicit CEDCtrlScheme(const wchar_t* name);
  // Copy the base part (object id, ID, description, tag, kind), the rules and
  // the free text; assigning a scheme to itself changes nothing.
  CEDCtrlScheme(const CEDCtrlScheme& other) = default;
  CEDCtrlScheme& operator=(const CEDCtrlScheme& other) = default;
  ~CEDCtrlScheme() override;

  // Name and text
  // Sets the ID as given, without trimming (null gives "").
  void SetName(const wchar_t* name);
  // Sets the free text, used while the scheme has no rules.
  void SetCtrlStr(CString text);
  // The free text unchanged when there are no rules. Otherwise, for each rule
  // in list order that has both an IF and a THEN clause, the lines
  // "RULE name", "IF ...", "THEN ...", "ELSE ..." (when there is an ELSE
  // clause) and the priority line (when there is a priority), each ending in
  // "\n", without blank lines between rules; "" when no rule has both. The
  // clauses are trimmed on both sides, the name stands as stored. A priority
  // text that already starts with the keyword PRIORITY (any case) is written
  // as it is, any other after "PRIORITY ", since SWMM reads a priority only
  // after its keyword.
  CString GetCtrlStr() const;

  // Rules
  INT_PTR Count() const { return Rules.GetSize(); }
  INT_PTR GetUpperBound() const { return Rules.GetUpperBound(); }
  // The rule at the index; an index outside the list throws CInvalidArgException.
  CEDCtrlRule& operator[](INT_PTR i) { return Rules[i]; }
  const CEDCtrlRule& operator[](INT_PTR i) const { return Rules[i]; }
  CEDCtrlRule& GetAt(INT_PTR i) { return Rules[i]; }
  const CEDCtrlRule& GetAt(INT_PTR i) const { return Rules[i]; }
  // Index of the first rule of that name (case counts); -1 when none.
  int Find(const wchar_t* name) const;
  // Index of the first rule equal to `rule`; -1 when none.
  int Find(const CEDCtrlRule& rule) const;
  // Appends a rule of that name with empty clauses and returns its index;
  // -1 (nothing added) when a rule of that name exists.
  INT_PTR Add(const wchar_t* name);
  // Appends a copy of the rule and returns its index; -1 (nothing added) when
  // a rule of the same name exists. The rule may be one of this scheme's own.
  INT_PTR Add(const CEDCtrlRule& rule);
  // Removes the rule at the index; an index outside the list throws
  // CInvalidArgException.
  void RemoveAt(INT_PTR i);
  // Removes every rule of that name (case counts).
  void Remove(const wchar_t* name);
  // Removes every rule equal to `rule`, which may be one of this scheme's own.
  void Remove(const CEDCtrlRule& rule);
  void ClearAll() { Rules.RemoveAll(); }

  // Persistence
  // The base keys, then "CtrlStr" (storing writes GetCtrlStr(); loading sets
  // the free text) and the section "Rules" with one "Rule" element per rule.
  // Storing empties the section first; loading empties the rule list and
  // appends every rule whose exchange succeeded, in document order. 0 for a
  // null exchange or when the base gives 0, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, String GetCtrlStr(), UInt32 rule count and
  // the rule blocks. Returns at once a bad status of the base block, the
  // count or a rule block; else the filer's status.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block. A failed version read or a bad base block returns its
  // status. Versions up to 100006 hold the free text only (the rules stay as
  // they were); newer ones the free text, then the rule list is emptied and
  // refilled from the count and the rule blocks. A rule block with a bad
  // status ends the reading with it (the rules before it stay); a count
  // beyond the values present gives eEndOfFile.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
  // The values after the base block in the layout of versions up to 100006:
  // String free text, taken when the read succeeds. The filer's status.
  Acad::ErrorStatus DwgInFieldsV100006(AcDbDwgFiler* filer);

  // Equal base parts, IDs equal exactly, free texts equal ignoring case, and
  // the same number of rules each found in the other (order does not count).
  bool operator==(const CEDCtrlScheme& other) const;
  bool operator!=(const CEDCtrlScheme& other) const { return !(*this == other); }

 private:
  CString CtrlStr;            // free rule text, used while Rules is empty
  CArray<CEDCtrlRule> Rules;  // the rules, in order
};

}  // namespace SysEntity
