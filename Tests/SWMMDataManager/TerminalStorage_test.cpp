// Terminal storage units before a run: the virtual storage, one pump and pump
// curve per unit, the draw-down rate from the unit's storage curve, the dry
// periods of the default gage's series read as the engine reads them, and
// the rules stored in the default control scheme.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcDbEntity.h"
#include "DataManager.h"
#include "DataManagerTesting.h"
#include "Support/Printers.h"
#include "TerminalStorage.h"
#include "entities/EntLookup.h"
#include "services/CivilTime.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;
using dmtest::Ids;
using dmtest::Record;

// One series entry. An empty `date` marks the entry as undated; `time` stays raw text because the
// reading of odd spellings is itself under test.
struct Row {
  const wchar_t* date;
  const wchar_t* time;
  double value;
};

// Builds a library series by filling three parallel arrays, one element per row, so index i of the
// dates, times and values belongs to the same entry.
CEDTimeSeries Series(const wchar_t* id, const std::vector<Row>& rows) {
  CEDTimeSeries series = Record<CEDTimeSeries>(id);
  CStringArray dates, times;
  AcArray<double> values;
  bool anyDate = false;
  for (const Row& row : rows) {
    dates.Add(row.date);
    times.Add(row.time);
    values.append(row.value);
    anyDate = anyDate || row.date[0] != L'\0';
  }
  // The date array is set only when some row has a date, so a wholly undated series carries none.
  // In a mixed series the undated rows hold an empty string in it, which keeps the indexes
  // aligned.
  if (anyDate) series.SetDateArr(dates);
  series.SetTimeArr(times);
  series.SetValueArr(values);
  return series;
}

// Builds a curve from (x, y) pairs. The tests use it for storage curves, where x is the depth and
// y the area at that depth: {0,100},{2,100} is a volume of 200 between depths 0 and 2.
CEDPumpCurveEdit Curve(const wchar_t* id, const std::vector<std::pair<double, double>>& points) {
  CEDPumpCurveEdit curve = Record<CEDPumpCurveEdit>(id);
  AcArray<double> x, y;
  for (const auto& p : points) {
    x.append(p.first);
    y.append(p.second);
  }
  curve.SetXYData(x, y);
  return curve;
}

// "(x,y) (x,y)" of a curve, the values as "%g".
std::wstring Points(const CEDPumpCurveEdit& curve) {
  AcArray<double> x, y;
  curve.GetXYData(x, y);
  std::wstring out;
  for (int i = 0; i < x.length(); ++i) {
    CString p;
    // "%g" keeps six significant digits, so the expected strings show rounded values: 1000000
    // prints as 1e+06 and 200/7200 as 0.0277778.
    p.Format(L"%s(%g,%g)", out.empty() ? L"" : L" ", x[i], y[i]);
    out += p.str();
  }
  return out;
}

// Holds a data manager wired to a library of curves, series and control schemes. Tests fill both,
// call Deal() and compare what was added to either. GoogleTest builds a new fixture for each test,
// but the table-driven tests run many cases in one fixture and must clear the arrays themselves.
class TerminalStorageTest : public testing::Test {
 protected:
  // Sets a run from 6/1/2023 6:00 to 6/3/2023 12:00, which is 54 hours. Every hour in the expected
  // rules counts from that start, so changing it shifts the dated expectations.
  void SetUp() override {
    m_dm.SetSysData(&m_lib);
    m_dm.m_Options.StartDate = L"6/1/2023";
    m_dm.m_Options.StartTime = L"6:00:00";
    m_dm.m_Options.EndDate = L"6/3/2023";
    m_dm.m_Options.EndTime = L"12:00:00";
    // An empty name means no default scheme, so Deal() stores its rules under its own scheme name
    // and writes that name back here.
    m_dm.m_Options.DefaultCtrlSchemeName = L"";
    CEDGage gage = Record<CEDGage>(L"G1");
    // The rain is reached by names: default gage G1, then its series R1. R1 exists only after
    // SetRain(), so a test that skips that call has a gage without a series and gets pumps but no
    // rules.
    gage.SetTseriesName(L"R1");
    m_dm.m_arrGage.Add(gage);
    m_dm.m_Options.DefaultGageName = L"G1";
  }

