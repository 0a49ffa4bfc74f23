// The rain gage and subcatchment sections of the input file.
#include "inputfile/GageSubcatchSections.h"

#include <cmath>
#include <vector>

#include "DataManager.h"
#include "Win/Numbers.h"
#include "entities/SwmmXData.h"
#include "inputfile/InpText.h"
#include "inputfile/SectionTools.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace InpSections {
namespace {

// ---- [RAINGAGES]

// Format: NAME (20 bytes) FORMAT INTERVAL SCF TIMESERIES SERIES (20 wide each),
// or ... FILE FILENAME (20 wide) STATION UNITS
const CInpLayout kGageTitles({18, 16, 16, 16, 16, 20});
const CInpLayout kGageRow = CInpLayout({20, 20, 20, 20, 20, 20}).Bytes(0);

const wchar_t* RainFormKeyword(int type) {
  static const wchar_t* const kForms[] = {L"INTENSITY", L"VOLUME", L"CUMULATIVE"};
  return KeywordOf(kForms, type, L"INTENSITY");
}

// The units keyword of a rain file: 0 inches, 1 millimetres; another code is
// read as millimetres (logged).
const wchar_t* RainUnitsKeyword(const CString& gage, int units) {
  if (units == 0) return L"IN";
  if (units != 1) LogWarn(L"输入文件: 雨量计%s的雨量单位%d不明, 按MM写入", gage, units);
  return L"MM";
}

// ---- [SUBCATCHMENTS], [SUBAREAS], [INFILTRATION]

// Format: NAME GAGE (17 bytes each) OUTLET AREA %IMPERV WIDTH SLOPE CURBLEN SNOWPACK (17 wide each)
const CInpLayout kSubcatchTitles({15, 14, 14, 14, 11, 15, 12, 13, 15});
const CInpLayout kSubcatchRow = CInpLayout({17, 17, 17, 17, 17, 17, 17, 17, 17}).Bytes(0).Bytes(1);
// Format: SUBCATCHMENT (17 bytes) N-IMPERV N-PERV S-IMPERV S-PERV PCTZERO ROUTETO PCTROUTED (11 wide each)
const CInpLayout kSubareaTitles({12, 11, 11, 11, 11, 11, 11, 11});
const CInpLayout kSubareaRow = CInpLayout({17, 11, 11, 11, 11, 11, 11, 11}).Bytes(0);
// Format: SUBCATCHMENT (17 bytes) and five (Horton) or three parameters (11 wide each)
const CInpLayout kHortonTitles({12, 11, 11, 11, 11, 11});
const CInpLayout kHortonRow = CInpLayout({17, 11, 11, 11, 11, 11}).Bytes(0);
const CInpLayout kThreeTitles({12, 11, 11, 11});
const CInpLayout kThreeRow = CInpLayout({17, 11, 11, 11}).Bytes(0);

const wchar_t* const kSubareaDash = L";;--------------";
const wchar_t* const kDash10 = L"----------";
const wchar_t* const kDash17 = L"-----------------";
const wchar_t* const kDash9 = L"---------";

// The named values the host keeps on a subcatchment's drawing object.
const wchar_t* const kStoredApp = L"VOSWMMWXData";
const wchar_t* const kStoredImperv = L"SC_SCFracImperv";
const wchar_t* const kStoredImperSto = L"SC_SCImperSto";
const wchar_t* const kStoredPerSto = L"SC_SCPerSto";

// The named values on each subcatchment's drawing object, read once: only
// when the options revise storages by them and the object is valid.
class CStoredValues {
 public:
  explicit CStoredValues(const CDataManager& dm) : m_revise(dm.m_Options.ReviseLowStorage != 0) {
    if (!m_revise) return;
    const auto& subcatchments = dm.m_arrSubcatchYS;
    m_values.resize(static_cast<size_t>(subcatchments.GetSize()));
    for (INT_PTR i = 0; i < subcatchments.GetSize(); ++i) {
      const AcDbObjectId id = subcatchments[i].GetObjectId();
      if (!id.isValid()) continue;
      Entry& e = m_values[static_cast<size_t>(i)];
      e.object = true;
      CSwmmXData data;
      e.read = CSwmmXData::SWGetObjectXData(id, data, kStoredApp) == Acad::eOk;
      if (e.read) e.values = data.GetNamedArray();
    }
  }
  // Whether the options revise the subcatchment by stored values and it has a
  // valid drawing object (whether or not its values could be read).
  bool Applies(INT_PTR i) const { return m_revise && m_values[static_cast<size_t>(i)].object; }
  // The stored value of that name, when it applies and was read.
  bool Find(INT_PTR i, const wchar_t* name, double& value) const {
    if (!Applies(i) || !m_values[static_cast<size_t>(i)].read) return false;
    const CNamedArray& values = m_values[static_cast<size_t>(i)].values;
    CString found;
    return values.GetAt(values.FindItem(name), found, value) != 0;
  }

