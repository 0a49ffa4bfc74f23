// The model store of one drawing: one array of records per drawn network
// kind, the run options, the climate, the drainage branches, the id lists and
// maps that tie drawing objects together, the library of reusable definitions
// it points to and the solution folder the model's files live in.
#pragma once

#include <map>

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "DMOptions.h"
#include "DataBranch.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Mfc/Map.h"
#include "SWMMExport.h"
#include "Vo/PipeObjects.h"
#include "entities/Climate.h"
#include "entities/Gage.h"
#include "entities/Link.h"
#include "entities/Node.h"
#include "entities/Subcatch.h"
#include "entities/SubcatchPlots.h"

class AcDbDatabase;
class CSysData;

// The members are public: the input-file writer, the pre-run processing and
// the hosts' own tools read and change the arrays directly.
class SWMMDM_API CDataManager {
 public:
  // ---- Construction, reset and copy

  // Empty model, no library, the host's working database.
  CDataManager();
  ~CDataManager();

  // ---- Per-kind arrays and the solution folder

  // ---- Undo copy

  // ---- Drainage branches

  // ---- Queries by kind, name and drawing object

  // ---- Drawing objects and records

  // ---- Run options and climate in the drawing and the project file

  // ---- Project file

  // ---- Run results

  // ---- Services of the input-file writer

  // The names the model references as the given kind (nodes, gages, curves,
  // series, aquifers, unit hydrographs, transects, LID controls) are added to
  // `used` as keys with empty values, as stored; keys already there stay. A
  // kind that references nothing adds nothing. Returns the key count after.
  int GetUsedTypeEnts(SysEntity::ZelTypeDef kind, CMap<CString, LPCWSTR, CString, LPCWSTR>& used) const;
  // The single-kind form for each kind of `kinds`, in order.
  int GetUsedTypeEnts(const CUIntArray& kinds, CMap<CString, LPCWSTR, CString, LPCWSTR>& used) const;
  // Total area of the usages on a subcatchment of `area` (square metres give
  // square metres). A usage adds nothing without a library, when the library
  // lacks its control, for an unknown input kind, and for a volume whose
  // control has no storage height above 0 (logged).
  double GetLidArea(CArray<SysEntity::CEDLidEdit>& usages, const double& area) const;
  // One usage made from the first of `usages` that covers 100 percent of its
  // subcatchment with one unit, in `merged` (emptied first): 1; 0 for no
  // usages, `merged` then untouched.
  int MergeEndStoLid(const CArray<SysEntity::CEDLidEdit>& usages, CArray<SysEntity::CEDLidEdit>& merged) const;
  // Empties `points` and fills it with the model's drawn positions: gages,
  // the boundary points of subcatchments, sewage and water-supply plots, then
  // junctions, outfalls, dividers and storage units. Links add nothing. 1.
  int GetAllEntsPosArr(AcGePoint3dArray& points) const;

  // ---- Members

  // Model store. The network arrays hold the records by value; every record
  // names its drawing object and carries its SWMM name.
  int m_nDataVersion = 100500021;      // data version of the model store
  CString m_sProjDesc;                 // project description (stored in the project file)
  CString m_sCurWorkSoluPath;          // solution folder; ends with one "\" once set
  CArray<CDataBranch, CDataBranch&> m_arrDataBranch;              // drainage branches
  AcDbObjectIdArray m_arrGageEnts;                                // drawing objects of the rain gages
  std::map<AcDbObjectId, AcDbObjectIdArray> m_mapRefEnts;         // referenced-entity map
  CMap<CString, LPCWSTR, CString, LPCWSTR> m_mapDirectLinkEnts;   // direct-link names
  std::map<AcDbObjectId, Pipe::FlowDirection> m_mapPipeDirect;    // flow direction of pipe objects
  AcDbObjectIdArray m_arrShowEnts;                                // objects shown by the host
  std::map<AcDbObjectId, AcDbObjectId> m_mapStoRefToBase;         // referencing storage to its base storage
  CSysData* m_pSysData = nullptr;      // the library (not owned); null until attached
  AcDbDatabase* m_pWorkDb = nullptr;   // database of the drawing Parts (not owned); null: the host's working one
  std::map<CString, double> m_mapPipeInitFlow;  // conduit name to initial flow written instead of the conduit's own
  CDMOptions m_Options;                // run options
  CSwmmClimate m_Climate;              // climate settings
  CArray<SysEntity::CEDOutfall, SysEntity::CEDOutfall&> m_arrOutfall;
  CArray<SysEntity::CEDDivider, SysEntity::CEDDivider&> m_arrDivider;
  CArray<SysEntity::CEDOrifice, SysEntity::CEDOrifice&> m_arrOrifice;
  CArray<SysEntity::CEDWeir, SysEntity::CEDWeir&> m_arrWeir;
  CArray<SysEntity::CEDOutlet, SysEntity::CEDOutlet&> m_arrOutlet;
  CArray<SysEntity::CEDGage, SysEntity::CEDGage&> m_arrGage;                  // rain gages
  CArray<SysEntity::CEDGage, SysEntity::CEDGage&> m_arrGageBak;               // undo twin
  CArray<SysEntity::CEDSubcatch, SysEntity::CEDSubcatch&> m_arrSubcatchYS;    // storm-water subcatchments
  CArray<SysEntity::CEDSubcatch, SysEntity::CEDSubcatch&> m_arrSubcatchYSBak;  // undo twin
  CArray<SysEntity::CEDSubcatchWS, SysEntity::CEDSubcatchWS&> m_arrSubcatchWS;     // sewage plots
  CArray<SysEntity::CEDSubcatchWS, SysEntity::CEDSubcatchWS&> m_arrSubcatchWSBak;  // undo twin
  CArray<SysEntity::CEDSubcatchJS, SysEntity::CEDSubcatchJS&> m_arrSubcatchJS;     // water-supply plots
  CArray<SysEntity::CEDSubcatchJS, SysEntity::CEDSubcatchJS&> m_arrSubcatchJSBak;  // undo twin
  int m_bBackedUp = 0;                 // an undo copy is pending
  int m_bShowProgressBar = 0;          // terminal-tank processing shows its progress dialog
  CArray<SysEntity::CEDNode, SysEntity::CEDNode&> m_arrNode;           // junctions
  CArray<SysEntity::CEDNode, SysEntity::CEDNode&> m_arrNodeBak;        // undo twin
  CArray<SysEntity::CEDLink, SysEntity::CEDLink&> m_arrLink;           // conduits
  CArray<SysEntity::CEDLink, SysEntity::CEDLink&> m_arrLinkBak;        // undo twin
  CArray<SysEntity::CEDPump, SysEntity::CEDPump&> m_arrPump;           // pumps
  CArray<SysEntity::CEDPump, SysEntity::CEDPump&> m_arrPumpBak;        // undo twin
  CArray<SysEntity::CEDStorage, SysEntity::CEDStorage&> m_arrStorage;  // storage units
  CArray<SysEntity::CEDStorage, SysEntity::CEDStorage&> m_arrStorageBak;  // undo twin
};
