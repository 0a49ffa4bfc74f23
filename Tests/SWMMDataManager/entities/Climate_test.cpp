// Climate records: defaults, copies, the project-file sections and the
// drawing blocks.
#include <gtest/gtest.h>

#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "entities/Climate.h"

using vtest::FilerSeq;

namespace {

// Gives a braced list the array type the setters and getters use, so inputs and expected results
// can be written in place.
AcArray<double> Values(std::initializer_list<double> values) { return AcArray<double>(values); }

// Builds twelve consecutive values starting at first, one for each month: Twelve(0.25) runs from
// 0.25 to 11.25. Because neighbours differ, a shifted, dropped or swapped element shows up in a
// comparison.
AcArray<double> Twelve(double first) {
  AcArray<double> values;
  for (int i = 0; i < 12; ++i) values.append(first + i);
  return values;
}

// A climate record with every value away from its default.
CSwmmClimate Sample() {
  // The five parts are filled as separate objects and only handed to the climate record at the
  // end, so a test may also compare or reuse a part by itself.
  CSwmmTemperature t;
  t.SetTemperatureDataSource(SysEntity::eTempSrcFile);
  t.SetTemperatureCurve(L"T1");
  // The path holds non-ASCII characters, so both the XML and the drawing round trip must carry
  // wide text without loss.
  t.SetClimateFile(L"C:\\气象\\clim.dat");
  t.SetIsSetReadFileDate(true);
  t.SetStartReadFileDate(L"01/02/2020");

  CSwmmEvaporation e;
  e.SetEvaporationDataSource(SysEntity::eEvapSrcTemperature);
  e.SetEvaporationRate(2.5);
  e.SetEvaporationCurve(L"E1");
  e.SetPanCoeffArr(Values({0.5, 0.75}));
  e.SetMonthlyEvapArr(Twelve(1));
  e.SetIsDryOnly(true);
  e.SetRecoveryPattern(L"P1");

  CSwmmWindSpeed w;
  // A new wind-speed part starts with source 1. The file source, written to the drawing as 0, is
  // therefore the one that differs from the default.
  w.SetWindSpeedDataSource(SysEntity::eWindSrcFile);
  w.SetMonthlyWindSpeedArr(Twelve(0.25));

  CSwmmSnowmelt s;
  s.SetSnowtmp(1);
  s.SetATI(2);
  s.SetRnm(3);
  s.SetElev(4);
  double latitude = 31.5;
  s.SetAnglat(latitude);
  s.SetDtlong(-6);

  // The two curve types and the three arrays all differ from each other, so exchanging the
  // impervious and pervious halves, or taking one for the depth ratios, cannot pass unnoticed.
  CSwmmAreaDeficit a;
  a.SetDepthRatio(Values({0.1, 0.2}));
  a.SetImperviousCurveType(static_cast<SysEntity::AreaDeficitCurveType>(1));
  a.SetImperviousArr(Values({1, 0.9}));
  a.SetPerviousCurveType(static_cast<SysEntity::AreaDeficitCurveType>(2));
  a.SetPerviousArr(Values({0.8}));

  CSwmmClimate c;
  c.SetTemperature(t);
  c.SetEvaporation(e);
  c.SetWindSpeed(w);
  c.SetSnowmelt(s);
  c.SetAreaDeficit(a);
  return c;
}

// Every field of two climate records compared, doubles within 0.001.
void ExpectArraysNear(const AcArray<double>& a, const AcArray<double>& b) {
  // A length mismatch ends this helper before the loop can index past the shorter array. ASSERT
  // returns from this function only, so the caller goes on to compare its remaining fields.
  ASSERT_EQ(a.length(), b.length());
  for (int i = 0; i < a.length(); ++i) EXPECT_NEAR(a[i], b[i], 0.001) << i;
}

// Goes through the parts in the order they are stored. Enumerations, flags and texts must match
// exactly; doubles get a tolerance because the XML form writes array elements with six decimals.
void ExpectSameClimate(const CSwmmClimate& a, const CSwmmClimate& b) {
  const CSwmmTemperature ta = a.Temperature(), tb = b.Temperature();
  EXPECT_EQ(ta.TemperatureDataSource(), tb.TemperatureDataSource());
  EXPECT_EQ(ta.TemperatureCurve(), tb.TemperatureCurve());
  EXPECT_EQ(ta.ClimateFile(), tb.ClimateFile());
  EXPECT_EQ(ta.IsSetReadFileDate(), tb.IsSetReadFileDate());
  EXPECT_EQ(ta.StartReadFileDate(), tb.StartReadFileDate());

  const CSwmmEvaporation ea = a.Evaporation(), eb = b.Evaporation();
  EXPECT_EQ(ea.EvaporationDataSource(), eb.EvaporationDataSource());
  EXPECT_NEAR(ea.EvaporationRate(), eb.EvaporationRate(), 0.001);
  EXPECT_EQ(ea.EvaporationCurve(), eb.EvaporationCurve());
  ExpectArraysNear(ea.PanCoeffArr(), eb.PanCoeffArr());
  ExpectArraysNear(ea.MonthlyEvapArr(), eb.MonthlyEvapArr());
  EXPECT_EQ(ea.IsDryOnly(), eb.IsDryOnly());
  EXPECT_EQ(ea.RecoveryPattern(), eb.RecoveryPattern());

  EXPECT_EQ(a.WindSpeed().WindSpeedDataSource(), b.WindSpeed().WindSpeedDataSource());
  ExpectArraysNear(a.WindSpeed().MonthlyWindSpeedArr(), b.WindSpeed().MonthlyWindSpeedArr());

  const CSwmmSnowmelt sa = a.Snowmelt(), sb = b.Snowmelt();
  EXPECT_NEAR(sa.Snowtmp(), sb.Snowtmp(), 0.001);
  EXPECT_NEAR(sa.ATI(), sb.ATI(), 0.001);
  EXPECT_NEAR(sa.Rnm(), sb.Rnm(), 0.001);
  EXPECT_NEAR(sa.Elev(), sb.Elev(), 0.001);
  EXPECT_NEAR(sa.Anglat(), sb.Anglat(), 0.001);
  EXPECT_NEAR(sa.Dtlong(), sb.Dtlong(), 0.001);

  const CSwmmAreaDeficit aa = a.AreaDeficit(), ab = b.AreaDeficit();
  ExpectArraysNear(aa.DepthRatioArr(), ab.DepthRatioArr());
  EXPECT_EQ(aa.ImperviousCurveType(), ab.ImperviousCurveType());
  ExpectArraysNear(aa.ImperviousArr(), ab.ImperviousArr());
  EXPECT_EQ(aa.PerviousCurveType(), ab.PerviousCurveType());
  ExpectArraysNear(aa.PerviousArr(), ab.PerviousArr());
}

FilerSeq& DoubleArray(FilerSeq& seq, const AcArray<double>& values) {
  seq.u32(static_cast<Adesk::UInt32>(values.length()));
  for (const double v : values) seq.dbl(v);
  return seq;
}

// The drawing blocks of the sample's parts.
FilerSeq TemperatureBlock() {
  // Each part opens with its own version word, and the data source follows as 16 bits. The order
  // of the values here must match Sample, whose file source is stored as 2.
  return FilerSeq().u32(100010).i16(2).str(L"T1").str(L"C:\\气象\\clim.dat").b(true).str(L"01/02/2020");
}
// Four single values come first, then two counted arrays, then the dry-only flag and the recovery
// pattern. That makes 22 values, since each array also takes one value for its count.
FilerSeq EvaporationBlock() {
  FilerSeq seq = FilerSeq().u32(100010).i16(3).dbl(2.5).str(L"E1");
  DoubleArray(seq, Values({0.5, 0.75}));
  DoubleArray(seq, Twelve(1));
  return seq.b(true).str(L"P1");
}
// The version can be set so that a test can build a wind-speed part the reader must refuse, while
// the climate block around it stays readable.
FilerSeq WindSpeedBlock(Adesk::UInt32 version = 100010) {
  FilerSeq seq = FilerSeq().u32(version).i16(0);
  return DoubleArray(seq, Twelve(0.25));
}
// The six doubles follow the order snow temperature, ATI, Rnm, elevation, latitude and longitude
// correction. They carry no keys, so only the position tells them apart.
FilerSeq SnowmeltBlock() { return FilerSeq().u32(100010).dbl(1).dbl(2).dbl(3).dbl(4).dbl(31.5).dbl(-6); }
// The depth ratios come first without a type. After them each curve type stands directly before
// the array it belongs to, impervious before pervious.
FilerSeq AreaDeficitBlock() {
  FilerSeq seq = FilerSeq().u32(100010);
  DoubleArray(seq, Values({0.1, 0.2})).i16(1);
  DoubleArray(seq, Values({1, 0.9})).i16(2);
  return DoubleArray(seq, Values({0.8}));
}

// The numbers are compared exactly, since a default is assigned and never computed. These values
// also decide what a damaged drawing leaves behind in parts that were not read.
TEST(Climate, Defaults) {
  const CSwmmClimate c;
  const CSwmmTemperature t = c.Temperature();
  EXPECT_EQ(t.TemperatureDataSource(), 0);
  EXPECT_EQ(t.TemperatureCurve(), L"");
  EXPECT_EQ(t.ClimateFile(), L"");
  EXPECT_FALSE(t.IsSetReadFileDate());
  EXPECT_EQ(t.StartReadFileDate(), L"");

  const CSwmmEvaporation e = c.Evaporation();
  EXPECT_EQ(e.EvaporationDataSource(), 0);
  EXPECT_EQ(e.EvaporationRate(), 0.0);
  EXPECT_EQ(e.EvaporationCurve(), L"");
  EXPECT_TRUE(e.PanCoeffArr().isEmpty());
  EXPECT_TRUE(e.MonthlyEvapArr().isEmpty());
  EXPECT_FALSE(e.IsDryOnly());
  EXPECT_EQ(e.RecoveryPattern(), L"");

  // Wind speed is the exception among the parts: its source starts at 1, not 0, and its monthly
  // array starts with twelve zeros where the evaporation arrays start empty.
  EXPECT_EQ(c.WindSpeed().WindSpeedDataSource(), 1);
  EXPECT_EQ(c.WindSpeed().MonthlyWindSpeedArr(), Values({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  const CSwmmSnowmelt s = c.Snowmelt();
  EXPECT_EQ(s.Snowtmp(), 0.0);
  EXPECT_EQ(s.ATI(), 0.5);
  EXPECT_EQ(s.Rnm(), 0.6);
  EXPECT_EQ(s.Elev(), 0.0);
  EXPECT_EQ(s.Anglat(), 50.0);
  EXPECT_EQ(s.Dtlong(), 0.0);

  const CSwmmAreaDeficit a = c.AreaDeficit();
  EXPECT_TRUE(a.DepthRatioArr().isEmpty());
  EXPECT_TRUE(a.ImperviousArr().isEmpty());
  EXPECT_TRUE(a.PerviousArr().isEmpty());
  EXPECT_EQ(a.ImperviousCurveType(), 0);
  EXPECT_EQ(a.PerviousCurveType(), 0);
}

TEST(Climate, CopyAndAssignment) {
  const CSwmmClimate sample = Sample();
  CSwmmClimate copy(sample);
  ExpectSameClimate(copy, sample);
  CSwmmClimate assigned;
  assigned = sample;
  ExpectSameClimate(assigned, sample);
  // Assigning a record to itself must not clear its arrays or texts before they are copied.
  assigned = assigned;
  ExpectSameClimate(assigned, sample);

  // The wind speeds are replaced whatever their number.
  CSwmmWindSpeed w;
  w.SetMonthlyWindSpeedArr(Values({1, 2, 3}));
  EXPECT_EQ(w.MonthlyWindSpeedArr(), Values({1, 2, 3}));
}

TEST(Climate, ExchangeOfANewRecord) {
  CSwmmClimate c;
  // Array elements are written with six decimals, while single doubles use the short form, such as
  // 0 or 0.5. The expected text below needs both.
  const std::string zeros =
      "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000";
  const std::string xml = vtest::StoreRecordXml(c);
  // Comparing from the root element on leaves out whatever the store writes before it. If the root
  // were absent, substr would throw and fail the test.
  EXPECT_EQ(xml.substr(xml.find("<Root>")),
            "<Root><Climate>"
            "<Temperature><TemperatureDataSource>0</TemperatureDataSource><TemperatureCurve/><ClimateFile/>"
            "<IsSetReadFileDate>0</IsSetReadFileDate><StartReadFileDate/></Temperature>"
            "<Evaporation><EvaporationDataSource>0</EvaporationDataSource><EvaporationRate>0</EvaporationRate>"
            "<EvaporationCurve/><PanCoeffArr/><MonthlyEvapArr/><IsDryOnly>0</IsDryOnly><RecoveryPattern/>"
            "</Evaporation>"
            "<WindSpeed><WindSpeedDataSource>1</WindSpeedDataSource><MonthlyWindSpeed>" +
                zeros +
                "</MonthlyWindSpeed></WindSpeed>"
                "<Snowmelt><Snowtmp>0</Snowtmp><ATI>0.5</ATI><Rnm>0.6</Rnm><Elev>0</Elev><Anglat>50</Anglat>"
                "<Dtlong>0</Dtlong></Snowmelt>"
                "<AreaDeficit><DepthRatio/><ImperviousCurveType>0</ImperviousCurveType><Impervious/>"
                "<PerviousCurveType>0</PerviousCurveType><Pervious/></AreaDeficit>"
                "</Climate></Root>");
  // With no exchange object, both the whole record and a single part return 0 and do not fail.
  EXPECT_EQ(c.DoExchange(nullptr), 0);
  EXPECT_EQ(CSwmmSnowmelt().DoExchange(nullptr), 0);
}

TEST(Climate, ExchangeRoundTrip) {
  CSwmmClimate sample = Sample();
  const std::string xml = vtest::StoreRecordXml(sample);
  // Looks at the stored text itself, because a round trip alone would also pass if storing and
  // loading shared the same wrong format.
  EXPECT_NE(xml.find("<PanCoeffArr>0.500000,0.750000</PanCoeffArr>"), std::string::npos) << xml;
  CSwmmClimate loaded;
  // Loading starts from a default record, so each value that matches the sample must have come
  // from the XML.
  ASSERT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  ExpectSameClimate(loaded, sample);

  // Without the sections nothing changes.
  CSwmmClimate kept = Sample();
  ASSERT_EQ(vtest::LoadRecordXml(kept, "<Root><Climate/></Root>"), 1);
  ExpectSameClimate(kept, sample);
  ASSERT_EQ(vtest::LoadRecordXml(kept, "<Root/>"), 1);
  ExpectSameClimate(kept, sample);
}

TEST(Climate, ExchangeLoadsArrays) {
  // Eleven values are one short of a full year. The cases add ",12" or ",12,13" to reach exactly
  // twelve or one too many.
  const std::string eleven = "1,2,3,4,5,6,7,8,9,10,11";
  struct {
    const char* what;
    std::string windText;
    AcArray<double> wind;
  } const windCases[] = {
      {"eleven values are ignored", eleven, Twelve(0.25)},
      {"an empty text is ignored", "", Twelve(0.25)},
      {"blanks are ignored", "  ", Twelve(0.25)},
      {"thirteen values are ignored", eleven + ",12,13", Twelve(0.25)},
      {"twelve values replace the speeds", " " + eleven + ",12 ", Twelve(1)},
  };
  for (const auto& c : windCases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh sample, whose speeds run from 0.25 to 11.25. Finding these
    // again proves the text was ignored, and finding 1 to 12 proves it was taken.
    CSwmmClimate climate = Sample();
    ASSERT_EQ(vtest::LoadRecordXml(climate, "<Root><Climate><WindSpeed><MonthlyWindSpeed>" + c.windText +
                                                "</MonthlyWindSpeed></WindSpeed></Climate></Root>"),
              1);
    ExpectArraysNear(climate.WindSpeed().MonthlyWindSpeedArr(), c.wind);
    EXPECT_EQ(climate.WindSpeed().WindSpeedDataSource(), 0);  // no key: unchanged
  }

  // The other arrays take any number of values, none included; a missing key
  // leaves the array.
  CSwmmClimate climate = Sample();
  ASSERT_EQ(vtest::LoadRecordXml(climate, "<Root><Climate><Evaporation><PanCoeffArr> 1,2,3,4,5 </PanCoeffArr>"
                                          "</Evaporation><AreaDeficit><DepthRatio/><Pervious>7</Pervious>"
                                          "</AreaDeficit></Climate></Root>"),
            1);
  // The blanks around the list do not stop it from loading, and five values replace the sample's
  // two, so this array may also grow.
  EXPECT_EQ(climate.Evaporation().PanCoeffArr(), Values({1, 2, 3, 4, 5}));
  ExpectArraysNear(climate.Evaporation().MonthlyEvapArr(), Twelve(1));
  // An empty element is not the same as a missing one: the empty depth ratio clears its array,
  // while the impervious array, which has no element here, keeps 1 and 0.9.
  EXPECT_TRUE(climate.AreaDeficit().DepthRatioArr().isEmpty());
  EXPECT_EQ(climate.AreaDeficit().ImperviousArr(), Values({1, 0.9}));
  EXPECT_EQ(climate.AreaDeficit().PerviousArr(), Values({7}));
}

TEST(Climate, DrawingBlock) {
  const CSwmmClimate sample = Sample();
  // The climate block is a version word followed by the five parts in fixed order. Each part
  // repeats a version word of its own, so parts can be refused one by one.
  const FilerSeq block = FilerSeq()
                             .u32(100010)
                             .seq(TemperatureBlock())
                             .seq(EvaporationBlock())
                             .seq(WindSpeedBlock())
                             .seq(SnowmeltBlock())
                             .seq(AreaDeficitBlock());
  // Starts as something other than eOk, so the check below proves that the write really reported
  // its status.
  Acad::ErrorStatus es = Acad::eNotApplicable;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(sample, &es), block));
  EXPECT_EQ(es, Acad::eOk);

  CSwmmClimate loaded;
  AcDbMemFiler in = block.Filer();
  EXPECT_EQ(loaded.DwgInFields(&in), Acad::eOk);
  // Nothing may be left over: an unread value would be taken by whatever is read next from the
  // same drawing stream.
  EXPECT_EQ(in.remainingValues(), 0);
  ExpectSameClimate(loaded, sample);

  // The climate version and the temperature part take 7 values, so the 20th falls inside the
  // monthly evaporation array. The failure has to travel from there through the evaporation part
  // to the climate record.
  AcDbMemFiler out = vtest::FilerFailingAt(20);
  EXPECT_EQ(sample.DwgOutFields(&out), Acad::eFilerError);
}

TEST(Climate, DrawingBlockValues) {
  // Enumerations travel as 16 bits; the drawing takes any number of wind speeds.
  struct {
    int source;
    // Only the low 16 bits survive and are read back as signed: 70000 becomes 4464 and 40000
    // becomes -25536, while 3 and -2 fit and return unchanged.
    int readBack;
  } const sources[] = {{3, 3}, {-2, -2}, {70000, 70000 - 65536}, {40000, 40000 - 65536}};
  for (const auto& c : sources) {
    SCOPED_TRACE(c.source);
    CSwmmEvaporation e;
    e.SetEvaporationDataSource(static_cast<SysEntity::EvaporationDataSource>(c.source));
    AcDbMemFiler filer;
    ASSERT_EQ(e.DwgOutFields(&filer), Acad::eOk);
    // Writing leaves the position at the end, so the filer must be rewound before the same values
    // can be read.
    filer.rewind();
    CSwmmEvaporation read;
    EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(static_cast<int>(read.EvaporationDataSource()), c.readBack);
  }

  CSwmmWindSpeed w;
  // Seven speeds come back as seven. The rule of exactly twelve belongs to loading from XML, not
  // to the drawing form.
  w.SetMonthlyWindSpeedArr(Values({1, 2, 3, 4, 5, 6, 7}));
  AcDbMemFiler filer;
  ASSERT_EQ(w.DwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  CSwmmWindSpeed read;
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(read.MonthlyWindSpeedArr(), Values({1, 2, 3, 4, 5, 6, 7}));
}

TEST(Climate, RefusedAndDamagedDrawingBlocks) {
  const CSwmmClimate defaults;
  // Each case gives a block, the status the read must return and how far the reading got before it
  // stopped.
  struct {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
    // Counts whole parts from the front. With 2, temperature and evaporation come from the block,
    // and wind speed and everything after it stay at their defaults.
    int partsRead;  // of temperature, evaporation, wind speed, snowmelt, areal depletion
    bool evaporationHead = false;  // the evaporation values before its arrays read
  } const cases[] = {
      {"a newer climate block", FilerSeq().u32(100011).seq(TemperatureBlock()), Acad::eInvalidDwgVersion, 0},
      {"no version", FilerSeq(), Acad::eEndOfFile, 0},
      // A part that is refused or breaks off ends the reading: the next part
      // never reads its values as its own.
      {"a newer wind-speed part",
       FilerSeq().u32(100010).seq(TemperatureBlock()).seq(EvaporationBlock()).seq(WindSpeedBlock(100011)).seq(
           SnowmeltBlock()),
       Acad::eInvalidDwgVersion, 2},
      {"an array count beyond the values", FilerSeq().u32(100010).seq(TemperatureBlock()).u32(100010).i16(3).dbl(
           2.5).str(L"E1").u32(4000000000u).dbl(1).dbl(2),
       Acad::eEndOfFile, 1, true},
      {"a value of the wrong kind in an array",
       FilerSeq().u32(100010).seq(TemperatureBlock()).u32(100010).i16(3).dbl(2.5).str(L"E1").u32(2).dbl(0.5).str(
           L"x"),
       Acad::eFilerError, 1, true},
      {"cut short after the snowmelt",
       FilerSeq().u32(100010).seq(TemperatureBlock()).seq(EvaporationBlock()).seq(WindSpeedBlock()).seq(
           SnowmeltBlock()),
       Acad::eEndOfFile, 4},
  };
  const CSwmmClimate sample = Sample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSwmmClimate climate;
    // The block is read into a default record, so a value that differs from the default shows
    // exactly what the reader stored before it stopped.
    AcDbMemFiler in = c.block.Filer();
    EXPECT_EQ(climate.DwgInFields(&in), c.status);
    // The parts read whole are the sample's; the rest keep their defaults
    // (an evaporation part broken off in an array keeps what it read before).
    CSwmmClimate expected;
    if (c.partsRead > 0) expected.SetTemperature(sample.Temperature());
    if (c.partsRead > 1) expected.SetEvaporation(sample.Evaporation());
    if (c.partsRead > 2) expected.SetWindSpeed(sample.WindSpeed());
    if (c.partsRead > 3) expected.SetSnowmelt(sample.Snowmelt());
    // Only the source, rate and curve are expected here. The pan coefficients stay empty although
    // some elements could be read, so an array that breaks off is dropped as a whole.
    if (c.evaporationHead) {
      CSwmmEvaporation e;
      e.SetEvaporationDataSource(SysEntity::eEvapSrcTemperature);
      e.SetEvaporationRate(2.5);
      e.SetEvaporationCurve(L"E1");
      expected.SetEvaporation(e);
    }
    ExpectSameClimate(climate, expected);
  }
}

}  // namespace