  // A terminal unit; `handle` 0 leaves it without drawing object.
  CEDStorage Unit(const wchar_t* id, UsingSpeedType kind, double speedOrTime, double full,
                  Adesk::UInt64 handle = 0) {
    CEDStorage unit = Record<CEDStorage>(id);
    // This mark makes a storage terminal. Plain records such as S0 lack it and get no pump.
    unit.SetIsLastStorage(1);
    unit.SetUsingSpeedType(kind);
    // The meaning depends on the kind: by speed it is the pumping rate, and 25 becomes 0.025 in
    // the pump curve; by time it is the number of hours in which the volume between initial and
    // full depth is drawn down.
    unit.SetSpeedOrTime(speedOrTime);
    unit.SetFullDepth(full);
    // The handle shows up in the pump curve's name as hexadecimal digits: 0x1A gives a name
    // starting with "1A-". Without an object the unit's ID takes that place.
    if (handle) unit.SetObjectId(m_db.addObject(new AcDbEntity(), AcDbHandle(handle)));
    return unit;
  }
  void AddUnit(CEDStorage unit) { m_dm.m_arrStorage.Add(unit); }
  void SetRain(const std::vector<Row>& rows) {
    // Cleared first so that the library holds a single R1, whatever an earlier case left there.
    m_lib.m_arrTimeSeries.RemoveAll();
    m_lib.m_arrTimeSeries.Add(Series(L"R1", rows));
  }
  // A new CTerminalStorage serves each call, so repeated calls in one test share only what is
  // stored in m_dm and m_lib.
  bool Deal() { return CTerminalStorage(&m_dm).DealStorage(); }
  // The free text of the library's control scheme of that name ("" when none).
  CString SchemeText(const wchar_t* name) const {
    const int i = FindEntByName(m_lib.m_arrCtrlScheme, name);
    return i < 0 ? CString() : m_lib.m_arrCtrlScheme[i].GetCtrlStr();
  }
  CString RuleText() const { return SchemeText(L"虚拟水泵控制规则默认方案"); }
  // The rule times ("IF ..." lines) of the rule text, in order.
  std::vector<std::wstring> RuleTimes() const {
    // Collects the text between the key and the end of its line. The "AND SIMULATION TIME <" lines
    // do not match the key, so a closed dry period yields two entries, its on time and its off
    // time, and an open one yields only the on time.
    std::vector<std::wstring> out;
    const std::wstring text = RuleText().str();
    const std::wstring key = L"IF SIMULATION TIME >= ";
    for (size_t at = text.find(key); at != std::wstring::npos; at = text.find(key, at + 1)) {
      out.push_back(text.substr(at + key.size(), text.find(L'\n', at) - at - key.size()));
    }
    return out;
  }

  // Members are destroyed in reverse order, so the manager goes before the library it was pointed
  // at in SetUp().
  AcDbDatabase m_db;
  CSysData m_lib;
  CDataManager m_dm;
};

// Three dry spells: two in undated entries counted from the simulation start
// (6:00), with decimal and clock times beyond a day, and one from a dated
// entry whose following time counts from that date; the last stays dry.
const std::vector<Row> kThreeSpells = {
    {L"", L"0:00", 0.0},        // dry from hour 0
    {L"", L"7", 3.0},           // 7 hours after the start: wet
    {L"", L"7.5", 0.0},         // dry from 7.5
    {L"", L"36:00", 2.0},       // 36 hours: wet
    {L"6/3/2023", L"1:00", 0.0},  // 6/3 01:00 is hour 43: dry
    {L"", L"3:30", 0.0},        // 6/3 03:30, still dry to the end
};

