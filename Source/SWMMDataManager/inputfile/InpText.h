// How texts and numbers must look for the SWMM 5 engine's input reader: names,
// texts that are not names, free-text lines, description comment lines,
// number texts, and the byte measures of the file's code page.
//
// The reader splits a line at blanks and tabs, takes text in double quotes as
// one token (except a name where it is defined: that is read with its quotes,
// so a name is never quoted), ends the data of a line at ";" wherever it
// stands, starts a section at a first token beginning with "[", reads a line
// in pieces of 1,023 bytes, and compares names ignoring the case of ASCII
// letters, byte by byte in the file's code page.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Arx/AcArray.h"
#include "Mfc/CString.h"

namespace InpText {

// Longest line the writer puts in the file, in bytes of its code page.
constexpr int kMaxLineBytes = 1000;

// Bytes of the text in the file's code page (the ANSI code page).
int FileBytes(const CString& text);
// How many bytes the text's code-page form is longer than its characters:
// 0 without Chinese characters, 1 for each double-byte character.
int DoubleByteCount(const CString& text);

// A name as the engine can read it back: CR and LF removed; a blank, tab,
// form feed, vertical tab, ";" or double quote becomes "_", and so does a
// leading "[". Never quoted; an empty name stays empty.
CString Name(const CString& name);
// Whether a reference is the model's "none": "*", "无" or empty.
bool IsNone(const CString& name);
// The name, or "*" (the model's and the engine's "none") when it is empty.
inline CString StarIfEmpty(const CString& name) { return name.IsEmpty() ? CString(L"*") : name; }
// The engine's identity of a name: its code-page bytes with ASCII letters in
// upper case. Two names with equal keys are one object for the engine.
std::string EngineKey(const CString& name);

// A text that is not a name (a file name, a tag) as one token: CR and LF
// removed, ";" and double quotes become "_", and the whole in double quotes
// when it holds a blank or tab. An empty text stays empty.
CString Text(const CString& text);

// The lines a free text (a title, rule text) is written as: the text split at
// "\n"; a line whose first token begins with "[" is put behind ";" so that it
// starts no section; a line longer than kMaxLineBytes is cut at the last
// character that fits. An empty text gives one empty line.
std::vector<CString> FreeLines(const CString& text);
// The comment lines of an item's description: every "\n" becomes "\n;", the
// result is trimmed and cut into pieces of 100 characters, each written as
// ";" + piece (so n characters give ceil(n / 100) lines, the line feeds in
// them starting further comment lines). None for an empty or blank text.
std::vector<CString> DescriptionLines(const CString& desc);

// The keyword of an enumeration's code from its table of keywords (in code
// order), or `fallback` for a code outside the table.
template <size_t N>
const wchar_t* Keyword(const wchar_t* const (&words)[N], int code, const wchar_t* fallback) {
  return code >= 0 && static_cast<size_t>(code) < N ? words[code] : fallback;
}

// The number text of the file: three decimals ("%.3f"), or six ("%f") when
// `threeDecimals` is false or the value's magnitude is below 0.1, so that
// small coefficients keep their digits; then trailing '0's and a trailing '.'
// are removed ("100", "2.5", "0.0125", "-0"). A value that is not finite is
// written "0" (the file never holds "inf" or "nan") and counted, so that the
// line it goes into is logged with its item (TakeNonFinite).
CString Number(double value, bool threeDecimals);
// How many values Number wrote as "0" for not being finite since the last
// call, with the first of them in `first`; the count starts again at 0.
int TakeNonFinite(double& first);
// The values as one text: each through Number with six decimals; every value
// but the last left-aligned in `width` characters when shorter, else followed
// by one blank; the last one bare. Width 1 joins them by single blanks. An
// empty list gives "".
CString NumberList(const AcArray<double>& values, int width);

}  // namespace InpText
