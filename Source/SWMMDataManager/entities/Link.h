// The links of the drainage network: the common link record (its end nodes)
// and the conduit with its cross-section, pump, orifice, weir and outlet
// records built on it.
//
// A link's name and end nodes and a conduit's length, roughness, offsets and
// (unless it is irregular) its cross-section belong to the drawing's pipe
// line: the drawing records carry them, but the readers pass over them so
// that what the owner set from the pipe line stays.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// Cross-section shape, in SWMM 5's shape codes; a 32-bit integer in every
// persistent form. The system itself uses circular (filled circular when a
// deposit is set), closed and open rectangles and irregular sections.
enum XsectType : int {
  eXsectDummy = 0,
  eXsectCircular = 1,        // CIRCULAR (FILLED_CIRCULAR with a deposit)
  eXsectFilledCircular = 2,  // FILLED_CIRCULAR
  eXsectRectClosed = 3,      // RECT_CLOSED
  eXsectRectOpen = 4,        // RECT_OPEN
  eXsectTrapezoidal = 5,     // TRAPEZOIDAL
  eXsectTriangular = 6,      // TRIANGULAR
  eXsectParabolic = 7,       // PARABOLIC
  eXsectPowerFunc = 8,       // POWER
  eXsectRectTriang = 9,      // RECT_TRIANGULAR
  eXsectRectRound = 10,      // RECT_ROUND
  eXsectModBasket = 11,      // MODBASKETHANDLE
  eXsectHorizEllipse = 12,   // HORIZ_ELLIPSE
  eXsectVertEllipse = 13,    // VERT_ELLIPSE
  eXsectArch = 14,           // ARCH
  eXsectEggShaped = 15,      // EGG
  eXsectHorseshoe = 16,      // HORSESHOE
  eXsectGothic = 17,         // GOTHIC
  eXsectCatenary = 18,       // CATENARY
  eXsectSemiElliptical = 19, // SEMIELLIPTICAL
  eXsectBasketHandle = 20,   // BASKETHANDLE
  eXsectSemiCircular = 21,   // SEMICIRCULAR
  eXsectIrregular = 22,      // IRREGULAR: defined by the transect TransSect
  eXsectCustom = 23,         // CUSTOM: defined by the shape curve CurShape
  eXsectForceMain = 24,      // FORCE_MAIN
};

// Kind of orifice; 32-bit integer.
enum OrificeType : int {
  eOrificeSide = 0,    // SIDE
  eOrificeBottom = 1,  // BOTTOM
};

// Kind of weir; 32-bit integer.
enum WeirType : int {
  eWeirTransverse = 0,   // TRANSVERSE
  eWeirSideflow = 1,     // SIDEFLOW
  eWeirVnotch = 2,       // V-NOTCH
  eWeirTrapezoidal = 3,  // TRAPEZOIDAL
};

// The common part of every link. Its kind stays -1; each link class sets its own.
class SWMMDM_API CLink : public CEntDataBase {
 public:
  // No end nodes; kind -1.
  CLink();
  CLink(const CLink& other);
  CLink& operator=(const CLink& other);
  ~CLink() override;

  // Getters
  CString GetStNode() const { return sStNode; }
  CString GetEndNode() const { return sEndNode; }

  // Setters (stored as given; true)
  bool SetStNode(CString name) { sStNode = name; return true; }
  bool SetEndNode(CString name) { sEndNode = name; return true; }

  // Persistence
  // The base keys, then "sStNode" and "sEndNode" (each trimmed after its
  // exchange). 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, String sStNode, String sEndNode; stops
  // after the base block when the filer's status is bad.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; the version word is not compared (a newer record is
  // refused by its base block). The stored node names are dropped: a link's
  // ends come from its pipe line. A bad base status ends the read with it.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 protected:
  CString sStNode;   // name of the start (upstream) node
  CString sEndNode;  // name of the end (downstream) node

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h); a link's ends come from its pipe line.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"sStNode", self.sStNode, kTrimmed | kDroppedOnRead);
    visit(L"sEndNode", self.sEndNode, kTrimmed | kDroppedOnRead);
  }
};

// A conduit (kind 4) with its cross-section.
class SWMMDM_API CEDLink : public CLink {
 public:
  // A cross-section of a conduit. Its owner always hands it a section.
  class CEDXsect final {
   public:
    // Circular, Geom1 1 and the other sizes 0, one barrel, no curve, no
    // transect, no deposit.
    CEDXsect();
    CEDXsect(const CEDXsect& other);
    CEDXsect& operator=(const CEDXsect& other);
    ~CEDXsect();

