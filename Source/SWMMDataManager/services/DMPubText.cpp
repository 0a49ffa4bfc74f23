// Text helpers of the data manager.
#include "services/DMPubText.h"

#include "Mfc/Array.h"
#include "Vo/FndBase.h"
#include "Win/Numbers.h"
#include "Xtp/PropExchange.h"
#include "services/Log.h"

namespace DMPub {

namespace {

bool IsSeparator(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// Decimal digits of a non-negative number written without leading zeros.
int DigitCount(int number) {
  int digits = 1;
  while (number >= 10) {
    number /= 10;
    ++digits;
  }
  return digits;
}

// True when the text needs no line end added to be a whole file: it is
// empty or already ends its last line (as every text read from a file does).
bool EndsItsLastLine(const CString& text) {
  if (text.IsEmpty()) return true;
  const wchar_t last = text.GetAt(text.GetLength() - 1);
  return last == L'\n' || last == L'\r';
}

}  // namespace

CString GetPathDirName(const CString& path) {
  int end = path.GetLength();
  while (end > 0 && IsSeparator(path[end - 1])) --end;
  for (int i = end - 1; i >= 0; --i) {
    if (IsSeparator(path[i])) return path.Mid(i + 1, end - i - 1);
  }
  return CString();
}

int StringCompare(const CString& a, const CString& b) {
  const int length = a.GetLength() < b.GetLength() ? a.GetLength() : b.GetLength();
  const wchar_t* textA = a.GetString();
  const wchar_t* textB = b.GetString();
  int pos = 0;
  while (pos < length) {
    const wchar_t chA = textA[pos];
    const wchar_t chB = textB[pos];
    if (IsDigit(chA) && IsDigit(chB)) {
      // Both numbers are non-negative (saturated at INT_MAX), so their
      // difference fits an int.
      const int numberA = _wtoi(textA + pos);
      const int numberB = _wtoi(textB + pos);
      if (numberA != numberB) return numberA - numberB;
      pos += DigitCount(numberA);
      continue;
    }
    if (chA != chB) return static_cast<int>(chA) - static_cast<int>(chB);
    ++pos;
  }
  return 0;
}

CString ConcUnitsTypeToString(int units) {
  switch (units) {
    case 0:
      return L"MG/L";
    case 1:
      return L"UG/L";
    default:
      return CString();
  }
}

double GetPMScale() { return 1000.0; }

int UpDateDataOnFile(const CString& path, CString& text, int bWrite) {
  CStringArray entries;
  if (bWrite) {
    entries.Add(text);
    // A text read here ends in CR LF already: adding another would grow the
    // file by an empty line on every read-then-write.
    const unsigned mode =
        VoFndBaseU::kWriteReplace | (EndsItsLastLine(text) ? 0u : static_cast<unsigned>(VoFndBaseU::kWriteLineEnds));
    return VoFndBaseU::WriteTextFile(path, entries, mode) ? 1 : 0;
  }
  text.Empty();
  entries.Add(CString());
  const bool read = VoFndBaseU::ReadTextFile(path, entries, L";", true);
  if (!read) return 0;
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) text += entries[i] + L"\r\n";
  return 1;
}

CString GetEntDataFileVersion(const CString& path) {
  if (!VoFndBaseU::IsFileExist(path)) return CString();
  CXTPPropExchangeXMLNode root(TRUE, nullptr, L"ZelData");
  if (!root.LoadFromFile(path) || !root.OnBeforeExchange()) return CString();
  root.SetCompactMode(TRUE);
  CString version;
  root.ExchangeString(L"ProductVersion", version);
  LogDebug(L"%s", version);
  return version;
}

}  // namespace DMPub

CString GetErrorMessage(int code, const CString& defaultText) {
  switch (code) {
    case 16:
      return L"参数块汇流关系构成环路.";
    case 17:
      return L"参数块汇流关系不正确.";
    case 256:
      return L"生成降雨数据失败.";
    case 257:
      return L"保存Inp失败.";
    case 258:
      return L"SWMM模型计算失败.";
    default:
      return defaultText;
  }
}
