// Time series (rainfall, direct inflow, temperature and evaporation; SWMM
// [TIMESERIES]) and a city's named set of design-rain series.
#pragma once

#include "Arx/AcArray.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Mfc/Time.h"
#include "SWMMExport.h"
#include "entities/EntDataBase.h"
#include "entities/FieldRules.h"

class CXTPPropExchange;

namespace SysEntity {

// A time series (kind 32, rainfall; owners keeping direct-inflow,
// temperature or evaporation series set 35, 37 or 38). Entry i is dates[i]
// (when there are dates), times[i] and values[i]; the three lists are kept
// separately and need not have one length.
class SWMMDM_API CEDTimeSeries : public CEntDataBase {
 public:
  // Values kept in the record (no external file), input data, interval
  // "00:05", no entries.
  CEDTimeSeries();
  CEDTimeSeries(const CEDTimeSeries& other);
  // Copies the base part, every value and the three lists.
  CEDTimeSeries& operator=(const CEDTimeSeries& other);
  ~CEDTimeSeries() override;

  // Getters
  int GetbIsUseExtFile() const { return bIsUseExtFile; }
  CString GetsExtFileName() const { return sExtFileName; }
  int GetbIsInputData() const { return bIsInputData; }
  CString GetRainSepMin() const { return nMinSepTime; }
  // Each empties the given list, copies the record's list into it and
  // returns the count.
  int GetDateArr(CStringArray& dates) const;
  int GetTimeArr(CStringArray& times) const;
  int GetValueArr(AcArray<double>& values) const;

  // Setters
  bool SetbIsUseExtFile(int flag) { bIsUseExtFile = flag; return true; }
  // Stores the path only when a file exists there (true); otherwise false
  // and the old path stays.
  bool SetsExtFileName(CString path);
  bool SetbIsInputData(int flag) { bIsInputData = flag; return true; }
  // Stored as given ("hh:mm").
  bool SetRainSepMin(CString interval) { nMinSepTime = interval; return true; }
  // Each replaces the record's list by a copy.
  bool SetDateArr(const CStringArray& dates);
  bool SetTimeArr(const CStringArray& times);
  bool SetValueArr(const AcArray<double>& values);

  // Measures. Each returns 0 with its arguments untouched when there is
  // nothing to measure.
  // The first and the last entry's time (dates month/day/year; without dates
  // 1 January 2000). The last entry is the smallest of the time count, the
  // value count and, when there are two or more dates, the date count; a
  // single date serves every entry. 0 when there are no times or no values,
  // or the first entry cannot be read (both untouched); otherwise `start` is
  // set and the result says whether the last entry could be read into `end`.
  int GetTimeBounds(CTime& start, CTime& end) const;
  // The smallest and the largest value; 0 without values.
  int GetValueBounds(double& low, double& high) const;
  // The mean of the values; 0 without values.
  int GetAverageValue(double& average) const;
  // The sum of the values; 0 without values.
  int GetTotalValue(double& total) const;

  // Persistence
  // Base keys, "bIsUseExtFile" (yes/no, default 0), "nMinSepTime" and
  // "sExtFileName" (texts, trimmed afterwards), "bIsInputData" (yes/no,
  // default 0: a file without the key loads as no input data), "DateArr" and
  // "TimeArr" (texts joined by "^"; trailing empty texts are not written),
  // "ValueArr" (numbers joined by ","). Loading trims each list text and
  // replaces the list by its pieces (a missing key keeps the list); an
  // evaporation series (kind 38) then has every time replaced by "00:00".
  // 0 for a null exchange, else 1.
  int DoExchange(CXTPPropExchange* px) override;
  // UInt32 100010, the base block, Int32 bIsUseExtFile, String sExtFileName,
  // Int32 bIsInputData, String interval, Int32 date count and that many
  // Strings, Int32 time count and that many Strings, Int32 value count and
  // that many Doubles.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block; the version word is not tested and the stored ID is
  // not taken (see CEntDataBase). Each list is replaced only when its count
  // and every item were read; a negative count (eFilerError), a failed item
  // or a count beyond the values present (eEndOfFile) ends the read with that
  // status. Otherwise the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Base parts equal (CEntDataBase ==), both flags equal, file name and
  // interval equal ignoring case, the date lists agreeing (of one length:
  // every text equal ignoring case; of different lengths: unless exactly one
  // is empty, a list counting as empty when it has no entry or its first is
  // ""), the time lists of one length with texts equal ignoring case, the
  // value lists of one length with values within 0.001.
  bool operator==(const CEDTimeSeries& other) const;
  bool operator!=(const CEDTimeSeries& other) const { return !(*this == other); }

