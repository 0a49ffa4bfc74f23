// The library's instance, its names, solutions, working arrays and backups.
#include "services/SysData.h"

#include <initializer_list>

using namespace SysEntity;

namespace {

// The first item of a store whose name equals `name` ignoring case; null when none.
template <class T>
const T* FindByName(const CArray<T>& store, const CString& name) {
  for (const T& item : store) {
    // The pointer leads into the store itself, so it holds only until the store is resized or
    // replaced. With duplicate names the later items cannot be reached by name.
    if (item.GetName().CompareNoCase(name) == 0) return &item;
  }
  return nullptr;
}

template <class T>
T* FindByName(CArray<T>& store, const CString& name) {
  // Reuses the const search. Casting the const away is sound because the store passed in is not
  // const, and SyncWorking needs a writable item.
  return const_cast<T*>(FindByName(static_cast<const CArray<T>&>(store), name));
}

// Copies the first solution of that name into `out`: 1, else 0 with `out` untouched.
template <class T>
int CopySolutionByName(const CArray<T>& store, const CString& name, T& out) {
  // Without this test an empty name would match an item whose own name is empty.
  if (name.IsEmpty()) return 0;
  const T* found = FindByName(store, name);
  if (!found) return 0;
  // `out` may be the very item found in the library, and copying it onto itself is skipped.
  if (found != &out) out = *found;
  return 1;
}

// Appends the IDs of the items in order.
template <class T>
void AppendIds(const CArray<T>& items, CStringArray& names) {
  // Lists are built from IDs, whereas FindByName compares names.
  for (const T& item : items) names.Add(item.GetId());
}

// Sets a working array from (toWorking) or into a named solution; `read`
// copies the solution's items into an array, `write` replaces them.
template <class Sln, class Item, class Read, class Write>
void SyncWorking(CArray<Sln>& store, CArray<Item>& working, const CString& name, int bToWorking, Read read,
                 Write write) {
  // The search has no test for an empty name. Loading applies that test below, but writing back
  // does not, so an empty name can still write to a solution whose name is empty.
  Sln* solution = FindByName(store, name);
  if (bToWorking) {
    // Emptied before the search result is used, so an unknown name leaves no items of the former
    // solution behind.
    working.RemoveAll();
    if (!name.IsEmpty() && solution) read(*solution, working);
    return;
  }
  if (solution) write(*solution, working);
}

}  // namespace

// Passing 0 keeps this a plain accessor: library files are read only when GetInstance gets a
// non-zero flag.
CSysData* AfxGetSysData() { return CSysData::GetInstance(0); }

CSysData::CSysData() = default;
CSysData::~CSysData() = default;

// The backup flag is not copied either, so it keeps describing this object's own backups, which
// also stay.
CSysData& CSysData::operator=(const CSysData& other) {
  if (this == &other) return *this;
  m_arrAquifer = other.m_arrAquifer;
  m_arrGroundwater = other.m_arrGroundwater;
  m_arrUnitHyd = other.m_arrUnitHyd;
  m_arrLidEdit = other.m_arrLidEdit;
  m_arrLidControl = other.m_arrLidControl;
  m_arrCtrlScheme = other.m_arrCtrlScheme;
  m_arrPollut = other.m_arrPollut;
  m_arrLanduse = other.m_arrLanduse;
  m_arrTransSection = other.m_arrTransSection;
  m_arrCurveCtrl = other.m_arrCurveCtrl;
  m_arrCurveDistri = other.m_arrCurveDistri;
  m_arrCurvePump = other.m_arrCurvePump;
  m_arrCurveProperty = other.m_arrCurveProperty;
  m_arrCurveShape = other.m_arrCurveShape;
  m_arrCurveStore = other.m_arrCurveStore;
  m_arrCurveTide = other.m_arrCurveTide;
  m_arrTimeSeries = other.m_arrTimeSeries;
  m_arrPattern = other.m_arrPattern;
  m_arrRecoveryPattern = other.m_arrRecoveryPattern;
  m_arrTSFlowGross = other.m_arrTSFlowGross;
  m_arrTSTemperature = other.m_arrTSTemperature;
  m_arrTSEvaporation = other.m_arrTSEvaporation;
  return *this;
}

