// Time patterns: the multipliers by month, day, hour or weekend hour that
// vary dry-weather inflows and other values over time (SWMM [PATTERNS]); the
// library keeps soil-recovery patterns in the same class.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// The period a pattern's factors cover; a 32-bit integer in every persistent form.
enum PatternType : int {
  ePatternMonthly = 0,  // MONTHLY: 12 factors
  ePatternDaily = 1,    // DAILY: 7 factors
  ePatternHourly = 2,   // HOURLY: 24 factors
  ePatternWeekend = 3,  // WEEKEND: 24 factors
};

// A time pattern (kind 21; an owner keeping a soil-recovery pattern sets 39).
class SWMMDM_API CEDPattern : public CEntDataBase {
 public:
  // Monthly, twelve factors of 1.0.
  CEDPattern();
  CEDPattern(const CEDPattern& other);
  // Copies the base part, the kind of pattern and the factors.
  CEDPattern& operator=(const CEDPattern& other);
  ~CEDPattern() override;

  // Getters
  PatternType GetPatType() const { return patType; }
  // Empties `factors`, copies the factors into it and returns their count.
  int GetfactorArr(AcArray<double>& factors) const;

  // Setters (all true)
  bool SetPatType(PatternType type) { patType = type; return true; }
  // Replaces the factors by a copy (any count).
  bool SetfactorArr(const AcArray<double>& factors);

  // Persistence
  // Base keys, "PatternType" (integer), "CoefficientDataArr" (the factors
  // joined by ","; loading trims it and replaces the factors, a missing key
  // keeps them). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Int32 pattern kind, Int32 count, that
  // many Doubles.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; the version word is not tested. The factors are
  // replaced only when their count and every factor were read; a negative
  // count (eFilerError), a failed factor or a count beyond the values present
  // (eEndOfFile) ends the read with that status. Otherwise the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"PatternType", self.patType);
    visit(L"CoefficientDataArr", self.factorArr);
  }

  PatternType patType = ePatternMonthly;  // period the factors cover
  // The multipliers, in period order: twelve months of 1.0.
  AcArray<double> factorArr = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
};

}  // namespace SysEntity
