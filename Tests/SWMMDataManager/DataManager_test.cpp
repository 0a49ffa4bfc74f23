// The model store: construction with and without the library, the last
// solution chosen at construction and reset, clearing, assignment, the
// per-kind accessors and the solution folder's file names.
#include <gtest/gtest.h>

#include "DataManagerTesting.h"
#include "Mfc/Exceptions.h"
#include "SWMMDataManager/services/SysDataTesting.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Vo/FndBase.h"
#include "Win/CodePage.h"
#include "Win/FileSystem.h"
#include "services/DMPubFolders.h"
#include "services/Log.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;
using dmtest::Ids;
namespace sample = vtest::sample;

// Expected version of a freshly constructed manager, with or without the library attached;
// CheckIsTheCorrectVersion must accept it as well as 0. The tests compare with this copy of the
// number, so a new version in the store has to be entered here too.
constexpr int kDataVersion = 100500021;

// The last solution folder kept in the project's settings.
void SetLastSolution(const CString& folder) {
  // A failing ASSERT leaves this helper alone: the calling test is marked failed but runs on with
  // whatever folder was stored before. Read later failures of that test with this in mind.
  ASSERT_FALSE(DMPub::GetSWMMProjParamPath(1).IsEmpty());
  ASSERT_TRUE(DMPub::SetDefaultProject(L"Solution", L"LastWorkSoluDir", folder));
}

TEST(DataManager, DefaultConstructed) {
  vtest::Sandbox sandbox;
  CDataManager dm;
  EXPECT_EQ(dm.GetDataVersion(), kDataVersion);
  EXPECT_EQ(dm.GetSysData(), nullptr);
  EXPECT_EQ(dm.GetWorkDb(), nullptr);
  EXPECT_EQ(dm.m_bBackedUp, 0);
  EXPECT_EQ(dm.IsShowProgressBar(), 0);
  EXPECT_EQ(dm.GetBranchCount(), 0);
  EXPECT_EQ(dm.GetCurWorkSoluPath(), L"");
  // Thirteen id lists joined by twelve separators, so this text means that all thirteen network
  // arrays are empty.
  EXPECT_EQ(dmtest::NetworkIds(dm), L"||||||||||||");
  // Every stored version is read.
  EXPECT_EQ(dm.CheckIsTheCorrectVersion(0), 1);
  EXPECT_EQ(dm.CheckIsTheCorrectVersion(kDataVersion), 1);
  // Without a library, clearing it is skipped.
  dm.CleanData(1, 1, 1);
  EXPECT_EQ(dm.LoadFromInpFile(L"a.inp"), 0);
}

// The two pointer setters treat null differently. SetSysData refuses it, returns 0 and keeps the
// library it holds, while SetWorkDb takes it as the way to detach the database and returns 1.
TEST(DataManager, SimpleAccessors) {
  vtest::Sandbox sandbox;
  CDataManager dm;
  CSysData lib;
  EXPECT_EQ(dm.SetSysData(nullptr), 0);
  EXPECT_EQ(dm.GetSysData(), nullptr);
  EXPECT_EQ(dm.SetSysData(&lib), 1);
  EXPECT_EQ(dm.SetSysData(nullptr), 0);
  EXPECT_EQ(dm.GetSysData(), &lib);

  AcDbDatabase db;
  EXPECT_EQ(dm.SetWorkDb(&db), 1);
  EXPECT_EQ(dm.GetWorkDb(), &db);
  EXPECT_EQ(dm.SetWorkDb(nullptr), 1);
  EXPECT_EQ(dm.GetWorkDb(), nullptr);

  dm.SetProjDesc(L"第一期\r\n方案");
  EXPECT_EQ(dm.GetProjDesc(), L"第一期\r\n方案");
  dm.SetProgressBar(2);
  EXPECT_EQ(dm.IsShowProgressBar(), 2);

  // The count follows the size of m_arrDataBranch, so three default records are enough.
  dm.m_arrDataBranch.SetSize(3);
  EXPECT_EQ(dm.GetBranchCount(), 3);

  // The stale entry shows that the setter replaces the map instead of merging into it: "old" must
  // be gone afterwards. The zero flow of C2 stays as an entry of its own.
  dm.m_mapPipeInitFlow[L"old"] = 1.0;
  EXPECT_EQ(dm.SetPipeNameToInitFlow({{L"C1", 0.5}, {L"C2", 0.0}}), 1);
  EXPECT_EQ(dm.m_mapPipeInitFlow, (std::map<CString, double>{{L"C1", 0.5}, {L"C2", 0.0}}));
}

