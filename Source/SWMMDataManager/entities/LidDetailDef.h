// LID detail definitions: how a LID facility is drawn as a detail, its stack
// of structure layers (name, height, hatch, colour, tree symbols) and the
// parameters of its outline and drain pipe. The host modules draw the
// details; these records carry, compare and exchange their values.
#pragma once

#include "Arx/AcCmColor.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "Win/WinTypes.h"
#include "entities/FieldRules.h"
#include "entities/LidControl.h"

class CXTPPropExchange;

// One structure layer of a detail, as the structure-layer library keeps it.
// Its height belongs to the detail that uses it: the layer's own exchange and
// drawing record leave it out. Final: its destructor is not virtual.
class SWMMDM_API CSwmmLIDStructureLayerDef final {
 public:
  // The integer codes are the host modules'; the records only carry them.
  enum StructureLayerType : int { eStructureLayerDefault = 0 };  // kind of layer
  enum CalcTypeStructureLayer : int { eCalcTypeDefault = 0 };    // how the layer enters the calculation
  enum ArrangeMode : int { eArrangeDefault = 0 };                // arrangement of the tree symbols

  // Empty name and description, codes 0, hatch "SOLID" in colour index 1 at
  // scale 1.0 (not drawn), tree "树1" (not drawn), height 0.
  CSwmmLIDStructureLayerDef();
  ~CSwmmLIDStructureLayerDef() = default;

  // Getters
  CString GetID() const { return ID; }
  CString GetDesc() const { return Desc; }
  StructureLayerType GetStructureLayerType() const { return m_StructureLayerType; }
  CalcTypeStructureLayer GetCalcTypeStructureLayer() const { return m_CalcTypeStructureLayer; }
  int GetIsDrawHatch() const { return bIsDrawHatch; }
  CString GetHatchName() const { return HatchName; }
  AcCmColor GetColor() const { return Color; }
  double GetHatchScale() const { return HatchScale; }
  int GetIsDrawTree() const { return bIsDrawTree; }
  CString GetTreeName() const { return TreeName; }
  ArrangeMode GetArrangeMode() const { return m_ArrangeMode; }
  double GetHeight() const { return Height; }

  // Setters: stored unchanged, true.
  bool SetID(const CString& v) { ID = v; return true; }
  bool SetDesc(const CString& v) { Desc = v; return true; }
  bool SetStructureLayerType(const StructureLayerType& v) { m_StructureLayerType = v; return true; }
  bool SetCalcTypeStructureLayer(const CalcTypeStructureLayer& v) { m_CalcTypeStructureLayer = v; return true; }
  bool SetIsDrawHatch(const int& v) { bIsDrawHatch = v; return true; }
  bool SetHatchName(const CString& v) { HatchName = v; return true; }
  bool SetColor(const AcCmColor& v) { Color = v; return true; }
  bool SetHatchScale(const double& v) { HatchScale = v; return true; }
  bool SetIsDrawTree(const int& v) { bIsDrawTree = v; return true; }
  bool SetTreeName(const CString& v) { TreeName = v; return true; }
  bool SetArrangeMode(const ArrangeMode& v) { m_ArrangeMode = v; return true; }
  bool SetHeight(const double& v) { Height = v; return true; }

  // Persistence
  // "ID", "Desc" (texts, untrimmed); "StructureLayerType",
  // "CalcTypeStructureLayer" (integers); "bIsDrawHatch" (yes/no, default no);
  // "HatchName"; "Color" (the colour index; an index that is no colour leaves
  // the colour on load); "HatchScale"; "bIsDrawTree" (yes/no, default no);
  // "TreeName"; "ArrangeMode". 0 for a null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010; String ID, String description; Int32 layer type, Int32
  // calculation type, Int32 hatch flag; String hatch; Int32 colour index;
  // Double hatch scale; Int32 tree flag; String tree; Int32 arrangement.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that record; a version above 100010 gives eInvalidDwgVersion and
  // changes nothing. A value is taken only from a read that succeeded.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Texts ignoring case, codes, flags and colours equal, hatch scales within
  // 0.00001 and heights within 0.001.
  bool operator==(const CSwmmLIDStructureLayerDef& other) const;
  bool operator!=(const CSwmmLIDStructureLayerDef& other) const { return !(*this == other); }

