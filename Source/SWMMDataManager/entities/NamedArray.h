// An ordered list of (name, number) pairs: the initial build-up of pollutants,
// summary values read from a report, the numbers kept on a drawing object.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"

class CXTPPropExchange;

namespace SysEntity {

// Entry i is (names[i], values[i]). The list's length n is the smaller of the
// two counts; every reader sees only complete pairs. Names may repeat; lookups
// by name take the first entry that matches ignoring case.
class SWMMDM_API CNamedArray {
 public:
  // An empty list.
  CNamedArray();
  CNamedArray(const CNamedArray& other);
  // Empties this list and appends the source's names and values; assigning a
  // list to itself changes nothing.
  CNamedArray& operator=(const CNamedArray& other);
  virtual ~CNamedArray();

  // Size and contents
  // n, the count of complete pairs.
  int GetSize() const;
  // Empties both arrays.
  void RemoveAll();
  // Replaces the values by n zeros; the names stay.
  void ClearValue();
  // Appends the pair, even when an entry of that name exists.
  void AddOne(CString name, double value);
  // With append 0 empties the list first; then appends (names[i], values[i])
  // while i is below both counts. Returns the list's name count afterwards
  // minus the count of names given (0 when the list was replaced and every
  // name had a value; -1 for three names and two values).
  int SetData(const CStringArray& names, const AcArray<double>& values, int append);
  // Copies both arrays into the arguments: 1 when the list is not empty, 0 when
  // it is. 0 with the arguments untouched when the two counts differ.
  int GetData(CStringArray& names, AcArray<double>& values) const;
  // Entry i; 0 (arguments untouched) when i is outside 0 to n-1.
  int GetAt(int i, CString& name, double& value) const;
  // Overwrites entry i when 0 <= i < n (1); otherwise appends the pair and
  // returns 1 when `append` is true, else returns 0 and changes nothing.
  int SetAt(int i, CString name, double value, bool append);
  // Overwrites the first entry of that name (ignoring case) with the given
  // spelling and value, or appends the pair; returns 1.
  int SetValue(CString name, double value);
  // The value of the first entry of that name ignoring case; 0.0 when none.
  double GetValue(CString name) const;
  // Index of the first entry of that name ignoring case; -1 when none.
  int FindItem(CString name) const;
  // As above; when found stores the entry's value and returns true.
  bool FindItem(CString name, double& value) const;
  // Removes entry i; 0 when i is outside 0 to n-1.
  int DeleteOne(int i);
  // Key 0 sorts by value, any other key by name (DMPub::StringCompare); order
  // non-zero gives the largest first with equal keys in list order, order 0
  // the reverse of that (smallest first, equal keys in reverse list order).
  // 0 and no change when the name array is longer than the value array; a
  // value array that is longer loses its extra values. Otherwise 1.
  int Sort(int key, int order);

  // Persistence
  // Section "Records" with one "Record" per entry: "RecName" (text) and
  // "RecVal" (double). Loading empties the list and trims each name; without
  // the section the list stays as it was. 0 for a null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, Int32 n, then n times String name and Double value; the
  // filer's status after the last write.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block: a version word above 100010 gives eInvalidDwgVersion
  // with the list unchanged; otherwise the list is emptied and each pair read
  // is appended. A failed read ends the reading with its status; a negative
  // count gives eFilerError and a count beyond the values present eEndOfFile.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Lists the entries on the command line ("\n NamedArray Len=%d  List: "
  // first when `header` is non-zero, then "\n %d: %s=%.5f" per entry).
  void DebugPrint(int header) const;

 private:
  CStringArray m_names;                             // entry names, parallel to m_values
  AcArray<double> m_values = AcArray<double>(0, 8);  // entry values (growth step 8)
};

}  // namespace SysEntity
