// Block references and attributes.
#include "Arx/AcDbBlockReference.h"

#include <cwchar>

#include "Arx/AcDbDatabase.h"

namespace {

// Gives attributes and block references their write-guarded setters, their text copies and the
// list of attribute ids. A setter touches its field only once checkWriteEnabled has given eOk,
// which is 0 and so skips the early return. appendAttribute puts the attribute into the
// reference's database before recording its id, and attributeIterator and attributeIds both read
// that recorded list.
ACHAR* CopyText(const CString& text) {
  const std::size_t n = static_cast<std::size_t>(text.GetLength());
  // The extra element takes the terminating null, which the n + 1 characters copied below include.
  ACHAR* copy = new ACHAR[n + 1];
  std::wmemcpy(copy, text.GetString(), n + 1);
  return copy;
}

}  // namespace

// ---------------------------------------------------------------------------
// AcDbAttribute

ACHAR* AcDbAttribute::tag() const { return CopyText(m_tag); }

ACHAR* AcDbAttribute::textString() const { return CopyText(m_text); }

Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* tag) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_tag = CString(tag);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setTextString(const ACHAR* text) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_text = CString(text);
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// AcDbBlockReference

Acad::ErrorStatus AcDbBlockReference::setBlockName(const ACHAR* name) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_blockName = CString(name);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  m_position = position;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute) {
  if (!attribute) return Acad::eNullObjectPointer;
  if (!database()) return Acad::eNoDatabase;
  if (Acad::ErrorStatus es = checkWriteEnabled()) return es;
  if (attribute->database()) return Acad::eAlreadyInDb;
  AcDbObjectId added;
  // The database call comes before any change to the reference, so a refusal here leaves
  // m_attributes and the caller's id as they were.
  if (Acad::ErrorStatus es = database()->addAcDbObject(added, attribute)) return es;
  attribute->setOwnerId(objectId());
  m_attributes.push_back(added);
  id = added;
  return Acad::eOk;
}

std::unique_ptr<AcDbObjectIterator> AcDbBlockReference::attributeIterator() const {
  // The iterator gets its own copy of the ids, so attributes appended later do not show up in a
  // walk already begun.
  return std::make_unique<AcDbObjectIterator>(m_attributes);
}

AcDbObjectIdArray AcDbBlockReference::attributeIds() const {
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : m_attributes) ids.append(id);
  return ids;
}
