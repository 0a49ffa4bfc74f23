// The nodes of the drainage network.
#include "entities/Node.h"

#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// The last versions written with the older node and storage layouts.
constexpr Adesk::UInt32 kDwgVersion100007 = 100007;  // one external and one dry-weather inflow
constexpr Adesk::UInt32 kDwgVersion100009 = 100009;  // storage without the terminal-storage values

}  // namespace

// ---------------------------------------------------------------- CNode

CNode::CNode() = default;

// The base and members start out as default objects and are then filled by the assignment
// operator, so copying and assigning follow one rule. A rule changed in the assignment of a list
// item or of the RDII record therefore reaches copied nodes as well.
CNode::CNode(const CNode& other) : CEntDataBase() { *this = other; }

CNode::CNode(CNode&& other) noexcept = default;

CNode::~CNode() = default;

// The lists item by item onto default items and the RDII record by its own
// rule, each by its own assignment.
CNode& CNode::operator=(const CNode& other) = default;

bool CNode::GetExtInflowArr(CArray<CExtInflow>& arr) const {
  arr = ExtInflow;
  return true;
}

bool CNode::GetDwfInflowArr(CArray<CDwfInflow>& arr) const {
  arr = DwfInflow;
  return true;
}

// Unlike the two inflow getters, this returns the number of items, so a node without treatments
// gives 0 although the copy was made.
int CNode::GetTreatmentArr(CArray<CTreatment>& arr) const {
  arr = Treatments;
  return static_cast<int>(arr.GetSize());
}

// The record's own assignment decides what is taken over. The result is true in every case and
// does not tell whether anything changed.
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
  // The base part goes first, and its 0 ends the exchange before any node field is touched.
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  VoAcadBase::PX_Point(px, L"ptPosi", ptPosi);
  PX_Double(px, L"invertElev", invertElev);
  PX_Records(px, L"ExtInflow", ExtInflow);
  PX_Records(px, L"DwfInflow", DwfInflow);
  PX_ChildSection(px, L"RdiiInflow", [this](CXTPPropExchange* s) { RdiiInflow.DoExchange(s); });
  PX_Records(px, L"Treatments", Treatments);
  return 1;
}

// The order of the blocks is the file layout: base, external inflows, dry-weather inflows, RDII,
// treatments, invert. DwgInFieldsCurrent reads them in the same order, so a change here needs the
// same change there and a new version to tell the layouts apart.
Acad::ErrorStatus CNode::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  WriteRecordBlocks(filer, ExtInflow);
  WriteRecordBlocks(filer, DwfInflow);
  RdiiInflow.DwgOutFields(filer);
  WriteRecordBlocks(filer, Treatments);
  // The invert is written for every node type, although ReadInvertElev keeps it for only two of
  // them. This gives all types the same layout.
  filer->writeDouble(invertElev);
  return filer->filerStatus();
}

Acad::ErrorStatus CNode::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  // The limit belongs to the older layout: 100007 takes the single-inflow reader and 100008 the
  // current one. Both continue right after the base part, which has already been read.
  return version <= kDwgVersion100007 ? DwgInFieldsV100007(filer) : DwgInFieldsCurrent(filer);
}

Acad::ErrorStatus CNode::DwgInFieldsV100007(AcDbDwgFiler* filer) {
  // One inflow of each kind, appended by assignment.
  CExtInflow ext;
  // This layout has no list of inflows, just one record of each kind. Reading into a local object
  // first means that a failed read adds nothing to the list.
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

  // From here on the layout is the same as the current one. If a later read fails, the two inflows
  // added above stay on the node.
  es = ReadNested(filer, RdiiInflow);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, Treatments);
  if (es != Acad::eOk) return es;
  ReadInvertElev(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CNode::DwgInFieldsCurrent(AcDbDwgFiler* filer) {
  // The fields carry no names in the file, so each read depends on the one before it having ended
  // at the right place. That is why a failure returns at once.
  Acad::ErrorStatus es = ReadRecordBlocks(filer, ExtInflow);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, DwfInflow);
  if (es != Acad::eOk) return es;
  es = ReadNested(filer, RdiiInflow);
  if (es != Acad::eOk) return es;
  es = ReadRecordBlocks(filer, Treatments);
  if (es != Acad::eOk) return es;
  // This call returns no status of its own, so the filer's status on the next line is what reports
  // a failed read of the invert.
  ReadInvertElev(filer);
  return filer->filerStatus();
}

void CNode::ReadInvertElev(AcDbDwgFiler* filer) {
  // The number is read for every type, even when it is then dropped, because the derived class's
  // fields follow it. With 12.5 in the file, a storage gets 12.5, while an outfall skips it and
  // keeps the invert it had.
  double stored = 0.0;
  // A failed read leaves the invert unchanged.
  if (ReadValue(filer, stored) != Acad::eOk) return;
  // Junctions and outfalls take their invert from the drawing object.
  if (eType == eStorage || eType == eDivider) invertElev = stored;
}

// ---------------------------------------------------------------- CEDNode

CEDNode::CEDNode() { eType = eNode; }

CEDNode::CEDNode(const CEDNode& other) = default;
CEDNode& CEDNode::operator=(const CEDNode& other) = default;
CEDNode::CEDNode(CEDNode&& other) noexcept = default;
CEDNode::~CEDNode() = default;

int CEDNode::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CNode>(px, *this); }

Acad::ErrorStatus CEDNode::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CNode>(filer, *this);
}

