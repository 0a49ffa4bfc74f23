// Kind marks on drawing entities and the clearing of the model data kept on
// them. A mark is the XData application "VOZEL" + the kind's type string
// (DMPub::GetTypeString), holding one empty text (group code 1000); an entity
// carries at most one. The model record is the entity's "VOSWMMWKDATA" entry
// of its extension dictionary.
//
// Every function opens and closes the entity itself and reports failure only
// by its 0 result. Objects that are not entities (the named-object
// dictionary among them) are left alone.
#pragma once

#include "Arx/AcDbCore.h"
#include "SWMMExport.h"
#include "entities/TypeInfo.h"

namespace CDictOpera2 {

// The text that starts the name of every kind mark.
inline constexpr const wchar_t* kKindMarkPrefix = L"VOZEL";

// Marks the entity with `type`: its old marks and its stored model record go
// first (RecordClearEntData with both flags), then the mark is written. 1 when
// the mark was written; 0 for a kind without type string, an invalid id, an
// object that is not an entity or a refused write.
SWMMDM_API int RecordSetEntType(const AcDbObjectId& id, SysEntity::ZelTypeDef type);

// The kind the entity is marked with: 1 and `type` when the first application
// whose name contains "VOZEL" (case counts) names something after those five
// characters (trailing blanks trimmed); `type` is then the kind of that type
// string, -1 when it names no kind. 0, `type` untouched, for no mark, an
// empty one, an invalid id or an object that is not an entity.
SWMMDM_API int RecordGetEntType(const AcDbObjectId& id, SysEntity::ZelTypeDef& type);

// Removes the entity's kind marks (bMarks non-zero: every application whose
// name contains "VOZEL" ignoring case) and its stored model record (bRecord
// non-zero: the first extension-dictionary entry named "VOSWMMWKDATA" ignoring
// case; an extension dictionary left empty is released). 1 when the last
// removal it performed succeeded; 0 when it found nothing to remove, the last
// removal failed, the id is invalid or the object is not an entity.
SWMMDM_API int RecordClearEntData(AcDbObjectId id, int bMarks, int bRecord);

}  // namespace CDictOpera2
