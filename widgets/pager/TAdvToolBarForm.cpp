/*
 * Implements the borderless Office form's window behaviour. CreateParams drops the desktop caption
 * and asks for a drop shadow. Paint draws a rounded outline in the colour OutlineColor takes from
 * the pager children's stylers. WndProc reshapes the window on older systems, fits the maximised
 * size to the monitor's work area, and turns border points into resize zones through HitTestZone.
 * HitTestZone runs the kZoneRules table in order, so the corner rules listed last win over the
 * edge rules before them.
 */
#include "TAdvToolBarForm.h"

#include "TAdvToolBarPager.h"
#include "draw/TCustomAdvToolBarStyler.h"
#include "graphics/TRegion.h"
#include "os/SystemInfo.h"
#include "ui/Messages.h"
#include "ui/TApplication.h"

namespace {

// The same rounding serves the painted outline and the window region on older systems, so the two
// curves agree.
constexpr int kCorner = 18;

// The eight zone rules in order; a later match overrides an earlier one.
struct TZoneRule {
  bool (*Matches)(TPoint P, int W, int H);
  int Code;
};
// Example for a 300 x 200 window: the point (295, 195) matches HTRIGHT (295 > 288), then HTBOTTOM
// (195 > 188), then HTBOTTOMRIGHT (295 > 280 and 195 > 180), and the last match wins. The right
// and bottom strips are 12 pixels deep against 3 on the top and left.
constexpr TZoneRule kZoneRules[] = {
    {[](TPoint P, int, int) { return P.Y < 3; }, HTTOP},
    {[](TPoint P, int, int) { return P.X < 3; }, HTLEFT},
    {[](TPoint P, int W, int) { return P.X > W - 12; }, HTRIGHT},
    {[](TPoint P, int, int H) { return P.Y > H - 12; }, HTBOTTOM},
    {[](TPoint P, int W, int H) { return P.X > W - 20 && P.Y > H - 20; }, HTBOTTOMRIGHT},
    {[](TPoint P, int, int) { return P.X < 20 && P.Y < 20; }, HTTOPLEFT},
    {[](TPoint P, int W, int) { return P.X > W - 20 && P.Y < 20; }, HTTOPRIGHT},
    {[](TPoint P, int, int H) { return P.X < 20 && P.Y > H - 20; }, HTBOTTOMLEFT},
};

}  // namespace

void TAdvToolBarForm::CreateParams(TCreateParams& Params) const {
  TForm::CreateParams(Params);
  // Removing WS_CAPTION and making the window a popup leaves no desktop title bar, while
  // WS_SYSMENU keeps a system menu.
  Params.Style = (Params.Style & ~WS_CAPTION) | WS_POPUP | WS_SYSMENU;
  Params.WindowClassStyle |= CS_DROPSHADOW;
}

void TAdvToolBarForm::CreateHandle() {
  TForm::CreateHandle();
  // The window keeps the parameters it was made with; the single border
  // applies only to a window made again.
  SetBorderStyle(bsSingle);
}

void TAdvToolBarForm::AdjustClientRect(TRect& Rect) const {
  TForm::AdjustClientRect(Rect);
  // On older systems the client area shrinks by one pixel at the top and left and two at the right
  // and bottom.
  if (IsVistaOrLater()) return;
  Rect = {Rect.Left + 1, Rect.Top + 1, Rect.Right - 2, Rect.Bottom - 2};
}

TAdvToolBarPager* TAdvToolBarForm::FirstPager() const {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* pager = dynamic_cast<TAdvToolBarPager*>(Controls(i))) return pager;
  return nullptr;
}

TColor TAdvToolBarForm::OutlineColor() const {
  TColor color = clGray;
  // Each pager child overwrites the colour, so the last one found decides. White is mapped to
  // black after each assignment.
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* pager = dynamic_cast<TAdvToolBarPager*>(Controls(i)))
      color = pager->CurrentStyler()->CaptionAppearance().Values().CaptionTextColor;
    if (color == clWhite) color = clBlack;
  }
  return color;
}

void TAdvToolBarForm::Paint() {
  TForm::Paint();
  TCanvas& c = *Canvas();
  // A clear brush makes RoundRect draw only the outline over the form's background; the solid
  // brush is restored afterwards.
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(OutlineColor());
  c.Pen()->SetWidth(1);
  c.RoundRect(0, 0, Width() - 7, Height() - 7, kCorner, kCorner);
  c.Brush()->SetStyle(bsSolid);
}

int TAdvToolBarForm::HitTestZone(TPoint Client, int W, int H, int Base) {
  int result = Base;
  for (const TZoneRule& rule : kZoneRules)
    if (rule.Matches(Client, W, H)) result = rule.Code;
  return result;
}

void TAdvToolBarForm::WndProc(TMessage& M) {
  switch (M.Msg) {
    case WM_SIZE:
      if (!IsVistaOrLater()) {
        // The pager may move the form only while it is restored, not while it is maximised or
        // minimised.
        if (TAdvToolBarPager* pager = FirstPager()) pager->CanMove = M.WParam == SIZE_RESTORED;
        // The window is clipped to a rectangle inset 3 pixels on each side and rounded by kCorner,
        // rebuilt on every size change.
        const TRegion shape = TRegion::RoundRect({3, 3, Width() - 3, Height() - 3}, kCorner, kCorner);
        SetWindowRgn(&shape);
      }
      break;
    case WM_GETMINMAXINFO: {
      TForm::WndProc(M);
      // Without an application or any monitor, the limits TForm filled in stand.
      if (!Application || Application->Windows().Monitors().empty()) return;
      const TMonitor m = Application->Windows().MonitorFor(BoundsRect());
      const int d = IsVistaOrLater() ? 0 : 3;
      auto* info = reinterpret_cast<TMinMaxInfo*>(M.LParam);
      // Position and size are relative to the monitor's bounds. On older systems d = 3 reaches 3
      // pixels past each work-area edge, matching the 3-pixel inset of the window region; a 1920 x
      // 1040 work area gives 1926 x 1046.
      info->ptMaxPosition = {m.WorkareaRect.Left - m.BoundsRect.Left - d, m.WorkareaRect.Top - m.BoundsRect.Top - d};
      info->ptMaxSize = {m.WorkareaRect.Width() + 2 * d, m.WorkareaRect.Height() + 2 * d};
      return;
    }
    case WM_NCHITTEST:
      TForm::WndProc(M);
      // Zones apply only to a normal window. Otherwise the default result stands, and it is also
      // the Base returned where no rule matches.
      if (WindowState() != wsNormal) return;
      M.Result = HitTestZone(ScreenToClient(LParamToPoint(M.LParam)), Width(), Height(), static_cast<int>(M.Result));
      return;
    default: break;
  }
  TForm::WndProc(M);
}
