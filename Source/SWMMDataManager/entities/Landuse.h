// Land uses of the water-quality model and their named solutions: how
// pollutants build up on and wash off a kind of land, its sweeping, its
// runoff data, LID and surface usages and sewage and water-supply data, and
// the rules by which the host modules size its LID usages.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/BuildupWashoff.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"
#include "entities/LidEdit.h"
#include "entities/RecordArrays.h"
#include "entities/SubCatchData.h"
#include "entities/SubcatchPlots.h"
#include "entities/UnderlyingSurfaceEdit.h"

class CXTPPropExchange;

namespace SysEntity {

// The rules by which the host modules size the LID usages of a land use.
// Data only: nothing in this library evaluates them.
class SWMMDM_API CEDLidAutoCalcRuleData final {
 public:
  // Soil abstraction ignored, 0 % initial saturation, sent to terminal
  // storage, rule 0 with steps of 5, standard "海绵城市建设指南",
  // infiltration time 2.
  CEDLidAutoCalcRuleData();
  CEDLidAutoCalcRuleData(const CEDLidAutoCalcRuleData& other);
  CEDLidAutoCalcRuleData& operator=(const CEDLidAutoCalcRuleData& other);

  // Getters
  int GetIgnorSoilabst() const { return IgnorSoilabst; }
  double GetSoilInitSatPer() const { return SoilInitSatPer; }
  int GetSaveToEndSto() const { return SaveToEndSto; }
  int GetLidAddRule() const { return LidAddRule; }
  double GetLidAddStep() const { return LidAddStep; }
  CString GetCalcType() const { return CalcType; }
  double GetPermeTime() const { return PermeTime; }

  // Setters: stored as given (the text untrimmed); always true.
  bool SetIgnorSoilabst(int flag) { IgnorSoilabst = flag; return true; }
  bool SetSoilInitSatPer(double v) { SoilInitSatPer = v; return true; }
  bool SetSaveToEndSto(int flag) { SaveToEndSto = flag; return true; }
  bool SetLidAddRule(int rule) { LidAddRule = rule; return true; }
  bool SetLidAddStep(double v) { LidAddStep = v; return true; }
  bool SetCalcType(const CString& name) { CalcType = name; return true; }
  bool SetPermeTime(double v) { PermeTime = v; return true; }

  // Persistence
  // "IgnorSoilabst" (yes/no, default yes), "SoilInitSatPer", "SaveToEndSto"
  // (yes/no, default yes), "LidAddRule", "LidAddStep", "CalcType" (not
  // trimmed), "PermeTime". Returns 1 (a null exchange changes nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, Int32 IgnorSoilabst, Double SoilInitSatPer, Int32
  // SaveToEndSto, Int32 LidAddRule, Double LidAddStep, String CalcType,
  // Double PermeTime.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; a version word above 100010 gives eInvalidDwgVersion
  // and reads nothing further; otherwise the filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Flags and rule equal, standard equal ignoring case, doubles within 0.001.
  bool operator==(const CEDLidAutoCalcRuleData& other) const;
  bool operator!=(const CEDLidAutoCalcRuleData& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"IgnorSoilabst", self.IgnorSoilabst, kYesNo1);
    visit(L"SoilInitSatPer", self.SoilInitSatPer);
    visit(L"SaveToEndSto", self.SaveToEndSto, kYesNo1);
    visit(L"LidAddRule", self.LidAddRule);
    visit(L"LidAddStep", self.LidAddStep);
    visit(L"CalcType", self.CalcType);
    visit(L"PermeTime", self.PermeTime);
  }

  int IgnorSoilabst = 1;                    // yes/no: ignore soil abstraction
  double SoilInitSatPer = 0.0;              // initial soil saturation, percent
  int SaveToEndSto = 1;                     // yes/no: send to terminal storage
  int LidAddRule = 0;                       // number of the rule for adding LID area
  double LidAddStep = 5.0;                  // step for adding LID area
  CString CalcType = L"海绵城市建设指南";  // name of the calculation standard
  double PermeTime = 2.0;                   // infiltration time
};

// A land use (model kind 34); its ID is the land use's name.
class SWMMDM_API CEDLanduse : public CEntDataBase {
 public:
  // No sweeping, no build-up or wash-off, no LID or surface usages, annual
  // runoff control rate 80 %, runoff coefficient 0.65, the defaults of the
  // runoff data, sizing rules and plot data; kind 34.
  CEDLanduse();
  // Starts from the base defaults and default sub-records, then assigns (so
  // a placeholder runoff data record leaves a default one).
  CEDLanduse(const CEDLanduse& other);
  CEDLanduse& operator=(const CEDLanduse& other);
  ~CEDLanduse() override;

