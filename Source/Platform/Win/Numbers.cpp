// Wide number conversions in the C locale.
#include "Win/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <locale.h>
#include <wchar.h>

namespace {

bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

const wchar_t* SkipBlanks(const wchar_t* p) {
  while (IsBlank(*p)) ++p;
  return p;
}

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The usual number text at `p` (after the blanks): a sign, decimal digits
// with at most one point, and an exponent with digits. Read with
// std::from_chars, which rounds as wcstod does, several times faster. False
// for anything else wcstod would read differently (hexadecimal, the
// infinities and NaN, no digits, values beyond the range, long texts): those
// go to wcstod.
bool ReadPlainDecimal(const wchar_t* p, double& value) {
  char buf[64];
  std::size_t n = 0;
  auto take = [&](wchar_t c) {
    if (n < sizeof buf) buf[n] = static_cast<char>(c);
    ++n;
  };
  const wchar_t* q = p;
  if (*q == L'-') take(*q++);
  else if (*q == L'+') ++q;
  if (q[0] == L'0' && (q[1] == L'x' || q[1] == L'X')) return false;
  std::size_t digits = 0;
  for (; IsDigit(*q); ++q, ++digits) take(*q);
  if (*q == L'.') {
    take(*q++);
    for (; IsDigit(*q); ++q, ++digits) take(*q);
  }
  if (digits == 0) return false;
  if ((*q == L'e' || *q == L'E') && (IsDigit(q[1]) || ((q[1] == L'+' || q[1] == L'-') && IsDigit(q[2])))) {
    take(*q++);
    if (*q == L'+' || *q == L'-') take(*q++);
    for (; IsDigit(*q); ++q) take(*q);
  }
  if (n > sizeof buf) return false;
  double v = 0;
  const auto r = std::from_chars(buf, buf + n, v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != buf + n) return false;
  value = v;
  return true;
}

// Reads a signed decimal integer and clamps it to [lo, hi].
long long ParseSaturated(const wchar_t* text, long long lo, long long hi) {
  if (!text) return 0;
  const wchar_t* p = SkipBlanks(text);
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = *p++ == L'-';
  // Accumulate the magnitude as a negative number: its range covers lo.
  long long v = 0;
  bool clamped = false;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    const int d = *p - L'0';
    if (clamped) continue;
    if (v < (LLONG_MIN + d) / 10) {
      clamped = true;
      v = LLONG_MIN;
      continue;
    }
    v = v * 10 - d;
  }
  if (negative) return v < lo ? lo : v;
  if (clamped || v < -hi) return hi;
  return -v;
}

std::wstring ToRadix(unsigned long long magnitude, bool negative, int radix) {
  if (radix < 2 || radix > 36) return std::wstring();
  static const wchar_t kDigits[] = L"0123456789abcdefghijklmnopqrstuvwxyz";
  std::wstring out;
  do {
    out.insert(out.begin(), kDigits[magnitude % static_cast<unsigned>(radix)]);
    magnitude /= static_cast<unsigned>(radix);
  } while (magnitude != 0);
  if (negative) out.insert(out.begin(), L'-');
  return out;
}

}  // namespace

double _wtof(const wchar_t* text) {
  if (!text) return 0.0;
  const wchar_t* p = SkipBlanks(text);
  if (double plain; ReadPlainDecimal(p, plain)) return plain;
  wchar_t* end = nullptr;
  const double v = wcstod_l(p, &end, CLocale());
  return end == p ? 0.0 : v;
}

int _wtoi(const wchar_t* text) { return static_cast<int>(ParseSaturated(text, INT_MIN, INT_MAX)); }

long _wtol(const wchar_t* text) { return static_cast<long>(ParseSaturated(text, INT32_MIN, INT32_MAX)); }

long long _wtoi64(const wchar_t* text) { return ParseSaturated(text, LLONG_MIN, LLONG_MAX); }

