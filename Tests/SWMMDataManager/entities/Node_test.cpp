// The node records: defaults, list accessors and copying, the exchange with
// its list sections, and the drawing blocks with their older layouts and
// damaged counts.
#include <gtest/gtest.h>

#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/Node.h"

using namespace SysEntity;
using namespace rectest;
using vtest::FilerSeq;

namespace {

// A sub-record starts with its own version word, then the base block of four values (a second
// version word, name, flag and file type), then its own values. The positions used in the damage
// tests further down rest on this.
FilerSeq Block(const CDBase& base, const FilerSeq& own) {
  return FilerSeq().u32(100010).seq(SubRecordBaseBlock(base.GetId(), base.Inited(), base.GetFileType())).seq(own);
}

// The blocks of the samples (seed 1).
FilerSeq ExtBlock() {
  // Six values follow the five of the frame, so this block takes 11 places in a node block.
  return Block(SampleExtInflow(), FilerSeq().str(L"TS1").str(L"P1").i32(7).dbl(3).dbl(1.5).dbl(4));
}
FilerSeq DwfBlock() {
  // The block has no count in front of it; a caller using the current layout has to write one,
  // while the older layout puts the block in directly.
  return Block(SampleDwfInflow(), FilerSeq().dbl(1.2).str(L"D1").str(L"D2").str(L"D3").str(L"D4").i32(6));
}
FilerSeq RdiiBlock() { return Block(SampleRdiiInflow(), FilerSeq().str(L"UH1").dbl(13)); }
// A node holds exactly one RDII record and writes it without a count, so even an unset one takes
// up its seven places.
FilerSeq DefaultRdiiBlock() { return Block(CRdiiInflow(), FilerSeq().str(L"").dbl(0)); }
FilerSeq TreatmentBlock() {
  return Block(SampleTreatment(), FilerSeq().str(L"BOD").i32(2).str(L"C = BOD * 0.5"));
}

// The common node block after its version word `nodeVersion`: base block,
// one external inflow, no dry-weather inflow, the RDII record, one treatment
// and the invert.
FilerSeq NodeBlock(const wchar_t* id, int kind, double invert, Adesk::UInt32 nodeVersion = 100010) {
  // The caller puts the record's own version word in front and its own values behind. The kind is
  // 0 for a junction, 1 for an outfall, 2 for a storage unit and 3 for a divider. The location
  // point is not part of the block.
  return FilerSeq()
      .u32(nodeVersion)
      .u32(100010).str(id).str(L"d").str(L"t").i32(kind)
      .i32(1).seq(ExtBlock())
      .i32(0)
      .seq(RdiiBlock())
      .i32(1).seq(TreatmentBlock())
      .dbl(invert);
}

// The sample external inflow without its constant inflow, which the drawing
// block does not hold.
CExtInflow DrawnExtInflow() {
  // Anything compared after a drawing read must be built from this record, as the constant inflow
  // comes back as 0.
  CExtInflow r = SampleExtInflow();
  r.SetDirectIn(0);
  return r;
}

template <class T>
void FillNode(T& node, double invert) {
  // These values have to match those in NodeBlock, because the golden tests compare the written
  // node with that block. No dry-weather inflow is set, which is why the block has a 0 in that
  // count.
  node.SetId(L"J1");
  node.SetDesc(L"d");
  node.SetTag(L"t");
  // A point other than the origin lets the exchange test see whether it is carried; the drawing
  // tests put it back to the origin in what they expect.
  node.SetPtPosi(AcGePoint3d(1, 2, 3));
  node.SetInvertElev(invert);
  CArray<CExtInflow> ext;
  ext.Add(DrawnExtInflow());
  node.SetExtInflowArr(ext);
  node.SetRdiiInflow(SampleRdiiInflow());
  CArray<CTreatment> tr;
  tr.Add(SampleTreatment());
  node.SetTreatmentArr(tr);
}

CEDNode SampleJunction() {
  CEDNode n;
  // The invert and the four values below all differ from a new junction's defaults (-99999, 3, 0,
  // 0 and 10000), so a value lost on the way shows up as its default.
  FillNode(n, 12.5);
  n.SetFullDepth(4);
  n.SetInitDepth(0.5);
  n.SetSurDepth(1);
  n.SetPondedArea(200);
  return n;
}

CEDOutfall SampleOutfall() {
  CEDOutfall n;
  FillNode(n, 12.5);
  n.SetHasFlapGate(1);
  // The drawing block stores this type as the number 3, so changing the numbering of the enum
  // would break existing blocks and the golden test.
  n.SetOutallType(eOutfallTidal);
  n.SetFixedStage(3.5);
  n.SetTideCurve(L"TIDE");
  n.SetStageSeries(L"SS");
  return n;
}

CEDDivider SampleDivider() {
  CEDDivider n;
  FillNode(n, 12.5);
  n.SetFullDepth(4);
  n.SetInitDepth(0.5);
  n.SetSurDepth(1);
  n.SetPondedArea(20);
  n.Setlink(L"C9");
  // Stored as the number 2 in the drawing block.
  n.SetDividerType(eDividerWeir);
  n.SetCutFlow(0.7);
  n.SetFlowCurve(L"DC");
  n.SetqMin(0.1);
  n.SetdhMax(0.2);
  n.SetcWeir(0.3);
  return n;
}

// No surcharge depth is set: a storage unit has neither an exchange key nor a drawing value for
// it, unlike the junction and the divider.
CEDStorage SampleStorage() {
  CEDStorage n;
  FillNode(n, 12.5);
  n.SetFullDepth(4);
  n.SetInitDepth(0.5);
  n.SetPondedArea(20);
  n.SetFEvap(0.8);
  n.Setinfil(SampleGrnAmpt());
  n.SetStoType(eStorageFunctional);
  n.SetACoeff(500);
  n.SetAExpon(1.5);
  n.SetAConst(2);
  n.SetACurve(L"SC");
  n.SetIsLastStorage(1);
  // The last four setters fill the values that only layouts from 100010 on hold; they differ from
  // the defaults 0, by speed, 2 and 6 so that a skipped read is noticed.
  n.SetUsingSpeedType(eUseByTime);
  n.SetSpeedOrTime(3);
  n.SetDelayTime(4);
  return n;
}

// ---------------------------------------------------------------- defaults

TEST(Node, Defaults) {
  const CNode node;
  EXPECT_EQ(node.GetType(), kNoType);
  EXPECT_EQ(node.GetInvertElev(), -99999.0);
  EXPECT_TRUE(node.GetPtPosi() == AcGePoint3d(0, 0, 0));
  CArray<CExtInflow> ext;
  CArray<CDwfInflow> dwf;
  CArray<CTreatment> tr;
  node.GetExtInflowArr(ext);
  node.GetDwfInflowArr(dwf);
  // GetTreatmentArr returns the number of treatments, so it can be summed with the two sizes; none
  // of them can be negative, hence a sum of 0 means that all three lists are empty.
  EXPECT_EQ(ext.GetSize() + dwf.GetSize() + node.GetTreatmentArr(tr), 0);
  EXPECT_EQ(State(node.GetRdiiInflow()), State(CRdiiInflow()));

  const CEDNode junction;
  EXPECT_EQ(junction.GetType(), eNode);
  EXPECT_EQ(junction.GetFullDepth(), 3.0);
  EXPECT_EQ(junction.GetInitDepth(), 0.0);
  EXPECT_EQ(junction.GetSurDepth(), 0.0);
  EXPECT_EQ(junction.GetPondedArea(), 10000.0);
  EXPECT_EQ(junction.GetInvertElev(), -99999.0);

  const CEDOutfall outfall;
  EXPECT_EQ(outfall.GetType(), eOutfall);
  EXPECT_EQ(outfall.GetHasFlapGate(), 0);
  EXPECT_EQ(outfall.GetOutfallType(), eOutfallNormal);
  EXPECT_EQ(outfall.GetFixedStage(), 0.0);
  // An unset curve or series name is "*", not an empty string.
  EXPECT_EQ(outfall.GetTideCurve(), L"*");
  EXPECT_EQ(outfall.GetStageSeries(), L"*");

  const CEDDivider divider;
  EXPECT_EQ(divider.GetType(), eDivider);
  // The default full depth depends on the kind of node: 3 for a junction, 1 for a divider and a
  // storage unit. The ponded area differs too, 10000 against 0.
  EXPECT_EQ(divider.GetFullDepth(), 1.0);
  EXPECT_EQ(divider.GetPondedArea(), 0.0);
  EXPECT_EQ(divider.Getlink(), L"*");
  EXPECT_EQ(divider.GetDividerType(), eDividerCutoff);
  EXPECT_EQ(divider.GetFlowCurve(), L"*");
  EXPECT_EQ(divider.GetcWeir(), 0.0);

  const CEDStorage storage;
  EXPECT_EQ(storage.GetType(), eStorage);
  EXPECT_EQ(storage.GetFullDepth(), 1.0);
  EXPECT_EQ(storage.GetStoType(), eStorageTabular);
  EXPECT_EQ(storage.GetACoeff(), 1000.0);
  EXPECT_EQ(storage.GetACurve(), L"*");
  EXPECT_EQ(storage.GetIsLastStorage(), 0);
  EXPECT_EQ(storage.GetUsingSpeedType(), eUseBySpeed);
  EXPECT_EQ(storage.GetSpeedOrTime(), 2.0);
  EXPECT_EQ(storage.GetDelayTime(), 6.0);
  EXPECT_TRUE(storage.Getinfil() == CGrnAmpt());
}

// The trimming covers tabs as well as spaces. A name of blanks alone becomes the empty string; it
// does not fall back to the default "*".
TEST(Node, NameSettersTrim) {
  CEDOutfall outfall;
  CEDDivider divider;
  CEDStorage storage;
  EXPECT_TRUE(outfall.SetTideCurve(L" T1 "));
  EXPECT_TRUE(outfall.SetStageSeries(L"  "));
  EXPECT_TRUE(divider.Setlink(L" C1"));
  EXPECT_TRUE(divider.SetFlowCurve(L"F1 "));
  EXPECT_TRUE(storage.SetACurve(L"\tS1\t"));
  EXPECT_EQ(outfall.GetTideCurve(), L"T1");
  EXPECT_EQ(outfall.GetStageSeries(), L"");
  EXPECT_EQ(divider.Getlink(), L"C1");
  EXPECT_EQ(divider.GetFlowCurve(), L"F1");
  EXPECT_EQ(storage.GetACurve(), L"S1");
}

// ---------------------------------------------------------------- lists and copying

// A junction whose stored block holds two external inflows, the second a
// placeholder (flag 0).
CEDNode JunctionWithPlaceholderInflow() {
  // Three version words lead the block: the junction's, the node's and the base's. The second
  // inflow has flag 0 but real values such as TS2, so a getter that passed them on would be
  // caught. The last four numbers are the junction's own.
  FilerSeq values = FilerSeq()
                        .u32(100010)
                        .u32(100010).u32(100010).str(L"").str(L"").str(L"").i32(0)
                        .i32(2).seq(ExtBlock())
                        .u32(100010).seq(SubRecordBaseBlock(L"TSS", 0, 3))
                        .str(L"TS2").str(L"P2").i32(7).dbl(4).dbl(2.5).dbl(5)
                        .i32(0)
                        .seq(DefaultRdiiBlock())
                        .i32(0)
                        .dbl(0)
                        .dbl(3).dbl(0).dbl(0).dbl(0);
  AcDbMemFiler filer = values.Filer();
  CEDNode node;
  EXPECT_EQ(node.DwgInFields(&filer), Acad::eOk);
  return node;
}

TEST(Node, ListGettersGivePlaceholdersTheirDefaults) {
  const CEDNode node = JunctionWithPlaceholderInflow();
  CArray<CExtInflow> out;
  out.Add(SampleExtInflow(7));  // replaced, not appended to
  EXPECT_TRUE(node.GetExtInflowArr(out));
  ASSERT_EQ(out.GetSize(), 2);
  // The expected record is the one without constant inflow, because this node was filled from a
  // drawing block.
  EXPECT_EQ(State(out[0]), State(DrawnExtInflow()));
  EXPECT_EQ(State(out[1]), State(CExtInflow()));

  // Copying the node rebuilds its lists the same way.
  const CEDNode copy(node);
  CArray<CExtInflow> copied;
  // The copy is asked through its own getter, which again has to give two entries; a placeholder
  // keeps its place in the list and is not dropped.
  copy.GetExtInflowArr(copied);
  ASSERT_EQ(copied.GetSize(), 2);
  EXPECT_EQ(State(copied[1]), State(CExtInflow()));
}

TEST(Node, TreatmentGetterCountsAndSettersReplace) {
  CEDNode node;
  CArray<CTreatment> three;
  for (int i = 0; i < 3; ++i) three.Add(SampleTreatment(i));
  EXPECT_TRUE(node.SetTreatmentArr(three));
  EXPECT_TRUE(node.SetTreatmentArr(three));  // replaces, does not append

  CArray<CTreatment> out;
  // Starting with four entries tells the possible results apart: 3 if the getter replaces the
  // contents, 7 if it appends, 4 if it only overwrites the front.
  out.Add(SampleTreatment(9));
  out.Add(SampleTreatment(9));
  out.Add(SampleTreatment(9));
  out.Add(SampleTreatment(9));
  EXPECT_EQ(node.GetTreatmentArr(out), 3);
  ASSERT_EQ(out.GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(State(out[i]), State(SampleTreatment(i)));

  CArray<CDwfInflow> dwf;
  dwf.Add(SampleDwfInflow());
  dwf.Add(CDwfInflow());
  // The entry gets real values first and loses its flag afterwards, so it is the flag alone that
  // makes the getter answer with a default record.
  dwf[1] = SampleDwfInflow(3);
  dwf[1].SetInited(0);
  EXPECT_TRUE(node.SetDwfInflowArr(dwf));
  CArray<CDwfInflow> dwfOut;
  node.GetDwfInflowArr(dwfOut);
  ASSERT_EQ(dwfOut.GetSize(), 2);
  EXPECT_EQ(State(dwfOut[1]), State(CDwfInflow()));
}

TEST(Node, CopyRules) {
  // The RDII record and a storage unit's seepage are assigned by their own
  // rule: a placeholder is not copied.
  CEDStorage source = SampleStorage();
  // The written values serve twice: as the source for the patched block and as the reference for
  // the full copies at the end.
  AcDbFilerValueList values = vtest::Written(source);
  CEDStorage withPlaceholders;
  {
    // Read back with the seepage's and the RDII's flags at 0.
    AcDbFilerValueList patched = values;
    // A base block is recognised by its version word followed by the name; the flag lies two
    // places after the word. A value of another kind gives a null pointer and is passed over, and
    // the loop bound keeps the reads at i + 1 and i + 2 inside the list.
    for (size_t i = 0; i + 3 < patched.size(); ++i) {
      const CString* name = patched[i + 1].get<CString>();
      if (patched[i] == AcDbFilerValue(Adesk::UInt32(100010)) && name && (*name == L"GA" || *name == L"RDII")) {
        patched[i + 2] = Adesk::Int32(0);
      }
    }
    AcDbMemFiler filer(patched);
    ASSERT_EQ(withPlaceholders.DwgInFields(&filer), Acad::eOk);
    ASSERT_EQ(withPlaceholders.Getinfil().Inited(), 1);  // the getter's copy is no placeholder
  }
  CEDStorage target;
  // The target gets records of another seed, so that keeping them can be told from taking over the
  // source's values or falling back to defaults.
  target.Setinfil(SampleGrnAmpt(7));
  target.SetRdiiInflow(SampleRdiiInflow(7));
  target = withPlaceholders;
  EXPECT_TRUE(target.Getinfil() == SampleGrnAmpt(7));
  EXPECT_EQ(State(target.GetRdiiInflow()), State(SampleRdiiInflow(7)));
  EXPECT_EQ(target.GetACurve(), L"SC");  // the own values are copied

  // A full copy keeps everything, the drawing object id included.
  const CEDStorage copy(source);
  EXPECT_EQ(State(copy), State(source));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(copy), values));
  CEDStorage self = source;
  const CEDStorage& alias = self;
  // Self-assignment must leave the lists and sub-records whole, which the comparison of every
  // written value confirms.
  self = alias;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(self), values));
}

