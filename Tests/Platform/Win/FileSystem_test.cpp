// File functions on Windows-form paths: separators, Chinese names, and the
// failure cases the system relies on.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"
#include "Win/FileBytes.h"
#include "Win/FileSystem.h"

namespace {

// Runs file functions against a real temporary folder and compares both their results and what is
// left on disk. Windows-form wide paths come from dir.Win and native ones from dir.Native, so
// content written through one form must be found through the other. Within a test the steps build
// on each other: a later check relies on the files, and on the refusals, of the steps before it.
// The last two tests use native paths and cover whole-file reading and replacing.
TEST(FileSystem, NativePath) {
  // Both separators may stand in one path and come out as '/'. The character U+540D becomes the
  // three UTF-8 bytes E5 90 8D.
  EXPECT_EQ(vplat::ToNativePath(L"\\tmp\\a/b\\名.txt"), "/tmp/a/b/\xE5\x90\x8D.txt");
  EXPECT_EQ(vplat::FromNativePath("/tmp/\xE5\x90\x8D"), L"/tmp/名");
}

TEST(FileSystem, FoldersAndFiles) {
  vtest::TempFolder dir;
  // The path ends with a separator, so the calls below must accept one. None of its three levels
  // exists yet.
  const std::wstring deep = dir.Win(L"LID报告\\a\\b\\");
  EXPECT_FALSE(vplat::CreateFolder(deep));  // parents missing
  EXPECT_TRUE(vplat::CreateFolderTree(deep));
  EXPECT_TRUE(vplat::CreateFolder(deep));   // exists already: still true
  EXPECT_FALSE(CreateDirectoryW(deep.c_str()));  // Windows: exists already
  EXPECT_TRUE(vplat::FolderExists(deep));
  EXPECT_FALSE(vplat::FileExists(deep));

  const std::wstring file = dir.Win(L"LID报告/x.txt");  // '/' works as well
  vtest::WriteBytes(dir.Native(L"LID报告\\x.txt"), "1");
  EXPECT_TRUE(vplat::FileExists(file));
  EXPECT_FALSE(vplat::FolderExists(file));
  EXPECT_TRUE(PathFileExistsW(file.c_str()));
  EXPECT_EQ(GetFileAttributesW(file.c_str()), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesW(deep.c_str()), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesW(dir.Win(L"none").c_str()), INVALID_FILE_ATTRIBUTES);

  std::vector<vplat::FolderEntry> entries;
  // The folder now holds a and x.txt. The size is asserted first because the checks below index
  // two entries, and they count on a coming before x.txt.
  ASSERT_TRUE(vplat::ListFolder(dir.Win(L"LID报告"), entries));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, L"a");
  EXPECT_TRUE(entries[0].isFolder);
  EXPECT_EQ(entries[1].name, L"x.txt");
  EXPECT_EQ(entries[1].size, 1u);
  // The vector still holds two entries from the listing above; a failed listing must clear it so
  // that a caller can't read old ones.
  EXPECT_FALSE(vplat::ListFolder(file, entries));
  EXPECT_TRUE(entries.empty());

  EXPECT_FALSE(RemoveDirectoryW(dir.Win(L"LID报告\\a").c_str()));  // not empty
  EXPECT_FALSE(DeleteFileW(deep.c_str()));                           // a folder
  // Removal works from the inside out: a was refused while it held b, but b itself is empty and
  // goes.
  EXPECT_TRUE(RemoveDirectoryW(deep.c_str()));
  EXPECT_TRUE(DeleteFileW(file.c_str()));
  EXPECT_FALSE(DeleteFileW(file.c_str()));
  EXPECT_FALSE(vplat::FileExists(L""));
  // The explicit length 3 keeps the NUL inside the string; a plain literal would end after "a".
  EXPECT_FALSE(vplat::FileExists(std::wstring(L"a\0b", 3)));
}

TEST(FileSystem, CopyAndMove) {
  vtest::TempFolder dir;
  const std::wstring a = dir.Win(L"a.ini"), b = dir.Win(L"b.ini"), c = dir.Win(L"c.ini");
  vtest::WriteBytes(dir.Native(L"a.ini"), "old");
  vtest::WriteBytes(dir.Native(L"b.ini"), "kept");
  EXPECT_FALSE(CopyFileW(a.c_str(), b.c_str(), TRUE));  // fail if exists
  // A refused copy must leave the target's bytes as they were, so the content is read back and not
  // only the result.
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"b.ini")), "kept");
  EXPECT_TRUE(CopyFileW(a.c_str(), b.c_str(), FALSE));
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"b.ini")), "old");
  EXPECT_TRUE(CopyFileW(a.c_str(), c.c_str(), TRUE));
  EXPECT_FALSE(CopyFileW(dir.Win(L"none").c_str(), dir.Win(L"d").c_str(), FALSE));
  EXPECT_FALSE(CopyFileW(a.c_str(), dir.Win(L"no\\d").c_str(), FALSE));  // no folder made

  EXPECT_FALSE(MoveFileW(a.c_str(), b.c_str()));  // target exists
  // Copying left a.ini in place with "old", so it can still be moved to a free name here.
  EXPECT_TRUE(MoveFileW(a.c_str(), dir.Win(L"m.ini").c_str()));
  EXPECT_FALSE(vplat::FileExists(a));
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"m.ini")), "old");
}

