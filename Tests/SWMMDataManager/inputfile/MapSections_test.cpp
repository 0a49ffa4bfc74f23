// The map sections: tags, node coordinates, the empty vertices, polygons and
// rain gage symbols.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Win/CodePage.h"
#include "inputfile/MapSections.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::LinkOf;
using vtest::Named;

namespace {

// WriteNodeXY must print this head even when no row follows, so it stands apart: the test compares
// it once alone and once as the prefix of the rows. The empty line before the header belongs to
// the section.
const std::wstring kCoordinatesHead =
    L"\n[COORDINATES]\n"
    L";;节点            X坐标               Y坐标              \n"
    L";;--------------- ------------------- -------------------\n";

// The z of 9.0 has no column in the rows, so a writer that mixed up the coordinates would show a
// stray 9. T can be any type with SetPtPosi; the tests use it for nodes and gages alike.
template <class T>
T At(const wchar_t* id, double x, double y) {
  T item = Named<T>(id);
  item.SetPtPosi(AcGePoint3d(x, y, 9.0));
  return item;
}

// gtest builds a new fixture for every TEST_F, so each test starts from an empty data manager and
// fills only the lists that its section reads.
class MapSectionsTest : public testing::Test {
 protected:
  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
};

TEST_F(MapSectionsTest, TagsOfDefinedObjects) {
  CEDGage gage = Named<CEDGage>(L"G1");
  // The blanks around the text are trimmed: the row holds the bare tag, with no quotes.
  gage.SetTag(L" 北区 ");
  Append(m_dm.m_arrGage, gage);
  CEDNode blank = Named<CEDNode>(L"J1");
  // The weir below starts at J1, so the file does define this node; only its all-blank tag keeps
  // it out of the rows.
  blank.SetTag(L"   ");
  Append(m_dm.m_arrNode, blank);
  CEDNode unreached = Named<CEDNode>(L"J9");  // not in the file: no tag
  unreached.SetTag(L"x");
  Append(m_dm.m_arrNode, unreached);
  CEDOutfall outfall = Named<CEDOutfall>(L"OUT");
  // A tag with an inner space is quoted, so that it stays one field when the row is split at
  // blanks.
  outfall.SetTag(L"river mouth");
  Append(m_dm.m_arrOutfall, outfall);
  // In a name, unlike in a tag, the space becomes an underscore: "W 1" is written W_1. The weir
  // also makes J1 and OUT nodes that the file defines.
  CEDWeir weir = LinkOf<CEDWeir>(L"W 1", L"J1", L"OUT");
  weir.SetTag(L"T");
  Append(m_dm.m_arrWeir, weir);
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteTags}),
            L"\n[TAGS]\n"
            L"Gage       G1                   北区                  \n"
            L"Node       OUT                  \"river mouth\"       \n"
            L"Link       W_1                  T                   \n");
}

TEST_F(MapSectionsTest, CoordinatesOfTheNodesTheFileDefines) {
  // The two values pin the number format. 1234.5678 comes out as 1234.568, yet -0.0004 survives,
  // which rounding to three decimals would have lost; seven significant digits give both.
  Append(m_dm.m_arrNode, At<CEDNode>(L"J1", 1234.5678, -0.0004));
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteNodeXY}), kCoordinatesHead);  // no link reaches it

  Append(m_dm.m_arrNode, At<CEDNode>(L"J2", 1, 2));
  Append(m_dm.m_arrOutfall, At<CEDOutfall>(L"OUT", 3, 4));
  // The rows go by kind, not by the order of these calls: the storage unit is appended before the
  // divider but written after it.
  Append(m_dm.m_arrStorage, At<CEDStorage>(L"雨水池", 5, 6));
  Append(m_dm.m_arrDivider, At<CEDDivider>(L"D1", 7, 8));
  Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P1", L"j1", L"雨水池"));  // "j1" is J1 for the engine
  // The only link at D1 is an orifice, so conduits are not the only links that define a node.
  Append(m_dm.m_arrOrifice, LinkOf<CEDOrifice>(L"O1", L"D1", L"雨水池"));
  // an outfall that only a subcatchment drains to is still defined
  CEDSubcatch sc = Named<CEDSubcatch>(L"S1");
  sc.SetOutNode(L"OUT");
  Append(m_dm.m_arrSubcatchYS, sc);
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteNodeXY}),
            kCoordinatesHead +
                L"J1                1234.568            -0.0004            \n"
                L"OUT               3                   4                  \n"
                L"D1                7                   8                  \n"
                L"雨水池               5                   6                  \n");
}

TEST_F(MapSectionsTest, VerticesHoldNoRows) {
  // A link is present, so the header is due; the rows stay away because no vertices are written
  // for it.
  Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P1", L"A", L"B"));
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteLinkXY}),
            L"\n[VERTICES]\n"
            L";;管段            X坐标               Y坐标              \n"
            L";;--------------- ------------------- -------------------\n");
}

TEST_F(MapSectionsTest, PolygonsOfSubcatchments) {
  // With no subcatchment at all the section vanishes, header included.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteSubCatchXY}), L"");
  CEDSubcatch sc = Named<CEDSubcatch>(L"地块");
  AcGePoint3dArray bounds;
  // The corners are (0, 0), (1, 10.5), (2, 21) and (3, 31.5). A closed polygon would show as a
  // fifth row repeating the first.
  for (int i = 0; i < 4; ++i) bounds.append(AcGePoint3d(i, 10.5 * i, 0));
  sc.SetBounds(bounds);
  Append(m_dm.m_arrSubcatchYS, sc);
  Append(m_dm.m_arrSubcatchYS, Named<CEDSubcatch>(L"S2"));  // no boundary: no row
  // the name field is 17 bytes in the file; the polygon is not closed
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteSubCatchXY}),
            L"\n[Polygons]\n"
            L";;子汇水面积      X坐标               Y坐标              \n"
            L";;--------------- ------------------- -------------------\n"
            L"地块              0                   0                  \n"
            L"地块              1                   10.5               \n"
            L"地块              2                   21                 \n"
            L"地块              3                   31.5               \n");
}

TEST_F(MapSectionsTest, SymbolsOfRainGages) {
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteRainGageXY}), L"");
  // A gage needs no link or subcatchment to be written, unlike a node.
  Append(m_dm.m_arrGage, At<CEDGage>(L"北区雨量", 1234.5678, -0.0004));
  // The raw bytes are kept because the column check below counts bytes: the four characters of the
  // name take eight bytes in the ANSI file.
  const std::string bytes = vtest::InpSectionBytes(m_dm, {WriteRainGageXY});
  EXPECT_EQ(vtest::AnsiText(bytes),
            L"\n[SYMBOLS]\n"
            L";;雨量计             X坐标                Y坐标               \n"
            L";;---------------    -------------------  ------------------- \n"
            L"北区雨量             1234.568             -0.0004             \n");
  // the X value starts at byte column 22 of the row
  const std::string row = bytes.substr(bytes.rfind("\r\n", bytes.size() - 3) + 2);
  // find counts from 0, so index 21 is column 22. Counted in characters, the same value would
  // start four places earlier.
  EXPECT_EQ(row.find("1234.568"), 21u);
}

}  // namespace
