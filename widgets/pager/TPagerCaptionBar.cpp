/*
 * Draws the pager's caption band and runs its three window buttons. UpdateButtons makes the close,
 * maximise and minimise glow buttons on the pager as needed and places them where
 * CaptionButtonPlaces puts them. It widens the caption's right indent to clear them and gives them
 * glyphs from an image list that DrawGlyphs fills with lines in the caption text colour. A click
 * goes to the pager's matching event when one is set, and otherwise acts on the owning form or the
 * application. Paint draws the band and the title, and rebuilds the glyphs when the form's window
 * state has changed, so the middle button shows restore or maximise.
 */
#include "TPagerCaptionBar.h"

#include <algorithm>
#include <array>
#include <span>

#include "TAdvToolBarForm.h"
#include "TAdvToolBarPager.h"
#include "ToolBarFace.h"
#include "draw/TCustomAdvToolBarStyler.h"
#include "glowbutton/TAdvGlowButton.h"
#include "graphics/TBitmap.h"
#include "os/SystemInfo.h"
#include "ui/Messages.h"
#include "ui/SystemMenu.h"
#include "ui/TApplication.h"
#include "ui/TCustomForm.h"
#include "ui/TCustomImageList.h"

namespace {

// Glyphs are 14 pixels square; kGlyphMask fills their background and is the colour AddMasked later
// makes transparent.
constexpr int kGlyphSize = 14;
constexpr TColor kGlyphMask = 0xFF00FF;
// SC_MOVE with its low bits 1: the desktop's move loop under the pointer.
constexpr int kCaptionMove = SC_MOVE + 1;

// The caption glyphs as 1-pixel lines in a 16 x 16 box, end points excluded.
struct TGlyphLine {
  TPoint From, To;
};
// Each stroke of the cross is two neighbouring lines, so both diagonals are two pixels wide.
constexpr std::array<TGlyphLine, 4> kCloseGlyph{{{{3, 10}, {11, 3}}, {{4, 10}, {10, 3}}, {{3, 4}, {11, 11}}, {{4, 4}, {10, 11}}}};
// The two top lines form the thick title bar of the maximise box; the outline below adds its sides
// and bottom.
constexpr std::array<TGlyphLine, 2> kMaximizeLines{{{{2, 3}, {11, 3}}, {{2, 4}, {11, 4}}}};
constexpr std::array<TPoint, 4> kMaximizeOutline{{{2, 4}, {2, 10}, {10, 10}, {10, 4}}};
// The back window's bar and right side, then the front window's bar; the outline that follows
// closes the front window.
constexpr std::array<TGlyphLine, 5> kRestoreLines{
    {{{4, 2}, {10, 2}}, {{4, 3}, {10, 3}}, {{10, 2}, {10, 8}}, {{2, 5}, {9, 5}}, {{2, 6}, {9, 6}}}};
constexpr std::array<TPoint, 4> kRestoreOutline{{{2, 6}, {2, 10}, {8, 10}, {8, 6}}};
constexpr std::array<TGlyphLine, 2> kMinimizeGlyph{{{{3, 8}, {9, 8}}, {{3, 9}, {9, 9}}}};

void DrawLines(TCanvas& C, std::span<const TGlyphLine> Lines) {
  for (const TGlyphLine& l : Lines) {
    C.MoveTo(l.From.X, l.From.Y);
    C.LineTo(l.To.X, l.To.Y);
  }
}

// Draws Lines, then Outline as one polyline if one is given, over a kGlyphMask fill, so only the
// strokes stay opaque once masked.
std::unique_ptr<TBitmap> GlyphBitmap(TColor Ink, std::span<const TGlyphLine> Lines,
                                     std::span<const TPoint> Outline = {}) {
  auto b = std::make_unique<TBitmap>(kGlyphSize, kGlyphSize);
  TCanvas& c = *b->Canvas();
  c.Brush()->SetColor(kGlyphMask);
  c.FillRect({0, 0, kGlyphSize, kGlyphSize});
  c.Pen()->SetColor(Ink);
  c.Pen()->SetWidth(1);
  DrawLines(c, Lines);
  if (!Outline.empty()) c.Polyline(Outline);
  b->EndPainting();
  return b;
}

}  // namespace

