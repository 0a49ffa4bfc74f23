// The sewage and water-supply plots of a drawing and the plot data they carry
// (also carried by a land use): the sewage flow and its variation patterns,
// the wash-off functions of the sewage, and the water-supply flow. The plot
// data classes are held by value and never derived from (final).
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcGe.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/BuildupWashoff.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// The sewage flow of a plot: by population or by an area index.
class SWMMDM_API CEDWSFlowData final {
 public:
  // How the flow is worked out; a 32-bit integer in every persistent form.
  enum WSFlowCalcMethod : int {
    eCalcByPopulation = 0,        // Parm1 persons/ha, Parm2 L per person and day
    eCalcByAreaIndex = 1,         // Parm1 t per ha and day, Parm2 the total variation coefficient
                                  // (worked out from the mean flow when pushed to a plot block)
    eCalcByAreaIndexGivenKz = 2,  // as 1, with the coefficient as given
  };

  // Not a share of the water supply (80 % when it is), by population, 800
  // persons/ha and 120 L per person and day.
  CEDWSFlowData();
  CEDWSFlowData(const CEDWSFlowData& other);
  CEDWSFlowData& operator=(const CEDWSFlowData& other);
  ~CEDWSFlowData();

  // Getters
  int GetUseJSPercent() const { return bUseJSPercent; }
  double GetdPercent() const { return WSPercent; }
  WSFlowCalcMethod GetWSFlowCalcMethod() const { return CalcMethod; }
  double GetdParm1() const { return Parm1; }
  double GetdParm2() const { return Parm2; }

  // Setters (stored as given; true)
  bool SetUseJSPercent(int flag) { bUseJSPercent = flag; return true; }
  bool SetdPercent(double percent) { WSPercent = percent; return true; }
  bool SetWSFlowCalcMethod(WSFlowCalcMethod method) { CalcMethod = method; return true; }
  bool SetdParm1(double v) { Parm1 = v; return true; }
  bool SetdParm2(double v) { Parm2 = v; return true; }

  // The design sewage flow in L/s of a plot of `area` hectares: method 0
  // Parm2 * Parm1 * area / 86400, methods 1 and 2 Parm1 * 1000 * Parm2 *
  // area / 86400, any other method 0.0. The water-supply share does not
  // enter.
  double GetGdLL(double area) const;

  // Persistence
  // "bUseJSPercent" (yes/no, default no), "WSPercent", "CalcMethod", "Parm1",
  // "Parm2". Returns 1 (a null exchange changes nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, Int32 bUseJSPercent, Double WSPercent, Int32 CalcMethod,
  // Double Parm1, Double Parm2; the filer's status after the last write.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block: a version word above 100010 gives eInvalidDwgVersion
  // and reads nothing further; otherwise the filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Flag and method equal; share, Parm1 and Parm2 each within 0.001.
  bool operator==(const CEDWSFlowData& other) const;
  bool operator!=(const CEDWSFlowData& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"bUseJSPercent", self.bUseJSPercent, kYesNo0);
    visit(L"WSPercent", self.WSPercent);
    visit(L"CalcMethod", self.CalcMethod);
    visit(L"Parm1", self.Parm1);
    visit(L"Parm2", self.Parm2);
  }

  int bUseJSPercent = 0;                       // yes/no: the sewage is a share of the water supply
  double WSPercent = 80.0;                     // that share, percent
  WSFlowCalcMethod CalcMethod = eCalcByPopulation;  // how the flow is worked out
  double Parm1 = 800.0;                        // population density, or the sewage index
  double Parm2 = 120.0;                        // sewage quota, or the total variation coefficient
};

// The variation patterns of one sewage constituent.
class SWMMDM_API CEDWSVarietyData final {
 public:
  // Constituent "FLOW", every pattern "无" (none).
  CEDWSVarietyData();
  CEDWSVarietyData(const CEDWSVarietyData& other);
  CEDWSVarietyData& operator=(const CEDWSVarietyData& other);
  ~CEDWSVarietyData();

