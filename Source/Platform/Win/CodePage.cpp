// Code-page conversions: UTF-8, UTF-16LE and UTF-32LE by hand, every other
// code page over glibc iconv with descriptors kept open.
#include "Win/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace vplat {
namespace {

// Converts text between bytes in a named code page and wide strings holding one code point per
// character. Functions that take a code page name use the calling thread's converter for it, whose
// form decides the path: UTF-8, UTF-16LE and UTF-32LE are coded directly, other names go through
// iconv with UTF-32LE as the wide side. Plain ASCII bypasses iconv once a probe has shown that the
// code page leaves it unchanged. Bad input does not stop a conversion but is replaced, and the
// work goes on behind it. The ANSI code page name is shared between threads and guarded by
// g_cpMutex.
std::mutex g_cpMutex;
std::string g_ansi = "CP936";

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalar(char32_t cp) { return cp < 0xD800 || (cp >= 0xE000 && cp <= 0x10FFFF); }

char32_t CodePoint(wchar_t wc) { return static_cast<char32_t>(static_cast<std::uint32_t>(wc)); }

// Letter case is folded in `a` only, so `b` has to be given in upper case. Folding by hand keeps
// the result independent of the C locale.
bool SameName(std::string_view a, const char* b) {
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = a[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != b[i]) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The Unicode forms done by hand. Invalid input gives U+FFFD per bad code
// unit (a byte of UTF-8, two bytes of UTF-16, four of UTF-32); a character
// that cannot be written (a lone surrogate, a value beyond U+10FFFF) gives '?'.

enum class Unicode { kNone, kUtf8, kUtf16Le, kUtf32Le };

Unicode UnicodeForm(std::string_view name) {
  if (SameName(name, "UTF-8") || SameName(name, "UTF8")) return Unicode::kUtf8;
  if (SameName(name, "UTF-16LE")) return Unicode::kUtf16Le;
  if (SameName(name, "UTF-32LE")) return Unicode::kUtf32Le;
  return Unicode::kNone;
}

// The length of the well-formed UTF-8 sequence at `p` (0 when there is none).
std::size_t Utf8Sequence(const unsigned char* p, std::size_t left, char32_t& cp) {
  const unsigned c = p[0];
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  std::size_t n = 0;
  unsigned lo = 0x80, hi = 0xBF;  // the range of the second byte
  // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so none of
  // them is accepted as a first byte. The narrowed second-byte ranges reject the rest: overlong
  // forms after E0 and F0, surrogates after ED, and values beyond U+10FFFF after F4.
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  if (left < n || p[1] < lo || p[1] > hi) return 0;
  // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
  // The bytes E4 B8 AD give 0x4, then 0x138, then 0x4E2D.
  char32_t v = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((p[k] & 0xC0) != 0x80) return 0;
    v = (v << 6) | (p[k] & 0x3F);
  }
  cp = v;
  return n;
}

void DecodeUtf8(std::string_view bytes, std::wstring& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  const std::size_t start = out.size();
  out.resize(start + n);  // never more characters than bytes
  wchar_t* o = out.data() + start;
  for (std::size_t i = 0; i < n;) {
    if (p[i] < 0x80) {
      *o++ = static_cast<wchar_t>(p[i++]);
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = Utf8Sequence(p + i, n - i, cp);
    *o++ = static_cast<wchar_t>(len ? cp : kReplacement);
    // A bad sequence advances by one byte only, so a good character right behind it is not lost:
    // E4 B8 41 gives two U+FFFD and then 'A'.
    i += len ? len : 1;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
}

void EncodeUtf8(std::wstring_view text, std::string& out) {
  // A first pass counts the bytes, so that the second can write through a raw pointer without
  // growing the string. Both passes must sort characters into the same lengths, or the writes
  // would not match the size set here.
  std::size_t bytes = 0;
  for (wchar_t wc : text) {
    const char32_t cp = CodePoint(wc);
    bytes += cp < 0x80 || !IsScalar(cp) ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  }
  const std::size_t start = out.size();
  out.resize(start + bytes);
  char* o = out.data() + start;
  for (wchar_t wc : text) {
    const char32_t cp = CodePoint(wc);
    if (cp < 0x80) {
      *o++ = static_cast<char>(cp);
    } else if (!IsScalar(cp)) {
      *o++ = '?';
    } else if (cp < 0x800) {
      *o++ = static_cast<char>(0xC0 | (cp >> 6));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (cp >> 12));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *o++ = static_cast<char>(0xF0 | (cp >> 18));
      *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
}

unsigned Unit16(const unsigned char* p) { return p[0] | (p[1] << 8); }

void DecodeUtf16Le(std::string_view bytes, std::wstring& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    const unsigned u = Unit16(p + 2 * i);
    if (u < 0xD800 || u > 0xDFFF) {
      out += static_cast<wchar_t>(u);
    } else if (u < 0xDC00 && i + 1 < units && Unit16(p + 2 * i + 2) >= 0xDC00 && Unit16(p + 2 * i + 2) <= 0xDFFF) {
      // Each half of the pair carries ten bits above 0x10000. For D83D DE00, 0x3D shifted up by
      // ten is 0xF400, and 0x10000 + 0xF400 + 0x200 gives U+1F600. The extra step of `i` skips the
      // second half.
      out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (Unit16(p + 2 * i + 2) - 0xDC00));
      ++i;
    } else {
      out += static_cast<wchar_t>(kReplacement);
    }
  }
  if (bytes.size() % 2) out += static_cast<wchar_t>(kReplacement);
}

void AppendUnit16(unsigned u, std::string& out) {
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

void EncodeUtf16Le(std::wstring_view text, std::string& out) {
  for (wchar_t wc : text) {
    const char32_t cp = CodePoint(wc);
    if (!IsScalar(cp)) {
      AppendUnit16('?', out);
    } else if (cp < 0x10000) {
      AppendUnit16(cp, out);
    } else {
      AppendUnit16(0xD800 + ((cp - 0x10000) >> 10), out);
      AppendUnit16(0xDC00 + ((cp - 0x10000) & 0x3FF), out);
    }
  }
}

void DecodeUtf32Le(std::string_view bytes, std::wstring& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    // The top byte is widened to an unsigned type before its shift, since a byte of 0x80 or more
    // moved up 24 bits would not fit in an int.
    const char32_t cp = p[i] | (p[i + 1] << 8) | (p[i + 2] << 16) | (static_cast<char32_t>(p[i + 3]) << 24);
    out += static_cast<wchar_t>(IsScalar(cp) ? cp : kReplacement);
  }
  if (bytes.size() % 4) out += static_cast<wchar_t>(kReplacement);
}

void EncodeUtf32Le(std::wstring_view text, std::string& out) {
  for (wchar_t wc : text) {
    const char32_t cp = IsScalar(CodePoint(wc)) ? CodePoint(wc) : U'?';
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((cp >> shift) & 0xFF);
  }
}

// ---------------------------------------------------------------------------
// iconv

// iconv descriptor that closes itself.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  // iconv_open reports failure as -1 cast to iconv_t, not as null. The descriptor must not be used
  // or closed in that case.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }
  void Reset() const { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t cd_;
};

// The bytes that stand for a character on both sides of a plain ASCII text:
// every ASCII character but the shift and escape controls, which stateful
// code pages use.
bool IsPlainAscii(char32_t c) { return c < 0x80 && c != 0x0E && c != 0x0F && c != 0x1B; }

template <class Text>
bool AllPlainAscii(const Text& text) {
  for (auto c : text) {
    if (!IsPlainAscii(static_cast<char32_t>(static_cast<std::make_unsigned_t<decltype(c)>>(c)))) return false;
  }
  return true;
}

}  // namespace

// One code page's two directions. The iconv descriptors are opened on first
// use and kept; each conversion starts from the initial shift state.
struct CodePageConverter::Impl {
  // `form` is worked out from the member codePage, because `name` has been moved from by then;
  // this relies on codePage being declared before `form`.
  explicit Impl(std::string name) : codePage(std::move(name)), form(UnicodeForm(codePage)) {}

