// The pipe package's configuration reader over the profile-string functions.
#include "Vo/PipePublic.h"

#include <vector>

#include "Win/Profile.h"

namespace {

// Profile files above 32 MiB are not read, so no value is longer than this
// (one character per byte at most), and a buffer one larger holds any value.
constexpr DWORD kLargestBuffer = 32u * 1024u * 1024u + 2u;

}  // namespace

CString CPipePubUtils::getTrovPz(const CString& file, const CString& section, const CString& key,
                                 const CString& defaultText) {
  if (file.IsEmpty() || section.IsEmpty() || key.IsEmpty()) return defaultText;
  // A result of size - 1 characters may have been cut: grow and read again.
  for (DWORD size = 1024;; size = size * 4 < kLargestBuffer ? size * 4 : kLargestBuffer) {
    std::vector<wchar_t> buffer(size, L'\0');
    const DWORD count = GetPrivateProfileStringW(section, key, defaultText, buffer.data(), size, file);
    if (count + 1 < size || size == kLargestBuffer) return CString(buffer.data(), static_cast<int>(count));
  }
}
