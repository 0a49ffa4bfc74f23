// The climate settings of one drawing's model: temperature, evaporation, wind
// speed, snowmelt and areal depletion, each a record of its own, held together
// by CSwmmClimate. The input-file writer turns them into the [EVAPORATION]
// and [TEMPERATURE] sections.
//
// Persistence, the same for every record here:
// - Property exchange: each record opens a child section named after itself
//   ("Climate" holds "Temperature", "Evaporation", "WindSpeed", "Snowmelt" and
//   "AreaDeficit"); a section missing on load is skipped. Arrays are one
//   CDtFmt text of "%f" values joined by ","; a present array text replaces
//   the array whatever its number of values (the monthly wind speeds only
//   with exactly twelve), a missing one leaves it. 0 for a null exchange,
//   else 1.
// - Drawing block: UInt32 100010 first; enumerations as Int16 (the low 16
//   bits, read back sign-extended); arrays as a UInt32 count and that many
//   Doubles. A reader refuses a version word above 100010 with
//   eInvalidDwgVersion and reads nothing further; a field is set only from a
//   read that succeeded; an array is replaced only when it was read whole,
//   else the reader stops with the array's status (a count beyond the values
//   present gives eEndOfFile). Otherwise readers and writers return the
//   filer's status after the last value.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"

class CXTPPropExchange;

namespace SysEntity {

// Where the temperatures come from.
enum TemperatureDataSource : int {
  eTempSrcNone = 0,        // no temperature data
  eTempSrcTimeSeries = 1,  // a time series
  eTempSrcFile = 2,        // a climate file
};

// Where the evaporation rates come from ("CONSTANT", "TIMESERIES", "FILE",
// "TEMPERATURE", "MONTHLY" in the input file).
enum EvaporationDataSource : int {
  eEvapSrcConstant = 0,     // one constant rate
  eEvapSrcTimeSeries = 1,   // a time series
  eEvapSrcFile = 2,         // the climate file, with monthly pan coefficients
  eEvapSrcTemperature = 3,  // computed from the temperatures
  eEvapSrcMonthly = 4,      // twelve monthly rates
};

// Where the wind speeds come from.
enum WindSpeedDataSource : int {
  eWindSrcFile = 0,     // the climate file
  eWindSrcMonthly = 1,  // twelve monthly averages
};

// Kind of an areal depletion curve; kept as stored, not interpreted here.
enum AreaDeficitCurveType : int {
  eAreaDeficitCurveDefault = 0,
};

}  // namespace SysEntity

// Temperature settings.
class SWMMDM_API CSwmmTemperature {
 public:
  // Source 0 (none), empty texts, not read from a date.
  CSwmmTemperature();
  CSwmmTemperature(const CSwmmTemperature& other) = default;
  CSwmmTemperature& operator=(const CSwmmTemperature& other) = default;

  // Getters
  SysEntity::TemperatureDataSource TemperatureDataSource() const { return m_source; }
  CString TemperatureCurve() const { return m_curve; }
  CString ClimateFile() const { return m_climateFile; }
  bool IsSetReadFileDate() const { return m_readFromDate; }
  CString StartReadFileDate() const { return m_startDate; }

  // Setters: stored as given.
  void SetTemperatureDataSource(SysEntity::TemperatureDataSource source) { m_source = source; }
  void SetTemperatureCurve(const CString& curve) { m_curve = curve; }
  void SetClimateFile(const CString& file) { m_climateFile = file; }
  void SetIsSetReadFileDate(bool readFromDate) { m_readFromDate = readFromDate; }
  void SetStartReadFileDate(const CString& date) { m_startDate = date; }

  // Persistence
  // Section "Temperature": "TemperatureDataSource" (integer), "TemperatureCurve",
  // "ClimateFile" (texts), "IsSetReadFileDate" (yes/no), "StartReadFileDate".
  virtual int DoExchange(CXTPPropExchange* px);
  // Int16 source, String curve, String file, Bool read from a date, String date.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  SysEntity::TemperatureDataSource m_source = SysEntity::eTempSrcNone;  // 0 none, 1 time series, 2 climate file
  CString m_curve;                            // name of the temperature time series
  CString m_climateFile;                      // path of the climate file
  bool m_readFromDate = false;                // whether the climate file is read from m_startDate
  CString m_startDate;                        // date from which the climate file is read
};

// Evaporation settings.
class SWMMDM_API CSwmmEvaporation {
 public:
  // Source 0 (constant), rate 0.0, empty texts and arrays, not dry only.
  CSwmmEvaporation();
  CSwmmEvaporation(const CSwmmEvaporation& other) = default;
  CSwmmEvaporation& operator=(const CSwmmEvaporation& other) = default;

