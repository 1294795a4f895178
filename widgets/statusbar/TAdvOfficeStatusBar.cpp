/*
 * Implements an Office-styled status bar that shows either one simple markup text or a row of
 * panels. Each panel has its own style: text, markup, time, date, lock keys, images, animation,
 * progress or owner-drawn. A timer drives Tick, which rewrites time, date and lock texts, advances
 * animations and repaints blinking markup on the counter's turns. Painting takes colours from the
 * assigned styler, or from a fallback styler when none is assigned. Mouse handling tracks the hot
 * and down button panel and hit-tests anchors by laying out the same markup in measure-only mode.
 * Hints are routed through a shared Office hint object.
 */
#include "TAdvOfficeStatusBar.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "HtmlAnchor.h"
#include "IHtmlPictureContainer.h"
#include "PanelText.h"
#include "RenderHtml.h"
#include "StatusPanelGeometry.h"
#include "core/DateTime.h"
#include "core/TStringList.h"
#include "draw/OfficeColors.h"
#include "draw/OfficeGradients.h"
#include "draw/IOfficeFormFrame.h"
#include "draw/TCustomAdvOfficeStatusBarStyler.h"
#include "graphics/SystemFonts.h"
#include "hint/TAdvHintInfo.h"
#include "os/IShell.h"
#include "os/SystemInfo.h"
#include "picture/TGDIPPicture.h"
#include "picture/TPictureContainer.h"
#include "ui/Messages.h"
#include "ui/TAction.h"
#include "ui/TApplication.h"
#include "ui/TCustomForm.h"
#include "ui/TCustomImageList.h"
#include "ui/THintInfo.h"

