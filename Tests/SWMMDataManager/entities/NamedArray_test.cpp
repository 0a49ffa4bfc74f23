// Named number lists: the list operations, sorting and the property exchange.
#include <cmath>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "Win/CodePage.h"
#include "entities/NamedArray.h"

using SysEntity::CNamedArray;
using vtest::FilerSeq;

namespace {

using Pairs = std::vector<std::pair<std::wstring, double>>;

// Entries go in one by one through AddOne, so repeated names stay separate entries and the list
// keeps the order of the pairs.
CNamedArray Make(const Pairs& pairs) {
  CNamedArray list;
  for (const auto& [name, value] : pairs) list.AddOne(name.c_str(), value);
  return list;
}

// The loop has no size check of its own: it ends when GetAt returns 0 for the first index past the
// end. An empty list therefore gives an empty result.
Pairs Contents(const CNamedArray& list) {
  Pairs pairs;
  CString name;
  double value = 0;
  for (int i = 0; list.GetAt(i, name, value); ++i) pairs.emplace_back(name.str(), value);
  return pairs;
}

CStringArray Names(std::initializer_list<const wchar_t*> items) {
  CStringArray a;
  for (const wchar_t* s : items) a.Add(s);
  return a;
}

TEST(NamedArray, LookupsIgnoreCaseAndTakeTheFirstMatch) {
  CNamedArray list = Make({{L"COD", 1}});
  EXPECT_EQ(list.SetValue(L"cod", 3), 1);  // overwrites, with the new spelling
  EXPECT_EQ(Contents(list), (Pairs{{L"cod", 3}}));
  // AddOne does not look for an existing name, while SetValue overwrites the first match and
  // appends only when there is none.
  list.AddOne(L"COD", 4);  // a second entry of the same name
  EXPECT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list.GetValue(L"Cod"), 3);
  EXPECT_EQ(list.FindItem(L"COD"), 0);
  double value = 0;
  EXPECT_TRUE(list.FindItem(L"cOd", value));
  EXPECT_EQ(value, 3);

  // The 7 is a marker: a failed lookup must leave the caller's variable alone, so it has to
  // survive the call below.
  value = 7;
  EXPECT_EQ(list.FindItem(L"TSS"), -1);
  EXPECT_FALSE(list.FindItem(L"TSS", value));
  EXPECT_EQ(value, 7);
  // A missing name reads as 0, the same as a stored 0; only FindItem tells the two apart.
  EXPECT_EQ(list.GetValue(L"TSS"), 0.0);
  EXPECT_EQ(list.SetValue(L"TSS", 5), 1);  // appended
  EXPECT_EQ(Contents(list), (Pairs{{L"cod", 3}, {L"COD", 4}, {L"TSS", 5}}));
}

TEST(NamedArray, IndexedAccessChecksBounds) {
  CNamedArray list = Make({{L"a", 1}, {L"b", 2}});
  CString name = L"keep";
  double value = 9;
  // With two entries the valid indexes are 0 and 1, so 2 is the first one past the end. Each call
  // must return 0 and change neither the list nor the output variables.
  for (const int bad : {-1, 2, 100}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(list.GetAt(bad, name, value), 0);
    EXPECT_EQ(list.DeleteOne(bad), 0);
    EXPECT_EQ(list.SetAt(bad, L"x", 0, false), 0);
  }
  EXPECT_EQ(name, L"keep");
  EXPECT_EQ(value, 9);
  EXPECT_EQ(Contents(list), (Pairs{{L"a", 1}, {L"b", 2}}));

  EXPECT_EQ(list.SetAt(1, L"B", 20, false), 1);
  EXPECT_EQ(list.SetAt(-1, L"c", 3, true), 1);  // out of range with append: appended
  EXPECT_EQ(list.DeleteOne(0), 1);
  EXPECT_EQ(Contents(list), (Pairs{{L"B", 20}, {L"c", 3}}));

  // ClearValue sets the numbers to 0 but keeps the names and the entry count; RemoveAll drops the
  // entries themselves.
  list.ClearValue();
  EXPECT_EQ(Contents(list), (Pairs{{L"B", 0}, {L"c", 0}}));
  list.RemoveAll();
  EXPECT_EQ(list.GetSize(), 0);
}