TEST(Node, ArraysOfNodesKeepPlaceholderSubRecords) {
  CArray<CEDNode> nodes;
  nodes.Add(JunctionWithPlaceholderInflow());
  // The written values are compared, not the getters' results, since the getters answer with
  // defaults for a flag of 0 and would hide a change in the stored placeholder.
  const AcDbFilerValueList before = vtest::Written(nodes[0]);
  // Growing to 51 nodes and shrinking back to one puts the first node through whatever moving of
  // elements the array does; its stored values must come out the same.
  for (int i = 0; i < 50; ++i) nodes.Add(CEDNode());
  nodes.RemoveAt(1, 50);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(nodes[0]), before));
}

// ---------------------------------------------------------------- exchange

TEST(Node, ExchangeKeyOrder) {
  // The common node keys come first for every kind, followed by the keys of the kind itself. The
  // comparison is of the exact order, so a new key has to be added here at its place.
  const std::string node = "ID sDesc sTag AcadHandle ptPosi invertElev ExtInflow DwfInflow RdiiInflow Treatments";
  EXPECT_EQ(KeyOrder(CEDNode()), node + " fullDepth initDepth surDepth pondedArea");
  EXPECT_EQ(KeyOrder(CEDOutfall()), node + " hasFlapGate type fixedStage tideCurve stageSeries");
  EXPECT_EQ(KeyOrder(CEDDivider()),
            node + " fullDepth initDepth surDepth pondedArea link type CutFlow flowCurve qMin dhMax cWeir");
  EXPECT_EQ(KeyOrder(CEDStorage()), node + " fullDepth initDepth pondedArea fEvap stoType aCoeff aExpon aConst "
                                           "aCurve infil IsLastStorage UsingSpeedType SpeedOrTime DelayTime");
}

