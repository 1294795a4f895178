/*
 * Draws and drives the application menu panel, which has a left column of items, a side pane
 * listing the open item's sub items (or the menu's own sub items when no item is open), and a row
 * of glow buttons. LayoutPanel clears all hover, press and open state, measures items and lists,
 * and hands the sizes to previewmenu::LayoutPanel. The places it stores (column_, side_,
 * rowHeight_) feed every rect and hit test. Mouse, keyboard and accessibility calls all move the
 * shared indices hotItem_, hotSub_, pressedItem_, pressedSub_ and openItem_, where -1 means none.
 * Clicks hide the menu before running handlers and then check an alive token, because hiding can
 * free the panel.
 */
#include "TAdvPreviewMenuPanel.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "PreviewMenuLook.h"
#include "PreviewMenuText.h"
#include "TAdvPreviewMenu.h"
#include "TPreviewMenuKeyTips.h"
#include "TPreviewMenuPainter.h"
#include "core/TStringList.h"
#include "core/Utf16.h"
#include "draw/OfficeColors.h"
#include "glowbutton/TAdvGlowButton.h"
#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"
#include "hint/TAdvHintInfo.h"
#include "os/IBeepService.h"
#include "picture/TGDIPPicture.h"
#include "ui/Accelerator.h"
#include "ui/TApplication.h"
#include "ui/TCustomImageList.h"
#include "ui/TPopupMenu.h"

using namespace previewmenu;

namespace {

// One line of Text in Font, measured in a box of 1000 x 100.
TSize LineSize(TCanvas& Canvas, const TFont* Font, const std::string& Text) {
  // Empty text measures as zero, so an item without a caption adds no width or height.
  if (Text.empty()) return {};
  Canvas.Font()->Assign(Font);
  TRect r{0, 0, 1000, 100};
  // DT_CALCRECT only resizes r to the text's extent, so r's width and height become the line's
  // size without drawing.
  Canvas.DrawText(Text, r, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
  return {r.Width(), r.Height()};
}

}  // namespace

TAdvPreviewMenuPanel::TAdvPreviewMenuPanel(TComponent* AOwner)
    : TAdvCustomPreviewMenuPanel(AOwner),
      officeHint_(std::make_unique<TAdvHintInfo>()),
      keyTips_(std::make_unique<TPreviewMenuKeyTips>(*this)) {
  // The panel uses its own font rather than its parent's, and it is double buffered.
  SetParentFont(false);
  Font()->SetName("Tahoma");
  DoubleBuffered = true;
}

TAdvPreviewMenuPanel::~TAdvPreviewMenuPanel() {
  Destroying();
  // The hover timer is stopped so HoverTick cannot fire on a freed panel, and a pop-up still
  // running in OpenPopup's loop is closed.
  StopHoverTimer();
  if (TPopupMenu* popup = openPopup_.Get()) popup->CloseMenu();
}

TPersistent* TAdvPreviewMenuPanel::PublishedObject(std::string_view Name) const {
  // Only the name "OfficeHint" is published; any other name gives nullptr.
  return Name == "OfficeHint" ? officeHint_.get() : nullptr;
}

TAccessibleRole TAdvPreviewMenuPanel::AccessibleRole(int Index) const {
  // In all the accessibility methods, a negative Index stands for the panel itself and 0 and up
  // for left-column items.
  return Index < 0 ? TAccessibleRole::MenuPopup : TAccessibleRole::MenuItem;
}

std::string TAdvPreviewMenuPanel::AccessibleName(int Index) const {
  if (Index < 0) return TAdvCustomPreviewMenuPanel::AccessibleName(Index);
  const TAdvPreviewMenuItem* item = Item(Index);
  // The accelerator marker is stripped from the caption; a missing item gets an empty name.
  return item ? StripAccel(CaptionOf(*item)) : std::string();
}

TAccessibleStates TAdvPreviewMenuPanel::AccessibleStates(int Index) const {
  TAccessibleStates s = TAdvCustomPreviewMenuPanel::AccessibleStates(Index);
  if (Index < 0) return s;
  const TAdvPreviewMenuItem* item = Item(Index);
  // A missing or hidden item loses Showing, a disabled one loses Enabled, and the hot item is
  // reported as focused.
  if (!item || !item->Visible()) s.Exclude(TAccessibleState::Showing);
  if (!item || !item->Enabled()) s.Exclude(TAccessibleState::Enabled);
  if (Index == hotItem_) s.Include(TAccessibleState::Focused);
  return s;
}

TRect TAdvPreviewMenuPanel::AccessibleRect(int Index) const {
  // A hidden item's rect comes back empty from ItemRectOf.
  return Index < 0 ? ClientRect() : ItemRectOf(Index);
}

int TAdvPreviewMenuPanel::AccessibleItemCount() const {
  const TAdvPreviewMenu* menu = menu_.Get();
  // Hidden items are counted too; AccessibleRect gives them an empty rect.
  return menu ? menu->MenuItems()->Count() : 0;
}

std::vector<TAccessibleAction> TAdvPreviewMenuPanel::AccessibleActions(int Index) const {
  if (Index < 0) return TAdvCustomPreviewMenuPanel::AccessibleActions(Index);
  return {TAccessibleAction::Press};
}

bool TAdvPreviewMenuPanel::DoAccessibleAction(int Index, TAccessibleAction Action) {
  if (Index < 0) return TAdvCustomPreviewMenuPanel::DoAccessibleAction(Index, Action);
  const TAdvPreviewMenuItem* item = Item(Index);
  // Only Press is served, and only on an existing enabled item.
  if (Action != TAccessibleAction::Press || !item || !item->Enabled()) return false;
  ClickItem(Index);
  return true;
}

// ---- entries and places -------------------------------------------------

TAdvPreviewMenuItem* TAdvPreviewMenuPanel::Item(int Index) const {
  TAdvPreviewMenu* menu = menu_.Get();
  return menu ? menu->MenuItems()->Find(Index) : nullptr;
}

TAdvPreviewSubMenuItems* TAdvPreviewMenuPanel::OpenList() const {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return nullptr;
  // With openItem_ at -1 or out of range, the side pane shows the menu's own SubMenuItems list.
  if (TAdvPreviewMenuItem* item = Item(openItem_)) return item->SubItems();
  return menu->SubMenuItems();
}

TAdvPreviewSubMenuItem* TAdvPreviewMenuPanel::SubItem(int Index) const {
  TAdvPreviewSubMenuItems* list = OpenList();
  // Sub item indices always refer to whichever list OpenList currently returns, so they go stale
  // when the open list changes.
  return list ? list->Find(Index) : nullptr;
}

bool TAdvPreviewMenuPanel::ItemEligible(int Index) const {
  TAdvPreviewMenuItem* i = Item(Index);
  return i && i->Enabled() && i->Visible();
}

bool TAdvPreviewMenuPanel::SubItemEligible(int Index) const {
  TAdvPreviewSubMenuItem* s = SubItem(Index);
  return s && s->Enabled() && s->Visible();
}

int TAdvPreviewMenuPanel::ItemPos(int Index) const {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu || !Item(Index) || !Item(Index)->Visible()) return -1;
  int pos = 0;
  // Only visible items before Index take rows: with item 0 hidden and items 1 and 2 visible,
  // ItemPos(2) is 1. A missing or hidden item gives -1.
  for (int i = 0; i < Index; ++i) pos += menu->MenuItems()->Items(i)->Visible() ? 1 : 0;
  return pos;
}

