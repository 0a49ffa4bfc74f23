// LID controls (SWMM low-impact-development controls): the pollutant removals
// and the five parameter layers of one control, named solutions of controls,
// and the lookups and merges over arrays of controls.
#pragma once

#include "Arx/AcDbCore.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// The type of a LID control; a 32-bit integer in every stored form and used
// by number. The SWMM kind written for each is given after it.
enum LidTypes : int {
  eLidBioRetention = 0,     // BC; an overflow control when its storage has no seepage
  eLidInfilTrench = 1,      // IT
  eLidPermPavement = 2,     // PP
  eLidRainBarrel = 3,       // RB
  eLidVegSwale = 4,         // VS
  eLidBioRetention5 = 5,    // BC, written with fixed soil, storage and drain layers
  eLidTerminalTank = 6,     // RB: a terminal storage tank
  eLidBioRetention7 = 7,    // BC, as type 5
};

// What a LID control does with the water it takes (GetLIDCategory).
enum LIDCategory : int {
  eLidCategoryOverflow = 0,      // the water runs off over the control
  eLidCategoryInfiltration = 1,  // the water seeps into the ground
  eLidCategoryStorage = 2,       // the water is stored (rain barrels and tanks)
};

// One pollutant with the percent of it that a LID control removes. Final:
// its destructor is not virtual.
class SWMMDM_API CPollutRemovePercent final {
 public:
  // Empty name, percent 0.
  CPollutRemovePercent() = default;
  ~CPollutRemovePercent() = default;

  // Getters
  CString GetPollutName() const { return Name; }
  double GetRemovePercent() const { return RemovePercent; }

  // Setters: stored as given.
  void SetPollutName(const CString& name) { Name = name; }
  void SetRemovePercent(double percent) { RemovePercent = percent; }

  // Persistence
  // Keys "Name" (text), "RemovePercent" (double). 0 for a null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // String name, Double percent (no version word); the filer's status.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that pair; each value is taken only from a read that succeeded.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Names equal ignoring case and percents exactly equal.
  bool operator==(const CPollutRemovePercent& other) const;
  bool operator!=(const CPollutRemovePercent& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"Name", self.Name);
    visit(L"RemovePercent", self.RemovePercent, kExact);
  }

  CString Name;               // pollutant name
  double RemovePercent = 0;   // removal, percent
};

// A LID control (model kind 24); its ID is the control's name.
class SWMMDM_API CEDLidControl : public CEntDataBase {
 public:
  // The layers: values only, every field a double with a getter Get<field>
  // and a setter Set<field> (true). Compared exactly. Each is exchanged in
  // the section its owner hands it, and kept in the drawing as UInt32 100010
  // followed by its doubles in declared order; a layer block newer than
  // 100010 is refused with eInvalidDwgVersion and the layer keeps its values.
  // Only the surface layer has a virtual destructor; the others are final.

  // Surface layer (section "surface").
  class CSurface {
   public:
    CSurface() = default;
    virtual ~CSurface() = default;

    double GetstoHight() const { return stoHight; }
    double GetvegeCover() const { return vegeCover; }
    double GetsurRough() const { return surRough; }
    double GetsurSlope() const { return surSlope; }
    double GetbottomLandSlope() const { return bottomLandSlope; }
    bool SetstoHight(double v) { stoHight = v; return true; }
    bool SetvegeCover(double v) { vegeCover = v; return true; }
    bool SetsurRough(double v) { surRough = v; return true; }
    bool SetsurSlope(double v) { surSlope = v; return true; }
    bool SetbottomLandSlope(double v) { bottomLandSlope = v; return true; }

    // Keys "stoHight", "vegeCover", "surRough", "surSlope", "bottomLandSlope".
    // 1; 0 only for a null exchange.
    virtual int DoExchange(CXTPPropExchange* px);
    Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
    bool operator==(const CSurface& other) const;
    bool operator!=(const CSurface& other) const { return !(*this == other); }

