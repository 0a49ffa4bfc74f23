// Pre-run processing of terminal storage units: a pump per unit into one
// shared virtual storage, the pump's curve and the dry-weather rules that
// switch it, and the virtual storage itself, which the terminal tanks use too.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "Arx/AcArray.h"
#include "AutoDataManager.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "Win/WinTypes.h"
#include "entities/Curve.h"
#include "entities/Link.h"
#include "entities/Node.h"

class CDataManager;

// The virtual storage that receives the water of the terminal units and
// tanks, and its storage curve. Kept in the model and the library like any
// other storage unit and curve, made once by whichever processing needs it
// first.
namespace HugeStorage {

constexpr const wchar_t* kStorageName = L"巨大蓄水池";
constexpr const wchar_t* kCurveName = L"巨大蓄水池曲线";

// Sets the virtual storage's values on `storage`: its name, position
// (2000, 0, 0), invert 0, full depth 10000, tabular by its curve, no ponding,
// evaporation or seepage (the seepage's values 0, marked set); the other
// fields keep theirs. True.
bool FillStorage(SysEntity::CEDStorage& storage);
// Sets the curve's name and its two points (0, 1000000), (10000, 1000000). True.
bool FillCurve(SysEntity::CEDPumpCurveEdit& curve);
// Appends to the model's storage units the virtual storage and to the
// library's storage curves its curve, each only when no item of its name
// (ignoring case) is there; without a library only the storage. `storageAdded`,
// when given, says whether the storage was appended. 1.
int Ensure(CDataManager& dm, bool* storageAdded = nullptr);

}  // namespace HugeStorage

// Adds to the model of one data manager, for each terminal storage unit, a
// pump into the virtual storage, its curve in the library and timed rules in
// the default control scheme that run it once a dry spell of the default rain
// gage's series has lasted the unit's delay. Meant to run inside the data
// manager's undo copy (CAutoDataManager): everything it adds lies in what the
// copy restores.
class SWMMDM_API CTerminalStorage : public CDataMgrDecorator {
 public:
  // Works on `pDataMgr` (not owned).
  explicit CTerminalStorage(CDataManager* pDataMgr);
  CTerminalStorage(const CTerminalStorage& other);
  CTerminalStorage& operator=(const CTerminalStorage& other);
  ~CTerminalStorage() override;

  // Whether a data manager is attached.
  bool Init() override;

  // Processes every terminal unit of the storage array. A unit fails when its
  // pump curve cannot be made (unknown kind of SpeedOrTime, a rate that is
  // not finite or not above 0, a storage curve that is missing or unusable,
  // a full depth not above 0): nothing is added for it and it is logged. A
  // unit whose rules cannot be made (no default gage or series, a series
  // that cannot be read) keeps its pump and curve, is logged and does not
  // fail. False when a unit failed or there is no data manager; the other
  // units are processed all the same. Not idempotent: a second call adds
  // a second pump, curve and rule set per unit.
  bool DealStorage();

 private:
  // The virtual storage and its curve, when missing. 1.
  int CreateHugeStoAndCurve();
  bool CreateHugeStorage(SysEntity::CEDStorage& storage);
  bool CreateHugeStorageCurve(SysEntity::CEDPumpCurveEdit& curve);
  // The pump of `unit`: from the unit into the virtual storage, off at the
  // start, driven by the unit's pump curve. True.
  bool CreatePump(const SysEntity::CEDStorage& unit, SysEntity::CEDPump& pump);
  // The pump curve of `unit` (PUMP2, a constant flow from depth 0 to the full
  // depth): false, `curve` then not to be used, when no usable flow results.
  bool CreatePumpCurve(SysEntity::CEDStorage& unit, SysEntity::CEDPumpCurveEdit& curve);
  // The flow that draws the unit down from its full to its initial depth in
  // SpeedOrTime hours, from its storage curve; false when the curve is
  // missing or unusable or no finite positive rate results.
  bool GetStoUseSpeed(SysEntity::CEDStorage& unit, double& rate);
  // The volume under the area list over the depth list (trapezoids), per
  // second of `hours`.
  double CalcUseSpeed(const AcArray<double>& depths, const AcArray<double>& areas, const double& hours);
  // Appends to `text` the rules of `unit` for the dry periods of the default
  // gage's series; false when there is no such series or it cannot be read.
  bool CreateCtlRule(SysEntity::CEDStorage& unit, CString& text);
  // The instant of a series or options entry, in seconds on the civil
  // calendar: the date text's midnight plus the time text. False when the
  // time text cannot be read.
  bool ParseStringToTime(CString time, CString date, double& instant);
  // The on-rule and (unless `bOpenEnded`) the off-rule of one dry period,
  // times in hours since the simulation start; every line ends in "\n".
  CString GetPumpCtlRuleStr(const CString& pump, double on, double off, int priority, int bOpenEnded);
  // Appends the rule text to the default control scheme, or makes that
  // scheme when there is none. 1.
  int DealPumpCtlRules(const CString& text);
  // Fills m_mapDryPeriods from the default gage's series; false when there is
  // no such series or it cannot be read.
  bool ReadDryPeriods();

  // Start instant of each dry period of the series to the instant rain
  // returns, in seconds on the civil calendar, in start order; filled once
  // per DealStorage from the one series every unit uses.
  std::map<double, double> m_mapDryPeriods;
  bool m_bDryPeriodsOpen = false;  // a last period is still dry after the series' last value
  double m_dOpenDryStart = 0.0;    // its start
  double m_dSimStart = 0.0;        // simulation start, seconds on the civil calendar
  double m_dSimEnd = 0.0;          // simulation end
  int m_nDryPeriodsRead = 0;       // in this call: 0 not yet read, 1 read, -1 unreadable
  // The first position of each storage curve's ID (case folded) in the
  // library, built once per call when a unit first needs its curve.
  std::unordered_map<std::wstring, INT_PTR> m_mapStorageCurves;
  bool m_bStorageCurvesIndexed = false;
};
