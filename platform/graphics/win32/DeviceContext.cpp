/*
 * Implements on Windows the pixel surface behind device contexts: a top-down 32-bit DIB section
 * selected into a memory DC, written directly through its bits or by GDI. TSurface owns the DC and
 * bitmap and remembers which context's world transform and clip it last applied, keyed by that
 * context's Version. TDeviceContext maps its coordinates and clip to device pixels by the
 * surface's scale, and offers fills and pixel copies that walk the clip rectangles. Bits flushes
 * pending GDI work before handing out the pixels, and writes end with Touch.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DevicePixels.h"
#include "core/Exceptions.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"

#include "DeviceContext.h"
#include "GdiBridge.h"

TSurface::~TSurface() { Free(); }

void TSurface::Free() {
  if (dc_) {
    // The original bitmap is selected back before the DC is deleted, and only then is the DIB
    // deleted, since GDI will not delete a bitmap still selected into a DC.
    SelectObject(dc_, oldBitmap_);
    DeleteDC(dc_);
  }
  if (bitmap_) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  oldBitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
  appliedBy_ = nullptr;
}

void TSurface::Reset(int DeviceWidth, int DeviceHeight, double Scale, bool HasAlpha, uint32_t Fill) {
  // Free runs first, so the old surface is always released. A zero or negative size leaves the
  // surface empty, without error, after the scale and alpha are recorded.
  Free();
  scale_ = Scale;
  hasAlpha_ = HasAlpha;
  Touch();
  if (DeviceWidth <= 0 || DeviceHeight <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = DeviceWidth;
  info.bmiHeader.biHeight = -DeviceHeight;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = dc_ ? CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (!bitmap_ || !bits) {
    Free();
    // Free releases whatever part was created before the exception.
    throw EOutOfMemory("Out of system resources");
  }
  oldBitmap_ = SelectObject(dc_, bitmap_);
  // World transforms (the screen's scale) and text drawn over what is there.
  SetGraphicsMode(dc_, GM_ADVANCED);
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  bits_ = static_cast<uint32_t*>(bits);
  width_ = DeviceWidth;
  height_ = DeviceHeight;
  // Every pixel starts as Fill.
  std::fill_n(bits_, static_cast<size_t>(width_) * height_, Fill);
}

void TSurface::SetHasAlpha(bool Value) {
  if (hasAlpha_ == Value) return;
  hasAlpha_ = Value;
  // Turning alpha on keeps the pixels. Turning it off sets every alpha byte to 0xFF and leaves the
  // colour bytes as they are.
  if (!bits_ || Value) return;
  // Opaque: each pixel shows its colour as if over black, at full opacity.
  uint32_t* p = Bits();
  for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i) p[i] |= 0xFF000000u;
  Touch();
}

uint32_t* TSurface::Bits() {
  // GdiFlush makes pending GDI drawing land in the bits before they are read or written.
  GdiFlush();
  return bits_;
}

const uint32_t* TSurface::Bits() const {
  GdiFlush();
  return bits_;
}

TSize TSurface::LogicalSize() const {
  if (scale_ == 1) return {width_, height_};
  // The result rounds down with a small tolerance. For example, 301 device pixels at scale 1.5
  // give 200, and 300 gives 200 even if the division falls a hair short.
  return {static_cast<int>(width_ / scale_ + 1e-9), static_cast<int>(height_ / scale_ + 1e-9)};
}

TRect TSurface::DeviceRect(const TRect& R) const {
  if (scale_ == 1) return R;
  return ::DeviceRect(R, scale_);
}

void TSurface::Apply(const TDeviceContext* Context) {
  // The GDI calls are skipped when the same context at the same version was applied last. Free and
  // PlainDc clear appliedBy_, so the next Apply sets state again.
  if (appliedBy_ == Context && appliedVersion_ == Context->Version()) return;
  const TPoint off = Context->DeviceOffset();
  // The world transform scales logical units to device pixels and moves by the scaled device
  // offset. For example, offset (3, 4) at scale 2 gives (6, 8).
  XFORM x{static_cast<FLOAT>(scale_), 0, 0, static_cast<FLOAT>(scale_), static_cast<FLOAT>(off.X * scale_),
          static_cast<FLOAT>(off.Y * scale_)};
  SetWorldTransform(dc_, &x);
  if (Context->HasClip() || Context->Base() != TPoint{}) {
    // The DC keeps a copy of the region.
    SelectClipRgn(dc_, Context->DeviceClip().Data().rgn);
  } else {
    // With no clip and a zero base the whole surface is drawable, so any earlier clip region is
    // removed.
    SelectClipRgn(dc_, nullptr);
  }
  appliedBy_ = Context;
  appliedVersion_ = Context->Version();
}

// Runs Draw on the DC with the context's transform and clip applied, within Bounds (the whole
// surface when empty). Afterwards it repairs the alpha byte inside those bounds.
void TSurface::Gdi(const TDeviceContext* Context, const TRect& Bounds, const std::function<void(HDC)>& Draw) {
  if (!bits_) return;
  Apply(Context);
  const TRect all{0, 0, width_, height_};
  TRect b = Bounds.IsEmpty() ? all : Bounds.Intersect(all);
  if (Context->HasClip() || Context->Base() != TPoint{}) b = b.Intersect(Context->DeviceClip().BoundingRect());
  if (b.IsEmpty()) return;
  // GDI leaves 0 in the alpha byte of what it draws. An opaque surface
  // gets 0xFF back everywhere in the bounds; a surface with alpha keeps
  // the alpha of each pixel GDI left alone and makes the drawn ones opaque.
  std::vector<uint32_t> before;
  // Each pixel in the bounds is saved and made opaque first, so that afterwards an alpha other
  // than 0xFF shows GDI wrote there.
  if (hasAlpha_) {
    before.reserve(static_cast<size_t>(b.Width()) * b.Height());
    for (int y = b.Top; y < b.Bottom; ++y) {
      uint32_t* row = Bits() + static_cast<size_t>(y) * width_;
      before.insert(before.end(), row + b.Left, row + b.Right);
      for (int x = b.Left; x < b.Right; ++x) row[x] |= 0xFF000000u;
    }
  }
  Draw(dc_);
  GdiFlush();
  const uint32_t* saved = before.data();
  for (int y = b.Top; y < b.Bottom; ++y) {
    uint32_t* row = bits_ + static_cast<size_t>(y) * width_;
    for (int x = b.Left; x < b.Right; ++x) {
      if (!hasAlpha_) {
        row[x] |= 0xFF000000u;
        continue;
      }
      const uint32_t old = *saved++;
      // A pixel counts as drawn when its alpha was reset or its colour changed. Otherwise the
      // saved pixel, alpha included, is put back.
      const bool drawn = (row[x] >> 24) != 0xFF || ((row[x] ^ old) & 0x00FFFFFFu) != 0;
      row[x] = drawn ? row[x] | 0xFF000000u : old;
    }
  }
  Touch();
}

// Returns the DC with an identity transform and no clip. It forgets the applied context so the
// next Gdi call applies it again.
HDC TSurface::PlainDc() {
  if (!dc_) return nullptr;
  ModifyWorldTransform(dc_, nullptr, MWT_IDENTITY);
  SelectClipRgn(dc_, nullptr);
  appliedBy_ = nullptr;
  return dc_;
}

TDeviceContext::TDeviceContext(TSurface* Surface, TPoint Base) : TContextState(Base), surface_(Surface) {}

TRegion TDeviceContext::DeviceClip() const {
  const TRegion image = ImageClip();
  // At scale 1 image and device pixels coincide. Otherwise each rectangle is mapped through
  // DeviceRect and the results are united.
  if (surface_->Scale() == 1) return image;
  TRegion out;
  for (const TRect& r : image.Rects()) out.Unite(surface_->DeviceRect(r));
  return out;
}

uint32_t TDeviceContext::ImagePixel(int ix, int iy) const {
  // Reads the top-left device pixel of the rectangle DeviceRect gives for that image pixel.
  const TRect d = surface_->DeviceRect(TRect::Bounds(ix, iy, 1, 1));
  return surface_->Pixel(d.Left, d.Top);
}

void TDeviceContext::SetImagePixel(int ix, int iy, uint32_t Color) {
  // Writes every device pixel the image pixel covers, limited to the surface.
  if (!ImagePixelVisible(ix, iy)) return;
  const TRect d = surface_->DeviceRect(TRect::Bounds(ix, iy, 1, 1))
                      .Intersect({0, 0, surface_->DeviceWidth(), surface_->DeviceHeight()});
  uint32_t* bits = surface_->Bits();
  for (int y = d.Top; y < d.Bottom; ++y)
    for (int x = d.Left; x < d.Right; ++x) bits[static_cast<size_t>(y) * surface_->DeviceWidth() + x] = Color;
  surface_->Touch();
}

const std::vector<TRect>& TDeviceContext::DeviceClipRects() const {
  const TSize size{surface_->DeviceWidth(), surface_->DeviceHeight()};
  // The list is rebuilt when the context's version or the surface's size changes. Without a clip
  // or base it is the whole surface as one rectangle.
  if (clipRectsVersion_ != Version() || clipRectsSize_ != size) {
    if (!HasClip() && Base() == TPoint{})
      clipRects_.assign(1, TRect{0, 0, size.cx, size.cy});
    else
      clipRects_ = DeviceClip().Rects();
    clipRectsVersion_ = Version();
    clipRectsSize_ = size;
  }
  return clipRects_;
}

void TDeviceContext::Fill(const TRect& R, uint32_t Pixel) {
  if (R.IsEmpty() || surface_->Empty()) return;
  // R is in the context's coordinates: it is moved by the device offset, scaled to device pixels,
  // then written only where it meets each clip rectangle.
  const TPoint off = DeviceOffset();
  const TRect dest = surface_->DeviceRect(R.Offset(off.X, off.Y));
  const int stride = surface_->DeviceWidth();
  uint32_t* bits = nullptr;
  for (const TRect& clip : DeviceClipRects()) {
    const TRect r = dest.Intersect(clip);
    if (r.IsEmpty()) continue;
    // Bits, with its flush, is called only once some clip rectangle meets the target, and Touch
    // only after a write.
    if (!bits) bits = surface_->Bits();
    for (int y = r.Top; y < r.Bottom; ++y)
      std::fill_n(bits + static_cast<size_t>(y) * stride + r.Left, r.Width(), Pixel);
  }
  if (bits) surface_->Touch();
}

namespace {

// Source over destination, both premultiplied.
uint32_t Over(uint32_t s, uint32_t d) {
  // Premultiplied source-over per channel: out = s + d × (255 − a) / 255, with +127 and (v + (v >>
  // 8)) >> 8 as a rounded divide. For example, a = 128 and d = 200 add 100 (exactly 99.6).
  const uint32_t a = s >> 24;
  // Fully opaque and fully transparent sources skip the arithmetic.
  if (a == 0xFF) return s;
  if (a == 0) return d;
  const uint32_t k = 255 - a;
  auto mix = [&](int shift) {
    const uint32_t v = ((d >> shift) & 0xFF) * k + 127;
    return ((s >> shift) & 0xFF) + ((v + (v >> 8)) >> 8);
  };
  return (mix(24) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

// Source pixel (x, y) of the part scaled onto the destination: the
// nearest, or the four around its centre weighed by distance.
uint32_t Sample(const TDeviceContext::TPixels& S, const TRect& R, double fx, double fy, bool smooth) {
  auto at = [&](int x, int y) {
    // Reads are clamped to the source rectangle, so edge pixels repeat instead of pulling in
    // pixels from outside it.
    x = std::clamp(x, R.Left, R.Right - 1);
    y = std::clamp(y, R.Top, R.Bottom - 1);
    return S.Bits[static_cast<size_t>(y) * S.Width + x];
  };
  // fx and fy are source positions with pixel centres at i + 0.5. Without smoothing, the pixel
  // containing the point is taken.
  if (!smooth) return at(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
  // The half-pixel shift turns the weights into fractions between the four nearest centres, in
  // 8-bit fixed point. For example, fx = 3.75 gives x0 = 3 and wx = 64.
  fx -= 0.5;
  fy -= 0.5;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const uint32_t wx = static_cast<uint32_t>((fx - x0) * 256), wy = static_cast<uint32_t>((fy - y0) * 256);
  const uint32_t p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    auto c = [&](int i) { return (p[i] >> shift) & 0xFF; };
    const uint32_t top = c(0) * (256 - wx) + c(1) * wx, bottom = c(2) * (256 - wx) + c(3) * wx;
    // The >> 16 removes both 256 scales. All four channels, alpha included, are weighted alike,
    // which suits premultiplied pixels.
    out |= (((top * (256 - wy) + bottom * wy) >> 16) & 0xFF) << shift;
  }
  return out;
}

}  // namespace

void TDeviceContext::DrawPixels(const TRect& Dest, const TPixels& Source, const TRect& SourceRect, bool Blend,
                                bool Smooth) {
  if (Dest.IsEmpty() || SourceRect.IsEmpty() || surface_->Empty()) return;
  const TPoint off = DeviceOffset();
  const TRect dest = surface_->DeviceRect(Dest.Offset(off.X, off.Y));
  if (dest.IsEmpty()) return;
  // sx and sy are source pixels per destination pixel, taken at destination centres. For example,
  // a 10-wide source into 20 device pixels gives sx = 0.5, so column 3 samples at 1.75 past Left.
  const double sx = double(SourceRect.Width()) / dest.Width(), sy = double(SourceRect.Height()) / dest.Height();
  // Equal sizes copy pixel for pixel without sampling.
  const bool unscaled = SourceRect.Width() == dest.Width() && SourceRect.Height() == dest.Height();
  const int stride = surface_->DeviceWidth();
  uint32_t* bits = nullptr;
  for (const TRect& clip : DeviceClipRects()) {
    const TRect r = dest.Intersect(clip);
    if (r.IsEmpty()) continue;
    if (!bits) bits = surface_->Bits();
    for (int y = r.Top; y < r.Bottom; ++y) {
      uint32_t* row = bits + static_cast<size_t>(y) * stride;
      for (int x = r.Left; x < r.Right; ++x) {
        const uint32_t s =
            unscaled ? Source.Bits[static_cast<size_t>(SourceRect.Top + y - dest.Top) * Source.Width +
                                   SourceRect.Left + x - dest.Left]
                     : Sample(Source, SourceRect, SourceRect.Left + (x - dest.Left + 0.5) * sx,
                              SourceRect.Top + (y - dest.Top + 0.5) * sy, Smooth);
        // Blending composes the premultiplied source over what is there; copying forces the result
        // opaque.
        row[x] = Blend ? Over(s, row[x]) : s | 0xFF000000u;
      }
    }
  }
  if (bits) surface_->Touch();
}