TEST(Node, ExchangeRoundTrip) {
  CEDStorage storage = SampleStorage();
  CDwfInflow dwf = SampleDwfInflow();
  CArray<CDwfInflow> dwfs;
  dwfs.Add(dwf);
  dwfs.Add(SampleDwfInflow(2));
  storage.SetDwfInflowArr(dwfs);
  const std::string xml = vtest::StoreRecordXml(storage);
  // Each inflow becomes a Record element inside one section, so two inflows give two children.
  EXPECT_EQ(ChildNames(xml, "DwfInflow"), "Record Record");

  CEDStorage loaded;
  ASSERT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  EXPECT_EQ(State(loaded), State(storage));
  // The point is checked by itself against the literal coordinates from FillNode.
  EXPECT_TRUE(loaded.GetPtPosi() == AcGePoint3d(1, 2, 3));

  CEDOutfall outfall = SampleOutfall();
  // The result is compared with a newly built sample, not with the variable that was stored, so a
  // change made to the record while storing would show too.
  EXPECT_EQ(State(vtest::RoundTripXml(outfall)), State(SampleOutfall()));
  CEDDivider divider = SampleDivider();
  EXPECT_EQ(State(vtest::RoundTripXml(divider)), State(SampleDivider()));
}

TEST(Node, ExchangeLoadAppendsAndGivesPlaceholdersDefaults) {
  const std::string xml =
      "<Root><ExtInflow>"
      "<Record><sName>TSS</sName><bInited>1</bInited><eType>3</eType><tSeries>TS1</tSeries></Record>"
      "<Record><sName>BOD</sName><bInited>0</bInited><eType>3</eType><tSeries>TS2</tSeries></Record>"
      "</ExtInflow><tideCurve> T1 </tideCurve></Root>";
  // The outfall starts with one inflow and the section brings two, which makes three. This differs
  // from the named lists, where loading replaces the old entries. Loading into a used record
  // therefore lengthens its lists.
  CEDOutfall outfall;
  CArray<CExtInflow> existing;
  existing.Add(SampleExtInflow(5));
  outfall.SetExtInflowArr(existing);
  ASSERT_EQ(vtest::LoadRecordXml(outfall, xml), 1);
  CArray<CExtInflow> ext;
  outfall.GetExtInflowArr(ext);
  ASSERT_EQ(ext.GetSize(), 3);  // not emptied first
  EXPECT_EQ(State(ext[0]), State(SampleExtInflow(5)));
  EXPECT_EQ(ext[1].GetTseries(), L"TS1");
  EXPECT_EQ(State(ext[2]), State(CExtInflow()));  // stored placeholder
  EXPECT_EQ(outfall.GetTideCurve(), L"T1");
  EXPECT_EQ(outfall.GetStageSeries(), L"*");  // missing key
}

