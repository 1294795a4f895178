/*
 * Lays out, paints and drives a list box over a TStringList. ListBoxLayout computes all the
 * geometry from size, count, row height and top index, and methods recompute it through Layout
 * rather than storing it. Item changes arrive through OnEdit, which moves the selection at once,
 * and OnChange, which clamps the indexes and repaints only the rows that differ from the cached
 * shown_ view. Mouse, keyboard, wheel and timer input end in SetTopIndex or SelectByUser.
 * SelectByUser runs Click, which may free the list, so callers check an alive token afterwards.
 */
#include "TListBox.h"

#include <algorithm>
#include <cctype>

#include "TApplication.h"
#include "graphics/TSavedCanvasState.h"

namespace {
constexpr int kScrollBarWidth = 17;
constexpr int kMinThumb = 8;
// Timer id for auto-repeat while a scroll button or page area is held: the first repeat comes
// after kRepeatFirst ms, then one every kRepeatNext ms.
constexpr uintptr_t kRepeatTimer = 1;
constexpr unsigned kRepeatFirst = 400;
constexpr unsigned kRepeatNext = 50;

// The first character of an item as an upper-case ASCII letter or digit.
int FirstKey(const std::string& s) {
  // The cast to unsigned char keeps toupper defined for bytes above 127. An empty string gives 0,
  // which KeyPress never looks for, because it only searches for 0x21..0x7E.
  return s.empty() ? 0 : std::toupper(static_cast<unsigned char>(s[0]));
}
}  // namespace

TListBoxLayout ListBoxLayout(int Width, int Height, int Count, int ItemHeight, int TopIndex) {
  TListBoxLayout l;
  // The inner area leaves out the one-pixel frame that Paint draws; the max(1, ...) calls keep a
  // tiny control from producing an inverted rectangle.
  TRect inner{1, 1, std::max(1, Width - 1), std::max(1, Height - 1)};
  ItemHeight = std::max(1, ItemHeight);
  // Only whole rows count. Example: Height 97 gives an inner height of 95; with rows 13 high that
  // is 7 rows and MaxTopIndex = Count - 7.
  int rows = std::max(0, inner.Height() / ItemHeight);
  bool scroll = Count > rows;
  l.Items = inner;
  l.VisibleRows = rows;
  l.MaxTopIndex = std::max(0, Count - rows);
  if (!scroll) return l;
  // The scroll bar takes 17 pixels from the right of the rows' area; max keeps Right from passing
  // Left on a narrow control.
  l.Items.Right = std::max(inner.Left, inner.Right - kScrollBarWidth);
  l.ScrollBar = {l.Items.Right, inner.Top, inner.Right, inner.Bottom};
  // Buttons shrink to half the bar each when the bar is shorter than two full buttons.
  int button = std::min(kScrollBarWidth, l.ScrollBar.Height() / 2);
  l.UpButton = {l.ScrollBar.Left, l.ScrollBar.Top, l.ScrollBar.Right, l.ScrollBar.Top + button};
  l.DownButton = {l.ScrollBar.Left, l.ScrollBar.Bottom - button, l.ScrollBar.Right, l.ScrollBar.Bottom};
  l.Track = {l.ScrollBar.Left, l.UpButton.Bottom, l.ScrollBar.Right, l.DownButton.Top};
  int track = l.Track.Height();
  // A track shorter than the minimum thumb gets no thumb, and Thumb stays empty.
  if (track >= kMinThumb) {
    // The thumb's length is the visible share of the track. Example: track 61, 7 rows, 20 items
    // gives 61*7/20 = 21. The 64-bit product avoids overflow with very long lists.
    int thumb = std::max(kMinThumb, static_cast<int>(int64_t{track} * rows / std::max(1, Count)));
    int top = std::clamp(TopIndex, 0, l.MaxTopIndex);
    // Example: track 61, thumb 21, MaxTopIndex 13, top 13 gives pos 40, so the thumb touches the
    // bottom of the track.
    int pos = l.MaxTopIndex ? static_cast<int>(int64_t{track - thumb} * top / l.MaxTopIndex) : 0;
    l.Thumb = {l.Track.Left, l.Track.Top + pos, l.Track.Right, l.Track.Top + pos + thumb};
  }
  return l;
}

