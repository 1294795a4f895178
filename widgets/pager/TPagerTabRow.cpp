/*
 * Lays out, scrolls and paints the pager's tab row and its tab groups, and follows the mouse over
 * them. Layout goes through slots: Slots copies each page's tab widths and X, PositionTabs and
 * FitTabs move them under layout_, and StoreSlots writes them back to the pages, which Rect,
 * AtPoint and GroupRect then read. Runs splits the visible tabs into runs as wide as the area, the
 * scroller's position is a run index, and Scroll slides every tab towards the chosen run. Press,
 * Move, Release and Leave keep the hot, pressed and hint indices, which PageRemoved and Clamp keep
 * in range, and start per-page fade timers that FadeTick advances.
 */
#include "TPagerTabRow.h"

#include <algorithm>

#include "TAdvPageScrollButton.h"
#include "TAdvToolBarPager.h"
#include "TabLook.h"
#include "ToolBarFace.h"
#include "draw/OfficeColors.h"
#include "draw/OfficeText.h"
#include "draw/TCustomAdvToolBarStyler.h"
#include "glowbutton/TAdvGlowButton.h"
#include "graphics/TBitmap.h"
#include "ui/TApplication.h"
#include "ui/TCustomImageList.h"

namespace {

// The kit's fade interval and step.
constexpr unsigned kFadeInterval = 30;
// Hover and glow move by this much per tick on a 0 to 100 scale, so a full glow takes six ticks of
// 30 ms: 20, 40, 60, 80, 100, 120.
constexpr int kFadeStep = 20;

// The layout the tab settings ask for; Reset starts from it, and Fit hands it to FitTabs as the
// target.
TTabLayoutState WantedLayout(const TATBTabSettings& T) {
  return {T.Spacing(), T.LeftMargin(), T.RightMargin(), T.LeftMargin(), T.RightMargin()};
}

}  // namespace

TPagerTabRow::TPagerTabRow(TAdvToolBarPager& Pager) : pager_(Pager) {
  // A change to the groups repaints the whole pager, because a group reaches up into the caption
  // band.
  groups_.OnChange = [this] { pager_.Invalidate(); };
}

const TCustomTabAppearance& TPagerTabRow::TabAppearanceOf(int Index) const {
  // A tab inside a group takes its group's tab appearance; any other tab takes the styler's.
  const int g = GroupOf(Index);
  if (g < 0) return pager_.CurrentStyler()->TabAppearance();
  return GroupAppearanceOf(g).TabAppearance();
}

const TGroupAppearance& TPagerTabRow::GroupAppearanceOf(int Group) const {
  const TTabGroupItem& item = groups_.Items(Group);
  // A group set to the default appearance follows the styler in force rather than its own
  // settings.
  return item.DefaultAppearance() ? pager_.CurrentStyler()->GroupAppearance() : item.GroupAppearance();
}

// --- layout ---------------------------------------------------------------------------

int TPagerTabRow::Measure(int Index) {
  TAdvPage* page = pager_.Pages(Index);
  if (!page) return 0;
  // Measures with the pager's own canvas and leaves that canvas's font set to the tab font.
  TCanvas& c = *pager_.Canvas();
  c.Font()->Assign(&TabAppearanceOf(Index).Font());
  const std::string& caption = page->Caption();
  int width = caption.empty() ? 0 : c.TextWidth(caption);
  // Padding is 2 without anti-aliasing; otherwise it is the larger of 5 and the character count,
  // plus one for each font size step above 8, so "Home" at size 10 gets 5 + 2 = 7.
  if (pager_.AntiAlias() == aaNone) width += 2;
  else width += std::max<int>(5, static_cast<int>(caption.size())) + std::max(0, c.Font()->Size() - 8);
  if (TCustomImageList* images = pager_.Images(); images && page->ImageIndex() >= 0) {
    // A disabled page measures against the disabled list when there is one.
    TCustomImageList* list = page->Enabled() || !pager_.DisabledImages() ? images : pager_.DisabledImages();
    width += list->Width() + 2;
  }
  return width;
}

