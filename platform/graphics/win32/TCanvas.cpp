// The canvas's primitives on GDI: fills and pixels written into the
// surface directly, shapes, styled lines and text drawn by GDI.
#include "graphics/TCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/PixelRules.h"
#include "graphics/TextLines.h"
#include "GdiBridge.h"

namespace {

// Goes through wstring; on Windows wchar_t holds UTF-16 units, so the units carry over one for
// one.
std::u16string Utf16(std::string_view Text) {
  const std::wstring w = WideFromUtf8(Text);
  return std::u16string(w.begin(), w.end());
}
std::wstring Wide(std::u16string_view Text) { return std::wstring(Text.begin(), Text.end()); }

// Pen and brush selected into a DC for one drawing call, and freed after.
class TSelectedTools {
 public:
  // Pen styles other than the four dashed ones become solid, and a width below 1 becomes 1. The
  // brush is hollow when the call is not to fill or the brush is clear.
  TSelectedTools(HDC Dc, const TPen& Pen, const TBrush& Brush, bool UseBrush) : dc_(Dc) {
    if (Pen.Style() == psClear) {
      oldPen_ = SelectObject(dc_, GetStockObject(NULL_PEN));
    } else {
      int style = PS_SOLID;
      switch (Pen.Style()) {
        case psDash: style = PS_DASH; break;
        case psDot: style = PS_DOT; break;
        case psDashDot: style = PS_DASHDOT; break;
        case psDashDotDot: style = PS_DASHDOTDOT; break;
        default: break;
      }
      pen_ = CreatePen(style, std::max(1, Pen.Width()), ToColorRef(Pen.Color()));
      oldPen_ = SelectObject(dc_, pen_);
    }
    if (!UseBrush || Brush.Style() == bsClear) {
      oldBrush_ = SelectObject(dc_, GetStockObject(NULL_BRUSH));
    } else {
      brush_ = CreateSolidBrush(ToColorRef(Brush.Color()));
      oldBrush_ = SelectObject(dc_, brush_);
    }
  }
  ~TSelectedTools() {
    // The old objects are selected back before the new ones are deleted, since a GDI object must
    // not be deleted while a DC still holds it.
    SelectObject(dc_, oldPen_);
    SelectObject(dc_, oldBrush_);
    if (pen_) DeleteObject(pen_);
    if (brush_) DeleteObject(brush_);
  }
  TSelectedTools(const TSelectedTools&) = delete;
  TSelectedTools& operator=(const TSelectedTools&) = delete;

