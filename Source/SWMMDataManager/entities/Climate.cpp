// The climate records and their two persistent forms.
#include "entities/Climate.h"

#include <initializer_list>

#include "Vo/AcadBase.h"
#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/NamedArray.h"
#include "entities/PxFields.h"

using SysEntity::kDwgVersion100010;

namespace {

// Moves a model's climate settings to and from two stores: named sections of a property exchange
// and an untagged drawing block. CSwmmClimate holds the five part records by value and passes its
// section or the filer to them one after another. In the exchange a value is found by its key, in
// the drawing block only by its position, so each DwgInFields has to read what its DwgOutFields
// wrote in the same order. Drawing arrays are read through temporaries, and a failed one ends its
// record and the parts behind it.
constexpr int kMonthCount = 12;

// The monthly values as one text (as PX_DoubleList keeps a list). Loading
// replaces them only by a text of exactly twelve values; a missing key, or a
// text of another number of values, leaves them.
void ExchangeMonthly(CXTPPropExchange* px, LPCTSTR key, AcArray<double>& values) {
  // The copy starts with the current values, so it supplies the text when storing and still holds
  // them when the key is missing on load.
  AcArray<double> loaded = values;
  SysEntity::PX_DoubleList(px, key, loaded);
  // The length test is made on the copy: a text of eleven values fills `loaded` but never reaches
  // the record.
  if (!px->IsStoring() && loaded.length() == kMonthCount) values = loaded;
}

// An enumeration as Int16: its low 16 bits.
template <class E>
void WriteEnum16(AcDbDwgFiler* filer, E value) {
  // The cast goes through int to make the narrowing explicit: 4 is stored as 4, while 65537 would
  // be stored as 1.
  filer->writeInt16(static_cast<Adesk::Int16>(static_cast<int>(value)));
}

// A count-prefixed array read whole; `values` is replaced only then. The
// status of the array reader.
Acad::ErrorStatus ReadDoubleArray(AcDbDwgFiler* filer, AcArray<double>& values) {
  // Reading into a local array keeps a partly read list out of the record.
  AcArray<double> read;
  const Acad::ErrorStatus es = SysEntity::DwgInDoubleArray(filer, read);
  if (es == Acad::eOk) values = read;
  return es;
}

// Reads the arrays in order; stops at the first that fails and returns its status.
Acad::ErrorStatus ReadDoubleArrays(AcDbDwgFiler* filer, std::initializer_list<AcArray<double>*> arrays) {
  // Arrays read before a failing one keep their new values; the failing one and those after it
  // stay as they were.
  for (AcArray<double>* values : arrays) {
    const Acad::ErrorStatus es = ReadDoubleArray(filer, *values);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

// A text written by the filer's string writer, read back through the CAD
// base library; the field keeps its value when the read fails.
void ReadText(AcDbDwgFiler* filer, CString& text) { VoAcadBase::ReadString(filer, text); }

// The version word of a climate block; a word above 100010 is refused.
Acad::ErrorStatus ReadClimateVersion(AcDbDwgFiler* filer) {
  // The number itself is dropped after the check, since every accepted version is read with the
  // same layout.
  Adesk::UInt32 version = 0;
  return SysEntity::ReadVersionWordUpTo(filer, version);
}

}  // namespace

// ---------------------------------------------------------------- CSwmmTemperature

CSwmmTemperature::CSwmmTemperature() = default;

int CSwmmTemperature::DoExchange(CXTPPropExchange* px) {
  // The same lambda serves loading and storing; the direction comes from the exchange, so the keys
  // cannot drift apart between the two.
  return SysEntity::PX_ChildSection(px, L"Temperature", [this](CXTPPropExchange* s) {
    SysEntity::PX_Enum(s, L"TemperatureDataSource", m_source);
    s->ExchangeString(L"TemperatureCurve", m_curve);
    s->ExchangeString(L"ClimateFile", m_climateFile);
    VoFndBaseU::ExchangeYesNo(s, L"IsSetReadFileDate", m_readFromDate);
    s->ExchangeString(L"StartReadFileDate", m_startDate);
  });
}

Acad::ErrorStatus CSwmmTemperature::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  // The filer stores no names, so a change to the order or width of these writes needs the same
  // change in DwgInFields.
  WriteEnum16(filer, m_source);
  filer->writeString(m_curve);
  filer->writeString(m_climateFile);
  filer->writeBool(m_readFromDate);
  filer->writeString(m_startDate);
  return filer->filerStatus();
}

Acad::ErrorStatus CSwmmTemperature::DwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = ReadClimateVersion(filer);
  if (es != Acad::eOk) return es;
  SysEntity::ReadInt16As(filer, m_source);
  ReadText(filer, m_curve);
  ReadText(filer, m_climateFile);
  SysEntity::ReadValue(filer, m_readFromDate);
  ReadText(filer, m_startDate);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CSwmmEvaporation

CSwmmEvaporation::CSwmmEvaporation() = default;

int CSwmmEvaporation::DoExchange(CXTPPropExchange* px) {
  return SysEntity::PX_ChildSection(px, L"Evaporation", [this](CXTPPropExchange* s) {
    SysEntity::PX_Enum(s, L"EvaporationDataSource", m_source);
    s->ExchangeDouble(L"EvaporationRate", m_rate);
    s->ExchangeString(L"EvaporationCurve", m_curve);
    SysEntity::PX_DoubleList(s, L"PanCoeffArr", m_panCoeffs);
    SysEntity::PX_DoubleList(s, L"MonthlyEvapArr", m_monthly);
    VoFndBaseU::ExchangeYesNo(s, L"IsDryOnly", m_dryOnly);
    s->ExchangeString(L"RecoveryPattern", m_recoveryPattern);
  });
}

Acad::ErrorStatus CSwmmEvaporation::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  WriteEnum16(filer, m_source);
  filer->writeDouble(m_rate);
  filer->writeString(m_curve);
  SysEntity::WriteDoubleArray(filer, m_panCoeffs);
  SysEntity::WriteDoubleArray(filer, m_monthly);
  filer->writeBool(m_dryOnly);
  filer->writeString(m_recoveryPattern);
  return filer->filerStatus();
}

