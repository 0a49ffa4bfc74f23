// The LID and groundwater sections: when the LID sections are written,
// control lines by type, usage rows with their areas and report files, and
// aquifers and groundwater rows.
#include "inputfile/LidSections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "services/SysData.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::Named;

namespace {

// The blank-separated fields of every line of `text` that starts with `start`.
std::vector<std::vector<std::wstring>> RowsOf(const std::wstring& text, const std::wstring& start) {
  // A row is found by the line break before it, so a match in the middle of a line does not count,
  // and neither does a row on the very first line of the text.
  std::vector<std::vector<std::wstring>> rows;
  size_t at = 0;
  while ((at = text.find(L"\n" + start, at)) != std::wstring::npos) {
    const size_t end = text.find(L'\n', at + 1);
    std::vector<std::wstring> fields;
    std::wstring field;
    // The blank added at the end flushes the last field. Runs of blanks give no empty fields, so
    // an empty cell vanishes from the result and the cells after it move up; a quoted path with a
    // blank in it comes back as two fields.
    for (wchar_t c : text.substr(at + 1, end - at - 1) + L" ") {
      if (c != L' ') {
        field += c;
      } else if (!field.empty()) {
        fields.push_back(field);
        field.clear();
      }
    }
    rows.push_back(fields);
    // The search resumes on the line break itself, not after it, because that same character
    // introduces the next row. One step further would skip every second row of a block.
    at = end;
  }
  return rows;
}

// The type is a plain number cast to the enum, which lets a test pass a value such as 9 that the
// writer does not know.
CEDLidControl Control(const wchar_t* id, int type) {
  CEDLidControl control = Named<CEDLidControl>(id);
  control.SetlidType(static_cast<LidTypes>(type));
  return control;
}

// Tests fill m_lib with controls and m_dm with subcatchments, then read back the text that the
// writer makes from both. m_input and m_reports are derived from m_folder and must stay declared
// after it.
class LidSectionsTest : public testing::Test {
 protected:
  LidSectionsTest() {
    // The data manager holds only a pointer to the library, so controls a test adds to m_lib later
    // are seen by the writer. The two options are a pair for which the LID sections are written;
    // with way 0, for example, every test that expects rows would get none.
    m_dm.m_pSysData = &m_lib;
    m_dm.m_Options.SubCatchCalcWay = 1;
    m_dm.m_Options.FCLidMode = static_cast<CDMOptions::FloodLidMode>(0);
  }
  // The area is given in hectares and matters for usages given in percent: 10 percent of the
  // default 2 ha is 2000 square metres.
  void AddSubcatch(const wchar_t* id, std::initializer_list<CEDLidEdit> usages, double hectares = 2.0) {
    CEDSubcatch sc = Named<CEDSubcatch>(id);
    sc.SetArea(hectares);
    CArray<CEDLidEdit> list;
    for (const CEDLidEdit& u : usages) list.Add(u);
    sc.SetlidEditArr(list);
    Append(m_dm.m_arrSubcatchYS, sc);
  }
  // Passing the input path makes the writer prepare the report folder beside it, so a call that
  // writes the sections also deletes plain files in that folder.
  std::wstring Lid() const { return vtest::InpSectionText(m_dm, {WriteLidControl}, m_input); }
  bool Exists(const CString& name) const { return std::filesystem::exists(m_folder.Native(name)); }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  vtest::SandboxFolder m_folder;
  CString m_input = m_folder.Win(L"方案.inp");
  CString m_reports = m_folder.Win(L"LID报告\\");
  CDataManager m_dm;
  CSysData m_lib;
};

TEST_F(LidSectionsTest, TheRunOptionsDecideWhetherTheSectionsAndTheFolderAreTouched) {
  Append(m_lib.m_arrLidControl, Control(L"BC1", 0));
  AddSubcatch(L"S1", {vtest::LidUsage(L"BC1", eLidUnitArea, 10.0)});
  struct Case {
    int way, mode;
    bool written;
  };
  // Way 0 writes nothing, way 1 writes for modes 0 and 1 but not for mode 2, and way 2 writes even
  // with mode 2. The last pair shows that the mode alone does not decide.
  const Case cases[] = {{0, 0, false}, {1, 2, false}, {1, 0, true}, {1, 1, true}, {2, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.way << " " << c.mode);
    // The files are put back in every round because a round that writes the sections deletes
    // old.txt. Creating folders that already exist is not an error here.
    std::filesystem::create_directories(m_folder.Native(L"LID报告/sub"));
    ASSERT_TRUE(vtest::WriteFileBytes(m_reports + L"old.txt", "x"));
    ASSERT_TRUE(vtest::WriteFileBytes(m_reports + L"sub\\keep.txt", "x"));
    m_dm.m_Options.SubCatchCalcWay = c.way;
    m_dm.m_Options.FCLidMode = static_cast<CDMOptions::FloodLidMode>(c.mode);
    const std::wstring text = Lid();
    EXPECT_EQ(text.find(L"[LID_CONTROLS]") != std::wstring::npos, c.written);
    EXPECT_EQ(text.find(L"\n[LID_USAGE]") != std::wstring::npos, c.written);
    // The folder must be emptied only when new reports will be named in the file. Otherwise a run
    // without LID would throw away the reports of an earlier one.
    EXPECT_EQ(Exists(L"LID报告\\old.txt"), !c.written);
    EXPECT_TRUE(Exists(L"LID报告\\sub\\keep.txt"));
  }
}

TEST_F(LidSectionsTest, NoLibraryOrNoControlsWritesNothing) {
  AddSubcatch(L"S1", {vtest::LidUsage(L"BC1", eLidUnitArea, 10.0)});
  // The library is there but holds no controls, so the usage of BC1 has nothing to refer to. The
  // null pointer below must end the same way, without being followed.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteLidControl}, m_input), L"");
  m_dm.m_pSysData = nullptr;
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteLidControl}, m_input), L"");
  EXPECT_FALSE(Exists(L"LID报告"));
}