TPagerCaptionBar::TPagerCaptionBar(TAdvToolBarPager& Pager) : pager_(Pager) {}

TPagerCaptionBar::~TPagerCaptionBar() = default;

TRect TPagerCaptionBar::ButtonsRect() const {
  // The three buttons are made and freed together, so the close button alone tells whether they
  // exist.
  if (!closeButton_) return {};
  return {minButton_->Left(), maxButton_->Top(), closeButton_->Left() + closeButton_->Width(),
          maxButton_->Top() + maxButton_->Height()};
}

void TPagerCaptionBar::UpdateButtons(bool RebuildGlyphs) {
  TAdvPageCaption& caption = pager_.Caption();
  const TCaptionButtons wanted = pager_.CaptionButtons();
  // With the caption hidden or no button wanted, the buttons go and the right indent returns to
  // its value from before they came.
  if (!caption.Visible() || wanted.Empty()) {
    if (closeButton_) {
      caption.RightIndent = savedRightIndent_;
      for (TAdvGlowButton** b : {&closeButton_, &maxButton_, &minButton_}) {
        delete *b;
        *b = nullptr;
      }
    }
    return;
  }
  // Saved only when the buttons are first made; a later call would otherwise save the indent
  // already widened for them.
  if (!closeButton_) savedRightIndent_ = caption.RightIndent;
  // The buttons show glyphs only; a screen reader hears their names.
  auto make = [this](TAdvGlowButton*& Button, void (TPagerCaptionBar::*Action)(TObject*), const char* Name) {
    // An existing button is kept, so repeated updates only restyle and move it.
    if (Button) return;
    Button = new TAdvGlowButton(&pager_);
    Button->SetParent(&pager_);
    Button->SetCaption("");
    Button->SetAccessibleName(Name);
    Button->SetTransparent(true);
    Button->SetBounds(0, 0, 16, 16);
    // The action is a member pointer, so one maker serves all three buttons, each calling its own
    // handler on this bar.
    Button->OnClick = [this, Action](TObject* Sender) { (this->*Action)(Sender); };
  };
  make(closeButton_, &TPagerCaptionBar::CloseClick, "Close");
  make(maxButton_, &TPagerCaptionBar::MaxClick, "Maximize");
  make(minButton_, &TPagerCaptionBar::MinClick, "Minimize");

  const TCaptionButtonPlaces places = CaptionButtonPlaces(pager_.Metrics());
  const std::array<std::pair<TAdvGlowButton*, TRect>, 3> buttons{
      {{closeButton_, places.Close}, {maxButton_, places.Maximize}, {minButton_, places.Minimize}}};
  for (auto& [button, place] : buttons) {
    button->Appearance()->Assign(&pager_.CurrentStyler()->GlowButtonAppearance());
    button->SetBounds(place.Left, place.Top, place.Width(), place.Height());
  }
  // The title keeps clear of the buttons: with a pager 800 wide and the minimise button at 700,
  // the indent becomes at least 100.
  caption.RightIndent = std::max(caption.RightIndent, pager_.Width() - places.Minimize.Left);
  if (RebuildGlyphs) DrawGlyphs();
  // Index i matches the order in which DrawGlyphs adds the glyphs: close 0, maximise or restore 1,
  // minimise 2.
  for (int i = 0; i < 3; ++i) {
    TAdvGlowButton* b = buttons[i].first;
    b->SetImages(glyphs_.get());
    b->SetImageIndex(i);
    b->SetVisible(true);
    b->BringToFront();
  }
  // All three stay visible; a button missing from the wanted set only shows disabled.
  closeButton_->SetEnabled(wanted.Contains(cbClose));
  minButton_->SetEnabled(wanted.Contains(cbMinimize));
  maxButton_->SetEnabled(wanted.Contains(cbMaximize));
}

