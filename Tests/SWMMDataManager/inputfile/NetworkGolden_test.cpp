// The input file of a small network, byte for byte: a node of every kind and
// type, a link of every kind, the cross-section shapes, a transect, a
// control scheme, curves of every kind, series and patterns.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Lists.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "WriteInputFile.h"
#include "services/SysData.h"

using namespace SysEntity;
using vtest::Append;
using vtest::Doubles;
using vtest::LinkOf;
using vtest::Named;
using vtest::Texts;

namespace {

// Builds any node kind that has SetInvertElev. Everything else keeps the default of its class, and
// those defaults are part of the expected text, such as the 3 and 10000 in the junction rows.
template <class T>
T Node(const wchar_t* id, double invert) {
  T node = Named<T>(id);
  node.SetInvertElev(invert);
  return node;
}

// One class serves every kind of curve. The kind written in the file follows from the library list
// the caller puts the curve in, except for pumps, which also set a pump type. The check is EXPECT
// and not ASSERT because a gtest ASSERT can only stand in a function that returns void.
CEDPumpCurveEdit Curve(const wchar_t* id, std::initializer_list<double> x, std::initializer_list<double> y) {
  CEDPumpCurveEdit curve = Named<CEDPumpCurveEdit>(id);
  EXPECT_TRUE(curve.SetXYData(Doubles(x), Doubles(y)));
  return curve;
}

// Factors alternate, 0.8 at even places and 1.2 at odd ones, so a lost or shifted factor changes
// the rows. Seven daily factors therefore end on 0.8. The caller must pass the count that fits the
// type: 12, 7 or 24.
CEDPattern Pattern(const wchar_t* id, PatternType type, int count) {
  CEDPattern p = Named<CEDPattern>(id);
  p.SetPatType(type);
  AcArray<double> factors;
  for (int i = 0; i < count; ++i) factors.append(i % 2 == 0 ? 0.8 : 1.2);
  p.SetfactorArr(factors);
  return p;
}

// SetUp fills two objects: the network in m_dm and the shared library in m_lib. The network refers
// to curves, transects and series only by name, so each name used in the node and link builders
// has to match one given in BuildLibrary letter for letter. Any change to a builder needs the
// matching change in the expected text below.
class NetworkGoldenTest : public testing::Test {
 protected:
  void SetUp() override {
    // The writer is handed m_dm alone, so this pointer is its way to the curves, transects, series
    // and patterns held in m_lib.
    m_dm.m_pSysData = &m_lib;
    BuildNodes();
    BuildLinks();
    BuildLibrary();
  }

