// The curve record of every kind: defaults, the paired point lists, copying
// lists of unequal length, the exchange keys and the drawing block.
#include <gtest/gtest.h>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "Mfc/Array.h"
#include "entities/Curve.h"

using namespace SysEntity;
using rectest::KeyOrder;
using rectest::State;
using vtest::FilerSeq;

namespace {

using List = AcArray<double>;

CEDPumpCurveEdit Sample() {
  CEDPumpCurveEdit c;
  c.SetId(L"PC1");
  c.SetPumpType(ePumpCurve3);
  EXPECT_TRUE(c.SetXYData({0, 1, 2}, {10, 8, 3}));
  return c;
}

// A curve whose stored lists differ in length, as a file may hold it.
CEDPumpCurveEdit Uneven() {
  CEDPumpCurveEdit c;
  c.SetId(L"U1");
  c.SetType(eCurveStore);
  EXPECT_EQ(vtest::LoadRecordXml(c, "<Root><XDataArr>0,1,2</XDataArr><YDataArr>4</YDataArr></Root>"), 1);
  return c;
}

FilerSeq Head(const wchar_t* id, ZelTypeDef kind) {
  return FilerSeq().u32(100010).u32(100010).str(id).str(L"").str(L"").i32(kind);
}

}  // namespace

TEST(Curve, Defaults) {
  const CEDPumpCurveEdit c;
  EXPECT_EQ(c.GetType(), eCurvePump);
  EXPECT_EQ(c.GetPumpType(), ePumpCurve1);
  List x({1}), y({1});
  EXPECT_EQ(c.GetXYData(x, y), 0);
  EXPECT_TRUE(x.isEmpty() && y.isEmpty());
}

TEST(Curve, PointListsGoTogether) {
  CEDPumpCurveEdit c = Sample();
  EXPECT_FALSE(c.SetXYData({0, 1}, {5}));
  List x, y;
  EXPECT_EQ(c.GetXYData(x, y), 3);
  EXPECT_TRUE(x == List({0, 1, 2}) && y == List({10, 8, 3}));

  List keptX({9}), keptY({9});
  EXPECT_EQ(Uneven().GetXYData(keptX, keptY), 0);
  EXPECT_TRUE(keptX == List({9}) && keptY == List({9})) << "arguments untouched";
}

TEST(Curve, CopyKeepsUnevenListsWhole) {
  const CEDPumpCurveEdit source = Uneven();
  CEDPumpCurveEdit assigned = Sample();
  assigned = source;
  EXPECT_EQ(State(assigned), State(source));
  EXPECT_EQ(assigned.GetType(), eCurveStore);
  EXPECT_EQ(State(CEDPumpCurveEdit(source)), State(source));
  CArray<CEDPumpCurveEdit> list;
  list.Add(source);
  list.Add(Sample());
  EXPECT_EQ(State(list[0]), State(source)) << "an array keeps the points too";
}

TEST(Curve, Exchange) {
  EXPECT_EQ(KeyOrder(CEDPumpCurveEdit()), "ID sDesc sTag AcadHandle PumpType XDataArr YDataArr");
  CEDPumpCurveEdit source = Sample();
  EXPECT_NE(vtest::StoreRecordXml(source).find("<XDataArr>0.000000,1.000000,2.000000<"), std::string::npos);
  EXPECT_EQ(State(vtest::RoundTripXml(source)), State(source));

  // The kind is the owner's: loading keeps it.
  CEDPumpCurveEdit tide;
  tide.SetType(eCurveTide);
  ASSERT_EQ(vtest::LoadRecordXml(tide, vtest::StoreRecordXml(source)), 1);
  EXPECT_EQ(tide.GetType(), eCurveTide);
  EXPECT_EQ(tide.GetPumpType(), ePumpCurve3);
  EXPECT_EQ(CEDPumpCurveEdit().DoExchange(nullptr), 0);
}

TEST(Curve, DrawingBlock) {
  const FilerSeq block = Head(L"PC1", eCurvePump).i32(2).i32(3).dbl(0).dbl(1).dbl(2).i32(3).dbl(10).dbl(8).dbl(3);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(Sample()), block));
  AcDbMemFiler in = block.Filer();
  CEDPumpCurveEdit read;
  read.SetId(L"PC1");
  ASSERT_EQ(read.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(State(read), State(Sample()));

  // The kind comes from the block; uneven lists are read as they stand.
  const FilerSeq uneven = Head(L"U1", eCurveStore).i32(0).i32(3).dbl(0).dbl(1).dbl(2).i32(1).dbl(4);
  EXPECT_TRUE(vtest::SameValues(vtest::Written(Uneven()), uneven));
  AcDbMemFiler unevenIn = uneven.Filer();
  CEDPumpCurveEdit unevenRead;
  unevenRead.SetId(L"U1");
  ASSERT_EQ(unevenRead.DwgInFields(&unevenIn), Acad::eOk);
  EXPECT_EQ(State(unevenRead), State(Uneven()));

  // A Y count beyond the values ends the read and keeps the Y values.
  AcDbMemFiler damaged = Head(L"PC1", eCurvePump).i32(1).i32(1).dbl(5).i32(400000).dbl(6).Filer();
  CEDPumpCurveEdit kept = Sample();
  EXPECT_EQ(kept.DwgInFields(&damaged), Acad::eEndOfFile);
  List x, y;
  EXPECT_EQ(kept.GetXYData(x, y), 0);
  EXPECT_EQ(State(kept).find("<YDataArr>10.000000,8.000000,3.000000</YDataArr>") != std::string::npos, true);
}