    // Getters
    XsectType GetShapeType() const { return ShapeType; }
    double GetGeom1() const { return Geom1; }
    double GetGeom2() const { return Geom2; }
    double GetGeom3() const { return Geom3; }
    double GetGeom4() const { return Geom4; }
    int GetBarrels() const { return Barrels; }
    CString GetCurShape() const { return CurShape; }
    CString GetTransSect() const { return TransSect; }
    double GetDeposThick() const { return DepositThick; }

    // Setters (true)
    bool SetShapeType(XsectType shape) { ShapeType = shape; return true; }
    bool SetGeom1(double v) { Geom1 = v; return true; }
    bool SetGeom2(double v) { Geom2 = v; return true; }
    bool SetGeom3(double v) { Geom3 = v; return true; }
    bool SetGeom4(double v) { Geom4 = v; return true; }
    bool SetBarrels(int n) { Barrels = n; return true; }
    // Trimmed on both sides.
    bool SetCurShape(CString name);
    // Trimmed on both sides, and the shape becomes irregular (22), also for
    // an empty name.
    bool SetTransSect(CString name);
    bool SetDeposThick(double v) { DepositThick = v; return true; }

    // Persistence
    // "ShapeType", "Geom1" to "Geom4", "Barrels", "CurShape" and "TransSect"
    // (trimmed), "DepositThick". Returns 1 (a null exchange changes nothing).
    virtual int DoExchange(CXTPPropExchange* px);
    // UInt32 100010, Int32 ShapeType, Double Geom1 to Geom4, Int32 Barrels,
    // String CurShape, String TransSect, Double DepositThick.
    Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
    // Reads that block; a version word above 100010 gives eInvalidDwgVersion
    // and reads nothing further. CurShape and TransSect are taken as read;
    // the shape, the four sizes and the barrels only when the transect name
    // just read is not empty (otherwise they keep what the owner set from
    // the pipe line). Returns the filer's status.
    Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
    // The same block as conduits up to version 100003 wrote it: without
    // DepositThick, which keeps its value.
    Acad::ErrorStatus DwgInFieldsV100003(AcDbDwgFiler* filer);

   private:
    friend struct FieldList;
    // The fields in stored order (FieldList.h). The reader is the section's
    // own (ReadFields): it takes the shape and sizes only for an irregular section.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit(L"ShapeType", self.ShapeType);
      visit(L"Geom1", self.Geom1);
      visit(L"Geom2", self.Geom2);
      visit(L"Geom3", self.Geom3);
      visit(L"Geom4", self.Geom4);
      visit(L"Barrels", self.Barrels);
      visit(L"CurShape", self.CurShape, kTrimmed);
      visit(L"TransSect", self.TransSect, kTrimmed);
      visit(L"DepositThick", self.DepositThick);
    }

    // The block after its version word, with or without the deposit.
    Acad::ErrorStatus ReadFields(AcDbDwgFiler* filer, bool withDeposit);