  void BuildNodes() {
    CEDNode j1 = Node<CEDNode>(L"J1", 10.0);
    // A description becomes a comment row, started with a semicolon, directly above the row of its
    // object.
    j1.SetDesc(L"上游检查井");
    Append(m_dm.m_arrNode, j1);
    Append(m_dm.m_arrNode, Node<CEDNode>(L"雨水井2", 9.5));
    Append(m_dm.m_arrNode, Node<CEDNode>(L"J9", 9.0));  // no link reaches it: not written

    // The divider type is not set here: cutoff is the default, and its one parameter, 0.2, follows
    // the word CUTOFF in the row.
    CEDDivider cutoff = Node<CEDDivider>(L"D1", 9.0);
    // The diverted link is given by name, before BuildLinks has added it. That works because
    // nothing is written until SetUp has finished.
    cutoff.Setlink(L"C4");
    cutoff.SetCutFlow(0.2);
    Append(m_dm.m_arrDivider, cutoff);
    CEDDivider tabular = Node<CEDDivider>(L"D2", 8.5);
    tabular.SetDividerType(eDividerTabular);
    tabular.Setlink(L"C6");
    // A tabular divider puts the name of its curve where the cutoff flow would stand.
    tabular.SetFlowCurve(L"分流曲线");
    Append(m_dm.m_arrDivider, tabular);
    CEDDivider weir = Node<CEDDivider>(L"D3", 8.0);
    weir.SetDividerType(eDividerWeir);
    // The diverted link need not be a conduit: here it is a pump, and the overflow divider below
    // names a weir.
    weir.Setlink(L"PU1");
    // A weir divider has three parameters, 0.1, 0.5 and 1.8, so its four depth and area fields sit
    // further right than in the other divider rows.
    weir.SetqMin(0.1);
    weir.SetdhMax(0.5);
    weir.SetcWeir(1.8);
    Append(m_dm.m_arrDivider, weir);
    CEDDivider overflow = Node<CEDDivider>(L"D4", 7.5);
    // An overflow divider has no parameters; its depth fields follow the type directly.
    overflow.SetDividerType(eDividerOverflow);
    overflow.Setlink(L"W1");
    Append(m_dm.m_arrDivider, overflow);

    CEDStorage tank = Node<CEDStorage>(L"调蓄池", 6.0);
    tank.SetFullDepth(4.0);
    // The tank keeps the default tabular type and the default seepage, which is why its row ends
    // in 88.9, 3.3 and 0.116.
    tank.SetACurve(L"库容曲线");
    tank.SetFEvap(0.5);
    Append(m_dm.m_arrStorage, tank);
    CEDStorage pond = Node<CEDStorage>(L"ST2", 6.5);
    pond.SetStoType(eStorageFunctional);
    pond.SetFullDepth(2.0);
    // The functional form gives the area as coefficient times depth to the exponent, plus the
    // constant. With an exponent of 0 the pond has 500 + 100 = 600 at every depth.
    pond.SetACoeff(500.0);
    pond.SetAExpon(0.0);
    pond.SetAConst(100.0);
    CGrnAmpt noSeepage;
    // A conductivity of 0 means no seepage, and the three infiltration fields of the row stay
    // blank. Without this the default values would be written, as they are for the tank.
    noSeepage.SetKs(0.0);
    pond.Setinfil(noSeepage);
    Append(m_dm.m_arrStorage, pond);

    Append(m_dm.m_arrOutfall, Node<CEDOutfall>(L"OF1", 7.0));  // free
    // The list was empty before the call above, so index 0 is OF1. Its type has to be set, since
    // the untouched OF2 comes out as NORMAL.
    m_dm.m_arrOutfall[0].SetOutallType(eOutfallFree);
    Append(m_dm.m_arrOutfall, Node<CEDOutfall>(L"OF2", 7.0));  // normal
    CEDOutfall fixed = Node<CEDOutfall>(L"OF3", 5.0);
    fixed.SetOutallType(eOutfallFixed);
    fixed.SetFixedStage(5.5);
    // The only outfall with a gate, so YES stands in exactly one outfall row.
    fixed.SetHasFlapGate(1);
    Append(m_dm.m_arrOutfall, fixed);
    CEDOutfall tidal = Node<CEDOutfall>(L"OF4", 4.0);
    tidal.SetOutallType(eOutfallTidal);
    // Tidal and time-series outfalls both put a name in the stage column. This one is looked for
    // among the curves, the next among the time series.
    tidal.SetTideCurve(L"潮位");
    Append(m_dm.m_arrOutfall, tidal);
    CEDOutfall series = Node<CEDOutfall>(L"OF5", 4.0);
    series.SetOutallType(eOutfallTimeSeries);
    series.SetStageSeries(L"河道水位");
    Append(m_dm.m_arrOutfall, series);
  }

