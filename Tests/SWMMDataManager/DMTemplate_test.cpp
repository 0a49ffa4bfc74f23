// The library files: the three section layouts, shared files, versions,
// repeated IDs and names, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <string>

#include "DMTemplate.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Win/CodePage.h"
#include "entities/Aquifer.h"
#include "entities/Curve.h"
#include "entities/Landuse.h"
#include "entities/LidControl.h"
#include "entities/TimeSeries.h"
#include "services/Log.h"

namespace {

using SysEntity::CEDAquifer;
using SysEntity::CEDCityRainData;
using SysEntity::CEDCtrlScheme;
using SysEntity::CEDLanduse;
using SysEntity::CEDLanduseSln;
using SysEntity::CEDLidControl;
using SysEntity::CEDLidControlSln;
using SysEntity::CEDPumpCurveEdit;
using SysEntity::CEDTimeSeries;

using Schemes = CArray<CEDCtrlScheme, CEDCtrlScheme&>;

// The elements whose content is a record's own: shown as name(ID).
const std::set<std::string> kRecordElements = {"Record", "Solution", "LidControlSolution", "City", "LandUseSolution"};

// The keys are tried in this order and the first child present wins, even if its text is empty. A
// record with both an ID and a SolutionName is therefore labelled by its ID, and one with none of
// the three as "?".
std::string RecordLabel(const pugi::xml_node& record) {
  for (const char* key : {"ID", "SolutionName", "CityName"}) {
    if (pugi::xml_node id = record.child(key)) return id.text().get();
  }
  return "?";
}

// The element tree of a file: name, attributes in [], a leaf's text after
// "=", children in {}; records as name(ID).
std::string Shape(const pugi::xml_node& e) {
  std::string out = e.name();
  // The descent stops at a record, so the layout tests do not depend on which fields a record
  // writes.
  if (kRecordElements.count(out)) return out + "(" + RecordLabel(e) + ")";
  // Attributes keep their order in the file, giving for example ZelData[ProductVersion=3.0].
  std::string attrs;
  for (pugi::xml_attribute a : e.attributes()) attrs += (attrs.empty() ? "" : ",") + std::string(a.name()) + "=" + a.value();
  if (!attrs.empty()) out += "[" + attrs + "]";
  std::string kids;
  for (pugi::xml_node c : e.children()) {
    // Text and comment nodes have no element name to show and are passed over.
    if (c.type() == pugi::node_element) kids += (kids.empty() ? "" : ",") + Shape(c);
  }
  // An element with child elements is shown by these alone; text of its own next to them does not
  // appear.
  if (!kids.empty()) return out + "{" + kids + "}";
  // Blanks in the text are kept, so a padded default item reads "DefItem=  A2 ", while an empty
  // one is just "DefItem".
  return e.text().empty() ? out : out + "=" + e.text().get();
}

CEDAquifer Aquifer(const wchar_t* id, double porosity) {
  CEDAquifer a;
  a.SetId(id);
  a.SetPorosity(porosity);
  return a;
}

CEDPumpCurveEdit Curve(const wchar_t* id, SysEntity::ZelTypeDef kind, const wchar_t* desc = L"") {
  CEDPumpCurveEdit c;
  c.SetId(id);
  c.SetType(kind);
  c.SetDesc(desc);
  return c;
}

CEDCtrlScheme Scheme(const wchar_t* id, const wchar_t* text) {
  CEDCtrlScheme s(id);
  s.SetCtrlStr(text);
  return s;
}

// Each solution holds exactly one control. Its ID then tells which of two solutions with the same
// name was kept.
CEDLidControlSln LidSolution(const wchar_t* name, const wchar_t* control) {
  CEDLidControl c;
  c.SetId(control);
  CArray<CEDLidControl> controls;
  controls.Add(c);
  CEDLidControlSln s;
  s.SetName(name);
  s.SetLidControlArray(controls);
  return s;
}

// Wraps the output parameter, so that a test can count or index the names directly in an
// expectation.
CStringArray LidControlNames(const CEDLidControlSln& s) {
  CStringArray names;
  s.GetRecordNameArray(names);
  return names;
}

// Appends a made record (CArray<T, T&>::Add takes only lvalues).
template <class T, class ARG>
void Push(CArray<T, ARG>& items, T item) {
  // The by-value parameter has a name and is therefore an lvalue, even when the caller passed a
  // temporary.
  items.Add(item);
}

// Joins the IDs in list order, so a single comparison covers number, order and content. An empty
// list gives an empty text.
template <class T, class ARG>
std::wstring Ids(const CArray<T, ARG>& items) {
  std::wstring out;
  for (const T& item : items) out += (out.empty() ? L"" : L",") + item.GetId().str();
  return out;
}

// The same for solutions, which are known by a name instead of an ID.
template <class T, class ARG>
std::wstring Names(const CArray<T, ARG>& items) {
  std::wstring out;
  for (const T& item : items) out += (out.empty() ? L"" : L",") + item.GetName().str();
  return out;
}

// Google Test builds a new fixture object for each test, so each one works through its own
// m_folder member. Files are addressed by bare name and the helpers add the folder.
class LibraryFileTest : public testing::Test {
 protected:
  // The Windows form of the path, as the library functions under test take it.
  CString Path(const wchar_t* name) const { return m_folder.Win(name); }
  std::string Bytes(const wchar_t* name) const { return vtest::ReadFileBytes(Path(name)); }
  // A fatal assertion needs a function returning void. It ends only this helper, so the calling
  // test goes on after a failed write.
  void Write(const wchar_t* name, const std::string& bytes) const { ASSERT_TRUE(vtest::WriteFileBytes(Path(name), bytes)); }
  // The file's element tree; "" when it does not parse.
  std::string Tree(const wchar_t* name) const {
    // The file is parsed here independently of the code under test, so an error shared by its
    // writer and reader still shows in the tree.
    pugi::xml_document doc;
    if (!doc.load_file(m_folder.Native(name).c_str())) return "";
    return Shape(doc.document_element());
  }

