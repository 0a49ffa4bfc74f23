// The XML property exchange: values, sections, enumerators, documents and files.
#include "Xtp/PropExchange.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "Support/TempFolder.h"
#include "Win/CodePage.h"

namespace {

using Px = std::unique_ptr<CXTPPropExchange>;

// A storing root named "R".
struct Store {
  // The first argument sets the direction, FALSE for storing and TRUE for loading; the last one is
  // the root element's name.
  CXTPPropExchangeXMLNode px{FALSE, nullptr, L"R"};
  // OnBeforeExchange makes the root element, so it has to run before values are stored.
  Store() { EXPECT_TRUE(px.OnBeforeExchange()); }
  // Unformatted output has no added line breaks or indents, so tests can compare it with a
  // one-line literal.
  std::string Xml() { return px.SaveToString(FALSE); }
};

// A loading root named "R" over the given document.
struct Load {
  CXTPPropExchangeXMLNode px{TRUE, nullptr, L"R"};
  explicit Load(const std::string& xml) {
    // Parsing comes first and OnBeforeExchange then checks the root's name, so a well-formed
    // document with another root passes the first step and fails the second.
    EXPECT_TRUE(px.LoadFromString(xml)) << xml;
    EXPECT_TRUE(px.OnBeforeExchange()) << xml;
  }
};

// The exact declaration the saver writes; Doc puts it in front so that expected texts can be
// compared whole.
const char* kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::string Doc(const std::string& body) { return std::string(kDecl) + body; }

// UTF-16LE bytes of a text of the Basic Multilingual Plane.
std::string Utf16Le(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    // The low byte goes first. Only 16 bits of a character are kept, which is why the text must
    // stay within the plane named above.
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>((c >> 8) & 0xFF);
  }
  return out;
}

// A fresh folder per test, removed afterwards.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(std::filesystem::is_directory(dir_)); }
  // The Windows form of a path in the folder.
  CString WinPath(const std::wstring& name) const { return CString(folder_.Win(name)); }
  // Must be declared before dir_: members are initialised in the order of declaration, and dir_ is
  // taken from folder_.
  vtest::TempFolder folder_;
  const std::string dir_ = folder_.Native();  // ends with "/"
};

// The initial values are what gets stored. They sit where a text form easily loses something:
// limits of the integer types, negative zero, the smallest and very large doubles, blanks at the
// ends, mixed line ends and markup characters.
struct Values {
  CString empty, chinese = L"名称", blanks = L" a ", onlyBlanks = L"   ", lines = L"a\r\nb\nc\rd",
                 markup = L"<&>\"' \t]]>";
  int i = INT_MIN;
  long l = LONG_MAX;
  DWORD dw = 0xFFFFFFFFu;
  double d1 = 0.1, d2 = 1.0 / 3, d3 = -0.0, d4 = 5e-324, d5 = 1e300;
  float f = 0.1f;
  bool b = true;
};

// One function serves both directions, as the exchange object decides whether v is read or filled.
// Storing and loading therefore can't drift apart in their keys.
void Exchange(CXTPPropExchange* px, Values& v) {
  EXPECT_TRUE(PX_String(px, L"empty", v.empty));
  EXPECT_TRUE(PX_String(px, L"chinese", v.chinese));
  EXPECT_TRUE(PX_String(px, L"blanks", v.blanks));
  EXPECT_TRUE(PX_String(px, L"onlyBlanks", v.onlyBlanks));
  EXPECT_TRUE(PX_String(px, L"lines", v.lines));
  EXPECT_TRUE(PX_String(px, L"markup", v.markup));
  EXPECT_TRUE(PX_Int(px, L"i", v.i));
  EXPECT_TRUE(PX_Long(px, L"l", v.l));
  EXPECT_TRUE(PX_DWord(px, L"dw", v.dw));
  EXPECT_TRUE(PX_Double(px, L"d1", v.d1));
  EXPECT_TRUE(PX_Double(px, L"d2", v.d2));
  EXPECT_TRUE(PX_Double(px, L"d3", v.d3));
  EXPECT_TRUE(PX_Double(px, L"d4", v.d4));
  EXPECT_TRUE(PX_Double(px, L"d5", v.d5));
  EXPECT_TRUE(PX_Float(px, L"f", v.f));
  EXPECT_TRUE(PX_Bool(px, L"b", v.b));
}

TEST(PropExchange, EveryValueKindRoundTripsInBothForms) {
  for (BOOL compact : {FALSE, TRUE}) {
    for (BOOL formatted : {FALSE, TRUE}) {
      // The trace number names the combination: 2, for example, is compact and unformatted.
      SCOPED_TRACE(compact * 2 + formatted);
      Store s;
      Px sec = s.px.GetSection(L"Sec");
      // Compact mode keeps values as attributes, the other mode as child elements. The file
      // doesn't record which one was used, so the loading section below must be set the same way.
      sec->SetCompactMode(compact);
      Values out;
      Exchange(sec.get(), out);
      const std::string xml = s.px.SaveToString(formatted);

      Load l(xml);
      Px in = l.px.GetSection(L"Sec");
      ASSERT_TRUE(in);
      in->SetCompactMode(compact);
      Values v;
      // Each field is changed before loading. A missing key counts as success and leaves the value
      // alone, so untouched fields would pass even if nothing had been stored.
      v.empty = L"x";
      v.chinese = v.blanks = v.onlyBlanks = v.lines = v.markup = L"";
      v.i = 1, v.l = 1, v.dw = 1, v.d1 = v.d2 = v.d3 = v.d4 = v.d5 = 7, v.f = 7, v.b = false;
      Exchange(in.get(), v);
      EXPECT_EQ(v.empty, out.empty);
      EXPECT_EQ(v.chinese, out.chinese);
      EXPECT_EQ(v.blanks, out.blanks);
      EXPECT_EQ(v.onlyBlanks, out.onlyBlanks);
      EXPECT_EQ(v.lines, out.lines);
      EXPECT_EQ(v.markup, out.markup);
      EXPECT_EQ(v.i, out.i);
      EXPECT_EQ(v.l, out.l);
      EXPECT_EQ(v.dw, out.dw);
      EXPECT_EQ(v.d1, out.d1);
      EXPECT_EQ(v.d2, out.d2);
      // -0.0 equals 0.0, so only the sign bit shows that the sign came through.
      EXPECT_TRUE(std::signbit(v.d3));
      EXPECT_EQ(v.d4, out.d4);
      EXPECT_EQ(v.d5, out.d5);
      EXPECT_EQ(v.f, out.f);
      EXPECT_EQ(v.b, out.b);
      // Save -> load -> save is a fixed point.
      EXPECT_EQ(l.px.SaveToString(formatted), xml);
    }
  }
}

