// The foundation library: files and folders, yes/no values, splitting,
// number trimming, text files, list items and the trace.
#include "Vo/FndBase.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Support/TempFolder.h"
#include "Win/CodePage.h"
#include "Xtp/PropExchange.h"

namespace {

using namespace VoFndBaseU;

// A fresh folder per test, removed afterwards.
class FndFiles : public ::testing::Test {
 protected:
  // The folder already exists here because folder_ makes it during construction. A fatal failure
  // in SetUp makes gtest skip the test body, so no test writes to a bad path.
  void SetUp() override { ASSERT_TRUE(std::filesystem::is_directory(dir_)); }
  // The Windows form of a path in the folder.
  CString WinPath(const std::wstring& name) const { return CString(folder_.Win(name)); }
  // Bytes and Put join the folder and the name directly, which works only because dir_ ends with
  // "/". Names are native narrow paths here, while WinPath takes wide ones for the calls under
  // test.
  std::string Bytes(const std::string& name) const { return vtest::ReadBytes(dir_ + name); }
  void Put(const std::string& name, const std::string& bytes) const { vtest::WriteBytes(dir_ + name, bytes); }
  // Must stay declared before dir_: members are initialised in declaration order, and dir_ is
  // computed from this one.
  vtest::TempFolder folder_;
  const std::string dir_ = folder_.Native();  // ends with "/"
};

// Shows the items with "|" between them so that one comparison checks content and order. An array
// without items and an array holding one empty item both give an empty text, so callers that care
// also check the size.
CString Joined(const CStringArray& a) {
  CString s;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) s += (i ? L"|" : L"") + a[i];
  return s;
}

TEST_F(FndFiles, FileAndFolderTestsAndFolderCreation) {
  Put("f.txt", "x");
  EXPECT_TRUE(IsFileExist(WinPath(L"f.txt")));
  EXPECT_FALSE(IsFileExist(WinPath(L"")));
  EXPECT_FALSE(IsFileExist(WinPath(L"none.txt")));
  EXPECT_TRUE(IsFolderExist(WinPath(L"")));
  EXPECT_FALSE(IsFolderExist(WinPath(L"f.txt")));
  EXPECT_TRUE(IsPathExist(WinPath(L"f.txt")));
  EXPECT_FALSE(IsFileExist(L""));
  EXPECT_FALSE(IsFolderExist(nullptr));

  // Both levels are new, so this one call has to make the parent as well as the child, and it has
  // to accept the closing backslash.
  EXPECT_TRUE(CreateFolder(WinPath(L"项目\\参数\\")));
  EXPECT_TRUE(IsFolderExist(WinPath(L"项目\\参数")));
  EXPECT_TRUE(CreateFolder(WinPath(L"项目")));  // already there
  // A plain file stands where the parent folder would have to be, so nothing can be made below it.
  EXPECT_FALSE(CreateFolder(WinPath(L"f.txt\\sub")));
  EXPECT_FALSE(CreateFolder(L""));
}

