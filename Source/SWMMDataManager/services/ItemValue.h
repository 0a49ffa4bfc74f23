// Subcatchment data helpers answered with the system data library, and the
// item value interface through which host modules list, read and set one
// item of a drawing object: the transect of a conduit and the single LID
// control of a storm plot.
//
// The library is reached through AfxGetSysData, which loads nothing: before
// the library files are loaded every lookup finds nothing.
#pragma once

#include "Arx/AcDbCore.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/Subcatch.h"
#include "entities/UnderlyingSurfaceEdit.h"

// The result codes of the item value interface.
enum ItemValueResult : int {
  kItemValueDone = 5100,        // done
  kItemValueRefused = -5001,    // invalid id, refused kind, or (setting) a refused value or failed store
  kItemValueUnknown = -5004,    // the object's model kind is unknown, or (reading) the plot has no LID usage
  kItemValueNotSingle = -5008,  // (reading) several LID usages, or one that does not cover the plot
};

// The value of an item of a drawing object into `value`:
// - kind 4, the transect name of a conduit's stored cross-section ("" when
//   the conduit holds no record): always 5100 for a conduit;
// - kind 24, the LID control of a storm plot's single LID usage: 5100; -5004
//   without usage, -5008 with several or with one whose flag bIs is 0 and
//   whose units do not cover the plot (percent 100; units x unit area, or
//   units x unit volume / storage height, equal to the "DHSMJ" area in m2).
// -5001 for an invalid id, an object whose model kind cannot hold the item,
// or any other kind (which prints "\n不支持的类型输入 %d" on the command
// line); -5004, before the kind is looked at, when the object's model kind
// cannot be determined.
extern "C" SWMMDM_API int SWMMGetCurEntiyDataValue(AcDbObjectId id, int kind, CString& value);

namespace DMPub {

// True when the usages' percentages add up to more than 0.001 away from 0.
SWMMDM_API bool CheckHasTraUnderSurface(
    const CArray<SysEntity::CEDTraditionUnderlyingSurfaceEdit, SysEntity::CEDTraditionUnderlyingSurfaceEdit&>& usages);
SWMMDM_API bool CheckHasTraUnderSurface(const CArray<SysEntity::CEDTraditionUnderlyingSurfaceEdit>& usages);

// Whether the library's pollutants hold one of that name (ignoring case).
SWMMDM_API bool IsPollute(const CString& name);

// Replaces `names` by the names of a kind's items: 23 the transects of the
// transect library file (the project's copy when it has one, else the
// user's; none when neither reads), 24 the library's working LID controls,
// 32 none; 5100. Any other kind prints "\n不支持的类型输入 %d" and gives
// -5001 (the list emptied).
SWMMDM_API int GetItemDataNameLists(int kind, CStringArray& names, int unused = 0);

// Puts the LID control named `value` (trimmed on the right; ignoring case,
// among the library's working controls) on a storm plot as its single LID
// usage, or removes the plot's usage when `value` is blank. A plot with one
// usage keeps it with the new control; one without gets a new usage
// covering the whole plot (width sqrt of the "DHSMJ" area in m2, 100 m
// without area). The plot is marked as a storm plot and its record stored:
// 5100. -5001 for an invalid id, an object that is not a storm plot, a kind
// other than 24 (with the command-line message), a plot whose stored record
// does not read (a newer layout, a record cut short: nothing is written), a
// plot with several usages, an unknown control or a failed mark or store
// (the record stored before is kept); -5004 when the object's model kind
// cannot be determined.
SWMMDM_API int SetCurEntiyDataValue(AcDbObjectId id, int kind, CString value, int unused = 0);

// The node into which the LID underdrains of a subcatchment discharge, kept
// on the usages whose control is in the library's working controls and is
// of a LID type other than 4 and 5; other usages keep their own drain-to.
// Sets it (trimmed on both sides) on every such usage: 1.
SWMMDM_API int SetSubCatchLidDrainFlow(const CString& node, SysEntity::CEDSubcatch& sub);
// The drain-to of the first such usage: 1 when it is not empty; 0 (node "")
// otherwise.
SWMMDM_API int GetSubCatchLidDrainFlow(const SysEntity::CEDSubcatch& sub, CString& node);
// Empties it on every such usage: 1.
SWMMDM_API int ClearSubCatchLidDrainFlow(SysEntity::CEDSubcatch& sub);

}  // namespace DMPub