 private:
  HDC dc_;
  HPEN pen_ = nullptr;
  HBRUSH brush_ = nullptr;
  HGDIOBJ oldPen_;
  HGDIOBJ oldBrush_;
};

// The device pixels a layout rectangle of Context may touch, with Slack
// layout pixels around it (pen widths, overhanging letters).
TRect DeviceBounds(const TDeviceContext& Context, const TRect& R, int Slack) {
  // With offset (5, 5) and Slack 2, the layout rectangle (0, 0, 10, 10) becomes (3, 3, 17, 17) on
  // the surface before it is turned into device pixels.
  const TPoint off = Context.DeviceOffset();
  return Context.Surface()->DeviceRect(R.Offset(off.X, off.Y).Inflate(Slack, Slack));
}

// Turns the DC's world about Cell by Orientation (tenths of a degree,
// counter-clockwise on the screen) for the calls of Draw.
template <typename F>
void Turned(HDC Dc, TPoint Cell, int Orientation, F&& Draw) {
  XFORM saved;
  GetWorldTransform(Dc, &saved);
  // The angle is negated because y grows downward. For 900, a = -pi/2 gives eM11 = 0, eM12 = -1,
  // eM21 = 1 and eM22 = 0, so (1, 0) maps to (0, -1) from the cell, which is upward.
  // Left-multiplying applies the turn before the context's origin and scale, so Draw's coordinates
  // are relative to Cell.
  const double a = -Orientation * 3.14159265358979323846 / 1800;
  const XFORM turn{static_cast<FLOAT>(std::cos(a)), static_cast<FLOAT>(std::sin(a)),
                   static_cast<FLOAT>(-std::sin(a)), static_cast<FLOAT>(std::cos(a)), static_cast<FLOAT>(Cell.X),
                   static_cast<FLOAT>(Cell.Y)};
  ModifyWorldTransform(Dc, &turn, MWT_LEFTMULTIPLY);
  Draw();
  SetWorldTransform(Dc, &saved);
}

// Part SourceRect of Source (rectangle outside it read as clear) scaled to
// Width x Height device pixels.
std::vector<uint32_t> ScaledPart(const TDeviceContext::TPixels& Source, const TRect& SourceRect, int Width,
                                 int Height, bool Smooth) {
  // The part starts all zero, so whatever of SourceRect lies outside Source stays clear.
  // SourceRect (-2, 0, 8, 4) on a source 6 wide copies columns 0..5 into columns 2..7 of the part.
  std::vector<uint32_t> part(static_cast<size_t>(SourceRect.Width()) * SourceRect.Height(), 0);
  const TRect inside = SourceRect.Intersect({0, 0, Source.Width, Source.Height});
  for (int y = inside.Top; y < inside.Bottom; ++y)
    std::copy_n(Source.Bits + static_cast<size_t>(y) * Source.Width + inside.Left, inside.Width(),
                part.begin() + static_cast<size_t>(y - SourceRect.Top) * SourceRect.Width() + (inside.Left - SourceRect.Left));
  if (Width == SourceRect.Width() && Height == SourceRect.Height()) return part;
  // Scaled by drawing it onto a clear surface of the size asked for.
  TSurface scaled;
  // Drawn with Blend onto a clear surface that has alpha, so the scaled pixels keep their own
  // alpha.
  scaled.Reset(Width, Height, 1, true, 0);
  TDeviceContext(&scaled).DrawPixels({0, 0, Width, Height}, {part.data(), SourceRect.Width(), SourceRect.Height()},
                                     {0, 0, SourceRect.Width(), SourceRect.Height()}, true, Smooth);
  return std::vector<uint32_t>(scaled.Bits(), scaled.Bits() + static_cast<size_t>(Width) * Height);
}

// The text that fits Width with an ellipsis after it, Measure giving widths.
std::wstring ElidedRight(const std::wstring& Text, int Width, const TFontHandle& Font) {
  const std::wstring ellipsis = L"\u2026";
  // When even the ellipsis is too wide, the result is empty. Otherwise one UTF-16 unit is dropped
  // from the end at a time and the line is measured again, until the rest plus the ellipsis fits.
  if (Font.Width(ellipsis) > Width) return {};
  size_t n = Text.size();
  while (n > 0 && Font.Width(Text.substr(0, n) + ellipsis) > Width) --n;
  // A character is never cut in half.
  if (n > 0 && n < Text.size() && Text[n - 1] >= 0xD800 && Text[n - 1] <= 0xDBFF) --n;
  return Text.substr(0, n) + ellipsis;
}

// Draws a line of text in Font with the top-left of its cell at (X, Y),
// turned about it by the font's orientation.
void DrawLine(TDeviceContext* Dc, const TFont& Font, const std::wstring& Text, int X, int Y) {
  if (Text.empty()) return;
  const TFontHandle& h = Font.Handle();
  // The modulo keeps the sign, so -900 stays -900, which the font and the bounds both handle as
  // the same turn.
  const int orientation = Font.Orientation() % 3600;
  const int height = h.metrics.tmHeight;
  // A turned line may land anywhere around its cell.
  const TRect bounds = orientation == 0 ? DeviceBounds(*Dc, TRect::Bounds(X, Y, h.Width(Text), height), height / 2)
                                        : DeviceBounds(*Dc, TRect::Bounds(X, Y, 0, 0), h.Width(Text) + height);
  Dc->Surface()->Gdi(Dc, bounds, [&](HDC dc) {
    HFONT font = h.font;
    HFONT turned = nullptr;
    if (orientation != 0) {
      // Turned text is drawn with a font of the same description turned.
      LOGFONTW lf;
      // A font is created from the same LOGFONT with the escapement set, and deleted once the line
      // is drawn.
      GetObjectW(h.font, sizeof(lf), &lf);
      lf.lfEscapement = lf.lfOrientation = orientation;
      turned = CreateFontIndirectW(&lf);
      font = turned;
    }
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, ToColorRef(Font.Color()));
    // At the layout's density the line takes the advances it measures
    // with, so it is drawn as wide as it measures; on a denser device GDI
    // lays it out at that size (the world transform's), bold text aside,
    // which keeps its spacing.
    const bool measured = Dc->Surface()->Scale() == 1 || h.boldSpacing != 0;
    const std::vector<int> advances = measured ? h.Advances(Text) : std::vector<int>{};
    ExtTextOutW(dc, X, Y, 0, nullptr, Text.data(), static_cast<UINT>(Text.size()),
                advances.empty() ? nullptr : advances.data());
    SelectObject(dc, old);
    if (turned) DeleteObject(turned);
  });
}

}  // namespace

