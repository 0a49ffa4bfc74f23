// The name table of one input file: which items the file defines and the
// text every definition and every reference is written with.
//
// The table is built once per file from the model and its library. It walks
// the definitions in the order the sections write them and keeps only what
// the file writes: the nodes some flow reaches and the library items the
// model references (the used-name sets, compared ignoring case, as the engine
// compares names), every other item of the arrays it reads whole. Each name
// is made readable for the engine (InpText::Name). A curve or series whose
// name (ignoring case) an earlier curve or series already bears is not
// written (logged): the engine would join their points. Where two other
// definitions of one of the engine's name spaces would be one name for the
// engine, the later one gets "_2", "_3" ... (skipping every name the file
// defines), and each name so changed is logged once. A reference is written with the text
// of the first definition of its name (ignoring case); a reference the file
// does not define is written made readable, as it is.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Mfc/CString.h"
#include "Win/WinTypes.h"
#include "entities/TypeInfo.h"

class CDataManager;

// The engine's name spaces: a name is unique within its space only.
enum class InpSpace : int {
  kGage,
  kSubcatch,
  kNode,       // junctions, outfalls, dividers, storage units
  kLink,       // conduits, pumps, orifices, weirs, outlets
  kPollutant,
  kLanduse,
  kPattern,    // time patterns and soil-recovery patterns
  kCurve,      // every kind of curve
  kSeries,     // every kind of time series
  kTransect,
  kAquifer,
  kUnitHyd,
  kLid,
  kCount
};

class CInpNames {
 public:
  // The table for the model as it stands (its library through m_pSysData;
  // without a library no library item is defined).
  explicit CInpNames(const CDataManager& dm);

  // The text item `index` of the kind's source array is defined with; null
  // when the file does not write that item. The kinds and their arrays:
  // eGage m_arrGage, eSubcatch m_arrSubcatchYS, eNode m_arrNode, eOutfall,
  // eDivider, eStorage, eLink m_arrLink (conduits), ePump, eOrifice, eWeir,
  // eTOutlet; of the library eLidControl, eAquifer, eTranSecttion, ePollut,
  // eLandUse, eUnitHyd, the curves eCurveCtrl ... eCurveTide and the shape
  // curves of custom cross-sections (eCurveShape), the series eTimeSeries, eTSFlowGross, eTSTemperature,
  // eTSEvaporation, and ePattern, eRecoveryPattern. An empty name is defined
  // as "" (logged). Any other kind or index gives null.
  const CString* Definition(SysEntity::ZelTypeDef kind, INT_PTR index) const;
  // The text of a reference to `name` in `space`: the text of the first
  // definition of that name (ignoring case), else InpText::Name(name). The
  // model's "none" texts ("*", "无", "") come back as they are.
  CString Reference(InpSpace space, const CString& name) const;
  // As above, for a reference to whichever of the spaces defines the name
  // first (a subcatchment's outlet is a node or a subcatchment).
  CString Reference(std::initializer_list<InpSpace> spaces, const CString& name) const;
  // Whether the file defines `name` (ignoring case) in `space`.
  bool Defines(InpSpace space, const CString& name) const;

  // The space of a kind's definitions; kCount for a kind the file never defines.
  static InpSpace SpaceOf(SysEntity::ZelTypeDef kind);

 private:
  struct Space {
    std::unordered_set<std::string> reserved;        // engine keys of the names as made readable
    std::unordered_set<std::string> taken;           // engine keys of the texts assigned so far
    std::unordered_map<std::string, int> nextSuffix;  // per engine key, the next suffix number to try
    std::unordered_map<std::wstring, CString> byName;  // folded model name -> text of its first definition
  };
  struct Pending {
    SysEntity::ZelTypeDef kind;
    INT_PTR index;
    CString name;
  };

  // Step 1: the definitions the file writes, in writing order.
  void Collect(const CDataManager& dm);
  template <class TArray, class Filter>
  void Add(SysEntity::ZelTypeDef kind, const TArray& items, Filter written);
  // Step 2: the text of each definition.
  void Assign();
  CString Unique(Space& space, const CString& text);

  std::vector<Pending> m_pending;
  std::array<Space, static_cast<size_t>(InpSpace::kCount)> m_spaces;
  std::array<std::vector<std::optional<CString>>, SysEntity::kTypeCount> m_defs;
};
