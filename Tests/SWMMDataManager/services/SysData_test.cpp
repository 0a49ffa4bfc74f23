// The library's files by kind, loading with the follow-ups of the solution
// kinds, the by-flag exchange, names, solutions, working arrays, backups,
// CleanData and assignment.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DMTemplate.h"
#include "SysDataTesting.h"
#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Win/FileSystem.h"

namespace {

using namespace SysEntity;
using systest::Ids;
using systest::Joined;
using systest::Names;
namespace sample = vtest::sample;

// Builds an item of any record type that has SetId, with nothing set but its id. That is enough
// for the tests here, which mostly follow items through the library by id and compare joined id
// lists such as "A,B".
template <class T>
T Named(const CString& id) {
  T item;
  item.SetId(id);
  return item;
}

// The controls carry an id and nothing else. An empty list gives a solution that exists by name
// but holds no controls, and an empty name is accepted too; the synchronising test relies on that.
CEDLidControlSln LidSolution(const CString& name, std::initializer_list<const wchar_t*> controls) {
  CArray<CEDLidControl> list;
  for (const wchar_t* id : controls) list.Add(Named<CEDLidControl>(id));
  CEDLidControlSln s;
  s.SetName(name);
  s.SetLidControlArray(list);
  return s;
}

// Works like LidSolution, for land uses. The land uses have no surfaces, so a test that needs
// recomputed values has to set those up itself.
CEDLanduseSln LanduseSolution(const CString& name, std::initializer_list<const wchar_t*> landuses) {
  CArray<CEDLanduse> list;
  for (const wchar_t* id : landuses) list.Add(Named<CEDLanduse>(id));
  CEDLanduseSln s;
  s.SetName(name);
  s.SetLanduseArr(list);
  return s;
}

// A city takes the place of a solution here: its time series are the records that get copied to
// and from the working rain series.
CEDCityRainData City(const CString& name, std::initializer_list<const wchar_t*> series) {
  CArray<CEDTimeSeries> list;
  for (const wchar_t* id : series) list.Add(Named<CEDTimeSeries>(id));
  CEDCityRainData c;
  c.SetName(name);
  c.SetTimeSeriesArray(list);
  return c;
}

// ---------------------------------------------------------------------------
// File of each kind

TEST(SysDataFiles, EveryKindInBothFolders) {
  vtest::Sandbox sandbox;
  const CString user = sandbox.UserData() + L"SWMMUser\\";
  const CString param = sandbox.Project() + L"VOSWMM\\Param\\";
  // The rain data sits under the user data folder and has one location, so the same path is
  // expected for both folder flags below.
  const CString rain = sandbox.UserData() + L"Data\\Calculation\\雨量数据.scsi";
  // The SWMMUser folder has to exist before the lookups with flag 0; the next test shows that
  // without it they return an empty name.
  ASSERT_TRUE(vplat::CreateFolder(user.str()));
  // Several kinds share one file: 15 and 34 the pollutant file, 20 and 24 the LID file, 21 and 39
  // the patterns, and 35, 37 and 38 the time series. Kind 32 is missing from the map because the
  // loop gives it the rain file instead.
  const std::map<int, const wchar_t*> names = {
      {15, L"污染物.plut"},   {20, L"LID控制.lctr"},   {21, L"时间模式.scpt"},   {23, L"断面曲线.scts"},
      {24, L"LID控制.lctr"},  {25, L"控制曲线.scct"},  {26, L"分流曲线.scdi"},  {27, L"水泵曲线.scpu"},
      {28, L"性能曲线.scpr"}, {29, L"形状曲线.scsp"},  {30, L"蓄水曲线.scst"},  {31, L"潮水曲线.sctd"},
      {33, L"控制规则.ctrl"}, {34, L"污染物.plut"},    {35, L"时间序列.scsi"},  {36, L"下垫面类型.usc"},
      {37, L"时间序列.scsi"}, {38, L"时间序列.scsi"},  {39, L"时间模式.scpt"},
  };
  // The range starts below zero and runs past the last mapped kind, so gaps and out-of-range
  // values are checked as well. They must give an empty name rather than a folder path.
  for (int kind = -1; kind <= 41; ++kind) {
    SCOPED_TRACE(kind);
    const auto k = static_cast<ZelTypeDef>(kind);
    const auto found = names.find(kind);
    // Kind 32 is tested first, then the map. Kind 23 therefore gives the user folder plus
    // 断面曲线.scts, kind 22 is not in the map and gives an empty string, and kind 32 gives the rain
    // file whichever flag is used.
    const CString inUser = kind == 32 ? rain : found == names.end() ? CString() : user + found->second;
    const CString inProject = kind == 32 ? rain : found == names.end() ? CString() : param + found->second;
    EXPECT_EQ(CSysData::GetTypeCalcEntsFile(k, 0), inUser);
    EXPECT_EQ(CSysData::GetTypeCalcEntsFile(k, 1), inProject);
  }
  // The project parameter folder is made on the way.
  EXPECT_TRUE(VoFndBaseU::IsFolderExist(param));
}

TEST(SysDataFiles, MissingBaseFolderGivesNoFile) {
  vtest::Sandbox sandbox;  // no SWMMUser folder yet
  EXPECT_EQ(CSysData::GetTypeCalcEntsFile(ePollut, 0), CString());
  EXPECT_EQ(CSysData::GetTypeCalcEntsFile(eTimeSeries, 0), CString());
  // The current project and the environment project are both cleared, so no project folder is left
  // for flag 1 to build a path from.
  sandbox.SetCurrentProject(CString());
  sandbox.SetEnvironmentProject(CString());
  EXPECT_EQ(CSysData::GetTypeCalcEntsFile(ePollut, 1), CString());
  EXPECT_EQ(CSysData::GetTypeCalcEntsFile(eTimeSeries, 1), CString());
  // A project without user data folder: no rain data file either.
  sandbox.SetCurrentProject(sandbox.Project());
  // The project folder stays set while the user data folder is emptied. The two kinds now differ
  // for the same flag 1: the pollutant file lies under the project and still has a name, but the
  // rain file lies under user data and has none.
  vplat::SetEnvironmentFolders(CString(), sandbox.Install(), sandbox.Project());
  EXPECT_EQ(CSysData::GetTypeCalcEntsFile(eTimeSeries, 1), CString());
  EXPECT_NE(CSysData::GetTypeCalcEntsFile(ePollut, 1), CString());
}

// ---------------------------------------------------------------------------
// Loading, saving and the follow-ups

class SysDataLoadTest : public systest::SampleSandboxTest {
 protected:
  CString SampleFile(const wchar_t* name) const { return InstallUserFolder() + name; }
  CString LidFile() const { return SampleFile(L"LID控制.lctr"); }
  CString LanduseFile() const { return SampleFile(L"污染物.plut"); }
  // A copy of a sample file with "ProductVersion" changed.
  CString WithVersion(const CString& file, const char* version) const {
    // The text to replace must be in the file exactly as written: when find fails,
    // std::string::replace throws and the test stops. Only the first match is changed.
    std::string bytes = vtest::ReadFileBytes(file);
    const std::string from = "ProductVersion=\"3.0\"";
    bytes.replace(bytes.find(from), from.size(), std::string("ProductVersion=\"") + version + "\"");
    // The name is fixed, so a second call within one test overwrites the copy made by the first.
    const CString path = m_sandbox.Root().Win(L"changed.xml");
    EXPECT_TRUE(vtest::WriteFileBytes(path, bytes));
    return path;
  }
  // Passed by reference as the default item of each load and save. Google Test builds a new
  // fixture for each test, so it starts out empty and carries nothing over from another test.
  CString m_defItem;
};

TEST_F(SysDataLoadTest, LidFollowUp) {
  const struct {
    const wchar_t* projectSolution;
    const wchar_t* working;  // after the load
  } cases[] = {
      {L"", L"留下"},                                  // no project solution: untouched
      {L"无此方案", L""},                              // unknown solution: emptied
      {sample::kLidSolution2, L"透水铺装,调蓄池"},
  };
  // Each case starts with a new library whose working array holds 留下, an id that is in neither
  // expected solution. The result then tells three outcomes apart: kept as it was, emptied, or
  // replaced by the solution's controls.
  for (const auto& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.projectSolution));
    // The arguments are the city, the LID solution and the land use solution, in that order. The
    // values "x" fill the places this test does not use.
    SetProjectDefaults(L"北京", c.projectSolution, L"x");
    CSysData lib;
    lib.m_arrLidControl.Add(Named<CEDLidControl>(L"留下"));
    EXPECT_EQ(lib.LoadCalcEntsFromFile(eLidControl, m_defItem, LidFile()), 1);
    // The store of solutions is filled in all three cases; the project's solution name decides
    // only what happens to the working controls.
    EXPECT_EQ(Names(lib.m_arrLidControlSln), L"海绵城市方案,老城区改造方案");
    EXPECT_EQ(Ids(lib.m_arrLidControl), c.working);
  }
}

