// The shared drawing-record helpers: counted lists and nested blocks.
#include <gtest/gtest.h>

#include "Mfc/Array.h"
#include "Support/FilerSeq.h"
#include "entities/DBase.h"
#include "entities/DwgFields.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

Acad::ErrorStatus ReadInt(AcDbDwgFiler* f, int& v) { return ReadValue(f, v); }

CArray<int, int> Ints(std::initializer_list<int> values) {
  CArray<int, int> a;
  for (int v : values) a.Add(v);
  return a;
}

// Counts are never trusted: a negative one is refused, a huge one reads only
// what is there, and the first failed item ends the list. Items read before
// stay, and the list is not emptied first.
TEST(DwgFields, CountedLists) {
  struct {
    const char* what;
    FilerSeq seq;
    Acad::ErrorStatus status;
    std::vector<int> items;
  } const cases[] = {
      {"complete", FilerSeq().i32(2).i32(5).i32(6), Acad::eOk, {9, 5, 6}},
      {"empty list", FilerSeq().i32(0).i32(5), Acad::eOk, {9}},
      {"negative count", FilerSeq().i32(-1).i32(5), Acad::eFilerError, {9}},
      {"huge count", FilerSeq().i32(0x7FFFFFFF).i32(5).i32(6), Acad::eEndOfFile, {9, 5, 6}},
      {"item of another kind", FilerSeq().i32(3).i32(5).str(L"x").i32(7), Acad::eFilerError, {9, 5}},
      {"no count", FilerSeq(), Acad::eEndOfFile, {9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CArray<int, int> list = Ints({9});
    AcDbMemFiler in = c.seq.Filer();
    EXPECT_EQ(ReadList(&in, list, ReadInt), c.status);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), c.items);
  }
}

TEST(DwgFields, ItemsThatReadNothingEndTheList) {
  AcDbMemFiler in = FilerSeq().i32(1000000).i32(5).Filer();
  CArray<int, int> list;
  EXPECT_EQ(ReadList(&in, list, [](AcDbDwgFiler*, int&) { return Acad::eOk; }), Acad::eEndOfFile);
  EXPECT_LE(list.GetSize(), 1);
}

TEST(DwgFields, RecordListsAndNestedBlocks) {
  const FilerSeq a = FilerSeq().u32(100010).str(L"A").i32(1).i32(3);
  const FilerSeq newer = FilerSeq().u32(100011).str(L"B").i32(1).i32(3);

  CArray<CDBase, CDBase&> list;
  AcDbMemFiler in = FilerSeq().i32(2).seq(a).seq(newer).seq(a).Filer();
  EXPECT_EQ(ReadRecordList(&in, list), Acad::eInvalidDwgVersion);
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list[0].GetId(), L"A");

  // Nested blocks in order stop at the first bad one.
  CDBase first, second, third;
  AcDbMemFiler nested = FilerSeq().seq(a).seq(newer).seq(a).Filer();
  EXPECT_EQ(ReadInOrder(&nested, first, second, third), Acad::eInvalidDwgVersion);
  EXPECT_EQ(first.GetId(), L"A");
  EXPECT_EQ(second.GetId(), L"");
  EXPECT_EQ(third.GetId(), L"");
}

TEST(DwgFields, UInt32CountedDoubleArrays) {
  // Appends to what the array holds; a count of 0 reads nothing more.
  AcDbMemFiler in = FilerSeq().u32(2).dbl(1.5).dbl(-2).u32(0).dbl(7).Filer();
  AcArray<double> values{9};
  EXPECT_EQ(DwgInDoubleArray(&in, values), Acad::eOk);
  EXPECT_EQ(values, (AcArray<double>{9, 1.5, -2}));
  EXPECT_EQ(DwgInDoubleArray(&in, values), Acad::eOk);
  EXPECT_EQ(in.remainingValues(), 1);

  // A damaged count reads only the values present and reports the shortfall.
  AcDbMemFiler damaged = FilerSeq().u32(4000000000u).dbl(1).Filer();
  values.removeAll();
  EXPECT_NE(DwgInDoubleArray(&damaged, values), Acad::eOk);
  EXPECT_EQ(values, AcArray<double>{1});

  AcDbMemFiler wrongKind = FilerSeq().u32(2).dbl(1).str(L"x").Filer();
  values.removeAll();
  EXPECT_NE(DwgInDoubleArray(&wrongKind, values), Acad::eOk);
  EXPECT_NE(wrongKind.filerStatus(), Acad::eOk);
  EXPECT_EQ(values, AcArray<double>{1});
}

}  // namespace
