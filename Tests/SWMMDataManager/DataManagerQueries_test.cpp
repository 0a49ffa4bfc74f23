// The data manager's queries: listing and finding items by kind, name and
// object, checking and changing names, the defaults, and the id lists and
// maps kept for the drawing side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BranchTesting.h"
#include "DataManager.h"
#include "DataManagerKinds.h"
#include "SWMMDataManager/services/SysDataTesting.h"
#include "Support/DrawingBuilder.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "services/SysData.h"

namespace {

using namespace SysEntity;
using namespace branchtest;

// Appends a record that carries just a name and an object id. Library records take the default
// null id, as they have no object in the drawing.
template <class T, class ARG>
void AddNamed(CArray<T, ARG>& records, const CString& name, AcDbObjectId id = AcDbObjectId()) {
  T record;
  record.SetId(name);
  record.SetObjectId(id);
  records.Add(record);
}

// Fixture with an empty data manager that starts without a library. Tests that need one fill `lib`
// first and attach it by setting `dm.m_pSysData`, so behaviour before and after attaching can be
// compared within one test.
class QueriesTest : public testing::Test {
 protected:
  // The library is reached through a global pointer and outlives the fixture, so records added by
  // one test would turn up in the next if they were not cleared here.
  void TearDown() override { lib.CleanData(); }

  // Draws a new line on each call, so each id is distinct. Besides standing for network objects,
  // these ids serve as junk put into output arguments to show that a query overwrites them.
  AcDbObjectId Obj() { return b.Line({0, 0, 0}, {1, 0, 0}); }
  // Adds a drawn record named `name` to the array; its object id.
  template <class T, class ARG>
  AcDbObjectId Add(CArray<T, ARG>& records, const CString& name) {
    const AcDbObjectId id = Obj();
    AddNamed(records, name, id);
    return id;
  }
  // Lists the names of a kind as one comma-joined string, dropping the ids. The default branch of
  // -1 means no branch filter.
  std::wstring Names(ZelTypeDef kind, int nBranch = -1) const {
    CStringArray names;
    dm.GetTypeEnts(kind, names, nBranch);
    return systest::Joined(names);
  }
  // Appends a branch; its index is the number of branches added before it. Subcatchments go in as
  // entries, apart from the member ids that hold nodes and storages.
  void AddBranch(const Ids& members, const std::vector<CSubwatershed>& entries = {}) {
    CDataBranch br;
    br.m_arrMemberIds = ToArray(members);
    for (const CSubwatershed& e : entries) AddEntry(br, e);
    dm.m_arrDataBranch.Add(br);
  }

