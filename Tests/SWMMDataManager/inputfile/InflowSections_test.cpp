// The inflow sections: external inflow rows by constituent and type, dry-
// weather patterns, RDII rows and the unit hydrographs' month groups.
#include <gtest/gtest.h>

#include "DataManager.h"
#include "Support/FixedClock.h"
#include "Support/InpSectionRun.h"
#include "Support/Printers.h"
#include "Support/Sandbox.h"
#include "inputfile/InflowSections.h"
#include "services/SysData.h"

using namespace SysEntity;
using namespace InpSections;
using vtest::Append;
using vtest::LinkOf;
using vtest::Named;

namespace {

// Runs one section writer at a time against a small network and compares the whole text it
// produces, column padding included, with a literal. The helpers build inflow and hydrograph
// records from short argument lists, and the fixture supplies a junction, an outfall and the link
// joining them, with the library already attached to the data manager. Each test puts its records
// in place before calling the writer. Where a dropped or doubtful record matters, a log capture is
// opened before the final run and searched afterwards.
struct InflowSpec {
  const wchar_t* constituent;
  // Kept as a plain int and cast later, so that values the writer has no name for, such as 0 and
  // 8, can be passed too. In the expected rows 5 gives FLOW, 6 gives CONCEN and 7 gives MASS.
  int type;
  const wchar_t* series;
  const wchar_t* pattern;
  double sFactor, cFactor, baseline, directIn;
};

CExtInflow Inflow(const InflowSpec& s) {
  CExtInflow inflow;
  inflow.SetId(s.constituent);
  inflow.SetInflowType(static_cast<InflowType>(s.type));
  inflow.SetTseries(s.series);
  inflow.SetBasePat(s.pattern);
  inflow.SetSfactor(s.sFactor);
  inflow.SetCfactor(s.cFactor);
  inflow.SetBaseline(s.baseline);
  inflow.SetDirectIn(s.directIn);
  return inflow;
}

// The four patterns are read by index without a size check, so each call must pass at least four
// entries, using empty texts for unused ones.
CDwfInflow Dwf(const wchar_t* constituent, double average, std::initializer_list<const wchar_t*> patterns) {
  CDwfInflow dwf;
  dwf.SetId(constituent);
  dwf.setAvgValue(average);
  auto p = patterns.begin();
  dwf.setPattern1(p[0]);
  dwf.setPattern2(p[1]);
  dwf.setPattern3(p[2]);
  dwf.setPattern4(p[3]);
  return dwf;
}

// Fills the R, T and K values of the short response and the three initial abstraction values of
// the long one. The medium response keeps its defaults, which is why its expected row is all
// zeros.
CEDUnitHyd::CUnitHydData Month(int month, double shortR) {
  CEDUnitHyd::CUnitHydData data;
  data.SetNMoth(month);
  data.SetDSR(shortR);
  data.SetDST(1.0);
  data.SetDSK(2.0);
  data.SetDLMax(5.0);
  data.SetDLDrec(0.5);
  data.SetDLDo(1.0);
  return data;
}

class InflowSectionsTest : public testing::Test {
 protected:
  // P1 makes both J1 and OUT1 reachable; a node that no link touches gets no rows. TSS is the only
  // pollutant in the library, so rows for PB have nothing to refer to.
  InflowSectionsTest() {
    m_dm.m_pSysData = &m_lib;
    Append(m_lib.m_arrPollut, Named<CEDPollut>(L"TSS"));
    Append(m_dm.m_arrNode, Named<CEDNode>(L"J1"));
    Append(m_dm.m_arrOutfall, Named<CEDOutfall>(L"OUT1"));
    Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P1", L"J1", L"OUT1"));
  }
  // A section's rows after its header and its 3 comment rows.
  std::wstring Rows(InpSectionWriter writer) const { return vtest::InpSectionRows(m_dm, writer, 3); }