int TAdvPreviewMenuPanel::SubItemPos(int Index) const {
  TAdvPreviewSubMenuItems* list = OpenList();
  if (!list || !list->Find(Index) || !list->Items(Index)->Visible()) return -1;
  int pos = 0;
  // Same counting as ItemPos, over the open sub item list.
  for (int i = 0; i < Index; ++i) pos += list->Items(i)->Visible() ? 1 : 0;
  return pos;
}

TSubItemPlace TAdvPreviewMenuPanel::SubPlace() const {
  // Bundles what SubItemRect needs: the side pane, whether an item's list is open, caption and row
  // heights, first visible row, rows that fit, and whether scrolling is active.
  return {side_, ItemListOpen(), captionHeight_, subRowHeight_, firstVisible_, fitting_, scroller_.Active()};
}

TRect TAdvPreviewMenuPanel::ItemRectOf(int Index) const {
  const int pos = ItemPos(Index);
  // Hidden items get an empty rect, so hit tests skip them and RefreshRect ignores them.
  return pos < 0 ? TRect{} : ItemRect(column_, rowHeight_, pos);
}

TRect TAdvPreviewMenuPanel::SubItemRectOf(int Index) const {
  const int pos = SubItemPos(Index);
  return pos < 0 ? TRect{} : SubItemRect(SubPlace(), pos);
}

TRect TAdvPreviewMenuPanel::CaptionBandRect() const { return CaptionBand(side_, captionHeight_, ItemListOpen()); }
TRect TAdvPreviewMenuPanel::ScrollUpButton() const { return ScrollUpRect(side_, captionHeight_, ItemListOpen()); }
TRect TAdvPreviewMenuPanel::ScrollDownButton() const { return ScrollDownRect(side_, ItemListOpen()); }

TRect TAdvPreviewMenuPanel::ListArea() const {
  // The side pane inset by 3 on the left and 1 on the right and bottom, plus 4 more while an
  // item's list is open, starting under the caption band. It clips sub item repaints and the
  // scroll animation.
  const int in = ItemListOpen() ? 4 : 0;
  return {side_.Left + 3, CaptionBandRect().Bottom, side_.Right - 1 - in, side_.Bottom - 1 - in};
}

int TAdvPreviewMenuPanel::ItemAt(TPoint P) const {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return -1;
  // The first item whose rect holds P wins; -1 means none.
  for (int i = 0; i < menu->MenuItems()->Count(); ++i)
    if (ItemRectOf(i).Contains(P)) return i;
  return -1;
}

int TAdvPreviewMenuPanel::SubItemAt(TPoint P) const {
  TAdvPreviewSubMenuItems* list = OpenList();
  if (!list) return -1;
  // A scroll button lies over the rows it cuts and takes their points.
  if ((scroller_.CanScrollUp() && ScrollUpButton().Contains(P)) ||
      (scroller_.CanScrollDown() && ScrollDownButton().Contains(P)))
    return -1;
  for (int i = 0; i < list->Count(); ++i)
    if (SubItemRectOf(i).Contains(P)) return i;
  return -1;
}

// Reads through the weak references in buttons_, so a freed or missing button gives null.
TAdvGlowButton* TAdvPreviewMenuPanel::BottomButton(int Index) const { return WeakAt(buttons_, Index); }

// ---- layout -------------------------------------------------------------

TSize TAdvPreviewMenuPanel::ItemSize(const TAdvPreviewMenuItem& I) {
  TAdvPreviewMenu* menu = menu_.Get();
  TSize image;
  // Image width goes first to Picture, then to DisabledPicture only when the item is disabled,
  // then to the image list entry; each adds ImageGap.
  if (!I.Picture()->Empty()) {
    const TSize p = I.Picture()->MeasuredSize();
    image = {p.cx + ImageGap, p.cy};
  } else if (!I.DisabledPicture()->Empty() && !I.Enabled()) {
    const TSize p = I.DisabledPicture()->MeasuredSize();
    image = {p.cx + ImageGap, p.cy};
  } else if (menu->MenuImages() && I.ImageIndex() >= 0) {
    image = {menu->MenuImages()->Width() + ImageGap, menu->MenuImages()->Height()};
  }
  TSize text = LineSize(*Canvas(), menu->CurrentStyler()->SelectionAppearance()->Font(), CaptionOf(I));
  // Items with sub items reserve room for the arrow. A 32x32 picture and a 60x13 caption give
  // 32+ImageGap+60 wide and 32 high, plus ArrowWidth if sub items exist.
  if (I.HasSubItems()) text.cx += ArrowWidth;
  return {image.cx + text.cx, std::max(image.cy, text.cy)};
}

