// Drainage branches: subwatershed entries, the branch's own questions, the
// upstream search over a small network, the owning row table and the data
// manager's branch operations.
#include <gtest/gtest.h>

#include <vector>

#include "BranchTesting.h"
#include "DataBranch.h"
#include "DataManager.h"
#include "Mfc/Exceptions.h"
#include "Support/DrawingBuilder.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"

namespace {

using namespace branchtest;

// An id of a database that no longer exists: not null, but not valid.
AcDbObjectId StaleId() {
  // The id is copied out before the builder is destroyed at the end of this function, so the
  // caller receives an id whose drawing has just gone.
  vtest::DrawingBuilder gone;
  return gone.Line({0, 0, 0}, {1, 0, 0});
}

// Drawing objects to stand for nodes, blocks and lines.
class BranchTest : public testing::Test {
 protected:
  // The tests need a distinct id from each call; the geometry doesn't matter, so every line may
  // lie on the same two points.
  AcDbObjectId Obj() { return b.Line({0, 0, 0}, {1, 0, 0}); }

  vtest::DrawingBuilder b;
};

// ---------------------------------------------------------------------------
// CSubwatershed

TEST_F(BranchTest, SubwatershedOutletAndDrainTo) {
  const AcDbObjectId outlet = Obj(), drain = Obj(), other = Obj(), stale = StaleId();
  const AcDbObjectId null;
  struct Case {
    const char* what;
    AcDbObjectId outlet, drain;
    AcDbObjectId getOutlet, getDrainTo;
    AcDbObjectId afterUpdateOutlet[2];   // fields 1 and 2 after UpdateOutlet(other)
    AcDbObjectId afterUpdateDrainTo[2];  // fields 1 and 2 after UpdateDrainTo(other)
  };
  // The fallback to the drain-to id depends on the outlet field being null. With a null outlet,
  // UpdateOutlet(other) therefore writes field 2, and GetDrainTo returns null because that id
  // already counts as the outlet. A stale outlet is not null, so there is no fallback and both
  // updates leave the entry as it was.
  const Case cases[] = {
      {"both valid", outlet, drain, outlet, drain, {other, drain}, {outlet, other}},
      {"outlet only", outlet, null, outlet, null, {other, null}, {outlet, null}},
      {"drain-to only: it serves as the outlet", null, drain, drain, null, {null, other}, {null, drain}},
      {"neither", null, null, null, null, {null, null}, {null, null}},
      {"stale outlet is no outlet, and hides the drain-to", stale, drain, null, null, {stale, drain}, {stale, drain}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CSubwatershed e = Entry(Obj(), c.outlet, c.drain);
    EXPECT_EQ(e.GetOutlet(), c.getOutlet);
    EXPECT_EQ(e.GetDrainTo(), c.getDrainTo);
    // Each update works on its own copy, so the second starts from the same entry as the first.
    CSubwatershed u = e;
    u.UpdateOutlet(other);
    EXPECT_EQ(u.m_idOutlet, c.afterUpdateOutlet[0]);
    EXPECT_EQ(u.m_idDrainTo, c.afterUpdateOutlet[1]);
    CSubwatershed d = e;
    d.UpdateDrainTo(other);
    EXPECT_EQ(d.m_idOutlet, c.afterUpdateDrainTo[0]);
    EXPECT_EQ(d.m_idDrainTo, c.afterUpdateDrainTo[1]);
  }

  // Clearing the outlet of a full entry leaves its drain-to id alone.
  CSubwatershed e = Entry(Obj(), outlet, drain);
  // Unlike the updates in the table this passes null, which is written as given instead of being
  // refused.
  e.UpdateOutlet(null);
  EXPECT_TRUE(e.m_idOutlet.isNull());
  EXPECT_EQ(e.m_idDrainTo, drain);
}

TEST_F(BranchTest, SubwatershedIdsAppendOnlyValidMembers) {
  const AcDbObjectId first = Obj(), block = Obj(), fifth = Obj();
  AcDbObjectIdArray ids = ToArray({first});
  // The outlet and drain-to ids are valid objects here but are not appended, and the null
  // reference line is skipped. Only the block and the fifth id join the one already in the array.
  Entry(block, Obj(), Obj(), AcDbObjectId(), fifth).GetIds(ids);
  EXPECT_EQ(ToIds(ids), (Ids{first, block, fifth}));
  // A stale block is left out, and its valid outlet is not taken in its place, so the count stays
  // at 3.
  Entry(StaleId(), Obj()).GetIds(ids);
  EXPECT_EQ(ids.length(), 3);
}

// ---------------------------------------------------------------------------
// CDataBranch

TEST_F(BranchTest, HoldsOutletsMembersAndBlocksButNotReferenceLines) {
  const AcDbObjectId outfall = Obj(), member = Obj(), block = Obj(), refLine = Obj(), fifth = Obj();
  CDataBranch br;
  br.m_arrOutletIds.append(outfall);
  br.m_arrMemberIds.append(member);
  AddEntry(br, Entry(block, member, AcDbObjectId(), refLine, fifth));

  struct Case {
    AcDbObjectId id;
    int held, outlet;
  };
  for (const Case& c : {Case{outfall, 1, 1}, Case{member, 1, 0}, Case{block, 1, 0}, Case{refLine, 0, 0},
                        Case{fifth, 0, 0}, Case{Obj(), 0, 0}}) {
    SCOPED_TRACE(testing::PrintToString(c.id));
    EXPECT_EQ(br.IsHaveId(c.id), c.held);
    // The set from HeldIds must agree with IsHaveId for the same id, since both answer whether the
    // branch holds it.
    EXPECT_EQ(br.HeldIds().count(c.id), static_cast<size_t>(c.held));
    EXPECT_EQ(br.ContainsOutLet(c.id), c.outlet);
  }
}

TEST_F(BranchTest, CombineAppendsKeepingDuplicatesAndIgnoresItself) {
  const AcDbObjectId o1 = Obj(), o2 = Obj(), m1 = Obj(), block = Obj();
  CDataBranch a;
  a.m_arrOutletIds.append(o1);
  a.m_arrMemberIds.append(m1);
  CDataBranch other;
  other.m_arrOutletIds.append(o2);
  other.m_arrOutletIds.append(o1);
  AddEntry(other, Entry(block, o2));
  other.m_arrMemberIds.append(m1);

  a.Combine(other);
  EXPECT_EQ(ToIds(a.m_arrOutletIds), (Ids{o1, o2, o1}));
  EXPECT_EQ(ToIds(a.m_arrMemberIds), (Ids{m1, m1}));
  ASSERT_EQ(a.m_arrSubwatersheds.GetSize(), 1);
  EXPECT_EQ(a.m_arrSubwatersheds[0].m_idSubcatch, block);

  // Appending the branch to itself would double the outlets to 6 and the entries to 2; the counts
  // must stay at 3 and 1.
  a.Combine(a);
  EXPECT_EQ(a.m_arrOutletIds.length(), 3);
  EXPECT_EQ(a.m_arrSubwatersheds.GetSize(), 1);
}

// Two outlets; J1 takes a chain (A <- B <- D) and a fan (C <- E, F); J2 takes
// G, and K by its drain-to id alone, while G and H drain onto each other.
class UpstreamTest : public BranchTest {
 protected:
  void SetUp() override {
    for (AcDbObjectId* id : {&O1, &O2, &J1, &J2, &A, &B, &C, &D, &E, &F, &G, &H, &K}) *id = Obj();
    CDataBranch& br = network;
    br.m_arrOutletIds.append(O1);
    br.m_arrOutletIds.append(O2);
    br.m_arrMemberIds.append(J1);
    br.m_arrMemberIds.append(J2);
    // The order of the entries matters: within one level the search lists blocks in this order.
    // The entry with a null block must not show up among J1's results, and G is entered twice to
    // close the cycle with H.
    for (const CSubwatershed& e : {Entry(A, J1), Entry(B, A), Entry(C, J1), Entry(AcDbObjectId(), J1), Entry(D, B),
                                   Entry(E, C), Entry(F, C), Entry(G, J2), Entry(H, G), Entry(G, H),
                                   Entry(K, AcDbObjectId(), J2)}) {
      AddEntry(br, e);
    }
  }

  Ids Upstream(AcDbObjectId node) {
    AcDbObjectIdArray out = ToArray({O1});  // emptied first
    // The result is 1 even when nothing drains to the node, because the tests that expect an empty
    // list come through here too.
    EXPECT_EQ(network.GetRefSubCatchEnts(node, out), 1);
    return ToIds(out);
  }

  AcDbObjectId O1, O2, J1, J2, A, B, C, D, E, F, G, H, K;
  CDataBranch network;
};

TEST_F(UpstreamTest, ListsEverySubcatchmentDrainingToTheNodeBreadthFirst) {
  // A and C drain straight to J1, then B follows from A and E and F from C, and last D from B. A
  // depth-first walk would put B and D ahead of C.
  EXPECT_EQ(Upstream(J1), (Ids{A, C, B, E, F, D}));
  EXPECT_EQ(Upstream(A), (Ids{B, D}));
  EXPECT_EQ(Upstream(C), (Ids{E, F}));
}

TEST_F(UpstreamTest, ACycleEndsAndADrainToIdServesAsOutlet) {
  EXPECT_EQ(Upstream(J2), (Ids{G, K, H}));
  // The node asked about is left out of its own list even when the cycle leads back to it.
  EXPECT_EQ(Upstream(H), (Ids{G}));  // G drains onto H, H back onto G: listed once
}

TEST_F(UpstreamTest, NothingDrainsToAnOutletOrAnUnknownNode) {
  EXPECT_EQ(Upstream(O1), Ids{});
  EXPECT_EQ(Upstream(Obj()), Ids{});
  // K's outlet field is null, but its drain-to id stands in for it, so a null node must not match
  // K.
  EXPECT_EQ(Upstream(AcDbObjectId()), Ids{});
}

// ---------------------------------------------------------------------------
// CStringMatrix

TEST(StringMatrix, OwnsItsRows) {
  // The rows are allocated with new because the matrix deletes them; the test must not delete them
  // itself.
  auto* row1 = new CStringArray;
  row1->Add(L"a");
  auto* row2 = new CStringArray;
  {
    CStringMatrix m;
    EXPECT_EQ(m.Add(row1), 0);
    EXPECT_EQ(m.Add(row2), 1);
    m.Add(row2);  // a row added twice is deleted once
    // A null row takes a slot as well, which makes the count 4 and index 3 the last valid one.
    m.Add(nullptr);
    EXPECT_EQ(m.GetCount(), 4);
    EXPECT_EQ(m.GetAt(0), row1);
    EXPECT_EQ(m.GetAt(0)->GetAt(0), L"a");
    EXPECT_THROW(m.GetAt(4), CInvalidArgException);
    EXPECT_THROW(m.GetAt(-1), CInvalidArgException);
  }  // the sanitizer build reports a leak or a second delete here
}

// ---------------------------------------------------------------------------
// The data manager's branches

class ManagerBranchTest : public BranchTest {
 protected:
  // Branches 0 to n-1, each told apart by one member of its own.
  void MakeBranches(int n) {
    for (int i = 0; i < n; ++i) {
      CDataBranch br;
      br.m_arrMemberIds.append(Obj());
      dm.m_arrDataBranch.Add(br);
    }
    // This copy keeps the marks by their first positions, so Mark(i) still works after branches
    // are merged or removed. The indices match only if the manager held no branches before the
    // call.
    original = dm.m_arrDataBranch;
  }
  AcDbObjectId Mark(int i) const { return original[i].m_arrMemberIds[0]; }
  // The marks of every branch, in order.
  std::vector<Ids> Marks() const {
    std::vector<Ids> out;
    for (const CDataBranch& br : dm.m_arrDataBranch) out.push_back(ToIds(br.m_arrMemberIds));
    return out;
  }
  static AcArray<int> Indices(const std::vector<int>& values) {
    AcArray<int> out;
    for (int v : values) out.append(v);
    return out;
  }

  // Declared before dm, so the sandbox is in place when the manager is constructed and is torn
  // down after it.
  vtest::Sandbox sandbox;  // the run options make the project data folder
  CDataManager dm;
  CArray<CDataBranch, CDataBranch&> original;
};

TEST_F(ManagerBranchTest, GetSetAndAdd) {
  MakeBranches(2);
  CDataBranch got;
  EXPECT_EQ(dm.GetBranchAt(1, got), 1);
  EXPECT_EQ(ToIds(got.m_arrMemberIds), Ids{Mark(1)});
  for (int index : {-1, 2}) EXPECT_EQ(dm.GetBranchAt(index, got), 0) << index;

  CDataBranch replacement;
  replacement.m_arrOutletIds.append(Obj());
  // An index out of range also returns 1, unlike GetBranchAt, so the marks have to be compared to
  // see that nothing was replaced.
  for (int index : {-1, 2}) EXPECT_EQ(dm.SetDataBranchAt(index, replacement), 1) << index;
  EXPECT_EQ(Marks(), (std::vector<Ids>{{Mark(0)}, {Mark(1)}}));
  EXPECT_EQ(dm.SetDataBranchAt(0, replacement), 1);
  // The replacement has an outlet but no members, so empty members show that the whole branch was
  // overwritten rather than merged.
  EXPECT_TRUE(dm.m_arrDataBranch[0].m_arrMemberIds.isEmpty());

  EXPECT_EQ(dm.AddDataBranch(replacement), 1);
  EXPECT_EQ(dm.m_arrDataBranch.GetSize(), 3);
  EXPECT_EQ(dm.ClearDataBranchArr(), 1);
  EXPECT_TRUE(dm.m_arrDataBranch.IsEmpty());
}

TEST_F(ManagerBranchTest, RemoveTakesTheBranchObjectsOutOfTheReferenceMapEraseDoesNot) {
  MakeBranches(3);
  const AcDbObjectId outfall = Obj(), elsewhere = Obj();
  dm.m_arrDataBranch[1].m_arrOutletIds.append(outfall);
  for (AcDbObjectId key : {Mark(0), Mark(1), outfall, elsewhere}) dm.m_mapRefEnts[key] = ToArray({Obj()});

  // Erasing drops the branch alone: the map keeps its 4 keys, including the mark of the erased
  // branch.
  dm.EraseBranchAt(0);
  EXPECT_EQ(dm.m_mapRefEnts.size(), 4u);
  EXPECT_EQ(Marks(), (std::vector<Ids>{{Mark(1)}, {Mark(2)}}));

  // Position 0 now holds the branch marked 1, which also has the outfall. Removing it takes both
  // keys out of the map, 4 down to 2, and leaves the keys of Mark(0) and the object outside any
  // branch.
  dm.RemoveBranchAt(0);
  EXPECT_EQ(Marks(), (std::vector<Ids>{{Mark(2)}}));
  EXPECT_EQ(dm.m_mapRefEnts.size(), 2u);
  EXPECT_EQ(dm.m_mapRefEnts.count(Mark(0)), 1u);
  EXPECT_EQ(dm.m_mapRefEnts.count(elsewhere), 1u);

  // One branch is left, so 1 and 5 lie past the end and are ignored, while a negative index
  // throws. Neither may touch the branches or the map.
  dm.EraseBranchAt(1);
  dm.RemoveBranchAt(5);
  EXPECT_EQ(dm.m_arrDataBranch.GetSize(), 1);
  EXPECT_THROW(dm.EraseBranchAt(-1), CInvalidArgException);
  EXPECT_THROW(dm.RemoveBranchAt(-1), CInvalidArgException);
  EXPECT_EQ(dm.m_arrDataBranch.GetSize(), 1);
  EXPECT_EQ(dm.m_mapRefEnts.size(), 2u);
}

TEST_F(ManagerBranchTest, FindsTheFirstBranchHoldingAnObject) {
  MakeBranches(3);
  const AcDbObjectId block = Obj();
  // Branch 1 holds the block through a subwatershed entry and branch 2 as a member; the lower
  // position wins whichever way it is held.
  AddEntry(dm.m_arrDataBranch[1], Entry(block, Mark(1)));
  dm.m_arrDataBranch[2].m_arrMemberIds.append(block);

  EXPECT_EQ(dm.FindInBranch(block), 1);
  EXPECT_EQ(dm.FindInBranch(Obj()), -1);
  // The array starts with other values to show that the call replaces its contents instead of
  // appending.
  AcArray<int> found = Indices({7, 8});
  dm.DistributeBranchStatistics(block, found);
  EXPECT_EQ(found, Indices({1}));
  dm.DistributeBranchStatistics(Obj(), found);
  EXPECT_TRUE(found.isEmpty());
}

TEST_F(ManagerBranchTest, MakeOneBranchSortsOutfallNodesIntoTheOutlets) {
  // The declarators are initialised from left to right, so the two nodes exist by the time the
  // pipe refers to them.
  const AcDbObjectId outfall = b.StructureNode(L"O1", 13), junction = b.PipeNode(L"J1"),
                     storage = b.StructureNode(L"S1", 31), pipe = b.CircularPipe(junction, outfall, 500, 50);
  CDataBranch br;
  br.m_arrMemberIds.append(pipe);
  EXPECT_EQ(dm.MakeOneBaranch(br, ToArray({pipe}), ToArray({junction, outfall, storage})), 1);
  EXPECT_EQ(ToIds(br.m_arrOutletIds), Ids{outfall});
  // The pipe already in the branch stays first, then come the nodes that are not outfalls, then
  // the pipe passed in. Nodes are added ahead of lines, and a repeated id is not filtered out.
  EXPECT_EQ(ToIds(br.m_arrMemberIds), (Ids{pipe, junction, storage, pipe}));

  // The 4 members are added to themselves and the 1 outlet is sorted back into the outlets, giving
  // 8 and 2. The arguments must be read as they stood before the call, although the arrays they
  // refer to are growing.
  EXPECT_EQ(dm.MakeOneBaranch(br, br.m_arrMemberIds, br.m_arrOutletIds), 1);  // its own arrays as arguments
  EXPECT_EQ(br.m_arrOutletIds.length(), 2);
  EXPECT_EQ(br.m_arrMemberIds.length(), 8);
}

TEST_F(ManagerBranchTest, CombineMergesIntoTheFirstListedBranch) {
  struct Case {
    const char* what;
    std::vector<int> indices;
    std::vector<std::vector<int>> result;  // the marks of each branch afterwards
  };
  // The first index is the target, and the others are merged from the end of the list backwards:
  // {1, 3, 4} yields 1, 4, 3 and {3, 4, 1} yields 3, 1, 4. In the latter case the target moves
  // from position 3 to 2, because branch 1 before it is removed.
  const Case cases[] = {
      {"ascending, target first", {1, 3, 4}, {{0}, {1, 4, 3}, {2}}},
      {"a single index", {3}, {{0}, {1}, {2}, {3}, {4}}},
      {"no index", {}, {{0}, {1}, {2}, {3}, {4}}},
      {"the target repeated is kept", {1, 3, 1}, {{0}, {1, 3}, {2}, {4}}},
      {"a repeated index is merged once", {1, 3, 3}, {{0}, {1, 3}, {2}, {4}}},
      {"indices name the positions before any removal", {3, 4, 1}, {{0}, {2}, {3, 1, 4}}},
      {"the target only", {2, 2}, {{0}, {1}, {2}, {3}, {4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // MakeBranches appends, so the array is emptied first to keep positions and marks in step for
    // each case.
    dm.m_arrDataBranch.RemoveAll();
    MakeBranches(5);
    dm.CombineBranchs(Indices(c.indices));
    std::vector<Ids> expected;
    for (const std::vector<int>& marks : c.result) {
      expected.emplace_back();
      for (int i : marks) expected.back().push_back(Mark(i));
    }
    EXPECT_EQ(Marks(), expected);
  }
}

TEST_F(ManagerBranchTest, CombineWithABadIndexChangesNothing) {
  MakeBranches(5);
  const std::vector<Ids> before = Marks();
  // With 5 branches, 5 is just past the end. It comes last in its list, so every index has to be
  // checked before the first merge; in the last list the target itself is bad.
  for (const AcArray<int>& indices : {Indices({1, 3, 5}), Indices({1, -1}), Indices({7, 1})}) {
    EXPECT_THROW(dm.CombineBranchs(indices), CInvalidArgException);
    EXPECT_EQ(Marks(), before);
  }
}

}  // namespace
