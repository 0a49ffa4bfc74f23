// The input-file writer as a whole: the file of a default data manager and
// of a small model's run sections byte for byte, the section order, the
// traces, and files that cannot be written.
#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

#include "DataManager.h"
#include "Support/Captures.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "WriteInputFile.h"
#include "inputfile/MapSections.h"
#include "inputfile/RunSections.h"
#include "services/SysData.h"

using namespace SysEntity;
using vtest::Append;
using vtest::Named;

namespace {

// Every header of a file's text, in order.
std::vector<std::wstring> Headers(const std::wstring& text) {
  // Cuts the text at each line feed and keeps the lines whose first character is "[", brackets
  // included. It expects text whose line ends are a single "\n", as AnsiText gives it.
  std::vector<std::wstring> headers;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    // A last line without a line feed still counts. Its end is the text's size, so start becomes
    // size + 1 and the loop stops.
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = text.substr(start, end - start);
    // Only the first character is looked at, so a title line written as ";[FILES]" is not taken
    // for a header.
    if (!line.empty() && line[0] == L'[') headers.push_back(line);
    start = end + 1;
  }
  return headers;
}

// The option block of a manager nobody has changed. Line ends are plain "\n" here, and
// AnsiFileBytes brings the text into the form of the file. The spelling is compared character by
// character, so REPORT_STEP is "0:1:00" while WET_STEP and DRY_STEP are "0:01:00".
const wchar_t* const kOptionsOfDefaults =
    L"\n[OPTIONS]\n"
    L"FLOW_UNITS            CMS\n"
    L"INFILTRATION          HORTON\n"
    L"FLOW_ROUTING          DYNWAVE\n"
    L"START_DATE            5/1/2024\n"
    L"START_TIME            0:00:00\n"
    L"REPORT_START_DATE     5/1/2024\n"
    L"REPORT_START_TIME     0:00:00\n"
    L"END_DATE              5/1/2024\n"
    L"END_TIME              2:00:00\n"
    L"SWEEP_START           1/1\n"
    L"SWEEP_END             12/31\n"
    L"DRY_DAYS              0\n"
    L"REPORT_STEP           0:1:00\n"
    L"WET_STEP              0:01:00\n"
    L"DRY_STEP              0:01:00\n"
    L"ROUTING_STEP          0.5\n"
    L"ALLOW_PONDING         YES\n"
    L"INERTIAL_DAMPING      PARTIAL\n"
    L"VARIABLE_STEP         0.75\n"
    L"LENGTHENING_STEP      0\n"
    L"MIN_SURFAREA          0\n"
    L"NORMAL_FLOW_LIMITED   BOTH\n"
    L"SKIP_STEADY_STATE     YES\n"
    L"FORCE_MAIN_EQUATION   H-W\n"
    L"LINK_OFFSETS          DEPTH\n"
    L"MIN_SLOPE             0\n"
    L"IGNORE_RAINFALL       NO\n"
    L"IGNORE_GROUNDWATER    YES\n"
    L"IGNORE_ROUTING        NO\n"
    L"IGNORE_SNOWMELT       YES\n"
    L"IGNORE_QUALITY        YES\n";

// The inflow sections, which are written without nodes too.
const wchar_t* const kInflowHeadersOfNoNetwork =
    L"\n[INFLOWS]\n"
    L";;                                                    Param     Units     Scale     Baseline  Baseline \n"
    L";;Node            Parameter         Time Series       Type      Factor    Factor    Value     Pattern  \n"
    L";;--------------- ----------------- ----------------- --------- --------- --------- --------- ---------\n"
    L"\n[DWF]\n"
    L";;                                  Average     Time                                           \n"
    L";;Node            Parameter         Value       Patterns                                       \n"
    L";;--------------- ----------------- ----------- -----------                                    \n"
    L"\n[RDII]\n"
    L";;节点            单位水文过程线    排水面积   \n"
    L";;--------------- ----------------- -----------\n";