  // Returns the stored conduit itself, so later setters change the network and not a copy. Finish
  // with the reference before calling Conduit again, as BuildLinks does, because a growing array
  // may move its elements. Length 120 and roughness 0.013 are common to the conduits unless a
  // caller overrides them.
  CEDLink& Conduit(const wchar_t* id, const wchar_t* from, const wchar_t* to) {
    Append(m_dm.m_arrLink, LinkOf<CEDLink>(id, from, to));
    CEDLink& link = m_dm.m_arrLink[m_dm.m_arrLink.GetUpperBound()];
    link.SetLength(120.0);
    link.SetRoughness(0.013);
    return link;
  }
  // The section is copied out, changed and stored back as a whole; without the last call the
  // changes would die with the local copy. Fields not set here keep the values the link already
  // had. Geom2 may be left out for shapes with a single dimension.
  static void Shape(CEDLink& link, XsectType shape, double geom1, double geom2 = 0.0) {
    CEDLink::CEDXsect xs = link.GetxsectClass();
    xs.SetShapeType(shape);
    xs.SetGeom1(geom1);
    xs.SetGeom2(geom2);
    link.SetxsectClass(xs);
  }

  void BuildLinks() {
    CEDLink& c1 = Conduit(L"C1", L"J1", L"雨水井2");
    Shape(c1, eXsectCircular, 0.6);
    // A loss coefficient other than 0 earns the conduit a row in LOSSES.
    c1.SetCLossInlet(0.5);
    c1.SetDesc(L"进水管");
    CEDLink& c2 = Conduit(L"C2", L"雨水井2", L"D1");
    Shape(c2, eXsectRectClosed, 1.2, 1.5);
    // The flap gate alone is enough for a LOSSES row: C2 is listed with three zeros and YES. C3 to
    // C8 have neither losses nor a gate and are not listed.
    c2.SetHasFlapGate(1);
    CEDLink& c3 = Conduit(L"C3", L"D1", L"D2");
    CEDLink::CEDXsect river = c3.GetxsectClass();
    // No shape type is chosen here. With a transect named, the row comes out as IRREGULAR and
    // carries the transect name in the Geom1 column.
    river.SetTransSect(L"河道断面");
    c3.SetxsectClass(river);
    // Replaces the 0.013 from Conduit, in agreement with the channel roughness of the transect.
    c3.SetRoughness(0.03);
    CEDLink& c4 = Conduit(L"C4", L"D1", L"OF1");
    Shape(c4, eXsectEggShaped, 1.0);
    CEDLink& c5 = Conduit(L"C5", L"D2", L"D3");
    CEDLink::CEDXsect custom = c5.GetxsectClass();
    custom.SetShapeType(eXsectCustom);
    custom.SetGeom1(1.5);
    // A custom shape has its height in Geom1 and the name of its shape curve in the Geom2 column.
    custom.SetCurShape(L"马蹄形");
    c5.SetxsectClass(custom);
    CEDLink& c6 = Conduit(L"C6", L"D2", L"OF2");
    Shape(c6, eXsectRectOpen, 1.0, 2.0);
    CEDLink& c7 = Conduit(L"C7", L"D3", L"D4");
    Shape(c7, eXsectCircular, 0.8);
    CEDLink::CEDXsect filled = c7.GetxsectClass();
    // Shape has no argument for the deposit, so the section is copied out and stored a second
    // time. The deposit turns a circular pipe into FILLED_CIRCULAR, with 0.8 as the diameter and
    // 0.1 in Geom2.
    filled.SetDeposThick(0.1);
    c7.SetxsectClass(filled);
    // Besides testing a plain pipe, this conduit is the only link to OF5, which would otherwise be
    // missing from the file.
    CEDLink& c8 = Conduit(L"C8", L"ST2", L"OF5");
    Shape(c8, eXsectCircular, 0.5);
    // Initial flows are kept in a map of the data manager, keyed by conduit name, and not in the
    // link. Conduits without an entry are written with 0.
    m_dm.m_mapPipeInitFlow[L"C1"] = 0.05;

    CEDPump pump = LinkOf<CEDPump>(L"PU1", L"D3", L"调蓄池");
    pump.SetPumpCurve(L"泵曲线");
    // The pump starts at a depth of 1.0 and stops at 0.3; the gap keeps it from switching on and
    // off around a single level.
    pump.SetYOn(1.0);
    pump.SetYOff(0.3);
    Append(m_dm.m_arrPump, pump);
    CEDOrifice orifice = LinkOf<CEDOrifice>(L"OR1", L"D4", L"OF3");
    orifice.SetOrificeType(eOrificeBottom);
    // The orifice has its dimensions in its own fields, yet they are written in XSECTIONS, as
    // RECT_CLOSED with 0.5 and 0.8, and not in the ORIFICES row.
    orifice.SetShape(eXsectRectClosed);
    orifice.SetHight(0.5);
    orifice.SetWidth(0.8);
    Append(m_dm.m_arrOrifice, orifice);
    CEDWeir weir = LinkOf<CEDWeir>(L"W1", L"D4", L"ST2");
    weir.SetWeirType(eWeirVnotch);
    weir.SetHight(0.6);
    // The V-notch is written as a triangle whose width follows from height and side slope: 2 * 1.0
    // * 0.6 = 1.2. The slope itself fills both Geom3 and Geom4.
    weir.SetSlope(1.0);
    weir.SetCDisch1(1.4);
    Append(m_dm.m_arrWeir, weir);
    CEDOutlet outlet = LinkOf<CEDOutlet>(L"OU1", L"调蓄池", L"OF4");
    // For a tabular outlet the curve name takes the coefficient column and the exponent stays
    // blank.
    outlet.SetCurveType(L"TABULAR/DEPTH");
    outlet.SetQCurve(L"出流曲线");
    outlet.SetOffset(0.5);
    Append(m_dm.m_arrOutlet, outlet);
  }