  // Declared first so that it is set up before the data manager and torn down after it.
  vtest::Sandbox sandbox;  // the run options make the project data folder
  vtest::DrawingBuilder b;
  CDataManager dm;
  CSysData& lib = *AfxGetSysData();
};

// ---------------------------------------------------------------------------
// Listing

TEST_F(QueriesTest, ListsTheItemsOfEveryNetworkKindInOrder) {
  const ZelTypeDef kinds[] = {eNode, eOutfall, eStorage, eDivider, eLink, ePump, eOrifice,
                              eWeir, eTOutlet, eGage, eSubcatch, eSubcatchWS, eSubcatchJS};
  // The manager is not emptied between kinds, so a count of 2 also shows that items of the kinds
  // handled earlier do not leak into the list.
  for (ZelTypeDef kind : kinds) {
    SCOPED_TRACE(kind);
    // The kind number in the name makes a list taken from the wrong array visible in the
    // comparison.
    const CString first = CString(L"k") + std::to_wstring(kind).c_str() + L"a";
    Ids added;
    // The lambda is generic because each kind's array holds another record type. The braces
    // evaluate the two `Add` calls left to right, which keeps `added` in array order. A kind
    // without an array ends the test here.
    ASSERT_TRUE(VisitKindArray(dm, kind, [&](auto& records) {
      added = {Add(records, first), Add(records, L"second")};
    }));
    // Both output arrays start with a leftover, so the exact comparisons below fail if the query
    // appends instead of starting afresh.
    CStringArray names;
    names.Add(L"left over");
    AcDbObjectIdArray ids = ToArray({Obj()});
    EXPECT_EQ(dm.GetTypeEnts(kind, names, ids, -1), 2);
    EXPECT_EQ(systest::Joined(names), first.str() + L",second");
    EXPECT_EQ(ToIds(ids), added);
  }
}

TEST_F(QueriesTest, LeavesOutReferencingStoragesAndFiltersByBranch) {
  const AcDbObjectId s1 = Add(dm.m_arrStorage, L"S1"), s2 = Add(dm.m_arrStorage, L"S2"),
                     s3 = Add(dm.m_arrStorage, L"S3");
  // The map runs from the referencing storage to its base, so S2 is the one left out and S1 stays
  // listed.
  dm.m_mapStoRefToBase[s2] = s1;
  const AcDbObjectId j1 = Add(dm.m_arrNode, L"J1");
  Add(dm.m_arrNode, L"J2");
  const AcDbObjectId a = Add(dm.m_arrSubcatchYS, L"A");
  Add(dm.m_arrSubcatchYS, L"B");
  // Branch 0 knows A only through its entry, not through the member ids, and still lists it below:
  // subcatchments are filtered by entries, nodes and storages by members. Branch 1 is empty.
  AddBranch({s2, s3, j1}, {Entry(a, j1)});
  AddBranch({});

  EXPECT_EQ(Names(eStorage), L"S1,S3");
  EXPECT_EQ(Names(eStorage, 0), L"S3") << "a referencing storage stays out within its branch too";
  EXPECT_EQ(Names(eNode, 0), L"J1");
  EXPECT_EQ(Names(eSubcatch, 0), L"A");
  EXPECT_EQ(Names(eNode, 1), L"");
  CStringArray names;
  AcDbObjectIdArray ids;
  // Two branches exist, so index 2 is just past the end and gives an empty list, not the
  // unfiltered one.
  EXPECT_EQ(dm.GetTypeEnts(eNode, names, ids, 2), 0) << "no such branch";
  EXPECT_TRUE(ids.isEmpty());
  // Any negative index tried here behaves like -1 and switches the filter off.
  EXPECT_EQ(Names(eNode, -5), L"J1,J2");
}

TEST_F(QueriesTest, LibraryKindsComeFromTheLibraryWithNullIds) {
  AddNamed(lib.m_arrPollut, L"TSS");
  AddNamed(lib.m_arrPollut, L"COD");
  EXPECT_EQ(Names(ePollut), L"") << "no library attached";

  dm.m_pSysData = &lib;
  CStringArray names;
  AcDbObjectIdArray ids = ToArray({Obj()});
  // Branch 7 does not exist, yet both pollutants are listed, because library items belong to no
  // branch.
  EXPECT_EQ(dm.GetTypeEnts(ePollut, names, ids, 7), 2) << "no branch filter";
  EXPECT_EQ(systest::Joined(names), L"TSS,COD");
  // One null id per name keeps the two output arrays the same length, so an index into one stays
  // usable in the other.
  EXPECT_EQ(ToIds(ids), (Ids{AcDbObjectId(), AcDbObjectId()}));
  EXPECT_EQ(Names(eConduit), L"");
}

TEST_F(QueriesTest, GetTypeEntGivesTheIndexInTheListAndTheId) {
  const AcDbObjectId s1 = Add(dm.m_arrStorage, L"S1"), s2 = Add(dm.m_arrStorage, L"S2"),
                     s3 = Add(dm.m_arrStorage, L"S3");
  dm.m_mapStoRefToBase[s2] = s1;
  AcDbObjectId id = Obj();
  // The result is the position in the filtered list, not in the storage array: S3 is at 2 in the
  // array but at 1 in the list S1,S3. It must therefore not be used to index `m_arrStorage`.
  EXPECT_EQ(dm.GetTypeEnt(eStorage, L"s3", id), 1);
  EXPECT_EQ(id, s3);
  EXPECT_EQ(dm.GetTypeEnt(eStorage, L"S2", id), -1) << "not listed";
  EXPECT_TRUE(id.isNull());

  dm.m_pSysData = &lib;
  AddNamed(lib.m_arrCurvePump, L"P-curve");
  id = Obj();
  EXPECT_EQ(dm.GetTypeEnt(eCurvePump, L"p-CURVE", id), 0);
  // A library item that is found also gives a null id, so the index, not the id, tells a hit from
  // a miss.
  EXPECT_TRUE(id.isNull());
}

// ---------------------------------------------------------------------------
// Finding nodes and links

TEST_F(QueriesTest, FindsNodesAndLinksOfEveryArrayOfTheirFamily) {
  // One expected hit. `index` is the position within the array of that kind, so it means nothing
  // without `kind`.
  struct Case {
    ZelTypeDef kind;
    const wchar_t* name;
    int index;
    AcDbObjectId id;
  };
  std::vector<Case> nodes, links;
  // Takes position 0 so that J1 sits at 1 and an index other than zero gets tested; OT0 does the
  // same for outlets below.
  Add(dm.m_arrNode, L"J0");
  nodes.push_back({eNode, L"J1", 1, Add(dm.m_arrNode, L"J1")});
  nodes.push_back({eOutfall, L"O1", 0, Add(dm.m_arrOutfall, L"O1")});
  Add(dm.m_arrOutfall, L"J1");  // a junction of that name comes first
  nodes.push_back({eStorage, L"S1", 0, Add(dm.m_arrStorage, L"S1")});
  nodes.push_back({eDivider, L"D1", 0, Add(dm.m_arrDivider, L"D1")});
  links.push_back({eLink, L"C1", 0, Add(dm.m_arrLink, L"C1")});
  links.push_back({ePump, L"P1", 0, Add(dm.m_arrPump, L"P1")});
  links.push_back({eOrifice, L"OR1", 0, Add(dm.m_arrOrifice, L"OR1")});
  links.push_back({eWeir, L"W1", 0, Add(dm.m_arrWeir, L"W1")});
  Add(dm.m_arrOutlet, L"OT0");
  links.push_back({eTOutlet, L"OT1", 1, Add(dm.m_arrOutlet, L"OT1")});

  // Looks up each item twice, by lower-cased name and by object id, and expects the same index and
  // kind from both. It then asks the other family for the same id, which must miss.
  const auto check = [&](const std::vector<Case>& cases, bool nodeFamily) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::PrintToString(CString(c.name)));
      CString lower(c.name);
      lower.MakeLower();
      AcDbObjectId id;
      ZelTypeDef kind = kNoType;
      CString name;
      ZelTypeDef kindById = kNoType;
      if (nodeFamily) {
        EXPECT_EQ(dm.FindNodeGroupEnt(lower, id, kind), c.index);
        EXPECT_EQ(dm.FindNodeGroupEnt(c.id, name, kindById), c.index);
        EXPECT_EQ(dm.FindPipeGroupEnt(c.id, name), -1) << "not a link";
      } else {
        EXPECT_EQ(dm.FindPipeGroupEnt(lower, id, kind), c.index);
        EXPECT_EQ(dm.FindPipeGroupEnt(c.id, name, kindById), c.index);
        EXPECT_EQ(dm.FindNodeGroupEnt(c.id, name), -1) << "not a node";
      }
      EXPECT_EQ(id, c.id);
      EXPECT_EQ(kind, c.kind);
      EXPECT_EQ(kindById, c.kind);
    }
  };
  check(nodes, true);
  check(links, false);

  // The outputs start with a real id and a real kind, so the checks show that a failed lookup
  // resets them instead of leaving old values behind.
  AcDbObjectId id = Obj();
  ZelTypeDef kind = eNode;
  EXPECT_EQ(dm.FindNodeGroupEnt(L"C1", id, kind), -1);
  EXPECT_TRUE(id.isNull());
  EXPECT_EQ(kind, kNoType);
  CString name = L"x";
  kind = eNode;
  EXPECT_EQ(dm.FindPipeGroupEnt(Obj(), name, kind), -1);
  EXPECT_EQ(name, L"");
  EXPECT_EQ(kind, kNoType);
  // The overloads without a kind argument return the same indexes as those with one.
  EXPECT_EQ(dm.FindPipeGroupEnt(L"W1", id), 0);
  EXPECT_EQ(dm.FindNodeGroupEnt(nodes[0].id, name), 1);
  EXPECT_EQ(name, L"J1");
}

