/*
 * Keeps a bitmap's pixels in the TSurface of its TBitmapData, with a canvas that draws through the
 * surface's own context, and maps between the layout size, the scale and the device pixels.
 * Resizing and rescaling first copy the old pixels out, then reset the surface and put them back,
 * either clipped or redrawn smoothly. Each change of the pixels made here calls Touch, so the
 * surface's generation moves on and Draw can tell that its masked copy for transparent drawing is
 * stale. Pixels are held premultiplied when the alpha format is afDefined and opaque otherwise;
 * LoadPixels and StraightPixels convert at that boundary.
 */
#include "graphics/TBitmap.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "graphics/PixelRules.h"
#include "GdiBridge.h"

namespace {

// Device pixels for a side of Layout layout pixels.
int DeviceSide(int Layout, double Scale) { return static_cast<int>(std::ceil(Layout * Scale - 1e-9)); }

}  // namespace

// A new bitmap takes the screen scale current when it is made. Its canvas draws through the
// bitmap's own context, which sees the whole surface from (0, 0).
TBitmap::TBitmap() : d_(std::make_unique<TBitmapData>()) {
  d_->scale = screenScale_;
  d_->surface.SetScale(d_->scale);
  d_->canvas = std::make_unique<TCanvas>();
  d_->canvas->SetHandle(&d_->dc);
}

