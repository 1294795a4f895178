#include "TAdvPreviewMenuPanel.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "TAdvPreviewMenu.h"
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

std::string CaptionOf(const TAdvPreviewMenuItem& I) { return I.Caption().empty() ? Utf8Of(I.WideCaption) : I.Caption(); }
std::string TitleOf(const TAdvPreviewSubMenuItem& S) { return S.Title().empty() ? Utf8Of(S.WideTitle) : S.Title(); }

// The letter after a single "&", upper case; empty for none.
std::string AccelLetter(const std::string& Caption) {
  for (size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(Caption[i + 1]))));
  }
  return {};
}

std::string Upper(std::string S) {
  for (char& c : S) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return S;
}

bool BeginsWith(const std::string& Text, const std::string& Prefix) {
  return Text.size() >= Prefix.size() && Text.compare(0, Prefix.size(), Prefix) == 0;
}

// One line of Text in Font, measured in a box of 1000 x 100.
TSize LineSize(TCanvas& Canvas, const TFont* Font, const std::string& Text) {
  if (Text.empty()) return {};
  Canvas.Font()->Assign(Font);
  TRect r{0, 0, 1000, 100};
  Canvas.DrawText(Text, r, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
  return {r.Width(), r.Height()};
}

TMenuFaceColors FaceOf(const TGlowColorSet& S) {
  return {S.Color, S.ColorTo, S.ColorMirror, S.ColorMirrorTo, S.BorderColor, S.Gradient, S.GradientMirror};
}

TMenuFaceColors Lighten(TMenuFaceColors F) {
  for (TColor* c : {&F.Color, &F.ColorTo, &F.ColorMirror, &F.ColorMirrorTo})
    if (*c != clNone) *c = BlendColor(*c, clWhite, 50);
  return F;
}

void PenLine(TCanvas& Canvas, TColor Color, int X1, int Y1, int X2, int Y2) {
  Canvas.Pen()->SetColor(Color);
  Canvas.MoveTo(X1, Y1);
  Canvas.LineTo(X2, Y2);
}

void PlainRect(TCanvas& Canvas, const TRect& R, TColor Color) {
  Canvas.Brush()->SetStyle(bsSolid);
  Canvas.Brush()->SetColor(Color);
  Canvas.Pen()->SetColor(Color);
  Canvas.Rectangle(R);
}

}  // namespace

TAdvPreviewMenuPanel::TAdvPreviewMenuPanel(TComponent* AOwner)
    : TAdvCustomPreviewMenuPanel(AOwner), officeHint_(std::make_unique<TAdvHintInfo>()) {
  SetParentFont(false);
  Font()->SetName("Tahoma");
  DoubleBuffered = true;
}

TAdvPreviewMenuPanel::~TAdvPreviewMenuPanel() {
  Destroying();
  StopHoverTimer();
  if (TPopupMenu* popup = openPopup_.Get()) popup->CloseMenu();
}

TPersistent* TAdvPreviewMenuPanel::PublishedObject(std::string_view Name) const {
  return Name == "OfficeHint" ? officeHint_.get() : nullptr;
}

TAccessibleRole TAdvPreviewMenuPanel::AccessibleRole(int Index) const {
  return Index < 0 ? TAccessibleRole::MenuPopup : TAccessibleRole::MenuItem;
}

std::string TAdvPreviewMenuPanel::AccessibleName(int Index) const {
  if (Index < 0) return TAdvCustomPreviewMenuPanel::AccessibleName(Index);
  const TAdvPreviewMenuItem* item = Item(Index);
  return item ? StripAccel(CaptionOf(*item)) : std::string();
}

TAccessibleStates TAdvPreviewMenuPanel::AccessibleStates(int Index) const {
  TAccessibleStates s = TAdvCustomPreviewMenuPanel::AccessibleStates(Index);
  if (Index < 0) return s;
  const TAdvPreviewMenuItem* item = Item(Index);
  if (!item || !item->Visible()) s.Exclude(TAccessibleState::Showing);
  if (!item || !item->Enabled()) s.Exclude(TAccessibleState::Enabled);
  if (Index == hotItem_) s.Include(TAccessibleState::Focused);
  return s;
}

TRect TAdvPreviewMenuPanel::AccessibleRect(int Index) const {
  return Index < 0 ? ClientRect() : ItemRectOf(Index);
}

int TAdvPreviewMenuPanel::AccessibleItemCount() const {
  const TAdvPreviewMenu* menu = menu_.Get();
  return menu ? menu->MenuItems()->Count() : 0;
}

std::vector<TAccessibleAction> TAdvPreviewMenuPanel::AccessibleActions(int Index) const {
  if (Index < 0) return TAdvCustomPreviewMenuPanel::AccessibleActions(Index);
  return {TAccessibleAction::Press};
}

bool TAdvPreviewMenuPanel::DoAccessibleAction(int Index, TAccessibleAction Action) {
  if (Index < 0) return TAdvCustomPreviewMenuPanel::DoAccessibleAction(Index, Action);
  const TAdvPreviewMenuItem* item = Item(Index);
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
  if (TAdvPreviewMenuItem* item = Item(openItem_)) return item->SubItems();
  return menu->SubMenuItems();
}

TAdvPreviewSubMenuItem* TAdvPreviewMenuPanel::SubItem(int Index) const {
  TAdvPreviewSubMenuItems* list = OpenList();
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
  for (int i = 0; i < Index; ++i) pos += menu->MenuItems()->Items(i)->Visible() ? 1 : 0;
  return pos;
}

int TAdvPreviewMenuPanel::SubItemPos(int Index) const {
  TAdvPreviewSubMenuItems* list = OpenList();
  if (!list || !list->Find(Index) || !list->Items(Index)->Visible()) return -1;
  int pos = 0;
  for (int i = 0; i < Index; ++i) pos += list->Items(i)->Visible() ? 1 : 0;
  return pos;
}