TSize TAdvPreviewMenuPanel::SubItemSize(const TAdvPreviewSubMenuItem& S) {
  TAdvPreviewMenu* menu = menu_.Get();
  const TSelectionAppearance* sel = menu->CurrentStyler()->SelectionAppearance();
  TSize image;
  // The image list serves when there is no Picture and the disabled picture does not apply,
  // because it is empty or the item is enabled. Otherwise Picture is used if present, else
  // DisabledPicture.
  const bool useList = S.Picture()->Empty() && (S.DisabledPicture()->Empty() || S.Enabled());
  if (useList) {
    if (menu->SubMenuImages() && S.ImageIndex() >= 0)
      image = {menu->SubMenuImages()->Width() + ImageGap, menu->SubMenuImages()->Height()};
  } else {
    TGDIPPicture* pic = S.Picture()->Empty() ? S.DisabledPicture() : S.Picture();
    const TSize p = pic->MeasuredSize();
    image = {p.cx + ImageGap, p.cy};
  }
  // Sub items with a pop-up menu reserve the arrow's width on every measured line.
  const int allowance = S.SubMenu() ? ArrowWidth : 0;
  int w = 0, h = 0;
  const std::string title = TitleOf(S);
  if (!title.empty()) {
    const TSize t = LineSize(*Canvas(), sel->SubItemTitleFont(), title);
    w = t.cx + allowance;
    // The title line gets 2 extra pixels of height.
    h = t.cy + 2;
  }
  if (S.Notes()->Count() > 0) {
    for (int i = 0; i < S.Notes()->Count(); ++i) {
      const std::string& line = S.Notes()->Strings(i);
      if (line.empty()) continue;
      const TSize l = LineSize(*Canvas(), sel->SubItemFont(), line);
      w = std::max(w, l.cx + allowance);
      // Empty note lines are skipped. Each other line adds its height plus NotesGap, and the width
      // is the widest line.
      h += l.cy + NotesGap;
    }
  } else if (!S.WideNotes.empty()) {
    Canvas()->Font()->Assign(sel->SubItemFont());
    // Without line notes, the wide notes wrap within SubMenuWidth, or within 1000 when
    // SubMenuWidth is 0.
    TRect box{0, 0, menu->SubMenuWidth > 0 ? menu->SubMenuWidth : 1000, 100};
    Canvas()->DrawText(Utf8Of(S.WideNotes), box, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
    const int gh = std::max(1, Canvas()->TextHeight("gh"));
    const int lines = std::max(1, box.Height() / gh);
    w = std::max(w, box.Width() + allowance);
    // The line count is the wrapped height over the height of "gh", at least 1. A 39-pixel box
    // with 13-pixel lines gives 3 lines, so h grows by 2*3+39+4 = 49.
    h += 2 * lines + box.Height() + 4;
  }
  return {image.cx + w, std::max(image.cy, h)};
}

TSubListMetrics TAdvPreviewMenuPanel::ListMetrics(int ItemIndex) {
  TAdvPreviewMenu* menu = menu_.Get();
  TAdvPreviewMenuItem* item = Item(ItemIndex);
  // An invalid ItemIndex such as -1 measures the menu's own list with the menu's spacing and fixed
  // height; only visible sub items are measured.
  TAdvPreviewSubMenuItems* list = item ? item->SubItems() : menu->SubMenuItems();
  std::vector<TSize> sizes;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Items(i)->Visible()) sizes.push_back(SubItemSize(*list->Items(i)));
  return item ? MeasureSubList(sizes, item->SubMenuItemSpacing, item->SubMenuItemHeight())
              : MeasureSubList(sizes, menu->SubMenuItemSpacing, menu->SubMenuItemHeight());
}

int TAdvPreviewMenuPanel::CaptionHeightOf(int ItemIndex) {
  TAdvPreviewMenu* menu = menu_.Get();
  TAdvPreviewMenuItem* item = Item(ItemIndex);
  // The narrow caption is preferred; the wide one is used only when the narrow one is empty.
  const std::string caption = item ? (item->SubMenuCaption.empty() ? Utf8Of(item->WideSubMenuCaption)
                                                                   : item->SubMenuCaption)
                                   : (menu->SubMenuCaption.empty() ? Utf8Of(menu->WideSubMenuCaption)
                                                                   : menu->SubMenuCaption);
  // No caption means no caption band at all.
  if (caption.empty()) return 0;
  const int spacing = item ? item->SubMenuItemSpacing : menu->SubMenuItemSpacing;
  // Caption line height plus spacing plus 6, for example 15 + 4 + 6 = 25.
  return LineSize(*Canvas(), menu->CurrentStyler()->SelectionAppearance()->SubItemTitleFont(), caption).cy +
         spacing + 6;
}

void TAdvPreviewMenuPanel::MeasureOpenList() {
  // The sub row height is never below MinSubRowHeight, even when the list is empty or uses tiny
  // fonts.
  subRowHeight_ = std::max(MinSubRowHeight, ListMetrics(openItem_).RowHeight);
  captionHeight_ = CaptionHeightOf(openItem_);
}

void TAdvPreviewMenuPanel::ResetScroller() {
  // The scroller and first visible row return to the top.
  scroller_ = {};
  firstVisible_ = 0;
  TAdvPreviewSubMenuItems* list = OpenList();
  const int n = list ? list->VisibleCount() : 0;
  // FittingCount depends on captionHeight_ and subRowHeight_, so MeasureOpenList must run before
  // this.
  fitting_ = previewmenu::FittingCount(side_, captionHeight_, subRowHeight_);
  scroller_.Max = ScrollMaximum(n, fitting_);
  scroller_.Position = std::min(scroller_.Position, scroller_.Max);
}

void TAdvPreviewMenuPanel::LayoutPanel() {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return;
  SetTabStop(true);
  SetTabOrder(0);
  SetShowHint(menu->ShowHint);
  StopHoverTimer();
  // Every index goes back to -1, because items may have been added, removed or hidden and stale
  // indices would point at other entries. With openItem_ at -1, the menu's own list shows first.
  hotItem_ = pressedItem_ = lastClicked_ = openItem_ = -1;
  hotSub_ = pressedSub_ = focusedButton_ = pendingItem_ = -1;
  mainHot_ = arrowHot_ = false;
  keyTips_->Reset();
  upHot_ = upPressed_ = downHot_ = downPressed_ = false;
  ignoreNextMove_ = false;
  firstVisible_ = 0;

  TLayoutInput in;
  in.MenuSpacing = menu->MenuSpacing;
  in.MenuWidth = menu->MenuWidth;
  in.SubMenuWidth = menu->SubMenuWidth;
  TAdvPreviewMenuItems* items = menu->MenuItems();
  for (int i = 0; i < items->Count(); ++i) {
    TAdvPreviewMenuItem* item = items->Items(i);
    // Key tip badges of every item are cleared, including hidden ones.
    item->KeyTipShown = item->SubItemsKeyTipShown = false;
    if (item->Visible()) {
      in.Items.push_back(ItemSize(*item));
      // WidestList covers every visible item's list and, below, the menu's own list, so the side
      // pane fits whichever list opens later.
      in.WidestList = std::max(in.WidestList, ListMetrics(i).Width);
    }
  }
  in.WidestList = std::max(in.WidestList, ListMetrics(-1).Width);
  for (int i = 0; i < menu->Buttons()->Count(); ++i) {
    in.ButtonWidths.push_back(menu->Buttons()->Items(i)->Width);
    in.ButtonVisible.push_back(menu->Buttons()->Items(i)->Visible());
  }
  in.ButtonSpacing = menu->ButtonSpacing;
  in.ButtonHeight = menu->ButtonHeight;
  const TLayout layout = previewmenu::LayoutPanel(in);
  rowHeight_ = layout.RowHeight;
  column_ = layout.ItemColumn;
  side_ = layout.SidePane;
  // The panel keeps its position and takes its size from the layout.
  SetBounds(Left(), Top(), layout.Panel.cx, layout.Panel.cy);
  MeasureOpenList();
  ResetScroller();
  // layout.Buttons is indexed by button entry, as BuildButtons reads Places[i].
  BuildButtons(layout.Buttons);
  Invalidate();
}

