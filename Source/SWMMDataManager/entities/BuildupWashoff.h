// The build-up and wash-off functions of one pollutant on a land use: how the
// pollutant accumulates on the surface in dry weather and how runoff washes
// it off (the SWMM [BUILDUP] and [WASHOFF] rows).
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// What a build-up is normalised by; a 32-bit integer in every persistent form.
enum NormalizerType : int {
  eNormalizerArea = 0,  // AREA: per unit of area
  eNormalizerCurb = 1,  // CURB: per unit of curb length
};

// The SWMM keyword of a normaliser; "" for a value outside the enumeration.
const wchar_t* NormalizerKeyword(NormalizerType type);

class SWMMDM_API CEDBuildup final {
 public:
  // The build-up function; a 32-bit integer in every persistent form.
  enum BuildupType : int {
    eBuildupNone = 0,  // NONE
    eBuildupPow = 1,   // POW: power function
    eBuildupExp = 2,   // EXP: exponential function
    eBuildupSat = 3,   // SAT: saturation function
    eBuildupExt = 4,   // EXT: external time series
  };
  // The SWMM keyword of a build-up function; "" outside the enumeration.
  static const wchar_t* FuncKeyword(BuildupType type);

  // No pollutant, per area, exponential, three coefficients "0", no maximum
  // days, no initial build-up.
  CEDBuildup();
  CEDBuildup(const CEDBuildup& other);
  CEDBuildup& operator=(const CEDBuildup& other);
  ~CEDBuildup();

  // Getters
  CString GetPollut() const { return Pollut; }
  NormalizerType GetNormalizer() const { return Normalizer; }
  BuildupType GetFuncType() const { return FuncType; }
  // Appends to `coeffs` (not emptied first) the three coefficients, or three
  // "0.0" when the record does not hold exactly three. Returns the number of
  // coefficients the record holds.
  int GetDblcoeff(CStringArray& coeffs) const;
  double GetMaxDays() const { return MaxDays; }
  double GetInitbuildup() const { return Initbuildup; }

  // Setters
  // Trimmed on both sides; an empty result is refused (false, name kept).
  bool SetPollut(CString name);
  bool SetNormalizer(NormalizerType v) { Normalizer = v; return true; }
  bool SetFuncType(BuildupType v) { FuncType = v; return true; }
  // Takes the list only when it holds exactly three texts (1); else 0 and
  // nothing changes.
  int SetDblcoeff(const CStringArray& coeffs);
  // A negative value is refused (0, value kept); else stored (1).
  int SetMaxDays(double days);
  int SetInitbuildup(double v) { Initbuildup = v; return 1; }

  // Persistence
  // "BuildupPollut" (trimmed), "BuildupNormalizer", "BuildupFuncType",
  // "BuildupMaxDays", "BuildupDblcoeff" (the coefficients as one text joined
  // by "^"; loading trims it and replaces the list by its pieces; a key
  // missing on load keeps the list), "BuildupInitbuildup". Returns 1 (a null
  // exchange changes nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, String Pollut, Int32 Normalizer, Int32 FuncType, Int32
  // count and one String per coefficient, Double MaxDays, Double Initbuildup.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block. A version word above 100010 gives eInvalidDwgVersion
  // and reads nothing further. The coefficients are replaced only when the
  // count and every text were read; a negative count (eFilerError), a
  // failed text or a count beyond the values present ends the read with
  // that status. Otherwise the filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Pollutant equal ignoring case, normaliser and function equal, the
  // coefficient lists of one length with texts equal ignoring case, the two
  // doubles within 0.001.
  bool operator==(const CEDBuildup& other) const;
  bool operator!=(const CEDBuildup& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in the order of the drawing block (FieldList.h). The exchange
  // holds the maximum days before the coefficients, so DoExchange names its
  // keys itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"BuildupPollut", self.Pollut, kTrimmed);
    visit(L"BuildupNormalizer", self.Normalizer);
    visit(L"BuildupFuncType", self.FuncType);
    visit(L"BuildupDblcoeff", self.Dblcoeff);
    visit(L"BuildupMaxDays", self.MaxDays);
    visit(L"BuildupInitbuildup", self.Initbuildup);
  }

  // Three coefficients "0".
  static CStringArray ZeroCoefficients();

  CString Pollut;                                 // pollutant name
  NormalizerType Normalizer = eNormalizerArea;    // per area or per curb length
  BuildupType FuncType = eBuildupExp;             // build-up function
  CStringArray Dblcoeff = ZeroCoefficients();     // the three function coefficients, as texts
  double MaxDays = 0.0;                           // maximum days of build-up
  double Initbuildup = 0.0;                       // initial build-up
};

class SWMMDM_API CEDWashoff final {
 public:
  // The wash-off function; a 32-bit integer in every persistent form.
  enum WashoffType : int {
    eWashoffNone = 0,  // NONE
    eWashoffExp = 1,   // EXP: exponential
    eWashoffRc = 2,    // RC: rating curve
    eWashoffEmc = 3,   // EMC: event mean concentration
  };
  // The SWMM keyword of a wash-off function; "" outside the enumeration.
  static const wchar_t* FuncKeyword(WashoffType type);

  // No pollutant, exponential, every coefficient and efficiency 0.
  CEDWashoff();
  CEDWashoff(const CEDWashoff& other);
  CEDWashoff& operator=(const CEDWashoff& other);
  ~CEDWashoff();

  // Getters
  CString GetPollut() const { return Pollut; }
  WashoffType GetFuncType() const { return FuncType; }
  double GetCoeff() const { return Coeff; }
  double GetExpon() const { return Expon; }
  double GetSweepEffic() const { return SweepEffic; }
  double GetBmpEffic() const { return BmpEffic; }

  // Setters
  // Trimmed on both sides; an empty result is refused (false, name kept).
  bool SetPollut(CString name);
  bool SetFuncType(WashoffType v) { FuncType = v; return true; }
  bool SetCoeff(double v) { Coeff = v; return true; }
  bool SetExpon(double v) { Expon = v; return true; }
  bool SetSweepEffic(double v) { SweepEffic = v; return true; }
  bool SetBmpEffic(double v) { BmpEffic = v; return true; }

  // Persistence
  // "WashoffPollut" (trimmed), "WashoffFuncType", "WashoffCoeff",
  // "WashoffExpon", "WashoffSweepEffic", "WashoffBmpEffic". Returns 1 (a null
  // exchange changes nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, String Pollut, Int32 FuncType, Double Coeff, Expon,
  // SweepEffic, BmpEffic.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; a version word above 100010 gives eInvalidDwgVersion
  // and reads nothing further; otherwise the filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Pollutant equal with case taken into account, function equal, the four
  // doubles within 0.001.
  bool operator==(const CEDWashoff& other) const;
  bool operator!=(const CEDWashoff& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"WashoffPollut", self.Pollut, kTrimmed | kExact);
    visit(L"WashoffFuncType", self.FuncType);
    visit(L"WashoffCoeff", self.Coeff);
    visit(L"WashoffExpon", self.Expon);
    visit(L"WashoffSweepEffic", self.SweepEffic);
    visit(L"WashoffBmpEffic", self.BmpEffic);
  }

  CString Pollut;                      // pollutant name
  WashoffType FuncType = eWashoffExp;  // wash-off function
  double Coeff = 0.0;                  // wash-off coefficient
  double Expon = 0.0;                  // wash-off exponent
  double SweepEffic = 0.0;             // removal by street sweeping (percent)
  double BmpEffic = 0.0;               // removal by BMPs (percent)
};

}  // namespace SysEntity