  std::string codePage;
  Unicode form;
  std::unique_ptr<Iconv> toWide;    // code page to UTF-32LE
  std::unique_ptr<Iconv> fromWide;  // UTF-32LE to code page
  std::string question;             // '?' in the code page
  int asciiAsIs = -1;               // whether plain ASCII is the same bytes both ways; -1 not known yet

  const Iconv& ToWideIconv() {
    if (!toWide) toWide = std::make_unique<Iconv>("UTF-32LE", codePage.c_str());
    return *toWide;
  }

  const Iconv& FromWideIconv() {
    if (!fromWide) {
      fromWide = std::make_unique<Iconv>(codePage.c_str(), "UTF-32LE");
      // The question mark is itself converted, because a code page may write it with other bytes.
      // If that fails, or the descriptor did not open, the ASCII one stays.
      question = "?";
      if (fromWide->ok()) {
        std::string q;
        if (ConvertRun(*fromWide, U"?", 1, q)) question = q;
      }
    }
    return *fromWide;
  }

  // The probe runs once per converter and its answer is kept. It uses the slow paths directly,
  // because ToWide and FromWide call this method. A name iconv does not know passes as well, since
  // both slow paths then copy ASCII unchanged.
  bool AsciiAsIs() {
    if (asciiAsIs < 0) {
      std::wstring probe;
      for (char32_t c = 1; c < 0x80; ++c) {
        if (IsPlainAscii(c)) probe += static_cast<wchar_t>(c);
      }
      const std::string narrow(probe.begin(), probe.end());
      asciiAsIs = ToWideSlow(narrow) == probe && FromWideSlow(probe) == narrow;
    }
    return asciiAsIs == 1;
  }

