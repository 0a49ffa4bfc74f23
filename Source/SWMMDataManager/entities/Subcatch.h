// The storm-water subcatchment of the drainage model (the SWMM subcatchment):
// its rain gage and outlet, its runoff data and groundwater, the LID controls
// and conventional surfaces placed on it, and its land-use shares.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcGe.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"
#include "entities/Groundwater.h"
#include "entities/LidEdit.h"
#include "entities/NamedArray.h"
#include "entities/SubCatchData.h"
#include "entities/UnderlyingSurfaceEdit.h"

class CXTPPropExchange;

namespace SysEntity {

// A storm-water subcatchment (kind 12).
//
// Copying takes the base part, every field, the lists and the boundary; the
// runoff data and the groundwater are assigned by their own rule (a source
// that is not initialised changes nothing).
class SWMMDM_API CEDSubcatch : public CEntDataBase {
 public:
  // The share of one land use in a subcatchment, with the initial build-up
  // of its pollutants.
  class CLandFactor {
   public:
    // No land use, fraction 0, no build-up.
    CLandFactor();
    CLandFactor(const CLandFactor& other);
    CLandFactor& operator=(const CLandFactor& other);
    virtual ~CLandFactor();

    CString GetName() const { return sLandUseName; }
    double GetFraction() const { return dFraction; }
    // Replaces `buildup` by a copy of the build-up list; its entry count.
    int GetPollutbuildupArr(CNamedArray& buildup) const;

    // Stored as given; true.
    bool SetName(CString name) { sLandUseName = name; return true; }
    bool SetFraction(double fraction) { dFraction = fraction; return true; }
    bool SetPollutbuildupArr(const CNamedArray& buildup);

    // "sLandUseName" (trimmed), "dFraction", child section "Pollutbuildup"
    // (the named list; skipped when missing on load). 0 for a null exchange,
    // else 1.
    virtual int DoExchange(CXTPPropExchange* px);
    // UInt32 100010, String sLandUseName, Double dFraction, the named-list block.
    Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
    // Reads that block: a version word above 100010 gives
    // eInvalidDwgVersion and reads nothing further; the named list's bad
    // status is returned; otherwise the filer's status after the last value.
    Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

   private:
    friend struct FieldList;
    // The fields in stored order (FieldList.h).
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit(L"sLandUseName", self.sLandUseName, kTrimmed);
      visit(L"dFraction", self.dFraction);
      visit(L"Pollutbuildup", self.Pollutbuildup);
    }

    CString sLandUseName;       // land use
    double dFraction = 0.0;     // share of the subcatchment's area, percent
    CNamedArray Pollutbuildup;  // initial build-up per pollutant
  };

  // Land use "", gage and outlet "*" (none), area 0, width 500, no inflow,
  // runoff coefficient 1, both control rates 70 %, no boundary, default runoff
  // data and groundwater, empty lists; kind 12.
  CEDSubcatch();
  // Starts from the defaults of a new subcatchment, then assigns (so a
  // placeholder runoff data or groundwater record leaves a default one).
  CEDSubcatch(const CEDSubcatch& other);
  CEDSubcatch& operator=(const CEDSubcatch& other);
  // Take the texts and lists as they stand, without copying them; the runoff
  // data and the groundwater by their own rules, as assignment does.
  CEDSubcatch(CEDSubcatch&& other);
  CEDSubcatch& operator=(CEDSubcatch&& other);
  ~CEDSubcatch() override;

