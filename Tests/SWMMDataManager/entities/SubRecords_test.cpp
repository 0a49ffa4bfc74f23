// Rules shared by every sub-record (infiltration, inflows, treatment,
// groundwater, subcatchment data, surface usage): defaults, the two copy
// rules, the null exchange and the drawing-block conventions.
#include <gtest/gtest.h>

#include <string>

#include "Mfc/Array.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "SubRecordSamples.h"

using namespace SysEntity;
using namespace rectest;

namespace {

// ---------------------------------------------------------------- defaults

TEST(SubRecords, DefaultsAndRecordKinds) {
  struct {
    const char* label;
    CDBase record;  // the base part of a new record
    int kind;
  } const cases[] = {
      {"CGrnAmpt", CGrnAmpt(), 0},
      {"CHorton", CHorton(), 1},
      {"CCURVE_NUMBER", CCURVE_NUMBER(), -1},  // left at the base default
      {"CExtInflow", CExtInflow(), 3},
      {"CDwfInflow", CDwfInflow(), 4},
      {"CRdiiInflow", CRdiiInflow(), 5},
      {"CEDGroundwater", CEDGroundwater(), 7},
      {"CEDSubCatchData", CEDSubCatchData(), 9},
      {"CTreatment", CTreatment(), 10},
      {"CEDTraditionUnderlyingSurfaceEdit", CEDTraditionUnderlyingSurfaceEdit(), 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.record.GetFileType(), c.kind);
    EXPECT_EQ(c.record.Inited(), 1);
    EXPECT_EQ(c.record.GetId(), L"");
  }

  const CGrnAmpt ga;
  EXPECT_EQ(ga.GetS(), 88.9);
  EXPECT_EQ(ga.GetKs(), 3.3);
  EXPECT_EQ(ga.GetInitLoss(), 0.116);
  const CHorton ht;
  EXPECT_EQ(ht.GetFmax(), 51.0);
  EXPECT_EQ(ht.GetFmin(), 3.3);
  EXPECT_EQ(ht.GetDecay(), 4.0);
  EXPECT_EQ(ht.GetDryTime(), 7.0);
  EXPECT_EQ(ht.GetMaxArea(), 0.0);
  const CCURVE_NUMBER cn;
  EXPECT_EQ(cn.GetCurveNum(), 3);
  EXPECT_EQ(cn.GetDryTime(), 4.0);
  const CExtInflow ext;
  EXPECT_EQ(ext.GetTseries(), L"无");
  EXPECT_EQ(ext.GetBasePat(), L"无");
  EXPECT_EQ(ext.GetInflowType(), eInflowFlow);
  EXPECT_EQ(ext.GetSfactor(), 1.0);
  EXPECT_EQ(ext.GetBaseline(), 0.0);
  EXPECT_EQ(ext.GetCfactor(), 1.0);
  EXPECT_EQ(ext.GetDirectIn(), 0.0);
  const CDwfInflow dwf;
  EXPECT_EQ(dwf.GetAvgValue(), 0.0);
  EXPECT_EQ(dwf.GetPattern1(), L"");
  EXPECT_EQ(dwf.GetPattern4(), L"");
  EXPECT_EQ(dwf.GetInflowType(), 0);
  const CRdiiInflow rdii;
  EXPECT_EQ(rdii.GetUnitHyd(), L"");
  EXPECT_EQ(rdii.GetArea(), 0.0);
  const CTreatment tr;
  EXPECT_EQ(tr.GetPollut(), L"");
  EXPECT_EQ(tr.GetTreatType(), 0);
  EXPECT_EQ(tr.GetMathExpr(), L"");
  const CEDGroundwater gw;
  EXPECT_EQ(gw.GetAquifer(), L"");
  EXPECT_EQ(gw.GetNode(), L"*");
  EXPECT_EQ(gw.GetSurfElev(), 0.0);
  EXPECT_EQ(gw.GetNodeElev(), 0.0);
  const CEDTraditionUnderlyingSurfaceEdit us;
  EXPECT_EQ(us.GetUnderSurfaceName(), L"");
  EXPECT_EQ(us.GetPercent(), 0.0);
  const CEDSubCatchData sd;
  EXPECT_EQ(sd.GetLHScale(), 1.0);
  EXPECT_EQ(sd.GetSlope(), 0.5);
  EXPECT_EQ(sd.GetFracImperv(), 70.0);
  EXPECT_EQ(sd.GetImperN(), 0.01);
  EXPECT_EQ(sd.GetPerN(), 0.24);
  EXPECT_EQ(sd.GetImperSto(), 1.27);
  EXPECT_EQ(sd.GetPerSto(), 5.0);
  EXPECT_EQ(sd.GetFracNoSto(), 25.0);
  EXPECT_EQ(sd.GetSubCalType(), eRouteToOutlet);
  EXPECT_EQ(sd.GetFraCal(), 100.0);
  EXPECT_TRUE(sd.GetHortonInfil() == CHorton());
  EXPECT_TRUE(sd.GetGrnAmptinfil() == CGrnAmpt());
  EXPECT_TRUE(sd.GetCurveinfil() == CCURVE_NUMBER());
}

// ---------------------------------------------------------------- copying

// All or nothing: a placeholder source (flag 0) copies nothing; any other
// source is copied whole, and the target's flag becomes `copiedFlag` for a
// source flag of 2. A copy constructed from a placeholder has the base
// defaults (kind -1) and empty texts.
template <class T>
void ExpectAllOrNothing(T target, T source, int copiedFlag) {
  target.SetId(L"Target");
  source.SetId(L"Source");
  const std::string before = State(target);

  source.SetInited(0);
  T fromPlaceholder(target);
  fromPlaceholder = source;
  EXPECT_EQ(State(fromPlaceholder), before);

  const T constructed(source);
  EXPECT_EQ(constructed.GetFileType(), -1);
  EXPECT_EQ(constructed.Inited(), 1);
  EXPECT_EQ(constructed.GetId(), L"");

  source.SetInited(2);
  T fromFlag2(target);
  fromFlag2 = source;
  EXPECT_EQ(fromFlag2.Inited(), copiedFlag);
  source.SetInited(copiedFlag);
  EXPECT_EQ(State(fromFlag2), State(source));

  T self(source);
  const T& alias = self;
  self = alias;
  EXPECT_EQ(State(self), State(source));
}

TEST(SubRecords, AllOrNothingCopy) {
  {
    SCOPED_TRACE("CGrnAmpt");
    ExpectAllOrNothing(SampleGrnAmpt(1), SampleGrnAmpt(2), 1);  // always 1 after a copy
  }
  {
    SCOPED_TRACE("CHorton");
    ExpectAllOrNothing(SampleHorton(1), SampleHorton(2), 2);
  }
  {
    SCOPED_TRACE("CCURVE_NUMBER");
    ExpectAllOrNothing(SampleCurveNumber(1), SampleCurveNumber(2), 2);
  }
  {
    SCOPED_TRACE("CExtInflow");
    ExpectAllOrNothing(SampleExtInflow(1), SampleExtInflow(2), 2);
  }
  {
    SCOPED_TRACE("CDwfInflow");
    ExpectAllOrNothing(SampleDwfInflow(1), SampleDwfInflow(2), 2);
  }
  {
    SCOPED_TRACE("CRdiiInflow");
    ExpectAllOrNothing(SampleRdiiInflow(1), SampleRdiiInflow(2), 2);
  }
  {
    SCOPED_TRACE("CTreatment");
    ExpectAllOrNothing(SampleTreatment(1), SampleTreatment(2), 2);
  }
}

TEST(SubRecords, CopyConstructedFromPlaceholderHasEmptyTextsAndDefaultNumbers) {
  CExtInflow placeholder = SampleExtInflow();
  placeholder.SetInited(0);
  const CExtInflow copy(placeholder);
  EXPECT_EQ(copy.GetTseries(), L"");  // not "无"
  EXPECT_EQ(copy.GetBasePat(), L"");
  EXPECT_EQ(copy.GetSfactor(), 1.0);
  EXPECT_EQ(copy.GetInflowType(), eInflowFlow);
}

// Own fields always: a placeholder source gives its own values but not its
// base part (name, flag, kind); any other source is copied whole.
template <class T>
void ExpectOwnFieldsAlways(T target, T source) {
  target.SetId(L"Target");
  source.SetId(L"Source");

  T full(target);
  full = source;
  EXPECT_EQ(State(full), State(source));

  source.SetInited(0);
  T fromPlaceholder(target);
  fromPlaceholder = source;
  T expected(source);  // the source's own values on a default base part...
  expected.SetId(L"Target");
  expected.SetInited(1);
  expected.SetFileType(target.GetFileType());  // ...then the target's base part
  EXPECT_EQ(State(fromPlaceholder), State(expected));
  EXPECT_EQ(fromPlaceholder.GetId(), L"Target");
  EXPECT_EQ(fromPlaceholder.Inited(), 1);
}

TEST(SubRecords, OwnFieldsAlwaysCopy) {
  {
    SCOPED_TRACE("CEDGroundwater");
    ExpectOwnFieldsAlways(SampleGroundwater(1), SampleGroundwater(2));
  }
  {
    SCOPED_TRACE("CEDTraditionUnderlyingSurfaceEdit");
    ExpectOwnFieldsAlways(SampleSurfaceEdit(1), SampleSurfaceEdit(2));
  }
  {
    SCOPED_TRACE("CEDSubCatchData");
    ExpectOwnFieldsAlways(SampleSubCatchData(1), SampleSubCatchData(2));
  }
}

// Arrays relocate their elements when they grow or shrink: a placeholder
// element must come through unchanged.
TEST(SubRecords, ArraysKeepPlaceholderElements) {
  CArray<CHorton> list;
  list.Add(CHorton());
  list[0] = SampleHorton(5);
  list[0].SetInited(0);
  const std::string expected = State(list[0]);
  for (int i = 0; i < 100; ++i) list.Add(CHorton());
  EXPECT_EQ(State(list[0]), expected);
}

// ---------------------------------------------------------------- persistence

TEST(SubRecords, NullExchangeGivesZero) {
  CGrnAmpt ga;
  CHorton ht;
  CCURVE_NUMBER cn;
  CExtInflow ext;
  CDwfInflow dwf;
  CRdiiInflow rdii;
  CTreatment tr;
  CEDGroundwater gw;
  CEDTraditionUnderlyingSurfaceEdit us;
  CEDSubCatchData sd;
  const int results[] = {ga.DoExchange(nullptr),  ht.DoExchange(nullptr), cn.DoExchange(nullptr),
                         ext.DoExchange(nullptr), dwf.DoExchange(nullptr), rdii.DoExchange(nullptr),
                         tr.DoExchange(nullptr),  gw.DoExchange(nullptr), us.DoExchange(nullptr),
                         sd.DoExchange(nullptr)};
  for (int r : results) EXPECT_EQ(r, 0);
}

// Write a sample, then read it back into a new record: the same state. Then
// the same block with its own version word at 100011 (read like 100010), with
// the base's at 100011 (refused, nothing changed) and cut at every value
// (never success).
template <class T>
void ExpectDrawingConventions(const T& sample, const T& expectedBack) {
  Acad::ErrorStatus written = Acad::eNotApplicable;
  const AcDbFilerValueList values = vtest::Written(sample, &written);
  ASSERT_EQ(written, Acad::eOk);
  ASSERT_GE(values.size(), 2u);
  ASSERT_EQ(values[0], AcDbFilerValue(Adesk::UInt32(100010)));
  ASSERT_EQ(values[1], AcDbFilerValue(Adesk::UInt32(100010)));

  T back;
  AcDbMemFiler filer(values);
  EXPECT_EQ(back.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(State(back), State(expectedBack));
  EXPECT_EQ(filer.remainingValues(), 0);

  AcDbFilerValueList ownNewer = values;
  ownNewer[0] = Adesk::UInt32(100011);
  T newer;
  AcDbMemFiler ownNewerFiler(ownNewer);
  EXPECT_EQ(newer.DwgInFields(&ownNewerFiler), Acad::eOk);
  EXPECT_EQ(State(newer), State(expectedBack));

  AcDbFilerValueList baseNewer = values;
  baseNewer[1] = Adesk::UInt32(100011);
  T refused;
  const std::string before = State(refused);
  AcDbMemFiler baseNewerFiler(baseNewer);
  EXPECT_EQ(refused.DwgInFields(&baseNewerFiler), Acad::eInvalidDwgVersion);
  EXPECT_EQ(State(refused), before);

  for (size_t cut = 0; cut < values.size(); ++cut) {
    SCOPED_TRACE("values kept: " + std::to_string(cut));
    T partial;
    AcDbMemFiler cutFiler(AcDbFilerValueList(values.begin(), values.begin() + cut));
    EXPECT_NE(partial.DwgInFields(&cutFiler), Acad::eOk);
  }
}

TEST(SubRecords, DrawingBlockConventions) {
  {
    SCOPED_TRACE("CGrnAmpt");
    ExpectDrawingConventions(SampleGrnAmpt(), SampleGrnAmpt());
  }
  {
    SCOPED_TRACE("CHorton");
    ExpectDrawingConventions(SampleHorton(), SampleHorton());
  }
  {
    SCOPED_TRACE("CCURVE_NUMBER");
    ExpectDrawingConventions(SampleCurveNumber(), SampleCurveNumber());
  }
  {
    SCOPED_TRACE("CExtInflow");
    CExtInflow back = SampleExtInflow();
    back.SetDirectIn(0);  // not kept in the drawing
    ExpectDrawingConventions(SampleExtInflow(), back);
  }
  {
    SCOPED_TRACE("CDwfInflow");
    ExpectDrawingConventions(SampleDwfInflow(), SampleDwfInflow());
  }
  {
    SCOPED_TRACE("CRdiiInflow");
    ExpectDrawingConventions(SampleRdiiInflow(), SampleRdiiInflow());
  }
  {
    SCOPED_TRACE("CTreatment");
    ExpectDrawingConventions(SampleTreatment(), SampleTreatment());
  }
  {
    SCOPED_TRACE("CEDGroundwater");
    ExpectDrawingConventions(SampleGroundwater(), SampleGroundwater());
  }
  {
    SCOPED_TRACE("CEDTraditionUnderlyingSurfaceEdit");
    ExpectDrawingConventions(SampleSurfaceEdit(), SampleSurfaceEdit());
  }
  {
    SCOPED_TRACE("CEDSubCatchData");
    ExpectDrawingConventions(SampleSubCatchData(), SampleSubCatchData());
  }
}

// A value that cannot be read keeps its field; the reader goes on and
// reports the failure.
TEST(SubRecords, FailedReadKeepsTheField) {
  const AcDbFilerValueList values = vtest::Written(SampleGroundwater());
  vtest::FilerSeq seq(values);
  // Values: 1 version, 2-5 base block, 6 aquifer, 7 node, 8 surfElev, ...
  AcDbMemFiler filer = seq.FilerFailingAt(8);
  CEDGroundwater gw;
  EXPECT_NE(gw.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(gw.GetAquifer(), L"AQ1");
  EXPECT_EQ(gw.GetNode(), L"J1");
  EXPECT_EQ(gw.GetSurfElev(), 0.0);
  EXPECT_EQ(gw.GetNodeElev(), 0.0);
}

}  // namespace
