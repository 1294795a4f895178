// The canvas's drawing that rests on the backend's primitives (filled
// device rectangles, pixels, styled lines, text and copies).
#include "TCanvas.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "PixelRules.h"
#include "TContextState.h"
#include "TGraphic.h"

// The canvas owns its pen, brush and font; with no device context yet, every method that checks
// dc_ draws nothing until SetHandle attaches one.
TCanvas::TCanvas()
    : pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()), font_(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& R) {
  // A clear brush fills nothing; otherwise R goes unchanged to FillDeviceRect, so its right and
  // bottom edges stay unpainted.
  if (brush_->Style() == bsClear) return;
  FillDeviceRect(R, brush_->Color());
}

void TCanvas::FrameRect(const TRect& R) {
  // The frame uses the brush colour, not the pen: four one-pixel strips inside R. For {0,0,4,3}
  // these are rows 0 and 2 and columns 0 and 3; corners are painted twice in the same colour.
  if (brush_->Style() == bsClear || R.IsEmpty()) return;
  TColor c = brush_->Color();
  FillDeviceRect({R.Left, R.Top, R.Right, R.Top + 1}, c);
  FillDeviceRect({R.Left, R.Bottom - 1, R.Right, R.Bottom}, c);
  FillDeviceRect({R.Left, R.Top, R.Left + 1, R.Bottom}, c);
  FillDeviceRect({R.Right - 1, R.Top, R.Right, R.Bottom}, c);
}

// The rows of the system's rounded rectangle (RoundRectRows), span by
// span: Qt rounds the corners of its own unlike each other, and GDI's
// differs with the graphics mode.
void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int EllipseWidth, int EllipseHeight) {
  if (!dc_) return;
  // Only thin solid pens are handled; each row from RoundRectRows gives its inset from both sides
  // and its outline width.
  assert(pen_->Style() == psSolid && pen_->Width() <= 1);
  const TColor pen = pen_->Color(), brush = brush_->Color();
  const bool filled = brush_->Style() != bsClear;
  int y = Y1;
  // One row per pixel line from Y1 down; RoundRectRows decides how many rows there are.
  for (const TRoundRectRow& row : RoundRectRows(X2 - X1, Y2 - Y1, EllipseWidth, EllipseHeight)) {
    const int left = X1 + row.Inset, right = X2 - row.Inset;
    FillDeviceRect({left, y, left + row.Outline, y + 1}, pen);
    FillDeviceRect({right - row.Outline, y, right, y + 1}, pen);
    // The interior is filled only where it is wider than the two outline spans, so the brush never
    // overwrites the outline.
    if (filled && right - left > 2 * row.Outline)
      FillDeviceRect({left + row.Outline, y, right - row.Outline, y + 1}, brush);
    ++y;
  }
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (!dc_) return;
  // Corners are sorted, so reversed coordinates draw the same rectangle.
  TRect r{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
  if (pen_->Style() == psClear) {
    // Without an outline the fill stops one pixel short on the right and
    // bottom, as the window system's rectangles do.
    if (brush_->Style() != bsClear) FillDeviceRect({r.Left, r.Top, r.Right - 1, r.Bottom - 1}, brush_->Color());
    return;
  }
  // A pen width of 0 or less is drawn as 1.
  int w = std::max(1, pen_->Width());
  const bool filled = brush_->Style() != bsClear;
  if (w == 1 && pen_->Style() == psSolid && filled && pen_->Color() == brush_->Color()) {
    // Outline and fill of one colour (a gradient's band): one fill.
    FillDeviceRect(r, brush_->Color());
    return;
  }
  // The fill is inset by the pen width, so the outline drawn next does not cover it.
  if (filled) FillDeviceRect(r.Inflate(-w, -w), brush_->Color());
  if (w == 1 && pen_->Style() == psSolid) {
    TColor c = pen_->Color();
    FillDeviceRect({r.Left, r.Top, r.Right, r.Top + 1}, c);
    FillDeviceRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, c);
    FillDeviceRect({r.Left, r.Top, r.Left + 1, r.Bottom}, c);
    FillDeviceRect({r.Right - 1, r.Top, r.Right, r.Bottom}, c);
    return;
  }
  // Wide or dashed pens trace a closed path through the inner corner pixels; the repeated first
  // point closes it, and Polyline leaves the pen position at the top-left corner.
  TPoint pts[] = {{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1},
                  {r.Left, r.Top}};
  Polyline(pts);
}