// ---------------------------------------------------------------------------
// Names

TEST_F(QueriesTest, ValidNamesOverNetworkAndLibraryKinds) {
  Add(dm.m_arrNode, L"J1");
  Add(dm.m_arrNode, L"J2");
  AddNamed(lib.m_arrPollut, L"TSS");
  AddNamed(lib.m_arrTimeSeries, L"R1");
  // `nSelf` is the position of the item being named, which is skipped in the search for a clash;
  // -1 stands for a new item. J1 at position 0 passes with 0 but clashes with 1.
  struct Case {
    ZelTypeDef kind;
    const wchar_t* name;
    int nSelf;
    int valid;
  };
  const auto run = [&](std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::PrintToString(CString(c.name)) + " kind " + std::to_string(c.kind) + " self " +
                   std::to_string(c.nSelf));
      EXPECT_EQ(dm.CheckIsValidName(c.kind, c.name, c.nSelf), c.valid);
    }
  };
  run({
      {eNode, L"J3", -1, 1},
      {eNode, L"j1", -1, 0},   // ignoring case
      {eNode, L"J1", 0, 1},    // its own position
      {eNode, L"J1", 1, 0},
      {eNode, L"J2 \t", -1, 0},  // trailing white space is not stored, so not a new name
      {eNode, L"", -1, 1},
      {eOutfall, L"J1", -1, 1},  // each kind has its own names
      {ePollut, L"tss", -1, 1},  // no library attached: no items to clash with
  });

  // With the library attached, the same "tss" that passed above now clashes with TSS.
  dm.m_pSysData = &lib;
  run({
      {ePollut, L"tss", -1, 0},
      {ePollut, L"TSS", 0, 1},
      {eTimeSeries, L"R1", 0, 1},
      {eTSFlowGross, L"r1", -1, 0},  // one name space for all series, though no direct-inflow series exists
  });
  // The joint list is now R1 at 0 and F1 at 1, although F1 is at 0 in its own array. `nSelf` for a
  // series has to be counted over the joint list, or an item would clash with itself.
  AddNamed(lib.m_arrTSFlowGross, L"F1");
  run({
      {eTimeSeries, L"f1", -1, 0},
      {eTSFlowGross, L"F1", 1, 1},  // its position in the joint list: rainfall series first
      {eTSFlowGross, L"F1", 0, 0},
      {eTSFlowGross, L"R1", 1, 0},
  });
}