TEST_F(SysDataLoadTest, SolutionNamesMatchIgnoringCase) {
  CArray<CEDLidControlSln> store;
  // The solution is stored as "LID1" while the project asks for "lid1", so the working array can
  // be filled only if the comparison ignores case.
  store.Add(LidSolution(L"LID1", {L"A", L"B"}));
  const CString path = m_sandbox.Root().Win(L"lid.lctr");
  ASSERT_EQ(SaveSlnsToXml(path, eLidControl, store), 1);
  SetProjectDefaults(L"北京", L"lid1", L"x");
  CSysData lib;
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eLidControl, m_defItem, path), 1);
  EXPECT_EQ(Ids(lib.m_arrLidControl), L"A,B");
  // The lookup by id ignores case as well: in the list A,B the id "b" is found at index 1, counted
  // from zero.
  EXPECT_EQ(lib.GetTypeEnt(eLidControl, L"b"), 1);
}

TEST_F(SysDataLoadTest, RefusedLidFileStillResynchronises) {
  SetProjectDefaults(L"北京", L"LID1", L"x");
  CSysData lib;
  // The store is filled by hand with a solution of the project's name, so there is something to
  // synchronise from even though the file brings nothing in.
  lib.m_arrLidControlSln.Add(LidSolution(L"LID1", {L"A"}));
  lib.m_arrLidControl.Add(Named<CEDLidControl>(L"old"));
  // Version 2.0 is refused with 0 and the store keeps its one solution, yet the follow-up still
  // runs: the working array goes from "old" to "A". A return of 0 therefore does not mean that the
  // library is unchanged.
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eLidControl, m_defItem, WithVersion(LidFile(), "2.0")), 0);
  EXPECT_EQ(Names(lib.m_arrLidControlSln), L"LID1");
  EXPECT_EQ(Ids(lib.m_arrLidControl), L"A");
}

