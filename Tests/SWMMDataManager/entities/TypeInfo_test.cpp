// The model-kind registry and its DMPub lookups.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DMPub.h"
#include "entities/DataSourceName.h"

using namespace SysEntity;

namespace {

// Every row of the table round-trips: kind -> type string -> kind, whatever
// the case of the text; the display name and the visibility come with it.
TEST(TypeInfo, EveryKindRoundTripsThroughItsTypeString) {
  for (const ZelTypeRow& row : kTypeTable) {
    SCOPED_TRACE(row.typeString);
    EXPECT_EQ(DMPub::GetTypeString(row.kind), row.typeString);
    EXPECT_EQ(DMPub::GetTypeShowName(row.kind), row.showName);
    EXPECT_EQ(DMPub::GetTypeEnum(row.typeString), row.kind);
    CString upper(row.typeString);
    EXPECT_EQ(DMPub::GetTypeEnum(upper.MakeUpper()), row.kind);
    EXPECT_EQ(DMPub::GetTypeVisiable(row.kind), row.kind <= eSubcatchJS ? eVTypeVisible : eVTypeHidden);
    EXPECT_EQ(DMPub::GetTypeVersion(row.kind), L"3.0");
  }
}

TEST(TypeInfo, LookupCases) {
  struct {
    const wchar_t* text;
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
    EXPECT_EQ(DMPub::GetTypeEnum(c.text), c.kind);
  }

  EXPECT_EQ(DMPub::GetTypeString(eRecoveryPattern), L"eRecoveryPattern");
  EXPECT_EQ(DMPub::GetTypeShowName(eLidControl), L"lid控制");
  for (const int outside : {-1, 40, 1000}) {
    SCOPED_TRACE(outside);
    const ZelTypeDef kind = static_cast<ZelTypeDef>(outside);
    EXPECT_EQ(DMPub::GetTypeString(kind), L"");
    EXPECT_EQ(DMPub::GetTypeShowName(kind), L"");
    EXPECT_EQ(DMPub::GetTypeVisiable(kind), eVTypeUnknown);
  }
  EXPECT_EQ(DMPub::GetTypeVersion(kNoType), L"3.0");
}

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
  GTEST_FLAG_SET(death_test_style, "threadsafe");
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

TEST(DataSourceName, OneNameForEveryValue) {
  EXPECT_EQ(DataSourceTypeByName(L"潮水曲线"), 0);
  EXPECT_EQ(DataSourceTypeByName(L"anything"), 0);
  EXPECT_EQ(DataSourceTypeToName(CDMOptions::eTideCurve), L"潮水曲线");
  EXPECT_EQ(DataSourceTypeToName(static_cast<enum CDMOptions::DataSourceType>(7)), L"潮水曲线");
}

}  // namespace
