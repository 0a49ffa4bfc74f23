// LID controls: defaults, the type tests, comparison, both persistent forms
// with their older layouts, solutions, and the lookups and merges.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "Mfc/Array.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/WorkingDatabase.h"
#include "SubRecordSamples.h"
#include "entities/LidControl.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

// Version word written at the head of a control block, of its nested base block and of each layer
// block. The three are not judged alike: a control's own word of 100011 is still read with the
// current layout, while the base block or the soil layer carrying 100011 gives eInvalidDwgVersion.
// Changing this constant therefore moves the boundary that the literal versions in the cases below
// sit around.
constexpr Adesk::UInt32 kVersion = 100010;

CPollutRemovePercent Removal(const wchar_t* name, double percent) {
  CPollutRemovePercent r;
  r.SetPollutName(name);
  r.SetRemovePercent(percent);
  return r;
}

// Keeps the order of the braces. The lookup and append tests depend on that, since they index the
// list or expect the first of two matching names to win.
CArray<CPollutRemovePercent> Removals(std::initializer_list<CPollutRemovePercent> items) {
  CArray<CPollutRemovePercent> list;
  for (const auto& item : items) list.Add(item);
  return list;
}

// The seepage value goes into the storage layer's transmissivity, which is the number that decides
// how a type 0 control is classified. The default of 500.0 equals the storage layer's own default,
// so a control built from an id alone still has a default storage layer.
CEDLidControl Control(const wchar_t* id, LidTypes type = eLidBioRetention, double seepage = 500.0) {
  CEDLidControl c;
  c.SetId(id);
  c.SetlidType(type);
  CEDLidControl::CStorage storage;
  storage.Settransmissivity(seepage);
  c.SetStorage(storage);
  return c;
}

// A control with every value away from its default.
CEDLidControl SampleControl() {
  CEDLidControl c = Control(L"BC1", eLidPermPavement, 12.5);
  c.SetDesc(L"描述");
  c.SetTag(L"tag");
  c.SetRunOffCoefficient(0.35);
  c.SetPollutRemovePercentArray(Removals({Removal(L"TSS", 60), Removal(L"TN", 25.5)}));
  CEDLidControl::CSurface surface;
  surface.SetstoHight(150);
  surface.SetvegeCover(0.2);
  surface.SetsurRough(0.1);
  surface.SetsurSlope(1.5);
  surface.SetbottomLandSlope(4);
  c.SetSurface(surface);
  CEDLidControl::CSoil soil;
  soil.Setthick(400);
  soil.Setporosity(0.5);
  soil.Setwater(0.2);
  soil.Setblight(0.1);
  soil.Settransmissivity(5);
  soil.SettransmissivitySlope(12);
  soil.SetsuctionHead(90);
  c.SetSoil(soil);
  // Starts from the control's present storage layer, because Control has already put 12.5 into its
  // transmissivity. A fresh CStorage here would bring back the default 500 and no longer match the
  // 12.5 in SampleLayerBlocks.
  CEDLidControl::CStorage storage = c.GetStorage();
  storage.Sethight(250);
  storage.SetporosityRatio(0.75);
  storage.SetstoppageFac(2);
  c.SetStorage(storage);
  CEDLidControl::CDrain drain;
  drain.SetdeWaterFac(1.5);
  drain.SetdeWaterExp(0.6);
  drain.Setoffset(10);
  drain.SetdeWaterLag(3);
  c.SetDrain(drain);
  CEDLidControl::CPavement pave;
  pave.Setthick(100);
  pave.SetporosityRatio(0.15);
  pave.SetimperviousSur(0.05);
  pave.Setpermeability(500);
  pave.SetstoppageFac(100);
  c.SetPave(pave);
  return c;
}

// Five values: a version word of its own, three texts and the kind. It directly follows the
// control's version word, so in a whole control block this second version word has index 1, the
// slot that DrawingRefusals overwrites. Callers pass 24, the kind a control writes.
FilerSeq EntBaseBlock(const wchar_t* id, const wchar_t* desc, const wchar_t* tag, int kind) {
  return FilerSeq().u32(kVersion).str(id).str(desc).str(tag).i32(kind);
}

// The five layer blocks of SampleControl, with the given layer version words.
FilerSeq SampleLayerBlocks(Adesk::UInt32 surfaceVersion = kVersion, Adesk::UInt32 soilVersion = kVersion) {
  // The order is surface, soil, storage, drain, pavement, with 5, 7, 4, 4 and 5 numbers. Each
  // layer is led by its own version word, which makes 30 values in all. The blocks carry no
  // lengths, so a reader that takes one value too many or too few in a layer misreads everything
  // behind it.
  return FilerSeq()
      .u32(surfaceVersion).dbl(150).dbl(0.2).dbl(0.1).dbl(1.5).dbl(4)
      .u32(soilVersion).dbl(400).dbl(0.5).dbl(0.2).dbl(0.1).dbl(5).dbl(12).dbl(90)
      .u32(kVersion).dbl(250).dbl(0.75).dbl(12.5).dbl(2)
      .u32(kVersion).dbl(1.5).dbl(0.6).dbl(10).dbl(3)
      .u32(kVersion).dbl(100).dbl(0.15).dbl(0.05).dbl(500).dbl(100);
}