TEST_F(SysDataLoadTest, MissingFileChangesNothing) {
  SetProjectDefaults(L"北京", L"LID1", L"x");
  CSysData lib;
  lib.m_arrLidControlSln.Add(LidSolution(L"LID1", {L"A"}));
  lib.m_arrLidControl.Add(Named<CEDLidControl>(L"old"));
  // The set-up is the same as in the refused file test, but here the file does not exist. The call
  // ends before the follow-up, so "old" stays although the store holds a solution LID1 with
  // control A.
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eLidControl, m_defItem, m_sandbox.Root().Win(L"none.lctr")), 0);
  EXPECT_EQ(Ids(lib.m_arrLidControl), L"old");
  // The project's own file, when there is none, is missing too.
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eLidControl, m_defItem, CString()), 0);
  EXPECT_EQ(Ids(lib.m_arrLidControl), L"old");
}

TEST_F(SysDataLoadTest, CityFollowUp) {
  const struct {
    const wchar_t* city;
    const wchar_t* working;
  } cases[] = {
      {L"", L"留下"},
      {L"广州", L""},
      {L"上海", L"上海2年一遇,上海3年一遇"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(vplat::WideToUtf8(c.city));
    // The city name steers the rain series just as the solution name steers the LID controls:
    // empty leaves them alone, unknown empties them, and 上海 brings in its two series.
    SetProjectDefaults(c.city, L"x", L"x");
    CSysData lib;
    lib.m_arrTimeSeries.Add(Named<CEDTimeSeries>(L"留下"));
    EXPECT_EQ(lib.LoadCalcEntsFromFile(eTimeSeries, m_defItem, InstalledRainFile()), 1);
    EXPECT_EQ(Names(lib.m_arrCityRainData), L"北京,上海");
    EXPECT_EQ(Ids(lib.m_arrTimeSeries), c.working);
  }
  // The rain data loads whatever its version.
  SetProjectDefaults(L"北京", L"x", L"x");
  // A new library makes sure the series seen below come from this load. The same version change
  // that makes a LID load return 0 is accepted here, and the city follow-up runs as usual.
  CSysData lib;
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eTimeSeries, m_defItem, WithVersion(InstalledRainFile(), "2.0")),
            1);
  EXPECT_EQ(Ids(lib.m_arrTimeSeries), L"北京2年一遇,北京5年一遇");
}

TEST_F(SysDataLoadTest, LanduseFollowUpSynchronisesThenRecomputes) {
  CSysData& lib = *AfxGetSysData();  // the records find the surfaces there
  // The surface types have to be in the shared library before the land uses are loaded, because
  // the recomputation looks them up there to work out each land use's values.
  ASSERT_EQ(lib.LoadCalcEntsFromFile(eUnderSurface, m_defItem, SampleFile(L"下垫面类型.usc")), 1);
  SetProjectDefaults(L"北京", L"x", sample::kLanduseSolution2);
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eLandUse, m_defItem, LanduseFile()), 1);
  EXPECT_EQ(Names(lib.m_arrLanduseSln), L"新区规划,老城区现状");
  // This must be an ASSERT: the lines below read element 0, so the test may not go on with an
  // empty array.
  ASSERT_EQ(Ids(lib.m_arrLanduse), L"旧城居住区");
  EXPECT_NEAR(lib.m_arrLanduse[0].GetSCData().GetFracImperv(), 90.0, 1e-9);

  // No project solution: the working land uses stay, recomputed.
  SetProjectDefaults(L"北京", L"x", L"");
  // The sub-catchment data is taken out, changed and set back. The wrong value 12.0 is planted so
  // that the second load has something to correct; without it, an unchanged 90.0 could not be told
  // from a recomputed one.
  CEDSubCatchData data = lib.m_arrLanduse[0].GetSCData();
  data.SetFracImperv(12.0);
  lib.m_arrLanduse[0].SetSCData(data);
  // With no solution name the working land use is not replaced, so the return from 12.0 to 90.0
  // can come only from the recomputation, which runs after the load in either case.
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eLandUse, m_defItem, LanduseFile()), 1);
  ASSERT_EQ(Ids(lib.m_arrLanduse), L"旧城居住区");
  EXPECT_NEAR(lib.m_arrLanduse[0].GetSCData().GetFracImperv(), 90.0, 1e-9);
}

TEST_F(SysDataLoadTest, KindsWithoutFileAreRefused) {
  CSysData lib;
  // These kinds have no file of their own. The LID file passed in exists and is readable, so the 0
  // is due to the kind and not to a missing file.
  for (int kind : {-1, 0, 12, 14, 16, 17, 18, 19, 22, 40}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(lib.LoadCalcEntsFromFile(static_cast<ZelTypeDef>(kind), m_defItem, LidFile()), 0);
    EXPECT_EQ(lib.SaveCalcEntsToFile(static_cast<ZelTypeDef>(kind), m_defItem, m_sandbox.Root().Win(L"x.xml")), 0);
    EXPECT_EQ(lib.DoExchangeTypeCalcEnts(static_cast<ZelTypeDef>(kind), m_defItem, LidFile(), 1), 0);
  }
  // A refused save must not leave an empty or partial file behind.
  EXPECT_FALSE(VoFndBaseU::IsFileExist(m_sandbox.Root().Win(L"x.xml")));
}

