// Parameter blocks: the block references that show a plot's design
// parameters as attributes. The records that mirror them (water supply,
// sewage, storm), the texts that label and show their values, the design
// flow they imply, the sewage total variation coefficient, and reading and
// writing the blocks of water-supply and sewage plots.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "Arx/AcDbCore.h"
#include "Mfc/CString.h"
#include "SWMMExport.h"
#include "entities/Landuse.h"
#include "entities/SubcatchPlots.h"

// The building category of a water-supply plot of type 2 (population given
// as a number of persons).
struct SWMMDM_API GsParamCategory {
  CString name = L"普通住宅I、II、III";
  int nValue = 0;
  double dFlowFactor = 3.0;  // factor of the type-2 design flow
  double dValue2 = 5.0;
  std::vector<std::pair<CString, int>> items;  // kept for the host modules
};

// A water-supply plot's parameter block. Types 0 to 3 (see the name
// operations); type 2 alone uses the category.
struct SWMMDM_API GsParamBlockData {
  GsParamBlockData(const CString& bh = L"", int type = 0, double area = 0.0, double a = 0.0, double b = 0.0,
                   double jzll = 0.0);
  // Starts from a default category, then assigns.
  GsParamBlockData(const GsParamBlockData& other);
  // Copies the six values; the category only from a source of type 2 (the
  // target keeps its own otherwise).
  GsParamBlockData& operator=(const GsParamBlockData& other);

  CString GetBh() const { return bh; }
  double GetJzLL() const { return jzll; }
  // The design flow in L/s: type 0 b x a x area / 86400; types 1 and 3
  // a x 1000 x b x area / 86400; type 2 b x a x the category's flow factor /
  // 86400; any other type 0.
  double GetGdLL() const;

  // Names and units of A and B by type (0 population density / water quota,
  // 1 and 3 water-use index / total variation coefficient, 2 population /
  // water quota); "" for any other type. The colon flag appends ":" (also to
  // an empty name).
  static CString GetAParamName(int type, bool colon);
  static CString GetAParamUnit(int type);
  static CString GetBParamName(int type, bool colon);
  static CString GetBParamUnit(int type);
  // The name, its unit in parentheses when both are non-empty, then ":" with
  // the colon flag when the text is not empty.
  static CString GetAParamNameUnit(int type, bool colon);
  static CString GetBParamNameUnit(int type, bool colon);
  // A: "%.3lf" for types 0, 1 and 3, the integer part for type 2; B: "%.3lf"
  // for types 0 to 3; "" for any other type.
  static CString GetAParamValueStr(int type, double value);
  static CString GetBParamValueStr(int type, double value);

  // The same for the record's own type and values.
  CString GetAParamName(bool colon) const { return GetAParamName(type, colon); }
  CString GetAParamUnit() const { return GetAParamUnit(type); }
  CString GetAParamNameUnit(bool colon) const { return GetAParamNameUnit(type, colon); }
  CString GetAParamValueStr() const { return GetAParamValueStr(type, a); }
  CString GetBParamName(bool colon) const { return GetBParamName(type, colon); }
  CString GetBParamUnit() const { return GetBParamUnit(type); }
  CString GetBParamNameUnit(bool colon) const { return GetBParamNameUnit(type, colon); }
  CString GetBParamValueStr() const { return GetBParamValueStr(type, b); }
  // "面积(ha):" and the area with 6 decimals, trailing zeros dropped.
  CString GetAreaTitleStr() const;
  CString GetAreaValueStr() const;
  // "集中流量(L/s):" and the flow with 3 decimals.
  CString GetJZLLTitleStr() const;
  CString GetJZLLValueStr() const;

  CString bh;          // block number
  int type = 0;        // parameter type 0 to 3
  double area = 0.0;   // plot area, ha
  double a = 0.0;      // parameter A
  double b = 0.0;      // parameter B
  double jzll = 0.0;   // concentrated flow, L/s
  GsParamCategory category;
};

// A sewage plot's parameter block. Types 0 (population density / sewage
// quota), 1 and 3 (sewage index / total variation coefficient); type 2 has
// no parameters.
struct SWMMDM_API WsParamBlockData {
  WsParamBlockData(const CString& bh = L"", int type = 0, double area = 0.0, double a = 0.0, double b = 0.0,
                   double jzll = 0.0);

  CString GetBh() const { return bh; }
  double GetJzLL() const { return jzll; }
  // The design flow in L/s: type 0 b x a x area / 86400; types 1 and 3
  // a x 1000 x b x area / 86400; any other type 0.
  double GetGdLL() const;

  // As the water-supply record's texts; A "%.3lf" for types 0, 1 and 3; B
  // "%.3lf" for type 0 and "%.2lf" for types 1 and 3; "" otherwise.
  static CString GetAParamName(int type, bool colon);
  static CString GetAParamUnit(int type);
  static CString GetBParamName(int type, bool colon);
  static CString GetBParamUnit(int type);
  static CString GetAParamNameUnit(int type, bool colon);
  static CString GetBParamNameUnit(int type, bool colon);
  static CString GetAParamValueStr(int type, double value);
  static CString GetBParamValueStr(int type, double value);