// What the map sections leave when there is nothing to draw: [TAGS], [COORDINATES] and [VERTICES]
// keep their headers, while [Polygons] and [SYMBOLS] are left out and show up as traces instead.
const wchar_t* const kMapHeadersOfNoNetwork =
    L"\n[TAGS]\n"
    L"\n[COORDINATES]\n"
    L";;节点            X坐标               Y坐标              \n"
    L";;--------------- ------------------- -------------------\n"
    L"\n[VERTICES]\n"
    L";;管段            X坐标               Y坐标              \n"
    L";;--------------- ------------------- -------------------\n";

// Gives each test its own folder, a stopped clock and a default data manager. Members are built in
// the order they are declared, and later ones lean on earlier ones, so the order must stay.
class WriteInputFileTest : public testing::Test {
 protected:
  // Writes m_dm to m_path and hands back the raw bytes. The result is tested with EXPECT because
  // an ASSERT macro cannot be used in a function that returns a value, so after a failed save the
  // test goes on with whatever is in the file.
  std::string Save() {
    CWriteInputFile writer(&m_dm);
    EXPECT_EQ(writer.SaveInp(m_path), 1);
    return vtest::ReadFileBytes(m_path);
  }

  vtest::Sandbox m_sandbox;
  // Stands before m_dm so that it is already in force when the manager is built. Its date is the
  // "5/1/2024" of the default options; its time, 9:30, does not appear, since START_TIME is
  // 0:00:00.
  vtest::FixedClock m_clock{2024, 5, 1, 9, 30};
  CDataManager m_dm;
  // Needs m_sandbox to exist already. The Chinese character in the name takes each save through a
  // path that is not plain ASCII.
  CString m_path = m_sandbox.Root().Win(L"方案1.inp");
};

// Pins the whole file, so a change to any default, column width or header shows up here first.
TEST_F(WriteInputFileTest, DefaultDataManagerGolden) {
  // Has to be alive before Save, because the traces compared below are sent while the sections are
  // written.
  vtest::TraceCapture traces;
  const std::string bytes = Save();
  // An empty description still yields one empty line after [TITLE]; the second blank line in the
  // file is the "\n" that opens the option block. The first piece is made a std::wstring because
  // two wide literals held by pointer cannot be added.
  const std::wstring expected = std::wstring(L"[TITLE]\n\n") + kOptionsOfDefaults +
                                L"\n[EVAPORATION]\n"
                                L";;类型       参数\n"
                                L";;---------------------\n"
                                L"CONSTANT     0\n"
                                L"DRY_ONLY     NO\n"
                                L"\n[REPORT]\n"
                                L"INPUT          NO   \n"
                                L"CONTINUITY     YES  \n"
                                L"FLOWSTATS      YES  \n"
                                L"CONTROLS       NO   \n"
                                L"SUBCATCHMENTS  ALL  \n"
                                L"NODES          ALL  \n"
                                L"LINKS          ALL  \n" +
                                kInflowHeadersOfNoNetwork + kMapHeadersOfNoNetwork;
  EXPECT_EQ(bytes, vtest::AnsiFileBytes(expected));
  // These bytes are spelled out rather than built by AnsiFileBytes, so a mistake shared by that
  // helper and the writer would still be caught.
  EXPECT_NE(bytes.find(";;\xC0\xE0\xD0\xCD       \xB2\xCE\xCA\xFD\r\n"), std::string::npos);  // ";;类型" in GBK, no BOM
  // Seven characters of header and the two of the line end. A byte order mark in front would shift
  // them and fail the comparison.
  EXPECT_EQ(bytes.substr(0, 9), "[TITLE]\r\n");
  // the writers whose sources are empty are traced, in order
  EXPECT_EQ(traces.Messages(),
            std::vector<std::wstring>({L"VO::写入雨量计信息失败!\n", L"VO::写入子汇水面积信息失败!\n",
                                       L"VO::写入Lid控制信息失败!\n", L"VO::写入含水层信息失败!\n",
                                       L"VO::写入铰点信息失败!\n", L"VO::写入排放口信息失败!\n", L"VO::写入分流器信息失败!\n",
                                       L"VO::写入蓄水设施信息失败!\n", L"VO::写入管渠信息失败!\n", L"VO::写入水泵信息失败!\n",
                                       L"VO::写入孔口信息失败!\n", L"VO::写入堰信息失败!\n", L"VO::写入出水口信息失败!\n",
                                       L"VO::写入管段中相关对象的形状参数信息失败!\n", L"VO::写入横剖面参数信息失败!\n",
                                       L"VO::写入管渠的损失信息失败!\n", L"VO::写入控制信息失败!\n",
                                       L"VO::写入污染物信息失败!\n", L"VO::写入土地利用基本信息失败!\n",
                                       L"VO::写入子汇水区域中的土地利用信息失败!\n",
                                       L"VO::写入子汇水区域中的污染物初始增长信息失败!\n",
                                       L"VO::写入土地利用对象中的污染物增长信息失败!\n",
                                       L"VO::写入土地利用对象中的冲刷数据失败!\n",
                                       L"VO::写入节点对象中的污染物处理信息!\n",
                                       L"VO::写入单位水文过程线信息失败!\n", L"VO::写入曲线信息失败!\n",
                                       L"VO::写入雨量数据信息失败!\n", L"VO::写入时间模式信息失败!\n",
                                       L"VO::写入子汇水面积对象坐标信息失败!\n", L"VO::写入雨量计面积对象坐标信息失败!\n"}));
  // InpCheck answers with a text, and an empty one is expected. It reads the file by its native
  // path, while the writer got the Windows form.
  EXPECT_EQ(vtest::InpCheck(m_sandbox.Root().Native(L"方案1.inp")), "");
}

