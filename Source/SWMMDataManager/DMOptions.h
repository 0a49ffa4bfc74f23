// The SWMM run options of one drawing: units and methods, the processes to
// simulate, the simulated period and time steps, dynamic-wave settings, report
// switches and name lists, and a few host settings (default rain gage, default
// control scheme, project mode flags).
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "Win/WinTypes.h"

class CXTPPropExchange;

class SWMMDM_API CDMOptions {
 public:
  // Values carry no names of their own; a plain int in every format.
  enum FloodLidMode : int {};
  // The data source of the host; 0 is named "潮水曲线" (see
  // SysEntity::DataSourceTypeToName). A plain int in every format.
  enum DataSourceType : int {
    eTideCurve = 0,
  };

  // Every field at its default. The three dates are today's (local clock) and
  // the working folder is the project data folder, created when missing.
  CDMOptions();
  // Copies every field, the default names and the undo copy included.
  CDMOptions(const CDMOptions& other) = default;
  // Copies every field except DefaultGageName, DefaultCtrlSchemeName and
  // DefaultCtrlSchemeNameBak, which keep their values; self-assignment changes nothing.
  CDMOptions& operator=(const CDMOptions& other);
  ~CDMOptions() = default;

  void SetFloodLidMode(FloodLidMode mode) { FCLidMode = mode; }
  FloodLidMode GetFloodLidMode() const { return FCLidMode; }

  // The simulated duration in seconds, from StartDate/StartTime to
  // EndDate/EndTime (negative when the end lies before the start), counted on
  // the civil calendar without a time zone. Dates are "M/D/Y", times
  // "H:M:S"; a month outside 1 to 12 or a day outside 1 to 31 counts as 1, an
  // hour outside 0 to 23 or a minute or second outside 0 to 59 as 0, and a
  // day past the month's end rolls over. When either date is empty only the
  // times count (both on 1 January 1980). 0 when a text in use does not split
  // into three parts. Traces the start and the end instant.
  LONGLONG GetAnalogOverTime() const;

  // Project-file exchange in three child sections of `px`: "CONTENT" (methods
  // and switches), "TIME" (period and steps) and "ASSERT" (dynamic wave,
  // report names and host settings); DefaultCtrlSchemeNameBak is not
  // exchanged. Switches load 1 when their key is missing; a missing integer,
  // double or text leaves its field. Every text field is trimmed after its
  // exchange (saving writes it as it stood). 0 for a null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);

  // Persistence
  // UInt32 100010, then the fields in declaration order (ints and switches as
  // Int32, texts as String, NodeMinSurface and PipeMinSlope as Double), except
  // that DefaultCtrlSchemeName comes last and DefaultCtrlSchemeNameBak is not
  // written. Tests no single write; returns the filer's status after the last
  // write (eOk when every write succeeded).
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads a record of any version up to 100010: the UInt32 version word
  // first (a failed read returns its status), then the layout of that
  // version. A newer version gives eInvalidDwgVersion (37) and reads nothing
  // further. Versions up to 100002 and 100003 to 100005 have their own
  // readers; 100006 ends before DefaultCtrlSchemeName. A field that the
  // layout lacks keeps its value; a String that cannot be read keeps its
  // field and reading goes on; from 100003 on a failed Int32 or Double read
  // ends the call with its status (fields read before it keep their new
  // values). Otherwise the filer's status after the last read.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Methods ("CONTENT")
  int FlowUnit;              // flow units: 0 CFS, 1 GPM, 2 MGD, 3 CMS, 4 LPS, 5 MLD
  int SubCatchCalcWay;       // subcatchment calculation method (0 or 1)
  int Infiltration;          // infiltration model: 0 Horton, 1 Green-Ampt, 2 curve number
  int FlowRouting;           // flow routing method code
  int LinkOffSet;            // link offsets convention code
  int FMEquation;            // force main equation code
  BOOL bAnalogyRainFall;     // simulate rainfall and runoff
  BOOL bAnalogySnowMelt;     // simulate snow melt
  BOOL bAnalogyGroundWater;  // simulate groundwater
  BOOL bAnalogyRouting;      // simulate flow routing
  BOOL bAnalogyQuality;      // simulate water quality
  BOOL bAllowPonding;        // allow ponding at nodes
  BOOL bSteadyState;         // steady-state switch
  BOOL ReviseLowStorage;     // switch read by the subcatchment writer

  // Period and steps ("TIME")
  CString StartDate;        // simulation start date, M/D/YYYY
  CString StartTime;        // simulation start time, H:MM:SS
  CString EndDate;          // simulation end date, M/D/YYYY
  CString EndTime;          // simulation end time, H:MM:SS
  CString RptStartDate;     // report start date, M/D/YYYY
  CString RptStartTime;     // report start time, H:MM:SS
  CString SweepStartData;   // street sweeping start, month/day
  CString SweepEndData;     // street sweeping end, month/day
  int nDryDay;              // antecedent dry days (days)
  CString ReportStep;       // reporting time step, H:MM:SS
  CString WetStep;          // wet-weather runoff step, H:MM:SS
  CString DryStep;          // dry-weather runoff step, H:MM:SS
  CString RoutingStep;      // routing step (seconds)
  CString LengtheningStep;  // conduit lengthening step (seconds)
  CString VariableStep;     // variable step safety factor (fraction)

  // Dynamic wave ("ASSERT")
  int InertialDamping;    // inertial damping code
  int NFlowLimIted;       // normal flow limitation code
  double NodeMinSurface;  // minimum nodal surface area (model area units)
  double PipeMinSlope;    // minimum conduit slope
  CString TmpWorkDir;     // working folder (the project data folder)

  // Report switches ("CONTENT") and names ("ASSERT")
  BOOL RptGetTotalInput;     // report the input summary
  BOOL RptContinuityChk;     // report the continuity check
  BOOL RptFlowStats;         // report flow statistics
  BOOL RptCtrls;             // report control actions
  CString RptSubCatchNames;  // subcatchments to report ("NONE", "ALL" or names)
  CString RptNodeNames;      // nodes to report
  CString RptLinkNames;      // links to report

  // Host settings ("ASSERT")
  FloodLidMode FCLidMode;            // mode read by the subcatchment and LID writers
  CString DefaultGageName;           // name of the default rain gage
  CString DefaultCtrlSchemeName;     // name of the default control scheme (a library scheme)
  CString DefaultCtrlSchemeNameBak;  // undo copy of DefaultCtrlSchemeName; memory only
  int MultiProj;                     // host setting: several projects
  // The member bears the enumeration's name (its key in files), so outside the
  // class the type is written `enum CDMOptions::DataSourceType`.
  enum DataSourceType DataSourceType;  // data source type of the host
  int ChangeStep;                    // host setting: step
  int ShowProjNum;                   // host setting: show the project number

 private:
  // Layout of versions up to 100002: 13 Int32 at the head (no
  // ReviseLowStorage), no FCLidMode, the record ends with DefaultGageName.
  // No single read is checked; the filer's status at the end.
  Acad::ErrorStatus DwgInFieldsV100002(AcDbDwgFiler* filer);
  // Layout of versions 100003 to 100005: the current one up to
  // DefaultGageName.
  Acad::ErrorStatus DwgInFieldsV100005(AcDbDwgFiler* filer);
};