void TPagerCaptionBar::ApplyStyler() {
  for (TAdvGlowButton* b : {closeButton_, maxButton_, minButton_})
    if (b) {
      b->Appearance()->Assign(&pager_.CurrentStyler()->GlowButtonAppearance());
      b->Invalidate();
    }
}

void TPagerCaptionBar::DrawGlyphs() {
  // The list is made once and then refilled on every rebuild.
  if (!glyphs_) {
    glyphs_ = std::make_unique<TCustomImageList>(nullptr);
    glyphs_->SetSize(kGlyphSize, kGlyphSize);
  }
  glyphs_->Clear();
  const TColor ink = pager_.CurrentStyler()->PagerCaption().Values().TextColor;
  const TCustomForm* form = pager_.OwningForm();
  // Any state other than normal, minimised included, gets the restore glyph.
  const bool restore = form && form->WindowState() != wsNormal;
  glyphs_->AddMasked(*GlyphBitmap(ink, kCloseGlyph), kGlyphMask);
  glyphs_->AddMasked(restore ? *GlyphBitmap(ink, kRestoreLines, kRestoreOutline)
                             : *GlyphBitmap(ink, kMaximizeLines, kMaximizeOutline),
                     kGlyphMask);
  glyphs_->AddMasked(*GlyphBitmap(ink, kMinimizeGlyph), kGlyphMask);
}

void TPagerCaptionBar::CloseClick(TObject* Sender) {
  // Each click handler gives the pager's event the first say; the default action runs only without
  // one.
  if (pager_.OnCloseButtonClick) {
    pager_.OnCloseButtonClick(Sender);
    return;
  }
  if (TCustomForm* form = pager_.OwningForm()) form->Close();
}

void TPagerCaptionBar::MaxClick(TObject* Sender) {
  if (pager_.OnMaxButtonClick) {
    pager_.OnMaxButtonClick(Sender);
    return;
  }
  ToggleMaximized();
}

void TPagerCaptionBar::MinClick(TObject* Sender) {
  if (pager_.OnMinButtonClick) {
    pager_.OnMinButtonClick(Sender);
    return;
  }
  if (Application) Application->Minimize();
}

// Through the form's system command, so that a form that may not be
// maximised (no maximise box) stays as it is.
void TPagerCaptionBar::ToggleMaximized() {
  TCustomForm* form = pager_.OwningForm();
  if (!form) return;
  // Perform can free the form and the pager with it; the token shows whether the bar may still
  // touch them.
  const auto alive = pager_.AliveToken();
  form->Perform(WM_SYSCOMMAND, form->WindowState() == wsNormal ? SC_MAXIMIZE : SC_RESTORE, 0);
  if (!IsAlive(alive)) return;
  // The middle glyph switches between maximise and restore.
  UpdateButtons(true);
}

bool TPagerCaptionBar::Press(TMouseButton Button, TShiftState Shift, TPoint At) {
  // A press outside a visible caption band is not the caption's and goes on to the pager.
  if (!pager_.Caption().Visible() || !pager_.CaptionRect().Contains(At)) return false;
  if (Button == mbRight) {
    // The menu opens only when the pager's direct parent is a form, but the right press is taken
    // either way; a zero command means the menu was dismissed.
    if (auto* form = dynamic_cast<TCustomForm*>(pager_.Parent()))
      if (const int command = TrackSystemMenu(*form, pager_.ClientToScreen(At)); command != 0)
        form->Perform(WM_SYSCOMMAND, command, 0);
    return true;
  }
  // Double clicks are left to DoubleClick, and a pager that may not move leaves the press to
  // others.
  if (!pager_.CanMove || Shift.Contains(ssDouble)) return false;
  if (TCustomForm* form = pager_.OwningForm()) {
    // The capture is let go before the desktop's move loop starts, so no control keeps the mouse
    // while the form moves.
    if (Application) Application->Windows().SetCaptureControl(nullptr);
    form->Perform(WM_SYSCOMMAND, kCaptionMove, 0);
  }
  return true;
}

