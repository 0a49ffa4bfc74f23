// The project defaults kept in the drawing: the city, the annual runoff
// control rate, the default land-use and LID solutions and the
// ignore-drain-runoff flag. They live in the record "VOSWMMCityParam" on the
// named-object dictionary of the host's working database and in section
// "Parameter" of the regional parameter file 年径流地域参数.jl in the project
// data folder.
#pragma once

#include "Arx/AcDbDwgFiler.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"

class SWMMDM_API CSWMMDefValueXRecordReadWriter {
 public:
  // The layouts of the drawing record, named after the last version written
  // with each. Never reuse a number.
  static constexpr Adesk::UInt32 kVersion100008 = 100008;  // city, rate as a fraction
  static constexpr Adesk::UInt32 kVersion100009 = 100009;  // + land-use and LID solutions; rate in percent
  static constexpr Adesk::UInt32 kVersion100010 = 100010;  // + ignore-drain-runoff flag (current)

  // Section and keys of the regional parameter file.
  static constexpr const wchar_t* kSection = L"Parameter";
  static constexpr const wchar_t* kKeyCity = L"City";
  static constexpr const wchar_t* kKeyCtrlRate = L"YearJLCtrlRate";
  static constexpr const wchar_t* kKeyIgnoreDrainRunOff = L"IsIgnoreDrainRunOff";
  static constexpr const wchar_t* kKeyLanduseSln = L"LanduseSln";
  static constexpr const wchar_t* kKeyLidCtrlSln = L"LidCtrlSln";

  // Empty names, rate 0.0, flag 0.
  CSWMMDefValueXRecordReadWriter() = default;
  CSWMMDefValueXRecordReadWriter(const CSWMMDefValueXRecordReadWriter& other) = default;
  CSWMMDefValueXRecordReadWriter& operator=(const CSWMMDefValueXRecordReadWriter& other) = default;
  ~CSWMMDefValueXRecordReadWriter() = default;

  // Getters
  CString GetCurArea() const { return m_curArea; }
  double GetAnnualCtrlRate() const { return m_annualCtrlRate; }
  CString GetDefLanduseSln() const { return m_defLanduseSln; }
  CString GetDefLidCtrlSln() const { return m_defLidCtrlSln; }
  int GetIgnoreDrainRunOff() const { return m_ignoreDrainRunOff; }

  // Setters: stored as given.
  void SetCurArea(const CString& city) { m_curArea = city; }
  void SetAnnualCtrlRate(double rate) { m_annualCtrlRate = rate; }
  void SetDefLanduseSln(const CString& name) { m_defLanduseSln = name; }
  void SetDefLidCtrlSln(const CString& name) { m_defLidCtrlSln = name; }
  void SetIgnoreDrainRunOff(int ignore) { m_ignoreDrainRunOff = ignore; }

  // Every field back to its default.
  void Clear();

  // Persistence
  // UInt32 100010, String city, Double rate (percent), String land-use
  // solution, String LID solution, Int32 flag. Tests no single write; the
  // filer's status after the last one.
  Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer) const;
  // Reads any layout: a failed version read returns its status; a version
  // above 100010 gives eInvalidDwgVersion and changes nothing; 100009 reads
  // the four fields it holds (the flag keeps its value); below 100009 the
  // city and the rate, a fraction there, multiplied by 100. A field is set
  // only from a read that succeeded; the filer's status after the last read.
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer);

  // Fills the defaults from the drawing record; when the city or either
  // solution name is still empty, each key of the regional parameter file
  // whose text (trimmed) is non-empty replaces its field, so a missing or
  // partial file never blanks what the drawing gave. 1 when the drawing gave
  // all three names or the file held all five texts, else 0.
  int AutoLoadParam();
  // Stores the record on the working database's named-object dictionary
  // (replacing the one there) and writes the five keys to the regional
  // parameter file. The file is written also when the drawing store fails,
  // and skipped without a project folder. 1 when both succeeded, else 0.
  int SaveParam();

 private:
  Acad::ErrorStatus DwgInFieldsV100008(AcDbDwgFiler* filer);
  Acad::ErrorStatus DwgInFieldsV100009(AcDbDwgFiler* filer);
  Acad::ErrorStatus DwgInFieldsV100010(AcDbDwgFiler* filer);

  CString m_curArea;              // the project's city, key of the city rain data
  double m_annualCtrlRate = 0.0;  // annual runoff control rate (percent)
  CString m_defLanduseSln;        // name of the default land-use solution
  CString m_defLidCtrlSln;        // name of the default LID control solution
  int m_ignoreDrainRunOff = 0;    // 1 to ignore the runoff of drains
};
