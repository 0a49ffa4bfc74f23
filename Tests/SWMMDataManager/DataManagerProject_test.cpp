// The project file: a whole model saved and loaded back, its layout, older
// and damaged files, saves that cannot be written, the library definitions,
// the id lists, maps and branches, and the solution opened at construction
// and reset.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>

#include "DataManagerTesting.h"
#include "SWMMDataManager/services/SysDataTesting.h"
#include "Support/Captures.h"
#include "Support/FixedClock.h"
#include "Support/Printers.h"
#include "Support/WorkingDatabase.h"
#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Win/CodePage.h"
#include "services/DMPubFolders.h"

namespace {

using namespace SysEntity;
using dmtest::Ids;
namespace sample = vtest::sample;

constexpr int kDataVersion = 100500021;

// The protected sections, for the tests that drive one of them.
class TestDataManager : public CDataManager {
 public:
  using CDataManager::CDataManager;
  using CDataManager::DoExchangeCalcEnt;
  using CDataManager::loadFromProjFileInner;
};

std::string Utf8(const CString& text) { return vplat::WideToUtf8(text.str()); }
CString Handle(AcDbObjectId id) { return VoAcadBase::IdToHandleText(id); }

// Gives every record an object of `db` and a description.
template <class T, class A>
void OnObjects(CArray<T, A>& records, vtest::WorkingDatabase& db) {
  for (T& record : records) {
    record.SetObjectId(db.AddObject());
    record.SetDesc(L"说明 " + record.GetId());
  }
}

// Two records of every network kind (and of the plots and twins), each of
// the eleven stored kinds on an object of `db`; a description, options and
// climate off their defaults; entries in every id list and map; a branch
// with two subwatersheds, one of which keeps its outlet in the drain-to
// field.
void FillProjectModel(CDataManager& dm, vtest::WorkingDatabase& db) {
  dmtest::FillModel(dm);
  OnObjects(dm.m_arrGage, db);
  OnObjects(dm.m_arrSubcatchYS, db);
  OnObjects(dm.m_arrNode, db);
  OnObjects(dm.m_arrOutfall, db);
  OnObjects(dm.m_arrDivider, db);
  OnObjects(dm.m_arrStorage, db);
  OnObjects(dm.m_arrLink, db);
  OnObjects(dm.m_arrPump, db);
  OnObjects(dm.m_arrOrifice, db);
  OnObjects(dm.m_arrWeir, db);
  OnObjects(dm.m_arrOutlet, db);
  dm.m_arrNode[1].SetInvertElev(12.5);
  dm.SetProjDesc(L"一期方案");
  dm.m_Options.FlowUnit = 4;
  dm.m_Options.bAnalogySnowMelt = 1;
  dm.m_Options.EndTime = L"6:00:00";
  dm.m_Options.NodeMinSurface = 1.5;
  dm.m_Options.DefaultGageName = L"G2";
  dm.m_Options.DefaultCtrlSchemeName = L"CS1";
  CSwmmTemperature temperature;
  temperature.SetTemperatureCurve(L"TS1");
  dm.m_Climate.SetTemperature(temperature);

  const auto obj = [&db]() { return db.AddObject(); };
  CDataBranch branch;
  branch.m_arrOutletIds.append(dm.m_arrOutfall[0].GetObjectId());
  CSubwatershed direct;
  direct.m_idOutlet = dm.m_arrNode[0].GetObjectId();
  direct.m_idDrainTo = dm.m_arrNode[1].GetObjectId();
  direct.m_idSubcatch = dm.m_arrSubcatchYS[0].GetObjectId();
  direct.m_idRefLine = obj();
  direct.m_idFifth = obj();
  CSubwatershed viaDrainTo;
  viaDrainTo.m_idDrainTo = dm.m_arrNode[1].GetObjectId();
  viaDrainTo.m_idSubcatch = dm.m_arrSubcatchYS[1].GetObjectId();
  branch.m_arrSubwatersheds.Add(direct);
  branch.m_arrSubwatersheds.Add(viaDrainTo);
  branch.m_arrMemberIds.append(dm.m_arrLink[0].GetObjectId());
  branch.m_arrMemberIds.append(dm.m_arrLink[1].GetObjectId());
  branch.m_arrMemberIds.append(dm.m_arrNode[0].GetObjectId());
  dm.m_arrDataBranch.Add(branch);

  dm.m_arrGageEnts.append(dm.m_arrGage[0].GetObjectId());
  dm.m_arrGageEnts.append(dm.m_arrGage[1].GetObjectId());
  dm.m_mapRefEnts[dm.m_arrNode[0].GetObjectId()] = AcDbObjectIdArray();
  dm.m_mapRefEnts[dm.m_arrNode[1].GetObjectId()].append(obj());
  dm.m_mapRefEnts[dm.m_arrNode[1].GetObjectId()].append(obj());
  dm.m_mapDirectLinkEnts.SetAt(L"O1", L"J1");
  dm.m_mapDirectLinkEnts.SetAt(L"O2", L"J2");
  dm.m_mapPipeDirect[dm.m_arrLink[0].GetObjectId()] = Pipe::kAgainstDrawn;
  dm.m_mapPipeDirect[dm.m_arrLink[1].GetObjectId()] = Pipe::kAlongDrawn;
  dm.m_arrShowEnts.append(obj());
  dm.m_mapStoRefToBase[dm.m_arrStorage[1].GetObjectId()] = dm.m_arrStorage[0].GetObjectId();
}

// A definition of its kind named `id`.
template <class T, class A>
void AddDefinition(CArray<T, A>& list, const CString& id, ZelTypeDef kind) {
  T record;
  record.SetId(id);
  record.SetType(kind);
  record.SetDesc(L"库 " + id);
  list.Add(record);
}

// The list kinds of the library that the project file carries.
constexpr ZelTypeDef kListKinds[] = {eAquifer,     eUnitHyd,       ePattern,   eRecoveryPattern, eCurveCtrl,
                                     eCurveDistri, eCurvePump,     eCurveProperty, eCurveShape,  eCurveStore,
                                     eCurveTide,   eCtrlStr,       ePollut,    eTranSecttion,    eTSFlowGross,
                                     eTSTemperature, eTSEvaporation};

// A solution named `name` holding one item "<name>-item" of its kind.
template <class Item, class Sln, class Set>
void AddSolution(CArray<Sln>& list, const CString& name, ZelTypeDef kind, Set set) {
  Sln solution;
  solution.SetName(name);
  CArray<Item> items;
  AddDefinition(items, name + L"-item", kind);
  (solution.*set)(items);
  list.Add(solution);
}

// One definition of every list kind, named "<type string>-1" (two aquifers),
// and three LID solutions ("L1" to "L3"), cities ("C1" to "C3") and land-use
// solutions ("U1" to "U3") holding one item each.
void FillLibrary(CSysData& lib) {
  for (ZelTypeDef kind : kListKinds) {
    VisitLibraryArray(lib, kind, [kind](auto& list) { AddDefinition(list, DMPub::GetTypeString(kind) + L"-1", kind); });
  }
  AddDefinition(lib.m_arrAquifer, L"eAquifer-2", eAquifer);
  for (const CString n : {L"1", L"2", L"3"}) {
    AddSolution<CEDLidControl>(lib.m_arrLidControlSln, L"L" + n, eLidControl, &CEDLidControlSln::SetLidControlArray);
    AddSolution<CEDTimeSeries>(lib.m_arrCityRainData, L"C" + n, eTimeSeries, &CEDCityRainData::SetTimeSeriesArray);
    AddSolution<CEDLanduse>(lib.m_arrLanduseSln, L"U" + n, eLandUse, &CEDLanduseSln::SetLanduseArr);
  }
}

// The text of the XML element at `path` ("a/b/c"), "" when absent.
std::string TextAt(const pugi::xml_document& doc, const char* path) {
  return doc.first_element_by_path(path).text().get();
}

// The element names of the children of `path`, joined by ",".
std::string ChildNames(const pugi::xml_document& doc, const char* path) {
  std::string out;
  for (pugi::xml_node child : doc.first_element_by_path(path).children()) {
    if (child.type() == pugi::node_element) out += (out.empty() ? "" : ",") + std::string(child.name());
  }
  return out;
}

class ProjectFileTest : public systest::SampleSandboxTest {
 protected:
  void SetUp() override {
    SampleSandboxTest::SetUp();
    m_db.db()->setDwgName(L"Plan.dwg");
  }

