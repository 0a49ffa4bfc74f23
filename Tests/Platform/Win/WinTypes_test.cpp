// The Windows integer types hold what their names say.
#include <climits>
#include <type_traits>

#include <gtest/gtest.h>

#include "Win/WideFormat.h"
#include "Win/WinTypes.h"

namespace {

// Checks that __int64 is a 64-bit type both plain and after unsigned, and that %I64d and %I64u
// print its extreme values without cutting them.
TEST(WinTypes, Int64HoldsSixtyFourBitsInBothForms) {
  static_assert(sizeof(__int64) == 8 && std::is_signed_v<__int64>);
  static_assert(sizeof(unsigned __int64) == 8 && std::is_unsigned_v<unsigned __int64>);
  const __int64 low = LLONG_MIN;
  const unsigned __int64 high = ULLONG_MAX;
  EXPECT_EQ(vplat::FormatW(L"%I64d %I64u", low, high), L"-9223372036854775808 18446744073709551615");
}

}  // namespace
