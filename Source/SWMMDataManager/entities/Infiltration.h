// The infiltration parameter records of a subcatchment (Green-Ampt, Horton and
// curve number); the Green-Ampt record also holds a storage unit's seepage.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "SWMMExport.h"
#include "entities/DBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// Green-Ampt infiltration (record kind 0).
//
// Copying is all or nothing: a source whose initialised flag is 0 copies
// nothing; any other source is copied whole and the target's flag becomes 1.
class SWMMDM_API CGrnAmpt : public CDBase {
 public:
  // S 88.9, Ks 3.3, InitLoss 0.116, record kind 0.
  CGrnAmpt();
  // Starts from the base defaults (kind -1) and the numeric defaults, then assigns.
  CGrnAmpt(const CGrnAmpt& other);
  CGrnAmpt& operator=(const CGrnAmpt& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CGrnAmpt(CGrnAmpt&& other) noexcept;

  // Getters
  double GetS() const { return S; }
  double GetKs() const { return Ks; }
  double GetInitLoss() const { return InitLoss; }

  // Setters (unchecked; true)
  bool SetS(double v) { S = v; return true; }
  bool SetKs(double v) { Ks = v; return true; }
  bool SetInitLoss(double v) { InitLoss = v; return true; }

  // Persistence
  // Base keys, then "S", "Ks", "InitLoss". 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Double S, Ks, InitLoss.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; a bad base status (37 for a newer base) is returned at once.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Base comparison and every value within 0.001.
  bool operator==(const CGrnAmpt& other) const;
  bool operator!=(const CGrnAmpt& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"S", self.S);
    visit(L"Ks", self.Ks);
    visit(L"InitLoss", self.InitLoss);
  }

  double S = 88.9;          // capillary suction head (mm or in)
  double Ks = 3.3;          // saturated hydraulic conductivity (mm/h or in/h)
  double InitLoss = 0.116;  // initial moisture deficit (fraction)
};

// Horton infiltration (record kind 1). Copying is all or nothing; the
// source's flag is copied as it is.
class SWMMDM_API CHorton : public CDBase {
 public:
  // fmax 51, fmin 3.3, decay 4, drying time 7 days, maxArea 0, record kind 1.
  CHorton();
  CHorton(const CHorton& other);
  CHorton& operator=(const CHorton& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CHorton(CHorton&& other) noexcept;

  // Getters
  double GetFmax() const { return fmax; }
  double GetFmin() const { return fmin; }
  double GetDecay() const { return decay; }
  double GetDryTime() const { return HTdryTime; }
  double GetMaxArea() const { return maxArea; }

  // Setters (unchecked; true)
  bool SetFmax(double v) { fmax = v; return true; }
  bool SetFmin(double v) { fmin = v; return true; }
  bool SetDecay(double v) { decay = v; return true; }
  bool SetDryTime(double v) { HTdryTime = v; return true; }
  bool SetMaxArea(double v) { maxArea = v; return true; }

  // Persistence
  // Base keys, then "fmax", "fmin", "decay", "HTdryTime", "maxArea".
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Double fmax, fmin, decay, HTdryTime, maxArea.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  bool operator==(const CHorton& other) const;
  bool operator!=(const CHorton& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"fmax", self.fmax);
    visit(L"fmin", self.fmin);
    visit(L"decay", self.decay);
    visit(L"HTdryTime", self.HTdryTime);
    visit(L"maxArea", self.maxArea);
  }

  double fmax = 51.0;      // maximum infiltration rate (mm/h or in/h)
  double fmin = 3.3;       // minimum infiltration rate (mm/h or in/h)
  double decay = 4.0;      // decay constant (1/h)
  double HTdryTime = 7.0;  // drying time (days)
  double maxArea = 0.0;    // maximum infiltration volume (mm, or in; 0: none)
};

// Curve-number infiltration. Its record kind stays -1. Copying is all or nothing.
class SWMMDM_API CCURVE_NUMBER : public CDBase {
 public:
  // Curve number 3, conductivity 3.3, drying time 4 days; record kind -1.
  CCURVE_NUMBER();
  CCURVE_NUMBER(const CCURVE_NUMBER& other);
  CCURVE_NUMBER& operator=(const CCURVE_NUMBER& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CCURVE_NUMBER(CCURVE_NUMBER&& other) noexcept;

  // Getters
  int GetCurveNum() const { return CurveNum; }
  double GetDryTime() const { return CNDryTime; }

  // Setters (unchecked; true)
  bool SetCurveNum(int v) { CurveNum = v; return true; }
  bool SetDryTime(double v) { CNDryTime = v; return true; }

  // Persistence
  // Base keys, then "CurveNum", "CNDryTime", "CNTransmissivity" (dry time first).
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Int32 CurveNum, Double CNTransmissivity, Double CNDryTime.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  bool operator==(const CCURVE_NUMBER& other) const;
  bool operator!=(const CCURVE_NUMBER& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h). The exchange holds the
  // drying time before the conductivity, so DoExchange names its keys itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"CurveNum", self.CurveNum);
    visit(L"CNTransmissivity", self.CNTransmissivity);
    visit(L"CNDryTime", self.CNDryTime);
  }

  int CurveNum = 3;               // SCS curve number
  double CNTransmissivity = 3.3;  // hydraulic conductivity (mm/h or in/h); kept and stored only
  double CNDryTime = 4.0;         // drying time (days)
};

}  // namespace SysEntity
