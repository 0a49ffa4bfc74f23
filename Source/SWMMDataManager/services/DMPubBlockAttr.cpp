// Block attributes as tag-to-text maps.
#include "services/DMPubBlockAttr.h"

#include <memory>

#include "services/OpenedObject.h"

namespace {

// The first key of a std::map (in key order) equal to `tag` ignoring case.
const CString* FindNoCase(const DMPub::AttrMap& attrs, const CString& tag) {
  // The map orders its keys by case, so its own find would miss "Name" when asked for "NAME";
  // hence the walk over all entries. The pointer returned goes into the map and holds only while
  // that entry stays.
  for (const auto& entry : attrs) {
    if (entry.first.CompareNoCase(tag) == 0) return &entry.second;
  }
  return nullptr;
}

// Calls visit(attribute) for every attribute of the reference that opens in
// `mode` (erased ones do not open), in the reference's order.
template <class Visit>
void ForEachAttribute(const AcDbBlockReference* ref, AcDb::OpenMode mode, Visit&& visit) {
  // The iterator belongs to the caller, and the unique_ptr frees it on every way out.
  const std::unique_ptr<AcDbObjectIterator> it = ref->attributeIterator();
  for (it->start(); !it->done(); it->step()) {
    COpenedObject<AcDbAttribute> attr(it->objectId(), mode);
    if (attr) visit(*attr.get());
  }
}

// Writes the texts that `find(tag)` gives (null for none) into the attributes.
template <class Find>
int WriteAttributes(AcDbBlockReference* ref, Find&& find) {
  if (!ref) return 0;
  ForEachAttribute(ref, AcDb::kForWrite, [&](AcDbAttribute& attr) {
    // Null from `find` means the tag is not in the map, and the attribute keeps its text. An empty
    // text that was found is written.
    if (const CString* text = find(CString(attr.tagConst()))) attr.setTextString(*text);
  });
  return 1;
}

// The id form of a writer: opens the reference for write.
template <class Map>
int WriteAttributes(AcDbObjectId id, const Map& attrs) {
  if (!id.isValid()) return 0;
  COpenedObject<AcDbBlockReference> ref(id, AcDb::kForWrite);
  if (!ref) return 0;
  // Overload resolution on the map type picks the matching pointer form, so one template serves
  // both map kinds.
  return DMPub::SetBlockAttr(ref.get(), attrs);
}

}  // namespace

namespace DMPub {

int LookUp(const CAttrMap& attrs, const CString& key, CString& value, CString& keyFound) {
  CString tag, text;
  for (POSITION pos = attrs.GetStartPosition(); pos;) {
    // Reading into locals keeps the caller's outputs unchanged until a key matches.
    attrs.GetNextAssoc(pos, tag, text);
    if (tag.CompareNoCase(key) != 0) continue;
    value = text;
    keyFound = tag;
    return 1;
  }
  return 0;
}

int LookUp(const CAttrMap& attrs, const CString& key, CString& value) {
  CString keyFound;
  return LookUp(attrs, key, value, keyFound);
}

int LookUp(const CAttrMap& attrs, const CString& key) {
  CString value;
  return LookUp(attrs, key, value);
}

int SetBlockAttr(AcDbObjectId id, const CAttrMap& attrs) {
  // Returns before the reference is opened for write. The pointer form has no such test and
  // returns 1 for an empty map.
  if (attrs.IsEmpty()) return 0;
  return WriteAttributes(id, attrs);
}

int SetBlockAttr(AcDbBlockReference* ref, const CAttrMap& attrs) {
  // Declared outside the lambda because the lambda returns its address. WriteAttributes uses the
  // text before the next tag overwrites it.
  CString text;
  return WriteAttributes(ref, [&](const CString& tag) { return LookUp(attrs, tag, text) ? &text : nullptr; });
}

int SetBlockAttr(AcDbObjectId id, const AttrMap& attrs) {
  if (attrs.empty()) return 0;
  return WriteAttributes(id, attrs);
}

int SetBlockAttr(AcDbBlockReference* ref, const AttrMap& attrs) {
  return WriteAttributes(ref, [&](const CString& tag) { return FindNoCase(attrs, tag); });
}

int GetBlockAttr(AcDbObjectId id, CAttrMap& attrs) {
  if (!id.isValid()) return 0;
  // Emptied before the open, so a reference that fails to open leaves an empty map, while an
  // invalid id leaves the old contents.
  attrs.RemoveAll();
  COpenedObject<AcDbBlockReference> ref(id, AcDb::kForRead);
  if (!ref) return 0;
  return GetBlockAttr(ref.get(), attrs);
}

int GetBlockAttr(AcDbBlockReference* ref, CAttrMap& attrs) {
  if (!ref) return 0;
  // With two attributes tagged NO and texts "1" and "2", SetAt leaves "2".
  ForEachAttribute(ref, AcDb::kForRead,
                   [&](const AcDbAttribute& attr) { attrs.SetAt(attr.tagConst(), attr.textStringConst()); });
  return 1;
}

int GetBlockAttr(AcDbObjectId id, AttrMap& attrs) {
  if (!id.isValid()) return 0;
  attrs.clear();
  COpenedObject<AcDbBlockReference> ref(id, AcDb::kForRead);
  if (!ref) return 0;
  return GetBlockAttr(ref.get(), attrs);
}

int GetBlockAttr(AcDbBlockReference* ref, AttrMap& attrs) {
  if (!ref) return 0;
  // In the same case emplace ignores the second attribute and "1" stays. An entry already in the
  // map when this form is called directly stays as well.
  ForEachAttribute(ref, AcDb::kForRead,
                   [&](const AcDbAttribute& attr) { attrs.emplace(attr.tagConst(), attr.textStringConst()); });
  return 1;
}

}  // namespace DMPub
