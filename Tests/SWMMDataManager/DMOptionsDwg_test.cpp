// The run options' drawing record: the writer's order and the readers of
// every stored layout.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DMOptions.h"
#include "Support/FilerSeq.h"
#include "Support/FixedClock.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"

using vtest::FilerSeq;

namespace {

// Every field distinct, so that an order or kind mistake shows.
CDMOptions DistinctOptions() {
  CDMOptions o;
  int n = 100;
  for (int* v : {&o.FlowUnit, &o.SubCatchCalcWay, &o.Infiltration, &o.FlowRouting, &o.LinkOffSet, &o.FMEquation,
                 &o.bAnalogyRainFall, &o.bAnalogySnowMelt, &o.bAnalogyGroundWater, &o.bAnalogyRouting,
                 &o.bAnalogyQuality, &o.bAllowPonding, &o.bSteadyState, &o.ReviseLowStorage, &o.nDryDay,
                 &o.InertialDamping, &o.NFlowLimIted, &o.RptGetTotalInput, &o.RptContinuityChk, &o.RptFlowStats,
                 &o.RptCtrls, &o.MultiProj, &o.ChangeStep, &o.ShowProjNum}) {
    *v = n++;
  }
  o.SetFloodLidMode(static_cast<CDMOptions::FloodLidMode>(n++));
  o.DataSourceType = static_cast<enum CDMOptions::DataSourceType>(n++);
  int t = 0;
  for (CString* s : {&o.StartDate, &o.StartTime, &o.EndDate, &o.EndTime, &o.RptStartDate, &o.RptStartTime,
                     &o.SweepStartData, &o.SweepEndData, &o.ReportStep, &o.WetStep, &o.DryStep, &o.RoutingStep,
                     &o.LengtheningStep, &o.VariableStep, &o.TmpWorkDir, &o.RptSubCatchNames, &o.RptNodeNames,
                     &o.RptLinkNames, &o.DefaultGageName, &o.DefaultCtrlSchemeName, &o.DefaultCtrlSchemeNameBak}) {
    s->Format(L"t%d", t++);
  }
  o.NodeMinSurface = 1.25;
  o.PipeMinSlope = 0.003;
  return o;
}

TEST(DMOptionsDwg, WritesTheRecordInItsOrder) {
  vtest::Sandbox sandbox;
  const CDMOptions o = DistinctOptions();
  const FilerSeq expected = FilerSeq()
                                .u32(100010)
                                // methods and process switches
                                .i32(100).i32(101).i32(102).i32(103).i32(104).i32(105)
                                .i32(106).i32(107).i32(108).i32(109).i32(110).i32(111).i32(112).i32(113)
                                // period and steps
                                .str(L"t0").str(L"t1").str(L"t2").str(L"t3").str(L"t4").str(L"t5").str(L"t6")
                                .str(L"t7")
                                .i32(114)
                                .str(L"t8").str(L"t9").str(L"t10").str(L"t11").str(L"t12").str(L"t13")
                                // dynamic wave
                                .i32(115).i32(116)
                                .dbl(1.25).dbl(0.003)
                                .str(L"t14")
                                // report switches and names
                                .i32(117).i32(118).i32(119).i32(120)
                                .str(L"t15").str(L"t16").str(L"t17")
                                // host settings; the control scheme last, its undo copy never
                                .i32(124)
                                .str(L"t18")
                                .i32(121).i32(125).i32(122).i32(123)
                                .str(L"t19");
  Acad::ErrorStatus es = Acad::eNotApplicable;
  const AcDbFilerValueList written = vtest::Written(o, &es);
  EXPECT_EQ(es, Acad::eOk);
  EXPECT_EQ(written.size(), 49u);
  EXPECT_TRUE(vtest::SameValues(written, expected));
}

TEST(DMOptionsDwg, AFailedWriteShowsInTheResult) {
  vtest::Sandbox sandbox;
  const CDMOptions o;
  for (const long n : {1L, 20L, 49L}) {
    SCOPED_TRACE(n);
    AcDbMemFiler filer = vtest::FilerFailingAt(n, Acad::eFilerError);
    EXPECT_EQ(o.DwgOutFields(&filer), Acad::eFilerError);
  }
}

// A memory filer whose read of the n-th value (1 for the first) fails once:
// the value is passed over and the filer's status stays clean, so a reader
// that goes on reads the values after it.
class CSkipOneFiler : public AcDbMemFiler {
 public:
  CSkipOneFiler(AcDbFilerValueList values, long n) : AcDbMemFiler(std::move(values)), m_failAt(n) {}