TBitmap::TBitmap(int Width, int Height) : TBitmap() { SetSize(Width, Height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetScreenScale(double Value) {
  assert(Value > 0);
  screenScale_ = Value;
}

bool TBitmap::Empty() const { return d_->surface.Empty(); }
int TBitmap::Width() const { return d_->surface.LogicalSize().cx; }
int TBitmap::Height() const { return d_->surface.LogicalSize().cy; }
double TBitmap::Scale() const { return d_->scale; }
TSize TBitmap::DeviceSize() const { return {d_->surface.DeviceWidth(), d_->surface.DeviceHeight()}; }
TRect TBitmap::DeviceRect(const TRect& R) const { return d_->surface.DeviceRect(R); }

void TBitmap::SetScale(double Value) {
  assert(Value > 0);
  if (Value == d_->scale) return;
  // The layout size is read before the scale changes, because Width() and Height() are derived
  // from the surface.
  const int w = Width(), h = Height();
  const int ow = d_->surface.DeviceWidth(), oh = d_->surface.DeviceHeight();
  std::vector<uint32_t> old;
  // The pixels are saved first because the Reset below frees them.
  if (!Empty()) old.assign(d_->surface.Bits(), d_->surface.Bits() + static_cast<size_t>(ow) * oh);
  const bool alpha = alphaFormat_ == afDefined;
  d_->scale = Value;
  d_->surface.Reset(0, 0, Value, alpha, 0);
  SetSize(w, h);
  // Rescaled smoothly; onto a clear surface when it has alpha, so that
  // the pixels keep theirs.
  if (!old.empty()) TDeviceContext(&d_->surface).DrawPixels({0, 0, w, h}, {old.data(), ow, oh}, {0, 0, ow, oh}, alpha, true);
}

void TBitmap::SetSize(int NewWidth, int NewHeight) {
  // Sides are clamped to 0..MaxSide before they are compared, so sizes asked for beyond the limit
  // count as equal to it.
  NewWidth = std::clamp(NewWidth, 0, MaxSide);
  NewHeight = std::clamp(NewHeight, 0, MaxSide);
  if (NewWidth == Width() && NewHeight == Height()) return;
  const bool alpha = alphaFormat_ == afDefined;
  const int ow = d_->surface.DeviceWidth(), oh = d_->surface.DeviceHeight();
  std::vector<uint32_t> old;
  if (!Empty()) old.assign(d_->surface.Bits(), d_->surface.Bits() + static_cast<size_t>(ow) * oh);
  if (NewWidth > 0 && NewHeight > 0) {
    // Device sides are rounded up: 7 layout pixels at 1.5 give ceil(10.5) = 11. The small epsilon
    // in DeviceSide keeps a product such as 10 * 1.5, whole up to rounding error, from rising to
    // 16.
    const int dw = DeviceSide(NewWidth, d_->scale), dh = DeviceSide(NewHeight, d_->scale);
    d_->surface.Reset(dw, dh, d_->scale, alpha, alpha ? 0u : 0xFFFFFFFFu);
    // The pixels that stay inside are kept.
    uint32_t* bits = d_->surface.Bits();
    // Only the top-left overlap is copied back, in device rows. Going from 20 x 20 to 10 x 30
    // keeps 10 columns of each of the first 20 rows; the rest stays at the fill, which is clear
    // with alpha and opaque white (0xFFFFFFFF) without it.
    for (int y = 0; y < std::min(oh, dh); ++y)
      std::memcpy(bits + static_cast<size_t>(y) * dw, old.data() + static_cast<size_t>(y) * ow,
                  std::min(ow, dw) * sizeof(uint32_t));
  } else {
    // A zero side frees the surface.
    d_->surface.Reset(0, 0, d_->scale, alpha, 0);
  }
  d_->surface.Touch();
  Changed();
}

TCanvas* TBitmap::Canvas() { return d_->canvas.get(); }

void TBitmap::SetAlphaFormat(TAlphaFormat Value) {
  if (alphaFormat_ == Value) return;
  alphaFormat_ = Value;
  d_->surface.SetHasAlpha(Value == afDefined);
}

// A fixed colour wins unless it is clDefault. Otherwise the bottom-left device pixel, made
// straight, names the colour, and an empty bitmap has none (clDefault).
TColor TBitmap::TransparentColor() const {
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  if (Empty()) return clDefault;
  return FromPixel(Straight(d_->surface.Pixel(0, d_->surface.DeviceHeight() - 1)));
}

uint32_t* TBitmap::ScanLine(int Row) {
  if (Row < 0 || Row >= d_->surface.DeviceHeight()) throw EInvalidGraphicOperation("Scan line index out of range");
  // The surface is touched before the row is handed out, because the caller may write through it
  // and the transparent mask must then be rebuilt. The const overload below does not touch.
  d_->surface.Touch();
  return d_->surface.Bits() + static_cast<size_t>(Row) * d_->surface.DeviceWidth();
}

const uint32_t* TBitmap::ScanLine(int Row) const {
  if (Row < 0 || Row >= d_->surface.DeviceHeight()) throw EInvalidGraphicOperation("Scan line index out of range");
  return d_->surface.Bits() + static_cast<size_t>(Row) * d_->surface.DeviceWidth();
}

// A null argument empties the bitmap at its current scale. Loaded pixels are straight and one per
// layout pixel, so the scale goes back to 1; with alpha each pixel is premultiplied, without it
// the alpha byte is forced to 0xFF.
void TBitmap::LoadPixels(const TBitmapPixels* Pixels) {
  if (!Pixels) {
    d_->surface.Reset(0, 0, d_->scale, alphaFormat_ == afDefined, 0);
  } else {
    const bool alpha = alphaFormat_ == afDefined;
    d_->scale = 1;
    d_->surface.Reset(Pixels->Width, Pixels->Height, 1, alpha, 0);
    uint32_t* bits = d_->surface.Bits();
    for (size_t i = 0; i < Pixels->Pixels.size(); ++i)
      bits[i] = alpha ? Premultiplied(Pixels->Pixels[i]) : Pixels->Pixels[i] | 0xFF000000u;
  }
  d_->surface.Touch();
  Changed();
}

// The rows are device pixels, so a 10 x 10 bitmap at scale 2 yields 20 x 20. Straight turns any
// fully transparent pixel into 0.
TBitmapPixels TBitmap::StraightPixels() const {
  TBitmapPixels out;
  out.Width = d_->surface.DeviceWidth();
  out.Height = d_->surface.DeviceHeight();
  out.HasAlpha = alphaFormat_ == afDefined;
  const uint32_t* bits = d_->surface.Bits();
  out.Pixels.resize(static_cast<size_t>(out.Width) * out.Height);
  for (size_t i = 0; i < out.Pixels.size(); ++i) out.Pixels[i] = Straight(bits[i]);
  return out;
}

// Another TBitmap is copied in full: its scale, formats, transparency settings and pixels. Any
// other source goes to TGraphic::Assign.
void TBitmap::Assign(const TPersistent* Source) {
  if (auto* b = dynamic_cast<const TBitmap*>(Source)) {
    if (b == this) return;
    const TSurface& from = b->d_->surface;
    d_->scale = b->d_->scale;
    pixelFormat_ = b->pixelFormat_;
    alphaFormat_ = b->alphaFormat_;
    transparentMode_ = b->transparentMode_;
    transparentColor_ = b->transparentColor_;
    d_->surface.Reset(from.DeviceWidth(), from.DeviceHeight(), from.Scale(), from.HasAlpha(), 0);
    if (!from.Empty())
      std::memcpy(d_->surface.Bits(), from.Bits(),
                  static_cast<size_t>(from.DeviceWidth()) * from.DeviceHeight() * sizeof(uint32_t));
    SetTransparent(b->Transparent());
    d_->surface.Touch();
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

// Flushes GDI's batched calls, so that pixels read directly afterwards include what GDI drew.
void TBitmap::EndPainting() { GdiFlush(); }

void TBitmap::Draw(TCanvas* ACanvas, const TRect& R) {
  TDeviceContext* dc = ACanvas->Handle();
  if (!dc || Empty() || R.IsEmpty()) return;
  // An opaque bitmap is copied through CopyRect from its whole layout area.
  if (!Transparent()) {
    ACanvas->CopyRect(R, Canvas(), TRect{0, 0, Width(), Height()});
    return;
  }
  // Transparent drawing: a copy with the transparent colour cleared,
  // rebuilt only when the pixels or the colour changed.
  const uint32_t key = ToPixel(TransparentColor()) & 0x00FFFFFFu;
  const TSurface& s = d_->surface;
  // The mask is rebuilt when the generation moved on, when the key colour changed, or on first
  // use; the initial generation of all ones makes the first draw rebuild it too.
  if (d_->maskGeneration != s.Generation() || d_->maskColor != key || d_->mask.empty()) {
    d_->mask.assign(s.Bits(), s.Bits() + static_cast<size_t>(s.DeviceWidth()) * s.DeviceHeight());
    ClearKeyedPixels(d_->mask, key);
    d_->maskGeneration = s.Generation();
    d_->maskColor = key;
  }
  // A picture of another density is scaled smoothly.
  dc->DrawPixels(R, {d_->mask.data(), s.DeviceWidth(), s.DeviceHeight()}, {0, 0, s.DeviceWidth(), s.DeviceHeight()},
                 true, dc->Surface()->Scale() != d_->scale);
}