  vtest::Sandbox m_sandbox;
  vtest::FixedClock m_clock{2024, 5, 1};
  CDataManager m_dm;
  CSysData m_lib;
};

// Traces seven records on J1 down to six rows, in the order they were added. For the first, the
// scale is 2.0 * 1.5 = 3 with units 1, and the baseline is 1.5 + 0.25 = 1.75. The mass record
// instead writes 2 as units and 0.0004 as scale.
TEST_F(InflowSectionsTest, ExternalInflowRows) {
  CArray<CExtInflow> inflows;
  const InflowSpec specs[] = {
      // flow: the units factor goes into the scale factor; the baseline adds the direct inflow
      {L"FLOW", 5, L"TS1", L"P1", 2.0, 1.5, 1.5, 0.25},
      {L"FLOW", 5, L"无", L"无", 1.0, 1.0, 0.0, 0.0},
      {L"TSS", 6, L"", L"", 1.0, 2.0, 0.0, 0.0},
      // a mass inflow keeps its units factor
      {L"TSS", 7, L"TS1", L"", 0.0004, 2.0, 0.0, 0.0},
      // a pollutant of another type is a concentration (logged)
      {L"TSS", 0, L"", L"", 1.0, 1.0, 0.0, 0.0},
      {L"FLOW", 8, L"", L"", 1.0, 1.0, 0.0, 0.0},
      {L"PB", 6, L"", L"", 1.0, 1.0, 0.0, 0.0},  // no such pollutant: left out, logged
  };
  for (const InflowSpec& s : specs) inflows.Add(Inflow(s));
  m_dm.m_arrNode[0].SetExtInflowArr(inflows);
  CArray<CExtInflow> one;
  // The same single inflow goes to OUT1 and to the unlinked ST1, so the lone OUT1 row shows that
  // being linked, not the inflow data, decides what is written.
  one.Add(Inflow({L"FLOW", 5, L"TS1", L"", 1.0, 1.0, 0.0, 0.0}));
  m_dm.m_arrOutfall[0].SetExtInflowArr(one);
  CEDStorage lonely = Named<CEDStorage>(L"ST1");  // no link reaches it: no rows
  lonely.SetExtInflowArr(one);
  Append(m_dm.m_arrStorage, lonely);

  vtest::LogCapture log;
  // A series of "无" and an empty one both come out as a quoted empty text, while a missing pattern
  // leaves its column blank.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteExtInflow}),
            L"\n[INFLOWS]\n"
            L";;                                                    Param     Units     Scale     Baseline  Baseline \n"
            L";;Node            Parameter         Time Series       Type      Factor    Factor    Value     Pattern  \n"
            L";;--------------- ----------------- ----------------- --------- --------- --------- --------- ---------\n"
            L"J1                FLOW              TS1               FLOW      1         3         1.75      P1       \n"
            L"J1                FLOW              \"\"                FLOW      1         1         0                  \n"
            L"J1                TSS               \"\"                CONCEN    1         2         0                  \n"
            L"J1                TSS               TS1               MASS      2         0.0004    0                  \n"
            L"J1                TSS               \"\"                CONCEN    1         1         0                  \n"
            L"J1                FLOW              \"\"                FLOW      1         1         0                  \n"
            L"OUT1              FLOW              TS1               FLOW      1         1         0                  \n");
  // Both records are logged but end differently: the unknown type still yields a CONCEN row, the
  // unknown pollutant yields none.
  EXPECT_NE(log.Text().find(L"节点J1的污染物TSS外部入流类型0不明"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"J1所引用的PB不在输入文件中"), std::wstring::npos);
}

// Patterns keep their positions: P1 given second stays in the second column, and unset ones before
// and after it are written as quoted empty texts instead of being closed up.
TEST_F(InflowSectionsTest, DryWeatherRowsQuoteTheirPatterns) {
  CArray<CDwfInflow> dwfs;
  dwfs.Add(Dwf(L"FLOW", 0.5, {L"无", L"P1", L"", L"无"}));
  dwfs.Add(Dwf(L"TSS", 12.0, {L"P1", L"", L"", L""}));
  dwfs.Add(Dwf(L"PB", 1.0, {L"", L"", L"", L""}));  // no such pollutant: left out
  m_dm.m_arrNode[0].SetDwfInflowArr(dwfs);
  EXPECT_EQ(Rows(WriteDwfInflow),
            L"J1                FLOW              0.5         \"\"          \"P1\"        \"\"          \"\"         \n"
            L"J1                TSS               12          \"P1\"        \"\"          \"\"          \"\"         \n");
}

