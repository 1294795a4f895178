/*
 * Builds this brush's GDI+ linear gradient from its rectangle, mode, two colours and wrap mode,
 * then stores the new handle or the failure status in the brush data.
 */
#include "graphics/gdiplus/GpLineGradient.h"

#include "GdiPlusBridge.h"

void GpLineGradient::Build() {
  GpBrushData& d = MutableData();
  const bool validMode = mode_ >= LinearGradientModeHorizontal && mode_ <= LinearGradientModeBackwardDiagonal;
  // A mode outside the enum gives InvalidParameter; a zero, negative or NaN width or height gives
  // OutOfMemory, since !(x > 0) is true for NaN.
  if (!validMode || !(rect_.Width > 0) || !(rect_.Height > 0)) {
    d.Reset(nullptr, validMode ? OutOfMemory : InvalidParameter);
    return;
  }
  const Gdiplus::RectF r(rect_.X, rect_.Y, rect_.Width, rect_.Height);
  Gdiplus::GpLineGradient* brush = nullptr;
  const GpStatus s = FromGdip(gdip::GdipCreateLineBrushFromRect(&r, color1_, color2_,
                                                                static_cast<Gdiplus::LinearGradientMode>(mode_),
                                                                static_cast<Gdiplus::WrapMode>(wrap_), &brush));
  d.Reset(brush, s);
}
