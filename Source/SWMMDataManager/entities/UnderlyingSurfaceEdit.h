// The use of one conventional (traditional) underlying surface type on a
// subcatchment or a land use: the surface type's name and its share.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/DBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

class CEDTraditionUnderlyingSurface;

// Surface usage (record kind 11). Copying always takes the own fields; the
// base part only from a source whose initialised flag is not 0.
class SWMMDM_API CEDTraditionUnderlyingSurfaceEdit : public CDBase {
 public:
  // No surface name, share 0; record kind 11.
  CEDTraditionUnderlyingSurfaceEdit();
  CEDTraditionUnderlyingSurfaceEdit(const CEDTraditionUnderlyingSurfaceEdit& other);
  CEDTraditionUnderlyingSurfaceEdit& operator=(const CEDTraditionUnderlyingSurfaceEdit& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CEDTraditionUnderlyingSurfaceEdit(CEDTraditionUnderlyingSurfaceEdit&& other) noexcept;

  // Getters
  CString GetUnderSurfaceName() const { return sUnderSurfaceName; }
  double GetPercent() const { return dPercent; }

  // Setters (stored unchanged)
  void SetUnderSurfaceName(CString name) { sUnderSurfaceName = name; }
  void SetPercent(double percent) { dPercent = percent; }

  // The library's surface type of this name (ignoring case): 1 and the type
  // copied into `surface`; 0 and `surface` untouched when the library has none.
  // Answered by the system data library.
  int GetTradUnderSurface(CEDTraditionUnderlyingSurface& surface) const;

  // Persistence
  // Base keys, then "sUnderSurfaceName" (not trimmed), "dPercent". 0 for a
  // null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, String sUnderSurfaceName, Double dPercent.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Base comparison, names equal ignoring case, shares within 0.001.
  bool operator==(const CEDTraditionUnderlyingSurfaceEdit& other) const;
  bool operator!=(const CEDTraditionUnderlyingSurfaceEdit& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"sUnderSurfaceName", self.sUnderSurfaceName);
    visit(L"dPercent", self.dPercent);
  }

  CString sUnderSurfaceName;  // traditional underlying surface type of the library
  double dPercent = 0.0;      // share of the area it covers, percent
};

}  // namespace SysEntity
