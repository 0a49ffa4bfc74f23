// The groundwater link of a subcatchment: its aquifer, the receiving node and
// the SWMM groundwater flow coefficients.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/DBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// Groundwater of a subcatchment (record kind 7). Copying always takes the own
// fields; the base part (name, flag, kind) only from a source whose
// initialised flag is not 0.
class SWMMDM_API CEDGroundwater : public CDBase {
 public:
  // No aquifer, node "*" (none), every coefficient 0; record kind 7.
  CEDGroundwater();
  CEDGroundwater(const CEDGroundwater& other);
  CEDGroundwater& operator=(const CEDGroundwater& other);
  // Takes every value as it stands, placeholders included (arrays relocating
  // their elements keep them unchanged).
  CEDGroundwater(CEDGroundwater&& other) noexcept;

  // Getters
  CString GetAquifer() const { return aquifer; }
  CString GetNode() const { return node; }
  double GetSurfElev() const { return surfElev; }
  double GetA1() const { return a1; }
  double GetB1() const { return b1; }
  double GetA2() const { return a2; }
  double GetB2() const { return b2; }
  double GetA3() const { return a3; }
  double GetFixedDepth() const { return fixedDepth; }
  double GetNodeElev() const { return nodeElev; }

  // Setters: names trimmed on both sides and stored (also when empty);
  // numbers unchecked; all true.
  bool SetAquifer(CString name);
  bool SetNode(CString name);
  bool SetSurfElev(double v) { surfElev = v; return true; }
  bool SetA1(double v) { a1 = v; return true; }
  bool SetB1(double v) { b1 = v; return true; }
  bool SetA2(double v) { a2 = v; return true; }
  bool SetB2(double v) { b2 = v; return true; }
  bool SetA3(double v) { a3 = v; return true; }
  bool SetFixedDepth(double v) { fixedDepth = v; return true; }
  bool SetNodeElev(double v) { nodeElev = v; return true; }

  // Persistence
  // Base keys, then "aquifer", "node" (both trimmed), "surfElev", "a1", "b1",
  // "a2", "b2", "a3", "fixedDepth", "nodeElev". 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, String aquifer, String node, then the
  // eight Doubles in the order above.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"aquifer", self.aquifer, kTrimmed);
    visit(L"node", self.node, kTrimmed);
    visit(L"surfElev", self.surfElev);
    visit(L"a1", self.a1);
    visit(L"b1", self.b1);
    visit(L"a2", self.a2);
    visit(L"b2", self.b2);
    visit(L"a3", self.a3);
    visit(L"fixedDepth", self.fixedDepth);
    visit(L"nodeElev", self.nodeElev);
  }

  CString aquifer;          // aquifer under the subcatchment
  CString node = L"*";      // node receiving groundwater flow; "*" none
  double surfElev = 0.0;    // ground surface elevation (m or ft)
  double a1 = 0.0;          // groundwater flow coefficient
  double b1 = 0.0;          // groundwater flow exponent
  double a2 = 0.0;          // surface water flow coefficient
  double b2 = 0.0;          // surface water flow exponent
  double a3 = 0.0;          // surface water - groundwater interaction coefficient
  double fixedDepth = 0.0;  // fixed surface water depth at the receiving node (m or ft)
  double nodeElev = 0.0;    // threshold groundwater elevation (m or ft)
};

}  // namespace SysEntity
