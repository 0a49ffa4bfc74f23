// The cross-section, transect and control sections: the shape of each
// conduit code, orifice and weir openings, transect lines and the filter,
// and the default scheme's rule text.
#include <gtest/gtest.h>

#include <functional>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Support/Sandbox.h"
#include "inputfile/XsectSections.h"
#include "services/SysData.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::LinkOf;
using vtest::Named;

namespace {

const std::wstring kXsectHead =
    L"\n[XSECTIONS]\n"
    L";;Link            Shape         Geom1             Geom2       Geom3       Geom4       Barrels     涵洞         \n"
    L";;--------------- ------------- ----------------- ----------- ----------- ----------- ----------- -----------\n";

class XsectSectionsTest : public testing::Test {
 protected:
  void SetUp() override { m_dm.m_pSysData = &m_lib; }
  // A conduit P with the cross-section `set` makes of the default one.
  void Conduit(std::function<void(CEDLink::CEDXsect&)> set, const wchar_t* culvert = L"") {
    CEDLink conduit = LinkOf<CEDLink>(L"P", L"J1", L"J2");
    CEDLink::CEDXsect xs = conduit.GetxsectClass();
    set(xs);
    conduit.SetxsectClass(xs);
    conduit.SetCulvertCode(culvert);
    m_dm.m_arrLink.RemoveAll();
    Append(m_dm.m_arrLink, conduit);
  }
  std::wstring Xsections() const { return vtest::InpSectionText(m_dm, {WriteXsections}); }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
  CSysData m_lib;
};

TEST_F(XsectSectionsTest, ConduitShapesByCode) {
  struct Case {
    std::function<void(CEDLink::CEDXsect&)> set;
    const wchar_t* row;
  };
  const Case cases[] = {
      {[](CEDLink::CEDXsect& x) { x.SetGeom1(0.6); },
       L"P                 CIRCULAR      0.6               0.0         0           0           1                      "},
      {[](CEDLink::CEDXsect& x) { x.SetGeom1(0.6); x.SetDeposThick(0.1); },
       L"P                 FILLED_CIRCULAR 0.6               0.1         0           0           1                      "},
      {[](CEDLink::CEDXsect& x) { x.SetShapeType(eXsectRectClosed); x.SetGeom1(2.0); x.SetGeom2(1.2); x.SetDeposThick(0.5); },
       L"P                 RECT_CLOSED   1.5               1.2         0           0           1                      "},
      {[](CEDLink::CEDXsect& x) { x.SetShapeType(eXsectRectOpen); x.SetGeom1(2.0); x.SetGeom2(3.0); x.SetBarrels(2); },
       L"P                 RECT_OPEN     2                 3           0           0           2                      "},
      // the transect's name stands in the 17 bytes of Geom1
      {[](CEDLink::CEDXsect& x) { x.SetTransSect(L"河道断面"); },
       L"P                 IRREGULAR     河道断面          0           0           0           1                      "},
      // a custom shape: the height and the shape curve
      {[](CEDLink::CEDXsect& x) { x.SetShapeType(eXsectCustom); x.SetGeom1(1.5); x.SetCurShape(L"蛋形"); },
       L"P                 CUSTOM        1.5               蛋形        0           0           1                      "},
      // every other code: its keyword and its four sizes
      {[](CEDLink::CEDXsect& x) { x.SetShapeType(eXsectTrapezoidal); x.SetGeom1(1.0); x.SetGeom2(2.0); x.SetGeom3(0.5); x.SetGeom4(1.5); },
       L"P                 TRAPEZOIDAL   1                 2           0.5         1.5         1                      "},
      {[](CEDLink::CEDXsect& x) { x.SetShapeType(eXsectEggShaped); x.SetGeom1(1.2); },
       L"P                 EGG           1.2               0           0           0           1                      "},
      {[](CEDLink::CEDXsect& x) { x.SetShapeType(eXsectForceMain); x.SetGeom1(0.5); x.SetGeom2(120.0); },
       L"P                 FORCE_MAIN    0.5               120         0           0           1                      "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Conduit(c.set);
    EXPECT_EQ(Xsections(), kXsectHead + c.row + L"\n");
  }
  // the culvert code closes the row
  Conduit([](CEDLink::CEDXsect& x) { x.SetGeom1(0.6); }, L"5");
  EXPECT_EQ(Xsections(), kXsectHead + L"P                 CIRCULAR      0.6               0.0         0           0           1           5          \n");
  // the transect column takes 17 bytes
  Conduit([](CEDLink::CEDXsect& x) { x.SetTransSect(L"河道断面"); });
  EXPECT_NE(vtest::InpSectionBytes(m_dm, {WriteXsections}).find(" \xBA\xD3\xB5\xC0\xB6\xCF\xC3\xE6          0 "), std::string::npos);
}

TEST_F(XsectSectionsTest, ConduitShapesTheEngineCannotReadAreLogged) {
  vtest::LogCapture log;
  // an irregular section without a transect: the column keeps its place
  Conduit([](CEDLink::CEDXsect& x) { x.SetTransSect(L""); x.SetBarrels(3); });
  EXPECT_EQ(Xsections(), kXsectHead + L"P                 IRREGULAR     \"\"                0           0           0           3                      \n");
  EXPECT_NE(log.Text().find(L"管段P的横断面未指定"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"管段P为不规则断面, 引擎只按1个管道计算"), std::wstring::npos);
  // a code outside the shapes: CIRCULAR without sizes
  Conduit([](CEDLink::CEDXsect& x) { x.SetShapeType(static_cast<XsectType>(30)); x.SetGeom1(2.0); });
  EXPECT_EQ(Xsections(), kXsectHead + L"P                 CIRCULAR                                    0           0           1                      \n");
  EXPECT_NE(log.Text().find(L"管段P的断面形状代码30无效"), std::wstring::npos);
}

TEST_F(XsectSectionsTest, OrificeAndWeirOpenings) {
  EXPECT_EQ(Xsections(), L"");
  CEDWeir weir = LinkOf<CEDWeir>(L"W0", L"J1", L"J2");
  weir.SetHight(0.8);
  weir.SetLength(2.5);
  weir.SetSlope(0.5);
  for (int type : {0, 1, 2, 3, 7}) {
    weir.SetId(CString(L"W") + static_cast<wchar_t>(L'0' + type));
    weir.SetWeirType(static_cast<WeirType>(type));
    Append(m_dm.m_arrWeir, weir);
  }
  // a V-notch is a triangle 2 x height x side slope wide at the top
  const std::wstring weirRows =
      L"W0                RECT_OPEN     0.8               2.5         0.5         0.5                                \n"
      L"W1                RECT_OPEN     0.8               2.5         0.5         0.5                                \n"
      L"W2                TRIANGULAR    0.8               0.8         0.5         0.5                                \n"
      L"W3                TRAPEZOIDAL   0.8               2.5         0.5         0.5                                \n"
      L"W7                RECT_OPEN     0.8               2.5         0.5         0.5                                \n";
  EXPECT_EQ(Xsections(), kXsectHead + weirRows);

  CEDOrifice orifice = LinkOf<CEDOrifice>(L"OR1", L"J1", L"J2");
  orifice.SetHight(0.4);
  orifice.SetWidth(0.6);
  Append(m_dm.m_arrOrifice, orifice);
  orifice.SetId(L"OR2");
  orifice.SetShape(eXsectRectClosed);
  Append(m_dm.m_arrOrifice, orifice);
  Conduit([](CEDLink::CEDXsect& x) { x.SetGeom1(0.6); });
  EXPECT_EQ(Xsections(), kXsectHead +
                             L"P                 CIRCULAR      0.6               0.0         0           0           1                      \n"
                             L"OR1               CIRCULAR      0.4               0           0           0                                  \n"
                             L"OR2               RECT_CLOSED   0.4               0.6         0           0                                  \n" +
                             weirRows);

  // a V-notch without a side slope has no width: logged
  m_dm.m_arrWeir[2].SetSlope(0.0);
  vtest::LogCapture log;
  Xsections();
  EXPECT_NE(log.Text().find(L"V形堰W2的顶宽为0"), std::wstring::npos);
}

TEST_F(XsectSectionsTest, TransectLinesOfTheTransectsConduitsName) {
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteTransects}), L"");
  CEDTransSection t = Named<CEDTransSection>(L"T1");
  AcArray<double> stations, elevations;
  for (int i = 0; i < 12; ++i) {
    stations.append(i * 2.0);
    elevations.append(i == 0 || i == 11 ? 3.0 : 1.0 + i * 0.01);
  }
  t.SetSiteArr(stations, elevations);
  t.SetdLeftCoast(0.05);
  t.SetdRightCoast(0.06);
  t.SetdChannel(0.03);
  t.SetdLeft(2.0);
  t.SetdRight(20.0);
  t.SetdCurve(1.2);
  t.SetdSt(1.5);
  t.SetdElev(0.25);
  Append(m_lib.m_arrTransSection, t);
  Append(m_lib.m_arrTransSection, Named<CEDTransSection>(L"UNUSED"));
  // nothing names a transect: the header alone
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteTransects}), L"\n[TRANSECTS]\n");

  Conduit([](CEDLink::CEDXsect& x) { x.SetTransSect(L"t1"); });
  // X1 name stations left right 0 0 0 meander station-factor offset
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteTransects}),
            L"\n[TRANSECTS]\n"
            L"NC  0.05      0.06      0.03                                                                           \n"
            L"X1  T1        12        2         20        0.0       0.0       0.0       1.2       1.5       0.25     \n"
            L"GR  3         0         1.01      2         1.02      4         1.03      6         1.04      8        \n"
            L"GR  1.05      10        1.06      12        1.07      14        1.08      16        1.09      18       \n"
            L"GR  1.1       20        3         22                                                                   \n"
            L"\n");

  // stations and elevations of different lengths: no points
  CEDTransSection& uneven = m_lib.m_arrTransSection[0];
  uneven = CEDTransSection();
  uneven.SetId(L"T1");
  ASSERT_EQ(vtest::LoadRecordXml(uneven, "<Root><SiteArr>0,10,25</SiteArr><ElevArr>5,1</ElevArr></Root>"), 1);
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteTransects}),
            L"\n[TRANSECTS]\n"
            L"NC  0.01      0.01      0.01                                                                           \n"
            L"X1  T1        0         0         0         0.0       0.0       0.0       0         0         0        \n"
            L"\n");
}

TEST_F(XsectSectionsTest, ControlsWriteTheDefaultSchemeAsFreeText) {
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteControls}), L"");
  CEDCtrlScheme other(L"其他");
  other.SetCtrlStr(L"RULE X\n");
  Append(m_lib.m_arrCtrlScheme, other);
  CEDCtrlScheme scheme(L"方案 A");
  scheme.SetCtrlStr(L"RULE R1\r\nIF NODE J1 DEPTH > 2\nTHEN PUMP P1 STATUS = ON\n[FILES]\n");
  Append(m_lib.m_arrCtrlScheme, scheme);
  // no default scheme: the header alone
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteControls}), L"\n[CONTROLS]\n");
  // found ignoring case; a carriage return passes, a line opening a section goes behind ";"
  m_dm.SetDefaultCtrl(L"方案 a");
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteControls}),
            L"\n[CONTROLS]\n"
            L";方案 A\n"
            L"RULE R1\r\n"
            L"IF NODE J1 DEPTH > 2\n"
            L"THEN PUMP P1 STATUS = ON\n"
            L";[FILES]\n"
            L"\n");
}

}  // namespace