// Derived without additions because gtest names a suite after its fixture class; the library tests
// get their own suite name over the shared sample fixture.
class DataManagerLibraryTest : public systest::SampleSandboxTest {};

// The second constructor argument decides whether the library files are prepared and loaded; the
// process library is attached either way. The (0, 0) case has to come first, since loading fills
// the process-wide library and creates files in the user folder, after which the checks for an
// empty list and a missing folder could not hold.
TEST_F(DataManagerLibraryTest, ConstructionAttachesTheProcessLibrary) {
  {
    const CDataManager dm(0, 0);  // attached, nothing loaded
    EXPECT_EQ(dm.GetSysData(), AfxGetSysData());
    EXPECT_EQ(dm.GetDataVersion(), kDataVersion);
    EXPECT_TRUE(AfxGetSysData()->m_arrUnderSurface.IsEmpty());
    EXPECT_FALSE(VoFndBaseU::IsFolderExist(UserFolder()));
  }
  const CDataManager dm(0, 1);  // the library files prepared and loaded
  EXPECT_EQ(dm.GetSysData(), AfxGetSysData());
  EXPECT_TRUE(VoFndBaseU::IsFileExist(UserFolder() + L"UserConfig.ini"));
  EXPECT_FALSE(AfxGetSysData()->m_arrUnderSurface.IsEmpty());
  EXPECT_EQ(dm.m_bBackedUp, 0);
  EXPECT_EQ(dm.IsShowProgressBar(), 0);
  EXPECT_EQ(dm.GetCurWorkSoluPath(), L"");  // no last solution asked for
}

// The last solution is used only when it is an existing folder inside the
// current project folder.
TEST(DataManagerLastSolution, ConstructionChoosesTheFolder) {
  // Each row stores a folder and then constructs a manager with 1 as first argument, which makes
  // the constructor read the stored value.
  vtest::Sandbox sandbox;
  const CString project = sandbox.Project();  // "...\Project\"
  const CString root = sandbox.Root().Win();
  // These folders all exist, so the refusal of Other and of Project2\Sol3 below comes from where
  // they lie. Of the absolute rows, Missing is the one refused for not being there.
  for (const CString& folder : {project + L"Sol1", project + L"A\\Sol2", root + L"Project2\\Sol3", root + L"Other"}) {
    ASSERT_TRUE(VoFndBaseU::CreateFolder(folder));
  }
  // Trailing separators of either kind are cut and one backslash is added, while slashes inside
  // the path stay: "A/Sol2/" comes out as "A/Sol2\". Project2 starts with the same letters as
  // Project, so a prefix comparison that left out the separator would accept it. The rows with
  // ".." begin with the project path as text and still end outside it, so the comparison has to be
  // made on the resolved path.
  const struct {
    CString stored;
    CString chosen;  // "" for refused
  } cases[] = {
      {project + L"Sol1", project + L"Sol1\\"},
      {project + L"Sol1\\\\", project + L"Sol1\\"},
      {project + L"A\\Sol2", project + L"A\\Sol2\\"},
      {project + L"A/Sol2/", project + L"A/Sol2\\"},
      {project + L"Missing", L""},                 // not there
      {root + L"Other", L""},                      // outside the project folder
      {root + L"Project2\\Sol3", L""},             // shares only the first letters
      {project + L"..\\Other", L""},               // climbs out of it
      {project + L"Sol1\\..\\..\\Other", L""},
      {L"Project\\Sol1", L""},                     // relative
      {L"", L""},
  };
  for (const auto& c : cases) {
    // All rows run through the same checks, so the trace is what tells which stored folder failed.
    // It is converted because gtest takes narrow text.
    SCOPED_TRACE(vplat::WideToUtf8(c.stored.str()));
    SetLastSolution(c.stored);
    const CDataManager dm(1, 0);
    // A refused folder does not leave the path empty: it becomes a lone backslash, as
    // SetCurWorkSoluPath gives for an empty argument. A manager built with 0 as first argument
    // keeps "" instead.
    EXPECT_EQ(dm.GetCurWorkSoluPath(), c.chosen.IsEmpty() ? CString(L"\\") : c.chosen);
    EXPECT_EQ(dm.GetSysData(), AfxGetSysData());
  }
}

