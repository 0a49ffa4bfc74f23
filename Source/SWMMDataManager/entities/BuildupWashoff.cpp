// The build-up and wash-off functions of one pollutant on a land use.
#include "entities/BuildupWashoff.h"

#include <array>
#include <cstddef>

#include "entities/FieldList.h"

namespace SysEntity {

namespace {

// The SWMM keywords, in enumeration order.
constexpr std::array<const wchar_t*, 2> kNormalizerKeywords = {L"AREA", L"CURB"};
constexpr std::array<const wchar_t*, 5> kBuildupKeywords = {L"NONE", L"POW", L"EXP", L"SAT", L"EXT"};
constexpr std::array<const wchar_t*, 4> kWashoffKeywords = {L"NONE", L"EXP", L"RC", L"EMC"};
// Each assert compares a table's size with the last enumerator plus one: eBuildupExt is 4, so five
// keywords are needed. Only the number is checked, so the words must be kept in enumeration order
// by hand.
static_assert(kNormalizerKeywords.size() == eNormalizerCurb + 1, "one keyword per normaliser");
static_assert(kBuildupKeywords.size() == CEDBuildup::eBuildupExt + 1, "one keyword per build-up function");
static_assert(kWashoffKeywords.size() == CEDWashoff::eWashoffEmc + 1, "one keyword per wash-off function");

// The keyword at `value`, or "" outside the table.
template <std::size_t N>
const wchar_t* KeywordAt(const std::array<const wchar_t*, N>& table, int value) {
  // The sign is tested before the cast because -1 as size_t would become a huge index. For the
  // wash-off table N is 4, so 3 gives EMC and 4 gives the empty text.
  return value >= 0 && static_cast<std::size_t>(value) < N ? table[static_cast<std::size_t>(value)] : L"";
}

// The number of coefficients of a build-up function.
constexpr INT_PTR kCoeffCount = 3;

// A pollutant name as the setters take it: trimmed, empty refused.
bool TakePollut(CString name, CString& field) {
  // `name` is the function's own copy, so trimming leaves the caller's text alone. The field is
  // written only after the test, which keeps the old name when the input is all blanks.
  name.Trim();
  if (name.IsEmpty()) return false;
  field = name;
  return true;
}

}  // namespace

const wchar_t* NormalizerKeyword(NormalizerType type) { return KeywordAt(kNormalizerKeywords, type); }

// ---------------------------------------------------------------- CEDBuildup

const wchar_t* CEDBuildup::FuncKeyword(BuildupType type) { return KeywordAt(kBuildupKeywords, type); }

CStringArray CEDBuildup::ZeroCoefficients() {
  CStringArray coeffs;
  for (INT_PTR i = 0; i < kCoeffCount; ++i) coeffs.Add(L"0");
  return coeffs;
}

CEDBuildup::CEDBuildup() = default;
CEDBuildup::CEDBuildup(const CEDBuildup& other) = default;
CEDBuildup& CEDBuildup::operator=(const CEDBuildup& other) = default;
CEDBuildup::~CEDBuildup() = default;

int CEDBuildup::GetDblcoeff(CStringArray& coeffs) const {
  // The count returned is that of the record, not of the texts appended: with two coefficients
  // held, the caller gets three "0.0" and the result 2, which tells the fallback from real values.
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
  // Skips the copy when the caller passes this record's own list.
  if (&coeffs != &Dblcoeff) Dblcoeff = coeffs;
  return 1;
}

int CEDBuildup::SetMaxDays(double days) {
  // Zero is accepted, as it is the default that stands for no maximum.
  if (days < 0) return 0;
  MaxDays = days;
  return 1;
}

int CEDBuildup::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  // This key sequence is separate from Fields, which the drawing block follows, so a new field has
  // to be added in both places.
  PX_TrimmedString(px, L"BuildupPollut", Pollut);
  PX_Enum(px, L"BuildupNormalizer", Normalizer);
  PX_Enum(px, L"BuildupFuncType", FuncType);
  PX_Double(px, L"BuildupMaxDays", MaxDays);
  PX_TextList(px, L"BuildupDblcoeff", Dblcoeff);
  PX_Double(px, L"BuildupInitbuildup", Initbuildup);
  return 1;
}

Acad::ErrorStatus CEDBuildup::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CEDBuildup::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadVersioned(filer, *this); }

// Coefficients are compared as texts, so "0" and "0.0" count as different although their values
// are equal.
bool CEDBuildup::operator==(const CEDBuildup& other) const { return FieldList::Equal(*this, other); }

// ---------------------------------------------------------------- CEDWashoff

const wchar_t* CEDWashoff::FuncKeyword(WashoffType type) { return KeywordAt(kWashoffKeywords, type); }

CEDWashoff::CEDWashoff() = default;
CEDWashoff::CEDWashoff(const CEDWashoff& other) = default;
CEDWashoff& CEDWashoff::operator=(const CEDWashoff& other) = default;
CEDWashoff::~CEDWashoff() = default;

bool CEDWashoff::SetPollut(CString name) { return TakePollut(name, Pollut); }

int CEDWashoff::DoExchange(CXTPPropExchange* px) {
  if (!px) return 1;  // the owner always hands a section; nothing to do without one
  // Here the exchange walks Fields as the drawing block does, so moving a visit there also changes
  // the stored order of the block.
  FieldList::Exchange(px, *this);
  return 1;
}

Acad::ErrorStatus CEDWashoff::DwgOutFields(AcDbDwgFiler* filer) const {
  return FieldList::WriteVersioned(filer, *this);
}

Acad::ErrorStatus CEDWashoff::DwgInFields(AcDbDwgFiler* filer) { return FieldList::ReadVersioned(filer, *this); }

// The kExact flag on the name makes "TSS" and "tss" differ here, while two build-ups with those
// names can still be equal.
bool CEDWashoff::operator==(const CEDWashoff& other) const { return FieldList::Equal(*this, other); }

}  // namespace SysEntity
