// Pollutants: defaults, copy, comparison and both persistent forms.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/Pollut.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

// The values set here differ from the defaults checked below, and the numbers differ from one
// another, so a lost or swapped field shows up in the comparisons.
CEDPollut SamplePollut() {
  CEDPollut p;
  p.SetId(L"TSS");
  p.SetDesc(L"悬浮物");
  p.SetTag(L"q");
  p.Setunits(eConcCountPerL);
  p.Setmcf(2.5);
  p.SetdwfConcen(10);
  p.SetpptConcen(0.5);
  p.SetgwConcen(1.5);
  p.SetrdiiConcen(2);
  p.SetkDecay(0.1);
  p.SetcoPollut(L"BOD");
  p.SetcoFraction(0.2);
  p.SetIsSnowOnly(1);
  return p;
}

// The base block of a data definition without drawing object.
FilerSeq BaseBlock(const CString& id, const CString& desc, const CString& tag, int kind,
                   Adesk::UInt32 version = 100010) {
  // The version comes first because a reader must be able to refuse the block before it takes
  // anything else. The drawing test passes 100011 for exactly that case.
  return FilerSeq().u32(version).str(id).str(desc).str(tag).i32(kind);
}

TEST(Pollut, DefaultsAndUnitKeywords) {
  const CEDPollut p;
  EXPECT_EQ(p.GetType(), ePollut);
  EXPECT_EQ(p.Getunits(), eConcMgPerL);
  EXPECT_EQ(p.Getmcf(), 1.0);
  EXPECT_EQ(p.GetdwfConcen(), 0.0);
  EXPECT_EQ(p.GetpptConcen(), 0.0);
  EXPECT_EQ(p.GetgwConcen(), 0.0);
  EXPECT_EQ(p.GetrdiiConcen(), 0.0);
  EXPECT_EQ(p.GetkDecay(), 0.0);
  // The default co-pollutant is an asterisk, not an empty text; the failed read at the end of the
  // file relies on it.
  EXPECT_EQ(p.GetcoPollut(), L"*");
  EXPECT_EQ(p.GetcoFraction(), 0.0);
  EXPECT_EQ(p.GetIsSnowOnly(), 0);

  EXPECT_STREQ(ConcUnitsKeyword(eConcMgPerL), L"MG/L");
  EXPECT_STREQ(ConcUnitsKeyword(eConcUgPerL), L"UG/L");
  EXPECT_STREQ(ConcUnitsKeyword(eConcCountPerL), L"#/L");
  // A value past the three known units gives an empty text and not a null pointer, which
  // EXPECT_STREQ would tell apart.
  EXPECT_STREQ(ConcUnitsKeyword(static_cast<ConcUnitsType>(3)), L"");
}

TEST(Pollut, SetcoPollutKeepsBlanksAndCopiesTakeEverything) {
  CEDPollut p;
  // The setter stores blanks as given. Trimming belongs to the property exchange, see
  // PropertyExchange.
  EXPECT_TRUE(p.SetcoPollut(L" BOD "));
  EXPECT_EQ(p.GetcoPollut(), L" BOD ");

  const CEDPollut sample = SamplePollut();
  CEDPollut assigned;
  assigned = sample;
  const CEDPollut constructed(sample);
  // The cast gives both list items one type: without it a plain and a const pointer would stand
  // side by side and the list's type could not be deduced.
  for (const CEDPollut* copy : {static_cast<const CEDPollut*>(&assigned), &constructed}) {
    EXPECT_EQ(rectest::State(*copy), rectest::State(sample));
    EXPECT_EQ(copy->GetType(), ePollut);
  }
}

