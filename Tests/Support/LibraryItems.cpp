// Library definitions built in one call.
#include "Support/LibraryItems.h"

#include "Support/Lists.h"

namespace vtest {

using namespace SysEntity;

// Small builders that each default-construct a record, pass their arguments to its setters and
// return it by value, so calls can be nested inside one expression. Braced number lists go through
// Doubles to become AcArray<double>, while Pattern and Series take arrays that are already built.
// Nothing here compares list lengths: the caller has to pair x with y, stations with elevations,
// and times with values.
CEDPumpCurveEdit Curve(const wchar_t* id, ZelTypeDef kind, const wchar_t* desc, std::initializer_list<double> x,
                       std::initializer_list<double> y, PumpCurveType type) {
  CEDPumpCurveEdit c;
  c.SetId(id);
  c.SetType(kind);
  c.SetDesc(desc);
  c.SetPumpType(type);
  c.SetXYData(Doubles(x), Doubles(y));
  return c;
}

CEDPattern Pattern(const wchar_t* id, ZelTypeDef kind, PatternType type, const AcArray<double>& factors) {
  CEDPattern p;
  p.SetId(id);
  p.SetType(kind);
  p.SetPatType(type);
  p.SetfactorArr(factors);
  return p;
}

CEDTransSection Transect(const wchar_t* id, double nLeft, double nRight, double nChannel,
                         std::initializer_list<double> stations, std::initializer_list<double> elevations) {
  CEDTransSection t;
  t.SetId(id);
  t.SetdLeftCoast(nLeft);
  t.SetdRightCoast(nRight);
  t.SetdChannel(nChannel);
  t.SetSiteArr(Doubles(stations), Doubles(elevations));
  return t;
}

CEDTimeSeries Series(const wchar_t* id, ZelTypeDef kind, const wchar_t* desc, const CStringArray& times,
                     const AcArray<double>& values, const wchar_t* interval) {
  CEDTimeSeries s;
  s.SetId(id);
  s.SetType(kind);
  s.SetDesc(desc);
  s.SetRainSepMin(interval);
  s.SetTimeArr(times);
  s.SetValueArr(values);
  return s;
}

CEDLidControl LidControl(const wchar_t* id, LidTypes type, double storageHeight, const wchar_t* desc) {
  CEDLidControl c;
  c.SetId(id);
  c.SetDesc(desc);
  c.SetlidType(type);
  // `storage` is a local copy, so the new height reaches the control only through SetStorage; the
  // layer's other fields go back as they were read.
  CEDLidControl::CStorage storage = c.GetStorage();
  storage.Sethight(storageHeight);
  c.SetStorage(storage);
  return c;
}

CEDCtrlRule Rule(const wchar_t* name, const wchar_t* ifText, const wchar_t* thenText, const wchar_t* elseText,
                 const wchar_t* priority) {
  CEDCtrlRule rule;
  rule.SetName(name);
  rule.SetIFStatement(ifText);
  rule.SetTHENStatement(thenText);
  rule.SetELSEStatement(elseText);
  rule.SetPRIORITYStatement(priority);
  return rule;
}

CEDSubcatch::CLandFactor LandShare(const wchar_t* landuse, double percent) {
  CEDSubcatch::CLandFactor share;
  share.SetName(landuse);
  // The percent is passed on unscaled: 30 % is given as 30.0, not 0.3.
  share.SetFraction(percent);
  return share;
}

CStringArray Clock(int count, int step) {
  CStringArray times;
  // Counting from 1 makes the first text one step in, not 00:00. Hours are not wrapped at a day:
  // Clock(3, 1440) gives 24:00, 48:00, 72:00. A count of 0 gives an empty array.
  for (int i = 1; i <= count; ++i) {
    CString t;
    t.Format(L"%02d:%02d", i * step / 60, i * step % 60);
    times.Add(t);
  }
  return times;
}

}  // namespace vtest
