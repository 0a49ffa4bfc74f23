// The model-kind registry and its DMPub lookups.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DMPub.h"
#include "entities/DataSourceName.h"

using namespace SysEntity;

namespace {

// One row of the registry, written out here rather than taken from the code's
// own table, so that a wrong row in the code fails.
struct KindRow {
  // The number is kept apart from the enumerator, so renumbering a kind fails the test even though
  // its name still compiles.
  int value;
  ZelTypeDef kind;
  const wchar_t* typeString;
  const wchar_t* showName;
  // 1 stands for eVTypeVisible and 0 for eVTypeHidden. The third answer, eVTypeUnknown, belongs to
  // values without a row and is tested separately.
  int visible;
};

// The rows run from 0 to 39 without a gap. Kinds 0 to 14 are visible and those from 15 on are
// hidden, so 40 is the first value past the end. A new kind needs its row here as well as in the
// code.
const KindRow kRows[] = {
    {0, eNode, L"eNode", L"节点", 1},
    {1, eOutfall, L"eOutfall", L"排放口", 1},
    {2, eStorage, L"eStorage", L"蓄水设施", 1},
    {3, eDivider, L"eDivider", L"分流器", 1},
    {4, eLink, L"eLink", L"管渠", 1},
    {5, eConduit, L"eConduit", L"渠道", 1},
    {6, ePump, L"ePump", L"水泵", 1},
    {7, eOrifice, L"eOrifice", L"孔口", 1},
    {8, eWeir, L"eWeir", L"堰", 1},
    {9, eTOutlet, L"eTOutlet", L"出水口", 1},
    {10, eGage, L"eGage", L"雨量计", 1},
    {11, eSubarea, L"eSubarea", L"子面积", 1},
    {12, eSubcatch, L"eSubcatch", L"汇水区域", 1},
    {13, eSubcatchWS, L"eSubcatchWS", L"污水地块", 1},
    {14, eSubcatchJS, L"eSubcatchJS", L"给水地块", 1},
    {15, ePollut, L"ePollut", L"污染物", 0},
    {16, eTemperature, L"eTemperature", L"温度", 0},
    {17, eWind, L"eWind", L"风", 0},
    {18, eSnow, L"eSnow", L"雪", 0},
    {19, eEvaporation, L"eEvaporation", L"蒸发对象", 0},
    {20, eAquifer, L"eAquifer", L"含水层", 0},
    {21, ePattern, L"ePattern", L"排水变化模式", 0},
    {22, eUnitHyd, L"eUnitHyd", L"单位水文", 0},
    {23, eTranSecttion, L"eTranSecttion", L"横剖面", 0},
    {24, eLidControl, L"eLidControl", L"lid控制", 0},
    {25, eCurveCtrl, L"eCurveCtrl", L"控制曲线", 0},
    {26, eCurveDistri, L"eCurveDistri", L"分流曲线", 0},
    {27, eCurvePump, L"eCurvePump", L"水泵曲线", 0},
    {28, eCurveProperty, L"eCurveProperty", L"性能曲线", 0},
    {29, eCurveShape, L"eCurveShape", L"形状曲线", 0},
    {30, eCurveStore, L"eCurveStore", L"蓄水曲线", 0},
    {31, eCurveTide, L"eCurveTide", L"潮水曲线", 0},
    {32, eTimeSeries, L"eTimeSeries", L"雨量数据", 0},
    {33, eCtrlStr, L"eCtrlStr", L"水力控制", 0},
    {34, eLandUse, L"eLandUse", L"土地利用", 0},
    {35, eTSFlowGross, L"eTSFlowGross", L"直接流量", 0},
    {36, eUnderSurface, L"eUnderSurface", L"传统下垫面", 0},
    {37, eTSTemperature, L"eTSTemperature", L"温度曲线", 0},
    {38, eTSEvaporation, L"eTSEvaporation", L"蒸发曲线", 0},
    {39, eRecoveryPattern, L"eRecoveryPattern", L"土壤恢复模式", 0},
};

// Every kind has its row: value, type string (round-tripping whatever the case
// of the text), display name and visibility.
TEST(TypeInfo, EveryKindHasItsRow) {
  // A kind added to the registry without a row here stops the build, so the loop below cannot
  // silently pass over it.
  static_assert(sizeof(kRows) / sizeof(kRows[0]) == kTypeCount, "one row per kind");
  for (const KindRow& row : kRows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(static_cast<int>(row.kind), row.value);
    EXPECT_EQ(DMPub::GetTypeString(row.kind), CString(row.typeString));
    EXPECT_EQ(DMPub::GetTypeShowName(row.kind), CString(row.showName));
    EXPECT_EQ(DMPub::GetTypeEnum(row.typeString), row.kind);
    CString upper(row.typeString);
    // MakeUpper changes the string in place and returns it, which is why a CString copy is made of
    // the constant text. Looking up ENODE must give the same kind as eNode.
    EXPECT_EQ(DMPub::GetTypeEnum(upper.MakeUpper()), row.kind);
    EXPECT_EQ(DMPub::GetTypeVisiable(row.kind), row.visible ? eVTypeVisible : eVTypeHidden);
    // The version does not depend on the kind: the same text is expected for each row.
    EXPECT_EQ(DMPub::GetTypeVersion(row.kind), L"3.0");
  }
}

TEST(TypeInfo, LookupCases) {
  struct {
    const wchar_t* text;
    // The kind is held as an int so that -1, the answer for a text that matches nothing, can stand
    // beside the enumerators.
    int kind;
  } const byText[] = {
      {L"ENODE", eNode},
      {L"eTranSecttion", eTranSecttion},
      {L"eTransection", -1},  // the stored spelling has a capital S and a doubled t
      {L"", -1},
      {L" eNode", -1},  // no trimming
      {L"eRecoveryPattern", eRecoveryPattern},
  };
  for (const auto& c : byText) {
    SCOPED_TRACE(c.text);
    // Case is the one difference the lookup forgives. A leading space, another spelling or an
    // empty text gives -1, so a caller must trim its text first and check the result before using
    // it as a kind.
    EXPECT_EQ(DMPub::GetTypeEnum(c.text), c.kind);
  }

  EXPECT_EQ(DMPub::GetTypeString(eRecoveryPattern), L"eRecoveryPattern");
  EXPECT_EQ(DMPub::GetTypeShowName(eLidControl), L"lid控制");
  // One value below the range, the first one above it (the last kind is 39) and one far above. The
  // lookups must check both ends and answer with an empty text or eVTypeUnknown.
  for (const int outside : {-1, 40, 1000}) {
    SCOPED_TRACE(outside);
    const ZelTypeDef kind = static_cast<ZelTypeDef>(outside);
    EXPECT_EQ(DMPub::GetTypeString(kind), L"");
    EXPECT_EQ(DMPub::GetTypeShowName(kind), L"");
    EXPECT_EQ(DMPub::GetTypeVisiable(kind), eVTypeUnknown);
  }
  // Unlike the names, the version is given even for the value that stands for no kind.
  EXPECT_EQ(DMPub::GetTypeVersion(kNoType), L"3.0");
}

// A kind has three names here: the element around its solutions, the element of a single solution
// and the key that holds a solution's name. Kinds without such names give three empty texts, so a
// caller has to test for empty before using them. The time series go by city and so follow a
// pattern of their own.
TEST(TypeInfo, SolutionElementNames) {
  struct {
    ZelTypeDef kind;
    const wchar_t* all;
    const wchar_t* one;
    const wchar_t* nameKey;
  } const cases[] = {
      {eLidControl, L"LidControlSolutions", L"LidControlSolution", L"SolutionName"},
      {eTimeSeries, L"Citys", L"City", L"CityName"},
      {eLandUse, L"LandUseSolutions", L"LandUseSolution", L"SolutionName"},
      {eCtrlStr, L"", L"", L""},
      {kNoType, L"", L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(DMPub::GetSlnsVariantDispString(c.kind), c.all);
    EXPECT_EQ(DMPub::GetSlnVariantDispString(c.kind), c.one);
    EXPECT_EQ(DMPub::GetSlnNameVariantDispString(c.kind), c.nameKey);
  }
}

// The visibility fills the registry itself when it is the first lookup of the
// process (checked in a fresh process of this program).
TEST(TypeInfoDeathTest, VisibilityAsFirstLookupOfTheProcess) {
  // The threadsafe style runs the program again for the child process, so the registry there has
  // not been filled by earlier tests. A child that is merely forked would inherit whatever the
  // tests before this one had already looked up.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code, 0 when all four lookups are right and 1 otherwise.
  // The first of them is the one that has to fill the registry; the others cover the last visible
  // kind, the first hidden one and the first value past the end.
  EXPECT_EXIT(
      {
        const bool ok = DMPub::GetTypeVisiable(eNode) == eVTypeVisible &&
                        DMPub::GetTypeVisiable(eSubcatchJS) == eVTypeVisible &&
                        DMPub::GetTypeVisiable(ePollut) == eVTypeHidden &&
                        DMPub::GetTypeVisiable(static_cast<ZelTypeDef>(40)) == eVTypeUnknown;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The lookup gives the same answer in both directions whatever it is passed: an unrelated text
// still gives 0, and a value of 7 still gives the one name. Neither result can therefore be used
// to detect bad input.
TEST(DataSourceName, OneNameForEveryValue) {
  EXPECT_EQ(DataSourceTypeByName(L"潮水曲线"), 0);
  EXPECT_EQ(DataSourceTypeByName(L"anything"), 0);
  EXPECT_EQ(DataSourceTypeToName(CDMOptions::eTideCurve), L"潮水曲线");
  EXPECT_EQ(DataSourceTypeToName(static_cast<enum CDMOptions::DataSourceType>(7)), L"潮水曲线");
}

}  // namespace
