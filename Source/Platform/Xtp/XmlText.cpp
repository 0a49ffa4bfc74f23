// XML 1.0 characters and names, and the writer that keeps saved documents XML 1.0.
#include "Xtp/XmlText.h"

#include <algorithm>
#include <cstdint>

#include "Win/CodePage.h"

namespace vplat {
namespace {

constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";  // U+FFFD

// The bytes of the UTF-8 sequence a lead byte opens (0 for a byte that opens none).
std::size_t SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
}

// The multi-byte sequence at `p` (which must be complete, `n` bytes): true
// when it is well formed and an XML character.
bool IsXmlSequence(const unsigned char* p, std::size_t n) {
  char32_t v = p[0] & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) v = (v << 6) | (p[k] & 0x3F);
  const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
  return v >= least && IsXmlChar(v);
}

// How many bytes at `p` continue a sequence of `n` (up to `left` bytes looked at).
std::size_t Continuations(const unsigned char* p, std::size_t n, std::size_t left) {
  std::size_t k = 1;
  while (k < n && k < left && (p[k] & 0xC0) == 0x80) ++k;
  return k;
}

// Bytes written as they stand: printable ASCII but '&', and tab and LF.
bool Plain(unsigned char c) { return (c >= 0x20 && c < 0x80 && c != '&') || c == '\t' || c == '\n'; }

// The value of a control reference "&#NN;" at `p` (5 bytes at least), or -1.
int ControlReference(const char* p) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (p[1] != '#' || !digit(p[2]) || !digit(p[3]) || p[4] != ';') return -1;
  return (p[2] - '0') * 10 + (p[3] - '0');
}

}  // namespace

bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendXmlUtf8(std::wstring_view text, std::string& out, bool& hasCr) {
  bool cr = false, bad = false;
  for (wchar_t c : text) {
    cr |= c == L'\r';
    bad |= !IsXmlChar(static_cast<char32_t>(static_cast<std::uint32_t>(c)));
  }
  hasCr = cr;
  if (!bad) {
    AppendWideAsUtf8(text, out);
    return;
  }
  std::wstring clean(text);
  std::replace_if(
      clean.begin(), clean.end(), [](wchar_t c) { return !IsXmlChar(static_cast<char32_t>(static_cast<std::uint32_t>(c))); },
      L'\xFFFD');
  AppendWideAsUtf8(clean, out);
}

bool IsXmlName(std::string_view name) {
  if (name.empty() || IsBadNameStart(static_cast<unsigned char>(name[0]))) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(name.data());
  for (std::size_t i = 0; i < name.size();) {
    const unsigned char c = p[i];
    if (c >= 0x80) {
      const std::size_t n = SequenceLength(c);
      if (n < 2 || Continuations(p + i, n, name.size() - i) != n || !IsXmlSequence(p + i, n)) return false;
      i += n;
      continue;
    }
    if (!IsAsciiNameChar(c)) return false;
    ++i;
  }
  return true;
}

void Xml10Writer::write(const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  if (!m_filter) {
    m_out.append(p, size);
  } else if (m_pending.empty()) {
    m_pending.assign(Filter(p, p + size, false), p + size);
  } else {
    std::string joined = std::move(m_pending);
    joined.append(p, size);
    const char* end = joined.data() + joined.size();
    m_pending.assign(Filter(joined.data(), end, false), end);
  }
  Spill(std::size_t{1} << 20);
}

std::string Xml10Writer::Finish() {
  FilterPending();
  return std::move(m_out);
}

bool Xml10Writer::FinishToSink() {
  FilterPending();
  Spill(0);
  return m_sinkOk;
}

void Xml10Writer::FilterPending() {
  Filter(m_pending.data(), m_pending.data() + m_pending.size(), true);
  m_pending.clear();
}

void Xml10Writer::Spill(std::size_t least) {
  if (!m_sink || m_out.size() < least || m_out.empty()) return;
  m_sinkOk = m_sinkOk && (*m_sink)(m_out.data(), m_out.size());
  m_out.clear();
}

const char* Xml10Writer::Filter(const char* p, const char* end, bool last) {
  while (p < end) {
    const char* run = p;
    while (p < end && Plain(static_cast<unsigned char>(*p))) ++p;
    m_out.append(run, p);
    if (p == end) break;
    const auto c = static_cast<unsigned char>(*p);
    const auto left = static_cast<std::size_t>(end - p);
    if (c == '\r') {
      m_out += "&#13;";
      ++p;
    } else if (c == '&') {
      if (left < 5 && !last) return p;
      const int ref = left >= 5 ? ControlReference(p) : -1;
      const bool drop = ref >= 0 && ref < 0x20 && !IsXmlChar(static_cast<char32_t>(ref));
      m_out += drop ? kReplacementUtf8 : "&";
      p += drop ? 5 : 1;
    } else if (c < 0x20) {
      m_out += kReplacementUtf8;
      ++p;
    } else {
      const auto* u = reinterpret_cast<const unsigned char*>(p);
      const std::size_t n = SequenceLength(c);
      const std::size_t have = n ? Continuations(u, n, left) : 0;
      if (n && have == left && have < n && !last) return p;  // the rest comes with the next chunk
      const bool whole = n >= 2 && have == n;
      if (whole && IsXmlSequence(u, n)) m_out.append(p, n);
      else m_out += kReplacementUtf8;
      p += whole ? n : 1;  // a well-formed sequence of a refused value is one character
    }
  }
  return end;
}

}  // namespace vplat
