// The model kinds and their registry: each kind's type string (its key in
// files, dictionaries and XData), display name and visible flag, and the DMPub
// lookups over them.
#pragma once

#include <array>
#include <cstddef>

#include "Mfc/CString.h"
#include "SWMMExport.h"

namespace SysEntity {

// The model kinds. Kinds 0 to 14 are drawn objects, 15 to 39 data held by the
// library. Each enumerator is spelled exactly as its type string (kind 23 is
// "eTranSecttion" on purpose). The underlying type is int so that -1 (no kind)
// and any number read from a file are representable.
enum ZelTypeDef : int {
  eNode = 0,
  eOutfall = 1,
  eStorage = 2,
  eDivider = 3,
  eLink = 4,
  eConduit = 5,
  ePump = 6,
  eOrifice = 7,
  eWeir = 8,
  eTOutlet = 9,
  eGage = 10,
  eSubarea = 11,
  eSubcatch = 12,
  eSubcatchWS = 13,
  eSubcatchJS = 14,
  ePollut = 15,
  eTemperature = 16,
  eWind = 17,
  eSnow = 18,
  eEvaporation = 19,
  eAquifer = 20,
  ePattern = 21,
  eUnitHyd = 22,
  eTranSecttion = 23,
  eLidControl = 24,
  eCurveCtrl = 25,
  eCurveDistri = 26,
  eCurvePump = 27,
  eCurveProperty = 28,
  eCurveShape = 29,
  eCurveStore = 30,
  eCurveTide = 31,
  eTimeSeries = 32,
  eCtrlStr = 33,
  eLandUse = 34,
  eTSFlowGross = 35,
  eUnderSurface = 36,
  eTSTemperature = 37,
  eTSEvaporation = 38,
  eRecoveryPattern = 39,
};

// "No kind": the kind of a record whose constructor sets none.
constexpr ZelTypeDef kNoType = static_cast<ZelTypeDef>(-1);
constexpr int kTypeCount = eRecoveryPattern + 1;

// The registry's visibility answer.
enum ZelVType : int {
  eVTypeUnknown = 0,  // the kind is not in the registry
  eVTypeHidden = 1,   // visible flag 0 (data kinds)
  eVTypeVisible = 2,  // visible flag 1 (drawn kinds)
};

// One row of the kind table.
struct ZelTypeRow {
  ZelTypeDef kind;
  const wchar_t* typeString;  // key in files, dictionaries and XData
  const wchar_t* showName;    // display name
  int visible;                // 1 drawn object, 0 data
};

// The kind table, in kind order; the registry is built from it.
inline constexpr std::array<ZelTypeRow, 40> kTypeTable = {{
    {eNode, L"eNode", L"节点", 1},
    {eOutfall, L"eOutfall", L"排放口", 1},
    {eStorage, L"eStorage", L"蓄水设施", 1},
    {eDivider, L"eDivider", L"分流器", 1},
    {eLink, L"eLink", L"管渠", 1},
    {eConduit, L"eConduit", L"渠道", 1},
    {ePump, L"ePump", L"水泵", 1},
    {eOrifice, L"eOrifice", L"孔口", 1},
    {eWeir, L"eWeir", L"堰", 1},
    {eTOutlet, L"eTOutlet", L"出水口", 1},
    {eGage, L"eGage", L"雨量计", 1},
    {eSubarea, L"eSubarea", L"子面积", 1},
    {eSubcatch, L"eSubcatch", L"汇水区域", 1},
    {eSubcatchWS, L"eSubcatchWS", L"污水地块", 1},
    {eSubcatchJS, L"eSubcatchJS", L"给水地块", 1},
    {ePollut, L"ePollut", L"污染物", 0},
    {eTemperature, L"eTemperature", L"温度", 0},
    {eWind, L"eWind", L"风", 0},
    {eSnow, L"eSnow", L"雪", 0},
    {eEvaporation, L"eEvaporation", L"蒸发对象", 0},
    {eAquifer, L"eAquifer", L"含水层", 0},
    {ePattern, L"ePattern", L"排水变化模式", 0},
    {eUnitHyd, L"eUnitHyd", L"单位水文", 0},
    {eTranSecttion, L"eTranSecttion", L"横剖面", 0},
    {eLidControl, L"eLidControl", L"lid控制", 0},
    {eCurveCtrl, L"eCurveCtrl", L"控制曲线", 0},
    {eCurveDistri, L"eCurveDistri", L"分流曲线", 0},
    {eCurvePump, L"eCurvePump", L"水泵曲线", 0},
    {eCurveProperty, L"eCurveProperty", L"性能曲线", 0},
    {eCurveShape, L"eCurveShape", L"形状曲线", 0},
    {eCurveStore, L"eCurveStore", L"蓄水曲线", 0},
    {eCurveTide, L"eCurveTide", L"潮水曲线", 0},
    {eTimeSeries, L"eTimeSeries", L"雨量数据", 0},
    {eCtrlStr, L"eCtrlStr", L"水力控制", 0},
    {eLandUse, L"eLandUse", L"土地利用", 0},
    {eTSFlowGross, L"eTSFlowGross", L"直接流量", 0},
    {eUnderSurface, L"eUnderSurface", L"传统下垫面", 0},
    {eTSTemperature, L"eTSTemperature", L"温度曲线", 0},
    {eTSEvaporation, L"eTSEvaporation", L"蒸发曲线", 0},
    {eRecoveryPattern, L"eRecoveryPattern", L"土壤恢复模式", 0},
}};

namespace detail {
constexpr bool TypeTableInKindOrder() {
  for (std::size_t i = 0; i < kTypeTable.size(); ++i) {
    if (kTypeTable[i].kind != static_cast<int>(i)) return false;
    if (kTypeTable[i].visible != (i < eSubcatchJS + 1 ? 1 : 0)) return false;
  }
  return true;
}
}  // namespace detail

static_assert(kTypeTable.size() == kTypeCount, "one row per model kind");
static_assert(detail::TypeTableInKindOrder(), "rows in kind order; kinds 0 to 14 visible");

}  // namespace SysEntity

