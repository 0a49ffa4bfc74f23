// Comparing whole record arrays and merging them by ID, on library-sized and
// model-sized arrays: the one home of these tests (the records' own merges
// are tested with the records).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Win/CodePage.h"
#include "entities/Pollut.h"
#include "entities/RecordArrays.h"

using namespace SysEntity;

namespace {

CEDPollut Named(const CString& id, double mcf = 1) {
  CEDPollut p;
  p.SetId(id);
  p.Setmcf(mcf);
  return p;
}

CArray<CEDPollut> List(std::initializer_list<CEDPollut> items) {
  CArray<CEDPollut> list;
  for (const CEDPollut& item : items) list.Add(item);
  return list;
}

// The IDs joined by "^".
std::string Ids(const CArray<CEDPollut>& list) {
  std::wstring ids;
  for (const CEDPollut& p : list) ids += (ids.empty() ? L"" : L"^") + p.GetId().str();
  return vplat::WideToUtf8(ids);
}

}  // namespace

TEST(RecordArrays, IsArrayEqualPositionByPosition) {
  const CArray<CEDPollut> pq = List({Named(L"P"), Named(L"Q")});
  EXPECT_TRUE(IsArrayEqual(CArray<CEDPollut>(), CArray<CEDPollut>()));
  EXPECT_TRUE(IsArrayEqual(pq, List({Named(L"p"), Named(L"Q")})));
  EXPECT_FALSE(IsArrayEqual(pq, List({Named(L"Q"), Named(L"P")})));
  EXPECT_FALSE(IsArrayEqual(pq, List({Named(L"P")})));
  EXPECT_FALSE(IsArrayEqual(pq, List({Named(L"P"), Named(L"Q", 2)})));
}

TEST(RecordArrays, MergeArrayById) {
  struct {
    const char* label;
    CArray<CEDPollut> target;
    CArray<CEDPollut> source;
    const char* ids;
  } cases[] = {
      {"assigned in place, new ones appended", List({Named(L"P"), Named(L"Q")}), List({Named(L"q", 2), Named(L"R")}),
       "P^q^R"},
      {"empty target takes the whole source", {}, List({Named(L"A"), Named(L"B")}), "A^B"},
      {"two absent records of one ID both appended", List({Named(L"P")}), List({Named(L"N"), Named(L"n", 2)}),
       "P^N^n"},
      {"the first of two target records of one ID is taken", List({Named(L"Q"), Named(L"Q")}), List({Named(L"q", 2)}),
       "q^Q"},
      {"empty source", List({Named(L"P")}), {}, "P"},
      {"IDs match ignoring ASCII case only", List({Named(L"TSS"), Named(L"氨氮"), Named(L"Ä")}),
       List({Named(L"tss", 2), Named(L"氨氮", 2), Named(L"ä", 2)}), "tss^氨氮^Ä^ä"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(MergeArrayById(c.source, c.target), 1);
    EXPECT_EQ(Ids(c.target), c.ids);
  }
  // The merged record is the source's whole record, in the target's place.
  CArray<CEDPollut> target = List({Named(L"P"), Named(L"Q")});
  MergeArrayById(List({Named(L"q", 20)}), target);
  EXPECT_TRUE(target[1] == Named(L"q", 20));
  EXPECT_DOUBLE_EQ(target[1].Getmcf(), 20);
  // Merging an array into itself changes nothing.
  MergeArrayById(target, target);
  EXPECT_EQ(Ids(target), "P^q");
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