  CString GetAParamName(bool colon) const { return GetAParamName(type, colon); }
  CString GetAParamUnit() const { return GetAParamUnit(type); }
  CString GetAParamNameUnit(bool colon) const { return GetAParamNameUnit(type, colon); }
  CString GetAParamValueStr() const { return GetAParamValueStr(type, a); }
  CString GetBParamName(bool colon) const { return GetBParamName(type, colon); }
  CString GetBParamUnit() const { return GetBParamUnit(type); }
  CString GetBParamNameUnit(bool colon) const { return GetBParamNameUnit(type, colon); }
  CString GetBParamValueStr() const { return GetBParamValueStr(type, b); }
  CString GetAreaTitleStr() const;
  CString GetAreaValueStr() const;
  CString GetJZLLTitleStr() const;
  CString GetJZLLValueStr() const;

  // The sewage total variation coefficient for a mean flow `q` (L/s), from
  // the table of the user data folder's Data\Calculation\vogpspz.ini
  // ("Waste-All", "Kz"; a built-in table when it is missing): 1.0 below
  // 1e-5 or with no usable table; the first (last) coefficient at or below
  // the smallest (above the largest) flow; otherwise interpolated linearly
  // and rounded to two decimals. The table is read once per process (again
  // on each call while nothing usable was read).
  static double CalcKz(double q);

  CString bh;
  int type = 0;
  double area = 0.0;
  double a = 0.0;
  double b = 0.0;
  double jzll = 0.0;
};

// A storm plot's parameter block (read and written by the host modules).
struct SWMMDM_API YsParamBlockData {
  YsParamBlockData(const CString& bh = L"", double area = 0.0, double xs = 0.6, double jzll = 0.0,
                   double kzl = 80.0);

  CString GetBh() const { return bh; }

  // "径流系数" (":" with the flag); no unit; values "%.2lf".
  static CString GetAParamName(bool colon);
  static CString GetAParamUnit(int unused);
  static CString GetAParamValueStr(double value);
  CString GetAParamTitleStr() const;
  CString GetAParamValueStr() const { return GetAParamValueStr(xs); }
  CString GetAreaTitleStr() const;
  CString GetAreaValueStr() const;
  CString GetJZLLTitleStr() const;
  CString GetJZLLValueStr() const;
  // "年径流控制率(%):" and the rate "%.2lf".
  CString GetJLKZLTitleStr() const;
  CString GetJLKZLValueStr() const;

  CString bh;
  double area = 0.0;  // ha
  double xs = 0.6;    // runoff coefficient
  double jzll = 0.0;  // concentrated flow, L/s
  double kzl = 80.0;  // annual runoff control rate, percent
};

// Named presets of the host modules.
struct SWMMDM_API Str2WsParam {
  CString key;
  WsParamBlockData value;
};
struct SWMMDM_API Str2YsParam {
  CString key;
  YsParamBlockData value;
};

namespace ParamBlockDetail {

// Flow (L/s) to coefficient, ordered by flow.
using KzTable = std::map<double, double>;
// The built-in table text.
extern const wchar_t* const kDefaultKzText;
// The pairs "(x y)" of a list text, each kept as (|x|, |y|) when |x| > 1e-5
// and |y| > 1.0; a flow met before keeps its first coefficient.
KzTable ParseKzTable(const CString& text);
// The coefficient of a non-empty table for q (see CalcKz).
double LookUpKz(const KzTable& table, double q);
// Forgets the table CalcKz read, so that its next call reads the table again
// (for tests, which change the user data folder).
void ResetKzTable();

}  // namespace ParamBlockDetail

namespace DMPub {

// Writes the record into the block's attributes: the six value tags
// (water supply "BLOCKBH", "TYPE", "AREA", "VALUE_A", "VALUE_B", "JZLL";
// sewage "DFUWUMJ", "NCAPMIDU", "DWSDINGE", "DJZLL" for the area, A, B and
// the flow) and the four titles "TITLE_AREA", "TITLE_A", "TITLE_B",
// "TITLE_JZLL". Other attributes are left alone. False when the block does
// not open for write.
SWMMDM_API bool SetGSParamBlockData(const AcDbObjectId& id, const GsParamBlockData& data);
SWMMDM_API bool SetWSParamBlockData(const AcDbObjectId& id, const WsParamBlockData& data);
// Reads the six value tags (ignoring case) into the record, whose values are
// reset first (the category is kept; a missing tag leaves its value reset).
// False, record untouched, when the block's attributes cannot be read.
SWMMDM_API bool GetGSParamBlockData(const AcDbObjectId& id, GsParamBlockData& data);
SWMMDM_API bool GetWSParamBlockData(const AcDbObjectId& id, WsParamBlockData& data);

// Pushes a land use's water data into a plot and its block: the plot takes
// the block's area, the land use's name and its sewage (water-supply) data,
// whose coefficient is worked out (CalcKz of the mean flow) for the area
// index method; the plot record is stored on the object and the block shows
// the method's type and the two parameters. 1 when the record was stored
// and the block written; 0 when the block cannot be read or the record not
// stored (the plot record, the stored record and the block stay as they
// were), or the block writer's failure.
SWMMDM_API int UpdateParamToWSBlock(const SysEntity::CEDLanduse& landuse, AcDbObjectId id, SysEntity::CEDSubcatchWS& plot);
SWMMDM_API int UpdateParamToJSBlock(const SysEntity::CEDLanduse& landuse, AcDbObjectId id, SysEntity::CEDSubcatchJS& plot);

}  // namespace DMPub
