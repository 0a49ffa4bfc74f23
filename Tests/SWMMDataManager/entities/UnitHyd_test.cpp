// The unit-hydrograph group and its month records: the set flag, the
// exchange with its month section and the drawing blocks, including a
// refused month block.
#include <gtest/gtest.h>

#include <string>

#include "Support/FilerSeq.h"
#include "Support/Printers.h"
#include "Support/PropXml.h"
#include "SubRecordSamples.h"
#include "entities/UnitHyd.h"

using namespace SysEntity;
using rectest::ChildNames;
using rectest::KeyOrder;
using rectest::State;
using vtest::FilerSeq;
using Month = CEDUnitHyd::CUnitHydData;

namespace {

// The eighteen parameters through their accessors, in field order.
struct Parameter {
  // The accessors are held as member pointers, so one loop can run through all the parameters. The
  // key is the name used in the exchange and also labels a failure.
  const char* key;
  double (Month::*get)() const;
  bool (Month::*set)(double);
};
// The position in this table matters: the sample months derive their values from it, the drawing
// block is expected in the same order, and so are the exchange keys. Moving a row breaks those
// tests.
const Parameter kParameters[] = {
    {"dSMax", &Month::GetDSMax, &Month::SetDSMax},   {"dSDrec", &Month::GetDSDrec, &Month::SetDSDrec},
    {"dSDo", &Month::GetDSDo, &Month::SetDSDo},      {"dMMax", &Month::GetDMMax, &Month::SetDMMax},
    {"dMDrec", &Month::GetDMDrec, &Month::SetDMDrec}, {"dMDo", &Month::GetDMDo, &Month::SetDMDo},
    {"dLMax", &Month::GetDLMax, &Month::SetDLMax},   {"dLDrec", &Month::GetDLDrec, &Month::SetDLDrec},
    {"dLDo", &Month::GetDLDo, &Month::SetDLDo},      {"dSR", &Month::GetDSR, &Month::SetDSR},
    {"dST", &Month::GetDST, &Month::SetDST},         {"dSK", &Month::GetDSK, &Month::SetDSK},
    {"dMR", &Month::GetDMR, &Month::SetDMR},         {"dMT", &Month::GetDMT, &Month::SetDMT},
    {"dMK", &Month::GetDMK, &Month::SetDMK},         {"dLR", &Month::GetDLR, &Month::SetDLR},
    {"dLT", &Month::GetDLT, &Month::SetDLT},         {"dLK", &Month::GetDLK, &Month::SetDLK},
};

// Month `month` with parameter i set to month * 100 + i.
Month SampleMonth(int month) {
  // Month 7, for example, gets 700 to 717, so a value tells both its month and its field. The flag
  // is not set here: the parameter setters do that, which is why the expected block holds 1 for
  // it.
  Month m;
  m.SetNMoth(month);
  for (int i = 0; i < 18; ++i) (m.*kParameters[i].set)(month * 100 + i);
  return m;
}

FilerSeq MonthBlock(int month, Adesk::UInt32 version = 100010) {
  // The order is version, month, set flag and then the eighteen values. The version can be passed
  // in so that a test can build a block newer than the code accepts.
  FilerSeq seq;
  seq.u32(version).i32(month).i32(1);
  for (int i = 0; i < 18; ++i) seq.dbl(month * 100 + i);
  return seq;
}

// The text holds the month, the flag and the eighteen values, so a single comparison covers the
// whole record and a failure prints the values.
std::string Describe(const Month& m) {
  std::string text = std::to_string(m.GetNMoth()) + "/" + std::to_string(m.GetBInited());
  for (const Parameter& p : kParameters) text += " " + std::to_string((m.*p.get)());
  return text;
}

// The ID is not part of this text. Tests that care about it have to check it separately.
std::string Describe(const CEDUnitHyd& u) {
  AcArray<Month> months;
  u.GetDataArr(months);
  std::string text = vplat::WideToUtf8(u.GetRainGage().str());
  for (const Month& m : months) text += " [" + Describe(m) + "]";
  return text;
}

CEDUnitHyd SampleGroup() {
  CEDUnitHyd u;
  u.SetId(L"UH1");
  u.SetRainGage(L"RG1");
  // Month 13 is also the number a new month record starts with, so the sample covers that value
  // next to two ordinary months.
  u.SetDataArr(AcArray<Month>({SampleMonth(1), SampleMonth(2), SampleMonth(13)}));
  return u;
}

// The count is free of the blocks appended afterwards, which lets a test state a negative count or
// one larger than what follows.
FilerSeq GroupHead(int count) {
  return FilerSeq().u32(100010).u32(100010).str(L"UH1").str(L"").str(L"").i32(eUnitHyd).str(L"RG1").i32(count);
}

}  // namespace

TEST(UnitHyd, Defaults) {
  const Month m;
  EXPECT_EQ(m.GetNMoth(), 13);
  EXPECT_EQ(m.GetBInited(), 0);
  for (const Parameter& p : kParameters) EXPECT_EQ((m.*p.get)(), 0.0) << p.key;
  const CEDUnitHyd u;
  EXPECT_EQ(u.GetType(), eUnitHyd);
  EXPECT_EQ(u.GetRainGage(), L"");
  // The list starts with one month to show that a group without months empties it.
  AcArray<Month> months({Month()});
  EXPECT_EQ(u.GetDataArr(months), 0);
  EXPECT_TRUE(months.isEmpty());
}

