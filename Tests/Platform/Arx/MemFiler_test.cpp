// The memory filer: typed values, sticky failures and fault injection.
#include <gtest/gtest.h>

#include "Arx/AcDbMemFiler.h"
#include "Support/Printers.h"

namespace {

// Values go into one ordered list, and a read must ask for the kind stored at the current
// position. The tests either write and then rewind, or seed the filer with a list through the
// constructor and read at once. The first failure is kept as the filer's status and refuses later
// calls until rewind clears it, so a test that needs a working filer after a failure rewinds or
// builds a new one.
TEST(MemFiler, ReadsBackEveryKindInOrder) {
  AcDbMemFiler filer;
  EXPECT_EQ(filer.writeUInt32(100010u), Acad::eOk);
  EXPECT_EQ(filer.writeInt32(-7), Acad::eOk);
  EXPECT_EQ(filer.writeInt16(Adesk::Int16(-3)), Acad::eOk);
  EXPECT_EQ(filer.writeBool(true), Acad::eOk);
  EXPECT_EQ(filer.writeDouble(0.1), Acad::eOk);
  EXPECT_EQ(filer.writeString(CString(L"名称 a")), Acad::eOk);
  filer.rewind();

  Adesk::UInt32 u = 0;
  Adesk::Int32 i = 0;
  Adesk::Int16 s = 0;
  bool b = false;
  double d = 0;
  CString text;
  EXPECT_EQ(filer.readUInt32(&u), Acad::eOk);
  EXPECT_EQ(filer.readInt32(&i), Acad::eOk);
  EXPECT_EQ(filer.readInt16(&s), Acad::eOk);
  EXPECT_EQ(filer.readBool(&b), Acad::eOk);
  EXPECT_EQ(filer.readDouble(&d), Acad::eOk);
  // Five of the six values are consumed by now, so only the string is left.
  EXPECT_EQ(filer.remainingValues(), 1);
  EXPECT_EQ(filer.readString(text), Acad::eOk);
  EXPECT_EQ(u, 100010u);
  EXPECT_EQ(i, -7);
  EXPECT_EQ(s, -3);
  EXPECT_TRUE(b);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(text, CString(L"名称 a"));
  EXPECT_EQ(filer.remainingValues(), 0);
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
}

TEST(MemFiler, StatusStaysFailedAfterReadingPastTheEnd) {
  AcDbMemFiler filer(AcDbFilerValueList{Adesk::UInt32(1)});
  Adesk::UInt32 v = 0;
  ASSERT_EQ(filer.readUInt32(&v), Acad::eOk);
  // 42 differs from the stored 1, so the check below shows that a failed read does not write to
  // its output.
  v = 42;
  EXPECT_EQ(filer.readUInt32(&v), Acad::eEndOfFile);
  EXPECT_EQ(v, 42u);
  // Later calls fail too and change nothing, until the status is reset.
  EXPECT_EQ(filer.writeUInt32(5u), Acad::eEndOfFile);
  EXPECT_EQ(filer.values().size(), 1u);
  EXPECT_EQ(filer.filerStatus(), Acad::eEndOfFile);
  // Rewind clears the kept failure as well as the position, so the stored 1 can be read again.
  filer.rewind();
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
  EXPECT_EQ(filer.readUInt32(&v), Acad::eOk);
  EXPECT_EQ(v, 1u);
}

TEST(MemFiler, Int16KeepsTheLowBitsAndReadsBackSignExtended) {
  struct Case {
    int written;
    Adesk::Int16 read;
  } cases[] = {{0x12345, 0x2345}, {0x18000, -32768}, {65535, -1}, {-2, -2}, {32767, 32767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    AcDbMemFiler filer;
    // The cast keeps the low 16 bits: 0x12345 becomes 0x2345, 0x18000 leaves 0x8000, which is
    // -32768 when signed, and 65535 leaves 0xFFFF, which is -1.
    filer.writeInt16(static_cast<Adesk::Int16>(c.written));
    filer.rewind();
    Adesk::Int16 v = 0;
    ASSERT_EQ(filer.readInt16(&v), Acad::eOk);
    EXPECT_EQ(v, c.read);
  }
}

// Reads every kind other than the stored one: each fails, leaves its output
// and the value unconsumed, and the filer stays failed.
TEST(MemFiler, ReadOfAnotherKindFailsAndLeavesOutput) {
  // The numeric entries all hold 7, so a read that quietly converted between number kinds would
  // succeed and be noticed.
  const AcDbFilerValue stored[] = {Adesk::UInt32(7), Adesk::Int32(7), Adesk::Int16(7),
                                   true,             7.0,             CString(L"7")};
  for (const AcDbFilerValue& value : stored) {
    // The loop relies on the kinds being consecutive, with kUInt32 first and kString last; the
    // switch handles kString in its default branch.
    for (int kind = AcDbFilerValue::kUInt32; kind <= AcDbFilerValue::kString; ++kind) {
      if (kind == value.kind()) continue;
      SCOPED_TRACE(testing::Message() << "stored " << value.kind() << " read " << kind);
      // A new filer for each pair is needed because a failure sticks. With two values in it, a
      // remaining count of 2 proves that the mismatched read consumed nothing.
      AcDbMemFiler filer(AcDbFilerValueList{value, value});
      Adesk::UInt32 u = 99;
      Adesk::Int32 i = 99;
      Adesk::Int16 s = 99;
      bool b = false;
      double d = 99;
      CString text(L"keep");
      Acad::ErrorStatus es = Acad::eOk;
      switch (kind) {
        case AcDbFilerValue::kUInt32: es = filer.readUInt32(&u); break;
        case AcDbFilerValue::kInt32: es = filer.readInt32(&i); break;
        case AcDbFilerValue::kInt16: es = filer.readInt16(&s); break;
        case AcDbFilerValue::kBool: es = filer.readBool(&b); break;
        case AcDbFilerValue::kDouble: es = filer.readDouble(&d); break;
        default: es = filer.readString(text); break;
      }
      EXPECT_NE(es, Acad::eOk);
      EXPECT_EQ(u, 99u);
      EXPECT_EQ(i, 99);
      EXPECT_EQ(s, 99);
      EXPECT_FALSE(b);
      EXPECT_EQ(d, 99.0);
      EXPECT_EQ(text, CString(L"keep"));
      EXPECT_EQ(filer.remainingValues(), 2);
      EXPECT_EQ(filer.filerStatus(), es);
    }
  }
}

TEST(MemFiler, FailedStringReadLeavesTheField) {
  AcDbMemFiler filer(AcDbFilerValueList{Adesk::Int32(1)});
  CString field(L"J1");
  EXPECT_NE(filer.readString(field), Acad::eOk);
  EXPECT_EQ(field, CString(L"J1"));
  ACHAR* buffer = nullptr;
  // The pointer form leaves its output alone too, so a caller that starts with null has nothing to
  // release after a failure.
  EXPECT_NE(filer.readString(&buffer), Acad::eOk);
  EXPECT_EQ(buffer, nullptr);
}

TEST(MemFiler, StringBufferIsACopyToRelease) {
  AcDbMemFiler filer(AcDbFilerValueList{CString(L"ID")});
  ACHAR* buffer = nullptr;
  // On success the caller owns the returned buffer. acutDelString frees it and also sets the
  // caller's pointer to null.
  ASSERT_EQ(filer.readString(&buffer), Acad::eOk);
  EXPECT_STREQ(buffer, L"ID");
  acutDelString(buffer);
  EXPECT_EQ(buffer, nullptr);
}

TEST(MemFiler, FailsAtTheNthValue) {
  AcDbMemFiler writer;
  // The count starts at 1: the values 1 and 2 are stored, the third write fails, and the fourth is
  // refused by the kept status, so two values remain.
  writer.failAtValue(3);
  EXPECT_EQ(writer.writeInt32(1), Acad::eOk);
  EXPECT_EQ(writer.writeInt32(2), Acad::eOk);
  EXPECT_EQ(writer.writeInt32(3), Acad::eFilerError);
  EXPECT_EQ(writer.writeInt32(4), Acad::eFilerError);
  EXPECT_EQ(writer.values().size(), 2u);

  AcDbMemFiler reader(AcDbFilerValueList{Adesk::Int32(1), Adesk::Int32(2), Adesk::Int32(3)});
  // The optional second argument chooses the error, which is eFilerError without it. The failing
  // second read leaves v at 1 and its value unread, so 3 - 1 = 2 remain.
  reader.failAtValue(2, Acad::eEndOfFile);
  Adesk::Int32 v = 0;
  EXPECT_EQ(reader.readInt32(&v), Acad::eOk);
  EXPECT_EQ(reader.readInt32(&v), Acad::eEndOfFile);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(reader.remainingValues(), 2);
}

}  // namespace
