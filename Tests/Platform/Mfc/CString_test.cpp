// CString members where clamping, scanning and case rules can go wrong.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mfc/CString.h"
#include "Mfc/Exceptions.h"

namespace {

// Trimming returns the changed string, which lets each table entry hold a finished result. The
// argument is a single character or a set in which order does not matter: "+-" also strips a
// leading "-+". Characters inside the text stay, and a null set trims nothing.
TEST(CString, Trimming) {
  struct Case {
    CString got;
    const wchar_t* want;
  } cases[] = {
      {CString(L" \t\r\n a b \v\f").Trim(), L"a b"},
      {CString(L"\u3000a\u3000").Trim(), L"\u3000a\u3000"},  // only ASCII white space
      {CString(L"  a  ").TrimLeft(), L"a  "},
      {CString(L"  a  ").TrimRight(), L"  a"},
      {CString(L"xxaxx").Trim(L'x'), L"a"},
      {CString(L"0.500").TrimRight(L'0'), L"0.5"},
      {CString(L"-+a+-").TrimLeft(L"+-"), L"a+-"},
      {CString(L"-+a+-").TrimRight(L"+-"), L"-+a"},
      {CString(L"   ").Trim(), L""},
      {CString(L"ab").TrimRight(static_cast<const wchar_t*>(nullptr)), L"ab"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].got, cases[i].want);
  }
}

TEST(CString, SearchingAndSlicingClamp) {
  const CString s(L"C:\\Work\\屋顶.rpt");
  EXPECT_EQ(s.Find(L"屋顶"), 8);
  // The match begins at index 3, so a search from 4 cannot find it.
  EXPECT_EQ(s.Find(L"Work", 4), -1);
  // Empty text is found at the start position itself.
  EXPECT_EQ(s.Find(L"", 3), 3);
  EXPECT_EQ(s.Find(L"x", 100), -1);
  EXPECT_EQ(s.Find(L"x", -1), -1);
  EXPECT_EQ(s.Find(L'\\', 3), 7);
  EXPECT_EQ(s.ReverseFind(L'\\'), 7);
  EXPECT_EQ(s.ReverseFind(L'.'), 10);
  EXPECT_EQ(s.ReverseFind(L'#'), -1);

  struct Case {
    CString got;
    const wchar_t* want;
  } cases[] = {
      {s.Mid(8), L"屋顶.rpt"},        {s.Mid(8, 2), L"屋顶"},   {s.Mid(-3, 2), L"C:"},
      {s.Mid(100), L""},              {s.Mid(12, 100), L"pt"}, {s.Mid(2, -1), L""},
      {s.Left(-1), L""},              {s.Left(100), s},        {s.Right(4), L".rpt"},
      {s.Right(100), s},              {s.Right(-2), L""},
  };
  // Slices clamp: a negative start counts as 0 before the count applies, so Mid(-3, 2) gives two
  // characters, and negative counts give an empty string.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].got, cases[i].want);
  }
  // Access to a single character does not clamp; the last valid index is the length minus one.
  EXPECT_THROW(s.GetAt(s.GetLength()), CInvalidArgException);
  EXPECT_THROW(s[-1], CInvalidArgException);
}

TEST(CString, Replace) {
  CString s(L"a\nb\n");
  EXPECT_EQ(s.Replace(L"\n", L"\n;"), 2);  // the new text is not searched again
  EXPECT_EQ(s, L"a\n;b\n;");
  CString t(L"aaa");
  // Matches do not overlap: the first two letters are used up and the third stays, giving "ba".
  EXPECT_EQ(t.Replace(L"aa", L"b"), 1);
  EXPECT_EQ(t, L"ba");
  EXPECT_EQ(t.Replace(L"", L"x"), 0);
  // A null replacement deletes the match.
  EXPECT_EQ(t.Replace(L"a", nullptr), 1);
  EXPECT_EQ(t, L"b");
  CString u(L"VOZELVOZEL");
  EXPECT_EQ(u.Replace(L'Z', L'z'), 2);
  EXPECT_EQ(u, L"VOzELVOzEL");
}

TEST(CString, Tokenize) {
  const CString s(L"  ((5 2.3)  (15 2.0)) ");
  std::vector<std::wstring> tokens;
  int pos = 0;
  // Runs of delimiters are skipped, so no empty tokens appear. pos carries the scan between calls
  // and becomes -1 only on the call that finds no further token, so the last token is still
  // stored.
  for (CString t = s.Tokenize(L" ()", pos); pos != -1; t = s.Tokenize(L" ()", pos)) tokens.push_back(t.str());
  EXPECT_EQ(tokens, (std::vector<std::wstring>{L"5", L"2.3", L"15", L"2.0"}));
  pos = 0;
  EXPECT_EQ(CString(L"").Tokenize(L",", pos), L"");
  EXPECT_EQ(pos, -1);
  pos = -1;
  EXPECT_EQ(CString(L"a").Tokenize(L",", pos), L"");  // a finished scan stays finished
  EXPECT_EQ(pos, -1);
}

TEST(CString, CompareNoCaseFoldsAsciiOnly) {
  EXPECT_EQ(CString(L"名称Abc").CompareNoCase(L"名称aBC"), 0);
  EXPECT_LT(CString(L"名").CompareNoCase(L"称"), 0);  // U+540D before U+79F0
  EXPECT_GT(CString(L"名称b").CompareNoCase(L"名称A"), 0);
  EXPECT_LT(CString(L"名称").CompareNoCase(L"名称a"), 0);
  EXPECT_NE(CString(L"Ä").CompareNoCase(L"ä"), 0);
  // Null compares like an empty string, which sorts before "a".
  EXPECT_EQ(CString(L"a").CompareNoCase(nullptr), 1);
  // The result is just the sign, not the difference between the character codes.
  EXPECT_EQ(CString(L"A").Compare(L"a"), -1);
}

}  // namespace