TEST_F(LidSectionsTest, ControlLinesByType) {
  // Only TSS and TN are known pollutants. Of the three removals set below, 铅 is not in the library
  // and TN has 150 percent, more than can be removed, so one REMOVALS line is left, for TSS. The
  // other two are logged.
  Append(m_lib.m_arrPollut, Named<CEDPollut>(L"TSS"));
  Append(m_lib.m_arrPollut, Named<CEDPollut>(L"TN"));
  CEDLidControl bc = Control(L"BC1", 0);
  CArray<CPollutRemovePercent> removals;
  for (auto [name, percent] : {std::pair{L"TSS", 50.0}, {L"铅", 30.0}, {L"TN", 150.0}}) {
    CPollutRemovePercent r;
    r.SetPollutName(name);
    r.SetRemovePercent(percent);
    removals.Add(r);
  }
  bc.SetPollutRemovePercentArray(removals);
  Append(m_lib.m_arrLidControl, bc);
  // No subcatchment uses this control, so it must not appear in the text although the library
  // holds it.
  Append(m_lib.m_arrLidControl, Control(L"UNUSED", 0));
  // type 7: its own surface, fixed soil and drain, its storage's seepage only
  CEDLidControl seven = Control(L"生物滞留七", 7);
  CEDLidControl::CSoil soil;
  soil.Setthick(80.0);
  seven.SetSoil(soil);
  CEDLidControl::CStorage storage;
  storage.Settransmissivity(250.0);
  // A height that would stand out if it were used: the STORAGE line of type 7 has the fixed 0.1
  // and 10, and takes only the 250 from this object.
  storage.Sethight(999.0);
  seven.SetStorage(storage);
  Append(m_lib.m_arrLidControl, seven);
  Append(m_lib.m_arrLidControl, Control(L"BAD", 9));
  // The usage says "bc1" and the library "BC1": names are matched ignoring case, and the control
  // lines carry the library's spelling.
  AddSubcatch(L"S1", {vtest::LidUsage(L"bc1", eLidUnitArea, 1.0), vtest::LidUsage(L"生物滞留七", eLidUnitArea, 1.0),
                      vtest::LidUsage(L"BAD", eLidUnitArea, 1.0)});
  vtest::LogCapture log;
  const std::wstring text = Lid();
  // The cut falls right before the bracket, so the kept part ends with the empty lines of the last
  // controls. The usage heading adds no empty line of its own; if it did, one more line break
  // would be expected at the end.
  const std::wstring controls = text.substr(0, text.find(L"[LID_USAGE]"));
  EXPECT_EQ(controls,
            L"\n[LID_CONTROLS]\n"
            L";;                Type/Layer  Parameters \n"
            L";;--------------- ----------- -----------\n"
            L"BC1               BC                                                                                             \n"
            L"BC1               SURFACE     300         0.1         0.24        0           5                                  \n"
            L"BC1               SOIL        500         0.463       0.232       0.116       3.302       10          88.9       \n"
            L"BC1               STORAGE     300         0.5         500         0                                              \n"
            L"BC1               DRAIN       12          0.5         0           6                                              \n"
            L"BC1               REMOVALS    TSS         50                                                                     \n"
            L"\n"
            L"生物滞留七        BC                                                                                             \n"
            L"生物滞留七        SURFACE     300         0.1         0.24        0           5                                  \n"
            L"生物滞留七        SOIL        3000        0.99        0.232       0.116       3.302       10.0        88.9       \n"
            L"生物滞留七        STORAGE     0.1         10          250         0                                              \n"
            L"生物滞留七        DRAIN       0.0         0.5         0.0         6.0                                            \n"
            L"\n"
            L"\n");  // an unknown type writes the empty line alone
  const std::wstring logged = log.Text();
  EXPECT_NE(logged.find(L"铅"), std::wstring::npos);
  EXPECT_NE(logged.find(L"150"), std::wstring::npos);
  EXPECT_NE(logged.find(L"LID控制BAD不在输入文件中"), std::wstring::npos);
  // The blank after S1 keeps the prefix from matching ids such as S10. Three usages were added and
  // the one of BAD must go, since its control is not defined in the file.
  EXPECT_EQ(RowsOf(text, L"S1 ").size(), 2u);  // the usage of the unknown type is left out
}