Acad::ErrorStatus CSwmmEvaporation::DwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = ReadClimateVersion(filer);
  if (es != Acad::eOk) return es;
  SysEntity::ReadInt16As(filer, m_source);
  SysEntity::ReadValue(filer, m_rate);
  ReadText(filer, m_curve);
  // The arrays have a variable length, so after a failed one the position of the dry-only flag is
  // unknown; reading on would take other data for it. Source, rate and curve have already been
  // replaced by then.
  es = ReadDoubleArrays(filer, {&m_panCoeffs, &m_monthly});
  if (es != Acad::eOk) return es;
  SysEntity::ReadValue(filer, m_dryOnly);
  ReadText(filer, m_recoveryPattern);
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CSwmmWindSpeed

CSwmmWindSpeed::CSwmmWindSpeed() = default;

int CSwmmWindSpeed::DoExchange(CXTPPropExchange* px) {
  return SysEntity::PX_ChildSection(px, L"WindSpeed", [this](CXTPPropExchange* s) {
    SysEntity::PX_Enum(s, L"WindSpeedDataSource", m_source);
    // The twelve-value rule holds for this text form only; DwgInFields accepts a list of another
    // length.
    ExchangeMonthly(s, L"MonthlyWindSpeed", m_monthly);
  });
}

Acad::ErrorStatus CSwmmWindSpeed::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  WriteEnum16(filer, m_source);
  SysEntity::WriteDoubleArray(filer, m_monthly);
  return filer->filerStatus();
}

Acad::ErrorStatus CSwmmWindSpeed::DwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = ReadClimateVersion(filer);
  if (es != Acad::eOk) return es;
  // The source is set before the array is read, so a failed array leaves the new source beside the
  // old speeds.
  SysEntity::ReadInt16As(filer, m_source);
  es = ReadDoubleArray(filer, m_monthly);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CSwmmSnowmelt

CSwmmSnowmelt::CSwmmSnowmelt() = default;

int CSwmmSnowmelt::DoExchange(CXTPPropExchange* px) {
  return SysEntity::PX_ChildSection(px, L"Snowmelt", [this](CXTPPropExchange* s) {
    s->ExchangeDouble(L"Snowtmp", m_snowTemp);
    s->ExchangeDouble(L"ATI", m_ati);
    s->ExchangeDouble(L"Rnm", m_rnm);
    s->ExchangeDouble(L"Elev", m_elev);
    s->ExchangeDouble(L"Anglat", m_latitude);
    s->ExchangeDouble(L"Dtlong", m_longitudeCorr);
  });
}

