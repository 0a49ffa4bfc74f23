// The item value interface and the subcatchment helpers answered with the
// system data library.
#include "services/ItemValue.h"

#include <cmath>
#include <memory>

#include "Arx/AcEdHost.h"
#include "DMTemplate.h"
#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Win/Numbers.h"
#include "entities/EntLookup.h"
#include "entities/Link.h"
#include "services/DMPubBlockAttr.h"
#include "services/DMPubDrawing.h"
#include "services/DMPubPlotReaders.h"
#include "services/DictOpera2.h"
#include "services/EntDataIO.h"
#include "services/OpenedObject.h"
#include "services/SysData.h"

namespace {

using SysEntity::CEDLidEdit;
using SysEntity::CEDSubcatch;

constexpr double kCoverTolerance = 0.0001;
constexpr double kSquareMetresPerHectare = 10000.0;

int RefuseKind(int kind) {
  acutPrintf(L"\n不支持的类型输入 %d", kind);
  return kItemValueRefused;
}

// The number in the block's "DHSMJ" attribute (ha); 0 without it.
double PlotArea(const AcDbObjectId& id) {
  DMPub::CAttrMap attrs;
  CString text;
  if (!DMPub::GetBlockAttr(id, attrs) || !attrs.Lookup(DMPub::PlotTag::kStormArea, text)) return 0.0;
  return _wtof(text);
}

// The library's working control that a usage names; null when it has none.
const SysEntity::CEDLidControl* LibraryControl(const CEDLidEdit& usage) {
  const CArray<SysEntity::CEDLidControl>& controls = AfxGetSysData()->m_arrLidControl;
  const int index = SysEntity::FindLidControlByName(controls, usage.GetsLidcontrl());
  return index < 0 ? nullptr : &controls[index];
}

// A usage whose drain-to the helpers look after: its control is in the
// library and is of a LID type other than 4 and 5.
bool KeepsDrainTo(const CEDLidEdit& usage) {
  const SysEntity::CEDLidControl* control = LibraryControl(usage);
  if (!control) return false;
  const SysEntity::LidTypes type = control->GetlidType();
  return type != SysEntity::eLidVegSwale && type != SysEntity::eLidBioRetention5;
}

// Whether a usage with bIs 0 covers a plot of `area` ha.
bool CoversPlot(const CEDLidEdit& usage, double area) {
  const double units = usage.GetnRepUnits();
  const double value = usage.GetdUnitArea();
  const double areaM2 = area * kSquareMetresPerHectare;
  switch (usage.GetIsRecArea()) {
    case SysEntity::eLidUnitPercent:
      return std::fabs(value - 100.0) <= kCoverTolerance;
    case SysEntity::eLidUnitArea:
      return std::fabs(areaM2 - units * value) <= kCoverTolerance;
    case SysEntity::eLidUnitVolume: {
      const SysEntity::CEDLidControl* control = LibraryControl(usage);
      const double height = control ? control->GetStorage().Gethight() / 1000.0 : 1.0;
      return std::fabs(areaM2 - units * value / height) <= kCoverTolerance;
    }
    default:
      return false;
  }
}

// Whether the object holds a record under the entity key that does not read
// as a storm plot's (a newer layout, a record cut short, an entry that is no
// record), or cannot be looked at: such a record is never written over.
bool HoldsUnreadableRecord(const AcDbObjectId& id) {
  CEDSubcatch stored;
  const Acad::ErrorStatus es = LoadEntData(stored, id);
  return es != Acad::eOk && es != Acad::eKeyNotFound;
}

// The record stored on the object under the entity key, read raw into the
// memory filer `values`; false when there is none.
bool ReadStoredValues(const AcDbObjectId& id, AcDbDwgFiler* values) {
  COpenedObject<AcDbObject> obj(id, AcDb::kForRead);
  return obj && VoAcadBase::ReadObjectData(obj.get(), kEntDataKey, values) == Acad::eOk;
}

// Puts the raw record back (or, when there was none, removes what is there).
void RestoreStoredValues(const AcDbObjectId& id, bool hadRecord, AcDbDwgFiler* values) {
  if (!hadRecord) {
    CDictOpera2::RecordClearEntData(id, 0, 1);
    return;
  }
  COpenedObject<AcDbObject> obj(id, AcDb::kForWrite);
  if (obj) VoAcadBase::WriteObjectData(obj.get(), kEntDataKey, values);
}

// The new usage that puts a control on a whole plot.
CEDLidEdit WholePlotUsage(CString control, double area) {
  CEDLidEdit usage;
  usage.SetsLidcontrl(control.Trim());
  usage.SetnRepUnits(1);
  usage.SetbIs(1);
  usage.SetdUnitArea(100.0, SysEntity::eLidUnitPercent);
  usage.SetdPercent(100.0);
  usage.SetdWidth(std::fabs(area) <= 0.001 ? 100.0 : std::sqrt(area * kSquareMetresPerHectare));
  return usage;
}

// Marks the plot and stores its record. The record is stored once before
// the mark (which erases the stored record), so that a store that cannot
// succeed leaves the drawing as it was; a later failure puts the record
// read at the start back.
int StorePlot(const AcDbObjectId& id, SysEntity::ZelTypeDef kind, const CEDSubcatch& plot) {
  const std::unique_ptr<AcDbDwgFiler> before = MakeMemFiler(id.database());
  if (!before) return kItemValueRefused;
  const bool hadRecord = ReadStoredValues(id, before.get());
  if (SaveEntData(plot, id) != Acad::eOk) return kItemValueRefused;
  if (!CDictOpera2::RecordSetEntType(id, kind) || SaveEntData(plot, id) != Acad::eOk) {
    RestoreStoredValues(id, hadRecord, before.get());
    return kItemValueRefused;
  }
  return kItemValueDone;
}

// Reads the record stored on the object into `record` (left at what it was
// when the object does not open or holds none).
template <class T>
void ReadStored(const AcDbObjectId& id, T& record) {
  COpenedObject<AcDbObject> obj(id, AcDb::kForRead);
  if (obj) ReadEntData(record, obj.get());
}

int ReadConduitTransect(const AcDbObjectId& id, CString& value) {
  SysEntity::CEDLink conduit;
  conduit.SetObjectId(id);
  ReadStored(id, conduit);
  value = conduit.GetxsectClass().GetTransSect();
  return kItemValueDone;
}

int ReadPlotLidControl(const AcDbObjectId& id, CString& value) {
  CEDSubcatch plot;
  plot.SetObjectId(id);
  ReadStored(id, plot);
  CArray<CEDLidEdit> usages;
  plot.GetlidEditArr(usages);
  if (usages.IsEmpty()) return kItemValueUnknown;
  if (usages.GetSize() > 1) return kItemValueNotSingle;
  const CEDLidEdit& usage = usages[0];
  if (usage.GetbIs() == 0 && !CoversPlot(usage, PlotArea(id))) return kItemValueNotSingle;
  value = usage.GetsLidcontrl();
  return kItemValueDone;
}

template <class Array>
bool HasPercentages(const Array& usages) {
  double sum = 0.0;
  for (INT_PTR i = 0; i < usages.GetSize(); ++i) sum += usages[i].GetPercent();
  return std::fabs(sum - 0.0) > 0.001;
}

// Applies `change` to every usage whose drain-to the helpers look after.
template <class Change>
void ChangeDrainTo(CEDSubcatch& sub, Change&& change) {
  CArray<CEDLidEdit> usages;
  sub.GetlidEditArr(usages);
  for (INT_PTR i = 0; i < usages.GetSize(); ++i) {
    if (KeepsDrainTo(usages[i])) change(usages[i]);
  }
  sub.SetlidEditArr(usages);
}

}  // namespace

