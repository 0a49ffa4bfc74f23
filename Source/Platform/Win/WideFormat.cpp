// MSVC-style wide printf over typed arguments, numbers always in the C locale.
#include "Win/WideFormat.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <cstdio>
#include <locale.h>

namespace vplat {
namespace {

// Makes the calling thread use the C locale for as long as it lives.
class CLocaleScope {
 public:
  // uselocale returns the locale that was in force, so nested scopes restore correctly. It affects
  // the calling thread only, and the object must be destroyed on the thread that made it.
  CLocaleScope() : old_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(old_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  static locale_t CLocale() {
    // Made once and never freed, since other threads may be using it at any moment.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
  }
  locale_t old_;
};

struct Spec {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = -1;      // -1: none
  int precision = -1;  // -1: none
  // The modifiers l, w and I32 leave kDefault in place, so it also stands for those.
  enum Len { kDefault, kShort, kChar, kLong64, kLongDouble } len = kDefault;
  wchar_t conv = 0;
};

// Decodes UTF-8 (used for narrow string arguments); bad bytes become U+FFFD.
std::wstring WidenUtf8(const char* s) {
  std::wstring out;
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    unsigned c = *p;
    // The number of continuation bytes that the lead byte announces; -1 for a byte that cannot
    // start a character, such as a lone 0x80 to 0xBF.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
      out += L'\xFFFD';
      ++p;
      continue;
    }
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07. For C3 A9 that is 3,
    // and the loop makes 3 * 64 + 0x29 = 0xE9.
    unsigned cp = extra == 0 ? c : c & (0x3F >> extra);
    int i = 1;
    for (; i <= extra; ++i) {
      // The closing NUL is no continuation byte, so a sequence cut off by the end of the text
      // stops here and is not read past.
      if ((p[i] & 0xC0) != 0x80) break;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (i <= extra) {
      out += L'\xFFFD';
      // Skips the lead and the continuation bytes that did match, all under one U+FFFD; the byte
      // that broke the sequence is decoded afresh.
      p += i;
      continue;
    }
    out += static_cast<wchar_t>(cp);
    p += extra + 1;
  }
  return out;
}

// Always pads with blanks, whatever the zero flag says, and counts wchar_t units.
void Pad(std::wstring& out, const std::wstring& body, const Spec& sp) {
  const int w = sp.width;
  const int n = static_cast<int>(body.size());
  if (w <= n) {
    out += body;
    return;
  }
  if (sp.left) {
    out += body;
    out.append(static_cast<size_t>(w - n), L' ');
  } else {
    out.append(static_cast<size_t>(w - n), L' ');
    out += body;
  }
}

// Rebuilds the conversion for snprintf. The length must fit the type of the value passed along
// with it, since snprintf cannot check that. Clashing flags are passed on and settled by the C
// library's own rules.
std::string NarrowSpec(const Spec& sp, const char* length, char conv) {
  std::string f = "%";
  if (sp.left) f += '-';
  if (sp.plus) f += '+';
  if (sp.space) f += ' ';
  if (sp.alt) f += '#';
  if (sp.zero) f += '0';
  if (sp.width >= 0) f += std::to_string(sp.width);
  // A precision of 0 is written out because ".0" differs from no precision: "%.0f" has no
  // decimals, "%f" has six.
  if (sp.precision >= 0) f += '.' + std::to_string(sp.precision);
  f += length;
  f += conv;
  return f;
}

template <class T>
void AppendPrintf(std::wstring& out, const std::string& fmt, T value) {
  char buf[128];
  int n = std::snprintf(buf, sizeof buf, fmt.c_str(), value);
  if (n < 0) return;
  // snprintf returns the length the full text needs, so n of 128 or more means that the buffer was
  // too short. The second pass then gets n + 1 characters, one of them for the NUL.
  if (static_cast<size_t>(n) < sizeof buf) {
    out.append(buf, buf + n);
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), fmt.c_str(), value);
  out.append(big.begin(), big.begin() + n);
}

// "%f" and "%.Nf" of a finite value with no flags but '-' (a width pads with
// blanks): written by std::to_chars, which gives the exact decimal expansion
// rounded as the C library does, several times faster. False leaves it to
// the C library.
bool AppendFixed(std::wstring& out, const Spec& sp, double value) {
  // The precision limit keeps the result inside the buffer: a sign, 309 digits, a point and 100
  // decimals make 411 characters.
  if (sp.plus || sp.space || sp.alt || sp.zero || !std::isfinite(value) || sp.precision > 100) return false;
  char buf[512];  // 309 digits before the point at most, and 100 after
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, sp.precision < 0 ? 6 : sp.precision);
  if (r.ec != std::errc()) return false;
  const auto n = static_cast<int>(r.ptr - buf);
  const int pad = sp.width > n ? sp.width - n : 0;
  if (!sp.left) out.append(static_cast<size_t>(pad), L' ');
  out.append(buf, r.ptr);
  if (sp.left) out.append(static_cast<size_t>(pad), L' ');
  return true;
}