TEST(PropExchange, StoredFormsOfValues) {
  Store s;
  // Doubles are stored with the fewest digits that read back to the same value: 0.1 stays "0.1",
  // 100 has no decimal point, and 1/3 takes sixteen digits.
  double d = 0.1, whole = 100, third = 1.0 / 3;
  int i = -12;
  bool yes = true, no = false;
  CString empty;
  PX_Double(&s.px, L"d", d);
  PX_Double(&s.px, L"whole", whole);
  PX_Double(&s.px, L"third", third);
  PX_Int(&s.px, L"i", i);
  PX_Bool(&s.px, L"yes", yes);
  PX_Bool(&s.px, L"no", no);
  PX_String(&s.px, L"e", empty);
  // The same values in compact form become attributes of C. An empty text is still written, as
  // e="" here and as <e/> above, so it differs from a missing key.
  Px c = s.px.GetSection(L"C");
  c->SetCompactMode(TRUE);
  PX_Double(c.get(), L"d", d);
  PX_String(c.get(), L"e", empty);
  EXPECT_EQ(s.Xml(), Doc("<R><d>0.1</d><whole>100</whole><third>0.3333333333333333</third><i>-12</i>"
                         "<yes>1</yes><no>0</no><e/><C d=\"0.1\" e=\"\"/></R>"));
}

TEST(PropExchange, StoringAValueAgainReplacesIt) {
  Store s;
  CString a = L"first", b = L"second";
  PX_String(&s.px, L"k", a);
  // The second store must overwrite the element and not add another k, because loading takes the
  // first of a name.
  PX_String(&s.px, L"k", b);
  EXPECT_EQ(s.Xml(), Doc("<R><k>second</k></R>"));
}

TEST(PropExchange, LoadingParsesNumbersStrictly) {
  struct Case {
    const char* text;
    bool intOk;
    int intValue;
    bool doubleOk;
    double doubleValue;
  };
  // The whole text must be a number apart from blanks around it. Integer and double are judged
  // separately: "1.5" is only a double, and 99999999999 is too large for an int but fine as a
  // double.
  const Case cases[] = {
      {"12", true, 12, true, 12},
      {" 12 ", true, 12, true, 12},
      {"+3", true, 3, true, 3},
      {"-7", true, -7, true, -7},
      {"1.5", false, 0, true, 1.5},
      {" -2.5e3\n", false, 0, true, -2500},
      // failures leave the value
      {"x", false, 0, false, 0},
      {"12x", false, 0, false, 0},
      {"1.5abc", false, 0, false, 0},
      {"", false, 0, false, 0},
      {"1,5", false, 0, false, 0},
      {"+-1", false, 0, false, 0},
      {"99999999999", false, 0, true, 99999999999.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Load l(Doc(std::string("<R><v>") + c.text + "</v></R>"));
    // 42 appears in no case, so a value that is still 42 shows that a failed read left it alone.
    int i = 42;
    double d = 42;
    EXPECT_EQ(PX_Int(&l.px, L"v", i), c.intOk);
    EXPECT_EQ(i, c.intOk ? c.intValue : 42);
    EXPECT_EQ(PX_Double(&l.px, L"v", d), c.doubleOk);
    EXPECT_EQ(d, c.doubleOk ? c.doubleValue : 42);
  }
  Load l(Doc("<R><neg>-1</neg><yes>TRUE</yes><no> 0 </no><bad>yes</bad></R>"));
  DWORD dw = 5;
  bool yes = false, no = true, bad = true;
  // A negative number is refused for the unsigned type; wrapping it round would give 4294967295.
  EXPECT_FALSE(PX_DWord(&l.px, L"neg", dw));
  EXPECT_EQ(dw, 5u);
  EXPECT_TRUE(PX_Bool(&l.px, L"yes", yes));
  EXPECT_TRUE(PX_Bool(&l.px, L"no", no));
  // "yes" is not an accepted truth value, so the call fails and bad keeps its true.
  EXPECT_FALSE(PX_Bool(&l.px, L"bad", bad));
  EXPECT_TRUE(yes);
  EXPECT_FALSE(no);
  EXPECT_TRUE(bad);
}

TEST(PropExchange, MissingKeysAndSections) {
  Load l(Doc("<R><S a=\"1\"><x>1</x></S></R>"));
  CString text = L"keep";
  int i = 9;
  double d = 2.5;
  bool b = true;
  // A missing key is not an error: the call returns true and leaves the value. A key whose text
  // can't be read returns false, so callers can tell the two apart.
  EXPECT_TRUE(PX_String(&l.px, L"none", text));
  EXPECT_TRUE(PX_Int(&l.px, L"none", i));
  EXPECT_TRUE(PX_Double(&l.px, L"none", d));
  EXPECT_TRUE(PX_Bool(&l.px, L"none", b));
  EXPECT_EQ(text, L"keep");
  EXPECT_EQ(i, 9);
  EXPECT_EQ(d, 2.5);
  EXPECT_TRUE(b);
  // The helpers with a default take it for a missing key only.
  BOOL flag = FALSE;
  EXPECT_TRUE(PX_Bool(&l.px, L"none", flag, TRUE));
  EXPECT_EQ(flag, TRUE);
  EXPECT_TRUE(PX_Int(&l.px, L"none", i, 3));
  EXPECT_EQ(i, 3);
  EXPECT_TRUE(PX_String(&l.px, L"none", text, L"def"));
  EXPECT_EQ(text, L"def");

  // Unlike storing, loading doesn't make a section that isn't there; callers get null and have to
  // check for it.
  EXPECT_EQ(l.px.GetSection(L"Missing"), nullptr);
  EXPECT_EQ(l.px.GetSection(L""), nullptr);
  Px s = l.px.GetSection(L"S");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetSectionName(), L"S");
  // Element form does not see attributes, compact form does not see elements.
  EXPECT_TRUE(s->HasValue(L"x"));
  // Section S has the attribute a and the element x. The mode decides which of the two is visible,
  // and switching it on the same object swaps them.
  EXPECT_FALSE(s->HasValue(L"a"));
  s->SetCompactMode(TRUE);
  EXPECT_TRUE(s->HasValue(L"a"));
  EXPECT_FALSE(s->HasValue(L"x"));
  // A null exchange object gives false and doesn't crash, so the result of a failed GetSection may
  // be passed straight on.
  EXPECT_FALSE(PX_Int(nullptr, L"x", i));
}