TEST(FndYesNo, WithAndWithoutDefault) {
  CXTPPropExchangeXMLNode st(FALSE, nullptr, L"R");
  int on = 5, off = 0;
  bool b = true;
  // Any non-zero int counts as yes and is stored in normal form: 5 is written as 1. Both ints
  // differ from their defaults (1 against 0, 0 against 1), so both must appear in the XML.
  EXPECT_TRUE(ExchangeYesNo(&st, L"on", on, 0));
  EXPECT_TRUE(ExchangeYesNo(&st, L"off", off, 1));
  EXPECT_TRUE(ExchangeYesNo(&st, L"b", b));
  EXPECT_EQ(st.SaveToString(FALSE), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><on>1</on><off>0</off><b>1</b></R>");

  CXTPPropExchangeXMLNode ld(TRUE, nullptr, L"R");
  ASSERT_TRUE(ld.LoadFromString(std::string("<R><on>1</on><off>0</off><t>true</t><bad>2</bad></R>")));
  struct Case {
    const wchar_t* key;
    int def;
    bool ok;
    int flag;     // after the int form, which starts at 7
    bool value;   // after the bool form, which starts true
  };
  const Case cases[] = {
      {L"on", 0, true, 1, true},
      {L"off", 1, true, 0, false},
      {L"t", 0, true, 1, true},
      {L"missing", 1, true, 1, true},   // int form: the default; bool form: unchanged
      {L"missing", 0, true, 0, true},
      {L"bad", 1, false, 7, true},      // no yes/no: both fail and leave the value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Set afresh for each case. 7 is neither 0 nor 1, so a flag that the call left alone can be
    // told from one that it set to yes, no or the default.
    int flag = 7;
    bool value = true;
    EXPECT_EQ(ExchangeYesNo(&ld, c.key, flag, c.def), c.ok);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(ExchangeYesNo(&ld, c.key, value), c.ok);
    EXPECT_EQ(value, c.value);
  }
  int flag = 3;
  // Without an exchange object the call fails before the default is applied: flag stays 3 and does
  // not become 1.
  EXPECT_FALSE(ExchangeYesNo(nullptr, L"on", flag, 1));
  EXPECT_EQ(flag, 3);
}

TEST(FndSplit, PiecesInOrder) {
  struct Case {
    const wchar_t* text;
    const wchar_t* sep;
    unsigned flags;
    int count;
    const wchar_t* joined;
  };
  // The number of pieces is one more than the number of separators unless a flag drops some. "^a^"
  // has two separators and gives an empty piece, "a" and an empty piece, which Joined shows as
  // "|a|". The words flag gives no pieces at all for a text of blanks.
  const Case cases[] = {
      {L"", L"^", kSplitKeepAll, 0, L""},
      {L"a", L"^", kSplitKeepAll, 1, L"a"},
      {L"a^^b", L"^", kSplitKeepAll, 3, L"a||b"},        // empty middle pieces stay
      {L"^a^", L"^", kSplitKeepAll, 3, L"|a|"},
      {L" a , b ", L",", kSplitKeepAll, 2, L" a | b "},   // kept as they are
      {L" a , b ", L",", kSplitTrim, 2, L"a|b"},
      {L"a^^b", L"^", kSplitDropEmpty, 2, L"a|b"},
      {L"  12   34 5  ", L" ", kSplitWords, 3, L"12|34|5"},  // runs of blanks: words
      {L"   ", L" ", kSplitWords, 0, L""},
      {L"1::2::", L"::", kSplitKeepAll, 3, L"1|2|"},      // a separator of two characters
      {L"管道;节点", L";", kSplitKeepAll, 2, L"管道|节点"},
      {L"a^b", L"", kSplitKeepAll, 1, L"a^b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CStringArray pieces;
    // A leftover piece shows that SplitText empties the array first, even when it then finds
    // nothing to add.
    pieces.Add(L"old");
    EXPECT_EQ(SplitText(c.text, c.sep, pieces, c.flags), c.count);
    EXPECT_EQ(pieces.GetSize(), c.count);
    EXPECT_EQ(Joined(pieces).str(), c.joined);
  }
}

TEST(FndNumbers, TrailingZerosOfTheFractionGo) {
  // Only a plain decimal number that runs to the end of the text is shortened: an exponent, a
  // trailing blank, letters or a second point leave it alone, while leading blanks are accepted.
  // Zeros go from the right until another digit or the point, and a bare point goes too, so
  // "100.000" gives "100". If no digit remains, a 0 is put in: ".000" gives "0" and "-." gives
  // "-0".
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"100", L"100"},   {L"100.000", L"100"}, {L"0.500", L"0.5"}, {L"-0.000", L"-0"},
      {L"0.000000", L"0"}, {L"2.050", L"2.05"}, {L"1.5", L"1.5"},   {L".000", L"0"},
      {L"-.500", L"-.5"}, {L"", L""},           {L"10", L"10"},     {L"1.50e+10", L"1.50e+10"},
      {L"1.50 ", L"1.50 "}, {L"abc.0", L"abc.0"}, {L"  -3.10", L"  -3.1"}, {L"1.2.0", L"1.2.0"},
      {L"-.", L"-0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(TrimNumberText(c.first).str(), c.second);
  }
}

TEST_F(FndFiles, TextFilesWriteAndReadBack) {
  const CString path = WinPath(L"数据.txt");
  CStringArray one;
  one.Add(L"雨量 12.5");
  ASSERT_TRUE(WriteTextFile(path, one, kWriteReplace | kWriteLineEnds));
  EXPECT_EQ(Bytes("数据.txt"), vplat::WideToAnsi(L"雨量 12.5") + "\r\n");
  ASSERT_TRUE(WriteTextFile(path, one, kWriteReplace | kWriteLineEnds));  // replaced, not added
  EXPECT_EQ(Bytes("数据.txt"), vplat::WideToAnsi(L"雨量 12.5") + "\r\n");

  CStringArray two;
  two.Add(L"a");
  two.Add(L";b");
  // Without kWriteLineEnds the line end stands only between entries, so "a" gets one and ";b" does
  // not. The file already ended with a line end, so "a" starts on its own line.
  ASSERT_TRUE(WriteTextFile(path, two, kWriteAppend));
  EXPECT_EQ(Bytes("数据.txt"), vplat::WideToAnsi(L"雨量 12.5") + "\r\na\r\n;b");

  CStringArray entries;
  entries.Add(L"");
  // The last argument decides about lines that start with the given mark: true keeps ";b", false
  // leaves it out. Each read replaces the former entries.
  ASSERT_TRUE(ReadTextFile(path, entries, L";", true));
  EXPECT_EQ(Joined(entries), L"雨量 12.5|a|;b");
  ASSERT_TRUE(ReadTextFile(path, entries, L";", false));
  EXPECT_EQ(Joined(entries), L"雨量 12.5|a");

  // A missing file or folder fails and leaves the list; a write never makes a folder.
  EXPECT_FALSE(ReadTextFile(WinPath(L"none.txt"), entries, L";", true));
  EXPECT_EQ(entries.GetSize(), 2);
  EXPECT_FALSE(WriteTextFile(WinPath(L"no\\x.txt"), one, kWriteReplace));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "no"));
  EXPECT_FALSE(WriteTextFile(WinPath(L""), one, kWriteReplace));
}

