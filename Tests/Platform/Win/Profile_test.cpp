// Private-profile files: lookup rules, buffer caps, in-place writes and the
// three encodings.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"
#include "Win/FileSystem.h"
#include "Win/Profile.h"

namespace {

// Each test gets its own temporary folder with one profile file, a.ini, which it fills and
// inspects as raw bytes and reads and writes through the Windows profile calls. SetBytes lays down
// an exact file, Get and Set go through the calls under test, and Bytes shows what a write left on
// disk. Checking both sides matters: a value can read back correctly while the bytes around it
// were changed. Nothing makes the file beforehand, so a test without SetBytes starts with it
// missing.
class Profile : public ::testing::Test {
 protected:
  std::wstring File() const { return dir.Win(L"a.ini"); }
  std::string Bytes() const { return vtest::ReadBytes(dir.Native(L"a.ini")); }
  void SetBytes(const std::string& b) const { vtest::WriteBytes(dir.Native(L"a.ini"), b); }
  std::wstring Get(const wchar_t* sec, const wchar_t* key, DWORD cap = 255, const wchar_t* def = L"") const {
    // One element more than the call is told about keeps buf[n] in range even if n equals cap, and
    // the '#' filling makes a missing terminator visible.
    std::vector<wchar_t> buf(cap + 1, L'#');
    const DWORD n = GetPrivateProfileStringW(sec, key, def, buf.data(), cap, File().c_str());
    EXPECT_EQ(buf[n], L'\0');
    return std::wstring(buf.data(), n);
  }
  BOOL Set(const wchar_t* sec, const wchar_t* key, const wchar_t* value) const {
    // Null pointers pass straight through; a null value deletes the key and a null key deletes the
    // section.
    return WritePrivateProfileStringW(sec, key, value, File().c_str());
  }