// A double as an integer: toward zero, NaN as 0, beyond the range its nearest end.
long long DoubleToInteger(double d) {
  if (std::isnan(d)) return 0;
  // This constant rounds to 2^63 as a double, the first value beyond the range, hence >= and not
  // >. Both ends are settled before the cast, which is undefined for values that do not fit.
  if (d >= 9223372036854775807.0) return LLONG_MAX;
  if (d <= -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(d);
}

long long AsSigned(const FmtArg& a) {
  switch (a.kind) {
    case FmtArg::kInt: return a.i;
    // Values above LLONG_MAX turn negative here, which is why FormatInteger reads a.u directly for
    // the unsigned conversions.
    case FmtArg::kUInt: return static_cast<long long>(a.u);
    case FmtArg::kDouble: return DoubleToInteger(a.d);
    case FmtArg::kPtr: return static_cast<long long>(reinterpret_cast<std::uintptr_t>(a.p));
    default: return 0;
  }
}

double AsDouble(const FmtArg& a) {
  switch (a.kind) {
    case FmtArg::kInt: return static_cast<double>(a.i);
    case FmtArg::kUInt: return static_cast<double>(a.u);
    case FmtArg::kDouble: return a.d;
    default: return 0.0;
  }
}

void FormatInteger(std::wstring& out, const Spec& sp, const FmtArg& a) {
  const char conv = static_cast<char>(sp.conv == L'i' ? L'd' : sp.conv);
  if (conv == 'd') {
    // The value always travels as a long long, so the length passed to snprintf is always "ll". h
    // and hh are applied by narrowing first: 65537 with "%hd" gives 1.
    long long v = AsSigned(a);
    if (sp.len == Spec::kShort) v = static_cast<short>(v);
    if (sp.len == Spec::kChar) v = static_cast<signed char>(v);
    AppendPrintf(out, NarrowSpec(sp, "ll", 'd'), v);
    return;
  }
  // A negative signed argument without a 64-bit length is cut to 32 bits, so -1 with "%x" gives
  // ffffffff, while "%llx" shows all sixteen digits.
  unsigned long long v = a.kind == FmtArg::kUInt ? a.u : static_cast<unsigned long long>(AsSigned(a));
  if (sp.len == Spec::kShort) v = static_cast<unsigned short>(v);
  else if (sp.len == Spec::kChar) v = static_cast<unsigned char>(v);
  else if (sp.len == Spec::kDefault && a.kind == FmtArg::kInt && a.i < 0) v = static_cast<std::uint32_t>(v);
  AppendPrintf(out, NarrowSpec(sp, "ll", conv), v);
}

void FormatString(std::wstring& out, const Spec& sp, const FmtArg& a) {
  std::wstring body;
  // The kind of the argument picks the decoding, not the conversion letter. A number here leaves
  // the body empty, and only the padding is written.
  if (a.kind == FmtArg::kWStr) body = a.ws ? a.ws : L"(null)";
  else if (a.kind == FmtArg::kStr) body = a.s ? WidenUtf8(a.s) : L"(null)";
  else if (a.kind == FmtArg::kPtr && a.p == nullptr) body = L"(null)";
  // Cuts after widening, so the precision counts wide characters and not UTF-8 bytes, and it
  // applies to "(null)" too: "%.3s" gives "(nu".
  if (sp.precision >= 0 && body.size() > static_cast<size_t>(sp.precision)) body.resize(static_cast<size_t>(sp.precision));
  Pad(out, body, sp);
}

void FormatChar(std::wstring& out, const Spec& sp, const FmtArg& a) {
  std::wstring body(1, static_cast<wchar_t>(AsSigned(a)));
  // A zero character adds nothing but its padding, which keeps a NUL out of the middle of the
  // result.
  if (body[0] == L'\0') body.clear();
  Pad(out, body, sp);
}

// Widths and precisions, written or taken from the arguments, stop here, so
// that no conversion makes an unbounded text.
constexpr int kMaxField = 100000;

// Bounds only the upper end; the callers pass values that are not negative.
int BoundedField(long long v) { return v > kMaxField ? kMaxField : static_cast<int>(v); }

// A written width or precision; digits beyond the bound are read and ignored.
int ReadField(std::wstring_view f, size_t& i) {
  long long v = 0;
  for (; i < f.size() && iswdigit(f[i]); ++i) {
    // Growth stops once v has passed the bound, so it gets no higher than 1000009 and cannot
    // overflow. The remaining digits are still consumed, or they would be taken for the
    // conversion. No digits at all give 0, so "%.f" has precision 0.
    if (v <= kMaxField) v = v * 10 + (f[i] - L'0');
  }
  return BoundedField(v);
}

// Parses one conversion after '%'; returns the index just past it, or npos when
// the text ends inside it.
size_t ParseSpec(std::wstring_view f, size_t i, Spec& sp, const FmtArg* args, size_t count, size_t& next) {
  auto take = [&]() -> long long {
    // A '*' without an argument counts as 0, and next moves on all the same.
    const long long v = next < count ? AsSigned(args[next]) : 0;
    ++next;
    return v;
  };
  // A leading '0' is a flag and not part of the width: "%05d" sets zero and then reads a width of
  // 5.
  for (; i < f.size(); ++i) {
    const wchar_t c = f[i];
    if (c == L'-') sp.left = true;
    else if (c == L'+') sp.plus = true;
    else if (c == L' ') sp.space = true;
    else if (c == L'#') sp.alt = true;
    else if (c == L'0') sp.zero = true;
    else break;
  }
  if (i < f.size() && f[i] == L'*') {
    const long long w = take();
    // A negative width means left-justified; its size is taken without negating it.
    if (w < 0) sp.left = true;
    // An argument of -7 gives width 7, left-justified. The comparison comes first so that
    // LLONG_MIN, which has no positive counterpart, is never negated.
    sp.width = w < -kMaxField ? kMaxField : BoundedField(w < 0 ? -w : w);
    ++i;
  } else if (i < f.size() && iswdigit(f[i])) {
    sp.width = ReadField(f, i);
  }
  if (i < f.size() && f[i] == L'.') {
    ++i;
    if (i < f.size() && f[i] == L'*') {
      const long long p = take();
      // As in C, a negative precision from an argument counts as none given.
      sp.precision = p < 0 ? -1 : BoundedField(p);
      ++i;
    } else {
      sp.precision = ReadField(f, i);
    }
  }
  // Length modifiers, MSVC and C99 forms.
  while (i < f.size()) {
    const wchar_t c = f[i];
    if (c == L'h') {
      // The second h of "hh" turns kShort into kChar.
      sp.len = (sp.len == Spec::kShort) ? Spec::kChar : Spec::kShort;
      ++i;
    } else if (c == L'l') {
      if (i + 1 < f.size() && f[i + 1] == L'l') {
        sp.len = Spec::kLong64;
        i += 2;
      } else {
        ++i;  // MSVC long is 32 bits; the argument's own type decides its value
      }
    } else if (c == L'L') {
      sp.len = Spec::kLongDouble;
      ++i;
    } else if (c == L'I' && f.substr(i, 3) == L"I64") {
      sp.len = Spec::kLong64;
      i += 3;
    } else if (c == L'I' && f.substr(i, 3) == L"I32") {
      // The length stays at its default, which already cuts negative values to 32 bits for the
      // unsigned conversions.
      i += 3;
    } else if (c == L'I' || c == L'z' || c == L'j' || c == L't') {
      sp.len = Spec::kLong64;
      ++i;
    } else if (c == L'w') {
      ++i;
    } else {
      break;
    }
  }
  if (i >= f.size()) return std::wstring_view::npos;
  sp.conv = f[i];
  return i + 1;
}

}  // namespace

