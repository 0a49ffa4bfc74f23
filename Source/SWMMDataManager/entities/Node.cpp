// The nodes of the drainage network.
#include "entities/Node.h"

#include <utility>

#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

namespace {

// The last versions written with the older node and storage layouts.
constexpr Adesk::UInt32 kDwgVersion100007 = 100007;  // one external and one dry-weather inflow
constexpr Adesk::UInt32 kDwgVersion100009 = 100009;  // storage without the terminal-storage values

}  // namespace

// ---------------------------------------------------------------- CNode

CNode::CNode() = default;

CNode::CNode(const CNode& other) : CEntDataBase() { *this = other; }

CNode::CNode(CNode&& other) noexcept
    : CEntDataBase(other),
      ptPosi(other.ptPosi),
      ExtInflow(std::move(other.ExtInflow)),
      DwfInflow(std::move(other.DwfInflow)),
      RdiiInflow(std::move(other.RdiiInflow)),
      Treatments(std::move(other.Treatments)),
      invertElev(other.invertElev) {}

CNode::~CNode() = default;

CNode& CNode::operator=(const CNode& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  ptPosi = other.ptPosi;
  ExtInflow = other.ExtInflow;  // each item a default, then assigned
  DwfInflow = other.DwfInflow;
  RdiiInflow = other.RdiiInflow;  // all or nothing
  Treatments = other.Treatments;
  invertElev = other.invertElev;
  return *this;
}

bool CNode::GetExtInflowArr(CArray<CExtInflow>& arr) const {
  arr = ExtInflow;
  return true;
}

bool CNode::GetDwfInflowArr(CArray<CDwfInflow>& arr) const {
  arr = DwfInflow;
  return true;
}

int CNode::GetTreatmentArr(CArray<CTreatment>& arr) const {
  arr = Treatments;
  return static_cast<int>(arr.GetSize());
}

bool CNode::SetRdiiInflow(const CRdiiInflow& rdii) {
  RdiiInflow = rdii;
  return true;
}

bool CNode::SetExtInflowArr(const CArray<CExtInflow>& arr) {
  ExtInflow = arr;
  return true;
}

bool CNode::SetDwfInflowArr(const CArray<CDwfInflow>& arr) {
  DwfInflow = arr;
  return true;
}

bool CNode::SetTreatmentArr(const CArray<CTreatment>& arr) {
  Treatments = arr;
  return true;
}

int CNode::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  VoAcadBase::PX_Point(px, L"ptPosi", ptPosi);
  PX_Double(px, L"invertElev", invertElev);
  PX_Records(px, L"ExtInflow", ExtInflow);
  PX_Records(px, L"DwfInflow", DwfInflow);
  PX_ChildSection(px, L"RdiiInflow", [this](CXTPPropExchange* s) { RdiiInflow.DoExchange(s); });
  PX_Records(px, L"Treatments", Treatments);
  return 1;
}

Acad::ErrorStatus CNode::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  WriteRecordBlocks(filer, ExtInflow);
  WriteRecordBlocks(filer, DwfInflow);
  RdiiInflow.DwgOutFields(filer);
  WriteRecordBlocks(filer, Treatments);
  filer->writeDouble(invertElev);
  return filer->filerStatus();
}

Acad::ErrorStatus CNode::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  return version <= kDwgVersion100007 ? DwgInFieldsV100007(filer) : DwgInFieldsCurrent(filer);
}

