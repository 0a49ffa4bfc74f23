// The time pattern: defaults, the factor list, the exchange keys and the
// drawing block with damaged counts.
#include <gtest/gtest.h>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/DtFmt.h"
#include "entities/Pattern.h"
#include "entities/PxFields.h"

using namespace SysEntity;
using rectest::KeyOrder;
using rectest::State;
using vtest::FilerSeq;

namespace {

AcArray<double> Factors(std::initializer_list<double> values) { return AcArray<double>(values); }

// Drops the count that GetfactorArr also returns and hands the list back by value, so that a test
// can compare it in one expression.
AcArray<double> FactorsOf(const CEDPattern& p) {
  AcArray<double> f;
  p.GetfactorArr(f);
  return f;
}

// Leading values of a pattern's drawing block, with the kind last. The tests append the pattern
// type, the factor count and then the factors, in that order.
FilerSeq Head(ZelTypeDef kind = ePattern) {
  return FilerSeq().u32(100010).u32(100010).str(L"P1").str(L"").str(L"").i32(kind);
}

}  // namespace

TEST(Pattern, Defaults) {
  CEDPattern p;
  EXPECT_EQ(p.GetType(), ePattern);
  EXPECT_EQ(p.GetPatType(), ePatternMonthly);
  // The list starts with a 9 so that the getter has to replace the caller's content: a 9 left in
  // it would fail the loop below.
  AcArray<double> f = Factors({9});
  EXPECT_EQ(p.GetfactorArr(f), 12);
  for (double v : f) EXPECT_DOUBLE_EQ(v, 1.0);
}

TEST(Pattern, FactorsAndCopy) {
  CEDPattern p;
  p.SetId(L"P1");
  p.SetType(eRecoveryPattern);
  EXPECT_TRUE(p.SetPatType(ePatternHourly));
  // Two factors are accepted for an hourly pattern, so the list length is not tied to the pattern
  // type.
  EXPECT_TRUE(p.SetfactorArr(Factors({0.5, 1.5})));
  EXPECT_TRUE(FactorsOf(p) == Factors({0.5, 1.5}));

  const CEDPattern copy(p);
  EXPECT_EQ(copy.GetType(), eRecoveryPattern);
  EXPECT_EQ(State(copy), State(p));
}

TEST(Pattern, Exchange) {
  EXPECT_EQ(KeyOrder(CEDPattern()), "ID sDesc sTag AcadHandle PatternType CoefficientDataArr");
  CEDPattern p;
  p.SetPatType(ePatternDaily);
  p.SetfactorArr(Factors({1, 2.5, 3}));
  // The closing "<" in the searched text proves that nothing follows the third number. Numbers are
  // written with six decimals and bare commas.
  EXPECT_NE(vtest::StoreRecordXml(p).find("<CoefficientDataArr>1.000000,2.500000,3.000000<"), std::string::npos);
  const CEDPattern back = vtest::RoundTripXml(p);
  EXPECT_EQ(back.GetPatType(), ePatternDaily);
  EXPECT_TRUE(FactorsOf(back) == Factors({1, 2.5, 3}));

  // The list text is trimmed before it is read; a missing key keeps the factors.
  CEDPattern trimmed;
  ASSERT_EQ(vtest::LoadRecordXml(trimmed, "<Root><CoefficientDataArr> 0.5,2 </CoefficientDataArr></Root>"), 1);
  EXPECT_TRUE(FactorsOf(trimmed) == Factors({0.5, 2}));
  CEDPattern missing;
  // The number 3 has to arrive as the weekend type, while the twelve default factors stay.
  ASSERT_EQ(vtest::LoadRecordXml(missing, "<Root><PatternType>3</PatternType></Root>"), 1);
  EXPECT_EQ(missing.GetPatType(), ePatternWeekend);
  EXPECT_EQ(FactorsOf(missing).length(), 12);
}

TEST(Pattern, DrawingBlock) {
  CEDPattern p;
  p.SetId(L"P1");
  p.SetPatType(ePatternDaily);
  p.SetfactorArr(Factors({1, 2, 3, 4, 5, 6, 7}));
  // The daily type is stored as 1, then comes the count 7, then seven doubles.
  const FilerSeq seven = Head().i32(1).i32(7).dbl(1).dbl(2).dbl(3).dbl(4).dbl(5).dbl(6).dbl(7);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(p), seven));

  AcDbMemFiler in = seven.Filer();
  // A fresh pattern is monthly with twelve factors, so both the type and the list must come from
  // the block.
  CEDPattern read;
  ASSERT_EQ(read.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.GetPatType(), ePatternDaily);
  EXPECT_TRUE(FactorsOf(read) == Factors({1, 2, 3, 4, 5, 6, 7}));
}

TEST(Pattern, DamagedCountsKeepTheFactors) {
  struct Case {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
  };
  // A count of -1 is refused although a value follows it. A count of 1000000 with two values runs
  // into the end of the data, and a double where the count belongs is a filer error.
  const Case cases[] = {
      {"negative count", Head().i32(0).i32(-1).dbl(2), Acad::eFilerError},
      {"count beyond the values", Head().i32(0).i32(1000000).dbl(2).dbl(3), Acad::eEndOfFile},
      {"count of the wrong kind", Head().i32(0).dbl(2), Acad::eFilerError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbMemFiler in = c.block.Filer();
    CEDPattern p;
    EXPECT_EQ(p.DwgInFields(&in), c.status);
    // Twelve is the default length, so a failed read must not leave the list emptied or half
    // filled.
    EXPECT_EQ(FactorsOf(p).length(), 12);
  }
}

// The exchange reads number lists as CDtFmt does, piece by piece.
TEST(Pattern, NumberListTextReadsAsValueText) {
  for (const wchar_t* text : {L"", L"1", L"1,2.5,3", L",5", L"1,", L",,", L"a,2", L"1 , 2", L"-3.5e2x,0x10,inf",
                              L"1.5abc,7", L"1;2,3"}) {
    SCOPED_TRACE(testing::PrintToString(CString(text)));
    // The 42 occurs in none of the texts; if ReadNumberList appended instead of replacing, it
    // would show up here.
    AcArray<double> expected, actual({42});
    // The expected list comes from CDtFmt itself, so the test pins the agreement of the two
    // readers and not how a piece such as "a" or "0x10" is read.
    CDtFmt(CString(text)).GetDblArr(expected);
    ReadNumberList(text, actual);
    EXPECT_TRUE(actual == expected);
  }
}
