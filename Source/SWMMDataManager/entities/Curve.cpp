// Curves of every kind.
#include "entities/Curve.h"

#include "entities/FieldList.h"

namespace SysEntity {

CEDPumpCurveEdit::CEDPumpCurveEdit() { eType = eCurvePump; }

CEDPumpCurveEdit::CEDPumpCurveEdit(const CEDPumpCurveEdit& other) = default;
CEDPumpCurveEdit& CEDPumpCurveEdit::operator=(const CEDPumpCurveEdit& other) = default;
CEDPumpCurveEdit::~CEDPumpCurveEdit() = default;

int CEDPumpCurveEdit::GetXYData(AcArray<double>& x, AcArray<double>& y) const {
  // An empty curve also returns 0, but it empties both arguments, whereas lists of different
  // lengths leave them alone.
  if (XDataArr.length() != YDataArr.length()) return 0;
  x = XDataArr;
  y = YDataArr;
  return XDataArr.length();
}

bool CEDPumpCurveEdit::SetXYData(const AcArray<double>& x, const AcArray<double>& y) {
  // Tested before either assignment, so a refusal cannot leave one new list beside an old one. Two
  // empty lists pass and clear the curve.
  if (x.length() != y.length()) return false;
  XDataArr = x;
  YDataArr = y;
  return true;
}

int CEDPumpCurveEdit::DoExchange(CXTPPropExchange* px) {
  return FieldList::ExchangeAfterBase<CEntDataBase>(px, *this);
}

Acad::ErrorStatus CEDPumpCurveEdit::DwgOutFields(AcDbDwgFiler* filer) const {
  // The stored order comes from Fields, which the reader walks too, so reordering its visits
  // changes the drawing layout.
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDPumpCurveEdit::DwgInFields(AcDbDwgFiler* filer) {
  return FieldList::ReadAfterBase<CEntDataBase>(filer, *this);
}

}  // namespace SysEntity