Acad::ErrorStatus CNode::DwgInFieldsV100007(AcDbDwgFiler* filer) {
  // One inflow of each kind, appended by assignment.
  CExtInflow ext;
  Acad::ErrorStatus es = ext.DwgInFields(filer);
  if (es != Acad::eOk) return es;
  CExtInflow extAppended;
  extAppended = ext;
  ExtInflow.Add(extAppended);

  CDwfInflow dwf;
  es = dwf.DwgInFields(filer);
  if (es != Acad::eOk) return es;
  CDwfInflow dwfAppended;
  dwfAppended = dwf;
  DwfInflow.Add(dwfAppended);

  es = ReadNested(filer, RdiiInflow);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, Treatments);
  if (es != Acad::eOk) return es;
  ReadInvertElev(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CNode::DwgInFieldsCurrent(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = ReadRecordBlocks(filer, ExtInflow);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, DwfInflow);
  if (es != Acad::eOk) return es;
  es = ReadNested(filer, RdiiInflow);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, Treatments);
  if (es != Acad::eOk) return es;
  ReadInvertElev(filer);
  return filer->filerStatus();
}

void CNode::ReadInvertElev(AcDbDwgFiler* filer) {
  double stored = 0.0;
  if (ReadValue(filer, stored) != Acad::eOk) return;
  // Junctions and outfalls take their invert from the drawing object.
  if (eType == eStorage || eType == eDivider) invertElev = stored;
}

// ---------------------------------------------------------------- CEDNode

CEDNode::CEDNode() { eType = eNode; }

CEDNode::CEDNode(const CEDNode& other) : CNode() { *this = other; }

CEDNode::CEDNode(CEDNode&& other) noexcept : CNode(std::move(other)) { CopyFields(other); }

CEDNode::~CEDNode() = default;

CEDNode& CEDNode::operator=(const CEDNode& other) {
  if (this == &other) return *this;
  CNode::operator=(other);
  CopyFields(other);
  return *this;
}

void CEDNode::CopyFields(const CEDNode& other) {
  fullDepth = other.fullDepth;
  initDepth = other.initDepth;
  surDepth = other.surDepth;
  pondedArea = other.pondedArea;
}

int CEDNode::DoExchange(CXTPPropExchange* px) {
  if (CNode::DoExchange(px) == 0) return 0;
  PX_Double(px, L"fullDepth", fullDepth);
  PX_Double(px, L"initDepth", initDepth);
  PX_Double(px, L"surDepth", surDepth);
  PX_Double(px, L"pondedArea", pondedArea);
  return 1;
}

Acad::ErrorStatus CEDNode::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CNode>(filer, *this);
  if (es != Acad::eOk) return es;
  for (double v : {fullDepth, initDepth, surDepth, pondedArea}) filer->writeDouble(v);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDNode::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CNode>(filer, *this, version);
  if (es != Acad::eOk) return es;
  SkipDoubles(filer);  // a junction's full depth comes from its drawing object
  ReadValue(filer, initDepth);
  ReadValue(filer, surDepth);
  ReadValue(filer, pondedArea);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDOutfall

CEDOutfall::CEDOutfall() : tideCurve(L"*"), stageSeries(L"*") { eType = eOutfall; }

CEDOutfall::CEDOutfall(const CEDOutfall& other) : CNode() { *this = other; }

CEDOutfall::CEDOutfall(CEDOutfall&& other) noexcept : CNode(std::move(other)) { CopyFields(other); }

CEDOutfall::~CEDOutfall() = default;

CEDOutfall& CEDOutfall::operator=(const CEDOutfall& other) {
  if (this == &other) return *this;
  CNode::operator=(other);
  CopyFields(other);
  return *this;
}

void CEDOutfall::CopyFields(const CEDOutfall& other) {
  hasFlapGate = other.hasFlapGate;
  type = other.type;
  fixedStage = other.fixedStage;
  tideCurve = other.tideCurve;
  stageSeries = other.stageSeries;
}

bool CEDOutfall::SetTideCurve(CString name) {
  tideCurve = TrimmedText(name);
  return true;
}

bool CEDOutfall::SetStageSeries(CString name) {
  stageSeries = TrimmedText(name);
  return true;
}