void TPagerCaptionBar::DoubleClick(TPoint At) {
  if (pager_.Caption().Visible() && pager_.CaptionRect().Contains(At) && pager_.CaptionButtons().Contains(cbMaximize))
    ToggleMaximized();
}

void TPagerCaptionBar::Paint(TCanvas& C) {
  const TAdvPageCaption& caption = pager_.Caption();
  if (caption.Visible()) {
    const TRect r = pager_.CaptionRect();
    const TVistaTextBackground& look = pager_.CurrentStyler()->PagerCaption();
    const TVistaTextBackgroundValues& v = look.Values();
    // The band and the title are drawn off screen and copied onto C in one step.
    TBitmap bar(r.Width(), r.Height());
    TCanvas& bc = *bar.Canvas();
    DrawToolBarFace(bc, {r.Left, r.Top, r.Right, r.Bottom + 1}, v.Color, v.ColorTo, v.ColorMirror, v.ColorMirrorTo,
                    v.Gradient, v.GradientMirror, v.BorderColor, false);
    // The title starts after the tab groups that reach into the band.
    TRect text{r.Left + caption.Indent(), r.Top, r.Right - caption.RightIndent, r.Bottom};
    // A hidden group's rect has both edges negative. groupsRight becomes the rightmost group edge,
    // and the title starts there instead of at the indent: a group ending at 240 puts the title's
    // left at 240.
    int groupsRight = -1;
    for (int g = 0; g < pager_.TabGroups().Count(); ++g)
      if (const TRect G = pager_.GroupRect(g); G.Left >= 0 || G.Right >= 0) groupsRight = std::max(groupsRight, G.Right);
    if (groupsRight >= 0) text.Left = groupsRight;
    TFont font;
    font.Assign(&look.Font());
    font.SetColor(v.TextColor);
    DrawToolBarText(bc, taCenter, text, pager_.AntiAlias(), pager_.Enabled(), font, caption.Caption());
    bar.EndPainting();
    C.Draw(r.Left, r.Top, &bar);
  }
  if (caption.Visible() && !pager_.CaptionButtons().Empty())
    if (const TCustomForm* form = pager_.OwningForm(); form && form->WindowState() != lastWindowState_) {
      lastWindowState_ = form->WindowState();
      UpdateButtons(true);
    }
}

void TPagerCaptionBar::PaintFrameCorners(TCanvas& C) {
  // They continue the rounded outline an Office form draws itself.
  if (IsVistaOrLater() || !dynamic_cast<const TAdvToolBarForm*>(pager_.Parent())) return;
  TColor ink = pager_.CurrentStyler()->CaptionAppearance().Values().CaptionTextColor;
  // A white caption text colour is drawn as black instead.
  if (ink == clWhite) ink = clBlack;
  C.Pen()->SetColor(ink);
  C.Pen()->SetWidth(1);
  const int w = pager_.Width();
  // Four lines for each top corner; the right-hand ones mirror the left using the pager's width w.
  const std::array<TGlyphLine, 8> lines{{{{0, 0}, {7, 0}},
                                         {{0, 1}, {4, 1}},
                                         {{1, 1}, {1, 4}},
                                         {{0, 0}, {0, 7}},
                                         {{w - 7, 0}, {w, 0}},
                                         {{w - 4, 1}, {w, 1}},
                                         {{w - 2, 1}, {w - 2, 4}},
                                         {{w - 1, 0}, {w - 1, 7}}}};
  DrawLines(C, lines);
}
