// The nodes of the drainage network: the common node record (position,
// invert, inflows and treatments) and the junction, outfall, flow divider and
// storage unit records built on it.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcGe.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"
#include "entities/Infiltration.h"
#include "entities/Inflows.h"
#include "entities/Treatment.h"

class CXTPPropExchange;

namespace SysEntity {

// Boundary condition of an outfall (the SWMM outfall types); 32-bit integer.
enum OutfallType : int {
  eOutfallFree = 0,        // FREE
  eOutfallNormal = 1,      // NORMAL
  eOutfallFixed = 2,       // FIXED: uses fixedStage
  eOutfallTidal = 3,       // TIDAL: uses tideCurve
  eOutfallTimeSeries = 4,  // TIMESERIES: uses stageSeries
};

// Kind of flow divider (the SWMM divider types); 32-bit integer.
enum DividerType : int {
  eDividerCutoff = 0,    // CUTOFF: uses CutFlow
  eDividerTabular = 1,   // TABULAR: uses flowCurve
  eDividerWeir = 2,      // WEIR: uses qMin, dhMax, cWeir
  eDividerOverflow = 3,  // OVERFLOW
};

// How a storage unit's surface area depends on depth; 32-bit integer.
enum StorageType : int {
  eStorageTabular = 0,     // TABULAR: the area comes from the curve aCurve
  eStorageFunctional = 1,  // FUNCTIONAL: aCoeff * depth^aExpon + aConst
};

// How a terminal storage unit's SpeedOrTime is read; 32-bit integer.
enum UsingSpeedType : int {
  eUseBySpeed = 0,  // a use rate: the pump's flow is SpeedOrTime / 1000
  eUseByTime = 1,   // hours to empty the unit from full to initial depth
};

// The common part of every node. Its kind stays -1; each node class sets its own.
//
// Copying takes the base part, the position and the invert; the three lists
// are rebuilt element by element (each element built with its defaults, then
// assigned, so a placeholder element arrives with its defaults) and the RDII
// record is assigned by its all-or-nothing rule.
class SWMMDM_API CNode : public CEntDataBase {
 public:
  // Position (0, 0, 0), no inflows or treatments, default RDII record,
  // invert -99999 (not set), kind -1.
  CNode();
  // Starts from the defaults of a new node, then assigns (so a placeholder
  // RDII record leaves a default one, not a copy of the placeholder).
  CNode(const CNode& other);
  CNode& operator=(const CNode& other);
  // Takes everything as it stands, placeholder sub-records included (arrays
  // relocating their elements keep them unchanged).
  CNode(CNode&& other) noexcept;
  ~CNode() override;

  // Getters
  AcGePoint3d GetPtPosi() const { return ptPosi; }
  CRdiiInflow GetRdiiInflow() const { return RdiiInflow; }
  double GetInvertElev() const { return invertElev; }
  // Each empties `arr`, then appends a copy of every record in order; true.
  bool GetExtInflowArr(CArray<CExtInflow>& arr) const;
  bool GetDwfInflowArr(CArray<CDwfInflow>& arr) const;
  // As above; the number of records in `arr` afterwards.
  int GetTreatmentArr(CArray<CTreatment>& arr) const;

  // Setters (nothing is refused; all true)
  bool SetPtPosi(const AcGePoint3d& pt) { ptPosi = pt; return true; }
  bool SetInvertElev(double v) { invertElev = v; return true; }
  // Assigned by the RDII record's rule (a placeholder changes nothing).
  bool SetRdiiInflow(const CRdiiInflow& rdii);
  // Each empties the node's list, then appends a copy of every given record.
  bool SetExtInflowArr(const CArray<CExtInflow>& arr);
  bool SetDwfInflowArr(const CArray<CDwfInflow>& arr);
  bool SetTreatmentArr(const CArray<CTreatment>& arr);

  // Persistence
  // The base keys, "ptPosi", "invertElev", list sections "ExtInflow" and
  // "DwfInflow", child section "RdiiInflow", list section "Treatments". Lists
  // are appended to on load (one record per "Record" element); a section
  // missing on load is skipped. 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Int32 count and the external inflow
  // blocks, Int32 count and the dry-weather inflow blocks, the RDII block,
  // Int32 count and the treatment blocks, Double invertElev.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block (a version word up to 100007 through the older layout
  // of one external and one dry-weather inflow). The invert is taken only for
  // a storage unit or a flow divider (the kind just read); the others take it
  // from their drawing objects. A list is replaced only when it was read
  // whole; a negative count, a damaged item or a bad nested status ends the
  // read with that status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 protected:
  // The values after the base block, in the layout of versions up to 100007.
  Acad::ErrorStatus DwgInFieldsV100007(AcDbDwgFiler* filer);
  // The values after the base block, in the current layout.
  Acad::ErrorStatus DwgInFieldsCurrent(AcDbDwgFiler* filer);
  // The invert elevation, kept only for the kinds that own it.
  void ReadInvertElev(AcDbDwgFiler* filer);

