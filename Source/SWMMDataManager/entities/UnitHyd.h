// RDII unit hydrographs: the three triangular unit hydrographs (short,
// medium and long term) and their initial abstraction, for every month or
// for single months, with the rain gage that drives them (SWMM [HYDROGRAPHS]).
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// A unit-hydrograph group (kind 22): a rain gage and its month records.
class SWMMDM_API CEDUnitHyd : public CEntDataBase {
 public:
  // One month's parameters (final: its destructor is not virtual). Setting
  // any of the eighteen parameters marks the record as set (bInited 1),
  // whatever the value.
  class CUnitHydData final {
   public:
    // Every month (13), not set (0), every parameter 0.
    CUnitHydData() = default;

    // Getters
    int GetNMoth() const { return nMoth; }
    int GetBInited() const { return bInited; }
    double GetDSMax() const { return dSMax; }
    double GetDSDrec() const { return dSDrec; }
    double GetDSDo() const { return dSDo; }
    double GetDMMax() const { return dMMax; }
    double GetDMDrec() const { return dMDrec; }
    double GetDMDo() const { return dMDo; }
    double GetDLMax() const { return dLMax; }
    double GetDLDrec() const { return dLDrec; }
    double GetDLDo() const { return dLDo; }
    double GetDSR() const { return dSR; }
    double GetDST() const { return dST; }
    double GetDSK() const { return dSK; }
    double GetDMR() const { return dMR; }
    double GetDMT() const { return dMT; }
    double GetDMK() const { return dMK; }
    double GetDLR() const { return dLR; }
    double GetDLT() const { return dLT; }
    double GetDLK() const { return dLK; }

    // Setters (all true). The month and the flag set only themselves.
    bool SetNMoth(int month) { nMoth = month; return true; }
    bool SetBInited(int flag) { bInited = flag; return true; }
    bool SetDSMax(double v) { return Set(dSMax, v); }
    bool SetDSDrec(double v) { return Set(dSDrec, v); }
    bool SetDSDo(double v) { return Set(dSDo, v); }
    bool SetDMMax(double v) { return Set(dMMax, v); }
    bool SetDMDrec(double v) { return Set(dMDrec, v); }
    bool SetDMDo(double v) { return Set(dMDo, v); }
    bool SetDLMax(double v) { return Set(dLMax, v); }
    bool SetDLDrec(double v) { return Set(dLDrec, v); }
    bool SetDLDo(double v) { return Set(dLDo, v); }
    bool SetDSR(double v) { return Set(dSR, v); }
    bool SetDST(double v) { return Set(dST, v); }
    bool SetDSK(double v) { return Set(dSK, v); }
    bool SetDMR(double v) { return Set(dMR, v); }
    bool SetDMT(double v) { return Set(dMT, v); }
    bool SetDMK(double v) { return Set(dMK, v); }
    bool SetDLR(double v) { return Set(dLR, v); }
    bool SetDLT(double v) { return Set(dLT, v); }
    bool SetDLK(double v) { return Set(dLK, v); }

    // Persistence
    // "nMoth" (integer), "bInited" (yes/no, default 1), then the eighteen
    // parameters in field order, each under its field's name ("dSMax" ...
    // "dLK"). The owner always hands a section: returns 1 (a null exchange
    // changes nothing).
    virtual int DoExchange(CXTPPropExchange* px);
    // UInt32 100010, Int32 nMoth, Int32 bInited, the eighteen parameters as
    // Doubles in field order; the filer's status.
    Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
    // Reads that block; a version word above 100010 gives eInvalidDwgVersion
    // and reads nothing further; otherwise the filer's status after the last value.
    Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

   private:
    bool Set(double& field, double v) {
      field = v;
      bInited = 1;
      return true;
    }

    friend struct FieldList;
    // The fields in stored order (FieldList.h).
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit(L"nMoth", self.nMoth);
      visit(L"bInited", self.bInited, kYesNo1);
      visit(L"dSMax", self.dSMax);
      visit(L"dSDrec", self.dSDrec);
      visit(L"dSDo", self.dSDo);
      visit(L"dMMax", self.dMMax);
      visit(L"dMDrec", self.dMDrec);
      visit(L"dMDo", self.dMDo);
      visit(L"dLMax", self.dLMax);
      visit(L"dLDrec", self.dLDrec);
      visit(L"dLDo", self.dLDo);
      visit(L"dSR", self.dSR);
      visit(L"dST", self.dST);
      visit(L"dSK", self.dSK);
      visit(L"dMR", self.dMR);
      visit(L"dMT", self.dMT);
      visit(L"dMK", self.dMK);
      visit(L"dLR", self.dLR);
      visit(L"dLT", self.dLT);
      visit(L"dLK", self.dLK);
    }

    int nMoth = 13;      // month 1 to 12; 13 every month
    int bInited = 0;     // 1 once any parameter has been set
    double dSMax = 0.0;  // short term: maximum initial abstraction depth (mm or in)
    double dSDrec = 0.0; // short term: recovery rate of the abstraction (1/day)
    double dSDo = 0.0;   // short term: initial abstraction depth at the start (mm or in)
    double dMMax = 0.0;  // medium term: maximum initial abstraction depth (mm or in)
    double dMDrec = 0.0; // medium term: recovery rate (1/day)
    double dMDo = 0.0;   // medium term: starting depth (mm or in)
    double dLMax = 0.0;  // long term: maximum initial abstraction depth (mm or in)
    double dLDrec = 0.0; // long term: recovery rate (1/day)
    double dLDo = 0.0;   // long term: starting depth (mm or in)
    double dSR = 0.0;    // short term: R, fraction of rain that becomes RDII
    double dST = 0.0;    // short term: T, time to peak (hours)
    double dSK = 0.0;    // short term: K, recession limb / time to peak
    double dMR = 0.0;    // medium term: R
    double dMT = 0.0;    // medium term: T (hours)
    double dMK = 0.0;    // medium term: K
    double dLR = 0.0;    // long term: R
    double dLT = 0.0;    // long term: T (hours)
    double dLK = 0.0;    // long term: K
  };

  // No rain gage, no month records.
  CEDUnitHyd();
  // Copy the base part, the rain gage and the month records.
  CEDUnitHyd(const CEDUnitHyd& other);
  CEDUnitHyd& operator=(const CEDUnitHyd& other);
  ~CEDUnitHyd() override;

  // Getters
  CString GetRainGage() const { return rainGage; }
  // Empties `records`, copies the month records into it and returns their count.
  int GetDataArr(AcArray<CUnitHydData>& records) const;

  // Setters (all true)
  // Stored as given.
  bool SetRainGage(CString gage) { rainGage = gage; return true; }
  // Replaces the month records by a copy.
  bool SetDataArr(const AcArray<CUnitHydData>& records);

  // Persistence
  // Base keys, "rainGage" (trimmed on both sides afterwards), then the
  // section "UnitHydData" with one "SWData" element per month record.
  // Loading appends a record read from each "SWData" element in document
  // order (the list is not emptied first); without the section the records
  // stay. 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, String rain gage, Int32 count, the month
  // records' blocks.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; its own version word is not tested. The month records
  // are replaced only when all were read: a month block's bad status (such
  // as eInvalidDwgVersion), a negative count (eFilerError) or a count beyond
  // the values present (eEndOfFile) ends the read with that status and keeps
  // the records. Otherwise the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  CString rainGage;                 // rain gage whose rainfall drives the hydrographs
  AcArray<CUnitHydData> dataArr;    // month records, in order
};

}  // namespace SysEntity