// Expected rules for a delay of 6 hours. Pumping starts at the dry start plus the delay and stops
// when rain returns: dry 0 to 7 gives on at 6 and off at 7, dry 7.5 to 36 gives on at 13.5 and off
// at 36. The spell from hour 43 has no end, so its on rule has no upper bound, its name prints the
// end as 0.00 and no off rule follows.
constexpr const wchar_t* kUnitT1Rules =
    L"RULE 水泵T1-巨大蓄水池开启(6.00-7.00)\n"
    L"IF SIMULATION TIME >= 6.000000\n"
    L"AND SIMULATION TIME < 7.000000\n"
    L"THEN PUMP T1-巨大蓄水池 STATUS = ON\n"
    L"PRIORITY 0\n"
    L"RULE 水泵T1-巨大蓄水池关闭(7.00)\n"
    L"IF SIMULATION TIME >= 7.000000\n"
    L"THEN PUMP T1-巨大蓄水池 STATUS = OFF\n"
    L"PRIORITY 1\n"
    L"RULE 水泵T1-巨大蓄水池开启(13.50-36.00)\n"
    L"IF SIMULATION TIME >= 13.500000\n"
    L"AND SIMULATION TIME < 36.000000\n"
    L"THEN PUMP T1-巨大蓄水池 STATUS = ON\n"
    L"PRIORITY 2\n"
    L"RULE 水泵T1-巨大蓄水池关闭(36.00)\n"
    L"IF SIMULATION TIME >= 36.000000\n"
    L"THEN PUMP T1-巨大蓄水池 STATUS = OFF\n"
    L"PRIORITY 3\n"
    L"RULE 水泵T1-巨大蓄水池开启(49.00-0.00)\n"
    L"IF SIMULATION TIME >= 49.000000\n"
    L"THEN PUMP T1-巨大蓄水池 STATUS = ON\n"
    L"PRIORITY 4\n";

// Delay 8: the 7-hour spell is too short; priorities start again at 0.
constexpr const wchar_t* kUnitT2Rules =
    L"RULE 水泵T2-巨大蓄水池开启(15.50-36.00)\n"
    L"IF SIMULATION TIME >= 15.500000\n"
    L"AND SIMULATION TIME < 36.000000\n"
    L"THEN PUMP T2-巨大蓄水池 STATUS = ON\n"
    L"PRIORITY 0\n"
    L"RULE 水泵T2-巨大蓄水池关闭(36.00)\n"
    L"IF SIMULATION TIME >= 36.000000\n"
    L"THEN PUMP T2-巨大蓄水池 STATUS = OFF\n"
    L"PRIORITY 1\n"
    L"RULE 水泵T2-巨大蓄水池开启(51.00-0.00)\n"
    L"IF SIMULATION TIME >= 51.000000\n"
    L"THEN PUMP T2-巨大蓄水池 STATUS = ON\n"
    L"PRIORITY 2\n";