// Sets options away from their defaults and fills every part of the climate, but leaves the
// network empty, so only the sections up to [REPORT] differ from the default file.
TEST_F(WriteInputFileTest, SmallModelRunSectionsGolden) {
  // Three title lines. The second begins with "[" and must come out as ";[FILES]", or a reader
  // would leave the title there and take the third line for a file command.
  m_dm.m_sProjDesc = L"城北排水\n[FILES]\nUSE HOTSTART x.hsf";
  CDMOptions& o = m_dm.m_Options;
  // The numeric options are positions in keyword lists: flow unit 4 is written as LPS,
  // infiltration 1 as GREEN_AMPT, routing 1 as KINWAVE and, further down, damping 2 as FULL.
  // Reordering such a list would change the file without changing the model.
  o.FlowUnit = 4;
  o.Infiltration = 1;
  o.FlowRouting = 1;
  o.StartDate = L"6/1/2024";
  o.EndDate = L"6/2/2024";
  o.RptStartDate = L"6/1/2024";
  o.nDryDay = 5;
  o.bAllowPonding = FALSE;
  o.InertialDamping = 2;
  o.NodeMinSurface = 1.5;
  o.NFlowLimIted = 1;
  o.bSteadyState = FALSE;
  o.FMEquation = 1;
  o.LinkOffSet = 1;
  o.PipeMinSlope = 0.0005;
  // The flag has the opposite sense of the keyword: TRUE means the process is computed, so the
  // file says IGNORE_GROUNDWATER NO. The same holds for bAnalogyQuality, while the snowmelt flag
  // is left alone and stays at IGNORE_SNOWMELT YES.
  o.bAnalogyGroundWater = TRUE;
  o.bAnalogyQuality = TRUE;
  o.RptGetTotalInput = TRUE;
  o.RptFlowStats = FALSE;
  o.RptCtrls = TRUE;
  CSwmmClimate climate;
  CSwmmTemperature t;
  t.SetTemperatureDataSource(eTempSrcFile);
  // The blanks at both ends are dropped and the path is written in quotes, which keeps the blank
  // inside the folder name from splitting it in two. The start date follows it as 1/1/2020.
  t.SetClimateFile(L" D:\\气象 数据\\climate.dat ");
  t.SetIsSetReadFileDate(true);
  t.SetStartReadFileDate(L"1/1/2020");
  climate.SetTemperature(t);
  CSwmmEvaporation e;
  e.SetEvaporationDataSource(eEvapSrcFile);
  AcArray<double> pan;
  // One value for each month: 0.7 for January to June and 0.75 for July to December. With a file
  // as the source, these twelve make up the FILE line of [EVAPORATION].
  for (int m = 1; m <= 12; ++m) pan.append(m <= 6 ? 0.7 : 0.75);
  e.SetPanCoeffArr(pan);
  e.SetIsDryOnly(true);
  climate.SetEvaporation(e);
  CSwmmWindSpeed wind;
  // With a file as the source the line is just "WINDSPEED    FILE". No snowmelt values are set on
  // the temperature, so the SNOWMELT line shows the defaults.
  wind.SetWindSpeedDataSource(eWindSrcFile);
  climate.SetWindSpeed(wind);
  CSwmmAreaDeficit adc;
  AcArray<double> curve;
  // Gives 0.1 to 1 in steps of a tenth. The last one, 10 / 10.0, is written as "1" without
  // decimals.
  for (int i = 1; i <= 10; ++i) curve.append(i / 10.0);
  adc.SetImperviousArr(curve);
  adc.SetPerviousArr(curve);
  climate.SetAreaDeficit(adc);
  // Assigned only after all four parts are set, so the manager receives the finished climate.
  m_dm.m_Climate = climate;

  const std::string bytes = Save();
  const std::wstring expected =
      L"[TITLE]\n"
      L"城北排水\n"
      L";[FILES]\n"
      L"USE HOTSTART x.hsf\n"
      L"\n[OPTIONS]\n"
      L"FLOW_UNITS            LPS\n"
      L"INFILTRATION          GREEN_AMPT\n"
      L"FLOW_ROUTING          KINWAVE\n"
      L"START_DATE            6/1/2024\n"
      L"START_TIME            0:00:00\n"
      L"REPORT_START_DATE     6/1/2024\n"
      L"REPORT_START_TIME     0:00:00\n"
      L"END_DATE              6/2/2024\n"
      L"END_TIME              2:00:00\n"
      L"SWEEP_START           1/1\n"
      L"SWEEP_END             12/31\n"
      L"DRY_DAYS              5\n"
      L"REPORT_STEP           0:1:00\n"
      L"WET_STEP              0:01:00\n"
      L"DRY_STEP              0:01:00\n"
      L"ROUTING_STEP          0.5\n"
      L"ALLOW_PONDING         NO\n"
      L"INERTIAL_DAMPING      FULL\n"
      L"VARIABLE_STEP         0.75\n"
      L"LENGTHENING_STEP      0\n"
      L"MIN_SURFAREA          1.5\n"
      L"NORMAL_FLOW_LIMITED   FROUDE\n"
      L"SKIP_STEADY_STATE     NO\n"
      L"FORCE_MAIN_EQUATION   D-W\n"
      L"LINK_OFFSETS          ELEVATION\n"
      L"MIN_SLOPE             0.0005\n"
      L"IGNORE_RAINFALL       NO\n"
      L"IGNORE_GROUNDWATER    NO\n"
      L"IGNORE_ROUTING        NO\n"
      L"IGNORE_SNOWMELT       YES\n"
      L"IGNORE_QUALITY        NO\n"
      L"\n[EVAPORATION]\n"
      L";;类型       参数\n"
      L";;---------------------\n"
      L"FILE         0.7    0.7    0.7    0.7    0.7    0.7    0.75   0.75   0.75   0.75   0.75   0.75\n"
      L"DRY_ONLY     YES\n"
      L"\n[TEMPERATURE]\n"
      L"FILE         \"D:\\气象 数据\\climate.dat\" 1/1/2020\n"
      L"WINDSPEED    FILE\n"
      L"SNOWMELT               0 0.5 0.6 0 50 0\n"
      L"ADC          IMPERVIOUS 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1\n"
      L"ADC          PERVIOUS   0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1\n"
      L"\n[REPORT]\n"
      L"INPUT          YES  \n"
      L"CONTINUITY     YES  \n"
      L"FLOWSTATS      NO   \n"
      L"CONTROLS       YES  \n"
      L"SUBCATCHMENTS  ALL  \n"
      L"NODES          ALL  \n"
      L"LINKS          ALL  \n" +
      std::wstring(kInflowHeadersOfNoNetwork) + kMapHeadersOfNoNetwork;
  // Compares decoded text first, where a difference is easy to read; the byte comparison after it
  // also covers the encoding and the line ends.
  EXPECT_EQ(vtest::AnsiText(bytes), expected);
  EXPECT_EQ(bytes, vtest::AnsiFileBytes(expected));
  EXPECT_EQ(vtest::InpCheck(m_sandbox.Root().Native(L"方案1.inp")), "");
}