  CString File(const wchar_t* name) const { return m_sandbox.Root().Win(name); }
  std::string Bytes(const CString& path) const { return vtest::ReadFileBytes(path); }
  bool Parse(const CString& path, pugi::xml_document& doc) const {
    const std::string bytes = Bytes(path);
    return static_cast<bool>(doc.load_buffer(bytes.data(), bytes.size()));
  }
  // Writes `xml` as a project file and loads it into `dm`.
  int LoadText(CDataManager& dm, const std::string& xml, const wchar_t* name = L"text.swdt") const {
    EXPECT_TRUE(vtest::WriteFileBytes(File(name), xml));
    return dm.LoadFromProjectFile(File(name), 0, 0);
  }

  // Saves a model holding only the library's definitions.
  void SaveLibrary(CSysData& lib, const wchar_t* name) const {
    CDataManager dm;
    dm.SetSysData(&lib);
    ASSERT_EQ(dm.saveToProjectFile(File(name)), 1);
  }

  vtest::FixedClock m_clock{2021, 3, 7, 8};
  vtest::WorkingDatabase m_db;
};

// A whole model and the library saved, then loaded into a fresh data manager
// with an empty library: saving that one gives the same file, and what the
// file does not hold is left out.
TEST_F(ProjectFileTest, WholeModelRoundTrip) {
  SetProjectDefaults(L"C2", L"L2", L"U2");
  CSysData lib;
  FillLibrary(lib);
  CDataManager source;
  source.SetSysData(&lib);
  FillProjectModel(source, m_db);
  source.m_nDataVersion = 7;
  ASSERT_EQ(source.saveToProjectFile(File(L"a.swdt")), 1);

  CSysData loadedLib;
  CDataManager loaded;
  loaded.SetSysData(&loadedLib);
  loaded.m_nDataVersion = 3;
  ASSERT_EQ(loaded.LoadFromProjectFile(File(L"a.swdt"), 0, 0), 1);
  ASSERT_EQ(loaded.saveToProjectFile(File(L"b.swdt")), 1);
  EXPECT_EQ(Bytes(File(L"a.swdt")), Bytes(File(L"b.swdt")));

  EXPECT_EQ(loaded.GetDataVersion(), kDataVersion);
  EXPECT_EQ(dmtest::NetworkIds(loaded), L"O1,O2|D1,D2|R1,R2|W1,W2|T1,T2|G1,G2|YS1,YS2|||J1,J2|C1,C2|P1,P2|S1,S2");
  EXPECT_EQ(dmtest::TwinIds(loaded), L"|||||||");
  EXPECT_EQ(loaded.m_arrNode[1].GetObjectId(), source.m_arrNode[1].GetObjectId());
  EXPECT_EQ(loaded.m_arrNode[1].GetInvertElev(), 12.5);
  EXPECT_EQ(loaded.m_arrLink[0].GetDesc(), L"说明 C1");
  EXPECT_EQ(loaded.GetProjDesc(), L"一期方案");
  EXPECT_EQ(loaded.m_Options.EndTime, L"6:00:00");
  EXPECT_EQ(loaded.m_Options.DefaultGageName, L"G2");
  EXPECT_EQ(loaded.m_Climate.Temperature().TemperatureCurve(), L"TS1");
  // The branch keeps the drain-to nodes and the fifth member.
  ASSERT_EQ(loaded.GetBranchCount(), 1);
  const CDataBranch& branch = loaded.m_arrDataBranch[0];
  const CDataBranch& original = source.m_arrDataBranch[0];
  ASSERT_EQ(branch.m_arrSubwatersheds.GetSize(), 2);
  EXPECT_EQ(branch.m_arrSubwatersheds[0].m_idFifth, original.m_arrSubwatersheds[0].m_idFifth);
  EXPECT_EQ(branch.m_arrSubwatersheds[0].GetDrainTo(), original.m_arrSubwatersheds[0].GetDrainTo());
  EXPECT_EQ(branch.m_arrSubwatersheds[1].GetOutlet(), source.m_arrNode[1].GetObjectId());
  EXPECT_EQ(branch.m_arrMemberIds, original.m_arrMemberIds);
  EXPECT_EQ(dmtest::ListSizes(loaded), (std::vector<size_t>{1, 2, 2, 2, 2, 1, 1, 0}));
  EXPECT_EQ(loaded.m_mapRefEnts, source.m_mapRefEnts);
  EXPECT_EQ(loaded.m_mapPipeDirect, source.m_mapPipeDirect);
  // The library: every list definition, and the named solution of each kind
  // with its working array.
  for (ZelTypeDef kind : kListKinds) {
    SCOPED_TRACE(kind);
    CStringArray names;
    loadedLib.GetTypeEnts(kind, names);
    EXPECT_EQ(systest::Joined(names), kind == eAquifer ? L"eAquifer-1,eAquifer-2" : DMPub::GetTypeString(kind) + L"-1");
  }
  // Of the solutions only the named one was written.
  pugi::xml_document doc;
  ASSERT_TRUE(Parse(File(L"a.swdt"), doc));
  EXPECT_EQ(ChildNames(doc, "ZelProjData/CalcEnt/eLidControl/LidControlSolutions"), "LidControlSolution");
  EXPECT_EQ(TextAt(doc, "ZelProjData/CalcEnt/eLidControl/LidControlSolutions/LidControlSolution/SolutionName"), "L2");
  EXPECT_EQ(systest::Names(loadedLib.m_arrLidControlSln), L"L2");
  EXPECT_EQ(systest::Names(loadedLib.m_arrCityRainData), L"C2");
  EXPECT_EQ(systest::Names(loadedLib.m_arrLanduseSln), L"U2");
  EXPECT_EQ(Ids(loadedLib.m_arrLidControl), L"L2-item");
  EXPECT_EQ(Ids(loadedLib.m_arrTimeSeries), L"C2-item");
  EXPECT_EQ(Ids(loadedLib.m_arrLanduse), L"U2-item");
}

// The XML of a file without the layout that the exchange chooses freely
// (indentation), with the project data folder shown as "@PROJECT@".
std::string Normalised(const std::string& xml, const CString& projectFolder) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return "not XML: " + xml;
  if (pugi::xml_node dir = doc.first_element_by_path("ZelProjData/ProjParam/Properties/ASSERT/TmpWorkDir")) {
    if (std::string(dir.text().get()) == Utf8(projectFolder)) dir.text().set("@PROJECT@");
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
  return out.str();
}

std::string GoldenFile(const char* name) {
  return vtest::SampleInstallFolder() + "/../ProjectFile/" + name;
}

// A small model saved: the sections, their order and every key, as the
// golden file holds them.
TEST_F(ProjectFileTest, LayoutOfASmallModel) {
  CSysData lib;
  AddDefinition(lib.m_arrPollut, L"TSS", ePollut);
  CDataManager dm;
  dm.SetSysData(&lib);
  dmtest::AddRecords(dm.m_arrNode, L"J1");
  dmtest::AddRecords(dm.m_arrOutfall, L"O1");
  dmtest::AddRecords(dm.m_arrLink, L"C1");
  OnObjects(dm.m_arrNode, m_db);     // handle 11
  OnObjects(dm.m_arrOutfall, m_db);  // 12
  OnObjects(dm.m_arrLink, m_db);     // 13
  dm.SetProjDesc(L"小模型");
  CDataBranch branch;
  branch.m_arrOutletIds.append(dm.m_arrOutfall[0].GetObjectId());
  CSubwatershed entry;
  entry.m_idOutlet = dm.m_arrNode[0].GetObjectId();
  branch.m_arrSubwatersheds.Add(entry);
  branch.m_arrMemberIds.append(dm.m_arrLink[0].GetObjectId());
  dm.m_arrDataBranch.Add(branch);
  dm.m_arrGageEnts.append(dm.m_arrNode[0].GetObjectId());
  dm.m_mapRefEnts[dm.m_arrNode[0].GetObjectId()].append(dm.m_arrLink[0].GetObjectId());
  dm.m_mapDirectLinkEnts.SetAt(L"O1", L"J1");
  dm.m_mapPipeDirect[dm.m_arrLink[0].GetObjectId()] = Pipe::kAgainstDrawn;
  dm.m_arrShowEnts.append(dm.m_arrLink[0].GetObjectId());
  dm.m_mapStoRefToBase[dm.m_arrNode[0].GetObjectId()] = dm.m_arrOutfall[0].GetObjectId();
  ASSERT_EQ(dm.saveToProjectFile(File(L"small.swdt")), 1);

  const std::string golden = vtest::ReadFileBytes(CString(GoldenFile("small.swdt").c_str()));
  ASSERT_FALSE(golden.empty());
  const CString project = DMPub::GetSWMMProjPath(0);
  EXPECT_EQ(Normalised(Bytes(File(L"small.swdt")), project), Normalised(golden, L""));
}
// A file of an older layout: the keys it lacks leave their fields (switches
// of the options are then on), a subwatershed without drain-to and fifth
// keys has null ones, a pipe without direction runs along the drawn line, and
// a file without description keeps the one in memory.
TEST_F(ProjectFileTest, AFileOfAnOlderLayout) {
  const CString node = Handle(m_db.AddObject()), block = Handle(m_db.AddObject()), line = Handle(m_db.AddObject());
  const AcDbObjectId pipe = m_db.AddObject();
  const std::string xml =
      "<?xml version=\"1.0\"?><ZelProjData><ProjParam><Properties>"
      "<DWGNAME><DataVersion>100400000</DataVersion></DWGNAME>"
      "<CONTENT><FlowUnit>4</FlowUnit></CONTENT>"
      "</Properties></ProjParam><ViewEnt>"
      "<eNode><Property><ID>J1</ID><AcadHandle>" + Utf8(node) + "</AcadHandle></Property></eNode>"
      "<MapPipeDirect><Property><AcadPipeHandle>" + Utf8(Handle(pipe)) + "</AcadPipeHandle></Property></MapPipeDirect>"
      "</ViewEnt><CDtBranch><Property><SubCatchArr><Property>"
      "<AcadParentHandle>" + Utf8(node) + "</AcadParentHandle><AcadBlockHandle>" + Utf8(block) +
      "</AcadBlockHandle><AcadRefLineHandle>" + Utf8(line) + "</AcadRefLineHandle>"
      "</Property></SubCatchArr></Property></CDtBranch></ZelProjData>";
  CDataManager dm;
  dm.SetProjDesc(L"kept");
  ASSERT_EQ(LoadText(dm, xml), 1);
  EXPECT_EQ(dm.GetDataVersion(), 100400000);
  EXPECT_EQ(dm.GetProjDesc(), L"kept");
  EXPECT_EQ(dm.m_Options.FlowUnit, 4);
  EXPECT_EQ(dm.m_Options.bAnalogySnowMelt, 1);  // off by default
  EXPECT_EQ(dm.m_Options.SubCatchCalcWay, 1);
  ASSERT_EQ(Ids(dm.m_arrNode), L"J1");
  EXPECT_EQ(Handle(dm.m_arrNode[0].GetObjectId()), node);
  EXPECT_EQ(dm.m_arrNode[0].GetFullDepth(), 3.0);
  AcDbObjectId id = pipe;
  EXPECT_EQ(dm.IsLinkReversed(id), 0);
  EXPECT_EQ(dm.m_mapPipeDirect.at(pipe), Pipe::kAlongDrawn);
  ASSERT_EQ(dm.GetBranchCount(), 1);
  const CDataBranch& branch = dm.m_arrDataBranch[0];
  EXPECT_EQ(branch.m_arrOutletIds.length(), 0);
  EXPECT_EQ(branch.m_arrMemberIds.length(), 0);
  ASSERT_EQ(branch.m_arrSubwatersheds.GetSize(), 1);
  const CSubwatershed& entry = branch.m_arrSubwatersheds[0];
  EXPECT_EQ(Handle(entry.m_idOutlet), node);
  EXPECT_EQ(Handle(entry.m_idSubcatch), block);
  EXPECT_EQ(Handle(entry.m_idRefLine), line);
  EXPECT_TRUE(entry.m_idDrainTo.isNull());
  EXPECT_TRUE(entry.m_idFifth.isNull());
}

// Repeated keys, padded texts and handles that name nothing.
TEST_F(ProjectFileTest, ListsAndMapsFromTheFile) {
  const AcDbObjectId a = m_db.AddObject(), b = m_db.AddObject(), pipe = m_db.AddObject(), outfall = m_db.AddObject();
  const std::string A = Utf8(Handle(a)), B = Utf8(Handle(b)), P = Utf8(Handle(pipe)), O = Utf8(Handle(outfall));
  const std::string gone = "FFFFF";  // no such object
  const auto item = [](const std::string& body) { return "<Property>" + body + "</Property>"; };
  const auto refEntry = [&item](const std::string& key, const std::string& refs) {
    return item("<Ent>" + item("<AcadIdHandle>" + key + "</AcadIdHandle>") + "</Ent><RefEntArr>" + refs + "</RefEntArr>");
  };
  const std::string xml =
      "<?xml version=\"1.0\"?><ZelProjData><ViewEnt>"
      "<ArrGage>" + item("<AcadGageHandle>" + gone + "</AcadGageHandle>") + "</ArrGage>"
      "<MapRefEnts>" + refEntry(A, "") + refEntry(A, item("<AcadRefEnt>" + B + "</AcadRefEnt>")) +
      refEntry(B, item("<AcadRefEnt> " + A + " </AcadRefEnt>") + item("<AcadRefEnt>" + gone + "</AcadRefEnt>")) +
      "</MapRefEnts>"
      "<MapDirectLinkEnts>" + item("<sKey> O1 </sKey><sVal> J1 </sVal>") + item("<sKey>O1</sKey><sVal>J9</sVal>") +
      item("<sKey>O2</sKey><sVal>J2</sVal>") + "</MapDirectLinkEnts>"
      "<MapPipeDirect>" + item("<AcadPipeHandle>" + P + "</AcadPipeHandle><PipeDirect>2</PipeDirect>") +
      item("<AcadPipeHandle>" + P + "</AcadPipeHandle><PipeDirect>1</PipeDirect>") + "</MapPipeDirect>"
      "<ShowEnts>" + item("<AcadShowEnts>\t" + A + " </AcadShowEnts>") + item("<AcadShowEnts>" + gone + "</AcadShowEnts>") +
      "</ShowEnts>"
      "<MapStoRefToBase>" + item("<AcadRefStoHandle>" + A + "</AcadRefStoHandle><AcadBaseStoHandle>" + B +
                                 "</AcadBaseStoHandle>") +
      item("<AcadRefStoHandle>" + A + "</AcadRefStoHandle><AcadBaseStoHandle>" + O + "</AcadBaseStoHandle>") +
      "</MapStoRefToBase></ViewEnt><CDtBranch>" +
      item("<OutFall>" + item("<AcadOutFallHandle>" + O + ";" + gone + "; " + A + " </AcadOutFallHandle>") +
           "</OutFall><PipeNodesArr>" + item("<AcadHandle> " + B + "</AcadHandle>") +
           item("<AcadHandle>" + gone + "</AcadHandle>") + "</PipeNodesArr>") +
      "</CDtBranch></ZelProjData>";
  CDataManager dm;
  ASSERT_EQ(LoadText(dm, xml), 1);
  EXPECT_EQ(dm.m_arrGageEnts, AcDbObjectIdArray({AcDbObjectId()}));
  // A key already present keeps its list; an empty list loads as one.
  EXPECT_EQ(dm.m_mapRefEnts, (std::map<AcDbObjectId, AcDbObjectIdArray>{{a, AcDbObjectIdArray()}, {b, AcDbObjectIdArray({a, AcDbObjectId()})}}));
  CString partner;
  EXPECT_EQ(dm.m_mapDirectLinkEnts.GetCount(), 2);
  ASSERT_TRUE(dm.m_mapDirectLinkEnts.Lookup(L"O1", partner));
  EXPECT_EQ(partner, L"J9");  // the later one
  EXPECT_EQ(dm.m_mapPipeDirect, (std::map<AcDbObjectId, Pipe::FlowDirection>{{pipe, Pipe::kAgainstDrawn}}));
  EXPECT_EQ(dm.m_arrShowEnts, AcDbObjectIdArray({a, AcDbObjectId()}));
  EXPECT_EQ(dm.m_mapStoRefToBase, (std::map<AcDbObjectId, AcDbObjectId>{{a, b}}));
  // Outlets that name nothing are dropped; members become null ids.
  ASSERT_EQ(dm.GetBranchCount(), 1);
  EXPECT_EQ(dm.m_arrDataBranch[0].m_arrOutletIds, AcDbObjectIdArray({outfall, a}));
  EXPECT_EQ(dm.m_arrDataBranch[0].m_arrMemberIds, AcDbObjectIdArray({b, AcDbObjectId()}));
}
// A file that cannot be read as a project file returns 0 before anything of
// the model is touched.
TEST_F(ProjectFileTest, AFileThatCannotBeReadLeavesTheModel) {
  CDataManager source;
  FillProjectModel(source, m_db);
  ASSERT_EQ(source.saveToProjectFile(File(L"good.swdt")), 1);
  const std::string good = Bytes(File(L"good.swdt"));
  ASSERT_GT(good.size(), 1000u);
  ASSERT_TRUE(VoFndBaseU::CreateFolder(File(L"folder.swdt")));

  CDataManager dm;
  FillProjectModel(dm, m_db);
  dm.SetProjDesc(L"in memory");
  const std::wstring network = dmtest::NetworkIds(dm);
  const std::vector<size_t> lists = dmtest::ListSizes(dm);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut at a tenth", good.substr(0, good.size() / 10)},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"cut before the root's end", good.substr(0, good.rfind('>'))},
      {"another root", "<?xml version=\"1.0\"?><ZelData><ViewEnt/></ZelData>"},
      {"no root", "<?xml version=\"1.0\"?>"},
      {"not XML", "这不是方案文件"},
      {"binary", std::string("\0\xff\xfe<\x01", 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoadText(dm, c.bytes, L"bad.swdt"), 0);
    EXPECT_EQ(dmtest::NetworkIds(dm), network);
    EXPECT_EQ(dmtest::ListSizes(dm), lists);
    EXPECT_EQ(dm.m_Options.DefaultGageName, L"G2");
    EXPECT_EQ(dm.GetProjDesc(), L"in memory");
  }
  for (const CString& path : {File(L"missing.swdt"), File(L"folder.swdt")}) {
    EXPECT_EQ(dm.LoadFromProjectFile(path, 0, 1), 0);
    EXPECT_EQ(dmtest::NetworkIds(dm), network);
  }
}

// Makes a file or folder unchangeable while it lives, through the immutable
// attribute, which binds the superuser too; false when that cannot be set.
class Immutable {
 public:
  explicit Immutable(std::string native) : m_native(std::move(native)) { m_set = SetFlag(true); }
  ~Immutable() {
    if (m_set) SetFlag(false);
  }
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;
  explicit operator bool() const { return m_set; }

