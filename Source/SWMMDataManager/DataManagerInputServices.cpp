// What the input-file writer and the pre-run processing ask of the model: the
// names it references per kind, the area of a list of LID usages, the merged
// usage of a terminal tank and every drawn position.
#include <cmath>

#include "DataManager.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace {

using CUsedMap = CMap<CString, LPCWSTR, CString, LPCWSTR>;

// Adds `name` as a key (an existing key keeps its place).
void Use(CUsedMap& used, const CString& name) { used.SetAt(name, L""); }

// Adds `name` unless it is empty.
void UseSet(CUsedMap& used, const CString& name) {
  if (!name.IsEmpty()) Use(used, name);
}

// Adds a node or subcatchment name unless it is empty or the model's "*".
void UseTarget(CUsedMap& used, const CString& name) {
  if (!name.IsEmpty() && name != L"*") Use(used, name);
}

// Both ends go in through Use rather than UseSet, so a link with a missing end puts the empty
// string in the map as a key, and that key counts in the totals GetUsedTypeEnts returns.
template <class TLink>
void UseLinkEnds(const CArray<TLink, TLink&>& links, CUsedMap& used) {
  for (INT_PTR i = 0; i < links.GetSize(); ++i) {
    Use(used, links[i].GetStNode());
    Use(used, links[i].GetEndNode());
  }
}

template <class TNode>
void UseUnitHyds(const CArray<TNode, TNode&>& nodes, CUsedMap& used) {
  for (INT_PTR i = 0; i < nodes.GetSize(); ++i) UseSet(used, nodes[i].GetRdiiInflow().GetUnitHyd());
}

template <class TNode>
void UseInflowSeries(const CArray<TNode, TNode&>& nodes, CUsedMap& used) {
  // One scratch array serves all the nodes. It is emptied before each fill so that the series of
  // one node cannot carry over to the next, whether the getter appends or replaces.
  CArray<CExtInflow> inflows;
  for (INT_PTR i = 0; i < nodes.GetSize(); ++i) {
    inflows.RemoveAll();
    nodes[i].GetExtInflowArr(inflows);
    for (INT_PTR k = 0; k < inflows.GetSize(); ++k) UseSet(used, inflows[k].GetTseries());
  }
}

// The LID usages of every storm-water subcatchment, in order.
template <class Visit>
void ForEachLidUsage(const CDataManager& dm, Visit visit) {
  CArray<CEDLidEdit> usages;
  for (INT_PTR i = 0; i < dm.m_arrSubcatchYS.GetSize(); ++i) {
    usages.RemoveAll();
    dm.m_arrSubcatchYS[i].GetlidEditArr(usages);
    for (INT_PTR k = 0; k < usages.GetSize(); ++k) visit(usages[k]);
  }
}

// Every node a flow reaches: link ends (empty ones too), then the outlets,
// groundwater nodes and LID drain-to objects of the storm-water subcatchments,
// so that a node receiving only such flow is written as well.
void UseNodes(const CDataManager& dm, CUsedMap& used) {
  UseLinkEnds(dm.m_arrLink, used);
  UseLinkEnds(dm.m_arrPump, used);
  UseLinkEnds(dm.m_arrOrifice, used);
  UseLinkEnds(dm.m_arrWeir, used);
  UseLinkEnds(dm.m_arrOutlet, used);
  for (INT_PTR i = 0; i < dm.m_arrSubcatchYS.GetSize(); ++i) {
    const CEDSubcatch& sc = dm.m_arrSubcatchYS[i];
    UseTarget(used, sc.GetOutNode());
    const CEDGroundwater gw = sc.GetGrdWat();
    // A groundwater node counts only when the subcatchment also names an aquifer; without one, a
    // node name left in the record is ignored.
    if (!gw.GetAquifer().IsEmpty()) UseTarget(used, gw.GetNode());
  }
  // An outlet or drain-to target may be a subcatchment, so the map can end up with names that
  // belong to no node. A caller should look its own nodes up in the map, not take each key for a
  // node.
  ForEachLidUsage(dm, [&used](const CEDLidEdit& u) { UseTarget(used, u.GetDrainTo()); });
}

void UseGages(const CDataManager& dm, CUsedMap& used) {
  // The default gage goes in first and without a test for empty, so this kind yields at least one
  // key even when no subcatchment names a gage.
  Use(used, dm.m_Options.DefaultGageName);
  for (INT_PTR i = 0; i < dm.m_arrSubcatchYS.GetSize(); ++i) {
    const CString gage = dm.m_arrSubcatchYS[i].GetGage();
    if (!gage.IsEmpty() && gage.CompareNoCase(L"*") != 0) Use(used, gage);
  }
}