  // Win() and Native() give two spellings of the same file: the first for the library functions,
  // the second for pugixml and std::filesystem.
  vtest::SandboxFolder m_folder;
};

// ---------------------------------------------------------------------------
// Layouts

TEST_F(LibraryFileTest, PlainSectionLayoutAndRoundTrip) {
  // The last argument of the exchange functions chooses the direction: 0 saves, 1 loads.
  CArray<CEDAquifer, CEDAquifer&> aquifers;
  Push(aquifers, Aquifer(L"A1", 0.4));
  Push(aquifers, Aquifer(L"A2", 0.45));
  CString defItem = L"  A2 ";
  ASSERT_EQ(ExchangeEntsXml(Path(L"lib.lctr"), SysEntity::eAquifer, aquifers, defItem, 0), 1);
  // Saving trims the caller's text only in memory. The file still gets it with its blanks, as the
  // tree on the next line shows.
  EXPECT_EQ(defItem, L"A2");
  EXPECT_EQ(Tree(L"lib.lctr"), "ZelData{eAquifer{DefItem=  A2 ,Records{Record(A1),Record(A2)}}}");

  CArray<CEDAquifer, CEDAquifer&> loaded;
  // A record already in the list shows that loading replaces the content and does not append to
  // it.
  Push(loaded, Aquifer(L"Old", 0.1));
  CString loadedDef;
  ASSERT_EQ(ExchangeEntsXml(Path(L"lib.lctr"), SysEntity::eAquifer, loaded, loadedDef, 1), 1);
  // The blanks in the file are removed on loading too.
  EXPECT_EQ(loadedDef, L"A2");
  EXPECT_EQ(Ids(loaded), L"A1,A2");
  EXPECT_DOUBLE_EQ(loaded[1].GetPorosity(), 0.45);
  EXPECT_EQ(loaded[0].GetType(), SysEntity::eAquifer);

  // save, load, save: the same bytes
  ASSERT_EQ(ExchangeEntsXml(Path(L"a.lctr"), SysEntity::eAquifer, loaded, loadedDef, 0), 1);
  ASSERT_EQ(ExchangeEntsXml(Path(L"a.lctr"), SysEntity::eAquifer, loaded, loadedDef, 1), 1);
  // The reference is a.lctr and not lib.lctr, since the default item in lib.lctr still has the
  // blanks that loading removed.
  ASSERT_EQ(ExchangeEntsXml(Path(L"b.lctr"), SysEntity::eAquifer, loaded, loadedDef, 0), 1);
  EXPECT_EQ(Bytes(L"a.lctr"), Bytes(L"b.lctr"));
}

TEST_F(LibraryFileTest, VersionedSectionLayoutOfEachKind) {
  CArray<CEDLidControlSln> lids;
  // Each kind has its own pair of element names around its entries: LidControlSolutions with
  // LidControlSolution, Citys with City, LandUseSolutions with LandUseSolution. The version
  // attribute is the same for all three.
  Push(lids, LidSolution(L"S1", L"L1"));
  ASSERT_EQ(SaveSlnsToXml(Path(L"lid.lctr"), SysEntity::eLidControl, lids), 1);
  EXPECT_EQ(Tree(L"lid.lctr"), "ZelData[ProductVersion=3.0]{eLidControl{LidControlSolutions{LidControlSolution(S1)}}}");

  CEDTimeSeries series;
  series.SetId(L"R1");
  CArray<CEDTimeSeries> seriesList;
  seriesList.Add(series);
  CEDCityRainData city;
  city.SetName(L"北京");
  city.SetTimeSeriesArray(seriesList);
  CArray<CEDCityRainData> cities;
  cities.Add(city);
  // Rain data goes through ExchangeSlnsXml, which writes the version attribute when saving just as
  // SaveSlnsToXml does.
  ASSERT_EQ(ExchangeSlnsXml(Path(L"雨量数据.scsi"), SysEntity::eTimeSeries, cities, 0), 1);
  EXPECT_EQ(Tree(L"雨量数据.scsi"), "ZelData[ProductVersion=3.0]{eTimeSeries{Citys{City(北京)}}}");

  CEDLanduse use;
  use.SetId(L"U1");
  CArray<CEDLanduse> uses;
  uses.Add(use);
  CEDLanduseSln landuse;
  landuse.SetName(L"方案");
  landuse.SetLanduseArr(uses);
  CArray<CEDLanduseSln> landuses;
  landuses.Add(landuse);
  ASSERT_EQ(SaveSlnsToXml(Path(L"plut"), SysEntity::eLandUse, landuses), 1);
  EXPECT_EQ(Tree(L"plut"), "ZelData[ProductVersion=3.0]{eLandUse{LandUseSolutions{LandUseSolution(方案)}}}");

  // each loads back with its records
  CArray<CEDLidControlSln> lidsBack;
  ASSERT_EQ(LoadSlnsFromXml(Path(L"lid.lctr"), SysEntity::eLidControl, lidsBack), 1);
  // The size is asserted before the first element is used, so that a failed load ends the test
  // here instead of indexing an empty array.
  ASSERT_EQ(lidsBack.GetSize(), 1);
  EXPECT_EQ(lidsBack[0].GetName(), L"S1");
  EXPECT_EQ(LidControlNames(lidsBack[0]).GetSize(), 1);
  CArray<CEDCityRainData> citiesBack;
  ASSERT_EQ(ExchangeSlnsXml(Path(L"雨量数据.scsi"), SysEntity::eTimeSeries, citiesBack, 1), 1);
  CStringArray seriesNames;
  ASSERT_EQ(citiesBack.GetSize(), 1);
  citiesBack[0].GetRecordNameArray(seriesNames);
  EXPECT_EQ(citiesBack[0].GetName(), L"北京");
  ASSERT_EQ(seriesNames.GetSize(), 1);
  EXPECT_EQ(seriesNames[0], L"R1");
  CArray<CEDLanduseSln> landusesBack;
  ASSERT_EQ(LoadSlnsFromXml(Path(L"plut"), SysEntity::eLandUse, landusesBack), 1);
  ASSERT_EQ(landusesBack.GetSize(), 1);
  // Land use is compared through the type's own equality, not by name and count as the other two
  // kinds.
  EXPECT_TRUE(landusesBack[0] == landuse);
}

TEST_F(LibraryFileTest, ControlSchemesRewriteTheWholeFile) {
  // The old file holds a version, a section of another kind and an earlier scheme. None of them
  // may survive the save, unlike in the section files, where a save leaves the other sections in
  // place.
  Write(L"控制规则.ctrl",
        "<ZelData ProductVersion=\"3.0\"><eAquifer><Records><Record><ID>A</ID></Record></Records></eAquifer>"
        "<ControlRuleSolution><DefItem>Old</DefItem><Solutions><Solution><ID>Old</ID></Solution></Solutions>"
        "</ControlRuleSolution></ZelData>");
  Schemes schemes;
  Push(schemes, Scheme(L"C1", L"first"));
  Push(schemes, Scheme(L"C2", L""));
  Push(schemes, Scheme(L"C1", L"second"));  // repeated ID: not written
  Push(schemes, Scheme(L"c1", L""));        // case counts: written
  CString defItem = L" C2\t";
  ASSERT_EQ(ExchangeCtrlSchemesXml(Path(L"控制规则.ctrl"), SysEntity::eCtrlStr, schemes, defItem, 0), 1);
  EXPECT_EQ(defItem, L"C2");
  // Three of the four schemes are in the file, in list order, and the root has lost its version
  // attribute.
  EXPECT_EQ(Tree(L"控制规则.ctrl"),
            "ZelData{ControlRuleSolution{DefItem= C2\t,Solutions{Solution(C1),Solution(C2),Solution(c1)}}}");

  Schemes loaded;
  CString loadedDef;
  // Loading with kNoType is accepted here, whereas ExchangeEntsXml refuses it: the section name
  // does not depend on the kind asked for.
  ASSERT_EQ(ExchangeCtrlSchemesXml(Path(L"控制规则.ctrl"), SysEntity::kNoType, loaded, loadedDef, 1), 1);
  EXPECT_EQ(Ids(loaded), L"C1,C2,c1");
  // The text shows that the first of the two C1 schemes was the one written.
  EXPECT_EQ(loaded[0].GetCtrlStr(), L"first");
  EXPECT_EQ(loaded[0].GetType(), SysEntity::eCtrlStr);  // -1 keeps the scheme's own kind
  EXPECT_EQ(loadedDef, L"C2");
}

// ---------------------------------------------------------------------------
// Shared files

TEST_F(LibraryFileTest, SavingAquifersKeepsTheLidSolutionsAndTheVersion) {
  CArray<CEDLidControlSln> lids;
  Push(lids, LidSolution(L"S1", L"L1"));
  Push(lids, LidSolution(L"S2", L"L2"));
  // The LID solutions go first, so the file already has its version and a foreign section when the
  // aquifers arrive.
  ASSERT_EQ(SaveSlnsToXml(Path(L"LID控制.lctr"), SysEntity::eLidControl, lids), 1);

  CArray<CEDAquifer> aquifers;
  Push(aquifers, Aquifer(L"Old", 0.1));
  CString defItem;
  // This first save adds the aquifer section. The second one, with another list, has to replace
  // it: Old must be gone and only one eAquifer may remain.
  ASSERT_EQ(ExchangeEntsXml(Path(L"LID控制.lctr"), SysEntity::eAquifer, aquifers, defItem, 0), 1);
  aquifers.RemoveAll();
  Push(aquifers, Aquifer(L"A1", 0.2));
  Push(aquifers, Aquifer(L"A2", 0.3));
  defItem = L"A1";
  ASSERT_EQ(ExchangeEntsXml(Path(L"LID控制.lctr"), SysEntity::eAquifer, aquifers, defItem, 0), 1);
  EXPECT_EQ(Tree(L"LID控制.lctr"),
            "ZelData[ProductVersion=3.0]{eLidControl{LidControlSolutions{LidControlSolution(S1),"
            "LidControlSolution(S2)}},eAquifer{DefItem=A1,Records{Record(A1),Record(A2)}}}");

  // Loading with the version check proves that the aquifer saves left the attribute usable, not
  // just the section.
  CArray<CEDLidControlSln> lidsBack;
  ASSERT_EQ(LoadSlnsFromXml(Path(L"LID控制.lctr"), SysEntity::eLidControl, lidsBack), 1);
  EXPECT_EQ(Names(lidsBack), L"S1,S2");

  // and saving the LID solutions keeps the aquifers
  lids.RemoveAt(0);
  // The section is replaced where it stands: S1 disappears, and eLidControl still comes before
  // eAquifer.
  ASSERT_EQ(SaveSlnsToXml(Path(L"LID控制.lctr"), SysEntity::eLidControl, lids), 1);
  EXPECT_EQ(Tree(L"LID控制.lctr"),
            "ZelData[ProductVersion=3.0]{eLidControl{LidControlSolutions{LidControlSolution(S2)}},"
            "eAquifer{DefItem=A1,Records{Record(A1),Record(A2)}}}");
}

TEST_F(LibraryFileTest, ASaveIntoAFileThatDoesNotLoadLeavesIt) {
  // A file that exists but cannot be used makes the save fail, even when it is empty. A file that
  // does not exist is simply created, as the other tests do with their first save.
  const std::string damaged[] = {
      "not xml at all",
      "<ZelData><eAquifer><Records>",  // cut short
      "<Other><eLidControl/></Other>",  // another root
      "",
  };
  CArray<CEDAquifer> aquifers;
  Push(aquifers, Aquifer(L"A1", 0.2));
  CArray<CEDLidControlSln> lids;
  Push(lids, LidSolution(L"S1", L"L1"));
  for (size_t i = 0; i < std::size(damaged); ++i) {
    SCOPED_TRACE(i);
    Write(L"f.lctr", damaged[i]);
    CString defItem;
    // The three saving calls run on the same file one after the other, so the single comparison at
    // the end catches a write by any of them.
    EXPECT_EQ(ExchangeEntsXml(Path(L"f.lctr"), SysEntity::eAquifer, aquifers, defItem, 0), 0);
    EXPECT_EQ(SaveSlnsToXml(Path(L"f.lctr"), SysEntity::eLidControl, lids), 0);
    EXPECT_EQ(ExchangeSlnsXml(Path(L"f.lctr"), SysEntity::eLidControl, lids, 0), 0);
    // Bytes are compared because Tree gives "" for whatever does not parse and would not notice a
    // change.
    EXPECT_EQ(Bytes(L"f.lctr"), damaged[i]);
  }
}

// ---------------------------------------------------------------------------
// Versions

TEST_F(LibraryFileTest, VersionsDecideTheCheckedLoadOnly) {
  // The checked load wants the attribute to be exactly 3.0: a higher version is refused just like
  // a lower one, an empty one or none.
  const struct {
    // Only the start of the document, with the root left open; the loop adds the section and the
    // closing tag.
    const char* root;
    int checked;  // LoadSlnsFromXml's result
  } cases[] = {
      {"<ZelData ProductVersion=\"3.0\">", 1},
      {"<ZelData ProductVersion=\"3.1\">", 0},
      {"<ZelData ProductVersion=\"2.0\">", 0},
      {"<ZelData ProductVersion=\"\">", 0},
      {"<ZelData>", 0},                                        // no version
      {"<ZelData><ProductVersion>3.0</ProductVersion>", 0},  // not an attribute
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Write(L"lid.lctr", std::string(cases[i].root) +
                           "<eLidControl><LidControlSolutions><LidControlSolution><SolutionName>S</SolutionName>"
                           "</LidControlSolution></LidControlSolutions></eLidControl></ZelData>");
    CArray<CEDLidControlSln> checked;
    // The record put in beforehand tells the outcomes apart: a refused load leaves Kept, an
    // accepted one replaces it by S.
    Push(checked, LidSolution(L"Kept", L"L"));
    EXPECT_EQ(LoadSlnsFromXml(Path(L"lid.lctr"), SysEntity::eLidControl, checked), cases[i].checked);
    EXPECT_EQ(Names(checked), cases[i].checked ? L"S" : L"Kept");

    CArray<CEDLidControlSln> unchecked;
    Push(unchecked, LidSolution(L"Kept", L"L"));
    // The same file through the unchecked function: it loads whatever the version says.
    EXPECT_EQ(ExchangeSlnsXml(Path(L"lid.lctr"), SysEntity::eLidControl, unchecked, 1), 1);
    EXPECT_EQ(Names(unchecked), L"S");
  }
}

TEST_F(LibraryFileTest, TheVersionGoesToTheDebugLog) {
  CLog* log = AfxGetCLog();
  // The log is shared beyond this test, so its level is remembered here and put back at the end.
  const int level = log->GetLogLevel();
  // The version is logged at debug level, so the level must let such lines through.
  log->SetLogLevel(CLog::kDebug);
  // The first parameter is a format. Passing the path as an argument keeps a percent sign in it
  // from being taken as part of the format.
  log->SetLogFile(L"%s", Path(L"swmm.log"));
  // The version contains a format sequence on purpose. It must reach the log unchanged, which
  // shows that the value is written as data and not used as a format.
  Write(L"lid.lctr", "<ZelData ProductVersion=\"3.1%s\"/>");
  CArray<CEDLidControlSln> lids;
  EXPECT_EQ(LoadSlnsFromXml(Path(L"lid.lctr"), SysEntity::eLidControl, lids), 0);
  // The log is taken off this file before the text is read back.
  log->SetLogFile(L"");
  log->SetLogLevel(level);
  const std::string text = Bytes(L"swmm.log");
  EXPECT_NE(text.find("DMTemplate.cpp:"), std::string::npos) << text;
  // The value ends its log line, and the line ends with CR LF.
  EXPECT_NE(text.find("| 3.1%s\r\n"), std::string::npos) << text;
}

// ---------------------------------------------------------------------------
// Repeated IDs and names

TEST_F(LibraryFileTest, RepeatedIdsInAPlainSectionBothStay) {
  CArray<CEDPumpCurveEdit> curves;
  // The descriptions tell the two records apart, so the test also sees that their order is kept.
  // Plain sections do not treat the ID as unique, unlike schemes and solutions in the next test.
  Push(curves, Curve(L"P", SysEntity::eCurvePump, L"first"));
  Push(curves, Curve(L"P", SysEntity::eCurvePump, L"second"));
  CString defItem;
  ASSERT_EQ(ExchangeEntsXml(Path(L"水泵曲线.scpu"), SysEntity::eCurvePump, curves, defItem, 0), 1);
  CArray<CEDPumpCurveEdit> loaded;
  ASSERT_EQ(ExchangeEntsXml(Path(L"水泵曲线.scpu"), SysEntity::eCurvePump, loaded, defItem, 1), 1);
  ASSERT_EQ(loaded.GetSize(), 2);
  EXPECT_EQ(loaded[0].GetDesc(), L"first");
  EXPECT_EQ(loaded[1].GetDesc(), L"second");
}

TEST_F(LibraryFileTest, RepeatedSchemeIdsAndSolutionNamesKeepTheFirst) {
  // X stands twice with different texts, and x once. Case counts in the comparison, so two of the
  // three remain.
  Write(L"ctrl", "<ZelData><ControlRuleSolution><Solutions>"
                 "<Solution><ID>X</ID><CtrlStr>one</CtrlStr></Solution>"
                 "<Solution><ID>X</ID><CtrlStr>two</CtrlStr></Solution>"
                 "<Solution><ID>x</ID></Solution>"
                 "</Solutions></ControlRuleSolution></ZelData>");
  Schemes schemes;
  CString defItem;
  ASSERT_EQ(ExchangeCtrlSchemesXml(Path(L"ctrl"), SysEntity::eCtrlStr, schemes, defItem, 1), 1);
  EXPECT_EQ(Ids(schemes), L"X,x");
  EXPECT_EQ(schemes[0].GetCtrlStr(), L"one");

  // Only the first A has a record. The count of 1 further down therefore proves that the first was
  // kept and not overwritten by the second.
  Write(L"lid", "<ZelData ProductVersion=\"3.0\"><eLidControl><LidControlSolutions>"
                "<LidControlSolution><SolutionName>A</SolutionName><Records><Record><ID>L1</ID></Record></Records>"
                "</LidControlSolution>"
                "<LidControlSolution><SolutionName>A</SolutionName></LidControlSolution>"
                "<LidControlSolution><SolutionName>a</SolutionName></LidControlSolution>"
                "</LidControlSolutions></eLidControl></ZelData>");
  CArray<CEDLidControlSln> lids;
  ASSERT_EQ(LoadSlnsFromXml(Path(L"lid"), SysEntity::eLidControl, lids), 1);
  EXPECT_EQ(Names(lids), L"A,a");
  EXPECT_EQ(LidControlNames(lids[0]).GetSize(), 1);

  // Now the names repeat in the list to be saved. The control IDs first, second and third tell
  // which entries come back.
  CArray<CEDLidControlSln> toSave;
  Push(toSave, LidSolution(L"B", L"first"));
  Push(toSave, LidSolution(L"B", L"second"));
  Push(toSave, LidSolution(L"b", L"third"));
  ASSERT_EQ(SaveSlnsToXml(Path(L"lid"), SysEntity::eLidControl, toSave), 1);
  // The list still holds A and a from the load above; they have to give way to B and b.
  ASSERT_EQ(ExchangeSlnsXml(Path(L"lid"), SysEntity::eLidControl, lids, 1), 1);
  ASSERT_EQ(Names(lids), L"B,b");
  EXPECT_EQ(LidControlNames(lids[0])[0], L"first");
}

// ---------------------------------------------------------------------------
// Kinds, missing files and sections, failed saves

TEST_F(LibraryFileTest, LoadedRecordsTakeTheKindAsked) {
  CArray<CEDPumpCurveEdit> curves;
  Push(curves, Curve(L"K", SysEntity::eCurveCtrl));
  CString defItem;
  // This file is used again at the end of the test, to show that a refused save did not change it.
  ASSERT_EQ(ExchangeEntsXml(Path(L"控制曲线.scct"), SysEntity::eCurveCtrl, curves, defItem, 0), 1);
  const struct {
    SysEntity::ZelTypeDef kind;
    const char* section;
    int kindLoaded;
  } cases[] = {
      {SysEntity::eCurveCtrl, "eCurveCtrl", SysEntity::eCurveCtrl},  // the constructor's kind is 27
      {SysEntity::eCurvePump, "eCurvePump", SysEntity::eCurvePump},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    // The stored record has only an ID and says nothing about its kind, so the kind found after
    // loading must come from the argument of the call.
    Write(L"c.xml", std::string("<ZelData><") + c.section + "><Records><Record><ID>K</ID></Record></Records></" +
                        c.section + "></ZelData>");
    CArray<CEDPumpCurveEdit> loaded;
    ASSERT_EQ(ExchangeEntsXml(Path(L"c.xml"), c.kind, loaded, defItem, 1), 1);
    ASSERT_EQ(loaded.GetSize(), 1);
    EXPECT_EQ(loaded[0].GetType(), c.kindLoaded);
  }
  // a kind without type string has no section: refused, nothing touched
  CArray<CEDPumpCurveEdit> kept;
  Push(kept, Curve(L"Kept", SysEntity::eCurvePump));
  EXPECT_EQ(ExchangeEntsXml(Path(L"控制曲线.scct"), SysEntity::kNoType, kept, defItem, 1), 0);
  // Both directions are refused, so neither the list nor the file may change.
  EXPECT_EQ(ExchangeEntsXml(Path(L"控制曲线.scct"), SysEntity::kNoType, kept, defItem, 0), 0);
  EXPECT_EQ(Ids(kept), L"Kept");
  // DefItem appears without a text because the default item was empty when the file was saved.
  EXPECT_EQ(Tree(L"控制曲线.scct"), "ZelData{eCurveCtrl{DefItem,Records{Record(K)}}}");
}

TEST_F(LibraryFileTest, AMissingFileLeavesListAndDefaultItem) {
  CArray<CEDAquifer> aquifers;
  Push(aquifers, Aquifer(L"Kept", 0.1));
  Schemes schemes;
  Push(schemes, Scheme(L"Kept", L""));
  CArray<CEDLidControlSln> lids;
  Push(lids, LidSolution(L"Kept", L"L"));
  // The blanks are part of the check: a load that fails must not even trim the default item.
  CString defItem = L" Kept ";
  EXPECT_EQ(ExchangeEntsXml(Path(L"none"), SysEntity::eAquifer, aquifers, defItem, 1), 0);
  EXPECT_EQ(ExchangeCtrlSchemesXml(Path(L"none"), SysEntity::eCtrlStr, schemes, defItem, 1), 0);
  EXPECT_EQ(LoadSlnsFromXml(Path(L"none"), SysEntity::eLidControl, lids), 0);
  EXPECT_EQ(ExchangeSlnsXml(Path(L"none"), SysEntity::eLidControl, lids, 1), 0);
  // An empty path fails in the same way as a file that does not exist.
  EXPECT_EQ(ExchangeEntsXml(CString(), SysEntity::eAquifer, aquifers, defItem, 1), 0);
  EXPECT_EQ(Ids(aquifers), L"Kept");
  EXPECT_EQ(Ids(schemes), L"Kept");
  EXPECT_EQ(Names(lids), L"Kept");
  EXPECT_EQ(defItem, L" Kept ");
}

TEST_F(LibraryFileTest, ARootWithoutTheSectionGivesAnEmptyList) {
  // A missing section is no error, in contrast to a missing file: the load succeeds and empties
  // the list. The second document has the sections but nothing in them, which must give the same
  // result.
  const struct {
    const char* xml;
  } files[] = {
      {"<ZelData ProductVersion=\"3.0\"/>"},
      {"<ZelData ProductVersion=\"3.0\"><eAquifer/><ControlRuleSolution/><eLidControl/></ZelData>"},
  };
  for (size_t i = 0; i < std::size(files); ++i) {
    SCOPED_TRACE(i);
    Write(L"f", files[i].xml);
    CArray<CEDAquifer> aquifers;
    Push(aquifers, Aquifer(L"Gone", 0.1));
    // With no default item in the file the caller's value stays, but it is trimmed.
    CString defItem = L" Def ";
    EXPECT_EQ(ExchangeEntsXml(Path(L"f"), SysEntity::eAquifer, aquifers, defItem, 1), 1);
    EXPECT_EQ(aquifers.GetSize(), 0);
    EXPECT_EQ(defItem, L"Def");
    Schemes schemes;
    Push(schemes, Scheme(L"Gone", L""));
    // A line break at the end is trimmed like a blank.
    defItem = L"Def\n";
    EXPECT_EQ(ExchangeCtrlSchemesXml(Path(L"f"), SysEntity::eCtrlStr, schemes, defItem, 1), 1);
    EXPECT_EQ(schemes.GetSize(), 0);
    EXPECT_EQ(defItem, L"Def");
    CArray<CEDLidControlSln> lids;
    Push(lids, LidSolution(L"Gone", L"L"));
    // The checked load gets as far as the section only because both documents carry version 3.0.
    EXPECT_EQ(LoadSlnsFromXml(Path(L"f"), SysEntity::eLidControl, lids), 1);
    EXPECT_EQ(lids.GetSize(), 0);
  }
  // a document with another root is refused by every loader
  Write(L"f", "<Other><eAquifer><Records><Record/></Records></eAquifer></Other>");
  CArray<CEDAquifer> aquifers;
  CString defItem;
  EXPECT_EQ(ExchangeEntsXml(Path(L"f"), SysEntity::eAquifer, aquifers, defItem, 1), 0);
  Schemes schemes;
  EXPECT_EQ(ExchangeCtrlSchemesXml(Path(L"f"), SysEntity::eCtrlStr, schemes, defItem, 1), 0);
  CArray<CEDLidControlSln> lids;
  // The unchecked function is used so that the refusal comes from the root's name and not from the
  // absent version.
  EXPECT_EQ(ExchangeSlnsXml(Path(L"f"), SysEntity::eLidControl, lids, 1), 0);
}

TEST_F(LibraryFileTest, FailedSavesReturnZero) {
  // The folders in this path do not exist, so no file can be created there.
  const CString missingFolder = Path(L"no\\such\\lib.lctr");
  CArray<CEDAquifer> aquifers;
  Push(aquifers, Aquifer(L"A", 0.1));
  Schemes schemes;
  CArray<CEDLidControlSln> lids;
  CString defItem;
  EXPECT_EQ(ExchangeEntsXml(missingFolder, SysEntity::eAquifer, aquifers, defItem, 0), 0);
  // The empty scheme and solution lists are no reason to fail: a zero here comes from the path.
  EXPECT_EQ(ExchangeCtrlSchemesXml(missingFolder, SysEntity::eCtrlStr, schemes, defItem, 0), 0);
  EXPECT_EQ(SaveSlnsToXml(missingFolder, SysEntity::eLidControl, lids), 0);
  EXPECT_EQ(ExchangeSlnsXml(missingFolder, SysEntity::eLidControl, lids, 0), 0);
  EXPECT_EQ(ExchangeEntsXml(CString(), SysEntity::eAquifer, aquifers, defItem, 0), 0);

  // a kind without solutions writes nothing
  EXPECT_EQ(SaveSlnsToXml(Path(L"lib"), SysEntity::eAquifer, lids), 0);
  // Aquifers are kept in plain sections, so the solution functions refuse this kind in both
  // directions.
  EXPECT_EQ(LoadSlnsFromXml(Path(L"lib"), SysEntity::eAquifer, lids), 0);
  // The refused save must not leave even an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(m_folder.Native(L"lib")));
}

}  // namespace
