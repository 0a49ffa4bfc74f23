// A traditional (conventional) underlying surface type of the library: a
// kind of surface such as a roof, a road or a lawn, whether it lets water
// through, its runoff coefficient and the LID controls that may be built on it.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// A traditional underlying surface (model kind 36); its ID is the surface's name.
class SWMMDM_API CEDTraditionUnderlyingSurface : public CEntDataBase {
 public:
  // Not permeable, runoff coefficient 1, no LID controls; kind 36.
  CEDTraditionUnderlyingSurface();
  CEDTraditionUnderlyingSurface(const CEDTraditionUnderlyingSurface& other);
  CEDTraditionUnderlyingSurface& operator=(const CEDTraditionUnderlyingSurface& other);
  ~CEDTraditionUnderlyingSurface() override;

  // Getters
  int IsPermeate() const { return m_IsPermeate; }
  double GetRunOffCoef() const { return RunOffCoeff; }
  // Appends the LID control names, in order, to `names` (not emptied first).
  void GetLidCtrlAry(CStringArray& names) const;

  // Setters (stored as given)
  void SetPermeate(int permeate) { m_IsPermeate = permeate; }
  void SetRunOffCoef(double coeff) { RunOffCoeff = coeff; }
  // Replaces the LID control names by a copy of `names`.
  void SetLidCtrlAry(const CStringArray& names);

  // Persistence
  // Base keys, "IsPermeate" (yes/no, default no), "RunOffCoeff",
  // "LidNameArray" (the names as one text joined by "^"; loading trims it and
  // replaces the names by its pieces; a key missing on load keeps them).
  // 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), Int32
  // IsPermeate, Double RunOffCoeff, Int32 number of names, one String per name.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads the version and the base block (a bad status from either is
  // returned at once), then that layout whatever the version. The names are
  // replaced only when the count and every name were read; a negative count
  // (eFilerError), a failed name or a count beyond the values present ends
  // the read with that status and keeps the old names. Otherwise the filer's
  // status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Bases equal, IsPermeate equal, RunOffCoeff exactly equal, and the name
  // lists of one length with names equal ignoring case at every position.
  bool operator==(const CEDTraditionUnderlyingSurface& other) const;
  bool operator!=(const CEDTraditionUnderlyingSurface& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"IsPermeate", self.m_IsPermeate, kYesNo0);
    visit(L"RunOffCoeff", self.RunOffCoeff, kExact);
    visit(L"LidNameArray", self.LidNameArray);
  }

  int m_IsPermeate = 0;       // yes/no: 1 when the surface lets water through
  double RunOffCoeff = 1.0;   // runoff coefficient of the surface
  CStringArray LidNameArray;  // IDs of the LID controls that may be placed on it
};

}  // namespace SysEntity