  // Converts UTF-32LE code points until all are done (true) or one has no
  // form in the target (false, `done` then counts those converted).
  static bool ConvertRun(const Iconv& cv, const char32_t* text, std::size_t count, std::string& out,
                         std::size_t* done = nullptr) {
    // iconv moves ip and il past what it has converted. The code points are handed over as raw
    // memory, which is UTF-32LE on a little-endian host.
    char* ip = reinterpret_cast<char*>(const_cast<char32_t*>(text));
    std::size_t il = count * 4;
    char buf[4096];
    bool ok = true;
    while (il > 0) {
      char* op = buf;
      std::size_t ol = sizeof buf;
      const std::size_t r = iconv(cv.get(), &ip, &il, &op, &ol);
      out.append(buf, static_cast<std::size_t>(op - buf));
      // E2BIG only means that buf is full: its bytes are already appended, and the loop goes on
      // with the rest. Other errors end the run at the character that failed.
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        ok = false;
        break;
      }
    }
    // Back to the initial shift state.
    char* op = buf;
    std::size_t ol = sizeof buf;
    // This runs after a failure too, so that what the caller appends next, such as `question`,
    // starts in the initial state.
    iconv(cv.get(), nullptr, nullptr, &op, &ol);
    out.append(buf, static_cast<std::size_t>(op - buf));
    // il still counts the failed character and those behind it. If the third of five fails, il is
    // 12 and `done` becomes 2.
    if (done) *done = count - il / 4;
    return ok;
  }

  std::wstring ToWideSlow(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    const Iconv& cv = ToWideIconv();
    if (!cv.ok()) {
      for (unsigned char c : bytes) out += c < 0x80 ? static_cast<wchar_t>(c) : static_cast<wchar_t>(kReplacement);
      return out;
    }
    // Bytes of one code unit, skipped past invalid input.
    const std::size_t unitBytes = codePage.rfind("UTF-16", 0) == 0 ? 2 : codePage.rfind("UTF-32", 0) == 0 ? 4 : 1;
    cv.Reset();
    char* ip = const_cast<char*>(bytes.data());
    std::size_t il = bytes.size();
    alignas(4) char buf[4096];
    while (il > 0) {
      char* op = buf;
      std::size_t ol = sizeof buf;
      const std::size_t r = iconv(cv.get(), &ip, &il, &op, &ol);
      // A call that fails may have converted what came before the error, so the output is taken
      // over before the result is examined.
      const std::size_t produced = sizeof buf - ol;
      for (std::size_t k = 0; k + 4 <= produced; k += 4) {
        char32_t cp;
        std::memcpy(&cp, buf + k, 4);
        out += static_cast<wchar_t>(cp);
      }
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        // Invalid or truncated sequence: one replacement character per bad code unit.
        out += static_cast<wchar_t>(kReplacement);
        // Fewer bytes than a unit may remain at the end, and the limit keeps il from wrapping
        // below zero. Without the skip the loop would meet the same bad bytes again.
        const std::size_t skip = std::min(il, unitBytes);
        ip += skip;
        il -= skip;
        cv.Reset();
      }
    }
    return out;
  }

  std::string FromWideSlow(std::wstring_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    AppendFromWide(text, out);
    return out;
  }

  // Converts through iconv, in one run from the initial shift state.
  void AppendFromWide(std::wstring_view text, std::string& out) {
    const Iconv& cv = FromWideIconv();
    if (!cv.ok()) {
      for (wchar_t wc : text) out += CodePoint(wc) < 0x80 ? static_cast<char>(wc) : '?';
      return;
    }
    std::vector<char32_t> points(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) points[i] = CodePoint(text[i]);
    cv.Reset();
    // Each pass converts up to the next character the code page lacks, writes `question` for it
    // and steps over it. For AXB with X lacking, the first pass gives done = 1, `at` becomes 2,
    // and the second pass adds B.
    for (std::size_t at = 0; at < points.size();) {
      std::size_t done = 0;
      if (ConvertRun(cv, points.data() + at, points.size() - at, out, &done)) break;
      out += question;  // a character the code page lacks
      at += done + 1;
    }
  }

  // A code page that writes plain ASCII as it stands: ASCII passes by hand
  // and only the runs of other characters go through iconv (each run starts
  // and ends in the initial shift state, where ASCII is itself).
  std::string FromWideMixed(std::wstring_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    // Each round copies a stretch of plain ASCII, then converts everything up to the next plain
    // ASCII character. The shift and escape controls belong to the second kind and so go through
    // iconv.
    for (std::size_t i = 0; i < text.size();) {
      std::size_t j = i;
      while (j < text.size() && IsPlainAscii(CodePoint(text[j]))) out += static_cast<char>(text[j++]);
      i = j;
      while (j < text.size() && !IsPlainAscii(CodePoint(text[j]))) ++j;
      if (j > i) AppendFromWide(text.substr(i, j - i), out);
      i = j;
    }
    return out;
  }
};

