// The library's start-up and its files: seeding the user's and the project's
// copies, the file of each kind, loading and saving by kind, and the merge of
// the installed rain data.
#include "services/SysData.h"

#include "DMTemplate.h"
#include "Vo/FndBase.h"
#include "Win/FileSystem.h"
#include "Win/Numbers.h"
#include "entities/EntLookup.h"
#include "services/DMPubFolders.h"
#include "services/DefValueXRecord.h"

using namespace SysEntity;

namespace {

// The file of each kind that has one, kind 32 (the rain data) excepted.
struct KindFile {
  ZelTypeDef kind;
  const wchar_t* name;
};
constexpr KindFile kKindFiles[] = {
    {ePollut, L"污染物.plut"},          {eLandUse, L"污染物.plut"},
    {eAquifer, L"LID控制.lctr"},        {eLidControl, L"LID控制.lctr"},
    {ePattern, L"时间模式.scpt"},       {eRecoveryPattern, L"时间模式.scpt"},
    {eTranSecttion, L"断面曲线.scts"},  {eCurveCtrl, L"控制曲线.scct"},
    {eCurveDistri, L"分流曲线.scdi"},   {eCurvePump, L"水泵曲线.scpu"},
    {eCurveProperty, L"性能曲线.scpr"}, {eCurveShape, L"形状曲线.scsp"},
    {eCurveStore, L"蓄水曲线.scst"},    {eCurveTide, L"潮水曲线.sctd"},
    {eCtrlStr, L"控制规则.ctrl"},       {eTSFlowGross, L"时间序列.scsi"},
    {eTSTemperature, L"时间序列.scsi"}, {eTSEvaporation, L"时间序列.scsi"},
    {eUnderSurface, L"下垫面类型.usc"},
};

// The rain data of cities, below the user data and the installation folders.
constexpr const wchar_t* kRainDataFile = L"Data\\Calculation\\雨量数据.scsi";
// Where the installation keeps the seed files of the user configuration folder.
constexpr const wchar_t* kSeedFolder = L"UserDataCache\\SWMMUser\\";

// The seed files of the user configuration folder, in the order they are
// tested. SurfaceManager_Def.XML is seeded too, on purpose: every project
// copies the default surface data of its new plots from the user
// configuration folder, and nothing else ever puts the file there, so without
// it here new plots would start without their default surface data.
constexpr const wchar_t* kSeedFiles[] = {
    L"下垫面类型.usc",   L"LID控制.lctr",     L"污染物.plut",
    L"SurfaceManager.XML", L"SurfaceManager_Def.XML", L"时间模式.scpt",
    L"表格样式配置.xml", L"暴雨符号.dwg",     L"RoadPlateScheme.xml",
    L"UserConfig.ini",
};

// The keys of section "PreSysData" of UserConfig.ini and the library file
// each selects for copying into a new project.
constexpr const wchar_t* kPreSysDataSection = L"PreSysData";
constexpr KindFile kPreSysData[] = {
    {eTranSecttion, L"InitTSection"}, {eCurveCtrl, L"InitCControl"},     {eCurveDistri, L"InitCDistri"},
    {eCurvePump, L"InitCPump"},       {eCurveProperty, L"InitCProperty"}, {eCurveShape, L"InitCShape"},
    {eCurveStore, L"InitCStore"},     {eCurveTide, L"InitCTide"},         {eTSFlowGross, L"InitTSeries"},
    {ePattern, L"InitPattern"},       {eLidControl, L"InitLidCtrl"},      {eUnderSurface, L"InitUnderSurface"},
    {ePollut, L"InitPollut"},
};

// The kinds the start-up loads, in order. Aquifers (20) load only on request.
constexpr ZelTypeDef kStartupOrder[] = {
    eTranSecttion, eCurveCtrl, eCurveDistri, eCurvePump, eCurveProperty, eCurveShape, eCurveStore,
    eCurveTide,    eTimeSeries, eTSFlowGross, ePattern, eRecoveryPattern, eLidControl, ePollut,
    eLandUse,      eUnderSurface, eCtrlStr, eTSTemperature, eTSEvaporation,
};

// The file name of a kind; null for kind 32 and the kinds without file.
const wchar_t* KindFileName(ZelTypeDef kind) {
  for (const KindFile& file : kKindFiles) {
    if (file.kind == kind) return file.name;
  }
  return nullptr;
}

// Kinds 15 to 39 except 16 to 19 and 22: the kinds with a library file.
bool HasLibraryFile(ZelTypeDef kind) {
  return kind == eTimeSeries || KindFileName(kind) != nullptr;
}

// The project defaults kept in the drawing (and the regional parameter file).
CSWMMDefValueXRecordReadWriter ProjectDefaults() {
  CSWMMDefValueXRecordReadWriter defaults;
  defaults.AutoLoadParam();
  return defaults;
}

// Calls visit(array) with the library array of a plain-section kind: true;
// false for the kinds kept otherwise (22, 24, 32, 33, 34) or without file.
template <class Visit>
bool VisitPlainArray(CSysData& lib, ZelTypeDef kind, Visit&& visit) {
  switch (kind) {
    case eUnitHyd:
    case eLidControl:
    case eTimeSeries:
    case eCtrlStr:
    case eLandUse: return false;
    default: return VisitLibraryArray(lib, kind, visit);
  }
}

// How a kind's array meets its file.
enum class Exchange {
  kLoad,      // LoadCalcEntsFromFile: LID and land-use files must have the kind's version
  kSave,      // SaveCalcEntsToFile and the by-flag save
  kFlagLoad,  // DoExchangeTypeCalcEnts loading: any version
};

// Versioned solutions of kind 24, 32 or 34 to or from their file.
template <class T>
int ExchangeSolutions(const CString& path, ZelTypeDef kind, CArray<T>& solutions, Exchange how) {
  switch (how) {
    case Exchange::kLoad: return LoadSlnsFromXml(path, kind, solutions);
    case Exchange::kSave: return SaveSlnsToXml(path, kind, solutions);
    case Exchange::kFlagLoad: return ExchangeSlnsXml(path, kind, solutions, 1);
  }
  return 0;
}

// Reads or writes the kind's array; the file functions' result, 0 for a
// kind without file.
int ExchangeKind(CSysData& lib, ZelTypeDef kind, CString& defItem, const CString& path, Exchange how) {
  const int bLoad = how == Exchange::kSave ? 0 : 1;
  int result = 0;
  const bool plain = VisitPlainArray(lib, kind, [&](auto& items) {
    result = ExchangeEntsXml(path, kind, items, defItem, bLoad);
  });
  if (plain) return result;
  switch (kind) {
    case eCtrlStr: return ExchangeCtrlSchemesXml(path, kind, lib.m_arrCtrlScheme, defItem, bLoad);
    case eLidControl: return ExchangeSolutions(path, kind, lib.m_arrLidControlSln, how);
    case eLandUse: return ExchangeSolutions(path, kind, lib.m_arrLanduseSln, how);
    // The rain data loads whatever its version.
    case eTimeSeries:
      return ExchangeSolutions(path, kind, lib.m_arrCityRainData, how == Exchange::kLoad ? Exchange::kFlagLoad : how);
    default: return 0;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Start-up

int CSysData::InitLoadBaseData(CSysData* lib) {
  if (!lib) return 0;
  CString defItem;  // shared by the loads and dropped
  for (ZelTypeDef kind : kStartupOrder) lib->LoadCalcEntsFromFile(kind, defItem, CString());
  lib->MergeRainDataUserDirAndInstallDir(eTimeSeries, defItem, CString());
  // The surface types load after the land uses: recompute with them there.
  lib->RecomputeLanduses();
  return 1;
}

int CSysData::BeforeInitClass() {
  const CString paramFolder = DMPub::GetSWMMProjParamPath(0);
  if (!VoFndBaseU::CreateFolder(paramFolder)) return 0;  // no project: nothing to prepare
  CheckUserProfile();
  const CString userFolder = DMPub::GetUserConfigPath();
  if (userFolder.IsEmpty()) return 1;
  for (const KindFile& entry : kPreSysData) {
    const CString value = DMPub::GetSysConfig(kPreSysDataSection, entry.name);
    if (_wtoi(value.GetString()) != 1) continue;
    const CString name = KindFileName(entry.kind);
    // Fails on an existing target: a project keeps its own copy.
    CopyFileW(userFolder + name, paramFolder + name, TRUE);
  }
  return 1;
}

void CSysData::CheckUserProfile() {
  const CString userFolder = DMPub::GetUserConfigPath();
  const CString installFolder = GetInstallRoot();
  if (userFolder.IsEmpty() || installFolder.IsEmpty()) return;
  VoFndBaseU::CreateFolder(userFolder);
  for (const wchar_t* name : kSeedFiles) {
    if (VoFndBaseU::IsFileExist(userFolder + name)) continue;
    CopyFileW(installFolder + kSeedFolder + name, userFolder + name, TRUE);
  }
}

void CSysData::RecomputeLanduses() {
  for (CEDLanduse& landuse : m_arrLanduse) DMPub::CalcNoLIDFracImperv(landuse);
}

// ---------------------------------------------------------------------------
// Library files

CString CSysData::GetTypeCalcEntsFile(ZelTypeDef kind, int bProjectFolder) {
  const CString base = bProjectFolder ? DMPub::GetSWMMProjParamPath(1) : DMPub::GetUserConfigPath();
  if (!VoFndBaseU::IsFolderExist(base)) return CString();
  VoFndBaseU::CreateFolder(base);
  if (kind == eTimeSeries) {
    const CString userData = GetUserDataRoot();
    return userData.IsEmpty() ? CString() : userData + kRainDataFile;
  }
  const wchar_t* name = KindFileName(kind);
  return name ? base + name : CString();
}

int CSysData::LoadCalcEntsFromFile(ZelTypeDef kind, CString& defItem, CString path) {
  if (path.IsEmpty()) path = GetTypeCalcEntsFile(kind, 1);
  if (!VoFndBaseU::IsFileExist(path)) return 0;
  const CSWMMDefValueXRecordReadWriter defaults = ProjectDefaults();
  if (!HasLibraryFile(kind)) return 0;
  const int result = ExchangeKind(*this, kind, defItem, path, Exchange::kLoad);
  // The working arrays follow the project's solutions whatever the read gave.
  switch (kind) {
    case eLidControl:
      if (!defaults.GetDefLidCtrlSln().IsEmpty()) SyncLidSln(defaults.GetDefLidCtrlSln(), 1);
      break;
    case eTimeSeries:
      if (!defaults.GetCurArea().IsEmpty()) SyncCityRainData(defaults.GetCurArea(), 1);
      break;
    case eLandUse:
      if (!defaults.GetDefLanduseSln().IsEmpty()) SyncLanduseSln(defaults.GetDefLanduseSln(), 1);
      RecomputeLanduses();
      break;
    default: break;
  }
  return result;
}

int CSysData::SaveCalcEntsToFile(ZelTypeDef kind, CString& defItem, CString path) {
  if (path.IsEmpty()) path = GetTypeCalcEntsFile(kind, 1);
  if (!HasLibraryFile(kind)) return 0;
  return ExchangeKind(*this, kind, defItem, path, Exchange::kSave);
}

int CSysData::DoExchangeTypeCalcEnts(ZelTypeDef kind, CString& defItem, CString path, int bLoad) {
  if (path.IsEmpty()) path = GetTypeCalcEntsFile(kind, 1);
  if (bLoad && !VoFndBaseU::IsFileExist(path)) return 0;
  if (!HasLibraryFile(kind)) return 0;
  const int result = ExchangeKind(*this, kind, defItem, path, bLoad ? Exchange::kFlagLoad : Exchange::kSave);
  if (bLoad && kind == eLandUse && !m_arrLanduse.IsEmpty()) RecomputeLanduses();
  return result;
}

int CSysData::DoExchangeTypeCalcEnts(ZelTypeDef kind, CString path, int bLoad) {
  CString defItem;
  return bLoad ? LoadCalcEntsFromFile(kind, defItem, path) : SaveCalcEntsToFile(kind, defItem, path);
}

void CSysData::MergeRainDataUserDirAndInstallDir(ZelTypeDef kind, CString& defItem, CString path) {
  (void)defItem;
  (void)path;
  if (kind != eTimeSeries) return;
  const CString installFolder = GetInstallRoot();
  if (installFolder.IsEmpty()) return;
  const CString installed = installFolder + kRainDataFile;
  if (!VoFndBaseU::IsFileExist(installed)) return;
  CArray<CEDCityRainData> merged;
  if (!ExchangeSlnsXml(installed, kind, merged, 1)) return;  // a file that does not load changes nothing
  // The installed cities first, in file order; the user's merged into them.
  for (const CEDCityRainData& city : m_arrCityRainData) MergeOrAddEnt(city, merged);
  m_arrCityRainData = merged;
  const CString city = ProjectDefaults().GetCurArea();
  if (!city.IsEmpty()) SyncCityRainData(city, 1);
}