TEST_F(QueriesTest, ChangeEntNameRenamesOnlyTheItemItself) {
  Add(dm.m_arrNode, L"J1");
  Add(dm.m_arrNode, L"J2");
  Add(dm.m_arrLink, L"C1");
  // The link's end names refer to the nodes renamed below, to show whether renaming follows such
  // references.
  dm.m_arrLink[0].SetStNode(L"J1");
  dm.m_arrLink[0].SetEndNode(L"J2");
  Add(dm.m_arrSubcatchWS, L"W1");
  AddNamed(lib.m_arrPollut, L"TSS");
  AddNamed(lib.m_arrTimeSeries, L"R1");
  AddNamed(lib.m_arrTSFlowGross, L"F1");
  AddNamed(lib.m_arrUnderSurface, L"屋面");

  // Without a library the call refuses even a node's rename, although nodes are held by the
  // manager itself.
  EXPECT_EQ(dm.ChangeEntName(eNode, L"J1", L"J3"), 0) << "no library attached";
  EXPECT_EQ(Names(eNode), L"J1,J2");

  dm.m_pSysData = &lib;
  struct Case {
    ZelTypeDef kind;
    const wchar_t* oldName;
    const wchar_t* newName;
    int result;
    const wchar_t* namesAfter;
  };
  // The rows run in order on the same data, so each starts from the names the previous ones left;
  // J3 in the second row exists because the first renamed J1. A result of 1 means no clash, not
  // that something changed: several rows return 1 and leave the list as it was.
  const Case cases[] = {
      {eNode, L"j1", L"J3", 1, L"J3,J2"},
      {eNode, L"J3", L"j2", 0, L"J3,J2"},      // taken
      {eNode, L"J3", L"J2  ", 0, L"J3,J2"},    // taken once its blanks are cut
      {eNode, L"J3", L"j3", 1, L"j3,J2"},      // another letter case of its own name
      {eNode, L"nobody", L"J9", 1, L"j3,J2"},  // no item of that name
      {eNode, L"J2", L"  ", 1, L"j3,J2"},      // an empty name is not stored
      {eSubcatchWS, L"W1", L"W2", 1, L"W1"},   // plots keep their names
      {ePollut, L"TSS", L"SS", 1, L"SS"},
      {eUnderSurface, L"屋面", L"顶", 1, L"屋面"},
      {eTSFlowGross, L"F1", L"r1", 0, L"F1"},  // a rainfall series has it
      {eTimeSeries, L"R1", L"F1", 0, L"R1"},
      {eTSFlowGross, L"F1", L"F2", 1, L"F2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(CString(c.oldName)) + " to " + testing::PrintToString(CString(c.newName)));
    EXPECT_EQ(dm.ChangeEntName(c.kind, c.oldName, c.newName), c.result);
    EXPECT_EQ(Names(c.kind), c.namesAfter);
  }
  // The node went from J1 to J3 to j3 while the link still says J1, so `ChangeEntName` alone
  // leaves link ends pointing at a name that is gone.
  EXPECT_EQ(dm.m_arrLink[0].GetStNode(), L"J1") << "references keep the old name";
  EXPECT_EQ(dm.m_arrLink[0].GetEndNode(), L"J2");
}

// ---------------------------------------------------------------------------
// Defaults

TEST_F(QueriesTest, DefaultGageTakesTheGagesOwnSpelling) {
  Add(dm.m_arrGage, L"Gage1");
  Add(dm.m_arrGage, L"Gage2");
  // The lookup ignores case and trailing blanks, and what gets stored is the gage's own name, not
  // the text passed in.
  EXPECT_EQ(dm.SetDefaultGage(L"gAGE2  "), 1);
  EXPECT_EQ(dm.GetDefaultGage(), L"Gage2");
  // An unknown gage is refused and the earlier default stays.
  EXPECT_EQ(dm.SetDefaultGage(L"Gage3"), 0);
  EXPECT_EQ(dm.GetDefaultGage(), L"Gage2");
}

TEST_F(QueriesTest, DefaultControlSchemeIsFoundInTheLibraryIgnoringCase) {
  AddNamed(lib.m_arrCtrlScheme, L"Plan A");
  AddNamed(lib.m_arrCtrlScheme, L"Plan B");
  // Unlike the default gage, the scheme name is stored as typed and without a check. The search
  // happens in `GetDefaultCtrl`, which is why attaching the library later is enough to find it.
  dm.SetDefaultCtrl(L"plan b");
  EXPECT_EQ(dm.GetDefaultCtrlName(), L"plan b");
  EXPECT_EQ(dm.GetDefaultCtrl(), nullptr) << "no library attached";

  dm.m_pSysData = &lib;
  // Comparing addresses shows that the result points into the library's own array and is not a
  // copy, so changes to that array can invalidate it.
  EXPECT_EQ(dm.GetDefaultCtrl(), &lib.m_arrCtrlScheme[1]);
  dm.SetDefaultCtrl(L"Plan C");
  EXPECT_EQ(dm.GetDefaultCtrl(), nullptr);
  // A null name is accepted and clears the default to an empty string.
  dm.SetDefaultCtrl(nullptr);
  EXPECT_EQ(dm.GetDefaultCtrlName(), L"");
  EXPECT_EQ(dm.GetDefaultCtrl(), nullptr);
}

TEST_F(QueriesTest, ControlSchemesReplaceTheLibrarysOnlyWithALibrary) {
  AddNamed(lib.m_arrCtrlScheme, L"Old");
  CArray<CEDCtrlScheme> schemes;
  AddNamed(schemes, L"New1");
  AddNamed(schemes, L"New2");
  EXPECT_EQ(dm.setCtrlStrArr(schemes), 0);
  EXPECT_EQ(systest::Ids(lib.m_arrCtrlScheme), L"Old");

  dm.m_pSysData = &lib;
  EXPECT_EQ(dm.setCtrlStrArr(schemes), 1);
  EXPECT_EQ(systest::Ids(lib.m_arrCtrlScheme), L"New1,New2");
  // The source is the very array being replaced, so emptying the target before copying would lose
  // both schemes.
  EXPECT_EQ(dm.setCtrlStrArr(lib.m_arrCtrlScheme), 1);
  EXPECT_EQ(systest::Ids(lib.m_arrCtrlScheme), L"New1,New2");
}

// ---------------------------------------------------------------------------
// Id lists and maps

TEST_F(QueriesTest, ShownAndGageObjectLists) {
  const AcDbObjectId a = Obj(), c = Obj();
  EXPECT_EQ(dm.SetShowEnts(ToArray({a})), 1);
  dm.AddShowEnts(ToArray({c, a}));
  // Appends the list to itself: a,c,a becomes six ids. Duplicates are kept, and the copying has to
  // cope with a source that grows.
  dm.AddShowEnts(dm.m_arrShowEnts);
  AcDbObjectIdArray out = ToArray({Obj()});
  EXPECT_EQ(dm.GetShowEnts(out), 6);
  EXPECT_EQ(ToIds(out), (Ids{a, c, a, a, c, a}));
  EXPECT_EQ(dm.ClearArrShowEnts(), 1);
  EXPECT_EQ(dm.GetShowEnts(out), 0);

  Add(dm.m_arrGage, L"G1");
  // Returns the number of ids stored and, as a side effect, empties the gage records, so G1 is
  // gone afterwards.
  EXPECT_EQ(dm.setGageEnts(ToArray({a, c})), 2);
  EXPECT_EQ(ToIds(dm.m_arrGageEnts), (Ids{a, c}));
  EXPECT_TRUE(dm.m_arrGage.IsEmpty());
}

TEST_F(QueriesTest, ReferencedObjectsByKind) {
  const AcDbObjectId group = Obj(), m1 = Obj(), m2 = Obj(), other = Obj();
  EXPECT_EQ(dm.InsertMapRefEnt(group, ToArray({m1, m2})), 1);
  EXPECT_EQ(dm.InsertMapRefEnt(group, ToArray({other})), 1);  // the old array stays
  const AcDbObjectId base = Obj(), referencing = Obj();
  dm.m_mapStoRefToBase[referencing] = base;
  const AcDbObjectId block = Obj(), refLine = Obj(), fifth = Obj(), block2 = Obj(), node = Obj();
  // The last two arguments of `Entry` are the objects a subcatchment refers to. For block2, branch
  // 0 gives just `fifth` and branch 1 gives just `refLine`; the earlier branch wins and the two
  // are not merged.
  AddBranch({}, {Entry(block2, node, AcDbObjectId(), AcDbObjectId(), fifth)});
  AddBranch({}, {Entry(block, node, AcDbObjectId(), refLine, fifth), Entry(block2, node, AcDbObjectId(), refLine)});

  struct Case {
    ZelTypeDef kind;
    AcDbObjectId id;
    Ids refs;
  };
  const Case cases[] = {
      {eNode, group, {m1, m2}},
      {eLink, group, {m1, m2}},
      {eStorage, group, {}},  // storage units look only at the storage references
      {eStorage, referencing, {base}},
      {eStorage, base, {}},
      {eSubcatch, block, {refLine, fifth}},
      {eSubcatch, block2, {fifth}},  // the first entry of the block decides
      {eSubcatch, group, {}},
      {eNode, other, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.id) + " kind " + std::to_string(c.kind));
    // Starts with an unrelated id, which must be gone even when the query finds nothing.
    AcDbObjectIdArray out = ToArray({other});
    EXPECT_EQ(dm.GetRefEnts(c.kind, c.id, out), c.refs.empty() ? 0 : 1);
    EXPECT_EQ(ToIds(out), c.refs);
  }

  AcDbObjectIdArray out = ToArray({block2, other, block});
  // The same array is input and output, so the ids have to be read before the result is cleared.
  // block2 adds `fifth`, `other` adds nothing, block adds `refLine` and `fifth`; the repeated id
  // stays.
  EXPECT_EQ(dm.GetRefEnts(eSubcatch, out, out), 1);
  EXPECT_EQ(ToIds(out), (Ids{fifth, refLine, fifth}));
  EXPECT_EQ(dm.GetRefEnts(eNode, ToArray({other}), out), 0);
  EXPECT_TRUE(out.isEmpty());

  EXPECT_EQ(dm.ClearMapRefEnts(), 1);
  EXPECT_TRUE(dm.m_mapRefEnts.empty());
}