 private:
  bool SetFlag(bool on) {
    const int fd = ::open(m_native.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::string m_native;
  bool m_set = false;
};

// A save that cannot be written returns 0 and leaves what was there.
TEST_F(ProjectFileTest, ASaveThatCannotBeWritten) {
  CDataManager dm;
  dmtest::AddRecords(dm.m_arrNode, L"J1");
  ASSERT_TRUE(VoFndBaseU::CreateFolder(File(L"folder.swdt")));
  EXPECT_EQ(dm.saveToProjectFile(File(L"folder.swdt")), 0);
  EXPECT_TRUE(VoFndBaseU::IsFolderExist(File(L"folder.swdt")));
  EXPECT_EQ(dm.saveToProjectFile(File(L"missing\\a.swdt")), 0);

  ASSERT_TRUE(VoFndBaseU::CreateFolder(File(L"locked")));
  const CString path = File(L"locked\\a.swdt");
  ASSERT_EQ(dm.saveToProjectFile(path), 1);
  const std::string old = Bytes(path);
  dmtest::AddRecords(dm.m_arrNode, L"J2");
  for (const CString& name : {CString(L"locked\\a.swdt"), CString(L"locked")}) {
    SCOPED_TRACE(Utf8(name));
    const Immutable locked(m_sandbox.Root().Native(name));
    if (!locked) GTEST_SKIP() << "the immutable attribute cannot be set here";
    EXPECT_EQ(dm.saveToProjectFile(path), 0);
    EXPECT_EQ(Bytes(path), old);
  }
  EXPECT_EQ(dm.saveToProjectFile(path), 1);
  EXPECT_NE(Bytes(path), old);
}

// Handles name objects of the work database when it is set, of the host's
// working database otherwise; the working database stays the host's.
TEST_F(ProjectFileTest, HandlesNameObjectsOfTheModelsDatabase) {
  AcDbDatabase other(0x500);
  const AcDbObjectId node = vtest::WorkingDatabase::AddObjectTo(other);
  const AcDbObjectId subcatch = vtest::WorkingDatabase::AddObjectTo(other);
  const AcDbObjectId line = vtest::WorkingDatabase::AddObjectTo(other);
  CDataManager source;
  source.SetWorkDb(&other);
  dmtest::AddRecords(source.m_arrNode, L"J1");
  source.m_arrNode[0].SetObjectId(node);
  dmtest::AddRecords(source.m_arrSubcatchYS, L"S1");
  source.m_arrSubcatchYS[0].SetObjectId(subcatch);
  CDataBranch branch;
  branch.m_arrOutletIds.append(node);
  CSubwatershed entry;
  entry.m_idOutlet = node;
  entry.m_idRefLine = line;
  branch.m_arrSubwatersheds.Add(entry);
  source.m_arrDataBranch.Add(branch);
  source.m_arrShowEnts.append(line);
  source.m_mapStoRefToBase[node] = line;
  ASSERT_EQ(source.saveToProjectFile(File(L"a.swdt")), 1);

  CDataManager inOther;
  inOther.SetWorkDb(&other);
  ASSERT_EQ(inOther.LoadFromProjectFile(File(L"a.swdt"), 0, 0), 1);
  EXPECT_EQ(inOther.m_arrNode[0].GetObjectId(), node);
  EXPECT_EQ(inOther.m_arrSubcatchYS[0].GetObjectId(), subcatch);
  EXPECT_EQ(inOther.m_arrDataBranch[0].m_arrOutletIds, AcDbObjectIdArray({node}));
  EXPECT_EQ(inOther.m_arrDataBranch[0].m_arrSubwatersheds[0].m_idRefLine, line);
  EXPECT_EQ(inOther.m_arrShowEnts, AcDbObjectIdArray({line}));
  EXPECT_EQ(inOther.m_mapStoRefToBase, (std::map<AcDbObjectId, AcDbObjectId>{{node, line}}));
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), m_db.db());