// Runs the whole path with two good units, a plain storage between them and one unit whose storage
// curve cannot be found. The failing unit makes the result false, yet the others are still
// completed.
TEST_F(TerminalStorageTest, TwoUnitsAndAFailingOneGetPumpsCurvesAndRules) {
  SetRain(kThreeSpells);
  m_lib.m_arrCurveStore.Add(Curve(L"SC", {{0, 100}, {2, 100}}));
  CEDStorage t1 = Unit(L"T1", eUseBySpeed, 25.0, 2.0, 0x1A);
  t1.SetDelayTime(6.0);
  AddUnit(t1);
  AddUnit(Record<CEDStorage>(L"S0"));  // not terminal
  CEDStorage t2 = Unit(L"T2", eUseByTime, 2.0, 2.0, 0x1B);
  // The lower-case name must still find the curve "SC"; the lookup ignores case.
  t2.SetACurve(L"sc");
  t2.SetDelayTime(8.0);
  AddUnit(t2);
  CEDStorage bad = Unit(L"F1", eUseByTime, 2.0, 2.0, 0x1C);
  bad.SetACurve(L"NoSuchCurve");
  AddUnit(bad);

  EXPECT_FALSE(Deal()) << "a unit failed";

  // The virtual storage is appended after the existing units, so the indexes of those units do not
  // change.
  EXPECT_EQ(Ids(m_dm.m_arrStorage), L"T1,S0,T2,F1,巨大蓄水池");
  const CEDStorage& huge = m_dm.m_arrStorage[4];
  EXPECT_EQ(huge.GetPtPosi(), AcGePoint3d(2000, 0, 0));
  EXPECT_EQ(huge.GetFullDepth(), 10000.0);
  EXPECT_EQ(huge.GetInvertElev(), 0.0);
  EXPECT_EQ(huge.GetStoType(), eStorageTabular);
  EXPECT_EQ(huge.GetACurve(), L"巨大蓄水池曲线");
  EXPECT_EQ(huge.Getinfil().GetS() + huge.Getinfil().GetKs() + huge.Getinfil().GetInitLoss(), 0.0);
  EXPECT_EQ(huge.Getinfil().Inited(), 1);
  EXPECT_EQ(huge.GetIsLastStorage(), 0);
  EXPECT_EQ(Ids(m_lib.m_arrCurveStore), L"SC,巨大蓄水池曲线");
  EXPECT_EQ(Points(m_lib.m_arrCurveStore[1]), L"(0,1e+06) (10000,1e+06)");

  // One pump per successful unit, each leading from its unit to the shared virtual storage. F1 has
  // neither a pump nor a pump curve.
  ASSERT_EQ(Ids(m_dm.m_arrPump), L"T1-巨大蓄水池,T2-巨大蓄水池");
  const CEDPump& pump = m_dm.m_arrPump[0];
  EXPECT_EQ(pump.GetStNode(), L"T1");
  EXPECT_EQ(pump.GetEndNode(), L"巨大蓄水池");
  EXPECT_EQ(pump.GetPumpCurve(), L"1A-水泵曲线");
  EXPECT_EQ(pump.GetInitStatus(), 0);
  EXPECT_EQ(pump.GetYOn() + pump.GetYOff(), 0.0);
  EXPECT_EQ(m_dm.m_arrPump[1].GetPumpCurve(), L"1B-水泵曲线");

  ASSERT_EQ(Ids(m_lib.m_arrCurvePump), L"1A-水泵曲线,1B-水泵曲线");
  EXPECT_EQ(m_lib.m_arrCurvePump[0].GetPumpType(), ePumpCurve2);
  // The flow is constant from depth 0 to the full depth 2, hence two points with the same y.
  EXPECT_EQ(Points(m_lib.m_arrCurvePump[0]), L"(0,0.025) (2,0.025)");
  EXPECT_EQ(Points(m_lib.m_arrCurvePump[1]), L"(0,0.0277778) (2,0.0277778)") << "volume 200 over 2 hours";

  EXPECT_EQ(m_dm.m_Options.DefaultCtrlSchemeName, L"虚拟水泵控制规则默认方案");
  EXPECT_EQ(Ids(m_lib.m_arrCtrlScheme), L"虚拟水泵控制规则默认方案");
  // Both units write into one scheme, in the order of the storage array, and each unit numbers its
  // priorities from 0.
  EXPECT_EQ(RuleText(), CString(kUnitT1Rules) + kUnitT2Rules);
  EXPECT_EQ(m_lib.m_arrCtrlScheme[0].GetType(), eCtrlStr);
}

// Having nothing to do counts as success, and the virtual storage, its curve and the scheme are
// not created just in case.
TEST_F(TerminalStorageTest, WithoutTerminalUnitsNothingChanges) {
  SetRain(kThreeSpells);
  AddUnit(Record<CEDStorage>(L"S0"));
  EXPECT_TRUE(Deal());
  EXPECT_EQ(Ids(m_dm.m_arrStorage), L"S0");
  EXPECT_EQ(m_lib.m_arrCurveStore.GetSize(), 0);
  EXPECT_EQ(m_lib.m_arrCtrlScheme.GetSize(), 0);
  EXPECT_EQ(m_dm.m_Options.DefaultCtrlSchemeName, L"");
}

// The virtual storage and its curve are matched by name and reused. The depth 5 and the single
// point (0,1) differ from what Deal() would create, so an overwrite would show.
TEST_F(TerminalStorageTest, AnExistingVirtualStorageAndCurveStayAsTheyAre) {
  SetRain(kThreeSpells);
  CEDStorage existing = Record<CEDStorage>(L"巨大蓄水池");
  existing.SetFullDepth(5.0);
  AddUnit(existing);
  m_lib.m_arrCurveStore.Add(Curve(L"巨大蓄水池曲线", {{0, 1}}));
  AddUnit(Unit(L"T1", eUseBySpeed, 25.0, 2.0));
  AddUnit(Unit(L"T2", eUseBySpeed, 25.0, 2.0));

  EXPECT_TRUE(Deal());
  EXPECT_EQ(Ids(m_dm.m_arrStorage), L"巨大蓄水池,T1,T2");
  EXPECT_EQ(m_dm.m_arrStorage[0].GetFullDepth(), 5.0);
  EXPECT_EQ(Ids(m_lib.m_arrCurveStore), L"巨大蓄水池曲线");
  EXPECT_EQ(Points(m_lib.m_arrCurveStore[0]), L"(0,1)");
  // Units without drawing objects name their curves by their IDs.
  EXPECT_EQ(Ids(m_lib.m_arrCurvePump), L"T1-水泵曲线,T2-水泵曲线");
}

