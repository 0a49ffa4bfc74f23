// Block attributes as tag-to-text maps, on built drawings.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Support/DrawingBuilder.h"
#include "Support/Printers.h"
#include "services/DMPubBlockAttr.h"

namespace {

using DMPub::AttrMap;
using DMPub::CAttrMap;
using vtest::DrawingBuilder;
using Texts = std::vector<std::pair<CString, CString>>;

class BlockAttrTest : public testing::Test {
 protected:
  // Runs after each test, including those where an open is made to fail, so an early return that
  // forgets to close an object shows up here.
  void TearDown() override { EXPECT_EQ(b.OpenCount(), 0) << "an object was left open"; }

  DrawingBuilder b;
};

// The two overloads resolve a repeated tag in opposite ways, so replacing one map type by the
// other changes which text a caller sees.
TEST_F(BlockAttrTest, DuplicateTagsTheCMapKeepsTheLaterTheStdMapTheEarlier) {
  const AcDbObjectId block =
      b.Block(L"X", {{L"DHSMJ", L"1.5"}, {L"A", L"first"}, {L"Gone", L"x", true}, {L"A", L"second"}});

  CAttrMap cmap;
  cmap.SetAt(L"Stale", L"from before");
  ASSERT_EQ(DMPub::GetBlockAttr(block, cmap), 1);
  CString text;
  EXPECT_FALSE(cmap.Lookup(L"Stale", text)) << "the id form empties the map first";
  EXPECT_FALSE(cmap.Lookup(L"Gone", text)) << "erased attributes are not read";
  ASSERT_TRUE(cmap.Lookup(L"A", text));
  EXPECT_EQ(text, L"second");
  // Four attributes give two entries: the erased one is skipped and the two "A" tags share a key.
  EXPECT_EQ(cmap.GetCount(), 2);

  AttrMap smap;
  ASSERT_EQ(DMPub::GetBlockAttr(block, smap), 1);
  EXPECT_EQ(smap, (AttrMap{{L"A", L"first"}, {L"DHSMJ", L"1.5"}}));
}

// A null id, an object of another class, a null pointer and a failed open are all reported by the
// result 0.
TEST_F(BlockAttrTest, ReadingRefusesWhatIsNoBlock) {
  CAttrMap cmap;
  AttrMap smap;
  const AcDbObjectId node = b.PipeNode(L"J1");
  EXPECT_EQ(DMPub::GetBlockAttr(AcDbObjectId(), cmap), 0);
  EXPECT_EQ(DMPub::GetBlockAttr(node, cmap), 0);
  EXPECT_EQ(DMPub::GetBlockAttr(node, smap), 0);
  EXPECT_EQ(DMPub::GetBlockAttr(static_cast<AcDbBlockReference*>(nullptr), smap), 0);
  const AcDbObjectId block = b.Block(L"X", {{L"A", L"1"}});
  b.FailOpen(block);
  EXPECT_EQ(DMPub::GetBlockAttr(block, smap), 0);
}

// Keys are compared with the block's tags without regard to case, but the tag's own spelling
// stays: "dhsmj" fills DHSMJ. A key without a matching tag, such as "Unused", adds no attribute
// and does not turn the result into a failure.
TEST_F(BlockAttrTest, WritingMatchesTagsIgnoringCaseAndLeavesOthers) {
  const AcDbObjectId block = b.Block(L"YSSJLLModelBlock", {{L"DHSMJ", L"1.0"}, {L"DJLXS", L"0.6"}, {L"NOTE", L"keep"}});

  CAttrMap cmap;
  cmap.SetAt(L"dhsmj", L"2.5");
  cmap.SetAt(L"Unused", L"nowhere");
  ASSERT_EQ(DMPub::SetBlockAttr(block, cmap), 1);
  EXPECT_EQ(b.Attributes(block), (Texts{{L"DHSMJ", L"2.5"}, {L"DJLXS", L"0.6"}, {L"NOTE", L"keep"}}));

  // The std::map is walked in key order: "DJLXS" comes before "djlxs".
  ASSERT_EQ(DMPub::SetBlockAttr(block, AttrMap{{L"djlxs", L"0.9"}, {L"DJLXS", L"0.7"}}), 1);
  // Both keys match the one tag, and the first in key order supplies the text, so 0.7 is stored
  // and 0.9 is ignored. DHSMJ still holds 2.5 from the write before.
  EXPECT_EQ(b.Attributes(block), (Texts{{L"DHSMJ", L"2.5"}, {L"DJLXS", L"0.7"}, {L"NOTE", L"keep"}}));
}

TEST_F(BlockAttrTest, WritingRefusals) {
  const AcDbObjectId block = b.Block(L"X", {{L"A", L"1"}});
  CAttrMap some;
  some.SetAt(L"A", L"2");
  EXPECT_EQ(DMPub::SetBlockAttr(block, CAttrMap()), 0) << "empty map";
  EXPECT_EQ(DMPub::SetBlockAttr(block, AttrMap()), 0) << "empty map";
  EXPECT_EQ(DMPub::SetBlockAttr(AcDbObjectId(), some), 0);
  EXPECT_EQ(DMPub::SetBlockAttr(b.PipeNode(L"J1"), some), 0);
  EXPECT_EQ(DMPub::SetBlockAttr(static_cast<AcDbBlockReference*>(nullptr), some), 0);
  b.FailOpen(block);
  EXPECT_EQ(DMPub::SetBlockAttr(block, some), 0);
  // None of the refused calls may have changed the text, so the block still holds its initial
  // value.
  EXPECT_EQ(b.Attributes(block), (Texts{{L"A", L"1"}}));
}

TEST(LookUp, TakesTheFirstKeyInMapOrderIgnoringCase) {
  CAttrMap attrs;
  attrs.SetAt(L"Other", L"o");
  attrs.SetAt(L"area", L"first");
  attrs.SetAt(L"AREA", L"second");
  CString value, key;
  // "Area" equals neither stored key exactly. The walk order of the map decides between them, and
  // the key handed back is the stored spelling, not the one asked for.
  ASSERT_EQ(DMPub::LookUp(attrs, L"Area", value, key), 1);
  EXPECT_EQ(value, L"first");
  EXPECT_EQ(key, L"area");
  EXPECT_EQ(DMPub::LookUp(attrs, L"OTHER"), 1);

  // A miss must leave the output alone, so a caller can preset a default.
  value = L"untouched";
  EXPECT_EQ(DMPub::LookUp(attrs, L"missing", value), 0);
  EXPECT_EQ(value, L"untouched");
}

}  // namespace
