// The groundwater link of a subcatchment.
#include "entities/Groundwater.h"

#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

CEDGroundwater::CEDGroundwater() : node(L"*") { eType = eFileGroundwater; }

CEDGroundwater::CEDGroundwater(const CEDGroundwater& other) : CDBase() { *this = other; }

CEDGroundwater::CEDGroundwater(CEDGroundwater&& other) noexcept : CDBase() {
  sName = other.sName;
  bInited = other.bInited;
  eType = other.eType;
  CopyFields(other);
}

CEDGroundwater& CEDGroundwater::operator=(const CEDGroundwater& other) {
  if (this == &other) return *this;
  CDBase::operator=(other);  // takes nothing from a placeholder
  CopyFields(other);
  return *this;
}

void CEDGroundwater::CopyFields(const CEDGroundwater& other) {
  aquifer = other.aquifer;
  node = other.node;
  surfElev = other.surfElev;
  a1 = other.a1;
  b1 = other.b1;
  a2 = other.a2;
  b2 = other.b2;
  a3 = other.a3;
  fixedDepth = other.fixedDepth;
  nodeElev = other.nodeElev;
}

bool CEDGroundwater::SetAquifer(CString name) {
  aquifer = name.Trim();
  return true;
}

bool CEDGroundwater::SetNode(CString name) {
  node = name.Trim();
  return true;
}

int CEDGroundwater::DoExchange(CXTPPropExchange* px) {
  if (CDBase::DoExchange(px) == 0) return 0;
  PX_TrimmedString(px, L"aquifer", aquifer);
  PX_TrimmedString(px, L"node", node);
  PX_Double(px, L"surfElev", surfElev);
  PX_Double(px, L"a1", a1);
  PX_Double(px, L"b1", b1);
  PX_Double(px, L"a2", a2);
  PX_Double(px, L"b2", b2);
  PX_Double(px, L"a3", a3);
  PX_Double(px, L"fixedDepth", fixedDepth);
  PX_Double(px, L"nodeElev", nodeElev);
  return 1;
}

Acad::ErrorStatus CEDGroundwater::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CDBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeString(aquifer);
  filer->writeString(node);
  for (double v : {surfElev, a1, b1, a2, b2, a3, fixedDepth, nodeElev}) filer->writeDouble(v);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDGroundwater::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CDBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, aquifer);
  ReadValue(filer, node);
  for (double* v : {&surfElev, &a1, &b1, &a2, &b2, &a3, &fixedDepth, &nodeElev}) ReadValue(filer, *v);
  return filer->filerStatus();
}

}  // namespace SysEntity
