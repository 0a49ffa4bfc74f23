// Drawing-record values for tests: hand-built filer value sequences, filers
// that fail at the n-th value, and comparison of what a writer wrote with an
// expected sequence (with a readable listing of the differences).
//
//   AcDbMemFiler in = FilerSeq().u32(100010).str(L"a").i32(3).Filer();
//   EXPECT_TRUE(SameValues(Written(record), FilerSeq().u32(100010)...));
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Arx/AcDbMemFiler.h"

namespace vtest {

class FilerSeq {
 public:
  FilerSeq() = default;
  FilerSeq(AcDbFilerValueList values) : m_values(std::move(values)) {}

  FilerSeq& u32(Adesk::UInt32 v) { return add(v); }
  FilerSeq& i32(Adesk::Int32 v) { return add(v); }
  FilerSeq& i16(Adesk::Int16 v) { return add(v); }
  FilerSeq& b(bool v) { return add(v); }
  FilerSeq& dbl(double v) { return add(v); }
  FilerSeq& str(const CString& v) { return add(v); }
  // Appends another sequence (a base block, a nested record).
  FilerSeq& seq(const FilerSeq& other);

  const AcDbFilerValueList& Values() const { return m_values; }
  // A memory filer holding the values, positioned at the first.
  AcDbMemFiler Filer() const { return AcDbMemFiler(m_values); }
  // As Filer(), with reading the n-th value (1 for the first) failing.
  AcDbMemFiler FilerFailingAt(long n, Acad::ErrorStatus status = Acad::eFilerError) const;

 private:
  FilerSeq& add(const AcDbFilerValue& v) {
    m_values.push_back(v);
    return *this;
  }
  AcDbFilerValueList m_values;
};

// An empty filer whose write of the n-th value (1 for the first) fails.
AcDbMemFiler FilerFailingAt(long n, Acad::ErrorStatus status = Acad::eFilerError);

// One value as text, e.g. `Int32 3`, `String "J1"`.
std::string DescribeValue(const AcDbFilerValue& v);
// Every value, one per line, numbered from 1.
std::string DescribeValues(const AcDbFilerValueList& values);

// Success when the sequences are equal; otherwise both listings and each
// differing position.
::testing::AssertionResult SameValues(const AcDbFilerValueList& actual, const AcDbFilerValueList& expected);
inline ::testing::AssertionResult SameValues(const AcDbFilerValueList& actual, const FilerSeq& expected) {
  return SameValues(actual, expected.Values());
}

// What a record's DwgOutFields writes into a fresh memory filer; the status
// goes to *status when given.
template <class Record>
AcDbFilerValueList Written(const Record& record, Acad::ErrorStatus* status = nullptr) {
  AcDbMemFiler filer;
  const Acad::ErrorStatus es = record.DwgOutFields(&filer);
  if (status) *status = es;
  return filer.values();
}

}  // namespace vtest