TEST_F(SysDataLoadTest, AquifersLoadOnRequestAndSaveBesideTheLidSolutions) {
  CSysData lib;
  // Loading the aquifers also fills in the default item from the file, which the next check reads.
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eAquifer, m_defItem, LidFile()), 1);
  EXPECT_EQ(Ids(lib.m_arrAquifer), L"浅层含水层,深层含水层");
  EXPECT_EQ(m_defItem, CString(L"浅层含水层"));

  const CString copy = m_sandbox.Root().Win(L"copy.lctr");
  // Works on a copy so that the sample file keeps its content for the other checks. TRUE makes
  // CopyFileW fail when the target already exists.
  ASSERT_TRUE(CopyFileW(LidFile(), copy, TRUE));
  lib.m_arrAquifer.RemoveAt(0);
  // The spaces around the name are there to be dropped: after saving and reading back, the default
  // item is 深层含水层 without them.
  CString defItem = L"  深层含水层 ";
  EXPECT_EQ(lib.SaveCalcEntsToFile(eAquifer, defItem, copy), 1);
  CSysData reread;
  EXPECT_EQ(reread.LoadCalcEntsFromFile(eAquifer, m_defItem, copy), 1);
  EXPECT_EQ(Ids(reread.m_arrAquifer), L"深层含水层");
  EXPECT_EQ(m_defItem, CString(L"深层含水层"));
  // Aquifers and LID solutions share this file. Saving the aquifers must replace their own part
  // alone, so both LID solutions are still found in the copy.
  EXPECT_EQ(reread.LoadCalcEntsFromFile(eLidControl, m_defItem, copy), 1);
  EXPECT_EQ(reread.m_arrLidControlSln.GetSize(), 2);
}

TEST_F(SysDataLoadTest, ByFlagExchange) {
  SetProjectDefaults(L"北京", sample::kLidSolution, L"x");
  CSysData lib;
  // A marker in the working array. The project names an existing solution, so a load that
  // synchronised would replace "old" with that solution's controls.
  lib.m_arrLidControl.Add(Named<CEDLidControl>(L"old"));
  // Any version loads, and nothing is synchronised.
  EXPECT_EQ(lib.DoExchangeTypeCalcEnts(eLidControl, m_defItem, WithVersion(LidFile(), "2.0"), 1), 1);
  EXPECT_EQ(Names(lib.m_arrLidControlSln), L"海绵城市方案,老城区改造方案");
  EXPECT_EQ(Ids(lib.m_arrLidControl), L"old");
  // The flag 1 asks for a load, and a path with no file behind it gives 0 just as
  // LoadCalcEntsFromFile does.
  EXPECT_EQ(lib.DoExchangeTypeCalcEnts(eLidControl, m_defItem, m_sandbox.Root().Win(L"none"), 1), 0);

  // Saving writes the store as it stands; the overload without default item
  // writes an empty one for a plain kind.
  lib.m_arrPollut.Add(Named<CEDPollut>(L"TSS"));
  const CString pollut = m_sandbox.Root().Win(L"p.plut");
  // Flag 0 saves. Both kinds go into one file, and the second save must keep what the first one
  // wrote, since the pollutants and the LID solutions are both read back from it below.
  EXPECT_EQ(lib.DoExchangeTypeCalcEnts(ePollut, pollut, 0), 1);
  EXPECT_EQ(lib.DoExchangeTypeCalcEnts(eLidControl, pollut, 0), 1);
  CSysData reread;
  CString defItem = L"keep";
  // The default item is overwritten even when the file holds an empty one: "keep" becomes an empty
  // string because the pollutants were saved without a default.
  EXPECT_EQ(reread.DoExchangeTypeCalcEnts(ePollut, defItem, pollut, 1), 1);
  EXPECT_EQ(Ids(reread.m_arrPollut), L"TSS");
  EXPECT_EQ(defItem, CString());
  // Unlike the call with a default item at the start of this test, this overload also runs the
  // follow-up. The working controls therefore change to those of the project's solution, where the
  // other call left "old" in place.
  EXPECT_EQ(reread.DoExchangeTypeCalcEnts(eLidControl, pollut, 1), 1);  // loads through LoadCalcEntsFromFile
  EXPECT_EQ(Ids(reread.m_arrLidControl), L"下凹式绿地,透水铺装,雨水桶,植草沟,渗透渠,生物滞留池");
}