CodePageConverter::CodePageConverter(std::string codePage) : m_impl(std::make_unique<Impl>(std::move(codePage))) {}
CodePageConverter::~CodePageConverter() = default;
CodePageConverter::CodePageConverter(CodePageConverter&&) noexcept = default;
CodePageConverter& CodePageConverter::operator=(CodePageConverter&&) noexcept = default;

const std::string& CodePageConverter::codePage() const { return m_impl->codePage; }

std::wstring CodePageConverter::ToWide(std::string_view bytes) {
  std::wstring out;
  switch (m_impl->form) {
    case Unicode::kUtf8: DecodeUtf8(bytes, out); return out;
    case Unicode::kUtf16Le: out.reserve(bytes.size() / 2 + 1); DecodeUtf16Le(bytes, out); return out;
    case Unicode::kUtf32Le: out.reserve(bytes.size() / 4 + 1); DecodeUtf32Le(bytes, out); return out;
    case Unicode::kNone: break;
  }
  if (AllPlainAscii(bytes) && m_impl->AsciiAsIs()) return std::wstring(bytes.begin(), bytes.end());
  return m_impl->ToWideSlow(bytes);
}

std::string CodePageConverter::FromWide(std::wstring_view text) {
  std::string out;
  switch (m_impl->form) {
    case Unicode::kUtf8: EncodeUtf8(text, out); return out;
    case Unicode::kUtf16Le: out.reserve(text.size() * 2); EncodeUtf16Le(text, out); return out;
    case Unicode::kUtf32Le: out.reserve(text.size() * 4); EncodeUtf32Le(text, out); return out;
    case Unicode::kNone: break;
  }
  if (!m_impl->AsciiAsIs()) return m_impl->FromWideSlow(text);
  if (!AllPlainAscii(text)) return m_impl->FromWideMixed(text);
  out.assign(text.size(), '\0');
  std::transform(text.begin(), text.end(), out.begin(), [](wchar_t c) { return static_cast<char>(c); });
  return out;
}

namespace {

// The converters of the calling thread, the last used first; a few code
// pages at most are in use at once.
CodePageConverter& ThreadConverter(const std::string& codePage) {
  // Being per thread, the converters and their iconv shift state need no lock. A returned
  // reference holds only until the next call on the same thread, which may swap or move the
  // entries.
  thread_local std::vector<CodePageConverter> converters;
  for (std::size_t i = 0; i < converters.size(); ++i) {
    if (converters[i].codePage() != codePage) continue;
    if (i > 0) std::swap(converters[i], converters[0]);
    return converters[0];
  }
  constexpr std::size_t kKept = 8;
  // Dropping an entry closes its iconv descriptors and keeps the list at eight or fewer. A dropped
  // code page is opened again when next asked for.
  if (converters.size() >= kKept) converters.pop_back();
  converters.insert(converters.begin(), CodePageConverter(codePage));
  return converters[0];
}

}  // namespace

