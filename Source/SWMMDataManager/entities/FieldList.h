// The drivers of the records' field lists: one list of a record's own fields
// (not its base's) drives its property exchange, its drawing block in the
// current layout (written and read), its comparison and, where the record has
// a copy rule, its copy. A record lists its fields in stored order in a
// private static member template and names FieldList a friend:
//
//   template <class Self, class Visit>
//   static void Fields(Self& self, Visit&& visit) {
//     visit(L"tSeries", self.tSeries, kTrimmed);
//     visit(L"sFactor", self.sFactor);
//     visit(L"directIn", self.directIn, kNotInDrawing);
//   }
//
// Each entry gives the field's key, the field, and the rules (FieldRules.h)
// where the field departs from the common handling of its type:
//
//   type              exchange                    drawing block            comparison
//   double            PX_Double                   Double                   within 0.001
//   int               PX_Int                      Int32                    exactly
//   enumeration       PX_Enum                     Int32                    exactly
//   bool              yes/no without a default    Bool                     exactly
//   CString           PX_String                   String                   ignoring case
//   AcCmColor         its colour index (integer)  Int32 colour index       exactly
//   CStringArray      PX_TextList                 WriteTextList            each text ignoring case
//   AcArray<double>   PX_DoubleList               WriteDoubleList          each value within 0.001
//   CArray<record>    PX_Records                  WriteRecordBlocks        IsArrayEqual (position by position)
//   a record          its child section `key`     its whole block          its operator== (or !=)
//
// Reading follows the shared rules of DwgFields.h: a value is taken only from
// a read that succeeded and the reading goes on after a failed one; a list or
// a nested record that fails ends the reading with its status (lists are
// replaced only when read whole).
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "Arx/AcArray.h"
#include "Arx/AcCmColor.h"
#include "Arx/AcDbDwgFiler.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"
#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/FieldRules.h"
#include "entities/PxFields.h"
#include "entities/RecordArrays.h"
#include "entities/RecordHelpers.h"

namespace SysEntity {

namespace field_kind {

template <class T>
struct IsRecordList : std::false_type {};
template <class T, class ARG>
struct IsRecordList<CArray<T, ARG>> : std::true_type {};

template <class T, class U>
constexpr bool Is = std::is_same_v<std::remove_const_t<T>, U>;

// Records that offer operator== (the others offer only operator!=).
template <class T, class = void>
struct HasEquality : std::false_type {};
template <class T>
struct HasEquality<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type {};

}  // namespace field_kind

struct FieldList {
  // ------------------------------------------------------------ one record

  // Every listed field that the exchange holds, under its key.
  template <class Rec>
  static void Exchange(CXTPPropExchange* px, Rec& rec) {
    Rec::Fields(rec, [px](LPCTSTR key, auto& field, unsigned rules = 0) { ExchangeField(px, key, field, rules); });
  }

  // Every listed field that the drawing block holds, in order.
  template <class Rec>
  static void Write(AcDbDwgFiler* filer, const Rec& rec) {
    Rec::Fields(rec, [filer](LPCTSTR, const auto& field, unsigned rules = 0) {
      if (!(rules & kNotInDrawing)) WriteField(filer, field);
    });
  }

  // Reads the listed fields of the drawing block; the first bad status of a
  // list or a nested record, else the filer's status after the last value.
  template <class Rec>
  static Acad::ErrorStatus Read(AcDbDwgFiler* filer, Rec& rec) {
    return ReadListed(filer, rec, nullptr);
  }

  // As Read, for the listed fields that come after `field` (one of the
  // record's own): an older layout whose earlier part the record reads itself.
  template <class Rec, class Field>
  static Acad::ErrorStatus ReadAfter(AcDbDwgFiler* filer, Rec& rec, const Field& field) {
    return ReadListed(filer, rec, &field);
  }

  // ------------------------------------------------------------ two records

  // Every compared field equal.
  template <class Rec>
  static bool Equal(const Rec& a, const Rec& b) {
    bool equal = true;
    ForEachPair(a, b, [&equal](const auto& x, const auto& y, unsigned rules) {
      equal = equal && ((rules & kNotCompared) || FieldEqual(x, y, rules));
    });
    return equal;
  }

  // Every listed field assigned, each by its own assignment.
  template <class Rec>
  static void Copy(Rec& to, const Rec& from) {
    ForEachPair(to, from, [](auto& x, const auto& y, unsigned) { x = y; });
  }

  // ------------------------------------------------------------ whole forms