TEST_F(FndFiles, TextFileEncodingsAndLineEnds) {
  // LF, CR LF and a lone CR each end a line, and an end after the last line adds no empty entry. A
  // byte order mark selects UTF-8 or UTF-16LE and is not part of the text; without one the bytes
  // are read as GBK. The UTF-16 bytes need an explicit length of 10 because they contain NULs.
  const std::pair<std::string, const wchar_t*> cases[] = {
      {"", L""},
      {"a\nb\r\nc\rd\n", L"a|b|c|d"},
      {"a\n\nb", L"a||b"},
      {"\xEF\xBB\xBF" + vplat::WideToUtf8(L"名称\r\nx"), L"名称|x"},
      {std::string("\xFF\xFE\x0D\x54\xF0\x79\x0D\x00\x0A\x00", 10), L"名称"},  // UTF-16LE "名称\r\n"
      {vplat::WideToMultiByte(L"名称", "CP936"), L"名称"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    Put("t.txt", c.first);
    CStringArray entries;
    ASSERT_TRUE(ReadTextFile(WinPath(L"t.txt"), entries, L"", false));
    EXPECT_EQ(Joined(entries).str(), c.second);
  }
}

TEST(FndListItem, ItemsOfParenthesisedLists) {
  const wchar_t* kz = L"((5 2.3) (15 2.0) (40 1.8) (70 1.7) (100 1.6) (200 1.5) (500 1.4) (1000 1.3))";
  const wchar_t* pairs[][2] = {{L"5", L"2.3"},   {L"15", L"2.0"},  {L"40", L"1.8"},  {L"70", L"1.7"},
                               {L"100", L"1.6"}, {L"200", L"1.5"}, {L"500", L"1.4"}, {L"1000", L"1.3"}};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    // An item that is itself a list keeps its parentheses, here "(5 2.3)" for index 0, so it can
    // be passed straight back in to get "5" and then "2.3".
    const CString item = GetListItem(kz, i);
    EXPECT_EQ(GetListItem(item, 0), pairs[i][0]);
    EXPECT_EQ(GetListItem(item, 1), pairs[i][1]);
    EXPECT_EQ(GetListItem(item, 2), L"");
  }
  EXPECT_EQ(GetListItem(kz, 0), L"(5 2.3)");
  EXPECT_EQ(GetListItem(kz, 8), L"");

  struct Case {
    const wchar_t* list;
    int index;
    const wchar_t* item;
  };
  // An outer pair is removed only when it encloses the whole text; in "(5 2.3) (15 2.0)" the first
  // parenthesis closes half way, so both groups are items. Unbalanced lists still give what can be
  // read: an opening parenthesis that never closes counts as the outer one, and stray closing ones
  // only separate, so "5) 2.3))" has "2.3" at index 1.
  const Case cases[] = {
      {L"", 0, L""},
      {L"()", 0, L""},
      {L"(5 2.3)", -1, L""},
      {L"  ( (5  2.3)\t(15 2.0) )  ", 1, L"(15 2.0)"},
      {L"(5 2.3) (15 2.0)", 1, L"(15 2.0)"},  // no pair around the whole text
      {L"((5 (1 2)) 7)", 0, L"(5 (1 2))"},
      // unbalanced
      {L"((5 2.3) (15 2.0)", 1, L"(15 2.0)"},
      {L"((5 2.3) (15", 1, L"(15"},
      {L"(15", 0, L"15"},
      {L"5) 2.3))", 1, L"2.3"},
      {L")))", 0, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(GetListItem(c.list, c.index).str(), c.item);
  }
}

TEST(FndTrace, WritesFormattedTextToTheTraceSink) {
  std::wstring got;
  vplat::SetSink(vplat::SinkKind::kTrace, [&](const std::wstring& t) { got += t; });
  const CString when = L"2024-05-01 08:00:00 ";
  // The result is the number of characters written: the literal part plus the 20 of the time text,
  // whose trailing blank counts.
  EXPECT_EQ(Trace(L"\n计算开始时间：if   %s", when), static_cast<int>(wcslen(L"\n计算开始时间：if   ") + 20));
  Trace(L"|%d %.2f", 3, 1.5);
  // The sink holds a reference to the local got, so it has to be removed before this test returns.
  vplat::SetSink(vplat::SinkKind::kTrace, nullptr);
  EXPECT_EQ(got, L"\n计算开始时间：if   2024-05-01 08:00:00 |3 1.50");
}

}  // namespace
