// The row and column writer every input-file section writes through: cells,
// the layout of fixed-width fields a row is composed in, and the writer of
// section headers, rows, description comment lines and free text.
#pragma once

#include <initializer_list>
#include <vector>

#include "Mfc/CString.h"
#include "Mfc/StdioFile.h"

// The first cell of the dash row under the column titles.
inline const wchar_t* const kInpDashLead = L";;---------------";

// One cell of a row. A plain cell (from a text) is written as it stands:
// keywords, number texts, column titles. A token cell (a name, a file name)
// must stay one token: when it is empty and a later cell of the row is not,
// it is written as "" so that the cells after it keep their columns.
class CInpCell {
 public:
  CInpCell(const wchar_t* text) : m_text(text) {}
  CInpCell(const CString& text) : m_text(text) {}

  // A name as the name table gives it (CInpNames).
  static CInpCell Name(const CString& text) { return CInpCell(text, true); }
  // A text that is not a name (a file name, a tag), see InpText::Text.
  static CInpCell Text(const CString& text);
  // A number with three decimals (six below 0.1), or six decimals.
  static CInpCell Number(double value);
  static CInpCell Number6(double value);
  // "%d".
  static CInpCell Int(int value);
  // "YES" or "NO".
  static CInpCell YesNo(bool yes) { return CInpCell(yes ? L"YES" : L"NO"); }
  // A run of hyphens, a cell of the dash row under the column titles.
  static CInpCell Dashes(int count) { return CInpCell(CString(L'-', count)); }

  const CString& GetText() const { return m_text; }
  bool IsToken() const { return m_token; }

 private:
  CInpCell(const CString& text, bool token) : m_text(text), m_token(token) {}

  CString m_text;
  bool m_token = false;
};

// The fields of a row: each left-aligned in its width, then one blank (none
// after the last field). A width counts characters, or, for a field marked
// Bytes, the bytes of the file, so a name with Chinese characters still takes
// its width in the file. A cell longer than its field is written whole and
// shifts what follows. A width of 0 is a bare field ("%s").
class CInpLayout {
 public:
  // Fields of these widths: {17, 11, 11} is "%-17s %-11s %-11s".
  CInpLayout(std::initializer_list<int> widths);

  // A copy whose field `index` counts its width in the file's bytes.
  CInpLayout Bytes(int index) const;
  // A copy without the blank after field `index` ("%-11s%s").
  CInpLayout Tight(int index) const { return Gap(index, 0); }
  // A copy with `blanks` blanks after field `index` ("%-11s  %s" for 2).
  CInpLayout Gap(int index, int blanks) const;

  // The row text of the cells (missing cells are empty, extra cells are
  // appended after one blank each), without a line end.
  CString Compose(const std::vector<CInpCell>& cells) const;

 private:
  struct Field {
    int width = 0;       // characters, or bytes when `bytes`
    bool bytes = false;  // width counted in the file's bytes
    int gap = 1;         // blanks after the field, unless it is the last one
  };
  std::vector<Field> m_fields;
};

// Writes the input file's lines; every line ends with "\n" (CR LF in the file).
// Write errors of the file pass out as its exceptions. A line that holds
// numbers written "0" for not being finite is logged with its section and
// its first word, the item's name.
class CInpWriter {
 public:
  explicit CInpWriter(CStdioFile& file);

  // "\n[NAME]\n": an empty line, then the section header; without the empty
  // line when `emptyLineBefore` is false ([TITLE], [LID_USAGE]).
  void Header(const wchar_t* name, bool emptyLineBefore = true);
  // The section header, then comment rows that share one layout.
  void Section(const wchar_t* name, const CInpLayout& layout, std::initializer_list<std::vector<CInpCell>> comments);
  // One row of the layout (comment rows and data rows alike).
  void Row(const CInpLayout& layout, std::initializer_list<CInpCell> cells);
  void Row(const CInpLayout& layout, const std::vector<CInpCell>& cells);
  // The description comment lines of an item (InpText::DescriptionLines).
  void Description(const CString& desc);
  // A free text copied into the file (InpText::FreeLines).
  void FreeText(const CString& text);
  // An empty line.
  void EmptyLine() { Line(CString()); }
  // A line composed by the caller, as it stands.
  void Line(const CString& text);

 private:
  CStdioFile& m_file;
  CString m_section;  // the section written last, for the log
};
