// Plots, rain gages and pipe sections read from the drawing; the default
// surface data.
#include "services/DMPubPlotReaders.h"

#include <cmath>

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbCurves.h"
#include "DMTemplate.h"
#include "Vo/AcadCurveSampler.h"
#include "Vo/FndBase.h"
#include "Win/FileSystem.h"
#include "Win/Numbers.h"
#include "entities/PxFields.h"
#include "services/EntDataIO.h"
#include "services/DMPubBlockAttr.h"
#include "services/DMPubDrawing.h"
#include "services/DMPubFolders.h"
#include "services/DMPubPointList.h"
#include "services/OpenedObject.h"

namespace {

// The flow method a sewage block's "TYPE" stands for.
SysEntity::CEDWSFlowData::WSFlowCalcMethod SewageMethodOfType(int type) {
  // Types 1, 2 and any others share the last case, so only 0 and 3 select a method of their own.
  if (type == 0) return SysEntity::CEDWSFlowData::eCalcByPopulation;
  if (type == 3) return SysEntity::CEDWSFlowData::eCalcByAreaIndex;
  return SysEntity::CEDWSFlowData::eCalcByAreaIndexGivenKz;
}

// The object's model name (trimmed on the right) as the ID, when it has one.
template <class Plot>
void TakeName(Plot& plot, const AcDbObjectId& id, SysEntity::ZelTypeDef kind) {
  // Called after the stored record is loaded, so the drawing's name replaces the stored ID. A name
  // of nothing but white space is empty after the trim and leaves that ID as it was.
  CString name = DMPub::GetPipeObjName(id, kind);
  name.TrimRight();
  if (!name.IsEmpty()) plot.SetId(name);
}

// The thinned points of an outline curve; none when it does not open as one.
AcGePoint3dArray OutlinePoints(const AcDbObjectId& outline) {
  // An empty list is the signal for "no usable outline"; TakeOutline then falls back to the
  // insertion point.
  AcGePoint3dArray points;
  if (!outline.isValid()) return points;
  COpenedObject<AcDbCurve> curve(outline, AcDb::kForRead);
  if (!curve) return points;
  VoAcadBase::SampleCurve(curve.get(), points, 10.0, 1.0, 0, 0);
  DMPub::SimplifyPline(points, DMPub::kOutlineTolerance);
  return points;
}

// The last steps of every plot reader: the outline, or the insertion point.
template <class Plot>
int TakeOutline(Plot& plot, const AcDbObjectId& id) {
  // Reads the outline id that the plot holds now, so this must follow LoadEntData. The curve is
  // closed again inside OutlinePoints before the block is opened here.
  AcGePoint3dArray points = OutlinePoints(plot.GetRefBoundEnt());
  COpenedObject<AcDbBlockReference> ref(id, AcDb::kForRead);
  if (!ref) return 0;
  // A plot without an outline still gets bounds, made of this single point.
  if (points.isEmpty()) points.append(ref->position());
  plot.SetBounds(points);
  return 1;
}

}  // namespace

int LoadSubCatchDataFile(const CString& path,
                         CArray<SysEntity::CEDSubCatchData, SysEntity::CEDSubCatchData&>& records) {
  if (!VoFndBaseU::IsFileExist(path)) return 0;
  auto root = DMTemplateDetail::OpenLibraryRoot(path, true, true);
  if (!root) return 0;
  auto base = root->GetSection(L"DBaseData");
  auto list = base ? base->GetSection(L"Records") : nullptr;
  // A file that loads but has no "Records" still counts as read, so a caller must test the list as
  // well as the result.
  if (!list) return 1;
  // Cleared only now, so the failures above leave the caller's records alone.
  records.RemoveAll();
  SysEntity::ForEachElement(list.get(), L"Record", 0, [&](CXTPPropExchange* element, INT_PTR) {
    // A new record for each element keeps values of one element from carrying over into the next
    // that lacks them.
    SysEntity::CEDSubCatchData record;
    record.DoExchange(element);
    records.Add(record);
  });
  return 1;
}