// The order of the three constructions matters. The first needs a sandbox in which no settings
// have been written, the second shows the stored folder accepted, and the third shows the same
// stored folder refused once the current project is cleared.
TEST(DataManagerLastSolution, ConstructionWithoutSettingsOrProjectFolder) {
  vtest::Sandbox sandbox;
  // Made before the first construction, so that the refusal there cannot come from a missing
  // folder.
  ASSERT_TRUE(VoFndBaseU::CreateFolder(sandbox.Project() + L"Sol1"));
  EXPECT_EQ(CDataManager(1, 0).GetCurWorkSoluPath(), L"\\");  // no settings file
  SetLastSolution(sandbox.Project() + L"Sol1");
  EXPECT_EQ(CDataManager(1, 0).GetCurWorkSoluPath(), sandbox.Project() + L"Sol1\\");
  // Without a current project folder nothing lies inside it (the settings
  // come from the environment's project folder).
  sandbox.SetCurrentProject(L"");
  EXPECT_EQ(CDataManager(1, 0).GetCurWorkSoluPath(), L"\\");
}

class DataManagerResetTest : public systest::SampleSandboxTest {
 protected:
  // Ends in a backslash, so a solution name can be appended directly. This is where the reset is
  // expected to place the last solution, whatever drive the stored path names.
  CString SolutionsFolder() const { return m_sandbox.Project() + L"VOSWMM\\"; }
};