TListBox::TListBox(TComponent* AOwner) : TCustomControl(AOwner), items_(std::make_unique<TStringList>()) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetParentColor(false);
  // The list reports its own selection changes; a press and release is
  // not a click of its own.
  SetControlStyle(TControlStyle{csCaptureMouse, csSetCaption, csOpaque, csDoubleClicks});
  items_->OnChange = [this](TObject*) { ItemsChanged(); };
  // The selection follows each change at once, as it does in a list whose
  // redrawing is suspended: cleared with the items, moved with its item.
  items_->OnEdit = [this](TStringsEdit edit, int index) {
    // Example: with item 5 selected, deleting item 2 moves the selection to 4, and inserting at 5
    // moves it to 6.
    if (edit == seCleared) itemIndex_ = -1;
    else if (edit == seDeleted && index == itemIndex_) itemIndex_ = -1;
    else if (edit == seDeleted && index < itemIndex_) --itemIndex_;
    else if (edit == seInserted && itemIndex_ >= 0 && index <= itemIndex_) ++itemIndex_;
  };
}

TListBox::~TListBox() {
  // Detached before items_ is destroyed with the other members, so nothing the list reports from
  // here on calls back into this object.
  items_->OnChange = nullptr;
  items_->OnEdit = nullptr;
}

TListBoxLayout TListBox::Layout() const { return ListBoxLayout(Width(), Height(), Count(), itemHeight_, topIndex_); }

TListBox::TView TListBox::View() const {
  TView view{Layout(), {}};
  // Rounded up, so a partly visible bottom row is included. Example: 95 pixels at 13 per row give
  // 8 rows.
  int rows = (view.Layout.Items.Height() + itemHeight_ - 1) / itemHeight_;
  for (int i = topIndex_; i < std::min(Count(), topIndex_ + rows); ++i)
    view.Rows.emplace_back(items_->Strings(i), i == itemIndex_);
  return view;
}

void TListBox::Invalidate() {
  // Records the view being repainted; ItemsChanged later compares against it.
  shown_ = View();
  TCustomControl::Invalidate();
}

void TListBox::ItemsChanged() {
  // After items are removed, a selection past the end becomes none, and the top index is pulled
  // back within the new maximum.
  if (itemIndex_ >= Count()) itemIndex_ = -1;
  topIndex_ = std::clamp(topIndex_, 0, Layout().MaxTopIndex);
  TView view = View();
  // Any change of geometry (the scroll bar appearing, the thumb moving) repaints the whole
  // control.
  if (view.Layout != shown_.Layout) {
    Invalidate();
    return;
  }
  const TRect& area = view.Layout.Items;
  // Rows are compared slot by slot over the longer list, so rows that vanished are repainted too.
  size_t rows = std::max(view.Rows.size(), shown_.Rows.size());
  for (size_t k = 0; k < rows; ++k) {
    bool same = k < view.Rows.size() && k < shown_.Rows.size() && view.Rows[k] == shown_.Rows[k];
    if (same) continue;
    int top = area.Top + static_cast<int>(k) * itemHeight_;
    // The bottom row's rectangle is cut at the area's bottom edge.
    InvalidateRect({area.Left, top, area.Right, std::min(area.Bottom, top + itemHeight_)}, false);
  }
  shown_ = std::move(view);
}

void TListBox::SetItemIndex(int Value) {
  // Any out-of-range value, including Count or beyond, becomes -1 (no selection) rather than being
  // rejected.
  if (Value < -1 || Value >= Count()) Value = -1;
  if (itemIndex_ == Value) return;
  itemIndex_ = Value;
  if (Value >= 0) ScrollIntoView(Value);
  Invalidate();
  NotifyAccessible(TAccessibleEvent::SelectionChanged, Value);
}

void TListBox::SetTopIndex(int Value) {
  // Every route to the top index passes through this clamp to 0..MaxTopIndex.
  Value = std::clamp(Value, 0, Layout().MaxTopIndex);
  if (topIndex_ == Value) return;
  topIndex_ = Value;
  Invalidate();
}

void TListBox::SetItemHeight(int Value) {
  Value = std::max(1, Value);
  if (itemHeight_ == Value) return;
  itemHeight_ = Value;
  // Goes through ItemsChanged, so the top index is clamped to the new maximum and the changed rows
  // are repainted.
  ItemsChanged();
}

void TListBox::ScrollIntoView(int Index) {
  TListBoxLayout l = Layout();
  int rows = std::max(1, l.VisibleRows);
  // Example: 7 visible rows, top 0, Index 9 gives top 3, making item 9 the bottom visible row.
  if (Index < topIndex_) SetTopIndex(Index);
  else if (Index >= topIndex_ + rows) SetTopIndex(Index - rows + 1);
}