TSubItemPlace TAdvPreviewMenuPanel::SubPlace() const {
  return {side_, ItemListOpen(), captionHeight_, subRowHeight_, firstVisible_, fitting_, scroller_.Active()};
}

TRect TAdvPreviewMenuPanel::ItemRectOf(int Index) const {
  const int pos = ItemPos(Index);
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
  const int in = ItemListOpen() ? 4 : 0;
  return {side_.Left + 3, CaptionBandRect().Bottom, side_.Right - 1 - in, side_.Bottom - 1 - in};
}

int TAdvPreviewMenuPanel::ItemAt(TPoint P) const {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return -1;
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

TAdvGlowButton* TAdvPreviewMenuPanel::BottomButton(int Index) const { return WeakAt(buttons_, Index); }

// ---- layout -------------------------------------------------------------

TSize TAdvPreviewMenuPanel::ItemSize(const TAdvPreviewMenuItem& I) {
  TAdvPreviewMenu* menu = menu_.Get();
  TSize image;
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
  if (I.HasSubItems()) text.cx += ArrowWidth;
  return {image.cx + text.cx, std::max(image.cy, text.cy)};
}

TSize TAdvPreviewMenuPanel::SubItemSize(const TAdvPreviewSubMenuItem& S) {
  TAdvPreviewMenu* menu = menu_.Get();
  const TSelectionAppearance* sel = menu->CurrentStyler()->SelectionAppearance();
  TSize image;
  const bool useList = S.Picture()->Empty() && (S.DisabledPicture()->Empty() || S.Enabled());
  if (useList) {
    if (menu->SubMenuImages() && S.ImageIndex() >= 0)
      image = {menu->SubMenuImages()->Width() + ImageGap, menu->SubMenuImages()->Height()};
  } else {
    TGDIPPicture* pic = S.Picture()->Empty() ? S.DisabledPicture() : S.Picture();
    const TSize p = pic->MeasuredSize();
    image = {p.cx + ImageGap, p.cy};
  }
  const int allowance = S.SubMenu() ? ArrowWidth : 0;
  int w = 0, h = 0;
  const std::string title = TitleOf(S);
  if (!title.empty()) {
    const TSize t = LineSize(*Canvas(), sel->SubItemTitleFont(), title);
    w = t.cx + allowance;
    h = t.cy + 2;
  }
  if (S.Notes()->Count() > 0) {
    for (int i = 0; i < S.Notes()->Count(); ++i) {
      const std::string& line = S.Notes()->Strings(i);
      if (line.empty()) continue;
      const TSize l = LineSize(*Canvas(), sel->SubItemFont(), line);
      w = std::max(w, l.cx + allowance);
      h += l.cy + NotesGap;
    }
  } else if (!S.WideNotes.empty()) {
    Canvas()->Font()->Assign(sel->SubItemFont());
    TRect box{0, 0, menu->SubMenuWidth > 0 ? menu->SubMenuWidth : 1000, 100};
    Canvas()->DrawText(Utf8Of(S.WideNotes), box, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
    const int gh = std::max(1, Canvas()->TextHeight("gh"));
    const int lines = std::max(1, box.Height() / gh);
    w = std::max(w, box.Width() + allowance);
    h += 2 * lines + box.Height() + 4;
  }
  return {image.cx + w, std::max(image.cy, h)};
}

TSubListMetrics TAdvPreviewMenuPanel::ListMetrics(int ItemIndex) {
  TAdvPreviewMenu* menu = menu_.Get();
  TAdvPreviewMenuItem* item = Item(ItemIndex);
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
  const std::string caption = item ? (item->SubMenuCaption.empty() ? Utf8Of(item->WideSubMenuCaption)
                                                                   : item->SubMenuCaption)
                                   : (menu->SubMenuCaption.empty() ? Utf8Of(menu->WideSubMenuCaption)
                                                                   : menu->SubMenuCaption);
  if (caption.empty()) return 0;
  const int spacing = item ? item->SubMenuItemSpacing : menu->SubMenuItemSpacing;
  return LineSize(*Canvas(), menu->CurrentStyler()->SelectionAppearance()->SubItemTitleFont(), caption).cy +
         spacing + 6;
}

void TAdvPreviewMenuPanel::MeasureOpenList() {
  subRowHeight_ = std::max(MinSubRowHeight, ListMetrics(openItem_).RowHeight);
  captionHeight_ = CaptionHeightOf(openItem_);
}

void TAdvPreviewMenuPanel::ResetScroller() {
  scroller_ = {};
  firstVisible_ = 0;
  TAdvPreviewSubMenuItems* list = OpenList();
  const int n = list ? list->VisibleCount() : 0;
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
  hotItem_ = pressedItem_ = lastClicked_ = openItem_ = -1;
  hotSub_ = pressedSub_ = focusedButton_ = pendingItem_ = -1;
  mainHot_ = arrowHot_ = itemKeyTips_ = subKeyTips_ = false;
  upHot_ = upPressed_ = downHot_ = downPressed_ = false;
  ignoreNextMove_ = false;
  typed_.clear();
  firstVisible_ = 0;

  TLayoutInput in;
  in.MenuSpacing = menu->MenuSpacing;
  in.MenuWidth = menu->MenuWidth;
  in.SubMenuWidth = menu->SubMenuWidth;
  TAdvPreviewMenuItems* items = menu->MenuItems();
  for (int i = 0; i < items->Count(); ++i) {
    TAdvPreviewMenuItem* item = items->Items(i);
    item->KeyTipShown = item->SubItemsKeyTipShown = false;
    if (item->Visible()) {
      in.Items.push_back(ItemSize(*item));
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
  SetBounds(Left(), Top(), layout.Panel.cx, layout.Panel.cy);
  MeasureOpenList();
  ResetScroller();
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
      if (Application) Application->ReleaseComponent(button);
      else delete button;
    }
  buttons_.clear();
}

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
    if (!e->Visible()) continue;
    b->SetBoundsRect(Places[i]);
    // A bound button only runs its action; the menu stays open.
    if (!e->Action()) b->OnClick = [this](TObject* Sender) { ButtonClick(Sender); };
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

TAdvPreviewMenuPanel::TItemPaint TAdvPreviewMenuPanel::ResolveItem(int Index) const {
  TAdvPreviewMenu* menu = menu_.Get();
  const TAdvPreviewMenuItem* item = Item(Index);
  const TSelectionAppearance* sel = menu->CurrentStyler()->SelectionAppearance();
  TItemPaint p;
  p.R = p.Main = ItemRectOf(Index);
  const bool split = item->IsSplit();
  if (split) {
    p.Arrow = ArrowRect(p.R);
    p.Main.Right = p.Arrow.Left + 1;
  }
  if (item->Separator) p.Main.Bottom -= 1;
  const bool last = lastClicked_ == Index;
  if (!item->Enabled()) p.Look = lkDisabled;
  else if (pressedItem_ == Index || (hotItem_ == Index && last)) p.Look = lkDown;
  else if (hotItem_ == Index) p.Look = lkHot;
  else p.Look = last ? lkChecked : lkNormal;

  const TMenuFaceColors normal = FaceOf(sel->Normal());
  const TMenuFaceColors hot = FaceOf(sel->Hot());
  const TMenuFaceColors down = FaceOf(sel->Down());
  const TMenuFaceColors checked = FaceOf(sel->Checked());
  const TMenuFaceColors disabled = FaceOf(sel->Disabled());
  const TButtonPosition p0 = split ? bpLeft : bpStandalone;
  auto light = [&](const TMenuFaceColors& F) { return split ? Lighten(F) : F; };
  p.MainPos = p0;
  p.ArrowPos = bpRight;
  switch (p.Look) {
    case lkDisabled:
      p.MainFace = p.ArrowFace = disabled;
      p.TextColor = sel->TextColorDisabled();
      break;
    case lkNormal:
    case lkChecked: {
      const TMenuFaceColors& set = p.Look == lkChecked ? checked : normal;
      p.MainFace = set.Color != clNone ? light(set) : set;
      p.ArrowFace = normal;
      p.TextColor = p.Look == lkChecked ? sel->TextColorChecked() : sel->TextColor();
      break;
    }
    case lkHot:
      p.MainFace = mainHot_ ? hot : light(hot);
      if (mainHot_) p.MainPos = bpLeft;
      p.ArrowFace = arrowHot_ ? hot : light(hot);
      p.TextColor = sel->TextColorHot();
      break;
    case lkDown:
      p.MainFace = mainHot_ ? hot : light(down);
      if (mainHot_) p.MainPos = bpRight;
      p.ArrowFace = arrowHot_ ? hot : light(down);
      if (!arrowHot_) p.ArrowPos = bpLeft;
      p.TextColor = sel->TextColorDown();
      break;
  }
  p.PlainFace = p.MainFace.ColorTo == clNone;
  if (p.PlainFace && split)
    p.ArrowFace.Color = (p.Look == lkNormal || p.Look == lkChecked) ? sel->Color() : sel->ColorHot();
  return p;
}

void TAdvPreviewMenuPanel::PaintItem(TCanvas& Canvas, int Index) {
  TAdvPreviewMenu* menu = menu_.Get();
  TAdvPreviewMenuItem* item = Item(Index);
  if (!item || !item->Visible()) return;
  const TSelectionAppearance* sel = menu->CurrentStyler()->SelectionAppearance();
  const TItemPaint p = ResolveItem(Index);
  const bool split = item->IsSplit();
  if (item->Separator) PenLine(Canvas, 0xC5C5C5, p.R.Left + p.R.Width() / 3, p.R.Bottom - 1, p.R.Right, p.R.Bottom - 1);

  if (p.PlainFace) {
    if (p.MainFace.Color != clNone) {
      PlainRect(Canvas, p.Main, p.MainFace.Color);
      if (split) PlainRect(Canvas, p.Arrow, p.ArrowFace.Color);
    }
  } else {
    DrawMenuFace(Canvas, p.Main, p.MainFace, p.MainPos, sel->Rounded);
    if (split) DrawMenuFace(Canvas, p.Arrow, p.ArrowFace, p.ArrowPos, sel->Rounded);
  }
  if (split) {
    const TColor border = p.Look == lkDisabled ? sel->Disabled().BorderColor
                          : p.Look == lkHot    ? sel->Hot().BorderColor
                          : p.Look == lkDown   ? sel->Down().BorderColor
                          : p.Look == lkChecked ? sel->Checked().BorderColor
                                                : sel->Normal().BorderColor;
    if (border != clNone) PenLine(Canvas, border, p.Arrow.Left, p.Arrow.Top, p.Arrow.Left, p.Arrow.Bottom);
  }

  Canvas.Font()->Assign(sel->Font());
  Canvas.Font()->SetColor(p.TextColor);
  if (menu->OnMenuDrawItem) {
    menu->OnMenuDrawItem(menu, &Canvas, Index, p.R);
  } else {
    TRect c{p.R.Left + menu->MenuSpacing, p.R.Top, p.R.Right - menu->MenuSpacing, p.R.Bottom};
    const bool usePicture = !item->Picture()->Empty() || (!item->Enabled() && !item->DisabledPicture()->Empty());
    if (usePicture) {
      TGDIPPicture* pic =
          !item->Enabled() && !item->DisabledPicture()->Empty() ? item->DisabledPicture() : item->Picture();
      Canvas.Draw(c.Left, c.Top + (c.Height() - pic->Height()) / 2, pic);
      c.Left += pic->Width() + ImageGap;
    } else if (TCustomImageList* images = menu->MenuImages(); images && item->ImageIndex() >= 0) {
      images->Draw(&Canvas, c.Left, p.R.Top + (c.Height() - images->Height()) / 2, item->ImageIndex(),
                   item->Enabled());
      c.Left += images->Width() + ImageGap;
    }
    Canvas.Brush()->SetStyle(bsClear);
    Canvas.DrawText(CaptionOf(*item), c, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  }
  if (item->HasSubItems())
    DrawSubItemsTriangle(Canvas, p.R.Right - 15, p.R.Top + (p.R.Height() - 6) / 2, p.TextColor);

  if (itemKeyTips_) {
    Canvas.Font()->Assign(Font());
    Canvas.Font()->SetColor(clBlack);
    if (item->KeyTipShown) {
      const std::string tip = item->ShortCutHint.empty() ? AccelLetter(item->Caption()) : item->ShortCutHint;
      const TPoint at = ItemKeyTipAt(p.R, menu->MenuSpacing, KeyTipBadgeSize(Canvas, tip));
      DrawKeyTipBadge(Canvas, tip, at.X, at.Y);
    }
    if (item->SubItemsKeyTipShown) {
      const TPoint at =
          SubItemsKeyTipAt(p.R, menu->MenuSpacing, KeyTipBadgeSize(Canvas, item->ShortCutSubItemsHint));
      DrawKeyTipBadge(Canvas, item->ShortCutSubItemsHint, at.X, at.Y);
    }
  }
}

void TAdvPreviewMenuPanel::PaintSidePaneBackground(TCanvas& Canvas) {
  TAdvCustomPreviewMenuStyler* styler = menu_->CurrentStyler();
  const TRect& s = side_;
  Canvas.Brush()->SetStyle(bsSolid);
  Canvas.Brush()->SetColor(ItemListOpen() ? styler->PaneColor : styler->SidePaneColor);
  Canvas.FillRect({s.Left + 1, s.Top + 1, s.Right - 1, s.Bottom - 1});
  if (!ItemListOpen()) return;
  const int l = s.Left + 1, t = s.Top + 1, r = s.Right - 5, b = s.Bottom - 5;
  const TColor border = styler->FrameAppearance()->Values().BorderColor;
  const TColor shadow = styler->ShadowColor;
  PenLine(Canvas, border, r, t + 1, r, b);
  PenLine(Canvas, border, l + 1, b, r, b);
  PenLine(Canvas, shadow, r + 1, t + 3, r + 1, b + 2);
  PenLine(Canvas, shadow, l + 3, b + 1, r + 2, b + 1);
  Canvas.SetPixel(r, b, shadow);
  const TColor mid = BlendColor(shadow, clWhite, 70), light = BlendColor(shadow, clWhite, 50);
  PenLine(Canvas, mid, r + 2, t + 4, r + 2, b + 2);
  PenLine(Canvas, mid, l + 4, b + 2, r + 3, b + 2);
  PenLine(Canvas, light, r + 3, t + 5, r + 3, b + 1);
  PenLine(Canvas, light, l + 5, b + 3, r + 2, b + 3);
}

void TAdvPreviewMenuPanel::PaintSidePaneContents(TCanvas& Canvas) {
  TAdvPreviewMenu* menu = menu_.Get();
  TAdvCustomPreviewMenuStyler* styler = menu->CurrentStyler();
  const TSelectionAppearance* sel = styler->SelectionAppearance();
  TAdvPreviewMenuItem* item = Item(openItem_);
  const std::string caption =
      item ? (item->SubMenuCaption.empty() ? Utf8Of(item->WideSubMenuCaption) : item->SubMenuCaption)
           : (menu->SubMenuCaption.empty() ? Utf8Of(menu->WideSubMenuCaption) : menu->SubMenuCaption);
  const TRect k = CaptionBandRect();
  if (!caption.empty()) {
    if (item) {
      Canvas.Brush()->SetStyle(bsSolid);
      Canvas.Brush()->SetColor(styler->FrameAppearance()->CaptionBackground);
      Canvas.FillRect(k);
    }
    const int spacing = item ? item->SubMenuItemSpacing : menu->SubMenuItemSpacing;
    TRect text{k.Left + spacing, k.Top, k.Right, k.Bottom - 3};
    Canvas.Brush()->SetStyle(bsClear);
    Canvas.Font()->Assign(sel->SubItemTitleFont());
    Canvas.Font()->SetColor(sel->TextColor());
    Canvas.DrawText(caption, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    PenLine(Canvas, 0xC5C5C5, k.Left, k.Bottom - 2, k.Right, k.Bottom - 2);
    PenLine(Canvas, BlendColor(styler->SidePaneColor, clWhite, 30), k.Left, k.Bottom - 1, k.Right, k.Bottom - 1);
  }
  if (item) {
    PenLine(Canvas, clSilver, k.Left + 1, k.Top, k.Right, k.Top);
    PenLine(Canvas, clSilver, side_.Left + 1, side_.Top + 2, side_.Left + 1, side_.Bottom - 5);
  }
  if (scrollImage_) {
    const TRect area = ListArea();
    Canvas.CopyRect(area, scrollImage_->Canvas(),
                    TRect::Bounds(area.Left, scrollOffset_, area.Width(), area.Height()));
  } else if (TAdvPreviewSubMenuItems* list = OpenList()) {
    // Rows are clipped to the list's area: with no whole row fitting, the
    // one shown is cut at the pane's bottom.
    const int saved = Canvas.SaveDC();
    Canvas.IntersectClipRect(ListArea());
    for (int j = 0; j < list->Count(); ++j) PaintSubItem(Canvas, j, SubItemRectOf(j));
    Canvas.RestoreDC(saved);
  }
  if (scroller_.Active()) {
    PaintScrollButton(Canvas, true);
    PaintScrollButton(Canvas, false);
  }
}

void TAdvPreviewMenuPanel::PaintSubItem(TCanvas& Canvas, int Index, const TRect& Place) {
  TAdvPreviewMenu* menu = menu_.Get();
  TAdvPreviewSubMenuItem* sub = SubItem(Index);
  if (!sub || !sub->Visible() || Place.IsEmpty()) return;
  const TSelectionAppearance* sel = menu->CurrentStyler()->SelectionAppearance();
  TRect t = Place;
  if (sub->Separator) {
    PenLine(Canvas, 0xC5C5C5, t.Left + t.Width() / 3, t.Bottom - 1, t.Right, t.Bottom - 1);
    t.Bottom -= 1;
  }
  TLook look = !sub->Enabled() ? lkDisabled : pressedSub_ == Index ? lkDown : hotSub_ == Index ? lkHot : lkNormal;
  const TGlowColorSet& set = look == lkDisabled ? sel->Disabled()
                             : look == lkDown   ? sel->Down()
                             : look == lkHot    ? sel->Hot()
                                                : sel->Normal();
  const TColor text = look == lkDisabled ? sel->TextColorDisabled()
                      : look == lkDown   ? sel->TextColorDown()
                      : look == lkHot    ? sel->TextColorHot()
                                         : sel->TextColor();
  const bool face = look == lkNormal ? set.Color != clNone && set.ColorTo != clNone : set.ColorTo != clNone;
  if (face) DrawMenuFace(Canvas, t, FaceOf(set), bpStandalone, sel->Rounded);
  else if (set.Color != clNone) PlainRect(Canvas, t, set.Color);

  if (menu->OnSubMenuDrawItem) {
    menu->OnSubMenuDrawItem(menu, &Canvas, openItem_, Index, t);
  } else {
    const int spacing = Item(openItem_) ? Item(openItem_)->SubMenuItemSpacing : menu->SubMenuItemSpacing;
    TRect c{t.Left + spacing, t.Top, t.Right - spacing, t.Bottom};
    const bool useList = sub->Picture()->Empty() && (sub->DisabledPicture()->Empty() || sub->Enabled());
    if (useList) {
      if (TCustomImageList* images = menu->SubMenuImages(); images && sub->ImageIndex() >= 0) {
        images->Draw(&Canvas, c.Left, t.Top + (c.Height() - images->Height()) / 2, sub->ImageIndex(),
                     sub->Enabled());
        c.Left += images->Width() + ImageGap;
      }
    } else {
      TGDIPPicture* pic =
          sub->Enabled() || sub->DisabledPicture()->Empty() ? sub->Picture() : sub->DisabledPicture();
      if (pic->Empty()) pic = sub->DisabledPicture();
      Canvas.Draw(c.Left, c.Top + (c.Height() - pic->Height()) / 2, pic);
      c.Left += pic->Width() + ImageGap;
    }
    const bool notes = sub->Notes()->Count() > 0 || !sub->WideNotes.empty();
    Canvas.Brush()->SetStyle(bsClear);
    Canvas.Font()->Assign(sel->SubItemTitleFont());
    Canvas.Font()->SetColor(text);
    const std::string title = TitleOf(*sub);
    TRect tr = c;
    Canvas.DrawText(title, tr, DT_SINGLELINE | DT_LEFT | (notes ? DT_TOP : DT_VCENTER));
    c.Top += Canvas.TextHeight(title.empty() ? "gh" : title) + 4;
    Canvas.Font()->Assign(sel->SubItemFont());
    Canvas.Font()->SetColor(text);
    if (sub->Notes()->Count() > 0) {
      for (int i = 0; i < sub->Notes()->Count(); ++i) {
        const std::string& line = sub->Notes()->Strings(i);
        if (line.empty()) continue;
        TRect lr = c;
        Canvas.DrawText(line, lr, DT_SINGLELINE | DT_LEFT | DT_TOP);
        c.Top += Canvas.TextHeight(line) + NotesGap;
      }
    } else if (!sub->WideNotes.empty()) {
      TRect wr = c;
      Canvas.DrawText(Utf8Of(sub->WideNotes), wr, DT_WORDBREAK | DT_LEFT | DT_TOP);
    }
  }
  if (sub->SubMenu()) DrawSubItemsTriangle(Canvas, t.Right - 20, t.Top + (t.Height() - 6) / 2, text);
  if (subKeyTips_ && sub->KeyTipShown) {
    Canvas.Font()->Assign(Font());
    Canvas.Font()->SetColor(clBlack);
    const std::string tip = sub->ShortCutHint.empty() ? AccelLetter(sub->Title()) : sub->ShortCutHint;
    const TPoint at = SubItemKeyTipAt(Place, menu->MenuSpacing, KeyTipBadgeSize(Canvas, tip));
    DrawKeyTipBadge(Canvas, tip, at.X, at.Y);
  }
}

void TAdvPreviewMenuPanel::PaintScrollButton(TCanvas& Canvas, bool Up) {
  if (Up ? !scroller_.CanScrollUp() : !scroller_.CanScrollDown()) return;
  const TGlowButtonAppearance* glow = menu_->CurrentStyler()->GlowAppearance();
  const bool hot = Up ? upHot_ : downHot_, pressed = Up ? upPressed_ : downPressed_;
  const TColor fill = pressed ? glow->ColorDown() : hot ? glow->ColorHotTo() : glow->Color();
  const TColor border = pressed ? glow->BorderColorDown() : hot ? glow->BorderColorHot() : glow->BorderColor();
  const TRect r = Up ? ScrollUpButton() : ScrollDownButton();
  Canvas.Brush()->SetStyle(bsSolid);
  Canvas.Brush()->SetColor(fill);
  Canvas.Pen()->SetColor(border);
  Canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 1, 1);
  const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  const TColor arrow = BlendColor(clBlack, border, 50);
  const int d = Up ? 1 : -1;
  PenLine(Canvas, arrow, cx - 2, cy + d, cx + 3, cy + d);
  PenLine(Canvas, arrow, cx - 1, cy, cx + 2, cy);
  Canvas.SetPixel(cx, cy - d, arrow);
}

void TAdvPreviewMenuPanel::Paint() {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return;
  TCanvas& c = *Canvas();
  TAdvCustomPreviewMenuStyler* styler = menu->CurrentStyler();
  const appmenu::TVistaBackgroundValues& f = styler->FrameAppearance()->Values();
  const TRect p = ClientRect();

  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(f.Color);
  c.FillRect({p.Left, p.Top, column_.Left, p.Bottom});
  c.FillRect({side_.Right, p.Top, p.Right, p.Bottom});
  const TMenuFaceColors band{f.Color, f.ColorTo, f.ColorMirror, f.ColorMirrorTo, clNone, f.Gradient, f.GradientMirror};
  DrawMenuFace(c, {p.Left, p.Top, p.Right, p.Top + TopBand}, band, bpStandalone, false);
  DrawMenuFace(c, {p.Left, p.Bottom - (menu->ButtonHeight + 8), p.Right, p.Bottom}, band, bpStandalone, false);

  const TColor inner = BlendColor(f.Color, clWhite, 50);
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(f.BorderColor);
  c.RoundRect(p.Left, p.Top, p.Right - 1, p.Bottom - 1, 5, 5);
  c.Pen()->SetColor(inner);
  c.RoundRect(p.Left + 1, p.Top + 1, p.Right - 2, p.Bottom - 2, 5, 5);

  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(styler->PaneColor);
  c.FillRect(column_);
  PaintSidePaneBackground(c);

  const TRect u = PanesUnion(column_, side_);
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(inner);
  c.Rectangle(u.Inflate(2, 2));
  c.Rectangle(u);
  PenLine(c, inner, u.Left - 2, u.Top - 3, u.Right + 2, u.Top - 3);
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(f.BorderColor);
  c.Rectangle(u.Inflate(1, 1));
  PenLine(c, clSilver, column_.Right, column_.Top, column_.Right, column_.Bottom);

  menu->DrawButtonPicture(&c, {p.Left, p.Top, p.Right, p.Top + TopBand});
  for (int i = 0; i < menu->MenuItems()->Count(); ++i) PaintItem(c, i);
  PaintSidePaneContents(c);
}

void TAdvPreviewMenuPanel::RefreshRect(const TRect& R, bool Now) {
  if (R.IsEmpty()) return;
  InvalidateRect(R, false);
  if (Now) Update();
}

void TAdvPreviewMenuPanel::RefreshItem(int Index) {
  if (!Item(Index)) return;
  const TLook look = ResolveItem(Index).Look;
  RefreshRect(ItemRectOf(Index), look != lkNormal);
}

void TAdvPreviewMenuPanel::RefreshSubItem(int Index) {
  TAdvPreviewSubMenuItem* sub = SubItem(Index);
  if (!sub) return;
  const bool normal = sub->Enabled() && pressedSub_ != Index && hotSub_ != Index;
  RefreshRect(SubItemRectOf(Index).Intersect(ListArea()), !normal);
}

// ---- state changes ------------------------------------------------------

void TAdvPreviewMenuPanel::SetHotItem(int Index, bool Keyboard) {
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
    OpenList(hasSubs ? Index : -1);
    return;
  }
  pendingItem_ = hasSubs ? Index : -1;
  // A timer that runs keeps its schedule.
  if (!hoverTimer_ && Application)
    hoverTimer_ = Application->StartTimer(HoverDelay, [this] { HoverTick(); }, AliveToken());
}

void TAdvPreviewMenuPanel::StopHoverTimer() {
  if (hoverTimer_ && Application) Application->StopTimer(hoverTimer_);
  hoverTimer_ = 0;
}

void TAdvPreviewMenuPanel::HoverTick() {
  StopHoverTimer();
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu || !Application) return;
  const int c = ItemAt(ScreenToClient(Application->Windows().CursorPos()));
  if (pendingItem_ >= menu->MenuItems()->Count()) return;
  if (c == pendingItem_) OpenList(pendingItem_);
  else SetHotItem(c, true);
}

void TAdvPreviewMenuPanel::OpenList(int Index) {
  if (Index == openItem_) return;
  openItem_ = Index;
  hotSub_ = pressedSub_ = -1;
  MeasureOpenList();
  ResetScroller();
  InvalidateRect(side_, false);
}

void TAdvPreviewMenuPanel::SetHotSubItem(int Index) {
  if (hotSub_ >= 0) {
    const int old = hotSub_;
    hotSub_ = -1;
    RefreshSubItem(old);
  }
  if (!SubItemEligible(Index)) return;
  hotSub_ = Index;
  RefreshSubItem(Index);
  if (SubItem(Index)->SubMenu()) OpenPopup(Index);
}

void TAdvPreviewMenuPanel::TakeHint(const TAdvHintInfo* Hint) {
  officeHint_->Assign(Hint);
  if (Application) Application->CancelHint();
}

void TAdvPreviewMenuPanel::ClickItem(int Index) {
  TAdvPreviewMenuItem* item = Item(Index);
  if (!item || !item->Enabled() || (item->HasSubItems() && !item->CanSelect)) return;
  TWeak<TAdvPreviewMenu> menu = menu_.Get();
  auto alive = AliveToken();
  menu->HideMenu();
  if (!IsAlive(alive) || !menu) return;
  lastClicked_ = Index;
  item->Click();
  if (menu && menu->OnMenuItemClick) menu->OnMenuItemClick(menu.Get(), Index);
}

void TAdvPreviewMenuPanel::ClickSubItem(int Index) {
  TAdvPreviewSubMenuItem* sub = SubItem(Index);
  if (!sub || !sub->Enabled() || sub->SubMenu()) return;
  TWeak<TAdvPreviewMenu> menu = menu_.Get();
  auto alive = AliveToken();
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
  if (!menu) return;
  if (TButtonCollectionItem* entry = menu->Buttons()->Find(index); entry && entry->OnClick)
    entry->OnClick(menu.Get(), entry);
  if (menu && menu->OnButtonClick) menu->OnButtonClick(menu.Get(), index);
}

void TAdvPreviewMenuPanel::OpenPopup(int Index) {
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
    if (Key != VK_LEFT) return false;
    ClosePopupItself();
    return true;
  };
  watch.OnMouseMove = [this](TPopupMenu*, TPoint Screen) { PopupMoved(Screen); };

  popupLoop_ = true;
  bool hide = false;
  for (int j = Index; j >= 0;) {
    TAdvPreviewSubMenuItem* sub = SubItem(j);
    TPopupMenu* popup = sub ? sub->SubMenu() : nullptr;
    if (!popup) break;
    openPopup_ = popup;
    popupSub_ = j;
    popupCursor_ = Application ? Application->Windows().CursorPos() : TPoint{};
    closedPopupItself_ = false;
    const TRect r = SubItemRectOf(j);
    const TPoint at = ClientToScreen({r.Right, r.Top});
    popup->Popup(at.X, at.Y, watch);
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
  closedPopupItself_ = true;
  ignoreNextMove_ = true;
  if (TPopupMenu* popup = openPopup_.Get()) popup->CloseMenu();
}

// A move while the pop-up runs, anywhere on the screen: one to a new
// place over the panel ends the pop-up when it lands on another entry.
void TAdvPreviewMenuPanel::PopupMoved(TPoint Screen) {
  TPopupMenu* popup = openPopup_.Get();
  if (!popup || Screen == popupCursor_) return;
  popupCursor_ = Screen;
  if (const TWinControl* w = popup->Window(); w && w->BoundsRect().Contains(Screen)) return;
  const TPoint p = ScreenToClient(Screen);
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
  scrollImage_ = std::make_unique<TBitmap>(Width(), std::max((list->Count() + 3) * subRowHeight_, Height()));
  TCanvas& ic = *scrollImage_->Canvas();
  ic.Brush()->SetColor(ItemListOpen() ? menu_->CurrentStyler()->PaneColor : menu_->CurrentStyler()->SidePaneColor);
  ic.FillRect({0, 0, scrollImage_->Width(), scrollImage_->Height()});
  TSubItemPlace all = SubPlace();
  all.ScrollerActive = false;
  all.FirstVisible = 0;
  all.Side.Top = -2 - captionHeight_ + 1;
  for (int j = 0; j < list->Count(); ++j)
    if (const int pos = SubItemPos(j); pos >= 0) PaintSubItem(ic, j, SubItemRect(all, pos));
  const int from = old * subRowHeight_, to = firstVisible_ * subRowHeight_;
  const int step = from < to ? ScrollFrameStep : -ScrollFrameStep;
  auto alive = AliveToken();
  for (int off = from; (step > 0 ? off < to : off > to); off += step) {
    scrollOffset_ = off;
    RefreshRect(area, true);
    if (!IsAlive(alive)) return;
  }
  scrollOffset_ = to;
  RefreshRect(area, true);
  if (!IsAlive(alive)) return;
  scrollImage_.reset();
  InvalidateRect(side_, false);
}

// ---- mouse --------------------------------------------------------------

void TAdvPreviewMenuPanel::MouseMove(TShiftState Shift, int X, int Y) {
  auto alive = AliveToken();
  TAdvCustomPreviewMenuPanel::MouseMove(Shift, X, Y);
  if (!IsAlive(alive) || std::exchange(ignoreNextMove_, false)) return;
  const TPoint p{X, Y};
  const TRect u = PanesUnion(column_, side_);
  const int d = ItemAt(p);
  TAdvPreviewMenuItem* item = Item(d);
  if (item && item->IsSplit() && item->Enabled() && u.Contains(p)) {
    if (ArrowRect(ItemRectOf(d)).Contains(p)) {
      if (!arrowHot_) {
        arrowHot_ = true;
        mainHot_ = false;
        RefreshItem(d);
      }
    } else if (!mainHot_ || (arrowHot_ && !itemKeyTips_)) {
      mainHot_ = true;
      arrowHot_ = false;
      RefreshItem(d);
    }
  } else if (mainHot_ || arrowHot_) {
    mainHot_ = arrowHot_ = false;
    RefreshItem(hotItem_);
    RefreshItem(d);
  }

  if (d != hotItem_ && (d >= 0 || !u.Contains(p))) {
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
  if (hotItem_ < 0 && hotSub_ < 0 && !officeHint_->IsEmpty()) {
    TAdvHintInfo empty;
    officeHint_->Assign(&empty);
  }
}

void TAdvPreviewMenuPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TAdvCustomPreviewMenuPanel::MouseDown(Button, Shift, X, Y);
  const TPoint p{X, Y};
  const int d = ItemAt(p);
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
    i = i < 0 ? (Step > 0 ? 0 : n - 1) : (i + Step + n) % n;
    if (SubItemEligible(i)) return i;
  }
  return -1;
}

int TAdvPreviewMenuPanel::LastItem() const { return NextItem(-1, -1); }

void TAdvPreviewMenuPanel::HotSubItemByKeyboard(int Index) {
  const int pos = SubItemPos(Index);
  if (pos >= 0 && scroller_.Active()) {
    auto alive = AliveToken();
    while (pos < firstVisible_ && scroller_.CanScrollUp() && IsAlive(alive)) ScrollStep(true);
    while (pos > firstVisible_ + std::max(1, fitting_) - 1 && scroller_.CanScrollDown() && IsAlive(alive))
      ScrollStep(false);
    if (!IsAlive(alive)) return;
  }
  SetHotSubItem(Index);
}

void TAdvPreviewMenuPanel::EndKeyTips() {
  if (itemKeyTips_) HideItemKeyTips();
  if (subKeyTips_) {
    subKeyTips_ = false;
    if (TAdvPreviewSubMenuItems* list = OpenList())
      for (int j = 0; j < list->Count(); ++j) list->Items(j)->KeyTipShown = false;
    InvalidateRect(side_, false);
  }
}

void TAdvPreviewMenuPanel::HideItemKeyTips() {
  itemKeyTips_ = false;
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return;
  for (int i = 0; i < menu->MenuItems()->Count(); ++i) {
    TAdvPreviewMenuItem* item = menu->MenuItems()->Items(i);
    item->KeyTipShown = item->SubItemsKeyTipShown = false;
  }
  InvalidateRect(column_, false);
}

void TAdvPreviewMenuPanel::ShowItemKeyTips() {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return;
  TAdvPreviewMenuItems* items = menu->MenuItems();
  for (int i = 0; i < items->Count(); ++i) {
    TAdvPreviewMenuItem* item = items->Items(i);
    const std::string tip = item->ShortCutHint.empty() ? AccelLetter(item->Caption()) : item->ShortCutHint;
    if (!tip.empty() && (!item->HasSubItems() || item->CanSelect)) item->KeyTipShown = true;
    if ((item->HasSubItems() || item->CanSelect) && !item->ShortCutSubItemsHint.empty())
      item->SubItemsKeyTipShown = true;
  }
  itemKeyTips_ = items->Count() > 0;
  typed_.clear();
  InvalidateRect(column_, false);
  if (hotItem_ < 0) SetHotItem(NextItem(hotItem_, 1), true);
}

void TAdvPreviewMenuPanel::ShowSubItemKeyTips() {
  TAdvPreviewSubMenuItems* list = OpenList();
  if (!list) return;
  for (int j = 0; j < list->Count(); ++j) {
    TAdvPreviewSubMenuItem* sub = list->Items(j);
    const std::string tip = sub->ShortCutHint.empty() ? AccelLetter(sub->Title()) : sub->ShortCutHint;
    if (!tip.empty()) sub->KeyTipShown = true;
  }
  subKeyTips_ = list->Count() > 0;
  typed_.clear();
  InvalidateRect(side_, false);
}

void TAdvPreviewMenuPanel::TypeKeyTip(char32_t Ch) {
  if (Ch >= 0x80 || Ch < 0x20) return;
  typed_ += static_cast<char>(std::toupper(static_cast<int>(Ch)));
  bool matched = false;
  if (itemKeyTips_) {
    TAdvPreviewMenuItems* items = menu_->MenuItems();
    bool counted = false;
    for (int i = 0; i < items->Count(); ++i) {
      TAdvPreviewMenuItem* item = items->Items(i);
      const std::string tip = Upper(item->ShortCutHint.empty() ? AccelLetter(item->Caption()) : item->ShortCutHint);
      if (item->KeyTipShown) {
        if (tip == typed_) {
          HideItemKeyTips();
          ClickItem(i);
          return;
        }
        if (!tip.empty() && !BeginsWith(tip, typed_)) {
          item->KeyTipShown = false;
          RefreshRect(ItemRectOf(i), false);
        }
        if (item->KeyTipShown) counted = matched = true;
      }
      if (item->HasSubItems() && item->SubItemsKeyTipShown) {
        const std::string subTip = Upper(item->ShortCutSubItemsHint);
        if (subTip == typed_) {
          HideItemKeyTips();
          SetHotItem(i, true);
          auto alive = AliveToken();
          HotSubItemByKeyboard(NextSubItem(-1, 1));
          if (IsAlive(alive)) ShowSubItemKeyTips();
          return;
        }
        if (!BeginsWith(subTip, typed_)) {
          item->SubItemsKeyTipShown = false;
          RefreshRect(ItemRectOf(i), false);
        }
        if (item->SubItemsKeyTipShown) counted = matched = true;
      }
    }
    if (!counted) HideItemKeyTips();
  } else if (subKeyTips_) {
    TAdvPreviewSubMenuItems* list = OpenList();
    bool counted = false;
    for (int j = 0; list && j < list->Count(); ++j) {
      TAdvPreviewSubMenuItem* sub = list->Items(j);
      if (!sub->KeyTipShown) continue;
      const std::string tip = Upper(sub->ShortCutHint.empty() ? AccelLetter(sub->Title()) : sub->ShortCutHint);
      if (tip == typed_) {
        EndKeyTips();
        ClickSubItem(j);
        return;
      }
      if (!tip.empty() && !BeginsWith(tip, typed_)) {
        sub->KeyTipShown = false;
        RefreshRect(SubItemRectOf(j), false);
      }
      if (sub->KeyTipShown) counted = matched = true;
    }
    if (!counted) EndKeyTips();
  }
  if (TAdvPreviewMenu* menu = menu_.Get(); !matched && menu && menu->BeepService) menu->BeepService->MessageBeep(0);
}

bool TAdvPreviewMenuPanel::DialogChar(char32_t Ch) {
  TAdvPreviewMenu* menu = menu_.Get();
  if (!menu) return false;
  if (!SubItemEligible(hotSub_)) {
    for (int i = 0; i < menu->MenuItems()->Count(); ++i) {
      TAdvPreviewMenuItem* item = menu->MenuItems()->Items(i);
      if (!IsAccel(Ch, item->Caption())) continue;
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
    ClickSubItem(j);
    return true;
  }
  return false;
}

void TAdvPreviewMenuPanel::SetFocusedButton(int Index) {
  focusedButton_ = Index;
  if (TAdvGlowButton* b = BottomButton(Index)) b->SetFocus();
}

int TAdvPreviewMenuPanel::NextButton(int From) const {
  TAdvPreviewMenu* menu = menu_.Get();
  const int n = menu ? menu->Buttons()->Count() : 0;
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
  if (Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN) EndKeyTips();
  const bool shift = Shift.Contains(ssShift);
  switch (Key) {
    case VK_TAB:
      if (!shift) {
        if (hotSub_ >= 0) {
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
  if (itemKeyTips_ || subKeyTips_) TypeKeyTip(Key);
  else if (Key > ' ') DialogChar(Key);
  Key = 0;
}

void TAdvPreviewMenuPanel::FocusEntered(bool Shift) {
  focusedButton_ = -1;
  SetHotSubItem(-1);
  TAdvPreviewMenu* menu = menu_.Get();
  if (Shift) HotSubItemByKeyboard(NextSubItem(-1, -1));
  else if (menu && menu->Shown()) SetHotItem(NextItem(hotItem_, 1), true);
}

void TAdvPreviewMenuPanel::WndProc(TMessage& M) {
  switch (M.Msg) {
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
    case WM_ERASEBKGND: M.Result = 1; return;
    default: break;
  }
  TAdvCustomPreviewMenuPanel::WndProc(M);
}