void TCanvas::FillDeviceRect(const TRect& R, TColor Color) {
  // Writes the pixels straight into the surface through the context's Fill; no GDI call is
  // involved.
  if (dc_) dc_->Fill(R, ToPixel(Color));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  if (!dc_) return;
  // The pen's width is the slack, since a thick outline reaches beyond the rectangle.
  dc_->Surface()->Gdi(dc_, DeviceBounds(*dc_, {X1, Y1, X2, Y2}, pen_->Width()), [&](HDC h) {
    TSelectedTools tools(h, *pen_, *brush_, true);
    ::Ellipse(h, X1, Y1, X2, Y2);
  });
}

void TCanvas::DrawStyledLine(TPoint From, TPoint To) {
  // The box reaches one past the farther end, so that end's own pixel counts. The brush is not
  // used for lines.
  const TRect box{std::min(From.X, To.X), std::min(From.Y, To.Y), std::max(From.X, To.X) + 1,
                  std::max(From.Y, To.Y) + 1};
  dc_->Surface()->Gdi(dc_, DeviceBounds(*dc_, box, pen_->Width()), [&](HDC h) {
    TSelectedTools tools(h, *pen_, *brush_, false);
    MoveToEx(h, From.X, From.Y, nullptr);
    ::LineTo(h, To.X, To.Y);
  });
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  if (!dc_ || Points.size() < 2) return;
  // GDI fills the area with a clear pen under the alternate (even-odd) rule. The outline is then
  // drawn edge by edge through DrawPenLine, with the last edge closing back to the first point.
  if (brush_->Style() != bsClear) {
    std::vector<POINT> pts;
    TRect box{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
    for (const TPoint& p : Points) {
      pts.push_back({p.X, p.Y});
      // Each point adds its one-pixel cell to the box, so the bounds cover every vertex.
      box = box.Union({p.X, p.Y, p.X + 1, p.Y + 1});
    }
    dc_->Surface()->Gdi(dc_, DeviceBounds(*dc_, box, 1), [&](HDC h) {
      TPen none;
      none.SetStyle(psClear);
      TSelectedTools tools(h, none, *brush_, true);
      SetPolyFillMode(h, ALTERNATE);
      ::Polygon(h, pts.data(), static_cast<int>(pts.size()));
    });
  }
  if (pen_->Style() != psClear) {
    for (size_t i = 0; i < Points.size(); ++i) DrawPenLine(Points[i], Points[(i + 1) % Points.size()]);
  }
}

// Returns -1 without a context or outside the area this context may see. SurfacePixel below checks
// only the surface's bounds and ignores the clip.
TColor TCanvas::Pixel(int X, int Y) const {
  if (!dc_) return -1;
  const TPoint off = dc_->DeviceOffset();
  const int ix = X + off.X, iy = Y + off.Y;
  if (!dc_->ImagePixelVisible(ix, iy)) return -1;
  return FromPixel(Straight(dc_->ImagePixel(ix, iy)));
}

TColor TCanvas::SurfacePixel(int X, int Y) const {
  if (!dc_) return -1;
  const TPoint off = dc_->DeviceOffset();
  const TSize size = dc_->Surface()->LogicalSize();
  const int ix = X + off.X, iy = Y + off.Y;
  if (ix < 0 || iy < 0 || ix >= size.cx || iy >= size.cy) return -1;
  return FromPixel(Straight(dc_->ImagePixel(ix, iy)));
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (!dc_) return;
  const TPoint off = dc_->DeviceOffset();
  // The clip is applied inside SetImagePixel, which writes only where the clip allows.
  dc_->SetImagePixel(X + off.X, Y + off.Y, ToPixel(Color));
}

TTextMetric TCanvas::TextMetrics() const {
  const TEXTMETRICW& m = font_->Handle().metrics;
  TTextMetric tm;
  tm.tmHeight = m.tmHeight;
  tm.tmAscent = m.tmAscent;
  tm.tmDescent = m.tmDescent;
  tm.tmInternalLeading = m.tmInternalLeading;
  tm.tmExternalLeading = m.tmExternalLeading;
  tm.tmAveCharWidth = m.tmAveCharWidth;
  tm.tmMaxCharWidth = m.tmMaxCharWidth;
  tm.tmPitchAndFamily = m.tmPitchAndFamily;
  return tm;
}

TSize TCanvas::TextExtent(std::string_view Text) const {
  const TFontHandle& h = font_->Handle();
  // The width comes from the font's cache of measured lines; the height is the font's cell height.
  return {h.Width(WideFromUtf8(Text)), static_cast<int>(h.metrics.tmHeight)};
}

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
  if (!dc_) return;
  const TFontHandle& h = font_->Handle();
  const std::wstring text = WideFromUtf8(Text);
  const int w = h.Width(text);
  // The background is filled before the text so the glyphs land over it. The pen position then
  // moves to the end of the line.
  if (brush_->Style() != bsClear) FillInCell({X, Y}, {0, 0, w, static_cast<int>(h.metrics.tmHeight)}, brush_->Color());
  DrawLine(dc_, *font_, text, X, Y);
  penPos_ = {X + w, Y};
}