namespace {

// Colour used for the text of disabled panels, in place of the look's text colour.
constexpr TColor kDisabledText = 0x808080;
// The room the size grip takes at the bar's right.
constexpr int kGripRoom = 15;

// Finds an opening BLINK tag in any letter case. It copies and upper-cases the whole text, and
// Tick calls it only on the counter's turns.
bool HasBlink(const std::string& Text) {
  std::string upper(Text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper.find("<BLINK") != std::string::npos;
}

// The bar's picture container as the markup asks it for pictures.
class TContainerPictures : public IHtmlPictureContainer {
 public:
  explicit TContainerPictures(const TPictureContainer* Container) : container_(Container) {}
  // A null container finds no picture, so markup renders without named pictures while the bar has
  // no container.
  TGraphic* FindPicture(std::string_view Name) const override {
    return container_ ? container_->FindPicture(Name) : nullptr;
  }

 private:
  const TPictureContainer* container_;
};

// Fills R with the status bar's two halves of a look.
void FillPanel(TCanvas& C, const TRect& R, TColor Color, TColor ColorTo, TColor Mirror, TColor MirrorTo) {
  // A base colour of clNone skips the fill and leaves what lies behind. An empty rectangle draws
  // nothing.
  if (Color == clNone || R.Width() <= 0 || R.Height() <= 0) return;
  // Without a mirror colour, the whole rectangle is one gradient. Otherwise the halves split at
  // the integer middle: for R with top 0 and height 19, the split falls at row 9.
  if (Mirror == clNone) {
    DrawStatusPanelStepGradient(C, Color, ColorTo, 128, R, false);
    return;
  }
  const int middle = R.Top + R.Height() / 2;
  DrawStatusPanelStepGradient(C, Color, ColorTo, 128, {R.Left, R.Top, R.Right, middle}, false);
  DrawStatusPanelStepGradient(C, Mirror, MirrorTo, 128, {R.Left, middle, R.Right, R.Bottom}, false);
}

}  // namespace

// Sets the defaults: docked at the bottom, 19 pixels high, double-buffered, using its own font set
// from the system hint font. The timer is started only when an Application exists.
TAdvOfficeStatusBar::TAdvOfficeStatusBar(TComponent* AOwner)
    : TCustomControl(AOwner),
      fallbackStyler_(std::make_unique<TCustomAdvOfficeStatusBarStyler>(nullptr)),
      panelHint_(std::make_unique<TAdvHintInfo>()) {
  fallbackStyler_->SetName("InternalStyler");
  SetAlign(alBottom);
  SetBounds(Left(), Top(), Width(), 19);
  DoubleBuffered = true;
  SetParentFont(false);
  AssignSystemHintFont(*Font());
  if (Application)
    timer_ = Application->StartTimer(TickInterval, [this] { Tick(); }, AliveToken());
}

// Stops the timer and removes the bar from its styler's control list, so neither can call back
// into the bar after it is freed.
TAdvOfficeStatusBar::~TAdvOfficeStatusBar() {
  Destroying();
  if (timer_ && Application) Application->StopTimer(timer_);
  if (auto* s = styler_.Get()) s->RemoveControl(this);
}

// --- panels ---------------------------------------------------------------------------

TAdvOfficeStatusPanel& TAdvOfficeStatusBar::AddPanel() {
  // Panels are held by unique_ptr, so the reference captured by the text callback stays valid when
  // the vector grows.
  panels_.push_back(std::make_unique<TAdvOfficeStatusPanel>());
  TAdvOfficeStatusPanel& p = *panels_.back();
  p.OnChange = [this] { PanelChanged(); };
  p.OnTextChanged = [this, &p] { TextChanged(p); };
  Invalidate();
  return p;
}

// Indices out of range are ignored. The hot and down indices are reset because every later panel
// shifts down by one.
void TAdvOfficeStatusBar::DeletePanel(int Index) {
  if (Index < 0 || Index >= PanelCount()) return;
  panels_.erase(panels_.begin() + Index);
  hotPanel_ = downPanel_ = -1;
  Invalidate();
}

// Turning this off keeps the current font and does not repaint. Turning it on reloads the system
// hint font.
void TAdvOfficeStatusBar::SetUseSystemFont(bool Value) {
  if (useSystemFont_ == Value) return;
  useSystemFont_ = Value;
  if (!Value) return;
  SetParentFont(false);
  AssignSystemHintFont(*Font());
  Invalidate();
}

void TAdvOfficeStatusBar::SetStretchPanel(int Value) {
  if (stretchPanel_ == Value) return;
  stretchPanel_ = Value;
  Invalidate();
}

void TAdvOfficeStatusBar::SetSimplePanel(bool Value) {
  if (simplePanel_ == Value) return;
  simplePanel_ = Value;
  // The panels' hot and down looks do not outlive a change of what shows.
  hotPanel_ = downPanel_ = -1;
  Invalidate();
}

void TAdvOfficeStatusBar::SetSimpleText(const std::string& Value) {
  if (simpleText_ == Value) return;
  simpleText_ = Value;
  Invalidate();
}

void TAdvOfficeStatusBar::SetImages(TCustomImageList* Value) {
  images_ = Value;
  Invalidate();
}

void TAdvOfficeStatusBar::SetDisabledImages(TCustomImageList* Value) {
  disabledImages_ = Value;
  Invalidate();
}

// The raw id is kept next to the guarded pointer so that Notification can still match the
// container after its guarded pointer reads as gone.
void TAdvOfficeStatusBar::SetPictureContainer(TPictureContainer* Value) {
  if (pictureContainer_ == Value) return;
  if (TPictureContainer* old = pictureContainer_.Get()) old->RemoveFreeNotification(this);
  pictureContainer_ = Value;
  pictureContainerId_ = Value;
  if (Value) Value->FreeNotification(this);
  Invalidate();
}

// Autosizes the panel first. If its width is unchanged, the loop finds the panel's index by
// address and repaints only that panel's rectangle.
void TAdvOfficeStatusBar::TextChanged(TAdvOfficeStatusPanel& Panel) {
  const int width = Panel.Width();
  AutoSizePanel(Panel);
  if (Panel.Width() != width) return;  // the width's change repainted the bar
  for (int i = 0; i < PanelCount(); ++i)
    if (&Panels(i) == &Panel) InvalidateRect(PanelRect(i), false);
}

void TAdvOfficeStatusBar::AutoSizePanel(TAdvOfficeStatusPanel& Panel) {
  // Skipped while loading; Loaded sizes every panel once loading ends.
  if (!Panel.AutoSize() || ComponentState().Contains(csLoading)) return;
  TCanvas& c = *Canvas();
  switch (Panel.Style()) {
    case psHTML: {
      c.Font()->Assign(Font());
      THtmlRenderOptions o;
      o.MeasureOnly = true;
      o.Images = Images();
      const TContainerPictures pictures(PictureContainer());
      o.Pictures = &pictures;
      // Measures without drawing, in a 1000 x 100 rectangle, and adds 10 pixels. For example,
      // markup 84 pixels wide gives a width of 94, unless MinWidth is larger.
      const THtmlRenderResult r = RenderHtml(c, Panel.Text(), {0, 0, 1000, 100}, o);
      Panel.SetWidth(std::max(Panel.MinWidth(), r.Width + 10));
      return;
    }
    case psText:
    case psTime:
    case psDate:
    case psNumLock:
    case psCapsLock:
    case psScrollLock:
    case psImage: {
      std::string text = Panel.Text();
      // Lock panels are sized for their label whether the key is on or off, so Tick's toggling of
      // the text does not change the width.
      if (Panel.Style() == psNumLock) text = "NUM";
      if (Panel.Style() == psCapsLock) text = "CAP";
      if (Panel.Style() == psScrollLock) text = "SCRL";
      int image = 0;
      if (Panel.Style() == psImage && Images()) image = Images()->Width();
      // Adds 12 pixels, plus the image list's width for image panels. For example, text 40 with
      // 16-pixel images gives 68. Styles not listed here keep their width.
      Panel.SetWidth(std::max(Panel.MinWidth(), MeasurePanelText(c, AntiAlias, *Font(), text) + image + 12));
      return;
    }
    default: return;
  }
}

// --- styler -------------------------------------------------------------------------------

TCustomAdvOfficeStatusBarStyler* TAdvOfficeStatusBar::CurrentStyler() const {
  // Never null: the fallback stands in while no styler is assigned.
  TCustomAdvOfficeStatusBarStyler* s = styler_.Get();
  return s ? s : fallbackStyler_.get();
}

void TAdvOfficeStatusBar::SetStyler(TCustomAdvOfficeStatusBarStyler* Value) {
  // An unchanged non-null styler is ignored. The old styler drops the bar from its list and its
  // free notification before the new styler adds both.
  if (Value && styler_ == Value) return;
  if (auto* old = styler_.Get()) {
    old->RemoveControl(this);
    old->RemoveFreeNotification(this);
  }
  styler_ = Value;
  stylerId_ = Value;
  if (Value) {
    Value->AddControl(this);
    Value->FreeNotification(this);
  }
  Invalidate();
}

// Matched by the raw id, since the guarded pointer of a styler being released may already read as
// gone.
void TAdvOfficeStatusBar::StatusBarStylerReleased(TCustomAdvOfficeStatusBarStyler* Styler) {
  if (Styler == stylerId_) DropStyler();
}

void TAdvOfficeStatusBar::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == stylerId_) DropStyler();
  // A freed picture container reads as gone already; its pictures leave
  // the panels.
  if (AComponent == pictureContainerId_) {
    pictureContainer_.Reset();
    pictureContainerId_ = nullptr;
    Invalidate();
  }
}

