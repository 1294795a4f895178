// The application menu's layout and rectangles, without pixels: the main
// window's menu to the figure, the minimums, wide button rows, fixed
// widths, and the side pane's lists with their scroll range.
#include <gtest/gtest.h>

#include "appmenu/PreviewMenuGeometry.h"

using namespace previewmenu;

namespace {

// The main window's menu: one item "Close" (a 24 x 24 picture and a
// caption narrower and lower than it), no sub items anywhere (the item's
// list with spacing 4 is 10 wide), one button 75 wide.
TLayoutInput MainWindowMenu() {
  TLayoutInput in;
  in.Items = {{28 + 30, 24}};
  in.WidestList = MeasureSubList({}, 4, 0).Width;
  in.ButtonWidths = {75};
  in.ButtonVisible = {true};
  return in;
}

TEST(PreviewMenuLayout, TheMainWindowsMenu) {
  const TLayout l = LayoutPanel(MainWindowMenu());
  EXPECT_EQ(l.Panel, (TSize{230, 189}));
  EXPECT_EQ(l.RowHeight, 32);
  EXPECT_EQ(l.ItemColumn, (TRect{10, 16, 110, 156}));
  EXPECT_EQ(l.SidePane, (TRect{110, 16, 220, 156}));
  ASSERT_EQ(l.Buttons.size(), 1u);
  EXPECT_EQ(l.Buttons[0], TRect::Bounds(145, 160, 75, 25));
  const TRect item = ItemRect(l.ItemColumn, l.RowHeight, 0);
  EXPECT_EQ(item, (TRect{11, 17, 109, 49}));  // x 11..108, rows 17..48
  // The picture's left is the content's (+ MenuSpacing), the caption's
  // after the picture and its gap; the key tip badge starts at x 31.
  EXPECT_EQ(item.Left + 8, 19);
  EXPECT_EQ(item.Top + (item.Height() - 24) / 2, 21);
  EXPECT_EQ(item.Left + 8 + 24 + ImageGap, 47);
  EXPECT_EQ(ItemKeyTipAt(item, 8, {13, 21}).X, 31);
}

TEST(PreviewMenuLayout, WidthsAndHeightsAgainstTheirMinimums) {
  struct Case {
    const char* what;
    std::vector<TSize> items;
    int menuWidth, subMenuWidth;
    std::vector<int> buttons;
    TRect column, side;
    TSize panel;
  };
  const Case cases[] = {
      {"no items keep the minimums", {}, 0, 0, {}, {10, 16, 110, 156}, {110, 16, 220, 156}, {230, 189}},
      {"MenuWidth replaces the measure", {{40, 20}}, 150, 0, {}, {10, 16, 160, 156}, {160, 16, 270, 156}, {280, 189}},
      {"SubMenuWidth replaces the measure", {}, 0, 60, {}, {10, 16, 110, 156}, {110, 16, 170, 156}, {180, 189}},
      {"a wide item widens the column", {{200, 20}}, 0, 0, {}, {10, 16, 228, 156}, {228, 16, 338, 156}, {348, 189}},
      {"six rows overflow the items area", std::vector<TSize>(6, {40, 24}), 0, 0, {}, {10, 16, 110, 210},
       {110, 16, 220, 210}, {230, 243}},
      // 20 + 150 + 4 + 150 = 324: the side pane takes the extra 94 pixels.
      {"a wide button row widens the pane", {}, 0, 0, {150, 150}, {10, 16, 110, 156}, {110, 16, 314, 156},
       {324, 189}},
  };
  for (const Case& c : cases) {
    TLayoutInput in;
    in.Items = c.items;
    in.MenuWidth = c.menuWidth;
    in.SubMenuWidth = c.subMenuWidth;
    in.ButtonWidths = c.buttons;
    in.ButtonVisible.assign(c.buttons.size(), true);
    const TLayout l = LayoutPanel(in);
    EXPECT_EQ(l.ItemColumn, c.column) << c.what;
    EXPECT_EQ(l.SidePane, c.side) << c.what;
    EXPECT_EQ(l.Panel, c.panel) << c.what;
  }
}

TEST(PreviewMenuLayout, ButtonsRunRightToLeftAndHiddenOnesKeepTheirGap) {
  TLayoutInput in;
  in.ButtonWidths = {75, 50, 60};
  in.ButtonVisible = {true, false, true};
  const TLayout l = LayoutPanel(in);
  EXPECT_EQ(l.Buttons[0], TRect::Bounds(145, 160, 75, 25));
  EXPECT_TRUE(l.Buttons[1].IsEmpty());
  EXPECT_EQ(l.Buttons[2], TRect::Bounds(145 - 4 - 60, 160, 60, 25));
}

TEST(PreviewMenuSubList, WidthRowHeightAndRectangles) {
  // Spacing 4: 8 + widest + 2; rows the tallest + 8 unless fixed.
  EXPECT_EQ(MeasureSubList({{80, 20}, {120, 34}}, 4, 0).Width, 130);
  EXPECT_EQ(MeasureSubList({{80, 20}, {120, 34}}, 4, 0).RowHeight, 42);
  EXPECT_EQ(MeasureSubList({{80, 20}}, 4, 30).RowHeight, 30);

  const TRect side{110, 16, 220, 156};
  EXPECT_EQ(CaptionBand(side, 20, false), (TRect{111, 17, 219, 37}));
  EXPECT_EQ(CaptionBand(side, 20, true), (TRect{111, 17, 215, 37}));
  TSubItemPlace place{side, true, 20, 30, 0, 4, false};
  EXPECT_EQ(SubItemRect(place, 1), (TRect{112, 68, 215, 98}));
  // Scrolled: rows before the window and below the down button have none.
  place.ScrollerActive = true;
  place.FirstVisible = 2;
  EXPECT_TRUE(SubItemRect(place, 1).IsEmpty());
  EXPECT_EQ(SubItemRect(place, 2).Top, 38);
  EXPECT_TRUE(SubItemRect(place, 6).IsEmpty());
  EXPECT_EQ(ScrollUpRect(side, 20, true), (TRect{113, 37, 214, 48}));
  EXPECT_EQ(ScrollUpRect(side, 0, false), (TRect{113, 17, 218, 27}));
  EXPECT_EQ(ScrollDownRect(side, false), (TRect{113, 144, 218, 154}));
  EXPECT_EQ(ScrollDownRect(side, true), (TRect{113, 140, 214, 150}));
}

TEST(PreviewMenuSubList, OnePagePerFittingRowsAndNoDivisionByZero) {
  struct Case {
    int count, fitting, maximum;
  };
  const Case cases[] = {
      {3, 4, 0},   // all fit
      {4, 4, 0},
      {5, 4, 1},
      {8, 4, 1},   // two whole pages, no empty third
      {10, 4, 2},
      {12, 3, 3},
      {3, 0, 2},   // not one row fits: one row a page
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScrollMaximum(c.count, c.fitting), c.maximum) << c.count << " rows, " << c.fitting << " fitting";
  EXPECT_EQ(FittingCount({110, 16, 220, 156}, 20, 30), 4);
  EXPECT_EQ(FittingCount({110, 16, 220, 40}, 20, 30), 0);
}

}  // namespace
