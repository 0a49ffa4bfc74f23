// Block references: attributes in order, duplicate tags, erased attributes
// and write access.
#include <gtest/gtest.h>

#include "Arx/AcDbBlockReference.h"
#include "Arx/AcDbDatabase.h"
#include "Support/DrawingBuilder.h"
#include "Support/Printers.h"

namespace {

// Draws blocks through a DrawingBuilder, then opens the references and their attributes by id to
// see what can be read and changed. An attribute is an object of its own, opened and closed apart
// from its reference, so write access to one says nothing about the other. Each test ends by
// asking the builder for its open count, which must be zero.
TEST(DrawnBlock, AttributesKeepTheirOrderAndDuplicateTags) {
  vtest::DrawingBuilder b;
  const AcDbObjectId block = b.Block(L"YSSJLLModelBlock",
                                     {{L"DJZLL", L"3"}, {L"DHSMJ", L"1.5"}, {L"DJZLL", L"4"}, {L"dhsmj", L"9"}},
                                     AcGePoint3d(5, 6, 0));
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, block, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ref->blockName(), CString(L"YSSJLLModelBlock"));
  EXPECT_TRUE(ref->position().isEqualTo(AcGePoint3d(5, 6, 0)));

  // DJZLL stands twice and dhsmj differs from DHSMJ only in case; all four stay separate, in
  // drawing order.
  const ACHAR* const expected[][2] = {{L"DJZLL", L"3"}, {L"DHSMJ", L"1.5"}, {L"DJZLL", L"4"}, {L"dhsmj", L"9"}};
  int i = 0;
  for (auto it = ref->attributeIterator(); !it->done(); it->step(), ++i) {
    // Stops before a fifth attribute would read past the table; the count after the loop catches
    // one too few.
    ASSERT_LT(i, 4);
    AcDbAttribute* attr = nullptr;
    ASSERT_EQ(acdbOpenObject(attr, it->objectId(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(CString(attr->tagConst()), CString(expected[i][0])) << i;
    EXPECT_EQ(CString(attr->textStringConst()), CString(expected[i][1])) << i;
    EXPECT_EQ(attr->ownerId(), block);
    // textString returns a copy that the caller must free with acutDelString, while the text from
    // textStringConst is not freed.
    ACHAR* copy = attr->textString();
    EXPECT_EQ(CString(copy), CString(expected[i][1]));
    acutDelString(copy);
    attr->close();
  }
  EXPECT_EQ(i, 4);
  ref->close();
  EXPECT_EQ(b.OpenCount(), 0);
}

TEST(DrawnBlock, ErasedAttributesAreIteratedButDoNotOpen) {
  vtest::DrawingBuilder b;
  // The third field draws the attribute already erased, so DFUWUMJ exists once erased and once
  // live.
  const AcDbObjectId block =
      b.Block(L"WSSJLLModelBlock", {{L"TYPE", L"0"}, {L"DFUWUMJ", L"old", true}, {L"DFUWUMJ", L"2"}});
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, block, AcDb::kForRead), Acad::eOk);
  const AcDbObjectIdArray ids = ref->attributeIds();
  ref->close();
  // The id list counts the erased attribute too, so code walking it must expect eWasErased from an
  // open.
  ASSERT_EQ(ids.length(), 3);
  AcDbAttribute* attr = nullptr;
  EXPECT_EQ(acdbOpenObject(attr, ids[1], AcDb::kForWrite), Acad::eWasErased);
  EXPECT_EQ(attr, nullptr);
  ASSERT_EQ(acdbOpenObject(attr, ids[1], AcDb::kForRead, true), Acad::eOk);
  EXPECT_EQ(CString(attr->textStringConst()), CString(L"old"));
  attr->close();

  const std::vector<std::pair<CString, CString>> live = {{L"TYPE", L"0"}, {L"DFUWUMJ", L"2"}};
  // The builder's own listing skips the erased attribute and gives the live value 2.
  EXPECT_EQ(b.Attributes(block), live);
  EXPECT_EQ(b.OpenCount(), 0);
}

TEST(DrawnBlock, ChangesNeedWriteAccess) {
  vtest::DrawingBuilder b;
  const AcDbObjectId block = b.RainGage(L"RG1", L"TS1");
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, block, AcDb::kForRead), Acad::eOk);
  const AcDbObjectIdArray ids = ref->attributeIds();

  // Appending needs the reference open for write; the attribute stays the caller's.
  auto* extra = new AcDbAttribute(L"X", L"1");
  AcDbObjectId extraId;
  EXPECT_EQ(ref->appendAttribute(extraId, extra), Acad::eNotOpenForWrite);
  EXPECT_EQ(extra->database(), nullptr);
  delete extra;
  ref->close();

  AcDbAttribute* attr = nullptr;
  // The reference is closed by now; the attribute is upgraded and changed through its own open
  // alone.
  ASSERT_EQ(acdbOpenObject(attr, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(attr->setTextString(L"RG2"), Acad::eNotOpenForWrite);
  ASSERT_EQ(attr->upgradeOpen(), Acad::eOk);
  EXPECT_EQ(attr->setTextString(L"RG2"), Acad::eOk);
  attr->close();

  const std::vector<std::pair<CString, CString>> expected = {{L"名称", L"RG2"}, {L"雨量数据", L"TS1"}};
  EXPECT_EQ(b.Attributes(block), expected);

  // A reference in no database cannot take attributes.
  AcDbBlockReference loose(AcGePoint3d::kOrigin, L"B");
  // Both objects live on the stack, which works because the refused append does not take over the
  // attribute.
  AcDbAttribute looseAttr(L"T", L"v");
  EXPECT_EQ(loose.appendAttribute(extraId, &looseAttr), Acad::eNoDatabase);
  EXPECT_EQ(b.OpenCount(), 0);
}

}  // namespace
