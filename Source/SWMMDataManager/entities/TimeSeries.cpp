// Time series and a city's design-rain series.
#include "entities/TimeSeries.h"

#include <algorithm>
#include <numeric>

#include "Vo/FndBase.h"
#include "entities/FieldList.h"
#include "services/DMPubTime.h"

namespace SysEntity {

namespace {

// Same length and every text equal ignoring case.
bool SameTexts(const CStringArray& a, const CStringArray& b) {
  // The length test comes first because the loop walks the positions of `a` and would run past the
  // end of a shorter `b`.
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
  // With three dates against one the texts are not looked at: both lists are non-empty, so they
  // agree. A list holding just "" agrees with a list of no entries, but not with three real dates.
  if (a.GetSize() == b.GetSize()) return SameTexts(a, b);
  return IsEmptyDateList(a) == IsEmptyDateList(b);
}

}  // namespace

// ---------------------------------------------------------------- CEDTimeSeries

CEDTimeSeries::CEDTimeSeries() { eType = eTimeSeries; }

CEDTimeSeries::CEDTimeSeries(const CEDTimeSeries& other) = default;
CEDTimeSeries& CEDTimeSeries::operator=(const CEDTimeSeries& other) = default;
CEDTimeSeries::~CEDTimeSeries() = default;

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
  // Existence is tested only at this call. DoExchange and the drawing readers fill the field
  // directly, so a loaded record can hold a path with no file behind it.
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

// No length is checked against the times or dates, here or in the two setters above, so code that
// pairs the lists must bound its index by each of them.
bool CEDTimeSeries::SetValueArr(const AcArray<double>& values) {
  ValueArr = values;
  return true;
}

int CEDTimeSeries::GetTimeBounds(CTime& start, CTime& end) const {
  // Beyond refusing empty lists, this keeps `count` below at 1 or more, so `count - 1` is a valid
  // index.
  if (TimeArr.IsEmpty() || ValueArr.isEmpty()) return 0;
  const INT_PTR dateCount = DateArr.GetSize();
  // "date time" of entry i; a single date serves every entry.
  auto entryText = [&](INT_PTR i) {
    // Without dates the text is a blank and the time, such as " 08:00"; with one date, index 0 is
    // used for every entry.
    const CString date = dateCount == 0 ? CString() : DateArr[dateCount == 1 ? 0 : i];
    return date + L" " + TimeArr[i];
  };
  // Parsing into a local keeps `start` untouched when the first entry cannot be read.
  CTime first;
  if (!DMPub::ConvertTimeFromStr(entryText(0), first, 0)) return 0;
  // The last entry must exist in every list used. With 5 times, 4 values and 3 dates the count
  // becomes 3 and entry 2 is read; with a single date it stays 4 and entry 3 is read.
  INT_PTR count = std::min<INT_PTR>(TimeArr.GetSize(), ValueArr.length());
  if (dateCount >= 2) count = std::min(count, dateCount);
  start = first;
  return DMPub::ConvertTimeFromStr(entryText(count - 1), end, 0);
}

int CEDTimeSeries::GetValueBounds(double& low, double& high) const {
  if (ValueArr.isEmpty()) return 0;
  // The result is a pair of iterators, which may be dereferenced only because the list is not
  // empty.
  const auto [lowest, highest] = std::minmax_element(ValueArr.begin(), ValueArr.end());
  low = *lowest;
  high = *highest;
  return 1;
}

int CEDTimeSeries::GetAverageValue(double& average) const {
  double total = 0.0;
  // A zero result means no values, so this also keeps the division below from dividing by 0.
  // Values 2, 4 and 9 give 15 / 3 = 5.
  if (!GetTotalValue(total)) return 0;
  average = total / ValueArr.length();
  return 1;
}

int CEDTimeSeries::GetTotalValue(double& total) const {
  if (ValueArr.isEmpty()) return 0;
  // The start value 0.0 makes the running sum a double; an integer 0 would cut the fraction off at
  // every step.
  total = std::accumulate(ValueArr.begin(), ValueArr.end(), 0.0);
  return 1;
}

int CEDTimeSeries::DoExchange(CXTPPropExchange* px) {
  // The base part goes first: it turns away a null exchange before `px` is dereferenced below.
  if (!CEntDataBase::DoExchange(px)) return 0;
  VoFndBaseU::ExchangeYesNo(px, L"bIsUseExtFile", bIsUseExtFile, 0);
  PX_TrimmedString(px, L"nMinSepTime", nMinSepTime);
  PX_TrimmedString(px, L"sExtFileName", sExtFileName);
  VoFndBaseU::ExchangeYesNo(px, L"bIsInputData", bIsInputData, 0);
  PX_TextList(px, L"DateArr", DateArr);
  PX_TextList(px, L"TimeArr", TimeArr);
  // Evaporation is given per day: the times of such a series carry nothing.
  if (px->IsLoading() && eType == eTSEvaporation) {
    // Only the texts are replaced, so the number of times still matches what was loaded: "06:00"
    // and "18:00" become two entries "00:00". Saving writes the times as they stand.
    for (CString& time : TimeArr) time = L"00:00";
  }
  PX_DoubleList(px, L"ValueArr", ValueArr);
  return 1;
}

Acad::ErrorStatus CEDTimeSeries::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteAfterBase<CEntDataBase>(filer, *this);
}

