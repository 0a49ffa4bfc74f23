// Reading text lines in pieces of a bounded size.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mfc/StdioFile.h"
#include "Support/TempFolder.h"

namespace {

// Every piece of the file's bytes read with pieces of `nMax`, until the end.
std::vector<std::wstring> Pieces(const std::string& bytes, UINT nMax, const std::string& codePage = "") {
  vtest::TempFolder dir;
  vtest::WriteBytes(dir.Native(L"t.txt"), bytes);
  CStdioFile f;
  f.SetCodePage(codePage);
  // A failed open comes back as a marker piece, because an empty list is the correct answer for an
  // empty file.
  if (!f.Open(dir.Win(L"t.txt").c_str(), CFile::modeRead | CFile::typeText)) return {L"<not opened>"};
  std::vector<std::wstring> pieces;
  // Filled with '#' rather than zeros, so that the terminator has to come from ReadString itself.
  std::vector<wchar_t> buffer(nMax + 1, L'#');
  while (f.ReadString(buffer.data(), nMax)) {
    pieces.emplace_back(buffer.data());
    // A successful read takes at least one byte, so the pieces cannot outnumber the bytes. The
    // break turns an endless loop into a list that is too long to match.
    if (pieces.size() > bytes.size() + 1) break;  // no progress: fails below
  }
  return pieces;
}

// nMax counts the terminator: with 4, "abcdef\nx" gives abc, def, then the line feed alone, then
// x.
struct PieceCase {
  const char* what;
  std::string bytes;
  UINT nMax;
  std::vector<std::wstring> pieces;
};

TEST(CStdioFileRead, ReadsPiecesOfAtMostNMaxMinusOneCharacters) {
  // The limit is in characters after conversion, not in bytes. Four bytes forming two characters
  // fit nMax 3, and CR LF counts as one line feed, so "ab\r\n" fits nMax 4. A byte read ahead that
  // does not complete a character must stay for the next piece, as the 0 after \xB3 does.
  const PieceCase cases[] = {
      {"lines fit", "ab\r\ncd\n\nlast", 10, {L"ab\n", L"cd\n", L"\n", L"last"}},
      {"a long line goes on", "abcdef\nx", 4, {L"abc", L"def", L"\n", L"x"}},
      {"double-byte characters are never split", "\xC3\xFB\xB3\xC6" "ab\r\n", 3, {L"名称", L"ab", L"\n"}},
      {"one character per piece", "\xC3\xFB\xB3\xC6", 2, {L"名", L"称"}},
      {"a CR LF just past a full piece ends it", "ab\r\nc", 4, {L"ab\n", L"c"}},
      {"a lone CR stays", "a\rb\n", 10, {L"a\rb\n"}},
      {"a lead byte before the line end", "a\xB3\nb", 10, {L"a\uFFFD\n", L"b"}},
      {"a lead byte at the end of the file", "a\xB3", 10, {L"a\uFFFD"}},
      {"a lead byte without its trail at a piece's end", "\xB3" "0x", 2, {L"\uFFFD", L"0", L"x"}},
      {"an empty file", "", 10, {}},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Pieces(c.bytes, c.nMax), c.pieces);
  }
  // Three-byte characters follow the same rule: seven bytes give three pieces of one character
  // each.
  EXPECT_EQ(Pieces("\xE5\x90\x8D\xE7\xA7\xB0\n", 2, "UTF-8"), (std::vector<std::wstring>{L"名", L"称", L"\n"}));
}

TEST(CStdioFileRead, RefusesWhatCannotHoldAPiece) {
  vtest::TempFolder dir;
  vtest::WriteBytes(dir.Native(L"t.txt"), "abc\n");
  CStdioFile f;
  wchar_t buffer[4] = {L'#', L'#', L'#', L'#'};
  EXPECT_EQ(f.ReadString(buffer, 4), nullptr);  // not open
  ASSERT_TRUE(f.Open(dir.Win(L"t.txt").c_str(), CFile::modeRead));
  EXPECT_EQ(f.ReadString(nullptr, 4), nullptr);
  EXPECT_EQ(f.ReadString(buffer, 0), nullptr);
  EXPECT_EQ(f.ReadString(buffer, 1), buffer);  // room for the terminator only
  EXPECT_EQ(buffer[0], L'\0');
  ASSERT_EQ(f.ReadString(buffer, 4), buffer);  // nothing was taken before
  // Three characters and the terminator fill the buffer; the line feed remains unread.
  EXPECT_EQ(std::wstring(buffer), L"abc");
}

}  // namespace