TEST(Node, ExchangeWithoutSeepageSectionKeepsTheSeepage) {
  CEDStorage storage;
  storage.Setinfil(SampleGrnAmpt(4));
  // Keys that are present are taken over, while the missing infil section leaves the seepage set
  // before the load, not the default one.
  ASSERT_EQ(vtest::LoadRecordXml(storage, "<Root><aCurve>SC</aCurve><IsLastStorage>1</IsLastStorage></Root>"), 1);
  EXPECT_TRUE(storage.Getinfil() == SampleGrnAmpt(4));
  EXPECT_EQ(storage.GetIsLastStorage(), 1);
  EXPECT_EQ(storage.GetACurve(), L"SC");

  CEDNode node;
  // A null exchange is refused with 0. The storage unit is tried as well because it has values of
  // its own to exchange after those of the node.
  EXPECT_EQ(node.DoExchange(nullptr), 0);
  CEDStorage st;
  EXPECT_EQ(st.DoExchange(nullptr), 0);
}

// ---------------------------------------------------------------- drawing

TEST(Node, DrawingBlockGoldens) {
  // The four numbers after the common block are full depth, initial depth, surcharge depth and
  // ponded area. Their order is the file format, so swapping two writes would misread existing
  // drawings.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleJunction()),
                                FilerSeq().u32(100010).seq(NodeBlock(L"J1", 0, 12.5)).dbl(4).dbl(0.5).dbl(1).dbl(200)));
  // The seepage is a nested block with its own version words and stands between the evaporation
  // factor and the storage type. The two integers after the curve are the last-storage flag and
  // the speed type, followed by the speed or time and the delay.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleStorage()), FilerSeq()
                                                                     .u32(100010)
                                                                     .seq(NodeBlock(L"J1", 2, 12.5))
                                                                     .dbl(4).dbl(0.5).dbl(20).dbl(0.8)
                                                                     .seq(Block(SampleGrnAmpt(), FilerSeq().dbl(11).dbl(21).dbl(1.3)))
                                                                     .i32(1)
                                                                     .dbl(500).dbl(1.5).dbl(2)
                                                                     .str(L"SC")
                                                                     .i32(1)
                                                                     .i32(1)
                                                                     .dbl(3)
                                                                     .dbl(4)));
  // After the common block come the flap gate flag, the type, the fixed stage and the two names.
  EXPECT_TRUE(vtest::SameValues(
      vtest::Written(SampleOutfall()),
      FilerSeq().u32(100010).seq(NodeBlock(L"J1", 1, 12.5)).i32(1).i32(3).dbl(3.5).str(L"TIDE").str(L"SS")));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleDivider()), FilerSeq()
                                                                     .u32(100010)
                                                                     .seq(NodeBlock(L"J1", 3, 12.5))
                                                                     .dbl(4).dbl(0.5).dbl(1).dbl(20)
                                                                     .str(L"C9")
                                                                     .i32(2)
                                                                     .dbl(0.7)
                                                                     .str(L"DC")
                                                                     .dbl(0.1).dbl(0.2).dbl(0.3)));
}

