// Time series and a city's design-rain series.
#include "entities/TimeSeries.h"

#include <algorithm>
#include <numeric>

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordArrays.h"
#include "entities/RecordHelpers.h"
#include "services/DMPubTime.h"

namespace SysEntity {

namespace {

// Same length and every text equal ignoring case.
bool SameTexts(const CStringArray& a, const CStringArray& b) {
  if (a.GetSize() != b.GetSize()) return false;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    if (a[i].CompareNoCase(b[i]) != 0) return false;
  }
  return true;
}

// A date list without entries, or whose first entry is "".
bool IsEmptyDateList(const CStringArray& dates) { return dates.GetSize() == 0 || dates[0].IsEmpty(); }

// Date lists agree when of one length with equal texts, or, of different
// lengths, unless exactly one of them is empty.
bool DatesAgree(const CStringArray& a, const CStringArray& b) {
  if (a.GetSize() == b.GetSize()) return SameTexts(a, b);
  return IsEmptyDateList(a) == IsEmptyDateList(b);
}

bool NearlySameValues(const AcArray<double>& a, const AcArray<double>& b) {
  return a.length() == b.length() && std::equal(a.begin(), a.end(), b.begin(), NearlyEqual);
}

}  // namespace

// ---------------------------------------------------------------- CEDTimeSeries

CEDTimeSeries::CEDTimeSeries() { eType = eTimeSeries; }

CEDTimeSeries::CEDTimeSeries(const CEDTimeSeries& other) : CEDTimeSeries() { *this = other; }

CEDTimeSeries::~CEDTimeSeries() = default;

CEDTimeSeries& CEDTimeSeries::operator=(const CEDTimeSeries& other) {
  if (this == &other) return *this;
  CEntDataBase::operator=(other);
  bIsUseExtFile = other.bIsUseExtFile;
  sExtFileName = other.sExtFileName;
  bIsInputData = other.bIsInputData;
  nMinSepTime = other.nMinSepTime;
  DateArr = other.DateArr;
  TimeArr = other.TimeArr;
  ValueArr = other.ValueArr;
  return *this;
}

int CEDTimeSeries::GetDateArr(CStringArray& dates) const {
  dates = DateArr;
  return static_cast<int>(dates.GetSize());
}

int CEDTimeSeries::GetTimeArr(CStringArray& times) const {
  times = TimeArr;
  return static_cast<int>(times.GetSize());
}

int CEDTimeSeries::GetValueArr(AcArray<double>& values) const {
  values = ValueArr;
  return values.length();
}

bool CEDTimeSeries::SetsExtFileName(CString path) {
  if (!VoFndBaseU::IsFileExist(path)) return false;
  sExtFileName = path;
  return true;
}

bool CEDTimeSeries::SetDateArr(const CStringArray& dates) {
  DateArr = dates;
  return true;
}

bool CEDTimeSeries::SetTimeArr(const CStringArray& times) {
  TimeArr = times;
  return true;
}

bool CEDTimeSeries::SetValueArr(const AcArray<double>& values) {
  ValueArr = values;
  return true;
}

int CEDTimeSeries::GetTimeBounds(CTime& start, CTime& end) const {
  if (TimeArr.IsEmpty() || ValueArr.isEmpty()) return 0;
  const INT_PTR dateCount = DateArr.GetSize();
  // "date time" of entry i; a single date serves every entry.
  auto entryText = [&](INT_PTR i) {
    const CString date = dateCount == 0 ? CString() : DateArr[dateCount == 1 ? 0 : i];
    return date + L" " + TimeArr[i];
  };
  CTime first;
  if (!DMPub::ConvertTimeFromStr(entryText(0), first, 0)) return 0;
  INT_PTR count = std::min<INT_PTR>(TimeArr.GetSize(), ValueArr.length());
  if (dateCount >= 2) count = std::min(count, dateCount);
  start = first;
  return DMPub::ConvertTimeFromStr(entryText(count - 1), end, 0);
}

int CEDTimeSeries::GetValueBounds(double& low, double& high) const {
  if (ValueArr.isEmpty()) return 0;
  const auto [lowest, highest] = std::minmax_element(ValueArr.begin(), ValueArr.end());
  low = *lowest;
  high = *highest;
  return 1;
}

int CEDTimeSeries::GetAverageValue(double& average) const {
  double total = 0.0;
  if (!GetTotalValue(total)) return 0;
  average = total / ValueArr.length();
  return 1;
}

int CEDTimeSeries::GetTotalValue(double& total) const {
  if (ValueArr.isEmpty()) return 0;
  total = std::accumulate(ValueArr.begin(), ValueArr.end(), 0.0);
  return 1;
}

