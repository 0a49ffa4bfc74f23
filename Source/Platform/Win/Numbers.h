// The C run-time's wide number conversions (_wtof, _wtoi, ...), always in the
// C locale whatever locale the process has.
//
// Each skips leading ASCII white space, takes one sign, reads as far as the
// text can continue a number and ignores the rest. A null pointer or a text
// without a number gives 0. None of them throws or sets errno.
#pragma once

#include <string>
#include <string_view>

// Decimal floating-point text ("-3.5e2x" gives -350); also accepts what the
// run-time library accepts besides ("inf", "nan", hex floats). Out of range
// gives +-HUGE_VAL or 0 as strtod does.
double _wtof(const wchar_t* text);
// Decimal integer; on overflow saturates at INT_MAX / INT_MIN as MSVC does.
int _wtoi(const wchar_t* text);
// As _wtoi with the range of the Windows 32-bit long (LONG_MAX there).
long _wtol(const wchar_t* text);
// As _wtoi with the 64-bit range.
long long _wtoi64(const wchar_t* text);

namespace vplat {

// Room for any double written by WriteShortestDouble.
constexpr int kShortestDoubleChars = 32;
// Writes `value` in the shortest form that reads back exactly (as
// std::to_chars does without a format: fixed or scientific, whichever is
// shorter, fixed on a tie) and returns the end of the text. The buffer holds
// at least kShortestDoubleChars characters. The values of records (short
// decimals) are written without the general algorithm.
char* WriteShortestDouble(char* buffer, double value);

// Reads the whole of `text` when it is a plain decimal of at most 15
// significant digits and 22 decimals ("-12.375", "40", "0.500000"), giving
// the nearest double as std::from_chars does; false, leaving `value`, for
// any other text (an exponent, a leading '+' or '.', more digits), which the
// caller reads the general way. The values of records are such decimals.
bool ReadShortDecimal(std::string_view text, double& value);

// Integer to text in a radix from 2 to 36 (lower-case digits); negative
// values get a '-' only in radix 10, other radices show the 32- or 64-bit
// two's complement as _itow and _i64tow do. A bad radix gives "".
std::wstring IntToWide(int value, int radix = 10);
std::wstring Int64ToWide(long long value, int radix = 10);

}  // namespace vplat
