// Rain gages: defaults, the setters that check or trim, copying, and both
// persistent forms.
#include <gtest/gtest.h>

#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/Sandbox.h"
#include "Support/WorkingDatabase.h"
#include "SubRecordSamples.h"
#include "entities/Gage.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

// A gage with every value away from its default (the rain file comes through
// a load, which needs no file there).
CEDGage SampleGage() {
  CEDGage g;
  vtest::LoadRecordXml(g, "<Root><fname>C:\\rain.dat</fname></Root>");
  g.SetId(L"RG1");
  g.SetDesc(L"d");
  g.SetTag(L"t");
  g.SetPtPosi(AcGePoint3d(1, 2, 3));
  g.SetDataType(eGageFile);
  g.SetTseriesName(L"TS1");
  g.SetStaID(L"ST1");
  g.SetRainFType(eRainCumulative);
  g.SetRainInterVal(L"01:00");
  // Zero counts as a value away from the default here, because a new gage holds 1.
  g.SetrainUnits(static_cast<UnitsType>(0));
  g.SetSnowFactor(0.8);
  return g;
}

// The value sequence that SampleGage must write, 14 values in all: the gage's own version, the
// nested base block (version, id, description, tag and an integer), then the gage's fields from
// the data type to the snow factor. Values are read by position, so their order is part of the
// format. The parameter changes just the second value, which lets a test make the base block too
// new while the outer version stays 100010.
FilerSeq SampleBlock(Adesk::UInt32 baseVersion = 100010) {
  return FilerSeq()
      .u32(100010)
      .u32(baseVersion).str(L"RG1").str(L"d").str(L"t").i32(10)
      .i32(1).str(L"C:\\rain.dat").str(L"TS1").str(L"ST1").i32(2).str(L"01:00").i32(0).dbl(0.8);
}

// Checks only the fields that belong to the gage itself. The id, description and position are left
// to the caller, because a read from a drawing keeps the gage's own id and position.
void ExpectSampleValues(const CEDGage& g) {
  EXPECT_EQ(g.GetDataType(), eGageFile);
  EXPECT_EQ(g.GetFileName(), L"C:\\rain.dat");
  EXPECT_EQ(g.GetTseriesName(), L"TS1");
  EXPECT_EQ(g.GetStaID(), L"ST1");
  EXPECT_EQ(g.GetRainFType(), eRainCumulative);
  EXPECT_EQ(g.GetRainInterVal(), L"01:00");
  EXPECT_EQ(g.GetrainUnits(), 0);
  // Exact comparison is intended: 0.8 has to come back unchanged from a copy, from the exchange
  // text and from the drawing block.
  EXPECT_EQ(g.GetSnowFactor(), 0.8);
}

// The failure tests below rely on these defaults: a field still at "*" or 1.0 after a read shows
// that the reader never reached it.
TEST(Gage, Defaults) {
  const CEDGage g;
  EXPECT_EQ(g.GetType(), eGage);
  EXPECT_TRUE(g.GetPtPosi() == AcGePoint3d(0, 0, 0));
  EXPECT_EQ(g.GetDataType(), eGageTimeSeries);
  EXPECT_EQ(g.GetFileName(), L"*");
  EXPECT_EQ(g.GetTseriesName(), L"*");
  EXPECT_EQ(g.GetStaID(), L"*");
  EXPECT_EQ(g.GetRainFType(), eRainVolume);
  EXPECT_EQ(g.GetRainInterVal(), L"00:01");
  EXPECT_EQ(g.GetrainUnits(), 1);
  EXPECT_EQ(g.GetSnowFactor(), 1.0);
}

TEST(Gage, TextSetters) {
  CEDGage g;
  // The series name loses blanks and tabs at both ends but keeps the blank inside. The station id
  // and the rain interval are stored as given, so only a load trims those two.
  EXPECT_TRUE(g.SetTseriesName(L"  TS 1\t"));
  EXPECT_EQ(g.GetTseriesName(), L"TS 1");
  EXPECT_TRUE(g.SetStaID(L" S "));
  EXPECT_EQ(g.GetStaID(), L" S ");
  EXPECT_TRUE(g.SetRainInterVal(L" 0:05 "));
  EXPECT_EQ(g.GetRainInterVal(), L" 0:05 ");

  // The file name setter accepts only a file that exists, so a real one has to be written before
  // the accepted case can be tested.
  vtest::SandboxFolder folder;
  const CString existing = folder.Win(L"rain.dat");
  ASSERT_TRUE(vtest::WriteFileBytes(existing, "x"));
  EXPECT_TRUE(g.SetFileName(existing));
  EXPECT_EQ(g.GetFileName(), existing);
  // A refused name returns false and must leave the stored path alone. The last check of this test
  // proves that for all three refusals at once.
  EXPECT_FALSE(g.SetFileName(folder.Win(L"missing.dat")));
  EXPECT_FALSE(g.SetFileName(folder.Win()));  // a folder is no file
  EXPECT_FALSE(g.SetFileName(L""));
  EXPECT_EQ(g.GetFileName(), existing);
}