 private:
  friend class CEDCityRainData;
  // As DwgInFields, with the stored ID taken too (series kept in a city's block).
  Acad::ErrorStatus DwgInFieldsWithId(AcDbDwgFiler* filer);
  // The block after the base block.
  Acad::ErrorStatus ReadOwnFields(AcDbDwgFiler* filer);

  friend struct FieldList;
  // The own fields in the order of the drawing block (FieldList.h). The
  // exchange holds the interval before the file name and blanks the times
  // of an evaporation series, so DoExchange names its keys itself; the
  // dates are compared by operator== itself.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"bIsUseExtFile", self.bIsUseExtFile, kYesNo0);
    visit(L"sExtFileName", self.sExtFileName, kTrimmed);
    visit(L"bIsInputData", self.bIsInputData, kYesNo0);
    visit(L"nMinSepTime", self.nMinSepTime, kTrimmed);
    visit(L"DateArr", self.DateArr, kNotCompared);
    visit(L"TimeArr", self.TimeArr);
    visit(L"ValueArr", self.ValueArr);
  }

  int bIsUseExtFile = 0;         // 1 when the values come from an external file
  CString sExtFileName;          // that file's path
  int bIsInputData = 1;          // input-data flag, kept and persisted
  CString nMinSepTime = L"00:05";  // interval of the values, "hh:mm"
  CStringArray DateArr;          // date of each entry, month/day/year
  CStringArray TimeArr;          // time of each entry, hour:minute
  AcArray<double> ValueArr;      // value of each entry
};

// One city's named set of design-rain series.
class SWMMDM_API CEDCityRainData {
 public:
  // No name, no series.
  CEDCityRainData();
  // Copy the name and the series.
  CEDCityRainData(const CEDCityRainData& other);
  CEDCityRainData& operator=(const CEDCityRainData& other);
  virtual ~CEDCityRainData();

  // Getters
  CString GetName() const { return CityName; }
  // The name where it is kept, for lookups that compare many names.
  const CString& NameRef() const { return CityName; }
  // Replaces `series` by copies of the series; 1.
  int GetTimeSeriesArray(CArray<CEDTimeSeries>& series) const;
  // Appends the ID of every series, in order, to `names` (not emptied
  // first); returns the number appended.
  int GetRecordNameArray(CStringArray& names) const;

  // Setters
  // Stored as given; true.
  bool SetName(CString name) { CityName = name; return true; }
  // Replaces the series by copies; 1.
  int SetTimeSeriesArray(const CArray<CEDTimeSeries>& series);

  // Takes the other city's series when both cities have one name (ignoring
  // case): a record without series takes copies of all; otherwise each of
  // the other's series replaces the first series of the same ID (ignoring
  // case) and those not found are appended in their order. 1; 0 and nothing
  // changes when the names differ.
  int Merge(const CEDCityRainData& other);

  // Persistence
  // "CityName" (text), then the section "Records" with one "Record" element
  // per series. Loading appends a series (kind 32 before it is read) for
  // each "Record" element in document order; without the section the series
  // stay. The owner always hands a section: returns 1 (a null exchange
  // changes nothing).
  virtual int DoExchange(CXTPPropExchange* px);
  // No version word: String city name, Int32 series count, the series' blocks.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads that block. The series keep the IDs stored in their blocks. They
  // are replaced only when all were read: a series block's bad status, a
  // negative count (eFilerError) or a count beyond the values present
  // (eEndOfFile) ends the read with that status and keeps the series.
  // Otherwise the filer's status.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // The names equal ignoring case; the series are not compared.
  bool operator==(const CEDCityRainData& other) const;
  bool operator!=(const CEDCityRainData& other) const { return !(*this == other); }

 private:
  friend struct FieldList;
  // The fields in stored order (FieldList.h). DwgInFields reads the series
  // itself: each with the ID stored in its block.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit(L"CityName", self.CityName);
    visit(L"Records", self.TimeSeries, kNotCompared);
  }

  CString CityName;                  // the city
  CArray<CEDTimeSeries> TimeSeries;  // its design-rain series, in order
};

}  // namespace SysEntity