TEST(PropExchange, BadNamesAreRefusedWhenStoring) {
  Store s;
  int v = 1;
  // Keys become XML names, so a blank inside, an empty text or a leading digit is refused, while
  // Chinese characters are allowed. Section names follow the same rule.
  EXPECT_FALSE(PX_Int(&s.px, L"two words", v));
  EXPECT_FALSE(PX_Int(&s.px, L"", v));
  EXPECT_FALSE(PX_Int(&s.px, L"1st", v));
  EXPECT_EQ(s.px.GetSection(L"a<b"), nullptr);
  EXPECT_EQ(s.px.AddSection(nullptr), nullptr);
  EXPECT_TRUE(PX_Int(&s.px, L"名称", v));
  // The refused calls must have left nothing in the document, so only the one valid key appears.
  EXPECT_EQ(s.Xml(), Doc("<R><名称>1</名称></R>"));
}

TEST(PropExchange, StoringAfterLoadingReusesSectionsAndKeepsTheRest) {
  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"R");
  ASSERT_TRUE(px.LoadFromString(Doc("<R v=\"3.0\"><A><x>1</x><y>2</y></A><B><z>3</z></B></R>")));
  ASSERT_TRUE(px.OnBeforeExchange());
  // Turns the loaded document into a target for storing. Sections handed out afterwards take over
  // this direction, as the check on IsLoading shows.
  px.SetLoading(FALSE);
  int x = 5;
  {
    // GetSection finds the existing A, so x is replaced inside it and y stays.
    Px a = px.GetSection(L"A");
    EXPECT_FALSE(a->IsLoading());
    PX_Int(a.get(), L"x", x);
  }
  {
    // AddSection appends a new element even though an A exists, which is why the expected text
    // ends with a second one.
    Px added = px.AddSection(L"A");
    PX_Int(added.get(), L"x", x);
  }
  EXPECT_EQ(px.SaveToString(FALSE),
            Doc("<R v=\"3.0\"><A><x>5</x><y>2</y></A><B><z>3</z></B><A><x>5</x></A></R>"));
}

TEST(PropExchange, EmptySectionRemovesOldContentOnly) {
  CXTPPropExchangeXMLNode px(FALSE, nullptr, L"R");
  ASSERT_TRUE(px.LoadFromString(Doc("<R><K a=\"1\"><Records><Record/><Record/></Records>t</K><Other/></R>")));
  // The three objects reach down into K. They are held on purpose while K is emptied, to see what
  // becomes of objects whose elements are gone.
  Px k = px.GetSection(L"K");
  Px records = k->GetSection(L"Records");
  Px record = records->GetSection(L"Record");
  // Takes away K's attribute, its text and its child elements, but keeps K itself in its place
  // before Other.
  k->EmptySection();
  // Sections inside the emptied one are detached, not dangling.
  int v = 1;
  EXPECT_FALSE(PX_Int(record.get(), L"v", v));
  EXPECT_EQ(records->GetSection(L"X"), nullptr);
  // The old records object stays unusable; a section has to be fetched anew from the emptied
  // parent before storing goes on.
  Px fresh = k->GetSection(L"Records");
  PX_Int(fresh->AddSection(L"Record").get(), L"v", v);
  EXPECT_EQ(px.SaveToString(FALSE), Doc("<R><K><Records><Record><v>1</v></Record></Records></K><Other/></R>"));
  // Loading: emptying does nothing.
  k->SetLoading(TRUE);
  k->EmptySection();
  EXPECT_NE(px.SaveToString(FALSE).find("<v>1</v>"), std::string::npos);
}

TEST(PropExchange, EnumeratorVisitsInDocumentOrderAndStoresOnePerStep) {
  Load l(Doc("<R><L><Record>1</Record><Other>x</Other><?Record pi?><Record>2</Record><Record>3</Record></L>"
             "<Empty/></R>"));
  Px list = l.px.GetSection(L"L");
  auto en = list->GetEnumerator(L"Record");
  CString seen;
  // While loading, the count passed to GetPosition plays no part. The position becomes null after
  // the last match, which ends the loop.
  for (POSITION pos = en->GetPosition(0); pos;) {
    Px rec = en->GetNext(pos);
    ASSERT_TRUE(rec);
    seen += CString(rec->Node().text().get());
  }
  // Only elements named Record are visited, so both the Other element and the processing
  // instruction with the same name are passed over.
  EXPECT_EQ(seen, L"123");
  POSITION none = l.px.GetSection(L"Empty")->GetEnumerator(L"Record")->GetPosition(0);
  EXPECT_EQ(none, nullptr);
  POSITION null = nullptr;
  // A null position gives a null section, so stepping past the end is harmless.
  EXPECT_EQ(en->GetNext(null), nullptr);

  Store s;
  Px out = s.px.GetSection(L"L");
  auto st = out->GetEnumerator(L"Record");
  // When storing there is nothing to visit yet. The position starts with the number of records to
  // come, and each GetNext adds one element and hands it out.
  POSITION pos = st->GetPosition(3);
  ASSERT_NE(pos, nullptr);
  for (int i = 0; i < 3; ++i) PX_Int(st->GetNext(pos).get(), L"i", i);
  EXPECT_EQ(s.Xml(), Doc("<R><L><Record><i>0</i></Record><Record><i>1</i></Record><Record><i>2</i></Record></L></R>"));
}

