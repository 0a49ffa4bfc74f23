// Code-page conversions over glibc iconv.
#include "Win/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <mutex>
#include <string>

namespace vplat {
namespace {

std::mutex g_cpMutex;
std::string g_ansi = "CP936";

// iconv descriptor that closes itself.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Converts one code point to the target; false when it has no form there.
bool ConvertOne(const Iconv& cv, char32_t cp, std::string& out) {
  char in[4];
  std::memcpy(in, &cp, 4);
  char buf[16];
  char* ip = in;
  size_t il = 4;
  char* op = buf;
  size_t ol = sizeof buf;
  iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
  if (iconv(cv.get(), &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return false;
  op = buf + (sizeof buf - ol);
  size_t ol2 = static_cast<size_t>(buf + sizeof buf - op);
  iconv(cv.get(), nullptr, nullptr, &op, &ol2);  // flush shift state
  out.append(buf, static_cast<size_t>(op - buf));
  return true;
}

}  // namespace

std::string GetAnsiCodePage() {
  std::lock_guard<std::mutex> lock(g_cpMutex);
  return g_ansi;
}

bool SetAnsiCodePage(const std::string& iconvName) {
  Iconv probe(iconvName.c_str(), "UTF-32LE");
  if (!probe.ok()) return false;
  std::lock_guard<std::mutex> lock(g_cpMutex);
  g_ansi = iconvName;
  return true;
}

std::wstring MultiByteToWide(std::string_view bytes, const std::string& codePage) {
  std::wstring out;
  Iconv cv("UTF-32LE", codePage.c_str());
  if (!cv.ok()) {
    for (unsigned char c : bytes) out += c < 0x80 ? static_cast<wchar_t>(c) : L'\xFFFD';
    return out;
  }
  out.reserve(bytes.size());
  const size_t unit = codePage.rfind("UTF-16", 0) == 0 ? 2 : codePage.rfind("UTF-32", 0) == 0 ? 4 : 1;
  std::string in(bytes);
  char* ip = in.data();
  size_t il = in.size();
  while (il > 0) {
    char buf[256];
    char* op = buf;
    size_t ol = sizeof buf;
    const size_t r = iconv(cv.get(), &ip, &il, &op, &ol);
    const size_t produced = sizeof buf - ol;
    for (size_t k = 0; k + 4 <= produced; k += 4) {
      char32_t cp;
      std::memcpy(&cp, buf + k, 4);
      out += static_cast<wchar_t>(cp);
    }
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      // Invalid or truncated sequence: one replacement character per bad code
      // unit (a byte, or two or four of them in UTF-16 and UTF-32).
      out += L'\xFFFD';
      const size_t skip = std::min(il, unit);
      ip += skip;
      il -= skip;
      iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::string WideToMultiByte(std::wstring_view text, const std::string& codePage) {
  std::string out;
  Iconv cv(codePage.c_str(), "UTF-32LE");
  out.reserve(text.size() * 2);
  // ASCII passes as single bytes only where the code page keeps it so (not in UTF-16).
  std::string probe;
  const bool asciiAsIs = !cv.ok() || (ConvertOne(cv, U'A', probe) && probe == "A");
  for (wchar_t wc : text) {
    const auto cp = static_cast<char32_t>(wc);
    if (cp < 0x80 && asciiAsIs) {
      out += static_cast<char>(cp);
      continue;
    }
    if (!cv.ok() || !ConvertOne(cv, cp, out)) out += '?';
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view bytes) { return MultiByteToWide(bytes, "UTF-8"); }
std::string WideToUtf8(std::wstring_view text) { return WideToMultiByte(text, "UTF-8"); }
std::wstring AnsiToWide(std::string_view bytes) { return MultiByteToWide(bytes, GetAnsiCodePage()); }
std::string WideToAnsi(std::wstring_view text) { return WideToMultiByte(text, GetAnsiCodePage()); }
std::wstring Utf16LeToWide(std::string_view bytes) { return MultiByteToWide(bytes, "UTF-16LE"); }
std::string WideToUtf16Le(std::wstring_view text) { return WideToMultiByte(text, "UTF-16LE"); }

}  // namespace vplat

namespace {

std::string CodePageName(UINT codePage) {
  if (codePage == CP_ACP) return vplat::GetAnsiCodePage();
  if (codePage == CP_UTF8) return "UTF-8";
  return "CP" + std::to_string(codePage);
}

}  // namespace

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, BOOL* usedDefault) {
  (void)flags;
  (void)defaultChar;
  if (usedDefault) *usedDefault = FALSE;
  if (!text || length < -1 || outSize < 0) return 0;
  const std::wstring_view wide =
      length == -1 ? std::wstring_view(text, std::wcslen(text) + 1) : std::wstring_view(text, static_cast<size_t>(length));
  bool ascii = true;
  for (wchar_t c : wide) ascii = ascii && static_cast<char32_t>(c) < 0x80;
  const std::string name = CodePageName(codePage);
  std::string bytes;
  if (ascii && name.rfind("UTF-16", 0) != 0 && name.rfind("UTF-32", 0) != 0) {
    bytes.assign(wide.begin(), wide.end());
  } else {
    bytes = vplat::WideToMultiByte(wide, name);
    if (usedDefault) {
      const std::wstring back = vplat::MultiByteToWide(bytes, name);
      *usedDefault = back != wide ? TRUE : FALSE;
    }
  }
  if (outSize == 0) return static_cast<int>(bytes.size());
  if (!out || bytes.size() > static_cast<size_t>(outSize)) return 0;
  std::memcpy(out, bytes.data(), bytes.size());
  return static_cast<int>(bytes.size());
}