    // The fields in stored order: visit(key, field, rules) for each (Self
    // may be const; FieldList.h). Every field is compared exactly.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit(L"stoHight", self.stoHight, kExact);
      visit(L"vegeCover", self.vegeCover, kExact);
      visit(L"surRough", self.surRough, kExact);
      visit(L"surSlope", self.surSlope, kExact);
      visit(L"bottomLandSlope", self.bottomLandSlope, kExact);
    }

   private:
    double stoHight = 300.0;       // storage (berm) height
    double vegeCover = 0.1;        // vegetation volume fraction
    double surRough = 0.24;        // surface roughness (Manning n)
    double surSlope = 0.0;         // surface slope, percent
    double bottomLandSlope = 5.0;  // side slope (run / rise)
  };

  // Soil layer (section "soil").
  class CSoil final {
   public:
    CSoil() = default;
    ~CSoil() = default;

    double Getthick() const { return thick; }
    double Getporosity() const { return porosity; }
    double Getwater() const { return water; }
    double Getblight() const { return blight; }
    double Gettransmissivity() const { return transmissivity; }
    double GettransmissivitySlope() const { return transmissivitySlope; }
    double GetsuctionHead() const { return suctionHead; }
    bool Setthick(double v) { thick = v; return true; }
    bool Setporosity(double v) { porosity = v; return true; }
    bool Setwater(double v) { water = v; return true; }
    bool Setblight(double v) { blight = v; return true; }
    bool Settransmissivity(double v) { transmissivity = v; return true; }
    bool SettransmissivitySlope(double v) { transmissivitySlope = v; return true; }
    bool SetsuctionHead(double v) { suctionHead = v; return true; }

    // Keys "thick", "porosity", "water", "blight", "transmissivity",
    // "transmissivitySlope", "suctionHead". 1; 0 only for a null exchange.
    virtual int DoExchange(CXTPPropExchange* px);
    Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
    bool operator==(const CSoil& other) const;
    bool operator!=(const CSoil& other) const { return !(*this == other); }

    // The fields in stored order: visit(key, field, rules) for each (Self
    // may be const; FieldList.h). Every field is compared exactly.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit(L"thick", self.thick, kExact);
      visit(L"porosity", self.porosity, kExact);
      visit(L"water", self.water, kExact);
      visit(L"blight", self.blight, kExact);
      visit(L"transmissivity", self.transmissivity, kExact);
      visit(L"transmissivitySlope", self.transmissivitySlope, kExact);
      visit(L"suctionHead", self.suctionHead, kExact);
    }

   private:
    double thick = 500.0;               // thickness, millimetres
    double porosity = 0.463;            // porosity (volume fraction)
    double water = 0.232;               // field capacity
    double blight = 0.116;              // wilting point
    double transmissivity = 3.302;      // conductivity
    double transmissivitySlope = 10.0;  // conductivity slope
    double suctionHead = 88.9;          // suction head
  };

  // Storage layer (section "storage").
  class CStorage final {
   public:
    CStorage() = default;
    ~CStorage() = default;

    double Gethight() const { return hight; }
    double GetporosityRatio() const { return porosityRatio; }
    double Gettransmissivity() const { return transmissivity; }
    double GetstoppageFac() const { return stoppageFac; }
    bool Sethight(double v) { hight = v; return true; }
    bool SetporosityRatio(double v) { porosityRatio = v; return true; }
    bool Settransmissivity(double v) { transmissivity = v; return true; }
    bool SetstoppageFac(double v) { stoppageFac = v; return true; }

    // Keys "hight", "porosityRatio", "transmissivity", "stoppageFac".
    // 1; 0 only for a null exchange.
    virtual int DoExchange(CXTPPropExchange* px);
    Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
    bool operator==(const CStorage& other) const;
    bool operator!=(const CStorage& other) const { return !(*this == other); }

    // The fields in stored order: visit(key, field, rules) for each (Self
    // may be const; FieldList.h). Every field is compared exactly.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit(L"hight", self.hight, kExact);
      visit(L"porosityRatio", self.porosityRatio, kExact);
      visit(L"transmissivity", self.transmissivity, kExact);
      visit(L"stoppageFac", self.stoppageFac, kExact);
    }

   private:
    double hight = 300.0;           // height, millimetres
    double porosityRatio = 0.5;     // void ratio
    double transmissivity = 500.0;  // seepage rate
    double stoppageFac = 0.0;       // clogging factor
  };

  // Underdrain (section "drain").
  class CDrain final {
   public:
    CDrain() = default;
    ~CDrain() = default;

    double GetdeWaterFac() const { return deWaterFac; }
    double GetdeWaterExp() const { return deWaterExp; }
    double Getoffset() const { return offset; }
    double GetdeWaterLag() const { return deWaterLag; }
    bool SetdeWaterFac(double v) { deWaterFac = v; return true; }
    bool SetdeWaterExp(double v) { deWaterExp = v; return true; }
    bool Setoffset(double v) { offset = v; return true; }
    bool SetdeWaterLag(double v) { deWaterLag = v; return true; }

    // Keys "deWaterFac", "deWaterExp", "offset", "deWaterLag".
    // 1; 0 only for a null exchange.
    virtual int DoExchange(CXTPPropExchange* px);
    Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
    bool operator==(const CDrain& other) const;
    bool operator!=(const CDrain& other) const { return !(*this == other); }

    // The fields in stored order: visit(key, field, rules) for each (Self
    // may be const; FieldList.h). Every field is compared exactly.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit(L"deWaterFac", self.deWaterFac, kExact);
      visit(L"deWaterExp", self.deWaterExp, kExact);
      visit(L"offset", self.offset, kExact);
      visit(L"deWaterLag", self.deWaterLag, kExact);
    }

   private:
    double deWaterFac = 12.0;  // flow coefficient
    double deWaterExp = 0.5;   // flow exponent
    double offset = 0.0;       // offset height
    double deWaterLag = 6.0;   // drain delay
  };

  // Pavement layer (section "pave").
  class CPavement final {
   public:
    CPavement() = default;
    ~CPavement() = default;

    double Getthick() const { return thick; }
    double GetporosityRatio() const { return porosityRatio; }
    double GetimperviousSur() const { return imperviousSur; }
    double Getpermeability() const { return permeability; }
    double GetstoppageFac() const { return stoppageFac; }
    bool Setthick(double v) { thick = v; return true; }
    bool SetporosityRatio(double v) { porosityRatio = v; return true; }
    bool SetimperviousSur(double v) { imperviousSur = v; return true; }
    bool Setpermeability(double v) { permeability = v; return true; }
    bool SetstoppageFac(double v) { stoppageFac = v; return true; }

    // Keys "thick", "porosityRatio", "imperviousSur", "permeability",
    // "stoppageFac". 1; 0 only for a null exchange.
    virtual int DoExchange(CXTPPropExchange* px);
    Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
    bool operator==(const CPavement& other) const;
    bool operator!=(const CPavement& other) const { return !(*this == other); }

    // The fields in stored order: visit(key, field, rules) for each (Self
    // may be const; FieldList.h). Every field is compared exactly.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit(L"thick", self.thick, kExact);
      visit(L"porosityRatio", self.porosityRatio, kExact);
      visit(L"imperviousSur", self.imperviousSur, kExact);
      visit(L"permeability", self.permeability, kExact);
      visit(L"stoppageFac", self.stoppageFac, kExact);
    }

   private:
    double thick = 150.0;         // thickness
    double porosityRatio = 0.2;   // void ratio
    double imperviousSur = 0.0;   // impervious surface fraction
    double permeability = 720.0;  // permeability
    double stoppageFac = 180.0;   // clogging factor
  };

  // Type 0, runoff coefficient 0, no removals, default layers; kind 24.
  CEDLidControl();
  // Copy the base part, type, coefficient, removals and every layer.
  CEDLidControl(const CEDLidControl& other);
  CEDLidControl& operator=(const CEDLidControl& other);
  ~CEDLidControl() override;

  // Getters
  LidTypes GetlidType() const { return lidType; }
  double GetRunOffCoefficient() const { return RunOffCoeff; }
  CSurface GetSurface() const { return surface; }
  CSoil GetSoil() const { return soil; }
  CStorage GetStorage() const { return storage; }
  CDrain GetDrain() const { return drain; }
  CPavement GetPave() const { return pave; }
  // Replaces the content of `arr` by copies of the removals; their count.
  int GetPollutRemovePercentArray(CArray<CPollutRemovePercent>& arr) const;

  // Setters: stored as given, true.
  bool SetlidType(LidTypes type) { lidType = type; return true; }
  bool SetRunOffCoefficient(const double& coeff) { RunOffCoeff = coeff; return true; }
  bool SetSurface(const CSurface& layer) { surface = layer; return true; }
  bool SetSoil(const CSoil& layer) { soil = layer; return true; }
  bool SetStorage(const CStorage& layer) { storage = layer; return true; }
  bool SetDrain(const CDrain& layer) { drain = layer; return true; }
  bool SetPave(const CPavement& layer) { pave = layer; return true; }
  // Replaces the removals by copies of `arr`.
  void SetPollutRemovePercentArray(const CArray<CPollutRemovePercent>& arr);

  // Type tests (the storage seepage is the storage layer's transmissivity,
  // "none" meaning within 0.001 of 0)
  // Types 2 and 4, and type 0 without storage seepage.
  bool IsOverflowLid() const;
  // 0 for types 2, 3, 4 and 6 and for type 0 without storage seepage; 1 for
  // every other type (out-of-range ones included).
  int IsInfiltrationLidCtrl() const;
  // Types 0, 5 and 7 need porosity > field capacity > wilting point in their
  // soil layer: 0 with the message set when that fails. 1 otherwise (the
  // message untouched).
  int CheckCELLData(CString& message) const;
  // The percent of the first removal whose pollutant equals `name` ignoring
  // case, 0 when there is none; always true.
  bool GetPollutRemoveByPollutName(const CString& name, double& percent) const;

  // Persistence
  // Base keys; "lidType" (integer), "RunOffCoeff" (double); section
  // "PollutRemove" with one "Record" per removal; sections "surface", "soil",
  // "storage", "drain", "pave". A section missing on load is skipped; loaded
  // removals are appended to the list. 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block (a bad status ends the write), Int32 type,
  // Double coefficient, Int32 count and each removal (String, Double), then
  // the five layer blocks (surface, soil, storage, drain, pavement).
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads the version and the base block (a bad status from either is
  // returned at once), then by version: up to 100005 the type and the
  // layers; 100006 to 100008 the type, the coefficient and the layers; any
  // later version the whole layout (no version is refused here). A removal
  // list, a removal or a layer that cannot be read ends the reading with its
  // status; the removals are replaced only when the whole list was read.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);
  // The fields after the base block of the older layouts.
  Acad::ErrorStatus DwgInFieldsV100005(AcDbDwgFiler* filer);
  Acad::ErrorStatus DwgInFieldsV100008(AcDbDwgFiler* filer);

  // Equal bases, types and (exactly) coefficients; removal lists of one
  // length where every removal of either control has an equal one somewhere
  // in the other's (not paired: order and repetitions do not count; the test
  // is symmetric); every layer exactly equal.
  bool operator==(const CEDLidControl& other) const;
  bool operator!=(const CEDLidControl& other) const { return !(*this == other); }

 private:
  friend class CEDLidControlSln;
  // As DwgInFields, with the stored ID taken too (controls kept in a
  // solution's block).
  Acad::ErrorStatus DwgInFieldsWithId(AcDbDwgFiler* filer);
  // The reader behind both forms.
  Acad::ErrorStatus ReadBlock(AcDbDwgFiler* filer, bool takeStoredId);
  // The full layout after the base block.
  Acad::ErrorStatus DwgInFieldsCurrent(AcDbDwgFiler* filer);
  Acad::ErrorStatus ReadLayers(AcDbDwgFiler* filer);

  friend struct FieldList;
  // The own fields in the order of the current layout (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"lidType", self.lidType);
    visit(L"RunOffCoeff", self.RunOffCoeff, kExact);
    visit(L"PollutRemove", self.PollutRemove, kAnyOrder);
    visit(L"surface", self.surface);
    visit(L"soil", self.soil);
    visit(L"storage", self.storage);
    visit(L"drain", self.drain);
    visit(L"pave", self.pave);
  }

  LidTypes lidType = eLidBioRetention;         // kind of LID practice
  double RunOffCoeff = 0.0;                    // runoff coefficient
  CArray<CPollutRemovePercent> PollutRemove;   // pollutant removals
  CSurface surface;                            // surface layer
  CSoil soil;                                  // soil layer
  CStorage storage;                            // storage layer
  CDrain drain;                                // underdrain
  CPavement pave;                              // pavement layer
};