void TAdvPreviewMenuPanel::FreeButtons() {
  // A layout may run inside a button's own click (an OnButtonClick that
  // opens the menu again): the buttons go out of sight now and are freed
  // at loop level.
  for (TWeak<TAdvGlowButton>& b : buttons_)
    if (TAdvGlowButton* button = b.Get()) {
      button->Hide();
      // ReleaseComponent defers freeing to the message loop; without an Application the button is
      // deleted at once.
      if (Application) Application->ReleaseComponent(button);
      else delete button;
    }
  buttons_.clear();
}

// One button is created per entry, hidden ones included, so buttons_[i] always matches entry i;
// ButtonClick and the tab pass below rely on this.
void TAdvPreviewMenuPanel::BuildButtons(const std::vector<TRect>& Places) {
  TAdvPreviewMenu* menu = menu_.Get();
  FreeButtons();
  TAdvCustomPreviewMenuStyler* styler = menu->CurrentStyler();
  TButtonCollection* entries = menu->Buttons();
  for (int i = 0; i < entries->Count(); ++i) {
    TButtonCollectionItem* e = entries->Items(i);
    auto* b = new TAdvGlowButton(this);
    buttons_.push_back(b);
    b->SetAntiAlias(aaClearType);
    b->SetParent(this);
    if (!e->Picture()->Empty()) b->SetPicture(e->Picture());
    if (!e->DisabledPicture()->Empty()) b->SetDisabledPicture(e->DisabledPicture());
    b->SetOfficeHint(e->OfficeHint());
    b->SetShowHint(ShowHint());
    b->SetEnabled(e->Enabled());
    b->SetFont(e->Font());
    b->SetCaption(e->Caption());
    b->SetShowCaption(!e->Caption().empty());
    b->SetImages(menu->ButtonImages());
    b->SetImageIndex(e->ImageIndex());
    b->SetAppearance(styler->GlowAppearance());
    b->SetVisible(e->Visible());
    // Hidden entries get no bounds, handlers or tab stop, and their Places slot is never read.
    if (!e->Visible()) continue;
    b->SetBoundsRect(Places[i]);
    // A bound button only runs its action; the menu stays open.
    if (!e->Action()) b->OnClick = [this](TObject* Sender) { ButtonClick(Sender); };
    // Escape pressed while a button has focus hides the menu, as the panel's own Escape does.
    b->OnKeyDown = [this](TObject*, uint16_t& Key, TShiftState) {
      if (Key == VK_ESCAPE)
        if (TAdvPreviewMenu* m = menu_.Get()) m->HideMenu();
    };
    b->SetTabStop(true);
    b->SetAction(e->Action());
    b->SetCaption(e->Caption());
  }
  // Tab runs the buttons in entry order, the first entry (the rightmost
  // button) first: each goes to the end of the panel's tab list in turn.
  for (int i = 0; i < entries->Count(); ++i)
    if (entries->Items(i)->Visible())
      if (TAdvGlowButton* b = buttons_[i].Get()) b->SetTabOrder(ControlCount());
}

// ---- painting -----------------------------------------------------------

void TAdvPreviewMenuPanel::Paint() { TPreviewMenuPainter(*this).Paint(*Canvas()); }

// A missing item gives a default state. MainPartHot and ArrowPartHot are panel-wide flags copied
// into every item's state.
TItemState TAdvPreviewMenuPanel::ItemStateOf(int Index) const {
  const TAdvPreviewMenuItem* item = Item(Index);
  TItemState s;
  if (!item) return s;
  s.Enabled = item->Enabled();
  s.Pressed = pressedItem_ == Index;
  s.Hot = hotItem_ == Index;
  s.LastClicked = lastClicked_ == Index;
  s.Split = item->IsSplit();
  s.Separator = item->Separator;
  s.MainPartHot = mainHot_;
  s.ArrowPartHot = arrowHot_;
  return s;
}

void TAdvPreviewMenuPanel::RefreshRect(const TRect& R, bool Now) {
  // Empty rects, such as those of hidden entries, are ignored.
  if (R.IsEmpty()) return;
  InvalidateRect(R, false);
  // Now forces a synchronous paint through Update instead of waiting for the next paint message.
  if (Now) Update();
}

void TAdvPreviewMenuPanel::RefreshItem(int Index) {
  if (!Item(Index)) return;
  // Painted at once when ItemLook reports anything other than lkNormal; otherwise the item is only
  // invalidated.
  RefreshRect(ItemRectOf(Index), ItemLook(ItemStateOf(Index)) != lkNormal);
}

void TAdvPreviewMenuPanel::RefreshSubItem(int Index) {
  TAdvPreviewSubMenuItem* sub = SubItem(Index);
  if (!sub) return;
  const bool normal = sub->Enabled() && pressedSub_ != Index && hotSub_ != Index;
  // The repaint is clipped to ListArea so a row partly outside the list does not repaint over the
  // caption band.
  RefreshRect(SubItemRectOf(Index).Intersect(ListArea()), !normal);
}

// ---- state changes ------------------------------------------------------

void TAdvPreviewMenuPanel::SetHotItem(int Index, bool Keyboard) {
  // The previous hot item is cleared first even when Index turns out invalid, so SetHotItem(-1,
  // ...) simply clears the hot item.
  if (hotItem_ >= 0 && hotItem_ != Index) {
    const int old = hotItem_;
    hotItem_ = -1;
    RefreshItem(old);
  }
  if (!Item(Index) || !Item(Index)->Enabled()) return;
  hotItem_ = Index;
  RefreshItem(Index);
  const bool hasSubs = Item(Index)->HasSubItems();
  if (Keyboard) {
    // The keyboard opens a list at once. An item without sub items opens -1, which is the menu's
    // own list.
    OpenList(hasSubs ? Index : -1);
    return;
  }
  // The mouse defers opening to HoverTick. pendingItem_ is -1 for an item without sub items, so
  // hovering it later shows the menu's own list.
  pendingItem_ = hasSubs ? Index : -1;
  // A timer that runs keeps its schedule.
  if (!hoverTimer_ && Application)
    hoverTimer_ = Application->StartTimer(HoverDelay, [this] { HoverTick(); }, AliveToken());
}

