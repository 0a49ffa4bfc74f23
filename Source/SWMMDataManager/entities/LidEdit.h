// The use of one LID control on a subcatchment or land use: which control,
// how many units of what size, and where their flows go.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/DBase.h"
#include "entities/FieldRules.h"
#include "entities/LidControl.h"

class CXTPPropExchange;

namespace SysEntity {

// How a usage's unit value dUnitArea is read; a 32-bit integer.
enum LidUnitInputType : int {
  eLidUnitPercent = 0,  // a percentage of the subcatchment area
  eLidUnitArea = 1,     // the area of one unit, square metres
  eLidUnitVolume = 2,   // the storage volume of one unit, cubic metres (area = volume / storage height)
};

// A LID usage (record kind 8). Copying always takes the own fields; the base
// part (name, flag, kind) only from a source whose initialised flag is not 0.
// The drain-to is set only at run time: no load, from the drawing or the
// project file, ever changes it.
class SWMMDM_API CEDLidEdit : public CDBase {
 public:
  // No control, 1 unit, unit value an area of 0, width 200, every other
  // value 0 or empty; record kind 8.
  CEDLidEdit();
  // The base part by its own rule (a placeholder's is not taken: kind -1),
  // the own fields always.
  CEDLidEdit(const CEDLidEdit& other);
  CEDLidEdit& operator=(const CEDLidEdit& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CEDLidEdit(CEDLidEdit&& other) noexcept;

  // Getters
  CString GetsLidcontrl() const { return sLidcontrl; }
  int GetnRepUnits() const { return nRepUnits; }
  int GetbIs() const { return bIs; }
  int GetbSw() const { return bSw; }
  LidUnitInputType GetIsRecArea() const { return bRecArea; }
  double GetdUnitArea() const { return dUnitArea; }
  double GetdPercent() const { return dPercent; }
  double GetdWidth() const { return dWidth; }
  double GetdStradRainFall() const { return dStardRainFall; }
  double GetdInitPercent() const { return dInitPercent; }
  double GetdAreaPercent() const { return dAreaPercent; }
  int GetbOut() const { return bOut; }
  CString GetsRetFile() const { return sRetFile; }
  CString GetDrainTo() const { return sDrainTo; }

  // Setters: stored as given and true, unless said.
  // Trimmed on both sides (also when nothing is left).
  bool SetsLidcontrl(CString name);
  bool SetnRepUnits(int units) { nRepUnits = units; return true; }
  bool SetbIs(int flag) { bIs = flag; return true; }
  bool SetbSw(int flag) { bSw = flag; return true; }
  bool SetIsRecArea(LidUnitInputType type) { bRecArea = type; return true; }
  // The unit value together with how it is read.
  bool SetdUnitArea(double value, LidUnitInputType type) {
    dUnitArea = value;
    bRecArea = type;
    return true;
  }
  bool SetdPercent(double v) { dPercent = v; return true; }
  bool SetdWidth(double v) { dWidth = v; return true; }
  bool SetdStradRainFall(double v) { dStardRainFall = v; return true; }
  bool SetdInitPercent(double v) { dInitPercent = v; return true; }
  bool SetdAreaPercent(double v) { dAreaPercent = v; return true; }
  bool SetbOut(int flag) { bOut = flag; return true; }
  // Stored only when a file exists at the path; false (unchanged) otherwise.
  bool SetsRetFile(CString path);
  // Trimmed on both sides.
  bool SetDrainTo(CString name);

  // Library lookups of the usage's control (built with the library lookups).
  // The usage's area in hectares on a subcatchment of `subcatchArea` hectares.
  bool GetLidArea(const double& subcatchArea, double& lidArea) const;
  // Whether the units cover an area of `area` square metres.
  bool IsLidFullSubCatch(const double& area);
  // The type of the usage's control: 1, or 0 (type unchanged) when the
  // library lacks the control.
  int GetlidType(LidTypes& type);
  // A copy of the usage's control: 1, or 0 when the library lacks it.
  int GetLidCtrl(CEDLidControl& control);

  // Persistence
  // Base keys; "sLidcontrl" (trimmed), "nRepUnits", "bIs" and "bSw" (yes/no,
  // default yes), "dUnitArea", "bRecArea", "dPercent", "dWidth",
  // "dStardRainFall", "dInitPercent", "dAreaPercent", "bOut" (yes/no, default
  // no), "sRetFile" (trimmed), "sDrainTo" (always stored empty; a loaded
  // value is dropped). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), String
  // control, Int32 units, Int32 bIs, Int32 input type, Doubles unit value,
  // percent, width, initial saturation, treated area percent, Int32 bOut,
  // String report file, Int32 bSw, Double rainfall, String drain-to.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads the version and the base block (a bad status from either is
  // returned at once), then by version: up to 100007 the values up to the
  // report file; 100008 and 100009 also bSw and the rainfall; any later
  // version (none is refused here) the whole layout, the stored drain-to
  // being read and dropped. The filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
  // The fields after the base block of the older layouts.
  Acad::ErrorStatus DwgInFieldsV100007(AcDbDwgFiler* filer);
  Acad::ErrorStatus DwgInFieldsV100009(AcDbDwgFiler* filer);

  // Base names ignoring case and equal kinds (the flag is not compared);
  // texts ignoring case, integers exactly, the six doubles within 0.001.
  bool operator==(const CEDLidEdit& other) const;
  bool operator!=(const CEDLidEdit& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in the order of the current drawing block (FieldList.h).
  // The exchange holds them in another order and never takes a drain-to, so
  // DoExchange names its keys itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"sLidcontrl", self.sLidcontrl, kTrimmed);
    visit(L"nRepUnits", self.nRepUnits);
    visit(L"bIs", self.bIs, kYesNo1);
    visit(L"bRecArea", self.bRecArea);
    visit(L"dUnitArea", self.dUnitArea);
    visit(L"dPercent", self.dPercent);
    visit(L"dWidth", self.dWidth);
    visit(L"dInitPercent", self.dInitPercent);
    visit(L"dAreaPercent", self.dAreaPercent);
    visit(L"bOut", self.bOut, kYesNo0);
    visit(L"sRetFile", self.sRetFile, kTrimmed);
    visit(L"bSw", self.bSw, kYesNo1);
    visit(L"dStardRainFall", self.dStardRainFall);
    visit(L"sDrainTo", self.sDrainTo, kDroppedOnRead);  // set at run time only
  }

  // Control, units, bIs, input type, the five doubles, bOut and report file:
  // the values that every layout holds.
  void ReadCommonFields(AcDbDwgFiler* filer);

  CString sLidcontrl;                      // ID of the LID control used
  int nRepUnits = 1;                       // number of units
  int bIs = 0;                             // yes/no: 0 when the usage must cover its plot
  int bSw = 0;                             // yes/no kept for the host modules
  LidUnitInputType bRecArea = eLidUnitArea;  // how dUnitArea is read
  double dUnitArea = 0;                    // area (m2), percentage or volume (m3) of one unit
  double dPercent = 0;                     // percentage kept for the host modules
  double dWidth = 200.0;                   // width of the overland flow surface of one unit (m)
  double dStardRainFall = 0;               // rainfall depth kept for the host modules (mm)
  double dInitPercent = 0;                 // initial saturation, percent
  double dAreaPercent = 0;                 // percent of the impervious area treated
  int bOut = 0;                            // 1: the outflow returns to the pervious area
  CString sRetFile;                        // report file of the usage
  CString sDrainTo;                        // object receiving the underdrain flow
};

}  // namespace SysEntity
