// The base of sub-records: placeholder copy rules, comparison and both
// persistent forms.
#include <gtest/gtest.h>

#include <iterator>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "entities/DBase.h"

using namespace SysEntity;
using vtest::FilerSeq;

namespace {

// Goes first in every block a record writes. A block marked one higher, 100011, is refused with
// eInvalidDwgVersion before any field is taken.
constexpr Adesk::UInt32 kVersion = 100010;

// SetId trims the name and refuses a blank one, so pass a name with visible text; a refused name
// would leave the record with its empty default.
CDBase MakeSub(const wchar_t* name, int inited, CDBase::ZelFileTypeDef type) {
  CDBase r;
  r.SetId(name);
  r.SetInited(inited);
  r.SetFileType(type);
  return r;
}

// Checks the three values one by one through the getters, because operator== ignores both the case
// of the name and the initialised flag and so would let such differences pass.
void ExpectSub(const CDBase& r, const wchar_t* name, int inited, CDBase::ZelFileTypeDef type) {
  EXPECT_EQ(r.GetId(), name);
  EXPECT_EQ(r.Inited(), inited);
  EXPECT_EQ(r.GetFileType(), type);
}

TEST(DBase, DefaultsAndSetId) {
  CDBase r;
  ExpectSub(r, L"", 1, CDBase::eFileTypeNone);
  // Blanks and tabs go at both ends, so "  TSS \t" is stored as "TSS".
  EXPECT_TRUE(r.SetId(L"  TSS \t"));
  EXPECT_EQ(r.GetId(), L"TSS");
  // Nothing is left of this text after trimming, so it is refused and the earlier name stands.
  EXPECT_FALSE(r.SetId(L"   "));
  EXPECT_EQ(r.GetId(), L"TSS");
}

// A source whose initialised flag is 0 is a placeholder: assignment takes
// nothing from it, a copy of it is a fresh record.
TEST(DBase, PlaceholdersAreNotCopied) {
  // Name and type differ from the source's and from the defaults, so the result shows whether
  // assignment took the source, left the target alone or reset it.
  const CDBase target = MakeSub(L"T", 1, CDBase::eFileHorton);
  struct {
    int sourceFlag;
    bool taken;
  } const cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
  // Any flag other than 0 counts as initialised, and it is copied as it is: 2 stays 2 and -1 stays
  // -1, neither is turned into 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sourceFlag);
    const CDBase source = MakeSub(L"S", c.sourceFlag, CDBase::eFileExtInflow);
    CDBase assigned = target;
    assigned = source;
    const CDBase copied(source);
    if (c.taken) {
      ExpectSub(assigned, L"S", c.sourceFlag, CDBase::eFileExtInflow);
      ExpectSub(copied, L"S", c.sourceFlag, CDBase::eFileExtInflow);
    } else {
      ExpectSub(assigned, L"T", 1, CDBase::eFileHorton);
      // The copy does not even carry the 0 over: it has the default flag 1, an empty name and no
      // file type.
      ExpectSub(copied, L"", 1, CDBase::eFileTypeNone);
    }
  }
}

TEST(DBase, EqualityIgnoresCaseAndTheFlag) {
  const CDBase base = MakeSub(L"Flow", 1, CDBase::eFileExtInflow);
  // The name differs in case and the flag is 0 against 1, yet the records are equal: only the name
  // without its case and the file type count.
  EXPECT_TRUE(base == MakeSub(L"FLOW", 0, CDBase::eFileExtInflow));
  EXPECT_FALSE(base == MakeSub(L"Flow", 1, CDBase::eFileDwfInflow));
  EXPECT_FALSE(base == MakeSub(L"TSS", 1, CDBase::eFileExtInflow));
  EXPECT_TRUE(base != MakeSub(L"TSS", 1, CDBase::eFileExtInflow));
}

// A derived record is destroyed through the base.
TEST(DBase, DestroysDerivedRecordsThroughTheBase) {
  // A member function of a local struct can reach only static locals of the enclosing function,
  // hence the static counter.
  static int destroyed = 0;
  struct Derived : CDBase {
    // With override this compiles only while the base destructor is virtual, which is what makes
    // the delete through CDBase* reach it.
    ~Derived() override { ++destroyed; }
  };
  CDBase* r = new Derived;
  delete r;
  EXPECT_EQ(destroyed, 1);
}

// --- Property exchange ------------------------------------------------------

TEST(DBaseExchange, RoundTrip) {
  // The flag is 0 on purpose: a missing flag loads as 1, so a flag lost on the way would show up.
  CDBase source = MakeSub(L"TSS", 0, CDBase::eFileDwfInflow);
  int stored = -1;
  const std::string xml = vtest::StoreRecordXml(source, L"Root", &stored);
  EXPECT_EQ(stored, 1);
  const size_t name = xml.find("sName"), inited = xml.find("bInited"), type = xml.find("eType");
  // The last key is checked first because npos is the largest size_t. With type known to be found,
  // name < inited < type also proves that the two earlier keys are there.
  ASSERT_NE(type, std::string::npos) << xml;
  EXPECT_LT(name, inited);
  EXPECT_LT(inited, type);

  CDBase loaded;
  EXPECT_EQ(vtest::LoadRecordXml(loaded, xml), 1);
  ExpectSub(loaded, L"TSS", 0, CDBase::eFileDwfInflow);
}