  // Getters
  CString GetObjectName() const { return ObjectName; }
  CString GetMonthly() const { return MONTHLY; }
  CString GetDaily() const { return DAILY; }
  CString GetHourly() const { return HOURLY; }
  CString GetWeekend() const { return WEEKEND; }

  // Setters (stored unchanged; true)
  bool SetObjectName(CString name) { ObjectName = name; return true; }
  bool SetMonthly(CString pattern) { MONTHLY = pattern; return true; }
  bool SetDaily(CString pattern) { DAILY = pattern; return true; }
  bool SetHourly(CString pattern) { HOURLY = pattern; return true; }
  bool SetWeekend(CString pattern) { WEEKEND = pattern; return true; }

  // Persistence
  // "Type" (the constituent), "MONTHLY", "DAILY", "HOURLY", "WEEKEND" (texts,
  // not trimmed). Returns 1 (a null exchange changes nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, then the five texts in that order.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block: a version word above 100010 gives eInvalidDwgVersion
  // and reads nothing further; otherwise the filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // The five texts equal ignoring case.
  bool operator==(const CEDWSVarietyData& other) const;
  bool operator!=(const CEDWSVarietyData& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"Type", self.ObjectName);
    visit(L"MONTHLY", self.MONTHLY);
    visit(L"DAILY", self.DAILY);
    visit(L"HOURLY", self.HOURLY);
    visit(L"WEEKEND", self.WEEKEND);
  }

  CString ObjectName = L"FLOW";  // "FLOW" or a pollutant name
  CString MONTHLY = L"无";       // monthly pattern; "无" none
  CString DAILY = L"无";         // daily pattern
  CString HOURLY = L"无";        // hourly pattern
  CString WEEKEND = L"无";       // weekend hourly pattern
};

// Equal when both hold the same number of items and the items at every
// position are equal (the order counts).
SWMMDM_API bool IsWSVarietyArrayEqual(const CArray<CEDWSVarietyData>& a, const CArray<CEDWSVarietyData>& b);
SWMMDM_API bool IsWashoffArrayEqual(const CArray<CEDWashoff>& a, const CArray<CEDWashoff>& b);

// The sewage data of a plot or a land use: the flow, the variation patterns
// of its constituents and the wash-off functions of its pollutants.
class SWMMDM_API CEDWSData final {
 public:
  // Default flow, no varieties, no wash-off functions.
  CEDWSData();
  CEDWSData(const CEDWSData& other);
  CEDWSData& operator=(const CEDWSData& other);
  ~CEDWSData();

  // Accessors (all true). The list getters empty the caller's list and fill
  // it with copies; the list setters replace the list with copies.
  bool GetWSFlowData(CEDWSFlowData& flow) const;
  bool SetWSFlowData(const CEDWSFlowData& flow);
  bool GetWSVarietyDataArray(CArray<CEDWSVarietyData>& varieties) const;
  bool SetWSVarietyDataArray(const CArray<CEDWSVarietyData>& varieties);
  bool GetWashoffArray(CArray<CEDWashoff>& washoffs) const;
  bool SetWashoffArray(const CArray<CEDWashoff>& washoffs);

  // Persistence
  // Child section "WSVolume" (the flow), list sections "WSVariety" and
  // "WashoffFunc" ("Record" per item; loading appends to the lists). A
  // section missing on load is skipped. Returns 1 (a null exchange changes
  // nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // No version word of its own: the flow block, Int32 count and the variety
  // blocks, Int32 count and the wash-off blocks.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block. The flow block's bad status (37 for a newer one) ends
  // the read and is returned. Each list is replaced only when it was read
  // whole (a count of 0 empties it); a negative count (eFilerError), a bad
  // item (37 for a newer one) or a count beyond the values present ends the
  // read with that status and keeps the list.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // The flow equal, then both lists equal item by item.
  bool operator==(const CEDWSData& other) const;
  bool operator!=(const CEDWSData& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"WSVolume", self.WSFlowData);
    visit(L"WSVariety", self.WSVarietyDataArr);
    visit(L"WashoffFunc", self.WashoffArr);
  }

  CEDWSFlowData WSFlowData;                  // the sewage flow
  CArray<CEDWSVarietyData> WSVarietyDataArr;  // variation patterns per constituent
  CArray<CEDWashoff> WashoffArr;              // wash-off functions per pollutant
};