// The reader and the writer above both name CNode as the base. They have to stay a pair, or the
// node part would not be read back as it was written.
Acad::ErrorStatus CEDNode::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadAfterBase<CNode>(filer, *this); }

// ---------------------------------------------------------------- CEDOutfall

CEDOutfall::CEDOutfall() { eType = eOutfall; }
CEDOutfall::CEDOutfall(const CEDOutfall& other) = default;
CEDOutfall& CEDOutfall::operator=(const CEDOutfall& other) = default;
CEDOutfall::CEDOutfall(CEDOutfall&& other) noexcept = default;
CEDOutfall::~CEDOutfall() = default;

bool CEDOutfall::SetTideCurve(CString name) {
  // What is kept is the result of TrimmedText, so it can differ from the text passed in. The
  // result is true whatever the name, and no check is made that such a curve exists.
  tideCurve = TrimmedText(name);
  return true;
}

bool CEDOutfall::SetStageSeries(CString name) {
  stageSeries = TrimmedText(name);
  return true;
}

int CEDOutfall::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CNode>(px, *this); }

Acad::ErrorStatus CEDOutfall::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CNode>(filer, *this);
}

Acad::ErrorStatus CEDOutfall::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CNode>(filer, *this);
}

// ---------------------------------------------------------------- CEDDivider

CEDDivider::CEDDivider() { eType = eDivider; }
CEDDivider::CEDDivider(const CEDDivider& other) = default;
CEDDivider& CEDDivider::operator=(const CEDDivider& other) = default;
CEDDivider::CEDDivider(CEDDivider&& other) noexcept = default;
CEDDivider::~CEDDivider() = default;

bool CEDDivider::Setlink(CString name) {
  // The link is held by name only, and nothing here looks it up, so renaming a link elsewhere does
  // not change this text.
  link = TrimmedText(name);
  return true;
}

bool CEDDivider::SetFlowCurve(CString name) {
  flowCurve = TrimmedText(name);
  return true;
}

int CEDDivider::DoExchange(CXTPPropExchange* px) { return FieldList::ExchangeAfterBase<CNode>(px, *this); }

Acad::ErrorStatus CEDDivider::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CNode>(filer, *this);
}

Acad::ErrorStatus CEDDivider::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CNode>(filer, *this);
}

// ---------------------------------------------------------------- CEDStorage

CEDStorage::CEDStorage() { eType = eStorage; }

// As in CNode, the copy starts from a default object and goes through the assignment operator, so
// the seepage record's rule for placeholders also holds for copied storages.
CEDStorage::CEDStorage(const CEDStorage& other) : CNode() { *this = other; }

// The seepage record by its own rule (a placeholder is not copied).
CEDStorage& CEDStorage::operator=(const CEDStorage& other) = default;

CEDStorage::CEDStorage(CEDStorage&& other) noexcept = default;

CEDStorage::~CEDStorage() = default;

bool CEDStorage::SetACurve(CString name) {
  aCurve = TrimmedText(name);
  return true;
}

int CEDStorage::DoExchange(CXTPPropExchange* px) {
  // The node part comes first; if it returns 0, the storage fields stay as they were.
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
  // The seepage record exchanges its own values inside a child section, apart from the storage's
  // entries.
  PX_ChildSection(px, L"infil", [this](CXTPPropExchange* s) { infil.DoExchange(s); });
  // This entry and the three after it have no counterpart in DwgInFieldsV100009, so a storage read
  // from that older layout does not get them from the drawing.
  VoFndBaseU::ExchangeYesNo(px, L"IsLastStorage", IsLastStorage, 0);
  PX_Enum(px, L"UsingSpeedType", UsingSpeedType);
  PX_Double(px, L"SpeedOrTime", SpeedOrTime);
  PX_Double(px, L"DelayTime", DelayTime);
  return 1;
}

Acad::ErrorStatus CEDStorage::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CNode>(filer, *this);
}

Acad::ErrorStatus CEDStorage::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  // The version obtained here is the storage's own. The node part read in the same step goes
  // through CNode::DwgInFields, which makes its own version choice.
  const Acad::ErrorStatus es = ReadVersionAndBase<CNode>(filer, *this, version);
  if (es != Acad::eOk) return es;
  // Version 100009 takes the older reader and 100010 the field list. The call is Read, not
  // ReadAfterBase, because the version and the node part have already been consumed.
  return version <= kDwgVersion100009 ? DwgInFieldsV100009(filer) : FieldList::Read(filer, *this);
}

Acad::ErrorStatus CEDStorage::DwgInFieldsV100009(AcDbDwgFiler* filer) {
  // The braces fix the reading order, so moving a name in the list would put a stored number into
  // the wrong field.
  for (double* v : {&fullDepth, &initDepth, &pondedArea, &fEvap}) ReadValue(filer, *v);
  const Acad::ErrorStatus es = ReadNested(filer, infil);
  if (es != Acad::eOk) return es;
  // In this layout the type comes after the seepage record, whereas DoExchange handles it before.
  // The two orders are independent, and this one must match the stored data.
  ReadInt32As(filer, stoType);
  for (double* v : {&aCoeff, &aExpon, &aConst}) ReadValue(filer, *v);
  ReadValue(filer, aCurve);
  // The terminal-storage fields are not touched on this path and keep the values they had before
  // the read. The filer's status also stands for the single reads above whose results are not
  // tested.
  return filer->filerStatus();
}

}  // namespace SysEntity
