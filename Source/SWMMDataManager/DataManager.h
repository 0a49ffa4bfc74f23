// The model store of one drawing: one array of records per drawn network
// kind, the run options, the climate, the drainage branches, the id lists and
// maps that tie drawing objects together, the library of reusable definitions
// it points to and the solution folder the model's files live in.
#pragma once

#include <map>

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcDbEntity.h"
#include "DMOptions.h"
#include "DataBranch.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Mfc/Map.h"
#include "SWMMExport.h"
#include "Vo/PipeObjects.h"
#include "entities/Climate.h"
#include "entities/CtrlScheme.h"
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
  // Attaches the process-wide library, after preparing and loading its files
  // when `bInitSysData` is non-zero. With `bLoadLastSolution` the last
  // solution folder of the project's settings (Param\DefSolution.ini,
  // [Solution] LastWorkSoluDir) becomes the solution folder when it is an
  // existing folder inside the current project folder, and its project file
  // is opened; any other text leaves the folder "\" and opens nothing.
  CDataManager(int bLoadLastSolution, int bInitSysData);
  // A copy holds the whole model, the database pointer included.
  CDataManager(const CDataManager& other) = default;
  // Neither the library nor the database is released.
  ~CDataManager();
  // Copies the whole model (every array, undo twin, list and map, the initial
  // flows, options, climate, folder, description, library pointer and both
  // flags); the options keep the target's default names (CDMOptions's
  // assignment) and the target keeps its database. Self-assignment changes
  // nothing.
  CDataManager& operator=(const CDataManager& other);

  // Reloads the process-wide library and attaches it; a pending undo copy is
  // no longer pending (RecoverDataManager then restores nothing). With `bReload` the last solution of the project's settings is
  // moved into the project data folder (its last folder name under
  // DMPub::GetSWMMProjPath), becomes the solution folder and its project file
  // is opened; an empty name, ".", ".." or a name holding "\", "/" or ":",
  // and a missing project data folder, change nothing. Then, when the drawing's project defaults name a city,
  // the library's working land uses, LID controls and rainfall series follow
  // each named solution that the library holds (an empty or unknown name
  // leaves its working array as it is; an unknown one is logged). The model
  // changes only through the project file opened.
  void ResetDataManager(int bReload);
  // Empties parts of the model: with `bMaps` the branches and the id lists
  // and maps; always the default rain gage name; with `bEnts` the thirteen
  // network arrays; with `bSysData` the attached library's arrays (nothing
  // without a library). Undo twins, initial flows, the other options, the
  // climate, description, folder and flags stay.
  void CleanData(int bEnts, int bSysData, int bMaps);

  // Simple accessors
  int GetDataVersion() const { return m_nDataVersion; }
  // Every stored version is read: always 1.
  int CheckIsTheCorrectVersion(int nVersion) const;
  // The library; null until attached.
  CSysData* GetSysData() const { return m_pSysData; }
  // Attaches a library: 1; a null one is refused (0, the current one stays).
  int SetSysData(CSysData* pSysData);
  AcDbDatabase* GetWorkDb() const { return m_pWorkDb; }
  // Null sets back the host's working database. Returns 1.
  int SetWorkDb(AcDbDatabase* pDb);
  CString GetProjDesc() const { return m_sProjDesc; }
  void SetProjDesc(CString sDesc) { m_sProjDesc = sDesc; }
  int IsShowProgressBar() const { return m_bShowProgressBar; }
  void SetProgressBar(int bShow) { m_bShowProgressBar = bShow; }
  // The number of drainage branches.
  int GetBranchCount() const;
  // The conduits' initial flows become the pairs of `map`. Returns 1.
  int SetPipeNameToInitFlow(std::map<CString, double> map);
  // Reading an input file is not provided: 0, nothing changes.
  int LoadFromInpFile(CString sPath);

  // ---- Per-kind arrays and the solution folder

  // Nine kinds have a triple: the getter appends copies of the model's
  // records to `arr` after what it holds, the setter replaces the model's
  // records by copies of `arr`, the size query counts them. Passing the
  // model's own array raises CInvalidArgException before anything changes.
  void GetEDSubcatchYS(CArray<SysEntity::CEDSubcatch, SysEntity::CEDSubcatch&>& arr) const;
  void SetEDSubcatchYS(const CArray<SysEntity::CEDSubcatch, SysEntity::CEDSubcatch&>& arr);
  INT_PTR GetEDSubcatchYSSize() const;
  void GetEDSubcatchWS(CArray<SysEntity::CEDSubcatchWS, SysEntity::CEDSubcatchWS&>& arr) const;
  void SetEDSubcatchWS(const CArray<SysEntity::CEDSubcatchWS, SysEntity::CEDSubcatchWS&>& arr);
  INT_PTR GetEDSubcatchWSSize() const;
  void GetEDSubcatchJS(CArray<SysEntity::CEDSubcatchJS, SysEntity::CEDSubcatchJS&>& arr) const;
  void SetEDSubcatchJS(const CArray<SysEntity::CEDSubcatchJS, SysEntity::CEDSubcatchJS&>& arr);
  INT_PTR GetEDSubcatchJSSize() const;
  void GetEDLink(CArray<SysEntity::CEDLink, SysEntity::CEDLink&>& arr) const;
  void SetEDLink(const CArray<SysEntity::CEDLink, SysEntity::CEDLink&>& arr);
  INT_PTR GetEDLinkSize() const;
  void GetEDNode(CArray<SysEntity::CEDNode, SysEntity::CEDNode&>& arr) const;
  void SetEDNode(const CArray<SysEntity::CEDNode, SysEntity::CEDNode&>& arr);
  INT_PTR GetEDNodeSize() const;
  void GetEDOutfall(CArray<SysEntity::CEDOutfall, SysEntity::CEDOutfall&>& arr) const;
  void SetEDOutfall(const CArray<SysEntity::CEDOutfall, SysEntity::CEDOutfall&>& arr);
  INT_PTR GetEDOutfallSize() const;
  void GetEDStorage(CArray<SysEntity::CEDStorage, SysEntity::CEDStorage&>& arr) const;
  void SetEDStorage(const CArray<SysEntity::CEDStorage, SysEntity::CEDStorage&>& arr);
  INT_PTR GetEDStorageSize() const;
  void GetEDDivider(CArray<SysEntity::CEDDivider, SysEntity::CEDDivider&>& arr) const;
  void SetEDDivider(const CArray<SysEntity::CEDDivider, SysEntity::CEDDivider&>& arr);
  INT_PTR GetEDDividerSize() const;
  void GetEDOutlet(CArray<SysEntity::CEDOutlet, SysEntity::CEDOutlet&>& arr) const;
  void SetEDOutlet(const CArray<SysEntity::CEDOutlet, SysEntity::CEDOutlet&>& arr);
  INT_PTR GetEDOutletSize() const;

  // The solution folder: `sPath` trimmed at both ends, without its trailing
  // separators, plus one "\" (an empty text gives "\"). Returns 1.
  int SetCurWorkSoluPath(CString sPath);
  CString GetCurWorkSoluPath() const { return m_sCurWorkSoluPath; }
  // The model's files in the solution folder, named after its last folder
  // name N: N.swdt (project file), N.inp (input file), N.out (engine
  // results), N.rpt (report) and N.fld (flood file). Before a folder is set
  // each is the bare extension.
  CString GetProjFilePath() const;
  CString GetInputFilePath() const;
  CString GetOutputFilePath() const;
  CString GetReportFilePath() const;
  CString GetFloodFilePath() const;

  // ---- Undo copy

  // Takes the one undo copy (a second overwrites the first): the conduits,
  // junctions, sewage plots, subcatchments, rain gages, storage units and
  // pumps go to their twins, the default control-scheme name to its copy,
  // and the attached library backs up its control schemes, pump, storage
  // and tidal curves and rainfall series. Returns 1.
  int BackUpDataManager();
  // Puts a pending undo copy back once (the twins keep their copies): 1. With
  // nothing pending the command line shows "DataManager恢复多次!" and the
  // result is 0; nothing changes.
  int RecoverDataManager();
  // Puts the last undo copy back even when it was already restored: 1. When
  // no copy was ever taken: 0, nothing changes.
  int ForceRecoverDataManager();

  // ---- Drainage branches

  // 0 for an index outside the branches; else `branch` becomes a copy of
  // that branch and the result is 1.
  int GetBranchAt(int index, CDataBranch& branch);
  // Appends a copy; 1.
  int AddDataBranch(CDataBranch& branch);
  // The branch at `index` becomes a copy of `branch`; an index outside the
  // branches changes nothing. 1 either way.
  int SetDataBranchAt(const int& index, const CDataBranch& branch);
  // Removes the branch at `index` when it is below the number of branches
  // (a negative index raises the invalid-argument exception).
  void EraseBranchAt(int index);
  // As EraseBranchAt, first removing the branch's members and outlets as
  // keys of the referenced-entity map.
  void RemoveBranchAt(int index);
  // Empties the branches; 1.
  int ClearDataBranchArr();
  // The index of the first branch that holds `id` (CDataBranch::IsHaveId); -1 when none.
  int FindInBranch(const AcDbObjectId& id);
  // Empties `branches`, then gives it the index of the first branch holding
  // `id`; it stays empty when no branch holds it.
  void DistributeBranchStatistics(const AcDbObjectId& id, AcArray<int>& branches);
  // Appends each of `nodes` to the branch's outlets when it is an outfall
  // node, else to its members; then appends every id of `members` to its
  // members. 1.
  int MakeOneBaranch(CDataBranch& branch, const AcDbObjectIdArray& members, const AcDbObjectIdArray& nodes);
  // Merges the branches at indices[1..] into the one at indices[0], from the
  // last position to the second, then removes the merged ones. Fewer than
  // two indices change nothing. Every index is checked first: one outside
  // the branches raises the invalid-argument exception with nothing changed.
  // A repeated index is merged once and the target is never removed; the
  // indices name positions before any removal, in whatever order they come.
  void CombineBranchs(const AcArray<int>& indices);

  // ---- Queries by kind, name and drawing object

  // Listing. Empties both outputs, then lists the names and object ids of the
  // kind's items in array order: with `nBranch` negative every item, with an
  // index of a branch only the items that branch holds, with any larger
  // index none. Storage units that refer to another storage are never
  // listed. Library kinds (5, 11, 15 to 39) list the library's names, with
  // one null id each and no branch filter; nothing without a library.
  // Returns the number of names.
  int GetTypeEnts(SysEntity::ZelTypeDef kind, CStringArray& names, AcDbObjectIdArray& ids, int nBranch = -1) const;
  int GetTypeEnts(SysEntity::ZelTypeDef kind, CStringArray& names, int nBranch = -1) const;
  // The index (in the unfiltered list) of the first item of the kind named
  // `name` ignoring case, and its object id; -1 and a null id when none.
  int GetTypeEnt(SysEntity::ZelTypeDef kind, const CString& name, AcDbObjectId& id) const;

  // Nodes (junctions, outfalls, storage units, dividers, searched in that
  // order) by name ignoring case or by object id: the index within the array
  // that holds it, with its id or name and kind. Not found: -1, a null id or
  // empty name, and kind -1.
  int FindNodeGroupEnt(CString name, AcDbObjectId& id, SysEntity::ZelTypeDef& kind) const;
  int FindNodeGroupEnt(CString name, AcDbObjectId& id) const;
  int FindNodeGroupEnt(AcDbObjectId id, CString& name, SysEntity::ZelTypeDef& kind) const;
  int FindNodeGroupEnt(AcDbObjectId id, CString& name) const;
  // The same for links (conduits, pumps, orifices, weirs, outlets).
  int FindPipeGroupEnt(CString name, AcDbObjectId& id, SysEntity::ZelTypeDef& kind) const;
  int FindPipeGroupEnt(CString name, AcDbObjectId& id) const;
  int FindPipeGroupEnt(AcDbObjectId id, CString& name, SysEntity::ZelTypeDef& kind) const;
  int FindPipeGroupEnt(AcDbObjectId id, CString& name) const;

  // Names. 1 when `name` (trailing white space cut, as it would be stored)
  // may be given to an item of the kind: no item of the kind's name space at
  // a position other than `nSelf` bears it ignoring case (-1 checks a new
  // name). Rainfall series (32) and direct-inflow series (35) share one name
  // space, listed 32 first; `nSelf` counts positions in that joint list.
  int CheckIsValidName(SysEntity::ZelTypeDef kind, CString name, int nSelf) const;
  // Renames the first item of the kind named `oldName` ignoring case (through
  // its SetId) after checking `newName` against the others (the item may
  // change the letter case of its own name). 0 without a library or when the
  // name is taken; else 1, also when no item bears the old name or the kind
  // keeps no renamable items (5, 11, 13, 14, 16 to 19, 36). Nothing that
  // refers to the old name changes.
  int ChangeEntName(SysEntity::ZelTypeDef kind, CString oldName, CString newName);

  // Defaults.
  CString GetDefaultGage();
  // Trailing white space is cut; 1 and the gage's own spelling stored when a
  // rain gage bears the name ignoring case; else 0 with the default unchanged.
  int SetDefaultGage(CString name);
  CString GetDefaultCtrlName() const;
  // Stores the name as given, without a test (null: the empty name).
  void SetDefaultCtrl(const wchar_t* name);
  // The library's control scheme named like the default ignoring case (first
  // in library order); null when the name is empty, without a library or
  // when none matches. The pointer is valid until the library's control
  // schemes change (a reload, setCtrlStrArr, an undo restore): do not keep it.
  SysEntity::CEDCtrlScheme* GetDefaultCtrl() const;
  // The library's control schemes become copies of `arr`; 0 without a library, else 1.
  int setCtrlStrArr(const CArray<SysEntity::CEDCtrlScheme>& arr);

  // Shown objects.
  int SetShowEnts(const AcDbObjectIdArray& ids);  // copy; 1
  int GetShowEnts(AcDbObjectIdArray& out);        // copy out; its length
  void AddShowEnts(const AcDbObjectIdArray& ids);  // appended, duplicates kept
  int ClearArrShowEnts();                          // 1
  // Rain-gage objects: a copy of `ids`; the rain gages are emptied. The length of `ids`.
  int setGageEnts(const AcDbObjectIdArray& ids);

  // Referenced objects. Inserts the pair unless `id` is a key already; 1.
  int InsertMapRefEnt(const AcDbObjectId& id, const AcDbObjectIdArray& ids);
  int ClearMapRefEnts();  // 1
  // Empties `out`, then gives it what belongs to the object: a referencing
  // storage (kind 2) its base storage; a subcatchment block (kind 12) the
  // reference line and the fifth member of its first branch entry, when not
  // null; any other kind its array in the referenced-entity map. 1 when
  // `out` is not empty, else 0. The array form appends the results of each id.
  int GetRefEnts(SysEntity::ZelTypeDef kind, AcDbObjectId id, AcDbObjectIdArray& out);
  int GetRefEnts(SysEntity::ZelTypeDef kind, const AcDbObjectIdArray& ids, AcDbObjectIdArray& out);

  // Direct links. The map becomes a copy of `map`; 1.
  int SetDirectLinkEnts(const CMap<CString, LPCWSTR, CString, LPCWSTR>& map);
  // The partner of a node: the value of `name` as a key (exact); else, unless
  // `bExactOnly`, the first pair whose key (partner: its value) or value
  // (partner: its key) equals the name ignoring case. 1 when found, else 0
  // with `partner` unchanged.
  int GetConnectNodeName(CString name, CString& partner, int bExactOnly);

  // Pipe flow directions. A copy of `map`; 1.
  int SetMapPipeDirect(const std::map<AcDbObjectId, Pipe::FlowDirection>& map);
  // 1 when the id is stored with a direction other than along the drawn one; else 0.
  int IsLinkReversed(AcDbObjectId& id);

  // Storage references. Rebuilt from base storages to their referencing
  // storages (key order, then array order); a referencing storage listed
  // under two bases keeps the first. 1.
  int setMapStoRef(std::map<AcDbObjectId, AcDbObjectIdArray>& map);
  // `out` becomes a copy of the referencing-to-base map; returns 0.
  int getMapStorageRefToBase(std::map<AcDbObjectId, AcDbObjectId>& out);
  // `out` becomes the referencing storages in key order; its length.
  int GetRefStoIdArr(AcDbObjectIdArray& out);

  // The outlet (CSubwatershed::GetOutlet) or the drain-to node
  // (CSubwatershed::GetDrainTo) of the subcatchment's first branch entry;
  // null when no entry holds it. 1 when the result is a valid id.
  int GetSubCatchConnectNode(AcDbObjectId subcatch, AcDbObjectId& node);
  int GetSubCatchDrainTo(AcDbObjectId subcatch, AcDbObjectId& node);

  // ---- Drawing objects and records

  // Exchanges between one record and its open drawing object. A non-zero
  // `bDwgToData` takes from the object what the drawing knows better than a
  // stored record (the model name, position, end nodes, elevations, depths,
  // section, length, roughness, offsets, outline, block values); 0 goes the
  // other way and writes nothing into the drawing except where said. The
  // model's own records are consulted (branches, subcatchments, nodes,
  // direct links, storage references, flow directions, library transects),
  // and a node of the surface drainage system also updates the record of
  // the node it is directly linked to. Each returns 0 for a null object or
  // one of another class, unless said.
  //
  // A pipe node's position, name and direct inflow: the inflows of the
  // storm-water subcatchments that drain to the node in its branches, each
  // counted once, go to the first flow inflow ("FLOW" appended when there is
  // none) when their sum is above 0.001 in size. Direction 0: nothing. 1.
  int DoExchangePipeNodeBaseData(SysEntity::CNode& node, CCivilDbPipeNode* pNode, int bDwgToData);
  // A pipe line's name and end nodes: each end is the model node drawn there
  // (else the pipe node's own name); a storage end stays, another end of a
  // line outside the surface system becomes its directly linked storage
  // unit, one of a surface line its direct link; an end named like a
  // referencing storage becomes its base storage unit; a reversed line swaps
  // its ends. 0 (only the name taken) when an end cannot be named or its
  // kind not told. Direction 0: nothing, 1.
  int DoExchangePipeLineBaseData(SysEntity::CLink& link, AcDbEntity* pEnt, int bDwgToData);
  // Nodes: the pipe node's base, then its invert and full depth from its
  // survey properties (a storage unit or divider keeps a stored invert and
  // takes its depth from the top elevation). A surface node directly linked
  // to another node takes the lower of the two inverts (a drainage road
  // always the partner's; an unset partner invert does not count) and gives
  // it to the partner, with the depth down from the partner's top and, from
  // a partner that has one, the partner's initial depth. 1. Direction 0:
  // a junction's object is upgraded to write (1), an outfall's too (0), a
  // divider's too (1); a storage unit's is left alone (1).
  int DoExchangeNodeData(SysEntity::CEDNode& node, AcDbEntity* pEnt, int bDwgToData);
  int DoExchangeOutfallData(SysEntity::CEDOutfall& outfall, AcDbEntity* pEnt, int bDwgToData);
  int DoExchangeStorageData(SysEntity::CEDStorage& storage, AcDbEntity* pEnt, int bDwgToData);
  int DoExchangeDividerData(SysEntity::CEDDivider& divider, AcDbEntity* pEnt, int bDwgToData);
  // A conduit: the line's base (in both directions; its 0 ends with 0), then
  // the section of a circular or box pipe (sizes in m, a box's height as
  // Geom1; the depth of a library transect the old section named as Geom1),
  // its length, roughness (the material's, 0.014 for a box) and offsets
  // above the end nodes' inverts (an end without its elevation, and every
  // end of a drainage road, sits at the node's top). 1; 0 when an end names
  // no node (what was taken stays). A line without survey properties keeps
  // its length, roughness and offsets (1). Direction 0: the object is
  // upgraded to write after the base, 0.
  int DoExchangeLinkData(SysEntity::CEDLink& link, AcDbEntity* pEnt, int bDwgToData);
  // An orifice's or weir's base and its offset: the line's control elevation
  // above the start node's invert. 0 when the base gives 0, the line has no
  // control elevation or an end names no node. Both directions alike.
  int DoExchangeOrificeData(SysEntity::CEDOrifice& orifice, AcDbEntity* pEnt, int bDwgToData);
  int DoExchangeWeirData(SysEntity::CEDWeir& weir, AcDbEntity* pEnt, int bDwgToData);
  // A pump's or outlet's base, in both directions: its result.
  int DoExchangePumpData(SysEntity::CEDPump& pump, AcDbEntity* pEnt, int bDwgToData);
  int DoExchangeOutletData(SysEntity::CEDOutlet& outlet, AcDbEntity* pEnt, int bDwgToData);
  // A rain gage's name and position from its block's "名称", or (direction
  // 0) its name and series into "名称" and "雨量数据". 1, also for a null
  // object or one that is no block reference.
  int DoExchangeGageData(SysEntity::CEDGage& gage, AcDbEntity* pEnt, int bDwgToData);
  // A plot block's name and outline (its boundary curve's points, thinned,
  // else the insertion point); a storm-water subcatchment also takes its
  // area ("DHSMJ", with the width it gives), inflow ("DJZLL" in L/s), runoff
  // coefficient ("DJLXS") and control rate ("JLKZL"). Direction 0: nothing.
  // 1, also for a null object or one that is no block reference.
  int DoExchangeSubcatchData(SysEntity::CEDSubcatch& subcatch, AcDbEntity* pEnt, int bDwgToData);
  int DoExchangeSubcatchWSData(SysEntity::CEDSubcatchWS& plot, AcDbEntity* pEnt, int bDwgToData);

  // Rebuilds the drawn arrays from the model's drawing objects (getPipeEnts,
  // blocks only; the water-supply plots are emptied and not refilled): storm-water
  // subcatchments, sewage plots, nodes (surface nodes last), rain gages,
  // then links, each from its drawing object and its stored record. An
  // object that does not open, is of an unexpected class or is listed twice
  // is passed over; a stored record that cannot be read leaves its item as
  // the drawing gives it (both logged). The default rain gage stays when a
  // loaded gage bears its name, else it becomes the first gage (empty
  // without gages). Branches, lists, maps, options and climate stay. The
  // number of records loaded; 0 when the model lists no object.
  int LoadEntsData();
  // Writes the drawn records onto their objects (`bSaveEnts`, SaveEntsData)
  // and the run options and climate onto the drawing (`bSaveCalc`,
  // SaveCalcEntData), in that order. 1; 0 when a requested write failed.
  int SaveDataToCurrDwg(int bSaveEnts, int bSaveCalc);
  // After direct links between nodes changed: each subwatershed's outlet
  // (and drain-to node) whose node is directly linked follows the chain of
  // links (stopping before a name met already) to the node it ends at, and
  // the storm-water subcatchments take that outlet and LID drain-to node.
  // Always 0.
  int ReviseEntsData();
  // Empties `ids`, then lists the model's drawing objects: per branch its
  // outlets, members and subcatchment blocks (with their reference lines
  // and fifth members unless `bBlocksOnly`), then the rain-gage objects and
  // the referenced-entity lists in key order, duplicates kept. Its length.
  int getPipeEnts(AcDbObjectIdArray& ids, int bBlocksOnly);
  // Empties `ids`, then lists the model's drawing objects (getPipeEnts with
  // the reference lines), the shown objects and the flow-direction objects
  // of every line among them. Its length.
  int GetAllShowEnts(AcDbObjectIdArray& ids);

 protected:
  // Writes every drawn record whose object opens for write onto it: node
  // kinds with their kind marks (the record is written even when marking
  // fails), links, gages and subcatchments after refreshing their names,
  // ends and offsets (and the gage blocks' texts) from the drawing, sewage
  // plots marked or passed through their land use's parameter block.
  // Storing replaces what an object held, so a failed write leaves the
  // record stored before (but on node kinds and sewage plots, whose marking
  // erases it first). The number of records written, each sewage plot whose
  // object opened counting as one.
  int SaveEntsData();
  // Appends to `flowObjects` the object each line of `lines` names in its
  // "FLOW_DIR" XData (a handle of the line's drawing); `flowObjects` is not
  // emptied first.
  void GetLinkLineFlowFlag(const AcDbObjectIdArray& lines, AcDbObjectIdArray& flowObjects);

 private:
  // SaveEntsData, with the writes that failed counted into `nFailed`.
  int SaveEntsData(int& nFailed);
  // The records of one node kind marked and written: how many writes succeeded.
  int SaveNodeEntData(int& nFailed);
  int SaveOutfallEntData(int& nFailed);
  int SaveStorageEntData(int& nFailed);
  int SaveDividerEntData(int& nFailed);
  // The sewage plots: how many plots' objects opened.
  int SaveSubCatchWSData(int& nFailed);

 public:
  // ---- Run options and climate in the drawing and the project file

  // Reads the run options (key "VOSWMMWKDATA") and the climate
  // ("VOSWMMClimateData") from the named-object dictionary of the work
  // database, or of the host's working database when none is set. Each is
  // taken only when read whole: the options into a fresh default instance
  // assigned to m_Options (which keeps its default names), the climate into
  // a copy of m_Climate. 1 when the options were read; 0 without a database
  // or options record, or for one that is damaged or newer.
  int LoadCalcEntData();

 protected:
  // Writes m_Options and m_Climate there, each replacing what its key held:
  // how many were written (0, 1 or 2; 0 without a database).
  int SaveCalcEntData();

 public:

  // ---- Project file

  // Writes the whole model to the XML project file at `sPath` (root
  // "ZelProjData"): the parameters, run options and climate, the library
  // definitions in use, the network items (sewage and water-supply plots and
  // the undo twins excepted), the id lists, maps and drainage branches. The
  // new file replaces the old one only once it is complete. 1 when written;
  // 0 when it cannot be written, the old file then left as it was.
  int saveToProjectFile(CString sPath);
  // Reads the model from the project file at `sPath`. The whole document is
  // read first: a missing file or one that is not a project file (empty, cut
  // short, not XML, another root) gives 0 and changes nothing. Otherwise the
  // network arrays (all thirteen), the branches, the id lists and maps and
  // the default gage name are emptied and filled from the file, the options,
  // climate, description and data version are read key by key, and the
  // file's library definitions merge into the attached library; 1. Handles
  // name objects of the work database (the host's working database when it
  // is null). A file made for a drawing of another name loads with a warning
  // on the command line and in the log. With `bPrintMessage` the command line
  // shows the loading message once the file is found. `nUnused` is not used.
  int LoadFromProjectFile(CString sPath, int nUnused, int bPrintMessage);

 protected:
  // As saveToProjectFile.
  int saveToProjFileInner(CString sPath);
  // As LoadFromProjectFile without the file test and without emptying the
  // model: the file's items come after those the arrays hold.
  int loadFromProjFileInner(CString sPath, int nUnused, int bPrintMessage);
  // The sections of the project file, each in the mode of its exchange. A
  // null exchange does nothing.
  // "Properties": "DWGNAME" (the drawing's name, not kept on loading, and
  // the data version, always 100500021 when saving), "DESC" (the
  // description, trimmed), then the options and the climate. 1; 0 for null.
  int DoExchangeParam(CXTPPropExchange* px);
  // "ViewEnt": one section per network kind (gages, subcatchments, junctions,
  // outfalls, dividers, storage units, conduits, pumps, orifices, weirs,
  // outlets) holding one "Property" per record; loading appends. 1; 0 for null.
  int DoExchangeEnt(CXTPPropExchange* px);
  // "CalcEnt": the library's definitions; of the LID solutions, land-use
  // solutions and cities only the one the project defaults name is saved.
  // Loading merges each definition by name (ignoring case) into the library
  // and lets the working arrays follow the named solutions. 0 without a
  // library or exchange, else 1.
  int DoExchangeCalcEnt(CXTPPropExchange* px);
  // The id lists and maps in "ViewEnt"; loading adds to them. 1; 0 for null.
  int DoExchangeOtherEnt(CXTPPropExchange* px);
  // "CDtBranch": the drainage branches; loading appends. 1, also for null.
  int DoExchangeBranch(CXTPPropExchange* px);
  // The frame below the root: the four sections above in file order. 1; 0
  // for null.
  int ExchangeProjectRoot(CXTPPropExchange* root);

 public:

  // ---- Run results

  // Reads one column of a summary table of the engine's report (a text file
  // in the ANSI code page, read line by line; lines are trimmed, empty ones
  // skipped, and of a very long line only its start is read). The table
  // starts at a line equal to `title` ignoring case; its data lines are the
  // lines between its second and third dashed rule, and a line of stars ends
  // it early. A data line of at least `column` + 1 words (word 0 the item
  // name; blanks and other white space separate words) appends word 0 to
  // `names` and word `column` to `values`; shorter lines are skipped.
  // Returns 1 when this call appended at least one line, else 0 (also for a
  // negative column). A report that does not open prints "打开文件失败 %s !"
  // on the command line.
  static int ReportGetData(CString& reportPath, CString title, int column, CStringArray& names,
                           CStringArray& values);
  // The total runoff coefficient of the last run: (O - Q * T) / V, with O the
  // total outflow volume of the report's outfall loading table (cubic
  // metres), Q the sum of the nodes' first constant FLOW inflows, T the
  // simulated duration (seconds) and V the rain that falls on the
  // subcatchments (cubic metres; a subcatchment without a gage or series of
  // its own takes the default gage's rain). -1.0 when the report is missing,
  // when it has no outfall loading table, or when V is not above 0.
  double GetTotalRunOffCoef();
  // The run summary for the host: the model's counts, methods, total area
  // and runoff coefficient, then the nodes the report's node flooding table
  // lists with at least the flood threshold of the user configuration
  // ([MainCalc] MinFloodWaterNode; 0.005 unless it lies between 0 and 10),
  // largest volume first. `lineEnd` ends every line.
  CString GetReportData(CString lineEnd);

  // ---- Services of the input-file writer

  // The names the model references as the given kind (nodes, gages, curves,
  // the shape curves of custom cross-sections among them, series, aquifers,
  // unit hydrographs, transects, LID controls) are added to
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

 private:
  // Where the construction and the reset open the solution's project file
  // (LoadFromProjectFile), with the loading message when `bPrintMessage` is
  // non-zero; the result is not used.
  void OpenSolutionProjectFile(const CString& sPath, int bPrintMessage);

  bool m_bUndoCopyTaken = false;       // the twins hold a copy (BackUpDataManager ran once)
};
