// The item value interface and the subcatchment helpers, on built drawings
// with a library of a few LID controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DMTemplate.h"
#include "Support/Captures.h"
#include "Support/DrawingBuilder.h"
#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "Vo/FndBase.h"
#include "entities/Link.h"
#include "services/DMPubFolders.h"
#include "services/EntDataIO.h"
#include "services/ItemValue.h"
#include "services/SysData.h"

namespace {

using SysEntity::CEDLidEdit;
using SysEntity::CEDSubcatch;
using vtest::DrawingBuilder;

// The command line text expected for a kind that is refused. The kind's number goes in for %d, so
// kind 9 ends the line with 9.
constexpr const wchar_t* kRefusedKindMessage = L"\n不支持的类型输入 %d";

std::wstring RefusedKind(int kind) {
  CString text;
  text.Format(kRefusedKindMessage, kind);
  return text.str();
}

// The storage height is in millimetres and matters only for usages given by volume, where the
// volume is divided by it to get an area.
SysEntity::CEDLidControl Control(const CString& id, SysEntity::LidTypes type, double storageHeight = 0.0) {
  SysEntity::CEDLidControl control;
  control.SetId(id);
  control.SetlidType(type);
  SysEntity::CEDLidControl::CStorage storage;
  storage.Sethight(storageHeight);
  control.SetStorage(storage);
  return control;
}

// The meaning of value follows the type: percent of the plot, square metres of one unit, or cubic
// metres of one unit. With bIs 0 a read tests whether the usage covers the plot, with 1 it does
// not.
CEDLidEdit Usage(const CString& control, SysEntity::LidUnitInputType type, double value, int units = 1, int bIs = 0) {
  CEDLidEdit usage;
  usage.SetsLidcontrl(control);
  usage.SetdUnitArea(value, type);
  usage.SetnRepUnits(units);
  usage.SetbIs(bIs);
  return usage;
}

CArray<CEDLidEdit> Usages(const std::vector<CEDLidEdit>& list) {
  CArray<CEDLidEdit> usages;
  for (CEDLidEdit usage : list) usages.Add(usage);
  return usages;
}

CArray<CEDLidEdit> UsagesOf(const CEDSubcatch& sub) {
  CArray<CEDLidEdit> usages;
  sub.GetlidEditArr(usages);
  return usages;
}

// The library's LID controls and pollutants are replaced for each test and
// given back afterwards.
class ItemValueTest : public testing::Test {
 protected:
  void SetUp() override {
    // The library is shared by the whole test process, so its arrays are copied aside before they
    // are changed.
    m_savedControls.Copy(Library()->m_arrLidControl);
    m_savedPolluts.Copy(Library()->m_arrPollut);
    CArray<SysEntity::CEDLidControl>& controls = Library()->m_arrLidControl;
    // The order and types of the four controls below count. The name list is checked by position,
    // and only LID1 and Tank take a drain-to.
    controls.RemoveAll();
    for (SysEntity::CEDLidControl control :
         {Control(L"LID1", SysEntity::eLidBioRetention, 300.0), Control(L"Swale", SysEntity::eLidVegSwale),
          Control(L"Bio5", SysEntity::eLidBioRetention5), Control(L"Tank", SysEntity::eLidTerminalTank)}) {
      controls.Add(control);
    }
  }
  // gtest runs this even when an ASSERT has ended the test early, so the next test gets the
  // library back in any case.
  void TearDown() override {
    Library()->m_arrLidControl.Copy(m_savedControls);
    Library()->m_arrPollut.Copy(m_savedPolluts);
    EXPECT_EQ(b.OpenCount(), 0) << "an object was left open";
  }

  static CSysData* Library() { return AfxGetSysData(); }

