// Merging whole record arrays by ID on library-sized and model-sized arrays.
#include <gtest/gtest.h>

#include "entities/Pollut.h"
#include "entities/RecordArrays.h"

using namespace SysEntity;

namespace {

CEDPollut Named(const CString& id, double mcf) {
  CEDPollut p;
  p.SetId(id);
  p.Setmcf(mcf);
  return p;
}

}  // namespace

TEST(RecordArrays, MergeMatchesIdsIgnoringAsciiCaseOnly) {
  CArray<CEDPollut> target;
  target.Add(Named(L"TSS", 1));
  target.Add(Named(L"氨氮", 2));
  CArray<CEDPollut> source;
  source.Add(Named(L"tss", 10));
  source.Add(Named(L"氨氮", 20));
  source.Add(Named(L"COD", 30));
  EXPECT_EQ(MergeArrayById(source, target), 1);
  ASSERT_EQ(target.GetSize(), 3);
  EXPECT_EQ(target[0].GetId(), L"tss");
  EXPECT_DOUBLE_EQ(target[0].Getmcf(), 10);
  EXPECT_DOUBLE_EQ(target[1].Getmcf(), 20);
  EXPECT_EQ(target[2].GetId(), L"COD");
}

// A merge of two arrays of 100,000 records, half of them shared, must stay
// linear: a search per record would take minutes here.
TEST(RecordArrays, LargeMergeIsLinear) {
  const int n = 100000;
  CArray<CEDPollut> target, source;
  for (int i = 0; i < n; ++i) {
    CString id;
    id.Format(L"P%d", i);
    target.Add(Named(id, 1));
    id.Format(L"p%d", i + n / 2);
    source.Add(Named(id, 2));
  }
  MergeArrayById(source, target);
  ASSERT_EQ(target.GetSize(), n + n / 2);
  EXPECT_DOUBLE_EQ(target[n / 2 - 1].Getmcf(), 1);
  EXPECT_DOUBLE_EQ(target[n / 2].Getmcf(), 2);
  EXPECT_EQ(target[n].GetId(), L"p100000");
}
