// The aquifers of the groundwater model: soil and water-table properties of
// the SWMM [AQUIFERS] section, which subcatchments' groundwater refers to by
// name.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// An aquifer (kind 20). Every value is a double, unchecked.
class SWMMDM_API CEDAquifer : public CEntDataBase {
 public:
  // Porosity 0.5, wilting point 0.15, field capacity 0.3, conductivity 5,
  // conductivity slope 10, tension slope 15, upper evaporation fraction 0.35,
  // lower evaporation depth 14, loss coefficient 0.002, bottom 0, water table
  // 10, upper moisture 0.3.
  CEDAquifer();
  CEDAquifer(const CEDAquifer& other);
  // Copies the base part and every value; self-assignment changes nothing.
  CEDAquifer& operator=(const CEDAquifer& other);
  ~CEDAquifer() override;

  // Getters
  double GetPorosity() const { return porosity; }
  double GetWiltingPoint() const { return wiltingPoint; }
  double GetFieldCapacity() const { return fieldCapacity; }
  double GetConductivity() const { return conductivity; }
  double GetConductSlope() const { return conductSlope; }
  double GetTensionSlope() const { return tensionSlope; }
  double GetUpperEvapFrac() const { return upperEvapFrac; }
  double GetLowerEvapDepth() const { return lowerEvapDepth; }
  double GetlowerLossCoeff() const { return lowerLossCoeff; }
  double GetBottomElev() const { return bottomElev; }
  double GetWaterTableElev() const { return waterTableElev; }
  double GetUpperMoisture() const { return upperMoisture; }

  // Setters: the value is stored as given; all true.
  bool SetPorosity(double v) { porosity = v; return true; }
  bool SetWiltingPoint(double v) { wiltingPoint = v; return true; }
  bool SetFieldCapacity(double v) { fieldCapacity = v; return true; }
  bool SetConductivity(double v) { conductivity = v; return true; }
  bool SetConductSlope(double v) { conductSlope = v; return true; }
  bool SetTensionSlope(double v) { tensionSlope = v; return true; }
  bool SetUpperEvapFrac(double v) { upperEvapFrac = v; return true; }
  bool SetLowerEvapDepth(double v) { lowerEvapDepth = v; return true; }
  bool SetlowerLossCoeff(double v) { lowerLossCoeff = v; return true; }
  bool SetBottomElev(double v) { bottomElev = v; return true; }
  bool SetWaterTableElev(double v) { waterTableElev = v; return true; }
  bool SetUpperMoisture(double v) { upperMoisture = v; return true; }

  // Persistence
  // Base keys, then the twelve values in the order above, each under its
  // field's name ("porosity" ... "upperMoisture"). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, the twelve values as Doubles in order.
  // Returns the filer's status (at once when the base block failed).
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block. The version word is not tested; a failed version read
  // or a bad base block is returned at once, else the filer's status after
  // the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"porosity", self.porosity);
    visit(L"wiltingPoint", self.wiltingPoint);
    visit(L"fieldCapacity", self.fieldCapacity);
    visit(L"conductivity", self.conductivity);
    visit(L"conductSlope", self.conductSlope);
    visit(L"tensionSlope", self.tensionSlope);
    visit(L"upperEvapFrac", self.upperEvapFrac);
    visit(L"lowerEvapDepth", self.lowerEvapDepth);
    visit(L"lowerLossCoeff", self.lowerLossCoeff);
    visit(L"bottomElev", self.bottomElev);
    visit(L"waterTableElev", self.waterTableElev);
    visit(L"upperMoisture", self.upperMoisture);
  }

  double porosity = 0.5;          // volume of voids / total soil volume
  double wiltingPoint = 0.15;     // moisture content at wilting point (fraction)
  double fieldCapacity = 0.3;     // moisture content at field capacity (fraction)
  double conductivity = 5.0;      // saturated hydraulic conductivity (in/hr or mm/hr)
  double conductSlope = 10.0;     // slope of log(conductivity) against moisture deficit
  double tensionSlope = 15.0;     // slope of soil tension against moisture content
  double upperEvapFrac = 0.35;    // fraction of evaporation drawn from the upper zone
  double lowerEvapDepth = 14.0;   // depth into the lower zone that evaporation reaches (ft or m)
  double lowerLossCoeff = 0.002;  // seepage rate to deep groundwater (in/hr or mm/hr)
  double bottomElev = 0.0;        // elevation of the aquifer bottom (ft or m)
  double waterTableElev = 10.0;   // initial water-table elevation (ft or m)
  double upperMoisture = 0.3;     // initial moisture content of the upper zone (fraction)
};

}  // namespace SysEntity
