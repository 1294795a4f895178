// GDI+'s own paths: lines, arcs and curves continue the current figure,
// rectangles and ellipses are closed figures of their own.
#include "graphics/gdiplus/GpPath.h"

#include "GdiPlusBridge.h"

GpPath::GpPath(FillMode Mode) : d_(std::make_unique<GpPathData>()) {
  gdip::GdipCreatePath(static_cast<Gdiplus::FillMode>(Mode), &d_->path);
}
GpPath::~GpPath() = default;

GpStatus GpPath::AddLine(float X1, float Y1, float X2, float Y2) {
  return FromGdip(gdip::GdipAddPathLine(d_->path, X1, Y1, X2, Y2));
}

GpStatus GpPath::AddArc(float X, float Y, float Width, float Height, float StartAngle, float SweepAngle) {
  // The negated tests refuse NaN as well as zero and negative sizes, and the path is left
  // untouched.
  if (!(Width > 0) || !(Height > 0)) return InvalidParameter;
  return FromGdip(gdip::GdipAddPathArc(d_->path, X, Y, Width, Height, StartAngle, SweepAngle));
}

GpStatus GpPath::AddBezier(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4) {
  return FromGdip(gdip::GdipAddPathBezier(d_->path, X1, Y1, X2, Y2, X3, Y3, X4, Y4));
}

GpStatus GpPath::AddRectangle(const GpRectF& Rect) {
  // A rectangle with a zero side adds nothing and still reports Ok; a negative side is passed on
  // to GDI+.
  if (Rect.Width == 0 || Rect.Height == 0) return Ok;
  return FromGdip(gdip::GdipAddPathRectangle(d_->path, Rect.X, Rect.Y, Rect.Width, Rect.Height));
}

GpStatus GpPath::AddEllipse(float X, float Y, float Width, float Height) {
  return FromGdip(gdip::GdipAddPathEllipse(d_->path, X, Y, Width, Height));
}

GpStatus GpPath::StartFigure() { return FromGdip(gdip::GdipStartPathFigure(d_->path)); }

GpStatus GpPath::CloseFigure() { return FromGdip(gdip::GdipClosePathFigure(d_->path)); }

GpStatus GpPath::Reset() {
  // GDI+ resets the fill mode too; the path keeps its own.
  const FillMode mode = GetFillMode();
  // The mode must be read before this call. If the reset fails, its status is returned and the old
  // mode is not reapplied.
  const GpStatus s = FromGdip(gdip::GdipResetPath(d_->path));
  return s == Ok ? SetFillMode(mode) : s;
}

FillMode GpPath::GetFillMode() const {
  // If the query fails, the alternate mode preset here is what the caller gets.
  Gdiplus::GpFillMode mode = Gdiplus::FillModeAlternate;
  gdip::GdipGetPathFillMode(d_->path, &mode);
  return static_cast<FillMode>(mode);
}

GpStatus GpPath::SetFillMode(FillMode Mode) {
  return FromGdip(gdip::GdipSetPathFillMode(d_->path, static_cast<Gdiplus::FillMode>(Mode)));
}

GpRectF GpPath::Bounds() const {
  Gdiplus::RectF r(0, 0, 0, 0);
  // An empty path reports an all-zero rectangle without asking GDI+ for its bounds.
  if (Empty()) return {};
  gdip::GdipGetPathWorldBounds(d_->path, &r, nullptr, nullptr);
  return {r.X, r.Y, r.Width, r.Height};
}

bool GpPath::Empty() const {
  INT count = 0;
  // A failed query leaves count at 0, so such a path counts as empty.
  gdip::GdipGetPointCount(d_->path, &count);
  return count == 0;
}