TEST_F(SysDataLoadTest, ByFlagLanduseLoadRecomputesTheWorkingLandUses) {
  // The recomputation looks up surfaces in the shared library, so the test works on that one and
  // not on a local object.
  CSysData& lib = *AfxGetSysData();
  ASSERT_EQ(lib.LoadCalcEntsFromFile(eUnderSurface, m_defItem, SampleFile(L"下垫面类型.usc")), 1);
  CArray<CEDTraditionUnderlyingSurfaceEdit> surfaces;
  // The working land use has a single surface, 屋面, at 40 percent. Its impervious share after the
  // load is expected to be 40.0, a value that was never set directly and so must have been
  // computed.
  CEDTraditionUnderlyingSurfaceEdit roof;
  roof.SetUnderSurfaceName(L"屋面");
  roof.SetPercent(40.0);
  surfaces.Add(roof);
  CEDLanduse working = Named<CEDLanduse>(L"w");
  working.SetTraditionUnderSurfaceEditArr(surfaces);
  lib.m_arrLanduse.Add(working);
  EXPECT_EQ(lib.DoExchangeTypeCalcEnts(eLandUse, m_defItem, LanduseFile(), 1), 1);
  // The id "w" is still there, so the loaded solutions went to the store alone and the working
  // land use was recomputed in place.
  EXPECT_EQ(Ids(lib.m_arrLanduse), L"w");
  EXPECT_NEAR(lib.m_arrLanduse[0].GetSCData().GetFracImperv(), 40.0, 1e-9);
}

TEST_F(SysDataLoadTest, ControlSchemesLoadAndSave) {
  CSysData lib;
  EXPECT_EQ(lib.LoadCalcEntsFromFile(eCtrlStr, m_defItem, SampleFile(L"控制规则.ctrl")), 1);
  EXPECT_EQ(Ids(lib.m_arrCtrlScheme), L"泵站控制方案,闸门调度方案");
  EXPECT_EQ(m_defItem, CString(L"泵站控制方案"));
  EXPECT_EQ(lib.m_arrCtrlScheme[0].Count(), 2);
  const CString path = m_sandbox.Root().Win(L"c.ctrl");
  EXPECT_EQ(lib.SaveCalcEntsToFile(eCtrlStr, m_defItem, path), 1);
  CSysData reread;
  EXPECT_EQ(reread.LoadCalcEntsFromFile(eCtrlStr, m_defItem, path), 1);
  // The rules are compared as whole text, so a round trip through the file may not change the
  // control string at all.
  EXPECT_EQ(reread.m_arrCtrlScheme[0].GetCtrlStr(), lib.m_arrCtrlScheme[0].GetCtrlStr());
}

// ---------------------------------------------------------------------------
// Names

TEST(SysDataNames, KindsListTheirArrays) {
  CSysData lib;
  lib.m_arrPollut.Add(Named<CEDPollut>(L"TSS"));
  lib.m_arrLidControl.Add(Named<CEDLidControl>(L"LID1"));
  lib.m_arrLidControlSln.Add(LidSolution(L"S", {L"other"}));
  // The digits in these ids are the kind numbers, so a wrong result shows at once which array was
  // read. The tide curve is added before the pump curve to make the order of adding differ from
  // the order expected later.
  lib.m_arrCurveCtrl.Add(Named<CEDPumpCurveEdit>(L"C25"));
  lib.m_arrCurveTide.Add(Named<CEDPumpCurveEdit>(L"C31"));
  lib.m_arrCurvePump.Add(Named<CEDPumpCurveEdit>(L"C27"));
  lib.m_arrTSFlowGross.Add(Named<CEDTimeSeries>(L"T35"));
  lib.m_arrTSTemperature.Add(Named<CEDTimeSeries>(L"T37"));
  lib.m_arrTSEvaporation.Add(Named<CEDTimeSeries>(L"T38"));
  lib.m_arrTimeSeries.Add(Named<CEDTimeSeries>(L"R32"));
  lib.m_arrPattern.Add(Named<CEDPattern>(L"P21"));
  lib.m_arrRecoveryPattern.Add(Named<CEDPattern>(L"P39"));
  lib.m_arrUnitHyd.Add(Named<CEDUnitHyd>(L"U22"));

  CStringArray names;
  // An old entry in the output array: the call has to empty the array even when it finds nothing
  // to list.
  names.Add(L"stale");
  // This kind lists nothing although the temperature array holds T37. That name comes out through
  // GetAllTimeSeriesNames further down.
  EXPECT_EQ(lib.GetTypeEnts(eTemperature, names), 0);
  EXPECT_TRUE(names.IsEmpty());
  EXPECT_EQ(lib.GetTypeEnts(eLidControl, names), 1);
  EXPECT_EQ(Joined(names), L"LID1");  // the working controls, not the store
  EXPECT_EQ(lib.GetTypeEnts(eUnitHyd, names), 1);
  // Gives the position counted from zero, ignoring case, and -1 when there is no such id. "other"
  // exists only inside a stored solution, which is not searched.
  EXPECT_EQ(lib.GetTypeEnt(eLidControl, L"lid1"), 0);
  EXPECT_EQ(lib.GetTypeEnt(eLidControl, L"other"), -1);
  // The names follow a fixed order of arrays, not the order of adding: 25, 27, 31, although the
  // tide curve was added before the pump curve.
  EXPECT_EQ(lib.GetAllCurveNames(names), 3);
  EXPECT_EQ(Joined(names), L"C25,C27,C31");
  // The rain series come last, after the flow, temperature and evaporation series, even though
  // their kind number 32 is the lowest of the four.
  EXPECT_EQ(lib.GetAllTimeSeriesNames(names), 4);
  EXPECT_EQ(Joined(names), L"T35,T37,T38,R32");
  EXPECT_EQ(lib.GetAllPatternNames(names), 2);
  EXPECT_EQ(Joined(names), L"P21,P39");
}

// ---------------------------------------------------------------------------
// Solutions, cities and the working arrays

