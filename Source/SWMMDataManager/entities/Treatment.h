// The treatment of one pollutant at a node: the pollutant and the SWMM
// treatment expression.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/DBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// Node treatment (record kind 10). Copying is all or nothing: a source whose
// initialised flag is 0 copies nothing.
class SWMMDM_API CTreatment : public CDBase {
 public:
  // Kind of treatment expression; kept and stored, no value has a meaning.
  enum TreatmentType : int {
    eTreatDefault = 0,
  };

  // No pollutant, type 0, empty expression; record kind 10.
  CTreatment();
  CTreatment(const CTreatment& other);
  CTreatment& operator=(const CTreatment& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CTreatment(CTreatment&& other) noexcept;

  // Getters
  CString GetPollut() const { return sPollut; }
  TreatmentType GetTreatType() const { return eTreatType; }
  CString GetMathExpr() const { return sMathExpr; }

  // Setters
  // Trimmed on both sides; false (pollutant kept) when nothing is left.
  bool SetPollut(CString name);
  bool SetTreatType(TreatmentType v) { eTreatType = v; return true; }
  // Stored unchanged; true.
  bool SetMathExpr(CString expr) { sMathExpr = expr; return true; }

  // Persistence
  // Base keys, then "TreatmentPollut", "TreatmentTreatType",
  // "TreatmentMathExpr" (texts not trimmed). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, String pollutant, Int32 type, String expression.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"TreatmentPollut", self.sPollut);
    visit(L"TreatmentTreatType", self.eTreatType);
    visit(L"TreatmentMathExpr", self.sMathExpr);
  }

  CString sPollut;                           // treated pollutant
  TreatmentType eTreatType = eTreatDefault;  // kind of expression
  CString sMathExpr;                         // SWMM treatment expression
};

}  // namespace SysEntity