extern "C" int SWMMGetCurEntiyDataValue(AcDbObjectId id, int kind, CString& value) {
  if (!id.isValid()) return kItemValueRefused;
  SysEntity::ZelTypeDef modelKind = SysEntity::kNoType;
  if (!DMPub::GetEntityTypeDef(id, modelKind)) return kItemValueUnknown;
  switch (kind) {
    case SysEntity::eLink:
      if (modelKind != SysEntity::eLink) return kItemValueRefused;
      return ReadConduitTransect(id, value);
    case SysEntity::eLidControl:
      if (modelKind != SysEntity::eSubcatch) return kItemValueRefused;
      return ReadPlotLidControl(id, value);
    default:
      return RefuseKind(kind);
  }
}

namespace DMPub {

bool CheckHasTraUnderSurface(
    const CArray<SysEntity::CEDTraditionUnderlyingSurfaceEdit, SysEntity::CEDTraditionUnderlyingSurfaceEdit&>& usages) {
  return HasPercentages(usages);
}

bool CheckHasTraUnderSurface(const CArray<SysEntity::CEDTraditionUnderlyingSurfaceEdit>& usages) {
  return HasPercentages(usages);
}

bool IsPollute(const CString& name) { return SysEntity::FindEntByName(AfxGetSysData()->m_arrPollut, name) >= 0; }

int GetItemDataNameLists(int kind, CStringArray& names, int) {
  names.RemoveAll();
  switch (kind) {
    case SysEntity::eTranSecttion: {
      CString path = CSysData::GetTypeCalcEntsFile(SysEntity::eTranSecttion, 1);
      if (!VoFndBaseU::IsFileExist(path)) path = CSysData::GetTypeCalcEntsFile(SysEntity::eTranSecttion, 0);
      CArray<SysEntity::CEDTransSection> transects;
      CString defItem;
      ExchangeEntsXml(path, SysEntity::eTranSecttion, transects, defItem, 1);
      for (INT_PTR i = 0; i < transects.GetSize(); ++i) names.Add(transects[i].GetId());
      return kItemValueDone;
    }
    case SysEntity::eLidControl:
      AfxGetSysData()->GetTypeEnts(SysEntity::eLidControl, names);
      return kItemValueDone;
    case SysEntity::eTimeSeries:
      return kItemValueDone;
    default:
      return RefuseKind(kind);
  }
}

int SetCurEntiyDataValue(AcDbObjectId id, int kind, CString value, int) {
  if (!id.isValid()) return kItemValueRefused;
  SysEntity::ZelTypeDef modelKind = SysEntity::kNoType;
  if (!GetEntityTypeDef(id, modelKind)) return kItemValueUnknown;
  if (kind != SysEntity::eLidControl) return RefuseKind(kind);
  if (modelKind != SysEntity::eSubcatch) return kItemValueRefused;
  if (HoldsUnreadableRecord(id)) return kItemValueRefused;

  CEDSubcatch plot;
  plot.SetObjectId(id);
  if (!GetEDSubCatch(id, plot)) {
    SysEntity::CEDSubCatchData defaults;
    if (GetSubCatchDataDefault(defaults)) plot.SetSCData(defaults);
  }
  CArray<CEDLidEdit> usages;
  plot.GetlidEditArr(usages);
  if (usages.GetSize() > 1) return kItemValueRefused;

  value.TrimRight();
  if (value.IsEmpty()) {
    usages.RemoveAll();
  } else {
    if (SysEntity::FindLidControlByName(AfxGetSysData()->m_arrLidControl, value) < 0) return kItemValueRefused;
    if (usages.IsEmpty()) {
      CEDLidEdit usage = WholePlotUsage(value, PlotArea(id));
      usages.Add(usage);
    } else {
      usages[0].SetsLidcontrl(value);
    }
  }
  plot.SetlidEditArr(usages);
  return StorePlot(id, modelKind, plot);
}

int SetSubCatchLidDrainFlow(const CString& node, SysEntity::CEDSubcatch& sub) {
  ChangeDrainTo(sub, [&](CEDLidEdit& usage) { usage.SetDrainTo(node); });
  return 1;
}

int GetSubCatchLidDrainFlow(const SysEntity::CEDSubcatch& sub, CString& node) {
  node.Empty();
  CArray<CEDLidEdit> usages;
  sub.GetlidEditArr(usages);
  for (INT_PTR i = 0; i < usages.GetSize(); ++i) {
    if (!KeepsDrainTo(usages[i])) continue;
    node = usages[i].GetDrainTo();
    break;
  }
  return node.IsEmpty() ? 0 : 1;
}

int ClearSubCatchLidDrainFlow(SysEntity::CEDSubcatch& sub) {
  ChangeDrainTo(sub, [](CEDLidEdit& usage) { usage.SetDrainTo(CString()); });
  return 1;
}

}  // namespace DMPub
