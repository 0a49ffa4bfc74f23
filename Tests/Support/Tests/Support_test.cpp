// The shared test helpers themselves, where a fault would hide failures of
// the tests built on them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Support/Captures.h"
#include "Support/FilerSeq.h"
#include "Support/FixedClock.h"
#include "Support/FuzzFiler.h"
#include "Support/Sandbox.h"
#include "Vo/AcadBase.h"
#include "Win/FileSystem.h"

namespace {

// The variable is set at process start only when the environment has none, so a run under another
// time zone fails here.
TEST(Support, TimeZoneIsPinned) { EXPECT_STREQ(std::getenv("TZ"), "Asia/Shanghai"); }

// A mismatch must be reported with its position, counted from 1, and with the type and value on
// both sides.
TEST(Support, SameValuesNamesTheDifferences) {
  const AcDbFilerValueList written = vtest::FilerSeq().u32(100010).str(L"J1").i32(3).Values();
  EXPECT_TRUE(vtest::SameValues(written, vtest::FilerSeq().u32(100010).str(L"J1").i32(3)));

  // The number is the same and only its width differs, which must still count as a difference.
  const ::testing::AssertionResult kind = vtest::SameValues(written, vtest::FilerSeq().u32(100010).str(L"J1").i16(3));
  EXPECT_FALSE(kind);
  EXPECT_NE(std::string(kind.message()).find("at 3: Int32 3  but expected  Int16 3"), std::string::npos)
      << kind.message();
  // The expected list is a prefix of the written one, so the first surplus value is reported
  // against nothing.
  const ::testing::AssertionResult length = vtest::SameValues(written, vtest::FilerSeq().u32(100010));
  EXPECT_NE(std::string(length.message()).find("at 2: String \"J1\"  but expected  (none)"), std::string::npos)
      << length.message();
}

// The argument counts from 1: with 2 the first read succeeds and the second fails, though a value
// is there.
TEST(Support, FilersFailAtTheGivenValue) {
  AcDbMemFiler in = vtest::FilerSeq().i32(1).i32(2).FilerFailingAt(2);
  Adesk::Int32 v = 0;
  EXPECT_EQ(in.readInt32(&v), Acad::eOk);
  EXPECT_NE(in.readInt32(&v), Acad::eOk);
  // The free function gives a filer for writing, where 1 makes the very first write fail.
  AcDbMemFiler out = vtest::FilerFailingAt(1);
  EXPECT_NE(out.writeInt32(1), Acad::eOk);
}

TEST(Support, FuzzBytesDecodeToTypedValues) {
  const std::uint8_t bytes[] = {0, 0xAA, 0x86, 0x01, 0x00,  // UInt32 100010
                                5, 2, 'J', 0x81,            // String "J" + CJK
                                7, 0xFF, 0xFF};             // Int32 cut short: ends the sequence
  // The integer is little-endian: AA 86 01 00 is 0x000186AA, or 100010. The last value has two of
  // its four bytes, so it is dropped rather than filled up.
  const AcDbFilerValueList values = vtest::DecodeFuzzValues(bytes, sizeof bytes);
  EXPECT_TRUE(vtest::SameValues(values, vtest::FilerSeq().u32(100010).str(CString(L"J") + wchar_t(0x4E81))));
}

// The inner capture takes the text while it lives, so the outer one must miss "b" and receive "c"
// again once the inner scope ends.
TEST(Support, CapturesNestAndRestore) {
  vtest::CommandLineCapture outer;
  vplat::WriteSink(vplat::SinkKind::kCommandLine, L"a");
  {
    vtest::CommandLineCapture inner;
    vplat::WriteSink(vplat::SinkKind::kCommandLine, L"b");
    EXPECT_EQ(inner.Text(), L"b");
  }
  vplat::WriteSink(vplat::SinkKind::kCommandLine, L"c");
  EXPECT_EQ(outer.Text(), L"ac");
  // Two writes stay two messages, although Text() joins them.
  EXPECT_EQ(outer.Messages().size(), 2u);
}

// The end of the inner scope must bring back the outer clock's time, not the real one.
TEST(Support, FixedClocksNest) {
  vtest::FixedClock outer(2021, 3, 7, 8, 0, 0);
  SYSTEMTIME st;
  {
    vtest::FixedClock inner(1999, 12, 31, 23, 59, 59);
    GetLocalTime(&st);
    EXPECT_EQ(st.wYear, 1999);
  }
  GetLocalTime(&st);
  EXPECT_EQ(st.wYear, 2021);
  EXPECT_EQ(st.wMonth, 3);
  EXPECT_EQ(st.wDay, 7);
  EXPECT_EQ(st.wHour, 8);
}

TEST(Support, SandboxSetsTheFoldersAndRemovesThem) {
  std::string root;
  {
    vtest::Sandbox sandbox;
    // The path is copied out because the sandbox is gone when the removal is checked.
    root = sandbox.Root().Native();
    EXPECT_EQ(VoAcadBase::GetEnvironment().GetUserDataFolder(), sandbox.UserData());
    EXPECT_EQ(VoAcadBase::GetEnvironment().GetInstallFolder(), sandbox.Install());
    EXPECT_EQ(VoAcadBase::GetProjectFolder(), sandbox.Project());
    EXPECT_EQ(sandbox.Project().Right(1), L"\\");
    EXPECT_TRUE(vplat::FolderExists(sandbox.UserData().str()));
    EXPECT_TRUE(vtest::WriteFileBytes(sandbox.Project() + L"a.txt", "x"));
    EXPECT_EQ(vtest::ReadFileBytes(sandbox.Project() + L"a.txt"), "x");
  }
  EXPECT_FALSE(std::filesystem::exists(root));
  // The project folder setting must be emptied too, or later tests in the process would see a
  // removed folder.
  EXPECT_EQ(VoAcadBase::GetProjectFolder(), L"");
}

}  // namespace