  Acad::ErrorStatus readInt32(Adesk::Int32* v) override {
    Adesk::Int32 value = 0;
    return Passed(AcDbMemFiler::readInt32(&value), value, *v);
  }
  Acad::ErrorStatus readDouble(double* v) override {
    double value = 0.0;
    return Passed(AcDbMemFiler::readDouble(&value), value, *v);
  }
  Acad::ErrorStatus readString(CString& v) override {
    CString value;
    return Passed(AcDbMemFiler::readString(value), value, v);
  }

 private:
  // The value just read goes out unless it is the one that fails.
  template <class T>
  Acad::ErrorStatus Passed(Acad::ErrorStatus es, const T& value, T& out) const {
    if (position() == m_failAt) return Acad::eFilerError;
    if (es == Acad::eOk) out = value;
    return es;
  }

  long m_failAt;
};

// The record of `o` with the version word replaced and the items of the
// given numbers (1 for the version word) left out.
AcDbFilerValueList StoredAs(const CDMOptions& o, Adesk::UInt32 version, const std::set<size_t>& leftOut) {
  const AcDbFilerValueList all = vtest::Written(o);
  AcDbFilerValueList kept{AcDbFilerValue(version)};
  for (size_t i = 1; i < all.size(); ++i) {
    if (!leftOut.count(i + 1)) kept.push_back(all[i]);
  }
  return kept;
}

// Item numbers of the current record (the version word is 1).
const std::set<size_t> kNotInV100002 = {15, 43, 45, 46, 47, 48, 49};  // ReviseLowStorage, FCLidMode, host settings
const std::set<size_t> kNotInV100005 = {45, 46, 47, 48, 49};
const std::set<size_t> kNotInV100006 = {49};  // DefaultCtrlSchemeName

// Each layout takes what it holds; the fields it lacks keep their values.
TEST(DMOptionsDwg, ReadsEveryStoredLayout) {
  vtest::Sandbox sandbox;
  vtest::FixedClock clock(2021, 3, 7, 15, 30);
  const struct {
    Adesk::UInt32 version;
    std::set<size_t> lacking;
  } cases[] = {
      {0, kNotInV100002},      {100001, kNotInV100002}, {100002, kNotInV100002}, {100003, kNotInV100005},
      {100005, kNotInV100005}, {100006, kNotInV100006}, {100007, {}},            {100010, {}},
  };
  const CDMOptions stored = DistinctOptions();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const CDMOptions before;
    CDMOptions read;
    AcDbMemFiler filer(StoredAs(stored, c.version, c.lacking));
    EXPECT_EQ(read.DwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.remainingValues(), 0);
    // Every item the layout holds came from the record, the others kept their values.
    AcDbFilerValueList expected = vtest::Written(stored);
    const AcDbFilerValueList old = vtest::Written(before);
    for (const size_t n : c.lacking) expected[n - 1] = old[n - 1];
    EXPECT_TRUE(vtest::SameValues(vtest::Written(read), expected));
    EXPECT_EQ(read.DefaultCtrlSchemeNameBak, L"");  // never stored
  }
}