 private:
  struct Entry {
    bool object = false;
    bool read = false;
    CNamedArray values;
  };
  bool m_revise;
  std::vector<Entry> m_values;
};

// Whether each conventional surface type of the library lets water through
// (the first type of each name, ignoring case).
class CSurfaceKinds {
 public:
  explicit CSurfaceKinds(const CSysData* lib) : m_types(lib ? &lib->m_arrUnderSurface : nullptr) {}
  // A surface the library does not hold counts as permeable.
  bool IsImpervious(const CString& name) const {
    const CEDTraditionUnderlyingSurface* type = m_types.Find(name);
    return type && type->IsPermeate() == 0;
  }

 private:
  CFirstById<CEDTraditionUnderlyingSurface, const CEDTraditionUnderlyingSurface&> m_types;
};

// What the subcatchment rows read beside the record.
struct CSubcatchRules {
  const CDMOptions& options;
  const CStoredValues& stored;
  const CSurfaceKinds& surfaces;
  bool Coefficient() const { return options.SubCatchCalcWay == 0; }
};

// The imperviousness cell. Only with calculation way 1 is the record's value
// replaced, by the first rule that applies: the impervious share of the
// conventional surfaces (flood-LID mode 2), the value stored on the drawing
// object, or a minimum share of 0.1 % that lets the LID controls treat
// impervious runoff.
CString Imperviousness(const CSubcatchRules& rules, const CEDSubcatch& sc, INT_PTR index) {
  const CEDSubCatchData data = sc.GetSCData();
  const CString text = InpText::Number(data.GetFracImperv(), true);
  const CDMOptions& o = rules.options;
  if (o.SubCatchCalcWay != 1) return text;
  if (o.FCLidMode == 2) {
    CArray<CEDTraditionUnderlyingSurfaceEdit> usages;
    sc.GetTraditionUnderSurfaceEditArr(usages);
    double total = 0.0;
    double impervious = 0.0;
    for (const CEDTraditionUnderlyingSurfaceEdit& u : usages) {
      total += u.GetPercent();
      if (rules.surfaces.IsImpervious(u.GetUnderSurfaceName())) impervious += u.GetPercent();
    }
    // The impervious area over the subcatchment's area, in percent: the
    // area cancels, so a subcatchment of no area still has a share.
    if (std::fabs(total) > 0.001) return InpText::Number(impervious, true);
  }
  if (rules.stored.Applies(index)) {
    double value = 0.0;
    return rules.stored.Find(index, kStoredImperv, value) ? InpText::Number(value, true) : text;
  }
  if (o.FCLidMode == 2 || data.GetSubCalType() != eRouteToImpervious || _wtof(text) != 0.0) return text;
  CArray<CEDLidEdit> usages;
  sc.GetlidEditArr(usages);
  for (const CEDLidEdit& u : usages) {
    if (u.GetdAreaPercent() > 0) return L"0.1";
  }
  return text;
}

void WriteSubcatchments(CInpContext& ctx, const CSubcatchRules& rules) {
  CInpWriter& out = ctx.out;
  out.Header(L"SUBCATCHMENTS");
  out.Row(kSubcatchTitles,
          {L";;名称", L"雨量计", L"出水口", L"总面积", L"不渗透百分比", L"宽度", L"坡度百分比", L"边石长度", L"积雪"});
  out.Row(kSubcatchRow, {kDashFirst, kDash17, kDash17, kDash9, kDash9, kDash9, kDash9, kDash9, kDash9});
  const auto& subcatchments = ctx.dm.m_arrSubcatchYS;
  LogInfo(L"地块数目：%d", static_cast<int>(subcatchments.GetSize()));
  for (INT_PTR i = 0; i < subcatchments.GetSize(); ++i) {
    const CString* id = ctx.names.Definition(eSubcatch, i);
    if (!id) continue;
    const CEDSubcatch& sc = subcatchments[i];
    const double factor = rules.Coefficient() ? sc.GetRunOffCoef() : 1.0;
    CString gage = sc.GetGage();
    if (gage.IsEmpty() || gage == L"*") gage = rules.options.DefaultGageName;
    const CEDSubCatchData data = sc.GetSCData();
    out.Description(sc.GetDesc());
    out.Row(kSubcatchRow,
            {CInpCell::Name(*id), CInpCell::Name(ctx.Required(InpSpace::kGage, gage, L"子汇水面积" + *id, L"雨量计")),
             CInpCell::Name(ctx.Required({InpSpace::kNode, InpSpace::kSubcatch}, sc.GetOutNode(),
                                         L"子汇水面积" + *id, L"出水口")),
             CInpCell::Number6(sc.GetArea() * factor), Imperviousness(rules, sc, i),
             CInpCell::Number(sc.GetWidth() * factor), CInpCell::Number(data.GetSlope()), L"0", L""});
  }
}

// Format: ... ROUTETO PCTROUTED: IMPERVIOUS or PERVIOUS with the share, else OUTLET alone
void WriteSubareas(CInpContext& ctx, const CSubcatchRules& rules) {
  CInpWriter& out = ctx.out;
  out.Header(L"SUBAREAS");
  out.Row(kSubareaTitles,
          {L";;子汇水面积", L"N-Imperv", L"N-Perv", L"S-Imperv", L"S-Perv", L"PctZero", L"RouteTo", L"PctRouted"});
  out.Row(kSubareaRow, {kSubareaDash, kDash10, kDash10, kDash10, kDash10, kDash10, kDash10, kDash10});
  const auto& subcatchments = ctx.dm.m_arrSubcatchYS;
  for (INT_PTR i = 0; i < subcatchments.GetSize(); ++i) {
    const CString* id = ctx.names.Definition(eSubcatch, i);
    if (!id) continue;
    const CEDSubCatchData data = subcatchments[i].GetSCData();
    double imperSto = rules.Coefficient() ? 0.0 : data.GetImperSto();
    double perSto = rules.Coefficient() ? 0.0 : data.GetPerSto();
    rules.stored.Find(i, kStoredImperSto, imperSto);
    rules.stored.Find(i, kStoredPerSto, perSto);
    CInpCell routeTo = L"OUTLET";
    CInpCell routed = L"";
    if (data.GetSubCalType() == eRouteToImpervious || data.GetSubCalType() == eRouteToPervious) {
      routeTo = data.GetSubCalType() == eRouteToImpervious ? L"IMPERVIOUS" : L"PERVIOUS";
      routed = CInpCell::Number(data.GetFraCal());
    }
    out.Row(kSubareaRow, {CInpCell::Name(*id), CInpCell::Number(data.GetImperN()), CInpCell::Number(data.GetPerN()),
                          CInpCell::Number(imperSto), CInpCell::Number(perSto), CInpCell::Number(data.GetFracNoSto()),
                          routeTo, routed});
  }
}

// The rows of the run's infiltration model: Horton (also for a code outside
// the three models, as [OPTIONS] names it), Green-Ampt or curve number.
void WriteInfiltration(CInpContext& ctx, const CSubcatchRules& rules) {
  const CDMOptions& o = rules.options;
  const int model = o.SubCatchCalcWay != 0 ? o.Infiltration : 0;
  CInpWriter& out = ctx.out;
  out.Header(L"INFILTRATION");
  if (model == 1) {
    out.Row(kThreeTitles, {L";;子汇水面积", L"Suction", L"HydCon", L"IMDmax"});
  } else if (model == 2) {
    out.Row(kThreeTitles, {L";;子汇水面积", L"CurveNum", L"HydCon", L"DryTime"});
  } else {
    out.Row(kHortonTitles, {L";;子汇水面积", L"MaxRate", L"MinRate", L"Decay", L"DryTime", L"MaxInfil"});
  }
  if (model == 1 || model == 2) {
    out.Row(kThreeRow, {kSubareaDash, kDash10, kDash10, kDash10});
  } else {
    out.Row(kHortonRow, {kSubareaDash, kDash10, kDash10, kDash10, kDash10, kDash10});
  }
  ctx.ForEachDefined(eSubcatch, ctx.dm.m_arrSubcatchYS, [&](const CEDSubcatch& sc, const CString& id) {
    const CEDSubCatchData data = sc.GetSCData();
    if (model == 1) {
      const CGrnAmpt g = data.GetGrnAmptinfil();
      out.Row(kThreeRow, {CInpCell::Name(id), CInpCell::Number(g.GetS()), CInpCell::Number(g.GetKs()),
                          CInpCell::Number(g.GetInitLoss())});
    } else if (model == 2) {
      const CCURVE_NUMBER c = data.GetCurveinfil();
      out.Row(kThreeRow, {CInpCell::Name(id), CInpCell::Int(c.GetCurveNum()), L"0", CInpCell::Number(c.GetDryTime())});
    } else {
      const CHorton h = data.GetHortonInfil();
      const bool coefficient = rules.Coefficient();
      out.Row(kHortonRow, {CInpCell::Name(id), CInpCell::Number(coefficient ? 0.0 : h.GetFmax()),
                           CInpCell::Number(coefficient ? 0.0 : h.GetFmin()), CInpCell::Number(h.GetDecay()),
                           CInpCell::Number(h.GetDryTime()), CInpCell::Number(h.GetMaxArea())});
    }
  });
}

}  // namespace