  AcGePoint3d ptPosi;               // position of the node in the drawing
  CArray<CExtInflow> ExtInflow;     // external inflows, one per constituent
  CArray<CDwfInflow> DwfInflow;     // dry-weather inflows, one per constituent
  CRdiiInflow RdiiInflow;           // the node's RDII inflow
  CArray<CTreatment> Treatments;    // treatments, one per pollutant
  double invertElev = -99999.0;     // invert elevation; -99999 not set
};

// A junction (kind 0).
class SWMMDM_API CEDNode : public CNode {
 public:
  // Full depth 3, no initial or surcharge depth, ponded area 10000; kind 0.
  CEDNode();
  CEDNode(const CEDNode& other);
  CEDNode& operator=(const CEDNode& other);
  CEDNode(CEDNode&& other) noexcept;
  ~CEDNode() override;

  // Getters
  double GetFullDepth() const { return fullDepth; }
  double GetInitDepth() const { return initDepth; }
  double GetSurDepth() const { return surDepth; }
  double GetPondedArea() const { return pondedArea; }

  // Setters (true)
  bool SetFullDepth(double v) { fullDepth = v; return true; }
  bool SetInitDepth(double v) { initDepth = v; return true; }
  bool SetSurDepth(double v) { surDepth = v; return true; }
  bool SetPondedArea(double v) { pondedArea = v; return true; }

  // Persistence
  // The node keys, then "fullDepth", "initDepth", "surDepth", "pondedArea".
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the node block, Double fullDepth, initDepth, surDepth, pondedArea.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; the stored full depth is dropped (a junction's comes
  // from its drawing object).
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"fullDepth", self.fullDepth, kDroppedOnRead);  // a junction's comes from its drawing object
    visit(L"initDepth", self.initDepth);
    visit(L"surDepth", self.surDepth);
    visit(L"pondedArea", self.pondedArea);
  }

  double fullDepth = 3.0;       // depth from the invert to the ground (m or ft)
  double initDepth = 0.0;       // initial water depth (m or ft)
  double surDepth = 0.0;        // surcharge depth above the ground (m or ft)
  double pondedArea = 10000.0;  // area of ponding (m2 or ft2)
};

// An outfall (kind 1).
class SWMMDM_API CEDOutfall : public CNode {
 public:
  // No flap gate, normal outfall, stage 0, curve and series "*" (none); kind 1.
  CEDOutfall();
  CEDOutfall(const CEDOutfall& other);
  CEDOutfall& operator=(const CEDOutfall& other);
  CEDOutfall(CEDOutfall&& other) noexcept;
  ~CEDOutfall() override;

  // Getters
  int GetHasFlapGate() const { return hasFlapGate; }
  OutfallType GetOutfallType() const { return type; }
  double GetFixedStage() const { return fixedStage; }
  CString GetTideCurve() const { return tideCurve; }
  CString GetStageSeries() const { return stageSeries; }

  // Setters (true; names trimmed on both sides, an empty result stored)
  bool SetHasFlapGate(int v) { hasFlapGate = v; return true; }
  bool SetOutallType(OutfallType v) { type = v; return true; }
  bool SetFixedStage(double v) { fixedStage = v; return true; }
  bool SetTideCurve(CString name);
  bool SetStageSeries(CString name);

  // Persistence
  // The node keys, then "hasFlapGate" (yes/no, default 0), "type",
  // "fixedStage", "tideCurve", "stageSeries" (names trimmed).
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the node block, Int32 hasFlapGate, Int32 type, Double
  // fixedStage, String tideCurve, String stageSeries.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"hasFlapGate", self.hasFlapGate, kYesNo0);
    visit(L"type", self.type);
    visit(L"fixedStage", self.fixedStage);
    visit(L"tideCurve", self.tideCurve, kTrimmed);
    visit(L"stageSeries", self.stageSeries, kTrimmed);
  }

  int hasFlapGate = 0;                // yes/no: a flap (tide) gate
  OutfallType type = eOutfallNormal;  // boundary condition
  double fixedStage = 0.0;            // stage of a fixed outfall (m or ft)
  CString tideCurve = L"*";           // tidal curve; "*" none
  CString stageSeries = L"*";         // stage time series; "*" none
};