std::vector<TTabSlot> TPagerTabRow::Slots() const {
  std::vector<TTabSlot> slots;
  for (int i = 0; i < pager_.PageCount(); ++i) {
    const TAdvPage* p = pager_.Pages(i);
    if (!p) {
      // A missing page still takes a hidden, empty slot, so slot i stays page i.
      slots.push_back({false, false, 0, 0, 0});
      continue;
    }
    slots.push_back({p->TabVisible(), GroupOf(i) >= 0, p->TabFullContentWidth(), p->TabContentWidth(), p->TabX()});
  }
  return slots;
}

void TPagerTabRow::StoreSlots(const std::vector<TTabSlot>& Slots) {
  // Stops at the shorter of the page count and the slot list.
  for (int i = 0; i < pager_.PageCount() && i < static_cast<int>(Slots.size()); ++i)
    if (TAdvPage* p = pager_.Pages(i)) p->PlaceTab(Slots[i].X, Slots[i].Width, Slots[i].FullWidth);
}

void TPagerTabRow::Reset() {
  // Starts again from the wanted spacing and margins, with each tab's content and full width both
  // set to its measured width.
  layout_ = WantedLayout(pager_.TabSettings());
  for (int i = 0; i < pager_.PageCount(); ++i)
    if (TAdvPage* p = pager_.Pages(i)) {
      const int width = Measure(i);
      p->PlaceTab(p->TabX(), width, width);
    }
  std::vector<TTabSlot> slots = Slots();
  PositionTabs(slots, layout_, pager_.TabAreaRect().Left, false);
  StoreSlots(slots);
  scroller_.SetPosition(0);
  UpdateScroller();
  Invalidate();
}

// Unlike Reset, keeps the tabs' widths and the current layout_, and lets FitTabs work from that
// towards the wanted layout within the area's width.
void TPagerTabRow::Fit() {
  const TRect area = pager_.TabAreaRect();
  std::vector<TTabSlot> slots = Slots();
  PositionTabs(slots, layout_, area.Left, false);
  FitTabs(slots, layout_, WantedLayout(pager_.TabSettings()), area.Left, area.Width());
  StoreSlots(slots);
  scroller_.SetPosition(0);
  UpdateScroller();
  Invalidate();
}

std::vector<int> TPagerTabRow::Runs() const {
  // The first tab of each run: as many tabs as fit the area from there.
  const TRect area = pager_.TabAreaRect();
  std::vector<int> runs;
  int used = 0;
  for (int i = 0; i < pager_.PageCount(); ++i) {
    const TAdvPage* p = pager_.Pages(i);
    if (!p || !p->TabVisible()) continue;
    const int w = Width(i);
    // A greedy split: with an area 300 wide, three tabs 120 wide and spacing 4, the second tab
    // fits (124 + 120 = 244) but the third does not (248 + 120 = 368), so the runs start at pages
    // 0 and 2.
    if (runs.empty() || used + w > area.Width()) {
      runs.push_back(i);
      used = 0;
    }
    used += w + layout_.Spacing;
  }
  return runs;
}

void TPagerTabRow::UpdateScroller() {
  // A single run needs no scrolling; the scroller's range is the number of further runs.
  const int extra = std::max(0, static_cast<int>(Runs().size()) - 1);
  scroller_.SetMin(0);
  scroller_.SetMax(extra);
  scroller_.SetPosition(std::clamp(scroller_.Position(), 0, extra));
  const TRect area = pager_.TabAreaRect();
  auto place = [&](TAdvPageScrollButton*& Button, bool Forward, bool Shown) {
    // Each button is 12 pixels wide at its end of the area and 5 pixels shorter than the area; a
    // click scrolls by one run.
    TAdvPageScrollButton::Place(Button, &pager_, Forward, Shown,
                                TRect::Bounds(Forward ? area.Right - 12 : area.Left, area.Top, 12, area.Height() - 5),
                                &pager_.CurrentStyler()->GlowButtonAppearance(), [this, Forward] { Scroll(Forward ? 1 : -1); });
  };
  place(scrollBack_, false, scroller_.CanGoBack());
  place(scrollForward_, true, scroller_.CanGoForward());
}