namespace DMPub {

int GetSubCatchDataDefault(SysEntity::CEDSubCatchData& data) {
  // The argument 1 makes the folder, so the copy below has somewhere to go.
  const CString folder = GetSWMMProjParamPath(1);
  if (folder.IsEmpty()) return 0;
  const CString path = folder + kSurfaceDefaultFile;
  if (!VoFndBaseU::IsFileExist(path)) {
    const CString userFolder = GetUserConfigPath();
    // TRUE makes CopyFileW fail rather than replace an existing file. Its result can be ignored
    // because the load below tests for the file again.
    if (!userFolder.IsEmpty()) CopyFileW(userFolder + kSurfaceDefaultFile, path, TRUE);
  }
  CArray<SysEntity::CEDSubCatchData, SysEntity::CEDSubCatchData&> records;
  if (!LoadSubCatchDataFile(path, records) || records.IsEmpty()) return 0;
  data = records[0];
  return 1;
}

int GetEDSubCatch(const AcDbObjectId& id, SysEntity::CEDSubcatch& plot) {
  SysEntity::CEDSubCatchData runoff;
  // The result is ignored: without default data the plot starts from a freshly constructed record.
  GetSubCatchDataDefault(runoff);
  plot.SetObjectId(id.isValid() ? id : AcDbObjectId());
  // The defaults go in before the load, so that what the stored record holds comes on top of them.
  plot.SetSCData(runoff);
  // Kept for the width step below, which must not override the width of a stored plot.
  const bool stored = LoadEntData(plot, id) == Acad::eOk;
  TakeName(plot, id, SysEntity::eSubcatch);

  CAttrMap attrs;
  if (GetBlockAttr(id, attrs)) {
    // One text serves all the lookups; each value is set only when its own tag is found, so a
    // missing tag keeps what the record already had.
    CString text;
    if (attrs.Lookup(PlotTag::kStormArea, text)) plot.SetArea(_wtof(text));
    // From L/s to m3/s: an attribute of "250" is stored as 0.25.
    if (attrs.Lookup(PlotTag::kStormInflow, text)) plot.SetExtInflow(_wtof(text) / 1000.0);
    if (attrs.Lookup(PlotTag::kStormRunoffCoef, text)) plot.SetRunOffCoef(_wtof(text));
    if (attrs.Lookup(PlotTag::kStormControlRate, text)) plot.SetYearRunOffCtlRate(_wtof(text));
  }
  if (!stored) {
    // Runs after the attributes because it needs the block's area. Area in ha and scale as length
    // over width give the width in metres: 1 ha at scale 4 is sqrt(0.25) x 100 = 50 m, and 50 m x
    // 200 m is again 1 ha. The first test prevents a division by zero, the second a root of a
    // negative number.
    const double scale = plot.GetSCData().GetLHScale();
    if (std::fabs(scale) > 1e-5 && plot.GetArea() / scale > 0) plot.SetWidth(std::sqrt(plot.GetArea() / scale) * 100.0);
  }
  return TakeOutline(plot, id);
}

int GetEDSubCatchWS(const AcDbObjectId& id, SysEntity::CEDSubcatchWS& plot) {
  plot.SetObjectId(id.isValid() ? id : AcDbObjectId());
  LoadEntData(plot, id);
  TakeName(plot, id, SysEntity::eSubcatchWS);

  AttrMap attrs;
  if (GetBlockAttr(id, attrs)) {
    // Works on copies: the flow data is taken out of the sewage data, changed, and both are put
    // back after the loop. Without the two setters at the end the changes would be lost.
    SysEntity::CEDWSData data = plot.GetWSData();
    SysEntity::CEDWSFlowData flow;
    data.GetWSFlowData(flow);
    // Walks all attributes because the tags are compared ignoring case; when two match the same
    // tag, the later one wins.
    for (const auto& [tag, text] : attrs) {
      if (tag.CompareNoCase(PlotTag::kSewageType) == 0) {
        // _wtoi gives 0 for text that does not start with a number, so a blank "TYPE" selects the
        // method by population.
        flow.SetWSFlowCalcMethod(SewageMethodOfType(_wtoi(text)));
      } else if (tag.CompareNoCase(PlotTag::kSewageArea) == 0) {
        plot.SetArea(_wtof(text));
      } else if (tag.CompareNoCase(PlotTag::kSewageParam1) == 0) {
        flow.SetdParm1(_wtof(text));
      } else if (tag.CompareNoCase(PlotTag::kSewageParam2) == 0) {
        flow.SetdParm2(_wtof(text));
      }
    }
    data.SetWSFlowData(flow);
    plot.SetWSData(data);
  }
  return TakeOutline(plot, id);
}

int GetEDSubCatchJS(const AcDbObjectId& id, SysEntity::CEDSubcatchJS& plot) {
  plot.SetObjectId(id.isValid() ? id : AcDbObjectId());
  LoadEntData(plot, id);
  TakeName(plot, id, SysEntity::eSubcatchJS);

  AttrMap attrs;
  if (GetBlockAttr(id, attrs)) {
    for (const auto& [tag, text] : attrs) {
      if (tag.CompareNoCase(PlotTag::kWaterSupplyArea) != 0) continue;
      plot.SetArea(_wtof(text));
      // Stops at the first match, unlike the sewage loop, where a later match overwrites an
      // earlier one.
      break;
    }
  }
  return TakeOutline(plot, id);
}

int GetRainGageBaseData(SysEntity::CEDGage& gage, AcDbEntity* ent) {
  AcDbBlockReference* ref = AcDbBlockReference::cast(ent);
  if (!ref) return 0;
  gage.SetPtPosi(ref->position());
  CAttrMap attrs;
  GetBlockAttr(ref, attrs);
  CString name;
  // LookUp searches ignoring case, unlike the map's own Lookup that the storm plot uses.
  if (LookUp(attrs, PlotTag::kGageName, name)) gage.SetId(name);
  return 0;
}

int GetRainGageBaseData(SysEntity::CEDGage& gage, AcDbObjectId id) {
  // Opened as a plain entity; the pointer form does the cast and ignores anything that is not a
  // block reference.
  COpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
  if (ent) GetRainGageBaseData(gage, ent.get());
  return 0;
}

int SetRainGageBaseData(SysEntity::CEDGage& gage, AcDbEntity* ent) {
  AcDbBlockReference* ref = AcDbBlockReference::cast(ent);
  // Turning away an empty ID keeps the block's name text from being overwritten with nothing.
  if (gage.GetId().IsEmpty() || !ref) return 0;
  CAttrMap attrs;
  attrs.SetAt(PlotTag::kGageName, gage.GetId());
  attrs.SetAt(PlotTag::kGageSeries, gage.GetTseriesName());
  return SetBlockAttr(ref, attrs);
}

int SetRainGageBaseData(SysEntity::CEDGage& gage, AcDbObjectId id) {
  // The block stays open for write until the pointer form has returned; that form does no opening
  // of its own and works on the entity as it is handed over.
  COpenedObject<AcDbBlockReference> ref(id, AcDb::kForWrite);
  if (!ref) return 0;
  return SetRainGageBaseData(gage, ref.get());
}

int GetPipeLineDnSize(CCivilDbPipeline* line, SysEntity::XsectType& shape, double& size1, double& size2,
                      int& barrels) {
  if (!line) return 0;
  // Set before the kind of pipe is known, so lines that are neither circular nor box get their
  // barrels too.
  barrels = line->IsDoublePipe() ? 2 : 1;
  if (const CCivilDbCircularPipe* pipe = CCivilDbCircularPipe::cast(line)) {
    shape = SysEntity::eXsectCircular;
    // The wall counts on both sides: diameter 300 with wall 30 gives 240.
    size1 = pipe->GetDiameter() - 2.0 * pipe->GetWallThickness();
    size2 = 0.0;
  } else if (const CCivilDbBoxPipe* box = CCivilDbBoxPipe::cast(line)) {
    shape = SysEntity::eXsectRectClosed;
    size1 = box->GetWidth();
    size2 = box->GetHeight();
  }
  // Also 1 for a line of another kind, so the caller should give shape and sizes a value
  // beforehand.
  return 1;
}

}  // namespace DMPub
