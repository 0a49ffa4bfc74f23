// LID detail definitions and their structure layers: defaults, comparison
// tolerances, the exchanges, the layer drawing record and the style update.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "Mfc/Array.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/LidDetailDef.h"

using vtest::FilerSeq;

namespace {

// Version word of the layer record. A layer with a higher word is refused outright, so the 100011
// used below must stay above this value.
constexpr Adesk::UInt32 kVersion = 100010;

AcCmColor ColorIndex(int index) {
  AcCmColor c;
  c.setColorIndex(index);
  return c;
}

// The height is held in the layer object but is missing from both of the layer's own stored forms;
// the detail definition stores it beside the layer's name.
CSwmmLIDStructureLayerDef Layer(const wchar_t* id, double height = 0.0) {
  CSwmmLIDStructureLayerDef l;
  l.SetID(id);
  l.SetHeight(height);
  return l;
}

// A library layer with a drawing style away from the defaults.
CSwmmLIDStructureLayerDef StyledLayer(const wchar_t* id) {
  // The height of 55 is there to be lost: tests that store and reload this layer set the expected
  // height back to 0. The codes 2, 3 and 1 for layer type, calculation type and arrangement differ
  // from one another, so swapping those fields would show in the stored block.
  CSwmmLIDStructureLayerDef l = Layer(id, 55.0);
  l.SetDesc(L"种植土");
  l.SetStructureLayerType(static_cast<CSwmmLIDStructureLayerDef::StructureLayerType>(2));
  l.SetCalcTypeStructureLayer(static_cast<CSwmmLIDStructureLayerDef::CalcTypeStructureLayer>(3));
  l.SetIsDrawHatch(1);
  l.SetHatchName(L"AR-SAND");
  l.SetColor(ColorIndex(5));
  l.SetHatchScale(2.5);
  l.SetIsDrawTree(1);
  l.SetTreeName(L"树2");
  l.SetArrangeMode(static_cast<CSwmmLIDStructureLayerDef::ArrangeMode>(1));
  return l;
}

// Twelve values in the order the layer writes them, with no height among them. The id is fixed as
// Soil, so the block matches StyledLayer only when that is given the same id.
FilerSeq StyledLayerBlock(Adesk::UInt32 version = kVersion) {
  return FilerSeq()
      .u32(version).str(L"Soil").str(L"种植土").i32(2).i32(3).i32(1).str(L"AR-SAND").i32(5).dbl(2.5)
      .i32(1).str(L"树2").i32(1);
}

CArray<CSwmmLIDStructureLayerDef> Layers(std::initializer_list<CSwmmLIDStructureLayerDef> items) {
  CArray<CSwmmLIDStructureLayerDef> list;
  for (const auto& item : items) list.Add(item);
  return list;
}

// The records carry one virtual operation, DoExchange, and no virtual
// destructor (the host modules' layout of these values).
static_assert(std::is_polymorphic_v<CSwmmLIDStructureLayerDef> &&
              !std::has_virtual_destructor_v<CSwmmLIDStructureLayerDef>);
static_assert(!std::has_virtual_destructor_v<CSwmmLIDDetailDef>);
static_assert(!std::has_virtual_destructor_v<GreenRoofDetailParm> &&
              !std::has_virtual_destructor_v<PerviousPavementDetailParm> &&
              !std::has_virtual_destructor_v<GrassSwaleDetailParm> &&
              !std::has_virtual_destructor_v<TreePoolDetailParm> && !std::has_virtual_destructor_v<PipeParm>);

// ---------------------------------------------------------------- structure layers

TEST(LidStructureLayer, Defaults) {
  const CSwmmLIDStructureLayerDef l;
  EXPECT_EQ(l.GetID(), L"");
  EXPECT_EQ(l.GetDesc(), L"");
  EXPECT_EQ(l.GetStructureLayerType(), 0);
  EXPECT_EQ(l.GetCalcTypeStructureLayer(), 0);
  // Hatch and tree drawing are off by default, yet the hatch and tree names are already filled in.
  // An empty name is therefore no sign that drawing is switched off; the flags decide that.
  EXPECT_EQ(l.GetIsDrawHatch(), 0);
  EXPECT_EQ(l.GetHatchName(), L"SOLID");
  EXPECT_EQ(l.GetColor().colorIndex(), 1);
  EXPECT_EQ(l.GetHatchScale(), 1.0);
  EXPECT_EQ(l.GetIsDrawTree(), 0);
  EXPECT_EQ(l.GetTreeName(), L"树1");
  EXPECT_EQ(l.GetArrangeMode(), 0);
  EXPECT_EQ(l.GetHeight(), 0.0);
}

TEST(LidStructureLayer, Comparison) {
  const CSwmmLIDStructureLayerDef base = StyledLayer(L"Soil");
  // The pairs of rows enclose the tolerances. A height difference of 0.0001 is ignored and 0.002
  // counts; for the hatch scale 0.000005 is ignored and 0.0001 counts, so the scale is held to a
  // finer limit than the height. All other fields have to agree, with letter case ignored in the
  // texts tried here.
  struct {
    const char* change;
    void (*apply)(CSwmmLIDStructureLayerDef&);
    bool equal;
  } const cases[] = {
      {"texts in another case",
       [](CSwmmLIDStructureLayerDef& l) {
         l.SetID(L"SOIL");
         l.SetHatchName(L"ar-sand");
       },
       true},
      {"height by 0.0001", [](CSwmmLIDStructureLayerDef& l) { l.SetHeight(55.0001); }, true},
      {"height by 0.002", [](CSwmmLIDStructureLayerDef& l) { l.SetHeight(55.002); }, false},
      {"hatch scale by 0.000005", [](CSwmmLIDStructureLayerDef& l) { l.SetHatchScale(2.500005); }, true},
      {"hatch scale by 0.0001", [](CSwmmLIDStructureLayerDef& l) { l.SetHatchScale(2.5001); }, false},
      {"colour", [](CSwmmLIDStructureLayerDef& l) { l.SetColor(ColorIndex(256)); }, false},
      {"tree", [](CSwmmLIDStructureLayerDef& l) { l.SetTreeName(L"树1"); }, false},
      {"description", [](CSwmmLIDStructureLayerDef& l) { l.SetDesc(L""); }, false},
      {"hatch flag", [](CSwmmLIDStructureLayerDef& l) { l.SetIsDrawHatch(0); }, false},
      {"tree flag", [](CSwmmLIDStructureLayerDef& l) { l.SetIsDrawTree(0); }, false},
      {"arrangement",
       [](CSwmmLIDStructureLayerDef& l) { l.SetArrangeMode(CSwmmLIDStructureLayerDef::eArrangeDefault); }, false},
      {"layer type",
       [](CSwmmLIDStructureLayerDef& l) { l.SetStructureLayerType(CSwmmLIDStructureLayerDef::eStructureLayerDefault); },
       false},
      {"calculation type",
       [](CSwmmLIDStructureLayerDef& l) { l.SetCalcTypeStructureLayer(CSwmmLIDStructureLayerDef::eCalcTypeDefault); },
       false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.change);
    CSwmmLIDStructureLayerDef changed = base;
    k.apply(changed);
    EXPECT_EQ(changed == base, k.equal);
  }
}

TEST(LidStructureLayer, Exchange) {
  // The blanks around the id survive both storing and loading, whereas the id of a LID control is
  // trimmed when it is loaded. Layer names that differ only in blanks therefore stay different.
  CSwmmLIDStructureLayerDef l = StyledLayer(L" Soil ");
  int result = -1;
  const std::string xml = vtest::StoreRecordXml(l, L"Root", &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(rectest::ChildNames(xml),
            "ID Desc StructureLayerType CalcTypeStructureLayer bIsDrawHatch HatchName Color HatchScale bIsDrawTree "
            "TreeName ArrangeMode");
  EXPECT_NE(xml.find("<ID> Soil </ID>"), std::string::npos);  // not trimmed
  EXPECT_NE(xml.find("<Color>5</Color>"), std::string::npos);

  const CSwmmLIDStructureLayerDef back = vtest::RoundTripXml(l);
  EXPECT_EQ(back.GetID(), L" Soil ");
  EXPECT_EQ(back.GetHeight(), 0.0);  // the height is the detail's
  // The expected layer is the original with its height cleared. Without this step the 55 from
  // StyledLayer would make the comparison fail, as the exchange has no key for the height.
  CSwmmLIDStructureLayerDef expected = l;
  expected.SetHeight(0.0);
  EXPECT_TRUE(back == expected);

  CSwmmLIDStructureLayerDef byLayer;
  EXPECT_EQ(vtest::LoadRecordXml(byLayer, "<Root><Color>256</Color><bIsDrawHatch>1</bIsDrawHatch></Root>"), 1);
  EXPECT_TRUE(byLayer.GetColor().isByLayer());
  EXPECT_EQ(byLayer.GetIsDrawHatch(), 1);
  EXPECT_EQ(byLayer.GetIsDrawTree(), 0);  // missing: no
  // Starts with colour 5, not the default 1, so keeping the old colour can be told apart from
  // falling back to the default.
  CSwmmLIDStructureLayerDef badColour = StyledLayer(L"x");
  vtest::LoadRecordXml(badColour, "<Root><Color>999</Color></Root>");
  EXPECT_EQ(badColour.GetColor().colorIndex(), 5);  // no such colour: kept

  EXPECT_EQ(l.DoExchange(nullptr), 0);
}

TEST(LidStructureLayer, DrawingRecord) {
  Acad::ErrorStatus es = Acad::eNotApplicable;
  const AcDbFilerValueList written = vtest::Written(StyledLayer(L"Soil"), &es);
  EXPECT_EQ(es, Acad::eOk);
  EXPECT_TRUE(vtest::SameValues(written, StyledLayerBlock()));

  CSwmmLIDStructureLayerDef back;
  AcDbMemFiler filer(written);
  EXPECT_EQ(back.DwgInFields(&filer), Acad::eOk);
  CSwmmLIDStructureLayerDef expected = StyledLayer(L"Soil");
  // The block holds no height, so a layer read from it has the 0 it was created with.
  expected.SetHeight(0.0);
  EXPECT_TRUE(back == expected);

  // The version is judged before any field is stored, so the refused layer keeps its id, its
  // height and its default style.
  CSwmmLIDStructureLayerDef refused = Layer(L"Kept", 3);
  AcDbMemFiler newer = StyledLayerBlock(100011).Filer();
  EXPECT_EQ(refused.DwgInFields(&newer), Acad::eInvalidDwgVersion);
  EXPECT_TRUE(refused == Layer(L"Kept", 3));

  // A failed text keeps its value; the reader reports the failure.
  CSwmmLIDStructureLayerDef partial = Layer(L"Kept");
  AcDbMemFiler failing = StyledLayerBlock().FilerFailingAt(2);
  EXPECT_NE(partial.DwgInFields(&failing), Acad::eOk);
  EXPECT_EQ(partial.GetID(), L"Kept");
  // The hatch name comes later in the block than the failing value. It is still the default and
  // not AR-SAND, so nothing behind a failure is taken over.
  EXPECT_EQ(partial.GetHatchName(), L"SOLID");
}

// ---------------------------------------------------------------- parameter structures

TEST(LidDetailParams, DefaultsAndDifferences) {
  const GreenRoofDetailParm green;
  EXPECT_EQ(green.Width, 1000.0);
  EXPECT_EQ(green.Slope, 0.2);
  EXPECT_EQ(green.SustainType, 0);
  EXPECT_EQ(PerviousPavementDetailParm().Width, 1000.0);
  const GrassSwaleDetailParm swale;
  EXPECT_EQ(swale.Shape, 0);
  EXPECT_EQ(swale.Slope, 1.0);
  const TreePoolDetailParm pool;
  EXPECT_EQ(pool.HasKerb, 1);
  EXPECT_EQ(pool.KerbHeight, 680.0);
  EXPECT_EQ(pool.KerbWidth, 150.0);
  EXPECT_EQ(pool.UpRoadHei, 100.0);
  const PipeParm pipe;
  EXPECT_EQ(pipe.HasPipe, 1);
  EXPECT_EQ(pipe.Size, 100.0);
  EXPECT_EQ(pipe.StructureLayer, L"");

  GreenRoofDetailParm g = green;
  // The width grows in two steps: 1000.001 still counts as the same as 1000, while 1000.002 does
  // not. The second step adds to the first, so g must not be reset in between.
  g.Width += 0.001;
  EXPECT_FALSE(g != green);
  g.Width += 0.001;
  EXPECT_TRUE(g != green);
  TreePoolDetailParm t = pool;
  t.HasKerb = 0;
  EXPECT_TRUE(t != pool);
  // Back to the defaults first; otherwise the kerb flag changed above would make the two differ
  // whatever the road height does.
  t = pool;
  t.UpRoadHei = 100.01;
  EXPECT_TRUE(t != pool);
  PipeParm p = pipe;
  p.StructureLayer = L"gravel";
  PipeParm q = pipe;
  q.StructureLayer = L"GRAVEL";
  // Layer names in the pipe parameters ignore case, as layer ids do. The size is then changed by
  // 0.002, which is enough to count as a difference.
  EXPECT_FALSE(p != q);
  q.Size = 100.002;
  EXPECT_TRUE(p != q);
}

// ---------------------------------------------------------------- detail definitions

CSwmmLIDDetailDef SampleDetail() {
  // Each parameter structure has one value away from its default, so a structure that is dropped
  // or mixed up with another in storing shows in the comparison. The pipe refers to the layer
  // Gravel by name, and Custom is the layer that has no counterpart in the library used further
  // down.
  CSwmmLIDDetailDef d;
  d.SetName(L"Detail1");
  d.SetLidType(SysEntity::eLidVegSwale);
  d.SetGreenRoof(1);
  GreenRoofDetailParm green;
  green.SustainType = 2;
  d.SetGreenRoofParam(green);
  PerviousPavementDetailParm pave;
  pave.Width = 800;
  d.SetPerviousPavementParam(pave);
  GrassSwaleDetailParm swale;
  swale.Shape = 1;
  d.SetGrassSwaleParam(swale);
  TreePoolDetailParm pool;
  pool.KerbWidth = 120;
  d.SetTreePoolParam(pool);
  PipeParm pipe;
  pipe.StructureLayer = L"Gravel";
  d.SetPipeParam(pipe);
  d.SetStruLayerData(Layers({Layer(L"Soil", 300), Layer(L"Gravel", 150.5), Layer(L"Custom", 20)}));
  return d;
}

TEST(LidDetailDef, DefaultsAndLayerLists) {
  const CSwmmLIDDetailDef d;
  EXPECT_EQ(d.GetName(), L"");
  // Set to some other type first, because GetLidType hands its result back through the argument; a
  // call that wrote nothing would leave the terminal tank.
  SysEntity::LidTypes type = SysEntity::eLidTerminalTank;
  d.GetLidType(type);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(d.IsGreenRoof(), 0);
  EXPECT_EQ(d.GetStruLayerCount(), 0);

  const CSwmmLIDDetailDef sample = SampleDetail();
  CArray<CSwmmLIDStructureLayerDef> out = Layers({Layer(L"a"), Layer(L"b")});
  // The two earlier entries stay in front and the three layers follow, five in all. Callers who
  // reuse a list have to empty it first. SetStruLayerData, in contrast, replaces what the detail
  // holds.
  sample.GetStruLayerData(out);  // appends
  ASSERT_EQ(out.GetSize(), 5);
  EXPECT_EQ(out[0].GetID(), L"a");
  EXPECT_EQ(out[1].GetID(), L"b");
  EXPECT_EQ(out[2].GetID(), L"Soil");

  CSwmmLIDDetailDef replaced = sample;
  replaced.SetStruLayerData(Layers({Layer(L"only")}));
  EXPECT_EQ(replaced.GetStruLayerCount(), 1);
}

TEST(LidDetailDef, ExchangeNamesAndLayers) {
  CSwmmLIDDetailDef sample = SampleDetail();
  const std::string xml = vtest::StoreRecordXml(sample);
  // The keys are not spelled alike: the green roof section ends in Parm, the other sections in
  // Param, and the detail's name is stored under ID. Loading looks for these exact spellings, so
  // making them uniform would cut off data already stored.
  EXPECT_EQ(rectest::ChildNames(xml),
            "ID LIDType IsGreenRoof GreenRoofDetailParm PerviousPavementDetailParam GrassSwaleDetailParam "
            "TreePoolDetailParam PipeParam StructureLayers");
  EXPECT_NE(xml.find("<GreenRoofDetailParm><Width>1000</Width><Slope>0.2</Slope><SustainType>2</SustainType>"),
            std::string::npos);
  EXPECT_NE(xml.find("<TreePoolDetailParam><Shape>0</Shape><Width>1000</Width><Slope>1</Slope><HasKerb>1</HasKerb>"
                     "<KerbHeight>680</KerbHeight><KerbWidth>120</KerbWidth><UpRoadHei>100</UpRoadHei>"),
            std::string::npos);
  EXPECT_NE(xml.find("<PipeParam><HasPipe>1</HasPipe><Size>100</Size><StructureLayer>Gravel</StructureLayer>"),
            std::string::npos);
  // Inside a detail a layer is reduced to its name and height. Its hatch, colour and tree settings
  // are not stored here and have to come from the layer library after loading.
  EXPECT_NE(xml.find("<StructureLayers><StructureLayer><Name>Soil</Name><Height>300</Height></StructureLayer>"),
            std::string::npos);

  const CSwmmLIDDetailDef back = vtest::RoundTripXml(sample);
  EXPECT_TRUE(back == sample);

  // Loading appends the stored layers after those already held.
  CSwmmLIDDetailDef existing;
  existing.SetStruLayerData(Layers({Layer(L"Old")}));
  EXPECT_EQ(vtest::LoadRecordXml(existing, xml), 1);
  // One layer already held plus three from the text. Loading twice into the same object would
  // double its layers, so a reload needs a fresh object.
  EXPECT_EQ(existing.GetStruLayerCount(), 4);

  CSwmmLIDDetailDef nothing;
  EXPECT_EQ(nothing.DoExchange(nullptr), 0);
  GreenRoofDetailParm green;
  EXPECT_EQ(green.DoExchange(nullptr), 0);
}

// A loaded detail's layers carry names and heights; the library's layers
// then bring their drawing styles by name.
TEST(LidDetailDef, LoadedLayersTakeTheLibraryStyles) {
  CSwmmLIDDetailDef sample = SampleDetail();
  const CSwmmLIDDetailDef back = vtest::RoundTripXml(sample);
  CArray<CSwmmLIDStructureLayerDef> layers;
  back.GetStruLayerData(layers);
  ASSERT_EQ(layers.GetSize(), 3);
  EXPECT_TRUE(layers[1] == Layer(L"Gravel", 150.5));  // default style

  CSwmmLIDDetailDef updated = back;
  // Layers are matched by id without regard to case. Extra matches nothing and is not added. Two
  // library layers match Gravel: GRAVEL with the AR-SAND hatch comes first and is used, and the
  // plain gravel behind it must not overwrite that style.
  updated.UpdateStruLayerData(Layers({StyledLayer(L"Extra"), StyledLayer(L"soil"), StyledLayer(L"GRAVEL"),
                                      Layer(L"gravel")}));
  // Needed because GetStruLayerData appends; without it the three old layers would come first and
  // the list would hold six.
  layers.RemoveAll();
  updated.GetStruLayerData(layers);
  ASSERT_EQ(layers.GetSize(), 3);  // nothing added
  // The expected result is the library layer with only its height exchanged, 300 from the detail
  // in place of the library's 55. The id takes the library's spelling too, so Soil becomes soil.
  CSwmmLIDStructureLayerDef soil = StyledLayer(L"soil");
  soil.SetHeight(300);
  EXPECT_TRUE(layers[0] == soil);
  EXPECT_EQ(layers[0].GetID(), L"soil");  // the library's layer, height kept
  EXPECT_EQ(layers[0].GetHeight(), 300.0);
  EXPECT_EQ(layers[1].GetHatchName(), L"AR-SAND");  // the first match wins
  EXPECT_EQ(layers[1].GetHeight(), 150.5);
  EXPECT_TRUE(layers[2] == Layer(L"Custom", 20));  // no match: unchanged
}

TEST(LidDetailDef, Comparison) {
  const CSwmmLIDDetailDef base = SampleDetail();
  struct {
    const char* change;
    void (*apply)(CSwmmLIDDetailDef&);
    bool equal;
  } const cases[] = {
      {"name case", [](CSwmmLIDDetailDef& d) { d.SetName(L"DETAIL1"); }, true},
      {"layer height by 0.0005",
       [](CSwmmLIDDetailDef& d) {
         d.SetStruLayerData(Layers({Layer(L"Soil", 300.0005), Layer(L"Gravel", 150.5), Layer(L"Custom", 20)}));
       },
       true},
      {"LID type", [](CSwmmLIDDetailDef& d) { d.SetLidType(SysEntity::eLidRainBarrel); }, false},
      {"green roof flag", [](CSwmmLIDDetailDef& d) { d.SetGreenRoof(0); }, false},
      {"pipe layer",
       [](CSwmmLIDDetailDef& d) {
         // A new PipeParm has an empty layer name, so compared with the sample only the reference
         // to Gravel is lost.
         PipeParm p;
         d.SetPipeParam(p);
       },
       false},
      {"swale", [](CSwmmLIDDetailDef& d) { d.SetGrassSwaleParam(GrassSwaleDetailParm()); }, false},
      {"layer order",
       [](CSwmmLIDDetailDef& d) {
         // The same three layers with the first two swapped. Layers are compared position by
         // position, unlike the controls of a solution, whose order does not count.
         d.SetStruLayerData(Layers({Layer(L"Gravel", 150.5), Layer(L"Soil", 300), Layer(L"Custom", 20)}));
       },
       false},
      {"layer count", [](CSwmmLIDDetailDef& d) { d.SetStruLayerData(Layers({Layer(L"Soil", 300)})); }, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.change);
    CSwmmLIDDetailDef changed = base;
    // Works on a copy, so each row is measured against the unchanged sample and not against the
    // rows before it.
    k.apply(changed);
    EXPECT_EQ(changed == base, k.equal);
  }
}

TEST(LidDetailDef, DrawingPairWritesNothing) {
  AcDbMemFiler filer;
  // eOk does not mean that anything was written: the value list stays empty. Of the two stored
  // forms only the property exchange carries a detail's data, so code that relies on the drawing
  // record alone would lose it without an error.
  EXPECT_EQ(SampleDetail().DwgOutFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.values().empty());
  CSwmmLIDDetailDef d = SampleDetail();
  AcDbMemFiler in = FilerSeq().u32(kVersion).Filer();
  EXPECT_EQ(d.DwgInFields(&in), Acad::eOk);
  // The one value offered is still unread. Reading must consume nothing, just as writing produces
  // nothing; if only one side were changed, the values that follow in a larger record would be
  // read out of step.
  EXPECT_EQ(in.remainingValues(), 1);
  EXPECT_TRUE(d == SampleDetail());
}

}  // namespace
