// Parameter blocks of plots: records, texts, design flows, the sewage total
// variation coefficient, and the block readers and writers.
#include "services/ParamBlock.h"

#include <climits>
#include <cmath>
#include <iterator>
#include <mutex>

#include "Vo/FndBase.h"
#include "Vo/PipePublic.h"
#include "Win/Numbers.h"
#include "services/DMPubBlockAttr.h"
#include "services/DMPubFolders.h"
#include "services/EntDataIO.h"

namespace {

// Turns the parameters of a plot into label texts, value texts and design flows, and carries them
// between records, block attributes and stored plot objects. Lookup tables indexed by parameter
// type supply the names and units, and shared templates read and write both the water-supply and
// the sewage block through their tag sets. An update reads the block, merges in the land use's
// data, stores the plot record and then rewrites the block. For the area index method, parameter B
// comes from a flow-to-coefficient table that is cached for the process behind a mutex.
constexpr double kSecondsPerDay = 86400.0;
constexpr const wchar_t* kAreaTitle = L"面积(ha):";
constexpr const wchar_t* kFlowTitle = L"集中流量(L/s):";
constexpr const wchar_t* kRunoffCoefName = L"径流系数";
constexpr const wchar_t* kControlRateTitle = L"年径流控制率(%):";

// The names and units of parameters A and B of one type.
struct ParamTexts {
  // The field order is the initializer order of the tables below, which use positional
  // initialization, so reordering the fields would silently swap names and units.
  const wchar_t* aName;
  const wchar_t* aUnit;
  const wchar_t* bName;
  const wchar_t* bUnit;
};

// Shared result for types without parameters; its empty strings make NameWithUnit return an empty
// title even when a colon is asked for.
constexpr ParamTexts kNoTexts = {L"", L"", L"", L""};
// The position in the table is the parameter type, so rows must not be moved. Rows 1 and 3 are
// equal because the two types share their texts and flow formula.
constexpr ParamTexts kWaterSupplyTexts[] = {
    {L"人口密度", L"人/ha", L"用水定额", L"L/人·天"},
    {L"用水指标", L"t/ha·天", L"总变化系数", L""},
    {L"人口数", L"人", L"用水定额", L"L/人·天"},
    {L"用水指标", L"t/ha·天", L"总变化系数", L""},
};
// Indexed by type as well; the empty row at index 2 keeps type 3 at index 3.
constexpr ParamTexts kSewageTexts[] = {
    {L"人口密度", L"人/ha", L"污水定额", L"L/人·天"},
    {L"排水指标", L"t/ha·天", L"总变化系数", L""},
    kNoTexts,
    {L"排水指标", L"t/ha·天", L"总变化系数", L""},
};

// N is deduced from the table, so a row added to a table widens the accepted range by itself. The
// reference returned points to a namespace-scope constant and stays valid after the call.
template <std::size_t N>
const ParamTexts& TextsOf(const ParamTexts (&table)[N], int type) {
  // Block texts can hold any integer as type, so both bounds are checked before indexing.
  return type >= 0 && static_cast<std::size_t>(type) < N ? table[type] : kNoTexts;
}

CString WithColon(const CString& name, bool colon) { return colon ? name + L":" : name; }

// Builds, for example, "人口密度(人/ha):" from a name and a unit, and "总变化系数:" when the unit is empty.
// Unlike WithColon, it never gives a lone colon for an empty name.
CString NameWithUnit(const CString& name, const CString& unit, bool colon) {
  CString text = name;
  if (!text.IsEmpty() && !unit.IsEmpty()) text += L"(" + unit + L")";
  if (colon && !text.IsEmpty()) text += L":";
  return text;
}

// The precision is passed through the asterisk of the format, which takes an int ahead of the
// value.
CString Fixed(double value, int digits) {
  CString text;
  text.Format(L"%.*lf", digits, value);
  return text;
}

// The format must consume exactly one double, since the variable argument list is not checked
// against it.
CString Formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

CString TrimmedFormatted(const wchar_t* format, double value) {
  return VoFndBaseU::TrimNumberText(Formatted(format, value));
}

// The value truncated toward zero; a value beyond the int range saturates
// and a NaN gives 0 (block texts can hold any number).
int TruncatedInt(double value) {
  // A NaN makes both range comparisons below false and would reach the cast, so it has to be
  // caught first.
  if (std::isnan(value)) return 0;
  // Converting a double outside the int range is undefined behaviour, so both limits are tested
  // before the cast. Within the range 2.9 gives 2 and -2.9 gives -2.
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

CString AreaValueText(double area) { return VoFndBaseU::TrimNumberText(Fixed(area, 6)); }
CString FlowValueText(double flow) { return Fixed(flow, 3); }

// With a in persons/ha, b in L per person and day and an area in ha, the product is litres per
// day: 100 x 200 x 10 = 200000, or about 2.31 L/s. The last argument is just a multiplier; type 2
// passes the category's flow factor there.
double DesignFlowByPopulation(double a, double b, double people) { return b * a * people / kSecondsPerDay; }
// The factor 1000 turns tonnes of water into litres. An index of 50 t/ha per day, a coefficient of
// 1.5 and 10 ha give 750000 L per day, or about 8.68 L/s.
double DesignFlowByIndex(double a, double b, double area) { return a * 1000.0 * b * area / kSecondsPerDay; }

// The tags of a water-supply or sewage block.
struct BlockTags {
  // These tags are all that differs between the two block kinds for BlockAttributes and ReadBlock;
  // the title tags are common to both and written as literals.
  const wchar_t* bh;
  const wchar_t* type;
  const wchar_t* area;
  const wchar_t* a;
  const wchar_t* b;
  const wchar_t* jzll;
};

constexpr BlockTags kWaterSupplyTags = {L"BLOCKBH", L"TYPE", L"AREA", L"VALUE_A", L"VALUE_B", L"JZLL"};
constexpr BlockTags kSewageTags = {L"BLOCKBH", L"TYPE", L"DFUWUMJ", L"NCAPMIDU", L"DWSDINGE", L"DJZLL"};

// The ten attributes of a water-supply or sewage record.
template <class Record>
DMPub::AttrMap BlockAttributes(const BlockTags& tags, const Record& data) {
  // Numbers are rounded to the decimals given here, so a record read back from its block can
  // differ slightly from the one written: an A of 0.12345 returns as 0.123.
  DMPub::AttrMap attrs;
  CString type;
  type.Format(L"%d", data.type);
  attrs[tags.bh] = data.bh;
  attrs[tags.type] = type;
  attrs[tags.area] = TrimmedFormatted(L"%.7lf", data.area);
  attrs[tags.a] = TrimmedFormatted(L"%.3lf", data.a);
  attrs[tags.b] = TrimmedFormatted(L"%.3lf", data.b);
  attrs[tags.jzll] = TrimmedFormatted(L"%.3lf", data.jzll);
  attrs[L"TITLE_AREA"] = kAreaTitle;
  // The titles follow the record's type, so a change of type relabels the block. A type without
  // parameters puts empty titles in the map.
  attrs[L"TITLE_A"] = Record::GetAParamNameUnit(data.type, true);
  attrs[L"TITLE_B"] = Record::GetBParamNameUnit(data.type, true);
  attrs[L"TITLE_JZLL"] = kFlowTitle;
  return attrs;
}

template <class Record>
bool WriteBlock(const AcDbObjectId& id, const BlockTags& tags, const Record& data) {
  return DMPub::SetBlockAttr(id, BlockAttributes(tags, data)) != 0;
}

// Resets the six values and takes those of the value tags (ignoring case).
template <class Record>
bool ReadBlock(const AcDbObjectId& id, const BlockTags& tags, Record& data) {
  // Reading into a local map first is what leaves the caller's record untouched on failure; the
  // reset comes only after the read succeeded.
  DMPub::AttrMap attrs;
  if (!DMPub::GetBlockAttr(id, attrs)) return false;
  data.bh.Empty();
  data.type = 0;
  data.area = data.a = data.b = data.jzll = 0.0;
  for (const auto& [tag, text] : attrs) {
    if (tag.CompareNoCase(tags.bh) == 0) {
      data.bh = text;
    } else if (tag.CompareNoCase(tags.type) == 0) {
      // Text that does not start with a number converts to 0, so an unreadable type is taken as
      // type 0 and an unreadable value as 0.0.
      data.type = _wtoi(text);
    } else if (tag.CompareNoCase(tags.area) == 0) {
      data.area = _wtof(text);
    } else if (tag.CompareNoCase(tags.a) == 0) {
      data.a = _wtof(text);
    } else if (tag.CompareNoCase(tags.b) == 0) {
      data.b = _wtof(text);
    } else if (tag.CompareNoCase(tags.jzll) == 0) {
      data.jzll = _wtof(text);
    }
  }
  return true;
}

// The block type a flow method shows (0 -> 0, 1 -> 3, 2 -> 1); `type` for
// any other method.
int BlockTypeOfMethod(int method, int type) {
  // No method maps to type 2; a block keeps that type only through the default branch, when its
  // method is none of the three listed.
  switch (method) {
    case 0:
      return 0;
    case 1:
      return 3;
    case 2:
      return 1;
    default:
      return type;
  }
}

// The coefficient for the area index method: CalcKz of the mean flow.
double CoefficientOfIndex(double index, double area) {
  // The mean flow leaves parameter B out, because B is the coefficient being worked out. An index
  // of 50 on 10 ha gives 500000 / 86400 = 5.787 L/s, for which the built-in table yields 2.28.
  return WsParamBlockData::CalcKz(index * area * 1000.0 / kSecondsPerDay);
}

// The table text of vogpspz.ini; the built-in text without user data folder.
CString ReadKzText() {
  const CString root = GetUserDataRoot();
  if (root.IsEmpty()) return ParamBlockDetail::kDefaultKzText;
  // The relative path is appended without a separator, so the root has to end with one.
  return CPipePubUtils::getTrovPz(root + L"Data\\Calculation\\vogpspz.ini", L"Waste-All", L"Kz",
                                  ParamBlockDetail::kDefaultKzText);
}

// The coefficient table as the process read it (empty until a usable one was
// read), under its lock.
struct KzCache {
  // Guards every access to the table in CalcKz and ResetKzTable. It is not recursive, so code
  // called while it is held must not call either of them.
  std::mutex mutex;
  ParamBlockDetail::KzTable table;
};

KzCache& TheKzCache() {
  // A function-local static is constructed on first use, and the language makes that construction
  // thread-safe.
  static KzCache cache;
  return cache;
}

}  // namespace

// ---------------------------------------------------------------------------
// Water supply

GsParamBlockData::GsParamBlockData(const CString& bh_, int type_, double area_, double a_, double b_, double jzll_)
    : bh(bh_), type(type_), area(area_), a(a_), b(b_), jzll(jzll_) {}

// The member initializers run before the assignment, so copying a source of type 0, 1 or 3 yields
// the default category even if the source's own was changed.
GsParamBlockData::GsParamBlockData(const GsParamBlockData& other) { *this = other; }

GsParamBlockData& GsParamBlockData::operator=(const GsParamBlockData& other) {
  if (this == &other) return *this;
  bh = other.bh;
  type = other.type;
  area = other.area;
  a = other.a;
  b = other.b;
  jzll = other.jzll;
  // A target whose flow factor was 4.0 still has 4.0 after taking a type 0 source, and would use
  // it if its type were later set to 2.
  if (other.type == 2) category = other.category;
  return *this;
}

double GsParamBlockData::GetGdLL() const {
  switch (type) {
    case 0:
      return DesignFlowByPopulation(a, b, area);
    case 1:
    case 3:
      return DesignFlowByIndex(a, b, area);
    case 2:
      // The plot area plays no part here: 1000 persons at 200 L per day with the default factor
      // 3.0 give 600000 / 86400, about 6.94 L/s.
      return DesignFlowByPopulation(a, b, category.dFlowFactor);
    default:
      return 0.0;
  }
}

CString GsParamBlockData::GetAParamName(int type, bool colon) {
  return WithColon(TextsOf(kWaterSupplyTexts, type).aName, colon);
}
CString GsParamBlockData::GetAParamUnit(int type) { return TextsOf(kWaterSupplyTexts, type).aUnit; }
CString GsParamBlockData::GetBParamName(int type, bool colon) {
  return WithColon(TextsOf(kWaterSupplyTexts, type).bName, colon);
}
CString GsParamBlockData::GetBParamUnit(int type) { return TextsOf(kWaterSupplyTexts, type).bUnit; }
CString GsParamBlockData::GetAParamNameUnit(int type, bool colon) {
  return NameWithUnit(GetAParamName(type, false), GetAParamUnit(type), colon);
}
CString GsParamBlockData::GetBParamNameUnit(int type, bool colon) {
  return NameWithUnit(GetBParamName(type, false), GetBParamUnit(type), colon);
}

CString GsParamBlockData::GetAParamValueStr(int type, double value) {
  switch (type) {
    case 0:
    case 1:
    case 3:
      return Formatted(L"%.3lf", value);
    case 2: {
      CString text;
      // Type 2 counts persons, so the fraction is cut off rather than rounded: 1200.9 shows as
      // 1200.
      text.Format(L"%d", TruncatedInt(value));
      return text;
    }
    default:
      return CString();
  }
}

CString GsParamBlockData::GetBParamValueStr(int type, double value) {
  return type >= 0 && type <= 3 ? Formatted(L"%.3lf", value) : CString();
}

CString GsParamBlockData::GetAreaTitleStr() const { return kAreaTitle; }
CString GsParamBlockData::GetAreaValueStr() const { return AreaValueText(area); }
CString GsParamBlockData::GetJZLLTitleStr() const { return kFlowTitle; }
CString GsParamBlockData::GetJZLLValueStr() const { return FlowValueText(jzll); }

// ---------------------------------------------------------------------------
// Sewage

WsParamBlockData::WsParamBlockData(const CString& bh_, int type_, double area_, double a_, double b_, double jzll_)
    : bh(bh_), type(type_), area(area_), a(a_), b(b_), jzll(jzll_) {}

// The concentrated flow is not included in the result; a caller that wants the total has to add
// jzll itself.
double WsParamBlockData::GetGdLL() const {
  switch (type) {
    case 0:
      return DesignFlowByPopulation(a, b, area);
    case 1:
    case 3:
      return DesignFlowByIndex(a, b, area);
    default:
      return 0.0;
  }
}

CString WsParamBlockData::GetAParamName(int type, bool colon) {
  return WithColon(TextsOf(kSewageTexts, type).aName, colon);
}
CString WsParamBlockData::GetAParamUnit(int type) { return TextsOf(kSewageTexts, type).aUnit; }
CString WsParamBlockData::GetBParamName(int type, bool colon) {
  return WithColon(TextsOf(kSewageTexts, type).bName, colon);
}
CString WsParamBlockData::GetBParamUnit(int type) { return TextsOf(kSewageTexts, type).bUnit; }
CString WsParamBlockData::GetAParamNameUnit(int type, bool colon) {
  return NameWithUnit(GetAParamName(type, false), GetAParamUnit(type), colon);
}
CString WsParamBlockData::GetBParamNameUnit(int type, bool colon) {
  return NameWithUnit(GetBParamName(type, false), GetBParamUnit(type), colon);
}

CString WsParamBlockData::GetAParamValueStr(int type, double value) {
  return type == 0 || type == 1 || type == 3 ? Formatted(L"%.3lf", value) : CString();
}

CString WsParamBlockData::GetBParamValueStr(int type, double value) {
  if (type == 0) return Formatted(L"%.3lf", value);
  // Two decimals match the precision to which LookUpKz rounds the coefficient.
  if (type == 1 || type == 3) return Formatted(L"%.2lf", value);
  return CString();
}

CString WsParamBlockData::GetAreaTitleStr() const { return kAreaTitle; }
CString WsParamBlockData::GetAreaValueStr() const { return AreaValueText(area); }
CString WsParamBlockData::GetJZLLTitleStr() const { return kFlowTitle; }
CString WsParamBlockData::GetJZLLValueStr() const { return FlowValueText(jzll); }

double WsParamBlockData::CalcKz(double q) {
  // Negligible and negative flows return before the lock is taken or the file is read.
  if (q < 1e-5) return 1.0;
  KzCache& cache = TheKzCache();
  // Held across reading, parsing and lookup, so concurrent first callers wait for one read and
  // ResetKzTable cannot clear the table during a lookup.
  const std::lock_guard<std::mutex> lock(cache.mutex);
  // An empty table doubles as the "not read yet" mark, which is why a failed read is tried again
  // on the next call.
  if (cache.table.empty()) cache.table = ParamBlockDetail::ParseKzTable(ReadKzText());
  // LookUpKz dereferences an entry without checking, so an empty table must not reach it.
  if (cache.table.empty()) return 1.0;
  return ParamBlockDetail::LookUpKz(cache.table, q);
}

// ---------------------------------------------------------------------------
// Storm

YsParamBlockData::YsParamBlockData(const CString& bh_, double area_, double xs_, double jzll_, double kzl_)
    : bh(bh_), area(area_), xs(xs_), jzll(jzll_), kzl(kzl_) {}

CString YsParamBlockData::GetAParamName(bool colon) { return WithColon(kRunoffCoefName, colon); }
// The runoff coefficient is a plain ratio, so the unit is empty whatever the argument.
CString YsParamBlockData::GetAParamUnit(int) { return CString(); }
CString YsParamBlockData::GetAParamValueStr(double value) { return Formatted(L"%.2lf", value); }
CString YsParamBlockData::GetAParamTitleStr() const { return GetAParamName(true); }
CString YsParamBlockData::GetAreaTitleStr() const { return kAreaTitle; }
CString YsParamBlockData::GetAreaValueStr() const { return AreaValueText(area); }
CString YsParamBlockData::GetJZLLTitleStr() const { return kFlowTitle; }
CString YsParamBlockData::GetJZLLValueStr() const { return FlowValueText(jzll); }
CString YsParamBlockData::GetJLKZLTitleStr() const { return kControlRateTitle; }
CString YsParamBlockData::GetJLKZLValueStr() const { return Formatted(L"%.2lf", kzl); }

// ---------------------------------------------------------------------------
// The coefficient table

namespace ParamBlockDetail {

// Each pair is a flow in L/s and its coefficient, which falls as the flow grows.
const wchar_t* const kDefaultKzText =
    L"((5 2.3) (15 2.0) (40 1.8) (70 1.7) (100 1.6) (200 1.5) (500 1.4) (1000 1.3))";

KzTable ParseKzTable(const CString& text) {
  KzTable table;
  for (int i = 0;; ++i) {
    const CString item = VoFndBaseU::GetListItem(text, i);
    // This is the loop's only exit, so an empty item also ends the list and pairs after it are not
    // read.
    if (item.IsEmpty()) break;
    const double x = _wtof(VoFndBaseU::GetListItem(item, 0));
    const double y = _wtof(VoFndBaseU::GetListItem(item, 1));
    // An infinite flow would pass the test below and turn the interpolation into NaN, and a NaN
    // has no place in the map's ordering. Only the one pair is skipped.
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    // The emplace does not overwrite, which lets the first of two equal flows win. A pair such as
    // (5 1.0) is dropped, since the coefficient must exceed 1.0.
    if (std::fabs(x) > 1e-5 && std::fabs(y) > 1.0) table.emplace(std::fabs(x), std::fabs(y));
  }
  return table;
}

double LookUpKz(const KzTable& table, double q) {
  // Finds the first flow not less than q, so a q equal to a table flow lands on that entry and
  // interpolates to exactly its coefficient.
  const auto next = table.lower_bound(q);
  // Must come before std::prev, which is undefined at the first entry. With the built-in table a q
  // of 3 or 5 gives 2.3.
  if (next == table.begin()) return next->second;
  if (next == table.end()) return table.rbegin()->second;
  const auto prev = std::prev(next);
  const double x0 = prev->first, y0 = prev->second;
  const double x1 = next->first, y1 = next->second;
  // Linear interpolation weighted by distance: for q = 30 between (15, 2.0) and (40, 1.8) it is
  // (15 x 1.8 + 10 x 2.0) / 25 = 1.88. Flows closer than 1e-5 take the lower entry's coefficient
  // instead of dividing by nearly zero.
  const double kz = std::fabs(x0 - x1) < 1e-5 ? y0 : ((q - x0) * y1 + (x1 - q) * y0) / (x1 - x0);
  CString text;
  // Rounding through text makes the number used in calculations the same as the one shown with two
  // decimals.
  text.Format(L"%.2f", kz);
  return _wtof(text);
}

void ResetKzTable() {
  KzCache& cache = TheKzCache();
  const std::lock_guard<std::mutex> lock(cache.mutex);
  cache.table.clear();
}

}  // namespace ParamBlockDetail

// ---------------------------------------------------------------------------
// Blocks

namespace DMPub {

bool SetGSParamBlockData(const AcDbObjectId& id, const GsParamBlockData& data) {
  return WriteBlock(id, kWaterSupplyTags, data);
}
bool SetWSParamBlockData(const AcDbObjectId& id, const WsParamBlockData& data) {
  return WriteBlock(id, kSewageTags, data);
}
bool GetGSParamBlockData(const AcDbObjectId& id, GsParamBlockData& data) {
  return ReadBlock(id, kWaterSupplyTags, data);
}
bool GetWSParamBlockData(const AcDbObjectId& id, WsParamBlockData& data) {
  return ReadBlock(id, kSewageTags, data);
}

int UpdateParamToWSBlock(const SysEntity::CEDLanduse& landuse, AcDbObjectId id, SysEntity::CEDSubcatchWS& plot) {
  WsParamBlockData block;
  // Besides the area, this fetches the block number and the concentrated flow, which the final
  // write puts back because it writes the whole record.
  if (!GetWSParamBlockData(id, block)) return 0;

  // All changes go to a copy, so an early return leaves the caller's plot as it was.
  SysEntity::CEDSubcatchWS updated(plot);
  updated.SetArea(block.area);
  updated.SetLandType(landuse.GetId());
  SysEntity::CEDWSData sewage = landuse.GetWSData();
  SysEntity::CEDWSFlowData flow;
  sewage.GetWSFlowData(flow);
  if (flow.GetWSFlowCalcMethod() == SysEntity::CEDWSFlowData::eCalcByAreaIndex) {
    // Replaces the land use's own B with one that fits this plot's area. The changed flow data
    // must go back into the sewage data before that is set on the plot; other methods keep the
    // land use's B.
    flow.SetdParm2(CoefficientOfIndex(flow.GetdParm1(), block.area));
    sewage.SetWSFlowData(flow);
  }
  updated.SetWSData(sewage);
  // The store replaces the old record, so a failed one leaves it in place.
  if (SaveEntData(updated, id) != Acad::eOk) return 0;
  // From here on the plot and the stored record are updated, so a 0 from the block write below
  // does not mean that nothing changed.
  plot = updated;

  block.type = BlockTypeOfMethod(flow.GetWSFlowCalcMethod(), block.type);
  block.a = flow.GetdParm1();
  block.b = flow.GetdParm2();
  return SetWSParamBlockData(id, block) ? 1 : 0;
}

// Follows the same steps as UpdateParamToWSBlock, but the method and both parameters sit directly
// in the supply data, with no nested flow record to write back.
int UpdateParamToJSBlock(const SysEntity::CEDLanduse& landuse, AcDbObjectId id, SysEntity::CEDSubcatchJS& plot) {
  GsParamBlockData block;
  if (!GetGSParamBlockData(id, block)) return 0;

  SysEntity::CEDSubcatchJS updated(plot);
  updated.SetArea(block.area);
  updated.SetLandType(landuse.GetId());
  SysEntity::CEDJSData supply = landuse.GetJSData();
  if (supply.GetJSFlowCalcMethod() == SysEntity::CEDJSData::eCalcByAreaIndex) {
    // Water supply takes its coefficient from the same table as sewage.
    supply.SetdParm2(CoefficientOfIndex(supply.GetdParm1(), block.area));
  }
  updated.SetJSData(supply);
  if (SaveEntData(updated, id) != Acad::eOk) return 0;
  plot = updated;

  // The method stored with the plot decides the type shown, so the titles, A and B written to the
  // block agree with one another.
  block.type = BlockTypeOfMethod(supply.GetJSFlowCalcMethod(), block.type);
  block.a = supply.GetdParm1();
  block.b = supply.GetdParm2();
  return SetGSParamBlockData(id, block) ? 1 : 0;
}

}  // namespace DMPub