// Each case lists the second field of the control's rows: first the type code, then the layers in
// the order they are written. Several type numbers share a code, such as 3 and 6 with RB, so the
// number cannot be read back from the file.
TEST_F(LidSectionsTest, LayerLinesOfEachType) {
  struct Case {
    int type;
    std::vector<std::wstring> lines;
  };
  const Case cases[] = {
      {1, {L"IT", L"SURFACE", L"STORAGE", L"DRAIN"}},
      {2, {L"PP", L"SURFACE", L"PAVEMENT", L"STORAGE", L"DRAIN"}},
      {3, {L"RB", L"STORAGE", L"DRAIN"}},
      {4, {L"VS", L"SURFACE"}},
      {5, {L"BC", L"SURFACE", L"SOIL", L"STORAGE", L"DRAIN"}},
      {6, {L"RB", L"STORAGE", L"DRAIN"}},
  };
  AddSubcatch(L"S1", {vtest::LidUsage(L"L", eLidUnitArea, 1.0)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Only the control is replaced. The subcatchment added before the loop goes on referring to
    // "L", which keeps each new control in use and therefore written.
    m_lib.m_arrLidControl.RemoveAll();
    Append(m_lib.m_arrLidControl, Control(L"L", c.type));
    std::vector<std::wstring> lines;
    for (const auto& fields : RowsOf(Lid(), L"L ")) lines.push_back(fields[1]);
    EXPECT_EQ(lines, c.lines);
  }
  // pavement values in their order; type 5 soil is fixed
  m_lib.m_arrLidControl.RemoveAll();
  Append(m_lib.m_arrLidControl, Control(L"L", 2));
  // Row 0 is the type line and row 1 the surface, so index 2 is the pavement.
  EXPECT_EQ(RowsOf(Lid(), L"L ")[2],
            std::vector<std::wstring>({L"L", L"PAVEMENT", L"150", L"0.2", L"0", L"720", L"180"}));
}

TEST_F(LidSectionsTest, UsageRowsAreasAndReportFiles) {
  Append(m_lib.m_arrLidControl, Control(L"BC1", 0));
  Append(m_lib.m_arrLidControl, Control(L"屋顶绿化", 0));
  Append(m_lib.m_arrLidControl, Control(L"TANK", 6));
  CEDLidControl flat = Control(L"FLAT", 3);
  CEDLidControl::CStorage noHeight;
  // With no storage height, a usage given as a volume cannot be divided into an area. Its row is
  // still written with the volume itself, 6, in the area column, and a message is logged.
  noHeight.Sethight(0.0);
  flat.SetStorage(noHeight);
  Append(m_lib.m_arrLidControl, flat);
  ASSERT_TRUE(vtest::WriteFileBytes(m_folder.Win(L"my report.txt"), ""));
  CEDLidEdit own = vtest::LidUsage(L"BC1", eLidUnitArea, 2.5);
  // This usage names its own report file, with a blank in the name. The writer must keep that path
  // instead of making one up in the report folder.
  ASSERT_TRUE(own.SetsRetFile(m_folder.Win(L"my report.txt")));
  // The area is a percentage: 10 percent of 2 ha gives 2000, and the row shows it undivided
  // although it stands for 2 units.
  CEDLidEdit first = vtest::LidUsage(L"BC1", eLidUnitPercent, 10.0);
  first.SetnRepUnits(2);
  first.SetdInitPercent(5.0);
  first.SetdAreaPercent(50.0);
  first.SetbOut(1);
  first.SetDrainTo(L"J1");
  // Report numbers count only the rows whose file name the writer makes. The usage with its own
  // file and the one of the undefined GONE use up no number, so FLAT, sixth in the list, gets
  // S1-4. TANK shows the volume rule: 30 cubic metres over a storage height of 0.3 m give an area
  // of 100.
  AddSubcatch(L"S1", {first, vtest::LidUsage(L"屋顶绿化", eLidUnitArea, 2.5), vtest::LidUsage(L"TANK", eLidUnitVolume, 30.0), own,
                      vtest::LidUsage(L"GONE", eLidUnitArea, 1.0), vtest::LidUsage(L"FLAT", eLidUnitVolume, 6.0)});
  AddSubcatch(L"S2", {vtest::LidUsage(L"BC1", eLidUnitArea, 1.0)});
  AddSubcatch(L"S3", {});

  // Builds the quoted full path as one field. This fits RowsOf only while the sandbox path itself
  // has no blank.
  const auto report = [this](const wchar_t* name) {
    return L"\"" + std::wstring(m_reports.GetString()) + name + L"\"";
  };
  vtest::LogCapture log;
  std::wstring text = Lid();
  // The bare "S" collects the rows of every subcatchment at once. Numbering starts again at 1 for
  // S2, and S3, without usages, has no row. J1 stands only in the first row because the other
  // usages drain nowhere, and RowsOf drops the empty cell.
  EXPECT_EQ(RowsOf(text, L"S"),
            std::vector<std::vector<std::wstring>>(
                {{L"S1", L"BC1", L"2", L"2000", L"200", L"5", L"50", L"1", report(L"S1-1-BC1.txt"), L"J1"},
                 {L"S1", L"屋顶绿化", L"1", L"2.5", L"200", L"0", L"0", L"0", report(L"S1-2-屋顶绿化.txt")},
                 {L"S1", L"TANK", L"1", L"100", L"200", L"0", L"0", L"0", report(L"S1-3-TANK.txt")},
                 {L"S1", L"BC1", L"1", L"2.5", L"200", L"0", L"0", L"0",
                  L"\"" + std::wstring(m_folder.Win().GetString()) + L"my",
                  L"report.txt\""},  // one token for the engine: quoted
                 {L"S1", L"FLAT", L"1", L"6", L"200", L"0", L"0", L"0", report(L"S1-4-FLAT.txt")},
                 {L"S2", L"BC1", L"1", L"1", L"200", L"0", L"0", L"0", report(L"S2-1-BC1.txt")}}));
  // RowsOf has split the path at its blank, so the raw text is searched to see that the quotes
  // enclose the whole path.
  EXPECT_NE(text.find(L" \"" + std::wstring(m_folder.Win().GetString()) + L"my report.txt\" "), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"LID控制GONE不在输入文件中"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"LID控制FLAT的蓄水层高度不大于0"), std::wstring::npos);

  // flood-LID mode 1 leaves roof usages out, and their numbers with them
  m_dm.m_Options.FCLidMode = static_cast<CDMOptions::FloodLidMode>(1);
  // The same project is written again under the new mode. 屋顶绿化 and BC1 are controls of the same
  // type that differ only in their id, so it is the name that marks a roof usage.
  text = Lid();
  const auto rows = RowsOf(text, L"S1 ");
  // BC1, TANK, the BC1 with its own file and FLAT remain. TANK moves up from number 3 to 2 because
  // numbers are given after the roof usage has been dropped.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1][1], L"TANK");
  EXPECT_EQ(rows[1][8], report(L"S1-2-TANK.txt"));
}