int CEDTimeSeries::DoExchange(CXTPPropExchange* px) {
  if (!CEntDataBase::DoExchange(px)) return 0;
  VoFndBaseU::ExchangeYesNo(px, L"bIsUseExtFile", bIsUseExtFile, 0);
  PX_TrimmedString(px, L"nMinSepTime", nMinSepTime);
  PX_TrimmedString(px, L"sExtFileName", sExtFileName);
  VoFndBaseU::ExchangeYesNo(px, L"bIsInputData", bIsInputData, 0);
  PX_TextList(px, L"DateArr", DateArr);
  PX_TextList(px, L"TimeArr", TimeArr);
  // Evaporation is given per day: the times of such a series carry nothing.
  if (px->IsLoading() && eType == eTSEvaporation) {
    for (CString& time : TimeArr) time = L"00:00";
  }
  PX_DoubleList(px, L"ValueArr", ValueArr);
  return 1;
}

Acad::ErrorStatus CEDTimeSeries::DwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = WriteVersionAndBase<CEntDataBase>(filer, *this);
  if (es != Acad::eOk) return es;
  filer->writeInt32(bIsUseExtFile);
  filer->writeString(sExtFileName);
  filer->writeInt32(bIsInputData);
  filer->writeString(nMinSepTime);
  WriteTextList(filer, DateArr);
  WriteTextList(filer, TimeArr);
  WriteDoubleList(filer, ValueArr);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDTimeSeries::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  return ReadOwnFields(filer);
}

Acad::ErrorStatus CEDTimeSeries::DwgInFieldsWithId(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionWord(filer, version);
  if (es != Acad::eOk) return es;
  es = DwgInFieldsWithStoredId(filer);
  if (es != Acad::eOk) return es;
  return ReadOwnFields(filer);
}

Acad::ErrorStatus CEDTimeSeries::ReadOwnFields(AcDbDwgFiler* filer) {
  ReadInt32As(filer, bIsUseExtFile);
  ReadValue(filer, sExtFileName);
  ReadInt32As(filer, bIsInputData);
  ReadValue(filer, nMinSepTime);
  for (CStringArray* list : {&DateArr, &TimeArr}) {
    const Acad::ErrorStatus es = ReadTextList(filer, *list);
    if (es != Acad::eOk) return es;
  }
  const Acad::ErrorStatus es = ReadDoubleList(filer, ValueArr);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

bool CEDTimeSeries::operator==(const CEDTimeSeries& other) const {
  return CEntDataBase::operator==(other) && bIsUseExtFile == other.bIsUseExtFile &&
         bIsInputData == other.bIsInputData && sExtFileName.CompareNoCase(other.sExtFileName) == 0 &&
         nMinSepTime.CompareNoCase(other.nMinSepTime) == 0 && DatesAgree(DateArr, other.DateArr) &&
         SameTexts(TimeArr, other.TimeArr) && NearlySameValues(ValueArr, other.ValueArr);
}

// ---------------------------------------------------------------- CEDCityRainData

CEDCityRainData::CEDCityRainData() = default;

CEDCityRainData::CEDCityRainData(const CEDCityRainData& other) : CEDCityRainData() { *this = other; }

CEDCityRainData::~CEDCityRainData() = default;

CEDCityRainData& CEDCityRainData::operator=(const CEDCityRainData& other) {
  if (this == &other) return *this;
  CityName = other.CityName;
  TimeSeries = other.TimeSeries;
  return *this;
}

int CEDCityRainData::GetTimeSeriesArray(CArray<CEDTimeSeries>& series) const {
  series = TimeSeries;
  return 1;
}

int CEDCityRainData::GetRecordNameArray(CStringArray& names) const {
  for (const CEDTimeSeries& series : TimeSeries) names.Add(series.GetId());
  return static_cast<int>(TimeSeries.GetSize());
}

int CEDCityRainData::SetTimeSeriesArray(const CArray<CEDTimeSeries>& series) {
  TimeSeries = series;
  return 1;
}

int CEDCityRainData::Merge(const CEDCityRainData& other) {
  if (CityName.CompareNoCase(other.CityName) != 0) return 0;
  if (TimeSeries.IsEmpty()) {
    TimeSeries = other.TimeSeries;
    return 1;
  }
  MergeArrayById(other.TimeSeries, TimeSeries);
  return 1;
}

int CEDCityRainData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  PX_String(px, L"CityName", CityName);
  PX_Records(px, L"Records", TimeSeries);  // no series in the file: keep them
  return 1;
}

Acad::ErrorStatus CEDCityRainData::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeString(CityName);
  filer->writeInt32(static_cast<Adesk::Int32>(TimeSeries.GetSize()));
  for (const CEDTimeSeries& series : TimeSeries) series.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDCityRainData::DwgInFields(AcDbDwgFiler* filer) {
  ReadValue(filer, CityName);
  CArray<CEDTimeSeries> read;
  const Acad::ErrorStatus es =
      ReadList(filer, read, [](AcDbDwgFiler* f, CEDTimeSeries& series) { return series.DwgInFieldsWithId(f); });
  if (es != Acad::eOk) return es;
  TimeSeries = std::move(read);
  return filer->filerStatus();
}

bool CEDCityRainData::operator==(const CEDCityRainData& other) const {
  return CityName.CompareNoCase(other.CityName) == 0;
}

}  // namespace SysEntity