std::string GetAnsiCodePage() {
  std::lock_guard<std::mutex> lock(g_cpMutex);
  return g_ansi;
}

bool SetAnsiCodePage(const std::string& iconvName) {
  // The forms coded by hand need no iconv and are accepted at once. Other names are tried before
  // the lock is taken, and a name that does not open leaves the setting unchanged.
  if (UnicodeForm(iconvName) == Unicode::kNone) {
    Iconv probe(iconvName.c_str(), "UTF-32LE");
    if (!probe.ok()) return false;
  }
  std::lock_guard<std::mutex> lock(g_cpMutex);
  g_ansi = iconvName;
  return true;
}

std::wstring MultiByteToWide(std::string_view bytes, const std::string& codePage) {
  return ThreadConverter(codePage).ToWide(bytes);
}

std::string WideToMultiByte(std::wstring_view text, const std::string& codePage) {
  return ThreadConverter(codePage).FromWide(text);
}

std::wstring Utf8ToWide(std::string_view bytes) {
  std::wstring out;
  DecodeUtf8(bytes, out);
  return out;
}

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  EncodeUtf8(text, out);
  return out;
}

// This and the next function keep what `out` already holds, so one string can be built from
// several pieces. A sequence cut between two pieces is not joined: its bytes become U+FFFD.
void AppendUtf8AsWide(std::string_view bytes, std::wstring& out) { DecodeUtf8(bytes, out); }
void AppendWideAsUtf8(std::wstring_view text, std::string& out) { EncodeUtf8(text, out); }

std::wstring Utf16LeToWide(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size() / 2 + 1);
  DecodeUtf16Le(bytes, out);
  return out;
}

std::string WideToUtf16Le(std::wstring_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  EncodeUtf16Le(text, out);
  return out;
}

std::wstring AnsiToWide(std::string_view bytes) { return MultiByteToWide(bytes, GetAnsiCodePage()); }
std::string WideToAnsi(std::wstring_view text) { return WideToMultiByte(text, GetAnsiCodePage()); }

}  // namespace vplat

namespace {

std::string CodePageName(UINT codePage) {
  if (codePage == CP_ACP) return vplat::GetAnsiCodePage();
  if (codePage == CP_UTF8) return "UTF-8";
  // Other numbers are turned into a name for iconv, so 936 gives CP936.
  return "CP" + std::to_string(codePage);
}

}  // namespace

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, BOOL* usedDefault) {
  (void)flags;
  (void)defaultChar;
  // Cleared before the arguments are checked, so the caller finds FALSE after a refused call too.
  if (usedDefault) *usedDefault = FALSE;
  if (!text || length < -1 || outSize < 0) return 0;
  // With -1 the terminating null belongs to the text and is converted and counted, so a text of
  // two ASCII letters gives 3 in a single-byte code page.
  const std::wstring_view wide =
      length == -1 ? std::wstring_view(text, std::wcslen(text) + 1) : std::wstring_view(text, static_cast<size_t>(length));
  bool ascii = true;
  for (wchar_t c : wide) ascii = ascii && static_cast<char32_t>(c) < 0x80;
  const std::string name = CodePageName(codePage);
  std::string bytes;
  // ASCII is copied byte for byte, except in the forms that take two or four bytes for it. Those
  // names can come only from the ANSI setting, since CodePageName otherwise gives UTF-8 or a CP
  // number.
  if (ascii && name.rfind("UTF-16", 0) != 0 && name.rfind("UTF-32", 0) != 0) {
    bytes.assign(wide.begin(), wide.end());
  } else {
    bytes = vplat::WideToMultiByte(wide, name);
    if (usedDefault) {
      // Converting back shows whether something was lost: a character replaced by '?' does not
      // return as itself.
      const std::wstring back = vplat::MultiByteToWide(bytes, name);
      *usedDefault = back != wide ? TRUE : FALSE;
    }
  }
  // A size of 0 asks for the number of bytes needed, and `out` is not looked at. With a buffer
  // that is too small, nothing is written and the result is 0.
  if (outSize == 0) return static_cast<int>(bytes.size());
  if (!out || bytes.size() > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, bytes.data(), bytes.size());
  return static_cast<int>(bytes.size());
}
