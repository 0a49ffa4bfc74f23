// Traditional underlying surface types: defaults, the appending getter,
// comparison and both persistent forms.
#include <gtest/gtest.h>

#include <functional>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/TraditionUnderlyingSurface.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

CStringArray Names(std::initializer_list<const wchar_t*> names) {
  CStringArray list;
  for (const wchar_t* name : names) list.Add(name);
  return list;
}

// Permeability and coefficient differ from the defaults 0 and 1.0, so a value that is not stored
// or loaded shows up in the comparisons.
CEDTraditionUnderlyingSurface SampleSurface() {
  CEDTraditionUnderlyingSurface s;
  s.SetId(L"绿地");
  s.SetDesc(L"d");
  s.SetPermeate(1);
  s.SetRunOffCoef(0.15);
  s.SetLidCtrlAry(Names({L"下凹绿地", L"Swale"}));
  return s;
}

// Only the first version word, the type's own, follows the parameter; the base block's stays at
// 100010. After the base fields come permeability, coefficient and the counted list of names.
FilerSeq SampleBlock(Adesk::UInt32 version = 100010) {
  return FilerSeq()
      .u32(version)
      .u32(100010)
      .str(L"绿地")
      .str(L"d")
      .str(L"")
      .i32(eUnderSurface)
      .i32(1)
      .dbl(0.15)
      .i32(2)
      .str(L"下凹绿地")
      .str(L"Swale");
}

TEST(TraditionUnderlyingSurface, DefaultsAndAppendingGetter) {
  const CEDTraditionUnderlyingSurface s;
  EXPECT_EQ(s.GetType(), eUnderSurface);
  EXPECT_EQ(s.IsPermeate(), 0);
  EXPECT_EQ(s.GetRunOffCoef(), 1.0);
  CStringArray names = Names({L"kept"});
  // The surface has no names, so the caller's list must come back unchanged; a getter that emptied
  // it first would lose "kept".
  s.GetLidCtrlAry(names);
  EXPECT_EQ(names.GetSize(), 1);

  SampleSurface().GetLidCtrlAry(names);  // appends after what the list holds
  ASSERT_EQ(names.GetSize(), 3);
  EXPECT_EQ(names[0], L"kept");
  EXPECT_EQ(names[1], L"下凹绿地");
  EXPECT_EQ(names[2], L"Swale");

  CEDTraditionUnderlyingSurface replaced = SampleSurface();
  // The setter replaces where the getter appends: one name is left of the former two and the new
  // one.
  replaced.SetLidCtrlAry(Names({L"X"}));
  CStringArray after;
  replaced.GetLidCtrlAry(after);
  ASSERT_EQ(after.GetSize(), 1);
  EXPECT_EQ(after[0], L"X");

  const CEDTraditionUnderlyingSurface copy(SampleSurface());
  EXPECT_EQ(rectest::State(copy), rectest::State(SampleSurface()));
}