TEST_F(LidSectionsTest, UsageRowPadsNamesToTheirBytes) {
  Append(m_lib.m_arrLidControl, Control(L"生物滞留", 0));
  AddSubcatch(L"地块一", {vtest::LidUsage(L"生物滞留", eLidUnitArea, 1.0)});
  const std::wstring text = vtest::InpSectionText(m_dm, {WriteLidControl});  // no input path: bare names
  // Name columns are 17 bytes and a separator, counted in the file's code page, where a Chinese
  // character takes two. 地块一 is 6 bytes and gets 12 blanks, 生物滞留 is 8 bytes and gets 10, which
  // makes 18 each time. Counting characters would push the later columns to the right in the file.
  EXPECT_NE(text.find(L"\n[LID_USAGE]\n"
                      L";;Subcatchment    LID Process       Number   Area        Width       InitSatur   FromImprv   ToPerv      Report File       DrainTo    \n"
                      L";;--------------- ----------------- -------- ----------- ----------- ----------- ----------- ----------- ----------------- ------------\n"
                      L"地块一            生物滞留          1        1           200         0           0           0           \"地块一-1-生物滞留.txt\"             \n"),
            std::wstring::npos);
  EXPECT_EQ(text.substr(0, 16), L"\n[LID_CONTROLS]\n");
  EXPECT_NE(text.find(L"\n\n[LID_USAGE]"), std::wstring::npos);  // right after the last control's empty line
}

