// CStdioFile's reading of a line in pieces of a bounded size, for readers that
// must not hold a whole line of unknown length.
#include <iconv.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "Mfc/StdioFile.h"
#include "Win/CodePage.h"

namespace {

// The most bytes one character takes in the code pages in use (GB18030, UTF-8).
constexpr size_t kLongestCharacter = 4;

bool HasOnlyAscii(const std::string& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// How many bytes at the end of `bytes` begin a character of the code page
// that further bytes could complete; 0 when the bytes end on a whole
// character (or an invalid one), or when iconv does not know the code page.
size_t IncompleteTail(const std::string& bytes, const std::string& codePage) {
  if (HasOnlyAscii(bytes)) return 0;
  const iconv_t cd = iconv_open("UTF-32LE", codePage.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  std::string in(bytes);
  char* next = in.data();
  size_t left = in.size();
  size_t tail = 0;
  while (left > 0) {
    char sink[256];
    char* out = sink;
    size_t room = sizeof sink;
    if (iconv(cd, &next, &left, &out, &room) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    if (errno == EINVAL) {  // the bytes stop inside a character
      tail = left;
      break;
    }
    ++next;  // an invalid byte: it decodes on its own, go on after it
    --left;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return tail;
}

std::wstring Decode(const std::string& bytes, const std::string& codePage) {
  if (HasOnlyAscii(bytes)) return std::wstring(bytes.begin(), bytes.end());
  return vplat::MultiByteToWide(bytes, codePage);
}

}  // namespace

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT nMax) {
  if (!m_file || !buffer || nMax == 0) return nullptr;
  buffer[0] = L'\0';
  const size_t limit = nMax - 1;  // characters, the terminator aside
  if (limit == 0) return buffer;
  const std::string codePage = m_codePage.empty() ? vplat::GetAnsiCodePage() : m_codePage;

  std::wstring text;
  std::string pending;  // bytes read and not decoded yet: the start of a character
  bool lineEnd = false;
  bool atEnd = false;
  bool readAny = false;
  while (!lineEnd && !atEnd) {
    // A byte gives at most one character, so this many more bytes always fit.
    const size_t room = limit - std::min(limit, text.size() + pending.size());
    if (room == 0) break;
    for (size_t n = 0; n < room; ++n) {
      const int c = std::getc(m_file);
      if (c == EOF) {
        atEnd = true;
        break;
      }
      readAny = true;
      if (c == '\n') {
        lineEnd = true;
        break;
      }
      pending += static_cast<char>(c);
    }
    const size_t whole = pending.size() - (lineEnd || atEnd ? 0 : IncompleteTail(pending, codePage));
    text += Decode(pending.substr(0, whole), codePage);
    pending.erase(0, whole);
  }
  if (!readAny) return nullptr;

  if (lineEnd && !text.empty() && text.back() == L'\r') text.pop_back();
  // The piece has room for one more character and holds the start of one:
  // it takes the character when the next bytes complete it.
  while (!pending.empty() && pending.size() < kLongestCharacter) {
    const int c = std::getc(m_file);
    if (c == EOF || c == '\n') {
      if (c == '\n') std::ungetc(c, m_file);
      break;
    }
    pending += static_cast<char>(c);
    if (IncompleteTail(pending, codePage) != 0) continue;
    const std::wstring one = Decode(pending, codePage);
    if (one.size() == 1) {
      text += one;
      pending.clear();
    }
    break;
  }
  if (!pending.empty()) {
    // Bytes that make no whole character here start the next piece; in a
    // piece that would hold nothing else the first byte stands for itself.
    size_t back = pending.size();
    if (text.empty()) {
      text += Decode(pending.substr(0, 1), codePage);
      --back;
    }
    if (back > 0 && ::fseeko(m_file, -static_cast<off_t>(back), SEEK_CUR) != 0) {
      text += Decode(pending.substr(pending.size() - back), codePage);  // no way back: cut below
    }
  } else if (!lineEnd && !atEnd && !text.empty() && text.back() == L'\r') {
    // A full piece that ends on the CR of a CR LF ends the line.
    const int c = std::getc(m_file);
    if (c == '\n') {
      text.pop_back();
      lineEnd = true;
    } else if (c != EOF) {
      std::ungetc(c, m_file);
    }
  }

  const size_t keep = std::min(text.size(), limit - (lineEnd ? 1 : 0));
  std::copy_n(text.begin(), keep, buffer);
  size_t length = keep;
  if (lineEnd) buffer[length++] = L'\n';
  buffer[length] = L'\0';
  return buffer;
}
