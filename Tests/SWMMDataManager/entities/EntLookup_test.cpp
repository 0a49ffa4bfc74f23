// Lookups over record arrays: by object id, by name, and merge-or-add.
#include <gtest/gtest.h>

#include "Mfc/Array.h"
#include "Support/Printers.h"
#include "Support/WorkingDatabase.h"
#include "entities/EntLookup.h"
#include "entities/Node.h"

using namespace SysEntity;

namespace {

struct NodesFixture : testing::Test {
  NodesFixture() {
    a = wdb.AddObject();
    b = wdb.AddObject();
    Add(AcDbObjectId(), L"N0");  // no drawing object
    Add(a, L"J1");
    Add(b, L"Junction-2");
    Add(a, L"J1dup");  // a later element with the same id
  }
  void Add(AcDbObjectId id, const wchar_t* name) {
    CEDNode n;
    if (!id.isNull()) n.SetObjectId(id);
    n.SetId(name);
    nodes.Add(n);
  }
  vtest::WorkingDatabase wdb;
  AcDbObjectId a, b;
  CArray<CEDNode, CEDNode&> nodes;
};

TEST_F(NodesFixture, FindEntById) {
  CString name = L"old";
  EXPECT_EQ(FindEntById(nodes, b, name), 2);
  EXPECT_EQ(name, L"Junction-2");
  EXPECT_EQ(FindEntById(nodes, a, name), 1);  // the first of equal ids
  EXPECT_EQ(name, L"J1");
  EXPECT_EQ(FindEntById(nodes, AcDbObjectId(), name), 0);  // a null id finds a null-id element
  EXPECT_EQ(name, L"N0");

  const AcDbObjectId other = wdb.AddObject();
  EXPECT_EQ(FindEntById(nodes, other, name), -1);
  EXPECT_EQ(name, L"");
  const CArray<CEDNode, CEDNode&> empty;
  name = L"old";
  EXPECT_EQ(FindEntById(empty, a, name), -1);
  EXPECT_EQ(name, L"");
}

TEST_F(NodesFixture, FindEntByName) {
  struct {
    const wchar_t* name;
    int index;
  } const cases[] = {
      {L"J1", 1},
      {L"j1", 1},  // case does not count
      {L"JUNCTION-2", 2},
      {L"J1 ", -1},  // nothing is trimmed
      {L" J1", -1},
      {L"", -1},
      {L"J", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << vplat::WideToUtf8(c.name) << '"');
    AcDbObjectId id = wdb.AddObject();  // set to null first
    const int index = FindEntByName(nodes, c.name, id);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(FindEntByName(nodes, c.name), c.index);
    EXPECT_EQ(id, c.index < 0 ? AcDbObjectId() : nodes[c.index].GetObjectId());
  }
}

// A record of the kind MergeOrAddEnt serves: a name and a merge.
struct Solution {
  CString name;
  int merged = 0;
  CString GetName() const { return name; }
  void Merge(const Solution& other) { merged += other.merged + 1; }
};

TEST(EntLookup, MergeOrAddEnt) {
  CArray<Solution, Solution&> solutions;
  MergeOrAddEnt(Solution{L"方案A", 0}, solutions);  // an empty array appends
  ASSERT_EQ(solutions.GetSize(), 1);

  MergeOrAddEnt(Solution{L"Plan", 0}, solutions);
  MergeOrAddEnt(Solution{L"PLAN", 4}, solutions);  // same name in other case: merged
  ASSERT_EQ(solutions.GetSize(), 2);
  EXPECT_EQ(solutions[1].name, L"Plan");
  EXPECT_EQ(solutions[1].merged, 5);

  MergeOrAddEnt(Solution{L"Plan ", 0}, solutions);  // a trailing blank is another name
  ASSERT_EQ(solutions.GetSize(), 3);
  EXPECT_EQ(solutions[0].merged, 0);
}

}  // namespace