    XsectType ShapeType = eXsectCircular;  // shape code
    double Geom1 = 1.0;                    // full height or diameter (m)
    double Geom2 = 0.0;                    // width (m)
    double Geom3 = 0.0;                    // third size of the shape
    double Geom4 = 0.0;                    // fourth size of the shape
    int Barrels = 1;                       // number of barrels
    CString CurShape;                      // shape curve of a custom section
    CString TransSect;                     // transect of an irregular section
    double DepositThick = 0.0;             // sediment depth in a filled circular pipe (m)
  };

  // A circular conduit 400 long, roughness 0.01, no offsets, flows, losses,
  // flap gate or culvert code; kind 4.
  CEDLink();
  CEDLink(const CEDLink& other);
  CEDLink& operator=(const CEDLink& other);
  ~CEDLink() override;

  // Getters
  CEDXsect GetxsectClass() const { return xsectClass; }
  double GetLength() const { return length; }
  double GetRoughness() const { return roughness; }
  double GetOffset1() const { return offset1; }
  double GetOffset2() const { return offset2; }
  double GetQ0() const { return q0; }
  double GetQLimit() const { return qLimit; }
  double GetCLossInlet() const { return cLossInlet; }
  double GetCLossOutlet() const { return cLossOutlet; }
  double GetCLossAvg() const { return cLossAvg; }
  int GetHasFlapGate() const { return hasFlapGate; }
  CString GetCulvertCode() const { return culvertCode; }

  // Setters (true)
  // Replaces the whole cross-section.
  bool SetxsectClass(CEDXsect xsect) { xsectClass = xsect; return true; }
  bool SetLength(double v) { length = v; return true; }
  bool SetRoughness(double v) { roughness = v; return true; }
  bool SetOffset1(double v) { offset1 = v; return true; }
  bool SetOffset2(double v) { offset2 = v; return true; }
  bool SetQ0(double v) { q0 = v; return true; }
  bool SetQLimit(double v) { qLimit = v; return true; }
  bool SetCLossInlet(double v) { cLossInlet = v; return true; }
  bool SetCLossOutlet(double v) { cLossOutlet = v; return true; }
  bool SetCLossAvg(double v) { cLossAvg = v; return true; }
  bool SetHasFlapGate(int v) { hasFlapGate = v; return true; }
  // Trimmed on both sides.
  bool SetCulvertCode(CString code);

  // Persistence
  // The link keys, then "length", "roughness", "offset1", "offset2", "q0",
  // "qLimit", "cLossInlet", "cLossOutlet", "cLossAvg", "hasFlapGate" (yes/no,
  // default no), "culvertCode" (trimmed) and the child section "xsectClass"
  // (a section missing on load keeps the cross-section). 0 for a null
  // exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the link block, the cross-section block, Double length,
  // roughness, offset1, offset2, q0, qLimit, cLossInlet, cLossOutlet,
  // cLossAvg, Int32 hasFlapGate, String culvertCode. Stops after the link
  // block when the filer's status is bad.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block (a version word up to 100003 through the cross-section
  // layout without the deposit). Length, roughness and offsets are read and
  // dropped: they come from the pipe line. A bad status of the link block or
  // of the cross-section block ends the read with it.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in the order of the drawing block (FieldList.h); the
  // exchange holds the cross-section last, in its own section.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"xsectClass", self.xsectClass, kNotExchanged);
    // Length, roughness and offsets come from the pipe line.
    visit(L"length", self.length, kDroppedOnRead);
    visit(L"roughness", self.roughness, kDroppedOnRead);
    visit(L"offset1", self.offset1, kDroppedOnRead);
    visit(L"offset2", self.offset2, kDroppedOnRead);
    visit(L"q0", self.q0);
    visit(L"qLimit", self.qLimit);
    visit(L"cLossInlet", self.cLossInlet);
    visit(L"cLossOutlet", self.cLossOutlet);
    visit(L"cLossAvg", self.cLossAvg);
    visit(L"hasFlapGate", self.hasFlapGate, kYesNo0);
    visit(L"culvertCode", self.culvertCode, kTrimmed);
  }

  CEDXsect xsectClass;       // cross-section
  double length = 400.0;     // conduit length (m)
  double roughness = 0.01;   // Manning roughness
  double offset1 = 0.0;      // inlet above the start node's invert (m)
  double offset2 = 0.0;      // outlet above the end node's invert (m)
  double q0 = 0.0;           // initial flow
  double qLimit = 0.0;       // maximum flow; 0 none
  double cLossInlet = 0.0;   // inlet loss coefficient
  double cLossOutlet = 0.0;  // outlet loss coefficient
  double cLossAvg = 0.0;     // average loss coefficient
  int hasFlapGate = 0;       // non-zero: a flap gate prevents backflow
  CString culvertCode;       // SWMM culvert code of the inlet, as text
};

// A pump (kind 6).
class SWMMDM_API CEDPump : public CLink {
 public:
  // No curve ("*"), initially on, start-up and shut-off depths 0; kind 6.
  CEDPump();
  CEDPump(const CEDPump& other);
  CEDPump& operator=(const CEDPump& other);
  ~CEDPump() override;

  // Getters
  CString GetPumpCurve() const { return pumpCurve; }
  int GetInitStatus() const { return initStatus; }
  double GetYOn() const { return yOn; }
  double GetYOff() const { return yOff; }

  // Setters (true)
  // Trimmed on both sides.
  bool SetPumpCurve(CString name);
  bool SetInitStatus(int v) { initStatus = v; return true; }
  bool SetYOn(double v) { yOn = v; return true; }
  bool SetYOff(double v) { yOff = v; return true; }

