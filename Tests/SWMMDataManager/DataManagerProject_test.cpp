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
}  // namespace