int CEDOutfall::DoExchange(CXTPPropExchange* px) {
  if (CNode::DoExchange(px) == 0) return 0;
  VoFndBaseU::ExchangeYesNo(px, L"hasFlapGate", hasFlapGate, 0);
  PX_Enum(px, L"type", type);
  PX_Double(px, L"fixedStage", fixedStage);
  PX_TrimmedString(px, L"tideCurve", tideCurve);
  PX_TrimmedString(px, L"stageSeries", stageSeries);
  return 1;
}

Acad::ErrorStatus CEDOutfall::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CNode>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(hasFlapGate);
  filer->writeInt32(type);
  filer->writeDouble(fixedStage);
  filer->writeString(tideCurve);
  filer->writeString(stageSeries);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDOutfall::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CNode>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, hasFlapGate);
  ReadInt32As(filer, type);
  ReadValue(filer, fixedStage);
  ReadValue(filer, tideCurve);
  ReadValue(filer, stageSeries);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDDivider

CEDDivider::CEDDivider() : link(L"*"), flowCurve(L"*") { eType = eDivider; }

CEDDivider::CEDDivider(const CEDDivider& other) : CNode() { *this = other; }

CEDDivider::CEDDivider(CEDDivider&& other) noexcept : CNode(std::move(other)) { CopyFields(other); }

CEDDivider::~CEDDivider() = default;

CEDDivider& CEDDivider::operator=(const CEDDivider& other) {
  if (this == &other) return *this;
  CNode::operator=(other);
  CopyFields(other);
  return *this;
}

void CEDDivider::CopyFields(const CEDDivider& other) {
  fullDepth = other.fullDepth;
  initDepth = other.initDepth;
  surDepth = other.surDepth;
  pondedArea = other.pondedArea;
  link = other.link;
  type = other.type;
  CutFlow = other.CutFlow;
  flowCurve = other.flowCurve;
  qMin = other.qMin;
  dhMax = other.dhMax;
  cWeir = other.cWeir;
}

bool CEDDivider::Setlink(CString name) {
  link = TrimmedText(name);
  return true;
}

bool CEDDivider::SetFlowCurve(CString name) {
  flowCurve = TrimmedText(name);
  return true;
}

int CEDDivider::DoExchange(CXTPPropExchange* px) {
  if (CNode::DoExchange(px) == 0) return 0;
  PX_Double(px, L"fullDepth", fullDepth);
  PX_Double(px, L"initDepth", initDepth);
  PX_Double(px, L"surDepth", surDepth);
  PX_Double(px, L"pondedArea", pondedArea);
  PX_TrimmedString(px, L"link", link);
  PX_Enum(px, L"type", type);
  PX_Double(px, L"CutFlow", CutFlow);
  PX_TrimmedString(px, L"flowCurve", flowCurve);
  PX_Double(px, L"qMin", qMin);
  PX_Double(px, L"dhMax", dhMax);
  PX_Double(px, L"cWeir", cWeir);
  return 1;
}

Acad::ErrorStatus CEDDivider::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CNode>(filer, *this);
  if (es != Acad::eOk) return es;
  for (double v : {fullDepth, initDepth, surDepth, pondedArea}) filer->writeDouble(v);
  filer->writeString(link);
  filer->writeInt32(type);
  filer->writeDouble(CutFlow);
  filer->writeString(flowCurve);
  for (double v : {qMin, dhMax, cWeir}) filer->writeDouble(v);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDDivider::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CNode>(filer, *this, version);
  if (es != Acad::eOk) return es;
  for (double* v : {&fullDepth, &initDepth, &surDepth, &pondedArea}) ReadValue(filer, *v);
  ReadValue(filer, link);
  ReadInt32As(filer, type);
  ReadValue(filer, CutFlow);
  ReadValue(filer, flowCurve);
  for (double* v : {&qMin, &dhMax, &cWeir}) ReadValue(filer, *v);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CEDStorage

CEDStorage::CEDStorage() : aCurve(L"*") { eType = eStorage; }