std::wstring FormatArgs(std::wstring_view f, const FmtArg* args, std::size_t count) {
  // Has to outlive all the snprintf calls below, so that the decimal point is '.' whatever locale
  // the process has set.
  CLocaleScope cLocale;
  std::wstring out;
  out.reserve(f.size() + 16);
  size_t next = 0;
  static const FmtArg kMissing;
  // Runs after ParseSpec, which has already taken the arguments for '*': "%*d" with 5 and 42 reads
  // the width 5 first and then formats 42. Past the end it hands out kMissing.
  auto arg = [&]() -> const FmtArg& { return next < count ? args[next++] : (++next, kMissing); };
  size_t i = 0;
  while (i < f.size()) {
    const wchar_t c = f[i];
    if (c != L'%') {
      out += c;
      ++i;
      continue;
    }
    // Only a directly doubled sign is an escape; "%5%" goes through ParseSpec and is copied as it
    // stands by the default case.
    if (i + 1 < f.size() && f[i + 1] == L'%') {
      out += L'%';
      i += 2;
      continue;
    }
    Spec sp;
    const size_t end = ParseSpec(f, i + 1, sp, args, count, next);
    if (end == std::wstring_view::npos) {
      // The text ended inside a conversion, so everything from the '%' on is copied literally.
      out.append(f.substr(i));
      break;
    }
    switch (sp.conv) {
      case L'd': case L'i': case L'u': case L'o': case L'x': case L'X': {
        const FmtArg& a = arg();
        if (a.kind != FmtArg::kNone) FormatInteger(out, sp, a);
        break;
      }
      case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A': {
        const FmtArg& a = arg();
        if (a.kind == FmtArg::kNone) break;
        const double v = AsDouble(a);
        const bool fixed = sp.conv == L'f' || sp.conv == L'F';
        // AppendFixed writes nothing when it declines, so the C library can take over without
        // leaving a partial text behind.
        if (!fixed || !AppendFixed(out, sp, v)) AppendPrintf(out, NarrowSpec(sp, "", static_cast<char>(sp.conv)), v);
        break;
      }
      case L's': case L'S': case L'Z': {
        const FmtArg& a = arg();
        if (a.kind != FmtArg::kNone) FormatString(out, sp, a);
        break;
      }
      case L'c': case L'C': {
        const FmtArg& a = arg();
        if (a.kind != FmtArg::kNone) FormatChar(out, sp, a);
        break;
      }
      case L'p': {
        const FmtArg& a = arg();
        if (a.kind != FmtArg::kNone) {
          Spec ps = sp;
          // A plain "%p" gives sixteen upper-case digits without a prefix, so 0x1234 becomes
          // 0000000000001234, whatever width was asked for. The precision is cleared because
          // printf ignores the zero flag when an integer conversion has one.
          ps.width = 16;
          ps.zero = true;
          ps.precision = -1;
          AppendPrintf(out, NarrowSpec(ps, "ll", 'X'), static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(a.p)));
        }
        break;
      }
      case L'n':
        // The argument is still consumed, so the conversions after it get their own.
        arg();  // never writes through an argument
        break;
      default:
        // An unknown conversion is copied as text and takes no argument beyond those its '*'
        // fields used.
        out.append(f.substr(i, end - i));
        break;
    }
    i = end;
  }
  return out;
}

}  // namespace vplat
