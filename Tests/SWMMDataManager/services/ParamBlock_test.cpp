// Parameter blocks: label, unit and value texts, design flows, the sewage
// total variation coefficient, and the blocks of built drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "Support/DrawingBuilder.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Vo/FndBase.h"
#include "services/EntDataIO.h"
#include "services/ParamBlock.h"

namespace {

using vtest::DrawingBuilder;
using Texts = std::vector<std::pair<CString, CString>>;

// The type number selects name and unit, separately for A and B. The combined form puts the unit
// in brackets and the colon last; where there is no unit, as with B of type 1, the brackets go
// too.
TEST(ParamBlockTexts, NamesAndUnits) {
  using G = GsParamBlockData;
  using W = WsParamBlockData;
  // The unknown types show a difference that callers can see: the plain name with a colon gives
  // ":" alone, while the combined form gives an empty text. For WsParamBlockData type 2 is unknown
  // as well, although it lies between known ones.
  const struct {
    const char* what;
    CString actual;
    CString expected;
  } cases[] = {
      {"GS A 0", G::GetAParamName(0, false), L"人口密度"},
      {"GS A 0 colon", G::GetAParamName(0, true), L"人口密度:"},
      {"GS A 0 unit", G::GetAParamUnit(0), L"人/ha"},
      {"GS A 0 name-unit", G::GetAParamNameUnit(0, false), L"人口密度(人/ha)"},
      {"GS A 1 name-unit colon", G::GetAParamNameUnit(1, true), L"用水指标(t/ha·天):"},
      {"GS B 1 name-unit colon (no unit)", G::GetBParamNameUnit(1, true), L"总变化系数:"},
      {"GS A 2 name-unit colon", G::GetAParamNameUnit(2, true), L"人口数(人):"},
      {"GS B 2 name-unit", G::GetBParamNameUnit(2, false), L"用水定额(L/人·天)"},
      {"GS A 3", G::GetAParamName(3, false), L"用水指标"},
      {"GS B 7 colon: the colon alone", G::GetBParamName(7, true), L":"},
      {"GS B 7 name-unit colon", G::GetBParamNameUnit(7, true), L""},
      {"GS B -1 unit", G::GetBParamUnit(-1), L""},
      {"WS A 0 name-unit colon", W::GetAParamNameUnit(0, true), L"人口密度(人/ha):"},
      {"WS B 0 name-unit colon", W::GetBParamNameUnit(0, true), L"污水定额(L/人·天):"},
      {"WS A 1", W::GetAParamName(1, false), L"排水指标"},
      {"WS B 3 name-unit colon", W::GetBParamNameUnit(3, true), L"总变化系数:"},
      {"WS A 2", W::GetAParamName(2, false), L""},
      {"WS B 2 unit", W::GetBParamUnit(2), L""},
      {"WS A 2 name-unit colon", W::GetAParamNameUnit(2, true), L""},
      {"storm", YsParamBlockData::GetAParamName(false), L"径流系数"},
      {"storm colon", YsParamBlockData::GetAParamName(true), L"径流系数:"},
      {"storm unit", YsParamBlockData::GetAParamUnit(3), L""},
      {"member form", G(L"", 1).GetAParamNameUnit(true), L"用水指标(t/ha·天):"},
  };
  // The trace puts the case name into a failure message, which would otherwise show only the
  // loop's line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, c.expected);
  }
}

