// Library definitions built in one call, for the writers of the sample
// installation and the example solution and for the model generators:
// curves, patterns, transects, series and the clock texts of series, rules.
#pragma once

#include <initializer_list>

#include "Arx/AcArray.h"
#include "Mfc/Array.h"
#include "entities/CtrlScheme.h"
#include "entities/Curve.h"
#include "entities/LidControl.h"
#include "entities/Pattern.h"
#include "entities/Subcatch.h"
#include "entities/TimeSeries.h"
#include "entities/TransSection.h"
#include "entities/TypeInfo.h"

namespace vtest {

// A curve of the kind with its points.
SysEntity::CEDPumpCurveEdit Curve(const wchar_t* id, SysEntity::ZelTypeDef kind, const wchar_t* desc,
                                  std::initializer_list<double> x, std::initializer_list<double> y,
                                  SysEntity::PumpCurveType type = SysEntity::ePumpCurve1);
SysEntity::CEDPattern Pattern(const wchar_t* id, SysEntity::ZelTypeDef kind, SysEntity::PatternType type,
                              const AcArray<double>& factors);
SysEntity::CEDTransSection Transect(const wchar_t* id, double nLeft, double nRight, double nChannel,
                                    std::initializer_list<double> stations, std::initializer_list<double> elevations);
// A series of the kind: times and values, the interval between values.
SysEntity::CEDTimeSeries Series(const wchar_t* id, SysEntity::ZelTypeDef kind, const wchar_t* desc,
                                const CStringArray& times, const AcArray<double>& values,
                                const wchar_t* interval = L"01:00");
// A LID control of the type whose storage layer is `storageHeight` (mm) high.
SysEntity::CEDLidControl LidControl(const wchar_t* id, SysEntity::LidTypes type, double storageHeight,
                                    const wchar_t* desc = L"");
// A control rule of its clauses (an empty ELSE or priority is none).
SysEntity::CEDCtrlRule Rule(const wchar_t* name, const wchar_t* ifText, const wchar_t* thenText,
                            const wchar_t* elseText = L"", const wchar_t* priority = L"");
// A subcatchment's share of a land use, in percent of its area.
SysEntity::CEDSubcatch::CLandFactor LandShare(const wchar_t* landuse, double percent);
// "hh:mm" every `step` minutes from `step` to `count` × `step`.
CStringArray Clock(int count, int step);

}  // namespace vtest