// The draw-down rate over the unit's storage curve: each way the initial and
// full depths may lie against the curve's points, and the curves and values
// that give no rate (the unit then gets no pump).
TEST_F(TerminalStorageTest, DrawDownRateFromTheStorageCurve) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> curve;
    double initial, full, hours;
    double volume;  // < 0: the unit fails
  };
  // Volumes are trapezoids under the area curve, with its end lines extended. For "around the
  // whole curve" the areas are 25 at depth 0.5, 50 at 1, 100 at 2 and 150 at 3, so the volume is
  // 18.75 + 75 + 125 = 218.75. With a single point (1,50) the area is 50 times the depth, which
  // gives 100 up to depth 2.
  const std::vector<Case> cases = {
      {"both on points", {{0, 100}, {2, 100}}, 0, 2, 2, 200},
      {"full above the last point", {{0, 100}, {2, 100}}, 0, 3, 2, 300},
      {"one point: the line through the origin", {{1, 50}}, 0, 2, 2, 100},
      {"both above the last point", {{0, 100}, {1, 200}}, 1, 2, 2, 250},
      {"around the whole curve", {{1, 50}, {2, 100}}, 0.5, 3, 2, 218.75},
      {"initial below, full inside a segment", {{1, 50}, {2, 100}, {3, 100}}, 0.5, 2.5, 2, 143.75},
      {"both inside segments", {{0, 0}, {1, 100}, {2, 100}}, 0.5, 1.5, 2, 87.5},
      {"both inside one segment", {{0, 0}, {4, 400}}, 1, 3, 1, 400},
      {"depths that do not rise", {{0, 100}, {0, 100}}, 0, 2, 2, -1},
      {"the line through a first point at depth 0", {{0, 50}}, 0, 2, 2, -1},
      {"full not above initial", {{0, 100}, {2, 100}}, 1, 1, 2, -1},
      {"no hours", {{0, 100}, {2, 100}}, 0, 2, 0, -1},
      {"negative hours", {{0, 100}, {2, 100}}, 0, 2, -2, -1},
      {"no area", {{0, 0}, {2, 0}}, 0, 2, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the storages and curves also removes the virtual storage and its curve from the
    // previous case, so the pump curve checked below is the only one.
    m_dm.m_arrStorage.RemoveAll();
    m_dm.m_arrPump.RemoveAll();
    m_lib.m_arrCurvePump.RemoveAll();
    m_lib.m_arrCurveStore.RemoveAll();
    m_lib.m_arrCurveStore.Add(Curve(L"SC", c.curve));
    CEDStorage unit = Unit(L"T", eUseByTime, c.hours, c.full);
    unit.SetInitDepth(c.initial);
    unit.SetACurve(L"SC");
    AddUnit(unit);
    // No rain is set in this test, so no rules are made; that alone does not turn the result
    // false, which leaves `done` to report on the rate.
    const bool done = Deal();
    if (c.volume < 0) {
      EXPECT_FALSE(done);
      EXPECT_EQ(m_dm.m_arrPump.GetSize(), 0);
      EXPECT_EQ(m_lib.m_arrCurvePump.GetSize(), 0);
      continue;
    }
    EXPECT_TRUE(done);
    ASSERT_EQ(m_lib.m_arrCurvePump.GetSize(), 1);
    AcArray<double> x, y;
    m_lib.m_arrCurvePump[0].GetXYData(x, y);
    ASSERT_EQ(y.length(), 2);
    // Hours become seconds, so the flow is volume per second: 400 over 1 hour gives 400/3600,
    // about 0.1111.
    EXPECT_NEAR(y[0], c.volume / (c.hours * 3600.0), 1e-12);
    EXPECT_EQ(x[1], c.full);
  }
}

