// Model records read from the drawing's blocks and lines: storm, sewage and
// water-supply plots, rain gages, the section of a pipe line, and the
// default surface data that every storm plot starts from.
//
// The drawing owns what its blocks show: a plot's name, area, inflow, runoff
// coefficient and control rate come from the block and its attributes, over
// what the plot's stored record holds. Every object opened is closed again
// before the function returns; nothing is shown or logged.
#pragma once

#include "Arx/AcDbCore.h"
#include "Arx/AcDbEntity.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "Vo/PipeObjects.h"
#include "entities/Gage.h"
#include "entities/Link.h"
#include "entities/SubCatchData.h"
#include "entities/Subcatch.h"
#include "entities/SubcatchPlots.h"

namespace DMPub {

// The attribute tags of the plot blocks.
namespace PlotTag {
inline constexpr const wchar_t* kStormArea = L"DHSMJ";         // ha
inline constexpr const wchar_t* kStormInflow = L"DJZLL";       // L/s (the record keeps m3/s)
inline constexpr const wchar_t* kStormRunoffCoef = L"DJLXS";
inline constexpr const wchar_t* kStormControlRate = L"JLKZL";  // percent
inline constexpr const wchar_t* kSewageType = L"TYPE";
inline constexpr const wchar_t* kSewageArea = L"DFUWUMJ";      // ha
inline constexpr const wchar_t* kSewageParam1 = L"NCAPMIDU";
inline constexpr const wchar_t* kSewageParam2 = L"DWSDINGE";
inline constexpr const wchar_t* kSewageInflow = L"DJZLL";
inline constexpr const wchar_t* kWaterSupplyArea = L"AREA";    // ha
inline constexpr const wchar_t* kGageName = L"名称";
inline constexpr const wchar_t* kGageSeries = L"雨量数据";
}  // namespace PlotTag

// The file of default surface data in the project's parameter folder (and
// the user configuration folder it is first copied from).
inline constexpr const wchar_t* kSurfaceDefaultFile = L"SurfaceManager_Def.XML";

// The first record of the project's default surface data file, copied into
// `data`: 1. The file is first copied from the user configuration folder
// when the project lacks it (an existing file is never replaced); it is read
// afresh on every call. 0, `data` untouched, when there is no project folder,
// no readable file or no record in it.
SWMMDM_API int GetSubCatchDataDefault(SysEntity::CEDSubCatchData& data);

// Plots. Each sets the record's object id (null for an invalid id), loads
// the record stored on the object, takes the object's model name as its ID
// (when not empty) and the values of the block's attributes, and sets its
// outline: the points of the record's outline object (GetRefBoundEnt, as
// the caller left it), thinned, or else the block's insertion point. 1; 0
// when the block reference does not open at the end (the values already
// taken stay, the outline is not set).
// A storm plot starts from the default surface data; without a stored record
// its width becomes sqrt(area / LHScale) x 100 m (when |LHScale| > 1e-5 and
// the quotient is positive). Tags "DHSMJ", "DJZLL" (/ 1000), "DJLXS",
// "JLKZL", matched exactly.
SWMMDM_API int GetEDSubCatch(const AcDbObjectId& id, SysEntity::CEDSubcatch& plot);
// A sewage plot: tags "TYPE" (0 by population, 3 by area index, any other
// number by area index with the coefficient as given), "DFUWUMJ",
// "NCAPMIDU", "DWSDINGE", matched ignoring case, into its flow data.
SWMMDM_API int GetEDSubCatchWS(const AcDbObjectId& id, SysEntity::CEDSubcatchWS& plot);
// A water-supply plot: the first tag "AREA" (ignoring case).
SWMMDM_API int GetEDSubCatchJS(const AcDbObjectId& id, SysEntity::CEDSubcatchJS& plot);

// Rain gages. Reading a block reference sets the gage's position to its
// insertion point and its ID to the text of the first "名称" attribute
// (ignoring case); anything else is left alone. Always 0.
SWMMDM_API int GetRainGageBaseData(SysEntity::CEDGage& gage, AcDbEntity* ent);
SWMMDM_API int GetRainGageBaseData(SysEntity::CEDGage& gage, AcDbObjectId id);
// Writes the gage's ID and time series into the attributes "名称" and
// "雨量数据": SetBlockAttr's result; 0 for a gage without ID, a null entity,
// one that is not a block reference or does not open for write.
SWMMDM_API int SetRainGageBaseData(SysEntity::CEDGage& gage, AcDbEntity* ent);
SWMMDM_API int SetRainGageBaseData(SysEntity::CEDGage& gage, AcDbObjectId id);

// The section of a pipe line: barrels 1 (2 for a double pipe); a circular
// pipe gives shape 1 with its inner diameter (diameter less twice the wall)
// and 0, a box pipe shape 3 with its width and height; any other line leaves
// shape and sizes as given. 0 for a null line, else 1.
SWMMDM_API int GetPipeLineDnSize(CCivilDbPipeline* line, SysEntity::XsectType& shape, double& size1, double& size2,
                      int& barrels);

}  // namespace DMPub

// Reads the records of a default surface data file (root "ZelData", section
// "DBaseData", "Records"/"Record"): 1 when the file was read, the list then
// replaced by its records (left as it was when the file has no "Records");
// 0 for a missing file or one that does not load.
int LoadSubCatchDataFile(const CString& path,
                         CArray<SysEntity::CEDSubCatchData, SysEntity::CEDSubCatchData&>& records);