  void BuildLibrary() {
    CEDTransSection river = Named<CEDTransSection>(L"河道断面");
    // Stations come first here, elevations second, but the GR rows print each pair the other way
    // round: "3 0" is elevation 3 at station 0. A GR row holds five pairs, so six points are
    // needed to reach a second row.
    river.SetSiteArr(Doubles({0, 5, 10, 15, 20, 25}), Doubles({3, 1.5, 0.5, 0.5, 1.5, 3}));
    river.SetdLeftCoast(0.05);
    river.SetdRightCoast(0.05);
    // The NC row lists left bank, right bank, then channel: 0.05, 0.05, 0.03.
    river.SetdChannel(0.03);
    // The bank stations 5 and 20 must be stations of the profile above. They follow the point
    // count, 6, in the X1 row.
    river.SetdLeft(5.0);
    river.SetdRight(20.0);
    Append(m_lib.m_arrTransSection, river);
    // No conduit names this section, and it must not appear in TRANSECTS.
    Append(m_lib.m_arrTransSection, Named<CEDTransSection>(L"未用断面"));

    CEDCtrlScheme scheme(L"默认方案");
    // The rule text goes into the file line by line as it stands, below a comment row with the
    // name of the scheme. Names inside it, such as PU1, have to match the network, since the
    // engine check at the end reads them.
    scheme.SetCtrlStr(L"RULE R1\nIF NODE 调蓄池 DEPTH > 3\nTHEN PUMP PU1 STATUS = OFF\nPRIORITY 1");
    Append(m_lib.m_arrCtrlScheme, scheme);
    // The network selects its scheme by name, so this text must equal the one given to the scheme
    // above.
    m_dm.SetDefaultCtrl(L"默认方案");

    // Nothing in the network refers to this curve, yet it is expected in CURVES: unlike transects,
    // curves are written whether used or not.
    Append(m_lib.m_arrCurveCtrl, Curve(L"控制曲线", {0, 2}, {0, 1}));
    Append(m_lib.m_arrCurveDistri, Curve(L"分流曲线", {0, 0.5, 1}, {0, 0.2, 0.6}));
    CEDPumpCurveEdit pump = Curve(L"泵曲线", {0, 1, 2}, {0.2, 0.15, 0.1});
    // The type is printed as PUMP3 in place of a plain kind name, and the description below as a
    // comment row above the curve.
    pump.SetPumpType(ePumpCurve3);
    pump.SetDesc(L"提升泵");
    Append(m_lib.m_arrCurvePump, pump);
    Append(m_lib.m_arrCurveProperty, Curve(L"出流曲线", {0, 1, 2}, {0, 0.5, 1.2}));
    // Added before the storage and tide curves but written after both: the order in the file is
    // fixed by kind.
    Append(m_lib.m_arrCurveShape, Curve(L"马蹄形", {0, 0.5, 1}, {0.8, 1, 0.6}));
    Append(m_lib.m_arrCurveStore, Curve(L"库容曲线", {0, 4}, {800, 1000}));
    Append(m_lib.m_arrCurveTide, Curve(L"潮位", {0, 6, 12, 18}, {4.5, 5.5, 4.5, 5.0}));

    CEDTimeSeries stage = Named<CEDTimeSeries>(L"河道水位");
    // Each value has its own date and time, so the three lists need equal lengths.
    stage.SetDateArr(Texts({L"5/1/2024", L"5/1/2024", L"5/1/2024"}));
    stage.SetTimeArr(Texts({L"0:00", L"1:00", L"2:00"}));
    stage.SetValueArr(Doubles({4.2, 4.6, 4.4}));
    Append(m_lib.m_arrTimeSeries, stage);
    CEDTimeSeries temperature = Named<CEDTimeSeries>(L"气温");
    // No dates are given, so the date column of these rows stays blank and the times count from
    // the start of the run.
    temperature.SetTimeArr(Texts({L"0:00", L"12:00"}));
    temperature.SetValueArr(Doubles({18, 26}));
    // Temperature series live in a list of their own; they follow the ordinary series within the
    // same TIMESERIES section.
    Append(m_lib.m_arrTSTemperature, temperature);
    CSwmmTemperature t;
    t.SetTemperatureDataSource(eTempSrcTimeSeries);
    // The climate settings, like the nodes, find the series by its name.
    t.SetTemperatureCurve(L"气温");
    m_dm.m_Climate.SetTemperature(t);

    // Rows take six factors each, so twelve make two rows and 24 make four. The seven daily
    // factors stay together on one row.
    Append(m_lib.m_arrPattern, Pattern(L"月变化", ePatternMonthly, 12));
    Append(m_lib.m_arrPattern, Pattern(L"DAY", ePatternDaily, 7));
    Append(m_lib.m_arrPattern, Pattern(L"HOUR", ePatternHourly, 24));
    Append(m_lib.m_arrPattern, Pattern(L"WEEKEND", ePatternWeekend, 24));
    // Recovery patterns also have their own list, but share the PATTERNS section and come last in
    // it.
    Append(m_lib.m_arrRecoveryPattern, Pattern(L"恢复", ePatternMonthly, 12));
  }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1, 9, 30};
  CDataManager m_dm;
  CSysData m_lib;
  // The initializer uses m_sandbox, and C++ initializes members in the order of their declaration,
  // so the sandbox has to stay declared above this one.
  CString m_path = m_sandbox.Root().Win(L"管网.inp");
};

