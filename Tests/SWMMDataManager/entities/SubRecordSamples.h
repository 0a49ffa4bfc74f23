// Sample sub-records for the tests of the sub-records and the nodes: every
// value set away from its default, and the record's whole state as one text
// (its property-exchange XML) for comparing records that have no operator==;
// also the small builders that the plot records' tests share.
#pragma once

#include <string>
#include <type_traits>

#include "Arx/AcArray.h"
#include "Arx/AcGe.h"
#include "Mfc/Array.h"
#include "Support/FilerSeq.h"
#include "Support/PropXml.h"
#include "entities/Groundwater.h"
#include "entities/Infiltration.h"
#include "entities/Inflows.h"
#include "entities/SubCatchData.h"
#include "entities/Treatment.h"
#include "entities/UnderlyingSurfaceEdit.h"

namespace rectest {

// Everything a record holds, as the XML of its DoExchange (every field has a
// key). The record itself is exchanged, not a copy (copying a placeholder
// would not show it); storing trims only texts that are already trimmed.
template <class Record>
std::string State(Record&& record) {
  auto& same = const_cast<std::remove_const_t<std::remove_reference_t<Record>>&>(record);
  return vtest::StoreRecordXml(same);
}

// The names of an element's children (vtest::ChildNames).
using vtest::ChildNames;

// The key order of a record's stored exchange.
template <class Record>
std::string KeyOrder(Record record) {
  return ChildNames(vtest::StoreRecordXml(record));
}

// The drawing block of a sub-record's base part: the current version word,
// then the ID, the initialised flag and the file kind.
inline vtest::FilerSeq SubRecordBaseBlock(const wchar_t* name, int flag, int kind) {
  return vtest::FilerSeq().u32(100010).str(name).i32(flag).i32(kind);
}

// Samples that differ from the defaults in every value; `seed` makes two
// samples of one class differ from each other too.
inline SysEntity::CGrnAmpt SampleGrnAmpt(double seed = 1) {
  SysEntity::CGrnAmpt r;
  r.SetId(L"GA");
  r.SetS(10 + seed);
  r.SetKs(20 + seed);
  r.SetInitLoss(0.3 + seed);
  return r;
}

inline SysEntity::CHorton SampleHorton(double seed = 1) {
  SysEntity::CHorton r;
  r.SetId(L"HT");
  r.SetFmax(60 + seed);
  r.SetFmin(2 + seed);
  r.SetDecay(5 + seed);
  r.SetDryTime(8 + seed);
  r.SetMaxArea(9 + seed);
  return r;
}

inline SysEntity::CCURVE_NUMBER SampleCurveNumber(double seed = 1) {
  SysEntity::CCURVE_NUMBER r;
  r.SetId(L"CN");
  r.SetCurveNum(70 + static_cast<int>(seed));
  r.SetDryTime(6 + seed);
  return r;
}

inline SysEntity::CExtInflow SampleExtInflow(double seed = 1) {
  SysEntity::CExtInflow r;
  r.SetId(L"TSS");
  r.SetTseries(L"TS1");
  r.SetBasePat(L"P1");
  r.SetInflowType(SysEntity::eInflowMass);
  r.SetSfactor(2 + seed);
  r.SetBaseline(0.5 + seed);
  r.SetCfactor(3 + seed);
  r.SetDirectIn(4 + seed);
  return r;
}

inline SysEntity::CDwfInflow SampleDwfInflow(double seed = 1) {
  SysEntity::CDwfInflow r;
  r.SetId(L"FLOW");
  r.setAvgValue(0.2 + seed);
  r.setPattern1(L"D1");
  r.setPattern2(L"D2");
  r.setPattern3(L"D3");
  r.setPattern4(L"D4");
  r.SetInflowType(SysEntity::eInflowConcen);
  return r;
}

inline SysEntity::CRdiiInflow SampleRdiiInflow(double seed = 1) {
  SysEntity::CRdiiInflow r;
  r.SetId(L"RDII");
  r.SetUnitHyd(L"UH1");
  r.SetArea(12 + seed);
  return r;
}

inline SysEntity::CTreatment SampleTreatment(double seed = 1) {
  SysEntity::CTreatment r;
  r.SetId(L"TR");
  r.SetPollut(L"BOD");
  r.SetTreatType(static_cast<SysEntity::CTreatment::TreatmentType>(1 + static_cast<int>(seed)));
  r.SetMathExpr(L"C = BOD * 0.5");
  return r;
}

inline SysEntity::CEDGroundwater SampleGroundwater(double seed = 1) {
  SysEntity::CEDGroundwater r;
  r.SetId(L"GW");
  r.SetAquifer(L"AQ1");
  r.SetNode(L"J1");
  r.SetSurfElev(100 + seed);
  r.SetA1(1 + seed);
  r.SetB1(2 + seed);
  r.SetA2(3 + seed);
  r.SetB2(4 + seed);
  r.SetA3(5 + seed);
  r.SetFixedDepth(6 + seed);
  r.SetNodeElev(7 + seed);
  return r;
}

inline SysEntity::CEDTraditionUnderlyingSurfaceEdit SampleSurfaceEdit(double seed = 1) {
  SysEntity::CEDTraditionUnderlyingSurfaceEdit r;
  r.SetId(L"US");
  r.SetUnderSurfaceName(L"绿地");
  r.SetPercent(30 + seed);
  return r;
}

inline SysEntity::CEDSubCatchData SampleSubCatchData(double seed = 1) {
  SysEntity::CEDSubCatchData r;
  r.SetId(L"SD");
  r.SetLHScale(2 + seed);
  r.SetSlope(1 + seed);
  r.SetFracImperv(50 + seed);
  r.SetImperN(0.02 + seed);
  r.SetPerN(0.3 + seed);
  r.SetImperSto(2 + seed);
  r.SetPerSto(6 + seed);
  r.SetFracNoSto(20 + seed);
  r.SetSubCalType(SysEntity::eRouteToPervious);
  r.SetFraCal(80 + seed);
  r.SetHortonInfil(SampleHorton(seed));
  r.SetGrnAmptinfil(SampleGrnAmpt(seed));
  r.SetCurveinfil(SampleCurveNumber(seed));
  return r;
}

// A list holding one copy of `item`.
template <class T>
CArray<T> One(const T& item) {
  CArray<T> list;
  list.Add(item);
  return list;
}

// The values a record's DwgOutFields writes, as a block to put in a sequence.
template <class Record>
vtest::FilerSeq BlockOf(const Record& record) {
  return vtest::FilerSeq(vtest::Written(record));
}

// Two boundary points of a plot.
inline AcArray<AcGePoint3d> SampleBounds() {
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(1, 2, 0));
  points.append(AcGePoint3d(3.5, 4, 0));
  return points;
}

}  // namespace rectest