TEST_F(LidSectionsTest, AquifersAndGroundwater) {
  CEDAquifer aquifer = Named<CEDAquifer>(L"含水层");
  aquifer.SetPorosity(0.5);
  aquifer.SetConductivity(12.5);
  aquifer.SetUpperMoisture(0.3);
  Append(m_lib.m_arrAquifer, aquifer);
  // Like the controls, an aquifer that no subcatchment refers to is not written.
  Append(m_lib.m_arrAquifer, Named<CEDAquifer>(L"UNUSED"));
  // Surface and node elevation get different values, 10 and 4.5, so a swap of the first and last
  // columns would show.
  const auto add = [this](const wchar_t* id, const wchar_t* aquiferName, const wchar_t* node) {
    CEDSubcatch sc = Named<CEDSubcatch>(id);
    CEDGroundwater gw;
    gw.SetAquifer(aquiferName);
    gw.SetNode(node);
    gw.SetSurfElev(10.0);
    gw.SetNodeElev(4.5);
    sc.SetGrdWat(gw);
    Append(m_dm.m_arrSubcatchYS, sc);
  };
  add(L"S1", L"含水层", L"J1");
  add(L"S2", L"", L"J1");       // no groundwater
  add(L"S3", L"GONE", L"J1");   // an aquifer the file does not define: left out, logged
  add(L"S4", L"含水层", L"*");  // no node: logged, still written
  vtest::LogCapture log;
  const std::wstring text = vtest::InpSectionText(m_dm, {WriteAquifer});
  // The search string includes the empty line that this heading brings with it, so the aquifer
  // part ends with its last row.
  EXPECT_EQ(text.substr(0, text.find(L"\n[GROUNDWATER]")),
            L"\n[AQUIFERS]\n"
            L";;                Por-    Wilt    Field   Hyd     Cond    Tens    Upper   Lower   Lower   Bottom  Water   Upper  \n"
            L";;Name            osity   Point   Capac   Cond    Slope   Slope   Evap    Evap    Loss    Elev    Table   Moist  \n"
            L";;--------------- ------- ------- ------- -------- -------- -------- ------- ------- ------- ------- ------- -------\n"
            L"含水层            0.5     0.15    0.3     12.5    10      15      0.35    14      0.002   0       10      0.3    \n");
  // S2 and S3 are missing for different reasons: S2 has no aquifer and is passed over, while S3
  // names one that the file does not define, which the engine could not resolve.
  EXPECT_EQ(text.substr(text.find(L"\n[GROUNDWATER]")),
            L"\n[GROUNDWATER]\n"
            L";;                                                    Surf                                            Fixed   GW     \n"
            L";;子汇水面积      含水层            节点              Elev    A1      B1      A2      B2      A3      Depth   Elev   \n"
            L";;--------------- ----------------- ----------------- ------- ------- ------- ------- ------- ------- ------- -------\n"
            L"S1                含水层            J1                10      0       0       0       0       0       0       4.5    \n"
            L"S4                含水层            *                 10      0       0       0       0       0       0       4.5    \n");
  EXPECT_NE(log.Text().find(L"S3所引用的GONE不在输入文件中"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"S4的地下水节点未指定"), std::wstring::npos);

  // without aquifers in the library neither section is written
  m_lib.m_arrAquifer.RemoveAll();
  // The subcatchments still name their aquifers at this point, so the groundwater rows are dropped
  // only because nothing they refer to is left.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteAquifer}), L"");
}

}  // namespace
