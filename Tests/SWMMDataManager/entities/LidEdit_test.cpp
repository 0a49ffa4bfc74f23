// LID usages: defaults, copy rules, comparison tolerances, the report-file
// setter and both persistent forms with their older layouts.
#include <gtest/gtest.h>

#include <string>

#include "Mfc/Array.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/Sandbox.h"
#include "SubRecordSamples.h"
#include "entities/LidEdit.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

// Opens both the record and its base block in the samples. The reader refuses a base block above
// this value, while the record's own word may be higher.
constexpr Adesk::UInt32 kVersion = 100010;

// A usage with every value away from its default (the report file comes
// through a load, which needs no file there).
CEDLidEdit SampleUsage() {
  CEDLidEdit u;
  // The load runs before the setters because it also gives missing yes/no keys their defaults: run
  // last, it would put bOut back to 0. SetsRetFile could not supply this path, as it refuses a
  // file that is not on disk.
  vtest::LoadRecordXml(u, "<Root><sName>U1</sName><eType>8</eType><sRetFile>C:\\r.txt</sRetFile></Root>");
  u.SetsLidcontrl(L"BC1");
  u.SetnRepUnits(3);
  u.SetbIs(1);
  u.SetbSw(1);
  // One call sets the area and its input type; the type is the 2 that CommonFields holds ahead of
  // 12.5.
  u.SetdUnitArea(12.5, eLidUnitVolume);
  u.SetdPercent(40);
  u.SetdWidth(150);
  u.SetdStradRainFall(33.3);
  u.SetdInitPercent(10);
  u.SetdAreaPercent(80);
  u.SetbOut(1);
  u.SetDrainTo(L"J1");
  return u;
}

// Four values: version, name, inited flag and kind. In a whole record they follow the record's own
// version word, so the base version sits at index 1, which DrawingRefusals relies on.
FilerSeq BaseBlock(const wchar_t* name = L"U1", int inited = 1, int kind = 8) {
  return FilerSeq().u32(kVersion).str(name).i32(inited).i32(kind);
}

// The values of SampleUsage up to the report file (fields 3 to 13).
FilerSeq CommonFields() {
  // The stored order differs from the setter order above: control, units, bIs, input type, then
  // area, percent, width, initial percent, area percent, bOut and the file. bSw, rainfall and
  // drain-to are left out because only some versions append them.
  return FilerSeq()
      .str(L"BC1").i32(3).i32(1).i32(2)
      .dbl(12.5).dbl(40).dbl(150).dbl(10).dbl(80)
      .i32(1).str(L"C:\\r.txt");
}

TEST(LidEdit, Defaults) {
  const CEDLidEdit u;
  EXPECT_EQ(u.GetFileType(), CDBase::eFileLidEdit);
  EXPECT_EQ(u.GetId(), L"");
  EXPECT_EQ(u.Inited(), 1);
  EXPECT_EQ(u.GetsLidcontrl(), L"");
  EXPECT_EQ(u.GetnRepUnits(), 1);
  EXPECT_EQ(u.GetbIs(), 0);
  EXPECT_EQ(u.GetbSw(), 0);
  EXPECT_EQ(u.GetIsRecArea(), eLidUnitArea);
  EXPECT_EQ(u.GetdUnitArea(), 0.0);
  EXPECT_EQ(u.GetdPercent(), 0.0);
  EXPECT_EQ(u.GetdWidth(), 200.0);
  EXPECT_EQ(u.GetdStradRainFall(), 0.0);
  EXPECT_EQ(u.GetdInitPercent(), 0.0);
  EXPECT_EQ(u.GetdAreaPercent(), 0.0);
  EXPECT_EQ(u.GetbOut(), 0);
  EXPECT_EQ(u.GetsRetFile(), L"");
  EXPECT_EQ(u.GetDrainTo(), L"");
}

