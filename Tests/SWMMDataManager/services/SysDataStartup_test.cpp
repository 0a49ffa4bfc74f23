// The library's start-up on a sandbox holding the sample installation:
// seeding, the project copies chosen by UserConfig.ini, the loads in their
// order with the working arrays following the project, and the rain merge.
#include <gtest/gtest.h>

#include <cmath>

#include "DMTemplate.h"
#include "SysDataTesting.h"
#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Win/FileSystem.h"

namespace {

using namespace SysEntity;
using systest::Ids;
using systest::Names;
namespace sample = vtest::sample;

class SysDataStartupTest : public systest::SampleSandboxTest {
 protected:
  bool InUser(const wchar_t* name) const { return VoFndBaseU::IsFileExist(UserFolder() + name); }
  bool InProject(const wchar_t* name) const { return VoFndBaseU::IsFileExist(ParamFolder() + name); }
  void WriteUserConfig(const std::string& preSysData) {
    ASSERT_TRUE(vplat::CreateFolder(UserFolder().str()));
    ASSERT_TRUE(vtest::WriteFileBytes(UserFolder() + L"UserConfig.ini", "[PreSysData]\r\n" + preSysData));
  }
};

TEST_F(SysDataStartupTest, SeedsTheUserFolderWithoutOverwriting) {
  WriteUserConfig("InitPollut=0\r\n");
  ASSERT_TRUE(vtest::WriteFileBytes(UserFolder() + L"污染物.plut", "mine"));

  EXPECT_EQ(CSysData::BeforeInitClass(), 1);

  for (const wchar_t* seed : {L"下垫面类型.usc", L"LID控制.lctr", L"SurfaceManager.XML", L"SurfaceManager_Def.XML",
                              L"时间模式.scpt", L"表格样式配置.xml", L"暴雨符号.dwg", L"RoadPlateScheme.xml"}) {
    SCOPED_TRACE(vplat::WideToUtf8(seed));
    EXPECT_EQ(vtest::ReadFileBytes(UserFolder() + seed), vtest::ReadFileBytes(InstallUserFolder() + seed));
  }
  EXPECT_EQ(vtest::ReadFileBytes(UserFolder() + L"污染物.plut"), "mine");
  EXPECT_EQ(vtest::ReadFileBytes(UserFolder() + L"UserConfig.ini"), "[PreSysData]\r\nInitPollut=0\r\n");
  // Only the seed files: the installation's other library files stay behind.
  for (const wchar_t* other : {L"控制曲线.scct", L"时间序列.scsi", L"控制规则.ctrl", L"断面曲线.scts"}) {
    EXPECT_FALSE(InUser(other)) << vplat::WideToUtf8(other);
  }
  EXPECT_TRUE(VoFndBaseU::IsFolderExist(ParamFolder()));
  EXPECT_FALSE(InProject(L"污染物.plut"));
}

TEST_F(SysDataStartupTest, SeedingMakesTheUserFolder) {
  ASSERT_FALSE(VoFndBaseU::IsFolderExist(UserFolder()));
  EXPECT_EQ(CSysData::BeforeInitClass(), 1);
  EXPECT_TRUE(InUser(L"UserConfig.ini"));
  // The sample's UserConfig.ini selects every library file; the user folder
  // holds only the seeded ones, so only those reach the project.
  for (const wchar_t* name : {L"下垫面类型.usc", L"LID控制.lctr", L"污染物.plut", L"时间模式.scpt"}) {
    EXPECT_TRUE(InProject(name)) << vplat::WideToUtf8(name);
  }
  EXPECT_FALSE(InProject(L"控制曲线.scct"));
}

TEST_F(SysDataStartupTest, PreSysDataValuesReadAsIntegers) {
  const struct {
    const char* value;
    bool copied;
  } cases[] = {
      {" 1", true}, {"1", true}, {"+1", true}, {"1x", true}, {"01", true},
      {"2", false}, {"", false}, {"0", false}, {"-1", false}, {"x1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    vtest::Sandbox sandbox;
    ASSERT_TRUE(vtest::CopySampleInstall(sandbox));
    const CString user = sandbox.UserData() + L"SWMMUser\\";
    ASSERT_TRUE(vplat::CreateFolder(user.str()));
    ASSERT_TRUE(vtest::WriteFileBytes(user + L"UserConfig.ini", std::string("[PreSysData]\r\nInitPollut=") + c.value));
    EXPECT_EQ(CSysData::BeforeInitClass(), 1);
    EXPECT_EQ(VoFndBaseU::IsFileExist(sandbox.Project() + L"VOSWMM\\Param\\污染物.plut"), c.copied);
    EXPECT_FALSE(VoFndBaseU::IsFileExist(sandbox.Project() + L"VOSWMM\\Param\\LID控制.lctr"));
  }
}

TEST_F(SysDataStartupTest, EverySwitchCopiesItsFileButNeverOverAProjectCopy) {
  ASSERT_TRUE(vtest::CopySampleUserFiles(UserFolder()));
  ASSERT_TRUE(vplat::CreateFolder(m_sandbox.Project().str()));
  ASSERT_TRUE(vplat::CreateFolderTree(ParamFolder().str()));
  ASSERT_TRUE(vtest::WriteFileBytes(ParamFolder() + L"水泵曲线.scpu", "project's own"));

  EXPECT_EQ(CSysData::BeforeInitClass(), 1);

  for (const wchar_t* name : {L"断面曲线.scts", L"控制曲线.scct", L"分流曲线.scdi", L"性能曲线.scpr", L"形状曲线.scsp",
                              L"蓄水曲线.scst", L"潮水曲线.sctd", L"时间序列.scsi", L"时间模式.scpt", L"LID控制.lctr",
                              L"下垫面类型.usc", L"污染物.plut"}) {
    SCOPED_TRACE(vplat::WideToUtf8(name));
    EXPECT_EQ(vtest::ReadFileBytes(ParamFolder() + name), vtest::ReadFileBytes(UserFolder() + name));
  }
  EXPECT_EQ(vtest::ReadFileBytes(ParamFolder() + L"水泵曲线.scpu"), "project's own");
  // No switch selects the control schemes or the rain data.
  EXPECT_FALSE(InProject(L"控制规则.ctrl"));
  EXPECT_FALSE(InProject(L"雨量数据.scsi"));
}

TEST_F(SysDataStartupTest, WithoutProjectOnlyTheInstalledRainDataLoads) {
  m_sandbox.SetCurrentProject(CString());
  m_sandbox.SetEnvironmentProject(CString());
  ASSERT_TRUE(vtest::CopySampleUserFiles(UserFolder()));

  EXPECT_EQ(CSysData::BeforeInitClass(), 0);
  CSysData lib;
  EXPECT_EQ(CSysData::InitLoadBaseData(&lib), 1);

  EXPECT_EQ(Names(lib.m_arrCityRainData), L"北京,上海");
  EXPECT_TRUE(lib.m_arrTimeSeries.IsEmpty());  // no project city
  EXPECT_TRUE(lib.m_arrLidControlSln.IsEmpty());
  EXPECT_TRUE(lib.m_arrPollut.IsEmpty());
  EXPECT_TRUE(lib.m_arrUnderSurface.IsEmpty());
  EXPECT_TRUE(lib.m_arrCurvePump.IsEmpty());
  EXPECT_EQ(CSysData::InitLoadBaseData(nullptr), 0);
}

TEST_F(SysDataStartupTest, WithoutUserConfigurationNothingIsSeeded) {
  vplat::SetEnvironmentFolders(CString(), m_sandbox.Install(), m_sandbox.Project());
  EXPECT_EQ(CSysData::BeforeInitClass(), 1);
  EXPECT_TRUE(VoFndBaseU::IsFolderExist(ParamFolder()));
  std::vector<vplat::FolderEntry> entries;
  vplat::ListFolder(ParamFolder().str(), entries);
  EXPECT_TRUE(entries.empty());
}

// A fresh user: only the seeded files reach the project, so the start-up
// loads the LID solutions, pollutants, land uses, surfaces and patterns, and
// the installed rain data.
TEST_F(SysDataStartupTest, FreshUserLoadsTheSeededKinds) {
  SetProjectDefaults(sample::kCity, sample::kLidSolution, sample::kLanduseSolution);

  CSysData lib;
  EXPECT_EQ(CSysData::BeforeInitClass(), 1);
  EXPECT_EQ(CSysData::InitLoadBaseData(&lib), 1);

  EXPECT_EQ(Names(lib.m_arrLidControlSln), L"海绵城市方案,老城区改造方案");
  EXPECT_EQ(Ids(lib.m_arrLidControl), L"下凹式绿地,透水铺装,雨水桶,植草沟,渗透渠,生物滞留池");
  EXPECT_EQ(Ids(lib.m_arrPollut), L"TSS,COD,TN,TP");
  EXPECT_EQ(Names(lib.m_arrLanduseSln), L"新区规划,老城区现状");
  EXPECT_EQ(Ids(lib.m_arrLanduse), L"居住用地,商业用地,公园绿地");
  EXPECT_EQ(Ids(lib.m_arrUnderSurface), L"屋面,道路,硬质铺装,绿地");
  EXPECT_EQ(Ids(lib.m_arrPattern), L"居民用水日变化,月用水系数");
  EXPECT_EQ(Ids(lib.m_arrRecoveryPattern), L"土壤恢复");
  EXPECT_EQ(Names(lib.m_arrCityRainData), L"北京,上海");
  EXPECT_EQ(Ids(lib.m_arrTimeSeries), L"北京2年一遇,北京5年一遇");
  // Not seeded, so not in the project: these stay empty.
  EXPECT_TRUE(lib.m_arrCurveCtrl.IsEmpty());
  EXPECT_TRUE(lib.m_arrTransSection.IsEmpty());
  EXPECT_TRUE(lib.m_arrTSFlowGross.IsEmpty());
  EXPECT_TRUE(lib.m_arrCtrlScheme.IsEmpty());
  // Aquifers load only on request, though their section is in LID控制.lctr.
  EXPECT_TRUE(lib.m_arrAquifer.IsEmpty());
}

// The surfaces load after the land uses; the working land uses are
// recomputed once they are there. (The records find the surfaces in the
// process's library, so this start-up runs on it.)
TEST_F(SysDataStartupTest, WorkingLandUsesGetTheirImperviousnessFromTheSurfaces) {
  SetProjectDefaults(sample::kCity, sample::kLidSolution, sample::kLanduseSolution);
  CSysData& lib = *CSysData::GetInstance(1);

  ASSERT_EQ(lib.m_arrLanduse.GetSize(), 3);
  // 居住用地: impervious 30 + (20 - 5) + 15 over 100 - 15 without LID.
  EXPECT_NEAR(lib.m_arrLanduse[0].GetSCData().GetFracImperv(), 60.0 / 85.0 * 100.0, 1e-9);
  EXPECT_NEAR(lib.m_arrLanduse[1].GetSCData().GetFracImperv(), 82.0 / 92.0 * 100.0, 1e-9);
  EXPECT_NEAR(lib.m_arrLanduse[2].GetSCData().GetFracImperv(), 15.0 / 95.0 * 100.0, 1e-9);
  // The store keeps the stored values.
  CArray<CEDLanduse> stored;
  lib.m_arrLanduseSln[0].GetLanduseArr(stored);
  EXPECT_NEAR(stored[0].GetSCData().GetFracImperv(), CEDLanduse().GetSCData().GetFracImperv(), 1e-9);
}

// A user who keeps every library file and a project with its control schemes.
TEST_F(SysDataStartupTest, EveryKindLoadsFromTheProjectCopies) {
  ASSERT_TRUE(vtest::CopySampleUserFiles(UserFolder()));
  ASSERT_TRUE(vtest::CopySampleUserFile(L"控制规则.ctrl", ParamFolder()));
  SetProjectDefaults(sample::kCity2, sample::kLidSolution2, sample::kLanduseSolution2);

  CSysData& lib = *AfxGetSysData();
  EXPECT_EQ(CSysData::BeforeInitClass(), 1);
  EXPECT_EQ(CSysData::InitLoadBaseData(&lib), 1);

  EXPECT_EQ(Ids(lib.m_arrTransSection), L"天然河道,梯形明渠");
  const struct {
    const CArray<CEDPumpCurveEdit>& curves;
    ZelTypeDef kind;
    const wchar_t* ids;
  } curves[] = {
      {lib.m_arrCurveCtrl, eCurveCtrl, L"闸门开度控制"},      {lib.m_arrCurveDistri, eCurveDistri, L"分流井分流"},
      {lib.m_arrCurvePump, eCurvePump, L"潜水泵QH,提升泵分级"}, {lib.m_arrCurveProperty, eCurveProperty, L"出水堰水位流量"},
      {lib.m_arrCurveShape, eCurveShape, L"马蹄形断面"},       {lib.m_arrCurveStore, eCurveStore, L"调蓄池容积"},
      {lib.m_arrCurveTide, eCurveTide, L"半日潮"},
  };
  for (const auto& c : curves) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Ids(c.curves), c.ids);
    for (const CEDPumpCurveEdit& curve : c.curves) EXPECT_EQ(curve.GetType(), c.kind);
  }
  EXPECT_EQ(Ids(lib.m_arrTSFlowGross), L"上游来水");
  EXPECT_EQ(Ids(lib.m_arrTSTemperature), L"日平均气温");
  EXPECT_EQ(Ids(lib.m_arrTSEvaporation), L"日蒸发量");
  EXPECT_EQ(Ids(lib.m_arrCtrlScheme), L"泵站控制方案,闸门调度方案");
  EXPECT_EQ(Ids(lib.m_arrLidControl), L"透水铺装,调蓄池");
  EXPECT_EQ(Ids(lib.m_arrLanduse), L"旧城居住区");
  EXPECT_NEAR(lib.m_arrLanduse[0].GetSCData().GetFracImperv(), 90.0, 1e-9);
  EXPECT_EQ(Ids(lib.m_arrTimeSeries), L"上海2年一遇,上海3年一遇");
  EXPECT_TRUE(lib.m_arrAquifer.IsEmpty());
}

