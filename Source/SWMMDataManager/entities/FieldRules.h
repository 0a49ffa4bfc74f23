// The rules that a record's field list gives beside a field where the field
// departs from the common handling of its type (FieldList.h says what that
// handling is). Record headers include this for their lists; the drivers of
// the lists are in FieldList.h.
#pragma once

namespace SysEntity {

// Rules beside a field; combine them with |.
enum FieldRule : unsigned {
  kTrimmed = 1u << 0,         // a text trimmed on both sides after its exchange, in both directions
  kYesNo0 = 1u << 1,          // an int flag exchanged as yes/no, 0 when missing on load
  kYesNo1 = 1u << 2,          // an int flag exchanged as yes/no, 1 when missing on load
  kNotExchanged = 1u << 3,    // not in the property exchange
  kNotInDrawing = 1u << 4,    // not in the drawing block
  kDroppedOnRead = 1u << 5,   // in the drawing block, but read and dropped: the field keeps its value
  kNotCompared = 1u << 6,     // operator== leaves it out
  kExact = 1u << 7,           // compared exactly: doubles without tolerance, texts with case
  kAnyOrder = 1u << 8,        // a list compared regardless of order and repetitions (SameItemsInAnyOrder)
};

// The drivers of the field lists; a record with a list names it a friend.
struct FieldList;

}  // namespace SysEntity
