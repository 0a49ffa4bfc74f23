// Key and section names of the property exchange: which names a file can
// hold, and a name converted to UTF-8 with its hash, ready to be looked up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Win/CodePage.h"
#include "Win/WinTypes.h"

namespace vplat {

// An ASCII character that may stand in a name, and one that may not open it
// (a digit, '-' and '.').
constexpr std::uint64_t AsciiNameBits(int first) {
  std::uint64_t bits = 0;
  for (int c = first; c < first + 64; ++c) {
    const bool name = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == ':' || c == '-' || c == '.';
    if (name) bits |= std::uint64_t(1) << (c - first);
  }
  return bits;
}
inline bool IsAsciiNameChar(unsigned char c) {
  constexpr std::uint64_t kLow = AsciiNameBits(0), kHigh = AsciiNameBits(64);
  return c < 128 && (((c < 64 ? kLow : kHigh) >> (c & 63)) & 1) != 0;
}
inline bool IsBadNameStart(unsigned char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }
// Whether UTF-8 text can be an element or attribute name in the file; an
// empty name, one holding blanks, markup or characters XML cannot carry would
// make a document that cannot be read back.
bool IsXmlName(std::string_view name);

// The hash of a name: its bytes eight at a time (the last word padded with
// zeros), then its length.
class NameHash {
 public:
  void Word(std::uint64_t w) {
    m_h = (m_h ^ w) * 0xFF51AFD7ED558CCDull;
    m_h ^= m_h >> 32;
  }
  std::uint32_t Finish(std::size_t length) const {
    return static_cast<std::uint32_t>(((m_h ^ length) * 0xC4CEB9FE1A85EC53ull) >> 32);
  }

 private:
  std::uint64_t m_h = 0x9E3779B97F4A7C15ull;
};

inline std::uint32_t HashName(std::string_view s) {
  NameHash h;
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    h.Word(w);
  }
  if (i < s.size()) {
    std::uint64_t w = 0;
    for (std::size_t k = 0; i + k < s.size(); ++k) w |= std::uint64_t(static_cast<unsigned char>(s[i + k])) << (8 * k);
    h.Word(w);
  }
  return h.Finish(s.size());
}

// A short key of a name for filters: its length and a few of its bytes,
// mixed. Cheaper than the hash; names that share it only cost a filter a
// false "may be there".
[[gnu::always_inline]] inline std::uint32_t FilterKey(std::string_view s) {
  const std::size_t n = s.size();
  if (n == 0) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::uint32_t key = static_cast<std::uint32_t>(n) * 0x9E3779B1u ^ p[0] * 0x85EBCA77u ^
                            p[n / 2] * 0xC2B2AE3Du ^ p[n - 1] * 0x27D4EB2Fu ^ p[n > 1 ? 1 : 0] * 0x165667B1u;
  return key ^ (key >> 15);
}

// Whether the wide `key` reads as the NUL-terminated ASCII `name`; gives its
// length. Nothing of `key` beyond its NUL is read: a shorter one differs
// there.
inline bool ReadsAs(LPCTSTR key, const char* name, std::size_t& length) {
  std::size_t n = 0;
  for (; name[n]; ++n) {
    const auto c = static_cast<std::uint32_t>(key[n]);
    if (c >= 0x80 || c != static_cast<unsigned char>(name[n])) return false;
  }
  length = n;
  return key[n] == 0;
}

// The object a handle of the XML library stands for (a handle is that one
// pointer), so that testing and comparing handles needs no call into the
// library.
template <class Handle>
const void* HandleOf(const Handle& h) {
  static_assert(sizeof(Handle) == sizeof(void*) && std::is_trivially_copyable<Handle>::value, "a handle is one pointer");
  const void* p;
  std::memcpy(&p, &h, sizeof p);
  return p;
}
template <class Handle>
bool IsNull(const Handle& h) {
  return HandleOf(h) == nullptr;
}

// A key or section name in UTF-8, whether it is a name the file can hold, and
// its hash; without a heap block for the usual short ASCII names.
class NameText {
 public:
  explicit NameText(LPCTSTR text) {
    if (!text) {
      m_valid = false;
      return;
    }
    if (FromRecent(text)) return;
    if (ConvertAscii(text)) {
      Remember(text);
      return;
    }
    m_big = vplat::WideToUtf8(text);
    Take(m_big);
  }
  explicit NameText(const std::string& utf8) : m_big(utf8) { Take(m_big); }
  // A name already checked and hashed, kept elsewhere for as long as this.
  struct Known {};
  NameText(Known, std::string_view utf8, std::uint32_t hash) : m_view(utf8), m_hash(hash) {}
  NameText(const NameText&) = delete;
  NameText& operator=(const NameText&) = delete;

  std::string_view view() const { return m_view; }
  const char* c_str() const { return m_view.data(); }
  bool valid() const { return m_valid; }
  // Whether the text stands in whole 8-byte words: its NUL and zeros up to
  // the end of the word that holds the NUL may be read.
  bool padded() const { return m_view.data() == m_small; }
  std::uint32_t hash() const { return m_hash; }
  std::uint32_t filter() const { return FilterKey(m_view); }

 private:
  void Take(const std::string& utf8) {
    m_view = utf8;
    m_valid = IsXmlName(m_view);
    m_hash = HashName(m_view);
  }

  // A short ASCII name converted and hashed eight characters at a time;
  // false for any other.
  bool ConvertAscii(LPCTSTR text) {
    NameHash h;
    std::size_t n = 0;
    bool valid = true;
    for (;;) {
      std::uint64_t w = 0;
      std::size_t k = 0;
      for (; k < 8; ++k) {
        const auto c = static_cast<std::uint32_t>(text[n + k]);
        if (c - 1 >= 0x7F) break;  // the end, or beyond ASCII
        w |= std::uint64_t(c) << (8 * k);
        valid &= IsAsciiNameChar(static_cast<unsigned char>(c));
      }
      std::memcpy(m_small + n, &w, 8);
      n += k;
      if (k) h.Word(w);
      if (k < 8 || n >= kSmall) break;
    }
    if (n >= kSmall || text[n]) return false;  // otherwise the last word ended it with a NUL
    m_view = std::string_view(m_small, n);
    m_valid = valid && n > 0 && !IsBadNameStart(static_cast<unsigned char>(m_small[0]));
    m_hash = h.Finish(n);
    return true;
  }

  // The names of the exchange are mostly the same few literals, asked again
  // and again: the thread keeps the conversions of the names it saw last,
  // by where their text stands. A kept one is taken when the text there is
  // still the same.
  bool FromRecent(LPCTSTR text);
  void Remember(LPCTSTR text) const;

 public:
  static constexpr std::size_t kSmall = 64;

 private:
  char m_small[kSmall];  // NUL-terminated once used
  std::string m_big;
  std::string_view m_view{m_small, 0};
  bool m_valid = true;
  std::uint32_t m_hash = 0;
};

}  // namespace vplat
