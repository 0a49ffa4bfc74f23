// Windows shell path helpers (PathAppend and friends) on CString.
//
// '\\' and '/' both count as separators; joining writes '\\'. No fixed-size
// buffers: long paths are neither cut nor refused. "." and ".." are kept as
// they stand (no canonicalisation).
#pragma once

#include "Mfc/CString.h"
#include "Win/WinTypes.h"

// Appends `more` to `path` with exactly one '\\' between them: separators at
// the end of `path` and at the start of `more` are dropped first. An empty
// `path` becomes `more` without its leading separators; a path of
// separators only ("\\") keeps one. A `more` with a drive ("D:...") replaces
// the path. A `more` that is empty or only separators leaves the path as it
// is. FALSE (path unchanged) only for a null `more`.
BOOL PathAppendW(CString& path, LPCWSTR more);

// The file-name part under the shell rule: the text after the last '\\', '/'
// or ':' that is followed by something other than a separator. "C:\\a\\b.txt"
// gives "b.txt", "C:\\dir\\" gives "dir\\", "C:\\" stays "C:\\"; null gives "".
CString PathFindFileNameW(LPCWSTR path);

// The extension of the file-name part, with its '.', or "" when it has none:
// the text from the last '.' after which no separator or blank follows.
CString PathFindExtensionW(LPCWSTR path);

// Removes the file-name part and the separator before it: "C:\\a\\b.txt" and
// "C:\\a\\" become "C:\\a", "C:\\a" becomes "C:\\", "\\a" becomes "\\",
// "a.txt" becomes "". Roots ("C:\\", "\\", "C:") stay. TRUE when something
// was removed.
BOOL PathRemoveFileSpecW(CString& path);

// Removes the extension that PathFindExtensionW finds; TRUE when there was one.
BOOL PathRemoveExtensionW(CString& path);

// Adds a '\\' unless the path is empty or already ends in a separator; TRUE when added.
BOOL PathAddBackslashW(CString& path);