// Reading back into new records: the ID stays (it comes from the drawing
// object); a junction drops the stored invert and full depth, an outfall the
// invert; a divider and a storage unit keep both.
TEST(Node, DrawingRoundTrips) {
  auto readBack = [](const auto& written, auto& fresh) {
    // Writing and reading use the same current layout, so no value may be left over; a wrong
    // length would otherwise only appear in the record that follows.
    AcDbMemFiler filer(vtest::Written(written));
    EXPECT_EQ(fresh.DwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.remainingValues(), 0);
  };
  {
    CEDNode back;
    readBack(SampleJunction(), back);
    EXPECT_EQ(back.GetInvertElev(), -99999.0);
    EXPECT_EQ(back.GetFullDepth(), 3.0);
    // What is expected is the sample with the values that a read does not restore put back to
    // those of a new junction: invert, full depth and point.
    CEDNode expected = SampleJunction();
    expected.SetInvertElev(-99999.0);
    expected.SetFullDepth(3.0);
    expected.SetPtPosi(AcGePoint3d());  // not in the drawing block
    EXPECT_EQ(back.GetId(), L"");
    // The ID has to be set by hand before the whole states can be compared, because the block's ID
    // was not taken over.
    back.SetId(L"J1");
    EXPECT_EQ(State(back), State(expected));
  }
  {
    CEDOutfall back;
    readBack(SampleOutfall(), back);
    // Only the invert and the point are put back here; all of the outfall's own values return from
    // the block.
    CEDOutfall expected = SampleOutfall();
    expected.SetInvertElev(-99999.0);
    expected.SetPtPosi(AcGePoint3d());
    back.SetId(L"J1");
    EXPECT_EQ(State(back), State(expected));
  }
  {
    CEDDivider back;
    readBack(SampleDivider(), back);
    // The defaults would be -99999 for the invert and 1 for the full depth, so 12.5 and 4 can only
    // have come from the block.
    EXPECT_EQ(back.GetInvertElev(), 12.5);
    EXPECT_EQ(back.GetFullDepth(), 4.0);
    CEDDivider expected = SampleDivider();
    expected.SetPtPosi(AcGePoint3d());
    back.SetId(L"J1");
    EXPECT_EQ(State(back), State(expected));
  }
  {
    CEDStorage back;
    readBack(SampleStorage(), back);
    CEDStorage expected = SampleStorage();
    expected.SetPtPosi(AcGePoint3d());
    back.SetId(L"J1");
    EXPECT_EQ(State(back), State(expected));
  }
}