 private:
  friend struct SysEntity::FieldList;
  // The fields in stored order (FieldList.h). The hatch scale is compared
  // within 0.00001, by operator== itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    using namespace SysEntity;
    visit(L"ID", self.ID);
    visit(L"Desc", self.Desc);
    visit(L"StructureLayerType", self.m_StructureLayerType);
    visit(L"CalcTypeStructureLayer", self.m_CalcTypeStructureLayer);
    visit(L"bIsDrawHatch", self.bIsDrawHatch, kYesNo0);
    visit(L"HatchName", self.HatchName);
    visit(L"Color", self.Color);
    visit(L"HatchScale", self.HatchScale, kNotCompared);
    visit(L"bIsDrawTree", self.bIsDrawTree, kYesNo0);
    visit(L"TreeName", self.TreeName);
    visit(L"ArrangeMode", self.m_ArrangeMode);
    visit(L"Height", self.Height, kNotExchanged | kNotInDrawing);  // the detail's
  }

  // A colour of the given index.
  static AcCmColor IndexedColor(int index) {
    AcCmColor color;
    color.setColorIndex(index);
    return color;
  }

  CString ID;                                       // layer name
  CString Desc;                                     // description
  StructureLayerType m_StructureLayerType = eStructureLayerDefault;  // kind of layer
  CalcTypeStructureLayer m_CalcTypeStructureLayer = eCalcTypeDefault;  // how the layer enters the calculation
  int bIsDrawHatch = 0;                             // yes/no: the layer is hatched
  CString HatchName = L"SOLID";                     // hatch pattern name
  // Colour index 1, whatever a new colour of the host defaults to (by layer, for one).
  AcCmColor Color = IndexedColor(1);                // hatch colour
  double HatchScale = 1.0;                          // hatch scale
  int bIsDrawTree = 0;                              // yes/no: tree symbols are drawn in the layer
  CString TreeName = L"树1";                        // tree symbol name
  ArrangeMode m_ArrangeMode = eArrangeDefault;      // arrangement of the tree symbols
  double Height = 0.0;                              // layer thickness within a detail
};

// The parameter structures of a detail. Each exchanges its values in a child
// section of its own on the exchange it is handed (1; 0 for a null
// exchange). Two differ (operator!=) when an integer differs, a double
// differs by more than 0.001, or (the pipe) the layer names differ ignoring case.
// Widths, slopes and heights are in the units of the host modules that draw
// the details. Final: none has a virtual destructor.

// Green roof outline (section "GreenRoofDetailParm").
struct SWMMDM_API GreenRoofDetailParm final {
  double Width = 1000.0;  // width of the roof
  double Slope = 0.2;     // slope of the roof
  int SustainType = 0;    // code of the supporting structure

  virtual int DoExchange(CXTPPropExchange* px);
  bool operator!=(const GreenRoofDetailParm& other) const;

 private:
  friend struct SysEntity::FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"Width", self.Width);
    visit(L"Slope", self.Slope);
    visit(L"SustainType", self.SustainType);
  }
};

// Pervious pavement outline (section "PerviousPavementDetailParam").
struct SWMMDM_API PerviousPavementDetailParm final {
  double Width = 1000.0;  // width of the pavement

  virtual int DoExchange(CXTPPropExchange* px);
  bool operator!=(const PerviousPavementDetailParm& other) const;

 private:
  friend struct SysEntity::FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"Width", self.Width);
  }
};

// Grass swale outline (section "GrassSwaleDetailParam").
struct SWMMDM_API GrassSwaleDetailParm final {
  int Shape = 0;          // code of the swale's cross-section shape
  double Width = 1000.0;  // width of the swale
  double Slope = 1.0;     // side slope of the swale

  virtual int DoExchange(CXTPPropExchange* px);
  bool operator!=(const GrassSwaleDetailParm& other) const;

 private:
  friend struct SysEntity::FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"Shape", self.Shape);
    visit(L"Width", self.Width);
    visit(L"Slope", self.Slope);
  }
};

// Tree pool outline (section "TreePoolDetailParam").
struct SWMMDM_API TreePoolDetailParm final {
  int Shape = 0;              // code of the pool's outline shape
  double Width = 1000.0;      // width of the pool
  double Slope = 1.0;         // side slope of the pool
  int HasKerb = 1;            // yes/no: the pool has a kerb
  double KerbHeight = 680.0;  // height of the kerb
  double KerbWidth = 150.0;   // width of the kerb
  double UpRoadHei = 100.0;   // height of the kerb above the road

  virtual int DoExchange(CXTPPropExchange* px);
  bool operator!=(const TreePoolDetailParm& other) const;

 private:
  friend struct SysEntity::FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"Shape", self.Shape);
    visit(L"Width", self.Width);
    visit(L"Slope", self.Slope);
    visit(L"HasKerb", self.HasKerb);
    visit(L"KerbHeight", self.KerbHeight);
    visit(L"KerbWidth", self.KerbWidth);
    visit(L"UpRoadHei", self.UpRoadHei);
  }
};

// Drain pipe (section "PipeParam").
struct SWMMDM_API PipeParm final {
  int HasPipe = 1;         // yes/no: the facility has a drain pipe
  double Size = 100.0;     // diameter of the pipe
  CString StructureLayer;  // name of the structure layer that holds the pipe

  PipeParm() = default;
  PipeParm(const PipeParm&) = default;
  PipeParm& operator=(const PipeParm&) = default;
  ~PipeParm() = default;

  virtual int DoExchange(CXTPPropExchange* px);
  bool operator!=(const PipeParm& other) const;

 private:
  friend struct SysEntity::FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"HasPipe", self.HasPipe);
    visit(L"Size", self.Size);
    visit(L"StructureLayer", self.StructureLayer);
  }
};

