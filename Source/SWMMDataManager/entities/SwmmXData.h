// Named numbers and named texts kept on a drawing object as XData under an
// application name that the caller gives ("VOSWMMWXData" on subcatchments).
#pragma once

#include "Arx/AcDbCore.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "Mfc/Map.h"
#include "SWMMExport.h"
#include "entities/NamedArray.h"

class AcDbObject;
class CXTPPropExchange;

namespace SysEntity {

// A CNamedArray plus a map from names to texts. Text names are unique map
// keys (case counts); number names may repeat (see CNamedArray).
class SWMMDM_API CSwmmXData {
 public:
  // Empty numbers and texts.
  CSwmmXData();
  CSwmmXData(const CSwmmXData& other);
  // Copies the numbers as CNamedArray does, empties the texts and copies every
  // pair of the source; assigning to itself changes nothing.
  CSwmmXData& operator=(const CSwmmXData& other);
  virtual ~CSwmmXData();

  // Contents
  CNamedArray& GetNamedArray() { return m_namedNumbers; }
  const CNamedArray& GetNamedArray() const { return m_namedNumbers; }
  CMapStringToString& GetNamedTexts() { return m_namedTexts; }
  const CMapStringToString& GetNamedTexts() const { return m_namedTexts; }
  // Empties the numbers and the texts.
  void RemoveAll();
  // Every number becomes 0 and every text ""; the names stay.
  void ClearValue();

  // Persistence
  // The numbers' section "Records" on the same exchange, then a section
  // "RecordsStrs" with one "Record" per text pair ("RecName", "RecVal", both
  // texts, in map order). Loading empties the texts when that section is
  // there; a later pair of the same name replaces an earlier one. 0 for a
  // null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, the CNamedArray block, Int32 count of texts, then String
  // name and String text per pair in map order; the filer's status.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block. A version word above 100010 gives eInvalidDwgVersion
  // with nothing changed; a bad status of the inner number block is returned
  // at once; otherwise the texts are emptied and each pair read is set.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // The numbers' listing, then ("\n NameStrAry Len=%d  List: " when `header`
  // is non-zero) "\n %d: %s=%s" per text pair, on the command line.
  void DebugPrint(int header) const;

  // XData on drawing objects
  // Stores the record's drawing block on the object as XData under the
  // application name. eInvalidInput for an empty name (nothing is opened);
  // the open's status when the object cannot be opened for write; otherwise
  // the status of writing the block or of storing the XData (eOk on success).
  static Acad::ErrorStatus SWSetObjectXData(AcDbObjectId id, const CSwmmXData& data, CString application);
  // Reads the record stored on the object under the application name into
  // `data`. eInvalidInput for an empty name (nothing is opened); the open's
  // status when the object cannot be opened for read; otherwise the status of
  // reading the XData (non-zero when there is none) or of the record's reader.
  static Acad::ErrorStatus SWGetObjectXData(AcDbObjectId id, CSwmmXData& data, CString application);
  // As SWGetObjectXData on an object that the caller has already opened (and
  // closes): eInvalidInput for an empty name, eNullObjectPointer for no object.
  static Acad::ErrorStatus SWReadXDataFromFiler(AcDbObject* object, CSwmmXData& data, CString application);
  // Not available: shows a message and returns eNotImplementedYet; store an
  // empty record to clear the data.
  static Acad::ErrorStatus SWClearObjectXData(AcDbObjectId id, CString application);

 private:
  CNamedArray m_namedNumbers;         // named numbers
  CMapStringToString m_namedTexts;    // named texts, in insertion order
};

}  // namespace SysEntity