// Storing and loading many records must stay linear in their count.
TEST(PropExchange, HundredThousandRecordsThroughTheEnumerator) {
  const int n = 100000;
  const auto start = std::chrono::steady_clock::now();
  Store s;
  Px list = s.px.GetSection(L"Records");
  auto st = list->GetEnumerator(L"Record");
  POSITION pos = st->GetPosition(n);
  for (int i = 0; i < n; ++i) {
    Px rec = st->GetNext(pos);
    CString id;
    id.Format(L"N%d", i);
    PX_String(rec.get(), L"ID", id);
    PX_Int(rec.get(), L"i", i);
  }
  const std::string xml = s.px.SaveToString(TRUE);

  Load l(xml);
  auto en = l.px.GetSection(L"Records")->GetEnumerator(L"Record");
  long long sum = 0;
  int count = 0;
  for (POSITION p = en->GetPosition(0); p;) {
    Px rec = en->GetNext(p);
    // The -1 would spoil the sum if a record had no i, since a missing key leaves the value and
    // still returns true.
    int i = -1;
    ASSERT_TRUE(PX_Int(rec.get(), L"i", i));
    sum += i;
    ++count;
  }
  EXPECT_EQ(count, n);
  // The numbers 0 to n - 1 add up to n(n - 1) / 2 = 4999950000, which needs more than 32 bits. A
  // lost, repeated or mixed-up record would change the count or the sum.
  EXPECT_EQ(sum, static_cast<long long>(n) * (n - 1) / 2);
  // The limit covers storing, saving, parsing and reading back together.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(PropExchange, RootIsCheckedOnLoadAndMadeOnStore) {
  CXTPPropExchangeXMLNode wrong(TRUE, nullptr, L"R");
  // The document is well formed, so parsing succeeds; the wrong root name is noticed only in
  // OnBeforeExchange. After that failure no section may be reached.
  EXPECT_TRUE(wrong.LoadFromString(Doc("<Other><x>1</x></Other>")));
  EXPECT_FALSE(wrong.OnBeforeExchange());
  EXPECT_EQ(wrong.GetSection(L"x"), nullptr);

  CXTPPropExchangeXMLNode empty(TRUE, nullptr, L"R");
  // A loading root with no document loaded has nothing to check against and fails.
  EXPECT_FALSE(empty.OnBeforeExchange());

  // A storing root keeps its own root element: a foreign document counts as
  // a failed load, and the root starts over.
  CXTPPropExchangeXMLNode st(FALSE, nullptr, L"R");
  EXPECT_FALSE(st.LoadFromString(Doc("<Other><x>1</x></Other>")));
  EXPECT_TRUE(st.OnBeforeExchange());
  EXPECT_EQ(st.SaveToString(FALSE), Doc("<R/>"));
  EXPECT_EQ(st.GetRootName(), L"R");
}

TEST(PropExchange, MalformedDocumentsFailToLoad) {
  const char* bad[] = {"", "   ", "<R>", "<R></S>", "<R a=1/>", "<!-- only a comment -->", "\xFF\xFE\x00",
                       "<?xml version=\"1.0\" encoding=\"NO-SUCH-CODE\"?><R/>"};
  for (const char* xml : bad) {
    SCOPED_TRACE(xml);
    CXTPPropExchangeXMLNode px(TRUE, nullptr, L"R");
    // Converting from const char* stops at the first NUL, so the entry that begins with FF FE
    // arrives as a bare UTF-16 mark with no text behind it.
    EXPECT_FALSE(px.LoadFromString(std::string(xml)));
    EXPECT_FALSE(px.OnBeforeExchange());
  }
}

// Indenting each level would make the saved text quadratic in the depth.
TEST(PropExchange, DeepDocumentsLoadAndSaveInLinearSize) {
  const int depth = 100000;
  std::string xml = "<R>";
  for (int i = 0; i < depth; ++i) xml += "<S>";
  for (int i = 0; i < depth; ++i) xml += "</S>";
  xml += "</R>";
  Load l(xml);
  // Two spaces per level on two lines for each of 100000 levels would take about 20 GB. The bound
  // of twice the input allows only line breaks and a limited indent.
  EXPECT_LT(l.px.SaveToString(TRUE).size(), 2 * xml.size());
  Load shallow(Doc("<R><S><T/></S></R>"));
  // An ordinary depth is still indented by two spaces per level, and an empty element is closed
  // with a blank before the slash.
  EXPECT_EQ(shallow.px.SaveToString(TRUE), std::string(kDecl) + "\n<R>\n  <S>\n    <T />\n  </S>\n</R>\n");
}

// Whether a saved text is XML 1.0 as far as characters go: well-formed UTF-8
// (it reads back to the same bytes) of XML characters only, and character
// references only to tab, LF and CR.
bool HoldsOnlyXml10Characters(const std::string& xml) {
  if (vplat::WideToUtf8(vplat::Utf8ToWide(xml)) != xml) return false;  // not UTF-8, or a surrogate
  for (wchar_t c : vplat::Utf8ToWide(xml)) {
    const auto v = static_cast<std::uint32_t>(c);
    const bool ok = v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF) || (v >= 0xE000 && v <= 0xFFFD) ||
                    (v >= 0x10000 && v <= 0x10FFFF);
    if (!ok) return false;
  }
  // Static, so that the pattern is compiled once and not on each call.
  static const std::regex reference("&#x?([0-9A-Fa-f]+);");
  for (std::sregex_iterator it(xml.begin(), xml.end(), reference), end; it != end; ++it) {
    const std::string digits = (*it)[1];
    // The character after "&#" chooses the base: "&#x1F;" is read in base 16 as 31 and fails,
    // while "&#13;" is read in base 10 and passes.
    const long v = std::strtol(digits.c_str(), nullptr, it->str()[2] == 'x' ? 16 : 10);
    if (v != 9 && v != 10 && v != 13) return false;
  }
  return true;
}