// The older node layout has no count before the external and dry-weather blocks, whereas the
// treatments already have one. The node's word 100007 selects it, although the divider's own word
// in front is the current 100010.
TEST(Node, OlderLayoutWithOneInflowOfEachKind) {
  // Up to 100007 a node held one external and one dry-weather inflow block.
  const FilerSeq values = FilerSeq()
                              .u32(100010)
                              .u32(100007)
                              .u32(100010).str(L"J1").str(L"").str(L"").i32(3)
                              .seq(ExtBlock())
                              .seq(DwfBlock())
                              .seq(RdiiBlock())
                              .i32(1).seq(TreatmentBlock())
                              .dbl(7.5)
                              .dbl(4).dbl(0).dbl(0).dbl(0).str(L"*").i32(0).dbl(0).str(L"*").dbl(0).dbl(0).dbl(0);
  AcDbMemFiler filer = values.Filer();
  // A divider keeps the invert and full depth it reads, so 7.5 and 4 can be checked at the end; a
  // junction would drop both.
  CEDDivider divider;
  ASSERT_EQ(divider.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(filer.remainingValues(), 0);
  CArray<CExtInflow> ext;
  CArray<CDwfInflow> dwf;
  CArray<CTreatment> tr;
  divider.GetExtInflowArr(ext);
  divider.GetDwfInflowArr(dwf);
  ASSERT_EQ(ext.GetSize(), 1);
  ASSERT_EQ(dwf.GetSize(), 1);
  EXPECT_EQ(State(ext[0]), State(DrawnExtInflow()));
  EXPECT_EQ(State(dwf[0]), State(SampleDwfInflow()));
  EXPECT_EQ(divider.GetTreatmentArr(tr), 1);
  EXPECT_EQ(State(divider.GetRdiiInflow()), State(SampleRdiiInflow()));
  EXPECT_EQ(divider.GetInvertElev(), 7.5);
  EXPECT_EQ(divider.GetFullDepth(), 4.0);
}

TEST(Node, StorageLayoutWithoutTerminalValues) {
  AcDbFilerValueList values = vtest::Written(SampleStorage());
  values.resize(values.size() - 4);  // the layout up to 100009 ends after the curve
  // Position 0 is the storage unit's own word. The node's word behind it stays at 100010, so only
  // the unit's own part is read in the older way.
  values[0] = Adesk::UInt32(100009);

  CEDStorage fresh;
  AcDbMemFiler filer(values);
  ASSERT_EQ(fresh.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(fresh.GetACurve(), L"SC");
  EXPECT_EQ(fresh.GetIsLastStorage(), 0);
  EXPECT_EQ(fresh.GetUsingSpeedType(), eUseBySpeed);
  EXPECT_EQ(fresh.GetSpeedOrTime(), 2.0);
  EXPECT_EQ(fresh.GetDelayTime(), 6.0);

  // The target has values of its own this time. A value the block does not hold keeps what the
  // record had: the flag stays 1 and the delay 9, not the defaults 0 and 6.
  CEDStorage kept;
  kept.SetIsLastStorage(1);
  kept.SetDelayTime(9);
  AcDbMemFiler again(values);
  ASSERT_EQ(kept.DwgInFields(&again), Acad::eOk);
  EXPECT_EQ(kept.GetIsLastStorage(), 1);
  EXPECT_EQ(kept.GetDelayTime(), 9.0);

  // From 100010 on (also a newer own word) the four values are read.
  for (Adesk::UInt32 version : {100010u, 100011u}) {
    AcDbFilerValueList current = vtest::Written(SampleStorage());
    // Shortening the block without lowering this word would make the reader look for four more
    // values, so the word and the length have to change together.
    current[0] = version;
    AcDbMemFiler currentFiler(current);
    CEDStorage read;
    ASSERT_EQ(read.DwgInFields(&currentFiler), Acad::eOk);
    EXPECT_EQ(read.GetIsLastStorage(), 1);
    EXPECT_EQ(read.GetUsingSpeedType(), eUseByTime);
    EXPECT_EQ(read.GetSpeedOrTime(), 3.0);
    EXPECT_EQ(read.GetDelayTime(), 4.0);
  }
}

// Only the base block refuses a newer version; the node's and the record's
// own words do not.
TEST(Node, NewerVersions) {
  const AcDbFilerValueList values = vtest::Written(SampleJunction());
  // Position 0 holds the junction's own word and position 1 the node's. The ponded area is the
  // last value of the block, so reading 200 shows that everything before it stayed in step.
  for (size_t word : {0u, 1u}) {
    SCOPED_TRACE(word);
    AcDbFilerValueList newer = values;
    newer[word] = Adesk::UInt32(100011);
    AcDbMemFiler filer(newer);
    CEDNode read;
    EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read.GetPondedArea(), 200.0);
  }
  AcDbFilerValueList refused = values;
  // Position 2 is the word of the base block, the first place where a newer version is refused.
  refused[2] = Adesk::UInt32(100011);
  AcDbMemFiler filer(refused);
  CEDNode read = SampleJunction();
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eInvalidDwgVersion);
  // The record must still write its original values after the refusal.
  EXPECT_TRUE(vtest::SameValues(vtest::Written(read), values));
}