  // The host's drawing has no objects of those handles.
  CDataManager inHost;
  ASSERT_EQ(inHost.LoadFromProjectFile(File(L"a.swdt"), 0, 0), 1);
  EXPECT_TRUE(inHost.m_arrNode[0].GetObjectId().isNull());
  EXPECT_EQ(inHost.m_arrDataBranch[0].m_arrOutletIds.length(), 0);
  EXPECT_EQ(inHost.m_arrShowEnts, AcDbObjectIdArray({AcDbObjectId()}));
}

// The loading message only when asked for; a file of another drawing loads
// with a warning.
TEST_F(ProjectFileTest, MessagesWhileLoading) {
  CDataManager dm;
  dmtest::AddRecords(dm.m_arrNode, L"J1");
  ASSERT_EQ(dm.saveToProjectFile(File(L"a.swdt")), 1);
  const struct {
    const wchar_t* drawing;
    int bPrintMessage;
    bool warned;
  } cases[] = {
      {L"Plan.dwg", 0, false},
      {L"Plan.dwg", 1, false},
      {L"PLAN.DWG", 0, false},
      {L"Other.dwg", 0, true},
      {L"", 0, false},  // no name to compare with
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.drawing));
    m_db.db()->setDwgName(c.drawing);
    vtest::CommandLineCapture commandLine;
    CDataManager loaded;
    EXPECT_EQ(loaded.LoadFromProjectFile(File(L"a.swdt"), 0, c.bPrintMessage), 1);
    EXPECT_EQ(Ids(loaded.m_arrNode), L"J1");
    std::wstring expected = c.bPrintMessage ? L"\n正在载入已有方案数据...." : L"";
    if (c.warned) {
      expected = L"\n警告：方案文件属于图纸 Plan.dwg，当前图纸为 Other.dwg，其中的图形对象可能对应不上。\n";
    }
    EXPECT_EQ(commandLine.Text(), expected);
  }
}

