// The aquifer record: defaults, copying, the exchange keys and the drawing block.
#include <gtest/gtest.h>

#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/Aquifer.h"

using namespace SysEntity;
using rectest::KeyOrder;
using rectest::State;
using vtest::FilerSeq;

namespace {

// The twelve values through their accessors, in field order.
struct Field {
  // Serves both as the exchange key and as the label of a failing pass.
  const char* key;
  // Pointers to the accessors let one loop run through all twelve values.
  double (CEDAquifer::*get)() const;
  bool (CEDAquifer::*set)(double);
  double def;
};
// The order matters: the exchange keys and the numbers of the drawing block are both expected in
// it. A new field needs a row here and a higher count in the loops that run to 12.
const Field kFields[] = {
    {"porosity", &CEDAquifer::GetPorosity, &CEDAquifer::SetPorosity, 0.5},
    {"wiltingPoint", &CEDAquifer::GetWiltingPoint, &CEDAquifer::SetWiltingPoint, 0.15},
    {"fieldCapacity", &CEDAquifer::GetFieldCapacity, &CEDAquifer::SetFieldCapacity, 0.3},
    {"conductivity", &CEDAquifer::GetConductivity, &CEDAquifer::SetConductivity, 5.0},
    {"conductSlope", &CEDAquifer::GetConductSlope, &CEDAquifer::SetConductSlope, 10.0},
    {"tensionSlope", &CEDAquifer::GetTensionSlope, &CEDAquifer::SetTensionSlope, 15.0},
    {"upperEvapFrac", &CEDAquifer::GetUpperEvapFrac, &CEDAquifer::SetUpperEvapFrac, 0.35},
    {"lowerEvapDepth", &CEDAquifer::GetLowerEvapDepth, &CEDAquifer::SetLowerEvapDepth, 14.0},
    {"lowerLossCoeff", &CEDAquifer::GetlowerLossCoeff, &CEDAquifer::SetlowerLossCoeff, 0.002},
    {"bottomElev", &CEDAquifer::GetBottomElev, &CEDAquifer::SetBottomElev, 0.0},
    {"waterTableElev", &CEDAquifer::GetWaterTableElev, &CEDAquifer::SetWaterTableElev, 10.0},
    {"upperMoisture", &CEDAquifer::GetUpperMoisture, &CEDAquifer::SetUpperMoisture, 0.3},
};

// Value i of the sample is 100 + i.
CEDAquifer Sample() {
  CEDAquifer a;
  a.SetId(L"AQ1");
  a.SetDesc(L"d");
  a.SetTag(L"t");
  // Each field gets a different number, such as 101 for the wilting point, so two fields swapped
  // while copying or storing would show.
  for (int i = 0; i < 12; ++i) (a.*kFields[i].set)(100 + i);
  return a;
}

FilerSeq SampleBlock(const wchar_t* id = L"AQ1") {
  FilerSeq seq;
  // Two version words come first, then ID, description, tag and type, and after them the twelve
  // numbers.
  seq.u32(100010).u32(100010).str(id).str(L"d").str(L"t").i32(eAquifer);
  for (int i = 0; i < 12; ++i) seq.dbl(100 + i);
  return seq;
}

}  // namespace

TEST(Aquifer, DefaultsAndSetters) {
  CEDAquifer a;
  EXPECT_EQ(a.GetType(), eAquifer);
  for (const Field& f : kFields) {
    SCOPED_TRACE(f.key);
    EXPECT_DOUBLE_EQ((a.*f.get)(), f.def);
    // The setters take a negative number for each field; there is no range check.
    EXPECT_TRUE((a.*f.set)(-7.5));
    EXPECT_DOUBLE_EQ((a.*f.get)(), -7.5);
  }
}

TEST(Aquifer, CopyTakesEverything) {
  CEDAquifer source = Sample();
  CEDAquifer copy(source);
  EXPECT_EQ(State(copy), State(source));
  CEDAquifer assigned;
  assigned = source;
  EXPECT_EQ(State(assigned), State(source));
  // Assigning a record to itself must leave it whole.
  assigned = assigned;
  EXPECT_EQ(State(assigned), State(source));
}

TEST(Aquifer, ExchangeKeysAndRoundTrip) {
  // The four keys of the base come before the aquifer's own.
  std::string keys = "ID sDesc sTag AcadHandle";
  for (const Field& f : kFields) keys += std::string(" ") + f.key;
  EXPECT_EQ(KeyOrder(CEDAquifer()), keys);
  CEDAquifer source = Sample();
  EXPECT_EQ(State(vtest::RoundTripXml(source)), State(source));
  EXPECT_EQ(CEDAquifer().DoExchange(nullptr), 0);
}

TEST(Aquifer, DrawingBlock) {
  EXPECT_TRUE(vtest::SameValues(vtest::Written(Sample()), SampleBlock()));

  // The stored ID is not taken; everything else is.
  AcDbMemFiler in = SampleBlock(L"OTHER").Filer();
  CEDAquifer read;
  // Set beforehand to the ID of the sample, so the full comparison below holds only if "OTHER" was
  // ignored.
  read.SetId(L"AQ1");
  ASSERT_EQ(read.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(State(read), State(Sample()));

  // A newer base block is refused through the base and leaves the values.
  FilerSeq newer;
  // 100011 is one above the version that is written. The texts differ from those of the sample, so
  // any that were taken over would show.
  newer.u32(100011).u32(100011).str(L"X").str(L"x").str(L"x").i32(eAquifer).dbl(1);
  AcDbMemFiler newerIn = newer.Filer();
  CEDAquifer kept = Sample();
  EXPECT_EQ(kept.DwgInFields(&newerIn), Acad::eInvalidDwgVersion);
  EXPECT_EQ(State(kept), State(Sample()));

  // A value that fails keeps its field; the failure is reported.
  AcDbMemFiler failing = SampleBlock().FilerFailingAt(8);
  // The filer counts from 1: two versions, ID, description, tag and type are values 1 to 6,
  // porosity is 7 and the wilting point 8. Porosity is therefore read as 100, and the wilting
  // point keeps its default of 0.15.
  CEDAquifer partial;
  EXPECT_NE(partial.DwgInFields(&failing), Acad::eOk);
  EXPECT_DOUBLE_EQ(partial.GetPorosity(), 100);
  EXPECT_DOUBLE_EQ(partial.GetWiltingPoint(), 0.15);
}