void TAdvOfficeStatusBar::DropStyler() {
  // The styler is going away and clears its registry itself.
  styler_.Reset();
  stylerId_ = nullptr;
  Invalidate();
}

// --- geometry and timer ---------------------------------------------------------------------

TRect TAdvOfficeStatusBar::PanelRect(int Index) const {
  // Rebuilds every panel's rectangle on each call and returns the one asked for. An index out of
  // range gives an empty rectangle.
  if (Index < 0 || Index >= PanelCount()) return {};
  std::vector<int> widths;
  for (const auto& p : panels_) widths.push_back(p->Width());
  return PanelRects(widths, stretchPanel_, Width(), Height())[Index];
}

int TAdvOfficeStatusBar::PanelAt(TPoint P) const {
  // No panel is found under the simple text, on row 0, or at or below the bar's height. A panel's
  // Right is exclusive, so a point at that x belongs to the next panel.
  if (simplePanel_ || P.Y <= 0 || P.Y >= Height()) return -1;
  for (int i = 0; i < PanelCount(); ++i)
    if (const TRect r = PanelRect(i); P.X >= r.Left && P.X < r.Right) return i;
  return -1;
}

const statusbar::TVistaBackgroundValues& TAdvOfficeStatusBar::PanelLook(int Index) const {
  const TCustomAdvOfficeStatusBarStyler& s = *CurrentStyler();
  // Each panel takes the styler's dark or light appearance, chosen by its AppearanceStyle.
  return Panels(Index).AppearanceStyle() == psDark ? s.PanelAppearanceDark().Values()
                                                   : s.PanelAppearanceLight().Values();
}

TRect TAdvOfficeStatusBar::ContentRect(int Index) const {
  // Only the last panel leaves room for the grip. Any border colour other than clNone takes a row
  // off the top and the bottom.
  const bool grip = Index == PanelCount() - 1 && GripShows();
  return PanelContentRect(PanelRect(Index), CurrentStyler()->BorderColor() != clNone, grip ? kGripRoom : 0);
}

TRect TAdvOfficeStatusBar::SimpleTextRect() const {
  // The simple text sits 3 pixels inside the bar and reaches down to row H - 1.
  return {3, 3, Width() - 3 - (GripShows() ? kGripRoom : 0), Height() - 1};
}

TRect TAdvOfficeStatusBar::MarkupRect(int Index) const {
  const TRect c = ContentRect(Index);
  const TAdvOfficeStatusPanel& p = Panels(Index);
  // The markup offsets shift only the left and top edges; the right and bottom stay at the
  // content's edges.
  return {c.Left + p.HTMLOffsetX(), c.Top + p.HTMLOffsetY(), c.Right, c.Bottom};
}

bool TAdvOfficeStatusBar::GripShows() const {
  // The grip shows only when SizeGrip is on and the bar sits directly on a form that is sizeable
  // and not maximized.
  const auto* form = dynamic_cast<const TCustomForm*>(Parent());
  return SizeGrip && form && (form->BorderStyle() == bsSizeable || form->BorderStyle() == bsSizeToolWin) &&
         form->WindowState() != wsMaximized;
}