TEST_F(SysDataStartupTest, RepeatedStartUpsReplaceRatherThanPileUp) {
  SetProjectDefaults(sample::kCity, sample::kLidSolution, sample::kLanduseSolution);
  CSysData* first = CSysData::GetInstance(1);
  EXPECT_EQ(first, AfxGetSysData());
  const auto sizes = [](const CSysData& lib) {
    return std::vector<INT_PTR>{lib.m_arrLidControlSln.GetSize(), lib.m_arrLidControl.GetSize(),
                                lib.m_arrPollut.GetSize(),        lib.m_arrLanduse.GetSize(),
                                lib.m_arrUnderSurface.GetSize(),  lib.m_arrPattern.GetSize(),
                                lib.m_arrCityRainData.GetSize(),  lib.m_arrTimeSeries.GetSize()};
  };
  const std::vector<INT_PTR> once = sizes(*first);
  EXPECT_EQ(CSysData::GetInstance(1), first);
  EXPECT_EQ(sizes(*first), once);
  EXPECT_EQ(Names(first->m_arrCityRainData), L"北京,上海");
}

TEST_F(SysDataStartupTest, InstalledRainDataComesFirstAndTheUsersIsMergedIn) {
  // The user's rain data: a changed installed series, a series of its own
  // in an installed city, and a city of its own.
  CArray<CEDCityRainData> user;
  ASSERT_EQ(ExchangeSlnsXml(InstalledRainFile(), eTimeSeries, user, 1), 1);
  CArray<CEDTimeSeries> series;
  user[1].GetTimeSeriesArray(series);
  AcArray<double> values;
  values.append(42.0);
  series[0].SetValueArr(values);
  CEDTimeSeries own;
  own.SetId(L"上海自定义");
  CArray<CEDTimeSeries> shanghai;
  shanghai.Add(series[0]);
  shanghai.Add(own);
  CEDCityRainData shanghaiUser;
  shanghaiUser.SetName(L"上海");
  shanghaiUser.SetTimeSeriesArray(shanghai);
  CEDCityRainData guangzhou;
  guangzhou.SetName(L"广州");
  CArray<CEDCityRainData> userCities;
  userCities.Add(guangzhou);
  userCities.Add(shanghaiUser);
  ASSERT_TRUE(vplat::CreateFolderTree((m_sandbox.UserData() + L"Data\\Calculation").str()));
  ASSERT_EQ(SaveSlnsToXml(UserRainFile(), eTimeSeries, userCities), 1);
  SetProjectDefaults(L"上海", CString(), CString());

  CSysData lib;
  CSysData::BeforeInitClass();
  CSysData::InitLoadBaseData(&lib);

  EXPECT_EQ(Names(lib.m_arrCityRainData), L"北京,上海,广州");
  EXPECT_EQ(Ids(lib.m_arrTimeSeries), L"上海2年一遇,上海3年一遇,上海自定义");
  AcArray<double> merged;
  lib.m_arrTimeSeries[0].GetValueArr(merged);
  ASSERT_EQ(merged.length(), 1);
  EXPECT_EQ(merged[0], 42.0);
  // The user's file is not rewritten by the merge.
  CArray<CEDCityRainData> reread;
  ASSERT_EQ(ExchangeSlnsXml(UserRainFile(), eTimeSeries, reread, 1), 1);
  EXPECT_EQ(Names(reread), L"广州,上海");
}

}  // namespace