TEST(Pollut, Comparison) {
  // Each case edits one thing in a fresh sample. Texts compare without regard to case, and numbers
  // within 0.001: mcf 2.5009 against 2.5 is off by 0.0009 and equal, 2.502 is off by 0.002 and
  // different.
  struct {
    const char* label;
    std::function<void(CEDPollut&)> change;
    bool equal;
  } const cases[] = {
      {"same", [](CEDPollut&) {}, true},
      {"ID in other case", [](CEDPollut& p) { p.SetId(L"tss"); }, true},
      {"co-pollutant in other case", [](CEDPollut& p) { p.SetcoPollut(L"bod"); }, true},
      {"mcf within 0.001", [](CEDPollut& p) { p.Setmcf(2.5009); }, true},
      {"decay within 0.001", [](CEDPollut& p) { p.SetkDecay(0.1005); }, true},
      {"mcf beyond 0.001", [](CEDPollut& p) { p.Setmcf(2.502); }, false},
      {"dwf", [](CEDPollut& p) { p.SetdwfConcen(11); }, false},
      {"ppt", [](CEDPollut& p) { p.SetpptConcen(1); }, false},
      {"gw", [](CEDPollut& p) { p.SetgwConcen(2); }, false},
      {"rdii", [](CEDPollut& p) { p.SetrdiiConcen(3); }, false},
      {"co-fraction", [](CEDPollut& p) { p.SetcoFraction(0.3); }, false},
      {"co-pollutant", [](CEDPollut& p) { p.SetcoPollut(L"COD"); }, false},
      {"units", [](CEDPollut& p) { p.Setunits(eConcUgPerL); }, false},
      {"snow only", [](CEDPollut& p) { p.SetIsSnowOnly(0); }, false},
      {"kind", [](CEDPollut& p) { p.SetType(eLandUse); }, false},
      {"ID", [](CEDPollut& p) { p.SetId(L"TSS2"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Built anew for each case, so that no change carries over into the next one.
    CEDPollut changed = SamplePollut();
    c.change(changed);
    EXPECT_EQ(changed == SamplePollut(), c.equal);
    // Both operators are checked, so that they cannot drift apart when a field is added to one of
    // them.
    EXPECT_EQ(changed != SamplePollut(), !c.equal);
  }
}

TEST(Pollut, PropertyExchange) {
  // Not const, because storing the record also trims its co-pollutant, as the checks further down
  // show.
  CEDPollut sample = SamplePollut();
  EXPECT_EQ(rectest::KeyOrder(sample),
            "ID sDesc sTag AcadHandle Pollutunits Pollutmcf PollutdwfConcen PollutpptConcen PollutgwConcen "
            "PollutrdiiConcen PollutkDecay PollutcoPollut PollutcoFraction PollutSnowOnly");
  const CEDPollut loaded = vtest::RoundTripXml(sample);
  EXPECT_TRUE(loaded == sample);
  // Equality forgives small differences and letter case, so the state is compared as well.
  EXPECT_EQ(rectest::State(loaded), rectest::State(sample));

  // The co-pollutant is trimmed after the exchange, in both directions (the
  // text is stored as it stood).
  sample.SetcoPollut(L"  BOD ");
  // Order matters: the file text still has the blanks, since the trim runs after the value is
  // written, and only then does the record hold "BOD".
  EXPECT_NE(vtest::StoreRecordXml(sample).find("<PollutcoPollut>  BOD </PollutcoPollut>"), std::string::npos);
  EXPECT_EQ(sample.GetcoPollut(), L"BOD");
  CEDPollut fromFile;
  EXPECT_EQ(vtest::LoadRecordXml(fromFile, "<Root><PollutcoPollut> COD </PollutcoPollut></Root>"), 1);
  EXPECT_EQ(fromFile.GetcoPollut(), L"COD");
  EXPECT_EQ(fromFile.Getmcf(), 1.0);  // missing keys keep the defaults

  // A null exchange is answered with 0 and must not be dereferenced.
  EXPECT_EQ(sample.DoExchange(nullptr), 0);
}

TEST(Pollut, DrawingBlock) {
  const CEDPollut sample = SamplePollut();
  // The pollutant's own version word comes before the base block, which carries a second one. The
  // own fields follow in a fixed order, with the units and the snow flag as integers and the
  // co-pollutant between decay and fraction.
  const FilerSeq block = FilerSeq()
                             .u32(100010)
                             .seq(BaseBlock(L"TSS", L"悬浮物", L"q", ePollut))
                             .i32(2)
                             .dbl(2.5)
                             .dbl(10)
                             .dbl(0.5)
                             .dbl(1.5)
                             .dbl(2)
                             .dbl(0.1)
                             .str(L"BOD")
                             .dbl(0.2)
                             .i32(1);
  // Starts as an error, so that eOk below can only come from the write.
  Acad::ErrorStatus es = Acad::eNotImplementedYet;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(sample, &es), block));
  EXPECT_EQ(es, Acad::eOk);

  // A newer version word of its own is read with the current layout; the ID
  // stays the reader's (it comes from the drawing object).
  FilerSeq newer = block;
  AcDbFilerValueList values = newer.Values();
  // Index 0 is the pollutant's own version word; the base block's word at index 1 stays 100010, as
  // a newer one there would be refused.
  values[0] = AcDbFilerValue(Adesk::UInt32(100011));
  AcDbMemFiler filer{values};
  CEDPollut read;
  // Differs from the block's "TSS", so the check below shows that the stored ID is passed over.
  read.SetId(L"P9");
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(read.GetId(), L"P9");
  // Equality includes the ID, so it is aligned before the other fields are compared.
  read.SetId(L"TSS");
  EXPECT_TRUE(read == sample);

  // A base block newer than 100010 is refused before any own field.
  AcDbMemFiler refused =
      FilerSeq().u32(100010).seq(BaseBlock(L"TSS", L"d", L"t", ePollut, 100011)).i32(2).Filer();
  // The units value 2 follows the refused base block. Had it been read, the record would no longer
  // equal a default one.
  CEDPollut untouched;
  EXPECT_EQ(untouched.DwgInFields(&refused), Acad::eInvalidDwgVersion);
  EXPECT_TRUE(untouched == CEDPollut());

  // A failed co-pollutant read keeps the field and reports the failure.
  AcDbMemFiler failing = block.FilerFailingAt(14);
  // Counting from one, the co-pollutant is the 14th value of the block: one own version word, five
  // base values, then units, mcf, four concentrations and decay as the 7th to 13th.
  CEDPollut partly;
  EXPECT_EQ(partly.DwgInFields(&failing), Acad::eFilerError);
  EXPECT_EQ(partly.GetcoPollut(), L"*");
  // Fields read before the failure keep their new values: a failed read is not rolled back.
  EXPECT_EQ(partly.GetkDecay(), 0.1);
}

}  // namespace