// The full block of SampleControl (named `id`).
FilerSeq SampleControlBlock(Adesk::UInt32 version = kVersion, const wchar_t* id = L"BC1") {
  // 43 values: the version, the five of the base block, LID type 2, the coefficient, the removal
  // count with two name and percent pairs, and 30 for the layers. The pairs have no version word
  // or end mark, so the count alone tells the reader where the removals stop and the surface layer
  // starts.
  return FilerSeq()
      .u32(version)
      .seq(EntBaseBlock(id, L"描述", L"tag", 24))
      .i32(2)
      .dbl(0.35)
      .i32(2).str(L"TSS").dbl(60).str(L"TN").dbl(25.5)
      .seq(SampleLayerBlocks());
}

// Joins the ids in list order, with no comma before the first, so one text comparison checks the
// number of controls, their order and the exact letter case of their ids.
CString Ids(const CArray<CEDLidControl>& list) {
  CString ids;
  for (const auto& c : list) ids += (ids.IsEmpty() ? L"" : L",") + c.GetId();
  return ids;
}

// Virtual operations: the control and the surface layer have a virtual
// destructor and DoExchange; the removal and the other four layers only
// DoExchange.
static_assert(std::has_virtual_destructor_v<CEDLidControl> &&
              std::has_virtual_destructor_v<CEDLidControl::CSurface>);
// Both halves are needed: being polymorphic shows that some virtual function exists, and the
// second half shows that it is not the destructor. Deleting such an object through a pointer to a
// base class would be undefined, so these records have to be held by value or deleted as their own
// type.
static_assert(std::is_polymorphic_v<CPollutRemovePercent> && !std::has_virtual_destructor_v<CPollutRemovePercent>);
static_assert(!std::has_virtual_destructor_v<CEDLidControl::CSoil> &&
              !std::has_virtual_destructor_v<CEDLidControl::CStorage> &&
              !std::has_virtual_destructor_v<CEDLidControl::CDrain> &&
              !std::has_virtual_destructor_v<CEDLidControl::CPavement>);

// ---------------------------------------------------------------- defaults and types

TEST(LidControl, Defaults) {
  const CEDLidControl c;
  EXPECT_EQ(c.GetType(), eLidControl);
  EXPECT_EQ(c.GetlidType(), 0);
  EXPECT_EQ(c.GetRunOffCoefficient(), 0.0);
  // The list begins with one entry so that the getter has something to remove. The result shows
  // that it replaces the caller's list instead of appending, and that it returns the number of
  // entries it delivered.
  CArray<CPollutRemovePercent> removals = Removals({Removal(L"old", 1)});
  EXPECT_EQ(c.GetPollutRemovePercentArray(removals), 0);
  EXPECT_TRUE(removals.IsEmpty());

  struct {
    const char* field;
    double value, expected;
  } const cases[] = {
      {"stoHight", c.GetSurface().GetstoHight(), 300.0},
      {"vegeCover", c.GetSurface().GetvegeCover(), 0.1},
      {"surRough", c.GetSurface().GetsurRough(), 0.24},
      {"surSlope", c.GetSurface().GetsurSlope(), 0.0},
      {"bottomLandSlope", c.GetSurface().GetbottomLandSlope(), 5.0},
      {"soil thick", c.GetSoil().Getthick(), 500.0},
      {"porosity", c.GetSoil().Getporosity(), 0.463},
      {"water", c.GetSoil().Getwater(), 0.232},
      {"blight", c.GetSoil().Getblight(), 0.116},
      {"soil transmissivity", c.GetSoil().Gettransmissivity(), 3.302},
      {"transmissivitySlope", c.GetSoil().GettransmissivitySlope(), 10.0},
      {"suctionHead", c.GetSoil().GetsuctionHead(), 88.9},
      {"hight", c.GetStorage().Gethight(), 300.0},
      {"storage porosityRatio", c.GetStorage().GetporosityRatio(), 0.5},
      {"storage transmissivity", c.GetStorage().Gettransmissivity(), 500.0},
      {"storage stoppageFac", c.GetStorage().GetstoppageFac(), 0.0},
      {"deWaterFac", c.GetDrain().GetdeWaterFac(), 12.0},
      {"deWaterExp", c.GetDrain().GetdeWaterExp(), 0.5},
      {"offset", c.GetDrain().Getoffset(), 0.0},
      {"deWaterLag", c.GetDrain().GetdeWaterLag(), 6.0},
      {"pave thick", c.GetPave().Getthick(), 150.0},
      {"pave porosityRatio", c.GetPave().GetporosityRatio(), 0.2},
      {"imperviousSur", c.GetPave().GetimperviousSur(), 0.0},
      {"permeability", c.GetPave().Getpermeability(), 720.0},
      {"pave stoppageFac", c.GetPave().GetstoppageFac(), 180.0},
  };
  // The numbers are compared exactly, without a tolerance, so a default that changes in its last
  // digit fails here with its field name in the trace.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.field);
    EXPECT_EQ(k.value, k.expected);
  }
}

