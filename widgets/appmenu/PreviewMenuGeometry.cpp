/*
 * Computes the application menu's panel layout and the rectangles derived from it, using only
 * numbers. LayoutPanel turns measured item sizes and button widths into a row height, an item
 * column, a side pane, the panel size and button rectangles aligned right below the panes. The
 * rest of the functions take those results and derive item, arrow, caption, scroll button and sub
 * item rectangles, key tip points, and the side pane's page count from its height.
 */
#include "PreviewMenuGeometry.h"

#include <algorithm>

namespace previewmenu {

TLayout LayoutPanel(const TLayoutInput& In) {
  TLayout out;
  int widest = 0, tallest = 0;
  for (const TSize& s : In.Items) {
    widest = std::max(widest, s.cx);
    tallest = std::max(tallest, s.cy);
  }
  // e.g. a tallest item of 32 with spacing 8 gives rows of 40.
  out.RowHeight = tallest + In.MenuSpacing;
  // e.g. widest 80 with spacing 8 gives 98, raised to 100. A set MenuWidth wins even when it is
  // below the minimum.
  int column = std::max(widest + 2 * In.MenuSpacing + 2, MinColumnWidth);
  if (In.MenuWidth > 0) column = In.MenuWidth;
  // e.g. 3 rows of 40 give 120, raised to 138, plus 2 gives 140; the 2 matches the one pixel that
  // ItemRect insets at the top.
  const int itemsHeight = std::max(static_cast<int>(In.Items.size()) * out.RowHeight, MinItemsHeight) + 2;
  int pane = In.SubMenuWidth >= 1 ? In.SubMenuWidth : std::max(In.WidestList, MinPaneWidth) + 5;

  const int entries = static_cast<int>(In.ButtonWidths.size());
  // Spacing is counted between every pair of entries, including invisible ones, but only visible
  // widths are added; e.g. two visible buttons of 60 and 70 with spacing 4 give 20 + 4 + 130 =
  // 154.
  int row = 2 * SideMargin + std::max(0, entries - 1) * In.ButtonSpacing;
  for (int i = 0; i < entries; ++i)
    if (In.ButtonVisible[i]) row += In.ButtonWidths[i];

  int width = 2 * SideMargin + column + pane;
  // Buttons wider than the panes widen the pane, not the column; e.g. 20 + 100 + 110 = 230 against
  // a row of 300 makes the pane 180.
  if (width < row) {
    pane += row - width;
    width = row;
  }
  out.ItemColumn = {SideMargin, TopBand, SideMargin + column, TopBand + itemsHeight};
  out.SidePane = {out.ItemColumn.Right, TopBand, out.ItemColumn.Right + pane, out.ItemColumn.Bottom};
  // The buttons sit 4 below the panes, which leaves 4 of the 8 extra pixels under them.
  out.Panel = {width, In.ButtonHeight + 8 + TopBand + itemsHeight};

  int x = width - SideMargin;
  out.Buttons.resize(entries);
  for (int i = 0; i < entries; ++i) {
    // An invisible entry keeps an empty rectangle and does not move x.
    if (!In.ButtonVisible[i]) continue;
    const int left = x - In.ButtonWidths[i];
    out.Buttons[i] = TRect::Bounds(left, out.SidePane.Bottom + 4, In.ButtonWidths[i], In.ButtonHeight);
    x = left - In.ButtonSpacing;
  }
  return out;
}

TSubListMetrics MeasureSubList(const std::vector<TSize>& SubItems, int Spacing, int FixedHeight) {
  int widest = 0, tallest = 0;
  for (const TSize& s : SubItems) {
    widest = std::max(widest, s.cx);
    tallest = std::max(tallest, s.cy);
  }
  // e.g. spacing 4, widest 90 and tallest 16 give a width of 100 and a row height of 24.
  return {2 * Spacing + widest + 2, FixedHeight >= 1 ? FixedHeight : tallest + 2 * Spacing};
}

TRect ItemRect(const TRect& Column, int RowHeight, int Pos) {
  // e.g. a column top of 16, rows of 40 and Pos 2 give a top of 97.
  const int top = Column.Top + 1 + Pos * RowHeight;
  return {Column.Left + 1, top, Column.Right - 1, top + RowHeight};
}

TRect ArrowRect(const TRect& Item) { return {Item.Right - ArrowWidth, Item.Top, Item.Right, Item.Bottom}; }

TRect PanesUnion(const TRect& Column, const TRect& Side) {
  return {Column.Left, Column.Top, Side.Right, Side.Bottom};
}

TRect CaptionBand(const TRect& Side, int CaptionHeight, bool ItemList) {
  return {Side.Left + 1, Side.Top + 1, Side.Right - 1 - (ItemList ? 4 : 0), Side.Top + 1 + CaptionHeight};
}

int FittingCount(const TRect& Side, int CaptionHeight, int SubRowHeight) {
  // This guards the division below. A pane lower than its caption yields 0, not a negative count.
  if (SubRowHeight <= 0) return 0;
  return std::max(0, (Side.Height() - CaptionHeight) / SubRowHeight);
}

int ScrollMaximum(int Count, int Fitting) {
  // Pages are counted by the ceiling, so a list of whole pages has no
  // empty one after them; a pane too low for one row shows one at a time.
  const int perPage = std::max(1, Fitting);
  if (perPage >= Count) return 0;
  // e.g. Count 10 and Fitting 4 give 3 pages and a maximum of 2; Count 8 gives 1.
  return (Count + perPage - 1) / perPage - 1;
}

TRect ScrollUpRect(const TRect& Side, int CaptionHeight, bool ItemList) {
  if (CaptionHeight > 0) {
    const TRect k = CaptionBand(Side, CaptionHeight, ItemList);
    // With a caption, the up button is 11 rows just below the caption band, inset from its sides.
    return {k.Left + 2, k.Bottom, k.Right - 1, k.Bottom + 11};
  }
  return {Side.Left + 3, Side.Top + 1, Side.Right - 2 - (ItemList ? 4 : 0), Side.Top + 11};
}

TRect ScrollDownRect(const TRect& Side, bool ItemList) {
  const int in = ItemList ? 4 : 0;
  // The down button is 10 rows tall and ends 2 above the pane bottom, plus 4 more for an item
  // list.
  return {Side.Left + 3, Side.Bottom - 12 - in, Side.Right - 2 - in, Side.Bottom - 2 - in};
}

TRect SubItemRect(const TSubItemPlace& P, int Pos) {
  // Rows are counted from FirstVisible, so a row before it gets a top above the caption.
  const int top = P.Side.Top + 2 + P.CaptionHeight + (Pos - P.FirstVisible) * P.RowHeight;
  TRect r{P.Side.Left + 2, top, P.Side.Right - 1 - (P.ItemList ? 4 : 0), top + P.RowHeight};
  if (P.ScrollerActive) {
    // One row past the fitting count is let through here; the next check drops it if its top is
    // below the down button's top less 2.
    if (Pos < P.FirstVisible || Pos > P.FirstVisible + P.Fitting) return {};
    if (top > ScrollDownRect(P.Side, P.ItemList).Top - 2) return {};
  }
  return r;
}

TPoint ItemKeyTipAt(const TRect& R, int MenuSpacing, TSize Badge) {
  // The item badge sits 2 lower than the other two and is inset from the left by 2 * MenuSpacing +
  // 4.
  return {R.Left + 2 * MenuSpacing + 4, R.Bottom - MenuSpacing - Badge.cy + 2};
}

TPoint SubItemsKeyTipAt(const TRect& R, int MenuSpacing, TSize Badge) {
  return {R.Right - Badge.cx - 3, R.Bottom - MenuSpacing - Badge.cy};
}

TPoint SubItemKeyTipAt(const TRect& R, int MenuSpacing, TSize Badge) {
  return {R.Left + 2 * MenuSpacing, R.Bottom - MenuSpacing - Badge.cy};
}

}  // namespace previewmenu