  // Getters (sub-records as copies). The list getters empty the caller's
  // container, fill it with copies and return the number of items.
  CString GetLandType() const { return LandType; }
  CString GetGage() const { return gage; }
  CString GetOutNode() const { return outNode; }
  double GetArea() const { return area; }
  double GetWidth() const { return width; }
  double GetExtInflow() const { return SubCExtInflow; }
  double GetRunOffCoef() const { return SubCRunOffCoef; }
  double GetYearRunOffCtlRate() const { return SubCYearRunOffCtlRate; }
  double GetMaxYearRunOffCtlRate() const { return SubCMaxYearRunOffCtlRate; }
  int GetBounds(AcArray<AcGePoint3d>& points) const;
  AcDbObjectId GetRefBoundEnt() const { return IdRefBound; }
  CEDSubCatchData GetSCData() const { return SCData; }
  CEDGroundwater GetGrdWat() const { return GrdWat; }
  int GetlidEditArr(CArray<CEDLidEdit>& lidEdits) const;
  int GetTraditionUnderSurfaceEditArr(CArray<CEDTraditionUnderlyingSurfaceEdit>& surfaceEdits) const;
  int GetPollutInitbuildup(CNamedArray& buildup) const;
  int GetLandFactorArr(CArray<CLandFactor>& landFactors) const;

  // Setters: stored as given and true, unless said. The list setters
  // replace the whole list with copies.
  // Trimmed on both sides.
  bool SetLandType(CString name);
  bool SetGage(CString name);
  bool SetOutNode(CString name);
  bool SetArea(double v) { area = v; return true; }
  bool SetWidth(double v) { width = v; return true; }
  bool SetExtInflow(double v) { SubCExtInflow = v; return true; }
  bool SetRunOffCoef(double v) { SubCRunOffCoef = v; return true; }
  bool SetYearRunOffCtlRate(double v) { SubCYearRunOffCtlRate = v; return true; }
  bool SetMaxYearRunOffCtlRate(double v) { SubCMaxYearRunOffCtlRate = v; return true; }
  bool SetBounds(const AcArray<AcGePoint3d>& points);
  bool SetRefBoundEnt(AcDbObjectId id) { IdRefBound = id; return true; }
  // Assigned by the sub-record's rule.
  bool SetSCData(const CEDSubCatchData& data);
  bool SetGrdWat(const CEDGroundwater& groundwater);
  bool SetlidEditArr(const CArray<CEDLidEdit>& lidEdits);
  void SetTraditionUnderSurfaceEditArr(const CArray<CEDTraditionUnderlyingSurfaceEdit>& surfaceEdits);
  bool SetPollutInitbuildup(const CNamedArray& buildup);
  bool SetLandFactorArr(const CArray<CLandFactor>& landFactors);

  // Library lookups (answered by the system data library):
  // the share of the subcatchment's area that the LID control `lidName` takes;
  double GetLidPrecent(CString lidName) const;
  // whether the LID controls placed on an underlying surface exceed that
  // surface's share.
  int CheckLidCtrlOverAreaUnderSurface();