  // Getters. The list getters empty `out`, fill it with copies and return
  // the number of items; the sub-records come as copies.
  double GetSweepInterval() const { return SweepInterval; }
  double GetSweepRemoval() const { return SweepRemoval; }
  double GetSweepDays0() const { return SweepDays0; }
  int GetBuildUpFunc(CArray<CEDBuildup>& out) const;
  int GetWashoffFunc(CArray<CEDWashoff>& out) const;
  CEDSubCatchData GetSCData() const { return SCData; }
  int GetlidEditArr(CArray<CEDLidEdit>& out) const;
  int GetTraditionUnderSurfaceEditArr(CArray<CEDTraditionUnderlyingSurfaceEdit>& out) const;
  CEDLidAutoCalcRuleData GetLidAutoCalcRuleData() const { return LidAutoCalcRuleData; }
  double GetYearJLCtlRate() const { return YearJLCtlRate; }
  double GetRunOff() const { return RunOff; }
  CEDWSData GetWSData() const { return WSData; }
  CEDJSData GetJSData() const { return JSData; }

  // Setters: store the value (the lists as copies of the given ones) and
  // return true. A sub-record is assigned by its own rule.
  bool SetSweepInterval(double v) { SweepInterval = v; return true; }
  bool SetSweepRemoval(double v) { SweepRemoval = v; return true; }
  bool SetSweepDays0(double v) { SweepDays0 = v; return true; }
  bool SetBuildUpFunc(const CArray<CEDBuildup>& list);
  bool SetWashoffFunc(const CArray<CEDWashoff>& list);
  bool SetSCData(const CEDSubCatchData& data);
  bool SetlidEditArr(const CArray<CEDLidEdit>& list);
  void SetTraditionUnderSurfaceEditArr(const CArray<CEDTraditionUnderlyingSurfaceEdit>& list);
  bool SetLidAutoCalcRuleData(const CEDLidAutoCalcRuleData& rules);
  bool SetYearJLCtlRate(double v) { YearJLCtlRate = v; return true; }
  bool SetRunOff(double v) { RunOff = v; return true; }
  bool SetWSData(const CEDWSData& data);
  bool SetJSData(const CEDJSData& data);

  // Persistence
  // Base keys, "LanduseSweepInterval", "LanduseSweepRemoval",
  // "LanduseSweepDays0", "LanduseYearJLCtlRate", "LanduseRunOff", the list
  // sections "BuildUpFunc" and "WashoffFunc", the section "SUBCATCHDATA", the
  // list sections "LLIDEDIT" and "UnderSurfaceEdit", the sections
  // "LidAutoCalcRuleData", "WSDATA" and "JSDATA". Loading appends one item
  // per "Record" to each list (not emptied first); a section missing on load
  // is skipped. 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), Doubles
  // SweepInterval, SweepRemoval, SweepDays0, YearJLCtlRate, RunOff, the
  // build-ups and the wash-offs (each an Int32 count and the blocks), the
  // runoff data block, the LID usages and surface usages (each an Int32
  // count and the blocks), the sizing rules, sewage and water-supply blocks.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads the version and the base block (a bad status from either is
  // returned at once; no version of its own is refused), then the fields
  // that the stored version's layout holds; fields a layout lacks keep their
  // values. Each list is replaced by fresh records read by their own readers
  // only when its count and every record were read. A nested block or list
  // that fails (a refused newer block, a negative count, a count beyond the
  // values present) ends the read with its status. Otherwise the filer's
  // status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Bases equal; the sweep values within 0.001; runoff data, sizing rules,
  // sewage and water-supply data equal; the build-up, wash-off, LID-usage and
  // surface-usage lists equal position by position. YearJLCtlRate and RunOff
  // are not compared.
  bool operator==(const CEDLanduse& other) const;
  bool operator!=(const CEDLanduse& other) const { return !(*this == other); }

