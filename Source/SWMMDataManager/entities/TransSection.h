// Transects: the cross-section geometry of irregular natural channels (SWMM
// [TRANSECTS]): station and elevation of each point, the overbank and channel
// roughness and the X1 modifiers.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// The transect of an irregular channel (kind 23). Point i is (stations[i],
// elevations[i]); the two lists are set together and normally have one
// length, but a record read from a file keeps them as stored.
class SWMMDM_API CEDTransSection : public CEntDataBase {
 public:
  // No points, every Manning's n 0.01, banks, modifiers and meander 0.
  CEDTransSection();
  CEDTransSection(const CEDTransSection& other);
  // Copies the base part, the eight numbers and both point lists as they
  // stand, also when their lengths differ.
  CEDTransSection& operator=(const CEDTransSection& other);
  ~CEDTransSection() override;

  // Getters
  // When the two lists differ in length: 0, both arguments untouched.
  // Otherwise replaces both arguments by copies and returns the point count.
  int GetSiteArr(AcArray<double>& stations, AcArray<double>& elevations) const;
  double GetdLeftCoast() const { return dLeftCoast; }
  double GetdRightCoast() const { return dRightCoast; }
  double GetdChannel() const { return dChannel; }
  double GetdLeft() const { return dLeft; }
  double GetdRight() const { return dRight; }
  double GetdSt() const { return dSt; }
  double GetdElev() const { return dElev; }
  double GetdCurve() const { return dCurve; }

  // Setters
  // Lists of different lengths are refused (false, nothing changes);
  // otherwise both are replaced (true).
  bool SetSiteArr(const AcArray<double>& stations, const AcArray<double>& elevations);
  bool SetdLeftCoast(double v) { dLeftCoast = v; return true; }
  bool SetdRightCoast(double v) { dRightCoast = v; return true; }
  bool SetdChannel(double v) { dChannel = v; return true; }
  bool SetdLeft(double v) { dLeft = v; return true; }
  bool SetdRight(double v) { dRight = v; return true; }
  bool SetdSt(double v) { dSt = v; return true; }
  bool SetdElev(double v) { dElev = v; return true; }
  bool SetdCurve(double v) { dCurve = v; return true; }

  // Measures
  // The lowest and the highest elevation; false with the arguments untouched
  // when there are no elevations.
  bool GetDepthRange(double& low, double& high) const;
  // The highest elevation minus the lowest (the height of an irregular
  // conduit); 0 when there are no elevations.
  double GetDepth() const;
  // The last station minus the first; 0 with fewer than two stations.
  double GetWide() const;

  // Persistence
  // Base keys, "dLeftCoast", "dRightCoast", "dChannel", "dLeft", "dRight",
  // "dSt", "dElev", "dCurve" (doubles), "SiteArr", "ElevArr" (each list
  // joined by ","; loading trims the text and replaces the list, a missing
  // key keeps it). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Int32 station count and that many
  // Doubles, Int32 elevation count and that many Doubles, the eight numbers
  // as Doubles in the order above.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; the version word is not tested. Each list is replaced
  // only when its count and every value were read; a negative count
  // (eFilerError), a failed value or a count beyond the values present
  // (eEndOfFile) ends the read with that status. Otherwise the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // The eight numbers within 0.001 each and both lists exactly equal (same
  // length, every value equal); the base part is not compared.
  bool operator==(const CEDTransSection& other) const;
  bool operator!=(const CEDTransSection& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The own fields in the order of the drawing block (FieldList.h). The
  // exchange holds the two lists last, so DoExchange names its keys itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"SiteArr", self.SiteArr, kExact);
    visit(L"ElevArr", self.ElevArr, kExact);
    visit(L"dLeftCoast", self.dLeftCoast);
    visit(L"dRightCoast", self.dRightCoast);
    visit(L"dChannel", self.dChannel);
    visit(L"dLeft", self.dLeft);
    visit(L"dRight", self.dRight);
    visit(L"dSt", self.dSt);
    visit(L"dElev", self.dElev);
    visit(L"dCurve", self.dCurve);
  }

  AcArray<double> SiteArr;   // station of each point across the section (ft or m)
  AcArray<double> ElevArr;   // elevation of each point (ft or m)
  double dLeftCoast = 0.01;  // Manning's n of the left overbank
  double dRightCoast = 0.01; // Manning's n of the right overbank
  double dChannel = 0.01;    // Manning's n of the main channel
  double dLeft = 0.0;        // station of the left bank (ft or m)
  double dRight = 0.0;       // station of the right bank (ft or m)
  double dSt = 0.0;          // factor applied to every station
  double dElev = 0.0;        // offset added to every elevation (ft or m)
  double dCurve = 0.0;       // meander factor: main channel length / floodplain length
};

}  // namespace SysEntity
