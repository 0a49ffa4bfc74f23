// LID detail definitions and their structure layers.
#include "entities/LidDetailDef.h"

#include <cmath>

#include "entities/FieldList.h"

using namespace SysEntity;

namespace {

// Hatch scales of two layers are the same within this.
constexpr double kHatchScaleTolerance = 0.00001;

// Only case is ignored: "Soil" matches "SOIL", but "Soil " with a trailing space does not.
bool SameText(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

}  // namespace

// ---------------------------------------------------------------- CSwmmLIDStructureLayerDef

CSwmmLIDStructureLayerDef::CSwmmLIDStructureLayerDef() = default;

int CSwmmLIDStructureLayerDef::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  // Fields marks Height as not exchanged, so a caller that needs it must carry it separately, as
  // CSwmmLIDDetailDef::DoExchange does.
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CSwmmLIDStructureLayerDef::DwgOutFields(AcDbDwgFiler* filer) const {
  // The record follows the order of the visits in Fields, so reordering them there changes the
  // drawing format.
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CSwmmLIDStructureLayerDef::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadVersioned(filer, *this);
}

bool CSwmmLIDStructureLayerDef::operator==(const CSwmmLIDStructureLayerDef& other) const {
  // Fields excludes HatchScale from the general comparison because its 0.001 tolerance is too
  // coarse for a scale: 1.0 and 1.0005 would pass there but differ here. A NaN scale makes a layer
  // unequal even to itself.
  return FieldList::Equal(*this, other) && std::fabs(HatchScale - other.HatchScale) <= kHatchScaleTolerance;
}

// ---------------------------------------------------------------- parameter structures

namespace {

// A parameter structure's fields in the child section `key` of the exchange.
template <class Parm>
int ExchangeInSection(CXTPPropExchange* px, LPCTSTR key, Parm& parm) {
  // The fields go to the child section, not to px, so names that several structures share, such as
  // "Width", do not collide within one detail.
  return PX_ChildSection(px, key, [&parm](CXTPPropExchange* s) { FieldList::Exchange(s, parm); });
}

}  // namespace

int GreenRoofDetailParm::DoExchange(CXTPPropExchange* px) {
  return ExchangeInSection(px, L"GreenRoofDetailParm", *this);
}

bool GreenRoofDetailParm::operator!=(const GreenRoofDetailParm& other) const {
  return !FieldList::Equal(*this, other);
}

int PerviousPavementDetailParm::DoExchange(CXTPPropExchange* px) {
  return ExchangeInSection(px, L"PerviousPavementDetailParam", *this);
}

bool PerviousPavementDetailParm::operator!=(const PerviousPavementDetailParm& other) const {
  return !FieldList::Equal(*this, other);
}

int GrassSwaleDetailParm::DoExchange(CXTPPropExchange* px) {
  return ExchangeInSection(px, L"GrassSwaleDetailParam", *this);
}

bool GrassSwaleDetailParm::operator!=(const GrassSwaleDetailParm& other) const {
  return !FieldList::Equal(*this, other);
}

int TreePoolDetailParm::DoExchange(CXTPPropExchange* px) { return ExchangeInSection(px, L"TreePoolDetailParam", *this); }

bool TreePoolDetailParm::operator!=(const TreePoolDetailParm& other) const { return !FieldList::Equal(*this, other); }

int PipeParm::DoExchange(CXTPPropExchange* px) { return ExchangeInSection(px, L"PipeParam", *this); }

bool PipeParm::operator!=(const PipeParm& other) const { return !FieldList::Equal(*this, other); }

// ---------------------------------------------------------------- CSwmmLIDDetailDef

void CSwmmLIDDetailDef::GetStruLayerData(CArray<CSwmmLIDStructureLayerDef>& out) const { out.Append(m_StruLayers); }

void CSwmmLIDDetailDef::SetStruLayerData(const CArray<CSwmmLIDStructureLayerDef>& in) { m_StruLayers.Copy(in); }

void CSwmmLIDDetailDef::UpdateStruLayerData(const CArray<CSwmmLIDStructureLayerDef>& in) {
  for (CSwmmLIDStructureLayerDef& own : m_StruLayers) {
    for (const CSwmmLIDStructureLayerDef& library : in) {
      if (!SameText(own.GetID(), library.GetID())) continue;
      // The assignment below overwrites the whole layer, height included, so the detail's own
      // height is saved first. An own "Soil" of height 300 matched by a library "SOIL" of height 0
      // ends up named "SOIL", with the library's style and height 300.
      const double height = own.GetHeight();
      own = library;
      own.SetHeight(height);
      break;
    }
  }
}

int CSwmmLIDDetailDef::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  // The parameter structures and layers are marked kNotExchanged and are skipped here, hence the
  // separate steps below.
  FieldList::Exchange(px, *this);
  m_GreenRoof.DoExchange(px);
  m_PerviousPavement.DoExchange(px);
  m_GrassSwale.DoExchange(px);
  m_TreePool.DoExchange(px);
  m_Pipe.DoExchange(px);

  auto section = px->GetSection(L"StructureLayers");
  // The fields and parameters have already been exchanged by now, so a missing layer section still
  // counts as success and leaves the layers untouched.
  if (!section) return 1;
  const bool storing = px->IsStoring();
  ForEachElement(section.get(), L"StructureLayer", m_StruLayers.GetSize(), [&](CXTPPropExchange* element, INT_PTR i) {
    // The index is used only when storing; on loading it counts stored elements, not layers
    // already held.
    CString name = storing ? m_StruLayers[i].GetID() : CString();
    double height = storing ? m_StruLayers[i].GetHeight() : 0.0;
    PX_String(element, L"Name", name);
    PX_Double(element, L"Height", height);
    if (storing) return;
    CSwmmLIDStructureLayerDef layer;
    layer.SetID(name);
    layer.SetHeight(height);
    // Existing layers are not cleared: loading three elements into a detail that holds two layers
    // gives five.
    m_StruLayers.Add(layer);
  });
  return 1;
}

// kNotExchanged does not exclude a field from comparison, so parameters and layers count here,
// including layer styles that DoExchange does not store.
bool CSwmmLIDDetailDef::operator==(const CSwmmLIDDetailDef& other) const { return FieldList::Equal(*this, other); }
