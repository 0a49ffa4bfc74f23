// The build-up and wash-off functions: defaults and refusing setters, the
// coefficient list, comparison rules, the exchange keys and the drawing blocks
// with refused versions and damaged coefficient counts.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/BuildupWashoff.h"

using namespace SysEntity;
using rectest::KeyOrder;
using vtest::FilerSeq;

namespace {

// Builds the text array that SetDblcoeff and GetDblcoeff work with.
CStringArray Texts(std::initializer_list<const wchar_t*> items) {
  CStringArray a;
  for (const wchar_t* t : items) a.Add(t);
  return a;
}

// The coefficients as GetDblcoeff hands them out, joined by "|".
std::wstring Coeffs(const CEDBuildup& b) {
  // GetDblcoeff adds to the array it is given, so a new one is used for each call.
  CStringArray a;
  b.GetDblcoeff(a);
  std::wstring joined;
  for (const CString& c : a) joined += (joined.empty() ? L"" : L"|") + c.str();
  return joined;
}

// Every field differs from its default, so a copy or a load that forgets one no longer equals this
// record. A new record is built on each call, which lets tests change theirs and compare with
// another.
CEDBuildup SampleBuildup() {
  CEDBuildup b;
  b.SetPollut(L"TSS");
  b.SetNormalizer(eNormalizerCurb);
  b.SetFuncType(CEDBuildup::eBuildupSat);
  b.SetDblcoeff(Texts({L"10", L"0.5", L"1"}));
  b.SetMaxDays(5);
  b.SetInitbuildup(2.5);
  return b;
}

// As with the build-up sample, no field is left at its default.
CEDWashoff SampleWashoff() {
  CEDWashoff w;
  w.SetPollut(L"TSS");
  w.SetFuncType(CEDWashoff::eWashoffEmc);
  w.SetCoeff(0.8);
  w.SetExpon(1.2);
  w.SetSweepEffic(30);
  w.SetBmpEffic(40);
  return w;
}

// The drawing form of SampleBuildup: version, pollutant, normaliser 1 (curb), function 3
// (saturation), the number of coefficients and their texts, then maximum days and initial
// build-up. Other versions are passed in to test the refusal.
FilerSeq BuildupBlock(Adesk::UInt32 version = 100010) {
  return FilerSeq().u32(version).str(L"TSS").i32(1).i32(3).i32(3).str(L"10").str(L"0.5").str(L"1").dbl(5).dbl(2.5);
}

FilerSeq WashoffBlock(Adesk::UInt32 version = 100010) {
  // Function 3 is eWashoffEmc; the four numbers follow in the order coefficient, exponent,
  // sweeping, BMP. There is no list and so no count.
  return FilerSeq().u32(version).str(L"TSS").i32(3).dbl(0.8).dbl(1.2).dbl(30).dbl(40);
}

// ---------------------------------------------------------------- defaults and setters

TEST(BuildupWashoff, Defaults) {
  const CEDBuildup b;
  EXPECT_EQ(b.GetPollut(), L"");
  EXPECT_EQ(b.GetNormalizer(), eNormalizerArea);
  EXPECT_EQ(b.GetFuncType(), CEDBuildup::eBuildupExp);
  // A new record already holds three coefficients, each the text "0".
  EXPECT_EQ(Coeffs(b), L"0|0|0");
  EXPECT_EQ(b.GetMaxDays(), 0.0);
  EXPECT_EQ(b.GetInitbuildup(), 0.0);

  const CEDWashoff w;
  EXPECT_EQ(w.GetPollut(), L"");
  EXPECT_EQ(w.GetFuncType(), CEDWashoff::eWashoffExp);
  for (double v : {w.GetCoeff(), w.GetExpon(), w.GetSweepEffic(), w.GetBmpEffic()}) EXPECT_EQ(v, 0.0);

  EXPECT_STREQ(CEDBuildup::FuncKeyword(CEDBuildup::eBuildupExp), L"EXP");
  EXPECT_STREQ(CEDBuildup::FuncKeyword(CEDBuildup::eBuildupExt), L"EXT");
  EXPECT_STREQ(CEDWashoff::FuncKeyword(CEDWashoff::eWashoffRc), L"RC");
  EXPECT_STREQ(NormalizerKeyword(eNormalizerCurb), L"CURB");
  // A number that has no keyword, such as 5 or -1, gives an empty text.
  EXPECT_STREQ(CEDBuildup::FuncKeyword(static_cast<CEDBuildup::BuildupType>(5)), L"");
  EXPECT_STREQ(NormalizerKeyword(static_cast<NormalizerType>(-1)), L"");
}

TEST(BuildupWashoff, SetterRefusals) {
  // All cases work on these two records in turn. Nothing is reset between them, so the comparison
  // after the loop covers every refusal at once.
  CEDBuildup b = SampleBuildup();
  CEDWashoff w = SampleWashoff();
  struct {
    const char* label;
    // The lambdas hold b and w by reference and act only when the loop calls them.
    std::function<int()> set;
    int result;
  } const cases[] = {
      {"two coefficients", [&] { return b.SetDblcoeff(Texts({L"1", L"2"})); }, 0},
      {"four coefficients", [&] { return b.SetDblcoeff(Texts({L"1", L"2", L"3", L"4"})); }, 0},
      {"negative maximum days", [&] { return b.SetMaxDays(-1); }, 0},
      {"blank build-up pollutant", [&] { return static_cast<int>(b.SetPollut(L"  ")); }, 0},
      {"blank wash-off pollutant", [&] { return static_cast<int>(w.SetPollut(L"")); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.set(), c.result);
  }
  // Every refusal kept the value.
  EXPECT_TRUE(b == SampleBuildup());
  EXPECT_TRUE(w == SampleWashoff());

  // Zero is the smallest number of days accepted; -1 was refused above.
  EXPECT_EQ(b.SetMaxDays(0), 1);
  EXPECT_EQ(b.GetMaxDays(), 0.0);
  EXPECT_EQ(b.SetDblcoeff(Texts({L"1", L"2", L"3"})), 1);
  EXPECT_EQ(Coeffs(b), L"1|2|3");
  // Blanks around the name are dropped before it is kept, which is also why a name made only of
  // blanks counts as empty and is refused.
  EXPECT_TRUE(b.SetPollut(L" BOD "));
  EXPECT_EQ(b.GetPollut(), L"BOD");
  EXPECT_TRUE(w.SetPollut(L" BOD "));
  EXPECT_EQ(w.GetPollut(), L"BOD");
}

TEST(BuildupWashoff, GetDblcoeffAppends) {
  CStringArray out = Texts({L"x"});
  // The result is the number of coefficients in the record, 3, not the size of the array, which
  // grows from 1 to 4.
  EXPECT_EQ(SampleBuildup().GetDblcoeff(out), 3);
  ASSERT_EQ(out.GetSize(), 4);
  EXPECT_EQ(out[0], L"x");
  EXPECT_EQ(out[1], L"10");

  // A record holding two coefficients (as a file may give them) hands out
  // three "0.0" and says it holds two.
  CEDBuildup two;
  // SetDblcoeff refuses two texts, so such a record can only be made here by loading, where "^"
  // separates the coefficients.
  ASSERT_EQ(vtest::LoadRecordXml(two, "<Root><BuildupDblcoeff>1^2</BuildupDblcoeff></Root>"), 1);
  CStringArray zeros = Texts({L"x"});
  EXPECT_EQ(two.GetDblcoeff(zeros), 2);
  ASSERT_EQ(zeros.GetSize(), 4);
  // Starts at 1 because element 0 is the "x" that was there before the call.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(zeros[i], L"0.0");
}

// ---------------------------------------------------------------- comparison and copying

TEST(BuildupWashoff, ComparisonRules) {
  // The numbers put the tolerance between 0.0009 and 0.002: 5.0009 still equals 5, and 5.002 does
  // not. Coefficients are compared as texts instead, so "1E0" differs from "1" although both are
  // the same number.
  struct {
    const char* label;
    void (*change)(CEDBuildup&);
    bool equal;
  } const buildups[] = {
      {"pollutant in other case", [](CEDBuildup& b) { b.SetPollut(L"tss"); }, true},
      {"same number in other text", [](CEDBuildup& b) { b.SetDblcoeff(Texts({L"10", L"0.5", L"1E0"})); }, false},
      {"other pollutant", [](CEDBuildup& b) { b.SetPollut(L"BOD"); }, false},
      {"normaliser", [](CEDBuildup& b) { b.SetNormalizer(eNormalizerArea); }, false},
      {"function", [](CEDBuildup& b) { b.SetFuncType(CEDBuildup::eBuildupPow); }, false},
      {"other coefficient", [](CEDBuildup& b) { b.SetDblcoeff(Texts({L"10", L"0.5", L"2"})); }, false},
      {"maximum days +0.0009", [](CEDBuildup& b) { b.SetMaxDays(5.0009); }, true},
      {"maximum days +0.002", [](CEDBuildup& b) { b.SetMaxDays(5.002); }, false},
      {"initial build-up -0.0009", [](CEDBuildup& b) { b.SetInitbuildup(2.4991); }, true},
      {"initial build-up +0.002", [](CEDBuildup& b) { b.SetInitbuildup(2.502); }, false},
  };
  for (const auto& c : buildups) {
    SCOPED_TRACE(c.label);
    // Each case starts from a new sample, so the changes do not add up.
    CEDBuildup b = SampleBuildup();
    c.change(b);
    EXPECT_EQ(b == SampleBuildup(), c.equal);
    // The inequality operator is tested on its own, so the two cannot drift apart.
    EXPECT_EQ(b != SampleBuildup(), !c.equal);
  }
  // Texts of the coefficients compare ignoring case.
  CEDBuildup lower = SampleBuildup();
  // Both lists have the same letters in different case, in a number as well as in plain text.
  CEDBuildup upper = SampleBuildup();
  lower.SetDblcoeff(Texts({L"1e3", L"a", L"1"}));
  upper.SetDblcoeff(Texts({L"1E3", L"A", L"1"}));
  EXPECT_TRUE(lower == upper);
  // Lists of other lengths never compare equal.
  CEDBuildup shorter;
  // Two zeros match the first two defaults, so only the length sets the lists apart.
  ASSERT_EQ(vtest::LoadRecordXml(shorter, "<Root><BuildupDblcoeff>0^0</BuildupDblcoeff></Root>"), 1);
  EXPECT_FALSE(shorter == CEDBuildup());

  // Unlike for build-up, the case of the pollutant's name counts here: "tss" and "TSS" are
  // different. The numbers have the same kind of tolerance, with 0.8009 equal to 0.8 and 0.802
  // not.
  struct {
    const char* label;
    void (*change)(CEDWashoff&);
    bool equal;
  } const washoffs[] = {
      {"pollutant in other case", [](CEDWashoff& w) { w.SetPollut(L"tss"); }, false},
      {"function", [](CEDWashoff& w) { w.SetFuncType(CEDWashoff::eWashoffExp); }, false},
      {"coefficient +0.0009", [](CEDWashoff& w) { w.SetCoeff(0.8009); }, true},
      {"coefficient +0.002", [](CEDWashoff& w) { w.SetCoeff(0.802); }, false},
      {"exponent +0.002", [](CEDWashoff& w) { w.SetExpon(1.202); }, false},
      {"sweeping +0.002", [](CEDWashoff& w) { w.SetSweepEffic(30.002); }, false},
      {"BMP -0.0009", [](CEDWashoff& w) { w.SetBmpEffic(39.9991); }, true},
      {"BMP +0.002", [](CEDWashoff& w) { w.SetBmpEffic(40.002); }, false},
  };
  for (const auto& c : washoffs) {
    SCOPED_TRACE(c.label);
    CEDWashoff w = SampleWashoff();
    c.change(w);
    EXPECT_EQ(w == SampleWashoff(), c.equal);
    EXPECT_EQ(w != SampleWashoff(), !c.equal);
  }
}

TEST(BuildupWashoff, CopyTakesEveryField) {
  const CEDBuildup b(SampleBuildup());
  EXPECT_TRUE(b == SampleBuildup());
  // Checks the texts themselves, because the comparison above ignores their case.
  EXPECT_EQ(Coeffs(b), L"10|0.5|1");
  CEDBuildup assigned;
  assigned = SampleBuildup();
  EXPECT_TRUE(assigned == SampleBuildup());
  // An assignment that emptied its own list before copying would lose the three texts here.
  CEDBuildup& self = assigned;
  assigned = self;  // changes nothing
  EXPECT_EQ(Coeffs(assigned), L"10|0.5|1");

  // The list is replaced, not appended to.
  CEDBuildup two;
  // The target holds three texts and the source two, so appending would leave five and the
  // comparison would fail.
  ASSERT_EQ(vtest::LoadRecordXml(two, "<Root><BuildupDblcoeff>1^2</BuildupDblcoeff></Root>"), 1);
  assigned = two;
  EXPECT_TRUE(assigned == two);

  const CEDWashoff w(SampleWashoff());
  EXPECT_TRUE(w == SampleWashoff());
  CEDWashoff wa;
  wa = SampleWashoff();
  EXPECT_TRUE(wa == SampleWashoff());
}

// ---------------------------------------------------------------- property exchange

TEST(BuildupWashoff, ExchangeKeysAndRoundTrip) {
  // Maximum days come before the coefficients here, while the drawing block has them after, so the
  // two orders must not be mixed up.
  EXPECT_EQ(KeyOrder(CEDBuildup()),
            "BuildupPollut BuildupNormalizer BuildupFuncType BuildupMaxDays BuildupDblcoeff BuildupInitbuildup");
  EXPECT_EQ(KeyOrder(CEDWashoff()),
            "WashoffPollut WashoffFuncType WashoffCoeff WashoffExpon WashoffSweepEffic WashoffBmpEffic");
  CEDBuildup b = SampleBuildup();
  // The whole list goes into one text under a single key, joined by "^".
  EXPECT_NE(vtest::StoreRecordXml(b).find("<BuildupDblcoeff>10^0.5^1</BuildupDblcoeff>"), std::string::npos);
  EXPECT_TRUE(vtest::RoundTripXml(b) == SampleBuildup());
  CEDWashoff w = SampleWashoff();
  EXPECT_TRUE(vtest::RoundTripXml(w) == SampleWashoff());
  // Both answer 1 without testing the exchange; a null one changes nothing.
  EXPECT_EQ(b.DoExchange(nullptr), 1);
  // The build-up and wash-off records answer 1 here, where the aquifer record answers 0.
  EXPECT_EQ(w.DoExchange(nullptr), 1);
  EXPECT_TRUE(b == SampleBuildup());
}

TEST(BuildupWashoff, ExchangeLoadTrimsAndSplits) {
  CEDBuildup b;
  // The blanks around the list are dropped before it is split, so the first and last coefficients
  // come out as "10" and "1".
  ASSERT_EQ(vtest::LoadRecordXml(b, "<Root><BuildupPollut> TSS </BuildupPollut>"
                                    "<BuildupDblcoeff>  10^0.5^1  </BuildupDblcoeff></Root>"),
            1);
  EXPECT_EQ(b.GetPollut(), L"TSS");
  EXPECT_EQ(Coeffs(b), L"10|0.5|1");

  // An empty text empties the list; a missing key keeps it.
  CEDBuildup emptied = SampleBuildup();
  ASSERT_EQ(vtest::LoadRecordXml(emptied, "<Root><BuildupDblcoeff/></Root>"), 1);
  CStringArray none;
  // The result is the number of coefficients held, so 0 shows that the three of the sample are
  // gone.
  EXPECT_EQ(emptied.GetDblcoeff(none), 0);
  CEDBuildup kept = SampleBuildup();
  // Only the key that is present changes the record, so a partial text can be loaded over existing
  // values.
  ASSERT_EQ(vtest::LoadRecordXml(kept, "<Root><BuildupMaxDays>3</BuildupMaxDays></Root>"), 1);
  EXPECT_EQ(Coeffs(kept), L"10|0.5|1");
  EXPECT_EQ(kept.GetMaxDays(), 3.0);

  CEDWashoff w;
  ASSERT_EQ(vtest::LoadRecordXml(w, "<Root><WashoffPollut> tss </WashoffPollut></Root>"), 1);
  // The name is trimmed, but its case is kept.
  EXPECT_EQ(w.GetPollut(), L"tss");
}

// ---------------------------------------------------------------- drawing blocks

TEST(BuildupWashoff, DrawingBlocks) {
  // Compares what is written, value by value, with the blocks built by hand. The reading below
  // starts from those same blocks, so writer and reader are held to one layout and not merely to
  // each other.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleBuildup()), BuildupBlock()));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleWashoff()), WashoffBlock()));

  AcDbMemFiler bf = BuildupBlock().Filer();
  CEDBuildup b;
  ASSERT_EQ(b.DwgInFields(&bf), Acad::eOk);
  EXPECT_TRUE(b == SampleBuildup());
  EXPECT_EQ(Coeffs(b), L"10|0.5|1");  // replaced, not appended to the defaults

  AcDbMemFiler wf = WashoffBlock().Filer();
  CEDWashoff w;
  ASSERT_EQ(w.DwgInFields(&wf), Acad::eOk);
  EXPECT_TRUE(w == SampleWashoff());
}

TEST(BuildupWashoff, RefusedVersionLeavesTheRecord) {
  AcDbMemFiler bf = BuildupBlock(100011).Filer();
  CEDBuildup b;
  EXPECT_EQ(b.DwgInFields(&bf), Acad::eInvalidDwgVersion);
  // The rest of the block is well formed and holds the sample's values, so a reader that went on
  // after the version would change the record.
  EXPECT_TRUE(b == CEDBuildup());
  EXPECT_EQ(bf.position(), 1);  // nothing read after the version word

  AcDbMemFiler wf = WashoffBlock(100011).Filer();
  CEDWashoff w;
  EXPECT_EQ(w.DwgInFields(&wf), Acad::eInvalidDwgVersion);
  EXPECT_TRUE(w == CEDWashoff());
}

TEST(BuildupWashoff, DamagedCoefficientCount) {
  // Lets the count and the number of texts disagree. The two closing numbers are always there, so
  // a reader that runs past the texts meets a value of another type.
  auto block = [](Adesk::Int32 count, int texts) {
    FilerSeq s = FilerSeq().u32(100010).str(L"TSS").i32(1).i32(3).i32(count);
    for (int i = 0; i < texts; ++i) s.str(L"7");
    return s.dbl(5).dbl(2.5);
  };
  // With count 5 and three texts, the fourth read meets the number 5 and gives eFilerError. With
  // count 4, one text and nothing behind it, the data ends and the status is eEndOfFile. A reader
  // that took -1 for an empty list would go on to the closing numbers and report success.
  struct {
    const char* label;
    FilerSeq values;
    Acad::ErrorStatus status;
  } const cases[] = {
      {"negative count", block(-1, 0), Acad::eFilerError},
      {"count beyond the texts", block(5, 3), Acad::eFilerError},
      {"huge count", block(0x7fffffff, 3), Acad::eFilerError},
      {"count but no values left", FilerSeq().u32(100010).str(L"TSS").i32(1).i32(3).i32(4).str(L"7"), Acad::eEndOfFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    AcDbMemFiler filer = c.values.Filer();
    CEDBuildup b;
    EXPECT_EQ(b.DwgInFields(&filer), c.status);
    // The values before the count are read, the list and what follows are not.
    EXPECT_EQ(b.GetPollut(), L"TSS");
    EXPECT_EQ(b.GetFuncType(), CEDBuildup::eBuildupSat);
    // Holds even where three texts "7" were read before the failure: a list that is not complete
    // must not replace the old one, even in part.
    EXPECT_EQ(Coeffs(b), L"0|0|0");
    // Still the default and not 5, so reading stopped at the list.
    EXPECT_EQ(b.GetMaxDays(), 0.0);
  }

  // A failed text keeps its field; the failure is the result.
  const FilerSeq good = BuildupBlock();
  // The filer counts from 1: the version is the first value and the pollutant the second, so the
  // name is what fails to load.
  AcDbMemFiler failing = good.FilerFailingAt(2);
  CEDBuildup named;
  // A name other than the default and other than the block's "TSS", so the check below can tell a
  // kept name from a cleared or loaded one.
  named.SetPollut(L"BOD");
  EXPECT_EQ(named.DwgInFields(&failing), Acad::eFilerError);
  EXPECT_EQ(named.GetPollut(), L"BOD");
}

}  // namespace
