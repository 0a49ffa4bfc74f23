// The build-up and wash-off functions of one pollutant on a land use.
#include "entities/BuildupWashoff.h"

#include <array>
#include <cstddef>

#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

namespace {

// The SWMM keywords, in enumeration order.
constexpr std::array<const wchar_t*, 2> kNormalizerKeywords = {L"AREA", L"CURB"};
constexpr std::array<const wchar_t*, 5> kBuildupKeywords = {L"NONE", L"POW", L"EXP", L"SAT", L"EXT"};
constexpr std::array<const wchar_t*, 4> kWashoffKeywords = {L"NONE", L"EXP", L"RC", L"EMC"};
static_assert(kNormalizerKeywords.size() == eNormalizerCurb + 1, "one keyword per normaliser");
static_assert(kBuildupKeywords.size() == CEDBuildup::eBuildupExt + 1, "one keyword per build-up function");
static_assert(kWashoffKeywords.size() == CEDWashoff::eWashoffEmc + 1, "one keyword per wash-off function");

// The keyword at `value`, or "" outside the table.
template <std::size_t N>
const wchar_t* KeywordAt(const std::array<const wchar_t*, N>& table, int value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? table[static_cast<std::size_t>(value)] : L"";
}

// The number of coefficients of a build-up function.
constexpr INT_PTR kCoeffCount = 3;

// A pollutant name as the setters take it: trimmed, empty refused.
bool TakePollut(CString name, CString& field) {
  name.Trim();
  if (name.IsEmpty()) return false;
  field = name;
  return true;
}

}  // namespace

const wchar_t* NormalizerKeyword(NormalizerType type) { return KeywordAt(kNormalizerKeywords, type); }

// ---------------------------------------------------------------- CEDBuildup

const wchar_t* CEDBuildup::FuncKeyword(BuildupType type) { return KeywordAt(kBuildupKeywords, type); }

CEDBuildup::CEDBuildup() {
  for (INT_PTR i = 0; i < kCoeffCount; ++i) Dblcoeff.Add(L"0");
}

CEDBuildup::CEDBuildup(const CEDBuildup& other) { *this = other; }

CEDBuildup::~CEDBuildup() = default;

CEDBuildup& CEDBuildup::operator=(const CEDBuildup& other) {
  if (this == &other) return *this;
  Pollut = other.Pollut;
  Normalizer = other.Normalizer;
  FuncType = other.FuncType;
  Dblcoeff.RemoveAll();
  Dblcoeff.Append(other.Dblcoeff);
  MaxDays = other.MaxDays;
  Initbuildup = other.Initbuildup;
  return *this;
}

int CEDBuildup::GetDblcoeff(CStringArray& coeffs) const {
  if (Dblcoeff.GetSize() == kCoeffCount) {
    for (const CString& c : Dblcoeff) coeffs.Add(c);
  } else {
    for (INT_PTR i = 0; i < kCoeffCount; ++i) coeffs.Add(L"0.0");
  }
  return static_cast<int>(Dblcoeff.GetSize());
}

bool CEDBuildup::SetPollut(CString name) { return TakePollut(name, Pollut); }

int CEDBuildup::SetDblcoeff(const CStringArray& coeffs) {
  if (coeffs.GetSize() != kCoeffCount) return 0;
  if (&coeffs != &Dblcoeff) Dblcoeff = coeffs;
  return 1;
}

int CEDBuildup::SetMaxDays(double days) {
  if (days < 0) return 0;
  MaxDays = days;
  return 1;
}

int CEDBuildup::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  PX_TrimmedString(px, L"BuildupPollut", Pollut);
  PX_Enum(px, L"BuildupNormalizer", Normalizer);
  PX_Enum(px, L"BuildupFuncType", FuncType);
  PX_Double(px, L"BuildupMaxDays", MaxDays);
  PX_TextList(px, L"BuildupDblcoeff", Dblcoeff);
  PX_Double(px, L"BuildupInitbuildup", Initbuildup);
  return 1;
}

Acad::ErrorStatus CEDBuildup::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeString(Pollut);
  filer->writeInt32(Normalizer);
  filer->writeInt32(FuncType);
  WriteTextList(filer, Dblcoeff);
  filer->writeDouble(MaxDays);
  filer->writeDouble(Initbuildup);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDBuildup::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, Pollut);
  ReadInt32As(filer, Normalizer);
  ReadInt32As(filer, FuncType);
  // A damaged count or text ends the read; the list is replaced only when read whole.
  es = ReadTextList(filer, Dblcoeff);
  if (es != Acad::eOk) return es;
  ReadValue(filer, MaxDays);
  ReadValue(filer, Initbuildup);
  return filer->filerStatus();
}

bool CEDBuildup::operator==(const CEDBuildup& other) const {
  if (Pollut.CompareNoCase(other.Pollut) != 0 || Normalizer != other.Normalizer || FuncType != other.FuncType) {
    return false;
  }
  if (Dblcoeff.GetSize() != other.Dblcoeff.GetSize()) return false;
  for (INT_PTR i = 0; i < Dblcoeff.GetSize(); ++i) {
    if (Dblcoeff[i].CompareNoCase(other.Dblcoeff[i]) != 0) return false;
  }
  return NearlyEqual(MaxDays, other.MaxDays) && NearlyEqual(Initbuildup, other.Initbuildup);
}

// ---------------------------------------------------------------- CEDWashoff

const wchar_t* CEDWashoff::FuncKeyword(WashoffType type) { return KeywordAt(kWashoffKeywords, type); }

CEDWashoff::CEDWashoff() = default;

CEDWashoff::CEDWashoff(const CEDWashoff& other) { *this = other; }

CEDWashoff::~CEDWashoff() = default;

CEDWashoff& CEDWashoff::operator=(const CEDWashoff& other) {
  if (this == &other) return *this;
  Pollut = other.Pollut;
  FuncType = other.FuncType;
  Coeff = other.Coeff;
  Expon = other.Expon;
  SweepEffic = other.SweepEffic;
  BmpEffic = other.BmpEffic;
  return *this;
}

bool CEDWashoff::SetPollut(CString name) { return TakePollut(name, Pollut); }

int CEDWashoff::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  PX_TrimmedString(px, L"WashoffPollut", Pollut);
  PX_Enum(px, L"WashoffFuncType", FuncType);
  PX_Double(px, L"WashoffCoeff", Coeff);
  PX_Double(px, L"WashoffExpon", Expon);
  PX_Double(px, L"WashoffSweepEffic", SweepEffic);
  PX_Double(px, L"WashoffBmpEffic", BmpEffic);
  return 1;
}

Acad::ErrorStatus CEDWashoff::DwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kDwgVersion100010);
  filer->writeString(Pollut);
  filer->writeInt32(FuncType);
  for (double v : {Coeff, Expon, SweepEffic, BmpEffic}) filer->writeDouble(v);
  return filer->filerStatus();
}

Acad::ErrorStatus CEDWashoff::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;
  ReadValue(filer, Pollut);
  ReadInt32As(filer, FuncType);
  for (double* v : {&Coeff, &Expon, &SweepEffic, &BmpEffic}) ReadValue(filer, *v);
  return filer->filerStatus();
}

bool CEDWashoff::operator==(const CEDWashoff& other) const {
  return Pollut.Compare(other.Pollut) == 0 && FuncType == other.FuncType && NearlyEqual(Coeff, other.Coeff) &&
         NearlyEqual(Expon, other.Expon) && NearlyEqual(SweepEffic, other.SweepEffic) &&
         NearlyEqual(BmpEffic, other.BmpEffic);
}

}  // namespace SysEntity