  // A storm plot of `area` ("" for none) whose stored record holds the usages.
  AcDbObjectId Plot(const CString& area, const std::vector<CEDLidEdit>& usages) {
    std::vector<vtest::BlockAttr> attrs;
    // The area attribute is in hectares. For "" it is left out altogether, which is not the same
    // as an attribute with an empty text.
    if (!area.IsEmpty()) attrs.push_back({L"DHSMJ", area});
    const AcDbObjectId block = b.StormPlot(attrs).block;
    // Without usages nothing is stored, so such a plot also stands for one that has no model
    // record at all.
    if (!usages.empty()) {
      CEDSubcatch record;
      record.SetlidEditArr(Usages(usages));
      EXPECT_EQ(SaveEntData(record, block), Acad::eOk);
    }
    return block;
  }

  // Loads the record from the drawing again, so the checks see what was really stored and not a
  // copy in memory.
  CArray<CEDLidEdit> StoredUsages(AcDbObjectId block) const {
    CEDSubcatch record;
    EXPECT_EQ(LoadEntData(record, block), Acad::eOk);
    return UsagesOf(record);
  }

  int Get(AcDbObjectId id, int kind, CString& value) { return SWMMGetCurEntiyDataValue(id, kind, value); }

  // Declared before the drawing, so it is built first and destroyed last and outlives the builder.
  vtest::Sandbox sandbox;
  DrawingBuilder b;

