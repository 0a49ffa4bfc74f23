// A terminal unit's rules from a rainfall series of arbitrary UTF-8 lines
// "date|time", the values alternating dry and wet: no rule may carry a time
// that is not a number.
#include <string>
#include "DataManager.h"
#include "TerminalStorage.h"
#include "Vo/FndBase.h"
#include "Win/CodePage.h"
#include "services/SysData.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const CString text(vplat::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size)));
  CStringArray lines, dates, times;
  VoFndBaseU::SplitText(text, L"\n", lines);
  AcArray<double> values;
  for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
    const int bar = lines[i].Find(L'|');
    dates.Add(bar < 0 ? CString() : lines[i].Left(bar));
    times.Add(bar < 0 ? lines[i] : lines[i].Mid(bar + 1));
    values.append(i % 3 == 2 ? 1.0 : 0.0);
  }
  CSysData lib;
  CDataManager dm;
  dm.SetSysData(&lib);
  SysEntity::CEDTimeSeries rain;
  rain.SetId(L"R");
  rain.SetDateArr(dates), rain.SetTimeArr(times), rain.SetValueArr(values);
  lib.m_arrTimeSeries.Add(rain);
  SysEntity::CEDGage gage;
  gage.SetId(L"G"), gage.SetTseriesName(L"R");
  dm.m_arrGage.Add(gage);
  dm.m_Options.DefaultGageName = L"G";
  SysEntity::CEDStorage unit;
  unit.SetId(L"T"), unit.SetIsLastStorage(1), unit.SetDelayTime(0.0);
  dm.m_arrStorage.Add(unit);
  CTerminalStorage(&dm).DealStorage();
  const SysEntity::CEDCtrlScheme* scheme = dm.GetDefaultCtrl();
  const CString rules = scheme ? scheme->GetCtrlStr() : CString();
  if (rules.Find(L"inf") >= 0 || rules.Find(L"nan") >= 0) __builtin_trap();
  return 0;
}
