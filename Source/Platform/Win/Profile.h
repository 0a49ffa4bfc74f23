// Private-profile (INI) files: the Windows GetPrivateProfileString family.
//
// Encoding: a UTF-16LE byte-order mark means UTF-16, a UTF-8 one UTF-8, any
// other file is in the ANSI code page. A write keeps the file's encoding and
// its byte-order mark; a new file is written in the ANSI code page. Lines end
// in CR LF when written; reading also takes LF alone.
//
// Layout: "[section]" lines open sections, "key=value" lines inside them are
// entries, lines starting with ';' are comments. Section and key names are
// trimmed and match ignoring ASCII case; the first match wins. Values are
// trimmed and lose one pair of matching quotes ("..." or '...').
//
// A write updates the entry in place, appends a new key after the last
// non-blank line of its section and a new section at the end of the file.
// Lines it does not change keep their bytes (only a stray half character at
// the end of a UTF-16 file becomes U+FFFD, as it reads). It creates a missing
// file but never a missing folder, and replaces the file only once the new
// content is completely written. Files larger than 4 MiB are not read (a read
// gives the default, a write fails). All calls of the family are serialised.
#pragma once

#include "Win/WinTypes.h"

// Copies the value of `key` in `section` into `buffer` (at most size - 1
// characters, then a NUL) and returns the number of characters copied. A
// missing file, section or key gives `defaultValue` (null: "") the same way.
// A null `key` lists the keys of the section, a null `section` the section
// names, each followed by a NUL and the list by one more; a list that does
// not fit is cut and the result is size - 2. A null buffer or size 0 gives 0.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName);

// The value of `key` read as a decimal integer (leading blanks and a sign
// allowed, reading stops at the first non-digit; a negative value comes back
// as its UINT image). A missing or empty value gives `defaultValue`.
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName);

// Sets `key` in `section` to `value`. A null `value` deletes the key, a null
// `key` deletes the whole section; deleting what is not there succeeds and
// changes nothing. Returns FALSE, changing nothing, for a null section or
// file name, a missing folder, an unreadable or unwritable file, or a text
// that the layout cannot hold: a line break anywhere, ']' in the section, an
// empty key, '=' in the key, or a key starting with '[' or ';'.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);