// The bytes of the named sections of a file, each from the empty line
// before its header to the empty line before the next header.
std::string SectionBytes(const std::string& file, std::initializer_list<const char*> names) {
  std::string out;
  for (const char* name : names) {
    // The line break in front and the bracket and break behind make this match a whole header
    // line, never the same word inside a row or a comment.
    const size_t at = file.find(std::string("\r\n[") + name + "]\r\n");
    if (at == std::string::npos) {
      // A section that is not there leaves a marker in the result, so the comparison fails with
      // the name in plain sight.
      out += std::string("<no ") + name + ">";
      continue;
    }
    // The search must start past the line break found above: from `at` itself it would find the
    // same header again and cut an empty piece. The last section of the file has no successor and
    // runs to the end.
    const size_t end = file.find("\r\n[", at + 2);
    out += file.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  return out;
}

// The sections stand in the order in which the test names them, because SectionBytes joins its
// pieces in that order. Blanks at the end of a row count, and so do empty lines. Lines end in a
// bare \n here; AnsiFileBytes turns the text into the bytes of a file before the comparison.
const wchar_t* const kNetworkSections =
    L"\n[JUNCTIONS]\n"
    L";;                Invert      Max         Init        Surcharge   Ponded     \n"
    L";;Name            Elev.       Depth       Depth       Depth       Area       \n"
    L";;--------------- ----------- ----------- ----------- ----------- -----------\n"
    L";上游检查井\n"
    L"J1                10          3           0           0           10000      \n"
    L"雨水井2              9.5         3           0           0           10000      \n"
    L"\n"
    L"[OUTFALLS]\n"
    L";;                Invert      Outfall     Stage/Table       Tide\n"
    L";;Name            Elev.       Type        Time Series       Gate\n"
    L";;--------------- ----------- ----------- ----------------- -----\n"
    L"OF1               7           FREE                           NO  \n"
    L"OF2               7           NORMAL                         NO  \n"
    L"OF3               5           FIXED       5.5                YES \n"
    L"OF4               4           TIDAL       潮位               NO  \n"
    L"OF5               4           TIMESERIES  河道水位           NO  \n"
    L"\n"
    L"[DIVIDERS]\n"
    L";;                Invert      Diverted          Divider                \n"
    L";;Name            Elev.       Link              Type        Parameters \n"
    L";;--------------- ----------- ----------------- ----------- -----------\n"
    L"D1                9           C4                CUTOFF      0.2         1           0           0           0          \n"
    L"D2                8.5         C6                TABULAR    分流曲线          1           0           0           0          \n"
    L"D3                8           PU1               WEIR        0.1         0.5         1.8         1           0           0           0          \n"
    L"D4                7.5         W1                OVERFLOW    1           0           0           0          \n"
    L"\n"
    L"[STORAGE]\n"
    L";;                Invert    Max.      Init.     Storage     Curve                         Ponded    Evap.                                  \n"
    L";;Name            Elev.     Depth     Depth     Curve       Params                        Area      Frac.     Infiltration  Parameters   \n"
    L";;--------------- --------- --------- --------- ----------- --------- --------- --------- --------- --------- --------- --------- ---------\n"
    L"调蓄池               6         4         0         TABULAR      库容曲线                      0         0.5       88.9      3.3       0.116    \n"
    L"ST2               6.5       2         0         FUNCTIONAL  500       0         100       0         0                                      \n"
    L"\n"
    L"[CONDUITS]\n"
    L";;                Inlet             Outlet                              Manning     Inlet       Outlet      Init.       Max.       \n"
    L";;Name            Node              Node              Length            N           Offset      Offset      Flow        Flow       \n"
    L";;--------------  ----------------  ----------------  ----------------  ----------  ----------  ----------  ----------  ---------- \n"
    L";进水管\n"
    L"C1                J1                雨水井2              120               0.013       0           0           0.05        0          \n"
    L"C2                雨水井2              D1                120               0.013       0           0           0           0          \n"
    L"C3                D1                D2                120               0.03        0           0           0           0          \n"
    L"C4                D1                OF1               120               0.013       0           0           0           0          \n"
    L"C5                D2                D3                120               0.013       0           0           0           0          \n"
    L"C6                D2                OF2               120               0.013       0           0           0           0          \n"
    L"C7                D3                D4                120               0.013       0           0           0           0          \n"
    L"C8                ST2               OF5               120               0.013       0           0           0           0          \n"
    L"\n"
    L"[PUMPS]\n"
    L";;                Inlet             Outlet            Pump              Init.   Startup   Shutoff  \n"
    L";;Name            Node              Node              Curve             Status  Depth     Depth    \n"
    L";;--------------- ----------------- ----------------- ----------------- ------- --------- ---------\n"
    L"PU1               D3                调蓄池               泵曲线            ON      1         0.3      \n"
    L"\n"
    L"[ORIFICES]\n"
    L";;                Inlet             Outlet            Orifice       Crest       Disch.      Flap  Open/Close \n"
    L";;Name            Node              Node              Type          Height      Coeff.      Gate  Time       \n"
    L";;--------------- ----------------- ----------------- ------------- ----------- ----------- ----- -----------\n"
    L"OR1               D4                OF3               BOTTOM        0           0.65        NO    0          \n"
    L"\n"
    L"[WEIRS]\n"
    L";;                Inlet             Outlet            Weir          Crest       Disch.      Flap  End       End        \n"
    L";;Name            Node              Node              Type          Height      Coeff.      Gate  Con.      Coeff.     \n"
    L";;--------------- ----------------- ----------------- ------------- ----------- ----------- ----- --------- -----------\n"
    L"W1                D4                ST2               V-NOTCH       0           1.4         NO    0         0          \n"
    L"\n"
    L"[OUTLETS]\n"
    L";;                Inlet             Outlet            Outflow     Outlet            Qcoeff/                       Flap \n"
    L";;Name            Node              Node              Height      Type              QTable            Qexpon      Gate \n"
    L";;--------------- ----------------- ----------------- ----------- ----------------  ----------------- ----------- -----\n"
    L"OU1               调蓄池               OF4               0.5         TABULAR/DEPTH     出流曲线                      NO   \n"
    L"\n"
    L"[XSECTIONS]\n"
    L";;Link            Shape         Geom1             Geom2       Geom3       Geom4       Barrels     涵洞         \n"
    L";;--------------- ------------- ----------------- ----------- ----------- ----------- ----------- -----------\n"
    L"C1                CIRCULAR      0.6               0.0         0           0           1                      \n"
    L"C2                RECT_CLOSED   1.2               1.5         0           0           1                      \n"
    L"C3                IRREGULAR     河道断面          0           0           0           1                      \n"
    L"C4                EGG           1                 0           0           0           1                      \n"
    L"C5                CUSTOM        1.5               马蹄形      0           0           1                      \n"
    L"C6                RECT_OPEN     1                 2           0           0           1                      \n"
    L"C7                FILLED_CIRCULAR 0.8               0.1         0           0           1                      \n"
    L"C8                CIRCULAR      0.5               0.0         0           0           1                      \n"
    L"OR1               RECT_CLOSED   0.5               0.8         0           0                                  \n"
    L"W1                TRIANGULAR    0.6               1.2         1           1                                  \n"
    L"\n"
    L"[TRANSECTS]\n"
    L"NC  0.05      0.05      0.03                                                                           \n"
    L"X1  河道断面      6         5         20        0.0       0.0       0.0       0         0         0        \n"
    L"GR  3         0         1.5       5         0.5       10        0.5       15        1.5       20       \n"
    L"GR  3         25                                                                                       \n"
    L"\n"
    L"\n"
    L"[LOSSES]\n"
    L";;管段            进水口      出水口      平均        拍门       \n"
    L";;--------------- ----------- ----------- ----------- -----------\n"
    L"C1                0.5         0           0           NO         \n"
    L"C2                0           0           0           YES        \n"
    L"\n"
    L"[CONTROLS]\n"
    L";默认方案\n"
    L"RULE R1\n"
    L"IF NODE 调蓄池 DEPTH > 3\n"
    L"THEN PUMP PU1 STATUS = OFF\n"
    L"PRIORITY 1\n";

// The empty lines between blocks are part of the expected output and are not uniform: two follow
// most curves, but only one stands between the TIDAL and the SHAPE curve. Only the first row of a
// curve or pattern names its kind; later rows repeat the name and leave that column blank.
const wchar_t* const kTableSections =
    L"\n[CURVES]\n"
    L";;名称            类型        X值         Y值        \n"
    L";;--------------- ----------- ----------- -----------\n"
    L"控制曲线          CONTROL     0           0          \n"
    L"控制曲线                      2           1          \n"
    L"\n"
    L"\n"
    L"分流曲线          DIVERSION   0           0          \n"
    L"分流曲线                      0.5         0.2        \n"
    L"分流曲线                      1           0.6        \n"
    L"\n"
    L"\n"
    L";提升泵\n"
    L"泵曲线            PUMP3       0           0.2        \n"
    L"泵曲线                        1           0.15       \n"
    L"泵曲线                        2           0.1        \n"
    L"\n"
    L"\n"
    L"出流曲线          RATING      0           0          \n"
    L"出流曲线                      1           0.5        \n"
    L"出流曲线                      2           1.2        \n"
    L"\n"
    L"\n"
    L"库容曲线          STORAGE     0           800        \n"
    L"库容曲线                      4           1000       \n"
    L"\n"
    L"\n"
    L"潮位              TIDAL       0           4.5        \n"
    L"潮位                          6           5.5        \n"
    L"潮位                          12          4.5        \n"
    L"潮位                          18          5          \n"
    L"\n"
    L"马蹄形            SHAPE       0           0.8        \n"
    L"马蹄形                        0.5         1          \n"
    L"马蹄形                        1           0.6        \n"
    L"\n"
    L"\n"
    L"[TIMESERIES]\n"
    L";;名称            日期        时间        数值       \n"
    L";;--------------- ----------- ----------- -----------\n"
    L"河道水位          5/1/2024    0:00        4.2        \n"
    L"河道水位          5/1/2024    1:00        4.6        \n"
    L"河道水位          5/1/2024    2:00        4.4        \n"
    L"\n"
    L"气温                          0:00        18         \n"
    L"气温                          12:00       26         \n"
    L"\n"
    L"\n"
    L"[PATTERNS]\n"
    L";;名称            类型        乘子       \n"
    L";;--------------- ----------- ------------\n"
    L"月变化               MONTHLY     0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"月变化                           0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"\n"
    L"DAY               DAILY       0.8         1.2         0.8         1.2         0.8         1.2         0.8        \n"
    L"\n"
    L"HOUR              HOURLY      0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"HOUR                          0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"HOUR                          0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"HOUR                          0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"\n"
    L"WEEKEND           WEEKEND     0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"WEEKEND                       0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"WEEKEND                       0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"WEEKEND                       0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"\n"
    L"恢复                MONTHLY     0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"恢复                            0.8         1.2         0.8         1.2         0.8         1.2        \n"
    L"\n";

TEST_F(NetworkGoldenTest, SmallNetworkFile) {
  CWriteInputFile writer(&m_dm);
  // ASSERT stops the test here if saving does not return 1, since the checks below would only
  // compare a file that was not written.
  ASSERT_EQ(writer.SaveInp(m_path), 1);
  const std::string bytes = vtest::ReadFileBytes(m_path);
  EXPECT_EQ(SectionBytes(bytes, {"JUNCTIONS", "OUTFALLS", "DIVIDERS", "STORAGE", "CONDUITS", "PUMPS", "ORIFICES", "WEIRS",
                                 "OUTLETS", "XSECTIONS", "TRANSECTS", "LOSSES", "CONTROLS"}),
            vtest::AnsiFileBytes(kNetworkSections));
  // Compared apart from the network sections, so a difference in the library tables is reported by
  // itself.
  EXPECT_EQ(SectionBytes(bytes, {"CURVES", "TIMESERIES", "PATTERNS"}), vtest::AnsiFileBytes(kTableSections));
  // a network without subcatchments lacks nothing the engine needs
  EXPECT_EQ(vtest::InpCheck(m_sandbox.Root().Native(L"管网.inp")), "");
}

}  // namespace