// The water-supply data of a plot or a land use.
class SWMMDM_API CEDJSData final {
 public:
  // How the flow is worked out; a 32-bit integer in every persistent form.
  enum JSFlowCalcMethod : int {
    eCalcByPopulation = 0,        // Parm1 persons/ha, Parm2 L per person and day
    eCalcByAreaIndex = 1,         // Parm1 t per ha and day, Parm2 the total variation coefficient
                                  // (worked out from the mean flow when pushed to a plot block)
    eCalcByAreaIndexGivenKz = 2,  // as 1, with the coefficient as given
  };

  // By population, 800 persons/ha and 120 L per person and day.
  CEDJSData();
  CEDJSData(const CEDJSData& other);
  CEDJSData& operator=(const CEDJSData& other);
  ~CEDJSData();

  // Getters
  JSFlowCalcMethod GetJSFlowCalcMethod() const { return CalcMethod; }
  double GetdParm1() const { return Parm1; }
  double GetdParm2() const { return Parm2; }

  // Setters (stored as given; true)
  bool SetJSFlowCalcMethod(JSFlowCalcMethod method) { CalcMethod = method; return true; }
  bool SetdParm1(double v) { Parm1 = v; return true; }
  bool SetdParm2(double v) { Parm2 = v; return true; }

  // Persistence
  // "CalcMethod", "Parm1", "Parm2". Returns 1 (a null exchange changes nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, Int32 CalcMethod, Double Parm1, Double Parm2.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block: a version word above 100010 gives eInvalidDwgVersion
  // and reads nothing further; otherwise the filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Method equal; Parm1 and Parm2 each within 0.001.
  bool operator==(const CEDJSData& other) const;
  bool operator!=(const CEDJSData& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"CalcMethod", self.CalcMethod);
    visit(L"Parm1", self.Parm1);
    visit(L"Parm2", self.Parm2);
  }

  JSFlowCalcMethod CalcMethod = eCalcByPopulation;  // how the flow is worked out
  double Parm1 = 800.0;                             // population density, or the water-use index
  double Parm2 = 120.0;                             // water quota, or the total variation coefficient
};

// A sewage plot. Its kind stays -1 (its owners know it as eSubcatchWS).
// Copying takes the base part and every field, the boundary included.
class SWMMDM_API CEDSubcatchWS : public CEntDataBase {
 public:
  // No land use or receiving node, area and inflow 0, no boundary, default
  // sewage data.
  CEDSubcatchWS();
  CEDSubcatchWS(const CEDSubcatchWS& other);
  CEDSubcatchWS& operator=(const CEDSubcatchWS& other);
  ~CEDSubcatchWS() override;

  // Getters
  CString GetLandType() const { return LandType; }
  CString GetOutNode() const { return outNode; }
  double GetArea() const { return area; }
  // Empties `points`, fills it with the boundary points; their count.
  int GetBounds(AcArray<AcGePoint3d>& points) const;
  AcDbObjectId GetRefBoundEnt() const { return IdRefBound; }
  CEDWSData GetWSData() const { return WSData; }

  // Setters: stored as given, unless said.
  // Trimmed on both sides; true.
  bool SetLandType(CString name);
  void SetOutNode(CString node) { outNode = node; }
  bool SetArea(double v) { area = v; return true; }
  bool SetBounds(const AcArray<AcGePoint3d>& points);
  bool SetRefBoundEnt(AcDbObjectId id) { IdRefBound = id; return true; }
  void SetWSData(const CEDWSData& data) { WSData = data; }