void TPagerTabRow::Scroll(int Direction) {
  const std::vector<int> runs = Runs();
  // Nothing moves when the clamped run is the current one.
  const int position = std::clamp(scroller_.Position() + Direction, 0, static_cast<int>(runs.size()) - 1);
  if (position == scroller_.Position() || runs.empty()) return;
  scroller_.SetPosition(position);
  // The strip moves in 5-pixel steps until the run's first tab starts at
  // the area's left or, going forward, the last tab ends at its right.
  const TRect area = pager_.TabAreaRect();
  // Going forward, the strip moves no further left than needed to end the last tab at the area's
  // right edge. With the area from 0 to 300, the run's first tab at 250 and the last tab ending at
  // 400, the shift is -100, not -250.
  int shift = area.Left - pager_.Pages(runs[position])->TabX();
  if (Direction > 0) {
    int lastRight = area.Left;
    for (int i = 0; i < pager_.PageCount(); ++i)
      if (pager_.Pages(i) && pager_.Pages(i)->TabVisible()) lastRight = Rect(i).Right;
    shift = std::max(shift, area.Right - lastRight);
  }
  const auto alive = pager_.AliveToken();
  // Each pass moves every tab by at most 5 pixels and repaints at once through Update, which can
  // run handlers, so the loop stops if the pager goes.
  for (int moved = 0; moved != shift && IsAlive(alive);) {
    const int step = shift > moved ? std::min(5, shift - moved) : std::max(-5, shift - moved);
    for (int i = 0; i < pager_.PageCount(); ++i)
      if (TAdvPage* p = pager_.Pages(i)) p->ShiftTab(step);
    moved += step;
    Invalidate();
    pager_.Update();
  }
  if (!IsAlive(alive)) return;
  UpdateScroller();
  if (TAdvPage* page = pager_.ActivePage()) page->InvalidateRect({0, 0, page->Width(), 3}, false);
}

int TPagerTabRow::Width(int Index) const {
  const TAdvPage* p = pager_.Pages(Index);
  if (!p) return 0;
  // A missing page is 0 wide; otherwise the width comes from SlotWidth under layout_, with the
  // same fields that Slots reports.
  return SlotWidth({p->TabVisible(), GroupOf(Index) >= 0, p->TabFullContentWidth(), p->TabContentWidth(), p->TabX()},
                   layout_);
}

TRect TPagerTabRow::Rect(int Index) const {
  const TAdvPage* p = pager_.Pages(Index);
  // A hidden tab has no place; callers test for it by both edges being negative.
  if (!p || !p->TabVisible()) return NoRect;
  const TRect area = pager_.TabAreaRect();
  return {p->TabX(), area.Top, p->TabX() + Width(Index), area.Bottom};
}

int TPagerTabRow::AtPoint(TPoint P) const {
  for (int i = 0; i < pager_.PageCount(); ++i)
    if (Rect(i).Contains(P)) return i;
  return -1;
}

TRect TPagerTabRow::GroupRect(int Group, bool* Cut) const {
  if (Cut) *Cut = false;
  if (Group < 0 || Group >= groups_.Count()) return NoRect;
  const TTabGroupItem& item = groups_.Items(Group);
  // A group whose tab range is reversed, negative or past the last page has no place.
  if (item.TabIndexStart() < 0 || item.TabIndexEnd() < item.TabIndexStart() || item.TabIndexEnd() >= pager_.PageCount())
    return NoRect;
  TRect g = NoRect;
  // The rect spans from the first to the last placed tab in range; tabs without a place are
  // skipped.
  for (int i = item.TabIndexStart(); i <= item.TabIndexEnd(); ++i) {
    const TRect t = Rect(i);
    if (t.Left < 0 && t.Right < 0) continue;
    if (g.Left < 0 && g.Right < 0) g = t;
    else g.Right = t.Right;
  }
  if (g.Left < 0 && g.Right < 0) return NoRect;
  // The group reaches up to the caption's top, above its own tabs.
  g.Top = pager_.CaptionRect().Top;
  // A spacing above 2 widens the group by half of it on each side: spacing 6 adds 3 on the left
  // and 3 on the right.
  if (const int spacing = pager_.TabSettings().Spacing(); spacing > 2) {
    g.Left -= spacing / 2;
    g.Right += spacing / 2;
  }
  // The caption buttons cut a group short, or hide one that starts past them.
  if (const TAdvGlowButton* min = pager_.MinButton()) {
    const int buttons = min->Left();
    if (g.Left > buttons) return NoRect;
    if (g.Right > buttons) {
      g.Right = buttons - 1;
      // PaintGroups then leaves out the lower right border of a cut group.
      if (Cut) *Cut = true;
    }
  }
  return g;
}