// A named solution (set) of LID controls, as the library keeps them.
class SWMMDM_API CEDLidControlSln {
 public:
  // Empty name, no controls.
  CEDLidControlSln() = default;
  CEDLidControlSln(const CEDLidControlSln& other) = default;
  CEDLidControlSln& operator=(const CEDLidControlSln& other) = default;
  virtual ~CEDLidControlSln() = default;

  // Getters
  CString GetName() const { return m_Name; }
  // The name where it is kept, for lookups that compare many names.
  const CString& NameRef() const { return m_Name; }
  // Replaces the content of `arr` by copies of the controls.
  void GetLidControlArray(CArray<CEDLidControl>& arr) const { arr = m_arrLidControl; }
  // Appends the ID of every control, in order, to `names` (not emptied first).
  void GetRecordNameArray(CStringArray& names) const;

  // Setters
  // Stored untrimmed; true.
  bool SetName(CString name) { m_Name = name; return true; }
  // Replaces the controls by copies of `arr`.
  void SetLidControlArray(const CArray<CEDLidControl>& arr) { m_arrLidControl = arr; }

  // Merges another solution of the same name (ignoring case) into this one:
  // its controls are appended when this one has none, else merged by ID
  // (MergeLidControlArray). 1; 0 (nothing changed) for another name. The
  // name stays as it is.
  int Merge(const CEDLidControlSln& other);