void TCanvas::DrawPenLine(TPoint From, TPoint To) {
  // A zero-length line draws nothing, since its only point is the excluded end point.
  if (!dc_ || pen_->Style() == psClear || From == To) return;
  TColor c = pen_->Color();
  if (pen_->Width() <= 1 && pen_->Style() == psSolid) {
    if (From.Y == To.Y) {
      // The span runs from From toward To, From included and To excluded: From.X 5 and To.X 2 give
      // a 3 and b 6, painting pixels 3, 4 and 5.
      int a = From.X < To.X ? From.X : To.X + 1;
      int b = From.X < To.X ? To.X : From.X + 1;
      FillDeviceRect({a, From.Y, b, From.Y + 1}, c);
      return;
    }
    if (From.X == To.X) {
      int a = From.Y < To.Y ? From.Y : To.Y + 1;
      int b = From.Y < To.Y ? To.Y : From.Y + 1;
      FillDeviceRect({From.X, a, From.X + 1, b}, c);
      return;
    }
    // Bresenham, end point excluded.
    int x = From.X, y = From.Y;
    int dx = std::abs(To.X - x), dy = -std::abs(To.Y - y);
    int sx = x < To.X ? 1 : -1, sy = y < To.Y ? 1 : -1;
    int err = dx + dy;
    // err holds the combined error of both axes (dy is negative); the loop stops on reaching To,
    // which is never painted.
    while (x != To.X || y != To.Y) {
      SetPixel(x, y, c);
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x += sx; }
      if (e2 <= dx) { err += dx; y += sy; }
    }
    return;
  }
  // Wider or non-solid pens go to DrawStyledLine.
  DrawStyledLine(From, To);
}

void TCanvas::LineTo(int X, int Y) {
  // The pen position moves even when nothing is drawn, such as with no device context or a clear
  // pen.
  DrawPenLine(penPos_, {X, Y});
  penPos_ = {X, Y};
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  // Each segment excludes its end, which the next segment starts on, so inner vertices are painted
  // once and the final point not at all.
  for (size_t i = 1; i < Points.size(); ++i) DrawPenLine(Points[i - 1], Points[i]);
  if (!Points.empty()) penPos_ = Points.back();
}

void TCanvas::TextRect(const TRect& R, int X, int Y, std::string_view Text) {
  if (!dc_) return;
  // The state is saved so the clip narrowed below applies only to this call.
  int saved = SaveDC();
  // The background is filled before the clip is narrowed; FillRect checks the brush style itself
  // as well.
  if (brush_->Style() != bsClear) FillRect(R);
  IntersectClipRect(R);
  TBrushStyle style = brush_->Style();
  // TextOut sees a clear brush, so only the rectangle fill above serves as background; the style
  // is put back after.
  brush_->SetStyle(bsClear);
  TextOut(X, Y, Text);
  brush_->SetStyle(style);
  RestoreDC(saved);
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  // Draw uses the graphic's own size, while StretchDraw hands it R as given.
  Graphic->Draw(this, TRect::Bounds(X, Y, Graphic->Width(), Graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& R, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  Graphic->Draw(this, R);
}

void TCanvas::BitBlt(int X, int Y, int Width, int Height, const TCanvas* Source, int SX, int SY,
                     uint32_t Rop) {
  // Source and destination have the same size, so nothing is stretched.
  CopyRect(TRect::Bounds(X, Y, Width, Height), Source, TRect::Bounds(SX, SY, Width, Height), Rop);
}

void TCanvas::CopyRect(const TRect& Dest, const TCanvas* Source, const TRect& SourceRect) {
  // The public CopyMode field supplies the raster operation.
  CopyRect(Dest, Source, SourceRect, CopyMode);
}

// --- device-context state ----------------------------------------------------

int TCanvas::SaveDC() { return State() ? State()->Save() : 0; }

void TCanvas::RestoreDC(int Level) {
  // Without a context state this and the other state methods do nothing, and SaveDC returns 0.
  if (TContextState* s = State()) s->Restore(Level);
}

TPoint TCanvas::ViewportOrg() const { return State() ? State()->Origin() : TPoint{}; }

void TCanvas::SetViewportOrg(TPoint P) {
  if (TContextState* s = State()) s->SetOrigin(P);
}

void TCanvas::MoveWindowOrg(int DX, int DY) {
  // The origin moves relative to its current value: origin (2,3) with (5,-1) becomes (7,2).
  if (TContextState* s = State()) s->SetOrigin(s->Origin() + TPoint{DX, DY});
}

void TCanvas::IntersectClipRect(const TRect& R) {
  // An empty rectangle intersects with an empty region, leaving nothing visible.
  if (TContextState* s = State()) s->IntersectClip(R.IsEmpty() ? TRegion() : TRegion(R));
}

void TCanvas::ExcludeClipRect(const TRect& R) {
  // Excluding an empty rectangle would change nothing, so it is skipped.
  if (TContextState* s = State(); s && !R.IsEmpty()) s->ExcludeClip(R);
}

void TCanvas::SelectClipRgn(const TRegion* Region) {
  if (TContextState* s = State()) s->SetClip(Region);
}

TRect TCanvas::ClipRect() const {
  const TContextState* s = State();
  if (!s) return {};
  const TPoint off = s->DeviceOffset();
  // ImageClip is in surface pixels; subtracting base plus origin turns it logical. With offset
  // (10,5), bounds {10,5,110,55} become {0,0,100,50}.
  return s->ImageClip().BoundingRect().Offset(-off.X, -off.Y);
}