// Rain gage series, outfall stage series, and the external series that
// build-up functions of the library's land uses read.
void UseRainSeries(const CDataManager& dm, CUsedMap& used) {
  for (INT_PTR i = 0; i < dm.m_arrGage.GetSize(); ++i) UseSet(used, dm.m_arrGage[i].GetTseriesName());
  for (INT_PTR i = 0; i < dm.m_arrOutfall.GetSize(); ++i) UseSet(used, dm.m_arrOutfall[i].GetStageSeries());
  // Without a library the gage and outfall series gathered above still stand; just the build-up
  // series are left out.
  if (!dm.m_pSysData) return;
  const CArray<CEDLanduse>& landuses = dm.m_pSysData->m_arrLanduse;
  CArray<CEDBuildup> buildups;
  for (INT_PTR i = 0; i < landuses.GetSize(); ++i) {
    buildups.RemoveAll();
    landuses[i].GetBuildUpFunc(buildups);
    for (INT_PTR k = 0; k < buildups.GetSize(); ++k) {
      if (buildups[k].GetFuncType() != CEDBuildup::eBuildupExt) continue;
      CStringArray coeffs;
      // The third coefficient of an external build-up is the name of a series, not a number. The
      // test for 3 also guards the index: with any other count nothing is read.
      if (buildups[k].GetDblcoeff(coeffs) == 3) UseSet(used, coeffs[2]);
    }
  }
}

}  // namespace

// Names are added to what `used` already holds, and the result is the size of the whole map, not
// the number added. With 3 names in the map, a call that finds 2 new ones and 1 known one returns
// 5. A kind without a case leaves the map alone and returns its present size.
int CDataManager::GetUsedTypeEnts(ZelTypeDef kind, CUsedMap& used) const {
  switch (kind) {
    // A reference gives a name but not the kind of node behind it, so the four node kinds share
    // one answer.
    case eNode:
    case eOutfall:
    case eStorage:
    case eDivider:
      UseNodes(*this, used);
      break;
    case eGage:
      UseGages(*this, used);
      break;
    case eAquifer:
      for (INT_PTR i = 0; i < m_arrSubcatchYS.GetSize(); ++i) UseSet(used, m_arrSubcatchYS[i].GetGrdWat().GetAquifer());
      break;
    case eUnitHyd:
      UseUnitHyds(m_arrNode, used);
      UseUnitHyds(m_arrOutfall, used);
      UseUnitHyds(m_arrStorage, used);
      UseUnitHyds(m_arrDivider, used);
      break;
    case eTranSecttion:
      for (INT_PTR i = 0; i < m_arrLink.GetSize(); ++i) UseSet(used, m_arrLink[i].GetxsectClass().GetTransSect());
      break;
    case eLidControl:
      ForEachLidUsage(*this, [&used](const CEDLidEdit& u) { UseSet(used, u.GetsLidcontrl()); });
      break;
    case eCurveDistri:
      for (INT_PTR i = 0; i < m_arrDivider.GetSize(); ++i) UseSet(used, m_arrDivider[i].GetFlowCurve());
      break;
    case eCurvePump:
      for (INT_PTR i = 0; i < m_arrPump.GetSize(); ++i) UseSet(used, m_arrPump[i].GetPumpCurve());
      break;
    case eCurveProperty:
      for (INT_PTR i = 0; i < m_arrOutlet.GetSize(); ++i) UseSet(used, m_arrOutlet[i].GetQCurve());
      break;
    case eCurveShape:
      for (INT_PTR i = 0; i < m_arrLink.GetSize(); ++i) {
        const CEDLink::CEDXsect xsect = m_arrLink[i].GetxsectClass();
        // The curve name counts only while the shape is custom; a name still stored on a link of
        // another shape does not pull its curve in.
        if (xsect.GetShapeType() == eXsectCustom) UseSet(used, xsect.GetCurShape());
      }
      break;
    case eCurveStore:
      for (INT_PTR i = 0; i < m_arrStorage.GetSize(); ++i) UseSet(used, m_arrStorage[i].GetACurve());
      break;
    case eCurveTide:
      for (INT_PTR i = 0; i < m_arrOutfall.GetSize(); ++i) UseSet(used, m_arrOutfall[i].GetTideCurve());
      break;
    case eTimeSeries:
      UseRainSeries(*this, used);
      break;
    case eTSFlowGross:
      UseInflowSeries(m_arrNode, used);
      UseInflowSeries(m_arrOutfall, used);
      UseInflowSeries(m_arrStorage, used);
      UseInflowSeries(m_arrDivider, used);
      break;
    case eTSTemperature: {
      const CSwmmTemperature t = m_Climate.Temperature();
      // As with the shape curve, a series name counts only while the source is a time series.
      if (t.TemperatureDataSource() == eTempSrcTimeSeries) UseSet(used, t.TemperatureCurve());
      break;
    }
    case eTSEvaporation: {
      const CSwmmEvaporation e = m_Climate.Evaporation();
      if (e.EvaporationDataSource() == eEvapSrcTimeSeries) UseSet(used, e.EvaporationCurve());
      break;
    }
    default:
      break;
  }
  return static_cast<int>(used.GetCount());
}

