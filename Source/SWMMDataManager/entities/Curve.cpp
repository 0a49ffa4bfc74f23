// Curves of every kind.
#include "entities/Curve.h"

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"

namespace SysEntity {

CEDPumpCurveEdit::CEDPumpCurveEdit() { eType = eCurvePump; }

CEDPumpCurveEdit::CEDPumpCurveEdit(const CEDPumpCurveEdit& other) : CEDPumpCurveEdit() { *this = other; }

CEDPumpCurveEdit::~CEDPumpCurveEdit() = default;

CEDPumpCurveEdit& CEDPumpCurveEdit::operator=(const CEDPumpCurveEdit& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  PumpType = other.PumpType;
  XDataArr = other.XDataArr;
  YDataArr = other.YDataArr;
  return *this;
}

int CEDPumpCurveEdit::GetXYData(AcArray<double>& x, AcArray<double>& y) const {
  if (XDataArr.length() != YDataArr.length()) return 0;
  x = XDataArr;
  y = YDataArr;
  return XDataArr.length();
}

bool CEDPumpCurveEdit::SetXYData(const AcArray<double>& x, const AcArray<double>& y) {
  if (x.length() != y.length()) return false;
  XDataArr = x;
  YDataArr = y;
  return true;
}

int CEDPumpCurveEdit::DoExchange(CXTPPropExchange* px) {
  if (!CEntDataBase::DoExchange(px)) return 0;
  PX_Enum(px, L"PumpType", PumpType);
  PX_DoubleList(px, L"XDataArr", XDataArr);
  PX_DoubleList(px, L"YDataArr", YDataArr);
  return 1;
}

Acad::ErrorStatus CEDPumpCurveEdit::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(PumpType);
  WriteDoubleList(filer, XDataArr);
  WriteDoubleList(filer, YDataArr);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDPumpCurveEdit::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  ReadInt32As(filer, PumpType);
  for (AcArray<double>* list : {&XDataArr, &YDataArr}) {
    es = ReadDoubleList(filer, *list);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

}  // namespace SysEntity