TEST(LidEdit, TextSetters) {
  CEDLidEdit u;
  EXPECT_TRUE(u.SetsLidcontrl(L"  BC 1\t"));
  EXPECT_EQ(u.GetsLidcontrl(), L"BC 1");
  EXPECT_TRUE(u.SetDrainTo(L" J1 "));
  EXPECT_EQ(u.GetDrainTo(), L"J1");

  vtest::SandboxFolder folder;
  const CString existing = folder.Win(L"lid.rpt");
  ASSERT_TRUE(vtest::WriteFileBytes(existing, "x"));
  EXPECT_TRUE(u.SetsRetFile(existing));
  EXPECT_EQ(u.GetsRetFile(), existing);
  EXPECT_FALSE(u.SetsRetFile(folder.Win(L"missing.rpt")));
  EXPECT_FALSE(u.SetsRetFile(folder.Win()));  // a folder is no file
  EXPECT_EQ(u.GetsRetFile(), existing);
}

// ---------------------------------------------------------------- copy and compare

TEST(LidEdit, CopyRules) {
  const CEDLidEdit sample = SampleUsage();
  CEDLidEdit full;
  full = sample;
  EXPECT_EQ(rectest::State(full), rectest::State(sample));
  EXPECT_EQ(full.GetDrainTo(), L"J1");
  EXPECT_TRUE(full == sample);

  // A placeholder source gives its own values, not its base part.
  CEDLidEdit placeholder = sample;
  // Cleared only after the copy: sample was still a full source there, so the placeholder holds
  // the name U1, which the assignment below must leave behind.
  placeholder.SetInited(0);
  CEDLidEdit target;
  target.SetId(L"Target");
  target = placeholder;
  EXPECT_EQ(target.GetId(), L"Target");
  EXPECT_EQ(target.Inited(), 1);
  EXPECT_EQ(target.GetFileType(), CDBase::eFileLidEdit);
  EXPECT_EQ(target.GetsLidcontrl(), L"BC1");
  EXPECT_EQ(target.GetdStradRainFall(), 33.3);
  EXPECT_EQ(target.GetDrainTo(), L"J1");

  // Construction has no earlier base part to keep, so the name is empty and the kind is
  // eFileTypeNone, not the eFileLidEdit of a default-constructed usage. The own values still come
  // across.
  const CEDLidEdit constructed(placeholder);
  EXPECT_EQ(constructed.GetId(), L"");
  EXPECT_EQ(constructed.GetFileType(), CDBase::eFileTypeNone);
  EXPECT_EQ(constructed.GetnRepUnits(), 3);

  // Arrays relocating their elements keep a placeholder as it is.
  CArray<CEDLidEdit> list;
  list.Add(sample);
  list[0].SetInited(0);
  const std::string before = rectest::State(list[0]);
  // The 64 further elements make the array grow. If growth went through the copy constructor,
  // element 0 would lose its name and kind, and the two states would differ.
  for (int i = 0; i < 64; ++i) list.Add(CEDLidEdit());
  EXPECT_EQ(rectest::State(list[0]), before);
}

