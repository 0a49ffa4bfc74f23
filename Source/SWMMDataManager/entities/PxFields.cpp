// Property-exchange helpers shared by the records.
#include "entities/PxFields.h"

#include "Vo/AcadBase.h"
#include "entities/DtFmt.h"
#include "entities/EntDataBase.h"

namespace SysEntity {

void PX_Boundary(CXTPPropExchange* px, AcArray<AcGePoint3d>& points, AcDbObjectId& boundId) {
  // Storing works on local texts, so the outline and the id are left as they were.
  if (px->IsStoring()) {
    CString text = CDtFmt(points).GetStr();
    px->ExchangeString(L"PntsSubCatchBound", text);
    CString handle = VoAcadBase::IdToHandleText(boundId);
    px->ExchangeString(L"IdRefBound", handle);
    return;
  }
  CString text;
  if (px->HasValue(L"PntsSubCatchBound") && px->ExchangeString(L"PntsSubCatchBound", text)) {
    CDtFmt(text).GetPntArr(points);  // CDtFmt trims the text
  }
  CString handle;
  // The local starts empty, so an absent key resolves to the null id: a link held before the load
  // is dropped, while the points survive a missing key.
  PX_TrimmedString(px, L"IdRefBound", handle);
  boundId = HandleTextToObjectId(handle);
}

}  // namespace SysEntity
