// What the parts of the project file share: the name of the items of a list,
// the database its handles name objects of, and handles as texts.
#pragma once

#include "Arx/AcDbCore.h"
#include "Mfc/CString.h"
#include "Vo/AcadBase.h"
#include "Xtp/PropExchange.h"
#include "entities/EntDataBase.h"

class CDataManager;

namespace projfile {

// The child section of one item of a list.
inline constexpr const wchar_t* kItem = L"Property";

// The database whose objects the model's handles name: the work database,
// else the host's working database (null when there is none).
AcDbDatabase* ModelDatabase(const CDataManager& dm);

// An object id as its handle text under `key`. Loading resolves the text
// (trimmed) in `db`; a missing key or a handle that names nothing gives the
// null id.
inline void PX_Handle(CXTPPropExchange* px, LPCTSTR key, AcDbObjectId& id, AcDbDatabase* db) {
  if (px->IsStoring()) {
    CString text = VoAcadBase::IdToHandleText(id);
    PX_String(px, key, text);
    return;
  }
  CString text;
  PX_String(px, key, text);
  id = text.IsEmpty() ? AcDbObjectId() : SysEntity::HandleTextToObjectId(text, db);
}

}  // namespace projfile
