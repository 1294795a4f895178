// Platform-internal (Windows): where drawing lands. A TSurface is one
// 32-bit top-down DIB section selected into a memory DC; a TDeviceContext
// is a view of a surface with an offset, a viewport origin and a clip
// area. Several contexts may share a surface (the back buffer of a window
// and each control painting into it); each GDI call applies its own
// context's state to the surface's DC first.
//
// Pixels are 0xAARRGGBB with premultiplied alpha; a surface without alpha
// holds 0xFF in every alpha byte. GDI writes 0 there wherever it draws, so
// every GDI call goes through TSurface::Gdi, which restores the rule.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Geometry.h"
#include "graphics/TContextState.h"
#include "graphics/TRegion.h"
#include "core/win32/WindowsApi.h"

class TDeviceContext;

class TSurface {
 public:
  TSurface() = default;
  ~TSurface();
  TSurface(const TSurface&) = delete;
  TSurface& operator=(const TSurface&) = delete;

  // Makes the surface DeviceWidth x DeviceHeight device pixels holding
  // Scale device pixels per layout pixel, every pixel Fill; 0 x 0 frees it.
  // Raises EOutOfMemory when the system refuses the bitmap.
  void Reset(int DeviceWidth, int DeviceHeight, double Scale, bool HasAlpha, uint32_t Fill);
  bool Empty() const { return bits_ == nullptr; }
  int DeviceWidth() const { return width_; }
  int DeviceHeight() const { return height_; }
  // Device pixels per layout pixel.
  double Scale() const { return scale_; }
  void SetScale(double Value) { scale_ = Value; }
  // Premultiplied alpha in the fourth byte; otherwise it is always 0xFF.
  bool HasAlpha() const { return hasAlpha_; }
  void SetHasAlpha(bool Value);

  // The pixels, rows top to bottom, DeviceWidth() apart. GDI's pending
  // calls are flushed before the pointer is given out.
  uint32_t* Bits();
  const uint32_t* Bits() const;
  uint32_t Pixel(int X, int Y) const { return Bits()[static_cast<size_t>(Y) * width_ + X]; }

  // The image's size in layout pixels.
  TSize LogicalSize() const;
  // The device pixels that the layout rectangle R covers.
  TRect DeviceRect(const TRect& R) const;

  // Runs Draw on the DC with Context's origin (in device pixels, scaled by
  // the world transform) and clip applied. Bounds (device pixels; empty
  // for the whole surface) is where the drawing may land; the alpha rule
  // is restored there afterwards.
  void Gdi(const TDeviceContext* Context, const TRect& Bounds, const std::function<void(HDC)>& Draw);
  // The DC with no transform and no clip, for copies between surfaces.
  HDC PlainDc();

  // Counts changes of the pixels, so that caches built from them (masks)
  // know when they are stale.
  void Touch() { ++generation_; }
  uint64_t Generation() const { return generation_; }

 private:
  void Free();
  void Apply(const TDeviceContext* Context);

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  double scale_ = 1;
  bool hasAlpha_ = false;
  const TDeviceContext* appliedBy_ = nullptr;
  uint64_t appliedVersion_ = 0;
  uint64_t generation_ = 0;
};

class TDeviceContext : public TContextState {
 public:
  // Base is where this context's (0, 0) lies on the surface's image.
  explicit TDeviceContext(TSurface* Surface, TPoint Base = {});

  TSurface* Surface() const { return surface_; }

  // The same in device pixels, and its rectangles (kept until the next
  // change of the origin or clip).
  TRegion DeviceClip() const;
  const std::vector<TRect>& DeviceClipRects() const;

  // Fills the layout rectangle R (this context's coordinates) with Pixel
  // where the clip allows.
  void Fill(const TRect& R, uint32_t Pixel);
  // Draws the SourceRect part of Source (device pixels, Stride pixels a
  // row, premultiplied) into the layout rectangle Dest, scaled to it
  // smoothly or pixel by pixel; Blend composes it over what is there by
  // its alpha, otherwise it replaces it, opaque.
  struct TPixels {
    const uint32_t* Bits;
    int Width;
    int Height;
  };
  void DrawPixels(const TRect& Dest, const TPixels& Source, const TRect& SourceRect, bool Blend, bool Smooth);
  // The image's layout pixel (ix, iy) as 0xAARRGGBB: read from its first
  // device pixel, written to all of them where the clip allows.
  uint32_t ImagePixel(int ix, int iy) const;
  void SetImagePixel(int ix, int iy, uint32_t Color);

 protected:
  TSize ImageSize() const override { return surface_->LogicalSize(); }

 private:
  TSurface* surface_;
  mutable std::vector<TRect> clipRects_;
  mutable uint64_t clipRectsVersion_ = 0;
  mutable TSize clipRectsSize_;
};