void TAdvOfficeStatusBar::Tick() {
  if (ComponentState().Contains(csDestroying)) return;
  const auto alive = AliveToken();
  // The counter runs from 1 to 10 and then wraps to 0, so it passes 5 and 10 once in each cycle of
  // 11 ticks. Blinking text shows at 6 through 10.
  ++tick_;
  if (tick_ > 10) tick_ = 0;
  // Without an Application, the clock reads a default-constructed time.
  const TSystemTime now = Application ? Application->WallClock().Now() : TSystemTime{};
  if (simplePanel_ && (tick_ == 5 || tick_ == 10) && HasBlink(simpleText_)) Invalidate();
  // The loop stops when the alive token expires, for example because a panel's SetText led to the
  // bar being freed.
  for (int i = 0; i < PanelCount() && !alive.expired(); ++i) {
    TAdvOfficeStatusPanel& p = Panels(i);
    switch (p.Style()) {
      case psHTML:
        // Blinking text shows while the counter is above 5: repaint on the
        // turns.
        if ((tick_ == 5 || tick_ == 10) && HasBlink(p.Text())) InvalidateRect(PanelRect(i), false);
        break;
      case psTime: p.SetText(FormatDateTime(p.TimeFormat().empty() ? "tt" : p.TimeFormat(), now)); break;
      case psDate: p.SetText(FormatDateTime(p.DateFormat().empty() ? "ddddd" : p.DateFormat(), now)); break;
      case psNumLock:
      case psCapsLock:
      case psScrollLock: {
        const uint16_t key = p.Style() == psNumLock ? VK_NUMLOCK : p.Style() == psCapsLock ? VK_CAPITAL : VK_SCROLL;
        // The key state's low bit is the toggle state. When the key is off, the panel's text is
        // empty.
        const bool on = Application && (Application->Windows().GetKeyState(key) & 1);
        p.SetText(on ? (p.Style() == psNumLock ? "NUM" : p.Style() == psCapsLock ? "CAP" : "SCRL") : "");
        break;
      }
      case psAnimation:
        // Advances a frame when the counter is a multiple of AnimationDelay + 1, computed in 64
        // bits. With delay 2, frames advance at counter 0, 3, 6 and 9; because the counter wraps
        // after 10, the gap from 9 back to 0 is two ticks.
        if (TCustomImageList* frames = p.AnimationImages(); frames && frames->Count() > 0 && p.Animated() &&
                                                            tick_ % (int64_t{p.AnimationDelay()} + 1) == 0) {
          // Wraps back to frame 0 after the last frame.
          p.AnimationFrame = (p.AnimationFrame + 1) % frames->Count();
          InvalidateRect(PanelRect(i), false);
        }
        break;
      default: break;
    }
  }
}

void TAdvOfficeStatusBar::Loaded() {
  // Ticks first so that time, date and lock panels have their text before autosizing measures it.
  TCustomControl::Loaded();
  Tick();
  for (auto& p : panels_) AutoSizePanel(*p);
}

// --- painting ---------------------------------------------------------------------------------

void TAdvOfficeStatusBar::Paint() {
  TCanvas& c = *Canvas();
  const TCustomAdvOfficeStatusBarStyler& s = *CurrentStyler();
  const int W = Width(), H = Height();
  // The simple text always takes the light appearance and fills the whole client area, with its
  // text colour applied to the canvas font.
  if (simplePanel_) {
    const statusbar::TVistaBackgroundValues& v = s.PanelAppearanceLight().Values();
    FillPanel(c, {0, 0, W, H}, v.Color, v.ColorTo, v.ColorMirror, v.ColorMirrorTo);
    c.Font()->Assign(Font());
    c.Font()->SetColor(v.TextColor);
    THtmlRenderOptions o;
    o.Images = Images();
    const TContainerPictures pictures(PictureContainer());
    o.Pictures = &pictures;
    o.AnchorColor = URLColor;
    o.ShadowColor = 0x808080;
    o.BlinkOn = tick_ > 5;
    RenderHtml(c, simpleText_, SimpleTextRect(), o);
  } else {
    // Only the panels the repaint reaches (a clock tick: its own).
    const TRect clip = c.ClipRect();
    for (int i = 0; i < PanelCount(); ++i)
      if (const TRect r = PanelRect(i); clip.Intersects(r)) PaintPanel(i, r);
  }

  if (GripShows()) {
    // The grip occupies 15 pixels ending 3 in from the right. With H 19, b is 18 and the dot rows
    // lie at 14, 10 and 6, holding 3, 2 and 1 dots.
    const TRect g{W - 18, 0, W - 3, H - 1};
    const int b = H - 1;
    const TPoint dots[] = {{5, b - 4}, {9, b - 4}, {13, b - 4}, {9, b - 8}, {13, b - 8}, {13, b - 12}};
    // The dots are the dark look's colour blended halfway with white.
    const TColor shade = BlendColor(s.PanelAppearanceDark().Values().Color, clWhite, 50);
    // Each dot with a white highlight one pixel up and left.
    for (const auto& [colour, shift] : {std::pair{shade, 0}, std::pair{TColor{clWhite}, -1}}) {
      c.Brush()->SetColor(colour);
      for (TPoint d : dots) c.FillRect(TRect::Bounds(g.Left + d.X + shift, d.Y + shift, 2, 2));
    }
  }

  // The frame: left, bottom and right in the border colour, the top
  // lighter (without a border colour, white: clNone blends as white).
  const TColor border = s.BorderColor();
  c.Pen()->SetWidth(1);
  if (border != clNone) {
    c.Pen()->SetColor(border);
    c.MoveTo(0, 0);
    c.LineTo(0, H - 1);
    c.LineTo(W - 1, H - 1);
    c.LineTo(W - 1, 0);
  }
  c.Pen()->SetColor(BlendColor(border, clWhite, 80));
  c.MoveTo(0, 0);
  c.LineTo(W, 0);

  // Before Vista the Office form's rounded shape cuts its bottom corners
  // here: the bar finishes its outline.
  if (const auto* frame = dynamic_cast<const IOfficeFormFrame*>(Parent()); frame && !IsVistaOrLater()) {
    // The corner colour is the border colour, or the form's outline colour when there is no border
    // colour; white is turned to black.
    TColor corner = border != clNone ? border : frame->OutlineColor();
    if (corner == clWhite) corner = clBlack;
    c.Pen()->SetColor(corner);
    const TPoint lines[][2] = {{{0, H - 7}, {0, H}},         {{1, H - 4}, {1, H}},         {{0, H - 1}, {7, H - 1}},
                               {{1, H - 2}, {4, H - 2}},     {{W - 1, H - 7}, {W - 1, H}}, {{W - 2, H - 4}, {W - 2, H}},
                               {{W - 1, H - 1}, {W - 8, H - 1}}, {{W - 1, H - 2}, {W - 5, H - 2}}};
    for (const auto& [from, to] : lines) {
      c.MoveTo(from.X, from.Y);
      c.LineTo(to.X, to.Y);
    }
  }

  // With a border colour, the top row is drawn in it last, over the lighter line drawn above and
  // over the corner lines.
  if (border != clNone) {
    c.Pen()->SetColor(border);
    c.MoveTo(0, 0);
    c.LineTo(W, 0);
  }
}

