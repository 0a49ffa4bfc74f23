// The project defaults: the drawing record in all its layouts, and the
// drawing record together with the regional parameter file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Support/DrawingBuilder.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Win/CodePage.h"
#include "Win/FileSystem.h"
#include "services/DMPubFolders.h"
#include "services/DefValueXRecord.h"
#include "services/EntDataIO.h"

namespace {

using Defaults = CSWMMDefValueXRecordReadWriter;
using vtest::FilerSeq;
using vtest::SameValues;
using vtest::Written;

// Every field differs from what a new object holds, so a field lost in copying, writing or reading
// shows up.
Defaults Sample() {
  Defaults d;
  d.SetCurArea(L"北京");
  d.SetAnnualCtrlRate(72.5);
  d.SetDefLanduseSln(L"方案A");
  d.SetDefLidCtrlSln(L"LID方案");
  d.SetIgnoreDrainRunOff(1);
  return d;
}

// The rate is compared with a small margin because older layouts store a fraction that is scaled
// on reading; the other fields must match exactly.
void ExpectFields(const Defaults& d, const CString& city, double rate, const CString& landuse, const CString& lid,
                  int ignore) {
  EXPECT_EQ(d.GetCurArea(), city);
  EXPECT_NEAR(d.GetAnnualCtrlRate(), rate, 1e-9);
  EXPECT_EQ(d.GetDefLanduseSln(), landuse);
  EXPECT_EQ(d.GetDefLidCtrlSln(), lid);
  EXPECT_EQ(d.GetIgnoreDrainRunOff(), ignore);
}

TEST(DefValueXRecord, DefaultsCopyAndClear) {
  ExpectFields(Defaults(), L"", 0.0, L"", L"", 0);
  const Defaults copy(Sample());
  ExpectFields(copy, L"北京", 72.5, L"方案A", L"LID方案", 1);
  Defaults assigned;
  assigned = copy;
  ExpectFields(assigned, L"北京", 72.5, L"方案A", L"LID方案", 1);
  assigned.Clear();
  ExpectFields(assigned, L"", 0.0, L"", L"", 0);

  Defaults untrimmed;  // setters store as given
  untrimmed.SetCurArea(L"  上海 ");
  EXPECT_EQ(untrimmed.GetCurArea(), CString(L"  上海 "));
}

// Fixes the order and kind of each value: version, city, rate, land use solution, LID solution,
// flag. The record has no field names, so a reader depends on this sequence alone.
TEST(DefValueXRecord, WritesTheCurrentLayout) {
  EXPECT_TRUE(SameValues(Written(Sample()),
                         FilerSeq().u32(100010).str(L"北京").dbl(72.5).str(L"方案A").str(L"LID方案").i32(1)));
}

// The object is filled with old values before each read, so a row shows which fields its layout
// sets and which it leaves alone. Rates before 100009 are fractions: 0.75 reads as 75.
TEST(DefValueXRecord, ReadsEveryLayout) {
  const struct {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
    CString city;
    double rate;
    CString landuse, lid;
    int ignore;
  } cases[] = {
      {"current", FilerSeq().u32(100010).str(L"广州").dbl(80).str(L"L").str(L"D").i32(0), Acad::eOk, L"广州", 80,
       L"L", L"D", 0},
      // 100009 has no flag: the object's flag stays
      {"100009", FilerSeq().u32(100009).str(L"广州").dbl(80).str(L"L").str(L"D"), Acad::eOk, L"广州", 80, L"L",
       L"D", 7},
      // older layouts: city and a fractional rate
      {"100008", FilerSeq().u32(100008).str(L"广州").dbl(0.75), Acad::eOk, L"广州", 75, L"old-l", L"old-d", 7},
      {"100001", FilerSeq().u32(100001).str(L"广州").dbl(0.5), Acad::eOk, L"广州", 50, L"old-l", L"old-d", 7},
      {"newer", FilerSeq().u32(100011).str(L"广州").dbl(80).str(L"L").str(L"D").i32(0), Acad::eInvalidDwgVersion,
       L"old", 12, L"old-l", L"old-d", 7},
      {"no version", FilerSeq(), Acad::eEndOfFile, L"old", 12, L"old-l", L"old-d", 7},
      // a value of the wrong kind fails and keeps the field; the reading goes on to fail
      {"damaged rate", FilerSeq().u32(100010).str(L"广州").str(L"x").str(L"L").str(L"D").i32(0),
       Acad::eNotThatKindOfClass, L"广州", 12, L"old-l", L"old-d", 7},
      {"cut after the city", FilerSeq().u32(100008).str(L"广州"), Acad::eEndOfFile, L"广州", 12, L"old-l",
       L"old-d", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Defaults d;
    d.SetCurArea(L"old");
    d.SetAnnualCtrlRate(12);
    d.SetDefLanduseSln(L"old-l");
    d.SetDefLidCtrlSln(L"old-d");
    d.SetIgnoreDrainRunOff(7);
    AcDbMemFiler filer = c.block.Filer();
    const Acad::ErrorStatus es = d.DwgInFields(&filer);
    // A failing row is checked only for a status other than eOk; the particular code in the table
    // is not compared.
    if (c.status == Acad::eOk) {
      EXPECT_EQ(es, Acad::eOk);
    } else {
      EXPECT_NE(es, Acad::eOk);
    }
    // Checked after failures too. Fields are set as they are read, so with a damaged rate the city
    // is already new while the rate is still 12; a refused version changes nothing.
    ExpectFields(d, c.city, c.rate, c.landuse, c.lid, c.ignore);
  }
}

// A working drawing and a project folder in a sandbox.
class DefValueParamTest : public testing::Test {
 protected:
  // SaveParam and AutoLoadParam take no database argument; they work on the working drawing, so it
  // has to be set before any test body runs.
  DefValueParamTest() { b.MakeWorking(); }
  void TearDown() override { EXPECT_EQ(b.OpenCount(), 0) << "an object was left open"; }

  AcDbObjectId Nod() const { return b.db()->namedObjectsDictionaryId(); }
  // Put together here instead of asked from DMPub, so the tests also fix where the file has to
  // lie.
  CString ParamFile() const { return sandbox.Project() + L"VOSWMM\\年径流地域参数.jl"; }
  // The file's text (written in the ANSI code page).
  std::wstring FileText() const { return vplat::AnsiToWide(vtest::ReadFileBytes(ParamFile())); }
  // The text is converted to the ANSI code page, matching what FileText reads back. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void WriteFile(const std::wstring& text) const {
    ASSERT_FALSE(DMPub::GetParamConfigFile().IsEmpty());  // makes the folder
    ASSERT_TRUE(vtest::WriteFileBytes(ParamFile(), vplat::WideToAnsi(text)));
  }
  // Puts the record in directly, without SaveParam, so the loading tests don't touch the parameter
  // file or depend on saving.
  void StoreDrawing(const Defaults& d) { b.StoreNamedRecord(kCityParamKey, Written(d)); }

  vtest::Sandbox sandbox;
  vtest::DrawingBuilder b;
};

// All five keys have a value. The city, rate and both solution names differ from those of
// Sample(), so a test can tell which source won; the flag is 1 in both.
const std::wstring kCompleteFile =
    L"[Parameter]\r\nCity=深圳\r\nYearJLCtrlRate=65.5\r\nIsIgnoreDrainRunOff=1\r\nLanduseSln=F-L\r\n"
    L"LidCtrlSln=F-D\r\n";

// Saving goes to two places, the named record in the drawing and the parameter file, and 1 means
// both succeeded. A whole rate is written without decimals, as 70.
TEST_F(DefValueParamTest, SaveWritesTheRecordAndTheFile) {
  Defaults d = Sample();
  d.SetAnnualCtrlRate(70);
  EXPECT_EQ(d.SaveParam(), 1);
  AcDbFilerValueList stored;
  ASSERT_TRUE(b.StoredRecord(Nod(), stored, kCityParamKey));
  EXPECT_TRUE(SameValues(stored, Written(d)));
  EXPECT_EQ(FileText(),
            L"[Parameter]\r\nCity=北京\r\nYearJLCtrlRate=70\r\nIsIgnoreDrainRunOff=1\r\nLanduseSln=方案A\r\n"
            L"LidCtrlSln=LID方案\r\n");

  // the rate reads back to three decimals
  d.SetAnnualCtrlRate(72.34567);
  // Only the file rounds: 72.34567 becomes 72.346 there, while the drawing record keeps the full
  // double.
  EXPECT_EQ(d.SaveParam(), 1);
  EXPECT_EQ(DMPub::GetParamConfig(L"Parameter", L"YearJLCtrlRate"), CString(L"72.346"));

  // and everything comes back through the drawing
  Defaults loaded;
  // The stored record names the city and both solutions, so the drawing is used and the unrounded
  // rate returns, not the file's 72.346.
  EXPECT_EQ(loaded.AutoLoadParam(), 1);
  ExpectFields(loaded, L"北京", 72.34567, L"方案A", L"LID方案", 1);
}

// The two targets are independent: a failed record must not keep the file from being written, and
// the result is 0 as soon as one of them fails.
TEST_F(DefValueParamTest, FailedStoreKeepsTheOldRecordStillWritesTheFileAndReportsZero) {
  StoreDrawing(Sample());
  b.FailStore(kCityParamKey);
  Defaults d;
  d.SetCurArea(L"杭州");
  EXPECT_EQ(d.SaveParam(), 0);
  AcDbFilerValueList stored;
  ASSERT_TRUE(b.StoredRecord(Nod(), stored, kCityParamKey));
  EXPECT_TRUE(SameValues(stored, Written(Sample())));
  EXPECT_EQ(DMPub::GetParamConfig(L"Parameter", L"City"), CString(L"杭州"));
}

TEST_F(DefValueParamTest, WithoutWorkingDrawingTheFileIsStillWritten) {
  // The drawing itself still exists in the fixture; it is just no longer the one that SaveParam
  // can find.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(Sample().SaveParam(), 0);
  EXPECT_EQ(DMPub::GetParamConfig(L"Parameter", L"LidCtrlSln"), CString(L"LID方案"));
}

TEST_F(DefValueParamTest, WithoutProjectFolderTheFileIsSkippedAndReportedAsZero) {
  // Both settings that could supply a project folder are emptied.
  sandbox.SetCurrentProject(CString());
  sandbox.SetEnvironmentProject(CString());
  EXPECT_EQ(Sample().SaveParam(), 0);
  AcDbFilerValueList stored;
  ASSERT_TRUE(b.StoredRecord(Nod(), stored, kCityParamKey));  // the drawing still gets it
  EXPECT_TRUE(SameValues(stored, Written(Sample())));
  EXPECT_TRUE(vtest::ReadFileBytes(ParamFile()).empty());
}

// The file is complete as well and holds other values, yet none of them may show up: the file is
// used only when the drawing leaves a name empty.
TEST_F(DefValueParamTest, LoadTakesTheDrawingWhenItNamesEverything) {
  StoreDrawing(Sample());
  WriteFile(kCompleteFile);
  Defaults d;
  EXPECT_EQ(d.AutoLoadParam(), 1);
  ExpectFields(d, L"北京", 72.5, L"方案A", L"LID方案", 1);
}

TEST_F(DefValueParamTest, LoadFillsTheGapsFromTheFile) {
  // Both solution names stay empty, which makes the drawing incomplete and sends the loading on to
  // the file.
  Defaults cityOnly;
  cityOnly.SetCurArea(L"北京");
  cityOnly.SetAnnualCtrlRate(80);
  const struct {
    const char* what;
    bool store;
    AcDbFilerValueList record;
    // An empty text means that no file is written for the row.
    std::wstring file;
    // 1 when the file supplied what was lacking, 0 when names are still empty afterwards. Even
    // with 0 the values found are kept: the partial file's F-L is taken, and its empty City leaves
    // 北京 in place.
    int result;
    CString city;
    double rate;
    CString landuse, lid;
    int ignore;
  } cases[] = {
      // a complete file gives all five values, over the drawing's too
      {"city only in the drawing", true, Written(cityOnly), kCompleteFile, 1, L"深圳", 65.5, L"F-L", L"F-D", 1},
      {"no record", false, {}, kCompleteFile, 1, L"深圳", 65.5, L"F-L", L"F-D", 1},
      {"newer record refused", true,
       FilerSeq().u32(100011).str(L"北京").dbl(1).str(L"X").str(L"Y").i32(0).Values(), kCompleteFile, 1,
       L"深圳", 65.5, L"F-L", L"F-D", 1},
      {"values trimmed", false, {}, L"[Parameter]\r\nCity=  深圳\t\r\nYearJLCtrlRate= 65.5\r\n"
       L"IsIgnoreDrainRunOff=1\r\nLanduseSln=F-L \r\nLidCtrlSln= F-D\r\n", 1, L"深圳", 65.5, L"F-L", L"F-D", 1},
      // a missing or partial file never blanks what the drawing gave
      {"no file", true, Written(cityOnly), L"", 0, L"北京", 80, L"", L"", 0},
      {"partial file", true, Written(cityOnly), L"[Parameter]\r\nLanduseSln=F-L\r\nCity=\r\n", 0, L"北京", 80,
       L"F-L", L"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh drawing for each row takes over as the working one, so no record is left from the
    // row before.
    vtest::DrawingBuilder drawing;
    drawing.MakeWorking();
    if (c.store) drawing.StoreNamedRecord(kCityParamKey, c.record);
    // The sandbox is shared by all rows, so the previous row's file has to go. Removing a file
    // that does not exist is no error.
    std::filesystem::remove(vplat::ToNativePath(ParamFile().str()));
    if (!c.file.empty()) WriteFile(c.file);
    Defaults d;
    EXPECT_EQ(d.AutoLoadParam(), c.result);
    ExpectFields(d, c.city, c.rate, c.landuse, c.lid, c.ignore);
    // TearDown counts only the fixture's own drawing, so this one is checked here, before it goes
    // out of scope.
    EXPECT_EQ(drawing.OpenCount(), 0);
  }
}

}  // namespace