// A row needs a hydrograph that is itself written to the file. Of three nodes with RDII data, only
// J1 meets this.
TEST_F(InflowSectionsTest, RdiiRowsNameWrittenUnitHydrographs) {
  CEDUnitHyd uh = Named<CEDUnitHyd>(L"单位线");
  AcArray<CEDUnitHyd::CUnitHydData> months;
  months.append(Month(1, 0.1));
  uh.SetDataArr(months);
  Append(m_lib.m_arrUnitHyd, uh);
  CEDUnitHyd silent = Named<CEDUnitHyd>(L"SILENT");  // no month record set: not in the file
  AcArray<CEDUnitHyd::CUnitHydData> unset;
  unset.append(CEDUnitHyd::CUnitHydData());
  silent.SetDataArr(unset);
  Append(m_lib.m_arrUnitHyd, silent);
  const auto rdii = [](const wchar_t* name, double area) {
    CRdiiInflow r;
    r.SetUnitHyd(name);
    r.SetArea(area);
    return r;
  };
  // The trailing blank is deliberate: the reference must still find the hydrograph stored without
  // it.
  m_dm.m_arrNode[0].SetRdiiInflow(rdii(L"单位线 ", 2.5));
  m_dm.m_arrOutfall[0].SetRdiiInflow(rdii(L"SILENT", 1.0));
  CEDDivider blank = Named<CEDDivider>(L"D1");
  blank.SetRdiiInflow(rdii(L"   ", 1.0));
  Append(m_dm.m_arrDivider, blank);
  // Links D1 to the network, so that its missing row can only come from the blank hydrograph name.
  Append(m_dm.m_arrLink, LinkOf<CEDLink>(L"P2", L"D1", L"OUT1"));
  vtest::LogCapture log;
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteRdiiInflow}),
            L"\n[RDII]\n"
            L";;节点            单位水文过程线    排水面积   \n"
            L";;--------------- ----------------- -----------\n"
            L"J1                单位线               2.5        \n");
  EXPECT_NE(log.Text().find(L"节点OUT1的单位水文过程线SILENT不在输入文件中"), std::wstring::npos);
}

// Steps through three states of the section: no text at all without hydrographs, the header alone
// while no node refers to one, and month groups once J1 does.
TEST_F(InflowSectionsTest, HydrographMonthGroups) {
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteUnitHyd}), L"");  // no unit hydrograph
  CEDUnitHyd uh = Named<CEDUnitHyd>(L"单位线");
  uh.SetRainGage(L"G1");
  AcArray<CEDUnitHyd::CUnitHydData> months;
  months.append(Month(1, 0.1));
  months.append(Month(7, 0.2));
  months.append(CEDUnitHyd::CUnitHydData());  // not set: skipped
  // Month 13 stands for the whole year and is written as "All".
  months.append(Month(13, 0.3));
  months.append(Month(0, 0.4));  // no month: it would overwrite July's, skipped and logged
  uh.SetDataArr(months);
  Append(m_lib.m_arrUnitHyd, uh);
  // Stays unreferenced to the end, so it must add nothing to the final text either.
  Append(m_lib.m_arrUnitHyd, Named<CEDUnitHyd>(L"UNUSED"));
  const std::wstring head =
      L"\n[HYDROGRAPHS]\n"
      L";;                雨量计/                                                                        \n"
      L";;名称            月        响应      R         T         K         IA_max    IA_rec    IA_ini   \n"
      L";;--------------- --------- --------- --------- --------- --------- --------- --------- ---------\n";
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteUnitHyd}), head);  // no node uses them

  CRdiiInflow rdii;
  rdii.SetUnitHyd(L"单位线");
  m_dm.m_arrNode[0].SetRdiiInflow(rdii);
  vtest::LogCapture log;
  // Builds the four lines expected for one month: the rain gage line, which is repeated for each
  // group, then the Short, Medium and Long rows. Only the Short R value varies between months.
  const auto group = [](const wchar_t* month, const wchar_t* shortR) {
    return std::wstring(L"单位线            G1                                                                             \n") +
           L"单位线            " + month + L"       Short     " + shortR + L"       1         2         0         0         0        \n" +
           L"单位线            " + month + L"       Medium    0         0         0         0         0         0        \n" +
           L"单位线            " + month + L"       Long      0         0         0         5         0.5       1        \n";
  };
  // Five records give three groups in their stored order; the unset record and month 0 leave no
  // gap.
  EXPECT_EQ(vtest::InpSectionText(m_dm, {WriteUnitHyd}),
            head + group(L"Jan", L"0.1") + group(L"Jul", L"0.2") + group(L"All", L"0.3"));
  EXPECT_NE(log.Text().find(L"单位水文过程线单位线的月份0不在1到13之间"), std::wstring::npos);
}

}  // namespace
