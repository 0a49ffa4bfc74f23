// The subarea and infiltration data of a subcatchment (the SWMM subcatchment
// and subarea parameters), also held by land uses and the default surface data.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "SWMMExport.h"
#include "entities/DBase.h"
#include "entities/FieldRules.h"
#include "entities/Infiltration.h"

class CXTPPropExchange;

namespace SysEntity {

// Internal routing of runoff between the subareas; stored as a 32-bit integer.
enum RunoffRoutingType : int {
  eRouteToOutlet = 0,      // OUTLET
  eRouteToImpervious = 1,  // IMPERVIOUS
  eRouteToPervious = 2,    // PERVIOUS
};

// Subcatchment runoff data (record kind 9). It keeps one parameter set for
// each of the three infiltration models. Copying always takes the own values
// and assigns the three nested records by their own (all or nothing) rule;
// the base part comes only from a source whose initialised flag is not 0.
class SWMMDM_API CEDSubCatchData : public CDBase {
 public:
  // Width scale 1, slope 0.5 %, 70 % impervious, n 0.01 / 0.24, depression
  // storage 1.27 / 5, 25 % without storage, routed to the outlet with 100 %;
  // default infiltration records; record kind 9.
  CEDSubCatchData();
  // Starts from the base defaults (kind -1) and default-built nested records,
  // then assigns (so a nested placeholder leaves a default record there).
  CEDSubCatchData(const CEDSubCatchData& other);
  CEDSubCatchData& operator=(const CEDSubCatchData& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CEDSubCatchData(CEDSubCatchData&& other) noexcept;

  // Getters (nested records as copies)
  double GetLHScale() const { return LHScale; }
  double GetSlope() const { return slope; }
  double GetFracImperv() const { return fracImperv; }
  double GetImperN() const { return ImperN; }
  double GetPerN() const { return perN; }
  double GetImperSto() const { return ImperSto; }
  double GetPerSto() const { return perSto; }
  double GetFracNoSto() const { return fracNoSto; }
  RunoffRoutingType GetSubCalType() const { return subCalType; }
  double GetFraCal() const { return fraCal; }
  CHorton GetHortonInfil() const { return Hortoninfil; }
  CGrnAmpt GetGrnAmptinfil() const { return GrnAmptinfil; }
  CCURVE_NUMBER GetCurveinfil() const { return Curveinfil; }

  // Setters (unchecked; true). The nested setters assign by the nested
  // record's rule, so a placeholder source changes nothing; still true.
  bool SetLHScale(double v) { LHScale = v; return true; }
  bool SetSlope(double v) { slope = v; return true; }
  bool SetFracImperv(double v) { fracImperv = v; return true; }
  bool SetImperN(double v) { ImperN = v; return true; }
  bool SetPerN(double v) { perN = v; return true; }
  bool SetImperSto(double v) { ImperSto = v; return true; }
  bool SetPerSto(double v) { perSto = v; return true; }
  bool SetFracNoSto(double v) { fracNoSto = v; return true; }
  bool SetSubCalType(RunoffRoutingType v) { subCalType = v; return true; }
  bool SetFraCal(double v) { fraCal = v; return true; }
  bool SetHortonInfil(const CHorton& v) { Hortoninfil = v; return true; }
  bool SetGrnAmptinfil(const CGrnAmpt& v) { GrnAmptinfil = v; return true; }
  bool SetCurveinfil(const CCURVE_NUMBER& v) { Curveinfil = v; return true; }

  // Persistence
  // Base keys, "LHScale", "slope", "fracImperv", "ImperN", "perN", "ImperSto",
  // "perSto", "fracNoSto", "subCalType", "fraCal", then the child sections
  // "GrnAmptinfil", "Hortoninfil", "Curveinfil" (a section missing on load is
  // skipped and its record kept). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, eight Doubles, Int32 subCalType, Double
  // fraCal, then the whole Horton, Green-Ampt and curve-number blocks.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; a nested block's bad status ends the read and is returned.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Base comparison, values within 0.001, the routing equal and the three
  // nested records equal.
  bool operator==(const CEDSubCatchData& other) const;
  bool operator!=(const CEDSubCatchData& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h). The exchange holds the
  // three infiltration records in another order (Green-Ampt first), so
  // DoExchange names their sections itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"LHScale", self.LHScale);
    visit(L"slope", self.slope);
    visit(L"fracImperv", self.fracImperv);
    visit(L"ImperN", self.ImperN);
    visit(L"perN", self.perN);
    visit(L"ImperSto", self.ImperSto);
    visit(L"perSto", self.perSto);
    visit(L"fracNoSto", self.fracNoSto);
    visit(L"subCalType", self.subCalType);
    visit(L"fraCal", self.fraCal);
    visit(L"Hortoninfil", self.Hortoninfil, kNotExchanged);
    visit(L"GrnAmptinfil", self.GrnAmptinfil, kNotExchanged);
    visit(L"Curveinfil", self.Curveinfil, kNotExchanged);
  }

  double LHScale = 1.0;       // width scale of a plot without stored record
  double slope = 0.5;         // average surface slope, percent
  double fracImperv = 70.0;   // impervious share of the area, percent
  double ImperN = 0.01;       // Manning's n, impervious area
  double perN = 0.24;         // Manning's n, pervious area
  double ImperSto = 1.27;     // depression storage, impervious area (mm or in)
  double perSto = 5.0;        // depression storage, pervious area (mm or in)
  double fracNoSto = 25.0;    // impervious share without depression storage, percent
  RunoffRoutingType subCalType = eRouteToOutlet;  // internal routing
  double fraCal = 100.0;      // share of runoff routed internally, percent
  CHorton Hortoninfil;        // Horton parameters
  CGrnAmpt GrnAmptinfil;      // Green-Ampt parameters
  CCURVE_NUMBER Curveinfil;   // curve-number parameters
};

}  // namespace SysEntity