TEST(NamedArray, SetDataAndGetData) {
  CNamedArray list = Make({{L"old", 1}});
  // Three names, two values, replacing: two entries, result 2 - 3.
  EXPECT_EQ(list.SetData(Names({L"a", L"b", L"c"}), AcArray<double>{1, 2}, 0), -1);
  // Pairs are formed only as far as the shorter array reaches, so "c" has no entry, and the old
  // entry is gone because the last argument was 0.
  EXPECT_EQ(Contents(list), (Pairs{{L"a", 1}, {L"b", 2}}));
  // Appending two complete pairs: four names now, two given.
  EXPECT_EQ(list.SetData(Names({L"d", L"e"}), AcArray<double>{4, 5, 6}, 1), 2);
  // Two entries were there and two came in. The surplus value 6 is ignored, and the result above
  // is 4 entries - 2 names = 2.
  EXPECT_EQ(list.GetSize(), 4);
  // Here 0 means complete, not failed: one entry in the list minus one name given.
  EXPECT_EQ(list.SetData(Names({L"x"}), AcArray<double>{9}, 0), 0);

  CStringArray names;
  AcArray<double> values;
  EXPECT_EQ(list.GetData(names, values), 1);
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], L"x");
  EXPECT_EQ(values, AcArray<double>{9});

  list.RemoveAll();
  // The arrays still hold "x" and 9 from the call above, so finding them empty afterwards shows
  // that they are overwritten even when the result is 0.
  EXPECT_EQ(list.GetData(names, values), 0);  // empty: copied, but 0
  EXPECT_TRUE(names.IsEmpty());
  EXPECT_TRUE(values.isEmpty());
}

TEST(NamedArray, CopyAndAssignment) {
  const CNamedArray source = Make({{L"a", 1}, {L"b", 2}});
  CNamedArray target = Make({{L"z", 9}});
  target = source;
  EXPECT_EQ(Contents(target), Contents(source));
  // Self-assignment must not empty the list before its entries are read.
  target = target;
  EXPECT_EQ(Contents(target), Contents(source));
  const CNamedArray copy(source);
  EXPECT_EQ(Contents(copy), Contents(source));
}

TEST(NamedArray, Sort) {
  struct {
    Pairs list;
    // Key 0 sorts by value, the other keys used here by name. Any nonzero order, such as 1 or 7,
    // puts the largest first. Order 0 is the exact reverse of that, ties included: b, a, c becomes
    // c, a, b, where a stable ascending sort would give a, c, b.
    int key, order;
    Pairs sorted;
  } const cases[] = {
      // by value: largest first, equal values in list order; order 0 reverses
      {{{L"a", 2}, {L"b", 5}, {L"c", 2}}, 0, 1, {{L"b", 5}, {L"a", 2}, {L"c", 2}}},
      {{{L"a", 2}, {L"b", 5}, {L"c", 2}}, 0, 0, {{L"c", 2}, {L"a", 2}, {L"b", 5}}},
      {{{L"a", -1}, {L"b", 0.5}, {L"c", 3}, {L"d", 0.5}}, 0, 7, {{L"c", 3}, {L"b", 0.5}, {L"d", 0.5}, {L"a", -1}}},
      // by name, numbers inside names by value
      {{{L"J10", 1}, {L"J2", 2}, {L"J1", 3}}, 1, 0, {{L"J1", 3}, {L"J2", 2}, {L"J10", 1}}},
      {{{L"J10", 1}, {L"J2", 2}, {L"J1", 3}}, 2, 1, {{L"J10", 1}, {L"J2", 2}, {L"J1", 3}}},
      {{}, 0, 1, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    CNamedArray list = Make(cases[i].list);
    // Sorting an empty list also counts as success and returns 1.
    EXPECT_EQ(list.Sort(cases[i].key, cases[i].order), 1);
    EXPECT_EQ(Contents(list), cases[i].sorted);
  }
}

// A report may list a flooded node per junction of the model: sorting stays
// n log n (placing entries one by one took minutes at this size).
TEST(NamedArray, SortsAWholeModelsValues) {
  CNamedArray list;
  const int n = 200000;
  // The values run 0, 919, 838 and so on. As 7919 shares no factor with 1000, each run of 1000
  // indexes hits every value from 0 to 999 once, giving 200 ties per value. The largest product,
  // 199999 * 7919, still fits in a 32-bit int.
  for (int i = 0; i < n; ++i) list.AddOne(L"J", static_cast<double>((i * 7919) % 1000));
  ASSERT_EQ(list.Sort(0, 1), 1);
  CString name;
  double before = 0, value = 0;
  list.GetAt(0, name, before);
  // Each value is compared with its predecessor, so the whole list is shown to be non-increasing
  // in one pass.
  for (int i = 1; i < n; ++i, before = value) {
    list.GetAt(i, name, value);
    ASSERT_GE(before, value) << i;
  }
}

// A value that is not a number exceeds nothing and nothing exceeds it: the
// entries are placed one by one as the order defines.
TEST(NamedArray, SortPlacesNotANumberAsInsertedOneByOne) {
  // Traced: "a" stands first; 1 does not exceed NaN, so "b" goes behind it; 2 does not exceed NaN
  // either but exceeds 1, so "c" lands between them.
  CNamedArray list = Make({{L"a", std::nan("")}, {L"b", 1}, {L"c", 2}});
  ASSERT_EQ(list.Sort(0, 1), 1);
  // Only the names are compared, because NaN is unequal even to itself and would fail a comparison
  // of the pairs.
  std::vector<std::wstring> names;
  for (const auto& pair : Contents(list)) names.push_back(pair.first);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"a", L"c", L"b"}));
}