TEST(SysDataSolutions, ByNameIgnoringCase) {
  CSysData lib;
  // Two solutions whose names differ only in case, so a search for "plan" fits both and the first
  // one stored must win.
  lib.m_arrLanduseSln.Add(LanduseSolution(L"Plan", {L"a"}));
  lib.m_arrLanduseSln.Add(LanduseSolution(L"PLAN", {L"b"}));
  lib.m_arrLidControlSln.Add(LidSolution(L"Lid", {L"x"}));
  lib.m_arrCityRainData.Add(City(L"Beijing", {L"r"}));

  // The name acts as a marker: a failed search returns 0 and leaves the caller's object as it was,
  // so callers have to check the result before using it.
  CEDLanduseSln landuse = LanduseSolution(L"untouched", {});
  EXPECT_EQ(lib.GetLanduseSlnByName(L"", landuse), 0);
  EXPECT_EQ(lib.GetLanduseSlnByName(L"none", landuse), 0);
  EXPECT_EQ(landuse.GetName(), CString(L"untouched"));
  EXPECT_EQ(lib.GetLanduseSlnByName(L"plan", landuse), 1);
  CStringArray names;
  landuse.GetRecordNameArray(names);
  EXPECT_EQ(Joined(names), L"a");  // the first of that name

  CEDLidControlSln lid;
  EXPECT_EQ(lib.GetLidSlnByName(L"LID", lid), 1);
  // The solution comes back with its stored spelling "Lid", not with the spelling used in the
  // search.
  EXPECT_EQ(lid.GetName(), CString(L"Lid"));
  CEDCityRainData city;
  EXPECT_EQ(lib.GetCityRainDataByName(L"beijing", city), 1);
  EXPECT_EQ(city.GetName(), CString(L"Beijing"));
  CSysData empty;
  EXPECT_EQ(empty.GetCityRainDataByName(L"Beijing", city), 0);
}

TEST(SysDataSolutions, CitiesCopiedInAndOut) {
  CSysData lib;
  lib.m_arrCityRainData.Add(City(L"A", {L"r1"}));
  lib.m_arrCityRainData.Add(City(L"B", {}));
  EXPECT_EQ(lib.GetEDCityRainDataSize(), 2);

  CArray<CEDCityRainData> out;
  out.Add(City(L"mine", {}));
  // The cities are added behind what the caller already has, so a caller that wants only the
  // library's cities must pass an empty array.
  lib.GetEDCityRainData(out);
  EXPECT_EQ(Names(out), L"mine,A,B");
  // Into its own array: copied through a temporary.
  lib.GetEDCityRainData(lib.m_arrCityRainData);
  EXPECT_EQ(Names(lib.m_arrCityRainData), L"A,B,A,B");
  // Its own array as the source changes nothing.
  EXPECT_NO_THROW(lib.SetEDCityRainData(lib.m_arrCityRainData));
  EXPECT_EQ(lib.GetEDCityRainDataSize(), 4);
  // Setting replaces the content where getting appends: the four cities give way to the three of
  // the given array.
  lib.SetEDCityRainData(out);
  EXPECT_EQ(Names(lib.m_arrCityRainData), L"mine,A,B");
}

TEST(SysDataSolutions, SynchronisingWorkingArrays) {
  CSysData lib;
  lib.m_arrLanduseSln.Add(LanduseSolution(L"Plan", {L"a", L"b"}));
  lib.m_arrLanduse.Add(Named<CEDLanduse>(L"w"));

  // The second argument gives the direction: 0 writes the working array into the named solution, 1
  // fills the working array from it.
  lib.SyncLanduseSln(L"", 0);  // no solution of an empty name: nothing changes
  EXPECT_EQ(Ids(lib.m_arrLanduse), L"w");
  // The solution's content is replaced, not extended: a,b becomes w. The name is matched without
  // regard to case.
  lib.SyncLanduseSln(L"PLAN", 0);  // the working land uses into the solution
  CStringArray names;
  lib.m_arrLanduseSln[0].GetRecordNameArray(names);
  EXPECT_EQ(Joined(names), L"w");
  lib.m_arrLanduse.RemoveAll();
  lib.SyncLanduseSln(L"plan", 1);
  EXPECT_EQ(Ids(lib.m_arrLanduse), L"w");
  // An empty name is treated differently in the two directions. With 0 it changed nothing above;
  // with 1 it empties the working land uses.
  lib.SyncLanduseSln(L"", 1);
  EXPECT_TRUE(lib.m_arrLanduse.IsEmpty());

  lib.m_arrLidControlSln.Add(LidSolution(L"", {L"x"}));  // a solution without name
  lib.m_arrLidControl.Add(Named<CEDLidControl>(L"y"));
  // Writing back compares the names as they are, so an empty name does match a solution without a
  // name, and its x is replaced by y.
  lib.SyncLidSln(L"", 0);
  // The array still holds "w" from the land use check and is emptied before it is used again.
  names.RemoveAll();
  lib.m_arrLidControlSln[0].GetRecordNameArray(names);
  EXPECT_EQ(Joined(names), L"y");
  lib.SyncLidSln(L"", 1);  // an empty name never fills the working array
  EXPECT_TRUE(lib.m_arrLidControl.IsEmpty());

  lib.m_arrCityRainData.Add(City(L"C", {L"r1", L"r2"}));
  lib.SyncCityRainData(L"c", 1);
  EXPECT_EQ(Ids(lib.m_arrTimeSeries), L"r1,r2");
  // Dropping r1 from the working series and writing back must reach the stored city, which then
  // holds r2 alone.
  lib.m_arrTimeSeries.RemoveAt(0);
  lib.SyncCityRainData(L"C", 0);
  CEDCityRainData city;
  lib.GetCityRainDataByName(L"C", city);
  CArray<CEDTimeSeries> series;
  city.GetTimeSeriesArray(series);
  EXPECT_EQ(Ids(series), L"r2");
  // A city that is not found empties the working series instead of leaving the previous city's
  // data in place.
  lib.SyncCityRainData(L"none", 1);
  EXPECT_TRUE(lib.m_arrTimeSeries.IsEmpty());
}