// The type table: overflow, infiltration, category (starting from a
// sentinel) and the soil check of a soil whose porosity equals its water.
TEST(LidControl, TypeBehaviour) {
  // Only type 0 appears with several seepage values, and it changes sides with them: 0.0011
  // infiltrates, while 0.001, 0 and -0.001 overflow. Types 1, 5 and 7 infiltrate even at seepage
  // 0, and types 2 and 4 overflow even at 500. For types 0 to 7 the category agrees with the two
  // tests: 0 with overflow, 1 with infiltration, 2 with neither.
  struct {
    int type;
    double seepage;
    bool overflow;
    int infiltration;
    int category;  // 99: left as it was
    int soilChecked;
  } const cases[] = {
      {0, 500.0, false, 1, 1, 1},  // the default control
      {0, 0.0011, false, 1, 1, 1},
      {0, 0.001, true, 0, 0, 1},   // within 0.001 of 0: no seepage
      {0, -0.001, true, 0, 0, 1},
      {0, 0.0, true, 0, 0, 1},
      {1, 0.0, false, 1, 1, 0},
      {2, 500.0, true, 0, 0, 0},
      {3, 500.0, false, 0, 2, 0},
      {4, 500.0, true, 0, 0, 0},
      {5, 0.0, false, 1, 1, 1},
      {6, 500.0, false, 0, 2, 0},
      {7, 0.0, false, 1, 1, 1},
      {9, 0.0, false, 1, 99, 0},
      {-1, 500.0, false, 1, 99, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE("type " + std::to_string(k.type) + " seepage " + std::to_string(k.seepage));
    // The cast lets the rows with 9 and -1 through. They count as infiltration controls but get no
    // category, so the two answers cannot be derived from one another for an unknown type.
    CEDLidControl c = Control(L"L", static_cast<LidTypes>(k.type), k.seepage);
    EXPECT_EQ(c.IsOverflowLid(), k.overflow);
    EXPECT_EQ(c.IsInfiltrationLidCtrl(), k.infiltration);
    // GetLIDCategory returns true even for types 9 and -1, where it leaves its output alone. The
    // return value does not reveal this, so a caller has to give the variable a meaningful value
    // beforehand; 99 makes the untouched case visible here.
    LIDCategory category = static_cast<LIDCategory>(99);
    EXPECT_TRUE(GetLIDCategory(c, category));
    EXPECT_EQ(category, k.category);

    CEDLidControl::CSoil soil;
    // Porosity and water are both 0.4, which breaks the rule that porosity must be greater. The
    // result then tells whether the soil is checked for this type at all: types 0, 5 and 7 return
    // 0 and set the message, the others return 1 and leave the message as it was.
    soil.Setporosity(0.4);
    soil.Setwater(0.4);
    c.SetSoil(soil);
    CString message = L"before";
    EXPECT_EQ(c.CheckCELLData(message), k.soilChecked ? 0 : 1);
    EXPECT_EQ(message, k.soilChecked ? L"土壤层的孔隙率应该大于产水能力，产水能力应该大于枯萎点!" : L"before");
  }
}

TEST(LidControl, SoilCheckIsStrict) {
  // Two strict steps are required, porosity > water > blight. The second row fails on the equal
  // pair 0.4 and 0.4, the third on 0.2 and 0.2, and the last because 0.2 is below 0.3. The
  // controls keep the default type 0, one of the types whose soil is checked; with an unchecked
  // type every row would return 1.
  struct {
    double porosity, water, blight;
    int ok;
  } const cases[] = {
      {0.463, 0.232, 0.116, 1},  // the defaults
      {0.4, 0.4, 0.1, 0},
      {0.4, 0.2, 0.2, 0},
      {0.2, 0.3, 0.1, 0},
  };
  for (const auto& k : cases) {
    CEDLidControl c;
    CEDLidControl::CSoil soil;
    soil.Setporosity(k.porosity);
    soil.Setwater(k.water);
    soil.Setblight(k.blight);
    c.SetSoil(soil);
    CString message;
    EXPECT_EQ(c.CheckCELLData(message), k.ok);
    EXPECT_EQ(message.IsEmpty(), k.ok == 1);
  }
}

TEST(LidControl, RemovalByPollutantName) {
  CEDLidControl c;
  c.SetPollutRemovePercentArray(Removals({Removal(L"TSS", 50), Removal(L"tss", 70), Removal(L"TN", 20)}));
  double percent = -1;
  EXPECT_TRUE(c.GetPollutRemoveByPollutName(L"Tss", percent));
  EXPECT_EQ(percent, 50.0);  // the first match
  // A missing pollutant is not an error: the call returns true and overwrites the earlier 50 with
  // 0. Callers cannot tell an absent pollutant from one with a removal of 0 percent.
  EXPECT_TRUE(c.GetPollutRemoveByPollutName(L"TP", percent));
  EXPECT_EQ(percent, 0.0);
}

// ---------------------------------------------------------------- copy and compare

TEST(LidControl, CopyTakesEverything) {
  const CEDLidControl sample = SampleControl();
  const CEDLidControl copy(sample);
  // Equality ignores letter case in texts, so by itself it could accept a copy whose texts differ
  // in case. The State comparison is a second check beside it.
  EXPECT_TRUE(copy == sample);
  EXPECT_EQ(rectest::State(copy), rectest::State(sample));
  CEDLidControl assigned;
  assigned = sample;
  EXPECT_EQ(rectest::State(assigned), rectest::State(sample));
  // The reference turns the next line into a self-assignment. An assignment that emptied its own
  // removal list before copying from the source would lose both entries here.
  CEDLidControl& alias = assigned;
  assigned = alias;
  EXPECT_EQ(rectest::State(assigned), rectest::State(sample));
}

TEST(LidControl, Comparison) {
  auto withRemovals = [](std::initializer_list<CPollutRemovePercent> items) {
    CEDLidControl c = Control(L"L");
    c.SetPollutRemovePercentArray(Removals(items));
    return c;
  };
  const CEDLidControl twiceTss = withRemovals({Removal(L"TSS", 50), Removal(L"TSS", 50)});
  const CEDLidControl tssTn = withRemovals({Removal(L"tss", 50), Removal(L"TN", 20)});
  // Each of twiceTss finds a match in tssTn, but TN finds none the other way:
  // unequal, whichever side asks.
  EXPECT_FALSE(twiceTss == tssTn);
  EXPECT_FALSE(tssTn == twiceTss);
  EXPECT_TRUE(twiceTss != tssTn);
  EXPECT_TRUE(withRemovals({Removal(L"TSS", 50), Removal(L"tss", 50)}) == twiceTss);  // not paired
  // Percentages are compared without a tolerance that would cover 0.0001, unlike the layer heights
  // of the detail definitions, where a difference of that size is still equal.
  EXPECT_FALSE(withRemovals({Removal(L"TSS", 50)}) == withRemovals({Removal(L"TSS", 50.0001)}));
  // The length has to be compared separately. Matching alone would accept this pair, since the
  // single TSS entry and both entries of the other list all find a partner.
  EXPECT_FALSE(withRemovals({Removal(L"TSS", 50)}) == twiceTss);  // lengths differ
  // Position plays no part: each entry is looked up in the whole other list, so the same two
  // removals in reverse order are equal.
  EXPECT_TRUE(withRemovals({Removal(L"TN", 1), Removal(L"TSS", 2)}) ==
              withRemovals({Removal(L"TSS", 2), Removal(L"TN", 1)}));

  const CEDLidControl base = SampleControl();
  CEDLidControl other = base;
  other.SetId(L"bc1");
  other.SetDesc(L"描述");
  EXPECT_TRUE(other == base);  // texts ignore case

  // Each row changes one thing on a fresh copy of the sample, so a failing row names the part that
  // the comparison leaves out. The steps of 1e-9 in the surface slope and 1e-7 in the coefficient
  // also show that no rounding tolerance of that size is applied. The lambdas capture nothing,
  // which is what lets them convert to plain function pointers.
  struct {
    const char* change;
    void (*apply)(CEDLidControl&);
  } const changes[] = {
      {"type", [](CEDLidControl& c) { c.SetlidType(eLidRainBarrel); }},
      {"coefficient", [](CEDLidControl& c) { c.SetRunOffCoefficient(0.3500001); }},
      {"kind", [](CEDLidControl& c) { c.SetType(eAquifer); }},
      {"surface", [](CEDLidControl& c) {
         // auto makes a copy of the layer, so the change reaches the control only through the
         // SetSurface call. The other layer rows follow the same get, change and set sequence.
         auto l = c.GetSurface();
         l.SetsurSlope(l.GetsurSlope() + 1e-9);
         c.SetSurface(l);
       }},
      {"soil", [](CEDLidControl& c) {
         auto l = c.GetSoil();
         l.SetsuctionHead(1);
         c.SetSoil(l);
       }},
      {"storage", [](CEDLidControl& c) {
         auto l = c.GetStorage();
         l.SetstoppageFac(9);
         c.SetStorage(l);
       }},
      {"drain", [](CEDLidControl& c) {
         auto l = c.GetDrain();
         l.SetdeWaterLag(9);
         c.SetDrain(l);
       }},
      {"pavement", [](CEDLidControl& c) {
         auto l = c.GetPave();
         l.Setpermeability(9);
         c.SetPave(l);
       }},
  };
  for (const auto& k : changes) {
    SCOPED_TRACE(k.change);
    CEDLidControl changed = base;
    k.apply(changed);
    EXPECT_FALSE(changed == base);
  }
}

// ---------------------------------------------------------------- property exchange

TEST(LidControl, ExchangeKeysAndRoundTrip) {
  CEDLidControl sample = SampleControl();
  const std::string xml = vtest::StoreRecordXml(sample);
  // Names and order of the keys are fixed here, including the mixed spelling. A renamed key would
  // make stored data look like data with a missing section, which loading skips silently, keeping
  // the old value.
  EXPECT_EQ(rectest::ChildNames(xml),
            "ID sDesc sTag AcadHandle lidType RunOffCoeff PollutRemove surface soil storage drain pave");
  EXPECT_NE(xml.find("<PollutRemove><Record><Name>TSS</Name><RemovePercent>60</RemovePercent></Record>"),
            std::string::npos);
  EXPECT_NE(xml.find("<surface><stoHight>150</stoHight><vegeCover>0.2</vegeCover><surRough>0.1</surRough>"
                     "<surSlope>1.5</surSlope><bottomLandSlope>4</bottomLandSlope></surface>"),
            std::string::npos);
  EXPECT_NE(xml.find("<storage><hight>250</hight><porosityRatio>0.75</porosityRatio>"
                     "<transmissivity>12.5</transmissivity><stoppageFac>2</stoppageFac></storage>"),
            std::string::npos);
  // For these three layers the text search only shows that the opening tag is followed directly by
  // another tag. Their numbers are covered by the round trip below.
  for (const char* layer : {"soil", "drain", "pave"}) {
    SCOPED_TRACE(layer);
    EXPECT_NE(xml.find(std::string("<") + layer + "><"), std::string::npos);
  }
  const CEDLidControl back = vtest::RoundTripXml(sample);
  EXPECT_TRUE(back == sample);
  // The kind has no key among the names listed above, so it is not part of the stored text; a
  // loaded control must still report it.
  EXPECT_EQ(back.GetType(), eLidControl);
}

TEST(LidControl, ExchangeLoadAppendsRemovalsAndSkipsMissingSections) {
  // The control is filled before loading, so kept, replaced and appended values can be told apart.
  // The id is trimmed from ' L2 ' to 'L2' and the type is replaced by 3, but the removals are
  // added to: TSS and TN stay and TP becomes the third. Whoever wants only the stored removals has
  // to start from an empty control.
  CEDLidControl c = SampleControl();
  const std::string xml =
      "<Root><ID> L2 </ID><lidType>3</lidType>"
      "<PollutRemove><Record><Name>TP</Name><RemovePercent>5</RemovePercent></Record></PollutRemove>"
      "<soil><porosity>0.6</porosity></soil></Root>";
  EXPECT_EQ(vtest::LoadRecordXml(c, xml), 1);
  EXPECT_EQ(c.GetId(), L"L2");
  EXPECT_EQ(c.GetlidType(), eLidRainBarrel);
  CArray<CPollutRemovePercent> removals;
  ASSERT_EQ(c.GetPollutRemovePercentArray(removals), 3);
  EXPECT_EQ(removals[0].GetPollutName(), L"TSS");
  EXPECT_EQ(removals[2].GetPollutName(), L"TP");
  EXPECT_EQ(removals[2].GetRemovePercent(), 5.0);
  EXPECT_EQ(c.GetSoil().Getporosity(), 0.6);
  EXPECT_EQ(c.GetSoil().Getthick(), 400.0);              // key missing: kept
  EXPECT_TRUE(c.GetSurface() == SampleControl().GetSurface());  // section missing: kept
}

TEST(LidControl, NullExchangeGivesZero) {
  CEDLidControl c;
  CEDLidControlSln sln;
  CPollutRemovePercent removal;
  CEDLidControl::CSurface surface;
  // 0 is the failure result, against the 1 that a successful load returns. The pointer has to be
  // tested before its first use in each of these classes, as each is called directly here.
  EXPECT_EQ(c.DoExchange(nullptr), 0);
  EXPECT_EQ(sln.DoExchange(nullptr), 0);
  EXPECT_EQ(removal.DoExchange(nullptr), 0);
  EXPECT_EQ(surface.DoExchange(nullptr), 0);
}

// ---------------------------------------------------------------- drawing record

TEST(LidControl, DrawingBlockGoldenAndRoundTrip) {
  // Starts from an error code, so the check for eOk cannot pass unless the writer really reports
  // its status.
  Acad::ErrorStatus es = Acad::eNotApplicable;
  const AcDbFilerValueList written = vtest::Written(SampleControl(), &es);
  EXPECT_EQ(es, Acad::eOk);
  EXPECT_TRUE(vtest::SameValues(written, SampleControlBlock()));

  CEDLidControl back;
  back.SetId(L"BC1");  // the drawing object names it
  AcDbMemFiler filer(written);
  EXPECT_EQ(back.DwgInFields(&filer), Acad::eOk);
  // Nothing may be left over. In a solution several control blocks follow one another, so a single
  // unread value would be taken as the start of the next control.
  EXPECT_EQ(filer.remainingValues(), 0);
  EXPECT_TRUE(back == SampleControl());
}

// Older layouts lack values that then keep what the record held; a newer
// own version word is read with the current layout.
TEST(LidControl, DrawingOlderLayouts) {
  // Built by a lambda that is called on the spot, so the result can be const. Its 0.9 and single
  // removal differ from the 0.35 and two removals in the blocks, which shows for each version
  // whether a value was read or kept.
  const CEDLidControl before = [] {
    CEDLidControl c;
    c.SetRunOffCoefficient(0.9);
    c.SetPollutRemovePercentArray(Removals({Removal(L"kept", 1)}));
    return c;
  }();
  // The coefficient is present from 100006 on and the removals from 100009 on; the rows stand on
  // both sides of each step. The reader must follow the same limits. For a 100005 block, for
  // example, a reader that expected a coefficient would take the surface layer's version word in
  // its place, and all later values would shift.
  struct {
    Adesk::UInt32 version;
    bool hasCoefficient, hasRemovals;
  } const cases[] = {
      {100001, false, false}, {100005, false, false}, {100006, true, false},
      {100008, true, false},  {100009, true, true},   {100010, true, true},
      {100011, true, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.version);
    // Only the control's own version word varies. The base and layer blocks keep kVersion even in
    // the 100011 row, because a newer word in those is refused.
    FilerSeq seq = FilerSeq().u32(k.version).seq(EntBaseBlock(L"X", L"d", L"t", 24)).i32(2);
    if (k.hasCoefficient) seq.dbl(0.35);
    if (k.hasRemovals) seq.i32(2).str(L"TSS").dbl(60).str(L"TN").dbl(25.5);
    seq.seq(SampleLayerBlocks());
    CEDLidControl c = before;
    AcDbMemFiler filer = seq.Filer();
    EXPECT_EQ(c.DwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.remainingValues(), 0);
    EXPECT_EQ(c.GetlidType(), eLidPermPavement);
    EXPECT_EQ(c.GetRunOffCoefficient(), k.hasCoefficient ? 0.35 : 0.9);
    CArray<CPollutRemovePercent> removals;
    EXPECT_EQ(c.GetPollutRemovePercentArray(removals), k.hasRemovals ? 2 : 1);
    // The pavement is the last layer in the block, so its values come out right only if the reader
    // stayed in step through all the parts before it.
    EXPECT_TRUE(c.GetPave() == SampleControl().GetPave());
  }
}

TEST(LidControl, DrawingRefusals) {
  const CEDLidControl before = SampleControl();
  CArray<CPollutRemovePercent> keptRemovals;
  before.GetPollutRemovePercentArray(keptRemovals);

  {
    SCOPED_TRACE("base block newer");
    AcDbFilerValueList values = SampleControlBlock().Values();
    // Index 0 is the control's own version word and index 1 that of the base block. The refusal
    // comes before anything is stored, so the control still equals a newly made one.
    values[1] = Adesk::UInt32(100011);
    CEDLidControl c;
    AcDbMemFiler filer(values);
    EXPECT_EQ(c.DwgInFields(&filer), Acad::eInvalidDwgVersion);
    EXPECT_EQ(rectest::State(c), rectest::State(CEDLidControl()));
  }
  {
    // A newer layer is refused and ends the reading: the layers after it
    // are not read from the wrong place.
    SCOPED_TRACE("soil layer newer");
    // The surface layer is valid and comes first, so it is already stored when the soil layer is
    // refused. A failed read can therefore leave a control partly changed: here the new surface
    // stands beside default soil and storage layers. Callers must not treat the object as
    // untouched after an error.
    const FilerSeq seq = FilerSeq()
                             .u32(kVersion).seq(EntBaseBlock(L"BC1", L"", L"", 24)).i32(1).dbl(0.5).i32(0)
                             .seq(SampleLayerBlocks(kVersion, 100011));
    CEDLidControl c;
    AcDbMemFiler filer = seq.Filer();
    EXPECT_EQ(c.DwgInFields(&filer), Acad::eInvalidDwgVersion);
    EXPECT_TRUE(c.GetSurface() == SampleControl().GetSurface());
    EXPECT_TRUE(c.GetSoil() == CEDLidControl::CSoil());
    EXPECT_TRUE(c.GetStorage() == CEDLidControl::CStorage());
  }
  // Two pairs are present in the block whatever the count says. With 3, the reader takes TSS and
  // TN and then meets the surface layer's version word where a name should be, which gives
  // eFilerError. The largest count stops at the same place, so memory must not be reserved from
  // the count before the entries have been read.
  struct {
    const char* label;
    Adesk::Int32 count;
    Acad::ErrorStatus expected;
  } const counts[] = {
      {"negative count", -1, Acad::eFilerError},
      {"count beyond the values", 0x7FFFFFFF, Acad::eFilerError},  // the layer block is not a removal
      {"count one too many", 3, Acad::eFilerError},
  };
  for (const auto& k : counts) {
    SCOPED_TRACE(k.label);
    const FilerSeq seq = FilerSeq()
                             .u32(kVersion).seq(EntBaseBlock(L"BC1", L"", L"", 24)).i32(1).dbl(0.5)
                             .i32(k.count).str(L"TSS").dbl(60).str(L"TN").dbl(25.5)
                             .seq(SampleLayerBlocks());
    CEDLidControl c = before;
    AcDbMemFiler filer = seq.Filer();
    EXPECT_EQ(c.DwgInFields(&filer), k.expected);
    CArray<CPollutRemovePercent> removals;
    c.GetPollutRemovePercentArray(removals);
    // Must be ASSERT, because the next line indexes the list. New removals replace the old ones
    // only after all of them have been read, so a bad count leaves the earlier list whole.
    ASSERT_EQ(removals.GetSize(), keptRemovals.GetSize());  // the old list stays
    EXPECT_EQ(removals[0].GetRemovePercent(), 60.0);
    EXPECT_TRUE(c.GetSurface() == before.GetSurface());
  }
  {
    SCOPED_TRACE("count with no values left");
    const FilerSeq seq =
        FilerSeq().u32(kVersion).seq(EntBaseBlock(L"BC1", L"", L"", 24)).i32(1).dbl(0.5).i32(1000000000);
    CEDLidControl c;
    AcDbMemFiler filer = seq.Filer();
    // The data ends right behind the count, so the first removal finds no value at all and the
    // error is eEndOfFile, not the eFilerError given for a value of the wrong kind.
    EXPECT_EQ(c.DwgInFields(&filer), Acad::eEndOfFile);
  }
  const AcDbFilerValueList values = SampleControlBlock().Values();
  // Tries each proper prefix of the block, from no values up to all but the last. Each must report
  // an error, so every single read needs its status checked; one unchecked read would let some
  // length pass as a complete control. The full length is left out because it succeeds.
  for (size_t cut = 0; cut < values.size(); ++cut) {
    SCOPED_TRACE("values kept: " + std::to_string(cut));
    CEDLidControl partial;
    AcDbMemFiler filer(AcDbFilerValueList(values.begin(), values.begin() + cut));
    EXPECT_NE(partial.DwgInFields(&filer), Acad::eOk);
  }
}

TEST(LidControl, RemovalDrawingPair) {
  // A removal is just a name and a percentage, without a version word, so its layout can only be
  // distinguished by the version of the control around it.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(Removal(L"TSS", 60)), FilerSeq().str(L"TSS").dbl(60)));
  CPollutRemovePercent r = Removal(L"old", 1);
  // Name and percentage belong together: when the read fails, both keep their old values, so a new
  // name never ends up with the percentage of another pollutant.
  AcDbMemFiler filer = FilerSeq().str(L"TSS").dbl(60).FilerFailingAt(1);
  EXPECT_NE(r.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(r.GetPollutName(), L"old");
  EXPECT_EQ(r.GetRemovePercent(), 1.0);
}

// ---------------------------------------------------------------- solutions

CEDLidControlSln Solution(const wchar_t* name, std::initializer_list<CEDLidControl> controls) {
  CEDLidControlSln sln;
  sln.SetName(name);
  CArray<CEDLidControl> list;
  for (const auto& c : controls) list.Add(c);
  sln.SetLidControlArray(list);
  return sln;
}

TEST(LidControlSln, NamesAndMerge) {
  CEDLidControlSln sln = Solution(L" A ", {Control(L"P"), Control(L"Q")});
  EXPECT_EQ(sln.GetName(), L" A ");  // untrimmed
  CStringArray names;
  // The entry put in first shows that GetRecordNameArray appends to the caller's list.
  // GetLidControlArray behaves differently: the list merged is reused below without clearing and
  // holds only the latest result.
  names.Add(L"first");
  sln.GetRecordNameArray(names);
  ASSERT_EQ(names.GetSize(), 3);
  EXPECT_EQ(names[1], L"P");
  EXPECT_EQ(names[2], L"Q");

  CEDLidControlSln a = Solution(L"a", {Control(L"P"), Control(L"Q", eLidInfilTrench)});
  CEDLidControlSln other = Solution(L"A", {Control(L"q", eLidRainBarrel), Control(L"R")});
  // Merging requires solution names that are equal apart from case, here a and A. Controls are
  // then matched by id, again ignoring case: q replaces Q in its place, taking the rain barrel
  // type and the new spelling, and R, which has no match, goes to the end. P,Q with q,R thus
  // becomes P,q,R, and the target keeps its own name.
  EXPECT_EQ(a.Merge(other), 1);
  CArray<CEDLidControl> merged;
  a.GetLidControlArray(merged);
  EXPECT_EQ(Ids(merged), L"P,q,R");
  EXPECT_EQ(merged[1].GetlidType(), eLidRainBarrel);
  EXPECT_EQ(a.GetName(), L"a");

  CEDLidControlSln b = Solution(L"B", {Control(L"P")});
  // The names B and A differ, so the result is 0 and the target's controls stay as they were.
  EXPECT_EQ(b.Merge(other), 0);
  b.GetLidControlArray(merged);
  EXPECT_EQ(Ids(merged), L"P");

  CEDLidControlSln empty = Solution(L"a", {});
  EXPECT_EQ(empty.Merge(other), 1);
  empty.GetLidControlArray(merged);
  EXPECT_EQ(Ids(merged), L"q,R");

  CEDLidControlSln self = Solution(L"S", {});
  EXPECT_EQ(self.Merge(self), 1);
  CEDLidControlSln selfFull = Solution(L"S", {Control(L"P")});
  // Source and target are the same object here. P finds itself and is replaced, not added, so the
  // list does not grow while it is being walked and the result is a single P.
  EXPECT_EQ(selfFull.Merge(selfFull), 1);
  selfFull.GetLidControlArray(merged);
  EXPECT_EQ(Ids(merged), L"P");
}

TEST(LidControlSln, Comparison) {
  const CEDLidControlSln a = Solution(L"Sln", {Control(L"P"), Control(L"Q")});
  // Neither the order of the controls nor the case of the solution name and ids counts.
  EXPECT_TRUE(a == Solution(L"sln", {Control(L"q"), Control(L"p")}));
  EXPECT_FALSE(a == Solution(L"Other", {Control(L"P"), Control(L"Q")}));
  EXPECT_FALSE(a == Solution(L"Sln", {Control(L"P")}));
  // A matching id is not enough: the controls are compared as a whole, and here Q has another
  // type.
  EXPECT_FALSE(a == Solution(L"Sln", {Control(L"P"), Control(L"Q", eLidVegSwale)}));
  // Both ways: Q of the second solution has no match in the first.
  const CEDLidControlSln twiceP = Solution(L"S", {Control(L"P"), Control(L"P")});
  const CEDLidControlSln pq = Solution(L"S", {Control(L"P"), Control(L"Q")});
  EXPECT_FALSE(twiceP == pq);
  EXPECT_FALSE(pq == twiceP);
  EXPECT_TRUE(twiceP == Solution(L"s", {Control(L"p"), Control(L"P")}));  // not paired
}

TEST(LidControlSln, ExchangeRoundTripAndAppend) {
  CEDLidControlSln sln = Solution(L"方案1", {SampleControl(), Control(L"Q")});
  const std::string xml = vtest::StoreRecordXml(sln);
  EXPECT_EQ(rectest::ChildNames(xml), "SolutionName Records");
  EXPECT_NE(xml.find("<Records><Record><ID>BC1</ID>"), std::string::npos);
  const CEDLidControlSln back = vtest::RoundTripXml(sln);
  EXPECT_TRUE(back == sln);

  // Loading adds the stored controls behind the one already held. The drawing read does the
  // opposite and replaces the list, as DrawingPair shows, so the two forms cannot be exchanged for
  // each other on a solution that is already filled.
  CEDLidControlSln existing = Solution(L"x", {Control(L"Old")});
  EXPECT_EQ(vtest::LoadRecordXml(existing, xml), 1);
  CArray<CEDLidControl> list;
  existing.GetLidControlArray(list);
  EXPECT_EQ(Ids(list), L"Old,BC1,Q");
  EXPECT_EQ(list[2].GetType(), eLidControl);
}

TEST(LidControlSln, DrawingPair) {
  CEDLidControl garden = SampleControl();
  garden.SetId(L"雨水花园");
  const CEDLidControlSln sln = Solution(L"S1", {SampleControl(), garden});
  // A solution's block is its name, the number of controls and then the complete control blocks
  // one after another. It has no version word of its own; each control brings one, so older
  // controls can be read inside a solution.
  const AcDbFilerValueList written = vtest::Written(sln);
  EXPECT_TRUE(vtest::SameValues(
      written, FilerSeq().str(L"S1").i32(2).seq(SampleControlBlock()).seq(SampleControlBlock(kVersion, L"雨水花园"))));
  CEDLidControlSln back;
  AcDbMemFiler filer(written);
  EXPECT_EQ(back.DwgInFields(&filer), Acad::eOk);
  CArray<CEDLidControl> list;
  back.GetLidControlArray(list);
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(back.GetName(), L"S1");
  // The controls live in the solution's block, not on drawing objects of
  // their own: their stored IDs are their names.
  EXPECT_EQ(Ids(list), L"BC1,雨水花园");
  EXPECT_EQ(list[1].GetRunOffCoefficient(), 0.35);
  EXPECT_TRUE(back == sln);

  // A control of an older layout keeps its name as well.
  AcDbMemFiler older =
      FilerSeq().str(L"S0").i32(1).u32(100008).seq(EntBaseBlock(L"旧", L"", L"", 24)).i32(2).dbl(0.35)
          .seq(SampleLayerBlocks()).Filer();
  // back still holds two controls from the read above. Afterwards it holds only the one from this
  // block, so a successful read replaces the list. The block is of version 100008, which has a
  // coefficient but no removal count.
  EXPECT_EQ(back.DwgInFields(&older), Acad::eOk);
  back.GetLidControlArray(list);
  EXPECT_EQ(Ids(list), L"旧");

  // A damaged count: refused, the old controls kept.
  CEDLidControlSln kept = Solution(L"K", {Control(L"Old")});
  // One complete control follows the count. With 3 or 0x40000000 that control reads correctly and
  // the data then runs out; even so it must not appear in the solution, which still lists only
  // Old. The new list has to be built aside and taken over after the last control succeeds.
  for (Adesk::Int32 count : {-5, 3, 0x40000000}) {
    SCOPED_TRACE(count);
    AcDbMemFiler damaged = FilerSeq().str(L"S2").i32(count).seq(SampleControlBlock()).Filer();
    EXPECT_NE(kept.DwgInFields(&damaged), Acad::eOk);
    kept.GetLidControlArray(list);
    EXPECT_EQ(Ids(list), L"Old");
  }
}

// ---------------------------------------------------------------- lookups and merges

TEST(LidControlArrays, FindByName) {
  vtest::WorkingDatabase wdb;
  const AcDbObjectId objectId = wdb.AddObject();
  CArray<CEDLidControl> controls;
  // Set to a real object id before the search, so that the reset to null on a miss can be seen. A
  // caller never keeps an id from an earlier search.
  AcDbObjectId id = objectId;
  EXPECT_EQ(FindLidControlByName(controls, L"P", id), -1);
  EXPECT_TRUE(id.isNull());
  controls.Add(Control(L"P"));
  controls.Add(Control(L"Rain Garden"));
  controls[1].SetObjectId(objectId);
  EXPECT_EQ(FindLidControlByName(controls, L"rain GARDEN", id), 1);
  EXPECT_EQ(id, objectId);
  // P is found at index 0 but has no drawing object, so the id becomes null all the same. A null
  // id does not mean that nothing was found; only an index of -1 does.
  id = objectId;
  EXPECT_EQ(FindLidControlByName(controls, L"p", id), 0);
  EXPECT_TRUE(id.isNull());
  // Case is ignored but spaces are not trimmed, so a trailing blank prevents the match. The object
  // id argument may be left out.
  EXPECT_EQ(FindLidControlByName(controls, L"P "), -1);
}

}  // namespace