// Fills the model until each section that can be filled this way has something to write, then
// compares the headers alone. A section that moves, appears or vanishes changes the list.
TEST_F(WriteInputFileTest, SectionsFollowTheFixedOrder) {
  Append(m_dm.m_arrGage, Named<CEDGage>(L"G1"));
  Append(m_dm.m_arrSubcatchYS, Named<CEDSubcatch>(L"S1"));
  Append(m_dm.m_arrGage, Named<CEDGage>(L"G1"));
  Append(m_dm.m_arrSubcatchYS, Named<CEDSubcatch>(L"S1"));
  CSwmmTemperature t;
  // Any source will do here. The default climate has none, and [TEMPERATURE] is then not written
  // at all.
  t.SetTemperatureDataSource(eTempSrcTimeSeries);
  m_dm.m_Climate.SetTemperature(t);
  // one item of every kind the network and curve sections write
  Append(m_dm.m_arrNode, Named<CEDNode>(L"J"));
  Append(m_dm.m_arrOutfall, Named<CEDOutfall>(L"O"));
  Append(m_dm.m_arrDivider, Named<CEDDivider>(L"D"));
  Append(m_dm.m_arrStorage, Named<CEDStorage>(L"S"));
  // The conduit runs from junction J to outfall O, both of which were added above.
  Append(m_dm.m_arrLink, vtest::LinkOf<CEDLink>(L"C", L"J", L"O"));
  Append(m_dm.m_arrPump, Named<CEDPump>(L"P"));
  Append(m_dm.m_arrOrifice, Named<CEDOrifice>(L"OR"));
  Append(m_dm.m_arrWeir, Named<CEDWeir>(L"W"));
  Append(m_dm.m_arrOutlet, Named<CEDOutlet>(L"OU"));
  // Transects, controls, curves, time series and patterns come from this library, not from the
  // data manager, which only points to it.
  CSysData lib;
  Append(lib.m_arrTransSection, Named<CEDTransSection>(L"T"));
  Append(lib.m_arrCtrlScheme, Named<CEDCtrlScheme>(L"CS"));
  Append(lib.m_arrCurveCtrl, Named<CEDPumpCurveEdit>(L"CC"));
  Append(lib.m_arrTSFlowGross, Named<CEDTimeSeries>(L"TS"));
  Append(lib.m_arrPattern, Named<CEDPattern>(L"PA"));
  m_dm.m_pSysData = &lib;
  vtest::TraceCapture traces;
  const std::wstring text = vtest::AnsiText(Save());
  // m_dm belongs to the fixture and outlives this function's local library, so the pointer is
  // cleared before lib is destroyed.
  m_dm.m_pSysData = nullptr;
  // The comparison is exact, including the mixed case of [Polygons].
  EXPECT_EQ(Headers(text),
            std::vector<std::wstring>({L"[TITLE]",       L"[OPTIONS]",   L"[EVAPORATION]",   L"[TEMPERATURE]",
                                       L"[REPORT]",      L"[RAINGAGES]", L"[SUBCATCHMENTS]", L"[SUBAREAS]",
                                       L"[INFILTRATION]", L"[JUNCTIONS]", L"[OUTFALLS]",     L"[DIVIDERS]",
                                       L"[STORAGE]",     L"[CONDUITS]",  L"[PUMPS]",         L"[ORIFICES]",
                                       L"[WEIRS]",       L"[OUTLETS]",   L"[XSECTIONS]",     L"[TRANSECTS]",
                                       L"[LOSSES]",      L"[CONTROLS]",  L"[COVERAGES]",     L"[LOADINGS]",
                                       L"[TREATMENT]",   L"[INFLOWS]",   L"[DWF]",           L"[RDII]",
                                       L"[CURVES]",
                                       L"[TIMESERIES]",  L"[PATTERNS]",  L"[TAGS]",          L"[COORDINATES]",
                                       L"[VERTICES]",    L"[Polygons]",  L"[SYMBOLS]"}));
  // only the writers of library definitions the model lacks find nothing
  EXPECT_EQ(traces.Messages(),
            std::vector<std::wstring>({L"VO::写入Lid控制信息失败!\n", L"VO::写入含水层信息失败!\n",
                                       L"VO::写入污染物信息失败!\n", L"VO::写入土地利用基本信息失败!\n",
                                       L"VO::写入土地利用对象中的污染物增长信息失败!\n",
                                       L"VO::写入土地利用对象中的冲刷数据失败!\n",
                                       L"VO::写入单位水文过程线信息失败!\n"}));
}

