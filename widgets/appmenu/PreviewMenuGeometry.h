// The application menu's geometry as pure functions: the panel's layout
// from measured entry sizes, the rectangles of items, sub items, caption
// band and scroll buttons, the side pane's scroll range, and where key tip
// badges go. Nothing here measures text or draws.
#pragma once

#include <vector>

#include "core/Geometry.h"

namespace previewmenu {

constexpr int TopBand = 16;       // the band under the application button
constexpr int SideMargin = 10;    // left and right of the panes
constexpr int ImageGap = 4;       // after a picture or image
constexpr int NotesGap = 2;       // between sub item text lines
constexpr int MinSubRowHeight = 12;
constexpr int ArrowWidth = 24;    // the arrow part of a split item
constexpr int MinColumnWidth = 100;
constexpr int MinItemsHeight = 138;
constexpr int MinPaneWidth = 105;

struct TLayoutInput {
  std::vector<TSize> Items;  // image + text of each visible item
  int MenuSpacing = 8;
  int MenuWidth = 0;         // > 0 replaces the measured column width
  int SubMenuWidth = 0;      // > 0 replaces the measured pane width
  int WidestList = 0;        // the widest list the side pane can show
  // Every button entry: its width and whether it is visible.
  std::vector<int> ButtonWidths;
  std::vector<bool> ButtonVisible;
  int ButtonSpacing = 4;
  int ButtonHeight = 25;
};

struct TLayout {
  int RowHeight = 0;
  TRect ItemColumn;
  TRect SidePane;
  TSize Panel;
  // Per button entry; empty for an invisible one. The first entry is the
  // rightmost button.
  std::vector<TRect> Buttons;
};

TLayout LayoutPanel(const TLayoutInput& In);

// A list of sub items: its width and row height from the sizes of its
// visible sub items, its spacing and its fixed row height (< 1: measured).
struct TSubListMetrics {
  int Width = 0;
  int RowHeight = 0;
};
TSubListMetrics MeasureSubList(const std::vector<TSize>& SubItems, int Spacing, int FixedHeight);

// The item at visible position Pos.
TRect ItemRect(const TRect& Column, int RowHeight, int Pos);
// The rightmost ArrowWidth pixels of an item.
TRect ArrowRect(const TRect& Item);
TRect PanesUnion(const TRect& Column, const TRect& Side);
// The caption band of the side pane's list; an item's list ends 4 pixels
// further left (its frame edge and shadow lie there).
TRect CaptionBand(const TRect& Side, int CaptionHeight, bool ItemList);

// The side pane's scroll state.
struct TMenuItemScroller {
  int Min = 0;
  int Max = 0;
  int Position = 0;
  bool Active() const { return Position > Min || Position < Max; }
  bool CanScrollUp() const { return Position > Min; }
  bool CanScrollDown() const { return Position < Max; }
};

// How many sub item rows fit below the caption band; may be 0.
int FittingCount(const TRect& Side, int CaptionHeight, int SubRowHeight);
// The scroller's maximum for Count visible sub items: one page per
// Fitting rows (at least one row a page), the first page being 0.
int ScrollMaximum(int Count, int Fitting);

TRect ScrollUpRect(const TRect& Side, int CaptionHeight, bool ItemList);
TRect ScrollDownRect(const TRect& Side, bool ItemList);

// The sub item at visible position Pos with FirstVisible the first shown.
// While the scroller is active, rows outside the window and rows whose top
// lies below the down button have none; every row is clipped to the pane.
struct TSubItemPlace {
  TRect Side;
  bool ItemList = false;
  int CaptionHeight = 0;
  int RowHeight = 0;
  int FirstVisible = 0;
  int Fitting = 0;
  bool ScrollerActive = false;
};
TRect SubItemRect(const TSubItemPlace& P, int Pos);

// Where key tip badges of size Badge go, R the entry's rectangle.
TPoint ItemKeyTipAt(const TRect& R, int MenuSpacing, TSize Badge);
TPoint SubItemsKeyTipAt(const TRect& R, int MenuSpacing, TSize Badge);
TPoint SubItemKeyTipAt(const TRect& R, int MenuSpacing, TSize Badge);

}  // namespace previewmenu
