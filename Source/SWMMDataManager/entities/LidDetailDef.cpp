// LID detail definitions and their structure layers.
#include "entities/LidDetailDef.h"

#include <cmath>

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

using namespace SysEntity;

namespace {

// Hatch scales of two layers are the same within this.
constexpr double kHatchScaleTolerance = 0.00001;

bool SameText(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

}  // namespace

// ---------------------------------------------------------------- CSwmmLIDStructureLayerDef

CSwmmLIDStructureLayerDef::CSwmmLIDStructureLayerDef() : HatchName(L"SOLID"), TreeName(L"树1") {
  // A new layer is hatched in colour index 1, whatever a new colour of the
  // host defaults to (by layer, for one).
  Color.setColorIndex(1);
}

int CSwmmLIDStructureLayerDef::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  PX_String(px, L"ID", ID);
  PX_String(px, L"Desc", Desc);
  PX_Enum(px, L"StructureLayerType", m_StructureLayerType);
  PX_Enum(px, L"CalcTypeStructureLayer", m_CalcTypeStructureLayer);
  VoFndBaseU::ExchangeYesNo(px, L"bIsDrawHatch", bIsDrawHatch, 0);
  PX_String(px, L"HatchName", HatchName);
  int colorIndex = Color.colorIndex();
  if (PX_Int(px, L"Color", colorIndex) && px->IsLoading()) Color.setColorIndex(colorIndex);
  PX_Double(px, L"HatchScale", HatchScale);
  VoFndBaseU::ExchangeYesNo(px, L"bIsDrawTree", bIsDrawTree, 0);
  PX_String(px, L"TreeName", TreeName);
  PX_Enum(px, L"ArrangeMode", m_ArrangeMode);
  return 1;
}

Acad::ErrorStatus CSwmmLIDStructureLayerDef::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeString(ID);
  filer->writeString(Desc);
  filer->writeInt32(m_StructureLayerType);
  filer->writeInt32(m_CalcTypeStructureLayer);
  filer->writeInt32(bIsDrawHatch);
  filer->writeString(HatchName);
  filer->writeInt32(Color.colorIndex());
  filer->writeDouble(HatchScale);
  filer->writeInt32(bIsDrawTree);
  filer->writeString(TreeName);
  filer->writeInt32(m_ArrangeMode);
  return filer->filerStatus();
}

Acad::ErrorStatus CSwmmLIDStructureLayerDef::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version); es != Acad::eOk) return es;
  ReadValue(filer, ID);
  ReadValue(filer, Desc);
  ReadInt32As(filer, m_StructureLayerType);
  ReadInt32As(filer, m_CalcTypeStructureLayer);
  ReadValue(filer, bIsDrawHatch);
  ReadValue(filer, HatchName);
  Adesk::Int32 colorIndex = 0;
  if (ReadValue(filer, colorIndex) == Acad::eOk) Color.setColorIndex(colorIndex);
  ReadValue(filer, HatchScale);
  ReadValue(filer, bIsDrawTree);
  ReadValue(filer, TreeName);
  ReadInt32As(filer, m_ArrangeMode);
  return filer->filerStatus();
}

bool CSwmmLIDStructureLayerDef::operator==(const CSwmmLIDStructureLayerDef& other) const {
  return SameText(ID, other.ID) && SameText(Desc, other.Desc) && SameText(HatchName, other.HatchName) &&
         SameText(TreeName, other.TreeName) && m_StructureLayerType == other.m_StructureLayerType &&
         m_CalcTypeStructureLayer == other.m_CalcTypeStructureLayer && bIsDrawHatch == other.bIsDrawHatch &&
         bIsDrawTree == other.bIsDrawTree && m_ArrangeMode == other.m_ArrangeMode && Color == other.Color &&
         std::fabs(HatchScale - other.HatchScale) <= kHatchScaleTolerance && NearlyEqual(Height, other.Height);
}

// ---------------------------------------------------------------- parameter structures

int GreenRoofDetailParm::DoExchange(CXTPPropExchange* px) {
  return PX_ChildSection(px, L"GreenRoofDetailParm", [this](CXTPPropExchange* s) {
    PX_Double(s, L"Width", Width);
    PX_Double(s, L"Slope", Slope);
    PX_Int(s, L"SustainType", SustainType);
  });
}

bool GreenRoofDetailParm::operator!=(const GreenRoofDetailParm& other) const {
  return SustainType != other.SustainType || !NearlyEqual(Width, other.Width) || !NearlyEqual(Slope, other.Slope);
}

int PerviousPavementDetailParm::DoExchange(CXTPPropExchange* px) {
  return PX_ChildSection(px, L"PerviousPavementDetailParam",
                           [this](CXTPPropExchange* s) { PX_Double(s, L"Width", Width); });
}

bool PerviousPavementDetailParm::operator!=(const PerviousPavementDetailParm& other) const {
  return !NearlyEqual(Width, other.Width);
}