void TAdvPreviewMenuPanel::StopHoverTimer() {
  if (hoverTimer_ && Application) Application->StopTimer(hoverTimer_);
  // hoverTimer_ is zeroed even without an Application, so SetHotItem can start a new timer.
  hoverTimer_ = 0;
}

void TAdvPreviewMenuPanel::HoverTick() {
  StopHoverTimer();
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu || !Application) return;
  // The cursor is read again when the timer fires, because the pointer may have moved on since
  // SetHotItem.
  const int c = ItemAt(ScreenToClient(Application->Windows().CursorPos()));
  // A pending index past the item count, left after items were removed, is dropped.
  if (pendingItem_ >= menu->MenuItems()->Count()) return;
  // If the cursor is still over the pending item (or over no item while pendingItem_ is -1), that
  // list opens. Otherwise the item under the cursor goes hot through the keyboard path, which
  // opens its list at once.
  if (c == pendingItem_) OpenList(pendingItem_);
  else SetHotItem(c, true);
}

void TAdvPreviewMenuPanel::OpenList(int Index) {
  // Reopening the same list does nothing, so its scroll position survives.
  if (Index == openItem_) return;
  openItem_ = Index;
  // Sub item hover and press refer to the old list, so they are cleared.
  hotSub_ = pressedSub_ = -1;
  MeasureOpenList();
  ResetScroller();
  InvalidateRect(side_, false);
}

void TAdvPreviewMenuPanel::SetHotSubItem(int Index) {
  // The old hot sub item is always cleared, even when Index is ineligible.
  if (hotSub_ >= 0) {
    const int old = hotSub_;
    hotSub_ = -1;
    RefreshSubItem(old);
  }
  if (!SubItemEligible(Index)) return;
  hotSub_ = Index;
  RefreshSubItem(Index);
  // A sub item with a pop-up opens it at once. This may run OpenPopup's modal loop, so callers
  // must check that the panel is still alive afterwards.
  if (SubItem(Index)->SubMenu()) OpenPopup(Index);
}

void TAdvPreviewMenuPanel::TakeHint(const TAdvHintInfo* Hint) {
  officeHint_->Assign(Hint);
  // The hint on screen is cancelled so it does not keep showing the previous entry's text.
  if (Application) Application->CancelHint();
}

void TAdvPreviewMenuPanel::ClickItem(int Index) {
  TAdvPreviewMenuItem* item = Item(Index);
  // An item with sub items can only be clicked when CanSelect makes it a split item.
  if (!item || !item->Enabled() || (item->HasSubItems() && !item->CanSelect)) return;
  TWeak<TAdvPreviewMenu> menu = menu_.Get();
  auto alive = AliveToken();
  // The menu hides before Click and OnMenuItemClick run. Hiding may free the panel or the menu,
  // hence the alive token and weak reference.
  menu->HideMenu();
  if (!IsAlive(alive) || !menu) return;
  lastClicked_ = Index;
  item->Click();
  if (menu && menu->OnMenuItemClick) menu->OnMenuItemClick(menu.Get(), Index);
}

void TAdvPreviewMenuPanel::ClickSubItem(int Index) {
  TAdvPreviewSubMenuItem* sub = SubItem(Index);
  // A sub item with a pop-up is never clicked; it opens on hover instead.
  if (!sub || !sub->Enabled() || sub->SubMenu()) return;
  TWeak<TAdvPreviewMenu> menu = menu_.Get();
  auto alive = AliveToken();
  // openItem_ is read before HideMenu, so the event names the list the sub item was shown in,
  // whatever hiding does to the panel.
  const int open = openItem_;
  menu->HideMenu();
  if (!IsAlive(alive) || !menu) return;
  sub->Click();
  if (menu && menu->OnSubMenuItemClick) menu->OnSubMenuItemClick(menu.Get(), open, Index);
}

void TAdvPreviewMenuPanel::ButtonClick(TObject* Sender) {
  TWeak<TAdvPreviewMenu> menu = menu_.Get();
  if (!menu) return;
  int index = -1;
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].Get() == Sender) index = static_cast<int>(i);
  if (index < 0) return;
  menu->HideMenu();
  // The menu is checked again after hiding, and again before OnButtonClick, because each handler
  // may free it.
  if (!menu) return;
  if (TButtonCollectionItem* entry = menu->Buttons()->Find(index); entry && entry->OnClick)
    entry->OnClick(menu.Get(), entry);
  if (menu && menu->OnButtonClick) menu->OnButtonClick(menu.Get(), index);
}

void TAdvPreviewMenuPanel::OpenPopup(int Index) {
  // Pop-ups cannot nest; a call made while the loop runs only schedules a switch.
  if (popupLoop_) {
    // One pop-up at a time: the open one ends, and the running loop opens
    // this one once it has returned.
    switchTo_ = Index;
    if (TPopupMenu* open = openPopup_.Get()) open->CloseMenu();
    return;
  }
  auto alive = AliveToken();
  TPopupMenu::TWatch watch;
  watch.Alive = alive;
  // The first entry is highlighted, as a Down key would.
  watch.OnFirstTurn = [](TPopupMenu* Sender) { Sender->MoveHighlight(1); };
  watch.OnKey = [this](TPopupMenu*, uint16_t Key) {
    // Left arrow closes the pop-up without hiding the menu, returning control to the panel.
    if (Key != VK_LEFT) return false;
    ClosePopupItself();
    return true;
  };
  watch.OnMouseMove = [this](TPopupMenu*, TPoint Screen) { PopupMoved(Screen); };

  popupLoop_ = true;
  bool hide = false;
  // Each pass shows one pop-up modally. When it returns, switchTo_ (set by a nested OpenPopup)
  // picks the next sub item. For example, hovering sub item 2 while sub item 1's pop-up runs sets
  // switchTo_ to 2 and closes pop-up 1, and the loop then shows pop-up 2.
  for (int j = Index; j >= 0;) {
    TAdvPreviewSubMenuItem* sub = SubItem(j);
    TPopupMenu* popup = sub ? sub->SubMenu() : nullptr;
    if (!popup) break;
    openPopup_ = popup;
    popupSub_ = j;
    popupCursor_ = Application ? Application->Windows().CursorPos() : TPoint{};
    closedPopupItself_ = false;
    const TRect r = SubItemRectOf(j);
    // The pop-up opens at the top right corner of the sub item's row, in screen coordinates.
    const TPoint at = ClientToScreen({r.Right, r.Top});
    popup->Popup(at.X, at.Y, watch);
    // If the panel was freed while the pop-up ran, no member may be touched.
    if (!IsAlive(alive)) return;
    openPopup_.Reset();
    popupSub_ = -1;
    j = std::exchange(switchTo_, -1);
    // Choosing a command of the pop-up, or dismissing it, closes the menu.
    hide = j < 0 && !std::exchange(closedPopupItself_, false);
  }
  popupLoop_ = false;
  if (TAdvPreviewMenu* menu = menu_.Get(); hide && menu) menu->HideMenu();
}