 private:
  CArray<SysEntity::CEDLidControl> m_savedControls;
  CArray<SysEntity::CEDPollut> m_savedPolluts;
};

TEST_F(ItemValueTest, ReadingResultCodes) {
  const AcDbObjectId j1 = b.PipeNode(L"J1");
  const AcDbObjectId j2 = b.PipeNode(L"J2");
  const AcDbObjectId conduit = b.CircularPipe(j1, j2, 500, 50);
  SysEntity::CEDLink record;
  SysEntity::CEDLink::CEDXsect section;
  // The one value that kind 4 is expected to give back for this conduit.
  section.SetTransSect(L"T-1");
  record.SetxsectClass(section);
  ASSERT_EQ(SaveEntData(record, conduit), Acad::eOk);
  const AcDbObjectId line = b.Line({0, 0, 0}, {1, 0, 0});

  const struct {
    const char* what;
    AcDbObjectId id;
    // 4 asks for the transect and 24 for the LID control. 9 is a kind this interface does not
    // serve.
    int kind;
    // The entity's own kind is judged before the kind asked for: the line with kind 9 gives
    // Unknown and no message, while the conduit with kind 9 is refused with one. A conduit without
    // a record counts as done with an empty text, not as a failure.
    int result;
    CString value;    // "?" stands for untouched
    bool message;
  } cases[] = {
      {"null id", AcDbObjectId(), 4, kItemValueRefused, L"?", false},
      {"no model kind", line, 4, kItemValueUnknown, L"?", false},
      {"no model kind, refused kind", line, 9, kItemValueUnknown, L"?", false},
      {"refused kind", conduit, 9, kItemValueRefused, L"?", true},
      {"a conduit's transect", conduit, 4, kItemValueDone, L"T-1", false},
      {"a conduit without record", b.Pipeline(j1, j2), 4, kItemValueDone, L"", false},
      {"a LID control of a pipe line", conduit, 24, kItemValueRefused, L"?", false},
      {"a transect of a plot", Plot(L"1", {}), 4, kItemValueRefused, L"?", false},
      {"a plot without usage", Plot(L"1", {}), 24, kItemValueUnknown, L"?", false},
      {"a plot with two usages",
       Plot(L"1", {Usage(L"LID1", SysEntity::eLidUnitPercent, 100), Usage(L"Tank", SysEntity::eLidUnitPercent, 100)}),
       24, kItemValueNotSingle, L"?", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so a message from one case cannot count for the next.
    vtest::CommandLineCapture commandLine;
    CString value = L"?";
    EXPECT_EQ(Get(c.id, c.kind, value), c.result);
    // "?" must come back from every result other than Done, so callers can keep their old value
    // when a read fails.
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(commandLine.Text(), c.message ? RefusedKind(c.kind) : std::wstring());
  }
}

TEST_F(ItemValueTest, ReadingTestsTheCoverOfAUsageThatMustCoverItsPlot) {
  using T = SysEntity::LidUnitInputType;
  // The plot has 1 ha, or 10000 m2, and the units together must match it. 10 x 1000 m2 does, 10 x
  // 999 = 9990 does not. 300 m3 over 0.3 m makes 1000 m2 per unit, so ten units fit. 1000 m3 over
  // 0.3 m makes about 3333 m2, so ten units are far too much, and that fails as well.
  const struct {
    const char* what;
    CEDLidEdit usage;
    int result;
  } cases[] = {
      {"percent 50", Usage(L"LID1", SysEntity::eLidUnitPercent, 50), kItemValueNotSingle},
      {"percent 100, the unit count ignored", Usage(L"LID1", SysEntity::eLidUnitPercent, 100, 3), kItemValueDone},
      {"10 units of 1000 m2 on 1 ha", Usage(L"LID1", SysEntity::eLidUnitArea, 1000, 10), kItemValueDone},
      {"10 units of 999 m2 on 1 ha", Usage(L"LID1", SysEntity::eLidUnitArea, 999, 10), kItemValueNotSingle},
      {"10 units of 300 m3 over a 300 mm storage", Usage(L"lid1", SysEntity::eLidUnitVolume, 300, 10), kItemValueDone},
      {"volume of a control the library lacks: height 1 m", Usage(L"Other", SysEntity::eLidUnitVolume, 1000, 10),
       kItemValueDone},
      {"volume not covering", Usage(L"LID1", SysEntity::eLidUnitVolume, 1000, 10), kItemValueNotSingle},
      {"an unknown input type", Usage(L"LID1", static_cast<T>(9), 100), kItemValueNotSingle},
      {"bIs 1: not tested", Usage(L"LID1", SysEntity::eLidUnitPercent, 50, 1, 1), kItemValueDone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CString value;
    EXPECT_EQ(Get(Plot(L"1.0", {c.usage}), SysEntity::eLidControl, value), c.result);
    if (c.result == kItemValueDone) {
      // The name comes back as the usage spells it: "lid1" finds LID1 for its storage height but
      // is not replaced by the library's spelling.
      EXPECT_EQ(value, c.usage.GetsLidcontrl());
    }
  }
}

TEST_F(ItemValueTest, SettingPutsANewUsageOnThePlotAndReadsBack) {
  const AcDbObjectId plot = Plot(L"0.25", {});
  // The trailing blanks are cut off and the case is ignored when the library is searched, so this
  // finds LID1.
  ASSERT_EQ(DMPub::SetCurEntiyDataValue(plot, SysEntity::eLidControl, L"lid1  "), kItemValueDone);

  const CArray<CEDLidEdit> usages = StoredUsages(plot);
  ASSERT_EQ(usages.GetSize(), 1);
  const CEDLidEdit& usage = usages[0];
  EXPECT_EQ(usage.GetsLidcontrl(), L"lid1") << "the name as given";
  EXPECT_EQ(usage.GetnRepUnits(), 1);
  EXPECT_EQ(usage.GetbIs(), 1);
  EXPECT_EQ(usage.GetIsRecArea(), SysEntity::eLidUnitPercent);
  EXPECT_EQ(usage.GetdUnitArea(), 100.0);
  EXPECT_EQ(usage.GetdPercent(), 100.0);
  // The width is the side of a square with the plot's area: 0.25 ha is 2500 m2, and its root is
  // 50.
  EXPECT_DOUBLE_EQ(usage.GetdWidth(), 50.0) << "sqrt(0.25 ha in m2)";
  EXPECT_EQ(b.XData(plot, L"VOZELeSubcatch").length(), 2) << "marked as a storm plot";

  CString value;
  // The new usage has bIs 1, so reading it back does not depend on the cover test.
  EXPECT_EQ(Get(plot, SysEntity::eLidControl, value), kItemValueDone);
  EXPECT_EQ(value, L"lid1");

  // Blanks alone count as an empty value. The record itself stays and only its usage list becomes
  // empty, since loading it below still succeeds.
  ASSERT_EQ(DMPub::SetCurEntiyDataValue(plot, SysEntity::eLidControl, L"   "), kItemValueDone);
  EXPECT_EQ(StoredUsages(plot).GetSize(), 0) << "a blank value removes the usage";
  EXPECT_EQ(Get(plot, SysEntity::eLidControl, value), kItemValueUnknown);
}

TEST_F(ItemValueTest, SettingOnAPlotWithoutAreaOrWithAUsage) {
  const AcDbObjectId bare = Plot(L"", {});
  ASSERT_EQ(DMPub::SetCurEntiyDataValue(bare, SysEntity::eLidControl, L"Tank"), kItemValueDone);
  // Without an area attribute the width is 100, the same as a plot of 1 ha would give: the root of
  // 10000 m2.
  EXPECT_DOUBLE_EQ(StoredUsages(bare)[0].GetdWidth(), 100.0);

  // 5 x 40 m2 does not cover the hectare, so reading this usage would give NotSingle. Setting does
  // not ask for cover, only that there is no more than one usage.
  const AcDbObjectId used = Plot(L"1", {Usage(L"LID1", SysEntity::eLidUnitArea, 40, 5)});
  ASSERT_EQ(DMPub::SetCurEntiyDataValue(used, SysEntity::eLidControl, L"TANK"), kItemValueDone);
  const CArray<CEDLidEdit> usages = StoredUsages(used);
  ASSERT_EQ(usages.GetSize(), 1);
  EXPECT_EQ(usages[0].GetsLidcontrl(), L"TANK");
  EXPECT_EQ(usages[0].GetnRepUnits(), 5) << "only the control changes";
  EXPECT_EQ(usages[0].GetIsRecArea(), SysEntity::eLidUnitArea);
  EXPECT_EQ(usages[0].GetdUnitArea(), 40.0);
}

TEST_F(ItemValueTest, SettingRefusalsLeaveTheDrawingAsItWas) {
  const AcDbObjectId twoUsages =
      Plot(L"1", {Usage(L"LID1", SysEntity::eLidUnitPercent, 50), Usage(L"Tank", SysEntity::eLidUnitPercent, 50)});
  const AcDbObjectId oneUsage = Plot(L"1", {Usage(L"LID1", SysEntity::eLidUnitPercent, 100)});
  const AcDbObjectId node = b.PipeNode(L"J1");
  // A record of another kind of object. Setting a LID control must refuse the node before this is
  // overwritten.
  b.StoreRecord(node, vtest::FilerSeq().u32(100010).str(L"a junction's record").Values());
  // Stored records that do not read are never rebuilt from defaults and written over.
  const AcDbObjectId newer = Plot(L"1", {});
  b.StoreRecord(newer, vtest::FilerSeq().u32(100011).str(L"a later layout").Values());
  const AcDbObjectId cutShort = Plot(L"1", {});
  // The version is accepted here, but the values end after the first text. Reading fails part of
  // the way, and the half-filled record must not be saved back.
  b.StoreRecord(cutShort, vtest::FilerSeq().u32(100010).str(L"S1").Values());

  const struct {
    const char* what;
    AcDbObjectId id;
    int kind;
    CString value;
    int result;
    // Only a kind that is not served prints a message. The other refusals are silent and show in
    // the result alone.
    bool message;
  } cases[] = {
      {"invalid id", AcDbObjectId(), 24, L"LID1", kItemValueRefused, false},
      {"no model kind", b.Line({0, 0, 0}, {1, 1, 0}), 24, L"LID1", kItemValueUnknown, false},
      {"another kind", oneUsage, 4, L"LID1", kItemValueRefused, true},
      {"not a storm plot", node, 24, L"LID1", kItemValueRefused, false},
      {"two usages", twoUsages, 24, L"Tank", kItemValueRefused, false},
      {"two usages, blank value", twoUsages, 24, L"", kItemValueRefused, false},
      {"a control the library lacks", oneUsage, 24, L"NoSuch", kItemValueRefused, false},
      {"a stored record of a newer layout", newer, 24, L"LID1", kItemValueRefused, false},
      {"a stored record cut short", cutShort, 24, L"LID1", kItemValueRefused, false},
      {"a stored record cut short, blank value", cutShort, 24, L"", kItemValueRefused, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbFilerValueList before, after;
    // The validity test comes first, so the null id is never handed to the builder.
    const bool stored = c.id.isValid() && b.StoredRecord(c.id, before);
    vtest::CommandLineCapture commandLine;
    EXPECT_EQ(DMPub::SetCurEntiyDataValue(c.id, c.kind, c.value), c.result);
    EXPECT_EQ(commandLine.Text(), c.message ? RefusedKind(c.kind) : std::wstring());
    // A null id has no drawing object behind it, so the comparisons below have nothing to look at.
    if (!c.id.isValid()) continue;
    // For the line, which had no record, this also proves that none was created.
    EXPECT_EQ(b.StoredRecord(c.id, after), stored);
    EXPECT_TRUE(vtest::SameValues(after, before));
    // None of these objects was marked beforehand, so a mark found here would mean that the setter
    // went on to marking in spite of the refusal.
    EXPECT_TRUE(b.XData(c.id, L"VOZELeSubcatch").isEmpty()) << "not marked";
  }
}

TEST_F(ItemValueTest, AFailedStoreKeepsTheRecordAndTheMark) {
  const AcDbObjectId plot = Plot(L"1", {Usage(L"LID1", SysEntity::eLidUnitPercent, 100)});
  // The plot gets its mark by hand, because the refusal cases above show that a newly built plot
  // has none.
  b.KindMark(plot, L"eSubcatch");
  AcDbFilerValueList before, after;
  ASSERT_TRUE(b.StoredRecord(plot, before));
  // Already the first store fails. Marking erases the record, so it must not be reached: the
  // record would be gone with nothing stored in its place.
  b.FailStore();
  EXPECT_EQ(DMPub::SetCurEntiyDataValue(plot, SysEntity::eLidControl, L"Tank"), kItemValueRefused);
  ASSERT_TRUE(b.StoredRecord(plot, after));
  EXPECT_TRUE(vtest::SameValues(after, before));
  EXPECT_EQ(b.XData(plot, L"VOZELeSubcatch").length(), 2);
}

// The record is stored before the mark (which erases it) and again after:
// when the second store fails, the record read at the start is put back.
TEST_F(ItemValueTest, AFailedSecondStorePutsTheRecordReadAtTheStartBack) {
  const AcDbObjectId plot = Plot(L"1", {Usage(L"LID1", SysEntity::eLidUnitPercent, 100)});
  b.KindMark(plot, L"eSubcatch");
  AcDbFilerValueList before, after;
  ASSERT_TRUE(b.StoredRecord(plot, before));
  // The 1 lets the first store pass and makes the second one fail, once only. The store that puts
  // the old record back can then succeed.
  b.FailStoreOnce(1);
  EXPECT_EQ(DMPub::SetCurEntiyDataValue(plot, SysEntity::eLidControl, L"Tank"), kItemValueRefused);
  ASSERT_TRUE(b.StoredRecord(plot, after));
  // The record must name LID1 again. Tank was stored for a moment by the first store, and marking
  // had then erased it.
  EXPECT_TRUE(vtest::SameValues(after, before));
  EXPECT_EQ(b.OpenCount(), 0);
}

TEST_F(ItemValueTest, NameLists) {
  CStringArray names;
  // Left in on purpose: the list must be emptied even when the kind has no names to give, and not
  // merely added to.
  names.Add(L"stale");
  EXPECT_EQ(DMPub::GetItemDataNameLists(SysEntity::eTimeSeries, names), kItemValueDone);
  EXPECT_EQ(names.GetSize(), 0);

  EXPECT_EQ(DMPub::GetItemDataNameLists(SysEntity::eLidControl, names), kItemValueDone);
  // The names come in the library's own order, as SetUp added them, without sorting.
  ASSERT_EQ(names.GetSize(), 4);
  EXPECT_EQ(names[0], L"LID1");
  EXPECT_EQ(names[3], L"Tank");

  vtest::CommandLineCapture commandLine;
  // The list still holds the four names at this point, so the check after it shows that a refused
  // kind empties it too.
  EXPECT_EQ(DMPub::GetItemDataNameLists(SysEntity::eTOutlet, names), kItemValueRefused);
  EXPECT_EQ(names.GetSize(), 0);
  EXPECT_EQ(commandLine.Text(), RefusedKind(9));
}

TEST_F(ItemValueTest, TransectNamesComeFromTheProjectsFileFirst) {
  // Returns nothing so that ASSERT can be used inside. A failed ASSERT leaves only this lambda,
  // and the test goes on after the call.
  const auto writeTransects = [](int projectFolder, const std::vector<CString>& ids) {
    CArray<SysEntity::CEDTransSection> transects;
    for (const CString& id : ids) {
      SysEntity::CEDTransSection transect;
      transect.SetId(id);
      transects.Add(transect);
    }
    CString defItem;
    // The folder switch picks the file: 0 is the user's and 1 the project's.
    const CString path = CSysData::GetTypeCalcEntsFile(SysEntity::eTranSecttion, projectFolder);
    ASSERT_FALSE(path.IsEmpty());
    ASSERT_EQ(ExchangeEntsXml(path, SysEntity::eTranSecttion, transects, defItem, 0), 1);
  };
  const auto names = [] {
    CStringArray list;
    EXPECT_EQ(DMPub::GetItemDataNameLists(SysEntity::eTranSecttion, list), kItemValueDone);
    std::vector<CString> out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) out.push_back(list[i]);
    return out;
  };
  // The user's folder has to exist before a file can be written there. No transect file is there
  // yet, which gives the empty list checked next.
  ASSERT_TRUE(VoFndBaseU::CreateFolder(DMPub::GetUserConfigPath()));
  EXPECT_TRUE(names().empty()) << "no file";
  writeTransects(0, {L"U1", L"U2"});
  EXPECT_EQ(names(), (std::vector<CString>{L"U1", L"U2"}));
  writeTransects(1, {L"P2", L"P1"});
  // The user's file is still there, yet U1 and U2 do not appear: the project's file replaces it
  // and is not merged with it. P2 before P1 shows that the file's order is kept.
  EXPECT_EQ(names(), (std::vector<CString>{L"P2", L"P1"}));
  // The names are read from the files each time, without loading the transects into the shared
  // library.
  EXPECT_EQ(Library()->m_arrTransSection.GetSize(), 0) << "the library is not touched";
}

TEST_F(ItemValueTest, DrainToOnlyOnUsagesOfLibraryControlsOfOtherTypesThan4And5) {
  CEDSubcatch sub;
  std::vector<CEDLidEdit> list = {Usage(L"lid1", SysEntity::eLidUnitPercent, 10),
                                  Usage(L"Swale", SysEntity::eLidUnitPercent, 10),
                                  Usage(L"NoSuch", SysEntity::eLidUnitPercent, 10),
                                  Usage(L"Bio5", SysEntity::eLidUnitPercent, 10),
                                  Usage(L"Tank", SysEntity::eLidUnitPercent, 10)};
  // Texts on usages that must be passed over. They would show both a wrong set and a wrong clear.
  list[1].SetDrainTo(L"keep-swale");
  list[2].SetDrainTo(L"keep-unknown");
  sub.SetlidEditArr(Usages(list));
  // Captures sub by reference, so each call shows its state at that moment.
  const auto drains = [&] {
    std::vector<CString> out;
    const CArray<CEDLidEdit> usages = UsagesOf(sub);
    for (INT_PTR i = 0; i < usages.GetSize(); ++i) out.push_back(usages[i].GetDrainTo());
    return out;
  };

  EXPECT_EQ(DMPub::SetSubCatchLidDrainFlow(L"  J9 ", sub), 1);
  // LID1 and Tank take the trimmed name. Swale and Bio5 have excluded types and NoSuch is not in
  // the library, so their texts stay, Bio5's being empty from the start.
  EXPECT_EQ(drains(), (std::vector<CString>{L"J9", L"keep-swale", L"keep-unknown", L"", L"J9"}));
  CString node = L"stale";
  EXPECT_EQ(DMPub::GetSubCatchLidDrainFlow(sub, node), 1);
  EXPECT_EQ(node, L"J9");

  EXPECT_EQ(DMPub::ClearSubCatchLidDrainFlow(sub), 1);
  // Clearing follows the same choice of usages as setting, so the two texts to keep outlive it.
  EXPECT_EQ(drains(), (std::vector<CString>{L"", L"keep-swale", L"keep-unknown", L"", L""}));
  // 0 goes with an emptied out text, so the J9 from the call before cannot be taken for an answer.
  EXPECT_EQ(DMPub::GetSubCatchLidDrainFlow(sub, node), 0);
  EXPECT_EQ(node, L"");

  // The first qualifying usage answers, even with an empty drain-to.
  list = {Usage(L"Swale", SysEntity::eLidUnitPercent, 10), Usage(L"LID1", SysEntity::eLidUnitPercent, 10),
          Usage(L"Tank", SysEntity::eLidUnitPercent, 10)};
  list[0].SetDrainTo(L"S");
  list[2].SetDrainTo(L"T");
  sub.SetlidEditArr(Usages(list));
  // Swale's "S" is skipped because of its type. LID1 is the first that qualifies and its text is
  // empty, so the result is 0 and Tank's "T" is not looked for.
  EXPECT_EQ(DMPub::GetSubCatchLidDrainFlow(sub, node), 0);
  EXPECT_EQ(DMPub::GetSubCatchLidDrainFlow(CEDSubcatch(), node), 0) << "no usages";
}

TEST_F(ItemValueTest, SurfacesAndPollutants) {
  using Edit = SysEntity::CEDTraditionUnderlyingSurfaceEdit;
  const auto surfaces = [](const std::vector<double>& percents) {
    // With Edit& as its argument type, Add takes only a named, changeable object, hence the local
    // edit in the loop.
    CArray<Edit, Edit&> usages;
    for (double p : percents) {
      Edit edit;
      edit.SetPercent(p);
      usages.Add(edit);
    }
    return DMPub::CheckHasTraUnderSurface(usages);
  };
  EXPECT_FALSE(surfaces({}));
  EXPECT_TRUE(surfaces({0.002}));
  EXPECT_FALSE(surfaces({0.0005, 0.0004}));
  // The percents are summed before the test: 30 and -30 make 0 and count as no surface. Likewise
  // 0.0005 + 0.0004 = 0.0009 is too little, while 0.002 is enough.
  EXPECT_FALSE(surfaces({30, -30}));
  // This array has CArray's default argument type and is thus another type than the one above, so
  // the check has to accept both.
  EXPECT_TRUE(DMPub::CheckHasTraUnderSurface(CArray<Edit>()) == false);

  SysEntity::CEDPollut tss;
  tss.SetId(L"TSS");
  // Leaves TSS as the only pollutant, so that COD is surely absent. TearDown puts the saved list
  // back.
  Library()->m_arrPollut.RemoveAll();
  Library()->m_arrPollut.Add(tss);
  // The lower-case name must find TSS, as pollutant names are matched without regard to case.
  EXPECT_TRUE(DMPub::IsPollute(L"tss"));
  EXPECT_FALSE(DMPub::IsPollute(L"COD"));
}

}  // namespace
