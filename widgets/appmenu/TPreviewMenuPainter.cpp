/*
 * Paint draws the whole panel back to front, so each later step covers what came before it. It
 * draws the frame, the top and bottom bands and the outlines, then the two pane backgrounds, the
 * button picture, every item and the side pane contents. Colours and fonts come from the menu's
 * current styler and its selection appearance, and every rectangle comes from the panel. For items
 * and sub items the menu's OnMenuDrawItem or OnSubMenuDrawItem handler, when set, replaces only
 * the picture and text part. Faces, triangles and key tip badges are drawn either way.
 */
#include "TPreviewMenuPainter.h"

#include "PreviewMenuGeometry.h"
#include "PreviewMenuLook.h"
#include "PreviewMenuText.h"
#include "TAdvPreviewMenu.h"
#include "TAdvPreviewMenuPanel.h"
#include "core/TStringList.h"
#include "core/Utf16.h"
#include "draw/OfficeColors.h"
#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"
#include "picture/TGDIPPicture.h"
#include "ui/TCustomImageList.h"

using namespace previewmenu;

namespace {

// Leaves the pen in Color for whatever draws next.
void PenLine(TCanvas& Canvas, TColor Color, int X1, int Y1, int X2, int Y2) {
  Canvas.Pen()->SetColor(Color);
  Canvas.MoveTo(X1, Y1);
  Canvas.LineTo(X2, Y2);
}

// Pen and brush take the same colour, so the outline cannot be told from the fill. The brush is
// left solid.
void PlainRect(TCanvas& Canvas, const TRect& R, TColor Color) {
  Canvas.Brush()->SetStyle(bsSolid);
  Canvas.Brush()->SetColor(Color);
  Canvas.Pen()->SetColor(Color);
  Canvas.Rectangle(R);
}

}  // namespace

