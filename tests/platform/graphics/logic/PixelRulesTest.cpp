// The pixel rules every backend shares: keyed pixels cleared, the disabled
// look, the cells cut from an image list's strip, and the saved states of
// a device context.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/PixelRules.h"
#include "graphics/TSavedStates.h"

TEST(PixelRules, TheKeysColourBecomesClearWhateverItsAlpha) {
  std::vector<uint32_t> px = {0xFFFF00FF, 0x80FF00FF, 0xFFFF00FE, 0x00000000};
  ClearKeyedPixels(px, 0x12FF00FF);
  EXPECT_EQ(px, (std::vector<uint32_t>{0, 0, 0xFFFF00FE, 0}));
}

TEST(PixelRules, TheDisabledLookIsGreyHalfwayToWhiteWithItsAlpha) {
  const struct {
    uint32_t in, out;
  } cases[] = {
      {0xFF000000, 0xFF7F7F7F},  // black: grey 0, halfway 127
      {0xFFFFFFFF, 0xFFFFFFFF},
      {0xFFFF0000, 0xFFA5A5A5},  // red: luminance 76
      {0x400000FF, 0x408E8E8E},  // blue: luminance 29, alpha kept
  };
  for (const auto& c : cases) EXPECT_EQ(DisabledPixel(c.in), c.out) << std::hex << c.in;
}

TEST(PixelRules, CellsAreCutFromTheLeftByWholeWidths) {
  EXPECT_EQ(CellRects(50, 16, 16, 16),
            (std::vector<TRect>{TRect::Bounds(0, 0, 16, 16), TRect::Bounds(16, 0, 16, 16), TRect::Bounds(32, 0, 16, 16)}));
  EXPECT_EQ(CellRects(16, 8, 16, 16), (std::vector<TRect>{TRect::Bounds(0, 0, 16, 16)})) << "taller than the image";
  EXPECT_TRUE(CellRects(15, 16, 16, 16).empty());
  EXPECT_TRUE(CellRects(32, 16, 0, 16).empty());
}

TEST(SavedStates, ALevelRestoresItsStateAndForgetsTheLaterOnesANegativeOneCountsBack) {
  TSavedStates<int> saved;
  int state = 0;
  EXPECT_EQ(saved.Save(10), 1);
  EXPECT_EQ(saved.Save(20), 2);
  EXPECT_EQ(saved.Save(30), 3);
  EXPECT_TRUE(saved.Restore(2, state));
  EXPECT_EQ(state, 20);
  EXPECT_EQ(saved.Count(), 1);
  EXPECT_FALSE(saved.Restore(2, state)) << "forgotten";
  EXPECT_EQ(saved.Save(40), 2);
  EXPECT_TRUE(saved.Restore(-1, state));
  EXPECT_EQ(state, 40);
  for (int level : {0, 2, -2, 5}) EXPECT_FALSE(saved.Restore(level, state)) << level;
  EXPECT_EQ(state, 40);
  EXPECT_TRUE(saved.Restore(-1, state));
  EXPECT_EQ(state, 10);
}

// Each corner's rows, from the edge inward, as GDI draws rounded
// rectangles with circular corners of 3 to 14 pixels; corners alike.
TEST(PixelRules, RoundedCornersAreInsetAsGdiInsetsThem) {
  const std::vector<std::vector<int>> insets = {
      {1}, {1}, {1}, {2, 1}, {2, 1}, {2, 1}, {3, 1, 1}, {3, 2, 1}, {3, 2, 1}, {4, 2, 1, 1}, {4, 3, 2, 1},
      {5, 3, 2, 1, 1}};
  for (int e = 3; e <= 14; ++e) {
    const std::vector<TRoundRectRow> rows = RoundRectRows(30, 30, e, e);
    const std::vector<int>& want = insets[static_cast<size_t>(e - 3)];
    for (size_t y = 0; y < want.size() + 1; ++y) {
      const int expected = y < want.size() ? want[y] : 0;
      EXPECT_EQ(rows[y].Inset, expected) << "ellipse " << e << ", row " << y;
      EXPECT_EQ(rows[29 - y].Inset, expected) << "ellipse " << e << ", row " << 29 - y;
    }
  }
}

TEST(PixelRules, ARoundedOutlineJoinsItsRowsAndClampsItsEllipse) {
  // 12 x 10 with a 6-pixel ellipse: ..########.. / .#        #. / #          #
  std::vector<std::pair<int, int>> rows;
  for (const TRoundRectRow& r : RoundRectRows(12, 10, 6, 6)) rows.emplace_back(r.Inset, r.Outline);
  EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{2, 8}, {1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1},
                                                    {1, 1}, {2, 8}}));
  // A 14-pixel ellipse steps two pixels on its second row: .##
  EXPECT_EQ(RoundRectRows(30, 30, 14, 14)[1].Outline, 2);
  // An ellipse larger than the rectangle is the rectangle's size; none is square.
  std::vector<int> clamped;
  for (const TRoundRectRow& r : RoundRectRows(6, 6, 40, 40)) clamped.push_back(r.Inset);
  EXPECT_EQ(clamped, (std::vector<int>{2, 1, 0, 0, 1, 2}));
  for (const TRoundRectRow& r : RoundRectRows(5, 4, 0, 0)) EXPECT_EQ(r.Inset, 0);
  EXPECT_TRUE(RoundRectRows(0, 4, 6, 6).empty());
}