  // DoExchange of a record derived from Base: the base's keys (0 from there
  // is returned at once, as for a null exchange), then the listed fields; 1.
  template <class Base, class Rec>
  static int ExchangeAfterBase(CXTPPropExchange* px, Rec& rec) {
    if (rec.Base::DoExchange(px) == 0) return 0;
    Exchange(px, rec);
    return 1;
  }

  // DwgOutFields of a record derived from Base: the version word and the
  // base block (a bad status ends the write), then the listed fields.
  template <class Base, class Rec>
  static Acad::ErrorStatus WriteAfterBase(AcDbDwgFiler* filer, const Rec& rec) {
    const Acad::ErrorStatus es = WriteVersionAndBase<Base>(filer, rec);
    if (es != Acad::eOk) return es;
    Write(filer, rec);
    return filer->filerStatus();
  }

  // DwgInFields of a record derived from Base in the current layout: the
  // version word and the base block (a bad status is returned at once), then
  // the listed fields.
  template <class Base, class Rec>
  static Acad::ErrorStatus ReadAfterBase(AcDbDwgFiler* filer, Rec& rec) {
    Adesk::UInt32 version = 0;
    const Acad::ErrorStatus es = ReadVersionAndBase<Base>(filer, rec, version);
    if (es != Acad::eOk) return es;
    return Read(filer, rec);
  }

  // The block of a record without a base: its version word, then the listed fields.
  template <class Rec>
  static Acad::ErrorStatus WriteVersioned(AcDbDwgFiler* filer, const Rec& rec) {
    filer->writeUInt32(kDwgVersion100010);
    Write(filer, rec);
    return filer->filerStatus();
  }

  // Reads that block; a version word above 100010 is refused before any field.
  template <class Rec>
  static Acad::ErrorStatus ReadVersioned(AcDbDwgFiler* filer, Rec& rec) {
    Adesk::UInt32 version = 0;
    const Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
    if (es != Acad::eOk) return es;
    return Read(filer, rec);
  }

  // The all-or-nothing assignment of a sub-record derived from Base (CDBase):
  // nothing from itself or from a placeholder (initialised flag 0); otherwise
  // the base part and every listed field. Whether it assigned.
  template <class Base, class Rec>
  static bool AssignWhole(Rec& to, const Rec& from) {
    if (&to == &from || from.Inited() == 0) return false;
    to.Base::operator=(from);
    Copy(to, from);
    return true;
  }

 private:
  // Reads the listed fields, only those after the field at `after` when one is given.
  template <class Rec>
  static Acad::ErrorStatus ReadListed(AcDbDwgFiler* filer, Rec& rec, const void* after) {
    Acad::ErrorStatus stop = Acad::eOk;
    bool reading = after == nullptr;
    Rec::Fields(rec, [&](LPCTSTR, auto& field, unsigned rules = 0) {
      if (!reading) {
        reading = static_cast<const void*>(&field) == after;
        return;
      }
      if (stop != Acad::eOk || (rules & kNotInDrawing)) return;
      stop = (rules & kDroppedOnRead) ? ReadDropped(filer, field) : ReadField(filer, field);
    });
    return stop != Acad::eOk ? stop : filer->filerStatus();
  }

  // The most fields a list may hold (a longer list fails ForEachPair at once).
  static constexpr std::size_t kMaxFields = 40;

  // Runs op(fieldOfA, fieldOfB, rules) for the listed fields of two records
  // of one class, in list order.
  template <class A, class B, class Op>
  static void ForEachPair(A& a, B& b, Op&& op) {
    using Rec = std::remove_const_t<A>;
    std::array<const void*, kMaxFields> theirs{};
    std::size_t count = 0;
    Rec::Fields(b, [&](LPCTSTR, const auto& field, unsigned = 0) { theirs.at(count++) = &field; });
    std::size_t i = 0;
    Rec::Fields(a, [&](LPCTSTR, auto& mine, unsigned rules = 0) {
      using Field = std::remove_const_t<std::remove_reference_t<decltype(mine)>>;
      op(mine, *static_cast<const Field*>(theirs[i++]), rules);
    });
  }

  // ------------------------------------------------------------ one field

