// The file of LID structure layer definitions in a temporary folder.
#include <gtest/gtest.h>

#include <string>

#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "services/LidStructureLayerFile.h"

namespace {

using DMPub::StructureLayerArray;

// Fills the id, description, hatch settings, tree name and colour explicitly, so a round trip that
// loses one of them compares unequal. The description is built from the id, and the Chinese text
// puts the character encoding of the file to the test as well.
CSwmmLIDStructureLayerDef Layer(const CString& id, int hatch, double scale) {
  CSwmmLIDStructureLayerDef layer;
  layer.SetID(id);
  layer.SetDesc(L"描述 " + id);
  layer.SetIsDrawHatch(hatch);
  layer.SetHatchName(L"ANSI31");
  layer.SetHatchScale(scale);
  layer.SetIsDrawTree(1);
  layer.SetTreeName(L"树2");
  AcCmColor green;
  green.setColorIndex(3);
  layer.SetColor(green);
  return layer;
}

// The two layers differ in id, description, hatch flag and scale (1 and 2.5 against 0 and 0.75),
// so swapped or doubled records cannot pass for the right ones.
StructureLayerArray Layers() {
  StructureLayerArray layers;
  CSwmmLIDStructureLayerDef a = Layer(L"种植土", 1, 2.5);
  CSwmmLIDStructureLayerDef b = Layer(L"砾石层", 0, 0.75);
  layers.Add(a);
  layers.Add(b);
  return layers;
}

// Order counts: layers are compared index by index. The size check has to come first, because the
// loop runs to the size of a and would otherwise read past the end of a shorter b.
bool SameLayers(const StructureLayerArray& a, const StructureLayerArray& b) {
  if (a.GetSize() != b.GetSize()) return false;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// GoogleTest builds a new fixture for each test, so a test starts with its own folder member.
// Tests that expect a missing layers.xml rely on nothing having been written there yet.
class LayerFileTest : public testing::Test {
 protected:
  CString Path() const { return folder.Win(L"layers.xml"); }
  std::string Bytes() const { return vtest::ReadFileBytes(Path()); }

  vtest::SandboxFolder folder;
};

TEST_F(LayerFileTest, RoundTrip) {
  StructureLayerArray layers = Layers();
  ASSERT_EQ(DMPub::SaveLIDStructureLayerData(Path(), layers), 1);
  StructureLayerArray loaded;
  loaded.Add(layers[0]);  // replaced, not appended to
  ASSERT_EQ(DMPub::LoadLIDStructureLayerData(Path(), loaded), 1);
  EXPECT_TRUE(SameLayers(loaded, layers));

  // The raw text is checked too, since a writer and a reader that agree on a wrong element name
  // would still round-trip.
  const std::string xml = Bytes();
  EXPECT_NE(xml.find("<LIDDetailData ProductVersion=\"3.0\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<StructureLayerDef>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Records>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ID>种植土</ID>"), std::string::npos) << xml;
  EXPECT_LT(xml.find("种植土"), xml.find("砾石层")) << "array order";
}

TEST_F(LayerFileTest, SavingKeepsTheRestOfTheFileAndReplacesTheLayers) {
  // The seed holds an older version, a sibling section and a child next to Records. A save has to
  // treat them differently: raise 2.0 to 3.0, keep Other, and clear StructureLayerDef as a whole.
  ASSERT_TRUE(vtest::WriteFileBytes(
      Path(), "<?xml version=\"1.0\"?><LIDDetailData ProductVersion=\"2.0\"><Other><Keep>1</Keep></Other>"
              "<StructureLayerDef><Records><Record><ID>old</ID></Record></Records><Stale/></StructureLayerDef>"
              "</LIDDetailData>"));
  StructureLayerArray layers = Layers();
  ASSERT_EQ(DMPub::SaveLIDStructureLayerData(Path(), layers), 1);
  const std::string xml = Bytes();
  EXPECT_NE(xml.find("<Keep>1</Keep>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("old"), std::string::npos) << xml;
  // Stale lies outside Records, so its absence shows that the whole section was rebuilt and not
  // just its record list.
  EXPECT_EQ(xml.find("Stale"), std::string::npos) << xml;
  EXPECT_NE(xml.find("ProductVersion=\"3.0\""), std::string::npos) << xml;
}

// A file that is there but does not load is never written over.
TEST_F(LayerFileTest, SaveRefusesAFileThatDoesNotLoad) {
  // The second file is well-formed XML, so parsing alone does not decide the refusal; the root
  // element must match too.
  const char* const files[] = {
      "<LIDDetailData ProductVersion=\"3.0\"><StructureLayerDef><Rec",  // damaged
      "<?xml version=\"1.0\"?><ZelData ProductVersion=\"3.0\"><eLidControl/></ZelData>",  // another root
      "",  // empty
  };
  for (const char* bytes : files) {
    SCOPED_TRACE(bytes);
    ASSERT_TRUE(vtest::WriteFileBytes(Path(), bytes));
    StructureLayerArray layers = Layers();
    EXPECT_EQ(DMPub::SaveLIDStructureLayerData(Path(), layers), 0);
    EXPECT_EQ(Bytes(), bytes);
    // With 0 as the last argument the exchange saves. It returns 1 even when the save is refused,
    // so only the unchanged bytes tell the outcome.
    EXPECT_EQ(DMPub::DoExchangeLIDStructureLayerData(Path(), layers, 0), 1);
    EXPECT_EQ(Bytes(), bytes);
  }
}

TEST_F(LayerFileTest, LoadRefusals) {
  StructureLayerArray layers = Layers();
  // Loads into a freshly filled array and expects both a 0 and unchanged contents. A loader that
  // emptied the array before checking the file would fail here.
  const auto loadKeeps = [&](const char* what) {
    SCOPED_TRACE(what);
    StructureLayerArray kept = Layers();
    EXPECT_EQ(DMPub::LoadLIDStructureLayerData(Path(), kept), 0);
    EXPECT_TRUE(SameLayers(kept, layers));
  };
  // Has to run before the first WriteFileBytes, while the folder still has no layers.xml.
  loadKeeps("missing file");
  // The file carries a complete record, so the refusal comes from the version and not from a lack
  // of data.
  ASSERT_TRUE(vtest::WriteFileBytes(Path(), "<LIDDetailData ProductVersion=\"2.0\"><StructureLayerDef><Records>"
                                            "<Record><ID>x</ID></Record></Records></StructureLayerDef>"
                                            "</LIDDetailData>"));
  loadKeeps("version 2.0");
  ASSERT_TRUE(vtest::WriteFileBytes(Path(), "<LIDDetailData><StructureLayerDef/></LIDDetailData>"));
  loadKeeps("no version");
  ASSERT_TRUE(vtest::WriteFileBytes(Path(), "<ZelData ProductVersion=\"3.0\"/>"));
  loadKeeps("another root");
  ASSERT_TRUE(vtest::WriteFileBytes(Path(), "<LIDDetailData ProductVersion=\"3.0\"><Str"));
  loadKeeps("does not parse");

  ASSERT_TRUE(vtest::WriteFileBytes(Path(), "<LIDDetailData ProductVersion=\"3.0\"><StructureLayerDef/>"
                                            "</LIDDetailData>"));
  // A return of 1 does not prove that the array was replaced: without Records, the two layers
  // already in it stay.
  StructureLayerArray kept = Layers();
  EXPECT_EQ(DMPub::LoadLIDStructureLayerData(Path(), kept), 1) << "no Records: read, nothing replaced";
  EXPECT_TRUE(SameLayers(kept, layers));
}

// The last argument picks the direction, 1 to load and 0 to save. The result is 1 in both
// directions whatever happens, so a caller that must know about a failure has to call the Load or
// Save function itself.
TEST_F(LayerFileTest, ExchangeAlwaysReportsOne) {
  StructureLayerArray layers = Layers();
  EXPECT_EQ(DMPub::DoExchangeLIDStructureLayerData(Path(), layers, 1), 1) << "the load failed";
  EXPECT_EQ(DMPub::DoExchangeLIDStructureLayerData(folder.Win(L"no\\such\\folder.xml"), layers, 0), 1)
      << "the save failed";
  // The same path through the direct call gives 0, which proves that the exchange above did hide a
  // failed save.
  EXPECT_EQ(DMPub::SaveLIDStructureLayerData(folder.Win(L"no\\such\\folder.xml"), layers), 0);
  EXPECT_EQ(DMPub::DoExchangeLIDStructureLayerData(Path(), layers, 0), 1);
  // Starts empty, so equality at the end can only come from a load that really read the file.
  StructureLayerArray loaded;
  EXPECT_EQ(DMPub::DoExchangeLIDStructureLayerData(Path(), loaded, 1), 1);
  EXPECT_TRUE(SameLayers(loaded, layers));
}

}  // namespace