// Without the file test and the emptying, the file's items come after those
// the model holds.
TEST_F(ProjectFileTest, TheInnerLoadAppends) {
  CDataManager source;
  dmtest::AddRecords(source.m_arrNode, L"J1,J2");
  source.m_arrShowEnts.append(m_db.AddObject());
  ASSERT_EQ(source.saveToProjectFile(File(L"a.swdt")), 1);
  TestDataManager dm;
  dmtest::AddRecords(dm.m_arrNode, L"J0");
  dm.m_arrShowEnts.append(m_db.AddObject());
  EXPECT_EQ(dm.loadFromProjFileInner(File(L"a.swdt"), 0, 0), 1);
  EXPECT_EQ(Ids(dm.m_arrNode), L"J0,J1,J2");
  EXPECT_EQ(dm.m_arrShowEnts.length(), 2);
  EXPECT_EQ(dm.loadFromProjFileInner(File(L"missing.swdt"), 0, 0), 0);
  EXPECT_EQ(Ids(dm.m_arrNode), L"J0,J1,J2");
}
// Loading merges the file's definitions into the library: a definition of
// the same name (ignoring case) is replaced in its place, the others are
// appended; the library's own stay.
TEST_F(ProjectFileTest, LibraryDefinitionsMergeByName) {
  CSysData fileLib;
  AddDefinition(fileLib.m_arrAquifer, L"AQ1", eAquifer);
  fileLib.m_arrAquifer[0].SetPorosity(0.9);
  AddDefinition(fileLib.m_arrAquifer, L"AQ2", eAquifer);
  SaveLibrary(fileLib, L"a.swdt");

  CSysData lib;
  AddDefinition(lib.m_arrAquifer, L"aq1", eAquifer);
  AddDefinition(lib.m_arrAquifer, L"Other", eAquifer);
  AddDefinition(lib.m_arrPollut, L"TSS", ePollut);
  CDataManager dm;
  dm.SetSysData(&lib);
  ASSERT_EQ(dm.LoadFromProjectFile(File(L"a.swdt"), 0, 0), 1);
  EXPECT_EQ(Ids(lib.m_arrAquifer), L"AQ1,Other,AQ2");
  EXPECT_EQ(lib.m_arrAquifer[0].GetPorosity(), 0.9);
  EXPECT_EQ(Ids(lib.m_arrPollut), L"TSS");

  // The series of every list kind carry their own kind, whatever the file says.
  const std::string xml =
      "<ZelProjData><CalcEnt>"
      "<eTSTemperature><Property><ID>T1</ID></Property></eTSTemperature>"
      "<eTSEvaporation><Property><ID>E1</ID></Property><Property><ID>e1</ID><sDesc>later</sDesc></Property>"
      "</eTSEvaporation><eTSFlowGross><Property><ID>F1</ID></Property></eTSFlowGross>"
      "</CalcEnt></ZelProjData>";
  ASSERT_EQ(LoadText(dm, xml), 1);
  ASSERT_EQ(Ids(lib.m_arrTSTemperature), L"T1");
  EXPECT_EQ(lib.m_arrTSTemperature[0].GetType(), eTSTemperature);
  ASSERT_EQ(Ids(lib.m_arrTSEvaporation), L"e1");  // the later of one name
  EXPECT_EQ(lib.m_arrTSEvaporation[0].GetType(), eTSEvaporation);
  EXPECT_EQ(lib.m_arrTSEvaporation[0].GetDesc(), L"later");
  EXPECT_EQ(lib.m_arrTSFlowGross[0].GetType(), eTSFlowGross);
}