// R is relative to the cell at Cell. Unturned, it is filled directly; turned, GDI fills it under
// the turn.
void TCanvas::FillInCell(TPoint Cell, const TRect& R, TColor Color) {
  if (!dc_ || R.IsEmpty()) return;
  const int orientation = font_->Orientation() % 3600;
  if (orientation == 0) {
    FillDeviceRect(R.Offset(Cell.X, Cell.Y), Color);
    return;
  }
  // The reach bounds the rectangle's farthest corner from the cell: R = (0, 0, 40, 12) gives 52.
  const int reach = std::abs(R.Left) + std::abs(R.Top) + R.Width() + R.Height();
  dc_->Surface()->Gdi(dc_, DeviceBounds(*dc_, TRect::Bounds(Cell.X, Cell.Y, 0, 0), reach), [&](HDC h) {
    Turned(h, Cell, orientation, [&] {
      HBRUSH brush = CreateSolidBrush(ToColorRef(Color));
      const RECT r{R.Left, R.Top, R.Right, R.Bottom};
      ::FillRect(h, &r, brush);
      DeleteObject(brush);
    });
  });
}

int TCanvas::DrawText(std::string_view Text, TRect& R, uint32_t Format) {
  const TFontHandle& h = font_->Handle();
  // Lines are broken by TextLines, with widths measured in this font.
  const std::vector<TTextLine> lines = TextLines(Utf16(Text), Format, R.Width(),
                                                 [&](std::u16string_view t) { return h.Width(Wide(t)); });
  const bool single = Format & DT_SINGLELINE;
  const int lineHeight =
      h.metrics.tmHeight + ((Format & DT_EXTERNALLEADING) ? std::max(0, int(h.metrics.tmExternalLeading)) : 0);
  const int total = lineHeight * static_cast<int>(lines.size());

  // Computes only: R is set to the widest line and the total height, and nothing is drawn.
  if (Format & DT_CALCRECT) {
    int width = 0;
    for (const TTextLine& l : lines) width = std::max(width, h.Width(Wide(l.Text)));
    R.Right = R.Left + width;
    R.Bottom = R.Top + total;
    return total;
  }
  if (!dc_) return total;

  // SaveDC/RestoreDC undo the clip that IntersectClipRect adds for this call.
  const int saved = SaveDC();
  if (!(Format & DT_NOCLIP)) IntersectClipRect(R);
  int y = R.Top;
  if (single) {
    if (Format & DT_VCENTER) y = R.Top + (R.Height() - lineHeight) / 2;
    else if (Format & DT_BOTTOM) y = R.Bottom - lineHeight;
  }
  for (const TTextLine& l : lines) {
    std::wstring text = Wide(l.Text);
    if ((Format & DT_END_ELLIPSIS) && h.Width(text) > R.Width()) text = ElidedRight(text, std::max(0, R.Width()), h);
    const int w = h.Width(text);
    int x = R.Left;
    if (Format & DT_CENTER) x = R.Left + (R.Width() - w) / 2;
    else if (Format & DT_RIGHT) x = R.Right - w;
    if (brush_->Style() != bsClear) FillInCell({x, y}, {0, 0, w, lineHeight}, brush_->Color());
    DrawLine(dc_, *font_, text, x, y);
    // The unit at l.Underline gets a one-pixel line, drawn one pixel below the ascent and as wide
    // as that unit, offset by the width of the text before it.
    if (l.Underline >= 0 && size_t(l.Underline) < text.size()) {
      const int ux = h.Width(std::wstring_view(text).substr(0, l.Underline));
      const int uw = h.Width(std::wstring_view(text).substr(l.Underline, 1));
      FillInCell({x, y}, TRect::Bounds(ux, h.metrics.tmAscent + 1, uw, 1), font_->Color());
    }
    y += lineHeight;
  }
  RestoreDC(saved);
  return total;
}