// Gathers the union over the kinds: asking for eNode and eOutfall together gives the same count as
// eNode alone.
int CDataManager::GetUsedTypeEnts(const CUIntArray& kinds, CUsedMap& used) const {
  for (INT_PTR i = 0; i < kinds.GetSize(); ++i) GetUsedTypeEnts(static_cast<ZelTypeDef>(kinds[i]), used);
  return static_cast<int>(used.GetCount());
}

// Sums units times area per usage, where the stored figure is an area, a percentage of `area` or a
// volume, depending on GetIsRecArea.
double CDataManager::GetLidArea(CArray<CEDLidEdit>& usages, const double& area) const {
  if (!m_pSysData) return 0.0;
  const CArray<CEDLidControl>& controls = m_pSysData->m_arrLidControl;
  double total = 0.0;
  for (INT_PTR i = 0; i < usages.GetSize(); ++i) {
    const CEDLidEdit& u = usages[i];
    const int found = FindLidControlByName(controls, u.GetsLidcontrl());
    // The lookup comes before the switch, so a usage whose control is not in the library adds
    // nothing, even when its area could be had without the control.
    if (found < 0) continue;
    switch (u.GetIsRecArea()) {
      case eLidUnitArea:
        total += u.GetnRepUnits() * u.GetdUnitArea();
        break;
      case eLidUnitPercent:
        // For example, 2 units at 10 percent of an `area` of 5000 add 2 * 10 / 100 * 5000 = 1000.
        total += u.GetnRepUnits() * u.GetdUnitArea() / 100.0 * area;
        break;
      case eLidUnitVolume: {
        const double height = controls[found].GetStorage().Gethight();
        // Written as a negated comparison so that NaN is caught along with zero and negative
        // heights. The break skips this one usage and the sum goes on.
        if (!(height > 0.0) || !std::isfinite(height)) {
          LogWarn(L"LID控制\"%s\"的蓄水层高度为%g, 按体积给出的LID面积不计", u.GetsLidcontrl(), height);
          break;
        }
        // Volume over storage height gives area: a figure of 30 with a height of 300 is 30 / 0.3 =
        // 100 per unit, so 2 units add 200.
        total += u.GetdUnitArea() / (height / 1000.0) * u.GetnRepUnits();
        break;
      }
      default:
        break;
    }
  }
  return total;
}

int CDataManager::MergeEndStoLid(const CArray<CEDLidEdit>& usages, CArray<CEDLidEdit>& merged) const {
  // Returning before RemoveAll leaves `merged` as the caller passed it when there is nothing to
  // merge.
  if (usages.GetSize() == 0) return 0;
  merged.RemoveAll();
  // The control and all fields not set below come from the first usage; later usages have no
  // influence. `merged` must be a separate array from `usages`, because it has been emptied by
  // now.
  CEDLidEdit whole = usages[0];
  whole.SetnRepUnits(1);
  whole.SetbIs(1);
  whole.SetbOut(0);
  // One unit at 100 percent makes GetLidArea return the full `area` for this usage, given that its
  // control is found.
  whole.SetdUnitArea(100.0, eLidUnitPercent);
  merged.Add(whole);
  return 1;
}

namespace {

template <class TPlot>
void AddBounds(const CArray<TPlot, TPlot&>& plots, AcGePoint3dArray& points) {
  AcGePoint3dArray bounds;
  for (INT_PTR i = 0; i < plots.GetSize(); ++i) {
    plots[i].GetBounds(bounds);
    for (int k = 0; k < bounds.length(); ++k) points.append(bounds[k]);
  }
}

template <class TNode>
void AddPositions(const CArray<TNode, TNode&>& items, AcGePoint3dArray& points) {
  for (INT_PTR i = 0; i < items.GetSize(); ++i) points.append(items[i].GetPtPosi());
}

}  // namespace

int CDataManager::GetAllEntsPosArr(AcGePoint3dArray& points) const {
  // Earlier contents are replaced, not extended. Link kinds contribute no points, shared positions
  // are not merged, and the result is 1 even for an empty model, so callers must check the array's
  // length.
  points.setLogicalLength(0);
  AddPositions(m_arrGage, points);
  AddBounds(m_arrSubcatchYS, points);
  AddBounds(m_arrSubcatchWS, points);
  AddBounds(m_arrSubcatchJS, points);
  AddPositions(m_arrNode, points);
  AddPositions(m_arrOutfall, points);
  AddPositions(m_arrDivider, points);
  AddPositions(m_arrStorage, points);
  return 1;
}
