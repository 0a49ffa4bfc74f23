// A pollutant of the water-quality model (the SWMM [POLLUTANTS] rows): its
// units, its concentrations in rain, groundwater, inflow and infiltration and
// dry-weather flow, its decay and its co-pollutant.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// Concentration units of a pollutant; a 32-bit integer in every persistent form.
enum ConcUnitsType : int {
  eConcMgPerL = 0,     // MG/L
  eConcUgPerL = 1,     // UG/L
  eConcCountPerL = 2,  // #/L: counts per litre
};

// The SWMM keyword of the units; "" for a value outside the enumeration.
const wchar_t* ConcUnitsKeyword(ConcUnitsType units);

// A pollutant (model kind 15); its ID is the pollutant's name.
class SWMMDM_API CEDPollut : public CEntDataBase {
 public:
  // MG/L, factor 1, every concentration and the decay 0, no co-pollutant
  // ("*"), not only with snow; kind 15.
  CEDPollut();
  CEDPollut(const CEDPollut& other);
  CEDPollut& operator=(const CEDPollut& other);
  ~CEDPollut() override;

  // Getters
  ConcUnitsType Getunits() const { return units; }
  double Getmcf() const { return mcf; }
  double GetdwfConcen() const { return dwfConcen; }
  double GetpptConcen() const { return pptConcen; }
  double GetgwConcen() const { return gwConcen; }
  double GetrdiiConcen() const { return rdiiConcen; }
  double GetkDecay() const { return kDecay; }
  CString GetcoPollut() const { return coPollut; }
  double GetcoFraction() const { return coFraction; }
  int GetIsSnowOnly() const { return SnowOnly; }

  // Setters: stored as given (texts untrimmed); always true.
  bool Setunits(ConcUnitsType v) { units = v; return true; }
  bool Setmcf(double v) { mcf = v; return true; }
  bool SetdwfConcen(double v) { dwfConcen = v; return true; }
  bool SetpptConcen(double v) { pptConcen = v; return true; }
  bool SetgwConcen(double v) { gwConcen = v; return true; }
  bool SetrdiiConcen(double v) { rdiiConcen = v; return true; }
  bool SetkDecay(double v) { kDecay = v; return true; }
  bool SetcoPollut(const CString& name) { coPollut = name; return true; }
  bool SetcoFraction(double v) { coFraction = v; return true; }
  bool SetIsSnowOnly(int flag) { SnowOnly = flag; return true; }

  // Persistence
  // Base keys, "Pollutunits", "Pollutmcf", "PollutdwfConcen",
  // "PollutpptConcen", "PollutgwConcen", "PollutrdiiConcen", "PollutkDecay",
  // "PollutcoPollut" (trimmed after the exchange), "PollutcoFraction",
  // "PollutSnowOnly". 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), Int32 units,
  // Doubles mcf, dwfConcen, pptConcen, gwConcen, rdiiConcen, kDecay, String
  // coPollut, Double coFraction, Int32 SnowOnly.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads the version and the base block (a bad status from either is
  // returned at once), then that layout whatever the version (a newer record
  // is refused by its base block). The filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Bases equal, units and SnowOnly equal, co-pollutant equal ignoring case,
  // the seven doubles within 0.001.
  bool operator==(const CEDPollut& other) const;
  bool operator!=(const CEDPollut& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"Pollutunits", self.units);
    visit(L"Pollutmcf", self.mcf);
    visit(L"PollutdwfConcen", self.dwfConcen);
    visit(L"PollutpptConcen", self.pptConcen);
    visit(L"PollutgwConcen", self.gwConcen);
    visit(L"PollutrdiiConcen", self.rdiiConcen);
    visit(L"PollutkDecay", self.kDecay);
    visit(L"PollutcoPollut", self.coPollut, kTrimmed);
    visit(L"PollutcoFraction", self.coFraction);
    visit(L"PollutSnowOnly", self.SnowOnly);
  }

  ConcUnitsType units = eConcMgPerL;  // concentration units
  double mcf = 1.0;                   // factor kept with the pollutant
  double dwfConcen = 0.0;             // concentration in dry-weather flow (in `units`)
  double pptConcen = 0.0;             // concentration in rain (in `units`)
  double gwConcen = 0.0;              // concentration in groundwater (in `units`)
  double rdiiConcen = 0.0;            // concentration in RDII, inflow and infiltration (in `units`)
  double kDecay = 0.0;                // first-order decay coefficient (1/day)
  CString coPollut = L"*";            // co-pollutant name; "*" for none
  double coFraction = 0.0;            // fraction of the co-pollutant's concentration
  int SnowOnly = 0;                   // 1: build-up occurs only with snow
};

}  // namespace SysEntity
