// CMap and CMapStringToString keep insertion order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mfc/Map.h"

namespace {

// Checks that the maps hand out their pairs in the order in which the keys were first added. Walk
// copies a map into a vector by passing a POSITION from GetStartPosition through GetNextAssoc
// until it becomes null, so contents and order are compared together. The last test walks by hand
// instead, because it removes entries on the way.
template <class M, class K, class V>
std::vector<std::pair<K, V>> Walk(const M& map) {
  std::vector<std::pair<K, V>> out;
  K key;
  V value;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    map.GetNextAssoc(pos, key, value);
    out.emplace_back(key, value);
  }
  return out;
}

using Pairs = std::vector<std::pair<CString, CString>>;

TEST(CMap, InsertionOrder) {
  CMapStringToString m;
  EXPECT_EQ(m.GetStartPosition(), nullptr);
  m.SetAt(L"zeta", L"1");
  m[L"alpha"] = L"2";
  m.SetAt(L"mid", L"3");
  m.SetAt(L"zeta", L"4");  // keeps its place
  EXPECT_EQ((Walk<CMapStringToString, CString, CString>(m)),
            (Pairs{{L"zeta", L"4"}, {L"alpha", L"2"}, {L"mid", L"3"}}));

  EXPECT_TRUE(m.RemoveKey(L"zeta"));
  EXPECT_FALSE(m.RemoveKey(L"zeta"));
  m.SetAt(L"zeta", L"5");  // back, now at the end
  EXPECT_EQ((Walk<CMapStringToString, CString, CString>(m)),
            (Pairs{{L"alpha", L"2"}, {L"mid", L"3"}, {L"zeta", L"5"}}));

  CString v = L"unchanged";
  EXPECT_FALSE(m.Lookup(L"ZETA", v));  // keys are exact
  // A failed Lookup leaves the output argument as it was.
  EXPECT_EQ(v, L"unchanged");
  EXPECT_TRUE(m.Lookup(L"mid", v));
  EXPECT_EQ(v, L"3");
  EXPECT_EQ(m.GetCount(), 3);

  const CMapStringToString copy = m;  // a copy keeps the order
  m.RemoveAll();
  EXPECT_TRUE(m.IsEmpty());
  EXPECT_EQ((Walk<CMapStringToString, CString, CString>(copy)),
            (Pairs{{L"alpha", L"2"}, {L"mid", L"3"}, {L"zeta", L"5"}}));
}

TEST(CMap, WideTextKeysAndRemovalWhileWalking) {
  CMap<CString, LPCWSTR, int, int> m;
  m.InitHashTable(17);
  for (int i = 0; i < 1000; ++i) m[CString(std::to_wstring(i))] = i;
  int n = 0;
  for (POSITION pos = m.GetStartPosition(); pos;) {
    CString key;
    int value = -1;
    m.GetNextAssoc(pos, key, value);
    // Values equal their insertion index, so counting along shows that no entry is skipped or
    // given twice despite the removals.
    ASSERT_EQ(value, n++);
    if (value % 2) m.RemoveKey(key);  // removing what was just given is safe
  }
  // Of the keys 0 to 999 the 500 odd ones are gone, so 998 is still found and 999 is not.
  EXPECT_EQ(m.GetCount(), 500);
  int v = 0;
  EXPECT_TRUE(m.Lookup(L"998", v));
  EXPECT_FALSE(m.Lookup(L"999", v));
}

}  // namespace
