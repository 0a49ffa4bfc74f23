// The attributes of block references as tag-to-text maps: reading them into
// a map, writing a map's texts into them, and finding a tag in a map without
// regard to case.
//
// Two map kinds: a CMap (insertion order; a later attribute with the same tag
// replaces an earlier one) and a std::map (ordered by case-sensitive
// comparison; the first attribute with a tag stays). Lookups by key in either
// map are case-sensitive; the writers match tags without regard to case.
#pragma once

#include <map>

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbCore.h"
#include "Mfc/CString.h"
#include "Mfc/Map.h"
#include "SWMMExport.h"

namespace DMPub {

// Tag to text, in the order the tags were added.
using CAttrMap = CMap<CString, LPCWSTR, CString, LPCWSTR>;
// Tag to text, in case-sensitive tag order.
using AttrMap = std::map<CString, CString>;

// Writing. The id forms: 0 for an invalid id, an empty map or a reference
// that does not open for write; else the pointer form's result. The pointer
// forms: 0 for null; otherwise every attribute of the reference that opens
// for write (erased ones are skipped), in the reference's order, takes the
// text of the map's first key (in the map's order) equal to its tag ignoring
// case; attributes whose tag is not in the map keep their text. 1.
SWMMDM_API int SetBlockAttr(AcDbObjectId id, const CAttrMap& attrs);
SWMMDM_API int SetBlockAttr(AcDbBlockReference* ref, const CAttrMap& attrs);
SWMMDM_API int SetBlockAttr(AcDbObjectId id, const AttrMap& attrs);
SWMMDM_API int SetBlockAttr(AcDbBlockReference* ref, const AttrMap& attrs);

// Reading. The id forms: 0 for an invalid id; else the map is emptied, the
// reference opened for read (0 when that fails) and the pointer form asked.
// The pointer forms: 0 for null; otherwise every attribute that opens for
// read is added as tag to text (the map is not emptied first). 1.
SWMMDM_API int GetBlockAttr(AcDbObjectId id, CAttrMap& attrs);
SWMMDM_API int GetBlockAttr(AcDbBlockReference* ref, CAttrMap& attrs);
SWMMDM_API int GetBlockAttr(AcDbObjectId id, AttrMap& attrs);
SWMMDM_API int GetBlockAttr(AcDbBlockReference* ref, AttrMap& attrs);

// The first key of the map (in its order) equal to `key` ignoring case: 1,
// with its text and the key as stored; 0, outputs untouched, when none is.
SWMMDM_API int LookUp(const CAttrMap& attrs, const CString& key, CString& value, CString& keyFound);
SWMMDM_API int LookUp(const CAttrMap& attrs, const CString& key, CString& value);
SWMMDM_API int LookUp(const CAttrMap& attrs, const CString& key);

}  // namespace DMPub