TEST(FileSystem, MoveFileExReplacesAFileButNotAFolder) {
  vtest::TempFolder dir;
  vtest::WriteBytes(dir.Native(L"new"), "new");
  vtest::WriteBytes(dir.Native(L"old"), "old");
  const std::wstring from = dir.Win(L"new"), to = dir.Win(L"old");
  EXPECT_FALSE(MoveFileExW(from.c_str(), to.c_str(), 0));  // target exists
  EXPECT_TRUE(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(vplat::FileExists(from));
  EXPECT_EQ(vtest::ReadBytes(dir.Native(L"old")), "new");

  // From here on `to` holds "new". The two refused moves must leave it there, because the last
  // move needs it as its source.
  ASSERT_TRUE(vplat::CreateFolder(dir.Win(L"sub")));
  EXPECT_FALSE(MoveFileExW(to.c_str(), dir.Win(L"sub").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_FALSE(MoveFileExW(dir.Win(L"none").c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_TRUE(MoveFileExW(to.c_str(), dir.Win(L"moved").c_str(), 0));
}

// Whole files read back byte for byte whatever their size, and a bound on
// the size fails a larger file.
TEST(FileSystem, WholeFileReadsTakeEveryByteUpToTheBound) {
  vtest::TempFolder dir;
  std::string big;
  // Numbers ended by NULs make a lost, repeated or misplaced block show up, and prove that a NUL
  // doesn't end the read.
  for (int i = 0; big.size() < 200000; ++i) big += std::to_string(i) + '\0';
  for (const std::string& bytes : {std::string(), std::string("x"), std::string(65536, 'a'), big}) {
    vtest::WriteBytes(dir.Native(L"f.bin"), bytes);
    // The old text must be replaced, not appended to; for the empty file the result has to be an
    // empty string.
    std::string read = "old";
    ASSERT_TRUE(vplat::ReadFileBytes(dir.Native(L"f.bin"), read));
    EXPECT_EQ(read, bytes);
    // The bound is inclusive: a file of exactly that size is still read, also with size 0 and
    // bound 0.
    EXPECT_TRUE(vplat::ReadFileBytes(dir.Native(L"f.bin"), read, bytes.size()));
    EXPECT_EQ(read, bytes);
    // For an empty file size() - 1 would wrap round to the largest size_t, which is no bound.
    if (!bytes.empty()) {
      EXPECT_FALSE(vplat::ReadFileBytes(dir.Native(L"f.bin"), read, bytes.size() - 1));
    }
  }
  std::string none;
  EXPECT_FALSE(vplat::ReadFileBytes(dir.Native(L"missing.bin"), none));
  EXPECT_FALSE(vplat::ReadFileBytes(dir.Native(), none));  // a folder
}

// A file written piece by piece holds every piece in order; a producer that
// fails leaves the old file as it was and no temporary file behind.
TEST(FileSystem, FilesWrittenInPiecesReplaceTheOldOneOnlyWhenWhole) {
  vtest::TempFolder dir;
  const std::string path = dir.Native(L"f.txt");
  vtest::WriteBytes(path, "old");
  const auto pieces = [](bool fail) {
    // The producer hands over all three pieces and only then reports failure, so the refused
    // replacement has its full text written. It stops early if the sink refuses a piece.
    return [fail](const vplat::ByteSink& sink) {
      for (const char* piece : {"one ", "two ", "three"}) {
        if (!sink(piece, std::strlen(piece))) return false;
      }
      return !fail;
    };
  };
  EXPECT_FALSE(vplat::ReplaceFileWith(path, pieces(true)));
  std::string read;
  ASSERT_TRUE(vplat::ReadFileBytes(path, read));
  EXPECT_EQ(read, "old");
  // One entry in the folder means only f.txt is there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Native()), std::filesystem::directory_iterator()), 1);
  EXPECT_TRUE(vplat::ReplaceFileWith(path, pieces(false)));
  ASSERT_TRUE(vplat::ReadFileBytes(path, read));
  EXPECT_EQ(read, "one two three");
}

}  // namespace