// The number of decimals depends on class, letter and type: 2.3 as a sewage B is "2.300" for type
// 0 and "2.30" for types 1 and 3. A type without a meaning gives an empty text and not a zero.
TEST(ParamBlockTexts, Values) {
  using G = GsParamBlockData;
  using W = WsParamBlockData;
  // No control rate is passed in, so the 80.00 expected below is the default of the record.
  const YsParamBlockData storm(L"Y1", 0.1234567, 0.6, 2.5);
  // Type 2 of the water supply A is a head count, cut toward zero: 12.9 gives 12 and -3.7 gives
  // -3. Values beyond int are clamped and NaN becomes 0, because C++ leaves such a conversion
  // undefined. Areas are rounded to six decimals and lose trailing zeros (2.0 gives "2"); flows
  // keep all three decimals.
  const struct {
    const char* what;
    CString actual;
    CString expected;
  } cases[] = {
      {"GS A type 0", G::GetAParamValueStr(0, 12.9), L"12.900"},
      {"GS A type 2: the integer part", G::GetAParamValueStr(2, 12.9), L"12"},
      {"GS A type 2 negative", G::GetAParamValueStr(2, -3.7), L"-3"},
      {"GS A type 2 beyond the int range saturates", G::GetAParamValueStr(2, 1e300), L"2147483647"},
      {"GS A type 2 below the int range saturates", G::GetAParamValueStr(2, -1e300), L"-2147483648"},
      {"GS A type 2 NaN", G::GetAParamValueStr(2, std::nan("")), L"0"},
      {"GS A type 7", G::GetAParamValueStr(7, 12.9), L""},
      {"GS B type 3", G::GetBParamValueStr(3, 2.3), L"2.300"},
      {"GS B type 4", G::GetBParamValueStr(4, 2.3), L""},
      {"WS A type 2", W::GetAParamValueStr(2, 5), L""},
      {"WS B type 0", W::GetBParamValueStr(0, 2.3), L"2.300"},
      {"WS B type 1", W::GetBParamValueStr(1, 2.3), L"2.30"},
      {"WS B type 3", W::GetBParamValueStr(3, 2.345), L"2.35"},
      {"WS B type 2", W::GetBParamValueStr(2, 2.3), L""},
      {"member A", W(L"", 0, 0, 800).GetAParamValueStr(), L"800.000"},
      {"area trimmed", G(L"", 0, 2.0).GetAreaValueStr(), L"2"},
      {"area six decimals", W(L"", 0, 0.12345678).GetAreaValueStr(), L"0.123457"},
      {"flow not trimmed", G(L"", 0, 0, 0, 0, 1.5).GetJZLLValueStr(), L"1.500"},
      {"area title", G().GetAreaTitleStr(), L"面积(ha):"},
      {"flow title", W().GetJZLLTitleStr(), L"集中流量(L/s):"},
      {"storm coefficient", storm.GetAParamValueStr(), L"0.60"},
      {"storm coefficient title", storm.GetAParamTitleStr(), L"径流系数:"},
      {"storm rate", storm.GetJLKZLValueStr(), L"80.00"},
      {"storm rate title", storm.GetJLKZLTitleStr(), L"年径流控制率(%):"},
      {"storm area", storm.GetAreaValueStr(), L"0.123457"},
      {"storm flow", storm.GetJZLLValueStr(), L"2.500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, c.expected);
  }
}

// The third argument is the area, then come A and B. Type 0 is density x quota x area, so 100 x
// 200 x 1.5 = 30000 litres a day, or 0.347 L/s after division by the 86400 seconds of a day. Types
// 1 and 3 take A in tonnes, hence the factor 1000, and B as the variation coefficient.
TEST(ParamBlockRecords, DesignFlows) {
  GsParamBlockData people(L"", 2, 1.5, 100, 200);
  // Type 2 multiplies by the factor of its category: 100 x 200 x 4.0 / 86400 = 0.926 L/s, against
  // 0.694 with the default of 3.0. The area of 1.5 plays no part.
  people.category.dFlowFactor = 4.0;
  const struct {
    const char* what;
    double flow;
    double expected;
  } cases[] = {
      {"GS 0", GsParamBlockData(L"", 0, 1.5, 100, 200).GetGdLL(), 100 * 200 * 1.5 / 86400},
      {"GS 1", GsParamBlockData(L"", 1, 1.5, 20, 1.2).GetGdLL(), 20 * 1000 * 1.2 * 1.5 / 86400},
      {"GS 2 default category", GsParamBlockData(L"", 2, 1.5, 100, 200).GetGdLL(), 100 * 200 * 3.0 / 86400},
      {"GS 2 its category's factor", people.GetGdLL(), 100 * 200 * 4.0 / 86400},
      {"GS 3", GsParamBlockData(L"", 3, 2, 20, 1.2).GetGdLL(), 20 * 1000 * 1.2 * 2 / 86400},
      {"GS 9", GsParamBlockData(L"", 9, 2, 20, 1.2).GetGdLL(), 0},
      {"WS 0", WsParamBlockData(L"", 0, 1.5, 100, 200).GetGdLL(), 100 * 200 * 1.5 / 86400},
      {"WS 2", WsParamBlockData(L"", 2, 1.5, 100, 200).GetGdLL(), 0},
      {"WS 3", WsParamBlockData(L"", 3, 2, 20, 1.2).GetGdLL(), 20 * 1000 * 1.2 * 2 / 86400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.flow, c.expected, 1e-12);
  }
  // An area of 0 gives the same 0.694, which confirms that type 2 leaves the area out.
  EXPECT_NEAR(GsParamBlockData(L"", 2, 0, 100, 200).GetGdLL(), 0.694, 0.001);
}

// Whether the category is copied depends on the type of the source, not of the target. Code that
// copies records of other types must not expect the category to come along.
TEST(ParamBlockRecords, TheCategoryTravelsOnlyWithType2) {
  GsParamBlockData target(L"T", 2);
  target.category.name = L"target";
  target.category.items = {{L"t", 1}};

  // A type 0 source with a category name of its own: after the assignment the number, type and
  // flow are the source's, but the target's category is untouched.
  GsParamBlockData type0(L"S0", 0, 1, 2, 3, 4);
  type0.category.name = L"type 0";
  target = type0;
  EXPECT_EQ(target.bh, L"S0");
  EXPECT_EQ(target.type, 0);
  EXPECT_EQ(target.jzll, 4.0);
  EXPECT_EQ(target.category.name, L"target");

  GsParamBlockData type2(L"S2", 2);
  type2.category.name = L"type 2";
  type2.category.nValue = 7;
  type2.category.dValue2 = 9.5;
  type2.category.items = {{L"a", 1}, {L"b", 2}};
  target = type2;
  EXPECT_EQ(target.category.name, L"type 2");
  EXPECT_EQ(target.category.nValue, 7);
  EXPECT_EQ(target.category.dValue2, 9.5);
  EXPECT_EQ(target.category.items, type2.category.items);
  // Changing the source afterwards shows that the two records do not share one list.
  type2.category.items[0].first = L"changed";
  EXPECT_EQ(target.category.items[0].first, L"a") << "the pair list is copied";

  // The copy constructor has no earlier category to keep, so a source that is not of type 2 yields
  // the default name and not "type 0".
  const GsParamBlockData copied(type0);
  EXPECT_EQ(copied.category.name, L"普通住宅I、II、III") << "a copy starts from a default category";
  // Self-assignment through a reference: an operator that reset the category before copying it
  // would lose the name here.
  const GsParamBlockData& self = target;
  target = self;
  EXPECT_EQ(target.category.name, L"type 2");
}

// CalcKz reads its table once per process; each of these tests starts
// without a table read and leaves none behind.
class KzTableTest : public testing::Test {
 protected:
  // The reset is needed beforehand because any earlier test that pushed a land use may already
  // have caused the table to be read.
  void SetUp() override { ParamBlockDetail::ResetKzTable(); }
  // Without this, a table taken from a test's own folder would stay for later tests, whose
  // expected 2.3 comes from the built-in one.
  void TearDown() override { ParamBlockDetail::ResetKzTable(); }
};

TEST_F(KzTableTest, DefaultTable) {
  // Flows at or near zero give 1.0 without the table. Between two entries the value is
  // interpolated: 10 lies halfway from (5, 2.3) to (15, 2.0), giving 2.15, and 27.5 halfway from
  // 15 to 40, giving 1.9. Below 5 and above 1000 the end values hold. For 999 the result is
  // 1.3002, rounded to 1.3.
  const struct {
    double q;
    double kz;
  } cases[] = {{0, 1.0}, {5e-6, 1.0}, {3, 2.3}, {5, 2.3}, {10, 2.15}, {15, 2.0}, {27.5, 1.9}, {1.157, 2.3},
               {999, 1.3}, {2000, 1.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.q);
    EXPECT_DOUBLE_EQ(WsParamBlockData::CalcKz(c.q), c.kz);
  }
}

TEST(ParamBlockKz, TableText) {
  using ParamBlockDetail::KzTable;
  // A zero flow, a coefficient of 0.5, a word or a missing second number makes the parser skip
  // that pair and go on. The result is ordered by flow whatever the order of the text, which the
  // lookup between neighbours needs. A missing closing bracket does not lose the last pair.
  const struct {
    const char* what;
    const wchar_t* text;
    KzTable table;
  } cases[] = {
      {"built-in text: eight pairs", ParamBlockDetail::kDefaultKzText,
       {{5, 2.3}, {15, 2.0}, {40, 1.8}, {70, 1.7}, {100, 1.6}, {200, 1.5}, {500, 1.4}, {1000, 1.3}}},
      {"nothing usable", L"((0 5) (3 0.5) (abc 2) (7))", {}},
      {"empty", L"", {}},
      {"a repeated flow keeps its first coefficient", L"((10 2.0) (10 3.0) (5 2.5))", {{5, 2.5}, {10, 2.0}}},
      {"signs dropped", L"((-10 -2))", {{10, 2}}},
      {"unbalanced text does no harm", L"((10 2.0) (20 1.5", {{10, 2.0}, {20, 1.5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParamBlockDetail::ParseKzTable(c.text), c.table);
  }
  // With two entries the steps are easy to follow: 1.333 lies 0.333 / 2 of the way from 2 to 3,
  // which is 2.1665 and rounds to 2.17. Outside 1 to 3 nothing is extrapolated.
  const KzTable table = {{1, 2}, {3, 3}};
  EXPECT_DOUBLE_EQ(ParamBlockDetail::LookUpKz(table, 2.0), 2.5);
  EXPECT_DOUBLE_EQ(ParamBlockDetail::LookUpKz(table, 1.333), 2.17) << "rounded to two decimals";
  EXPECT_DOUBLE_EQ(ParamBlockDetail::LookUpKz(table, 0.5), 2.0);
  EXPECT_DOUBLE_EQ(ParamBlockDetail::LookUpKz(table, 3.5), 3.0);
}

TEST_F(KzTableTest, TableFromTheUserDataFolderIsReadOncePerProcess) {
  // The folder and the file must be in place before the first CalcKz call, because that call reads
  // the table and keeps it.
  vtest::Sandbox sandbox;
  const CString folder = sandbox.UserData() + L"Data\\Calculation\\";
  ASSERT_TRUE(VoFndBaseU::CreateFolder(folder));
  ASSERT_TRUE(vtest::WriteFileBytes(folder + L"vogpspz.ini", "[Waste-All]\r\nKz=((10 3.0) (20 2.0))\r\n"));
  // 15 is halfway between 3.0 and 2.0, so 2.5. The built-in table would give 2.0, so this value
  // proves that the file was used.
  EXPECT_EQ(WsParamBlockData::CalcKz(15), 2.5);
  EXPECT_EQ(WsParamBlockData::CalcKz(50), 2.0);

  ASSERT_TRUE(vtest::WriteFileBytes(folder + L"vogpspz.ini", "[Waste-All]\r\nKz=((10 4.0) (20 2.0))\r\n"));
  EXPECT_EQ(WsParamBlockData::CalcKz(15), 2.5) << "the table read first stays";
  // Only the reset makes the changed file count: halfway between 4.0 and 2.0 is 3.0.
  ParamBlockDetail::ResetKzTable();
  EXPECT_EQ(WsParamBlockData::CalcKz(15), 3.0);
}

class ParamBlockTest : public testing::Test {
 protected:
  // Runs after each test of the fixture, the failing calls included, so an early return that
  // forgets to close the block is caught too.
  void TearDown() override { EXPECT_EQ(b.OpenCount(), 0) << "an object was left open"; }

  // The order is fixed: the push tests pick values by position, with 0 for BLOCKBH, 2 for the
  // area, 4 for A, 6 for B and 9 for TYPE. The area starts at 1 because a push reads it from the
  // block. NOTE stands for a tag the writer does not know and has to leave alone.
  static std::vector<vtest::BlockAttr> SewageTags() {
    return {{L"BLOCKBH", L""}, {L"TITLE_AREA", L""}, {L"DFUWUMJ", L"1"}, {L"TITLE_A", L""}, {L"NCAPMIDU", L""},
            {L"TITLE_B", L""}, {L"DWSDINGE", L""}, {L"TITLE_JZLL", L""}, {L"DJZLL", L""}, {L"TYPE", L""},
            {L"NOTE", L"keep"}};
  }

  DrawingBuilder b;
};

// The texts in the block are not the display texts: the area is written as 0.1234568, where
// GetAreaValueStr gives 0.123457, and 100 and 2.3 go in without padding. The titles follow from
// type 3.
TEST_F(ParamBlockTest, GoldenSewageBlock) {
  const AcDbObjectId block = b.SewagePlot(SewageTags()).block;
  ASSERT_TRUE(DMPub::SetWSParamBlockData(block, WsParamBlockData(L"W-1", 3, 0.12345678, 100, 2.3, 12.5)));
  EXPECT_EQ(b.Attributes(block), (Texts{{L"BLOCKBH", L"W-1"},
                                        {L"TITLE_AREA", L"面积(ha):"},
                                        {L"DFUWUMJ", L"0.1234568"},
                                        {L"TITLE_A", L"排水指标(t/ha·天):"},
                                        {L"NCAPMIDU", L"100"},
                                        {L"TITLE_B", L"总变化系数:"},
                                        {L"DWSDINGE", L"2.3"},
                                        {L"TITLE_JZLL", L"集中流量(L/s):"},
                                        {L"DJZLL", L"12.5"},
                                        {L"TYPE", L"3"},
                                        {L"NOTE", L"keep"}}));
}

TEST_F(ParamBlockTest, GoldenWaterSupplyBlock) {
  const AcDbObjectId block =
      b.Block(L"GS", {{L"BLOCKBH", L""}, {L"TYPE", L""}, {L"AREA", L""}, {L"VALUE_A", L""}, {L"VALUE_B", L""},
                      {L"JZLL", L""}, {L"TITLE_AREA", L""}, {L"TITLE_A", L""}, {L"TITLE_B", L""},
                      {L"TITLE_JZLL", L""}});
  GsParamBlockData data(L"G-1", 0, 2.25, 800, 120.0006, 0);
  // The category has no tag in the block. Its name must not turn up in any of the texts below.
  data.category.name = L"not written";
  ASSERT_TRUE(DMPub::SetGSParamBlockData(block, data));
  EXPECT_EQ(b.Attributes(block), (Texts{{L"BLOCKBH", L"G-1"},
                                        {L"TYPE", L"0"},
                                        {L"AREA", L"2.25"},
                                        {L"VALUE_A", L"800"},
                                        {L"VALUE_B", L"120.001"},
                                        {L"JZLL", L"0"},
                                        {L"TITLE_AREA", L"面积(ha):"},
                                        {L"TITLE_A", L"人口密度(人/ha):"},
                                        {L"TITLE_B", L"用水定额(L/人·天):"},
                                        {L"TITLE_JZLL", L"集中流量(L/s):"}}));
  // A pipe node is no parameter block, so the write is refused by its result.
  EXPECT_FALSE(DMPub::SetGSParamBlockData(b.PipeNode(L"J1"), data));
}

TEST_F(ParamBlockTest, ReadingTakesValueTagsInAnyCase) {
  // The tags mix upper and lower case, and VALUE_B is missing on purpose. TITLE_B holds a number,
  // so a reader that mistook the title for the value would return 7.
  const AcDbObjectId block = b.Block(
      L"GS", {{L"blockbh", L"G-2"}, {L"Type", L"1"}, {L"area", L"1.5"}, {L"value_a", L"20"}, {L"TITLE_B", L"7"},
              {L"jzll", L"3.25"}});
  // Prefilled with 9, so a field that is reset to 0 can be told from one that was never touched.
  GsParamBlockData data(L"old", 2, 9, 9, 9, 9);
  data.category.name = L"kept";
  ASSERT_TRUE(DMPub::GetGSParamBlockData(block, data));
  EXPECT_EQ(data.bh, L"G-2");
  EXPECT_EQ(data.type, 1);
  EXPECT_EQ(data.area, 1.5);
  EXPECT_EQ(data.a, 20.0);
  EXPECT_EQ(data.b, 0.0) << "no VALUE_B: reset, titles ignored";
  EXPECT_EQ(data.jzll, 3.25);
  EXPECT_EQ(data.category.name, L"kept");

  WsParamBlockData sewage(L"old", 1, 9, 9, 9, 9);
  // Only A has a tag here. A successful read resets the other fields to their defaults, so old
  // values do not survive it.
  ASSERT_TRUE(DMPub::GetWSParamBlockData(b.SewagePlot({{L"ncapmidu", L"5"}}).block, sewage));
  EXPECT_EQ(sewage.bh, L"");
  EXPECT_EQ(sewage.type, 0);
  EXPECT_EQ(sewage.area, 0.0);
  EXPECT_EQ(sewage.a, 5.0);

  // A failed read is different: for a wrong object and for a null id the record keeps what it had.
  WsParamBlockData untouched(L"old", 1, 9, 9, 9, 9);
  EXPECT_FALSE(DMPub::GetWSParamBlockData(b.PipeNode(L"J1"), untouched));
  EXPECT_FALSE(DMPub::GetWSParamBlockData(AcDbObjectId(), untouched));
  EXPECT_EQ(untouched.bh, L"old");
  EXPECT_EQ(untouched.a, 9.0);
}

// Built from the inside out, each part filled before it is handed to the one that holds it. The id
// has a blank on both sides; the push is expected to trim it.
SysEntity::CEDLanduse SewageLanduse(SysEntity::CEDWSFlowData::WSFlowCalcMethod method, double parm1, double parm2) {
  SysEntity::CEDWSFlowData flow;
  flow.SetWSFlowCalcMethod(method);
  flow.SetdParm1(parm1);
  flow.SetdParm2(parm2);
  SysEntity::CEDWSData sewage;
  sewage.SetWSFlowData(flow);
  SysEntity::CEDLanduse landuse;
  landuse.SetId(L" 居住用地 ");
  landuse.SetWSData(sewage);
  return landuse;
}

// The flow data comes back through an output parameter; returning it by value lets the checks use
// it inside an expression.
SysEntity::CEDWSFlowData FlowOf(const SysEntity::CEDSubcatchWS& plot) {
  SysEntity::CEDWSFlowData flow;
  plot.GetWSData().GetWSFlowData(flow);
  return flow;
}

TEST_F(ParamBlockTest, PushingALanduseIntoASewagePlot) {
  // The method decides the type written to the block: 3, 0 and 1 in this order. In the first case
  // the land use's 9 is ignored and the coefficient is looked up instead: 100 x 1 x 1000 / 86400 =
  // 1.157 L/s is below the first entry of the table, so 2.3. The other two methods pass their
  // second parameter on as B.
  const struct {
    const char* what;
    SysEntity::CEDWSFlowData::WSFlowCalcMethod method;
    double parm2;       // of the land use
    const wchar_t* type;
    const wchar_t* b;   // the block's B
  } cases[] = {
      {"by area index: the coefficient from the mean flow", SysEntity::CEDWSFlowData::eCalcByAreaIndex, 9, L"3",
       L"2.3"},
      {"by population", SysEntity::CEDWSFlowData::eCalcByPopulation, 120, L"0", L"120"},
      {"coefficient as given", SysEntity::CEDWSFlowData::eCalcByAreaIndexGivenKz, 1.8, L"1", L"1.8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<vtest::BlockAttr> tags = SewageTags();
    // The number is set beforehand, so that the check below can tell a kept one from an empty one.
    tags[0].text = L"W-9";
    const AcDbObjectId block = b.SewagePlot(tags).block;
    // An output: the call fills it with the area read from the block and the land use's values.
    SysEntity::CEDSubcatchWS plot;
    ASSERT_EQ(DMPub::UpdateParamToWSBlock(SewageLanduse(c.method, 100, c.parm2), block, plot), 1);
    EXPECT_EQ(plot.GetArea(), 1.0);
    EXPECT_EQ(plot.GetLandType(), L"居住用地");
    EXPECT_EQ(FlowOf(plot).GetWSFlowCalcMethod(), c.method);

    // Loading into a second object shows that the data was really stored with the block and not
    // just returned in plot.
    SysEntity::CEDSubcatchWS stored;
    ASSERT_EQ(LoadEntData(stored, block), Acad::eOk);
    EXPECT_EQ(stored.GetLandType(), L"居住用地");
    EXPECT_EQ(FlowOf(stored), FlowOf(plot));

    const Texts attrs = b.Attributes(block);
    EXPECT_EQ(attrs[0].second, L"W-9") << "the block number stays";
    EXPECT_EQ(attrs[2].second, L"1") << "the area stays";
    EXPECT_EQ(attrs[4].second, L"100");
    EXPECT_EQ(attrs[6].second, c.b);
    EXPECT_EQ(attrs[9].second, c.type);
  }
}

// There are three places to protect: the caller's plot, the stored record and the block's texts. A
// failure at either step must leave them as they were.
TEST_F(ParamBlockTest, PushingFailuresChangeNothing) {
  SysEntity::CEDSubcatchWS plot;
  plot.SetLandType(L"before");
  const SysEntity::CEDLanduse landuse = SewageLanduse(SysEntity::CEDWSFlowData::eCalcByAreaIndex, 100, 0);
  EXPECT_EQ(DMPub::UpdateParamToWSBlock(landuse, b.PipeNode(L"J1"), plot), 0) << "no block";
  EXPECT_EQ(plot.GetLandType(), L"before");

  const AcDbObjectId block = b.SewagePlot(SewageTags()).block;
  // A record stored earlier, compared value by value afterwards, shows a store that fails after
  // having already replaced the old data.
  const AcDbFilerValueList old = vtest::FilerSeq().u32(100010).str(L"old record").Values();
  b.StoreRecord(block, old);
  b.FailStore();
  EXPECT_EQ(DMPub::UpdateParamToWSBlock(landuse, block, plot), 0) << "the store fails";
  EXPECT_EQ(plot.GetLandType(), L"before");
  AcDbFilerValueList kept;
  ASSERT_TRUE(b.StoredRecord(block, kept));
  EXPECT_TRUE(vtest::SameValues(kept, old)) << "the record stored before stays";
  // The record has to be stored before the block is written. In the opposite order TYPE would
  // already read 3 while the stored data was still the old one.
  EXPECT_EQ(b.Attributes(block)[9].second, L"") << "the block is not written";
}

TEST_F(ParamBlockTest, PushingALanduseIntoAWaterSupplyPlot) {
  // The block has no title tags and no number. The push must do without them: it fills the tags
  // that are there and adds none.
  const AcDbObjectId block = b.Block(L"GS", {{L"AREA", L"2"}, {L"TYPE", L"0"}, {L"VALUE_A", L""}, {L"VALUE_B", L""}});
  SysEntity::CEDJSData supply;
  supply.SetJSFlowCalcMethod(SysEntity::CEDJSData::eCalcByAreaIndex);
  // The second parameter is left unset; for this method the push works it out and puts it into the
  // plot.
  supply.SetdParm1(50);
  SysEntity::CEDLanduse landuse;
  landuse.SetId(L"商业");
  landuse.SetJSData(supply);

  SysEntity::CEDSubcatchJS plot;
  ASSERT_EQ(DMPub::UpdateParamToJSBlock(landuse, block, plot), 1);
  EXPECT_EQ(plot.GetArea(), 2.0);
  EXPECT_EQ(plot.GetLandType(), L"商业");
  // Mean flow 50 x 2 x 1000 / 86400 = 1.157 L/s: below the table.
  EXPECT_DOUBLE_EQ(plot.GetJSData().GetdParm2(), 2.3);
  // TYPE changes from 0 to 3 with the method, and the area of 2 is read but not rewritten in
  // another form.
  EXPECT_EQ(b.Attributes(block), (Texts{{L"AREA", L"2"}, {L"TYPE", L"3"}, {L"VALUE_A", L"50"}, {L"VALUE_B", L"2.3"}}));
  // Read back from the block, so the computed coefficient is shown to be part of the stored record
  // too.
  SysEntity::CEDSubcatchJS stored;
  ASSERT_EQ(LoadEntData(stored, block), Acad::eOk);
  EXPECT_EQ(stored.GetJSData(), plot.GetJSData());
}

}  // namespace