  // Persistence
  // The link keys, then "pumpCurve" (trimmed), "initStatus" (yes/no,
  // default yes), "yOn", "yOff". 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the link block, String pumpCurve, Int32 initStatus,
  // Double yOn, yOff.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"pumpCurve", self.pumpCurve, kTrimmed);
    visit(L"initStatus", self.initStatus, kYesNo1);
    visit(L"yOn", self.yOn);
    visit(L"yOff", self.yOff);
  }

  CString pumpCurve = L"*";  // pump curve; "*" none
  int initStatus = 1;        // non-zero: the pump is on at the start
  double yOn = 0.0;          // depth at which the pump starts (m)
  double yOff = 0.0;         // depth at which the pump stops (m)
};

// An orifice (kind 7).
class SWMMDM_API CEDOrifice : public CLink {
 public:
  // A circular side orifice 1 high and 1 wide, no offset, discharge
  // coefficient 0.65, no flap gate, opens at once; kind 7.
  CEDOrifice();
  CEDOrifice(const CEDOrifice& other);
  CEDOrifice& operator=(const CEDOrifice& other);
  ~CEDOrifice() override;

  // Getters
  OrificeType GetOrificeType() const { return type; }
  XsectType GetShape() const { return shape; }
  double GetHight() const { return hight; }
  double GetWidth() const { return width; }
  double GetOffset() const { return offset; }
  double GetCDisch() const { return cDisch; }
  int GetHasFlapGate() const { return hasFlapGate; }
  double GetOrate() const { return orate; }

  // Setters (true)
  bool SetOrificeType(OrificeType v) { type = v; return true; }
  bool SetShape(XsectType v) { shape = v; return true; }
  bool SetHight(double v) { hight = v; return true; }
  bool SetWidth(double v) { width = v; return true; }
  bool SetOffset(double v) { offset = v; return true; }
  bool SetCDisch(double v) { cDisch = v; return true; }
  bool SetHasFlapGate(int v) { hasFlapGate = v; return true; }
  bool SetOrate(double v) { orate = v; return true; }

  // Persistence
  // The link keys, then "type", "shape", "hight", "width", "offset",
  // "cDisch", "hasFlapGate" (yes/no, default no), "orate". 0 for a null
  // exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the link block, Int32 type, Int32 shape, Double hight,
  // width, offset, cDisch, Int32 hasFlapGate, Double orate.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"type", self.type);
    visit(L"shape", self.shape);
    visit(L"hight", self.hight);
    visit(L"width", self.width);
    visit(L"offset", self.offset);
    visit(L"cDisch", self.cDisch);
    visit(L"hasFlapGate", self.hasFlapGate, kYesNo0);
    visit(L"orate", self.orate);
  }

  OrificeType type = eOrificeSide;  // side or bottom orifice
  XsectType shape = eXsectCircular; // opening: circular or closed rectangle
  double hight = 1.0;               // opening height (diameter) (m)
  double width = 1.0;               // opening width (m)
  double offset = 0.0;              // crest above the inlet node's invert (m)
  double cDisch = 0.65;             // discharge coefficient
  int hasFlapGate = 0;              // non-zero: a flap gate prevents backflow
  double orate = 0.0;               // time to open or close (h); 0 at once
};

// A weir (kind 8).
class SWMMDM_API CEDWeir : public CLink {
 public:
  // A transverse weir 1 high with a crest 1 long, no slope or offset,
  // discharge coefficient 3.33, no flap gate or end contractions; kind 8.
  CEDWeir();
  CEDWeir(const CEDWeir& other);
  CEDWeir& operator=(const CEDWeir& other);
  ~CEDWeir() override;

  // Getters
  WeirType GetWeirType() const { return type; }
  double GetHight() const { return hight; }
  double GetLength() const { return length; }
  double GetSlope() const { return slope; }
  double GetOffset() const { return offset; }
  double GetCDisch1() const { return cDisch1; }
  int GetHasFlapGate() const { return hasFlapGate; }
  int GetEndCon() const { return endCon; }
  double GetCDisch2() const { return cDisch2; }