TEST(UnitHyd, EveryParameterSetterMarksTheMonthSet) {
  for (const Parameter& p : kParameters) {
    SCOPED_TRACE(p.key);
    Month m;
    // Even 0.0, the value the parameter already has, marks the month as set. The flag records that
    // a setter was called and not that a value changed.
    EXPECT_TRUE((m.*p.set)(0.0));
    EXPECT_EQ(m.GetBInited(), 1);
  }
  Month m;
  EXPECT_TRUE(m.SetNMoth(4));
  // The month number is not a parameter: setting it leaves the flag at 0.
  EXPECT_EQ(m.GetBInited(), 0);
  EXPECT_TRUE(m.SetBInited(0));
  EXPECT_EQ(m.GetNMoth(), 4);
}

TEST(UnitHyd, Exchange) {
  std::string monthKeys = "nMoth bInited";
  for (const Parameter& p : kParameters) monthKeys += std::string(" ") + p.key;
  EXPECT_EQ(KeyOrder(Month()), monthKeys);
  EXPECT_EQ(KeyOrder(CEDUnitHyd()), "ID sDesc sTag AcadHandle rainGage UnitHydData");

  CEDUnitHyd source = SampleGroup();
  // The spaces around the gage name must be gone after the round trip, because the result is
  // compared with a sample named plain RG1.
  source.SetRainGage(L"  RG1 ");
  const std::string xml = vtest::StoreRecordXml(source);
  EXPECT_EQ(ChildNames(xml, "UnitHydData"), "SWData SWData SWData");
  CEDUnitHyd back;
  ASSERT_EQ(vtest::LoadRecordXml(back, xml), 1);
  EXPECT_EQ(Describe(back), Describe(SampleGroup()));

  // Loading appends to the months held; without the section they stay.
  ASSERT_EQ(vtest::LoadRecordXml(back, "<Root><UnitHydData><SWData><nMoth>5</nMoth></SWData></UnitHydData></Root>"),
            1);
  AcArray<Month> months;
  // Three months were held and one came in, which makes four, with the new one last. Loading into
  // a used record therefore calls for clearing its months first if they are to be replaced.
  ASSERT_EQ(back.GetDataArr(months), 4);
  EXPECT_EQ(months[3].GetNMoth(), 5);
  EXPECT_EQ(months[3].GetBInited(), 1) << "a month without the flag loads as set";
  // A section that is absent changes nothing in the months, while the key that is present is still
  // taken.
  ASSERT_EQ(vtest::LoadRecordXml(back, "<Root><rainGage>RG2</rainGage></Root>"), 1);
  EXPECT_EQ(back.GetDataArr(months), 4);
  EXPECT_EQ(back.GetRainGage(), L"RG2");
}

TEST(UnitHyd, DrawingBlocks) {
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleMonth(7)), MonthBlock(7)));
  // The month blocks follow the group's count directly, each with a version of its own. A month
  // can therefore be refused inside a group whose own version is fine.
  const FilerSeq group = GroupHead(3).seq(MonthBlock(1)).seq(MonthBlock(2)).seq(MonthBlock(13));
  EXPECT_TRUE(vtest::SameValues(vtest::Written(SampleGroup()), group));

  AcDbMemFiler in = group.Filer();
  CEDUnitHyd read;
  ASSERT_EQ(read.DwgInFields(&in), Acad::eOk);
  EXPECT_EQ(Describe(read), Describe(SampleGroup()));
  EXPECT_EQ(read.GetId(), L"") << "the stored ID is not taken";
}

TEST(UnitHyd, RefusedOrDamagedMonthsKeepTheRecords) {
  // A newer month block alone.
  AcDbMemFiler newer = MonthBlock(3, 100011).Filer();
  // The record holds month 9 (900 to 917) and the block month 3, so a single field taken from the
  // refused block would show.
  Month m = SampleMonth(9);
  EXPECT_EQ(m.DwgInFields(&newer), Acad::eInvalidDwgVersion);
  EXPECT_EQ(Describe(m), Describe(SampleMonth(9)));

  struct Case {
    const char* what;
    FilerSeq block;
    Acad::ErrorStatus status;
  };
  // In the first case month 1 is good and is read before month 2 is refused, yet the group must
  // keep its old three months. The new list may replace the old one only after the last month has
  // been read. The other cases break the count itself: -2 is refused as such, and 50000 with one
  // block behind it runs out of values.
  const Case cases[] = {
      {"newer second month", GroupHead(3).seq(MonthBlock(1)).seq(MonthBlock(2, 100011)).seq(MonthBlock(3)),
       Acad::eInvalidDwgVersion},
      {"negative count", GroupHead(-2).seq(MonthBlock(1)), Acad::eFilerError},
      {"count beyond the values", GroupHead(50000).seq(MonthBlock(1)), Acad::eEndOfFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbMemFiler in = c.block.Filer();
    CEDUnitHyd u = SampleGroup();
    EXPECT_EQ(u.DwgInFields(&in), c.status);
    EXPECT_EQ(Describe(u), Describe(SampleGroup()));
  }

  // A month block cut short: the month that failed is not taken.
  AcDbFilerValueList cut = GroupHead(1).seq(MonthBlock(1)).Values();
  // Five of the eighteen values are cut from the end, so the version, month, flag and thirteen
  // values can still be read before the block runs out.
  cut.resize(cut.size() - 5);
  AcDbMemFiler cutIn(cut);
  CEDUnitHyd u = SampleGroup();
  EXPECT_EQ(u.DwgInFields(&cutIn), Acad::eEndOfFile);
  EXPECT_EQ(Describe(u), Describe(SampleGroup()));
}