// The reset takes the last folder name of the stored solution into the
// project data folder; it does not ask whether the folder exists.
TEST_F(DataManagerResetTest, MovesTheLastSolutionIntoTheProjectDataFolder) {
  const struct {
    const wchar_t* stored;
    const wchar_t* name;  // null: the folder stays
  } cases[] = {
      {L"D:\\Elsewhere\\Sol1", L"Sol1"},
      {L"D:\\Elsewhere\\Sol1\\\\", L"Sol1"},
      {L"D:/Elsewhere/方案 2", L"方案 2"},
      {L"Sol1", nullptr},  // no folder name
      {L"D:\\", nullptr},
      {L"D:\\X\\..", nullptr},
      {L"D:\\X\\.", nullptr},
      {L"D:\\X\\a:b", nullptr},
      {L"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.stored));
    SetLastSolution(c.stored);
    CDataManager dm;
    // Values set beforehand make each effect of the reset visible: the folder must survive in the
    // rows without a name, the pending-copy mark must be cleared, and the progress-bar setting
    // must be kept.
    dm.SetCurWorkSoluPath(L"K:\\Keep");
    dm.m_bBackedUp = 1;
    dm.SetProgressBar(1);
    dm.ResetDataManager(1);
    EXPECT_EQ(dm.GetCurWorkSoluPath(), c.name ? SolutionsFolder() + c.name + L"\\" : CString(L"K:\\Keep\\"));
    // SetSysData was not called on this manager, so it is the reset that attaches the process
    // library.
    EXPECT_EQ(dm.GetSysData(), AfxGetSysData());
    EXPECT_EQ(dm.m_bBackedUp, 0);
    EXPECT_EQ(dm.IsShowProgressBar(), 1);
  }
  // Without reloading the folder stays.
  SetLastSolution(L"D:\\Elsewhere\\Sol1");
  // With 1 as argument this stored folder would be taken, as the first row shows. The path of a
  // fresh manager staying empty therefore means that 0 skips the stored solution.
  CDataManager dm;
  dm.ResetDataManager(0);
  EXPECT_EQ(dm.GetCurWorkSoluPath(), L"");
}

// The third default names a land-use solution that the library does not have. The reset has to get
// through that and mention the name in the log.
TEST_F(DataManagerResetTest, LogsTheSolutionAndAnUnknownSolutionName) {
  SetProjectDefaults(sample::kCity, L"", L"没有的方案");
  SetLastSolution(L"D:\\Elsewhere\\Sol1");
  // The log comes from a global accessor, so its level is remembered here and put back after the
  // reset; otherwise later tests would run at debug level.
  CLog* log = AfxGetCLog();
  const int level = log->GetLogLevel();
  log->SetLogLevel(CLog::kDebug);
  // The path is passed as an argument of "%s" and not as the format itself, so a percent sign in
  // the sandbox path would do no harm.
  log->SetLogFile(L"%s", m_sandbox.Root().Win(L"swmm.log"));
  CDataManager dm;
  dm.ResetDataManager(1);
  log->SetLogFile(L"");
  log->SetLogLevel(level);
  // The log file holds bytes in the ANSI code page; they are widened so that the Chinese name can
  // be searched for as wide text.
  const std::wstring text = vplat::AnsiToWide(vtest::ReadFileBytes(m_sandbox.Root().Win(L"swmm.log")));
  EXPECT_NE(text.find(L"Def Sln : D:\\Elsewhere\\Sol1\r\n"), std::wstring::npos) << vplat::WideToUtf8(text);
  // The first logged line repeats the stored folder as given, this one shows the place after the
  // move. Sol1 appears twice because the project file bears the name of its folder.
  EXPECT_NE(text.find(L"swdt file path: " + (SolutionsFolder() + L"Sol1\\Sol1.swdt").str() + L"\r\n"),
            std::wstring::npos);
  EXPECT_NE(text.find(L"没有的方案"), std::wstring::npos);
}

// The solution names come from the project defaults, and 0 as argument is enough for them to take
// effect: filling the working arrays does not depend on taking over the last solution folder.
TEST_F(DataManagerResetTest, WorkingArraysFollowTheNamedSolutions) {
  SetProjectDefaults(sample::kCity2, sample::kLidSolution2, sample::kLanduseSolution2);
  CDataManager dm;
  dm.ResetDataManager(0);
  CSysData* lib = AfxGetSysData();
  CEDLanduseSln landuse;
  // The three lookups make sure that the library knows the names; without that the counts below
  // would prove nothing.
  ASSERT_TRUE(lib->GetLanduseSlnByName(sample::kLanduseSolution2, landuse));
  CEDLidControlSln lid;
  ASSERT_TRUE(lib->GetLidSlnByName(sample::kLidSolution2, lid));
  CEDCityRainData city;
  ASSERT_TRUE(lib->GetCityRainDataByName(sample::kCity2, city));
  EXPECT_EQ(lib->m_arrLanduse.GetSize(), 1);
  // The first sample LID solution gives 6 controls in the next test, so a count of 2 tells that
  // the second one was used.
  EXPECT_EQ(lib->m_arrLidControl.GetSize(), 2);
  EXPECT_FALSE(lib->m_arrTimeSeries.IsEmpty());
}

// An empty solution name leaves the working array that the library holds
// (the reload reads only the land-use solutions).
TEST_F(DataManagerResetTest, AnEmptySolutionNameKeepsTheWorkingArray) {
  SetProjectDefaults(sample::kCity, sample::kLidSolution, L"");
  CSysData* lib = AfxGetSysData();
  // One known record replaces whatever the process library held. A reset that cleared or refilled
  // the array would not leave exactly this id, while the named LID solution is still filled in
  // during the same call.
  lib->m_arrLanduse.RemoveAll();
  lib->m_arrLanduse.Add(dmtest::Record<CEDLanduse>(L"居住用地"));
  CDataManager dm;
  dm.ResetDataManager(0);
  EXPECT_EQ(Ids(lib->m_arrLanduse), L"居住用地");
  EXPECT_EQ(lib->m_arrLidControl.GetSize(), 6);
}

// The rows try no flag, each flag alone and all three together, so a flag that reached into the
// part of another would show.
TEST(DataManager, CleanDataFlags) {
  vtest::Sandbox sandbox;
  AcDbDatabase db;
  const std::wstring full = L"O1,O2|D1,D2|R1,R2|W1,W2|T1,T2|G1,G2|YS1,YS2|WS1,WS2|JS1,JS2|J1,J2|C1,C2|P1,P2|S1,S2";
  const std::wstring twins = L"G-bak|YS-bak|WS-bak|JS-bak|J-bak|C-bak|P-bak|S-bak";
  const std::vector<size_t> lists = {1, 1, 1, 1, 1, 1, 1, 1};
  const std::vector<size_t> noLists = {0, 0, 0, 0, 0, 0, 0, 1};  // the initial flows stay
  const struct {
    int ents, sysData, maps;
    bool networkGone, listsGone, libraryGone;
  } cases[] = {
      {0, 0, 0, false, false, false}, {1, 0, 0, true, false, false}, {0, 1, 0, false, false, true},
      {0, 0, 1, false, true, false},  {1, 1, 1, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ents << c.sysData << c.maps);
    // The model and the library are built anew for each row, because a cleaned model could not
    // serve the next one.
    CSysData lib;
    lib.m_arrPollut.Add(dmtest::Record<CEDPollut>(L"TSS"));
    CDataManager dm;
    dm.SetSysData(&lib);
    dmtest::FillModel(dm);
    dmtest::FillLists(dm, db);
    // The values that CleanData must leave alone are set away from their defaults, so an unwanted
    // reset would be noticed. The default gage name is the exception: it is emptied even with all
    // flags 0.
    dm.m_Options.DefaultGageName = L"G1";
    dm.m_Options.DefaultCtrlSchemeName = L"CS";
    dm.m_Options.FlowUnit = 4;
    CSwmmTemperature temperature;
    temperature.SetTemperatureCurve(L"TS1");
    dm.m_Climate.SetTemperature(temperature);
    dm.SetProjDesc(L"desc");
    dm.SetCurWorkSoluPath(L"C:\\S");
    dm.m_bBackedUp = 1;
    dm.SetProgressBar(1);

    dm.CleanData(c.ents, c.sysData, c.maps);
    EXPECT_EQ(dm.m_Options.DefaultGageName, L"");  // always
    EXPECT_EQ(dmtest::NetworkIds(dm), c.networkGone ? L"||||||||||||" : full);
    EXPECT_EQ(dmtest::ListSizes(dm), c.listsGone ? noLists : lists);
    EXPECT_EQ(lib.m_arrPollut.IsEmpty(), c.libraryGone);
    // Never touched.
    EXPECT_EQ(dmtest::TwinIds(dm), twins);
    EXPECT_EQ(dm.m_Options.DefaultCtrlSchemeName, L"CS");
    EXPECT_EQ(dm.m_Options.FlowUnit, 4);
    EXPECT_EQ(dm.m_Climate.Temperature().TemperatureCurve(), L"TS1");
    EXPECT_EQ(dm.GetProjDesc(), L"desc");
    EXPECT_EQ(dm.GetCurWorkSoluPath(), L"C:\\S\\");
    EXPECT_EQ(dm.m_bBackedUp, 1);
    EXPECT_EQ(dm.IsShowProgressBar(), 1);
  }
}

// Assignment copies the whole model, the undo copy with it, and keeps the
// target's database and default names.
TEST(DataManager, AssignmentCopiesTheWholeModel) {
  vtest::Sandbox sandbox;
  AcDbDatabase db;
  CSysData lib;
  CDataManager source;
  // The suffix ends up in the ids, giving J1s here against J1t in the target, so a record left
  // over in the target cannot pass for a copied one.
  dmtest::FillModel(source, L"s");
  dmtest::FillLists(source, db);
  source.SetSysData(&lib);
  source.SetProjDesc(L"source");
  source.SetCurWorkSoluPath(L"C:\\Source");
  source.m_Options.FlowUnit = 5;
  source.m_Options.DefaultGageName = L"Gs";
  source.m_Options.DefaultCtrlSchemeName = L"CSs";
  CSwmmSnowmelt snow;
  snow.SetSnowtmp(-3.5);
  source.m_Climate.SetSnowmelt(snow);
  // Differs from the version of a fresh manager, so finding 7 in the target proves that the stored
  // number is copied and not set anew.
  source.m_nDataVersion = 7;
  source.m_bBackedUp = 1;
  source.SetProgressBar(1);
  // Source and target get different databases. With a null on the target's side, a kept pointer
  // and a copied one would be harder to tell apart.
  AcDbDatabase sourceDb;
  source.SetWorkDb(&sourceDb);

  CDataManager target;
  dmtest::FillModel(target, L"t");
  target.m_Options.DefaultGageName = L"Gt";
  AcDbDatabase targetDb;
  target.SetWorkDb(&targetDb);

  target = source;
  EXPECT_EQ(dmtest::NetworkIds(target), dmtest::NetworkIds(source));
  EXPECT_EQ(dmtest::TwinIds(target), dmtest::TwinIds(source));
  EXPECT_EQ(dmtest::ListSizes(target), dmtest::ListSizes(source));
  EXPECT_EQ(target.m_mapPipeInitFlow, source.m_mapPipeInitFlow);
  EXPECT_EQ(target.m_mapRefEnts, source.m_mapRefEnts);
  EXPECT_EQ(target.m_mapStoRefToBase, source.m_mapStoRefToBase);
  EXPECT_EQ(target.m_mapPipeDirect, source.m_mapPipeDirect);
  CString partner;
  EXPECT_TRUE(target.m_mapDirectLinkEnts.Lookup(L"O1", partner));
  EXPECT_EQ(target.m_arrDataBranch[0].m_arrOutletIds, source.m_arrDataBranch[0].m_arrOutletIds);
  // The library is shared through its pointer, not duplicated: both managers now refer to the same
  // object, whereas the model arrays are separate copies.
  EXPECT_EQ(target.GetSysData(), &lib);
  EXPECT_EQ(target.GetProjDesc(), L"source");
  EXPECT_EQ(target.GetCurWorkSoluPath(), L"C:\\Source\\");
  EXPECT_EQ(target.GetDataVersion(), 7);
  EXPECT_EQ(target.m_bBackedUp, 1);
  EXPECT_EQ(target.IsShowProgressBar(), 1);
  EXPECT_EQ(target.m_Options.FlowUnit, 5);
  EXPECT_EQ(target.m_Climate.Snowmelt().Snowtmp(), -3.5);
  EXPECT_EQ(target.m_Options.DefaultGageName, L"Gt");
  EXPECT_EQ(target.GetWorkDb(), &targetDb);

  // A copy of its own: changing the source leaves it.
  source.m_arrNode[0].SetId(L"changed");
  EXPECT_EQ(Ids(target.m_arrNode), L"J1s,J2s");
  // The undo copy came along: restoring gives the source's copy, not the target's old one.
  EXPECT_EQ(target.RecoverDataManager(), 1);
  // BackUpDataManager was not called on the target; the copied m_bBackedUp of 1 is what lets the
  // restore run. The twin records hold the id J-bak plus the suffix s, which is why the restored
  // list differs from the J1s,J2s seen just before.
  EXPECT_EQ(Ids(target.m_arrNode), L"J-baks");
  EXPECT_EQ(Ids(target.m_arrLink), L"C-baks");
}

// An assignment that emptied its target before copying would lose the model here, since both sides
// are one object.
TEST(DataManager, SelfAssignmentChangesNothing) {
  vtest::Sandbox sandbox;
  AcDbDatabase db;
  CDataManager dm;
  dmtest::FillModel(dm);
  dmtest::FillLists(dm, db);
  dm.m_Options.DefaultGageName = L"G1";
  // The reference keeps the next statement from reading dm = dm, which compilers may warn about.
  CDataManager& same = dm;
  dm = same;
  EXPECT_EQ(dmtest::NetworkIds(dm),
            L"O1,O2|D1,D2|R1,R2|W1,W2|T1,T2|G1,G2|YS1,YS2|WS1,WS2|JS1,JS2|J1,J2|C1,C2|P1,P2|S1,S2");
  EXPECT_EQ(dmtest::ListSizes(dm), (std::vector<size_t>{1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(dm.m_Options.DefaultGageName, L"G1");
}

// One accessor triple: the getter appends, the setter replaces, the size
// query counts, and the model's own array is refused before anything changes.
template <class T, class A>
void CheckTriple(CDataManager& dm, void (CDataManager::*get)(CArray<T, A>&) const,
                 void (CDataManager::*set)(const CArray<T, A>&), INT_PTR (CDataManager::*size)() const,
                 CArray<T, A> CDataManager::*member) {
  CArray<T, A> three;
  dmtest::AddRecords(three, L"A,B,C");
  (dm.*set)(three);
  EXPECT_EQ((dm.*size)(), 3);
  EXPECT_EQ(Ids(dm.*member), L"A,B,C");

  CArray<T, A> out;
  // A filled output array makes appending visible: X and Y stay in front and the three model
  // records follow.
  dmtest::AddRecords(out, L"X,Y");
  (dm.*get)(out);
  EXPECT_EQ(Ids(out), L"X,Y,A,B,C");
  // Index 2 is the first record that came from the model. Renaming it must not reach the member,
  // which shows that the getter hands out copies.
  out[2].SetId(L"copy");
  EXPECT_EQ(Ids(dm.*member), L"A,B,C");

  // With the member on both sides, clearing or growing it would change the very array being read,
  // so both calls throw. The ids are compared afterwards to show that the throw comes before any
  // change.
  EXPECT_THROW((dm.*set)(dm.*member), CInvalidArgException);
  EXPECT_THROW((dm.*get)(dm.*member), CInvalidArgException);
  EXPECT_EQ(Ids(dm.*member), L"A,B,C");

  CArray<T, A> one;
  // Going from three records to one shows that the setter leaves no old ones behind; the empty
  // array after it brings the count to 0.
  dmtest::AddRecords(one, L"Z");
  (dm.*set)(one);
  EXPECT_EQ((dm.*size)(), 1);
  (dm.*set)(CArray<T, A>());
  EXPECT_EQ((dm.*size)(), 0);
}

TEST(DataManager, PerKindAccessors) {
  vtest::Sandbox sandbox;
  CDataManager dm;
  using DM = CDataManager;
  // The record type is deduced from the member pointers, so mixing accessors of different types
  // does not compile. A mix-up between two arrays of the same type would compile and is caught by
  // the id checks. The triples do not influence each other, so their order is free.
  CheckTriple(dm, &DM::GetEDSubcatchYS, &DM::SetEDSubcatchYS, &DM::GetEDSubcatchYSSize, &DM::m_arrSubcatchYS);
  CheckTriple(dm, &DM::GetEDSubcatchWS, &DM::SetEDSubcatchWS, &DM::GetEDSubcatchWSSize, &DM::m_arrSubcatchWS);
  CheckTriple(dm, &DM::GetEDSubcatchJS, &DM::SetEDSubcatchJS, &DM::GetEDSubcatchJSSize, &DM::m_arrSubcatchJS);
  CheckTriple(dm, &DM::GetEDLink, &DM::SetEDLink, &DM::GetEDLinkSize, &DM::m_arrLink);
  CheckTriple(dm, &DM::GetEDNode, &DM::SetEDNode, &DM::GetEDNodeSize, &DM::m_arrNode);
  CheckTriple(dm, &DM::GetEDOutfall, &DM::SetEDOutfall, &DM::GetEDOutfallSize, &DM::m_arrOutfall);
  CheckTriple(dm, &DM::GetEDStorage, &DM::SetEDStorage, &DM::GetEDStorageSize, &DM::m_arrStorage);
  CheckTriple(dm, &DM::GetEDDivider, &DM::SetEDDivider, &DM::GetEDDividerSize, &DM::m_arrDivider);
  CheckTriple(dm, &DM::GetEDOutlet, &DM::SetEDOutlet, &DM::GetEDOutletSize, &DM::m_arrOutlet);
}

TEST(DataManager, SolutionFolderFiles) {
  const struct {
    const wchar_t* given;
    const wchar_t* folder;
    const wchar_t* name;  // the files' name
  } cases[] = {
      {L"  C:\\A\\Sol1\\\\ ", L"C:\\A\\Sol1\\", L"Sol1"},
      {L"C:\\A\\Sol1", L"C:\\A\\Sol1\\", L"Sol1"},
      {L"C:\\A/Sol 1/", L"C:\\A/Sol 1\\", L"Sol 1"},
      {L"\\\\server\\share\\方案", L"\\\\server\\share\\方案\\", L"方案"},
      {L"", L"\\", L""},
      {L"\\\\", L"\\", L""},
      {L"Sol1", L"Sol1\\", L""},  // no folder name without a separator before it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.given));
    CDataManager dm;
    // The result is 1 in each row, the empty one included, so it does not tell whether a usable
    // folder was given.
    EXPECT_EQ(dm.SetCurWorkSoluPath(c.given), 1);
    const CString base = CString(c.folder) + c.name;
    EXPECT_EQ(dm.GetCurWorkSoluPath(), c.folder);
    EXPECT_EQ(dm.GetProjFilePath(), base + L".swdt");
    EXPECT_EQ(dm.GetInputFilePath(), base + L".inp");
    EXPECT_EQ(dm.GetOutputFilePath(), base + L".out");
    EXPECT_EQ(dm.GetReportFilePath(), base + L".rpt");
    EXPECT_EQ(dm.GetFloodFilePath(), base + L".fld");
  }
  // Before a folder is set the names are bare extensions.
  const CDataManager fresh;
  // A fresh manager has an empty path, so nothing precedes the extension. Setting an empty folder
  // is different: it leaves a lone backslash and gives "\.swdt".
  EXPECT_EQ(fresh.GetProjFilePath(), L".swdt");
  EXPECT_EQ(fresh.GetReportFilePath(), L".rpt");
}

}  // namespace