TEST(TraditionUnderlyingSurface, Comparison) {
  struct {
    const char* label;
    // Changes a single property of a new sample, so that each case shows what this one property
    // does to the comparison.
    std::function<void(CEDTraditionUnderlyingSurface&)> change;
    bool equal;
  } const cases[] = {
      {"same", [](CEDTraditionUnderlyingSurface&) {}, true},
      {"names in other case", [](auto& s) { s.SetLidCtrlAry(Names({L"下凹绿地", L"SWALE"})); }, true},
      {"other ID", [](auto& s) { s.SetId(L"屋面"); }, false},
      {"permeability", [](auto& s) { s.SetPermeate(0); }, false},
      {"coefficient 0.0005 off (exact)", [](auto& s) { s.SetRunOffCoef(0.1505); }, false},
      {"names in other order", [](auto& s) { s.SetLidCtrlAry(Names({L"Swale", L"下凹绿地"})); }, false},
      {"one name fewer", [](auto& s) { s.SetLidCtrlAry(Names({L"下凹绿地"})); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CEDTraditionUnderlyingSurface changed = SampleSurface();
    c.change(changed);
    EXPECT_EQ(changed == SampleSurface(), c.equal);
    // != must give the opposite result in each case, so the two operators cannot drift apart.
    EXPECT_EQ(changed != SampleSurface(), !c.equal);
  }
}

TEST(TraditionUnderlyingSurface, PropertyExchange) {
  CEDTraditionUnderlyingSurface sample = SampleSurface();
  EXPECT_EQ(rectest::KeyOrder(sample), "ID sDesc sTag AcadHandle IsPermeate RunOffCoeff LidNameArray");
  const std::string xml = vtest::StoreRecordXml(sample);
  // The names are joined with ^ into a single text, in list order.
  EXPECT_NE(xml.find("<LidNameArray>下凹绿地^Swale</LidNameArray>"), std::string::npos) << xml;
  EXPECT_TRUE(vtest::RoundTripXml(sample) == sample);

  // The stored text is trimmed and split into the emptied list; a missing
  // yes/no value takes its default (no).
  CEDTraditionUnderlyingSurface loaded = SampleSurface();
  // The target starts with permeability 1 and two names. Afterwards it holds 0 and just A and B,
  // so the missing value was reset and the old names were dropped instead of extended.
  EXPECT_EQ(vtest::LoadRecordXml(loaded, "<Root><LidNameArray> A^B </LidNameArray></Root>"), 1);
  CStringArray names;
  loaded.GetLidCtrlAry(names);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], L"A");
  EXPECT_EQ(names[1], L"B");
  EXPECT_EQ(loaded.IsPermeate(), 0);

  // A null exchange is answered with 0 and not dereferenced.
  EXPECT_EQ(sample.DoExchange(nullptr), 0);
}

TEST(TraditionUnderlyingSurface, DrawingBlock) {
  const CEDTraditionUnderlyingSurface sample = SampleSurface();
  EXPECT_TRUE(vtest::SameValues(vtest::Written(sample), SampleBlock()));

  // Its own newer version word is read with the current layout.
  AcDbMemFiler newer = SampleBlock(100011).Filer();
  CEDTraditionUnderlyingSurface read;
  // The comparison below includes the ID, so it has to be set here; otherwise the surfaces would
  // differ although all stored values were read.
  read.SetId(L"绿地");  // the stored ID is not taken
  EXPECT_EQ(read.DwgInFields(&newer), Acad::eOk);
  EXPECT_TRUE(read == sample);

  // Damaged name counts are refused and the earlier names kept.
  const auto withCount = [](Adesk::Int32 count, int names) {
    FilerSeq block = FilerSeq().u32(100010).u32(100010).str(L"S").str(L"").str(L"").i32(eUnderSurface);
    block.i32(0).dbl(0.5).i32(count);
    for (int i = 0; i < names; ++i) block.str(L"N");
    return block;
  };
  // The huge count must end in eEndOfFile once the two names present are used up, and the negative
  // one is refused as eFilerError.
  const struct {
    const char* label;
    Adesk::Int32 count;
    int names;
    Acad::ErrorStatus status;
  } counts[] = {
      {"negative", -1, 0, Acad::eFilerError},
      {"beyond the values present", 1000000000, 2, Acad::eEndOfFile},
  };
  for (const auto& c : counts) {
    SCOPED_TRACE(c.label);
    CEDTraditionUnderlyingSurface target = SampleSurface();
    AcDbMemFiler filer = withCount(c.count, c.names).Filer();
    EXPECT_EQ(target.DwgInFields(&filer), c.status);
    CStringArray kept;
    target.GetLidCtrlAry(kept);
    EXPECT_EQ(kept.GetSize(), 2);
    // A failed read is therefore not undone as a whole: the coefficient is already the stored 0.5,
    // while the names are still the earlier ones.
    EXPECT_EQ(target.GetRunOffCoef(), 0.5);  // the values before the list are taken
  }
}

}  // namespace