CEDStorage::CEDStorage(const CEDStorage& other) : CNode() { *this = other; }

CEDStorage::CEDStorage(CEDStorage&& other) noexcept : CNode(std::move(other)), infil(std::move(other.infil)) {
  CopyFields(other);
}

CEDStorage::~CEDStorage() = default;

CEDStorage& CEDStorage::operator=(const CEDStorage& other) {
  if (this == &other) return *this;
  CNode::operator=(other);
  CopyFields(other);
  infil = other.infil;  // a placeholder seepage record is not copied
  return *this;
}

void CEDStorage::CopyFields(const CEDStorage& other) {
  fullDepth = other.fullDepth;
  initDepth = other.initDepth;
  pondedArea = other.pondedArea;
  fEvap = other.fEvap;
  stoType = other.stoType;
  aCoeff = other.aCoeff;
  aExpon = other.aExpon;
  aConst = other.aConst;
  aCurve = other.aCurve;
  IsLastStorage = other.IsLastStorage;
  UsingSpeedType = other.UsingSpeedType;
  SpeedOrTime = other.SpeedOrTime;
  DelayTime = other.DelayTime;
}

bool CEDStorage::SetACurve(CString name) {
  aCurve = TrimmedText(name);
  return true;
}

int CEDStorage::DoExchange(CXTPPropExchange* px) {
  if (CNode::DoExchange(px) == 0) return 0;
  PX_Double(px, L"fullDepth", fullDepth);
  PX_Double(px, L"initDepth", initDepth);
  PX_Double(px, L"pondedArea", pondedArea);
  PX_Double(px, L"fEvap", fEvap);
  PX_Enum(px, L"stoType", stoType);
  PX_Double(px, L"aCoeff", aCoeff);
  PX_Double(px, L"aExpon", aExpon);
  PX_Double(px, L"aConst", aConst);
  PX_TrimmedString(px, L"aCurve", aCurve);
  PX_ChildSection(px, L"infil", [this](CXTPPropExchange* s) { infil.DoExchange(s); });
  VoFndBaseU::ExchangeYesNo(px, L"IsLastStorage", IsLastStorage, 0);
  PX_Enum(px, L"UsingSpeedType", UsingSpeedType);
  PX_Double(px, L"SpeedOrTime", SpeedOrTime);
  PX_Double(px, L"DelayTime", DelayTime);
  return 1;
}

Acad::ErrorStatus CEDStorage::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CNode>(filer, *this);
  if (es != Acad::eOk) return es;
  for (double v : {fullDepth, initDepth, pondedArea, fEvap}) filer->writeDouble(v);
  infil.DwgOutFields(filer);
  filer->writeInt32(stoType);
  for (double v : {aCoeff, aExpon, aConst}) filer->writeDouble(v);
  filer->writeString(aCurve);
  filer->writeInt32(IsLastStorage);
  filer->writeInt32(UsingSpeedType);
  filer->writeDouble(SpeedOrTime);
  filer->writeDouble(DelayTime);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDStorage::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CNode>(filer, *this, version);
  if (es != Acad::eOk) return es;
  es = DwgInFieldsV100009(filer);
  if (es != Acad::eOk || version <= kDwgVersion100009) return es;
  ReadInt32As(filer, IsLastStorage);
  ReadInt32As(filer, UsingSpeedType);
  ReadValue(filer, SpeedOrTime);
  ReadValue(filer, DelayTime);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDStorage::DwgInFieldsV100009(AcDbDwgFiler* filer) {
  for (double* v : {&fullDepth, &initDepth, &pondedArea, &fEvap}) ReadValue(filer, *v);
  const Acad::ErrorStatus es = ReadNested(filer, infil);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, stoType);
  for (double* v : {&aCoeff, &aExpon, &aConst}) ReadValue(filer, *v);
  ReadValue(filer, aCurve);
  return filer->filerStatus();
}

}  // namespace SysEntity
