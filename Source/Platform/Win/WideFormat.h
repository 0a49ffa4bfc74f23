// printf-style formatting with the MSVC meaning of wide formats, in the C locale.
//
// "%s" and "%c" take wide arguments (a narrow char* is taken as UTF-8), repeated
// flags such as "%--3s" work, "%I64d" and "%lld" take 64-bit integers, and
// numbers always use '.' whatever the process locale. Arguments are captured by
// type, so a missing argument yields nothing instead of undefined behaviour and
// "%n" writes nothing. Widths and precisions, written or taken by '*', stop at
// 100,000 (a negative '*' width left-justifies, a negative '*' precision is
// none). A double given to an integer conversion goes toward zero, a NaN as 0
// and a value beyond the 64-bit range as its nearest end.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace vplat {

struct FmtArg {
  enum Kind { kNone, kInt, kUInt, kDouble, kWStr, kStr, kPtr } kind = kNone;
  long long i = 0;
  unsigned long long u = 0;
  double d = 0;
  const wchar_t* ws = nullptr;
  const char* s = nullptr;
  const void* p = nullptr;
};

inline FmtArg MakeFmtArg(double v) { FmtArg a; a.kind = FmtArg::kDouble; a.d = v; return a; }
inline FmtArg MakeFmtArg(float v) { return MakeFmtArg(static_cast<double>(v)); }
inline FmtArg MakeFmtArg(long double v) { return MakeFmtArg(static_cast<double>(v)); }
inline FmtArg MakeFmtArg(const wchar_t* v) { FmtArg a; a.kind = FmtArg::kWStr; a.ws = v; return a; }
inline FmtArg MakeFmtArg(const char* v) { FmtArg a; a.kind = FmtArg::kStr; a.s = v; return a; }
inline FmtArg MakeFmtArg(const std::wstring& v) { return MakeFmtArg(v.c_str()); }
inline FmtArg MakeFmtArg(const std::string& v) { return MakeFmtArg(v.c_str()); }
inline FmtArg MakeFmtArg(std::nullptr_t) { FmtArg a; a.kind = FmtArg::kPtr; return a; }

template <class T>
std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, FmtArg> MakeFmtArg(T v) {
  FmtArg a;
  if constexpr (std::is_enum_v<T>) {
    a.kind = FmtArg::kInt;
    a.i = static_cast<long long>(v);
  } else if constexpr (std::is_signed_v<T>) {
    a.kind = FmtArg::kInt;
    a.i = static_cast<long long>(v);
  } else {
    a.kind = FmtArg::kUInt;
    a.u = static_cast<unsigned long long>(v);
  }
  return a;
}

template <class T>
std::enable_if_t<std::is_pointer_v<T> && !std::is_same_v<std::decay_t<std::remove_pointer_t<T>>, char> &&
                     !std::is_same_v<std::decay_t<std::remove_pointer_t<T>>, wchar_t>,
                 FmtArg>
MakeFmtArg(T v) {
  FmtArg a;
  a.kind = FmtArg::kPtr;
  a.p = static_cast<const void*>(v);
  return a;
}

// Formats `fmt` with the captured arguments.
std::wstring FormatArgs(std::wstring_view fmt, const FmtArg* args, std::size_t count);

template <class... A>
std::wstring FormatW(std::wstring_view fmt, const A&... args) {
  using vplat::MakeFmtArg;
  if constexpr (sizeof...(A) == 0) {
    return FormatArgs(fmt, nullptr, 0);
  } else {
    const FmtArg captured[] = {MakeFmtArg(args)...};
    return FormatArgs(fmt, captured, sizeof...(A));
  }
}

}  // namespace vplat