TEST(LidEdit, Comparison) {
  const CEDLidEdit base = SampleUsage();
  // Each row changes one value of the sample. The tolerance is bracketed from both sides: 12.5009
  // is 0.0009 from 12.5 and equal, 12.502 is 0.002 away and not. Names ignore case, and the inited
  // flag takes no part.
  struct {
    const char* change;
    void (*apply)(CEDLidEdit&);
    bool equal;
  } const cases[] = {
      {"name case", [](CEDLidEdit& u) { u.SetId(L"u1"); }, true},
      {"control case", [](CEDLidEdit& u) { u.SetsLidcontrl(L"bc1"); }, true},
      {"drain-to case", [](CEDLidEdit& u) { u.SetDrainTo(L"j1"); }, true},
      {"flag", [](CEDLidEdit& u) { u.SetInited(0); }, true},
      {"unit area within 0.001", [](CEDLidEdit& u) { u.SetdUnitArea(12.5009, eLidUnitVolume); }, true},
      {"rainfall within 0.001", [](CEDLidEdit& u) { u.SetdStradRainFall(33.3009); }, true},
      {"unit area beyond 0.001", [](CEDLidEdit& u) { u.SetdUnitArea(12.502, eLidUnitVolume); }, false},
      {"percent", [](CEDLidEdit& u) { u.SetdPercent(40.002); }, false},
      {"width", [](CEDLidEdit& u) { u.SetdWidth(149.99); }, false},
      {"rainfall", [](CEDLidEdit& u) { u.SetdStradRainFall(33.302); }, false},
      {"initial", [](CEDLidEdit& u) { u.SetdInitPercent(10.002); }, false},
      {"area percent", [](CEDLidEdit& u) { u.SetdAreaPercent(79.998); }, false},
      {"input type", [](CEDLidEdit& u) { u.SetIsRecArea(eLidUnitArea); }, false},
      {"units", [](CEDLidEdit& u) { u.SetnRepUnits(4); }, false},
      {"bIs", [](CEDLidEdit& u) { u.SetbIs(0); }, false},
      {"bSw", [](CEDLidEdit& u) { u.SetbSw(0); }, false},
      {"bOut", [](CEDLidEdit& u) { u.SetbOut(0); }, false},
      {"drain-to", [](CEDLidEdit& u) { u.SetDrainTo(L"J2"); }, false},
      {"control", [](CEDLidEdit& u) { u.SetsLidcontrl(L"BC2"); }, false},
      {"name", [](CEDLidEdit& u) { u.SetId(L"U2"); }, false},
      {"kind", [](CEDLidEdit& u) { u.SetFileType(CDBase::eFileTreatment); }, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.change);
    CEDLidEdit changed = base;
    k.apply(changed);
    EXPECT_EQ(changed == base, k.equal);
    EXPECT_EQ(changed != base, !k.equal);
  }
}

// ---------------------------------------------------------------- property exchange