TEST(PropExchange, SavedDocumentsAreXml10WhateverTheTextsHold) {
  // The literal is split after \x01 because a hex escape takes in as many hex digits as follow,
  // and b is one. The other bad values are no valid characters, so they are added as numbers.
  const std::wstring bad = std::wstring(L"a\x01" L"b\x1F") + wchar_t(0xFFFE) + wchar_t(0xFFFF) + wchar_t(0xD800) +
                           wchar_t(0x110000) + L"\t\r\n名\U0001F600";
  // Each of the six bad characters becomes one U+FFFD. Tab, CR, LF and the character beyond the
  // Basic Multilingual Plane must come through unchanged.
  const std::wstring readBack = std::wstring(L"a\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\t\r\n名\U0001F600");
  for (BOOL compact : {FALSE, TRUE}) {
    SCOPED_TRACE(compact);
    Store s;
    Px sec = s.px.GetSection(L"S");
    sec->SetCompactMode(compact);
    CString text(bad);
    ASSERT_TRUE(PX_String(sec.get(), L"t", text));
    for (BOOL formatted : {FALSE, TRUE}) {
      const std::string xml = s.px.SaveToString(formatted);
      EXPECT_TRUE(HoldsOnlyXml10Characters(xml)) << xml;
      Load l(xml);
      Px in = l.px.GetSection(L"S");
      in->SetCompactMode(compact);
      CString loaded;
      ASSERT_TRUE(PX_String(in.get(), L"t", loaded));
      EXPECT_EQ(loaded.str(), readBack);  // the replacement character stands in for each one
    }
  }
  // A loaded document may hold what XML 1.0 cannot carry; saving it again replaces that too.
  Load odd(std::string("<R a=\"&#1;\"><!--c\x02--><t>&#x1F;&#xFFFE;&#xD800;\xFF</t><![CDATA[\x03]]></R>"));
  // The loaded document has such characters in an attribute, a comment, a text and a CDATA part,
  // so saving must filter each of these kinds and not just stored values.
  const std::string resaved = odd.px.SaveToString(FALSE);
  EXPECT_TRUE(HoldsOnlyXml10Characters(resaved)) << resaved;
  CString t;
  Load again(resaved);
  PX_String(&again.px, L"t", t);
  // Three character references and the lone byte FF each turn into one replacement character, four
  // in all.
  EXPECT_EQ(t.str(), L"\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(PropExchange, KeysAreFoundInAnyOrderAndTheFirstOfANameWins) {
  Load l(Doc("<R><S><a>1</a><!--x--><b>2</b><?pi?><a>3</a><c>4</c><b>5</b></S></R>"));
  Px sec = l.px.GetSection(L"S");
  // The keys are asked for out of file order, going back as well as forward. A missing one keeps
  // -1 although the call succeeds, and a processing instruction's name is not a key.
  const struct {
    const wchar_t* key;
    int want;
  } reads[] = {{L"c", 4}, {L"a", 1}, {L"none", -1}, {L"b", 2}, {L"a", 1}, {L"c", 4}, {L"pi", -1}};
  for (const auto& r : reads) {
    int v = -1;
    EXPECT_TRUE(PX_Int(sec.get(), r.key, v));
    EXPECT_EQ(v, r.want) << vplat::WideToUtf8(r.key);
  }
  // Read in the file's order, a name met again is still its first element
  // (values and sections alike).
  Load ordered(Doc("<R><a>1</a><b>2</b><a>3</a><c>4</c><b>5</b><S><x>6</x></S><S><x>7</x></S></R>"));
  // After b, the next a in the file is the one with 3, so a search that simply went on from the
  // last place would return it. The first a, with 1, is required.
  for (const auto& r : {std::pair{L"a", 1}, {L"b", 2}, {L"a", 1}, {L"c", 4}, {L"b", 2}}) {
    int v = -1;
    EXPECT_TRUE(PX_Int(&ordered.px, r.first, v));
    EXPECT_EQ(v, r.second) << vplat::WideToUtf8(r.first);
  }
  for (int i = 0; i < 2; ++i) {
    int x = -1;
    // Asking again must give the first S once more, not go on to the one that holds 7.
    EXPECT_TRUE(PX_Int(ordered.px.GetSection(L"S").get(), L"x", x));
    EXPECT_EQ(x, 6);
  }
  // Two objects of one section see each other's values, also after one empties it.
  CXTPPropExchangeXMLNode px(FALSE, nullptr, L"R");
  ASSERT_TRUE(px.OnBeforeExchange());
  // Both objects stand for the same element, so anything either remembers about its keys has to
  // stay true when the other one stores.
  Px one = px.GetSection(L"S"), two = px.GetSection(L"S");
  int x = 1, y = 2, z = 3;
  PX_Int(one.get(), L"x", x);
  PX_Int(two.get(), L"y", y);
  PX_Int(two.get(), L"x", z);  // replaces the value stored through the other object
  // Stores 1 under y, over the 2 that came through the other object. Had either missed the other's
  // element, a second x or y would appear below.
  PX_Int(one.get(), L"y", x);
  EXPECT_EQ(px.SaveToString(FALSE), Doc("<R><S><x>3</x><y>1</y></S></R>"));
  one->EmptySection();
  // After the emptying, the other object must not write to the elements it used before. It makes a
  // new y, which now comes ahead of x.
  PX_Int(two.get(), L"y", y);
  PX_Int(one.get(), L"x", x);
  EXPECT_EQ(px.SaveToString(FALSE), Doc("<R><S><y>2</y><x>1</x></S></R>"));
}

// A key is its text when it is asked, also when the caller reuses one buffer
// for different names (longer, shorter, one character changed, a bad name).
TEST(PropExchange, AKeyBufferRewrittenBetweenCallsNamesItsNewText) {
  Load l(Doc("<R><S><Alpha>1</Alpha><Alp>2</Alp><Alphb>3</Alphb><AlphaBeta>4</AlphaBeta></S></R>"));
  Px sec = l.px.GetSection(L"S");
  wchar_t key[16];
  const struct {
    const wchar_t* text;
    int want;
  } reads[] = {{L"Alpha", 1}, {L"Alp", 2}, {L"Alpha", 1}, {L"Alphb", 3}, {L"AlphaBeta", 4}, {L"Alpha", 1},
               {L"1Alpha", -1}, {L"Alpha", 1}, {L"Alphé", -1}};
  for (const auto& r : reads) {
    // The address stays the same while the text changes. A lookup that remembered the pointer, or
    // compared only the length or the beginning, would return the previous name's value.
    std::wcscpy(key, r.text);
    int v = -1;
    PX_Int(sec.get(), key, v);  // false for the bad name
    EXPECT_EQ(v, r.want) << vplat::WideToUtf8(r.text);
  }
}

TEST(PropExchange, ASectionOfManyKeysTakesLinearTime) {
  const int n = 50000;
  const auto start = std::chrono::steady_clock::now();
  Store s;
  Px sec = s.px.GetSection(L"S");
  for (int i = 0; i < n; ++i) {
    CString key;
    key.Format(L"k%d", i);
    PX_Int(sec.get(), key, i);
  }
  Load l(s.px.SaveToString(FALSE));
  Px in = l.px.GetSection(L"S");
  long long sum = 0;
  for (int i = n - 1; i >= 0; --i) {  // the other way round
    CString key;
    key.Format(L"k%d", i);
    int v = 0, missing = -1;
    ASSERT_TRUE(PX_Int(in.get(), key, v));
    // Names that don't exist are asked for as often as those that do, so a full search for each
    // miss would show in the time as well.
    ASSERT_TRUE(PX_Int(in.get(), key + L"x", missing, 7));  // a missing key with its default
    EXPECT_EQ(missing, 7);
    sum += v;
  }
  EXPECT_EQ(sum, static_cast<long long>(n) * (n - 1) / 2);
  // The limit covers storing, saving, loading and 100000 reads, half of them for missing keys.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(PropExchange, DoctypeEntitiesAreNeitherResolvedNorExpanded) {
  // If entities were resolved, xxe would pull in a local file, and each &c; would grow to a
  // hundred copies of a's text, 300 in the bomb element.
  const std::string xml =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE R [\n"
      "  <!ENTITY xxe SYSTEM \"file:///etc/passwd\">\n"
      "  <!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
      "  <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
      "  <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
      "]>\n"
      "<R><ext>&xxe;</ext><bomb>&c;&c;&c;</bomb><ok>&lt;&#x540D;</ok></R>";
  Load l(xml);
  CString ext, bomb, ok;
  PX_String(&l.px, L"ext", ext);
  PX_String(&l.px, L"bomb", bomb);
  PX_String(&l.px, L"ok", ok);
  // References to declared entities stay in the text as written. The built-in &lt; and numeric
  // references are still decoded, so 540D gives 名.
  EXPECT_EQ(ext, L"&xxe;");
  EXPECT_EQ(bomb, L"&c;&c;&c;");
  EXPECT_EQ(ok, L"<名");
  // The rewritten document carries no DOCTYPE.
  EXPECT_EQ(l.px.SaveToString(FALSE).find("DOCTYPE"), std::string::npos);
}

TEST(PropExchange, DeclaredAndMarkedEncodingsAreRead) {
  const std::wstring name = L"名称";
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string gbk = vplat::WideToMultiByte(name, "GB2312");
  // This text has no declaration; the mark FF FE alone tells its encoding.
  const std::string utf16 = "\xFF\xFE" + Utf16Le(L"<R><n>" + name + L"</n></R>");
  const Case cases[] = {
      {"utf-8 no declaration", "<R><n>" + vplat::WideToUtf8(name) + "</n></R>"},
      {"gb2312 declared", "<?xml version=\"1.0\" encoding=\"GB2312\"?><R><n>" + gbk + "</n></R>"},
      {"utf-16 with mark", utf16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load l(c.bytes);
    CString n;
    PX_String(&l.px, L"n", n);
    EXPECT_EQ(n, CString(name));
    // Always saved as UTF-8 with its declaration.
    EXPECT_EQ(l.px.SaveToString(FALSE), Doc("<R><n>" + vplat::WideToUtf8(name) + "</n></R>"));
  }
  // A wide text is taken as decoded, whatever its declaration says.
  CXTPPropExchangeXMLNode w(TRUE, nullptr, L"R");
  // The text is already wide, so decoding it as GB2312 because of its declaration would garble the
  // name.
  EXPECT_TRUE(w.LoadFromString(CString(L"<?xml version=\"1.0\" encoding=\"GB2312\"?><R><n>名称</n></R>")));
  CString n;
  PX_String(&w, L"n", n);
  EXPECT_EQ(n, CString(name));
}

TEST(PropExchange, SectionsOutliveTheirRootAndAReload) {
  Px kept;
  {
    CXTPPropExchangeXMLNode px(TRUE, nullptr, L"R");
    ASSERT_TRUE(px.LoadFromString(Doc("<R><S><x>4</x></S></R>")));
    // The section is moved out of the block while its root is destroyed at the end, so it has to
    // keep the document alive by itself.
    kept = px.GetSection(L"S");
  }
  int x = 0;
  EXPECT_TRUE(PX_Int(kept.get(), L"x", x));
  EXPECT_EQ(x, 4);

  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"R");
  ASSERT_TRUE(px.LoadFromString(Doc("<R><S><x>1</x></S></R>")));
  Px old = px.GetSection(L"S");
  auto en = old->GetEnumerator(L"x");
  // Loading again gives the root a new document. The old one must last as long as a section or an
  // enumerator from it is still held.
  ASSERT_TRUE(px.LoadFromString(Doc("<R><S><x>2</x></S></R>")));
  EXPECT_TRUE(PX_Int(old.get(), L"x", x));  // still the first document's section
  EXPECT_EQ(x, 1);
  EXPECT_TRUE(PX_Int(px.GetSection(L"S").get(), L"x", x));
  EXPECT_EQ(x, 2);
  // With the section gone, the enumerator alone holds the first document.
  old.reset();
  POSITION pos = en->GetPosition(0);
  EXPECT_NE(en->GetNext(pos), nullptr);  // the enumerator keeps its document too
}

// A storing root keeps the document it makes in a tree of its own; one that
// loaded a document first stores into that. The same steps must give the
// same results and the same saved bytes either way, also once the made
// document is read (it then moves into the loaded form).
class TwoDocuments {
 public:
  TwoDocuments() {
    // Loading even an empty root first is what sets this object apart; the other one makes its
    // root in OnBeforeExchange.
    EXPECT_TRUE(m_loaded.LoadFromString(Doc("<R/>")));
    EXPECT_TRUE(m_made.OnBeforeExchange());
    EXPECT_TRUE(m_loaded.OnBeforeExchange());
  }

  // Applies `step` to the sections at `at` of both documents and checks
  // that it gave the same result in both.
  template <class Step>
  void Both(std::size_t at, Step step) {
    // The step runs twice, once per document, so it must not change what it captured; the callers
    // copy a value inside the step before exchanging it.
    const auto a = step(Top(m_madeStack, m_made, at));
    const auto b = step(Top(m_loadedStack, m_loaded, at));
    EXPECT_EQ(a, b);
  }
  // Pushes the sections `take` hands out for both documents.
  template <class Take>
  void Push(std::size_t at, Take take) {
    Px a = take(Top(m_madeStack, m_made, at));
    Px b = take(Top(m_loadedStack, m_loaded, at));
    // Both must hand out a section or both refuse. If not, nothing is pushed on either side, so
    // the stacks keep the same length and the same index means the same place in both.
    EXPECT_EQ(a == nullptr, b == nullptr);
    if (!a || !b) return;
    m_madeStack.push_back(std::move(a));
    m_loadedStack.push_back(std::move(b));
  }
  void Pop() {
    if (m_madeStack.empty()) return;
    m_madeStack.pop_back();
    m_loadedStack.pop_back();
  }
  std::size_t Depth() const { return m_madeStack.size(); }
  std::size_t SavedSize(BOOL formatted) { return m_made.SaveToString(formatted).size(); }
  void ExpectSameSaves() {

    EXPECT_EQ(m_made.SaveToString(TRUE), m_loaded.SaveToString(TRUE));
    EXPECT_EQ(m_made.SaveToString(FALSE), m_loaded.SaveToString(FALSE));
  }

 private:
  static CXTPPropExchange* Top(std::vector<Px>& stack, CXTPPropExchange& root, std::size_t at) {
    // 0 is the root, larger numbers count from the bottom of the stack and wrap round: with three
    // sections, 4 gives (4 - 1) % 3 = 0, the lowest one again.
    return at == 0 || stack.empty() ? &root : stack[(at - 1) % stack.size()].get();
  }

  CXTPPropExchangeXMLNode m_made{FALSE, nullptr, L"R"};
  CXTPPropExchangeXMLNode m_loaded{FALSE, nullptr, L"R"};
  std::vector<Px> m_madeStack, m_loadedStack;
};

// Runs random steps on both documents; `mixed` lets texts be stored under
// section names too, so that elements hold a text and child elements.
void StoreAtRandom(TwoDocuments& docs, unsigned seed, bool mixed) {
  const wchar_t* sections[] = {L"A", L"B", L"Rec", L"节"};
  const wchar_t* keys[] = {L"k", L"v", L"名称", L"A"};
  const std::wstring texts[] = {L"",        L"plain", L"a&b<c>d\"e'f]]>", L"\t\n\r x", L"名\U0001F600",
                                L"x\x01y",  L"  blanks  ", std::wstring(L"nul\0after", 9), std::wstring(300, L'w')};
  std::mt19937 random(seed);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int i = 0; i < 4000; ++i) {
    // One more than the depth, so that the root, number 0, can be picked as well.
    const std::size_t at = pick(docs.Depth() + 1);
    const wchar_t* name = sections[pick(std::size(sections))];
    // The last key, A, is also a section name. Unless texts and sections may be mixed, the range
    // is one shorter and leaves it out.
    const wchar_t* key = keys[pick(std::size(keys) - (mixed ? 0 : 1))];
    // Sixteen of the forty numbers choose special steps and the other 24 store a text. Seven push
    // a section and four pop one, so the stack tends to grow.
    switch (pick(40)) {
      case 0: docs.Push(at, [&](CXTPPropExchange* px) { return px->GetSection(name); }); break;
      case 1: docs.Push(at, [&](CXTPPropExchange* px) { return px->AddSection(name); }); break;
      case 2:
        docs.Push(at, [&](CXTPPropExchange* px) {
          auto en = px->GetEnumerator(name);
          // Two records are announced but only one is taken, so a storing enumeration that is
          // given up early is covered too.
          POSITION pos = en->GetPosition(2);
          return en->GetNext(pos);
        });
        break;
      case 3:
      case 9:
      case 10:
      case 11: docs.Pop(); break;
      // The comma and the 0 give Both a result to compare; the effect itself shows in later saves.
      case 4: docs.Both(at, [&](CXTPPropExchange* px) { return (px->SetCompactMode(!px->IsCompactMode()), 0); }); break;
      case 5:
        if (at > 0) docs.Both(at, [&](CXTPPropExchange* px) { return (px->EmptySection(), 0); });
        break;
      case 6: {
        // Drawn once, outside the step, so that both documents get the same number. Dividing by 7
        // gives long fractions.
        const double d = static_cast<double>(random()) / 7.0;
        docs.Both(at, [&](CXTPPropExchange* px) { double v = d; return PX_Double(px, key, v); });
        break;
      }
      case 7: {
        std::string ascii = pick(2) ? "a\"b&c<d" : "";
        docs.Both(at, [&](CXTPPropExchange* px) {
          bool found;
          std::string t = ascii;
          return px->ExchangeAscii(key, t, found);
        });
        break;
      }
      case 8: docs.Both(at, [&](CXTPPropExchange* px) { return px->GetSectionName(); }); break;
      case 12:
      case 13:
      case 14:
      case 15: docs.Push(at, [&](CXTPPropExchange* px) { return px->AddSection(name); }); break;
      default: {
        const std::wstring& text = texts[pick(std::size(texts))];
        docs.Both(at, [&](CXTPPropExchange* px) { CString v(text); return PX_String(px, key, v); });
      }
    }
    // Comparing along the way narrows a difference down to the last 500 steps.
    if (i % 500 == 0) docs.ExpectSameSaves();
  }
  docs.ExpectSameSaves();
}

// Records stored one after the other mostly repeat the keys of the one
// before: keys and sections in the same order, then one changed, left out,
// added, made longer or shorter, or not ASCII, and a key stored twice.
TEST(PropExchange, RecordsRepeatingTheirKeysStoreAsALoadedOne) {
  const std::vector<std::vector<const wchar_t*>> records = {
      {L"ID", L"Sub", L"x", L"y"}, {L"ID", L"Sub", L"x", L"y"}, {L"ID", L"Sub", L"x", L"yy"},
      {L"ID", L"x", L"Sub", L"y"}, {L"I", L"Sub", L"x", L"y"},   {L"ID", L"Sub", L"名", L"y", L"z"},
      {L"ID", L"Sub", L"x", L"x"}, {L"ID", L"Sub"},              {L"ID", L"Sub", L"x", L"y"}};
  TwoDocuments docs;
  // The stack positions are fixed from here on: 1 is List, 2 the current Record and 3 its Sub
  // while it is open.
  docs.Push(0, [](CXTPPropExchange* px) { return px->GetSection(L"List"); });
  int value = 0;
  for (const auto& keys : records) {
    docs.Push(1, [](CXTPPropExchange* px) { return px->AddSection(L"Record"); });
    for (const wchar_t* key : keys) {
      if (std::wcscmp(key, L"Sub") == 0) {
        docs.Push(2, [](CXTPPropExchange* px) { return px->GetSection(L"Sub"); });
        docs.Both(3, [&](CXTPPropExchange* px) { int v = value; return PX_Int(px, L"in", v); });
        // Sub is closed at once, so the keys after it go to the Record again.
        docs.Pop();
        continue;
      }
      // A new number for each key makes a value that lands under the wrong name visible in the
      // saved text.
      ++value;
      docs.Both(2, [&](CXTPPropExchange* px) { int v = value; return PX_Int(px, key, v); });
    }
    docs.Pop();
  }
  docs.ExpectSameSaves();
}

TEST(PropExchange, AMadeDocumentStoresAndSavesAsALoadedOne) {
  TwoDocuments docs;
  StoreAtRandom(docs, 7, false);
  // Guards against a run in which most steps were refused and two nearly empty documents compared
  // equal.
  EXPECT_GT(docs.SavedSize(FALSE), 3000u);  // the steps built a sizeable document
  TwoDocuments mixed;
  StoreAtRandom(mixed, 8, true);

  // Deeper than formatted output indents.
  const wchar_t* names[] = {L"A", L"B", L"Rec", L"名称", L"k"};
  docs.Push(0, [](CXTPPropExchange* px) { return px->AddSection(L"D"); });
  // Each push works on the section on top of the stack, so 71 elements named D end up inside one
  // another.
  for (int i = 0; i < 70; ++i) docs.Push(docs.Depth(), [](CXTPPropExchange* px) { return px->AddSection(L"D"); });
  docs.ExpectSameSaves();

  // Reading the made document, then storing into it again.
  docs.Both(0, [](CXTPPropExchange* px) { return (px->SetLoading(TRUE), 0); });
  // The root was just switched to loading while the sections on the stack are still held. Each of
  // them must work as before once the document has changed its form.
  for (std::size_t at = 0; at <= docs.Depth(); ++at) {
    for (const wchar_t* name : names) {
      docs.Both(at, [&](CXTPPropExchange* px) {
        CString v;
        // make_pair takes v by reference and copies it only after PX_String has run, so the pair
        // holds the call's result and the text after it.
        return std::make_pair(PX_String(px, name, v), v);
      });
    }
  }
  docs.Both(0, [](CXTPPropExchange* px) { return (px->SetLoading(FALSE), 0); });
  docs.Both(1, [](CXTPPropExchange* px) { int v = 9; return PX_Int(px, L"after", v); });
  docs.ExpectSameSaves();
}

using PropExchangeFiles = TempDir;

TEST_F(PropExchangeFiles, SaveAndLoadRoundTripThroughFiles) {
  const CString path = WinPath(L"库文件.xml");
  {
    CXTPPropExchangeXMLNode px(FALSE, nullptr, L"ZelData");
    ASSERT_TRUE(px.OnBeforeExchange());
    // The blanks around the value must survive the file, in which the saver adds indentation of
    // its own.
    CString v = L" 值 ";
    PX_String(px.GetSection(L"eJunction").get(), L"ID", v);
    EXPECT_TRUE(px.SaveToFile(path, TRUE));
  }
  // Opened by its native UTF-8 name, which shows that the Windows-form path with Chinese
  // characters reached the right file.
  std::ifstream raw(dir_ + "库文件.xml", std::ios::binary);
  std::stringstream bytes;
  bytes << raw.rdbuf();
  // rfind with position 0 looks only at the start of the text, so 0 means that the file begins
  // with the declaration.
  EXPECT_EQ(bytes.str().rfind(kDecl, 0), 0u);

  CXTPPropExchangeXMLNode px(TRUE, nullptr, L"ZelData");
  ASSERT_TRUE(px.LoadFromFile(path));
  ASSERT_TRUE(px.OnBeforeExchange());
  CString v;
  PX_String(px.GetSection(L"eJunction").get(), L"ID", v);
  EXPECT_EQ(v, L" 值 ");
  // No file left behind but the saved one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

// A document of many megabytes goes to its file in pieces; the file holds
// what SaveToString gives, whether the document is written as it stands or
// filtered (a loaded one, whose texts may hold anything).
TEST_F(PropExchangeFiles, LargeDocumentsAreSavedWhole) {
  std::string loaded = "<R>";
  // The reference &#13; puts a CR into each text, which the saver has to write as a reference
  // again.
  for (int i = 0; loaded.size() < (3u << 20); ++i) loaded += "<K>值" + std::to_string(i) + "&#13;</K>";
  loaded += "</R>";
  for (const bool fromText : {false, true}) {
    SCOPED_TRACE(fromText ? "loaded" : "made");
    // Both runs use a storing root. Only how its content came about differs, by parsing or by
    // storing.
    CXTPPropExchangeXMLNode px(FALSE, nullptr, L"R");
    if (fromText) {
      ASSERT_TRUE(px.LoadFromString(loaded));
    } else {
      ASSERT_TRUE(px.OnBeforeExchange());
      Px section = px.GetSection(L"S");
      for (int i = 0; i < 200000; ++i) {
        CString v;
        v.Format(L"值%d", i);
        // Mid(1) drops the leading character, so "值12" is stored under K12 and each key is
        // different.
        PX_String(section.get(), CString(L"K") + v.Mid(1), v);
      }
    }
    const CString path = WinPath(L"big.xml");
    ASSERT_TRUE(px.SaveToFile(path, TRUE));
    std::ifstream raw(dir_ + "big.xml", std::ios::binary);
    std::stringstream bytes;
    bytes << raw.rdbuf();
    const std::string expected = px.SaveToString(TRUE);
    // Makes sure that the document really has several megabytes; a small one would not test
    // writing in pieces.
    EXPECT_GT(expected.size(), 2u << 20);
    // Compared with == inside EXPECT_TRUE so that a failure doesn't print megabytes of text.
    EXPECT_TRUE(bytes.str() == expected);
  }
}

TEST_F(PropExchangeFiles, FailedLoadsAndSavesAreReported) {
  CXTPPropExchangeXMLNode px(FALSE, nullptr, L"R");
  EXPECT_FALSE(px.LoadFromFile(WinPath(L"missing.xml")));
  EXPECT_FALSE(px.LoadFromFile(WinPath(L"")));  // the folder itself
  EXPECT_FALSE(px.LoadFromFile(L""));
  // The failed loads above must leave the storing root usable.
  EXPECT_TRUE(px.OnBeforeExchange());
  EXPECT_FALSE(px.SaveToFile(WinPath(L"no\\such\\folder\\a.xml")));
  // Saving doesn't create missing folders, not even the first one of the path.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "no"));
  EXPECT_FALSE(px.SaveToFile(L""));

  // A save that cannot replace its target leaves it as it was.
  std::filesystem::create_directory(dir_ + "taken");
  // The file inside makes the folder non-empty, so nothing can take over its name by replacing it.
  std::ofstream(dir_ + "taken/keep.txt") << "kept";
  EXPECT_FALSE(px.SaveToFile(WinPath(L"taken")));
  EXPECT_TRUE(std::filesystem::exists(dir_ + "taken/keep.txt"));
  // Only the folder itself is left, so the failed saves have cleared away any temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

}  // namespace