// A flow divider (kind 3).
class SWMMDM_API CEDDivider : public CNode {
 public:
  // Full depth 1, other depths and ponded area 0, link and curve "*", cutoff
  // divider with every coefficient 0; kind 3.
  CEDDivider();
  CEDDivider(const CEDDivider& other);
  CEDDivider& operator=(const CEDDivider& other);
  CEDDivider(CEDDivider&& other) noexcept;
  ~CEDDivider() override;

  // Getters
  double GetFullDepth() const { return fullDepth; }
  double GetInitDepth() const { return initDepth; }
  double GetSurDepth() const { return surDepth; }
  double GetPondedArea() const { return pondedArea; }
  CString Getlink() const { return link; }
  DividerType GetDividerType() const { return type; }
  double GetCutFlow() const { return CutFlow; }
  CString GetFlowCurve() const { return flowCurve; }
  double GetqMin() const { return qMin; }
  double GetdhMax() const { return dhMax; }
  double GetcWeir() const { return cWeir; }

  // Setters (true; names trimmed on both sides, an empty result stored)
  bool SetFullDepth(double v) { fullDepth = v; return true; }
  bool SetInitDepth(double v) { initDepth = v; return true; }
  bool SetSurDepth(double v) { surDepth = v; return true; }
  bool SetPondedArea(double v) { pondedArea = v; return true; }
  bool Setlink(CString name);
  bool SetDividerType(DividerType v) { type = v; return true; }
  bool SetCutFlow(double v) { CutFlow = v; return true; }
  bool SetFlowCurve(CString name);
  bool SetqMin(double v) { qMin = v; return true; }
  bool SetdhMax(double v) { dhMax = v; return true; }
  bool SetcWeir(double v) { cWeir = v; return true; }

  // Persistence
  // The node keys, then "fullDepth", "initDepth", "surDepth", "pondedArea",
  // "link", "type", "CutFlow", "flowCurve", "qMin", "dhMax", "cWeir".
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the node block, Double fullDepth, initDepth, surDepth,
  // pondedArea, String link, Int32 type, Double CutFlow, String flowCurve,
  // Double qMin, dhMax, cWeir.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"fullDepth", self.fullDepth);
    visit(L"initDepth", self.initDepth);
    visit(L"surDepth", self.surDepth);
    visit(L"pondedArea", self.pondedArea);
    visit(L"link", self.link, kTrimmed);
    visit(L"type", self.type);
    visit(L"CutFlow", self.CutFlow);
    visit(L"flowCurve", self.flowCurve, kTrimmed);
    visit(L"qMin", self.qMin);
    visit(L"dhMax", self.dhMax);
    visit(L"cWeir", self.cWeir);
  }

  double fullDepth = 1.0;             // depth from the invert to the ground (m or ft)
  double initDepth = 0.0;             // initial water depth (m or ft)
  double surDepth = 0.0;              // surcharge depth (m or ft)
  double pondedArea = 0.0;            // area of ponding (m2 or ft2)
  CString link = L"*";                // link receiving the diverted flow; "*" none
  DividerType type = eDividerCutoff;  // kind of divider
  double CutFlow = 0.0;               // cutoff flow (flow units)
  CString flowCurve = L"*";           // diversion curve of a tabular divider; "*" none
  double qMin = 0.0;                  // minimum flow diverted by a weir divider (flow units)
  double dhMax = 0.0;                 // maximum head of a weir divider (m or ft)
  double cWeir = 0.0;                 // discharge coefficient of a weir divider
};

// A storage unit (kind 2), with the settings with which a terminal storage
// unit's water is used in dry weather.
class SWMMDM_API CEDStorage : public CNode {
 public:
  // Full depth 1, functional coefficient 1000, curve "*", default seepage,
  // not terminal, use by rate 2 with 6 hours' delay; kind 2.
  CEDStorage();
  // Starts from a default seepage record, then assigns.
  CEDStorage(const CEDStorage& other);
  // The seepage record is assigned by its own rule (a placeholder is not copied).
  CEDStorage& operator=(const CEDStorage& other);
  CEDStorage(CEDStorage&& other) noexcept;
  ~CEDStorage() override;

