// The pipe package's configuration reader.
#include <gtest/gtest.h>

#include <string>

#include "Support/TempFolder.h"
#include "Support/Printers.h"
#include "Vo/PipePublic.h"
#include "Win/CodePage.h"

namespace {

// Writes one ini file in the ANSI code page and looks up a table of keys in it, checking that the
// default comes back only when the file, section or key is missing or the key is empty.
TEST(PipePublic, GetTrovPzGivesTheConfiguredTextOrTheDefault) {
  vtest::TempFolder dir;
  // Long enough to show a reader that cuts values at a small fixed buffer.
  const std::wstring longValue(5000, L'7');
  vtest::WriteBytes(dir.Native(L"vogpspz.ini"),
                    vplat::WideToAnsi(L"[Waste-All]\r\nkz = \"((5 2.3) (15 2.0))\"\r\nLong=" + longValue +
                                        L"\r\nEmpty=\r\n[其他]\r\n名称=雨水\r\n"));
  const CString file = dir.Win(L"vogpspz.ini").c_str();
  struct Case {
    const char* name;
    CString file, section, key;
    CString expected;
  };
  // A key that is present but has no value gives an empty text and not "dflt", so callers can tell
  // the two apart.
  const Case cases[] = {
      {"key and section case ignored, quotes removed", file, L"WASTE-ALL", L"Kz", L"((5 2.3) (15 2.0))"},
      {"a long value comes back whole", file, L"Waste-All", L"Long", longValue.c_str()},
      {"an empty value is the value", file, L"Waste-All", L"Empty", L""},
      {"Chinese section, key and value", file, L"其他", L"名称", L"雨水"},
      {"missing key", file, L"Waste-All", L"Nope", L"dflt"},
      {"missing section", file, L"Waste", L"Kz", L"dflt"},
      {"missing file", dir.Win(L"none.ini").c_str(), L"Waste-All", L"Kz", L"dflt"},
      {"empty key", file, L"Waste-All", L"", L"dflt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CPipePubUtils::getTrovPz(c.file, c.section, c.key, L"dflt"), c.expected);
  }
}

}  // namespace