// Damaged records: the first damaged count or item ends the read with a
// failure; the lists read before it are kept, the damaged list and every
// later value stay as they were.
TEST(Node, DamagedCountsAreRefusedInOrder) {
  // Positions in the junction block (from 0): 0-1 version words, 2-6 base,
  // 7 the external-inflow count, 8-18 its block, 19 the dry-weather count,
  // 20-26 the RDII block, 27 the treatment count.
  constexpr size_t kExtCount = 7;
  constexpr size_t kDwfCount = 19;
  constexpr size_t kTreatmentCount = 27;
  const AcDbFilerValueList values = vtest::Written(SampleJunction());
  // These checks guard the positions: if the layout shifts, the test stops here instead of
  // damaging some other value and passing for the wrong reason.
  ASSERT_EQ(values[kExtCount], AcDbFilerValue(Adesk::Int32(1)));
  ASSERT_EQ(values[kDwfCount], AcDbFilerValue(Adesk::Int32(0)));
  ASSERT_EQ(values[kTreatmentCount], AcDbFilerValue(Adesk::Int32(1)));

  struct {
    const char* label;
    size_t at;
    Adesk::Int32 count;
    // Two inflows remain when the external count itself is refused. One remains when the damage
    // comes later, because the block's single inflow has by then replaced the target's two.
    int extAfter;  // external inflows afterwards (the target starts with 2)
    // True only for damage behind the RDII block, which ends at position 26, just before the
    // treatment count.
    bool rdiiRead;
  } const cases[] = {
      {"negative external count", kExtCount, -1, 2, false},
      {"huge external count", kExtCount, 0x7fffffff, 2, false},
      {"negative dry-weather count", kDwfCount, -5, 1, false},
      {"dry-weather count beyond the data", kDwfCount, 3, 1, false},
      {"negative treatment count", kTreatmentCount, -1, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    AcDbFilerValueList damaged = values;
    damaged[c.at] = c.count;
    CEDNode target;
    CArray<CExtInflow> two;
    two.Add(SampleExtInflow(3));
    two.Add(SampleExtInflow(4));
    target.SetExtInflowArr(two);
    CArray<CTreatment> one;
    one.Add(SampleTreatment(6));
    target.SetTreatmentArr(one);
    target.SetPondedArea(55);

    AcDbMemFiler filer(damaged);
    EXPECT_NE(target.DwgInFields(&filer), Acad::eOk);
    CArray<CExtInflow> ext;
    target.GetExtInflowArr(ext);
    EXPECT_EQ(ext.GetSize(), c.extAfter);
    CArray<CTreatment> tr;
    // The target's treatment survives in every case, even when the treatment count is the damaged
    // value: the count has to be refused before the old list is emptied.
    ASSERT_EQ(target.GetTreatmentArr(tr), 1);
    EXPECT_EQ(State(tr[0]), State(SampleTreatment(6)));
    EXPECT_EQ(State(target.GetRdiiInflow()), State(c.rdiiRead ? SampleRdiiInflow() : CRdiiInflow()));
    // The ponded area comes last in the block, so the 55 set before the read must remain whichever
    // count was damaged.
    EXPECT_EQ(target.GetPondedArea(), 55.0);
  }
}

// A nested block that is refused ends the read with its status instead of
// reading the rest of the record out of step.
TEST(Node, RefusedNestedBlockEndsTheRead) {
  AcDbFilerValueList values = vtest::Written(SampleStorage());
  // The seepage block follows the node block and four doubles; find its base word.
  size_t seepageBase = 0;
  for (size_t i = 0; i + 1 < values.size(); ++i) {
    const CString* name = values[i + 1].get<CString>();
    // The name directly follows the base version word, so the index before the name is the word to
    // change.
    if (name && *name == L"GA") seepageBase = i;
  }
  // Index 0 is the storage unit's own word and can never be the seepage's, which lets 0 stand for
  // not found.
  ASSERT_GT(seepageBase, 0u);
  values[seepageBase] = Adesk::UInt32(100011);
  AcDbMemFiler filer(values);
  CEDStorage read;
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eInvalidDwgVersion);
  // The read goes value by value with no way back: what precedes the refused block is already
  // stored, and the rest keeps the defaults.
  EXPECT_EQ(read.GetFEvap(), 0.8);         // before the seepage
  EXPECT_EQ(read.GetStoType(), eStorageTabular);  // after it: not read
  EXPECT_EQ(read.GetACurve(), L"*");

  AcDbFilerValueList inflow = vtest::Written(SampleJunction());
  // By the positions above, 8 is the inflow's own word and 9 the word of its base block.
  inflow[9] = Adesk::UInt32(100011);  // the external inflow's base word
  AcDbMemFiler inflowFiler(inflow);
  CEDNode junction;
  EXPECT_EQ(junction.DwgInFields(&inflowFiler), Acad::eInvalidDwgVersion);
  CArray<CExtInflow> ext;
  junction.GetExtInflowArr(ext);
  // An inflow whose block was refused is not added to the list half read.
  EXPECT_EQ(ext.GetSize(), 0);
}

// Every length from nothing up to one value short must fail; the full length is left out because
// it reads correctly. Cutting exactly the last four values must fail as well: the own word still
// says 100010, so the shorter block may not pass as the older layout.
TEST(Node, CutBlocksNeverReadAsSuccess) {
  const AcDbFilerValueList values = vtest::Written(SampleStorage());
  for (size_t cut = 0; cut < values.size(); ++cut) {
    SCOPED_TRACE(cut);
    AcDbMemFiler filer(AcDbFilerValueList(values.begin(), values.begin() + cut));
    CEDStorage read;
    EXPECT_NE(read.DwgInFields(&filer), Acad::eOk);
  }
}

}  // namespace
