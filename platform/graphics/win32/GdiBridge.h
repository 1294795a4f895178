// Platform-internal (Windows): the GDI objects behind the graphics types,
// and the conversions between them. Only .cpp files of the Windows
// graphics backend include this header.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Geometry.h"
#include "core/win32/WideText.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
#include "graphics/TRegion.h"
#include "DeviceContext.h"

class TCanvas;

// A region handle of its own, copied with the region.
struct TRegionData {
  HRGN rgn;
  TRegionData() : rgn(CreateRectRgn(0, 0, 0, 0)) {}
  TRegionData(const TRegionData& Other) : TRegionData() { CombineRgn(rgn, Other.rgn, nullptr, RGN_COPY); }
  TRegionData& operator=(const TRegionData& Other) {
    CombineRgn(rgn, Other.rgn, nullptr, RGN_COPY);
    return *this;
  }
  ~TRegionData() { DeleteObject(rgn); }
};

// A font made once for its description, with its metrics and the widths
// of the lines already measured in it (forgotten all at once when more
// than a few screens' worth of distinct lines have been seen).
struct TFontHandle {
  HFONT font = nullptr;
  TEXTMETRICW metrics{};
  int emPixels = 0;
  // Added to the advance of each character of bold text in a family
  // without a bold face (0 otherwise): GDI emboldens the regular glyphs
  // and widens each by a whole pixel, where a bold face widens them by
  // about a 24th of the em, as the text of the other backend is spaced.
  double boldSpacing = 0;
  mutable std::unordered_map<std::wstring, int> widths;

  ~TFontHandle();
  int Width(std::wstring_view Text) const;
  // The advance of each UTF-16 unit of Text as measured (with the bold
  // spacing), for ExtTextOutW: GDI's own advances where it draws (a DC in
  // the advanced graphics mode) may be wider than it measures them
  // (Tahoma's digits and full stops by a pixel each).
  std::vector<int> Advances(std::wstring_view Text) const;
};

// The DC fonts are measured on (the screen's), with Font selected.
HDC MeasuringDc(const TFontHandle& Font);

// A TColor as a surface pixel (opaque 0xFFRRGGBB), and back.
inline uint32_t ToPixel(TColor c) {
  c = ColorToRGB(c);
  return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
inline TColor FromPixel(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }
// Pixels with straight alpha made premultiplied, and back.
inline uint32_t Premultiplied(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0xFF) return p;
  auto c = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
  return (a << 24) | (c(16) << 16) | (c(8) << 8) | c(0);
}
inline uint32_t Straight(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0xFF || a == 0) return a ? p : 0;
  auto c = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
  return (a << 24) | (c(16) << 16) | (c(8) << 8) | c(0);
}
inline COLORREF ToColorRef(TColor c) { return static_cast<COLORREF>(ColorToRGB(c)) & 0x00FFFFFFu; }

// What a TBitmap holds: its surface, the context its canvas draws through,
// and the masked copy used for transparent drawing.
struct TBitmapData {
  double scale = 1;
  TSurface surface;
  TDeviceContext dc{&surface};
  std::unique_ptr<TCanvas> canvas;
  std::vector<uint32_t> mask;
  uint64_t maskGeneration = ~uint64_t{0};
  uint32_t maskColor = 0;

  TDeviceContext::TPixels Pixels() const {
    return {surface.Bits(), surface.DeviceWidth(), surface.DeviceHeight()};
  }
};