// Only the tab row is repainted, without erasing its background.
void TPagerTabRow::Invalidate() { pager_.InvalidateRect(pager_.TabRowRect(), false); }

// --- painting -------------------------------------------------------------------------

void TPagerTabRow::Paint(TCanvas& C) {
  PaintBand(C);
  // With a tab height of 0, only the band is painted.
  if (pager_.TabSettings().Height() == 0) return;
  PaintGroups(C);
  for (int i = 0; i < pager_.PageCount(); ++i) PaintTab(i);
}

void TPagerTabRow::PaintBand(TCanvas& C) {
  const TGradientBackgroundValues& b = pager_.CurrentStyler()->TabAppearance().BackGround().Values();
  const bool caption = pager_.Caption().Visible();
  const int top = caption ? pager_.Caption().Height() : 0;
  const TRect row{0, top, pager_.Width(), pager_.Height()};
  // Two colours give a stepped gradient, the first colour alone a plain fill, and neither leaves
  // the band unpainted.
  if (b.Color != clNone && b.ColorTo != clNone) {
    DrawToolBarStepGradient(C, b.Color, b.ColorTo, b.Steps, row, b.Direction == gdHorizontal);
  } else if (b.Color != clNone) {
    C.Brush()->SetColor(b.Color);
    C.FillRect(row);
  }
  if (caption) {
    // A pale line, white blended with the band colour, one row below the band's top edge.
    C.Pen()->SetColor(BlendColor(clWhite, b.Color, 70));
    C.MoveTo(0, top + 1);
    C.LineTo(pager_.Width(), top + 1);
  }
}

