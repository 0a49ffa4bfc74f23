// The process-wide library of reusable SWMM definitions (curves, time series,
// patterns, transects, aquifers, pollutants, land uses, LID controls, control
// schemes, conventional surfaces and the design rain of cities): its arrays,
// its start-up from the library XML files, loading and saving by model kind,
// the working arrays that follow the project's solutions, and the backups.
#pragma once

#include <cstdint>

#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/Aquifer.h"
#include "entities/CtrlScheme.h"
#include "entities/Curve.h"
#include "entities/Groundwater.h"
#include "entities/Landuse.h"
#include "entities/LidControl.h"
#include "entities/LidEdit.h"
#include "entities/Pattern.h"
#include "entities/Pollut.h"
#include "entities/TimeSeries.h"
#include "entities/TraditionUnderlyingSurface.h"
#include "entities/TransSection.h"
#include "entities/TypeInfo.h"
#include "entities/UnitHyd.h"

class CSysData;

// The one library of the process, created (empty) on first use; loads nothing.
SWMMDM_API CSysData* AfxGetSysData();

// The library. The arrays are public: the data manager and the input-file
// writer read them directly. The LID controls, land uses and rainfall series
// are each kept twice: as a store of named solutions (cities) and as a
// working array holding copies of the items of the solution the project uses.
class SWMMDM_API CSysData {
 public:
  using ZelTypeDef = SysEntity::ZelTypeDef;

  // Every array empty, no backup taken.
  CSysData();
  ~CSysData();
  // Copies the plain arrays (aquifers, groundwater records, unit hydrographs,
  // LID usages, working LID controls, control schemes, pollutants, working
  // land uses, transects, the seven curve arrays, working rainfall series,
  // patterns, recovery patterns and the direct-inflow, temperature and
  // evaporation series). The solution stores, the cities, the surfaces and
  // the backups keep what they held. Assigning to itself changes nothing.
  CSysData& operator=(const CSysData& other);
  CSysData(const CSysData&) = delete;

  // The instance, created on first use. With `bInit` non-zero every call
  // prepares the library files (BeforeInitClass) and loads them
  // (InitLoadBaseData) again.
  static CSysData* GetInstance(int bInit);

  // Start-up
  // Loads the library files in their fixed order (kinds 23, 25 to 31, 32,
  // 35, 21, 39, 24, 15, 34, 36, 33, 37, 38; aquifers are loaded only on
  // request), merges the installed rain data with the user's and recomputes
  // the imperviousness of the working land uses once the surface types are
  // there. 0 for a null library, else 1.
  static int InitLoadBaseData(CSysData* lib);
  // Prepares the files: makes the project parameter folder, seeds the user
  // configuration folder from the installation (never overwriting) and
  // copies the library files that section "PreSysData" of UserConfig.ini
  // selects (value 1) into the project parameter folder, never over a copy
  // the project has. 0, nothing copied, when there is no project parameter
  // folder; else 1. The data manager calls it before InitLoadBaseData.
  static int BeforeInitClass();

  // Library files
  // The file of a kind in the project parameter folder (`bProjectFolder`
  // non-zero; made when missing) or the user configuration folder; kind 32
  // always gives the user data folder's Data\Calculation\雨量数据.scsi. ""
  // when the base folder is not there, for a kind without file (16 to 19, 22
  // and any kind outside 15 to 39), and for kind 32 without user data folder.
  static CString GetTypeCalcEntsFile(ZelTypeDef kind, int bProjectFolder);
  // Reads the kind's array from its file (`path`, or the project's file when
  // empty); `defItem` receives the file's default item. After kinds 24, 32
  // and 34 the working array follows the solution (city) that the project
  // defaults name; after kind 34 the working land uses' imperviousness is
  // recomputed. 1 read; 0 for a missing file (nothing changes), a kind
  // without file, or a refused file (its array stays; the follow-up runs).
  int LoadCalcEntsFromFile(ZelTypeDef kind, CString& defItem, CString path);
  // Writes the kind's array (solution stores as they stand) to its file,
  // `defItem` as the default item. 1 written; 0 for a kind without file or a
  // failed write.
  int SaveCalcEntsToFile(ZelTypeDef kind, CString& defItem, CString path);
  // Reads (`bLoad` non-zero) or writes the kind's array without reading the
  // project defaults and without synchronising (versioned files load
  // whatever their version); loading kind 34 recomputes the working land
  // uses. 0 for a kind without file, a missing file when loading, or a
  // failure of the file functions.
  int DoExchangeTypeCalcEnts(ZelTypeDef kind, CString& defItem, CString path, int bLoad);
  // As LoadCalcEntsFromFile (`bLoad` non-zero) or SaveCalcEntsToFile, with a
  // default item of its own (an empty one is written).
  int DoExchangeTypeCalcEnts(ZelTypeDef kind, CString path, int bLoad);

