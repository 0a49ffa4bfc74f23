// Control rules and schemes: the composed rule text, the rule list, equality
// and both persistent forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mfc/Exceptions.h"
#include "Support/FilerSeq.h"
#include "Support/LibraryItems.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "entities/CtrlScheme.h"

using SysEntity::CEDCtrlRule;
using SysEntity::CEDCtrlScheme;
using vtest::FilerSeq;
using vtest::Rule;

namespace {

// Sets the free text first and then adds the rules in the given order. The result of Add is
// ignored, so rules passed here need distinct names; a repeated one would silently be left out.
CEDCtrlScheme Scheme(const wchar_t* name, const std::vector<CEDCtrlRule>& rules, const wchar_t* freeText = L"") {
  CEDCtrlScheme scheme(name);
  scheme.SetCtrlStr(freeText);
  for (const CEDCtrlRule& rule : rules) scheme.Add(rule);
  return scheme;
}

// Lists the names in list order, so a comparison checks the count, the order and which rules are
// left all at once.
std::vector<std::wstring> RuleNames(const CEDCtrlScheme& scheme) {
  std::vector<std::wstring> names;
  for (INT_PTR i = 0; i < scheme.Count(); ++i) names.push_back(scheme[i].GetName().str());
  return names;
}

// The drawing block of one rule.
FilerSeq RuleBlock(const CEDCtrlRule& r, Adesk::UInt32 version = 100010) {
  // A rule takes six values: the version and five texts, written as they are stored and without
  // trimming. The version can be raised to build a block the reader must refuse.
  return FilerSeq()
      .u32(version)
      .str(r.GetName())
      .str(r.GetIFStatement())
      .str(r.GetTHENStatement())
      .str(r.GetELSEStatement())
      .str(r.GetPRIORITYStatement());
}

// A scheme block's opening: its version word and the base block.
FilerSeq SchemeHead(const wchar_t* id, Adesk::UInt32 version = 100010) {
  // The first version belongs to the scheme and can be varied; the second belongs to the base
  // block and stays readable here. With the ID, two empty texts and an integer this makes six
  // values, so the free text is the seventh.
  return FilerSeq().u32(version).u32(100010).str(id).str(L"").str(L"").i32(33);
}

TEST(CtrlScheme, Defaults) {
  const CEDCtrlScheme scheme;
  EXPECT_EQ(scheme.GetType(), SysEntity::eCtrlStr);
  EXPECT_EQ(scheme.GetId(), L"");
  EXPECT_EQ(scheme.GetCtrlStr(), L"");
  EXPECT_EQ(scheme.Count(), 0);
  // The upper bound is the last valid index, one less than the count, and so -1 for an empty list.
  EXPECT_EQ(scheme.GetUpperBound(), -1);

  CEDCtrlScheme named(L" S1 ");  // names are taken as given
  EXPECT_EQ(named.GetId(), L" S1 ");
  EXPECT_EQ(named.GetType(), SysEntity::eCtrlStr);
  named.SetName(L"S2  ");
  EXPECT_EQ(named.GetId(), L"S2  ");

  const CEDCtrlRule rule;
  EXPECT_EQ(rule.GetName(), L"");
  EXPECT_EQ(rule.GetPRIORITYStatement(), L"");
}

TEST(CtrlScheme, RuleText) {
  // Each case gets this free text as well as its rules. It may appear in the result only when the
  // list is empty; otherwise the text is composed from the rules.
  const wchar_t* const freeText = L"RULE R1\nIF NODE N1 DEPTH > 2\nTHEN PUMP P1 STATUS = ON\n";
  // The clauses are trimmed but the name is not: " R1" gives "RULE  R1" with two blanks, one after
  // the keyword and one from the name. A rule needs both an IF and a THEN that are not blank, or
  // it adds no lines.
  struct {
    const char* what;
    std::vector<CEDCtrlRule> rules;
    const wchar_t* text;
  } const cases[] = {
      {"no rules: the free text as it stands", {}, freeText},
      {"clauses trimmed", {Rule(L"R1", L"NODE N1 DEPTH > 2 ", L" PUMP P1 STATUS = ON")},
       L"RULE R1\nIF NODE N1 DEPTH > 2\nTHEN PUMP P1 STATUS = ON\n"},
      {"the name stands as stored", {Rule(L" R1", L"a", L"b")}, L"RULE  R1\nIF a\nTHEN b\n"},
      {"with ELSE", {Rule(L"R1", L"a", L"b", L" PUMP P1 STATUS = OFF ")},
       L"RULE R1\nIF a\nTHEN b\nELSE PUMP P1 STATUS = OFF\n"},
      {"a bare priority gets its keyword", {Rule(L"R1", L"a", L"b", L"", L" 5 ")},
       L"RULE R1\nIF a\nTHEN b\nPRIORITY 5\n"},
      {"a priority with its keyword stays", {Rule(L"R1", L"a", L"b", L"c", L"priority 3")},
       L"RULE R1\nIF a\nTHEN b\nELSE c\npriority 3\n"},
      {"blank ELSE and PRIORITY give no lines", {Rule(L"R1", L"a", L"b", L"  ", L" ")}, L"RULE R1\nIF a\nTHEN b\n"},
      {"rules follow each other; incomplete ones give nothing",
       {Rule(L"R1", L"a", L"b"), Rule(L"R2", L"  ", L"b"), Rule(L"R3", L"a", L""), Rule(L"R4", L"c", L"d")},
       L"RULE R1\nIF a\nTHEN b\nRULE R4\nIF c\nTHEN d\n"},
      {"every rule incomplete: empty, not the free text", {Rule(L"R1", L"a", L"")}, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The scheme is built anew for each case, so neither rules nor free text carry over from the
    // one before.
    EXPECT_EQ(Scheme(L"S", c.rules, freeText).GetCtrlStr(), c.text);
  }
}

TEST(CtrlScheme, AddFindRemove) {
  CEDCtrlScheme scheme(L"S");
  // Add returns the index of the new rule, or -1 when the name is already in the list.
  EXPECT_EQ(scheme.Add(L"R1"), 0);
  EXPECT_EQ(scheme.Add(L"R1"), -1);
  // The clauses differ from those of the stored R1, yet the rule is refused: the name alone
  // decides.
  EXPECT_EQ(scheme.Add(Rule(L"R1", L"x", L"y")), -1);  // names compare with case
  EXPECT_EQ(scheme.Add(L"r1"), 1);
  // Finding by text looks at the name only, while finding by rule also compares the clauses.
  EXPECT_EQ(scheme.Find(L"r1"), 1);
  EXPECT_EQ(scheme.Find(L"R2"), -1);
  EXPECT_EQ(scheme.Add(Rule(L"R2", L"a", L"b")), 2);
  EXPECT_EQ(scheme.Find(Rule(L"R2", L"A", L"B")), 2);  // clauses ignore case
  EXPECT_EQ(scheme.Find(Rule(L"r2", L"a", L"b")), -1);
  EXPECT_EQ(scheme.Count(), 3);
  EXPECT_EQ(scheme.GetUpperBound(), 2);
  EXPECT_EQ(scheme[1].GetName(), L"r1");
  EXPECT_EQ(scheme.Add(scheme[2]), -1);  // one of its own rules

  // With three rules the valid indexes are 0 to 2. The index equal to the count and the negative
  // one both throw, for reading and for removing.
  EXPECT_THROW(scheme[3], CInvalidArgException);
  EXPECT_THROW(scheme.GetAt(-1), CInvalidArgException);
  EXPECT_THROW(scheme.RemoveAt(3), CInvalidArgException);
  // Removing the middle rule moves the later one down and keeps the order of the rest.
  scheme.RemoveAt(1);
  EXPECT_EQ(RuleNames(scheme), (std::vector<std::wstring>{L"R1", L"R2"}));
  scheme.ClearAll();
  EXPECT_EQ(scheme.Count(), 0);
}

TEST(CtrlScheme, RemoveTakesEveryMatch) {
  // Rules of one name can arrive from files; Add refuses them.
  CEDCtrlScheme scheme(L"S");
  scheme.Add(L"R1");
  scheme.Add(L"R2");
  scheme.Add(L"R3");
  // Indexing gives access to the stored rule itself, so renaming it goes round the check in Add
  // and leaves two rules named R1, at positions 0 and 2.
  scheme[2].SetName(L"R1");
  scheme.Remove(L"R1");
  EXPECT_EQ(RuleNames(scheme), (std::vector<std::wstring>{L"R2"}));
  scheme.Remove(L"r2");  // case counts
  EXPECT_EQ(scheme.Count(), 1);

  // Given one of its own rules, every equal rule goes, also those before it.
  CEDCtrlScheme own = Scheme(L"S", {Rule(L"A", L"a", L"b"), Rule(L"B", L"a", L"b"), Rule(L"C", L"c", L"d")});
  // Copying the first rule over the second makes the list A, A, C with two equal rules.
  own[1] = own[0];
  // The argument is an element of the list being changed. The removal must still compare against
  // the original value after the first match has gone, or the second A could be missed.
  own.Remove(own[1]);
  EXPECT_EQ(RuleNames(own), (std::vector<std::wstring>{L"C"}));
  // The name matches exactly and the clauses differ only in case, which is enough for removal by
  // rule.
  own.Remove(Rule(L"C", L"C", L"D"));
  EXPECT_EQ(own.Count(), 0);
}

TEST(CtrlScheme, Equality) {
  const CEDCtrlRule a = Rule(L"A", L"NODE N1 DEPTH > 2", L"PUMP P1 STATUS = ON");
  const CEDCtrlRule b = Rule(L"B", L"x", L"y", L"z", L"1");
  // Clauses are compared without regard to case, but the name must match exactly, as the next
  // check shows with "a" against "A".
  EXPECT_TRUE(a == Rule(L"A", L"node n1 depth > 2", L"PUMP P1 status = on"));
  EXPECT_FALSE(a == Rule(L"a", L"NODE N1 DEPTH > 2", L"PUMP P1 STATUS = ON"));
  EXPECT_FALSE(b == Rule(L"B", L"x", L"y", L"z", L"2"));

  const CEDCtrlScheme scheme = Scheme(L"S", {a, b}, L"free");
  // The order of the rules and the case of the free text do not count, while the ID must match
  // exactly. A changed or missing rule makes the schemes differ.
  struct {
    const char* what;
    CEDCtrlScheme other;
    bool equal;
  } const cases[] = {
      {"same rules in another order", Scheme(L"S", {b, a}, L"FREE"), true},
      {"ID differing in case", Scheme(L"s", {a, b}, L"free"), false},
      {"a rule fewer", Scheme(L"S", {a}, L"free"), false},
      {"another free text", Scheme(L"S", {a, b}, L"other"), false},
      {"a rule changed", Scheme(L"S", {a, Rule(L"B", L"x", L"y")}, L"free"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(scheme == c.other, c.equal);
    // Comparing the other way round catches a test that only looks for the rules of one side: with
    // a rule fewer, that would succeed in one direction.
    EXPECT_EQ(c.other == scheme, c.equal);
  }

  CEDCtrlScheme copy(scheme);
  EXPECT_TRUE(copy == scheme);
  copy = copy;
  EXPECT_TRUE(copy == scheme);
  CEDCtrlScheme assigned(L"X");
  // The target starts with an ID and a description of its own. Both must be replaced, the
  // description by the empty one of the source.
  assigned.SetDesc(L"d");
  assigned = scheme;
  EXPECT_TRUE(assigned == scheme);
  EXPECT_EQ(assigned.GetDesc(), L"");
}

TEST(CtrlScheme, ExchangeRoundTrip) {
  // The first rule has blanks around its name and clauses to show the trimming. The second has no
  // THEN, so it is missing from the composed text but must still be stored in the rule list.
  CEDCtrlScheme scheme = Scheme(L"S1", {Rule(L" R1 ", L" NODE N1 DEPTH > 2", L"PUMP P1 STATUS = ON ", L"", L"5"),
                                        Rule(L"R2", L"a", L"")},
                                L"ignored while there are rules");
  const std::string xml = vtest::StoreRecordXml(scheme);
  // The composed text still has the blanks around the name while the rule entry has "R1", so the
  // text is composed before the rules are trimmed.
  EXPECT_EQ(xml.substr(xml.find("<Root>")),
            "<Root><ID>S1</ID><sDesc/><sTag/><AcadHandle>0</AcadHandle>"
            "<CtrlStr>RULE  R1 \nIF NODE N1 DEPTH &gt; 2\nTHEN PUMP P1 STATUS = ON\nPRIORITY 5\n</CtrlStr>"
            "<Rules><Rule><RuleName>R1</RuleName><IF>NODE N1 DEPTH &gt; 2</IF><THEN>PUMP P1 STATUS = ON</THEN>"
            "<ELSE/><PRIORITY>5</PRIORITY></Rule>"
            "<Rule><RuleName>R2</RuleName><IF>a</IF><THEN/><ELSE/><PRIORITY/></Rule>"
            "</Rules></Root>");
  EXPECT_EQ(scheme[0].GetName(), L"R1");  // storing trimmed the rule itself

  // The target already holds a rule, which must be gone after loading; otherwise the count below
  // would be 3.
  CEDCtrlScheme loaded = Scheme(L"old", {Rule(L"stale", L"a", L"b")});
  ASSERT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  EXPECT_EQ(loaded.GetId(), L"S1");
  ASSERT_EQ(loaded.Count(), 2);
  // The equality holds because storing trimmed the rules of the source too. Names are compared
  // exactly, so the original " R1 " would not match.
  EXPECT_TRUE(loaded[0] == scheme[0]);
  EXPECT_TRUE(loaded[1] == scheme[1]);
  // The free text loaded is the composed text of the stored rules.
  loaded.ClearAll();
  EXPECT_EQ(loaded.GetCtrlStr(), L"RULE  R1 \nIF NODE N1 DEPTH > 2\nTHEN PUMP P1 STATUS = ON\nPRIORITY 5\n");

  // Storing again replaces the section's old rules.
  CEDCtrlScheme one = Scheme(L"S1", {Rule(L"R9", L"a", L"b")});
  // Both schemes are stored through the same exchange, the one with two rules first. The second
  // has only one, so an entry left from the first would show in the text.
  const std::string again = vtest::StoreXml([&](CXTPPropExchange* px) {
    scheme.DoExchange(px);
    one.DoExchange(px);
  });
  EXPECT_EQ(again.find("<RuleName>R1</RuleName>"), std::string::npos) << again;
  EXPECT_NE(again.find("<Rules><Rule><RuleName>R9</RuleName>"), std::string::npos) << again;
}

TEST(CtrlScheme, ExchangeLoadsOlderAndPartialFiles) {
  // A rule without every key loads with the rest empty, trimmed; loading
  // empties the list first; no exchange gives 0.
  CEDCtrlScheme loaded = Scheme(L"old", {Rule(L"stale", L"a", L"b")});
  ASSERT_EQ(vtest::LoadRecordXml(loaded, "<Root><ID>S2</ID><CtrlStr> free </CtrlStr>"
                                         "<Rules><Rule><RuleName> R1 </RuleName><IF>x </IF></Rule></Rules></Root>"),
            1);
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_TRUE(loaded[0] == Rule(L"R1", L"x", L""));
  // The free text can be seen only once the list is empty, as rules take precedence. Its outer
  // blanks are kept, unlike those of the rule's name and clauses.
  loaded.ClearAll();
  EXPECT_EQ(loaded.GetCtrlStr(), L" free ");

  CEDCtrlScheme noRules = Scheme(L"old", {Rule(L"stale", L"a", L"b")});
  // Having no rules section counts as having no rules: the old rule is dropped, not kept.
  ASSERT_EQ(vtest::LoadRecordXml(noRules, "<Root><ID>S3</ID></Root>"), 1);
  EXPECT_EQ(noRules.Count(), 0);

  EXPECT_EQ(loaded.DoExchange(nullptr), 0);
  EXPECT_EQ(CEDCtrlRule().DoExchange(nullptr), 0);
}

TEST(CtrlScheme, DrawingBlock) {
  const CEDCtrlRule r1 = Rule(L"R1", L"a", L"b", L"c", L"PRIORITY 2");
  const CEDCtrlRule r2 = Rule(L"R2", L"d", L"e");
  CEDCtrlScheme scheme = Scheme(L"S1", {r1, r2}, L"free");
  // The text written is the one composed from the two rules, so "free" does not appear anywhere in
  // the block. The rule count and the rule blocks follow it.
  const FilerSeq block = SchemeHead(L"S1")
                             .str(L"RULE R1\nIF a\nTHEN b\nELSE c\nPRIORITY 2\nRULE R2\nIF d\nTHEN e\n")
                             .u32(2)
                             .seq(RuleBlock(r1))
                             .seq(RuleBlock(r2));
  Acad::ErrorStatus es = Acad::eNotApplicable;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(scheme, &es), block));
  EXPECT_EQ(es, Acad::eOk);

  // The stored ID is not taken (it comes from the owner); the free text is
  // the composed one.
  CEDCtrlScheme loaded(L"Mine");
  // The block carries the ID "S1" and the target is named "Mine", so the check below can tell
  // which of the two won.
  AcDbMemFiler in = block.Filer();
  EXPECT_EQ(loaded.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(in.remainingValues(), 0);
  EXPECT_EQ(loaded.GetId(), L"Mine");
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_TRUE(loaded[0] == r1);
  EXPECT_TRUE(loaded[1] == r2);
  loaded.ClearAll();
  // The source still has its rules and composes its text, while the emptied target returns its
  // stored free text. They agree because the composed text was what the drawing kept.
  EXPECT_EQ(loaded.GetCtrlStr(), scheme.GetCtrlStr());

  // Writes stop at the first failure: the rule count, a rule's text.
  for (const long failAt : {7L, 9L, 15L}) {
    SCOPED_TRACE(failAt);
    // Counting from 1, value 7 is the composed text, and 9 and 15 are the version words that open
    // the first and second rule block. The opening takes six values, the rule count is the eighth
    // and each rule takes six.
    AcDbMemFiler out = vtest::FilerFailingAt(failAt);
    EXPECT_EQ(scheme.DwgOutFields(&out), Acad::eFilerError);
    // The write that fails adds nothing and no further write follows, so exactly the values before
    // it remain.
    EXPECT_EQ(out.values().size(), static_cast<size_t>(failAt - 1));
  }
}

TEST(CtrlScheme, OlderAndDamagedDrawingBlocks) {
  const CEDCtrlRule kept = Rule(L"K", L"a", L"b");
  const CEDCtrlRule r1 = Rule(L"R1", L"a", L"b");
  // The version limits differ by level: the scheme accepts 100011 in its own word, while a base
  // block or a rule block with that version is refused.
  struct {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
    const wchar_t* freeText;
    std::vector<std::wstring> rules;
  } const cases[] = {
      {"version 100006: free text only, rules kept", SchemeHead(L"S", 100006).str(L"old text"), Acad::eOk, L"old text",
       {L"K"}},
      {"version 100011 reads the current layout", SchemeHead(L"S", 100011).str(L"t").u32(1).seq(RuleBlock(r1)),
       Acad::eOk, L"t", {L"R1"}},
      {"a newer rule block ends the reading", SchemeHead(L"S").str(L"t").u32(2).seq(RuleBlock(r1)).seq(
           RuleBlock(r1, 100011)), Acad::eInvalidDwgVersion, L"t", {L"R1"}},
      {"a newer base block", FilerSeq().u32(100010).u32(100011).str(L"S").str(L"").str(L"").i32(33).str(L"t"),
       Acad::eInvalidDwgVersion, L"keep", {L"K"}},
      {"count beyond the values", SchemeHead(L"S").str(L"t").u32(4000000000u).seq(RuleBlock(r1)), Acad::eEndOfFile,
       L"t", {L"R1"}},
      {"a rule cut short", SchemeHead(L"S").str(L"t").u32(1).u32(100010).str(L"R1").str(L"a"), Acad::eEndOfFile, L"t",
       {}},
      {"no count", SchemeHead(L"S").str(L"t"), Acad::eEndOfFile, L"t", {}},
      {"no version", FilerSeq(), Acad::eEndOfFile, L"keep", {L"K"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with the rule K and the text "keep". What is left of them shows how far the
    // reading got: K stays until a rule count is due, and is gone even when that count is missing.
    CEDCtrlScheme scheme = Scheme(L"S", {kept}, L"keep");
    AcDbMemFiler in = c.block.Filer();
    EXPECT_EQ(scheme.DwgInFields(&in), c.status);
    // A rule joins the list only when it was read whole, so a block cut short inside its first
    // rule leaves the list empty. The names must be checked before the list is cleared for the
    // free text.
    EXPECT_EQ(RuleNames(scheme), c.rules);
    scheme.ClearAll();
    EXPECT_EQ(scheme.GetCtrlStr(), c.freeText);
  }
}

TEST(CtrlScheme, RuleDrawingBlock) {
  const CEDCtrlRule rule = Rule(L"R1", L"a", L"b", L"c", L"d");
  Acad::ErrorStatus es = Acad::eNotApplicable;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(rule, &es), RuleBlock(rule)));
  EXPECT_EQ(es, Acad::eOk);

  // A text that fails to read keeps its value; the reader goes on and
  // reports the failure.
  CEDCtrlRule read = Rule(L"old", L"old", L"old", L"old", L"old");
  // An integer stands where the IF text is due and nothing follows it. The name has been taken by
  // then, and the four remaining texts keep their old values.
  AcDbMemFiler in = FilerSeq().u32(100010).str(L"R1").i32(5).Filer();
  EXPECT_NE(read.DwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(read == Rule(L"R1", L"old", L"old", L"old", L"old"));

  CEDCtrlRule newer = Rule(L"old", L"old", L"old");
  // The version is checked before any text is read, so a refused block leaves the whole rule as it
  // was, including its name.
  AcDbMemFiler newerIn = RuleBlock(rule, 100011).Filer();
  EXPECT_EQ(newer.DwgInFields(&newerIn), Acad::eInvalidDwgVersion);
  EXPECT_TRUE(newer == Rule(L"old", L"old", L"old"));
}

}  // namespace