// The working arrays follow a named solution only when the file holds the
// kind's solutions and a solution bears the name.
TEST_F(ProjectFileTest, WorkingArraysFollowTheNamedSolutions) {
  SetProjectDefaults(L"C2", L"L2", L"U2");
  CSysData fileLib;
  FillLibrary(fileLib);
  SaveLibrary(fileLib, L"a.swdt");

  const struct {
    const wchar_t* city;
    const wchar_t* lid;
    bool follows;
  } cases[] = {{L"C2", L"L2", true}, {L"", L"", false}, {L"C9", L"L9", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.city));
    SetProjectDefaults(c.city, c.lid, L"");
    CSysData lib;
    AddDefinition(lib.m_arrTimeSeries, L"working", eTimeSeries);
    AddDefinition(lib.m_arrLidControl, L"working", eLidControl);
    AddDefinition(lib.m_arrLanduse, L"working", eLandUse);
    CEDCityRainData held;
    held.SetName(L"c2");
    CArray<CEDTimeSeries> heldSeries;
    AddDefinition(heldSeries, L"kept", eTimeSeries);
    AddDefinition(heldSeries, L"c2-item", eTimeSeries);
    held.SetTimeSeriesArray(heldSeries);
    lib.m_arrCityRainData.Add(held);
    CDataManager dm;
    dm.SetSysData(&lib);
    ASSERT_EQ(dm.LoadFromProjectFile(File(L"a.swdt"), 0, 0), 1);
    // The library's city of that name merged the file's series by ID.
    EXPECT_EQ(systest::Names(lib.m_arrCityRainData), L"c2");
    CEDCityRainData city;
    ASSERT_TRUE(lib.GetCityRainDataByName(L"C2", city));
    CArray<CEDTimeSeries> series;
    city.GetTimeSeriesArray(series);
    EXPECT_EQ(Ids(series), L"kept,C2-item");
    EXPECT_EQ(systest::Names(lib.m_arrLidControlSln), L"L2");
    EXPECT_EQ(Ids(lib.m_arrTimeSeries), c.follows ? L"kept,C2-item" : L"working");
    EXPECT_EQ(Ids(lib.m_arrLidControl), c.follows ? L"L2-item" : L"working");
    EXPECT_EQ(Ids(lib.m_arrLanduse), L"working");  // no land-use solution named
  }
}

