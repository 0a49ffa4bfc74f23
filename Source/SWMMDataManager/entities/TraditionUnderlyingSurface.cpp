// A traditional underlying surface type of the library.
#include "entities/TraditionUnderlyingSurface.h"

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

CEDTraditionUnderlyingSurface::CEDTraditionUnderlyingSurface() { eType = eUnderSurface; }

CEDTraditionUnderlyingSurface::CEDTraditionUnderlyingSurface(const CEDTraditionUnderlyingSurface& other)
    : CEntDataBase() {
  *this = other;
}

CEDTraditionUnderlyingSurface::~CEDTraditionUnderlyingSurface() = default;

CEDTraditionUnderlyingSurface& CEDTraditionUnderlyingSurface::operator=(const CEDTraditionUnderlyingSurface& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  m_IsPermeate = other.m_IsPermeate;
  RunOffCoeff = other.RunOffCoeff;
  LidNameArray = other.LidNameArray;
  return *this;
}

void CEDTraditionUnderlyingSurface::GetLidCtrlAry(CStringArray& names) const {
  for (const CString& name : LidNameArray) names.Add(name);
}

void CEDTraditionUnderlyingSurface::SetLidCtrlAry(const CStringArray& names) { LidNameArray = names; }

int CEDTraditionUnderlyingSurface::DoExchange(CXTPPropExchange* px) {
  if (CEntDataBase::DoExchange(px) == 0) return 0;
  VoFndBaseU::ExchangeYesNo(px, L"IsPermeate", m_IsPermeate, 0);
  PX_Double(px, L"RunOffCoeff", RunOffCoeff);
  PX_TextList(px, L"LidNameArray", LidNameArray);
  return 1;
}

Acad::ErrorStatus CEDTraditionUnderlyingSurface::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(m_IsPermeate);
  filer->writeDouble(RunOffCoeff);
  WriteTextList(filer, LidNameArray);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDTraditionUnderlyingSurface::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, m_IsPermeate);
  ReadValue(filer, RunOffCoeff);
  es = ReadTextList(filer, LidNameArray);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

bool CEDTraditionUnderlyingSurface::operator==(const CEDTraditionUnderlyingSurface& other) const {
  if (!CEntDataBase::operator==(other) || m_IsPermeate != other.m_IsPermeate) return false;
  if (RunOffCoeff != other.RunOffCoeff) return false;  // exact, unlike the other records
  if (LidNameArray.GetSize() != other.LidNameArray.GetSize()) return false;
  for (INT_PTR i = 0; i < LidNameArray.GetSize(); ++i) {
    if (LidNameArray[i].CompareNoCase(other.LidNameArray[i]) != 0) return false;
  }
  return true;
}

}  // namespace SysEntity
