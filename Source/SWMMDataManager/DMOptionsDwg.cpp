// Reading the run options' drawing record, in its current layout and the two
// older ones.
#include <type_traits>

#include "DMOptions.h"
#include "entities/DwgFields.h"

namespace {

using SysEntity::ReadInt32As;
using SysEntity::ReadValue;

// The version words of the stored layouts. Each names the last version that
// wrote its layout; the numbers are in drawings and never change.
constexpr Adesk::UInt32 kLayoutV100002 = 100002;  // no ReviseLowStorage, FCLidMode or host settings
constexpr Adesk::UInt32 kLayoutV100005 = 100005;  // no host settings
constexpr Adesk::UInt32 kLayoutV100006 = 100006;  // no DefaultCtrlSchemeName
constexpr Adesk::UInt32 kLayoutCurrent = SysEntity::kDwgVersion100010;

// What a stored layout holds beyond the items every layout has.
struct Layout {
  bool reviseLowStorage;  // the 14th Int32 of the head
  bool floodLidMode;      // FCLidMode before DefaultGageName
  bool hostSettings;      // MultiProj, DataSourceType, ChangeStep, ShowProjNum
  bool ctrlScheme;        // DefaultCtrlSchemeName at the end
  bool checkNumbers;      // a failed Int32 or Double read ends the reading
};

constexpr Layout kV100002{false, false, false, false, false};
constexpr Layout kV100005{true, true, false, false, true};
constexpr Layout kV100006{true, true, true, false, true};
constexpr Layout kCurrent{true, true, true, true, true};

// Reads the items after the version word in the order DwgOutFields writes them.
class COptionsReader {
 public:
  COptionsReader(AcDbDwgFiler* filer, const Layout& layout) : m_filer(filer), m_layout(layout) {}

  // An Int32 (or a Double for a double field); false once the reading has
  // ended (a checked layout's failed read).
  template <class T>
  bool Number(T& field) {
    if (m_stop != Acad::eOk) return false;
    Acad::ErrorStatus es;
    if constexpr (std::is_same_v<T, double>) {
      es = ReadValue(m_filer, field);
    } else {
      es = ReadInt32As(m_filer, field);
    }
    if (es != Acad::eOk && m_layout.checkNumbers) m_stop = es;
    return m_stop == Acad::eOk;
  }
  template <class... T>
  bool Numbers(T&... fields) {
    return (Number(fields) && ...);
  }
  // Texts: one that cannot be read keeps its field and reading goes on.
  template <class... T>
  void Texts(T&... fields) {
    if (m_stop == Acad::eOk) (ReadValue(m_filer, fields), ...);
  }

  // The status to return: the failed read that ended the reading, else the filer's.
  Acad::ErrorStatus Status() const { return m_stop != Acad::eOk ? m_stop : m_filer->filerStatus(); }

 private:
  AcDbDwgFiler* m_filer;
  const Layout& m_layout;
  Acad::ErrorStatus m_stop = Acad::eOk;
};

Acad::ErrorStatus ReadLayout(CDMOptions& o, AcDbDwgFiler* filer, const Layout& layout) {
  COptionsReader r(filer, layout);
  // Methods and process switches.
  if (!r.Numbers(o.FlowUnit, o.SubCatchCalcWay, o.Infiltration, o.FlowRouting, o.LinkOffSet, o.FMEquation,
                 o.bAnalogyRainFall, o.bAnalogySnowMelt, o.bAnalogyGroundWater, o.bAnalogyRouting, o.bAnalogyQuality,
                 o.bAllowPonding, o.bSteadyState)) {
    return r.Status();
  }
  if (layout.reviseLowStorage && !r.Number(o.ReviseLowStorage)) return r.Status();
  // Period and steps.
  r.Texts(o.StartDate, o.StartTime, o.EndDate, o.EndTime, o.RptStartDate, o.RptStartTime, o.SweepStartData,
          o.SweepEndData);
  if (!r.Number(o.nDryDay)) return r.Status();
  r.Texts(o.ReportStep, o.WetStep, o.DryStep, o.RoutingStep, o.LengtheningStep, o.VariableStep);
  // Dynamic wave.
  if (!r.Numbers(o.InertialDamping, o.NFlowLimIted, o.NodeMinSurface, o.PipeMinSlope)) return r.Status();
  r.Texts(o.TmpWorkDir);
  // Report switches and names.
  if (!r.Numbers(o.RptGetTotalInput, o.RptContinuityChk, o.RptFlowStats, o.RptCtrls)) return r.Status();
  r.Texts(o.RptSubCatchNames, o.RptNodeNames, o.RptLinkNames);
  // Host settings.
  if (layout.floodLidMode && !r.Number(o.FCLidMode)) return r.Status();
  r.Texts(o.DefaultGageName);
  if (layout.hostSettings && !r.Numbers(o.MultiProj, o.DataSourceType, o.ChangeStep, o.ShowProjNum)) {
    return r.Status();
  }
  if (layout.ctrlScheme) r.Texts(o.DefaultCtrlSchemeName);
  return r.Status();
}

}  // namespace

Acad::ErrorStatus CDMOptions::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = SysEntity::ReadVersionWord(filer, version)) return es;
  if (version > kLayoutCurrent) return Acad::eInvalidDwgVersion;
  if (version <= kLayoutV100002) return DwgInFieldsV100002(filer);
  if (version <= kLayoutV100005) return DwgInFieldsV100005(filer);
  return ReadLayout(*this, filer, version == kLayoutV100006 ? kV100006 : kCurrent);
}

Acad::ErrorStatus CDMOptions::DwgInFieldsV100002(AcDbDwgFiler* filer) { return ReadLayout(*this, filer, kV100002); }

Acad::ErrorStatus CDMOptions::DwgInFieldsV100005(AcDbDwgFiler* filer) { return ReadLayout(*this, filer, kV100005); }
