// Block references and their attributes: AcDbBlockReference (an inserted
// block: the name of its block definition, its insertion point and its
// attributes in order) and AcDbAttribute (one tagged text of a reference).
//
// Attributes are objects of the reference's database, owned by the reference
// and opened on their own by id. The reference keeps their ids in the order
// they were appended, erased ones included; two attributes may carry the same
// tag.
#pragma once

#include <memory>
#include <vector>

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "Arx/AcDbEntity.h"
#include "Arx/AcGe.h"
#include "Mfc/CString.h"

class AcDbAttribute : public AcRxDerived<AcDbAttribute, AcDbEntity> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbAttribute";

  AcDbAttribute() = default;
  AcDbAttribute(const ACHAR* tag, const ACHAR* text) : m_tag(tag), m_text(text) {}

  // The tag and text as kept; never null.
  const ACHAR* tagConst() const { return m_tag.GetString(); }
  const ACHAR* textStringConst() const { return m_text.GetString(); }
  // Copies the caller frees with acutDelString.
  ACHAR* tag() const;
  ACHAR* textString() const;

  // Need write access; a null text is taken as "".
  Acad::ErrorStatus setTag(const ACHAR* tag);
  Acad::ErrorStatus setTextString(const ACHAR* text);

 private:
  CString m_tag;
  CString m_text;
};

// Walks a fixed list of object ids in order.
class AcDbObjectIterator {
 public:
  explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids) : m_ids(std::move(ids)) {}

  void start() { m_pos = 0; }
  bool done() const { return m_pos >= m_ids.size(); }
  void step() {
    if (!done()) ++m_pos;
  }
  // The current id; the null id when done.
  AcDbObjectId objectId() const { return done() ? AcDbObjectId() : m_ids[m_pos]; }

 private:
  std::vector<AcDbObjectId> m_ids;
  std::size_t m_pos = 0;
};

class AcDbBlockReference : public AcRxDerived<AcDbBlockReference, AcDbEntity> {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcDbBlockReference";

  AcDbBlockReference() = default;
  AcDbBlockReference(const AcGePoint3d& position, const ACHAR* blockName)
      : m_position(position), m_blockName(blockName) {}

  // The name of the block definition the reference inserts, as given.
  CString blockName() const { return m_blockName; }
  // Needs write access.
  Acad::ErrorStatus setBlockName(const ACHAR* name);

  AcGePoint3d position() const { return m_position; }
  // Needs write access.
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);

  // Adds `attribute` (not yet in a database) after the reference's other
  // attributes: it joins the reference's database, owned by the reference,
  // and is left open for write (the caller closes it); `id` gets its id.
  // Needs the reference in a database (eNoDatabase) and open for write
  // (eNotOpenForWrite); eNullObjectPointer, eAlreadyInDb. On failure the
  // caller keeps the attribute and nothing changes.
  Acad::ErrorStatus appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute);

  // The attributes in order, erased ones included (they do not open unless
  // asked to). The iterator is the caller's.
  std::unique_ptr<AcDbObjectIterator> attributeIterator() const;
  AcDbObjectIdArray attributeIds() const;

 private:
  AcGePoint3d m_position;
  CString m_blockName;
  std::vector<AcDbObjectId> m_attributes;
};
