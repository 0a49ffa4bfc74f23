// Curves of every kind (control, diversion, pump, rating, shape, storage and
// tidal; SWMM [CURVES]): a list of (x, y) points, and for pump curves the
// SWMM pump curve type.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// The SWMM type of a pump curve; a 32-bit integer in every persistent form.
enum PumpCurveType : int {
  ePumpCurve1 = 0,  // PUMP1: volume against flow, in steps
  ePumpCurve2 = 1,  // PUMP2: depth against flow, in steps
  ePumpCurve3 = 2,  // PUMP3: head against flow, continuous
  ePumpCurve4 = 3,  // PUMP4: depth against flow, continuous
};

// A curve; its kind (25 to 31, eCurveCtrl to eCurveTide) says which. Point i
// is (x[i], y[i]); the two lists are set together and normally have one
// length, but a record read from a file keeps them as stored.
class SWMMDM_API CEDPumpCurveEdit : public CEntDataBase {
 public:
  // A pump curve (kind 27) of type PUMP1 without points; an owner making a
  // curve of another kind sets the kind.
  CEDPumpCurveEdit();
  CEDPumpCurveEdit(const CEDPumpCurveEdit& other);
  // Copies the base part, the pump curve type and both lists as they stand,
  // also when their lengths differ.
  CEDPumpCurveEdit& operator=(const CEDPumpCurveEdit& other);
  ~CEDPumpCurveEdit() override;

  // Getters
  PumpCurveType GetPumpType() const { return PumpType; }
  // When the two lists differ in length: 0, both arguments untouched.
  // Otherwise replaces both arguments by copies and returns the point count.
  int GetXYData(AcArray<double>& x, AcArray<double>& y) const;

  // Setters
  bool SetPumpType(PumpCurveType type) { PumpType = type; return true; }
  // Lists of different lengths are refused (false, nothing changes);
  // otherwise both are replaced (true).
  bool SetXYData(const AcArray<double>& x, const AcArray<double>& y);

  // Persistence
  // Base keys, "PumpType" (integer), "XDataArr", "YDataArr" (each list
  // joined by ","; loading trims the text and replaces the list, a missing
  // key keeps it). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Int32 pump curve type, Int32 X count and
  // that many Doubles, Int32 Y count and that many Doubles.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; the version word is not tested. Each list is replaced
  // only when its count and every value were read; a negative count
  // (eFilerError), a failed value or a count beyond the values present
  // (eEndOfFile) ends the read with that status. Otherwise the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"PumpType", self.PumpType);
    visit(L"XDataArr", self.XDataArr);
    visit(L"YDataArr", self.YDataArr);
  }

  PumpCurveType PumpType = ePumpCurve1;  // pump curves only: the SWMM pump curve type
  AcArray<double> XDataArr;              // first coordinate of each point
  AcArray<double> YDataArr;              // second coordinate of each point
};

}  // namespace SysEntity