int GrassSwaleDetailParm::DoExchange(CXTPPropExchange* px) {
  return PX_ChildSection(px, L"GrassSwaleDetailParam", [this](CXTPPropExchange* s) {
    PX_Int(s, L"Shape", Shape);
    PX_Double(s, L"Width", Width);
    PX_Double(s, L"Slope", Slope);
  });
}

bool GrassSwaleDetailParm::operator!=(const GrassSwaleDetailParm& other) const {
  return Shape != other.Shape || !NearlyEqual(Width, other.Width) || !NearlyEqual(Slope, other.Slope);
}

int TreePoolDetailParm::DoExchange(CXTPPropExchange* px) {
  return PX_ChildSection(px, L"TreePoolDetailParam", [this](CXTPPropExchange* s) {
    PX_Int(s, L"Shape", Shape);
    PX_Double(s, L"Width", Width);
    PX_Double(s, L"Slope", Slope);
    PX_Int(s, L"HasKerb", HasKerb);
    PX_Double(s, L"KerbHeight", KerbHeight);
    PX_Double(s, L"KerbWidth", KerbWidth);
    PX_Double(s, L"UpRoadHei", UpRoadHei);
  });
}

bool TreePoolDetailParm::operator!=(const TreePoolDetailParm& other) const {
  return Shape != other.Shape || HasKerb != other.HasKerb || !NearlyEqual(Width, other.Width) ||
         !NearlyEqual(Slope, other.Slope) || !NearlyEqual(KerbHeight, other.KerbHeight) ||
         !NearlyEqual(KerbWidth, other.KerbWidth) || !NearlyEqual(UpRoadHei, other.UpRoadHei);
}

int PipeParm::DoExchange(CXTPPropExchange* px) {
  return PX_ChildSection(px, L"PipeParam", [this](CXTPPropExchange* s) {
    PX_Int(s, L"HasPipe", HasPipe);
    PX_Double(s, L"Size", Size);
    PX_String(s, L"StructureLayer", StructureLayer);
  });
}

bool PipeParm::operator!=(const PipeParm& other) const {
  return HasPipe != other.HasPipe || !NearlyEqual(Size, other.Size) || !SameText(StructureLayer, other.StructureLayer);
}

// ---------------------------------------------------------------- CSwmmLIDDetailDef

void CSwmmLIDDetailDef::GetStruLayerData(CArray<CSwmmLIDStructureLayerDef>& out) const { out.Append(m_StruLayers); }

void CSwmmLIDDetailDef::SetStruLayerData(const CArray<CSwmmLIDStructureLayerDef>& in) { m_StruLayers.Copy(in); }

void CSwmmLIDDetailDef::UpdateStruLayerData(const CArray<CSwmmLIDStructureLayerDef>& in) {
  for (CSwmmLIDStructureLayerDef& own : m_StruLayers) {
    for (const CSwmmLIDStructureLayerDef& library : in) {
      if (!SameText(own.GetID(), library.GetID())) continue;
      const double height = own.GetHeight();
      own = library;
      own.SetHeight(height);
      break;
    }
  }
}

int CSwmmLIDDetailDef::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  PX_String(px, L"ID", ID);
  PX_Enum(px, L"LIDType", LidType);
  PX_Int(px, L"IsGreenRoof", m_IsGreenRoof);
  m_GreenRoof.DoExchange(px);
  m_PerviousPavement.DoExchange(px);
  m_GrassSwale.DoExchange(px);
  m_TreePool.DoExchange(px);
  m_Pipe.DoExchange(px);

  auto section = px->GetSection(L"StructureLayers");
  if (!section) return 1;
  const bool storing = px->IsStoring();
  ForEachElement(section.get(), L"StructureLayer", m_StruLayers.GetSize(), [&](CXTPPropExchange* element, INT_PTR i) {
    CString name = storing ? m_StruLayers[i].GetID() : CString();
    double height = storing ? m_StruLayers[i].GetHeight() : 0.0;
    PX_String(element, L"Name", name);
    PX_Double(element, L"Height", height);
    if (storing) return;
    CSwmmLIDStructureLayerDef layer;
    layer.SetID(name);
    layer.SetHeight(height);
    m_StruLayers.Add(layer);
  });
  return 1;
}

bool CSwmmLIDDetailDef::operator==(const CSwmmLIDDetailDef& other) const {
  if (!SameText(ID, other.ID) || LidType != other.LidType || m_IsGreenRoof != other.m_IsGreenRoof) return false;
  if (m_GreenRoof != other.m_GreenRoof || m_PerviousPavement != other.m_PerviousPavement ||
      m_GrassSwale != other.m_GrassSwale || m_TreePool != other.m_TreePool || m_Pipe != other.m_Pipe) {
    return false;
  }
  if (m_StruLayers.GetSize() != other.m_StruLayers.GetSize()) return false;
  for (INT_PTR i = 0; i < m_StruLayers.GetSize(); ++i) {
    if (m_StruLayers[i] != other.m_StruLayers[i]) return false;
  }
  return true;
}
