// The conversions of the names a thread saw last.
#include "Xtp/NameText.h"

namespace vplat {
namespace {

// One cache line each.
struct alignas(64) Recent {
  LPCTSTR text;  // null: an empty slot
  std::uint32_t length;
  std::uint32_t hash;
  bool valid;
  char utf8[32];  // the ASCII text and its NUL
};

constexpr int kRecentBits = 8;

// Trivial, so that it needs no constructor call on first use; the libraries
// are loaded with the program, so their thread storage is static.
__attribute__((tls_model("initial-exec"))) thread_local Recent t_recent[1 << kRecentBits];

Recent& SlotOf(LPCTSTR text) {
  const auto at = reinterpret_cast<std::uintptr_t>(text);
  return t_recent[(at * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
}

}  // namespace

bool NameText::FromRecent(LPCTSTR text) {
  const Recent& r = SlotOf(text);
  if (r.text != text) return false;
  // The text may have changed since: it is the same when its characters
  // are the kept ones and it ends there (a shorter text differs at its NUL).
  for (std::uint32_t i = 0; i < r.length; ++i) {
    if (static_cast<std::uint32_t>(text[i]) != static_cast<unsigned char>(r.utf8[i])) return false;
  }
  if (text[r.length]) return false;
  std::memcpy(m_small, r.utf8, sizeof r.utf8);
  m_view = std::string_view(m_small, r.length);
  m_valid = r.valid;
  m_hash = r.hash;
  return true;
}

void NameText::Remember(LPCTSTR text) const {
  if (m_view.size() >= sizeof(Recent::utf8)) return;  // kept only for the usual short names
  Recent& r = SlotOf(text);
  r.text = text;
  r.length = static_cast<std::uint32_t>(m_view.size());
  r.hash = m_hash;
  r.valid = m_valid;
  std::memcpy(r.utf8, m_small, sizeof r.utf8);
}

}  // namespace vplat