void TAdvOfficeStatusBar::PaintPanel(int Index, const TRect& Span) {
  TRect P = Span;
  // Empty spans are skipped.
  if (P.Width() <= 0 || P.Height() <= 0) return;
  const TCustomAdvOfficeStatusBarStyler& s = *CurrentStyler();
  // A border colour shrinks the panel by a row at the top and bottom, as ContentRect does.
  if (s.BorderColor() != clNone) P = {P.Left, P.Top + 1, P.Right, P.Bottom - 1};
  TAdvOfficeStatusPanel& panel = Panels(Index);
  const statusbar::TVistaBackgroundValues& v = PanelLook(Index);
  // Hot and down looks apply only to button panels, and down wins over hot.
  const bool down = panel.Button() && Index == downPanel_;
  const bool hot = panel.Button() && Index == hotPanel_ && !down;
  const TColor color = down ? v.ColorDown : hot ? v.ColorHot : v.Color;
  const TColor colorTo = down ? v.ColorDownTo : hot ? v.ColorHotTo : v.ColorTo;
  const TColor mirror = down ? v.ColorMirrorDown : hot ? v.ColorMirrorHot : v.ColorMirror;
  const TColor mirrorTo = down ? v.ColorMirrorDownTo : hot ? v.ColorMirrorHotTo : v.ColorMirrorTo;
  const TColor frame = down ? v.BorderColorDown : hot ? v.BorderColorHot : v.BorderColor;
  const TColor text = down ? v.TextColorDown : hot ? v.TextColorHot : v.TextColor;

  TCanvas& c = *Canvas();
  // Panels after the first start their fill 2 pixels in, leaving the two separator columns drawn
  // below.
  const TRect fill{Index == 0 ? P.Left : P.Left + 2, P.Top, P.Right, P.Bottom};
  FillPanel(c, fill, color, colorTo, mirror, mirrorTo);
  if (frame != clNone) {
    c.Brush()->SetStyle(bsClear);
    c.Pen()->SetColor(frame);
    c.Rectangle(P.Left, P.Top, P.Right, P.Bottom);
    c.Brush()->SetStyle(bsSolid);
  }
  if (Index > 0) {
    // Two separator columns, lightest at the ends, meeting the fill's
    // colour in the middle.
    const int middle = P.Top + P.Height() / 2;
    const TColor c1 = BlendColor(colorTo, clWhite, 70);
    const TColor c2 = BlendColor(colorTo, clWhite, 50), c3 = BlendColor(colorTo, clWhite, 10);
    DrawStatusPanelStepGradient(c, c1, colorTo, 40, {P.Left, P.Top, P.Left + 1, middle}, false);
    DrawStatusPanelStepGradient(c, colorTo, c1, 40, {P.Left, middle, P.Left + 1, P.Bottom}, false);
    DrawStatusPanelStepGradient(c, c2, c3, 40, {P.Left + 1, P.Top, P.Left + 2, middle}, false);
    DrawStatusPanelStepGradient(c, c3, c2, 40, {P.Left + 1, middle, P.Left + 2, P.Bottom}, false);
  }
  const TRect C = ContentRect(Index);
  // A content area too small to draw in stops here, before both the panel content and owner
  // drawing.
  if (C.Width() <= 0 || C.Height() <= 0) return;
  TFont font;
  font.Assign(Font());
  font.SetStyle(v.TextStyle);
  font.SetColor(panel.Enabled() ? text : kDisabledText);
  // Owner drawing receives the panel's full span, not the content rectangle, after the background,
  // frame and separators are painted.
  if (panel.Style() == psOwnerDraw && OnDrawPanel) {
    OnDrawPanel(this, &panel, Span);
    return;
  }
  PaintPanelContent(Index, C, font);
}