CSysData* CSysData::GetInstance(int bInit) {
  // Built on first use and destroyed at the end of the process.
  static CSysData instance;
  if (bInit) {
    // Must precede the load, which reads the project folder that this step fills. Its result is
    // ignored, so the load runs even when no project folder could be prepared.
    BeforeInitClass();
    InitLoadBaseData(&instance);
  }
  return &instance;
}

// ---------------------------------------------------------------------------
// Names

int CSysData::GetTypeEnts(ZelTypeDef kind, CStringArray& names) {
  names.RemoveAll();
  // The generic lambda is needed because the arrays hold different item types. A kind without an
  // array makes no call, so the list stays empty and the count is 0.
  VisitLibraryArray(*this, kind, [&](const auto& items) { AppendIds(items, names); });
  return static_cast<int>(names.GetSize());
}

// The list has one ID per item in array order, so the result is also the item's index in the
// kind's array. With IDs "A", "b", "B", looking up "B" gives 1. Each call rebuilds the list.
int CSysData::GetTypeEnt(ZelTypeDef kind, const CString& name) {
  CStringArray names;
  GetTypeEnts(kind, names);
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    if (names[i].CompareNoCase(name) == 0) return static_cast<int>(i);
  }
  return -1;
}

namespace {

int CollectNames(CSysData& lib, std::initializer_list<SysEntity::ZelTypeDef> kinds, CStringArray& names) {
  names.RemoveAll();
  for (SysEntity::ZelTypeDef kind : kinds) {
    // GetTypeEnts empties the list it is given, so each kind is collected apart; passing `names`
    // directly would keep only the last kind. Duplicates across kinds stay, and positions run on:
    // after 2 control and 3 diversion curves the first pump curve is at 5.
    CStringArray part;
    lib.GetTypeEnts(kind, part);
    names.Append(part);
  }
  return static_cast<int>(names.GetSize());
}

}  // namespace

int CSysData::GetAllCurveNames(CStringArray& names) {
  return CollectNames(*this, {eCurveCtrl, eCurveDistri, eCurvePump, eCurveProperty, eCurveShape, eCurveStore,
                              eCurveTide}, names);
}

int CSysData::GetAllTimeSeriesNames(CStringArray& names) {
  // The rainfall names come from the working array, so they cover the city last synchronised, not
  // every city in the store.
  return CollectNames(*this, {eTSFlowGross, eTSTemperature, eTSEvaporation, eTimeSeries}, names);
}

int CSysData::GetAllPatternNames(CStringArray& names) {
  return CollectNames(*this, {ePattern, eRecoveryPattern}, names);
}

// ---------------------------------------------------------------------------
// Solutions and cities

int CSysData::GetLanduseSlnByName(const CString& name, CEDLanduseSln& out) const {
  // Reads the store, so edits made in the working land uses show here only after SyncLanduseSln
  // with 0.
  return CopySolutionByName(m_arrLanduseSln, name, out);
}

int CSysData::GetLidSlnByName(const CString& name, CEDLidControlSln& out) const {
  return CopySolutionByName(m_arrLidControlSln, name, out);
}

int CSysData::GetCityRainDataByName(const CString& name, CEDCityRainData& out) const {
  return CopySolutionByName(m_arrCityRainData, name, out);
}

std::int64_t CSysData::GetEDCityRainDataSize() const { return m_arrCityRainData.GetSize(); }

void CSysData::GetEDCityRainData(CArray<CEDCityRainData>& out) const {
  const CArray<CEDCityRainData> copy(m_arrCityRainData);  // `out` may be the library's own array
  out.Append(copy);
}

// The working rainfall series are not refreshed here; they keep their earlier copies until
// SyncCityRainData runs with a non-zero flag.
void CSysData::SetEDCityRainData(const CArray<CEDCityRainData>& in) {
  if (&in == &m_arrCityRainData) return;
  m_arrCityRainData = in;
}

// ---------------------------------------------------------------------------
// Working arrays