  // Persistence
  // Base keys, "LandType", "outNode" (trimmed), "area", "SubCExtInflow",
  // "PntsSubCatchBound", "IdRefBound", child section "SUBCATCHWSDATA" (the
  // sewage data; skipped when missing on load). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), String
  // LandType, String outNode, Double area, Double SubCExtInflow, the sewage
  // data block. The boundary is not stored.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block (the own version word is not compared). The receiving
  // node, area and inflow are read and dropped: they are the drawing's. The
  // sewage data's bad status ends the read and is returned; otherwise the
  // filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h), but for the boundary,
  // which only the exchange holds, between the inflow and the sewage data;
  // DoExchange names both itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"LandType", self.LandType, kTrimmed);
    // The receiving node, area and inflow are the drawing's.
    visit(L"outNode", self.outNode, kTrimmed | kDroppedOnRead);
    visit(L"area", self.area, kDroppedOnRead);
    visit(L"SubCExtInflow", self.SubCExtInflow, kDroppedOnRead);
    visit(L"SUBCATCHWSDATA", self.WSData, kNotExchanged);
  }

  CString LandType;                   // land use of the plot
  CString outNode;                    // receiving node
  double area = 0.0;                  // area, ha
  double SubCExtInflow = 0.0;         // external inflow
  AcArray<AcGePoint3d> PntsSubCatchBound;  // outline of the plot
  AcDbObjectId IdRefBound;            // the drawing object outlining the plot
  CEDWSData WSData;                   // sewage data
};

// A water-supply plot. Its kind stays -1 (its owners know it as
// eSubcatchJS). It is not kept in the project file: its exchange does
// nothing. Copying takes the base part and every field.
class SWMMDM_API CEDSubcatchJS : public CEntDataBase {
 public:
  // No land use, area and second value 0, no boundary, default water-supply data.
  CEDSubcatchJS();
  CEDSubcatchJS(const CEDSubcatchJS& other);
  CEDSubcatchJS& operator=(const CEDSubcatchJS& other);
  ~CEDSubcatchJS() override;

  // Getters
  CString GetLandType() const { return LandType; }
  double GetArea() const { return area; }
  int GetBounds(AcArray<AcGePoint3d>& points) const;
  AcDbObjectId GetRefBoundEnt() const { return IdRefBound; }
  CEDJSData GetJSData() const { return JSData; }

  // Setters
  // Trimmed on both sides; true.
  bool SetLandType(CString name);
  bool SetArea(double v) { area = v; return true; }
  bool SetBounds(const AcArray<AcGePoint3d>& points);
  bool SetRefBoundEnt(AcDbObjectId id) { IdRefBound = id; return true; }
  void SetJSData(const CEDJSData& data) { JSData = data; }

  // Persistence
  // Exchanges nothing, not even the base keys; always 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), String
  // LandType, Double area, Double second value, the water-supply block.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block (the own version word is not compared): the land use is
  // taken, both doubles are read and dropped; the water-supply block's bad
  // status (37 for a newer one) is returned; otherwise the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h); none is exchanged.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"LandType", self.LandType, kNotExchanged);
    // The area and the second value are the drawing's.
    visit(L"area", self.area, kNotExchanged | kDroppedOnRead);
    visit(L"dSecondValue", self.dSecondValue, kNotExchanged | kDroppedOnRead);
    visit(L"JSData", self.JSData, kNotExchanged);
  }

  CString LandType;                   // land use of the plot
  double area = 0.0;                  // area, ha
  double dSecondValue = 0.0;          // a further value kept in the drawing record only
  AcArray<AcGePoint3d> PntsSubCatchBound;  // outline of the plot
  AcDbObjectId IdRefBound;            // the drawing object outlining the plot
  CEDJSData JSData;                   // water-supply data
};

}  // namespace SysEntity