void TAdvOfficeStatusBar::PaintPanelContent(int Index, const TRect& C, const TFont& Font) {
  TAdvOfficeStatusPanel& Panel = Panels(Index);
  TCanvas& c = *Canvas();
  const bool enabled = Panel.Enabled();
  // Returns the width drawn, or 0 when the list is missing or the index is out of range. Images
  // are centred vertically. A disabled panel draws from DisabledImages when set; otherwise it
  // draws from List with Draw's enabled flag false.
  auto drawImage = [&](TCustomImageList* List, int Index, int X) {
    if (!List || Index < 0 || Index >= List->Count()) return 0;
    TCustomImageList* from = !enabled && DisabledImages() ? DisabledImages() : List;
    from->Draw(&c, X, C.Top + (C.Height() - from->Height()) / 2, Index, enabled || from == DisabledImages());
    return from->Width();
  };
  auto text = [&](const TRect& R, TPanelEllipsis Ellipsis = peEnd) {
    DrawPanelText(c, Panel.Alignment(), Ellipsis, AntiAlias, enabled, Font, Panel.Text(), R);
  };
  switch (Panel.Style()) {
    case psHTML: {
      // The canvas font carries the panel's style and colour, so the markup starts from them.
      c.Font()->Assign(&Font);
      THtmlRenderOptions o;
      o.Images = Images();
      const TContainerPictures pictures(PictureContainer());
      o.Pictures = &pictures;
      o.AnchorColor = URLColor;
      o.ShadowColor = 0x808080;
      o.BlinkOn = tick_ > 5;
      RenderHtml(c, Panel.Text(), MarkupRect(Index), o);
      return;
    }
    case psEllipsText:
    case psFileEllipsText: {
      TRect r = C;
      // Left-aligned text gets a 2-pixel indent. File-path panels pass pePath and the others
      // peEnd.
      if (Panel.Alignment() == taLeftJustify) r.Left += 2;
      text(r, Panel.Style() == psFileEllipsText ? pePath : peEnd);
      return;
    }
    case psImage: {
      const int w = drawImage(Images(), Panel.ImageIndex(), C.Left + 2);
      // Text starts 2 pixels after the image, or at C.Left + 2 when no image was drawn.
      text({C.Left + 2 + w + (w ? 2 : 0), C.Top, C.Right, C.Bottom});
      return;
    }
    case psImageList: {
      int x = C.Left;
      // Images go left to right with 2-pixel gaps. An index that draws nothing still advances x by
      // 2.
      for (int index : Panel.ImageIndexes()) x += drawImage(Images(), index, x) + 2;
      return;
    }
    case psAnimation: {
      // A stopped animation shows frame 0.
      const int w = drawImage(Panel.AnimationImages(), Panel.Animated() ? Panel.AnimationFrame : 0, C.Left + 2);
      text({C.Left + 2 + w + (w ? 2 : 0), C.Top, C.Right, C.Bottom});
      return;
    }
    case psProgress: PaintProgress(Panel, C, Font); return;
    default: text({C.Left + 2, C.Top, C.Right - 2, C.Bottom}); return;
  }
}