void TCanvas::CopyRect(const TRect& Dest, const TCanvas* Source, const TRect& SourceRect, uint32_t Rop) {
  if (!dc_ || Dest.IsEmpty() || dc_->Surface()->Empty()) return;
  // The ROP3 index comes from the high word. needsSource checks whether the result depends on the
  // source bit: SRCCOPY (0xCC) gives 0x33 against 0x00 and needs a source, while PATCOPY (0xF0)
  // gives 0x30 and 0x30 and does not.
  const uint8_t index = static_cast<uint8_t>(Rop >> 16);
  const bool needsSource = ((index >> 2) & 0x33) != (index & 0x33);
  TSurface& target = *dc_->Surface();
  const TPoint off = dc_->DeviceOffset();
  const TRect deviceDest = target.DeviceRect(Dest.Offset(off.X, off.Y));
  if (deviceDest.IsEmpty()) return;
  std::vector<uint32_t> src;
  if (needsSource) {
    if (!Source || !Source->dc_ || SourceRect.IsEmpty() || Source->dc_->Surface()->Empty()) return;
    const TSurface& from = *Source->dc_->Surface();
    const TPoint soff = Source->dc_->DeviceOffset();
    const TRect pixels = from.DeviceRect(SourceRect.Offset(soff.X, soff.Y));
    const bool sameScale = from.Scale() == target.Scale();
    const TDeviceContext::TPixels whole{from.Bits(), from.DeviceWidth(), from.DeviceHeight()};
    // A plain copy from another surface, inside it, is drawn straight from
    // it; a picture of another density is scaled smoothly, a stretch of
    // the same density pixel by pixel.
    if (Rop == SRCCOPY && &from != &target && pixels.Intersect({0, 0, whole.Width, whole.Height}) == pixels) {
      dc_->DrawPixels(Dest, whole, pixels, false, !sameScale);
      return;
    }
    // Otherwise the source is first copied into a buffer of the destination's device size, so a
    // copy within the same surface reads the pixels as they were before it writes.
    src = ScaledPart(whole, pixels, deviceDest.Width(), deviceDest.Height(), !sameScale);
    if (Rop == SRCCOPY) {
      dc_->DrawPixels(Dest, {src.data(), deviceDest.Width(), deviceDest.Height()},
                      {0, 0, deviceDest.Width(), deviceDest.Height()}, false, false);
      return;
    }
  }
  // Other raster operations are computed per pixel inside each clip rectangle, on the colour bytes
  // only, with the brush colour as the pattern. The result is forced opaque.
  const uint32_t pat = ToPixel(brush_->Color()) & 0x00FFFFFFu;
  uint32_t* bits = target.Bits();
  for (const TRect& clip : dc_->DeviceClipRects()) {
    const TRect r = deviceDest.Intersect(clip);
    for (int y = r.Top; y < r.Bottom; ++y) {
      uint32_t* d = bits + static_cast<size_t>(y) * target.DeviceWidth();
      const uint32_t* s =
          needsSource ? src.data() + static_cast<size_t>(y - deviceDest.Top) * deviceDest.Width() : nullptr;
      for (int x = r.Left; x < r.Right; ++x) {
        const uint32_t sp = s ? s[x - deviceDest.Left] & 0x00FFFFFFu : 0;
        d[x] = 0xFF000000u | ApplyRop3(index, pat, sp, d[x] & 0x00FFFFFFu);
      }
    }
  }
  // The surface is touched because these pixels were written directly rather than through
  // TSurface::Gdi.
  target.Touch();
}

// The context's state as the portable canvas works on it.
TContextState* TCanvas::State() const { return dc_; }