Acad::ErrorStatus CEDTimeSeries::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionAndBase<CEntDataBase>(filer, *this, version);
  if (es != Acad::eOk) return es;
  return ReadOwnFields(filer);
}

// Differs from DwgInFields only in the base step, which here takes the stored ID too. A city needs
// those IDs, since Merge matches its series by them.
Acad::ErrorStatus CEDTimeSeries::DwgInFieldsWithId(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionWord(filer, version);
  if (es != Acad::eOk) return es;
  es = DwgInFieldsWithStoredId(filer);
  if (es != Acad::eOk) return es;
  return ReadOwnFields(filer);
}

// Both readers end here, so the layout after the base block is kept in one place. The filer must
// stand just behind that block.
Acad::ErrorStatus CEDTimeSeries::ReadOwnFields(AcDbDwgFiler* filer) { return FieldList::Read(filer, *this); }

bool CEDTimeSeries::operator==(const CEDTimeSeries& other) const {
  // Fields marks the dates as not compared, so FieldList::Equal passes over them and DatesAgree
  // applies its looser rule.
  return CEntDataBase::operator==(other) && FieldList::Equal(*this, other) && DatesAgree(DateArr, other.DateArr);
}

// ---------------------------------------------------------------- CEDCityRainData

CEDCityRainData::CEDCityRainData() = default;

CEDCityRainData::CEDCityRainData(const CEDCityRainData& other) = default;
CEDCityRainData& CEDCityRainData::operator=(const CEDCityRainData& other) = default;
CEDCityRainData::~CEDCityRainData() = default;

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
  // With series A and B here and b and C in the other city, the result is b, C's copy appended
  // after it: the order of this city's series is kept, as A, b, C.
  MergeArrayById(other.TimeSeries, TimeSeries);
  return 1;
}

int CEDCityRainData::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  FieldList::Exchange(px, *this);  // no series in the file: keep them
  return 1;
}

// No version word of its own.
Acad::ErrorStatus CEDCityRainData::DwgOutFields(AcDbDwgFiler* filer) const {
  FieldList::Write(filer, *this);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDCityRainData::DwgInFields(AcDbDwgFiler* filer) {
  ReadValue(filer, CityName);
  // The series are read into a local list and moved over only after the last one succeeds, so a
  // failure halfway leaves the present series whole.
  CArray<CEDTimeSeries> read;
  const Acad::ErrorStatus es =
      ReadList(filer, read, [](AcDbDwgFiler* f, CEDTimeSeries& series) { return series.DwgInFieldsWithId(f); });
  if (es != Acad::eOk) return es;
  TimeSeries = std::move(read);
  return filer->filerStatus();
}

// Fields marks the series as not compared, so two cities of one name are equal even when their
// series differ.
bool CEDCityRainData::operator==(const CEDCityRainData& other) const { return FieldList::Equal(*this, other); }

}  // namespace SysEntity