// The oldest layout read into a default instance leaves the switches and
// host settings it lacks at their defaults.
TEST(DMOptionsDwg, OldestLayoutLeavesTheNewerFieldsAtTheirDefaults) {
  vtest::Sandbox sandbox;
  CDMOptions stored = DistinctOptions();
  CDMOptions read;
  read.DefaultCtrlSchemeName = L"scheme";
  AcDbMemFiler filer(StoredAs(stored, 100002, kNotInV100002));
  ASSERT_EQ(read.DwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(read.FlowUnit, stored.FlowUnit);
  EXPECT_EQ(read.bSteadyState, stored.bSteadyState);
  EXPECT_EQ(read.StartDate, stored.StartDate);  // the texts follow the 13 switches
  EXPECT_EQ(read.DefaultGageName, stored.DefaultGageName);
  const int kept[] = {read.ReviseLowStorage, read.FCLidMode, read.MultiProj, read.DataSourceType, read.ChangeStep,
                      read.ShowProjNum};
  EXPECT_EQ(std::vector<int>(std::begin(kept), std::end(kept)), (std::vector<int>{0, 0, 0, 0, 2, 1}));
  EXPECT_EQ(read.DefaultCtrlSchemeName, L"scheme");
}

TEST(DMOptionsDwg, ANewerVersionIsRefusedWithNothingRead) {
  vtest::Sandbox sandbox;
  CDMOptions read;
  const AcDbFilerValueList before = vtest::Written(read);
  AcDbMemFiler filer(StoredAs(DistinctOptions(), 100011, {}));
  EXPECT_EQ(read.DwgInFields(&filer), Acad::eInvalidDwgVersion);
  EXPECT_EQ(filer.remainingValues(), 48);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(read), before));
}

// A record cut anywhere reports the failure; what was read before the cut
// is taken, the rest keeps its values.
TEST(DMOptionsDwg, ACutRecordReportsItsStatus) {
  vtest::Sandbox sandbox;
  const AcDbFilerValueList full = vtest::Written(DistinctOptions());
  for (size_t length = 0; length < full.size(); ++length) {
    SCOPED_TRACE(length);
    CDMOptions read;
    const AcDbFilerValueList before = vtest::Written(read);
    AcDbMemFiler filer(AcDbFilerValueList(full.begin(), full.begin() + length));
    EXPECT_NE(read.DwgInFields(&filer), Acad::eOk);
    const AcDbFilerValueList after = vtest::Written(read);
    for (size_t i = 1; i < full.size(); ++i) EXPECT_EQ(after[i], i < length ? full[i] : before[i]) << "item " << i + 1;
  }
  // The oldest layout too, though it checks no single read.
  CDMOptions read;
  AcDbFilerValueList old = StoredAs(DistinctOptions(), 100002, kNotInV100002);
  old.resize(20);
  AcDbMemFiler filer(old);
  EXPECT_NE(read.DwgInFields(&filer), Acad::eOk);
}

// One item that cannot be read: a text keeps its field and reading goes on;
// a number ends the reading from version 100003 on, but not before.
TEST(DMOptionsDwg, AnUnreadableItem) {
  vtest::Sandbox sandbox;
  const struct {
    Adesk::UInt32 version;
    long item;        // the unreadable item (1 for the version word)
    bool status;      // the reader reports the failure
    bool goesOn;      // the items after it are read
  } cases[] = {
      {100010, 16, false, true},  // StartDate
      {100010, 49, false, true},  // DefaultCtrlSchemeName
      {100010, 2, true, false},   // FlowUnit
      {100010, 24, true, false},  // nDryDay
      {100010, 33, true, false},  // NodeMinSurface
      {100005, 43, true, false},  // FCLidMode
      {100002, 2, false, true},   // the oldest layout checks no number
      {100002, 32, false, true},  // NodeMinSurface in that layout
  };
  const CDMOptions stored = DistinctOptions();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " item " << c.item);
    const std::set<size_t> lacking = c.version == 100002 ? kNotInV100002 : c.version == 100005 ? kNotInV100005
                                                                                                 : std::set<size_t>{};
    const AcDbFilerValueList values = StoredAs(stored, c.version, lacking);
    CSkipOneFiler filer(values, c.item);
    CDMOptions read;
    const Acad::ErrorStatus es = read.DwgInFields(&filer);
    EXPECT_EQ(es != Acad::eOk, c.status);
    EXPECT_EQ(filer.remainingValues() == 0, c.goesOn);
    // The last item of the layout tells whether the reading went on past the failure.
    const CString& last = c.version == 100010 ? read.DefaultCtrlSchemeName : read.DefaultGageName;
    const CString& lastStored = c.version == 100010 ? stored.DefaultCtrlSchemeName : stored.DefaultGageName;
    if (c.item < static_cast<long>(values.size())) {
      EXPECT_EQ(last == lastStored, c.goesOn);
    }
  }
}

}  // namespace