Acad::ErrorStatus CSwmmSnowmelt::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  // The values go out without names or a count. This list and the pointer list in DwgInFields must
  // name the same fields in the same order, or values such as elevation and latitude would change
  // places unnoticed.
  for (const double v : {m_snowTemp, m_ati, m_rnm, m_elev, m_latitude, m_longitudeCorr}) filer->writeDouble(v);
  return filer->filerStatus();
}

Acad::ErrorStatus CSwmmSnowmelt::DwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = ReadClimateVersion(filer);
  if (es != Acad::eOk) return es;
  for (double* v : {&m_snowTemp, &m_ati, &m_rnm, &m_elev, &m_latitude, &m_longitudeCorr}) {
    SysEntity::ReadValue(filer, *v);
  }
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CSwmmAreaDeficit

CSwmmAreaDeficit::CSwmmAreaDeficit() = default;

int CSwmmAreaDeficit::DoExchange(CXTPPropExchange* px) {
  return SysEntity::PX_ChildSection(px, L"AreaDeficit", [this](CXTPPropExchange* s) {
    SysEntity::PX_DoubleList(s, L"DepthRatio", m_depthRatios);
    SysEntity::PX_Enum(s, L"ImperviousCurveType", m_imperviousType);
    SysEntity::PX_DoubleList(s, L"Impervious", m_impervious);
    SysEntity::PX_Enum(s, L"PerviousCurveType", m_perviousType);
    SysEntity::PX_DoubleList(s, L"Pervious", m_pervious);
  });
}

Acad::ErrorStatus CSwmmAreaDeficit::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  SysEntity::WriteDoubleArray(filer, m_depthRatios);
  WriteEnum16(filer, m_imperviousType);
  SysEntity::WriteDoubleArray(filer, m_impervious);
  WriteEnum16(filer, m_perviousType);
  SysEntity::WriteDoubleArray(filer, m_pervious);
  return filer->filerStatus();
}

Acad::ErrorStatus CSwmmAreaDeficit::DwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = ReadClimateVersion(filer);
  if (es != Acad::eOk) return es;
  // The curve types lie between the arrays in the block, so the arrays are read and checked singly
  // instead of through ReadDoubleArrays.
  es = ReadDoubleArray(filer, m_depthRatios);
  if (es != Acad::eOk) return es;
  SysEntity::ReadInt16As(filer, m_imperviousType);
  es = ReadDoubleArray(filer, m_impervious);
  if (es != Acad::eOk) return es;
  SysEntity::ReadInt16As(filer, m_perviousType);
  es = ReadDoubleArray(filer, m_pervious);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

// ---------------------------------------------------------------- CSwmmClimate

CSwmmClimate::CSwmmClimate() = default;

int CSwmmClimate::DoExchange(CXTPPropExchange* px) {
  return SysEntity::PX_ChildSection(px, L"Climate", [this](CXTPPropExchange* s) {
    // The parts get `s`, the opened "Climate" section, not `px`; with `px` their sections would
    // land beside "Climate" instead of inside it.
    m_temperature.DoExchange(s);
    m_evaporation.DoExchange(s);
    m_windSpeed.DoExchange(s);
    m_snowmelt.DoExchange(s);
    m_areaDeficit.DoExchange(s);
  });
}

Acad::ErrorStatus CSwmmClimate::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  // Each part writes a version word of its own, so a full climate block holds six: one here and
  // five in the parts. The parts' results are not tested; the filer's status at the end is what
  // the caller gets.
  m_temperature.DwgOutFields(filer);
  m_evaporation.DwgOutFields(filer);
  m_windSpeed.DwgOutFields(filer);
  m_snowmelt.DwgOutFields(filer);
  m_areaDeficit.DwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus CSwmmClimate::DwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = ReadClimateVersion(filer);
  if (es != Acad::eOk) return es;
  // The order must match the writer's. The parts carry no tag, and their version words are all
  // 100010, so a swapped pair would pass the version check and be read into the wrong fields.
  const Acad::ErrorStatus parts =
      SysEntity::ReadInOrder(filer, m_temperature, m_evaporation, m_windSpeed, m_snowmelt, m_areaDeficit);
  if (parts != Acad::eOk) return parts;
  return filer->filerStatus();
}