  vtest::TempFolder dir;
};

TEST_F(Profile, MissingFileGivesTheDefault) {
  wchar_t buf[16] = L"x";
  // The buffer starts as "x", so an empty default must really be written and not just counted as
  // 0.
  EXPECT_EQ(GetPrivateProfileStringW(L"S", L"k", L"", buf, 16, File().c_str()), 0u);
  EXPECT_EQ(std::wstring(buf), L"");
  EXPECT_EQ(Get(L"S", L"k", 255, L"dflt"), L"dflt");
  // A default is cut like a stored value: size 3 leaves room for two characters and the
  // terminator.
  EXPECT_EQ(Get(L"S", L"k", 3, L"dflt"), L"df");
  EXPECT_EQ(GetPrivateProfileIntW(L"S", L"k", 7, File().c_str()), 7u);
  EXPECT_FALSE(vplat::PathExists(File()));  // reading creates nothing
}

TEST_F(Profile, LookupRules) {
  // The text mixes LF and CRLF on purpose and repeats both a key and a section name in other
  // letter case.
  SetBytes(
      "k=outside\n"
      "[ Sec ]\r\n"
      "Key = v1 \r\n"
      "key=v2\n"
      ";c=comment\n"
      "quoted=\"  a b  \"\n"
      "single='x'\n"
      "uneven=\"x'\n"
      "empty=\n"
      "num= 12abc\n"
      "[sec]\n"
      "other=2\n");
  struct Case {
    const wchar_t *sec, *key, *want;
  } cases[] = {
      {L"SEC", L"KEY", L"v1"},          // case ignored, first match wins, value trimmed
      {L" sec ", L" key ", L"v1"},       // requested names are trimmed too
      {L"Sec", L"c", L"-"},             // comment lines hold no keys
      {L";c", L"c", L"-"},
      {L"Sec", L"quoted", L"  a b  "},  // one pair of quotes removed
      {L"Sec", L"single", L"x"},
      {L"Sec", L"uneven", L"\"x'"},
      {L"Sec", L"empty", L""},
      {L"Sec", L"other", L"-"},         // only the first section of a name counts
      {L"Sec", L"k", L"-"},             // lines before the first section belong to none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The default "-" separates a key that is there but empty, which gives "", from one that is
    // not found.
    EXPECT_EQ(Get(c.sec, c.key, 255, L"-"), c.want);
  }
  // The number is read as a prefix, so " 12abc" gives 12; a value without any digits falls back to
  // the default 5.
  EXPECT_EQ(GetPrivateProfileIntW(L"Sec", L"num", 5, File().c_str()), 12u);
  EXPECT_EQ(GetPrivateProfileIntW(L"Sec", L"empty", 5, File().c_str()), 5u);
}

TEST_F(Profile, ValueIsCutAtCapMinusOne) {
  SetBytes("[S]\r\nk=abcdef\r\n");
  // The size counts the terminator: 4 gives three characters, 7 just fits all six, and 1 leaves
  // only the terminator.
  EXPECT_EQ(Get(L"S", L"k", 4), L"abc");
  EXPECT_EQ(Get(L"S", L"k", 7), L"abcdef");
  EXPECT_EQ(Get(L"S", L"k", 1), L"");
  wchar_t one = L'#';
  EXPECT_EQ(GetPrivateProfileStringW(L"S", L"k", L"", &one, 0, File().c_str()), 0u);
  EXPECT_EQ(one, L'#');  // size 0 writes nothing
}

TEST_F(Profile, ListsSectionsAndKeys) {
  SetBytes("[A]\r\nx=1\r\nX=2\r\ny=3\r\n[B]\r\n[a]\r\nz=4\r\n");
  wchar_t buf[32];
  // A null section lists section names, a null key the keys of one section. Each name ends with a
  // NUL and one more closes the list; n counts all but that last one, so "A\0B\0" gives 4. Repeats
  // that differ only in case are listed once.
  DWORD n = GetPrivateProfileStringW(nullptr, nullptr, L"", buf, 32, File().c_str());
  EXPECT_EQ(std::wstring(buf, n + 1), std::wstring(L"A\0B\0", 5));
  n = GetPrivateProfileStringW(L"a", nullptr, L"", buf, 32, File().c_str());
  EXPECT_EQ(std::wstring(buf, n + 1), std::wstring(L"x\0y\0", 5));
  n = GetPrivateProfileStringW(L"a", nullptr, L"", buf, 4, File().c_str());  // cut: "x\0y" does not fit with its ends
  // A list that is cut ends with two NULs, so of four places two remain for text: 4 - 2 = 2, which
  // holds "x\0" and drops y.
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(std::wstring(buf, 4), std::wstring(L"x\0\0\0", 4));
}

TEST_F(Profile, WriteCreatesTheFileButNotTheFolder) {
  const std::wstring inMissing = dir.Win(L"Param\\DefSolution.ini");
  EXPECT_FALSE(WritePrivateProfileStringW(L"Solution", L"LastWorkSoluDir", L"x", inMissing.c_str()));
  EXPECT_FALSE(vplat::FolderExists(dir.Win(L"Param")));

  EXPECT_TRUE(Set(L"Solution", L"LastWorkSoluDir", L"C:\\Work\\"));
  // The value's backslashes, the one at the end included, are stored as they are, without
  // escaping.
  EXPECT_EQ(Bytes(), "[Solution]\r\nLastWorkSoluDir=C:\\Work\\\r\n");
  EXPECT_EQ(Get(L"solution", L"lastworksoludir"), L"C:\\Work\\");
}

TEST_F(Profile, WritesInPlace) {
  SetBytes("; head\n[A]\nx=1\ny=2\n\n[B]\r\nz=3");  // LF only, no final line end
  // The line takes the caller's spelling, so x=1 becomes X=9. A write also turns LF line ends into
  // CRLF and ends an unfinished last line, without which q=6 would be joined to z=3.
  EXPECT_TRUE(Set(L"a", L"X", L"9"));     // update in place
  // The new key goes after y=2 and before the blank line, so the gap between the sections stays
  // where it was.
  EXPECT_TRUE(Set(L"A", L"w", L"5"));     // new key after the section's last line
  EXPECT_TRUE(Set(L"B", L"q", L"6"));     // also in the last section
  EXPECT_TRUE(Set(L"C", L"k", L"v"));     // new section at the end
  EXPECT_EQ(Bytes(),
            "; head\r\n[A]\r\nX=9\r\ny=2\r\nw=5\r\n\r\n[B]\r\nz=3\r\nq=6\r\n[C]\r\nk=v\r\n");

  EXPECT_TRUE(Set(L"A", L"y", nullptr));  // delete a key
  EXPECT_TRUE(Set(L"B", nullptr, nullptr));  // delete a section with its lines
  EXPECT_TRUE(Set(L"A", L"none", nullptr));  // deleting what is not there succeeds
  // Section B went together with its header, while the blank line before it belongs to A and
  // stays.
  EXPECT_EQ(Bytes(), "; head\r\n[A]\r\nX=9\r\nw=5\r\n\r\n[C]\r\nk=v\r\n");
}

TEST_F(Profile, RefusesTextsTheLayoutCannotHold) {
  SetBytes("[S]\r\nk=1\r\n");
  // Stored as it is, this value would read back as a new section. The refusals below follow the
  // same idea: ']' would end a section name early, '=' would split a key, and a blank key trims to
  // nothing.
  EXPECT_FALSE(Set(L"S", L"k", L"2\r\n[Injected]"));
  EXPECT_FALSE(Set(L"S]x", L"k", L"2"));
  EXPECT_FALSE(Set(L"S", L"a=b", L"2"));
  EXPECT_FALSE(Set(L"S", L" ", L"2"));
  EXPECT_FALSE(Set(nullptr, L"k", L"2"));
  // Five refused writes must leave the file byte for byte the same.
  EXPECT_EQ(Bytes(), "[S]\r\nk=1\r\n");
}

TEST_F(Profile, AnsiFileKeepsGbkAndUntouchedBytes) {
  // These bytes are not valid GBK text, so decoding and encoding the whole file would change them.
  // They must be carried over as bytes while the new value is written as GBK.
  SetBytes("[Parameter]\r\njunk=\xFF\xFE\x80\r\n");
  EXPECT_TRUE(Set(L"Parameter", L"City", L"北京"));
  EXPECT_EQ(Bytes(), "[Parameter]\r\njunk=\xFF\xFE\x80\r\nCity=\xB1\xB1\xBE\xA9\r\n");
  EXPECT_EQ(Get(L"Parameter", L"City"), L"北京");
}

TEST_F(Profile, Utf16FileRoundTrip) {
  SetBytes(std::string("\xFF\xFE", 2) + vplat::WideToUtf16Le(L"[参数]\r\n城市=上海\r\n"));
  EXPECT_EQ(Get(L"参数", L"城市"), L"上海");
  // The character U+1F600 lies outside the Basic Multilingual Plane and needs two UTF-16 units in
  // the file.
  EXPECT_TRUE(Set(L"参数", L"名称", L"a\U0001F600"));
  EXPECT_EQ(Bytes(), std::string("\xFF\xFE", 2) + vplat::WideToUtf16Le(L"[参数]\r\n城市=上海\r\n名称=a\U0001F600\r\n"));
  EXPECT_EQ(Get(L"参数", L"名称"), L"a\U0001F600");
}

TEST_F(Profile, Utf16StrayByteReadsTheSameAfterAWrite) {
  // The length 5 keeps the NUL: the mark FF FE, then 5B 00 for "[", then a single 53 without its
  // second byte.
  SetBytes(std::string("\xFF\xFE[\0S", 5));  // "[" and half a character
  EXPECT_TRUE(Set(L"s", L"K", L"v"));
  EXPECT_EQ(Get(L"S", L"k"), L"v");  // the stray byte did not become a second "[S"
  // The stray byte is written as one whole unit, U+FFFD. Left as a single byte it would shift the
  // text after it by one and garble it.
  EXPECT_EQ(Bytes(), std::string("\xFF\xFE", 2) + vplat::WideToUtf16Le(L"[\uFFFD\r\n[s]\r\nK=v\r\n"));
}

TEST_F(Profile, Utf8FileRoundTrip) {
  SetBytes("\xEF\xBB\xBF[S]\nk=\xE5\x90\x8D\n");
  EXPECT_EQ(Get(L"S", L"k"), L"名");
  EXPECT_TRUE(Set(L"S", L"k", L"称"));
  // The UTF-8 mark is kept and the new value is written in UTF-8, not in GBK.
  EXPECT_EQ(Bytes(), "\xEF\xBB\xBF[S]\r\nk=\xE7\xA7\xB0\r\n");
}

TEST_F(Profile, OddFilesReadSafely) {
  std::string odd = "[S]\n" + std::string(1 << 20, 'x') + "\n";
  // The length 4 keeps the NUL inside the value, which must be read back as two characters and not
  // end the text.
  odd += std::string("k=\0v", 4) + "\n[\n=\n\xFF\xFE";  // NUL, lone '[', lone '=', a stray BOM-like tail
  SetBytes(odd);
  EXPECT_EQ(Get(L"S", L"k"), std::wstring(L"\0v", 2));
  EXPECT_TRUE(Set(L"S", L"n", L"1"));
  EXPECT_EQ(Get(L"S", L"n"), L"1");
  // The long line of x has no '=', so asking for exactly that name finds no key and gives the
  // default.
  EXPECT_EQ(Get(L"S", std::wstring(1 << 20, L'x').c_str(), 255, L"-"), L"-");
}

TEST_F(Profile, OversizedFileIsLeftAlone) {
  const std::string big = "[S]\r\nk=v\r\n" + std::string(5 << 20, '\n');
  SetBytes(big);
  // The key stands at the very start, ahead of five MiB of blank lines. Getting the default shows
  // that the file is refused as a whole and not read in part.
  EXPECT_EQ(Get(L"S", L"k", 255, L"-"), L"-");
  // Writing on from a partial read would drop the rest of the file, so the write has to fail too.
  EXPECT_FALSE(Set(L"S", L"k", L"w"));
  EXPECT_EQ(Bytes().size(), big.size());
}

}  // namespace