  // Getters
  SysEntity::EvaporationDataSource EvaporationDataSource() const { return m_source; }
  double EvaporationRate() const { return m_rate; }
  CString EvaporationCurve() const { return m_curve; }
  AcArray<double> PanCoeffArr() const { return m_panCoeffs; }
  AcArray<double> MonthlyEvapArr() const { return m_monthly; }
  bool IsDryOnly() const { return m_dryOnly; }
  CString RecoveryPattern() const { return m_recoveryPattern; }

  // Setters: stored as given; the arrays are replaced.
  void SetEvaporationDataSource(SysEntity::EvaporationDataSource source) { m_source = source; }
  void SetEvaporationRate(double rate) { m_rate = rate; }
  void SetEvaporationCurve(const CString& curve) { m_curve = curve; }
  void SetPanCoeffArr(AcArray<double> coeffs) { m_panCoeffs = coeffs; }
  void SetMonthlyEvapArr(AcArray<double> rates) { m_monthly = rates; }
  void SetIsDryOnly(bool dryOnly) { m_dryOnly = dryOnly; }
  void SetRecoveryPattern(const CString& pattern) { m_recoveryPattern = pattern; }

  // Persistence
  // Section "Evaporation": "EvaporationDataSource" (integer), "EvaporationRate"
  // (double), "EvaporationCurve" (text), "PanCoeffArr", "MonthlyEvapArr"
  // (array texts), "IsDryOnly" (yes/no), "RecoveryPattern" (text).
  virtual int DoExchange(CXTPPropExchange* px);
  // Int16 source, Double rate, String curve, the pan coefficients and the
  // monthly rates (each a count and Doubles), Bool dry only, String pattern.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  SysEntity::EvaporationDataSource m_source = SysEntity::eEvapSrcConstant;  // 0 constant ... 4 monthly
  double m_rate = 0.0;                        // the constant rate (mm/day or in/day)
  CString m_curve;                            // name of the evaporation time series
  AcArray<double> m_panCoeffs;                // monthly pan coefficients (climate-file source)
  AcArray<double> m_monthly;                  // monthly rates (monthly source)
  bool m_dryOnly = false;                     // evaporation only in dry periods
  CString m_recoveryPattern;                  // name of the monthly soil recovery pattern
};

// Wind speed settings.
class SWMMDM_API CSwmmWindSpeed {
 public:
  // Source 1 (monthly) with twelve speeds of 0.0.
  CSwmmWindSpeed();
  CSwmmWindSpeed(const CSwmmWindSpeed& other) = default;
  CSwmmWindSpeed& operator=(const CSwmmWindSpeed& other) = default;

  // Getters
  SysEntity::WindSpeedDataSource WindSpeedDataSource() const { return m_source; }
  AcArray<double> MonthlyWindSpeedArr() const { return m_monthly; }

  // Setters: stored as given; the array is replaced whatever its length.
  void SetWindSpeedDataSource(SysEntity::WindSpeedDataSource source) { m_source = source; }
  void SetMonthlyWindSpeedArr(AcArray<double> speeds) { m_monthly = speeds; }

  // Persistence
  // Section "WindSpeed": "WindSpeedDataSource" (integer), "MonthlyWindSpeed"
  // (array text; loaded only when it holds exactly twelve values, any other
  // text leaves the speeds as they were).
  virtual int DoExchange(CXTPPropExchange* px);
  // Int16 source, then the speeds (a count and Doubles; read back whatever
  // their number).
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  SysEntity::WindSpeedDataSource m_source = SysEntity::eWindSrcMonthly;  // 0 climate file, 1 monthly values
  // Average speed of each month, January first (km/h or mph); twelve 0.0.
  AcArray<double> m_monthly = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

// Snowmelt parameters (SWMM's [SNOWMELT] values).
class SWMMDM_API CSwmmSnowmelt {
 public:
  // 0.0, 0.5, 0.6, 0.0, 50.0, 0.0 in the order of the fields.
  CSwmmSnowmelt();
  CSwmmSnowmelt(const CSwmmSnowmelt& other) = default;
  CSwmmSnowmelt& operator=(const CSwmmSnowmelt& other) = default;

  // Getters
  double Snowtmp() const { return m_snowTemp; }
  double ATI() const { return m_ati; }
  double Rnm() const { return m_rnm; }
  double Elev() const { return m_elev; }
  double Anglat() const { return m_latitude; }
  double Dtlong() const { return m_longitudeCorr; }

  // Setters: stored as given.
  void SetSnowtmp(double v) { m_snowTemp = v; }
  void SetATI(double v) { m_ati = v; }
  void SetRnm(double v) { m_rnm = v; }
  void SetElev(double v) { m_elev = v; }
  void SetAnglat(double& v) { m_latitude = v; }
  void SetDtlong(double v) { m_longitudeCorr = v; }

