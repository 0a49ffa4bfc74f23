// The package's foundation library (VoFndBaseU): file and folder tests,
// folder creation, the yes/no exchange, text splitting, number-text trimming,
// text files, parenthesised list items and the trace output.
//
// Paths are texts in the Windows form ("\" or "/" as separators), as the
// platform's file functions take them.
#pragma once

#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Win/Sinks.h"
#include "Win/WideFormat.h"
#include "Win/WinTypes.h"

class CXTPPropExchange;

namespace VoFndBaseU {

// ---------------------------------------------------------------------------
// Files and folders. An empty or null path names nothing: tests answer false.

// True when a regular file exists at the path (a folder, a named pipe or a
// device is none).
bool IsFileExist(LPCTSTR path);
// True when a folder exists at the path (a trailing separator is fine).
bool IsFolderExist(LPCTSTR path);
// True when a file or a folder exists at the path. Whether a folder may be
// used is IsFolderExist's question: a file of that name passes here.
bool IsPathExist(LPCTSTR path);
// Creates the folder and every missing parent. True when the folder exists
// afterwards (also when it was there already); false for an empty path or
// when a file stands in the way.
bool CreateFolder(LPCTSTR path);

// ---------------------------------------------------------------------------
// Yes/no values on a property exchange, stored "1"/"0" (loading also takes
// "true"/"false", ignoring case). Both report whether the value was exchanged:
// false for a null exchange, a section without element, or a text that is no
// yes/no (the value then stays).

// Int flag with a default: storing writes "1" for any non-zero flag; loading
// a missing key sets `def`, a present one sets 1 or 0.
bool ExchangeYesNo(CXTPPropExchange* px, LPCTSTR key, int& flag, int def);
// Bool without default: loading a missing key leaves the value.
bool ExchangeYesNo(CXTPPropExchange* px, LPCTSTR key, bool& value);

// ---------------------------------------------------------------------------
// Text splitting

enum SplitFlags : unsigned {
  kSplitKeepAll = 0,    // pieces as they stand, empty ones included
  kSplitTrim = 1,       // trim ASCII white space from both ends of each piece
  kSplitDropEmpty = 2,  // leave out empty pieces (after trimming, with kSplitTrim)
  kSplitWords = kSplitTrim | kSplitDropEmpty,  // at " ": runs of blanks separate words
};

// Splits `text` at every occurrence of `separator` into `pieces` (emptied
// first), in order, and returns the count. An empty text gives no pieces.
// Without kSplitDropEmpty every piece stays, also empty ones between two
// separators and after a final separator ("a^^b" gives "a", "", "b"; "a^"
// gives "a", ""). An empty separator gives the whole text as one piece.
int SplitText(const CString& text, const CString& separator, CStringArray& pieces, unsigned flags = kSplitKeepAll);

// ---------------------------------------------------------------------------
// Numbers

// The text of a formatted number without the trailing zeros of its fraction,
// and without the '.' when nothing is left after it: "0.500" -> "0.5",
// "100.000" -> "100", "-0.000" -> "-0", ".000" -> "0". Only a plain decimal
// text is touched (leading blanks, a sign, digits, '.', digits): a text
// without '.' ("100" stays "100") or with anything else ("1.50e+10", "1.5 ")
// comes back as it is.
CString TrimNumberText(const CString& text);

// ---------------------------------------------------------------------------
// Text files

// Reads the file's lines into `entries`, replacing what it held. Lines end at
// CR LF, LF or CR; a last line without an end counts, an empty file gives no
// entries. The bytes are UTF-8 or UTF-16 after a byte-order mark, else the
// ANSI code page. Lines that start with `commentMark` (when it is not empty)
// are left out unless `keepComments` is true. False when the file cannot be
// read; `entries` then stays as it was.
bool ReadTextFile(LPCTSTR path, CStringArray& entries, LPCTSTR commentMark, bool keepComments);

enum WriteModeFlags : unsigned {
  kWriteAppend = 0,    // add to the end of an existing file (made when missing)
  kWriteReplace = 1,   // replace an existing file (only once the new text is complete)
  kWriteLineEnds = 2,  // end every entry with CR LF; without it entries are joined by CR LF
};

// Writes the entries in the ANSI code page (a character it lacks becomes '?')
// as the mode says; entries are written as they stand, a "\n" inside one
// stays "\n". Makes the file but never a folder. False when the file cannot
// be written.
bool WriteTextFile(LPCTSTR path, const CStringArray& entries, unsigned mode);

// ---------------------------------------------------------------------------
// Parenthesised lists

// The item at `index` (from 0) of a list text such as
// "((5 2.3) (15 2.0) (40 1.8))": item 1 is "(15 2.0)", and item 1 of that is
// "2.0". One pair of parentheses around the whole text is taken off; items
// are separated by blanks, and an item that opens with '(' runs to its
// matching ')'. The empty text past the end or for a negative index.
// Unbalanced text does no harm: a group never closed runs to the end of the
// text, and a ')' that closes nothing separates items.
CString GetListItem(const CString& list, int index);

// ---------------------------------------------------------------------------
// Trace

// printf-style trace output (MSVC wide formats, CString arguments welcome) to
// the trace sink. Returns the count of characters written.
template <class... A>
int Trace(const wchar_t* format, const A&... args) {
  const std::wstring text = vplat::FormatW(format ? format : L"", args...);
  vplat::WriteSink(vplat::SinkKind::kTrace, text);
  return static_cast<int>(text.size());
}

}  // namespace VoFndBaseU
