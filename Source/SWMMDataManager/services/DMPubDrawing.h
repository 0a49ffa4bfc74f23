// How the library sees the drawing's objects: which model kind an object
// stands for (plots, outfalls, the surface-drainage network), the model name
// it goes by, handle lists, the measurement coordinate system and the link
// between a plot and its outline.
//
// Every function opens what it needs and closes it again before it returns,
// on every path; a failed open or a missing object gives 0, false or "" and
// changes nothing. None shows or logs anything.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbCore.h"
#include "Arx/AcDbEntity.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "Vo/PipeObjects.h"
#include "entities/TypeInfo.h"

namespace DMPub {

// The block names of the plots (compared ignoring case) and the texts that
// drawings carry.
inline constexpr const wchar_t* kStormPlotBlockName = L"YSSJLLModelBlock";   // kind 12
inline constexpr const wchar_t* kSewagePlotBlockName = L"WSSJLLModelBlock";  // kind 13
inline constexpr const wchar_t* kBlockNumberTag = L"BLOCKBH";                // a block's model name
inline constexpr const wchar_t* kOutletXDataApp = L"CivilOutlet";            // first text "Y": an outfall
inline constexpr const wchar_t* kBoundaryLinkXDataApp = L"connRefEnt";       // handle (1005) of the linked object
inline constexpr const wchar_t* kSurfaceDrainageSystem = L"地表排水通道";
inline constexpr const wchar_t* kDrainageRoadType = L"排水道路";

// Object tests
// True for a block reference of the storm plot block; false for null, for
// anything else and when the id does not open for read.
SWMMDM_API bool CheckIsSubCatchEnt(AcDbEntity* ent);
SWMMDM_API bool CheckIsSubCatchEnt(const AcDbObjectId& id);
// The same for the sewage plot block.
SWMMDM_API bool CheckIsSubCatchWSEnt(AcDbEntity* ent);
SWMMDM_API bool CheckIsSubCatchWSEnt(const AcDbObjectId& id);
// A pipe node that is an outfall: its "CivilOutlet" XData holds "Y" (any
// case) as its first text, or it is a structure node of structure kind 13.
// False for anything that is not a pipe node.
SWMMDM_API bool CheckIsOutlet(const AcDbObjectId& id);
// 1 when the member's piping system opens and is named "地表排水通道" (any
// case); else 0 (also for null, and for an id that is no piping member).
SWMMDM_API int IsSurfaceEntity(CCivilDbPipingServiceMember* member);
SWMMDM_API int IsSurfaceEntity(AcDbObjectId id);
// A pipe line gives 1 when its type name is "排水道路" (any case); a pipe
// node the id form's answer for its first connected line (0 with none);
// anything else 0. The id form is 0 unless IsSurfaceEntity(id) holds.
SWMMDM_API int IsSurfaceDrainageRoad(AcDbEntity* ent);
SWMMDM_API int IsSurfaceDrainageRoad(AcDbObjectId id);

// The model kind of a drawing object: 1 with `kind` set, else 0 and `kind`
// untouched. A kind mark wins (-1 when it names no known kind); then a pipe
// line is 4, a pipe node 1 (outfall), 2 (structure kind 31), 3 (32) or 0, a
// storm plot 12 and a sewage plot 13. 0 for an invalid id, an object that
// does not open and any other object.
SWMMDM_API int GetEntityTypeDef(AcDbObjectId id, SysEntity::ZelTypeDef& kind);

// Names and ids
// The model name of a drawing object, untrimmed: a pipe node's name; a pipe
// line's end-node names joined by "-", the lower (case counts) first, with
// "#k" added when it is the k-th (from 1) of two or more lines between the
// same two nodes among its start node's lines ("" when an end node does not
// open); a block reference's "BLOCKBH" text when it has a non-empty one. Any
// other object, and a block without that text, is named by the kind's
// display name followed by its handle text ("" for kind -1). "" for an
// invalid id or an object that does not open.
SWMMDM_API CString GetPipeObjName(AcDbObjectId id, SysEntity::ZelTypeDef kind);
// The handle texts joined by ";" ("" for no ids).
SWMMDM_API CString IdArrToHandleStr(const AcDbObjectIdArray& ids);
// Replaces `ids` by the objects of `db` (null: the working database) that the
// ";"-joined handle texts name (parts that name none are skipped); their number.
SWMMDM_API int HandleStrToIdArr(CString text, AcDbObjectIdArray& ids, AcDbDatabase* db = nullptr);

// The working database's measurement coordinate system "测量坐标系"; when it
// has none, a new one is added under that name and registered. The null id
// when there is no working database or the new one cannot be added.
SWMMDM_API AcDbObjectId GetScsId();

// The outline linked to a plot: 1 with `border` set when the plot's
// "connRefEnt" handle names an object of its database whose own "connRefEnt"
// names the plot back (erased objects are looked at too). Every other case
// gives 0 with `border` null: an invalid plot id, a plot or outline that
// does not open, a missing, dangling or one-way link.
SWMMDM_API int GetSubCatchRefBorder(const AcDbObjectId& plot, AcDbObjectId& border);

}  // namespace DMPub