  // Persistence
  // Base keys; "LandType", "gage", "outNode" (trimmed); "area", "width",
  // "SubCExtInflow", "SubCRunOffCoef", "SubCYearRunOffCtlRate",
  // "SubCMaxYearRunOffCtlRate"; "PntsSubCatchBound", "IdRefBound"; child
  // sections "SUBCATCHDATA", "PollutInitbuildup", "GRDWAT"; list sections
  // "LLIDEDIT", "LandFactor", "UnderSurfaceEdit" (loading appends to the
  // lists). A section missing on load is skipped. 0 for a null exchange,
  // else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), String
  // LandType, gage, outNode, Double area, width, SubCExtInflow,
  // SubCRunOffCoef, SubCYearRunOffCtlRate, SubCMaxYearRunOffCtlRate, the
  // runoff-data and groundwater blocks, Int32 count and the LID usage blocks,
  // the named-list block of the initial build-up, Int32 count and the
  // land-factor blocks, Int32 count and the surface-usage blocks. The
  // boundary is not stored.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block or an older layout, chosen by the own version word
  // (which is not compared with 100010; a newer record is refused through
  // its base block): up to 100001 without the land use, the control rates
  // and the surface usages; 100002 to 100004 with the land use; 100005 also
  // with the control rates; from 100006 the current layout. The outlet,
  // area, inflow and runoff coefficient are read and dropped in every layout
  // (they are the drawing's); fields a layout lacks keep their values. A
  // nested block's bad status (37 for a newer one) ends the read and is
  // returned; a list is replaced only when it was read whole, and a negative
  // count (eFilerError), a bad item or a count beyond the values present
  // ends the read with that status. Otherwise the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 protected:
  // The values after the base block in the layouts of versions up to
  // 100001, 100002 to 100004, 100005, and from 100006.
  Acad::ErrorStatus DwgInFieldsV100001(AcDbDwgFiler* filer);
  Acad::ErrorStatus DwgInFieldsV100004(AcDbDwgFiler* filer);
  Acad::ErrorStatus DwgInFieldsV100005(AcDbDwgFiler* filer);
  Acad::ErrorStatus DwgInFieldsCurrent(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in the order of the current drawing block (FieldList.h),
  // but for the boundary, which only the exchange holds. The exchange holds
  // the nested records and lists after the boundary and in another order,
  // so DoExchange names their sections itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"LandType", self.LandType, kTrimmed);
    visit(L"gage", self.gage, kTrimmed);
    // The outlet, area, inflow and runoff coefficient are the drawing's.
    visit(L"outNode", self.outNode, kTrimmed | kDroppedOnRead);
    visit(L"area", self.area, kDroppedOnRead);
    visit(L"width", self.width);
    visit(L"SubCExtInflow", self.SubCExtInflow, kDroppedOnRead);
    visit(L"SubCRunOffCoef", self.SubCRunOffCoef, kDroppedOnRead);
    visit(L"SubCYearRunOffCtlRate", self.SubCYearRunOffCtlRate);
    visit(L"SubCMaxYearRunOffCtlRate", self.SubCMaxYearRunOffCtlRate);
    visit(L"SUBCATCHDATA", self.SCData, kNotExchanged);
    visit(L"GRDWAT", self.GrdWat, kNotExchanged);
    visit(L"LLIDEDIT", self.lidEditArr, kNotExchanged);
    visit(L"PollutInitbuildup", self.PollutInitbuildup, kNotExchanged);
    visit(L"LandFactor", self.LandFactor, kNotExchanged);
    visit(L"UnderSurfaceEdit", self.UnderSurfaceEditArr, kNotExchanged);
  }

  // What an older stored layout holds beyond the fields every layout has.
  struct Layout {
    bool landType;      // LandType before the gage
    bool controlRates;  // the two control rates after the runoff coefficient
  };
  // The values after the base block in an older layout (no surface usages).
  Acad::ErrorStatus ReadFieldsAfterBase(AcDbDwgFiler* filer, const Layout& layout);

  CString LandType;                          // land use of the plot
  CString gage = L"*";                       // rain gage; "*" none
  CString outNode = L"*";                    // node or subcatchment receiving the runoff
  double area = 0.0;                         // area, ha
  double width = 500.0;                      // characteristic width, m
  double SubCExtInflow = 0.0;                // concentrated external inflow, m3/s
  double SubCRunOffCoef = 1.0;               // runoff coefficient
  double SubCYearRunOffCtlRate = 70.0;       // annual runoff control rate, percent
  double SubCMaxYearRunOffCtlRate = 70.0;    // maximum annual runoff control rate, percent
  AcArray<AcGePoint3d> PntsSubCatchBound;    // outline of the plot
  AcDbObjectId IdRefBound;                   // the drawing object outlining the plot
  CEDSubCatchData SCData;                    // subareas and infiltration
  CEDGroundwater GrdWat;                     // groundwater link
  CArray<CEDLidEdit> lidEditArr;             // LID controls placed on the plot
  CArray<CEDTraditionUnderlyingSurfaceEdit> UnderSurfaceEditArr;  // conventional surface shares
  CNamedArray PollutInitbuildup;             // initial pollutant build-up
  CArray<CLandFactor> LandFactor;            // land-use shares
};

}  // namespace SysEntity
