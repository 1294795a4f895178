/*
 * Paints the application menu's entry face, key tip badges and the sub item triangle on a TCanvas.
 * DrawMenuFace fills both halves with solid GDI colour and then wraps the same canvas in
 * GpGraphics. Over that it lays a radial or linear gradient on each half, the lower half first,
 * and finishes with a square or rounded frame chosen by the button position. DrawKeyTipBadge sizes
 * itself through KeyTipBadgeSize, then paints its face, text and border, and hand-draws a
 * three-tone shadow outside the badge. The two local helpers leave their brush and pen colours set
 * on the canvas.
 */
#include "PreviewMenuFace.h"

#include "draw/OfficeColors.h"
#include "graphics/TCanvas.h"
#include "graphics/gdiplus/GpGraphics.h"
#include "graphics/gdiplus/GpLineGradient.h"
#include "graphics/gdiplus/GpPathGradient.h"
#include "graphics/gdiplus/GpPen.h"

namespace {

void Fill(TCanvas& Canvas, const TRect& R, TColor Color) {
  Canvas.Brush()->SetStyle(bsSolid);
  Canvas.Brush()->SetColor(Color);
  Canvas.FillRect(R);
}

void Line(TCanvas& Canvas, TColor Color, int X1, int Y1, int X2, int Y2) {
  Canvas.Pen()->SetColor(Color);
  Canvas.MoveTo(X1, Y1);
  Canvas.LineTo(X2, Y2);
}

}  // namespace

void DrawMenuFace(TCanvas& Canvas, const TRect& R, const TMenuFaceColors& Face, TButtonPosition Position,
                  bool Rounded) {
  // hh is half the height rounded down, so for an odd h the lower half gets the extra row; for h =
  // 25 the upper half is 12 rows and the lower half is 13.
  const int w = R.Width(), h = R.Height(), hh = h / 2;
  const float l = float(R.Left), t = float(R.Top);
  // The GDI fills first: the surface draws over what the canvas holds.
  Fill(Canvas, {R.Left, R.Top + hh, R.Right, R.Bottom}, Face.ColorMirror);
  Fill(Canvas, {R.Left, R.Top, R.Right, R.Top + hh}, Face.Color);
  GpGraphics g(Canvas);

  if (Face.GradientMirror == ggRadial) {
    // The ellipse's box starts at the split and is a full h tall, so it reaches below R; with its
    // centre on the bottom edge, ColorMirrorTo glows up from the bottom.
    GpPathGradient brush({l, t + hh, float(w), float(h)});
    brush.SetCenterPoint({l + w / 2, float(R.Bottom)});
    brush.SetCenterColor(ColorToArgb(Face.ColorMirrorTo));
    brush.SetSurroundColor(ColorToArgb(Face.ColorMirror));
    g.FillRectangle(brush, l + 1, t + hh, float(w - 1), float(hh));
  } else {
    // The gradient kind is cast straight to a GDI+ linear mode.
    GpLineGradient brush({l, t + hh, float(w), float(hh)}, ColorToArgb(Face.ColorMirror),
                         ColorToArgb(Face.ColorMirrorTo), static_cast<LinearGradientMode>(Face.GradientMirror));
    // The strip starts one row below the split, so row t + hh is left to the upper half's
    // gradient, which is painted next.
    g.FillRectangle(brush, l + 1, t + hh + 1, float(w - 1), float(hh - 1));
  }

  if (Face.Gradient == ggRadial) {
    // Mirrors the lower radial: the ellipse's box starts hh above R so its centre can sit on the
    // top edge, and ColorTo spreads down from there.
    GpPathGradient brush({l, t - hh, float(w), float(h)});
    brush.SetCenterPoint({l + w / 2, t});
    brush.SetCenterColor(ColorToArgb(Face.ColorTo));
    brush.SetSurroundColor(ColorToArgb(Face.Color));
    g.FillRectangle(brush, l + 1, t + 1, float(w - 1), float(h - hh - 1));
  } else {
    // A vertical blend spans only the upper half plus one row, so it finishes at the split. Other
    // modes span the whole of R, so their colours are laid out as if over both halves.
    const GpRectF over = Face.Gradient == ggVertical ? GpRectF{l, t, float(w), float(hh + 1)}
                                                      : GpRectF{l, t, float(w), float(h)};
    GpLineGradient brush(over, ColorToArgb(Face.Color), ColorToArgb(Face.ColorTo),
                         static_cast<LinearGradientMode>(Face.Gradient));
    // Height hh from t + 1 reaches row t + hh, the row the lower linear fill skipped; e.g. h = 24,
    // hh = 12 covers rows t + 1 to t + 12.
    g.FillRectangle(brush, l + 1, t + 1, float(w - 1), float(hh));
  }

  // Without a border colour the face is left unframed and anti-aliasing is never switched on.
  if (Face.BorderColor == clNone) return;
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  if (!Rounded) {
    GpPen pen(ColorToArgb(Face.BorderColor));
    // w - 1 and h - 1 keep the right and bottom edges inside R.
    g.DrawRectangle(pen, l, t, float(w - 1), float(h - 1));
    return;
  }
  // A position with no case here draws no frame.
  switch (Position) {
    case bpStandalone: DrawRoundedFrame(g, Face.BorderColor, R.Left, R.Top, w - 1, h - 1, 3); break;
    case bpLeft: DrawGroupFrameLeft(g, Face.BorderColor, R.Left, R.Top, w - 1, h - 1, 3); break;
    case bpMiddle: DrawGroupFrameMiddle(g, Face.BorderColor, R.Left, R.Top, w - 1, h - 1, 3, false); break;
    case bpRight: DrawGroupFrameRight(g, Face.BorderColor, R.Left, R.Top, w - 1, h - 1, 3, false); break;
  }
}