// ---------------------------------------------------------------------------
// Backups, CleanData, assignment

// Fills every array with one item named after it.
void FillAll(CSysData& lib, const wchar_t* tag) {
  // The tag goes in front of every id, so after an assignment an id such as "saq" or "taq" shows
  // which library the item came from.
  const CString t = tag;
  lib.m_arrAquifer.Add(Named<CEDAquifer>(t + L"aq"));
  // These items get no id, and neither do those of m_arrLidEdit; the tests look at nothing but the
  // size of these two arrays.
  lib.m_arrGroundwater.SetSize(1);
  lib.m_arrUnitHyd.Add(Named<CEDUnitHyd>(t + L"uh"));
  lib.m_arrLidEdit.SetSize(1);
  lib.m_arrLidControl.Add(Named<CEDLidControl>(t + L"lid"));
  lib.m_arrLidControlSln.Add(LidSolution(t + L"lidsln", {}));
  lib.m_arrCtrlScheme.Add(Named<CEDCtrlScheme>(t + L"cs"));
  lib.m_arrCtrlSchemeBak.Add(Named<CEDCtrlScheme>(t + L"csbak"));
  lib.m_arrPollut.Add(Named<CEDPollut>(t + L"pol"));
  lib.m_arrLanduse.Add(Named<CEDLanduse>(t + L"lu"));
  lib.m_arrLanduseSln.Add(LanduseSolution(t + L"lusln", {}));
  lib.m_arrTransSection.Add(Named<CEDTransSection>(t + L"ts"));
  // The list holds pointers so that the loop fills the library's own arrays and not copies. All of
  // them get the same id, so a test that has to tell the curve arrays apart must rename the items
  // first.
  for (auto* curves : {&lib.m_arrCurveCtrl, &lib.m_arrCurveDistri, &lib.m_arrCurvePump, &lib.m_arrCurvePumpBak,
                       &lib.m_arrCurveProperty, &lib.m_arrCurveShape, &lib.m_arrCurveStore, &lib.m_arrCurveStoreBak,
                       &lib.m_arrCurveTide, &lib.m_arrCurveTideBak}) {
    curves->Add(Named<CEDPumpCurveEdit>(t + L"curve"));
  }
  for (auto* series : {&lib.m_arrTSTemperature, &lib.m_arrTSEvaporation, &lib.m_arrTimeSeries,
                       &lib.m_arrTimeSeriesBak, &lib.m_arrTSFlowGross}) {
    series->Add(Named<CEDTimeSeries>(t + L"series"));
  }
  lib.m_arrPattern.Add(Named<CEDPattern>(t + L"pat"));
  lib.m_arrRecoveryPattern.Add(Named<CEDPattern>(t + L"rpat"));
  lib.m_arrUnderSurface.Add(Named<CEDTraditionUnderlyingSurface>(t + L"us"));
  lib.m_arrCityRainData.Add(City(t + L"city", {}));
}

TEST(SysDataBackups, RestoreWithoutBackupChangesNothing) {
  CSysData lib;
  FillAll(lib, L"a");
  // The backup array of the pump curves is already filled by FillAll with "acurve". A restore that
  // simply copied the backup arrays would bring that item back, so the empty result shows that an
  // earlier BackupSysData call is what counts.
  lib.m_arrCurvePump.RemoveAll();
  lib.RestoreSysData();
  EXPECT_TRUE(lib.m_arrCurvePump.IsEmpty());
  EXPECT_EQ(Ids(lib.m_arrTimeSeries), L"aseries");
}

