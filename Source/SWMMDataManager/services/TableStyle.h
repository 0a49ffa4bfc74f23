// The look of the two tables the host modules draw (annual runoff control
// rates against design rainfall, pollutant removal), kept in the user
// configuration folder's "表格样式配置.xml", one section per table kind.
#pragma once

#include "Arx/AcDbCore.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"

class CXTPPropExchange;

namespace SysEntity {

// Which table a style describes.
enum TableType : int {
  eAnnualCtrlRateTable = 0,  // annual runoff control rates against design rainfall
  ePollutRemoveTable = 1,    // pollutant removal
};

}  // namespace SysEntity

class SWMMDM_API CTableStyle {
 public:
  // The defaults below, table kind 0 (the same defaults serve both kinds).
  CTableStyle() = default;
  CTableStyle(const CTableStyle& other) = default;
  CTableStyle& operator=(const CTableStyle& other) = default;

  // Setters
  void SetTableType(SysEntity::TableType type) { m_eTableType = type; }

  // The section name of the table kind: "AnnualCtrlRateTable" (0),
  // "PollutRemoveTable" (1); "" for any other kind.
  CString GetStrSign() const;

  // Persistence
  // Reads the kind's section of the style file into the record. 0, the
  // record untouched, when the kind is neither 0 nor 1, there is no user
  // configuration folder, or the file is missing, does not load or lacks the
  // root "TableStyle"; else 1 (a file without the kind's section leaves the
  // record, and so does a value missing from the section).
  int LoadConfFromFile();
  // Writes the record into the kind's section of the existing style file,
  // keeping the other kind's section. Never creates the file: 0 and nothing
  // written when the kind is neither 0 nor 1, there is no user configuration
  // folder, or the file is missing, does not load or lacks the root
  // "TableStyle"; 0 when the file cannot be written (it then stays as it was);
  // else 1.
  int SaveConfToFile();

  // Style values, in file order; each key is the field's name.
  int HasTitle = 1;                                        // the table has a title row (yes/no)
  CString TitleText = L"年径流总量控制率与设计降雨量对应一览表";  // title text
  double TitleRowHeight = 18.0;                            // height of the title row
  double DataRowHeight = 15.0;                             // height of a data row
  double HeaderColWidth = 40.0;                            // width of the header column
  double DataColWidth = 20.0;                              // width of a data column
  CString TitleTextStyleName = L"VoStandard";              // text style of the title
  Adesk::UInt32 TitleTextColor = 0;                        // colour of the title text
  double TitleTextHeight = 8.0;                            // text height of the title
  CString HeaderTextStyleName = L"VoStandard";             // text style of the header
  Adesk::UInt32 HeaderTextColor = 0;                       // colour of the header text
  double HeaderTextHeight = 6.0;                           // text height of the header
  CString DataTextStyleName = L"VoStandard";               // text style of the data
  Adesk::UInt32 DataTextColor = 0;                         // colour of the data text
  double DataTextHeight = 5.0;                             // text height of the data
  int Precision = 2;                                       // decimal places of the values

 private:
  // The sixteen values in the child section GetStrSign() of `px`, compact
  // form. 0 for a null exchange, else 1 (a section that cannot be had is
  // skipped).
  int DoExchangeData(CXTPPropExchange* px);
  // The style file's path; "" without a user configuration folder.
  static CString StyleFilePath();
  bool HasKnownType() const;

  SysEntity::TableType m_eTableType = SysEntity::eAnnualCtrlRateTable;  // which table this style is for
};