// The badge is the text plus 6 pixels across and 8 down; e.g. text of 7 by 13 gives a 13 by 21
// badge.
TSize KeyTipBadgeSize(TCanvas& Canvas, std::string_view Text) {
  const TSize text = Canvas.TextExtent(Text);
  return {text.cx + 6, text.cy + 8};
}

void DrawKeyTipBadge(TCanvas& Canvas, std::string_view Text, int X, int Y) {
  const TSize size = KeyTipBadgeSize(Canvas, Text);
  const TRect b = TRect::Bounds(X, Y, size.cx, size.cy);
  DrawStepGradient(Canvas, clWhite, clSilver, 32, b, false);
  // A clear brush lets the text go over the gradient without painting its own background.
  Canvas.Brush()->SetStyle(bsClear);
  TRect text = b;
  Canvas.DrawText(Text, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  Canvas.Pen()->SetColor(clGray);
  Canvas.RoundRect(b.Left, b.Top, b.Right, b.Bottom, 3, 3);

  // The shadow is three lines out from the bottom and right edges, each starting 6 pixels from the
  // corner, in three tones from the edge outward. Single pixels join their ends.
  const int l = b.Left, t = b.Top, r = b.Right, bt = b.Bottom;
  Line(Canvas, 0xA69688, l + 6, bt, r + 1, bt);
  Line(Canvas, 0xA69688, r, t + 6, r, bt + 1);
  constexpr TColor mid = 0xC0BDB8, light = 0xD6D6D3;
  Line(Canvas, mid, l + 6, bt + 1, r + 1, bt + 1);
  Line(Canvas, mid, r + 1, t + 6, r + 1, bt + 2);
  Canvas.SetPixel(l + 5, bt, mid);
  Canvas.SetPixel(r, t + 5, mid);
  Line(Canvas, light, l + 6, bt + 2, r + 2, bt + 2);
  Line(Canvas, light, r + 2, t + 6, r + 2, bt + 2);
  // These pixels soften the starts of the shadow near the bottom-left and top-right corners.
  for (TPoint p : {TPoint{l + 4, bt}, TPoint{l + 5, bt + 1}, TPoint{l + 4, bt + 1}, TPoint{r, t + 4},
                   TPoint{r + 1, t + 5}, TPoint{r + 1, t + 4}})
    Canvas.SetPixel(p.X, p.Y, light);
}

void DrawSubItemsTriangle(TCanvas& Canvas, int X, int Y, TColor Color) {
  // Column c runs from Y + c toward Y + 6 - c, so each column to the right is shorter at both ends
  // and the point sits on row Y + 3.
  for (int c = 0; c < 3; ++c) Line(Canvas, Color, X + c, Y + c, X + c, Y + 6 - c);
}