  template <class T>
  static void ExchangeField(CXTPPropExchange* px, LPCTSTR key, T& field, unsigned rules) {
    using field_kind::Is;
    if (rules & kNotExchanged) return;
    if constexpr (Is<T, double>) {
      PX_Double(px, key, field);
    } else if constexpr (Is<T, bool>) {
      VoFndBaseU::ExchangeYesNo(px, key, field);
    } else if constexpr (Is<T, int>) {
      if (rules & (kYesNo0 | kYesNo1)) {
        VoFndBaseU::ExchangeYesNo(px, key, field, (rules & kYesNo1) ? 1 : 0);
      } else {
        PX_Int(px, key, field);
      }
    } else if constexpr (std::is_enum_v<T>) {
      PX_Enum(px, key, field);
    } else if constexpr (Is<T, CString>) {
      if (rules & kTrimmed) {
        PX_TrimmedString(px, key, field);
      } else {
        PX_String(px, key, field);
      }
    } else if constexpr (Is<T, AcCmColor>) {
      int index = field.colorIndex();
      if (PX_Int(px, key, index) && px->IsLoading()) field.setColorIndex(index);
    } else if constexpr (Is<T, CStringArray>) {
      PX_TextList(px, key, field);
    } else if constexpr (Is<T, AcArray<double>>) {
      PX_DoubleList(px, key, field);
    } else if constexpr (field_kind::IsRecordList<T>::value) {
      PX_Records(px, key, field);
    } else {
      PX_ChildSection(px, key, [&field](CXTPPropExchange* section) { field.DoExchange(section); });
    }
  }

  template <class T>
  static void WriteField(AcDbDwgFiler* filer, const T& field) {
    using field_kind::Is;
    if constexpr (Is<T, double>) {
      filer->writeDouble(field);
    } else if constexpr (Is<T, bool>) {
      filer->writeBool(field);
    } else if constexpr (Is<T, int> || std::is_enum_v<T>) {
      filer->writeInt32(static_cast<Adesk::Int32>(field));
    } else if constexpr (Is<T, CString>) {
      filer->writeString(field);
    } else if constexpr (Is<T, AcCmColor>) {
      filer->writeInt32(field.colorIndex());
    } else if constexpr (Is<T, CStringArray>) {
      WriteTextList(filer, field);
    } else if constexpr (Is<T, AcArray<double>>) {
      WriteDoubleList(filer, field);
    } else if constexpr (field_kind::IsRecordList<T>::value) {
      WriteRecordBlocks(filer, field);
    } else {
      field.DwgOutFields(filer);
    }
  }

  // The read's status for a value; for a list or a nested record its status,
  // which ends the reading when bad.
  template <class T>
  static Acad::ErrorStatus ReadField(AcDbDwgFiler* filer, T& field) {
    using field_kind::Is;
    if constexpr (Is<T, double> || Is<T, bool> || Is<T, int> || Is<T, CString>) {
      ReadValue(filer, field);
    } else if constexpr (std::is_enum_v<T>) {
      ReadInt32As(filer, field);
    } else if constexpr (Is<T, AcCmColor>) {
      Adesk::Int32 index = 0;
      if (ReadValue(filer, index) == Acad::eOk) field.setColorIndex(index);
    } else if constexpr (Is<T, CStringArray>) {
      return ReadTextList(filer, field);
    } else if constexpr (Is<T, AcArray<double>>) {
      return ReadDoubleList(filer, field);
    } else if constexpr (field_kind::IsRecordList<T>::value) {
      return ReadRecordBlocks(filer, field);
    } else {
      return ReadNested(filer, field);
    }
    return Acad::eOk;  // a failed value is left to the filer's final status
  }

  // A stored value that the reader does not keep: read into a fresh one.
  template <class T>
  static Acad::ErrorStatus ReadDropped(AcDbDwgFiler* filer, const T&) {
    std::remove_const_t<T> dropped{};
    return ReadField(filer, dropped);
  }

  template <class T>
  static bool FieldEqual(const T& a, const T& b, unsigned rules) {
    using field_kind::Is;
    if constexpr (Is<T, double>) {
      return (rules & kExact) ? a == b : NearlyEqual(a, b);
    } else if constexpr (Is<T, CString>) {
      return (rules & kExact) ? a == b : a.CompareNoCase(b) == 0;
    } else if constexpr (Is<T, CStringArray>) {
      if (a.GetSize() != b.GetSize()) return false;
      for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        if (!FieldEqual(a[i], b[i], rules)) return false;
      }
      return true;
    } else if constexpr (Is<T, AcArray<double>>) {
      if (a.length() != b.length()) return false;
      for (int i = 0; i < a.length(); ++i) {
        if (!FieldEqual(a[i], b[i], rules)) return false;
      }
      return true;
    } else if constexpr (field_kind::IsRecordList<T>::value) {
      return (rules & kAnyOrder) ? SameItemsInAnyOrder(a, b) : IsArrayEqual(a, b);
    } else if constexpr (field_kind::HasEquality<T>::value) {
      return a == b;
    } else {
      return !(a != b);
    }
  }
};

}  // namespace SysEntity