TEST(NamedArray, ExchangeRoundTrip) {
  CNamedArray list = Make({{L"  COD ", 1.5}, {L"总磷", -2}, {L"", 0}});
  const std::string xml = vtest::StoreRecordXml(list);
  EXPECT_NE(xml.find("<Records><Record><RecName>  COD </RecName><RecVal>1.5</RecVal></Record>"), std::string::npos)
      << xml;
  // The stale entry must disappear: loading a present section replaces the list instead of adding
  // to it.
  CNamedArray loaded = Make({{L"stale", 9}});
  EXPECT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  EXPECT_EQ(Contents(loaded), (Pairs{{L"COD", 1.5}, {L"总磷", -2}, {L"", 0}}));  // names trimmed on loading

  // Without the section the list stays; without an exchange nothing happens.
  EXPECT_EQ(vtest::LoadRecordXml(loaded, "<Root><Other/></Root>"), 1);
  EXPECT_EQ(loaded.GetSize(), 3);
  EXPECT_EQ(loaded.DoExchange(nullptr), 0);

  // A record without values loads as ("", 0).
  EXPECT_EQ(vtest::LoadRecordXml(loaded, "<Root><Records><Record/><Record><RecVal>2</RecVal></Record></Records></Root>"),
            1);
  EXPECT_EQ(Contents(loaded), (Pairs{{L"", 0}, {L"", 2}}));
}

TEST(NamedArray, DrawingBlock) {
  const CNamedArray list = Make({{L"COD", 1.5}, {L"总磷", -2}});
  // The layout is a version word, the entry count, then name and value in turn for each entry.
  const FilerSeq block = FilerSeq().u32(100010).i32(2).str(L"COD").dbl(1.5).str(L"总磷").dbl(-2);
  Acad::ErrorStatus es = Acad::eNotApplicable;
  EXPECT_TRUE(vtest::SameValues(vtest::Written(list, &es), block));
  EXPECT_EQ(es, Acad::eOk);

  AcDbMemFiler in = block.Filer();
  CNamedArray loaded = Make({{L"stale", 9}});
  EXPECT_EQ(loaded.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(Contents(loaded), Contents(list));
  // Nothing left over means that the reader consumes exactly what the writer produced; a leftover
  // would put whatever is read next out of step.
  EXPECT_EQ(in.remainingValues(), 0);

  // A failed write shows in the result.
  AcDbMemFiler out = vtest::FilerFailingAt(3);
  EXPECT_NE(list.DwgOutFields(&out), Acad::eOk);
}

TEST(NamedArray, DamagedDrawingBlocks) {
  const Pairs before{{L"keep", 1}};
  // A refused or missing version leaves the list untouched. Once the count is reached the old
  // entries are gone, and only pairs read completely before the failure remain, so "b" without its
  // value is not added. The huge count must end at the end of the data and not be taken at its
  // word.
  struct {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
    Pairs after;
  } const cases[] = {
      {"newer version", FilerSeq().u32(100011).i32(0), Acad::eInvalidDwgVersion, before},
      {"no version", FilerSeq(), Acad::eEndOfFile, before},
      {"count beyond the values", FilerSeq().u32(100010).i32(3).str(L"a").dbl(1), Acad::eEndOfFile, {{L"a", 1}}},
      {"huge count", FilerSeq().u32(100010).i32(2147483647).str(L"a").dbl(1), Acad::eEndOfFile, {{L"a", 1}}},
      {"negative count", FilerSeq().u32(100010).i32(-1).str(L"a").dbl(1), Acad::eFilerError, {}},
      {"half a pair", FilerSeq().u32(100010).i32(2).str(L"a").dbl(1).str(L"b"), Acad::eEndOfFile, {{L"a", 1}}},
      {"wrong kind", FilerSeq().u32(100010).i32(1).i32(5).dbl(1), Acad::eFilerError, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CNamedArray list = Make(before);
    AcDbMemFiler in = c.block.Filer();
    const Acad::ErrorStatus es = list.DwgInFields(&in);
    EXPECT_EQ(es, c.status);
    EXPECT_EQ(Contents(list), c.after);
  }
}

}  // namespace