TEST(LidEdit, ExchangeKeysAndDrainTo) {
  CEDLidEdit sample = SampleUsage();
  int result = -1;
  const std::string xml = vtest::StoreRecordXml(sample, L"Root", &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(rectest::ChildNames(xml),
            "sName bInited eType sLidcontrl nRepUnits bIs bSw dUnitArea bRecArea dPercent dWidth dStardRainFall "
            "dInitPercent dAreaPercent bOut sRetFile sDrainTo");
  EXPECT_NE(xml.find("<dStardRainFall>33.3</dStardRainFall>"), std::string::npos);
  EXPECT_NE(xml.find("<sDrainTo/>"), std::string::npos);  // never stored

  const CEDLidEdit back = vtest::RoundTripXml(sample);
  CEDLidEdit expected = sample;
  expected.SetDrainTo(L"");
  EXPECT_TRUE(back == expected);

  CEDLidEdit loaded;
  // J9 tells three outcomes apart: J5 would mean the key was taken, an empty text that it cleared
  // the field, J9 that it was ignored.
  loaded.SetDrainTo(L"J9");
  EXPECT_EQ(vtest::LoadRecordXml(loaded, "<Root><sDrainTo>J5</sDrainTo><sLidcontrl> L1 </sLidcontrl>"
                                         "<sRetFile> a.txt </sRetFile></Root>"),
            1);
  EXPECT_EQ(loaded.GetDrainTo(), L"J9");  // dropped on load
  EXPECT_EQ(loaded.GetsLidcontrl(), L"L1");
  EXPECT_EQ(loaded.GetsRetFile(), L"a.txt");
  // Missing yes/no keys take their defaults: bIs and bSw yes, bOut no.
  EXPECT_EQ(loaded.GetbIs(), 1);
  EXPECT_EQ(loaded.GetbSw(), 1);
  EXPECT_EQ(loaded.GetbOut(), 0);
  EXPECT_EQ(loaded.GetnRepUnits(), 1);

  EXPECT_EQ(loaded.DoExchange(nullptr), 0);
}

// ---------------------------------------------------------------- drawing record

TEST(LidEdit, DrawingBlockGoldenAndRoundTrip) {
  Acad::ErrorStatus es = Acad::eNotApplicable;
  const AcDbFilerValueList written = vtest::Written(SampleUsage(), &es);
  EXPECT_EQ(es, Acad::eOk);
  // 19 values: the record's version, 4 of the base block, 11 common fields, then bSw, rainfall and
  // drain-to. The drain-to name is written here, unlike in the XML form.
  EXPECT_TRUE(vtest::SameValues(
      written, FilerSeq().u32(kVersion).seq(BaseBlock()).seq(CommonFields()).i32(1).dbl(33.3).str(L"J1")));

  CEDLidEdit back;
  AcDbMemFiler filer(written);
  EXPECT_EQ(back.DwgInFields(&filer), Acad::eOk);
  // The reader must consume the drain-to text although it discards it; otherwise one value would
  // remain.
  EXPECT_EQ(filer.remainingValues(), 0);
  CEDLidEdit expected = SampleUsage();
  expected.SetDrainTo(L"");  // never taken from the drawing
  EXPECT_TRUE(back == expected);
}

TEST(LidEdit, DrawingOlderLayouts) {
  CEDLidEdit before;
  // 7 and 9.5 match neither the defaults nor the record's 1 and 33.3, so a kept field cannot be
  // mistaken for a reset or a read one.
  before.SetbSw(7);
  before.SetdStradRainFall(9.5);
  before.SetDrainTo(L"J0");
  struct {
    Adesk::UInt32 version;
    bool hasSwAndRain, hasDrainTo;
  } const cases[] = {
      {100001, false, false}, {100007, false, false}, {100008, true, false}, {100009, true, false},
      {100010, true, true},   {100011, true, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.version);
    // Only the record's own version varies; the base block stays at 100010. That gives 16 values
    // up to 100007, 18 from 100008 and 19 from 100010, and 100011 is read with the 100010 layout.
    FilerSeq seq = FilerSeq().u32(k.version).seq(BaseBlock()).seq(CommonFields());
    if (k.hasSwAndRain) seq.i32(1).dbl(33.3);
    if (k.hasDrainTo) seq.str(L"J1");
    CEDLidEdit u = before;
    AcDbMemFiler filer = seq.Filer();
    EXPECT_EQ(u.DwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.remainingValues(), 0);
    EXPECT_EQ(u.GetsRetFile(), L"C:\\r.txt");
    EXPECT_EQ(u.GetbSw(), k.hasSwAndRain ? 1 : 7);
    EXPECT_EQ(u.GetdStradRainFall(), k.hasSwAndRain ? 33.3 : 9.5);
    EXPECT_EQ(u.GetDrainTo(), L"J0");
  }
}

TEST(LidEdit, DrawingRefusals) {
  const AcDbFilerValueList values =
      FilerSeq().u32(kVersion).seq(BaseBlock()).seq(CommonFields()).i32(1).dbl(33.3).str(L"J1").Values();
  {
    SCOPED_TRACE("base newer");
    AcDbFilerValueList newer = values;
    // Index 1 is the base block's version; index 0 is the record's own.
    newer[1] = Adesk::UInt32(100011);
    CEDLidEdit u;
    AcDbMemFiler filer(newer);
    EXPECT_EQ(u.DwgInFields(&filer), Acad::eInvalidDwgVersion);
    EXPECT_EQ(rectest::State(u), rectest::State(CEDLidEdit()));
  }
  {
    // A text that fails keeps its field; the reader reports the failure.
    SCOPED_TRACE("failed control name");
    CEDLidEdit u;
    u.SetsLidcontrl(L"Old");
    // Positions count from 1: the record's version, four base values, then the control name as the
    // sixth.
    AcDbMemFiler filer = FilerSeq(values).FilerFailingAt(6);
    EXPECT_NE(u.DwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(u.GetsLidcontrl(), L"Old");
    // The record holds 3 units, so the value after the failed text was not taken.
    EXPECT_EQ(u.GetnRepUnits(), 1);
  }
  // Cuts run from 0 to 18 of the 19 values. Even a record that lacks only the drain-to text, which
  // is discarded anyway, must report a failure.
  for (size_t cut = 0; cut < values.size(); ++cut) {
    SCOPED_TRACE("values kept: " + std::to_string(cut));
    CEDLidEdit partial;
    AcDbMemFiler filer(AcDbFilerValueList(values.begin(), values.begin() + cut));
    EXPECT_NE(partial.DwgInFields(&filer), Acad::eOk);
  }
}

}  // namespace