 protected:
  // The fields after the base block of the older layouts, each named after
  // the last version written with it.
  // Up to 100001: sweeping, build-ups, wash-offs.
  Acad::ErrorStatus DwgInFieldsV100001(AcDbDwgFiler* filer);
  // 100002 to 100004: as above, then the runoff data and the LID usages.
  Acad::ErrorStatus DwgInFieldsV100004(AcDbDwgFiler* filer);
  // 100005: with the control rate and the runoff coefficient after sweeping.
  Acad::ErrorStatus DwgInFieldsV100005(AcDbDwgFiler* filer);
  // 100006: as 100005, then the surface usages.
  Acad::ErrorStatus DwgInFieldsV100006(AcDbDwgFiler* filer);
  // 100007: as 100006, then the sizing rules.
  Acad::ErrorStatus DwgInFieldsV100007(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"LanduseSweepInterval", self.SweepInterval);
    visit(L"LanduseSweepRemoval", self.SweepRemoval);
    visit(L"LanduseSweepDays0", self.SweepDays0);
    visit(L"LanduseYearJLCtlRate", self.YearJLCtlRate, kNotCompared);
    visit(L"LanduseRunOff", self.RunOff, kNotCompared);
    visit(L"BuildUpFunc", self.BuildUpFunc);
    visit(L"WashoffFunc", self.WashoffFunc);
    visit(L"SUBCATCHDATA", self.SCData);
    visit(L"LLIDEDIT", self.lidEditArr);
    visit(L"UnderSurfaceEdit", self.TraditionUnderSurfaceEditArr);
    visit(L"LidAutoCalcRuleData", self.LidAutoCalcRuleData);
    visit(L"WSDATA", self.WSData);
    visit(L"JSDATA", self.JSData);
  }

  // Which of the optional parts an older stored layout holds, in stored order
  // (none has the plot data).
  struct Layout {
    bool rates;        // YearJLCtlRate and RunOff after the sweep values
    bool runoffData;   // SCData and the LID usages after the wash-offs
    bool surfaces;     // the surface usages
    bool rules;        // the LID sizing rules
  };
  // Reads the fields after the base block as `layout` says.
  Acad::ErrorStatus ReadLayout(AcDbDwgFiler* filer, const Layout& layout);

  double SweepInterval = 0.0;   // days between street sweepings
  double SweepRemoval = 0.0;    // fraction of build-up available for removal by sweeping
  double SweepDays0 = 0.0;      // days since the last sweeping
  CArray<CEDBuildup> BuildUpFunc;  // build-up function per pollutant
  CArray<CEDWashoff> WashoffFunc;  // wash-off function per pollutant
  CEDSubCatchData SCData;          // runoff data of the land use
  CArray<CEDLidEdit> lidEditArr;   // LID usages of the land use
  CArray<CEDTraditionUnderlyingSurfaceEdit> TraditionUnderSurfaceEditArr;  // shares of the surface types
  CEDLidAutoCalcRuleData LidAutoCalcRuleData;  // LID sizing rules
  double YearJLCtlRate = 80.0;  // annual runoff control rate, percent
  double RunOff = 0.65;         // runoff coefficient
  CEDWSData WSData;             // sewage data of the land use
  CEDJSData JSData;             // water-supply data of the land use
};

// A named land-use solution of the library.
class SWMMDM_API CEDLanduseSln final {
 public:
  CEDLanduseSln();
  CEDLanduseSln(const CEDLanduseSln& other);
  CEDLanduseSln& operator=(const CEDLanduseSln& other);

  // Getters
  CString GetName() const { return m_Name; }
  // The name where it is kept, for lookups that compare many names.
  const CString& NameRef() const { return m_Name; }
  // Appends copies of the solution's land uses to `out` (not emptied first).
  void GetLanduseArr(CArray<CEDLanduse>& out) const;
  // Appends the ID of every land use, in order, to `names` (not emptied first).
  void GetRecordNameArray(CStringArray& names) const;

  // Setters
  void SetName(const CString& name) { m_Name = name; }
  // Replaces the land uses by copies of `list`.
  void SetLanduseArr(const CArray<CEDLanduse>& list);

  // Merges another solution of the same name (ignoring case): an empty
  // solution takes copies of the other's land uses, any other merges them in
  // by ID (MergeArrayById). 1; 0 (nothing changed) for another name. The
  // name stays as it is.
  int Merge(const CEDLanduseSln& other);

  // Persistence
  // "SolutionName" (not trimmed), then section "Records" with one "Record"
  // per land use; loading appends a land use read from each (the list is
  // not emptied first). Returns 1 (a null exchange changes nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // A solution has no drawing block: neither writes nor reads anything and
  // each returns the filer's status.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Names equal ignoring case and the land uses equal position by position.
  bool operator==(const CEDLanduseSln& other) const;
  bool operator!=(const CEDLanduseSln& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in order (FieldList.h); a solution has no drawing block.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"SolutionName", self.m_Name, kNotInDrawing);
    visit(L"Records", self.m_arrLanduse, kNotInDrawing);
  }

  CString m_Name;                   // solution name
  CArray<CEDLanduse> m_arrLanduse;  // the solution's land uses
};

}  // namespace SysEntity

namespace DMPub {

// Recomputes the imperviousness of the part of a land use that LID does not
// cover from its surface usages and the library's surface types: 1; 0 and
// nothing changed when the land use has no surface usage. Answered by the
// system data library.
SWMMDM_API int CalcNoLIDFracImperv(SysEntity::CEDLanduse& landuse);

}  // namespace DMPub