void TAdvPreviewMenuPanel::ClosePopupItself() {
  // This flag tells OpenPopup's loop that the menu must stay open. ignoreNextMove_ makes MouseMove
  // skip the next move.
  closedPopupItself_ = true;
  ignoreNextMove_ = true;
  if (TPopupMenu* popup = openPopup_.Get()) popup->CloseMenu();
}

// A move while the pop-up runs, anywhere on the screen: one to a new
// place over the panel ends the pop-up when it lands on another entry.
void TAdvPreviewMenuPanel::PopupMoved(TPoint Screen) {
  TPopupMenu* popup = openPopup_.Get();
  // Repeated reports of the same position are ignored.
  if (!popup || Screen == popupCursor_) return;
  popupCursor_ = Screen;
  // Moves over the pop-up's own window are left to the pop-up.
  if (const TWinControl* w = popup->Window(); w && w->BoundsRect().Contains(Screen)) return;
  const TPoint p = ScreenToClient(Screen);
  // Reaching another left-column item closes the pop-up and makes that item hot through the
  // keyboard path, so its list opens at once.
  if (const int d = ItemAt(p); d >= 0 && d != hotItem_) {
    ClosePopupItself();
    SetHotItem(d, true);
    return;
  }
  if (const int e = SubItemAt(p); e >= 0 && e != popupSub_) {
    // Making a sub item with its own pop-up hot asks the loop to switch.
    if (!SubItemEligible(e) || !SubItem(e)->SubMenu()) ClosePopupItself();
    SetHotSubItem(e);
    return;
  }
  // Pointing at a scroll button closes the pop-up and clears the hot sub item.
  if (scroller_.Active() && (ScrollUpButton().Contains(p) || ScrollDownButton().Contains(p))) {
    ClosePopupItself();
    SetHotSubItem(-1);
  }
}

// ---- scrolling ----------------------------------------------------------

void TAdvPreviewMenuPanel::ScrollStep(bool Up) {
  TAdvPreviewSubMenuItems* list = OpenList();
  if (!list) return;
  const int n = list->VisibleCount();
  const int fit = std::max(1, fitting_);
  const int old = firstVisible_;
  if (Up) {
    if (!scroller_.CanScrollUp()) return;
    --scroller_.Position;
    // Reaching the minimum always snaps back to row 0.
    firstVisible_ = scroller_.Position == scroller_.Min ? 0 : std::max(0, firstVisible_ - fit);
  } else {
    if (!scroller_.CanScrollDown()) return;
    ++scroller_.Position;
    const int from = std::min(n - 1, firstVisible_ + fit);
    firstVisible_ += std::min(fit, n - from);
  }
  // The whole list once, then the list's area copied from it at offsets
  // moving 5 pixels a frame.
  const TRect area = ListArea();
  // The bitmap holds every row plus three more, and is at least as tall as the panel.
  scrollImage_ = std::make_unique<TBitmap>(Width(), std::max((list->Count() + 3) * subRowHeight_, Height()));
  TCanvas& ic = *scrollImage_->Canvas();
  ic.Brush()->SetColor(ItemListOpen() ? menu_->CurrentStyler()->PaneColor : menu_->CurrentStyler()->SidePaneColor);
  ic.FillRect({0, 0, scrollImage_->Width(), scrollImage_->Height()});
  TSubItemPlace all = SubPlace();
  // Every row is painted unscrolled into the bitmap, starting from row 0.
  all.ScrollerActive = false;
  all.FirstVisible = 0;
  all.Side.Top = -2 - captionHeight_ + 1;
  TPreviewMenuPainter painter(*this);
  for (int j = 0; j < list->Count(); ++j)
    if (const int pos = SubItemPos(j); pos >= 0) painter.PaintSubItem(ic, j, SubItemRect(all, pos));
  // Offsets are in pixels. Moving from row 0 to row 4 with 20-pixel rows shows frames at offsets
  // 0, 5, ... 75 and then 80.
  const int from = old * subRowHeight_, to = firstVisible_ * subRowHeight_;
  const int step = from < to ? ScrollFrameStep : -ScrollFrameStep;
  auto alive = AliveToken();
  for (int off = from; (step > 0 ? off < to : off > to); off += step) {
    scrollOffset_ = off;
    RefreshRect(area, true);
    // Each frame is painted synchronously; if the panel is gone after a repaint, the animation
    // stops.
    if (!IsAlive(alive)) return;
  }
  scrollOffset_ = to;
  RefreshRect(area, true);
  if (!IsAlive(alive)) return;
  // With the bitmap dropped, the side pane is drawn normally again.
  scrollImage_.reset();
  InvalidateRect(side_, false);
}

// ---- mouse --------------------------------------------------------------

void TAdvPreviewMenuPanel::MouseMove(TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  TAdvCustomPreviewMenuPanel::MouseMove(Shift, X, Y);
  // The base handler may free the panel. A move flagged by ClosePopupItself is swallowed here.
  if (!IsAlive(alive) || std::exchange(ignoreNextMove_, false)) return;
  const TPoint p{X, Y};
  const TRect u = PanesUnion(column_, side_);
  const int d = ItemAt(p);
  TAdvPreviewMenuItem* item = Item(d);
  // On a split item, the arrow part and the main part become hot separately, and the item is
  // repainted only when the part changes.
  if (item && item->IsSplit() && item->Enabled() && u.Contains(p)) {
    if (ArrowRect(ItemRectOf(d)).Contains(p)) {
      if (!arrowHot_) {
        arrowHot_ = true;
        mainHot_ = false;
        RefreshItem(d);
      }
    } else if (!mainHot_ || (arrowHot_ && !keyTips_->ItemMode())) {
      mainHot_ = true;
      arrowHot_ = false;
      RefreshItem(d);
    }
  } else if (mainHot_ || arrowHot_) {
    mainHot_ = arrowHot_ = false;
    RefreshItem(hotItem_);
    RefreshItem(d);
  }

  // The hot item changes when another item is entered or the pointer leaves both panes. Moving
  // within the panes onto empty space keeps the hot item, so its list stays open.
  if (d != hotItem_ && (d >= 0 || !u.Contains(p))) {
    // Dragging onto an item with the left button held presses it.
    if (Shift.Contains(ssLeft) && ItemEligible(d)) pressedItem_ = d;
    SetHotItem(d, false);
    if (Item(d)) TakeHint(Item(d)->OfficeHint());
  }
  const int e = SubItemAt(p);
  if (e != hotSub_) {
    if (Shift.Contains(ssLeft) && SubItemEligible(e)) pressedSub_ = e;
    SetHotSubItem(e);
    // A sub item's pop-up ran meanwhile.
    if (!IsAlive(alive)) return;
    if (SubItem(e)) TakeHint(SubItem(e)->OfficeHint());
  }
  if (scroller_.Active()) {
    const bool inUp = ScrollUpButton().Contains(p), inDown = ScrollDownButton().Contains(p);
    if (inUp != upHot_ || (inUp && Shift.Contains(ssLeft) != upPressed_)) {
      upHot_ = inUp;
      upPressed_ = inUp && Shift.Contains(ssLeft);
      RefreshRect(ScrollUpButton(), true);
    }
    if (inDown != downHot_ || (inDown && Shift.Contains(ssLeft) != downPressed_)) {
      downHot_ = inDown;
      downPressed_ = inDown && Shift.Contains(ssLeft);
      RefreshRect(ScrollDownButton(), true);
    }
  }
  // The office hint is emptied once nothing is hot.
  if (hotItem_ < 0 && hotSub_ < 0 && !officeHint_->IsEmpty()) {
    TAdvHintInfo empty;
    officeHint_->Assign(&empty);
  }
}

void TAdvPreviewMenuPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TAdvCustomPreviewMenuPanel::MouseDown(Button, Shift, X, Y);
  const TPoint p{X, Y};
  const int d = ItemAt(p);
  // An eligible item and an eligible sub item can both be marked pressed by the same press.
  if (ItemEligible(d)) {
    pressedItem_ = d;
    RefreshItem(d);
  }
  const int e = SubItemAt(p);
  if (SubItemEligible(e)) {
    pressedSub_ = e;
    RefreshSubItem(e);
  }
  if (scroller_.Active()) {
    // A scroll button is marked pressed only if it can still scroll that way.
    if (ScrollUpButton().Contains(p) && scroller_.CanScrollUp()) {
      upPressed_ = true;
      RefreshRect(ScrollUpButton(), true);
    } else if (ScrollDownButton().Contains(p) && scroller_.CanScrollDown()) {
      downPressed_ = true;
      RefreshRect(ScrollDownButton(), true);
    }
  }
}

void TAdvPreviewMenuPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  TAdvCustomPreviewMenuPanel::MouseUp(Button, Shift, X, Y);
  if (!IsAlive(alive)) return;
  const TPoint p{X, Y};
  // A pressed item wins over a pressed sub item and the scroll buttons. Its click does not check
  // that the pointer is still over the item; only the split arrow is tested, and releasing on the
  // arrow does not click.
  if (pressedItem_ >= 0) {
    const int a = pressedItem_;
    const bool arrow = Item(a) && Item(a)->IsSplit() && ArrowRect(ItemRectOf(a)).Contains(p);
    pressedItem_ = -1;
    RefreshItem(a);
    if (!arrow) ClickItem(a);
    return;
  }
  if (pressedSub_ >= 0) {
    const int j = pressedSub_;
    pressedSub_ = -1;
    RefreshSubItem(j);
    ClickSubItem(j);
    return;
  }
  // A scroll button scrolls only when released over itself after being pressed.
  if (upPressed_ && ScrollUpButton().Contains(p)) {
    upPressed_ = false;
    RefreshRect(ScrollUpButton(), true);
    ScrollStep(true);
  } else if (downPressed_ && ScrollDownButton().Contains(p)) {
    downPressed_ = false;
    RefreshRect(ScrollDownButton(), true);
    ScrollStep(false);
  }
}

void TAdvPreviewMenuPanel::LeavePanel() {
  mainHot_ = arrowHot_ = false;
  pressedItem_ = -1;
  SetHotItem(-1, false);
  // While a pop-up is open, the pointer left the panel to reach it, so the hot sub item is kept.
  if (!openPopup_) {
    pressedSub_ = -1;
    SetHotSubItem(-1);
  }
}

// ---- keyboard -----------------------------------------------------------

int TAdvPreviewMenuPanel::NextItem(int From, int Step) const {
  TAdvPreviewMenu* menu = menu_.Get();
  const int n = menu ? menu->MenuItems()->Count() : 0;
  if (n == 0) return -1;
  int i = From;
  for (int k = 0; k < n; ++k) {
    // Moves with wrap-around. From -1 starts at the first item (Step > 0) or the last. With 5
    // items, From 4 and Step 1 gives 0. After n tries it returns -1, or From itself if that is the
    // only eligible item.
    i = i < 0 ? (Step > 0 ? 0 : n - 1) : (i + Step + n) % n;
    if (ItemEligible(i)) return i;
  }
  return -1;
}

int TAdvPreviewMenuPanel::NextSubItem(int From, int Step) const {
  TAdvPreviewSubMenuItems* list = OpenList();
  const int n = list ? list->Count() : 0;
  if (n == 0) return -1;
  int i = From;
  for (int k = 0; k < n; ++k) {
    // Same wrapping walk over the open sub item list.
    i = i < 0 ? (Step > 0 ? 0 : n - 1) : (i + Step + n) % n;
    if (SubItemEligible(i)) return i;
  }
  return -1;
}

// Stepping back from -1 gives the last eligible item.
int TAdvPreviewMenuPanel::LastItem() const { return NextItem(-1, -1); }

void TAdvPreviewMenuPanel::HotSubItemByKeyboard(int Index) {
  const int pos = SubItemPos(Index);
  // Scrolls a page at a time until the row is inside the visible window. With 4 rows fitting,
  // first row 0 and position 5, one step down makes 4 the first row and 5 visible.
  if (pos >= 0 && scroller_.Active()) {
    auto alive = AliveToken();
    while (pos < firstVisible_ && scroller_.CanScrollUp() && IsAlive(alive)) ScrollStep(true);
    while (pos > firstVisible_ + std::max(1, fitting_) - 1 && scroller_.CanScrollDown() && IsAlive(alive))
      ScrollStep(false);
    if (!IsAlive(alive)) return;
  }
  SetHotSubItem(Index);
}