// Without a library no definition is written, and loading such a file
// leaves a library as it was.
TEST_F(ProjectFileTest, NoLibraryNoDefinitions) {
  TestDataManager bare;
  EXPECT_EQ(bare.DoExchangeCalcEnt(nullptr), 0);
  ASSERT_EQ(bare.saveToProjectFile(File(L"a.swdt")), 1);
  pugi::xml_document doc;
  ASSERT_TRUE(Parse(File(L"a.swdt"), doc));
  EXPECT_EQ(ChildNames(doc, "ZelProjData"), "ProjParam,CalcEnt,ViewEnt,CDtBranch");
  EXPECT_EQ(ChildNames(doc, "ZelProjData/CalcEnt"), "");
  ASSERT_EQ(bare.LoadFromProjectFile(File(L"a.swdt"), 0, 0), 1);

  CSysData lib;
  FillLibrary(lib);
  CDataManager dm;
  dm.SetSysData(&lib);
  ASSERT_EQ(dm.LoadFromProjectFile(File(L"a.swdt"), 0, 0), 1);
  EXPECT_EQ(Ids(lib.m_arrAquifer), L"eAquifer-1,eAquifer-2");
  EXPECT_EQ(systest::Names(lib.m_arrLidControlSln), L"L1,L2,L3");
  EXPECT_EQ(lib.m_arrLidControl.GetSize(), 0);
}

