/*
 * Builds a path-gradient brush limited to an ellipse, with one colour at a chosen centre point and
 * a single surround colour. The handle, or the first failing status, goes into the brush data.
 */
#include "graphics/gdiplus/GpPathGradient.h"

#include "GdiPlusBridge.h"

void GpPathGradient::Build() {
  GpBrushData& d = MutableData();
  if (!(ellipse_.Width > 0) || !(ellipse_.Height > 0)) {
    d.Reset(nullptr, OutOfMemory);
    return;
  }
  // The brush paints only inside its path, the ellipse.
  Gdiplus::GpPath* path = nullptr;
  // Each step runs only while the status is still Ok. The temporary path is deleted after the
  // brush is made from it, whether or not that succeeded.
  GpStatus s = FromGdip(gdip::GdipCreatePath(Gdiplus::FillModeAlternate, &path));
  if (s == Ok) s = FromGdip(gdip::GdipAddPathEllipse(path, ellipse_.X, ellipse_.Y, ellipse_.Width, ellipse_.Height));
  Gdiplus::GpPathGradient* brush = nullptr;
  if (s == Ok) s = FromGdip(gdip::GdipCreatePathGradientFromPath(path, &brush));
  if (path) gdip::GdipDeletePath(path);
  if (s == Ok) {
    const Gdiplus::PointF centre(center_.X, center_.Y);
    Gdiplus::ARGB surround = surroundColor_;
    // A count of 1 gives every boundary point the same surround colour.
    INT count = 1;
    gdip::GdipSetPathGradientCenterPoint(brush, &centre);
    gdip::GdipSetPathGradientCenterColor(brush, centerColor_);
    s = FromGdip(gdip::GdipSetPathGradientSurroundColorsWithCount(brush, &surround, &count));
  }
  d.Reset(brush, s);
}
