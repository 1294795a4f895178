// Platform-internal (Windows): the GDI+ objects behind the 2-D drawing
// surface's types, reached through the flat API. Only .cpp files of the
// platform layer include this header, after every project header.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/gdiplus/GdiPlusTypes.h"
#include "graphics/gdiplus/GpImage.h"
#include "core/win32/WindowsApi.h"

namespace gdip = Gdiplus::DllExports;

// The project's status codes are GDI+'s own numbers.
inline GpStatus FromGdip(Gdiplus::GpStatus Status) { return static_cast<GpStatus>(Status); }

struct GpImageData {
  // Premultiplied 0xAARRGGBB, Width x Height, rows top to bottom; a copy
  // of the decoder's pixels, so no stream or GDI+ image outlives decoding.
  std::vector<uint32_t> pixels;
  unsigned width = 0;
  unsigned height = 0;
  TGUID format;
};

struct GpBrushData {
  Gdiplus::GpBrush* brush = nullptr;
  GpStatus status = Ok;
  ~GpBrushData() { Reset(); }
  void Reset(Gdiplus::GpBrush* Brush = nullptr, GpStatus Status = Ok) {
    if (brush) gdip::GdipDeleteBrush(brush);
    brush = Brush;
    status = Status;
  }
};

struct GpPathData {
  Gdiplus::GpPath* path = nullptr;
  ~GpPathData() {
    if (path) gdip::GdipDeletePath(path);
  }
};

struct GpFontData {
  Gdiplus::GpFont* font = nullptr;
  ~GpFontData() {
    if (font) gdip::GdipDeleteFont(font);
  }
};