  // Names
  // Empties `names`, then appends the IDs of the kind's items in array order
  // (kinds 15, 20 to 39; 24, 32 and 34 the working arrays); the count.
  int GetTypeEnts(ZelTypeDef kind, CStringArray& names);
  // The index of the first item of the kind whose ID equals `name` ignoring
  // case; -1 when none.
  int GetTypeEnt(ZelTypeDef kind, const CString& name);
  // Empties `names` and appends the names of kinds 25 to 31; the count.
  int GetAllCurveNames(CStringArray& names);
  // Kinds 35, 37, 38 and 32, in that order.
  int GetAllTimeSeriesNames(CStringArray& names);
  // Kinds 21 and 39.
  int GetAllPatternNames(CStringArray& names);

  // Solutions and cities by name (ignoring case, the first match): 1 and a
  // copy in `out`; 0, `out` untouched, for an empty name or none found.
  int GetLanduseSlnByName(const CString& name, SysEntity::CEDLanduseSln& out) const;
  int GetLidSlnByName(const CString& name, SysEntity::CEDLidControlSln& out) const;
  int GetCityRainDataByName(const CString& name, SysEntity::CEDCityRainData& out) const;
  std::int64_t GetEDCityRainDataSize() const;
  // Appends copies of the cities to `out` (also when `out` is the library's
  // own array: its cities then appear twice).
  void GetEDCityRainData(CArray<SysEntity::CEDCityRainData>& out) const;
  // The cities become copies of `in`; the library's own array changes nothing.
  void SetEDCityRainData(const CArray<SysEntity::CEDCityRainData>& in);

  // Working arrays. `bToWorking` non-zero: the working array is emptied and,
  // when the named solution (city) exists, filled with copies of its items;
  // 0: the named solution's items become copies of the working array (no
  // solution of that name: nothing changes).
  void SyncLanduseSln(const CString& name, int bToWorking);
  void SyncLidSln(const CString& name, int bToWorking);
  void SyncCityRainData(const CString& name, int bToWorking);

  // Backups of the working rainfall series, tidal, pump and storage curves
  // and control schemes, taken around a run. A restore without an earlier
  // backup changes nothing.
  void BackupSysData();
  void RestoreSysData();
  // Empties every array except the five backups.
  void CleanData();

  // Arrays, in declared order
  CArray<SysEntity::CEDAquifer> m_arrAquifer;                   // aquifers (kind 20, on request)
  CArray<SysEntity::CEDGroundwater> m_arrGroundwater;           // groundwater records
  CArray<SysEntity::CEDUnitHyd> m_arrUnitHyd;                   // unit hydrographs (kind 22, no file)
  CArray<SysEntity::CEDLidEdit> m_arrLidEdit;                   // LID usages
  CArray<SysEntity::CEDLidControl> m_arrLidControl;             // working LID controls (kind 24)
  CArray<SysEntity::CEDLidControlSln> m_arrLidControlSln;       // LID solutions
  CArray<SysEntity::CEDCtrlScheme> m_arrCtrlScheme;             // control schemes (kind 33)
  CArray<SysEntity::CEDCtrlScheme> m_arrCtrlSchemeBak;          // backup of the control schemes
  CArray<SysEntity::CEDPollut> m_arrPollut;                     // pollutants (kind 15)
  CArray<SysEntity::CEDLanduse> m_arrLanduse;                   // working land uses (kind 34)
  CArray<SysEntity::CEDLanduseSln> m_arrLanduseSln;             // land-use solutions
  CArray<SysEntity::CEDTransSection> m_arrTransSection;         // transects (kind 23)
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurveCtrl;           // control curves (kind 25)
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurveDistri;         // diversion curves (kind 26)
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurvePump;           // pump curves (kind 27)
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurvePumpBak;        // backup of the pump curves
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurveProperty;       // rating curves (kind 28)
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurveShape;          // shape curves (kind 29)
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurveStore;          // storage curves (kind 30)
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurveStoreBak;       // backup of the storage curves
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurveTide;           // tidal curves (kind 31)
  CArray<SysEntity::CEDPumpCurveEdit> m_arrCurveTideBak;        // backup of the tidal curves
  CArray<SysEntity::CEDTimeSeries> m_arrTSTemperature;          // temperature series (kind 37)
  CArray<SysEntity::CEDTimeSeries> m_arrTSEvaporation;          // evaporation series (kind 38)
  CArray<SysEntity::CEDTimeSeries> m_arrTimeSeries;             // working rainfall series (kind 32)
  CArray<SysEntity::CEDTimeSeries> m_arrTimeSeriesBak;          // backup of the rainfall series
  CArray<SysEntity::CEDTimeSeries> m_arrTSFlowGross;            // direct-inflow series (kind 35)
  CArray<SysEntity::CEDPattern> m_arrPattern;                   // time patterns (kind 21)
  CArray<SysEntity::CEDPattern> m_arrRecoveryPattern;           // soil-recovery patterns (kind 39)
  CArray<SysEntity::CEDTraditionUnderlyingSurface> m_arrUnderSurface;  // conventional surfaces (kind 36)
  CArray<SysEntity::CEDCityRainData> m_arrCityRainData;         // design rain of cities (file of kind 32)