bool TAdvPreviewMenuPanel::DialogChar(char32_t Ch) {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return false;
  // Without an eligible hot sub item, the character is matched against the left-column captions;
  // otherwise it is matched against the open list's titles.
  if (!SubItemEligible(hotSub_)) {
    for (int i = 0; i < menu->MenuItems()->Count(); ++i) {
      TAdvPreviewMenuItem* item = menu->MenuItems()->Items(i);
      if (!IsAccel(Ch, item->Caption())) continue;
      // The first match decides: if it is disabled, the character is not handled.
      if (!item->Enabled()) return false;
      if (!item->HasSubItems() || item->CanSelect) ClickItem(i);
      else SetHotItem(i, true);
      return true;
    }
    return false;
  }
  TAdvPreviewSubMenuItems* list = OpenList();
  for (int j = 0; j < list->Count(); ++j) {
    if (!IsAccel(Ch, list->Items(j)->Title())) continue;
    if (!list->Items(j)->Enabled()) return false;
    // A matching sub item with a pop-up is ignored by ClickSubItem, yet the character still counts
    // as handled.
    ClickSubItem(j);
    return true;
  }
  return false;
}

void TAdvPreviewMenuPanel::SetFocusedButton(int Index) {
  focusedButton_ = Index;
  // A -1 or missing button index is only recorded.
  if (TAdvGlowButton* b = BottomButton(Index)) b->SetFocus();
}

int TAdvPreviewMenuPanel::NextButton(int From) const {
  TAdvPreviewMenu* menu = menu_.Get();
  const int n = menu ? menu->Buttons()->Count() : 0;
  // From -1 starts the search at entry 0. With no buttons the loop never runs, so no modulo by
  // zero happens.
  int i = From < 0 ? n - 1 : From;
  for (int k = 0; k < n; ++k) {
    i = (i + 1) % n;
    const TButtonCollectionItem* e = menu->Buttons()->Items(i);
    if (e->Enabled() && e->Visible()) return i;
  }
  return -1;
}

void TAdvPreviewMenuPanel::KeyDown(uint16_t& Key, TShiftState Shift) {
  TAdvCustomPreviewMenuPanel::KeyDown(Key, Shift);
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return;
  // Arrow keys end key tip mode.
  if (Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN) keyTips_->End();
  const bool shift = Shift.Contains(ssShift);
  switch (Key) {
    case VK_TAB:
      if (!shift) {
        if (hotSub_ >= 0) {
          // A next index at or below the current one means the walk wrapped, so Tab leaves the sub
          // items for the buttons.
          if (NextSubItem(hotSub_, 1) <= hotSub_ && menu->Buttons()->Count() > 0) {
            SetHotSubItem(-1);
            SetFocusedButton(NextButton(focusedButton_));
          } else {
            HotSubItemByKeyboard(NextSubItem(hotSub_, 1));
          }
        } else if (hotItem_ >= 0 && hotItem_ == LastItem()) {
          HotSubItemByKeyboard(NextSubItem(-1, 1));
        } else {
          SetHotItem(NextItem(hotItem_, 1), true);
        }
      } else if (hotSub_ < 0) {
        // Shift+Tab from the first item goes to the first eligible button.
        if (hotItem_ >= 0 && hotItem_ == NextItem(-1, 1) && NextButton(-1) >= 0) {
          SetHotItem(-1, true);
          SetFocusedButton(NextButton(-1));
        } else {
          SetHotItem(NextItem(hotItem_, -1), true);
        }
      } else if (hotSub_ == NextSubItem(-1, 1)) {
        SetHotSubItem(-1);
        SetHotItem(LastItem(), true);
      } else {
        HotSubItemByKeyboard(NextSubItem(hotSub_, -1));
      }
      Key = 0;
      break;
    case VK_RETURN:
    case VK_SPACE:
      Key = 0;
      if (hotSub_ >= 0) ClickSubItem(hotSub_);
      else ClickItem(hotItem_);
      break;
    case VK_ESCAPE:
      Key = 0;
      menu->HideMenu();
      break;
    // Left leaves the sub items; the hot item stays.
    case VK_LEFT: SetHotSubItem(-1); break;
    case VK_UP:
      if (hotSub_ < 0) SetHotItem(NextItem(hotItem_, -1), true);
      else HotSubItemByKeyboard(NextSubItem(hotSub_, -1));
      break;
    case VK_DOWN:
      if (hotSub_ < 0) SetHotItem(NextItem(hotItem_, 1), true);
      else HotSubItemByKeyboard(NextSubItem(hotSub_, 1));
      break;
    case VK_RIGHT:
      // Right with no hot item goes to the first item. Otherwise it enters the sub items after
      // hotSub_, at the first one when hotSub_ is -1.
      if (hotItem_ < 0) SetHotItem(NextItem(hotItem_, 1), true);
      else HotSubItemByKeyboard(NextSubItem(hotSub_, 1));
      break;
    default: break;
  }
}

void TAdvPreviewMenuPanel::KeyPress(char32_t& Key) {
  TAdvCustomPreviewMenuPanel::KeyPress(Key);
  if (Key == 0) return;
  // The characters of key tips while they show; accelerators otherwise.
  if (keyTips_->ItemMode() || keyTips_->SubItemMode()) keyTips_->Type(Key);
  else if (Key > ' ') DialogChar(Key);
  // Every character reaching here is consumed.
  Key = 0;
}

void TAdvPreviewMenuPanel::FocusEntered(bool Shift) {
  // Focus is back on the panel, so no button counts as focused.
  focusedButton_ = -1;
  SetHotSubItem(-1);
  TAdvPreviewMenu* menu = menu_.Get();
  // With Shift held, as on Shift+Tab from the buttons, focus enters at the last sub item.
  // Otherwise the next item goes hot, but only when the menu is shown.
  if (Shift) HotSubItemByKeyboard(NextSubItem(-1, -1));
  else if (menu && menu->Shown()) SetHotItem(NextItem(hotItem_, 1), true);
}

void TAdvPreviewMenuPanel::WndProc(TMessage& M) {
  switch (M.Msg) {
    // Asks for arrows, Tab and characters so that dialog navigation does not take them from
    // KeyDown and KeyPress.
    case WM_GETDLGCODE: M.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS; return;
    case CM_DIALOGCHAR: M.Result = DialogChar(static_cast<char32_t>(M.WParam)) ? 1 : 0; return;
    case CM_MOUSELEAVE:
      TAdvCustomPreviewMenuPanel::WndProc(M);
      LeavePanel();
      return;
    case WM_SETFOCUS:
      TAdvCustomPreviewMenuPanel::WndProc(M);
      FocusEntered(Application && Application->Windows().IsKeyDown(VK_SHIFT));
      return;
    // Erasing is reported as done without drawing anything, leaving the background to Paint.
    case WM_ERASEBKGND: M.Result = 1; return;
    default: break;
  }
  TAdvCustomPreviewMenuPanel::WndProc(M);
}
