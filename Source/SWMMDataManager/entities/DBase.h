// The base of the sub-records that belong to one model object (infiltration,
// inflows, treatment, groundwater, LID use, surface use, subcatchment data):
// name, initialised flag and record kind, with their two persistent forms.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

class SWMMDM_API CDBase {
 public:
  // The record kind of a sub-record; each derived constructor sets its own.
  // The numbers are stored in files and drawings; 2 and 6 are not used.
  enum ZelFileTypeDef : int {
    eFileTypeNone = -1,         // none (also the curve-number infiltration)
    eFileGrnAmpt = 0,           // Green-Ampt infiltration
    eFileHorton = 1,            // Horton infiltration
    eFileExtInflow = 3,         // external inflow
    eFileDwfInflow = 4,         // dry-weather inflow
    eFileRdiiInflow = 5,        // RDII inflow
    eFileGroundwater = 7,       // groundwater
    eFileLidEdit = 8,           // use of a LID control
    eFileSubCatchData = 9,      // subcatchment runoff data
    eFileTreatment = 10,        // node treatment
    eFileTradSurfaceEdit = 11,  // use of a conventional surface type
  };

  // Name "", initialised flag 1, record kind -1.
  CDBase();
  // Starts from the defaults, then assigns as operator= does (a source whose
  // flag is 0 gives a record with the defaults).
  CDBase(const CDBase& other);
  // Copies name, flag and kind only from another record whose flag is non-zero;
  // otherwise changes nothing.
  CDBase& operator=(const CDBase& other);
  // Takes every value as it stands, placeholders included, so that the
  // derived records' moves (arrays relocating their elements) keep them.
  CDBase(CDBase&& other) noexcept;
  // Virtual, so that a derived record can be destroyed through a base pointer.
  virtual ~CDBase();

  // Getters
  CString GetId() const { return sName; }
  int Inited() const { return bInited; }
  ZelFileTypeDef GetFileType() const { return eType; }

  // Setters
  // Trimmed on both sides; false (old name kept) when nothing is left.
  bool SetId(CString name);
  void SetInited(int inited) { bInited = inited; }
  bool SetFileType(ZelFileTypeDef type) {
    eType = type;
    return true;
  }

  // Persistence
  // Keys "sName" (text, trimmed on both sides afterwards), "bInited" (yes/no,
  // default 1), "eType" (integer). 0 for a null exchange, else 1.
  virtual int DoExchange(CXTPPropExchange* px);
  // UInt32 100010, String name, Int32 flag, Int32 record kind; the filer's status.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block and takes name, flag and kind. For an external or a
  // dry-weather inflow (kind 3 or 4) the name is then trimmed and an empty one
  // becomes "FLOW". A version word above 100010 gives eInvalidDwgVersion and
  // reads nothing further; otherwise the filer's status after the last value.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Names equal ignoring case and the same record kind; the flag is not compared.
  bool operator==(const CDBase& other) const;
  bool operator!=(const CDBase& other) const { return !(*this == other); }

 protected:
  CString sName;                         // name of the sub-record (an inflow's constituent)
  int bInited = 1;                       // 0 marks a placeholder that assignment does not copy
  ZelFileTypeDef eType = eFileTypeNone;  // kind of sub-record

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h).
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"sName", self.sName, kTrimmed);
    visit(L"bInited", self.bInited, kYesNo1 | kNotCompared);
    visit(L"eType", self.eType);
  }
};

}  // namespace SysEntity