void TPagerTabRow::PaintGroups(TCanvas& C) {
  const TCustomAdvToolBarStyler& s = *pager_.CurrentStyler();
  const TAntiAlias antiAlias = pager_.AntiAlias();
  for (int g = 0; g < groups_.Count(); ++g) {
    bool cut = false;
    const TRect G = GroupRect(g, &cut);
    if (G.Left < 0 && G.Right < 0) continue;
    const TGroupAppearance& look = GroupAppearanceOf(g);
    const TGroupAppearanceValues& v = look.Values();
    // K is the group's label area, running from 8 pixels below the group's top down to the tab
    // row; the tabs lie below it.
    const TRect K{G.Left, G.Top + 8, G.Right, pager_.TabRowRect().Top};
    DrawToolBarFace(C, K, v.Color, v.ColorTo, v.ColorMirror, v.ColorMirrorTo, v.Gradient, v.GradientMirror, clNone,
                    false);
    C.Pen()->SetColor(BlendColor(v.ColorMirrorTo, clBlack, 80));
    C.MoveTo(G.Left, K.Bottom);
    C.LineTo(G.Right, K.Bottom);
    const TColor caption = s.PagerCaption().Values().Color;
    const TColor row = s.TabAppearance().BackGround().Values().Color;
    // The sides fade from the caption colour into the group's border colour along the label area,
    // then from the border colour into the row colour beside the tabs.
    DrawToolBarStepGradient(C, caption, v.BorderColor, 40, {G.Left, G.Top + 6, G.Left + 1, K.Bottom + 1}, false);
    DrawToolBarStepGradient(C, caption, v.BorderColor, 40, {G.Right - 1, G.Top + 6, G.Right, K.Bottom + 2}, false);
    DrawToolBarStepGradient(C, v.BorderColor, row, 40, {G.Left, K.Bottom, G.Left + 1, G.Bottom}, false);
    if (!cut) DrawToolBarStepGradient(C, v.BorderColor, row, 40, {G.Right - 1, K.Bottom, G.Right, G.Bottom}, false);

    const TTabGroupItem& item = groups_.Items(g);
    TRect text{K.Left + 3, K.Top, K.Right, K.Bottom};
    TFont font;
    font.Assign(&look.Font());
    font.SetColor(v.TextColor);
    C.Font()->Assign(&font);
    if (TCustomImageList* images = pager_.Images(); images && item.ImageIndex() >= 0) {
      // The caption's width is padded by one pixel for each character.
      const int textWidth = C.TextWidth(item.Caption()) + static_cast<int>(item.Caption().size());
      const int iw = images->Width();
      int x = K.Left + 3;
      if (item.CaptionAlignment() == taRightJustify) x = K.Right - iw - 3 - textWidth - 3;
      // With K from 100 to 300, a 16-pixel image and text 60 wide, centring puts the image at 100
      // + (200 - 16 - 3 - 60) / 2 = 160 and the text at 179; right alignment puts the image at
      // 218.
      if (item.CaptionAlignment() == taCenter) x = K.Left + (K.Width() - iw - 3 - textWidth) / 2;
      // The image never starts left of the label's 3-pixel margin.
      x = std::max(x, K.Left + 3);
      images->Draw(&C, x, K.Top + (K.Height() - images->Height()) / 2, item.ImageIndex());
      text.Left = x + iw + 3;
    }
    if (antiAlias != aaNone && CanDrawGdipText(C)) {
      // Cut the caption with "..." while it is wider than its room.
      std::string caption = item.Caption();
      const int room = text.Width();
      // A caption wider than its room loses characters from its end until it fits with "..."
      // added; the dots are added only when the caption was cut.
      if (C.TextWidth(caption) > room)
        while (!caption.empty() && C.TextWidth(caption + "...") > room) caption.pop_back();
      if (caption != item.Caption()) caption += "...";
      DrawToolBarText(C, item.CaptionAlignment(), text, antiAlias, pager_.Enabled(), font, caption);
    } else {
      // The plain path lets DrawText cut the caption, using a clear brush that is set back to
      // solid afterwards.
      C.Brush()->SetStyle(bsClear);
      C.DrawText(item.Caption(), text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
      C.Brush()->SetStyle(bsSolid);
    }
  }
}

void TPagerTabRow::PaintTab(int Index) {
  TAdvPage* page = pager_.Pages(Index);
  if (!page) return;
  const TRect R = Rect(Index);
  const TRect A = pager_.TabAreaRect();
  // A tab lying wholly outside the tab area is not painted.
  if (R.Right <= A.Left || R.Left >= A.Right) return;
  const TCustomAdvToolBarStyler& s = *pager_.CurrentStyler();
  const TGradientBackgroundValues& row = s.TabAppearance().BackGround().Values();
  TCanvas& canvas = *pager_.Canvas();
  // A tab sticking out of the tab area is painted aside and copied in
  // clipped to the area.
  const bool aside = R.Left < A.Left || R.Right > A.Right;
  std::unique_ptr<TBitmap> bitmap;
  TCanvas* c = &canvas;
  if (aside) {
    // The bitmap starts as a copy of the whole pager with the tab's place filled in the row
    // colour, so the tab is drawn at its own coordinates.
    bitmap = std::make_unique<TBitmap>(pager_.Width(), pager_.Height());
    bitmap->Canvas()->CopyRect(pager_.ClientRect(), &canvas, pager_.ClientRect());
    bitmap->Canvas()->Brush()->SetColor(row.Color);
    bitmap->Canvas()->FillRect(R);
    c = bitmap->Canvas();
  }
  const TCustomTabAppearanceValues& a = TabAppearanceOf(Index).Values();

  int firstVisible = -1;
  for (int i = 0; i < pager_.PageCount() && firstVisible < 0; ++i)
    if (pager_.Pages(i) && pager_.Pages(i)->TabVisible()) firstVisible = i;
  // At the least spacing, a one-pixel line to the left of each tab except the first visible one
  // separates the tabs; tabs drawn aside get none.
  if (layout_.Spacing <= kLeastTabSpacing && Index != firstVisible && !aside) {
    const TColor selected = s.TabAppearance().Values().BorderColorSelected;
    DrawToolBarStepGradient(*c, BlendColor(row.Color, selected, 60), selected, 40,
                            {R.Left - 2, R.Top + 1, R.Left - 1, R.Bottom}, false);
  }

  const TTabAnimation& fade = page->TabAnimation();
  TTabState st;
  st.Enabled = page->TabEnabled();
  st.Active = Index == pager_.ActivePageIndex();
  st.Hot = Index == hot_;
  st.Pressed = Index == pressed_ && !pager_.ComponentState().Contains(csDesigning);
  st.ShowNonSelectedTabs = pager_.ShowNonSelectedTabs();
  st.PagerFocused = pager_.Focused();
  st.Hovering = fade.Timer && fade.Mode == tamHover;
  st.Glowing = fade.Timer && fade.Mode == tamGlow;
  st.Hover = fade.Hover;
  st.Glow = fade.Glow;
  st.RowColor = row.Color;
  st.RowColorTo = row.ColorTo;
  // ResolveTabLook turns the appearance and this state into the colours used below; a look without
  // Fill paints only the image and the text.
  const TTabLook look = ResolveTabLook(a, st);

  if (look.Fill) {
    DrawToolBarFace(*c, R, look.Color, look.ColorTo, look.ColorMirror, look.ColorMirrorTo, look.Upper, look.Lower,
                    look.Border, true);
    // Soften the top corners with the tab row's own pixels.
    auto copy = [&](std::initializer_list<TPoint> Targets, TPoint From) {
      // Each corner pixel takes the colour painted just outside the tab, so the face's square
      // corners blend into the row.
      const TColor color = c->Pixel(From.X, From.Y);
      for (TPoint p : Targets) c->SetPixel(p.X, p.Y, color);
    };
    copy({{R.Left, R.Top}}, {R.Left - 1, R.Top - 1});
    copy({{R.Left + 1, R.Top}}, {R.Left + 1, R.Top - 1});
    copy({{R.Left, R.Top + 1}}, {R.Left - 1, R.Top});
    copy({{R.Right - 1, R.Top}, {R.Right - 2, R.Top}, {R.Right - 1, R.Top + 1}}, {R.Right + 1, R.Top});
    // The inner top highlight is stronger on a focused tab or on one whose hover fade is running.
    const bool lit = look.Focused || st.Hovering;
    auto line = [&](TColor Color, int X1, int Y1, int X2, int Y2) {
      c->Pen()->SetColor(Color);
      c->MoveTo(X1, Y1);
      c->LineTo(X2, Y2);
    };
    line(BlendColor(clWhite, look.Color, lit ? 20 : 50), R.Left + 3, R.Top + 3, R.Right - 3, R.Top + 3);
    line(BlendColor(look.Color, look.Border, 80), R.Left + 3, R.Top + 1, R.Right - 3, R.Top + 1);
    line(BlendColor(look.Color, look.Border, 50), R.Left + 1, R.Top + 3, R.Left + 1, R.Bottom - 5);
    line(BlendColor(look.Color, look.Border, 50), R.Right - 2, R.Top + 3, R.Right - 2, R.Bottom - 5);
  }

  const bool grouped = GroupOf(Index) >= 0;
  TRect content{R.Left + (grouped ? layout_.GroupLeftMargin : layout_.LeftMargin), R.Top, R.Right, R.Bottom};
  TCustomImageList* images = pager_.Images();
  TCustomImageList* disabled = pager_.DisabledImages();
  if ((images || disabled) && page->ImageIndex() >= 0) {
    // An enabled page draws from Images, which may be absent; a disabled one draws from
    // DisabledImages when set, and otherwise from Images with Draw's enabled flag off.
    TCustomImageList* list = page->Enabled() ? images : disabled ? disabled : images;
    if (list) {
      list->Draw(c, content.Left, R.Top + (R.Height() - list->Height()) / 2, page->ImageIndex(),
                 page->Enabled() || list == disabled);
      content.Left += list->Width() + 2;
    }
  }
  // The last 2 pixels on the right are kept free of content.
  content.Right -= 2;
  if (content.Width() > 0) {
    // The text goes through a bitmap of the tab's height, so it is cut at
    // the content's right edge and centred in the whole tab.
    TBitmap text(content.Width(), R.Height());
    // The text bitmap starts with the face already painted under it, so the text is drawn over the
    // tab's own colours.
    text.Canvas()->CopyRect({0, 0, content.Width(), R.Height()}, c, {content.Left, R.Top, content.Right, R.Bottom});
    TFont font;
    font.Assign(&s.TabAppearance().Font());
    font.SetColor(look.Text);
    DrawToolBarText(*text.Canvas(), taLeftJustify, {0, 0, content.Width(), R.Height()}, pager_.AntiAlias(),
                    pager_.Enabled(), font, page->Caption());
    text.EndPainting();
    c->Draw(content.Left, R.Top, &text);
  }
  if (aside) {
    bitmap->EndPainting();
    // Only the part of the tab inside the tab area goes back onto the pager's canvas.
    const TRect visible{std::max(R.Left, A.Left), R.Top, std::min(R.Right, A.Right), R.Bottom};
    canvas.CopyRect(visible, bitmap->Canvas(), visible);
  }
}

// --- indices, fades and the mouse -----------------------------------------------------

void TPagerTabRow::PageRemoved(int Index) {
  // State that pointed at the removed page is cleared, and later indices move down by one: with
  // page 2 removed, a hot index of 4 becomes 3.
  for (int* i : {&hot_, &pressed_, &hint_}) {
    if (*i == Index) *i = -1;
    else if (*i > Index) --*i;
  }
}

void TPagerTabRow::Clamp() {
  for (int* i : {&hot_, &pressed_, &hint_})
    if (*i >= pager_.PageCount()) *i = -1;
}

void TPagerTabRow::StartFade(int Index, int Step, TTabAnimationMode Mode) {
  TAdvPage* page = pager_.Pages(Index);
  if (!page || !Application) return;
  TTabAnimation& a = page->TabAnimation();
  // A page has one fade timer. A running timer is reused and only its step and mode change, so a
  // fade can turn around midway.
  if (!a.Timer) {
    TWeak<TAdvPage> weak = page;
    // Each tick looks up the page's index again, because pages can move or go while the fade runs;
    // the timer ends with the page.
    a.Timer = Application->StartTimer(
        kFadeInterval, [this, weak] { if (TAdvPage* p = weak.Get()) FadeTick(pager_.IndexOfPage(p)); },
        page->AliveToken());
  }
  a.Step = Step;
  a.Mode = Mode;
}

void TPagerTabRow::StopFade(TAdvPage* Page) {
  TTabAnimation& a = Page->TabAnimation();
  if (a.Timer && Application) Application->StopTimer(a.Timer);
  a.Timer = 0;
  a.Mode = tamFinished;
}

void TPagerTabRow::FadeTick(int Index) {
  TAdvPage* page = pager_.Pages(Index);
  if (!page) return;
  TTabAnimation& a = page->TabAnimation();
  if (a.Mode == tamGlow) {
    a.Glow += a.Step;
    // A glow rises in steps of 20 until it passes 100, then stops and resets to 0, so the glow is
    // shown once per press.
    if ((a.Step > 0 && a.Glow > 100) || (a.Step < 0 && a.Glow < 0)) {
      StopFade(page);
      a.Glow = 0;
      return;
    }
    Invalidate();
    return;
  }
  a.Hover += a.Step;
  // While the pointer stays on the tab, Hover is held at 120 and the timer keeps ticking, each
  // tick pushing it past 100 again. The pointer is therefore checked on every tick, and nothing is
  // repainted meanwhile.
  if (a.Step > 0 && a.Hover > 100) {
    // Fully lit: it stays while the pointer is on the tab, then fades out.
    a.Hover = 120;
    const TPoint p = Application ? pager_.ScreenToClient(Application->Windows().CursorPos()) : TPoint{-1, -1};
    // Without an application, the pointer counts as outside the tab.
    if (!Rect(Index).Contains(p)) {
      a.Step = -kFadeStep;
      a.Mode = tamHover;
      hot_ = -1;
    }
    return;
  }
  // Falling below 0 stops the fade, with Hover left at -kFadeStep.
  if (a.Step < 0 && a.Hover < 0) {
    a.Hover = -kFadeStep;
    StopFade(page);
  }
  Invalidate();
}

void TPagerTabRow::Press(TPoint At) {
  pressed_ = -1;
  if (!pager_.TabRowRect().Contains(At)) return;
  // Beside every tab nothing happens; the active or a disabled tab shows
  // its press; another tab is selected and glows.
  const int i = AtPoint(At);
  if (i < 0) return;
  if (i == pager_.ActivePageIndex() || !pager_.Pages(i)->TabEnabled()) {
    pressed_ = i;
    Invalidate();
    return;
  }
  TWeak<TAdvPage> page = pager_.Pages(i);
  const auto alive = pager_.AliveToken();
  // Selecting can free the pager or the page, so the page's index is looked up again before it
  // glows.
  pager_.SelectPage(i);
  if (!IsAlive(alive) || !page) return;
  StartFade(pager_.IndexOfPage(page.Get()), kFadeStep, tamGlow);
  pager_.Invalidate();
}

void TPagerTabRow::Move(TPoint At) {
  if (!pager_.TabRowRect().Contains(At)) return;
  Clamp();
  const int i = AtPoint(At);
  auto dropPressed = [&] {
    if (pressed_ < 0) return;
    pressed_ = -1;
    Invalidate();
  };
  // On entering another tab, the pressed look goes and the old hot tab fades out; the new tab
  // becomes hot and fades in only if it is enabled.
  if (i >= 0 && i != hot_) {
    dropPressed();
    if (hot_ >= 0) {
      StartFade(hot_, -kFadeStep, tamHover);
      hot_ = -1;
      Invalidate();
    }
    if (pager_.Pages(i)->TabEnabled()) {
      hot_ = i;
      StartFade(i, kFadeStep, tamHover);
      pager_.Invalidate();
    }
    if (hint_ != i) {
      hint_ = i;
      // The hint showing is cancelled, so that the next hint belongs to the tab now under the
      // pointer.
      if (Application) Application->Hints().CancelHint();
    }
    return;
  }
  // Over the row but off every tab, the hot tab fades out; moving within the same tab changes
  // nothing.
  if (i < 0) {
    if (hot_ >= 0) {
      dropPressed();
      StartFade(hot_, -kFadeStep, tamHover);
      hot_ = -1;
      Invalidate();
    }
    if (hint_ >= 0) {
      hint_ = -1;
      if (Application) Application->Hints().CancelHint();
    }
  }
}

void TPagerTabRow::Release() {
  if (pressed_ < 0) return;
  pressed_ = -1;
  Invalidate();
}

void TPagerTabRow::Leave() {
  hint_ = -1;
  if (!Application) return;
  TRect visibleTabs = pager_.TabAreaRect();
  // The bottom 4 pixels of the tab area do not count, and a pointer still over the rest keeps the
  // hot tab.
  visibleTabs.Bottom -= 4;
  if (visibleTabs.Contains(pager_.ScreenToClient(Application->Windows().CursorPos()))) return;
  Clamp();
  if (hot_ < 0) return;
  // The active tab loses its hot look at once, without a fade.
  if (hot_ == pager_.ActivePageIndex()) {
    hot_ = -1;
    pager_.Invalidate();
    return;
  }
  StartFade(hot_, -kFadeStep, tamHover);
  hot_ = -1;
  Invalidate();
}