// The last solution of the project's settings, opened when a data manager is
// built or reset with its load flag.
void SetLastSolution(const CString& folder) {
  ASSERT_FALSE(DMPub::GetSWMMProjParamPath(1).IsEmpty());
  ASSERT_TRUE(DMPub::SetDefaultProject(L"Solution", L"LastWorkSoluDir", folder));
}

TEST_F(ProjectFileTest, ConstructionOpensTheLastSolution) {
  const CString folder = m_sandbox.Project() + L"Sol1";
  ASSERT_TRUE(VoFndBaseU::CreateFolder(folder));
  CDataManager source;
  dmtest::AddRecords(source.m_arrNode, L"J1,J2");
  ASSERT_EQ(source.saveToProjectFile(folder + L"\\Sol1.swdt"), 1);
  SetLastSolution(folder);
  vtest::CommandLineCapture commandLine;
  const CDataManager dm(1, 0);
  EXPECT_EQ(Ids(dm.m_arrNode), L"J1,J2");
  EXPECT_EQ(commandLine.Text(), L"\n正在载入已有方案数据....");
}

TEST_F(ProjectFileTest, ResetOpensTheLastSolutionInTheProjectDataFolder) {
  const CString folder = DMPub::GetSWMMProjPath(1) + L"Sol1";
  ASSERT_TRUE(VoFndBaseU::CreateFolder(folder));
  CDataManager source;
  dmtest::AddRecords(source.m_arrNode, L"J1,J2");
  source.SetProjDesc(L"reset");
  ASSERT_EQ(source.saveToProjectFile(folder + L"\\Sol1.swdt"), 1);
  SetLastSolution(L"D:\\Elsewhere\\Sol1");
  CDataManager dm;
  dmtest::AddRecords(dm.m_arrNode, L"J0");
  vtest::CommandLineCapture commandLine;
  dm.ResetDataManager(1);
  EXPECT_EQ(Ids(dm.m_arrNode), L"J1,J2");
  EXPECT_EQ(dm.GetProjDesc(), L"reset");
  EXPECT_EQ(commandLine.Text(), L"");
  // A solution without project file leaves the model.
  SetLastSolution(L"D:\\Elsewhere\\Sol2");
  dm.ResetDataManager(1);
  EXPECT_EQ(Ids(dm.m_arrNode), L"J1,J2");
}
}  // namespace