TEST(SysDataBackups, CleanDataKeepsEveryBackupForTheRestore) {
  CSysData lib;
  FillAll(lib, L"a");
  // FillAll gives the same id to all curve arrays, so each one is renamed. A restore that mixed up
  // two arrays would then show.
  lib.m_arrCurvePump[0].SetId(L"pump");
  lib.m_arrCurveStore[0].SetId(L"store");
  lib.m_arrCurveTide[0].SetId(L"tide");
  lib.m_arrTimeSeries[0].SetId(L"rain");
  lib.m_arrCtrlScheme[0].SetId(L"scheme");
  // The backup must be taken before CleanData, as the restore can bring back only what was copied
  // here.
  lib.BackupSysData();
  EXPECT_EQ(Ids(lib.m_arrCurvePumpBak), L"pump");

  lib.CleanData();
  // The list takes the sizes as they are at this point, after the cleaning. The backup arrays are
  // not in it, because their content has to survive for the restore below.
  const auto emptied = {lib.m_arrAquifer.GetSize(), lib.m_arrGroundwater.GetSize(), lib.m_arrUnitHyd.GetSize(),
                        lib.m_arrLidEdit.GetSize(), lib.m_arrLidControl.GetSize(), lib.m_arrLidControlSln.GetSize(),
                        lib.m_arrCtrlScheme.GetSize(), lib.m_arrPollut.GetSize(), lib.m_arrLanduse.GetSize(),
                        lib.m_arrLanduseSln.GetSize(), lib.m_arrTransSection.GetSize(), lib.m_arrCurveCtrl.GetSize(),
                        lib.m_arrCurveDistri.GetSize(), lib.m_arrCurvePump.GetSize(), lib.m_arrCurveProperty.GetSize(),
                        lib.m_arrCurveShape.GetSize(), lib.m_arrCurveStore.GetSize(), lib.m_arrCurveTide.GetSize(),
                        lib.m_arrTSTemperature.GetSize(), lib.m_arrTSEvaporation.GetSize(),
                        lib.m_arrTimeSeries.GetSize(), lib.m_arrTSFlowGross.GetSize(), lib.m_arrPattern.GetSize(),
                        lib.m_arrRecoveryPattern.GetSize(), lib.m_arrUnderSurface.GetSize(),
                        lib.m_arrCityRainData.GetSize()};
  for (INT_PTR size : emptied) EXPECT_EQ(size, 0);

  // Five arrays come back: the pump, store and tide curves, the rain series and the control
  // schemes. The control curves have no backup and stay empty, as the last check shows.
  lib.RestoreSysData();
  EXPECT_EQ(Ids(lib.m_arrCurvePump), L"pump");
  EXPECT_EQ(Ids(lib.m_arrCurveStore), L"store");
  EXPECT_EQ(Ids(lib.m_arrCurveTide), L"tide");
  EXPECT_EQ(Ids(lib.m_arrTimeSeries), L"rain");
  EXPECT_EQ(Ids(lib.m_arrCtrlScheme), L"scheme");
  EXPECT_TRUE(lib.m_arrCurveCtrl.IsEmpty());
}

TEST(SysDataBackups, AssignmentCopiesThePlainArraysOnly) {
  CSysData source;
  FillAll(source, L"s");
  CSysData target;
  // The target is filled too, with another tag, so that an array left out of the assignment shows
  // its old "t" items instead of being merely empty.
  FillAll(target, L"t");
  target = source;

  // Copied
  EXPECT_EQ(Ids(target.m_arrAquifer), L"saq");
  EXPECT_EQ(Ids(target.m_arrUnitHyd), L"suh");
  EXPECT_EQ(Ids(target.m_arrLidControl), L"slid");
  EXPECT_EQ(Ids(target.m_arrCtrlScheme), L"scs");
  EXPECT_EQ(Ids(target.m_arrPollut), L"spol");
  EXPECT_EQ(Ids(target.m_arrLanduse), L"slu");
  EXPECT_EQ(Ids(target.m_arrTransSection), L"sts");
  for (auto* curves : {&target.m_arrCurveCtrl, &target.m_arrCurveDistri, &target.m_arrCurvePump,
                       &target.m_arrCurveProperty, &target.m_arrCurveShape, &target.m_arrCurveStore,
                       &target.m_arrCurveTide}) {
    EXPECT_EQ(Ids(*curves), L"scurve");
  }
  for (auto* series : {&target.m_arrTSTemperature, &target.m_arrTSEvaporation, &target.m_arrTimeSeries,
                       &target.m_arrTSFlowGross}) {
    EXPECT_EQ(Ids(*series), L"sseries");
  }
  EXPECT_EQ(Ids(target.m_arrPattern), L"spat");
  EXPECT_EQ(Ids(target.m_arrRecoveryPattern), L"srpat");
  // Kept
  EXPECT_EQ(Names(target.m_arrLidControlSln), L"tlidsln");
  // The stores of solutions and cities, the surfaces and the backups stay with the target. Code
  // that needs a complete copy of a library must carry these over separately.
  EXPECT_EQ(Names(target.m_arrLanduseSln), L"tlusln");
  EXPECT_EQ(Names(target.m_arrCityRainData), L"tcity");
  EXPECT_EQ(Ids(target.m_arrUnderSurface), L"tus");
  EXPECT_EQ(Ids(target.m_arrCtrlSchemeBak), L"tcsbak");
  EXPECT_EQ(Ids(target.m_arrCurvePumpBak), L"tcurve");
  EXPECT_EQ(Ids(target.m_arrTimeSeriesBak), L"tseries");

  // Assigning an object to itself must not empty the arrays before they are copied.
  target = target;
  EXPECT_EQ(Ids(target.m_arrPollut), L"spol");
}

TEST(SysDataInstance, OneEmptyInstanceOnFirstUse) {
  // Both ways of access give the same object. It is shared by the whole process, so a test that
  // left pollutants, cities or a rain backup in it would make these checks fail if it ran earlier.
  CSysData* lib = AfxGetSysData();
  EXPECT_EQ(lib, CSysData::GetInstance(0));
  EXPECT_TRUE(lib->m_arrPollut.IsEmpty());
  EXPECT_TRUE(lib->m_arrCityRainData.IsEmpty());
  EXPECT_TRUE(lib->m_arrTimeSeriesBak.IsEmpty());
}

}  // namespace