// A LID detail definition: a facility's outline parameters and its layers.
// Never kept in the drawing. Final: its destructor is not virtual.
class SWMMDM_API CSwmmLIDDetailDef final {
 public:
  // Empty name, LID type 0, not a green roof, default parameters, no layers.
  CSwmmLIDDetailDef() = default;
  ~CSwmmLIDDetailDef() = default;

  // Getters
  CString GetName() const { return ID; }
  void GetLidType(SysEntity::LidTypes& type) const { type = LidType; }
  int IsGreenRoof() const { return m_IsGreenRoof; }
  void GetGreenRoofParam(GreenRoofDetailParm& out) const { out = m_GreenRoof; }
  void GetPerviousPavementParam(PerviousPavementDetailParm& out) const { out = m_PerviousPavement; }
  void GetGrassSwaleParam(GrassSwaleDetailParm& out) const { out = m_GrassSwale; }
  void GetTreePoolParam(TreePoolDetailParm& out) const { out = m_TreePool; }
  void GetPipeParam(PipeParm& out) const { out = m_Pipe; }
  INT_PTR GetStruLayerCount() const { return m_StruLayers.GetSize(); }
  // Appends copies of the layers to `out` (not emptied first).
  void GetStruLayerData(CArray<CSwmmLIDStructureLayerDef>& out) const;

  // Setters: stored as given.
  void SetName(const CString& name) { ID = name; }
  void SetLidType(const SysEntity::LidTypes& type) { LidType = type; }
  void SetGreenRoof(int isGreenRoof) { m_IsGreenRoof = isGreenRoof; }
  void SetGreenRoofParam(const GreenRoofDetailParm& in) { m_GreenRoof = in; }
  void SetPerviousPavementParam(const PerviousPavementDetailParm& in) { m_PerviousPavement = in; }
  void SetGrassSwaleParam(const GrassSwaleDetailParm& in) { m_GrassSwale = in; }
  void SetTreePoolParam(const TreePoolDetailParm& in) { m_TreePool = in; }
  void SetPipeParam(const PipeParm& in) { m_Pipe = in; }
  // Replaces the layers by copies of `in`.
  void SetStruLayerData(const CArray<CSwmmLIDStructureLayerDef>& in);
  // Gives each own layer the drawing style of the first layer of `in` with
  // its name (ignoring case), keeping its own height; layers without a match
  // stay as they are and nothing is added.
  void UpdateStruLayerData(const CArray<CSwmmLIDStructureLayerDef>& in);

  // Persistence
  // "ID" (text), "LIDType", "IsGreenRoof" (integers), the five parameter
  // sections (green roof, pervious pavement, grass swale, tree pool, pipe),
  // then section "StructureLayers" with one "StructureLayer" element per
  // layer holding its "Name" and "Height" only. Loading appends one layer per
  // element, with the default style (UpdateStruLayerData brings the style).
  // 0 for a null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // Nothing is written or read; the filer's status.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const { return filer->filerStatus(); }
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer) { return filer->filerStatus(); }

  // Names ignoring case, LID type and green-roof flag equal, no parameter
  // structure differing, and the layers equal position by position.
  bool operator==(const CSwmmLIDDetailDef& other) const;
  bool operator!=(const CSwmmLIDDetailDef& other) const { return !(*this == other); }

 private:
  friend struct SysEntity::FieldList;
  // The fields in order (FieldList.h). Each parameter structure exchanges
  // itself in a section of its own, and the layers keep only their names and
  // heights there, so DoExchange names those itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    using namespace SysEntity;
    visit(L"ID", self.ID);
    visit(L"LIDType", self.LidType);
    visit(L"IsGreenRoof", self.m_IsGreenRoof);
    visit(L"GreenRoofDetailParm", self.m_GreenRoof, kNotExchanged);
    visit(L"PerviousPavementDetailParam", self.m_PerviousPavement, kNotExchanged);
    visit(L"GrassSwaleDetailParam", self.m_GrassSwale, kNotExchanged);
    visit(L"TreePoolDetailParam", self.m_TreePool, kNotExchanged);
    visit(L"PipeParam", self.m_Pipe, kNotExchanged);
    visit(L"StructureLayers", self.m_StruLayers, kNotExchanged);
  }

  CString ID;                                             // name of the detail
  SysEntity::LidTypes LidType = SysEntity::eLidBioRetention;  // LID type of the facility
  int m_IsGreenRoof = 0;                                  // the facility is a green roof
  GreenRoofDetailParm m_GreenRoof;                        // outline of a green roof
  PerviousPavementDetailParm m_PerviousPavement;          // outline of a pervious pavement
  GrassSwaleDetailParm m_GrassSwale;                      // outline of a grass swale
  TreePoolDetailParm m_TreePool;                          // outline of a tree pool
  PipeParm m_Pipe;                                        // the drain pipe
  CArray<CSwmmLIDStructureLayerDef> m_StruLayers;         // the layer stack, in order
};