  // Setters (true)
  bool SetWeirType(WeirType v) { type = v; return true; }
  bool SetHight(double v) { hight = v; return true; }
  bool SetLength(double v) { length = v; return true; }
  bool SetSlope(double v) { slope = v; return true; }
  bool SetOffset(double v) { offset = v; return true; }
  bool SetCDisch1(double v) { cDisch1 = v; return true; }
  bool SetHasFlapGate(int v) { hasFlapGate = v; return true; }
  bool SetEndCon(int v) { endCon = v; return true; }
  bool SetCDisch2(double v) { cDisch2 = v; return true; }

  // Persistence
  // The link keys, then "type", "hight", "length", "slope", "offset",
  // "cDisch1", "hasFlapGate" (yes/no, default no), "endCon", "cDisch2".
  // 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the link block, Int32 type, Double hight, length, slope,
  // offset, cDisch1, Int32 hasFlapGate, endCon, Double cDisch2.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"type", self.type);
    visit(L"hight", self.hight);
    visit(L"length", self.length);
    visit(L"slope", self.slope);
    visit(L"offset", self.offset);
    visit(L"cDisch1", self.cDisch1);
    visit(L"hasFlapGate", self.hasFlapGate, kYesNo0);
    visit(L"endCon", self.endCon);
    visit(L"cDisch2", self.cDisch2);
  }

  WeirType type = eWeirTransverse;  // kind of weir
  double hight = 1.0;               // opening height (m)
  double length = 1.0;              // crest length (m)
  double slope = 0.0;               // side slope of a trapezoidal or V-notch weir
  double offset = 0.0;              // crest above the inlet node's invert (m)
  double cDisch1 = 3.33;            // discharge coefficient of the central part
  int hasFlapGate = 0;              // non-zero: a flap gate prevents backflow
  int endCon = 0;                   // number of end contractions
  double cDisch2 = 0.0;             // discharge coefficient of the triangular ends
};

// An outlet (kind 9).
class SWMMDM_API CEDOutlet : public CLink {
 public:
  // No offset or flap gate, functional rating on depth with coefficient 10
  // and exponent 0.5, no curve ("*"); kind 9.
  CEDOutlet();
  CEDOutlet(const CEDOutlet& other);
  CEDOutlet& operator=(const CEDOutlet& other);
  ~CEDOutlet() override;

  // Getters
  double GetOffset() const { return offset; }
  int GetHasFlapGate() const { return hasFlapGate; }
  CString GetCurveType() const { return curveType; }
  double GetQCoeff() const { return qCoeff; }
  double GetQExpon() const { return qExpon; }
  CString GetQCurve() const { return qCurve; }

  // Setters (true)
  bool SetOffset(double v) { offset = v; return true; }
  bool SetHasFlapGate(int v) { hasFlapGate = v; return true; }
  // Stored as given.
  bool SetCurveType(CString type) { curveType = type; return true; }
  bool SetQCoeff(double v) { qCoeff = v; return true; }
  bool SetQExpon(double v) { qExpon = v; return true; }
  // Trimmed on both sides.
  bool SetQCurve(CString name);

  // Persistence
  // The link keys, then "offset", "hasFlapGate" (yes/no, default no),
  // "curveType" (trimmed), "qCoeff", "qExpon", "qCurve" (trimmed). 0 for a
  // null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the link block, Double offset, Int32 hasFlapGate, String
  // curveType, Double qCoeff, qExpon, String qCurve.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

 private:
  friend struct FieldList;
  // The own fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"offset", self.offset);
    visit(L"hasFlapGate", self.hasFlapGate, kYesNo0);
    visit(L"curveType", self.curveType, kTrimmed);
    visit(L"qCoeff", self.qCoeff);
    visit(L"qExpon", self.qExpon);
    visit(L"qCurve", self.qCurve, kTrimmed);
  }

  double offset = 0.0;   // outlet above the inlet node's invert (m)
  int hasFlapGate = 0;   // non-zero: a flap gate prevents backflow
  // Rating: "FUNCTIONAL/DEPTH" or "FUNCTIONAL/HEAD" rate by qCoeff and
  // qExpon; any other text stands for a tabular rating by qCurve.
  CString curveType = L"FUNCTIONAL/DEPTH";
  double qCoeff = 10.0;  // coefficient of the functional rating
  double qExpon = 0.5;   // exponent of the functional rating
  CString qCurve = L"*";  // rating curve of a tabular outlet; "*" none
};

}  // namespace SysEntity
