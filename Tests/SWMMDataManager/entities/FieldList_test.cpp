// Every model record, with every stored value set away from its default:
// copies, assignments, moves and array growth keep its whole state, and its
// drawing block read back into a copy of the written record writes the same
// values again. The state compared is what the record stores: its property
// exchange and its drawing block (and operator== where the record has one).
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "Arx/AcArray.h"
#include "Arx/AcDbMemFiler.h"
#include "Mfc/Array.h"
#include "RecordSamples.h"
#include "Support/FilerSeq.h"
#include "Support/PropXml.h"

using namespace SysEntity;
using namespace rectest;

namespace {

// ---------------------------------------------------------------- what a record offers

template <class T, class = void>
struct HasEquality : std::false_type {};
template <class T>
struct HasEquality<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type {};

template <class T, class = void>
struct HasDrawingBlock : std::false_type {};
template <class T>
struct HasDrawingBlock<T, std::void_t<decltype(std::declval<const T&>().DwgOutFields(nullptr))>>
    : std::true_type {};

// Everything a record stores: its exchange and, where it has one, its drawing block.
template <class Record>
std::string Stored(const Record& record) {
  std::string text = vtest::StoreRecordXml(const_cast<Record&>(record));
  if constexpr (HasDrawingBlock<Record>::value) text += "\n" + vtest::DescribeValues(vtest::Written(record));
  return text;
}

// `actual` holds what `expected` holds (and compares equal where the record compares).
template <class Record>
void ExpectSame(const Record& actual, const Record& expected) {
  EXPECT_EQ(Stored(actual), Stored(expected));
  if constexpr (HasEquality<Record>::value) {
    EXPECT_TRUE(actual == expected);
  }
}

// ---------------------------------------------------------------- the records

template <class R, R (*Make)(double)>
struct Case {
  using Record = R;
  static R Sample() { return Make(1); }
  static R Other() { return Make(2); }
};

using AllRecords = ::testing::Types<
    // sub-records
    Case<CGrnAmpt, SampleGrnAmpt>, Case<CHorton, SampleHorton>, Case<CCURVE_NUMBER, SampleCurveNumber>,
    Case<CExtInflow, SampleExtInflow>, Case<CDwfInflow, SampleDwfInflow>, Case<CRdiiInflow, SampleRdiiInflow>,
    Case<CTreatment, SampleTreatment>, Case<CEDGroundwater, SampleGroundwater>,
    Case<CEDTraditionUnderlyingSurfaceEdit, SampleSurfaceEdit>, Case<CEDSubCatchData, SampleSubCatchData>,
    Case<CEDLidEdit, SampleLidEdit>, Case<CNamedArray, SampleNamedArray>,
    // network
    Case<CEDNode, SampleJunction>, Case<CEDOutfall, SampleOutfall>, Case<CEDDivider, SampleDivider>,
    Case<CEDStorage, SampleStorage>, Case<CEDLink::CEDXsect, SampleXsect>, Case<CLink, SampleBareLink>,
    Case<CEDLink, SampleConduit>, Case<CEDPump, SamplePump>, Case<CEDOrifice, SampleOrifice>,
    Case<CEDWeir, SampleWeir>, Case<CEDOutlet, SampleOutlet>,
    // gages, subcatchments and plots
    Case<CEDGage, SampleGage>, Case<CEDSubcatch::CLandFactor, SampleLandFactor>,
    Case<CEDSubcatch, SampleSubcatch>, Case<CEDWSFlowData, SampleWSFlow>,
    Case<CEDWSVarietyData, SampleWSVariety>, Case<CEDWSData, SampleWSData>, Case<CEDJSData, SampleJSData>,
    Case<CEDSubcatchWS, SampleWSPlot>, Case<CEDSubcatchJS, SampleJSPlot>,
    // LID
    Case<CPollutRemovePercent, SampleRemoval>, Case<CEDLidControl::CSurface, SampleSurfaceLayer>,
    Case<CEDLidControl::CSoil, SampleSoilLayer>, Case<CEDLidControl::CStorage, SampleStorageLayer>,
    Case<CEDLidControl::CDrain, SampleDrainLayer>, Case<CEDLidControl::CPavement, SamplePaveLayer>,
    Case<CEDLidControl, SampleLidControl>, Case<CEDLidControlSln, SampleLidControlSln>,
    Case<CSwmmLIDStructureLayerDef, SampleStructureLayer>, Case<CSwmmLIDDetailDef, SampleLidDetail>,
    // water quality
    Case<CEDPollut, SamplePollut>, Case<CEDBuildup, SampleBuildup>, Case<CEDWashoff, SampleWashoff>,
    Case<CEDLidAutoCalcRuleData, SampleLidRules>, Case<CEDLanduse, SampleLanduse>,
    Case<CEDLanduseSln, SampleLanduseSln>, Case<CEDTraditionUnderlyingSurface, SampleTradSurface>,
    // data definitions
    Case<CEDPumpCurveEdit, SampleCurve>, Case<CEDPattern, SamplePattern>, Case<CEDAquifer, SampleAquifer>,
    Case<CEDUnitHyd::CUnitHydData, SampleUnitHydMonth>, Case<CEDUnitHyd, SampleUnitHyd>,
    Case<CEDTransSection, SampleTransect>, Case<CEDTimeSeries, SampleTimeSeries>,
    Case<CEDCityRainData, SampleCityRain>, Case<CEDCtrlRule, SampleCtrlRule>,
    Case<CEDCtrlScheme, SampleCtrlScheme>,
    // climate
    Case<CSwmmTemperature, SampleTemperature>, Case<CSwmmEvaporation, SampleEvaporation>,
    Case<CSwmmWindSpeed, SampleWindSpeed>, Case<CSwmmSnowmelt, SampleSnowmelt>,
    Case<CSwmmAreaDeficit, SampleAreaDeficit>, Case<CSwmmClimate, SampleClimate>>;

template <class C>
class EveryRecord : public ::testing::Test {};
TYPED_TEST_SUITE(EveryRecord, AllRecords);

// ---------------------------------------------------------------- parts of the table

template <class T, class = void>
struct HasInitedFlag : std::false_type {};
template <class T>
struct HasInitedFlag<T, std::void_t<decltype(std::declval<T&>().SetInited(0))>> : std::true_type {};

template <class C>
struct IsSubRecord : HasInitedFlag<typename C::Record> {};
template <class C>
struct IsDrawn : HasDrawingBlock<typename C::Record> {};

// The cases of `List` for which Keep<case> holds, as a list of test types.
template <class... Cases>
struct Pack {};
template <template <class> class Keep, class Kept, class... Rest>
struct Sift;
template <template <class> class Keep, class... Kept>
struct Sift<Keep, Pack<Kept...>> {
  using type = ::testing::Types<Kept...>;
};
template <template <class> class Keep, class... Kept, class First, class... Rest>
struct Sift<Keep, Pack<Kept...>, First, Rest...> {
  using kept = std::conditional_t<Keep<First>::value, Pack<Kept..., First>, Pack<Kept...>>;
  using type = typename Sift<Keep, kept, Rest...>::type;
};
template <template <class> class Keep, class List>
struct Only;
template <template <class> class Keep, class... Cases>
struct Only<Keep, ::testing::Types<Cases...>> {
  using type = typename Sift<Keep, Pack<>, Cases...>::type;
};

using SubRecords = Only<IsSubRecord, AllRecords>::type;
using DrawnRecords = Only<IsDrawn, AllRecords>::type;

template <class C>
class EverySubRecord : public ::testing::Test {};
TYPED_TEST_SUITE(EverySubRecord, SubRecords);

template <class C>
class EveryDrawnRecord : public ::testing::Test {};
TYPED_TEST_SUITE(EveryDrawnRecord, DrawnRecords);

// ---------------------------------------------------------------- copies

TYPED_TEST(EveryRecord, CopiesKeepEveryValue) {
  using Record = typename TypeParam::Record;
  const Record sample = TypeParam::Sample();
  ASSERT_NE(Stored(sample), Stored(Record())) << "the sample sets no value";
  ASSERT_NE(Stored(sample), Stored(TypeParam::Other()));

  {
    SCOPED_TRACE("copy construction");
    const Record copy(sample);
    ExpectSame(copy, sample);
  }
  {
    SCOPED_TRACE("assignment over another record");
    Record assigned = TypeParam::Other();
    assigned = sample;
    ExpectSame(assigned, sample);
  }
  {
    SCOPED_TRACE("move construction");
    Record source(sample);
    const Record moved(std::move(source));
    ExpectSame(moved, sample);
  }
  {
    SCOPED_TRACE("growing arrays");
    CArray<Record> list;
    AcArray<Record> values;  // relocates its elements as it grows
    for (int i = 0; i < 40; ++i) {
      list.Add(i == 0 ? sample : TypeParam::Other());
      values.append(i == 0 ? sample : TypeParam::Other());
    }
    ExpectSame(list[0], sample);
    ExpectSame(values[0], sample);
  }
}

// A placeholder sub-record (initialised flag 0) is moved as it stands, so an
// array relocating it keeps it a placeholder with every value.
TYPED_TEST(EverySubRecord, MovesKeepPlaceholders) {
  using Record = typename TypeParam::Record;
  Record placeholder = TypeParam::Sample();
  placeholder.SetInited(0);
  const std::string stored = Stored(placeholder);
  const Record moved(std::move(placeholder));
  EXPECT_EQ(moved.Inited(), 0);
  EXPECT_EQ(Stored(moved), stored);

  AcArray<Record> values;
  values.append(TypeParam::Sample());
  values[0].SetInited(0);  // made a placeholder in place
  for (int i = 0; i < 40; ++i) values.append(TypeParam::Other());
  EXPECT_EQ(values[0].Inited(), 0);
  EXPECT_EQ(Stored(values[0]), stored);
}

// ---------------------------------------------------------------- nested placeholders

// The sample with every sub-record it holds directly made a placeholder
// (loaded from its own exchange with every initialised flag 0).
template <class Record>
Record WithPlaceholders(const Record& sample) {
  std::string xml = vtest::StoreRecordXml(const_cast<Record&>(sample));
  const std::string set = "<bInited>1</bInited>";
  for (size_t at = xml.find(set); at != std::string::npos; at = xml.find(set, at)) {
    xml.replace(at, set.size(), "<bInited>0</bInited>");
  }
  Record loaded;
  EXPECT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  return loaded;
}

// The records that hold sub-records of their own (not in lists).
using HoldersOfSubRecords =
    ::testing::Types<Case<CEDNode, SampleJunction>, Case<CEDStorage, SampleStorage>,
                     Case<CEDSubcatch, SampleSubcatch>, Case<CEDLanduse, SampleLanduse>>;

template <class C>
class EveryHolder : public ::testing::Test {};
TYPED_TEST_SUITE(EveryHolder, HoldersOfSubRecords);

// A copy starts from a new record's defaults and then assigns, so a nested
// placeholder leaves the new record's default sub-record there (its kind
// included), just as assigning onto a new record does.
TYPED_TEST(EveryHolder, CopiesOfPlaceholdersKeepDefaultSubRecords) {
  using Record = typename TypeParam::Record;
  const Record holder = WithPlaceholders(TypeParam::Sample());
  ASSERT_NE(Stored(holder), Stored(TypeParam::Sample())) << "no sub-record became a placeholder";
  Record assigned;
  assigned = holder;
  const Record copy(holder);
  EXPECT_EQ(Stored(copy), Stored(assigned));
  EXPECT_NE(Stored(copy), Stored(holder));
}

// ---------------------------------------------------------------- drawing blocks

TYPED_TEST(EveryDrawnRecord, ReadsBackToTheSameValues) {
  using Record = typename TypeParam::Record;
  const Record sample = TypeParam::Sample();
  Acad::ErrorStatus status = Acad::eFilerError;
  const AcDbFilerValueList written = vtest::Written(sample, &status);
  ASSERT_EQ(status, Acad::eOk);
  if (written.empty()) GTEST_SKIP() << "the record keeps nothing in the drawing";

  // Readers keep some values from the record they read into (those that a
  // drawing object supplies), so read into a copy of the written record.
  Record read(sample);
  AcDbMemFiler filer(written);
  ASSERT_EQ(read.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(filer.remainingValues(), 0);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(read), written));
}

}  // namespace
