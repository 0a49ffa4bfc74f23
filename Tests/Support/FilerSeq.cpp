// Drawing-record values for tests.
#include "Support/FilerSeq.h"

#include <algorithm>
#include <sstream>

#include "Win/CodePage.h"

namespace vtest {

FilerSeq& FilerSeq::seq(const FilerSeq& other) {
  m_values.insert(m_values.end(), other.m_values.begin(), other.m_values.end());
  return *this;
}

// The sequence itself is not changed, so one FilerSeq can serve a loop that lets n run over each
// position in turn.
AcDbMemFiler FilerSeq::FilerFailingAt(long n, Acad::ErrorStatus status) const {
  AcDbMemFiler filer(m_values);
  filer.failAtValue(n, status);
  return filer;
}

AcDbMemFiler FilerFailingAt(long n, Acad::ErrorStatus status) {
  AcDbMemFiler filer;
  filer.failAtValue(n, status);
  return filer;
}

std::string DescribeValue(const AcDbFilerValue& v) {
  std::ostringstream os;
  switch (v.kind()) {
    case AcDbFilerValue::kUInt32:
      os << "UInt32 " << *v.get<Adesk::UInt32>();
      break;
    case AcDbFilerValue::kInt32:
      os << "Int32 " << *v.get<Adesk::Int32>();
      break;
    case AcDbFilerValue::kInt16:
      os << "Int16 " << *v.get<Adesk::Int16>();
      break;
    case AcDbFilerValue::kBool:
      os << "Bool " << (*v.get<bool>() ? "true" : "false");
      break;
    case AcDbFilerValue::kDouble:
      // Seventeen significant digits tell any two different doubles apart: 0.1 is listed as
      // 0.10000000000000001, so a difference in the last bit still shows.
      os.precision(17);
      os << "Double " << *v.get<double>();
      break;
    case AcDbFilerValue::kString:
      os << "String \"" << vplat::WideToUtf8(v.get<CString>()->str()) << '"';
      break;
  }
  return os.str();
}

std::string DescribeValues(const AcDbFilerValueList& values) {
  std::ostringstream os;
  // Numbering from 1 matches the n of FilerFailingAt: the entry listed as 3 is the one that
  // FilerFailingAt(3) fails on.
  for (size_t i = 0; i < values.size(); ++i) os << "  " << (i + 1) << ": " << DescribeValue(values[i]) << '\n';
  return os.str();
}

::testing::AssertionResult SameValues(const AcDbFilerValueList& actual, const AcDbFilerValueList& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::ostringstream os;
  os << "filer values differ (" << actual.size() << " written, " << expected.size() << " expected)\n";
  // Going to the longer length reports missing and surplus values too. With two values written and
  // three expected, position 3 shows "(none)" against the expected value.
  const size_t n = std::max(actual.size(), expected.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string a = i < actual.size() ? DescribeValue(actual[i]) : "(none)";
    const std::string e = i < expected.size() ? DescribeValue(expected[i]) : "(none)";
    // The texts differ whenever one side has run out, as no value is described as "(none)". The
    // value comparison adds unequal values that print alike; its bounds checks must come first,
    // because the shorter list has no element at i.
    if (a != e || (i < actual.size() && i < expected.size() && actual[i] != expected[i])) {
      os << "  at " << (i + 1) << ": " << a << "  but expected  " << e << '\n';
    }
  }
  os << "written:\n" << DescribeValues(actual) << "expected:\n" << DescribeValues(expected);
  return ::testing::AssertionFailure() << os.str();
}

}  // namespace vtest