TEST(DBaseExchange, LoadingCases) {
  struct {
    const char* what;
    std::string xml;
    const wchar_t* name;
    int inited;
    CDBase::ZelFileTypeDef type;
  } const cases[] = {
      {"name trimmed", "<Root><sName>  N1 </sName><bInited>0</bInited><eType>5</eType></Root>", L"N1", 0,
       CDBase::eFileRdiiInflow},
      {"missing flag takes 1, missing values stay", "<Root><sName>N2</sName></Root>", L"N2", 1,
       CDBase::eFileGrnAmpt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The old flag is 0, so the 1 expected for a missing key can only come from loading, while the
    // type expected there is the old one left in place.
    CDBase r = MakeSub(L"old", 0, CDBase::eFileGrnAmpt);
    EXPECT_EQ(vtest::LoadRecordXml(r, c.xml), 1);
    ExpectSub(r, c.name, c.inited, c.type);
  }
  CDBase r;
  EXPECT_EQ(r.DoExchange(nullptr), 0);
}

// --- Drawing block ------------------------------------------------------------

TEST(DBaseDwg, WritesItsBlockAndReadsItBack) {
  const CDBase r = MakeSub(L"TSS", 0, CDBase::eFileTreatment);
  Acad::ErrorStatus es = Acad::eNotApplicable;
  const AcDbFilerValueList written = vtest::Written(r, &es);
  EXPECT_EQ(es, Acad::eOk);
  // The order is version, name, flag, kind; eFileTreatment is stored as the integer 10.
  EXPECT_TRUE(vtest::SameValues(written, FilerSeq().u32(kVersion).str(L"TSS").i32(0).i32(10)));

  CDBase back;
  AcDbMemFiler in(written);
  EXPECT_EQ(back.DwgInFields(&in), Acad::eOk);
  ExpectSub(back, L"TSS", 0, CDBase::eFileTreatment);
}

// An external or dry-weather inflow without a constituent name is the flow.
TEST(DBaseDwg, InflowNamesDefaultToFlow) {
  // The name stands before the kind in the block, so the rule can be applied only once the kind is
  // read. Two blanks with kind 4 trim to nothing and become "FLOW", while the same blanks with
  // kind 5 stay. Kinds 3 and 4 also trim a real name; the other kinds tested keep theirs
  // untouched.
  struct {
    int type;
    const wchar_t* stored;
    const wchar_t* name;
  } const cases[] = {
      {3, L"", L"FLOW"},   {4, L"  ", L"FLOW"},  {3, L" TSS ", L"TSS"},
      {5, L"  ", L"  "},   {0, L" a ", L" a "},  {-1, L"", L""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(i);
    CDBase r;
    AcDbMemFiler in = FilerSeq().u32(kVersion).str(c.stored).i32(1).i32(c.type).Filer();
    EXPECT_EQ(r.DwgInFields(&in), Acad::eOk);
    EXPECT_EQ(r.GetId(), c.name);
  }
}

TEST(DBaseDwg, DamagedAndNewerBlocks) {
  // FilerFailingAt counts reads from 1: version, name, flag. Failing at 3 therefore leaves the new
  // name "N" beside the old flag 2, since each field is stored as soon as it is read.
  const FilerSeq good = FilerSeq().u32(kVersion).str(L"N").i32(0).i32(4);
  struct {
    const char* what;
    AcDbMemFiler filer;
    Acad::ErrorStatus status;
    const wchar_t* name;
    int inited;
    CDBase::ZelFileTypeDef type;
  } cases[] = {
      {"newer version", FilerSeq().u32(100011).str(L"N").i32(0).i32(4).Filer(), Acad::eInvalidDwgVersion, L"old", 2,
       CDBase::eFileHorton},
      {"empty", FilerSeq().Filer(), Acad::eEndOfFile, L"old", 2, CDBase::eFileHorton},
      {"flag read fails", good.FilerFailingAt(3), Acad::eFilerError, L"N", 2, CDBase::eFileHorton},
      {"cut before the kind", FilerSeq().u32(kVersion).str(L"N").i32(0).Filer(), Acad::eEndOfFile, L"N", 0,
       CDBase::eFileHorton},
  };
  // Taken by non-const reference because reading moves the filer's position; each case's filer
  // serves one read.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDBase r = MakeSub(L"old", 2, CDBase::eFileHorton);
    EXPECT_EQ(r.DwgInFields(&c.filer), c.status);
    ExpectSub(r, c.name, c.inited, c.type);
  }
}

}  // namespace