  // Persistence
  // "SolutionName" (text), then section "Records" with one "Record" per
  // control; loaded controls (each built with its defaults) are appended.
  // 0 for a null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // String name, Int32 count, each control's block.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that form: the name only from a read that succeeded; each control
  // with its stored ID (the controls have no drawing objects of their own);
  // the controls are replaced only when every stored control was read (a
  // negative count, a control that fails or a filer that runs out ends the
  // reading with its status and keeps the old controls).
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Names equal ignoring case, lists of one length, and every control of
  // either solution equal to some control of the other (not paired; symmetric).
  bool operator==(const CEDLidControlSln& other) const;
  bool operator!=(const CEDLidControlSln& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h). DwgInFields reads the
  // controls itself: each with the ID stored in its block.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"SolutionName", self.m_Name);
    visit(L"Records", self.m_arrLidControl, kAnyOrder);
  }

  CString m_Name;                         // solution name
  CArray<CEDLidControl> m_arrLidControl;  // the solution's controls
};

// Sets `category` by the control's type (0 to 7); a type outside that range
// leaves it as it was. Always true.
SWMMDM_API bool GetLIDCategory(CEDLidControl control, LIDCategory& category);

// The index of the first control whose ID equals `name` ignoring case, with
// `id` set to its object id; -1 and a null `id` when there is none.
SWMMDM_API int FindLidControlByName(const CArray<CEDLidControl>& controls, CString name, AcDbObjectId& id);
// As above, the index alone.
SWMMDM_API int FindLidControlByName(const CArray<CEDLidControl>& controls, CString name);

// Merges `source` into `target` by ID (ignoring case): a target control with
// the ID of a source control is assigned that control in place; source
// controls whose ID the target lacks are appended afterwards, in source
// order (two such controls of one ID are both appended). Returns 1.
SWMMDM_API int MergeLidControlArray(const CArray<CEDLidControl>& source, CArray<CEDLidControl>& target);

}  // namespace SysEntity