 protected:
  // Copies into the user configuration folder (made when missing) each seed
  // file it lacks, from the installation's UserDataCache\SWMMUser\. Failed
  // copies are ignored; nothing without user data or installation folder.
  static void CheckUserProfile();
  // Kind 32 only: the installed rain data (installation folder's
  // Data\Calculation\雨量数据.scsi) comes first, the library's cities are
  // merged into it by name (ignoring case) and the result becomes the
  // library's cities; the working rainfall series then follow the project's
  // city. Nothing without that file. `defItem` and `path` are not used.
  void MergeRainDataUserDirAndInstallDir(ZelTypeDef kind, CString& defItem, CString path);

 private:
  // Passes every working land use to DMPub::CalcNoLIDFracImperv.
  void RecomputeLanduses();

  bool m_bBackedUp = false;  // whether BackupSysData has run
};

// Calls visit(array) with the library's array of `kind` (15 and 20 to 39; the
// working arrays for 24, 32 and 34) and returns true; false, without a call,
// for every other kind. `Library` is CSysData or const CSysData.
template <class Library, class Visit>
bool VisitLibraryArray(Library& lib, SysEntity::ZelTypeDef kind, Visit&& visit) {
  using namespace SysEntity;
  switch (kind) {
    case ePollut: visit(lib.m_arrPollut); return true;
    case eAquifer: visit(lib.m_arrAquifer); return true;
    case ePattern: visit(lib.m_arrPattern); return true;
    case eUnitHyd: visit(lib.m_arrUnitHyd); return true;
    case eTranSecttion: visit(lib.m_arrTransSection); return true;
    case eLidControl: visit(lib.m_arrLidControl); return true;
    case eCurveCtrl: visit(lib.m_arrCurveCtrl); return true;
    case eCurveDistri: visit(lib.m_arrCurveDistri); return true;
    case eCurvePump: visit(lib.m_arrCurvePump); return true;
    case eCurveProperty: visit(lib.m_arrCurveProperty); return true;
    case eCurveShape: visit(lib.m_arrCurveShape); return true;
    case eCurveStore: visit(lib.m_arrCurveStore); return true;
    case eCurveTide: visit(lib.m_arrCurveTide); return true;
    case eTimeSeries: visit(lib.m_arrTimeSeries); return true;
    case eCtrlStr: visit(lib.m_arrCtrlScheme); return true;
    case eLandUse: visit(lib.m_arrLanduse); return true;
    case eTSFlowGross: visit(lib.m_arrTSFlowGross); return true;
    case eUnderSurface: visit(lib.m_arrUnderSurface); return true;
    case eTSTemperature: visit(lib.m_arrTSTemperature); return true;
    case eTSEvaporation: visit(lib.m_arrTSEvaporation); return true;
    case eRecoveryPattern: visit(lib.m_arrRecoveryPattern); return true;
    default: return false;
  }
}