TEST(Gage, CopiesTakeEveryField) {
  vtest::WorkingDatabase wdb;
  CEDGage source = SampleGage();
  // SampleGage sets no object id, so one is added here to give the base comparison a real id to
  // compare.
  source.SetObjectId(wdb.AddObject());
  const CEDGage copy(source);
  CEDGage assigned;
  assigned = source;
  for (const CEDGage* g : {&copy, static_cast<const CEDGage*>(&assigned)}) {
    // The cast selects the comparison of the base part. The position and the gage's own fields are
    // then checked one by one.
    EXPECT_TRUE(static_cast<const CEntDataBase&>(*g) == source);
    EXPECT_TRUE(g->GetPtPosi() == AcGePoint3d(1, 2, 3));
    ExpectSampleValues(*g);
  }
}

// ---------------------------------------------------------------- exchange

TEST(GageExchange, KeysInOrderAndRoundTrip) {
  // The position is part of the exchange, although the drawing block leaves it out.
  EXPECT_EQ(rectest::KeyOrder(SampleGage()),
            "ID sDesc sTag AcadHandle ptPosi dataSource fname Tseries staID rainType rainInterval rainUnits "
            "snowFactor");
  CEDGage source = SampleGage();
  const CEDGage loaded = vtest::RoundTripXml(source);
  EXPECT_EQ(loaded.GetId(), L"RG1");
  EXPECT_TRUE(loaded.GetPtPosi() == AcGePoint3d(1, 2, 3));
  ExpectSampleValues(loaded);

  CEDGage g;
  // A null exchange is answered with 0 instead of being used; a successful load gives 1.
  EXPECT_EQ(g.DoExchange(nullptr), 0);
}

TEST(GageExchange, LoadingTrimsTheTexts) {
  CEDGage g;
  // The file name is taken without a check that the file exists, unlike in the setter, and all
  // four texts are trimmed.
  ASSERT_EQ(vtest::LoadRecordXml(g, "<Root><fname> f.dat </fname><Tseries>\tTS </Tseries><staID> S1</staID>"
                                    "<rainInterval> 00:05 </rainInterval></Root>"),
            1);
  EXPECT_EQ(g.GetFileName(), L"f.dat");
  EXPECT_EQ(g.GetTseriesName(), L"TS");
  EXPECT_EQ(g.GetStaID(), L"S1");
  EXPECT_EQ(g.GetRainInterVal(), L"00:05");
  EXPECT_EQ(g.GetRainFType(), eRainVolume);  // missing keys keep their values
}

// ---------------------------------------------------------------- drawing

TEST(GageDwg, WritesTheGoldenBlockWithoutThePosition) {
  // Starts as an error so that the final check proves the writer really reported eOk.
  Acad::ErrorStatus es = Acad::eNotImplementedYet;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleGage(), &es), SampleBlock()));
  EXPECT_EQ(es, Acad::eOk);
}

TEST(GageDwg, ReadsEveryFieldButTheIdAndPosition) {
  CEDGage g;
  // The id and position are set to values that differ from the sample's. The block does hold the
  // id "RG1", so the reader has to step over it to keep the later values in line, yet must not
  // store it.
  g.SetId(L"FROM-DRAWING");
  g.SetPtPosi(AcGePoint3d(7, 8, 9));
  AcDbMemFiler filer = SampleBlock().Filer();
  EXPECT_EQ(g.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(g.GetId(), L"FROM-DRAWING");
  EXPECT_TRUE(g.GetPtPosi() == AcGePoint3d(7, 8, 9));
  EXPECT_EQ(g.GetDesc(), L"d");
  ExpectSampleValues(g);
}

TEST(GageDwg, NewerBaseBlockIsRefusedAndAFailedTextKeepsItsValue) {
  CEDGage g;
  // Only the nested version is raised, from 100010 to 100011. The refusal by the base reader must
  // end the whole read, so the gage's fields keep their defaults.
  AcDbMemFiler newer = SampleBlock(100011).Filer();
  EXPECT_EQ(g.DwgInFields(&newer), Acad::eInvalidDwgVersion);
  EXPECT_EQ(g.GetDataType(), eGageTimeSeries);
  EXPECT_EQ(g.GetFileName(), L"*");

  // Value 8 is the rain file: it and everything after it stay.
  CEDGage h;
  // Counting from 1, values 1 to 6 are the two versions, id, description, tag and integer, and
  // value 7 is the data type. The data type is therefore already stored when value 8 fails, while
  // the snow factor, value 14, stays at 1.0.
  AcDbMemFiler failing = SampleBlock().FilerFailingAt(8);
  EXPECT_EQ(h.DwgInFields(&failing), Acad::eFilerError);
  EXPECT_EQ(h.GetDataType(), eGageFile);
  EXPECT_EQ(h.GetFileName(), L"*");
  EXPECT_EQ(h.GetSnowFactor(), 1.0);
}

TEST(GageDwg, WriterStopsAfterAFailedBaseBlock) {
  // The third value is the id inside the base block, so only the two version numbers get written.
  // A writer that went on after the error could leave more than 2 values or lose the error status.
  AcDbMemFiler filer = vtest::FilerFailingAt(3);
  EXPECT_EQ(SampleGage().DwgOutFields(&filer), Acad::eFilerError);
  EXPECT_EQ(filer.values().size(), 2u);
}

}  // namespace
