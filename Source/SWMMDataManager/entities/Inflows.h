// The inflow records of a node: external (direct) inflows and dry-weather
// inflows, one record per constituent, and the node's RDII inflow.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/DBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// Kind of an external inflow (the SWMM inflow types FLOW, CONCEN and MASS);
// stored as a 32-bit integer. No other value has a meaning.
enum InflowType : int {
  eInflowFlow = 5,
  eInflowConcen = 6,
  eInflowMass = 7,
};

// One external (direct) inflow of one constituent at a node (record kind 3).
// The name is the constituent: "FLOW" or a pollutant's name. Copying is all
// or nothing: a source whose initialised flag is 0 copies nothing.
class SWMMDM_API CExtInflow : public CDBase {
 public:
  // Series and pattern "无" (none), type 5 (flow), scale and units factors 1,
  // baseline and constant inflow 0; record kind 3.
  CExtInflow();
  // Starts from the base defaults (kind -1), empty texts and the numeric
  // defaults, then assigns.
  CExtInflow(const CExtInflow& other);
  CExtInflow& operator=(const CExtInflow& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CExtInflow(CExtInflow&& other) noexcept;

  // Getters
  CString GetTseries() const { return tSeries; }
  CString GetBasePat() const { return basePat; }
  InflowType GetInflowType() const { return type; }
  double GetSfactor() const { return sFactor; }
  double GetBaseline() const { return baseline; }
  double GetCfactor() const { return cFactor; }
  double GetDirectIn() const { return directIn; }

  // Setters: texts trimmed on both sides and stored (also when empty); true.
  bool SetTseries(CString name);
  bool SetBasePat(CString name);
  bool SetInflowType(InflowType v) { type = v; return true; }
  bool SetSfactor(double v) { sFactor = v; return true; }
  bool SetBaseline(double v) { baseline = v; return true; }
  bool SetCfactor(double v) { cFactor = v; return true; }
  bool SetDirectIn(double v) { directIn = v; return true; }

  // True when the baseline is above 0, or when the scale factor is above 0
  // and a series other than "无" (any case) is named. The constant inflow,
  // the units factor and the type play no part.
  bool HasExtInflow() const;

  // Persistence
  // Base keys, then "tSeries", "basePat" (both trimmed), "type", "sFactor",
  // "baseline", "cFactor", "directIn". 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, String tSeries, String basePat, Int32 type,
  // Double sFactor, baseline, cFactor. The constant inflow is not written.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; the constant inflow keeps its value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"tSeries", self.tSeries, kTrimmed);
    visit(L"basePat", self.basePat, kTrimmed);
    visit(L"type", self.type);
    visit(L"sFactor", self.sFactor);
    visit(L"baseline", self.baseline);
    visit(L"cFactor", self.cFactor);
    visit(L"directIn", self.directIn, kNotInDrawing);
  }

  CString tSeries = L"无";        // inflow time series; "无" none
  CString basePat = L"无";        // baseline time pattern; "无" none
  InflowType type = eInflowFlow;  // kind of inflow
  double sFactor = 1.0;           // scale factor of the time series (no unit)
  double baseline = 0.0;          // constant baseline value (units of the constituent)
  double cFactor = 1.0;           // units conversion factor (no unit)
  double directIn = 0.0;          // further constant inflow (as baseline); kept in files, not in the drawing
};

// One dry-weather inflow of one constituent at a node (record kind 4).
// Copying is all or nothing.
class SWMMDM_API CDwfInflow : public CDBase {
 public:
  // Average value 0, no patterns, type 0; record kind 4.
  CDwfInflow();
  CDwfInflow(const CDwfInflow& other);
  CDwfInflow& operator=(const CDwfInflow& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CDwfInflow(CDwfInflow&& other) noexcept;

  // Getters
  double GetAvgValue() const { return avgValue; }
  CString GetPattern1() const { return Pattern1; }
  CString GetPattern2() const { return Pattern2; }
  CString GetPattern3() const { return Pattern3; }
  CString GetPattern4() const { return Pattern4; }
  InflowType GetInflowType() const { return type; }

  // Setters: pattern names trimmed on both sides and stored; true.
  bool setAvgValue(double v) { avgValue = v; return true; }
  bool setPattern1(CString name);
  bool setPattern2(CString name);
  bool setPattern3(CString name);
  bool setPattern4(CString name);
  bool SetInflowType(InflowType v) { type = v; return true; }

  // True when the average value is above 0.
  bool HasDwfInflow() const { return avgValue > 0; }

  // Persistence
  // Base keys, then "avgValue", "Pattern1" ... "Pattern4" (each trimmed), "type".
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Double avgValue, String Pattern1 to Pattern4, Int32 type.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"avgValue", self.avgValue);
    visit(L"Pattern1", self.Pattern1, kTrimmed);
    visit(L"Pattern2", self.Pattern2, kTrimmed);
    visit(L"Pattern3", self.Pattern3, kTrimmed);
    visit(L"Pattern4", self.Pattern4, kTrimmed);
    visit(L"type", self.type);
  }

  double avgValue = 0.0;                         // average dry-weather value (a flow, or a pollutant's concentration)
  CString Pattern1, Pattern2, Pattern3, Pattern4;  // time patterns scaling the average; "" none
  InflowType type = static_cast<InflowType>(0);  // kept and stored; nothing reads it
};

// The rainfall-dependent infiltration/inflow of a node (record kind 5).
// Copying is all or nothing.
class SWMMDM_API CRdiiInflow : public CDBase {
 public:
  // No unit hydrograph, area 0; record kind 5.
  CRdiiInflow();
  CRdiiInflow(const CRdiiInflow& other);
  CRdiiInflow& operator=(const CRdiiInflow& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CRdiiInflow(CRdiiInflow&& other) noexcept;

  // Getters
  CString GetUnitHyd() const { return unitHyd; }
  double GetArea() const { return area; }

  // Setters: the name trimmed on both sides and stored; true.
  bool SetUnitHyd(CString name);
  bool SetArea(double v) { area = v; return true; }

  // Persistence
  // Base keys, then "unitHyd" (not trimmed), "area".
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, String unitHyd, Double area.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"unitHyd", self.unitHyd);
    visit(L"area", self.area);
  }

  CString unitHyd;     // unit hydrograph group
  double area = 0.0;   // contributing sewershed area (ha or acres)
};

}  // namespace SysEntity