void TAdvOfficeStatusBar::PaintProgress(const TAdvOfficeStatusPanel& Panel, const TRect& Area, const TFont& Font) {
  TCanvas& c = *Canvas();
  const TProgressValues& v = Panel.Progress().Values();
  TRect G = Area;
  // A background of clNone leaves the panel's fill showing behind the gauge.
  if (v.BackGround != clNone) {
    c.Brush()->SetColor(v.BackGround);
    c.FillRect(G);
  }
  if (v.ShowBorder) {
    c.Brush()->SetStyle(bsClear);
    c.Pen()->SetColor(v.BorderColor);
    c.Rectangle(G.Left, G.Top, G.Right, G.Bottom);
    c.Brush()->SetStyle(bsSolid);
    // The border takes one pixel off each side of the gauge area.
    G = {G.Left + 1, G.Top + 1, G.Right - 1, G.Bottom - 1};
  }
  const int p = GaugePercent(v.Min, v.Max, v.Position);
  struct Level {
    TColor Color, ColorTo;
  };
  const Level levels[] = {{v.Level0Color, v.Level0ColorTo},
                          {v.Level1Color, v.Level1ColorTo},
                          {v.Level2Color, v.Level2ColorTo},
                          {v.Level3Color, v.Level3ColorTo}};
  auto fill = [&](int From, int To, const Level& L) {
    if (To <= From) return;
    const TRect r{From, G.Top, To, G.Bottom};
    if (v.ShowGradient) {
      const int middle = r.Top + r.Height() / 2;
      DrawStatusPanelStepGradient(c, L.ColorTo, L.Color, 40, {r.Left, r.Top, r.Right, middle}, false);
      DrawStatusPanelStepGradient(c, L.Color, L.ColorTo, 40, {r.Left, middle, r.Right, r.Bottom}, false);
    } else {
      c.Brush()->SetColor(L.Color);
      c.FillRect(r);
    }
  };
  const int inner = G.Width();
  // Not smooth: the fill is cut into blocks by 2-pixel gaps every 9 pixels
  // from 8 pixels in, through which what lies behind shows.
  const int saved = c.SaveDC();
  // Example: with G.Left 10 and a fill 30 wide ending at 40, gaps are cut at x 18, 27 and 36.
  if (!v.CompletionSmooth)
    for (int x = G.Left + 8; x < G.Left + GaugeFill(inner, p); x += 9) c.ExcludeClipRect({x, G.Top, x + 2, G.Bottom});
  if (v.Stacked) {
    // Each band ends at the smaller of p and its threshold. For example, p 70 with thresholds 40
    // and 60 fills 0 to 40% in level 0, 40 to 60% in level 1 and 60 to 70% in level 2.
    const int a = std::min(p, v.Level1Perc), b = std::min(p, v.Level2Perc);
    fill(G.Left, G.Left + GaugeFill(inner, a), levels[0]);
    fill(G.Left + GaugeFill(inner, a), G.Left + GaugeFill(inner, b), levels[1]);
    fill(G.Left + GaugeFill(inner, b), G.Left + GaugeFill(inner, p), levels[2]);
  } else {
    // One colour for the whole fill, chosen by the thresholds. Level 3 applies only at 100
    // percent, and only once p has passed both thresholds.
    const int level = p < v.Level1Perc ? 0 : p < v.Level2Perc ? 1 : p > 99 ? 3 : 2;
    fill(G.Left, G.Left + GaugeFill(inner, p), levels[level]);
  }
  // Restoring the DC removes the gap exclusions before the text is drawn, so the label draws
  // across the gaps.
  c.RestoreDC(saved);
  std::string indication;
  if (v.Indication == piPercentage) indication = std::to_string(p) + "%";
  if (v.Indication == piAbsolute) indication = std::to_string(v.Position);
  // The label is centred in the gauge as Prefix, indication, Suffix, then the panel's text. For
  // example, a percentage at 45 reads "45%". Nothing is drawn when the indication and the panel
  // text are both empty, even if a prefix is set.
  if (!indication.empty() || !Panel.Text().empty())
    DrawPanelText(c, taCenter, peEnd, AntiAlias, Panel.Enabled(), Font, v.Prefix + indication + v.Suffix + Panel.Text(),
                  G);
}

// --- mouse -------------------------------------------------------------------------------------

std::string TAdvOfficeStatusBar::AnchorAt(TPoint P) {
  // The simple text is tested with the bar's font. A panel uses that font with its look's text
  // style. Only markup panels can hold anchors.
  TCanvas& c = *Canvas();
  c.Font()->Assign(Font());
  const std::string* text = &simpleText_;
  TRect r = SimpleTextRect();
  if (!simplePanel_) {
    const int i = PanelAt(P);
    if (i < 0 || Panels(i).Style() != psHTML) return {};
    c.Font()->SetStyle(PanelLook(i).TextStyle);
    text = &Panels(i).Text();
    r = MarkupRect(i);
  }
  THtmlRenderOptions o;
  o.MeasureOnly = true;
  o.Hit = P;
  o.Images = Images();
  const TContainerPictures pictures(PictureContainer());
  o.Pictures = &pictures;
  // The very rectangle the text is painted in.
  const THtmlRenderResult res = RenderHtml(c, *text, r, o);
  return res.OverAnchor ? res.Anchor : std::string();
}

void TAdvOfficeStatusBar::SetAnchor(const std::string& Anchor) {
  if (Anchor == anchor_) return;
  // The exit event fires for the old anchor before the enter event fires for the new one. Entering
  // an anchor cancels any hint that is showing when AnchorHint is on.
  const std::string old = anchor_;
  anchor_ = Anchor;
  SetCursor(anchor_.empty() ? crDefault : crHandPoint);
  if (!old.empty() && OnAnchorExit) OnAnchorExit(this, old);
  if (!anchor_.empty()) {
    if (AnchorHint && Application) Application->Hints().CancelHint();
    if (OnAnchorEnter) OnAnchorEnter(this, anchor_);
  }
}

void TAdvOfficeStatusBar::MouseMove(TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  // The base handler may run user code that frees the bar; the alive token ends the method in that
  // case.
  TCustomControl::MouseMove(Shift, X, Y);
  if (!IsAlive(alive)) return;
  const int i = PanelAt({X, Y});
  // Only button panels become hot. Moving to another hot panel, or off one, repaints both and
  // cancels the hint.
  const int hot = i >= 0 && Panels(i).Button() ? i : -1;
  if (hot != hotPanel_) {
    if (hotPanel_ >= 0) InvalidateRect(PanelRect(hotPanel_), false);
    if (hot >= 0) InvalidateRect(PanelRect(hot), false);
    if (Application && hot != hotPanel_) Application->Hints().CancelHint();
    hotPanel_ = hot;
  }
  SetAnchor(AnchorAt({X, Y}));
}

void TAdvOfficeStatusBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (!IsAlive(alive)) return;
  const int i = PanelAt({X, Y});
  // The down state is tracked only for button panels. The click events report any panel index, and
  // -1 off the panels or in simple mode.
  downPanel_ = i >= 0 && Panels(i).Button() ? i : -1;
  if (downPanel_ >= 0) InvalidateRect(PanelRect(downPanel_), false);
  if (Button == mbLeft && OnPanelClick) OnPanelClick(this, i);
  if (Button == mbRight && OnPanelRightClick) OnPanelRightClick(this, i);
  // A click handler may have freed the bar, so the alive token is checked again.
  if (!IsAlive(alive)) return;
  const std::string anchor = AnchorAt({X, Y});
  if (anchor.empty()) return;
  // Web and mail addresses open; everything else is the program's.
  if (IsOpenableAnchor(anchor)) {
    if (Shell) Shell->ShellExecute("open", anchor, "", "", SW_SHOWNORMAL);
  } else if (OnAnchorClick) {
    OnAnchorClick(this, anchor);
  }
}

void TAdvOfficeStatusBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TCustomControl::MouseUp(Button, Shift, X, Y);
  // Only a button panel pressed down gets its up look repainted.
  if (!IsAlive(alive) || downPanel_ < 0) return;
  InvalidateRect(PanelRect(downPanel_), false);
  downPanel_ = -1;
}

void TAdvOfficeStatusBar::DblClick() {
  const auto alive = AliveToken();
  TCustomControl::DblClick();
  if (!IsAlive(alive) || !OnPanelDblClick || !Application) return;
  // The double-click position is read from the cursor's current position.
  OnPanelDblClick(this, PanelAt(ScreenToClient(Application->Windows().CursorPos())));
}

bool TAdvOfficeStatusBar::ExecuteAction(TBasicAction* Action) {
  // Hint actions go to OnHint when it is set and count as handled; anything else goes to the base
  // class.
  if (!dynamic_cast<THintAction*>(Action) || !OnHint) return TCustomControl::ExecuteAction(Action);
  OnHint(this);
  return true;
}

TPersistent* TAdvOfficeStatusBar::PublishedObject(std::string_view Name) const {
  // The hint window reaches the panel hint object by the name "OfficeHint".
  return Name == "OfficeHint" ? panelHint_.get() : TCustomControl::PublishedObject(Name);
}

void TAdvOfficeStatusBar::WndProc(TMessage& M) {
  switch (M.Msg) {
    // Background erasing is reported as done, leaving all drawing to Paint.
    case WM_ERASEBKGND: M.Result = 1; return;
    case CM_SYSFONTCHANGED:
      // Only a bar that follows the system font reloads it. All panels are then resized, since
      // their text widths change.
      if (useSystemFont_) {
        AssignSystemHintFont(*Font());
        for (auto& p : panels_) AutoSizePanel(*p);
        Invalidate();
      }
      break;
    case CM_MOUSELEAVE:
      TCustomControl::WndProc(M);
      // Leaving the bar drops the hot and down looks and the anchor, repainting only if a panel
      // had either look.
      if (hotPanel_ >= 0 || downPanel_ >= 0) Invalidate();
      hotPanel_ = downPanel_ = -1;
      SetAnchor("");
      return;
    case WM_NCHITTEST: {
      TCustomControl::WndProc(M);
      const TPoint p = ScreenToClient(LParamToPoint(M.LParam));
      // The form underneath answers at the bar's right and bottom edges
      // (its sizing corner while the grip shows).
      if (GripShows() && p.X >= Width() - 17 && p.Y >= Height() - 17) M.Result = HTBOTTOMRIGHT;
      else if (p.X >= Width() - 4 || p.Y >= Height() - 4) M.Result = HTTRANSPARENT;
      return;
    }
    case CM_HINTSHOW: {
      auto* info = reinterpret_cast<THintInfo*>(M.LParam);
      const int i = PanelAt(info->CursorPos);
      const bool anchorHint = AnchorHint && !anchor_.empty();
      // A result of 1 cancels the hint: there is neither a panel nor an anchor to show.
      if (i < 0 && !anchorHint) {
        M.Result = 1;
        return;
      }
      // The hint window asks the bar for "OfficeHint" next: the panel's
      // own, or the anchor (of a panel or the simple text) as notes
      // without a title.
      if (anchorHint) {
        const TAdvHintInfo blank;
        panelHint_->Assign(&blank);
        panelHint_->Notes()->SetText(anchor_);
        info->HintStr = anchor_;
        // The anchor hint appears 10 pixels right of and 10 pixels above the cursor, in screen
        // coordinates.
        info->HintPos = ClientToScreen(info->CursorPos + TPoint{10, -10});
      } else {
        panelHint_->Assign(Panels(i).OfficeHint());
      }
      // The hint holds while the cursor stays in this panel, or anywhere in the client area for
      // the simple text's anchor.
      info->CursorRect = i >= 0 ? PanelRect(i) : ClientRect();
      // The hint is cancelled when neither the hint string nor the Office hint has content.
      if (info->HintStr.empty() && panelHint_->IsEmpty()) M.Result = 1;
      return;
    }
    default: break;
  }
  TCustomControl::WndProc(M);
}