// ResolveItemPaint turns the appearance, the item's rectangle and its state into the rectangles
// (R, Main, and Arrow for the split part), faces, positions and text colour used below.
void TPreviewMenuPainter::PaintItem(TCanvas& Canvas, int Index) {
  TAdvPreviewMenu* menu = panel_.AdvPreviewMenu();
  TAdvPreviewMenuItem* item = panel_.Item(Index);
  if (!item || !item->Visible()) return;
  const TSelectionAppearance* sel = menu->CurrentStyler()->SelectionAppearance();
  const TItemPaint p = ResolveItemPaint(*sel, panel_.ItemRectOf(Index), panel_.ItemStateOf(Index));
  const bool split = item->IsSplit();
  // The separator runs along the item's last row from a third of the way in. For R from 0 to 150
  // wide, that is x 50 to 150.
  if (item->Separator) PenLine(Canvas, 0xC5C5C5, p.R.Left + p.R.Width() / 3, p.R.Bottom - 1, p.R.Right, p.R.Bottom - 1);

  if (p.PlainFace) {
    // With a main colour of clNone a plain face draws nothing, and for a split item the arrow part
    // is left unfilled as well.
    if (p.MainFace.Color != clNone) {
      PlainRect(Canvas, p.Main, p.MainFace.Color);
      if (split) PlainRect(Canvas, p.Arrow, p.ArrowFace.Color);
    }
  } else {
    DrawMenuFace(Canvas, p.Main, p.MainFace, p.MainPos, sel->Rounded);
    if (split) DrawMenuFace(Canvas, p.Arrow, p.ArrowFace, p.ArrowPos, sel->Rounded);
  }
  // A vertical line at the arrow part's left edge divides the two parts of a split item.
  if (split && p.PartBorder != clNone) PenLine(Canvas, p.PartBorder, p.Arrow.Left, p.Arrow.Top, p.Arrow.Left, p.Arrow.Bottom);

  // The font and text colour are set before the handler is called, so a handler draws with them
  // already on the canvas.
  Canvas.Font()->Assign(sel->Font());
  Canvas.Font()->SetColor(p.TextColor);
  if (menu->OnMenuDrawItem) {
    menu->OnMenuDrawItem(menu, &Canvas, Index, p.R);
  } else {
    TRect c{p.R.Left + menu->MenuSpacing, p.R.Top, p.R.Right - menu->MenuSpacing, p.R.Bottom};
    // The disabled picture is used only when the item is disabled and has one. Otherwise the
    // normal picture is used if present. The image list is tried only when neither picture applies
    // and ImageIndex is not negative. Whichever draws takes its width plus ImageGap from the
    // caption's left side.
    const bool usePicture = !item->Picture()->Empty() || (!item->Enabled() && !item->DisabledPicture()->Empty());
    if (usePicture) {
      TGDIPPicture* pic =
          !item->Enabled() && !item->DisabledPicture()->Empty() ? item->DisabledPicture() : item->Picture();
      // A picture read from a layout knows its size once measured.
      const TSize size = pic->MeasuredSize();
      // Centred vertically: with c 30 high and a picture 16 high, the picture's top is at c.Top +
      // 7.
      Canvas.Draw(c.Left, c.Top + (c.Height() - size.cy) / 2, pic);
      c.Left += size.cx + ImageGap;
    } else if (TCustomImageList* images = menu->MenuImages(); images && item->ImageIndex() >= 0) {
      images->Draw(&Canvas, c.Left, p.R.Top + (c.Height() - images->Height()) / 2, item->ImageIndex(),
                   item->Enabled());
      c.Left += images->Width() + ImageGap;
    }
    // A clear brush keeps the caption from painting a background over the face.
    Canvas.Brush()->SetStyle(bsClear);
    Canvas.DrawText(CaptionOf(*item), c, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  }
  // The triangle sits 15 px in from the right and is centred for its 6 px height. An item 30 high
  // puts it at R.Top + 12.
  if (item->HasSubItems())
    DrawSubItemsTriangle(Canvas, p.R.Right - 15, p.R.Top + (p.R.Height() - 6) / 2, p.TextColor);

  // Badges appear only in item key tip mode, drawn after any handler so they show over owner-drawn
  // items. The badge font is assigned first because KeyTipBadgeSize measures the text with the
  // canvas's current font.
  if (panel_.ItemKeyTipMode()) {
    Canvas.Font()->Assign(panel_.Font());
    Canvas.Font()->SetColor(clBlack);
    if (item->KeyTipShown) {
      const std::string tip = KeyTipOf(*item);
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

// The background is inset by 1 px. While a list is open it uses PaneColor, and only then does it
// get a border and shadow.
void TPreviewMenuPainter::PaintSidePaneBackground(TCanvas& Canvas) {
  TAdvCustomPreviewMenuStyler* styler = panel_.AdvPreviewMenu()->CurrentStyler();
  const TRect& s = panel_.SidePane();
  Canvas.Brush()->SetStyle(bsSolid);
  Canvas.Brush()->SetColor(panel_.ItemListOpen() ? styler->PaneColor : styler->SidePaneColor);
  Canvas.FillRect({s.Left + 1, s.Top + 1, s.Right - 1, s.Bottom - 1});
  if (!panel_.ItemListOpen()) return;
  // The border lines run along the right and bottom edges, 5 px in from the pane's own edges. That
  // leaves room for three shadow lines: the shadow colour itself, then its blends with white at 70
  // and at 50. Each line sits one pixel further out and starts a little lower or further right
  // than the one before.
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

// An open item's own sub menu caption is used, and with no open item the menu's. In both cases the
// UTF-8 caption wins, and the wide one is converted only when the UTF-8 one is empty.
void TPreviewMenuPainter::PaintSidePaneContents(TCanvas& Canvas) {
  TAdvPreviewMenu* menu = panel_.AdvPreviewMenu();
  TAdvCustomPreviewMenuStyler* styler = menu->CurrentStyler();
  const TSelectionAppearance* sel = styler->SelectionAppearance();
  TAdvPreviewMenuItem* item = panel_.Item(panel_.OpenItem());
  const std::string caption =
      item ? (item->SubMenuCaption.empty() ? Utf8Of(item->WideSubMenuCaption) : item->SubMenuCaption)
           : (menu->SubMenuCaption.empty() ? Utf8Of(menu->WideSubMenuCaption) : menu->SubMenuCaption);
  const TRect k = panel_.CaptionBandRect();
  if (!caption.empty()) {
    // Only an open item's caption band gets a filled background. The menu's caption is drawn
    // straight onto the pane.
    if (item) {
      Canvas.Brush()->SetStyle(bsSolid);
      Canvas.Brush()->SetColor(styler->FrameAppearance()->CaptionBackground);
      Canvas.FillRect(k);
    }
    const int spacing = item ? item->SubMenuItemSpacing : menu->SubMenuItemSpacing;
    // The text stops 3 px above the band's bottom, which keeps it clear of the two rule lines at
    // Bottom - 2 and Bottom - 1.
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
    PenLine(Canvas, clSilver, panel_.SidePane().Left + 1, panel_.SidePane().Top + 2, panel_.SidePane().Left + 1, panel_.SidePane().Bottom - 5);
  }
  // While a list scrolls, its rows are not painted one by one. The list area is copied from the
  // image starting at row ScrollOffset, so an offset of 40 shows image rows 40 to 40 plus the
  // area's height.
  if (const TBitmap* image = panel_.ScrollImage()) {
    const TRect area = panel_.ListArea();
    Canvas.CopyRect(area, const_cast<TBitmap*>(image)->Canvas(),
                    TRect::Bounds(area.Left, panel_.ScrollOffset(), area.Width(), area.Height()));
  } else if (TAdvPreviewSubMenuItems* list = panel_.OpenList()) {
    // Rows are clipped to the list's area: with no whole row fitting, the
    // one shown is cut at the pane's bottom.
    const int saved = Canvas.SaveDC();
    Canvas.IntersectClipRect(panel_.ListArea());
    for (int j = 0; j < list->Count(); ++j) PaintSubItem(Canvas, j, panel_.SubItemRectOf(j));
    // Restoring the saved state removes the clip before the scroll buttons and anything after them
    // are drawn.
    Canvas.RestoreDC(saved);
  }
  // Both buttons are asked to draw while the scroller is active. Each one returns early if its
  // direction cannot scroll.
  if (panel_.Scroller().Active()) {
    PaintScrollButton(Canvas, true);
    PaintScrollButton(Canvas, false);
  }
}

void TPreviewMenuPainter::PaintSubItem(TCanvas& Canvas, int Index, const TRect& Place) {
  TAdvPreviewMenu* menu = panel_.AdvPreviewMenu();
  TAdvPreviewSubMenuItem* sub = panel_.SubItem(Index);
  // An empty Place skips the row entirely, so a row the layout has no room for is not drawn.
  if (!sub || !sub->Visible() || Place.IsEmpty()) return;
  const TSelectionAppearance* sel = menu->CurrentStyler()->SelectionAppearance();
  TRect t = Place;
  if (sub->Separator) {
    PenLine(Canvas, 0xC5C5C5, t.Left + t.Width() / 3, t.Bottom - 1, t.Right, t.Bottom - 1);
    // The row loses its last line, so the face painted next does not cover the separator.
    t.Bottom -= 1;
  }
  const TSubItemPaint look =
      ResolveSubItemPaint(*sel, sub->Enabled(), panel_.PressedSubItem() == Index, panel_.HotSubItem() == Index);
  const TColor text = look.Colors.Text;
  if (look.Face) DrawMenuFace(Canvas, t, look.Colors.Face, bpStandalone, sel->Rounded);
  else if (look.Colors.Face.Color != clNone) PlainRect(Canvas, t, look.Colors.Face.Color);

  if (menu->OnSubMenuDrawItem) {
    menu->OnSubMenuDrawItem(menu, &Canvas, panel_.OpenItem(), Index, t);
  } else {
    const int spacing = panel_.Item(panel_.OpenItem()) ? panel_.Item(panel_.OpenItem())->SubMenuItemSpacing : menu->SubMenuItemSpacing;
    TRect c{t.Left + spacing, t.Top, t.Right - spacing, t.Bottom};
    // The image list is used when there is no picture and either no disabled picture or no need
    // for one. An enabled sub item with only a disabled picture therefore also uses the list.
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
      // A picture read from a layout knows its size once measured.
      const TSize size = pic->MeasuredSize();
      Canvas.Draw(c.Left, c.Top + (c.Height() - size.cy) / 2, pic);
      c.Left += size.cx + ImageGap;
    }
    // With notes, the title is top-aligned and the notes follow below it. Without notes, the title
    // is centred vertically in the row.
    const bool notes = sub->Notes()->Count() > 0 || !sub->WideNotes.empty();
    Canvas.Brush()->SetStyle(bsClear);
    Canvas.Font()->Assign(sel->SubItemTitleFont());
    Canvas.Font()->SetColor(text);
    const std::string title = TitleOf(*sub);
    TRect tr = c;
    Canvas.DrawText(title, tr, DT_SINGLELINE | DT_LEFT | (notes ? DT_TOP : DT_VCENTER));
    // The notes start the title's height plus 4 below. An empty title is measured as "gh", so the
    // notes still begin one text line down.
    c.Top += Canvas.TextHeight(title.empty() ? "gh" : title) + 4;
    Canvas.Font()->Assign(sel->SubItemFont());
    Canvas.Font()->SetColor(text);
    // A non-empty Notes list wins over WideNotes. Its empty lines are skipped and take no space,
    // and each other line moves down by its height plus NotesGap. WideNotes is drawn once,
    // word-wrapped in what is left of the row.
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
  // Only a sub item with its own sub menu gets the triangle, 20 px in from the right and drawn in
  // the look's text colour.
  if (sub->SubMenu()) DrawSubItemsTriangle(Canvas, t.Right - 20, t.Top + (t.Height() - 6) / 2, text);
  if (panel_.SubItemKeyTipMode() && sub->KeyTipShown) {
    Canvas.Font()->Assign(panel_.Font());
    Canvas.Font()->SetColor(clBlack);
    const std::string tip = KeyTipOf(*sub);
    // The badge is placed against Place rather than t, so a separator's one-line trim does not
    // move it.
    const TPoint at = SubItemKeyTipAt(Place, menu->MenuSpacing, KeyTipBadgeSize(Canvas, tip));
    DrawKeyTipBadge(Canvas, tip, at.X, at.Y);
  }
}

void TPreviewMenuPainter::PaintScrollButton(TCanvas& Canvas, bool Up) {
  if (Up ? !panel_.Scroller().CanScrollUp() : !panel_.Scroller().CanScrollDown()) return;
  const TGlowButtonAppearance* glow = panel_.AdvPreviewMenu()->CurrentStyler()->GlowAppearance();
  const bool hot = panel_.ScrollButtonHot(Up), pressed = panel_.ScrollButtonPressed(Up);
  // Pressed wins over hot, and hot wins over the normal colours, for both fill and border.
  const TColor fill = pressed ? glow->ColorDown() : hot ? glow->ColorHotTo() : glow->Color();
  const TColor border = pressed ? glow->BorderColorDown() : hot ? glow->BorderColorHot() : glow->BorderColor();
  const TRect r = Up ? panel_.ScrollUpButton() : panel_.ScrollDownButton();
  Canvas.Brush()->SetStyle(bsSolid);
  Canvas.Brush()->SetColor(fill);
  Canvas.Pen()->SetColor(border);
  Canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 1, 1);
  const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  const TColor arrow = BlendColor(clBlack, border, 50);
  // The arrow is three rows 5, 3 and 1 px wide, because LineTo leaves out its end point. For Up
  // the wide row is at cy + 1 and the tip pixel at cy - 1. Down flips them by using d = -1.
  const int d = Up ? 1 : -1;
  PenLine(Canvas, arrow, cx - 2, cy + d, cx + 3, cy + d);
  PenLine(Canvas, arrow, cx - 1, cy, cx + 2, cy);
  Canvas.SetPixel(cx, cy - d, arrow);
}

void TPreviewMenuPainter::Paint(TCanvas& c) {
  TAdvPreviewMenu* menu = panel_.AdvPreviewMenu();
  // With no menu there is nothing to paint.
  if (!menu) return;
  TAdvCustomPreviewMenuStyler* styler = menu->CurrentStyler();
  const appmenu::TVistaBackgroundValues& f = styler->FrameAppearance()->Values();
  const TRect p = panel_.ClientRect();

  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(f.Color);
  // The frame colour fills only the strips left of the item column and right of the side pane. The
  // panes paint the middle.
  c.FillRect({p.Left, p.Top, panel_.ItemColumn().Left, p.Bottom});
  c.FillRect({panel_.SidePane().Right, p.Top, p.Right, p.Bottom});
  const TMenuFaceColors band{f.Color, f.ColorTo, f.ColorMirror, f.ColorMirrorTo, clNone, f.Gradient, f.GradientMirror};
  DrawMenuFace(c, {p.Left, p.Top, p.Right, p.Top + TopBand}, band, bpStandalone, false);
  // The bottom band is the menu's ButtonHeight plus 8 high.
  DrawMenuFace(c, {p.Left, p.Bottom - (menu->ButtonHeight + 8), p.Right, p.Bottom}, band, bpStandalone, false);

  const TColor inner = BlendColor(f.Color, clWhite, 50);
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(f.BorderColor);
  // The outer rounded outline is in the border colour and the inner one, 1 px in, is in a blend of
  // the frame colour with white.
  c.RoundRect(p.Left, p.Top, p.Right - 1, p.Bottom - 1, 5, 5);
  c.Pen()->SetColor(inner);
  c.RoundRect(p.Left + 1, p.Top + 1, p.Right - 2, p.Bottom - 2, 5, 5);

  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(styler->PaneColor);
  c.FillRect(panel_.ItemColumn());
  PaintSidePaneBackground(c);

  const TRect u = PanesUnion(panel_.ItemColumn(), panel_.SidePane());
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(inner);
  // Around both panes, lines in the inner colour are drawn at 2 px out and at the panes' edge,
  // with one more 3 px above the top. Between them, at 1 px out, the border colour is drawn, so
  // the border is framed by the lighter lines.
  c.Rectangle(u.Inflate(2, 2));
  c.Rectangle(u);
  PenLine(c, inner, u.Left - 2, u.Top - 3, u.Right + 2, u.Top - 3);
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(f.BorderColor);
  c.Rectangle(u.Inflate(1, 1));
  PenLine(c, clSilver, panel_.ItemColumn().Right, panel_.ItemColumn().Top, panel_.ItemColumn().Right, panel_.ItemColumn().Bottom);

  // The button picture goes over the top band, and the items and side pane contents then go over
  // the pane backgrounds.
  menu->DrawButtonPicture(&c, {p.Left, p.Top, p.Right, p.Top + TopBand});
  for (int i = 0; i < menu->MenuItems()->Count(); ++i) PaintItem(c, i);
  PaintSidePaneContents(c);
}

