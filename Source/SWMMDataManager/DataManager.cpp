// Construction, reset, clearing and copying of the model store, its per-kind
// accessors and the solution folder's file names.
#include "DataManager.h"

#include "Mfc/Exceptions.h"
#include "Mfc/ShellPath.h"
#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "services/DMPubFolders.h"
#include "services/DMPubText.h"
#include "services/DefValueXRecord.h"
#include "services/Log.h"
#include "services/SysData.h"

namespace {

// Stamped on the store by the loading constructor and by ResetDataManager.
constexpr int kDataVersion = 100500021;

// Where the project's settings keep the last solution folder.
constexpr const wchar_t* kSolutionSection = L"Solution";
constexpr const wchar_t* kLastSolutionKey = L"LastWorkSoluDir";

// For trimming; IsSeparator must accept the same two characters.
constexpr const wchar_t* kSeparators = L"\\/";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Whether `folder` is `root` or lies below it: `root` (its trailing
// separators aside) must be a case-sensitive prefix ending at a component
// boundary ("\" and "/" alike), and no component below it may be "..". An
// empty root contains nothing.
bool IsInsideFolder(const CString& folder, CString root) {
  // The root is a by-value copy, so trimming it leaves the caller's text alone. "C:\Proj\" becomes
  // "C:\Proj" and n is 7.
  root.TrimRight(kSeparators);
  const int n = root.GetLength();
  // A root made only of separators is also empty by now and contains nothing.
  if (n == 0 || folder.GetLength() < n) return false;
  for (int i = 0; i < n; ++i) {
    const wchar_t a = folder[i];
    const wchar_t b = root[i];
    if (a != b && !(IsSeparator(a) && IsSeparator(b))) return false;
  }
  // Ends the match at a whole component: with root "C:\Proj", "C:\Projects" has "e" at index 7 and
  // is refused, while "C:\Proj\A" has a separator there and goes on.
  if (folder.GetLength() > n && !IsSeparator(folder[n])) return false;
  // The rest, component by component.
  int start = n;
  // Runs of separators are skipped, and a trailing one yields an empty component that ends the
  // loop.
  while (start < folder.GetLength()) {
    while (start < folder.GetLength() && IsSeparator(folder[start])) ++start;
    int end = start;
    while (end < folder.GetLength() && !IsSeparator(folder[end])) ++end;
    // "C:\Proj\..\Other" passes the prefix test yet names a folder outside the root. Only the
    // exact component ".." is refused; a name such as "..a" is allowed.
    if (folder.Mid(start, end - start) == L"..") return false;
    start = end;
  }
  return true;
}

// Whether a last folder name may be put under the project data folder: not
// empty, no "." or "..", no separator and no drive mark.
bool IsPlainFolderName(const CString& name) {
  if (name.IsEmpty() || name == L"." || name == L"..") return false;
  // FindOneOf gives -1 when none of the three characters occurs.
  return name.FindOneOf(L"\\/:") < 0;
}

// The last solution folder of the project's settings ("" when none is kept).
CString LastSolutionFolder() {
  CString folder;
  DMPub::GetDefaultProject(kSolutionSection, kLastSolutionKey, folder);
  return folder;
}

// Appends a copy of every record of `member` to `out`, which must not be `member`.
template <class T, class A>
void AppendCopies(const CArray<T, A>& member, CArray<T, A>& out) {
  // Appending a list to itself would double the store's own records.
  if (&out == &member) AfxThrowInvalidArgException();
  out.Append(member);
}

// Replaces the records of `member` by copies of `in`, which must not be `member`.
template <class T, class A>
void ReplaceWithCopies(CArray<T, A>& member, const CArray<T, A>& in) {
  if (&in == &member) AfxThrowInvalidArgException();
  member.Copy(in);
}

}  // namespace

// ---- Construction, reset and copy

CDataManager::CDataManager() : m_mapDirectLinkEnts(10) { m_mapDirectLinkEnts.InitHashTable(17); }

// The delegated default constructor runs first, so the link map has its hash table before a
// project is loaded. The library pointer and version are also set before the project file is
// opened.
CDataManager::CDataManager(int bLoadLastSolution, int bInitSysData) : CDataManager() {
  CSysData* lib = AfxGetSysData();
  // Without this flag the shared library is attached as it stands, without reloading its base
  // data.
  if (bInitSysData) {
    CSysData::BeforeInitClass();
    CSysData::InitLoadBaseData(lib);
  }
  m_pSysData = lib;
  m_nDataVersion = kDataVersion;
  if (bLoadLastSolution) {
    CString folder = LastSolutionFolder();
    // A stored folder is used only when it still exists and lies inside the project folder;
    // otherwise the store starts without a solution.
    if (!VoFndBaseU::IsFolderExist(folder) || !IsInsideFolder(folder, VoAcadBase::GetProjectFolder())) {
      folder.Empty();
    }
    SetCurWorkSoluPath(folder);
    // The test uses the local folder because the member is never empty at this point:
    // SetCurWorkSoluPath turns an empty path into "\".
    if (!folder.IsEmpty()) OpenSolutionProjectFile(GetProjFilePath(), 1);
  }
  // Set after the load, so both flags end at 0 whatever opening the project did.
  m_bBackedUp = 0;
  m_bShowProgressBar = 0;
}

CDataManager::~CDataManager() = default;

// Members are copied one by one, so a new member must be added here by hand. The work database is
// not among them: the target keeps the one it had.
CDataManager& CDataManager::operator=(const CDataManager& other) {
  if (this == &other) return *this;
  m_nDataVersion = other.m_nDataVersion;
  m_sProjDesc = other.m_sProjDesc;
  m_sCurWorkSoluPath = other.m_sCurWorkSoluPath;
  // Only the pointer is copied; both stores then share one library.
  m_pSysData = other.m_pSysData;
  m_arrDataBranch = other.m_arrDataBranch;
  m_arrGageEnts = other.m_arrGageEnts;
  m_mapRefEnts = other.m_mapRefEnts;
  m_mapStoRefToBase = other.m_mapStoRefToBase;
  m_mapDirectLinkEnts = other.m_mapDirectLinkEnts;
  m_mapPipeDirect = other.m_mapPipeDirect;
  m_arrShowEnts = other.m_arrShowEnts;
  m_mapPipeInitFlow = other.m_mapPipeInitFlow;
  m_Options = other.m_Options;
  m_Climate = other.m_Climate;
  m_arrNode = other.m_arrNode;
  m_arrOutfall = other.m_arrOutfall;
  m_arrStorage = other.m_arrStorage;
  m_arrDivider = other.m_arrDivider;
  m_arrLink = other.m_arrLink;
  m_arrPump = other.m_arrPump;
  m_arrOrifice = other.m_arrOrifice;
  m_arrWeir = other.m_arrWeir;
  m_arrOutlet = other.m_arrOutlet;
  m_arrGage = other.m_arrGage;
  m_arrSubcatchYS = other.m_arrSubcatchYS;
  m_arrSubcatchWS = other.m_arrSubcatchWS;
  m_arrSubcatchJS = other.m_arrSubcatchJS;
  // The undo copy goes with the model it was taken of.
  m_arrSubcatchYSBak = other.m_arrSubcatchYSBak;
  m_arrGageBak = other.m_arrGageBak;
  m_arrSubcatchWSBak = other.m_arrSubcatchWSBak;
  m_arrSubcatchJSBak = other.m_arrSubcatchJSBak;
  m_arrNodeBak = other.m_arrNodeBak;
  m_arrLinkBak = other.m_arrLinkBak;
  m_arrPumpBak = other.m_arrPumpBak;
  m_arrStorageBak = other.m_arrStorageBak;
  m_bUndoCopyTaken = other.m_bUndoCopyTaken;
  m_bBackedUp = other.m_bBackedUp;
  m_bShowProgressBar = other.m_bShowProgressBar;
  return *this;
}

// The order matters: the library is reloaded first, then the project is opened, and last the
// solutions named by the drawing are looked up in that library and synchronised.
void CDataManager::ResetDataManager(int bReload) {
  m_bBackedUp = 0;
  CSysData* lib = AfxGetSysData();
  CSysData::BeforeInitClass();
  CSysData::InitLoadBaseData(lib);
  m_pSysData = lib;
  m_nDataVersion = kDataVersion;

  if (bReload) {
    const CString stored = LastSolutionFolder();
    LogDebug(L"Def Sln : %s", stored);
    // Only the last folder name of the stored path is used, joined to the current project folder.
    // A stored folder named Case1 is thus looked for as Case1 there, wherever it stood before.
    const CString name = DMPub::GetPathDirName(stored);
    CString folder = DMPub::GetSWMMProjPath(1);
    // If any of these tests fails, the current solution path stays and no project is opened, but
    // the steps after this block still run.
    if (!stored.IsEmpty() && IsPlainFolderName(name) && !folder.IsEmpty()) {
      // The name was checked beforehand because ".." or a name with a separator could lead out of
      // the project folder.
      PathAppendW(folder, name);
      SetCurWorkSoluPath(folder);
      const CString projectFile = GetProjFilePath();
      LogDebug(L"swdt file path: %s", projectFile);
      OpenSolutionProjectFile(projectFile, 0);
    }
  }

  // The working arrays follow the solutions the drawing's defaults name.
  CSWMMDefValueXRecordReadWriter defaults;
  defaults.AutoLoadParam();
  const CString city = defaults.GetCurArea();
  // Without a current area the land-use and LID solutions are skipped too, even when the drawing
  // names them.
  if (city.IsEmpty()) return;
  const CString landuse = defaults.GetDefLanduseSln();
  const CString lid = defaults.GetDefLidCtrlSln();
  SysEntity::CEDLanduseSln landuseSln;
  SysEntity::CEDLidControlSln lidSln;
  SysEntity::CEDCityRainData cityRain;
  if (!landuse.IsEmpty()) {
    // The lookup serves as an existence test; the record it fills is not used afterwards. A
    // missing solution is logged and the remaining ones are still handled.
    if (lib->GetLanduseSlnByName(landuse, landuseSln)) {
      lib->SyncLanduseSln(landuse, 1);
    } else {
      LogInfo(L"没有土地利用方案 %s", landuse);
    }
  }
  if (!lid.IsEmpty()) {
    if (lib->GetLidSlnByName(lid, lidSln)) {
      lib->SyncLidSln(lid, 1);
    } else {
      LogInfo(L"没有LID控制方案 %s", lid);
    }
  }
  // No test for an empty name is needed, as the method has already returned in that case.
  if (lib->GetCityRainDataByName(city, cityRain)) {
    lib->SyncCityRainData(city, 1);
  } else {
    LogInfo(L"没有城市雨量数据 %s", city);
  }
}

// The three flags work independently. The undo copies, the climate data and the pipe initial flows
// are kept whatever flags are given.
void CDataManager::CleanData(int bEnts, int bSysData, int bMaps) {
  if (bMaps) {
    m_arrDataBranch.RemoveAll();
    m_arrGageEnts.removeAll();
    m_mapRefEnts.clear();
    m_mapDirectLinkEnts.RemoveAll();
    m_mapPipeDirect.clear();
    m_arrShowEnts.removeAll();
    m_mapStoRefToBase.clear();
  }
  // Done for any flags: even CleanData(0, 0, 0) drops the default gage name, while the other
  // options stay.
  m_Options.DefaultGageName.Empty();
  if (bEnts) {
    m_arrNode.RemoveAll();
    m_arrOutfall.RemoveAll();
    m_arrStorage.RemoveAll();
    m_arrDivider.RemoveAll();
    m_arrLink.RemoveAll();
    m_arrPump.RemoveAll();
    m_arrOrifice.RemoveAll();
    m_arrWeir.RemoveAll();
    m_arrOutlet.RemoveAll();
    m_arrSubcatchYS.RemoveAll();
    m_arrSubcatchWS.RemoveAll();
    m_arrSubcatchJS.RemoveAll();
    m_arrGage.RemoveAll();
  }
  // This empties the library object itself, so every store pointing to the same one sees it empty.
  if (bSysData && m_pSysData) m_pSysData->CleanData();
}

int CDataManager::CheckIsTheCorrectVersion(int nVersion) const {
  (void)nVersion;
  return 1;
}

// Keeps the pointer without taking ownership, so the object must outlive its use here. Null is
// refused and the previous library stays.
int CDataManager::SetSysData(CSysData* pSysData) {
  if (!pSysData) return 0;
  m_pSysData = pSysData;
  return 1;
}

// Unlike SetSysData, this accepts null, which detaches the database.
int CDataManager::SetWorkDb(AcDbDatabase* pDb) {
  m_pWorkDb = pDb;
  return 1;
}

int CDataManager::GetBranchCount() const { return static_cast<int>(m_arrDataBranch.GetSize()); }

int CDataManager::SetPipeNameToInitFlow(std::map<CString, double> map) {
  // The whole previous map is replaced, not merged; a caller that moves its map in avoids the
  // copy.
  m_mapPipeInitFlow = std::move(map);
  return 1;
}

int CDataManager::LoadFromInpFile(CString sPath) {
  (void)sPath;
  return 0;
}

// Returns nothing, so a caller cannot tell from here whether the file was loaded.
void CDataManager::OpenSolutionProjectFile(const CString& sPath, int bPrintMessage) {
  LoadFromProjectFile(sPath, 0, bPrintMessage);
}

// ---- Per-kind arrays and the solution folder

void CDataManager::GetEDSubcatchYS(CArray<SysEntity::CEDSubcatch, SysEntity::CEDSubcatch&>& arr) const {
  // The getters append without emptying the caller's array: asking twice with the same array turns
  // 3 records into 6.
  AppendCopies(m_arrSubcatchYS, arr);
}
void CDataManager::SetEDSubcatchYS(const CArray<SysEntity::CEDSubcatch, SysEntity::CEDSubcatch&>& arr) {
  // The setters replace, unlike the getters, and raise the invalid-argument exception when handed
  // the store's own array.
  ReplaceWithCopies(m_arrSubcatchYS, arr);
}
INT_PTR CDataManager::GetEDSubcatchYSSize() const { return m_arrSubcatchYS.GetSize(); }

void CDataManager::GetEDSubcatchWS(CArray<SysEntity::CEDSubcatchWS, SysEntity::CEDSubcatchWS&>& arr) const {
  AppendCopies(m_arrSubcatchWS, arr);
}
void CDataManager::SetEDSubcatchWS(const CArray<SysEntity::CEDSubcatchWS, SysEntity::CEDSubcatchWS&>& arr) {
  ReplaceWithCopies(m_arrSubcatchWS, arr);
}
INT_PTR CDataManager::GetEDSubcatchWSSize() const { return m_arrSubcatchWS.GetSize(); }

void CDataManager::GetEDSubcatchJS(CArray<SysEntity::CEDSubcatchJS, SysEntity::CEDSubcatchJS&>& arr) const {
  AppendCopies(m_arrSubcatchJS, arr);
}
void CDataManager::SetEDSubcatchJS(const CArray<SysEntity::CEDSubcatchJS, SysEntity::CEDSubcatchJS&>& arr) {
  ReplaceWithCopies(m_arrSubcatchJS, arr);
}
INT_PTR CDataManager::GetEDSubcatchJSSize() const { return m_arrSubcatchJS.GetSize(); }

void CDataManager::GetEDLink(CArray<SysEntity::CEDLink, SysEntity::CEDLink&>& arr) const {
  AppendCopies(m_arrLink, arr);
}
void CDataManager::SetEDLink(const CArray<SysEntity::CEDLink, SysEntity::CEDLink&>& arr) {
  ReplaceWithCopies(m_arrLink, arr);
}
INT_PTR CDataManager::GetEDLinkSize() const { return m_arrLink.GetSize(); }

void CDataManager::GetEDNode(CArray<SysEntity::CEDNode, SysEntity::CEDNode&>& arr) const {
  AppendCopies(m_arrNode, arr);
}
void CDataManager::SetEDNode(const CArray<SysEntity::CEDNode, SysEntity::CEDNode&>& arr) {
  // Only this kind's array changes; links and branches that refer to the old nodes are not
  // adjusted.
  ReplaceWithCopies(m_arrNode, arr);
}
INT_PTR CDataManager::GetEDNodeSize() const { return m_arrNode.GetSize(); }

void CDataManager::GetEDOutfall(CArray<SysEntity::CEDOutfall, SysEntity::CEDOutfall&>& arr) const {
  AppendCopies(m_arrOutfall, arr);
}
void CDataManager::SetEDOutfall(const CArray<SysEntity::CEDOutfall, SysEntity::CEDOutfall&>& arr) {
  ReplaceWithCopies(m_arrOutfall, arr);
}
INT_PTR CDataManager::GetEDOutfallSize() const { return m_arrOutfall.GetSize(); }

void CDataManager::GetEDStorage(CArray<SysEntity::CEDStorage, SysEntity::CEDStorage&>& arr) const {
  AppendCopies(m_arrStorage, arr);
}
void CDataManager::SetEDStorage(const CArray<SysEntity::CEDStorage, SysEntity::CEDStorage&>& arr) {
  ReplaceWithCopies(m_arrStorage, arr);
}
INT_PTR CDataManager::GetEDStorageSize() const { return m_arrStorage.GetSize(); }

void CDataManager::GetEDDivider(CArray<SysEntity::CEDDivider, SysEntity::CEDDivider&>& arr) const {
  AppendCopies(m_arrDivider, arr);
}
void CDataManager::SetEDDivider(const CArray<SysEntity::CEDDivider, SysEntity::CEDDivider&>& arr) {
  ReplaceWithCopies(m_arrDivider, arr);
}
INT_PTR CDataManager::GetEDDividerSize() const { return m_arrDivider.GetSize(); }

void CDataManager::GetEDOutlet(CArray<SysEntity::CEDOutlet, SysEntity::CEDOutlet&>& arr) const {
  AppendCopies(m_arrOutlet, arr);
}
void CDataManager::SetEDOutlet(const CArray<SysEntity::CEDOutlet, SysEntity::CEDOutlet&>& arr) {
  ReplaceWithCopies(m_arrOutlet, arr);
}
INT_PTR CDataManager::GetEDOutletSize() const { return m_arrOutlet.GetSize(); }

// Leaves exactly one trailing separator, which SolutionFile relies on: "D:\Case1", "D:\Case1\" and
// "D:\Case1\\" are all kept as "D:\Case1\".
int CDataManager::SetCurWorkSoluPath(CString sPath) {
  // Outer blanks go first, since a trailing blank would hide the separators from the next trim.
  sPath.Trim();
  sPath.TrimRight(kSeparators);
  m_sCurWorkSoluPath = sPath + L"\\";
  return 1;
}

namespace {

// folder + its last folder name + extension.
CString SolutionFile(const CString& folder, const wchar_t* extension) {
  // The folder already ends in a separator, so "D:\Case1\" with ".inp" gives "D:\Case1\Case1.inp".
  return folder + DMPub::GetPathDirName(folder) + extension;
}

}  // namespace

// These paths are built anew on each call from the current solution folder, so they follow
// SetCurWorkSoluPath at once. None of them checks that the file exists.
CString CDataManager::GetProjFilePath() const { return SolutionFile(m_sCurWorkSoluPath, L".swdt"); }
CString CDataManager::GetInputFilePath() const { return SolutionFile(m_sCurWorkSoluPath, L".inp"); }
CString CDataManager::GetOutputFilePath() const { return SolutionFile(m_sCurWorkSoluPath, L".out"); }
CString CDataManager::GetReportFilePath() const { return SolutionFile(m_sCurWorkSoluPath, L".rpt"); }
CString CDataManager::GetFloodFilePath() const { return SolutionFile(m_sCurWorkSoluPath, L".fld"); }