  // Getters
  double GetFullDepth() const { return fullDepth; }
  double GetInitDepth() const { return initDepth; }
  double GetPondedArea() const { return pondedArea; }
  double GetFEvap() const { return fEvap; }
  CGrnAmpt Getinfil() const { return infil; }
  StorageType GetStoType() const { return stoType; }
  double GetACoeff() const { return aCoeff; }
  double GetAExpon() const { return aExpon; }
  double GetAConst() const { return aConst; }
  CString GetACurve() const { return aCurve; }
  int GetIsLastStorage() const { return IsLastStorage; }
  SysEntity::UsingSpeedType GetUsingSpeedType() const { return UsingSpeedType; }
  double GetSpeedOrTime() const { return SpeedOrTime; }
  double GetDelayTime() const { return DelayTime; }

  // Setters (true; the curve name trimmed on both sides, an empty result stored)
  bool SetFullDepth(double v) { fullDepth = v; return true; }
  bool SetInitDepth(double v) { initDepth = v; return true; }
  bool SetPondedArea(double v) { pondedArea = v; return true; }
  bool SetFEvap(double v) { fEvap = v; return true; }
  bool Setinfil(const CGrnAmpt& v) { infil = v; return true; }
  bool SetStoType(StorageType v) { stoType = v; return true; }
  bool SetACoeff(double v) { aCoeff = v; return true; }
  bool SetAExpon(double v) { aExpon = v; return true; }
  bool SetAConst(double v) { aConst = v; return true; }
  bool SetACurve(CString name);
  bool SetIsLastStorage(int v) { IsLastStorage = v; return true; }
  bool SetUsingSpeedType(SysEntity::UsingSpeedType v) { UsingSpeedType = v; return true; }
  bool SetSpeedOrTime(double v) { SpeedOrTime = v; return true; }
  bool SetDelayTime(double v) { DelayTime = v; return true; }

  // Persistence
  // The node keys, then "fullDepth", "initDepth", "pondedArea", "fEvap",
  // "stoType", "aCoeff", "aExpon", "aConst", "aCurve" (trimmed), child
  // section "infil", "IsLastStorage" (yes/no, default 0), "UsingSpeedType",
  // "SpeedOrTime", "DelayTime".
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the node block, Double fullDepth, initDepth, pondedArea,
  // fEvap, the seepage block, Int32 stoType, Double aCoeff, aExpon, aConst,
  // String aCurve, Int32 IsLastStorage, Int32 UsingSpeedType, Double
  // SpeedOrTime, Double DelayTime.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; a version word up to 100009 ends after aCurve and
  // leaves the four terminal-storage values as they were.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 protected:
  // The own values up to aCurve, the layout of versions up to 100009.
  Acad::ErrorStatus DwgInFieldsV100009(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in the order of the current drawing block (FieldList.h).
  // The exchange holds the seepage record after aCurve, so DoExchange names
  // its keys itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"fullDepth", self.fullDepth);
    visit(L"initDepth", self.initDepth);
    visit(L"pondedArea", self.pondedArea);
    visit(L"fEvap", self.fEvap);
    visit(L"infil", self.infil);
    visit(L"stoType", self.stoType);
    visit(L"aCoeff", self.aCoeff);
    visit(L"aExpon", self.aExpon);
    visit(L"aConst", self.aConst);
    visit(L"aCurve", self.aCurve, kTrimmed);
    visit(L"IsLastStorage", self.IsLastStorage, kYesNo0);
    visit(L"UsingSpeedType", self.UsingSpeedType);
    visit(L"SpeedOrTime", self.SpeedOrTime);
    visit(L"DelayTime", self.DelayTime);
  }

  double fullDepth = 1.0;           // maximum depth (m or ft)
  double initDepth = 0.0;           // initial water depth (m or ft)
  double pondedArea = 0.0;          // area of ponding (m2 or ft2)
  double fEvap = 0.0;               // fraction of the evaporation rate that applies
  CGrnAmpt infil;                   // seepage (Green-Ampt parameters)
  StorageType stoType = eStorageTabular;  // how the area depends on depth
  double aCoeff = 1000.0;           // coefficient of the functional relation
  double aExpon = 0.0;              // exponent of the functional relation
  double aConst = 0.0;              // constant of the functional relation (m2 or ft2)
  CString aCurve = L"*";            // storage curve (depth against area); "*" none
  int IsLastStorage = 0;            // non-zero: a terminal storage unit
  SysEntity::UsingSpeedType UsingSpeedType = eUseBySpeed;  // how SpeedOrTime is read
  double SpeedOrTime = 2.0;         // use rate, or emptying time in hours
  double DelayTime = 6.0;           // hours from the start of a dry period to the start of use
};

}  // namespace SysEntity
