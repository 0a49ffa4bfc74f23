// The row and column writer of the input-file sections.
#include "inputfile/InpWriter.h"

#include <algorithm>

#include "inputfile/InpText.h"
#include "services/Log.h"

// Turns cells into padded rows and puts them in the file. A cell holds finished text, a layout
// pads and joins the cells, and headers, rows and free text all end in Line. Line also empties the
// count of non-finite numbers that InpText keeps globally, so the cells of a row must be made
// after the previous line is written, or the warning names the wrong item.
CInpCell CInpCell::Text(const CString& text) { return CInpCell(InpText::Text(text), true); }

CInpCell CInpCell::Number(double value) { return CInpCell(InpText::Number(value, true)); }

CInpCell CInpCell::Number6(double value) { return CInpCell(InpText::Number(value, false)); }

CInpCell CInpCell::Int(int value) {
  CString text;
  text.Format(L"%d", value);
  return CInpCell(text);
}

CInpLayout::CInpLayout(std::initializer_list<int> widths) {
  for (int w : widths) m_fields.push_back(Field{w, false, 1});
}

CInpLayout CInpLayout::Bytes(int index) const {
  // Works on a copy, so a layout shared by several sections stays unchanged; at() throws for an
  // index outside the columns.
  CInpLayout copy(*this);
  copy.m_fields.at(static_cast<size_t>(index)).bytes = true;
  return copy;
}

CInpLayout CInpLayout::Gap(int index, int blanks) const {
  CInpLayout copy(*this);
  copy.m_fields.at(static_cast<size_t>(index)).gap = blanks;
  return copy;
}

CString CInpLayout::Compose(const std::vector<CInpCell>& cells) const {
  const size_t count = std::max(cells.size(), m_fields.size());
  // The last cell with text: an empty token cell before it is written "".
  size_t lastFilled = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i].GetText().IsEmpty()) lastFilled = i + 1;
  }
  CString row;
  for (size_t i = 0; i < count; ++i) {
    CString text = i < cells.size() ? cells[i].GetText() : CString();
    // Without the quotes the reader would skip the blank column and take the next cell in its
    // place. Empty cells after the last filled one stay blank.
    if (text.IsEmpty() && i < cells.size() && cells[i].IsToken() && i + 1 < lastFilled) text = L"\"\"";
    row += text;
    if (i < m_fields.size()) {
      const Field& f = m_fields[i];
      const int used = f.bytes ? InpText::FileBytes(text) : text.GetLength();
      // A text wider than its column is not cut; the gap still separates it from the next cell.
      if (used < f.width) row += CString(L' ', f.width - used);
    }
    if (i + 1 == count) break;
    row += CString(L' ', i < m_fields.size() ? m_fields[i].gap : 1);
  }
  return row;
}

CInpWriter::CInpWriter(CStdioFile& file) : m_file(file) {
  double first = 0.0;
  InpText::TakeNonFinite(first);  // numbers made before this file are none of its lines
}

void CInpWriter::Header(const wchar_t* name, bool emptyLineBefore) {
  // Kept for the warning in Line.
  m_section = name;
  if (emptyLineBefore) EmptyLine();
  Line(CString(L"[") + name + L"]");
}

void CInpWriter::Section(const wchar_t* name, const CInpLayout& layout, std::initializer_list<std::vector<CInpCell>> comments) {
  Header(name);
  for (const std::vector<CInpCell>& row : comments) Row(layout, row);
}

void CInpWriter::Row(const CInpLayout& layout, std::initializer_list<CInpCell> cells) {
  Row(layout, std::vector<CInpCell>(cells));
}

void CInpWriter::Row(const CInpLayout& layout, const std::vector<CInpCell>& cells) { Line(layout.Compose(cells)); }

void CInpWriter::Description(const CString& desc) {
  // FreeText splits again, because a piece may itself contain line feeds.
  for (const CString& line : InpText::DescriptionLines(desc)) FreeText(line);
}

void CInpWriter::FreeText(const CString& text) {
  for (const CString& line : InpText::FreeLines(text)) Line(line);
}

void CInpWriter::Line(const CString& text) {
  m_file.WriteString(text + L"\n");
  double first = 0.0;
  const int count = InpText::TakeNonFinite(first);
  if (count == 0) return;
  CString item = text;
  item.Trim();
  // The first token of the line stands for the item in the warning.
  const int blank = item.FindOneOf(L" \t");
  if (blank >= 0) item = item.Left(blank);
  LogWarn(L"输入文件: [%s] %s: %d个数值不是有限数 (如%g), 写为0", m_section, item, count, first);
}