// Each row breaks one input that the flow or the pump curve needs. Pumps, curves and schemes are
// not cleared between cases, because every case must leave them empty.
TEST_F(TerminalStorageTest, UnitsWithoutAUsableFlowGetNothing) {
  struct Case {
    const char* what;
    // Kept as an int so that a row can hold 2, which stands for neither kind of unit.
    int kind;
    double speedOrTime, full;
  };
  const std::vector<Case> cases = {
      {"rate 0", eUseBySpeed, 0.0, 2.0},
      {"negative rate", eUseBySpeed, -5.0, 2.0},
      {"unknown kind", 2, 25.0, 2.0},
      {"full depth 0", eUseBySpeed, 25.0, 0.0},
      {"no storage curve", eUseByTime, 2.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_dm.m_arrStorage.RemoveAll();
    AddUnit(Unit(L"T", static_cast<UsingSpeedType>(c.kind), c.speedOrTime, c.full));
    EXPECT_FALSE(Deal());
    EXPECT_EQ(m_dm.m_arrPump.GetSize(), 0);
    EXPECT_EQ(m_lib.m_arrCurvePump.GetSize(), 0);
    EXPECT_EQ(m_lib.m_arrCtrlScheme.GetSize(), 0);
  }
  // Without a library the curves and rules have nowhere to go.
  m_dm.m_arrStorage.RemoveAll();
  AddUnit(Unit(L"T", eUseBySpeed, 25.0, 2.0));
  // This manager never gets a library. The call fails before it changes anything: even the virtual
  // storage is not added, so T stays alone.
  CDataManager bare;
  bare.m_arrStorage.Copy(m_dm.m_arrStorage);
  EXPECT_FALSE(CTerminalStorage(&bare).DealStorage());
  EXPECT_EQ(Ids(bare.m_arrStorage), L"T");
  EXPECT_EQ(bare.m_arrPump.GetSize(), 0);
  EXPECT_FALSE(CTerminalStorage(nullptr).DealStorage());
}

// Each entry's instant as the engine reads the series: the on and off times
// of one dry period (delay 0), in hours since the simulation start (6/1/2023
// 6:00).
TEST_F(TerminalStorageTest, SeriesTimesReadAsTheEngineReadsThem) {
  // A date with an impossible month and day, 13/40/2050, is read as midnight of 1/1/1970. Its hour
  // is computed here and formatted with six decimals like the times in the rules.
  const double hoursTo1970 =
      (CivilTime::Seconds(1970, 1, 1, 0, 0, 0) - CivilTime::Seconds(2023, 6, 1, 6, 0, 0)) / 3600.0;
  CString before1970;
  before1970.Format(L"%lf", hoursTo1970);
  struct Case {
    Row dry, wet;
    std::wstring on, off;
  };
  // Clock parts are summed without limits: 25:70 is 25 hours plus 70 minutes, or 26.166667. The
  // 30th of February rolls over to 3/2, which is 2190 hours before the start, and a date without a
  // year is read as 1/1/1980. After the dated 6/2 entry the undated "2" means 6/2 02:00, hour 20,
  // and not 2 hours after the start.
  const std::vector<Case> cases = {
      // Undated: decimal hours, clock times beyond a day, from the start time.
      {{L"", L"7", 0}, {L"", L"25:70", 1}, L"7.000000", L"26.166667"},
      {{L"", L"0:30:36", 0}, {L"", L"36:00", 1}, L"0.510000", L"36.000000"},
      {{L"", L"", 0}, {L"", L"7:", 1}, L"0.000000", L"7.000000"},
      {{L"", L"-1.5", 0}, {L"", L"1e1", 1}, L"-1.500000", L"10.000000"},
      // Dated: a time of the date; a later undated time counts from that date.
      {{L"6/2/2023", L"1.5", 0}, {L"", L"2", 1}, L"19.500000", L"20.000000"},
      {{L"2/30/2023 ", L"0:00", 0}, {L"3/2/2023", L"24:00", 1}, L"-2190.000000", L"-2166.000000"},
      {{L"13/40/2050", L"0:00", 0}, {L"6/1/2023", L"6:00", 1}, before1970.str(), L"0.000000"},
      {{L"6/1", L"6:00", 0}, {L"", L"7:00", 1}, L"-380568.000000", L"-380567.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.dry.date) + L" " + c.dry.time + L" / " + c.wet.date + L" " + c.wet.time);
    m_dm.m_arrStorage.RemoveAll();
    m_lib.m_arrCtrlScheme.RemoveAll();
    // Deal() stores its scheme's name here, so it is emptied to let each case begin without a
    // default scheme, as SetUp() does.
    m_dm.m_Options.DefaultCtrlSchemeName = L"";
    SetRain({c.dry, c.wet});
    CEDStorage unit = Unit(L"T", eUseBySpeed, 25.0, 2.0);
    unit.SetDelayTime(0.0);
    AddUnit(unit);
    EXPECT_TRUE(Deal());
    // With delay 0 the on time is the dry entry's instant and the off time the wet entry's, so the
    // two rule times expose how each entry was read.
    EXPECT_EQ(RuleTimes(), (std::vector<std::wstring>{c.on, c.off}));
  }
}

// Pumps and rules are separate steps: an unreadable series costs the rules only, and the result
// stays true. The pump is still made from the unit's own flow.
TEST_F(TerminalStorageTest, SeriesThatCannotBeReadGiveNoRulesButKeepThePump) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"a time that is no time", {{L"", L"0:00", 0}, {L"", L"abc", 1}}},
      {"a negative clock part", {{L"", L"0:-30", 0}, {L"", L"1:00", 1}}},
      {"a time beyond every record", {{L"", L"0", 0}, {L"", L"1e300", 1}}},
      {"not a finite number", {{L"", L"0", 0}, {L"", L"inf", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_dm.m_arrStorage.RemoveAll();
    m_dm.m_arrPump.RemoveAll();
    SetRain(c.rows);
    AddUnit(Unit(L"T", eUseBySpeed, 25.0, 2.0));
    EXPECT_TRUE(Deal());
    EXPECT_EQ(Ids(m_dm.m_arrPump), L"T-巨大蓄水池");
    EXPECT_EQ(m_lib.m_arrCtrlScheme.GetSize(), 0) << "no unit reached its rules";
  }
  // Times and values of different number; no default gage; its series missing.
  CEDTimeSeries uneven = Series(L"R1", {{L"", L"0", 0}, {L"", L"1", 1}});
  AcArray<double> oneValue;
  oneValue.append(0.0);
  // Replaces the two values with one while both times stay, so the arrays no longer pair up.
  uneven.SetValueArr(oneValue);
  m_lib.m_arrTimeSeries.RemoveAll();
  m_lib.m_arrTimeSeries.Add(uneven);
  EXPECT_TRUE(Deal());
  m_dm.m_Options.DefaultGageName = L"NoSuchGage";
  EXPECT_TRUE(Deal());
  // The gage is restored so that the missing series is the only fault in the last call.
  m_dm.m_Options.DefaultGageName = L"G1";
  m_lib.m_arrTimeSeries.RemoveAll();
  EXPECT_TRUE(Deal());
  EXPECT_EQ(m_lib.m_arrCtrlScheme.GetSize(), 0);
}

// Consecutive dry entries join into one period: values of 0 at hours 0, 1 and 2 and rain at 3 make
// a single spell of 3 hours. A delay of 2 leaves pumping from 2 to 3; a delay of 4 leaves nothing.
TEST_F(TerminalStorageTest, DryPeriodsTooShortForTheDelayStillMakeTheScheme) {
  SetRain({{L"", L"0", 0}, {L"", L"1", 0}, {L"", L"2", 0}, {L"", L"3", 5}});
  CEDStorage unit = Unit(L"T", eUseBySpeed, 25.0, 2.0);
  unit.SetDelayTime(2.0);
  AddUnit(unit);
  EXPECT_TRUE(Deal());
  EXPECT_EQ(RuleTimes(), (std::vector<std::wstring>{L"2.000000", L"3.000000"}));

  // Index 0 is still T, because the first call appended the virtual storage behind it.
  m_dm.m_arrStorage[0].SetDelayTime(4.0);
  m_lib.m_arrCtrlScheme.RemoveAll();
  m_dm.m_Options.DefaultCtrlSchemeName = L"";
  EXPECT_TRUE(Deal());
  EXPECT_EQ(Ids(m_lib.m_arrCtrlScheme), L"虚拟水泵控制规则默认方案");
  // The scheme exists with an empty text and becomes the default. This differs from an unreadable
  // series, where no scheme is made at all.
  EXPECT_EQ(RuleText(), L"");
  EXPECT_EQ(m_dm.m_Options.DefaultCtrlSchemeName, L"虚拟水泵控制规则默认方案");
}

// Covers how new rules are stored when a scheme is already there: appended to the default scheme's
// text, or replacing the scheme under the rules' own name when no default is set.
TEST_F(TerminalStorageTest, RulesJoinTheDefaultSchemesText) {
  SetRain({{L"", L"0", 0}, {L"", L"3", 5}});
  CEDStorage unit = Unit(L"T", eUseBySpeed, 25.0, 2.0);
  unit.SetDelayTime(1.0);
  AddUnit(unit);
  const CString newRules =
      L"RULE 水泵T-巨大蓄水池开启(1.00-3.00)\nIF SIMULATION TIME >= 1.000000\nAND SIMULATION TIME < 3.000000\n"
      L"THEN PUMP T-巨大蓄水池 STATUS = ON\nPRIORITY 0\nRULE 水泵T-巨大蓄水池关闭(3.00)\n"
      L"IF SIMULATION TIME >= 3.000000\nTHEN PUMP T-巨大蓄水池 STATUS = OFF\nPRIORITY 1\n";

  // Structured rules become free text; copies of one name follow.
  CEDCtrlScheme structured(L"CS");
  structured.Add(L"R1");
  structured[0].SetIFStatement(L"NODE J1 DEPTH > 1");
  structured[0].SetTHENStatement(L"PUMP P1 STATUS = ON");
  structured.Add(L"R2");
  structured[1].SetIFStatement(L"NODE J1 DEPTH < 0.5");
  structured[1].SetTHENStatement(L"PUMP P1 STATUS = OFF");
  // Taken before Deal() runs, this is the text form of the two structured rules, which the
  // converted scheme must begin with.
  const CString composed = structured.GetCtrlStr();
  m_lib.m_arrCtrlScheme.Add(Record<CEDCtrlScheme>(L"Other"));
  m_lib.m_arrCtrlScheme.Add(structured);
  m_lib.m_arrCtrlScheme.Add(Record<CEDCtrlScheme>(L"cs"));
  m_dm.m_Options.DefaultCtrlSchemeName = L"CS";
  EXPECT_TRUE(Deal());
  // "cs" matches the default name despite its case and becomes a copy of the first match, name
  // included. "Other" keeps its place.
  EXPECT_EQ(Ids(m_lib.m_arrCtrlScheme), L"Other,CS,CS");
  for (INT_PTR i = 1; i < 3; ++i) {
    // No structured rules remain after the conversion; everything is in the free text, old rules
    // first.
    EXPECT_EQ(m_lib.m_arrCtrlScheme[i].Count(), 0);
    EXPECT_EQ(m_lib.m_arrCtrlScheme[i].GetCtrlStr(), composed + newRules);
  }
  EXPECT_EQ(m_dm.m_Options.DefaultCtrlSchemeName, L"CS");

  // A free text without a final line break gets one before the new rules.
  m_lib.m_arrCtrlScheme.RemoveAll();
  CEDCtrlScheme free(L"CS");
  // The text ends without a line break, so plain joining would put the first new RULE on the
  // PRIORITY line. The existing priority 5 has no effect on the new rules, which still start at 0.
  free.SetCtrlStr(L"RULE A\nIF NODE J1 DEPTH > 1\nTHEN PUMP P1 STATUS = ON\nPRIORITY 5");
  m_lib.m_arrCtrlScheme.Add(free);
  EXPECT_TRUE(Deal());
  EXPECT_EQ(SchemeText(L"CS"),
            CString(L"RULE A\nIF NODE J1 DEPTH > 1\nTHEN PUMP P1 STATUS = ON\nPRIORITY 5\n") + newRules);

  // Without a default scheme, one left under the rules' own name is replaced.
  m_lib.m_arrCtrlScheme.RemoveAll();
  // A leftover under this name is replaced and not extended, so repeated runs do not pile up
  // rules: "RULE old" must be gone.
  CEDCtrlScheme stale(L"虚拟水泵控制规则默认方案");
  stale.SetCtrlStr(L"RULE old\n");
  m_lib.m_arrCtrlScheme.Add(stale);
  m_dm.m_Options.DefaultCtrlSchemeName = L"";
  EXPECT_TRUE(Deal());
  EXPECT_EQ(Ids(m_lib.m_arrCtrlScheme), L"虚拟水泵控制规则默认方案");
  EXPECT_EQ(RuleText(), newRules);
}

}  // namespace