TEST_F(QueriesTest, DirectLinkPartners) {
  CMap<CString, LPCWSTR, CString, LPCWSTR> links;
  links.SetAt(L"J1", L"J2");
  links.SetAt(L"A", L"B");
  // An entry from before the call; the count of 2 below shows that the map is replaced, not
  // merged.
  dm.m_mapDirectLinkEnts.SetAt(L"old", L"gone");
  EXPECT_EQ(dm.SetDirectLinkEnts(links), 1);
  EXPECT_EQ(dm.m_mapDirectLinkEnts.GetCount(), 2);
  // Passing the manager's own map must not empty it before it is copied.
  EXPECT_EQ(dm.SetDirectLinkEnts(dm.m_mapDirectLinkEnts), 1);
  EXPECT_EQ(dm.m_mapDirectLinkEnts.GetCount(), 2);

  // With `exactOnly` set, the name must match a key in exact case, so J2, which is only a value,
  // is not found. Without it, case is ignored and both directions are searched: j2 leads back to
  // J1.
  struct Case {
    const wchar_t* name;
    int exactOnly;
    int found;
    const wchar_t* partner;
  };
  const Case cases[] = {
      {L"J1", 1, 1, L"J2"}, {L"j1", 1, 0, L"?"}, {L"j1", 0, 1, L"J2"}, {L"j2", 0, 1, L"J1"},
      {L"J2", 1, 0, L"?"},  {L"b", 0, 1, L"A"},  {L"J3", 0, 0, L"?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(CString(c.name)));
    // On a miss the partner keeps this value, unlike the node and link lookups, which clear their
    // outputs.
    CString partner = L"?";
    EXPECT_EQ(dm.GetConnectNodeName(c.name, partner, c.exactOnly), c.found);
    EXPECT_EQ(partner, c.partner);
  }
}

TEST_F(QueriesTest, PipeDirections) {
  AcDbObjectId along = Obj(), against = Obj(), unknown = Obj(), absent = Obj();
  // Direction 1 counts as not reversed, while 2 and 0 both count as reversed. A pipe missing from
  // the map is not reversed, so storing 0 for a pipe differs from leaving it out.
  std::map<AcDbObjectId, Pipe::FlowDirection> directions{
      {along, static_cast<Pipe::FlowDirection>(1)},
      {against, static_cast<Pipe::FlowDirection>(2)},
      {unknown, static_cast<Pipe::FlowDirection>(0)},
  };
  EXPECT_EQ(dm.SetMapPipeDirect(directions), 1);
  EXPECT_EQ(dm.IsLinkReversed(along), 0);
  EXPECT_EQ(dm.IsLinkReversed(against), 1);
  EXPECT_EQ(dm.IsLinkReversed(unknown), 1);
  EXPECT_EQ(dm.IsLinkReversed(absent), 0);
}

TEST_F(QueriesTest, StorageReferencesKeepTheFirstBaseInKeyOrder) {
  const AcDbObjectId base1 = Obj(), base2 = Obj(), r1 = Obj(), r2 = Obj(), r3 = Obj(), stale = Obj();
  dm.m_mapStoRefToBase[stale] = base1;
  // r1 is listed under both bases. The map is walked in key order, so base1 claims it although
  // base2 is written first here. This relies on lines drawn earlier having smaller ids.
  std::map<AcDbObjectId, AcDbObjectIdArray> bases{{base2, ToArray({r3, r1})}, {base1, ToArray({r2, r1})}};
  EXPECT_EQ(dm.setMapStoRef(bases), 1);
  EXPECT_EQ(dm.m_mapStoRefToBase,
            (std::map<AcDbObjectId, AcDbObjectId>{{r1, base1}, {r2, base1}, {r3, base2}}));
  EXPECT_EQ(bases.size(), 2u);

  // The old content of `out` is replaced. The result is 0 even though the map was filled, so it
  // cannot be read as a count or as success.
  std::map<AcDbObjectId, AcDbObjectId> out{{base1, base2}};
  EXPECT_EQ(dm.getMapStorageRefToBase(out), 0);
  EXPECT_EQ(out, dm.m_mapStoRefToBase);
  AcDbObjectIdArray refs = ToArray({base1});
  // Returns the number of referencing storages and lists them in key order, again dropping what
  // the array held.
  EXPECT_EQ(dm.GetRefStoIdArr(refs), 3);
  EXPECT_EQ(ToIds(refs), (Ids{r1, r2, r3}));
}

TEST_F(QueriesTest, SubcatchmentOutletAndDrainToFromTheBranches) {
  const AcDbObjectId full = Obj(), drainOnly = Obj(), outletOnly = Obj(), absent = Obj();
  const AcDbObjectId n1 = Obj(), n2 = Obj(), n3 = Obj();
  // The second argument of `Entry` is the outlet node, the third the drain-to node. The second
  // entry for `full`, in the next branch, must be ignored in favour of this one.
  AddBranch({}, {Entry(full, n1, n2), Entry(drainOnly, AcDbObjectId(), n3)});
  AddBranch({}, {Entry(outletOnly, n3), Entry(full, n3, n3)});

  struct Case {
    AcDbObjectId block;
    AcDbObjectId outlet, drainTo;
  };
  // The fallback goes one way: without an outlet the drain-to node n3 is given as the outlet, but
  // without a drain-to node the outlet is not used in its place. Misses return 0 with a null id.
  for (const Case& c : {Case{full, n1, n2}, Case{drainOnly, n3, {}}, Case{outletOnly, n3, {}}, Case{absent, {}, {}}}) {
    SCOPED_TRACE(testing::PrintToString(c.block));
    AcDbObjectId node = Obj();
    EXPECT_EQ(dm.GetSubCatchConnectNode(c.block, node), c.outlet.isNull() ? 0 : 1);
    EXPECT_EQ(node, c.outlet);
    node = Obj();
    EXPECT_EQ(dm.GetSubCatchDrainTo(c.block, node), c.drainTo.isNull() ? 0 : 1);
    EXPECT_EQ(node, c.drainTo);
  }
}

// ---------------------------------------------------------------------------
// The sample library, loaded as the host loads it

class SampleLibraryQueriesTest : public systest::SampleSandboxTest {
 protected:
  // Starts without a library like the other fixture's manager; the test attaches the loaded one
  // itself.
  CDataManager dm;
};

TEST_F(SampleLibraryQueriesTest, AnswersFromTheLoadedLibrary) {
  dm.m_pSysData = CSysData::GetInstance(1);
  CStringArray names;
  EXPECT_EQ(dm.GetTypeEnts(ePollut, names), 4);
  EXPECT_EQ(systest::Joined(names), L"TSS,COD,TN,TP");
  AcDbObjectId id;
  EXPECT_EQ(dm.GetTypeEnt(eRecoveryPattern, L"土壤恢复", id), 0);
  EXPECT_EQ(dm.CheckIsValidName(ePollut, L"cod", -1), 0);
  // The rename is written into the loaded library's own record, so the list read again below shows
  // the new name at the same position.
  EXPECT_EQ(dm.ChangeEntName(ePollut, L"TN", L"Total N"), 1);
  dm.GetTypeEnts(ePollut, names);
  EXPECT_EQ(systest::Joined(names), L"TSS,COD,Total N,TP");
}

}  // namespace