// One row of the type registry.
class CTypeInfo {
 public:
  CTypeInfo() = default;
  CTypeInfo(const CString& typeString, const CString& showName, int visible)
      : sTypeString(typeString), sShowName(showName), nVisible(visible) {}

  CString sTypeString;  // key in files, dictionaries and XData
  CString sShowName;    // display name
  int nVisible = 1;     // 1 drawn object, 0 data
};

namespace DMPub {

// Fills the registry from the kind table when it holds no entry; otherwise does nothing.
SWMMDM_API void InitTypeInfoMap();
// The kind's type string; "" for a kind not in the registry (-1, 40, ...).
SWMMDM_API CString GetTypeString(SysEntity::ZelTypeDef type);
// The kind's display name; "" for a kind not in the registry.
SWMMDM_API CString GetTypeShowName(SysEntity::ZelTypeDef type);
// The kind whose type string equals the text ignoring case; -1 when none does
// (an empty text included).
SWMMDM_API SysEntity::ZelTypeDef GetTypeEnum(CString typeString);
// 2 for a visible kind, 1 for a hidden one, 0 for a kind not in the registry.
SWMMDM_API SysEntity::ZelVType GetTypeVisiable(SysEntity::ZelTypeDef type);
// The data version a kind's library file carries: "3.0" for every kind, -1 included.
SWMMDM_API CString GetTypeVersion(SysEntity::ZelTypeDef type);
// Element holding all solutions of a kind: "LidControlSolutions" (24),
// "Citys" (32), "LandUseSolutions" (34); "" for any other kind.
SWMMDM_API CString GetSlnsVariantDispString(const SysEntity::ZelTypeDef& type);
// Element of one solution: "LidControlSolution", "City", "LandUseSolution"; else "".
SWMMDM_API CString GetSlnVariantDispString(const SysEntity::ZelTypeDef& type);
// Key of a solution's name: "SolutionName" (24, 34), "CityName" (32); else "".
SWMMDM_API CString GetSlnNameVariantDispString(const SysEntity::ZelTypeDef& type);

}  // namespace DMPub