TEST_F(WriteInputFileTest, ANewFileReplacesTheOldOneAndLeavesNoTemporaryFile) {
  // Without an older file the test would say nothing about replacing one.
  ASSERT_TRUE(vtest::WriteFileBytes(m_path, "old"));
  Save();
  EXPECT_EQ(vtest::ReadFileBytes(m_path).substr(0, 7), "[TITLE]");
  struct stat st;
  // stat answers 0 for a file that exists, so any other result means that the temporary file
  // beside the target is gone.
  EXPECT_NE(::stat(m_sandbox.Root().Native(L"方案1.inp.tmp").c_str(), &st), 0);
}

TEST_F(WriteInputFileTest, FilesThatCannotBeWrittenAreRefused) {
  // Collects the log of all the refusals below, so it is created before the first of them.
  vtest::LogCapture log;
  CWriteInputFile writer(&m_dm);
  // no such folder
  EXPECT_EQ(writer.SaveInp(m_sandbox.Root().Win(L"无此目录\\a.inp")), 0);
  // a folder in the way
  EXPECT_EQ(writer.SaveInp(m_sandbox.Project()), 0);
  // a read-only file keeps its content
  ASSERT_TRUE(vtest::WriteFileBytes(m_path, "old"));
  // Takes away the write permission. On POSIX systems, renaming another file over this one needs
  // rights on the folder only, so these bits would not stop such a replacement by themselves.
  ASSERT_EQ(::chmod(m_sandbox.Root().Native(L"方案1.inp").c_str(), 0444), 0);
  EXPECT_EQ(writer.SaveInp(m_path), 0);
  EXPECT_EQ(vtest::ReadFileBytes(m_path), "old");
  // no data manager
  EXPECT_EQ(CWriteInputFile(nullptr).SaveInp(m_sandbox.Root().Win(L"b.inp")), 0);
  // Searches the log of the whole test for the words "not writable". It proves that at least one
  // refusal was logged, not which one.
  EXPECT_NE(log.Text().find(L"不可写"), std::wstring::npos);
}

