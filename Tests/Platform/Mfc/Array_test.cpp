// The array templates throw where MFC throws.
#include <limits>

#include <gtest/gtest.h>

#include "Mfc/Array.h"

namespace {

TEST(CArray, BadUseThrows) {
  CArray<int, int> a;
  a.Add(1);
  a.Add(2);
  EXPECT_THROW(a.GetAt(-1), CInvalidArgException);
  EXPECT_THROW(a.GetAt(2), CInvalidArgException);
  EXPECT_THROW(a[2] = 5, CInvalidArgException);
  EXPECT_THROW(a.SetAt(2, 5), CInvalidArgException);
  EXPECT_THROW(a.RemoveAt(1, 2), CInvalidArgException);
  EXPECT_THROW(a.SetSize(-1), CInvalidArgException);
  EXPECT_THROW(a.Copy(a), CInvalidArgException);
  EXPECT_THROW(a.Append(a), CInvalidArgException);
  // Ranges whose end lies past what an index can hold.
  constexpr INT_PTR kHuge = std::numeric_limits<INT_PTR>::max();
  EXPECT_THROW(a.RemoveAt(1, kHuge), CInvalidArgException);
  EXPECT_THROW(a.RemoveAt(kHuge, 1), CInvalidArgException);
  EXPECT_THROW(a.InsertAt(1, 9, kHuge), CInvalidArgException);
  EXPECT_THROW(a.SetSize(kHuge), CInvalidArgException);
  EXPECT_THROW(a.SetAtGrow(kHuge, 9), CInvalidArgException);
  EXPECT_EQ(a.GetSize(), 2);  // nothing lost by the failed calls
  EXPECT_EQ(a[1], 2);

  const CArray<int, int>& same = a;
  a = same;  // plain assignment to itself changes nothing
  EXPECT_EQ(a.GetSize(), 2);
  a.RemoveAt(0, 2);  // a range up to the end
  EXPECT_TRUE(a.IsEmpty());

  CStringArray names;
  EXPECT_THROW(names.GetAt(0), CInvalidArgException);
  names.SetSize(3);
  EXPECT_EQ(names[2], L"");
}

}  // namespace