TRect TListBox::ItemRect(int Index) const {
  TListBoxLayout l = Layout();
  // An index outside the visible range gives a rectangle above or below the rows' area.
  int y = l.Items.Top + (Index - topIndex_) * itemHeight_;
  return {l.Items.Left, y, l.Items.Right, y + itemHeight_};
}

int TListBox::ItemAtPos(TPoint P) const {
  TListBoxLayout l = Layout();
  if (!l.Items.Contains(P)) return -1;
  // Example: Y 30 with the area's top at 1 and rows 13 high gives 29/13 = 2, so topIndex_ + 2.
  int index = topIndex_ + (P.Y - l.Items.Top) / itemHeight_;
  return index < Count() ? index : -1;
}

void TListBox::SelectByUser(int Index) {
  if (Index < 0 || Index >= Count()) return;
  // Unlike SetItemIndex there is no early return for the current item, so clicking the selected
  // row still runs Click.
  itemIndex_ = Index;
  ScrollIntoView(Index);
  Invalidate();
  NotifyAccessible(TAccessibleEvent::SelectionChanged, Index);
  // Click comes last because its handler may free the list.
  Click();
}

TListBox::TScrollPart TListBox::ScrollPartAt(TPoint P) const {
  TListBoxLayout l = Layout();
  if (!l.ScrollBar.Contains(P)) return spNone;
  if (l.UpButton.Contains(P)) return spUp;
  if (l.DownButton.Contains(P)) return spDown;
  if (l.Thumb.Contains(P)) return spThumb;
  // In the track but not on the thumb: above the thumb pages up, otherwise down.
  return P.Y < l.Thumb.Top ? spPageUp : spPageDown;
}

void TListBox::ScrollStep() {
  int rows = std::max(1, Layout().VisibleRows);
  switch (scrolling_) {
    case spUp: SetTopIndex(topIndex_ - 1); break;
    case spDown: SetTopIndex(topIndex_ + 1); break;
    // A page step moves by the number of whole visible rows.
    case spPageUp: SetTopIndex(topIndex_ - rows); break;
    case spPageDown: SetTopIndex(topIndex_ + rows); break;
    default: break;
  }
}

void TListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    // Focus comes first, so the focus frame is drawn around the row about to be selected.
    if (CanFocus() && !Focused()) SetFocus();
    TScrollPart part = ScrollPartAt({X, Y});
    if (part != spNone) {
      scrolling_ = part;
      if (part == spThumb) {
        // Keeps where in the thumb the press landed, so the thumb does not jump under the mouse
        // when dragging starts.
        thumbGrab_ = Y - Layout().Thumb.Top;
      } else {
        ScrollStep();
        // The first step happens at once; the timer repeats it while the button is held.
        if (Application) Application->SetTimer(this, kRepeatTimer, kRepeatFirst);
      }
    } else if (int index = ItemAtPos({X, Y}); index >= 0) {
      selecting_ = true;
      // Click may free the control; on return nothing of this object, not even the base handler,
      // is touched.
      auto alive = AliveToken();
      SelectByUser(index);
      if (!IsAlive(alive)) return;
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TListBox::MouseMove(TShiftState Shift, int X, int Y) {
  if (scrolling_ == spThumb) {
    TListBoxLayout l = Layout();
    // The pixels the thumb can travel; 0 when the thumb fills the track, and then dragging does
    // nothing.
    int span = l.Track.Height() - l.Thumb.Height();
    if (span > 0) {
      int pos = std::clamp(Y - thumbGrab_ - l.Track.Top, 0, span);
      // Maps the thumb's position back to a top index, rounding to nearest. Example: span 40,
      // MaxTopIndex 13, pos 20 gives (260 + 20) / 40 = 7.
      SetTopIndex(static_cast<int>((int64_t{pos} * l.MaxTopIndex + span / 2) / span));
    }
  } else if (selecting_) {
    TListBoxLayout l = Layout();
    // Y is clamped into the rows' area and X is fixed at its left edge, so dragging above, below
    // or beside the list selects the edge row under that height.
    int index = ItemAtPos({l.Items.Left, std::clamp(Y, l.Items.Top, l.Items.Bottom - 1)});
    if (index >= 0 && index != itemIndex_) {
      auto alive = AliveToken();
      SelectByUser(index);
      if (!IsAlive(alive)) return;
    }
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TListBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    // Releasing the left button ends both thumb dragging and row dragging, and stops any repeat
    // timer.
    selecting_ = false;
    scrolling_ = spNone;
    if (Application) Application->KillTimer(this, kRepeatTimer);
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TListBox::KeyDown(uint16_t& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // A Key the base set to 0 counts as handled.
  if (Key == 0 || Count() == 0) return;
  int rows = std::max(1, Layout().VisibleRows);
  int current = itemIndex_;
  int next = current;
  switch (Key) {
    // With no selection, every navigation key starts at the first item.
    case VK_UP: next = current < 0 ? 0 : current - 1; break;
    case VK_DOWN: next = current < 0 ? 0 : current + 1; break;
    // Pages move by one row less than a page. Example: 7 rows with item 0 selected moves to item
    // 6, the bottom visible row.
    case VK_PRIOR: next = current < 0 ? 0 : current - (rows - 1); break;
    case VK_NEXT: next = current < 0 ? 0 : current + (rows - 1); break;
    case VK_HOME: next = 0; break;
    case VK_END: next = Count() - 1; break;
    default: return;
  }
  next = std::clamp(next, 0, Count() - 1);
  if (next != current) SelectByUser(next);
  else ScrollIntoView(next);
}

void TListBox::KeyPress(char32_t& Key) {
  TCustomControl::KeyPress(Key);
  // Only printable, non-space ASCII characters search.
  if (Key < 0x21 || Key > 0x7E || Count() == 0) return;
  int wanted = std::toupper(static_cast<int>(Key));
  // The next item after the selection that starts with the letter.
  for (int step = 1; step <= Count(); ++step) {
    // Searches from the item after the selection and wraps around. Example: 5 items with item 3
    // selected checks 4, 0, 1, 2 and finally 3. With no selection the search starts at item 0.
    int i = (std::max(itemIndex_, -1) + step) % Count();
    if (FirstKey(items_->Strings(i)) == wanted) {
      // Finding the selected item itself ends the search without a Click.
      if (i != itemIndex_) SelectByUser(i);
      return;
    }
  }
}

void TListBox::WndProc(TMessage& M) {
  switch (M.Msg) {
    // Asks the dialog handling to pass arrow keys and characters to the list instead of using them
    // for navigation.
    case WM_GETDLGCODE: M.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case WM_TIMER:
      if (M.WParam == static_cast<intptr_t>(kRepeatTimer)) {
        // Re-armed with the shorter interval after the first delay.
        if (Application) Application->SetTimer(this, kRepeatTimer, kRepeatNext);
        ScrollStep();
      }
      return;
    case WM_MOUSEWHEEL: {
      // The signed wheel delta sits in the high word of WParam. Each notch of 120 scrolls 3 rows:
      // a delta of -120 moves the top down by 3.
      int delta = static_cast<int16_t>((M.WParam >> 16) & 0xFFFF);
      SetTopIndex(topIndex_ - delta * 3 / 120);
      M.Result = 1;
      return;
    }
    case WM_SIZE:
      TCustomControl::WndProc(M);
      // A new size changes MaxTopIndex, so the top index is clamped again before repainting.
      topIndex_ = std::clamp(topIndex_, 0, Layout().MaxTopIndex);
      Invalidate();
      return;
    default: break;
  }
  TCustomControl::WndProc(M);
}

void TListBox::Paint() {
  TCanvas* c = Canvas();
  TListBoxLayout l = Layout();
  c->Brush()->SetColor(clBtnShadow);
  // This one-pixel frame is the border that ListBoxLayout leaves out of its inner area.
  c->FrameRect(ClientRect());
  PaintRows(l);
  if (!l.ScrollBar.IsEmpty()) PaintScrollBar(l);
}

void TListBox::PaintRows(const TListBoxLayout& l) {
  TCanvas* c = Canvas();
  // Restores the clip and font when the scope ends, so PaintScrollBar can draw outside the rows'
  // area.
  TSavedCanvasState saved(c);
  c->IntersectClipRect(l.Items);
  c->Font()->Assign(Font());
  // Only the rows the clip reaches: a long list costs what a short one does.
  TRect clip = c->ClipRect();
  // Example: clip top 27, area top 1, rows 13 high gives first = topIndex_ + 2.
  int first = topIndex_ + std::max(0, (clip.Top - l.Items.Top) / itemHeight_);
  int last = std::min(Count() - 1, topIndex_ + (clip.Bottom - l.Items.Top + itemHeight_ - 1) / itemHeight_);
  for (int i = first; i <= last; ++i) {
    TRect r = ItemRect(i);
    bool selected = i == itemIndex_;
    c->Brush()->SetColor(selected ? clHighlight : Color());
    c->FillRect(r);
    c->Font()->SetColor(selected ? clHighlightText : Font()->Color());
    c->Brush()->SetStyle(bsClear);
    TRect text{r.Left + 2, r.Top, r.Right, r.Bottom};
    c->DrawText(items_->Strings(i), text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    if (selected && Focused()) {
      // A dotted focus frame, every other pixel.
      for (int x = r.Left; x < r.Right; x += 2) {
        c->SetPixel(x, r.Top, clHighlightText);
        c->SetPixel(x, r.Bottom - 1, clHighlightText);
      }
      for (int y = r.Top; y < r.Bottom; y += 2) {
        c->SetPixel(r.Left, y, clHighlightText);
        c->SetPixel(r.Right - 1, y, clHighlightText);
      }
    }
  }
  // Fills the part of the rows' area below the last item, if any.
  int rowsBottom = l.Items.Top + (Count() - topIndex_) * itemHeight_;
  if (rowsBottom < l.Items.Bottom) {
    c->Brush()->SetColor(Color());
    c->FillRect({l.Items.Left, std::max(l.Items.Top, rowsBottom), l.Items.Right, l.Items.Bottom});
  }
}

void TListBox::PaintScrollBar(const TListBoxLayout& l) {
  TCanvas* c = Canvas();
  c->Brush()->SetColor(RGB(234, 234, 234));
  c->FillRect(l.ScrollBar);
  auto button = [&](const TRect& r, bool up) {
    c->Brush()->SetColor(RGB(222, 222, 222));
    c->FillRect(r.Inflate(-1, -1));
    // Draws an arrow of four lines, each two pixels wider than the one before, starting from the
    // tip: the tip is at the top for the up button and at the bottom for the down button.
    int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
    c->Pen()->SetColor(RGB(96, 96, 96));
    for (int i = 0; i < 4; ++i) {
      int y = up ? cy - 2 + i : cy + 1 - i;
      c->MoveTo(cx - i, y);
      c->LineTo(cx + i + 1, y);
    }
  };
  button(l.UpButton, true);
  button(l.DownButton, false);
  if (!l.Thumb.IsEmpty()) {
    c->Brush()->SetColor(RGB(205, 205, 205));
    // The thumb is inset 2 pixels at each side and 1 at the top and bottom.
    c->FillRect({l.Thumb.Left + 2, l.Thumb.Top + 1, l.Thumb.Right - 2, l.Thumb.Bottom - 1});
  }
}

TAccessibleRole TListBox::AccessibleRole(int Item) const {
  return Item < 0 ? TAccessibleRole::List : TAccessibleRole::ListItem;
}

std::string TListBox::AccessibleName(int Item) const {
  if (Item < 0) return TCustomControl::AccessibleName(Item);
  // An out-of-range item has an empty name.
  return Item < Count() ? items_->Strings(Item) : std::string();
}

TAccessibleStates TListBox::AccessibleStates(int Item) const {
  TAccessibleStates s = TCustomControl::AccessibleStates(Item);
  if (Item < 0) return s;
  s.Include(TAccessibleState::Selectable);
  if (Item == itemIndex_) {
    s.Include(TAccessibleState::Selected);
    if (Focused()) s.Include(TAccessibleState::Focused);
  }
  // A row scrolled out of view is not on the screen.
  TListBoxLayout l = Layout();
  // Rows beyond VisibleRows lose Showing, and so does a partly visible bottom row.
  if (Item < topIndex_ || Item >= topIndex_ + l.VisibleRows) s.Exclude(TAccessibleState::Showing);
  return s;
}

TRect TListBox::AccessibleRect(int Item) const { return Item < 0 ? ClientRect() : ItemRect(Item); }

std::vector<TAccessibleAction> TListBox::AccessibleActions(int Item) const {
  if (Item < 0) return TCustomControl::AccessibleActions(Item);
  return {TAccessibleAction::Select, TAccessibleAction::Press};
}

bool TListBox::DoAccessibleAction(int Item, TAccessibleAction Action) {
  if (Item < 0) return TCustomControl::DoAccessibleAction(Item, Action);
  // Both Select and Press select the item as a click does, Click included.
  if (Item >= Count()) return false;
  SelectByUser(Item);
  return true;
}