// A writer whose third section fails as a full disk would.
class FailingWriter : public CWriteInputFile {
 public:
  using CWriteInputFile::CWriteInputFile;
  // Chooses the kind of failure. It is read whenever Sections is called, so it must be set before
  // SaveInp; left alone, the writer fails with the error that is not a file error.
  bool m_fileError = false;

 protected:
  // The writer takes its list of sections from this method, which lets the test put a failing
  // section among real ones without touching the disk.
  const std::vector<CInpSectionEntry>& Sections() const override {
    // Static because the method returns a reference, which must stay valid after it returns. Both
    // lists are built once and shared by all FailingWriter objects; only the choice between them
    // depends on the object.
    static const std::vector<CInpSectionEntry> kWithFileError = {
        {InpSections::WriteTitle, nullptr}, {InpSections::WriteOption, nullptr}, {ThrowFileError, nullptr},
        {InpSections::WriteReport, nullptr}};
    // Here the failing section is the second. In both lists a real section stands before it, so
    // the failure comes with output already made, and another one stands after it.
    static const std::vector<CInpSectionEntry> kWithOtherError = {
        {InpSections::WriteTitle, nullptr}, {ThrowOther, nullptr}, {InpSections::WriteReport, nullptr}};
    return m_fileError ? kWithFileError : kWithOtherError;
  }