  // Persistence
  // Section "Snowmelt": "Snowtmp", "ATI", "Rnm", "Elev", "Anglat", "Dtlong" (doubles).
  virtual int DoExchange(CXTPPropExchange* px);
  // The six Doubles in the order above.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  double m_snowTemp = 0.0;       // air temperature at which precipitation falls as snow (deg C or deg F)
  double m_ati = 0.5;            // antecedent temperature index weight
  double m_rnm = 0.6;            // negative melt ratio
  double m_elev = 0.0;           // average elevation (m or ft)
  double m_latitude = 50.0;      // latitude (degrees)
  double m_longitudeCorr = 0.0;  // longitude correction (minutes)
};

// Areal depletion curves.
class SWMMDM_API CSwmmAreaDeficit {
 public:
  // Empty arrays, curve types 0.
  CSwmmAreaDeficit();
  CSwmmAreaDeficit(const CSwmmAreaDeficit& other) = default;
  CSwmmAreaDeficit& operator=(const CSwmmAreaDeficit& other) = default;

  // Getters
  AcArray<double> DepthRatioArr() const { return m_depthRatios; }
  SysEntity::AreaDeficitCurveType ImperviousCurveType() const { return m_imperviousType; }
  AcArray<double> ImperviousArr() const { return m_impervious; }
  SysEntity::AreaDeficitCurveType PerviousCurveType() const { return m_perviousType; }
  AcArray<double> PerviousArr() const { return m_pervious; }

  // Setters: stored as given; the arrays are replaced.
  void SetDepthRatio(AcArray<double> ratios) { m_depthRatios = ratios; }
  void SetImperviousCurveType(SysEntity::AreaDeficitCurveType type) { m_imperviousType = type; }
  void SetImperviousArr(AcArray<double> curve) { m_impervious = curve; }
  void SetPerviousCurveType(SysEntity::AreaDeficitCurveType type) { m_perviousType = type; }
  void SetPerviousArr(AcArray<double> curve) { m_pervious = curve; }

  // Persistence
  // Section "AreaDeficit": "DepthRatio" (array text), "ImperviousCurveType"
  // (integer), "Impervious" (array text), "PerviousCurveType" (integer),
  // "Pervious" (array text).
  virtual int DoExchange(CXTPPropExchange* px);
  // The depth ratios, Int16 impervious type, the impervious curve, Int16
  // pervious type, the pervious curve (arrays each a count and Doubles).
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  AcArray<double> m_depthRatios;                     // snow depth ratios of the curves
  SysEntity::AreaDeficitCurveType m_imperviousType = SysEntity::eAreaDeficitCurveDefault;  // kind of the impervious curve
  AcArray<double> m_impervious;                      // areal depletion curve of impervious areas
  SysEntity::AreaDeficitCurveType m_perviousType = SysEntity::eAreaDeficitCurveDefault;  // kind of the pervious curve
  AcArray<double> m_pervious;                        // areal depletion curve of pervious areas
};

// The climate record of a drawing's model.
class SWMMDM_API CSwmmClimate {
 public:
  // Every part with its defaults.
  CSwmmClimate();
  CSwmmClimate(const CSwmmClimate& other) = default;
  CSwmmClimate& operator=(const CSwmmClimate& other) = default;

  // Getters: copies of the parts.
  CSwmmTemperature Temperature() const { return m_temperature; }
  CSwmmEvaporation Evaporation() const { return m_evaporation; }
  CSwmmWindSpeed WindSpeed() const { return m_windSpeed; }
  CSwmmSnowmelt Snowmelt() const { return m_snowmelt; }
  CSwmmAreaDeficit AreaDeficit() const { return m_areaDeficit; }

  // Setters: assign the part.
  void SetTemperature(const CSwmmTemperature& v) { m_temperature = v; }
  void SetEvaporation(const CSwmmEvaporation& v) { m_evaporation = v; }
  void SetWindSpeed(const CSwmmWindSpeed& v) { m_windSpeed = v; }
  void SetSnowmelt(const CSwmmSnowmelt& v) { m_snowmelt = v; }
  void SetAreaDeficit(const CSwmmAreaDeficit& v) { m_areaDeficit = v; }

  // Persistence
  // Section "Climate" holding the five parts' sections in the order
  // temperature, evaporation, wind speed, snowmelt, areal depletion.
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, then the five parts' blocks in the order above.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block: its own version word (above 100010: eInvalidDwgVersion,
  // nothing read), then the five parts in order. A part whose reader gives a
  // bad status ends the reading with that status (the parts before it stay
  // as read), so a damaged part is never read as the next one.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  CSwmmTemperature m_temperature;  // temperature
  CSwmmEvaporation m_evaporation;  // evaporation
  CSwmmWindSpeed m_windSpeed;      // wind speed
  CSwmmSnowmelt m_snowmelt;        // snowmelt
  CSwmmAreaDeficit m_areaDeficit;  // areal depletion
};
