// Date and time texts, name ordering and solution paths from arbitrary UTF-8.
#include <string>
#include "DMPub.h"
#include "services/ProjectUtils.h"
#include "Win/CodePage.h"

// Decodes the input once and gives the same text to the time parser, the name comparison and the
// path helpers, trapping when a result breaks its rule.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const CString text(vplat::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size)));
  for (int yearFirst = 0; yearFirst <= 1; ++yearFirst) {
    CTime time(0);
    // Time 0 falls in 1969 in zones west of Greenwich, so that year still passes.
    if (DMPub::ConvertTimeFromStr(text, time, yearFirst) && time.GetYear() < 1969) __builtin_trap();
  }
  const CString front = text.Left(text.GetLength() / 2), back = text.Mid(text.GetLength() / 2);
  // Swapping the names must negate the result, so equal halves must give 0.
  if (DMPub::StringCompare(front, back) != -DMPub::StringCompare(back, front)) __builtin_trap();
  ProjectUtils::ConvertToOutFilePath(text);
  DMPub::GetPathDirName(text);
  return 0;
}