 private:
  static int ThrowFileError(CInpContext& ctx) {
    // Leaves a header half written before the throw, so a file kept by mistake would be visibly
    // cut off.
    ctx.out.Line(L"[HALF");
    throw CFileException(CFileException::diskFull);
  }
  // std::runtime_error is unrelated to CFileException, so a writer that caught only file errors
  // would let it out of SaveInp and fail the test.
  static int ThrowOther(CInpContext&) { throw std::runtime_error("broken"); }
};

// Both kinds of failure must end in result 0, with the old content intact and no temporary file
// left.
TEST_F(WriteInputFileTest, AFailingWriteKeepsThePreviousFile) {
  ASSERT_TRUE(vtest::WriteFileBytes(m_path, "previous"));
  for (bool fileError : {true, false}) {
    SCOPED_TRACE(fileError);
    // A new writer for each pass, so nothing carries over from the failure before.
    FailingWriter writer(&m_dm);
    writer.m_fileError = fileError;
    EXPECT_EQ(writer.SaveInp(m_path), 0);
    EXPECT_EQ(vtest::ReadFileBytes(m_path), "previous");
    struct stat st;
    EXPECT_NE(::stat(m_sandbox.Root().Native(L"方案1.inp.tmp").c_str(), &st), 0);
  }
  // without a previous file none is left behind
  const CString fresh = m_sandbox.Root().Win(L"new.inp");
  // The flag keeps its default here, so this goes through the std::runtime_error case.
  EXPECT_EQ(FailingWriter(&m_dm).SaveInp(fresh), 0);
  struct stat st;
  EXPECT_NE(::stat(m_sandbox.Root().Native(L"new.inp").c_str(), &st), 0);
}

TEST_F(WriteInputFileTest, TitleLinesNeitherOpenSectionsNorOverrunTheReader) {
  // Blanks before the "[" must not hide it, and the last line is longer than the writer lets
  // through.
  m_dm.m_sProjDesc = L"  [FILES]\nSAVE HOTSTART \"C:\\x.hsf\"\n" + CString(L'长', 700);
  const std::wstring text = vtest::AnsiText(Save());
  // The semicolon goes in front of the original blanks, giving ";  [FILES]". Of the 700 characters
  // 500 remain, which is 1000 bytes in GBK at two bytes each. Position 0 means that the title
  // opens the file.
  EXPECT_EQ(text.find(L"[TITLE]\n;  [FILES]\nSAVE HOTSTART \"C:\\x.hsf\"\n" + std::wstring(500, L'长') + L"\n\n[OPTIONS]"),
            0u);
  EXPECT_EQ(vtest::InpCheck(m_sandbox.Root().Native(L"方案1.inp")), "");
}

}  // namespace