namespace vplat {

std::wstring IntToWide(int value, int radix) {
  if (radix == 10 && value < 0) return ToRadix(0ULL - static_cast<unsigned long long>(value), true, radix);
  return ToRadix(static_cast<unsigned int>(value), false, radix);
}

std::wstring Int64ToWide(long long value, int radix) {
  if (radix == 10 && value < 0) return ToRadix(0ULL - static_cast<unsigned long long>(value), true, radix);
  return ToRadix(static_cast<unsigned long long>(value), false, radix);
}

}  // namespace vplat

namespace {

// std::llround for |m| below 2^53, without a call: the whole part and the
// rest are exact.
long long RoundHalfAway(double m) {
  long long whole = static_cast<long long>(m);
  const double rest = m - static_cast<double>(whole);
  if (rest >= 0.5) ++whole;
  else if (rest <= -0.5) --whole;
  return whole;
}

// A value with at most six decimals and fewer than 16 digits written in fixed
// form, when that is the shortest exact form; false leaves it to to_chars.
char* WriteShortDecimal(char* out, double v) {
  static constexpr double kTens[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  if (!(std::fabs(v) < 1e15)) return nullptr;  // also NaN and the infinities
  if (v == 0) {
    if (std::signbit(v)) *out++ = '-';
    *out++ = '0';
    return out;
  }
  int decimals = 0;
  long long scaled = 0;
  for (;; ++decimals) {
    if (decimals > 6) return nullptr;
    const double m = v * kTens[decimals];
    if (!(std::fabs(m) < 9007199254740992.0)) return nullptr;  // 2^53: no longer exact
    scaled = RoundHalfAway(m);
    if (static_cast<double>(scaled) / kTens[decimals] == v) break;  // both exact: a correctly rounded quotient
  }
  char digits[24];
  int count = 0;
  for (unsigned long long n = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled) : scaled; n; n /= 10) {
    digits[count++] = static_cast<char>('0' + n % 10);
  }
  // The scientific form: the digits without trailing zeros, "." after the
  // first when more remain, and "e" with a sign and two exponent digits
  // (the exponent stays below 100 here).
  int trailingZeros = 0;
  while (trailingZeros < count - 1 && digits[trailingZeros] == '0') ++trailingZeros;
  const int significant = count - trailingZeros;
  const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
  const int fixed = (count > decimals ? count - decimals : 1) + (decimals > 0 ? 1 + decimals : 0);
  if (scientific < fixed) return nullptr;
  if (scaled < 0) *out++ = '-';
  const int whole = count - decimals;  // digits before the point (none when below 1)
  if (whole <= 0) *out++ = '0';
  for (int i = count - 1; i >= decimals; --i) *out++ = digits[i];
  if (decimals > 0) {
    *out++ = '.';
    for (int i = decimals - 1; i >= 0; --i) *out++ = i < count ? digits[i] : '0';
  }
  return out;
}

}  // namespace

namespace vplat {

char* WriteShortestDouble(char* buffer, double value) {
  if (char* end = WriteShortDecimal(buffer, value)) return end;
  return std::to_chars(buffer, buffer + kShortestDoubleChars, value).ptr;
}

}  // namespace vplat

namespace vplat {

bool ReadShortDecimal(std::string_view text, double& value) {
  static constexpr double kTens[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kTooMany = 1000000000000000ULL;  // 10^15: sixteen significant digits
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  // Adds the digit at `p` when there is one.
  const auto digit = [&digits](char c) {
    const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
    if (d > 9) return false;
    digits = digits * 10 + d;
    return true;
  };
  const char* const whole = p;
  while (p < end && digit(*p)) {
    if (digits >= kTooMany) return false;
    ++p;
  }
  if (p == whole) return false;
  int decimals = 0;
  if (p < end) {
    if (*p != '.') return false;
    const char* const fraction = ++p;
    for (; p < end; ++p) {
      if (!digit(*p) || digits >= kTooMany) return false;
    }
    decimals = static_cast<int>(p - fraction);
    if (decimals == 0 || decimals > 22) return false;
  }
  // Below 10^15 the digits and the power of ten are exact doubles, so the
  // one rounding of the division gives the nearest double.
  const double v = static_cast<double>(digits) / kTens[decimals];
  value = negative ? -v : v;
  return true;
}

}  // namespace vplat
