// The rain gage of the drainage model: where its rain comes from (a time
// series or a rain file) and how the rain is recorded.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcGe.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// Where a gage's rain comes from; a 32-bit integer in every persistent form.
enum GageDataType : int {
  eGageTimeSeries = 0,  // TIMESERIES: the series named by Tseries
  eGageFile = 1,        // FILE: the rain file fname, station staID
};

// How the rain values are recorded; a 32-bit integer.
enum RainfallType : int {
  eRainIntensity = 0,   // INTENSITY
  eRainVolume = 1,      // VOLUME
  eRainCumulative = 2,  // CUMULATIVE
};

// The units code of a rain file; the record only carries it (any value is
// kept as it is); a 32-bit integer.
enum UnitsType : int {};

// A rain gage (kind 10). Copying takes the base part and every field.
class SWMMDM_API CEDGage : public CEntDataBase {
 public:
  // Position (0, 0, 0), rain from a time series, file, series and station
  // "*" (none), volume values every "00:01", units code 1, snow factor 1.0.
  CEDGage();
  CEDGage(const CEDGage& other);
  CEDGage& operator=(const CEDGage& other);
  ~CEDGage() override;

  // Getters
  AcGePoint3d GetPtPosi() const { return ptPosi; }
  GageDataType GetDataType() const { return dataSource; }
  CString GetFileName() const { return fname; }
  CString GetTseriesName() const { return Tseries; }
  CString GetStaID() const { return staID; }
  RainfallType GetRainFType() const { return rainType; }
  CString GetRainInterVal() const { return rainInterval; }
  UnitsType GetrainUnits() const { return rainUnits; }
  double GetSnowFactor() const { return snowFactor; }

  // Setters: stored as given and true, unless said.
  bool SetPtPosi(const AcGePoint3d& pt) { ptPosi = pt; return true; }
  bool SetDataType(GageDataType type) { dataSource = type; return true; }
  // Stored only when a file exists at the path; false (name kept) otherwise.
  bool SetFileName(CString path);
  // Trimmed on both sides (also when nothing is left).
  bool SetTseriesName(CString name);
  bool SetStaID(CString id) { staID = id; return true; }
  bool SetRainFType(RainfallType type) { rainType = type; return true; }
  bool SetRainInterVal(CString interval) { rainInterval = interval; return true; }
  bool SetrainUnits(UnitsType units) { rainUnits = units; return true; }
  bool SetSnowFactor(double factor) { snowFactor = factor; return true; }

  // Persistence
  // Base keys, "ptPosi" (point), "dataSource", "fname", "Tseries", "staID"
  // (texts, trimmed), "rainType", "rainInterval" (trimmed), "rainUnits",
  // "snowFactor". 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), Int32
  // dataSource, String fname, Tseries, staID, Int32 rainType, String
  // rainInterval, Int32 rainUnits, Double snowFactor. The position is not
  // stored (it is the gage block's).
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; the own version word is not compared (a newer record
  // is refused through its base block). A failed version read or a bad base
  // status is returned at once; then every field is read into the record
  // and the filer's status after the last value returned.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h), but for the position,
  // which the exchange holds before them and the drawing block not at all.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"dataSource", self.dataSource);
    visit(L"fname", self.fname, kTrimmed);
    visit(L"Tseries", self.Tseries, kTrimmed);
    visit(L"staID", self.staID, kTrimmed);
    visit(L"rainType", self.rainType);
    visit(L"rainInterval", self.rainInterval, kTrimmed);
    visit(L"rainUnits", self.rainUnits);
    visit(L"snowFactor", self.snowFactor);
  }

  AcGePoint3d ptPosi;                              // position of the gage block
  GageDataType dataSource = eGageTimeSeries;       // where the rain comes from
  CString fname = L"*";                            // rain file; "*" none
  CString Tseries = L"*";                          // rain time series; "*" none
  CString staID = L"*";                            // station in the rain file; "*" none
  RainfallType rainType = eRainVolume;             // how the values are recorded
  CString rainInterval = L"00:01";                 // recording interval, hours:minutes
  UnitsType rainUnits = static_cast<UnitsType>(1);  // units code of the rain file
  double snowFactor = 1.0;                         // snow catch deficiency correction
};

}  // namespace SysEntity