void CSysData::SyncLanduseSln(const CString& name, int bToWorking) {
  // Edits to the working array must be written back with 0 before the next call with 1, which
  // discards them. Imperviousness is not recomputed here; LoadCalcEntsFromFile does that after its
  // call.
  SyncWorking(
      m_arrLanduseSln, m_arrLanduse, name, bToWorking,
      [](const CEDLanduseSln& sln, CArray<CEDLanduse>& working) { sln.GetLanduseArr(working); },
      [](CEDLanduseSln& sln, const CArray<CEDLanduse>& working) { sln.SetLanduseArr(working); });
}

void CSysData::SyncLidSln(const CString& name, int bToWorking) {
  SyncWorking(
      m_arrLidControlSln, m_arrLidControl, name, bToWorking,
      [](const CEDLidControlSln& sln, CArray<CEDLidControl>& working) { sln.GetLidControlArray(working); },
      [](CEDLidControlSln& sln, const CArray<CEDLidControl>& working) { sln.SetLidControlArray(working); });
}

void CSysData::SyncCityRainData(const CString& name, int bToWorking) {
  SyncWorking(
      m_arrCityRainData, m_arrTimeSeries, name, bToWorking,
      [](const CEDCityRainData& city, CArray<CEDTimeSeries>& working) { city.GetTimeSeriesArray(working); },
      [](CEDCityRainData& city, const CArray<CEDTimeSeries>& working) { city.SetTimeSeriesArray(working); });
}

// ---------------------------------------------------------------------------
// Backups

void CSysData::BackupSysData() {
  // There is one level of backup: a second call overwrites what the first one took.
  m_arrTimeSeriesBak = m_arrTimeSeries;
  m_arrCurveTideBak = m_arrCurveTide;
  m_arrCurvePumpBak = m_arrCurvePump;
  m_arrCurveStoreBak = m_arrCurveStore;
  m_arrCtrlSchemeBak = m_arrCtrlScheme;
  // The flag tells a backup of empty arrays, which a restore must put back as empty, from no
  // backup at all.
  m_bBackedUp = true;
}

void CSysData::RestoreSysData() {
  if (!m_bBackedUp) return;  // nothing was taken: keep what the arrays hold
  // The backups and the flag survive a restore, so it can be repeated. If 3 series were backed up
  // and the array now holds 5, each restore brings back those 3. The city store is not touched.
  m_arrTimeSeries = m_arrTimeSeriesBak;
  m_arrCurveTide = m_arrCurveTideBak;
  m_arrCurvePump = m_arrCurvePumpBak;
  m_arrCurveStore = m_arrCurveStoreBak;
  m_arrCtrlScheme = m_arrCtrlSchemeBak;
}

void CSysData::CleanData() {
  // The backups stay: a pending restore must still find what was taken.
  m_arrAquifer.RemoveAll();
  m_arrGroundwater.RemoveAll();
  m_arrUnitHyd.RemoveAll();
  m_arrLidEdit.RemoveAll();
  m_arrLidControl.RemoveAll();
  // The solution stores go along with the working arrays, so a later synchronisation finds no
  // solution until a store is filled again.
  m_arrLidControlSln.RemoveAll();
  m_arrCtrlScheme.RemoveAll();
  m_arrPollut.RemoveAll();
  m_arrLanduse.RemoveAll();
  m_arrLanduseSln.RemoveAll();
  m_arrTransSection.RemoveAll();
  m_arrCurveCtrl.RemoveAll();
  m_arrCurveDistri.RemoveAll();
  m_arrCurvePump.RemoveAll();
  m_arrCurveProperty.RemoveAll();
  m_arrCurveShape.RemoveAll();
  m_arrCurveStore.RemoveAll();
  m_arrCurveTide.RemoveAll();
  m_arrTSTemperature.RemoveAll();
  m_arrTSEvaporation.RemoveAll();
  m_arrTimeSeries.RemoveAll();
  m_arrTSFlowGross.RemoveAll();
  m_arrPattern.RemoveAll();
  m_arrRecoveryPattern.RemoveAll();
  // Assignment from another library does not bring back the surfaces or the cities; they need
  // loading or setting separately.
  m_arrUnderSurface.RemoveAll();
  m_arrCityRainData.RemoveAll();
}