int WriteGage(CInpContext& ctx) {
  const auto& gages = ctx.dm.m_arrGage;
  if (gages.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Header(L"RAINGAGES");
  out.Row(kGageTitles, {L";;名称", L"降雨类型", L"时间间隔", L"降雪捕获", L"数据源头", L""});
  const wchar_t* const dash = L"---------------";
  out.Row(kGageRow, {kDashFirst, dash, dash, dash, dash, L""});
  ctx.ForEachDefined(eGage, gages, [&](const CEDGage& gage, const CString& id) {
    std::vector<CInpCell> cells = {CInpCell::Name(id), RainFormKeyword(gage.GetRainFType()), gage.GetRainInterVal(),
                                   CInpCell::Number(gage.GetSnowFactor())};
    if (gage.GetDataType() == eGageFile) {
      // the engine reads a rain file's gage as FILE, file name, station, units
      if (InpText::IsNone(gage.GetFileName())) LogWarn(L"输入文件: 雨量计%s的雨量文件未指定, 引擎不接受这一行", id);
      cells.insert(cells.end(), {L"FILE", CInpCell::Text(gage.GetFileName()), CInpCell::Text(gage.GetStaID()),
                                 RainUnitsKeyword(id, gage.GetrainUnits())});
    } else {
      const CString series = gage.GetTseriesName().IsEmpty() ? CString(L"*") : gage.GetTseriesName();
      cells.insert(cells.end(),
                   {L"TIMESERIES", CInpCell::Name(ctx.Required(InpSpace::kSeries, series, L"雨量计" + id, L"时间序列"))});
    }
    out.Description(gage.GetDesc());
    out.Row(kGageRow, cells);
  });
  return 1;
}

int WriteSubcatch(CInpContext& ctx) {
  if (ctx.dm.m_arrSubcatchYS.GetSize() == 0) return 0;
  const CStoredValues stored(ctx.dm);
  const CSurfaceKinds surfaces(ctx.lib);
  const CSubcatchRules rules{ctx.dm.m_Options, stored, surfaces};
  WriteSubcatchments(ctx, rules);
  WriteSubareas(ctx, rules);
  WriteInfiltration(ctx, rules);
  return 1;
}

}  // namespace InpSections
