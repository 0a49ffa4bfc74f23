// The pipe package's public helpers (VoPipePublic2d): reading the package's
// configuration texts.
#pragma once

#include "Mfc/CString.h"

class CPipePubUtils {
 public:
  // The text configured under `key` of `section` in the profile (INI) file
  // `file`, trimmed and unquoted as the profile reader does; `defaultText`
  // when the file, the section or the key is missing, or any name is empty.
  // Long values come back whole (no fixed buffer cuts them).
  static CString getTrovPz(const CString& file, const CString& section, const CString& key,
                           const CString& defaultText);
};
